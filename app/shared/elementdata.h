#pragma once

#include "goodsinfo.h"
#include "recordattributes.h"
#include <QBrush>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

// The flattened description of one design element that the document hands to
// the design window, the layer panel, the canvas manager and the make page.
// orderIndex, type and mergeType are 0 unless a producer fills them.
struct STRUCT_ELEMENT_DATA
{
    // The members that hold a pointer or more come first and the small ones
    // last, so that a record (one heap block in a QList) is no larger than
    // its members: a big design holds one per element.
    QPen pen;
    QBrush brush;
    QPainterPath path;                 // displayed outline (distorted / curved)
    QPainterPath outlinePath;          // plain outline
    QPointF rotateCenter;
    QRectF boundRect;
    QString text;
    QImage image;
    QImage sourceImage;                // bitmap of an image element
    QString imageHref;
    QString oversizeCutType;           // cut type that does not fit, empty when all fits
    CRecordAttributes attributes;      // all but "href" / "xlink:href"
    QList<STRUCT_ELEMENT_DATA> children;
    QVector<GoodsInfo> goodsInfo;
    QVector<GoodsInfo> parentInfo;
    QVector<QString> topicInfo;
    QString aiStyleInfo;
    int orderIndex = 0;                // pre-order position, 1 at the root svg
    float rotateAngle = 0.0f;          // degrees
    float scale = 1.0f;                // document zoom when the record was made
    int mergeType = 0;                 // -1 when the element is not a merge
    int lineKind = 0;                  // 0 closed, 1 vertical, 2 horizontal, 3 other open
    qint16 type = 0;                   // element type code
    bool cutTypeSupported = true;
    bool textEditable = true;
    bool usesSvgFont = false;

    STRUCT_ELEMENT_DATA() = default;
    STRUCT_ELEMENT_DATA(const STRUCT_ELEMENT_DATA&) = default;
    STRUCT_ELEMENT_DATA(STRUCT_ELEMENT_DATA&&) = default;
    STRUCT_ELEMENT_DATA& operator=(const STRUCT_ELEMENT_DATA&) = default;
    STRUCT_ELEMENT_DATA& operator=(STRUCT_ELEMENT_DATA&&) = default;
};
typedef STRUCT_ELEMENT_DATA ELEMENT_DATA;

Q_DECLARE_METATYPE(STRUCT_ELEMENT_DATA)
