#pragma once

#include "cutsize.h"
#include "elementadornment.h"
#include "elementdata.h"
#include "goodsinfo.h"
#include "keptnotes.h"
#include "projectjsoninfo.h"
#include "svgelement.h"
#include "svgmatrix.h"
#include "svgpoint.h"
#include "svgrect.h"
#include "svgtokenizer.h"
#include "nodejson.h"
#include "svgmergetype.h"
#include <QColor>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QStringList>
#include <QTransform>
#include <QVariantHash>
#include <QVector>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ActionHistory;
class CActionComposite;
class CssRule;
class CSVGElementShape;
class CSVGParse;
class QPainter;
class QThread;
class QFutureWatcherBase;
class SvgImportNormalizer;
namespace SvgParallel {
class Background;
}
class SVGElementUndoManager;
class UndoCommandComposite;
struct CanvasTile;
namespace FitCurves {
struct BezierCurve;
}

// The contour-offset panel's settings, handed to the document by its caller.
struct OffsetToolInfo
{
    bool bWeld = false;     // offset the union of the selected outlines as one
    bool bPreView = true;   // preview (true) or apply (false)
    float distance = 0.0f;  // canvas units; negative offsets inwards
    bool bRounded = true;   // rounded corners, else mitred
};

// The values that cross to and from the parse worker by queued calls.
Q_DECLARE_METATYPE(std::wstring)
Q_DECLARE_METATYPE(CSVGElement*)
Q_DECLARE_OPAQUE_POINTER(UndoCommandComposite*)
Q_DECLARE_METATYPE(UndoCommandComposite*)

// Corners of a regular polygon: first, then count - 1 more turning the way
// of growing angle (clockwise on a y-down screen) around centre.
std::list<CSVGPoint> regularPolygonPoints(CSVGPoint centre, CSVGPoint first, int count);

// Tree order: both non-null and the first has the smaller sort index.
struct LessBySortIndex
{
    bool operator()(const CSVGElement* a, const CSVGElement* b) const
    {
        return a && b && a->GetSortIndex() < b->GetSortIndex();
    }
};

// The design document: a QObject and, at the same time, the element that
// holds the canvas root svg element. Its implementation is split by concern:
//   svgdocument.cpp             construction, destruction, modified flag, view
//   svgdocument_registry.cpp    element factory, id and style registries, tree services
//   svgdocument_geometry.cpp    element and selection boxes, transforms, zoom
//   svgdocument_draw.cpp        background, grid and the tile-cached element layer
//   svgdocument_hittest.cpp     element refresh into the tiles and tree walks
//   svgdocument_adornment.cpp   selection frames and handles
// and, in the editing folder:
//   svgdocument_view.cpp              wheel zoom and scroll, view moves and clamp
//   svgdocument_selection.cpp         the selection model, locks and switches
//   svgdocument_snapping.cpp          snapping, canvas placement, tree predicates
//   svgdocument_reparent.cpp          layer-panel drags and the selected-flag walks
//   svgdocument_layercolor.cpp        paint of the merges around a recoloured or moved element
//   svgdocument_transformcommand.cpp  the pending transform command and nudges
//   svgdocument_undo.cpp              undo availability and the refresh after undo
//   svgdocument_history.cpp           undo and redo steps, Delete
//   svgdocument_zorder.cpp            stacking order of the selected element
//   svgdocument_clipboard.cpp         copy, cut, paste, duplicate, element clipboard
//   svgdocument_makerecords.cpp       element records for making
//   svgdocument_foreground.cpp        the foreground layer: frames, labels, rulers
//   svgdocument_gestures.cpp          mouse buttons, pointer moves, Alt-drag copies
//   svgdocument_resize.cpp            handle-drag resize and scale
//   svgdocument_rotate.cpp            rotate and size commands, drawing tools
//   svgdocument_textedit.cpp          inline text editing, typing and caret keys
//   svgdocument_loading.cpp           reading SVG text, new canvases and loading
//   svgdocument_writer.cpp            writing the design as SVG text
//   svgdocument_worker.cpp            the parse worker: start, requests, results
//   svgdocument_material.cpp          adding parsed material to the design
//   svgdocument_availability.cpp      which layer operations the selection allows
//   svgdocument_toolbarstate.cpp      the toolbar and text-attribute records
//   svgdocument_textattributes.cpp    font, size, colour and spacing edits
//   svgdocument_arrange.cpp           quarter turns, mirrors, group and ungroup
//   svgdocument_align.cpp             align, distribute and equal size
//   svgdocument_sizepos.cpp           typed size and position, automatic fit
//   svgdocument_render.cpp            rendering the design to images
//   svgdocument_slice.cpp             slicing two shapes into pieces
//   svgdocument_offset.cpp            contour offset previews and their apply
// (the reader, the import normaliser and the writer's passes live in io/,
// the parse worker in worker/).
//
// The factory, the id registry, the id counter and the style registry are
// also used by the parse worker's thread; they are guarded by locks. All
// other members belong to the GUI thread.
class CSVGDocument : public QObject, public CSVGElement
{
    Q_OBJECT
public:
    explicit CSVGDocument(QObject* parent = nullptr);
    ~CSVGDocument() override;

    // Changed since the last load or save, counting what a running save took.
    bool IsModified() const { return m_bModified || m_bSaveTook; }
    // Only a change is written: the items of a parallel load step all mark
    // the document modified, and a flag that is set already is only read.
    // False also forgets what a running save took.
    void SetModified(bool modified)
    {
        if (!modified && m_bSaveTook)
            m_bSaveTook = false;
        if (m_bModified != modified)
            m_bModified = modified;
    }
    // Marks a change (from any thread), also one made while a save runs.
    void MarkModified()
    {
        if (!m_bModified)
            m_bModified = true;
    }
    // A save took the design as it stands: it counts as changed until the
    // save ends, and a change from now on marks it again.
    void TakeForSave()
    {
        if (m_bModified) {
            m_bSaveTook = true;
            m_bModified = false;
        }
    }
    // The save that took the design ended. A failed one leaves what it took
    // unsaved. True when changes remain unsaved.
    bool EndSave(bool saved)
    {
        if (!saved && m_bSaveTook)
            m_bModified = true;
        m_bSaveTook = false;
        return m_bModified;
    }

    // --- geometry -----------------------------------------------------------------
    // Recomputes the box of an element (and its ancestors), or of the
    // selection when given the selection group. An emptied group-like
    // element is taken out of the tree (not deleted). The last argument is
    // not read.
    void UpdateElementBound(CSVGElement* element, bool updateAncestors, int unused = 0);
    // Maps the element and its descendants by t (moves).
    void UpdateRectAttributes(QTransform t, CSVGElement* element, bool recordUndo);
    // UpdateRectAttributes(t, text, false), then UpdateElementBound(text,
    // false): the box text is written once, by the second.
    void MoveTextAndBound(const QTransform& t, CSVGElementShape* text);
    // While a load places its design, paths, groups and texts leave their
    // box texts ("rect-*") to WriteDeferredBoxTexts: each is written once,
    // not at every bake and move on the way.
    void DeferBoxTexts(bool defer) { m_bDeferBoxTexts = defer; }
    // True when the shape's box text is left waiting (and marked so),
    // with what writing it would note; false when it is to be written now.
    bool DeferBoxText(CSVGElementShape* shape, bool notify);
    // Writes the box texts left waiting, from each element's box.
    void WriteDeferredBoxTexts();
    // Writes those of the texts in the element's subtree (a text's box
    // text tells a copy read from its text how it is laid out).
    void WriteDeferredTextBoxTexts(CSVGElement* element);
    // Moves the element's box to the origin and scales it by scale (0 < scale
    // <= 1) about it, also when the box lies beyond the coordinate limit or
    // the scale is below what a transform may apply (a drawing of 1e30
    // units): the fit is computed in double and only its result is checked.
    // False, with the element perhaps moved, when the box or the result is
    // not finite or the result lies beyond the limit.
    bool FitAtOrigin(CSVGElement* element, double scale);
    // Applies t in the unrotated frame of reference (mirror, resize).
    void BakeTransform(QTransform t, CSVGElement* element, CSVGElement* reference, bool recordUndo);
    // BakeTransform of an open group whose shape children are all paths, in
    // parts for callers that bake many groups at once: false where
    // BakeTransform would go another way. Otherwise the steps (none when
    // it would change nothing), for BakePathChild on each path child (any
    // thread, one child each), then UpdateElementBound(group, false).
    bool PlanPathGroupBake(const QTransform& t, CSVGElement* group, CSVGElement* reference,
                           std::vector<QTransform>& steps);
    void BakePathChild(CSVGElementShape* path, const std::vector<QTransform>& steps);
    void ZoomTo(QPoint anchor, float scale);
    CSVGElement* GetSelectionGroup() const { return m_pSelectGroup; }
    void SetTextCurvature(bool on);

    // --- canvas drawing ------------------------------------------------------------
    void SetViewRect(float width, float height);
    void RenumberIfNeeded();
    void Draw(QPainter* painter);
    void ReDrawBackground();
    void ReDrawForeground();
    // With ground, the view is filled with it first.
    void DrawGrid(QPainter* painter, const QColor* ground = nullptr);
    void DrawRootShapes(QPainter* painter, CSVGMatrix* matrix);
    bool IsShowGrid() const { return m_bShowGrid; }
    bool IsShowRuler() const { return m_bShowRuler; }
    void SetShowGrid(bool show);
    void SetShowRuler(bool show);
    void SetShowBackgroundGuide(bool show);
    void SetBackgroundType(quint8 type);
    void SetBackgroundColor(const QColor& color);
    bool IsDirty() const { return m_bBackgroundDirty || m_bForegroundDirty || m_bElementsDirty; }
    // Drops every tile image so the next paint renders them again.
    void ClearLayerImageCache();
    // Deletes every tile (a new canvas starts without any).
    void ClearTiles();

    // --- tile cache ------------------------------------------------------------------
    std::vector<CanvasTile*> GetTilesInRect(const CSVGRect& rect);
    void AddElementToTile(CanvasTile* tile, CSVGElement* element);
    CanvasTile* TileAt(int x, int y) const;
    static void AlignToTiles(float left, float top, float right, float bottom, int& outLeft, int& outTop,
                             int& outRight, int& outBottom);
    static qint64 MakeTileKey(int x, int y);
    // The tiles an element is entered in (empty when it is in none).
    std::vector<CanvasTile*> GetElementTiles(const CSVGElement* element) const;
    const std::list<CanvasTile*>& GetTiles() const { return m_listTiles; }

    // --- refresh and tree walks ------------------------------------------------------
    void RefreshElement(CSVGElement* element);
    void RefreshElementTree(CSVGElement* element);
    void RefreshSelection();
    // out is left alone when nothing is hit.
    void FindTopmostHit(CSVGElement* element, float x, float y, CSVGElement*& out);
    // The topmost element under a canvas point, from the tile there; null
    // outside every tile.
    CSVGElement* PickElementAt(int x, int y);
    void NumberChildNames(CSVGElement* element, const QString& prefix);
    using CSVGElement::CollectSubtree;
    void CollectSubtree(CSVGElement* element, std::vector<CSVGElement*>& out);
    void WheelHook() {}

    // --- selection adornments --------------------------------------------------------
    ElementAdornmentCache& GetAdornmentCache() { return m_adornmentCache; }
    HandleHit GetHandleHit() const { return m_handleHit; }

    // --- view values the elements ask for ----------------------------------
    float GetScale() const { return float(m_dScale); }
    CSVGMatrix GetViewMatrix() const { return m_viewMatrix; }
    QPointF GetViewOffset() const { return QPointF(m_viewMatrix.e, m_viewMatrix.f); }

    // --- selection (as far as elements use it) -----------------------------------
    // Removes the first entry of element, its frame and its selection mark.
    void RemoveFromSelection(CSVGElement* element);
    // Takes the element (and the shape children of group-like elements)
    // out of every tile it was entered in.
    void DetachElementImages(CSVGElement* element);
    // Takes the element out of its parent, the selection and the canvas tiles
    // (the caller keeps it); the element layer is redrawn.
    void TakeOutOfCanvas(CSVGElement* element);

    // --- factory -------------------------------------------------------------------
    // A new detached element owned by the caller; null for an empty tag.
    CSVGElement* CreateElement(const std::wstring& tag);
    // The same, for a caller that has the tag's kind (g_svgUtil.GetElementType(tag)).
    CSVGElement* CreateElementOfKind(const std::wstring& tag, CSVGElementType kind);

    // --- ids -------------------------------------------------------------------------
    CSVGElement* GetElementById(const std::wstring& id) const;
    // False, with nothing recorded, while registration is off or a parse
    // into a detached holder runs on this thread (DetachedIdScope).
    // With epoch given, it receives the id epoch the entry was made under.
    bool RegisterElementId(CSVGElement* element, const std::wstring& id, std::uint64_t* epoch = nullptr);
    // Changes whenever an entry stops naming an element the registry cannot
    // tell directly (another element takes the id, the id is released, the
    // registry is cleared); an element the registry takes out itself has its
    // stamp dropped. So an element stamped with the current epoch is still
    // named by its id (CSVGElement::m_nIdStamp). Unique over all documents,
    // never 0.
    std::uint64_t IdEpoch() const { return m_nIdEpoch.load(std::memory_order_relaxed); }
    void UnregisterElement(CSVGElement* element);
    // Room for count more ids without growing the table on the way.
    void ReserveIds(size_t count);
    bool IsIdRegistered(const std::wstring& id) const;
    // How many ids are taken (IsIdRegistered answers true for each).
    size_t CountTakenIds() const;
    std::wstring MakeUniqueId(const std::wstring& prefix);
    // Sets element's "id" to MakeUniqueId(prefix) as SetAttributeById does:
    // the old id unregistered and the new one registered, in one step on
    // the registry when the element is this document's.
    void SetFreshId(CSVGElement* element, const std::wstring& prefix, bool notify);
    // SetFreshId in two steps for an element whose "id" is empty: EnterFreshId
    // enters the id in the registry, touching nothing of the element;
    // StoreFreshId then writes it into the element, on any thread (one
    // element by one thread). Nothing may read or register the element's id
    // in between. EnterFreshId is false, with nothing done, where SetFreshId
    // would not register the id.
    struct FreshId
    {
        CSVGElement* element = nullptr;
        CSVGSharedText id; // the registry's key text
        std::uint64_t epoch = 0;
    };
    bool EnterFreshId(CSVGElement* element, const std::wstring& prefix, FreshId& fresh);
    static void StoreFreshId(const FreshId& fresh, bool notify);
    void ReleaseId(std::wstring id);
    // Called by an element's destructor: forgets the id-to-element entry
    // when it still names that element.
    void ForgetElement(CSVGElement* element, const std::wstring& id);
    // What RemoveFromSelection and ForgetElement do for each element, by
    // its own id, with the thread looked at and each lock taken once; none
    // of them holds a registered id (whose release must come in turn).
    void ForgetElements(const std::vector<CSVGElement*>& elements);
    void SetRegisterIds(bool on) { m_bRegisterIds = on; }
    // While one lives, ids set on elements on this thread are not entered
    // in any document's registry: material parsed into a detached holder
    // keeps its own ids out of the design until it is adopted with fresh ids.
    class DetachedIdScope
    {
    public:
        DetachedIdScope();
        ~DetachedIdScope();
        DetachedIdScope(const DetachedIdScope&) = delete;
        DetachedIdScope& operator=(const DetachedIdScope&) = delete;
    };
    bool IsRegisteringIds() const { return m_bRegisterIds; }
    // True while the document deletes its own tree on the way out: its
    // registries, lists and tiles go with it, so an element that goes then
    // takes itself out of none of them.
    bool IsClosing() const { return m_bClosing; }

    // --- style sheets ------------------------------------------------------------------
    void RegisterStyleElement(CSVGElement* style);
    bool UnregisterStyleElement(CSVGElement* style);
    // Registration order; within one style element the newest rule wins.
    CssRule* FindCssRule(const std::wstring& selector) const;
    // The rule of the style sheet nearest to the element: the one whose
    // style element shares the deepest ancestor with it; a sheet of another
    // tree only when no sheet of its own tree has the rule. The properties
    // are copied under the style lock.
    bool CopyCssRuleProperties(const CSVGElement* element, const std::wstring& selector,
                               std::map<std::wstring, std::wstring>& properties) const;
    // Held while a style element's rules are read or changed.
    std::recursive_mutex& StyleLock() const { return m_styleLock; }
    bool FindDefinition(const std::wstring& id) const { return m_mapDefinitions.count(id) != 0; }

    // --- tree order ----------------------------------------------------------------------
    void RenumberElements();
    void RenumberElementTree(CSVGElement* element, int& counter);
    bool NeedsRenumber() const { return m_bNeedRenumber; }
    void SetNeedRenumber(bool need) { m_bNeedRenumber = need; }
    std::vector<CSVGElement*> CollectAllElements();
    std::wstring GetSiblingAbove(CSVGElement* element) const;
    std::wstring GetSiblingBelow(CSVGElement* element) const;
    std::wstring GetSiblingBottom(CSVGElement* element) const;
    std::wstring TurnRightTransform(CSVGElement* element) const;
    std::wstring TurnLeftTransform(CSVGElement* element) const;

    // --- picking -----------------------------------------------------------------------------
    // Top-level shapes that meet the rectangle, topmost first.
    std::vector<CSVGElement*> HoverElementAt(const CSVGRect& rect) const;

    // --- small services ------------------------------------------------------------------------
    void SetCaretVisible(bool visible);
    bool IsCaretVisible() const { return m_bCaretVisible; }
    bool IsCaretActive() const { return m_nCaretIndex >= 0; }
    void InvalidateElementLayer() { m_bElementsDirty = true; }
    CSVGElement* GetSvgRoot() const { return m_pSvgRoot; }
    void SetBaseDir(const std::wstring& dir) { m_strBaseDir = dir; }
    std::wstring GetBaseDir() const { return m_strBaseDir; }
    std::wstring GetDefaultFontFamily() const { return m_strFontFamily; }
    std::wstring GetSelectionWidthText() const;
    std::wstring GetSelectionHeightText() const;

    CSVGElement* GetSelectGroup() const { return m_pSelectGroup; }
    const QList<CSVGElement*>& GetSelectedList() const { return m_listSelected; }
    int GetViewWidth() const { return m_nViewWidth; }
    int GetViewHeight() const { return m_nViewHeight; }
    int GetDocWidth() const { return m_nDocWidth; }
    int GetDocHeight() const { return m_nDocHeight; }
    int GetCaretIndex() const { return m_nCaretIndex; }
    void SetCaretIndex(int index) { m_nCaretIndex = index; }
    QPoint GetInsertPos() const { return m_ptInsertPos; }

    // --- view: wheel, moves, clamp (svgdocument_view.cpp) ----------------------------
    // Ctrl zooms about pos by one step, otherwise the wheel scrolls 50
    // pixels (sideways with shift); only the sign of deltaY counts. Returns 0.
    int OnMouseWheel(QPoint pos, bool ctrl, bool shift, int deltaY, int deltaX);
    // Moves the view by (dx, dy) pixels and keeps the canvas covering it;
    // reports the correction through sig_canvasMove when notify.
    void MoveView(float dx, float dy, bool notify);
    void ResetView();
    QPoint GetViewStart() const;
    QRect GetCanvasRect() const { return QRect(0, 0, m_nViewWidth, m_nViewHeight); }
    QTransform GetViewTransform() const;
    // The canvas point where the next shape from the toolbar goes.
    void UpdateNewShapePos();
    // A place from start for an element of size that overlaps none on the
    // canvas (start when there is none within sight, or within the area
    // given).
    QPoint FreeInsertPos(QPoint start, const QSizeF& size, const QRectF& within = QRectF()) const;
    QPointF GetViewScaleXY() const { return QPointF(m_viewMatrix.a, m_viewMatrix.d); }
    // A view point in canvas units, truncated toward zero.
    QPoint MapFromView(const QPoint& point) const;

    // --- selection model (svgdocument_selection.cpp) ------------------------------------
    // Adds element unless it is null, not a shape, locked or the selection
    // group. Selected descendants listed before it leave the selection. With
    // promote and Ctrl among the modifiers of the mouse event that asked, a
    // group whose shape children are now all selected replaces them.
    void AddToSelection(CSVGElement* element, const QColor& colour, bool promote,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ClearSelection();
    QVector<CSVGElement*> GetSelectedElements() const { return m_listSelected.toVector(); }
    CSVGElement* GetFirstSelected() const { return m_listSelected.isEmpty() ? nullptr : m_listSelected.first(); }
    // The only selected element, or null; the flag does not change the answer.
    CSVGElement* GetSingleSelected(bool unused = false) const;
    void RefreshAdornments();
    void SelectAll();
    void SelectFromLayerPanel(const QStringList& ids);
    void LockSelected();
    void UnlockAll();
    bool HasLockedElements() const { return m_bHasLocked; }
    void SetSizeLock(bool locked);
    bool GetSizeLock() const { return m_bSizeLock; }
    void EmitRootElements();
    void ClearPendingList() { m_listPending.clear(); }

    // --- pending transform command and nudges (svgdocument_transformcommand.cpp) -------
    // Opens the command that makes one gesture one undo step; the first call
    // of a gesture records the before-state of the selection and its leaves.
    void BeginTransformCommand();
    // Records the after-state and pushes the command.
    void EndTransformCommand();
    bool HasPendingCommand() const { return m_pPendingCommand != nullptr; }
    // Adds child's before-state to the open command when record is set.
    void RecordChildTransform(CSVGElement* child, bool record);
    // Moves the selection by (dx, dy) canvas units; held keys share one step.
    void MoveSelectionBy(int dx, int dy);
    void FinishTransform();

    // --- undo (svgdocument_undo.cpp) -----------------------------------------------------
    SVGElementUndoManager* GetUndoManager() const { return m_pUndoManager; }
    bool CanUndo() const;
    bool CanRedo() const;
    bool IsUndoStackEmpty() const;
    // Recomputes the box of element and its ancestors. Unlike
    // UpdateElementBound an empty group stays where it is: an edit that
    // empties a group records the group's removal itself.
    void UpdateBoundsUpward(CSVGElement* element);
    // Between Begin and End (nested pairs count) the refreshes that an undo
    // step asks of many elements are collected: boxes (UpdateBoundsUpward),
    // tree refreshes, renumbering and the fit of the selection's frame.
    // End does each once: renumbering, then each box, inner first, then the
    // outermost refreshed trees, then the frame. Undo steps of thousands of
    // elements, or of groups nested thousands deep, stay linear this way.
    // Both do nothing off the document's thread.
    void BeginEditBatch();
    void EndEditBatch();
    // The element's box was just set to a known value: a collected
    // recompute of it is dropped (its ancestors stay collected).
    void MarkBoundsCurrent(CSVGElement* element);
    // RenumberElements, or once at the end of the batch.
    void RenumberAfterEdit();
    // RefreshElementTree, or once at the end of the batch.
    void RefreshTreeAfterEdit(CSVGElement* element);
    class EditBatch
    {
    public:
        explicit EditBatch(CSVGDocument* document) : m_document(document)
        {
            if (m_document)
                m_document->BeginEditBatch();
        }
        ~EditBatch()
        {
            if (m_document)
                m_document->EndEditBatch();
        }
        EditBatch(const EditBatch&) = delete;
        EditBatch& operator=(const EditBatch&) = delete;

    private:
        CSVGDocument* m_document;
    };
    // Adds to composite one delete command for every group that would be
    // left empty once the leaving elements are out, innermost first; keep
    // (which receives elements) and its ancestors are never removed.
    void RecordEmptiedGroups(UndoCommandComposite* composite, const QVector<CSVGElement*>& leaving,
                             CSVGElement* keep = nullptr);
    // Recomputes the distortion that contains element after undo or redo.
    void UpdateElementAfterUndo(CSVGElement* element, bool nested);
    // Recomputes the distort group: its nested distort groups first when nested.
    void RecomputeDistort(CSVGElement* distort, bool nested);
    // Clears and recomputes the distorted outlines of a distort group.
    void RebuildDistortGroup(CSVGElement* distort);

    // --- undo, redo, delete and stacking order (svgdocument_history.cpp, _zorder.cpp) ------
    // One step back or forward; the selection, frames and layer panel follow.
    void Undo();
    void Redo();
    // With a caret: the selected characters or the one after the caret
    // (false when the caret lies past the text). Otherwise the selection
    // with its emptied groups as one step: sig_updateElement now,
    // sig_removeElement 100 ms later.
    bool Delete();
    // The single selected element drawn above / below all its siblings or
    // one shape sibling further.
    void LayerTop();
    void LayerBottom();
    void LayerUP();
    void LayerDown();

    // --- clipboard (svgdocument_clipboard.cpp) ------------------------------------------
    // The copied or cut characters of the text under edit, or empty after
    // an element copy or cut (the elements go to the element clipboard).
    std::wstring CopySelection();
    std::wstring Cut();
    // Text into the text under edit (returns the pushed step), else the
    // element clipboard through the worker (returns null).
    UndoCommandComposite* Paste(const std::wstring& text);
    std::wstring Duplicate();
    // A detached copy of a shape with fresh ids, moved by the paste offset;
    // null for anything else.
    CSVGElement* CopyByNode(CSVGElement* source);
    void EmitSaveDoProject();
    // The element clipboard's entries that still exist, in tree order.
    QVector<CSVGElement*> GetCopyList() const;
    bool HasCopyList() const { return !GetCopyList().isEmpty(); }
    QPointF GetPasteOffset() const { return m_ptPasteOffset; }
    void ClearCopyList();
    // Called as an element is destroyed: its clipboard entry becomes empty.
    void ForgetCopyEntry(const CSVGElement* element);
    void ForgetCopyEntries(const std::vector<CSVGElement*>& elements);

    // --- layer re-parenting and tree walks (svgdocument_reparent.cpp) ---------------------
    // The layer panel's drag as one undo step: fromId moves into toParentId
    // after (toTop) or before toId.
    void appendChildToParent(std::wstring fromParentId, std::wstring toParentId, std::wstring fromId,
                             std::wstring toId, bool toTop);
    void MarkAncestorsSelected(CSVGElement* element, bool selected);
    void MarkChildrenSelected(CSVGElement* element, bool selected);
    CSVGElement* GetTopLevelElement(CSVGElement* element) const;
    CSVGElement* FindOuterDistortGroup(CSVGElement* element) const;
    CSVGElement* FindTopElementAt(CSVGElement* parent, float x, float y);
    // Gives every descendant of element (not inside texts) the attribute,
    // adding one attribute command each to composite.
    // The descendants of element in pre-order, not entering texts (none
    // for a text itself).
    // Pushes a layer operation's step (or frees it without an undo
    // manager), renumbers and refreshes the layer and the selection.
    void PushLayerStep(UndoCommandComposite* composite);
    static std::vector<CSVGElement*> DescendantsOutsideTexts(CSVGElement* element);
    void SetAttributeRecursive(UndoCommandComposite* composite, CSVGElement* element, const std::wstring& key,
                               const std::wstring& value);
    // Brings the paint of the merges around a moved element in line
    // (svgdocument_layercolor.cpp).
    void ApplyParentLayerStyle(CSVGElement* element, UndoCommandComposite* composite);
    // The same after element's paint changed: attach merges take element's
    // paint; the changes are written and recorded in composite (when given).
    void ApplyLayerColorStyle(CSVGElement* element, UndoCommandComposite* composite);

    // --- slicing (svgdocument_slice.cpp) --------------------------------------------------
    // Replaces two selected visible shapes by the pieces their outlines make
    // (each outside the other, the overlap once per shape) as one undo step;
    // a warning when they do not overlap, nothing for any other count.
    void layerSection();

    // --- contour offset (svgdocument_offset.cpp) ----------------------------------------
    // Previews the offset outlines of the selection (computed on the global
    // thread pool, one task at a time) or, when info is no preview, puts the
    // previews into the design below the selection as one undo step.
    void layerOffest(const OffsetToolInfo& info);
    // Cancels a running offset task and deletes every preview.
    void layerOffestClear();
    // Creates the preview of one source (or updates the one under its key);
    // null when a new preview would have no outline.
    CSVGElement* BuildOffsetPreview(QPainterPath path, float distance, CSVGElement* source, bool glyph,
                                    std::wstring key);
    static QPainterPath BezierCurvesToPath(const std::vector<FitCurves::BezierCurve>& curves);
    // Preview key (source id, or text id + "_n" for glyph n) -> preview.
    const QHash<QString, CSVGElement*>& GetOffsetPreviews() const { return m_hashOffsetPreview; }
    // Whether an offset task is still computing.
    bool IsOffsetRunning() const;

    // --- snapping, placement and tree predicates (svgdocument_snapping.cpp) -------------
    static CSVGPoint SnapLineEnd(CSVGPoint from, CSVGPoint to);
    void ClampSelectionToCanvas(QVector<CSVGElement*> elements);
    void PlaceElementInCanvas(CSVGElement* element);
    void ScrollIntoView(CSVGElement* element);
    static bool CheckElementPolygons(const QPainterPath& path);
    static bool IsInFlattenGroup(CSVGElement* element);
    static bool IsInMergeResult(CSVGElement* element);
    static bool HasCutTypeInTree(CSVGElement* element);
    static bool ContainsElementType64(CSVGElement* element);
    static CSVGElement* FindAttachGroup(CSVGElement* element);
    bool SelectionHasSvgFont() const;
    QList<STRUCT_ELEMENT_DATA> GetSelectElementData();

    // --- element records for making (svgdocument_makerecords.cpp) ------------------------
    QList<STRUCT_ELEMENT_DATA> getMakeELementData();
    // !getMakeELementData().isEmpty(), without making the records (and
    // without their side effects on the leaves).
    bool HasMakeElements();
    // What getMakeELementData leaves on the leaves, without the records: each
    // made leaf's outline built and held (a leaf holding its outline already
    // is passed over). True when the records would not be empty.
    bool HoldMakeOutlines();
    QList<STRUCT_ELEMENT_DATA> GetRootElementData();
    // !GetRootElementData().isEmpty(); a root shape whose record would change
    // more than caches (an outline built afresh, a merge or picture settled)
    // has it built, as there.
    bool HasRootShapes();
    static QStringList PathToCommandList(const QPainterPath& path);

    // --- kept answers of the whole-design questions (svgdocument_census.cpp) -------------
    // HoldMakeOutlines, HasRootShapes and the tool state's make and select
    // counts keep what a walk of the whole design found; the elements tell
    // what may change it. An outline change (its flag or its build) notes the
    // element, and the next question passes over the noted elements only; a
    // change of the tree, a merge kind, a visibility or a cut type (any
    // thread), or too many notes, makes the next question walk the design.
    void NoteOutlineEdit(CSVGElement* element);
    void NoteTreeEdit()
    {
        // A closing document's elements go without telling it.
        if (!m_bClosing)
            m_nTreeEdits.fetch_add(1, std::memory_order_relaxed);
    }
    // The same for a change at element: none when it is outside the design.
    void NoteTreeEditAt(const CSVGElement* element);
    // A colour, pen or style attribute was written (any element, any
    // thread): the tool state's colour lists are read again.
    void NoteStyleEdit()
    {
        if (!m_bClosing)
            m_nStyleEdits.fetch_add(1, std::memory_order_relaxed);
    }
    std::uint64_t StyleEdits() const { return m_nStyleEdits.load(std::memory_order_relaxed); }
    std::uint64_t TreeEdits() const { return m_nTreeEdits.load(std::memory_order_relaxed); }
    // Forgets every kept answer: the next questions walk the design.
    void DropKeptAnswers();

    // --- make checks against the machine family, mat and sheet (svgdocument_platefit.cpp)
    // True when no visible leaf uses a process the machine family cannot make.
    bool AreCutTypesSupported();
    // True when a child of the root is shown.
    bool HasVisibleElements();
    // The usable size (cm, two decimals) of the area the first shown leaf
    // exceeds; (0, 0) when everything fits, (-1, -1) when that area has no
    // room at all. records, when given, are the design's make records as
    // getMakeELementData gives them now (the check then makes none).
    QPointF CheckPlateFit(const QList<STRUCT_ELEMENT_DATA>* records = nullptr);
    // Whether a shown leaf of element is a flatten merge or a print-then-cut.
    static bool IsPrintThenCutLeaf(CSVGElement* element);
    // Display names of the special processes in use (T8 only), first-seen order.
    QStringList GetProcessTypeTexts();
    // Whether any element under the root is a guide, hidden ones included.
    bool HasYdCutType();

    // --- canvas gestures (svgdocument_gestures.cpp, _resize.cpp, _rotate.cpp) --------------
    // Pointer handlers take view pixels and return the cursor code for the
    // view: 0 arrow, 4 a handle without direction, 6 over or moving the
    // selection, 9 rotation, 10 to 13 the four resize arrows.
    int OnLButtonDown(QPoint point, bool ctrl, bool alt, bool shift);
    int OnLButtonUp(QPoint point, bool ctrl, bool unused = false);
    int OnLButtonDblClk(QPoint point);
    int OnRButtonDown(QPoint point);
    int OnMButtonDown(int x, int y);
    int OnMButtonUp(int x, int y);
    int OnMouseMove(QPoint pos, bool ctrl, bool alt, bool space);
    int GetMouseMode() const { return m_nMouseMode; }
    // 0 none, 1 move, 2 resize, 3 rotate.
    int GetTransformKind() const { return m_nMouseState; }
    // One step of a handle drag to the canvas point; false ends the drag.
    bool ResizeByHandle(const CSVGPoint& point, bool ctrl);
    // Turns the selection to the absolute angle (degrees) as one undo step.
    void Rotate(float angle, bool finish);
    void RotateElementBy(QTransform t, CSVGElement* element, float delta, bool record);
    // Gives every selected shape the size width x height about its own centre.
    void ZoomSize(int width, int height, bool finish);
    void ApplyCutTypeStyle(void* unused, CSVGElement* source, CSVGElement* target);
    // Fmod 360, a negative result taken round once more (-10 gives 350).
    static float NormalizeAngle(float angle);
    // Tool 9 inserts a rectangle path, tool 12 a text; others do nothing.
    // With applyAttributes the named attributes replace the new text's defaults.
    void CreateShapeByTool(int tool, std::vector<std::wstring> names, std::vector<std::wstring> values,
                           bool enterEdit, bool applyAttributes = false);

    // --- inline text editing (svgdocument_textedit.cpp) -----------------------------------
    void EnterTextEdit();
    void ExitTextEdit();
    // Ends the edit of the text under edit and leaves it selected, as a
    // click on it would; an emptied text goes. False when none was under edit.
    bool FinishTextEdit();
    bool SelectionHasText() const;
    // Inserts text at the caret of the text under edit and centres the text
    // on the view point.
    void DropAt(const std::wstring& text, QPoint point);
    void InputText(const std::wstring& text);
    bool InputBackSpace();
    bool MoveLeft();
    bool MoveRight();
    bool MoveUp();
    bool MoveDown();
    void AddImageElement(const std::wstring& base64);
    static bool HasTextCurvature(const CSVGElement* element);
    // Whether the canvas square holds a rotated box; a flat box (a straight
    // line) counts with a thickness of 1.
    static bool CanvasContains(QRectF box);
    // The move that brings a box sticking out back into the canvas square:
    // a corner it passes first, else the one side; none when it lies inside.
    static QPointF CanvasClampShift(const QRectF& box);
    // --- reading SVG text, new canvases and loading (svgdocument_loading.cpp) ------------
    // Reads SVG text (up to its first 0 unit) into root. Into an element of
    // this document's tree ids are registered; into a detached holder they
    // are not (material keeps its ids out of the design until it is adopted
    // with fresh ones). A refused text leaves root as it was.
    SvgParseStatus ParseSvgText(const wchar_t* text, CSVGElement* root);
    SvgParseStatus ParseSvgText(const std::wstring& text, CSVGElement* root);
    // The length characters at text, which must be followed by a 0.
    SvgParseStatus ParseSvgText(const wchar_t* text, size_t length, CSVGElement* root);
    // The same of the length bytes at text (a 0 after them), each the
    // character of its value: an ASCII text read without a wide copy.
    SvgParseStatus ParseSvgAscii(const char* text, size_t length, CSVGElement* root);
    bool IsParsing() const { return m_bParsing; }
    // The element now standing for the one given, in working form; null for
    // null and for elements that are no shapes.
    CSVGElement* NormalizeImportedElement(CSVGElement* element, const QString& name);
    // With frees, the replaced elements are freed as a batch of it.
    void NormalizeRootChildren(CSVGElement* element, SvgParallel::Background* frees = nullptr);
    // An empty design: one root "svg_root1", an empty undo stack, not modified.
    void NewCanvas();
    void NewCanvasRoot2();
    // The file as the new design; false, with the design unchanged, when it
    // cannot be read (or holds SVG text that is refused).
    bool NewCanvasRoot3(const std::wstring& path);
    // The drawing of the text as the new design; false, with the design
    // unchanged, when the text is refused.
    bool NewCanvasRoot4(const std::wstring& text, const QString& groupName);
    // The same for text the caller gives away: it is freed as soon as it is read.
    bool NewCanvasRoot4(std::wstring&& text, const QString& groupName);
    // Imports SVG material through the parse worker; always true.
    bool LoadSVGBuff(const std::wstring& text, QString name, QVector<GoodsInfo> goodsInfoList,
                     QVector<QString> topicInfo, MaterialType materialType, qint64 styleId);
    // Records of the shapes of SVG text, without touching the design.
    QList<STRUCT_ELEMENT_DATA> LoadSvgFile(QString path);
    QList<STRUCT_ELEMENT_DATA> LoadDefaultBuff(const std::wstring& text);
    QList<STRUCT_ELEMENT_DATA> LoadImageBuff(const std::wstring& text);
    // Gathers the root's children into one group, in their order.
    void DropSvgElements();
    std::wstring GetFileDir() const { return m_strFileDir; }
    // --- adding parsed material (svgdocument_material.cpp) ------------------------------
    // Moves the drawings of a parsed holder into the design, one undo step
    // each; the records of what was added. refused, when given, receives how
    // many drawings were not taken (no finite box, or an upload of no extent).
    QVector<STRUCT_ELEMENT_DATA> updateSVG(CSVGElement* parent, QString name, QVector<GoodsInfo> goodsInfoList,
                                           QVector<QString> topicInfo, MaterialType materialType, qint64 styleId,
                                           int* refused = nullptr);
    // Foil style and colour name of a foil-cut element from the foil table.
    void ApplyBrushStyle(CSVGElement* element);
    // --- writing (svgdocument_writer.cpp) -----------------------------------------------
    // The XML declaration followed by WriteTree.
    std::wstring GetSvgText();
    // The root and everything below it, normalised through a scratch
    // document, with the namespaces its names use; empty without a root.
    std::wstring WriteTree();
    void FixRootNamespaces();
    void CollectUrlReferences();
    // --- rendering to images (svgdocument_render.cpp) -----------------------------------
    // Bounds of a rendered image: a side and the pixel count (ARGB32, 4 bytes each).
    static constexpr int kMaxRenderSide = 16384;
    static constexpr qint64 kMaxRenderPixels = 40000000;
    // Whether a width x height image may be made; else false with the reason.
    static bool CheckRenderSize(double width, double height, QString* error);
    // SVG text drawn one user unit to one pixel at the size its root
    // declares; a root that declares none is sized by its drawing's bounds.
    // "jpg" draws on opaque white, any other format on transparent pixels.
    // Null, with the reason, for a refused size.
    static QImage RenderSvgTextToImage(const std::wstring& svgText, const std::wstring& format,
                                       QString* error = nullptr);
    // The visible design fitted and centred in a width x height ARGB32
    // image, its pens and fills chosen by cut type; null, with the reason,
    // for a refused size.
    QImage RenderToImage(int width, int height, QString* error = nullptr);
    // The design written as a "png" or "jpg" file; false, with the reason,
    // when it cannot be rendered or written (an existing file is kept then).
    bool SaveAsImage(const QString& path, const std::wstring& format, QString* error = nullptr);
    // --- parse worker (svgdocument_worker.cpp) ------------------------------------------
    CSVGParse* GetParser() const { return m_pParser; }
    QThread* GetParseThread() const { return m_pParseThread; }
    static bool IsMultiLineText(CSVGElement* element);
    static void PutTextFlags(QMap<int, QString>& attrs, bool a, bool b, bool c);
    // Deep-copies the shape children of source into copy, each with a fresh
    // id and its box in the rect attributes (the paste's copies). Safe on
    // the worker's thread: nothing is registered and nothing notified.
    void CopyChildren(CSVGElement* copy, CSVGElement* source, bool freshIds = true);
    // A copy of a shape with its outlines and state, for the paste; null for
    // other elements. Without freshIds the copy and its children keep the
    // ids they had (for snapshots made under a DetachedIdScope).
    CSVGElement* CopyShapeForPaste(CSVGElement* source, bool freshIds = true);
    // The results the worker has sent and the document not yet taken: the
    // worker hands each over here before it emits it, the document takes
    // it back when the result arrives, and frees what is left when it goes.
    void HandOverResult(CSVGElement* element);
    void HandOverResult(UndoCommandComposite* composite);

    // --- foreground layer (svgdocument_foreground.cpp) ------------------------------------
    void DrawRulerCorner(QPainter* painter);
    void DrawHorizontalRuler(QPainter* painter);
    void DrawVerticalRuler(QPainter* painter);
    const QImage& GetForegroundImage() const { return m_layertopImage; }

    // --- layer operation availability (svgdocument_availability.cpp) -----------------
    // What the selection allows; each answer is built afresh from the tree.
    bool CanSlice() const;
    QVariantHash GetMergeToolState() const;
    QVariantHash GetAttachToolState() const;
    QVariantHash GetFlattenToolState() const;
    QVariantHash GetDistortToolState() const;
    // The shape leaves (or open-merge leaves) of the selected elements, in
    // selection order.
    QList<CSVGElement*> SelectionLeaves(bool openMerges) const;

    // --- visibility, distortion and text curvature (svgdocument_visibility.cpp,
    // svgdocument_distort.cpp) ------------------------------------------------------------
    // Sets "visibility" of the elements with those ids (a flattened merge
    // with all it holds) as one undo step; sig_updateElement gets the
    // changed elements and their groups.
    void layerVisible(QList<std::wstring> ids, std::wstring value);
    // Sends the selection to the worker to be distorted ("distortType",
    // "distortValue", "bPreView"); type -1 takes the distortion away.
    void layerDistort(QVariantMap distortData);
    // Takes every selected distort group apart as one undo step.
    void layerUndoDistort();
    // Bends the selected texts: a preview at once without undo, or one
    // undo step for all of them.
    void UndoTextCurvature(int curvature, bool bPreView);

    // --- toolbar state (svgdocument_toolbarstate.cpp) ----------------------------------
    // Sums up the document and the selection: emits sig_svgRootElement (only
    // with emitRoot), sig_textToolbarChange and, last, sig_toolBarChange.
    void UpdateToolBarState(bool emitRoot);

    // --- text attribute editing (svgdocument_textattributes.cpp) -----------------------
    // Applies keys[i] = values[i] to the selection as one undo step; with
    // nothing selected "width" and "height" size the canvas. Lists of
    // different lengths, and typed numbers that are no finite number within
    // their limits, change nothing. With bDefault a "font-family" becomes
    // the default of new texts.
    void UpdateTextElement(const std::vector<std::wstring>& keys, const std::vector<std::wstring>& values,
                           bool bDefault);
    // A font choice for the single selected text (else for every text with
    // the font's "json-font-id"); an outline font turns a text into a pen
    // drawing, a regular font brings its earlier cut type back.
    void ApplyTextFont(const std::vector<std::wstring>& keys, const std::vector<std::wstring>& values,
                       const bool& bUndo, bool bSvgFont);
    // Font data from the font panel: to the selected texts, or with nothing
    // selected to every text whose "json-font-id" is listed.
    void SetTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bUndo);
    // Font data arriving while a project loads, matched by font id.
    void SetProjectTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bUndo);
    // The layer panel's edit: attrKey = attrValue on the shapes named by id,
    // the merges around them restyled, as one undo step; written with
    // notify bChanged, and announced only then.
    void updateLayerColor(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChanged);
    // --- turn, mirror, group, ungroup (svgdocument_arrange.cpp) ---------------------------
    // Each selected shape a quarter turn (clockwise for right) about the
    // centre of its own turned box; one undo step.
    void TurnRight();
    void TurnLeft();
    // Mirrors the selection about its centre, left to right or top to bottom.
    void MirrorRight();
    void MirrorBottom();
    // Puts the selected shapes (two or more) into a new g at the place of
    // the first; groups left empty go in the same undo step.
    void Group();
    // Dissolves the selected g elements, keeping their children at their
    // place, and selects the visible children.
    void UnGroup();
    bool HasGroupSelected() const;
    // --- align and distribute (svgdocument_align.cpp) -----------------------------------
    // Edges and centres line up with the selection's extreme or middle;
    // distribution spaces centres evenly, the space operations the gaps;
    // the same-size operations take the first selected element's size.
    void LeftAlign();
    void TopAlign();
    void RightAlign();
    void BottomAlign();
    void VerLineAlign();
    void HorLineAlign();
    void CenterAlign();
    void VerticalAlign();
    void HorizontalAlign();
    void AlignHorSpace();
    void AlignVerSpace();
    void AlignSameWidth();
    void AlignSameHeight();
    void AlignSameSize();
    // --- typed size and position, automatic fit (svgdocument_sizepos.cpp) ---------------
    // Scales the selection by (sx, sy) about its top-left corner; factors
    // that are not finite or lie outside 1e-4..1e4 are refused.
    void UpdateSize(float sx, float sy);
    // Moves the selection by (x, y) document units; offsets that are not
    // finite or leave the coordinate limit are refused.
    void UpdatePos(float x, float y);
    // Shrinks the element's top-level element to fit size (rect is the
    // element as the caller measured it) and grows a nested element's
    // top-level element to the smallest side; refused for rectangles and
    // sizes that are not finite or not positive.
    void AutoSize(std::wstring id, QRectF rect, CUTSIZE size);
    // --- XML-tree action history and pattern fills (svgdocument_fillurl.cpp) -----------
    // The older history the document keeps beside its undo stack.
    ActionHistory* GetActionHistory() const { return m_actionHistory.get(); }
    // Moves the definitions of an SVG text into the design and, when it
    // holds exactly one, fills the text under edit (else the selection)
    // with it; recorded in the action history.
    void ApplyFillUrl(const std::wstring& svgText);
    // --- phrase and project insertion, resource lists (svgdocument_resources.cpp) -----
    // Ends inline text editing and asks the worker to build the phrase.
    void addPhraseData(QList<QSharedPointer<Node_JSON>> datas, CSVGElement* unusedElement = nullptr,
                       CActionComposite* unusedComposite = nullptr);
    // Asks the worker to build the project; an empty list reports a
    // successful load at once.
    void addProjectData(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo, bool bEditProject,
                        bool bDefault, CSVGElement* unusedElement = nullptr,
                        CActionComposite* unusedComposite = nullptr);
    // Stamps a material's goods and topic lists onto every selected element.
    void SetSelectionMaterialNode(QVector<GoodsInfo> goods, QVector<QString> topics);
    // Gives the attach leaves of the element with that id the goods list.
    void SetGroupMembersValue(std::wstring id, QVector<GoodsInfo> goods);
    // The lists of the design's leaves, the first entry per resource id
    // (per topic) kept; the goods of hidden leaves are left out.
    QList<GoodsInfo> getGoodsInfoList();
    QVector<QString> getTopicInfoList();
    QList<GoodsInfo> getParentInfoList();
    QList<GoodsInfo> getProjectInfoList();
    // The children, nested svg elements replaced by their own children.
    static QList<CSVGElement*> FlattenSvgChildren(CSVGElement* element);
    // --- the automatic cut-type pass (svgdocument_cuttype.cpp) --------------------------
    // Visible elements of other cut types become basic cuts and flatten
    // merges are taken apart; no undo step is recorded.
    void SetCutType();
    // Puts the parts of a flatten merge in its place, with their cut types
    // from before the flatten, and deletes the emptied merge.
    void DissolveFlattenMerge(CSVGElement* merge);
    // --- boolean layer operations (svgdocument_boolean.cpp) ----------------------------
    // Requests: each hands a copy of the selection with a new, empty undo
    // composite to the parse worker, which sends it back filled
    // (slot_layerMergeResult pushes it) or warns and drops it.
    void layerWeld();
    void layerUnified();
    void layerSub();
    void layerIntersect();
    void layerDifference();
    void layerAttach();
    void layerFlat();
    void layerMerge();
    // Take-aparts: the selected merges of the operation's merge type are
    // dissolved in one undo step (pushed even when none is selected).
    void layerUndoUnified();
    void layerUndoSub();
    void layerUndoIntersect();
    void layerUndoDifference();
    void layerUnAttach();
    // Also gives each part back the cut type it had before the flatten
    // ("_ct_pc" when none was kept).
    void layerUnFlat();
    // --- AI image styles for inserted material (svgdocument_material.cpp) ---------------
    // Answers the style record (its id and tag id) of an AI image style id;
    // false when no style is known. Unset while no AI assistant is loaded.
    using AiStyleLookup = std::function<bool(qint64 styleId, qint64& resourceId, qint64& tagId)>;
    void SetAiStyleLookup(AiStyleLookup lookup) { m_aiStyleLookup = std::move(lookup); }
    // Writes "aiStyleInfo" from the looked-up style of an AI-made element.
    void WriteAiStyleInfo(CSVGElement* element, qint64 styleId);
    // --- canvas autosave records (svgdocument_makerecords.cpp) ----------------------------
    // GetRootElementData without the machine answers (CSVGElementShape::getSaveRecord).
    QList<STRUCT_ELEMENT_DATA> GetRootSaveRecords();

signals:
    void sig_textToolbarChange(QMap<int, QString> attrs, bool visible = true);
    void sig_toolBarChange(QVariantHash hash);
    void sig_shapeElements(QList<CSVGElement*> children);
    void sig_addElementLayerItem(CSVGElement* pElement, int index);
    void sig_removeElementLayerItem(CSVGElement* pElement);
    void sig_addSelectElement(ELEMENT_DATA elementData, bool checked = true);
    void sig_clearAllselect();
    void sig_svgRootElement(QList<ELEMENT_DATA> elementData, std::wstring rootId,
                            QList<ELEMENT_DATA> selectInfos = QList<ELEMENT_DATA>());
    void sig_addElement(QVector<ELEMENT_DATA> elementDatas);
    void sig_removeElement(QVector<ELEMENT_DATA> elementDatas);
    void sig_updateElement(QVector<ELEMENT_DATA> elementDatas);
    void sig_ZoomScale(float scale);
    void sig_update();
    void sig_showWarnContent(QString content);
    void sig_canvasMove(int hMove, int vMove);
    void sig_loadCanvasFont(QList<QString> fontIdList);
    void sig_saveDoProject();
    void sig_makeProject(ProjectJsonInfo projectInfo);
    void sig_loadElementSuccess(bool success = true);
    void sig_loadSVGSuccess(bool success = true);
    void sig_autoCTypeSuccess();
    void sig_parseSvg(std::wstring strtext, QString name, QVector<GoodsInfo> goodsInfoList,
                      QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId);
    void sig_pasteElement(QVector<CSVGElement*> vcCopyShapes);
    void sig_parseProject(QVector<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo, bool bEditProject,
                          bool bDefault);
    void sig_parsePhrase(QVector<QSharedPointer<Node_JSON>> datas);
    void sig_layerMerge(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                        MERGE_TYPE mergeType);
    void sig_layerDistort(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                          QVariantMap distortData);
    void sig_layerCurvature(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                            int curveType);

public slots:
    void slot_doChange(QVector<QSharedPointer<Node_JSON>> data);
    void slot_parseProjectData(QVector<CSVGElement*> vcProjectShapes, ProjectJsonInfo projectInfo, bool bEditProject,
                               bool bDefault);
    void slot_parsePhraseData(CSVGElement* pGroupElement);
    void slot_layerMergeResult(UndoCommandComposite* pCompositeAction);
    void slot_layerDistortResult(CSVGElement* pDistortElement, UndoCommandComposite* pCompositeAction,
                                 bool bUpdateParent, bool bUpdate);
    void slot_layerDistortResult(CSVGElement* pDistortElement, UndoCommandComposite* pCompositeAction,
                                 bool bUpdateParent);
    void slot_layerDistortResult(CSVGElement* pDistortElement, UndoCommandComposite* pCompositeAction);
    void slot_layerCurvatureResult(CSVGElement* pElement, UndoCommandComposite* pCompositeAction, bool bUpdate);
    // The worker's changes to elements of the design, applied here unless
    // their request was answered in vain (svgdocument_distort.cpp).
    void slot_layerDistortApply(CSVGElement* pDistortElement, int distortType, int distortValue,
                                UndoCommandComposite* pRecordInto);
    void slot_layerCurvatureApply(QVector<CSVGElement*> vcTexts, int curvature);

protected:
    bool m_bParsing = true;
    bool m_bRegisterIds = true;
    // Set on the writer's scratch document: the text it reads is the
    // program's own, read past the bounds put on outside text.
    bool m_bOwnText = false;
    bool m_bClosing = false;
    // Set by the loading thread only, outside the load's parallel steps.
    bool m_bDeferBoxTexts = false;
    std::vector<CSVGElement*> m_vcStyleElements;
    std::map<qint64, CanvasTile*> m_mapTiles;
    std::list<CanvasTile*> m_listTiles; // owned, in order of creation
    // What the registry holds for one id: the element it names, if any, and
    // whether the id is taken (MakeUniqueId passes a taken id over). An id
    // that does neither has no entry. One word: the element's address with
    // the two marks in its low bits.
    class IdEntry
    {
    public:
        CSVGElement* element() const { return reinterpret_cast<CSVGElement*>(m_bits & ~kMarks); }
        bool named() const { return (m_bits & kNamed) != 0; }
        bool taken() const { return (m_bits & kTaken) != 0; }
        // Names element (none when null) and takes the id.
        void Name(CSVGElement* element) { m_bits = reinterpret_cast<std::uintptr_t>(element) | kNamed | kTaken; }
        // Names no element; the id stays taken when it was.
        void Unname() { m_bits &= kTaken; }
        void MarkNamed() { m_bits |= kNamed; }
        void Take() { m_bits |= kTaken; }
        void Release() { m_bits &= ~kTaken; }

    private:
        static constexpr std::uintptr_t kNamed = 1;
        static constexpr std::uintptr_t kTaken = 2;
        static constexpr std::uintptr_t kMarks = kNamed | kTaken;
        std::uintptr_t m_bits = 0;
    };
    // An entry's id: its text, shared with the element it was entered for
    // where that element holds it. A look-up's key holds no text and points
    // at the one sought instead, so that no text is made to look one up.
    struct IdKey
    {
        CSVGSharedText text;
        const std::wstring* sought = nullptr;
    };
    static IdKey Sought(const std::wstring& id)
    {
        IdKey key;
        key.sought = &id;
        return key;
    }
    // Ids are short texts, mostly a tag, "_" and a counter.
    struct IdHash
    {
        // Not noexcept on purpose: the table then keeps each key's hash, and
        // a lookup or a rehash never reads a key's text to tell keys apart.
        size_t operator()(const IdKey& id) const;
    };
    struct IdSame
    {
        bool operator()(const IdKey& a, const IdKey& b) const;
    };
    using IdTable = std::unordered_map<IdKey, IdEntry, IdHash, IdSame>;
    // Looked up by id only, never walked in order.
    IdTable m_ids;
    std::atomic<std::uint64_t> m_nIdEpoch{0};
    void ClearIds();
    void RenewIdEpoch();
    // Takes the naming out of an entry; the element it names is alive or
    // being deleted. The lock is held.
    void UnnameEntry(IdTable::iterator it);
    // The lock is held. UnnameEntry of id's entry while it names element.
    void UnnameEntryOf(const IdKey& id, const CSVGElement* element);
    // The lock is held. MakeUniqueId's step: the entry of the first free
    // candidate (prefix, "_" and the counter; candidate holds prefix and "_"
    // on entry), taken. A new entry's key takes the candidate's text.
    IdTable::iterator TakeFreshEntry(std::wstring& candidate);
    // The lock is held. RegisterElementId's step for that entry, whose key
    // ends in the counter; the epoch the element is named under.
    std::uint64_t NameFreshEntry(IdTable::iterator taken, CSVGElement* element, bool plainPrefix);
    std::wstring m_strBaseDir;
    std::wstring m_strFontFamily = L"SIMSUN";
    std::wstring m_strFontId = L"SIMSUN";
    std::wstring m_strFontSize = L"24pt";
    std::wstring m_strStrokeColor = L"#000000";
    std::wstring m_strFillColor = L"#242421";
    std::wstring m_strFillOpacity = L"1";
    std::wstring m_strTextColor = L"#000000";
    std::wstring m_strStrokeWidth = L"1";
    std::wstring m_strStrokeDasharray;
    std::wstring m_strFileDir;
    // Set from the parse worker's thread too (bounds of the elements it builds).
    std::atomic<bool> m_bModified{false};
    // The changes a running save took (TakeForSave). GUI thread.
    bool m_bSaveTook = false;
    int m_nViewWidth = 1468;
    int m_nViewHeight = 861;
    int m_nDocWidth = 600;
    int m_nDocHeight = 600;
    int m_nIdCounter = 0;
    QImage m_layerbottomImage;
    QImage m_layertopImage;
    // Where m_layertopImage may hold pixels; it is transparent elsewhere.
    QRegion m_layertopInk;
    std::atomic<bool> m_bNeedRenumber{false};
    CSVGElement* m_pSvgRoot = nullptr;
    // The kept answers (svgdocument_census.cpp): one per question, each with
    // the elements noted since it was made. GUI thread, but the counter.
    enum KeptAnswer { KeptHold, KeptRootShapes, KeptTool };
    KeptAnswerNotes m_keptNotes[CSVGElement::kOutlineNoteAnswers];
    std::atomic<bool> m_bAnswersKept{false};
    std::atomic<std::uint64_t> m_nTreeEdits{0};
    std::atomic<std::uint64_t> m_nStyleEdits{0};
    // Whether the answer is kept and still holds; false makes it ready to
    // be made again by a walk.
    bool KeptAnswerHolds(KeptAnswer answer);
    // After the walk that made the answer, whose tree edits counter read edits before it.
    void KeepAnswer(KeptAnswer answer, std::uint64_t edits);
    // The noted elements of the answer (each once, attached to the root),
    // the notes then cleared.
    std::vector<CSVGElement*> TakeNotes(KeptAnswer answer);
    // HoldMakeOutlines' kept answer: a made leaf passed over, the leaves held again each time.
    CSVGElement* m_pHeldWitness = nullptr;
    std::vector<CSVGElement*> m_heldAgain;
    // HasRootShapes' kept answer and the root shapes whose records are built each time.
    bool m_bRootShapes = false;
    std::vector<CSVGElement*> m_rootsAgain;
    // The tool state's: the leaves read each time (those up to the first
    // makeable one, it last, and those whose outline read builds), the
    // shown root children and the root shapes.
    std::vector<CSVGElement*> m_toolFirst;
    std::vector<CSVGElement*> m_toolAgain;
    int m_nShownRootChildren = 0;
    int m_nRootShapeChildren = 0;
    // The tool state's count of makeable leaves (0 or more, only whether
    // it is 0 is read); the root counts above made with it.
    int CountMakeableLeaves();
    QList<CSVGElement*> m_listSelected;
    // How many entries each listed element has in m_listSelected, kept with
    // every change of its members.
    std::unordered_map<const CSVGElement*, int> m_selectedEntries;
    // Where the last removal from the selection list was.
    int m_nUnselectedAt = 0;
    // Lists the element last in the selection, its marks left as they are.
    void ListSelected(CSVGElement* element)
    {
        m_listSelected.append(element);
        ++m_selectedEntries[element];
    }
    CSVGElement* m_pEditElement = nullptr;
    CSVGMatrix m_viewMatrix{1, 0, 0, 1, 20, 20};
    bool m_bShowGrid = true;
    bool m_bShowRuler = true;
    bool m_bShowBackgroundGuide = true;
    QColor m_backgroundColor = Qt::white;
    quint8 m_nBackgroundType = 0;
    int m_nMouseMode = 0;
    int m_nMouseState = 0;
    bool m_bBackgroundDirty = true;
    bool m_bForegroundDirty = true;
    bool m_bElementsDirty = true;
    QPoint m_ptPress;
    QPoint m_ptLastMouse;
    QPoint m_ptPanStart;
    QPoint m_ptMove;
    bool m_bLButtonDown = false;
    bool m_bMButtonDown = false;
    ElementAdornmentCache m_adornmentCache;
    HandleHit m_handleHit;
    bool m_bDragStarted = false;
    int m_nHandleDragMode = 0;
    CSVGRect m_rcRubberBand;
    CSVGRect m_rcSelectBound;
    bool m_bPressState = false;
    bool m_bReleaseState = false;
    int m_nCaretIndex = -1;
    bool m_bCaretVisible = true;
    std::map<std::wstring, CSVGElement*> m_mapDefinitions;
    bool m_bHasLocked = false;
    CSVGElement* m_pSelectGroup = nullptr;
    double m_dScale = 1.0;
    bool m_bSizeLock = true;
    QRectF m_rcZoomArea{0, 0, 300, 300};
    float m_fRotateAngle = 0.0f;
    QRectF m_rcView;
    QList<CSVGElement*> m_listPending;
    bool m_bClickState = true;
    bool m_bCaptureBeforeState = true;
    QPoint m_ptInsertPos;
    QPointF m_ptPasteOffset;
    SVGElementUndoManager* m_pUndoManager = nullptr; // owned
    UndoCommandComposite* m_pPendingCommand = nullptr; // owned until pushed
    CSVGRect m_rcTextSelect; // character selection of the text under inline edit
    struct EditBatchState
    {
        int depth = 0;
        std::unordered_set<CSVGElement*> bounds;  // boxes to recompute
        std::unordered_set<CSVGElement*> refresh; // trees to refresh
        bool renumber = false;
        bool fit = false;                         // fit the selection's frame
        QColor fitColour;
    } m_editBatch;

    // Canvas gestures.
    bool m_bDeselectOnRelease = false; // a Ctrl/Shift press hit a selected element
    bool m_bClampOnRelease = true;     // the left release pulls the selection into the canvas

    // The text of the size, position or angle label for the mouse state.
    QString SelectionLabelText(float angle, QRectF bound);

    // Text attribute editing helpers.
    void AppendWithAncestors(QList<CSVGElement*>& changed, CSVGElement* element) const;
    void EmitChangedRecords(const QList<CSVGElement*>& changed);
    // Font data matched by "json-font-id" onto every text of the design.
    void ApplyFontDataById(const QMap<QString, QStringList>& attributes, UndoCommandComposite* composite,
                           QList<CSVGElement*>* changed, QVector<ELEMENT_DATA>* records);

private:
    // NewCanvasRoot4 of what parse reads into the holder it is given;
    // spend, when given, frees the text once it is parsed.
    bool NewCanvasRoot4(const std::function<SvgParseStatus(CSVGElement*)>& parse, const std::function<void()>& spend,
                        const QString& groupName);
    // ParseSvgText's steps around the tokenizer's parse of root.
    SvgParseStatus ParseInto(CSVGElement* root, const std::function<SvgParseStatus(SvgTokenizer&, CSVGElement*)>& parse);
    void ComputeSelectionBound();
    // Keeps the canvas square covering area (view pixels): one correction
    // of the view, which is returned.
    QPointF ClampViewTo(const QRectF& area);
    // Scrolls an element lying outside the view into its middle; the
    // movement is added to the counters.
    void BringIntoView(CSVGElement* element, int& hMove, int& vMove);
    // Fits the selection group to the selection and gives it its frame.
    void FitSelectionGroup(const QColor& colour);
    // Adds without fitting the selection group (the caller fits it once).
    bool AddToSelectionUnfitted(CSVGElement* element, bool promote, Qt::KeyboardModifiers modifiers);
    // The Ctrl promotion of an added element's group, once all the group's
    // shapes are in the selection; true as the add's answer.
    bool PromoteToParent(CSVGElement* element, CSVGElementShape* shape, bool promote,
                         Qt::KeyboardModifiers modifiers);
    // Selects the visible top-level shapes meeting the rubber band.
    void SelectByRubberBand();
    void SortSelection();
    // The size, position or angle label at a view point, turned by angle.
    void DrawSelectionLabel(QPainter& painter, const QPointF& at, float angle, QRectF bound);
    // Takes a (possibly half-destroyed) element out of its tiles without
    // reading it; GUI thread only.
    void DropElementTiles(const CSVGElement* element);
    // Enters a leaf in the tiles its bounds (canvas units) meet, damaging
    // them where its ink lies: PlanElementTiles, then EnterPlannedTiles.
    void EnterElementTiles(CSVGElementShape* shape, const QRectF& bounds);
    // What entering a leaf reads of it besides its bounds.
    struct TileEntryPlan
    {
        CSVGSharedText id; // the leaf's own text
        double inkMargin = -1.0; // around the bounds; none when negative
        bool inherited = false;
    };
    // Reads the plan; changes nothing but the leaf's own style, computed
    // when dirty. Leaves with computed styles are planned side by side.
    TileEntryPlan PlanElementTiles(CSVGElementShape* shape) const;
    struct LastTileRange;
    // With last, a leaf whose range is last's takes its tiles.
    void EnterPlannedTiles(CSVGElementShape* shape, const QRectF& bounds, TileEntryPlan&& plan,
                           LastTileRange* last = nullptr);
    // RemoveFromSelection's work past its thread check.
    void UnselectGone(CSVGElement* element);
    // Marks the shape and its subtree selected and lists it last.
    void AppendSelected(CSVGElementShape* shape);
    // Whether an element under element (not it) is listed selected.
    bool HasSelectedBelow(const CSVGElement* element) const;
    // The edit batch's and the layer requests' hold on a going element.
    void ForgetEditsOf(CSVGElement* element);
    // ForgetElement's steps on the document's own thread: the tiles, the
    // edit batch and the layer requests.
    void ForgetHere(CSVGElement* element);
    // Takes the element out of the tiles it was entered in, damaging them
    // where its ink lay; reads nothing of the element.
    void LeaveElementTiles(const CSVGElement* element);
    struct ElementTiles;
    // Whether a leaf entered as entered would, with these bounds and plan,
    // be entered in the same tiles under the same id, and each of them
    // holds it; reads only, so leaves are asked side by side.
    bool StaysInTiles(const CSVGElement* element, const ElementTiles& entered, const QRectF& bounds,
                      const TileEntryPlan& plan) const;
    // The ink an entry of a leaf with these bounds keeps.
    static QRectF InkOf(const QRectF& bounds, const TileEntryPlan& plan);
    // Keeps a leaf that StaysInTiles in its tiles, its entry taking the new
    // ink; the tiles are damaged where the ink lay and where it lies.
    void MoveWithinTiles(ElementTiles& entry, const QRectF& ink, LastTileRange* last);
    // A tile to repaint: its matrix (canvas to image) and the area of its
    // image (pixels) to paint.
    struct TileArea
    {
        CanvasTile* tile = nullptr;
        CSVGMatrix matrix;
        QRect area;
        bool fresh = false; // the image was made for this draw
    };
    // Turns a dirty tile's damage (or all of it) into stale image pixels
    // and marks it clean.
    static void MarkTileStale(CanvasTile& tile, const CSVGMatrix& tileMatrix);
    // A tile's elements rendered into an area of its image in three steps:
    // what to paint (false when nothing is to be painted), the painting into
    // the job's own piece (a plain job's on any thread), and the piece put
    // into the tile.
    struct TileRepaint;
    bool PrepareTileRepaint(const TileArea& dirty, TileRepaint& job);
    static void PaintTileRepaint(TileRepaint& job);
    static void FinishTileRepaint(TileRepaint& job);
    // Repaints the dirty tiles, the plain ones side by side, beside the
    // batches of background (the background's redraw). Calls shown once,
    // when every plain tile is planned and background is done, while the
    // pool may still paint tiles; then done, on this thread, with the number
    // of leading dirty tiles put into their images each time it grows, the
    // last time with all of them.
    void RepaintTiles(const std::vector<TileArea>& dirty, SvgParallel::Background& background,
                      const std::function<void()>& shown, const std::function<void(size_t)>& done);
    // ReDrawBackground's painting, whether dirty or not.
    void PaintBackground();

    // Gesture helpers.
    CSVGPoint ViewToCanvas(const QPoint& point) const;
    void RefreshTopGroups();
    // The Alt-drag copy of the single selected element, added as one undo
    // step and selected; false when nothing was copied.
    bool DuplicateForDrag();
    // Opens the text for editing: all characters selected, the caret at the end.
    void StartTextEdit(CSVGElement* e, bool announce);
    // Leaves inline editing of e when a press lands outside it.
    void LeaveEditOnPress(CSVGElement* e, const CSVGPoint& p, const QPoint& point);
    // Deletes an emptied edited text through the undo stack.
    void DeleteEmptiedText(CSVGElement* e);
    // After the content of the text under edit changed.
    void RefreshEditedText(CSVGElement* e);
    bool ScaleBox(CSVGElementShape* shape, int code, const CSVGPoint& cur, const CSVGPoint& prev);

    std::wstring TurnTransform(CSVGElement* element, float angle) const;
    std::wstring SelectionSizeText(bool width) const;

    // The tiles an element is entered in: up to four (a leaf across a
    // corner) held without an allocation, more in a vector.
    class TileList
    {
    public:
        void clear()
        {
            m_size = 0;
            m_more.clear();
        }
        void push_back(CanvasTile* tile)
        {
            if (m_size < kInline) {
                m_inline[m_size++] = tile;
                return;
            }
            if (m_size == kInline)
                m_more.assign(m_inline, m_inline + kInline);
            m_more.push_back(tile);
            ++m_size;
        }
        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        CanvasTile* const* begin() const { return m_size <= kInline ? m_inline : m_more.data(); }
        CanvasTile* const* end() const { return begin() + m_size; }

    private:
        static constexpr size_t kInline = 4;
        CanvasTile* m_inline[kInline] = {};
        size_t m_size = 0;
        std::vector<CanvasTile*> m_more; // all of them once past kInline
    };
    // A rect's tiles as AlignToTiles bounds them within the tile area:
    // columns left..right, rows top..bottom (right and bottom excluded).
    struct TileRange
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const TileRange& other) const
        {
            return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
        }
    };
    static TileRange TileRangeOf(const CSVGRect& rect);
    // How many tiles the range holds.
    static size_t TileCountOf(const TileRange& range);
    // The range's tiles, column by column, made where missing.
    template <typename Tiles>
    void CollectTiles(const TileRange& range, Tiles& tiles);
    // The range's tiles that exist, in CollectTiles' order.
    template <typename Visit>
    void VisitTiles(const TileRange& range, Visit&& visit) const;
    // The last range a tree refresh entered and its tiles: neighbouring
    // leaves mostly meet the same ones.
    struct LastTileRange
    {
        TileRange range;
        TileList tiles;
        bool set = false;
    };
    // Where an element is entered: the range of its tiles and the area its
    // ink covers (canvas units; null when entered from outside the refresh).
    // Tiles go only all together, with this table: the range's tiles, made
    // when it was entered, are the ones it is in.
    struct ElementTiles
    {
        TileRange range;
        QRectF ink;
        CSVGSharedText id; // the key it was entered under in each tile
        quint64 plannedIn = 0; // the last tile repaint that planned it
    };
    using ElementTileTable = std::unordered_map<const CSVGElement*, ElementTiles>;
    // Element -> where it is entered (GUI thread only).
    ElementTileTable m_hashElementTiles;
    quint64 m_nTileRepaints = 0;
    // A walk of all of a tile's entries: the painted ones in paint order,
    // all in the design when walked. Kept while no tile entry, element table
    // entry, id or tree order changes (m_nTileWalkEdits), so a zoom walks
    // only this list; GUI thread only.
    struct WalkedTile
    {
        std::uint64_t edits = 0;
        std::vector<std::pair<CSVGElement*, ElementTiles*>> found;
    };
    std::unordered_map<const CanvasTile*, WalkedTile> m_walkedTiles;
    std::atomic<std::uint64_t> m_nTileWalkEdits{1};
    void NoteTileWalkEdit() { m_nTileWalkEdits.fetch_add(1, std::memory_order_relaxed); }
    // A leaf's entry made ready away from the tables, side by side with
    // other leaves': its node for m_hashElementTiles (its id and ink) and
    // the range of tiles its bounds meet.
    struct PreparedTileEntry
    {
        ElementTileTable::node_type node;
        TileRange range;
        bool inherited = false;
    };
    // Makes a leaf's entry from its plan and bounds, reading nothing else;
    // maker allocates the node and is left empty.
    static PreparedTileEntry PrepareTileEntry(CSVGElementShape* shape, const QRectF& bounds, TileEntryPlan&& plan,
                                              ElementTileTable& maker);
    // Enters a prepared leaf as EnterPlannedTiles enters a planned one:
    // FillPreparedTiles, then LinkPreparedTiles.
    void EnterPreparedTiles(CSVGElementShape* shape, PreparedTileEntry&& prepared, LastTileRange* last);
    // Collects the tiles of a prepared leaf's entry, still in its node, and
    // enters the leaf in them (or leaves the entries pending).
    void FillPreparedTiles(CSVGElementShape* shape, PreparedTileEntry& prepared, LastTileRange* last);
    // Links the node into m_hashElementTiles in place of any entry the leaf
    // still has; the node's entry stays where it is in memory.
    void LinkPreparedTiles(PreparedTileEntry& prepared);
    // Allocates the nodes of the leaves EnterPlannedTiles enters.
    ElementTileTable m_elementTileMaker;
    // A tile entry EnterElementTiles leaves for later: the element enters
    // under the id and with the ink of its ElementTiles (in its node, which
    // stays where it is in memory).
    struct PendingTileEntry
    {
        CanvasTile* tile;
        CSVGElement* element;
        const ElementTiles* entered;
    };
    // While a tree refresh walks: the entries of its leaves, in order.
    std::vector<PendingTileEntry>* m_pPendingTileEntries = nullptr;
    // Applies and clears the pending entries: each tile's in their order,
    // the tiles side by side.
    void ApplyPendingTileEntries();

    // --- parse worker (svgdocument_worker.cpp) ---
    void StartParseThread();
    // Stops the worker's thread and frees the results it sent that were
    // never adopted.
    void StopParseThread();
    void AdoptImportResult(CSVGElement* parent, QString name, QVector<GoodsInfo> goodsInfoList,
                           QVector<QString> topicInfo, MaterialType materialType, qlonglong styleId);
    void AdoptPasteResult(QVector<CSVGElement*> copies);
    // Hands the worker snapshots of the elements to paste, made here, so it
    // never reads the design while the GUI changes it.
    void RelayPasteRequest(const QVector<CSVGElement*>& sources);
    // Remembers the sources of a layer request, so a result whose sources
    // are gone by the time it arrives is dropped.
    void TrackLayerRequest(const QVector<CSVGElement*>& sources, UndoCommandComposite* composite);
    // Sends the selection to the worker for a layer merge of the type.
    void RequestLayerMerge(MERGE_TYPE mergeType);
    // Dissolves the selected merges of the type in one undo step.
    void TakeApartMerges(MERGE_TYPE mergeType);
    bool IsLayerResultStale(UndoCommandComposite* composite, CSVGElement* element);
    // True when a layer request names element among its sources and the
    // element has gone since; the requests stay remembered.
    bool IsLayerSourceGone(const CSVGElement* element) const;
    // True while the worker's composite waits for its result to arrive.
    bool IsResultPending(UndoCommandComposite* composite);
    // True when the worker had handed it over (it is the document's now).
    bool TakeResult(CSVGElement* element);
    bool TakeResult(UndoCommandComposite* composite);
    // The type-specific part of a paste copy (top: the pasted element
    // itself; otherwise a child copied with its parent).
    void CopyShapeState(CSVGElement* source, CSVGElement* copy, bool top, bool freshIds);

    CSVGParse* m_pParser = nullptr;      // lives on m_pParseThread; deleted there
    QThread* m_pParseThread = nullptr;   // a QObject child of the document
    std::mutex m_resultLock;             // guards the two sets below
    std::unordered_set<CSVGElement*> m_pendingElements;
    std::unordered_set<UndoCommandComposite*> m_pendingComposites;
    struct LayerRequest
    {
        UndoCommandComposite* composite = nullptr;
        std::unordered_set<const CSVGElement*> sources;
        bool gone = false;                // a source was deleted, or the canvas replaced
    };
    std::list<LayerRequest> m_layerRequests;

    // --- arrange helpers (svgdocument_arrange.cpp, svgdocument_align.cpp) ---
    void TurnSelection(float angle);
    void MirrorSelection(qreal sx, qreal sy);
    // The groups around an edited shape follow it; its frame turns green.
    void FollowEditedShape(CSVGElement* element);
    // Moves a selected shape for an alignment, the groups around it following.
    void MoveForAlign(CSVGElement* element, qreal dx, qreal dy);
    void FinishAlign();
    void AlignEdges(int edgeCode);
    void AlignCentres(bool moveX, bool moveY);
    void DistributeCentres(bool inX);
    void EqualGaps(bool inX);
    void EqualSize(bool width, bool height);
    // --- clipboard, delete and stacking order ---
    // Removes the elements (and the groups they empty) as one undo step and
    // announces the change; cut elements also go to the element clipboard.
    void RemoveElementsWithUndo(const QList<CSVGElement*>& elements, bool toClipboard);
    // Brings frames, caret and layer panel in line after an undo or redo.
    void AfterUndoStep(bool redo);
    // The common end of the stacking-order moves.
    void FinishOrderChange(CSVGElement* element);
    bool DeleteTextChars();
    // Gives the text its new content with the value step (none for an empty
    // content) and, with contentAttribute, the "textContent" step; for the
    // text under edit also its box and, where the name follows the text,
    // its name.
    void WriteEditedText(CSVGElement* element, const std::wstring& content, int caretBefore,
                         UndoCommandComposite* step, bool contentAttribute);
    // 0 to the top, 1 one shape up, 2 one shape down.
    void MoveInStack(int move);
    UndoCommandComposite* PasteText(CSVGElement* element, const std::wstring& text);
    void FillCopyList(const QList<CSVGElement*>& elements);
    // Entries are weak: an entry whose element was destroyed is null.
    QVector<CSVGElement*> m_copyList;
    std::unordered_map<const CSVGElement*, int> m_copyIndex;
    mutable std::mutex m_copyLock; // guards m_copyList and m_copyIndex
    // The lock is held. The element's clipboard entry, if it has one, made empty.
    void EmptyCopyEntry(const CSVGElement* element);
    // A drop without a text under edit places the paste it started at
    // m_ptDropAt: the paste with that sequence number.
    quint64 m_nPastesSent = 0;
    quint64 m_nPastesAdopted = 0;
    quint64 m_nDropPaste = 0;
    QPointF m_ptDropAt;

    // Guards m_ids and m_nIdCounter.
    mutable std::mutex m_registryLock;
    // Guards m_vcStyleElements and the rules of every style element.
    mutable std::recursive_mutex m_styleLock;

    // --- contour offset (svgdocument_offset.cpp) ---
    struct OffsetJob
    {
        QString key;
        CSVGElement* source = nullptr; // compared, never read, off the GUI thread
        std::wstring sourceId;
        QPainterPath outline;
        bool glyph = false;
        bool welded = false;
    };
    struct OffsetResult
    {
        OffsetJob job;
        QPainterPath offset;
    };
    struct OffsetTask
    {
        QFuture<QList<OffsetResult>> future;
        std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
        float distance = 0.0f;
        bool adopted = false; // its results went into the table, or were dropped
    };
    void StartOffsetTask(const OffsetToolInfo& info);
    // Stops a running task and waits for it.
    void StopOffsetTask();
    void AdoptOffsetResults(OffsetTask& task);
    void OnOffsetFinished(const std::shared_ptr<OffsetTask>& task, QFutureWatcherBase* watcher);
    // Deletes every preview and empties the table.
    void DeleteOffsetPreviews();
    // Stops the running task, drops every result not adopted yet and the previews.
    void DropOffsetWork();
    QHash<QString, CSVGElement*> m_hashOffsetPreview; // owned; not in the tree
    QHash<QString, std::wstring> m_hashOffsetSource;   // key -> id of the preview's source
    std::shared_ptr<OffsetTask> m_offsetTask;          // the latest task

    // The XML-tree action history; emptied before the tree goes.
    std::unique_ptr<ActionHistory> m_actionHistory;
    AiStyleLookup m_aiStyleLookup;
};
