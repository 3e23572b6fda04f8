#pragma once

#include <QMetaType>

// The boolean layer operations and the merge type a merge element carries
// (CSVGElement::GetMergeType); -1 stands for none. Types 2 to 5 combine
// their members' outlines into one; 6 and 7 keep the members as shapes.
enum MERGE_TYPE : int {
    MERGE_NONE = -1,
    MERGE_WELD = 1,
    MERGE_UNIFIED = 2,
    MERGE_SUB = 3,
    MERGE_INTERSECT = 4,
    MERGE_DIFFERENCE = 5,
    MERGE_ATTACH = 6,
    MERGE_FLAT = 7,
    MERGE_MERGE = 8,
};

Q_DECLARE_METATYPE(MERGE_TYPE)
