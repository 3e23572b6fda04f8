#include "upgradefiles.h"

#include "common.h"
#include "devicemanager.h"
#include "klhttp.h"
#include "klpath.h"
#include "logcategories.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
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
    // A digest that is named must be one: else nothing of the offer is trusted.
    const auto digest = [&](const char* key, int bytes, QByteArray* out) {
        const QJsonValue value = data.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return true;
        const QString text = value.toString();
        if (text.size() != bytes * 2)
            return false;
        for (const QChar c : text) {
            if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                return false;
        }
        *out = QByteArray::fromHex(text.toLatin1());
        return true;
    };
    const bool wellFormed = digest("sha256", 32, &offer.sha256) && digest("md5", 16, &offer.md5);
    // An image is flashed only as its digest says: an offer of one without
    // a digest is refused here, before anything is fetched.
    if (offer.ok && !offer.fileUrl.isEmpty() && (!wellFormed || !namesDigest(offer)))
        offer.unchecked = true;
    if (!wellFormed || offer.unchecked)
        offer.ok = false;
    return offer;
}

bool namesDigest(const Offer& offer)
{
    return !offer.sha256.isEmpty() || !offer.md5.isEmpty();
}

QString uncheckedOfferWord()
{
    return QCoreApplication::translate("UpgradeFiles", "cut_UpdateWithoutChecksum");
}

QString versionAfterMarker(const QString& text)
{
    return text.split(QStringLiteral("_V"), Qt::KeepEmptyParts, Qt::CaseSensitive).last();
}

bool isAllowedUrl(const QUrl& url)
{
    return KLHttp::isTokenAllowed(url);
}

bool isImageName(const QString& name)
{
    return name.size() > 4 && name.endsWith(QLatin1String(".bin"));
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

namespace {

struct Accepted
{
    QString path;
    QByteArray sha256;
};

Accepted& accepted()
{
    static Accepted image;
    return image;
}

QByteArray sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}

bool acceptDownload(const QString& path, const Offer& offer)
{
    QByteArray image;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (accepted().path == absolute)
        accepted() = Accepted();
    bool ok = isImageName(QFileInfo(path).fileName()) && readImage(path, &image);
    if (ok && !namesDigest(offer)) {
        qCWarning(lcUpgrade) << "downloaded image refused: the offer names no digest";
        ok = false;
    }
    if (ok && !offer.sha256.isEmpty() && sha256Of(image) != offer.sha256) {
        qCWarning(lcUpgrade) << "downloaded image does not match the offered SHA-256";
        ok = false;
    }
    if (ok && !offer.md5.isEmpty() && QCryptographicHash::hash(image, QCryptographicHash::Md5) != offer.md5) {
        qCWarning(lcUpgrade) << "downloaded image does not match the offered MD5";
        ok = false;
    }
    if (!ok) {
        QFile::remove(path);
        return false;
    }
    accepted() = Accepted{absolute, sha256Of(image)};
    return true;
}

bool readAcceptedImage(const QString& path, QByteArray* image)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (accepted().path.isEmpty() || accepted().path != absolute || !isImageName(QFileInfo(path).fileName()))
        return false;
    QByteArray bytes;
    if (!readImage(path, &bytes) || sha256Of(bytes) != accepted().sha256)
        return false;
    *image = bytes;
    return true;
}

bool isAccepted(const QString& path)
{
    QByteArray image;
    return readAcceptedImage(path, &image);
}

namespace {
// Offers of the firmware, the module and a manual check at once, and a few more.
constexpr int kKeptOffers = 8;

QList<Offer>& offers()
{
    static QList<Offer> kept;
    return kept;
}
}

bool isFetchable(const Offer& offer)
{
    const QUrl url(offer.fileUrl);
    return !offer.fileUrl.isEmpty() && namesDigest(offer) && isAllowedUrl(url) && isImageName(fileNameOf(url));
}

void rememberOffer(const Offer& offer)
{
    if (!isFetchable(offer))
        return;
    QList<Offer>& kept = offers();
    for (int i = kept.size() - 1; i >= 0; --i) {
        if (kept.at(i).fileUrl == offer.fileUrl)
            kept.removeAt(i);
    }
    kept.append(offer);
    while (kept.size() > kKeptOffers)
        kept.removeFirst();
}

bool offerAt(const QString& fileUrl, Offer* offer)
{
    for (const Offer& kept : qAsConst(offers())) {
        if (!fileUrl.isEmpty() && kept.fileUrl == fileUrl) {
            *offer = kept;
            return true;
        }
    }
    return false;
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
