#include "testenv.h"

#include "sysutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_dir;
QString g_root;

QtMessageHandler g_previousHandler = nullptr;
QMutex g_qmlErrorsMutex;
QStringList g_qmlErrors;

void recordQmlError(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // "qrc:/x/Y.qml:235: TypeError: ..." or "file:///x/Y.qml:12:5: ReferenceError: ...".
    static const QRegularExpression qmlError(QStringLiteral("\\.qml:\\d+(:\\d+)?: (TypeError|ReferenceError)\\b"));
    if (type != QtDebugMsg && text.contains(qmlError)) {
        QMutexLocker lock(&g_qmlErrorsMutex);
        if (g_qmlErrors.size() < 200)
            g_qmlErrors << text;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
    else
        qt_message_output(type, context, text);
}

// QTest installs its own message handler once the run starts and passes
// nothing on, so the recorder goes on top of it at the first event seen
// while a test function runs (any QObject given a parent sends one).
class QmlErrorWatch : public QObject
{
public:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (!m_installed && QTest::currentTestFunction()) {
            m_installed = true;
            g_previousHandler = qInstallMessageHandler(recordQmlError);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    bool m_installed = false;
};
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

void TestEnv::watchQmlErrors()
{
    static QmlErrorWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
}

int TestEnv::reportQmlErrors()
{
    QMutexLocker lock(&g_qmlErrorsMutex);
    for (const QString& error : qAsConst(g_qmlErrors))
        fprintf(stderr, "FAIL!  : QML error logged: %s\n", qPrintable(error));
    return g_qmlErrors.size();
}
