#include "svgparse.h"

// The outline merges: unify, subtract, intersect and difference. Each makes
// a merge element that carries the combined outline and adopts the
// selection as its children.

#include "svgelement.h"

bool CSVGParse::LayerMergeOutline(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite,
                                  MERGE_TYPE mergeType)
{
    const QList<CSVGElement*> visible = VisibleSources(MergeOutlineSources(selection));
    QList<QPainterPath> paths;
    paths.reserve(visible.size());
    for (CSVGElement* source : visible)
        paths.append(SourcePath(source));

    QPainterPath result;
    const char* nameKey = "";
    switch (mergeType) {
    case MERGE_UNIFIED:
        nameKey = QT_TR_NOOP("cut_Unify");
        for (const QPainterPath& path : paths)
            result |= path;
        break;
    case MERGE_SUB:
    case MERGE_INTERSECT:
        nameKey = mergeType == MERGE_SUB ? QT_TR_NOOP("cut_subtract") : QT_TR_NOOP("cut_intersect");
        if (!paths.isEmpty()) {
            result = paths.first();
            for (int i = 1; i < paths.size(); ++i)
                result = mergeType == MERGE_SUB ? result.subtracted(paths[i]) : result.intersected(paths[i]);
            if (result.elementCount() == 0) {
                FailMerge(composite);
                return false;
            }
        }
        break;
    case MERGE_DIFFERENCE:
        nameKey = QT_TR_NOOP("cut_differenceSet");
        result = XorPaths(paths);
        if (result.elementCount() == 0) {
            FailMerge(composite);
            return false;
        }
        break;
    default:
        return true;
    }

    CSVGElement* merge = m_document->CreateElement(L"merge");
    if (!merge)
        return true;
    merge->SetMergeType(mergeType);
    CopyMergeStyle(visible.value(0), merge);
    FinishMergeResult(merge, result, nameKey);
    PlaceMergeResult(merge, selection, composite);
    return true;
}
