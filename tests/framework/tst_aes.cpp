/*
 * Checks QAESEncryption and two StrUtil helpers, the CRC and the version comparison, against fixed
 * expected results. Many cases are tables: a slot ending in _data fills rows, and QTest runs the
 * slot of the same name once for each row, fetching the columns by name. The cipher tests pass
 * bytes through encode and decode and strip padding in a separate RemovePadding call, because
 * decode returns whole blocks with the padding still on. Each cipher test builds its own objects,
 * so the order of the tests does not matter.
 */
#include "qaesencryption.h"
#include "strutil.h"
#include "testmain.h"

#include <QtConcurrent>

// QTest stores row values in QVariant, so both enum types must be known to the meta-type system;
// without these lines the level and mode columns would not compile.
Q_DECLARE_METATYPE(QAESEncryption::Aes)
Q_DECLARE_METATYPE(QAESEncryption::Mode)

namespace {

// fromHex skips characters that are not hex digits, so a mistyped vector gives other or fewer
// bytes instead of an error.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

const char* const kNistPlain =
    "6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710";
const char* const kNistKey128 = "2b7e151628aed2a6abf7158809cf4f3c";
const char* const kNistKey256 = "603deb1015ca71be2b73aef0857d7781"
                                "1f352c073b6108d72d9810a30914dff4";
const char* const kNistIv = "000102030405060708090a0b0c0d0e0f";

}

class TestAes : public QObject
{
    Q_OBJECT
private slots:
    void matchesPublishedVectors_data();
    void matchesPublishedVectors();
    void pkcs7RoundTripsEveryLength_data();
    void pkcs7RoundTripsEveryLength();
    void decodeKeepsPaddingUntilRemoved();
    void zeroPaddingFillsOnlyPartialBlocks();
    void removePaddingLeavesInvalidInputUnchanged_data();
    void removePaddingLeavesInvalidInputUnchanged();
    void decodeRefusesPartialBlocks_data();
    void decodeRefusesPartialBlocks();
    void garbageAndWrongKeysDoNotCrash();
    void keysAndIvsAreZeroPaddedOrTruncated();
    void parallelUseGivesSameResults();

    void crc32MatchesZlib_data();
    void crc32MatchesZlib();
    void newerVersionDetected_data();
    void newerVersionDetected();
};

// The values streamed into a row must follow the order and the exact types of the columns. ECB
// rows pass an empty IV, since that mode uses none.
void TestAes::matchesPublishedVectors_data()
{
    QTest::addColumn<QAESEncryption::Aes>("level");
    QTest::addColumn<QAESEncryption::Mode>("mode");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("iv");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    const QByteArray fipsPlain = hex("00112233445566778899aabbccddeeff");
    QTest::newRow("FIPS-197 C.1 AES-128")
        << QAESEncryption::AES_128 << QAESEncryption::ECB
        << hex("000102030405060708090a0b0c0d0e0f") << QByteArray() << fipsPlain
        << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("FIPS-197 C.2 AES-192")
        << QAESEncryption::AES_192 << QAESEncryption::ECB
        << hex("000102030405060708090a0b0c0d0e0f1011121314151617") << QByteArray() << fipsPlain
        << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("FIPS-197 C.3 AES-256")
        << QAESEncryption::AES_256 << QAESEncryption::ECB
        << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f") << QByteArray()
        << fipsPlain << hex("8ea2b7ca516745bfeafc49904b496089");
    QTest::newRow("SP800-38A F.1.1 ECB-AES128")
        << QAESEncryption::AES_128 << QAESEncryption::ECB << hex(kNistKey128) << QByteArray()
        << hex(kNistPlain)
        << hex("3ad77bb40d7a3660a89ecaf32466ef97" "f5d3d58503b9699de785895a96fdbaaf"
               "43b1cd7f598ece23881b00e3ed030688" "7b0c785e27e8ad3f8223207104725dd4");
    QTest::newRow("SP800-38A F.1.5 ECB-AES256")
        << QAESEncryption::AES_256 << QAESEncryption::ECB << hex(kNistKey256) << QByteArray()
        << hex(kNistPlain)
        << hex("f3eed1bdb5d2a03c064b5a7e3db181f8" "591ccb10d410ed26dc5ba74a31362870"
               "b6ed21b99ca6f4f9f153e7b1beafed1d" "23304b7a39f9f3ff067d8d8f9e24ecc7");
    QTest::newRow("SP800-38A F.2.1 CBC-AES128")
        << QAESEncryption::AES_128 << QAESEncryption::CBC << hex(kNistKey128) << hex(kNistIv)
        << hex(kNistPlain)
        << hex("7649abac8119b246cee98e9b12e9197d" "5086cb9b507219ee95db113a917678b2"
               "73bed6b8e3c1743b7116e69e22229516" "3ff1caa1681fac09120eca307586e1a7");
    QTest::newRow("SP800-38A F.2.5 CBC-AES256")
        << QAESEncryption::AES_256 << QAESEncryption::CBC << hex(kNistKey256) << hex(kNistIv)
        << hex(kNistPlain)
        << hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6" "9cfc4e967edb808d679f777bc6702c7d"
               "39f23369a9d9bacfa530e26304231461" "b2eb05e2c39be9fcda6c19078c6a9d1b");
}

void TestAes::matchesPublishedVectors()
{
    QFETCH(QAESEncryption::Aes, level);
    QFETCH(QAESEncryption::Mode, mode);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, iv);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    // The vectors carry no padding: decode returns the plain blocks exactly.
    QCOMPARE(QAESEncryption(level, mode, QAESEncryption::PKCS7).decode(cipher, key, iv).toHex(),
             plain.toHex());
    // Zero padding adds nothing to whole blocks.
    QCOMPARE(QAESEncryption(level, mode, QAESEncryption::ZERO).encode(plain, key, iv).toHex(),
             cipher.toHex());
    // PKCS7 adds one whole block after the published ones.
    const QByteArray padded = QAESEncryption(level, mode, QAESEncryption::PKCS7).encode(plain, key, iv);
    QCOMPARE(padded.size(), cipher.size() + 16);
    // In ECB and CBC a cipher block depends only on its own and earlier plain blocks, so the added
    // padding block cannot change those before it.
    QCOMPARE(padded.left(cipher.size()).toHex(), cipher.toHex());
}

void TestAes::pkcs7RoundTripsEveryLength_data()
{
    QTest::addColumn<int>("length");
    // 0 to 33 covers the empty text, the lengths around the first block edge (15, 16, 17) and
    // those around the second (31, 32, 33).
    for (int n = 0; n <= 33; ++n)
        QTest::addRow("%d bytes", n) << n;
}

void TestAes::pkcs7RoundTripsEveryLength()
{
    QFETCH(int, length);
    QByteArray plain;
    for (int i = 0; i < length; ++i)
        plain.append(static_cast<char>((i * 37 + 11) & 0xFF));
    // 32 bytes fill an AES-256 key; the AES-128 configurations use the first 16 of them.
    const QByteArray key = "0123456789abcdef0123456789abcdef";
    const QByteArray iv = "1234567890123456";
    // PKCS7 adds 1 to 16 bytes: length 0 gives 16 with pad 16, 15 gives 16 with pad 1, 16 gives 32
    // with pad 16.
    const int expectedSize = (length / 16 + 1) * 16;
    const int pad = expectedSize - length;

    const struct { QAESEncryption::Aes level; QAESEncryption::Mode mode; } configs[] = {
        {QAESEncryption::AES_128, QAESEncryption::CBC},
        {QAESEncryption::AES_128, QAESEncryption::ECB},
        {QAESEncryption::AES_256, QAESEncryption::CBC},
    };
    for (const auto& c : configs) {
        QAESEncryption aes(c.level, c.mode, QAESEncryption::PKCS7);
        const QByteArray cipher = aes.encode(plain, key, iv);
        QCOMPARE(cipher.size(), expectedSize);
        const QByteArray decoded = aes.decode(cipher, key, iv);
        // Each padding byte holds the number of padding bytes, which is how RemovePadding knows
        // what to cut.
        QCOMPARE(decoded, plain + QByteArray(pad, static_cast<char>(pad)));
        QCOMPARE(QAESEncryption::RemovePadding(decoded, QAESEncryption::PKCS7), plain);
        QCOMPARE(QAESEncryption::RemovePadding(decoded), plain);
    }
}

void TestAes::decodeKeepsPaddingUntilRemoved()
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    const QByteArray key = "frame-key-16byte";
    const QByteArray decoded = aes.decode(aes.encode("hello", key), key);
    QCOMPARE(decoded.size(), 16);
    // 5 text bytes leave 11 free in the block, hence eleven bytes of value 0x0b.
    QCOMPARE(decoded, QByteArray("hello") + QByteArray(11, '\x0b'));
    QCOMPARE(QAESEncryption::RemovePadding(decoded), QByteArray("hello"));
}

void TestAes::zeroPaddingFillsOnlyPartialBlocks()
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::ZERO);
    const QByteArray key = "0123456789abcdef";
    const QByteArray iv = "6543210987654321";
    // Nothing to fill means nothing to encrypt: empty input gives an empty result, where PKCS7
    // would give a whole block.
    QVERIFY(aes.encode(QByteArray(), key, iv).isEmpty());
    const QByteArray cipher = aes.encode("seventeen bytes!!", key, iv);
    QCOMPARE(cipher.size(), 32);
    const QByteArray decoded = aes.decode(cipher, key, iv);
    QCOMPARE(decoded, QByteArray("seventeen bytes!!") + QByteArray(15, '\0'));
    // The text ends in a nonzero byte, so the end of the filling is clear; zeros belonging to the
    // text could not be told from it.
    QCOMPARE(QAESEncryption::RemovePadding(decoded, QAESEncryption::ZERO),
             QByteArray("seventeen bytes!!"));
}

void TestAes::removePaddingLeavesInvalidInputUnchanged_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("last byte zero") << QByteArray("abc\0", 4);
    // The count 17 equals the size, so a check against the size alone would accept it; a pad is at
    // most 16.
    QTest::newRow("count above a block") << (QByteArray(16, 'x') + QByteArray(1, '\x11'));
    QTest::newRow("count above the size") << QByteArray("a\x05", 2);
    // 16 bytes ending in 3 claim three pad bytes, but the middle one is 2.
    QTest::newRow("mixed pad bytes") << QByteArray("abcdefghijklm\x03\x02\x03");
}

void TestAes::removePaddingLeavesInvalidInputUnchanged()
{
    QFETCH(QByteArray, input);
    QCOMPARE(QAESEncryption::RemovePadding(input, QAESEncryption::PKCS7), input);
}

void TestAes::decodeRefusesPartialBlocks_data()
{
    QTest::addColumn<int>("length");
    // 0 is no partial block but must give an empty result too; the others are not multiples of 16.
    for (int n : {0, 1, 15, 17, 31, 33})
        QTest::addRow("%d bytes", n) << n;
}

void TestAes::decodeRefusesPartialBlocks()
{
    QFETCH(int, length);
    const QByteArray cipher(length, '\x5a');
    for (auto mode : {QAESEncryption::ECB, QAESEncryption::CBC}) {
        QAESEncryption aes(QAESEncryption::AES_128, mode, QAESEncryption::PKCS7);
        QVERIFY(aes.decode(cipher, "0123456789abcdef", "0123456789abcdef").isEmpty());
    }
}

// A wrong key yields noise, which is not predicted here, so the checks are on sizes only.
void TestAes::garbageAndWrongKeysDoNotCrash()
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray cipher = aes.encode("some secret text", "right key 16byte", "iv-iv-iv-iv-iv-i");
    const QByteArray wrong = aes.decode(cipher, "wrong key 16byte", "iv-iv-iv-iv-iv-i");
    QCOMPARE(wrong.size(), cipher.size());
    // The noise may end like valid padding by chance, so between 0 and 16 bytes may go.
    const QByteArray stripped = QAESEncryption::RemovePadding(wrong);
    QVERIFY(stripped.size() <= wrong.size());
    QVERIFY(stripped.size() >= wrong.size() - 16);

    // Base64 text fed in as if it were cipher bytes, empty key and IV.
    const QByteArray text = QByteArray("not a cipher text at all!!").toBase64().left(32);
    // 26 bytes become 36 Base64 characters; cut to 32 they make two whole blocks, which decode
    // accepts.
    QCOMPARE(aes.decode(text, QByteArray(), QByteArray()).size(), 32);
}

void TestAes::keysAndIvsAreZeroPaddedOrTruncated()
{
    const QByteArray plain = "key length handling";
    QAESEncryption cbc(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    QCOMPARE(cbc.encode(plain, "short", "iv"),
             cbc.encode(plain, QByteArray("short") + QByteArray(11, '\0'),
                        QByteArray("iv") + QByteArray(14, '\0')));
    // The long key and IV both have 21 bytes; only the first 16 count.
    QCOMPARE(cbc.encode(plain, "0123456789abcdefEXTRA", "0123456789abcdefEXTRA"),
             cbc.encode(plain, "0123456789abcdef", "0123456789abcdef"));
    // Shows that the IV takes part at all, without which the comparisons above would prove nothing
    // about it.
    QVERIFY(cbc.encode(plain, "0123456789abcdef", "0123456789abcdef")
            != cbc.encode(plain, "0123456789abcdef", "fedcba9876543210"));

    QAESEncryption ecb(QAESEncryption::AES_256, QAESEncryption::ECB, QAESEncryption::PKCS7);
    QCOMPARE(ecb.encode(plain, "k", "any iv"), ecb.encode(plain, QByteArray("k") + QByteArray(31, '\0')));
}

// One cipher object serves all the jobs at once, so encode and decode must not keep working state
// in it that another call could disturb.
void TestAes::parallelUseGivesSameResults()
{
    QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray key = "0123456789abcdef0123456789abcdef";
    const QByteArray iv = "abcdefghijklmnop";
    QVector<QByteArray> inputs;
    // Lengths run from 1 to 120 bytes: 41 gives "4141", and 199 is repeated 40 times.
    for (int i = 0; i < 200; ++i)
        inputs.append(QByteArray::number(i).repeated(i % 40 + 1));
    QVector<QFuture<QByteArray>> futures;
    for (const QByteArray& in : inputs) {
        // The cipher is captured by reference and must outlive the jobs; reading every result
        // below waits for them. The key, IV and input are copied.
        futures.append(QtConcurrent::run([&aes, key, iv, in] {
            return QAESEncryption::RemovePadding(aes.decode(aes.encode(in, key, iv), key, iv));
        }));
    }
    QVector<QByteArray> results;
    for (auto& f : futures)
        results.append(f.result());
    QCOMPARE(results, inputs);
}

void TestAes::crc32MatchesZlib_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("crc");
    // Expected values written least significant byte first, as returned.
    QTest::newRow("empty") << QByteArray() << hex("00000000");
    // The standard check value is 0xCBF43926, so its low byte 26 comes first.
    QTest::newRow("check value") << QByteArray("123456789") << hex("2639f4cb");
    QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog") << hex("39a34f41");
    QTest::newRow("binary") << QByteArray("\x00\xff\x00\xff", 4) << hex("7c04deb2");
}

void TestAes::crc32MatchesZlib()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, crc);
    QCOMPARE(StrUtil::calcCRC32(data).toHex(), crc.toHex());
}

void TestAes::newerVersionDetected_data()
{
    // QTest turns a plain string literal in a row into a QString, so these columns must be
    // QString.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << "1.9.0.13" << "1.9.0.13" << false;
    QTest::newRow("last part higher") << "1.9.0.13" << "1.9.0.14" << true;
    QTest::newRow("numeric not text") << "1.9.0.9" << "1.9.0.10" << true;
    // The first differing part decides: 8 is below 9, so the 99 after it does not count.
    QTest::newRow("older server") << "1.9.0.13" << "1.8.9.99" << false;
    QTest::newRow("major wins") << "1.9.9.9" << "2.0" << true;
    QTest::newRow("missing parts are zero") << "1.9" << "1.9.0.0" << false;
    QTest::newRow("extra part") << "1.9" << "1.9.0.1" << true;
    QTest::newRow("leading V") << "V1.9.0.13" << "v1.10.0" << true;
    QTest::newRow("empty latest") << "1.9.0.13" << "" << false;
    QTest::newRow("empty current") << "" << "0.0.1" << true;
    QTest::newRow("garbage latest") << "1.0" << "abc" << false;
}

void TestAes::newerVersionDetected()
{
    QFETCH(QString, current);
    QFETCH(QString, latest);
    QFETCH(bool, newer);
    QCOMPARE(StrUtil::compareVersion(current, latest), newer);
}

// The class with Q_OBJECT stands in a source file, so the moc output has to be included below it
// to be compiled.
FERROW_TEST_MAIN(TestAes)
#include "tst_aes.moc"
