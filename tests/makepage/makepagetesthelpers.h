#pragma once

#include "cuttypes.h"
#include "elementdata.h"
#include "frameworkdata.h"
#include "makerecords.h"

#include "common.h"

#include <QPainterPath>
#include <QRectF>

// Small fixtures of the make page's tests: design records in canvas units
// (28.35 per cm), mats and papers in cm, machine families.
namespace PageTest {

constexpr double kU = 28.35;

// A design leaf whose outline is the rectangle (units).
inline STRUCT_ELEMENT_DATA leaf(const QRectF& rect, const QString& ctype = QStringLiteral("_ct_jc"),
                                const QColor& fill = QColor(Qt::red), const QString& id = QString())
{
    STRUCT_ELEMENT_DATA e;
    e.path.addRect(rect);
    e.outlinePath = e.path;
    e.boundRect = rect;
    e.rotateCenter = rect.center();
    e.pen = QPen(Qt::red, 1);
    e.brush = QBrush(fill);
    e.type = 1;
    e.mergeType = -1;
    if (!ctype.isNull())
        e.attributes.insert(QStringLiteral("ctype"), ctype);
    e.attributes.insert(QStringLiteral("id"), id.isEmpty() ? QStringLiteral("id%1x%2").arg(rect.x()).arg(rect.y()) : id);
    return e;
}

// A leaf of w x h cm at (x, y) cm.
inline STRUCT_ELEMENT_DATA leafCm(double x, double y, double w, double h, const QString& ctype = QStringLiteral("_ct_jc"),
                                  const QColor& fill = QColor(Qt::red))
{
    return leaf(QRectF(x * kU, y * kU, w * kU, h * kU), ctype, fill);
}

inline STRUCT_ELEMENT_DATA hidden(STRUCT_ELEMENT_DATA e, const QString& how = QStringLiteral("hidden"))
{
    e.attributes.insert(QStringLiteral("visibility"), how);
    return e;
}

inline STRUCT_ELEMENT_DATA container(qint16 type, int mergeType, const QList<STRUCT_ELEMENT_DATA>& children)
{
    STRUCT_ELEMENT_DATA e;
    e.type = type;
    e.mergeType = mergeType;
    e.children = children;
    for (const STRUCT_ELEMENT_DATA& child : children)
        e.path.addPath(child.path);
    e.rotateCenter = e.path.boundingRect().center();
    e.attributes.insert(QStringLiteral("id"), QStringLiteral("c%1").arg(children.size()));
    return e;
}

inline STRUCT_ELEMENT_DATA merge(int mergeType, const QList<STRUCT_ELEMENT_DATA>& children)
{
    return container(cuttypes::kMergeType, mergeType, children);
}

inline STRUCT_ELEMENT_DATA group(const QList<STRUCT_ELEMENT_DATA>& children)
{
    return container(cuttypes::kGroupType, -1, children);
}

// A mat of the kind, in cm; margins as (left, top, right, bottom).
inline STRUCT_BASE_PLATE_DATA mat(const QString& kind, double width, double height, const QRectF& border = QRectF(),
                                  const QRectF& offset = QRectF())
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = kind;
    plate.plateWidth = width;
    plate.plateHeight = height;
    plate.marginRect1 = border;
    plate.marginRect2 = offset;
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

inline STRUCT_PAPER_DATA paper(double width, double height, const QString& name = QStringLiteral("A4"))
{
    STRUCT_PAPER_DATA p;
    p.name = name;
    p.width = width;
    p.height = height;
    return p;
}

// Makes the current machine one of the family ("T6", "T7", "T8"), connected.
inline void useFamily(const QString& family, bool connected = true)
{
    const QString series = QStringLiteral("Page test series ") + (family.isEmpty() ? QStringLiteral("X") : family);
    if (!family.isEmpty())
        Common::Instance()->setMachineFamily(series, family);
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.typeName = QStringLiteral("PT") + family;
    device.connected = connected;
    Common::Instance()->setCurrentDeviceData(device);
}

}
