// Feeds arbitrary bytes to the legacy make panels' readers: the per-account
// custom-material file (read, then written back and read again) and a server
// material object of the browser's lists. Any crash, hang or sanitizer
// report is a finding; so is a file that reads back differently after its
// own write, or more entries than the reader's cap.

#include "custommaterfile.h"
#include "fuzzapp.h"
#include "makeallmaterset.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString path = QDir(FuzzApp::home().path()).filePath(QStringLiteral("customMater_fuzz.json"));
    QFile::remove(path + QStringLiteral(".bad"));
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    CustomMaterFile first;
    const bool read = first.initCustomMater(path);
    check(first.customList().size() + first.otherList().size() <= CustomMaterFile::kMaxEntries);
    if (read && first.updateJsonData()) {
        CustomMaterFile again;
        check(again.initCustomMater(path));
        check(again.customList().size() == first.customList().size());
        check(again.otherList().size() == first.otherList().size());
    }
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    const MATER_INFO info = MakeAllMaterSet::materialFromServer(object, QStringLiteral("Pen"));
    check(info.supportKnifeConfigList.size() <= 256);
    check(info.supportSubplateCodeList.size() <= 256);
    return 0;
}
