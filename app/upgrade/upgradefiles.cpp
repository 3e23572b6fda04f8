#include "upgradefiles.h"

#include "common.h"
#include "devicemanager.h"
#include "klpath.h"
#include "logcategories.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace UpgradeFiles {

Offer parseOffer(const QByteArray& reply)
{
    Offer offer;
    if (reply.size() > kMaxReplyBytes)
        return offer;
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    if (!doc.isObject())
        return offer;
    const QJsonObject root = doc.object();
    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    offer.ok = root.value(QStringLiteral("ok")).toBool();
    offer.fileUrl = data.value(QStringLiteral("firmWareFileUrl")).toString();
    offer.version = data.value(QStringLiteral("version")).toString();
    offer.forced = data.value(QStringLiteral("forcedFlag")).toBool();
    return offer;
}

QString versionAfterMarker(const QString& text)
{
    return text.split(QStringLiteral("_V"), Qt::KeepEmptyParts, Qt::CaseSensitive).last();
}

bool isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QString fileNameOf(const QUrl& url)
{
    const QString path = url.path(QUrl::FullyDecoded);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    return name;
}

QString downloadFolder()
{
    const QString folder = Kalvo::KLPath::getAppUserDataPath() + QStringLiteral("upgrade/");
    QDir().mkpath(folder);
    return folder;
}

int deleteBinFiles(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return 0;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    qCInfo(lcUpgrade) << "file count:" << files.size();
    for (const QFileInfo& info : files) {
        if (info.absoluteFilePath().endsWith(QLatin1String(".bin")))
            QFile::remove(info.absoluteFilePath());
    }
    return files.size();
}

bool readImage(const QString& path, QByteArray* image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxImageBytes)
        return false;
    *image = file.read(kMaxImageBytes + 1);
    return !image->isEmpty() && image->size() <= kMaxImageBytes;
}

}

namespace UpgradeLink {

namespace {
// Never destroyed: owners clear it from their destructors, also at exit.
std::function<void()>& disconnectHandler()
{
    static auto* handler = new std::function<void()>;
    return *handler;
}
}

void setDisconnectHandler(std::function<void()> handler)
{
    disconnectHandler() = std::move(handler);
}

void disconnectCurrentDevice()
{
    if (disconnectHandler()) {
        disconnectHandler()();
        return;
    }
    DeviceManager::instance()->disconnectDevice();
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.clearLinkInfo();
    Common::Instance()->setCurrentDeviceData(device);
}

}
