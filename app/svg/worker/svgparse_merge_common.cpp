#include "svgparse.h"

// Layer merges: the request, the rules every mode shares and the end of
// the request. The modes themselves live in the other svgparse_merge files.

#include "svgelementdistort.h"
#include "svgelementmerge.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include "undocommandcomposite.h"
#include "undocommangroup.h"
#include <array>

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

} // namespace

void CSVGParse::slot_layerMerge(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                                MERGE_TYPE mergeType)
{
    if (!pCompositeAction)
        return;
    if (!m_document) {
        delete pCompositeAction;
        return;
    }
    bool sent = true;
    switch (mergeType) {
    case MERGE_UNIFIED:
    case MERGE_SUB:
    case MERGE_INTERSECT:
    case MERGE_DIFFERENCE:
        sent = LayerMergeOutline(vcSelectShapes, pCompositeAction, mergeType);
        break;
    case MERGE_ATTACH:
        sent = LayerMergeAttach(vcSelectShapes, pCompositeAction);
        break;
    case MERGE_FLAT:
        sent = LayerMergeFlatten(vcSelectShapes, pCompositeAction);
        break;
    case MERGE_MERGE:
        sent = LayerMergeElements(vcSelectShapes, pCompositeAction);
        break;
    case MERGE_WELD:
        sent = LayerMergeWeld(vcSelectShapes, pCompositeAction);
        break;
    default:
        // A type that builds nothing: the composite goes back empty.
        break;
    }
    if (sent)
        SendMergeResult(pCompositeAction);
}

bool CSVGParse::IsHiddenElement(CSVGElement* element)
{
    if (!element)
        return false;
    const std::wstring visibility = element->GetAttribute(L"visibility");
    return visibility == L"hidden" || visibility == L"none";
}

QList<CSVGElement*> CSVGParse::MergeOutlineSources(const QVector<CSVGElement*>& selection)
{
    QList<CSVGElement*> sources;
    for (CSVGElement* entry : selection) {
        if (!entry || !entry->IsShape())
            continue;
        const short type = entry->GetType();
        const int mergeType = entry->GetMergeType();
        const bool opens = type == SVG_ELEM_G || type == SVG_ELEM_DISTORT ||
                           (type == SVG_ELEM_MERGE && (mergeType == MERGE_ATTACH || mergeType == MERGE_FLAT));
        if (opens)
            sources.append(entry->GetOutlineLeaves());
        else
            sources.append(entry);
    }
    return sources;
}

QList<CSVGElement*> CSVGParse::VisibleSources(const QList<CSVGElement*>& sources)
{
    QList<CSVGElement*> visible;
    for (CSVGElement* source : sources) {
        if (!IsHiddenElement(source))
            visible.append(source);
    }
    return visible;
}

QPainterPath CSVGParse::SourcePath(CSVGElement* source)
{
    CSVGElementShape* shape = asShape(source);
    return shape ? shape->GetPainterPath() : QPainterPath();
}

bool CSVGParse::IsMergeStyleAttribute(const std::wstring& name, bool withCutType)
{
    static const std::array<const wchar_t*, 11> kStyleList = {
        L"ctype", L"stroke-dasharray", L"stroke", L"stroke-width", L"stroke-opacity", L"fill",
        L"fill-opacity", L"color-name", L"style", L"opacity", L"class"};
    for (const wchar_t* entry : kStyleList) {
        if (name == entry)
            return withCutType || name != L"ctype";
    }
    return false;
}

void CSVGParse::CopyMergeStyle(CSVGElement* source, CSVGElement* result, bool withCutType)
{
    if (!source || !result)
        return;
    const CSVGAttributeMap attributes = source->GetAttributes();
    for (const auto& [id, value] : attributes) {
        const std::wstring name = g_svgUtil.GetAttributeName(id);
        if (IsMergeStyleAttribute(name, withCutType))
            result->SetAttribute(name, value, true);
    }
}

void CSVGParse::FinishMergeResult(CSVGElement* result, const QPainterPath& path, const char* nameKey)
{
    CSVGElementShape* shape = asShape(result);
    if (!shape)
        return;
    shape->SetOutlinePath(path);
    const QRectF box = path.boundingRect();
    shape->SetRotateCenter(box.center());
    shape->SetBoundRect(box);
    result->SetAttributeNumber(L"rect-x", float(box.left()), true);
    result->SetAttributeNumber(L"rect-y", float(box.top()), true);
    result->SetAttributeNumber(L"rect-width", float(box.width()), true);
    result->SetAttributeNumber(L"rect-height", float(box.height()), true);
    result->SetAttribute(L"id", m_document->MakeUniqueId(result->GetTagName()), false);
    result->SetAttribute(L"name", tr(nameKey).toStdWString(), false);
}

void CSVGParse::PlaceMergeResult(CSVGElement* result, const QVector<CSVGElement*>& selection,
                                 UndoCommandComposite* composite)
{
    CSVGElement* parent = nullptr;
    CSVGElement* reference = nullptr;
    if (selection.isEmpty()) {
        parent = m_document->GetSvgRoot();
    } else {
        reference = selection.first();
        parent = reference ? reference->GetParent() : nullptr;
    }
    if (!parent) {
        CSVGElement::DeleteDetachedTree(result);
        return;
    }
    composite->addCommand(new UndoCommanMerge(m_document, parent, result, selection, reference));
}

void CSVGParse::FailMerge(UndoCommandComposite* composite)
{
    emit sig_showWarnContent(tr("cut_group_noresult"));
    delete composite;
}

void CSVGParse::SendMergeResult(UndoCommandComposite* composite)
{
    // Should the document go before adopting it, it frees the composite.
    m_document->HandOverResult(composite);
    emit sig_layerMergeResult(composite);
    Pause();
}

QPainterPath CSVGParse::XorPaths(const QList<QPainterPath>& paths)
{
    return CSVGElementMerge::XorPaths(paths);
}

QPainterPath CSVGParse::XorPathRange(const QList<QPainterPath>& paths, int first, int last)
{
    return CSVGElementMerge::XorPathRange(paths, first, last);
}

QPainterPath CSVGParse::BezierCurvesToPath(const std::vector<FitCurves::BezierCurve>& curves)
{
    return CSVGElementDistort::CurvesToPath(curves);
}
