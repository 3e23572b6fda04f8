#pragma once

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
