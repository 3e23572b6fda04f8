// The design window's font slots and its text style change, on a real
// document: fonts from Debian's packages, the font cache under the test's
// HOME, cloud storage on the loopback test server.
#include "editorview.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementundomanager.h"
#include "view_mainwindow.h"

#include "fonttesthelpers.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "testmain.h"

#include <QFontDatabase>
#include <QSignalSpy>
#include <memory>

using namespace FontTest;
using Kalvo::KLConfigManager;

namespace {

QSharedPointer<Node_JSON> textNode(const QString& fontId)
{
    auto node = QSharedPointer<TextNode_JSON>::create();
    node->text = QStringLiteral("Ab");
    node->fontId = fontId;
    node->fontName = QStringLiteral("Start Font");
    node->fontSize = 20;
    node->cutType = BaseCut;
    return node;
}

QString attr(const CSVGElement* element, const wchar_t* name)
{
    return element ? QString::fromStdWString(element->GetAttribute(name)) : QStringLiteral("<none>");
}

// The five font attributes of a text, in a fixed order.
QStringList fontAttributes(const CSVGElement* element)
{
    return {attr(element, L"font-family"), attr(element, L"font-id"), attr(element, L"json-font-id"),
            attr(element, L"font-name"), attr(element, L"font-style")};
}

// A font of the SVG font table without a font-face element.
QByteArray svgFontWithoutFace()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><defs>"
        "<font id=\"g\" horiz-adv-x=\"500\"><missing-glyph horiz-adv-x=\"500\"/>"
        "<glyph unicode=\"A\" horiz-adv-x=\"600\" d=\"M0 0 L300 700 L600 0\"/></font></defs></svg>");
}

}

class TestDesignFonts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<View_MainWindow> m_window;
    HttpTestServer* m_server = nullptr;

    CSVGDocument* doc() const { return m_window->editorView()->document(); }
    int undoSteps() const { return doc()->GetUndoManager()->count(); }

    QList<CSVGElement*> texts() const
    {
        QList<CSVGElement*> out;
        for (CSVGElement* leaf : doc()->GetSvgRoot()->GetShapeLeavesAllMerges()) {
            if (leaf->GetType() == SVG_ELEM_TEXT)
                out << leaf;
        }
        return out;
    }

    CSVGElement* textOf(const QString& jsonFontId) const
    {
        for (CSVGElement* text : texts()) {
            if (attr(text, L"json-font-id") == jsonFontId)
                return text;
        }
        return nullptr;
    }

    // A fresh canvas with one text per font id, built by the parse worker.
    bool loadTexts(const QStringList& fontIds, bool select)
    {
        doc()->NewCanvas();
        QSignalSpy loaded(m_window->editorView(), &EditorView::sig_loadElementSuccess);
        QList<QSharedPointer<Node_JSON>> nodes;
        for (const QString& id : fontIds)
            nodes << textNode(id);
        doc()->addProjectData(nodes, ProjectJsonInfo(), true, false);
        if (loaded.isEmpty() && !loaded.wait(10000))
            return false;
        doc()->ClearSelection();
        if (select)
            doc()->SelectAll();
        return texts().size() == fontIds.size();
    }

    // A font folder of the cache, as the font load task leaves it.
    static QString cacheFolder(const QString& fontName, const QString& fontId)
    {
        return makeFontFolder(fontName, fontId, QStringLiteral("2024-06-01 12:00:00"));
    }

    void serveFile(const QString& key, const QByteArray& bytes)
    {
        HttpTestServer::Reply reply;
        reply.body = bytes;
        m_server->setReply("GET", QStringLiteral("/cos/") + key, reply);
    }

    int storageRequests() const
    {
        int count = 0;
        for (const HttpTestServer::Request& request : m_server->requests())
            count += request.path.startsWith(QLatin1String("/cos/"));
        return count;
    }

    // Waits for a style task's font on the selected text: the family it
    // registered, a registered id, then json font id, font name and style,
    // set as one undo step.
    void checkStyleApplied(const QSignalSpy& hidden, const QString& family, const QStringList& rest, int steps)
    {
        QTRY_VERIFY_WITH_TIMEOUT(hidden.count() > 0 && attr(texts().value(0), L"font-name") == rest.value(1), 20000);
        const QStringList applied = fontAttributes(texts().value(0));
        QCOMPARE(applied.at(0), family);
        QVERIFY2(applied.at(1).toInt() >= 0, qPrintable(applied.at(1)));
        QCOMPARE(applied.mid(2), rest);
        QCOMPARE(undoSteps() - steps, 1);
    }

private slots:
    void init()
    {
        resetCache();
        m_server = new HttpTestServer(this);
        QVERIFY(m_server->listen());
        KLConfigManager::instance()->setHost(QStringLiteral("storage"), m_server->baseUrl() + QStringLiteral("/cos"));
        KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"), QStringLiteral("5000"));
        m_window = std::make_unique<View_MainWindow>();
        m_window->resize(1000, 800);
    }

    void cleanup()
    {
        m_window.reset();
        delete m_server;
        m_server = nullptr;
    }

    // --- registered fonts ---------------------------------------------------------------------

    // Without a selection each entry goes to the texts of its font id: the
    // pending entry of a project batch goes with the new one, then both are gone.
    void fontDataAppliesPendingEntries_data()
    {
        QTest::addColumn<int>("arguments");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("undoDelta");
        QTest::newRow("four arguments") << 4 << "Regular" << 0;
        QTest::newRow("style given") << 5 << "Bold" << 0;
        QTest::newRow("empty style") << 5 << "" << 0;
        QTest::newRow("as one undo step") << 6 << "Bold" << 1;
    }

    void fontDataAppliesPendingEntries()
    {
        QFETCH(int, arguments);
        QFETCH(QString, style);
        QFETCH(int, undoDelta);
        QVERIFY(loadTexts({"11", "22"}, false));
        const int before = undoSteps();
        m_window->setPendingFontAttributes({"5"}, {"11"}, {"Font A"}, {"Fam A"}, {"Italic"});

        if (arguments == 4)
            m_window->slot_fontData(7, "22", "Font B", {"Fam B"});
        else if (arguments == 5)
            m_window->slot_fontData(7, "22", "Font B", {"Fam B"}, style);
        else
            m_window->slot_fontData(7, "22", "Font B", {"Fam B"}, style, true);

        QCOMPARE(fontAttributes(textOf("11")), QStringList({"Fam A", "5", "11", "Font A", "Italic"}));
        const QString applied = style.isEmpty() ? QStringLiteral("Regular") : style;
        QCOMPARE(fontAttributes(textOf("22")), QStringList({"Fam B", "7", "22", "Font B", applied}));
        QVERIFY(!m_window->hasPendingFontAttributes());
        QCOMPARE(undoSteps() - before, undoDelta);

        // The next font brings only itself.
        m_window->slot_fontData(9, "11", "Font C", {"Fam C"});
        QCOMPARE(fontAttributes(textOf("11")), QStringList({"Fam C", "9", "11", "Font C", "Regular"}));
        QCOMPARE(fontAttributes(textOf("22")), QStringList({"Fam B", "7", "22", "Font B", applied}));
    }

    // The selected text takes every listed value in turn: a font with two
    // families ends on the second, one with none on an empty family.
    void fontFamiliesOfOneFont_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QString>("family");
        QTest::newRow("two families") << QStringList{"Fam 1", "Fam 2"} << "Fam 2";
        QTest::newRow("no family") << QStringList() << "";
    }

    void fontFamiliesOfOneFont()
    {
        QFETCH(QStringList, families);
        QFETCH(QString, family);
        QVERIFY(loadTexts({"11"}, true));
        m_window->slot_fontData(4, "40", "Font D", families, "Bold", true);
        QCOMPARE(fontAttributes(textOf("40")), QStringList({family, "4", "40", "Font D", "Bold"}));
    }

    // Every call counts one font; the busy indicator goes once the count drops below 1.
    void everySlotCountsOneFont_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("registered font") << 0;
        QTest::newRow("SVG font") << 1;
        QTest::newRow("SVG font for a new text") << 2;
    }

    void everySlotCountsOneFont()
    {
        QFETCH(int, slot);
        QSignalSpy hidden(m_window.get(), &View_MainWindow::sig_hideLoading);
        QCOMPARE(m_window->loadFontCount(), 0);
        if (slot == 0)
            m_window->slot_fontData(1, "1", "F", {"F"});
        else if (slot == 1)
            m_window->slot_SVGFontData(-3, "unknown", "F", QByteArray());
        else
            m_window->slot_SVGFontDataByAddText(-3, "unknown", "F", QByteArray());
        QCOMPARE(m_window->loadFontCount(), -1);
        QCOMPARE(hidden.count(), 1);
    }

    // --- SVG fonts ----------------------------------------------------------------------------

    void svgFontAppliedWhenKnown_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("family");
        QTest::newRow("known") << svgFont("Line Test") << true << "Line Test";
        QTest::newRow("known, without font-face") << svgFontWithoutFace() << true << "";
        QTest::newRow("unknown id") << QByteArray() << false << "";
    }

    void svgFontAppliedWhenKnown()
    {
        QFETCH(QByteArray, font);
        QFETCH(bool, applied);
        QFETCH(QString, family);
        const QString id = QStringLiteral("svg-%1").arg(QTest::currentDataTag()).replace(' ', '-');
        if (!font.isEmpty()) {
            Common::Instance()->loadSVGFontFamily(id, font);
            QVERIFY(Common::Instance()->getSVGFontFamilyData().contains(id));
        }
        QVERIFY(loadTexts({"11"}, true));
        const QStringList before = fontAttributes(texts().value(0));
        const int steps = undoSteps();

        m_window->slot_SVGFontData(-3, id, "Line Font", QByteArray(), "Regular", true);

        const QStringList expected =
            applied ? QStringList({family, "-3", id, "Line Font", "Regular"}) : before;
        QCOMPARE(fontAttributes(texts().value(0)), expected);
        QCOMPARE(undoSteps() - steps, applied ? 1 : 0);
    }

    void svgFontForNewTextAddsOneText_data()
    {
        QTest::addColumn<bool>("known");
        QTest::newRow("known") << true;
        QTest::newRow("unknown id") << false;
    }

    void svgFontForNewTextAddsOneText()
    {
        QFETCH(bool, known);
        const QString id = known ? QStringLiteral("svg-new-text") : QStringLiteral("svg-missing");
        if (known)
            Common::Instance()->loadSVGFontFamily(id, svgFont("New Line"));
        QVERIFY(loadTexts({"11"}, false));
        const QList<CSVGElement*> before = texts();

        m_window->slot_SVGFontDataByAddText(-3, id, "New Font", svgFont("New Line"), "Regular");

        QList<CSVGElement*> added = texts();
        for (CSVGElement* old : before)
            added.removeAll(old);
        QCOMPARE(added.size(), known ? 1 : 0);
        if (known)
            QCOMPARE(fontAttributes(added.first()), QStringList({"New Line", "-3", id, "New Font", "Regular"}));
    }

    // --- style change -------------------------------------------------------------------------

    // A style the font database knows is set at once, as one undo step,
    // with nothing shown and nothing downloaded.
    void knownStyleAppliedAtOnce()
    {
        const int appFont = QFontDatabase::addApplicationFontFromData(sansBold());
        QVERIFY(appFont >= 0);
        const QString family = QFontDatabase::applicationFontFamilies(appFont).value(0);
        QVERIFY(QFontDatabase().styles(family).contains(QStringLiteral("Bold")));
        cacheFolder(family, "55");
        serveFile("bold.ttf", serif());
        QVERIFY(loadTexts({"55"}, true));
        const QStringList before = fontAttributes(texts().value(0));
        const int steps = undoSteps();
        QSignalSpy shown(m_window.get(), &View_MainWindow::sig_showLoading);

        m_window->slot_fontStyleChange("bold.ttf", family, "Bold", "55");

        QStringList expected = before;
        expected[4] = QStringLiteral("Bold");
        QCOMPARE(fontAttributes(texts().value(0)), expected);
        QCOMPARE(undoSteps() - steps, 1);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(storageRequests(), 0);
    }

    // Without the font's cache folder nothing happens, though the style
    // could be downloaded; a font name that is no plain name finds no folder
    // outside the cache either.
    void noCacheFolderDoesNothing_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::newRow("plain name") << "Absent Font";
        QTest::newRow("parent folder") << "..";
        QTest::newRow("path") << "../font";
    }

    void noCacheFolderDoesNothing()
    {
        QFETCH(QString, fontName);
        serveFile("style.ttf", serif());
        QVERIFY(loadTexts({"60"}, true));
        const QStringList before = fontAttributes(texts().value(0));
        const int steps = undoSteps();
        QSignalSpy shown(m_window.get(), &View_MainWindow::sig_showLoading);

        m_window->slot_fontStyleChange("style.ttf", fontName, "Bold", "60");

        QCOMPARE(shown.count(), 0);
        QCOMPARE(fontAttributes(texts().value(0)), before);
        QCOMPARE(undoSteps(), steps);
    }

    // A download that brings nothing gives the selection the default font
    // entry under the font's server id.
    void emptyDownloadGivesDefaultEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("missing file") << "missing.ttf";
        QTest::newRow("empty key") << "";
        QTest::newRow("empty file") << "empty.ttf";
    }

    void emptyDownloadGivesDefaultEntry()
    {
        QFETCH(QString, key);
        serveFile("empty.ttf", QByteArray());
        cacheFolder("Gone Font", "61");
        QVERIFY(loadTexts({"61"}, true));
        QSignalSpy shown(m_window.get(), &View_MainWindow::sig_showLoading);
        QSignalSpy hidden(m_window.get(), &View_MainWindow::sig_hideLoading);

        m_window->slot_fontStyleChange(key, "Gone Font", "Bold", "61");

        QCOMPARE(shown.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(hidden.count() > 0, 10000);
        QCOMPARE(fontAttributes(texts().value(0)),
                 QStringList({"Source Han Sans", "-1", "61", QStringLiteral("思源黑体"), "Regular"}));
    }

    // A downloaded style is stored in the font's folder, registered and
    // applied as one undo step.
    void downloadedStyleApplied()
    {
        serveFile("serif-bold-italic.ttf", readFile(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSerif-BoldItalic.ttf")));
        const QString folder = cacheFolder("Serif Test", "62");
        QVERIFY(loadTexts({"62"}, true));
        const int steps = undoSteps();
        QSignalSpy hidden(m_window.get(), &View_MainWindow::sig_hideLoading);

        m_window->slot_fontStyleChange("serif-bold-italic.ttf", "Serif Test", "Bold Italic", "62");

        checkStyleApplied(hidden, "DejaVu Serif", {"62", "Serif Test", "Bold Italic"}, steps);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fileNames(folder), QStringList({"Bold Italic_1", "fontList.ini"}));
    }

    // A style found in the cache is registered and applied at once, as the
    // download path does; "Bold" also matches the file of "Bold Italic".
    void cachedStyleApplied_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("own file") << "Bold_1";
        QTest::newRow("file of a longer style") << "Bold Italic_1";
    }

    void cachedStyleApplied()
    {
        QFETCH(QString, file);
        const QString folder = cacheFolder("Mono Test", "63");
        writeCacheFile(folder, file, readFile(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSansMono-Bold.ttf")));
        serveFile("mono-bold.ttf", serif());
        QVERIFY(loadTexts({"63"}, true));
        const int steps = undoSteps();
        QSignalSpy shown(m_window.get(), &View_MainWindow::sig_showLoading);
        QSignalSpy hidden(m_window.get(), &View_MainWindow::sig_hideLoading);

        m_window->slot_fontStyleChange("mono-bold.ttf", "Mono Test", "Bold", "63");

        QCOMPARE(shown.count(), 1);
        checkStyleApplied(hidden, "DejaVu Sans Mono", {"63", "Mono Test", "Bold"}, steps);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(storageRequests(), 0);
    }

    // A style file that is no font only hides the busy indicator: the text
    // keeps its font and style.
    void failedStyleKeepsText_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("cached file") << true;
        QTest::newRow("downloaded file") << false;
    }

    void failedStyleKeepsText()
    {
        QFETCH(bool, cached);
        const QString folder = cacheFolder("Broken Font", "64");
        if (cached)
            writeCacheFile(folder, "Bold_1", QByteArray("not a font at all"));
        serveFile("broken.ttf", QByteArray("not a font at all"));
        QVERIFY(loadTexts({"64"}, true));
        const QStringList before = fontAttributes(texts().value(0));
        const int steps = undoSteps();
        QSignalSpy hidden(m_window.get(), &View_MainWindow::sig_hideLoading);

        m_window->slot_fontStyleChange("broken.ttf", "Broken Font", "Bold", "64");

        QTRY_VERIFY_WITH_TIMEOUT(hidden.count() > 0, 20000);
        QCOMPARE(fontAttributes(texts().value(0)), before);
        QCOMPARE(undoSteps(), steps);
    }

    // Two changes at once each start their own task, and each task runs once.
    void laterStyleChangeWinsOverAnEarlierOne()
    {
        const QString mono = cacheFolder("Mono Two", "65");
        writeCacheFile(mono, "Bold_1", readFile(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSansMono-Bold.ttf")));
        const QString serifFolder = cacheFolder("Serif Two", "66");
        writeCacheFile(serifFolder, "Italic_1", readFile(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSerif-Italic.ttf")));
        QVERIFY(loadTexts({"65"}, true));
        const int steps = undoSteps();
        QSignalSpy hidden(m_window.get(), &View_MainWindow::sig_hideLoading);

        m_window->slot_fontStyleChange("a.ttf", "Mono Two", "Bold", "65");
        m_window->slot_fontStyleChange("b.ttf", "Serif Two", "Italic", "66");

        // Each task reports its font and its end, each report hides the
        // indicator. Both fonts are registered; whichever task ends last, only
        // the later change reaches the text.
        QTRY_VERIFY_WITH_TIMEOUT(hidden.count() >= 4, 20000);
        const QHash<QString, FONT_INFO> fonts = Common::Instance()->getSystemFontData();
        QVERIFY(fonts.contains("65"));
        QVERIFY(fonts.contains("66"));
        QCOMPARE(undoSteps() - steps, 1);
        QCOMPARE(attr(texts().value(0), L"font-name"), QStringLiteral("Serif Two"));
    }
};

FERROW_TEST_MAIN(TestDesignFonts)
#include "tst_designfonts.moc"
