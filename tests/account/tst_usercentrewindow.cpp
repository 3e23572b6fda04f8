/*
 * Drives the user-centre features of the running program from outside: it sends page commands,
 * mouse clicks and server replies, then reads back windows, QML properties, recorded requests and
 * opened links. initTestCase starts two local servers, points the configuration at them and then
 * starts one frame, which the test slots share. QtTest runs the slots in the order they are
 * declared, so server replies, configuration values and sign-in state left by one test are met by
 * the next. Tests that change such state therefore either put it back or are followed by tests
 * that set their own. Most effects arrive through the event loop, which is why results are mostly
 * polled with the QTRY macros.
 */
#include "englishtexts.h"
#include "framefixture.h"
#include "testmain.h"
#include "toasttexts.h"
#include "webtest.h"

#include "asciipeer.h"
#include "deviceconnectionview.h"
#include "devicelistview.h"
#include "devicetesthelpers.h"
#include "firmwareupgradeview.h"
#include "kldevicemgr.h"
#include "devicemanager.h"
#include "filedialoganswer.h"
#include "httptestserver.h"
#include "klmaketooltips.h"
#include "kltoastex.h"
#include "kluserinfoviewmgr.h"
#include "klsettingshost.h"
#include "klsetting.h"
#include "klsubwinmanager.h"
#include "klwebcommgr.h"
#include "qmlhostwidget.h"
#include "programentry.h"
#include "otheruser.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "recentloginrecord.h"
#include "subbridge.h"
#include "update.h"
#include "updatedescriptionview.h"
#include "windowtabbutton.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"

#include <QApplication>
#include <QColor>
#include <QCryptographicHash>
#include <QCursor>
#include <QEnterEvent>
#include <QWindow>
#include <QBuffer>
#include <QDir>
#include <QDesktopServices>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWebEngineView>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

using namespace FrameFixture;

// Takes the place of the browser: initTestCase registers it as the handler for https links, so an
// opened link ends up in a list that a test can inspect. QDesktopServices calls the slot by its
// name, so open must stay a slot with that name and a QUrl argument.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    // Grows over the whole run in the order the links were opened. A test that counts links clears
    // it first.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

// Takes over the BIO: the caller must not use or free it afterwards. The data pointer leads into
// the BIO's own memory, so the bytes are copied into the QByteArray before BIO_free.
QByteArray drain(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray bytes(data, int(size));
    BIO_free(bio);
    return bytes;
}

// A self-signed server certificate for 127.0.0.1, valid for a day.
QSslCertificate makeCertificate(EVP_PKEY* key)
{
    X509* x509 = X509_new();
    // The version field counts from zero, so 2 means X.509 v3, the version that allows the
    // extension added below.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // The validity starts 3600 seconds in the past, so a handshake made right after the
    // certificate is not too early for it. The end lies 86400 seconds ahead.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, key);
    // The pointer leads into the certificate itself, so adding the CN changes its subject in place
    // and the name must not be freed here. Setting the same name as the issuer afterwards is what
    // makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(x509, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Subject and issuer are the same certificate here as well, in keeping with the name set
    // above.
    X509V3_set_ctx(&ctx, x509, x509, nullptr, nullptr, 0);
    // The address goes in as an IP entry of the subject alternative name, because clients check a
    // numeric host against that entry. X509_add_ext stores a copy, so the extension is freed here.
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, san, -1);
    X509_EXTENSION_free(san);
    // The signature covers all the fields, so signing comes last. A field changed after it would
    // make the certificate invalid.
    X509_sign(x509, key, EVP_sha256());
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, x509);
    X509_free(x509);
    return QSslCertificate(drain(bio), QSsl::Pem);
}

// Writes the key without a cipher or passphrase, so that QSslKey can read it with no further
// argument.
QByteArray privatePem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    return drain(bio);
}

KLUserInfoViewMgr* users()
{
    return frame()->userInfoMgr();
}

// The texts of the toasts shown over the main window.
QStringList shownToasts()
{
    return shownToastTexts(window());
}

// Enters the frame's web message handler directly, so a test can give a page command without
// running script in a page. The payload is passed on as it stands, which lets a test send broken
// JSON too.
void command(const QString& method, const QString& payload)
{
    frame()->webComMgr()->_recvFromJs(method, payload, nullptr);
}

// Matches by prefix, so a query string after the path still counts and a folder counts all its
// files: "/a/" counts both "/a/face_1.png" and "/a/face_2.png".
int countPath(const HttpTestServer& server, const QString& path)
{
    int count = 0;
    for (const HttpTestServer::Request& request : server.requests())
        count += request.path.startsWith(path) ? 1 : 0;
    return count;
}

// Later matches overwrite earlier ones, so the newest request wins. With no match the result is a
// default-made request with an empty path, which callers rule out by waiting on countPath first.
HttpTestServer::Request lastRequest(const HttpTestServer& server, const QString& path)
{
    HttpTestServer::Request found;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (request.path.startsWith(path))
            found = request;
    }
    return found;
}

// Null while About is closed. It is asked for anew at each use because the view goes away on
// closing and a kept pointer would outlive it.
QQuickItem* aboutRoot()
{
    return users()->aboutView() ? users()->aboutView()->rootObject() : nullptr;
}

// A failed check in here leaves this helper alone, not the test that called it. The test goes on,
// but is already marked as failed.
void clickAbout(const QString& name)
{
    QQuickItem* item = findVisible(aboutRoot(), name);
    QVERIFY2(item, qPrintable(name));
    QTest::mouseClick(users()->aboutView(), Qt::LeftButton, {}, centreOf(item));
}

// Signed in as an account of the service, not a visitor.
void signInAsAnn()
{
    // The signed-in state is kept in three places, and all of them are set: the account manager,
    // the HTTP layer and the sub-window manager. No request is sent. Tests that use this set the
    // sub-window manager back to visitor at their end.
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setAccount(QStringLiteral("ann@example.com"));
    account->setLoginState(true);
    KLHttp::setVisitor(false);
    klSubWinManager::instance()->setVisitor(false);
}

QQuickItem* feedbackRoot()
{
    return users()->feedbackDialog() ? users()->feedbackDialog()->rootObject() : nullptr;
}

// The item is checked before use, so the result of a search can be passed in directly. The click
// goes to the inner quick view, whose coordinates are those of the scene, not to the dialog around
// it.
void clickFeedback(QQuickItem* item)
{
    QVERIFY(item);
    QQuickWidget* view = users()->feedbackDialog()->quickView();
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(item));
}

}

// The user centre through the real window: the launch query, the About
// dialog with a newer version and its download, the launch offer, the help
// centre from each caller, the feedback dialog from the make step and the
// sign-out.
class TestUserCentreWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Must stay the first test: it expects exactly one version request since the frame started,
    // and later tests send more.
    void launchQueryStartsTheDeviceSetupOnce();
    void hoveringTheAccountTabDropsThePopup();
    void logInClickOpensTheSignInAlone();
    void changingThePasswordOfAnEmailAccount();
    void profileRowOpensTheAccountPage();
    void profileRowClickedAsTheProfileComesOpensIt();
    void popupRowHighlightsThePageItOpens_data();
    void popupRowHighlightsThePageItOpens();
    void avatarIsRoundInThePopupAndOnTheAccountPage();
    void aboutWithoutAnUpdateServiceSaysSo();
    void aboutSitsOverTheMainWindow();
    void aboutClosesAfterAFailedDownloadWithoutAsking();
    void aboutLinksWithoutAnAddressSaySo();
    void aboutOffersANewerVersionAndDownloadsIt();
    void aboutOffersNoOlderVersion();
    void forcedAboutHasNoClose();
    void launchOfferPostponedIsNotRepeated();
    void helpCentreFromEachCaller_data();
    void helpCentreFromEachCaller();
    void feedbackFromTheMakeStep();
    void firmwareEntryWithAMachine();
    void avatarDownloadsOnlyForANewFileName();
    void signedOutShowsTheDefaultPicture();
    void logoutShowsLogIn();
    void logoutThatCannotRemoveTheSavedSignInSaysSo();

private:
    // The user-centre pop-up shown with the service's profile of the
    // signed-in account.
    void showSignedInPopup(QQuickView* popup);

    // Plain HTTP server for the API, the avatars and the firmware image. Its replies outlive the
    // test that set them, so a test that depends on a certain answer sets it itself.
    HttpTestServer m_server;
    // Made in initTestCase, because it needs the certificate and key before it listens. It serves
    // the installer download.
    std::unique_ptr<HttpTestServer> m_https;
    // The link handler refers to this member, so the handler is removed in cleanupTestCase, before
    // the test object is destroyed.
    LinkCatcher m_links;
};

// Sets the profile reply before the pop-up is shown, since showing it sends the request. A failed
// check returns from this helper alone, so callers look at QTest::currentTestFailed() afterwards
// and leave.
void TestUserCentreWindow::showSignedInPopup(QQuickView* popup)
{
    m_server.setJsonReply("GET", QStringLiteral("/user/getInfo"),
                          QJsonObject{{"ok", true}, {"data", QJsonObject{{"name", "Ann"}}}});
    klSubWinManager::instance()->showUserInfo();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTRY_VERIFY(popup->rootObject()->property("login").toBool());
}

void TestUserCentreWindow::initTestCase()
{
    QVERIFY(m_server.listen());
    EVP_PKEY* key = EVP_EC_gen("P-256");
    QVERIFY(key);
    // Certificate and private key are both turned into PEM and read back into Qt objects, so the
    // OpenSSL key can be freed right after.
    const QSslCertificate certificate = makeCertificate(key);
    const QSslKey sslKey(privatePem(key), QSsl::Ec);
    EVP_PKEY_free(key);
    // Adding the certificate to the default configuration lets later connections that use that
    // configuration accept the local TLS server. It has to happen before the frame starts making
    // connections.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
    m_https = std::make_unique<HttpTestServer>();
    m_https->setTls(certificate, sslKey);
    QVERIFY(m_https->listen());

    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // Both API host names lead to the same plain server. They are set separately so that a test
    // can empty "apiNoSsl" alone and leave the rest of the API reachable.
    config->setHost(QStringLiteral("api"), m_server.baseUrl());
    config->setHost(QStringLiteral("apiNoSsl"), m_server.baseUrl());
    // Address on which the help centre links are built. Tests compare opened links with it, and
    // nothing is fetched from it.
    config->setLayerValue(QStringLiteral("site/helpCenter"), QStringLiteral("https://help.example"));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "open");
    // 1.8.0 lies below the program's own 1.9.0, so the query at launch finds nothing to offer. The
    // reply must be in place before startFrame, which sets that query going.
    m_server.setJsonReply("POST", QStringLiteral("/app/appInfo"),
                          QJsonObject{{"ok", true}, {"data", QJsonObject{{"version", "1.8.0"}}}});

    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    // Tests hide the main window and close dialogs. Without this, the moment with no window left
    // could ask the application to quit in the middle of the run.
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    // as the design-mode start-up does after the frame
    klSubWinManager::instance()->initUserInfoView();
    QVERIFY(users());
}

void TestUserCentreWindow::cleanupTestCase()
{
    // no request is left in flight at the end
    QTRY_COMPARE(KLHttp::requestsAlive(), 0);
    // Qt does not own the handler object, so it is taken out before m_links is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestUserCentreWindow::launchQueryStartsTheDeviceSetupOnce()
{
    // The start of the device setup is the sign that the launch query is over. Counting the
    // requests earlier could find none yet.
    QTRY_VERIFY(users()->deviceSetupStarted());
    QCOMPARE(countPath(m_server, QStringLiteral("/app/appInfo")), 1);
    // a second show of the window asks nothing again
    window()->hide();
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // That no request comes cannot be polled for, so the test gives an unwanted one 100 ms to
    // arrive and then counts.
    QTest::qWait(100);
    QCOMPARE(countPath(m_server, QStringLiteral("/app/appInfo")), 1);
    QVERIFY(!users()->updateOffer());
}

void TestUserCentreWindow::hoveringTheAccountTabDropsThePopup()
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setAccount(QStringLiteral("ann@example.com"));
    account->setLoginState(true);
    KLHttp::setVisitor(false);
    m_server.setJsonReply("GET", QStringLiteral("/user/getInfo"),
                          QJsonObject{{"ok", true}, {"data", QJsonObject{{"name", "Ann"}}}});
    // Feeds a profile answer straight into the manager, so the tab has its title before the hover.
    // The reply set above serves the request that the hover itself sends.
    users()->onUserInfoReceived(R"({"data":{"name":"Ann"}})");
    WindowTabButton* tab = window()->tabButton(6);
    QVERIFY(tab);
    QCOMPARE(tab->title(), QStringLiteral("Ann"));
    // Forgets earlier profile requests, so that the count further down can come only from the
    // hover.
    m_server.clearRequests();
    // The enter event is made by hand and sent to the tab. This does not move the real pointer,
    // which is why the leaving part below sets the cursor as well.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(tab->mapToGlobal(QPoint(5, 5))));
    QCoreApplication::sendEvent(tab, &enter);
    QWindow* popup = klSubWinManager::instance()->userInfoWindow();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    // the profile is asked for again, and the pop-up sits under the tab's corner
    QTRY_VERIFY(countPath(m_server, QStringLiteral("/user/getInfo")) >= 1);
    // The anchor is 110 pixels in from the window's right edge and 45 down, and the pop-up's right
    // edge has to meet it. For a window 1000 wide and a pop-up 300 wide, the anchor is at x 890
    // and the pop-up starts at x 590 in window coordinates.
    const QPoint corner = window()->mapToGlobal(QPoint(window()->width() - 110, 45));
    QCOMPARE(popup->x() + popup->width(), corner.x());
    QCOMPARE(popup->y(), corner.y());
    // the pointer leaves the tab and the pop-up: it goes
    QCursor::setPos(window()->mapToGlobal(QPoint(5, window()->height() - 5)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tab, &leave);
    users()->placeUserInfoWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 3000);
}

// One click on "Log in" opens the sign-in window alone: the user-centre
// menu its hover brought goes, and does not come back over the window.
void TestUserCentreWindow::logInClickOpensTheSignInAlone()
{
    Kalvo::KLAccountManager::Instance()->setLoginState(false);
    klSubWinManager* host = klSubWinManager::instance();
    // An account window still open from before would make the visibility check after the click
    // pass without the click having done anything.
    host->hideAccountWindow();
    QWindow* account = host->accountWindow();
    QWindow* popup = host->userInfoWindow();
    QVERIFY(account && popup);
    WindowTabButton* tab = window()->tabButton(6);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(tab->mapToGlobal(QPoint(5, 5))));
    QCoreApplication::sendEvent(tab, &enter);
    QTRY_VERIFY(popup->isVisible());
    QTest::mouseClick(tab, Qt::LeftButton);
    QTRY_VERIFY(account->isVisible());
    QVERIFY(!popup->isVisible());
    // A second enter event, as when the pointer still rests on the tab once the window is open.
    // The short wait gives a pop-up time to appear wrongly before the check.
    QCoreApplication::sendEvent(tab, &enter);
    QTest::qWait(100);
    QVERIFY(!popup->isVisible());
    host->hideAccountWindow();
}

// Change password of an e-mail account: the reset page in e-mail mode with
// the account's address, not phone mode with "+86" and an empty field.
void TestUserCentreWindow::changingThePasswordOfAnEmailAccount()
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setAccount(QStringLiteral("ann@example.com"));
    account->setLoginState(true);
    klSubWinManager* host = klSubWinManager::instance();
    host->hideAccountWindow();
    users()->settingService()->showResetPasswordPage();
    // Cast to the quick window, because the page index is read as a property of the window itself.
    auto* view = qobject_cast<QQuickWindow*>(host->accountWindow());
    QTRY_VERIFY(view->isVisible());
    // Index 2 is the reset page. Its fields are read below without waiting, so the switch to it is
    // waited for first.
    QTRY_COMPARE(view->property("currentIndex").toInt(), 2);
    QObject* reset = view->findChild<QObject*>(QStringLiteral("resetPage"));
    QVERIFY(reset->property("emailMode").toBool());
    QCOMPARE(reset->property("accountText").toString(), QStringLiteral("ann@example.com"));
    QQuickItem* field = qobject_cast<QQuickItem*>(reset)->findChild<QQuickItem*>(QStringLiteral("field1"));
    QVERIFY(field);
    QCOMPARE(field->property("kind").toInt(), 0);   // e-mail: no area code
    host->hideAccountWindow();
}

// Signed in, the profile row of the user menu opens the account page of the
// settings; it neither highlights nor waits for nothing.
void TestUserCentreWindow::profileRowOpensTheAccountPage()
{
    signInAsAnn();
    auto* popup = qobject_cast<QQuickView*>(klSubWinManager::instance()->userInfoWindow());
    showSignedInPopup(popup);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* panel = popup->rootObject();
    // as a user waits: a click while the pop-up shows "Loading" goes to its
    // loading layer
    QTRY_VERIFY_WITH_TIMEOUT(!panel->property("userLoaded").toBool(), 20000);
    QQuickItem* row = findVisible(panel, QStringLiteral("avatarRow"));
    QVERIFY(row);
    QVERIFY(row->property("acts").toBool());
    // (the pop-up goes when a press comes while the pointer is elsewhere)
    QCursor::setPos(popup->mapToGlobal(centreOf(row)));
    // Moving the cursor can take effect with a delay, so the click waits until the pointer is
    // really reported over the pop-up.
    QTRY_VERIFY(popup->geometry().contains(QCursor::pos()));
    QTest::mouseClick(popup, Qt::LeftButton, {}, centreOf(row));
    // what the pop-up and the program were in, should the click not open it
    const auto state = [popup, panel]() {
        QWindow* modal = QGuiApplication::modalWindow();
        return QStringLiteral("popup visible %1 exposed %2, login %3, loading %4, visitor %5, dimmed %6, modal %7")
            .arg(popup->isVisible()).arg(popup->isExposed()).arg(panel->property("login").toBool())
            .arg(panel->property("userLoaded").toBool()).arg(klSubWinManager::instance()->subBridge()->visitor())
            .arg(klSubWinManager::instance()->subBridge()->logoutDisabled())
            .arg(modal ? modal->objectName() + QLatin1Char(' ') + QString::fromLatin1(modal->metaObject()->className())
                       : QStringLiteral("none"));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(users()->settingsHost()->settingDialog(), qPrintable(state()), 20000);
    QQuickItem* dialog = nullptr;
    // The assignment sits inside the polled condition, so the root is fetched again on each try
    // until the dialog has loaded its QML. The outer parentheses keep it one macro argument.
    QTRY_VERIFY((dialog = users()->settingsHost()->settingDialog()->rootObject()));
    QTRY_COMPARE(dialog->property("currentNavigation").toInt(), 0);
    QVERIFY(!popup->isVisible());
    // The dialog must be gone and the visitor flag back before the next test, which waits for a
    // setting dialog and would otherwise find this one.
    users()->settingsHost()->destroySettingDialog();
    QTRY_VERIFY(!users()->settingsHost()->settingDialog());
    klSubWinManager::instance()->setVisitor(true);
}

// A click on the profile row as the user information comes (no frame drawn
// between) opens the profile: the Log out row, shown for the first time, is
// already below the menu, not over the profile row.
void TestUserCentreWindow::profileRowClickedAsTheProfileComesOpensIt()
{
    signInAsAnn();
    auto* popup = qobject_cast<QQuickView*>(klSubWinManager::instance()->userInfoWindow());
    QVERIFY(popup);
    // a pop-up never yet shown signed in
    QQuickView fresh(popup->engine(), nullptr);
    fresh.setSource(popup->source());
    QQuickItem* panel = fresh.rootObject();
    QVERIFY(panel);
    panel->setProperty("login", false);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // The row is looked up while the panel is still signed out, so that no search stands between
    // the change of state and the click.
    QQuickItem* row = findItem(panel, QStringLiteral("avatarRow"));
    QVERIFY(row);
    // the answer comes and the press with it
    panel->setProperty("userLoaded", false);
    panel->setProperty("login", true);
    QTest::mouseClick(&fresh, Qt::LeftButton, {}, centreOf(row));
    // Choosing Log out raises the loading layer, so a true userLoaded here means the click landed
    // on the Log out row instead of the profile row.
    QVERIFY2(!panel->property("userLoaded").toBool(), "the click signed out");
    QTRY_VERIFY(users()->settingsHost()->settingDialog());
    users()->settingsHost()->destroySettingDialog();
    QTRY_VERIFY(!users()->settingsHost()->settingDialog());
    klSubWinManager::instance()->setVisitor(true);
}

void TestUserCentreWindow::popupRowHighlightsThePageItOpens_data()
{
    // The page number serves as the index in the navigation and in the stack of pages alike, so
    // both are compared with the same column.
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("page");
    QTest::newRow("profile row, the account page") << "avatarRow" << 0;
    QTest::newRow("settings row, the general page") << "menuSettings" << 1;
}

// Each way into the settings from the user menu highlights, in the dialog's
// navigation, the entry of the page it shows.
void TestUserCentreWindow::popupRowHighlightsThePageItOpens()
{
    QFETCH(QString, row);
    QFETCH(int, page);
    signInAsAnn();
    auto* popup = qobject_cast<QQuickView*>(klSubWinManager::instance()->userInfoWindow());
    showSignedInPopup(popup);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* panel = popup->rootObject();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->property("userLoaded").toBool(), 20000);
    QQuickItem* entry = findVisible(panel, row);
    QVERIFY(entry);
    QCursor::setPos(popup->mapToGlobal(centreOf(entry)));
    QTRY_VERIFY(popup->geometry().contains(QCursor::pos()));
    QTest::mouseClick(popup, Qt::LeftButton, {}, centreOf(entry));

    QTRY_VERIFY_WITH_TIMEOUT(users()->settingsHost()->settingDialog(), 20000);
    KLQuickWidget* dialog = users()->settingsHost()->settingDialog();
    QQuickItem* root = nullptr;
    QTRY_VERIFY((root = dialog->rootObject()));
    // The search starts at the content item of the quick window, the top of the scene, so it takes
    // in the whole dialog.
    QQuickItem* contents = dialog->quickView()->quickWindow()->contentItem();
    QQuickItem* navigation = findItem(contents, QStringLiteral("settingNavigation"));
    QQuickItem* pages = findItem(contents, QStringLiteral("settingPages"));
    QVERIFY(navigation && pages);
    // Three values have to agree: the page asked for, the page shown and the navigation's current
    // entry. Comparing one of them alone would miss a highlight that stays on another entry.
    QTRY_COMPARE(root->property("currentNavigation").toInt(), page);
    QTRY_COMPARE(pages->property("currentIndex").toInt(), page);
    // once the navigation has taken in all its entries it stays on the page
    QTRY_COMPARE(navigation->property("count").toInt(), 7);
    QTRY_COMPARE(navigation->property("currentIndex").toInt(), page);
    QQuickItem* shown = nullptr;
    QTRY_VERIFY((shown = findVisible(contents, QStringLiteral("nav_%1").arg(page))));
    // #e0e0e0 is the colour of the highlighted entry.
    QCOMPARE(shown->property("color").value<QColor>(), QColor("#e0e0e0"));
    // The other entries must not have that colour: for page 1 these are nav_0 and nav_2 to nav_6.
    // An entry that is not found is passed over.
    for (int other = 0; other < 7; ++other) {
        QQuickItem* item = findItem(contents, QStringLiteral("nav_%1").arg(other));
        if (item && other != page)
            QVERIFY2(item->property("color").value<QColor>() != QColor("#e0e0e0"), qPrintable(QString::number(other)));
    }
    users()->settingsHost()->destroySettingDialog();
    QTRY_VERIFY(!users()->settingsHost()->settingDialog());
    klSubWinManager::instance()->setVisitor(true);
}

// A square avatar picture shows round in the user-centre pop-up and on the
// settings' account page, as on the account tab.
void TestUserCentreWindow::avatarIsRoundInThePopupAndOnTheAccountPage()
{
    HttpTestServer::Reply picture;
    // A format without transparency, filled to the edges: the file itself is red in its corners,
    // so a corner that is not red on the screen comes from the drawing.
    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::red);
    // The buffer writes straight into the reply's body, so the picture has to be saved before the
    // reply is given to the server.
    QBuffer buffer(&picture.body);
    buffer.open(QIODevice::WriteOnly);
    square.save(&buffer, "PNG");
    m_server.setReply("GET", QStringLiteral("/avatar/square.png"), picture);
    const QString url = m_server.baseUrl() + QStringLiteral("/avatar/square.png");
    signInAsAnn();
    m_server.setJsonReply("GET", QStringLiteral("/user/getInfo"),
                          QJsonObject{{"ok", true}, {"data", QJsonObject{{"name", "Ann"}, {"avatarFileUrl", url}}}});
    // Leaves some room around pure red for scaling and smoothing. A pixel of (230, 40, 40) still
    // counts as red, while a light one such as (255, 200, 200) does not.
    const auto red = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
    // the picture's corner and its middle as the screen shows them
    const auto roundOnScreen = [&red](const QRect& box) {
        const QImage shot =
            QGuiApplication::primaryScreen()->grabWindow(0, box.x(), box.y(), box.width(), box.height()).toImage();
        return shot.size() == box.size() && !red(shot.pixel(2, 2)) && !red(shot.pixel(box.width() - 3, 2))
               && red(shot.pixel(box.width() / 2, box.height() / 2));
    };
    // Maps the item into its scene and adds the global position of the scene's origin, so the same
    // function serves the pop-up window and the dialog's quick widget.
    const auto globalBox = [](QQuickItem* item, const QPoint& sceneOrigin) {
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRect(sceneOrigin + scene.topLeft().toPoint(), scene.size().toSize());
    };

    // showSignedInPopup is not used here, because it would set a profile reply without the avatar
    // address in place of the one above.
    auto* popup = qobject_cast<QQuickView*>(klSubWinManager::instance()->userInfoWindow());
    klSubWinManager::instance()->showUserInfo();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QQuickItem* avatar = findVisible(popup->rootObject(), QStringLiteral("avatar"));
    QVERIFY(avatar);
    QTRY_COMPARE(avatar->property("source").toUrl(), QUrl(url));
    QTRY_COMPARE(avatar->property("status").toInt(), 1);   // Image.Ready
    QTRY_VERIFY(roundOnScreen(globalBox(avatar, popup->mapToGlobal(QPoint(0, 0)))));
    // The grab takes whatever lies on top of the screen, so the pop-up is hidden before the
    // dialog's picture is examined.
    popup->hide();

    users()->showProfile();
    QTRY_VERIFY(users()->settingsHost()->settingDialog());
    QQuickWidget* dialog = users()->settingsHost()->settingDialog()->quickView();
    QQuickItem* page = nullptr;
    QTRY_VERIFY((page = findVisible(dialog->rootObject(), QStringLiteral("accountAvatar"))));
    QTRY_COMPARE(page->property("status").toInt(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QTRY_VERIFY(roundOnScreen(globalBox(page, dialog->mapToGlobal(QPoint(0, 0)))));
    users()->settingsHost()->destroySettingDialog();
    QTRY_VERIFY(!users()->settingsHost()->settingDialog());
    klSubWinManager::instance()->setVisitor(true);
}

// With no update service the About page says no check was made; it never
// says "You have the latest version" then.
void TestUserCentreWindow::aboutWithoutAnUpdateServiceSaysSo()
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // With an empty host there is no address to ask. This is put back at the end, or the later
    // update tests could not reach the server.
    config->setHost(QStringLiteral("apiNoSsl"), QString());
    // In this command type 1 opens About and type 2 closes it.
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":1})"));
    QVERIFY(aboutRoot());
    QVERIFY(QTest::qWaitForWindowExposed(users()->aboutView()));
    clickAbout(QStringLiteral("updateButton"));
    const QString word = KLUserInfoViewMgr::tr("cut_NoUpdateService");
    // Button states used in these tests: 2 stands for the latest version, 3 for a newer one on
    // offer and 5 for a check that could not be made.
    QTRY_COMPARE(aboutRoot()->property("buttonState").toInt(), 5);
    QQuickItem* failure = findVisible(aboutRoot(), QStringLiteral("checkFailureText"));
    QVERIFY(failure);
    QCOMPARE(failure->property("text").toString(), word);
    // Checked against the English text and against the raw key, because a label without a loaded
    // translation shows the key.
    QVERIFY(findVisible(aboutRoot(), QStringLiteral("updateButton"))->property("label").toString()
            != QStringLiteral("You have the latest version"));
    QVERIFY(findVisible(aboutRoot(), QStringLiteral("updateButton"))->property("label").toString()
            != QStringLiteral("cut_VersionLatest"));
    // opened again: the same word, not "latest"
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":2})"));
    // Waits until the first dialog is gone, so that the root read after reopening belongs to a new
    // one. The failure must then come from the manager, not from what the old dialog still held.
    QTRY_VERIFY(!users()->aboutView());
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":1})"));
    QVERIFY(aboutRoot());
    QCOMPARE(aboutRoot()->property("buttonState").toInt(), 5);
    QCOMPARE(findVisible(aboutRoot(), QStringLiteral("checkFailureText"))->property("text").toString(), word);
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":2})"));
    QTRY_VERIFY(!users()->aboutView());
    config->setHost(QStringLiteral("apiNoSsl"), m_server.baseUrl());
    // a check answered again clears it
    users()->queryAppInfo(false);
    QTRY_VERIFY(users()->versionCheckFailure().isEmpty());
}

// About opens over the main window, in its middle.
void TestUserCentreWindow::aboutSitsOverTheMainWindow()
{
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":1})"));
    QQuickView* about = users()->aboutView();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->transientParent(), window()->windowHandle());
    const QPoint centre = window()->frameGeometry().center();
    const QPoint aboutCentre = about->geometry().center();
    // Leaves a few pixels for rounding of odd and even sizes. The distances in x and y are added,
    // so an offset of (2,1) makes 3 and passes, while (3,2) makes 5 and fails.
    QVERIFY2((centre - aboutCentre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(centre.x()).arg(centre.y()).arg(aboutCentre.x()).arg(aboutCentre.y())));
    QVERIFY(about->width() > 600 && about->height() > 400);
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":2})"));
    QTRY_VERIFY(!users()->aboutView());
}

// After "Download failed" closing About asks nothing (nothing runs); while
// the download runs it asks.
void TestUserCentreWindow::aboutClosesAfterAFailedDownloadWithoutAsking()
{
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":1})"));
    QQuickItem* root = aboutRoot();
    QVERIFY(root);
    QVERIFY(QTest::qWaitForWindowExposed(users()->aboutView()));
    // Puts the dialog into the look of a running download without starting one: progressState 0
    // stands for running and 1 for failed.
    root->setProperty("progressShown", true);
    root->setProperty("progressState", 0);
    clickAbout(QStringLiteral("closeButton"));
    QObject* confirm = root->findChild<QObject*>(QStringLiteral("confirmPopup"));
    QVERIFY(confirm);
    QTRY_VERIFY(confirm->property("opened").toBool());
    // Closing the question leaves About open, so the second half of the test goes on with the same
    // dialog.
    QMetaObject::invokeMethod(confirm, "close");
    QTRY_VERIFY(!confirm->property("visible").toBool());
    // A progress of -1 reports a failed download. The signal is emitted on the updater itself, so
    // the way from there into the dialog is tested too.
    emit users()->updater()->updateProgress(-1);
    QTRY_COMPARE(root->property("progressState").toInt(), 1);
    clickAbout(QStringLiteral("closeButton"));
    QTRY_VERIFY(!users()->aboutView());
}

// A link of About without an address says so; one with an address opens.
void TestUserCentreWindow::aboutLinksWithoutAnAddressSaySo()
{
    // The empty value takes away the address of the official site alone. The help centre keeps the
    // one from initTestCase and serves as the counterpart below.
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("site/official"), QString());
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":1})"));
    QVERIFY(aboutRoot());
    QVERIFY(QTest::qWaitForWindowExposed(users()->aboutView()));
    m_links.urls.clear();
    clickAbout(QStringLiteral("officialLink"));
    QQuickItem* notice = nullptr;
    QTRY_VERIFY((notice = findVisible(aboutRoot(), QStringLiteral("aboutNotice"))));
    QCOMPARE(notice->property("text").toString(), QStringLiteral("This link is not available in this version yet."));
    // Checked after the notice is visible, when the click has surely been dealt with.
    QVERIFY(m_links.urls.isEmpty());
    clickAbout(QStringLiteral("helpCentreLink"));
    QTRY_COMPARE(m_links.urls.size(), 1);
    QVERIFY(m_links.urls.first().toString().startsWith(QStringLiteral("https://help.example/#/?lang=")));
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":2})"));
    QTRY_VERIFY(!users()->aboutView());
}

void TestUserCentreWindow::aboutOffersANewerVersionAndDownloadsIt()
{
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":1})"));
    QVERIFY(users()->aboutView());
    QVERIFY(QTest::qWaitForWindowExposed(users()->aboutView()));
    QQuickItem* root = aboutRoot();
    QVERIFY(root);
    // before any query found a newer version: the latest-version state
    QCOMPARE(root->property("buttonState").toInt(), 2);
    QCOMPARE(root->property("currentVersion").toString(), QStringLiteral("1.9.0"));

    // The installer address is on the TLS server, so the download also depends on the certificate
    // added in initTestCase.
    const QString installer = m_https->baseUrl() + QStringLiteral("/dl/ferrow-2.0.0.run");
    m_server.setJsonReply("POST", QStringLiteral("/app/appInfo"),
                          QJsonObject{{"ok", true},
                                      {"data", QJsonObject{{"version", "2.0.0"}, {"resource", installer},
                                                           {"forceFlag", false}, {"content", "News"}}}});
    // The body comes slowly in pieces, so the download is still running when the dialog is closed
    // at the end.
    HttpTestServer::Reply slow;
    slow.body = QByteArray(64 * 1024, 'x');
    slow.dripMs = 50;
    m_https->setReply("GET", QStringLiteral("/dl/ferrow-2.0.0.run"), slow);
    // The first click on this button asks for the version and the second, in state 3, starts the
    // download. The wait for state 3 between them keeps the second click from becoming another
    // check.
    clickAbout(QStringLiteral("updateButton"));
    QTRY_COMPARE(root->property("buttonState").toInt(), 3);
    QVERIFY(findVisible(root, QStringLiteral("updateButton"))->property("label").toString().endsWith("2.0.0"));
    clickAbout(QStringLiteral("updateButton"));
    QTRY_VERIFY(root->property("progressShown").toBool());
    QTRY_COMPARE(countPath(*m_https, QStringLiteral("/dl/ferrow-2.0.0.run")), 1);

    // the user centre closes it: the window goes, the download stops
    command(QStringLiteral("showAboutView"), QStringLiteral("{not json"));
    QTRY_VERIFY(!users()->aboutView());
    // The part already downloaded must not stay behind on the disk.
    QVERIFY(!QFile::exists(users()->updater()->downloadFilePath()));
}

void TestUserCentreWindow::aboutOffersNoOlderVersion()
{
    m_server.setJsonReply("POST", QStringLiteral("/app/appInfo"),
                          QJsonObject{{"ok", true},
                                      {"data", QJsonObject{{"version", "1.8.5"},
                                                           {"resource", m_https->baseUrl() + "/dl/old.run"}}}});
    // The spy is set up before the query, so an answer that comes quickly is not missed.
    QSignalSpy finished(users(), &KLUserInfoViewMgr::getVersionInformationFinished);
    users()->queryAppInfo(false);
    QVERIFY(finished.wait());
    // The manager keeps the version it was told even when that is older than the running one.
    // Whether to offer it is a separate decision: 1.8.5 against 1.9.0 leaves the button in state
    // 2.
    QCOMPARE(users()->latestVersion(), QStringLiteral("1.8.5"));
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":1})"));
    QVERIFY(aboutRoot());
    QCOMPARE(aboutRoot()->property("buttonState").toInt(), 2);
    QVERIFY(findVisible(aboutRoot(), QStringLiteral("closeButton")));
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":2})"));
    QTRY_VERIFY(!users()->aboutView());
}

void TestUserCentreWindow::forcedAboutHasNoClose()
{
    users()->showAboutView(true, false);
    QVERIFY(aboutRoot());
    QVERIFY(!findVisible(aboutRoot(), QStringLiteral("closeButton")));
    QVERIFY(findVisible(aboutRoot(), QStringLiteral("minimiseButton")));
    // With no close button to click, the dialog is ended through the manager.
    users()->cancelUpdate();
    QTRY_VERIFY(!users()->aboutView());
}

void TestUserCentreWindow::launchOfferPostponedIsNotRepeated()
{
    // Empties the remembered version, so that a postponement left from before cannot suppress the
    // first offer.
    Kalvo::KLConfigManager::instance()->setNotUpdateAppVersion(QString());
    const QByteArray reply = R"({"ok":true,"data":{"version":"2.1.0","content":"Notes","forceFlag":false}})";
    // The answer is handed in directly, with no request. The second argument true marks it as the
    // launch query, which opens the offer window, whereas the queries made elsewhere in these
    // tests pass false.
    users()->onQueryAppInfo(reply, true);
    // A QPointer becomes null when the window is deleted, which lets the test wait for the
    // deletion without touching a dead object.
    QPointer<UpdateDescriptionView> offer = users()->updateOffer();
    QVERIFY(offer);
    QTRY_VERIFY(offer->isVisible());
    QPushButton* later = offer->findChild<QPushButton*>(QStringLiteral("btnUpdateLater"));
    QVERIFY(later);
    QTest::mouseClick(later, Qt::LeftButton);
    QTRY_VERIFY(!offer);
    // "Later" stores the version that was put off. The same 2.1.0 is then kept back, while 2.2.0
    // differs from the stored one and is shown.
    QCOMPARE(Kalvo::KLConfigManager::instance()->getNotUpdateAppVersion(), QStringLiteral("2.1.0"));
    users()->onQueryAppInfo(reply, true);
    QVERIFY(!users()->updateOffer());
    // a still newer version is offered again
    users()->onQueryAppInfo(R"({"ok":true,"data":{"version":"2.2.0","forceFlag":false}})", true);
    QVERIFY(users()->updateOffer());
    QTest::mouseClick(users()->updateOffer()->findChild<QPushButton*>(QStringLiteral("btnUpdateLater")),
                      Qt::LeftButton);
    QTRY_VERIFY(!users()->updateOffer());
}

void TestUserCentreWindow::helpCentreFromEachCaller_data()
{
    QTest::addColumn<QString>("caller");
    QTest::newRow("page command") << "command";
    QTest::newRow("make tooltip") << "tooltip";
    QTest::newRow("connection view") << "connection";
    QTest::newRow("module upgrade") << "module";
}

void TestUserCentreWindow::helpCentreFromEachCaller()
{
    // The callers reach the help centre by different ways, and each must open one and the same
    // address exactly once.
    QFETCH(QString, caller);
    m_links.urls.clear();
    if (caller == QLatin1String("command")) {
        command(QStringLiteral("openHelpCenter"), QString());
    } else if (caller == QLatin1String("tooltip")) {
        KLMakeToolTips tips(window());
        QPushButton* help = tips.findChild<QPushButton*>(QStringLiteral("btnOpenHelp"));
        QVERIFY(help);
        help->click();
    } else if (caller == QLatin1String("connection")) {
        DeviceConnectionView view(window()->contentFrame());
        // Called by name through the meta-object, so the slot need not be public. The empty link
        // text shows that the address does not come from the label.
        QVERIFY(QMetaObject::invokeMethod(&view, "on_labConnectUSBFailedContactUS_linkActivated",
                                          Q_ARG(QString, QString())));
    } else {
        // Emits the signal of the module that the program itself holds, so the test covers the
        // connection made to it and not just the opening.
        BlueUpgrade* module = klSubWinManager::instance()->upgradeModel();
        QVERIFY(module);
        emit module->sig_openHelpCenter();
    }
    // Compared without waiting: each of these ways opens the link before it returns.
    QCOMPARE(m_links.urls.size(), 1);
    QCOMPARE(m_links.urls.first().toString(),
             QStringLiteral("https://help.example/#/?lang=%1&pl=ferrow").arg(Common::Instance()->getHelpLang()));
}

void TestUserCentreWindow::feedbackFromTheMakeStep()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("result.png"));
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(200, 80, 40));
    QVERIFY(image.save(picture, "PNG"));
    // The upload answers with the key "key-1". The report sent later has to carry this key, which
    // ties the picture to the report.
    m_server.setJsonReply("POST", QStringLiteral("/feedback/image/upload"),
                          QJsonObject{{"ok", true}, {"data", QJsonArray{QJsonObject{{"fileKey", "key-1"}}}}});
    m_server.setJsonReply("POST", QStringLiteral("/feedback/report"), QJsonObject{{"ok", true}});

    // the home page's make step, all mats cut: the user is not happy
    frame()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("onMakeViewType"), QStringLiteral("1"));
    frame()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("onCutAllFinish"), QString());
    // The page handles the two messages in its own time, so the click is tried again until the
    // button is there.
    QTRY_VERIFY(WebTest::click(WebTest::homePage(), QStringLiteral("[data-action=\"unsatisfied\"]")));
    QTRY_VERIFY(users()->feedbackDialog());
    QTRY_VERIFY(users()->feedbackDialog()->isVisible());
    QQuickItem* root = feedbackRoot();
    QVERIFY(root);
    QCOMPARE(root->property("feedbackFunction").toInt(), 1);
    QTRY_COMPARE(allVisible(root, QStringLiteral("feedbackTag")).size(), 8);

    QQuickItem* notThrough = nullptr;
    // The tag is found by the text of its child and not by its position, so the test does not
    // depend on the order of the tags.
    for (QQuickItem* tag : allVisible(root, QStringLiteral("feedbackTag"))) {
        for (QQuickItem* child : tag->childItems()) {
            if (child->property("text").toString() == QLatin1String("Not cut through"))
                notThrough = tag;
        }
    }
    QVERIFY(notThrough);
    // the flow has placed the tags (the second one stands right of the first)
    QTRY_VERIFY(notThrough->x() > 0);
    clickFeedback(notThrough);
    QTRY_COMPARE(root->property("selectedCount").toInt(), 1);

    // The file dialog is modal and can hold up the click that opens it until it is answered. The
    // timer is therefore started before the click and looks every 50 ms for a dialog to answer.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopped before answering, so that the timer does not fire again while the dialog is
            // being filled in and closed.
            answer.stop();
            acceptFileDialogWith(dialog, picture);
        }
    });
    answer.start(50);
    clickFeedback(findVisible(root, QStringLiteral("addImage")));
    QTRY_COMPARE_WITH_TIMEOUT(allVisible(root, QStringLiteral("feedbackThumb")).size(), 1, 10000);

    clickFeedback(findVisible(root, QStringLiteral("feedbackSubmit")));
    QTRY_COMPARE(countPath(m_server, QStringLiteral("/feedback/report")), 1);
    const QJsonObject body = QJsonDocument::fromJson(lastRequest(m_server, "/feedback/report").body).object();
    // What the user did has to come out in the report: the key from the upload, type 2 for the
    // chosen tag and function 1 as the dialog was opened with.
    QCOMPARE(body.value("imageFileKeyList").toArray(), QJsonArray{"key-1"});
    QCOMPARE(body.value("type").toArray(), QJsonArray{2});
    QCOMPARE(body.value("feedbackFunction").toInt(), 1);
    QTRY_VERIFY(findVisible(root, QStringLiteral("feedbackToast")));
    // an accepted report closes the dialog shortly after
    QTRY_VERIFY_WITH_TIMEOUT(!users()->feedbackDialog(), 5000);
}

void TestUserCentreWindow::firmwareEntryWithAMachine()
{
    // the connection's own check finds nothing to offer
    m_server.setJsonReply("POST", QStringLiteral("/firmware/version/latest"), QJsonObject{{"ok", false}});
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(DeviceTest::listT7Machine(peer, "T7SN81", "N7_V3.0.3"));
    KLDeviceMgr* devices = frame()->deviceMgr();
    // The loop that looks for the last machine is waited out and stopped, so that the connection
    // below comes from the click on the list entry.
    QTRY_VERIFY_WITH_TIMEOUT(!devices->loopTimer(), 15000);
    devices->stopLastConnectionLoop();
    QTest::mouseClick(window()->tabButton(5), Qt::LeftButton);
    DeviceConnectionView* page = devices->connectionView();
    QVERIFY(page);
    QListWidget* list = page->deviceList()->listWidget();
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 10000);
    // The entry has a usable rectangle only once the list is laid out. That rectangle is in
    // viewport coordinates, so the click goes to the viewport.
    QTRY_VERIFY(list->isVisible() && list->visualItemRect(list->item(0)).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTRY_VERIFY_WITH_TIMEOUT(Kalvo::DeviceManager::instance()->isDeviceConnected(), 15000);
    // The connection is reported before the machine's version is known. The version is needed for
    // the card's current version checked below, so it is waited for as well.
    QTRY_VERIFY_WITH_TIMEOUT(!Common::Instance()->getCurrentDevice().firmwareVersion.isEmpty(), 10000);
    devices->detachConnectionView();

    // a refused check: a failure notice, never "up to date"
    QSignalSpy messages(users(), &KLUserInfoViewMgr::sig_userCentreMessage);
    users()->queryLatestFirmwareVersion();
    QTRY_COMPARE(users()->lastToastText(), KLUserInfoViewMgr::tr("cut_FirmwareCheckFailed"));
    // Gives a wrong second message time to arrive before the messages are searched for it.
    QTest::qWait(100);
    for (const QList<QVariant>& message : messages)
        QVERIFY(message.at(0).toString() != QLatin1String("alreadyLatestFirmwareVersion"));

    // A newer firmware (one the user declined at connection time too) is
    // offered here, optional or forced as the offer says: through the pop-up's
    // firmware entry, every field of the offer reaches the card.
    HttpTestServer::Reply image;
    image.body = "IMAGE-3.2.0";
    m_server.setReply("GET", QStringLiteral("/fw/N7_V3.2.0.bin"), image);
    // Marks 3.2.0 as declined beforehand. The offer must still appear, which shows that this entry
    // does not heed the stored version.
    Kalvo::KLConfigManager::instance()->setNotUpdateFirmwareVersion(QStringLiteral("3.2.0"));
    auto* popup = qobject_cast<QQuickView*>(klSubWinManager::instance()->userInfoWindow());
    QVERIFY(popup);
    // Computed from the very bytes the server sends, so digest and image agree.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(image.body, QCryptographicHash::Sha256).toHex());
    for (const bool forced : {false, true}) {
        m_server.setJsonReply("POST", QStringLiteral("/firmware/version/latest"),
                              QJsonObject{{"ok", true},
                                          {"data", QJsonObject{{"firmWareFileUrl", m_server.baseUrl() + "/fw/N7_V3.2.0.bin"},
                                                               {"version", "3.2.0"},
                                                               {"forcedFlag", forced},
                                                               {"sha256", digest}}}});
        // Drops the messages of the check before, so the wait below ends on an answer to this
        // round's request.
        messages.clear();
        klSubWinManager::instance()->showUserInfo();
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 10000);
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("existNewFirmwareVersion"));
        // The second argument of the message is JSON text, and it is read here as the receiver
        // would read it.
        const QJsonObject found = QJsonDocument::fromJson(messages.last().at(1).toString().toUtf8()).object();
        QCOMPARE(found.value("newVersion").toString(), QStringLiteral("3.2.0"));
        QCOMPARE(found.value("forceVersion").toBool(), forced);
        // the offer names its image; nothing is downloaded before the user asks
        QCOMPARE(found.value("filePath").toString(), m_server.baseUrl() + "/fw/N7_V3.2.0.bin");
        for (const HttpTestServer::Request& request : m_server.requests())
            QVERIFY2(!request.path.endsWith(QLatin1String(".bin")), qPrintable(request.path));
        QQuickItem* panel = popup->rootObject();
        // The same values are then read from the QML panel, to show that the message has arrived
        // there and not merely been sent.
        QTRY_COMPARE(panel->property("existNewFirmwareVersion").toString(), QStringLiteral("3.2.0"));
        QCOMPARE(panel->property("firmwareForceVersion").toBool(), forced);
        QCOMPARE(panel->property("firmwareFilePath").toString(), found.value("filePath").toString());
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QQuickItem* entry = findVisible(panel, QStringLiteral("menuFirmware"));
        QVERIFY(entry);
        QCursor::setPos(popup->mapToGlobal(centreOf(entry)));
        QTRY_VERIFY(popup->geometry().contains(QCursor::pos()));
        QTest::mouseClick(popup, Qt::LeftButton, {}, centreOf(entry));
        QTRY_VERIFY(devices->upgradeView() && devices->upgradeView()->isVisible());
        QPointer<FirmwareUpgradeView> offer = devices->upgradeView();
        // a forced offer cannot be put off: no close button, the forced words
        QCOMPARE(offer->findChild<QPushButton*>("btnClose")->isVisible(), !forced);
        // Compares two truth values, so it checks both rounds: the description equals the forced
        // text when forced and differs from it when optional.
        QCOMPARE(offer->findChild<QTextBrowser*>("labDescription")->toPlainText()
                     == FirmwareUpgradeView::tr("cut_FoundFirmwareForce"), forced);
        QVERIFY(offer->findChild<QLabel*>("labLatestVersion")->text().contains(QLatin1String("3.2.0")));
        QVERIFY(offer->findChild<QLabel*>("labCurrentVersion")->text().contains(QLatin1String("3.0.3")));
        // The forced card has no visible close button to click, so it is taken away through the
        // device manager. Either way the card must be gone before the next round.
        if (forced)
            devices->hideUpgradeView();
        else
            QTest::mouseClick(offer->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        QTRY_VERIFY(!offer);
    }

    // Leaves no connected machine and no listed port for the tests that follow.
    Kalvo::DeviceManager::instance()->disconnectDevice();
    Kalvo::DeviceManager::instance()->resetDeviceManager();
    DeviceTest::listSerialPort(QString());
}

void TestUserCentreWindow::avatarDownloadsOnlyForANewFileName()
{
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(face.save(&buffer, "PNG"));
    HttpTestServer::Reply picture;
    picture.body = png;
    m_server.setReply("GET", QStringLiteral("/a/face_2.png"), picture);
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setLoginState(true);
    // Only the file name matters here, since the folder does not exist. The first answer below
    // names face_1.png again and loads nothing, the second names face_2.png and is downloaded.
    account->setAccountAvatarFileLocalPath(QStringLiteral("/somewhere/face_1.png"));
    const QString url = m_server.baseUrl() + QStringLiteral("/a/");
    users()->onUserInfoReceived(QStringLiteral(R"({"data":{"name":"Ann","avatarFileUrl":"%1face_1.png"}})").arg(url).toUtf8());
    users()->onUserInfoReceived(QStringLiteral(R"({"data":{"name":"Ann","avatarFileUrl":"%1face_2.png"}})").arg(url).toUtf8());
    QTRY_COMPARE(countPath(m_server, QStringLiteral("/a/")), 1);
    QCOMPARE(lastRequest(m_server, QStringLiteral("/a/")).path, QStringLiteral("/a/face_2.png"));
    // The stored path changes once the download is done. The third answer is judged against it, so
    // the change is waited for before that answer is given.
    QTRY_VERIFY(account->getAccountAvatarFileLocalPath().endsWith(QLatin1String("face_2.png")));
    // the file now stored names the same file: no second download
    users()->onUserInfoReceived(QStringLiteral(R"({"data":{"name":"Ann","avatarFileUrl":"%1face_2.png"}})").arg(url).toUtf8());
    QTest::qWait(200);
    QCOMPARE(countPath(m_server, QStringLiteral("/a/")), 1);
}

void TestUserCentreWindow::signedOutShowsTheDefaultPicture()
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    // With no stored picture the tab has to fall back to the built-in one. The login state stays
    // true, and the empty reply leaves the stored nickname as the source of the title.
    account->setAccountAvatarFileLocalPath(QString());
    account->setLoginState(true);
    account->setAccountNickName(QStringLiteral("Ann"));
    users()->onUserInfoReceived(QByteArray());
    WindowTabButton* tab = window()->tabButton(6);
    QVERIFY(tab);
    QCOMPARE(tab->title(), QStringLiteral("Ann"));
    QCOMPARE(QDir::fromNativeSeparators(tab->tabIcon()), QStringLiteral(":/images/main_title/head.png"));
    QVERIFY(users()->lastUserInfoReply().isEmpty());
}

void TestUserCentreWindow::logoutShowsLogIn()
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setAccount(QStringLiteral("ann@example.com"));
    account->setLoginState(true);
    account->setAccountNickName(QStringLiteral("Ann"));
    users()->onUserInfoReceived(R"({"data":{"name":"Ann"}})");
    WindowTabButton* tab = window()->tabButton(6);
    QVERIFY(tab);
    QCOMPARE(tab->title(), QStringLiteral("Ann"));
    // The spy is set before the logout. The signal comes back by way of the home page, so it is
    // waited for rather than checked at once.
    QSignalSpy logout(frame(), &KLMainFrame::sigLogout);
    // Logout in the user centre: the home page answers with "exitLoginSuccess"
    klSubWinManager::instance()->subBridge()->loginOut();
    QTRY_COMPARE(logout.size(), 1);
    QTRY_COMPARE(tab->title(), KLMainWindow::tr("cut_LoginNow"));
    QVERIFY(!Kalvo::KLAccountManager::Instance()->getLoginState());
}

// The saved sign-in's folder and file cannot be written: the logout in the
// user centre signs out and says that the saved sign-in is still on the
// computer. Modes do not stop root: run as root, the window's thread meets
// files as another user while it logs out.
void TestUserCentreWindow::logoutThatCannotRemoveTheSavedSignInSaysSo()
{
    // Loads the English texts, since the message is compared with an English sentence further down
    // and would otherwise be the bare key.
    EnglishTexts english;
    QVERIFY(english.loaded());
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setAccount(QStringLiteral("ann@example.com"));
    account->setLoginState(true);
    users()->onUserInfoReceived(R"({"data":{"name":"Ann"}})");
    RecentLoginRecord record;
    record.account = QStringLiteral("ann@example.com");
    record.password = QStringLiteral("password-ann");
    record.token = QStringLiteral("token-ann");
    // There must be a saved sign-in on the disk, or the logout would have nothing it fails to
    // remove.
    QVERIFY(record.write());
    const QByteArray file = QFile::encodeName(RecentLoginRecord::filePath());
    const QByteArray folder = QFile::encodeName(RecentLoginRecord::folderPath());
    // Mode 0400 keeps the file from being rewritten. Mode 0555 on the folder keeps the file from
    // being deleted, as deleting needs write permission on the folder and not on the file.
    QCOMPARE(::chmod(file.constData(), 0400), 0);
    QCOMPARE(::chmod(folder.constData(), 0555), 0);
    // Gives the permissions back when the test is left, also by a failed check. Otherwise the
    // folder would stay read-only for whatever writes a sign-in next.
    struct Restore
    {
        QByteArray file;
        QByteArray folder;
        ~Restore()
        {
            ::chmod(folder.constData(), 0700);
            ::chmod(file.constData(), 0600);
        }
    } restore{file, folder};
    QSignalSpy logout(frame(), &KLMainFrame::sigLogout);
    {
        // Lives in a block of its own, so it ends before the destructor of restore runs and the
        // permissions are reset by the user that changed them. The wait for the signal is inside
        // the block because the logout finishes through the event loop.
        OtherUser::ThreadFiles otherUser;
        QVERIFY(otherUser.taken());
        klSubWinManager::instance()->subBridge()->loginOut();
        QTRY_COMPARE(logout.size(), 1);
    }
    // The failed removal must not keep the user signed in: the state changes and the message is
    // given besides.
    QVERIFY(!account->getLoginState());
    const QString word = KLUserInfoViewMgr::tr("cut_SignOutNotKept");
    // Makes sure the text is the English sentence and not the key, since the comparisons below
    // would also hold for a bare key.
    QVERIFY2(word.startsWith("You are logged out, but your saved sign-in could not be removed"), qPrintable(word));
    QCOMPARE(users()->lastToastText(), word);
    QTRY_VERIFY(shownToasts().contains(word));
}

// The .moc include after this line brings in the meta-object code of the two Q_OBJECT classes
// defined in this source file. Without it they would not link.
FERROW_TEST_MAIN(TestUserCentreWindow)
#include "tst_usercentrewindow.moc"
