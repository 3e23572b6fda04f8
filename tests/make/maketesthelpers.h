#pragma once

#include "common.h"
#include "frameworkdata.h"
#include "makerecords.h"
#include "makeunits.h"
#include <QImage>
#include <QtTest>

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

inline ADAPTER_SIZES_DATA size(double width, double height, const QString& name = QString())
{
    ADAPTER_SIZES_DATA s;
    s.width = width;
    s.height = height;
    s.name = name;
    return s;
}

// A four-card holder of 18 x 20 cm with 0.5 cm margins (and the work
// margins): a 1 cm band each side, slots 0.5 cm apart, 0.4 cm strips and
// 0.6 cm below the cards. No sizes yet.
inline STRUCT_BASE_PLATE_DATA fourCardHolder(const QRectF& work = QRectF())
{
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("Card"), 18, 20, QRectF(0.5, 0.5, 0.5, 0.5), work);
    plate.sizeRecord.cardType = QStringLiteral("Four");
    plate.sizeRecord.d1 = 1;
    plate.sizeRecord.d2 = 1;
    plate.sizeRecord.d3 = 0.5;
    plate.sizeRecord.d4 = 0.5;
    plate.sizeRecord.d5 = 0.4;
    plate.sizeRecord.d6 = 0.4;
    plate.sizeRecord.d7 = 0.6;
    return plate;
}

// The rows of the card-mat picture by family, unit and card width (8.9 cm
// cards have their own picture on T8).
inline void addCardPictureRows()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("path");
    QTest::newRow("T8 8.9 cm") << "T8" << false << 8.9 << ":/images/Make_icon/CardPlate_cm1.png";
    QTest::newRow("T8 8.9 inch") << "T8" << true << 8.9 << ":/images/Make_icon/CardPlate_inch1.png";
    QTest::newRow("T8 8.91 inch") << "T8" << true << 8.91 << ":/images/Make_icon/CardPlate_inch2.png";
    QTest::newRow("T8 10.8 cm") << "T8" << false << 10.8 << ":/images/Make_icon/CardPlate_cm2.png";
    QTest::newRow("T7 cm") << "T7" << false << 8.9 << ":/images/Make_icon/CardPlate_cm_T7.png";
    QTest::newRow("T7 inch") << "T7" << true << 8.9 << ":/images/Make_icon/CardPlate_inch_T7.png";
    QTest::newRow("T6 cm") << "T6" << false << 8.9 << "";
    QTest::newRow("T6 inch") << "T6" << true << 8.9 << "";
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

// How far the left edge of the 300 x 300 square at (200, 200), as the
// thumbnail transform draws it, comes from the colour at the square's
// middle (`inside`): the most distant pixel a pixel either side of the edge.
inline int squareEdgeAgainstInside(const QImage& image, const QTransform& t, QColor* inside)
{
    *inside = image.pixelColor(t.map(QPointF(350, 350)).toPoint());
    int edge = 0;
    for (double y = 250; y <= 450; y += 10) {
        const QPoint p = t.map(QPointF(200, y)).toPoint();
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.valid(p + QPoint(dx, 0)))
                edge = qMax(edge, colourDistance(image.pixelColor(p + QPoint(dx, 0)), *inside));
        }
    }
    return edge;
}

}
