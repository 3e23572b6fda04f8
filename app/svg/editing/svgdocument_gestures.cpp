/*
 * Turns pointer events into changes of the selection, the geometry and the view. A press stores
 * its point and the handle it hit and settles the selection; the moves that follow apply the step
 * since the last pointer position, mostly through m_pSelectGroup; the release clamps the result to
 * the canvas, closes the pending command and resets m_nMouseState. Pointer positions are stored in
 * view pixels and converted with ViewToCanvas when needed, so they stay right when the view is
 * panned. The press and move handlers return a number for the pointer shape, 0 where there is none
 * to show.
 */
#include "svgdocument.h"

// The mouse on the canvas: presses, releases and double-clicks of the left
// button, the right and middle buttons, and pointer moves (pan, handle
// drags, moves, Alt-drag copies, text-range drags, the rubber band and the
// hover feedback). Every gesture that changes geometry is one undo step.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "undocommandadd.h"
#include <QLineF>
#include <QTransform>
#include <algorithm>
#include <cmath>

using svgedit::asShape;
using svgedit::isGroupLike;
using svgedit::isHidden;

namespace {

// Where the Alt-drag copy lands relative to the original.
constexpr qreal kCopyOffset = 20.0;

bool isRotationZone(int code)
{
    return (code >= 10008 && code <= 10011) || (code >= 20005 && code <= 20008);
}

bool isBoxHandle(int code)
{
    return (code >= 10000 && code <= 10007) || (code >= 20001 && code <= 20004);
}

// The pointer shape for a grabbed or hovered handle; 0 without one.
int cursorForHandle(int code)
{
    // Opposite handles share a shape, for instance 10000 and 10004. A code of 0 or more outside
    // the known ranges, such as 10012, gives 4, and the -1 of a miss gives 0.
    switch (code) {
    case 10000:
    case 10004:
        return 13;
    case 10002:
    case 10006:
        return 12;
    case 10001:
    case 10005:
    case 20001:
    case 20003:
        return 11;
    case 10003:
    case 10007:
    case 20002:
    case 20004:
        return 10;
    default:
        break;
    }
    if (isRotationZone(code))
        return 9;
    return code >= 0 ? 4 : 0;
}

bool hits(CSVGElement* element, const CSVGPoint& p)
{
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return false;
    std::wstring text;
    std::wstring id;
    return shape->HitTest(p.x, int(p.y), text, id);
}

bool isSelectedShape(CSVGElement* element)
{
    CSVGElementShape* shape = asShape(element);
    return shape && shape->IsSelected();
}

// A rectangle given by its view-pixel corner and extent, in canvas units.
CSVGRect toCanvas(const CSVGRect& view, const CSVGMatrix& viewMatrix)
{
    // A drag to the left or upwards has a negative extent, so both corners are converted and then
    // ordered: under an identity matrix, x 100 with width -40 gives x 60 and width 40.
    CSVGMatrix inverse = viewMatrix;
    inverse.Invert();
    const CSVGPoint a = CSVGPoint(view.x, view.y).Transform(inverse);
    const CSVGPoint b = CSVGPoint(view.x + view.width, view.y + view.height).Transform(inverse);
    return CSVGRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// Copies the drawing state the element tree does not hold in attributes.
void copyShapeState(CSVGElement* from, CSVGElement* to)
{
    CSVGElementShape* source = asShape(from);
    CSVGElementShape* copy = asShape(to);
    if (!source || !copy)
        return;
    copy->SetBoundRect(source->GetBoundRect());
    copy->SetRotateCenter(source->GetRotateCenter());
    copy->SetRotateAngle(source->GetRotateAngle());
    copy->SetLineKind(source->GetLineKind());
    copy->SetTotalTransform(source->GetTotalTransform());
    copy->SetTranslateTransform(source->GetTranslateTransform());
    copy->SetMergeType(source->GetMergeType());
    // A text derives its outline from its own content, which DuplicateForDrag has it lay out again
    // after this call.
    if (source->GetType() != SVG_ELEM_TEXT) {
        copy->SetAuxFlag(source->GetAuxFlag());
        copy->SetOutlinePath(source->OutlinePath());
    }
    copy->SetDistortPath(source->DistortPath());
}

} // namespace

CSVGPoint CSVGDocument::ViewToCanvas(const QPoint& point) const
{
    CSVGMatrix inverse = m_viewMatrix;
    inverse.Invert();
    return CSVGPoint(float(point.x()), float(point.y())).Transform(inverse);
}

// --- left press ---------------------------------------------------------------------------------

void CSVGDocument::LeaveEditOnPress(CSVGElement* e, const CSVGPoint& p, const QPoint& point)
{
    // Called for the element being edited. A press outside its selection area ends the edit, one
    // inside leaves it open, and in both cases a text with nothing but white space is deleted.
    CSVGElementShape* shape = asShape(e);
    if (!shape)
        return;
    if (!shape->HitTestSelectionArea(p.x, float(int(p.y)))) {
        e->SetEditing(false);
        UpdateElementBound(e, true);
        RefreshElement(e);
        // Depends on the caret index, so it has to run before the reset below.
        if (m_nCaretIndex >= 0)
            emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());
        m_adornmentCache.remove(e);
        m_nCaretIndex = -1;
        RefreshElementTree(e);
    }
    if (QString::fromStdWString(e->GetText()).trimmed().isEmpty()) {
        // An emptied text goes, through the undo stack.
        e->SetEditing(false);
        m_nCaretIndex = -1;
        DeleteEmptiedText(e);
        // The element may be gone by now, so the refresh starts at the root.
        RefreshElementTree(m_pSvgRoot);
        return;
    }
    if (auto* text = dynamic_cast<CSVGElementText*>(e))
        text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    // Anchors the text-range drag at the press; OnMouseMove then sets the extent.
    if (m_nCaretIndex >= 0)
        m_rcTextSelect = CSVGRect(float(point.x()), float(point.y()), 0, 0);
    RefreshElementTree(m_pSvgRoot);
}

// Settles an open text edit first, then looks for a handle, the caret position, the current
// selection and finally other shapes. A press taken by a handle, the caret or the selection leaves
// the selection as it is, so that the moves that follow act on it.
int CSVGDocument::OnLButtonDown(QPoint point, bool ctrl, bool, bool shift)
{
    int cursor = 0;
    const CSVGPoint p = ViewToCanvas(point);
    m_ptPress = point;
    m_ptLastMouse = point;
    m_bLButtonDown = true;
    m_handleHit = HandleHit();

    if (CSVGElement* single = GetSingleSelected()) {
        if (single->IsEditing())
            LeaveEditOnPress(single, p, point);
        else
            RefreshElementTree(single);
    }

    m_bDeselectOnRelease = false;
    m_bForegroundDirty = true;
    // Handles are tested in view pixels, unlike shapes, which hits tests in canvas units. The edit
    // above may have removed adornments or the element itself, so the test has to come after it.
    m_handleHit = m_adornmentCache.hitTestHandle(m_pSelectGroup, CSVGPoint(float(point.x()), float(point.y())));
    cursor = cursorForHandle(m_handleHit.code);
    if (isRotationZone(m_handleHit.code)) {
        if (CSVGElementShape* group = asShape(m_pSelectGroup))
            m_fRotateAngle = group->GetRotateAngle();
    }

    bool caretPlaced = false;
    if (m_handleHit.code == -1 && !ctrl) {
        CSVGElement* s = GetSingleSelected(true);
        CSVGElementShape* shape = asShape(s);
        if (shape && s->IsEditing() && shape->HitTestSelectionArea(p.x, float(int(p.y)))) {
            if (auto* text = dynamic_cast<CSVGElementText*>(s))
                m_nCaretIndex = text->HitTestCharacter(p.x, p.y);
            m_adornmentCache.findOrCreate(s, m_nCaretIndex);
            // An index below 0 leaves caretPlaced false, so the press goes on to the ordinary
            // tests.
            caretPlaced = m_nCaretIndex >= 0;
        }
    }

    if (m_handleHit.code >= 0 || caretPlaced || hits(m_pSelectGroup, p)) {
        ClearLayerImageCache();
        return cursor;
    }

    // The element under the press: a selected one, the topmost shape of a
    // selected element's parent, or a visible top-level shape.
    CSVGElement* hit = nullptr;
    // A copy, so that calls which change the selection cannot disturb the loops over it.
    const QList<CSVGElement*> selected = m_listSelected;
    for (CSVGElement* q : selected) {
        if (!q)
            continue;
        if (hits(q, p)) {
            hit = q;
            break;
        }
        CSVGElement* parent = q->GetParent();
        if (CSVGElementShape* parentShape = asShape(parent)) {
            CSVGElement* top = FindTopElementAt(parent, p.x, p.y);
            if (top && top->IsShape()) {
                hit = top;
                break;
            }
            // No shape of this parent lies under the press, so it loses the selected mark that
            // insideSelectedGroup reads below.
            parentShape->SetSelected(false);
            MarkAncestorsSelected(parent, false);
        }
    }
    if (!hit && m_pSvgRoot) {
        const std::vector<CSVGElement*> children = m_pSvgRoot->GetChildren();
        // Later children are painted over earlier ones, so the walk from the back finds the
        // topmost shape.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (!asShape(*it) || isHidden(*it))
                continue;
            if (hits(*it, p)) {
                hit = *it;
                break;
            }
        }
    }

    if (hit && !isHidden(hit)) {
        CSVGElementShape* hitShape = asShape(hit);
        CSVGElement* parent = hit->GetParent();
        const bool insideSelectedGroup = parent && parent != m_pSvgRoot && isSelectedShape(parent);
        if (ctrl || shift) {
            // Removal waits for the release, and OnLButtonUp does it only if the pointer is still
            // at the press point; otherwise the press was the start of a drag.
            if (m_listSelected.contains(hit)) {
                m_bDeselectOnRelease = true;
            } else {
                const bool several = (parent && parent != m_pSvgRoot && parent->GetChildCount() > 1)
                                     || hit->GetShapeLeavesAllMerges().size() > 1;
                AddToSelection(hit, Qt::red, several, ctrl ? Qt::ControlModifier : Qt::ShiftModifier);
                // Keeps the next release from pushing an element inside a selected group back onto
                // the canvas by itself.
                if (insideSelectedGroup)
                    m_bClampOnRelease = false;
                emit sig_addSelectElement(hitShape->getElementInfo(), true);
            }
        } else {
            ClearSelection();
            AddToSelection(hit, Qt::green, true);
            emit sig_addSelectElement(hitShape->getElementInfo(), true);
            if (insideSelectedGroup)
                m_bClampOnRelease = false;
        }
        cursor = 6;
    } else {
        // A press on empty canvas drops the selection and anchors both the rubber band and the
        // text range here, in view pixels.
        for (CSVGElement* element : selected) {
            if (!asShape(element))
                continue;
            if (isGroupLike(element))
                asShape(element)->SetSelected(false);
            MarkAncestorsSelected(element, false);
        }
        RefreshSelection();
        ClearSelection();
        m_rcRubberBand = CSVGRect(float(point.x()), float(point.y()), 0, 0);
        m_rcTextSelect = m_rcRubberBand;
    }
    ClearLayerImageCache();
    return cursor;
}

// --- left release -------------------------------------------------------------------------------

int CSVGDocument::OnLButtonUp(QPoint point, bool ctrl, bool)
{
    m_bDragStarted = false;
    ClearPendingList();
    if (std::fabs(m_rcRubberBand.width) >= 1 || std::fabs(m_rcRubberBand.height) >= 1) {
        m_rcRubberBand = CSVGRect(0, 0, 0, 0);
        m_bForegroundDirty = true;
    }
    if (std::fabs(m_rcTextSelect.width) >= 1 || std::fabs(m_rcTextSelect.height) >= 1) {
        m_rcTextSelect = CSVGRect(0, 0, 0, 0);
        m_bForegroundDirty = true;
    }
    const CSVGPoint p = ViewToCanvas(point);
    m_handleHit = HandleHit();

    // With the pointer back at the press point and Ctrl still held, the press counts as a click
    // and takes the element out of the selection.
    if (point == m_ptPress && ctrl && m_bDeselectOnRelease) {
        CSVGElement* picked = PickElementAt(int(p.x), int(p.y));
        if (picked && m_listSelected.contains(picked))
            RemoveFromSelection(picked);
    }
    m_bLButtonDown = false;

    if (m_bClampOnRelease) {
        if (CSVGElementShape* group = asShape(m_pSelectGroup); group && !m_listSelected.isEmpty()) {
            // The check only ever moves the selection, it never turns it back.
            const QRectF r = group->GetRotatedBoundRect();
            // Runs while the drag's command is still pending, so the correction comes before
            // EndTransformCommand closes it.
            if (!CanvasContains(r)) {
                const QPointF t = CanvasClampShift(r);
                if (!t.isNull())
                    UpdateRectAttributes(QTransform::fromTranslate(t.x(), t.y()), m_pSelectGroup, false);
                m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
                m_fRotateAngle = 0;
            }
        }
    }
    // A cleared flag holds for one release; the next gesture is clamped again unless its press
    // clears it.
    m_bClampOnRelease = true;

    if (m_nMouseState == 0) {
        for (CSVGElement* element : m_listSelected) {
            CSVGElement* parent = element ? element->GetParent() : nullptr;
            if (isSelectedShape(parent))
                RefreshElementTree(parent);
        }
    }
    m_bForegroundDirty = true;

    if (m_nMouseState != 0) {
        QVector<CSVGElement*> changed;
        for (CSVGElement* q : m_listSelected) {
            if (!q)
                continue;
            // After a plain move just the ancestors are reported; a resize or rotation adds the
            // element and its leaves.
            if (m_nMouseState != 1) {
                changed.append(q);
                for (CSVGElement* leaf : q->GetShapeLeavesAllMerges())
                    changed.append(leaf);
            }
            UpdateElementAfterUndo(q, false);
            for (CSVGElement* up = q->GetParent(); up && up != m_pSvgRoot; up = up->GetParent())
                changed.append(up);
        }
        const bool hadCommand = m_pPendingCommand != nullptr;
        EndTransformCommand();
        if (hadCommand && !m_listSelected.isEmpty()) {
            UpdateElementBound(m_pSelectGroup, true);
            emit sig_saveDoProject();
            ClearLayerImageCache();
            RefreshSelection();
        }
        QVector<ELEMENT_DATA> records;
        for (CSVGElement* element : changed) {
            if (element)
                records.append(element->GetElementInfo());
        }
        UpdateElementBound(m_pSelectGroup, true);
        m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
        emit sig_updateElement(records);
    }
    m_nMouseState = 0;
    return 0;
}

// --- double-click, right and middle buttons ------------------------------------------------------

int CSVGDocument::OnLButtonDblClk(QPoint point)
{
    const CSVGPoint p = ViewToCanvas(point);
    if (m_listSelected.size() == 1 && m_listSelected.first()) {
        CSVGElement* e = m_listSelected.first();
        if (e->GetType() == SVG_ELEM_TEXT) {
            if (e->IsEditing())
                return 0;
            StartTextEdit(e, false);
        } else {
            m_bDragStarted = false;
            // Counts as pressed, so moving on before the release drags the element picked below.
            m_bLButtonDown = true;
            // Steps into a group: the child under the pointer replaces the group as the selection.
            // Groups with a vowidgettype attribute stay closed.
            if (e->GetAttribute(L"vowidgettype").empty() && isGroupLike(e) && asShape(e)) {
                asShape(e)->SetSelected(true);
                CSVGElement* t = FindTopElementAt(e, p.x, p.y);
                if (CSVGElementShape* tShape = asShape(t)) {
                    ClearSelection();
                    CSVGElement* r = t->GetParent();
                    const bool several = (r && r != m_pSvgRoot && r->GetChildCount() > 1)
                                         || t->GetShapeLeavesAllMerges().size() > 1;
                    AddToSelection(t, Qt::red, !several);
                    if (several)
                        emit sig_addSelectElement(tShape->getElementInfo(), true);
                    if (r && r != m_pSvgRoot && isSelectedShape(r))
                        m_bClampOnRelease = false;
                    RefreshElementTree(t->GetTopGroup());
                    m_bForegroundDirty = true;
                    ClearLayerImageCache();
                }
            }
        }
    } else {
        // Among several selected elements the one with the highest sort index under the pointer
        // wins: indices 2, 7 and 5 are tried as 7, 5, 2. The sort works on a copy, so the order of
        // m_listSelected stays.
        QList<CSVGElement*> sorted = m_listSelected;
        std::stable_sort(sorted.begin(), sorted.end(), [](CSVGElement* a, CSVGElement* b) {
            return a && b && a->GetSortIndex() < b->GetSortIndex();
        });
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
            CSVGElementShape* shape = asShape(*it);
            if (!shape || !hits(shape, p))
                continue;
            ClearSelection();
            AddToSelection(shape, Qt::red, false);
            m_adornmentCache.findOrCreate(shape, -1);
            m_bForegroundDirty = true;
            ClearLayerImageCache();
            emit sig_addSelectElement(shape->getElementInfo(), true);
            CSVGElement* parent = shape->GetParent();
            if (parent && parent != m_pSvgRoot && isSelectedShape(parent))
                m_bClampOnRelease = false;
            RefreshElementTree(shape->GetTopGroup());
            break;
        }
    }
    m_nMouseState = 0;
    return 0;
}

int CSVGDocument::OnRButtonDown(QPoint point)
{
    int cursor = 0;
    m_nMouseState = 1;
    const CSVGPoint p = ViewToCanvas(point);
    m_ptPress = point;
    m_ptLastMouse = point;
    ExitTextEdit();
    m_rcRubberBand = CSVGRect(float(point.x()), float(point.y()), 0, 0);
    m_rcTextSelect = m_rcRubberBand;
    // A shape under the pointer that is not selected becomes the selection,
    // so the menu that follows acts on it.
    if (!hits(m_pSelectGroup, p) && m_pSvgRoot) {
        const std::vector<CSVGElement*> children = m_pSvgRoot->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            CSVGElementShape* shape = asShape(*it);
            if (!shape || isHidden(shape) || !hits(shape, p))
                continue;
            ClearSelection();
            AddToSelection(shape, Qt::green, true);
            emit sig_addSelectElement(shape->getElementInfo(), true);
            cursor = 6;
            break;
        }
    }
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    return cursor;
}

int CSVGDocument::OnMButtonDown(int, int)
{
    // OnMouseMove tests this flag before the left button, so while it is set every move pans.
    m_bMButtonDown = true;
    m_nMouseState = 1;
    return 0;
}

int CSVGDocument::OnMButtonUp(int, int)
{
    m_bMButtonDown = false;
    return 0;
}

// --- pointer moves --------------------------------------------------------------------------------

void CSVGDocument::RefreshTopGroups()
{
    // Each tree once, however many of its elements are selected; when the
    // trees are most of the design's top level, the design is refreshed
    // in one walk instead of tree by tree.
    // The trees in selection order; a tree met again is dropped by a
    // sorted copy rather than a set that allocates for each.
    std::vector<std::pair<CSVGElement*, bool>> met; // tree, whether a group above the element
    met.reserve(size_t(m_listSelected.size()));
    for (CSVGElement* element : m_listSelected) {
        if (!element)
            continue;
        CSVGElement* top = element->GetTopGroup();
        const bool inGroup = top && top != element && top != m_pSvgRoot && asShape(top);
        met.emplace_back(inGroup ? top : element, inGroup);
    }
    std::vector<std::pair<CSVGElement*, size_t>> sorted(met.size());
    for (size_t i = 0; i < met.size(); ++i)
        sorted[i] = {met[i].first, i};
    // Pairs order by pointer, then by index, so equal pointers lie together with the first met in
    // front. For A, B, A with A at the lower address the order is A0, A2, B1, which marks entries
    // 0 and 1 as first and drops entry 2.
    std::sort(sorted.begin(), sorted.end());
    std::vector<char> first(met.size(), 0);
    for (size_t i = 0; i < sorted.size(); ++i)
        first[sorted[i].second] = i == 0 || sorted[i - 1].first != sorted[i].first;
    std::vector<CSVGElement*> trees;
    trees.reserve(met.size());
    // False from the start without a root, which guards the child count read below.
    bool allTopLevel = m_pSvgRoot != nullptr;
    for (size_t i = 0; i < met.size(); ++i) {
        if (!first[i])
            continue;
        CSVGElement* tree = met[i].first;
        if (met[i].second) {
            tree->SetAuxFlag(true);
            asShape(tree)->BuildPath();
        }
        trees.push_back(tree);
        allTopLevel = allTopLevel && tree->GetParent() == m_pSvgRoot;
    }
    // With 180 top-level children, 100 trees pass both tests and the root is walked once; with 300
    // they fall short of half and are refreshed one by one.
    constexpr size_t kWholeRefreshTrees = 64;
    if (allTopLevel && trees.size() >= kWholeRefreshTrees
        && trees.size() * 2 >= size_t(m_pSvgRoot->GetChildCount())) {
        RefreshElementTree(m_pSvgRoot);
        return;
    }
    for (CSVGElement* tree : trees)
        RefreshElementTree(tree);
}

// Copies with a stack of pairs, a source and the parent for its copy, instead of recursion; the
// pair without a parent yields the top copy. That copy then goes through the undo stack, moves by
// kCopyOffset and becomes the selection, so that the drag carries on with it. Returns false if the
// source is no shape or cannot be cloned.
bool CSVGDocument::DuplicateForDrag()
{
    CSVGElement* source = GetSingleSelected();
    if (!asShape(source) || !m_pSvgRoot)
        return false;
    // Element by element, with fresh ids and the drawing state; a text
    // makes its own content from its text, so its children are not copied.
    CSVGElement* copy = nullptr;
    std::vector<std::pair<CSVGElement*, CSVGElement*>> pending{{source, nullptr}};
    while (!pending.empty()) {
        const auto [from, parent] = pending.back();
        pending.pop_back();
        CSVGElement* to = from ? from->Clone(false) : nullptr;
        if (!to)
            continue;
        if (!to->GetTagName().empty())
            to->SetAttribute(L"id", MakeUniqueId(to->GetTagName()), false);
        if (parent)
            parent->AppendChild(to, true, true);
        else
            copy = to;
        copyShapeState(from, to);
        if (auto* text = dynamic_cast<CSVGElementText*>(to)) {
            text->UpdateLayoutTransform(true);
            text->UpdateTextTransform(true);
            continue;
        }
        const std::vector<CSVGElement*>& children = from->GetChildren();
        // Pushed last to first, so that they come off the stack in order: a, b, c goes on as c, b,
        // a and is appended as a, b, c.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(*it, to);
    }
    if (!copy)
        return false;
    if (CSVGElementShape* copyShape = asShape(copy))
        copyShape->SetSelected(false);
    // No other call here puts the copy under the root, so the push has to come before the shift
    // and the refresh.
    m_pUndoManager->push(new UndoCommandAdd(this, m_pSvgRoot, copy));
    UpdateRectAttributes(QTransform::fromTranslate(kCopyOffset, kCopyOffset), copy, false);
    RefreshElementTree(copy);
    RenumberElements();
    ClearSelection();
    AddToSelection(copy, Qt::green, true);
    if (CSVGElementShape* copyShape = asShape(copy))
        emit sig_addSelectElement(copyShape->getElementInfo(), true);
    InvalidateElementLayer();
    return true;
}

// Routes a move by what the press set up: the middle button pans, a held left button resizes,
// rotates or moves, copies with Alt, picks text or stretches the rubber band, and with no button
// only the hover shape changes.
int CSVGDocument::OnMouseMove(QPoint pos, bool ctrl, bool alt, bool space)
{
    m_ptMove = pos;
    const CSVGPoint cur = ViewToCanvas(pos);
    // Converted with the same matrix as cur, so that their difference is purely the pointer's
    // step.
    const CSVGPoint prev = ViewToCanvas(m_ptLastMouse);
    int cursor = 0;
    // A move of the selection damages the tiles it leaves and enters, so
    // the others keep their images.
    bool tilesDamaged = false;

    const auto pan = [this, pos](bool updatePlacement) {
        const QPoint d = pos - m_ptLastMouse;
        m_viewMatrix.Translate(float(d.x()), float(d.y()));
        const QPointF correction = ClampViewTo(QRectF(20, 20, m_nViewWidth - 20, m_nViewHeight - 20));
        // The signal reports the movement that took place: a step of 30 with a correction of -10
        // is sent as 20, and one cancelled out is not sent.
        const QPoint moved = d + QPoint(int(correction.x()), int(correction.y()));
        if (!moved.isNull())
            emit sig_canvasMove(moved.x(), moved.y());
        if (updatePlacement)
            UpdateNewShapePos();
        m_bBackgroundDirty = true;
        m_bForegroundDirty = true;
    };

    if (m_bMButtonDown) {
        pan(true);
    } else if (m_bLButtonDown) {
        // The handle of the press stays in charge for the whole drag, wherever the pointer goes.
        const int code = m_handleHit.code;
        if (code >= 0) {
            if (isBoxHandle(code)) {
                cursor = cursorForHandle(code);
                BeginTransformCommand();
                // A failed resize ends the drag: with the flag down, later moves only hover until
                // the next press.
                if (!ResizeByHandle(cur, ctrl)) {
                    m_bLButtonDown = false;
                    return 0;
                }
                // Cleared after the first step; the later ones would otherwise capture geometry
                // the drag has already changed.
                m_bCaptureBeforeState = false;
            } else if (isRotationZone(code)) {
                m_nMouseState = 3;
                cursor = 9;
                BeginTransformCommand();
                CSVGElementShape* group = asShape(m_pSelectGroup);
                if (m_handleHit.element && group) {
                    const QPointF c = group->GetRotateCenter();
                    const QLineF from(c, QPointF(cur.x, cur.y));
                    const QLineF to(c, QPointF(prev.x, prev.y));
                    // angleTo measures counter-clockwise from the new position to the old, which
                    // is the clockwise turn a positive rotation makes: about (0, 0), from (10, 0)
                    // to (0, 10) with y downwards, it gives 90. A slight turn the other way comes
                    // out just under 360.
                    const qreal theta = from.angleTo(to);
                    if (std::isfinite(theta)) {
                        RotateElementBy(svgedit::rotationAbout(c, theta), m_pSelectGroup, float(theta),
                                        m_bCaptureBeforeState);
                    }
                    for (CSVGElement* element : m_listSelected) {
                        CSVGElement* top = element ? element->GetTopGroup() : nullptr;
                        if (top && top != m_pSvgRoot)
                            RefreshElementTree(top);
                    }
                    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
                }
                m_bCaptureBeforeState = false;
                InvalidateElementLayer();
                m_bForegroundDirty = true;
            } else {
                cursor = 4;
                if (!ResizeByHandle(cur, ctrl)) {
                    m_bLButtonDown = false;
                    return 0;
                }
            }
        } else {
            QVector<CSVGElement*> sel = GetSelectedElements();
            // In canvas units, so at zoom 2 a pointer step of 10 pixels moves the selection by 5.
            const QTransform step = QTransform::fromTranslate(cur.x - prev.x, cur.y - prev.y);
            if (alt) {
                if (sel.size() == 1) {
                    // The copy follows the pointer from the step after the
                    // one that made it.
                    bool copied = false;
                    if (m_listPending.isEmpty()) {
                        copied = DuplicateForDrag();
                        // The null entry only makes the list non-empty, which keeps later moves of
                        // this drag from copying again, even when the copy failed.
                        m_listPending.append(nullptr);
                        sel = GetSelectedElements();
                        UpdateElementBound(m_pSelectGroup, true);
                    }
                    if (!copied && !sel.isEmpty()) {
                        UpdateRectAttributes(step, m_pSelectGroup, false);
                        m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
                        RefreshTopGroups();
                        m_bForegroundDirty = true;
                        // Clamped on each step here, while a plain drag is clamped at the release.
                        ClampSelectionToCanvas(sel);
                    }
                }
            } else if (!sel.isEmpty() && std::fabs(m_rcRubberBand.width) < 1) {
                // A rubber band fills the selection as it grows; without the width test above, its
                // next move would drag the elements it has just caught.
                if (!m_bDragStarted) {
                    m_nMouseState = 1;
                    m_bDragStarted = true;
                }
                CSVGElement* only = sel.size() == 1 ? sel.first() : nullptr;
                if (only && only->IsEditing() && only->GetType() == SVG_ELEM_TEXT) {
                    // Measured from the press, not from the last move, and possibly negative;
                    // toCanvas puts the corners in order.
                    m_rcTextSelect.width = float(pos.x() - m_ptPress.x());
                    m_rcTextSelect.height = float(pos.y() - m_ptPress.y());
                    m_bForegroundDirty = true;
                    if (auto* text = dynamic_cast<CSVGElementText*>(only))
                        text->SelectCharsInRect(toCanvas(m_rcTextSelect, m_viewMatrix));
                } else {
                    BeginTransformCommand();
                    UpdateRectAttributes(step, m_pSelectGroup, m_bCaptureBeforeState);
                    m_bCaptureBeforeState = false;
                    tilesDamaged = true;
                }
                RefreshTopGroups();
                m_bForegroundDirty = true;
                cursor = 6;
            } else if (space) {
                // With nothing selected, a left drag with space held pans like the middle button
                // but leaves out UpdateNewShapePos.
                pan(false);
            } else {
                m_rcRubberBand.width = float(pos.x()) - m_rcRubberBand.x;
                m_rcRubberBand.height = float(pos.y()) - m_rcRubberBand.y;
                m_bForegroundDirty = true;
                SelectByRubberBand();
            }
        }
    } else {
        if (hits(m_pSelectGroup, cur) && !isHidden(m_pSelectGroup))
            cursor = 6;
        if (m_pSelectGroup) {
            // Tested afresh under the pointer and after the shape test, so a handle's pointer
            // shape wins over the 6 set above.
            const HandleHit hover =
                m_adornmentCache.hitTestHandle(m_pSelectGroup, CSVGPoint(float(pos.x()), float(pos.y())));
            if (hover.code >= 0 || hover.subIndex >= 0)
                cursor = hover.code >= 0 ? cursorForHandle(hover.code) : 4;
            else if (isRotationZone(m_handleHit.code))
                cursor = 9;
        }
    }
    // Must follow every use of the old position, the pan included, or each step would be zero.
    m_ptLastMouse = pos;
    if (!tilesDamaged)
        ClearLayerImageCache();
    return cursor;
}
