/*
 * Checks how the make page spreads elements over mat cards and keeps the strip, the grid, the
 * canvas and the count label in step with them. Helpers build mats, papers and elements in
 * centimetres. A test then fills a fresh page in one of two ways: makeData goes through the page's
 * public entry points, while build calls buildMaterSets directly and so leaves the strip to the
 * test. Later steps change a mat, a size or a paper and compare the element count per card,
 * written as a string such as "4 4 1". The machine family, mats and papers are state shared
 * through Common, so init sets them again before the page is created.
 */
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include "canvasview.h"
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "matersetwidget.h"
#include "platepushbutton.h"
#include "sharedmetatypes.h"

#include <QPointer>

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

using namespace PageTest;

namespace {

typedef QList<STRUCT_ELEMENT_DATA> Elements;

// The QRectF holds four insets of 1 cm, not a rectangle, so a 32 x 32 mat has one size of 30 x 30
// to work on. Tests that expect a plate width of 30 or 60 rely on these 2 cm.
STRUCT_BASE_PLATE_DATA generalMat(double width = 32, double height = 32)
{
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), width, height, QRectF(1, 1, 1, 1));
    plate.sizes = {size(width - 2, height - 2, QStringLiteral("short"))};
    plate.sizeName = QStringLiteral("short");
    return plate;
}

// At 30 x 100 cm the height differs from both General mats (32 and 62), which lets a test tell
// from the height alone which mat was assigned.
STRUCT_BASE_PLATE_DATA noneMat(const QRectF& offset = QRectF())
{
    return mat(QStringLiteral("None"), 30, 100, QRectF(), offset);
}

// Both sizes are much smaller than the 30 x 30 mat. The card type decides how many elements a card
// takes: "Four" takes up to four, "Single" takes one.
STRUCT_BASE_PLATE_DATA cardMat(const QString& cardType)
{
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("Card"), 30, 30);
    plate.sizes = {size(8.9, 12.7), size(10, 15)};
    plate.sizeRecord.cardType = cardType;
    return plate;
}

// The machine's mats: 0 None, 1 General (the default unless given), 2 a
// long General, 3 single card mats, 4 Multiple; papers A4 (the default) and Letter.
void useMats(int defaultIndex = 1)
{
    // Differs from the plain General in height (62 against 32) and comes after it in the list, so
    // a test can tell the first General from the last.
    STRUCT_BASE_PLATE_DATA longMat = generalMat(32, 62);
    longMat.sizeName = QStringLiteral("long");
    Common::Instance()->setBasePlateData(
        {noneMat(), generalMat(), longMat, cardMat(QStringLiteral("Single")), mat("Multiple", 32, 32)});
    // The index refers to the list set just above, so the list has to be in place first. Tests
    // pass -1 for no default mat.
    Common::Instance()->setDefaultPlateData(defaultIndex);
    STRUCT_PAPER_DATA a4 = paper(21, 29.7);
    a4.markInsets = QRectF(1, 1, 1, 1);
    a4.workInsets = QRectF(0.5, 0.5, 0.5, 0.5);
    a4.isDefault = true;
    Common::Instance()->setLocalPaperData({a4, paper(21.6, 27.9, QStringLiteral("Letter"))});
}

// The copies differ only in their id and lie on top of each other at the same place; any spreading
// over rows or cards is therefore the page's own work.
Elements copiesOf(const STRUCT_ELEMENT_DATA& element, int count)
{
    Elements list;
    for (int i = 0; i < count; ++i) {
        STRUCT_ELEMENT_DATA e = element;
        e.attributes.insert(QStringLiteral("id"), QStringLiteral("e%1").arg(i));
        list << e;
    }
    return list;
}

// A null fill leaves the attribute out, so the brush is the only colour the element has. With both
// given, the two can differ, which shows which one the page goes by.
STRUCT_ELEMENT_DATA filled(const QString& fill, const QColor& brush = Qt::gray, const QString& ctype = "_ct_jc")
{
    STRUCT_ELEMENT_DATA e = leafCm(0, 0, 4, 4, ctype, brush);
    if (!fill.isNull())
        e.attributes.insert(QStringLiteral("fill"), fill);
    return e;
}

}

// Qt Test runs the private slots in the order they are declared and calls a slot once per row of
// the _data function with its name. The page lives only from init to cleanup, so cards and the
// current index do not carry over between rows.
class TestMakePageLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cardMatsFillSlotBySlot_data();
    void cardMatsFillSlotBySlot();
    void wideElementsTurnUprightOnNarrowCards_data();
    void wideElementsTurnUprightOnNarrowCards();
    void rowsShareTheMatWithTheirGap_data();
    void rowsShareTheMatWithTheirGap();
    void printThenCutGoesOnAPaperModeCard();
    void tooLongElementStaysAloneOnTheFirstCard();
    void cutsAreGroupedByFillColour();
    void groupsGetTheirLabelAndMat_data();
    void groupsGetTheirLabelAndMat();
    void chosenMatKindServesEveryGroup();
    void primaryCopiesKeepTheirCardsRecords();
    void emptyMakeDataMakesNoCard();
    void firstCardIsLoadedOnTheCanvas();
    void stripWidthByCardCount_data();
    void stripWidthByCardCount();
    void currentIndexWithoutAButton();
    void stripOfManyMatsFillsOverTurns();
    void relayWithoutACurrentCard();
    void relayOfAnEmptyCurrentCard();
    void fourCardMatSplitsFiveElements();
    void sameKindAndColourCardsMerge();
    void rollLengthByFamily_data();
    void rollLengthByFamily();
    void numbersStayContiguousAndFollowTheCurrentCard();
    void sizeChangeOfAnEmptyCardOnlyRefits();
    void sizeChangeMergesSameColourCards_data();
    void sizeChangeMergesSameColourCards();
    void sizeChangeTurnsTooWideElements();
    void cardSizeChangeRegroupsByFour();
    void paperChangeLaysPaperCardsOutAgain();

private:
    void makeData(const STRUCT_BASE_PLATE_DATA& plate, const QMap<int, Elements>& groups);
    void build(const STRUCT_BASE_PLATE_DATA& plate, const Elements& elements, const QString& label = "no",
               const QString& colour = "#FF0000");
    QString counts() const;
    std::unique_ptr<MakePageWindow> m_page;
};

void TestMakePageLayout::initTestCase()
{
    registerSharedMetaTypes();
    useFamily("T7");
}

// The family is set again here because rollLengthByFamily changes it for the whole process. The
// page is shown at a fixed size and waited for, since the strip tests compare real pixel widths.
void TestMakePageLayout::init()
{
    useFamily("T7");
    useMats();
    m_page = std::make_unique<MakePageWindow>();
    m_page->resize(1500, 900);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestMakePageLayout::cleanup()
{
    m_page.reset();
}

// The state is reset first, so setPlateData finds no current card to lay out again and only
// records the mat. The map's key is the category: 1 print then cut, 2 drawing and embossing, 3
// cuts by colour.
void TestMakePageLayout::makeData(const STRUCT_BASE_PLATE_DATA& plate, const QMap<int, Elements>& groups)
{
    m_page->resetMakeState();
    m_page->setPlateData(plate);
    m_page->setElementDatas(groups, QString(), ProjectJsonInfo());
}

// Writes the mat straight into the page and makes the cards of a single group. Label and colour
// are taken as given, with no grouping by fill, and neither the strip nor the current index is set
// up; tests that need them do so afterwards.
void TestMakePageLayout::build(const STRUCT_BASE_PLATE_DATA& plate, const Elements& elements, const QString& label,
                               const QString& colour)
{
    m_page->resetMakeState();
    m_page->m_curPlateData = plate;
    // buildMaterSets advances this number as it makes cards, so the first card gets key 1, and
    // tests that call it several times with one variable get consecutive keys.
    int number = 0;
    m_page->buildMaterSets(number, label, colour, elements);
}

// The element count of every card, in key order ("4 4 1").
QString TestMakePageLayout::counts() const
{
    // A card without elements adds "0", while a page without cards gives an empty string, so the
    // two cases stay distinct.
    QStringList list;
    const QMap<int, MaterSetWidget*> cards = m_page->materSetMap();
    for (auto it = cards.cbegin(); it != cards.cend(); ++it)
        list << QString::number(it.value()->elementCount());
    return list.join(QLatin1Char(' '));
}

void TestMakePageLayout::cardMatsFillSlotBySlot_data()
{
    QTest::addColumn<QString>("cardType");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("cards");
    QTest::newRow("four: nine") << "Four" << 9 << "4 4 1";
    QTest::newRow("four: five") << "Four" << 5 << "4 1";
    QTest::newRow("four: four") << "Four" << 4 << "4";
    QTest::newRow("single: three") << "Single" << 3 << "1 1 1";
}

void TestMakePageLayout::cardMatsFillSlotBySlot()
{
    QFETCH(QString, cardType);
    QFETCH(int, elements);
    QFETCH(QString, cards);
    build(cardMat(cardType), copiesOf(leafCm(0, 0, 3, 3), elements), "need");
    QCOMPARE(counts(), cards);
    const QMap<int, MaterSetWidget*> map = m_page->materSetMap();
    // Keys have to run 1, 2, 3 without a gap and match the index each card holds itself, because
    // the strip and the grid look cards up by that number.
    int expected = 1;
    for (auto it = map.cbegin(); it != map.cend(); ++it, ++expected) {
        QCOMPARE(it.key(), expected);
        QCOMPARE(it.value()->getPlateIndex(), expected);
        QCOMPARE(it.value()->getPlateLabel(), QStringLiteral("need"));
        QCOMPARE(it.value()->getPlateData().colour2, QStringLiteral("#FF0000"));
    }
    // Each card needs its button in the group and its place in the flow layout; a card missing
    // from either could not be picked or would not show.
    QCOMPARE(m_page->materButtonGroup()->buttons().size(), map.size());
    QCOMPARE(m_page->materFlowLayout()->count(), map.size());
}

void TestMakePageLayout::wideElementsTurnUprightOnNarrowCards_data()
{
    QTest::addColumn<QSizeF>("element");
    QTest::addColumn<bool>("turned");
    // Both card sizes are narrower than 12 cm (8.9 and 10). Turned, 12 x 5 becomes 5 x 12 and
    // fits; 13 x 11 would still be 11 wide, so turning gains nothing and it stays as it is.
    QTest::newRow("wider than the card, low enough") << QSizeF(12, 5) << true;
    QTest::newRow("wider and higher than the card") << QSizeF(13, 11) << false;
    QTest::newRow("fits as it is") << QSizeF(8, 5) << false;
}

void TestMakePageLayout::wideElementsTurnUprightOnNarrowCards()
{
    QFETCH(QSizeF, element);
    QFETCH(bool, turned);
    build(cardMat("Single"), {leafCm(0, 0, element.width(), element.height())}, "need");
    const QRectF box = m_page->materSetMap().value(1)->getElementDatas().value(0).path.boundingRect();
    // Back from canvas units to centimetres; the comparison then rounds to hundredths, so small
    // floating point errors of the path do not matter.
    const QSizeF got(box.width() / kU, box.height() / kU);
    QCOMPARE(qRound(got.width() * 100), qRound((turned ? element.height() : element.width()) * 100));
    QCOMPARE(qRound(got.height() * 100), qRound((turned ? element.width() : element.height()) * 100));
}

void TestMakePageLayout::rowsShareTheMatWithTheirGap_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("cards");
    // a 12 x 5 cm work area: two of 5 cm share a row (5 + 0.3 + 5), a third starts a row
    QTest::newRow("two share a row, the third needs a mat") << 5.0 << 3 << "2 1";
    // 5.9 + 0.3 + 5.9 is 12.1, just over the 12 cm width, while 5.8 + 0.3 + 5.8 is 11.9. The two
    // rows bracket the limit, so a changed gap shows up here.
    QTest::newRow("the gap makes 5.9 + 5.9 too wide") << 5.9 << 2 << "1 1";
    QTest::newRow("5.8 + 0.3 + 5.8 fits") << 5.8 << 2 << "2";
}

void TestMakePageLayout::rowsShareTheMatWithTheirGap()
{
    QFETCH(double, width);
    QFETCH(int, count);
    QFETCH(QString, cards);
    // The elements are 4 cm high on a 5 cm mat, so a second row never fits and an element that has
    // to start a row starts a new card.
    build(mat("General", 12, 5), copiesOf(leafCm(0, 0, width, 4), count));
    QCOMPARE(counts(), cards);
}

void TestMakePageLayout::printThenCutGoesOnAPaperModeCard()
{
    // One printed and one plain cut element in the same group: both go on one card, and that card
    // takes the default paper, A4.
    build(generalMat(), {leafCm(0, 0, 4, 4, "_ct_pc"), leafCm(0, 0, 4, 4, "_ct_jc")}, "general", "#FFFFFF");
    MaterSetWidget* card = m_page->materSetMap().value(1);
    QVERIFY(card->isPaperMode());
    QCOMPARE(card->getPaperData().name, QStringLiteral("A4"));
    // the paper's area less both insets: 21 - 3 by 29.7 - 3 cm
    QCOMPARE(qRound(m_page->plateRect().width() / kU * 100), 1800);
    QCOMPARE(qRound(m_page->plateRect().height() / kU * 100), 2670);
    QCOMPARE(counts(), QStringLiteral("2"));
}

void TestMakePageLayout::tooLongElementStaysAloneOnTheFirstCard()
{
    // 8 cm high on a 5 cm mat, too narrow to be turned
    build(mat("General", 12, 5), {leafCm(0, 0, 3, 8), leafCm(0, 0, 2, 2), leafCm(0, 0, 2, 2)});
    // The 8 cm element is kept although it exceeds the mat, but nothing joins it; the two small
    // ones share the next card. At 3 cm it is not wider than the mat, which is what would make the
    // page turn it.
    QCOMPARE(counts(), QStringLiteral("1 2"));
}

void TestMakePageLayout::cutsAreGroupedByFillColour()
{
    // "red" and "#ff0000" are the same colour once normalised, so they share a card. The third has
    // no fill and goes by its blue brush; the fourth has a green fill that wins over its red
    // brush. Cards follow the order in which the colours first appear.
    makeData(generalMat(),
             {{3, {filled("red"), filled("#ff0000"), filled(QString(), Qt::blue), filled("#00FF00", Qt::red)}}});
    QCOMPARE(counts(), QStringLiteral("2 1 1"));
    QCOMPARE(m_page->materSetMap().value(1)->getPlateData().colour2, QStringLiteral("#FF0000"));
    QCOMPARE(m_page->materSetMap().value(2)->getPlateData().colour2, QStringLiteral("#0000FF"));
    QCOMPARE(m_page->materSetMap().value(3)->getPlateData().colour2, QStringLiteral("#00FF00"));
    QCOMPARE(m_page->matCount(), 3);
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("3"));
}

void TestMakePageLayout::groupsGetTheirLabelAndMat_data()
{
    // The default mat is an index into the list of useMats: 0 the None roll, 1 the 32 cm General,
    // -1 none. The expected height tells the mats apart: 32 the first General, 62 the long one,
    // 100 the roll.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<int>("defaultMat");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("height");

    QTest::newRow("print then cut: general, the default General") << 1 << "_ct_pc" << 1 << "general" << "General"
                                                                  << 32.0;
    QTest::newRow("pen drawings: all kinds, the default mat") << 2 << "_ct_hb" << 1 << "no" << "General" << 32.0;
    QTest::newRow("pen drawings, no default: the first roll") << 2 << "_ct_hb" << -1 << "no" << "None" << 100.0;
    QTest::newRow("embossing: card or general, the default") << 2 << "_ct_yw" << 1 << "need" << "General" << 32.0;
    // Label "need" allows only card or General mats, so the default roll is passed over and the
    // last General of the list, 62 cm high, is taken.
    QTest::newRow("embossing, a roll by default: the last General") << 2 << "_ct_yw" << 0 << "need" << "General"
                                                                     << 62.0;
    QTest::newRow("cuts, no default: the first roll") << 3 << "_ct_jc" << -1 << "no" << "None" << 100.0;
    QTest::newRow("ripples: card or general") << 3 << "_ct_bw" << -1 << "need" << "General" << 62.0;
}

void TestMakePageLayout::groupsGetTheirLabelAndMat()
{
    QFETCH(int, category);
    QFETCH(QString, ctype);
    QFETCH(int, defaultMat);
    QFETCH(QString, label);
    QFETCH(QString, kind);
    QFETCH(double, height);
    useMats(defaultMat);
    // The kind "Multiple" lets the page pick a mat for each group; with any other kind, as in
    // chosenMatKindServesEveryGroup, the chosen mat would be used and the default would not
    // matter.
    makeData(mat("Multiple", 32, 32), {{category, {leafCm(0, 0, 4, 4, ctype)}}});
    MaterSetWidget* card = m_page->materSetMap().value(1);
    QVERIFY(card);
    QCOMPARE(card->getPlateLabel(), label);
    QCOMPARE(card->getPlateData().plateType, kind);
    // a roll's own length follows what it carries; the assigned record keeps the mat's
    QCOMPARE(card->getOriginPlateData().plateHeight, height);
    // Categories 1 and 2 get a fixed colour whatever the elements look like; only cuts carry the
    // colour of their fill.
    const QString colour = category == 1 ? "#FFFFFF" : category == 2 ? "#CCCCCC" : "#FF0000";
    QCOMPARE(card->getPlateData().colour2, colour);
    QCOMPARE(m_page->curPlateData().plateType, kind);
}

void TestMakePageLayout::chosenMatKindServesEveryGroup()
{
    // Four cards: one for the print, one for the drawing and two for the cuts, which are still
    // split by colour although they share the mat kind.
    makeData(generalMat(), {{1, {leafCm(0, 0, 4, 4, "_ct_pc")}},
                            {2, {leafCm(0, 0, 4, 4, "_ct_hb")}},
                            {3, {filled("#FF0000"), filled("#0000FF")}}});
    QCOMPARE(counts(), QStringLiteral("1 1 1 1"));
    for (MaterSetWidget* card : m_page->materSetMap())
        QCOMPARE(card->getPlateData().plateType, QStringLiteral("General"));
    QCOMPARE(m_page->materSetMap().value(1)->getPlateLabel(), QStringLiteral("general"));
    QVERIFY(m_page->materSetMap().value(1)->isPaperMode());
}

void TestMakePageLayout::primaryCopiesKeepTheirCardsRecords()
{
    // One drawing and three red cuts give four kept records. Each carries the mat of the card it
    // went to, and a plate width of 30, the 32 cm mat less 1 cm on either side.
    makeData(mat("Multiple", 32, 32), {{2, {leafCm(0, 0, 4, 4, "_ct_hb")}}, {3, copiesOf(filled("#FF0000"), 3)}});
    const QList<ELEMENT_INFO> kept = m_page->hideElementList();
    QCOMPARE(kept.size(), 4);
    for (const ELEMENT_INFO& element : kept) {
        QVERIFY(element.isPrimary);
        QCOMPARE(element.plateData.plateType, QStringLiteral("General"));
        QCOMPARE(element.plateSize.width, 30.0);
        QVERIFY(!element.label.isEmpty());
    }
    // Records follow the category order, so the drawing's grey comes first and the cuts' red last.
    QCOMPARE(kept.first().plateData.colour2, QStringLiteral("#CCCCCC"));
    QCOMPARE(kept.last().plateData.colour2, QStringLiteral("#FF0000"));
}

void TestMakePageLayout::emptyMakeDataMakesNoCard()
{
    // Groups without elements are skipped before any card is made, and the page falls back to the
    // grid of all plates (stack index 1). Calling buildMaterSets with an empty list does make a
    // card, as relayOfAnEmptyCurrentCard uses.
    makeData(generalMat(), {{1, {}}, {2, {}}, {3, {}}});
    QVERIFY(m_page->materSetMap().isEmpty());
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("0"));
    QCOMPARE(m_page->stackedWidget()->currentIndex(), 1);
    QVERIFY(m_page->allPlatesButton()->isChecked());
    // a map without the keys is as empty
    makeData(generalMat(), {});
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("0"));
}

void TestMakePageLayout::firstCardIsLoadedOnTheCanvas()
{
    // A scale other than 100 is set beforehand, so the checks below prove that loading the data
    // resets both the text and the property.
    m_page->scaleButton()->setProperty("scale", 250);
    makeData(generalMat(), {{3, {filled("#FF0000"), filled("#0000FF")}}});
    // The canvas already holds the first card's elements while no card is selected yet: the index
    // stays -1 until something picks a card.
    QCOMPARE(m_page->currentIndex(), -1);
    QCOMPARE(m_page->canvasView()->getElementDatas().size(), 1);
    QCOMPARE(m_page->canvasView()->plateData().colour2, QStringLiteral("#FF0000"));
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("100%"));
    QCOMPARE(m_page->scaleButton()->property("scale").toInt(), 100);
    QCOMPARE(m_page->platePbMap().size(), 2);
    QCOMPARE(m_page->gridPreviewPage()->plates().size(), 2);
}

void TestMakePageLayout::stripWidthByCardCount_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("stripWidth");
    // On the 1500 page a card adds 76 pixels: 187 for one, 187 + 6 * 76 = 643 for seven. From
    // eight on the width stays at 720. On the 1000 page the limit is 476, which five cards at 187
    // + 4 * 76 = 491 already exceed.
    QTest::newRow("one card") << 1500 << 1 << 187;
    QTest::newRow("seven cards") << 1500 << 7 << 643;
    QTest::newRow("eight cards") << 1500 << 8 << 720;
    QTest::newRow("twelve cards") << 1500 << 12 << 720;
    QTest::newRow("five cards on a 1000 page") << 1000 << 5 << 476;
    QTest::newRow("ten cards on a 1000 page") << 1000 << 10 << 476;
}

void TestMakePageLayout::stripWidthByCardCount()
{
    QFETCH(int, pageWidth);
    QFETCH(int, cards);
    QFETCH(int, stripWidth);
    m_page->resize(pageWidth, 900);
    QTRY_COMPARE(m_page->width(), pageWidth);
    build(cardMat("Single"), copiesOf(leafCm(0, 0, 3, 3), cards), "need");
    // build makes cards only, so the strip has to be asked for; its width depends on the page
    // width, which is why the resize is waited for first.
    m_page->rebuildPlateStrip();
    QCOMPARE(m_page->platePbMap().size(), cards);
    QCOMPARE(m_page->plateStripFrame()->width(), stripWidth);
    // The strip is centred in the area right of the first 320 pixels. For one card on 1500: (1500
    // - 320 - 187) / 2 + 320 = 816, with integer division.
    QCOMPARE(m_page->plateStripFrame()->x(), (pageWidth - 320 - stripWidth) / 2 + 320);
}

void TestMakePageLayout::currentIndexWithoutAButton()
{
    makeData(generalMat(), {{3, {filled("#FF0000"), filled("#0000FF")}}});
    QCOMPARE(m_page->currentIndex(), -1);
    for (PlatePushButton* button : m_page->platePbMap())
        QVERIFY(!button->isChecked());
    QVERIFY(m_page->allPlatesButton()->isChecked());
    for (PlatePushButton* plate : m_page->gridPreviewPage()->plates())
        QVERIFY(!plate->isChecked());
    // The index is written directly, so nothing is updated until the strip is rebuilt; the rebuild
    // then has to take the checked state of strip, grid and all-plates button from it.
    m_page->m_curIndex = 2;
    m_page->rebuildPlateStrip();
    QVERIFY(m_page->platePbMap().value(2)->isChecked());
    QVERIFY(!m_page->allPlatesButton()->isChecked());
    QVERIFY(m_page->gridPreviewPage()->plates().value(2)->isChecked());
}

void TestMakePageLayout::stripOfManyMatsFillsOverTurns()
{
    build(cardMat("Single"), copiesOf(leafCm(0, 0, 3, 3), 60), "need");
    // Card 50 of 60 is chosen so that its button can come in a later part; the checked state has
    // to survive the delayed filling.
    m_page->m_curIndex = 50;
    m_page->rebuildPlateStrip();
    // a first part at once, the rest over the next turns of the event loop
    QVERIFY(m_page->platePbMap().size() < 60);
    QVERIFY(m_page->isStripPending());
    QTRY_COMPARE(m_page->platePbMap().size(), 60);
    QVERIFY(!m_page->isStripPending());
    QCOMPARE(m_page->gridPreviewPage()->plates().size(), 60);
    QVERIFY(m_page->platePbMap().value(50)->isChecked());
    QVERIFY(m_page->gridPreviewPage()->plates().value(50)->isChecked());

    // built again: a new grid takes the place of the full one, and answers
    GridPreviewPage* old = m_page->gridPreviewPage();
    // QPointer turns null when the plate is destroyed, which shows that the old grid really goes
    // away, though not necessarily at once, hence the QTRY below.
    QPointer<PlatePushButton> oldPlate = old->plates().value(1);
    m_page->rebuildPlateStrip();
    QVERIFY(m_page->gridPreviewPage() != old);
    QCOMPARE(m_page->stackedWidget()->widget(1), m_page->gridPreviewPage());
    QTRY_VERIFY(!oldPlate);
    QTRY_COMPARE(m_page->gridPreviewPage()->plates().size(), 60);
    // The signal of the new grid has to reach the page; if a rebuild did not connect the
    // replacement, clicks in the grid would do nothing.
    emit m_page->gridPreviewPage()->sig_selectIndex(3);
    QCOMPARE(m_page->currentIndex(), 3);
}

void TestMakePageLayout::relayWithoutACurrentCard()
{
    makeData(generalMat(), {{3, {filled("#FF0000"), filled("#0000FF")}}});
    const STRUCT_BASE_PLATE_DATA four = cardMat("Four");
    // With the index at -1 only the page's own mat and work area change. The existing cards keep
    // their elements and their number.
    m_page->setPlateData(four);
    QCOMPARE(m_page->plateData().plateType, QStringLiteral("Card"));
    QCOMPARE(m_page->plateRect(), MakePageWindow::getPlateWorkRect(four));
    QCOMPARE(counts(), QStringLiteral("1 1"));
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("2"));
    QCOMPARE(m_page->materFlowLayout()->count(), 2);
}

void TestMakePageLayout::relayOfAnEmptyCurrentCard()
{
    // An empty list still gives one card, with no elements on it.
    build(generalMat(), {});
    QCOMPARE(counts(), QStringLiteral("0"));
    m_page->m_curIndex = 1;
    // The frame's address serves as the witness: a rebuilt strip would be a new frame, so the same
    // pointer at the end means no rebuild took place.
    QFrame* strip = m_page->plateStripFrame();
    const STRUCT_BASE_PLATE_DATA large = generalMat(62, 32);
    m_page->setPlateData(large);
    QCOMPARE(m_page->materSetMap().value(1)->getPlateSize().width, 60.0);
    QCOMPARE(m_page->canvasView()->paperSize(), QSizeF(60 * kU, 30 * kU));
    QCOMPARE(counts(), QStringLiteral("0"));
    // nothing else happened: the strip was not built again
    QCOMPARE(m_page->plateStripFrame(), strip);
}

void TestMakePageLayout::fourCardMatSplitsFiveElements()
{
    build(generalMat(), copiesOf(leafCm(0, 0, 3, 3), 5));
    QCOMPARE(counts(), QStringLiteral("5"));
    m_page->m_curIndex = 1;
    // With a current card, setPlateData lays that card's elements out again: five on one General
    // become four and one, the overflow going to a new card of the same mat kind, while card 1
    // stays current.
    m_page->setPlateData(cardMat("Four"));
    QCOMPARE(counts(), QStringLiteral("4 1"));
    QCOMPARE(m_page->materSetMap().value(2)->getPlateData().plateType, QStringLiteral("Card"));
    QCOMPARE(m_page->currentIndex(), 1);
    QVERIFY(m_page->materSetMap().value(1)->isCurrent());
    QCOMPARE(m_page->matCount(), 2);
}

void TestMakePageLayout::sameKindAndColourCardsMerge()
{
    // two embossings on single card mats: two cards
    makeData(cardMat("Single"), {{2, copiesOf(leafCm(0, 0, 3, 3, "_ct_yw"), 2)}});
    QCOMPARE(counts(), QStringLiteral("1 1"));
    MaterSetWidget* first = m_page->materSetMap().value(1);
    // Makes the first card the current one, as a click on it would, so that the change of mat
    // below applies to it.
    m_page->slot_selectChange(1, first->getPlateData(), first->getElementDatas());
    // the user picks the General mat on the first card: the other card's elements fit on it
    QComboBox* combo = first->plateCombo();
    QVERIFY(combo);
    int general = -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).value<STRUCT_BASE_PLATE_DATA>().plateType == QLatin1String("General"))
            general = i;
    }
    QVERIFY(general >= 0);
    // QComboBox emits no change signal when the index stays the same, so the test would prove
    // nothing if General were already selected.
    QVERIFY(combo->currentIndex() != general);
    combo->setCurrentIndex(general);
    QCOMPARE(counts(), QStringLiteral("2"));
    QCOMPARE(m_page->materSetMap().value(1), first);
    QCOMPARE(m_page->matCount(), 1);
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("1"));
    QCOMPARE(m_page->platePbMap().size(), 1);
    QCOMPARE(m_page->plateData().plateType, QStringLiteral("General"));
}

void TestMakePageLayout::rollLengthByFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("cards");
    // 25 x 30 cm elements, one a row: 4 rows reach 120.9 cm, 5 rows 151.2 cm
    QTest::newRow("T8: 125 cm, less the offsets") << "T8" << "4 1";
    QTest::newRow("T7: 370 cm") << "T7" << "5";
    QTest::newRow("T6: 370 cm") << "T6" << "5";
}

void TestMakePageLayout::rollLengthByFamily()
{
    QFETCH(QString, family);
    QFETCH(QString, cards);
    useFamily(family);
    // A 300 cm mat takes the 151.2 cm of all five elements, so each family starts from one card
    // and the split can only come from the change to the roll.
    STRUCT_BASE_PLATE_DATA tall = mat("General", 30, 300);
    tall.sizes = {size(30, 300)};
    build(tall, copiesOf(leafCm(0, 0, 25, 30), 5));
    QCOMPARE(counts(), QStringLiteral("5"));
    m_page->m_curIndex = 1;
    m_page->setPlateData(noneMat(QRectF(0, 1, 0, 1)));
    QCOMPARE(counts(), cards);
    for (MaterSetWidget* card : m_page->materSetMap())
        QCOMPARE(card->getPlateSize().width, 30.0);
    // A second card exists only for T8; for the others value(2) is null and both sides compare as
    // empty strings.
    QCOMPARE(m_page->materSetMap().value(2) ? m_page->materSetMap().value(2)->getPlateData().plateType : QString(),
             family == QLatin1String("T8") ? QStringLiteral("None") : QString());
}

void TestMakePageLayout::numbersStayContiguousAndFollowTheCurrentCard()
{
    // cards: 1 red, 2 red (current), 3 blue
    m_page->resetMakeState();
    m_page->m_curPlateData = generalMat();
    int number = 0;
    // Separate calls make separate cards even for the same colour, which gives two red cards here
    // although they could later be merged.
    m_page->buildMaterSets(number, "no", "#FF0000", {leafCm(0, 0, 20, 20)});
    m_page->buildMaterSets(number, "no", "#FF0000", {leafCm(0, 0, 20, 20)});
    m_page->buildMaterSets(number, "no", "#0000FF", {filled("#0000FF")});
    QCOMPARE(counts(), QStringLiteral("1 1 1"));
    m_page->m_curIndex = 2;
    // Emptying card 1 by hand leaves a card that the next layout has to drop. Card 2 is current,
    // so its number and the current index both have to move to 1.
    m_page->materSetMap().value(1)->clearElementDatas();
    MaterSetWidget* current = m_page->materSetMap().value(2);
    MaterSetWidget* blue = m_page->materSetMap().value(3);
    m_page->setPlateData(generalMat(62, 32));
    // the emptied red card went, the others moved up
    QCOMPARE(m_page->currentIndex(), 1);
    const QMap<int, MaterSetWidget*> cards = m_page->materSetMap();
    QCOMPARE(cards.keys(), (QList<int>{1, 2}));
    // The widgets themselves are kept and renumbered, not made anew, so pointers to the surviving
    // cards stay valid across a relayout.
    QCOMPARE(cards.value(1), current);
    QCOMPARE(cards.value(2), blue);
    for (auto it = cards.cbegin(); it != cards.cend(); ++it)
        QCOMPARE(it.value()->getPlateIndex(), it.key());
    QVERIFY(current->isCurrent() && current->isChecked());
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("2"));
    QCOMPARE(m_page->materFlowLayout()->indexOf(current), 0);
}

void TestMakePageLayout::sizeChangeOfAnEmptyCardOnlyRefits()
{
    m_page->resetMakeState();
    m_page->m_curPlateData = generalMat();
    int number = 0;
    m_page->buildMaterSets(number, "no", "#FF0000", {});
    m_page->buildMaterSets(number, "no", "#FF0000", {leafCm(0, 0, 3, 3)});
    QCOMPARE(counts(), QStringLiteral("0 1"));
    // Set by hand because building cards directly does not go through the code that fills the
    // label.
    m_page->matCountLabel()->setText(QStringLiteral("2"));
    m_page->slot_plateSizeChanged(1, size(20, 20), true);
    QCOMPARE(counts(), QStringLiteral("0 1"));
    QCOMPARE(m_page->canvasView()->paperSize(), QSizeF(20 * kU, 20 * kU));
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("2"));
}

void TestMakePageLayout::sizeChangeMergesSameColourCards_data()
{
    QTest::addColumn<bool>("isReset");
    QTest::newRow("reset") << true;
    QTest::newRow("no reset") << false;
}

void TestMakePageLayout::sizeChangeMergesSameColourCards()
{
    QFETCH(bool, isReset);
    // two red cards and a blue one on 30 x 30 mats
    m_page->resetMakeState();
    m_page->m_curPlateData = generalMat();
    int number = 0;
    // Two 20 cm elements need 20 + 0.3 + 20 = 40.3 cm, too much for 30 in either direction, so
    // they start on two cards; on the 60 cm size they fit side by side.
    m_page->buildMaterSets(number, "no", "#FF0000", {leafCm(0, 0, 20, 20), leafCm(0, 0, 20, 20)});
    m_page->buildMaterSets(number, "no", "#0000FF", {filled("#0000FF")});
    QCOMPARE(counts(), QStringLiteral("1 1 1"));
    m_page->m_curIndex = 3;
    // the first red card takes a 60 x 30 size: the second red one fits beside
    m_page->slot_plateSizeChanged(1, size(60, 30), isReset);
    QCOMPARE(counts(), QStringLiteral("2 1"));
    QCOMPARE(m_page->materSetMap().value(2)->getPlateData().colour2, QStringLiteral("#0000FF"));
    // The blue card was number 3 and becomes 2 when the second red one goes. The current index
    // follows the card, even though the size was changed on card 1.
    QCOMPARE(m_page->currentIndex(), 2);
    QCOMPARE(m_page->matCount(), 2);
    QCOMPARE(m_page->materSetMap().value(1)->getPlateSize().width, 60.0);
}

void TestMakePageLayout::sizeChangeTurnsTooWideElements()
{
    build(generalMat(62, 32), {leafCm(0, 0, 25, 8)});
    m_page->m_curIndex = 1;
    // 25 cm is too wide for the new 20 cm but fits its 30 cm height, so the element is turned from
    // 25 x 8 to 8 x 25.
    m_page->slot_plateSizeChanged(1, size(20, 30), false);
    const QRectF box = m_page->materSetMap().value(1)->getElementDatas().value(0).path.boundingRect();
    QCOMPARE(qRound(box.width() / kU), 8);
    QCOMPARE(qRound(box.height() / kU), 25);
}

void TestMakePageLayout::cardSizeChangeRegroupsByFour()
{
    m_page->resetMakeState();
    m_page->m_curPlateData = cardMat("Four");
    int number = 0;
    m_page->buildMaterSets(number, "need", "#FF0000", copiesOf(leafCm(0, 0, 3, 3), 5));
    m_page->buildMaterSets(number, "need", "#FF0000", copiesOf(leafCm(0, 0, 3, 3), 4));
    QCOMPARE(counts(), QStringLiteral("4 1 4"));
    m_page->m_curIndex = 1;
    m_page->slot_plateSizeChanged(1, size(10, 15), false);
    // The first call gives 4 and 1, the second 4. The size change pools the nine elements of the
    // same colour and deals them out by four again, which fills the gap on the second card.
    QCOMPARE(counts(), QStringLiteral("4 4 1"));
    QCOMPARE(m_page->matCount(), 3);
}

void TestMakePageLayout::paperChangeLaysPaperCardsOutAgain()
{
    useMats();
    m_page->resetMakeState();
    m_page->m_curPlateData = generalMat();
    int number = 0;
    // Two calls with two elements each, so the four start on two cards although one sheet could
    // hold them; the change of paper is what brings them together.
    m_page->buildMaterSets(number, "general", "#FFFFFF", copiesOf(leafCm(0, 0, 8, 8, "_ct_pc"), 2));
    m_page->buildMaterSets(number, "general", "#FFFFFF", copiesOf(leafCm(0, 0, 8, 8, "_ct_pc"), 2));
    QCOMPARE(counts(), QStringLiteral("2 2"));
    m_page->m_curIndex = 1;
    // the user picks the letter sheet on the first card: it holds all four
    QComboBox* papers = m_page->materSetMap().value(1)->sizeCombo();
    QVERIFY(papers);
    // The entry is looked up by part of its text, as it may hold more than the paper's name; -1
    // means it is not listed, and the message then gives the number of entries.
    const int letter = papers->findText(QStringLiteral("Letter"), Qt::MatchContains);
    QVERIFY2(letter >= 0, qPrintable(QStringLiteral("%1 entries").arg(papers->count())));
    papers->setCurrentIndex(letter);
    QCOMPARE(counts(), QStringLiteral("4"));
    QCOMPARE(m_page->materSetMap().value(1)->getPaperData().name, QStringLiteral("Letter"));
    QCOMPARE(m_page->currentIndex(), 1);
}

FERROW_TEST_MAIN(TestMakePageLayout)
#include "tst_makepagelayout.moc"
