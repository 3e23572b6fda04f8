#pragma once

#include "frameworkdata.h"
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Readers of the server's pen and foil lists. Pure functions of the reply
// bytes: any thread. A reply that is not an object whose "data" is an array
// of objects (each "colorList", when present, an array of objects) is
// refused whole, so the lists held before stay.
namespace BrushLists {

// Far more pens and colours than any list holds; each becomes a row of a
// popup, so a list beyond these is cut.
constexpr int kMaxBrushes = 500;
constexpr int kMaxColours = 500;

struct Pens
{
    bool ok = false;
    QString error;            // why the reply was refused
    QList<STRUCT_BRUSH_DATA> brushes;
};
Pens readPens(const QByteArray& reply);

struct Foils
{
    bool ok = false;
    QString error;
    QHash<QString, STRUCT_BRUSH_DATA> foils;  // by brush code, the later one of a code kept
    QHash<QString, QString> colours;          // colour name -> colour, the whole table
};
Foils readFoils(const QByteArray& reply);

}
