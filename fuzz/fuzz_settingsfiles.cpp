// The settings' small remembered-choice files as any bytes: the mat per
// series ("last_pad_seralize.dat", a serialised map), the paper position,
// the unit and the interface language. Besides crashes, hangs and sanitizer
// reports, a read that hands on a value outside what the pages take is a
// finding: a unit other than "cm" or "inch" chosen, a language outside the
// list.
#include "fuzzapp.h"
#include "klcanvasmgr.h"
#include "kllanguagemanager.h"
#include "klmainwindow.h"
#include "klsettingshost.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>

using FuzzApp::check;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start<QApplication>();
    static KLSettingsHost* host = new KLSettingsHost;
    if (size < 1)
        return 0;
    // The first byte picks the file; the rest is its content.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    switch (data[0] % 4) {
    case 0: {
        writeFile(KLSettingsHost::padFilePath(), bytes);
        int position = -7;
        host->readLastPad(QStringLiteral("Flint Notch Mini"), &position);
        int again = -7;
        host->readLastPad(QStringLiteral("Flint Notch Mini"), &again);
        check(position == again);
        break;
    }
    case 1: {
        writeFile(KLCanvasMgr::lastPaperFilePath(), bytes);
        int position = -1;
        host->readLastPaper(&position);
        break;
    }
    case 2: {
        writeFile(KLMainWindow::unitFilePath(), bytes);
        QString unit;
        host->readUnit(unit);
        int language = 0;
        int unitIndex = -1;
        host->readUnitAndLanguage(language, unitIndex);
        check(unitIndex == -1 || unitIndex == 0 || unitIndex == 1);
        break;
    }
    case 3: {
        writeFile(KLLanguageManager::savedChoicePath(), bytes);
        int language = 0;
        int unitIndex = -1;
        host->readUnitAndLanguage(language, unitIndex);
        check(language >= 0 && !KLSettingsHost::languageCode(language).isEmpty());
        break;
    }
    }
    return 0;
}
