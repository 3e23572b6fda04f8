#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One resource reference of an element (project keys "id" and "type").
struct GoodsInfo
{
    QString id;
    int type = 0;
};

// Kind of material that travels with imported SVG, beside its resource
// list (the codes of GoodsInfo::type). The import treats user-uploaded SVG
// and pictures made by the AI design assistant apart; every other value is
// passed on unchanged.
enum MaterialType : int {
    MaterialImage = 0,
    MaterialPhrase = 1,
    MaterialFont = 2,
    MaterialShape = 3,
    MaterialUserSvg = 5,
    MaterialAiImage = 6,
};

Q_DECLARE_METATYPE(GoodsInfo)
Q_DECLARE_METATYPE(MaterialType)
