// KLTrack: the worker thread, event entry points and JSON conversion.
#include "kltrack.h"

#include "kltrackutils.h"
#include "trackqueue.h"
#include "trackworker.h"
#include "kltracklog.h"
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QThread>
#include <algorithm>

namespace Kalvo {

using sensors_analytics::PropertiesNode;
using sensors_analytics::TrackQueue;

TrackWorker* KLTrack::m_pWorker = nullptr;
QThread* KLTrack::m_pWorkerThread = nullptr;
bool KLTrack::hasFilter = false;
std::string KLTrack::m_strDeviceUuid;
std::string KLTrack::m_strHttpPrefix;
std::string KLTrack::m_strLanguage;
PropertiesNode KLTrack::m_superProperties;
std::vector<std::string> KLTrack::filterEvents = {"PCElementDisplay", "PCElementExposure", "PCResourceExposure"};
QMetaObject::Connection KLTrack::m_workerDeleteConnection;
QMetaObject::Connection KLTrack::m_threadDeleteConnection;

namespace {

const int kRecordLimit = 200;

TrackQueue& queue()
{
    return TrackQueue::instance();
}

// The tracking server's base address is the platform layer's host setting
// "host/tracking" in platform.ini; empty means events are kept, not sent.
std::string trackServerUrl()
{
    const QString dir = KLTrackUtils::getAppDataPath();
    if (dir.isEmpty())
        return std::string();
    QSettings settings(dir + "/platform.ini", QSettings::IniFormat);
    QString host = settings.value("host/tracking").toString().trimmed();
    while (host.endsWith('/'))
        host.chop(1);
    if (host.isEmpty())
        return std::string();
    return (host + "/sa?project=production").toStdString();
}

}

KLTrack::KLTrack(QObject* parent)
    : QObject(parent)
{
    queue().enableLog(true);
    queue().keepStaging(true);
}

void KLTrack::init(const std::string& distinctId, bool isLoginId, const std::string& httpPrefix,
                   const std::string& version)
{
    std::string deviceUuid;
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        if (m_pWorkerThread) {
            qCWarning(lcTrack) << "tracking already started";
            return;
        }
        auto* thread = new QThread;
        auto* worker = new TrackWorker;
        worker->moveToThread(thread);
        m_workerDeleteConnection = connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        m_threadDeleteConnection = connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start(QThread::InheritPriority);
        m_pWorkerThread = thread;
        m_pWorker = worker;
        m_strHttpPrefix = httpPrefix;
        deviceUuid = m_strDeviceUuid;
    }

    const QString trackDir = KLTrackUtils::getAppTrackDataPath();
    const std::string stagingPath = trackDir.isEmpty() ? std::string() : (trackDir + "/staging_file").toStdString();
    const std::string serverUrl = trackServerUrl();

    if (distinctId.empty()) {
        init(stagingPath, serverUrl, "ferrow_" + deviceUuid, false, kRecordLimit, version);
        PropertiesNode loginState;
        loginState.SetBool("is_login", false);
        registerCommonProperties(loginState);
    } else {
        init(stagingPath, serverUrl, distinctId, isLoginId, kRecordLimit, version);
    }
}

void KLTrack::setDeviceUuid(const std::string& uuid)
{
    std::lock_guard<std::recursive_mutex> lock(queue().mutex());
    m_strDeviceUuid = uuid;
}

void KLTrack::enableLog(bool enable)
{
    queue().enableLog(enable);
}

void KLTrack::shutdown()
{
    queue().shutdown();
}

void KLTrack::trackEvent(const std::string& eventName)
{
    queue().track(eventName);
}

void KLTrack::trackEvent(const std::string& eventName, const std::string& json)
{
    if (eventName == "exposure_batch") {
        handleExposureBatch(json);
        return;
    }
    const PropertiesNode properties = jsonToPropertiesNode(json);
    const bool filtered = std::find(filterEvents.begin(), filterEvents.end(), eventName) != filterEvents.end();
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        hasFilter = filtered;
    }
    if (!filtered)
        qCDebug(lcTrack) << "Event Name:" << eventName.c_str() << ", size:" << properties.Size();
    if (properties.Empty())
        queue().track(eventName);
    else
        queue().track(eventName, properties);
}

void KLTrack::trackEvent(const std::string& eventName, const PropertiesNode& properties)
{
    if (properties.Empty())
        queue().track(eventName);
    else
        queue().track(eventName, properties);
}

void KLTrack::handleExposureBatch(const std::string& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    if (!doc.isObject())
        return;
    const QJsonArray list = doc.object().value("list").toArray();
    for (const QJsonValue& item : list) {
        if (!item.isObject())
            continue;
        const QJsonObject entry = item.toObject();
        const std::string eventName = entry.value("event").toString().toStdString();
        const QByteArray params = QJsonDocument(entry.value("params").toObject()).toJson(QJsonDocument::Compact);
        const PropertiesNode properties = jsonToPropertiesNode(params.toStdString());
        if (properties.Empty())
            queue().track(eventName);
        else
            queue().track(eventName, properties);
    }
}

void KLTrack::flush()
{
    std::lock_guard<std::recursive_mutex> lock(queue().mutex());
    if (m_pWorker)
        QMetaObject::invokeMethod(m_pWorker, "doFlush", Qt::QueuedConnection);
}

void KLTrack::cleanup()
{
    QThread* thread = nullptr;
    TrackWorker* worker = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        thread = m_pWorkerThread;
        worker = m_pWorker;
        m_pWorkerThread = nullptr;
        m_pWorker = nullptr;
    }
    if (!thread)
        return;
    disconnect(m_workerDeleteConnection);
    disconnect(m_threadDeleteConnection);
    // a running flush ends after its current post; waiting flushes are dropped
    thread->requestInterruption();
    thread->quit();
    thread->wait();
    delete worker;
    delete thread;
    // what could not be sent survives in the staging file until the next start
    queue().saveToStaging();
}

PropertiesNode KLTrack::jsonToPropertiesNode(const std::string& json)
{
    PropertiesNode properties;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    if (!doc.isObject()) {
        qCWarning(lcTrack) << "Invalid JSON format:" << QString::fromStdString(json);
        return properties;
    }
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string name = it.key().toStdString();
        const QJsonValue value = it.value();
        switch (value.type()) {
        case QJsonValue::Bool:
            properties.SetBool(name, value.toBool());
            break;
        case QJsonValue::Double:
            properties.SetNumber(name, value.toDouble());
            break;
        case QJsonValue::String:
            properties.SetString(name, value.toString().toStdString());
            break;
        case QJsonValue::Array: {
            std::vector<std::string> items;
            for (const QJsonValue& item : value.toArray()) {
                if (item.isString())
                    items.push_back(item.toString().toStdString());
            }
            properties.SetList(name, items);
            break;
        }
        default:
            break;
        }
    }
    return properties;
}

}
