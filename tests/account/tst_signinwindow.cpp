// The sign-in at start through the real window. With a record left by a
// password sign-in through the bridge (FERROW_SIGNIN_RECORD): at the first
// show the session comes back, the "Log in" tab shows the nickname, the main
// page gets "UserLogin", the record holds no secret in the clear, and the
// main page's reload signs in again. On a first start: a visitor sign-in,
// the tab keeps "Log in", its click asks for the sign-in again, and the
// sign-in page shows a refused sign-in.
#include "accounttest.h"
#include "framefixture.h"
#include "klloginmgr.h"
#include "klsubwinmanager.h"
#include "pagerecorder.h"
#include "recentloginrecord.h"
#include "subbridge.h"
#include "testmain.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "uisignalmanager.h"
#include "webtest.h"
#include "windowtabbutton.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <memory>

using namespace AccountTest;
using namespace FrameFixture;

namespace {

#ifdef FERROW_SIGNIN_RECORD
QByteArray utf16(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}
#endif

}

class TestSignInWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startUp();
    void afterStart();
#ifndef FERROW_SIGNIN_RECORD
    void accountWindowPath();
    void calibrationOverMainWindow();
    void logoutFollowsMakePages();
#endif

private:
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<PageRecorder> m_mainPage;
};

void TestSignInWindow::initTestCase()
{
#ifdef FERROW_CALIBRATION_STANDIN
    // Of two bundles with the same page the first registered serves it. The
    // calibration library's bundle may register before the program's (it
    // does when the library is shared): it goes now, and comes back behind
    // the stand-in when the calibration asks for its resources.
    Q_CLEANUP_RESOURCE(calicationqml);
#endif
    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    UISignalManager::instance()->setLocale("en");
    static QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    qApp->installTranslator(&english);
    qApp->setQuitOnLastWindowClosed(false);
    m_server.reset(new HttpTestServer);
    QVERIFY(m_server->listen());
    useServer(*m_server);
    m_server->setJsonReply("POST", "/logister/api/login", tokensReply("refresh-5", "token-5"));
    m_server->setJsonReply("GET", "/user/getInfo",
                           QJsonObject{{"ok", true},
                                       {"data", QJsonObject{{"name", "Nick"}, {"account", "13800000000"},
                                                            {"bizUniqUserId", "u9"}}}});
    m_server->setJsonReply("POST", "/login",
                           QJsonObject{{"ok", false}, {"code", 4}, {"msg", "Visitors are paused"}});
    m_server->setJsonReply("GET", "/verify/getTime", QJsonObject{{"ok", true}, {"data", 1.7e12}});
#ifdef FERROW_SIGNIN_RECORD
    // A password sign-in of an earlier run through the bridge left the record.
    QFile::remove(RecentLoginRecord::filePath());
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    QSignalSpy login(bridge, &SubBridge::sig_login);
    bridge->onLoginBtnClick("13800000000", "pass-5");
    QVERIFY(login.wait());
    QVERIFY(QFile::exists(RecentLoginRecord::filePath()));
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", 1);
    m_server->clearRequests();
#endif
}

void TestSignInWindow::startUp()
{
    frame()->init(nullptr, QStringLiteral("Plotvane_en_US"), true);
    QVERIFY(window());
    // as the design-mode start-up does
    klSubWinManager::instance()->initUserInfoView();
    KLWebCommon* mainPage = KLWebEngine::install()->getWebCommon(WebTest::pageKey("MainPage"));
    QVERIFY(mainPage);
    m_mainPage.reset(new PageRecorder(mainPage));
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    WindowTabButton* tab = window()->tabButton(6);
    QVERIFY(tab);
#ifdef FERROW_SIGNIN_RECORD
    QVERIFY(m_mainPage->waitFor("UserLogin", 15000));
    QTRY_COMPARE(tab->title(), QStringLiteral("Nick"));
    QVERIFY(Kalvo::KLAccountManager::Instance()->getLoginState());
    QCOMPARE(frame()->loginMgr()->loginAccount(), QStringLiteral("13800000000"));
    // (the frame's greeting may send a visitor sign-in of its own, which
    // only notes the visitor id)
    QVERIFY(Kalvo::KLAccountManager::Instance()->getAccountToken() == QStringLiteral("token-5"));
    const QMap<QString, QString> body = plainBody(requestsTo(*m_server, "/logister/api/login").first());
    QCOMPARE(body.value("password"), QStringLiteral("pass-5"));
    QFile file(RecentLoginRecord::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const char* secret : {"pass-5", "token-5", "refresh-5"}) {
        QVERIFY2(!bytes.contains(utf16(QString::fromLatin1(secret))), secret);
        QVERIFY(!bytes.contains(QByteArray(secret)));
    }
    QVERIFY(bytes.contains(utf16("13800000000")));
#else
    // (the frame's greeting may send its own visitor sign-in as well)
    QTRY_VERIFY(!requestsTo(*m_server, "/login").isEmpty());
    QVERIFY(frame()->loginMgr()->isFirstRun());
    QCOMPARE(Kalvo::KLConfigManager::instance()->value("userAlreadyLogged").toInt(), 1);
    QTest::qWait(200);
    QCOMPARE(tab->title(), QStringLiteral("Log in"));
    QVERIFY(requestsTo(*m_server, "/logister/api/login").isEmpty());
    QCOMPARE(m_mainPage->count("UserLogin"), 0);
#endif
}

void TestSignInWindow::afterStart()
{
    QTRY_VERIFY_WITH_TIMEOUT(!KLWebEngine::install()->getLoadStatue(), 30000);
    WindowTabButton* tab = window()->tabButton(6);
#ifdef FERROW_SIGNIN_RECORD
    // The main page's reload lets the next sign-in run automatically again.
    const int before = requestsTo(*m_server, "/logister/api/login").size();
    emit frame()->reloadView(WebTest::pageKey("MainPage"));
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(*m_server, "/logister/api/login").size(), before + 1, 10000);
    // Signed in, the tab's click starts no sign-in.
    const int times = requestsTo(*m_server, "/verify/getTime").size();
    QTest::mouseClick(tab, Qt::LeftButton);
    QTest::qWait(300);
    QCOMPARE(requestsTo(*m_server, "/verify/getTime").size(), times);

    // The saved sign-in refused (its password changed elsewhere): the
    // sign-in page opens with the saved account and the reason.
    m_server->setJsonReply("POST", "/logister/api/login",
                           QJsonObject{{"code", 5051}, {"message", "The password was changed on another device."}});
    auto* account = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->accountWindow());
    QVERIFY(account);
    account->hide();
    emit frame()->reloadView(WebTest::pageKey("MainPage"));
    QTRY_VERIFY_WITH_TIMEOUT(account->isVisible(), 15000);
    QTRY_COMPARE(account->property("currentIndex").toInt(), 1);
    QObject* login = account->findChild<QObject*>(QStringLiteral("loginPage"));
    QCOMPARE(login->property("account").toString(), QStringLiteral("13800000000"));
    QQuickItem* error = findItem(account->contentItem(), QStringLiteral("loginError"));
    QVERIFY(error);
    QTRY_VERIFY(error->isVisible());
    const QString text = error->property("text").toString();
    QVERIFY2(text.startsWith(QStringLiteral("Your saved sign-in was not accepted. Log in again.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("The password was changed on another device.")), qPrintable(text));
    account->hide();
#else
    // A visitor's click on the tab asks for the sign-in.
    const int times = requestsTo(*m_server, "/verify/getTime").size();
    QTest::mouseClick(tab, Qt::LeftButton);
    QTRY_COMPARE(requestsTo(*m_server, "/verify/getTime").size(), times + 1);
    // The sign-in page shows the refusal of the visitor sign-in.
    QWidget host;
    QWebEngineView* view = KLWebEngine::install()->createView(WebTest::pageKey("LoginPage"), &host);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(20000));
    QTRY_VERIFY(KLWebEngine::install()->getWebCommon(WebTest::pageKey("LoginPage")));
    QTest::qWait(500);
    frame()->loginMgr()->_onLoginVisitor();
    QTRY_COMPARE_WITH_TIMEOUT(WebTest::textOf(view, "#loginError"), QStringLiteral("Visitors are paused"), 10000);
#endif
}

#ifndef FERROW_SIGNIN_RECORD
// The first start's account window: the tab's "Log in" shows it, the way to
// the registration and back, a password sign-in that closes it and puts the
// nickname on the tab.
void TestSignInWindow::accountWindowPath()
{
    auto* account = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->accountWindow());
    QVERIFY(account);
    account->hide();
    QTest::mouseClick(window()->tabButton(6), Qt::LeftButton);
    QTRY_VERIFY(account->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(account));
    const auto clickItem = [account](const char* name) {
        auto* item = findItem(account->contentItem(), QLatin1String(name));
        if (!item || !item->isVisible())
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(account, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    };
    const auto page = [account] { return account->property("currentIndex").toInt(); };
    QTRY_COMPARE(page(), 0);
    QVERIFY(clickItem("homeCreate"));
    QTRY_COMPARE(page(), 3);
    QVERIFY(clickItem("backButton"));
    QTRY_COMPARE(page(), 0);
    QVERIFY(clickItem("home_1"));
    QTRY_COMPARE(page(), 1);
    auto* login = account->findChild<QObject*>(QStringLiteral("loginPage"));
    auto* accountInput = login->findChild<QQuickItem*>(QStringLiteral("loginAccount"))->findChild<QQuickItem*>("input");
    auto* passwordInput = login->findChild<QQuickItem*>(QStringLiteral("loginPassword"))->findChild<QQuickItem*>("input");
    account->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(account));
    const auto type = [account](QQuickItem* input, const char* text) {
        const QPointF centre = input->mapToScene(QPointF(input->width() / 2, input->height() / 2));
        QTest::mouseClick(account, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        // under load another window can take the activation back: keys
        // reach the field only while its window is active and it has focus
        account->requestActivate();
        QTRY_VERIFY(account->isActive());
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        for (const char* c = text; *c; ++c)
            QTest::keyClick(account, *c);
    };
    type(accountInput, "13800000000");
    type(passwordInput, "pass-5");
    QTRY_COMPARE(login->property("password").toString(), QStringLiteral("pass-5"));
    QVERIFY(clickItem("loginButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!account->isVisible(), 10000);
    QTRY_COMPARE(window()->tabButton(6)->title(), QStringLiteral("Nick"));
    const QMap<QString, QString> body = plainBody(requestsTo(*m_server, "/logister/api/login").last());
    QCOMPARE(body.value("account"), QStringLiteral("13800000000"));
    QCOMPARE(body.value("authType"), QStringLiteral("1"));
}

// The calibration window covers the content frame, follows the window's
// size, starts its page afresh at each opening and undoes it all on close.
void TestSignInWindow::calibrationOverMainWindow()
{
    klSubWinManager* host = klSubWinManager::instance();
    host->showPressCalibration();
    QWidget* overlay = host->calibrationOverlay();
    QVERIFY(overlay && overlay->isVisible());
    QWidget* content = window()->contentFrame();
    QCOMPARE(overlay->geometry(), QRect(0, 0, content->width(), content->height()));
    QVERIFY(Common::Instance()->getCalibrate());
    QQuickItem* page = host->calibrationView()->rootObject();
    QVERIFY(page);
    QTRY_COMPARE(page->property("materialLoads").toInt(), 1);
    QCOMPARE(page->property("resets").toInt(), 1);
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1000, 700));
    QCOMPARE(overlay->geometry(), QRect(0, 0, 1000, 700));
    host->onCailHeightChanged(400);
    QCOMPARE(host->calibrationView()->size(), QSize(700, 400));
    QCOMPARE(host->calibrationView()->pos(), QPoint((1000 - 700) / 2, (700 - 400) / 2));
    host->showPressCalibration();
    QTRY_COMPARE(page->property("resets").toInt(), 2);
    host->hidePressCalibration();
    QTRY_VERIFY(!host->calibrationOverlay());
    QVERIFY(!Common::Instance()->getCalibrate());
}

// The user centre's settings and logout entries are off on the make pages.
void TestSignInWindow::logoutFollowsMakePages()
{
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    window()->addTab(KLMainWindow::Page_Canvas);
    QTRY_VERIFY(window()->tabButton(1));
    window()->showTargetPage(KLMainWindow::Page_MakeView, QString());
    QTRY_VERIFY(bridge->logoutDisabled());
    window()->titlerbarClick(KLMainWindow::Page_Main);
    QTRY_VERIFY(!bridge->logoutDisabled());
}
#endif

FERROW_TEST_MAIN(TestSignInWindow)
#include "tst_signinwindow.moc"
