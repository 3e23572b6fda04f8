#pragma once

#include "nodejson.h"
#include <QByteArray>
#include <QPoint>
#include <QString>

// Builds the two documents of the design's text form, compact UTF-8 JSON:
// the project document (name, view start, zoom and "contents") and the
// phrase document (the bare array of element objects). Top-level elements
// are written with the in-group flag false; records of no known kind are
// left out. Any thread may write.
class ProjectJsonWriter
{
public:
    static QByteArray writeProject(const QString& name, const QPoint& viewStart, double canvasScale,
                                   const NodeList& nodes);
    static QByteArray writePhrase(const NodeList& nodes);
};
