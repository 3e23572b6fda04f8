// The tracking staging file: arbitrary file content is read back by the
// queue at its next flush and written out again at shutdown. Any crash,
// hang or sanitizer report is a finding; so is a record read back that is not
// one JSON object on one line, or records that change on the way through.
#include "fuzzapp.h"
#include "trackqueue.h"
#include <QFile>
#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>

using sensors_analytics::TrackQueue;

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    static const std::string path = FuzzApp::home().filePath("staging_file").toStdString();
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    const int limit = 1 + int(size % 40);
    const std::deque<std::string> direct = TrackQueue::readStagedRecords(path, size_t(limit));
    check(direct.size() <= size_t(limit));
    for (const std::string& record : direct) {
        check(record.find('\n') == std::string::npos);
        check(record.size() <= TrackQueue::kMaxStagedRecordBytes);
        check(QJsonDocument::fromJson(QByteArray::fromStdString(record)).isObject());
    }

    // through a queue without a server: read at flush, kept, parked at shutdown
    TrackQueue queue;
    check(queue.init(path, std::string(), "ferrow_fuzz", false, limit));
    check(!queue.flush() || direct.empty());
    const std::vector<std::string> queued = queue.records();
    check(std::vector<std::string>(direct.begin(), direct.end()) == queued);
    queue.shutdown();
    const std::deque<std::string> parked = TrackQueue::readStagedRecords(path, size_t(limit));
    check(std::vector<std::string>(parked.begin(), parked.end()) == queued);
    return 0;
}
