#include "captchasettings.h"

#include "klconfigmanager.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

const QString kLoader = QStringLiteral("loader");
const QString kValidationHosts = QStringLiteral("validationHosts");
const QString kAppId = QStringLiteral("appId");
const QString kLanguage = QStringLiteral("language");

QString settingOf(const QString& key)
{
    return Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("captcha/") + key);
}

// A host name of letters, digits, dots and dashes, or an address: nothing
// that another host pattern or rule could be made of.
bool isPlainHost(const QString& host)
{
    static const QRegularExpression name(QStringLiteral("^[a-z0-9]([a-z0-9.-]{0,251}[a-z0-9])?$"));
    return name.match(host).hasMatch() || !QHostAddress(host).isNull();
}

}

CaptchaSettings CaptchaSettings::fromConfig(const QString& language)
{
    CaptchaSettings settings;
    settings.setLoader(settingOf(QStringLiteral("loaderHost")));
    settings.setValidationHosts(settingOf(kValidationHosts));
    settings.setAppId(settingOf(kAppId));
    settings.setLanguage(language);
    return settings;
}

QJsonObject CaptchaSettings::toJson() const
{
    return QJsonObject{{kLoader, m_loader.toString(QUrl::FullyEncoded)},
                       {kValidationHosts, m_validationHosts.join(QLatin1Char(' '))},
                       {kAppId, m_appId},
                       {kLanguage, m_language}};
}

CaptchaSettings CaptchaSettings::fromJson(const QJsonObject& json)
{
    CaptchaSettings settings;
    settings.setLoader(json.value(kLoader).toString());
    settings.setValidationHosts(json.value(kValidationHosts).toString());
    settings.setAppId(json.value(kAppId).toString());
    settings.setLanguage(json.value(kLanguage).toString());
    return settings;
}

void CaptchaSettings::setLoader(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    m_loader = text.size() <= kMaxValueChars && isSecureOrLoopback(url) && url.userInfo().isEmpty() ? url : QUrl();
}

void CaptchaSettings::setValidationHosts(const QString& text)
{
    m_validationHosts.clear();
    if (text.size() > kMaxValueChars)
        return;
    for (const QString& host : text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        const QString lower = host.trimmed().toLower();
        if (isPlainHost(lower) && !m_validationHosts.contains(lower) && m_validationHosts.size() < kMaxValidationHosts)
            m_validationHosts << lower;
    }
}

void CaptchaSettings::setAppId(const QString& text)
{
    static const QRegularExpression valid(QStringLiteral("^[0-9a-f]{32}$"));
    const QString id = text.trimmed();
    m_appId = valid.match(id).hasMatch() ? id : QString();
}

void CaptchaSettings::setLanguage(const QString& text)
{
    // A language tag: letters, digits, dashes and underscores.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]{0,35}$"));
    m_language = valid.match(text).hasMatch() ? text : QString();
}

bool CaptchaSettings::isAllowedAddress(const QUrl& url) const
{
    if (!isSecureOrLoopback(url))
        return false;
    if (m_loader.isValid() && sameOrigin(url, m_loader))
        return true;
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    return m_validationHosts.contains(url.host().toLower());
}

QUrl CaptchaSettings::pageOrigin() const
{
    if (!m_loader.isValid())
        return QUrl(QStringLiteral("about:blank"));
    QUrl origin;
    origin.setScheme(m_loader.scheme());
    origin.setHost(m_loader.host());
    origin.setPort(m_loader.port());
    origin.setPath(QStringLiteral("/"));
    return origin;
}

QString CaptchaSettings::loaderUrl() const
{
    QUrl url = m_loader;
    if (!url.isValid())
        return QString();
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/load.min.js"));
    url.setQuery(QStringLiteral("lang=") + QString::fromLatin1(QUrl::toPercentEncoding(m_language)));
    return url.toString();
}

bool CaptchaSettings::isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool CaptchaSettings::isSecureOrLoopback(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

int CaptchaSettings::portOf(const QUrl& url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool CaptchaSettings::sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}
