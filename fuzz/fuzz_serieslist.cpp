// The connection manager's server replies: the machine-series list, the
// device upload's reply, and the thumbnail names and pictures of the series.
// Findings: a crash or sanitizer report, more records than the list may
// hold, two records of one model code, a thumbnail path outside the
// user-data folder, and a decoded picture past the pixel cap.
#include "downloadworker.h"
#include "fuzzapp.h"
#include "kldevicemgr.h"
#include "klpath.h"
#include <QDir>
#include <QSet>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start<QGuiApplication>();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    QList<Kalvo::KL_DEVICE_DATA> devices;
    if (KLDeviceMgr::parseSeriesList(bytes, &devices)) {
        check(devices.size() <= 1000);
        QSet<QString> models;
        for (const Kalvo::KL_DEVICE_DATA& device : qAsConst(devices)) {
            check(!models.contains(device.typeName));
            models.insert(device.typeName);
        }
    } else {
        check(devices.isEmpty());
    }
    const int upload = KLDeviceMgr::readUploadReply(bytes);
    check(upload >= -1 && upload <= 1);

    // the bytes as a picture address and as the picture
    const QString folder = QDir::cleanPath(Kalvo::KLPath::getAppUserDataPath());
    const QString path = KLDeviceMgr::thumbnailFilePath(QString::fromUtf8(bytes));
    if (!path.isEmpty())
        check(QFileInfo(path).absolutePath() == folder);
    Kalvo::KL_DEVICE_DATA named;
    named.imagePath = QString::fromUtf8(bytes);
    const QString saved = DownloadWorker::thumbnailPath(named);
    if (!saved.isEmpty())
        check(QFileInfo(saved).absolutePath() == folder && !QFileInfo(saved).fileName().startsWith(QLatin1Char('.')));
    const QImage image = DownloadWorker::decodeThumbnail(bytes);
    check(image.isNull() || qint64(image.width()) * image.height() <= 100LL * 1000 * 1000);
    return 0;
}
