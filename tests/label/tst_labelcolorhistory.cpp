/*
 * Drives ColorHistoryManager through its calls and Qt properties, and checks both the list it
 * holds and the JSON text that Common stores. That text is one object with an array of colour
 * names per scope, so the helpers read and write it whole. The store outlives the managers, so
 * init() blanks it before each test; otherwise a list saved by one test would be loaded by the
 * next. Tests choose a scope before adding colours, because the scope decides which array is
 * loaded and saved.
 */
#include "testmain.h"

#include "colorhistorymanager.h"
#include "common.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

namespace {

// HexArgb keeps the alpha in the name, so an opaque #445566 reads "#ff445566" and two colours that
// differ only in alpha stay apart.
QStringList names(const QVariantList& colors)
{
    QStringList out;
    for (const QVariant& c : colors)
        out << c.value<QColor>().name(QColor::HexArgb);
    return out;
}

// A text that is no JSON object parses to an empty object, so a check on a scope then fails as a
// comparison.
QJsonObject store()
{
    QString text;
    Common::Instance()->deseralizeRecentUsedColorHistory(text);
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Replaces the whole text: scopes not in the object are gone, while a living manager keeps the
// list it has already loaded.
void setStore(const QJsonObject& object)
{
    Common::Instance()->seralizeRecentUsedColorHistory(QString::fromUtf8(QJsonDocument(object).toJson()));
}

// The base shifts the red channel, which tells lists apart: colourList(3, 100) gives reds 100, 101
// and 102. Base plus count must stay within 256, or QColor becomes invalid.
QJsonArray colourList(int count, int base = 0)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(QColor(base + i, 0, 0).name());
    return array;
}

}

// Recent colours per scope, kept across runs.
class TestLabelColorHistory : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void keepsTheNewestNine();
    void movesAKnownColourToTheFront();
    void treatsAlphaAsAnotherColour();
    void namesScopes_data();
    void namesScopes();
    void projectIdIsTheScope();
    void sharesAScopeThroughTheStore();
    void seedsTheAppScopeFromTabLists();
    void loadsALongStoredListWhole();
    void readsDamagedStores_data();
    void readsDamagedStores();
    void emptiesLegacySettings();
    void storeIsCapped();
};

void TestLabelColorHistory::init()
{
    Common::Instance()->seralizeRecentUsedColorHistory(QString());
}

void TestLabelColorHistory::keepsTheNewestNine()
{
    ColorHistoryManager history;
    history.setScopeId("s");
    // Ten colours go into nine places: red 1 drops out, leaving red 10 in front and red 2 at the
    // end.
    for (int i = 1; i <= 10; ++i)
        history.addColor(QColor(i, 0, 0));
    QCOMPARE(history.colors().size(), 9);
    QCOMPARE(history.colors().first().value<QColor>(), QColor(10, 0, 0));
    QCOMPARE(history.colors().last().value<QColor>(), QColor(2, 0, 0));
    QCOMPARE(history.maxCount(), 9);
    QCOMPARE(store().value("s").toArray().size(), 9);
    QCOMPARE(store().value("s").toArray().first().toString(), QStringLiteral("#ff0a0000"));
}

void TestLabelColorHistory::movesAKnownColourToTheFront()
{
    ColorHistoryManager history;
    history.setScopeId("s");
    history.addColor(QColor("#112233"));
    history.addColor(QColor("#445566"));
    history.addColor(QColor("#778899"));
    // The spy starts after the first three adds, so it counts just the two repeated ones.
    QSignalSpy changed(&history, &ColorHistoryManager::colorsChanged);
    history.addColor(QColor("#445566"));
    QCOMPARE(names(history.colors()), (QStringList{"#ff445566", "#ff778899", "#ff112233"}));
    // Adding the colour that is already in front still emits colorsChanged, hence two signals.
    history.addColor(QColor("#445566"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(history.indexOf(QColor("#112233")), 2);
    QCOMPARE(history.indexOf(QColor("#000001")), -1);
}

void TestLabelColorHistory::treatsAlphaAsAnotherColour()
{
    ColorHistoryManager history;
    history.setScopeId("s");
    history.addColor(QColor(10, 20, 30));
    history.addColor(QColor(10, 20, 30, 128));
    QCOMPARE(history.colors().size(), 2);
    QVERIFY(!history.colorEqual(QColor(10, 20, 30), QColor(10, 20, 30, 128)));
    // QColor's own == also compares the colour model and would tell these two reds apart;
    // colorEqual must not.
    QVERIFY(history.colorEqual(QColor(255, 0, 0), QColor::fromHsv(0, 255, 255)));
    QVERIFY(history.contains(QColor(10, 20, 30, 128)));
}

void TestLabelColorHistory::namesScopes_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<int>("emitted");
    // Empty and blank names fall back to "default", which a new manager already has, so no signal
    // is due.
    QTest::newRow("empty") << "" << "default" << 0;
    QTest::newRow("blank") << "  \t" << "default" << 0;
    QTest::newRow("trimmed") << " app " << "app" << 1;
}

void TestLabelColorHistory::namesScopes()
{
    QFETCH(QString, written);
    QFETCH(QString, scope);
    QFETCH(int, emitted);
    ColorHistoryManager history;
    QCOMPARE(history.scopeId(), QStringLiteral("default"));
    QSignalSpy spy(&history, &ColorHistoryManager::scopeIdChanged);
    history.setScopeId(written);
    QCOMPARE(history.scopeId(), scope);
    QCOMPARE(spy.count(), emitted);
}

void TestLabelColorHistory::projectIdIsTheScope()
{
    ColorHistoryManager history;
    QStringList order;
    connect(&history, &ColorHistoryManager::scopeIdChanged, [&] { order << "scope"; });
    connect(&history, &ColorHistoryManager::projectIdChanged, [&] { order << "project"; });
    connect(&history, &ColorHistoryManager::colorsChanged, [&] { order << "colors"; });
    // setProperty returns false for an undeclared property, so this also proves that projectId
    // exists for QML.
    QVERIFY(history.setProperty("projectId", "p1"));
    QCOMPARE(history.property("scopeId").toString(), QStringLiteral("p1"));
    QCOMPARE(order, (QStringList{"scope", "project", "colors"}));
}

void TestLabelColorHistory::sharesAScopeThroughTheStore()
{
    ColorHistoryManager first, second, other;
    first.setScopeId("app");
    second.setScopeId("app");
    other.setScopeId("elsewhere");
    other.addColor(QColor("#010203"));
    first.addColor(QColor("#abcdef"));
    // Managers do not notify each other: the second loaded its scope before the colour was added
    // and stays empty until reload().
    QVERIFY(second.colors().isEmpty());
    second.reload();
    QCOMPARE(names(second.colors()), QStringList{"#ffabcdef"});
    // Each save keeps the other scopes' lists.
    QCOMPARE(store().value("elsewhere").toArray(), QJsonArray{"#ff010203"});
}

void TestLabelColorHistory::seedsTheAppScopeFromTabLists()
{
    // "other" is longest but is no tab list. Of the tab lists, b and c tie at five; b starts at
    // red 0 and c at red 50.
    setStore(QJsonObject{{"tab:b", colourList(5)}, {"tab:a", colourList(3, 100)}, {"tab:c", colourList(5, 50)},
                         {"other", colourList(8)}});
    ColorHistoryManager history;
    QSignalSpy changed(&history, &ColorHistoryManager::colorsChanged);
    history.setScopeId("app");
    QCOMPARE(history.colors().size(), 5);
    // Equally long lists: the first key in order wins.
    QCOMPARE(history.colors().first().value<QColor>(), QColor(0, 0, 0));
    QCOMPARE(store().value("app").toArray().size(), 5);
    QCOMPARE(changed.count(), 1);

    // The new store has no "app" list, and the detour through "s" makes the return to "app" a real
    // change that seeds again. Twelve colours are cut to nine, reds 0 to 8.
    setStore(QJsonObject{{"tab:x", colourList(12)}});
    history.setScopeId("s");
    history.setScopeId("app");
    QCOMPARE(history.colors().size(), 9);
    QCOMPARE(history.colors().last().value<QColor>(), QColor(8, 0, 0));

    // Only "app" is seeded.
    setStore(QJsonObject{{"tab:x", colourList(4)}});
    history.setScopeId("default");
    QVERIFY(history.colors().isEmpty());
}

void TestLabelColorHistory::loadsALongStoredListWhole()
{
    // Loading does not trim, unlike seeding; the next add does, taking 14 plus one down to nine.
    setStore(QJsonObject{{"s", colourList(14)}});
    ColorHistoryManager history;
    history.setScopeId("s");
    QCOMPARE(history.colors().size(), 14);
    history.addColor(QColor(200, 0, 0));
    QCOMPARE(history.colors().size(), 9);
}

void TestLabelColorHistory::readsDamagedStores_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("colors");
    QTest::newRow("not json") << "{oops" << QStringList();
    QTest::newRow("array") << "[1,2]" << QStringList();
    QTest::newRow("scope not a list") << R"({"s":"red"})" << QStringList();
    // The number 5 is not skipped: it keeps its place and reads as "#ff000000".
    QTest::newRow("names and junk") << R"({"s":["red",5,"#80112233"]})"
                                    << QStringList{"#ffff0000", "#ff000000", "#80112233"};
}

void TestLabelColorHistory::readsDamagedStores()
{
    QFETCH(QString, text);
    QFETCH(QStringList, colors);
    Common::Instance()->seralizeRecentUsedColorHistory(text);
    ColorHistoryManager history;
    history.setScopeId("s");
    QCOMPARE(names(history.colors()), colors);
    history.addColor(QColor("#123456"));
    QCOMPARE(store().value("s").toArray().first().toString(), QStringLiteral("#ff123456"));
}

void TestLabelColorHistory::emptiesLegacySettings()
{
    {
        // The block ends this QSettings object before the manager is built, whose construction
        // alone must empty the settings.
        QSettings legacy("VuzideDivi", "ColorHistory");
        legacy.setValue("colors", QStringList{"#ff0000"});
        legacy.setValue("group/key", 1);
        legacy.sync();
    }
    ColorHistoryManager history;
    QSettings legacy("VuzideDivi", "ColorHistory");
    QVERIFY(legacy.allKeys().isEmpty());
    QVERIFY(history.colors().isEmpty());
}

void TestLabelColorHistory::storeIsCapped()
{
    // Ten characters over the cap; only the upper bound is checked, not what remains of the text.
    Common::Instance()->seralizeRecentUsedColorHistory(QString(Common::kMaxColorHistoryChars + 10, 'x'));
    QString text;
    Common::Instance()->deseralizeRecentUsedColorHistory(text);
    QVERIFY(text.size() <= Common::kMaxColorHistoryChars);
}

FERROW_TEST_MAIN(TestLabelColorHistory)
#include "tst_labelcolorhistory.moc"
