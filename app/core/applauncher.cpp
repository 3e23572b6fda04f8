#include "applauncher.h"
#include "uploaddbmanager.h"
#include "klsubwinmanager.h"

#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "klstartuppage.h"
#include "n8editorengine.h"
#include "programentry.h"

#include "common.h"
#include "klsingleinstance.h"
#include "logcategories.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>

namespace {
N8EditorEngine* g_n8Engine = nullptr;
}

N8EditorEngine* AppLauncher::n8Engine()
{
    return g_n8Engine;
}

void AppLauncher::hideN8Window()
{
    if (!g_n8Engine)
        return;
    if (QQuickWindow* window = g_n8Engine->mainWindow()) {
        window->disconnect();
        window->setPersistentSceneGraph(false);
        window->setPersistentOpenGLContext(false);
        window->hide();
    }
}

void AppLauncher::deleteN8Engine()
{
    delete g_n8Engine;
    g_n8Engine = nullptr;
}

bool AppLauncher::prepare(QApplication* app, QTranslator* translator, const QString& languageBaseName,
                          QString& machineType)
{
    Common::Instance()->deseralizeRecentUsedMachine(machineType);

    auto* page = new KLStartupPage(nullptr);
    page->showCentered();
    // painted before the long preparation
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    if (!prepareByMachine(app, translator, languageBaseName, machineType)) {
        page->close();
        page->deleteLater();
        return false;
    }
    const QString type = machineType;
    QObject::connect(page, &KLStartupPage::finished, app, [page, type] {
        onStartupPageFinished(type);
        page->close();
        page->deleteLater();
    });
    return true;
}

bool AppLauncher::prepareByMachine(QApplication* app, QTranslator* translator, const QString& languageBaseName,
                                   const QString& machineType)
{
    if (machineType == QLatin1String("N8")) {
        Common::Instance()->setAppMode(1);
        g_n8Engine = new N8EditorEngine;
        g_n8Engine->setSplashEnabled(false);
        g_n8Engine->setAutoShow(false);
        if (!g_n8Engine->start(app, languageBaseName)) {
            qCCritical(lcApp) << "N8EditorEngine start failed";
            deleteN8Engine();
            return false;
        }
        return true;
    }
    Common::Instance()->setAppMode(0);
    QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
    else
        qCInfo(lcApp) << "loading the style sheet failed";
    KLMainFrame::instance()->init(translator, languageBaseName, false);
    // The local image library's records, for the upload page.
    UploadDBManager::instance()->init();
    klSubWinManager::instance()->initUserInfoView();
    return true;
}

void AppLauncher::onStartupPageFinished(const QString& machineType)
{
    if (machineType == QLatin1String("N8")) {
        if (g_n8Engine)
            g_n8Engine->onSplashFinished();
        return;
    }
    if (KLMainFrame::instance()->mainWindow())
        KLMainFrame::instance()->showMainWindow(true);
}

namespace {
std::function<void()>& restartHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void AppLauncher::setRestartHandler(std::function<void()> handler)
{
    restartHandler() = std::move(handler);
}

void AppLauncher::requestRestart()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        hideN8Window();
        if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
            canvas->stopAutoSave();
        if (KLSettingsHostApi* settings = KLMainFrame::instance()->settingsHost()) {
            settings->destroySettingDialog();
            // the new copy reads the language file at its start, before this one quits
            if (settings->isLanguageSwitchPending())
                settings->saveLanguageSelection();
        }
        if (restartHandler())
            restartHandler()();
        else
            restart(QCoreApplication::applicationFilePath(), QCoreApplication::arguments());
    });
}

qint64 AppLauncher::restart(const QString& program, const QStringList& arguments)
{
    // The new copy must not find this one still holding the guard.
    processInstanceGuard().release();
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments.mid(1), QString(), &pid))
        pid = 0;
    QCoreApplication::quit();
    return pid;
}
