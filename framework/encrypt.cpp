#include "encrypt.h"

#include "klhelper.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QSysInfo>

qint64 Encrypt::timeGap = 0;

QMap<QString, QString> Encrypt::buildHeaders(const QString& path)
{
    Q_UNUSED(path)
    QMap<QString, QString> headers;
    headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    headers.insert(QStringLiteral("platform"), QStringLiteral("Linux"));
    headers.insert(QStringLiteral("platformVersion"), QSysInfo::productVersion());
    headers.insert(QStringLiteral("version"), QCoreApplication::applicationVersion());
    headers.insert(QStringLiteral("app-code"), QCoreApplication::applicationName());
    headers.insert(QStringLiteral("lang"), KLHttp::getI18nName());
    headers.insert(QStringLiteral("udid"), Kalvo::KLHelper::getDeviceUuid());
    return headers;
}

QString Encrypt::aesEncrypt(const QString& plain)
{
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch() - timeGap;
    const QByteArray text = (plain + QLatin1Char('*') + QString::number(stamp)).toUtf8();
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QString::fromLatin1(aes.encode(text, KLKeySettings::requestKey(), KLKeySettings::requestIv()).toBase64());
}

QString Encrypt::loginToken(const QJsonObject& identity, qint64 correction)
{
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch() + correction;
    const QString plain = QString::fromUtf8(QJsonDocument(identity).toJson(QJsonDocument::Compact))
        + QLatin1Char('*') + QString::number(stamp);
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QString::fromLatin1(aes.encode(plain.toLatin1(), KLKeySettings::requestKey(), KLKeySettings::requestIv()).toBase64());
}

QString Encrypt::aesDecrypt(const QString& cipherBase64)
{
    const QByteArray cipher = QByteArray::fromBase64(cipherBase64.toLatin1());
    if (cipher.isEmpty())
        return QString();
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray plain = QAESEncryption::RemovePadding(
        aes.decode(cipher, KLKeySettings::requestKey(), KLKeySettings::requestIv()));
    const QString text = QString::fromUtf8(plain);
    const int star = text.lastIndexOf(QLatin1Char('*'));
    return star >= 0 ? text.left(star) : text;
}
