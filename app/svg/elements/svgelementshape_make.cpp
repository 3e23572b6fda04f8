// Handle hit tests, the selection area and the make record of a shape.
#include "svgelementshape.h"

#include "common.h"
#include "platearea.h"
#include "svgelementimage.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "svgparallel.h"
#include "svgutil.h"
#include <cmath>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <functional>

namespace {

// Only shape classes answer IsShape.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? static_cast<CSVGElementShape*>(element) : nullptr;
}

// A default record: children are appended as its copies and filled in
// place, which saves making and dropping a default record each. One a
// thread, with a pen and brush of its own (every record gets its own at
// once): the shared defaults would have the pool threads counting
// references on one cache line.
const STRUCT_ELEMENT_DATA& blankRecord()
{
    static thread_local const STRUCT_ELEMENT_DATA blank = [] {
        STRUCT_ELEMENT_DATA record;
        record.pen = QPen(QColor(Qt::black));
        record.brush = QBrush(QColor(Qt::black));
        return record;
    }();
    return blank;
}

// The shape's "visibility" as GetAttribute answers it. The usual values are
// shared; another is copied into own, as building the record may change
// the element's attributes (a picture's first outline does).
const std::wstring& visibilityOf(const CSVGElementShape* shape, std::wstring& own)
{
    static const int id = g_svgUtil.GetAttributeId(L"visibility");
    static const std::wstring usual[] = {std::wstring(), L"visible", L"hidden", L"none"};
    const std::wstring& stored = shape->AttributeValueRef(id);
    for (const std::wstring& value : usual) {
        if (stored == value)
            return value;
    }
    own = stored;
    return own;
}

// QString::fromStdWString, an empty text shared rather than allocated.
QString recordText(const std::wstring& text)
{
    return text.empty() ? QStringLiteral("") : g_svgUtil.ToQString(text);
}

// Records nested on this thread, for the depth cap. A pool thread building
// children's records takes over the depth of their parent.
thread_local int t_recordDepth = 0;

// Children lists shorter than this, or subtrees with fewer shapes in all,
// are built in the calling thread: waking the pool would cost more.
constexpr int kPoolChildren = 16;
constexpr int kPoolShapes = 64;
// The shapes a range of children should hold at the least.
constexpr int kShapesPerRange = 32;

// The kinds whose record reads and writes nothing outside the element and
// its subtree: groups, paths and the basic shapes, whose outline builds,
// styles and record maps are their own.
bool buildsAlone(const CSVGElement* element)
{
    return element->GetType() == SVG_ELEM_G || IsBasicShapeType(element->GetType());
}

// The shapes of the subtree when their records may be built beside those
// of other subtrees: each builds alone and has its style computed (a style
// computation may read the class rules and name new attributes). -1 when
// they may not. What is no shape gets no record and is not entered.
int shapesBuildingAlone(CSVGElementShape* root)
{
    int shapes = 0;
    std::vector<CSVGElementShape*> pending{root};
    while (!pending.empty()) {
        CSVGElementShape* shape = pending.back();
        pending.pop_back();
        if (shape->IsStyleDirty())
            return -1;
        ++shapes;
        for (CSVGElement* child : shape->GetChildren()) {
            if (!child || !child->IsShape())
                continue;
            if (!buildsAlone(child))
                return -1;
            // Every kind that builds alone is a shape class.
            pending.push_back(static_cast<CSVGElementShape*>(child));
        }
    }
    return shapes;
}

// The shape children of parent, in order, when their records are worth
// building on the load pool and may be; empty when not. minPerRange: the
// children a range should hold.
std::vector<CSVGElementShape*> pooledChildren(CSVGElementShape* parent, int& minPerRange)
{
    const std::vector<CSVGElement*>& children = parent->GetChildren();
    const int count = int(children.size());
    if (count < kPoolChildren || SvgParallel::MaxThreads() < 2 || SvgParallel::InParallelWork()
        || !buildsAlone(parent))
        return {};
    std::vector<CSVGElementShape*> shapes(children.size(), nullptr);
    std::atomic<bool> alone{true};
    std::atomic<int> total{0};
    SvgParallel::For(count, kPoolChildren, [&](int begin, int end) {
        int counted = 0;
        for (int i = begin; i < end && alone.load(std::memory_order_relaxed); ++i) {
            CSVGElement* child = children[size_t(i)];
            if (!child || !child->IsShape())
                continue;
            const int size = buildsAlone(child) ? shapesBuildingAlone(static_cast<CSVGElementShape*>(child)) : -1;
            if (size < 0) {
                alone.store(false, std::memory_order_relaxed);
                return;
            }
            shapes[size_t(i)] = static_cast<CSVGElementShape*>(child);
            counted = std::min(counted + size, 1 << 30);
        }
        total.fetch_add(counted, std::memory_order_relaxed);
    });
    if (!alone.load() || total.load() < kPoolShapes)
        return {};
    shapes.erase(std::remove(shapes.begin(), shapes.end(), nullptr), shapes.end());
    const double perShape = double(shapes.size()) / double(total.load());
    minPerRange = std::max(1, int(std::ceil(kShapesPerRange * perShape)));
    return shapes;
}

// The lists of the records united in first-seen order: for a group,
// distort or merge whose children the records are, what uniting the lists
// of its shape leaves gives (the children's lists unite their own leaves').
template <typename T, typename Same>
QVector<T> unitedLists(const QList<STRUCT_ELEMENT_DATA>& records, QVector<T> STRUCT_ELEMENT_DATA::*list, Same same)
{
    QVector<T> out;
    for (const STRUCT_ELEMENT_DATA& record : records) {
        for (const T& item : record.*list) {
            if (std::none_of(out.begin(), out.end(), [&](const T& known) { return same(known, item); }))
                out.append(item);
        }
    }
    return out;
}

bool sameGoods(const GoodsInfo& a, const GoodsInfo& b)
{
    return a.id == b.id && a.type == b.type;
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

    // The records nest as deep as the elements; deeper content is refused.
    const SvgNestingGuard nesting(t_recordDepth, "Element records");
    auto* text = type == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(this) : nullptr;
    const bool withChildren = GetChildCount() > 0 && !text && !nesting.Refused();
    int minPerRange = 1;
    const std::vector<CSVGElementShape*> pooled =
        withChildren ? pooledChildren(this, minPerRange) : std::vector<CSVGElementShape*>();
    // A group's outline read walks its children to build theirs (and their
    // descendants'); with the children on the pool each is built there.
    const bool buildOutlines =
        !pooled.empty() && type == SVG_ELEM_G && m_distortPath.isEmpty() && m_curvedPath.isEmpty();
    if (buildOutlines) {
        CSVGElementShape::BuildPath();
        data.path = m_outlinePath;
    } else {
        data.path = GetPainterPath();
    }
    data.outlinePath = m_outlinePath;
    data.rotateCenter = m_ptRotateCenter;
    data.rotateAngle = m_fRotateAngle;
    data.boundRect = m_rcBound;
    data.scale = scale;
    data.type = type;
    data.mergeType = GetMergeType();
    // A text's record reads as the canvas shows it (its tspan pieces
    // joined), so the design saves and names it so.
    const auto* asText = type == SVG_ELEM_TEXT ? dynamic_cast<const CSVGElementText*>(this) : nullptr;
    data.text = recordText(asText ? asText->VisibleText() : GetText());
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
    std::wstring ownVisibility;
    const std::wstring& visibility = oversize ? visibilityOf(this, ownVisibility) : ownVisibility;
    if (oversize)
        data.cutTypeSupported = CutTypeSupportedWith(visibility);
    if (text) {
        data.textEditable = IsTextEditable();
        data.usesSvgFont = text->UsesSvgFont();
    }

    data.attributes = RecordAttributes();

    if (oversize) {
        BuildMakeChildren(data, withChildren, pooled, minPerRange, buildOutlines, visibility, *oversize);
    } else if (!pooled.empty()) {
        BuildPooledChildren(data, pooled, buildOutlines, minPerRange, nullptr);
    } else if (withChildren) {
        data.children.reserve(GetChildCount());
        for (CSVGElement* child : GetChildren()) {
            if (CSVGElementShape* shape = asShape(child)) {
                data.children.append(blankRecord());
                shape->BuildRecord(data.children.last(), nullptr);
            }
        }
    }

    if (withChildren && (type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_MERGE)) {
        // Their lists unite those of their shape leaves, which the records
        // of the children hold united already.
        data.goodsInfo = unitedLists(data.children, &STRUCT_ELEMENT_DATA::goodsInfo, sameGoods);
        data.parentInfo = unitedLists(data.children, &STRUCT_ELEMENT_DATA::parentInfo, sameGoods);
        data.topicInfo = unitedLists(data.children, &STRUCT_ELEMENT_DATA::topicInfo, std::equal_to<QString>());
    } else {
        data.goodsInfo = GetGoodsList();
        data.parentInfo = GetParentGoodsList();
        data.topicInfo = GetTopicList();
    }
    // "aiStyleInfo" is no style property: the stored value is the answer.
    static const int aiStyleInfoId = g_svgUtil.GetAttributeId(L"aiStyleInfo");
    data.aiStyleInfo = recordText(StoredAttribute(aiStyleInfoId));
}

void CSVGElementShape::BuildMakeChildren(STRUCT_ELEMENT_DATA& data, bool withChildren,
                                         const std::vector<CSVGElementShape*>& pooled, int minPerRange,
                                         bool buildOutlines, const std::wstring& visibility,
                                         std::optional<QString>& oversize)
{
    // The oversize walk over the leaves is answered from the children's
    // records where it would repeat theirs: linear in the size of the tree,
    // not in its size times its depth.
    const bool fromChildren = withChildren && IsOversizeWalkRoot(this);
    oversize.reset();
    if (withChildren) {
        Common* common = fromChildren ? platearea::commonInstance() : nullptr;
        const auto answer = [&](CSVGElementShape* shape, std::optional<QString>& childOversize) {
            if (fromChildren && !oversize) {
                if (!OversizeWalkEnters(shape) && IsOversizeWalkRoot(shape))
                    childOversize = OversizeOfLeaf(shape, common);
                oversize = childOversize;
            }
        };
        if (!pooled.empty()) {
            std::vector<std::optional<QString>> answers(pooled.size());
            BuildPooledChildren(data, pooled, buildOutlines, minPerRange, &answers);
            for (size_t i = 0; i < pooled.size(); ++i)
                answer(pooled[i], answers[i]);
        } else {
            data.children.reserve(GetChildCount());
            for (CSVGElement* child : GetChildren()) {
                CSVGElementShape* shape = asShape(child);
                if (!shape)
                    continue;
                std::optional<QString> childOversize;
                data.children.append(blankRecord());
                shape->BuildRecord(data.children.last(), &childOversize);
                answer(shape, childOversize);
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
        oversize = OversizeOfShape(this, visibility, platearea::commonInstance());
        data.oversizeCutType = oversize.value_or(QString());
    }
}

void CSVGElementShape::BuildPooledChildren(STRUCT_ELEMENT_DATA& data, const std::vector<CSVGElementShape*>& pooled,
                                           bool buildOutlines, int minPerRange,
                                           std::vector<std::optional<QString>>* oversizes)
{
    const int count = int(pooled.size());
    data.children.reserve(count);
    for (int i = 0; i < count; ++i)
        data.children.append(blankRecord());
    // The list's own records: it is neither grown nor shared while they fill.
    std::vector<STRUCT_ELEMENT_DATA*> records(pooled.size());
    for (int i = 0; i < count; ++i)
        records[size_t(i)] = &data.children[i];
    std::vector<std::exception_ptr> failures(pooled.size());
    platearea::LeafPass* outer = platearea::LeafPass::current();
    const int depth = t_recordDepth;
    SvgParallel::For(count, minPerRange, [&](int begin, int end) {
        const int ownDepth = t_recordDepth;
        t_recordDepth = depth;
        std::optional<platearea::LeafPass> lent;
        if (outer)
            lent.emplace(*outer);
        for (int i = begin; i < end; ++i) {
            CSVGElementShape* child = pooled[size_t(i)];
            try {
                // The walk stands in for the record's own outline read,
                // which builds the child's outline unless it has another.
                if (buildOutlines && (!child->m_distortPath.isEmpty() || !child->m_curvedPath.isEmpty()))
                    child->BuildPath();
                child->BuildRecord(*records[size_t(i)], oversizes ? &(*oversizes)[size_t(i)] : nullptr);
            } catch (...) {
                failures[size_t(i)] = std::current_exception();
            }
        }
        lent.reset();
        t_recordDepth = ownDepth;
    });
    // Built one after another, the first child to fail would end the build.
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
