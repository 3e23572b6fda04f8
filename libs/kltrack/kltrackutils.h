#pragma once

#include "kltrack_global.h"
#include <QObject>
#include <QString>

namespace Kalvo {

// Small services of the tracking library: its folders, the per-user tracking
// identifier, the last connected machine and the last recording day kept in
// "config.ini", random event identifiers and two system tests.
class KLTRACK_EXPORT KLTrackUtils : public QObject
{
public:
    explicit KLTrackUtils(QObject* parent = nullptr);

    static QString getAppDataPath();
    // getAppDataPath() + "/track/data", created when missing; empty when there
    // is no application-data folder.
    static QString getAppTrackDataPath();
    // The tracking identifier kept in the user settings; made once.
    static QString getUUID();

    static bool isUsingWiFi();
    static bool isBluetoothOn();

    static void setLastRecordTime();
    // True when no day is recorded yet or the recorded day is not today.
    static bool isFirstRecordTimeToday();

    static QString getLastMacAddress();
    static QString getLastFirmwareVer();
    static QString getLastModel();
    static QString getLastTypeName();
    static QString getLastSN();

    // Two random digits, three random digits and the last four digits of the
    // millisecond clock, read as one decimal number (at most nine digits).
    static qint64 GenerateTrackId();

private:
    static qint64 CurrentTimestamp();
    static QString configValue(const char* key);
};

}
