// The document core: defaults, element boxes, the tile-cached canvas,
// refresh and hit search, selection adornments and zoom.

#include "testmain.h"

#include "canvastile.h"
#include "elementadornment.h"
#include "fileutil.h"
#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "drawncanvas.h"
#include "poolthreads.h"
#include "svgparallel.h"
#include "svgutil.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <thread>

namespace {

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

CSVGElementShape* shapeOf(CSVGElement* element)
{
    return dynamic_cast<CSVGElementShape*>(element);
}

// A cut-type rect filled with colour, placed, boxed and entered in its tiles.
CSVGElementShape* addRect(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, float x, float y, float w,
                          float h, const std::wstring& fill = L"#ff0000")
{
    CSVGElement* rect = doc.CreateElement(L"rect");
    rect->SetAttribute(L"id", id, false);
    rect->SetAttribute(L"x", std::to_wstring(x), true);
    rect->SetAttribute(L"y", std::to_wstring(y), true);
    rect->SetAttribute(L"width", std::to_wstring(w), true);
    rect->SetAttribute(L"height", std::to_wstring(h), true);
    rect->SetAttribute(L"fill", fill, true);
    rect->SetAttribute(L"stroke", L"none", true);
    rect->SetAttribute(L"ctype", L"_ct_jc", true);
    parent->AppendChild(rect, true, true);
    doc.UpdateElementBound(rect, false);
    doc.RefreshElement(rect);
    return shapeOf(rect);
}

// A filled square path: moves change its outline itself.
CSVGElementShape* addSquarePath(CSVGDocument& doc, const std::wstring& id, float x, float y, float size,
                                const std::wstring& fill)
{
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", id, false);
    path->SetAttribute(L"d", QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z")
                                 .arg(x).arg(y).arg(x + size).arg(y + size).toStdWString(), true);
    path->SetAttribute(L"fill", fill, true);
    path->SetAttribute(L"stroke", L"none", true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    doc.UpdateElementBound(path, false);
    doc.RefreshElement(path);
    return shapeOf(path);
}

// A rect as addRect makes it, or a path of the same outline and paint.
CSVGElementShape* addLeaf(CSVGDocument& doc, CSVGElement* parent, const QString& leaf, const std::wstring& id,
                          float x, float y, float w, float h)
{
    if (leaf == QLatin1String("rect"))
        return addRect(doc, parent, id, x, y, w, h);
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", id, false);
    path->SetAttribute(L"d", QStringLiteral("M%1 %2 h%3 v%4 h-%3 z").arg(x).arg(y).arg(w).arg(h).toStdWString(), true);
    path->SetAttribute(L"fill", L"#ff0000", true);
    path->SetAttribute(L"stroke", L"none", true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    parent->AppendChild(path, true, true);
    doc.UpdateElementBound(path, false);
    doc.RefreshElement(path);
    return shapeOf(path);
}

CSVGElement* addGroup(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id)
{
    CSVGElement* g = doc.CreateElement(L"g");
    g->SetAttribute(L"id", id, false);
    parent->AppendChild(g, true, true);
    return g;
}

// Reaches the selection list, which the selection model fills in the program.
class SelectableDocument : public CSVGDocument
{
public:
    void select(CSVGElement* element) { ListSelected(element); }
};

QList<int> codes(const ElementAdornment* record)
{
    QList<int> out;
    for (const HandleHit& handle : record->handles())
        out << handle.code;
    return out;
}

CanvasTile* tileOf(CSVGDocument& doc, const CSVGElement* element)
{
    const std::vector<CanvasTile*> tiles = doc.GetElementTiles(element);
    return tiles.size() == 1 ? tiles.front() : nullptr;
}

// A design of many shapes for the load's tile tests, in groups of 50 laid
// out over several tiles; kind adds what the paths are mixed with.
std::wstring tileDesign(const QString& kind)
{
    QString body;
    if (kind == QLatin1String("use") || kind == QLatin1String("gradients") || kind == QLatin1String("classes")) {
        body += QStringLiteral("<defs><path id='petal' d='M0 0 C6 -3 6 3 0 0Z'/>"
                               "<linearGradient id='shade'><stop offset='0' stop-color='#ff0000'/>"
                               "<stop offset='1' stop-color='#0000ff'/></linearGradient></defs>"
                               "<style>.thick{stroke-width:5} .thin{stroke-width:0.2}</style>");
    }
    const int count = 600;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) {
            if (i > 0)
                body += kind == QLatin1String("nested groups") ? QStringLiteral("</g></g>") : QStringLiteral("</g>");
            body += QStringLiteral("<g transform='translate(%1 %2)' stroke-width='%3'>")
                        .arg(i / 50 * 3).arg(i / 50 % 4).arg(i / 50 % 3 + 1);
            if (kind == QLatin1String("nested groups"))
                body += QStringLiteral("<g stroke='#00ff00'%1>").arg(i / 50 % 2 ? QStringLiteral(" stroke-width='4'")
                                                                                 : QString());
        }
        const double x = (i % 25) * 37.0, y = (i / 25) * 41.0;
        const QString at = QStringLiteral("%1 %2").arg(x).arg(y);
        QString own;
        if (i % 7 == 3)
            own = QStringLiteral(" stroke-width='%1'").arg(i % 5 * 0.7);
        if (kind == QLatin1String("use") && i % 4 == 1) {
            body += QStringLiteral("<use xlink:href='#petal' x='%1' y='%2' stroke='#000000'/>").arg(x).arg(y);
        } else if (kind == QLatin1String("text") && i % 9 == 2) {
            body += QStringLiteral("<text x='%1' y='%2' font-size='12'>t%3</text>").arg(x).arg(y).arg(i);
        } else if (kind == QLatin1String("lines") && i % 3 == 0) {
            body += QStringLiteral("<path d='M%1 l30 0' stroke='#000000'%2/>").arg(at, own);
        } else if (kind == QLatin1String("classes") && i % 3 == 0) {
            body += QStringLiteral("<path class='%1' d='M%2 c9 -4 9 4 0 0z' stroke='#000000'/>")
                        .arg(i % 2 ? QStringLiteral("thick") : QStringLiteral("thin"), at);
        } else if (kind == QLatin1String("classes") && i % 3 == 1) {
            body += QStringLiteral("<path style='stroke:#000000;stroke-width:%1' d='M%2 c9 -4 9 4 0 0z'/>")
                        .arg(i % 4 + 1).arg(at);
        } else {
            const QString fill = kind == QLatin1String("gradients") && i % 2 ? QStringLiteral("url(#shade)")
                                                                              : QStringLiteral("#3366aa");
            body += QStringLiteral("<path d='M%1 c9 -4 9 4 0 0 c4 9 -4 9 0 0z' fill='%2' stroke='#000000'%3/>")
                        .arg(at, fill, own);
        }
    }
    body += kind == QLatin1String("nested groups") ? QStringLiteral("</g></g>") : QStringLiteral("</g>");
    return (QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>")
            + body + QStringLiteral("</svg>"))
        .toStdWString();
}

// The tiles of a document and what is entered where, one line each: every
// tile by its key with its marks, damage and elements (by id and place in
// the tree), every element's change mark, box and tiles, and the element
// picked at points of a grid over the design.
QStringList tileLines(CSVGDocument& doc)
{
    std::vector<CSVGElement*> all;
    doc.CollectSubtree(doc.GetSvgRoot(), all);
    std::map<const CSVGElement*, size_t> place;
    for (size_t i = 0; i < all.size(); ++i)
        place[all[i]] = i;
    const auto name = [&place](const CSVGElement* element) {
        if (!element)
            return QStringLiteral("-");
        const auto where = place.find(element);
        return q(element->GetId()) + QLatin1Char('@')
               + (where == place.end() ? QStringLiteral("?") : QString::number(where->second));
    };
    QStringList lines;
    std::vector<CanvasTile*> tiles(doc.GetTiles().begin(), doc.GetTiles().end());
    std::sort(tiles.begin(), tiles.end(), [](const CanvasTile* a, const CanvasTile* b) { return a->key < b->key; });
    for (const CanvasTile* tile : tiles) {
        QString line = QStringLiteral("tile %1 dirty %2 partial %3 damage %4 %5 %6 %7:")
                           .arg(tile->key).arg(tile->dirty).arg(tile->partial)
                           .arg(tile->damage.x(), 0, 'g', 17).arg(tile->damage.y(), 0, 'g', 17)
                           .arg(tile->damage.width(), 0, 'g', 17).arg(tile->damage.height(), 0, 'g', 17);
        for (const auto& [id, element] : tile->elements)
            line += QLatin1Char(' ') + q(id) + QLatin1Char('=') + name(element);
        lines << line;
    }
    lines << QStringLiteral("modified %1").arg(doc.IsModified());
    for (CSVGElement* element : all) {
        QString line = QStringLiteral("element ") + name(element) + QStringLiteral(" changed %1").arg(element->IsChanged());
        for (const wchar_t* box : {L"rect-x", L"rect-y", L"rect-width", L"rect-height", L"name"})
            line += QLatin1Char(' ') + q(element->GetAttribute(box));
        if (const CSVGElementShape* shape = shapeOf(element)) {
            const QRectF r = shape->GetBoundRect();
            line += QStringLiteral(" bound %1 %2 %3 %4")
                        .arg(r.x(), 0, 'g', 17).arg(r.y(), 0, 'g', 17).arg(r.width(), 0, 'g', 17)
                        .arg(r.height(), 0, 'g', 17);
        }
        line += QLatin1Char(':');
        for (const CanvasTile* tile : doc.GetElementTiles(element))
            line += QLatin1Char(' ') + QString::number(tile ? tile->key : -1);
        lines << line;
    }
    for (int y = -10; y < 1100; y += 41) {
        for (int x = -10; x < 1100; x += 37)
            lines << QStringLiteral("pick %1 %2: ").arg(x).arg(y) + name(doc.PickElementAt(x, y));
    }
    return lines;
}

// Whether a tree refresh enters the element itself: a shape that is no
// container, outside text.
bool refreshedAlone(const CSVGElement* element)
{
    switch (element->GetType()) {
    case SVG_ELEM_G:
    case SVG_ELEM_DISTORT:
    case SVG_ELEM_SVG:
    case SVG_ELEM_SYMBOL:
    case SVG_ELEM_A:
    case SVG_ELEM_MERGE:
        return false;
    default:
        break;
    }
    if (!element->IsShape())
        return false;
    for (const CSVGElement* up = element->GetParent(); up; up = up->GetParent()) {
        if (up->GetType() == SVG_ELEM_TEXT)
            return false;
    }
    return true;
}

void compareLines(const QStringList& actual, const QStringList& expected)
{
    for (int i = 0; i < std::min(actual.size(), expected.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

// A number with every bit it holds ("nan" for any NaN).
QString exactText(double v)
{
    return std::isnan(v) ? QStringLiteral("nan") : QString::number(v, 'g', 17);
}

// A group under the root holding 1,100 paths (some inside groups of
// their own), each a small triangle, changed as kind says. Leaves are
// boxed side by side in blocks of 64, so the cases put their special
// leaves at block edges. Returns the group.
CSVGElement* largeGroup(CSVGDocument& doc, const QString& kind)
{
    const int count = 1100;
    CSVGElement* top = addGroup(doc, doc.GetSvgRoot(), L"top");
    CSVGElement* inner = nullptr;
    QPainterPath shared, far;
    for (int i = 0; i < count; ++i) {
        const double x = i % 50 * 12.5, y = i / 50 * 9.25;
        CSVGElement* parent = top;
        if (kind == QLatin1String("nested groups") && i % 10 != 0) {
            if (i % 10 == 1)
                inner = addGroup(doc, top, L"inner" + std::to_wstring(i));
            parent = inner;
        }
        const bool other = kind == QLatin1String("other shapes among the paths") && i % 97 == 5;
        CSVGElement* leaf = doc.CreateElement(other ? L"rect" : L"path");
        leaf->SetAttribute(L"id", L"p" + std::to_wstring(i), false);
        if (other) {
            leaf->SetAttribute(L"x", std::to_wstring(x - 30), false);
            leaf->SetAttribute(L"y", std::to_wstring(y), false);
            leaf->SetAttribute(L"width", L"3", false);
            leaf->SetAttribute(L"height", L"2", false);
        } else {
            QString d = QStringLiteral("M%1 %2 L%3 %2 L%1 %4 Z").arg(x).arg(y).arg(x + 7.5).arg(y + 5.125);
            // A trailing lone move counts only on the last leaf.
            if (kind.startsWith(QLatin1String("trailing moves")) && (i % 64 == 63 || i % 64 == 0 || i == count - 1))
                d += QStringLiteral(" M%1 %2").arg(-40 - i).arg(900 + i);
            leaf->SetAttribute(L"d", d.toStdWString(), false);
        }
        if (kind == QLatin1String("hidden leaves") && (i % 7 == 0 || i == count - 1))
            leaf->SetAttribute(L"visibility", i % 2 ? L"hidden" : L"none", false);
        parent->AppendChild(leaf, true, false);
        CSVGElementShape* shape = shapeOf(leaf);
        if (kind == QLatin1String("outlines shared between leaves") && i >= 199 && i < 301 && i % 3 != 0) {
            // Two leaves hold one outline whose box is not read yet.
            if (i % 3 == 1) {
                shared = QPainterPath();
                shared.moveTo(x, y);
                shared.cubicTo(x + 20, y - 15, x - 9, y + 30, x + 4, y + 2);
            }
            shape->SetAuxFlag(false);
            shape->SetOutlinePath(shared);
        }
        if (kind == QLatin1String("outlines shared between leaves") && (i == 5 || i == 1050)) {
            // And two leaves far apart, in blocks of their own.
            if (i == 5) {
                far = QPainterPath();
                far.moveTo(-70, 3);
                far.quadTo(-20, -90, 15, 1);
            }
            shape->SetAuxFlag(false);
            shape->SetOutlinePath(far);
        }
        if (kind == QLatin1String("NaN in an outline") && (i == 128 || i == 130)) {
            // A NaN at the start of a block: the box of the rest must
            // still come out as adding each leaf in turn gives it.
            QPainterPath outline;
            outline.moveTo(x, y);
            outline.lineTo(x + 3000 * (i - 127), y + 1);
            if (i == 128)
                outline.setElementPositionAt(0, std::numeric_limits<double>::quiet_NaN(), y);
            shape->SetAuxFlag(false);
            shape->SetOutlinePath(outline);
        }
    }
    if (kind == QLatin1String("turned group")) {
        shapeOf(top)->SetRotateCenter(QPointF(300, 40));
        shapeOf(top)->SetRotateAngle(30);
    }
    return top;
}

QString largeGroupBox(const QString& kind, int threads, QRectF* joinedBox)
{
    const PoolThreads loadThreads(threads);
    CSVGDocument doc;
    CSVGElement* top = largeGroup(doc, kind);
    doc.UpdateElementBound(top, false);
    if (joinedBox) {
        QPainterPath joined;
        for (CSVGElement* leaf : top->GetShapeLeavesNoMerges()) {
            const std::wstring visibility = leaf->GetAttribute(L"visibility");
            if (visibility != L"hidden" && visibility != L"none")
                joined.addPath(shapeOf(leaf)->GetPainterPath());
        }
        *joinedBox = joined.boundingRect();
    }
    const QRectF r = shapeOf(top)->GetBoundRect();
    QString text = QStringList{exactText(r.x()), exactText(r.y()), exactText(r.width()), exactText(r.height()),
                               exactText(shapeOf(top)->GetRotateCenter().x()),
                               exactText(shapeOf(top)->GetRotateCenter().y())}
                       .join(QLatin1Char(' '));
    for (const wchar_t* name : {L"rect-x", L"rect-y", L"rect-width", L"rect-height", L"visibility"})
        text += QLatin1Char(' ') + q(top->GetAttribute(name));
    return text;
}

// Every element below top: its name, the name attribute and the changed
// mark; then whether the document is marked modified.
QStringList namesBelow(CSVGDocument& doc, CSVGElement* top)
{
    QStringList lines;
    std::vector<CSVGElement*> all;
    doc.CollectSubtree(top, all);
    for (CSVGElement* element : all) {
        lines << q(element->GetTagName()) + QLatin1Char(' ') + q(element->GetId()) + QStringLiteral(" name '")
                     + q(element->GetAttribute(L"name")) + QStringLiteral("' own '") + q(element->GetName())
                     + QStringLiteral("' changed ") + QString::number(element->IsChanged());
    }
    lines << QStringLiteral("modified %1").arg(doc.IsModified());
    return lines;
}

// A group of 40 children of the kind asked for, each holding more below
// it; every changed mark and the modified flag cleared.
CSVGElement* groupToName(CSVGDocument& doc, const QString& kind)
{
    CSVGElement* top = addGroup(doc, doc.GetSvgRoot(), L"top");
    for (int i = 0; i < 40; ++i) {
        const std::wstring n = std::to_wstring(i);
        CSVGElement* child = addGroup(doc, top, L"c" + n);
        addRect(doc, child, L"r" + n, float(i), 0, 2, 2);
        CSVGElement* below = addGroup(doc, child, L"b" + n);
        addRect(doc, below, L"s" + n, float(i), 5, 2, 2);
        if (kind == QLatin1String("texts and images among groups") && i % 4 == 1) {
            CSVGElement* text = doc.CreateElement(L"text");
            text->SetAttribute(L"id", L"t" + n, false);
            CSVGElement* span = doc.CreateElement(L"tspan");
            span->SetAttribute(L"id", L"ts" + n, false);
            text->AppendChild(span, true, true);
            below->AppendChild(text, true, true);
            CSVGElement* image = doc.CreateElement(L"image");
            image->SetAttribute(L"id", L"i" + n, false);
            child->AppendChild(image, true, true);
        }
        if (kind == QLatin1String("a chain past the nesting bound") && i == 3) {
            CSVGElement* parent = below;
            for (int level = 0; level < 300; ++level)
                parent = addGroup(doc, parent, L"d" + std::to_wstring(level));
        }
    }
    std::vector<CSVGElement*> all;
    doc.CollectSubtree(top, all);
    for (CSVGElement* element : all)
        element->SetChanged(false);
    doc.SetModified(false);
    return top;
}

} // namespace

class TestSvgDocumentCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshDocumentHasItsDefaults();
    void constructionRemovesLeftoverUndoFolder();
    void leftoverUndoLinkIsNotFollowed_data();
    void leftoverUndoLinkIsNotFollowed();
    void emptiedGroupLeavesTreeAndParentIsRecomputed();
    void groupVisibilityFollowsItsChildren();
    void hiddenLeafIsLeftOutOfTheBox_data();
    void hiddenLeafIsLeftOutOfTheBox();
    void allHiddenLeavesGiveEmptyBoxAtOrigin();
    void turnedElementBoxIsUnturnedAboutItsCentre_data();
    void turnedElementBoxIsUnturnedAboutItsCentre();
    void movedOutlineIsTheMappedOutline_data();
    void movedOutlineIsTheMappedOutline();
    void alignsToTileEdges_data();
    void alignsToTileEdges();
    void elementOnTileEdgeEntersExtraColumn();
    void paintsBackgroundAndFilledRect();
    void gridOffLeavesPlainBackground();
    void editElsewhereDoesNotRepaintTile();
    void viewMoveKeepsTilesOnlyForWholePixels_data();
    void viewMoveKeepsTilesOnlyForWholePixels();
    void deletedElementLeavesItsTiles();
    void renamedElementLeavesOldIdAndItsTiles();
    void tileEntriesAreInIdOrder_data();
    void tileEntriesAreInIdOrder();
    void idTakenAgainReplacesTheEntryLeftUnderIt_data();
    void idTakenAgainReplacesTheEntryLeftUnderIt();
    void registryFollowsRenameDeleteAndRetake_data();
    void registryFollowsRenameDeleteAndRetake();
    void freshIdInOneStepMatchesMakeAndSet_data();
    void freshIdInOneStepMatchesMakeAndSet();
    void treeThatLeftTheDocumentIsFreedOnAnyThread_data();
    void treeThatLeftTheDocumentIsFreedOnAnyThread();
    void treesLeavingTogetherLeaveAsEachAlone_data();
    void treesLeavingTogetherLeaveAsEachAlone();
    void hitSearchPicksTopmostAndSkipsHidden();
    void lockedGroupIsNeverHitButItsChildrenAre();
    void rectAdornmentHasTwelveHandles();
    void textAdornmentHasHandlesFrameAndCross();
    void editedTextHasCaretAndFrameOnly();
    void groupBoxAdornments_data();
    void groupBoxAdornments();
    void cacheKeepsOneRecordPerElement();
    void cornerSquareWinsOverRotationRing();
    void sizeLockedBarIsNeverHit();
    void moveShiftsRectByTransformAndLineByEnds();
    void boxNumbersFollowEachMove_data();
    void boxNumbersFollowEachMove();
    void selectionBoxCoversVisibleLeaves();
    void singleHiddenSelectionHasNullBox();
    void rotatedSelectionBoxIsTakenInItsOwnFrame();
    void unselectedMergeChildrenLeaveTheTiles();
    void mirrorOfSelectionTurnsElementsInGroupFrame();
    void zoomClampsAndReturns();
    void regularPolygonTurnsClockwise();
    void childrenGetRunningNames();
    void runningNamesCountInDecimalAfterThePrefix_data();
    void runningNamesCountInDecimalAfterThePrefix();
    void runningNameReachesEveryKindOfChild_data();
    void runningNameReachesEveryKindOfChild();
    void inkFollowsTheComputedStrokeWidth_data();
    void inkFollowsTheComputedStrokeWidth();
    void largeGroupBoxIsTheSameOnOneThreadAndOnEight_data();
    void largeGroupBoxIsTheSameOnOneThreadAndOnEight();
    void runningNamesAreTheSameOnOneThreadAndOnEight_data();
    void runningNamesAreTheSameOnOneThreadAndOnEight();

    // bounded work on hostile designs
    void refusesUnusableZoom_data();
    void refusesUnusableZoom();
    void refusesUnusableTransforms_data();
    void refusesUnusableTransforms();
    void hugeOrFarElementMakesBoundedTiles_data();
    void hugeOrFarElementMakesBoundedTiles();
    void viewSizeIsCapped();
    void deepNestingIsHandledByEveryService();

    // incremental repaint
    void movedElementRepaintsOnlyDamageAndMatchesFullRepaint();

    // the tiles of a loaded design
    void loadEntersTheSameTilesOnOneThreadAsOnEight_data();
    void loadEntersTheSameTilesOnOneThreadAsOnEight();
    void treeRefreshEntersEachLeafAsRefreshingItAloneDoes_data();
    void treeRefreshEntersEachLeafAsRefreshingItAloneDoes();
    void treeRefreshReadsStyleChangedSinceTheLastRefresh();
    void treeRefreshLeavesTilesAsEnteringInOrderDoes_data();
    void treeRefreshLeavesTilesAsEnteringInOrderDoes();
    void treeRefreshGivesEachLeafTheTilesOfItsOwnRange_data();
    void treeRefreshOfLeavesNotBoxedYetIsTheSameOnOneThreadAndOnEight_data();
    void treeRefreshOfLeavesNotBoxedYetIsTheSameOnOneThreadAndOnEight();
    void treeRefreshGivesEachLeafTheTilesOfItsOwnRange();
};

void TestSvgDocumentCore::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestSvgDocumentCore::freshDocumentHasItsDefaults()
{
    CSVGDocument doc;
    QCOMPARE(doc.GetChildCount(), 1);
    QCOMPARE(q(doc.GetSvgRoot()->GetTagName()), QStringLiteral("svg"));
    const CSVGMatrix view = doc.GetViewMatrix();
    QCOMPARE(view.a, 1.0f);
    QCOMPARE(view.b, 0.0f);
    QCOMPARE(view.c, 0.0f);
    QCOMPARE(view.d, 1.0f);
    QCOMPARE(view.e, 20.0f);
    QCOMPARE(view.f, 20.0f);
    QCOMPARE(doc.GetViewWidth(), 1468);
    QCOMPARE(doc.GetViewHeight(), 861);
    QCOMPARE(doc.GetDocWidth(), 600);
    QCOMPARE(doc.GetDocHeight(), 600);
    QCOMPARE(doc.GetScale(), 1.0f);
    QCOMPARE(doc.GetCaretIndex(), -1);
    QVERIFY(doc.GetSelectedList().isEmpty());
    QVERIFY(doc.IsIdRegistered(L"select_e"));
    QCOMPARE(doc.GetElementById(L"select_e"), doc.GetSelectionGroup());
    QVERIFY(!doc.GetSelectionGroup()->GetParent());
    QVERIFY(doc.IsModified());
    QVERIFY(doc.IsDirty());
    QVERIFY(doc.IsShowGrid());
    QVERIFY(doc.IsShowRuler());
    // The view point (311.85, 311.85) in canvas units, truncated, plus (10, 3).
    QCOMPARE(doc.GetInsertPos(), QPoint(301, 294));
}

void TestSvgDocumentCore::constructionRemovesLeftoverUndoFolder()
{
    const QString undo = FileUtil::getAppdataDir() + QStringLiteral("/canvas/undo");
    QVERIFY(QDir().mkpath(undo + QStringLiteral("/step")));
    QFile file(undo + QStringLiteral("/step/1.svg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg/>");
    file.close();
    CSVGDocument doc;
    QVERIFY(!QDir(undo).exists());
    QVERIFY(QDir(FileUtil::getAppdataDir() + QStringLiteral("/canvas")).exists());
}

void TestSvgDocumentCore::leftoverUndoLinkIsNotFollowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("undo itself") << QString();
    QTest::newRow("inside undo") << QStringLiteral("/step");
}

// Whatever a link in the undo folder points to outside the data folder stays.
void TestSvgDocumentCore::leftoverUndoLinkIsNotFollowed()
{
    QFETCH(QString, link);
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QFile keep(outside.filePath(QStringLiteral("keep.svg")));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("<svg/>");
    keep.close();
    const QString undo = FileUtil::getAppdataDir() + QStringLiteral("/canvas/undo");
    QDir(undo).removeRecursively();
    QFile::remove(undo);
    QVERIFY(QDir().mkpath(QFileInfo(undo + link).absolutePath()));
    QVERIFY(QFile::link(outside.path(), undo + link));
    {
        CSVGDocument doc;
    }
    QVERIFY(QFile::exists(keep.fileName()));
    QVERIFY(!QFileInfo(undo).isSymLink());
    QVERIFY(!QFileInfo::exists(undo));
}

void TestSvgDocumentCore::emptiedGroupLeavesTreeAndParentIsRecomputed()
{
    CSVGDocument doc;
    CSVGElement* outer = addGroup(doc, doc.GetSvgRoot(), L"outer");
    CSVGElement* inner = addGroup(doc, outer, L"inner");
    addRect(doc, outer, L"r1", 10, 20, 30, 40);
    CSVGElementShape* moved = addRect(doc, inner, L"r2", 500, 500, 10, 10);
    doc.UpdateElementBound(inner, true);
    QCOMPARE(shapeOf(outer)->GetBoundRect(), QRectF(10, 20, 500, 490));

    // The inner group loses its only child.
    inner->RemoveChildNoDelete(moved);
    doc.UpdateElementBound(inner, true);
    QVERIFY(!inner->GetParent());
    QVERIFY(!outer->HasChild(inner));
    QCOMPARE(shapeOf(outer)->GetBoundRect(), QRectF(10, 20, 30, 40));
    QCOMPARE(q(outer->GetAttribute(L"rect-x")), QStringLiteral("10"));
    QCOMPARE(q(outer->GetAttribute(L"rect-width")), QStringLiteral("30"));
    QCOMPARE(q(outer->GetAttribute(L"rect-height")), QStringLiteral("40"));
    QCOMPARE(shapeOf(outer)->GetRotateCenter(), QPointF(25, 40));
    delete moved;
    delete inner;
}

void TestSvgDocumentCore::groupVisibilityFollowsItsChildren()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    CSVGElementShape* a = addRect(doc, g, L"a", 0, 0, 10, 10);
    CSVGElementShape* b = addRect(doc, g, L"b", 20, 0, 10, 10);
    a->SetAttribute(L"visibility", L"hidden", true);
    b->SetAttribute(L"visibility", L"none", true);
    doc.UpdateElementBound(g, false);
    QCOMPARE(q(g->GetAttribute(L"visibility")), QStringLiteral("hidden"));
    b->SetAttribute(L"visibility", L"visible", true);
    doc.UpdateElementBound(g, false);
    QCOMPARE(q(g->GetAttribute(L"visibility")), QStringLiteral("visible"));
    QCOMPARE(shapeOf(g)->GetBoundRect(), QRectF(20, 0, 10, 10));
}

void TestSvgDocumentCore::hiddenLeafIsLeftOutOfTheBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("attribute hidden") << "visibility" << "hidden" << true;
    QTest::newRow("attribute none") << "visibility" << "none" << true;
    QTest::newRow("attribute visible") << "visibility" << "visible" << false;
    QTest::newRow("attribute, other case") << "visibility" << "Hidden" << false;
    // Style text counts once it is moved into the own properties.
    QTest::newRow("style text hidden") << "style" << "visibility:hidden" << false;
    QTest::newRow("style text none") << "style" << "fill:red;visibility:none" << false;
    QTest::newRow("style text visible") << "style" << "visibility:visible" << false;
    QTest::newRow("style text without it") << "style" << "fill:blue" << false;
    QTest::newRow("other attribute") << "display" << "none" << false;
}

void TestSvgDocumentCore::hiddenLeafIsLeftOutOfTheBox()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, hidden);
    for (const bool alsoStyled : {false, true}) {
        CSVGDocument doc;
        CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
        CSVGElementShape* a = addRect(doc, g, L"a", 0, 0, 10, 10);
        CSVGElementShape* b = addRect(doc, g, L"b", 20, 0, 10, 10);
        // An own style property besides, or none at all.
        if (!alsoStyled)
            b->RemoveAttribute(L"fill");
        b->SetAttribute(name.toStdWString(), value.toStdWString(), true);
        const std::wstring read = b->GetAttribute(L"visibility");
        QCOMPARE(read == L"hidden" || read == L"none", hidden);
        doc.UpdateElementBound(g, false);
        QCOMPARE(shapeOf(g)->GetBoundRect(), hidden ? a->GetBoundRect() : QRectF(0, 0, 30, 10));
        // Its own box: empty when hidden.
        doc.UpdateElementBound(b, false);
        QCOMPARE(b->GetBoundRect(), hidden ? QRectF() : QRectF(20, 0, 10, 10));
    }
}

void TestSvgDocumentCore::allHiddenLeavesGiveEmptyBoxAtOrigin()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    addRect(doc, g, L"a", 50, 50, 10, 10)->SetAttribute(L"visibility", L"hidden", true);
    doc.UpdateElementBound(g, false);
    for (const wchar_t* name : {L"rect-x", L"rect-y", L"rect-width", L"rect-height"})
        QCOMPARE(q(g->GetAttribute(name)), QStringLiteral("0"));
}

void TestSvgDocumentCore::turnedElementBoxIsUnturnedAboutItsCentre_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QRectF>("box");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("no turn") << QPointF(10, 5) << 0.0f << QRectF(0, 0, 20, 10);
    QTest::newRow("negative zero turn") << QPointF(10, 5) << -0.0f << QRectF(0, 0, 20, 10);
    QTest::newRow("no turn about a far centre") << QPointF(1e300, -1e300) << 0.0f << QRectF(0, 0, 20, 10);
    // The box of the outline turned back, centred where the turned centre is.
    QTest::newRow("quarter turn about a corner") << QPointF(0, 0) << 90.0f << QRectF(5, -5, 10, 20);
    QTest::newRow("half turn about a corner") << QPointF(0, 0) << 180.0f << QRectF(0, 0, 20, 10);
    // No turn, but about a centre that is no point: nothing finite is left
    // on that axis.
    QTest::newRow("no turn about no point") << QPointF(nan, 0) << 0.0f << QRectF(nan, 0, nan, 10);
    QTest::newRow("no turn about infinity") << QPointF(0, std::numeric_limits<double>::infinity()) << 0.0f
                                            << QRectF(0, nan, 20, nan);
}

void TestSvgDocumentCore::turnedElementBoxIsUnturnedAboutItsCentre()
{
    QFETCH(QPointF, centre);
    QFETCH(float, angle);
    QFETCH(QRectF, box);
    CSVGDocument doc;
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"d", L"M0 0L20 0L20 10L0 10Z", true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    CSVGElementShape* shape = shapeOf(path);
    shape->SetRotateCenter(centre);
    shape->SetRotateAngle(angle);
    doc.UpdateElementBound(path, false);
    const QRectF r = shape->GetBoundRect();
    const double got[] = {r.x(), r.y(), r.width(), r.height()};
    const double want[] = {box.x(), box.y(), box.width(), box.height()};
    const QString text = QStringLiteral("%1 %2 %3 %4").arg(got[0]).arg(got[1]).arg(got[2]).arg(got[3]);
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(want[i]))
            QVERIFY2(!std::isfinite(got[i]), qPrintable(text));
        else
            QVERIFY2(std::fabs(got[i] - want[i]) < 1e-9, qPrintable(text));
    }
}

void TestSvgDocumentCore::movedOutlineIsTheMappedOutline_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("shared");
    QTest::newRow("translation") << QTransform::fromTranslate(3.25, -7.125) << false;
    QTest::newRow("translation of a shared outline") << QTransform::fromTranslate(-0.1, 0.3) << true;
    QTest::newRow("translation too small to count") << QTransform().translate(1e-13, -1e-13) << false;
    QTest::newRow("translation along one axis") << QTransform::fromTranslate(0, 1e-3) << false;
    QTest::newRow("none") << QTransform() << true;
    QTest::newRow("scale") << QTransform::fromScale(1.5, -2) << false;
    QTest::newRow("turn and move") << QTransform().translate(4, 5).rotate(33) << true;
    QTest::newRow("projection") << QTransform(1, 0, 0.001, 0, 1, 0.002, 3, 4, 1) << false;
}

void TestSvgDocumentCore::movedOutlineIsTheMappedOutline()
{
    QFETCH(QTransform, transform);
    QFETCH(bool, shared);
    CSVGDocument doc;
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"d", L"M0.1 0.2C10 20 30.3 -4 50 60L-7.7 8.8Z M100 100L101 102", true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    CSVGElementShape* shape = shapeOf(path);
    const QPainterPath before = shape->GetPainterPath();
    shape->SetDistortPath(before);
    const QPainterPath expected = transform.map(before);
    const QPainterPath held = shared ? shape->OutlinePath() : QPainterPath();
    shape->SetAuxFlag(false);
    shape->TransformPaths(transform);
    for (const QPainterPath* moved : {&shape->OutlinePath(), &shape->DistortPath()}) {
        QCOMPARE(moved->elementCount(), expected.elementCount());
        for (int i = 0; i < expected.elementCount(); ++i) {
            QCOMPARE(moved->elementAt(i).type, expected.elementAt(i).type);
            // Bit for bit: the same sums as the mapping makes.
            QVERIFY(moved->elementAt(i).x == expected.elementAt(i).x);
            QVERIFY(moved->elementAt(i).y == expected.elementAt(i).y);
        }
        QCOMPARE(moved->boundingRect(), expected.boundingRect());
    }
    // A copy taken before stays where it was.
    if (shared) {
        QCOMPARE(held.elementCount(), before.elementCount());
        for (int i = 0; i < before.elementCount(); ++i)
            QVERIFY(held.elementAt(i).x == before.elementAt(i).x && held.elementAt(i).y == before.elementAt(i).y);
    }
}

void TestSvgDocumentCore::alignsToTileEdges_data()
{
    QTest::addColumn<QRectF>("edges"); // left, top, right, bottom as x, y, width, height
    QTest::addColumn<QRect>("aligned");
    QTest::newRow("inside one tile") << QRectF(10, 10, 100, 100) << QRect(0, 0, 284, 284);
    QTest::newRow("right edge on 284 adds a column") << QRectF(0, 0, 284, 100) << QRect(0, 0, 568, 284);
    QTest::newRow("bottom edge on 568 adds a row") << QRectF(300, 300, 400, 568) << QRect(284, 284, 568, 852);
    QTest::newRow("negative left") << QRectF(-10, -300, 10, -10) << QRect(-284, -568, 284, 0);
    QTest::newRow("left on -284 adds a column") << QRectF(-284, 0, -100, 10) << QRect(-568, 0, 0, 284);
}

void TestSvgDocumentCore::alignsToTileEdges()
{
    QFETCH(QRectF, edges);
    QFETCH(QRect, aligned);
    int left = 0, top = 0, right = 0, bottom = 0;
    CSVGDocument::AlignToTiles(float(edges.x()), float(edges.y()), float(edges.width()), float(edges.height()), left,
                               top, right, bottom);
    QCOMPARE(QRect(left, top, right, bottom), aligned);
}

void TestSvgDocumentCore::elementOnTileEdgeEntersExtraColumn()
{
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"r", 100, 10, 184, 10);
    QCOMPARE(int(doc.GetElementTiles(rect).size()), 2);
    QCOMPARE(doc.TileAt(300, 10), doc.GetElementTiles(rect).back());
    QVERIFY(!doc.TileAt(300, 400));
    QCOMPARE(CSVGDocument::MakeTileKey(-284, 284), qint64((quint64(quint32(-284)) << 32) | 284u));
}

void TestSvgDocumentCore::paintsBackgroundAndFilledRect()
{
    CSVGDocument doc;
    addRect(doc, doc.GetSvgRoot(), L"red", 100, 100, 100, 100);
    const QImage canvas = drawnCanvas(doc);
    QVERIFY(!doc.IsDirty());
    // The ruler band carries no grid.
    QCOMPARE(canvas.pixelColor(10, 10), QColor(250, 250, 250));
    // Canvas (150, 150) lies at view (170, 170).
    QCOMPARE(canvas.pixelColor(170, 170), QColor(255, 0, 0));
    QCOMPARE(canvas.pixelColor(115, 170), QColor(250, 250, 250));
    // A major grid line runs at canvas x = 283.5 (view 303.5).
    const QColor onGrid = canvas.pixelColor(303, 600);
    QVERIFY2(onGrid.red() < 250, qPrintable(onGrid.name()));
}

void TestSvgDocumentCore::gridOffLeavesPlainBackground()
{
    CSVGDocument doc;
    doc.SetShowGrid(false);
    doc.SetViewRect(600, 400);
    const QImage canvas = drawnCanvas(doc);
    QCOMPARE(canvas.size(), QSize(600, 400));
    // Right of the vertical ruler, whose major tick crosses this row.
    for (int x = 21; x < 600; x += 7)
        QCOMPARE(canvas.pixelColor(x, 303), QColor(250, 250, 250));
}

void TestSvgDocumentCore::editElsewhereDoesNotRepaintTile()
{
    CSVGDocument doc;
    CSVGElementShape* still = addRect(doc, doc.GetSvgRoot(), L"still", 100, 100, 50, 50);
    CSVGElementShape* moving = addSquarePath(doc, L"moving", 1000, 100, 50, L"#0000ff");
    QCOMPARE(moving->GetBoundRect(), QRectF(1000, 100, 50, 50));
    drawnCanvas(doc);
    CanvasTile* stillTile = tileOf(doc, still);
    CanvasTile* movingTile = tileOf(doc, moving);
    QVERIFY(stillTile && movingTile && stillTile != movingTile);
    const int stillCount = stillTile->paintCount;
    const int movingCount = movingTile->paintCount;
    QCOMPARE(stillCount, 1);

    doc.UpdateRectAttributes(QTransform::fromTranslate(20, 0), moving, false);
    doc.RefreshElement(moving);
    const QImage canvas = drawnCanvas(doc);
    QCOMPARE(stillTile->paintCount, stillCount);
    QCOMPARE(movingTile->paintCount, movingCount + 1);
    QCOMPARE(moving->GetBoundRect(), QRectF(1020, 100, 50, 50));
    QCOMPARE(canvas.pixelColor(1020 + 20 + 45, 145), QColor(0, 0, 255));
    QCOMPARE(canvas.pixelColor(1000 + 20 + 5, 145), QColor(250, 250, 250));

    // Zoom drops every tile image: the next paint repaints them all.
    doc.ZoomTo(QPoint(0, 0), 2.0f);
    drawnCanvas(doc);
    QCOMPARE(stillTile->paintCount, stillCount + 1);
}

void TestSvgDocumentCore::viewMoveKeepsTilesOnlyForWholePixels_data()
{
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<bool>("kept");
    QTest::newRow("down by whole pixels") << 0.0f << -50.0f << true;
    QTest::newRow("sideways by whole pixels") << -37.0f << 0.0f << true;
    QTest::newRow("half a pixel") << 0.0f << -50.5f << false;
}

void TestSvgDocumentCore::viewMoveKeepsTilesOnlyForWholePixels()
{
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(bool, kept);

    // The rect's tile shown whole before and after the move.
    CSVGDocument doc;
    doc.SetViewRect(1000, 900);
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"r", 300, 300, 80, 60);
    doc.ZoomTo(QPoint(0, 0), 1.37f);
    drawnCanvas(doc);
    CanvasTile* tile = tileOf(doc, rect);
    QVERIFY(tile);
    const int count = tile->paintCount;

    doc.MoveView(dx, dy, false);
    const QImage moved = drawnCanvas(doc);
    QCOMPARE(tile->paintCount, kept ? count : count + 1);

    // The same view drawn from nothing shows the same pixels.
    CSVGDocument fresh;
    fresh.SetViewRect(1000, 900);
    addRect(fresh, fresh.GetSvgRoot(), L"r", 300, 300, 80, 60);
    fresh.ZoomTo(QPoint(0, 0), 1.37f);
    fresh.MoveView(dx, dy, false);
    QCOMPARE(fresh.GetViewTransform(), doc.GetViewTransform());
    QCOMPARE(drawnCanvas(fresh), moved);
}

void TestSvgDocumentCore::deletedElementLeavesItsTiles()
{
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"gone", 10, 10, 20, 20);
    CanvasTile* tile = tileOf(doc, rect);
    QVERIFY(tile);
    QCOMPARE(int(tile->elements.size()), 1);
    delete rect;
    QVERIFY(tile->elements.empty());
    QVERIFY(tile->dirty);
    // An id used again by another element is drawn without trouble.
    addRect(doc, doc.GetSvgRoot(), L"gone", 10, 10, 20, 20);
    const QImage canvas = drawnCanvas(doc);
    QCOMPARE(canvas.pixelColor(40, 40), QColor(255, 0, 0));
}

void TestSvgDocumentCore::renamedElementLeavesOldIdAndItsTiles()
{
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"before", 10, 10, 20, 20);
    CanvasTile* tile = tileOf(doc, rect);
    QVERIFY(tile);
    rect->SetAttribute(L"id", L"after", true);
    QCOMPARE(doc.GetElementById(L"after"), static_cast<CSVGElement*>(rect));
    QVERIFY(!doc.GetElementById(L"before"));
    // Taken out of the tree under its new id, it leaves the tile it entered
    // under the old one, so deleting it leaves nothing dangling behind.
    QVERIFY(doc.GetSvgRoot()->RemoveChild(rect, true));
    QVERIFY(tile->elements.empty());
    delete rect;
    QVERIFY(!doc.GetElementById(L"before"));
    QVERIFY(!doc.PickElementAt(20, 20));
}

void TestSvgDocumentCore::tileEntriesAreInIdOrder_data()
{
    QTest::addColumn<QStringList>("ids");
    const QString acute(QChar(0xE1));
    QTest::newRow("counters") << QStringList{"rect_9", "rect_10", "rect_1", "rect_100"};
    QTest::newRow("short after long") << QStringList{"aaaa", "z", "b", "aa"};
    QTest::newRow("wide among ascii") << QStringList{"a" + acute, "az", acute, "b", "A" + acute, "ab" + acute};
}

void TestSvgDocumentCore::tileEntriesAreInIdOrder()
{
    QFETCH(QStringList, ids);
    CSVGDocument doc;
    std::map<std::wstring, CSVGElement*> expected;
    for (const QString& id : ids)
        expected[id.toStdWString()] = addRect(doc, doc.GetSvgRoot(), id.toStdWString(), 10, 10, 20, 20);
    CanvasTile* tile = doc.TileAt(20, 20);
    QVERIFY(tile);
    QCOMPARE(tile->elements.size(), expected.size());
    auto want = expected.begin();
    for (const auto& [id, element] : tile->elements) {
        QCOMPARE(q(id.ToWString()), q(want->first));
        QCOMPARE(element, want->second);
        QCOMPARE(tile->elements.count(want->first), size_t(1));
        ++want;
    }
}

void TestSvgDocumentCore::idTakenAgainReplacesTheEntryLeftUnderIt_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("later");
    const QString acute(QChar(0xE1));
    QTest::newRow("ascii") << "rect_1" << "rect_2";
    QTest::newRow("wide") << "r" + acute << "s" + acute;
    QTest::newRow("wide to ascii") << acute << "a";
    // Past the texts shared on a thread: each write holds a text of its own.
    QTest::newRow("long ascii") << QString(30, 'r') << QString(30, 's');
    QTest::newRow("long wide") << QString(30, 'r') + acute << QString(30, 's') + acute;
}

void TestSvgDocumentCore::idTakenAgainReplacesTheEntryLeftUnderIt()
{
    QFETCH(QString, first);
    QFETCH(QString, later);
    CSVGDocument doc;
    doc.SetViewRect(200, 200);
    CSVGElementShape* renamed = addRect(doc, doc.GetSvgRoot(), first.toStdWString(), 10, 10, 20, 20, L"#0000ff");
    CanvasTile* tile = tileOf(doc, renamed);
    QVERIFY(tile);
    // Renamed, it stays in the tile under the id it was entered under; an
    // element given that id then takes the entry.
    renamed->SetAttribute(L"id", later.toStdWString(), true);
    CSVGElementShape* taker = addRect(doc, doc.GetSvgRoot(), first.toStdWString(), 10, 10, 20, 20);
    QCOMPARE(tileOf(doc, taker), tile);
    QCOMPARE(tile->elements.size(), size_t(1));
    QCOMPARE(q(tile->elements.begin()->first.ToWString()), first);
    QCOMPARE(tile->elements.begin()->second, static_cast<CSVGElement*>(taker));
    // The renamed element leaves nothing of the taker's behind.
    QVERIFY(doc.GetSvgRoot()->RemoveChild(renamed, true));
    delete renamed;
    QCOMPARE(tile->elements.size(), size_t(1));
    QCOMPARE(doc.PickElementAt(20, 20), static_cast<CSVGElement*>(taker));
    QCOMPARE(drawnCanvas(doc).pixelColor(40, 40), QColor(255, 0, 0));
}

void TestSvgDocumentCore::registryFollowsRenameDeleteAndRetake_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("next"); // MakeUniqueId("rect") at the end
    const QString acute(QChar(0xE1));
    const QString han = QString::fromUtf8("\xE5\xBD\xA2");
    QTest::newRow("ascii") << "rect_3" << "rect_8" << "rect_9";
    QTest::newRow("wide") << "r" + acute << han + "_2" << "rect_3";
    QTest::newRow("wide to ascii") << han << "plain" << "rect_0";
    QTest::newRow("ascii to wide") << "plain_4" << acute + "_6" << "rect_7";
    // Past the texts shared on a thread, and longer than any fresh id.
    QTest::newRow("long ascii") << QString(300, 'r') << QString(300, 's') + "_5" << "rect_6";
    QTest::newRow("long wide") << QString(300, 'r') + acute << acute + QString(300, 's') << "rect_0";
}

void TestSvgDocumentCore::registryFollowsRenameDeleteAndRetake()
{
    QFETCH(QString, first);
    QFETCH(QString, renamed);
    QFETCH(QString, next);
    const std::wstring firstId = first.toStdWString();
    const std::wstring renamedId = renamed.toStdWString();
    CSVGDocument doc;
    doc.SetViewRect(200, 200);
    const size_t takenBefore = doc.CountTakenIds();
    CSVGElementShape* mover = addRect(doc, doc.GetSvgRoot(), firstId, 10, 10, 20, 20, L"#0000ff");
    QCOMPARE(doc.GetElementById(firstId), static_cast<CSVGElement*>(mover));
    QVERIFY(!doc.IsIdRegistered(renamedId));

    // Renamed: found by the new id only; the old one stays taken.
    mover->SetAttribute(L"id", renamedId, true);
    QCOMPARE(doc.GetElementById(renamedId), static_cast<CSVGElement*>(mover));
    QVERIFY(!doc.GetElementById(firstId));
    QVERIFY(doc.IsIdRegistered(firstId));
    QCOMPARE(doc.CountTakenIds(), takenBefore + 2);

    // The old id taken again by another element, which is then drawn.
    CSVGElementShape* taker = addRect(doc, doc.GetSvgRoot(), firstId, 60, 60, 20, 20, L"#00ff00");
    QCOMPARE(doc.GetElementById(firstId), static_cast<CSVGElement*>(taker));
    QCOMPARE(doc.GetElementById(renamedId), static_cast<CSVGElement*>(mover));
    QCOMPARE(doc.CountTakenIds(), takenBefore + 2);

    // Deleted: its id is free, the taker keeps the other.
    QVERIFY(doc.GetSvgRoot()->RemoveChild(mover, true));
    delete mover;
    QVERIFY(!doc.GetElementById(renamedId));
    QVERIFY(!doc.IsIdRegistered(renamedId));
    QCOMPARE(doc.GetElementById(firstId), static_cast<CSVGElement*>(taker));
    QCOMPARE(doc.CountTakenIds(), takenBefore + 1);
    const QImage canvas = drawnCanvas(doc);
    QCOMPARE(canvas.pixelColor(90, 90), QColor(0, 255, 0));
    QCOMPARE(canvas.pixelColor(40, 40), canvas.pixelColor(150, 40)); // the background

    // A freed id can be taken again under the same text.
    CSVGElementShape* again = addRect(doc, doc.GetSvgRoot(), renamedId, 10, 10, 20, 20);
    QCOMPARE(doc.GetElementById(renamedId), static_cast<CSVGElement*>(again));
    QCOMPARE(drawnCanvas(doc).pixelColor(40, 40), QColor(255, 0, 0));
    QCOMPARE(q(doc.MakeUniqueId(L"rect")), next);

    // An id made first and set after: a long one is then held twice, by the
    // registry and by the element.
    const std::wstring made = doc.MakeUniqueId(firstId);
    CSVGElementShape* late = addRect(doc, doc.GetSvgRoot(), made, 110, 110, 20, 20, L"#0000ff");
    QCOMPARE(doc.GetElementById(made), static_cast<CSVGElement*>(late));
    QCOMPARE(drawnCanvas(doc).pixelColor(140, 140), QColor(0, 0, 255));
}

namespace {

// How the registry is left before a fresh id is given to an element.
enum class FreshIdCase
{
    NoOldId,
    OldIdNamesIt,
    OldIdNamesAnother,
    NextNumberTaken,
    CandidateReleasedByAnother,
    DetachedScope,
    CounterPastBound,
};

// What the registry answers after element got id, element then deleted;
// other is a second element of the document.
QStringList freshIdOutcome(CSVGDocument& doc, CSVGElement* element, CSVGElement* other, const std::wstring& oldId,
                           std::uint64_t epochBefore, const std::wstring& prefix)
{
    const std::wstring id = element->GetId();
    const auto who = [&](const std::wstring& key) {
        CSVGElement* found = doc.GetElementById(key);
        return QString(found == element ? "element" : found == other ? "other" : found ? "stranger" : "none");
    };
    QStringList out;
    out << QString::fromStdWString(id) << who(id) << who(oldId) << QString::number(doc.IsIdRegistered(oldId))
        << QString::number(doc.CountTakenIds()) << QString::number(doc.IdEpoch() != epochBefore)
        << QString::fromStdWString(element->GetAttribute(L"id"));
    out << QString::number(doc.GetSvgRoot()->RemoveChild(element, true));
    delete element;
    out << who(id) << QString::number(doc.IsIdRegistered(id));
    // The counter where the step left it.
    out << QString::fromStdWString(doc.MakeUniqueId(prefix));
    return out;
}

// The ways of giving an element a fresh id.
enum class FreshIdWay
{
    MakeAndSet,
    OneStep,
    EnteredThenStored, // the store on another thread
};

QStringList giveFreshId(FreshIdCase kind, FreshIdWay way, const std::wstring& prefix)
{
    CSVGDocument doc;
    CSVGElement* element = doc.CreateElement(L"path");
    CSVGElement* other = doc.CreateElement(L"path");
    doc.GetSvgRoot()->AppendChild(element, true, true);
    doc.GetSvgRoot()->AppendChild(other, true, true);
    std::wstring oldId;
    switch (kind) {
    case FreshIdCase::NoOldId:
        break;
    case FreshIdCase::OldIdNamesIt:
        oldId = prefix + L"_5";
        element->SetAttribute(L"id", oldId, false);
        break;
    case FreshIdCase::OldIdNamesAnother:
        oldId = L"twin";
        element->SetAttribute(L"id", oldId, false);
        other->SetAttribute(L"id", oldId, false);
        break;
    case FreshIdCase::NextNumberTaken:
        oldId = L"old";
        element->SetAttribute(L"id", oldId, false);
        doc.MakeUniqueId(prefix);
        doc.MakeUniqueId(prefix);
        break;
    case FreshIdCase::CandidateReleasedByAnother: {
        // The other element keeps naming an id that is free to take again;
        // with a second "_" in it the counter does not move past it.
        const std::wstring probe = doc.MakeUniqueId(L"probe");
        const std::wstring released = prefix + probe.substr(probe.find(L'_'));
        other->SetAttribute(L"id", released, false);
        doc.ReleaseId(released);
        break;
    }
    case FreshIdCase::DetachedScope:
        oldId = L"kept";
        element->SetAttribute(L"id", oldId, false);
        break;
    case FreshIdCase::CounterPastBound:
        // The largest number that still moves the counter.
        other->SetAttribute(L"id", L"far_1000000000", false);
        break;
    }
    const std::uint64_t epochBefore = doc.IdEpoch();
    {
        std::unique_ptr<CSVGDocument::DetachedIdScope> scope;
        if (kind == FreshIdCase::DetachedScope)
            scope = std::make_unique<CSVGDocument::DetachedIdScope>();
        CSVGDocument::FreshId fresh;
        switch (way) {
        case FreshIdWay::MakeAndSet:
            element->SetAttributeById(SVG_ATTR_ID, doc.MakeUniqueId(prefix), true);
            break;
        case FreshIdWay::OneStep:
            doc.SetFreshId(element, prefix, true);
            break;
        case FreshIdWay::EnteredThenStored:
            if (doc.EnterFreshId(element, prefix, fresh)) {
                std::thread store([&fresh] { CSVGDocument::StoreFreshId(fresh, true); });
                store.join();
            } else {
                doc.SetFreshId(element, prefix, true);
            }
            break;
        }
    }
    return freshIdOutcome(doc, element, other, oldId, epochBefore, prefix);
}

} // namespace

void TestSvgDocumentCore::freshIdInOneStepMatchesMakeAndSet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("oldNamed");
    QTest::addColumn<bool>("epochMoved");
    QTest::addColumn<QString>("next"); // what MakeUniqueId gives once the element is deleted
    QTest::addColumn<bool>("withoutId"); // the element holds none before
    QTest::newRow("no old id") << int(FreshIdCase::NoOldId) << "path" << "path_0" << "none" << false << "path_1"
                               << true;
    QTest::newRow("old id named it") << int(FreshIdCase::OldIdNamesIt) << "path" << "path_6" << "none" << false
                                     << "path_7" << false;
    QTest::newRow("old id names another") << int(FreshIdCase::OldIdNamesAnother) << "rect" << "rect_0" << "other"
                                          << false << "rect_1" << false;
    QTest::newRow("next numbers taken") << int(FreshIdCase::NextNumberTaken) << "circle" << "circle_2" << "none"
                                        << false << "circle_3" << false;
    QTest::newRow("released id of another") << int(FreshIdCase::CandidateReleasedByAnother) << "a_b" << "a_b_0"
                                            << "none" << true << "a_b_0" << true;
    QTest::newRow("detached scope") << int(FreshIdCase::DetachedScope) << "path" << "path_0" << "none" << false
                                    << "path_1" << false;
    // The number after the prefix's own "_" moves the counter.
    QTest::newRow("number in the prefix") << int(FreshIdCase::NoOldId) << "p_7" << "p_7_0" << "none" << false
                                          << "p_7_8" << true;
    // A number past the bound leaves the counter where it is.
    QTest::newRow("counter past its bound") << int(FreshIdCase::CounterPastBound) << "path" << "path_1000000001"
                                            << "none" << false << "path_1000000001" << true;
}

void TestSvgDocumentCore::freshIdInOneStepMatchesMakeAndSet()
{
    QFETCH(int, kind);
    QFETCH(QString, prefix);
    QFETCH(QString, id);
    QFETCH(QString, oldNamed);
    QFETCH(bool, epochMoved);
    QFETCH(QString, next);
    QFETCH(bool, withoutId);
    const QStringList oneStep = giveFreshId(FreshIdCase(kind), FreshIdWay::OneStep, prefix.toStdWString());
    const QStringList twoSteps = giveFreshId(FreshIdCase(kind), FreshIdWay::MakeAndSet, prefix.toStdWString());
    QCOMPARE(oneStep, twoSteps);
    if (withoutId)
        QCOMPARE(giveFreshId(FreshIdCase(kind), FreshIdWay::EnteredThenStored, prefix.toStdWString()), oneStep);
    QCOMPARE(oneStep.value(0), id);
    QCOMPARE(oneStep.value(6), id);
    QCOMPARE(oneStep.value(2), oldNamed);
    QCOMPARE(oneStep.value(5), QString::number(epochMoved));
    // Deleted, the element leaves its fresh id behind.
    QCOMPARE(oneStep.value(8), QString("none"));
    QCOMPARE(oneStep.value(10), next);
}

void TestSvgDocumentCore::treeThatLeftTheDocumentIsFreedOnAnyThread_data()
{
    QTest::addColumn<int>("shapes");   // 0: one rect alone, else a group of that many
    QTest::addColumn<bool>("styleSheet");
    QTest::newRow("single shape") << 0 << false;
    QTest::newRow("group of shapes") << 3 << false;
    QTest::newRow("group holding a style sheet") << 2 << true;
}

// A detached tree leaves the document (selection, tiles, registry) in the
// calling thread; deleting it later, on any thread, then touches the
// document no more. A tree holding a style sheet is refused untouched.
void TestSvgDocumentCore::treeThatLeftTheDocumentIsFreedOnAnyThread()
{
    QFETCH(int, shapes);
    QFETCH(bool, styleSheet);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* top = nullptr;
    std::vector<CSVGElement*> members;
    if (shapes == 0) {
        top = addRect(doc, root, L"left_0", 10, 10, 20, 20);
    } else {
        top = doc.CreateElement(L"g");
        top->SetAttribute(L"id", L"left_g", false);
        root->AppendChild(top, true, true);
        for (int i = 0; i < shapes; ++i)
            addRect(doc, top, L"left_" + std::to_wstring(i), 10 + 30 * i, 10, 20, 20);
        if (styleSheet)
            top->AppendChild(doc.CreateElement(L"style"), true, true);
    }
    members.push_back(top);
    for (CSVGElement* child : top->GetChildren())
        members.push_back(child);
    CSVGElement* first = doc.GetElementById(L"left_0");
    QVERIFY(first);
    doc.AddToSelection(first, Qt::red, false);
    QCOMPARE(doc.GetSelectedElements().size(), 1);
    CanvasTile* tile = tileOf(doc, first);
    QVERIFY(tile);
    QVERIFY(doc.IsIdRegistered(L"left_0"));
    // Taken out as the import does: still selected, in its tile, registered.
    QVERIFY(root->RemoveChildNoDelete(top));
    QVERIFY(!tile->elements.empty());

    if (styleSheet) {
        QVERIFY(!CSVGElement::LeaveDocument(top));
        for (CSVGElement* member : members)
            QCOMPARE(member->GetDocument(), &doc);
        QCOMPARE(doc.GetSelectedElements().size(), 1);
        CSVGElement::DeleteDetachedTree(top);
        QVERIFY(doc.GetSelectedElements().isEmpty());
        QVERIFY(!doc.IsIdRegistered(L"left_0"));
        return;
    }
    QVERIFY(CSVGElement::LeaveDocument(top));
    for (CSVGElement* member : members)
        QVERIFY(!member->GetDocument());
    QVERIFY(doc.GetSelectedElements().isEmpty());
    QVERIFY(tile->elements.empty());
    QVERIFY(!doc.IsIdRegistered(L"left_0"));
    QVERIFY(!doc.GetElementById(L"left_0"));
    // The id is taken again before the tree is freed: freeing it must not
    // release the new owner's id.
    CSVGElementShape* again = addRect(doc, root, L"left_0", 10, 10, 20, 20);
    std::thread([top] { CSVGElement::DeleteDetachedTree(top); }).join();
    QVERIFY(doc.IsIdRegistered(L"left_0"));
    QCOMPARE(doc.GetElementById(L"left_0"), static_cast<CSVGElement*>(again));
    QCOMPARE(tileOf(doc, again), tile);
}

void TestSvgDocumentCore::treesLeavingTogetherLeaveAsEachAlone_data()
{
    // One letter a detached tree: r a rect whose id is registered, u one
    // whose id is not, n one whose id is not but names it in the registry,
    // d one taking the id of the rect before it, S a selected rect whose id
    // is not registered, g a group of two rects, s a group holding a style
    // sheet (refused, so deleted in between).
    QTest::addColumn<QString>("trees");
    QTest::newRow("one rect") << "r";
    QTest::newRow("ids not registered") << "uuu";
    QTest::newRow("registered among unregistered") << "uru";
    QTest::newRow("named, not registered") << "nun";
    QTest::newRow("duplicate ids") << "udrd";
    QTest::newRow("selected") << "SuS";
    QTest::newRow("groups") << "gug";
    QTest::newRow("style sheet in between") << "usu";
    QTest::newRow("style sheet first and last") << "sus";
    QTest::newRow("all kinds") << "rudSgsun";
}

// Trees forgotten as one run leave the document (selection, tiles, ids) as
// they leave it one by one, and every element of them without it.
void TestSvgDocumentCore::treesLeavingTogetherLeaveAsEachAlone()
{
    QFETCH(QString, trees);
    struct Built
    {
        std::vector<CSVGElement*> tops;
        std::vector<std::vector<CSVGElement*>> members;
        std::vector<bool> refused;
        std::vector<std::wstring> ids;
        int named = 0;
    };
    const auto build = [&trees](CSVGDocument& doc) {
        Built built;
        CSVGElement* root = doc.GetSvgRoot();
        std::wstring last;
        for (int i = 0; i < trees.size(); ++i) {
            const QChar kind = trees[i];
            const std::wstring id = L"t_" + std::to_wstring(i);
            CSVGElement* top = nullptr;
            if (kind == 'u' || kind == 'n' || kind == 'S') {
                doc.SetRegisterIds(false);
                top = addRect(doc, root, id, 10 * i, 0, 5, 5);
                doc.SetRegisterIds(true);
                if (kind == 'n')
                    built.named += doc.RegisterElementId(top, id, nullptr);
            } else if (kind == 'd') {
                top = addRect(doc, root, last, 10 * i, 0, 5, 5);
            } else if (kind == 'g' || kind == 's') {
                top = doc.CreateElement(L"g");
                top->SetAttribute(L"id", id, false);
                root->AppendChild(top, true, true);
                addRect(doc, top, id + L"_a", 10 * i, 10, 5, 5);
                addRect(doc, top, id + L"_b", 10 * i, 20, 5, 5);
                if (kind == 's')
                    top->AppendChild(doc.CreateElement(L"style"), true, true);
            } else {
                top = addRect(doc, root, id, 10 * i, 0, 5, 5);
            }
            if (kind == 'S')
                doc.AddToSelection(top, Qt::red, false);
            last = kind == 'd' ? last : id;
            std::vector<CSVGElement*> members{top};
            for (CSVGElement* child : top->GetChildren())
                members.push_back(child);
            for (CSVGElement* member : members)
                built.ids.push_back(member->GetId());
            built.tops.push_back(top);
            built.members.push_back(members);
            built.refused.push_back(kind == 's');
        }
        for (CSVGElement* top : built.tops)
            root->RemoveChildNoDelete(top);
        return built;
    };
    CSVGDocument alone, together;
    Built one = build(alone), run = build(together);
    QCOMPARE(alone.GetSelectedElements().size(), together.GetSelectedElements().size());
    QCOMPARE(together.GetSelectedElements().size(), int(trees.count('S')));
    QCOMPARE(run.named, int(trees.count('n')));
    for (const std::wstring& id : run.ids)
        QCOMPARE(together.GetElementById(id) != nullptr, alone.GetElementById(id) != nullptr);

    std::vector<CSVGElement*> freed;
    for (size_t i = 0; i < one.tops.size(); ++i) {
        if (CSVGElement::LeaveDocument(one.tops[i]))
            freed.push_back(one.tops[i]);
        else
            CSVGElement::DeleteDetachedTree(one.tops[i]);
    }
    std::vector<CSVGElement*> leaving, freedToo;
    for (size_t i = 0; i < run.tops.size(); ++i) {
        if (CSVGElement::GatherLeaving(run.tops[i], leaving)) {
            freedToo.push_back(run.tops[i]);
        } else {
            CSVGElement::LeaveDocuments(leaving);
            leaving.clear();
            CSVGElement::DeleteDetachedTree(run.tops[i]);
        }
    }
    CSVGElement::LeaveDocuments(leaving);

    QCOMPARE(freedToo.size(), freed.size());
    for (size_t i = 0; i < run.tops.size(); ++i) {
        if (run.refused[i])
            continue;
        for (CSVGElement* member : run.members[i])
            QVERIFY(!member->GetDocument());
    }
    QVERIFY(together.GetSelectedElements().isEmpty());
    QVERIFY(alone.GetSelectedElements().isEmpty());
    QCOMPARE(together.CountTakenIds(), alone.CountTakenIds());
    for (const std::wstring& id : run.ids) {
        QCOMPARE(together.IsIdRegistered(id), alone.IsIdRegistered(id));
        QCOMPARE(together.GetElementById(id) != nullptr, alone.GetElementById(id) != nullptr);
    }
    for (CSVGElement* top : freed)
        CSVGElement::DeleteDetachedTree(top);
    for (CSVGElement* top : freedToo)
        CSVGElement::DeleteDetachedTree(top);
    QCOMPARE(together.CountTakenIds(), alone.CountTakenIds());
    for (const std::wstring& id : run.ids)
        QCOMPARE(together.IsIdRegistered(id), alone.IsIdRegistered(id));
}

void TestSvgDocumentCore::hitSearchPicksTopmostAndSkipsHidden()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* below = addRect(doc, root, L"below", 0, 0, 100, 100);
    CSVGElementShape* above = addRect(doc, root, L"above", 50, 50, 100, 100);
    doc.RenumberIfNeeded();
    doc.RenumberElements();

    CSVGElement* hit = nullptr;
    doc.FindTopmostHit(root, 75, 75, hit);
    QCOMPARE(hit, static_cast<CSVGElement*>(above));
    QCOMPARE(doc.PickElementAt(75, 75), static_cast<CSVGElement*>(above));
    QCOMPARE(doc.PickElementAt(25, 25), static_cast<CSVGElement*>(below));

    above->SetAttribute(L"visibility", L"hidden", true);
    hit = nullptr;
    doc.FindTopmostHit(root, 75, 75, hit);
    QCOMPARE(hit, static_cast<CSVGElement*>(below));
    QCOMPARE(doc.PickElementAt(75, 75), static_cast<CSVGElement*>(below));

    hit = nullptr;
    doc.FindTopmostHit(root, 500, 500, hit);
    QVERIFY(!hit);
    QVERIFY(!doc.PickElementAt(5000, 5000));
}

void TestSvgDocumentCore::lockedGroupIsNeverHitButItsChildrenAre()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    CSVGElementShape* child = addRect(doc, g, L"c", 0, 0, 50, 50);
    doc.UpdateElementBound(g, false);
    CSVGElement* hit = nullptr;
    doc.FindTopmostHit(doc.GetSvgRoot(), 25, 25, hit);
    QCOMPARE(hit, g);
    g->SetLocked(true);
    hit = nullptr;
    doc.FindTopmostHit(doc.GetSvgRoot(), 25, 25, hit);
    QCOMPARE(hit, static_cast<CSVGElement*>(child));
    // A group is refreshed through its children: it is in no tile itself.
    doc.RefreshElement(g);
    QVERIFY(doc.GetElementTiles(g).empty());
    QCOMPARE(int(doc.GetElementTiles(child).size()), 1);
}

void TestSvgDocumentCore::rectAdornmentHasTwelveHandles()
{
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"r", 100, 100, 200, 100);
    ElementAdornment* record = doc.GetAdornmentCache().findOrCreate(rect, -1);
    QVERIFY(record);
    const QList<int> got = codes(record);
    QCOMPARE(got.size(), 12);
    QVERIFY(!got.contains(10012));
    QCOMPARE(got.first(), 10000);
    QCOMPARE(got.last(), 10011);
    // Rotation zones 15 canvas units outside the corners, at any zoom.
    QCOMPARE(record->handles().at(8).pos.x, 85.0f);
    QCOMPARE(record->handles().at(8).pos.y, 85.0f);
    QCOMPARE(record->outlines().size(), 6);
    QCOMPARE(record->outlines().first().color, QColor(QStringLiteral("#558EF0")));
    QVERIFY(!record->caret());
}

void TestSvgDocumentCore::textAdornmentHasHandlesFrameAndCross()
{
    CSVGDocument doc;
    CSVGElementShape* text = shapeOf(doc.CreateElement(L"text"));
    QVERIFY(text);
    text->SetAttribute(L"id", L"t", false);
    doc.GetSvgRoot()->AppendChild(text, true, true);
    text->SetBoundRect(QRectF(0, 0, 120, 40));
    text->SetRotateCenter(QPointF(60, 20));
    ElementAdornment* record = doc.GetAdornmentCache().findOrCreate(text, -1);
    const QList<int> got = codes(record);
    QCOMPARE(got.size(), 13);
    for (int code = 10000; code <= 10012; ++code)
        QVERIFY(got.contains(code));
    QCOMPARE(record->outlines().size(), 6); // four frame edges and the cross
    QVERIFY(!record->caret());
    QVERIFY(!doc.GetAdornmentCache().findVisible());
    // Label anchor 20 view pixels above the top middle.
    QCOMPARE(record->handles().at(12).pos.x, 60.0f);
    QCOMPARE(record->handles().at(12).pos.y, -20.0f);
    delete text;
    doc.GetAdornmentCache().remove(text);
}

void TestSvgDocumentCore::editedTextHasCaretAndFrameOnly()
{
    CSVGDocument doc;
    auto* text = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
    QVERIFY(text);
    text->SetAttribute(L"id", L"t", false);
    doc.GetSvgRoot()->AppendChild(text, true, true);
    text->SetText(L"abcdef", false);
    text->SetEditing(true);
    ElementAdornmentCache& cache = doc.GetAdornmentCache();
    ElementAdornment* record = cache.findOrCreate(text, 3);
    QVERIFY(record->caret());
    QVERIFY(record->handles().isEmpty());
    QCOMPARE(record->outlines().size(), 4);
    QCOMPARE(cache.findVisible(), record->caret());
    // The caret line is the right edge of the caret box.
    const CSVGRect caretBox = text->GetCaretRect(3);
    QCOMPARE(record->caret()->segment.x1, caretBox.x + caretBox.width);
    QCOMPARE(record->caret()->segment.y2, caretBox.y + caretBox.height);
    // The frame reaches at least 5 units past the caret.
    const CSVGPointPair top = record->outlines().first().segment;
    QVERIFY(qMax(top.x1, top.x2) >= caretBox.x + 5 - 0.01f);

    cache.rebuildAll();
    QVERIFY(!record->caret());
    QVERIFY(!cache.findVisible());
    text->SetEditing(false);
}

void TestSvgDocumentCore::groupBoxAdornments_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("outlines");
    QTest::newRow("thin horizontal") << QRectF(0, 0, 100, 0) << QList<int>{20002, 20004, 20006, 20008, 10012} << 3;
    QTest::newRow("thin vertical") << QRectF(0, 0, 0, 100) << QList<int>{20001, 20003, 20005, 20007, 10012} << 3;
    QTest::newRow("empty") << QRectF(0, 0, 0, 0) << QList<int>{} << 0;
    QList<int> full;
    for (int code = 10000; code <= 10012; ++code)
        full << code;
    QTest::newRow("half unit is full") << QRectF(0, 0, 0.5, 0.5) << full << 6;
    QTest::newRow("ordinary") << QRectF(10, 10, 200, 100) << full << 6;
}

void TestSvgDocumentCore::groupBoxAdornments()
{
    QFETCH(QRectF, box);
    QFETCH(QList<int>, expected);
    QFETCH(int, outlines);
    CSVGDocument doc;
    CSVGElementShape* g = shapeOf(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetBoundRect(box);
    g->SetRotateCenter(box.center());
    ElementAdornment* record = doc.GetAdornmentCache().findOrCreate(g, -1);
    QCOMPARE(codes(record), expected);
    QCOMPARE(record->outlines().size(), outlines);
    if (expected.size() == 13) {
        // Rotation zones sit on the corners themselves.
        QCOMPARE(record->handles().at(8).pos.x, record->handles().at(0).pos.x);
        QCOMPARE(record->handles().at(10).pos.y, record->handles().at(4).pos.y);
    }
}

void TestSvgDocumentCore::cacheKeepsOneRecordPerElement()
{
    CSVGDocument doc;
    ElementAdornmentCache& cache = doc.GetAdornmentCache();
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"r", 0, 0, 10, 10);
    ElementAdornment* first = cache.findOrCreate(rect, -1);
    QCOMPARE(cache.findOrCreate(rect, -1), first);
    QCOMPARE(cache.size(), 1);
    QVERIFY(!cache.findOrCreate(nullptr, -1));
    QCOMPARE(cache.size(), 1);
    ElementAdornment* empty = cache.findOrCreateColored(nullptr, Qt::green);
    QVERIFY(empty && empty->handles().isEmpty());
    QCOMPARE(cache.size(), 2);
    cache.remove(rect);
    QCOMPARE(cache.size(), 1);
    QCOMPARE(cache.hitTestHandle(rect, CSVGPoint(20, 20)).code, -1);
}

void TestSvgDocumentCore::cornerSquareWinsOverRotationRing()
{
    CSVGDocument doc;
    CSVGElementShape* g = shapeOf(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetBoundRect(QRectF(100, 100, 200, 100));
    g->SetRotateCenter(QPointF(200, 150));
    g->SetSizeLock(false);
    ElementAdornmentCache& cache = doc.GetAdornmentCache();
    cache.findOrCreate(g, -1);
    // The top-left corner lies at view (120, 120).
    QCOMPARE(cache.hitTestHandle(g, CSVGPoint(120, 120)).code, 10000);
    QCOMPARE(cache.hitTestHandle(g, CSVGPoint(101, 101)).code, 10008);
    QCOMPARE(cache.hitTestHandle(g, CSVGPoint(80, 80)).code, -1);
    const HandleHit top = cache.hitTestHandle(g, CSVGPoint(220 + 15, 120));
    QCOMPARE(top.code, 10001);
    QCOMPARE(top.element, static_cast<CSVGElement*>(g));
    QCOMPARE(cache.hitTestHandle(g, CSVGPoint(220 - 15, 120)).code, -1);
}

void TestSvgDocumentCore::sizeLockedBarIsNeverHit()
{
    CSVGDocument doc;
    CSVGElementShape* g = shapeOf(addGroup(doc, doc.GetSvgRoot(), L"g"));
    g->SetBoundRect(QRectF(100, 100, 200, 100));
    g->SetRotateCenter(QPointF(200, 150));
    g->SetSizeLock(true);
    doc.GetAdornmentCache().findOrCreate(g, -1);
    QCOMPARE(doc.GetAdornmentCache().hitTestHandle(g, CSVGPoint(225, 120)).code, -1);
    // Turned by 90 degrees, the top bar stands upright in view pixels.
    g->SetSizeLock(false);
    g->SetRotateAngle(90);
    ElementAdornment* record = doc.GetAdornmentCache().findOrCreate(g, -1);
    const CSVGPoint tm = record->handles().at(1).pos;
    const float t = tm.x + 20;
    const float u = tm.y + 20;
    QCOMPARE(doc.GetAdornmentCache().hitTestHandle(g, CSVGPoint(t, u + 15)).code, 10001);
    QCOMPARE(doc.GetAdornmentCache().hitTestHandle(g, CSVGPoint(t + 15, u)).code, -1);
}

void TestSvgDocumentCore::moveShiftsRectByTransformAndLineByEnds()
{
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"r", 10, 10, 20, 20);
    doc.UpdateRectAttributes(QTransform::fromTranslate(5, 7), rect, false);
    QCOMPARE(q(rect->GetAttribute(L"x")), QStringLiteral("10.000000"));
    QCOMPARE(q(rect->GetAttribute(L"rect-x")), QStringLiteral("15"));
    QCOMPARE(q(rect->GetAttribute(L"rect-y")), QStringLiteral("17"));
    QVERIFY(q(rect->GetAttribute(L"transform")).startsWith(QStringLiteral("matrix(")));

    CSVGElement* line = doc.CreateElement(L"line");
    line->SetAttribute(L"id", L"l", false);
    line->SetAttribute(L"x1", L"0", true);
    line->SetAttribute(L"y1", L"0", true);
    line->SetAttribute(L"x2", L"10", true);
    line->SetAttribute(L"y2", L"0", true);
    doc.GetSvgRoot()->AppendChild(line, true, true);
    doc.UpdateRectAttributes(QTransform::fromTranslate(5, 7), line, false);
    QCOMPARE(q(line->GetAttribute(L"x1")), QStringLiteral("5"));
    QCOMPARE(q(line->GetAttribute(L"y2")), QStringLiteral("7"));
    QCOMPARE(q(line->GetAttribute(L"x2")), QStringLiteral("15"));
}

void TestSvgDocumentCore::boxNumbersFollowEachMove_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPointF>("shift");
    QTest::newRow("path, fractions") << "path" << QPointF(0.125, -3.5);
    QTest::newRow("path, long text then short") << "path" << QPointF(987654.3, -0.004);
    QTest::newRow("group, fractions") << "g" << QPointF(-0.375, 2.999);
    QTest::newRow("group, long text then short") << "g" << QPointF(-876543.21, 0.5);
    QTest::newRow("rect") << "rect" << QPointF(0.125, 987654.3);
    QTest::newRow("circle") << "circle" << QPointF(-7.125, 0.00005);
}

void TestSvgDocumentCore::boxNumbersFollowEachMove()
{
    QFETCH(QString, kind);
    QFETCH(QPointF, shift);
    CSVGDocument doc;
    CSVGElementShape* element = nullptr;
    if (kind == QLatin1String("path")) {
        element = addSquarePath(doc, L"p", 10, 20, 30, L"#00ff00");
    } else if (kind == QLatin1String("g")) {
        CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
        addRect(doc, g, L"r", 10, 20, 30, 40);
        doc.UpdateElementBound(g, false);
        element = shapeOf(g);
    } else if (kind == QLatin1String("rect")) {
        element = addRect(doc, doc.GetSvgRoot(), L"r", 10, 20, 30, 40);
    } else {
        CSVGElement* circle = doc.CreateElement(L"circle");
        circle->SetAttribute(L"id", L"c", false);
        circle->SetAttribute(L"cx", L"20", true);
        circle->SetAttribute(L"cy", L"30", true);
        circle->SetAttribute(L"r", L"5", true);
        doc.GetSvgRoot()->AppendChild(circle, true, true);
        doc.UpdateElementBound(circle, false);
        element = shapeOf(circle);
    }
    QVERIFY(element);
    // Out and back: the second texts are shorter than the first ones.
    for (const QPointF& step : {shift, -shift}) {
        element->BuildStartTag();
        element->SetChanged(false);
        doc.UpdateRectAttributes(QTransform::fromTranslate(step.x(), step.y()), element, false);
        const QRectF box = element->GetBoundRect();
        const std::pair<const wchar_t*, double> expected[] = {
            {L"rect-x", box.x()}, {L"rect-y", box.y()}, {L"rect-width", box.width()}, {L"rect-height", box.height()}};
        const QString tag = q(element->BuildStartTag());
        for (const auto& [name, number] : expected) {
            const QString text = q(g_svgUtil.FormatNumber(float(number)));
            QCOMPARE(q(element->GetAttribute(name)), text);
            QCOMPARE(element->GetAttributeNumber(name), g_svgUtil.StrToNumber(text.toStdWString()));
            // The written tag is built again with the new numbers.
            QVERIFY2(tag.contains(QStringLiteral(" %1=\"%2\"").arg(q(name), text)), qPrintable(tag));
        }
        QVERIFY(element->IsChanged());
    }
}

void TestSvgDocumentCore::selectionBoxCoversVisibleLeaves()
{
    SelectableDocument doc;
    CSVGElementShape* a = addSquarePath(doc, L"a", 0, 0, 10, L"#ff0000");
    CSVGElementShape* b = addSquarePath(doc, L"b", 90, 40, 10, L"#ff0000");
    CSVGElementShape* hidden = addSquarePath(doc, L"h", 500, 500, 10, L"#ff0000");
    hidden->SetAttribute(L"visibility", L"hidden", true);
    doc.select(a);
    doc.select(b);
    doc.select(hidden);
    CSVGElementShape* group = shapeOf(doc.GetSelectionGroup());
    doc.UpdateElementBound(group, true);
    QCOMPARE(group->GetBoundRect(), QRectF(0, 0, 100, 50));
    QCOMPARE(group->GetRotateCenter(), QPointF(50, 25));
    QCOMPARE(q(group->GetAttribute(L"visibility")), QStringLiteral("visible"));
    // The selection frame is ready for the foreground layer.
    QCOMPARE(doc.GetAdornmentCache().size(), 1);
    QCOMPARE(doc.GetAdornmentCache().first()->element(), static_cast<CSVGElement*>(group));
    QCOMPARE(doc.GetAdornmentCache().first()->handles().size(), 13);
}

void TestSvgDocumentCore::rotatedSelectionBoxIsTakenInItsOwnFrame()
{
    SelectableDocument doc;
    CSVGElementShape* a = addSquarePath(doc, L"a", 0, 0, 10, L"#ff0000");
    CSVGElementShape* b = addSquarePath(doc, L"b", 30, 0, 10, L"#ff0000");
    doc.select(a);
    doc.select(b);
    CSVGElementShape* group = shapeOf(doc.GetSelectionGroup());
    group->SetRotateAngle(90);
    doc.UpdateElementBound(group, true);
    // Turned back by the frame's 90 degrees about the centre of (0, 0, 40,
    // 10), the two squares stand above each other.
    const QRectF box = group->GetBoundRect();
    QVERIFY2(std::fabs(box.x() - 15) < 1e-3 && std::fabs(box.y() + 15) < 1e-3 && std::fabs(box.width() - 10) < 1e-3
                 && std::fabs(box.height() - 40) < 1e-3,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    QCOMPARE(group->GetRotateCenter(), QPointF(20, 5));
    QCOMPARE(group->GetRotatedBoundRect().toAlignedRect(), QRect(0, 0, 40, 10));
}

void TestSvgDocumentCore::unselectedMergeChildrenLeaveTheTiles()
{
    CSVGDocument doc;
    CSVGElement* merge = doc.CreateElement(L"merge");
    merge->SetAttribute(L"id", L"m", false);
    merge->SetMergeType(2);
    doc.GetSvgRoot()->AppendChild(merge, true, true);
    CSVGElementShape* a = addRect(doc, merge, L"a", 10, 10, 20, 20);
    CSVGElementShape* b = addRect(doc, merge, L"b", 20, 20, 20, 20);
    QVERIFY(!doc.GetElementTiles(a).empty());

    // Unselected, only the merged outline is shown.
    doc.RefreshElementTree(merge);
    QVERIFY(!doc.GetElementTiles(merge).empty());
    QVERIFY(doc.GetElementTiles(a).empty());
    QVERIFY(doc.GetElementTiles(b).empty());

    // Selected, its sources are shown.
    shapeOf(merge)->SetSelected(true);
    doc.RefreshElementTree(merge);
    QVERIFY(!doc.GetElementTiles(a).empty());
    QVERIFY(!doc.GetElementTiles(b).empty());

    // Attach merges show their sources either way.
    shapeOf(merge)->SetSelected(false);
    merge->SetMergeType(6);
    doc.RefreshElementTree(merge);
    QVERIFY(!doc.GetElementTiles(a).empty());
}

void TestSvgDocumentCore::singleHiddenSelectionHasNullBox()
{
    SelectableDocument doc;
    CSVGElementShape* hidden = addSquarePath(doc, L"h", 50, 50, 10, L"#ff0000");
    hidden->SetAttribute(L"visibility", L"hidden", true);
    hidden->SetRotateAngle(30);
    doc.select(hidden);
    CSVGElementShape* group = shapeOf(doc.GetSelectionGroup());
    doc.UpdateElementBound(group, true);
    QVERIFY(group->GetBoundRect().isNull());
    QCOMPARE(group->GetRotateAngle(), 0.0f);
    QVERIFY(doc.GetAdornmentCache().first()->handles().isEmpty());
}

void TestSvgDocumentCore::mirrorOfSelectionTurnsElementsInGroupFrame()
{
    SelectableDocument doc;
    CSVGElementShape* left = addSquarePath(doc, L"left", 0, 0, 10, L"#ff0000");
    CSVGElementShape* right = addSquarePath(doc, L"right", 90, 0, 20, L"#ff0000");
    doc.select(left);
    doc.select(right);
    CSVGElement* group = doc.GetSelectionGroup();
    doc.UpdateElementBound(group, true);
    QTransform mirror;
    mirror.translate(55, 10);
    mirror.scale(-1, 1);
    mirror.translate(-55, -10);
    doc.BakeTransform(mirror, group, group, false);
    QCOMPARE(left->GetBoundRect(), QRectF(100, 0, 10, 10));
    QCOMPARE(right->GetBoundRect(), QRectF(0, 0, 20, 20));
    QCOMPARE(q(left->GetAttribute(L"rect-x")), QStringLiteral("100"));
    QCOMPARE(shapeOf(group)->GetBoundRect(), QRectF(0, 0, 110, 20));
}

void TestSvgDocumentCore::zoomClampsAndReturns()
{
    CSVGDocument doc;
    QSignalSpy zoomed(&doc, &CSVGDocument::sig_ZoomScale);
    doc.ZoomTo(QPoint(700, 400), 1.0f);
    QCOMPARE(zoomed.count(), 0);

    // Zoomed about the view's corner, the canvas corner would leave a gap
    // above and left of it: it is pulled back to the ruler band.
    doc.ZoomTo(QPoint(0, 0), 2.0f);
    QCOMPARE(zoomed.count(), 1);
    QCOMPARE(zoomed.at(0).at(0).toFloat(), 2.0f);
    CSVGPoint origin = CSVGPoint(0, 0).Transform(doc.GetViewMatrix());
    QCOMPARE(origin.x, 20.0f);
    QCOMPARE(origin.y, 20.0f);

    // Zoomed out about the middle, the canvas still covers the view: no pull.
    doc.ZoomTo(QPoint(700, 400), 0.3f);
    origin = CSVGPoint(0, 0).Transform(doc.GetViewMatrix());
    QCOMPARE(origin.x, -484.0f);
    QCOMPARE(origin.y, -274.0f);

    doc.ZoomTo(QPoint(700, 400), 1.0f);
    const CSVGMatrix view = doc.GetViewMatrix();
    QCOMPARE(view.a, 1.0f);
    QCOMPARE(view.e, 20.0f);
    QCOMPARE(view.f, 20.0f);
    QVERIFY(doc.IsDirty());
}

void TestSvgDocumentCore::regularPolygonTurnsClockwise()
{
    const std::list<CSVGPoint> square = regularPolygonPoints(CSVGPoint(0, 0), CSVGPoint(1, 0), 4);
    const QList<QPointF> expected{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    QCOMPARE(int(square.size()), 4);
    int i = 0;
    for (const CSVGPoint& p : square) {
        QVERIFY(qAbs(p.x - expected.at(i).x()) < 1e-5);
        QVERIFY(qAbs(p.y - expected.at(i).y()) < 1e-5);
        ++i;
    }
    QCOMPARE(int(regularPolygonPoints(CSVGPoint(0, 0), CSVGPoint(3, 4), 1).size()), 1);
}

void TestSvgDocumentCore::childrenGetRunningNames()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    CSVGElement* first = addGroup(doc, g, L"first");
    addRect(doc, first, L"inner", 0, 0, 1, 1);
    addRect(doc, g, L"second", 0, 0, 1, 1);
    doc.NumberChildNames(g, QStringLiteral("P"));
    QCOMPARE(q(first->GetAttribute(L"name")), QStringLiteral("P1"));
    QCOMPARE(q(g->GetChild(1)->GetAttribute(L"name")), QStringLiteral("P2"));
    QCOMPARE(q(first->GetChild(0)->GetAttribute(L"name")), QStringLiteral("P1-1"));

    std::vector<CSVGElement*> all;
    doc.CollectSubtree(g, all);
    QCOMPARE(int(all.size()), 4);
    QCOMPARE(all.front(), g);
}

void TestSvgDocumentCore::runningNamesCountInDecimalAfterThePrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("one digit") << "P" << 3 << 3 << "P3";
    QTest::newRow("ten") << "P" << 12 << 10 << "P10";
    QTest::newRow("three digits") << "P" << 120 << 105 << "P105";
    QTest::newRow("empty prefix") << "" << 2 << 2 << "2";
    QTest::newRow("digits in the prefix") << "7" << 11 << 11 << "711";
    QTest::newRow("wide characters") << QString::fromUtf8("图案\U0001D49C") << 11 << 11
                                     << QString::fromUtf8("图案\U0001D49C11");
}

void TestSvgDocumentCore::runningNamesCountInDecimalAfterThePrefix()
{
    QFETCH(QString, prefix);
    QFETCH(int, children);
    QFETCH(int, position);
    QFETCH(QString, name);
    CSVGDocument doc;
    CSVGElement* top = addGroup(doc, doc.GetSvgRoot(), L"top");
    for (int i = 0; i < children; ++i) {
        CSVGElement* child = addGroup(doc, top, L"c" + std::to_wstring(i));
        addRect(doc, child, L"r" + std::to_wstring(i), 0, 0, 1, 1);
    }
    doc.NumberChildNames(top, prefix);
    CSVGElement* child = top->GetChild(position - 1);
    QCOMPARE(q(child->GetAttribute(L"name")), name);
    QCOMPARE(q(child->GetName()), name);
    // Each level adds its own number after a dash.
    QCOMPARE(q(child->GetChild(0)->GetAttribute(L"name")), name + QStringLiteral("-1"));
    QVERIFY(top->GetAttribute(L"name").empty());
}

void TestSvgDocumentCore::largeGroupBoxIsTheSameOnOneThreadAndOnEight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("joined");
    QTest::newRow("paths") << "paths" << true;
    QTest::newRow("nested groups") << "nested groups" << true;
    QTest::newRow("hidden leaves") << "hidden leaves" << true;
    QTest::newRow("trailing moves at block edges and at the end") << "trailing moves" << true;
    QTest::newRow("outlines shared between leaves") << "outlines shared between leaves" << true;
    QTest::newRow("other shapes among the paths") << "other shapes among the paths" << true;
    QTest::newRow("turned group") << "turned group" << false;
    QTest::newRow("NaN in an outline") << "NaN in an outline" << false;
}

// A group of many leaves is boxed side by side: the box must be the one
// adding each leaf in turn gives, bit for bit, and the box of all the
// visible leaves joined into one path.
void TestSvgDocumentCore::largeGroupBoxIsTheSameOnOneThreadAndOnEight()
{
    QFETCH(QString, kind);
    QFETCH(bool, joined);
    QRectF joinedBox;
    const QString one = largeGroupBox(kind, 1, &joinedBox);
    QCOMPARE(largeGroupBox(kind, 8, nullptr), one);
    QCOMPARE(largeGroupBox(kind, 8, nullptr), one);
    QVERIFY(!one.contains(QLatin1String("nan")));
    if (joined) {
        const QString expected = QStringList{exactText(joinedBox.x()), exactText(joinedBox.y()),
                                             exactText(joinedBox.width()), exactText(joinedBox.height())}
                                     .join(QLatin1Char(' '));
        QVERIFY2(one.startsWith(expected + QLatin1Char(' ')), qPrintable(one + QStringLiteral(" / ") + expected));
    }
}

void TestSvgDocumentCore::runningNamesAreTheSameOnOneThreadAndOnEight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("groups of shapes") << "groups of shapes";
    QTest::newRow("texts and images among groups") << "texts and images among groups";
    QTest::newRow("a chain past the nesting bound") << "a chain past the nesting bound";
}

// A group of many children is named side by side: every name, the marks
// and the modified flag come out as naming in one walk gives them.
void TestSvgDocumentCore::runningNamesAreTheSameOnOneThreadAndOnEight()
{
    QFETCH(QString, kind);
    QStringList one;
    {
        const PoolThreads threads(1);
        CSVGDocument doc;
        CSVGElement* top = groupToName(doc, kind);
        doc.NumberChildNames(top, QStringLiteral("P"));
        one = namesBelow(doc, top);
    }
    QVERIFY(one.contains(QStringLiteral("modified 1")));
    QVERIFY(!one.filter(QStringLiteral("rect s7 name 'P8-2-1' own 'P8-2-1' changed 1")).isEmpty());
    for (int run = 0; run < 2; ++run) {
        const PoolThreads threads(8);
        CSVGDocument doc;
        CSVGElement* top = groupToName(doc, kind);
        doc.NumberChildNames(top, QStringLiteral("P"));
        compareLines(namesBelow(doc, top), one);
    }
}

void TestSvgDocumentCore::runningNameReachesEveryKindOfChild_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("path") << "path";
    QTest::newRow("group") << "g";
    QTest::newRow("rect") << "rect";
    QTest::newRow("circle") << "circle";
    QTest::newRow("text") << "text";
    QTest::newRow("image") << "image";
}

void TestSvgDocumentCore::runningNameReachesEveryKindOfChild()
{
    QFETCH(QString, tag);
    CSVGDocument doc;
    CSVGElement* top = addGroup(doc, doc.GetSvgRoot(), L"top");
    addRect(doc, top, L"first", 0, 0, 1, 1);
    CSVGElement* child = doc.CreateElement(tag.toStdWString());
    QVERIFY(child);
    child->SetAttribute(L"id", L"second", false);
    child->SetAttribute(L"name", L"old", false);
    top->AppendChild(child, true, true);
    doc.RefreshElementTree(doc.GetSvgRoot());
    doc.SetModified(false);
    QVERIFY(!child->IsChanged());

    doc.NumberChildNames(top, QStringLiteral("N"));
    QCOMPARE(q(child->GetAttribute(L"name")), QStringLiteral("N2"));
    QCOMPARE(q(child->GetName()), QStringLiteral("N2"));
    QVERIFY(child->IsChanged());
    QVERIFY(doc.IsModified());
    // Stored as an attribute, not as a style property.
    if (auto* styled = dynamic_cast<CSVGElementStyleable*>(child))
        QVERIFY(styled->SpecifiedValue(SVG_ATTR_NAME).empty());
}

void TestSvgDocumentCore::inkFollowsTheComputedStrokeWidth_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("inherited");
    QTest::addColumn<bool>("throughGroup");
    QTest::addColumn<bool>("inherits");
    // Half the width on each side in canvas units and in view pixels, one
    // unit and three pixels of edge: at scale 1, the width plus 4.
    QTest::addColumn<double>("margin");
    QTest::newRow("own width") << "6" << "" << false << true << 10.0;
    QTest::newRow("inherited width") << "" << "10" << false << true << 14.0;
    QTest::newRow("own before inherited") << "2" << "10" << false << true << 6.0;
    QTest::newRow("no width") << "" << "" << false << true << 4.0;
    QTest::newRow("negative width") << "-8" << "" << false << true << 12.0;
    QTest::newRow("not a number") << "wide" << "" << false << true << 4.0;
    QTest::newRow("inherited, through the group") << "" << "10" << true << true << 14.0;
    QTest::newRow("not inheriting") << "6" << "" << false << false << 10.0;
    QTest::newRow("not inheriting, through the group") << "6" << "" << true << false << 10.0;
}

void TestSvgDocumentCore::inkFollowsTheComputedStrokeWidth()
{
    QFETCH(QString, own);
    QFETCH(QString, inherited);
    QFETCH(bool, throughGroup);
    QFETCH(bool, inherits);
    QFETCH(double, margin);
    CSVGDocument doc;
    CSVGElement* g = doc.CreateElement(L"g");
    g->SetAttribute(L"id", L"g", false);
    if (!inherited.isEmpty())
        g->SetAttribute(L"stroke-width", inherited.toStdWString(), true);
    doc.GetSvgRoot()->AppendChild(g, true, true);
    CSVGElement* rect = doc.CreateElement(L"rect");
    rect->SetAttribute(L"id", L"r", false);
    for (const auto& [name, value] : {std::pair{L"x", L"100"}, {L"y", L"100"}, {L"width", L"40"}, {L"height", L"20"},
                                      {L"fill", L"#ff0000"}, {L"stroke", L"#000000"}})
        rect->SetAttribute(name, value, true);
    if (!own.isEmpty())
        rect->SetAttribute(L"stroke-width", own.toStdWString(), true);
    g->AppendChild(rect, true, true);
    rect->SetInheritedFlag(inherits);
    doc.UpdateElementBound(rect, false);
    const QRectF bounds = shapeOf(rect)->GetPainterPath().boundingRect();
    doc.RefreshElement(throughGroup ? g : rect);

    CanvasTile* tile = doc.TileAt(110, 110);
    if (!inherits) {
        // Left out of its tiles altogether.
        QVERIFY(!tile || tile->elements.empty());
        return;
    }
    QVERIFY(tile);
    QCOMPARE(tile->elements.count(L"r"), size_t(1));
    // A tile made for the element is damaged just where its ink lies.
    QVERIFY(tile->partial);
    QCOMPARE(tile->damage, bounds.adjusted(-margin, -margin, margin, margin));

    // A wider stroke given later is read at the next refresh, not the one
    // computed before.
    drawnCanvas(doc);
    QVERIFY(!tile->dirty);
    g->SetAttribute(L"stroke-width", L"30", true);
    rect->SetAttribute(L"stroke-width", L"", true);
    doc.RefreshElement(throughGroup ? g : rect);
    QVERIFY(tile->partial);
    QCOMPARE(tile->damage, bounds.adjusted(-34, -34, 34, 34));
}

// --- bounded work on hostile designs ------------------------------------------------------

void TestSvgDocumentCore::refusesUnusableZoom_data()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<float>::infinity();
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -1.0f;
    QTest::newRow("far out") << 0.0001f;
    QTest::newRow("just below the least") << 0.29f;
    QTest::newRow("just above the most") << 6.01f;
    QTest::newRow("huge") << 1e9f;
}

void TestSvgDocumentCore::refusesUnusableZoom()
{
    QFETCH(float, scale);
    CSVGDocument doc;
    addRect(doc, doc.GetSvgRoot(), L"r", 10, 10, 100, 100);
    drawnCanvas(doc);
    const size_t tilesBefore = doc.GetTiles().size();
    QSignalSpy zoomed(&doc, &CSVGDocument::sig_ZoomScale);
    doc.ZoomTo(QPoint(700, 400), scale);
    QCOMPARE(zoomed.count(), 0);
    QCOMPARE(doc.GetScale(), 1.0f);
    const CSVGMatrix view = doc.GetViewMatrix();
    QCOMPARE(view.a, 1.0f);
    QCOMPARE(view.e, 20.0f);
    // At 0.0001 the view spans millions of tiles: drawing made every one.
    const QImage canvas = drawnCanvas(doc);
    QCOMPARE(doc.GetTiles().size(), tilesBefore);
    QCOMPARE(canvas.pixelColor(60, 60), QColor(255, 0, 0));
}

void TestSvgDocumentCore::refusesUnusableTransforms_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("baked");
    for (bool baked : {false, true}) {
        const char* kind = baked ? "baked " : "moved ";
        QTest::newRow(QByteArray(kind).append("by nan").constData()) << QTransform::fromTranslate(nan, 0) << baked;
        QTest::newRow(QByteArray(kind).append("by infinity").constData()) << QTransform::fromTranslate(0, inf) << baked;
        QTest::newRow(QByteArray(kind).append("past the coordinate limit").constData())
            << QTransform::fromTranslate(2e6, 0) << baked;
        QTest::newRow(QByteArray(kind).append("scaled by 1e30").constData()) << QTransform::fromScale(1e30, 1e30)
                                                                            << baked;
        QTest::newRow(QByteArray(kind).append("scaled to nothing").constData()) << QTransform::fromScale(0, 1)
                                                                               << baked;
        QTest::newRow(QByteArray(kind).append("with perspective").constData())
            << QTransform(1, 0, 0.5, 0, 1, 0, 0, 0, 1) << baked;
    }
}

void TestSvgDocumentCore::refusesUnusableTransforms()
{
    QFETCH(QTransform, transform);
    QFETCH(bool, baked);
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"r", 10, 10, 100, 100);
    CSVGElementShape* path = addSquarePath(doc, L"p", 200, 10, 50, L"#0000ff");
    const QRectF rectBefore = rect->GetBoundRect();
    const QRectF pathBefore = path->GetBoundRect();
    for (CSVGElementShape* shape : {rect, path}) {
        if (baked)
            doc.BakeTransform(transform, shape, shape, false);
        else
            doc.UpdateRectAttributes(transform, shape, false);
    }
    QCOMPARE(rect->GetBoundRect(), rectBefore);
    QCOMPARE(path->GetBoundRect(), pathBefore);
    QCOMPARE(path->GetPainterPath().boundingRect(), pathBefore);
    for (CSVGElementShape* shape : {rect, path}) {
        for (const wchar_t* name : {L"rect-x", L"rect-y", L"rect-width", L"rect-height", L"transform"}) {
            const QString value = q(shape->GetAttribute(name)).toLower();
            QVERIFY2(!value.contains(QLatin1String("nan")) && !value.contains(QLatin1String("inf")),
                     qPrintable(value));
        }
    }
}

void TestSvgDocumentCore::hugeOrFarElementMakesBoundedTiles_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("tiles");
    // The tile area is the canvas with 20 tiles around it: 90 x 90 tiles.
    QTest::newRow("a million units square") << QRectF(0, 0, 1e6, 1e6) << 70 * 70;
    QTest::newRow("centred on the origin") << QRectF(-5e5, -5e5, 1e6, 1e6) << 90 * 90;
    QTest::newRow("beyond the int range") << QRectF(3e9, 3e9, 10, 10) << 0;
    QTest::newRow("below the int range") << QRectF(-3e9, 100, 10, 10) << 0;
    QTest::newRow("far but in int range") << QRectF(9e8, 9e8, 10, 10) << 0;
    QTest::newRow("small on the canvas") << QRectF(100, 100, 10, 10) << 1;
}

void TestSvgDocumentCore::hugeOrFarElementMakesBoundedTiles()
{
    QFETCH(QRectF, box);
    QFETCH(int, tiles);
    CSVGDocument doc;
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", L"p", false);
    path->SetAttribute(L"d", QStringLiteral("M%1 %2 L%3 %2 L%3 %4 Z")
                                 .arg(box.left(), 0, 'f', 0).arg(box.top(), 0, 'f', 0)
                                 .arg(box.right(), 0, 'f', 0).arg(box.bottom(), 0, 'f', 0).toStdWString(),
                      true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    // A 1e6-unit square tried to make 12.4 million tiles.
    doc.RefreshElement(path);
    QCOMPARE(int(doc.GetElementTiles(path).size()), tiles);
    QCOMPARE(int(doc.GetTiles().size()), tiles);
    QVERIFY(!doc.TileAt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    QVERIFY(!doc.TileAt(std::numeric_limits<int>::max(), 0));
    int left = 0, top = 0, right = 0, bottom = 0;
    CSVGDocument::AlignToTiles(float(box.left()), float(box.top()), float(box.right()), float(box.bottom()), left,
                               top, right, bottom);
    QVERIFY(left <= right && top <= bottom);
    QCOMPARE(left % CanvasTile::kEdge, 0);
    QCOMPARE(right % CanvasTile::kEdge, 0);
    drawnCanvas(doc);
}

void TestSvgDocumentCore::viewSizeIsCapped()
{
    CSVGDocument doc;
    doc.SetViewRect(1e9f, std::numeric_limits<float>::infinity());
    QVERIFY(doc.GetViewWidth() > 0 && doc.GetViewWidth() <= 8192);
    QVERIFY(doc.GetViewHeight() > 0 && doc.GetViewHeight() <= 8192);
    doc.SetViewRect(std::numeric_limits<float>::quiet_NaN(), -5);
    QVERIFY(doc.GetViewWidth() >= 1 && doc.GetViewHeight() >= 1);
    doc.SetViewRect(600, 400);
    QCOMPARE(drawnCanvas(doc).size(), QSize(600, 400));
}

void TestSvgDocumentCore::deepNestingIsHandledByEveryService()
{
    // 20,000 nested groups around one rectangle: these services recursed
    // once per level and ran the stack out.
    const int depth = 20000;
    CSVGDocument doc;
    CSVGElement* top = addGroup(doc, doc.GetSvgRoot(), L"top");
    CSVGElement* parent = top;
    for (int i = 0; i < depth; ++i) {
        CSVGElement* g = doc.CreateElement(L"g");
        g->SetAttribute(L"id", L"g" + std::to_wstring(i), false);
        parent->AppendChild(g, true, false);
        parent = g;
    }
    CSVGElementShape* leaf = addRect(doc, parent, L"leaf", 10, 10, 20, 20);

    // Below the nesting bound boxes are refused; above it they are made.
    doc.UpdateElementBound(leaf, true);
    QCOMPARE(shapeOf(top)->GetBoundRect(), QRectF());
    CSVGElement* level100 = doc.GetElementById(L"g100");
    doc.UpdateElementBound(level100, true);
    QCOMPARE(shapeOf(level100)->GetBoundRect(), QRectF(10, 10, 20, 20));
    QCOMPARE(shapeOf(top)->GetBoundRect(), QRectF(10, 10, 20, 20));
    doc.RefreshElementTree(top);
    QCOMPARE(int(doc.GetElementTiles(leaf).size()), 1);
    CSVGElement* hit = nullptr;
    doc.FindTopmostHit(top, 15, 15, hit);
    QCOMPARE(hit, static_cast<CSVGElement*>(top));
    // Names grow with the depth: they stop at the nesting bound.
    doc.NumberChildNames(top, QStringLiteral("N"));
    QCOMPARE(q(doc.GetElementById(L"g100")->GetAttribute(L"name")).count(QLatin1Char('-')), 100);
    QVERIFY(leaf->GetAttribute(L"name").empty());
    std::vector<CSVGElement*> all;
    doc.CollectSubtree(top, all);
    QCOMPARE(int(all.size()), depth + 2);

    // Drawing and the make records stop at the nesting bound.
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CSVGMatrix view;
        doc.DrawRootShapes(&painter, &view);
    }
    STRUCT_ELEMENT_DATA record = top->GetElementInfo();
    int levels = 0;
    for (const STRUCT_ELEMENT_DATA* r = &record; !r->children.isEmpty(); r = &r->children.first())
        ++levels;
    QVERIFY(levels > 0 && levels <= 256);
    doc.UpdateRectAttributes(QTransform::fromTranslate(5, 0), top, false);
    doc.BakeTransform(QTransform::fromScale(2, 2), top, top, false);

    doc.DetachElementImages(top);
    QVERIFY(doc.GetElementTiles(leaf).empty());
}

// --- incremental repaint --------------------------------------------------------------------

void TestSvgDocumentCore::movedElementRepaintsOnlyDamageAndMatchesFullRepaint()
{
    CSVGDocument doc;
    doc.SetViewRect(700, 500);
    // Overlapping stroked curves over the corner shared by four tiles.
    QList<CSVGElementShape*> shapes;
    for (int i = 0; i < 12; ++i) {
        CSVGElement* path = doc.CreateElement(L"path");
        path->SetAttribute(L"id", L"c" + std::to_wstring(i), false);
        const double x = 230 + (i % 4) * 25, y = 230 + (i / 4) * 25;
        path->SetAttribute(L"d", QStringLiteral("M%1 %2 C%3 %4 %5 %6 %7 %2 C%5 %8 %3 %8 %1 %2 Z")
                                     .arg(x).arg(y).arg(x + 10).arg(y - 40).arg(x + 50).arg(y - 40).arg(x + 60)
                                     .arg(y + 40).toStdWString(), true);
        path->SetAttribute(L"fill", i % 2 ? L"#3050a0" : L"#a03050", true);
        path->SetAttribute(L"fill-opacity", L"0.7", true);
        path->SetAttribute(L"stroke", L"#000000", true);
        path->SetAttribute(L"ctype", i % 3 ? L"_ct_jc" : L"_ct_hb", true);
        path->SetAttribute(L"stroke-width", L"3", true);
        doc.GetSvgRoot()->AppendChild(path, true, true);
        doc.UpdateElementBound(path, false);
        doc.RefreshElement(path);
        shapes << shapeOf(path);
    }
    CSVGElementShape* still = addRect(doc, doc.GetSvgRoot(), L"still", 1000, 100, 50, 50);
    drawnCanvas(doc);
    CanvasTile* stillTile = tileOf(doc, still);
    const int stillCount = stillTile->paintCount;
    CSVGElementShape* moving = shapes.at(5);
    QCOMPARE(int(doc.GetElementTiles(moving).size()), 4);
    std::vector<int> partialBefore;
    for (CanvasTile* tile : doc.GetElementTiles(moving))
        partialBefore.push_back(tile->partialPaintCount);

    doc.UpdateRectAttributes(QTransform::fromTranslate(7.3, 3.2), moving, false);
    doc.RefreshElement(moving);
    const QImage incremental = drawnCanvas(doc);
    QCOMPARE(stillTile->paintCount, stillCount);
    const std::vector<CanvasTile*> movedTiles = doc.GetElementTiles(moving);
    QCOMPARE(int(movedTiles.size()), 4);
    for (size_t i = 0; i < movedTiles.size(); ++i)
        QCOMPARE(movedTiles[i]->partialPaintCount, partialBefore[i] + 1);

    doc.ClearLayerImageCache();
    const QImage full = drawnCanvas(doc);
    int worst = 0;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const QRgb a = incremental.pixel(x, y), b = full.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    // Antialiased edges may round a step apart; a stale or missing piece
    // of fill or stroke differs by far more.
    QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
}

void TestSvgDocumentCore::loadEntersTheSameTilesOnOneThreadAsOnEight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("groups of paths") << "paths";
    QTest::newRow("nested groups") << "nested groups";
    QTest::newRow("use") << "use";
    QTest::newRow("text") << "text";
    QTest::newRow("gradients") << "gradients";
    QTest::newRow("straight lines") << "lines";
    QTest::newRow("style texts and classes") << "classes";
}

void TestSvgDocumentCore::loadEntersTheSameTilesOnOneThreadAsOnEight()
{
    QFETCH(QString, kind);
    const std::wstring text = tileDesign(kind);
    QStringList serial, parallel;
    {
        const PoolThreads threads(1);
        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot4(text, QStringLiteral("T")));
        serial = tileLines(doc);
    }
    {
        const PoolThreads threads(8);
        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot4(text, QStringLiteral("T")));
        parallel = tileLines(doc);
    }
    QVERIFY(serial.size() > 600);
    compareLines(parallel, serial);
}

void TestSvgDocumentCore::treeRefreshEntersEachLeafAsRefreshingItAloneDoes_data()
{
    loadEntersTheSameTilesOnOneThreadAsOnEight_data();
}

void TestSvgDocumentCore::treeRefreshEntersEachLeafAsRefreshingItAloneDoes()
{
    QFETCH(QString, kind);
    const PoolThreads threads(8);
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(tileDesign(kind), QStringLiteral("T")));
    const QStringList loaded = tileLines(doc);

    // Again, each leaf on its own in the walk's order, into fresh tiles.
    doc.ClearTiles();
    std::vector<CSVGElement*> all;
    doc.CollectSubtree(doc.GetSvgRoot(), all);
    int leaves = 0;
    for (CSVGElement* element : all) {
        if (refreshedAlone(element)) {
            doc.RefreshElement(element);
            ++leaves;
        }
    }
    QVERIFY(leaves >= 600);
    compareLines(tileLines(doc), loaded);
}

void TestSvgDocumentCore::treeRefreshReadsStyleChangedSinceTheLastRefresh()
{
    // A group's stroke width changed after a refresh reaches its paths'
    // ink at the next one: their styles, computed ahead, are computed anew.
    const PoolThreads threads(8);
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(tileDesign(QStringLiteral("paths")), QStringLiteral("T")));
    CSVGElement* outer = doc.GetSvgRoot()->GetChild(doc.GetSvgRoot()->GetChildCount() - 1);
    QCOMPARE(outer->GetType(), short(SVG_ELEM_G));
    for (CSVGElement* group : outer->GetChildren()) {
        group->SetAttribute(L"stroke-width", L"9", true);
        for (CSVGElement* leaf : group->GetChildren())
            leaf->SetAttribute(L"stroke-width", L"", true);
    }
    doc.ClearTiles();
    doc.RefreshElementTree(doc.GetSvgRoot());
    CSVGElementShape* first = shapeOf(outer->GetChild(0)->GetChild(0));
    QVERIFY(first);
    QCOMPARE(q(first->GetComputedStyleValue(SVG_ATTR_STROKE_WIDTH)), QStringLiteral("9"));
    const std::vector<CanvasTile*> tiles = doc.GetElementTiles(first);
    QVERIFY(!tiles.empty());
    // The stroke of 9 and the antialiased edge at the view's scale of 1.
    // At the view's scale of 1 the ink is the stroke width plus 4 around
    // the outline; the first path lies leftmost and topmost in its tile.
    const QRectF bounds = first->GetPainterPath().boundingRect();
    QCOMPARE(tiles.front()->damage.left(), bounds.left() - 13);
    QCOMPARE(tiles.front()->damage.top(), bounds.top() - 13);
}

void TestSvgDocumentCore::treeRefreshLeavesTilesAsEnteringInOrderDoes_data()
{
    // Each entry: the tile's corner, the id it is entered under and the
    // element (by the order the case made them in). Paths are entered by
    // the tree refresh otherwise than rects are.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("leaf");
    QTest::addColumn<QStringList>("entries");
    for (const QString& leaf : {QStringLiteral("rect"), QStringLiteral("path")}) {
        const QByteArray of = " (" + leaf.toLatin1() + ")";
        QTest::newRow("unselected merge: only the merge" + of) << "merge" << leaf << QStringList{"0 0 m=0"};
        QTest::newRow("selected merge: the merge and its sources" + of)
            << "selected merge" << leaf << QStringList{"0 0 a=1", "0 0 b=2", "0 0 m=0"};
        QTest::newRow("one id twice in a tile: the later element" + of)
            << "same id" << leaf << QStringList{"0 0 d=1"};
        QTest::newRow("a leaf over four tiles" + of)
            << "four tiles" << leaf << QStringList{"0 0 r=0", "0 284 r=0", "284 0 r=0", "284 284 r=0"};
        QTest::newRow("a leaf that does not inherit: in no tile" + of) << "not inheriting" << leaf << QStringList{};
        QTest::newRow("a leaf moved since it was entered: only where it lies now" + of)
            << "moved" << leaf << QStringList{"284 0 r=0"};
    }
}

void TestSvgDocumentCore::treeRefreshLeavesTilesAsEnteringInOrderDoes()
{
    QFETCH(QString, kind);
    QFETCH(QString, leaf);
    QFETCH(QStringList, entries);
    const PoolThreads threads(8);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    std::vector<CSVGElement*> made;
    if (kind.endsWith(QLatin1String("merge"))) {
        CSVGElement* merge = doc.CreateElement(L"merge");
        merge->SetAttribute(L"id", L"m", false);
        merge->SetMergeType(2);
        root->AppendChild(merge, true, true);
        made.push_back(merge);
        made.push_back(addLeaf(doc, merge, leaf, L"a", 10, 10, 20, 20));
        made.push_back(addLeaf(doc, merge, leaf, L"b", 20, 20, 20, 20));
        shapeOf(merge)->SetSelected(kind.startsWith(QLatin1String("selected")));
    } else if (kind == QLatin1String("same id")) {
        made.push_back(addLeaf(doc, root, leaf, L"d", 10, 10, 20, 20));
        made.push_back(addLeaf(doc, root, leaf, L"d", 30, 30, 20, 20));
    } else if (kind == QLatin1String("moved")) {
        CSVGElement* moved = addLeaf(doc, root, leaf, L"r", 10, 10, 20, 20);
        made.push_back(moved);
        if (leaf == QLatin1String("rect"))
            moved->SetAttribute(L"x", L"300", true);
        else
            moved->SetAttribute(L"d", L"M300 10 h20 v20 h-20 z", true);
    } else {
        made.push_back(addLeaf(doc, root, leaf, L"r", 270, 270, 30, 30));
        if (kind == QLatin1String("not inheriting")) {
            made.back()->SetInheritedFlag(false);
            // Out of the tiles it entered while it inherited.
            doc.ClearTiles();
        }
    }
    // Once entered already, and once from empty tiles.
    for (bool fresh : {false, true}) {
        if (fresh)
            doc.ClearTiles();
        doc.RefreshElementTree(root);
        std::vector<CanvasTile*> tiles(doc.GetTiles().begin(), doc.GetTiles().end());
        std::sort(tiles.begin(), tiles.end(), [](const CanvasTile* a, const CanvasTile* b) {
            return a->rect.x < b->rect.x || (a->rect.x == b->rect.x && a->rect.y < b->rect.y);
        });
        QStringList got;
        for (const CanvasTile* tile : tiles) {
            for (const auto& [id, element] : tile->elements) {
                const auto at = std::find(made.begin(), made.end(), element);
                got << QStringLiteral("%1 %2 %3=%4")
                           .arg(tile->rect.x)
                           .arg(tile->rect.y)
                           .arg(q(id))
                           .arg(at == made.end() ? -1 : int(at - made.begin()));
            }
        }
        QCOMPARE(got, entries);
    }
}

void TestSvgDocumentCore::treeRefreshGivesEachLeafTheTilesOfItsOwnRange_data()
{
    // Leaves entered one after another ("kind x y w h"), and the corners
    // of the tiles each is entered in, in the order it holds them.
    QTest::addColumn<QStringList>("leaves");
    QTest::addColumn<QStringList>("tiles");
    QTest::newRow("two in one tile") << QStringList{"path 10 10 20 20", "path 40 40 20 20"}
                                     << QStringList{"0,0", "0,0"};
    QTest::newRow("one tile, then the next column")
        << QStringList{"path 10 10 20 20", "path 300 10 20 20", "path 310 20 5 5"}
        << QStringList{"0,0", "284,0", "284,0"};
    QTest::newRow("one tile, then across its edge, then inside it again")
        << QStringList{"path 10 10 20 20", "path 270 10 30 20", "path 20 20 5 5"}
        << QStringList{"0,0", "0,0 284,0", "0,0"};
    QTest::newRow("the same left column, a taller range")
        << QStringList{"path 10 10 20 20", "path 10 10 20 300"} << QStringList{"0,0", "0,0 0,284"};
    QTest::newRow("over six tiles, twice, then one")
        << QStringList{"path 10 10 600 300", "path 20 20 590 290", "path 20 20 5 5"}
        << QStringList{"0,0 0,284 284,0 284,284 568,0 568,284", "0,0 0,284 284,0 284,284 568,0 568,284", "0,0"};
    QTest::newRow("left of and above the origin")
        << QStringList{"path -10 -10 5 5", "path 10 10 5 5", "path -20 -20 5 5"}
        << QStringList{"-284,-284", "0,0", "-284,-284"};
    QTest::newRow("a rect between two paths of one tile")
        << QStringList{"path 10 10 20 20", "rect 300 10 20 20", "path 20 20 5 5"}
        << QStringList{"0,0", "284,0", "0,0"};
}

void TestSvgDocumentCore::treeRefreshGivesEachLeafTheTilesOfItsOwnRange()
{
    QFETCH(QStringList, leaves);
    QFETCH(QStringList, tiles);
    const PoolThreads threads(8);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    std::vector<CSVGElementShape*> made;
    for (const QString& leaf : leaves) {
        const QStringList f = leaf.split(QLatin1Char(' '));
        const std::wstring id = QStringLiteral("e%1").arg(made.size()).toStdWString();
        made.push_back(addLeaf(doc, root, f[0], id, f[1].toFloat(), f[2].toFloat(), f[3].toFloat(), f[4].toFloat()));
        QVERIFY(made.back());
    }
    doc.ClearTiles();
    doc.RefreshElementTree(root);
    QStringList got;
    for (CSVGElementShape* leaf : made) {
        QStringList corners;
        for (CanvasTile* tile : doc.GetElementTiles(leaf)) {
            corners << QStringLiteral("%1,%2").arg(tile->rect.x).arg(tile->rect.y);
            QReadLocker locker(&tile->lock);
            QCOMPARE(int(tile->elements.count(leaf->GetId())), 1);
        }
        got << corners.join(QLatin1Char(' '));
    }
    QCOMPARE(got, tiles);
    // Deleted, each leaves every tile it was in and no other leaf's.
    size_t entries = 0;
    for (CanvasTile* tile : doc.GetTilesInRect(CSVGRect(-1000, -1000, 3000, 3000)))
        entries += tile->elements.size();
    for (CSVGElementShape* leaf : made) {
        const std::vector<CanvasTile*> were = doc.GetElementTiles(leaf);
        const std::wstring id = leaf->GetId();
        QVERIFY(root->RemoveChild(leaf, true));
        delete leaf;
        for (CanvasTile* tile : were) {
            QReadLocker locker(&tile->lock);
            QCOMPARE(int(tile->elements.count(id)), 0);
        }
        size_t left = 0;
        for (CanvasTile* tile : doc.GetTilesInRect(CSVGRect(-1000, -1000, 3000, 3000)))
            left += tile->elements.size();
        QCOMPARE(left, entries - were.size());
        entries = left;
    }
    QCOMPARE(entries, size_t(0));
}

void TestSvgDocumentCore::treeRefreshOfLeavesNotBoxedYetIsTheSameOnOneThreadAndOnEight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("paths") << "paths";
    QTest::newRow("nested groups") << "nested groups";
    QTest::newRow("hidden leaves") << "hidden leaves";
    QTest::newRow("outlines shared between leaves") << "outlines shared between leaves";
    QTest::newRow("other shapes among the paths") << "other shapes among the paths";
    QTest::newRow("NaN in an outline") << "NaN in an outline";
    QTest::newRow("turned group") << "turned group";
}

// The paths' boxes are first read by the refresh itself (side by side,
// but for outlines two paths share): the tiles, their entries and marks,
// and what is picked where come out as refreshing on one thread gives
// them, and as entering each leaf alone does.
void TestSvgDocumentCore::treeRefreshOfLeavesNotBoxedYetIsTheSameOnOneThreadAndOnEight()
{
    QFETCH(QString, kind);
    QStringList one;
    {
        const PoolThreads threads(1);
        CSVGDocument doc;
        largeGroup(doc, kind);
        doc.RefreshElementTree(doc.GetSvgRoot());
        one = tileLines(doc);
    }
    QVERIFY(one.size() > 1100);
    for (int run = 0; run < 2; ++run) {
        const PoolThreads threads(8);
        CSVGDocument doc;
        largeGroup(doc, kind);
        doc.RefreshElementTree(doc.GetSvgRoot());
        compareLines(tileLines(doc), one);
    }
    const PoolThreads threads(8);
    CSVGDocument doc;
    largeGroup(doc, kind);
    std::vector<CSVGElement*> all;
    doc.CollectSubtree(doc.GetSvgRoot(), all);
    for (CSVGElement* element : all) {
        // The tree refresh clears the shapes' change marks.
        if (element->IsShape())
            element->SetChanged(false);
        if (refreshedAlone(element))
            doc.RefreshElement(element);
    }
    compareLines(tileLines(doc), one);
}

FERROW_TEST_MAIN(TestSvgDocumentCore)

#include "tst_svgdocumentcore.moc"
