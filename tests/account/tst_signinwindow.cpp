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
#include "webtest.h"
#include "windowtabbutton.h"

#include "klaccountmanager.h"
#include "klconfigmanager.h"

#include <QFile>
#include <QTranslator>
#include <memory>

using namespace AccountTest;
using namespace FrameFixture;

namespace {

QByteArray utf16(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

}

class TestSignInWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startUp();
    void afterStart();

private:
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<PageRecorder> m_mainPage;
};

void TestSignInWindow::initTestCase()
{
    WebTest::useBuiltWebFolder();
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
    QVERIFY(requestsTo(*m_server, "/login").isEmpty());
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

FERROW_TEST_MAIN(TestSignInWindow)
#include "tst_signinwindow.moc"
