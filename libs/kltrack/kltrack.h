#pragma once

#include "kltrack_global.h"
#include "propertiesnode.h"
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QThread;

namespace Kalvo {

class TrackWorker;

// Entry point of the tracking library: queues usage events with the common
// properties every event carries and sends them from its own worker thread.
// init() and cleanup() run on the thread of the application's event loop;
// everything else may be called from any thread. Texts are UTF-8.
class KLTRACK_EXPORT KLTrack : public QObject
{
public:
    explicit KLTrack(QObject* parent = nullptr);

    static void init(const std::string& distinctId, bool isLoginId, const std::string& httpPrefix,
                     const std::string& version);
    static void setDeviceUuid(const std::string& uuid);
    static void updateLanguage(const std::string& language);
    static void enableLog(bool enable);
    static void shutdown();

    static void registerCommonProperties();
    static void registerCommonProperties(const std::string& json);
    static void registerCommonProperties(const sensors_analytics::PropertiesNode& properties);
    static void refreshMakeSessionId(const std::string& name, std::string value);
    static void updateConnectedDeviceData();
    static void updateIpRegionProperties();

    static void trackEvent(const std::string& eventName);
    static void trackEvent(const std::string& eventName, const std::string& json);
    static void trackEvent(const std::string& eventName, const sensors_analytics::PropertiesNode& properties);
    static void handleExposureBatch(const std::string& json);

    static void login(const std::string& userId);
    static void Identify(const std::string& id, bool isLoginId);

    static void flush();
    static void cleanup();

    static TrackWorker* m_pWorker;
    static QThread* m_pWorkerThread;
    // True when the last trackEvent with JSON text named one of the events
    // whose log line is left out.
    static bool hasFilter;
    static const QHash<QString, QString> toolTypeMap;

protected:
    static void init(const std::string& stagingPath, const std::string& serverUrl, const std::string& distinctId,
                     bool isLoginId, int maxRecords, const std::string& version);

private:
    static sensors_analytics::PropertiesNode jsonToPropertiesNode(const std::string& json);
    static void trackProfile(bool identified);

    static std::string m_strDeviceUuid;
    static std::string m_strHttpPrefix;
    static std::string m_strLanguage;
    static sensors_analytics::PropertiesNode m_superProperties;
    static std::vector<std::string> filterEvents;
    static QMetaObject::Connection m_workerDeleteConnection;
    static QMetaObject::Connection m_threadDeleteConnection;
};

}
