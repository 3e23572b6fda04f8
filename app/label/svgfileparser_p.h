#pragma once

#include <QString>
#include <QStringList>
#include <cmath>

// Text helpers shared by the SVG reader's units.
namespace SvgText {

// White space as the reader's patterns mean it (ASCII only).
inline bool isSpace(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

// An attribute number read as a whole; unreadable text, a unit suffix,
// NaN and the infinities read as 0.
inline double number(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

// Splits on runs of white space and commas, keeping empty pieces (so a
// leading separator gives an empty first piece).
inline QStringList splitList(const QString& text)
{
    QStringList pieces;
    int start = 0;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (isSpace(c) || c == QLatin1Char(',')) {
            pieces << text.mid(start, i - start);
            while (i < n && (isSpace(text.at(i)) || text.at(i) == QLatin1Char(',')))
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    pieces << text.mid(start);
    return pieces;
}

}
