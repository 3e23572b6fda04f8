// Entry of the main program: Qt and the embedded browser prepared, one
// instance per user, the framework's services in their order, the launcher,
// the event loop and the ordered shut-down.
#include "applauncher.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "uisignalmanager.h"

#include "ccosmanager.h"
#include "klhttp.h"
#include "kllanguagemanager.h"
#include "kllogmanager.h"
#include "klstartupservices.h"
#include "kltrack.h"
#include "sysutil.h"
#include "logcategories.h"

#include <QApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QThreadPool>
#include <QTimer>
#include <QtWebEngine>

int main(int argc, char** argv)
{
    // Debug and info lines of any category (the program's, Qt's, page
    // scripts') only when QT_LOGGING_RULES, which wins over these, asks.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    prepareBrowserEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    // The web engine shares its GL context from the start; Qt wants this
    // before the application object exists.
    QtWebEngine::initialize();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ferrow"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ferrow"));
    QApplication::setApplicationVersion(buildVersionText(__DATE__, __TIME__));
    KLDozorovManager::Instance(nullptr)->init();

    quitOnTerminationSignals(&app);
    if (isAlreadyRunning()) {
        qCWarning(lcApp) << "Ferrow is running, can not start up again";
        SysUtil::keepGraphicsDriversLoaded();
        return -1;
    }

    QTimer::singleShot(100, &app, &initTracking);

    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();

    KLLogManager::init(argc, argv);
    KLCertManager::InitLocalCert();
    CCosManager::instance()->initPreUrl();
    CCosManager::instance()->initCosTempSecretKeyInfo();
    KLLanguageManager::init(&app);
    Kalvo::UISignalManager::instance()->setLocale(KLLanguageManager::languageName());

    QString machineType;
    if (!AppLauncher::prepare(&app, KLLanguageManager::translator(), KLLanguageManager::baseName(), machineType))
        return -1;

    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&app] { onAboutToQuit(&app); },
                     Qt::DirectConnection);

    // a quit asked for while the launcher was busy did not reach a running loop
    if (terminationRequested())
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int result = app.exec();
    SysUtil::keepGraphicsDriversLoaded();
    QThreadPool::globalInstance()->waitForDone(2000);
    AppLauncher::deleteN8Engine();
    Kalvo::KLTrack::cleanup();
    return result;
}
