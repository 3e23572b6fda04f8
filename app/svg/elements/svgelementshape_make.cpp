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
#include <unordered_map>

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// QString::fromStdWString without its general UCS-4 decoder when every
// character is a plain BMP one (the usual case): records convert every
// attribute of every shape, and the decoder dominated building them.
QString toQString(const std::wstring& text)
{
    for (const wchar_t c : text) {
        if (c < 0 || c > 0xFFFF || (c >= 0xD800 && c < 0xE000))
            return QString::fromStdWString(text);
    }
    QString result(int(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const wchar_t c : text)
        *out++ = QChar(ushort(c));
    return result;
}

// Attribute names as QStrings, converted once per name (per thread).
const QString& attributeNameOf(int id)
{
    static thread_local std::unordered_map<int, QString> names;
    auto it = names.find(id);
    if (it == names.end())
        it = names.emplace(id, QString::fromStdWString(g_svgUtil.GetAttributeName(id))).first;
    return it->second;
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
    return BuildElementInfo(oversize);
}

STRUCT_ELEMENT_DATA CSVGElementShape::BuildElementInfo(std::optional<QString>& oversize)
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
        std::wstring href = image->GetHref();
        if (href.empty())
            href = GetAttribute(L"href");
        if (href.empty())
            href = GetAttribute(L"xlink:href");
        if (!href.empty())
            data.imageHref = QString::fromStdWString(href);
    }

    data.cutTypeSupported = IsCutTypeSupported();
    auto* text = type == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(this) : nullptr;
    if (text) {
        data.textEditable = IsTextEditable();
        data.usesSvgFont = text->UsesSvgFont();
    }

    // The map itself, not a copy of it.
    for (const auto& [id, value] : AttributeMap()) {
        const QString& name = attributeNameOf(id);
        if (name == QLatin1String("xlink:href") || name == QLatin1String("href"))
            continue;
        data.attributes.insert(name, toQString(value));
    }

    // The records nest as deep as the elements; deeper content is refused.
    static thread_local int depth = 0;
    const SvgNestingGuard nesting(depth, "Element records");
    const bool withChildren = GetChildCount() > 0 && !text && !nesting.Refused();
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
            data.children.last() = shape->BuildElementInfo(childOversize);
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

    data.goodsInfo = GetGoodsList();
    data.parentInfo = GetParentGoodsList();
    data.topicInfo = GetTopicList();
    data.aiStyleInfo = QString::fromStdWString(GetAttribute(L"aiStyleInfo"));
    return data;
}
