#pragma once

#include "svgelementstyleable.h"
#include "svgpoint.h"
#include "svgrect.h"
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPainter;

// The drawable layer: the cached outline and the distorted and curved
// paths, the float bounding box, rotation and bound rectangle used by the
// canvas handles, the transforms accumulated by moves and the selection
// flags.
class CSVGElementShape : public CSVGElementStyleable
{
public:
    CSVGElementShape(CSVGDocument* document, const std::wstring& tag, short type);
    ~CSVGElementShape() override;

    bool IsShape() const override;
    void CollectAttributeNameIds(std::vector<int>& ids) const override;

    // --- drawable slots ------------------------------------------------------
    virtual void Draw(QPainter* painter, const CSVGMatrix* view);
    virtual void ScaleToSize(int width, int height);
    // y is truncated by the callers; text is never read or written.
    virtual bool HitTest(float x, int y, std::wstring& text, std::wstring& id);
    // Whether the rotated bound rectangle (the outline of a thin line) meets rect.
    virtual bool IntersectsRect(const CSVGRect& rect);
    virtual int HitTestHandle(int x, int y, const CSVGMatrix* view);
    // Raises the outline-live flag; concrete shapes rebuild their outline
    // (paths, rectangles, circles, lines and polylines only when stale).
    virtual void BuildPath();
    // Union of the shape children's boxes in this element's user space.
    virtual void UpdateBBox();
    // SetAttribute for walks that write each shape of the subtree
    // themselves: what SetAttribute would pass on to shape children is
    // left to the walk.
    virtual void SetAttributeBesideShapeChildren(const std::wstring& name, const std::wstring& value, bool notify);

    // --- drawing and the make record (svgelementshape_draw.cpp, _make.cpp) ----
    // Clips the painter by the element's clip path and those of its g ancestors.
    void ApplyClipPath(QPainter* painter, const CSVGMatrix* view);
    // What Draw paints for a plain leaf (a basic shape without clip path or
    // paint server): its outline filled and stroked, and nothing else.
    struct PlainDraw
    {
        QPainterPath path;
        QBrush brush;
        QPen pen;
        bool shown = false;
        bool fill = false;
    };
    // For a plain leaf, changes the element as Draw does and gives what it
    // would paint, so it can be painted elsewhere (PaintPlain, on any thread
    // as long as nothing else reads the path); false, changing nothing Draw
    // would not, for any other element.
    bool PlanPlainDraw(PlainDraw& plain);
    // Paints a plan as Draw paints its element, leaving the painter's pen
    // and brush set.
    static void PaintPlain(QPainter* painter, const PlainDraw& plain);
    // Whether the point lies in the selection area (the bound rect; a text
    // being edited uses its character boxes).
    bool HitTestSelectionArea(float x, float y);
    // The element's record for the make page, with its shape children.
    STRUCT_ELEMENT_DATA getElementInfo();
    // getElementInfo, also giving the oversize answer: none when all fits,
    // else the cut type that does not fit (which may be empty).
    STRUCT_ELEMENT_DATA BuildElementInfo(std::optional<QString>& oversize);
    // The record without the answers about the current machine and mats:
    // cutTypeSupported stays true and oversizeCutType empty; every other
    // field, children included, as getElementInfo gives it. What saving the
    // canvas reads, at a fraction of the cost.
    STRUCT_ELEMENT_DATA getSaveRecord();

    // --- paths ------------------------------------------------------------------
    // Distorted path, else curved path, else the outline (built first,
    // except for text, whose layout builds it).
    const QPainterPath& GetPainterPath();
    // Handed out for change: a live outline is built again at the next read.
    QPainterPath& OutlinePath()
    {
        SettleOutline();
        SetOutlineStale(true);
        m_bBoxIsOutlineBox = false;
        return m_outlinePath;
    }
    // For reading only: a live outline stays built (an outline that is not
    // live is stale already).
    const QPainterPath& ReadOutlinePath()
    {
        SettleOutline();
        return m_outlinePath;
    }
    QPainterPath& DistortPath()
    {
        m_bBoxIsOutlineBox = false;
        return m_distortPath;
    }
    QPainterPath& CurvedPath()
    {
        m_bBoxIsOutlineBox = false;
        return m_curvedPath;
    }
    void SetOutlinePath(const QPainterPath& path)
    {
        SettleOutline();
        m_bBoxIsOutlineBox = false;
        m_outlinePath = path;
        SetOutlineStale(true);
    }
    void SetDistortPath(const QPainterPath& path)
    {
        m_bBoxIsOutlineBox = false;
        m_distortPath = path;
    }
    void SetCurvedPath(const QPainterPath& path);
    virtual void TransformPaths(const QTransform& transform);
    // GetPainterPath().boundingRect(), when the element keeps that box
    // without reading the path; only for a path neither empty nor ending
    // in a lone move.
    virtual std::optional<QRectF> KnownPainterPathBound() const { return std::nullopt; }
    // Notes that the unturned path's box is its painted outline's box, as
    // a move of both alike leaves it; the note holds while the outline
    // is neither changed nor handed out for change and the box stays.
    void NoteBoxIsOutlineBox();
    // GetPainterPath().boundingRect() as the box so noted; none without a
    // note that still holds.
    std::optional<QRectF> NotedOutlineBox();
    void InvalidatePath() { SetAuxFlag(true); }

    // --- rotation and frame --------------------------------------------------------
    void SetRotateAngle(float degrees) { m_fRotateAngle = degrees; }
    float GetRotateAngle() const { return m_fRotateAngle; }
    void SetRotateCenter(const QPointF& center) { m_ptRotateCenter = center; }
    QPointF GetRotateCenter() const { return m_ptRotateCenter; }
    void SetBoundRect(const QRectF& rect)
    {
        m_bBoxIsOutlineBox = false;
        m_rcBound = rect;
    }
    QRectF GetBoundRect() const { return m_rcBound; }
    // Translate to the centre, rotate by angle degrees, translate back.
    QTransform RotationTransform(float angle) const;
    QRectF GetRotatedBoundRect() const;
    CSVGRect GetRotatedBox() const;

    // --- bounding box ----------------------------------------------------------------
    // The box grown by the computed stroke width on every side.
    CSVGRect GetBBox();
    CSVGRect GetOwnBBox() const { return m_bbox; }

    // --- transforms --------------------------------------------------------------------
    // The numbers of a matrix and the text CSVGMatrix::ToString gives them.
    struct MatrixText
    {
        float numbers[6] = {};
        std::wstring text;
    };
    // Moves the element and its shape descendants; own, when given, gets
    // the translate transform written on the element itself.
    void AddTranslateTransform(const QTransform& transform, MatrixText* own = nullptr);
    void SetTotalTransform(const QTransform& transform);
    // Sets the translate transform of the element and of its shape
    // descendants (undo puts back what AddTranslateTransform changed).
    void SetTranslateTransform(const QTransform& transform);
    QTransform GetTotalTransform() const { return m_pMoves ? m_pMoves->total : QTransform(); }
    QTransform GetTranslateTransform() const { return m_pMoves ? m_pMoves->translate : QTransform(); }
    CSVGMatrix GetTotalMatrix() const;

    // --- style access --------------------------------------------------------------------
    std::wstring GetStyleValue(int id) { return GetComputedStyleValue(id); }
    std::wstring GetStyleValueByName(const std::wstring& name);
    const QBrush& GetBrush() { return GetFillBrush(); }
    const QPen& GetPen() { return GetStrokePen(); }

    // --- flags --------------------------------------------------------------------------------
    void SetSelected(bool selected) { m_bSelected = selected; }
    bool IsSelected() const { return m_bSelected; }
    void SetLineKind(int kind) { m_nLineKind = kind; }
    int GetLineKind() const { return m_nLineKind; }
    CSVGPoint GetMoveOffset() const { return m_ptMoveOffset; }
    void StoreMoveOffset(const CSVGPoint& offset) { m_ptMoveOffset = offset; }
    void SetInSelectionRecursive(bool inSelection);
    bool IsInSelection() const { return m_bInSelection; }
    // The box's "rect-*" texts wait for the written-once pass of a load.
    void SetBoxTextPending(bool pending) { m_bBoxTextPending = pending; }
    bool IsBoxTextPending() const { return m_bBoxTextPending; }

protected:
    // Fills a default record with the machine answers when oversize is
    // given (it receives the oversize answer), without them when it is null.
    void BuildRecord(STRUCT_ELEMENT_DATA& data, std::optional<QString>* oversize);
    // The make records of the children and the oversize answer of data;
    // visibility is GetAttribute's. pooled: see BuildPooledChildren.
    void BuildMakeChildren(STRUCT_ELEMENT_DATA& data, bool withChildren, const std::vector<CSVGElementShape*>& pooled,
                           int minPerRange, bool buildOutlines, const std::wstring& visibility,
                           std::optional<QString>& oversize);
    // The records of pooled (the shape children, in order) built on the load
    // pool into data.children, minPerRange children a range at the least;
    // buildOutlines: each child's outline is built as this group's outline
    // walk would. oversizes, when given, receives each one's answer.
    void BuildPooledChildren(STRUCT_ELEMENT_DATA& data, const std::vector<CSVGElementShape*>& pooled,
                             bool buildOutlines, int minPerRange, std::vector<std::optional<QString>>* oversizes);

    // --- helpers for the concrete shapes --------------------------------------------
    // Stores the number attribute the table names and marks the outline for
    // rebuilding (notify also raises the live flag); false when name is not
    // in the table.
    bool SetNumberMember(const std::wstring& name, const std::wstring& value, bool notify,
                         std::initializer_list<std::pair<const wchar_t*, float*>> members);
    // The computed stroke width; 0 when none is set.
    float StrokeWidth();
    // A view point in the element's user space.
    CSVGPoint LocalPoint(float x, int y) const;
    // Whether the view point lies in the ellipse grown by the stroke width.
    bool HitsEllipse(float x, int y, float cx, float cy, float rx, float ry);
    // The rectangle's corners as a closed polygon, mapped by rotation when given.
    static QPolygonF CornerPolygon(const QRectF& rect, const QTransform* rotation = nullptr);
    // Hands out the element's id on a hit; returns hit.
    bool ReportHit(bool hit, std::wstring& id);
    // Refreshes the box and works out the factors that bring it to width x
    // height, then lowers the outline-live flag and clears the outline. False,
    // with nothing changed, when the box has no width or height.
    bool BeginScale(int width, int height, float& sx, float& sy);
    void ScaleBBox(float sx, float sy);
    // Whether a live outline was built from the current geometry and can be
    // read as it is; BuildPath overrides that cache call FinishBuild last.
    bool OutlineCurrent() const { return GetAuxFlag() && !IsOutlineStale(); }
    void FinishBuild()
    {
        CSVGElementShape::BuildPath();
        SetOutlineStale(false);
    }
    // Makes the outline of a shape that makes it when first read; every
    // read of m_outlinePath outside the shape's own code comes after it.
    virtual void SettleOutline() {}

    CSVGRect m_bbox;
    // Beside the box, where the paths' alignment would leave a hole.
    float m_fRotateAngle = 0.0f;
    QPainterPath m_outlinePath;
    QPainterPath m_distortPath;
    QPainterPath m_curvedPath;
    CSVGPoint m_ptMoveOffset;
    QPointF m_ptRotateCenter;
    QRectF m_rcBound;
    // The transforms moves and turns gave the element; most elements keep
    // both at identity and never make the block.
    struct MoveTransforms
    {
        QTransform translate;
        QTransform total;
    };
    std::unique_ptr<MoveTransforms> m_pMoves;
    // The block, made (both identity) on the first change.
    MoveTransforms& MovesForChange()
    {
        if (!m_pMoves)
            m_pMoves = std::make_unique<MoveTransforms>();
        return *m_pMoves;
    }
    int m_nLineKind = 0;
    bool m_bSelected = false;
    bool m_bInSelection = false;
    bool m_bBoxTextPending = false;
    // Whether the box was noted to be the painted outline's box.
    bool m_bBoxIsOutlineBox = false;
};
