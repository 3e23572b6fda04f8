// Attribute edits from the toolbars and the font panel: the canvas size,
// text fonts, sizes and spacing with their undo steps, the smallest text
// size, propagation into groups and attach groups, outline fonts.

#include "testmain.h"

#include "editfixtures.h"
#include "svgeditutil.h"
#include "svgelementundomanager.h"
#include <QSignalSpy>
#include <cmath>

using namespace editfixtures;

namespace {

using Keys = std::vector<std::wstring>;

// Callers compare this with exact totals, so an edit that pushes one step too many fails as surely
// as one that pushes none.
int undoCount(const CSVGDocument& doc)
{
    return doc.GetUndoManager()->count();
}

// AddToSelection adds to what is already selected, so the old selection has to go first.
// Afterwards exactly the given elements are selected, added in the order of the list.
void selectOnly(CSVGDocument& doc, std::initializer_list<CSVGElement*> elements)
{
    doc.ClearSelection();
    for (CSVGElement* element : elements)
        doc.AddToSelection(element, Qt::green, false);
}

// A red-stroked text cut as base, selected alone.
CSVGElementText* addSelectedBaseText(CSVGDocument& doc)
{
    CSVGElementText* text = addText(doc, L"t", L"pen");
    // This cut type and the red stroke are the two values an outline font replaces, so both are
    // set to something recognisable.
    text->SetAttribute(L"ctype", L"_ct_jc", true);
    text->SetAttribute(L"stroke", L"#ff0000", true);
    // The text has to be the single selected one: without that, ApplyTextFont picks its texts by
    // font id instead.
    selectOnly(doc, {text});
    return text;
}

// Takes the ids from the most recent emission and keeps their order and repeats, so an element
// reported twice shows up twice. At least one emission must have been recorded, since last() may
// not be called on an empty spy.
QStringList reportedIds(const QSignalSpy& spy)
{
    QStringList ids;
    for (const ELEMENT_DATA& record : spy.last().at(0).value<QVector<ELEMENT_DATA>>())
        ids << record.attributes.value(QStringLiteral("id"));
    return ids;
}

} // namespace

// Qt Test finds the private slots by introspection and feeds a slot from the one that has its name
// plus "_data". Each test builds a CSVGDocument of its own, so no selection, undo step or default
// font carries over from one test to the next.
class TestSvgTextAttributes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void canvasSizeWithNothingSelected();
    void mismatchedListsChangeNothing();
    void typedNumbersRefused_data();
    void typedNumbersRefused();
    void attributeIsOneUndoStep();
    void fontFamilySkipsTextsAlreadyInIt();
    void defaultFontFamily();
    void smallTextGrowsToTheSmallestSide();
    void fontSizeTakesOutTheTextScale_data();
    void fontSizeTakesOutTheTextScale();
    void textContent();
    void groupPropagation();
    void attachGroupFill_data();
    void attachGroupFill();
    void outlineFontTurnsTextIntoPen();
    void outlineFontWithoutUndo();
    void fontDataByFontId();
    void fontDataOnSelectionRestoresCutType();
    void projectFontData();
};

void TestSvgTextAttributes::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant and looks their types up by name, so the
    // types carried by the watched signals are registered before a spy is made. The list and the
    // vector of records are separate names and need separate registration.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

// Without a selection, width and height go to the root element, and the viewBox is rebuilt from
// both sides even when one of them was edited.
void TestSvgTextAttributes::canvasSizeWithNothingSelected()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* root = doc.GetSvgRoot();
    // Gives the untouched side a known value: editing the width to 100 must then yield "0 0 100
    // 600".
    root->SetAttribute(L"height", L"600", true);
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);
    doc.UpdateTextElement({L"width"}, {L"100"}, false);
    QCOMPARE(root->GetAttribute(L"width"), std::wstring(L"100"));
    QCOMPARE(root->GetAttribute(L"viewBox"), std::wstring(L"0 0 100 600"));
    QCOMPARE(doc.GetDocWidth(), 100);
    QCOMPARE(doc.GetDocHeight(), 600);
    QVERIFY(doc.IsDirty());
    // One empty step: the size itself is not undoable.
    QCOMPARE(undoCount(doc), 1);
    QCOMPARE(updated.count(), 1);
    // No element is listed in the signal, although it is still sent once for the canvas change.
    QVERIFY(updated.first().at(0).value<QVector<ELEMENT_DATA>>().isEmpty());
    QCOMPARE(toolbar.count(), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(root->GetAttribute(L"width"), std::wstring(L"100"));

    // The height comes first here, yet the viewBox still reads width before height. It keeps the
    // fraction of 250.5, while GetDocHeight returns a whole number and gives 250.
    doc.UpdateTextElement({L"height", L"width"}, {L"250.5", L"300"}, false);
    QCOMPARE(root->GetAttribute(L"viewBox"), std::wstring(L"0 0 300 250.5"));
    QCOMPARE(doc.GetDocHeight(), 250);
    QCOMPARE(doc.GetDocWidth(), 300);
}

// Keys and values are paired by position, so lists of different length are refused as a whole
// instead of applying the pairs that would fit. This is tried on the canvas, on a selected text
// and through ApplyTextFont.
void TestSvgTextAttributes::mismatchedListsChangeNothing()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abc");
    const QStringList before = snapshot(doc);
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);
    doc.UpdateTextElement({L"width", L"height"}, {L"100"}, false);
    selectOnly(doc, {text});
    doc.UpdateTextElement({L"fill", L"stroke"}, {L"#123456"}, true);
    doc.ApplyTextFont({L"font-family", L"json-font-id"}, {L"X"}, true, true);
    // One comparison covers all three calls. Selecting the text in between does not alter the
    // snapshot.
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(undoCount(doc), 0);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(toolbar.count(), 0);
    // The refused font list began with a complete font-family pair, and even that one must not
    // reach the default family.
    QCOMPARE(doc.GetDefaultFontFamily(), std::wstring(L"SIMSUN"));
}

// The first column decides what the key applies to: with the text selected it is a text attribute,
// with nothing selected it is a side of the canvas.
void TestSvgTextAttributes::typedNumbersRefused_data()
{
    QTest::addColumn<bool>("selectText");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // "nan" and "inf" are accepted by many number parsers, so a check for a successful parse alone
    // would let them through.
    QTest::newRow("size nan") << true << "font-size" << "nan";
    QTest::newRow("size inf") << true << "font-size" << "inf";
    // The largest double is about 1.8e308, so this number cannot be held as a finite value even
    // though its spelling is well formed.
    QTest::newRow("size beyond double") << true << "font-size" << "1e400pt";
    // Zero is refused for a size as well as negative numbers, so the lower limit is not merely a
    // sign check.
    QTest::newRow("size zero") << true << "font-size" << "0pt";
    QTest::newRow("size negative") << true << "font-size" << "-12pt";
    QTest::newRow("size absurd") << true << "font-size" << "99999999pt";
    QTest::newRow("size words") << true << "font-size" << "large";
    QTest::newRow("spacing nan") << true << "letter-spacing" << "NaN";
    QTest::newRow("spacing absurd") << true << "letter-spacing" << "1e9";
    QTest::newRow("leading inf") << true << "leading" << "-infinity";
    QTest::newRow("canvas width nan") << false << "width" << "nan";
    QTest::newRow("canvas width negative") << false << "width" << "-100";
    QTest::newRow("canvas height absurd") << false << "height" << "1e12";
    QTest::newRow("canvas height empty") << false << "height" << "";
}

// The same key is sent twice to the same document, first with the refused value and then with 12.
// The second call succeeding shows that the value caused the refusal, not the key or the
// selection.
void TestSvgTextAttributes::typedNumbersRefused()
{
    QFETCH(bool, selectText);
    QFETCH(QString, key);
    QFETCH(QString, value);
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abc");
    if (selectText)
        selectOnly(doc, {text});
    const QStringList before = snapshot(doc);
    const int width = doc.GetDocWidth();
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    doc.UpdateTextElement({key.toStdWString()}, {value.toStdWString()}, true);
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(doc.GetDocWidth(), width);
    QCOMPARE(undoCount(doc), 0);
    QCOMPARE(updated.count(), 0);
    // A number within the limits goes through.
    doc.UpdateTextElement({key.toStdWString()}, {L"12"}, true);
    // The total is 1 after both calls, so the refused one added nothing to the undo stack.
    QCOMPARE(undoCount(doc), 1);
    // A bare number is stored as it was typed, with no unit added to it.
    if (selectText)
        QCOMPARE(text->GetAttribute(key.toStdWString()), std::wstring(L"12"));
    else
        QCOMPARE(doc.GetSvgRoot()->GetAttribute(key.toStdWString()), std::wstring(L"12"));
}

// Two keys on two elements are four changes, and a single undo has to take all of them back.
void TestSvgTextAttributes::attributeIsOneUndoStep()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abc");
    CSVGElement* square = addSquare(doc, doc.GetSvgRoot(), L"s", 400, 100, 50);
    selectOnly(doc, {text, square});
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    doc.UpdateTextElement({L"stroke", L"stroke-width"}, {L"#336699", L"3"}, true);
    QCOMPARE(undoCount(doc), 1);
    QCOMPARE(text->GetAttribute(L"stroke"), std::wstring(L"#336699"));
    QCOMPARE(square->GetAttribute(L"stroke-width"), std::wstring(L"3"));
    // The text is listed twice and the square once. The list is compared exactly, so a change in
    // how often an element is reported shows up here.
    QCOMPARE(reportedIds(updated), QStringList({"t", "t", "s"}));
    doc.GetUndoManager()->undo();
    // Undo restores what stood there before: the stroke of the square returns to "none", and its
    // stroke width, which was never set, reads as empty again.
    QCOMPARE(square->GetAttribute(L"stroke"), std::wstring(L"none"));
    QCOMPARE(square->GetAttribute(L"stroke-width"), std::wstring());
    doc.GetUndoManager()->redo();
    QCOMPARE(square->GetAttribute(L"stroke-width"), std::wstring(L"3"));
}

void TestSvgTextAttributes::fontFamilySkipsTextsAlreadyInIt()
{
    CSVGDocument doc;
    CSVGElementText* a = addText(doc, L"a", L"first", 100, 300);
    CSVGElementText* b = addText(doc, L"b", L"second", 100, 600);
    // This text gets the target family beforehand, so in the first call just the other one has
    // something to change.
    b->SetAttribute(L"font-family", L"Noto Sans", true);
    selectOnly(doc, {a, b});
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    doc.UpdateTextElement({L"font-family"}, {L"Noto Sans"}, false);
    QCOMPARE(a->GetAttribute(L"font-family"), std::wstring(L"Noto Sans"));
    QCOMPARE(reportedIds(updated), QStringList({"a", "a"}));
    // A single text is never skipped.
    selectOnly(doc, {b});
    doc.UpdateTextElement({L"font-family"}, {L"Noto Sans"}, false);
    // The family is the same as before, yet the text is reported. The skip applies when several
    // texts are selected.
    QCOMPARE(reportedIds(updated), QStringList({"b", "b"}));
}

// The default family follows an edit that passes true and carries a size along with the family.
// The family alone with false leaves the default as it was.
void TestSvgTextAttributes::defaultFontFamily()
{
    CSVGDocument doc;
    doc.UpdateTextElement({L"font-family"}, {L"Noto Serif"}, false);
    QCOMPARE(doc.GetDefaultFontFamily(), std::wstring(L"SIMSUN"));
    doc.UpdateTextElement({L"font-family", L"font-size"}, {L"Noto Serif", L"30pt"}, true);
    QCOMPARE(doc.GetDefaultFontFamily(), std::wstring(L"Noto Serif"));
}

// A text too small after a size change is scaled up until the shorter side of its bounding box
// reaches the minimum, here 4.2525. Looking at one fixed side would miss texts that are taller
// than wide.
void TestSvgTextAttributes::smallTextGrowsToTheSmallestSide()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"tiny");
    selectOnly(doc, {text});
    doc.UpdateTextElement({L"font-size"}, {L"1pt"}, false);
    const QRectF bound = text->GetBoundRect();
    const qreal shorter = qMin(bound.width(), bound.height());
    QVERIFY2(std::fabs(shorter - 4.2525) < 0.05, qPrintable(QString::number(shorter)));
    // The growth is its own step before the attribute step.
    QCOMPARE(undoCount(doc), 2);
}

// The turned row matters because a rotation mixes into the matrix entries, so the scale can no
// longer be read from one of them directly.
void TestSvgTextAttributes::fontSizeTakesOutTheTextScale_data()
{
    QTest::addColumn<float>("angle");
    QTest::newRow("upright") << 0.0f;
    QTest::newRow("turned") << 30.0f;
}

// A new font size is meant to be the real size of the text, so a scale left in the transform has
// to be taken out; otherwise 24pt would appear as 48pt at scale 2.
void TestSvgTextAttributes::fontSizeTakesOutTheTextScale()
{
    QFETCH(float, angle);
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"scaled");
    // As a handle drag leaves it: twice its size, then turned about its centre.
    const QPointF centre = text->GetRotateCenter();
    // QTransform applies the left factor first, so the existing transform comes before the
    // doubling, and the rotation added below comes last.
    QTransform total = text->GetTotalTransform() * QTransform::fromScale(2, 2);
    if (angle != 0.0f) {
        total = total * svgedit::rotationAbout(centre, angle);
        // The angle goes into the matrix and also into the element, so the two agree. At 30
        // degrees and scale 2 the m22 entry is 2 * cos 30 = 1.73, not 2.
        text->SetRotateAngle(angle);
    }
    text->SetTotalTransform(total);
    // Confirms the starting point for both rows: without it, a setup that failed to scale the text
    // would pass the check after the edit.
    QCOMPARE(svgedit::unrotatedVerticalScale(text), 2.0);
    selectOnly(doc, {text});
    doc.UpdateTextElement({L"font-size"}, {L"24pt"}, false);
    QVERIFY2(std::fabs(svgedit::unrotatedVerticalScale(text) - 1.0) < 1e-4,
             qPrintable(QString::number(svgedit::unrotatedVerticalScale(text))));
    // The scale is its own step before the attribute step.
    QCOMPARE(undoCount(doc), 2);
}

// The key "textcontent" has two meanings: on a text it replaces the content and leaves no
// attribute behind, on another element it is stored like an ordinary attribute. Both are selected
// together to cover a mixed selection.
void TestSvgTextAttributes::textContent()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"old");
    CSVGElement* square = addSquare(doc, doc.GetSvgRoot(), L"s", 400, 100, 50);
    selectOnly(doc, {text, square});
    doc.UpdateTextElement({L"textcontent"}, {L"new"}, false);
    QCOMPARE(text->GetText(), std::wstring(L"new"));
    QCOMPARE(text->GetAttribute(L"textcontent"), std::wstring());
    QCOMPARE(square->GetAttribute(L"textcontent"), std::wstring(L"new"));
    doc.GetUndoManager()->undo();
    // The content change is not undoable; the attribute on the square is.
    QCOMPARE(text->GetText(), std::wstring(L"new"));
    QCOMPARE(square->GetAttribute(L"textcontent"), std::wstring());
}

// The plain group holds a square and a flattened group with a square of its own. Which of them a
// stroke reaches depends on the element that was selected, not just on the kinds of group below
// it.
void TestSvgTextAttributes::groupPropagation()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    CSVGElement* a = addSquare(doc, g, L"a", 100, 100, 50);
    CSVGElement* flat = addGroup(doc, g, L"f", L"merge");
    // Merge type 7 is what makes this group count as flattened; attach groups carry 6.
    flat->SetMergeType(7);
    CSVGElement* b = addSquare(doc, flat, L"b", 300, 100, 50);
    boxAll(doc);
    selectOnly(doc, {g});
    doc.UpdateTextElement({L"stroke"}, {L"#0000ff"}, false);
    QCOMPARE(a->GetAttribute(L"stroke"), std::wstring(L"#0000ff"));
    // The stroke passes through the flattened group when the edit starts at a group above it.
    QCOMPARE(b->GetAttribute(L"stroke"), std::wstring(L"#0000ff"));
    // Checks that the children belong to the undo step too, and puts both strokes back to "none"
    // for the second half.
    doc.GetUndoManager()->undo();
    QCOMPARE(a->GetAttribute(L"stroke"), std::wstring(L"none"));
    QCOMPARE(b->GetAttribute(L"stroke"), std::wstring(L"none"));
    // A selected flattened group keeps its parts as they are.
    selectOnly(doc, {flat});
    doc.UpdateTextElement({L"stroke"}, {L"#00ff00"}, false);
    QCOMPARE(flat->GetAttribute(L"stroke"), std::wstring(L"#00ff00"));
    QCOMPARE(b->GetAttribute(L"stroke"), std::wstring(L"none"));
}

// The second column tells whether a fill set on the picked square should also reach its group and
// its siblings.
void TestSvgTextAttributes::attachGroupFill_data()
{
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<bool>("spreads");
    QTest::newRow("base") << "_ct_jc" << true;
    QTest::newRow("no cut type") << "" << true;
    // An element cut this way keeps its fill to itself, so picking it must change nothing else in
    // the group.
    QTest::newRow("print then cut") << "_ct_pc" << false;
}

// Filling one member of an attach group fills the group and its siblings, unless the member is of
// the print kind. Such a sibling is left out in every row, so the kind matters for the giver and
// for the receiver.
void TestSvgTextAttributes::attachGroupFill()
{
    QFETCH(QString, cutType);
    QFETCH(bool, spreads);
    CSVGDocument doc;
    CSVGElement* attach = addGroup(doc, doc.GetSvgRoot(), L"m", L"merge");
    attach->SetMergeType(6);
    CSVGElement* picked = addSquare(doc, attach, L"a", 100, 100, 50);
    picked->SetAttribute(L"ctype", cutType.toStdWString(), true);
    CSVGElement* sibling = addSquare(doc, attach, L"b", 200, 100, 50);
    CSVGElement* printed = addSquare(doc, attach, L"c", 300, 100, 50);
    printed->SetAttribute(L"ctype", L"_ct_pc", true);
    boxAll(doc);
    selectOnly(doc, {picked});
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    doc.UpdateTextElement({L"fill"}, {L"#abcdef"}, false);
    QCOMPARE(picked->GetAttribute(L"fill"), std::wstring(L"#abcdef"));
    // Compares the equality with the flag, so the last row demands that the group did not take the
    // new fill.
    QCOMPARE(attach->GetAttribute(L"fill") == L"#abcdef", spreads);
    QCOMPARE(sibling->GetAttribute(L"fill") == L"#abcdef", spreads);
    // This square stays red whether or not the fill spreads.
    QCOMPARE(printed->GetAttribute(L"fill"), std::wstring(L"#ff0000"));
    // A sibling that changed has to be reported, and one that did not must be missing from the
    // list.
    QCOMPARE(reportedIds(updated).contains("b"), spreads);
    // Picked and spread changes form one step: after a single undo both squares are red again.
    doc.GetUndoManager()->undo();
    QCOMPARE(sibling->GetAttribute(L"fill"), std::wstring(L"#ff0000"));
    QCOMPARE(picked->GetAttribute(L"fill"), std::wstring(L"#ff0000"));
}

// An outline font is drawn as a pen line, so the text changes its cut type and stroke with it. In
// ApplyTextFont the third argument asks for an undo step and the fourth says that the font is an
// outline one.
void TestSvgTextAttributes::outlineFontTurnsTextIntoPen()
{
    CSVGDocument doc;
    CSVGElementText* text = addSelectedBaseText(doc);
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    doc.ApplyTextFont({L"font-family", L"json-font-id"}, {L"Single Line", L"outline-1"}, true, true);
    // The old cut type is parked in this attribute before it is overwritten. It is the source for
    // bringing the cut type back later.
    QCOMPARE(text->GetAttribute(L"pre-text-ctype"), std::wstring(L"_ct_jc"));
    QCOMPARE(text->GetAttribute(L"ctype"), std::wstring(L"_ct_hb"));
    QCOMPARE(text->GetAttribute(L"stroke"), std::wstring(L"#000000"));
    QCOMPARE(text->GetAttribute(L"json-font-id"), std::wstring(L"outline-1"));
    QCOMPARE(undoCount(doc), 1);
    // The text is listed once here, whereas a font-family edit through UpdateTextElement lists it
    // twice.
    QCOMPARE(reportedIds(updated), QStringList({"t"}));
    // A regular font style brings the cut type back.
    doc.ApplyTextFont({L"font-style"}, {L"Bold"}, true, false);
    QCOMPARE(text->GetAttribute(L"ctype"), std::wstring(L"_ct_jc"));
    // The parked value is removed once it has been used, so a later regular font does not restore
    // it a second time.
    QCOMPARE(text->GetAttribute(L"pre-text-ctype"), std::wstring());
    QCOMPARE(text->GetAttribute(L"font-style"), std::wstring(L"Bold"));
    // Undoing the outline font puts back the cut type, stroke and font.
    doc.GetUndoManager()->undo();
    // The first undo takes back the font style, the second the outline font with everything that
    // came along with it.
    doc.GetUndoManager()->undo();
    QCOMPARE(text->GetAttribute(L"stroke"), std::wstring(L"#ff0000"));
    QCOMPARE(text->GetAttribute(L"font-family"), std::wstring(L"DejaVu Sans"));
}

// Without an undo step the outline font still parks the cut type and writes the font id, but the
// cut type and the stroke themselves stay as they were.
void TestSvgTextAttributes::outlineFontWithoutUndo()
{
    CSVGDocument doc;
    CSVGElementText* text = addSelectedBaseText(doc);
    doc.ApplyTextFont({L"json-font-id"}, {L"outline-1"}, false, true);
    QCOMPARE(text->GetAttribute(L"pre-text-ctype"), std::wstring(L"_ct_jc"));
    // Both attributes hold the same value now, so restoring from the parked one would change
    // nothing.
    QCOMPARE(text->GetAttribute(L"ctype"), std::wstring(L"_ct_jc"));
    QCOMPARE(text->GetAttribute(L"stroke"), std::wstring(L"#ff0000"));
    QCOMPARE(text->GetAttribute(L"json-font-id"), std::wstring(L"outline-1"));
    QCOMPARE(undoCount(doc), 0);

    // Without a single selected text the font goes to the texts of its id.
    CSVGElementText* other = addText(doc, L"o", L"other", 100, 300);
    // Gives the second text the id that the first one received above, so that both match the same
    // request.
    other->SetAttribute(L"json-font-id", L"outline-1", true);
    doc.ClearSelection();
    // With nothing selected, the json-font-id entry chooses the texts rather than being just
    // another value to set, and the font name goes to both matches.
    doc.ApplyTextFont({L"json-font-id", L"font-name"}, {L"outline-1", L"Renamed"}, true, true);
    QCOMPARE(text->GetAttribute(L"font-name"), std::wstring(L"Renamed"));
    QCOMPARE(other->GetAttribute(L"font-name"), std::wstring(L"Renamed"));
    // Matching by id does not park a cut type, even though the call passes true for an outline
    // font.
    QCOMPARE(other->GetAttribute(L"pre-text-ctype"), std::wstring());
}

// The map works like a table: the position of a text's id in the json-font-id list selects the
// entry in each of the other lists. Text b is at position 1 and gets "Font B", and c has no
// position and stays untouched.
void TestSvgTextAttributes::fontDataByFontId()
{
    CSVGDocument doc;
    CSVGElementText* a = addText(doc, L"a", L"first", 100, 300);
    CSVGElementText* b = addText(doc, L"b", L"second", 100, 600);
    CSVGElementText* c = addText(doc, L"c", L"third", 100, 900);
    a->SetAttribute(L"json-font-id", L"id-a", true);
    b->SetAttribute(L"json-font-id", L"id-b", true);
    c->SetAttribute(L"json-font-id", L"id-c", true);
    QMap<QString, QStringList> data;
    data.insert("json-font-id", {"id-a", "id-b"});
    data.insert("font-name", {"Font A", "Font B"});
    // Deliberately shorter than the id list: position 0 has a style for a, position 1 has none for
    // b.
    data.insert("font-style", {"Italic"});
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    doc.SetTextAttribute(data, true);
    QCOMPARE(a->GetAttribute(L"font-name"), std::wstring(L"Font A"));
    QCOMPARE(a->GetAttribute(L"font-style"), std::wstring(L"Italic"));
    QCOMPARE(b->GetAttribute(L"font-name"), std::wstring(L"Font B"));
    // A list without a value at the text's position is passed over.
    QCOMPARE(b->GetAttribute(L"font-style"), std::wstring());
    QCOMPARE(c->GetAttribute(L"font-name"), std::wstring());
    QCOMPARE(reportedIds(updated), QStringList({"a", "b"}));
    // Two texts were changed, still in one step.
    QCOMPARE(undoCount(doc), 1);

    const QStringList before = snapshot(doc);
    // Inserting under an existing key replaces its list. The names remain in the map, but without
    // ids no text can be matched to them.
    data.insert("json-font-id", {});
    doc.SetTextAttribute(data, false);
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(undoCount(doc), 1);
}

// With one text selected, the data goes to that text although its id, "outline-1", is not in the
// list. The id itself is replaced by the new one, and the cut type parked by the outline font
// comes back.
void TestSvgTextAttributes::fontDataOnSelectionRestoresCutType()
{
    CSVGDocument doc;
    CSVGElementText* text = addSelectedBaseText(doc);
    doc.ApplyTextFont({L"json-font-id"}, {L"outline-1"}, true, true);
    // Makes sure that the cut type really changed, so that finding the old one afterwards proves a
    // restore.
    QCOMPARE(text->GetAttribute(L"ctype"), std::wstring(L"_ct_hb"));
    QMap<QString, QStringList> data;
    data.insert("json-font-id", {"regular-2"});
    data.insert("font-family", {"Noto Sans"});
    doc.SetTextAttribute(data, true);
    QCOMPARE(text->GetAttribute(L"ctype"), std::wstring(L"_ct_jc"));
    QCOMPARE(text->GetAttribute(L"pre-text-ctype"), std::wstring());
    QCOMPARE(text->GetAttribute(L"json-font-id"), std::wstring(L"regular-2"));
    QCOMPARE(text->GetAttribute(L"font-family"), std::wstring(L"Noto Sans"));
}

// The project variant changes the font attributes of a text inside a group and reports the group
// as well, but leaves the toolbars alone.
void TestSvgTextAttributes::projectFontData()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    CSVGElementText* a = addText(doc, L"a", L"first", 100, 300);
    // addText puts the text under the root. It is detached without being deleted before the group
    // takes it, so that it never has two parents.
    doc.GetSvgRoot()->RemoveChildNoDelete(a);
    g->AppendChild(a, true, true);
    a->SetAttribute(L"json-font-id", L"id-a", true);
    // Parks a cut type by hand; the regular call would use it up, so its survival tells the two
    // calls apart.
    a->SetAttribute(L"pre-text-ctype", L"_ct_jc", true);
    boxAll(doc);
    QMap<QString, QStringList> data;
    data.insert("json-font-id", {"id-a"});
    data.insert("font-name", {"Font A"});
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);
    doc.SetProjectTextAttribute(data, false);
    QCOMPARE(a->GetAttribute(L"font-name"), std::wstring(L"Font A"));
    // No cut type is restored while a project loads.
    QCOMPARE(a->GetAttribute(L"pre-text-ctype"), std::wstring(L"_ct_jc"));
    // The text comes first and its parent after it.
    QCOMPARE(reportedIds(updated), QStringList({"a", "g"}));
    QCOMPARE(toolbar.count(), 0);
    QCOMPARE(undoCount(doc), 0);
}

// The test class is declared in a source file, so the meta-object code has to be included below,
// after the class definition.
FERROW_TEST_MAIN(TestSvgTextAttributes)
#include "tst_svgtextattributes.moc"
