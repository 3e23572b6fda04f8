#include "svgelementmerge.h"

#include "svglimits.h"

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

bool isHidden(const std::wstring& visibility)
{
    return visibility == L"hidden" || visibility == L"none";
}

bool isEmptyPath(const QPainterPath& path)
{
    return path.elementCount() == 0;
}

QPainterPath xorPair(const QPainterPath& a, const QPainterPath& b)
{
    const QPainterPath united = a.united(b);
    const QPainterPath common = a.intersected(b);
    return isEmptyPath(common) ? united : united.subtracted(common);
}

const std::set<std::wstring>& passedDownNames()
{
    static const std::set<std::wstring> names{L"ctype",   L"stroke-dasharray", L"stroke",     L"stroke-width",
                                              L"stroke-opacity", L"fill",   L"fill-opacity", L"color-name",
                                              L"style",   L"opacity",          L"class"};
    return names;
}

} // namespace

CSVGElementMerge::CSVGElementMerge(CSVGDocument* document)
    : CSVGElementG(document, L"merge", SVG_ELEM_MERGE)
{
}

CSVGElementMerge::~CSVGElementMerge() = default;

void CSVGElementMerge::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (notify)
        InvalidatePath();
    // Merges among the leaves pass the value on in turn.
    static thread_local int depth = 0;
    const SvgNestingGuard nesting(depth, "Merge attributes");
    const int type = GetMergeType();
    if (type >= 2 && type <= 5 && passedDownNames().count(name) && !nesting.Refused()) {
        for (CSVGElement* child : GetChildren()) {
            if (!child)
                continue;
            for (CSVGElement* leaf : child->GetOutlineLeaves())
                leaf->SetAttribute(name, value, notify);
        }
    }
    CSVGElementStyleable::SetAttribute(name, value, notify);
}

QList<CSVGElement*> CSVGElementMerge::Sources()
{
    const int type = GetMergeType();
    if (type == 6 || type == 7)
        return GetOutlineLeaves();
    QList<CSVGElement*> sources;
    for (CSVGElement* child : GetChildren()) {
        if (child)
            sources.append(child->GetShapeLeaves());
    }
    return sources;
}

void CSVGElementMerge::BuildPath()
{
    if (!GetAuxFlag())
        return;
    SetAuxFlag(false);
    // A merge among the sources builds its own outline first.
    static thread_local int depth = 0;
    const SvgNestingGuard nesting(depth, "Merged outline");
    if (nesting.Refused()) {
        m_outlinePath = QPainterPath();
        m_bHasBuilt = false;
        CSVGElementShape::BuildPath();
        return;
    }
    ++m_nBuildCount;
    const QList<CSVGElement*> sources = Sources();
    if (sources.size() == 1 && sources.first() == this) {
        CSVGElementShape::BuildPath();
        return;
    }

    QList<QPainterPath> paths;
    for (CSVGElement* source : sources) {
        CSVGElementShape* shape = asShape(source);
        if (!shape || isHidden(source->GetAttribute(L"visibility")))
            continue;
        const short type = source->GetType();
        if (type == SVG_ELEM_TEXT) {
            const QPainterPath& path = shape->GetPainterPath();
            if (!isEmptyPath(path))
                paths.append(path);
        } else if (type == SVG_ELEM_LINE) {
            shape->BuildPath();
            paths.append(shape->GetPainterPath());
        } else {
            // The source hands over its current outline without rebuilding
            // it from its attributes.
            source->SetAuxFlag(false);
            const QPainterPath& path = shape->GetPainterPath();
            if (!isEmptyPath(path))
                paths.append(path);
        }
    }

    const int mergeType = GetMergeType();
    if (m_bHasBuilt && mergeType == m_nBuiltMergeType && paths == m_builtSources) {
        m_outlinePath = m_builtOutline;
        CSVGElementShape::BuildPath();
        return;
    }

    QPainterPath outline;
    switch (mergeType) {
    case 6:
    case 7:
        for (const QPainterPath& path : paths)
            outline.addPath(path);
        break;
    case 1:
    case 2:
    case 8:
        for (const QPainterPath& path : paths)
            outline += path;
        break;
    case 3:
        if (!paths.isEmpty()) {
            outline = paths.first();
            for (int i = 1; i < paths.size(); ++i)
                outline = outline.subtracted(paths[i]);
        }
        break;
    case 4:
        if (!paths.isEmpty()) {
            outline = paths.first();
            for (int i = 1; i < paths.size(); ++i)
                outline = outline.intersected(paths[i]);
            outline.closeSubpath();
        }
        break;
    case 5:
        if (!paths.isEmpty())
            outline = XorPaths(paths);
        break;
    default:
        break;
    }
    ++m_nComputeCount;
    m_outlinePath = outline;
    m_builtOutline = outline;
    m_builtSources = paths;
    m_nBuiltMergeType = mergeType;
    m_bHasBuilt = true;
    CSVGElementShape::BuildPath();
}

QPainterPath CSVGElementMerge::GetOutlinePath()
{
    static thread_local int depth = 0;
    const SvgNestingGuard nesting(depth, "Merged outline");
    if (nesting.Refused())
        return QPainterPath();
    if (!m_distortPath.isEmpty())
        return m_distortPath;
    if (!m_curvedPath.isEmpty())
        return m_curvedPath;

    QList<QPainterPath> paths;
    for (CSVGElement* source : Sources()) {
        CSVGElementShape* shape = asShape(source);
        if (!shape)
            continue;
        QPainterPath path;
        if (source->GetType() == SVG_ELEM_MERGE && isHidden(source->GetAttribute(L"visibility"))) {
            if (auto* merge = dynamic_cast<CSVGElementMerge*>(source); merge && merge != this)
                path = merge->GetOutlinePath();
        } else {
            path = shape->GetPainterPath();
        }
        if (!isEmptyPath(path))
            paths.append(path);
    }

    QPainterPath result;
    if (paths.isEmpty())
        return result;
    switch (GetMergeType()) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
        for (const QPainterPath& path : paths)
            result += path;
        break;
    case 3:
        result = paths.first();
        for (int i = 1; i < paths.size(); ++i)
            result = result.subtracted(paths[i]);
        break;
    case 4:
        result = paths.first();
        for (int i = 1; i < paths.size(); ++i)
            result = result.intersected(paths[i]);
        result.closeSubpath();
        break;
    case 5:
        result = paths.first();
        for (int i = 1; i < paths.size(); ++i)
            result = result.united(paths[i]).subtracted(result.intersected(paths[i]));
        break;
    default:
        break;
    }
    return result;
}

QPainterPath CSVGElementMerge::XorPaths(const QList<QPainterPath>& paths)
{
    if (paths.isEmpty())
        return QPainterPath();
    if (paths.size() == 1)
        return paths.first();
    return XorPathRange(paths, 0, paths.size() - 1);
}

QPainterPath CSVGElementMerge::XorPathRange(const QList<QPainterPath>& paths, int first, int last)
{
    if (first < 0 || last >= paths.size() || first > last)
        return QPainterPath();
    if (first == last)
        return paths[first];
    if (last == first + 1)
        return xorPair(paths[first], paths[last]);
    const int mid = (first + last) / 2;
    return xorPair(XorPathRange(paths, first, mid), XorPathRange(paths, mid + 1, last));
}
