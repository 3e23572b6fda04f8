#include "downloadworker.h"

#include "klaccountmanager.h"
#include "klhttp.h"
#include "klpath.h"
#include "logcategories.h"
#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

namespace {

// The pixel cap of every picture the program decodes.
constexpr qint64 kMaxPixels = 100LL * 1000 * 1000;
// A series thumbnail is a few KB; far larger replies are not decoded.
constexpr qint64 kMaxThumbnailBytes = KLHttp::kPictureReplyBytes;

bool sizeAllowed(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= kMaxPixels;
}

}

DownloadWorker::DownloadWorker(const QList<Kalvo::KL_DEVICE_DATA>& devices, QObject* parent)
    : QObject(parent)
    , m_devices(devices)
{
}

// A GIF is decoded onto the screen its header declares: that size counts too.
QImage DownloadWorker::decodeThumbnail(const QByteArray& data)
{
    if (data.size() > kMaxThumbnailBytes)
        return QImage();
    if (data.startsWith("GIF")) {
        if (data.size() < 10)
            return QImage();
        const auto byte = [&data](int i) { return int(uchar(data.at(i))); };
        if (!sizeAllowed(QSize(byte(6) | byte(7) << 8, byte(8) | byte(9) << 8)))
            return QImage();
    }
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!sizeAllowed(reader.size()))
        return QImage();
    return reader.read();
}

QString DownloadWorker::thumbnailPath(const Kalvo::KL_DEVICE_DATA& device)
{
    // The name comes from the server's address: keep its last segment only,
    // with nothing that could lead out of the folder.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString name = device.imagePath.section(separators, -1);
    name.replace(unsafe, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        return QString();
    return Kalvo::KLPath::getAppUserDataPath() + name;
}

void DownloadWorker::process()
{
    if (m_devices.isEmpty()) {
        emit finished();
        return;
    }
    m_token = Kalvo::KLAccountManager::Instance()->getAccountToken();
    m_pending = m_devices.size();
    for (int i = 0; i < kParallelRequests; ++i)
        requestNext();
}

void DownloadWorker::requestNext()
{
    if (m_next >= m_devices.size())
        return;
    const Kalvo::KL_DEVICE_DATA device = m_devices.at(m_next++);
    auto* request = new KLHttp(this, false);
    // Refused while it arrives once past what a picture may be.
    request->setMaxReplyBytes(kMaxThumbnailBytes);
    connect(request, &KLHttp::signalReceiveResults, this,
            [this, device, request](const QString&, const QByteArray& data) { onThumbnail(device, request, data); });
    connect(request, &KLHttp::signalHttpError, this, [this, request](const QString& error) {
        qCWarning(lcDevice) << "thumbnail download failed:" << error;
        requestEnded(request);
    });
    // KLHttp attaches the token only for the configured service hosts over https.
    request->setLoginToken(m_token);
    request->get(QStringLiteral("HTTP_REQUEST_IMAGE_THUMBNAIL_QUERY"), device.imageUrl);
}

void DownloadWorker::onThumbnail(const Kalvo::KL_DEVICE_DATA& device, KLHttp* request, const QByteArray& data)
{
    const QImage image = decodeThumbnail(data);
    if (image.isNull()) {
        qCWarning(lcDevice) << "thumbnail of" << device.typeName << "does not decode or is too large";
    } else {
        const QString path = thumbnailPath(device);
        if (path.isEmpty() || !image.save(path))
            qCWarning(lcDevice) << "thumbnail of" << device.typeName << "not saved";
    }
    requestEnded(request);
}

void DownloadWorker::requestEnded(KLHttp* request)
{
    request->deleteLater();
    if (--m_pending == 0)
        emit finished();
    else
        requestNext();
}
