#include "testmain.h"

#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhelper.h"
#include "klkeysettings.h"
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

using Kalvo::KLAccountManager;
using Kalvo::KLConfigManager;

namespace {

// Reads an INI file the way another program would: a private copy, so no
// settings cache of this process is involved.
QMap<QString, QString> readIniCopy(const QString& path)
{
    const QString copy = path + ".copy.ini";
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return {};
    QSettings settings(copy, QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    QFile::remove(copy);
    return values;
}

bool writeRaw(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

}

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void keepsConfigInAppDataFolder();
    void writesLastConnectedMachineUnderContractKeys();
    void readsValuesWrittenByAnotherRun();
    void hasFirstRunDefaults();
    void keepsOutlineSettingsPerAccountAndSeries_data();
    void keepsOutlineSettingsPerAccountAndSeries();
    void keepsHostsOutOfPageSettings();
    void givesCipherDefaults();
    void readsCipherOverridesAndRejectsBadLengths();
    void keepsCipherSettingsOutOfPageSettings();
    void resetsAccountAndSignalsChanges();
};

void TestConfig::keepsConfigInAppDataFolder()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(KLConfigManager::instance()->filePath(), appData + "/config.ini");
}

void TestConfig::writesLastConnectedMachineUnderContractKeys()
{
    KLConfigManager* config = KLConfigManager::instance();
    config->setLastConnectedAddress("AA:BB:CC:DD:EE:01");
    config->setLastConnectedSN("SN123456");
    config->setLastConnectedFirmwareVer("M916_V1.2.3");
    config->setLastConnectedModel("Flint Notch Mini");
    config->setLastConnectedModelType("M916");
    config->setLastConnectedDeviceName("Cutter-01");
    config->setValue("userAlreadyLogged", 1);

    const QMap<QString, QString> stored = readIniCopy(config->filePath());
    QCOMPARE(stored.value("last_connected_address"), QStringLiteral("AA:BB:CC:DD:EE:01"));
    QCOMPARE(stored.value("last_sn"), QStringLiteral("SN123456"));
    QCOMPARE(stored.value("last_firmware_ver"), QStringLiteral("M916_V1.2.3"));
    QCOMPARE(stored.value("last_model"), QStringLiteral("Flint Notch Mini"));
    QCOMPARE(stored.value("last_typename"), QStringLiteral("M916"));
    QCOMPARE(stored.value("userAlreadyLogged"), QStringLiteral("1"));

    // Top-level keys: the [General] section of the file.
    QFile file(config->filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[General]"));
    QVERIFY(text.contains("\nlast_typename=M916"));
}

void TestConfig::readsValuesWrittenByAnotherRun()
{
    KLConfigManager* config = KLConfigManager::instance();
    config->setLastConnectedAddress("11:22:33:44:55:66");
    config->setNotUpdateAppVersion("1.0.0");
    // Another run (or the tracking library) rewrites the file.
    QVERIFY(writeRaw(config->filePath(),
                     "[General]\nlast_connected_address=66:55:44:33:22:11\nlast_model=Flint Notch Pro\n"
                     "notUpdateAppVersion=2.5.1\nlast_record=17\nshowWebVersion=true\n"));
    QCOMPARE(config->getLastConnectedAddress(), QStringLiteral("66:55:44:33:22:11"));
    QCOMPARE(config->getLastConnectedModel(), QStringLiteral("Flint Notch Pro"));
    QCOMPARE(config->getNotUpdateAppVersion(), QStringLiteral("2.5.1"));
    QCOMPARE(config->value("showWebVersion").toBool(), true);

    // Our writes keep what others stored there.
    config->setUnit("inch");
    config->setShowBleedLines(true);
    const QMap<QString, QString> stored = readIniCopy(config->filePath());
    QCOMPARE(stored.value("last_record"), QStringLiteral("17"));
    QCOMPARE(config->getUnit(), QStringLiteral("inch"));
    QVERIFY(config->getShowBleedLines());
}

void TestConfig::hasFirstRunDefaults()
{
    QFile::remove(KLConfigManager::instance()->filePath());
    KLConfigManager* config = KLConfigManager::instance();
    QVERIFY(config->isBeginnerGuide());
    QVERIFY(config->isShowDeviceSection());
    QVERIFY(config->isFirstUpload());
    QVERIFY(!config->hasUploadSetting());
    QVERIFY(!config->isTest());
    QVERIFY(!config->isDesignToolModel());
    QCOMPARE(config->getLastConnectedAddress(), QString());

    config->setBeginnerGuide(0);
    config->setUploadSetting(0);
    config->setPressCalibration(0);
    QVERIFY(!config->isBeginnerGuide());
    QVERIFY(config->hasUploadSetting());
    QCOMPARE(config->uploadSetting(), 0);
    QVERIFY(!config->isPressCalibration());
}

void TestConfig::keepsOutlineSettingsPerAccountAndSeries_data()
{
    QTest::addColumn<QString>("accountId");
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("innerCut");
    QTest::newRow("user") << "10086" << "Flint Notch Mini" << 3 << "mm" << false;
    QTest::newRow("same user, other series") << "10086" << "Flint Notch Pro" << -2 << "cm" << true;
    QTest::newRow("visitor") << "Visitor" << "Flint Notch Mini" << 4 << "cm" << false;
    QTest::newRow("separators in ids") << "a/b\\c=d" << "x/y [z]" << -4 << "mm" << true;
}

void TestConfig::keepsOutlineSettingsPerAccountAndSeries()
{
    QFETCH(QString, accountId);
    QFETCH(QString, series);
    QFETCH(int, value);
    QFETCH(QString, unit);
    QFETCH(bool, innerCut);

    KLConfigManager* config = KLConfigManager::instance();
    config->setExternalOutlineMarginValue(accountId, series, value);
    config->setExternalOutlineMarginUnit(accountId, series, unit);
    config->setInternalOutlineCutFlag(accountId, series, innerCut);
    // A neighbour with a prefix of the same id stays untouched.
    QCOMPARE(config->getExternalOutlineMarginValue(accountId + "x", series), 0);

    QCOMPARE(config->getExternalOutlineMarginValue(accountId, series), value);
    QCOMPARE(config->getExternalOutlineMarginUnit(accountId, series), unit);
    QCOMPARE(config->getInternalOutlineCutFlag(accountId, series), innerCut);
}

void TestConfig::keepsHostsOutOfPageSettings()
{
    KLConfigManager* config = KLConfigManager::instance();
    QCOMPARE(config->host("api"), QString());
    QVERIFY(config->serviceHosts().isEmpty());

    config->setHost("api", "https://api.kalv-test.example/");
    config->setHost("apiNoSsl", "http://api.kalv-test.example");
    QCOMPARE(config->host("api"), QStringLiteral("https://api.kalv-test.example"));
    QCOMPARE(config->serviceHosts().size(), 2);

    // A page writing config.ini cannot redirect requests.
    config->setValue("host/api", "https://elsewhere.example");
    QCOMPARE(config->host("api"), QStringLiteral("https://api.kalv-test.example"));
    QVERIFY(!config->value("host/apiNoSsl").isValid());
    QVERIFY(config->platformFilePath() != config->filePath());
}

void TestConfig::givesCipherDefaults()
{
    QCOMPARE(KLKeySettings::requestKey(), QByteArray("m2dj8fkwoq5hzy&p"));
    QCOMPARE(KLKeySettings::requestIv(), QByteArray("5840396172048351"));
    QCOMPARE(KLKeySettings::projectKey(), QByteArray("rvbq4ohelsw9ua#t"));
    QCOMPARE(KLKeySettings::projectIv(), QByteArray("4738205619472630"));
    QCOMPARE(KLKeySettings::fontCacheKey(), QByteArray("jh3vo8pwqzre6c!u"));
    QCOMPARE(KLKeySettings::fontCacheIv(), QByteArray("6203957148260375"));
    QCOMPARE(KLKeySettings::stringCipherFallbackKey(), QByteArray("2f7c0e95ab14d863c7e0529fa6b3d148"));
    QCOMPARE(KLKeySettings::stringCipherIv(), QByteArray("d3e8a1b5c7f90264"));
    QCOMPARE(KLKeySettings::t6FrameKey().size(), 16);

    const QMap<int, QString> secrets = KLKeySettings::secretTable();
    QCOMPARE(secrets.size(), 16);
    for (int i = 0; i < 16; ++i)
        QVERIFY(!secrets.value(i).isEmpty());
}

void TestConfig::readsCipherOverridesAndRejectsBadLengths()
{
    QVERIFY(writeRaw(KLKeySettings::filePath(),
                     "[cipher]\nrequestKey=0123456789abcdef\nprojectKey=short\nsecret3=override-3\n"));
    QCOMPARE(KLKeySettings::requestKey(), QByteArray("0123456789abcdef"));
    QCOMPARE(KLKeySettings::projectKey(), QByteArray("rvbq4ohelsw9ua#t"));
    QCOMPARE(KLKeySettings::secretTable().value(3), QStringLiteral("override-3"));
    QVERIFY(KLKeySettings::secretTable().value(4) != QStringLiteral("override-3"));
    QFile::remove(KLKeySettings::filePath());
    QCOMPARE(KLKeySettings::requestKey(), QByteArray("m2dj8fkwoq5hzy&p"));
}

void TestConfig::keepsCipherSettingsOutOfPageSettings()
{
    QVERIFY(writeRaw(KLKeySettings::filePath(), "[cipher]\nrequestKey=0123456789abcdef\n"));
    KLConfigManager* config = KLConfigManager::instance();
    QVERIFY(!config->value("cipher/requestKey").isValid());
    QVERIFY(!config->value("requestKey").isValid());
    QVERIFY(config->layerValue("cipher/requestKey").isEmpty());
    QVERIFY(KLKeySettings::filePath() != config->filePath());
    QVERIFY(KLKeySettings::filePath() != config->platformFilePath());
    QFile::remove(KLKeySettings::filePath());
}

void TestConfig::resetsAccountAndSignalsChanges()
{
    KLAccountManager* account = KLAccountManager::Instance();
    QSignalSpy nick(account, &KLAccountManager::sig_accountNickNameChanged);
    QSignalSpy avatar(account, &KLAccountManager::sig_accountAvatarChanged);

    account->setAccountToken("tok-abc");
    account->setAccountRefreshToken("refresh-abc");
    account->setLoginState(true);
    account->setAccountId("4711");
    account->setAccount("someone@example.com");
    account->setAccountNickName("Someone");
    account->setAccountNickName("Someone");
    account->setAccountAvatarFileLocalPath("/tmp/avatar.png");
    QCOMPARE(nick.count(), 1);
    QCOMPARE(avatar.count(), 1);
    QCOMPARE(Kalvo::KLHelper::getUserId(), 4711);
    QCOMPARE(account->getAccountToken(), QStringLiteral("tok-abc"));

    account->resetAccount();
    QCOMPARE(account->getAccountToken(), QString());
    QVERIFY(!account->getLoginState());
    QCOMPARE(account->getAccountId(), QString());
    QCOMPARE(account->getAccount(), QString());
    QCOMPARE(account->getAccountNickName(), QString());
    QCOMPARE(account->getAccountAvatarFileLocalPath(), QString());
    QCOMPARE(Kalvo::KLHelper::getUserId(), -1);
    QCOMPARE(nick.count(), 2);
    QCOMPARE(avatar.count(), 2);

    account->setAccountId("Visitor");
    QCOMPARE(Kalvo::KLHelper::getUserId(), -1);
}

FERROW_TEST_MAIN(TestConfig)
#include "tst_config.moc"
