#include "makepaint.h"

#include "common.h"
#include "makeunits.h"
#include <QPainter>

namespace {

// Registration dots, 0.25 cm; T7 corner strokes 2 cm long and 0.2 cm wide.
constexpr double kMarkRadius = 7.0875;
constexpr double kCornerLength = 56.7;
constexpr double kCornerWidth = 5.67;

// An L of the length at each corner of the frame, pointing inwards.
void drawCornerLines(QPainter& painter, const QRectF& f, double len)
{
    painter.drawLine(f.topLeft(), f.topLeft() + QPointF(len, 0));
    painter.drawLine(f.topLeft(), f.topLeft() + QPointF(0, len));
    painter.drawLine(f.topRight(), f.topRight() + QPointF(-len, 0));
    painter.drawLine(f.topRight(), f.topRight() + QPointF(0, len));
    painter.drawLine(f.bottomLeft(), f.bottomLeft() + QPointF(len, 0));
    painter.drawLine(f.bottomLeft(), f.bottomLeft() + QPointF(0, -len));
    painter.drawLine(f.bottomRight(), f.bottomRight() + QPointF(-len, 0));
    painter.drawLine(f.bottomRight(), f.bottomRight() + QPointF(0, -len));
}

// The filled triangle whose apex is the box's top centre.
void drawMarkTriangle(QPainter& painter, const QRect& box)
{
    painter.drawPolygon(QPolygonF({QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()}));
}

}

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

void drawRegistrationMarks(QPainter& painter, const QRectF& sheet, const QRectF& marks, bool corners)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    if (corners) {
        painter.setPen(QPen(Qt::black, kCornerWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        drawCornerLines(painter, marks, kCornerLength);
        painter.setPen(QPen(Qt::black, 1));
        drawMarkTriangle(painter, QRect(int(sheet.center().x() - 34.02), int(marks.top() - kCornerWidth - 17.01), 34, 17));
    } else {
        for (const QPointF& corner : {marks.topLeft(), marks.topRight(), marks.bottomLeft(), marks.bottomRight()})
            painter.drawEllipse(corner, kMarkRadius, kMarkRadius);
        drawMarkTriangle(painter, QRect(int(sheet.center().x() - 34.02), int(marks.top() - kMarkRadius - 14.175), 34, 14));
    }
}

void drawMachineRegistrationMarks(QPainter& painter, const QRectF& sheet, const QRectF& marks)
{
    const Common* common = Common::Instance();
    if (common->currentMachineIsT6())
        drawRegistrationMarks(painter, sheet, marks, false);
    else if (common->currentMachineIsT7())
        drawRegistrationMarks(painter, sheet, marks, true);
}

}
