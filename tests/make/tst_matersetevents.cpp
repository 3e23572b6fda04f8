// The mat card's events and reactions: drags and drops, the hover look, the
// card's height and mirror tip, its check, click and mirror, the roll length
// and the choices of mat kind and size, with the signals the page gets.

#include "matercardtesthelpers.h"
#include "makemirrortipframe.h"
#include "matersetwidget.h"
#include "multilinelabel.h"
#include "sharedmetatypes.h"
#include "testmain.h"

#include <QComboBox>
#include <QDrag>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace matercardtest;

namespace {

// The format a card's drag carries; its data is the same text again, with the card's index under a
// format of its own.
const QString kFormat = QStringLiteral("application/mater-set-item");

// Delivers the event straight to the widget and returns when it is handled. For a move, button is
// Qt::NoButton and held says what is pressed, so a test can pair a left press with a move under
// another button.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// For Enter and Leave. The event carries no position, so only handlers that need none can be
// driven this way.
void sendPlain(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// The style sheet picks a label's look by its object name, so the names stand for the colours
// here.
QStringList labelNames(MaterSetWidget& card)
{
    return {card.opTypeLabel()->objectName(), card.stepLabel()->objectName(), card.loadTypeLabel()->objectName(),
            card.sizeLabel()->objectName()};
}

// Four copies for the four labels of labelNames(); the two lists must stay the same length to
// compare equal.
QStringList repeated(const char* name)
{
    const QString text = QString::fromLatin1(name);
    return {text, text, text, text};
}

// A card of the mat with its children, elements and the framework's mats.
void build(MaterSetWidget& card, const STRUCT_BASE_PLATE_DATA& mat, const QList<ELEMENT_INFO>& elements,
           const ADAPTER_SIZES_DATA& matSize = ADAPTER_SIZES_DATA(), bool store = true)
{
    // The elements go in last: setElementDatas() greys the kinds and picks the size entry by the
    // mat and the size already set.
    card.setPlateData(mat);
    card.initWin();
    card.setPlateSize(matSize);
    card.setElementDatas(mapOf(elements), false, store);
}

// Works on a copy of the mat, so one base mat can serve for several colours. The opacity is kept
// in scale.
STRUCT_BASE_PLATE_DATA withColour(STRUCT_BASE_PLATE_DATA mat, const QString& colour, float opacity = 1.0f)
{
    mat.colour2 = colour;
    mat.scale = opacity;
    return mat;
}

STRUCT_PAPER_DATA sheet(const QString& name, double width, double height)
{
    STRUCT_PAPER_DATA p = MakeTest::paper(width, height);
    p.name = name;
    return p;
}

// Gives -1 when no entry has the text, and setCurrentIndex(-1) would clear the choice.
int entryOf(QComboBox* combo, const QString& text)
{
    return combo->findText(text, Qt::MatchExactly);
}

}

// Each test builds its own card but shares Common, the cursor and qApp, so init() resets what a
// test may have changed. Some tests show the card; the others send events or read flags that do
// not depend on a window.
class TestMaterSetEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void otherButtonsStartNoDrag();
    void disabledDropsStartNoDrag();
    void dragCarriesTheCard();
    void foreignDragsAreRefused_data();
    void foreignDragsAreRefused();
    void dragPictureLightensOnlyTheHoverBlue();
    void hoverLook_data();
    void hoverLook();
    void disabledCardIgnoresThePointer();
    void hoverOverACardBeingCut();

    void heightOfACardWithoutRows();
    void checkedCardCountsItsChoices_data();
    void checkedCardCountsItsChoices();
    void mirrorTipPlacedOnceAboveTheIcon();
    void helpButtonTogglesTheTip();

    void mirrorOfTheCurrentMatIsThePages();
    void uncheckedCardMirrorsItsElements_data();
    void uncheckedCardMirrorsItsElements();
    void mirrorSwitchNeedsElements();
    void cutStepViewOnCheck();
    void paperModeKindIsReadOnlyOnT6AndT7_data();
    void paperModeKindIsReadOnlyOnT6AndT7();
    void everyClickSelects();

    void rollLengthFinished_data();
    void rollLengthFinished();
    void rollLengthOnFocusOut_data();
    void rollLengthOnFocusOut();
    void rollLengthWithoutElements();
    void rollLengthReachesTiedElements();

    void kindChoiceFindsTheInnerSize_data();
    void kindChoiceFindsTheInnerSize();
    void kindChoiceKeepsTheMatColour();
    void kindChoiceOfTheRoll();
    void sizeChoice_data();
    void sizeChoice();
    void sizeChoiceOnARoll();
    void paperChoice_data();
    void paperChoice();

private:
    QTranslator m_translator;
};

void TestMaterSetEvents::initTestCase()
{
    // QSignalSpy can keep only arguments of registered types, so this comes before any spy that
    // reads mats, sizes or element maps.
    registerSharedMetaTypes();
    QVERIFY(installEnglish(m_translator));
}

void TestMaterSetEvents::init()
{
    // Away from every switch: a check does not land on one by chance.
    QCursor::setPos(3000, 3000);
    useFamily(QString());
    Common* common = Common::Instance();
    common->setMetric(false);
    common->setBasePlateData({});
    common->setLocalPaperData({});
}

void TestMaterSetEvents::otherButtonsStartNoDrag()
{
    MaterSetWidget card;
    card.resize(280, 400);
    sendMouse(&card, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&card, QEvent::MouseMove, QPoint(20, 200), Qt::NoButton, Qt::RightButton);
    // A drag is a QDrag child of the card, so none found means none was begun. The pointer moved
    // 180 pixels here; only the right button in place of the left holds it back.
    QVERIFY(!card.findChild<QDrag*>());
    // Held, but not yet moved far enough.
    sendMouse(&card, QEvent::MouseMove, QPoint(21, 21), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!card.findChild<QDrag*>());
}

void TestMaterSetEvents::disabledDropsStartNoDrag()
{
    MaterSetWidget card;
    card.resize(280, 400);
    // One switch for both directions: the card neither takes drops nor starts a drag of its own.
    card.setDropEnabled(false);
    QVERIFY(!card.acceptDrops());
    sendMouse(&card, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(card.isDown());
    // Far beyond the drag distance and below the card, which is 400 high.
    sendMouse(&card, QEvent::MouseMove, QPoint(20, 600), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!card.findChild<QDrag*>());
    // The button itself still follows the pointer off the card.
    QVERIFY(!card.isDown());
}

void TestMaterSetEvents::dragCarriesTheCard()
{
    MaterSetWidget card;
    card.resize(280, 400);
    card.setPlateIndex(4);
    card.setText(QStringLiteral("mat four"));
    sendMouse(&card, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&card, QEvent::MouseMove, QPoint(20, 80), Qt::NoButton, Qt::LeftButton);
    // The drag object is still a child of the card when the move has been handled, which lets the
    // test read what it carried.
    QDrag* drag = card.findChild<QDrag*>();
    QVERIFY(drag);
    QCOMPARE(drag->source(), &card);
    QCOMPARE(drag->mimeData()->data(kFormat), kFormat.toLatin1());
    // The index travels as decimal text, not as raw bytes of an int.
    QCOMPARE(drag->mimeData()->data(QStringLiteral("index")), QByteArray("4"));
    QCOMPARE(drag->mimeData()->text(), QStringLiteral("mat four"));
    // The hot spot is where the pointer was when the drag began, not the press at (20, 20), so the
    // picture stays in place under the pointer.
    QCOMPARE(drag->hotSpot(), QPoint(20, 80));
    QCOMPARE(drag->pixmap().size(), card.size());
}

void TestMaterSetEvents::foreignDragsAreRefused_data()
{
    QTest::addColumn<bool>("withFormat");
    QTest::newRow("another format") << false;
    // The format written by another program: no card of this page sends it.
    QTest::newRow("forged format") << true;
}

void TestMaterSetEvents::foreignDragsAreRefused()
{
    QFETCH(bool, withFormat);
    MaterSetWidget card;
    card.resize(280, 400);
    QSignalSpy overSpy(&card, &MaterSetWidget::sig_curIndex);
    QSignalSpy dropSpy(&card, &MaterSetWidget::sig_dropOver);
    QMimeData data;
    data.setText(QStringLiteral("x"));
    if (withFormat) {
        data.setData(kFormat, kFormat.toLatin1());
        data.setData(QStringLiteral("index"), "2");
    }
    // No QDrag is running, so source() of these events is null. The right format and an index are
    // not enough: a card has to be the source.
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &enter);
    QVERIFY(!enter.isAccepted());
    QDragMoveEvent move(QPoint(10, 300), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted move afterwards can only come from the card. The drop
    // below is treated the same way.
    move.ignore();
    QApplication::sendEvent(&card, &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(QPointF(10, 300), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(&card, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(overSpy.count(), 0);
    QCOMPARE(dropSpy.count(), 0);
}

void TestMaterSetEvents::dragPictureLightensOnlyTheHoverBlue()
{
    MaterSetWidget card;
    // Button and label differ by one step of blue, 254 against 253. Only the exact hover colour
    // may be swapped, so a near match would show up in the label.
    card.setStyleSheet(QStringLiteral("QPushButton { background: rgb(222, 241, 254); border: none; }"
                                      "QLabel { background: rgb(222, 241, 253); }"));
    card.resize(280, 400);
    auto* near = new QLabel(&card);
    // The label covers 100 to 179 both ways: (140, 140) lies in its middle and (50, 50) on the
    // button's own face.
    near->setGeometry(100, 100, 80, 80);
    const QImage picture = card.dragPixmap().toImage();
    QCOMPARE(picture.size(), QSize(280, 400));
    const QColor swapped = picture.pixelColor(50, 50);
    QCOMPARE(swapped.alpha(), 230);
    // A pixmap may keep its colours multiplied by the alpha, and rounding at 230 of 255 can shift
    // a channel a little; hence the small distance allowed.
    QVERIFY2(MakeTest::colourDistance(swapped, QColor(0xb9, 0xd7, 0xec)) <= 3, qPrintable(swapped.name()));
    QCOMPARE(picture.pixelColor(140, 140), QColor(222, 241, 253));
    // Rounded corners.
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
}

void TestMaterSetEvents::hoverLook_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("hoverName");
    QTest::addColumn<QStringList>("namesAfterLeave");
    QTest::newRow("unchecked") << false << "MATER_SET_HOVER_WIDGET" << repeated("MAKE_MATERSET_LABEL");
    // A checked card keeps its frame and its dark labels.
    QTest::newRow("checked") << true << "MATER_SET_WIDGET" << repeated("MAKE_MATERSET_UNCHECKED_LABEL");
}

void TestMaterSetEvents::hoverLook()
{
    QFETCH(bool, checked);
    QFETCH(QString, hoverName);
    QFETCH(QStringList, namesAfterLeave);
    MaterSetWidget card;
    build(card, plate(QStringLiteral("General"), 30, 30, {size(30, 30)}), {elementCm(1, 1)}, size(30, 30));
    card.setChecked(checked);
    // Painted once before the pointer comes, so that a dirty plate image after Enter is the work
    // of the hover and not of the setup. The same holds for the second grab() before Leave.
    card.grab();
    sendPlain(&card, QEvent::Enter);
    QVERIFY(card.isHovered());
    QCOMPARE(card.objectName(), hoverName);
    QCOMPARE(labelNames(card), repeated("MAKE_MATERSET_UNCHECKED_LABEL"));
    QVERIFY(card.plateImageDirty());
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(card.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 24.0);
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    // QColor keeps alpha in 16 bits, and 0.2 x 65535 is exactly 13107, so the value comes back
    // without a rounding error.
    QCOMPARE(shadow->color().alphaF(), 0.2);

    card.grab();
    sendPlain(&card, QEvent::Leave);
    QVERIFY(!card.isHovered());
    QCOMPARE(card.objectName(), QStringLiteral("MATER_SET_WIDGET"));
    QCOMPARE(labelNames(card), namesAfterLeave);
    // Taking the effect off a widget deletes it, so the shadow pointer from above must not be read
    // from here on.
    QVERIFY(!card.graphicsEffect());
    QVERIFY(card.plateImageDirty());
}

void TestMaterSetEvents::disabledCardIgnoresThePointer()
{
    MaterSetWidget card;
    card.initWin();
    card.setEnabled(false);
    // Qt keeps mouse and key events from a disabled widget but still delivers Enter, so the card
    // has to look at its own state.
    sendPlain(&card, QEvent::Enter);
    QVERIFY(!card.isHovered());
    QVERIFY(!card.graphicsEffect());
    QCOMPARE(card.objectName(), QStringLiteral("MATER_SET_WIDGET"));
}

void TestMaterSetEvents::hoverOverACardBeingCut()
{
    MaterSetWidget card;
    card.initWin();
    card.setFixedSize(280, 300);
    card.setCutting(true);
    // The card is never shown here, so isVisible() would be false throughout; isHidden() tells
    // what the card itself asked for.
    QVERIFY(!card.progressButton()->isHidden());
    sendPlain(&card, QEvent::Enter);
    QVERIFY(card.progressButton()->isHidden());
    QVERIFY(!card.cutIconLabel()->isHidden());
    // The card grows while the progress button is hidden. On Leave the button has to take the new
    // size, or it would cover only the upper 300 of 420 pixels.
    card.setFixedSize(280, 420);
    sendPlain(&card, QEvent::Leave);
    QVERIFY(!card.progressButton()->isHidden());
    QCOMPARE(card.progressButton()->size(), QSize(280, 420));
    QVERIFY(card.cutIconLabel()->isHidden());
}

void TestMaterSetEvents::heightOfACardWithoutRows()
{
    MaterSetWidget card;
    // initWin() has not run, so there are no children to measure; the call must do without them
    // and leaves the bare height of 32.
    card.updateChildGeometry();
    QCOMPARE(card.height(), 32);
}

void TestMaterSetEvents::checkedCardCountsItsChoices_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("mat") << "General";
    QTest::newRow("roll") << "None";
}

void TestMaterSetEvents::checkedCardCountsItsChoices()
{
    QFETCH(QString, kind);
    Common::Instance()->setBasePlateData({plate(QStringLiteral("None"), 30, 125), plate("General", 30, 30, {size(30, 30)})});
    MaterSetWidget card;
    build(card, plate(kind, 30, kind == QLatin1String("None") ? 125 : 30, {size(30, 30)}), {elementCm(1, 1)},
          size(30, 30));
    // The choices shown: an unchecked card does not count them.
    card.setCurrent(true);
    QVERIFY(!card.plateCombo()->isHidden());
    QVERIFY(!card.sizeStack()->isHidden());
    const int unchecked = card.height();
    card.updateChildGeometry();
    // Working the height out again gives the same value although the choices are visible: what
    // counts is the check, not whether the rows are shown.
    QCOMPARE(card.height(), unchecked);

    // Checked: the kind combo's block and the row of the size choice, or of
    // width and length on a roll.
    card.setChecked(true);
    // On a roll the width label and the length field share one row, so the taller of the two sets
    // its height.
    const int choiceRow = kind == QLatin1String("None")
        ? qMax(card.widthLabel()->height(), card.lengthEdit()->height())
        : card.sizeCombo()->height();
    // Each of the two added blocks brings a gap of 8 above it: 8 and the kind combo, then 8 and
    // the choice row.
    QCOMPARE(card.height(), unchecked + 8 + card.plateCombo()->height() + 8 + choiceRow);
}

void TestMaterSetEvents::mirrorTipPlacedOnceAboveTheIcon()
{
    MaterSetWidget card;
    card.initWin();
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QPushButton* icon = card.mirrorTipButton();
    card.showMirrorTip();
    // A QPointer turns null when the frame is destroyed, which lets the test see the end of a tip
    // it does not own.
    QPointer<MakeMirrorTipFrame> tip = card.mirrorTip();
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    // The tip starts at the icon's right edge and is pushed left when it would stick out. With a
    // card 280 wide, a tip of 200 and an icon ending at 150, x goes from 150 to 80.
    int x = icon->x() + icon->width();
    if (card.width() < tip->width() + x)
        x = card.width() - tip->width();
    // The tip's lower edge meets the top of the icon.
    const QRect placed(x, icon->y() - tip->height(), tip->width(), tip->height());
    QCOMPARE(tip->geometry(), placed);
    // Open: a second call neither makes another nor moves it.
    icon->move(icon->x() - 10, icon->y() - 10);
    card.showMirrorTip();
    QCOMPARE(card.mirrorTip(), tip.data());
    QCOMPARE(tip->geometry(), placed);
    QCOMPARE(card.findChildren<MakeMirrorTipFrame*>().size(), 1);
    card.closeMirrorTip();
    // Waits through the event loop, as the frame may be deleted only after closeMirrorTip() has
    // returned.
    QTRY_VERIFY(!tip);
    QVERIFY(!card.mirrorTip());
    card.showMirrorTip();
    QVERIFY(card.mirrorTip());
    // A new tip is placed by where the icon is now, ten pixels higher than for the first one.
    QCOMPARE(card.mirrorTip()->y(), icon->y() - card.mirrorTip()->height());
}

void TestMaterSetEvents::helpButtonTogglesTheTip()
{
    MaterSetWidget card;
    card.initWin();
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QTest::mouseClick(card.mirrorTipButton(), Qt::LeftButton);
    QTRY_VERIFY(card.mirrorTip());
    QPointer<MakeMirrorTipFrame> tip = card.mirrorTip();
    // The second click must close the tip and leave it closed. A tip that shut itself on the press
    // and was opened again by the click would fail the checks below.
    QTest::mouseClick(card.mirrorTipButton(), Qt::LeftButton);
    QTRY_VERIFY(!tip);
    QVERIFY(!card.mirrorTip());
    // A card going away takes its open tip along.
    auto* other = new MaterSetWidget;
    other->initWin();
    other->show();
    other->showMirrorTip();
    QPointer<MakeMirrorTipFrame> left = other->mirrorTip();
    QVERIFY(left);
    delete other;
    QTRY_VERIFY(!left);
}

// A checked card hands its mirror to the page: one sig_mirror goes out, its own elements stay as
// they were and no element update is sent.
void TestMaterSetEvents::mirrorOfTheCurrentMatIsThePages()
{
    MaterSetWidget card;
    build(card, plate(QStringLiteral("General"), 30, 30, {size(30, 30)}), {element(QRectF(0, 0, 100, 50))},
          size(30, 30));
    card.setChecked(true);
    QVERIFY(card.mirrorButton()->isEnabled());
    QSignalSpy mirrorSpy(&card, &MaterSetWidget::sig_mirror);
    QSignalSpy elementSpy(&card, &MaterSetWidget::sig_updateElementData);
    card.mirrorButton()->click();
    QCOMPARE(mirrorSpy.count(), 1);
    QCOMPARE(elementSpy.count(), 0);
    QCOMPARE(card.getElementDatas().value(0).path.boundingRect(), QRectF(0, 0, 100, 50));
}

void TestMaterSetEvents::uncheckedCardMirrorsItsElements_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("pictureTurns");
    QTest::newRow("mat") << "General" << true;
    // A card mat mirrors the outline of a picture, not the picture.
    QTest::newRow("card mat") << "Card" << false;
}

void TestMaterSetEvents::uncheckedCardMirrorsItsElements()
{
    QFETCH(QString, kind);
    QFETCH(bool, pictureTurns);
    ELEMENT_INFO picture = element(QRectF(0, 0, 100, 50));
    // Makes this element the picture of the test; the square keeps the type it was built with.
    picture.pathList.first().elementData.type = 64;
    ELEMENT_INFO square = element(QRectF(200, 0, 50, 50));
    MaterSetWidget card;
    card.setPlateIndex(6);
    build(card, plate(kind, 30, 30, {size(30, 30)}), {picture, square}, size(30, 30));
    QVERIFY(!card.isChecked());
    QSignalSpy mirrorSpy(&card, &MaterSetWidget::sig_mirror);
    QSignalSpy elementSpy(&card, &MaterSetWidget::sig_updateElementData);
    // From the keyboard: the switch of an unchecked card lets mouse clicks through.
    card.mirrorButton()->click();
    QCOMPARE(mirrorSpy.count(), 0);
    QCOMPARE(elementSpy.count(), 1);
    QCOMPARE(elementSpy.first().at(0).toInt(), 6);
    const QMap<int, ELEMENT_INFO> mirrored = card.getElementDatas();
    // The signal must carry the elements as they are after the mirror, the same ones the card now
    // returns.
    QCOMPARE(elementSpy.first().at(1).value<ElementInfoMap>().value(0).path.boundingRect(),
             mirrored.value(0).path.boundingRect());
    // About the middle of both (x = 125).
    QCOMPARE(mirrored[0].path.boundingRect(), QRectF(150, 0, 100, 50));
    QCOMPARE(mirrored[0].pathList[0].path.boundingRect(), QRectF(150, 0, 100, 50));
    // The two elements span x from 0 to 250, so each x becomes 250 - x. The corner at 0 is
    // mirrored as a point and lands at 250, which is now the right end of the box; the centre goes
    // from 50 to 200.
    QCOMPARE(mirrored[0].topLeft, QPointF(250, 0));
    QCOMPARE(mirrored[0].center, QPointF(200, 25));
    // The square from 200 to 250 comes to 0 to 50: the elements change sides together and are not
    // turned one by one in place.
    QCOMPARE(mirrored[1].path.boundingRect(), QRectF(0, 0, 50, 50));
    // The same mapping as a matrix: x is negated and moved by 250, y is left alone. Only a picture
    // on a mat other than a card mat gets it; the square's transform stays the identity in both
    // rows.
    const QTransform expected(-1, 0, 0, 1, 250, 0);
    QCOMPARE(mirrored[0].pathList[0].transform, pictureTurns ? expected : QTransform());
    QCOMPARE(mirrored[1].pathList[0].transform, QTransform());
    QVERIFY(card.mirrorButton()->isChecked());
    QVERIFY(card.plateImageDirty());
    QVERIFY(card.previewDirty());
}

// The switch is usable on a checked card with elements whose options are enabled. The steps below
// take away one condition at a time, each with a fresh check so that the state is worked out anew.
void TestMaterSetEvents::mirrorSwitchNeedsElements()
{
    MaterSetWidget card;
    build(card, plate(QStringLiteral("General"), 30, 30, {size(30, 30)}), {}, size(30, 30));
    card.setChecked(true);
    QVERIFY(!card.mirrorButton()->isEnabled());
    card.setChecked(false);
    card.setElementDatas(mapOf({elementCm(1, 1)}), false, false);
    card.setChecked(true);
    QVERIFY(card.mirrorButton()->isEnabled());
    QVERIFY(!card.mirrorButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
    card.setChecked(false);
    QVERIFY(!card.mirrorButton()->isEnabled());
    // A disabled switch would still swallow the click. With this attribute it falls through to the
    // card, which is then selected.
    QVERIFY(card.mirrorButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Elements and check are both there, so the options flag alone keeps the switch off.
    card.setOptEnabled(false);
    card.setChecked(true);
    QVERIFY(!card.mirrorButton()->isEnabled());
}

void TestMaterSetEvents::cutStepViewOnCheck()
{
    MaterSetWidget card;
    build(card, plate(QStringLiteral("General"), 30, 30, {size(30, 30)}), {elementCm(1, 1)}, size(30, 30));
    // In this mode a checked card shows its size as text with an edit button, where it otherwise
    // offers the size choice.
    card.setExecMode(true);
    card.setChecked(true);
    QVERIFY(card.sizeStack()->isHidden());
    QVERIFY(!card.sizeLabel()->isHidden());
    QVERIFY(!card.editButton()->isHidden());
    card.setChecked(false);
    QVERIFY(card.editButton()->isHidden());
    QVERIFY(!card.sizeLabel()->isHidden());
    MATER_INFO material;
    // A card that has a material keeps the edit button hidden even when checked.
    material.id = 12;
    card.setMaterInfo(material);
    card.setChecked(true);
    QVERIFY(card.editButton()->isHidden());
}

void TestMaterSetEvents::paperModeKindIsReadOnlyOnT6AndT7_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("T6") << "T6" << true;
    QTest::newRow("T7") << "T7" << true;
    QTest::newRow("T8") << "T8" << false;
}

void TestMaterSetEvents::paperModeKindIsReadOnlyOnT6AndT7()
{
    QFETCH(QString, family);
    QFETCH(bool, readOnly);
    useFamily(family);
    Common::Instance()->setBasePlateData({plate(QStringLiteral("General"), 30, 30, {size(30, 30)})});
    MaterSetWidget card;
    card.setPaperMode(true);
    build(card, plate(QStringLiteral("General"), 30, 30, {size(30, 30)}), {elementCm(1, 1)});
    card.setChecked(true);
    QCOMPARE(card.plateCombo()->isHidden(), readOnly);
    QCOMPARE(card.loadTypeLabel()->isHidden(), !readOnly);
    // The label stands in for the combo on T6 and T7, so it must carry the same text. It is kept
    // in step on T8 too, where it stays hidden.
    QCOMPARE(card.loadTypeLabel()->text(), card.plateCombo()->currentText());
    // Only the kind is fixed on T6 and T7; the paper can be chosen in all three rows.
    QVERIFY(!card.sizeStack()->isHidden());
    QVERIFY(card.sizeLabel()->isHidden());
}

void TestMaterSetEvents::everyClickSelects()
{
    MaterSetWidget card;
    card.setPlateIndex(3);
    card.setPaperMode(true);
    build(card, plate(QStringLiteral("General"), 30, 30, {size(30, 30)}), {elementCm(1, 1), elementCm(2, 2)});
    card.setPaperData(sheet(QStringLiteral("A4"), 21, 29.7));
    card.resize(280, 400);
    // Filled inside the slot, at the moment of the signal. The flag may change during the click,
    // so reading it afterwards would not show what the page sees.
    QList<bool> movedInAtSignal;
    connect(&card, &MaterSetWidget::sig_selectIndex, this,
            [&] { movedInAtSignal << card.isMovedIn(); });
    QSignalSpy spy(&card, &MaterSetWidget::sig_selectIndex);
    // Painted first, so that the dirty preview below comes from the click.
    card.grab();
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(140, 20));
    QVERIFY(card.isChecked());
    QVERIFY(card.previewDirty());
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(140, 20));
    // The card is already checked at the second click, and the page is told again all the same.
    // Reporting only changes of the check would lose it.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QCOMPARE(spy.at(1).at(1).value<STRUCT_BASE_PLATE_DATA>().plateType, QStringLiteral("General"));
    QCOMPARE(spy.at(1).at(2).value<ElementInfoMap>().size(), 2);
    // The page reads the flag from before the click.
    QCOMPARE(movedInAtSignal, (QList<bool>{false, true}));
}

namespace {

// A roll card 30 cm wide whose elements need the length given (cm): one
// element that much less 2 cm, and 1 cm free above and below it.
void buildRoll(MaterSetWidget& card, double neededCm)
{
    Common::Instance()->setBasePlateData({plate(QStringLiteral("None"), 30, 125), plate("General", 30, 30, {size(30, 30)})});
    const STRUCT_BASE_PLATE_DATA roll = plate(QStringLiteral("None"), 30, 125, {}, {}, QRectF(0, 1, 0, 1));
    // For 20 cm needed, the element is 18 cm long and the two margins add the rest.
    ELEMENT_INFO tied = element(QRectF(0, 0, 50, (neededCm - 2) * kUnit));
    // Ties the element to the card's mat; rollLengthReachesTiedElements() builds on this.
    tied.plateData = roll;
    card.setPlateIndex(2);
    build(card, roll, {tied}, size(30, 125));
}

// setText() sends no editingFinished, so a test ends the entry itself by emitting that signal or a
// change of focus.
void typeLength(MaterSetWidget& card, const QString& text)
{
    card.lengthEdit()->setText(text);
}

}

// At editingFinished a number is raised to what the elements need and to 6.315 cm at least, then
// held to the family's cap. Text that gives no usable number falls back to the needed length.
void TestMaterSetEvents::rollLengthFinished_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<double>("needed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fits") << "T8" << false << 20.0 << "30" << 30.0 << "30.00";
    QTest::newRow("too short for the elements") << "T8" << false << 20.0 << "8" << 20.0 << "20.00";
    QTest::newRow("below the least") << "T8" << false << 4.0 << "3" << 6.315 << "6.32";
    QTest::newRow("over the cap") << "T8" << false << 4.0 << "500" << 125.0 << "125.00";
    QTest::newRow("over the longer cap") << "T6" << false << 4.0 << "500" << 370.0 << "370.00";
    // Inches are centimetres first, then held to the centimetre limits.
    QTest::newRow("inch") << "T8" << true << 20.0 << "20" << 20 / 0.39375 << "20.00";
    // 100 / 0.39375 is about 254 cm, held to 125, and 125 x 0.39375 = 49.21875 is shown as 49.22.
    QTest::newRow("inch over the cap") << "T8" << true << 4.0 << "100" << 125.0 << "49.22";
    // 2 / 0.39375 is about 5.08 cm, which is more than the 4 needed but under the least length.
    QTest::newRow("inch below the least") << "T8" << true << 4.0 << "2" << 6.315 << "2.49";
    QTest::newRow("no number") << "T8" << false << 20.0 << "abc" << 20.0 << "20.00";
    // Qt's text conversion accepts "nan" and "inf" as numbers, so a check of its ok flag alone
    // does not turn them away.
    QTest::newRow("nan") << "T8" << false << 20.0 << "nan" << 20.0 << "20.00";
    QTest::newRow("infinite") << "T8" << false << 20.0 << "inf" << 20.0 << "20.00";
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. It counts as no
    // number and gives 20, not the cap of 125.
    QTest::newRow("overflowing") << "T8" << false << 20.0 << "1e39" << 20.0 << "20.00";
    // A negative entry is still a number, so it is raised to the least length like any other short
    // one.
    QTest::newRow("negative") << "T8" << false << 4.0 << "-50" << 6.315 << "6.32";
}

void TestMaterSetEvents::rollLengthFinished()
{
    QFETCH(QString, family);
    QFETCH(bool, inch);
    QFETCH(double, needed);
    QFETCH(QString, typed);
    QFETCH(double, length);
    QFETCH(QString, shown);
    useFamily(family);
    Common::Instance()->setMetric(inch);
    MaterSetWidget card;
    buildRoll(card, needed);
    // The build has already fitted the roll: a need of 4 cm starts at 6.315, not at 4.
    QVERIFY(qAbs(card.getPlateSize().height - qMax(needed, 6.315)) < 1e-4);
    QSignalSpy spy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    typeLength(card, typed);
    emit card.lengthEdit()->editingFinished();
    QCOMPARE(spy.count(), 1);
    // The index given to buildRoll()'s card comes first, then the new size, then the reset flag.
    QCOMPARE(spy.first().at(0).toInt(), 2);
    QVERIFY(qAbs(spy.first().at(1).value<ADAPTER_SIZES_DATA>().height - length) < 1e-4);
    QCOMPARE(spy.first().at(2).toBool(), true);
    QVERIFY(qAbs(card.getPlateSize().height - length) < 1e-4);
    QVERIFY(qAbs(card.getPlateData().plateHeight - length) < 1e-4);
    QCOMPARE(card.lengthEdit()->text(), shown);
    // The width follows the chosen size; the roll entry carries the length.
    QCOMPARE(card.getPlateData().plateWidth, card.getPlateSize().width);
    if (length >= 125)
        QVERIFY(qAbs(card.plateCombo()->itemData(0).value<STRUCT_BASE_PLATE_DATA>().plateHeight - length) < 1e-4);
    QVERIFY(card.plateImageDirty());
    QVERIFY(card.previewDirty());

    // Leaving the field with the length it shows changes nothing, in either unit.
    emit qApp->focusChanged(card.lengthEdit(), nullptr);
    emit card.lengthEdit()->editingFinished();
    // The field shows a rounded text: 125 cm read 49.22 inches, and 49.22 / 0.39375 is 125.003 cm.
    // Reading it back must not pass for a new length, so the count stays at one.
    QCOMPARE(spy.count(), 1);
}

// Leaving the field treats a short entry differently from editingFinished: it is undone to the
// text from before, not raised to what the elements need. An entry over the cap is still cut to
// the cap.
void TestMaterSetEvents::rollLengthOnFocusOut_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("shown");
    // The elements need 20 cm; the field read 30.00 when it took the focus.
    QTest::newRow("fits") << "T8" << false << "40" << 40.0 << "40.00";
    QTest::newRow("too short: undone") << "T8" << false << "8" << 30.0 << "30.00";
    // An entry that exactly fits stays.
    QTest::newRow("exactly fits") << "T8" << false << "20" << 20.0 << "20.00";
    QTest::newRow("over the cap") << "T8" << false << "500" << 125.0 << "125.00";
    QTest::newRow("over the longer cap") << "T7" << false << "500" << 370.0 << "370.00";
    QTest::newRow("inch over the cap") << "T8" << true << "100" << 125.0 << "49.22";
    // 5 / 0.39375 is 12.7 cm, short of the 20 needed, so the earlier 11.81 inches return.
    QTest::newRow("inch too short: undone") << "T8" << true << "5" << 30.0 << "11.81";
    QTest::newRow("no number: undone") << "T8" << false << "nan" << 30.0 << "30.00";
}

void TestMaterSetEvents::rollLengthOnFocusOut()
{
    QFETCH(QString, family);
    QFETCH(bool, inch);
    QFETCH(QString, typed);
    QFETCH(double, length);
    QFETCH(QString, shown);
    useFamily(family);
    Common::Instance()->setMetric(inch);
    MaterSetWidget card;
    buildRoll(card, 20);
    typeLength(card, inch ? QString::number(30 * 0.39375, 'f', 2) : QStringLiteral("30"));
    emit card.lengthEdit()->editingFinished();
    // 30 cm were typed as 11.81 inches, and the rounding stays in the stored length: 11.81 /
    // 0.39375 is about 29.994 cm.
    QVERIFY(qAbs(card.getPlateSize().height - (inch ? 11.81 / 0.39375 : 30)) < 1e-4);
    // The arguments are the old and the new focus widget. On this entry the card notes the text it
    // would return to, so the signal must come after the 30 is in place and before the next text
    // is typed.
    emit qApp->focusChanged(nullptr, card.lengthEdit());
    QSignalSpy spy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    typeLength(card, typed);
    emit qApp->focusChanged(card.lengthEdit(), nullptr);
    // An undone entry is reported as well: each row sends exactly one signal, whether the length
    // changed or not.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(card.lengthEdit()->text(), shown);
    const double stored = inch && length == 30.0 ? 11.81 / 0.39375 : length;
    QVERIFY2(qAbs(card.getPlateSize().height - stored) < 1e-4, qPrintable(QString::number(card.getPlateSize().height)));
    QVERIFY(card.plateImageDirty());

    // Another card's field leaves this card alone.
    MaterSetWidget other;
    // All cards listen to the same application-wide signal, so each must compare the widget with
    // its own length field.
    buildRoll(other, 20);
    emit qApp->focusChanged(other.lengthEdit(), nullptr);
    emit qApp->focusChanged(nullptr, other.lengthEdit());
    QCOMPARE(spy.count(), 1);
}

void TestMaterSetEvents::rollLengthWithoutElements()
{
    MaterSetWidget card;
    build(card, plate(QStringLiteral("None"), 30, 125), {}, size(30, 40));
    QSignalSpy spy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    typeLength(card, QStringLiteral("90"));
    emit card.lengthEdit()->editingFinished();
    // Without elements there is nothing to fit, so a typed 90 is dropped: no signal, and the field
    // goes back to the stored length.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(card.lengthEdit()->text(), QString::number(card.getPlateSize().height, 'f', 2));
}

void TestMaterSetEvents::rollLengthReachesTiedElements()
{
    useFamily(QStringLiteral("T8"));
    MaterSetWidget card;
    buildRoll(card, 20);
    ELEMENT_INFO tied = card.getElementDatas().value(0);
    ELEMENT_INFO untied = tied;
    // This flag alone unties the element, though its mat is the card's.
    untied.isPrimary = false;
    ELEMENT_INFO otherColour = tied;
    // Same kind and dimensions but another colour2: the mats no longer match, so this element does
    // not follow either.
    otherColour.plateData.colour2 = QStringLiteral("#102030");
    // Without store the length fitted by buildRoll() is left alone, so the change comes only from
    // the entry typed below.
    card.setElementDatas(mapOf({tied, untied, otherColour}), false, false);
    const double before = untied.plateSize.height;
    typeLength(card, QStringLiteral("45"));
    emit card.lengthEdit()->editingFinished();
    const QMap<int, ELEMENT_INFO> after = card.getElementDatas();
    QCOMPARE(after[0].plateSize.height, 45.0);
    QCOMPARE(after[0].plateData.plateHeight, 45.0);
    QCOMPARE(after[1].plateSize.height, before);
    QCOMPARE(after[2].plateSize.height, before);
}

void TestMaterSetEvents::kindChoiceFindsTheInnerSize_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<double>("margin");
    QTest::addColumn<QList<ADAPTER_SIZES_DATA>>("sizes");
    QTest::addColumn<double>("chosenWidth");
    // 32 less a margin of 1 on either side is 30, which is listed at index 1; the first entry
    // would be wrong here.
    QTest::newRow("inner size listed") << 32.0 << 1.0 << QList<ADAPTER_SIZES_DATA>{size(20, 20), size(30, 30)} << 30.0;
    // 32.2 - 2 x 1.1 is 30 at two decimals, not exactly.
    QTest::newRow("margins in tenths") << 32.2 << 1.1 << QList<ADAPTER_SIZES_DATA>{size(20, 20), size(30, 30)}
                                       << 30.0;
    // The card's 10 x 15 stays; the size choice then takes the first size holding it.
    QTest::newRow("inner size missing") << 32.0 << 1.0 << QList<ADAPTER_SIZES_DATA>{size(20, 20), size(25, 25)}
                                        << 20.0;
}

void TestMaterSetEvents::kindChoiceFindsTheInnerSize()
{
    QFETCH(double, side);
    QFETCH(double, margin);
    QFETCH(QList<ADAPTER_SIZES_DATA>, sizes);
    QFETCH(double, chosenWidth);
    const QRectF margins(margin, margin, margin, margin);
    const STRUCT_BASE_PLATE_DATA cardMat = plate(QStringLiteral("Card"), 10, 15, {size(10, 15)});
    Common::Instance()->setBasePlateData({cardMat, plate(QStringLiteral("General"), side, side, sizes, margins)});
    MaterSetWidget card;
    build(card, cardMat, {elementCm(1, 1)}, size(10, 15));
    QSignalSpy kindSpy(&card, &MaterSetWidget::sig_plateChange);
    QSignalSpy sizeSpy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    // An index set from code sends the same Qt signal as a pick by the user, so this counts as a
    // choice.
    card.plateCombo()->setCurrentIndex(entryOf(card.plateCombo(), cardText("cut_onMatGeneral")));
    QCOMPARE(kindSpy.count(), 1);
    QCOMPARE(kindSpy.first().at(0).value<STRUCT_BASE_PLATE_DATA>().plateType, QStringLiteral("General"));
    QCOMPARE(card.getPlateSize().width, chosenWidth);
    // The mat the card started with is kept next to the chosen one and does not follow the choice.
    QCOMPARE(card.getOriginPlateData().plateType, QStringLiteral("Card"));
    // The card's own selection of the size reports nothing.
    QCOMPARE(sizeSpy.count(), 0);
    QCOMPARE(card.sizeStack()->currentIndex(), 0);
}

void TestMaterSetEvents::kindChoiceKeepsTheMatColour()
{
    const STRUCT_BASE_PLATE_DATA general = plate(QStringLiteral("General"), 30, 30, {size(30, 30)});
    const STRUCT_BASE_PLATE_DATA cardMat = withColour(plate(QStringLiteral("Card"), 10, 15, {size(10, 15)}), "#123456", 0.5f);
    // The machine's own card mat gets another colour, so a #123456 found later can only come from
    // the card.
    Common::Instance()->setBasePlateData({withColour(cardMat, "#A6A6A6"), general});
    ELEMENT_INFO follows = elementCm(1, 1);
    follows.plateData = cardMat;
    ELEMENT_INFO keeps = follows;
    // Differs from the card's mat in colour2 only, which is enough to leave it out of the change.
    keeps.plateData.colour2 = QStringLiteral("#654321");
    MaterSetWidget card;
    build(card, cardMat, {follows, keeps}, size(10, 15));
    QSignalSpy kindSpy(&card, &MaterSetWidget::sig_plateChange);
    card.plateCombo()->setCurrentIndex(entryOf(card.plateCombo(), cardText("cut_onMatGeneral")));
    QCOMPARE(kindSpy.count(), 1);
    const STRUCT_BASE_PLATE_DATA sent = kindSpy.first().at(0).value<STRUCT_BASE_PLATE_DATA>();
    // Colour and opacity move over to the new mat before the signal goes out, so page and card
    // hold the same mat.
    QCOMPARE(sent.colour2, QStringLiteral("#123456"));
    QCOMPARE(sent.scale, 0.5f);
    QCOMPARE(card.getPlateData().colour2, QStringLiteral("#123456"));
    const QMap<int, ELEMENT_INFO> after = card.getElementDatas();
    QCOMPARE(after[0].plateData.plateType, QStringLiteral("General"));
    QCOMPARE(after[1].plateData.plateType, QStringLiteral("Card"));
}

void TestMaterSetEvents::kindChoiceOfTheRoll()
{
    const STRUCT_BASE_PLATE_DATA general = plate(QStringLiteral("General"), 30, 30, {size(30, 30)});
    Common::Instance()->setBasePlateData({general, plate(QStringLiteral("None"), 30, 125)});
    MaterSetWidget card;
    build(card, general, {elementCm(1, 1)}, size(30, 30));
    QSignalSpy kindSpy(&card, &MaterSetWidget::sig_plateChange);
    card.plateCombo()->setCurrentIndex(entryOf(card.plateCombo(), cardText("cut_onMatNone")));
    QCOMPARE(kindSpy.count(), 1);
    QCOMPARE(card.sizeStack()->currentIndex(), 1);
    // The roll's length fitted to the elements (6.315 cm at least).
    const STRUCT_BASE_PLATE_DATA roll = card.getPlateData();
    QCOMPARE(card.widthLabel()->text(), QStringLiteral("30.00"));
    QCOMPARE(card.lengthEdit()->text(), QString::number(roll.plateHeight, 'f', 2));
    const QString unit = card.unitLabel()->text();
    // After a change of kind the unit follows both numbers. When the elements set the length, as
    // in rollLength() of the choices test, it stands once at the end.
    QCOMPARE(card.sizeLabel()->text(), QStringLiteral("30.00") + unit + "x" + card.lengthEdit()->text() + unit);
    QCOMPARE(card.getPlateSize().height, roll.plateHeight);
}

void TestMaterSetEvents::sizeChoice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<ADAPTER_SIZES_DATA>>("sizes");
    QTest::addColumn<int>("pick");
    QTest::addColumn<double>("matLength");
    QTest::addColumn<bool>("isReset");
    const QList<ADAPTER_SIZES_DATA> general{size(30, 30), size(30, 60), size(30, 90)};
    // The mat grows with the size: for 60 cm the card changes to the longer General mat of the
    // machine.
    QTest::newRow("general, a longer mat") << "General" << general << 1 << 60.0 << true;
    // Longer than every mat of the machine: the mat stays, the size is taken.
    QTest::newRow("general, longer than all") << "General" << general << 2 << 30.0 << true;
    QTest::newRow("card") << "Card" << QList<ADAPTER_SIZES_DATA>{size(8, 12), size(10, 15)} << 1 << 15.0 << false;
}

void TestMaterSetEvents::sizeChoice()
{
    QFETCH(QString, kind);
    QFETCH(QList<ADAPTER_SIZES_DATA>, sizes);
    QFETCH(int, pick);
    QFETCH(double, matLength);
    QFETCH(bool, isReset);
    Common::Instance()->setBasePlateData({plate("Card", 8, 12, sizes), plate("Card", 10, 15, sizes), plate("General", 30, 30, sizes),
                                          plate("General", 30, 60, sizes)});
    MaterSetWidget card;
    card.setPlateIndex(7);
    const STRUCT_BASE_PLATE_DATA own = withColour(plate(kind, 30, kind == QLatin1String("Card") ? 12 : 30, sizes), "#345678", 0.7f);
    ELEMENT_INFO follows = elementCm(1, 1);
    follows.plateData = own;
    build(card, own, {follows}, sizes.first());
    QSignalSpy sizeSpy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    QSignalSpy kindSpy(&card, &MaterSetWidget::sig_plateChange);
    card.sizeCombo()->setCurrentIndex(pick);
    QCOMPARE(sizeSpy.count(), 1);
    // The card may change to another mat of its kind here, but the page hears only of the size.
    QCOMPARE(kindSpy.count(), 0);
    QCOMPARE(sizeSpy.first().at(0).toInt(), 7);
    QCOMPARE(sizeSpy.first().at(1).value<ADAPTER_SIZES_DATA>().height, sizes[pick].height);
    // True for a General mat and false for a card mat, by kind and not by whether the mat's length
    // changed: the row longer than all keeps its 30 cm and still sends true.
    QCOMPARE(sizeSpy.first().at(2).toBool(), isReset);
    QCOMPARE(card.getPlateSize().height, sizes[pick].height);
    QCOMPARE(card.getPlateData().plateHeight, matLength);
    // The new mat comes from the machine's list without these values; colour and opacity are
    // carried over from the card's own mat.
    QCOMPARE(card.getPlateData().colour2, QStringLiteral("#345678"));
    QCOMPARE(card.getPlateData().scale, 0.7f);
    // The element was tied to the card's mat, so its size moves along with the choice.
    QCOMPARE(card.getElementDatas().value(0).plateSize.height, sizes[pick].height);
    QVERIFY(card.plateImageDirty());
    QVERIFY(card.previewDirty());
}

void TestMaterSetEvents::sizeChoiceOnARoll()
{
    MaterSetWidget card;
    build(card, plate(QStringLiteral("None"), 30, 125), {elementCm(1, 1)}, size(30, 40));
    QSignalSpy sizeSpy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    QSignalSpy kindSpy(&card, &MaterSetWidget::sig_plateChange);
    // An entry added to an empty combo becomes current at once. The choice is thus made here, and
    // setting index 0 below adds no second signal.
    card.sizeCombo()->addItem(QStringLiteral("30*50"), QVariant::fromValue(size(30, 50)));
    card.sizeCombo()->setCurrentIndex(0);
    // On a roll a picked size is reported as a change of mat, not of size.
    QCOMPARE(kindSpy.count(), 1);
    QCOMPARE(sizeSpy.count(), 0);
    QCOMPARE(card.getPlateSize().height, 50.0);
}

void TestMaterSetEvents::paperChoice_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("matLength");
    // The first mat as long as the paper (A3, 42 cm).
    QTest::newRow("T7") << "T7" << 60.0;
    // T8: as long as the paper's size of the mat's pad, 25 cm here.
    QTest::newRow("T8") << "T8" << 30.0;
}

void TestMaterSetEvents::paperChoice()
{
    QFETCH(QString, family);
    QFETCH(double, matLength);
    useFamily(family);
    STRUCT_PAPER_DATA a4 = sheet(QStringLiteral("A4"), 21, 29.7);
    STRUCT_PAPER_DATA a3 = sheet(QStringLiteral("A3"), 29.7, 42);
    // The size a paper has for a mat's pad is found under the pad's name, here "short". For A3 it
    // is 25 cm, well under the sheet's own 42.
    a4.paperSizes = {size(20, 28, QStringLiteral("short"))};
    a3.paperSizes = {size(20, 25, QStringLiteral("short"))};
    Common::Instance()->setLocalPaperData({a4, a3});
    STRUCT_BASE_PLATE_DATA shortPad = plate(QStringLiteral("General"), 30, 20, {}, {}, {}, QStringLiteral("short"));
    STRUCT_BASE_PLATE_DATA longer = plate(QStringLiteral("General"), 30, 30, {}, {}, {}, QStringLiteral("short"));
    STRUCT_BASE_PLATE_DATA longest = plate(QStringLiteral("General"), 30, 60, {}, {}, {}, QStringLiteral("short"));
    // The machine's longer mats get another colour1, so a colour carried over from the card can be
    // told apart.
    longest.colour1 = longer.colour1 = QStringLiteral("#999999");
    Common::Instance()->setBasePlateData({shortPad, longer, longest});
    STRUCT_BASE_PLATE_DATA own = withColour(shortPad, "#0A0B0C", 0.3f);
    own.colour1 = QStringLiteral("#0D0E0F");
    ELEMENT_INFO untouched = elementCm(1, 1);
    untouched.plateData = own;
    MaterSetWidget card;
    card.setPlateIndex(9);
    card.setPaperMode(true);
    card.setPlateData(own);
    card.initWin();
    card.setPaperData(a4);
    card.setElementDatas(mapOf({untouched}), false, false);
    // A4 and A3 both hold the small element, and the papers keep their order, so A3 is the last
    // entry.
    const int a3Entry = card.sizeCombo()->count() - 1;
    QCOMPARE(card.sizeCombo()->itemData(a3Entry).value<STRUCT_PAPER_DATA>().name, QStringLiteral("A3"));
    QSignalSpy paperSpy(&card, &MaterSetWidget::sig_materChange);
    QSignalSpy sizeSpy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    card.sizeCombo()->setCurrentIndex(a3Entry);
    QCOMPARE(paperSpy.count(), 1);
    QCOMPARE(sizeSpy.count(), 0);
    QCOMPARE(paperSpy.first().at(0).toInt(), 9);
    QCOMPARE(paperSpy.first().at(1).value<STRUCT_PAPER_DATA>().name, QStringLiteral("A3"));
    QCOMPARE(card.getPaperData().name, QStringLiteral("A3"));
    // The mats are 20, 30 and 60 cm long. For 42 cm the first long enough is 60, for the pad's 25
    // cm it is 30.
    QCOMPARE(card.getPlateData().plateHeight, matLength);
    // Both colours carried; the opacity is the new mat's.
    QCOMPARE(card.getPlateData().colour1, QStringLiteral("#0D0E0F"));
    QCOMPARE(card.getPlateData().colour2, QStringLiteral("#0A0B0C"));
    QCOMPARE(card.getPlateData().scale, 1.0f);
    // The tied element keeps the 20 cm mat: a change of paper does not reach the elements' mat,
    // unlike a change of kind.
    QCOMPARE(card.getElementDatas().value(0).plateData.plateHeight, 20.0);
    QVERIFY(card.previewDirty());
}

FERROW_TEST_MAIN(TestMaterSetEvents)
#include "tst_matersetevents.moc"
