// Handle hit tests, the selection area and the make record of a shape.
#include "svgelementshape.h"

#include "common.h"
#include "svgelementimage.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "svgutil.h"
#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

} // namespace

int CSVGElementShape::HitTestHandle(int x, int y, const CSVGMatrix* view)
{
    CSVGMatrix matrix = view ? *view : CSVGMatrix();
    matrix.Multiply(GetCTM());
    matrix.Invert();
    const CSVGPoint point = CSVGPoint(float(x), float(y)).Transform(matrix);

    const CSVGRect box = GetBBox();
    const auto toInt = [](float v) {
        return std::isfinite(v) ? int(std::max(-2.0e9f, std::min(2.0e9f, v))) : 0;
    };
    const int bx = toInt(box.x);
    const int by = toInt(box.y);
    const int bw = toInt(box.width);
    const int bh = toInt(box.height);
    struct Handle
    {
        int code;
        double hx;
        double hy;
    };
    // Corners first, then the edge middles, then the rotation handle.
    const Handle handles[] = {
        {100001, double(bx), double(by)},
        {100003, double(bx) + bw, double(by)},
        {100007, double(bx), double(by) + bh},
        {100005, double(bx) + bw, double(by) + bh},
        {100008, double(bx), double(by) + bh / 2},
        {100002, double(bx) + bw / 2, double(by)},
        {100004, double(bx) + bw, double(by) + bh / 2},
        {100006, double(bx) + bw / 2, double(by) + bh},
        {100009, double(bx) + bw / 2, double(by) - 30},
    };
    for (const Handle& handle : handles) {
        if (std::fabs(handle.hx - point.x) < 3 && std::fabs(handle.hy - point.y) < 3)
            return handle.code;
    }
    return -1;
}

bool CSVGElementShape::HitTestSelectionArea(float x, float y)
{
    const QPointF point(x, y);
    auto* text = GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(this) : nullptr;
    if (text && IsEditing()) {
        QRectF frame = text->GetCharBoxesBound();
        QPainterPath outline = m_outlinePath;
        if (m_fRotateAngle != 0)
            outline = RotationTransform(-m_fRotateAngle).map(outline);
        frame.setWidth(outline.boundingRect().width() + 5);
        return frame.contains(point);
    }
    return m_rcBound.contains(point);
}

STRUCT_ELEMENT_DATA CSVGElementShape::getElementInfo()
{
    std::optional<QString> oversize;
    return BuildRecord(&oversize);
}

STRUCT_ELEMENT_DATA CSVGElementShape::BuildElementInfo(std::optional<QString>& oversize)
{
    return BuildRecord(&oversize);
}

STRUCT_ELEMENT_DATA CSVGElementShape::getSaveRecord()
{
    return BuildRecord(nullptr);
}

STRUCT_ELEMENT_DATA CSVGElementShape::BuildRecord(std::optional<QString>* oversize)
{
    STRUCT_ELEMENT_DATA data;
    const std::wstring ctype = GetAttribute(L"ctype");
    const float scale = GetDocumentScale();
    const short type = GetType();

    data.orderIndex = int(GetSortIndex());
    data.pen = GetPen();
    if (ctype == L"_ct_ck" || ctype == L"_ct_yw") {
        const QVector<qreal> pattern = data.pen.dashPattern();
        if (pattern.size() > 1)
            data.pen.setDashPattern({pattern[0] * scale, pattern[1] * scale});
    }
    data.brush = GetBrush();
    data.path = GetPainterPath();
    data.outlinePath = m_outlinePath;
    data.rotateCenter = m_ptRotateCenter;
    data.rotateAngle = m_fRotateAngle;
    data.boundRect = m_rcBound;
    data.scale = scale;
    data.type = type;
    data.mergeType = GetMergeType();
    data.text = QString::fromStdWString(GetText());
    data.lineKind = m_nLineKind;

    if (auto* image = type == SVG_ELEM_IMAGE ? dynamic_cast<CSVGElementImage*>(this) : nullptr) {
        data.sourceImage = image->GetImage();
        // The picture's text is shared with the element, not converted again.
        QString href = image->GetHrefText();
        if (href.isEmpty())
            href = QString::fromStdWString(GetAttribute(L"href"));
        if (href.isEmpty())
            href = QString::fromStdWString(GetAttribute(L"xlink:href"));
        if (!href.isEmpty())
            data.imageHref = href;
    }

    // Whether the machine can make it is asked only for the make records.
    if (oversize)
        data.cutTypeSupported = IsCutTypeSupported();
    auto* text = type == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(this) : nullptr;
    if (text) {
        data.textEditable = IsTextEditable();
        data.usesSvgFont = text->UsesSvgFont();
    }

    data.attributes = GetRecordAttributes();

    // The records nest as deep as the elements; deeper content is refused.
    static thread_local int depth = 0;
    const SvgNestingGuard nesting(depth, "Element records");
    const bool withChildren = GetChildCount() > 0 && !text && !nesting.Refused();
    if (oversize) {
        BuildMakeChildren(data, withChildren, *oversize);
    } else if (withChildren) {
        data.children.reserve(GetChildCount());
        for (CSVGElement* child : GetChildren()) {
            if (CSVGElementShape* shape = asShape(child)) {
                data.children.append(STRUCT_ELEMENT_DATA());
                data.children.last() = shape->BuildRecord(nullptr);
            }
        }
    }

    data.goodsInfo = GetGoodsList();
    data.parentInfo = GetParentGoodsList();
    data.topicInfo = GetTopicList();
    data.aiStyleInfo = QString::fromStdWString(GetAttribute(L"aiStyleInfo"));
    return data;
}

void CSVGElementShape::BuildMakeChildren(STRUCT_ELEMENT_DATA& data, bool withChildren,
                                         std::optional<QString>& oversize)
{
    // The oversize walk over the leaves is answered from the children's
    // records where it would repeat theirs: linear in the size of the tree,
    // not in its size times its depth.
    const bool fromChildren = withChildren && IsOversizeWalkRoot(this);
    oversize.reset();
    if (withChildren) {
        Common* common = fromChildren ? Common::Instance() : nullptr;
        data.children.reserve(GetChildCount());
        for (CSVGElement* child : GetChildren()) {
            CSVGElementShape* shape = asShape(child);
            if (!shape)
                continue;
            std::optional<QString> childOversize;
            data.children.append(STRUCT_ELEMENT_DATA());
            data.children.last() = shape->BuildRecord(&childOversize);
            if (fromChildren && !oversize) {
                if (!OversizeWalkEnters(shape) && IsOversizeWalkRoot(shape))
                    childOversize = OversizeOfLeaf(shape, common);
                oversize = childOversize;
            }
        }
    }
    if (fromChildren) {
        data.oversizeCutType = oversize.value_or(QString());
    } else if (IsOversizeWalkRoot(this)) {
        oversize = OversizeOfLeaves();
        data.oversizeCutType = oversize.value_or(QString());
    } else {
        // A lone leaf: the walk over it is the leaf itself.
        oversize = OversizeOfLeaf(this, Common::Instance());
        data.oversizeCutType = oversize.value_or(QString());
    }
}
