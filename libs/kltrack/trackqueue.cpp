#include "trackqueue.h"

#include "kltrackutils.h"
#include "kltracklog.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <zlib.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>

namespace sensors_analytics {

namespace {

const size_t kMaxNameBytes = 100;
const size_t kMaxIdBytes = 255;

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

bool checkName(const std::string& name, const char* subject)
{
    if (name.empty() || name.size() > kMaxNameBytes) {
        std::cerr << "The " << subject << " is empty or too long, max length is 100" << std::endl;
        return false;
    }
    bool valid = isNameStart(name[0]);
    for (size_t i = 1; valid && i < name.size(); ++i)
        valid = isNameChar(name[i]);
    if (!valid) {
        std::cerr << "The " << subject << " need to be a valid variable name." << std::endl;
        return false;
    }
    return true;
}

bool checkId(const std::string& id, const char* subject)
{
    if (id.empty()) {
        std::cerr << "The " << subject << " is empty." << std::endl;
        return false;
    }
    if (id.size() > kMaxIdBytes) {
        std::cerr << "The " << subject << " is too long, max length is 255." << std::endl;
        return false;
    }
    return true;
}

// gzip at level 9; empty on failure.
bool gzipText(const std::string& text, QByteArray* out)
{
    z_stream stream = {};
    int status = deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    if (status != Z_OK) {
        std::cerr << "deflateInit2 failed while compressing." << std::endl;
        return false;
    }
    out->resize(static_cast<int>(deflateBound(&stream, static_cast<uLong>(text.size()))));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out->data());
    stream.avail_out = static_cast<uInt>(out->size());
    status = deflate(&stream, Z_FINISH);
    if (status != Z_STREAM_END) {
        std::cerr << "Exception during zlib compression: (" << status << ") " << (stream.msg ? stream.msg : "")
                  << std::endl;
        deflateEnd(&stream);
        return false;
    }
    out->resize(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    return true;
}

// The tracking server gets records with the machine's address, serial
// number and the user's city: only over https, or to this computer.
bool isSafeDestination(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

}

std::deque<std::string> TrackQueue::readStagedRecords(const std::string& path, size_t newest)
{
    std::deque<std::string> records;
    if (newest == 0)
        return records;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    std::string line;
    bool overlong = false;
    auto takeLine = [&] {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // a record this queue wrote: one JSON object on one line
        if (!overlong && line.size() >= 2 && line.front() == '{' && line.back() == '}'
            && QJsonDocument::fromJson(QByteArray::fromStdString(line)).isObject()) {
            records.push_back(std::move(line));
            if (records.size() > newest)
                records.pop_front();
        }
        line.clear();
        overlong = false;
    };
    char block[64 * 1024];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        const size_t count = static_cast<size_t>(in.gcount());
        size_t start = 0;
        while (start < count) {
            const char* end = static_cast<const char*>(memchr(block + start, '\n', count - start));
            const size_t stop = end ? static_cast<size_t>(end - block) : count;
            if (!overlong) {
                if (line.size() + (stop - start) > kMaxStagedRecordBytes) {
                    overlong = true;
                    line.clear();
                } else {
                    line.append(block + start, stop - start);
                }
            }
            start = stop;
            if (end) {
                takeLine();
                ++start;
            }
        }
    }
    if (!line.empty() || overlong)
        takeLine();
    return records;
}

TrackQueue& TrackQueue::instance()
{
    static TrackQueue queue;
    return queue;
}

bool TrackQueue::init(const std::string& stagingPath, const std::string& serverUrl, const std::string& distinctId,
                      bool isLoginId, int maxRecords)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_initialised)
        return true;
    if (!checkId(distinctId, "Distinct ID"))
        return false;
    m_stagingPath = stagingPath;
    m_serverUrl = serverUrl;
    m_distinctId = distinctId;
    m_isLoginId = isLoginId;
    m_maxRecords = maxRecords > 0 ? maxRecords : 1;
    m_identities.Clear();
    m_superProperties.Clear();
    m_superProperties.SetString("$lib", "cpp");
    m_superProperties.SetString("$lib_version", "1.1.0");
    m_stagingRead = false;
    m_log = false;
    srand(static_cast<unsigned>(time(nullptr)));
    m_initialised = true;
    return true;
}

void TrackQueue::enableLog(bool enable)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (usableLocked())
        m_log = enable;
}

void TrackQueue::keepStaging(bool keep)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (usableLocked())
        m_keepStaging = keep;
}

void TrackQueue::registerSuperProperties(const PropertiesNode& properties)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!usableLocked())
        return;
    // every later record carries these: a name or kind the record rules
    // refuse is left out, or it would spoil (or stop) every record
    for (const auto& entry : properties.m_values) {
        if (!checkName(entry.first, "Property Key"))
            continue;
        if (entry.first == "$time" && entry.second.index() != 4) {
            std::cerr << "The property '$time' should be DateTime type." << std::endl;
            continue;
        }
        if (entry.first == "$project" && entry.second.index() != 2) {
            std::cerr << "The property '$project' should be String type." << std::endl;
            continue;
        }
        m_superProperties.m_values[entry.first] = entry.second;
    }
}

void TrackQueue::track(const std::string& event)
{
    appendRecord(buildRecord(RecordType::Track, event, nullptr, nullptr));
}

void TrackQueue::track(const std::string& event, const PropertiesNode& properties)
{
    appendRecord(buildRecord(RecordType::Track, event, &properties, nullptr));
}

void TrackQueue::profileSet(const PropertiesNode& properties)
{
    appendRecord(buildRecord(RecordType::ProfileSet, std::string(), &properties, nullptr));
}

void TrackQueue::login(const std::string& loginId)
{
    if (loginId.size() > kMaxIdBytes) {
        std::cout << "loginId:" << loginId << "is beyond the maximum length 255" << std::endl;
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!usableLocked() || !checkId(loginId, "Distinct ID"))
        return;
    const auto known = m_identities.m_values.find("$identity_login_id");
    if (loginId == m_distinctId
        || (known != m_identities.m_values.end() && known->second.index() == 2
            && std::get<std::string>(known->second) == loginId))
        return;
    m_identities.SetString("$identity_login_id", loginId);
    const std::string original = m_distinctId;
    m_distinctId = loginId;
    // the sign-up record still carries the login flag from before the login
    appendRecord(buildRecord(RecordType::TrackSignup, "$SignUp", nullptr, &original));
    m_isLoginId = true;
}

void TrackQueue::identify(const std::string& distinctId, bool isLoginId)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!usableLocked())
        return;
    if (distinctId == m_distinctId && isLoginId == m_isLoginId)
        return;
    if (!checkId(distinctId, "Distinct ID"))
        return;
    m_distinctId = distinctId;
    m_isLoginId = isLoginId;
}

std::string TrackQueue::buildRecord(RecordType type, const std::string& event, const utils::ObjectNode* properties,
                                    const std::string* originalId)
{
    using Value = utils::ObjectNode::Value;
    using DateTime = utils::ObjectNode::DateTime;

    if (properties) {
        for (const auto& entry : properties->m_values) {
            if (!checkName(entry.first, "Property Key"))
                return std::string();
            if (entry.first == "$time" && entry.second.index() != 4) {
                std::cerr << "The property '$time' should be DateTime type." << std::endl;
                return std::string();
            }
            if (entry.first == "$project" && entry.second.index() != 2) {
                std::cerr << "The property '$project' should be String type." << std::endl;
                return std::string();
            }
        }
    }
    if (type != RecordType::ProfileSet && !checkName(event, "Event Name"))
        return std::string();
    if (type == RecordType::TrackSignup && !checkId(*originalId, "Original ID"))
        return std::string();

    utils::ObjectNode merged;
    std::string distinctId;
    bool isLoginId = false;
    utils::ObjectNode identities;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!usableLocked())
            return std::string();
        if (type != RecordType::ProfileSet)
            merged = m_superProperties;
        distinctId = m_distinctId;
        isLoginId = m_isLoginId;
        identities = m_identities;
    }
    if (properties)
        merged.Merge(*properties);

    utils::ObjectNode record;
    int64_t timeMs = QDateTime::currentMSecsSinceEpoch();
    const auto timeIt = properties ? merged.m_values.find("$time") : merged.m_values.end();
    if (timeIt != merged.m_values.end()) {
        const DateTime& dt = std::get<DateTime>(timeIt->second);
        timeMs = dt.seconds * 1000 + dt.milliseconds;
        merged.m_values.erase(timeIt);
    }
    const auto projectIt = properties ? merged.m_values.find("$project") : merged.m_values.end();
    if (projectIt != merged.m_values.end()) {
        record.m_values["project"] = projectIt->second;
        merged.m_values.erase(projectIt);
    }
    if (isLoginId)
        merged.SetBool("$is_login_id", true);

    utils::ObjectNode lib;
    lib.SetString("$lib", "cpp");
    lib.SetString("$lib_method", "code");
    lib.SetString("$lib_version", "1.1.0");

    record.m_values["_track_id"] = static_cast<int64_t>(Kalvo::KLTrackUtils::GenerateTrackId());
    record.m_values["distinct_id"] = Value(distinctId);
    if (type != RecordType::ProfileSet)
        record.m_values["event"] = Value(event);
    if (!identities.Empty())
        record.m_values["identities"] = std::make_shared<const utils::ObjectNode>(std::move(identities));
    record.m_values["lib"] = std::make_shared<const utils::ObjectNode>(std::move(lib));
    if (type == RecordType::TrackSignup)
        record.m_values["original_id"] = Value(*originalId);
    record.m_values["properties"] = std::make_shared<const utils::ObjectNode>(std::move(merged));
    record.m_values["time"] = timeMs;
    const char* typeName = type == RecordType::Track ? "track"
                         : type == RecordType::ProfileSet ? "profile_set" : "track_signup";
    record.m_values["type"] = Value(std::string(typeName));
    return utils::ObjectNode::ToJson(record);
}

void TrackQueue::appendRecord(std::string record)
{
    if (record.empty())
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!usableLocked())
        return;
    if (m_log)
        std::cout << "add record:" << record << std::endl;
    m_records.push_back(std::move(record));
    while (static_cast<int>(m_records.size()) > m_maxRecords) {
        if (m_log)
            std::cout << "record is full, delete record" << std::endl;
        m_records.pop_front();
    }
}

void TrackQueue::readStagingLocked()
{
    if (m_stagingRead && !m_keepStaging)
        return;
    m_stagingRead = true;
    const size_t room = static_cast<size_t>(std::max(0, m_maxRecords - static_cast<int>(m_records.size())));
    std::deque<std::string> lines = readStagedRecords(m_stagingPath, room);
    m_records.insert(m_records.begin(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    std::ofstream(m_stagingPath, std::ios::out | std::ios::trunc);
}

bool TrackQueue::flush()
{
    if (m_flushThread.load() == std::this_thread::get_id())
        return false;
    std::lock_guard<std::mutex> flushLock(m_flushMutex);
    m_flushThread = std::this_thread::get_id();
    QNetworkAccessManager* manager = nullptr;
    bool emptied = true;
    for (;;) {
        std::vector<std::string> batch;
        bool log = false;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            if (!usableLocked()) {
                emptied = false;
                break;
            }
            readStagingLocked();
            while (!m_records.empty() && batch.size() < static_cast<size_t>(kBatchSize)) {
                batch.push_back(std::move(m_records.front()));
                m_records.pop_front();
            }
            log = m_log;
        }
        if (batch.empty())
            break;

        std::string text = "[";
        for (size_t i = 0; i < batch.size(); ++i) {
            if (i)
                text.push_back(',');
            text.append(batch[i]);
        }
        text.push_back(']');
        if (log)
            std::cout << "flush record : " << text << std::endl;

        if (!post(manager, text)) {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            if (m_shutdown) {
                // shut down while the batch was out: park it in the staging
                // file ahead of the records the shutdown wrote there
                std::string parked;
                {
                    std::ifstream in(m_stagingPath);
                    parked.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                }
                std::ofstream out(m_stagingPath, std::ios::out | std::ios::trunc);
                for (const std::string& record : batch)
                    out << record << '\n';
                out << parked;
                emptied = false;
                break;
            }
            const int room = std::max(0, m_maxRecords - static_cast<int>(m_records.size()));
            const size_t keep = std::min(static_cast<size_t>(room), batch.size());
            m_records.insert(m_records.begin(), std::make_move_iterator(batch.end() - static_cast<long>(keep)),
                             std::make_move_iterator(batch.end()));
            emptied = false;
            break;
        }
        // the owner is stopping the sending thread: leave the rest for later
        if (QThread::currentThread()->isInterruptionRequested()) {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            emptied = m_records.empty();
            break;
        }
    }
    delete manager;
    m_flushThread = std::thread::id();
    return emptied;
}

bool TrackQueue::post(QNetworkAccessManager*& manager, const std::string& batch)
{
    if (!QCoreApplication::instance())
        return false;
    QString url;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        url = QString::fromStdString(m_serverUrl);
    }
    if (url.isEmpty()) {
        qCWarning(lcTrack) << "send track data failed:" << "no tracking server set";
        return false;
    }
    if (!isSafeDestination(QUrl(url))) {
        qCWarning(lcTrack) << "send track data failed:" << "the tracking server must use https";
        return false;
    }

    QByteArray compressed;
    if (!gzipText(batch, &compressed))
        return false;
    const QByteArray body = "data_list=" + compressed.toBase64().toPercentEncoding() + "&gzip=1";

    if (!manager)
        manager = new QNetworkAccessManager;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = manager->post(request, body);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(kPostTimeoutMs);
    if (!reply->isFinished())
        loop.exec();

    bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (ok && status >= 400)
        ok = false;
    if (!ok) {
        const QString reason = reply->isFinished() ? reply->errorString()
                             : timer.isActive()    ? QStringLiteral("stopped")
                                                   : QStringLiteral("timed out");
        if (!reply->isFinished())
            reply->abort();
        qCWarning(lcTrack) << "send track data failed:" << reason;
    }
    delete reply;
    return ok;
}

void TrackQueue::shutdown()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!usableLocked())
        return;
    readStagingLocked();
    std::ofstream out(m_stagingPath, std::ios::out | std::ios::app);
    for (const std::string& record : m_records)
        out << record << '\n';
    m_records.clear();
    m_shutdown = true;
}

void TrackQueue::saveToStaging()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!usableLocked() || m_records.empty())
        return;
    std::ofstream out(m_stagingPath, std::ios::out | std::ios::app);
    if (!out) {
        std::cerr << "cannot write the staging file: " << m_stagingPath << std::endl;
        return;
    }
    for (const std::string& record : m_records)
        out << record << '\n';
    out.flush();
    if (!out)
        return;
    m_records.clear();
    m_stagingRead = false;
}

std::vector<std::string> TrackQueue::records() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return std::vector<std::string>(m_records.begin(), m_records.end());
}

PropertiesNode TrackQueue::superProperties() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_superProperties;
}

std::string TrackQueue::distinctId() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_distinctId;
}

}
