#include "makepaint.h"

#include "makeunits.h"
#include <QPainter>

namespace MakePaint {

QPen outlinePen(QPen pen)
{
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

double attributeWidth(const QString& text)
{
    const double width = text.toDouble();
    return qIsFinite(width) && width > 0 ? qMin(width, MakeUnits::kMaxLengthCm) : 0.0;
}

void stylePrint(const PATH_INFO& entry, QPen& pen, QBrush& brush)
{
    const QMap<QString, QString>& attributes = entry.elementData.attributes;
    if (entry.elementData.usesSvgFont) {
        pen.setColor(QColor(attributes.value(QStringLiteral("fill"))));
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (entry.preCutType == QLatin1String("_ct_yd")) {
        brush.setColor(QColor(QStringLiteral("#494949")));
    } else if (entry.preCutType == QLatin1String("_ct_hb")) {
        pen.setWidthF(attributeWidth(attributes.value(QStringLiteral("stroke-width"))));
        pen.setColor(QColor(attributes.value(QStringLiteral("stroke"))));
        brush = Qt::NoBrush;
    }
}

void styleByCutType(const PATH_INFO& entry, QPen& pen, QBrush& brush, double dashScale)
{
    const QString& type = entry.cutType;
    if (type == QLatin1String("_ct_hb") || type == QLatin1String("_ct_vav")) {
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_ck")) {
        pen.setDashPattern({5 * dashScale, 2.5 * dashScale});
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_yw") || type == QLatin1String("_ct_kh")) {
        pen.setDashPattern({10 * dashScale, 5 * dashScale});
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_yd")) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(Qt::gray);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_pc")) {
        stylePrint(entry, pen, brush);
    } else if (type == QLatin1String("_ct_ax")) {
        pen.setWidthF(2);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_dk")) {
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else {
        pen.setWidthF(1);
    }
}

void drawEntry(QPainter& painter, const PATH_INFO& entry, const QTransform& base)
{
    if (entry.elementData.type == kElementTypeImage) {
        painter.setTransform(entry.transform * base);
        painter.drawImage(QPointF(0, 0), entry.image);
        painter.setTransform(base);
    } else {
        painter.drawPath(entry.path);
    }
}

}
