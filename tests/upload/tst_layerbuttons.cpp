/*
 * Checks the upload page's small widgets from the outside: list buttons, layer tiles, layer
 * buttons and tab strips are built, given a record or an index, then read back through getters,
 * child labels, style sheets and grabbed pixels. Records come from layerRecord, which gives a size
 * and a colour that the tests can predict. Each slot builds its own widgets, so no state passes
 * from one test to the next. Signals are counted with QSignalSpy, and where a spy is created
 * decides which emissions it sees.
 */
#include "fixtures.h"
#include "layerbutton.h"
#include "layeritem.h"
#include "layerlistbutton.h"
#include "tabbuttons.h"
#include "testmain.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// A layer record as the split makes it: an svg element of the size holding
// one rectangle of the colour, without an XML declaration.
IMAGE_DATA layerRecord(const QSize& size, const QString& colour)
{
    IMAGE_DATA data;
    data.svgData = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">\n%3\n</svg>")
                       .arg(size.width()).arg(size.height())
                       .arg(Fixtures::svgRect(0, 0, size.width(), size.height(), colour))
                       .toUtf8();
    // QImage leaves the pixels of a new image undefined, so only the size of curImage means
    // anything here. A test that later reads a colour from curImage therefore depends on the
    // widget having drawn svgData into it.
    data.curImage = QImage(size, QImage::Format_ARGB32);
    data.color = colour;
    return data;
}

// Tells swatches from the button's other labels by their exact 20 x 20 size, so the label showing
// the number is not counted. A change to the swatch size has to be made here as well.
QList<QLabel*> swatches(const LayerListButton& button)
{
    QList<QLabel*> result;
    for (QLabel* label : button.findChildren<QLabel*>()) {
        if (label->size() == QSize(20, 20))
            result.append(label);
    }
    return result;
}

}

// Qt Test runs the private slots one by one. A slot ending in _data fills the table for the slot
// of the same name, which then runs once per row.
class TestLayerButtons : public QObject
{
    Q_OBJECT
private slots:
    void swatchesFollowTheColourText_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QStringList>("backgrounds");
        QTest::newRow("two") << "#FF0000;#00FF00" << QStringList{"#FF0000", "#00FF00"};
        // Empty parts of the split count: the text after the last separator is empty yet still
        // gets a swatch, so two colours give three. In the same way the empty text below gives one
        // swatch, not none.
        QTest::newRow("trailing separator") << "#FF0000;#00FF00;" << QStringList{"#FF0000", "#00FF00", ""};
        QTest::newRow("empty") << "" << QStringList{""};
    }
    void swatchesFollowTheColourText()
    {
        QFETCH(QString, color);
        QFETCH(QStringList, backgrounds);
        LayerListButton button;
        IMAGE_DATA data;
        data.color = color;
        button.setImageData(data);
        const QList<QLabel*> labels = swatches(button);
        QCOMPARE(labels.size(), backgrounds.size());
        for (int i = 0; i < labels.size(); ++i)
            QVERIFY(labels.at(i)->styleSheet().startsWith(QString("background:%1;").arg(backgrounds.at(i))));
        // The click must hand over the record with its colour text as it was set, not a list
        // rebuilt from the swatches.
        QSignalSpy clicks(&button, &LayerListButton::sig_colorData);
        button.click();
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().first().value<IMAGE_DATA>().color, color);
    }

    void numbersHaveAtLeastTwoDigits_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit") << 7 << "07";
        QTest::newRow("two digits") << 10 << "10";
        QTest::newRow("three digits") << 123 << "123";
    }
    void numbersHaveAtLeastTwoDigits()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        LayerListButton listButton;
        listButton.setNumber(number);
        QCOMPARE(listButton.number(), number);
        // Relies on the number label being the first QLabel child of the button.
        QCOMPARE(listButton.findChildren<QLabel*>().first()->text(), text);
        LayerItem item;
        item.setNumber(number);
        QCOMPARE(item.numberText(), text);
    }

    void tileFitsAndCentresTheLayer_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        // The longer side is fitted to 240 px: 240 / 400 = 0.6 for the first two rows. The small
        // row shows that layers are enlarged too: 240 / 100 = 2.4.
        QTest::newRow("wide") << QSize(400, 200) << 0.6;
        QTest::newRow("tall") << QSize(200, 400) << 0.6;
        QTest::newRow("small") << QSize(100, 100) << 2.4;
    }
    void tileFitsAndCentresTheLayer()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        LayerItem item;
        item.setImageData(layerRecord(size, "#0000FF"));
        QCOMPARE(item.imageData().curImage.size(), size);
        const QTransform transform = item.viewTransform();
        QCOMPARE(transform.m11(), scale);
        QCOMPARE(transform.m22(), scale);
        // 119 is the integer centre of a 240 px side, (0 + 239) / 2 rounded down. For the wide row
        // the offset is thus 119 - 200 * 0.6 = -1 across and 119 - 100 * 0.6 = 59 down.
        QCOMPARE(transform.map(QPointF(size.width() / 2.0, size.height() / 2.0)), QPointF(119, 119));
    }

    void tilePaintsCheckerboardAndLayer()
    {
        LayerItem item;
        item.setStyleSheet("QPushButton#UPLOAD_LAYER_ITEM_PB{background: transparent; border: none;}");
        item.setImageData(layerRecord(QSize(240, 120), "#0000FF"));
        // At 240 x 120 the scale is 1 and the layer covers roughly y 59 to 179. The samples at y 5
        // lie above it and show the bare board, whose squares are 10 px wide: x 55 is column 5, x
        // 45 column 4.
        const QImage shot = item.grab().toImage();
        QCOMPARE(shot.pixelColor(120, 120), QColor("#0000FF"));      // the layer, centred
        QCOMPARE(shot.pixelColor(55, 5), QColor(Qt::white));          // r 0, k 5: odd
        QCOMPARE(shot.pixelColor(45, 5), QColor("#E3E2E3"));          // r 0, k 4: even
    }

    void eachButtonShowsItsOwnLayer()
    {
        LayerButton red;
        LayerButton blue;
        red.setImageData(layerRecord(QSize(20, 20), "#FF0000"));
        blue.setImageData(layerRecord(QSize(20, 20), "#0000FF"));
        // Both buttons are filled before either is read, so data shared between them would show
        // blue in the red one.
        QCOMPARE(red.imageData().curImage.pixelColor(10, 10), QColor("#FF0000"));
        QCOMPARE(blue.imageData().curImage.pixelColor(10, 10), QColor("#0000FF"));
        QCOMPARE(red.imageData().color, QString("#FF0000"));
        const QLabel* label = red.findChild<QLabel*>();
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(14, 14), QColor("#FF0000"));
    }

    void tabsSelectByClickAndIndex()
    {
        TabButtons tabs(nullptr, {"one", "two"});
        QSignalSpy clicked(&tabs, &TabButtons::clicked);
        QVERIFY(tabs.tabFrame(0)->styleSheet().isEmpty());
        QVERIFY(tabs.tabFrame(1)->styleSheet().isEmpty());
        tabs.buttons().at(1)->click();
        // Clicking the tab that is already current still emits, hence two signals from two clicks.
        tabs.buttons().at(1)->click();
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.last().first().toInt(), 1);
        QVERIFY(tabs.tabFrame(1)->styleSheet().contains("#FFFFFF"));
        QVERIFY(tabs.tabFrame(0)->styleSheet().contains("transparent"));
        // Selecting by index emits clicked just as the mouse does, so the count rises to 3.
        // Callers that react to clicked will also see changes made from code.
        tabs.setCurrentIndex(0);
        QCOMPARE(clicked.size(), 3);
        QCOMPARE(clicked.last().first().toInt(), 0);
        QVERIFY(tabs.tabFrame(0)->styleSheet().contains("#FFFFFF"));
    }

    void tabIndexOutsideDoesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("past the end") << 2;
        QTest::newRow("negative") << -1;
    }
    void tabIndexOutsideDoesNothing()
    {
        QFETCH(int, index);
        TabButtons tabs(nullptr, {"one", "two"});
        tabs.setCurrentIndex(1);
        // Created after the valid selection, because setCurrentIndex(1) emits too and would spoil
        // the count of zero.
        QSignalSpy clicked(&tabs, &TabButtons::clicked);
        tabs.setCurrentIndex(index);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(tabs.tabFrame(1)->styleSheet().contains("#FFFFFF"));
    }
};

FERROW_TEST_MAIN(TestLayerButtons)
#include "tst_layerbuttons.moc"
