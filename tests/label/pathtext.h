#pragma once

#include <QPainterPath>
#include <QString>
#include <QStringList>

// A painter path as short text: "M x,y", "L x,y", "C x1,y1 x2,y2 x,y",
// numbers to six significant digits.
inline QString pathText(const QPainterPath& path)
{
    auto num = [](double v) {
        if (qAbs(v) < 1e-9)
            v = 0;
        return QString::number(v, 'g', 6);
    };
    auto pt = [&](const QPainterPath::Element& e) { return num(e.x) + "," + num(e.y); };
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            parts << "M" + pt(e);
        } else if (e.isLineTo()) {
            parts << "L" + pt(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            parts << "C" + pt(e) + " " + pt(path.elementAt(i + 1)) + " " + pt(path.elementAt(i + 2));
            i += 2;
        }
    }
    return parts.join(' ');
}
