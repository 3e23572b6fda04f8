#include "testenv.h"

#include "sysutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_dir;
QString g_root;
}

QString TestEnv::isolate(const char* testName)
{
    // A test that runs itself again as a child (a restart) hands the child
    // its own folder; the parent removes it.
    QString base = qEnvironmentVariable("FERROW_TEST_ROOT");
    if (base.isEmpty()) {
        g_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/ferrow-" + QString::fromLatin1(testName) + "-XXXXXX");
        base = g_dir->path();
    }
    g_root = base;
    const struct { const char* var; const char* sub; } dirs[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& d : dirs) {
        const QString path = base + "/" + d.sub;
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(d.var, path.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return base;
}

QString TestEnv::root()
{
    return g_root;
}

void TestEnv::keepGraphicsDriversLoaded()
{
    SysUtil::keepGraphicsDriversLoaded();
}
