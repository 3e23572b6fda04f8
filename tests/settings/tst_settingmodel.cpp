/*
 * Feeds KLSetting, the model behind the settings dialog, with JSON objects, raw reply bytes and
 * plain indexes, and reads the outcome from its getters and signal counts, without loading QML.
 * init() builds a new KLSetting before each test. cleanup() destroys it and puts an empty device
 * into the Common singleton, which outlives the tests and would carry one test's machine into the
 * next. Rows for a data-driven test come from the slot of the same name ending in _data, which
 * QtTest runs first. Spies are created just before the calls they count, after the set-up calls.
 */
#include "common.h"
#include "klconfigmanager.h"
#include "klmainframe.h"
#include "klsetting.h"
#include "sentmessages.h"
#include "testmain.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <memory>

namespace {

// The device lives in the Common singleton, not in the model, so a test that depends on the
// machine family calls this before it feeds the model.
void useDevice(const QString& typeName, const QString& series)
{
    Kalvo::KL_DEVICE_DATA device;
    device.typeName = typeName;
    device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
}

} // namespace

class TestSettingModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void deviceInformationPerFamily_data();
    void deviceInformationPerFamily();
    void deviceInformationKeepsMissingKeys();
    void settingDataDefaults();
    void settingDataBrightnessOnlyForAConnectedT7();
    void settingsInfoOnlyOfTypeTwo_data();
    void settingsInfoOnlyOfTypeTwo();
    void unknownMachineLanguageIsNotShownAsTheFirst();
    void repeatedLoginStatusNotifiesOnlyTheFlag();
    void unreadableLoginStatusClearsTheAccount();
    void materialPagesByType_data();
    void materialPagesByType();
    void editedMaterialGoesToTheMakePage();

private:
    std::unique_ptr<KLSetting> m_setting;
};

void TestSettingModel::init()
{
    m_setting = std::make_unique<KLSetting>();
}

void TestSettingModel::cleanup()
{
    m_setting.reset();
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

// machinePage is the flag expected with setPageVisibility, 1 only for a T7 that is connected. The
// five brightness entries belong to the T7 whether it is connected or not, and tools is the length
// of the tool list after the call, 11 for the T6 and 6 for the others.
void TestSettingModel::deviceInformationPerFamily_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("machinePage");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("tools");
    QTest::newRow("T6") << "M712" << "Crafter Notch Plus" << true << 0 << 0 << 11;
    QTest::newRow("T7 connected") << "T7X1" << "Nova Notch Max" << true << 1 << 5 << 6;
    QTest::newRow("T7 not connected") << "T7X1" << "Nova Notch Max" << false << 0 << 5 << 6;
    QTest::newRow("T8") << "M916" << "Flint Notch Mini" << true << 0 << 0 << 6;
}

void TestSettingModel::deviceInformationPerFamily()
{
    QFETCH(QString, typeName);
    QFETCH(QString, series);
    QFETCH(bool, connected);
    QFETCH(int, machinePage);
    QFETCH(int, brightness);
    QFETCH(int, tools);
    useDevice(typeName, series);
    // The family is asked of Common rather than given as a column, so the icon and brightness
    // checks follow the same classification as the device set above.
    const bool t7 = Common::Instance()->currentMachineType() == QLatin1String("T7");
    QSignalSpy visibility(m_setting.get(), &KLSetting::setPageVisibility);
    QSignalSpy finished(m_setting.get(), &KLSetting::setCurrentMachineFinished);
    // sizeIndex is deliberately text: an index that is no number has to end as -1, nothing
    // selected, and must not turn into 0, which would pick the first board.
    m_setting->setDeviceInformation(QJsonObject{{"curMachine", series},
                                                {"defaultMachine", typeName},
                                                {"connect", connected},
                                                {"model", QJsonArray{"A1", typeName}},
                                                {"sizeIndex", "not a number"},
                                                {"screenIndex", 2}});
    QCOMPARE(m_setting->curMachineSeries(), series);
    QCOMPARE(m_setting->backingBoardIndex(), -1);
    QCOMPARE(visibility.count(), 1);
    // The first argument is the dialog's entry, here 6 for the machine page, and the second shows
    // it with 1 or hides it with 0.
    QCOMPARE(visibility.at(0).at(0).toInt(), 6);
    QCOMPARE(visibility.at(0).at(1).toInt(), machinePage);
    QCOMPARE(m_setting->screenBrightness().size(), t7 ? brightness : 0);
    QCOMPARE(m_setting->machineIconPath().isEmpty(), !t7);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(m_setting->currentToolConfigs().size(), tools);
}

void TestSettingModel::deviceInformationKeepsMissingKeys()
{
    // The first call stores a size list and a name. The second has a sizeCmb of the wrong type and
    // no machineName at all, and both old values must survive it. The spy is created between the
    // two, so a count of 0 speaks for the second call alone.
    m_setting->setDeviceInformation(QJsonObject{{"sizeCmb", QJsonArray{"12x12", "12x24"}}, {"machineName", "M-USB"}});
    QSignalSpy sizes(m_setting.get(), &KLSetting::backingBoardSizeChanged);
    m_setting->setDeviceInformation(QJsonObject{{"sizeCmb", "not a list"}});
    QCOMPARE(m_setting->backingBoardSize(), (QStringList{"12x12", "12x24"}));
    QCOMPARE(m_setting->machineName(), QStringLiteral("M-USB"));
    QCOMPARE(sizes.count(), 0);
}

void TestSettingModel::settingDataDefaults()
{
    QSignalSpy logged(m_setting.get(), &KLSetting::loggedIndChanged);
    // The account sits two levels down, under userInfo and then data, and the key loginStatue is
    // spelled as the model reads it. The empty avatarFileUrl has to give the built-in head
    // picture, not an empty address.
    m_setting->initSettingData(QJsonObject{{"userInfo", QJsonObject{{"data", QJsonObject{{"account", "ann@example.org"},
                                                                                          {"avatarFileUrl", ""},
                                                                                          {"userId", "42"}}}}},
                                           {"loginStatue", true},
                                           {"unitIndex", 1}});
    QCOMPARE(m_setting->account(), QStringLiteral("ann@example.org"));
    QCOMPARE(m_setting->avatarFileUrl(), QStringLiteral("qrc:/images/settingpage/head_40.png"));
    QCOMPARE(m_setting->userId(), QStringLiteral("42"));
    QVERIFY(m_setting->loggedIn());
    QCOMPARE(logged.count(), 1);
    QCOMPARE(m_setting->unitIndex(), 1);
    // Neither index is in the input. The program's language falls back to 0, the first entry,
    // while the machine's language falls back to -1, which stands for not known.
    QCOMPARE(m_setting->languageIndex(), 0);
    QCOMPARE(m_setting->machineLanguageIndex(), -1);
    QCOMPARE(m_setting->unitList(), (QStringList{"cut_Cm", "cut_Inch"}));
    QCOMPARE(m_setting->languageList().size(), 10);
    QCOMPARE(m_setting->languageList().first(), QStringLiteral("cut_FollowSystem"));
    QCOMPARE(m_setting->externalOutlineMarginUnit(), QStringLiteral("mm"));
    // No stored upload setting: where a visitor's images go (this computer).
    QCOMPARE(m_setting->uploadIndex(), 0);
}

void TestSettingModel::settingDataBrightnessOnlyForAConnectedT7()
{
    useDevice(QStringLiteral("M712"), QStringLiteral("Crafter Notch Plus"));
    // Even connected and with screenIndex 3, a T6 gets no brightness list. The index has to stay 0
    // as well, because 3 would point past the end of an empty list.
    m_setting->initSettingData(QJsonObject{{"connect", true}, {"screenIndex", 3}});
    QVERIFY(m_setting->screenBrightness().isEmpty());
    QCOMPARE(m_setting->screenBrightnessIndex(), 0);
}

void TestSettingModel::settingsInfoOnlyOfTypeTwo_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QJsonValue>("papers");
    QTest::addColumn<QStringList>("sizes");
    // An update is taken as a whole or not at all. With type 2 and a proper paper list, the sizes
    // 12x12 and 3 become just 12x12, as the number is dropped. With type 1, or with paperData that
    // is plain text, even the valid sizeCmb beside it is ignored.
    QTest::newRow("type 2") << 2 << QJsonValue(QJsonArray{"A4"}) << QStringList{"12x12"};
    QTest::newRow("type 1") << 1 << QJsonValue(QJsonArray{"A4"}) << QStringList{"old"};
    QTest::newRow("papers not a list") << 2 << QJsonValue("A4") << QStringList{"old"};
}

void TestSettingModel::settingsInfoOnlyOfTypeTwo()
{
    QFETCH(int, type);
    QFETCH(QJsonValue, papers);
    QFETCH(QStringList, sizes);
    // The seed value tells an ignored update, which leaves "old", from one that emptied the list.
    m_setting->setDeviceInformation(QJsonObject{{"sizeCmb", QJsonArray{"old"}}});
    m_setting->updateSettingsInfo(QJsonObject{{"sizeCmb", QJsonArray{"12x12", 3}}, {"paperData", papers}}, type);
    QCOMPARE(m_setting->backingBoardSize(), sizes);
}

void TestSettingModel::unknownMachineLanguageIsNotShownAsTheFirst()
{
    QSignalSpy changed(m_setting.get(), &KLSetting::machineLanguageIndexChanged);
    // 77 matches no language and is stored as -1. The second call sets -1 over -1 and is still
    // counted, so the setter has to notify on each call and may not return early when the value is
    // equal.
    m_setting->setMachineLanguageIndex(77);
    QCOMPARE(m_setting->machineLanguageIndex(), -1);
    m_setting->setMachineLanguageIndex(-1);
    QCOMPARE(m_setting->machineLanguageIndex(), -1);
    QCOMPARE(changed.count(), 2);
}

void TestSettingModel::repeatedLoginStatusNotifiesOnlyTheFlag()
{
    const QByteArray reply = QJsonDocument(QJsonObject{{"data", QJsonObject{{"account", "ann"},
                                                                            {"name", "Ann"},
                                                                            {"userId", "7"}}}})
                                 .toJson();
    m_setting->updateLoginStatus(reply, true);
    QCOMPARE(m_setting->name(), QStringLiteral("Ann"));
    QSignalSpy account(m_setting.get(), &KLSetting::accountChanged);
    QSignalSpy name(m_setting.get(), &KLSetting::nameChanged);
    QSignalSpy avatar(m_setting.get(), &KLSetting::avatarFileUrlChanged);
    QSignalSpy logged(m_setting.get(), &KLSetting::loggedIndChanged);
    m_setting->updateLoginStatus(reply, true);
    // Counts cannot be negative, so a sum of 0 proves that none of the three signals fired for the
    // repeated reply. The login flag is announced again even though it was already true.
    QCOMPARE(account.count() + name.count() + avatar.count(), 0);
    QCOMPARE(logged.count(), 1);
    // This reply is valid JSON without a data object. It changes nothing: the flag stays true
    // although the second argument is false. Only a reply that cannot be parsed signs out, as the
    // next test shows.
    m_setting->updateLoginStatus("{\"code\":1}", false);
    QCOMPARE(logged.count(), 1);
    QVERIFY(m_setting->loggedIn());
}

void TestSettingModel::unreadableLoginStatusClearsTheAccount()
{
    m_setting->updateLoginStatus(QJsonDocument(QJsonObject{{"data", QJsonObject{{"account", "ann"}, {"userId", "7"}}}})
                                     .toJson(),
                                 true);
    m_setting->updateLoginStatus("not json", false);
    QVERIFY(m_setting->account().isEmpty());
    // The clearing is partial: account and avatar are reset and the flag drops, but the user id of
    // the last good reply stays.
    QCOMPARE(m_setting->userId(), QStringLiteral("7"));
    QCOMPARE(m_setting->avatarFileUrl(), QStringLiteral("qrc:/images/settingpage/head_40.png"));
    QVERIFY(!m_setting->loggedIn());
}

void TestSettingModel::materialPagesByType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("freshTools");
    const QString material = QStringLiteral("{\"id\":4,\"localizedName\":\"Card\"}");
    // Mode 0 opens a page for a new material and mode 1 one for an existing material. An empty
    // object counts as new and is the one case that ends with a filled tool list. "[1]" parses but
    // is no object, so it opens no page, just like broken JSON, and its -1 for mode is never
    // compared.
    QTest::newRow("new custom") << "{}" << 0 << 1 << 0 << true;
    QTest::newRow("edit custom") << material << 0 << 1 << 1 << false;
    QTest::newRow("library") << material << 2 << 1 << 1 << false;
    QTest::newRow("not an object") << "[1]" << 0 << 0 << -1 << false;
    QTest::newRow("not json") << "{" << 2 << 0 << -1 << false;
}

void TestSettingModel::materialPagesByType()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(int, pages);
    QFETCH(int, mode);
    QFETCH(bool, freshTools);
    QSignalSpy opened(m_setting.get(), &KLSetting::openConsumablesPage);
    QSignalSpy tools(m_setting.get(), &KLSetting::currentToolConfigsChanged);
    m_setting->openSettingPage(text, type);
    QCOMPARE(opened.count(), pages);
    // Without a page there must be no material being edited either. Returning here also keeps
    // opened.at(0) from reading an empty spy.
    if (pages == 0) {
        QVERIFY(!m_setting->currentEditingmodel());
        return;
    }
    QCOMPARE(opened.at(0).at(0).toInt(), type);
    QCOMPARE(opened.at(0).at(1).toInt(), mode);
    QCOMPARE(m_setting->currentToolConfigs().isEmpty(), !freshTools);
    // A new material announces its tool list twice and ends with tools in it; an existing one
    // announces it once and ends with an empty list.
    QCOMPARE(tools.count(), freshTools ? 2 : 1);
    // Right after opening, the edited material must equal the stored one, or leaving the page
    // untouched would look like a change.
    QVERIFY(m_setting->materialModelEquals());
}

void TestSettingModel::editedMaterialGoesToTheMakePage()
{
    m_setting->openSettingPage(QStringLiteral("{\"id\":4,\"localizedName\":\"Card\"}"), 2);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_setting->updateMakePageMaterials(1);
    const QStringList payloads = sentPayloads(sent, QStringLiteral("updateMakeMaterial"));
    QCOMPARE(payloads.size(), 1);
    const QJsonObject message = QJsonDocument::fromJson(payloads.first().toUtf8()).object();
    // The type in the message is the 1 passed to updateMakePageMaterials, not the 2 the page was
    // opened with.
    QCOMPARE(message.value("type").toInt(), 1);
    QCOMPARE(message.value("data").toObject().value("localizedName").toString(), QStringLiteral("Card"));
}

// The class has Q_OBJECT but is defined in a .cpp file, so its generated moc code has to be
// included after the class, at the end of this file.
FERROW_TEST_MAIN(TestSettingModel)
#include "tst_settingmodel.moc"
