#pragma once

// Small mats, sizes and elements for the mat card tests, in cm and mat units
// (28.35 a cm).

#include "maketesthelpers.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QTranslator>

namespace matercardtest {

constexpr double kUnit = 28.35;

// "T6", "T7", "T8", or "" for no family.
inline void useFamily(const QString& family)
{
    MakeTest::useMachineFamily(family);
}

using MakeTest::size;

inline STRUCT_BASE_PLATE_DATA plate(const QString& kind, double width, double height,
                                    const QList<ADAPTER_SIZES_DATA>& sizes = {}, const QRectF& border = QRectF(),
                                    const QRectF& content = QRectF(), const QString& pad = QString())
{
    STRUCT_BASE_PLATE_DATA p = MakeTest::mat(kind, width, height, border, content);
    p.sizes = sizes;
    p.sizeName = pad;
    return p;
}

inline PATH_INFO cutPath(const QString& ctype, const QPainterPath& outline = QPainterPath(),
                         const QString& foilStyle = QString())
{
    PATH_INFO path;
    path.cutType = ctype;
    path.path = outline;
    path.elementData.attributes.insert(QStringLiteral("ctype"), ctype);
    if (!foilStyle.isEmpty())
        path.elementData.attributes.insert(QStringLiteral("ft-style"), foilStyle);
    return path;
}

inline QPainterPath rectPath(const QRectF& rect)
{
    QPainterPath outline;
    outline.addRect(rect);
    return outline;
}

// A visible element with one cut path of the outline.
inline ELEMENT_INFO element(const QPainterPath& outline, const QString& ctype = QStringLiteral("_ct_jc"),
                            const QString& id = QString())
{
    ELEMENT_INFO e;
    e.id = id;
    e.isVisible = true;
    e.path = outline;
    e.pathList.append(cutPath(ctype, outline));
    return e;
}

inline ELEMENT_INFO element(const QRectF& rect, const QString& ctype = QStringLiteral("_ct_jc"),
                            const QString& id = QString())
{
    return element(rectPath(rect), ctype, id);
}

// An element of width x height cm at the mat's corner.
inline ELEMENT_INFO elementCm(double width, double height)
{
    return element(QRectF(0, 0, width * kUnit, height * kUnit));
}

inline QMap<int, ELEMENT_INFO> mapOf(QList<ELEMENT_INFO> elements)
{
    QMap<int, ELEMENT_INFO> map;
    for (ELEMENT_INFO& e : elements) {
        e.index = map.size();
        map.insert(e.index, e);
    }
    return map;
}

// The program's English texts for the card's keys.
inline bool installEnglish(QTranslator& translator)
{
    if (!translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

inline QString cardText(const char* key)
{
    return QCoreApplication::translate("MaterSetWidget", key);
}

}
