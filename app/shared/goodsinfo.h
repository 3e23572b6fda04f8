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

Q_DECLARE_METATYPE(GoodsInfo)
