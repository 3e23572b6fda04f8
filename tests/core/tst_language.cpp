#include "testmain.h"

#include "common.h"
#include "kllanguagemanager.h"
#include "uisignalmanager.h"
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

using Kalvo::UISignalManager;

namespace {

// The code the system language resolves to (the catalogue of the system's
// language, English when there is none).
QString systemCode()
{
    const QString code = QLocale::system().name().section(QLatin1Char('_'), 0, 0).toLower();
    return KLLanguageManager::catalogueName(code).isEmpty() ? QStringLiteral("en") : code;
}

void saveChoice(const QByteArray& bytes)
{
    const QString path = KLLanguageManager::savedChoicePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray streamed(const QString& code)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << code;
    return bytes;
}

}

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void choosesSavedLanguage_data();
    void choosesSavedLanguage();
    void everyCatalogueHasTheCategoryNames();
    void categoryNames_data();
    void categoryNames();
    void keyTheLanguageLacksShowsEnglish_data();
    void keyTheLanguageLacksShowsEnglish();
    void qtDialogsFollowTheLanguage_data();
    void qtDialogsFollowTheLanguage();
};

void TestLanguage::choosesSavedLanguage_data()
{
    QTest::addColumn<QByteArray>("file");       // "-" = no file
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pen");           // translation of cut_Pen, "" = per system

    QTest::newRow("German") << streamed("de") << "de" << "Stift";
    QTest::newRow("Chinese") << streamed("zh") << "zh" << QString::fromUtf8("笔");
    QTest::newRow("English") << streamed("en") << "en" << "Pen";
    QTest::newRow("Japanese") << streamed("ja") << "ja" << QString::fromUtf8("ペン");
    QTest::newRow("Arabic") << streamed("ar") << "ar" << QString::fromUtf8("قلم");
    QTest::newRow("system") << streamed("system") << "" << "";
    QTest::newRow("unknown code") << streamed("xx") << "" << "";
    QTest::newRow("catalogue name is no code") << streamed("zh_CN") << "" << "";
    QTest::newRow("no file") << QByteArray("-") << "" << "";
    QTest::newRow("empty file") << QByteArray() << "" << "";
    QTest::newRow("truncated string") << QByteArray("\x00\x00\x00\x10\x00" "d", 6) << "" << "";
    QTest::newRow("huge length prefix") << QByteArray("\x7f\xff\xff\xf0", 4) << "" << "";
    QTest::newRow("oversized file") << QByteArray(100000, 'd') << "" << "";
}

void TestLanguage::choosesSavedLanguage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, code);
    QFETCH(QString, pen);

    QFile::remove(KLLanguageManager::savedChoicePath());
    if (file != "-")
        saveChoice(file);
    const QString expected = code.isEmpty() ? systemCode() : code;

    KLLanguageManager::init(qApp);

    QCOMPARE(KLLanguageManager::languageName(), expected);
    QCOMPARE(KLLanguageManager::baseName(),
             QStringLiteral("Plotvane_") + KLLanguageManager::catalogueName(expected));
    QCOMPARE(Common::Instance()->getHelpLang(), expected);
    if (!pen.isEmpty())
        QCOMPARE(QCoreApplication::translate("UISignalManager", "cut_Pen"), pen);
    QVERIFY(!KLLanguageManager::translator()->isEmpty());
}

void TestLanguage::everyCatalogueHasTheCategoryNames()
{
    const QStringList codes = KLLanguageManager::languageNames();
    QCOMPARE(codes.size(), 10);
    for (const QString& code : codes) {
        QTranslator translator;
        const QString file = QStringLiteral(":/i18n/Plotvane_%1.qm").arg(KLLanguageManager::catalogueName(code));
        QVERIFY2(translator.load(file), qPrintable(file));
        for (const char* key : {"cut_Pen", "cut_CutAfterPrint", "cut_Cutting"}) {
            const QString text = translator.translate("UISignalManager", key);
            QVERIFY2(!text.isEmpty() && text != QLatin1String(key), qPrintable(code + QLatin1Char(' ') + key));
        }
    }
}

void TestLanguage::categoryNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pen") << 1 << "Stift";
    QTest::newRow("print then cut") << 2 << "Drucken und Schneiden";
    QTest::newRow("zero") << 0 << "Schneiden";
    QTest::newRow("three") << 3 << "Schneiden";
    QTest::newRow("negative") << -1 << "Schneiden";
}

void TestLanguage::categoryNames()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    saveChoice(streamed(QStringLiteral("de")));
    KLLanguageManager::init(qApp);
    QCOMPARE(UISignalManager::instance()->getCategoryName(type), expected);
}

void TestLanguage::keyTheLanguageLacksShowsEnglish_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    // Arabic has a catalogue of a few texts and is not offered in the settings.
    QTest::newRow("context menu") << "ar" << "View_MainWindow" << "cut_Combo" << "Group";
    QTest::newRow("save dialog") << "ar" << "KLSaveDialog" << "cut_ProjectName" << "Project name";
    QTest::newRow("tab") << "ar" << "KLMainWindow" << "cut_Untitled" << "Untitled*";
    QTest::newRow("size unit") << "ar" << "CSVGDocument" << "cut_Cm" << "cm";
    QTest::newRow("weld") << "ar" << "View_MainWindow" << "cut_weld" << "Weld";
}

// The chosen catalogue lacks the key; the English text shows, never the key.
void TestLanguage::keyTheLanguageLacksShowsEnglish()
{
    QFETCH(QString, code);
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, english);
    const QByteArray c = context.toUtf8();
    const QByteArray k = key.toUtf8();

    QTranslator own;
    QVERIFY(own.load(QStringLiteral(":/i18n/Plotvane_%1.qm").arg(KLLanguageManager::catalogueName(code))));
    QVERIFY2(own.translate(c.constData(), k.constData()).isEmpty(), "the language has the key now: pick another");

    saveChoice(streamed(code));
    KLLanguageManager::init(qApp);
    QCOMPARE(KLLanguageManager::languageName(), code);
    QCOMPARE(QCoreApplication::translate(c.constData(), k.constData()), english);
    // Its own keys still come first.
    QVERIFY(QCoreApplication::translate("UISignalManager", "cut_Pen") != QLatin1String("Pen"));
}

void TestLanguage::qtDialogsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("German") << "de" << "Suchen in:";
    QTest::newRow("Chinese") << "zh" << QString::fromUtf8("查找范围：");
    QTest::newRow("Japanese") << "ja" << QString::fromUtf8("アドレス:");
    QTest::newRow("English after another language") << "en" << "Look in:";
}

// A file dialog made after the choice speaks the program's language; an
// English program keeps none of the language chosen before.
void TestLanguage::qtDialogsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, lookIn);
    saveChoice(streamed(code == QLatin1String("de") ? QStringLiteral("zh") : QStringLiteral("de")));
    KLLanguageManager::init(qApp);
    saveChoice(streamed(code));
    KLLanguageManager::init(qApp);

    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), lookIn);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
}

FERROW_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
