/*
 * Runs a provider's web sign-in in an embedded browser view and hands over the token found in the
 * redirect address. Addresses and client ids come from the configuration, and isConfigured tells
 * beforehand whether they are complete. The constructor draws a fresh state and nonce; start loads
 * the authorization address with the state and, except for type 6, the nonce. Each address change
 * in the view then goes through check, which compares it with the redirect address and these
 * values. A matching answer emits tokenReceived once and closes the window, while an error answer
 * loads the sign-in page again.
 */
#include "providersignin.h"

#include "klconfigmanager.h"
#include "logcategories.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

// The name is built from provider and key, for example provider/google/clientId. An unknown login
// type gives an empty value, which makes isConfigured false.
QString setting(int loginType, const char* key)
{
    const QString name = ProviderSignIn::providerName(loginType);
    if (name.isEmpty())
        return QString();
    return Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("provider/%1/%2").arg(name, QLatin1String(key))).trimmed();
}

// A relative address, one without a host, or an empty setting fails here, as do schemes other than
// http and https.
bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QString randomText(int length)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof(kAlphabet) - 1))]);
    return text;
}

// Each byte becomes two hex digits, so the 16 bytes asked for by the constructor give 32
// characters.
QString randomHex(int bytes)
{
    QByteArray raw(bytes, '\0');
    for (char& c : raw)
        c = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

// The "nonce" claim of an ID token (its middle part, Base64url JSON).
QString nonceOf(const QString& idToken)
{
    // A token without exactly three parts, or with a middle part that is not JSON, yields an empty
    // string. That can never equal the 32-character nonce, so check turns it down.
    const QStringList parts = idToken.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QString();
    const QByteArray json = QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("nonce")).toString();
}

}

QString ProviderSignIn::providerName(int loginType)
{
    switch (loginType) {
    case 6: return QStringLiteral("facebook");
    case 7: return QStringLiteral("apple");
    case 8: return QStringLiteral("google");
    default: return QString();
    }
}

// The client id only has to be non-empty, while both addresses must be full web addresses.
bool ProviderSignIn::isConfigured(int loginType)
{
    return isWebUrl(QUrl(setting(loginType, "authUrl"))) && !setting(loginType, "clientId").isEmpty()
        && isWebUrl(QUrl(setting(loginType, "redirectUrl")));
}

ProviderSignIn::ProviderSignIn(int loginType, QWidget* parent)
    : QWidget(parent)
    , m_loginType(loginType)
    , m_state(randomText(32))
    , m_nonce(randomHex(16))
    , m_redirect(setting(loginType, "redirectUrl"))
    , m_view(new QWebEngineView(this))
{
    // close() also deletes the object, so whoever holds a pointer to it must not use it after the
    // window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setZoomFactor(0.8);
    connect(m_view, &QWebEngineView::urlChanged, this, &ProviderSignIn::onUrlChanged);
}

ProviderSignIn::~ProviderSignIn()
{
    m_view->setUrl(QUrl(QStringLiteral("about:blank")));
}

QUrl ProviderSignIn::authorizationUrl() const
{
    QUrl url(setting(m_loginType, "authUrl"));
    // Starts from the query already in the configured address, so fixed parameters given there are
    // kept and the ones below are added to them.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("client_id"), setting(m_loginType, "clientId"));
    query.addQueryItem(QStringLiteral("redirect_uri"), m_redirect.toString());
    query.addQueryItem(QStringLiteral("state"), m_state);
    switch (m_loginType) {
    case 8:
        query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("id_token"));
        query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid email profile"));
        query.addQueryItem(QStringLiteral("nonce"), m_nonce);
        query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("consent"));
        break;
    // Type 6 asks for an access token and sends no nonce; check accordingly reads access_token and
    // skips the nonce comparison for it.
    case 6:
        query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("token"));
        break;
    default:
        query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code id_token"));
        // The answer has to come in the fragment, because check looks for the state and token only
        // there.
        query.addQueryItem(QStringLiteral("response_mode"), QStringLiteral("fragment"));
        query.addQueryItem(QStringLiteral("nonce"), m_nonce);
        break;
    }
    url.setQuery(query);
    return url;
}

// The address is compared first, so the provider's own pages passed on the way give NotOurs and
// are left alone. Scheme and host ignore case, but the path must match exactly. A port that is not
// written counts as -1, so an address with an explicit :443 differs from one without a port.
ProviderSignIn::Answer ProviderSignIn::check(const QUrl& url, QString* token) const
{
    if (url.scheme().compare(m_redirect.scheme(), Qt::CaseInsensitive) != 0
        || url.host().compare(m_redirect.host(), Qt::CaseInsensitive) != 0 || url.port() != m_redirect.port()
        || url.path() != m_redirect.path())
        return Answer::NotOurs;
    const QUrlQuery fragment(url.fragment(QUrl::FullyEncoded));
    if (fragment.hasQueryItem(QStringLiteral("error")) || QUrlQuery(url).hasQueryItem(QStringLiteral("error")))
        return Answer::Error;
    // The state ties the answer to this window's own request; a redirect made for another attempt
    // carries a different one and gives no token.
    if (fragment.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_state)
        return Answer::NoToken;
    const QString key = m_loginType == 6 ? QStringLiteral("access_token") : QStringLiteral("id_token");
    const QString value = fragment.queryItemValue(key, QUrl::FullyDecoded);
    if (value.isEmpty() || value.size() > kMaxTokenChars)
        return Answer::NoToken;
    // The nonce inside the ID token must be the one sent, so a token issued for an earlier request
    // does not pass.
    if (m_loginType != 6 && nonceOf(value) != m_nonce)
        return Answer::NoToken;
    if (token)
        *token = value;
    return Answer::Token;
}

void ProviderSignIn::start()
{
    m_view->load(authorizationUrl());
    show();
    raise();
    activateWindow();
}

void ProviderSignIn::onUrlChanged(const QUrl& url)
{
    if (m_done)
        return;
    QString token;
    switch (check(url, &token)) {
    case Answer::Token:
        // Set before the signal goes out, so an address change while the receiver is working, or
        // during closing, cannot deliver the token twice.
        m_done = true;
        emit tokenReceived(token);
        close();
        break;
    case Answer::Error:
        qCDebug(lcAccount) << "provider sign-in: the provider answered with an error; the page loads again";
        // The state and nonce are drawn once per window, so the reloaded page carries the same
        // values and its answer can still match.
        m_view->load(authorizationUrl());
        break;
    // The window stays open in this case, and a later address change can still bring a usable
    // token.
    case Answer::NoToken:
        qCDebug(lcAccount) << "provider sign-in: the redirect carries no usable token";
        break;
    case Answer::NotOurs:
        break;
    }
}
