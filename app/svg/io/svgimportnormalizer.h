#pragma once

#include "frameworkdata.h"
#include "joinedpathbounds.h"
#include "svgdocument.h"
#include <QList>
#include <QString>
#include <QTransform>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CSVGElement;
class CSVGElementPath;
class CSVGElementShape;
class CSVGElementStyleable;
class CSVGElementText;
namespace SvgParallel {
class Background;
class Stream;
}

// Turns SVG as its author wrote it into the document's working form, one
// element and everything below it at a time: every shape gets a cut type
// read from the markers in its id, the paint of that cut type, a pen from
// the pen table, a fresh id (the old one moves to "layer-id"), its box in
// the "rect-*" attributes and its transform folded into its geometry. Lines
// and the other basic shapes become paths; switch, symbol, a and nested svg
// elements become groups; a use becomes a normalised deep copy of what it
// names; a group whose "layer-id" holds "_ct_fs" becomes an attach merge.
//
// One normaliser serves one import: use targets are found in the tree of
// the element being normalised (ids as they were read, before any fresh id
// was given), and the elements it replaces are freed when it is destroyed.
// Copies made for use elements are bounded in number and in nesting, so use
// elements that name each other or their own ancestors end.
class SvgImportNormalizer
{
public:
    explicit SvgImportNormalizer(CSVGDocument& document);
    ~SvgImportNormalizer();
    SvgImportNormalizer(const SvgImportNormalizer&) = delete;
    SvgImportNormalizer& operator=(const SvgImportNormalizer&) = delete;

    // The replaced elements are then freed by a batch of frees, which the
    // caller waits for; without, by the destructor.
    void FreeRetiredOn(SvgParallel::Background* frees) { m_frees = frees; }

    // The element that now stands in the tree for the one given; null, with
    // nothing changed, for null and for elements that are no shapes.
    CSVGElement* Normalize(CSVGElement* element, const QString& name);

    // Normalize for each child of parent in turn. The own steps of plain
    // paths, basic shapes and texts (all but the fresh id and the place in
    // the tree) run first, for all of them at once on the load's threads, and
    // the transforms of the top groups are folded into their paths after
    // the walk, again all at once; but not for what use elements copy. The
    // result is the one the children's Normalize calls give.
    void NormalizeChildren(CSVGElement* parent, const QString& name);

    // The cut type of the first marker (in the table's order) found in id;
    // empty when none.
    static std::wstring CutTypeOfId(const std::wstring& id);

private:
    // A group whose transform is folded into its paths after the walk.
    struct DeferredBake
    {
        CSVGElementShape* group = nullptr;
        std::vector<QTransform> steps;
    };
    struct BakePath
    {
        CSVGElementPath* path = nullptr;
        int bake = 0;
    };
    // A leaf whose own steps ran ahead, the path that stands for it and
    // what that path adds to the box of the groups around it (a text
    // stands for itself and its box is read when the group is made).
    struct Ahead
    {
        CSVGElement* leaf = nullptr;
        CSVGElementShape* path = nullptr;
        bool taken = false;
        // The path held no id when its steps ran.
        bool idless = false;
        // A group around it within the walk folds a transform into it.
        bool baked = false;
        JoinedPathBounds::Piece piece;
    };
    CSVGElement* NormalizeAt(CSVGElement* element, int depth);
    CSVGElement* NormalizeGroup(CSVGElement* group, int depth);
    CSVGElement* NormalizePath(CSVGElementShape* path);
    // NormalizePath but the fresh id. With baked (a group around it folds
    // its transform in afterwards), a transform of the path's own moves
    // only its outline: the group's fold writes "d" once, of both.
    void NormalizePathOwn(CSVGElementShape* path, bool baked);
    CSVGElement* NormalizeText(CSVGElementShape* text);
    // What a text's first steps read before they write over it.
    struct TextStart
    {
        std::wstring cutType;
        bool working = false;
    };
    // NormalizeText's steps before the fresh id.
    TextStart StartText(CSVGElementText* text);
    // The fresh id, in the walk's order, before or after the own steps.
    void GiveTextId(CSVGElementText* text);
    // The rest, which reads and writes the text and its children alone.
    void NormalizeTextOwn(CSVGElementText* text, const TextStart& start);
    // Writes the image's outline ("d") moved by transform.
    static void MoveImageOutline(CSVGElementShape* image, const QTransform& transform);
    // The pixel size an image element loads its picture at; empty when
    // unknown.
    static QSize PictureSize(CSVGElementShape* image);
    // Puts an SVG image's outline and picture where its x, y, width, height
    // and transform put them.
    void PlaceSvgImage(CSVGElementShape* image, const QRectF& box, const QTransform& fileTransform);
    // Gives an SVG text the font size its style text, style sheet rules,
    // own attribute or ancestors give it, in that order.
    static void SettleSvgFontSize(CSVGElementText* text);
    // Where an SVG text's glyph box has its corner, before its transform:
    // y is the baseline of the text's first line. fallback when it has no
    // glyphs.
    static QPointF SvgInkCorner(CSVGElementText* text, QPointF fallback);
    // The same from the text's current layout, moved by shift.
    static QPointF InkCorner(CSVGElementText* text, QPointF shift, QPointF fallback);
    CSVGElement* NormalizeImage(CSVGElementShape* image);
    // Lines and the other basic shapes become a path in their place.
    CSVGElement* ConvertToPath(CSVGElementShape* shape, bool line);
    // ConvertToPath's steps on the new path n but its id and its place;
    // with baked, as NormalizePathOwn, only n's outline is set.
    void ConvertToPathOwn(CSVGElementShape* shape, CSVGElementShape* n, bool line, bool baked);
    // Whether a leaf the walk reaches now is inside a group that folds its
    // transform in after it (the walk's own count; not in use copies, nor
    // in a tree with use elements, whose targets are copied as text).
    bool WalkBakes() const;
    // ConvertToPathOwn's copy of shape's attributes onto the path n, by
    // ids; false, with nothing written, where only the copy by names will do.
    bool CopyAttributesById(CSVGElementShape* shape, CSVGElementShape* n);
    // switch, symbol, a and nested svg elements become a g in their place.
    CSVGElement* ConvertToGroup(CSVGElement* element, int depth);
    // A group whose layer-id holds "_ct_fs" becomes an attach merge.
    CSVGElement* ConvertToAttachMerge(CSVGElement* group);
    // Replaces a use by a normalised copy of its target; the result, or null
    // when the use names nothing usable (the use is removed either way).
    CSVGElement* ExpandUse(CSVGElement* use, int depth);

    // A leaf that may run ahead and the ancestor whose style is to be
    // computed before (null when none).
    struct RunAheadLeaf
    {
        CSVGElementShape* leaf = nullptr;
        CSVGElementStyleable* style = nullptr;
        bool baked = false;
    };
    // The leaves below the children whose own steps may run ahead of the
    // walk, in the walk's order, with the styles they read computed; ends
    // gets the count of leaves up to and with each child's.
    void CollectRunAhead(const std::vector<CSVGElement*>& children, std::vector<RunAheadLeaf>& leaves,
                         std::vector<size_t>& ends);
    // Those below element (at depth, as NormalizeAt counts); reads only.
    // baked: a group above element within the walk holds a transform.
    void CollectRunAhead(CSVGElement* element, int depth, bool baked, std::vector<RunAheadLeaf>& leaves);
    void HoldBackUseTargets();
    // knownStyleText: style text of the leaf and of the ancestors its style
    // computes may run ahead when its names are all known.
    bool CanRunAhead(CSVGElementShape* leaf, CSVGElementStyleable*& style, bool knownStyleText);
    // CanRunAhead for a text, whose steps read and write its whole subtree.
    bool CanTextRunAhead(CSVGElementText* text, CSVGElementStyleable*& style);
    // Whether the font id the steps write before a layout names an SVG
    // font; asked once a load.
    bool DefaultIdNamesSvgFont();
    // Enters the leaves in m_ahead and starts their own steps on the load's
    // threads, beside the walk; ends (as CollectRunAhead gives them) become
    // positions in m_ahead.
    void RunAhead(const std::vector<RunAheadLeaf>& leaves, std::vector<size_t>& ends);
    // Returns once the own steps of the leaves in m_ahead below end are done.
    void AwaitAhead(size_t end);
    // The path whose own steps ran ahead for leaf, or null; idless tells
    // whether it held no id then.
    CSVGElementShape* TakeAhead(CSVGElement* leaf, bool& idless);
    // The fresh id of a path the walk reached; one that held no id when its
    // steps ran ahead is written into it later, by StoreFreshIds.
    void GiveFreshId(CSVGElementShape* path, const std::wstring& prefix, bool idless);
    // Hands the fresh ids entered so far to a batch that writes them into
    // their paths beside the walk.
    void StartFreshIds();
    // Writes the fresh ids entered so far into their paths, on the load's
    // threads, once the batches started are done.
    void StoreFreshIds();
    // Whether the group's transform may wait for FinishBakes; if so, it is
    // entered with its paths.
    bool DeferBake(CSVGElementShape* group, const QTransform& t, const std::vector<CSVGElementPath*>& paths);
    void FinishBakes();

    // Ids of the tree -> element, unless the tree is indexed already.
    void IndexTree(CSVGElement* tree);
    CSVGElement* FindUseTarget(CSVGElement* use, const std::wstring& id);
    // A deep copy with the current geometry of paths; null past the budget.
    CSVGElement* CopyForUse(CSVGElement* target);
    // Puts replacement in element's place and keeps element for freeing.
    void Replace(CSVGElement* element, CSVGElement* replacement);
    void Retire(CSVGElement* element);
    // Empties "transform" on root and every element below it.
    void ClearTransforms(CSVGElement* root);

    void WriteBounds(CSVGElementShape* shape, const QRectF& r);
    // The cut type, the name and the loaded id as "layer-id" of a path.
    void WriteMarks(CSVGElementShape* path, const std::wstring& cutType);
    // Writes outline as the shape's "d"; a path takes its segments from the
    // outline's numbers.
    void WritePathData(CSVGElementShape* shape, const QPainterPath& outline);
    // fill and stroke from the resolved style, the white fill for "none",
    // the default stroke width and full stroke opacity; then the pen of
    // the resulting stroke and width.
    void PaintDefaultsAndPen(CSVGElementShape* shape);
    // PaintDefaultsAndPen once the path's own paint was found not to serve,
    // with fillOpacity (when given) written as CutTypePaint writes it for no
    // cut type.
    void PaintResolvedDefaultsAndPen(CSVGElementShape* shape, const CSVGSharedText* fillOpacity = nullptr);
    // PaintDefaultsAndPen for a path whose own fill, stroke and width are
    // what ReadPaint gives, read as the texts the path holds, with
    // fillOpacity (when given) written as CutTypePaint writes it for no cut
    // type; false, with nothing written, for every other element.
    bool PaintOwnDefaultsAndPen(CSVGElementShape* shape, const CSVGSharedText* fillOpacity);
    // Whether the element's own fill, stroke and width are its computed
    // ones where it sets them: no style text or class, its style and its
    // parent's not computed yet.
    bool OwnPaintReadable(CSVGElementShape* shape);
    // The computed fill, stroke and stroke width; true when the element's
    // own properties gave them without computing its style.
    bool ReadPaint(CSVGElementShape* shape, std::wstring& fill, std::wstring& stroke, std::wstring& width);
    void PenLookup(CSVGElement* target, float strokeWidth, const std::wstring& stroke);
    void PenLookup(CSVGElement* target, float strokeWidth, const CSVGSharedText& stroke);
    // The pen table, read when first asked for.
    const QList<STRUCT_BRUSH_DATA>& Pens();
    void CutTypePaint(CSVGElement* element, const std::wstring& cutType);
    void NewIdentity(CSVGElement* element);
    // An attribute name the normaliser writes, with its id; the table of
    // them is made once.
    struct AttrName;
    struct AttrNames;
    static const AttrNames& Attr();
    void Write(CSVGElement* element, const AttrName& name, const std::wstring& value, bool notify = true);
    // The same with a text held already, shared instead of copied.
    void Write(CSVGElement* element, const AttrName& name, const CSVGSharedText& value, bool notify = true);
    // A number written as FormatNumber writes it.
    void WriteNumber(CSVGElement* element, const AttrName& name, float number);
    // Names the table below does not hold (copied attributes, merge styles).
    void Write(CSVGElement* element, const std::wstring& name, const std::wstring& value, bool notify = true);
    // A fill or stroke write that a later style write of the same step
    // makes redundant when the element holds the value already.
    void WritePaint(CSVGElementShape* shape, const AttrName& name, const std::wstring& value);
    void WritePaint(CSVGElementShape* shape, const AttrName& name, const CSVGSharedText& value);

    // m_name and its text, made once for every element named.
    void SetName(const QString& name);

    CSVGDocument& m_document;
    QString m_name;
    std::wstring m_nameText;
    CSVGSharedText m_nameShared;   // m_nameText as one text for every element named
    bool m_nameSet = false;
    QList<STRUCT_BRUSH_DATA> m_pens;
    bool m_pensRead = false;
    std::optional<bool> m_defaultIdSvgFont;   // DefaultIdNamesSvgFont's answer, once asked
    // Ids as read in the tree being normalised -> element (built before
    // the first change); entries follow the replacements.
    std::unordered_map<std::wstring, CSVGElement*> m_ids;
    CSVGElement* m_indexedTree = nullptr;
    // The use elements of the indexed tree; the elements in and around
    // their targets (while NormalizeChildren runs).
    std::vector<CSVGElement*> m_indexUses;
    std::unordered_set<CSVGElement*> m_heldBack;
    // Leaves whose own steps ran ahead, in the walk's order: the walk meets
    // them at m_aheadNext. Positions by leaf address for any other order,
    // made on the first miss.
    std::vector<Ahead> m_ahead;
    size_t m_aheadNext = 0;
    std::vector<std::pair<CSVGElement*, size_t>> m_aheadIndex;
    // The own steps still running: the leaves of m_ahead at the positions
    // m_aheadShapesAt holds (paths and basic shapes) and at those of
    // m_aheadTextsAt, one stream each; those below m_aheadDone are done.
    std::unique_ptr<SvgParallel::Stream> m_aheadRun;
    std::unique_ptr<SvgParallel::Stream> m_aheadTextRun;
    std::vector<size_t> m_aheadShapesAt;
    std::vector<size_t> m_aheadTextsAt;
    size_t m_aheadDone = 0;
    // Paths whose outline moved after their piece was made.
    std::unordered_set<CSVGElement*> m_piecesStale;
    bool m_deferBakes = false;
    // While the walk of NormalizeChildren runs: ids entered in the registry
    // whose paths read them only after StoreFreshIds.
    bool m_deferIds = false;
    std::vector<CSVGDocument::FreshId> m_freshIds;
    std::unique_ptr<SvgParallel::Background> m_idStores;
    std::vector<DeferredBake> m_bakes;
    std::vector<BakePath> m_bakePaths;
    std::vector<CSVGElement*> m_retired;
    std::unordered_set<CSVGElement*> m_retiredSet;
    // Every copy made for a use, and what Normalize handed back.
    std::vector<CSVGElement*> m_copies;
    std::unordered_set<CSVGElement*> m_results;
    // The groups the walk reached; the children NormalizeChildren walked,
    // which stay their parent's.
    std::vector<CSVGElement*> m_groups;
    std::unordered_set<CSVGElement*> m_walkedChildren;
    size_t m_copied = 0;
    size_t m_copiedSegments = 0;
    int m_useNesting = 0;
    // Groups the walk is inside whose transforms it folds in after their
    // children.
    int m_bakingGroups = 0;
    bool m_budgetLogged = false;
    SvgParallel::Background* m_frees = nullptr;
};
