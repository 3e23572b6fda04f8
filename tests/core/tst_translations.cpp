// Every language the settings offer against the English side: each text of
// the English catalogue, of the QML pages' English table, of the sign-in
// table and of the web pages' English table has a text in that language, as
// the program ships it (the compiled catalogues and tables), with the same
// place holders.

#include "testmain.h"
#include "tscatalogue.h"

#include "common.h"
#include "commonqml.h"
#include "klqmltexttables.h"
#include "kllanguagemanager.h"
#include "klsettingshost.h"
#include "plt_manager.h"
#include "qmlregistration.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

namespace {

// The context and key are the pair a QTranslator is asked with; the English text is not looked up,
// only compared with the answer.
struct EnglishText
{
    QString context;   // catalogue context; empty for a table
    QString key;
    QString english;
};

// The languages of the settings page's list, but "system" and English.
QStringList offeredCodes()
{
    QStringList codes;
    // The list has no count of its own: the first index whose code is empty ends it, so a gap in
    // the codes would hide the languages behind it.
    for (int i = 0; !KLSettingsHost::languageCode(i).isEmpty(); ++i) {
        const QString code = KLSettingsHost::languageCode(i);
        if (code != QLatin1String("system") && code != QLatin1String("en"))
            codes << code;
    }
    return codes;
}

// Returns the place holders as a sorted list with repeats, so two texts compare equal when they
// use the same ones equally often, in whatever order.
QStringList placeHolders(const QString& text)
{
    // Matches %1 to %99, the localised form such as %L1, and %n. As %L1 and %1 are kept as
    // different strings, swapping one for the other counts as a fault.
    static const QRegularExpression placeHolder(QStringLiteral("%(L?[1-9][0-9]?|n)"));
    QStringList found;
    auto it = placeHolder.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    found.sort();
    return found;
}

// What is wrong with the text of a language for an English text, or nothing.
QString fault(const QString& english, const QString& translation)
{
    // This also catches a text that does not exist: QTranslator::translate gives a null string for
    // an unknown message, and a lacking JSON key reads as an empty one.
    if (translation.trimmed().isEmpty())
        return QStringLiteral("missing");
    if (translation.startsWith(QLatin1String("cut_")))
        return QStringLiteral("a key as its text");
    // Both lists go into one arg call because it fills %1 and %2 in a single pass. With two
    // chained calls, a "%2" inside the first list would be replaced by the second.
    if (placeHolders(english) != placeHolders(translation))
        return QStringLiteral("place holders %1, the text has %2")
            .arg(placeHolders(english).join(QLatin1Char(' ')), placeHolders(translation).join(QLatin1Char(' ')));
    return {};
}

// The messages of the English catalogue that the program uses, once each.
QList<EnglishText> catalogueTexts()
{
    QList<EnglishText> texts;
    QSet<QString> seen;
    for (const CatalogueMessage& message :
         readCatalogue(QStringLiteral(FERROW_SOURCE_DIR "/resources/i18n/Plotvane_en_US.ts"))) {
        // The line feed keeps context and source apart, so "ab" with "c" and "a" with "bc" give
        // different ids. Of several messages with one id, the first that is in use is kept.
        const QString id = message.context + QLatin1Char('\n') + message.source;
        // These two types mark messages that the sources no longer contain. Other types pass, an
        // unfinished message included.
        if (message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete")
            && !seen.contains(id)) {
            seen.insert(id);
            texts << EnglishText{message.context, message.source, message.translation};
        }
    }
    return texts;
}

// An unreadable file, broken JSON and a top level that is not an object all give an empty object,
// so callers check for emptiness before they compare.
QJsonObject jsonFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A web pages' table: the object inside "Ferrow.addTexts(code, {...});".
QJsonObject webTable(const QString& code)
{
    QFile file(QStringLiteral(FERROW_WEBRES_DIR "/mainpage/i18n/%1.js").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    // The span from the first to the last brace has to be strict JSON: from addTexts("de", {"a":
    // "b"}); it takes {"a": "b"}. A brace in a comment ahead of the table would move the start and
    // make the parse fail.
    const int start = text.indexOf('{');
    const int end = text.lastIndexOf('}');
    if (start < 0 || end < start)
        return {};
    return QJsonDocument::fromJson(text.mid(start, end - start + 1)).object();
}

// The faults of a language's table against the English one, one line each.
QStringList tableFaults(const QJsonObject& english, const QJsonObject& language)
{
    QStringList faults;
    // Only the English keys are walked, so a key that just the other language has goes unnoticed.
    // An English text that is empty is not skipped here: the language still needs a text for it.
    for (auto it = english.begin(); it != english.end(); ++it) {
        const QString why = fault(it.value().toString(), language.value(it.key()).toString());
        if (!why.isEmpty())
            faults << it.key() + QLatin1String(": ") + why;
    }
    return faults;
}

QByteArray report(const QString& code, const QStringList& faults)
{
    // The count covers all faults while the list stops at 40. arg works on the literal alone,
    // before the faults are appended, so place holders quoted in them stay as they are.
    return (code + QStringLiteral(": %1 faults\n").arg(faults.size()) + faults.mid(0, 40).join(QLatin1Char('\n')))
        .toUtf8();
}

// Gives each language its own row, so a failure in one does not keep the others from being
// checked.
void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : offeredCodes())
        QTest::newRow(qPrintable(code)) << code;
}

} // namespace

// Qt Test runs the slots in the order declared, and a slot ending in _data fills the rows of the
// test it is named after. The four TranslatesEveryText tests share their rows and differ in where
// the texts are read.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void faultsAreFound_data();
    void faultsAreFound();
    void catalogueTranslatesEveryText_data() { addLanguageRows(); }
    void catalogueTranslatesEveryText();
    void qmlTableTranslatesEveryText_data() { addLanguageRows(); }
    void qmlTableTranslatesEveryText();
    void signInTableTranslatesEveryText_data() { addLanguageRows(); }
    void signInTableTranslatesEveryText();
    void webTableTranslatesEveryText_data() { addLanguageRows(); }
    void webTableTranslatesEveryText();
    void qmlTextALanguageLacksShowsEnglish_data();
    void qmlTextALanguageLacksShowsEnglish();
    void machineErrorsSpeakTheLanguage_data();
    void machineErrorsSpeakTheLanguage();
};

void TestTranslations::initTestCase()
{
    // Both calls stand ahead of every test because one of them imports qrc:/ui/qml/Common into a
    // fresh engine.
    Kalvo::registerQmlTypes();
    ensureCommonQmlResources();
    // The language rows come from this list, so a short list would drop languages from the tests
    // without a failure. Order counts too, and a language added to the settings has to be added
    // here.
    QCOMPARE(offeredCodes(), QStringList({"fr", "de", "es", "it", "ja", "zh", "ru", "tr"}));
    // A lower bound, not the exact size: if the catalogue could not be read, the comparison loop
    // would have nothing to do and would pass.
    QVERIFY(catalogueTexts().size() > 900);
}

void TestTranslations::faultsAreFound_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("faulty");
    QTest::newRow("translated") << "Weld" << "Verschweißen" << false;
    QTest::newRow("the same word") << "OK" << "OK" << false;
    QTest::newRow("missing") << "Weld" << "" << true;
    QTest::newRow("blank") << "Weld" << "  " << true;
    QTest::newRow("a key") << "Weld" << "cut_weld" << true;
    QTest::newRow("place holder dropped") << "Copied %1" << "Kopiert" << true;
    QTest::newRow("place holder added") << "Mat" << "Matte %1" << true;
    // Both sides sort to %1, %2, so a translation may change the order of the sentence.
    QTest::newRow("place holders reordered") << "%1 of its %2 elements" << "%2 個の要素のうち %1 個" << false;
    // The English side gives %1, %2 and the other %1, %1: a repeated place holder does not stand
    // in for a lost one.
    QTest::newRow("second place holder dropped") << "%1 of %2" << "%1 von %1" << true;
}

void TestTranslations::faultsAreFound()
{
    QFETCH(QString, english);
    QFETCH(QString, translation);
    QFETCH(bool, faulty);
    // Checks only whether a fault is found, not which one is named.
    QCOMPARE(!fault(english, translation).isEmpty(), faulty);
}

void TestTranslations::catalogueTranslatesEveryText()
{
    QFETCH(QString, code);
    QTranslator catalogue;
    // The translator is loaded but not installed. It is asked directly below, so no other
    // installed catalogue can fill a gap.
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/Plotvane_%1.qm").arg(KLLanguageManager::catalogueName(code))));
    QStringList faults;
    for (const EnglishText& text : catalogueTexts()) {
        // A message without an English text gives nothing to compare with, so it is left out.
        if (text.english.trimmed().isEmpty())
            continue;
        // translate takes UTF-8 pointers; the byte arrays behind them live until the whole
        // statement ends.
        const QString why = fault(text.english, catalogue.translate(text.context.toUtf8().constData(),
                                                                      text.key.toUtf8().constData()));
        if (!why.isEmpty())
            faults << text.context + QLatin1String(" / ") + text.key + QLatin1String(": ") + why;
    }
    QVERIFY2(faults.isEmpty(), report(code, faults).constData());
}

void TestTranslations::qmlTableTranslatesEveryText()
{
    QFETCH(QString, code);
    const QJsonObject english = QJsonObject::fromVariantMap(KLQmlTextTables().read(QStringLiteral("en")).toMap());
    // Guards the comparison: an empty English table would have no keys to miss and would pass for
    // every language.
    QVERIFY(english.size() > 200);
    const QVariant table = KLQmlTextTables().read(code);
    // Checked on its own because an invalid QVariant turns into an empty map, which would show up
    // as every single text missing.
    QVERIFY2(table.isValid(), "no table");
    const QStringList faults = tableFaults(english, QJsonObject::fromVariantMap(table.toMap()));
    QVERIFY2(faults.isEmpty(), report(code, faults).constData());
}

void TestTranslations::signInTableTranslatesEveryText()
{
    QFETCH(QString, code);
    // One file holds all languages, keyed by catalogue name such as en_US. A language absent from
    // it reads as an empty object, and so each English text is reported missing.
    const QJsonObject tables = jsonFile(QStringLiteral(":/login/translation/allTranslation.json"));
    const QJsonObject english = tables.value(QLatin1String("en_US")).toObject();
    QVERIFY(!english.isEmpty());
    const QStringList faults =
        tableFaults(english, tables.value(KLLanguageManager::catalogueName(code)).toObject());
    QVERIFY2(faults.isEmpty(), report(code, faults).constData());
}

void TestTranslations::webTableTranslatesEveryText()
{
    QFETCH(QString, code);
    const QJsonObject english = webTable(QStringLiteral("en"));
    QVERIFY(english.size() > 50);
    const QStringList faults = tableFaults(english, webTable(code));
    QVERIFY2(faults.isEmpty(), report(code, faults).constData());
    // the page loads the table
    QFile index(QStringLiteral(FERROW_WEBRES_DIR "/mainpage/index.html"));
    QVERIFY(index.open(QIODevice::ReadOnly));
    // Compares the exact tag, so other quotes or an extra attribute in index.html fail this check
    // even if the page would still load the table.
    QVERIFY(index.readAll().contains(QStringLiteral("<script src=\"i18n/%1.js\"></script>").arg(code).toUtf8()));
}

void TestTranslations::qmlTextALanguageLacksShowsEnglish_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lacking");   // JSON of the language's table in the test; empty: its own
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << "de" << "" << "cut_Cancel" << "Abbrechen";
    // The table is replaced by one that has only cut_OK, so cut_Cancel has to come from the
    // English table, although German has a text for it.
    QTest::newRow("a key the table lacks") << "de" << "{\"cut_OK\": \"OK\"}" << "cut_Cancel" << "Cancel";
    QTest::newRow("a key the table has") << "de" << "{\"cut_OK\": \"Gut\"}" << "cut_OK" << "Gut";
    QTest::newRow("a language without a table") << "pt" << "" << "cut_Cancel" << "Cancel";
    // The last step of the fallback: with no text in either table, the key itself comes back.
    QTest::newRow("a key no table has") << "de" << "" << "cut_NoSuchText" << "cut_NoSuchText";
}

// The QML pages' I18n.tr: the language's text, else the English one.
void TestTranslations::qmlTextALanguageLacksShowsEnglish()
{
    QFETCH(QString, code);
    QFETCH(QString, lacking);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The row's table is set after loadLocale, so that it is the one tr reads. An empty string
    // leaves the table as loadLocale made it.
    component.setData("import QtQuick 2.15\n"
                      "import \"qrc:/ui/qml/Common\"\n"
                      "QtObject {\n"
                      "    function textOf(code, table, key) {\n"
                      "        I18n.loadLocale(code)\n"
                      "        if (table.length > 0)\n"
                      "            I18n.table = JSON.parse(table)\n"
                      "        return I18n.tr(key)\n"
                      "    }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/test/I18nProbe.qml")));
    // Declared after the engine and the component, so the object is destroyed before them. create
    // gives null on an error in the QML text, and the message then tells which.
    std::unique_ptr<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    QVariant result;
    // A QML function without type annotations takes and returns QVariant, so each argument is
    // wrapped as one; plain QString arguments would not match its signature.
    QVERIFY(QMetaObject::invokeMethod(probe.get(), "textOf", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, code),
                                      Q_ARG(QVariant, lacking), Q_ARG(QVariant, key)));
    QCOMPARE(result.toString(), text);
}

void TestTranslations::machineErrorsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << "de" << QString::fromUtf8("Unbekannter Fehler");
    QTest::newRow("Japanese") << "ja" << QString::fromUtf8("不明なエラー");
    // Without a translator the text in the source code is what appears.
    QTest::newRow("no catalogue") << "" << "Unknown error";
}

// The plotter jobs' machine errors come through the catalogue.
void TestTranslations::machineErrorsSpeakTheLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, text);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/Plotvane_%1.qm").arg(catalogue)));
        QCoreApplication::installTranslator(&translator);
    }
    Common::Instance()->setCalibrate(true);   // the jobs read replies while calibrating
    PLT_Manager jobs;
    QSignalSpy warn(&jobs, &PLT_Manager::sig_showWarn);
    // The slot is called directly with a finished reply, so the test needs no plotter.
    jobs.slot_readData("SSSPAPERERR:Boom;");
    // The flag and the translator are reset before the comparisons, since a failing QCOMPARE
    // returns at once and would leave them set for whatever runs next.
    Common::Instance()->setCalibrate(false);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(warn.size(), 1);
    QCOMPARE(warn.first().at(0).toString(), text);
}

FERROW_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
