// Each common widget in a real window with the program's style sheet: its
// picture must show the colours that make its look. With FERROW_WIDGET_SHOTS
// set to a folder, the pictures are saved there as PNG files.
#include "colorsetwidget.h"
#include "colorworkbench.h"
#include "cpushbuttonex.h"
#include "cshadowmaskwidget.h"
#include "ctoastwidget.h"
#include "cutcomboboxdelegate.h"
#include "cutpushbutton.h"
#include "cutspinbox.h"
#include "dll_dialog.h"
#include "klpushbutton.h"
#include "klwarningwidget.h"
#include "testmain.h"
#include "translucentwindowmask.h"
#include "uploadtoast.h"
#include "widgettesthelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QQuickView>
#include <QTemporaryDir>
#include <QStandardItemModel>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using WidgetTest::near;

using Builder = std::function<QWidget*()>;
// Lets QtTest carry a Builder in a data column: addColumn() and QFETCH() need the type known to
// the meta-object system. The macro has to stand at global scope and ahead of those uses.
Q_DECLARE_METATYPE(Builder)

namespace {

// The QML shown in a see-through frameless Qt Quick window, with the
// program's mask for such windows: once shown, the window has its mask.
void showSeeThrough(QQuickView& view, const QByteArray& qml)
{
    // The folder is deleted when this helper returns. That is late enough, because a local file is
    // loaded within setSource(); the view must not reload its source afterwards.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("window.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(qml);
    // Closing flushes the buffered QML to disk; without it the view could read an empty or partial
    // file.
    file.close();
    TranslucentWindowMask::install();
    // Set before show(), since the alpha channel of a window's surface is settled when the native
    // window is created.
    view.setColor(Qt::transparent);
    view.setFlags(Qt::FramelessWindowHint);
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // An empty mask means the window is uncut. The mask may arrive after the window is exposed, so
    // this keeps the event loop running until it is there or the wait times out.
    QTRY_VERIFY(!view.mask().isEmpty());
}

// The widget has no parent, so the caller owns it. The builders hang their widgets below it and
// look() deletes the whole tree through its unique_ptr.
QWidget* frame(int width, int height)
{
    auto* window = new QWidget;
    window->resize(width, height);
    return window;
}

QWidget* valueButtons()
{
    QWidget* window = frame(560, 60);
    // A bare QWidget selector also reaches the children, so the buttons get this background too
    // unless they paint their own.
    window->setStyleSheet(QStringLiteral("QWidget{background:#F4F5F7;}"));
    auto* row = new QHBoxLayout(window);
    auto* icon = new KLPushButton(window, 9);
    icon->setIconPath(QStringLiteral(":/images/Make_icon/return.png"));
    icon->setText(QStringLiteral("Back"));
    auto* dropDown = new KLPushButton(window, 16);
    dropDown->setFixedHeight(28);
    dropDown->setMinWidth(80);
    dropDown->setText(QStringLiteral("Normal"));
    auto* stepped = new KLPushButton(window, 19);
    stepped->setFixedHeight(28);
    stepped->setRange(0, 100);
    stepped->setDecimals(1);
    stepped->setSingleStep(0.5);
    stepped->setValue(12.5);
    stepped->setUnitText(QStringLiteral("mm"));
    auto* field = new KLPushButton(window, 20);
    field->setFixedSize(60, 28);
    field->setValue(45);
    auto* option = new KLPushButton(window, 25);
    // This is the colour the "value-buttons" row looks for; change both together.
    option->setProperty("color", "#ff9702");
    option->setText(QStringLiteral("Fill colour"));
    for (QWidget* w : {static_cast<QWidget*>(icon), static_cast<QWidget*>(dropDown), static_cast<QWidget*>(stepped),
                       static_cast<QWidget*>(field), static_cast<QWidget*>(option)})
        row->addWidget(w);
    return window;
}

// No colour is set here, so the #CCCCCC the row expects has to come from the box's own painting or
// the application style sheet.
QWidget* spinBox()
{
    QWidget* window = frame(140, 50);
    auto* row = new QHBoxLayout(window);
    auto* box = new CutSpinBox(window);
    box->setFixedSize(100, 28);
    box->setRange(1, 1080);
    box->setDecimals(0);
    box->setValue(3);
    row->addWidget(box);
    return window;
}

QWidget* swatches()
{
    QWidget* window = frame(260, 50);
    auto* row = new QHBoxLayout(window);
    // One entry for each pass of the loop below, whose count of 6 must change with the list. The
    // last two share a style but differ in state: index 4 is green and unchecked, index 5 purple
    // and checked.
    const char* styles[] = {"pen", "brush", "other", "none", "color", "color"};
    for (int i = 0; i < 6; ++i) {
        auto* swatch = new CutPushButton(window);
        swatch->setButtonType(18);
        swatch->setFixedSize(24, 24);
        swatch->setBorderRadius(4);
        swatch->setBorderWidth(1);
        swatch->setProperty("style", styles[i]);
        swatch->setProperty("pen_color", "#f53636");
        swatch->setProperty("brush_color", "#2296f3");
        // The row expects #2CD2DB, which is none of the colours given to the swatches, so a match
        // shows something the button or the style sheet adds.
        swatch->setBackColor(QColor(i == 4 ? "#4daf50" : "#9928b1"));
        swatch->setBorderColor(QColor(0xEA, 0xEA, 0xEA));
        swatch->setCheckable(true);
        swatch->setChecked(i == 5);
        row->addWidget(swatch);
    }
    return window;
}

QWidget* iconTextButtons()
{
    QWidget* window = frame(180, 100);
    window->setStyleSheet(QStringLiteral("QWidget{background:#232530;}"));
    auto* column = new QVBoxLayout(window);
    for (int i = 0; i < 2; ++i) {
        auto* button = new CPushButtonEx(window);
        button->setButtonType(1);
        button->setFixedSize(160, 40);
        button->setIconDir(QStringLiteral(":/images/ToolBar_icon"));
        button->setIcons(QStringLiteral("checked.png;checked.png;checked.png"));
        button->setTextColor(QStringLiteral("#FFFFFF"));
        button->setActiveTextColor(QStringLiteral("#2CD2DB"));
        // The row looks for the third of these, #3A3E50. The window itself is #232530, so its
        // background cannot give a match.
        button->setBackgroundColors(QStringLiteral("#232530"), QStringLiteral("#2F3240"), QStringLiteral("#3A3E50"));
        button->setText(i == 0 ? QStringLiteral("Shapes") : QStringLiteral("Text"));
        button->setActive(i == 0);
        // Sent after the state is set, so the button handles the pointer leaving with its final
        // text and active flag. sendEvent() delivers at once and takes no ownership, so a stack
        // event will do.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        column->addWidget(button);
    }
    return window;
}

QWidget* colourPanel()
{
    QWidget* window = frame(240, 330);
    auto* column = new QVBoxLayout(window);
    auto* panel = new ColorSetWidget(window);
    panel->initUI();
    // Deliberately far from the row's #F53636: that colour has to come from the panel's own
    // content, not from the chosen colour.
    panel->setColor(QColor(0x22, 0x96, 0xF3), 1.0f);
    column->addWidget(panel);
    return window;
}

QWidget* colourPicker()
{
    QWidget* window = frame(290, 450);
    // The id selector keeps the background on the holder; a bare QWidget rule would spread into
    // the bench.
    window->setStyleSheet(QStringLiteral("QWidget#holder{background:#E0E2E8;}"));
    window->setObjectName(QStringLiteral("holder"));
    auto* bench = new ColorWorkbench(nullptr);
    // Reparenting also hands the bench to the holder for deletion. As a window of its own it would
    // be missing from the holder's grab().
    bench->setParent(window, Qt::Widget); // shown inside the holder for the picture
    bench->setGeometry(20, 20, 250, 415);
    bench->setColors({QColor(0xF5, 0x36, 0x36), QColor(0x2C, 0xD2, 0xDB), QColor(0x33, 0x33, 0x33)});
    bench->setColor(QColor(0xF5, 0x36, 0x36), 1.0f);
    return window;
}

QWidget* warningPopup()
{
    QWidget* window = frame(800, 500);
    auto* popup = new KLWarningWidget(window);
    // The popup is in no layout, so it has to be sized by hand to cover the window.
    popup->resize(window->size());
    popup->setContentSize(480, 180);
    popup->setTitle(QStringLiteral("The design is larger than the mat"));
    popup->setContent(QStringLiteral("Move or scale the shapes so that they fit inside the cutting area."));
    popup->setCancelText(QStringLiteral("Cancel"));
    return window;
}

QWidget* uploadToast()
{
    QWidget* window = frame(400, 300);
    auto* toast = new UploadToast(window, QStringLiteral("Generating the effect…"), true);
    toast->resize(window->size());
    return window;
}

QWidget* colouredToast()
{
    QWidget* window = frame(320, 80);
    auto* toast = new CToastWidget(0, QStringLiteral("Saved to your projects"), window);
    // Alpha 204 is 80 %, so over white the result is 36 × 0.8 + 255 × 0.2 ≈ 80 for red and green
    // and 33 × 0.8 + 51 ≈ 77 for blue: the (80, 80, 77) of the row. Another window background
    // would change that sum.
    toast->setBackgroundColor(QColor(36, 36, 33, 204));
    toast->setTextColor(255, 255, 255);
    toast->move(35, 19);
    return window;
}

QWidget* shadowMask()
{
    QWidget* window = frame(300, 200);
    auto* label = new QLabel(QStringLiteral("Canvas"), window);
    label->move(120, 90);
    // Created after the label, so it is stacked above it and the label shows through the mask.
    auto* mask = new CShadowMaskWidget(window);
    mask->resize(window->size());
    return window;
}

QWidget* framelessDialog()
{
    QWidget* window = frame(520, 360);
    window->setObjectName(QStringLiteral("holder"));
    window->setStyleSheet(QStringLiteral("QWidget#holder{background:#C8CCD4;}"));
    auto* dialog = new Dll_Dialog(QStringLiteral("SelectTools"), window);
    dialog->setTitleText(QStringLiteral("Select Tools"));
    dialog->setCloseButtonVisible(true);
    dialog->addContentWidget(new QLabel(QStringLiteral("Blade, pen and foil tools")));
    dialog->setFixedSize(420, 260);
    // Leaves 50 pixels on every side: 50 + 420 + 50 = 520 across and 50 + 260 + 50 = 360 down.
    dialog->move(50, 50);
    return window;
}

QWidget* comboRows()
{
    QWidget* window = frame(340, 60);
    auto* combo = new QComboBox(window);
    // look() finds the combo by this name and opens its list; under another name only the closed
    // box would be pictured.
    combo->setObjectName(QStringLiteral("popupShown"));
    auto* model = new QStandardItemModel(combo);
    for (const char* name : {"Office printer", "Photo printer (offline)", "Label printer"})
        model->appendRow(new QStandardItem(QString::fromLatin1(name)));
    model->item(1)->setEnabled(false);
    combo->setModel(model);
    // Must follow setModel(), which makes its own choice of current row. Index 2 is "Label
    // printer"; index 1 is the disabled row.
    combo->setCurrentIndex(2);
    combo->setItemDelegate(new CutComboboxDelegate(combo));
    combo->setGeometry(14, 9, 312, 42);
    return window;
}

}

class TestWidgetLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void look_data();
    void look();
    void seeThroughQuickWindowIsCutToItsShape();
    void seeThroughQuickWindowLeavesOutItsHalfClearRim();
};

// QtTest runs this first and skips the tests if it fails. Style sheet and translator are in place
// before a builder runs, so texts translated during construction are already English.
void TestWidgetLooks::initTestCase()
{
    WidgetTest::useProgramStyleSheet();
    // installTranslator() takes no ownership, so the test object keeps the translator alive.
    auto* english = new QTranslator(this);
    QVERIFY(english->load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(english);
}

void TestWidgetLooks::look_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QColor>("colour"); // a colour the look must show
    // The explicit Builder(...) is needed: the streamed type must match the column's, and a plain
    // function pointer would not. The row name also becomes the PNG file name.
    QTest::newRow("value-buttons") << Builder(valueButtons) << QColor(0xff, 0x97, 0x02);
    QTest::newRow("spin-box") << Builder(spinBox) << QColor(0xCC, 0xCC, 0xCC);
    QTest::newRow("swatches") << Builder(swatches) << QColor(0x2C, 0xD2, 0xDB);
    QTest::newRow("icon-text-buttons") << Builder(iconTextButtons) << QColor(0x3A, 0x3E, 0x50);
    QTest::newRow("colour-panel") << Builder(colourPanel) << QColor(0xf5, 0x36, 0x36);
    QTest::newRow("colour-picker") << Builder(colourPicker) << QColor(0xef, 0x99, 0x99);
    QTest::newRow("warning-popup") << Builder(warningPopup) << QColor(0x17, 0x17, 0x17);
    QTest::newRow("upload-toast") << Builder(uploadToast) << QColor(127, 127, 127);
    QTest::newRow("coloured-toast") << Builder(colouredToast) << QColor(80, 80, 77);
    QTest::newRow("shadow-mask") << Builder(shadowMask) << QColor(205, 205, 205);
    QTest::newRow("frameless-dialog") << Builder(framelessDialog) << QColor(0x25, 0x2A, 0x33);
    QTest::newRow("combo-rows") << Builder(comboRows) << QColor(0x2C, 0xD2, 0xDB);
}

void TestWidgetLooks::look()
{
    QFETCH(Builder, build);
    QFETCH(QColor, colour);
    std::unique_ptr<QWidget> window(build());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    QWidget* subject = window.get();
    if (auto* combo = window->findChild<QComboBox*>(QStringLiteral("popupShown"))) {
        combo->showPopup(); // the rows are painted in the drop-down list
        // The drop-down list is a top-level window of its own, so grabbing the builder's window
        // would miss it.
        subject = combo->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(subject));
        QCoreApplication::processEvents();
    }
    const QImage picture = subject->grab().toImage();
    // near() compares alpha too, so clear pixels do not match the opaque colours of the table.
    // With tolerance 6, a red of 0x2C (44) accepts 38 to 50.
    int matching = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (near(picture.pixelColor(x, y), colour, 6))
                ++matching;
    // Saved before the check, so a failing look leaves its picture as well.
    WidgetTest::shoot(subject, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(matching >= 20, qPrintable(QStringLiteral("%1 pixels of %2").arg(matching).arg(colour.name())));
}

// Without a compositor the see-through corners of a Qt Quick window show
// black: the window is cut to its painted card.
void TestWidgetLooks::seeThroughQuickWindowIsCutToItsShape()
{
    QQuickView view;
    showSeeThrough(view, "import QtQuick 2.15\nRectangle { width: 200; height: 120; radius: 40; color: \"white\" }\n");
    // A failed QVERIFY in the helper returns only from the helper, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(view.mask().contains(QPoint(100, 60)));
    QVERIFY(view.mask().contains(QPoint(100, 2)));
    // With radius 40 the corner's arc is centred on (40, 40). The point (2, 2) lies about 54
    // pixels from it, outside the card, while (100, 2) above is on the straight top edge.
    QVERIFY(!view.mask().contains(QPoint(2, 2)));
    QVERIFY(!view.mask().contains(QPoint(197, 117)));
}

// A card with a shadow-like rim that is more than half opaque: without a
// compositor the rim would show black, so the window is cut to the card.
void TestWidgetLooks::seeThroughQuickWindowLeavesOutItsHalfClearRim()
{
    QQuickView view;
    // Alpha 0xa0 is 160 of 255, about 63 %, so a cut at half opacity would keep the rim. The white
    // card covers x 10 to 189 and y 10 to 109.
    showSeeThrough(view, "import QtQuick 2.15\nRectangle { width: 200; height: 120; color: \"#a0000000\";\n"
                         "  Rectangle { x: 10; y: 10; width: 180; height: 100; color: \"white\" } }\n");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(view.mask().contains(QPoint(100, 60)));
    // Just inside the card's corner, which shows that the cut does not eat into the card; the next
    // two points lie in the left and bottom rim.
    QVERIFY(view.mask().contains(QPoint(11, 11)));
    QVERIFY(!view.mask().contains(QPoint(5, 60)));
    QVERIFY(!view.mask().contains(QPoint(100, 115)));
}

FERROW_TEST_MAIN(TestWidgetLooks)
#include "tst_widgetlooks.moc"
