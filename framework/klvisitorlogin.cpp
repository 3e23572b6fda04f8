#include "klvisitorlogin.h"

#include "klhelper.h"
#include "klkeysettings.h"
#include "qaesencryption.h"

#include <QDateTime>
#include <QJsonDocument>

namespace KLVisitorLogin {

QString signInText()
{
    const QJsonObject identity{{QStringLiteral("type"), 7},
                               {QStringLiteral("udid"), Kalvo::KLHelper::getDeviceUuid()}};
    // The server's clock now: the epoch clock never jumps with the local zone.
    const qint64 serverNow = QDateTime::currentMSecsSinceEpoch() + Kalvo::KLHelper::getServerTimeDifference();
    return QString::fromUtf8(QJsonDocument(identity).toJson(QJsonDocument::Compact)) + QLatin1Char('*')
        + QString::number(serverNow);
}

QJsonObject requestBody()
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray cipher = aes.encode(signInText().toLatin1(), KLKeySettings::requestKey(), KLKeySettings::requestIv());
    return QJsonObject{{QStringLiteral("data"), QString::fromLatin1(cipher.toBase64())}};
}

QJsonObject designToolBody()
{
    return QJsonObject{{QStringLiteral("loginDevice"), QStringLiteral("Windows")}};
}

}
