#pragma once

#include "svgelementpath.h"
#include <QPainterPath>
#include <QStringList>
#include <cstdio>

// Every element of the path bit for bit, for comparing two outlines exactly.
inline QString exactly(const QPainterPath& path)
{
    QStringList words;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        char word[96];
        std::snprintf(word, sizeof word, "%d %a %a", int(e.type), e.x, e.y);
        words << QString::fromLatin1(word);
    }
    return words.join(" | ");
}

// A number bit for bit: hexadecimal floats keep the sign of zero and the last bit.
inline QString bitsOf(double v)
{
    char text[48];
    std::snprintf(text, sizeof text, "%a", v);
    return QString::fromLatin1(text);
}

// Every field of a segment, numbers bit for bit.
inline QString segmentFields(const CSVGPathSeg& seg)
{
    QStringList fields{QString::number(seg.GetType()), QString::number(seg.GetFormatMode()), bitsOf(seg.x), bitsOf(seg.y)};
    switch (seg.GetType()) {
    case CSVGPathSeg::CurvetoCubic: {
        const auto& c = static_cast<const CSVGPathSegCurvetoCubic&>(seg);
        fields << bitsOf(c.c1x) << bitsOf(c.c1y) << bitsOf(c.c2x) << bitsOf(c.c2y);
        break;
    }
    case CSVGPathSeg::CurvetoQuadratic: {
        const auto& c = static_cast<const CSVGPathSegCurvetoQuadratic&>(seg);
        fields << bitsOf(c.c1x) << bitsOf(c.c1y);
        break;
    }
    case CSVGPathSeg::CurvetoCubicSmooth: {
        const auto& c = static_cast<const CSVGPathSegCurvetoCubicSmooth&>(seg);
        fields << bitsOf(c.c2x) << bitsOf(c.c2y);
        break;
    }
    case CSVGPathSeg::Arc: {
        const auto& a = static_cast<const CSVGPathSegArc&>(seg);
        fields << bitsOf(a.r1) << bitsOf(a.r2) << bitsOf(a.angle) << QString::number(a.largeArc) << QString::number(a.sweep);
        break;
    }
    default:
        break;
    }
    return fields.join(QLatin1Char(' '));
}

inline QString segmentFields(const PathSegList& list)
{
    QStringList all;
    for (const auto& seg : list)
        all << segmentFields(*seg);
    return all.join(QStringLiteral(" | "));
}

// The segments a path holds, front first, as its editing accessors hand them out.
inline QString heldSegmentFields(CSVGElementPath& path)
{
    QStringList all;
    for (int i = path.GetSegmentCount() - 1; i >= 0; --i)
        all << segmentFields(*path.GetSegmentFromEnd(i));
    return all.join(QStringLiteral(" | "));
}
