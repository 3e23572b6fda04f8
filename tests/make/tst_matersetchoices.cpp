// The mat card's choices: the mat kinds its elements fit, the sizes or papers
// it lists, the fitted roll length and the unit texts.

#include "matercardtesthelpers.h"
#include "matersetwidget.h"
#include "testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace matercardtest;

namespace {

// A combo has no getter for a single entry's state, so it is read from the item flags of the
// model. This is separate from isEnabled() of the whole combo.
bool entryEnabled(QComboBox* combo, int index)
{
    return combo->model()->flags(combo->model()->index(index, 0)) & Qt::ItemIsEnabled;
}

QStringList entryTexts(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

STRUCT_PAPER_DATA paper(const QString& name, double width, double height)
{
    STRUCT_PAPER_DATA p = MakeTest::paper(width, height);
    p.name = name;
    return p;
}

}

// Common is one instance for the whole run. init() therefore puts family, unit, mats and papers
// back before each test, and a test sets what it needs on top of that before it fills its card.
class TestMaterSetChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void noElementsGreyNothing();
    void longElementsTakeTheLongerMat();
    void wideElementsCountUpright();
    void hiddenRollKind();
    void selectPlateFindsKinds();

    void sizesListOnlyWhatFits_data();
    void sizesListOnlyWhatFits();
    void singleCardSizeIsTaken();
    void cardSizeIsTheFirstBothWideAndLongEnough_data();
    void cardSizeIsTheFirstBothWideAndLongEnough();
    void papersFallBackToTheFirstFitting();
    void rollLength_data();
    void rollLength();
    void rollWidthInInch();
    void unitSwitchKeepsTheChoice();
    void oneReactionPerUserChange();

private:
    // A member, because a QTranslator leaves the application when it is destroyed: a local one
    // would take the English texts away at the end of initTestCase().
    QTranslator m_translator;
};

void TestMaterSetChoices::initTestCase()
{
    QVERIFY(installEnglish(m_translator));
}

void TestMaterSetChoices::init()
{
    useFamily(QString());
    Common* common = Common::Instance();
    // False selects centimetres and true inches, as rollWidthInInch() relies on.
    common->setMetric(false);
    common->setBasePlateData({});
    common->setLocalPaperData({});
}

void TestMaterSetChoices::noElementsGreyNothing()
{
    Common::Instance()->setBasePlateData({plate("None", 30, 125), plate("Card", 10, 15, {size(10, 15)}),
                                          plate("General", 30, 30, {size(30, 30)})});
    MaterSetWidget card;
    card.setPlateData(plate("General", 30, 30, {size(30, 30)}));
    card.initWin();
    // Moves away from the General mat the card was built with, so the last check can tell a kept
    // choice from one that was set back.
    card.plateCombo()->setCurrentIndex(1);
    card.setElementDatas({}, false, false);
    // With no elements the combo is locked as a whole, while each entry keeps its enabled flag and
    // no kind is ruled out.
    QVERIFY(!card.plateCombo()->isEnabled());
    QCOMPARE(card.plateCombo()->count(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(entryEnabled(card.plateCombo(), i));
    QCOMPARE(card.plateCombo()->currentIndex(), 1);
}

void TestMaterSetChoices::longElementsTakeTheLongerMat()
{
    Common::Instance()->setBasePlateData({plate("General", 30, 30, {size(30, 30)}), plate("General", 30, 60, {size(30, 60)}),
                                          plate("Card", 10, 15, {size(10, 15)}), plate("None", 30, 125)});
    MaterSetWidget card;
    card.setPlateData(plate("General", 30, 60, {size(30, 30), size(30, 60)}));
    card.initWin();
    card.setElementDatas(mapOf({elementCm(5, 40)}), false, false);
    QComboBox* kinds = card.plateCombo();
    QCOMPARE(entryTexts(kinds),
             (QStringList{cardText("cut_onMatGeneral"), cardText("cut_OnCardMat"), cardText("cut_onMatNone")}));
    // The two General mats share one entry, and it carries the 60 cm one because 40 cm do not go
    // on 30. The 10 x 15 card mat is greyed, the 125 cm roll is not.
    QCOMPARE(kinds->itemData(0).value<STRUCT_BASE_PLATE_DATA>().plateHeight, 60.0);
    QVERIFY(entryEnabled(kinds, 0));
    QVERIFY(!entryEnabled(kinds, 1));
    QCOMPARE(kinds->itemData(1, Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 192, 192));
    QVERIFY(entryEnabled(kinds, 2));
    QCOMPARE(kinds->currentIndex(), 0);
    QVERIFY(kinds->isEnabled());
}

void TestMaterSetChoices::wideElementsCountUpright()
{
    // A card mat 21 x 36 cm and a roll 30 cm wide take 35 x 20 cm only upright.
    Common::Instance()->setBasePlateData({plate("General", 30, 30, {size(30, 30)}), plate("Card", 21, 36, {size(21, 36)}),
                                          plate("None", 30, 125)});
    MaterSetWidget card;
    card.setPlateData(plate("General", 30, 30, {size(30, 30)}));
    card.setPlateSize(size(30, 30));
    card.initWin();
    // 30 cm at 28.35 units to the centimetre make 850.5.
    QCOMPARE(card.arrangeElements().width(), 850.5);
    card.setElementDatas(mapOf({elementCm(35, 20)}), false, false);
    // General is 30 cm both ways, so the 35 cm side sticks out in either position. On the card mat
    // the upright element needs 20 of 21 and 35 of 36 cm.
    QVERIFY(!entryEnabled(card.plateCombo(), 0));
    QVERIFY(entryEnabled(card.plateCombo(), 1));
    QVERIFY(entryEnabled(card.plateCombo(), 2));

    // Turned on the mat: measured as it was before the turn.
    ELEMENT_INFO turned = elementCm(20, 35);
    turned.angle = 90;
    card.setElementDatas(mapOf({turned}), false, false);
    QVERIFY(entryEnabled(card.plateCombo(), 1));
    QVERIFY(entryEnabled(card.plateCombo(), 2));

    // A later fitting element does not bring an entry back.
    card.setElementDatas(mapOf({elementCm(40, 40), elementCm(1, 1)}), false, false);
    QVERIFY(!entryEnabled(card.plateCombo(), 1));
}

void TestMaterSetChoices::hiddenRollKind()
{
    Common::Instance()->setBasePlateData({plate("None", 30, 125), plate("General", 30, 30, {size(30, 30)})});
    MaterSetWidget card;
    // The first flag takes the roll out of the list. It has to hold in initWin() and again when
    // setElementDatas() goes over the kinds, hence the two checks of the same texts.
    card.setDisplayFlags(false, true, true);
    card.setPlateData(plate("General", 30, 30, {size(30, 30)}));
    card.initWin();
    QCOMPARE(entryTexts(card.plateCombo()), QStringList{cardText("cut_onMatGeneral")});
    card.setElementDatas(mapOf({elementCm(1, 1)}), false, false);
    QCOMPARE(entryTexts(card.plateCombo()), QStringList{cardText("cut_onMatGeneral")});
    QVERIFY(!card.selectPlate(plate("None", 30, 125)));
    // Found by plateType alone: the 1 x 1 cm given here matches no mat in the list.
    QVERIFY(card.selectPlate(plate("General", 1, 1)));
}

void TestMaterSetChoices::selectPlateFindsKinds()
{
    MaterSetWidget card;
    // Asked before initWin() has filled any choices; the answer must be a plain false.
    QVERIFY(!card.selectPlate(plate("General", 30, 30)));
    Common::Instance()->setBasePlateData({plate("Card", 10, 15)});
    card.setPlateData(plate("Card", 10, 15));
    card.initWin();
    QVERIFY(card.selectPlate(plate("Card", 1, 1)));
    // The kind is compared with its case, so "card" is not "Card".
    QVERIFY(!card.selectPlate(plate("card", 10, 15)));
}

void TestMaterSetChoices::sizesListOnlyWhatFits_data()
{
    QTest::addColumn<bool>("store");
    QTest::addColumn<double>("storedLength");
    QTest::newRow("stored") << true << 60.0;
    QTest::newRow("not stored") << false << 40.0;
}

void TestMaterSetChoices::sizesListOnlyWhatFits()
{
    QFETCH(bool, store);
    QFETCH(double, storedLength);
    MaterSetWidget card;
    // The QRectF holds margins, not a position: 1 cm above and 1 cm below come off each listed
    // length.
    card.setPlateData(plate("General", 30, 60, {size(10, 10), size(30, 30), size(30, 62), size(30, 60)}, {},
                            QRectF(0, 1, 0, 1)));
    card.setPlateSize(size(30, 40));
    card.initWin();
    card.setElementDatas(mapOf({elementCm(20, 58)}), false, store);
    // 58 cm fit 62 - 2 and 60 - 2.
    QCOMPARE(card.sizeCombo()->count(), 2);
    // The given order is kept, so 62 stands before 60 and becomes the current entry although 60
    // would be the closer fit.
    QCOMPARE(card.sizeCombo()->itemData(0).value<ADAPTER_SIZES_DATA>().height, 62.0);
    QCOMPARE(card.sizeCombo()->currentIndex(), 0);
    QCOMPARE(card.sizeLabel()->text(), card.sizeCombo()->currentText());
    QCOMPARE(card.sizeStack()->currentIndex(), 0);
    // Without store, combo and label go to 62 cm while the card's own size stays at the 40 set
    // above. The flag decides whether the selection is written back.
    QCOMPARE(card.getPlateSize().height, store ? 62.0 : storedLength);
}

void TestMaterSetChoices::singleCardSizeIsTaken()
{
    MaterSetWidget card;
    card.setPlateData(plate("Card", 10, 15, {size(5, 5), size(10, 15)}));
    // 20 x 20 cm is larger than either listed size, so no entry can hold it. The element leaves
    // only 10 x 15 in the list, and a single entry is taken all the same.
    card.setPlateSize(size(20, 20));
    card.initWin();
    card.setElementDatas(mapOf({elementCm(8, 12)}), false, true);
    QCOMPARE(card.sizeCombo()->count(), 1);
    QCOMPARE(card.sizeCombo()->currentIndex(), 0);
    QCOMPARE(card.getPlateSize().width, 10.0);
    QCOMPARE(card.getPlateSize().height, 15.0);
}

void TestMaterSetChoices::cardSizeIsTheFirstBothWideAndLongEnough_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("card") << "Card";
    QTest::newRow("general") << "General";
}

// The card's own size is 10 x 15 cm: a listed size only as wide, or only as
// long, will not do; the first that is both is taken.
void TestMaterSetChoices::cardSizeIsTheFirstBothWideAndLongEnough()
{
    QFETCH(QString, kind);
    MaterSetWidget card;
    card.setPlateData(plate(kind, 30, 30, {size(12, 10), size(8, 20), size(12, 20), size(30, 30)}));
    card.setPlateSize(size(10, 15));
    card.initWin();
    card.setElementDatas(mapOf({elementCm(2, 2)}), false, true);
    // A 2 x 2 cm element fits all four sizes, so the list is not shortened and the index below
    // counts in the given order.
    QCOMPARE(card.sizeCombo()->count(), 4);
    // 12 x 10 is wide enough but shorter than 15, 8 x 20 is long enough but narrower than 10; 12 x
    // 20 is the first to pass both, at index 2.
    QCOMPARE(card.sizeCombo()->currentIndex(), 2);
    QCOMPARE(card.getPlateSize().width, 12.0);
    QCOMPARE(card.getPlateSize().height, 20.0);
}

void TestMaterSetChoices::papersFallBackToTheFirstFitting()
{
    useFamily(QStringLiteral("T7"));
    STRUCT_PAPER_DATA a5 = paper(QStringLiteral("A5"), 14.8, 21);
    STRUCT_PAPER_DATA a4 = paper(QStringLiteral("A4"), 21, 29.7);
    a4.markInsets = QRectF(1, 1, 1, 1);
    STRUCT_PAPER_DATA a3 = paper(QStringLiteral("A3"), 29.7, 42);
    Common::Instance()->setLocalPaperData({a5, a4, a3});
    MaterSetWidget card;
    // In paper mode the size combo lists the papers from Common, which is why the mat below needs
    // no sizes of its own.
    card.setPaperMode(true);
    card.setPlateData(plate("General", 30, 60));
    card.initWin();
    card.setPaperData(a3);
    card.setElementDatas(mapOf({elementCm(18, 25)}), false, false);
    // A5 is too small; A4 takes 19 x 27.7 after its marks.
    QCOMPARE(card.sizeCombo()->count(), 2);
    QCOMPARE(card.sizeCombo()->currentText(),
             Common::Instance()->formatDouble(29.7, 2) + QStringLiteral("*") + Common::Instance()->formatDouble(42, 2)
                 + cardText("cm") + QStringLiteral(" (A3)"));

    // A paper not listed gives way to the first that holds the elements.
    card.setPaperData(a5);
    card.setElementDatas(mapOf({elementCm(18, 25)}), false, false);
    QCOMPARE(card.sizeCombo()->currentIndex(), 0);
    // The card's paper becomes A4 although store is false. A mat size that gives way is written
    // back only with store.
    QCOMPARE(card.getPaperData().name, QStringLiteral("A4"));
}

void TestMaterSetChoices::rollLength_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("contentHeight");
    QTest::addColumn<bool>("store");
    QTest::addColumn<double>("length");
    // 2835 / 28.35 = 100 cm of content, and the margins of 1 cm above and below make 102.
    QTest::newRow("fits the content") << "T8" << 2835.0 << true << 102.0;
    QTest::newRow("held to 125") << "T8" << 4000.0 << true << 125.0;
    // 4000 / 28.35 is about 141.1, with margins 143.1 cm: over the 125 of T8 in the row before,
    // but within the 370 that the T6 row shows.
    QTest::newRow("T7 rolls are longer") << "T7" << 4000.0 << true << 4000.0 / 28.35 + 2;
    QTest::newRow("T6 held to 370") << "T6" << 20000.0 << true << 370.0;
    // A negative height stands for an empty element map; the roll then falls to its least length.
    QTest::newRow("no elements") << "T8" << -1.0 << true << 6.315;
    QTest::newRow("not stored") << "T8" << 2835.0 << false << 125.0;
}

void TestMaterSetChoices::rollLength()
{
    QFETCH(QString, family);
    QFETCH(double, contentHeight);
    QFETCH(bool, store);
    QFETCH(double, length);
    useFamily(family);
    Common::Instance()->setBasePlateData({plate("None", 30, 125), plate("General", 30, 30, {size(30, 30)})});
    MaterSetWidget card;
    card.setPlateData(plate("None", 30, 125, {}, {}, QRectF(0, 1, 0, 1)));
    card.initWin();
    QMap<int, ELEMENT_INFO> elements;
    // Two elements stacked, each half the height: the length must come from the extent of both
    // together. Taking the taller one would give half the content.
    if (contentHeight > 0)
        elements = mapOf({element(QRectF(0, 0, 100, contentHeight / 2)), element(QRectF(0, contentHeight / 2, 50, contentHeight / 2))});
    card.setElementDatas(elements, false, store);
    QCOMPARE(card.getPlateData().plateHeight, length);
    QCOMPARE(card.getPlateSize().height, length);
    QCOMPARE(card.lengthEdit()->text(), QString::number(length, 'f', 2));
    QCOMPARE(card.sizeLabel()->text(), QStringLiteral("30.00x") + QString::number(length, 'f', 2) + card.unitLabel()->text());
    QCOMPARE(card.sizeStack()->currentIndex(), 1);
    // A roll has no sizes to pick from; page 1 of the stack holds its width and length instead.
    QCOMPARE(card.sizeCombo()->count(), 0);
    // Picking the roll later hands the fitted length on.
    QCOMPARE(card.plateCombo()->itemData(0).value<STRUCT_BASE_PLATE_DATA>().plateHeight, length);
}

void TestMaterSetChoices::rollWidthInInch()
{
    Common::Instance()->setMetric(true);
    MaterSetWidget card;
    card.setPlateData(plate("None", 30, 125));
    card.initWin();
    card.setElementDatas(mapOf({elementCm(5, 5)}), false, true);
    // 30 x 0.39375 = 11.8125, shown with two decimals. The length is the least one, 6.315 cm, as a
    // 5 cm element needs less than that.
    QCOMPARE(card.widthLabel()->text(), QStringLiteral("11.81"));
    QCOMPARE(card.lengthEdit()->text(), QString::number(6.315 * 0.39375, 'f', 2));
}

void TestMaterSetChoices::unitSwitchKeepsTheChoice()
{
    MaterSetWidget card;
    card.setPlateData(plate("General", 30, 60, {size(30, 30), size(30, 60)}));
    card.initWin();
    card.setElementDatas(mapOf({elementCm(1, 1)}), false, false);
    // Chosen before the spy exists, so this change is not counted; what follows must stay silent.
    card.sizeCombo()->setCurrentIndex(1);
    const QString label = card.sizeLabel()->text();
    // SIGNAL() is matched as text at run time. If the parameters of the signal change, this line
    // must change with them: the code would still build, but the spy would record nothing.
    QSignalSpy sizeSpy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    card.updateMetric(true);
    Common* common = Common::Instance();
    QCOMPARE(entryTexts(card.sizeCombo()),
             (QStringList{common->formatDouble(11.8125, 2) + "*" + common->formatDouble(11.8125, 2) + cardText("cut_Inch"),
                          common->formatDouble(11.8125, 2) + "*" + common->formatDouble(23.625, 2) + cardText("cut_Inch")}));
    QCOMPARE(card.sizeCombo()->currentIndex(), 1);
    // The entries are rewritten in inches, 30 and 60 cm becoming 11.8125 and 23.625, while the
    // label keeps the text it had.
    QCOMPARE(card.sizeLabel()->text(), label);
    QCOMPARE(sizeSpy.count(), 0);
    card.updateMetric(false);
    QVERIFY(card.sizeCombo()->itemText(1).endsWith(cardText("cut_cm")));
}

void TestMaterSetChoices::oneReactionPerUserChange()
{
    Common::Instance()->setBasePlateData({plate("General", 30, 60, {size(30, 30), size(30, 60)})});
    MaterSetWidget card;
    card.setPlateIndex(5);
    card.setPlateData(plate("General", 30, 60, {size(30, 30), size(30, 60)}));
    card.initWin();
    QSignalSpy sizeSpy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    QSignalSpy plateSpy(&card, &MaterSetWidget::sig_plateChange);
    // Three rounds of refreshing. Each one must block its own combo changes and must not connect
    // the combos again, or the single choice below would be reported more than once.
    for (int i = 0; i < 3; ++i) {
        card.setElementDatas(mapOf({elementCm(1, 1)}), false, i % 2 == 0);
        card.addElementData(elementCm(2, 2), false, true);
        card.updateSizeCombo(true);
        card.updatePlateCombo();
        card.setPlateSize(size(30, 30));
    }
    QCOMPARE(sizeSpy.count(), 0);
    QCOMPARE(plateSpy.count(), 0);
    QCOMPARE(card.sizeCombo()->currentIndex(), 0);
    card.sizeCombo()->setCurrentIndex(1);
    QCOMPARE(sizeSpy.count(), 1);
    QCOMPARE(sizeSpy.first().at(0).toInt(), 5);
    QCOMPARE(sizeSpy.first().at(1).value<ADAPTER_SIZES_DATA>().height, 60.0);
    QCOMPARE(sizeSpy.first().at(2).toBool(), true);
    // The only kind is already current, and Qt sends no change for an index that stays the same.
    card.plateCombo()->setCurrentIndex(0);
    QCOMPARE(plateSpy.count(), 0);
}

FERROW_TEST_MAIN(TestMaterSetChoices)
#include "tst_matersetchoices.moc"
