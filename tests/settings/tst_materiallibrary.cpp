/*
 * Drives KLSetting's material library against a local HTTP server and the material file on disk,
 * then checks the listed models, the file, the requests and the messages to the page. A test
 * usually prepares the file and the server's reply, puts a signal spy in place, calls KLSetting
 * and compares; the order matters because the replies arrive later through the event loop. The
 * server lives for the whole run, while the setting object, the file and the account start afresh
 * for each test. Materials of type -29 are the user's own and go to customMaterList, the others to
 * otherMaterList.
 */
#include "common.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klsetting.h"
#include "sentmessages.h"
#include "testmain.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <memory>

namespace {

// The same constants set the replies and pick out the received requests, so a reply and its check
// cannot name different paths.
const QString kLibraryPath = QStringLiteral("/material/queryAllList");
const QString kReportPath = QStringLiteral("/userPressureConfig/report");
const QString kCustomPath = QStringLiteral("/customMaterial/queryList");

// Offset and passes are the values a user can change, so they are parameters; the rest stays
// fixed. The default pressure of 650 lies between 500 and 1100, so the offsets used here, such as
// 40 giving 690, stay in range.
QJsonObject bladeJson(int id, const QString& name, int offset = 0, int passes = 1)
{
    return {{"id", id}, {"knifeName", name}, {"knifeCode", "Base"}, {"defaultCutPressure", 650},
            {"minCutPressure", 500}, {"maxCutPressure", 1100}, {"cutPressureOffset", offset},
            {"defaultSpeed", 85}, {"minSpeed", 10}, {"maxSpeed", 120}, {"speedOffset", 0},
            {"defaultCutTimes", passes}};
}

// Carries no knife name and no cut times, unlike a blade. The default speed equals the maximum of
// 85, so a speed offset that stays in range is negative: -15 gives 70.
QJsonObject penJson(int id, int offset = 0)
{
    return {{"id", id}, {"defaultCutPressure", 660}, {"minCutPressure", 600}, {"maxCutPressure", 780},
            {"cutPressureOffset", offset}, {"defaultSpeed", 85}, {"minSpeed", 10}, {"maxSpeed", 85}};
}

// The pen always has id 90, which is the id a report of a changed pen must name. Type 3 makes it a
// library material; tests replace it with -29 to get one of the user's own.
QJsonObject serverMaterial(int id, const QString& name, const QJsonArray& blades)
{
    return {{"id", id},
            {"localizedName", name},
            {"materialTypeId", 3},
            {"localizedMaterialType", "Paper"},
            {"supportKnifeConfigList", blades},
            {"supportPaintingBrushConfig", penJson(90)}};
}

// Puts all the materials into one group of type 3, matching the type serverMaterial gives them. An
// empty array still yields one group, with no materials in it.
QJsonObject libraryReply(const QJsonArray& materials)
{
    return {{"ok", true},
            {"data", QJsonArray{QJsonObject{{"materialTypeId", 3},
                                            {"localizedMaterialType", "Paper"},
                                            {"sourceMaterialVOList", materials}}}}};
}

// A missing file, an unreadable one and one that is not a JSON array all come back as an empty
// array, so tests that mean "no file was written" ask QFile::exists instead.
QJsonArray fileArray(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Returns void because QVERIFY expands to a plain return. A failure here marks the test as failed
// but leaves only this helper, so the caller runs on. The file is closed when the function ends,
// so KLSetting can read the whole text straight after.
void writeFile(const QString& path, const QJsonArray& array)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(array).toJson());
}

// Copies the matches in the order the server lists them; since init() clears the requests, at(0)
// belongs to the running test.
QList<HttpTestServer::Request> requestsTo(const HttpTestServer& server, const QString& path)
{
    QList<HttpTestServer::Request> found;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (request.path == path)
            found << request;
    }
    return found;
}

// The row picks the group, then the material within it, then the tool. Tools are the blades in
// order followed by the pen, so with one blade index 1 is the pen. Gives null for a material or
// tool past the end, and for an entry that is no MaterialModel.
ToolConfig* shownTool(const KLSetting& setting, int row, int material, int tool)
{
    const MaterialTypeModel* model = setting.materialTypeModel();
    const QVariantList list = model->data(model->index(row), MaterialTypeModel::MaterialsRole).toList();
    if (material >= list.size())
        return nullptr;
    auto* m = qobject_cast<MaterialModel*>(list.at(material).value<QObject*>());
    return m && tool < m->tools().size() ? m->tools().at(tool) : nullptr;
}

} // namespace

// Qt Test finds the tests through the private slots: init() and cleanup() run around each test
// function, and around each row where a _data slot supplies rows.
class TestMaterialLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changedOffsetsShownToTheVisitorOnly_data();
    void changedOffsetsShownToTheVisitorOnly();
    void fewerLocalBladesShowFewerBlades();
    void malformedLibraryReplyKeepsTheList_data();
    void malformedLibraryReplyKeepsTheList();
    void unchangedSaveDoesNothing();
    void changedToolsAreSavedAndReported();
    void visitorsToolChangesSurviveAReload();
    void reloadsCountDownToTheLastReply();
    void visitorReloadShowsTheVisitorFilesCustoms();
    void newCustomIdsAreAboveEveryId_data();
    void newCustomIdsAreAboveEveryId();
    void emptyNameIsIgnored();
    void takenCustomNameIsRefused();
    void newCustomMaterialTakesTheStoredDefaults();
    void editedMaterialTakesItsFlagsFromTheDocument();
    void withoutALibraryServiceTheBuiltInMaterialsAreListed();
    void builtInMaterialsCarryTheBladeAndThePen();
    void makeStepsGetTheMaterialsTheSettingsList();
    void makeStepsGetTheBuiltInsWhenNothingIsListed();

private:
    // The library's list loaded with no service host (the host set back
    // after); false when it did not come.
    bool listWithoutService();
    // The materials of the library's list, in order (null for an entry
    // that is none).
    QList<MaterialModel*> listedMaterials() const;

    // Shared by all tests; its address becomes the service host once, in initTestCase(), so a test
    // that changes the host has to put it back.
    HttpTestServer m_server;
    // Held by pointer so that a test can replace it midway, which stands for a restart of the
    // program.
    std::unique_ptr<KLSetting> m_setting;
};

// The result depends on the signal coming after getMaterialList() has returned: QSignalSpy::wait()
// counts only what is emitted while it waits, so a signal sent during the call itself would give
// false.
bool TestMaterialLibrary::listWithoutService()
{
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
    QSignalSpy changed(m_setting.get(), &KLSetting::materialTypeModelChanged);
    m_setting->getMaterialList();
    const bool shown = changed.wait(5000);
    // Put back before the result is returned, whether the list came or not; otherwise the later
    // tests would ask no server.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
    return shown;
}

// Keeps nulls instead of dropping them, so a caller can fail on an entry that is no material.
// Entries follow the group rows and, within a group, the order of its list.
QList<MaterialModel*> TestMaterialLibrary::listedMaterials() const
{
    QList<MaterialModel*> materials;
    const MaterialTypeModel* model = m_setting->materialTypeModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (const QVariant& entry : model->data(model->index(row), MaterialTypeModel::MaterialsRole).toList())
            materials << qobject_cast<MaterialModel*>(entry.value<QObject*>());
    }
    return materials;
}

// The server listens before its base address is read. If listening fails, QVERIFY leaves and Qt
// Test runs none of the test functions.
void TestMaterialLibrary::initTestCase()
{
    QVERIFY(m_server.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
}

// The object comes first because it supplies the file's path. The file is then removed and read
// again, so the lists start from a missing file whatever an earlier test left behind.
void TestMaterialLibrary::init()
{
    m_setting = std::make_unique<KLSetting>();
    QFile::remove(m_setting->_getMaterFile());
    m_setting->initCustomMater(m_setting->_getMaterFile());
    // Tests count requests and read the first one, so those of earlier tests must be gone.
    m_server.clearRequests();
}

// Resetting the account drops the token some tests set; without it the next test would start
// signed in and see the server's values instead of the file's.
void TestMaterialLibrary::cleanup()
{
    m_setting.reset();
    Kalvo::KLAccountManager::Instance()->resetAccount();
}

// The file holds offset 40 and 3 passes, the server offset 5 and 1 pass for the same blade. A
// visitor is shown 40 and 3, a signed-in user 5 and 1.
void TestMaterialLibrary::changedOffsetsShownToTheVisitorOnly_data()
{
    QTest::addColumn<bool>("visitor");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("passes");
    QTest::newRow("visitor") << true << 40 << 3;
    QTest::newRow("signed in") << false << 5 << 1;
}

void TestMaterialLibrary::changedOffsetsShownToTheVisitorOnly()
{
    QFETCH(bool, visitor);
    QFETCH(int, offset);
    QFETCH(int, passes);
    if (!visitor)
        Kalvo::KLAccountManager::Instance()->setAccountToken(QStringLiteral("token"));
    // The same material id 10 and blade id 1 as in the server's reply, so the two versions compete
    // for one shown tool.
    QJsonObject mine = serverMaterial(10, "Card", {bladeJson(1, "cut_fine_blade", 40, 3)});
    writeFile(m_setting->_getMaterFile(), {mine});
    m_setting->initCustomMater(m_setting->_getMaterFile());
    // Type 3 makes it a changed library material, so it lands here and not among the custom ones.
    // Without this check a file that was not read would only show up later as a wrong offset.
    QCOMPARE(m_setting->otherMaterList().size(), 1);
    m_server.setJsonReply("POST", kLibraryPath,
                          libraryReply({serverMaterial(10, "Card", {bladeJson(1, "cut_fine_blade", 5)})}));
    QSignalSpy changed(m_setting.get(), &KLSetting::materialTypeModelChanged);
    m_setting->getMaterialList();
    QVERIFY(changed.wait(5000));
    ToolConfig* blade = shownTool(*m_setting, 0, 0, 0);
    QVERIFY(blade);
    QCOMPARE(blade->cutPressureOffset(), offset);
    QCOMPARE(qobject_cast<KnifeConfig*>(blade)->defaultCutTimes(), passes);
    const QJsonObject body = QJsonDocument::fromJson(requestsTo(m_server, kLibraryPath).at(0).body).object();
    // The request asks for the same search type in both rows: being signed in changes what is
    // shown, not what is asked.
    QCOMPARE(body.value("searchType").toInt(), 1);
}

// For a material found in the file, the file's blades replace the server's list rather than being
// merged into it. Card has one blade in the file and two in the reply, so one is shown; Vinyl is
// not in the file and keeps both of its own.
void TestMaterialLibrary::fewerLocalBladesShowFewerBlades()
{
    writeFile(m_setting->_getMaterFile(), {serverMaterial(10, "Card", {bladeJson(1, "cut_fine_blade")})});
    m_setting->initCustomMater(m_setting->_getMaterFile());
    m_server.setJsonReply("POST", kLibraryPath,
                          libraryReply({serverMaterial(10, "Card", {bladeJson(1, "cut_fine_blade"),
                                                                    bladeJson(2, "deep_cut_blade")}),
                                        serverMaterial(11, "Vinyl", {bladeJson(3, "cut_fine_blade"),
                                                                     bladeJson(4, "deep_cut_blade")})}));
    QSignalSpy changed(m_setting.get(), &KLSetting::materialTypeModelChanged);
    m_setting->getMaterialList();
    QVERIFY(changed.wait(5000));
    QVERIFY(shownTool(*m_setting, 0, 0, 0));
    QCOMPARE(shownTool(*m_setting, 0, 0, 1)->toolType(), QStringLiteral("brush"));   // the pen follows one blade
    QCOMPARE(shownTool(*m_setting, 0, 1, 1)->knifeName(), QStringLiteral("deep_cut_blade"));
}

void TestMaterialLibrary::malformedLibraryReplyKeepsTheList_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not ok") << QByteArray("{\"ok\":false,\"data\":[]}");
    QTest::newRow("data not a list") << QByteArray("{\"ok\":true,\"data\":\"x\"}");
    QTest::newRow("not json") << QByteArray("<html>");
    QJsonArray many;
    // The loop includes the limit itself, so the reply holds kMaxGroups + 1 groups, one more than
    // the model takes.
    for (int i = 0; i <= MaterialTypeModel::kMaxGroups; ++i)
        many.append(QJsonObject{{"materialTypeId", i}});
    QTest::newRow("too many types") << QJsonDocument(QJsonObject{{"ok", true}, {"data", many}}).toJson();
}

// A good reply first lists one material, so there is something to lose; the bad reply must then
// leave that list as it was.
void TestMaterialLibrary::malformedLibraryReplyKeepsTheList()
{
    QFETCH(QByteArray, body);
    m_server.setJsonReply("POST", kLibraryPath, libraryReply({serverMaterial(10, "Card", {})}));
    QSignalSpy changed(m_setting.get(), &KLSetting::materialTypeModelChanged);
    m_setting->getMaterialList();
    QVERIFY(changed.wait(5000));
    HttpTestServer::Reply reply;
    reply.body = body;
    m_server.setReply("POST", kLibraryPath, reply);
    // A refused reply emits no change of the model that could be waited for. Starting the loading
    // state with one load pending lets the wait below end when the reply has been handled.
    m_setting->beginConsumablesLoading(1);
    m_setting->getMaterialList();
    QTRY_VERIFY_WITH_TIMEOUT(!m_setting->consumablesListLoading(), 5000);
    // The one signal is that of the first, good reply.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_setting->materialTypeModel()->totalMaterialCount(), 1);
}

// Saving an untouched material reports success, but no message goes to the page, no file is
// created and the material does not join the changed ones. A file entry here would make a
// visitor's library show a frozen copy of the material.
void TestMaterialLibrary::unchangedSaveDoesNothing()
{
    const QJsonObject material = serverMaterial(10, "Card", {bladeJson(1, "cut_fine_blade")});
    m_setting->openSettingPage(QString::fromUtf8(QJsonDocument(material).toJson()), 2);
    QSignalSpy result(m_setting.get(), &KLSetting::modifyDefaultMaterialsResult);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_setting->modifyDefaultMaterials(m_setting->currentEditingmodelUi());
    // Checked without waiting: the result is emitted within the call.
    QCOMPARE(result.count(), 1);
    QVERIFY(result.at(0).at(0).toBool());
    QVERIFY(sentPayloads(sent, QStringLiteral("onSaveMater")).isEmpty());
    QVERIFY(!QFile::exists(m_setting->_getMaterFile()));
    QVERIFY(m_setting->otherMaterList().isEmpty());
}

void TestMaterialLibrary::changedToolsAreSavedAndReported()
{
    const QJsonObject material = serverMaterial(10, "Card", {bladeJson(1, "cut_fine_blade"), bladeJson(2, "deep_cut_blade")});
    m_setting->openSettingPage(QString::fromUtf8(QJsonDocument(material).toJson()), 2);
    // Two blades and then the pen, so index 2 is the pen. The second blade stays untouched, which
    // is why the report below has two items and not three.
    QList<ToolConfig*> tools = m_setting->currentEditingmodelUi()->tools();
    qobject_cast<KnifeConfig*>(tools.at(0))->setDefaultCutTimes(2);
    tools.at(0)->setCutPressureOffset(30);
    tools.at(2)->setSpeedOffset(-5);
    m_server.setJsonReply("POST", kReportPath, QJsonObject{{"ok", true}});
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    QSignalSpy reported(&m_server, &HttpTestServer::requestReceived);
    m_setting->modifyDefaultMaterials(m_setting->currentEditingmodelUi());
    // The answer reaches the page within the call, before the report has been received. "0" stands
    // for a saved material; a refused name sends "1".
    QCOMPARE(sentPayloads(sent, QStringLiteral("onSaveMater")), QStringList{"0"});
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(m_server, kReportPath).size(), 1, 5000);
    const QJsonArray items = QJsonDocument::fromJson(requestsTo(m_server, kReportPath).at(0).body)
                                 .object()
                                 .value("configItemList")
                                 .toArray();
    QCOMPARE(items.size(), 2);
    // Whole objects are compared, so a missing or additional key fails too. A blade is type 1 and
    // carries its cut times; the speed offset is sent as 0 though only the other two values were
    // changed.
    QCOMPARE(items.at(0).toObject(), (QJsonObject{{"materialToolId", 1}, {"type", 1}, {"customPressureOffset", 30},
                                                  {"customSpeedOffset", 0}, {"customCutTimes", 2}}));
    // The pen is type 0 and has no customCutTimes key.
    QCOMPARE(items.at(1).toObject(), (QJsonObject{{"materialToolId", 90}, {"type", 0}, {"customPressureOffset", 0},
                                                  {"customSpeedOffset", -5}}));
    const QJsonArray file = fileArray(m_setting->_getMaterFile());
    QCOMPARE(file.size(), 1);
    QCOMPARE(file.at(0).toObject().value("supportKnifeConfigList").toArray().at(0).toObject().value("cutPressureOffset").toInt(),
             30);
    // The changed material is also in memory at once, without the file being read again.
    QCOMPARE(m_setting->otherMaterList().size(), 1);
}

// Every value a visitor can change on a library material, blade and pen,
// comes back from the local file at the next start.
void TestMaterialLibrary::visitorsToolChangesSurviveAReload()
{
    const QJsonObject material = serverMaterial(10, "Card", {bladeJson(1, "cut_fine_blade")});
    m_setting->openSettingPage(QString::fromUtf8(QJsonDocument(material).toJson()), 2);
    QList<ToolConfig*> tools = m_setting->currentEditingmodelUi()->tools();
    QCOMPARE(tools.size(), 2);
    // The values differ from one another and from the server's, so a value stored under the wrong
    // field or tool would be noticed. They stay in range: the pen's 660 - 40 = 620 is above its
    // minimum of 600.
    qobject_cast<KnifeConfig*>(tools.at(0))->setDefaultCutTimes(4);
    tools.at(0)->setCutPressureOffset(35);
    tools.at(0)->setSpeedOffset(-20);
    tools.at(1)->setCutPressureOffset(-40);
    tools.at(1)->setSpeedOffset(-15);
    m_setting->modifyDefaultMaterials(m_setting->currentEditingmodelUi());

    // A new object has nothing but the file to take the changes from. The reply offers the
    // material as it was before them, with offsets of 0 and one pass, so the values found below
    // cannot come from the server.
    m_setting = std::make_unique<KLSetting>();
    m_setting->initCustomMater(m_setting->_getMaterFile());
    m_server.setJsonReply("POST", kLibraryPath, libraryReply({material}));
    QSignalSpy changed(m_setting.get(), &KLSetting::materialTypeModelChanged);
    m_setting->getMaterialList();
    QVERIFY(changed.wait(5000));
    ToolConfig* blade = shownTool(*m_setting, 0, 0, 0);
    ToolConfig* pen = shownTool(*m_setting, 0, 0, 1);
    QVERIFY(blade && pen);
    QCOMPARE(blade->cutPressureOffset(), 35);
    QCOMPARE(blade->speedOffset(), -20);
    QCOMPARE(qobject_cast<KnifeConfig*>(blade)->defaultCutTimes(), 4);
    QCOMPARE(pen->cutPressureOffset(), -40);
    QCOMPARE(pen->speedOffset(), -15);
}

// Signed in, one reload waits for two lists, the library and the custom materials. A second reload
// sets the count back to 2 instead of raising it to 4, although four replies are on their way. The
// first two bring it to 0 and end the loading.
void TestMaterialLibrary::reloadsCountDownToTheLastReply()
{
    Kalvo::KLAccountManager::Instance()->setAccountToken(QStringLiteral("token"));
    m_setting->initSettingData(QJsonObject{{"loginStatue", true}});
    HttpTestServer::Reply slow;
    slow.body = QJsonDocument(libraryReply({})).toJson();
    // Holds the library's replies back a little, so the loads of both calls overlap.
    slow.delayMs = 100;
    m_server.setReply("POST", kLibraryPath, slow);
    m_server.setJsonReply("POST", kCustomPath, QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    QSignalSpy loading(m_setting.get(), &KLSetting::consumablesListLoadingChanged);
    m_setting->getConsumablesList();
    QCOMPARE(m_setting->pendingListLoads(), 2);
    m_setting->getConsumablesList();
    QCOMPARE(m_setting->pendingListLoads(), 2);
    QVERIFY(m_setting->consumablesListLoading());
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(m_server, kLibraryPath).size(), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_setting->consumablesListLoading(), 5000);
    // Loading went on once and off once; the second call did not switch it again.
    QCOMPARE(loading.count(), 2);
    // The later replies find the count at 0 and leave it there.
    QTRY_VERIFY_WITH_TIMEOUT(m_setting->findChildren<KLHttp*>().isEmpty(), 5000);
    // With no KLHttp child left, the surplus replies are done, so a count below 0 or another
    // change of the loading state would show here.
    QCOMPARE(m_setting->pendingListLoads(), 0);
    QCOMPARE(loading.count(), 2);
}

// The file is written after init() has read it, and the test does not load it itself: the reload
// must. A visitor's custom materials come from the file within the call, so they are there while
// the library, the one pending load, is still awaited.
void TestMaterialLibrary::visitorReloadShowsTheVisitorFilesCustoms()
{
    QJsonObject custom = serverMaterial(1, "Mine", {bladeJson(1, "cut_fine_blade")});
    // Replaces the type 3 from serverMaterial, which turns the material into one of the user's
    // own.
    custom.insert("materialTypeId", -29);
    writeFile(m_setting->_getMaterFile(), {serverMaterial(10, "Card", {}), custom});
    m_server.setJsonReply("POST", kLibraryPath, libraryReply({serverMaterial(10, "Card", {})}));
    QSignalSpy have(m_setting.get(), &KLSetting::haveCustomConsumablesChanged);
    m_setting->getConsumablesList();
    QCOMPARE(m_setting->pendingListLoads(), 1);
    QVERIFY(m_setting->haveCustomConsumables());
    QCOMPARE(have.count(), 1);
    QCOMPARE(m_setting->materialTypeModel()->customMaterialCount(), 1);
    QCOMPARE(m_setting->otherMaterList().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_setting->consumablesListLoading(), 5000);
    // One row for the custom group and one for the library's group.
    QCOMPARE(m_setting->materialTypeModel()->rowCount(), 2);
    QVERIFY(requestsTo(m_server, kCustomPath).isEmpty());
}

// A new id is one above the highest in the file, and library materials count as well: 7 and 3 give
// 8, 7 and 40 give 41. With an empty file the document's own 555 stays.
void TestMaterialLibrary::newCustomIdsAreAboveEveryId_data()
{
    QTest::addColumn<QJsonArray>("file");
    QTest::addColumn<int>("id");
    QTest::newRow("no materials: the document's id") << QJsonArray() << 555;
    QTest::newRow("above the custom ones")
        << QJsonArray{QJsonObject{{"id", 7}, {"localizedName", "A"}, {"materialTypeId", -29}},
                      QJsonObject{{"id", 3}, {"localizedName", "B"}, {"materialTypeId", -29}}}
        << 8;
    QTest::newRow("above a changed library material")
        << QJsonArray{QJsonObject{{"id", 7}, {"localizedName", "A"}, {"materialTypeId", -29}},
                      QJsonObject{{"id", 40}, {"localizedName", "Card"}, {"materialTypeId", 3}}}
        << 41;
}

void TestMaterialLibrary::newCustomIdsAreAboveEveryId()
{
    QFETCH(QJsonArray, file);
    QFETCH(int, id);
    writeFile(m_setting->_getMaterFile(), file);
    m_setting->initCustomMater(m_setting->_getMaterFile());
    QJsonDocument document(QJsonObject{{"id", 555}, {"localizedName", "New"}});
    QVERIFY(m_setting->parseMaterialList(document, true));
    // The chosen id is written back into the caller's document, so the document must be a variable
    // that can change.
    QCOMPARE(document.object().value("id").toInt(), id);
    // The new material goes to the front of the list, before those from the file.
    QCOMPARE(m_setting->customMaterList().first().id, id);
    QCOMPARE(m_setting->customMaterList().first().localizedName, QStringLiteral("New"));
    QCOMPARE(fileArray(m_setting->_getMaterFile()).size(), file.size() + 1);
}

// An empty name is dropped silently: the call returns false, yet the page gets no message, unlike
// for a name that is taken.
void TestMaterialLibrary::emptyNameIsIgnored()
{
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    QJsonDocument document(QJsonObject{{"id", 1}, {"localizedName", ""}});
    QVERIFY(!m_setting->parseMaterialList(document, true));
    QCOMPARE(sent.count(), 0);
    QVERIFY(m_setting->customMaterList().isEmpty());
    QVERIFY(!QFile::exists(m_setting->_getMaterFile()));
}

// The two documents share nothing but the name, so the name alone causes the refusal. The page is
// told with "1", and neither the list nor the file grows.
void TestMaterialLibrary::takenCustomNameIsRefused()
{
    QJsonDocument first(QJsonObject{{"id", 1}, {"localizedName", "Mine"}});
    QVERIFY(m_setting->parseMaterialList(first, true));
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    QJsonDocument second(QJsonObject{{"id", 2}, {"localizedName", "Mine"}});
    QVERIFY(!m_setting->parseMaterialList(second, true));
    QCOMPARE(sentPayloads(sent, QStringLiteral("onSaveMater"), QStringLiteral("SettingPage")), QStringList{"1"});
    QCOMPARE(sentPayloads(sent, QStringLiteral("onSaveMater")), QStringList{"1"});
    QCOMPARE(m_setting->customMaterList().size(), 1);
    QCOMPARE(fileArray(m_setting->_getMaterFile()).size(), 1);
}

// Creating a material overrides what the document says: type 5 becomes -29, isCompatible turns
// true, and the hot and bookmark flags turn false. toBool() is also false for an absent key, so
// those checks do not require the flags to be stored.
void TestMaterialLibrary::newCustomMaterialTakesTheStoredDefaults()
{
    QJsonDocument document(QJsonObject{{"id", 1},
                                       {"localizedName", "Mine"},
                                       {"materialTypeId", 5},
                                       {"isCompatible", false},
                                       {"hotFlag", true},
                                       {"inBookmark", true},
                                       {"supportSubplateCodeList", QJsonArray{"CardBasePlate"}}});
    QVERIFY(m_setting->parseMaterialList(document, true));
    const QJsonObject stored = fileArray(m_setting->_getMaterFile()).at(0).toObject();
    QCOMPARE(stored.value("materialTypeId").toInt(), -29);
    QCOMPARE(stored.value("isCompatible").toBool(), true);
    QCOMPARE(stored.value("popularFlag").toBool(), false);
    QCOMPARE(stored.value("hotFlag").toBool(), false);
    QCOMPARE(stored.value("inBookmark").toBool(), false);
    QCOMPARE(stored.value("supportSubplateCodeList").toArray(),
             (QJsonArray{"NoneBasePlate", "GeneralBasePlate", "CardBasePlate"}));
}

void TestMaterialLibrary::editedMaterialTakesItsFlagsFromTheDocument()
{
    // The file is empty at this point, so the material keeps id 1, and the edit below can find it
    // by that id.
    QJsonDocument created(QJsonObject{{"id", 1}, {"localizedName", "Mine"}});
    QVERIFY(m_setting->parseMaterialList(created, true));
    QJsonDocument library(QJsonObject{{"id", 10}, {"localizedName", "Card"}, {"materialTypeId", 3},
                                      {"isCompatible", false}, {"inBookmark", true}, {"hotFlag", true},
                                      {"supportSubplateCodeList", QJsonArray{"GeneralBasePlate"}}});
    // With false the document is taken as an edit, and its flags are kept as they stand. No entry
    // with id 10 exists yet, so the library material is added to the changed ones.
    QVERIFY(m_setting->parseMaterialList(library, false));
    QJsonDocument edited(QJsonObject{{"id", 1}, {"localizedName", "Mine 2"}, {"materialTypeId", -29},
                                     {"isCompatible", true}, {"popularFlag", false}, {"inBookmark", false},
                                     {"supportSubplateCodeList", QJsonArray{"CardBasePlate"}}});
    QVERIFY(m_setting->parseMaterialList(edited, false));
    const MATER_INFO card = m_setting->otherMaterList().at(0);
    QCOMPARE(card.isCompatible, false);
    QCOMPARE(card.inBookmark, true);
    QCOMPARE(card.hotFlag, true);
    QCOMPARE(card.supportSubplateCodeList, QStringList{"GeneralBasePlate"});
    // Still one: the edit replaced the material with the same id and type.
    QCOMPARE(m_setting->customMaterList().size(), 1);
    const MATER_INFO mine = m_setting->customMaterList().at(0);
    QCOMPARE(mine.localizedName, QStringLiteral("Mine 2"));
    QCOMPARE(mine.inBookmark, false);
    // The edit's list is stored as given; the plates a newly created material gets are not added
    // again.
    QCOMPARE(mine.supportSubplateCodeList, QStringList{"CardBasePlate"});
}

// No service host: the library lists the materials the make page offers.
void TestMaterialLibrary::withoutALibraryServiceTheBuiltInMaterialsAreListed()
{
    QVERIFY(listWithoutService());
    QStringList names;
    for (MaterialModel* material : listedMaterials()) {
        if (material)
            names << material->name();
    }
    // On failure the names that were listed are printed, joined by commas.
    for (const char* name : {"Card stock", "Vinyl", "Copy paper"})
        QVERIFY2(names.contains(QLatin1String(name)), qPrintable(names.join(", ")));
    // With an empty host the request is not sent at all, so the list cannot come from the test
    // server.
    QVERIFY(requestsTo(m_server, kLibraryPath).isEmpty());
}

// Each built-in material lists the fine blade and the pen, each with its
// pressure inside its own range, as a library material does.
void TestMaterialLibrary::builtInMaterialsCarryTheBladeAndThePen()
{
    QVERIFY(listWithoutService());
    // The checks in the loop would all pass on an empty list; the count at the end makes sure that
    // there were materials to check.
    int materials = 0;
    for (MaterialModel* material : listedMaterials()) {
        QVERIFY(material);
        ++materials;
        QStringList kinds;
        for (const ToolConfig* tool : material->tools()) {
            kinds << tool->toolType();
            QVERIFY2(tool->defaultCutPressure() > 0, qPrintable(material->name()));
            QVERIFY(tool->minCutPressure() <= tool->defaultCutPressure());
            QVERIFY(tool->defaultCutPressure() <= tool->maxCutPressure());
        }
        // Both the kinds and their order are fixed, so first() and last() below are the blade and
        // the pen.
        QCOMPARE(kinds, (QStringList{QStringLiteral("knife"), QStringLiteral("brush")}));
        QCOMPARE(material->tools().first()->knifeName(), QStringLiteral("cut_fine_blade"));
        // the pen is below the blade, as the make page's home offered it
        QVERIFY(material->tools().last()->defaultCutPressure() < material->tools().first()->defaultCutPressure());
    }
    QCOMPARE(materials, 3);
}

namespace {

// The groups of the make steps' answer, once it came.
QJsonArray makeGroups(QSignalSpy& sent)
{
    // Waits with qWaitFor because the QTRY macros return without a value, which a function with a
    // result cannot do. When no answer comes, the empty array makes the caller's comparison fail.
    if (!QTest::qWaitFor([&sent] { return !sentPayloads(sent, QStringLiteral("onGetMakeMaterials")).isEmpty(); },
                         5000))
        return QJsonArray();
    // Takes the first answer and ignores further ones, so a test that cares about their number has
    // to count them itself.
    const QString payload = sentPayloads(sent, QStringLiteral("onGetMakeMaterials")).first();
    return QJsonDocument::fromJson(payload.toUtf8()).object().value("groups").toArray();
}

QStringList namesOf(const QJsonObject& group)
{
    QStringList names;
    for (const QJsonValue& m : group.value("sourceMaterialVOList").toArray())
        names << m.toObject().value("localizedName").toString();
    return names;
}

}

// The make steps ask for the materials: the list is loaded and sent as the
// settings list it, the user's own first, each with its blades and pen.
void TestMaterialLibrary::makeStepsGetTheMaterialsTheSettingsList()
{
    QJsonObject custom = serverMaterial(1, "Mine", {bladeJson(1, "cut_fine_blade", 20)});
    custom.insert("materialTypeId", -29);
    // The test only writes the file; sendMakeMaterials() has to read it for "Mine" to appear.
    writeFile(m_setting->_getMaterFile(), {custom});
    m_server.setJsonReply("POST", kLibraryPath, libraryReply({serverMaterial(10, "Card", {bladeJson(2, "deep_cut_blade")})}));
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_setting->sendMakeMaterials();
    const QJsonArray groups = makeGroups(sent);
    QCOMPARE(groups.size(), 2);
    // The custom group comes before the library's.
    QCOMPARE(groups.at(0).toObject().value("materialTypeId").toInt(), -29);
    QCOMPARE(namesOf(groups.at(0).toObject()), QStringList{"Mine"});
    QCOMPARE(groups.at(1).toObject().value("localizedMaterialType").toString(), QStringLiteral("Paper"));
    QCOMPARE(namesOf(groups.at(1).toObject()), QStringList{"Card"});
    const QJsonObject mine = groups.at(0).toObject().value("sourceMaterialVOList").toArray().at(0).toObject();
    const QJsonObject blade = mine.value("supportKnifeConfigList").toArray().at(0).toObject();
    QCOMPARE(blade.value("knifeName").toString(), QStringLiteral("cut_fine_blade"));
    // Default and offset are sent side by side and not added up: the page gets 650 and 20, not
    // 670.
    QCOMPARE(blade.value("defaultCutPressure").toInt(), 650);
    QCOMPARE(blade.value("cutPressureOffset").toInt(), 20);
    QCOMPARE(mine.value("supportPaintingBrushConfig").toObject().value("defaultCutPressure").toInt(), 660);
    const QJsonObject card = groups.at(1).toObject().value("sourceMaterialVOList").toArray().at(0).toObject();
    QCOMPARE(card.value("supportKnifeConfigList").toArray().at(0).toObject().value("knifeName").toString(),
             QStringLiteral("deep_cut_blade"));
    // one answer per question
    QCOMPARE(sentPayloads(sent, QStringLiteral("onGetMakeMaterials")).size(), 1);
}

void TestMaterialLibrary::makeStepsGetTheBuiltInsWhenNothingIsListed()
{
    // The reply is refused and init() has removed the file, so neither the library nor the user
    // has a material to offer.
    m_server.setJsonReply("POST", kLibraryPath, QJsonObject{{"ok", false}});
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_setting->sendMakeMaterials();
    const QJsonArray groups = makeGroups(sent);
    // Collects the names over all groups, so the order of the materials is fixed here but not how
    // they are grouped.
    QStringList names;
    for (const QJsonValue& group : groups)
        names << namesOf(group.toObject());
    QCOMPARE(names, (QStringList{"Card stock", "Vinyl", "Copy paper"}));
}

FERROW_TEST_MAIN(TestMaterialLibrary)
#include "tst_materiallibrary.moc"
