#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

// Key/value record of the running cut, read when the cut report is sent.
// Written from the GUI thread and from pooled work, so every member locks.
class CutReportContext
{
public:
    // Sets or replaces one key.
    static void set(const QString& key, const QVariant& value);
    // Every key set since the last clear().
    static QJsonObject toJson();
    static void clear();
};
