#include "programentry.h"

#include "applauncher.h"

#include "klmainframe.h"
#include "klmainwindow.h"

#include "common.h"
#include "klhelper.h"
#include "klsingleinstance.h"
#include "kltrack.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QtQml>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char* const kTranslatorSource = "qrc:/login/components/Translator.qml";

int g_signalPipe[2] = {-1, -1};
bool g_terminationRequested = false;

void onTerminationSignal(int)
{
    const char byte = 1;
    // nothing else is safe inside a signal handler
    ssize_t written = ::write(g_signalPipe[0], &byte, 1);
    (void)written;
}

}

KLSingleInstance& processInstanceGuard()
{
    static KLSingleInstance guard;
    return guard;
}

bool isAlreadyRunning()
{
    KLSingleInstance& guard = processInstanceGuard();
    if (guard.isHeld())
        return true;
    if (guard.acquire())
        return false;
    if (KLSingleInstance::isRunning(guard.lockPath()))
        return true;
    // the holder has just gone, or no lock file can be made here
    if (!guard.acquire())
        qCWarning(lcApp) << "single-instance lock not available at" << guard.lockPath();
    return false;
}

QString buildVersionText(const char* date, const char* time)
{
    QString day = QString::fromLatin1(date);
    day.replace(QLatin1String("  "), QLatin1String(" 0"));
    const QDateTime built = QLocale(QLocale::English)
        .toDateTime(QStringLiteral("%1 %2").arg(day, QString::fromLatin1(time)), QStringLiteral("MMM d yyyy hh:mm:ss"));
    return QStringLiteral("Ver 1.0(%1)").arg(built.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void prepareBrowserEnvironment()
{
    qputenv("QTWEBENGINE_DISABLE_GPU", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    const QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    // The browser's sandbox cannot run as root.
    if (::geteuid() == 0 || user.value(QStringLiteral("Browser/disableSandbox"), false).toBool())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void stopAllTimers(QObject* root)
{
    if (!root)
        return;
    const QList<QTimer*> timers = root->findChildren<QTimer*>();
    for (QTimer* timer : timers) {
        if (timer->isActive())
            timer->stop();
    }
}

void killAds()
{
    qCDebug(lcApp) << "no device-association host to end on this platform";
}

void initTracking()
{
    Kalvo::KLTrack::setDeviceUuid(Kalvo::KLHelper::getDeviceUuid().toStdString());
    Kalvo::KLTrack::init(std::string(), false, Common::Instance()->getHostNoSSL().toStdString(), "1.9.0");
}

QObject* createTranslatorSingleton(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    Q_UNUSED(scriptEngine)
    QQmlComponent component(engine, QUrl(QString::fromLatin1(kTranslatorSource)));
    if (component.isError())
        qCWarning(lcApp) << "Translator component load error:" << component.errors();
    QObject* translator = component.create();
    if (translator) {
        // owned by the engine: it goes when the engine goes
        translator->setParent(engine);
        qCDebug(lcApp) << "Translator singleton created successfully";
    } else {
        qCWarning(lcApp) << "Failed to create Translator singleton:" << component.errors();
    }
    return translator;
}

void registerTranslatorSingleton()
{
    qmlRegisterSingletonType<QObject>("TransLator", 1, 0, "Translator", createTranslatorSingleton);
}

void onAboutToQuit(QCoreApplication* app)
{
    if (AppLauncher::n8Engine()) {
        AppLauncher::hideN8Window();
        return;
    }
    stopAllTimers(app);
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->prepareQuit();
    killAds();
}

void quitOnTerminationSignals(QCoreApplication* app)
{
    if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app] {
        char byte = 0;
        ssize_t got = ::read(g_signalPipe[1], &byte, 1);
        (void)got;
        qCDebug(lcApp) << "termination signal: quitting";
        g_terminationRequested = true;
        app->quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

bool terminationRequested()
{
    return g_terminationRequested;
}
