// Layer colour edits from the layer panel and the paint of the merges
// around an element after a colour edit or a move in the layer tree.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementundomanager.h"
#include <QSignalSpy>

using namespace editfixtures;

namespace {

std::wstring attr(CSVGDocument& doc, const std::wstring& id, const std::wstring& name)
{
    return byId(doc, id)->GetAttribute(name);
}

CSVGElement* addMerge(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, int mergeType)
{
    CSVGElementShape* merge = addGroup(doc, parent, id, L"merge");
    merge->SetMergeType(mergeType);
    return merge;
}

CSVGElementShape* addPart(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, float x,
                          const std::wstring& ctype, const std::wstring& fill, const std::wstring& stroke)
{
    CSVGElementShape* part = addSquare(doc, parent, id, x, 100, 30, fill);
    part->SetAttribute(L"ctype", ctype, true);
    part->SetAttribute(L"stroke", stroke, true);
    return part;
}

// Attach merge "m": a basic cut, a ripple cut, a print-then-cut part and a
// pen part, each with its own fill and stroke.
void buildAttachMerge(CSVGDocument& doc)
{
    CSVGElement* merge = addMerge(doc, doc.GetSvgRoot(), L"m", 6);
    addPart(doc, merge, L"cut", 100, L"_ct_jc", L"#100000", L"#110000");
    addPart(doc, merge, L"ripple", 150, L"_ct_bw", L"#200000", L"#220000");
    addPart(doc, merge, L"print", 200, L"_ct_pc", L"#300000", L"#330000");
    addPart(doc, merge, L"pen", 250, L"_ct_hb", L"#400000", L"#440000");
    merge->SetAttribute(L"stroke", L"#990000", true);
    merge->SetAttribute(L"fill", L"#980000", true);
    boxAll(doc);
}

// Outline merge "o" of three parts; the last one hidden.
void buildOutlineMerge(CSVGDocument& doc, CSVGElement* parent)
{
    CSVGElement* merge = addMerge(doc, parent, L"o", 3);
    addPart(doc, merge, L"p1", 100, L"_ct_jc", L"#111111", L"#010101");
    addPart(doc, merge, L"p2", 120, L"_ct_bw", L"#222222", L"#020202");
    CSVGElementShape* hidden = addPart(doc, merge, L"p3", 140, L"_ct_hb", L"#333333", L"#030303");
    hidden->SetAttribute(L"visibility", L"hidden", true);
    doc.UpdateElementBound(hidden, false);
}

} // namespace

class TestSvgLayerColor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void attachMergeTakesTheEditedPaint();
    void attachMergeWithoutCutPartsKeepsItsPaint();
    void outlineMergeSharesTheFirstVisiblePaint_data();
    void outlineMergeSharesTheFirstVisiblePaint();
    void nearerMergeFirst();
    void idsNamesAndSilentEdits();
    void moveIntoAttachMerge_data();
    void moveIntoAttachMerge();
    void moveIntoOutlineMerge();
};

void TestSvgLayerColor::initTestCase()
{
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgLayerColor::attachMergeTakesTheEditedPaint()
{
    CSVGDocument doc;
    doc.NewCanvas();
    buildAttachMerge(doc);
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);

    doc.updateLayerColor({L"cut"}, L"stroke", L"#0000ff", true);

    QCOMPARE(attr(doc, L"cut", L"stroke"), std::wstring(L"#0000ff"));
    // The merge and every cut part take the whole paint of the edited part.
    QCOMPARE(attr(doc, L"m", L"stroke"), std::wstring(L"#0000ff"));
    QCOMPARE(attr(doc, L"m", L"fill"), std::wstring(L"#100000"));
    QCOMPARE(attr(doc, L"ripple", L"stroke"), std::wstring(L"#0000ff"));
    QCOMPARE(attr(doc, L"ripple", L"fill"), std::wstring(L"#100000"));
    // Print then cut keeps its own paint; other cut types take the fill only.
    QCOMPARE(attr(doc, L"print", L"stroke"), std::wstring(L"#330000"));
    QCOMPARE(attr(doc, L"print", L"fill"), std::wstring(L"#300000"));
    QCOMPARE(attr(doc, L"pen", L"stroke"), std::wstring(L"#440000"));
    QCOMPARE(attr(doc, L"pen", L"fill"), std::wstring(L"#100000"));
    // The cut type is no paint.
    QCOMPARE(attr(doc, L"ripple", L"ctype"), std::wstring(L"_ct_bw"));

    QCOMPARE(undoSteps(doc), steps + 1);
    QCOMPARE(updated.count(), 1);
    const auto records = updated.first().at(0).value<QVector<ELEMENT_DATA>>();
    QStringList ids;
    for (const ELEMENT_DATA& record : records)
        ids << record.attributes.value(QStringLiteral("id"));
    QCOMPARE(ids, QStringList({"cut", "m"}));

    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgLayerColor::attachMergeWithoutCutPartsKeepsItsPaint()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* merge = addMerge(doc, doc.GetSvgRoot(), L"m", 6);
    addPart(doc, merge, L"pen", 100, L"_ct_hb", L"#400000", L"#440000");
    addPart(doc, merge, L"print", 200, L"_ct_pc", L"#300000", L"#330000");
    merge->SetAttribute(L"stroke", L"#990000", true);
    boxAll(doc);

    doc.updateLayerColor({L"pen"}, L"fill", L"#00ff00", true);
    QCOMPARE(attr(doc, L"m", L"stroke"), std::wstring(L"#990000"));
    QCOMPARE(attr(doc, L"m", L"fill"), std::wstring());
    QCOMPARE(attr(doc, L"print", L"fill"), std::wstring(L"#300000"));
    QCOMPARE(attr(doc, L"pen", L"fill"), std::wstring(L"#00ff00"));

    // A merge of one part is restyled, its part is not visited again.
    CSVGDocument single;
    single.NewCanvas();
    CSVGElement* lone = addMerge(single, single.GetSvgRoot(), L"m", 6);
    addPart(single, lone, L"cut", 100, L"_ct_jc", L"#100000", L"#110000");
    boxAll(single);
    single.updateLayerColor({L"cut"}, L"stroke", L"#0000ff", true);
    QCOMPARE(attr(single, L"m", L"stroke"), std::wstring(L"#0000ff"));
}

void TestSvgLayerColor::outlineMergeSharesTheFirstVisiblePaint_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("fill");     // fill of the merge and its visible parts after the edit
    QTest::addColumn<QString>("ctype");

    QTest::newRow("first part spreads") << "p1" << "#abcdef" << "_ct_jc";
    QTest::newRow("second part overwritten") << "p2" << "#111111" << "_ct_jc";
}

void TestSvgLayerColor::outlineMergeSharesTheFirstVisiblePaint()
{
    QFETCH(QString, edited);
    QFETCH(QString, fill);
    QFETCH(QString, ctype);
    CSVGDocument doc;
    doc.NewCanvas();
    buildOutlineMerge(doc, doc.GetSvgRoot());
    boxAll(doc);
    const QStringList before = snapshot(doc);

    doc.updateLayerColor({edited.toStdWString()}, L"fill", L"#abcdef", true);

    for (const wchar_t* id : {L"o", L"p1", L"p2"}) {
        QCOMPARE(q(attr(doc, id, L"fill")), fill);
        QCOMPARE(q(attr(doc, id, L"ctype")), ctype);
        QCOMPARE(attr(doc, id, L"stroke"), std::wstring(L"#010101"));
    }
    // The merge hands its paint down to every part, hidden ones too; one
    // undo gives each part its own paint back.
    QCOMPARE(q(attr(doc, L"p3", L"fill")), fill);

    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgLayerColor::nearerMergeFirst()
{
    // An outline merge inside an attach merge: the outline merge gives the
    // edited second part its first part's paint, which the attach merge
    // then takes.
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* attach = addMerge(doc, doc.GetSvgRoot(), L"m", 6);
    buildOutlineMerge(doc, attach);
    addPart(doc, attach, L"pen", 300, L"_ct_hb", L"#400000", L"#440000");
    boxAll(doc);
    const QStringList before = snapshot(doc);

    doc.updateLayerColor({L"p2"}, L"stroke", L"#abcdef", true);

    QCOMPARE(attr(doc, L"p2", L"stroke"), std::wstring(L"#010101"));
    QCOMPARE(attr(doc, L"m", L"stroke"), std::wstring(L"#010101"));
    QCOMPARE(attr(doc, L"m", L"fill"), std::wstring(L"#111111"));
    QCOMPARE(attr(doc, L"pen", L"fill"), std::wstring(L"#111111"));
    QCOMPARE(attr(doc, L"pen", L"stroke"), std::wstring(L"#440000"));
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgLayerColor::idsNamesAndSilentEdits()
{
    CSVGDocument doc;
    doc.NewCanvas();
    buildAttachMerge(doc);
    CSVGElementText* text = addText(doc, L"t", L"abc");
    QVERIFY(text->IsTextEditable());
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    int steps = undoSteps(doc);

    // Unknown ids are skipped; the step is pushed all the same.
    doc.updateLayerColor({L"nothing", L"ripple", L""}, L"ctype", L"_ct_jc", true);
    QCOMPARE(attr(doc, L"ripple", L"ctype"), std::wstring(L"_ct_jc"));
    QCOMPARE(undoSteps(doc), ++steps);
    doc.updateLayerColor({L"nothing"}, L"fill", L"#000001", true);
    QCOMPARE(undoSteps(doc), ++steps);
    QCOMPARE(updated.count(), 2);
    QVERIFY(updated.last().at(0).value<QVector<ELEMENT_DATA>>().isEmpty());

    // A name is no paint: the merge is not restyled; a renamed text can no
    // longer be edited inline.
    const QStringList beforeName = snapshot(doc);
    doc.updateLayerColor({L"cut", L"t"}, L"name", L"Layer 7", true);
    QCOMPARE(attr(doc, L"cut", L"name"), std::wstring(L"Layer 7"));
    QCOMPARE(attr(doc, L"m", L"name"), std::wstring());
    QStringList renamed = snapshot(doc);
    QCOMPARE(attr(doc, L"t", L"name"), std::wstring(L"Layer 7"));
    // Nothing else changed: no merge was restyled.
    renamed.replaceInStrings(QStringLiteral(" name=Layer 7 "), QStringLiteral(" "));
    QCOMPARE(renamed, beforeName);
    QVERIFY(!text->IsTextEditable());
    QCOMPARE(undoSteps(doc), ++steps);

    // Without bChanged the edit is recorded but nothing is announced.
    updated.clear();
    const std::wstring stroke = attr(doc, L"cut", L"stroke");
    doc.updateLayerColor({L"cut"}, L"stroke", L"#123456", false);
    QCOMPARE(attr(doc, L"cut", L"stroke"), std::wstring(L"#123456"));
    QCOMPARE(undoSteps(doc), ++steps);
    QCOMPARE(updated.count(), 0);
    doc.Undo();
    QCOMPARE(attr(doc, L"cut", L"stroke"), stroke);
}

void TestSvgLayerColor::moveIntoAttachMerge_data()
{
    QTest::addColumn<bool>("toTop");
    QTest::addColumn<QString>("stroke"); // of the merge and its cut parts afterwards
    QTest::addColumn<QString>("fill");

    // Dropped before the first part, the moved shape is the first cut part.
    QTest::newRow("before the first part") << false << "#777777" << "#0000ff";
    QTest::newRow("after the last part") << true << "#110000" << "#100000";
}

void TestSvgLayerColor::moveIntoAttachMerge()
{
    QFETCH(bool, toTop);
    QFETCH(QString, stroke);
    QFETCH(QString, fill);
    CSVGDocument doc;
    doc.NewCanvas();
    buildAttachMerge(doc);
    addPart(doc, doc.GetSvgRoot(), L"x", 400, L"_ct_jc", L"#0000ff", L"#777777");
    boxAll(doc);
    const QStringList before = snapshot(doc);

    doc.appendChildToParent(doc.GetSvgRoot()->GetId(), L"m", L"x", toTop ? L"pen" : L"cut", toTop);
    QCOMPARE(byId(doc, L"x")->GetParent(), byId(doc, L"m"));

    for (const wchar_t* id : {L"m", L"cut", L"ripple", L"x"}) {
        QCOMPARE(q(attr(doc, id, L"stroke")), stroke);
        QCOMPARE(q(attr(doc, id, L"fill")), fill);
    }
    QCOMPARE(q(attr(doc, L"pen", L"fill")), fill);
    QCOMPARE(attr(doc, L"pen", L"stroke"), std::wstring(L"#440000"));
    QCOMPARE(attr(doc, L"print", L"fill"), std::wstring(L"#300000"));

    // One undo takes back the move with the restyling.
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgLayerColor::moveIntoOutlineMerge()
{
    CSVGDocument doc;
    doc.NewCanvas();
    buildOutlineMerge(doc, doc.GetSvgRoot());
    addPart(doc, doc.GetSvgRoot(), L"x", 400, L"_ct_bw", L"#0000ff", L"#777777");
    boxAll(doc);
    const QStringList before = snapshot(doc);

    doc.appendChildToParent(doc.GetSvgRoot()->GetId(), L"o", L"x", L"p2", true);

    // The first visible part's paint and cut type are shared with the newcomer.
    QCOMPARE(byId(doc, L"x")->GetParent(), byId(doc, L"o"));
    for (const wchar_t* id : {L"o", L"p2", L"x"}) {
        QCOMPARE(attr(doc, id, L"fill"), std::wstring(L"#111111"));
        QCOMPARE(attr(doc, id, L"stroke"), std::wstring(L"#010101"));
        QCOMPARE(attr(doc, id, L"ctype"), std::wstring(L"_ct_jc"));
    }
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

FERROW_TEST_MAIN(TestSvgLayerColor)
#include "tst_svglayercolor.moc"
