#pragma once

#include <QList>
#include <QString>
#include <initializer_list>
#include <vector>

// A two-way table between the codes of a node enumeration and the names that
// project and phrase JSON store for them. Names are exact and case-sensitive.
// Built once, read-only afterwards, so any thread may use it.
class NodeNameTable
{
public:
    struct Entry
    {
        int value;
        const char* name;
    };

    NodeNameTable(std::initializer_list<Entry> entries);

    // The name of value, or an empty text when the value is not listed.
    QString name(int value) const;
    // The value of name, or fallback when the name is not listed.
    int value(const QString& name, int fallback = 0) const;
    bool contains(int value) const;
    // The listed values in list order.
    QList<int> values() const;

private:
    std::vector<Entry> m_entries;
};

// The tables, each built on first use.
const NodeNameTable& nodeTypeNames();      // NodeType
const NodeNameTable& cutTypeNames();       // NodeCutType
const NodeNameTable& mergeTypeNames();     // NodeMergeType
const NodeNameTable& textAlignNames();     // TextNodeAligment
const NodeNameTable& textStyleNames();     // TextNodeStyle
const NodeNameTable& pathCommandNames();   // PathCommandType

// Code -> name lookups of the writers; a code outside its table gives "".
QString cutTypeEnumToStr(int cutType);
QString mergeTypeEnumToStr(int mergeType);
QString textAlignEnumToStr(int alignment);
QString textStyleEnumToStr(int style);
