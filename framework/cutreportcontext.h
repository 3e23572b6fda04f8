#pragma once

#include <QJsonArray>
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
    // Sets or replaces one key with an array.
    static void setArray(const QString& key, const QJsonArray& values);
    // Every key set since the last clear().
    static QJsonObject toJson();
    static void clear();
    // Stores the "name:value" pairs of the machine's alarm record (the text
    // after "Num04.AlarmInfo:", items separated by "," or ";") as
    // "alarm_<name>", in place of the previous record's; items after the
    // first kMaxAlarmItems are left out.
    static void parseZyAlarmInfo(const QString& alarmText);
    static const int kMaxAlarmItems = 64;
};
