// The mat card's state, child widgets, element store and element transfer.

#include "matercardtesthelpers.h"
#include "matersetwidget.h"
#include "multilinelabel.h"
#include "testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace matercardtest;

// Drives single cards through their setters and reads back state, child widgets and the element
// store; no card is ever shown. Most tests set the mat record, call initWin() to build the widgets
// and then feed elements, though the store and the name list also work without initWin(). Qt Test
// runs the private slots in the order they are declared and pairs a slot with the one of the same
// name ending in _data, whose rows it runs one by one, so renaming one of a pair means renaming
// both.
class TestMaterSetWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void newCardHasOnlyTheHiddenOverlay();
    void paperModeIgnoresMatSize();
    void matSizeSelectsFirstLargeEnoughEntry_data();
    void matSizeSelectsFirstLargeEnoughEntry();
    void rollLengthShownInInch();
    void matSizeCarriesTiedElements();
    void paperOnlyInPaperMode();
    void plateRecordEmptiesNamesOnly();
    void stepNumberNeedsTheTitle();

    void kindEntriesFollowTheMatList();
    void generalEntryKeepsTheLargerMat_data();
    void generalEntryKeepsTheLargerMat();
    void padEntriesInT8PaperMode();
    void ownKindCurrentWithoutReactions();
    void inchSizesUseTheCardFactor();

    void cutTypeNames_data();
    void cutTypeNames();
    void baseCutFlagFromWholeNames_data();
    void baseCutFlagFromWholeNames();
    void emptyMapDisablesBothChoices();
    void addedElementTakesNextKey();
    void penColourFollowsMatColour_data();
    void penColourFollowsMatColour();

    void takingRenumbersTheRest();
    void tieMovesToARemainingCopy_data();
    void tieMovesToARemainingCopy();
    void takingTheLastDisablesTheControls();
    void takingWithoutSelection();
    void foilStyles();
    void turnedElementCountsAsModified_data();
    void turnedElementCountsAsModified();
    void cuttingOverlayCoversTheCard();
    void cutStepShowsSizeText();

private:
    // Kept as a member because an installed translator has to live as long as texts are looked up;
    // a local one would be gone once initTestCase() returns.
    QTranslator m_translator;
};

// Runs once before all tests and before any _data slot, so the names looked up with cardText()
// inside the data tables already come from the English catalogue.
void TestMaterSetWidget::initTestCase()
{
    QVERIFY(installEnglish(m_translator));
}

// Qt Test calls this before every test and again before every data row. The settings sit in the
// shared Common instance, so a family, inch display or mat list set by one test would otherwise
// leak into the next; this is why tests further down change them without putting them back.
void TestMaterSetWidget::init()
{
    useFamily(QString());
    Common* common = Common::Instance();
    common->setMetric(false);
    common->setBasePlateData({});
    common->setLocalPaperData({});
}

// Before initWin() the card has exactly one direct child, the hidden progress overlay, and
// plateCombo() is null. Code that touches the other child widgets has to wait until initWin() has
// run.
void TestMaterSetWidget::newCardHasOnlyTheHiddenOverlay()
{
    MaterSetWidget card;
    QCOMPARE(card.width(), 280);
    QCOMPARE(card.objectName(), QStringLiteral("MATER_SET_WIDGET"));
    QVERIFY(card.isCheckable());
    QVERIFY(card.acceptDrops());
    const QList<QWidget*> children = card.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), 1);
    QCOMPARE(children.first(), card.progressButton());
    QVERIFY(card.progressButton()->isHidden());
    QVERIFY(!card.plateCombo());
}

// In paper mode setPlateSize() leaves the mat size at 0 x 0, even with a General mat set and the
// widgets built.
void TestMaterSetWidget::paperModeIgnoresMatSize()
{
    MaterSetWidget card;
    card.setPaperMode(true);
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.initWin();
    card.setPlateSize(size(30, 40));
    QCOMPARE(card.getPlateSize().width, 0.0);
    QCOMPARE(card.getPlateSize().height, 0.0);
}

void TestMaterSetWidget::matSizeSelectsFirstLargeEnoughEntry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("expected");
    // Entries 30 x 30 and 30 x 60; 30 x 60 is current before.
    QTest::newRow("general, fits the longer") << "General" << 40.0 << 1;
    QTest::newRow("general, fits the first") << "General" << 20.0 << 0;
    // At two decimals 30.004 is 30.
    QTest::newRow("general, a hair over the first") << "General" << 30.004 << 0;
    // 61 is longer than both entries, so no entry matches and the index ends at 1, the entry
    // picked beforehand.
    QTest::newRow("general, fits none") << "General" << 61.0 << 1;
    QTest::newRow("card, fits the longer") << "Card" << 40.0 << 1;
    QTest::newRow("card, fits none") << "Card" << 61.0 << 1;
}

// The combo moves to the first entry that holds the asked size, while the card keeps the asked
// length itself: for 40 the entry is 30 x 60, yet getPlateSize().height is 40. The size label
// follows the combo text.
void TestMaterSetWidget::matSizeSelectsFirstLargeEnoughEntry()
{
    QFETCH(QString, kind);
    QFETCH(double, length);
    QFETCH(int, expected);
    MaterSetWidget card;
    card.setPlateData(plate(kind, 30, 60, {size(30, 30), size(30, 60)}));
    card.initWin();
    // Picked before the spies exist, so that they count only what setPlateSize() sends.
    card.sizeCombo()->setCurrentIndex(1);
    // Keep the parameter list in step with the signal's declaration: a spy that finds no such
    // signal stays at zero.
    QSignalSpy sizeSpy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    QSignalSpy plateSpy(&card, &MaterSetWidget::sig_plateChange);
    card.setPlateSize(size(30, length));
    QCOMPARE(card.sizeCombo()->currentIndex(), expected);
    QCOMPARE(card.sizeLabel()->text(), card.sizeCombo()->currentText());
    QCOMPARE(card.getPlateSize().height, length);
    // A size set by code moves the combo silently. Signals here would look like a pick by the user
    // to whoever listens.
    QCOMPARE(sizeSpy.count(), 0);
    QCOMPARE(plateSpy.count(), 0);
}

// The length goes in as centimetres and stays so in the mat record; only the shown text is
// converted: 72 * 0.39375 = 28.35.
void TestMaterSetWidget::rollLengthShownInInch()
{
    // Despite the name, true switches the shown lengths to inch.
    Common::Instance()->setMetric(true);
    Common::Instance()->setBasePlateData({plate(QStringLiteral("None"), 30, 125)});
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("None"), 30, 125));
    card.initWin();
    card.setPlateSize(size(30, 72));
    QCOMPARE(card.lengthEdit()->text(), QStringLiteral("28.35"));
    QCOMPARE(card.getPlateData().plateHeight, 72.0);
    QCOMPARE(card.sizeLabel()->text(),
             card.widthLabel()->text() + QStringLiteral("x28.35") + card.unitLabel()->text());
    // The "None" entry carries the new length for a later pick.
    QCOMPARE(card.plateCombo()->itemData(0).value<STRUCT_BASE_PLATE_DATA>().plateHeight, 72.0);
}

// A new mat size is passed on only to elements tied to this mat: isPrimary must be set and the
// element's own mat record must match the card's. The second element fails the first condition,
// the third differs in colour2 alone, and both keep a height of 0.
void TestMaterSetWidget::matSizeCarriesTiedElements()
{
    STRUCT_BASE_PLATE_DATA mat = plate(QStringLiteral("General"), 30, 60, {size(30, 30), size(30, 60)});
    mat.colour2 = QStringLiteral("#112233");
    STRUCT_BASE_PLATE_DATA otherColour = mat;
    otherColour.colour2 = QStringLiteral("#445566");
    MaterSetWidget card;
    card.setPlateData(mat);
    card.initWin();
    ELEMENT_INFO tied = elementCm(1, 1);
    tied.plateData = mat;
    ELEMENT_INFO untied = tied;
    untied.isPrimary = false;
    ELEMENT_INFO coloured = tied;
    coloured.plateData = otherColour;
    card.setElementDatas(mapOf({tied, untied, coloured}), false, false);
    card.setPlateSize(size(30, 60));
    const QMap<int, ELEMENT_INFO> after = card.getElementDatas();
    QCOMPARE(after[0].plateSize.height, 60.0);
    QCOMPARE(after[1].plateSize.height, 0.0);
    QCOMPARE(after[2].plateSize.height, 0.0);
}

// setPaperData() is ignored unless paper mode is on, so setPaperMode(true) has to come first.
void TestMaterSetWidget::paperOnlyInPaperMode()
{
    STRUCT_PAPER_DATA a4;
    a4.name = QStringLiteral("A4");
    a4.width = 21;
    a4.height = 29.7;
    MaterSetWidget plain;
    plain.setPaperData(a4);
    QVERIFY(plain.getPaperData().name.isEmpty());

    MaterSetWidget paper;
    paper.setPaperMode(true);
    paper.setPaperData(a4);
    QCOMPARE(paper.getPaperData().name, QStringLiteral("A4"));
}

// A new mat record clears the collected cut names but leaves the elements in place. The names are
// empty until elements are handed over again, even though elementCount() still gives 2.
void TestMaterSetWidget::plateRecordEmptiesNamesOnly()
{
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.setElementDatas(mapOf({elementCm(1, 1), elementCm(2, 2)}), false, false);
    // Two elements with the same kind of cut give one name.
    QCOMPARE(card.cutTypeNames(), QStringList{cardText("cut_base")});
    card.setPlateData(plate(QStringLiteral("Card"), 10, 10));
    QVERIFY(card.cutTypeNames().isEmpty());
    QCOMPARE(card.elementCount(), 2);
    QCOMPARE(card.getOriginPlateData().plateType, QStringLiteral("Card"));
}

// setIndex() writes the number into a label that exists only after initWin(). The 3 set too early
// does not show up, and the text keeps its bare %1; the 4 set afterwards fills it.
void TestMaterSetWidget::stepNumberNeedsTheTitle()
{
    MaterSetWidget card;
    card.setIndex(3);
    card.initWin();
    QCOMPARE(card.stepLabel()->text(), cardText("cut_mat_stepnumber"));
    QVERIFY(card.stepLabel()->text().contains(QLatin1String("%1")));
    card.setIndex(4);
    QCOMPARE(card.stepLabel()->text(), cardText("cut_mat_stepnumber").arg(4));
}

// Entries come in the order of the mat list, not in a fixed order, and the "Multiple" mat gets
// none, so four mats give three entries. The card's own kind, General, is made current at index 2.
void TestMaterSetWidget::kindEntriesFollowTheMatList()
{
    Common::Instance()->setBasePlateData({plate(QStringLiteral("None"), 30, 125), plate(QStringLiteral("Card"), 10, 15),
                                          plate(QStringLiteral("General"), 30, 30),
                                          plate(QStringLiteral("Multiple"), 30, 30)});
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.initWin();
    QStringList texts;
    for (int i = 0; i < card.plateCombo()->count(); ++i)
        texts << card.plateCombo()->itemText(i);
    QCOMPARE(texts, (QStringList{cardText("cut_onMatNone"), cardText("cut_OnCardMat"), cardText("cut_onMatGeneral")}));
    QCOMPARE(card.plateCombo()->currentIndex(), 2);
}

// Both orders are run because the entry must not depend on which of the two mats is met first.
void TestMaterSetWidget::generalEntryKeepsTheLargerMat_data()
{
    QTest::addColumn<bool>("longerFirst");
    QTest::newRow("shorter first") << false;
    QTest::newRow("longer first") << true;
}

// Two General mats share one entry, and that entry carries the 30 x 60 record even though the card
// itself was given 30 x 30.
void TestMaterSetWidget::generalEntryKeepsTheLargerMat()
{
    QFETCH(bool, longerFirst);
    QList<STRUCT_BASE_PLATE_DATA> mats{plate(QStringLiteral("General"), 30, 30), plate(QStringLiteral("General"), 30, 60)};
    if (longerFirst)
        std::reverse(mats.begin(), mats.end());
    Common::Instance()->setBasePlateData(mats);
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.initWin();
    QCOMPARE(card.plateCombo()->count(), 1);
    QCOMPARE(card.plateCombo()->itemData(0).value<STRUCT_BASE_PLATE_DATA>().plateHeight, 60.0);
}

// With family T8 and paper mode together the General mats are not merged as they are elsewhere:
// each gets its own entry, worded as short or long pad. Both settings are made before initWin(),
// which fills the combo.
void TestMaterSetWidget::padEntriesInT8PaperMode()
{
    useFamily(QStringLiteral("T8"));
    Common::Instance()->setBasePlateData({plate(QStringLiteral("General"), 30, 30, {}, {}, {}, QStringLiteral("short")),
                                          plate(QStringLiteral("General"), 30, 60, {}, {}, {}, QStringLiteral("long"))});
    MaterSetWidget card;
    card.setPaperMode(true);
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.initWin();
    QCOMPARE(card.plateCombo()->count(), 2);
    QCOMPARE(card.plateCombo()->itemText(0), cardText("cut_OnShortPad"));
    QCOMPARE(card.plateCombo()->itemText(1), cardText("cut_OnLongPad"));
}

// Filling the combos and selecting the card's own mat must not look like a change of mat. The Card
// mat stands second in the list, so the current entry has to end up off index 0, and this still
// has to happen without a signal.
void TestMaterSetWidget::ownKindCurrentWithoutReactions()
{
    const STRUCT_BASE_PLATE_DATA cardMat = plate(QStringLiteral("Card"), 10, 15, {size(8, 12), size(10, 15)});
    Common::Instance()->setBasePlateData({plate(QStringLiteral("General"), 30, 30, {size(30, 30)}), cardMat});
    MaterSetWidget card;
    card.setPlateData(cardMat);
    // Both spies are set up before initWin(), since the signals to be ruled out would be sent
    // while it runs.
    QSignalSpy plateSpy(&card, &MaterSetWidget::sig_plateChange);
    QSignalSpy sizeSpy(&card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    card.initWin();
    QCOMPARE(card.plateCombo()->currentText(), cardText("cut_OnCardMat"));
    QCOMPARE(card.sizeCombo()->count(), 2);
    QCOMPARE(plateSpy.count(), 0);
    QCOMPARE(sizeSpy.count(), 0);
    // Connected once filled: a pick by the user reaches the card.
    card.plateCombo()->setCurrentIndex(0);
    QCOMPARE(plateSpy.count(), 1);
}

// The length and the width are converted by the same factor: 200 * 0.39375 = 78.75 and 100 *
// 0.39375 = 39.375.
void TestMaterSetWidget::inchSizesUseTheCardFactor()
{
    Common* common = Common::Instance();
    common->setMetric(true);
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 200, 100, {size(200, 100)}));
    card.initWin();
    // 200 cm is 78.75 by 28.35 / 72, 78.74 by 1 / 2.54.
    QCOMPARE(card.sizeCombo()->itemText(0), common->formatDouble(78.75, 2) + QStringLiteral("*")
                                                + common->formatDouble(39.375, 2) + cardText("cut_Inch"));
    // The literal pins the factor by itself, as the check above runs the expected value through
    // formatDouble() too.
    QVERIFY(card.sizeCombo()->itemText(0).startsWith(QLatin1String("78.75")));
}

// Names appear in the order in which their cuts are first met, each once. For foil the style picks
// the strength: FM gives fine, FN middle, and another value such as XX thick, so the four foil
// paths end in three names.
void TestMaterSetWidget::cutTypeNames_data()
{
    QTest::addColumn<QStringList>("ctypes");
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<QStringList>("names");
    const QString foil = cardText("cut_Foil");
    QTest::newRow("repeated base cut") << QStringList{"_ct_jc", "_ct_hb", "_ct_jc"} << QStringList{"", "", ""}
                                       << QStringList{cardText("cut_base"), cardText("cut_pen")};
    QTest::newRow("foil by strength") << QStringList{"_ct_vav", "_ct_vav", "_ct_vav", "_ct_vav"}
                                      << QStringList{"FM", "FN", "FM", "XX"}
                                      << QStringList{foil + "-" + cardText("cut_Fine"), foil + "-" + cardText("cut_middle"),
                                                     foil + "-" + cardText("cut_Thick")};
    // A code without a name still takes its place in the list as an empty string, so the joined
    // text has a gap between two commas.
    QTest::newRow("unknown code") << QStringList{"_ct_jc", "_ct_fs", "_ct_yd"} << QStringList{"", "", ""}
                                  << QStringList{cardText("cut_base"), QString(), cardText("cut_guide")};
    // The scoring key contains a zero-width space (U+200B) after "cut_". It cannot be seen in the
    // catalogue, but a key typed without it is a different key and would not be found.
    QTest::newRow("print and scoring") << QStringList{"_ct_pc", "_ct_kh", "_ct_bw"} << QStringList{"", "", ""}
                                       << QStringList{cardText("cut_CutAfterPrint"), cardText("cut_\u200BScoring"),
                                                      cardText("cut_ripple")};
}

// Puts all the cuts on one element, so the order of the names depends on the order of its paths
// alone. The label and its tooltip show the same list joined by the translated comma and a space.
void TestMaterSetWidget::cutTypeNames()
{
    QFETCH(QStringList, ctypes);
    QFETCH(QStringList, styles);
    QFETCH(QStringList, names);
    ELEMENT_INFO e = elementCm(1, 1);
    // The helper's element comes with a path of its own, which would add a cut name to each row.
    e.pathList.clear();
    for (int i = 0; i < ctypes.size(); ++i)
        e.pathList.append(cutPath(ctypes[i], QPainterPath(), styles[i]));
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.initWin();
    card.setElementDatas(mapOf({e}), false, false);
    QCOMPARE(card.cutTypeNames(), names);
    const QString text = names.join(cardText("cut_symbolComma") + QStringLiteral(" "));
    QCOMPARE(card.opTypeLabel()->text(), text);
    QCOMPARE(card.opTypeLabel()->toolTip(), text);
    // Texts without their key: the catalogue knows every name.
    for (const QString& name : names)
        QVERIFY2(!name.startsWith(QLatin1String("cut_")), qPrintable(name));
}

// The flag is 0 when a base cut is present and 1 when none is. Ripple counts as a base cut, and an
// empty text counts as having none.
void TestMaterSetWidget::baseCutFlagFromWholeNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("noBaseCut");
    QTest::newRow("base among others") << QStringList{cardText("cut_pen"), cardText("cut_base")} << 0;
    QTest::newRow("ripple") << QStringList{cardText("cut_ripple")} << 0;
    QTest::newRow("empty") << QStringList{} << 1;
    QTest::newRow("pen only") << QStringList{cardText("cut_pen")} << 1;
    // "Print then Cut" holds "Cut" but names no base cut.
    QTest::newRow("print then cut") << QStringList{cardText("cut_CutAfterPrint")} << 1;
}

// The text is joined with the same separator the card uses for its own label, because the card has
// to take it apart into whole names again. No widgets are needed for this.
void TestMaterSetWidget::baseCutFlagFromWholeNames()
{
    QFETCH(QStringList, names);
    QFETCH(int, noBaseCut);
    MaterSetWidget card;
    card.setOperationTypeText(names.join(cardText("cut_symbolComma") + QStringLiteral(" ")));
    QCOMPARE(card.hasNoBaseCut(), noBaseCut);
}

// With no elements there is nothing to lay on a mat, so both the kind and the size choice are
// switched off, the names are cleared and the base cut flag goes to 1.
void TestMaterSetWidget::emptyMapDisablesBothChoices()
{
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30, {size(30, 30)}));
    card.initWin();
    card.setElementDatas(mapOf({elementCm(1, 1)}), false, false);
    QVERIFY(card.plateCombo()->isEnabled());
    QVERIFY(card.sizeCombo()->isEnabled());
    card.setElementDatas({}, false, false);
    QVERIFY(!card.plateCombo()->isEnabled());
    QVERIFY(!card.sizeCombo()->isEnabled());
    QVERIFY(card.cutTypeNames().isEmpty());
    QVERIFY(card.opTypeLabel()->text().isEmpty());
    QCOMPARE(card.hasNoBaseCut(), 1);
}

// A new element goes in under the last key plus one, and its index is set to that key. If it comes
// in selected, the selection moves to it and the others lose theirs.
void TestMaterSetWidget::addedElementTakesNextKey()
{
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30, {size(30, 30)}));
    card.initWin();
    QList<ELEMENT_INFO> three{elementCm(1, 1), elementCm(1, 1), elementCm(1, 1)};
    three[1].isSelected = true;
    card.setElementDatas(mapOf(three), false, false);
    ELEMENT_INFO added = element(QRectF(0, 0, 10, 10), QStringLiteral("_ct_hb"));
    added.isSelected = true;
    card.addElementData(added, false, false);
    const QMap<int, ELEMENT_INFO> after = card.getElementDatas();
    QCOMPARE(after.keys(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(after[3].index, 3);
    QVERIFY(after[3].isSelected);
    for (int key : {0, 1, 2})
        QVERIFY(!after[key].isSelected);
    // The names grow; the earlier ones stay.
    QCOMPARE(card.cutTypeNames(), (QStringList{cardText("cut_base"), cardText("cut_pen")}));

    // A map with a gap loses nothing to the next element.
    QMap<int, ELEMENT_INFO> gapped;
    gapped.insert(0, elementCm(1, 1));
    // Keys 0 and 2 make two elements. Taking the count as the next key would give 2 and overwrite
    // this one; the last key plus one gives 3.
    gapped.insert(2, element(QRectF(0, 0, 5, 5), QStringLiteral("_ct_jc"), QStringLiteral("kept")));
    card.setElementDatas(gapped, false, false);
    card.addElementData(elementCm(3, 3), false, false);
    QCOMPARE(card.elementCount(), 3);
    QCOMPARE(card.getElementDatas().value(2).id, QStringLiteral("kept"));
    QCOMPARE(card.getElementDatas().value(3).index, 3);
}

// The pen turns white on a nearly black mat and black on any lighter one tested. The limit lies
// between two neighbouring greys: 38 / 255 = 0.149 gives white, 39 / 255 = 0.153 gives black.
void TestMaterSetWidget::penColourFollowsMatColour_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QColor>("pen");
    const QColor kept(Qt::red);
    QTest::newRow("0.149 from black") << 38 << "_ct_jc" << QColor(Qt::white);
    QTest::newRow("0.153 from black") << 39 << "_ct_jc" << QColor(Qt::black);
    QTest::newRow("light mat") << 200 << "_ct_ck" << QColor(Qt::black);
    QTest::newRow("pen path keeps its pen") << 38 << "_ct_hb" << kept;
    QTest::newRow("foil path keeps its pen") << 38 << "_ct_vav" << kept;
}

// updatePenColor() recolours the stored paths, so no widgets are needed. Every pen starts out red,
// which tells a pen that was left alone from one that was set.
void TestMaterSetWidget::penColourFollowsMatColour()
{
    QFETCH(int, grey);
    QFETCH(QString, ctype);
    QFETCH(QColor, pen);
    ELEMENT_INFO e = elementCm(1, 1);
    e.pathList.first() = cutPath(ctype);
    e.pathList.first().pen.setColor(Qt::red);
    // A flatten merge recolours its children, not itself.
    PATH_INFO merge = cutPath(QStringLiteral("_ct_jc"));
    merge.elementData.type = 97;
    merge.elementData.mergeType = 7;
    merge.pen.setColor(Qt::red);
    merge.childList.append(e.pathList.first());
    e.pathList.append(merge);
    MaterSetWidget card;
    card.setElementDatas(mapOf({e}), false, false);
    const QColor colour(grey, grey, grey);
    card.updatePenColor(colour.name());
    const ELEMENT_INFO after = card.getElementDatas().value(0);
    QCOMPARE(after.pathList[0].pen.color(), pen);
    // The brush takes the mat colour in every row, also for the pen and foil paths that keep their
    // own pen.
    QCOMPARE(after.pathList[0].brush.color(), colour);
    QCOMPARE(after.pathList[1].childList[0].pen.color(), pen);
    QCOMPARE(after.pathList[1].pen.color(), QColor(Qt::red));
}

// getSelectElementData() only looks, so calling it twice gives the same element and a count of 4.
// takeSelectElementData() removes the element, and the rest close up: c and d move from 2 and 3 to
// 1 and 2, in the keys as well as in index.
void TestMaterSetWidget::takingRenumbersTheRest()
{
    QList<ELEMENT_INFO> four;
    for (const char* id : {"a", "b", "c", "d"})
        four << element(QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"), QString::fromLatin1(id));
    four[1].isSelected = true;
    four[3].isSelected = true;
    MaterSetWidget card;
    card.setElementDatas(mapOf(four), false, false);
    QVERIFY(!card.isElementTaken());
    // Both b and d are selected; the one with the lowest key is returned.
    QCOMPARE(card.getSelectElementData().id, QStringLiteral("b"));
    QCOMPARE(card.getSelectElementData().id, QStringLiteral("b"));
    QCOMPARE(card.elementCount(), 4);

    const ELEMENT_INFO taken = card.takeSelectElementData();
    QCOMPARE(taken.id, QStringLiteral("b"));
    QVERIFY(card.isElementTaken());
    const QMap<int, ELEMENT_INFO> rest = card.getElementDatas();
    QCOMPARE(rest.keys(), (QList<int>{0, 1, 2}));
    QStringList ids;
    for (const ELEMENT_INFO& e : rest)
        ids << e.id;
    QCOMPARE(ids, (QStringList{"a", "c", "d"}));
    QCOMPARE(rest[0].index, 0);
    QCOMPARE(rest[1].index, 1);
    QCOMPARE(rest[2].index, 2);
    // d was selected too and stays so; taking removes one element and does not clear the selection
    // of the others.
    QVERIFY(rest[2].isSelected);
}

// The tie, held in isPrimary, stays with one element: either the taken one keeps it or a remaining
// copy gets it.
void TestMaterSetWidget::tieMovesToARemainingCopy_data()
{
    QTest::addColumn<QString>("otherId");
    QTest::addColumn<bool>("takenKeepsTie");
    QTest::newRow("a copy stays") << "same" << false;
    QTest::newRow("no copy stays") << "other" << true;
}

// A copy is recognised by its id, not by its place. The stranger stands first among the rest, so
// handing the tie to the nearest element would show up at rest[0]. With the id "same" it passes to
// rest[1], and the taken element loses it.
void TestMaterSetWidget::tieMovesToARemainingCopy()
{
    QFETCH(QString, otherId);
    QFETCH(bool, takenKeepsTie);
    ELEMENT_INFO first = element(QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"), QStringLiteral("same"));
    first.isSelected = true;
    ELEMENT_INFO stranger = element(QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"), QStringLiteral("stranger"));
    stranger.isPrimary = false;
    ELEMENT_INFO copy = element(QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"), otherId);
    copy.isPrimary = false;
    ELEMENT_INFO later = copy;
    MaterSetWidget card;
    card.setElementDatas(mapOf({first, stranger, copy, later}), false, false);
    const ELEMENT_INFO taken = card.takeSelectElementData();
    QCOMPARE(taken.isPrimary, takenKeepsTie);
    const QMap<int, ELEMENT_INFO> rest = card.getElementDatas();
    QVERIFY(!rest[0].isPrimary);
    QCOMPARE(rest[1].isPrimary, !takenKeepsTie);
    // Only the first copy takes the tie.
    QVERIFY(!rest[2].isPrimary);
}

// Taking the last element leaves the card as an empty map does, with the mirror switch turned off
// as well. Both dirty flags are set, since the pictures still show the element that has gone.
void TestMaterSetWidget::takingTheLastDisablesTheControls()
{
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30, {size(30, 30)}));
    card.initWin();
    ELEMENT_INFO only = elementCm(1, 1);
    only.isSelected = true;
    card.setElementDatas(mapOf({only}), false, false);
    QVERIFY(card.mirrorButton()->isEnabled());
    QVERIFY(!card.opTypeLabel()->text().isEmpty());
    card.takeSelectElementData();
    QVERIFY(card.isEmpty());
    QVERIFY(!card.plateCombo()->isEnabled());
    QVERIFY(!card.sizeCombo()->isEnabled());
    QVERIFY(!card.mirrorButton()->isEnabled());
    QVERIFY(card.opTypeLabel()->text().isEmpty());
    QVERIFY(card.plateImageDirty());
    QVERIFY(card.previewDirty());
}

// Without a selection the result is a blank element with index -1 and no paths, and the store is
// unchanged. isElementTaken() turns true all the same, so callers have to test the index to learn
// whether they got something.
void TestMaterSetWidget::takingWithoutSelection()
{
    MaterSetWidget card;
    card.setElementDatas(mapOf({elementCm(1, 1)}), false, false);
    const ELEMENT_INFO none = card.takeSelectElementData();
    QCOMPARE(none.index, -1);
    QVERIFY(none.pathList.isEmpty());
    QCOMPARE(card.elementCount(), 1);
    QVERIFY(card.isElementTaken());
    QCOMPARE(card.getSelectElementData().index, -1);
}

// Each style is listed once, in the order met, with foil split by strength: FM, FN and the path
// made without a style give Min, Mid and Big. The last of these comes from a hidden element, which
// still counts here, while the invisible _ct_hb path adds nothing.
void TestMaterSetWidget::foilStyles()
{
    ELEMENT_INFO e = elementCm(1, 1);
    e.pathList = {cutPath(QStringLiteral("_ct_jc")), cutPath(QStringLiteral("_ct_vav"), QPainterPath(), QStringLiteral("FM")),
                  cutPath(QStringLiteral("_ct_vav"), QPainterPath(), QStringLiteral("FN")),
                  cutPath(QStringLiteral("_ct_jc")), cutPath(QStringLiteral("_ct_hb"))};
    e.pathList[4].isVisible = false;
    ELEMENT_INFO hiddenElement = elementCm(1, 1);
    hiddenElement.isVisible = false;
    hiddenElement.pathList = {cutPath(QStringLiteral("_ct_vav"))};
    MaterSetWidget card;
    card.setElementDatas(mapOf({e, hiddenElement}), false, false);
    QCOMPARE(card.getFoilStyleList(),
             (QStringList{"_ct_jc", "FoilTransferMin", "FoilTransferMid", "FoilTransferBig"}));
    QVERIFY(card.hasHiddenElement());
    QVERIFY(card.hasVisibleElement());
}

// The column is float because QFETCH needs exactly the type the column was added with; a plain
// 90.0 would be a double and stop the test.
void TestMaterSetWidget::turnedElementCountsAsModified_data()
{
    QTest::addColumn<float>("angle");
    QTest::addColumn<bool>("modified");
    QTest::newRow("turned") << 90.0f << true;
    QTest::newRow("turned back") << 0.0f << false;
}

// One turned element among several is enough to make the card count as modified.
void TestMaterSetWidget::turnedElementCountsAsModified()
{
    QFETCH(float, angle);
    QFETCH(bool, modified);
    ELEMENT_INFO e = elementCm(1, 1);
    e.angle = angle;
    MaterSetWidget card;
    card.setElementDatas(mapOf({elementCm(1, 1), e}), false, false);
    QCOMPARE(card.hasModifiedElement(), modified);
}

// The overlay stays up after setCutting(false), and it is setExecMode(false) that takes it away.
// The checks use isHidden() because the card is never shown, so isVisible() would be false for
// every child.
void TestMaterSetWidget::cuttingOverlayCoversTheCard()
{
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.initWin();
    // The size is fixed before cutting starts, so the overlay has a known area to cover.
    card.setFixedSize(280, 400);
    card.setCutting(true);
    QVERIFY(card.isCutting());
    QCOMPARE(card.progressButton()->size(), QSize(280, 400));
    QVERIFY(!card.progressButton()->isHidden());
    QVERIFY(card.cutIconLabel()->isHidden());
    card.setCutting(false);
    QVERIFY(!card.progressButton()->isHidden());
    card.setExecMode(false);
    QVERIFY(card.progressButton()->isHidden());
}

// The cut step swaps the editable controls for plain labels with the same values, and leaving it
// swaps them back.
void TestMaterSetWidget::cutStepShowsSizeText()
{
    Common::Instance()->setBasePlateData({plate(QStringLiteral("None"), 30, 125)});
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("None"), 30, 125, {}, {}, QRectF(0, 1, 0, 1)));
    card.initWin();
    // 2835 units at 28.35 to the centimetre are 100 cm. The length shown is 102.00, which is 2 cm
    // more, as much as the two ones in the mat's QRectF add up to.
    card.setElementDatas(mapOf({element(QRectF(0, 0, 100, 2835))}), false, true);
    QCOMPARE(card.widthLabel()->text(), QStringLiteral("30.00"));
    QCOMPARE(card.lengthEdit()->text(), QStringLiteral("102.00"));
    // Page 1 of the stack is the one in use for a roll, whose length can be typed, in place of a
    // choice of fixed sizes.
    QCOMPARE(card.sizeStack()->currentIndex(), 1);
    // The size controls are checked on the current card, so the hiding seen afterwards comes from
    // the cut step alone.
    card.setCurrent(true);
    QVERIFY(!card.sizeStack()->isHidden());
    card.setExecMode(true);
    QCOMPARE(card.sizeLabel()->text(), QStringLiteral("30.00x102.00 ") + cardText("cut_cm"));
    QVERIFY(card.sizeStack()->isHidden());
    QVERIFY(!card.sizeLabel()->isHidden());
    QVERIFY(card.plateCombo()->isHidden());
    QVERIFY(!card.loadTypeLabel()->isHidden());
    QCOMPARE(card.loadTypeLabel()->text(), cardText("cut_onMatNone"));
    // Back to editing on the current card.
    card.setExecMode(false);
    QVERIFY(!card.plateCombo()->isHidden());
    QVERIFY(card.loadTypeLabel()->isHidden());
    QVERIFY(!card.sizeStack()->isHidden());
    QVERIFY(card.sizeLabel()->isHidden());
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header; without it the class would have no meta-object code to link against.
FERROW_TEST_MAIN(TestMaterSetWidget)
#include "tst_matersetwidget.moc"
