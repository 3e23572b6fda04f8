// The connection manager's server exchanges: the machine-series list with
// its thumbnails, and the upload of the connected machine.
#include "kldevicemgr.h"

#include "common.h"
#include "downloadworker.h"
#include "klaccountmanager.h"
#include "klhelper.h"
#include "klhttp.h"
#include "klhttpreader.h"
#include "klpath.h"
#include "logcategories.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>

using Kalvo::KL_DEVICE_DATA;

namespace {

// A list of machine series is a few KB; anything far larger is refused.
constexpr int kMaxSeriesReplyBytes = int(KLHttp::kListReplyBytes);
// Series read from one reply; the rest of a longer list is dropped.
constexpr int kMaxSeries = 1000;

QString textOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

KLHttp* newRequest(QObject* parent)
{
    auto* http = new KLHttp(parent, true);
    // KLHttp attaches the token only for the configured service hosts.
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    return http;
}

}

QString KLDeviceMgr::thumbnailFilePath(const QString& imageUrl)
{
    const QString path = QUrl(imageUrl, QUrl::TolerantMode).path(QUrl::FullyDecoded);
    const QString name = path.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('\\')))
        return QString();
    // where the thumbnail worker saves it (its name reduced to safe characters)
    KL_DEVICE_DATA named;
    named.imagePath = QDir(Kalvo::KLPath::getAppUserDataPath()).filePath(name);
    return DownloadWorker::thumbnailPath(named);
}

bool KLDeviceMgr::parseSeriesList(const QByteArray& reply, QList<KL_DEVICE_DATA>* devices)
{
    devices->clear();
    if (reply.size() > kMaxSeriesReplyBytes) {
        qCWarning(lcDevices) << "get server device info error: reply of" << reply.size() << "bytes refused";
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcDevices) << "get server device info error: reply of" << reply.size()
                             << "bytes, error is:" << error.errorString();
        return false;
    }
    const QJsonArray data = document.object().value(QStringLiteral("data")).toArray();
    const Common* common = Common::Instance();
    for (const QJsonValue& element : data) {
        if (devices->size() >= kMaxSeries)
            break;
        const QJsonObject item = element.toObject();
        const QJsonValue typeName = item.value(QStringLiteral("typeName"));
        if (!typeName.isString())
            continue;
        KL_DEVICE_DATA record;
        record.id = item.value(QStringLiteral("id")).toInt(0);
        record.snPrefix = textOf(item, "snPrefix");
        record.typeName = typeName.toString();
        record.series = textOf(item, "series");
        record.maker = textOf(item, "maker");
        const QString imageUrl = textOf(item, "imgFileUrl");
        record.imageUrl = common->replaceHost(imageUrl);
        record.imagePath = thumbnailFilePath(imageUrl);
        const bool known = std::any_of(devices->cbegin(), devices->cend(),
                                       [&record](const KL_DEVICE_DATA& d) { return d.typeName == record.typeName; });
        if (!known)
            devices->append(record);
    }
    return true;
}

int KLDeviceMgr::readUploadReply(const QByteArray& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply.size() > kMaxSeriesReplyBytes ? QByteArray() : reply);
    if (!document.isObject())
        return -1;
    return document.object().value(QStringLiteral("code")).toInt(0) == 0 ? 1 : 0;
}

void KLDeviceMgr::slot_getServerDeviceInfo()
{
    getServerDeviceInfo();
}

void KLDeviceMgr::getServerDeviceInfo()
{
    KLHttp* http = newRequest(this);
    http->setMaxReplyBytes(kMaxSeriesReplyBytes);
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& data) {
        onSeriesListReply(data);
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        qCWarning(lcDevices) << "get serie list failed:" << error;
        http->deleteLater();
        // the pages waiting for the list go on with the one they have
        emit sig_updateDeviceList();
    });
    http->post(QStringLiteral("HTTP_REQUEST_DEVICE_SNPREFIX_LIST"),
               Common::Instance()->getHost() + QStringLiteral("/device/snprefix/list"), QJsonObject());
}

void KLDeviceMgr::onSeriesListReply(const QByteArray& reply)
{
    struct Read
    {
        bool ok = false;
        QList<KL_DEVICE_DATA> devices;
    };
    KLHttpReader::read(
        this, reply,
        [](const QByteArray& bytes) {
            Read read;
            read.ok = parseSeriesList(bytes, &read.devices);
            return read;
        },
        [this](const Read& read) {
            if (!read.ok)
                return;
            startThumbnailDownload(read.devices);
            if (!read.devices.isEmpty()) {
                Common::Instance()->setDevicesData(read.devices);
                followSeriesList();
            }
            emit sig_updateDeviceList();
        });
}

void KLDeviceMgr::followSeriesList()
{
    Common* common = Common::Instance();
    const KL_DEVICE_DATA current = common->getCurrentDevice();
    if (current.connected) {
        // named again by what it reported, within its family
        if (!current.sn.isEmpty())
            identifyCurrentDevice();
        return;
    }
    // A model code the new list lacks stands for the list's machine of its family.
    KL_DEVICE_DATA known;
    if (!common->knownDeviceFor(current.typeName, &known) || known.typeName == current.typeName)
        return;
    qCInfo(lcDevices) << "the machine list names" << current.typeName << "as" << known.typeName;
    setCurrentDevice(known);
}

void KLDeviceMgr::startThumbnailDownload(const QList<KL_DEVICE_DATA>& devices)
{
    auto* thread = new QThread;
    auto* worker = new DownloadWorker(devices);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &DownloadWorker::process);
    connect(worker, &DownloadWorker::finished, thread, &QThread::quit);
    connect(worker, &DownloadWorker::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void KLDeviceMgr::uploadDeviceData()
{
    // The machine's serial number and address and the user id go where the token may.
    const QString url = Common::Instance()->getHost() + QStringLiteral("/device/upload");
    if (!KLHttp::isTokenAllowed(QUrl(url))) {
        qCWarning(lcDevices) << "upload device info skipped: the server is not reached securely";
        return;
    }
    const KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    QJsonObject body;
    if (!current.isHID)
        body.insert(QStringLiteral("bluetoothAddress"), current.address);
    body.insert(QStringLiteral("deviceId"), current.sn);
    body.insert(QStringLiteral("userId"), Kalvo::KLHelper::getUserId());
    body.insert(QStringLiteral("version"), current.firmwareVersion);
    KLHttp* http = newRequest(this);
    connect(http, &KLHttp::signalReceiveResults, this, [http](const QString&, const QByteArray& data) {
        const int read = readUploadReply(data);
        if (read < 0)
            qCWarning(lcDevices) << "upload device info, invalid JSON! reply of" << data.size() << "bytes";
        else if (read > 0)
            qCInfo(lcDevices) << "upload device info successfully";
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcDevices) << "upload device info. error is:" << error;
        http->deleteLater();
    });
    http->setMaxReplyBytes(kMaxSeriesReplyBytes);
    http->post(QStringLiteral("HTTP_REQUEST_DEVICE_UPLOAD"), url, body);
}
