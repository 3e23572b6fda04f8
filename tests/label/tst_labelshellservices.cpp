/*
 * Runs the visitor sign-in and the settings controller against a local HTTP server and checks what
 * they send, what they store and when they ask for a restart. The code under test reaches the
 * server through the "api" host in KLConfigManager and leaves its results in process-wide
 * singletons, so init() points that host at a new server and clears the stored devices, recent
 * machine and account before each test. Replies must be registered before the object that sends
 * the request is created. Requests and replies travel over the event loop, hence the QTRY macros,
 * while the machine choice signals are answered at once and can be checked directly.
 */
#include "testmain.h"

#include "applauncher.h"
#include "common.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhelper.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "klsetting.h"
#include "n8settingcontroller.h"
#include "n8visitorsignin.h"
#include "qaesencryption.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using Kalvo::KLConfigManager;

namespace {

// Builds one entry of the server's machine list. The serial prefix is derived from the type name,
// so "T7" gives "SNT7", which a later test looks for in the stored record.
QJsonObject machine(int id, const QString& typeName, const QString& series, const QString& img = QString())
{
    return QJsonObject{{"id", id}, {"snPrefix", "SN" + typeName}, {"typeName", typeName}, {"series", series},
                       {"maker", "M"}, {"imgFileUrl", img}};
}

// A body that is not a JSON object gives an empty object, so the checks on its fields fail instead
// of crashing.
QJsonObject bodyOf(const HttpTestServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

}

// The label editor shell's server services: visitor sign-in and the
// settings controller with its machine list and machine change.
class TestLabelShellServices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void visitorBodyDeciphersToTheSignInText();
    void storesTheVisitorToken_data();
    void storesTheVisitorToken();
    void designToolModeSendsItsOwnBody();

    void listsEachModelOnce();
    void choosesDefaultMachineAndSeries_data();
    void choosesDefaultMachineAndSeries();
    void keepsPictureNamesInsideTheUserFolder_data();
    void keepsPictureNamesInsideTheUserFolder();
    void malformedListChangesNothing();
    void choosingN8StaysInTheEditor();
    void choosingAnotherModelRestarts();
    void cancellingTheSwitchKeepsN8();
    void refusesAChoiceOutsideTheList();
    void opensOnce();

private:
    // Starts a controller against the server's list and waits for the hand-over.
    void startController(const QJsonArray& machines, N8SettingController*& controller);

    // Counts by path, so that other requests reaching the same server do not disturb the tests'
    // expected number.
    QList<HttpTestServer::Request> listRequests() const
    {
        QList<HttpTestServer::Request> out;
        for (const HttpTestServer::Request& r : m_server->requests()) {
            if (r.path == QLatin1String("/device/snprefix/list"))
                out.append(r);
        }
        return out;
    }

    // Lives for one test, or one data row: init() creates it and cleanup() deletes it.
    HttpTestServer* m_server = nullptr;
    // Number of restarts asked for since init(), counted by the handler installed there.
    int m_restarts = 0;
};

// QTest calls this before every test and every data row, so no row sees the token, device list or
// recent machine that the previous one left in the singletons.
void TestLabelShellServices::init()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    KLConfigManager::instance()->setHost("api", m_server->baseUrl());
    Common::Instance()->setDevicesData({});
    Common::Instance()->seralizeRecentUsedMachine(QString());
    Kalvo::KLAccountManager::Instance()->setAccountToken(QString());
    Kalvo::KLAccountManager::Instance()->setAccountId(QString());
    m_restarts = 0;
    // The handler captures this test object and only counts, which lets the tests observe a
    // restart without the process going away.
    AppLauncher::setRestartHandler([this] { ++m_restarts; });
}

void TestLabelShellServices::cleanup()
{
    // The handler goes first, so nothing still pending can count a restart after the test has
    // ended.
    AppLauncher::setRestartHandler({});
    delete m_server;
    m_server = nullptr;
}

// Undoes the sign-in body step by step: base64, AES-128 in CBC mode, PKCS7 padding, and then the
// plain text, which is a JSON identity, a star and a time stamp in milliseconds. The request must
// go out without an account token.
void TestLabelShellServices::visitorBodyDeciphersToTheSignInText()
{
    m_server->setJsonReply("POST", "/login", QJsonObject{{"ok", true}, {"data", QJsonObject{{"token", "t1"}}}});
    // Owns the HTTP object that send() creates, so the test can watch for its removal through the
    // list of children.
    QObject owner;
    N8VisitorSignIn::send(&owner);
    QTRY_COMPARE(m_server->requests().size(), 1);
    const HttpTestServer::Request request = m_server->requests().first();
    QCOMPARE(request.path, QStringLiteral("/login"));
    QVERIFY(!request.hasHeader("Authorization") || request.header("Authorization").isEmpty());
    const QByteArray cipher = QByteArray::fromBase64(bodyOf(request).value("data").toString().toLatin1());
    // CBC works on blocks of 16 bytes, so any other length means the text was damaged or not
    // encrypted as expected.
    QCOMPARE(cipher.size() % 16, 0);
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QString text = QString::fromLatin1(QAESEncryption::RemovePadding(
        aes.decode(cipher, KLKeySettings::requestKey(), KLKeySettings::requestIv())));
    // The star must come after at least one character, since the identity stands before it.
    const int star = text.indexOf('*');
    QVERIFY2(star > 0, qPrintable(text));
    const QJsonObject identity = QJsonDocument::fromJson(text.left(star).toUtf8()).object();
    QCOMPARE(identity.value("type").toInt(), 7);
    QCOMPARE(identity.value("udid").toString(), Kalvo::KLHelper::getDeviceUuid());
    // Parsing loses the order of the keys, so the raw text is checked as well: "type" must come
    // before "udid".
    QVERIFY(text.left(star).startsWith("{\"type\":7,\"udid\":"));
    bool ok = false;
    const qint64 stamp = text.mid(star + 1).toLongLong(&ok);
    QVERIFY(ok);
    // The stamp must be the current time in milliseconds. A minute of slack allows for a slow run,
    // while a stamp in seconds would miss by far.
    QVERIFY(qAbs(stamp - QDateTime::currentMSecsSinceEpoch()) < 60000);
    QVERIFY(Common::Instance()->getLoginVisitor());
    // The server records the request before the client has handled the reply, so the token is
    // waited for too. The last check waits until the finished HTTP object is gone from its owner.
    QTRY_COMPARE(Kalvo::KLAccountManager::Instance()->getAccountToken(), QStringLiteral("t1"));
    QTRY_COMPARE(owner.findChildren<KLHttp*>().size(), 0);
}

// An empty token column means that the reply must be refused. The flag "ok" has to be the JSON
// boolean true, so the text "true" is refused even with a token beside it.
void TestLabelShellServices::storesTheVisitorToken_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("token");
    QTest::newRow("token") << QByteArray(R"({"ok":true,"data":{"token":"abc"}})") << "abc";
    QTest::newRow("empty data") << QByteArray(R"({"ok":true,"data":{}})") << "";
    QTest::newRow("ok as text") << QByteArray(R"({"ok":"true","data":{"token":"abc"}})") << "";
    QTest::newRow("ok false") << QByteArray(R"({"ok":false,"code":3,"data":{"token":"abc"}})") << "";
    QTest::newRow("not json") << QByteArray("<html>") << "";
    // This reply is well-formed and holds a token. Its padding alone is as long as the limit, so
    // the whole exceeds it and is refused for its size.
    QTest::newRow("oversized") << QByteArray(R"({"ok":true,"data":{"token":"abc"},"pad":")")
                                      + QByteArray(int(N8VisitorSignIn::kMaxReplyBytes), 'x') + "\"}" << "";
}

// Calls applyReply() directly, without the server. Its result, the token and the account id must
// agree: either all are set, with the id "Visitor", or the call returns false and the account
// stays empty as init() left it.
void TestLabelShellServices::storesTheVisitorToken()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, token);
    QCOMPARE(N8VisitorSignIn::applyReply(reply), !token.isEmpty());
    QCOMPARE(Kalvo::KLAccountManager::Instance()->getAccountToken(), token);
    QCOMPARE(Kalvo::KLAccountManager::Instance()->getAccountId(), token.isEmpty() ? QString() : QStringLiteral("Visitor"));
}

// In this mode the sign-in goes to another host with a plain JSON body, so a second server stands
// in for that host and the usual one must receive nothing.
void TestLabelShellServices::designToolModeSendsItsOwnBody()
{
    HttpTestServer admin;
    QVERIFY(admin.listen());
    KLConfigManager::instance()->setHost("designToolAdmin", admin.baseUrl());
    KLConfigManager::instance()->setValue("designToolModel", true);
    admin.setJsonReply("POST", "/login", QJsonObject{{"ok", false}});
    QObject owner;
    N8VisitorSignIn::send(&owner);
    QTRY_COMPARE(admin.requests().size(), 1);
    // Switched back before the comparisons, because a failing QCOMPARE returns from the test at
    // once and the setting would stay on for the tests that follow.
    KLConfigManager::instance()->setValue("designToolModel", false);
    QCOMPARE(admin.requests().first().body, QByteArray("{\"loginDevice\":\"Windows\"}"));
    QCOMPARE(m_server->requests().size(), 0);
}

// The controller comes back through a parameter because the QTRY macros contain a plain return,
// which only compiles in a function returning void. They leave this helper only, not the calling
// test.
void TestLabelShellServices::startController(const QJsonArray& machines, N8SettingController*& controller)
{
    // The controller requests the list as soon as it is constructed, so the reply has to be in
    // place first.
    m_server->setJsonReply("POST", "/device/snprefix/list", QJsonObject{{"ok", true}, {"data", machines}});
    controller = new N8SettingController(this);
    // The hand-over follows the reply on the event loop.
    QTRY_COMPARE(listRequests().size(), 1);
    // The controller's HTTP children disappear once the reply has been dealt with, so an empty
    // list marks the point from which the results can be checked.
    QTRY_VERIFY(controller->findChildren<KLHttp*>().isEmpty());
}

// Of the five entries, one has an empty type name and one has none, and both are dropped. T8 comes
// twice and the first entry wins, which shows in its series "Flint" rather than "Second". The
// server's order is kept.
void TestLabelShellServices::listsEachModelOnce()
{
    N8SettingController* controller = nullptr;
    startController(QJsonArray{
        machine(1, "T8", "Flint"), machine(2, "", "Blank"), QJsonObject{{"id", 9}, {"series", "none"}},
        machine(3, "N8", "Label"), machine(4, "T8", "Second")}, controller);
    QVERIFY(controller);
    QCOMPARE(listRequests().first().method, QByteArray("POST"));
    QCOMPARE(N8SettingController::machineNames(), (QVector<QString>{"T8", "N8"}));
    QCOMPARE(Common::Instance()->getDevicesData().first().series, QStringLiteral("Flint"));
    QCOMPARE(controller->settingModel()->machines(), (QStringList{"T8", "N8"}));
    // The controller is a child of the test object, which outlives the single test, so it is
    // deleted here before cleanup() removes the server.
    delete controller;
}

// Without a recent machine the first entry of the list is the default. A recent name that the list
// lacks is still kept as the default, but its series then comes from the first entry: "X1" goes
// with "Nova".
void TestLabelShellServices::choosesDefaultMachineAndSeries_data()
{
    QTest::addColumn<QString>("recent");
    QTest::addColumn<QString>("defaultMachine");
    QTest::addColumn<QString>("series");
    QTest::newRow("none used last") << "" << "T7" << "Nova";
    QTest::newRow("used last") << "N8" << "N8" << "Label";
    QTest::newRow("unknown used last") << "X1" << "X1" << "Nova";
}

void TestLabelShellServices::choosesDefaultMachineAndSeries()
{
    QFETCH(QString, recent);
    QFETCH(QString, defaultMachine);
    QFETCH(QString, series);
    // Must precede the controller, which picks its default from this stored name.
    Common::Instance()->seralizeRecentUsedMachine(recent);
    N8SettingController* controller = nullptr;
    startController(QJsonArray{machine(1, "T7", "Nova"), machine(2, "N8", "Label")}, controller);
    QVERIFY(controller);
    QCOMPARE(controller->settingModel()->defaultMachine(), defaultMachine);
    QCOMPARE(controller->settingModel()->curMachineSeries(), series);
    delete controller;
}

// The part after the last slash becomes a local file name. An empty name, ".." and a name with
// backslashes, which separate folders on Windows, must not become a path.
void TestLabelShellServices::keepsPictureNamesInsideTheUserFolder_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("hasPath");
    QTest::newRow("plain") << "https://cdn/x/a.png" << true;
    QTest::newRow("trailing slash") << "https://cdn/x/" << false;
    QTest::newRow("parent") << "https://cdn/x/.." << false;
    QTest::newRow("backslash") << "https://cdn/x/..\\..\\evil.png" << false;
}

void TestLabelShellServices::keepsPictureNamesInsideTheUserFolder()
{
    QFETCH(QString, url);
    QFETCH(bool, hasPath);
    N8SettingController* controller = nullptr;
    startController(QJsonArray{machine(1, "T7", "Nova", url)}, controller);
    QVERIFY(controller);
    const Kalvo::KL_DEVICE_DATA record = Common::Instance()->getDevicesData().first();
    // Only the picture is refused. The record itself stays in the list with its type name and
    // serial prefix, as the next checks show.
    QCOMPARE(!record.imagePath.isEmpty(), hasPath);
    QCOMPARE(record.typeName, QStringLiteral("T7"));
    QCOMPARE(record.snPrefix, QStringLiteral("SNT7"));
    delete controller;
}

// A reply that cannot be parsed must not wipe the devices stored earlier. machineNames() reads
// that shared store and still gives T6, while the controller's own model, filled only from a good
// reply, stays empty.
void TestLabelShellServices::malformedListChangesNothing()
{
    Kalvo::KL_DEVICE_DATA kept;
    kept.typeName = "T6";
    kept.series = "Crafter";
    Common::Instance()->setDevicesData({kept});
    HttpTestServer::Reply reply;
    reply.body = "{not json";
    // Sets the raw reply itself, since startController() would register a valid list.
    m_server->setReply("POST", "/device/snprefix/list", reply);
    auto* controller = new N8SettingController(this);
    QSignalSpy machines(controller->settingModel(), &KLSetting::machinesChanged);
    QTRY_COMPARE(listRequests().size(), 1);
    QTRY_VERIFY(controller->findChildren<KLHttp*>().isEmpty());
    QCOMPARE(N8SettingController::machineNames(), QVector<QString>{"T6"});
    QVERIFY(controller->settingModel()->machines().isEmpty());
    delete controller;
}

// Choosing the editor's own model takes effect at once, without a question and without a restart.
void TestLabelShellServices::choosingN8StaysInTheEditor()
{
    N8SettingController* controller = nullptr;
    startController(QJsonArray{machine(1, "T7", "Nova"), machine(2, "N8", "Label")}, controller);
    QVERIFY(controller);
    QSignalSpy finished(controller->settingModel(), &KLSetting::setCurrentMachineFinished);
    // The model's signal is the request itself: the controller is connected to it and answers
    // before emit returns. The argument is the index in the machine list, here 1 for N8.
    emit controller->settingModel()->setCurrentMachine(1);
    // One choice is reported twice, both times with the same index, so anything connected to this
    // signal has to cope with the repeat.
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).first().toInt(), 1);
    QCOMPARE(finished.at(1).first().toInt(), 1);
    QString recent;
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, QStringLiteral("N8"));
    QCOMPARE(Common::Instance()->getCurrentDevice().typeName, QStringLiteral("N8"));
    // Gives the event loop time to deliver a restart that was only queued. Checking the counter at
    // once could miss it.
    QTest::qWait(50);
    QCOMPARE(m_restarts, 0);
    delete controller;
}

// A different model needs two steps: the choice only raises machineSwitchRequested with the
// model's name, and confirmMachineSwitch() then stores it, reports it finished and asks for the
// restart.
void TestLabelShellServices::choosingAnotherModelRestarts()
{
    N8SettingController* controller = nullptr;
    startController(QJsonArray{machine(1, "T7", "Nova"), machine(2, "N8", "Label")}, controller);
    QVERIFY(controller);
    QSignalSpy finished(controller->settingModel(), &KLSetting::setCurrentMachineFinished);
    QSignalSpy asked(controller, &N8SettingController::machineSwitchRequested);
    emit controller->settingModel()->setCurrentMachine(0);
    // Nothing changes before the user agrees.
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("T7"));
    QCOMPARE(finished.count(), 0);
    QString kept;
    Common::Instance()->deseralizeRecentUsedMachine(kept);
    // Compared with T7 only, because what matters here is that the new choice was not stored
    // before the confirmation.
    QVERIFY(kept != QStringLiteral("T7"));
    QTest::qWait(50);
    QCOMPARE(m_restarts, 0);
    controller->confirmMachineSwitch();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(controller->settingModel()->defaultMachine(), QStringLiteral("T7"));
    QString recent;
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, QStringLiteral("T7"));
    // Waited for, since the restart need not come within confirmMachineSwitch() itself.
    QTRY_COMPARE(m_restarts, 1);
    delete controller;
}

// Cancelling must drop the pending name, leave the stored machine and current device alone, and
// report the old index so that the view returns to it.
void TestLabelShellServices::cancellingTheSwitchKeepsN8()
{
    N8SettingController* controller = nullptr;
    startController(QJsonArray{machine(1, "T7", "Nova"), machine(2, "N8", "Label")}, controller);
    QVERIFY(controller);
    emit controller->settingModel()->setCurrentMachine(1);   // N8 in use
    // Created after N8 was chosen, so the two signals of that first choice are not counted and the
    // single one left belongs to the cancel.
    QSignalSpy finished(controller->settingModel(), &KLSetting::setCurrentMachineFinished);
    emit controller->settingModel()->setCurrentMachine(0);
    QCOMPARE(controller->pendingMachine(), QStringLiteral("T7"));
    controller->cancelMachineSwitch();
    QVERIFY(controller->pendingMachine().isEmpty());
    QCOMPARE(controller->settingModel()->defaultMachine(), QStringLiteral("N8"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 1);   // the box shows N8 again
    QString recent;
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, QStringLiteral("N8"));
    QCOMPARE(Common::Instance()->getCurrentDevice().typeName, QStringLiteral("N8"));
    // A confirmation that arrives after the cancel must do nothing, or the machine the user turned
    // down would still cause a restart.
    controller->confirmMachineSwitch();   // nothing pending any more
    QTest::qWait(50);
    QCOMPARE(m_restarts, 0);
    delete controller;
}

// The list has one entry, so 5 lies past its end and -1 before its start. Each refused choice is
// still answered with a finished signal, the first one carrying -1, and no recent machine is
// stored.
void TestLabelShellServices::refusesAChoiceOutsideTheList()
{
    N8SettingController* controller = nullptr;
    startController(QJsonArray{machine(1, "T7", "Nova")}, controller);
    QVERIFY(controller);
    QSignalSpy finished(controller->settingModel(), &KLSetting::setCurrentMachineFinished);
    emit controller->settingModel()->setCurrentMachine(5);
    emit controller->settingModel()->setCurrentMachine(-1);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).first().toInt(), -1);
    QString recent;
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    QVERIFY(recent.isEmpty());
    delete controller;
}

// open() on a window that is already visible must not signal again. Closing goes through the
// model's closeSettingDialog signal, which the controller answers by hiding, so the count rises
// from 1 to 2. An empty machine list is enough for this.
void TestLabelShellServices::opensOnce()
{
    N8SettingController* controller = nullptr;
    startController(QJsonArray(), controller);
    QVERIFY(controller);
    QSignalSpy visible(controller, &N8SettingController::visibleChanged);
    controller->open();
    controller->open();
    QCOMPARE(visible.count(), 1);
    QVERIFY(controller->visible());
    emit controller->settingModel()->closeSettingDialog();
    QVERIFY(!controller->visible());
    QCOMPARE(visible.count(), 2);
    delete controller;
}

FERROW_TEST_MAIN(TestLabelShellServices)
#include "tst_labelshellservices.moc"
