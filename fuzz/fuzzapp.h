#pragma once

// Start-up shared by the fuzz targets: one application object whose home,
// settings and runtime folders are a private temporary folder (removed at
// exit), with log output silenced so the fuzzer's own output stays readable.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

// Not findings of ours: allocations the system's font configuration and Qt's
// offscreen plugin keep for the life of the process, and Qt 5.15's JSON
// reader losing 24 bytes per repeated object-valued key. That loss is known
// by its own frame, QJsonDocument::fromJson, which only a full stack shows:
// Qt is built without frame pointers, so the fast unwinder stops at its first
// frame, inside the reader's unnamed functions. Full stacks on allocation
// then, so a leak elsewhere in Qt (a queued call into our code) is still
// reported with its frames. The QML sub-window host (the sign-in manager's
// replies reach it) makes its QML engine once per process, whose JavaScript
// heap the checker cannot follow: known by the host's constructor. (Each
// target includes this header once, and defines neither function itself.)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libqoffscreen.so\nleak:QJsonDocument::fromJson\n"
           "leak:klSubWinManager::klSubWinManager\n";
}

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace FuzzApp {

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// A broken promise of the code under test is a finding: abort, so the
// fuzzer keeps the input.
inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Outlines the readers hand out have finite coordinates only.
inline void checkPath(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        check(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
}

// Bytes as wide characters, so every code unit value up to 0xFF and a few
// beyond (a byte from 0xF0 up and the next one make one character above
// 0xFF) reach the scanners.
inline std::wstring wideText(const uint8_t* data, size_t size)
{
    std::wstring text;
    text.reserve(size);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] >= 0xF0 && i + 1 < size) {
            text += wchar_t(0x100 + (data[i] & 0x0F) * 256 + data[i + 1]);
            ++i;
        } else {
            text += wchar_t(data[i]);
        }
    }
    return text;
}

// The private folder; valid after start().
inline QTemporaryDir& home()
{
    static QTemporaryDir dir(QDir::tempPath() + "/ferrow-fuzz-XXXXXX");
    return dir;
}

// Gui selects a QGuiApplication on the offscreen platform (fonts, pens).
template<typename App = QCoreApplication>
inline void start()
{
    static const bool started = [] {
        const QString base = home().path();
        const struct { const char* var; const char* sub; } dirs[] = {
            {"HOME", "/home"}, {"XDG_CONFIG_HOME", "/config"}, {"XDG_DATA_HOME", "/data"},
            {"XDG_CACHE_HOME", "/cache"}, {"XDG_RUNTIME_DIR", "/runtime"},
        };
        for (const auto& d : dirs) {
            QDir().mkpath(base + d.sub);
            QFile::setPermissions(base + d.sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(d.var, QFile::encodeName(base + d.sub));
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quiet);
        static int argc = 1;
        static char name[] = "ferrow-fuzz";
        static char* argv[] = {name, nullptr};
        static App* app = new App(argc, argv);
        app->setOrganizationName("kalv");
        app->setApplicationName("ferrow");
        return true;
    }();
    Q_UNUSED(started);
}

}
