// Painting of a shape on the design canvas by its cut type ("ctype") and its
// previous cut type ("pre-ctype"), and the clip paths of the element chain.
#include "svgelementshape.h"

#include "svgdocument.h"
#include "svgelementclippath.h"
#include "svgelementimage.h"
#include "svgelementlineargradient.h"
#include "svgelementpattern.h"
#include "svgelementradialgradient.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "svgutil.h"
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// Restores the painter on every way out of Draw.
class PainterSaver
{
public:
    // The painter must not be null, as it is used at once; Draw tests it before making the saver.
    explicit PainterSaver(QPainter* painter) : m_painter(painter) { m_painter->save(); }
    ~PainterSaver() { m_painter->restore(); }
    PainterSaver(const PainterSaver&) = delete;
    PainterSaver& operator=(const PainterSaver&) = delete;

private:
    QPainter* m_painter;
};

// The kinds that paint no outline of their own: Draw passes on to their children, and
// PlanPlainDraw leaves them to Draw.
bool drawsChildren(const CSVGElement* element)
{
    switch (element->GetType()) {
    case SVG_ELEM_G:
    case SVG_ELEM_DISTORT:
    case SVG_ELEM_SVG:
    case SVG_ELEM_A:
    case SVG_ELEM_SYMBOL:
        return true;
    case SVG_ELEM_MERGE:
        // Only merge types 6 and 7 show their children; another merge goes on in Draw as a single
        // shape with its own outline.
        return element->GetMergeType() == 6 || element->GetMergeType() == 7;
    default:
        return false;
    }
}

// Accepts null, so callers need to test only the result.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// The outline pen by cut type: the stroke's own or the cut type's mark.
QPen canvasPen(CSVGElementShape* shape, const std::wstring& ctype, const std::wstring& preCtype, float scale,
               bool inDocument, CSVGElementText* text)
{
    QPen pen = shape->GetStrokePen();
    // A stroke without a pen style stays invisible through the width and colour changes below. Two
    // branches differ: a dash pattern turns the style into a custom dash, and "_ct_yd" starts from
    // a new solid pen.
    if (pen.style() != Qt::NoPen) {
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::SquareCap);
    }
    const QColor black(Qt::black);
    if (ctype == L"_ct_hb" || ctype == L"_ct_vav") {
        // These two cut types keep the stroke's own colour and style. A width of 3 at scale 2
        // becomes 1.5.
        if (inDocument)
            pen.setWidthF(pen.widthF() / scale);
    } else if (ctype == L"_ct_yw" || ctype == L"_ct_ck") {
        // The gap is half the dash, and both grow with the scale: at scale 2, "_ct_yw" gives 40 on
        // and 20 off, "_ct_ck" 20 and 10. Qt counts dashes in pen widths, so the width of 1 set
        // below keeps these numbers as lengths.
        const qreal dash = ctype == L"_ct_yw" ? 20 : 10;
        pen.setDashPattern({qreal(scale) * dash, qreal(scale) * dash / 2});
        pen.setColor(black);
        pen.setWidthF(1);
    } else if (ctype == L"_ct_yd") {
        // A new pen drops the stroke's style, dashes, join and cap, so the mark is a solid line
        // whatever the stroke was.
        pen = QPen();
        pen.setWidthF(1.0 / scale);
        pen.setColor(QColor(26, 153, 162, 255));
    } else if (ctype == L"_ct_pc") {
        // Draw gives such a text no solid fill, so its lines carry the fill colour instead.
        // Anything else of this cut type keeps its stroke only when the previous cut type was
        // "_ct_hb".
        if (text && text->UsesSvgFont()) {
            pen.setWidth(1);
            pen.setColor(QColor(QString::fromStdWString(shape->GetAttribute(L"fill"))));
        } else if (preCtype != L"_ct_hb") {
            pen.setStyle(Qt::NoPen);
        }
    } else if (ctype == L"_ct_ax") {
        pen.setWidthF(2.0 / scale);
        pen.setColor(black);
    } else if (ctype == L"_ct_dk") {
        pen.setColor(black);
        pen.setWidthF(1);
    } else if (preCtype == L"_ct_yd") {
        // Reached only when the cut type is none of those above; the previous one alone then hides
        // the outline.
        pen.setStyle(Qt::NoPen);
    } else {
        // An empty or unlisted cut type ends here with a thin black line, 0.5 wide at scale 2.
        pen.setWidthF(1.0 / scale);
        pen.setColor(black);
    }
    return pen;
}

// canvasPen for a leaf that is not text, kept for the next call on this
// thread: neighbours mostly share their stroke and cut type, and then share
// one pen too, made once.
const QPen& plainPen(CSVGElementShape* shape, const std::wstring& ctype, const std::wstring& preCtype, float scale,
                     bool inDocument)
{
    // Holds the last pen and every input canvasPen reads when it has no text. An input added to
    // canvasPen must be added here and to the comparison, or a shape could get its neighbour's
    // pen.
    struct Made
    {
        QPen source;
        std::wstring ctype;
        std::wstring preCtype;
        float scale = 0.0f;
        bool inDocument = false;
        bool set = false;
        QPen pen;
    };
    thread_local Made last;
    const QPen& source = shape->GetStrokePen();
    if (!last.set || last.scale != scale || last.inDocument != inDocument || last.ctype != ctype
        || last.preCtype != preCtype || !(last.source == source)) {
        last.pen = canvasPen(shape, ctype, preCtype, scale, inDocument, nullptr);
        last.source = source;
        last.ctype = ctype;
        last.preCtype = preCtype;
        last.scale = scale;
        last.inDocument = inDocument;
        last.set = true;
    }
    // The reference is to the thread's single slot, which the next call may overwrite; a caller
    // that keeps the pen must copy it.
    return last.pen;
}

// A fill only these cut types paint with the element's solid brush.
bool fillsSolid(const std::wstring& ctype)
{
    return ctype == L"_ct_jc" || ctype == L"_ct_pc" || ctype == L"_ct_bw";
}

// Whether a g ancestor names a clip path. A picture holds no style of its
// own, so its computed style does not take the group's clip-path.
bool clippedByGroup(const CSVGElement* element)
{
    // Stops at the first parent that is not a g, as ApplyClipPath does, so both look at the same
    // ancestors.
    for (CSVGElement* parent = element->GetParent(); parent && parent->GetType() == SVG_ELEM_G;
         parent = parent->GetParent()) {
        CSVGElementShape* group = asShape(parent);
        if (group && !group->GetSpecifiedStyle().value(SVG_ATTR_CLIP_PATH).empty())
            return true;
    }
    return false;
}

} // namespace

// Paints in a fixed order: containers and uses hand over to other shapes, then come clip, picture,
// fill and outline. PlanPlainDraw and PaintPlain repeat the fill and outline steps for basic
// shapes, so a change to either step belongs in both places.
void CSVGElementShape::Draw(QPainter* painter, const CSVGMatrix* view)
{
    if (!painter)
        return;
    // One counter per thread, shared by all elements, so it follows the recursion through children
    // and uses. A refused call returns before the painter is saved or the changed flag cleared.
    static thread_local int depth = 0;
    const SvgNestingGuard nesting(depth, "Drawing");
    if (nesting.Refused())
        return;
    // Clip, transform, pen and brush set from here on end with this element and do not reach the
    // next sibling.
    PainterSaver saver(painter);
    SetChanged(false);

    // For a container this ends the walk, so none of its children are drawn either.
    if (ComputedStyleRef(SVG_ATTR_VISIBILITY) == L"hidden" || ComputedStyleRef(SVG_ATTR_DISPLAY) == L"none")
        return;

    const short type = GetType();
    if (drawsChildren(this)) {
        for (CSVGElement* child : GetChildren()) {
            if (CSVGElementShape* shape = asShape(child))
                shape->Draw(painter, view);
        }
        return;
    }
    // A selected boolean merge is painted on the document's foreground
    // layer; text content is painted by its text.
    const int mergeType = GetMergeType();
    if ((type == SVG_ELEM_MERGE && mergeType >= 2 && mergeType <= 5 && IsSelected())
        || type == SVG_ELEM_TEXTCONTENT)
        return;

    if (type == SVG_ELEM_USE) {
        std::wstring reference = GetAttribute(L"xlink:href");
        if (reference.empty())
            reference = GetAttribute(L"href");
        CSVGDocument* document = GetDocument();
        CSVGElement* target = document ? document->GetElementById(g_svgUtil.GetUrlRefId(reference)) : nullptr;
        // A use reached again through its own target (a cycle of uses, or
        // a use inside the group it shows) is not drawn a second time.
        static thread_local std::vector<const CSVGElement*> drawingUses;
        if (target && target != this
            && std::find(drawingUses.begin(), drawingUses.end(), this) == drawingUses.end()) {
            if (CSVGElementShape* shape = asShape(target)) {
                drawingUses.push_back(this);
                // Takes this use off the list even if drawing throws. Nested uses leave in reverse
                // order, so the last entry is this one.
                struct Done
                {
                    ~Done() { drawingUses.pop_back(); }
                } done;
                shape->Draw(painter, view);
            }
        }
        return;
    }

    if (!ComputedStyleRef(SVG_ATTR_CLIP_PATH).empty() || (type == SVG_ELEM_IMAGE && clippedByGroup(this)))
        ApplyClipPath(painter, view);

    if (type == SVG_ELEM_IMAGE) {
        auto* image = dynamic_cast<CSVGElementImage*>(this);
        const QTransform viewTransform = view ? g_svgUtil.MatrixToQTransform(*view) : QTransform();
        // Qt applies the left factor first: the picture's own transform, then the view. The
        // picture is drawn at the origin, so its place comes from this transform alone.
        painter->setTransform(GetTotalTransform() * viewTransform);
        if (image)
            painter->drawImage(QPointF(0, 0), image->GetImage());
        painter->setTransform(viewTransform);
        return;
    }

    // Neither is a style property: the stored values, without copies.
    static const int ctypeId = g_svgUtil.GetAttributeId(L"ctype");
    static const int preCtypeId = g_svgUtil.GetAttributeId(L"pre-ctype");
    const std::wstring& ctype = StoredAttribute(ctypeId);
    const std::wstring& preCtype = StoredAttribute(preCtypeId);
    const float scale = GetDocumentScale();
    const bool inDocument = GetDocument() != nullptr;
    auto* text = type == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(this) : nullptr;

    // Fill.
    GetFillBrush();
    // GetFillBrush is called just before and its result dropped; keep it ahead of IsFillSolid, as
    // PlanPlainDraw does.
    if (IsFillSolid() && fillsSolid(ctype)) {
        SetAuxFlag(false);
        const QPainterPath& path = GetPainterPath();
        QBrush brush = GetFillBrush();
        // The brush is a copy, so the grey stays on the canvas and the element keeps its fill.
        if (ctype == L"_ct_pc" && preCtype == L"_ct_yd")
            brush.setColor(QColor(0x49, 0x49, 0x49));
        if (text) {
            if (text->UsesSvgFont())
                brush.setStyle(Qt::NoBrush);
            if (text->IsEditing()) {
                QColor color = brush.color();
                // A text being edited is see-through: half opaque when straight, 0.3 when curved.
                // A brush switched off above stays off, because setting a colour leaves the style
                // alone.
                color.setAlphaF(text->GetCurvature() == 0 ? 0.5 : 0.3);
                brush.setColor(color);
            }
        }
        if (brush.style() != Qt::NoBrush && !path.isEmpty())
            painter->fillPath(path, brush);
    } else {
        CSVGDocument* document = GetDocument();
        const std::wstring id = g_svgUtil.GetUrlRefId(GetComputedStyleValue(SVG_ATTR_FILL));
        // A solid fill under another cut type comes here too. Without a paint server nothing is
        // filled and only the outline shows.
        CSVGElement* server = document && !id.empty() ? document->GetElementById(id) : nullptr;
        if (server) {
            SetAuxFlag(false);
            painter->setBrush(Qt::NoBrush);
            QBrush brush(Qt::NoBrush);
            const std::wstring opacityText = GetComputedStyleValue(SVG_ATTR_FILL_OPACITY);
            const float opacity = g_svgUtil.StrToNumber(opacityText);
            // Gradients are fitted to the bounding box and take the fill opacity; a pattern takes
            // the box only. Any other kind of element leaves the brush empty, and nothing is
            // filled.
            if (auto* linear = dynamic_cast<CSVGElementLinearGradient*>(server))
                brush = linear->CreateBrush(GetBBox(), opacity);
            else if (auto* radial = dynamic_cast<CSVGElementRadialGradient*>(server))
                brush = radial->CreateBrush(GetBBox(), opacity);
            else if (auto* pattern = dynamic_cast<CSVGElementPattern*>(server))
                brush = pattern->CreateBrush(GetBBox());
            if (brush.style() != Qt::NoBrush && !GetPainterPath().isEmpty())
                painter->fillPath(GetPainterPath(), brush);
        }
    }

    // Without this, drawPath below would fill the path as well as stroke it.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(canvasPen(this, ctype, preCtype, scale, inDocument, text));

    // Outline.
    if (!text) {
        SetAuxFlag(false);
        painter->drawPath(GetPainterPath());
        return;
    }
    if (text->IsEditing()) {
        // A distorted text is painted from its outline, with fill and pen in one call; otherwise
        // the text draws itself.
        if (!m_distortPath.isEmpty()) {
            painter->setBrush(GetFillBrush());
            painter->drawPath(m_outlinePath);
        } else {
            text->DrawEditingText(painter);
        }
        // Only the centre of each box is turned back by the shape's angle; the box keeps its size
        // and stays upright.
        const QTransform inverse = m_fRotateAngle != 0 ? RotationTransform(-m_fRotateAngle) : QTransform();
        const QMap<int, CSVGRect> boxes = text->CollectCharBoxes();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(QColor(0, 0, 0, 50)));
        for (int index : text->GetSelectedCharRange()) {
            CSVGRect box = boxes.value(index);
            // A selected index without a box gets a default one from the map, cleared before the
            // size test.
            if (!boxes.contains(index))
                box.Clear();
            if (box.width < 1 || box.height < 1)
                continue;
            QRectF rect(box.x, box.y, box.width, box.height);
            rect.moveCenter(inverse.map(rect.center()));
            painter->drawRect(rect);
        }
    } else {
        painter->drawPath(GetPainterPath());
    }
    if (g_svgUtil.StrToNumber(GetAttribute(L"text-curvature-circle")) != 0 && text->GetCurvature() != 0)
        text->DrawCurveGuide(painter, scale);
}

// True means the plan is complete and PaintPlain can paint it; false means the shape needs Draw.
// The changed flag is cleared only on the way to true, so a refused shape still carries it.
bool CSVGElementShape::PlanPlainDraw(PlainDraw& plain)
{
    // The steps of Draw for a basic shape, in its order, without a painter.
    static const int ctypeId = g_svgUtil.GetAttributeId(L"ctype");
    static const int preCtypeId = g_svgUtil.GetAttributeId(L"pre-ctype");
    if (!IsBasicShapeType(GetType()) || drawsChildren(this))
        return false;
    if (ComputedStyleRef(SVG_ATTR_VISIBILITY) == L"hidden" || ComputedStyleRef(SVG_ATTR_DISPLAY) == L"none") {
        SetChanged(false);
        // Wipes whatever an earlier plan left; PaintPlain then relies on a default plan not being
        // shown.
        plain = PlainDraw();
        return true;
    }
    if (!ComputedStyleRef(SVG_ATTR_CLIP_PATH).empty())
        return false;
    const std::wstring& ctype = StoredAttribute(ctypeId);
    const std::wstring& preCtype = StoredAttribute(preCtypeId);
    GetFillBrush();
    const bool solid = IsFillSolid() && fillsSolid(ctype);
    // Another fill may name a paint server, which Draw looks up.
    if (!solid) {
        CSVGDocument* document = GetDocument();
        const std::wstring id = g_svgUtil.GetUrlRefId(ComputedStyleRef(SVG_ATTR_FILL));
        if (document && !id.empty() && document->GetElementById(id))
            return false;
    }

    SetChanged(false);
    plain.shown = true;
    // The plan may be reused, so this is reset. An old brush may remain, but PaintPlain reads it
    // only when fill is set.
    plain.fill = false;
    if (solid) {
        SetAuxFlag(false);
        plain.brush = GetFillBrush();
        if (ctype == L"_ct_pc" && preCtype == L"_ct_yd")
            plain.brush.setColor(QColor(0x49, 0x49, 0x49));
        plain.fill = plain.brush.style() != Qt::NoBrush && !GetPainterPath().isEmpty();
    }
    // Copied out of the thread's slot, so planning the next shape cannot change this pen.
    plain.pen = plainPen(this, ctype, preCtype, GetDocumentScale(), GetDocument() != nullptr);
    SetAuxFlag(false);
    plain.path = GetPainterPath();
    return true;
}

// Works from the plan alone and does not save the painter: its pen and brush stay set afterwards.
void CSVGElementShape::PaintPlain(QPainter* painter, const PlainDraw& plain)
{
    if (!painter || !plain.shown)
        return;
    // One call fills and then strokes, as fillPath and drawPath do in turn,
    // with the path's outline made once.
    painter->setPen(plain.pen);
    if (plain.fill)
        painter->setBrush(plain.brush);
    else
        painter->setBrush(Qt::NoBrush);
    painter->drawPath(plain.path);
}

void CSVGElementShape::ApplyClipPath(QPainter* painter, const CSVGMatrix* view)
{
    if (!painter)
        return;
    // The element first, then each g ancestor in turn.
    for (CSVGElementShape* element = this; element;) {
        // The specified style gives a clip only where an element names it, so each is placed by
        // the matrix of its own element.
        const std::wstring clip = element->GetSpecifiedStyle().value(SVG_ATTR_CLIP_PATH);
        if (!clip.empty()) {
            CSVGMatrix matrix = view ? *view : CSVGMatrix();
            matrix.Multiply(element->GetCTM());
            // Must come before setClipPath, which reads the path in the current transform. It is
            // not put back here; the saver in Draw does that.
            painter->setTransform(g_svgUtil.MatrixToQTransform(matrix));
            CSVGDocument* document = element->GetDocument();
            CSVGElement* target =
                document ? document->GetElementById(g_svgUtil.GetUrlRefId(clip)) : nullptr;
            // An unknown id or another kind of element adds no clip and leaves those already set.
            if (auto* clipPath = dynamic_cast<CSVGElementClipPath*>(target)) {
                clipPath->BuildPath();
                // Clips narrow each other: one from 0 to 100 on the shape and one from 50 to 150
                // on its group leave 50 to 100.
                painter->setClipPath(clipPath->OutlinePath(), Qt::IntersectClip);
            }
        }
        CSVGElement* parent = element->GetParent();
        element = parent && parent->GetType() == SVG_ELEM_G ? dynamic_cast<CSVGElementShape*>(parent) : nullptr;
    }
}
