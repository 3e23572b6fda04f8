#include "cuttypes.h"

#include <array>

namespace cuttypes {

const QString kBasicCut = QStringLiteral("_ct_jc");
const QString kRippleCut = QStringLiteral("_ct_bw");
const QString kPenDrawing = QStringLiteral("_ct_hb");
const QString kPerforation = QStringLiteral("_ct_ck");
const QString kEmbossing = QStringLiteral("_ct_yw");
const QString kRecessed = QStringLiteral("_ct_ax");
const QString kEngraving = QStringLiteral("_ct_dk");
const QString kFoil = QStringLiteral("_ct_vav");
const QString kScoring = QStringLiteral("_ct_kh");
const QString kPrintThenCut = QStringLiteral("_ct_pc");
const QString kGuideLine = QStringLiteral("_ct_yd");

namespace {

enum Family { T6 = 1, T7 = 2, T8 = 4 };

struct CutType
{
    const QString& ctype;
    MakeGroup group;
    const char* nameKey;      // nullptr: contributes no name
    bool needsMat;            // refused by the "None" mat
    bool refusedByCard;
    bool unmeasuredOnT8;
    int families;             // families that make it
};

// Every operation of the program. A value missing here is a tool operation
// without a name that needs no mat and that no family makes as it stands.
const std::array<CutType, 11>& table()
{
    static const std::array<CutType, 11> rows{{
        {kBasicCut, CutGroup, nullptr, false, false, false, T6 | T7 | T8},
        {kRippleCut, CutGroup, "cut_ripple", true, false, true, T6},
        {kPenDrawing, ToolGroup, nullptr, false, false, false, T6 | T7 | T8},
        {kPerforation, ToolGroup, "cut_hole", true, false, true, T6},
        {kEmbossing, ToolGroup, "cut_ambossing", true, false, true, T6 | T7 | T8},
        {kRecessed, ToolGroup, "cut_sunken", true, false, true, T6},
        {kEngraving, ToolGroup, "cut_sculpture", true, true, true, T6},
        {kFoil, ToolGroup, "cut_Foil", true, false, false, T7 | T8},
        // A zero-width space stands between "cut_" and "Scoring" in the catalogues.
        {kScoring, ToolGroup, "cut_\u200BScoring", true, false, false, T7 | T8},
        {kPrintThenCut, PrintThenCutGroup, "cut_PrintThenCut", true, true, true, T6 | T7},
        {kGuideLine, NoGroup, nullptr, false, false, false, T6 | T7 | T8},
    }};
    return rows;
}

// Made by every family and also with no family current.
bool madeEverywhere(const QString& ctype)
{
    return ctype == kBasicCut || ctype == kPenDrawing || ctype == kEmbossing || ctype == kGuideLine;
}

const CutType* find(const QString& ctype)
{
    for (const CutType& row : table()) {
        if (row.ctype == ctype)
            return &row;
    }
    return nullptr;
}

}

MakeGroup groupOf(const QString& ctype)
{
    const CutType* row = find(ctype);
    return row ? row->group : ToolGroup;
}

QString nameKey(const QString& ctype)
{
    const CutType* row = find(ctype);
    return row && row->nameKey ? QString::fromUtf8(row->nameKey) : QString();
}

bool makeableWithoutMat(const QString& ctype)
{
    const CutType* row = find(ctype);
    return !row || !row->needsMat;
}

bool makeableOnCard(const QString& ctype)
{
    const CutType* row = find(ctype);
    return !row || !row->refusedByCard;
}

bool unmeasuredOnT8(const QString& ctype)
{
    const CutType* row = find(ctype);
    return row && row->unmeasuredOnT8;
}

bool isKnown(const QString& ctype)
{
    return find(ctype) != nullptr;
}

bool familyMakes(const QString& family, const QString& ctype)
{
    int bit = 0;
    if (family == QLatin1String("T6"))
        bit = T6;
    else if (family == QLatin1String("T7"))
        bit = T7;
    else if (family == QLatin1String("T8"))
        bit = T8;
    if (bit == 0)
        return madeEverywhere(ctype);
    const CutType* row = find(ctype);
    return row && (row->families & bit);
}

QStringList bladeOrder(bool t6)
{
    if (t6)
        return {kBasicCut, kPrintThenCut, kEmbossing, kPerforation, kRecessed, kRippleCut, kEngraving};
    return {kBasicCut, kPrintThenCut, kEmbossing};
}

bool machineMakes(bool t6, const QString& ctype)
{
    if (ctype.isEmpty())
        return false;
    return ctype == kPenDrawing || ctype == kFoil || bladeOrder(t6).contains(ctype);
}

bool isHiddenValue(const QString& visibility)
{
    return visibility == QLatin1String("hidden") || visibility == QLatin1String("none");
}

bool isHidden(const ELEMENT_DATA& element)
{
    return isHiddenValue(element.attributes.value(QStringLiteral("visibility")));
}

bool isMade(const ELEMENT_DATA& element)
{
    return !isHidden(element) && element.attributes.value(QStringLiteral("ctype")) != kGuideLine;
}

bool isMergeOf(const ELEMENT_DATA& element, int mergeType)
{
    return element.type == kMergeType && element.mergeType == mergeType;
}

bool isContainer(const ELEMENT_DATA& element)
{
    return element.type == kGroupType || element.type == kDistortType || isMergeOf(element, kAttachMerge)
           || isMergeOf(element, kPrintThenCutMerge);
}

}
