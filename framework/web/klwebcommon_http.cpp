// The QML pages' HTTP requests through a WebCommon object, and the
// calibration flag of the main page.
#include "klwebcommon.h"

#include "common.h"
#include "encrypt.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "logcategories.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

// A path of the API server: "/..." without a scheme, host or "..".
bool isApiPath(const QString& path)
{
    return path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//"))
        && !path.contains(QLatin1String("://")) && !path.contains(QLatin1String("..")) && path.size() <= 2048;
}

// Text that is not a JSON object gives an empty map. Values that are not strings are skipped, and
// at most 32 headers are kept, in the key order of the object, each value cut to 1024 characters.
QMap<QString, QString> headersFrom(const QString& json)
{
    QMap<QString, QString> headers;
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The request layer sets the token itself.
        if (it.key().compare(QLatin1String("x-access-token"), Qt::CaseInsensitive) == 0)
            continue;
        if (it.value().isString() && headers.size() < 32)
            headers.insert(it.key(), it.value().toString().left(1024));
    }
    return headers;
}

}

void KLWebCommon::setcali(bool cali)
{
    // Emits on each call, even when the flag keeps its value, so listeners must accept repeats.
    m_cali = cali;
    emit caliChanged(cali);
}

bool KLWebCommon::isDesign() const
{
    return Kalvo::KLConfigManager::instance()->isDesignToolModel();
}

QVariantMap KLWebCommon::qmlgetHeaders(const QString& contentType, const QString& contentDisposition) const
{
    QVariantMap headers;
    const QMap<QString, QString> standard = Encrypt::buildHeaders(QString());
    for (auto it = standard.cbegin(); it != standard.cend(); ++it)
        headers.insert(it.key(), it.value());
    // Inserted after the standard headers so that these values win when the same key is already
    // there.
    headers.insert(QStringLiteral("Content-Type"), contentType.isEmpty() ? QStringLiteral("application/json") : contentType);
    headers.insert(QStringLiteral("deviceType"), QStringLiteral("PC"));
    if (!contentDisposition.isEmpty())
        headers.insert(QStringLiteral("Content-Disposition"), contentDisposition);
    return headers;
}

void KLWebCommon::get(const QString& requestId, const QString& path, const QVariantMap& params,
                      const QString& headersJson, bool ssl)
{
    const QString base = ssl ? Common::Instance()->getHost() : Common::Instance()->getHostNoSSL();
    if (m_hostedPage || !isApiPath(path) || base.isEmpty()) {
        // Queued, so the error reaches the QML caller after get has returned and it has had the
        // chance to note the request id.
        QMetaObject::invokeMethod(this, [this, requestId] {
            emit signalHttpError(requestId, QStringLiteral("request refused"));
        }, Qt::QueuedConnection);
        return;
    }
    QUrl url(base + path);
    // Starts from the query already in the path, so "/list?a=1" with the parameter b = 2 becomes
    // "/list?a=1&b=2". At most 64 parameters are added; the rest, in key order, are left out.
    QUrlQuery query(url);
    int items = 0;
    for (auto it = params.cbegin(); it != params.cend() && items < 64; ++it, ++items)
        query.addQueryItem(it.key(), it.value().toString());
    url.setQuery(query);
    // The request is a child of this object and goes with it at the latest; otherwise either
    // answer handler deletes it. deleteLater is needed because the handler runs inside a signal of
    // that same request.
    auto* http = new KLHttp(this, true);
    http->setMaxReplyBytes(kMaxQmlReplyBytes);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, requestId](const QString&, const QByteArray& bytes) {
        // The answer goes out under the caller's requestId, which is how QML tells parallel
        // requests apart.
        emit signalReceiveResults(requestId, QString::fromUtf8(bytes));
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, requestId](const QString& error) {
        emit signalHttpError(requestId, error);
        http->deleteLater();
    });
    http->getFromThree(requestId, url.toString(), headersFrom(headersJson));
}

void KLWebCommon::post(const QString& requestId, const QString& path, const QString& dataJson, bool ssl,
                       const QString& headersJson)
{
    Q_UNUSED(headersJson)
    const QString base = ssl ? Common::Instance()->getHost() : Common::Instance()->getHostNoSSL();
    const QJsonDocument body = QJsonDocument::fromJson(dataJson.toUtf8());
    // Besides the conditions of get, the body text is limited to 4194304 UTF-16 units, the same
    // constant that bounds the answer.
    if (m_hostedPage || !isApiPath(path) || base.isEmpty() || dataJson.size() > kMaxQmlReplyBytes) {
        QMetaObject::invokeMethod(this, [this, requestId] {
            emit signalHttpError(requestId, QStringLiteral("request refused"));
        }, Qt::QueuedConnection);
        return;
    }
    auto* http = new KLHttp(this, true);
    http->setMaxReplyBytes(kMaxQmlReplyBytes);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, requestId](const QString&, const QByteArray& bytes) {
        emit signalReceiveResults(requestId, QString::fromUtf8(bytes));
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, requestId](const QString& error) {
        emit signalHttpError(requestId, error);
        http->deleteLater();
    });
    // Only a JSON object has content to send here: an array or unparsable text makes body.object()
    // an empty object.
    http->post(requestId, base + path, body.object());
}
