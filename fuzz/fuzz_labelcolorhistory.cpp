// Stores arbitrary bytes as the label editor's recent-colour store and reads
// it back through a colour history of each kind of scope, then adds a colour.
// Any crash, hang or sanitizer report is a finding; so is a history past its
// bounds or one that does not start with the colour just added.

#include "colorhistorymanager.h"
#include "common.h"
#include "fuzzapp.h"
#include <QColor>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    Common::Instance()->seralizeRecentUsedColorHistory(
        QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    for (const char* scope : {"app", "tab:1"}) {
        ColorHistoryManager history;
        history.setScopeId(QString::fromLatin1(scope));
        history.reload();
        check(history.colors().size() <= 1000);
        const QColor added(12, 34, 56);
        history.addColor(added);
        check(history.colors().size() <= ColorHistoryManager::kMaxCount);
        check(!history.colors().isEmpty() && history.colors().first().value<QColor>() == added);
        check(history.contains(added));
    }
    return 0;
}
