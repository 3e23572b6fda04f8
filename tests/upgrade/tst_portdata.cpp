// The upgrade command channel: commands, checksums with leading zeros, the
// firmware header, AT commands and the judging of replies.
#include "portdata.h"
#include "testmain.h"

// Checks PortData and UpgradeReply as pure byte conversions, with no device or port behind them.
// Data functions list inputs beside expected bytes, and the matching test compares them. The
// checksum of "123456789" links the groups: it is checked against fixed values first, then used to
// build the replies that UpgradeReply has to judge.
class TestPortData : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void checksums_data();
    void checksums();
    void header();
    void atCommand();
    void firmwareReply_data();
    void firmwareReply();
    void moduleReply_data();
    void moduleReply();
};

void TestPortData::commands_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");
    PortData p;
    QTest::newRow("firmware start") << p.firmwareStartCmd() << QByteArray::fromHex("1f1114");
    QTest::newRow("success") << p.upgradeSuccessCmd() << QByteArray::fromHex("1f1115");
    QTest::newRow("cancel") << p.upgradeCancelCmd() << QByteArray::fromHex("1f1116");
    QTest::newRow("module start") << p.bleStartCmd() << QByteArray::fromHex("1f1214");
    QTest::newRow("module at mode") << p.bleAtModeCmd() << QByteArray::fromHex("1f110f");
}

void TestPortData::commands()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    QCOMPARE(actual, expected);
}

// Images chosen for their check values: "123456789" the standard check,
// the others for a high CRC-16 byte and a low CRC-32 byte below 0x10.
void TestPortData::checksums_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("crc32");
    QTest::addColumn<QByteArray>("crc16");
    QTest::newRow("check digits") << QByteArray("123456789") << "2639f4cb" << QByteArray::fromHex("c331");
    QTest::newRow("empty") << QByteArray() << "00000000" << QByteArray::fromHex("0000");
    QTest::newRow("crc16 high byte 02") << QByteArray(1, '\x11') << "7fcfb2b8" << QByteArray::fromHex("1002");
    QTest::newRow("crc32 low byte 0d") << QByteArray("2") << "0dbed51a" << QByteArray::fromHex("1116");
}

void TestPortData::checksums()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, crc32);
    QFETCH(QByteArray, crc16);
    PortData p;
    QCOMPARE(p.crc32String(image), crc32);
    QCOMPARE(p.crc16Bytes(image), crc16);
    QCOMPARE(p.crc16String(image), QString::fromLatin1(crc16.toHex()));
    // The fixed widths guard the zero padding: unpadded, the checksum 0dbed51a would shrink to
    // seven digits and no longer convert to the right four bytes.
    QCOMPARE(p.crc32String(image).size(), 8);
    QCOMPARE(p.crc16String(image).size(), 4);
}

void TestPortData::header()
{
    PortData p;
    // 70000 is 0x00011170, so its four length bytes, lowest first, are 70 11 01 00. The hex
    // literal holds eight bytes, and left(7) keeps the three of the command plus those four.
    QCOMPARE(p.firmwareStartCmd() + PortData::lengthBytes(70000), QByteArray::fromHex("1f11147011010000").left(7));
    // Four different bytes show the order beyond doubt.
    QCOMPARE(PortData::lengthBytes(0x01020304), QByteArray::fromHex("04030201"));
}

void TestPortData::atCommand()
{
    PortData p;
    QCOMPARE(p.stringToBytes(QStringLiteral("AT+MODE=1\r")), QByteArray("AT+MODE=1\x0d"));
    // The carriage return ends the command and no line feed may be added after it.
    QVERIFY(!p.stringToBytes(QStringLiteral("AT+MODE=1\r")).endsWith('\n'));
}

void TestPortData::firmwareReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("match");
    // fromHex() turns the eight digits into four raw bytes, so a full reply is 2 + 4 = 6 bytes
    // long. Seven bytes or four must not match, even with the right checksum inside.
    const QByteArray crc = QByteArray::fromHex(PortData().crc32String("123456789").toLatin1());
    QTest::newRow("six bytes") << QByteArray("\xAA\x55", 2) + crc << true;
    QTest::newRow("one byte more") << QByteArray("\xAA\x55", 2) + crc + '\0' << false;
    QTest::newRow("crc alone") << crc << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestPortData::firmwareReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, match);
    // Compares two booleans, so a rejected reply only has to differ from the checksum; what
    // firmwareChecksum() returns for it is left open.
    QCOMPARE(UpgradeReply::firmwareChecksum(reply) == PortData().crc32String("123456789"), match);
}

void TestPortData::moduleReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("isResult");
    QTest::addColumn<QString>("crcHex");
    // The checksum travels as two raw bytes, c3 31, between the prefix and the closing word, and
    // is reported as the hex text "c331". The prefix alone decides whether a reply is a result, so
    // NG counts as one too.
    const QByteArray crc = PortData().crc16Bytes("123456789");
    QTest::newRow("ok") << QByteArray("+UPGRADE:") + crc + "OK" << true << "c331";
    QTest::newRow("ng keeps crc") << QByteArray("+UPGRADE:") + crc + "NG" << true << "c331";
    QTest::newRow("no trailing word") << QByteArray("+UPGRADE:") + crc << true << "";
    QTest::newRow("other text") << QByteArray("UPGRADE:") + crc + "OK" << false << "";
    QTest::newRow("prefix only") << QByteArray("+UPGRADE:") << true << "";
}

void TestPortData::moduleReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, isResult);
    QFETCH(QString, crcHex);
    QString hex;
    QCOMPARE(UpgradeReply::moduleResult(reply, &hex), isResult);
    QCOMPARE(hex, crcHex);
}

FERROW_TEST_MAIN(TestPortData)
#include "tst_portdata.moc"
