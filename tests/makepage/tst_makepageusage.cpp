// Usage events of a make run as the tracking server receives them:
// "PCCutResult" per mat (material, pressures, mirror, mat, duration,
// resources and tags, blade) and "PCCutSuccess" for the run, whose counters
// start again.
#include "httptestserver.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"
#include "uploadbody.h"

#include "matersetwidget.h"
#include "sharedmetatypes.h"

#include "kltrack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

using Kalvo::KLTrack;

namespace {

// A path info holding one 20 x 20 square at (10, 10). No test looks at the square; the cut type is
// what counts, since it decides whether a pen pressure is reported for the mat.
PATH_INFO path(const QString& cutType)
{
    PATH_INFO info;
    info.cutType = cutType;
    info.path.addRect(10, 10, 20, 20);
    return info;
}

// Builds an element of one path. Goods and tags go into elementData, where the run's event picks
// up its resources and tags; an element built with visible false serves as one that must not be
// counted.
ELEMENT_INFO element(const QString& cutType, const QVector<GoodsInfo>& goods, const QVector<QString>& tags,
                     bool visible = true)
{
    ELEMENT_INFO e;
    e.isVisible = visible;
    e.pathList = {path(cutType)};
    e.elementData.type = 1;
    e.elementData.mergeType = -1;
    e.elementData.goodsInfo = goods;
    e.elementData.topicInfo = tags;
    return e;
}

// The material behind the expected pressures. It has two pen settings, 11 and 17, and three blade
// settings, two of them for the same blade, so that the mats() rows show which entry is taken: the
// last pen setting and the first blade setting whose name matches.
MATER_INFO material()
{
    MATER_INFO info;
    info.id = 318;
    info.localizedName = QStringLiteral("Kraft card");
    info.localizedMaterialType = QStringLiteral("Card");
    MATER_PAINTBRUSHCONFIG_INFO first;
    first.cutPressureOffset = 11;
    MATER_PAINTBRUSHCONFIG_INFO last;
    last.cutPressureOffset = 17;
    info.supportPaintingBrushConfigList = {first, last};
    MATER_KNIFECONFIG_INFO deep;
    deep.knifeName = QStringLiteral("deep_cut_blade");
    deep.cutPressureOffset = 40;
    MATER_KNIFECONFIG_INFO fine;
    fine.knifeName = QStringLiteral("cut_fine_blade");
    fine.cutPressureOffset = 25;
    // A second entry under the same blade name with 99 instead of 25. The row for cut_fine_blade
    // expects 25, so a lookup that ran on to the last match would fail there.
    MATER_KNIFECONFIG_INFO fineAgain = fine;
    fineAgain.cutPressureOffset = 99;
    info.supportKnifeConfigList = {deep, fine, fineAgain};
    return info;
}

}

// The tests don't cut anything: they write the page's fields, such as the blade name and the begin
// and end times, call singleTrack() or allTrack() and then read what reached the local server.
// Sending is asynchronous, so waitFor() has to succeed before received() is read.
class TestMakePageUsage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void mats_data();
    void mats();
    void nullCardSendsNothing();
    void runSumsTheMatsAndStartsAgain();
    void resourcesAndTags();
    void bladeAndMatNames_data();
    void bladeAndMatNames();

private:
    // Makes a mat card and enters it in the page's map under key, which also becomes the current
    // index. The page is the card's parent, so the pointer is valid until cleanup() deletes the
    // page.
    MaterSetWidget* addCard(int key, const STRUCT_BASE_PLATE_DATA& plate, const QMap<int, ELEMENT_INFO>& elements);
    // The properties of the events of that name received since the last clear.
    QList<QJsonObject> received(const QString& event);
    // Polls until at least count events of that name have arrived, or gives false after ten
    // seconds.
    bool waitFor(const QString& event, int count = 1);

    HttpTestServer m_server;
    std::unique_ptr<MakePageWindow> m_page;
};

// Starts the local server, gives it replies for the two routes and points the tracking at it. The
// server must listen first, because its base URL goes both into the settings and into
// KLTrack::init().
void TestMakePageUsage::initTestCase()
{
    registerSharedMetaTypes();
    QVERIFY(m_server.listen());
    m_server.setJsonReply("POST", "/sa", QJsonObject{{"ok", true}});
    m_server.setJsonReply("GET", "/user/getIPRegion", QJsonObject{{"code", 0}, {"data", QJsonObject{}}});
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QSettings platform(appData + "/platform.ini", QSettings::IniFormat);
    platform.setValue("host/tracking", m_server.baseUrl());
    // Writes the value out to the file now, so that another QSettings object or a direct read of
    // platform.ini finds the server's address.
    platform.sync();
    KLTrack::setDeviceUuid("usage-test");
    KLTrack::init("", false, m_server.baseUrl().toStdString(), "1.0.0");
}

void TestMakePageUsage::cleanupTestCase()
{
    KLTrack::cleanup();
}

// A new page for each test, so counters and cards start fresh. The requests are cleared last:
// anything sent while the page was being built is not taken for an event of the test.
void TestMakePageUsage::init()
{
    PageTest::useFamily(QStringLiteral("T7"));
    m_page = std::make_unique<MakePageWindow>();
    m_page->connectDeviceSignals(false);
    m_server.clearRequests();
}

void TestMakePageUsage::cleanup()
{
    m_page.reset();
}

MaterSetWidget* TestMakePageUsage::addCard(int key, const STRUCT_BASE_PLATE_DATA& plate,
                                           const QMap<int, ELEMENT_INFO>& elements)
{
    auto* card = new MaterSetWidget(m_page.get());
    card->setPlateData(plate);
    card->initWin();
    card->setElementDatas(elements, false, false);
    card->setPlateIndex(key);
    card->setMaterInfo(material());
    m_page->m_materSetMap.insert(key, card);
    m_page->m_curIndex = key;
    return card;
}

// Goes through the requests kept by the server, takes those whose path starts with /sa, decodes
// the body into a JSON array of records and collects the properties of the matching ones in order
// of arrival. Events stay in the result until clearRequests().
QList<QJsonObject> TestMakePageUsage::received(const QString& event)
{
    QList<QJsonObject> out;
    for (const HttpTestServer::Request& request : m_server.requests()) {
        if (!request.path.startsWith(QLatin1String("/sa")))
            continue;
        // One upload can carry several records, hence the inner loop. A body that is not a JSON
        // array gives an empty array here and adds nothing, rather than failing the test.
        for (const QJsonValue& record : QJsonDocument::fromJson(decodeUploadBody(request.body)).array()) {
            if (record.toObject().value(QStringLiteral("event")).toString() == event)
                out << record.toObject().value(QStringLiteral("properties")).toObject();
        }
    }
    return out;
}

bool TestMakePageUsage::waitFor(const QString& event, int count)
{
    // The whole list is decoded again at each poll. Callers wrap the result in QVERIFY, which ends
    // the test on a timeout before first() could be called on an empty list.
    return QTest::qWaitFor([&] { return received(event).size() >= count; }, 10000);
}

void TestMakePageUsage::mats_data()
{
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<QString>("knifeName");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QString>("paintPressure");
    QTest::addColumn<QString>("pressure");
    QTest::newRow("pen mat: the last pen setting") << "_ct_hb" << "cut_fine_blade" << false << "17" << "25";
    QTest::newRow("no pen paths: no pen pressure") << "_ct_jc" << "deep_cut_blade" << true << "0" << "40";
    // The blade is not in the material's list, so no setting matches and the pressure is reported
    // as "0"; the event itself is still sent.
    QTest::newRow("a blade the material lacks") << "_ct_jc" << "wavy_blade" << false << "0" << "0";
}

void TestMakePageUsage::mats()
{
    QFETCH(QString, cutType);
    QFETCH(QString, knifeName);
    QFETCH(bool, mirror);
    QFETCH(QString, paintPressure);
    QFETCH(QString, pressure);
    MaterSetWidget* card = addCard(1, PageTest::mat(QStringLiteral("Card"), 30, 30), {{0, element(cutType, {}, {})}});
    card->mirrorButton()->setChecked(mirror);
    m_page->m_knifeName = knifeName;
    m_page->m_projectId = QStringLiteral("project-7");
    m_page->m_firstEntry = QStringLiteral("home");
    m_page->m_beginTime = QDateTime(QDate(2025, 3, 1), QTime(12, 0, 0, 0));
    // The run lasts 90.999 seconds and the expected duration is 90: the part of a second is
    // dropped, not rounded up to 91.
    m_page->m_endTime = QDateTime(QDate(2025, 3, 1), QTime(12, 1, 30, 999));
    m_page->singleTrack(card, true);
    QVERIFY(waitFor(QStringLiteral("PCCutResult")));
    const QJsonObject p = received(QStringLiteral("PCCutResult")).first();
    QCOMPARE(p.value("material_type").toString(), QStringLiteral("Card"));
    QCOMPARE(p.value("material_id").toString(), QStringLiteral("318"));
    QCOMPARE(p.value("material_name").toString(), QStringLiteral("Kraft card"));
    QCOMPARE(p.value("paint_pressure").toString(), paintPressure);
    QCOMPARE(p.value("pressure").toString(), pressure);
    QCOMPARE(p.value("is_mirror").toBool(), mirror);
    QCOMPARE(p.value("mat_set").toString(), QStringLiteral("卡片垫板"));
    QCOMPARE(p.value("is_success").toBool(), true);
    QCOMPARE(p.value("project_id").toString(), QStringLiteral("project-7"));
    QCOMPARE(p.value("event_duration").toInt(), 90);
    QCOMPARE(p.value("first_entry").toString(), QStringLiteral("home"));
    for (const char* empty : {"second_page_name", "second_page_title", "module_name"}) {
        // Presence is checked on its own because value() of a missing key also reads as an empty
        // string, so the comparison below would pass without the key.
        QVERIFY2(p.contains(QLatin1String(empty)), empty);
        QCOMPARE(p.value(QLatin1String(empty)).toString(), QString());
    }
    QVERIFY(p.contains("cut_process_id"));
    // The mat's seconds are also added to the page's total, from which allTrack() later takes the
    // duration of the run.
    QCOMPARE(m_page->m_cutSeconds, 90);
}

// A null card must be passed over. Absence can't be waited for, so the run's event is sent
// afterwards as a marker: once it is there, a mat event sent before it would have been seen.
void TestMakePageUsage::nullCardSendsNothing()
{
    m_page->singleTrack(nullptr, true);
    // the run's event after it is the first to arrive
    m_page->allTrack();
    QVERIFY(waitFor(QStringLiteral("PCCutSuccess")));
    QVERIFY(received(QStringLiteral("PCCutResult")).isEmpty());
}

// Two mats of 20.5 and 40 seconds come to a run of 60 seconds. The 20 seconds that pass between
// the first mat's end and the second's start are not counted, so the total is a sum and not last
// end minus first begin.
void TestMakePageUsage::runSumsTheMatsAndStartsAgain()
{
    MaterSetWidget* first = addCard(1, PageTest::mat(QStringLiteral("General"), 30, 30), {{0, element("_ct_jc", {}, {})}});
    MaterSetWidget* second = addCard(2, PageTest::mat(QStringLiteral("General"), 30, 30), {{0, element("_ct_jc", {}, {})}});
    m_page->m_makeCount = 3;
    m_page->m_toolCount = 4;
    m_page->m_paintCount = 2;
    const QDateTime start(QDate(2025, 3, 1), QTime(12, 0, 0));
    m_page->m_beginTime = start;
    m_page->m_endTime = start.addMSecs(20500);
    m_page->singleTrack(first, true);
    m_page->m_beginTime = start.addSecs(60);
    m_page->m_endTime = start.addSecs(100);
    m_page->singleTrack(second, true);
    m_page->allTrack();
    QVERIFY(waitFor(QStringLiteral("PCCutSuccess")));
    const QJsonObject p = received(QStringLiteral("PCCutSuccess")).first();
    QCOMPARE(p.value("event_duration").toInt(), 60);
    QCOMPARE(p.value("cut_copies").toInt(), 3);
    QCOMPARE(p.value("tool_num").toInt(), 4);
    QCOMPARE(p.value("paint_num").toInt(), 2);
    QCOMPARE(p.value("requset_id").toString(), QStringLiteral("PCConnectResults_1"));
    QCOMPARE(p.value("from").toString(), QStringLiteral("PCConnectResults_2"));
    QCOMPARE(p.value("recall_surce").toString(), QStringLiteral("PCConnectResults_3"));
    QCOMPARE(p.value("page_code").toString(), QStringLiteral("ferpc00047"));
    QCOMPARE(p.value("page_name").toString(), QStringLiteral("cut_end"));
    // Sending the run's event clears the seconds and the tool and pen counts; without this the
    // next run would report them again on top of its own.
    QCOMPARE(m_page->m_cutSeconds, 0);
    QCOMPARE(m_page->m_toolCount, 0);
    QCOMPARE(m_page->m_paintCount, 0);

    // the next run starts from nothing
    m_server.clearRequests();
    m_page->allTrack();
    QVERIFY(waitFor(QStringLiteral("PCCutSuccess")));
    const QJsonObject again = received(QStringLiteral("PCCutSuccess")).first();
    QCOMPARE(again.value("event_duration").toInt(), 0);
    QCOMPARE(again.value("tool_num").toInt(), 0);
}

// Two visible elements share star-1, and the second adds font-9 and a parent, project-2, which
// counts as a resource too: three different ids. The tags " a " and "a" become one after trimming,
// and the empty tag is dropped.
void TestMakePageUsage::resourcesAndTags()
{
    const GoodsInfo star{QStringLiteral("star-1"), 3};
    const GoodsInfo font{QStringLiteral("font-9"), 2};
    ELEMENT_INFO shared = element("_ct_jc", {star}, {QStringLiteral(" a "), QString()});
    ELEMENT_INFO again = element("_ct_jc", {star, font}, {QStringLiteral("a"), QStringLiteral("b")});
    again.elementData.parentInfo = {GoodsInfo{QStringLiteral("project-2"), 4}};
    // This element is invisible and its card is hidden as well. The test proves that the two
    // together are left out of mat_num, the ids and the tags, but not which of the two is enough.
    ELEMENT_INFO gone = element("_ct_jc", {GoodsInfo{QStringLiteral("hidden-3"), 0}}, {QStringLiteral("c")}, false);
    addCard(1, PageTest::mat(QStringLiteral("General"), 30, 30), {{0, shared}, {1, again}});
    MaterSetWidget* hiddenCard = addCard(2, PageTest::mat(QStringLiteral("General"), 30, 30), {{0, gone}});
    hiddenCard->hide();
    m_page->allTrack();
    QVERIFY(waitFor(QStringLiteral("PCCutSuccess")));
    const QJsonObject p = received(QStringLiteral("PCCutSuccess")).first();
    QCOMPARE(p.value("mat_num").toInt(), 1);
    QCOMPARE(p.value("resource_number").toInt(), 3);
    QCOMPARE(p.value("resource_id_list").toArray(),
             (QJsonArray{QStringLiteral("star-1"), QStringLiteral("font-9"), QStringLiteral("project-2")}));
    // The tags are sorted before the comparison, so their order in the text is left open, while
    // the resource ids above must come in the order in which they were met.
    QStringList tags = p.value("tag_id").toString().split(QLatin1Char(','));
    tags.sort();
    QCOMPARE(tags, (QStringList{"a", "b"}));
}

void TestMakePageUsage::bladeAndMatNames_data()
{
    QTest::addColumn<QString>("knifeName");
    QTest::addColumn<QString>("blade");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("mat");
    QTest::newRow("fine blade, short mat") << "cut_fine_blade" << "精细刀头" << "General" << "short" << "短垫板";
    QTest::newRow("pen, long mat") << "cut_pen" << "画笔" << "General" << "long" << "长垫板";
    QTest::newRow("foil, no mat") << "foil_transfer_mid" << "箔转印-中" << "None" << "" << "无垫板";
    // An unknown tool gives an empty name instead of a default blade, and the Multiple kind is
    // named like having no mat at all.
    QTest::newRow("unknown tool") << "laser" << "" << "Multiple" << "" << "无垫板";
}

void TestMakePageUsage::bladeAndMatNames()
{
    QFETCH(QString, knifeName);
    QFETCH(QString, blade);
    QFETCH(QString, kind);
    QFETCH(QString, spec);
    QFETCH(QString, mat);
    QCOMPARE(MakePageWindow::bladeName(knifeName), blade);
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(kind, 30, 30);
    plate.sizeName = spec;
    QCOMPARE(MakePageWindow::matSetName(plate), mat);
}

FERROW_TEST_MAIN(TestMakePageUsage)
#include "tst_makepageusage.moc"
