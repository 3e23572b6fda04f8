#pragma once

#include "nodenametable.h"
#include <QObject>
#include <QPainterPath>
#include <QString>

// Helpers for the path command string in which outlines travel to the make
// page, the cut run, the calibration and the project files. One object per
// process; its name tables are those of nodenametable.h.
class SVGCommon : public QObject
{
    Q_OBJECT
public:
    // The one object; the first call creates it with the parent given.
    static SVGCommon* instance(QObject* parent = nullptr);

    // Items "M%.0f,%.0f", "L%.0f,%.0f" and "C%.2f,%.2f %.2f,%.2f %.2f,%.2f"
    // joined by ";". A cubic lists its end point first, then its first and
    // its second control point.
    QString pathToSegments(QPainterPath path) const;

    // The same text with the separators rewritten in place: "," inside a
    // point, ";" after a command. The length never changes. The rewriting
    // stops at the first text that is no command of the path command table
    // (or no number where one is due) and returns what it has so far.
    QString formatPathData(QString text) const;

private:
    explicit SVGCommon(QObject* parent);
};
