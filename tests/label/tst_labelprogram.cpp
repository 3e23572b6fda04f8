#include "testmain.h"

#include "applauncher.h"
#include "common.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klaccountmanager.h"
#include "klmainframe.h"
#include "programentry.h"
#include "klsetting.h"
#include "n8editorengine.h"
#include "n8settingcontroller.h"
#include "qmlregistration.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {

QQuickItem* child(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* c : item->childItems()) {
        if (QQuickItem* found = child(c, name))
            return found;
    }
    return nullptr;
}

void click(QQuickWindow* window, QQuickItem* item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

}

// The program's own start with the N8 machine used last: the label editor.
class TestLabelProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensTheLabelEditorAndNoDesignWindow();
    void plusAddsALabelTab();
    void choosingAnotherMachineRestarts();
    void quitHidesTheWindowAndTheEngineGoes();
    void failedStartEndsThePreparation();

private:
    HttpTestServer* m_server = nullptr;
    int m_restarts = 0;
};

void TestLabelProgram::initTestCase()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    Kalvo::KLConfigManager::instance()->setHost("api", m_server->baseUrl());
    m_server->setJsonReply("POST", "/device/snprefix/list", QJsonObject{{"ok", true}, {"data", QJsonArray{
        QJsonObject{{"id", 1}, {"typeName", "N8"}, {"series", "Label"}},
        QJsonObject{{"id", 2}, {"typeName", "T7"}, {"series", "Nova Notch Max"}}}}});
    m_server->setJsonReply("POST", "/login", QJsonObject{{"ok", true}, {"data", QJsonObject{{"token", "visitor"}}}});
    AppLauncher::setRestartHandler([this] { ++m_restarts; });
    qApp->setQuitOnLastWindowClosed(false);
    Common::Instance()->seralizeRecentUsedMachine("N8");
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    QString machineType;
    QVERIFY(AppLauncher::prepare(qApp, nullptr, QStringLiteral("Plotvane_en_US"), machineType));
    QCOMPARE(machineType, QStringLiteral("N8"));
    QVERIFY(AppLauncher::n8Engine());
    QTRY_VERIFY_WITH_TIMEOUT(AppLauncher::n8Engine()->mainWindow()->isVisible(), 20000);
    QVERIFY(QTest::qWaitForWindowExposed(AppLauncher::n8Engine()->mainWindow()));
}

void TestLabelProgram::cleanupTestCase()
{
    AppLauncher::setRestartHandler({});
    AppLauncher::deleteN8Engine();
}

void TestLabelProgram::opensTheLabelEditorAndNoDesignWindow()
{
    QCOMPARE(Common::Instance()->getAppMode(), 1);
    QVERIFY(!KLMainFrame::instance()->mainWindow());
    QVERIFY(!KLMainFrame::instance()->canvasMgr());
    QTRY_COMPARE(Kalvo::KLAccountManager::Instance()->getAccountToken(), QStringLiteral("visitor"));
}

void TestLabelProgram::plusAddsALabelTab()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    QQuickItem* bar = child(window->contentItem(), "titleBar");
    QVERIFY(bar);
    const int before = bar->property("tabCount").toInt();
    click(window, child(bar, "addTabButton"));
    QTRY_COMPARE(bar->property("tabCount").toInt(), before + 1);
    QCOMPARE(bar->property("currentTabIndex").toInt(), before);
}

void TestLabelProgram::choosingAnotherMachineRestarts()
{
    N8SettingController* settings = AppLauncher::n8Engine()->settingController();
    QTRY_COMPARE(settings->settingModel()->machines(), (QStringList{"N8", "T7"}));
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    click(window, child(window->contentItem(), "settingsButton"));
    QVERIFY(settings->visible());
    emit settings->settingModel()->setCurrentMachine(1);
    QString recent;
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, QStringLiteral("T7"));
    QTRY_COMPARE(m_restarts, 1);
    // The restart hides the editor's window first.
    QVERIFY(!window->isVisible());
    AppLauncher::n8Engine()->onSplashFinished();
    QVERIFY(window->isVisible());
}

void TestLabelProgram::quitHidesTheWindowAndTheEngineGoes()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    QVERIFY(window->isVisible());
    AppLauncher::hideN8Window();
    QVERIFY(!window->isVisible());
    QPointer<QQuickWindow> guard(window);
    AppLauncher::deleteN8Engine();
    QVERIFY(!AppLauncher::n8Engine());
    QVERIFY(!guard);
}

void TestLabelProgram::failedStartEndsThePreparation()
{
    QVERIFY(!AppLauncher::prepareByMachine(nullptr, nullptr, QStringLiteral("Plotvane_en_US"), QStringLiteral("N8")));
    QVERIFY(!AppLauncher::n8Engine());
}

FERROW_TEST_MAIN(TestLabelProgram)
#include "tst_labelprogram.moc"
