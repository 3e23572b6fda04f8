/*
 * Translates the codes of the node enumerations to their JSON names and back. Each table is a
 * function-local static, filled on the first call and handed out by const reference, so callers
 * share one copy. Lookups walk the entries from the front, so if a code or name were listed twice,
 * the first entry would win. The helpers at the end pick a table and ask it for a name.
 */
#include "nodenametable.h"

#include "nodejson.h"
#include <QLatin1String>

// Copies the entries but not their characters: each name must outlive the table, as string
// literals do.
NodeNameTable::NodeNameTable(std::initializer_list<Entry> entries) : m_entries(entries)
{
}

QString NodeNameTable::name(int value) const
{
    for (const Entry& entry : m_entries) {
        if (entry.value == value)
            return QString::fromUtf8(entry.name);
    }
    return QString();
}

// With the default fallback an unknown name gives 0, the same as "EmptyCut" or "Normal"; pass -1
// to tell them apart. For cut types "Guide" gives 12, but "guide" gives the fallback.
int NodeNameTable::value(const QString& name, int fallback) const
{
    for (const Entry& entry : m_entries) {
        if (name == QLatin1String(entry.name))
            return entry.value;
    }
    return fallback;
}

bool NodeNameTable::contains(int value) const
{
    for (const Entry& entry : m_entries) {
        if (entry.value == value)
            return true;
    }
    return false;
}

QList<int> NodeNameTable::values() const
{
    QList<int> out;
    for (const Entry& entry : m_entries)
        out.append(entry.value);
    return out;
}

const NodeNameTable& nodeTypeNames()
{
    static const NodeNameTable table{
        {InvalidNode, "InvalidNode"}, {ShapeNode, "Shape"}, {TextNode, "Text"},
        {ImageNode, "Image"}, {GroupNode, "Group"},
    };
    return table;
}

const NodeNameTable& cutTypeNames()
{
    // Guide stands before the foil types, so values() yields 8, 12, 9, 10, 11, 13 at its end, not
    // ascending codes.
    static const NodeNameTable table{
        {EmptyCut, "EmptyCut"}, {BaseCut, "Base"}, {RippleCut, "Ripple"}, {HoleCut, "Hole"},
        {PenCut, "Pen"}, {AmbossingCut, "Ambossing"}, {SunkenCut, "Sunken"},
        {SculptureCut, "Sculpture"}, {PrintThenCut, "PrintThenCut"}, {GuideCut, "Guide"},
        {FoilTransfer, "FoilTransfer"}, {FoilTransferMid, "FoilTransferMid"},
        {FoilTransferMin, "FoilTransferMin"}, {ScoringCut, "Scoring"},
    };
    return table;
}

const NodeNameTable& mergeTypeNames()
{
    // Respelling an entry, "Diffrence" included, would send JSON holding the present text to the
    // fallback.
    static const NodeNameTable table{
        {MergeNormal, "Normal"}, {MergeWeld, "Weld"}, {MergeUnite, "Unite"},
        {MergeSubtract, "Subtract"}, {MergeIntersect, "Intersect"}, {MergeDiffrence, "Diffrence"},
        {MergeAttach, "Attach"}, {MergeFlatten, "Flatten"}, {MergeDistort, "Distort"},
    };
    return table;
}

const NodeNameTable& textAlignNames()
{
    static const NodeNameTable table{
        {TextAlignLeft, "Left"}, {TextAlignCenter, "Center"}, {TextAlignRight, "Right"},
    };
    return table;
}

const NodeNameTable& textStyleNames()
{
    // Styles are not bit flags: Italic 1 and Bold 2 combined would give 3, Medium, while
    // BoldItalic is 6.
    static const NodeNameTable table{
        {StyleRegular, "Regular"}, {StyleItalic, "Italic"}, {StyleBold, "Bold"},
        {StyleMedium, "Medium"}, {StyleBlack, "Black"}, {StyleMediumItalic, "MediumItalic"},
        {StyleBoldItalic, "BoldItalic"}, {StyleBlackItalic, "BlackItalic"},
    };
    return table;
}

const NodeNameTable& pathCommandNames()
{
    static const NodeNameTable table{
        {InvalidPath, "InvalidPath"}, {PathMoveTo, "M"}, {PathLineTo, "L"},
        {PathQuadTo, "Q"}, {PathCubicTo, "C"},
    };
    return table;
}

QString cutTypeEnumToStr(int cutType)
{
    return cutTypeNames().name(cutType);
}

QString mergeTypeEnumToStr(int mergeType)
{
    return mergeTypeNames().name(mergeType);
}

QString textAlignEnumToStr(int alignment)
{
    return textAlignNames().name(alignment);
}

QString textStyleEnumToStr(int style)
{
    return textStyleNames().name(style);
}
