#pragma once

#include "kalvo.h"

#include <QRect>
#include <QString>

namespace Kalvo {

// Process-wide facts: this computer's identifier, the caller's IP region,
// the server clock offset, the numeric user ids and two screen helpers.
// Every member is static and safe to call from any thread.
class KLHelper
{
public:
    // This computer's identifier for this program as a lower-case UUID text
    // ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"): derived from /etc/machine-id
    // with a keyed hash (the machine id itself never leaves the computer) when
    // that holds a valid id, else generated once and kept in the user
    // settings. Stable across runs.
    static QString getDeviceUuid();

    // IP region reply of the start-up request.
    static void setLocalIp(const QString& ip);
    static void setLocalCountry(const QString& country);
    static void setLocalCity(const QString& city);
    static void setLocalProvince(const QString& province);
    static QString getLocalIp();
    static QString getLocalCountry();
    static QString getLocalCity();
    static QString getLocalProvince();

    // Server clock minus local clock, in milliseconds.
    static void setServerTimeDifference(qint64 ms);
    static qint64 getServerTimeDifference();

    // Visitor user id; negative (-1) until a visitor sign-in succeeded.
    static int getVisitorUserId();
    static void setVisitorUserId(int id);

    // Numeric user id; -1 when nobody is signed in.
    static int getUserId();
    static void setUserId(int id);

    // Pixel length of a length in points on the primary screen.
    static double pointsToPixels(double points);

    // Available area of the primary screen in global coordinates (empty
    // rectangle when there is no screen).
    static QRect getAvailableScreenRect();
};

}
