// The plain words of a text from outside: what a service or an account
// sends is shown as it is, without control or direction characters, and
// bounded.
#include "strutil.h"
#include "testmain.h"

#include <QElapsedTimer>

class TestPlainWords : public QObject
{
    Q_OBJECT
private slots:
    void keepsWordsDropsControls_data();
    void keepsWordsDropsControls();
    void boundIsKeptWithoutSplittingACharacter();
    void hugeTextIsReadOnlyAsFarAsNeeded();
};

void TestPlainWords::keepsWordsDropsControls_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::newRow("markup stays text") << "<img src=\"http://127.0.0.1:1/x.png\"><b>bold</b> <font size=7>big</font>"
                                       << "<img src=\"http://127.0.0.1:1/x.png\"><b>bold</b> <font size=7>big</font>";
    QTest::newRow("bell, escape, U+0001, DEL") << QString::fromUtf8("a\x07" "b\x1b" "c\x01" "d\x7f" "e") << "abcde";
    QTest::newRow("C1 controls") << QString("a") + QChar(0x80) + "b" + QChar(0x9b) + "c" + QChar(0x9f) << "abc";
    QTest::newRow("next line is a break") << QString("one") + QChar(0x85) + "two" << "one two";
    QTest::newRow("breaks and tabs are one space") << "one\ntwo\tthree\r\nfour \nfive" << "one two three four five";
    QTest::newRow("right-to-left override") << QString("abc") + QChar(0x202E) + "def" << "abcdef";
    QString directions;
    for (const ushort c : {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068,
                           0x2069})
        directions += QChar(c) + QStringLiteral("x");
    QTest::newRow("every direction control") << directions << QString(12, QLatin1Char('x'));
    QTest::newRow("leading and trailing") << QString::fromUtf8("\x01  \t hi there \x07 ") << "hi there";
    QTest::newRow("only controls") << QString::fromUtf8("\x01\x02\x1b") << "";
    QTest::newRow("unpaired surrogates") << QString("a") + QChar(0xD800) + "b" + QChar(0xDC00) + "c" << "abc";
    // Ordinary text of every script stays, joiners included.
    QTest::newRow("Arabic") << QString::fromUtf8("مرحبا بالعالم") << QString::fromUtf8("مرحبا بالعالم");
    QTest::newRow("Hebrew") << QString::fromUtf8("שלום") << QString::fromUtf8("שלום");
    QTest::newRow("Chinese") << QString::fromUtf8("你好，世界") << QString::fromUtf8("你好，世界");
    QTest::newRow("Devanagari with joiner") << QString::fromUtf8("क्\u200Dष") << QString::fromUtf8("क्\u200Dष");
    QTest::newRow("Persian with non-joiner") << QString::fromUtf8("می\u200Cخواهم") << QString::fromUtf8("می\u200Cخواهم");
    QTest::newRow("emoji and accents") << QString::fromUtf8("Grüße 😀 ça") << QString::fromUtf8("Grüße 😀 ça");
}

void TestPlainWords::keepsWordsDropsControls()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QCOMPARE(StrUtil::plainWords(given), shown);
}

void TestPlainWords::boundIsKeptWithoutSplittingACharacter()
{
    QCOMPARE(StrUtil::kMaxShownChars, 300);
    QCOMPARE(StrUtil::plainWords(QString(400, QLatin1Char('a'))), QString(300, QLatin1Char('a')));
    // counted in what is shown
    QString controls;
    for (int i = 0; i < 400; ++i)
        controls += QStringLiteral("\x07") + QLatin1Char('b');
    QCOMPARE(StrUtil::plainWords(controls), QString(300, QLatin1Char('b')));
    // a character of two code units is kept whole or not at all
    const QString smile = QString::fromUtf8("😀");
    QCOMPARE(StrUtil::plainWords(QString(299, QLatin1Char('a')) + smile + "zz"), QString(299, QLatin1Char('a')));
    QCOMPARE(StrUtil::plainWords(QString(298, QLatin1Char('a')) + smile + "zz"), QString(298, QLatin1Char('a')) + smile);
    QCOMPARE(StrUtil::plainWords(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    QCOMPARE(StrUtil::plainWords(QStringLiteral("ab  cdef"), 3), QStringLiteral("ab"));
    QCOMPARE(StrUtil::plainWords(QStringLiteral("abc"), 0), QString());
    QCOMPARE(StrUtil::plainWords(QStringLiteral("abc"), -5), QString());
}

void TestPlainWords::hugeTextIsReadOnlyAsFarAsNeeded()
{
    QElapsedTimer clock;
    clock.start();
    const QString huge = QString(1 << 20, QLatin1Char('w'));
    QCOMPARE(StrUtil::plainWords(huge).size(), 300);
    // a mebibyte of controls and spaces before the words
    const QString padded = QString(1 << 19, QChar(0x07)) + QString(1 << 19, QLatin1Char(' ')) + "words";
    QCOMPARE(StrUtil::plainWords(padded), QStringLiteral("words"));
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
}

FERROW_TEST_MAIN(TestPlainWords)
#include "tst_plainwords.moc"
