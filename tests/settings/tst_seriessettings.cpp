/*
 * Runs KLSetting against an HttpTestServer and checks the places an outline setting reaches: the
 * object's own properties, KLConfigManager under account and series, and the JSON posted to the
 * server. The device series, the account and the stored values live in singletons that outlast a
 * single test, so init() sets the series again and tests write the values they depend on. init()
 * also waits out the query that a new KLSetting sends, so request counts start from zero. Requests
 * and replies travel through the event loop, which is why those checks wait while checks on local
 * values do not.
 */
#include "cglobalnotifycenter.h"
#include "common.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klsetting.h"
#include "outlinesettingskey.h"
#include "testmain.h"

#include <QSignalSpy>
#include <memory>

namespace {

const QString kQueryPath = QStringLiteral("/userDeviceSetting/query");
const QString kSavePath = QStringLiteral("/userDeviceSetting/saveOrUpdate");

// Replaces the whole device record; every field other than the series keeps its default.
void useSeries(const QString& series)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
}

// Keeps queries and saves apart, since the server records both in one list. The QTRY macros
// evaluate this call again on each poll, so they see requests that arrive later.
QList<HttpTestServer::Request> requestsTo(const HttpTestServer& server, const QString& path)
{
    QList<HttpTestServer::Request> found;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (request.path == path)
            found << request;
    }
    return found;
}

} // namespace

class TestSeriesSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedWhereTheMakePageReads();
    void emptySeriesIsPostedAsDefault();
    void queryRepliesChangeOnlyWhatTheyCarry_data();
    void queryRepliesChangeOnlyWhatTheyCarry();
    void savedMarginStaysInTheOfferedRange();
    void loadingReadsTheCurrentSeries();
    void uploadSetChangeAlwaysNotifies();

private:
    // One server serves the whole run, while m_setting is made anew for each test. Members are
    // destroyed in reverse order, so a remaining KLSetting goes before the server.
    HttpTestServer m_server;
    std::unique_ptr<KLSetting> m_setting;
};

void TestSeriesSettings::initTestCase()
{
    QVERIFY(m_server.listen());
    // Has to be set before the first KLSetting exists, because creating one already sends a query
    // to this host.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
    Kalvo::KLAccountManager::Instance()->setAccountId(QStringLiteral("u7"));
}

void TestSeriesSettings::init()
{
    useSeries(QStringLiteral("Nova Notch Max"));
    // A reply with ok false changes no setting, so the query sent at creation cannot disturb the
    // values a test starts from.
    m_server.setJsonReply("GET", kQueryPath, QJsonObject{{"ok", false}});
    m_server.setJsonReply("POST", kSavePath, QJsonObject{{"code", 0}});
    m_server.clearRequests();
    m_setting = std::make_unique<KLSetting>();
    // Waits for that first query to arrive and then drops it from the record. Its reply may still
    // be on the way when the test begins.
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(m_server, kQueryPath).size(), 1, 5000);
    m_server.clearRequests();
}

void TestSeriesSettings::cleanup()
{
    // The object goes first, so it cannot react to the device data being reset.
    m_setting.reset();
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

void TestSeriesSettings::savedWhereTheMakePageReads()
{
    // The settings page's series differs from the device's until a machine is chosen.
    m_setting->setCurMachineSeries(QStringLiteral("Flint Notch Mini"));
    // Saves under the device's series, Nova Notch Max, although the settings page shows Flint
    // Notch Mini; the key and the posted body below both have to say so.
    m_setting->saveOrUpdateDeviceSetting(3, QStringLiteral("mm"), true);
    const OutlineSettingsKey key = currentOutlineSettingsKey();
    QCOMPARE(key.accountId, QStringLiteral("u7"));
    QCOMPARE(key.series, QStringLiteral("Nova Notch Max"));
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // Read without waiting: the values are stored locally during the call and do not depend on the
    // server's answer.
    QCOMPARE(config->getExternalOutlineMarginValue(key.accountId, key.series), 3);
    QCOMPARE(config->getExternalOutlineMarginUnit(key.accountId, key.series), QStringLiteral("mm"));
    QCOMPARE(config->getInternalOutlineCutFlag(key.accountId, key.series), true);
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(m_server, kSavePath).size(), 1, 5000);
    const QJsonObject body = QJsonDocument::fromJson(requestsTo(m_server, kSavePath).at(0).body).object();
    // Compares the whole object, so an additional field in the body fails the test as well as a
    // missing one.
    QCOMPARE(body, (QJsonObject{{"externalOutlineMarginValue", 3}, {"externalOutlineMarginUnit", "mm"},
                                {"internalOutlineCutFlag", true}, {"deviceSeries", "Nova Notch Max"}}));
}

void TestSeriesSettings::emptySeriesIsPostedAsDefault()
{
    // With no series the body must carry the word default instead of an empty text.
    useSeries(QString());
    QSignalSpy value(m_setting.get(), &KLSetting::externalOutlineMarginValueChanged);
    m_setting->saveOrUpdateDeviceSetting(0, QStringLiteral("mm"), false);
    QCOMPARE(value.count(), 1);   // also when nothing changed
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(m_server, kSavePath).size(), 1, 5000);
    const QJsonObject body = QJsonDocument::fromJson(requestsTo(m_server, kSavePath).at(0).body).object();
    QCOMPARE(body.value("deviceSeries").toString(), QStringLiteral("default"));
}

void TestSeriesSettings::queryRepliesChangeOnlyWhatTheyCarry_data()
{
    // The last three columns are the state expected after the reply. Each row starts from 1, cm
    // and false, so a row that repeats these expects nothing to change.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("cut");
    QTest::newRow("whole") << QByteArray(R"({"ok":true,"data":{"externalOutlineMarginValue":-2,)"
                                         R"("externalOutlineMarginUnit":"mm","internalOutlineCutFlag":true}})")
                           << -2 << "mm" << true;
    // A missing field is no error: the flag is taken over, while margin and unit keep their
    // starting values.
    QTest::newRow("only the flag") << QByteArray(R"({"ok":true,"data":{"internalOutlineCutFlag":true}})") << 1
                                   << "cm" << true;
    QTest::newRow("not ok") << QByteArray(R"({"ok":false,"data":{"externalOutlineMarginValue":4}})") << 1 << "cm"
                            << false;
    // The flag here is valid, yet false is expected: one bad field rejects the whole reply, not
    // just the margin.
    QTest::newRow("margin out of range") << QByteArray(R"({"ok":true,"data":{"externalOutlineMarginValue":900,)"
                                                       R"("internalOutlineCutFlag":true}})")
                                         << 1 << "cm" << false;
    QTest::newRow("margin a fraction") << QByteArray(R"({"ok":true,"data":{"externalOutlineMarginValue":1.5}})") << 1
                                       << "cm" << false;
    // A text is not converted to a bool, so the flag stays false.
    QTest::newRow("flag a text") << QByteArray(R"({"ok":true,"data":{"internalOutlineCutFlag":"yes"}})") << 1 << "cm"
                                 << false;
    QTest::newRow("not json") << QByteArray("<html>") << 1 << "cm" << false;
}

void TestSeriesSettings::queryRepliesChangeOnlyWhatTheyCarry()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, value);
    QFETCH(QString, unit);
    QFETCH(bool, cut);
    const OutlineSettingsKey key = currentOutlineSettingsKey();
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // The config keeps what an earlier row stored, so the starting state is written again for each
    // row. The load below then brings it into m_setting.
    config->setExternalOutlineMarginValue(key.accountId, key.series, 1);
    config->setExternalOutlineMarginUnit(key.accountId, key.series, QStringLiteral("cm"));
    config->setInternalOutlineCutFlag(key.accountId, key.series, false);
    m_setting->loadDeviceSettingForCurrentSeries();
    HttpTestServer::Reply answer;
    answer.body = reply;
    // Installed before the query is sent, and replaces the reply with ok false from init().
    m_server.setReply("GET", kQueryPath, answer);
    m_setting->queryDeviceSetting();
    // The request object goes once its reply was handled.
    const QList<KLHttp*> requests = m_setting->findChildren<KLHttp*>();
    // The request sent by init() may still be among the children, so the last one is taken as
    // belonging to this query. The spy is attached before the event loop runs again, so the
    // destruction cannot be missed.
    QVERIFY(!requests.isEmpty());
    QSignalSpy handled(requests.last(), &QObject::destroyed);
    QVERIFY(handled.wait(5000));
    QCOMPARE(m_setting->internalOutlineCutFlag(), cut);
    QCOMPARE(m_setting->externalOutlineMarginValue(), value);
    QCOMPARE(m_setting->externalOutlineMarginUnit(), unit);
    // A reply that is accepted must also reach the config, and one that is rejected must leave the
    // config as it was.
    QCOMPARE(config->getExternalOutlineMarginValue(key.accountId, key.series), value);
    QCOMPARE(config->getInternalOutlineCutFlag(key.accountId, key.series), cut);
}

void TestSeriesSettings::savedMarginStaysInTheOfferedRange()
{
    // Margins are limited to -4 to 4: 12 becomes 4 and -12 becomes -4. The first case looks at the
    // property and the second at the stored value, so the limit has to apply to both.
    m_setting->saveOrUpdateDeviceSetting(12, QStringLiteral("mm"), false);
    QCOMPARE(m_setting->externalOutlineMarginValue(), 4);
    m_setting->saveOrUpdateDeviceSetting(-12, QStringLiteral("mm"), false);
    const OutlineSettingsKey key = currentOutlineSettingsKey();
    QCOMPARE(Kalvo::KLConfigManager::instance()->getExternalOutlineMarginValue(key.accountId, key.series), -4);
}

void TestSeriesSettings::loadingReadsTheCurrentSeries()
{
    m_setting->saveOrUpdateDeviceSetting(2, QStringLiteral("mm"), true);
    useSeries(QStringLiteral("Crafter Notch Plus"));
    // Saved last, so m_setting holds -1 and false when the series switches back. Loading must
    // return 2 and true, which shows that the two series are stored apart.
    m_setting->saveOrUpdateDeviceSetting(-1, QStringLiteral("mm"), false);
    useSeries(QStringLiteral("Nova Notch Max"));
    // Attached after both saves, so the one signal counted is the flag going from false to true on
    // loading.
    QSignalSpy cut(m_setting.get(), &KLSetting::internalOutlineCutFlagChanged);
    m_setting->loadDeviceSettingForCurrentSeries();
    QCOMPARE(m_setting->externalOutlineMarginValue(), 2);
    QCOMPARE(m_setting->internalOutlineCutFlag(), true);
    QCOMPARE(cut.count(), 1);
}

void TestSeriesSettings::uploadSetChangeAlwaysNotifies()
{
    QSignalSpy hub(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_uploadSetChange);
    QSignalSpy index(m_setting.get(), &KLSetting::uploadIndexChanged);
    // Passes the index that is already set, and still both signals must fire; with the second call
    // each spy counts 2.
    m_setting->uploadSetChange(m_setting->uploadIndex());
    m_setting->uploadSetChange(0);
    QCOMPARE(index.count(), 2);
    QCOMPARE(hub.count(), 2);
    QCOMPARE(hub.at(1).at(0).toInt(), 0);
    QVERIFY(Kalvo::KLConfigManager::instance()->hasUploadSetting());
    QCOMPARE(Kalvo::KLConfigManager::instance()->uploadSetting(), 0);
    // An empty object carries no upload value, so the index chosen above has to stay at 0.
    m_setting->initSettingData(QJsonObject());
    QCOMPARE(m_setting->uploadIndex(), 0);
}

FERROW_TEST_MAIN(TestSeriesSettings)
#include "tst_seriessettings.moc"
