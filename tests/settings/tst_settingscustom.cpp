/*
 * Runs the custom-material part of KLSetting against a local HttpTestServer and real JSON files in
 * the material folder, and checks the requests sent as well as what stays on disk. init() starts
 * the server, points the "api" host at it, prepares a success answer for each path used and
 * empties the folder. Tests begin as a visitor; signIn() sets the account, loads the material list
 * again and raises the login flag. Visitor files have to be written before uploadCustom() is
 * called, which sends them to the account. A later fetch of the account's list decides which
 * entries leave those files.
 */
#include "common.h"
#include "englishtexts.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klsetting.h"
#include "testmain.h"
#include "toolconfig.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

namespace {

// A machine of no known family: its files are named by its model code.
void useModel(const QString& typeName)
{
    Kalvo::KL_DEVICE_DATA device;
    device.typeName = typeName;
    // With no series there is no family to find, so the type name ends up in the file name, as in
    // customMater_M712_.json.
    device.series.clear();
    Common::Instance()->setCurrentDeviceData(device);
}

// A file that does not exist, cannot be opened or holds no JSON array gives an empty array. A size
// of 0 in a test therefore means no entries, and does not tell whether the file itself is still
// there.
QJsonArray fileArray(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

void writeArray(const QString& path, const QJsonArray& array)
{
    QFile file(path);
    // QVERIFY in a helper returns from the helper only: the failure is recorded, but the calling
    // test runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(array).toJson());
}

// The pressure is the one value that varies, which lets a test recognise a tool in a sent
// document.
QJsonObject blade(int pressure)
{
    return {{"knifeName", "cut_fine_blade"}, {"knifeCode", "Base"}, {"defaultCutPressure", pressure},
            {"minCutPressure", 10}, {"maxCutPressure", 400}, {"defaultSpeed", 50}, {"minSpeed", 10},
            {"maxSpeed", 85}, {"defaultCutTimes", 1}};
}

// Unlike a blade, a pen carries no name, code or number of cuts.
QJsonObject pen(int pressure)
{
    return {{"defaultCutPressure", pressure}, {"minCutPressure", 10}, {"maxCutPressure", 400},
            {"defaultSpeed", 50}, {"minSpeed", 10}, {"maxSpeed", 85}};
}

// The order of server.requests() is kept, so at(0) and at(1) in the tests are the first and second
// request to that path.
QList<HttpTestServer::Request> requestsTo(const HttpTestServer& server, const QString& path)
{
    QList<HttpTestServer::Request> found;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (request.path == path)
            found << request;
    }
    return found;
}

// The body holds the material as a string of JSON inside JSON, so it is parsed twice: first the
// body, then the text under "data". The body may carry an id of its own beside that text.
QJsonObject savedDocument(const HttpTestServer::Request& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    return QJsonDocument::fromJson(body.value("data").toString().toUtf8()).object();
}

} // namespace

// Custom materials on the server: saving, deleting, and a visitor's
// materials moving to the account after sign-in.
class TestSettingsCustom : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void savedDocumentOfANewMaterial();
    void editSendsItsId();
    void twoPensKeepTheLater();
    void takenNameIsRefusedAndNotUploaded();
    void signedOutSaveAndDeleteStayLocal();
    void refusedOrLostSaveKeepsTheLocalCopy_data();
    void refusedOrLostSaveKeepsTheLocalCopy();
    void deleteOutcomes_data();
    void deleteOutcomes();
    void visitorUploadsPerModelFile();
    void visitorFileOfAFamilyGoesUnderTheListsName();
    void failedUploadKeepsTheVisitorFile();
    void signInWhileAnUploadSettlesIsServedAfterIt();

private:
    QString folder() const { return QFileInfo(m_setting->_getMaterFile()).absolutePath(); }
    void signIn();

    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<KLSetting> m_setting;
    // Borrowed pointers: init() passes m_setting to fromJson when it makes the tools, and nothing
    // here deletes them. The first is a blade, the second a pen.
    QList<ToolConfig*> m_tools;
};

void TestSettingsCustom::init()
{
    m_server = std::make_unique<HttpTestServer>();
    // If the server cannot listen, init() fails and QtTest skips the test itself. The address is
    // read only after this, when the server has one.
    QVERIFY(m_server->listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    m_server->setJsonReply("POST", "/customMaterial/save", QJsonObject{{"ok", true}});
    m_server->setJsonReply("POST", "/customMaterial/delete", QJsonObject{{"ok", true}});
    m_server->setJsonReply("POST", "/customMaterial/add", QJsonObject{{"ok", true}});
    // By default the account's list is empty, so a visitor's entry counts as not yet arrived until
    // a test changes this answer.
    m_server->setJsonReply("POST", "/customMaterial/queryList", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    useModel("M712");
    m_setting = std::make_unique<KLSetting>();
    // The folder is derived from the model's own file path, so the model has to exist first. Files
    // left by an earlier test would otherwise appear as visitor materials to upload or as names
    // already taken.
    QDir dir(folder());
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
    // Loaded after the folder is emptied, so that the list in memory starts empty like the folder.
    m_setting->initCustomMater(m_setting->_getMaterFile());
    m_tools = {KnifeConfig::fromJson(blade(120), m_setting.get()), BrushConfig::fromJson(pen(80), m_setting.get())};
}

void TestSettingsCustom::cleanup()
{
    // The borrowed tool pointers go first, then the model, then the server the model talks to. The
    // account is reset because KLAccountManager is shared by all tests.
    m_tools.clear();
    m_setting.reset();
    m_server.reset();
    Kalvo::KLAccountManager::Instance()->resetAccount();
}

// The account has to be set before the file path is asked for again, so that the list is loaded
// for this account. The login flag comes last, when the list is ready.
void TestSettingsCustom::signIn()
{
    Kalvo::KLAccountManager::Instance()->setAccount("alice");
    m_setting->initCustomMater(m_setting->_getMaterFile());
    m_setting->setLoggedIn(true);
}

void TestSettingsCustom::savedDocumentOfANewMaterial()
{
    signIn();
    QSignalSpy results(m_setting.get(), &KLSetting::uploadCustomMaterialsResult);
    // The last two arguments are the mode, 0 for a new material and 1 for an edit, and the pen
    // index, which is found again in the sent document.
    m_setting->uploadCustomMaterials("Felt", {m_tools.at(0), m_tools.at(1)}, 0, 2);
    // The result signal has already arrived when the call returns, because it reports the local
    // save. The request reaches the server later and has to be polled for.
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), true);
    QTRY_COMPARE(requestsTo(*m_server, "/customMaterial/save").size(), 1);
    const auto request = requestsTo(*m_server, "/customMaterial/save").at(0);
    // A new material is recognised by the absence of an id beside the document.
    QVERIFY(!QJsonDocument::fromJson(request.body).object().contains("id"));
    const QJsonObject sent = savedDocument(request);
    QCOMPARE(sent.value("materialTypeId").toInt(), -29);
    QCOMPARE(sent.value("localizedName").toString(), QString("Felt"));
    // The one list of tools is split by kind: blades go into an array, the pen into a single
    // object.
    QCOMPARE(sent.value("supportKnifeConfigList").toArray().size(), 1);
    QVERIFY(sent.value("supportPaintingBrushConfig").isObject());
    QCOMPARE(sent.value("penIndex").toInt(), 2);
    QCOMPARE(sent.value("supportSubplateCodeList").toArray().size(), 3);
    // the local copy comes first in the custom list and in the file
    QCOMPARE(m_setting->customMaterList().first().localizedName, QString("Felt"));
    QCOMPARE(fileArray(m_setting->_getMaterFile()).first().toObject().value("localizedName").toString(),
             QString("Felt"));
}

void TestSettingsCustom::editSendsItsId()
{
    signIn();
    m_setting->uploadCustomMaterials("Felt", {m_tools.at(0)}, 0, 0);
    QTRY_COMPARE(requestsTo(*m_server, "/customMaterial/save").size(), 1);
    // The id given to the new material is read from the edited model, before the edit, to compare
    // it with what the edit sends.
    const int id = m_setting->currentEditingmodelUi()->id();
    m_setting->uploadCustomMaterials("Felt thick", {m_tools.at(0)}, 1, 0);
    QTRY_COMPARE(requestsTo(*m_server, "/customMaterial/save").size(), 2);
    const auto request = requestsTo(*m_server, "/customMaterial/save").at(1);
    // The same id has to appear in three places: beside the document, in it, and in the blade's
    // own entry.
    QCOMPARE(QJsonDocument::fromJson(request.body).object().value("id").toInt(), id);
    const QJsonObject sent = savedDocument(request);
    QCOMPARE(sent.value("id").toInt(), id);
    QCOMPARE(sent.value("supportKnifeConfigList").toArray().first().toObject().value("id").toInt(), id);
    // Without a pen among the tools the key is left out, not sent as an empty object.
    QVERIFY(!sent.contains("supportPaintingBrushConfig"));
}

void TestSettingsCustom::twoPensKeepTheLater()
{
    signIn();
    auto* later = BrushConfig::fromJson(pen(222), m_setting.get());
    // The document has room for one pen. With pressures 80 and 222 in this order, the last one in
    // the list wins and 222 is sent.
    m_setting->uploadCustomMaterials("Card", {m_tools.at(1), later}, 0, 1);
    QTRY_COMPARE(requestsTo(*m_server, "/customMaterial/save").size(), 1);
    const QJsonObject sent = savedDocument(requestsTo(*m_server, "/customMaterial/save").at(0));
    QCOMPARE(sent.value("supportPaintingBrushConfig").toObject().value("defaultCutPressure").toInt(), 222);
}

void TestSettingsCustom::takenNameIsRefusedAndNotUploaded()
{
    signIn();
    m_setting->uploadCustomMaterials("Felt", {m_tools.at(0)}, 0, 0);
    QTRY_COMPARE(requestsTo(*m_server, "/customMaterial/save").size(), 1);
    QSignalSpy results(m_setting.get(), &KLSetting::uploadCustomMaterialsResult);
    // Mode 0 again, so this is a second new material with the same name and not an edit of the
    // first. It is refused at once, and the list keeps its one entry.
    m_setting->uploadCustomMaterials("Felt", {m_tools.at(0)}, 0, 0);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    // There is no event to wait for when nothing should be sent. The event loop is run so that a
    // queued request could still get out and be counted.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(requestsTo(*m_server, "/customMaterial/save").size(), 1);
    QCOMPARE(m_setting->customMaterList().size(), 1);
}

void TestSettingsCustom::signedOutSaveAndDeleteStayLocal()
{
    QSignalSpy results(m_setting.get(), &KLSetting::uploadCustomMaterialsResult);
    m_setting->uploadCustomMaterials("Vinyl", {m_tools.at(0)}, 0, 0);
    QCOMPARE(results.size(), 1);
    QVERIFY(results.at(0).at(0).toBool());
    QCOMPARE(fileArray(m_setting->_getMaterFile()).size(), 1);
    QSignalSpy deleted(m_setting.get(), &KLSetting::deleteCustomMaterialsResult);
    m_setting->deleteCustomMaterials();
    QCOMPARE(deleted.size(), 1);
    QVERIFY(deleted.at(0).at(0).toBool());
    QCOMPARE(fileArray(m_setting->_getMaterFile()).size(), 0);
    QCoreApplication::processEvents();
    // Counts requests to any path, so neither the save nor the deletion of a visitor may contact
    // the server at all.
    QCOMPARE(m_server->requests().size(), 0);
}

void TestSettingsCustom::refusedOrLostSaveKeepsTheLocalCopy_data()
{
    QTest::addColumn<bool>("transportError");
    QTest::newRow("refused") << false;
    QTest::newRow("never received") << true;
}

void TestSettingsCustom::refusedOrLostSaveKeepsTheLocalCopy()
{
    QFETCH(bool, transportError);
    signIn();
    HttpTestServer::Reply reply;
    reply.body = R"({"ok":false,"msg":"quota"})";
    // The connection is closed within the body, so the client sees a transport error instead of
    // the refusal.
    reply.closeMidBody = transportError;
    m_server->setReply("POST", "/customMaterial/save", reply);
    QSignalSpy results(m_setting.get(), &KLSetting::uploadCustomMaterialsResult);
    m_setting->uploadCustomMaterials("Felt", {m_tools.at(0)}, 0, 0);
    QCOMPARE(results.size(), 1);
    // The result signal has already said true for the local save, so it cannot show the server's
    // outcome. saveDocument() can: it holds the document while the request is open and is empty
    // once the outcome is known, whichever of the two failures occurred.
    QVERIFY(!m_setting->saveDocument().isEmpty());
    // the failure shows once the answer (or its absence) is known
    QTRY_VERIFY(m_setting->saveDocument().isEmpty());
    QCOMPARE(m_setting->customMaterList().first().localizedName, QString("Felt"));
}

void TestSettingsCustom::deleteOutcomes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("transportError");
    QTest::addColumn<bool>("success");
    // An answer that is no JSON counts as a refusal. In the last row the connection breaks, and
    // the deletion is still reported as a success, since the local deletion then decides.
    QTest::newRow("deleted") << QByteArray(R"({"ok":true})") << false << true;
    QTest::newRow("refused") << QByteArray(R"({"ok":false})") << false << false;
    QTest::newRow("not JSON") << QByteArray("oops") << false << false;
    QTest::newRow("transport error, local outcome") << QByteArray(R"({"ok":true})") << true << true;
}

void TestSettingsCustom::deleteOutcomes()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, transportError);
    QFETCH(bool, success);
    signIn();
    m_setting->uploadCustomMaterials("Felt", {m_tools.at(0)}, 0, 0);
    HttpTestServer::Reply answer;
    answer.body = reply;
    answer.closeMidBody = transportError;
    m_server->setReply("POST", "/customMaterial/delete", answer);
    QSignalSpy deleted(m_setting.get(), &KLSetting::deleteCustomMaterialsResult);
    // Read before the deletion, while the material is still the one being edited.
    const int id = m_setting->currentEditingmodelUi()->id();
    m_setting->deleteCustomMaterials();
    // Signed in, the signal comes only after the server's answer. wait() needs that: it would time
    // out on a signal emitted before it was called, as happens for a visitor.
    QVERIFY(deleted.wait(5000));
    QCOMPARE(deleted.at(0).at(0).toBool(), success);
    const auto requests = requestsTo(*m_server, "/customMaterial/delete");
    QCOMPARE(QJsonDocument::fromJson(requests.at(0).body).object().value("customMaterialId").toInt(), id);
}

void TestSettingsCustom::visitorUploadsPerModelFile()
{
    // The first file mixes an entry that is to be uploaded with one of another material type, id
    // 2, which has to be in the file at the end.
    writeArray(folder() + "/customMater_M712_.json",
               {QJsonObject{{"id", 1}, {"localizedName", "Felt"}, {"materialTypeId", -29}, {"hotFlag", true},
                            {"supportKnifeConfigList", QJsonArray{blade(100)}},
                            {"supportPaintingBrushConfigList", QJsonArray{pen(60)}}},
                QJsonObject{{"id", 2}, {"localizedName", "Paper"}, {"materialTypeId", 7}}});
    writeArray(folder() + "/customMater_M916_.json",
               {QJsonObject{{"id", 3}, {"localizedName", "Card"}, {"materialTypeId", -29}}});
    signIn();
    QSignalSpy fetched(m_server.get(), &HttpTestServer::requestReceived);
    // The second call falls into the running upload of the same sign-in and must not send anything
    // twice: two files give two add requests, not four.
    m_setting->uploadCustom();
    m_setting->uploadCustom();
    // The list is fetched once the uploads are through, so its request marks the point where all
    // add requests can be counted.
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(*m_server, "/customMaterial/queryList").size(), 1, 5000);
    const auto adds = requestsTo(*m_server, "/customMaterial/add");
    QCOMPARE(adds.size(), 2);
    QMap<QString, QJsonArray> lists;
    for (const auto& add : adds) {
        const QJsonObject body = QJsonDocument::fromJson(add.body).object();
        lists.insert(body.value("deviceTypeName").toString(), body.value("dataList").toArray());
    }
    // QMap sorts its keys, so the comparison does not depend on which file was sent first.
    QCOMPARE(lists.keys(), (QStringList{"M712", "M916"}));
    const QJsonObject form = QJsonDocument::fromJson(lists.value("M712").at(0).toString().toUtf8()).object();
    QCOMPARE(form.value("localizedName").toString(), QString("Felt"));
    // isNull() is false for a key that does not exist, so the form has to contain an id that is
    // explicitly null. The visitor's id 1 is not passed on.
    QVERIFY(form.value("id").isNull());
    // The flag is called hotFlag in the file and popularFlag in the form. The card, which has no
    // hotFlag, is sent with false.
    QCOMPARE(form.value("popularFlag").toBool(), true);
    QVERIFY(form.value("supportPaintingBrushConfig").isObject());
    const QJsonObject card = QJsonDocument::fromJson(lists.value("M916").at(0).toString().toUtf8()).object();
    QCOMPARE(card.value("popularFlag").toBool(), false);
    QVERIFY(!m_setting->touristUploading());
    // the account's list does not hold them yet: the visitor files keep them
    QCOMPARE(fileArray(folder() + "/customMater_M712_.json").size(), 2);
    QCOMPARE(fileArray(folder() + "/customMater_M916_.json").size(), 1);
    // once it holds them, the visitor files keep only their own other entries
    m_server->setJsonReply("POST", "/customMaterial/queryList",
                           QJsonObject{{"ok", true},
                                       {"data", QJsonArray{QJsonObject{{"id", 40}, {"localizedName", "Felt"}, {"materialTypeId", -29}},
                                                           QJsonObject{{"id", 41}, {"localizedName", "Card"}, {"materialTypeId", -29}}}}});
    // The account's ids, 40 and 41, differ from the visitor's 1 and 3, so an entry is not
    // recognised by its id. The first file goes from two entries to one, id 2, and the second from
    // one to none.
    m_setting->getCustomByHttp();
    QTRY_COMPARE(fileArray(folder() + "/customMater_M712_.json").size(), 1);
    QCOMPARE(fileArray(folder() + "/customMater_M712_.json").at(0).toObject().value("id").toInt(), 2);
    QTRY_COMPARE(fileArray(folder() + "/customMater_M916_.json").size(), 0);
}

// A visitor's T7 material, signed in while a T8 of a service's list is in
// use: it goes to the account under the list's name of the T7, never under
// the machine in use, and the visitor is told where it went.
void TestSettingsCustom::visitorFileOfAFamilyGoesUnderTheListsName()
{
    // Kept as a local for the whole test because the message compared further down is in English.
    const EnglishTexts english;
    QVERIFY(english.loaded());
    Common* common = Common::Instance();
    auto model = [](const QString& typeName, const QString& series) {
        Kalvo::KL_DEVICE_DATA d;
        d.typeName = typeName;
        d.series = series;
        return d;
    };
    // The list calls its T7 machine N7 and its T8 machine M8, while the files written below are
    // named T7 and T8. The upload has to translate between the two.
    common->setDevicesData({model("T6", "Crafter Notch Plus"), model("N7", "Nova Notch Max"),
                            model("M8", "Flint Notch Mini")});
    // The device list is in a singleton. The guard empties it even when a failed check leaves the
    // test early.
    auto dropList = qScopeGuard([common] { common->setDevicesData({}); });
    Kalvo::KL_DEVICE_DATA inUse = model("M8", "Flint Notch Mini");
    inUse.connected = true;
    common->setCurrentDeviceData(inUse);
    writeArray(folder() + "/customMater_T7_.json",
               {QJsonObject{{"id", 1}, {"localizedName", "Felt of mine"}, {"materialTypeId", -29}}});
    writeArray(folder() + "/customMater_T8_.json",
               {QJsonObject{{"id", 2}, {"localizedName", "Card of mine"}, {"materialTypeId", -29}}});
    signIn();
    m_setting->uploadCustom();
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(*m_server, "/customMaterial/add").size(), 2, 5000);
    QStringList models;
    for (const auto& add : requestsTo(*m_server, "/customMaterial/add"))
        models << QJsonDocument::fromJson(add.body).object().value("deviceTypeName").toString();
    // The order of the two uploads is not fixed, so the names are sorted before they are compared.
    models.sort();
    QCOMPARE(models, (QStringList{"M8", "N7"}));

    QSignalSpy moved(m_setting.get(), &KLSetting::sig_visitorMaterialsMoved);
    // Only one of the two materials has arrived in the account, so only the T7 file may lose its
    // entry, and the message may name only that one.
    m_server->setJsonReply("POST", "/customMaterial/queryList",
                           QJsonObject{{"ok", true},
                                       {"data", QJsonArray{QJsonObject{{"id", 40}, {"localizedName", "Felt of mine"},
                                                                       {"materialTypeId", -29}}}}});
    m_setting->getCustomByHttp();
    QTRY_COMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toString(),
             QString::fromUtf8("\u201CFelt of mine\u201D (for the N7) moved to your account. Sign in to find them "
                               "there."));
    QTRY_COMPARE(fileArray(folder() + "/customMater_T7_.json").size(), 0);
    QCOMPARE(fileArray(folder() + "/customMater_T8_.json").size(), 1);   // not in the account yet
    // A second notice could only be noticed by waiting a little longer after the first.
    QTest::qWait(100);
    QCOMPARE(moved.count(), 1);   // told once
}

void TestSettingsCustom::failedUploadKeepsTheVisitorFile()
{
    writeArray(folder() + "/customMater_M712_.json",
               {QJsonObject{{"id", 1}, {"localizedName", "Felt"}, {"materialTypeId", -29}}});
    m_server->setJsonReply("POST", "/customMaterial/add", QJsonObject{{"ok", false}, {"msg", "busy"}});
    signIn();
    m_setting->uploadCustom();
    // The list is fetched even after a refused upload, so this again marks the end, and the file
    // has to be untouched at that point.
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(*m_server, "/customMaterial/queryList").size(), 1, 5000);
    QCOMPARE(fileArray(folder() + "/customMater_M712_.json").size(), 1);
}

// Signed out and in again within the second an earlier upload settles: the
// visitor's material made meanwhile still goes to the account.
void TestSettingsCustom::signInWhileAnUploadSettlesIsServedAfterIt()
{
    Kalvo::KLAccountManager* session = Kalvo::KLAccountManager::Instance();
    session->setAccountToken(QStringLiteral("first sign-in"));
    signIn();
    m_setting->uploadCustom();   // nothing of a visitor yet
    // Even with nothing to send the upload is still under way here, and that is the state the
    // second sign-in has to meet.
    QVERIFY(m_setting->touristUploading());

    writeArray(folder() + "/customMater_M712_.json",
               {QJsonObject{{"id", 1}, {"localizedName", "Felt"}, {"materialTypeId", -29}}});
    // A different token makes this a new sign-in. The call below may not be dropped like a
    // repeated call in the same session; it has to be kept and served after the running upload.
    session->setAccountToken(QStringLiteral("second sign-in"));
    m_setting->uploadCustom();
    // The long limit leaves room for the first upload to settle before the second one starts.
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(*m_server, "/customMaterial/add").size(), 1, 10000);
    const QJsonObject body = QJsonDocument::fromJson(requestsTo(*m_server, "/customMaterial/add").at(0).body).object();
    QCOMPARE(body.value("deviceTypeName").toString(), QString("M712"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_setting->touristUploading(), 10000);
    // Counted again after everything has finished, because a repeated upload could arrive after
    // the first check.
    QCOMPARE(requestsTo(*m_server, "/customMaterial/add").size(), 1);
    // The token is held by the account singleton and would otherwise stay for later tests.
    session->setAccountToken(QString());
}

FERROW_TEST_MAIN(TestSettingsCustom)
#include "tst_settingscustom.moc"
