/*
 * Brings the editor up behind a start-up page and replaces the running process on request.
 * prepare() shows the page, builds the main frame with its window hidden and leaves the reveal to
 * the page's finished signal. A restart is queued, stops the autosave and closes the settings
 * dialog, then runs the installed handler or restart().
 */
#include "applauncher.h"
#include "klsubwinmanager.h"

#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "klstartuppage.h"
#include "programentry.h"

#include "common.h"
#include "klsingleinstance.h"
#include "logcategories.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QTimer>

bool AppLauncher::prepare(QApplication* app, QTranslator* translator, const QString& languageBaseName,
                          QString& machineType)
{
    Common::Instance()->deseralizeRecentUsedMachine(machineType);

    // The page has no parent, so both the failure path and the finished handler have to delete it.
    auto* page = new KLStartupPage(nullptr);
    page->showCentered();
    // painted before the long preparation
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    if (!prepareByMachine(app, translator, languageBaseName, machineType)) {
        page->close();
        page->deleteLater();
        return false;
    }
    // Copied by value, because the lambda runs after this function has returned.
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
    Q_UNUSED(machineType)
    Common::Instance()->setAppMode(0);
    QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
    else
        qCInfo(lcApp) << "loading the style sheet failed";
    KLMainFrame::instance()->init(translator, languageBaseName, false);
    klSubWinManager::instance()->initUserInfoView();
    return true;
}

void AppLauncher::onStartupPageFinished(const QString& machineType)
{
    Q_UNUSED(machineType)
    if (KLMainFrame::instance()->mainWindow())
        KLMainFrame::instance()->showMainWindow(true);
}

namespace {
std::function<void()>& restartHandler()
{
    // Built on first use, so setting a handler does not depend on the order of static
    // initialisation.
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
    // The application is the timer's context: if it is destroyed first, the restart is dropped.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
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
    // startDetached() takes the program separately, so {app, a, b} passes on {a, b}.
    if (!QProcess::startDetached(program, arguments.mid(1), QString(), &pid))
        pid = 0;
    // The quit is requested whether or not the copy started; a returned 0 is the sign of a failed
    // launch.
    QCoreApplication::quit();
    return pid;
}
