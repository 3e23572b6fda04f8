/*
 * Classifies element records by type code and merge type, and walks their child trees to gather
 * leaves or cut types. Both leaf walks and the cut type walk start from an empty result and hand
 * it to a recursive helper, which appends in child order. The depth starts at 0, and a container
 * reached at kMaxDepth adds nothing of its content.
 */
#include "layerrecords.h"

#include "cuttypes.h"

namespace layerrecords {

const QString kChildSuffix = QStringLiteral("_child");

bool isHidden(const ELEMENT_DATA& record)
{
    return cuttypes::isHidden(record);
}

bool isMergeOf(const ELEMENT_DATA& record, int mergeType)
{
    return record.type == kMerge && record.mergeType == mergeType;
}

namespace {

// Merge types 2 to 5 count as shapes of their own; attach (6) and flatten (7) fall outside the
// range and are descended into.
bool isBooleanMerge(const ELEMENT_DATA& record)
{
    return record.type == kMerge && record.mergeType >= 2 && record.mergeType <= 5;
}

bool descends(const ELEMENT_DATA& record)
{
    return record.type == kGroup || record.type == kDistort || isAttach(record) || isFlatten(record);
}

void leavesInto(const ELEMENT_DATA& record, QList<ELEMENT_DATA>& out, int depth)
{
    // Tested before the children are looked at, so a boolean merge yields itself and not its
    // operands.
    if (record.type == kText || record.type == kPath || isBooleanMerge(record)) {
        out << record;
        return;
    }
    if (depth >= kMaxDepth)
        return;
    for (const ELEMENT_DATA& child : record.children) {
        if (descends(child))
            leavesInto(child, out, depth + 1);
        else
            out << child;
    }
}

void containerLeavesInto(const ELEMENT_DATA& record, QList<ELEMENT_DATA>& out, int depth)
{
    if (depth >= kMaxDepth)
        return;
    for (const ELEMENT_DATA& child : record.children) {
        if (descends(child))
            containerLeavesInto(child, out, depth + 1);
        else
            out << child;
    }
}

void cutTypesInto(const ELEMENT_DATA& record, QStringList& out, int depth)
{
    // Runs before the depth check, so a childless record at the limit still reports its type.
    if (record.children.isEmpty()) {
        const QString type = cutType(record);
        if (!out.contains(type))
            out << type;
        return;
    }
    if (depth >= kMaxDepth)
        return;
    for (const ELEMENT_DATA& child : record.children)
        cutTypesInto(child, out, depth + 1);
}

}

QList<ELEMENT_DATA> leafElements(const ELEMENT_DATA& record)
{
    QList<ELEMENT_DATA> out;
    leavesInto(record, out, 0);
    return out;
}

QList<ELEMENT_DATA> collectLeafRecords(const ELEMENT_DATA& record)
{
    QList<ELEMENT_DATA> out;
    // Without this test an image or boolean merge with children would list them.
    if (descends(record))
        containerLeavesInto(record, out, 0);
    return out;
}

QStringList collectCutTypes(const ELEMENT_DATA& record)
{
    QStringList out;
    cutTypesInto(record, out, 0);
    return out;
}

}
