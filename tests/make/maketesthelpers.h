#pragma once

#include "common.h"
#include "frameworkdata.h"
#include "makerecords.h"
#include "makeunits.h"
#include <QImage>

// Small fixtures of the make-page tests: machine families, mats, papers and
// elements in mat units.
namespace MakeTest {

constexpr double kU = MakeUnits::kUnitsPerCm;

// Makes the current machine one of the family ("T6", "T7", "T8").
inline void useMachineFamily(const QString& family)
{
    const QString series = QStringLiteral("Make test series ") + family;
    Common::Instance()->setMachineFamily(series, family);
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.series = series;
    device.typeName = QStringLiteral("MAKE") + family;
    Common::Instance()->setCurrentDeviceData(device);
}

// A mat of the kind, in cm, without margins unless given.
inline STRUCT_BASE_PLATE_DATA mat(const QString& kind, double width, double height,
                                  const QRectF& margins = QRectF(), const QRectF& work = QRectF())
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = kind;
    plate.plateWidth = width;
    plate.plateHeight = height;
    plate.marginRect1 = margins;
    plate.marginRect2 = work;
    return plate;
}

inline STRUCT_PAPER_DATA paper(double width, double height)
{
    STRUCT_PAPER_DATA p;
    p.name = QStringLiteral("test paper");
    p.width = width;
    p.height = height;
    return p;
}

// One entry of the cut type whose outline is the rectangle (mat units).
inline PATH_INFO entry(const QRectF& rect, const QString& cutType, const QColor& pen = Qt::black,
                       const QBrush& brush = Qt::NoBrush)
{
    PATH_INFO p;
    p.path.addRect(rect);
    p.cutType = cutType;
    p.pen = QPen(pen, 1);
    p.brush = brush;
    p.elementData.pen = QPen(pen, 1);
    p.elementData.path = p.path;
    return p;
}

// A visible element of one entry.
inline ELEMENT_INFO element(int index, const QRectF& rect, const QString& cutType = QStringLiteral("_ct_jc"),
                            const QColor& pen = Qt::black, const QBrush& brush = Qt::NoBrush)
{
    ELEMENT_INFO e;
    e.index = index;
    e.id = QStringLiteral("e%1").arg(index);
    e.isVisible = true;
    e.pathList << entry(rect, cutType, pen, brush);
    e.path = e.pathList.first().path;
    e.topLeft = rect.topLeft();
    e.topRight = rect.topRight();
    e.bottomLeft = rect.bottomLeft();
    e.bottomRight = rect.bottomRight();
    e.center = rect.center();
    return e;
}

inline QMap<int, ELEMENT_INFO> elementMap(const QList<ELEMENT_INFO>& elements)
{
    QMap<int, ELEMENT_INFO> map;
    for (const ELEMENT_INFO& e : elements)
        map.insert(e.index, e);
    return map;
}

// The pixel at a point of an image, or an invalid colour outside it.
inline QColor pixel(const QImage& image, const QPointF& at)
{
    const QPoint p = at.toPoint();
    return image.valid(p) ? image.pixelColor(p) : QColor();
}

// Manhattan distance between two colours' channels (0..255 each).
inline int colourDistance(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

}
