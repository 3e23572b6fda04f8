#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "common.h"
#include "devicemanager.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klsetting.h"
#include "klsettingshost.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <memory>

namespace {

QByteArray packBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xff);
    return bytes;
}

bool sawPackStart(const AsciiPeer& peer)
{
    for (const QByteArray& command : peer.commands()) {
        if (command.startsWith(QByteArray::fromHex("1f1414")))
            return true;
    }
    return false;
}

bool sawCommand(const AsciiPeer& peer, const QByteArray& word)
{
    for (const QByteArray& command : peer.commands()) {
        if (command.contains(word))
            return true;
    }
    return false;
}

// The machine language list offering one pack of the code at url, with the
// digests and length the offer names (empty or -1: not named).
void offerPack(KLSetting* setting, int code, const QString& url, const QByteArray& sha256Hex,
               const QByteArray& md5Hex = QByteArray(), qint64 size = -1)
{
    QJsonObject file{{"fileUrl", url}};
    if (!sha256Hex.isEmpty())
        file.insert("sha256", QString::fromLatin1(sha256Hex));
    if (!md5Hex.isEmpty())
        file.insert("md5", QString::fromLatin1(md5Hex));
    if (size >= 0)
        file.insert("fileSize", size);
    const QJsonObject package{{"langMachineCode", code}, {"originName", "Pack"}, {"packageFile", QJsonArray{file}}};
    setting->getMachineLanguageFinished(
        QJsonDocument(QJsonObject{{"data", QJsonArray{package}}}).toJson(QJsonDocument::Compact));
}

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

// Machine languages and their packs: the T7 peer on a pseudo-terminal, the
// packs from the loopback server.
class TestSettingsPacks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noDownloadForBuiltInOrLoadedCodes_data();
    void noDownloadForBuiltInOrLoadedCodes();
    void newPackSavedSentAndShown();
    void failedDownloadSendsNothing_data();
    void failedDownloadSendsNothing();
    void packNotAsOfferedSendsNothing_data();
    void packNotAsOfferedSendsNothing();

private:
    std::unique_ptr<AsciiPeer> m_peer;
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<KLSettingsHost> m_host;
};

void TestSettingsPacks::initTestCase()
{
    m_peer = std::make_unique<AsciiPeer>(AsciiPeer::T7);
    QVERIFY(m_peer->open());
    AdapterTest::connectToPeer(Kalvo::DeviceManager::instance(), m_peer->portPath());
}

void TestSettingsPacks::init()
{
    Kalvo::KL_DEVICE_DATA device;
    device.typeName = "M814";
    device.series = "Nova Notch Max";
    device.connected = true;
    Common::Instance()->setCurrentDeviceData(device);
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    m_peer->clear();
    m_peer->setLcdText("System:Brightness=3,ShowLanguage=0,Lug2=7");
    m_host = std::make_unique<KLSettingsHost>();
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
}

void TestSettingsPacks::cleanup()
{
    m_host.reset();
    m_server.reset();
}

void TestSettingsPacks::noDownloadForBuiltInOrLoadedCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("slotCommand");
    QTest::newRow("English in slot 0") << 1 << QByteArray("SSSDDDLCDSHOLUG:0;");
    QTest::newRow("German in slot 1") << 3 << QByteArray("SSSDDDLCDSHOLUG:1;");
    QTest::newRow("slot 2 holds it") << 7 << QByteArray("SSSDDDLCDSHOLUG:2;");
}

void TestSettingsPacks::noDownloadForBuiltInOrLoadedCodes()
{
    QFETCH(int, code);
    QFETCH(QByteArray, slotCommand);
    QSignalSpy results(m_host->settingService(), &KLSetting::setMachineLanguageResult);
    m_host->checkMachineLang(code, m_server->baseUrl() + "/pack.bin");
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), true);
    QCOMPARE(results.at(0).at(1).toInt(), 1);
    QTRY_VERIFY(sawCommand(*m_peer, slotCommand));
    QCOMPARE(m_server->requests().size(), 0);
    QVERIFY(!sawPackStart(*m_peer));
}

void TestSettingsPacks::newPackSavedSentAndShown()
{
    const QByteArray pack = packBytes(20000);
    HttpTestServer::Reply reply;
    reply.body = pack;
    m_server->setReply("GET", "/pack8.bin", reply);
    const QString path = KLSettingsHost::languagePackPath(8);
    QFile::remove(path);
    offerPack(m_host->settingService(), 8, m_server->baseUrl() + "/pack8.bin", sha256Hex(pack), QByteArray(),
              pack.size());
    QSignalSpy results(m_host->settingService(), &KLSetting::setMachineLanguageResult);
    bool fileBeforeTransfer = false;
    // a context that ends with this function: the lambda holds its locals
    QObject watch;
    connect(m_peer.get(), &AsciiPeer::sig_command, &watch, [&](const QByteArray& command) {
        if (command.startsWith(QByteArray::fromHex("1f1414")))
            fileBeforeTransfer = QFileInfo(path).size() == pack.size();
    });
    m_host->checkMachineLang(8, m_server->baseUrl() + "/pack8.bin");
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->langComplete(), 15000);
    QVERIFY(fileBeforeTransfer);
    QCOMPARE(m_peer->langPack(), pack);
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), true);
    QCOMPARE(results.at(0).at(1).toInt(), 0);
    QTRY_VERIFY(sawCommand(*m_peer, "SSSDDDLCDSHOLUG:2;"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), pack);
}

void TestSettingsPacks::failedDownloadSendsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("requested");
    QTest::newRow("missing pack") << "/missing.bin" << "" << true;
    QTest::newRow("empty pack") << "/empty.bin" << "" << true;
    QTest::newRow("pack above the limit") << "/big.bin" << "1000" << true;
    QTest::newRow("address not allowed") << "http://example.invalid/pack.bin" << "" << false;
}

void TestSettingsPacks::failedDownloadSendsNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, limit);
    QFETCH(bool, requested);
    HttpTestServer::Reply empty;
    m_server->setReply("GET", "/empty.bin", empty);
    HttpTestServer::Reply big;
    big.fillBytes = 5000;
    m_server->setReply("GET", "/big.bin", big);
    Kalvo::KLConfigManager::instance()->setLayerValue("settings/maxLanguagePackBytes", limit);
    QSignalSpy results(m_host->settingService(), &KLSetting::setMachineLanguageResult);
    QSignalSpy hidden(m_host.get(), &KLSettingsHost::sig_hideLoading2);
    const QString url = path.startsWith("http") ? path : m_server->baseUrl() + path;
    offerPack(m_host->settingService(), 9, url, sha256Hex(QByteArray(5000, 'f')));
    m_host->checkMachineLang(9, url);
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    QCOMPARE(results.at(0).at(1).toInt(), 0);
    QVERIFY(hidden.size() >= 1);
    QCOMPARE(!m_server->requests().isEmpty(), requested);
    Kalvo::KLConfigManager::instance()->setLayerValue("settings/maxLanguagePackBytes", QString());
    // nothing reaches the machine, and a later answer of the link finds no handler
    QCoreApplication::processEvents();
    QVERIFY(!sawPackStart(*m_peer));
    QVERIFY(!QFileInfo::exists(KLSettingsHost::languagePackPath(9)));
    emit Kalvo::DeviceManager::instance()->sig_upgradeLangStatu(true);
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), 1);
}

// A pack is sent only as the list offered it: from the service host, whole,
// of the offered length and digest, within the deadline; else nothing goes
// to the machine and the page hears of the failure.
void TestSettingsPacks::packNotAsOfferedSendsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("digest differs") << "digest";
    QTest::newRow("md5 differs") << "md5";
    QTest::newRow("no digest offered") << "nodigest";
    QTest::newRow("short chunked body") << "short";
    QTest::newRow("not the offered address") << "unoffered";
    QTest::newRow("host that is no service host") << "otherhost";
    QTest::newRow("server that drips past the deadline") << "drip";
}

void TestSettingsPacks::packNotAsOfferedSendsNothing()
{
    QFETCH(QString, how);
    const QByteArray pack = packBytes(4000);
    HttpTestServer::Reply reply;
    reply.body = pack;
    if (how == "short") {
        reply.body = pack.left(1500);
        reply.noLength = true;
    } else if (how == "drip") {
        reply.body = pack.left(200);
        reply.dripMs = 50;
        Kalvo::KLConfigManager::instance()->setLayerValue("settings/languagePackDeadlineMs", "1500");
    }
    m_server->setReply("GET", "/pack9.bin", reply);
    QString url = m_server->baseUrl() + "/pack9.bin";
    QString asked = url;
    QByteArray sha = sha256Hex(pack);
    QByteArray md5;
    if (how == "digest")
        sha = sha256Hex("another pack");
    else if (how == "md5")
        md5 = QCryptographicHash::hash("another pack", QCryptographicHash::Md5).toHex();
    else if (how == "nodigest")
        sha.clear();
    else if (how == "unoffered")
        asked = m_server->baseUrl() + "/other9.bin";
    else if (how == "otherhost") {
        url.replace("127.0.0.1", "localhost");
        asked = url;
    }
    offerPack(m_host->settingService(), 9, url, sha, md5, how == "short" ? pack.size() : -1);
    QSignalSpy results(m_host->settingService(), &KLSetting::setMachineLanguageResult);
    QSignalSpy hidden(m_host.get(), &KLSettingsHost::sig_hideLoading2);
    m_host->checkMachineLang(9, asked);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 15000);
    Kalvo::KLConfigManager::instance()->setLayerValue("settings/languagePackDeadlineMs", QString());
    QCOMPARE(results.at(0).at(0).toBool(), false);
    QVERIFY(hidden.size() >= 1);
    QCoreApplication::processEvents();
    QVERIFY(!sawPackStart(*m_peer));
    QVERIFY(!QFileInfo::exists(KLSettingsHost::languagePackPath(9)));
    emit Kalvo::DeviceManager::instance()->sig_upgradeLangStatu(true);
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), 1);
}

FERROW_TEST_MAIN(TestSettingsPacks)
#include "tst_settingspacks.moc"
