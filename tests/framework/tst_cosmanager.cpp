#include "testmain.h"

#include "ccosmanager.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFuture>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent>

using Kalvo::KLConfigManager;

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

}

class TestCosManager : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void downloadsFromServer_data();
    void downloadsFromServer();
    void stalledServerGivesUpInTime();
    void asksForCredentialsWhenRefused_data();
    void asksForCredentialsWhenRefused();
    void refusesFileKeysThatLeaveTheStorage_data();
    void refusesFileKeysThatLeaveTheStorage();
    void encodesTheKeyIntoOnePathSegment();
    void encodesEachStepOfAFolderKey();
    void refusesOversizedFiles();
    void readsLocalFolder_data();
    void readsLocalFolder();
    void defaultsToWebFolderStorage();
    void refusesTheGuiThread();

private:
    // Runs the download on a pool thread while this thread serves the
    // loopback server; asText goes through downloadFileByFileKey.
    QByteArray download(const QString& key, bool asText = false);

    HttpTestServer* m_server = nullptr;
};

QByteArray TestCosManager::download(const QString& key, bool asText)
{
    QFuture<QByteArray> future = QtConcurrent::run([key, asText] {
        CCosManager* cos = CCosManager::instance();
        return asText ? cos->downloadFileByFileKey(key).toUtf8() : cos->downloadBinaryFileByFileKey(key);
    });
    QElapsedTimer timer;
    timer.start();
    while (!future.isFinished() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return future.isFinished() ? future.result() : QByteArray("<still running>");
}

void TestCosManager::init()
{
    delete m_server;
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    KLConfigManager::instance()->setHost(QStringLiteral("storage"), m_server->baseUrl());
    KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"), QStringLiteral("400"));
    KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/maxBytes"), QString());
}

void TestCosManager::downloadsFromServer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("closeMidBody");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("found") << 200 << false << QByteArray("<svg>\xe5\x9b\xbe</svg>");
    QTest::newRow("missing") << 404 << false << QByteArray();
    QTest::newRow("server error") << 500 << false << QByteArray();
    QTest::newRow("cut off mid body") << 200 << true << QByteArray();
}

void TestCosManager::downloadsFromServer()
{
    QFETCH(int, status);
    QFETCH(bool, closeMidBody);
    QFETCH(QByteArray, expected);

    HttpTestServer::Reply reply;
    reply.status = status;
    reply.body = status == 200 ? QByteArray("<svg>\xe5\x9b\xbe</svg>") : QByteArray("{\"error\":1}");
    reply.closeMidBody = closeMidBody;
    m_server->setReply("GET", "/shape_1.svg", reply);

    QCOMPARE(download(QStringLiteral("shape_1.svg")), expected);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, QStringLiteral("/shape_1.svg"));
}

void TestCosManager::stalledServerGivesUpInTime()
{
    HttpTestServer::Reply reply;
    reply.body = "late";
    reply.delayMs = 8000;
    m_server->setReply("GET", "/slow.json", reply);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(download(QStringLiteral("slow.json")), QByteArray());
    QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
}

void TestCosManager::asksForCredentialsWhenRefused_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("asks");
    QTest::newRow("401") << 401 << 1;
    QTest::newRow("403") << 403 << 1;
    QTest::newRow("404") << 404 << 0;
}

void TestCosManager::asksForCredentialsWhenRefused()
{
    QFETCH(int, status);
    QFETCH(int, asks);
    HttpTestServer::Reply reply;
    reply.status = status;
    m_server->setReply("GET", "/font.ttf", reply);
    QSignalSpy spy(CCosManager::instance(), &CCosManager::getCosTempSecret);

    QCOMPARE(download(QStringLiteral("font.ttf")), QByteArray());
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), asks);
}

void TestCosManager::refusesFileKeysThatLeaveTheStorage_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("parent") << "../x";
    QTest::newRow("parent alone") << "..";
    QTest::newRow("dots inside") << "a..b";
    QTest::newRow("empty step") << "a//b";
    QTest::newRow("dot step") << "a/./b";
    QTest::newRow("parent step") << "a/../b";
    QTest::newRow("trailing slash") << "a/";
    QTest::newRow("leading slash") << "/etc/passwd";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
}

void TestCosManager::refusesFileKeysThatLeaveTheStorage()
{
    QFETCH(QString, key);
    m_server->setReply("*", "/x", HttpTestServer::Reply{200, "secret", {}, 0, false});
    QCOMPARE(download(key), QByteArray());
    QCOMPARE(m_server->requests().size(), 0);
}

void TestCosManager::encodesTheKeyIntoOnePathSegment()
{
    // The server matches the decoded path; the request must carry it encoded.
    m_server->setReply("GET", "/a?b#c d", HttpTestServer::Reply{200, "ok", {}, 0, false});
    QCOMPARE(download(QStringLiteral("a?b#c d")), QByteArray("ok"));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, QStringLiteral("/a%3Fb%23c%20d"));
}

void TestCosManager::encodesEachStepOfAFolderKey()
{
    m_server->setReply("GET", "/fonts/2024/A b.ttf", HttpTestServer::Reply{200, "font", {}, 0, false});
    QCOMPARE(download(QStringLiteral("fonts/2024/A b.ttf")), QByteArray("font"));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, QStringLiteral("/fonts/2024/A%20b.ttf"));
}

void TestCosManager::refusesOversizedFiles()
{
    KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/maxBytes"), QStringLiteral("1000"));
    m_server->setReply("GET", "/big.bin", HttpTestServer::Reply{200, QByteArray(5000, 'x'), {}, 0, false});
    m_server->setReply("GET", "/small.bin", HttpTestServer::Reply{200, QByteArray(1000, 'y'), {}, 0, false});
    QCOMPARE(download(QStringLiteral("big.bin")), QByteArray());
    QCOMPARE(download(QStringLiteral("small.bin")), QByteArray(1000, 'y'));
}

void TestCosManager::readsLocalFolder_data()
{
    QTest::addColumn<bool>("asFileUrl");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("file") << false << "shape.svg" << QByteArray("<svg/>");
    QTest::newRow("file url base") << true << "shape.svg" << QByteArray("<svg/>");
    QTest::newRow("file in a sub-folder") << false << "sub/inner.svg" << QByteArray("<g/>");
    QTest::newRow("link out of the folder") << false << "sub/out.txt" << QByteArray();
    QTest::newRow("missing") << false << "nothing.svg" << QByteArray();
    QTest::newRow("parent folder file") << false << "../outside.txt" << QByteArray();
    QTest::newRow("folder as key") << false << "sub" << QByteArray();
}

void TestCosManager::readsLocalFolder()
{
    QFETCH(bool, asFileUrl);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);

    QTemporaryDir root;
    const QString storage = root.path() + QStringLiteral("/storage");
    writeFile(storage + QStringLiteral("/shape.svg"), "<svg/>");
    writeFile(root.path() + QStringLiteral("/outside.txt"), "private");
    QDir().mkpath(storage + QStringLiteral("/sub"));
    writeFile(storage + QStringLiteral("/sub/inner.svg"), "<g/>");
    QVERIFY(QFile::link(root.path() + QStringLiteral("/outside.txt"), storage + QStringLiteral("/sub/out.txt")));
    KLConfigManager::instance()->setHost(QStringLiteral("storage"),
        asFileUrl ? QUrl::fromLocalFile(storage).toString() : storage);

    QCOMPARE(download(key), expected);
}

void TestCosManager::defaultsToWebFolderStorage()
{
    QTemporaryDir web;
    writeFile(web.path() + QStringLiteral("/storage/index.json"), "[]");
    QSettings paths(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    paths.setValue(QStringLiteral("Paths/webResPath"), web.path());
    paths.sync();
    KLConfigManager::instance()->setHost(QStringLiteral("storage"), QString());

    QCOMPARE(CCosManager::instance()->storageBase(), web.path() + QStringLiteral("/storage"));
    QCOMPARE(download(QStringLiteral("index.json")), QByteArray("[]"));
    QCOMPARE(download(QStringLiteral("index.json"), true), QByteArray("[]"));
    paths.remove(QStringLiteral("Paths/webResPath"));
}

void TestCosManager::refusesTheGuiThread()
{
    m_server->setReply("GET", "/x.svg", HttpTestServer::Reply{200, "data", {}, 0, false});
    QCOMPARE(CCosManager::instance()->downloadBinaryFileByFileKey(QStringLiteral("x.svg")), QByteArray());
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requests().size(), 0);
}

FERROW_TEST_MAIN(TestCosManager)
#include "tst_cosmanager.moc"
