#pragma once

#include "elementdata.h"

#include <QList>
#include <QString>
#include <QStringList>

// Small tests and walks over element records shared by the layer rows, their
// pictures and their warnings.
namespace layerrecords {

// Element type codes and merge types the layer panel looks at.
constexpr qint16 kGroup = 60;
constexpr qint16 kImage = 64;
constexpr qint16 kLine = 65;
constexpr qint16 kPath = 72;
constexpr qint16 kSvg = 82;
constexpr qint16 kText = 85;
constexpr qint16 kMerge = 97;
constexpr qint16 kDistort = 98;
constexpr int kAttachMerge = 6;
constexpr int kFlattenMerge = 7;

// Deepest nesting a walk follows; records handed in from outside are bounded.
constexpr int kMaxDepth = 256;

// The pseudo row of a flatten merge's printed part ends its id with this.
extern const QString kChildSuffix;   // "_child"

inline QString attr(const ELEMENT_DATA& record, const char* key)
{
    return record.attributes.value(QLatin1String(key));
}
inline QString cutType(const ELEMENT_DATA& record) { return attr(record, "ctype"); }
inline QString elementId(const ELEMENT_DATA& record) { return attr(record, "id"); }
bool isHidden(const ELEMENT_DATA& record);
bool isMergeOf(const ELEMENT_DATA& record, int mergeType);
inline bool isFlatten(const ELEMENT_DATA& record) { return isMergeOf(record, kFlattenMerge); }
inline bool isAttach(const ELEMENT_DATA& record) { return isMergeOf(record, kAttachMerge); }

// The leaves a row stands for: texts, paths and boolean merges are their own
// leaf; other records give their children, descending into groups,
// distortions and attach and flatten merges; an image without children
// gives nothing.
QList<ELEMENT_DATA> leafElements(const ELEMENT_DATA& record);
// The leaves of a group, distortion, attach or flatten merge (children,
// descending into such containers); empty for any other record.
QList<ELEMENT_DATA> collectLeafRecords(const ELEMENT_DATA& record);
// Distinct cut types of the record's leaves (its own when it has no
// children), first occurrence kept.
QStringList collectCutTypes(const ELEMENT_DATA& record);

}
