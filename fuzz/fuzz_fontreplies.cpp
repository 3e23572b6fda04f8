// The font library's replies: the filter groups and font cards of the font
// model, and the font-file query reply of the font task with the record it
// names. Findings: a crash or sanitizer report, and lists past their bounds.
#include "fuzzapp.h"
#include "klfontcache.h"
#include "klfontmodel.h"
#include "klloadfonttask.h"
#include <QJsonObject>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start<QGuiApplication>();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const QVector<KLFontModel::FontGroupInfo> groups = KLFontModel::readFilterReply(bytes);
    check(groups.size() <= KLFontModel::kMaxGroups);
    for (const KLFontModel::FontGroupInfo& group : groups)
        check(group.childList.size() <= KLFontModel::kMaxChildren);
    check(KLFontModel::readCardReply(bytes).size() <= KLFontModel::kMaxCards);

    static KLLoadFontTask* task = new KLLoadFontTask;
    QJsonObject payload;
    if (task->readReply(bytes, payload)) {
        const KLFontCache::FontRecord record = KLFontCache::recordFromJson(payload);
        check(record.styleKeys.size() == KLFontCache::styles().size());
    }
    return 0;
}
