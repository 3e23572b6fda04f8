/*
 * Drives the update object from download to installation and judges it by its signals, toasts,
 * files and started commands. One local server speaks TLS and one plain HTTP; the install command
 * is a script that appends its arguments to a marker file. init() sets up a working case with
 * folder, servers, script and publisher key, and a test then changes the one thing it is about.
 * Further tests cover restarting through the launcher, calls from QML and the card that announces
 * a version.
 */
#include "testmain.h"

#include "cglobalnotifycenter.h"
#include "httptestserver.h"
#include "klcodesignature.h"
#include "klconfigmanager.h"
#include "klkeysettings.h"
#include "klpath.h"
#include "kltoast.h"
#include "update.h"
#include "updatedescriptionview.h"
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

using namespace Kalvo;

namespace {

// Lets unique_ptr release OpenSSL keys; it is not called for a null pointer.
struct KeyFree { void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); } };
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// Takes over the BIO: the bytes are copied out first, because the pointer leads into memory that
// BIO_free() releases.
QByteArray drain(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray bytes(data, int(size));
    BIO_free(bio);
    return bytes;
}

// Gives the "BEGIN PUBLIC KEY" text form, which init() stores in the key settings and verifyFile()
// is given directly.
QByteArray publicPem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    return drain(bio);
}

QByteArray privatePem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // The null cipher and password arguments leave the key unencrypted, so QSslKey can read it
    // without a passphrase.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    return drain(bio);
}

// Signs the SHA-256 digest of the data. The signature is returned raw, as the server then sends it
// in the ".sig" reply.
QByteArray sign(EVP_PKEY* key, const QByteArray& data)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t size = 0;
    EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key);
    // With no buffer this call only reports the largest size the signature can have.
    EVP_DigestSign(ctx, nullptr, &size, reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()));
    QByteArray signature(int(size), '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &size,
                   reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()));
    EVP_MD_CTX_free(ctx);
    // An EC signature varies in length from one signing to the next and is often shorter than the
    // reported maximum, so the unused tail is cut off.
    signature.resize(int(size));
    return signature;
}

// A self-signed server certificate for 127.0.0.1, valid for a day.
QSslCertificate makeCertificate(EVP_PKEY* key)
{
    X509* x509 = X509_new();
    // The field counts from zero, so 2 means version 3, the version that may carry extensions.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Starts an hour in the past, so a small clock difference does not make the certificate not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    // Issuer equal to subject makes it self-signed, so it can be added as its own authority in
    // initTestCase().
    X509_set_issuer_name(x509, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x509, x509, nullptr, nullptr, 0);
    // A client that connects to an address looks for it among these entries, so the common name
    // alone would not do.
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, san, -1);
    // X509_add_ext() stored a copy, so this one still has to be freed.
    X509_EXTENSION_free(san);
    // Comes last, because the signature covers the fields and the extension set above.
    X509_sign(x509, key, EVP_sha256());
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, x509);
    X509_free(x509);
    return QSslCertificate(drain(bio), QSsl::Pem);
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

HttpTestServer::Reply body(const QByteArray& bytes, int status = 200)
{
    HttpTestServer::Reply reply;
    reply.status = status;
    reply.body = bytes;
    return reply;
}

HttpTestServer::Reply redirectTo(const QString& location)
{
    HttpTestServer::Reply reply;
    reply.status = 302;
    reply.headers.append({"Location", location.toUtf8()});
    return reply;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing file and an empty one both give empty bytes; compare with known content where that
    // matters.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The updater reports failure as a negative progress value, so one spy serves for both progress
// and failure.
bool hasFailure(const QSignalSpy& spy)
{
    for (const QList<QVariant>& call : spy)
        if (call.value(0).toDouble() < 0)
            return true;
    return false;
}

// A shown toast whose text holds the text.
bool toastShows(const QString& text)
{
    // The test holds no pointer to a toast the program shows, so it searches the widgets of the
    // whole application.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* toast = qobject_cast<KLToast*>(widget);
        if (!toast || !toast->isVisible())
            continue;
        for (QLabel* label : toast->findChildren<QLabel*>())
            if (label->text().contains(text))
                return true;
    }
    return false;
}

// Messages whose text holds the needle, counted while the object lives.
class MessageCounter
{
public:
    // A message handler is a plain function without an object, so the state is static and only one
    // counter may live at a time.
    explicit MessageCounter(const QString& needle)
    {
        s_needle = needle;
        s_count = 0;
        s_previous = qInstallMessageHandler(&MessageCounter::handle);
    }
    ~MessageCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(s_needle))
            ++s_count;
        // Passed on to the handler that was there before, so counting hides nothing from the test
        // log.
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QString s_needle;
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// Runs the event loop until the update object quits it (0), reports a
// failure (1) or the guard runs out (2).
int runUntilQuitOrFailure(update& updater, const std::function<void()>& start)
{
    // Failures must end the loop at once; without this a refused download would be told apart only
    // by the guard's timeout.
    const QMetaObject::Connection failure = QObject::connect(&updater, &update::updateProgress, [](double value) {
        if (value < 0)
            QCoreApplication::exit(1);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(20000);
    // Started from inside the loop, because exit() and quit() have no effect before exec() runs,
    // and a call that fails at once would be lost.
    QTimer::singleShot(0, start);
    const int result = QCoreApplication::exec();
    // The updater belongs to the caller and may signal again later, when no loop of this function
    // is running.
    QObject::disconnect(failure);
    return result;
}

// One value for each way a download can go wrong; the switch in refusedDownloadStartsNothing()
// turns it into server replies or settings.
enum Failure {
    InstallerNotFound,
    InstallerServerError,
    InstallerNotOk,
    InstallerCutOff,
    InstallerOverPlainHttp,
    RedirectToPlainHttp,
    SignatureMissing,
    SignatureByOtherKey,
    SignatureOfOtherContent,
    SignatureGarbage,
    SignatureEmpty,
    SignatureTooLong,
    NoPublisherKey,
    PublisherKeyGarbage,
};

}

// Lets the test table store the enum in a column and QFETCH read it back.
Q_DECLARE_METATYPE(Failure)

class TestSelfUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportsProgressOnlyWithALength_data();
    void reportsProgressOnlyWithALength();
    void refusedDownloadStartsNothing_data();
    void refusedDownloadStartsNothing();
    void verifiedInstallerGoesToTheInstallCommand_data();
    void verifiedInstallerGoesToTheInstallCommand();
    void retryDeletesThePartialFile_data();
    void retryDeletesThePartialFile();
    void cleanupStopsAndDeletesARunningDownload();
    void secondDownloadReplacesTheRunningOne();
    void installerFileNameIsPlain_data();
    void installerFileNameIsPlain();
    void signatureCheckAcceptsRsaAndEcKeys_data();
    void signatureCheckAcceptsRsaAndEcKeys();

    void launcherComesFromInstallPathOrProgramFolder_data();
    void launcherComesFromInstallPathOrProgramFolder();
    void restartIsScheduledOnceWhilePending();
    void restartStartsTheLauncherInItsFolder();
    void qmlReachesTheUpdateObject();

    void forcedCardCannotBeDismissed_data();
    void forcedCardCannotBeDismissed();
    void updateLaterCarriesTheGivenVersion();
    void cardStaysCentredInItsParent_data();
    void cardStaysCentredInItsParent();

private:
    QString installerUrl(const QString& name = QStringLiteral("/dl/ferrow-2.0.0.run")) const
    {
        return m_https->baseUrl() + name;
    }
    // Serves the installer and its valid signature at name.
    void serve(const QString& name, const QByteArray& installer);
    // The setting lives in a shared manager and outlasts a test; init() sets it again each time.
    void setInstallCommand(const QString& command);
    QStringList markerLines() const;

    // The publisher signs installers and its public half is the configured key. The stranger makes
    // well-formed signatures that must not count. The third key serves only the TLS server.
    Key m_publisher;
    Key m_stranger;
    Key m_tlsKey;
    QSslCertificate m_certificate;
    QSslKey m_sslKey;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HttpTestServer> m_https;
    std::unique_ptr<HttpTestServer> m_http;
    QString m_marker;
    QString m_script;
};

void TestSelfUpdate::initTestCase()
{
    QVERIFY(QSslSocket::supportsSsl());
    m_publisher.reset(EVP_EC_gen("P-256"));
    m_stranger.reset(EVP_EC_gen("P-256"));
    m_tlsKey.reset(EVP_EC_gen("P-256"));
    QVERIFY(m_publisher && m_stranger && m_tlsKey);
    m_certificate = makeCertificate(m_tlsKey.get());
    m_sslKey = QSslKey(privatePem(m_tlsKey.get()), QSsl::Ec);
    QVERIFY(!m_certificate.isNull());
    QVERIFY(!m_sslKey.isNull());
    // The test trusts its own server; the program itself is not told anything.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_certificate);
    // Applies to connections made afterwards in this process, so it has to happen before a test
    // downloads anything.
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void TestSelfUpdate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_https = std::make_unique<HttpTestServer>();
    // The certificate is in place before the server listens, so the first connection already gets
    // TLS.
    m_https->setTls(m_certificate, m_sslKey);
    QVERIFY(m_https->listen());
    m_http = std::make_unique<HttpTestServer>();
    QVERIFY(m_http->listen());

    // The install command records its arguments, one run per line.
    m_marker = m_dir->filePath(QStringLiteral("ran.txt"));
    m_script = m_dir->filePath(QStringLiteral("install.sh"));
    QFile script(m_script);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Writes the argument count, a colon and the arguments joined by spaces. One argument
    // "/a/b.run" gives the line "1:/a/b.run"; appending keeps a second run visible as a second
    // line.
    script.write("#!/bin/sh\necho \"$#:$*\" >> '" + m_marker.toUtf8() + "'\n");
    script.close();
    // Without the execute permission the script could not be started as a command.
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QSettings keys(KLKeySettings::filePath(), QSettings::IniFormat);
    keys.setValue(QStringLiteral("update/publicKey"), QString::fromLatin1(publicPem(m_publisher.get())));
    // Written out now, because the program reads the file through an object of its own.
    keys.sync();
    setInstallCommand(m_script);
}

void TestSelfUpdate::cleanup()
{
    // Notices of one case must not answer for the next.
    QList<QPointer<KLToast>> toasts;
    // Collected first and deleted afterwards. A toast that goes together with another one leaves a
    // null QPointer, which deleting ignores.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* toast = qobject_cast<KLToast*>(widget))
            toasts.append(toast);
    qDeleteAll(toasts);
    QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    // The launcher tests store this value in the user's settings, where it would steer the next
    // test.
    user.remove(QStringLiteral("InstallPath"));
    user.sync();
    m_https.reset();
    m_http.reset();
}

void TestSelfUpdate::setInstallCommand(const QString& command)
{
    KLConfigManager::instance()->setLayerValue(QStringLiteral("update/installCommand"), command);
}

// The signature's address is the installer's with ".sig" added. Tests that need a fault call this
// first and then set one of the two replies anew.
void TestSelfUpdate::serve(const QString& name, const QByteArray& installer)
{
    m_https->setReply("GET", name, body(installer));
    m_https->setReply("GET", name + QStringLiteral(".sig"), body(sign(m_publisher.get(), installer)));
}

QStringList TestSelfUpdate::markerLines() const
{
    // One entry for each run of the script; the list is empty while the file does not exist, so it
    // can be polled.
    return QString::fromUtf8(readAll(m_marker)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestSelfUpdate::reportsProgressOnlyWithALength_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::newRow("length given") << true;
    QTest::newRow("no length") << false;
}

void TestSelfUpdate::reportsProgressOnlyWithALength()
{
    QFETCH(bool, withLength);
    // The odd 17 bytes keep the size from being a multiple of a round block, so a lost last piece
    // would show in the comparison.
    const QByteArray installer = randomBytes(3 * 1024 * 1024 + 17);
    serve(QStringLiteral("/dl/ferrow-2.0.0.run"), installer);
    HttpTestServer::Reply reply = body(installer);
    reply.noLength = !withLength;
    m_https->setReply("GET", QStringLiteral("/dl/ferrow-2.0.0.run"), reply);
    // No install command: the user is told where the checked file is.
    setInstallCommand(QString());

    update updater;
    QSignalSpy progress(&updater, &update::updateProgress);
    updater.downloadNewVersion(QStringLiteral("2.0.0"), installerUrl());
    const QString path = updater.downloadFilePath();
    // The name is made from the version and the suffix of the address, not from the file name
    // "ferrow-2.0.0".
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("2.0.0.run"));
    QVERIFY(path.startsWith(KLPath::getAppCachePath()));
    // The toast naming the file comes at the end, after the check, so it marks the point where the
    // file can be compared.
    QTRY_VERIFY_WITH_TIMEOUT(toastShows(QDir::toNativeSeparators(path)), 20000);

    QCOMPARE(readAll(path), installer);
    QVERIFY(!hasFailure(progress));
    // Without a length no share can be worked out, so no invented percentage may appear on the
    // way.
    if (!withLength) {
        // Nothing while the data arrives; at most the transfer's own final count.
        QVERIFY(progress.count() <= 1);
        for (const QList<QVariant>& call : progress)
            QCOMPARE(call.value(0).toDouble(), 100.0);
        return;
    }
    QVERIFY(!progress.isEmpty());
    double last = 0;
    for (const QList<QVariant>& call : progress) {
        // Equal values in a row are allowed, a step back is not.
        QVERIFY(call.value(0).toDouble() >= last);
        last = call.value(0).toDouble();
    }
    QCOMPARE(last, 100.0);
    // With no command configured the script from init() must not have run.
    QVERIFY(!QFile::exists(m_marker));
    // After a finished download cleaning up removes nothing.
    updater.cleanupDownload();
    QCOMPARE(readAll(path), installer);
}

void TestSelfUpdate::refusedDownloadStartsNothing_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::newRow("installer 404") << InstallerNotFound;
    QTest::newRow("installer 500") << InstallerServerError;
    QTest::newRow("installer 203") << InstallerNotOk;
    QTest::newRow("installer cut off") << InstallerCutOff;
    QTest::newRow("installer over http") << InstallerOverPlainHttp;
    QTest::newRow("redirect to http") << RedirectToPlainHttp;
    QTest::newRow("signature missing") << SignatureMissing;
    QTest::newRow("signature by another key") << SignatureByOtherKey;
    QTest::newRow("signature of other content") << SignatureOfOtherContent;
    QTest::newRow("signature garbage") << SignatureGarbage;
    QTest::newRow("signature empty") << SignatureEmpty;
    QTest::newRow("signature too long") << SignatureTooLong;
    QTest::newRow("no publisher key") << NoPublisherKey;
    QTest::newRow("publisher key garbage") << PublisherKeyGarbage;
}

// Starts from an installer and signature that would be accepted and spoils one thing, so that a
// refusal can be traced to it.
void TestSelfUpdate::refusedDownloadStartsNothing()
{
    QFETCH(Failure, failure);
    const QString name = QStringLiteral("/dl/ferrow-2.0.0.run");
    const QString sigName = name + QStringLiteral(".sig");
    const QByteArray installer = randomBytes(64 * 1024);
    serve(name, installer);
    QString url = installerUrl(name);
    switch (failure) {
    case InstallerNotFound:
        m_https->setReply("GET", name, body("gone", 404));
        break;
    case InstallerServerError:
        m_https->setReply("GET", name, body("broken", 500));
        break;
    case InstallerNotOk:
        // A signed file, but the answer is not a plain 200.
        m_https->setReply("GET", name, body(installer, 203));
        break;
    // The reply promises the full length but the connection ends early, so what arrived must not
    // count as the whole file.
    case InstallerCutOff: {
        HttpTestServer::Reply reply = body(installer);
        reply.closeMidBody = true;
        m_https->setReply("GET", name, reply);
        break;
    }
    // The plain server offers a valid pair, so the refusal has to come from the scheme, not from
    // the content.
    case InstallerOverPlainHttp:
        m_http->setReply("GET", name, body(installer));
        m_http->setReply("GET", sigName, body(sign(m_publisher.get(), installer)));
        url = m_http->baseUrl() + name;
        break;
    // Here the first address is https, and the switch to http happens at the redirect. The target
    // again holds a valid pair.
    case RedirectToPlainHttp:
        m_http->setReply("GET", name, body(installer));
        m_http->setReply("GET", sigName, body(sign(m_publisher.get(), installer)));
        m_https->setReply("GET", name, redirectTo(m_http->baseUrl() + name));
        break;
    case SignatureMissing:
        m_https->setReply("GET", sigName, body("no", 404));
        break;
    // A correct signature of the right content, made with a key that is not the configured one.
    case SignatureByOtherKey:
        m_https->setReply("GET", sigName, body(sign(m_stranger.get(), installer)));
        break;
    case SignatureOfOtherContent:
        // The right key, but for content that is one byte longer than what is served.
        m_https->setReply("GET", sigName, body(sign(m_publisher.get(), installer + "x")));
        break;
    case SignatureGarbage:
        m_https->setReply("GET", sigName, body(randomBytes(72)));
        break;
    case SignatureEmpty:
        m_https->setReply("GET", sigName, body(QByteArray()));
        break;
    case SignatureTooLong:
        // Begins with the valid signature and goes on for another 64 KiB, so reading just the
        // beginning and accepting it would fail this case.
        m_https->setReply("GET", sigName, body(sign(m_publisher.get(), installer) + randomBytes(64 * 1024)));
        break;
    case NoPublisherKey:
    case PublisherKeyGarbage: {
        // Overwrites the key that init() stored; the next init() stores the valid one again, so
        // the change ends with this row.
        QSettings keys(KLKeySettings::filePath(), QSettings::IniFormat);
        keys.setValue(QStringLiteral("update/publicKey"),
                      failure == NoPublisherKey ? QString() : QStringLiteral("-----BEGIN PUBLIC KEY-----\nAAAA\n"));
        keys.sync();
        break;
    }
    }

    update updater;
    QSignalSpy progress(&updater, &update::updateProgress);
    updater.downloadNewVersion(QStringLiteral("2.0.0"), url);
    QTRY_VERIFY_WITH_TIMEOUT(hasFailure(progress), 20000);
    // Failure must also be the last word, with no progress reported after it.
    QCOMPARE(progress.last().value(0).toDouble(), -1.0);
    QVERIFY(!QFile::exists(m_marker));
    // Nothing ever travels in the clear.
    QVERIFY(m_http->requests().isEmpty());
}

void TestSelfUpdate::verifiedInstallerGoesToTheInstallCommand_data()
{
    QTest::addColumn<bool>("redirected");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("leadingArguments");
    QTest::newRow("direct, bare command") << false << QString() << QStringList();
    QTest::newRow("redirected within https") << true << QString() << QStringList();
    // Quotes group words; ";" and "$(...)" are plain text without a shell.
    QTest::newRow("command with arguments") << false << QStringLiteral(" --mode \"un attended\" ;$(id)")
                                            << QStringList{"--mode", "un attended", ";$(id)"};
}

void TestSelfUpdate::verifiedInstallerGoesToTheInstallCommand()
{
    QFETCH(bool, redirected);
    QFETCH(QString, command);
    QFETCH(QStringList, leadingArguments);
    const QByteArray installer = randomBytes(200 * 1024);
    serve(QStringLiteral("/files/v2/ferrow.run"), installer);
    QString url = installerUrl(QStringLiteral("/files/v2/ferrow.run"));
    if (redirected) {
        // The signature sits next to the address the program was given.
        m_https->setReply("GET", QStringLiteral("/latest/ferrow.run"), redirectTo(url));
        // Only this address gets a signature on the way to the redirected file's name; the one
        // beside the target exists too, from serve().
        m_https->setReply("GET", QStringLiteral("/latest/ferrow.run.sig"),
                          body(sign(m_publisher.get(), installer)));
        url = installerUrl(QStringLiteral("/latest/ferrow.run"));
    }
    // The extra text is appended to the script's path, which is why the row with arguments begins
    // with a space.
    setInstallCommand(m_script + command);

    update updater;
    const int ended = runUntilQuitOrFailure(updater, [&] { updater.downloadNewVersion("2.0.0", url); });
    // 0 means the updater quit the application itself, as it must once the installer has been
    // handed over.
    QCOMPARE(ended, 0);
    // The script is a separate process and may still be starting when the loop ends, so its line
    // is waited for.
    QTRY_COMPARE(markerLines().size(), 1);
    // The downloaded file comes after the arguments of the configured command.
    const QStringList arguments = leadingArguments + QStringList{QDir::toNativeSeparators(updater.downloadFilePath())};
    // The count tells what the joined text cannot. For the row with arguments the line starts
    // "4:--mode un attended", and 4 proves that "un attended" arrived as one argument; split, it
    // would be 5.
    QCOMPARE(markerLines().first(), QStringLiteral("%1:%2").arg(arguments.size()).arg(arguments.join(' ')));
    QCOMPARE(readAll(updater.downloadFilePath()), installer);
}

void TestSelfUpdate::retryDeletesThePartialFile_data()
{
    QTest::addColumn<QString>("retryVersion");
    QTest::addColumn<bool>("retryRefused");
    QTest::newRow("same version") << QStringLiteral("2.0.0") << false;
    QTest::newRow("other version") << QStringLiteral("2.0.1") << false;
    // The same version, but from an address that the updater refuses.
    QTest::newRow("retry refused") << QStringLiteral("2.0.0") << true;
}

void TestSelfUpdate::retryDeletesThePartialFile()
{
    QFETCH(QString, retryVersion);
    QFETCH(bool, retryRefused);
    const QByteArray installer = randomBytes(512 * 1024);
    const QString name = QStringLiteral("/dl/ferrow.run");
    serve(name, installer);
    HttpTestServer::Reply cutOff = body(installer);
    cutOff.closeMidBody = true;
    m_https->setReply("GET", name, cutOff);
    setInstallCommand(QString());

    update updater;
    QSignalSpy progress(&updater, &update::updateProgress);
    updater.downloadNewVersion(QStringLiteral("2.0.0"), installerUrl(name));
    QTRY_VERIFY_WITH_TIMEOUT(hasFailure(progress), 20000);
    const QString partial = updater.downloadFilePath();
    QVERIFY(QFile::exists(partial));
    // The cut-off file stays on disk after the failure and is shorter than the installer, which
    // gives the retry something to remove.
    QVERIFY(QFileInfo(partial).size() < installer.size());

    // Drops the first attempt's failure, so that from here on a negative value belongs to the
    // retry.
    progress.clear();
    serve(name, installer);
    if (retryRefused) {
        updater.downloadNewVersion(retryVersion, m_http->baseUrl() + name);
        // The plain address is turned down within the call, so nothing is waited for. The old
        // partial file must be gone even though no new download begins.
        QVERIFY(hasFailure(progress));
        QVERIFY(!QFile::exists(partial));
        return;
    }
    updater.downloadNewVersion(retryVersion, installerUrl(name));
    // The same version leads to the same path, where the new download may already have its file;
    // only another version lets the old path be checked for absence.
    if (retryVersion != QStringLiteral("2.0.0"))
        QVERIFY(!QFile::exists(partial));
    QTRY_VERIFY_WITH_TIMEOUT(toastShows(QDir::toNativeSeparators(updater.downloadFilePath())), 20000);
    // Equal content shows that the retry began anew and did not append to the partial file.
    QCOMPARE(readAll(updater.downloadFilePath()), installer);
    QVERIFY(!hasFailure(progress));
}

void TestSelfUpdate::cleanupStopsAndDeletesARunningDownload()
{
    const QByteArray installer = randomBytes(1024);
    serve(QStringLiteral("/dl/slow.run"), installer);
    HttpTestServer::Reply slow = body(installer);
    // Far longer than the test waits, so the download is certain to be still running when it is
    // cancelled.
    slow.delayMs = 60000;
    m_https->setReply("GET", QStringLiteral("/dl/slow.run"), slow);

    update updater;
    QSignalSpy progress(&updater, &update::updateProgress);
    // Set up before the download starts, so the request cannot slip by unseen.
    QSignalSpy asked(m_https.get(), &HttpTestServer::requestReceived);
    updater.downloadNewVersion(QStringLiteral("3.0"), installerUrl(QStringLiteral("/dl/slow.run")));
    QVERIFY(asked.wait(10000));
    // The file is created before any content arrives, so cancelling has something to delete even
    // this early.
    QVERIFY(QFile::exists(updater.downloadFilePath()));
    updater.cleanupDownload();
    // The path stays known after the cleanup; otherwise this would look at an empty name.
    QVERIFY(!QFile::exists(updater.downloadFilePath()));
    // A cancelled download is no failure to report.
    QCoreApplication::processEvents();
    QVERIFY(!hasFailure(progress));
    // Cleaning up twice is harmless.
    updater.cleanupDownload();
}

void TestSelfUpdate::secondDownloadReplacesTheRunningOne()
{
    const QByteArray stalled = randomBytes(1024);
    HttpTestServer::Reply slow = body(stalled);
    slow.delayMs = 60000;
    m_https->setReply("GET", QStringLiteral("/dl/old.run"), slow);
    const QByteArray installer = randomBytes(300 * 1024);
    serve(QStringLiteral("/dl/new.run"), installer);
    setInstallCommand(QString());

    update updater;
    QSignalSpy progress(&updater, &update::updateProgress);
    QSignalSpy asked(m_https.get(), &HttpTestServer::requestReceived);
    updater.downloadNewVersion(QStringLiteral("3.0"), installerUrl(QStringLiteral("/dl/old.run")));
    QVERIFY(asked.wait(10000));
    // Remembered here, because the next call makes downloadFilePath() name the new file.
    const QString first = updater.downloadFilePath();
    updater.downloadNewVersion(QStringLiteral("3.1"), installerUrl(QStringLiteral("/dl/new.run")));
    // The old file is removed within the call, not when the stalled transfer would have ended.
    QVERIFY(!QFile::exists(first));
    QTRY_VERIFY_WITH_TIMEOUT(toastShows(QDir::toNativeSeparators(updater.downloadFilePath())), 20000);
    QCOMPARE(readAll(updater.downloadFilePath()), installer);
    // The dropped transfer reports no failure of its own.
    QVERIFY(!hasFailure(progress));
}

void TestSelfUpdate::installerFileNameIsPlain_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "2.1.0" << "https://h/d/ferrow-2.1.0.deb" << "2.1.0.deb";
    // Without a usable suffix in the address, ".exe" is taken.
    QTest::newRow("no suffix in url") << "2.1.0" << "https://h/download" << "2.1.0.exe";
    // Only the path of the address counts, so the ".sh" in the query does not become the suffix.
    QTest::newRow("query is not the name") << "2.1.0" << "https://h/get?f=a.sh" << "2.1.0.exe";
    // The slashes go and so do the leading dots, which leaves "etcpasswd"; the name cannot point
    // outside the download folder.
    QTest::newRow("separators dropped") << "../../etc/passwd" << "https://h/x.run" << "etcpasswd.run";
    QTest::newRow("spaces and quotes") << "1 2'3\"4;5" << "https://h/x.run" << "12345.run";
    // Nothing is left once the dots are gone, so a fixed name steps in, still with the suffix from
    // the address.
    QTest::newRow("only dots") << ".." << "https://h/x.run" << "ferrow-update.run";
    QTest::newRow("empty") << "" << "https://h/x.run" << "ferrow-update.run";
    // The "%24" stands for a dollar sign, which is not accepted in a suffix, so the whole suffix
    // is replaced and not just trimmed.
    QTest::newRow("odd suffix") << "2.0" << "https://h/x.r%24n" << "2.0.exe";
    // A suffix of 17 letters is replaced as well.
    QTest::newRow("long suffix") << "2.0" << "https://h/x.abcdefghijklmnopq" << "2.0.exe";
    // 300 characters are cut to 64, and the suffix is added after the cut so that it survives.
    QTest::newRow("long version") << QString(300, 'a') << "https://h/x.run" << QString(64, 'a') + ".run";
    // The letter outside ASCII is dropped while the hyphen before it stays.
    QTest::newRow("unicode") << QString::fromUtf8("2.0-\xce\xb2") << "https://h/x.run" << "2.0-.run";
}

void TestSelfUpdate::installerFileNameIsPlain()
{
    QFETCH(QString, version);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    // The function is static and works on its arguments alone, so the hosts in the table are never
    // contacted.
    QCOMPARE(update::installerFileName(version, QUrl(url)), expected);
}

void TestSelfUpdate::signatureCheckAcceptsRsaAndEcKeys_data()
{
    QTest::addColumn<bool>("rsa");
    QTest::newRow("EC P-256") << false;
    QTest::newRow("RSA 2048") << true;
}

void TestSelfUpdate::signatureCheckAcceptsRsaAndEcKeys()
{
    QFETCH(bool, rsa);
    // The kind of key is not passed to verifyFile(); it has to follow from the public key text.
    Key key(rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-384"));
    QVERIFY(key);
    // Larger than one read block, so the digest spans several.
    const QByteArray content = randomBytes(2 * 1024 * 1024 + 5);
    const QString path = m_dir->filePath(QStringLiteral("file.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QByteArray signature = sign(key.get(), content);
    QString error;
    // The positive case comes first; without it the refusals below could come from a check that
    // refuses everything.
    QVERIFY2(KLCodeSignature::verifyFile(path, signature, publicPem(key.get()), &error), qPrintable(error));
    QByteArray flipped = signature;
    // Changes one bit in the middle, so the length stays right and only the value is wrong.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x01);
    QVERIFY(!KLCodeSignature::verifyFile(path, flipped, publicPem(key.get())));
    QVERIFY(!KLCodeSignature::verifyFile(path, signature, publicPem(m_publisher.get())));
    // A file that cannot be opened must count as not verified.
    QVERIFY(!KLCodeSignature::verifyFile(path + QStringLiteral(".missing"), signature, publicPem(key.get())));
}

void TestSelfUpdate::launcherComesFromInstallPathOrProgramFolder_data()
{
    QTest::addColumn<QString>("installPath");
    QTest::addColumn<QString>("expectedFolder");
    QTest::newRow("install path set") << "/opt/ferrow" << "/opt/ferrow";
    // With no install path the folder of the running program is used, which in this test is the
    // test program's own.
    QTest::newRow("install path empty") << "" << QCoreApplication::applicationDirPath();
}

void TestSelfUpdate::launcherComesFromInstallPathOrProgramFolder()
{
    QFETCH(QString, installPath);
    QFETCH(QString, expectedFolder);
    // Organisation and application name match those in cleanup(), which removes the value again.
    QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    user.setValue(QStringLiteral("InstallPath"), installPath);
    user.sync();
    update updater;
    QCOMPARE(updater.launcherPath(), QDir::toNativeSeparators(expectedFolder + QStringLiteral("/ferrowwork")));
}

void TestSelfUpdate::restartIsScheduledOnceWhilePending()
{
    // An install folder without a launcher: every restart step stops early.
    QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    // The test's folder exists but holds no "ferrowwork", so a restart step ends with the counted
    // message and does not quit the test program.
    user.setValue(QStringLiteral("InstallPath"), m_dir->path());
    user.sync();
    MessageCounter steps(QStringLiteral("launcher missing:"));
    update updater;
    // A short delay keeps the test quick; waitPastDelay() uses the same number of milliseconds.
    updater.setRestartDelay(20);
    bool passed = false;
    const auto waitPastDelay = [&] {
        passed = false;
        // Scheduled after the steps with the same delay, so it fires after them.
        QTimer::singleShot(20, Qt::PreciseTimer, &updater, [&] { passed = true; });
        QTRY_VERIFY(passed);
    };

    // Without a restart() before it, this call must schedule nothing.
    updater.onRestart();
    waitPastDelay();
    QCOMPARE(steps.count(), 0);

    // Four requests within one delay have to end in a single step.
    updater.restart();
    updater.onRestart();
    updater.onRestart();
    updater.restart();
    waitPastDelay();
    QCOMPARE(steps.count(), 1);

    // The pending restart stays pending; a failed step may be asked for again.
    updater.onRestart();
    waitPastDelay();
    // One more request after the failed step adds exactly one, this time through onRestart()
    // alone, because the restart is still pending.
    QCOMPARE(steps.count(), 2);
}

void TestSelfUpdate::restartStartsTheLauncherInItsFolder()
{
    const QString install = m_dir->filePath(QStringLiteral("install"));
    QVERIFY(QDir().mkpath(install));
    QFile launcher(install + QStringLiteral("/ferrowwork"));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    // Records the argument count and the working folder, the two things the launcher is promised.
    launcher.write("#!/bin/sh\necho \"$#:$(pwd)\" >> '" + m_marker.toUtf8() + "'\n");
    launcher.close();
    QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    user.setValue(QStringLiteral("InstallPath"), install);
    user.sync();

    update updater;
    updater.setRestartDelay(10);
    // The updater quits the application after starting the launcher, which the helper reports as
    // 0.
    QCOMPARE(runUntilQuitOrFailure(updater, [&] { updater.restart(); }), 0);
    // The "0:" means no arguments. The folder is compared in resolved form, since a temporary path
    // can lead through a symbolic link.
    QTRY_COMPARE(markerLines(), QStringList{QStringLiteral("0:") + QDir(install).canonicalPath()});
}

void TestSelfUpdate::qmlReachesTheUpdateObject()
{
    update updater;
    QSignalSpy asked(&updater, SIGNAL(getVersionInformation(bool)));
    QSignalSpy progress(&updater, &update::updateProgress);
    QQmlEngine engine;
    // Must be set before the component is created, because the QML looks the name up while
    // create() runs.
    engine.rootContext()->setContextProperty(QStringLiteral("UpdateInstance"), &updater);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nQtObject { Component.onCompleted: {\n"
                      "  UpdateInstance.getVersionInformation();\n"
                      "  UpdateInstance.reInstall();\n"
                      "  UpdateInstance.downloadNewVersion('2.0', 'ftp://127.0.0.1/x.run');\n"
                      "} }",
                      QUrl(QStringLiteral("about.qml")));
    // onCompleted runs inside create(), so the signals have been counted when it returns and
    // nothing is waited for.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(asked.count(), 1);
    // The QML passes no argument, and the signal must then carry false.
    QCOMPARE(asked.first().value(0).toBool(), false);
    // One failure and nothing else: the ftp address is refused during the call, and the other two
    // calls report no progress.
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().value(0).toDouble(), -1.0);
}

void TestSelfUpdate::forcedCardCannotBeDismissed_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("optional") << false;
    QTest::newRow("forced") << true;
}

void TestSelfUpdate::forcedCardCannotBeDismissed()
{
    QFETCH(bool, forced);
    QWidget window;
    window.resize(1000, 800);
    // The window owns the view and deletes it when the test returns, also when a check fails
    // halfway.
    auto* view = new UpdateDescriptionView(&window);
    view->setVersionInfo(QStringLiteral("1.0.0"), QStringLiteral("1.1.0"), QStringLiteral("Fixes"), forced);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Escape is a key event, so the card gets the focus before the key is sent.
    view->setFocus();
    auto* close = view->findChild<QPushButton*>(QStringLiteral("btnClose"));
    auto* later = view->findChild<QPushButton*>(QStringLiteral("btnUpdateLater"));
    auto* now = view->findChild<QPushButton*>(QStringLiteral("btnUpdateNow"));
    QVERIFY(close && later && now);
    QSignalSpy closed(view, &UpdateDescriptionView::sig_closeWindow);
    QSignalSpy postponed(view, &UpdateDescriptionView::sig_updateLater);
    QSignalSpy updating(view, &UpdateDescriptionView::sig_updateNow);

    QCOMPARE(close->isVisible(), !forced);
    QCOMPARE(later->isVisible(), !forced);
    QVERIFY(now->isVisible());
    QTest::keyClick(view, Qt::Key_Escape);
    // The optional card closes on Escape; the forced one has to ignore the key.
    QCOMPARE(closed.count(), forced ? 0 : 1);
    // click() also works on a hidden button as long as it is enabled, so for the forced card this
    // tests more than the missing button. The count goes from 1 to 2 for the optional card and
    // stays 0 for the forced one.
    close->click();
    QCOMPARE(closed.count(), forced ? 0 : 2);
    later->click();
    QCOMPARE(postponed.count(), forced ? 0 : 1);
    // None of the ways to dismiss the card may start an update.
    QCOMPARE(updating.count(), 0);
    QTest::mouseClick(now, Qt::LeftButton);
    QCOMPARE(updating.count(), 1);
    if (!forced)
        QVERIFY(now->minimumWidth() >= later->width());
}

void TestSelfUpdate::updateLaterCarriesTheGivenVersion()
{
    QWidget window;
    window.resize(800, 700);
    auto* view = new UpdateDescriptionView(&window);
    // 4000 characters are far more than the card can show at once, so the text has to scroll.
    const QString description(4000, QLatin1Char('x'));
    view->setVersionInfo(QStringLiteral("1.0.0"), QStringLiteral("2.0.0-rc1"), description, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The "V " belongs to the label only; the signal checked at the end carries the version
    // without it.
    QCOMPARE(view->findChild<QLabel*>(QStringLiteral("labLatestVersion"))->text(), QStringLiteral("V 2.0.0-rc1"));
    QCOMPARE(view->findChild<QLabel*>(QStringLiteral("labCurrentVersion"))->text(), QStringLiteral("V 1.0.0"));
    auto* content = view->findChild<QTextBrowser*>(QStringLiteral("textBrowserContent"));
    QCOMPARE(content->toPlainText(), description);
    // A long description scrolls with the wheel and shows no bar.
    QScrollBar* bar = content->verticalScrollBar();
    // The range is known once the text has been laid out, which can come after the window appears.
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->sizeHint().width(), 0);
    // The text area takes the full width, so no strip is kept free for the bar.
    QCOMPARE(content->viewport()->width(), content->contentsRect().width());
    const QPoint inside = content->viewport()->rect().center();
    // An angle delta of 120 is one notch of an ordinary wheel, and the minus sign turns it towards
    // the user, which scrolls down.
    QWheelEvent wheel(inside, content->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(content->viewport(), &wheel);
    QVERIFY(bar->value() > 0);
    QSignalSpy postponed(view, &UpdateDescriptionView::sig_updateLater);
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnUpdateLater")), Qt::LeftButton);
    QCOMPARE(postponed.count(), 1);
    // The suffix "-rc1" must survive, so the version is passed on as given and not rebuilt from
    // numbers.
    QCOMPARE(postponed.first().value(0).toString(), QStringLiteral("2.0.0-rc1"));
}

void TestSelfUpdate::cardStaysCentredInItsParent_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("resized");
    QTest::newRow("grown") << QSize(800, 600) << QSize(1601, 1001);
    QTest::newRow("shrunk below the card") << QSize(1200, 900) << QSize(300, 200);
}

void TestSelfUpdate::cardStaysCentredInItsParent()
{
    QFETCH(QSize, first);
    QFETCH(QSize, resized);
    QWidget window;
    window.resize(first);
    auto* view = new UpdateDescriptionView(&window);
    QCOMPARE(view->size(), QSize(360, 532));
    // For 800 by 600 this is (220, 34), half of the 440 and 68 pixels that the card leaves free.
    QCOMPARE(view->pos(), QPoint((first.width() - 360) / 2, (first.height() - 532) / 2));
    window.resize(resized);
    // This window is a plain widget, so the test itself sends the signal that tells the card about
    // the new size.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(resized);
    // Halves are cut off: 1601 by 1001 gives (620, 234). For 300 by 200 the result is (-30, -166),
    // so a card larger than its parent sticks out evenly and is not pinned to the corner.
    QCOMPARE(view->pos(), QPoint((resized.width() - 360) / 2, (resized.height() - 532) / 2));
}

FERROW_TEST_MAIN(TestSelfUpdate)
#include "tst_selfupdate.moc"
