// Per-user protection of stored secrets: round trip, readable legacy text,
// a changed or foreign value reading as empty, and the key file's mode.
#include "kldataprotection.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>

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
    void otherKeyReadsEmpty();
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

// A value sealed under another user's key (here: the key replaced) reads as empty.
void TestDataProtection::otherKeyReadsEmpty()
{
    const QString sealed = KLDataProtection::protect("secret-value");
    QVERIFY(QFile::remove(KLDataProtection::keyFilePath()));
    QCOMPARE(KLDataProtection::unprotect(sealed), QString());
    QCOMPARE(KLDataProtection::unprotect(KLDataProtection::protect("again")), QStringLiteral("again"));
}

FERROW_TEST_MAIN(TestDataProtection)
#include "tst_dataprotection.moc"
