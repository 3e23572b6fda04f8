#include "testmain.h"

#include "encrypt.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "kllogmanager.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

QByteArray readAllLogs()
{
    QByteArray all;
    const QDir dir(KLLogManager::logDir());
    for (const QString& name : dir.entryList({"*.log"}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

QByteArray lineWith(const QByteArray& text, const QByteArray& marker)
{
    for (const QByteArray& line : text.split('\n')) {
        if (line.contains(marker))
            return line;
    }
    return {};
}

}

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writesFileLineAndFunction_data();
    void writesFileLineAndFunction();
    void rotatesBySize();
    void folderStaysUnderItsCap();
    void keepsSecretsOutOfTheLog();
};

void TestLog::initTestCase()
{
    KLLogManager::init();
    KLLogManager::init();
    QCOMPARE(KLLogManager::logDir(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/log");
}

void TestLog::writesFileLineAndFunction_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("written");
    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("[D]") << false;
    QTest::newRow("info") << int(QtInfoMsg) << QByteArray("[I]") << false;
    QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("[W]") << true;
    QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("[E]") << true;
}

void TestLog::writesFileLineAndFunction()
{
    QFETCH(int, level);
    QFETCH(QByteArray, tag);
    QFETCH(bool, written);
    const QByteArray marker = "marker-" + tag.mid(1, 1) + "-5c1e";
    int line = 0;
    switch (level) {
    case QtDebugMsg: line = __LINE__; qDebug("%s", marker.constData()); break;
    case QtInfoMsg: line = __LINE__; qInfo("%s", marker.constData()); break;
    case QtWarningMsg: line = __LINE__; qWarning("%s", marker.constData()); break;
    default: line = __LINE__; qCritical("%s", marker.constData()); break;
    }

    const QByteArray logged = lineWith(readAllLogs(), marker);
    // The file keeps warnings and errors only.
    if (!written) {
        QVERIFY2(logged.isEmpty(), logged.constData());
        return;
    }
    QVERIFY2(!logged.isEmpty(), marker.constData());
    QVERIFY2(logged.contains(tag), logged.constData());
    QVERIFY2(logged.contains("tst_log.cpp:" + QByteArray::number(line) + ' '), logged.constData());
    QVERIFY2(logged.contains("TestLog::writesFileLineAndFunction"), logged.constData());
    // Starts with the time stamp.
    QVERIFY2(QDateTime::fromString(QString::fromLatin1(logged.left(23)), "yyyy-MM-dd hh:mm:ss.zzz").isValid(),
             logged.constData());
}

void TestLog::rotatesBySize()
{
    KLLogManager::setRotation(4096, 2);
    const QByteArray filler(100, 'r');
    for (int i = 0; i < 200; ++i)
        qWarning("rotation %d %s", i, filler.constData());
    KLLogManager::setRotation(2 * 1024 * 1024, 4);

    const QDir dir(KLLogManager::logDir());
    QVERIFY(QFile::exists(dir.filePath("ferrow.1.log")));
    QVERIFY(QFile::exists(dir.filePath("ferrow.2.log")));
    QVERIFY(!QFile::exists(dir.filePath("ferrow.3.log")));
    QVERIFY(QFileInfo(dir.filePath("ferrow.1.log")).size() < 4096 + 1024);
    // The newest lines are in the current file, the ones before in ferrow.1.log.
    QFile current(KLLogManager::logFilePath());
    QVERIFY(current.open(QIODevice::ReadOnly));
    QFile previous(dir.filePath("ferrow.1.log"));
    QVERIFY(previous.open(QIODevice::ReadOnly));
    const QByteArray both = previous.readAll() + current.readAll();
    QVERIFY(both.contains("rotation 199 "));
    QVERIFY(both.indexOf("rotation 198 ") < both.indexOf("rotation 199 "));
}

// Old files of any name count towards the cap and go first; the newest lines
// stay.
void TestLog::folderStaysUnderItsCap()
{
    const QDir dir(KLLogManager::logDir());
    QFile stale(dir.filePath("Ferrow-old.log"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(40 * 1024, 's'));
    stale.flush();
    QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    stale.close();

    const qint64 cap = 64 * 1024;
    KLLogManager::setRotation(8 * 1024, 100);
    KLLogManager::setFolderCap(cap);
    const QByteArray filler(200, 'c');
    for (int i = 0; i < 2000; ++i)
        qWarning("capped %d %s", i, filler.constData());
    KLLogManager::setFolderCap(16 * 1024 * 1024);
    KLLogManager::setRotation(2 * 1024 * 1024, 4);

    qint64 total = 0;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden))
        total += info.size();
    QVERIFY2(total <= cap, QByteArray::number(total).constData());
    QVERIFY(!stale.exists());
    QVERIFY(readAllLogs().contains("capped 1999 "));
}

void TestLog::keepsSecretsOutOfTheLog()
{
    const QByteArray token = "tok-5ecret-7f3b9a";
    const QByteArray key = "k3yk3yk3yk3yk3y!";
    Kalvo::KLAccountManager::Instance()->setAccountToken(QString::fromLatin1(token));
    Kalvo::KLAccountManager::Instance()->setAccountRefreshToken("refresh-5ecret-1c2d");
    QFile keys(KLKeySettings::filePath());
    QVERIFY(keys.open(QIODevice::WriteOnly | QIODevice::Truncate));
    keys.write("[cipher]\nrequestKey=" + key + "\nprojectKey=" + key + "x\n");
    keys.close();

    HttpTestServer server;
    QVERIFY(server.listen());
    server.setJsonReply("GET", "/user/getInfo", {{"ok", false}}, 401);
    server.setJsonReply("POST", "/feedback/report", {{"ok", false}}, 500);
    Kalvo::KLConfigManager::instance()->setHost("api", server.baseUrl());

    KLHttp http(nullptr, true);
    http.setLoginToken(QString::fromLatin1(token));
    QSignalSpy errors(&http, &KLHttp::signalHttpError);
    http.get("HTTP_USER_INFO", server.baseUrl() + "/user/getInfo");
    http.post("HTTP_REQUEST_FEEDBACK_REPORT", server.baseUrl() + "/feedback/report", {{"content", "x"}});
    http.get("HTTP_REQUEST_GET_IP_REGION", "/user/getIPRegion");
    QTRY_COMPARE(errors.count(), 3);
    QCOMPARE(server.requests().first().header("x-access-token"), token);

    const QString cipher = Encrypt::aesEncrypt("password-5ecret");
    QCOMPARE(Encrypt::aesDecrypt(cipher), QStringLiteral("password-5ecret"));
    KLKeySettings::projectKey();     // wrong length: warns by name only
    Kalvo::KLAccountManager::Instance()->resetAccount();
    QFile::remove(KLKeySettings::filePath());

    const QByteArray logged = readAllLogs();
    QVERIFY(logged.contains("projectKey"));
    QVERIFY(logged.contains("HTTP_USER_INFO"));
    for (const QByteArray& secret : {token, key, QByteArray("refresh-5ecret-1c2d"), QByteArray("password-5ecret"),
                                     QByteArray("m2dj8fkwoq5hzy&p")})
        QVERIFY2(!logged.contains(secret), secret.constData());
}

FERROW_TEST_MAIN(TestLog)
#include "tst_log.moc"
