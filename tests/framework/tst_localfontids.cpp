// The ids the font library stand-in gives the fonts of this computer: each
// is a decimal number that a JSON number and a QML (JavaScript) number hold
// exactly, so a design or a page that keeps it as a number gets the same
// font back.

#include "kllocalfontservice.h"
#include "testmain.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

namespace {

// A double holds every whole number up to 2^53 = 9007199254740992; 2^53 + 1 rounds back to 2^53,
// so ids must stay below this bound.
constexpr qint64 kExactInDouble = qint64(1) << 53;

// What is wrong with an id on its trip through JSON and a JS engine, or nothing.
QString tripFault(QJSEngine& js, const QString& id)
{
    bool decimal = false;
    const qint64 value = id.toLongLong(&decimal, 10);
    // The conversion takes "0123" as 123, so the leading zero needs its own test: a number would
    // give back "123", another text. Text such as "local-3fa2", or digits too many for 64 bits,
    // leaves decimal false.
    if (!decimal || id.isEmpty() || id.startsWith(QLatin1Char('0')) || value <= 0)
        return QStringLiteral("not a decimal number");
    // Compared as a 64-bit integer, where 9007199254740993 is still exact. 2^53 itself would
    // survive the trips below, so this test alone turns it away.
    if (value >= kExactInDouble)
        return QStringLiteral("at or past 2^53");
    // The id stands bare between the brackets, so the parser reads it as a number in a one-element
    // array.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + id.toLatin1() + "]");
    if (!doc.isArray() || !doc.array().at(0).isDouble())
        return QStringLiteral("no JSON number");
    // The double goes through qint64 because QString::number on a double keeps six significant
    // digits by default and would report a change for sound ids.
    if (QString::number(qint64(doc.array().at(0).toDouble())) != id)
        return QStringLiteral("changed as a JSON number");
    // By now the id is known to be plain digits, so it can be put into the script without
    // escaping.
    const QJSValue parsed = js.evaluate(QStringLiteral("String(JSON.parse('[%1]')[0])").arg(id));
    if (parsed.isError() || parsed.toString() != id)
        return QStringLiteral("changed as a JavaScript number");
    // Number() on a text is a separate conversion from JSON.parse, so it is tried on its own.
    const QJSValue number = js.evaluate(QStringLiteral("String(Number('%1'))").arg(id));
    if (number.isError() || number.toString() != id)
        return QStringLiteral("changed by Number()");
    return {};
}

}

// Qt Test runs the private slots in order, and a slot ending in _data supplies the rows for the
// slot it is named after. The first pair tests tripFault itself, since the later id checks rely on
// it.
class TestLocalFontIds : public QObject
{
    Q_OBJECT
private slots:
    void faultsAreFound_data();
    void faultsAreFound();
    void namedFamiliesHaveExactIds_data();
    void namedFamiliesHaveExactIds();
    void everyInstalledFontHasAnExactDistinctId();
    void cardsCarryTheIdAsText();
};

void TestLocalFontIds::faultsAreFound_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("faulty");
    QTest::newRow("sixteen digits below 2^53") << "8999999999999999" << false;
    QTest::newRow("2^53 - 1") << "9007199254740991" << false;
    // Also sixteen digits long, so length alone doesn't make an id exact.
    QTest::newRow("2^53 + 1") << "9007199254740993" << true;
    QTest::newRow("seventeen digits") << "12345678901234567" << true;
    QTest::newRow("hex text") << "local-3fa2" << true;
    QTest::newRow("leading zero") << "0123" << true;
}

void TestLocalFontIds::faultsAreFound()
{
    QFETCH(QString, id);
    QFETCH(bool, faulty);
    QJSEngine js;
    // Compares whether a fault was reported, not which one.
    QCOMPARE(!tripFault(js, id).isEmpty(), faulty);
}

void TestLocalFontIds::namedFamiliesHaveExactIds_data()
{
    QTest::addColumn<QString>("family");
    for (const char* name : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans",
                             "DejaVu Serif", "Noto Sans CJK SC", "Noto Color Emoji", "Nimbus Roman"})
        QTest::newRow(name) << QString::fromLatin1(name);
    QTest::newRow("a name in Chinese") << QString::fromUtf8("\xE6\x80\x9D\xE6\xBA\x90\xE9\xBB\x91\xE4\xBD\x93");
    // A null string must also give a full sixteen-digit id.
    QTest::newRow("an empty name") << QString();
}

// Families this computer may or may not have: their ids are made from the
// name alone.
void TestLocalFontIds::namedFamiliesHaveExactIds()
{
    QFETCH(QString, family);
    QJSEngine js;
    const QString id = KLLocalFontService::idOfFamily(family);
    // With the checks in tripFault, this leaves ids from 1000000000000000 to 9007199254740991.
    QCOMPARE(id.size(), 16);
    QVERIFY2(tripFault(js, id).isEmpty(), qPrintable(id + QLatin1String(": ") + tripFault(js, id)));
    QCOMPARE(KLLocalFontService::idOfFamily(family), id);
}

void TestLocalFontIds::everyInstalledFontHasAnExactDistinctId()
{
    const QVector<KLLocalFontService::Family> families = KLLocalFontService::families();
    if (families.isEmpty())
        QSKIP("no outline fonts installed");
    QJSEngine js;
    // Faults are gathered rather than failing at the first, so one run names all the fonts
    // concerned.
    QStringList faults;
    QSet<QString> seen;
    for (const KLLocalFontService::Family& family : families) {
        const QString why = tripFault(js, family.id);
        if (!why.isEmpty())
            faults << family.name + QLatin1String(" (") + family.id + QLatin1String("): ") + why;
        if (family.id != KLLocalFontService::idOfFamily(family.name))
            faults << family.name + QLatin1String(": its id is not the one its name gives");
        // A family listed twice is reported here too, as the same name gives the same id.
        if (seen.contains(family.id))
            faults << family.name + QLatin1String(": an id another family has");
        seen.insert(family.id);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The card reply names each installed font's id as a text, and a later
// file request by that text finds the font.
void TestLocalFontIds::cardsCarryTheIdAsText()
{
    const QVector<KLLocalFontService::Family> families = KLLocalFontService::families();
    if (families.isEmpty())
        QSKIP("no outline fonts installed");
    QStringList faults;
    for (const KLLocalFontService::Family& family : families) {
        QByteArray bytes;
        // A false reply ends the whole test here, and faults gathered so far are not printed.
        QVERIFY(KLLocalFontService::reply(QUrl(QStringLiteral("/font/app/queryPage")),
                                          QJsonObject{{QStringLiteral("localName"), family.name},
                                                      {QStringLiteral("pageSize"), 100}},
                                          bytes));
        // A missing or mistyped level yields an empty value, so a malformed reply ends as an empty
        // list and is reported as no card.
        const QJsonArray list =
            QJsonDocument::fromJson(bytes).object().value(QStringLiteral("data")).toObject().value(
                QStringLiteral("list")).toArray();
        bool found = false;
        for (const QJsonValue& card : list) {
            const QJsonValue id = card.toObject().value(QStringLiteral("id"));
            if (card.toObject().value(QStringLiteral("name")).toString() == family.name)
                found = id.isString() && id.toString() == family.id;
        }
        if (!found)
            faults << family.name + QLatin1String(": no card with its id as text");
        QByteArray file;
        QVERIFY(KLLocalFontService::reply(QUrl(QStringLiteral("/font/app/queryFileByFontId")),
                                          QJsonObject{{QStringLiteral("fontId"), family.id}}, file));
        // An error reply without an id reads as empty text and so differs from the family's id.
        if (QJsonDocument::fromJson(file).object().value(QStringLiteral("data")).toObject().value(
                QStringLiteral("id")).toString() != family.id)
            faults << family.name + QLatin1String(": not found by its id");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file.
FERROW_TEST_MAIN(TestLocalFontIds)
#include "tst_localfontids.moc"
