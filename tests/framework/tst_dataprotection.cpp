// Per-user protection of stored secrets: round trip, readable legacy text,
// a changed or foreign value reading as empty, the key file's mode, a key
// file of the wrong length kept aside, and the new key files that writers
// killed midway left removed.
#include "kldataprotection.h"
#include "leftoverfiles.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <sys/stat.h>

class TestDataProtection : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void readableTextPassesThrough();
    void changedValues_data();
    void changedValues();
    void keyFileIsPrivate();
    void keyOpenToOthersIsMadePrivate_data();
    void keyOpenToOthersIsMadePrivate();
    void keyOfWrongLengthIsKeptAside_data();
    void keyOfWrongLengthIsKeptAside();
    void otherKeyReadsEmpty();
    void leftoversOfKilledKeyWritersGoWhenAKeyIsMade();
    void leftoversOfKilledKeyWritersGoAtTheNextStart();
    void opensAsTold();
};

void TestDataProtection::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("password") << "pass word 1";
    QTest::newRow("token") << QString(2048, QLatin1Char('t'));
    QTest::newRow("unicode") << QString::fromUtf8("pässwörd-密码");
}

void TestDataProtection::roundTrip()
{
    QFETCH(QString, plain);
    const QString sealed = KLDataProtection::protect(plain);
    QVERIFY(sealed.startsWith("enc1:"));
    QVERIFY(!sealed.contains(plain));
    QCOMPARE(KLDataProtection::unprotect(sealed), plain);
    // A fresh nonce each time.
    QVERIFY(KLDataProtection::protect(plain) != sealed);
    QCOMPARE(KLDataProtection::protect(QString()), QString());
}

void TestDataProtection::readableTextPassesThrough()
{
    QCOMPARE(KLDataProtection::unprotect("legacy-token"), QStringLiteral("legacy-token"));
    QVERIFY(!KLDataProtection::isProtected("legacy-token"));
}

void TestDataProtection::changedValues_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("cipher byte flipped") << 0;
    QTest::newRow("cut short") << 1;
    QTest::newRow("not Base64") << 2;
}

void TestDataProtection::changedValues()
{
    QFETCH(int, change);
    const QString sealed = KLDataProtection::protect("secret-value");
    QByteArray raw = QByteArray::fromBase64(sealed.mid(5).toLatin1());
    QString changed;
    if (change == 0) {
        raw[14] = char(raw[14] ^ 0x01);
        changed = "enc1:" + QString::fromLatin1(raw.toBase64());
    } else if (change == 1) {
        changed = "enc1:" + QString::fromLatin1(raw.left(20).toBase64());
    } else {
        changed = "enc1:!!!";
    }
    QCOMPARE(KLDataProtection::unprotect(changed), QString());
}

void TestDataProtection::keyFileIsPrivate()
{
    KLDataProtection::protect("make the key");
    QFileInfo key(KLDataProtection::keyFilePath());
    QVERIFY(key.exists());
    QCOMPARE(key.size(), qint64(32));
    QCOMPARE(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                  | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void TestDataProtection::keyOpenToOthersIsMadePrivate_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("readable by all (644)") << 0644;
    QTest::newRow("writable by the group (620)") << 0620;
    QTest::newRow("open to all (666)") << 0666;
}

// A key file that others may read is made the owner's alone the first time
// it is used; the secrets sealed under it still open.
void TestDataProtection::keyOpenToOthersIsMadePrivate()
{
    QFETCH(int, mode);
    const QString sealed = KLDataProtection::protect("secret-value");
    const QByteArray path = QFile::encodeName(KLDataProtection::keyFilePath());
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    QCOMPARE(KLDataProtection::unprotect(sealed), QStringLiteral("secret-value"));
    struct stat info = {};
    QCOMPARE(::stat(path.constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);
    QCOMPARE(KLDataProtection::unprotect(KLDataProtection::protect("again")), QStringLiteral("again"));
}

void TestDataProtection::keyOfWrongLengthIsKeptAside_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("empty") << 0;
    QTest::newRow("cut short") << 31;
    QTest::newRow("one byte too long") << 33;
    QTest::newRow("twice as long") << 64;
}

// A key file that is not one key long is no key: it is kept aside as it is
// (never taken in part, never overwritten) and a new key is made.
void TestDataProtection::keyOfWrongLengthIsKeptAside()
{
    QFETCH(int, bytes);
    const QString path = KLDataProtection::keyFilePath();
    const QString sealed = KLDataProtection::protect("secret-value");
    QFile key(path);
    QVERIFY(key.open(QIODevice::ReadOnly));
    const QByteArray old = key.readAll();
    key.close();
    QCOMPARE(old.size(), 32);
    const QByteArray damaged = (old + old).left(bytes);
    QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write(damaged);
    key.close();
    QFile::remove(path + ".damaged");

    QCOMPARE(KLDataProtection::unprotect(sealed), QString());
    QCOMPARE(KLDataProtection::keptAsideKeyPath(), path + ".damaged");
    QFile aside(path + ".damaged");
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    QCOMPARE(QFileInfo(path).size(), qint64(32));
    QCOMPARE(KLDataProtection::unprotect(KLDataProtection::protect("again")), QStringLiteral("again"));
    QVERIFY(QFile::remove(path + ".damaged"));
}

// A value sealed under another user's key (here: the key replaced) reads as empty.
void TestDataProtection::otherKeyReadsEmpty()
{
    const QString sealed = KLDataProtection::protect("secret-value");
    QVERIFY(QFile::remove(KLDataProtection::keyFilePath()));
    QCOMPARE(KLDataProtection::unprotect(sealed), QString());
    QCOMPARE(KLDataProtection::unprotect(KLDataProtection::protect("again")), QStringLiteral("again"));
}

// New key files that writers killed midway left go when a key is made
// next; a live writer's, links, other users' files and other names stay.
void TestDataProtection::leftoversOfKilledKeyWritersGoWhenAKeyIsMade()
{
    const QString path = KLDataProtection::keyFilePath();
    QFile::remove(path);
    LeftoverFiles planted;
    QVERIFY(planted.plant(path));
    QCOMPARE(KLDataProtection::unprotect(KLDataProtection::protect("again")), QStringLiteral("again"));
    QCOMPARE(QFileInfo(path).size(), qint64(32));
    QCOMPARE(planted.wrong(), QStringList());
    planted.removeKept();
}

// They go as well at the next start, the first time the key is taken
// (here: a new run of this test program that opens a sealed value).
void TestDataProtection::leftoversOfKilledKeyWritersGoAtTheNextStart()
{
    const QString sealed = KLDataProtection::protect("secret-value");
    LeftoverFiles planted;
    QVERIFY(planted.plant(KLDataProtection::keyFilePath()));
    QProcess start;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FERROW_SEALED", sealed);
    env.insert("FERROW_TEST_ROOT", TestEnv::root());
    start.setProcessEnvironment(env);
    start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start.start(QCoreApplication::applicationFilePath(), {"opensAsTold"});
    QVERIFY(start.waitForFinished(60000));
    QCOMPARE(start.exitCode(), 0);
    QVERIFY(start.readAllStandardOutput().contains("opened: secret-value\n"));
    QCOMPARE(planted.wrong(), QStringList());
    planted.removeKept();
}

// The new run's part: opens the sealed value it was given.
void TestDataProtection::opensAsTold()
{
    const QString sealed = qEnvironmentVariable("FERROW_SEALED");
    if (sealed.isEmpty())
        QSKIP("runs as a new run started by leftoversOfKilledKeyWritersGoAtTheNextStart");
    std::printf("opened: %s\n", qPrintable(KLDataProtection::unprotect(sealed)));
    std::fflush(stdout);
}

FERROW_TEST_MAIN(TestDataProtection)
#include "tst_dataprotection.moc"
