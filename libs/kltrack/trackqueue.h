#pragma once

#include "propertiesnode.h"
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

class QNetworkAccessManager;

namespace sensors_analytics {

// The usage-event queue: turns events into JSON records, keeps at most the
// record limit in memory, posts them in gzip'd batches to the tracking server
// and parks unsent records in the staging file. One lock guards every member
// shared between the calling threads and the sending thread; a second one
// keeps two flushes apart. Every operation does nothing before a successful
// init() and after shutdown().
class KLTRACK_EXPORT TrackQueue
{
public:
    static const int kBatchSize = 30;
    static const int kPostTimeoutMs = 3000;

    TrackQueue() = default;
    TrackQueue(const TrackQueue&) = delete;
    TrackQueue& operator=(const TrackQueue&) = delete;

    // The process-wide queue that KLTrack feeds.
    static TrackQueue& instance();

    // False (and still uninitialised) for an empty distinct id or one of 256
    // bytes or more; true when initialised, also on a second call.
    bool init(const std::string& stagingPath, const std::string& serverUrl, const std::string& distinctId,
              bool isLoginId, int maxRecords);
    void enableLog(bool enable);
    void keepStaging(bool keep);

    void registerSuperProperties(const PropertiesNode& properties);
    void track(const std::string& event);
    void track(const std::string& event, const PropertiesNode& properties);
    void profileSet(const PropertiesNode& properties);
    void login(const std::string& loginId);
    void identify(const std::string& distinctId, bool isLoginId);

    // Sends the queue in batches; true when it was emptied. Blocks the calling
    // thread up to kPostTimeoutMs per batch. A call made from inside a running
    // flush on the same thread returns false at once.
    bool flush();
    // Writes the queued records to the staging file and ends the queue.
    void shutdown();
    // Moves the queued records to the staging file; the queue keeps working
    // and reads them back at its next flush.
    void saveToStaging();

    // The lock shared with KLTrack's own state; recursive, so queue calls may
    // be made while holding it.
    std::recursive_mutex& mutex() { return m_mutex; }

    // The newest records of a staging file, oldest first: lines holding one
    // JSON object of at most kMaxStagedRecordBytes; anything else is skipped.
    // Reads the file in blocks, so memory stays bounded whatever it holds.
    static std::deque<std::string> readStagedRecords(const std::string& path, size_t newest);
    static const size_t kMaxStagedRecordBytes = 256 * 1024;

    // Snapshots.
    std::vector<std::string> records() const;
    PropertiesNode superProperties() const;
    std::string distinctId() const;

private:
    enum class RecordType { Track, ProfileSet, TrackSignup };

    std::string buildRecord(RecordType type, const std::string& event, const utils::ObjectNode* properties,
                            const std::string* originalId);
    void appendRecord(std::string record);
    void readStagingLocked();
    bool post(QNetworkAccessManager*& manager, const std::string& batch);
    bool usableLocked() const { return m_initialised && !m_shutdown; }

    mutable std::recursive_mutex m_mutex;
    std::mutex m_flushMutex;
    std::atomic<std::thread::id> m_flushThread{};

    bool m_initialised = false;
    bool m_shutdown = false;
    bool m_log = false;
    bool m_keepStaging = false;
    bool m_stagingRead = false;
    std::string m_stagingPath;
    std::string m_serverUrl;
    std::string m_distinctId;
    bool m_isLoginId = false;
    int m_maxRecords = 200;
    PropertiesNode m_identities;
    PropertiesNode m_superProperties;
    std::deque<std::string> m_records;
};

}
