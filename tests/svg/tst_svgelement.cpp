// The element tree: tree operations, attributes and XML writing, clones,
// transforms, the style cascade, style sheets, the structural, root, use and
// stop elements, and very deep trees.

#include "testmain.h"

#include "cssrule.h"
#include "svgdocument.h"
#include "svgelementarena.h"
#include "svgelementclippath.h"
#include "svgelementg.h"
#include "svgelementpath.h"
#include "svgelementshape.h"
#include "svgelementstop.h"
#include "svgelementstyle.h"
#include "svgelementsvg.h"
#include "svgelementuse.h"
#include "svglimits.h"
#include "svgutil.h"
#include "svgutil.h"
#include <QLoggingCategory>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

namespace {

// A QString holds UTF-16, while wchar_t is two or four bytes depending on the platform. A
// character outside the first 65536, such as the emoji in some rows below, is therefore one unit
// of the result on some platforms and two on others, so tests compare whole texts and not fixed
// lengths for it.
std::wstring w(const QString& s)
{
    return s.toStdWString();
}

// The way back from w(). Values are turned into QString before a QCOMPARE because Qt Test can then
// print both sides when they differ; a plain std::wstring gives no such output and is compared
// with QVERIFY instead.
QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Writes "name=value;..." on the element in turn; "-name" removes name.
void applyWrites(CSVGElement* element, const QString& writes)
{
    // Semicolons separate the items, so a value written through here cannot contain one: a style
    // text with two declarations has to be set directly. Empty parts are skipped, which makes an
    // empty string mean no writes at all.
    for (const QString& item : writes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The minus is looked for before the equals sign, so "-ctype" removes ctype. The loop goes
        // on at once because such an item has no value to cut out.
        if (item.startsWith(QLatin1Char('-'))) {
            element->RemoveAttribute(w(item.mid(1)));
            continue;
        }
        // The first equals sign ends the name, so a later one stays part of the value, and "fill="
        // writes an empty value, which is not the same as removing fill. An item without a minus
        // has to contain the sign.
        const int at = item.indexOf(QLatin1Char('='));
        // The write is a notifying one, the kind that marks the element and its document as
        // changed, and the style properties follow it as for an edit.
        element->SetAttribute(w(item.left(at)), w(item.mid(at + 1)), true);
    }
}

// Returns the element with its whole subtree as XML. The depth sets the indentation of the element
// itself: depth 3 puts three spaces before the tag, and children are indented one step further.
QString xml(CSVGElement* element, int depth = 0)
{
    std::wstring out;
    // Writing is not a pure read. A style element moves plain CSS text into a CDATA child and
    // rewrites the text of its section, so tests call this function for that effect as well as for
    // the text.
    element->WriteXml(out, depth);
    return q(out);
}

// Gives null when the element's class carries no style. Callers use the result unchecked for tags
// such as g, path and rect; the deep-tree test, whose chain also holds desc elements, checks it
// first.
CSVGElementStyleable* styled(CSVGElement* element)
{
    return dynamic_cast<CSVGElementStyleable*>(element);
}

// Gives null for an element outside the shape classes, so a tag used with it has to be one for
// which the table in shapeAnswerMeansShapeClass_data says true.
CSVGElementShape* shape(CSVGElement* element)
{
    return dynamic_cast<CSVGElementShape*>(element);
}

// Deletes a tree whatever its ids say (an element without id leaves its
// children alive when it is deleted).
void deleteWhole(CSVGElement* root)
{
    // The list is complete before anything is changed, because taking children away breaks the
    // links the walk follows.
    std::vector<CSVGElement*> all;
    root->CollectSubtree(all, true);
    // Children are taken from all parents before the first delete. An element with an id deletes
    // its children with itself, so without this pass a child could be deleted once by its parent
    // and again from the list.
    for (CSVGElement* element : all)
        element->TakeChildren();
    // Each element now stands alone, so the order of the deletions no longer matters and each one
    // is freed exactly once.
    for (CSVGElement* element : all)
        delete element;
}

// A g element attached to the document's root, with an id.
CSVGElement* addGroup(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id)
{
    // The id is set while the element is still loose; setting it already enters it in the
    // document, attached or not. After the append the parent holds the element, so callers do not
    // free the result unless they take it out again.
    CSVGElement* g = doc.CreateElement(L"g");
    g->SetAttribute(L"id", id, false);
    parent->AppendChild(g, true, false);
    return g;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A slot
// ending in _data fills a table, and the slot of the same name without the ending runs once per
// row and reads it through QFETCH. Most tests build their own document, but logging rules,
// per-thread tables of texts and paint and the process-wide table of attribute names outlive a
// test. That is why the last slot has to stay last and why the logging test puts back what it
// changed.
class TestSvgElement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // tree
    void insertsAtRequestedPositions();
    void insertBeforeMovesEarlierSiblingNextToReference();
    void insertWithForeignReferenceKeepsChildInPlace();
    void getChildOutOfRangeIsNull();
    void detachAndRemoveHandChildBack();
    void deleteWithoutIdLeavesChildrenDetached();
    void deleteWithIdDeletesSubtreeAndForgetsIds();
    void readoptedElementIsNamedAgainAfterItsEntryChanged_data();
    void readoptedElementIsNamedAgainAfterItsEntryChanged();
    void setChangedMarksSubtreeOnly();
    void setChangedMarksEveryDescendant_data();
    void setChangedMarksEveryDescendant();
    void idIsReadAsTheIdAttribute_data();
    void idIsReadAsTheIdAttribute();
    void deleteLineFollowsTheDebugFilter_data();
    void deleteLineFollowsTheDebugFilter();
    void mixedCaseTagsGetTheirTypes();
    void tagSurvivesWriteCloneAndDeletion_data();
    void tagSurvivesWriteCloneAndDeletion();
    void moveTransformsStartAtIdentityAndFollowChanges_data();
    void moveTransformsStartAtIdentityAndFollowChanges();
    void findsDistortUnderLaterChild();
    void paintedBeforeDescendsIntoPreviousGroup();
    void refusesToAdoptItselfOrAnAncestor_data();
    void refusesToAdoptItselfOrAnAncestor();
    void mergeAppendedToItselfIsRefused();

    // attributes, writing, clones
    void clipPathIsNeverStored();
    void attributeNamesAreThoseSetAndThoseOfTheKind_data();
    void attributeNamesAreThoseSetAndThoseOfTheKind();
    void styledWriteByIdIsTheWriteByName_data();
    void styledWriteByIdIsTheWriteByName();
    void sharedTextWriteIsTheWriteOfItsCharacters_data();
    void sharedTextWriteIsTheWriteOfItsCharacters();
    void heldPropertyIsTheOwnValueAndTheAttribute_data();
    void heldPropertyIsTheOwnValueAndTheAttribute();
    void writesAtOnceAreTheWritesInTurn_data();
    void writesAtOnceAreTheWritesInTurn();
    void recordValueIsTheMapsWithoutTheMap_data();
    void recordValueIsTheMapsWithoutTheMap();
    void recordValuesReadWhileTheMapIsMadeElsewhere();
    void sharedValueIsTheValueReadByName_data();
    void sharedValueIsTheValueReadByName();
    void writeOfAKnownIdIsTheWriteByName_data();
    void writeOfAKnownIdIsTheWriteByName();
    void pathDataOfAKnownIdIsTheWriteByNameInEveryOutlineState_data();
    void pathDataOfAKnownIdIsTheWriteByNameInEveryOutlineState();
    void paintedPathIsTheDistortedElseTheCurvedElseTheOwnOutline_data();
    void paintedPathIsTheDistortedElseTheCurvedElseTheOwnOutline();
    void notedOutlineBoxIsTheOutlinesBoxOrNone_data();
    void notedOutlineBoxIsTheOutlinesBoxOrNone();
    void attributesAreWrittenInIdOrderWhateverTheWriteOrder_data();
    void attributesAreWrittenInIdOrderWhateverTheWriteOrder();
    void attributeListCopiesOwnValueWhileGrowing_data();
    void attributeListCopiesOwnValueWhileGrowing();
    void attributeListKeepsIdOrderWhateverTheWriteOrder_data();
    void attributeListKeepsIdOrderWhateverTheWriteOrder();
    void attributeListKeepsEachIdWithItsValue_data();
    void attributeListKeepsEachIdWithItsValue();
    void attributeValuesStayApartWhenShared_data();
    void attributeValuesStayApartWhenShared();
    void attributeValuesSharedAcrossThreads();
    void copiedListSharesItsEntriesUntilWritten_data();
    void copiedListSharesItsEntriesUntilWritten();
    void listsTextAndLinkReadAsLastWritten();
    void longValueComparesByItsCharacters_data();
    void longValueComparesByItsCharacters();
    void valuesOrderAsTheirWideTexts_data();
    void valuesOrderAsTheirWideTexts();
    void longValueHeldOneByteACharacterOnlyWhenAscii_data();
    void longValueHeldOneByteACharacterOnlyWhenAscii();
    void longAsciiValueWidenedOnceAcrossThreads();
    void shortValueReadsBackAsWritten_data();
    void shortValueReadsBackAsWritten();
    void shortValuesSharedAcrossThreadsReadBack();
    void numbersAreWrittenWholeOrWithTwoDecimals();
    void numberRunIsWrittenAsEachNumberAlone_data();
    void numberRunIsWrittenAsEachNumberAlone();
    void shapeAnswerMeansShapeClass_data();
    void shapeAnswerMeansShapeClass();
    void writesGroupWithChildExactly();
    void writesTextOnlyElementExactly();
    void escapesValuesAndText_data();
    void escapesValuesAndText();
    void splitsCdataEndInsideSection();
    void writesCommentBackUnchanged();
    void cloneClearsIdCloneWithIdKeepsIt();
    void styleElementIsCreatedOnce();

    // transforms
    void normalizeFoldsTranslateAndScale();
    void normalizeMarksOnlySubtreesOfRewrittenElements();
    void ctmFollowsParentsAndExplicitParent();

    // style cascade
    void noStyleGivesNoBrushAndInvisiblePen();
    void fillDefaultsToOpaqueBlack();
    void fillBrushFollowsTheFillUnlessItIsAReference_data();
    void fillBrushFollowsTheFillUnlessItIsAReference();
    void paintIsThatOfTheLastStyleComputation();
    void shapesOfOneStyleSharePaintThatStaysTheirOwn_data();
    void shapesOfOneStyleSharePaintThatStaysTheirOwn();
    void stylesTakingTurnsKeepTheirOwnSharedPens_data();
    void stylesTakingTurnsKeepTheirOwnSharedPens();
    void paintIsThatOfTheOwnStyleWhateverWasPaintedBefore_data();
    void paintIsThatOfTheOwnStyleWhateverWasPaintedBefore();
    void fillOpacityTurnsIntoAlpha_data();
    void fillOpacityTurnsIntoAlpha();
    void opacityCapsFillOpacity();
    void visibilityAndDisplayInherit();
    void dashArrayIsScaledByWidth();
    void dashArrayOfHugeLengthsStaysFinite();
    void strokeWidthBelowLimitGivesNoPen();
    void styleTextFirstOccurrenceWins();
    void settingPropertyRewritesStyleText();
    void declarationsParse_data();
    void declarationsParse();
    void styleTextNamesAreCutAt32Characters();
    void thinStrokeRewritesStrokeOpacity_data();
    void thinStrokeRewritesStrokeOpacity();
    void computedStyleIsThatOfTheOwnStyleWhateverWasComputedBefore_data();
    void computedStyleIsThatOfTheOwnStyleWhateverWasComputedBefore();
    void onlyTheWordNoneTakesPaintAway_data();
    void onlyTheWordNoneTakesPaintAway();
    void recomputedStyleKeepsNothingOfTheLastComputation_data();
    void heldValueWrittenAgainLeavesTheStyleComputed();
    void recomputedStyleKeepsNothingOfTheLastComputation();
    void specifiedStyleKeepsOnlyItsOwnValues_data();
    void specifiedStyleKeepsOnlyItsOwnValues();

    // style sheets
    void styleSheetIsWrittenBackInNameOrder();
    void selectorListNeedsNoSpaces();
    void secondSheetDoesNotRestyleFirstDesign();
    void cloneWithIdCopiesRulesCloneDoesNot();
    void adoptRefusesSameDeclarations();
    void plainTextCssMovesIntoCdataOnWrite();

    // structural, root, use, stop
    void rootParsesViewBox_data();
    void rootParsesViewBox();
    void rootBuildPathResetsViewBox();
    void useResolvesReferenceForms_data();
    void useResolvesReferenceForms();
    void useBoxFollowsTargetAndOffset();
    void useReferringToItselfStaysEmpty();
    void stopOffsetReadsPercentAndNumber();
    void thinGroupIsHitNearItsOutline();
    void rotatedGroupIsHitInsideRotatedFrame();
    void leafShapesOpenNestedGroupsOnly();
    void emptyGroupMeetsNoBox();
    void clipPathKeepsFirstOutline();
    void clipPathOutlineTakesItsTransforms_data();
    void clipPathOutlineTakesItsTransforms();

    // elements made in an arena
    void arenaElementsAreFreedOneByOne_data();
    void arenaElementsAreFreedOneByOne();
    void arenaServesOnlyItsOwnThread();

    // deep trees
    void deepTreeSurvivesEveryWalk();
    void hundredThousandLevelsAreWrittenAndNormalized();

    // last: it fills the process's table of attribute names
    void styleTextCannotGrowTheNameTableWithoutBound();
};

// The same rule text is set again at the end of deleteLineFollowsTheDebugFilter, so the two have
// to be changed together or the tests after it would run under other logging rules than those
// before it.
void TestSvgElement::initTestCase()
{
    // Every destroyed element logs a debug line; the deep-tree test destroys
    // tens of thousands of them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// --- tree ---------------------------------------------------------------------

void TestSvgElement::insertsAtRequestedPositions()
{
    // The root of a new document has no children, which is why counts and positions in these tests
    // can be given exactly.
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addGroup(doc, root, L"a");
    CSVGElement* b = addGroup(doc, root, L"b");
    CSVGElement* c = doc.CreateElement(L"g");
    CSVGElement* d = doc.CreateElement(L"g");
    CSVGElement* e = doc.CreateElement(L"g");

    // A null reference is a valid request to InsertChildBefore and means the front, so d lands
    // before a. A null child is refused by both ways of adding, before anything in the tree
    // changes.
    QVERIFY(root->InsertChildAfter(c, a, true, false));       // a c b
    QVERIFY(root->InsertChildBefore(d, nullptr, true, false)); // d a c b
    QVERIFY(root->InsertChildAfter(e, b, true, false));       // d a c b e (appended)
    QVERIFY(!root->AppendChild(nullptr, true, true));
    QVERIFY(!root->InsertChildBefore(nullptr, a, true, true));
    // Two groups from addGroup plus c, d and e make five; the two refused calls added no empty
    // entry.
    QCOMPARE(root->GetChildCount(), 5);
    // The order is compared as a whole first, then through the sibling links, which have to agree
    // with it at the ends too: the first child has no previous sibling and the last no next one.
    const std::vector<CSVGElement*> expected{d, a, c, b, e};
    QVERIFY(root->GetChildren() == expected);
    QCOMPARE(c->GetParent(), root);
    QCOMPARE(a->GetNextSibling(), c);
    QCOMPARE(a->GetPreviousSibling(), d);
    QVERIFY(!d->GetPreviousSibling());
    QVERIFY(!e->GetNextSibling());
}

// Moving a child within its own parent shifts the positions behind it. With a, b, c the reference
// c stands at 2, but once a has been taken out it stands at 1; inserting at the old 2 would give
// b, c, a instead of b, a, c.
void TestSvgElement::insertBeforeMovesEarlierSiblingNextToReference()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addGroup(doc, root, L"a");
    CSVGElement* b = addGroup(doc, root, L"b");
    CSVGElement* c = addGroup(doc, root, L"c");
    QVERIFY(root->InsertChildBefore(a, c, true, true));
    const std::vector<CSVGElement*> expected{b, a, c};
    QVERIFY(root->GetChildren() == expected);
    QCOMPARE(doc.GetElementById(L"a"), a);   // registered again after the move
}

// A refused insertion must be refused before the child leaves its old parent. Otherwise the caller
// would get false back and a child that hangs nowhere, with its id no longer found.
void TestSvgElement::insertWithForeignReferenceKeepsChildInPlace()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* holder = addGroup(doc, root, L"holder");
    CSVGElement* child = addGroup(doc, holder, L"child");
    CSVGElement* other = addGroup(doc, root, L"other");
    CSVGElement* target = addGroup(doc, root, L"target");
    addGroup(doc, target, L"inside");

    // The target already holds a child, so the search for the reference runs over a list that is
    // not empty and still has to fail. The third call names the child as its own reference, which
    // cannot be a place in the target either.
    QVERIFY(!target->InsertChildBefore(child, other, true, true));
    QVERIFY(!target->InsertChildAfter(child, other, true, true));
    QVERIFY(!target->InsertChildBefore(child, child, true, true));
    QCOMPARE(child->GetParent(), holder);
    QVERIFY(holder->HasChild(child));
    QCOMPARE(target->GetChildCount(), 1);
    // The id still leads to the child, so the refusal did not take it out of the document's
    // registry on the way.
    QCOMPARE(doc.GetElementById(L"child"), child);
}

// With one child, index 0 is the one valid position. Both -1 and the smallest 32-bit number have
// to be caught as negative and not turned into a large unsigned index, and 1 is the first position
// past the end.
void TestSvgElement::getChildOutOfRangeIsNull()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addGroup(doc, root, L"a");
    QVERIFY(root->GetChild(0));
    QVERIFY(!root->GetChild(-1));
    QVERIFY(!root->GetChild(1));
    QVERIFY(!root->GetChild(INT32_MIN));
}

void TestSvgElement::detachAndRemoveHandChildBack()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addGroup(doc, root, L"a");
    CSVGElement* b = addGroup(doc, root, L"b");
    // Building the groups may have marked the document, so the mark is cleared here. The check
    // after the first Detach then speaks for that call alone.
    doc.SetModified(false);

    QVERIFY(a->Detach(true));
    QVERIFY(!a->GetParent());
    QVERIFY(!a->Detach(true));            // no parent: nothing happens
    QVERIFY(doc.IsModified());
    QVERIFY(!doc.GetElementById(L"a"));   // unregistered...
    QVERIFY(doc.IsIdRegistered(L"a"));    // ...but the id is still in use
    QVERIFY(!root->RemoveChild(a, true)); // not a child any more
    // Removing gives the child back without deleting it, so from here on b belongs to this test
    // and is deleted at its end. The element a, removed earlier, goes back into the tree instead.
    QVERIFY(root->RemoveChild(b, false));
    QCOMPARE(root->GetChildCount(), 0);
    QVERIFY(!root->DeleteChild(nullptr));
    // Adoption enters the ids again: the lookup that gave null after the detach finds a once more
    // two lines below. The call between them shows that an element is refused as its own child.
    QVERIFY(root->MoveChildHere(a, true));
    QVERIFY(!a->MoveChildHere(a, true));
    QCOMPARE(doc.GetElementById(L"a"), a);
    delete b;
}

// Whether deletion reaches the children depends on the parent's id. The parent here has none, so
// the child survives; the next test has the same situation with ids, where the subtree goes too.
void TestSvgElement::deleteWithoutIdLeavesChildrenDetached()
{
    CSVGDocument doc;
    CSVGElement* parent = doc.CreateElement(L"g");
    CSVGElement* child = doc.CreateElement(L"g");
    // The id is registered although neither element ever hangs in the document's tree, so the
    // registry covers loose elements as well.
    child->SetAttribute(L"id", L"kept", false);
    parent->AppendChild(child, true, false);
    delete parent;
    // The child lives on, owned by the caller, and knows it has no parent.
    QVERIFY(!child->GetParent());
    QCOMPARE(doc.GetElementById(L"kept"), child);
    // The surviving child has to be deleted by hand, and its destructor still takes its id out of
    // the document, although its former parent is long gone.
    delete child;
    QVERIFY(!doc.GetElementById(L"kept"));
}

void TestSvgElement::deleteWithIdDeletesSubtreeAndForgetsIds()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* g = addGroup(doc, root, L"outer");
    CSVGElement* inner = addGroup(doc, g, L"inner");
    addGroup(doc, inner, L"leaf");
    // Outer, inner and leaf all have ids, so the deletion runs down to the last of them. The
    // lookups afterwards are done by text only, since the three pointers are no longer valid.
    QVERIFY(root->DeleteChild(g));
    QCOMPARE(root->GetChildCount(), 0);
    QVERIFY(!doc.GetElementById(L"outer"));
    QVERIFY(!doc.GetElementById(L"inner"));   // no dangling entry for descendants
    QVERIFY(!doc.GetElementById(L"leaf"));
    // Deletion frees the id for reuse as well. Detaching differs: there the lookup fails but the
    // id still counts as in use, so that the element can come back under it.
    QVERIFY(!doc.IsIdRegistered(L"leaf"));

    // Deleting an attached element directly takes it out of its parent.
    CSVGElement* direct = addGroup(doc, root, L"direct");
    // The destructor itself takes the element out of its parent's list. Without that the root
    // would keep a pointer to freed memory and the count below would be one.
    delete direct;
    QCOMPARE(root->GetChildCount(), 0);
}

void TestSvgElement::readoptedElementIsNamedAgainAfterItsEntryChanged_data()
{
    // An element registered under "e_1", then what happens to it or to the
    // registry before it is adopted again (with "id" the id it then has).
    QTest::addColumn<QString>("event");
    // The id column is what the element carries when it is adopted again. It differs from e_1 in
    // the two rows where the id was replaced while the document was told not to register.
    QTest::addColumn<QString>("id");
    QTest::newRow("nothing") << "nothing" << "e_1";
    QTest::newRow("another element took the id") << "duplicate" << "e_1";
    QTest::newRow("taken out of the registry") << "unregister" << "e_1";
    QTest::newRow("id released") << "release" << "e_1";
    QTest::newRow("registry cleared by a new canvas") << "newcanvas" << "e_1";
    QTest::newRow("id removed, another set unregistered") << "reid" << "other_5";
    QTest::newRow("all attributes dropped, id set unregistered") << "dropall" << "other_5";
    QTest::newRow("moved to another document") << "otherdoc" << "e_1";
    QTest::newRow("id set again while detached") << "detached" << "e_1";
}

// Adopting an element may skip ids that are already entered, but only if the entry really still
// stands. Each event makes the entry untrue in another way, in the registry, on the element or by
// a change of document, and the adoption afterwards must put the element and its child back under
// their ids.
void TestSvgElement::readoptedElementIsNamedAgainAfterItsEntryChanged()
{
    QFETCH(QString, event);
    QFETCH(QString, id);
    CSVGDocument source;
    CSVGDocument doc;
    // Just the row that moves between documents builds its elements in the other one; the
    // remaining rows build and adopt in the same document.
    CSVGDocument& home = event == QLatin1String("otherdoc") ? source : doc;
    // The numbers at the ends of the ids matter: 0, 1 and 2 move the counter to 3, which the last
    // check reads.
    CSVGElement* holder = addGroup(home, home.GetSvgRoot(), L"holder_0");
    CSVGElement* element = addGroup(home, holder, L"e_1");
    addGroup(home, element, L"inside_2");
    // Adopted once more unchanged: the entry stands as it was.
    holder->RegisterIdsRecursive();
    QCOMPARE(home.GetElementById(L"e_1"), element);

    // Declared after both documents, so it is destroyed before them and its destructor still finds
    // the document it was made by.
    std::unique_ptr<CSVGElement> duplicate;
    if (event == QLatin1String("duplicate")) {
        // The second element never enters the tree. Setting its id is enough to take the entry
        // over, since the latest registration wins, and the first element has to win it back by
        // being adopted.
        duplicate.reset(doc.CreateElement(L"g"));
        duplicate->SetAttribute(L"id", L"e_1", false);
        QCOMPARE(doc.GetElementById(L"e_1"), duplicate.get());
    } else if (event == QLatin1String("unregister")) {
        // Unregistering ends the lookup, while releasing, in the next branch, gives up the claim
        // on the id. They are separate records in the document and a new adoption has to restore
        // both.
        doc.UnregisterElement(element);
        QVERIFY(!doc.GetElementById(L"e_1"));
    } else if (event == QLatin1String("release")) {
        doc.ReleaseId(L"e_1");
        QVERIFY(!doc.IsIdRegistered(L"e_1"));
    } else if (event == QLatin1String("newcanvas")) {
        // Kept out of the tree the new canvas deletes.
        holder->RemoveChildNoDelete(element);
        // The new canvas comes with a new root and deletes the old tree, holder included, so
        // holder must be pointed at the new root before it is used again.
        doc.NewCanvas();
        QVERIFY(!doc.IsIdRegistered(L"e_1"));
        holder = doc.GetSvgRoot();
    } else if (event == QLatin1String("reid")) {
        // The new id is written while registration is off, so the element carries an id the
        // document has never heard of. Registration is switched on again before the adoption,
        // which then has to notice the difference.
        element->RemoveAttribute(L"id");
        doc.SetRegisterIds(false);
        element->SetAttribute(L"id", w(id), false);
        doc.SetRegisterIds(true);
    } else if (event == QLatin1String("dropall")) {
        // The same gap reached another way: dropping all attributes takes the id along, without a
        // call that names it.
        element->RemoveAllAttributes();
        doc.SetRegisterIds(false);
        element->SetAttribute(L"id", w(id), false);
        doc.SetRegisterIds(true);
    } else if (event == QLatin1String("otherdoc")) {
        holder->RemoveChildNoDelete(element);
        holder = doc.GetSvgRoot();
    } else if (event == QLatin1String("detached")) {
        // The scope lasts until the end of this branch, so the id written inside it is not entered
        // in the document, while the adoption below runs under normal rules again.
        const CSVGDocument::DetachedIdScope detached;
        element->SetAttribute(L"id", L"e_1", false);
        QVERIFY(!doc.GetElementById(L"e_1"));
    }

    // In most rows the element never left its parent, and registering in place stands for the
    // adoption. Only the rows for the new canvas and the other document have taken it out, and
    // they go through AppendChild.
    if (element->GetParent())
        element->RegisterIdsRecursive();
    else
        QVERIFY(holder->AppendChild(element, true, false));
    QCOMPARE(doc.GetElementById(w(id)), element);
    QVERIFY(doc.IsIdRegistered(w(id)));
    // The child's id has to come back as well, so the walk must not stop at the element itself
    // once its own entry is in order.
    QCOMPARE(doc.GetElementById(L"inside_2"), element->GetChild(0));
    QVERIFY(doc.IsIdRegistered(L"inside_2"));
    // The counter counts on from every id entered.
    QCOMPARE(q(doc.MakeUniqueId(L"n")), id == QLatin1String("other_5") ? QStringLiteral("n_6") : QStringLiteral("n_3"));
}

// Marking goes down the tree and clearing does not: true reaches the child, while false changes
// the one element it is called on. Neither touches the parent.
void TestSvgElement::setChangedMarksSubtreeOnly()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* g = addGroup(doc, root, L"g");
    CSVGElement* child = addGroup(doc, g, L"child");
    // Attaching may leave marks behind, so all three elements start from a known state.
    root->SetChanged(false);
    g->SetChanged(false);
    child->SetChanged(false);

    g->SetChanged(true);
    QVERIFY(g->IsChanged());
    QVERIFY(child->IsChanged());
    QVERIFY(!root->IsChanged());   // nothing upwards
    g->SetChanged(false);
    QVERIFY(!g->IsChanged());
    QVERIFY(child->IsChanged());
}

void TestSvgElement::setChangedMarksEveryDescendant_data()
{
    // The tree: a holds b and e; b holds c and f; c holds d. s is a's
    // sibling. After the first mark, "cleared" is cleared and the element
    // is marked again.
    QTest::addColumn<QString>("marked");
    // A row with something cleared marks twice. After the first mark a is already marked; if the
    // second call stopped at an element that is marked, the cleared d four levels down would stay
    // unmarked.
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QString>("changed");
    QTest::newRow("leaf") << "d" << "" << "d";
    QTest::newRow("one level of leaves") << "c" << "" << "cd";
    QTest::newRow("leaf and container children") << "b" << "" << "bcdf";
    QTest::newRow("nested containers") << "a" << "" << "abcdef";
    QTest::newRow("again after a deep leaf was cleared") << "a" << "d" << "abcdef";
    QTest::newRow("again after a container was cleared") << "a" << "b" << "abcdef";
    QTest::newRow("again after itself was cleared") << "b" << "b" << "bcdf";
    QTest::newRow("again after a mark elsewhere was cleared") << "b" << "s" << "bcdf";
}

// The rows name elements by single letters, so one string can stand for a set: "bcdf" means those
// four are marked and the rest are not.
void TestSvgElement::setChangedMarksEveryDescendant()
{
    QFETCH(QString, marked);
    QFETCH(QString, cleared);
    QFETCH(QString, changed);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    std::map<QChar, CSVGElement*> byName;
    // The letter serves both as key in the map and as the element's id. The returned pointer makes
    // it possible to hang the next group below.
    const auto add = [&](CSVGElement* parent, char name) {
        byName[QLatin1Char(name)] = addGroup(doc, parent, std::wstring(1, wchar_t(name)));
        return byName[QLatin1Char(name)];
    };
    CSVGElement* a = add(root, 'a');
    CSVGElement* b = add(a, 'b');
    CSVGElement* c = add(b, 'c');
    add(c, 'd');
    add(a, 'e');
    add(b, 'f');
    add(root, 's');
    root->SetChanged(false);
    for (const auto& entry : byName)
        entry.second->SetChanged(false);

    // The map is read by the first character of the column. The cleared column may be empty and is
    // therefore tested first, since reading its first character would then be out of range.
    CSVGElement* target = byName[marked.at(0)];
    target->SetChanged(true);
    if (!cleared.isEmpty()) {
        byName[cleared.at(0)]->SetChanged(false);
        target->SetChanged(true);
    }
    QVERIFY(!root->IsChanged());
    // All seven groups are checked, so a mark that went too far, to the sibling s for instance,
    // fails as surely as one that did not go far enough.
    for (const auto& [name, element] : byName)
        QVERIFY2(element->IsChanged() == changed.contains(name), qPrintable(QString(name)));
}

// The tags cover classes that treat their attributes differently: a plain element, shapes, a text,
// a gradient stop and a style sheet. Reading the id has to give the same answer in each.
void TestSvgElement::idIsReadAsTheIdAttribute_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("plain element") << "metadata";
    QTest::newRow("group") << "g";
    QTest::newRow("path") << "path";
    QTest::newRow("text") << "text";
    QTest::newRow("stop") << "stop";
    QTest::newRow("style sheet") << "style";
}

void TestSvgElement::idIsReadAsTheIdAttribute()
{
    QFETCH(QString, tag);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(tag.toStdWString()));
    QVERIFY(element);
    QVERIFY(element->GetId().empty());
    element->SetAttribute(L"id", L"first_1", false);
    QCOMPARE(q(element->GetId()), QStringLiteral("first_1"));
    QCOMPARE(q(element->GetId()), q(element->GetAttribute(L"id")));
    // Writing an empty id leaves the element without one, as far as GetId shows, and does not keep
    // the old text.
    element->SetAttribute(L"id", L"", false);
    QVERIFY(element->GetId().empty());
    // Ids that look like style properties stay ids.
    element->SetAttribute(L"id", L"fill", false);
    // The id is now the word fill while the element also has a fill. If the value were looked up
    // as a name somewhere on the way, GetId could answer with the colour.
    element->SetAttribute(L"fill", L"#ff0000", false);
    QCOMPARE(q(element->GetId()), QStringLiteral("fill"));
}

namespace {

// Filled by keepMessage. Qt takes a plain function as its message handler, which cannot carry a
// reference to a local list, so the list has to live outside the test.
QStringList g_messages;

// Stands in for Qt's handler while the deletion runs and keeps the text only; type and context are
// not needed, since the lines are picked out by their wording.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

} // namespace

void TestSvgElement::deleteLineFollowsTheDebugFilter_data()
{
    // Two elements are deleted, outer and inner, so two lines are expected where the category lets
    // debug output through and none otherwise.
    QTest::addColumn<QString>("rules");
    QTest::addColumn<int>("lines");
    QTest::newRow("debug shown") << "ferrow.svg.debug=true" << 2;
    QTest::newRow("off by default") << "" << 0;
    QTest::newRow("debug filtered") << "ferrow.svg.debug=false" << 0;
    // Later rules override earlier ones in Qt's filter, so the category stays on although the
    // wildcard before it switches debug output off for everything.
    QTest::newRow("other categories filtered") << "*.debug=false\nferrow.svg.debug=true" << 2;
}

void TestSvgElement::deleteLineFollowsTheDebugFilter()
{
    QFETCH(QString, rules);
    QFETCH(int, lines);
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"outer");
    addGroup(doc, g, L"inner");
    // Cleared after the tree is built and before the rules change, so what is collected belongs to
    // this deletion and not to an earlier row.
    g_messages.clear();
    QLoggingCategory::setFilterRules(rules);
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    // The result is kept and checked later. A failing QVERIFY returns from the function at once,
    // which here would leave the test's own handler and filter rules in place for the tests that
    // follow.
    const bool deletedChild = doc.GetSvgRoot()->DeleteChild(g);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY(deletedChild);
    // Other messages may arrive in the meantime; just the lines about deleted elements are
    // counted.
    const QStringList deleted = g_messages.filter(QStringLiteral("element deleted:"));
    QCOMPARE(deleted.size(), lines);
    // Lengths only: neither id appears in the line.
    for (const QString& line : deleted) {
        // Outer and inner both have five letters, so the same length is expected in both lines and
        // their order does not matter.
        QVERIFY(line.contains(QStringLiteral("id length 5")));
        QVERIFY(!line.contains(QStringLiteral("outer")) && !line.contains(QStringLiteral("inner")));
    }
}

void TestSvgElement::mixedCaseTagsGetTheirTypes()
{
    CSVGDocument doc;
    // These tags mix upper and lower case. They have to be recognised in exactly this spelling,
    // and the tag name read back has to keep it, since that name is what gets written to the file.
    const std::pair<const wchar_t*, short> cases[] = {
        {L"tref", 88}, {L"textPath", 86}, {L"altGlyph", 13}};
    for (const auto& [tag, type] : cases) {
        std::unique_ptr<CSVGElement> element(doc.CreateElement(tag));
        QCOMPARE(element->GetType(), type);
        QCOMPARE(q(element->GetTagName()), q(tag));
    }
}

// Matching a tag is exact: "Path" and "svg:path" both end up as plain elements and still keep
// their own spelling. The tag of 300 characters is there so that a long name is carried in full.
void TestSvgElement::tagSurvivesWriteCloneAndDeletion_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("type");
    QTest::newRow("path") << "path" << int(SVG_ELEM_PATH);
    QTest::newRow("rect") << "rect" << int(SVG_ELEM_RECT);
    QTest::newRow("g") << "g" << int(SVG_ELEM_G);
    QTest::newRow("stop") << "stop" << int(SVG_ELEM_STOP);
    QTest::newRow("unknown but usual") << "title" << int(SVG_ELEM_ELEMENT_NODE);
    QTest::newRow("unknown") << "foreignThing" << int(SVG_ELEM_ELEMENT_NODE);
    QTest::newRow("case of a known tag") << "Path" << int(SVG_ELEM_ELEMENT_NODE);
    QTest::newRow("known tag with prefix") << "svg:path" << int(SVG_ELEM_ELEMENT_NODE);
    QTest::newRow("long unknown") << QString(300, QChar('x')) << int(SVG_ELEM_ELEMENT_NODE);
    QTest::newRow("text path") << "textPath" << int(SVG_ELEM_TEXTPATH);
}

// Elements of one tag may share its text: each copy, write and deletion
// leaves the others' tag as it was.
void TestSvgElement::tagSurvivesWriteCloneAndDeletion()
{
    QFETCH(QString, tag);
    QFETCH(int, type);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> first(doc.CreateElement(w(tag)));
    std::unique_ptr<CSVGElement> second(doc.CreateElement(w(tag)));
    QVERIFY(first && second);
    QCOMPARE(int(first->GetType()), type);
    QCOMPARE(q(first->GetTagName()), tag);
    // The clone is taken while the first element is alive and read again after it is gone, as is
    // the second element, so neither may lean on memory that the first one owned.
    std::unique_ptr<CSVGElement> copy(first->Clone(false));
    QCOMPARE(int(copy->GetType()), type);
    QCOMPARE(q(copy->GetTagName()), tag);
    first.reset();
    QCOMPARE(q(second->GetTagName()), tag);
    QCOMPARE(q(copy->GetTagName()), tag);
    QVERIFY2(xml(second.get()).startsWith("<" + tag), qPrintable(xml(second.get())));
    // One character more than the tag is compared because of the opening bracket.
    QCOMPARE(q(second->BuildStartTag()).left(tag.size() + 1), "<" + tag);
    std::set<std::wstring> names;
    // Called on the copy after its source is gone, this adds the copy's tag to the set, so it must
    // find the tag's text still there.
    copy->CollectNamespaces(names);
    QCOMPARE(names.count(w(tag)), size_t(1));
}

// Two matrices are tracked apart: translate sums up the moves, total holds the whole transform. A
// move goes into both, while setting one of them leaves the other alone. Two moves by (3, 4) give
// (6, 8) in each.
void TestSvgElement::moveTransformsStartAtIdentityAndFollowChanges_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QTransform>("translate");
    QTest::addColumn<QTransform>("total");
    QTest::newRow("none") << "" << QTransform() << QTransform();
    QTest::newRow("one move") << "move" << QTransform::fromTranslate(3, 4) << QTransform::fromTranslate(3, 4);
    QTest::newRow("two moves") << "move move" << QTransform::fromTranslate(6, 8) << QTransform::fromTranslate(6, 8);
    QTest::newRow("total only") << "total" << QTransform() << QTransform::fromScale(2, 3);
    QTest::newRow("translate only") << "translate" << QTransform::fromTranslate(-1, 5) << QTransform();
    // In Qt the left factor is applied first, so the point is scaled by 2 and 3 and then moved by
    // (3, 4). The move is not scaled, which it would be with the factors swapped.
    QTest::newRow("total then move") << "total move" << QTransform::fromTranslate(3, 4)
                                     << QTransform::fromScale(2, 3) * QTransform::fromTranslate(3, 4);
    QTest::newRow("move then identity") << "move identity" << QTransform() << QTransform();
}

// Set on a group, the transforms reach the shape children; a child never
// changed answers identity.
void TestSvgElement::moveTransformsStartAtIdentityAndFollowChanges()
{
    QFETCH(QString, steps);
    QFETCH(QTransform, translate);
    QFETCH(QTransform, total);
    CSVGDocument doc;
    // The rect hangs in the group and must follow it; the path hangs beside the group and must
    // stay at identity, which is checked at the end.
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"moved");
    CSVGElement* child = doc.CreateElement(L"rect");
    g->AppendChild(child, true, false);
    CSVGElement* other = doc.CreateElement(L"path");
    doc.GetSvgRoot()->AppendChild(other, true, false);
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "move")
            shape(g)->AddTranslateTransform(QTransform::fromTranslate(3, 4));
        else if (step == "total")
            shape(g)->SetTotalTransform(QTransform::fromScale(2, 3));
        else if (step == "translate")
            shape(g)->SetTranslateTransform(QTransform::fromTranslate(-1, 5));
        else if (step == "identity") {
            // Both are reset because neither call touches the other matrix, as the rows with only
            // one of them show.
            shape(g)->SetTotalTransform(QTransform());
            shape(g)->SetTranslateTransform(QTransform());
        }
    }
    // The group and its child are held to the same numbers, both as Qt transforms and in the
    // matrix form that is written as text.
    for (CSVGElement* element : {g, child}) {
        QCOMPARE(shape(element)->GetTranslateTransform(), translate);
        QCOMPARE(shape(element)->GetTotalTransform(), total);
        QCOMPARE(shape(element)->GetTotalMatrix().ToString(), g_svgUtil.QTransformToMatrix(total).ToString());
    }
    // Each move writes the translate it reached, which later steps leave.
    const int moves = steps.count("move");
    // The attribute is written by moves alone, so it stays at the last move when a later step sets
    // the matrices directly: after "move identity" the matrices are identity, yet the text still
    // says (3, 4). Counting the word is enough, as no other step's name contains it.
    const std::wstring written = child->GetAttribute(L"translate-transform");
    if (moves == 0)
        QVERIFY(written.empty());
    else
        QCOMPARE(q(written), q(g_svgUtil.QTransformToMatrix(QTransform::fromTranslate(3 * moves, 4 * moves)).ToString()));
    QCOMPARE(shape(other)->GetTranslateTransform(), QTransform());
    QCOMPARE(shape(other)->GetTotalTransform(), QTransform());
}

// The first child is empty, so the search has to go on past a child that has no distort below it
// and reach the second one.
void TestSvgElement::findsDistortUnderLaterChild()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    addGroup(doc, g, L"first");
    CSVGElement* second = addGroup(doc, g, L"second");
    CSVGElement* distort = doc.CreateElement(L"distort");
    QCOMPARE(distort->GetType(), short(SVG_ELEM_DISTORT));   // the distort group class
    // Built directly as the plain class with the distort type, not by the document, so the search
    // has to go by the type it is given and not by the C++ class.
    second->AppendChild(new CSVGElement(&doc, L"distort", SVG_ELEM_DISTORT), true, false);
    // Made only to look at its type and never attached, so it has to be deleted here.
    delete distort;
    QVERIFY(g->ContainsDistort());
    QVERIFY(g->HasDistortDescendant());
    QVERIFY(!g->GetChild(0)->ContainsDistort());
    QCOMPARE(g->FindById(L"second"), second);
    QVERIFY(!g->FindById(L"missing"));
}

// What is painted just before an element is the last thing inside its previous sibling: from after
// the walk goes to g, then inner, then deepest. The group g has no previous sibling, so its parent
// is the answer.
void TestSvgElement::paintedBeforeDescendsIntoPreviousGroup()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* g = addGroup(doc, root, L"g");
    CSVGElement* inner = addGroup(doc, g, L"inner");
    CSVGElement* deepest = addGroup(doc, inner, L"deepest");
    CSVGElement* after = addGroup(doc, root, L"after");
    QCOMPARE(after->GetPaintedBefore(), deepest);
    QCOMPARE(g->GetPaintedBefore(), root);
}

// Five ways to attach times three generations give fifteen rows. An element put below itself or an
// ancestor would close a circle, and a walk down the tree would not come to an end.
void TestSvgElement::refusesToAdoptItselfOrAnAncestor_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("generationsUp");
    for (const char* operation : {"append", "prepend", "before", "after", "move"}) {
        QTest::newRow(QByteArray(operation).append(" itself").constData()) << operation << 0;
        QTest::newRow(QByteArray(operation).append(" parent").constData()) << operation << 1;
        QTest::newRow(QByteArray(operation).append(" grandparent").constData()) << operation << 2;
    }
}

void TestSvgElement::refusesToAdoptItselfOrAnAncestor()
{
    QFETCH(QString, operation);
    QFETCH(int, generationsUp);
    CSVGDocument doc;
    CSVGElement* outer = addGroup(doc, doc.GetSvgRoot(), L"outer");
    CSVGElement* middle = addGroup(doc, outer, L"middle");
    CSVGElement* inner = addGroup(doc, middle, L"inner");
    CSVGElement* sibling = addGroup(doc, inner, L"sibling");
    // Indexed by the number of generations up: 0 is the element itself, 1 its parent and 2 its
    // grandparent.
    CSVGElement* const ancestors[] = {inner, middle, outer};
    CSVGElement* adopted = ancestors[generationsUp];
    CSVGElement* parentBefore = adopted->GetParent();

    // Starts as true so that the test fails unless the chosen call really answered false.
    bool done = true;
    // The calls that need a reference get sibling, a true child of inner. The refusal can then
    // come only from the circle and not from a bad reference.
    if (operation == QLatin1String("append"))
        done = inner->AppendChild(adopted, true, true);
    else if (operation == QLatin1String("prepend"))
        done = inner->PrependChild(adopted, true, true);
    else if (operation == QLatin1String("before"))
        done = inner->InsertChildBefore(adopted, sibling, true, true);
    else if (operation == QLatin1String("after"))
        done = inner->InsertChildAfter(adopted, sibling, true, true);
    else
        done = inner->MoveChildHere(adopted, true);

    QVERIFY(!done);
    // Refusing is not enough: the adopted element must still have its old parent, and the child
    // counts on each level must be what they were.
    QCOMPARE(adopted->GetParent(), parentBefore);
    QCOMPARE(inner->GetChildCount(), 1);
    QCOMPARE(inner->GetChild(0), sibling);
    QCOMPARE(outer->GetChildCount(), 1);
    QCOMPARE(middle->GetChildCount(), 1);
    // The four groups without the root. If the tree had been bent into a circle or a branch had
    // dropped off, the number would be different.
    std::vector<CSVGElement*> all;
    doc.GetSvgRoot()->CollectSubtree(all, false);
    QCOMPARE(int(all.size()), 4);
}

void TestSvgElement::mergeAppendedToItselfIsRefused()
{
    CSVGDocument doc;
    // The merge element gets a test of its own because an element can be refused as its own child
    // only if that class's way of appending looks for it too.
    CSVGElement* merge = doc.CreateElement(L"merge");
    merge->SetAttribute(L"id", L"m", false);
    doc.GetSvgRoot()->AppendChild(merge, true, false);
    QVERIFY(!merge->AppendChild(merge, true, true));
    QCOMPARE(merge->GetChildCount(), 0);
    // With a cycle this walk never ended.
    merge->SetChanged(true);
    QVERIFY(merge->IsChanged());
}

// --- attributes, writing, clones ---------------------------------------------------

void TestSvgElement::clipPathIsNeverStored()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"desc"));
    // This one name is dropped on writing, for a plain element as well, so reading it back gives
    // nothing and it does not reach the file.
    element->SetAttribute(L"clip-path", L"url(#c)", true);
    QVERIFY(element->GetAttribute(L"clip-path").empty());
    // An empty value is different from a dropped one: the name counts as set and is listed, but
    // the writer leaves it out, so the tag comes out bare.
    element->SetAttribute(L"empty", L"", false);
    QVERIFY(element->GetAttributeNames().count(L"empty"));
    QCOMPARE(xml(element.get()), QStringLiteral("<desc/>\n"));
}

// Each kind names its geometry and the paint whether set or not; styled
// elements add their own properties, other elements only what is set.
void TestSvgElement::attributeNamesAreThoseSetAndThoseOfTheKind_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("names");
    // These five names are expected from the styled kinds even when nothing was written. The
    // expectation is put together from this text and the names of the geometry.
    const QString paint = QStringLiteral("fill fill-opacity stroke stroke-opacity transform");
    QTest::newRow("rect") << "rect" << "" << paint + " height rx ry width x y";
    QTest::newRow("circle") << "circle" << "" << paint + " cx cy r";
    QTest::newRow("line") << "line" << "" << paint + " x1 x2 y1 y2";
    QTest::newRow("image") << "image" << "" << paint + " height width x y";
    QTest::newRow("ellipse names no geometry") << "ellipse" << "" << paint;
    QTest::newRow("path with its own") << "path" << "d=M0 0;ctype=_ct_jc;opacity=0.5;data-empty="
                                       << paint + " ctype d data-empty opacity";
    QTest::newRow("rect, set names once") << "rect" << "x=1;fill=red;rx=2;unheard-of=3"
                                          << paint + " height rx ry unheard-of width x y";
    // Declarations inside a style text are not listed by their own names: the attribute counts as
    // one name, style.
    QTest::newRow("style text is one name") << "g" << "style=stroke-dasharray:4 2" << paint + " style";
    QTest::newRow("plain element") << "desc" << "lang=en;x=4" << "lang x";
}

void TestSvgElement::attributeNamesAreThoseSetAndThoseOfTheKind()
{
    QFETCH(QString, tag);
    QFETCH(QString, set);
    QFETCH(QString, names);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(w(tag)));
    QVERIFY(element);
    applyWrites(element.get(), set);
    // Both lists are sorted before they are compared, because what matters is the set of names and
    // the order the element gives them in is not part of the promise. Joined to one text, a
    // difference is shown in full.
    QStringList expected = names.split(QLatin1Char(' '));
    expected.sort();
    names = expected.join(QLatin1Char(' '));
    QStringList found;
    for (const std::wstring& name : element->GetAttributeNames())
        found << q(name);
    found.sort();
    QCOMPARE(found.join(QLatin1Char(' ')), names);
    // The ids say the same, each name once or more.
    std::vector<int> ids;
    // The ids may repeat a name that is both set and part of the kind, so duplicates are taken out
    // first. The list of names above is compared without that step and must not repeat any.
    element->CollectAttributeNameIds(ids);
    QStringList byId;
    for (const int id : ids)
        byId << q(g_svgUtil.GetAttributeName(id));
    byId.removeDuplicates();
    byId.sort();
    QCOMPARE(byId.join(QLatin1Char(' ')), names);
}

// A write whose name is known by its id lands as the write by name: the
// attribute, the own property and a style text that mentions it.
void TestSvgElement::styledWriteByIdIsTheWriteByName_data()
{
    QTest::addColumn<QString>("styleText");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain attribute") << "" << "ctype" << "_ct_jc";
    QTest::newRow("style property") << "" << "fill" << "#112233";
    QTest::newRow("property the style text names") << "fill:red;stroke:blue" << "fill" << "#112233";
    // A property missing from the style text is not added to it; it is written as an attribute and
    // an own property. The row before it covers the other case, in which the text mentions the
    // name and has to be rewritten.
    QTest::newRow("property the style text leaves out") << "stroke:blue" << "fill-opacity" << "0";
    QTest::newRow("empty value") << "fill:red" << "fill" << "";
    QTest::newRow("clip path") << "" << "clip-path" << "url(#c)";
    QTest::newRow("name") << "" << "name" << "drawn";
    QTest::newRow("style text itself") << "fill:red" << "style" << "stroke:green";
}

void TestSvgElement::styledWriteByIdIsTheWriteByName()
{
    QFETCH(QString, styleText);
    QFETCH(QString, name);
    QFETCH(QString, value);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> byName(doc.CreateElement(L"g"));
    std::unique_ptr<CSVGElement> byId(doc.CreateElement(L"g"));
    for (CSVGElement* element : {byName.get(), byId.get()}) {
        // Both start with an own property so that the write meets an element that already has a
        // style, and the optional style text comes on top of that before the write under test.
        element->SetAttribute(L"stroke-width", L"2", true);
        if (!styleText.isEmpty())
            element->SetAttribute(L"style", w(styleText), true);
    }
    byName->SetAttribute(w(name), w(value), true);
    // The id comes from the same table the write by name would use, so the two calls differ in the
    // way they go and not in what they name.
    styled(byId.get())->SetStyledAttributeById(g_svgUtil.GetAttributeId(w(name)), w(value), true);
    // Four views are compared because a write can land in several places: the attributes, the own
    // style properties, the cached name and the written text. The style comparison turns the lists
    // into maps, as only ids and values count.
    QVERIFY(byId->GetAttributes() == byName->GetAttributes());
    QVERIFY(styled(byId.get())->GetSpecifiedStyle().toMap() == styled(byName.get())->GetSpecifiedStyle().toMap());
    QCOMPARE(q(byId->GetName()), q(byName->GetName()));
    QCOMPARE(xml(byId.get()), xml(byName.get()));
}

// A property is held when the own value and the attribute both read as
// the value, shared or each with its own text, and no style text is set.
void TestSvgElement::heldPropertyIsTheOwnValueAndTheAttribute_data()
{
    QTest::addColumn<QString>("styleText");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("held");
    const QString longValue = "url(#a-gradient-with-a-long-name)";
    const QString otherLong = "url(#a-gradient-with-a-long-nama)";
    // The columns are the value written as property and attribute, then values written to the
    // attribute alone, then the value asked about. An empty attribute column leaves the two
    // sharing one text.
    QTest::newRow("one shared text") << "" << "#123456" << "" << "#123456" << true;
    QTest::newRow("another value") << "" << "#123456" << "" << "#654321" << false;
    // Away and back: the attribute's text is made anew, not the property's.
    QTest::newRow("attribute of its own, same characters")
        << "" << longValue << otherLong + "|" + longValue << longValue << true;
    QTest::newRow("attribute of its own, other characters") << "" << longValue << otherLong << longValue << false;
    // Asking for the attribute's value is not enough when the own property reads differently; both
    // have to agree with what is asked.
    QTest::newRow("asked for the attribute's") << "" << longValue << otherLong << otherLong << false;
    QTest::newRow("short attribute of its own") << "" << "#123456" << "#123457" << "#123456" << false;
    // A style text makes the answer false even though both values match, because it may hold
    // another value for the property that has yet to be applied.
    QTest::newRow("style text") << "stroke:blue" << "#123456" << "" << "#123456" << false;
    QTest::newRow("empty value") << "" << "" << "" << "" << false;
}

void TestSvgElement::heldPropertyIsTheOwnValueAndTheAttribute()
{
    QFETCH(QString, styleText);
    QFETCH(QString, property);
    QFETCH(QString, attribute);
    QFETCH(QString, asked);
    QFETCH(bool, held);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> path(doc.CreateElement(L"path"));
    if (!styleText.isEmpty())
        path->SetAttribute(L"style", w(styleText), true);
    // This write goes to the own property and the attribute together, and from here on they can
    // share one text.
    path->SetAttribute(L"fill", w(property), true);
    // The attribute alone, written in turn, its text made apart from the property's.
    if (!attribute.isEmpty()) {
        // The element's plain write by id leaves the style alone, so the attribute parts from the
        // property. Writing another value first and then the wanted one brings the same characters
        // back in a separate text.
        for (const QString& value : attribute.split('|'))
            path->SetAttributeById(SVG_ATTR_FILL, w(value), true);
    }
    CSVGElementStyleable* element = styled(path.get());
    // The answer is asked for with a wide string and then with shared texts, since a comparison of
    // shared texts may take a short cut through the pointer and has to fall back to the characters
    // when the pointers differ.
    QCOMPARE(element->HoldsStyleProperty(SVG_ATTR_FILL, w(asked)), held);
    // A text of its own with the characters asked for, and the very text
    // the property holds when those are its characters.
    QCOMPARE(element->HoldsStyleProperty(SVG_ATTR_FILL, CSVGSharedText::Of(w(asked))), held);
    const CSVGSharedText* own = element->SpecifiedText(SVG_ATTR_FILL);
    // The property may have no text, or one that differs from the value asked for; neither case
    // belongs here. What is left is the quickest path, in which the caller hands in the very text
    // the element holds.
    if (own && *own == w(asked))
        QCOMPARE(element->HoldsStyleProperty(SVG_ATTR_FILL, *own), held);
}

// Writes of many names at once leave the element, its document and
// their marks as the same writes made one by one leave them.
void TestSvgElement::writesAtOnceAreTheWritesInTurn_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("paint and geometry") << QStringList{"x", "width", "fill", "stroke"}
                                        << QStringList{"1", "8", "#112233", "#445566"};
    QTest::newRow("plain names only") << QStringList{"x", "rx", "data-kind"} << QStringList{"1", "2", "dot"};
    QTest::newRow("empty values") << QStringList{"fill", "stroke", "data-empty"} << QStringList{"", "", ""};
    QTest::newRow("name, visibility and opacity") << QStringList{"name", "visibility", "opacity"}
                                                  << QStringList{"mine", "hidden", "0.5"};
    QTest::newRow("clip path, cut type and dashes") << QStringList{"clip-path", "ctype", "stroke-dasharray"}
                                                    << QStringList{"url(#c)", "_ct_jc", "2 1"};
    QTest::newRow("only a clip path") << QStringList{"clip-path"} << QStringList{"url(#c)"};
    QTest::newRow("class and long texts")
        << QStringList{"class", "name", "fill"}
        << QStringList{"k", QString::fromUtf8("un nom assez long pour \xc3\xaatre tenu large"),
                       "url(#a-gradient-with-a-long-name)"};
    QTest::newRow("id and name") << QStringList{"id", "name"} << QStringList{"p1", "mine"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TestSvgElement::writesAtOnceAreTheWritesInTurn()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    QCOMPARE(names.size(), values.size());
    // Two documents, because the marks and the registry of ids belong to the document. With one,
    // the row that sets an id would have both elements fight over the same entry.
    CSVGDocument inTurnDoc;
    CSVGDocument atOnceDoc;
    std::unique_ptr<CSVGElement> inTurn(inTurnDoc.CreateElement(L"path"));
    std::unique_ptr<CSVGElement> atOnce(atOnceDoc.CreateElement(L"path"));
    std::vector<CSVGSharedText> texts;
    // The pairs hold pointers into texts, which is why the values are stored in a loop of their
    // own first. A push_back can move the vector's contents, and pointers taken before that would
    // be left dangling.
    std::vector<std::pair<int, const CSVGSharedText*>> pairs;
    for (int i = 0; i < names.size(); ++i)
        texts.push_back(CSVGSharedText::Of(w(values[i])));
    // An empty value is passed as a null pointer in the list of pairs, and the one-by-one writes
    // below turn the same null back into an empty text.
    for (int i = 0; i < names.size(); ++i)
        pairs.emplace_back(g_svgUtil.GetAttributeId(w(names[i])), values[i].isEmpty() ? nullptr : &texts[size_t(i)]);
    // The same for the element base's writes, which leave the style alone.
    CSVGDocument plainInTurnDoc;
    CSVGDocument plainAtOnceDoc;
    std::unique_ptr<CSVGElement> plainInTurn(plainInTurnDoc.CreateElement(L"path"));
    std::unique_ptr<CSVGElement> plainAtOnce(plainAtOnceDoc.CreateElement(L"path"));
    // The style is computed by asking for the brush, and both marks are cleared, so that dirty
    // flag, change mark and document mark all start clean and show only what the writes do.
    for (CSVGElement* element : {inTurn.get(), atOnce.get(), plainInTurn.get(), plainAtOnce.get()}) {
        element->SetAttribute(L"stroke-width", L"2", true);
        styled(element)->GetFillBrush();
        element->SetChanged(false);
        element->GetDocument()->SetModified(false);
    }
    // The one-by-one side of the comparison. A row without names runs neither loop, and the call
    // that gets an empty list must then leave the element untouched as well.
    for (const auto& [id, text] : pairs) {
        styled(inTurn.get())->SetStyledAttributeById(id, text ? *text : CSVGSharedText(), true);
        plainInTurn->SetAttributeById(id, text ? *text : CSVGSharedText(), true);
    }
    styled(atOnce.get())->SetStyledAttributesById(pairs);
    plainAtOnce->SetAttributesById(pairs.data(), pairs.size(), true);
    const std::pair<CSVGElement*, CSVGElement*> alike[] = {{atOnce.get(), inTurn.get()},
                                                           {plainAtOnce.get(), plainInTurn.get()}};
    for (const auto& [once, turn] : alike) {
        // Read first: reading the own properties computes a dirty style.
        QCOMPARE(styled(once)->IsStyleDirty(), styled(turn)->IsStyleDirty());
        QVERIFY(once->GetAttributes() == turn->GetAttributes());
        QVERIFY(styled(once)->GetSpecifiedStyle().toMap() == styled(turn)->GetSpecifiedStyle().toMap());
        QCOMPARE(q(once->GetName()), q(turn->GetName()));
        QCOMPARE(once->IsChanged(), turn->IsChanged());
        QCOMPARE(once->GetDocument()->IsModified(), turn->GetDocument()->IsModified());
        // Each side is compared with its own document: either both elements are found under the id
        // or neither is. The pointers themselves cannot be equal across the two documents.
        QCOMPARE(once->GetDocument()->GetElementById(L"p1") == once,
                 turn->GetDocument()->GetElementById(L"p1") == turn);
        QCOMPARE(xml(once), xml(turn));
    }
}

void TestSvgElement::sharedTextWriteIsTheWriteOfItsCharacters_data()
{
    // Calling the other data function adds its rows to this table, so the columns must be the same
    // in both. A row added there is tested here as well, on a path instead of a group.
    styledWriteByIdIsTheWriteByName_data();
    QTest::newRow("inherit") << "" << "stroke" << "inherit";
    QTest::newRow("over the own value") << "" << "stroke-width" << "5";
    // Both elements already hold a stroke width of 2, so this row writes a value that changes
    // nothing and has to leave the same state as the write by name, whether or not it is noticed.
    QTest::newRow("the own value again") << "" << "stroke-width" << "2";
    QTest::newRow("long ascii property") << "fill:red" << "fill" << "url(#a-gradient-with-a-long-name)";
    QTest::newRow("long wide attribute") << "" << "name" << QString::fromUtf8("\xc3\xa9tiquette d'un trac\xc3\xa9 assez longue");
    QTest::newRow("geometry") << "" << "x" << "12.5";
}

void TestSvgElement::sharedTextWriteIsTheWriteOfItsCharacters()
{
    QFETCH(QString, styleText);
    QFETCH(QString, name);
    QFETCH(QString, value);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> byName(doc.CreateElement(L"path"));
    std::unique_ptr<CSVGElement> shared(doc.CreateElement(L"path"));
    for (CSVGElement* element : {byName.get(), shared.get()}) {
        element->SetAttribute(L"stroke-width", L"2", true);
        if (!styleText.isEmpty())
            element->SetAttribute(L"style", w(styleText), true);
    }
    byName->SetAttribute(w(name), w(value), true);
    // The text is made outside the element and handed over, so the element may keep a share of it
    // instead of a copy. What can be read afterwards has to be the same in both cases.
    const CSVGSharedText text = CSVGSharedText::Of(w(value));
    styled(shared.get())->SetStyledAttributeById(g_svgUtil.GetAttributeId(w(name)), text, true);
    QVERIFY(shared->GetAttributes() == byName->GetAttributes());
    QVERIFY(styled(shared.get())->GetSpecifiedStyle().toMap() == styled(byName.get())->GetSpecifiedStyle().toMap());
    // The computed style is compared here too, since a shared text also goes through the cascade,
    // where inherit and the defaults come in.
    QVERIFY(styled(shared.get())->GetComputedStyle().toMap() == styled(byName.get())->GetComputedStyle().toMap());
    QCOMPARE(q(shared->GetName()), q(byName->GetName()));
    QCOMPARE(xml(shared.get()), xml(byName.get()));
}

void TestSvgElement::sharedValueIsTheValueReadByName_data()
{
    // writes: name=value items, in order; "-name" removes the attribute.
    QTest::addColumn<QString>("writes");
    QTest::addColumn<QString>("name");
    QTest::newRow("own property") << "fill=#112233" << "fill";
    QTest::newRow("presentation attribute") << "ctype=_ct_jc" << "ctype";
    // Here the attribute and the style text disagree about the fill, which makes it the row where
    // reading before and after the style is applied could give different answers.
    QTest::newRow("from the style text") << "fill=#112233;style=fill:#445566" << "fill";
    QTest::newRow("style text only") << "style=stroke:#445566" << "stroke";
    QTest::newRow("inherit") << "stroke=inherit" << "stroke";
    QTest::newRow("empty") << "fill=" << "fill";
    QTest::newRow("removed") << "ctype=_ct_jc;-ctype" << "ctype";
    QTest::newRow("removed property") << "stroke=#000000;fill=red;-fill" << "fill";
    QTest::newRow("never set") << "fill=red" << "stroke";
    QTest::newRow("id") << "id=p1" << "id";
}

// Three ways to read one value must agree: the shared text, the reference by id and the copy by
// name. The shared text is null when there is no value, which stands for the empty string of the
// other two.
void TestSvgElement::sharedValueIsTheValueReadByName()
{
    QFETCH(QString, writes);
    QFETCH(QString, name);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"path"));
    applyWrites(element.get(), writes);
    CSVGElementStyleable* shape = styled(element.get());
    const int id = g_svgUtil.GetAttributeId(w(name));
    // Before and after the style text is applied to the own properties.
    for (int round = 0; round < 2; ++round) {
        const CSVGSharedText* value = shape->SharedAttributeValue(id);
        QCOMPARE(q(value ? value->str() : std::wstring()), q(shape->AttributeValueRef(id)));
        QCOMPARE(q(value ? value->str() : std::wstring()), q(element->GetAttribute(w(name))));
        // Computing the style takes the style text into the own properties. It stands at the end
        // of the loop, so the first round reads the untouched element and the second the state
        // after it.
        shape->GetComputedStyle();
    }
}

void TestSvgElement::recordValueIsTheMapsWithoutTheMap_data()
{
    // Writes on a path, then the key read from its record with a fallback.
    QTest::addColumn<QString>("writes");
    QTest::addColumn<QString>("key");
    QTest::newRow("set") << "name=outline;fill=#FF0000" << "name";
    QTest::newRow("not set") << "name=outline" << "stroke-dasharray";
    QTest::newRow("set empty") << "name=;fill=#000000" << "name";
    QTest::newRow("past ASCII") << "name=\u5706\u5f62 \u00e9" << "name";
    // Long values are held in another way than short ones, so one of each kind is read, along with
    // one that is not plain ASCII.
    QTest::newRow("long") << "name=" + QString(300, QLatin1Char('x')) << "name";
    // The link is left out of the record even when it is set, and with nothing else set the record
    // counts as empty, as the last row checks.
    QTest::newRow("href stays out") << "href=#a;name=n" << "href";
    QTest::newRow("name nobody knows") << "name=n" << "no-such-attribute";
    QTest::newRow("empty key") << "name=n" << "";
    QTest::newRow("nothing but href") << "href=#a" << "href";
}

// A record can answer for single keys straight from the attributes and makes its map only when
// asked for it. Both ways must give the same answer, whether the key is present, missing or empty.
void TestSvgElement::recordValueIsTheMapsWithoutTheMap()
{
    QFETCH(QString, writes);
    QFETCH(QString, key);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"path"));
    applyWrites(element.get(), writes);
    const CRecordAttributes record = element->RecordAttributes();
    const QString fallback = QStringLiteral("fallback");
    // Read before the map is made, then as the made map answers.
    const QString value = record.value(key, fallback);
    // The four reads stand before the call to map() on purpose. After it the answers could come
    // from the map, and the comparison would be the map against itself.
    const QString plain = record.value(key);
    const bool contains = record.contains(key);
    const bool empty = record.isEmpty();
    const QMap<QString, QString>& map = record.map();
    QCOMPARE(value, map.value(key, fallback));
    QCOMPARE(plain, map.value(key));
    // A null QString equals an empty one under ==, so a missing value and one set to nothing are
    // told apart by asking for null separately.
    QCOMPARE(plain.isNull(), map.value(key).isNull());
    QCOMPARE(contains, map.contains(key));
    QCOMPARE(empty, map.isEmpty());
    // Now that the map exists, the same key must still give the same value, and the map must be
    // the one the element itself makes.
    QCOMPARE(record.value(key, fallback), value);
    QCOMPARE(map, element->GetRecordAttributes());
}

void TestSvgElement::recordValuesReadWhileTheMapIsMadeElsewhere()
{
    // Records of many elements read by value on several threads while one
    // thread makes their maps (and lets go of what they were made from).
    CSVGDocument doc;
    // The elements stay alive to the end of the test. Each gets its own name, so a reader that saw
    // another record's values would count an error, not just one that saw nothing.
    std::vector<std::unique_ptr<CSVGElement>> elements;
    std::vector<CRecordAttributes> records;
    for (int i = 0; i < 2000; ++i) {
        elements.emplace_back(doc.CreateElement(L"path"));
        elements.back()->SetAttribute(L"name", w(QStringLiteral("n%1").arg(i)), true);
        elements.back()->SetAttribute(L"fill", L"#00FF00", true);
        records.push_back(elements.back()->RecordAttributes());
    }
    // Errors are counted and checked later on the main thread. The counter is atomic because four
    // threads may add to it at the same moment.
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    // The readers only read, and the vector of records no longer grows, so the references they
    // hold stay valid until they are joined.
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&records, &wrong] {
            for (size_t i = 0; i < records.size(); ++i) {
                if (records[i].value(QStringLiteral("name")) != QStringLiteral("n%1").arg(i)
                    || !records[i].contains(QStringLiteral("fill")))
                    ++wrong;
            }
        });
    }
    int made = 0;
    // Runs while the readers are on their way: a record can change from answering out of the
    // attributes to answering out of its map between two reads, or during one.
    for (const CRecordAttributes& record : records)
        made += record.map().size() > 0 ? 1 : 0;
    // The threads must be joined before the count is read and before the records and elements go
    // out of scope.
    for (std::thread& reader : readers)
        reader.join();
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(made, int(records.size()));
}

void TestSvgElement::writeOfAKnownIdIsTheWriteByName_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("path data") << "path" << "d" << "M1 2 L30 4 C5 6 7 8 9 10 Z";
    QTest::newRow("path fill") << "path" << "fill" << "#3779b1";
    QTest::newRow("path style text") << "path" << "style" << "stroke:#ff0000;stroke-width:2";
    QTest::newRow("path clip path") << "path" << "clip-path" << "url(#c)";
    QTest::newRow("path name") << "path" << "name" << "drawn";
    QTest::newRow("path inherit") << "path" << "stroke" << "inherit";
    QTest::newRow("path empty value") << "path" << "fill" << "";
    QTest::newRow("path name never met") << "path" << "data-kind" << "dot";
    QTest::newRow("rect x") << "rect" << "x" << "12.5";
    QTest::newRow("rect width") << "rect" << "width" << "40";
    QTest::newRow("rect stroke width") << "rect" << "stroke-width" << "0.3";
    QTest::newRow("circle radius") << "circle" << "r" << "7";
    QTest::newRow("circle opacity") << "circle" << "opacity" << "0.5";
    QTest::newRow("ellipse radius") << "ellipse" << "rx" << "9";
    QTest::newRow("line end") << "line" << "x2" << "30";
    QTest::newRow("polyline points") << "polyline" << "points" << "0,0 6,2 3,4";
    QTest::newRow("polygon points") << "polygon" << "points" << "0,0 6,0 3,4";
    QTest::newRow("polygon transform") << "polygon" << "transform" << "rotate(30)";
    QTest::newRow("group fill") << "g" << "fill" << "#123456";
    QTest::newRow("group transform") << "g" << "transform" << "translate(3 4)";
}

// The write that gets both name and id saves the lookup of the name. The two have to belong
// together; the test takes the id from the table for that name.
void TestSvgElement::writeOfAKnownIdIsTheWriteByName()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QFETCH(QString, value);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> byName(doc.CreateElement(w(tag)));
    std::unique_ptr<CSVGElement> byId(doc.CreateElement(w(tag)));
    // Geometry and paint to start from, written by name on both.
    for (CSVGElement* element : {byName.get(), byId.get()}) {
        // The same geometry is written whatever the tag, so each kind finds the names it uses and
        // simply carries the others as attributes. This way one setup serves all rows.
        for (const wchar_t* base : {L"x", L"y", L"width", L"height", L"cx", L"cy", L"r", L"rx", L"ry", L"x1", L"y1"})
            element->SetAttribute(base, L"2", false);
        element->SetAttribute(L"d", L"M0 0 L5 5", false);
        element->SetAttribute(L"points", L"0,0 2,2", false);
        element->SetAttribute(L"stroke-width", L"2", false);
    }
    byName->SetAttribute(w(name), w(value), false);
    // The one write that differs between the two elements. Marks are off on both sides, so the
    // comparison is about the values and the outline.
    byId->SetAttributeOfId(w(name), g_svgUtil.GetAttributeId(w(name)), w(value), false);
    QVERIFY(byId->GetAttributes() == byName->GetAttributes());
    QVERIFY(styled(byId.get())->GetSpecifiedStyle().toMap() == styled(byName.get())->GetSpecifiedStyle().toMap());
    QCOMPARE(q(byId->GetName()), q(byName->GetName()));
    QCOMPARE(xml(byId.get()), xml(byName.get()));
    // A static cast is enough because the tags in the table all belong to shape classes.
    auto* shapeByName = static_cast<CSVGElementShape*>(byName.get());
    auto* shapeById = static_cast<CSVGElementShape*>(byId.get());
    // The outline is built on both after the write, so a value that landed among the attributes
    // but not in the fields that BuildPath reads would show up as a different path.
    shapeByName->BuildPath();
    shapeById->BuildPath();
    QCOMPARE(shapeById->GetPainterPath(), shapeByName->GetPainterPath());
}

void TestSvgElement::pathDataOfAKnownIdIsTheWriteByNameInEveryOutlineState_data()
{
    // state: "fresh" as made, "built" with a live outline built from "d",
    // "moved" with an outline moved as a whole (no longer read from "d").
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("notify");
    QTest::addColumn<QString>("value");
    const QString longData = "M10 10 C12.5 4 17.5 4 20 10 C22.5 16 27.5 16 30 10 L30 30 Z";
    const QString held = "M0 0 L5 5 L9 1";
    // Three states, two ways of notifying and five values make thirty rows. The value already held
    // is among them because writing it again still matters after the outline was moved: the text
    // is the same, but the outline no longer is.
    for (const QString state : {"fresh", "built", "moved"}) {
        for (const bool notify : {false, true}) {
            const QByteArray row = state.toLatin1() + (notify ? ", notified" : ", quiet");
            QTest::newRow(row + ", long data") << state << notify << longData;
            QTest::newRow(row + ", short data") << state << notify << "M1 2 L3 4";
            QTest::newRow(row + ", the held data") << state << notify << held;
            // The value holds a character reference as literal text, which the write by id has to
            // treat in the same way as the write by name.
            QTest::newRow(row + ", a reference") << state << notify << "M1 2&#xA;L30 4 L7 9";
            QTest::newRow(row + ", empty") << state << notify << "";
        }
    }
}

void TestSvgElement::pathDataOfAKnownIdIsTheWriteByNameInEveryOutlineState()
{
    QFETCH(QString, state);
    QFETCH(bool, notify);
    QFETCH(QString, value);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> byName(doc.CreateElement(L"path"));
    std::unique_ptr<CSVGElement> byId(doc.CreateElement(L"path"));
    for (CSVGElement* element : {byName.get(), byId.get()}) {
        element->SetAttribute(L"d", L"M0 0 L5 5 L9 1", false);
        // Both elements are brought into the same state before the write. A fresh one has no
        // outline; a built one has an outline made from the path data.
        auto* path = static_cast<CSVGElementPath*>(element);
        if (state != "fresh")
            path->BuildPath();
        if (state == "moved") {
            // Moving the outline as a whole leaves the path data behind: the text still says where
            // the path was, the outline where it is now. The write that follows has to bring the
            // two together again.
            path->GetPainterPath();
            path->SetAuxFlag(false);
            path->TransformPaths(QTransform::fromTranslate(3, 4));
        }
    }
    byName->SetAttribute(L"d", w(value), notify);
    byId->SetAttributeOfId(L"d", g_svgUtil.GetAttributeId(L"d"), w(value), notify);
    auto* pathByName = static_cast<CSVGElementPath*>(byName.get());
    auto* pathById = static_cast<CSVGElementPath*>(byId.get());
    // First comparison, straight after the write and before anything is rebuilt: stored text,
    // flag, number of segments and the data the path would write.
    QCOMPARE(q(byId->GetAttribute(L"d")), q(byName->GetAttribute(L"d")));
    QVERIFY(byId->GetAttributes() == byName->GetAttributes());
    QCOMPARE(xml(byId.get()), xml(byName.get()));
    QCOMPARE(pathById->GetAuxFlag(), pathByName->GetAuxFlag());
    QCOMPARE(pathById->GetSegmentCount(), pathByName->GetSegmentCount());
    QCOMPARE(q(pathById->BuildPathData()), q(pathByName->BuildPathData()));
    // Second comparison, after building on both sides. It shows whether the write told the path
    // that its outline is out of date.
    pathByName->BuildPath();
    pathById->BuildPath();
    QCOMPARE(pathById->GetPainterPath(), pathByName->GetPainterPath());
    QCOMPARE(pathById->GetOutlinePoints().size(), pathByName->GetOutlinePoints().size());
    // The stored text is what the path reads from then on.
    pathByName->SyncPathDataFromOutline();
    pathById->SyncPathDataFromOutline();
    // Third comparison: bringing the text up to date from the outline must not bring back anything
    // from before the write.
    QCOMPARE(q(byId->GetAttribute(L"d")), q(byName->GetAttribute(L"d")));
    QCOMPARE(q(pathById->BuildPathData()), q(pathByName->BuildPathData()));
}

void TestSvgElement::paintedPathIsTheDistortedElseTheCurvedElseTheOwnOutline_data()
{
    // distort, curved: "none" never set, "cleared" set to an empty path,
    // "lone move" a path of one move (empty, yet holding data), "drawn" a line.
    QTest::addColumn<QString>("distort");
    QTest::addColumn<QString>("curved");
    QTest::addColumn<QString>("painted");
    const QStringList states = {"none", "cleared", "lone move", "drawn"};
    for (const QString& distort : states) {
        for (const QString& curved : states) {
            // A drawn distort path wins, then a drawn curved one, then the path's own outline. Of
            // the sixteen rows four paint the distort path, three the curved one and nine the own
            // outline, since cleared paths and lone moves count as nothing to draw.
            const QString painted = distort == "drawn" ? "distort" : curved == "drawn" ? "curved" : "own";
            QTest::newRow(qPrintable("distort " + distort + ", curved " + curved)) << distort << curved << painted;
        }
    }
}

void TestSvgElement::paintedPathIsTheDistortedElseTheCurvedElseTheOwnOutline()
{
    QFETCH(QString, distort);
    QFETCH(QString, curved);
    QFETCH(QString, painted);
    // The height tells the two replacement paths apart: distort lies at y 1 and curved at y 2. Any
    // other state gives back an empty path, which is what "cleared" means.
    const auto pathOf = [](const QString& state, double y) {
        QPainterPath path;
        // Qt calls a path empty when it holds nothing but a single move, although it has an
        // element. Such a path must not hide the outline.
        if (state == "lone move") {
            path.moveTo(5, y);
        } else if (state == "drawn") {
            path.moveTo(0, y);
            path.lineTo(10, y);
        }
        return path;
    };
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"path"));
    element->SetAttribute(L"d", L"M0 0 L4 4", false);
    auto* path = shape(element.get());
    path->BuildPath();
    // Kept before either replacement is set, since from then on the same call may give back one of
    // them.
    const QPainterPath own = path->GetPainterPath();
    if (distort != "none")
        path->SetDistortPath(pathOf(distort, 1));
    if (curved != "none")
        path->SetCurvedPath(pathOf(curved, 2));
    const QPainterPath expected = painted == "distort" ? pathOf("drawn", 1) : painted == "curved" ? pathOf("drawn", 2) : own;
    QCOMPARE(path->GetPainterPath(), expected);
}

void TestSvgElement::notedOutlineBoxIsTheOutlinesBoxOrNone_data()
{
    // change: what happens to the path after its box was noted as its
    // outline's; kept: whether the note still answers.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("new path data") << "d" << false;
    QTest::newRow("new path data, outline read") << "d, read" << false;
    QTest::newRow("moved") << "move" << false;
    QTest::newRow("outline handed out") << "outline" << false;
    QTest::newRow("outline set") << "set outline" << false;
    QTest::newRow("curved") << "curved" << false;
    QTest::newRow("distorted") << "distorted" << false;
    QTest::newRow("new box") << "box" << false;
    QTest::newRow("turned") << "turn" << false;
}

// An element can remember that its box is exactly the box of its outline, which saves working it
// out again. The memory must be dropped by whatever can make it untrue, because a wrong box is
// worse than none.
void TestSvgElement::notedOutlineBoxIsTheOutlinesBoxOrNone()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"path"));
    element->SetAttribute(L"d", L"M0 0 L4 4 L0 8 Z", true);
    auto* path = shape(element.get());
    // The box is set first and noted second. The other way round the note would be gone at once,
    // since setting a box drops it, as the row "new box" shows.
    path->SetBoundRect(path->GetPainterPath().boundingRect());
    path->NoteBoxIsOutlineBox();
    QPainterPath other;
    other.addRect(20, 20, 5, 5);
    if (change == "d" || change == "d, read") {
        element->SetAttribute(L"d", L"M0 0 L40 4 L0 8 Z", true);
        // The outline read here is already the new one. Reading it must not bring the old note
        // back to life.
        if (change.endsWith("read"))
            path->GetPainterPath();
    } else if (change == "move") {
        path->TransformPaths(QTransform::fromTranslate(3, 0));
    } else if (change == "outline") {
        // The caller gets the outline itself to change. The element cannot see what is done with
        // it later, so handing it out has to drop the note.
        path->OutlinePath().translate(0, 3);
    } else if (change == "set outline") {
        path->SetOutlinePath(other);
    } else if (change == "curved") {
        path->SetCurvedPath(other);
    } else if (change == "distorted") {
        path->SetDistortPath(other);
    } else if (change == "box") {
        path->SetBoundRect(QRectF(1, 1, 2, 2));
    } else if (change == "turn") {
        path->SetRotateAngle(30);
    }
    const std::optional<QRectF> noted = path->NotedOutlineBox();
    // Having no note is always acceptable to a caller, who then works the box out. The second
    // check therefore matters only when a note was given, and then it has to equal the real box.
    QCOMPARE(noted.has_value(), kept);
    if (noted)
        QCOMPARE(*noted, path->GetPainterPath().boundingRect());
}

void TestSvgElement::attributesAreWrittenInIdOrderWhateverTheWriteOrder_data()
{
    // writes: name=value items, in order; "-name" removes the attribute.
    QTest::addColumn<QString>("writes");
    QTest::addColumn<QString>("written");
    // The ids put fill before x, y and id, so this is the order in the file however the writes
    // were made. Several rows give the same text from different orders.
    QTest::newRow("in id order") << "fill=red;x=1;y=2;id=a" << "<g fill=\"red\" x=\"1\" y=\"2\" id=\"a\"/>\n";
    QTest::newRow("last first") << "id=a;y=2;x=1;fill=red" << "<g fill=\"red\" x=\"1\" y=\"2\" id=\"a\"/>\n";
    QTest::newRow("into the middle") << "fill=red;id=a;y=2;x=1" << "<g fill=\"red\" x=\"1\" y=\"2\" id=\"a\"/>\n";
    // Writing a name that is already there replaces the value at its place, also when the new text
    // is longer than the old one.
    QTest::newRow("rewritten in place") << "x=1;y=2;x=333333333;y=4" << "<g x=\"333333333\" y=\"4\"/>\n";
    QTest::newRow("removed then added") << "x=1;y=2;-x;x=5" << "<g x=\"5\" y=\"2\"/>\n";
    QTest::newRow("removed first and last") << "fill=red;x=1;id=a;-fill;-id" << "<g x=\"1\"/>\n";
    // Removing a name that is not set has to be harmless, on an element without attributes as well
    // as on one that has others.
    QTest::newRow("removing what is not there") << "-x;y=2;-fill" << "<g y=\"2\"/>\n";
    // More than an element's first room, written last id first.
    QTest::newRow("past the first room")
        << "rect-height=20;rect-width=19;rect-y=18;rect-x=17;name=16;id=15;transform=14;points=13;r=12;cy=11;"
           "cx=10;y2=9;y1=8;x2=7;x1=6;height=5;width=4;y=3;x=2;fill=1"
        << "<g fill=\"1\" x=\"2\" y=\"3\" width=\"4\" height=\"5\" x1=\"6\" x2=\"7\" y1=\"8\" y2=\"9\" "
           "cx=\"10\" cy=\"11\" r=\"12\" points=\"13\" id=\"15\" transform=\"14\" name=\"16\" "
           "rect-x=\"17\" rect-y=\"18\" rect-width=\"19\" rect-height=\"20\"/>\n";
}

void TestSvgElement::attributesAreWrittenInIdOrderWhateverTheWriteOrder()
{
    QFETCH(QString, writes);
    QFETCH(QString, written);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> g(doc.CreateElement(L"g"));
    // Everything after the first equals sign is the value. Each one is read back right after it is
    // written, so an insertion that shifts its neighbours wrongly shows at the write that caused
    // it.
    for (const QString& item : writes.split(';')) {
        if (item.startsWith('-')) {
            g->RemoveAttribute(item.mid(1).toStdWString());
            continue;
        }
        const QString name = item.section('=', 0, 0);
        const QString value = item.section('=', 1);
        g->SetAttribute(name.toStdWString(), value.toStdWString(), false);
        QCOMPARE(q(g->GetAttribute(name.toStdWString())), value);
    }
    QCOMPARE(xml(g.get()), written);
    // The copy for other callers holds the same, in the same order.
    QString fromCopy = "<g";
    // The walk over the returned attributes gives the same order as the file, so callers that
    // write attributes themselves get the same result.
    for (const auto& [id, value] : g->GetAttributes())
        fromCopy += ' ' + q(g_svgUtil.GetAttributeName(id)) + "=\"" + q(value) + '"';
    QCOMPARE(fromCopy + "/>\n", written);
}

void TestSvgElement::attributeListCopiesOwnValueWhileGrowing_data()
{
    QTest::addColumn<int>("count");
    // The counts stand around 16 and at 32, where the list has to grow. With 16 entries the first
    // copy written back is the one that forces the entries to move.
    QTest::newRow("one") << 1;
    QTest::newRow("one below the first room") << 15;
    QTest::newRow("at the first room") << 16;
    QTest::newRow("past the first room") << 17;
    QTest::newRow("at a later growth") << 32;
}

void TestSvgElement::attributeListCopiesOwnValueWhileGrowing()
{
    QFETCH(int, count);
    // Values too long to sit inside the string objects: a value read from
    // the list and written back as a new entry must be copied before the
    // list moves its entries.
    CSVGAttributeList list;
    // Forty equal letters per value, chosen by the id, so neighbouring values differ and none is
    // short enough to be kept inside a string object.
    const auto valueOf = [](int id) { return std::wstring(40, wchar_t(L'a' + id % 26)); };
    for (int id = 0; id < count; ++id)
        list.set(2 * id, valueOf(id));
    for (int id = 0; id < count; ++id) {
        // The pointer leads into the list that is about to be changed. If set made room first and
        // read the value after that, it would read memory that had just been given up.
        const std::wstring* own = list.find(2 * id);
        QVERIFY(own);
        list.set(2 * count + 1 + id, *own);
    }
    QCOMPARE(int(list.size()), 2 * count);
    // Walks the finished list once for order and once for values. For a count of 16 the first
    // entries have the ids 0 to 30 and the copies start at 33, so id 34 came from 34 - 32 - 1 = 1.
    int previous = -1;
    for (const auto& [id, value] : list) {
        QVERIFY(id > previous);
        previous = id;
        const int source = id < 2 * count ? id / 2 : id - 2 * count - 1;
        QCOMPARE(q(value), q(valueOf(source)));
    }
    // A value written over with another of the list's own values.
    list.set(0, *list.find(2 * count - 2));
    // The id 2 * count - 2 is the last one of the first batch and was made from count - 1. With a
    // count of one it is id 0 itself, so the value is written over with itself and must survive
    // that.
    QCOMPARE(q(list.value(0)), q(valueOf(count - 1)));
    // No write ever used id 1. Looking for it gives null, and asking for its value gives an empty
    // text, not an error.
    QVERIFY(!list.find(1));
    QVERIFY(list.value(1).empty());
}

// Entries written before others move up to make room, and a list that
// grows moves its entries to a new array: each id keeps its own value, in
// id order, and a copy taken halfway keeps what it saw.
void TestSvgElement::attributeListKeepsIdOrderWhateverTheWriteOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("order");
    // The counts stand just below, at and just above 16 and past twice that; the small ones cover
    // the list's first entries.
    for (const int count : {1, 2, 15, 16, 17, 33}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 ascending").arg(count))) << count << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 descending").arg(count))) << count << 1;
        QTest::newRow(qPrintable(QStringLiteral("%1 from the middle out").arg(count))) << count << 2;
    }
}

void TestSvgElement::attributeListKeepsIdOrderWhateverTheWriteOrder()
{
    QFETCH(int, count);
    QFETCH(int, order);
    std::vector<int> ids;
    // The ids are 1, 4, 7 and so on, with gaps, so an entry's place in the list and its id cannot
    // be mixed up unnoticed.
    for (int i = 0; i < count; ++i)
        ids.push_back(3 * i + 1);
    if (order == 1)
        std::reverse(ids.begin(), ids.end());
    if (order == 2)
        std::stable_sort(ids.begin(), ids.end(), [count](int a, int b) {
            return std::abs(a - 3 * (count / 2)) < std::abs(b - 3 * (count / 2));
        });
    // Long values (their own texts) and short ones (shared through the table).
    const auto valueOf = [](int id) { return std::to_wstring(id) + std::wstring(size_t(id % 2 ? 30 : 2), L'v'); };
    // Starts with room for four only, so the longer rows have to grow several times on the way.
    CSVGAttributeList list(4);
    std::map<int, std::wstring> model, halfway;
    CSVGAttributeList copy;
    for (size_t i = 0; i < ids.size(); ++i) {
        list.set(ids[i], valueOf(ids[i]));
        model[ids[i]] = valueOf(ids[i]);
        // The copy is taken after the write of this round and the model along with it. The rest of
        // the writes go to the list alone, so a copy that still shared its entries would pick them
        // up.
        if (i == ids.size() / 2) {
            copy = list;
            halfway = model;
        }
    }
    // Compares sizes before walking, so the second iterator cannot run past the end of the
    // expected map.
    const auto same = [](const CSVGAttributeList& got, const std::map<int, std::wstring>& want) {
        if (got.size() != want.size())
            return false;
        auto w = want.begin();
        for (const auto& [id, value] : got) {
            if (id != w->first || value.str() != w->second)
                return false;
            ++w;
        }
        return true;
    };
    QVERIFY(same(list, model));
    QVERIFY(same(copy, halfway));
    // Erased from the front, the values behind move down whole.
    list.erase(CSVGAttributeId(ids.front()));
    // The id that is erased is the one written first: the lowest in the ascending rows, the
    // highest in the descending ones and a middle one otherwise. The copy taken halfway has to
    // keep it.
    model.erase(ids.front());
    QVERIFY(same(list, model));
    QVERIFY(same(copy, halfway));
}

// Each id reads its own value, and the walk and its steps give them in id
// order, whatever room the list started with, however far it grew, and
// after an entry left, a copy was written or the room was made larger.
void TestSvgElement::attributeListKeepsEachIdWithItsValue_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("edit");
    const char* const edits[] = {"as written", "front erased", "middle erased", "back erased",
                                 "copy written", "room made", "cleared and written"};
    for (const int room : {4, 16}) {
        // For each room the counts lie just under it, at it, just over it and past twice it, and
        // 3000 forces many growths.
        for (const int count : {0, 1, room - 1, room, room + 1, 2 * room + 1, 3000}) {
            for (int edit = 0; edit < 7; ++edit) {
                // Erasing takes an entry that exists, so the three erasing rows are left out for
                // the empty list.
                if (count == 0 && edit >= 1 && edit <= 3)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 in room for %2, %3").arg(count).arg(room).arg(edits[edit])))
                    << count << room << edit;
            }
        }
    }
}

void TestSvgElement::attributeListKeepsEachIdWithItsValue()
{
    QFETCH(int, count);
    QFETCH(int, room);
    QFETCH(int, edit);
    // Ids far apart, some past 16 bits; written from the last down, so that
    // every write moves the entries already there.
    const auto idOf = [](int i) { return 40000 * i + 7; };
    // The text names the id and the round of the write, so the check can tell a value under the
    // wrong id from an old value under the right one. Ids that divide by three get a short text,
    // the others a long one.
    const auto valueOf = [](int id, int round) {
        return std::to_wstring(id) + L'/' + std::to_wstring(round) + std::wstring(size_t(id % 3 ? 30 : 1), L'v');
    };
    CSVGAttributeList list{size_t(room)};
    std::map<int, std::wstring> model;
    // The model is an ordered map written along with the list. It is simple enough to be taken as
    // right and gives the expected order as well as the values.
    for (int i = count - 1; i >= 0; --i) {
        list.set(idOf(i), valueOf(idOf(i), 0));
        model[idOf(i)] = valueOf(idOf(i), 0);
    }
    CSVGAttributeList copy;
    std::map<int, std::wstring> copyModel;
    switch (edit) {
    case 1:
    case 2:
    case 3: {
        // The three rows share their code: front is position 0, middle is count / 2 and back is
        // count - 1, which is the same entry when there is only one.
        const int id = idOf(edit == 1 ? 0 : edit == 2 ? count / 2 : count - 1);
        list.erase(id);
        model.erase(id);
        break;
    }
    case 4:
        // The copy gets an array of its own; the list keeps the shared one.
        copy = list;
        copyModel = model;
        // The new id lies directly beside one that is held, so the check for neighbours below has
        // a case in which the neighbour really exists. In an empty list it is simply the first
        // entry.
        copy.set(idOf(count / 2) + 1, valueOf(idOf(count / 2) + 1, 1));
        copyModel[idOf(count / 2) + 1] = valueOf(idOf(count / 2) + 1, 1);
        if (count > 0) {
            // The first entry is written over as well, with round 2 in its text. If the list still
            // shared its array with the copy, it would show round 2 where its own model says round
            // 0.
            copy.set(idOf(0), valueOf(idOf(0), 2));
            copyModel[idOf(0)] = valueOf(idOf(0), 2);
        }
        break;
    case 5:
        // Asking for room may give more than was asked for, so only the lower limit is checked. Id
        // 3 lies below the lowest id in use, 7, and therefore goes to the front after the growth.
        list.reserve(size_t(2 * count + room));
        QVERIFY(list.capacity() >= size_t(2 * count + room));
        list.set(3, valueOf(3, 1));
        model[3] = valueOf(3, 1);
        break;
    case 6:
        // Clearing must leave a list that can be used again. Only every other id is written back,
        // so an entry left over from before would be found by the size or by the neighbour check.
        list.clear();
        model.clear();
        for (int i = 0; i < count; i += 2) {
            list.set(idOf(i), valueOf(idOf(i), 3));
            model[idOf(i)] = valueOf(idOf(i), 3);
        }
        break;
    }
    const auto check = [&idOf](const CSVGAttributeList& got, const std::map<int, std::wstring>& want) {
        // Two different counts are compared with the model, the list's own size and the distance
        // between its iterators, before either iterator is moved.
        if (got.size() != want.size() || size_t(got.end() - got.begin()) != want.size())
            return false;
        auto w = want.begin();
        auto step = got.begin();
        for (const auto& [id, value] : got) {
            if (id != w->first || value.str() != w->second)
                return false;
            // The same entry reached by a step from the front.
            const auto at = got.begin() + std::distance(want.begin(), w);
            // Three ways to the same entry are compared: the walk, a jump from the front and a
            // step at a time. The jump must lead to the very same text and not just to equal
            // characters.
            if (at->first != id || !at->second.SharesWith(value) || (*step).first != id)
                return false;
            // Looking an id up goes another way through the list than walking it, so each held id
            // is looked up as well, as shared text and as a plain value.
            const CSVGSharedText* found = got.findShared(id);
            if (!found || found->str() != w->second || got.value(id) != w->second)
                return false;
            // Ids beside a held one are not held.
            if ((got.find(id + 1) != nullptr) != (want.count(id + 1) > 0))
                return false;
            ++w;
            ++step;
        }
        // The walk must end where the list ends. An id below all others, here a negative one, is
        // not found, and the map made of the list equals the model.
        return step == got.end() && !got.find(idOf(-1)) && got.toMap() == CSVGAttributeMap(want.begin(), want.end());
    };
    QVERIFY(check(list, model));
    // The copy has its own model. It was changed and the list was not, so both have to be checked
    // to show that neither wrote into the other.
    if (edit == 4)
        QVERIFY(check(copy, copyModel));
}

void TestSvgElement::attributeValuesStayApartWhenShared_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("short over short") << "#000000" << "#ffffff";
    QTest::newRow("empty over short") << "0.3" << "";
    QTest::newRow("short over empty") << "" << "1";
    QTest::newRow("long over long") << QString(300, 'a') << QString(300, 'b');
    // Texts of up to 24 characters are shared through a table and longer ones are not, so the rows
    // at 24 and 25 lie on the two sides of that limit.
    QTest::newRow("at the shared length") << QString(24, 'x') << QString(24, 'y');
    QTest::newRow("just past it") << QString(25, 'x') << QString(25, 'y');
    QTest::newRow("beyond one unit") << QString::fromUcs4(U"\U0001F600ab") << "ab";
    QTest::newRow("equal") << "visible" << "visible";
    // The replacement has the same length in characters but is held differently, one byte a
    // character for plain ASCII and wide otherwise, so writing over it has to change the form too.
    QTest::newRow("long ascii over long wide") << QString(29, 'a') + QChar(0xE9) << QString(30, 'a');
    QTest::newRow("long wide over long ascii") << QString(30, 'a') << QString(29, 'a') + QChar(0xE9);
    QTest::newRow("long ascii over its prefix") << QString(40, 'c') << QString(39, 'c');
}

void TestSvgElement::attributeValuesStayApartWhenShared()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Equal values share one text, and a copied list shares its source's:
    // a later write into one list must leave every other as it was.
    const std::wstring a = first.toStdWString(), b = second.toStdWString();
    // Four lists come to hold the first value in four ways: written twice from the same string,
    // copied as a list and taken from another list's entry. Then they are changed one at a time.
    CSVGAttributeList one, two;
    one.set(SVG_ATTR_FILL, a);
    two.set(SVG_ATTR_FILL, a);
    CSVGAttributeList copy = one;
    CSVGAttributeList fromValue;
    // The entry's text is handed on as it is, under another id, so this list shares a text with
    // the first without sharing its entries.
    fromValue.set(SVG_ATTR_STROKE, one.begin()->second);
    two.set(SVG_ATTR_FILL, b);
    QCOMPARE(q(one.value(SVG_ATTR_FILL)), first);
    QCOMPARE(q(two.value(SVG_ATTR_FILL)), second);
    copy.set(SVG_ATTR_FILL, std::wstring(b));
    QCOMPARE(q(one.value(SVG_ATTR_FILL)), first);
    QCOMPARE(q(copy.value(SVG_ATTR_FILL)), second);
    // Consecutive ids written in place over a shared value.
    CSVGAttributeList::Run run = fromValue.run(SVG_ATTR_STROKE);
    // A run writes values to ids that follow one another. The text it replaces is still used by
    // the first list, so it must be exchanged here and not changed in place.
    run.put(b);
    QCOMPARE(q(fromValue.value(SVG_ATTR_STROKE)), second);
    QCOMPARE(q(one.value(SVG_ATTR_FILL)), first);
    // A value outlives the list it was read from.
    one.clear();
    // The first list was emptied just before, and the others must not notice.
    QCOMPARE(q(copy.value(SVG_ATTR_FILL)), second);
    QCOMPARE(q(two.value(SVG_ATTR_FILL)), second);
    // Even an empty value counts as held: find gives a pointer, and what it points to is empty. A
    // missing id would give null.
    QCOMPARE(bool(copy.find(SVG_ATTR_FILL)), true);
    QCOMPARE(copy.find(SVG_ATTR_FILL)->empty(), b.empty());

    // The same through elements: one shape's write leaves the other's fill.
    CSVGDocument doc;
    CSVGElementStyleable* left = styled(addGroup(doc, doc.GetSvgRoot(), L"left"));
    CSVGElementStyleable* right = styled(addGroup(doc, doc.GetSvgRoot(), L"right"));
    left->SetAttribute(L"fill", a, false);
    right->SetAttribute(L"fill", a, false);
    right->SetAttribute(L"fill", b, true);
    QCOMPARE(q(left->GetAttribute(L"fill")), first);
    // An empty fill counts as no fill in the cascade, which then puts in the default black. A fill
    // that was given comes through unchanged.
    QCOMPARE(q(left->GetComputedStyleValue(SVG_ATTR_FILL)), first.isEmpty() ? QStringLiteral("#000000") : first);
    QCOMPARE(q(right->GetAttribute(L"fill")), second);
}

void TestSvgElement::attributeValuesSharedAcrossThreads()
{
    // Every thread copies the same list (its texts counted from all of
    // them at once), writes its own values over some and frees its copies;
    // the lists each made are read after.
    constexpr int kThreads = 4, kLists = 2000;
    // Five values under the ids 1 to 5, four short ones and one long one. The short texts go
    // through the shared table and the long one does not, so both kinds are counted from several
    // threads.
    const std::vector<std::wstring> values{L"#000000", L"#3779b1", L"0.3", L"visible", std::wstring(40, L'd')};
    CSVGAttributeList prototype;
    for (size_t v = 0; v < values.size(); ++v)
        prototype.set(int(v + 1), values[v]);
    // One vector per thread, made before the threads start. Each thread adds to its own only, so
    // no lock is needed and nothing moves under another thread.
    std::vector<std::vector<CSVGAttributeList>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&values, &prototype, &made, t] {
            for (int i = 0; i < kLists; ++i) {
                CSVGAttributeList list = prototype;
                // Thread t writes its own value over one id that changes with i. Lists with an
                // even i are freed on the thread and those with an odd i are kept, so texts are
                // released and held at the same time.
                list.set(int(i % values.size() + 1), values[size_t(t) % values.size()]);
                if (i % 2)
                    made[size_t(t)].push_back(list);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        QCOMPARE(int(made[size_t(t)].size()), kLists / 2);
        // The kept lists have the odd numbers, so list k came from i = 2k + 1. For k = 3 that is
        // 7, and 7 % 5 = 2 means that id 3 holds the thread's value while the others are as in the
        // prototype.
        for (int k = 0; k < kLists / 2; ++k) {
            const int i = 2 * k + 1;
            const CSVGAttributeList& list = made[size_t(t)][size_t(k)];
            for (size_t v = 0; v < values.size(); ++v) {
                const bool written = int(v) == i % int(values.size());
                QVERIFY(list.value(int(v + 1)) == values[written ? size_t(t) % values.size() : v]);
            }
        }
    }
    // The prototype was copied thousands of times and never written, so it has to be what it was.
    for (size_t v = 0; v < values.size(); ++v)
        QVERIFY(prototype.value(int(v + 1)) == values[v]);
}

void TestSvgElement::copiedListSharesItsEntriesUntilWritten_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("stillShared");
    // Writing what is already there must not cost a copy of the entries. The same goes for erasing
    // an id that is not held; the other rows change something or ask for room and end the sharing.
    QTest::newRow("same value again") << 0 << true;
    QTest::newRow("same shared text again") << 1 << true;
    QTest::newRow("new value") << 2 << false;
    QTest::newRow("new id between") << 3 << false;
    QTest::newRow("new id at the end") << 4 << false;
    QTest::newRow("erased") << 5 << false;
    QTest::newRow("erased, not there") << 6 << true;
    QTest::newRow("cleared") << 7 << false;
    QTest::newRow("run over the values") << 8 << false;
    QTest::newRow("room made") << 9 << false;
}

void TestSvgElement::copiedListSharesItsEntriesUntilWritten()
{
    QFETCH(int, change);
    QFETCH(bool, stillShared);
    CSVGAttributeList original;
    original.set(SVG_ATTR_FILL, L"#3779b1");
    original.set(SVG_ATTR_STROKE, std::wstring(40, L's'));
    original.set(SVG_ATTR_STROKE_WIDTH, L"0.3");
    const CSVGAttributeMap before = original.toMap();
    // Sharing has two sides, and the one that is written has to step away, whichever it is. In the
    // second round the original is the one that changes and the copy is the one that has to stay
    // as it was.
    for (int side = 0; side < 2; ++side) {
        // The change goes to the copy, then to the original with the copy kept.
        CSVGAttributeList copy = original;
        QVERIFY(copy.SharesWith(original));
        // Two names for the same pair of lists, so the switch below does not have to know which
        // side it works on.
        CSVGAttributeList& changed = side == 0 ? copy : original;
        const CSVGAttributeList& kept = side == 0 ? original : copy;
        const CSVGAttributeMap keptBefore = kept.toMap();
        switch (change) {
        case 0: changed.set(SVG_ATTR_FILL, std::wstring(L"#3779b1")); break;
        // The text comes from the list that is kept, so it is the very one the changed list holds
        // already. This can be noticed by the pointer, without comparing characters.
        case 1: changed.set(SVG_ATTR_STROKE, *kept.findShared(SVG_ATTR_STROKE)); break;
        case 2: changed.set(SVG_ATTR_FILL, L"#000000"); break;
        case 3: changed.set(SVG_ATTR_STROKE + 1, L"between"); break;
        case 4: changed.set(SVG_ATTR_FIXED_COUNT + 5, L"last"); break;
        case 5: changed.erase(SVG_ATTR_STROKE); break;
        case 6: changed.erase(SVG_ATTR_ID); break;
        case 7: changed.clear(); break;
        case 8: {
            CSVGAttributeList::Run run = changed.run(SVG_ATTR_FILL);
            run.put(L"#ffffff");
            break;
        }
        // Room for 40 entries needs a larger array, so the list leaves the shared one although no
        // value differs.
        case 9: changed.reserve(40); break;
        }
        QCOMPARE(changed.SharesWith(kept), stillShared);
        QVERIFY(kept.toMap() == keptBefore);
        if (side == 0)
            QVERIFY(original.toMap() == before);
        // What the changed list holds is what a list of its own would.
        CSVGAttributeList alone;
        // Rebuilds the expected content from scratch in a list that shares its entries with no
        // other, starting from what both held before the change.
        for (const auto& [id, value] : keptBefore)
            alone.set(id, value);
        // The same changes once more. Those that are missing here, the repeated values, the erased
        // id that was not there and the extra room, leave the content alone and fall to the
        // default.
        switch (change) {
        case 2: alone.set(SVG_ATTR_FILL, L"#000000"); break;
        case 3: alone.set(SVG_ATTR_STROKE + 1, L"between"); break;
        case 4: alone.set(SVG_ATTR_FIXED_COUNT + 5, L"last"); break;
        case 5: alone.erase(SVG_ATTR_STROKE); break;
        case 7: alone.clear(); break;
        case 8: alone.set(SVG_ATTR_FILL, L"#ffffff"); break;
        default: break;
        }
        QVERIFY(changed.toMap() == alone.toMap());
        if (side == 1)
            original = CSVGAttributeList();
    }
    // An element's record keeps the values it was made of.
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    g->SetAttribute(L"name", L"before", false);
    const CRecordAttributes record = g->RecordAttributes();
    // The record was taken before this write. It may share the element's entries, so the write has
    // to leave them to the record and give the element its own.
    g->SetAttribute(L"name", L"after", false);
    QCOMPARE(record.value(QStringLiteral("name")), QStringLiteral("before"));
    QCOMPARE(g->RecordAttributes().value(QStringLiteral("name")), QStringLiteral("after"));
}

void TestSvgElement::listsTextAndLinkReadAsLastWritten()
{
    // Written, written over and emptied again: each reads its last write,
    // whether or not the element held any of them before.
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    CSVGElement* leaf = addGroup(doc, g, L"leaf");
    CSVGElement* other = addGroup(doc, doc.GetSvgRoot(), L"other");
    // None of these was ever set. Reading must give empty lists and no link instead of failing on
    // something that was never made.
    QVERIFY(g->OwnGoodsList().isEmpty() && leaf->GetExtraGoodsList().isEmpty() && !leaf->GetOffsetLink());
    const QVector<GoodsInfo> goods{GoodsInfo{QStringLiteral("a"), 1}, GoodsInfo{QStringLiteral("b"), 2}};
    // Goods set on the group reach the leaf below it. Topics set on the leaf two steps later do
    // not go up to the group.
    g->SetGoodsList(goods);
    QCOMPARE(leaf->OwnGoodsList().size(), 2);
    QCOMPARE(leaf->OwnGoodsList().at(1).id, QStringLiteral("b"));
    leaf->SetTopicList({QStringLiteral("t")});
    QCOMPARE(leaf->OwnTopicList(), QVector<QString>{QStringLiteral("t")});
    QVERIFY(g->OwnTopicList().isEmpty());
    leaf->SetParentGoodsList(goods);
    QCOMPARE(leaf->OwnParentGoodsList().size(), 2);
    leaf->SetExtraGoodsList(goods.mid(1));
    QCOMPARE(leaf->GetExtraGoodsList().size(), 1);
    leaf->SetOffsetLink(other);
    QCOMPARE(leaf->GetOffsetLink(), other);
    QCOMPARE(g->GetDescendants().size(), 1);
    QCOMPARE(g->GetChildrenList().size(), 1);
    // An empty list goes down the tree like a full one, so the leaf loses its goods with the
    // group. The leaf's own topics, extra goods and link have to be emptied one by one.
    g->SetGoodsList({});
    leaf->SetTopicList({});
    leaf->SetExtraGoodsList({});
    leaf->SetOffsetLink(nullptr);
    QVERIFY(g->OwnGoodsList().isEmpty() && leaf->OwnGoodsList().isEmpty());
    QVERIFY(leaf->OwnTopicList().isEmpty() && leaf->GetExtraGoodsList().isEmpty());
    // The parent's goods are kept as a list of their own, which emptying the others does not
    // touch.
    QCOMPARE(leaf->OwnParentGoodsList().size(), 2);
    QVERIFY(!leaf->GetOffsetLink());
    QVERIFY(other->GetChildrenList().isEmpty());

    std::unique_ptr<CSVGElement> title(doc.CreateElement(L"title"));
    title->SetText(L"words", false);
    // Emptied again, the text leaves no trace in the file: the tag is closed in itself, as if no
    // text had ever been set.
    title->SetText(L"", false);
    QCOMPARE(xml(title.get()), QStringLiteral("<title/>\n"));
    title->SetText(L"again", false);
    QCOMPARE(q(title->GetText()), QStringLiteral("again"));
}

void TestSvgElement::valuesOrderAsTheirWideTexts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString acute(QChar(0xE1));
    QTest::newRow("ascii equal") << "path_12" << "path_12";
    QTest::newRow("ascii by character") << "path_12" << "path_9";
    QTest::newRow("ascii prefix") << "path_1" << "path_12";
    QTest::newRow("ascii shorter but later") << "z" << "aaaa";
    QTest::newRow("empty and ascii") << "" << "a";
    QTest::newRow("empty and wide") << "" << acute;
    QTest::newRow("ascii before wide") << "az" << "a" + acute;
    QTest::newRow("wide before ascii") << QString(QChar(0x41)) + acute << "B";
    QTest::newRow("ascii prefix of wide") << "ab" << "ab" + acute;
    QTest::newRow("wide prefix of ascii") << acute << acute + "b";
    QTest::newRow("wide by character") << acute + "a" << acute + "b";
    QTest::newRow("wide equal") << "x" + acute << "x" + acute;
    QTest::newRow("long ascii by last") << QString(40, 'a') + 'b' << QString(41, 'a');
}

// Short and long, one-byte and wide texts must sort exactly as their wide forms would, whatever
// form each one is held in. Otherwise the order of names would depend on how they happen to be
// stored.
void TestSvgElement::valuesOrderAsTheirWideTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const std::wstring a = first.toStdWString(), b = second.toStdWString();
    // The sign only: 1, 0 or -1. The comparison of wide strings may give back any positive or
    // negative number, while the shared text promises these three.
    const int expected = (a.compare(b) > 0) - (a.compare(b) < 0);
    // The second made on another thread, so that equal texts are two texts.
    const CSVGSharedText one = CSVGSharedText::Of(a), two = CSVGSharedText::Of(b + L"!");
    CSVGSharedText other;
    // Each thread has its own table of short texts, so this one is a separate text even if the
    // characters are the same. The comparison then has to look at the characters and cannot finish
    // at the pointer.
    std::thread([&other, &b] { other = CSVGSharedText::Of(b); }).join();
    QVERIFY(!other.SharesWith(one));
    QCOMPARE(CSVGSharedText::Compare(one, other), expected);
    // Turned round, the comparison gives the opposite sign, also when one side is one-byte and the
    // other wide.
    QCOMPARE(CSVGSharedText::Compare(other, one), -expected);
    QCOMPARE(one.CompareTo(b), expected);
    QCOMPARE(other.CompareTo(a), -expected);
    QCOMPARE(CSVGSharedText::Compare(one, one), 0);
    // With the mark added the second text is at least one character longer, so even rows with
    // equal texts compare a text with a longer one that starts with it: path_12 comes before
    // path_12 and its mark.
    const int withMark = (a.compare(b + L"!") > 0) - (a.compare(b + L"!") < 0);
    QCOMPARE(CSVGSharedText::Compare(one, two), withMark);
}

void TestSvgElement::longValueComparesByItsCharacters_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("other");
    QTest::newRow("equal ascii") << QString(30, 'a') << QString(30, 'a');
    QTest::newRow("last differs") << QString(30, 'a') << QString(29, 'a') + 'b';
    QTest::newRow("one longer") << QString(30, 'a') << QString(31, 'a');
    QTest::newRow("one past ascii") << QString(30, 'a') << QString(29, 'a') + QChar(0xE1);
    QTest::newRow("wide equal") << QString(29, 'a') + QChar(0xE1) << QString(29, 'a') + QChar(0xE1);
    QTest::newRow("short and long") << QString(3, 'a') << QString(30, 'a');
}

void TestSvgElement::longValueComparesByItsCharacters()
{
    QFETCH(QString, held);
    QFETCH(QString, other);
    const std::wstring a = held.toStdWString(), b = other.toStdWString();
    const CSVGSharedText one = CSVGSharedText::Of(a), two = CSVGSharedText::Of(b);
    // The size counts characters in either form, so a text held one byte a character has the same
    // size as its wide source.
    QCOMPARE(one.size(), a.size());
    // Equality is asked in both directions and against shared texts, wide strings and plain
    // pointers, since each pairing can have a comparison of its own.
    QCOMPARE(one == two, a == b);
    QCOMPARE(two == one, a == b);
    QCOMPARE(one == b, a == b);
    QCOMPARE(b == one, a == b);
    QCOMPARE(one != b, a != b);
    QCOMPARE(one == b.c_str(), a == b);
    QVERIFY(one == a);
    // Asking for the wide string makes the wide form of a text held in bytes. The comparison at
    // the end then runs on a text that has both.
    QCOMPARE(q(one.str()), held);
    QCOMPARE(q(std::wstring(one.data(), one.size())), held);
    // Compared before and after the wide form was made.
    QCOMPARE(one == two, a == b);
}

// Long texts are narrowed many characters at a time: one character past
// ASCII anywhere (whatever its place in a block, or its low byte) keeps the
// text wide, and either way it reads back as it was.
void TestSvgElement::longValueHeldOneByteACharacterOnlyWhenAscii_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("unit");
    // The lengths lie around 32 and 48, so there are texts that fill whole blocks and texts that
    // leave a few characters over for a slower rest.
    for (const int length : {25, 31, 32, 33, 47, 48, 49, 64, 100}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 ascii").arg(length))) << length << -1 << 0;
        for (const int at : {0, 15, 16, 31, length - 1}) {
            if (at >= length)
                continue;
            // 0x80 is the first unit past ASCII. 0x161 and 0x4E2D have the low bytes 0x61 and
            // 0x2D, which are plain ASCII on their own, so a test that looked at the low byte
            // alone would take them for the letter a and a hyphen.
            for (const int unit : {0x80, 0xE1, 0x161, 0x4E2D})
                QTest::newRow(qPrintable(QStringLiteral("%1 with U+%2 at %3").arg(length).arg(unit, 0, 16).arg(at)))
                    << length << at << unit;
        }
    }
    // Lengths past what a narrower count than 32 bits holds.
    for (const int length : {255, 256, 65535, 65536, 70001, (1 << 24) + 3})
        QTest::newRow(qPrintable(QStringLiteral("%1 ascii").arg(length))) << length << -1 << 0;
    QTest::newRow("70001 with U+e1 at its end") << 70001 << 70000 << 0xE1;
}

void TestSvgElement::longValueHeldOneByteACharacterOnlyWhenAscii()
{
    QFETCH(int, length);
    QFETCH(int, at);
    QFETCH(int, unit);
    std::wstring source;
    // Starts as printable ASCII: (i * 7) % 95 stays under 95, which gives the units 32 to 126, and
    // neighbours differ, so characters that changed places would be noticed. A row may then put
    // one other unit into the text.
    for (int i = 0; i < length; ++i)
        source += wchar_t(L' ' + (i * 7) % 95);
    if (at >= 0)
        source[size_t(at)] = wchar_t(unit);
    const CSVGSharedText text = CSVGSharedText::Of(source);
    // The one-byte form exists exactly when no unit was replaced; a single wide character anywhere
    // keeps the whole text wide.
    QCOMPARE(text.AsciiChars() != nullptr, at < 0);
    if (const char* ascii = text.AsciiChars()) {
        QVERIFY(std::equal(source.begin(), source.end(), ascii, [](wchar_t w, char c) { return w == wchar_t(c); }));
        // Readers that stop at a 0 find one after the characters.
        QCOMPARE(ascii[source.size()], '\0');
    }
    QCOMPARE(text.size(), source.size());
    QVERIFY(text.ToWString() == source);
    QVERIFY(text.str() == source);
    // Given a string it may take over, the text can be made in another way than by copying, so
    // that way is tried too. The source is kept untouched for the comparison.
    std::wstring moved = source;
    QVERIFY(CSVGSharedText::Of(std::move(moved)).str() == source);
    // The same text written as bytes, where each unit is one.
    if (unit < 0x100) {
        // Just the units that fit a byte can be written this way. A byte past ASCII has to be read
        // as the character of that number, so the text made from it is wide, equal to the source
        // and without a one-byte form.
        std::string bytes;
        for (const wchar_t ch : source)
            bytes += char(ch);
        const CSVGSharedText fromBytes = CSVGSharedText::OfAscii(bytes);
        QCOMPARE(fromBytes.AsciiChars() != nullptr, at < 0);
        if (const char* ascii = fromBytes.AsciiChars())
            QCOMPARE(ascii[source.size()], '\0');
        QCOMPARE(fromBytes.size(), source.size());
        QVERIFY(fromBytes.ToWString() == source);
        QVERIFY(fromBytes.str() == source);
    }
}

// The wide form of a one-byte text is made at the first request. When several threads ask
// together, one result must win and be given to them all; otherwise a caller could hold a pointer
// to a form that is thrown away.
void TestSvgElement::longAsciiValueWidenedOnceAcrossThreads()
{
    // Threads ask at once for the wide form of the same one-byte texts:
    // each gets the same whole text.
    constexpr int kThreads = 8, kTexts = 200;
    std::vector<std::wstring> sources;
    std::vector<CSVGSharedText> texts;
    for (int i = 0; i < kTexts; ++i) {
        // The shortest of these has 25 characters, one more than the shared table takes, so the
        // texts are long ones and each has its own wide form.
        sources.push_back(L"M" + std::to_wstring(i) + L" 0 C1 2 3 4 5 6 L7 8 Z " + std::wstring(size_t(i), L'x'));
        texts.push_back(CSVGSharedText::Of(sources.back()));
    }
    std::vector<std::vector<const std::wstring*>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&texts, &seen, t] {
            for (const CSVGSharedText& text : texts) {
                // The copy is gone at the end of each round, while the pointer is kept. It stays
                // valid because the copy only shares the text, which the vector outside holds on
                // to.
                CSVGSharedText copy = text;
                seen[size_t(t)].push_back(&copy.str());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < kTexts; ++i) {
        QVERIFY(texts[size_t(i)].AsciiChars());
        QVERIFY(texts[size_t(i)].str() == sources[size_t(i)]);
        // Addresses are compared and not characters: equal characters in two different places
        // would mean that the wide form was made twice.
        for (int t = 0; t < kThreads; ++t)
            QCOMPARE(seen[size_t(t)][size_t(i)], &texts[size_t(i)].str());
    }
}

// Short texts are shared through the table and held one byte a character
// when all of them are ASCII, up to the table's limit and past it.
void TestSvgElement::shortValueReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("ascii");
    QTest::newRow("empty") << QString() << QStringLiteral("0") << true;
    QTest::newRow("one") << QStringLiteral("0") << QStringLiteral("1") << true;
    QTest::newRow("three") << QStringLiteral("1.5") << QStringLiteral("1.6") << true;
    QTest::newRow("four") << QStringLiteral("none") << QStringLiteral("nonf") << true;
    QTest::newRow("id") << QStringLiteral("path_123") << QStringLiteral("path_124") << true;
    // The lengths 23, 24 and 25 lie around the limit of the table of shared texts. What is read
    // back must not depend on the side a value falls on.
    QTest::newRow("23") << QString(23, 'a') << QString(22, 'a') + 'b' << true;
    QTest::newRow("24") << QString(24, 'a') << QString(23, 'a') + 'b' << true;
    QTest::newRow("25") << QString(25, 'a') << QString(24, 'a') + 'b' << true;
    QTest::newRow("last past ascii") << QStringLiteral("ab") + QChar(0xE1) << QStringLiteral("aba") << false;
    QTest::newRow("first past ascii") << QChar(0x80) + QStringLiteral("0") << QStringLiteral("00") << false;
    QTest::newRow("24 past ascii") << QString(23, 'a') + QChar(0x4E2D) << QString(24, 'a') << false;
    // The unit 0x161 has the low byte of the letter a. If the value were cut down to bytes it
    // would read as aa, which is the text it is compared with.
    QTest::newRow("low byte ascii") << QStringLiteral("a") + QChar(0x161) << QStringLiteral("aa") << false;
    QTest::newRow("delete") << QStringLiteral("a") + QChar(0x7F) << QStringLiteral("a") + QChar(0x7E) << true;
    // A zero in the middle is a character like others. If some comparison stopped there, the value
    // would look equal to the single a beside it.
    QTest::newRow("embedded zero") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("a")
                                   << true;
}

void TestSvgElement::shortValueReadsBackAsWritten()
{
    QFETCH(QString, value);
    QFETCH(QString, other);
    QFETCH(bool, ascii);
    const std::wstring source = value.toStdWString(), changed = other.toStdWString();
    const CSVGSharedText text = CSVGSharedText::Of(source);
    QCOMPARE(text.size(), source.size());
    QCOMPARE(text.empty(), source.empty());
    // The empty text has no one-byte form to point to, although there is nothing in it that is not
    // ASCII, so the condition asks for characters as well.
    QCOMPARE(text.AsciiChars() != nullptr, ascii && !source.empty());
    if (const char* chars = text.AsciiChars()) {
        QVERIFY(std::equal(source.begin(), source.end(), chars,
                           [](wchar_t w, char c) { return w == wchar_t(static_cast<unsigned char>(c)); }));
        QCOMPARE(chars[source.size()], '\0');
    }
    QVERIFY(text.ToWString() == source);
    // Read through a room that held other characters before.
    std::wstring room = L"left over from before, longer than most";
    // The caller lends a string for the wide form to be made in. What it held before is longer
    // than most values, so leftovers behind the end would show.
    QVERIFY(text.WideIn(room) == source);
    QVERIFY(text == source);
    QCOMPARE(text == changed, source == changed);
    // The same value met again shares the text; a different one does not.
    const CSVGSharedText again = CSVGSharedText::Of(source);
    QVERIFY(again == text);
    // Values of 1 to 24 characters met twice on one thread are one text. Longer ones and the empty
    // one are left out, as nothing is promised about sharing for them.
    if (!source.empty() && source.size() <= 24)
        QVERIFY(again.SharesWith(text));
    // Written as bytes, the same, shared alike.
    if (std::all_of(source.begin(), source.end(), [](wchar_t ch) { return ch >= 0 && ch < 0x100; })) {
        // The same characters given as bytes have to find the text in the table that the wide
        // string put there, so both ways of making a text must look it up by the same key.
        std::string bytes;
        for (const wchar_t ch : source)
            bytes += char(ch);
        const CSVGSharedText fromBytes = CSVGSharedText::OfAscii(bytes);
        QVERIFY(fromBytes.ToWString() == source);
        QCOMPARE(fromBytes.AsciiChars() != nullptr, ascii && !source.empty());
        if (!source.empty() && source.size() <= 24)
            QVERIFY(fromBytes.SharesWith(text));
    }
    const CSVGSharedText second = CSVGSharedText::Of(changed);
    // Two different values must not end up on one text, not even if the table puts them in the
    // same place.
    QVERIFY(!second.SharesWith(text));
    QVERIFY(second.ToWString() == changed);
    QCOMPARE(second == text, source == changed);
    // Read through a list, copied, then written over in the copy only.
    CSVGAttributeList list;
    // One entry is made from a string and one from an existing text. The copy then changes the
    // first of them and adds a third from a string it may take over, and the original must show
    // none of this.
    list.set(SVG_ATTR_ID, source);
    list.set(SVG_ATTR_FILL, text);
    CSVGAttributeList copy = list;
    copy.set(SVG_ATTR_ID, changed);
    std::wstring moved = source;
    copy.set(SVG_ATTR_STROKE, std::move(moved));
    QVERIFY(list.value(SVG_ATTR_ID) == source);
    QVERIFY(list.findShared(SVG_ATTR_FILL)->ToWString() == source);
    QVERIFY(copy.value(SVG_ATTR_ID) == changed);
    QVERIFY(copy.value(SVG_ATTR_FILL) == source);
    QVERIFY(copy.value(SVG_ATTR_STROKE) == source);
    // The wide form, once made, reads the same and leaves the one-byte form.
    QVERIFY(text.str() == source);
    QVERIFY(std::wstring(text.data(), text.size()) == source);
    // The one-byte form is still there after the wide one was made, so code that holds a pointer
    // to it is not let down by another caller asking for the wide text.
    QCOMPARE(text.AsciiChars() != nullptr, ascii && !source.empty());
    QVERIFY(text.ToWString() == source);
}

void TestSvgElement::shortValuesSharedAcrossThreadsReadBack()
{
    // Threads meet the same short values in their own tables and read the
    // ones of a list made on this thread, its wide forms made at once.
    constexpr int kThreads = 8, kValues = 300;
    std::vector<std::wstring> sources;
    CSVGAttributeList list(kValues);
    for (int i = 0; i < kValues; ++i) {
        // Counting modulo 150 makes each value occur twice in the list of 300: entry i and entry i
        // + 150 have the same number and the same added characters, since 150 divides by 3 and by
        // 5.
        sources.push_back(L"id_" + std::to_wstring(i % 150) + (i % 3 ? L"" : L"\u00e1"));
        // Every fifth value gets a character past ASCII in its second place, so the threads meet
        // one-byte and wide texts in a mix.
        if (i % 5 == 0)
            sources.back()[1] = wchar_t(0xE1);
        list.set(CSVGAttributeId(i), sources.back());
    }
    // Each thread counts into its own place, which needs no lock. The numbers are looked at after
    // all threads are done.
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 100; ++round) {
            CSVGAttributeList own = list;
            for (int i = 0; i < kValues; ++i) {
                // The threads start 37 entries apart and so meet the values in different orders,
                // which lets their tables fill differently while they ask for the same wide forms.
                const int at = (i + 37 * t) % kValues;
                const std::wstring& source = sources[size_t(at)];
                const CSVGSharedText mine = CSVGSharedText::Of(source);
                const CSVGSharedText* held = own.findShared(CSVGAttributeId(at));
                if (!held || !(mine == *held) || held->str() != source || mine.ToWString() != source)
                    ++wrong[size_t(t)];
                // Puts a text from this thread's own table in the place of an equal one made on
                // the main thread, in a copy that no other thread sees. The shared list has to
                // come out unchanged.
                own.set(CSVGAttributeId(at), mine);
                if (own.value(CSVGAttributeId(at)) != source)
                    ++wrong[size_t(t)];
            }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        QCOMPARE(wrong[size_t(t)], 0);
    for (int i = 0; i < kValues; ++i)
        QVERIFY(list.value(CSVGAttributeId(i)) == sources[size_t(i)]);
}

void TestSvgElement::numbersAreWrittenWholeOrWithTwoDecimals()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"g"));
    // A whole number is written without a point and others with two decimals, so 2.5 becomes 2.50.
    // Reading it as a number gives 2.5 again, and a missing attribute reads as 0.
    element->SetAttributeNumber(L"x", 2.5f, false);
    element->SetAttributeNumber(L"y", 3.0f, false);
    QCOMPARE(q(element->GetAttribute(L"x")), QStringLiteral("2.50"));
    QCOMPARE(q(element->GetAttribute(L"y")), QStringLiteral("3"));
    QCOMPARE(element->GetAttributeNumber(L"x"), 2.5f);
    QCOMPARE(element->GetAttributeNumber(L"missing"), 0.0f);
    QCOMPARE(xml(element.get()), QStringLiteral("<g x=\"2.50\" y=\"3\"/>\n"));
}

void TestSvgElement::numberRunIsWrittenAsEachNumberAlone_data()
{
    // Ids set before the run ("93=text,..."), the run's first id and its
    // numbers.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<float>>("numbers");
    // Values on the edge of rounding to two decimals and a negative zero, where a faster way of
    // writing numbers is most likely to differ from the ordinary one.
    const QList<float> edges{0.005f, -0.004999f, 2.675f, -0.0f};
    QTest::newRow("none set") << QString() << 93 << edges;
    QTest::newRow("all set, longer texts before")
        << QStringLiteral("93=123456.78,94=-99999.5,95=1000000,96=7.25") << 93 << edges;
    QTest::newRow("some set, gaps between")
        << QStringLiteral("94=1,96=22222.25") << 93 << QList<float>{1e13f, 1e-7f, 2147483648.0f, -2147483904.0f};
    // The entries on both sides of the run must stay where they are with their own values while up
    // to four entries are put between them.
    QTest::newRow("neighbours on both sides")
        << QStringLiteral("5=a,92=left,97=right,108=far") << 93 << QList<float>{-0.015f, 0.995f, 99.999f, 1.0001f};
    QTest::newRow("run past every set id") << QStringLiteral("3=x,4=y") << 100 << QList<float>{3.0f, -7.5f};
    QTest::newRow("run before every set id") << QStringLiteral("105=x,106=y") << 20 << QList<float>{0.125f};
    QTest::newRow("not finite") << QStringLiteral("94=5") << 93
                                << QList<float>{std::numeric_limits<float>::infinity(), -FLT_MAX, FLT_MAX,
                                                std::numeric_limits<float>::quiet_NaN()};
}

void TestSvgElement::numberRunIsWrittenAsEachNumberAlone()
{
    QFETCH(QString, before);
    QFETCH(int, first);
    QFETCH(QList<float>, numbers);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> run(doc.CreateElement(L"g"));
    std::unique_ptr<CSVGElement> alone(doc.CreateElement(L"g"));
    // The table gives ids as numbers, so the entries are written by id. Both elements get the same
    // ones, and an empty column leaves both bare.
    for (const QString& item : before.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int id = item.section(QLatin1Char('='), 0, 0).toInt();
        const std::wstring value = w(item.section(QLatin1Char('='), 1));
        run->SetAttributeById(id, value, false);
        alone->SetAttributeById(id, value, false);
    }
    // Caches of the text as it was: both must be dropped by the writes.
    run->BuildStartTag();
    // Reading the start tag and the record makes the element keep them. The old record is held on
    // to, so that the later comparison can show that the new one really is different.
    const QMap<QString, QString> stale = run->GetRecordAttributes();
    run->SetChanged(false);
    doc.SetModified(false);

    // The numbers are copied into a vector because the call wants a pointer to floats that lie
    // side by side, together with their count.
    const std::vector<float> values(numbers.begin(), numbers.end());
    run->SetAttributeNumbersById(first, values.data(), int(values.size()), true);
    // The yardstick: the same numbers under consecutive ids, each by the ordinary call and without
    // marks.
    for (int i = 0; i < numbers.size(); ++i)
        alone->SetAttributeNumberById(first + i, numbers.at(i), false);

    QVERIFY(run->GetAttributes() == alone->GetAttributes());
    QCOMPARE(q(run->BuildStartTag()), q(alone->BuildStartTag()));
    QCOMPARE(run->GetRecordAttributes(), alone->GetRecordAttributes());
    QVERIFY(run->GetRecordAttributes() != stale);
    QVERIFY(run->IsChanged());
    QVERIFY(doc.IsModified());

    // Written again over itself, quietly: the same texts, no marks.
    run->SetChanged(false);
    // The second time the values are already there and marks are switched off. The texts must come
    // out the same, and neither the element nor its document may look edited afterwards.
    doc.SetModified(false);
    run->SetAttributeNumbersById(first, values.data(), int(values.size()), false);
    QVERIFY(run->GetAttributes() == alone->GetAttributes());
    QVERIFY(!run->IsChanged());
    QVERIFY(!doc.IsModified());
}

void TestSvgElement::shapeAnswerMeansShapeClass_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("shape");
    const std::pair<const char*, bool> tags[] = {
        {"a", true}, {"circle", true}, {"clipPath", false}, {"comment", false}, {"defs", false},
        {"distort", true}, {"ellipse", true}, {"g", true}, {"image", true}, {"line", true},
        {"linearGradient", false}, {"merge", true}, {"path", true}, {"pattern", false},
        {"polygon", true}, {"polyline", true}, {"radialGradient", false}, {"rect", true},
        {"script", false}, {"stop", false}, {"style", false}, {"svg", true}, {"switch", true},
        {"symbol", true}, {"text", true}, {"tspan", true}, {"use", true}, {"unknown-tag", false}};
    // The tag doubles as the name of the row, so a failing one can be read straight from the
    // output.
    for (const auto& [tag, shape] : tags)
        QTest::newRow(tag) << QString(tag) << shape;
}

void TestSvgElement::shapeAnswerMeansShapeClass()
{
    QFETCH(QString, tag);
    QFETCH(bool, shape);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(tag.toStdWString()));
    QVERIFY(element);
    // The box code casts on the answer: true only for the shape classes.
    if (element->IsShape())
        QVERIFY(dynamic_cast<CSVGElementShape*>(element.get()));
    // The other direction: a shape class has to say that it is one, or its box would be passed
    // over. Together with the cast above this ties the answer to the class both ways.
    QCOMPARE(element->IsShape(), shape);
}

void TestSvgElement::writesGroupWithChildExactly()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> g(doc.CreateElement(L"g"));
    g->SetAttribute(L"id", L"g1", false);
    g->SetAttribute(L"fill", L"red", false);
    CSVGElement* child = doc.CreateElement(L"desc");
    child->SetAttribute(L"x", L"1", false);
    g->AppendChild(child, true, false);
    // Attributes in id order; the first child follows ">" on the same line.
    QCOMPARE(xml(g.get()), QStringLiteral("<g fill=\"red\" id=\"g1\"> <desc x=\"1\"/>\n</g>\n"));
    // At depth 3 the start and end tags are indented by three. The child gets four, and since no
    // line break follows the group's bracket, those four spaces stand on the same line.
    QCOMPARE(xml(g.get(), 3), QStringLiteral("   <g fill=\"red\" id=\"g1\">    <desc x=\"1\"/>\n   </g>\n"));
}

void TestSvgElement::writesTextOnlyElementExactly()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> title(doc.CreateElement(L"title"));
    title->SetText(L"hello", false);
    QCOMPARE(xml(title.get()), QStringLiteral("<title>hello</title>\n"));
    // No indentation between the text and its end tag: it would be read
    // back as part of the text, which then grows with every save.
    QCOMPARE(xml(title.get(), 2), QStringLiteral("  <title>hello</title>\n"));
}

void TestSvgElement::escapesValuesAndText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    // Quotes are escaped in the text as well as in the attribute, so one expected string serves
    // both places.
    QTest::newRow("quote") << "say \"hi\"" << "say &quot;hi&quot;";
    QTest::newRow("less than") << "a<b>c" << "a&lt;b&gt;c";
    // An ampersand that already looks like the start of an entity is escaped again. The value is
    // plain text here, and reading it back has to give the same five characters.
    QTest::newRow("ampersand") << "R&D &amp;" << "R&amp;D &amp;amp;";
    QTest::newRow("non-ascii") << QString::fromUtf8("Grüße 中文 \xF0\x9F\x98\x80")
                               << QString::fromUtf8("Grüße 中文 \xF0\x9F\x98\x80");
    // Long values of ASCII only are held a byte a character.
    QTest::newRow("long ascii") << "M0 0 C1.5 2 3 4 5 6 L7 8 Z M9 9 L10 10 Z"
                                << "M0 0 C1.5 2 3 4 5 6 L7 8 Z M9 9 L10 10 Z";
    QTest::newRow("long ascii with every escape") << "R&D <say \"hi\"> of a name that is long"
                                                  << "R&amp;D &lt;say &quot;hi&quot;&gt; of a name that is long";
    QTest::newRow("long, the last character past ascii")
        << QString(30, 'a') + QChar(0x80) << QString(30, 'a') + QChar(0x80);
    QTest::newRow("long, delete and tab") << QString(30, 'b') + QChar(0x7F) + '\t' << QString(30, 'b') + QChar(0x7F) + '\t';
}

void TestSvgElement::escapesValuesAndText()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"title"));
    element->SetAttribute(L"name", w(value), false);
    element->SetText(w(value), false);
    // The placeholder stands twice, and Qt replaces both with the one argument, so the attribute
    // and the text are held to the same result.
    QCOMPARE(xml(element.get()), QStringLiteral("<title name=\"%1\">%1</title>\n").arg(written));
    QCOMPARE(q(element->GetAttribute(L"name")), value);   // stored unescaped
    // Records hand out the value itself too, without escapes; those belong to the writer alone.
    QCOMPARE(element->GetRecordAttributes().value(QStringLiteral("name")), value);
    QCOMPARE(element->RecordAttributes().value(QStringLiteral("name")), value);
}

void TestSvgElement::splitsCdataEndInsideSection()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> section(doc.CreateElement(L"[CDATA["));
    // The text carries its own section markers, and the end marker also occurs inside it. The
    // writer ends the section after two brackets and opens a new one for the rest: a]]>b turns
    // into a]]]]><![CDATA[>b. The depth of 4 adds no spaces, as they would lie outside the section
    // and change the content.
    section->SetText(L"<![CDATA[a]]>b<c&]]>", false);
    QCOMPARE(xml(section.get(), 4), QStringLiteral("<![CDATA[a]]]]><![CDATA[>b<c&]]>"));
}

void TestSvgElement::writesCommentBackUnchanged()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> g(doc.CreateElement(L"g"));
    g->SetAttribute(L"id", L"c", false);
    CSVGElement* comment = doc.CreateElement(L"comment_node");
    QCOMPARE(comment->GetType(), short(SVG_ELEM_COMMENT_NODE));
    // The text includes the comment's own markers. It is written as it stands, quotes and brackets
    // unescaped and with no space or line break around it.
    comment->SetText(L"<!-- a \"quoted\" <note> -->", false);
    g->AppendChild(comment, true, false);
    CSVGElement* doctype = doc.CreateElement(L"DOCTYPE");
    doctype->SetText(L"<!DOCTYPE svg>", false);
    g->AppendChild(doctype, true, false);
    QCOMPARE(xml(g.get()), QStringLiteral("<g id=\"c\"><!-- a \"quoted\" <note> --><!DOCTYPE svg></g>\n"));
    std::unique_ptr<CSVGElement> copy(comment->Clone(false));
    QVERIFY(dynamic_cast<CSVGElement*>(copy.get()));
    QCOMPARE(xml(copy.get()), QStringLiteral("<!-- a \"quoted\" <note> -->"));
}

void TestSvgElement::cloneClearsIdCloneWithIdKeepsIt()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* g = addGroup(doc, root, L"src");
    g->SetAttribute(L"fill", L"#FF0000", false);
    g->SetText(L"t", false);
    g->SetExtraText(L"extra");
    CSVGElement* child = addGroup(doc, g, L"srcChild");
    child->SetAttribute(L"stroke", L"blue", false);

    // The copy has no ids, so a plain delete would leave its child alive. The deleter takes the
    // whole tree apart instead.
    std::unique_ptr<CSVGElement, void (*)(CSVGElement*)> copy(g->Clone(true), deleteWhole);
    QVERIFY(copy->GetId().empty());
    QCOMPARE(q(copy->GetAttribute(L"fill")), QStringLiteral("#FF0000"));
    QCOMPARE(q(copy->GetText()), QStringLiteral("t"));
    // The extra text stays with the original, unlike the ordinary text and the attributes.
    QVERIFY(copy->GetExtraText().empty());
    QCOMPARE(copy->GetChildCount(), 1);
    QVERIFY(copy->GetChild(0)->GetId().empty());
    QCOMPARE(q(copy->GetChild(0)->GetAttribute(L"stroke")), QStringLiteral("blue"));
    QCOMPARE(doc.GetElementById(L"src"), g);

    // The argument is made before the old copy is freed, so both exist for a moment. This copy
    // keeps its ids and so takes over the entry in the document: the id now leads to the copy,
    // although the original still carries it.
    copy.reset(g->CloneWithId(true));
    QCOMPARE(q(copy->GetId()), QStringLiteral("src"));
    QCOMPARE(q(copy->GetChild(0)->GetId()), QStringLiteral("srcChild"));
    QCOMPARE(doc.GetElementById(L"src"), copy.get());
}

void TestSvgElement::styleElementIsCreatedOnce()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    // The style element is put at the front of the root and not into the group that asked for it,
    // so the root has two children afterwards, the style first.
    CSVGElement* first = g->GetOrCreateStyleElement();
    QVERIFY(first);
    QCOMPARE(first->GetType(), short(SVG_ELEM_STYLE));
    QCOMPARE(g->GetOrCreateStyleElement(), first);
    QCOMPARE(doc.GetSvgRoot()->GetChild(0), first);
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 2);
    std::unique_ptr<CSVGElement> loose(doc.CreateElement(L"g"));
    // A group that hangs nowhere has no root above it to put the sheet in, and gets null.
    QVERIFY(!loose->GetOrCreateStyleElement());
}

// --- transforms ---------------------------------------------------------------------

void TestSvgElement::normalizeFoldsTranslateAndScale()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    // The two functions are folded into one matrix: the scale gives 2 on the diagonal and the
    // translation stays (10, 20), as it is applied after the scale.
    g->SetAttribute(L"transform", L"translate(10,20) scale(2)", false);
    CSVGElement* child = addGroup(doc, g, L"child");
    child->SetAttribute(L"transform", L"rotate(90)", false);
    CSVGElement* plain = addGroup(doc, g, L"plain");
    doc.SetModified(false);
    g->NormalizeAttributes();
    QCOMPARE(q(g->GetAttribute(L"transform")), QStringLiteral("matrix(2,0,0,2,10,20)"));
    // A quarter turn comes out with exact zeros and ones. Without care the cosine would leave a
    // tiny rest in the text.
    QCOMPARE(q(child->GetAttribute(L"transform")), QStringLiteral("matrix(0,1,-1,0,0,0)"));
    // An element without a transform must not be given one, so the group named plain stays free of
    // the attribute.
    QVERIFY(!plain->GetAttributes().count(SVG_ATTR_TRANSFORM));
    QVERIFY(doc.IsModified());
}

// Just one element has something to rewrite. It and what hangs below it are marked, since their
// position depends on it; its parent and the branch beside it are left alone.
void TestSvgElement::normalizeMarksOnlySubtreesOfRewrittenElements()
{
    CSVGDocument doc;
    CSVGElement* top = addGroup(doc, doc.GetSvgRoot(), L"top");
    CSVGElement* turned = addGroup(doc, top, L"turned");
    turned->SetAttribute(L"transform", L"translate(3,4)", false);
    CSVGElement* below = addGroup(doc, turned, L"below");
    CSVGElement* bottom = addGroup(doc, below, L"bottom");
    CSVGElement* plain = addGroup(doc, top, L"plain");
    CSVGElement* plainChild = addGroup(doc, plain, L"plainChild");
    // Building has left marks on the way, so the whole tree is cleared first, the top included.
    std::vector<CSVGElement*> all;
    top->CollectSubtree(all, true);
    for (CSVGElement* element : all)
        element->SetChanged(false);

    top->NormalizeAttributes();

    QCOMPARE(q(turned->GetAttribute(L"transform")), QStringLiteral("matrix(1,0,0,1,3,4)"));
    QVERIFY(turned->IsChanged());
    QVERIFY(below->IsChanged());
    QVERIFY(bottom->IsChanged());
    QVERIFY(!top->IsChanged());
    QVERIFY(!plain->IsChanged());
    QVERIFY(!plainChild->IsChanged());
}

void TestSvgElement::ctmFollowsParentsAndExplicitParent()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    // The root's translation reaches the group unchanged. In the child the scale applies to its
    // own content only, so its matrix has 2 on the diagonal and still the offset 10.
    root->SetAttribute(L"transform", L"translate(10,20)", false);
    CSVGElement* g = addGroup(doc, root, L"g");
    CSVGElement* child = addGroup(doc, g, L"child");
    child->SetAttribute(L"transform", L"scale(2)", false);
    root->UpdateCTM(nullptr);
    QCOMPARE(g->GetCTM().e, 10.0f);
    QCOMPARE(g->GetCTM().f, 20.0f);
    QCOMPARE(child->GetCTM().a, 2.0f);
    QCOMPARE(child->GetCTM().e, 10.0f);

    CSVGElement* other = addGroup(doc, root, L"other");
    other->SetAttribute(L"transform", L"translate(100,0)", false);
    // The matrix of this group must be up to date before it is used as a parent below: 10 from the
    // root and 100 of its own make 110.
    other->UpdateCTM(nullptr);
    g->UpdateCTM(other);   // evaluated against another parent; children follow g
    QCOMPARE(g->GetCTM().e, 110.0f);
    QCOMPARE(child->GetCTM().e, 110.0f);

    // An element without a document has nothing to ask for scale or offset and answers with
    // neutral values: scale 1 and no offset.
    std::unique_ptr<CSVGElement> loose(new CSVGElement(nullptr, L"g", SVG_ELEM_G));
    QCOMPARE(loose->GetDocumentScale(), 1.0f);
    QCOMPARE(loose->GetDocumentViewOffset(), QPointF(0, 0));
    QCOMPARE(loose->GetViewMatrix().e, 0.0f);
    // A new document already has an offset of its own, so the value differs from that of the loose
    // element above.
    QCOMPARE(root->GetDocumentViewOffset(), QPointF(20, 20));
}

// --- style cascade ------------------------------------------------------------------

void TestSvgElement::noStyleGivesNoBrushAndInvisiblePen()
{
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    // Nothing was set, so even the defaults stay out and the computed style is empty. The next
    // test sets a single property, and then the defaults come in.
    QVERIFY(g->GetComputedStyle().isEmpty());
    QCOMPARE(g->GetFillBrush().style(), Qt::NoBrush);
    QCOMPARE(g->GetStrokePen().widthF(), 0.0);
    // Qt draws a pen of width 0 as a line one pixel wide, so the width alone does not hide it. The
    // colour has to be fully transparent too.
    QCOMPARE(g->GetStrokePen().color().alpha(), 0);
}

void TestSvgElement::fillDefaultsToOpaqueBlack()
{
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    // One property is enough to bring the defaults in: the fill becomes black and both opacities
    // become 1.
    g->SetAttribute(L"stroke", L"#00FF00", true);
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("#000000"));
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_FILL_OPACITY)), QStringLiteral("1"));
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_STROKE_OPACITY)), QStringLiteral("1"));
    QCOMPARE(g->GetFillBrush().color(), QColor(0, 0, 0, 255));
    QVERIFY(g->IsFillSolid());
    QCOMPARE(g->GetStrokePen().color(), QColor(0, 255, 0, 255));

    CSVGElementStyleable* none = styled(addGroup(doc, doc.GetSvgRoot(), L"none"));
    none->SetAttribute(L"fill", L"none", true);
    // Without a fill the opacity is set to 0 and not left out, and the brush follows from that.
    QCOMPARE(q(none->GetComputedStyleValue(SVG_ATTR_FILL_OPACITY)), QStringLiteral("0"));
    QCOMPARE(none->GetFillBrush().style(), Qt::NoBrush);

    CSVGElementStyleable* url = styled(addGroup(doc, doc.GetSvgRoot(), L"url"));
    url->SetAttribute(L"fill", L"url(#grad)", true);
    // The brush is asked for first, so that the answer about the solid fill belongs to the
    // reference and not to a style not yet worked out.
    url->GetFillBrush();
    QVERIFY(!url->IsFillSolid());
}

void TestSvgElement::fillBrushFollowsTheFillUnlessItIsAReference_data()
{
    // kind: "reference" keeps the brush there was and is not solid, "none"
    // gives no brush, "colour" the fill's colour; either is solid.
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("opacity");
    QTest::addColumn<QString>("kind");
    QTest::newRow("reference") << "url(#grad)" << "1" << "reference";
    QTest::newRow("reference, transparent") << "url(#grad)" << "0" << "reference";
    QTest::newRow("reference, its start only") << "url(#" << "1" << "reference";
    QTest::newRow("reference past ASCII") << QString::fromUtf8("url(#d\u00e9grad\u00e9)") << "1" << "reference";
    // A reference is known by its first five characters. With one of them missing or in another
    // case the text goes to the colour parser like other words, whatever that makes of it.
    QTest::newRow("four of its five characters") << "url(" << "1" << "colour";
    QTest::newRow("without the hash") << "url(grad)" << "1" << "colour";
    QTest::newRow("upper case") << "URL(#grad)" << "1" << "colour";
    QTest::newRow("colour") << "#ff0000" << "1" << "colour";
    QTest::newRow("colour, a little opaque") << "#00ff00" << "0.02" << "colour";
    // At 0.01 there is no brush and at 0.02 there is one, so the limit itself still counts as
    // transparent.
    QTest::newRow("colour, at the transparent edge") << "#00ff00" << "0.01" << "none";
    QTest::newRow("colour, transparent") << "#ff0000" << "0" << "none";
    QTest::newRow("colour past ASCII") << QString::fromUtf8("#\u00e9") << "1" << "colour";
    QTest::newRow("a named colour") << "blue" << "1" << "colour";
}

void TestSvgElement::fillBrushFollowsTheFillUnlessItIsAReference()
{
    QFETCH(QString, fill);
    QFETCH(QString, opacity);
    QFETCH(QString, kind);
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    // Gives the element a blue brush to start from. A reference cannot be turned into a plain
    // brush here, so it leaves the one before in place, and blue shows that it was kept and not
    // made new.
    g->SetAttribute(L"fill", L"#0000FF", true);
    g->SetAttribute(L"fill-opacity", L"1", true);
    const QBrush before = g->GetFillBrush();
    QCOMPARE(before.color(), QColor(0, 0, 255, 255));
    g->SetAttribute(L"fill", w(fill), true);
    g->SetAttribute(L"fill-opacity", w(opacity), true);
    const QBrush brush = g->GetFillBrush();
    QCOMPARE(g->IsFillSolid(), kind != "reference");
    if (kind == "reference") {
        QCOMPARE(brush, before);
    } else if (kind == "none") {
        QCOMPARE(brush, QBrush(Qt::NoBrush));
    } else {
        // The parsed colour has red in its lowest byte, then green, then blue, which is the
        // reverse of how the digits are written.
        const uint32_t packed = g_svgUtil.ParseColor(w(fill));
        QCOMPARE(brush.style(), Qt::SolidPattern);
        QCOMPARE(brush.color().red(), int(packed & 0xFF));
        QCOMPARE(brush.color().green(), int((packed >> 8) & 0xFF));
        QCOMPARE(brush.color().blue(), int((packed >> 16) & 0xFF));
    }
}

void TestSvgElement::paintIsThatOfTheLastStyleComputation()
{
    CSVGDocument doc;
    // The attribute wins the cascade; flattening then lets the style text win.
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetAttribute(L"fill", L"#00FF00", true);
    g->SetAttribute(L"style", L"fill:#FF0000", true);
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("#00FF00"));
    // Flattening puts the declaration from the style text into the values but does not start a new
    // computation. For a while the value says red while the paint still says green.
    g->FlattenStyleRecursive();
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("#FF0000"));
    // Not computed again: brush and pen stay those of the computation.
    QCOMPARE(g->GetFillBrush().color(), QColor(0, 255, 0, 255));
    // Drops what was computed, so the next request for the brush works from the flattened values.
    g->InvalidateStyle(true);
    QCOMPARE(g->GetFillBrush().color(), QColor(255, 0, 0, 255));
}

void TestSvgElement::shapesOfOneStyleSharePaintThatStaysTheirOwn_data()
{
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("dashes");
    QTest::addColumn<QString>("fill");
    QTest::newRow("solid") << "#000000" << "0.3" << "" << "#3779b1";
    QTest::newRow("dashed") << "#ff0000" << "2" << "4 2" << "#000000";
    QTest::newRow("no stroke width") << "#00ff00" << "" << "" << "#ffffff";
}

void TestSvgElement::shapesOfOneStyleSharePaintThatStaysTheirOwn()
{
    QFETCH(QString, stroke);
    QFETCH(QString, width);
    QFETCH(QString, dashes);
    QFETCH(QString, fill);
    CSVGDocument doc;
    // Makes a new group with the row's style each time. Width and dashes are left out when empty,
    // so the last row has a stroke without any width attribute.
    const auto paint = [&](const std::wstring& id) {
        CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), id));
        g->SetAttribute(L"stroke", w(stroke), true);
        if (!width.isEmpty())
            g->SetAttribute(L"stroke-width", w(width), true);
        if (!dashes.isEmpty())
            g->SetAttribute(L"stroke-dasharray", w(dashes), true);
        g->SetAttribute(L"fill", w(fill), true);
        return g;
    };
    CSVGElementStyleable* first = paint(L"first");
    const QPen pen = first->GetStrokePen();
    const QBrush brush = first->GetFillBrush();
    CSVGElementStyleable* second = paint(L"second");
    QCOMPARE(second->GetStrokePen(), pen);
    QCOMPARE(second->GetFillBrush(), brush);
    // One pen and one brush between them.
    QPen firstPen = first->GetStrokePen(), secondPen = second->GetStrokePen();
    // Copies that are not const are needed here, because Qt gives access to the shared data of a
    // pen or brush through a call that is not const.
    QBrush firstBrush = first->GetFillBrush(), secondBrush = second->GetFillBrush();
    // Equal pens could still be two objects. The same data pointer shows that the second shape got
    // the first one's pen and did not build its own.
    QCOMPARE(secondPen.data_ptr(), firstPen.data_ptr());
    QCOMPARE(secondBrush.data_ptr().data(), firstBrush.data_ptr().data());
    // Another style on one leaves the other's paint as it was.
    second->SetAttribute(L"stroke", L"#123456", true);
    second->SetAttribute(L"fill", L"#654321", true);
    QCOMPARE(second->GetStrokePen().color(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(second->GetFillBrush().color(), QColor(0x65, 0x43, 0x21));
    QCOMPARE(first->GetStrokePen(), pen);
    QCOMPARE(first->GetFillBrush(), brush);
    // Qt writes colour names in lower case with six digits, so the colours in the table have to be
    // written that way.
    QCOMPARE(first->GetStrokePen().color().name(), stroke);
    QCOMPARE(first->GetFillBrush().color().name(), fill);
}

void TestSvgElement::stylesTakingTurnsKeepTheirOwnSharedPens_data()
{
    // Styles as "stroke width", up to eight taking turns.
    QTest::addColumn<QStringList>("styles");
    QTest::newRow("two colours") << QStringList{"#ff0000 1", "#00ff00 1"};
    QTest::newRow("three widths") << QStringList{"#000000 1", "#000000 2", "#000000 3"};
    QStringList eight;
    // Multiples of one colour give eight different strokes, and the widths go round from 1 to 3.
    // Eight styles are then in use at once, which is the most the test asks the store of pens to
    // hold.
    for (int i = 0; i < 8; ++i)
        eight << QStringLiteral("#%1 %2").arg(0x102030 * (i + 1), 6, 16, QLatin1Char('0')).arg(i % 3 + 1);
    QTest::newRow("eight") << eight;
}

void TestSvgElement::stylesTakingTurnsKeepTheirOwnSharedPens()
{
    QFETCH(QStringList, styles);
    CSVGDocument doc;
    // Holds the pens of the first round. They stay alive through the other rounds, so a matching
    // data pointer cannot be the address of a freed pen that was used again.
    std::vector<QPen> firsts;
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < styles.size(); ++k) {
            const QStringList parts = styles[k].split(QLatin1Char(' '));
            CSVGElementStyleable* g =
                styled(addGroup(doc, doc.GetSvgRoot(), QStringLiteral("g%1_%2").arg(round).arg(k).toStdWString()));
            g->SetAttribute(L"stroke", w(parts[0]), true);
            g->SetAttribute(L"stroke-width", w(parts[1]), true);
            QPen pen = g->GetStrokePen();
            QCOMPARE(pen.color().name(), parts[0]);
            QCOMPARE(pen.widthF(), parts[1].toDouble());
            // The first round only collects. From the second on, all other styles have had their
            // turn in between, and the pen must still be the one made at the start.
            if (round == 0) {
                firsts.push_back(pen);
                continue;
            }
            // The pen made for the first shape of the style, not one of its own.
            QPen first = firsts[size_t(k)];
            QCOMPARE(pen, first);
            QCOMPARE(pen.data_ptr(), first.data_ptr());
        }
    }
}

void TestSvgElement::paintIsThatOfTheOwnStyleWhateverWasPaintedBefore_data()
{
    // name=value pairs: the style of a shape painted just before, and the
    // style of the shape whose paint is read.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("style");
    const QString base = QStringLiteral("stroke=#000000;stroke-width=0.3;fill=#3779b1;fill-opacity=1");
    // Rows after this one change one thing at a time compared with the shape painted before. If
    // that property were missing from the comparison of styles, the earlier paint would be handed
    // out by mistake.
    QTest::newRow("same style") << base << base;
    QTest::newRow("stroke") << base << "stroke=#ff0000;stroke-width=0.3;fill=#3779b1;fill-opacity=1";
    QTest::newRow("stroke opacity") << base << base + ";stroke-opacity=0.5";
    QTest::newRow("stroke width") << base << "stroke=#000000;stroke-width=2;fill=#3779b1;fill-opacity=1";
    QTest::newRow("no stroke width") << base << "stroke=#000000;fill=#3779b1;fill-opacity=1";
    QTest::newRow("width below the limit") << base << "stroke=#000000;stroke-width=0.001;fill=#3779b1";
    QTest::newRow("dash array") << base + ";stroke-dasharray=4 2" << base + ";stroke-dasharray=8 1";
    QTest::newRow("dash array none") << base + ";stroke-dasharray=4 2" << base + ";stroke-dasharray=none";
    QTest::newRow("dash offset") << base + ";stroke-dasharray=4 2;stroke-dashoffset=1"
                                 << base + ";stroke-dasharray=4 2;stroke-dashoffset=3";
    QTest::newRow("fill") << base << "stroke=#000000;stroke-width=0.3;fill=#ff00ff;fill-opacity=1";
    QTest::newRow("fill opacity") << base << "stroke=#000000;stroke-width=0.3;fill=#3779b1;fill-opacity=0.5";
    QTest::newRow("no brush before") << "stroke=#000000;fill=#3779b1;fill-opacity=0" << base;
    QTest::newRow("no brush after") << base << "stroke=#000000;fill=#3779b1;fill-opacity=0";
    QTest::newRow("paint server fill") << base << "stroke=#000000;fill=url(#grad);fill-opacity=1";
}

void TestSvgElement::paintIsThatOfTheOwnStyleWhateverWasPaintedBefore()
{
    QFETCH(QString, before);
    QFETCH(QString, style);
    CSVGDocument doc;
    const auto paint = [&doc](const std::wstring& id, const QString& pairs) {
        CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), id));
        applyWrites(g, pairs);
        return g;
    };
    // Asking for pen and brush leaves them as the last ones made on this thread, so the next shape
    // meets them as candidates for reuse.
    CSVGElementStyleable* first = paint(L"first", before);
    first->GetStrokePen();
    first->GetFillBrush();
    CSVGElementStyleable* read = paint(L"read", style);
    const QPen pen = read->GetStrokePen();
    const QBrush brush = read->GetFillBrush();
    // Read after the brush, like the value on the other thread, so both answers come out of the
    // same sequence of calls.
    const bool solid = read->IsFillSolid();
    // The same style read first on a thread of its own, where nothing was
    // painted before it.
    CSVGElementStyleable* alone = paint(L"alone", style);
    QPen alonePen;
    QBrush aloneBrush;
    bool aloneSolid = false;
    // A new thread has no paint from before, so what it works out cannot have been taken from
    // another shape. It is joined at once, and the main thread reads the results only after that.
    std::thread([&] {
        alonePen = alone->GetStrokePen();
        aloneBrush = alone->GetFillBrush();
        aloneSolid = alone->IsFillSolid();
    }).join();
    QCOMPARE(pen, alonePen);
    // Offset and pattern are compared by themselves as well, so a failure in a dashed row names
    // the part that differs.
    QCOMPARE(pen.dashOffset(), alonePen.dashOffset());
    QCOMPARE(pen.dashPattern(), alonePen.dashPattern());
    QCOMPARE(brush, aloneBrush);
    QCOMPARE(solid, aloneSolid);
}

void TestSvgElement::fillOpacityTurnsIntoAlpha_data()
{
    QTest::addColumn<QString>("opacity");
    QTest::addColumn<int>("alpha");   // -1: no brush
    // The alpha is cut off and not rounded: 0.011 * 255 is 2.8 and gives 2, a half is 127.5 and
    // gives 127. Values above one are held at 255, and 0.01 still gives no brush.
    QTest::newRow("0.011") << "0.011" << 2;
    QTest::newRow("0.01") << "0.01" << -1;
    QTest::newRow("half") << "0.5" << 127;
    QTest::newRow("above one") << "3" << 255;
}

void TestSvgElement::fillOpacityTurnsIntoAlpha()
{
    QFETCH(QString, opacity);
    QFETCH(int, alpha);
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetAttribute(L"fill", L"#102030", true);
    g->SetAttribute(L"fill-opacity", w(opacity), true);
    if (alpha < 0) {
        QCOMPARE(g->GetFillBrush().style(), Qt::NoBrush);
    } else {
        QCOMPARE(g->GetFillBrush().style(), Qt::SolidPattern);
        QCOMPARE(g->GetFillBrush().color(), QColor(0x10, 0x20, 0x30, alpha));
    }
}

void TestSvgElement::opacityCapsFillOpacity()
{
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    // The element's opacity is an upper limit and not a factor: 0.8 is brought down to 0.5 and not
    // multiplied to 0.4. The stroke opacity that was not given starts at 1 and meets the same
    // limit.
    g->SetAttribute(L"opacity", L"0.5", true);
    g->SetAttribute(L"fill-opacity", L"0.8", true);
    g->SetAttribute(L"stroke", L"red", true);
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_FILL_OPACITY)), QStringLiteral("0.5"));
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_STROKE_OPACITY)), QStringLiteral("0.5"));
}

void TestSvgElement::visibilityAndDisplayInherit()
{
    CSVGDocument doc;
    CSVGElementStyleable* parent = styled(addGroup(doc, doc.GetSvgRoot(), L"parent"));
    // A hidden parent wins over the child's own visible, and the grandchild gets hidden through
    // the child. The display goes the other way: the child's none stands against the parent's
    // inline.
    parent->SetAttribute(L"visibility", L"hidden", true);
    parent->SetAttribute(L"display", L"inline", true);
    parent->SetAttribute(L"stroke", L"blue", true);
    CSVGElementStyleable* child = styled(addGroup(doc, parent, L"child"));
    child->SetAttribute(L"visibility", L"visible", true);
    child->SetAttribute(L"display", L"none", true);
    CSVGElementStyleable* grandchild = styled(addGroup(doc, child, L"grandchild"));
    grandchild->SetAttribute(L"fill", L"red", true);

    QCOMPARE(q(grandchild->GetComputedStyleValue(SVG_ATTR_VISIBILITY)), QStringLiteral("hidden"));
    QCOMPARE(q(grandchild->GetComputedStyleValue(SVG_ATTR_STROKE)), QStringLiteral("blue"));
    QCOMPARE(q(grandchild->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("red"));
    QCOMPARE(q(child->GetComputedStyleValue(SVG_ATTR_VISIBILITY)), QStringLiteral("hidden"));
    QCOMPARE(q(child->GetComputedStyleValue(SVG_ATTR_DISPLAY)), QStringLiteral("none"));

    // A change on the parent reaches the children through the dirty flags.
    parent->SetAttribute(L"stroke", L"green", true);
    // The change is two levels up. The flag on the grandchild shows that it will work its style
    // out again, before that is set off by the next line.
    QVERIFY(grandchild->IsStyleDirty());
    QCOMPARE(q(grandchild->GetComputedStyleValue(SVG_ATTR_STROKE)), QStringLiteral("green"));
}

void TestSvgElement::dashArrayIsScaledByWidth()
{
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetAttribute(L"stroke", L"red", true);
    g->SetAttribute(L"stroke-width", L"2", true);
    g->SetAttribute(L"stroke-dasharray", L"10 5", true);
    g->SetAttribute(L"stroke-dashoffset", L"3", true);
    const QPen pen = g->GetStrokePen();
    QCOMPARE(pen.widthF(), 2.0);
    // Qt measures dashes in widths of the pen, so 10 and 5 at a width of 2 become 5 and 2.5. The
    // offset is passed on as it was written.
    QCOMPARE(pen.dashPattern(), (QVector<qreal>{5, 2.5}));
    QCOMPARE(pen.dashOffset(), 3.0);
    QVector<qreal> pattern;
    // With a width this small the lengths are not divided, which would blow them up, and commas
    // are accepted between them as well as spaces.
    CSVGElementStyleable::ParseDashArray(L"4,2", 0.005f, pattern);
    QCOMPARE(pattern, (QVector<qreal>{4, 2}));
}

void TestSvgElement::dashArrayOfHugeLengthsStaysFinite()
{
    QVector<qreal> pattern;
    // The number is larger than a float can hold. It is held at the largest float before the
    // division, and since the division is done in double precision, the result stays finite even
    // at a width of about 0.01.
    CSVGElementStyleable::ParseDashArray(L"5e40,1", 0.0101f, pattern);
    QCOMPARE(pattern.size(), 2);
    QVERIFY(qIsFinite(pattern[0]));
    QCOMPARE(pattern[0], qreal(FLT_MAX) / qreal(0.0101f));
}

void TestSvgElement::strokeWidthBelowLimitGivesNoPen()
{
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetAttribute(L"stroke", L"red", true);
    // Below the limit there is no line at all, and the dash array does not bring one back.
    g->SetAttribute(L"stroke-width", L"0.005", true);
    g->SetAttribute(L"stroke-dasharray", L"10 5", true);
    QCOMPARE(g->GetStrokePen().style(), Qt::NoPen);
}

void TestSvgElement::styleTextFirstOccurrenceWins()
{
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetAttribute(L"stroke", L"black", false);
    // Within the text the first fill counts and the second is ignored. The stroke in the text
    // loses to the attribute. The semicolon and space at the end must not make another entry.
    g->SetAttribute(L"style", L"fill:red;fill:blue;stroke:white; ", false);
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("red"));
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_STROKE)), QStringLiteral("black"));

    CSVGAttributeList map;
    CSVGElementStyleable::ParseStyleText(map, L"fill:red; ");
    // The trailing space yields no entry here either, and the text built from the list ends each
    // declaration with a semicolon.
    QCOMPARE(map.size(), size_t(1));
    QCOMPARE(q(CSVGElementStyleable::BuildStyleText(map)), QStringLiteral("fill:red;"));
}

void TestSvgElement::settingPropertyRewritesStyleText()
{
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetAttribute(L"style", L"fill:red;stroke:#000000", false);
    g->SetAttribute(L"fill", L"#00FF00", true);
    // The style text has to follow, or its old red would come back when it is applied later. It is
    // written anew from its parts, which is where the semicolon at the end comes from.
    QCOMPARE(q(g->GetAttribute(L"style")), QStringLiteral("fill:#00FF00;stroke:#000000;"));
    g->SetAttribute(L"opacity", L"0.5", true);
    // The opacity was not in the text and is not put there; it lives as an attribute alone.
    QCOMPARE(q(g->GetAttribute(L"style")), QStringLiteral("fill:#00FF00;stroke:#000000;"));
    QCOMPARE(q(g->GetAttribute(L"opacity")), QStringLiteral("0.5"));
}

void TestSvgElement::styleTextNamesAreCutAt32Characters()
{
    // Exactly 32 characters, the longest name that is kept whole. The text below uses it with four
    // more characters and with one fewer.
    const std::wstring name32 = L"abcdefghijklmnopqrstuvwxyz012345";
    CSVGAttributeList map;
    CSVGElementStyleable::ParseStyleText(map, name32 + L"6789:5;fill:red;" + name32.substr(0, 31) + L":7");
    // The name of 36 characters is stored under its first 32, so its value 5 is found there. The
    // one with 31 is short enough and keeps its own entry, and the fill between them is read
    // normally, so the cut does not upset the parser.
    QCOMPARE(q(map.value(g_svgUtil.GetAttributeId(name32))), QStringLiteral("5"));
    QCOMPARE(q(map.value(g_svgUtil.GetAttributeId(name32.substr(0, 31)))), QStringLiteral("7"));
    QVERIFY(!map.find(g_svgUtil.GetAttributeId(name32 + L"6789")));
    QCOMPARE(q(map.value(SVG_ATTR_FILL)), QStringLiteral("red"));
}

void TestSvgElement::thinStrokeRewritesStrokeOpacity_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("opacity");
    // Strokes thinner than one unit carry their opacity with two decimals.
    QTest::newRow("half") << "0.5" << "0.33";
    // Both ends are open: strictly between 0.001 and 1 the opacity is cut to two decimals, and at
    // the ends themselves the text stays as written.
    QTest::newRow("just under one") << "0.999" << "0.33";
    QTest::newRow("one") << "1" << "0.3333";
    QTest::newRow("just over the least") << "0.002" << "0.33";
    QTest::newRow("the least") << "0.001" << "0.3333";
    QTest::newRow("wide") << "3" << "0.3333";
}

void TestSvgElement::thinStrokeRewritesStrokeOpacity()
{
    QFETCH(QString, width);
    QFETCH(QString, opacity);
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    g->SetAttribute(L"stroke", L"#000000", true);
    g->SetAttribute(L"stroke-opacity", L"0.3333", true);
    g->SetAttribute(L"stroke-width", w(width), true);
    // The rewriting shows in the computed value. The width is written last here, after the opacity
    // it has an effect on.
    QCOMPARE(q(styled(g)->GetComputedStyleValue(SVG_ATTR_STROKE_OPACITY)), opacity);
}

void TestSvgElement::computedStyleIsThatOfTheOwnStyleWhateverWasComputedBefore_data()
{
    // name=value pairs: the style of a shape computed just before, and the
    // style of the shape whose computed style is read.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("style");
    const QString thin = QStringLiteral("stroke=#000000;stroke-width=0.3");
    QTest::newRow("thin, same opacity") << thin + ";stroke-opacity=0.3333" << thin + ";stroke-opacity=0.3333";
    QTest::newRow("thin, other opacity") << thin + ";stroke-opacity=0.3333" << thin + ";stroke-opacity=0.6666";
    QTest::newRow("thin, opacity dropped") << thin + ";stroke-opacity=0.3333" << thin;
    QTest::newRow("thin, opacity added") << thin << thin + ";stroke-opacity=0.125";
    QTest::newRow("thin, empty opacity") << thin + ";stroke-opacity=0.5" << thin + ";stroke-opacity=";
    QTest::newRow("fill none") << thin << "fill=none";
    // Words that differ from none by one letter or by their length stand beside it, because the
    // special case must compare the whole word.
    QTest::newRow("fill almost none") << thin << "fill=nonf";
    QTest::newRow("fill longer than none") << thin << "fill=nonee";
    QTest::newRow("stroke none") << thin << "stroke=none";
    QTest::newRow("stroke shorter than none") << thin << "stroke=non";
}

void TestSvgElement::computedStyleIsThatOfTheOwnStyleWhateverWasComputedBefore()
{
    QFETCH(QString, before);
    QFETCH(QString, style);
    CSVGDocument doc;
    const auto shape = [&doc](const std::wstring& id, const QString& pairs) {
        CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), id));
        applyWrites(g, pairs);
        return g;
    };
    // Leaves this style as the last one computed on the thread, so that whatever is remembered
    // from it can be offered to the next shape.
    shape(L"first", before)->GetComputedStyle();
    const CSVGAttributeMap computed = shape(L"read", style)->GetComputedStyle().toMap();
    // The same style computed first on a thread of its own.
    CSVGElementStyleable* alone = shape(L"alone", style);
    CSVGAttributeMap computedAlone;
    // On its own thread nothing is remembered yet, so this result is worked out from the beginning
    // and serves as the yardstick.
    std::thread([&] { computedAlone = alone->GetComputedStyle().toMap(); }).join();
    QVERIFY(computed == computedAlone);
}

void TestSvgElement::onlyTheWordNoneTakesPaintAway_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("opacityName");
    QTest::addColumn<QString>("opacity");
    QTest::newRow("fill none") << "fill" << "none" << "fill-opacity" << "0";
    QTest::newRow("fill non") << "fill" << "non" << "fill-opacity" << "1";
    QTest::newRow("fill nonf") << "fill" << "nonf" << "fill-opacity" << "1";
    QTest::newRow("fill nonee") << "fill" << "nonee" << "fill-opacity" << "1";
    QTest::newRow("fill None") << "fill" << "None" << "fill-opacity" << "1";
    // The two paints differ when taken away: without a fill the opacity reads 0, without a stroke
    // there is no stroke opacity at all. Other words, None with a capital included, count as
    // colours and get the default of 1.
    QTest::newRow("stroke none") << "stroke" << "none" << "stroke-opacity" << "";
    QTest::newRow("stroke non") << "stroke" << "non" << "stroke-opacity" << "1";
    QTest::newRow("stroke nones") << "stroke" << "nones" << "stroke-opacity" << "1";
    QTest::newRow("stroke mone") << "stroke" << "mone" << "stroke-opacity" << "1";
}

void TestSvgElement::onlyTheWordNoneTakesPaintAway()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, opacityName);
    QFETCH(QString, opacity);
    CSVGDocument doc;
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetAttribute(w(name), w(value), true);
    // The opacity is looked at and not the colour, since it is the opacity that tells whether the
    // word was taken as no paint.
    QCOMPARE(q(g->GetComputedStyleValue(g_svgUtil.GetAttributeId(w(opacityName)))), opacity);
}

void TestSvgElement::recomputedStyleKeepsNothingOfTheLastComputation_data()
{
    // first: writes before the first reading; then: writes after it, on
    // the child or (as "parent.name=value") on its parent.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("computed");
    QTest::newRow("longer value") << "fill=red" << "fill=#123456" << "fill" << "#123456";
    QTest::newRow("shorter value") << "stroke=#abcdef" << "stroke=red" << "stroke" << "red";
    // A computation puts defaults such as the black fill into the result. When a value is given
    // later, the default from the time before must not stay in its place.
    QTest::newRow("default fill gives way") << "stroke=red" << "fill=blue" << "fill" << "blue";
    QTest::newRow("default opacity gives way") << "stroke=red" << "fill-opacity=0.5" << "fill-opacity" << "0.5";
    QTest::newRow("no stroke, no stroke opacity") << "stroke=red" << "stroke=none" << "stroke-opacity" << "";
    QTest::newRow("no fill, no fill opacity") << "stroke=red" << "fill=none" << "fill-opacity" << "0";
    QTest::newRow("opacity caps what was defaulted") << "fill=red" << "opacity=0.25" << "fill-opacity" << "0.25";
    QTest::newRow("parent's change inherited") << "stroke=red" << "parent.stroke-width=7" << "stroke-width" << "7";
    QTest::newRow("own value over parent's") << "stroke-width=2" << "parent.stroke-width=7" << "stroke-width" << "2";
    QTest::newRow("parent's hidden reaches child") << "fill=red" << "parent.visibility=hidden" << "visibility"
                                                   << "hidden";
    QTest::newRow("parent's display over own") << "display=inline" << "parent.display=block" << "display"
                                               << "block";
    QTest::newRow("own display none kept") << "display=none" << "parent.display=block" << "display" << "none";
    // An empty display on the parent is still passed on and takes the child's own value away,
    // unlike most empty values, which count as not given.
    QTest::newRow("empty display of the parent empties own") << "display=inline" << "parent.display=" << "display"
                                                             << "";
    QTest::newRow("own hidden kept") << "visibility=hidden" << "parent.visibility=visible" << "visibility"
                                     << "hidden";
    QTest::newRow("no fill over a given fill opacity") << "stroke=red" << "fill=none;fill-opacity=0.5"
                                                       << "fill-opacity" << "0";
    QTest::newRow("given fill, opacity defaulted") << "fill=red" << "stroke=blue" << "fill-opacity" << "1";
    QTest::newRow("given fill opacity, fill inherited") << "fill-opacity=0.5" << "stroke=blue" << "fill"
                                                        << "#000000";
    QTest::newRow("held value again, then another") << "fill=red" << "fill=red;fill=blue" << "fill" << "blue";
}

void TestSvgElement::heldValueWrittenAgainLeavesTheStyleComputed()
{
    CSVGDocument doc;
    CSVGElementStyleable* parent = styled(addGroup(doc, doc.GetSvgRoot(), L"parent"));
    parent->SetAttribute(L"fill", L"red", true);
    CSVGElementStyleable* child = styled(doc.CreateElement(L"path"));
    parent->AppendChild(child, true, false);
    child->SetAttribute(L"stroke", L"blue", true);
    // Reading the child's value computes its style and that of its parent, so both start out clean
    // for the repeated writes.
    QCOMPARE(child->GetComputedStyleValue(SVG_ATTR_FILL), std::wstring(L"red"));
    // Both values are held already. Marking the styles dirty would set off a new computation for
    // the parent and what hangs below it, with the same result.
    parent->SetAttribute(L"fill", L"red", true);
    child->SetAttribute(L"stroke", L"blue", true);
    QVERIFY(!parent->IsStyleDirty());
    QVERIFY(!child->IsStyleDirty());
    // A real change on the parent still reaches the child, so the short cut for repeated values
    // has not cut off the spreading of changes.
    parent->SetAttribute(L"fill", L"green", true);
    QVERIFY(child->IsStyleDirty());
    QCOMPARE(child->GetComputedStyleValue(SVG_ATTR_FILL), std::wstring(L"green"));
}

void TestSvgElement::recomputedStyleKeepsNothingOfTheLastComputation()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(QString, property);
    QFETCH(QString, computed);
    CSVGDocument doc;
    CSVGElementStyleable* parent = styled(addGroup(doc, doc.GetSvgRoot(), L"parent"));
    // Gives the child something to inherit in each row, even if the row itself writes nothing on
    // the parent.
    parent->SetAttribute(L"fill-rule", L"evenodd", true);
    CSVGElementStyleable* child = styled(doc.CreateElement(L"path"));
    parent->AppendChild(child, true, false);
    // Takes the child by reference, which matters further down: once the pointers are exchanged,
    // the same function writes to the other element. The prefix that sends an item to the parent
    // has seven characters.
    const auto write = [&](const QString& items) {
        for (const QString& item : items.split(';')) {
            QString name = item.section('=', 0, 0);
            CSVGElementStyleable* target = child;
            if (name.startsWith("parent.")) {
                target = parent;
                name = name.mid(7);
            }
            target->SetAttribute(name.toStdWString(), item.section('=', 1).toStdWString(), true);
        }
    };
    write(first);
    // Every property read once, so the next computation goes into a list
    // that is full already.
    for (int id = 0; id < SVG_ATTR_FIXED_COUNT; ++id)
        child->GetComputedStyleValue(id);
    write(then);
    const int id = g_svgUtil.GetAttributeId(property.toStdWString());
    QCOMPARE(q(child->GetComputedStyleValue(id)), computed);
    // The same as a fresh element with the same writes computes.
    CSVGElementStyleable* fresh = styled(doc.CreateElement(L"path"));
    parent->AppendChild(fresh, true, false);
    // From here on child names the new element and fresh the old one, so that write reaches the
    // new one.
    std::swap(child, fresh);
    write(first);
    // Writes to the parent are in place already and hold for both children, so they are not
    // repeated. The writes on the child itself are.
    if (!then.startsWith("parent."))
        write(then);
    QCOMPARE(q(child->GetComputedStyleValue(id)), computed);
    // The properties are compared one by one between the element that was computed twice and the
    // one that was computed once, so a leftover under a name the row does not mention is found
    // too.
    for (int other = 0; other < SVG_ATTR_FIXED_COUNT; ++other)
        QCOMPARE(q(fresh->GetComputedStyleValue(other)), q(child->GetComputedStyleValue(other)));
}

void TestSvgElement::specifiedStyleKeepsOnlyItsOwnValues_data()
{
    // own: the child's style attributes; inherited: its parent's. The
    // computed list adds the parent's values and the defaults; the
    // specified one, whose array the computation may hand over, none.
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("inherited");
    QTest::addColumn<QString>("added");   // what only the computed list holds
    QTest::newRow("one value, defaults added")
        << "stroke=red" << "" << "fill=#000000;fill-opacity=1;stroke-opacity=1";
    QTest::newRow("all a shape sets") << "fill=#123456;fill-opacity=0.5;stroke=#000000;stroke-opacity=1;stroke-width=2"
                                      << "" << "";
    QTest::newRow("parent's values added")
        << "fill=red;fill-opacity=1;stroke=blue;stroke-opacity=1;stroke-width=0.5"
        << "fill-rule=evenodd;stroke-linecap=round" << "fill-rule=evenodd;stroke-linecap=round";
    QTest::newRow("more than the first room")
        << "fill=red;fill-opacity=1;stroke=blue;stroke-opacity=1;stroke-width=3;stroke-linecap=round;"
           "stroke-linejoin=bevel;fill-rule=evenodd;stroke-miterlimit=9;font-size=12"
        << "font-family=serif;font-weight=bold" << "font-family=serif;font-weight=bold";
}

// Two lists belong to an element: what it was given and what comes out of the cascade. They may
// share an array to save a copy, so the test looks for values that crept from one into the other.
void TestSvgElement::specifiedStyleKeepsOnlyItsOwnValues()
{
    QFETCH(QString, own);
    QFETCH(QString, inherited);
    QFETCH(QString, added);
    // Turns "name=value;..." into a map. The order in the row does not matter, and an empty column
    // gives an empty map.
    const auto mapOf = [](const QString& items) {
        QMap<QString, QString> map;
        for (const QString& item : items.split(';', Qt::SkipEmptyParts))
            map.insert(item.section('=', 0, 0), item.section('=', 1));
        return map;
    };
    const auto read = [](const CSVGAttributeList& list) {
        QMap<QString, QString> map;
        for (const auto& [id, value] : list)
            map.insert(q(g_svgUtil.GetAttributeName(id)), q(value.str()));
        return map;
    };
    CSVGDocument doc;
    CSVGElementStyleable* parent = styled(addGroup(doc, doc.GetSvgRoot(), L"parent"));
    const QMap<QString, QString> fromParent = mapOf(inherited);
    for (auto it = fromParent.cbegin(); it != fromParent.cend(); ++it)
        parent->SetAttribute(it.key().toStdWString(), it.value().toStdWString(), false);
    CSVGElementStyleable* child = styled(doc.CreateElement(L"path"));
    parent->AppendChild(child, true, false);
    QMap<QString, QString> ownValues = mapOf(own);
    for (auto it = ownValues.cbegin(); it != ownValues.cend(); ++it)
        child->SetAttribute(it.key().toStdWString(), it.value().toStdWString(), false);
    // The expected result is the element's own values plus those the row says were added by the
    // parent or by default.
    QMap<QString, QString> computed = ownValues;
    const QMap<QString, QString> extra = mapOf(added);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        computed.insert(it.key(), it.value());
    // The second round comes after a write, when both lists already exist. In the round before,
    // the computed one may just have been made from the other.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(read(child->GetComputedStyle()), computed);
        QCOMPARE(read(child->GetSpecifiedStyle()), ownValues);
        // A write after a computation goes into both lists, and nothing of
        // one list reaches the other.
        child->SetAttribute(L"stroke-dasharray", L"1 2", true);
        ownValues.insert(QStringLiteral("stroke-dasharray"), QStringLiteral("1 2"));
        computed.insert(QStringLiteral("stroke-dasharray"), QStringLiteral("1 2"));
    }
}

void TestSvgElement::declarationsParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("stroke");
    QTest::newRow("spaces around") << "fill: url(#g1) ;stroke:#000" << "url(#g1)" << "#000";
    // A piece without a colon has no name of its own and is taken as a new value of the property
    // before it, so blue replaces red.
    QTest::newRow("value without name") << "fill:red;blue" << "blue" << "";
    QTest::newRow("tab ends a value") << "fill:red\tstroke:blue" << "red" << "blue";
    QTest::newRow("line feed ends a value") << "fill:red\nstroke:blue" << "red" << "blue";
}

void TestSvgElement::declarationsParse()
{
    QFETCH(QString, text);
    QFETCH(QString, fill);
    QFETCH(QString, stroke);
    CssRule rule;
    // A new rule already holds one entry before anything is parsed.
    QCOMPARE(rule.GetProperties().size(), 1);   // "noused"
    rule.ParseDeclarations(w(text).c_str());
    QCOMPARE(q(rule.GetValue(L"fill")), fill);
    QCOMPARE(q(rule.GetValue(L"stroke")), stroke);
    // A rule keeps a list of the references in its values. It has to be empty unless the fill is
    // one.
    QCOMPARE(rule.GetUrlReferences().empty(), !fill.contains("url("));
}

// --- style sheets ---------------------------------------------------------------------

void TestSvgElement::styleSheetIsWrittenBackInNameOrder()
{
    CSVGDocument doc;
    CSVGElement* style = doc.CreateElement(L"style");
    doc.GetSvgRoot()->AppendChild(style, true, false);
    CSVGElement* section = doc.CreateElement(L"[CDATA[");
    // The rules sit in a CDATA section below the style element, as in a file that was read.
    // Nothing is parsed until OnParseEnd is called, once the child is in place.
    section->SetText(L"<![CDATA[.st0{stroke:none;fill:#FF0000} .st1{fill:none}]]>", false);
    style->AppendChild(section, true, false);
    style->OnParseEnd();
    auto* sheet = static_cast<CSVGElementStyle*>(style);
    QCOMPARE(sheet->GetClassNames(), (std::vector<std::wstring>{L"st0", L"st1"}));
    // Called for its effect: writing puts the rules back into the text of the section. The
    // properties come out by name, fill before stroke, although they stood the other way round.
    xml(style);
    QCOMPARE(q(section->GetText()),
             QStringLiteral("<![CDATA[\r\n.st0 {fill:#FF0000;stroke:none;}\r\n.st1 {fill:none;}\r\n]]>\r\n"));

    // An element of the design takes the class's properties; its own win.
    CSVGElementStyleable* g = styled(addGroup(doc, doc.GetSvgRoot(), L"g"));
    // The group has its own stroke and takes the class after it. The class gives the fill it
    // lacks, but its stroke none does not replace the blue.
    g->SetAttribute(L"stroke", L"blue", false);
    g->SetAttribute(L"class", L"st0", true);
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("#FF0000"));
    QCOMPARE(q(g->GetComputedStyleValue(SVG_ATTR_STROKE)), QStringLiteral("blue"));
}

void TestSvgElement::selectorListNeedsNoSpaces()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> a(doc.CreateElement(L"style"));
    auto* sheet = static_cast<CSVGElementStyle*>(a.get());
    // One rule with two selectors and no space between them must give two classes, both with the
    // declarations.
    sheet->ParseCssText(L".a,.b{fill:red}");
    QCOMPARE(sheet->GetClassNames(), (std::vector<std::wstring>{L"a", L"b"}));
    std::unique_ptr<CSVGElement> b(doc.CreateElement(L"style"));
    auto* other = static_cast<CSVGElementStyle*>(b.get());
    // The rule for the element name rect is no class and is not listed, and .e has no closing
    // brace and is left out too.
    other->ParseCssText(L".c, .d{fill:red} rect {fill:blue} .e{");
    QCOMPARE(other->GetClassNames(), (std::vector<std::wstring>{L"c"}));
    // A class that is already known gets the new value and no second entry, so the lookup by name
    // stays clear.
    other->ParseCssText(L".c{fill:green}");
    QCOMPARE(other->GetClassNames().size(), size_t(1));
    QCOMPARE(q(other->FindRule(L"c")->GetValue(L"fill")), QStringLiteral("green"));
}

// Two designs in one document can use the same class name for different colours, as files from the
// same program tend to. Each shape has to be served by the sheet of its own design.
void TestSvgElement::secondSheetDoesNotRestyleFirstDesign()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* designs[2];
    CSVGElementStyleable* shapes[2];
    const wchar_t* css[2] = {L".st0{fill:#FF0000}", L".st0{fill:#0000FF}"};
    for (int i = 0; i < 2; ++i) {
        designs[i] = addGroup(doc, root, i ? L"second" : L"first");
        CSVGElement* style = doc.CreateElement(L"style");
        designs[i]->AppendChild(style, true, false);
        static_cast<CSVGElementStyle*>(style)->ParseCssText(css[i]);
        // The sheet is in place before the shape gets its class. Both designs exist when the
        // values are read, so the second sheet has had the chance to disturb the first.
        shapes[i] = styled(addGroup(doc, designs[i], i ? L"shape2" : L"shape1"));
        shapes[i]->SetAttribute(L"class", L"st0", true);
    }
    QCOMPARE(q(shapes[0]->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("#FF0000"));
    QCOMPARE(q(shapes[1]->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("#0000FF"));
    // The document-wide lookup keeps registration order.
    QCOMPARE(q(doc.FindCssRule(L"st0")->GetValue(L"fill")), QStringLiteral("#FF0000"));
}

void TestSvgElement::cloneWithIdCopiesRulesCloneDoesNot()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> style(doc.CreateElement(L"style"));
    static_cast<CSVGElementStyle*>(style.get())->ParseCssText(L".a{fill:red}.b{fill:blue}.c{fill:none}");
    // The copy must have rules of its own and not pointers to those of the original, because both
    // sheets are deleted separately.
    std::unique_ptr<CSVGElement> copy(style->CloneWithId(false));
    auto* copied = dynamic_cast<CSVGElementStyle*>(copy.get());
    QVERIFY(copied);
    QCOMPARE(copied->GetRules().size(), size_t(3));
    QVERIFY(copied->GetRules()[0] != static_cast<CSVGElementStyle*>(style.get())->GetRules()[0]);
    // The clone without ids comes without rules, even though it was asked to take the children
    // along.
    std::unique_ptr<CSVGElement> plain(style->Clone(true));
    QCOMPARE(static_cast<CSVGElementStyle*>(plain.get())->GetRules().size(), size_t(0));
}

void TestSvgElement::adoptRefusesSameDeclarations()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> style(doc.CreateElement(L"style"));
    auto* sheet = static_cast<CSVGElementStyle*>(style.get());
    sheet->ParseCssText(L".a{fill:red}");
    // Stays in the hands of this test: a sheet that refuses a rule does not take it over, so the
    // pointer must free it.
    std::unique_ptr<CssRule> same(new CssRule);
    same->SetSelector(L"other");
    same->ParseDeclarations(L"fill:red");
    // The selector is different, but the declarations are the same as those of .a, and they alone
    // decide.
    QVERIFY(!sheet->AdoptRule(same.get()));
    // A plain pointer, because the sheet accepts this rule and owns it from then on. Deleting it
    // here as well would free it twice.
    CssRule* different = new CssRule;
    different->ParseDeclarations(L"fill:blue");
    QVERIFY(sheet->AdoptRule(different));
    QCOMPARE(sheet->GetRules().size(), size_t(2));
}

void TestSvgElement::plainTextCssMovesIntoCdataOnWrite()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> style(doc.CreateElement(L"style"));
    // Writing adds a child to the style element. With an id the element deletes that child along
    // with itself; without one it would be left over.
    style->SetAttribute(L"id", L"css", false);
    style->SetText(L".x{fill:red}", false);
    style->OnParseEnd();
    const QString out = xml(style.get());
    // After writing, the CSS is in a CDATA child and the element's own text is empty. If it stayed
    // in both places, the next file would hold it twice.
    QCOMPARE(style->GetChildCount(), 1);
    QCOMPARE(style->GetChild(0)->GetType(), short(SVG_ELEM_CDATA));
    QVERIFY(style->GetText().empty());
    QCOMPARE(out, QStringLiteral("<style id=\"css\"><![CDATA[\r\n.x {fill:red;}\r\n]]>\r\n</style>\n"));
}

// --- structural, root, use, stop ---------------------------------------------------------

void TestSvgElement::rootParsesViewBox_data()
{
    QTest::addColumn<QString>("viewBox");
    QTest::addColumn<QRectF>("numbers");
    QTest::newRow("spaces") << "0 0 800 400" << QRectF(0, 0, 800, 400);
    QTest::newRow("double spaces") << "10  20  800  400" << QRectF(10, 20, 800, 400);
    // The numbers are split at spaces, repeated ones included. Text that does not give four
    // numbers leaves the box at its default of 600 by 600.
    QTest::newRow("commas") << "0,0,800,400" << QRectF(0, 0, 600, 600);
    QTest::newRow("three numbers") << "0 0 800" << QRectF(0, 0, 600, 600);
}

void TestSvgElement::rootParsesViewBox()
{
    QFETCH(QString, viewBox);
    QFETCH(QRectF, numbers);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"svg"));
    auto* root = static_cast<CSVGElementSVG*>(element.get());
    QCOMPARE(root->GetWidth(), 600.0f);
    QCOMPARE(root->GetHeight(), 600.0f);
    root->SetAttribute(L"viewBox", w(viewBox), false);
    const CSVGRect box = root->GetViewBox();
    QCOMPARE(QRectF(box.x, box.y, box.width, box.height), numbers);
    // The attribute keeps the text as it was written even where the box did not take it, so the
    // file is written back unchanged.
    QCOMPARE(q(root->GetAttribute(L"viewBox")), viewBox);
    root->SetAttribute(L"xmlns", L"urn:x", false);
    QCOMPARE(q(root->GetNamespace()), QStringLiteral("urn:x"));
    // The root is styled like other shapes, besides reading its own attributes.
    root->SetAttribute(L"fill", L"red", true);
    QCOMPARE(q(root->GetComputedStyleValue(SVG_ATTR_FILL)), QStringLiteral("red"));
}

void TestSvgElement::rootBuildPathResetsViewBox()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"svg"));
    auto* root = static_cast<CSVGElementSVG*>(element.get());
    root->SetAttribute(L"viewBox", L"0 0 800 400", false);
    // Building the path throws the box from the attribute away and starts again from 100 by 100,
    // so code that needs the box of the file has to read it before this call.
    root->BuildPath();
    const CSVGRect box = root->GetViewBox();
    QCOMPARE(QRectF(box.x, box.y, box.width, box.height), QRectF(0, 0, 100, 100));
}

void TestSvgElement::useResolvesReferenceForms_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("hash") << "#a";
    QTest::newRow("url") << "url(#a)";
    QTest::newRow("bare") << "a";
}

void TestSvgElement::useResolvesReferenceForms()
{
    QFETCH(QString, href);
    CSVGDocument doc;
    CSVGElement* target = addGroup(doc, doc.GetSvgRoot(), L"a");
    CSVGElement* use = doc.CreateElement(L"use");
    doc.GetSvgRoot()->AppendChild(use, true, false);
    // The link is set under its prefixed name and the next one under the plain name. The second
    // replaces the first: it leads nowhere, and the result is null and not the old target.
    use->SetAttribute(L"xlink:href", w(href), true);
    QCOMPARE(static_cast<CSVGElementUse*>(use)->ResolveHref(), target);
    use->SetAttribute(L"href", L"#missing", true);
    QVERIFY(!static_cast<CSVGElementUse*>(use)->ResolveHref());
}

void TestSvgElement::useBoxFollowsTargetAndOffset()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    // The target group's own box is empty; grown by its stroke it is (-1, -1, 2, 2).
    CSVGElement* target = addGroup(doc, root, L"target");
    target->SetAttribute(L"stroke-width", L"1", true);
    CSVGElement* use = doc.CreateElement(L"use");
    root->AppendChild(use, true, false);
    use->SetAttribute(L"x", L"10", true);
    use->SetAttribute(L"y", L"20", true);
    use->SetAttribute(L"href", L"#target", true);
    use->SetAttribute(L"stroke-width", L"2", true);
    // The matrices are computed before the box, because the box of the target is taken through
    // them.
    root->UpdateCTM(nullptr);
    auto* useShape = static_cast<CSVGElementUse*>(use);
    useShape->BuildPath();
    QCOMPARE(shape(target)->GetCTM().e, 0.0f);
    useShape->UpdateBBox();
    const CSVGRect box = useShape->GetOwnBBox();
    // The target's box from -1 to 1 moved by (10, 20) runs from 9 to 11 and from 19 to 21. The
    // stroke of the use element itself is not part of this box.
    QCOMPARE(QRectF(box.x, box.y, box.width, box.height), QRectF(9, 19, 2, 2));
    // HitTest fills both strings. An element without an id is still hit, but there is nothing to
    // put into the second one.
    std::wstring text, id;
    QVERIFY(useShape->HitTest(12.5f, 21, text, id));   // inside the box grown by its own stroke
    QCOMPARE(q(id), QString());
    use->SetAttribute(L"id", L"u", false);
    QVERIFY(useShape->HitTest(12.5f, 21, text, id));
    QCOMPARE(q(id), QStringLiteral("u"));
    // The right edge of the box is 11. A point 1.5 past it is still within the stroke width of 2,
    // while a point 3 past it is not.
    QVERIFY(!useShape->HitTest(14.0f, 21, text, id));
}

// Following the link leads back to the same element. It must be noticed, or building the path and
// the box would call themselves without end; what is left is an empty box at the element's own
// position.
void TestSvgElement::useReferringToItselfStaysEmpty()
{
    CSVGDocument doc;
    CSVGElement* use = doc.CreateElement(L"use");
    doc.GetSvgRoot()->AppendChild(use, true, false);
    use->SetAttribute(L"id", L"self", false);
    use->SetAttribute(L"href", L"#self", true);
    use->SetAttribute(L"x", L"3", true);
    auto* useShape = static_cast<CSVGElementUse*>(use);
    useShape->BuildPath();
    useShape->UpdateBBox();
    const CSVGRect box = useShape->GetOwnBBox();
    QCOMPARE(QRectF(box.x, box.y, box.width, box.height), QRectF(3, 0, 0, 0));
    QVERIFY(use->GetAuxFlag());
}

void TestSvgElement::stopOffsetReadsPercentAndNumber()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"stop"));
    auto* stop = static_cast<CSVGElementStop*>(element.get());
    QVERIFY(!stop->IsShape());
    // Without the attribute the stop lies at the start.
    QCOMPARE(stop->GetOffset(), 0.0f);
    // The percent sign divides by a hundred for the number, while the attribute keeps the text
    // with its sign.
    stop->SetAttribute(L"offset", L"25%", true);
    QCOMPARE(stop->GetOffset(), 0.25f);
    QCOMPARE(q(stop->GetAttribute(L"offset")), QStringLiteral("25%"));
    stop->SetAttribute(L"offset", L"0.25", true);
    QCOMPARE(stop->GetOffset(), 0.25f);
    stop->SetAttribute(L"style", L"stop-color:#ABCDEF", true);
    // The colour is given in the style text and still found. The opacity was given nowhere and
    // comes back empty, not as a default.
    QCOMPARE(q(stop->GetStopColor()), QStringLiteral("#ABCDEF"));
    QVERIFY(stop->GetStopOpacity().empty());
}

void TestSvgElement::thinGroupIsHitNearItsOutline()
{
    CSVGDocument doc;
    CSVGElementG* g = static_cast<CSVGElementG*>(addGroup(doc, doc.GetSvgRoot(), L"thin"));
    addGroup(doc, g, L"member");
    // The box is only half a unit high, too thin to be hit exactly, so the group accepts points
    // some way off: 8 above the line is near enough and 12 is not.
    g->SetBoundRect(QRectF(0, 100, 50, 0.5));
    QPainterPath outline;
    outline.moveTo(0, 100);
    outline.lineTo(50, 100.5);
    g->SetOutlinePath(outline);
    std::wstring text, id;
    QVERIFY(g->HitTest(25.0f, 92, text, id));
    QCOMPARE(q(id), QStringLiteral("thin"));   // the group, never a member
    // Emptied between the calls, so the check at the end shows that a miss writes nothing into it.
    id.clear();
    QVERIFY(!g->HitTest(25.0f, 88, text, id));
    QVERIFY(id.empty());
}

void TestSvgElement::rotatedGroupIsHitInsideRotatedFrame()
{
    CSVGDocument doc;
    CSVGElementG* g = static_cast<CSVGElementG*>(addGroup(doc, doc.GetSvgRoot(), L"rotated"));
    g->SetBoundRect(QRectF(0, 0, 100, 20));
    // The frame turns about its own middle. Point (2, 2) turned back by 30 degrees lies 17 from
    // the middle line, past the half height of 10, so it misses. Point (80, 28) turned back lies
    // 35 along and less than 1 across and is inside.
    g->SetRotateCenter(QPointF(50, 10));
    g->SetRotateAngle(30);
    std::wstring text, id;
    QVERIFY(g->HitTest(50.0f, 10, text, id));
    QVERIFY(!g->HitTest(2.0f, 2, text, id));     // inside the unrotated frame only
    QVERIFY(g->HitTest(80.0f, 28, text, id));    // inside the rotated frame only
}

void TestSvgElement::leafShapesOpenNestedGroupsOnly()
{
    CSVGDocument doc;
    CSVGElementG* group = static_cast<CSVGElementG*>(addGroup(doc, doc.GetSvgRoot(), L"top"));
    CSVGElement* inner = addGroup(doc, group, L"inner");
    // The use elements are leaves inside a nested group, so the walk has to open that group to
    // find them.
    inner->AppendChild(doc.CreateElement(L"use"), true, false);
    inner->AppendChild(doc.CreateElement(L"use"), true, false);
    CSVGElement* symbol = doc.CreateElement(L"symbol");
    // The symbol has a child too but is not opened: it is one leaf itself. The order of the result
    // is that of the tree, with the inner group's leaves first.
    symbol->AppendChild(doc.CreateElement(L"use"), true, false);
    group->AppendChild(symbol, true, false);
    group->AppendChild(doc.CreateElement(L"defs"), true, false);   // not a shape
    const QList<CSVGElement*> leaves = group->GetLeafShapes();
    QCOMPARE(leaves.size(), 3);
    QCOMPARE(leaves[0], inner->GetChild(0));
    QCOMPARE(leaves[1], inner->GetChild(1));
    QCOMPARE(leaves[2], symbol);
}

void TestSvgElement::emptyGroupMeetsNoBox()
{
    CSVGDocument doc;
    CSVGElementG* group = static_cast<CSVGElementG*>(addGroup(doc, doc.GetSvgRoot(), L"empty"));
    // The box asked about is large enough to cover nearly everything. A group without members
    // still does not meet it, since there is nothing inside to be met.
    QVERIFY(!group->IntersectsBox(CSVGRect(-1000, -1000, 2000, 2000)));
    CSVGElementG* member = static_cast<CSVGElementG*>(addGroup(doc, group, L"member"));
    member->SetBoundRect(QRectF(0, 0, 10, 10));
    // The group's own box was not set. The answer comes from the member, whose box runs from 0 to
    // 10 and overlaps one that starts at 5 but not one that starts at 50.
    QVERIFY(group->IntersectsBox(CSVGRect(5, 5, 20, 20)));
    QVERIFY(!group->IntersectsBox(CSVGRect(50, 50, 20, 20)));
    QVERIFY(!shape(doc.GetSvgRoot())->IntersectsRect(CSVGRect(-1000, -1000, 2000, 2000)));
    const std::vector<CSVGElement*> hover = doc.HoverElementAt(CSVGRect(5, 5, 1, 1));
    QCOMPARE(hover.size(), size_t(0));   // the member is not a top-level shape
}

void TestSvgElement::clipPathKeepsFirstOutline()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"clipPath"));
    element->SetAttribute(L"id", L"clip", false);   // an element with an id owns its children
    auto* clip = static_cast<CSVGElementClipPath*>(element.get());
    QVERIFY(!clip->IsShape());
    QVERIFY(clip->IsStyleable());
    CSVGElement* member = doc.CreateElement(L"g");
    // The member gets its outline directly, so the test does not depend on how a shape builds its
    // path.
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    shape(member)->SetOutlinePath(square);
    clip->AppendChild(member, true, false);
    clip->BuildPath();
    const QRectF first = clip->OutlinePath().boundingRect();
    QCOMPARE(first, QRectF(0, 0, 10, 10));
    CSVGElement* later = doc.CreateElement(L"g");
    QPainterPath far;
    far.addRect(100, 100, 10, 10);
    shape(later)->SetOutlinePath(far);
    clip->AppendChild(later, true, false);
    // Building again does not take the new member in: the outline from the first time stays. A
    // caller that changes the content afterwards cannot expect a second call to follow.
    clip->BuildPath();
    QCOMPARE(clip->OutlinePath().boundingRect(), first);
    std::wstring text, id;
    // The point lies inside the outline, but a clip path is not something to be picked.
    QVERIFY(!clip->HitTest(5.0f, 5, text, id));
}

// The clip's content is moved by each child's transform, then by the clip
// path's own.
void TestSvgElement::clipPathOutlineTakesItsTransforms_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QRectF>("outline");
    QTest::newRow("none") << QString() << QString() << QRectF(0, 0, 10, 20);
    QTest::newRow("own translate") << QStringLiteral("translate(5 7)") << QString() << QRectF(5, 7, 10, 20);
    QTest::newRow("child scale") << QString() << QStringLiteral("scale(2)") << QRectF(0, 0, 20, 40);
    // The order shows in the offset: the scale makes 20 by 40 and the translation then moves it to
    // (5, 7). Turned round, the scale would double the offset as well and give (10, 14).
    QTest::newRow("child first, then own") << QStringLiteral("translate(5 7)") << QStringLiteral("scale(2)")
                                           << QRectF(5, 7, 20, 40);
    // The matrix turns (x, y) into (-y, x). The rect, moved by 1, covers x 1 to 11 and y 0 to 20,
    // which becomes x -20 to 0 and y 1 to 11.
    QTest::newRow("own matrix") << QStringLiteral("matrix(0,1,-1,0,0,0)") << QStringLiteral("translate(1 0)")
                                << QRectF(-20, 1, 20, 10);
}

void TestSvgElement::clipPathOutlineTakesItsTransforms()
{
    QFETCH(QString, own);
    QFETCH(QString, child);
    QFETCH(QRectF, outline);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"clipPath"));
    element->SetAttribute(L"id", L"clip", false);
    // A row without a transform writes an empty one, which has to count as none.
    element->SetAttribute(L"transform", own.toStdWString(), false);
    CSVGElement* rect = doc.CreateElement(L"rect");
    rect->SetAttribute(L"width", L"10", false);
    rect->SetAttribute(L"height", L"20", false);
    rect->SetAttribute(L"transform", child.toStdWString(), false);
    element->AppendChild(rect, true, false);
    auto* clip = static_cast<CSVGElementClipPath*>(element.get());
    clip->BuildPath();
    const QRectF box = clip->OutlinePath().boundingRect();
    // Compared with a small tolerance, since the outline has gone through one or two matrices in
    // floating point.
    const bool close = qAbs(box.x() - outline.x()) < 1e-4 && qAbs(box.y() - outline.y()) < 1e-4
                       && qAbs(box.width() - outline.width()) < 1e-4 && qAbs(box.height() - outline.height()) < 1e-4;
    QVERIFY2(close,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
}

// --- deep trees -------------------------------------------------------------------------

// Elements from an arena are deleted one at a time, in any order, on any
// thread, before or after the arena closes: the others stay readable, and
// every block goes back once its last element is gone.
void TestSvgElement::arenaElementsAreFreedOneByOne_data()
{
    // The last column is the least number of blocks the arena must have used, so the rows with
    // many elements really spread over several of them.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<int>("minBlocks");
    QTest::newRow("a few, in order") << 3 << "made" << false << 1;
    QTest::newRow("a few, arena closed first") << 3 << "reverse" << true << 1;
    QTest::newRow("many blocks, in order") << 12000 << "made" << true << 4;
    QTest::newRow("many blocks, last first") << 12000 << "reverse" << false << 4;
    QTest::newRow("many blocks, every other") << 12000 << "odd then even" << true << 4;
    QTest::newRow("many blocks, on another thread") << 12000 << "other thread" << true << 4;
}

void TestSvgElement::arenaElementsAreFreedOneByOne()
{
    QFETCH(int, count);
    QFETCH(QString, order);
    QFETCH(bool, closeFirst);
    QFETCH(int, minBlocks);
    // Other tests may have left blocks in use, so the number is compared with this one and not
    // with zero.
    const int heldBefore = CSVGElementArena::BlocksHeld();
    {
        CSVGDocument doc;
        // Held in an optional so that it can be closed in the middle of the test, before or after
        // the deletions, by giving it up.
        std::optional<CSVGElementArena> arena;
        arena.emplace();
        std::vector<CSVGElement*> made;
        for (int i = 0; i < count; ++i) {
            // Two classes take turns, so a block holds elements of different sizes. The width
            // names each element by its number, which is how the survivor is known again.
            CSVGElement* element = doc.CreateElement(i % 2 ? L"rect" : L"path");
            element->SetAttribute(L"width", std::to_wstring(i), false);
            made.push_back(element);
        }
        QVERIFY(arena->BlockCount() >= minBlocks);
        for (CSVGElement* element : made)
            QVERIFY(CSVGElementArena::FromArena(element));
        // Closing the arena must not touch its elements; they hold their blocks until the last one
        // in each is deleted.
        if (closeFirst)
            arena.reset();
        // The last one made stays to the end; the others go in the row's order.
        CSVGElement* survivor = made.back();
        made.pop_back();
        std::vector<CSVGElement*> doomed;
        if (order == QLatin1String("reverse")) {
            doomed.assign(made.rbegin(), made.rend());
        } else if (order == QLatin1String("odd then even")) {
            // Deletes every second one first, which leaves gaps all through the blocks, and then
            // the rest.
            for (size_t i = 1; i < made.size(); i += 2)
                doomed.push_back(made[i]);
            for (size_t i = 0; i < made.size(); i += 2)
                doomed.push_back(made[i]);
        } else {
            doomed = made;
        }
        if (order == QLatin1String("other thread")) {
            // Leaving the document is done here, on the thread that uses it. After that the trees
            // have no tie to it, and the other thread can delete them without touching the
            // document.
            for (CSVGElement* element : doomed)
                QVERIFY(CSVGElement::LeaveDocument(element));
            std::thread([&doomed] {
                for (CSVGElement* element : doomed)
                    CSVGElement::DeleteDetachedTree(element);
            }).join();
        } else {
            // The survivor sits in the same memory as elements that are being freed. Looking at it
            // now and then, not after each one, keeps the row with 12000 elements quick.
            for (size_t i = 0; i < doomed.size(); ++i) {
                delete doomed[i];
                if (i % 997 == 0)
                    QCOMPARE(q(survivor->GetAttribute(L"width")), QString::number(count - 1));
            }
        }
        QCOMPARE(q(survivor->GetAttribute(L"width")), QString::number(count - 1));
        QVERIFY(CSVGElementArena::BlocksHeld() > heldBefore);
        // Has no effect if the arena was closed before. Either way the survivor alone keeps its
        // block from being given back.
        arena.reset();
        QVERIFY(CSVGElementArena::BlocksHeld() > heldBefore);
        delete survivor;
        // The last element takes the last block with it, while the document is still there. The
        // check after the block repeats it with the document gone.
        QCOMPARE(CSVGElementArena::BlocksHeld(), heldBefore);
    }
    QCOMPARE(CSVGElementArena::BlocksHeld(), heldBefore);
}

// An open arena serves element making on its own thread only; elsewhere,
// and once it is closed, elements come from the heap.
void TestSvgElement::arenaServesOnlyItsOwnThread()
{
    const int heldBefore = CSVGElementArena::BlocksHeld();
    CSVGDocument doc;
    // Made before any arena is open on this thread, so it comes from the heap and stays there when
    // an arena opens later.
    CSVGElement* before = doc.CreateElement(L"g");
    CSVGElement* inArena = nullptr;
    CSVGElement* otherThread = nullptr;
    {
        CSVGElementArena arena;
        inArena = doc.CreateElement(L"g");
        // The arena is open while this runs, but on another thread. The join comes before the
        // pointer is used and before the arena closes.
        std::thread([&doc, &otherThread] { otherThread = doc.CreateElement(L"g"); }).join();
        {
            // A second arena may open inside the first. Its element is deleted while it is still
            // open, and the outer one goes on after it.
            CSVGElementArena nested;
            CSVGElement* inner = doc.CreateElement(L"rect");
            QVERIFY(CSVGElementArena::FromArena(inner));
            delete inner;
        }
    }
    CSVGElement* after = doc.CreateElement(L"g");
    QVERIFY(!CSVGElementArena::FromArena(before));
    QVERIFY(CSVGElementArena::FromArena(inArena));
    QVERIFY(!CSVGElementArena::FromArena(otherThread));
    QVERIFY(!CSVGElementArena::FromArena(after));
    // The same delete serves all four, so freeing has to tell by itself whether an element came
    // from an arena, even after that arena is closed.
    for (CSVGElement* element : {before, inArena, otherThread, after})
        delete element;
    QCOMPARE(CSVGElementArena::BlocksHeld(), heldBefore);
}

void TestSvgElement::deepTreeSurvivesEveryWalk()
{
    // Deep enough that a walk that calls itself once per level could run out of stack. Each
    // operation used below has to come through with a tree like this.
    const int depth = 10000;
    CSVGDocument doc;
    CSVGElement* top = addGroup(doc, doc.GetSvgRoot(), L"deep_top");
    CSVGElement* parent = top;
    for (int i = 0; i < depth; ++i) {
        // Every third element is of a plain kind, so the walks cross between classes and cannot
        // rely on one class alone.
        CSVGElement* g = doc.CreateElement(i % 3 ? L"g" : L"desc");
        // With an id on each level, deleting the top takes the whole chain along and the registry
        // gets ten thousand entries.
        g->SetAttribute(L"id", L"n" + std::to_wstring(i), false);
        g->SetAttribute(L"stroke", L"red", false);
        g->SetAttribute(L"transform", L"translate(1,0)", false);
        parent->AppendChild(g, true, false);
        parent = g;
    }
    CSVGElement* leaf = parent;
    top->SetChanged(false);
    leaf->SetChanged(false);
    top->SetChanged(true);
    QVERIFY(leaf->IsChanged());

    std::wstring out;
    top->WriteXml(out, 0);
    QVERIFY(out.size() > size_t(depth) * 20);
    QVERIFY(out.find(L"</g>\n") != std::wstring::npos);

    top->UpdateCTM(nullptr);
    // Each level moves by 1 and the top has no transform of its own, so the sum equals the depth.
    QCOMPARE(leaf->GetCTM().e, float(depth));
    top->NormalizeAttributes();
    QVERIFY(top->ContainsDescendant(leaf));
    QCOMPARE(top->FindById(L"n9999"), leaf);
    std::vector<CSVGElement*> all;
    top->CollectSubtree(all, true);
    // One more than the depth, as the top is counted with the rest.
    QCOMPARE(all.size(), size_t(depth + 1));
    // The deepest element is number 9999, which divides by 3 and is therefore a plain one. Its
    // parent is a group, and the check allows for a null all the same.
    if (CSVGElementStyleable* deepest = styled(leaf->GetParent()))
        QCOMPARE(q(deepest->GetComputedStyleValue(SVG_ATTR_STROKE)), QStringLiteral("red"));
    static_cast<CSVGElementG*>(top)->BuildPath();
    static_cast<CSVGElementG*>(top)->GetLeafShapes();
    top->GetDescendants();
    doc.RenumberElements();

    // This copy has no ids and needs the deleter that takes the tree apart, while the copy with
    // ids can be deleted from its top.
    std::unique_ptr<CSVGElement, void (*)(CSVGElement*)> copy(top->Clone(true), deleteWhole);
    std::unique_ptr<CSVGElement> copyWithId(top->CloneWithId(true));
    std::vector<CSVGElement*> copied;
    copy->CollectSubtree(copied, true);
    QCOMPARE(copied.size(), size_t(depth + 1));

    // The copy with ids took the ids over; deleting the original leaves them
    // naming the copy.
    QVERIFY(doc.GetSvgRoot()->DeleteChild(top));
    QCOMPARE(doc.GetElementById(L"deep_top"), copyWithId.get());
    CSVGElement* copiedNode = doc.GetElementById(L"n5000");
    QVERIFY(copiedNode);
    // The entry found is inside the copy, so deleting the original took out only the entries that
    // still named its own elements.
    QVERIFY(copyWithId->ContainsDescendant(copiedNode));
}

void TestSvgElement::hundredThousandLevelsAreWrittenAndNormalized()
{
    // Indentation grew with the depth (a 100,000-level tree needed five
    // billion spaces), and each rewrite marked its whole subtree again.
    const int depth = 100000;
    CSVGDocument doc;
    CSVGElement* top = addGroup(doc, doc.GetSvgRoot(), L"deep_top");
    CSVGElement* parent = top;
    for (int i = 0; i < depth; ++i) {
        CSVGElement* g = doc.CreateElement(L"g");
        g->SetAttribute(L"transform", L"translate(1,0)", false);
        // The inner groups carry no ids, so there is nothing to register. Just the top has one.
        parent->AppendChild(g, false, false);
        parent = g;
    }
    CSVGElement* leaf = parent;

    std::wstring out;
    top->WriteXml(out, 0);
    // Each level may cost at most two full indents, one for each of its tags, and 80 characters
    // for the tags themselves. The length therefore grows with the number of levels and not with
    // its square.
    QVERIFY(out.size() < size_t(depth) * (2 * CSVGElement::kMaxIndent + 80));
    // The limit on the indent is really reached, and the next line shows that it is not passed,
    // not even by one space.
    QVERIFY(out.find(std::wstring(CSVGElement::kMaxIndent, L' ') + L"<g") != std::wstring::npos);
    QVERIFY(out.find(std::wstring(CSVGElement::kMaxIndent + 1, L' ')) == std::wstring::npos);

    // Cleared after the tree is built, so the mark found at the end comes from the rewriting,
    // which goes through all levels above it as well.
    leaf->SetChanged(false);
    top->NormalizeAttributes();
    QCOMPARE(q(leaf->GetAttribute(L"transform")), QStringLiteral("matrix(1,0,0,1,1,0)"));
    QVERIFY(leaf->IsChanged());
}

void TestSvgElement::styleTextCannotGrowTheNameTableWithoutBound()
{
    // A style text and a class rule full of invented property names: the
    // names beyond the table's room are dropped, the known ones still count.
    CSVGDocument doc;
    CSVGElement* style = doc.CreateElement(L"style");
    std::wstring rules = L".many{";
    // As many invented names as the table has room for in all. Some names are registered already,
    // so this rule alone is more than fits.
    for (size_t i = 0; i < kMaxSvgAttributeNames; ++i)
        rules += L"rule-prop-" + std::to_wstring(i) + L":1;";
    style->SetText(rules + L"}", false);
    doc.GetSvgRoot()->AppendChild(style, true, true);
    std::wstring text;
    for (size_t i = 0; i < kMaxSvgAttributeNames + 100; ++i)
        text += L"style-prop-" + std::to_wstring(i) + L":1;";
    // The one real property comes last, after the table is full, so parsing must go on past names
    // it could not take in.
    text += L"fill:#123456";
    CSVGElement* rect = doc.CreateElement(L"rect");
    rect->SetAttribute(L"class", L"many", true);
    rect->SetAttribute(L"style", text, true);
    doc.GetSvgRoot()->AppendChild(rect, true, true);
    // The text went through the class and the attribute without bringing the element down, and the
    // fill can be read as usual.
    auto* shape = dynamic_cast<CSVGElementShape*>(rect);
    QVERIFY(shape);
    QCOMPARE(shape->GetStyleValue(SVG_ATTR_FILL), std::wstring(L"#123456"));

    // The table is full: a name it has not met is refused. Since the table belongs to the whole
    // process, a test that registers new names could not run after this one.
    QVERIFY(!g_svgUtil.CanRegisterAttribute(L"style-prop-never-seen", kMaxSvgAttributeNames));
    int runtimeNames = 0;
    // Goes through a wide range of ids and counts the names by their beginning; finding the prefix
    // at position 0 means that the name starts with it.
    for (int id = 0; id < 1 << 16; ++id) {
        const std::wstring name = g_svgUtil.GetAttributeName(id);
        if (name.rfind(L"style-prop-", 0) == 0 || name.rfind(L"rule-prop-", 0) == 0)
            ++runtimeNames;
    }
    // Some of the invented names did get in, so the limit was reached by filling the table and not
    // by refusing them from the start.
    QVERIFY(runtimeNames > 0);
    QVERIFY(runtimeNames <= int(kMaxSvgAttributeNames));
}

// The class is declared in a source file and not in a header, so its generated meta-object code is
// included at the end, where the full declaration is known.
FERROW_TEST_MAIN(TestSvgElement)
#include "tst_svgelement.moc"
