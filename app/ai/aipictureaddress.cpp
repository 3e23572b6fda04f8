/*
 * Accepts a picture address only when its host and port match a configured service or the storage
 * host. Strict parsing, the ban on user info and the scheme rule come first, so the configuration
 * is read only for addresses that pass them.
 */
#include "aipictureaddress.h"

#include "klconfigmanager.h"
#include <QHostAddress>
#include <QStringList>
#include <QUrl>

namespace {

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A name that is no IP literal gives a null address, so nothing is looked up here.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

int portOf(const QUrl& url)
{
    // A missing port becomes the scheme's default, so an https base without one matches an address
    // with 443.
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

QStringList pictureHosts()
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    QStringList hosts = config->serviceHosts();
    const QString storage = config->host(QStringLiteral("storage"));
    if (!storage.isEmpty())
        hosts << storage;
    return hosts;
}

} // namespace

bool AIPictureAddress::isAllowed(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && isLoopbackHost(url.host())))
        return false;
    for (const QString& base : pictureHosts()) {
        const QUrl baseUrl(base);
        if (!baseUrl.host().isEmpty() && baseUrl.host().compare(url.host(), Qt::CaseInsensitive) == 0
            && portOf(baseUrl) == portOf(url))
            return true;
    }
    return false;
}
