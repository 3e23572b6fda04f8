// Handle hit tests, the selection area and the make record of a shape.
#include "svgelementshape.h"

#include "common.h"
#include "platearea.h"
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

// A default record: children are appended as its copies and filled in
// place, which saves making and dropping a default record each.
const STRUCT_ELEMENT_DATA& blankRecord()
{
    static const STRUCT_ELEMENT_DATA blank;
    return blank;
}

const std::wstring& visibilityName()
{
    static const std::wstring name = L"visibility";
    return name;
}

// QString::fromStdWString, an empty text shared rather than allocated.
QString recordText(const std::wstring& text)
{
    return text.empty() ? QStringLiteral("") : QString::fromStdWString(text);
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
    STRUCT_ELEMENT_DATA data;
    BuildRecord(data, &oversize);
    return data;
}

STRUCT_ELEMENT_DATA CSVGElementShape::BuildElementInfo(std::optional<QString>& oversize)
{
    STRUCT_ELEMENT_DATA data;
    BuildRecord(data, &oversize);
    return data;
}

STRUCT_ELEMENT_DATA CSVGElementShape::getSaveRecord()
{
    STRUCT_ELEMENT_DATA data;
    BuildRecord(data, nullptr);
    return data;
}

void CSVGElementShape::BuildRecord(STRUCT_ELEMENT_DATA& data, std::optional<QString>* oversize)
{
    // The machine and mat answers are read once for the whole tree (the
    // outermost record's pass serves the children).
    const platearea::LeafPass pass;
    const std::wstring& ctype = platearea::cutTypeOf(this);
    const bool scaledDashes = ctype == L"_ct_ck" || ctype == L"_ct_yw";
    const float scale = GetDocumentScale();
    const short type = GetType();

    data.orderIndex = int(GetSortIndex());
    data.pen = GetPen();
    if (scaledDashes) {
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
    data.text = recordText(GetText());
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
    const std::wstring visibility = oversize ? GetAttribute(visibilityName()) : std::wstring();
    if (oversize)
        data.cutTypeSupported = CutTypeSupportedWith(visibility);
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
        BuildMakeChildren(data, withChildren, visibility, *oversize);
    } else if (withChildren) {
        data.children.reserve(GetChildCount());
        for (CSVGElement* child : GetChildren()) {
            if (CSVGElementShape* shape = asShape(child)) {
                data.children.append(blankRecord());
                shape->BuildRecord(data.children.last(), nullptr);
            }
        }
    }

    data.goodsInfo = GetGoodsList();
    data.parentInfo = GetParentGoodsList();
    data.topicInfo = GetTopicList();
    // "aiStyleInfo" is no style property: the stored value is the answer.
    static const int aiStyleInfoId = g_svgUtil.GetAttributeId(L"aiStyleInfo");
    data.aiStyleInfo = recordText(StoredAttribute(aiStyleInfoId));
}

void CSVGElementShape::BuildMakeChildren(STRUCT_ELEMENT_DATA& data, bool withChildren,
                                         const std::wstring& visibility, std::optional<QString>& oversize)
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
            data.children.append(blankRecord());
            shape->BuildRecord(data.children.last(), &childOversize);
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
        oversize = OversizeOfShape(this, visibility, Common::Instance());
        data.oversizeCutType = oversize.value_or(QString());
    }
}
