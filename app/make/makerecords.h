#pragma once

#include "elementdata.h"
#include "frameworkdata.h"
#include <QBrush>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QTransform>

// Records that carry a design through the make page, its mat cards, the mat
// view and the cut run. Coordinates are mat units (28.35 per cm), origin at the
// mat's top-left corner, y downwards; angles in degrees.

// One drawable and cuttable outline of a placed element.
struct PATH_INFO
{
    QPen pen;                          // the mat view's pen, stored back by its paint pass
    QBrush brush = QBrush(Qt::NoBrush);
    QPainterPath path;
    QString cutType;                   // "_ct_jc", "_ct_hb", "_ct_pc", ...
    QString preCutType;                // "pre-ctype" of a merge member
    bool isVisible = true;
    QImage image;                      // picture of an image element (type 64)
    QTransform transform;              // "transform", then every move and turn on the mat
    STRUCT_ELEMENT_DATA elementData;
    QList<PATH_INFO> childList;        // drawn instead of path for merge type 7

    PATH_INFO() = default;
    PATH_INFO(const PATH_INFO&) = default;
    PATH_INFO(PATH_INFO&&) = default;
    PATH_INFO& operator=(const PATH_INFO&) = default;
    PATH_INFO& operator=(PATH_INFO&&) = default;
    ~PATH_INFO() = default;
};

// One design element as placed on one mat.
struct ELEMENT_INFO
{
    QString id;                        // the design element's "id"; shared by all copies
    int index = -1;                    // key in its mat's map
    QPointF topLeft;
    QPointF topRight;
    QPointF bottomLeft;
    QPointF bottomRight;
    bool isSelected = false;
    bool isVisible = false;
    QList<PATH_INFO> pathList;
    QPainterPath path;                 // union of the entries' paths
    QPointF center;                    // pivot of turns on the mat
    float angle = 0.0f;                // [0, 360)
    bool isPrimary = true;             // first of the copies of its design element
    STRUCT_BASE_PLATE_DATA plateData;  // mat context the element was laid out for
    ADAPTER_SIZES_DATA plateSize;
    STRUCT_PAPER_DATA paperData;
    QString label;                     // that card's plate label: "need", "general" or "no"
    STRUCT_ELEMENT_DATA elementData;

    ELEMENT_INFO() = default;
    ELEMENT_INFO(const ELEMENT_INFO&) = default;
    ELEMENT_INFO(ELEMENT_INFO&&) = default;
    ELEMENT_INFO& operator=(const ELEMENT_INFO&) = default;
    ELEMENT_INFO& operator=(ELEMENT_INFO&&) = default;
    ~ELEMENT_INFO() = default;
};

typedef QMap<int, ELEMENT_INFO> ElementInfoMap;

Q_DECLARE_METATYPE(PATH_INFO)
Q_DECLARE_METATYPE(ELEMENT_INFO)
