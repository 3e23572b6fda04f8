/*
 * Drives FontPickerViewModel against a local HttpTestServer that plays the material API, the font
 * storage and the support API. One half loads the category list and follows the state, the current
 * category and the split into primary and further categories. The other half picks fonts for a
 * CanvasText: a pick with a file stays pending until its font has arrived, and a newer pick takes
 * its place. Results are read from signal counts, so each spy is created before the call it
 * watches.
 */
#include "testmain.h"

#include "canvasshape.h"
#include "canvastext.h"
#include "fontfileservice.h"
#include "fontmaterialapi.h"
#include "fontpickerviewmodel.h"
#include "httptestserver.h"
#include "klconfigmanager.h"

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>

using Kalvo::KLConfigManager;

namespace {

// Empty when the font isn't installed. Storage then has no font to serve, and the tests that wait
// for a downloaded pick fail.
QByteArray fontBytes()
{
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the API reply for categories 1 to count, each with one font. For i = 2 that is id 2, name
// "C2" and a font "F2" with the file "k/2.ttf". The ids are JSON numbers here, while the model
// takes and returns them as strings.
QJsonObject categoriesReply(int count)
{
    QJsonArray data;
    for (int i = 1; i <= count; ++i)
        data.append(QJsonObject{{"id", i}, {"name", QString("C%1").arg(i)},
            {"materials", QJsonArray{QJsonObject{{"name", QString("F%1").arg(i)}, {"file", QString("k/%1.ttf").arg(i)}}}}});
    return QJsonObject{{"ok", true}, {"data", data}};
}

// Keeps the order of the list, so comparing the result checks both which categories are there and
// how they are sorted.
QStringList ids(const QVariantList& categories)
{
    QStringList out;
    for (const QVariant& c : categories)
        out << c.toMap().value("id").toString();
    return out;
}

}

// The font picker's model: the list by category and the newest pick.
class TestLabelFontPicker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsIdle();
    void splitsCategories_data();
    void splitsCategories();
    void filtersFontsByCategory();
    void replyResetsTheCurrentCategory();
    void failedReloadKeepsTheLists();
    void emptyReplyEmptiesTheState();
    void appliesAPickWithoutFileAtOnce();
    void appliesOnlyTheNewestPick();
    void samePendingPickStartsNoSecondDownload();
    void textItemDeletedBeforeItsFontArrives();
    void refusesNonTextItems();
    void passesTheServiceFailureOn();

private:
    HttpTestServer* m_server = nullptr;
};

// The hosts must point to the new server before a test creates its model. The cache folder is
// emptied because a font left there would be applied without the download that the pending tests
// rely on.
void TestLabelFontPicker::init()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    KLConfigManager::instance()->setHost("api", m_server->baseUrl());
    KLConfigManager::instance()->setHost("storage", m_server->baseUrl() + "/cos");
    QDir(FontFileService::cacheDir()).removeRecursively();
}

void TestLabelFontPicker::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

// A new model stays idle with empty lists until load() is called.
void TestLabelFontPicker::startsIdle()
{
    FontPickerViewModel model;
    QCOMPARE(model.state(), QStringLiteral("idle"));
    QVERIFY(!model.hasData());
    QVERIFY(model.categories().isEmpty());
    QVERIFY(model.fonts().isEmpty());
    QVERIFY(!model.applying());
}

// An arg of -100 means the methods are called without an argument, and is never passed on. The
// default puts five categories in the primary list, so seven split into 1 to 5 and 6 to 7. Zero or
// a negative number leaves the primary list empty and moves everything to the other one, so no
// category is lost.
void TestLabelFontPicker::splitsCategories_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QStringList>("primary");
    QTest::addColumn<QStringList>("more");
    QTest::newRow("seven, default") << 7 << -100 << QStringList{"1", "2", "3", "4", "5"} << QStringList{"6", "7"};
    QTest::newRow("five, default") << 5 << -100 << QStringList{"1", "2", "3", "4", "5"} << QStringList();
    QTest::newRow("three, 2") << 3 << 2 << QStringList{"1", "2"} << QStringList{"3"};
    QTest::newRow("three, 0") << 3 << 0 << QStringList() << QStringList{"1", "2", "3"};
    QTest::newRow("three, negative") << 3 << -1 << QStringList() << QStringList{"1", "2", "3"};
}

void TestLabelFontPicker::splitsCategories()
{
    QFETCH(int, count);
    QFETCH(int, arg);
    QFETCH(QStringList, primary);
    QFETCH(QStringList, more);
    m_server->setJsonReply("GET", "/neight/material/app/queryCategoryMaterials", categoriesReply(count));
    FontPickerViewModel model;
    QSignalSpy data(&model, &FontPickerViewModel::dataChanged);
    model.load();
    // The state changes inside load(), before the event loop has had a chance to deliver a reply.
    QCOMPARE(model.state(), QStringLiteral("loading"));
    QVERIFY(data.wait(5000));
    // The reply is registered without a query, while the recorded path includes it. This is where
    // the category type sent by the model gets checked.
    QCOMPARE(m_server->requests().first().path, QStringLiteral("/neight/material/app/queryCategoryMaterials?categoryType=2"));
    if (arg == -100) {
        QCOMPARE(ids(model.primaryCategories()), primary);
        QCOMPARE(ids(model.moreCategories()), more);
    } else {
        QCOMPARE(ids(model.primaryCategories(arg)), primary);
        QCOMPARE(ids(model.moreCategories(arg)), more);
    }
}

void TestLabelFontPicker::filtersFontsByCategory()
{
    m_server->setJsonReply("GET", "/neight/material/app/queryCategoryMaterials", categoriesReply(3));
    FontPickerViewModel model;
    QSignalSpy data(&model, &FontPickerViewModel::dataChanged);
    model.load();
    QVERIFY(data.wait(5000));
    const QVariantList second = model.fontsByCategory("2");
    QCOMPARE(second.size(), 1);
    // The font's "name" from the reply appears as "family" in the model's maps. An unknown
    // category id gives an empty list.
    QCOMPARE(second.first().toMap().value("family").toString(), QStringLiteral("F2"));
    QVERIFY(model.fontsByCategory("99").isEmpty());
}

// Traces the change signal: the first reply selects "1" (count 1), choosing "3" gives 2, choosing
// "3" again adds nothing, and each of the two reloads adds one. A reply therefore drops the user's
// choice and goes back to the first category, while the setter ignores an equal id.
void TestLabelFontPicker::replyResetsTheCurrentCategory()
{
    m_server->setJsonReply("GET", "/neight/material/app/queryCategoryMaterials", categoriesReply(3));
    FontPickerViewModel model;
    QSignalSpy data(&model, &FontPickerViewModel::dataChanged);
    QSignalSpy current(&model, &FontPickerViewModel::currentCategoryIdChanged);
    model.load();
    QVERIFY(data.wait(5000));
    QCOMPARE(model.currentCategoryId(), QStringLiteral("1"));
    QCOMPARE(model.state(), QStringLiteral("ready"));
    QVERIFY(model.hasData());
    model.setCurrentCategoryId("3");
    QCOMPARE(current.count(), 2);
    model.setCurrentCategoryId("3");
    QCOMPARE(current.count(), 2);
    model.reload();
    QVERIFY(data.wait(5000));
    QCOMPARE(model.currentCategoryId(), QStringLiteral("1"));
    QCOMPARE(current.count(), 3);
    model.reload();
    QVERIFY(data.wait(5000));
    // Fired again although the id stayed the same.
    QCOMPARE(current.count(), 4);
}

void TestLabelFontPicker::failedReloadKeepsTheLists()
{
    m_server->setJsonReply("GET", "/neight/material/app/queryCategoryMaterials", categoriesReply(2));
    FontPickerViewModel model;
    QSignalSpy data(&model, &FontPickerViewModel::dataChanged);
    QSignalSpy state(&model, &FontPickerViewModel::stateChanged);
    model.load();
    QVERIFY(data.wait(5000));
    // The server now refuses the same request. The model has to report the error and still offer
    // the two categories it loaded before.
    m_server->setJsonReply("GET", "/neight/material/app/queryCategoryMaterials", QJsonObject{{"ok", false}});
    model.reload();
    QTRY_COMPARE(model.state(), QStringLiteral("error"));
    QVERIFY(model.hasData());
    QCOMPARE(model.categories().size(), 2);
}

void TestLabelFontPicker::emptyReplyEmptiesTheState()
{
    m_server->setJsonReply("GET", "/neight/material/app/queryCategoryMaterials", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    FontPickerViewModel model;
    // An id is set before loading, so the last check shows that the empty reply cleared it. The
    // setter takes an id even when no categories are loaded.
    model.setCurrentCategoryId("5");
    QSignalSpy data(&model, &FontPickerViewModel::dataChanged);
    model.load();
    QVERIFY(data.wait(5000));
    QCOMPARE(model.state(), QStringLiteral("empty"));
    QVERIFY(model.currentCategoryId().isEmpty());
}

// With no file there is nothing to download, so the family is set and applySucceeded comes inside
// the call. Family and display name are the same here, unlike for a downloaded font, whose real
// family name may differ from the name picked.
void TestLabelFontPicker::appliesAPickWithoutFileAtOnce()
{
    FontPickerViewModel model;
    CanvasText text;
    QSignalSpy ok(&model, &FontPickerViewModel::applySucceeded);
    model.applyFont(&text, "DejaVu Serif", QString());
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.first().first().toString(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(text.fontFamily(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(text.property("fontDisplayName").toString(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(m_server->requests().size(), 0);
    QVERIFY(!model.applying());
}

void TestLabelFontPicker::appliesOnlyTheNewestPick()
{
    const QByteArray font = fontBytes();
    // A's reply is held back for 400 ms and B's isn't, so the older pick finishes last. Both serve
    // the same font, so the family can't show which pick was applied. The display name and the
    // single family change do.
    m_server->setReply("GET", "/cos/k/A.ttf", HttpTestServer::Reply{200, font, {}, 400, false});
    m_server->setReply("GET", "/cos/k/B.ttf", HttpTestServer::Reply{200, font, {}, 0, false});
    FontPickerViewModel model;
    CanvasText text;
    QSignalSpy ok(&model, &FontPickerViewModel::applySucceeded);
    QSignalSpy pending(&model, &FontPickerViewModel::pendingFamilyChanged);
    QSignalSpy family(&text, &CanvasText::fontFamilyChanged);
    model.applyFont(&text, "A", "k/A.ttf");
    QVERIFY(model.applying());
    QCOMPARE(model.pendingFamily(), QStringLiteral("A"));
    model.applyFont(&text, "B", "k/B.ttf");
    QVERIFY(ok.wait(10000));
    QCOMPARE(ok.first().first().toString(), QStringLiteral("B"));
    // A's download ends later and changes nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 2, 5000);
    // Longer than A's 400 ms delay, so its reply has arrived before the checks below.
    QTest::qWait(600);
    QCOMPARE(text.fontFamily(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(text.property("fontDisplayName").toString(), QStringLiteral("B"));
    QCOMPARE(family.count(), 1);
    QCOMPARE(ok.count(), 1);
    QVERIFY(!model.applying());
    QVERIFY(model.pendingFamily().isEmpty());
    // Three changes: to "A", to "B", and to empty once B has been applied.
    QCOMPARE(pending.count(), 3);
}

// Repeating the pick that is already pending must change nothing. The 200 ms delay keeps the first
// download open during the second call, and the counts then show one pending change, one request
// and one success.
void TestLabelFontPicker::samePendingPickStartsNoSecondDownload()
{
    m_server->setReply("GET", "/cos/k/S.ttf", HttpTestServer::Reply{200, fontBytes(), {}, 200, false});
    FontPickerViewModel model;
    CanvasText text;
    QSignalSpy ok(&model, &FontPickerViewModel::applySucceeded);
    QSignalSpy pending(&model, &FontPickerViewModel::pendingFamilyChanged);
    QSignalSpy family(&text, &CanvasText::fontFamilyChanged);
    model.applyFont(&text, "S", "k/S.ttf");
    model.applyFont(&text, "S", "k/S.ttf");
    QCOMPARE(pending.count(), 1);
    QVERIFY(ok.wait(10000));
    // Leaves time for a second success to turn up before the counts are compared.
    QTest::qWait(300);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(family.count(), 1);
    QCOMPARE(m_server->requests().size(), 1);
}

// The model doesn't own the text item, and the item may be deleted during a download. When the
// font arrives the model has to notice this, report it and leave the pending state instead of
// using the old pointer.
void TestLabelFontPicker::textItemDeletedBeforeItsFontArrives()
{
    m_server->setReply("GET", "/cos/k/G.ttf", HttpTestServer::Reply{200, fontBytes(), {}, 200, false});
    FontPickerViewModel model;
    // Created on the heap so that it can be deleted while the download is still running.
    auto* text = new CanvasText;
    QSignalSpy failed(&model, &FontPickerViewModel::applyFailed);
    model.applyFont(text, "G", "k/G.ttf");
    delete text;
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("text item gone"));
    QVERIFY(!model.applying());
}

// A shape, a plain QObject and a null pointer are each refused inside the call, although with an
// empty file a text item would be changed at once. The item must be checked before the pending
// pick is replaced, or a bad call would cancel a good one.
void TestLabelFontPicker::refusesNonTextItems()
{
    m_server->setReply("GET", "/cos/k/W.ttf", HttpTestServer::Reply{200, fontBytes(), {}, 200, false});
    FontPickerViewModel model;
    CanvasText text;
    CanvasShape shape;
    QObject plain;
    QSignalSpy failed(&model, &FontPickerViewModel::applyFailed);
    QSignalSpy ok(&model, &FontPickerViewModel::applySucceeded);
    model.applyFont(&text, "W", "k/W.ttf");
    model.applyFont(&shape, "X", "");
    model.applyFont(&plain, "X", "");
    model.applyFont(nullptr, "X", "");
    QCOMPARE(failed.count(), 3);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("invalid text item"));
    // The waiting pick is untouched and still lands.
    QCOMPARE(model.pendingFamily(), QStringLiteral("W"));
    QVERIFY(ok.wait(10000));
    QCOMPARE(text.fontFamily(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(text.property("fontDisplayName").toString(), QStringLiteral("W"));
}

// Storage answers 404 and the support API 500, so both sources fail. The model passes on the
// service's text unchanged and ends the pending state.
void TestLabelFontPicker::passesTheServiceFailureOn()
{
    m_server->setReply("GET", "/cos/k/N.ttf", HttpTestServer::Reply{404, "", {}, 0, false});
    m_server->setReply("GET", "/support/file/downLoad", HttpTestServer::Reply{500, "", {}, 0, false});
    FontPickerViewModel model;
    CanvasText text;
    // Read before the pick, because the test doesn't assume which family a new text item starts
    // with.
    const QString before = text.fontFamily();
    QSignalSpy failed(&model, &FontPickerViewModel::applyFailed);
    model.applyFont(&text, "N", "k/N.ttf");
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().first().toString(), QString::fromUtf8("网络异常，请检查网络设置"));
    QVERIFY(!model.applying());
    QCOMPARE(text.fontFamily(), before);
}

// The moc output has to follow the Q_OBJECT class defined in this .cpp, or its meta-object would
// have no definition.
FERROW_TEST_MAIN(TestLabelFontPicker)
#include "tst_labelfontpicker.moc"
