/*
 * Builds the sign-in JSON; the plain text and the encrypted body both start from identity and the
 * server time difference.
 */
#include "klvisitorlogin.h"

#include "klhelper.h"
#include "encrypt.h"

#include <QDateTime>
#include <QJsonDocument>

namespace KLVisitorLogin {

QString signInText()
{
    // The server's clock now: the epoch clock never jumps with the local zone.
    const qint64 serverNow = QDateTime::currentMSecsSinceEpoch() + Kalvo::KLHelper::getServerTimeDifference();
    // QJsonObject keeps its keys sorted, so type comes before udid. A local clock of 5000 with a
    // difference of 200 ends the text in "*5200".
    return QString::fromUtf8(QJsonDocument(identity()).toJson(QJsonDocument::Compact)) + QLatin1Char('*')
        + QString::number(serverNow);
}

QJsonObject identity()
{
    return QJsonObject{{QStringLiteral("type"), 7}, {QStringLiteral("udid"), Kalvo::KLHelper::getDeviceUuid()}};
}

QJsonObject requestBody()
{
    return QJsonObject{
        {QStringLiteral("data"), Encrypt::loginToken(identity(), Kalvo::KLHelper::getServerTimeDifference())}};
}

QJsonObject designToolBody()
{
    return QJsonObject{{QStringLiteral("loginDevice"), QStringLiteral("Windows")}};
}

}
