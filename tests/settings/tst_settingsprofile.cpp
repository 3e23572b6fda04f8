#include "fixtures.h"
#include "filedialoganswer.h"
#include "httptestserver.h"
#include "imgloader.h"
#include "klconfigmanager.h"
#include "klmainframe.h"
#include "klsetting.h"
#include "testmain.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <memory>

namespace {

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    return image;
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header is rewritten to declare width x height.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    char size[8];
    qToBigEndian(width, size);
    qToBigEndian(height, size + 4);
    bytes.replace(16, 8, QByteArray(size, 8));
    char crc[4];
    qToBigEndian(crc32(bytes.mid(12, 17)), crc);
    bytes.replace(29, 4, QByteArray(crc, 4));
    return bytes;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    const QByteArray body = QByteArray(type, 4) + data;
    char crc[4];
    qToBigEndian(crc32(body), crc);
    return QByteArray(length, 4) + body + QByteArray(crc, 4);
}

// A whole, decodable black-and-white PNG of width x height (one bit a pixel,
// so even 100 megapixels stay small in memory and on disk).
QByteArray monoPng(quint32 width, quint32 height)
{
    char header[13];
    qToBigEndian(width, header);
    qToBigEndian(height, header + 4);
    header[8] = 1;   // bit depth
    header[9] = 0;   // grey
    header[10] = header[11] = header[12] = 0;
    const int rowBytes = 1 + int((width + 7) / 8);
    const QByteArray pixels(rowBytes * int(height), '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", QByteArray(header, 13))
           + pngChunk("IDAT", qCompress(pixels, 9).mid(4)) + pngChunk("IEND", QByteArray());
}

QString dataUrl(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QJsonObject bodyOf(const HttpTestServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QList<HttpTestServer::Request> requestsTo(const HttpTestServer& server, const QString& path)
{
    QList<HttpTestServer::Request> found;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (request.path.section('?', 0, 0) == path)
            found << request;
    }
    return found;
}

} // namespace

class TestSettingsProfile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void targetSizes_data();
    void targetSizes();
    void preparedSources_data();
    void preparedSources();
    void oversizedHeaderRefusedBeforeDecoding();
    void secondChoiceWhilePreparing();
    void chosenThroughTheFileDialog();
    void avatarUploadAndProfileUpdate_data();
    void avatarUploadAndProfileUpdate();
    void undecodableAvatarFails();
    void nickname_data();
    void nickname();
    void transportErrorsFail();
    void passwordPageOnPageTwo();
    void confirmedDeletionSignsOut();

private:
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<KLSetting> m_setting;
    QTemporaryDir m_dir;
};

void TestSettingsProfile::init()
{
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    m_setting = std::make_unique<KLSetting>();
    m_setting->setName("Maker");
}

void TestSettingsProfile::cleanup()
{
    m_setting.reset();
    m_server.reset();
    QDir(KLSetting::avatarFolder()).removeRecursively();
}

void TestSettingsProfile::targetSizes_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::newRow("wide photo") << QSize(6000, 4000) << QSize(4096, 2730);
    QTest::newRow("within limits") << QSize(1000, 800) << QSize(1000, 800);
    QTest::newRow("long strip") << QSize(8000, 100) << QSize(4096, 51);
    QTest::newRow("tall") << QSize(3000, 9000) << QSize(1365, 4096);
    QTest::newRow("empty") << QSize(0, 10) << QSize();
}

void TestSettingsProfile::targetSizes()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QCOMPARE(KLSetting::avatarTargetSize(source), target);
}

void TestSettingsProfile::preparedSources_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QSize>("resultSize");
    QTest::newRow("large JPEG") << "photo.jpg" << QSize(6000, 4000) << "crop_source.jpg" << QSize(4096, 2730);
    QTest::newRow("small PNG") << "small.png" << QSize(1000, 800) << "small.png" << QSize(1000, 800);
    QTest::newRow("large PNG") << "large.png" << QSize(5000, 300) << "crop_source.png" << QSize(4096, 245);
    QTest::newRow("large BMP") << "large.bmp" << QSize(4500, 200) << "crop_source.png" << QSize(4096, 182);
    QTest::newRow("small BMP") << "small.bmp" << QSize(300, 200) << "small.bmp" << QSize(300, 200);
}

void TestSettingsProfile::preparedSources()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    QFETCH(QString, result);
    QFETCH(QSize, resultSize);
    const QString path = Fixtures::writeImage(m_dir.path(), fileName, picture(size.width(), size.height()));
    const QString prepared = KLSetting::prepareAvatarSource(path);
    QCOMPARE(QFileInfo(prepared).fileName(), result);
    QCOMPARE(QImageReader(prepared).size(), resultSize);
    if (result.startsWith("crop_source"))
        QCOMPARE(QFileInfo(prepared).absolutePath(), QFileInfo(KLSetting::avatarFolder()).absoluteFilePath());
}

void TestSettingsProfile::oversizedHeaderRefusedBeforeDecoding()
{
    QFile file(m_dir.filePath("huge.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngHeaderOnly(20000, 20000));
    file.close();
    QCOMPARE(ImgLoader::headerSize(pngHeaderOnly(20000, 20000)), QSize(20000, 20000));
    QVERIFY(KLSetting::prepareAvatarSource(file.fileName()).isEmpty());
    // A whole picture just over the pixel limit, which would decode and fit
    // well enough: only the header check refuses it.
    const QByteArray over = monoPng(10001, 10000);
    QVERIFY(ImgLoader::sizeAllowed(QSize(10000, 10000)));
    QVERIFY(!ImgLoader::sizeAllowed(ImgLoader::headerSize(over)));
    QImageReader whole(Fixtures::writeBytes(m_dir.path(), "over.png", over));
    QCOMPARE(whole.size(), QSize(10001, 10000));
    QVERIFY(KLSetting::prepareAvatarSource(whole.fileName()).isEmpty());
    QVERIFY(!QFile::exists(QDir(KLSetting::avatarFolder()).filePath("crop_source.png")));
    QVERIFY(KLSetting::prepareAvatarSource(m_dir.filePath("missing.png")).isEmpty());
    QFile text(m_dir.filePath("notes.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    QVERIFY(KLSetting::prepareAvatarSource(text.fileName()).isEmpty());
}

void TestSettingsProfile::secondChoiceWhilePreparing()
{
    const QString first = Fixtures::writeImage(m_dir.path(), "first.jpg", picture(6000, 4000));
    const QString second = Fixtures::writeImage(m_dir.path(), "second.png", picture(100, 100));
    QSignalSpy crops(m_setting.get(), &KLSetting::startCropAvatar);
    QSignalSpy loading(m_setting.get(), &KLSetting::compressImage);
    QVERIFY(m_setting->prepareAvatarSourceIfNeededAsync(first));
    QVERIFY(!m_setting->prepareAvatarSourceIfNeededAsync(second));
    QVERIFY(crops.wait(20000));
    QCOMPARE(crops.size(), 1);
    QVERIFY(crops.at(0).at(0).toString().startsWith("file:///"));
    QVERIFY(crops.at(0).at(0).toString().endsWith("crop_source.jpg"));
    QCOMPARE(loading.size(), 2);
    QCOMPARE(loading.at(0).at(0).toBool(), false);
    QCOMPARE(loading.at(1).at(0).toBool(), true);
}

void TestSettingsProfile::chosenThroughTheFileDialog()
{
    const QString path = Fixtures::writeImage(m_dir.path(), "me.png", picture(400, 300));
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer.stop();
            acceptFileDialogWith(dialog, path);
        }
    });
    timer.start();
    QSignalSpy crops(m_setting.get(), &KLSetting::startCropAvatar);
    m_setting->getAvatarUrl();
    QTRY_COMPARE(crops.size(), 1);
    QCOMPARE(crops.at(0).at(0).toString(), QUrl::fromLocalFile(path).toString());
}

void TestSettingsProfile::avatarUploadAndProfileUpdate_data()
{
    QTest::addColumn<QByteArray>("uploadReply");
    QTest::addColumn<bool>("updateSent");
    QTest::addColumn<QString>("sentUrl");
    QTest::addColumn<bool>("success");
    QTest::newRow("accepted")
        << QByteArray(R"({"ok":true,"data":{"fileKey":"k1","fileUrl":"https://cdn.example/a.png"}})") << true
        << "https://cdn.example/a.png" << true;
    QTest::newRow("no fileUrl") << QByteArray(R"({"ok":true,"data":{"fileKey":"k1"}})") << true << "" << true;
    QTest::newRow("refused") << QByteArray(R"({"ok":false,"msg":"no"})") << false << "" << false;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << false << "" << false;
}

void TestSettingsProfile::avatarUploadAndProfileUpdate()
{
    QFETCH(QByteArray, uploadReply);
    QFETCH(bool, updateSent);
    QFETCH(QString, sentUrl);
    QFETCH(bool, success);
    HttpTestServer::Reply upload;
    upload.body = uploadReply;
    m_server->setReply("*", "/user/avatar/upload", upload);
    m_server->setJsonReply("POST", "/user/update", QJsonObject{{"ok", true}});
    QSignalSpy results(m_setting.get(), &KLSetting::updateAvatarResult);
    QSignalSpy synced(m_setting.get(), &KLSetting::synchronizeUserInfo);
    m_setting->uploadAvatar(dataUrl(picture(200, 200)));
    QVERIFY(results.wait(5000));
    QCOMPARE(results.at(0).at(0).toBool(), success);
    const auto uploads = requestsTo(*m_server, "/user/avatar/upload");
    QCOMPARE(uploads.size(), 1);
    QVERIFY(uploads.at(0).path.contains("userUploadType=4"));
    const auto updates = requestsTo(*m_server, "/user/update");
    QCOMPARE(updates.size(), updateSent ? 1 : 0);
    if (updateSent) {
        const QJsonObject body = bodyOf(updates.at(0));
        QCOMPARE(body.value("fileUrl").toString(), sentUrl);
        QCOMPARE(body.value("name").toString(), QString("Maker"));
        QCOMPARE(synced.size(), 1);
        QVERIFY(synced.at(0).at(0).toString().endsWith("1.png"));
    }
}

void TestSettingsProfile::undecodableAvatarFails()
{
    QSignalSpy results(m_setting.get(), &KLSetting::updateAvatarResult);
    m_setting->uploadAvatar("data:image/png;base64,AAAA");
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    // a whole picture over the pixel limit is not decoded either
    const QByteArray over = monoPng(10001, 10000);
    QVERIFY(!QImage::fromData(over).isNull());
    m_setting->uploadAvatar("data:image/png;base64," + QString::fromLatin1(over.toBase64()));
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(1).at(0).toBool(), false);
    QVERIFY(!QFile::exists(QDir(KLSetting::avatarFolder()).filePath("1.png")));
    QCOMPARE(m_server->requests().size(), 0);
}

void TestSettingsProfile::nickname_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("results");
    QTest::addColumn<QString>("name");
    QTest::newRow("renamed") << "New name" << R"({"ok":true})" << true << 1 << "New name";
    QTest::newRow("refused") << "New name" << R"({"ok":false})" << true << 1 << "Maker";
    QTest::newRow("unchanged") << "Maker" << "" << false << 0 << "Maker";
    QTest::newRow("21 characters") << QString(21, 'x') << "" << false << 1 << "Maker";
    QTest::newRow("empty") << "  " << "" << false << 1 << "Maker";
    QTest::newRow("pasted lines") << "Two\nlines" << R"({"ok":true})" << true << 1 << "Two lines";
}

void TestSettingsProfile::nickname()
{
    QFETCH(QString, typed);
    QFETCH(QString, reply);
    QFETCH(bool, sent);
    QFETCH(int, results);
    QFETCH(QString, name);
    HttpTestServer::Reply answer;
    answer.body = reply.toUtf8();
    m_server->setReply("POST", "/user/update", answer);
    QSignalSpy done(m_setting.get(), &KLSetting::updateNicknameResult);
    m_setting->changeNickname(typed);
    if (sent)
        QVERIFY(done.wait(5000));
    QCOMPARE(done.size(), results);
    QCOMPARE(requestsTo(*m_server, "/user/update").size(), sent ? 1 : 0);
    QCOMPARE(m_setting->name(), name);
}

void TestSettingsProfile::transportErrorsFail()
{
    HttpTestServer::Reply broken;
    broken.body = QByteArray(R"({"ok":true,"data":{"fileUrl":"https://cdn.example/a.png"}})");
    broken.closeMidBody = true;
    m_server->setReply("POST", "/user/update", broken);
    m_server->setReply("*", "/user/avatar/upload", broken);
    QSignalSpy names(m_setting.get(), &KLSetting::updateNicknameResult);
    m_setting->changeNickname("Other");
    QVERIFY(names.wait(5000));
    QCOMPARE(names.at(0).at(0).toBool(), false);
    QCOMPARE(m_setting->name(), QString("Maker"));
    QSignalSpy avatars(m_setting.get(), &KLSetting::updateAvatarResult);
    m_setting->uploadAvatar(dataUrl(picture(50, 50)));
    QVERIFY(avatars.wait(5000));
    QCOMPARE(avatars.at(0).at(0).toBool(), false);
}

void TestSettingsProfile::passwordPageOnPageTwo()
{
    QSignalSpy asked(m_setting.get(), &KLSetting::showAccountWindowRequested);
    m_setting->showResetPasswordPage();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), QString("2"));
    QCOMPARE(asked.at(0).at(1).toBool(), false);
}

void TestSettingsProfile::confirmedDeletionSignsOut()
{
    m_server->setJsonReply("POST", "/user/destroy", QJsonObject{{"ok", true}});
    m_setting->setLoggedIn(true);
    QSignalSpy signedOut(KLMainFrame::instance(), &KLMainFrame::sigLogout);
    QSignalSpy state(m_setting.get(), &KLSetting::loggedIndChanged);
    m_setting->deleteAccount("too many mats");
    QVERIFY(state.wait(5000));
    QCOMPARE(signedOut.size(), 1);
    QVERIFY(!m_setting->loggedIn());
    QCOMPARE(bodyOf(requestsTo(*m_server, "/user/destroy").at(0)).value("destroyReason").toString(),
             QString("too many mats"));
}

FERROW_TEST_MAIN(TestSettingsProfile)
#include "tst_settingsprofile.moc"
