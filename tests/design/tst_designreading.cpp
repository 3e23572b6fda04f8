// The design window's reading of project and phrase JSON and its font
// batches: real font load tasks against the loopback server (font query and
// cloud storage), fonts from Debian's fonts-dejavu-core, and the real editor
// view and document that the waiting nodes are handed to.
#include "editorview.h"
#include "httptestserver.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klfontcache.h"
#include "klkeysettings.h"
#include "klmainframe.h"
#include "svgdocument.h"
#include "view_mainwindow.h"
#include "qaesencryption.h"

#include "common.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <algorithm>
#include <memory>

using Kalvo::KLAccountManager;
using Kalvo::KLConfigManager;

namespace {

// The responder registers under this path and queries() counts by it, so both have to use the same
// constant or the counts stay at zero.
const QString kQueryPath = QStringLiteral("/font/app/queryFileByFontId");
// Expected name in the entry that is recorded for font id "-1" and also for a font that could not
// be loaded.
const QString kDefaultName = QStringLiteral("思源黑体");

// Reads a test font whole. A file that can't be opened gives an empty array, which would then be
// served as an empty download, so a missing font shows up as a wrong entry in the test and not
// here.
QByteArray fontFile(const char* name)
{
    QFile file(QStringLiteral(FERROW_TEST_FONT_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text node whose fontId decides what gets queued: "-1" stands for the default font and needs no
// server, any other id used below is asked for at the query path.
QSharedPointer<Node_JSON> text(const QString& fontId)
{
    auto node = QSharedPointer<TextNode_JSON>::create();
    node->text = QStringLiteral("Ab");
    node->fontId = fontId;
    node->fontSize = 20;
    node->cutType = BaseCut;
    node->visible = true;
    return node;
}

// A node without text, so it adds nothing to a font batch. The centre has to agree with the path:
// the corners run from 100 to 150, which puts the middle at 125.
QSharedPointer<Node_JSON> square()
{
    auto node = QSharedPointer<ShapeNode_JSON>::create();
    node->cutType = BaseCut;
    node->visible = true;
    node->center = QPointF(125, 125);
    node->path = QStringLiteral("M100,100;L150,100;L150,150;L100,150;L100,100;Z;");
    return node;
}

// Reduces parked nodes to their type values, so a row can state the expected top level as a plain
// list. Children of groups don't appear in it.
QList<int> typesOf(const QList<QSharedPointer<Node_JSON>>& nodes)
{
    QList<int> types;
    for (const QSharedPointer<Node_JSON>& node : nodes)
        types << node->type;
    return types;
}

// One pending entry by its server font id: font id, name, family, style.
QStringList entryOf(const QMap<QString, QStringList>& attributes, const QString& jsonFontId)
{
    // The attribute map holds parallel lists: position i in "json-font-id" belongs to position i
    // in every other list. With "json-font-id" = {"-1","702"}, id 702 is at 1 and its name is the
    // second entry of "font-name".
    const int i = attributes.value("json-font-id").indexOf(jsonFontId);
    if (i < 0)
        return {};
    // value(i) gives an empty string past the end of a list, so lists that ran out of step show as
    // an empty field in the comparison instead of an assertion inside Qt.
    return {attributes.value("font-id").value(i), attributes.value("font-name").value(i),
            attributes.value("font-family").value(i), attributes.value("font-style").value(i)};
}

// How the server answers the query for one font id.
struct ServedFont
{
    // Loads and EmptyFile both answer the query with a full record and differ only in the
    // download. Refused answers with readable JSON that says no, Unreadable with a body that is
    // not JSON at all.
    enum Kind { Loads, Refused, Unreadable, EmptyFile };
    Kind kind = Loads;
    QByteArray file;
    // Holds back the reply to the query only; the file download that follows is served without
    // delay.
    int delayMs = 0;
};

}

class TestDesignReading : public QObject
{
    Q_OBJECT

private:
    // Built afresh by init() for each test. A test may replace it halfway, but has to leave a
    // window behind, because cleanup() dereferences it.
    std::unique_ptr<View_MainWindow> m_window;
    HttpTestServer* m_server = nullptr;
    // Looked up when a request arrives, not when the responder is set, so tests can add fonts
    // after init() has already called serveFonts().
    QMap<QString, ServedFont> m_fonts;

    CSVGDocument* document() const { return m_window->editorView()->document(); }

    // Counts the font queries the server has seen since init() made it. The comparison adds 1 for
    // a match and 0 for anything else, so file downloads don't count.
    int queries() const
    {
        int count = 0;
        for (const HttpTestServer::Request& request : m_server->requests())
            count += request.path == kQueryPath;
        return count;
    }

    // Serves the fonts of m_fonts; unknown ids are refused.
    void serveFonts()
    {
        m_server->setResponder("POST", kQueryPath, [this](const HttpTestServer::Request& request) {
            // A body that is not a JSON object yields an empty id here, which no test registers,
            // so it ends up refused like any unknown font.
            const QString id = QJsonDocument::fromJson(request.body).object().value("fontId").toString();
            const ServedFont font = m_fonts.value(id, ServedFont{ServedFont::Refused, {}, 0});
            HttpTestServer::Reply reply;
            reply.delayMs = font.delayMs;
            QJsonObject answer{{"ok", true}, {"code", 0}};
            // Returns before the JSON answer is written at the end, which would otherwise replace
            // this body.
            if (font.kind == ServedFont::Unreadable) {
                reply.body = "<html>busy</html>";
                return reply;
            }
            if (font.kind == ServedFont::Refused) {
                answer = QJsonObject{{"ok", false}, {"code", 500}, {"msg", "no such font"}};
            } else {
                QJsonObject record{{"id", id}, {"name", "Font " + id}, {"updateTime", "2026-01-01 00:00:00"},
                                   {"fontFileKey", "package.zip"}};
                // Every style key goes into the record, but only Regular names a file. The others
                // are empty strings, so each served font has exactly one style to download, and
                // the entries below expect "Regular".
                for (const KLFontCache::Style& style : KLFontCache::styles())
                    record.insert(style.replyKey, style.styleName == "Regular" ? id + ".ttf" : QString());
                answer.insert("data", record);
                // The download is registered before the query reply leaves, so the file is there
                // by the time the client follows the record. Id 501 becomes GET /cos/501.ttf,
                // where /cos is the storage host path set in init().
                HttpTestServer::Reply file;
                file.body = font.kind == ServedFont::EmptyFile ? QByteArray() : font.file;
                m_server->setReply("GET", "/cos/" + id + ".ttf", file);
            }
            reply.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
            return reply;
        });
    }

    // Waits until the document has been handed count projects or phrases.
    static bool waitForHandOvers(QSignalSpy& spy, int count)
    {
        // Checks the count first and then keeps the event loop running, so a signal that came
        // before the call still counts. QSignalSpy::wait would wait for a further one.
        return QTest::qWaitFor([&] { return spy.count() >= count; }, 30000);
    }

private slots:
    // Hosts, token and responder are set before the window is built, so nothing the window starts
    // can reach another server or lack the account token.
    void init()
    {
        // The cache folder is emptied so that a font file kept by an earlier test can't stand in
        // for a download; the tests count queries and rely on the served delays.
        QDir(KLFontCache::rootPath()).removeRecursively();
        QDir().mkpath(KLFontCache::rootPath());
        Common::Instance()->setSystemFontData({});
        Common::Instance()->setGuideing(false);
        m_server = new HttpTestServer(this);
        // The base URL is read only after listening has succeeded, since both hosts below are made
        // from it.
        QVERIFY(m_server->listen());
        KLConfigManager::instance()->setHost("api", m_server->baseUrl());
        KLConfigManager::instance()->setHost("storage", m_server->baseUrl() + "/cos");
        KLConfigManager::instance()->setLayerValue("storage/timeoutMs", "5000");
        KLConfigManager::instance()->setValue("designToolModel", false);
        KLAccountManager::Instance()->setAccountToken("token-abc");
        m_fonts.clear();
        serveFonts();

        m_window = std::make_unique<View_MainWindow>();
        m_window->resize(1200, 900);
        m_window->show();
        // The window has to be on screen before a test starts, as its view and document are the
        // real ones.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Waits for tasks still out, so none reports into the next test.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->runningFontTasks(), 0, 30000);
        // The window goes before the server, so nothing in it can still turn to a server that has
        // been deleted.
        m_window.reset();
        delete m_server;
        m_server = nullptr;
    }

    // --- reading -----------------------------------------------------------------------

    void readerOnHandMadeJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("types");      // top-level nodes parked
        QTest::addColumn<QStringList>("fontIds");   // the font batch started
        // Hide signals expected by the time the read call returns. It is 0 only where a font batch
        // is still running, because then the loading display has to stay.
        QTest::addColumn<int>("hides");

        // Type names are matched with their exact case and array members that are not objects are
        // passed over. Of eight members only the "Shape" object survives, and the unknown ones
        // don't make the read fail.
        QTest::newRow("skipped kinds")
            << QByteArray(R"([{"type":"shape","visable":true},7,"Text",null,[],)"
                          R"({"type":"Shape","visable":true,"cutType":"Base"},{"type":"Sticker"},{"type":5}])")
            << false << true << QList<int>{ShapeNode} << QStringList() << 1;
        // Font ids are collected through both group levels. "77" occurs twice and is queued once;
        // "7a" is not a number, so that text falls back to "-1", which goes to the front. The
        // result is {"-1","77"} with all three top-level nodes kept.
        QTest::newRow("nested group fonts")
            << QByteArray(R"([{"type":"Group","groupInfo":{"contents":[{"type":"Shape"},{"type":"Group",)"
                          R"("groupInfo":{"contents":[{"type":"Text","textInfo":{"fontId":"77","text":"Ab"}}]}}]}},)"
                          R"({"type":"Text","textInfo":{"fontId":"7a","text":"Cd"}},)"
                          R"({"type":"Text","textInfo":{"fontId":"77","text":"Ef"}}])")
            << false << true << QList<int>{GroupNode, TextNode, TextNode} << QStringList{"-1", "77"} << 0;
        // A project without contents still counts as read, but leaves no nodes, so nothing is
        // handed over and the loading display is hidden.
        QTest::newRow("project, contents missing")
            << QByteArray(R"({"name":"kept out","viewStartX":5,"canvasScale":2})") << true << true << QList<int>()
            << QStringList() << 1;
        QTest::newRow("project, contents not an array")
            << QByteArray(R"({"contents":{"type":"Text"}})") << true << true << QList<int>() << QStringList() << 1;
        // The two readers want different outer values: a project has to be a JSON object and a
        // phrase has to be an array. This row and the next swap them.
        QTest::newRow("project from an array") << QByteArray("[]") << true << false << QList<int>() << QStringList()
                                               << 1;
        QTest::newRow("phrase from an object") << QByteArray(R"({"contents":[]})") << false << false << QList<int>()
                                               << QStringList() << 1;
        // Unlike a project, a phrase without a single usable node is a failed read. The row after
        // this one gets there by way of unknown kinds, where "TEXT" does not match "Text".
        QTest::newRow("phrase, empty array") << QByteArray("[]") << false << false << QList<int>() << QStringList()
                                             << 1;
        QTest::newRow("phrase, only unknown kinds")
            << QByteArray(R"([{"type":"Widget"},{"type":"TEXT"}])") << false << false << QList<int>()
            << QStringList() << 1;
        QTest::newRow("not JSON") << QByteArray(R"([{"type":)") << false << false << QList<int>() << QStringList()
                                  << 1;
        // An empty file is not valid JSON, so it fails, where a project object lacking its
        // contents does not.
        QTest::newRow("empty autosave") << QByteArray() << true << false << QList<int>() << QStringList() << 1;
    }

    void readerOnHandMadeJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, project);
        QFETCH(bool, result);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, fontIds);
        QFETCH(int, hides);
        // The spies are connected before the read, because without a font to load everything up to
        // the hand-over happens inside the call.
        QSignalSpy hide(m_window.get(), &View_MainWindow::sig_hideLoading);
        QSignalSpy projects(document(), &CSVGDocument::sig_parseProject);
        QSignalSpy phrases(document(), &CSVGDocument::sig_parsePhrase);

        const bool read = project ? m_window->parseProjectJson(json, QString(), true)
                                  : m_window->parsePhraseJson(json, ProjectJsonInfo(), false);
        QCOMPARE(read, result);
        QCOMPARE(hide.count(), hides);
        // Nodes stay readable through pendingNodes() after they were handed over, so the same
        // check holds for rows with and without a font batch.
        QCOMPARE(typesOf(m_window->pendingNodes()), types);
        QCOMPARE(m_window->pendingFontIds(), fontIds);
        // Without fonts the nodes went to the document at once, as a phrase.
        const bool handedOver = !types.isEmpty() && fontIds.isEmpty();
        QCOMPARE(phrases.count(), handedOver ? 1 : 0);
        // Holds for the project rows too: none of them carries a node, so there is nothing to send
        // as a project.
        QCOMPARE(projects.count(), 0);
    }

    void projectHeaderAndNestedRecords()
    {
        // The only text sits two groups deep and has an empty fontId, and the file's own name
        // differs from the one passed in, so both rules can be told apart from a plain copy of the
        // JSON.
        const QByteArray json = R"({"name":"not this","viewStartX":12,"viewStartY":-7,"canvasScale":1.5,
            "contents":[{"type":"Group","visable":true,"groupInfo":{"mergeType":"Distort","contents":[
              {"type":"Group","groupInfo":{"contents":[{"type":"Text","textInfo":{"fontId":"","text":"x"}}]}}]},
             "distortInfo":{"distortType":2,"distortValue":40}}]})";
        QSignalSpy projects(document(), &CSVGDocument::sig_parseProject);
        QVERIFY(m_window->parseProjectJson(json, QStringLiteral("restored"), true));
        // Only the default font: no task, the project goes over at once.
        QCOMPARE(m_window->runningFontTasks(), 0);
        QCOMPARE(projects.count(), 1);
        // In the signal's arguments the header is at position 1 and the bDefault flag at position
        // 3. A change in the signal's parameters has to be followed here and in the autosave test.
        const ProjectJsonInfo header = projects.at(0).at(1).value<ProjectJsonInfo>();
        // The name given to the call wins over the "name" key in the JSON.
        QCOMPARE(header.name, QStringLiteral("restored"));
        QCOMPARE(header.viewStartX, 12);
        QCOMPARE(header.viewStartY, -7);
        QCOMPARE(header.canvasScale, 1.5f);
        // The JSON has no key for this flag; it marks a project read by the window.
        QVERIFY(header.fromDesignWindow);
        QCOMPARE(projects.at(0).at(3).toBool(), true);   // the restore's bDefault kept

        const QList<QSharedPointer<Node_JSON>> nodes = m_window->pendingNodes();
        QCOMPARE(nodes.size(), 1);
        const auto* outer = nodeAs<GroupNode_JSON>(nodes.first().data());
        QVERIFY(outer);
        QCOMPARE(outer->distortInfo.distortValue, 40);
        // value(0) gives a null pointer for an empty child list, where at(0) would assert. Each
        // level is verified before the next one is read through it.
        const auto* inner = nodeAs<GroupNode_JSON>(outer->children.value(0).data());
        QVERIFY(inner);
        const auto* leaf = nodeAs<TextNode_JSON>(inner->children.value(0).data());
        QVERIFY(leaf);
        // An empty fontId is turned into the default id, like the unreadable "7a" in the rows
        // above.
        QCOMPARE(leaf->fontId, QStringLiteral("-1"));
    }

    void elementReadersFillTheirRecord()
    {
        // The readers are called directly with a record on the stack, so no batch or hand-over is
        // involved. Keys absent from the JSON read as zero or false: no stroke gives 0.0, no
        // "visable" gives an invisible node. A path that isn't valid base64 leaves the path empty
        // without failing the whole element.
        ShapeNode_JSON shape;
        QVERIFY(m_window->parseShapeJson(QJsonDocument::fromJson(R"({"type":"Shape","cutType":"Pen",
            "penInfo":{"color":"#ff0000"},"shapeInfo":{"angle":30,"path":"not base64"}})").object(), &shape));
        QCOMPARE(shape.penInfo.color, QStringLiteral("#ff0000"));
        QCOMPARE(shape.penInfo.stroke, 0.0);
        QCOMPARE(shape.angle, 30.0);
        QVERIFY(shape.path.isEmpty());
        QVERIFY(!shape.visible);

        // A negative id is still a number and is kept as it is; only ids that can't be read as one
        // become "-1".
        TextNode_JSON textNode;
        QVERIFY(m_window->parseTextJson(QJsonDocument::fromJson(R"({"type":"Text","visable":true,
            "textInfo":{"fontId":"-12","text":"Hi"}})").object(), &textNode));
        QCOMPARE(textNode.fontId, QStringLiteral("-12"));
        QVERIFY(textNode.visible);

        // An empty srcImage stays empty; the href beside it is not taken in its place.
        ImageNode_JSON image;
        QVERIFY(m_window->parseImageJson(QJsonDocument::fromJson(R"({"type":"Image",
            "imageInfo":{"srcImage":"","href":"b.png"}})").object(), &image));
        QCOMPARE(image.srcImage, QString());

        // Deeper than the reader's limit: refused, not followed.
        QByteArray deep = R"({"type":"Group","groupInfo":{"contents":[)";
        // The braces have to balance, or the text would parse to an empty object and the refusal
        // would say nothing about depth. One group is open already and this loop opens
        // kMaxNodeNesting + 2 more, which makes kMaxNodeNesting + 3 to close. Each "]}}" ends a
        // contents array, a groupInfo and a node.
        for (int i = 0; i < kMaxNodeNesting + 2; ++i)
            deep += R"({"type":"Group","groupInfo":{"contents":[)";
        for (int i = 0; i < kMaxNodeNesting + 3; ++i)
            deep += "]}}";
        GroupNode_JSON group;
        QVERIFY(!m_window->parseGroupJson(QJsonDocument::fromJson(deep).object(), &group));
    }

    void phraseWithoutTextIsHandedOverThenReported()
    {
        QObject scope;   // ends the connections below with the test
        // One shared list keeps the order across three senders. Separate spies would give the
        // counts but not which signal came first.
        QStringList events;
        connect(m_window.get(), &View_MainWindow::sig_hideLoading, &scope, [&] { events << "hide"; });
        connect(document(), &CSVGDocument::sig_parsePhrase, &scope, [&] { events << "phrase"; });
        connect(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage, &scope,
                [&](const QString& page, const QString& method, const QString& payload) {
                    events << page + " " + method + " " + payload;
                });
        // Everything up to the report to the page runs inside this call, so the list can be
        // compared without an event loop.
        m_window->onPhraseDatas({square()});
        QCOMPARE(events, (QStringList{"hide", "phrase", "MainPage resLoadstate 1"}));
        QCOMPARE(m_window->runningFontTasks(), 0);
        // The document builds its elements after the hand-over, so the shown element has to be
        // waited for.
        QTRY_COMPARE(m_window->getShownElementDataList().size(), 1);
    }

    // --- font batches --------------------------------------------------------------------

    void emptyQueueStartsNothing_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("project mode") << false;
        QTest::newRow("direct mode") << true;
    }

    void emptyQueueStartsNothing()
    {
        QFETCH(bool, direct);
        // Leaves an entry behind on purpose: starting with an empty queue must still drop the
        // attributes of an earlier batch, or they would be applied to the next text loaded.
        m_window->setPendingFontAttributes({"5"}, {"55"}, {"Five"}, {"Five Sans"}, {"Regular"});
        QSignalSpy show(m_window.get(), &View_MainWindow::sig_showLoading);
        m_window->loadDefaultProjectFont(direct);
        QCOMPARE(show.count(), 0);
        QCOMPARE(m_window->runningFontTasks(), 0);
        QCOMPARE(m_window->loadFontCount(), 0);
        // The mode is taken over even when there is no font to start, so it never keeps the value
        // of the previous call.
        QCOMPARE(m_window->isApplyingFontsDirectly(), direct);
        QVERIFY(!m_window->hasPendingFontAttributes());
        QCOMPARE(queries(), 0);
    }

    void onlyTheDefaultFontHandsOverAtOnce_data()
    {
        // The three ways in share one batch routine but differ in the signal at the end: only the
        // first goes over as a project.
        QTest::addColumn<int>("entry");   // 0 project, 1 phrase JSON, 2 phrase nodes
        QTest::addColumn<bool>("asProject");
        QTest::newRow("project") << 0 << true;
        QTest::newRow("phrase JSON") << 1 << false;
        QTest::newRow("phrase nodes") << 2 << false;
    }

    void onlyTheDefaultFontHandsOverAtOnce()
    {
        QFETCH(int, entry);
        QFETCH(bool, asProject);
        QSignalSpy projects(document(), &CSVGDocument::sig_parseProject);
        QSignalSpy phrases(document(), &CSVGDocument::sig_parsePhrase);
        QSignalSpy show(m_window.get(), &View_MainWindow::sig_showLoading);
        // The phrase JSON leaves fontId out altogether, which has to give the default font just as
        // an explicit "-1" does.
        if (entry == 0)
            m_window->addProjectDatas({text("-1"), square()}, ProjectJsonInfo(), true);
        else if (entry == 1)
            QVERIFY(m_window->parsePhraseJson(R"([{"type":"Text","visable":true,"textInfo":{"text":"Ab"}}])",
                                              ProjectJsonInfo(), false));
        else
            m_window->onPhraseDatas({text("-1")});

        // The loading display is shown once even though nothing is downloaded. A text node is
        // enough for that; nodes without text don't show it.
        QCOMPARE(show.count(), 1);
        QCOMPARE(m_window->runningFontTasks(), 0);
        QCOMPARE(m_window->loadFontCount(), 0);
        QCOMPARE(projects.count(), asProject ? 1 : 0);
        QCOMPARE(phrases.count(), asProject ? 0 : 1);
        // The default font's entry is made locally. Its font id is "-1" as well, so it never looks
        // like a font registered with Qt.
        QCOMPARE(entryOf(m_window->pendingFontAttributes(), "-1"),
                 (QStringList{"-1", kDefaultName, "Source Han Sans", "Regular"}));
        QCOMPARE(queries(), 0);
        // The load report applies the entry to the loaded text and clears it.
        QTRY_VERIFY(!m_window->hasPendingFontAttributes());
    }

    void threeFontsLoadTogether_data()
    {
        QTest::addColumn<QList<int>>("delays");   // reply delays of fonts 501, 502, 503: finishing orders
        // The delays lie 400 ms apart to leave time for each download and font load, so that the
        // fonts finish in the order of their delays.
        QTest::newRow("in start order") << QList<int>{100, 500, 900};
        QTest::newRow("last started first") << QList<int>{900, 500, 100};
        QTest::newRow("middle first") << QList<int>{500, 100, 900};
    }

    void threeFontsLoadTogether()
    {
        QObject scope;   // ends the connections below with the test
        QFETCH(QList<int>, delays);
        const QStringList ids{"501", "502", "503"};
        // Three files with three different families, so an entry filled with another task's result
        // fails the comparison.
        const QList<QByteArray> files{fontFile("DejaVuSans.ttf"), fontFile("DejaVuSerif.ttf"),
                                      fontFile("DejaVuSansMono.ttf")};
        const QStringList families{"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
        for (int i = 0; i < 3; ++i)
            m_fonts.insert(ids.at(i), ServedFont{ServedFont::Loads, files.at(i), delays.at(i)});

        QSignalSpy projects(document(), &CSVGDocument::sig_parseProject);
        QMap<QString, QStringList> atHandOver;
        // Copied inside the handler because the load report clears the attributes later. Read
        // after the wait, the map could already be empty.
        connect(document(), &CSVGDocument::sig_parseProject, &scope,
                [&] { atHandOver = m_window->pendingFontAttributes(); });
        // The square between the texts adds no font, so four nodes make three tasks.
        m_window->addProjectDatas({text("501"), text("502"), square(), text("503")}, ProjectJsonInfo(), true);
        QCOMPARE(m_window->pendingFontIds(), ids);
        QCOMPARE(m_window->runningFontTasks(), 3);
        QCOMPARE(m_window->loadFontCount(), 3);
        // All three ask at once, before the quickest reply is out.
        QTRY_COMPARE(queries(), 3);
        QCOMPARE(projects.count(), 0);

        QVERIFY(waitForHandOvers(projects, 1));
        // Handed over once, after every font's entry was in, whatever the order.
        QStringList handedIds = atHandOver.value("json-font-id");
        // Entries are recorded in finishing order, which differs from row to row, so they are
        // sorted before the comparison.
        std::sort(handedIds.begin(), handedIds.end());
        QCOMPARE(handedIds, ids);
        for (int i = 0; i < 3; ++i) {
            const QStringList entry = entryOf(atHandOver, ids.at(i));
            // The font id is a number handed out when the font is registered, so it is only
            // checked not to be negative. The other three fields are fixed and are compared
            // exactly, which also catches a missing entry.
            QVERIFY(entry.value(0).toInt() >= 0);
            QCOMPARE(entry.mid(1), (QStringList{"Font " + ids.at(i), families.at(i), "Regular"}));
        }
        QCOMPARE(m_window->loadFontCount(), 0);
        // The counter is back at zero with the hand-over, while the tasks themselves may take a
        // moment longer to end.
        QTRY_COMPARE(m_window->runningFontTasks(), 0);
        // Looked at once more after the last task has ended: a late finisher must not trigger a
        // second hand-over.
        QCOMPARE(projects.count(), 1);
    }

    void failedFontRecordsTheDefaultEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("hides");   // the window's hide signals before the hand-over
        QTest::newRow("query refused") << int(ServedFont::Refused) << 0;
        // Only the unreadable reply hides the loading display before the hand-over; a refusal and
        // an empty download leave it showing.
        QTest::newRow("unreadable reply") << int(ServedFont::Unreadable) << 1;
        QTest::newRow("empty download") << int(ServedFont::EmptyFile) << 0;
    }

    void failedFontRecordsTheDefaultEntry()
    {
        QObject scope;   // ends the connections below with the test
        QFETCH(int, kind);
        QFETCH(int, hides);
        // One font loads and one fails in the same batch, to show that a failure still counts as
        // finished and doesn't hold the project back.
        m_fonts.insert("601", ServedFont{ServedFont::Loads, fontFile("DejaVuSans.ttf"), 0});
        m_fonts.insert("602", ServedFont{ServedFont::Kind(kind), fontFile("DejaVuSerif.ttf"), 0});
        QSignalSpy projects(document(), &CSVGDocument::sig_parseProject);
        QSignalSpy hide(m_window.get(), &View_MainWindow::sig_hideLoading);
        QMap<QString, QStringList> atHandOver;
        connect(document(), &CSVGDocument::sig_parseProject, &scope, [&] {
            atHandOver = m_window->pendingFontAttributes();
            // Counted at the moment of the hand-over, since the load report hides the display
            // again later. The expected number is reduced by the real one, so 0 means they agree:
            // for the unreadable reply 1 - 1 = 0.
            hides -= hide.count();
        });
        m_window->addProjectDatas({text("601"), text("602")}, ProjectJsonInfo(), true);

        QVERIFY(waitForHandOvers(projects, 1));
        QCOMPARE(hides, 0);
        QCOMPARE(atHandOver.value("json-font-id").size(), 2);
        QCOMPARE(entryOf(atHandOver, "601").mid(1), (QStringList{"Font 601", "DejaVu Sans", "Regular"}));
        // The failed font keeps its own server id as the key, which is how entryOf finds it under
        // 602. The rest of the entry is the default font's, so text that asked for 602 can be
        // matched to the default.
        QCOMPARE(entryOf(atHandOver, "602"), (QStringList{"-1", kDefaultName, "Source Han Sans", "Regular"}));
        QTRY_COMPARE(m_window->runningFontTasks(), 0);
        QCOMPARE(projects.count(), 1);
    }

    void secondBatchDoesNotDisturbARunningOne()
    {
        QObject scope;   // ends the connections below with the test
        // The first batch is held back for 1200 ms and the second not at all, so the later one
        // finishes while the earlier is still waiting.
        m_fonts.insert("701", ServedFont{ServedFont::Loads, fontFile("DejaVuSans.ttf"), 1200});
        m_fonts.insert("702", ServedFont{ServedFont::Loads, fontFile("DejaVuSerif.ttf"), 0});
        // Each hand-over is noted with the ids visible at that moment, which shows whose entries
        // the window offers to the document when the signal arrives.
        QStringList handOvers;
        connect(document(), &CSVGDocument::sig_parseProject, &scope, [&] {
            handOvers << "project " + m_window->pendingFontAttributes().value("json-font-id").join(',');
        });
        connect(document(), &CSVGDocument::sig_parsePhrase, &scope, [&] {
            handOvers << "phrase " + m_window->pendingFontAttributes().value("json-font-id").join(',');
        });

        const QSharedPointer<Node_JSON> first = text("701");
        m_window->addProjectDatas({first}, ProjectJsonInfo(), true);
        // Makes sure the first batch is really under way before the second one starts.
        QTRY_COMPARE(queries(), 1);
        m_window->onPhraseDatas({text("702"), text("-1")});
        // 701 and 702 are running. The default font in the second batch takes no task.
        QCOMPARE(m_window->runningFontTasks(), 2);
        // Shows the queue of the batch started last, again with "-1" moved ahead of the node
        // order.
        QCOMPARE(m_window->pendingFontIds(), (QStringList{"-1", "702"}));

        QVERIFY(QTest::qWaitFor([&] { return handOvers.size() >= 2; }, 30000));
        // Each batch counted and collected its own fonts and handed over its own nodes.
        QCOMPARE(handOvers, (QStringList{"phrase -1,702", "project 701"}));
        // The phrase is first with two entries, though it started second, and the project follows
        // with 701 alone. No count is left over from either batch.
        QCOMPARE(m_window->loadFontCount(), 0);
    }

    // --- restore of the autosaved canvas -----------------------------------------------

    void autosavedCanvasIsRestored_data()
    {
        QTest::addColumn<QByteArray>("file");   // empty: no file
        QTest::addColumn<bool>("restored");
        const QByteArray project = R"({"viewStartX":40,"contents":[{"type":"Text","visable":true,)"
                                   R"("textInfo":{"fontId":"-1","text":"Ab","fontSize":20}}]})";
        // The autosave is AES-128 in CBC mode with PKCS7 padding, written as base64. Rows meant to
        // restore have to follow the same two steps in that order.
        const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
        QTest::newRow("enciphered project")
            << aes.encode(project, KLKeySettings::projectKey(), KLKeySettings::projectIv()).toBase64() << true;
        QTest::newRow("no file") << QByteArray() << false;
        // An unenciphered project is not accepted, even though its JSON would be readable.
        QTest::newRow("plain text") << project << false;
        // Sixteen bytes, the key length AES-128 needs, so only the key's content is wrong and not
        // its size.
        QTest::newRow("wrong key")
            << aes.encode(project, QByteArray(16, 'k'), KLKeySettings::projectIv()).toBase64() << false;
    }

    void autosavedCanvasIsRestored()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, restored);
        const QString folder = FileUtil::getAppdataDir() + "/canvas";
        // Removes the file of an earlier row, which the row without a file would otherwise
        // restore.
        QDir(folder).removeRecursively();
        if (!file.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            // Closed and flushed at the end of this block, before the restore reads it.
            QFile out(folder + "/curProject.json");
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        QSignalSpy show(m_window.get(), &View_MainWindow::sig_showLoading);
        QSignalSpy hide(m_window.get(), &View_MainWindow::sig_hideLoading);
        QSignalSpy projects(document(), &CSVGDocument::sig_parseProject);
        m_window->loadCurrCanvasProject();
        QVERIFY(show.count() >= 1);
        if (!restored) {
            // The failure is reported from the event loop after the call has returned, so waiting
            // for a new signal works. Once it has come, no node may be parked and no project sent.
            QVERIFY(hide.wait(10000));
            QCOMPARE(projects.count(), 0);
            QVERIFY(m_window->pendingNodes().isEmpty());
            return;
        }
        QVERIFY(waitForHandOvers(projects, 1));
        const ProjectJsonInfo header = projects.at(0).at(1).value<ProjectJsonInfo>();
        // The value comes from the enciphered JSON, so it shows that the header was read and not
        // left at a default.
        QCOMPARE(header.viewStartX, 40);
        QVERIFY(header.fromDesignWindow);
        QCOMPARE(projects.at(0).at(3).toBool(), true);
        QTRY_COMPARE(m_window->getShownElementDataList().size(), 1);
    }

    void windowGoneWhileFontsLoad()
    {
        // The reply takes 3000 ms, so the task is still waiting for it when the window is
        // destroyed. Waiting for the query first makes sure that the task has got that far.
        m_fonts.insert("801", ServedFont{ServedFont::Loads, fontFile("DejaVuSans.ttf"), 3000});
        m_window->addProjectDatas({text("801")}, ProjectJsonInfo(), true);
        QTRY_COMPARE(queries(), 1);
        // The window ends the task's thread within the bounded wait.
        m_window.reset();
        // cleanup() asks the window for its running tasks, so a new one has to take the place of
        // the one destroyed. It starts without any tasks of the old one.
        m_window = std::make_unique<View_MainWindow>();
        QCOMPARE(m_window->runningFontTasks(), 0);
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
FERROW_TEST_MAIN(TestDesignReading)
#include "tst_designreading.moc"
