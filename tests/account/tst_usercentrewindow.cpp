#include "framefixture.h"
#include "testmain.h"
#include "webtest.h"

#include "deviceconnectionview.h"
#include "filedialoganswer.h"
#include "httptestserver.h"
#include "klmaketooltips.h"
#include "kluserinfoviewmgr.h"
#include "klsubwinmanager.h"
#include "klwebcommgr.h"
#include "qmlhostwidget.h"
#include "qmlregistration.h"
#include "update.h"
#include "updatedescriptionview.h"
#include "windowtabbutton.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDesktopServices>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

using namespace FrameFixture;

class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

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
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(x509, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x509, x509, nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, san, -1);
    X509_EXTENSION_free(san);
    X509_sign(x509, key, EVP_sha256());
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, x509);
    X509_free(x509);
    return QSslCertificate(drain(bio), QSsl::Pem);
}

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

void command(const QString& method, const QString& payload)
{
    frame()->webComMgr()->_recvFromJs(method, payload, nullptr);
}

int countPath(const HttpTestServer& server, const QString& path)
{
    int count = 0;
    for (const HttpTestServer::Request& request : server.requests())
        count += request.path.startsWith(path) ? 1 : 0;
    return count;
}

HttpTestServer::Request lastRequest(const HttpTestServer& server, const QString& path)
{
    HttpTestServer::Request found;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (request.path.startsWith(path))
            found = request;
    }
    return found;
}

QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QList<QQuickItem*> findItems(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    if (root->objectName() == name && root->isVisible())
        found << root;
    for (QQuickItem* child : root->childItems())
        found << findItems(child, name);
    return found;
}

QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QQuickItem* aboutRoot()
{
    return users()->aboutView() ? users()->aboutView()->rootObject() : nullptr;
}

void clickAbout(const QString& name)
{
    QQuickItem* item = findItem(aboutRoot(), name);
    QVERIFY2(item, qPrintable(name));
    QTest::mouseClick(users()->aboutView(), Qt::LeftButton, {}, centreOf(item));
}

QQuickItem* feedbackRoot()
{
    return users()->feedbackDialog() ? users()->feedbackDialog()->rootObject() : nullptr;
}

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

    void launchQueryStartsTheDeviceSetupOnce();
    void aboutOffersANewerVersionAndDownloadsIt();
    void aboutOffersNoOlderVersion();
    void forcedAboutHasNoClose();
    void launchOfferPostponedIsNotRepeated();
    void helpCentreFromEachCaller_data();
    void helpCentreFromEachCaller();
    void feedbackFromTheMakeStep();
    void avatarDownloadsOnlyForANewFileName();
    void signedOutShowsTheDefaultPicture();
    void logoutShowsLogIn();

private:
    HttpTestServer m_server;
    std::unique_ptr<HttpTestServer> m_https;
    LinkCatcher m_links;
};

void TestUserCentreWindow::initTestCase()
{
    QVERIFY(m_server.listen());
    EVP_PKEY* key = EVP_EC_gen("P-256");
    QVERIFY(key);
    const QSslCertificate certificate = makeCertificate(key);
    const QSslKey sslKey(privatePem(key), QSsl::Ec);
    EVP_PKEY_free(key);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
    m_https = std::make_unique<HttpTestServer>();
    m_https->setTls(certificate, sslKey);
    QVERIFY(m_https->listen());

    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setHost(QStringLiteral("api"), m_server.baseUrl());
    config->setHost(QStringLiteral("apiNoSsl"), m_server.baseUrl());
    config->setLayerValue(QStringLiteral("site/helpCenter"), QStringLiteral("https://help.example"));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "open");
    m_server.setJsonReply("POST", QStringLiteral("/app/appInfo"),
                          QJsonObject{{"ok", true}, {"data", QJsonObject{{"version", "1.8.0"}}}});

    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    QVERIFY(users());
}

void TestUserCentreWindow::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestUserCentreWindow::launchQueryStartsTheDeviceSetupOnce()
{
    QTRY_VERIFY(users()->deviceSetupStarted());
    QCOMPARE(countPath(m_server, QStringLiteral("/app/appInfo")), 1);
    // a second show of the window asks nothing again
    window()->hide();
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QTest::qWait(100);
    QCOMPARE(countPath(m_server, QStringLiteral("/app/appInfo")), 1);
    QVERIFY(!users()->updateOffer());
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

    const QString installer = m_https->baseUrl() + QStringLiteral("/dl/ferrow-2.0.0.run");
    m_server.setJsonReply("POST", QStringLiteral("/app/appInfo"),
                          QJsonObject{{"ok", true},
                                      {"data", QJsonObject{{"version", "2.0.0"}, {"resource", installer},
                                                           {"forceFlag", false}, {"content", "News"}}}});
    HttpTestServer::Reply slow;
    slow.body = QByteArray(64 * 1024, 'x');
    slow.dripMs = 50;
    m_https->setReply("GET", QStringLiteral("/dl/ferrow-2.0.0.run"), slow);
    clickAbout(QStringLiteral("updateButton"));
    QTRY_COMPARE(root->property("buttonState").toInt(), 3);
    QVERIFY(findItem(root, QStringLiteral("updateButton"))->property("label").toString().endsWith("2.0.0"));
    clickAbout(QStringLiteral("updateButton"));
    QTRY_VERIFY(root->property("progressShown").toBool());
    QTRY_COMPARE(countPath(*m_https, QStringLiteral("/dl/ferrow-2.0.0.run")), 1);

    // the user centre closes it: the window goes, the download stops
    command(QStringLiteral("showAboutView"), QStringLiteral("{not json"));
    QTRY_VERIFY(!users()->aboutView());
    QVERIFY(!QFile::exists(users()->updater()->downloadFilePath()));
}

void TestUserCentreWindow::aboutOffersNoOlderVersion()
{
    m_server.setJsonReply("POST", QStringLiteral("/app/appInfo"),
                          QJsonObject{{"ok", true},
                                      {"data", QJsonObject{{"version", "1.8.5"},
                                                           {"resource", m_https->baseUrl() + "/dl/old.run"}}}});
    QSignalSpy finished(users(), &KLUserInfoViewMgr::getVersionInformationFinished);
    users()->queryAppInfo(false);
    QVERIFY(finished.wait());
    QCOMPARE(users()->latestVersion(), QStringLiteral("1.8.5"));
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":1})"));
    QVERIFY(aboutRoot());
    QCOMPARE(aboutRoot()->property("buttonState").toInt(), 2);
    QVERIFY(findItem(aboutRoot(), QStringLiteral("closeButton")));
    command(QStringLiteral("showAboutView"), QStringLiteral(R"({"type":2})"));
    QTRY_VERIFY(!users()->aboutView());
}

void TestUserCentreWindow::forcedAboutHasNoClose()
{
    users()->showAboutView(true, false);
    QVERIFY(aboutRoot());
    QVERIFY(!findItem(aboutRoot(), QStringLiteral("closeButton")));
    QVERIFY(findItem(aboutRoot(), QStringLiteral("minimiseButton")));
    users()->cancelUpdate();
    QTRY_VERIFY(!users()->aboutView());
}

void TestUserCentreWindow::launchOfferPostponedIsNotRepeated()
{
    Kalvo::KLConfigManager::instance()->setNotUpdateAppVersion(QString());
    const QByteArray reply = R"({"ok":true,"data":{"version":"2.1.0","content":"Notes","forceFlag":false}})";
    users()->onQueryAppInfo(reply, true);
    QPointer<UpdateDescriptionView> offer = users()->updateOffer();
    QVERIFY(offer);
    QTRY_VERIFY(offer->isVisible());
    QPushButton* later = offer->findChild<QPushButton*>(QStringLiteral("btnUpdateLater"));
    QVERIFY(later);
    QTest::mouseClick(later, Qt::LeftButton);
    QTRY_VERIFY(!offer);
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
        QVERIFY(QMetaObject::invokeMethod(&view, "on_labConnectUSBFailedContactUS_linkActivated",
                                          Q_ARG(QString, QString())));
    } else {
        BlueUpgrade* module = klSubWinManager::instance()->upgradeModel();
        QVERIFY(module);
        emit module->sig_openHelpCenter();
    }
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
    m_server.setJsonReply("POST", QStringLiteral("/feedback/image/upload"),
                          QJsonObject{{"ok", true}, {"data", QJsonArray{QJsonObject{{"fileKey", "key-1"}}}}});
    m_server.setJsonReply("POST", QStringLiteral("/feedback/report"), QJsonObject{{"ok", true}});

    window()->onMakeView(QStringLiteral(R"({"id":"showUnsatisfactoryWin"})"), nullptr);
    QVERIFY(users()->feedbackDialog());
    QTRY_VERIFY(users()->feedbackDialog()->isVisible());
    QQuickItem* root = feedbackRoot();
    QVERIFY(root);
    QCOMPARE(root->property("feedbackFunction").toInt(), 1);
    QTRY_COMPARE(findItems(root, QStringLiteral("feedbackTag")).size(), 8);

    clickFeedback(findItems(root, QStringLiteral("feedbackTag")).at(1));
    QTRY_COMPARE(root->property("selectedCount").toInt(), 1);

    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            acceptFileDialogWith(dialog, picture);
        }
    });
    answer.start(50);
    clickFeedback(findItem(root, QStringLiteral("addImage")));
    QTRY_COMPARE_WITH_TIMEOUT(findItems(root, QStringLiteral("feedbackThumb")).size(), 1, 10000);

    clickFeedback(findItem(root, QStringLiteral("feedbackSubmit")));
    QTRY_COMPARE(countPath(m_server, QStringLiteral("/feedback/report")), 1);
    const QJsonObject body = QJsonDocument::fromJson(lastRequest(m_server, "/feedback/report").body).object();
    QCOMPARE(body.value("imageFileKeyList").toArray(), QJsonArray{"key-1"});
    QCOMPARE(body.value("type").toArray(), QJsonArray{2});
    QCOMPARE(body.value("feedbackFunction").toInt(), 1);
    QTRY_VERIFY(findItem(root, QStringLiteral("feedbackToast")));
    // an accepted report closes the dialog shortly after
    QTRY_VERIFY_WITH_TIMEOUT(!users()->feedbackDialog(), 5000);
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
    account->setAccountAvatarFileLocalPath(QStringLiteral("/somewhere/face_1.png"));
    const QString url = m_server.baseUrl() + QStringLiteral("/a/");
    users()->onUserInfoReceived(QStringLiteral(R"({"data":{"name":"Ann","avatarFileUrl":"%1face_1.png"}})").arg(url).toUtf8());
    users()->onUserInfoReceived(QStringLiteral(R"({"data":{"name":"Ann","avatarFileUrl":"%1face_2.png"}})").arg(url).toUtf8());
    QTRY_COMPARE(countPath(m_server, QStringLiteral("/a/")), 1);
    QCOMPARE(lastRequest(m_server, QStringLiteral("/a/")).path, QStringLiteral("/a/face_2.png"));
    QTRY_VERIFY(account->getAccountAvatarFileLocalPath().endsWith(QLatin1String("face_2.png")));
    // the file now stored names the same file: no second download
    users()->onUserInfoReceived(QStringLiteral(R"({"data":{"name":"Ann","avatarFileUrl":"%1face_2.png"}})").arg(url).toUtf8());
    QTest::qWait(200);
    QCOMPARE(countPath(m_server, QStringLiteral("/a/")), 1);
}

void TestUserCentreWindow::signedOutShowsTheDefaultPicture()
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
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
    QSignalSpy logout(frame(), &KLMainFrame::sigLogout);
    command(QStringLiteral("exitLoginSuccess"), QString());
    QCOMPARE(logout.size(), 1);
    QTRY_COMPARE(tab->title(), KLMainWindow::tr("cut_LoginNow"));
    QVERIFY(!Kalvo::KLAccountManager::Instance()->getLoginState());
}

FERROW_TEST_MAIN(TestUserCentreWindow)
#include "tst_usercentrewindow.moc"
