/*
 * Runs a real font panel against a local HTTP server and checks what the user would see and what
 * the server was asked. init() starts a new server, signs an account in and fills the member lists
 * and statuses that the server's responders read at the moment of a request, so a test shapes the
 * answers by changing those members. makePanel() then shows a panel and waits for start-up to
 * settle, which means data meant for start-up has to be in place before that call. Tests act
 * through clicks, hand-made events and slots, and read results from child widgets looked up by
 * object name, from signal spies, from the server's request log and from usage events caught in
 * the message handler.
 */
#include "testmain.h"

#include "fontpanelhelpers.h"
#include "fonttesthelpers.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klfontcard.h"
#include "klfontwidget.h"
#include "klhttp.h"
#include "klrecentfonts.h"
#include "nodejson.h"
#include <QBuffer>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include "kltoastex.h"
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace FontPanelTest;
using Kalvo::KLAccountManager;
using Kalvo::KLConfigManager;
using Kalvo::KLFontCard;

namespace {

// Endpoints the panel is expected to call: card lists, tag groups, and the file record of a chosen
// font. cardQueries() compares paths with the first one for equality, so a changed path makes it
// return nothing.
const QString kCardPath = QStringLiteral("/font/app/queryPage");
const QString kFilterPath = QStringLiteral("/materialGroup/queryList");
const QString kFilePath = QStringLiteral("/font/app/queryFileByFontId");

// Page indexes of the stkFontCards stack, so the order has to match the pages of that widget. The
// first three values double as indexes into the grid names in cardAt().
enum Page { PageAll = 0, PageCollect = 1, PageRecently = 2, PageLoading = 3, PageNodata = 4, PageEmpty = 5 };

// Encodes a small picture in memory. The bytes have to be a real PNG because the preview test
// checks that labels end up with a pixmap that is not null.
QByteArray pngBytes()
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one record as the card list service returns it. The bookmark flag is sent as 1 or 0
// rather than as a boolean. The default time matters to the loading tests, which compare it with
// the time stored in a cached font folder. The thumbnail address is relative, and the requests for
// it arrive at m_server.
QJsonObject card(const QString& id, const QString& time = QStringLiteral("2024-06-01 12:00:00"), bool bookmark = false)
{
    return QJsonObject{{"id", id},
                       {"name", QStringLiteral("Font ") + id},
                       {"inBookmark", bookmark ? 1 : 0},
                       {"updateTime", time},
                       {"wrapLineThumbnailFileUrl", QStringLiteral("/thumb/") + id + ".png"}};
}

// Captures the panel's usage-event log lines.
QStringList g_events;
// The handler that was installed before captureEvents(). Messages that are not usage events are
// passed on to it, and cleanupTestCase() puts it back.
QtMessageHandler g_previous = nullptr;
// Turns a log line into a short "name position" entry. For example, "Font panel event:
// PCResourceClick {"position":3}" is cut after the prefix, split at the first space into name and
// JSON, and stored as "PCResourceClick 3". Matching lines are swallowed and do not reach the
// previous handler. An event without a position is stored with nothing after the space.
void captureEvents(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QString prefix = QStringLiteral("Font panel event: ");
    if (message.startsWith(prefix))
        g_events << message.mid(prefix.size()).section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')
                + QJsonDocument::fromJson(message.mid(prefix.size()).section(QLatin1Char(' '), 1).toUtf8())
                      .object()
                      .value("position")
                      .toVariant()
                      .toString();
    else if (g_previous)
        g_previous(type, context, message);
}

}

// The font panel against the loopback service: start-up, tabs, tags, search,
// paging, window behaviour, favourites, cards and the loading of a chosen font.
class TestFontPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test row, so a change a test makes to the account, the hosts or the member
    // data does not carry over to the next one.
    void init();
    void cleanup();

    // panel
    void startUpShowsTheFirstCardsAndPresetsTheLanguage();
    void heightsFollowTheStyleTags_data();
    void heightsFollowTheStyleTags();
    void tagsThatDoNotFitGiveTheMoreButton();
    void tagsAndFilterChangeTheQuery();
    void tabSwitches();
    void searchSendsTheTextClearDoesNot();
    void pagingAtTheScrollEnd();
    void failuresShowTheFailurePage();
    void deactivationClosesExceptWhileFiltering();
    void draggingOnlyFromTheTitleZone_data();
    void draggingOnlyFromTheTitleZone();
    void favouritesWithoutSignInOpenTheSignIn();
    void favouriteResults_data();
    void favouriteResults();

    // cards
    void gridPositionsAcrossPages();
    void currentFontIsShownChosen();
    void chosenCardStaysChosenWithoutReloading();
    void usageEventsOnlyOnTheAllTab();
    void recentTabHidesMarksWhenSignedOut();
    void duplicateRecordsTakeTheLaterOne();
    void previewsFromTheServer();

    // loading
    void quickPathWhenTheCardIsNotNewer();
    void cachedPathAfterTheServerCheck_data();
    void cachedPathAfterTheServerCheck();
    void downloadReplacesTheOldFolder();
    void fontWithOneStyle_data();
    void fontWithOneStyle();
    void emptyAndEqualStyleKeys_data();
    void emptyAndEqualStyleKeys();
    void failedQueryEndsTheLoadingState();

private:
    // Returns a shown panel owned by the caller. The tests hold it in a QScopedPointer because a
    // failing QVERIFY or QCOMPARE returns from the test at once, and the panel still has to be
    // destroyed then.
    KLFontWidget* makePanel();
    KLFontCard* cardAt(KLFontWidget* panel, int page, int index);
    // Reports the bodies of the card list requests in the order of the server's log, counted from
    // the last clearRequests().
    QList<QJsonObject> cardQueries() const;
    int requestCount(const QString& prefix) const;
    QStackedWidget* stack(KLFontWidget* panel) { return panel->findChild<QStackedWidget*>("stkFontCards"); }
    // Sets the single reply of the file endpoint. It is given whichever font is asked for, so it
    // has to be set again before a card with another id is chosen and downloaded.
    void serveFontRecord(const QJsonObject& record, bool encrypt = false);
    void serveFile(const QString& key, const QByteArray& bytes);
    // Chooses the card and waits for the load to end.
    bool choose(KLFontWidget* panel, KLFontCard* card, QSignalSpy& finished);

    HttpTestServer* m_server = nullptr;
    // Source lists for the card responder, one for the "all" query and one for the favourites
    // query. They are read when a request comes in, so a change made after makePanel() affects the
    // following queries.
    QVector<QJsonObject> m_allCards;
    QVector<QJsonObject> m_favCards;
    QJsonArray m_groups;
    int m_cardDelayMs = 0;
    // HTTP statuses for the two list endpoints. With an error status the JSON body is still sent,
    // so what a test exercises is the handling of the status.
    int m_cardStatus = 200;
    int m_filterStatus = 200;
};

void TestFontPanel::initTestCase()
{
    // QSignalSpy can record a signal argument only if its type is known to the meta-type system.
    // The quick path test reads such a pointer back from sig_materialNodeData, so the type is
    // registered before any spy exists.
    qRegisterMetaType<QSharedPointer<Node_JSON>>("QSharedPointer<Node_JSON>");
    // With the English interface the panel presets the "English" language entry, id 51 in the data
    // of init(). The checks on languageIds() depend on this.
    setLanguage("en");
    // Debug lines of a disabled category do not reach a message handler at all, so the category is
    // switched on before captureEvents() is installed.
    QLoggingCategory::setFilterRules(QStringLiteral("ferrow.fonts.debug=true"));
    g_previous = qInstallMessageHandler(captureEvents);
}

void TestFontPanel::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

void TestFontPanel::init()
{
    // Cached fonts, stored recent lists and the static filter sets live longer than a panel.
    // Without this clearing, a test would start with the leftovers of the one before it, and
    // choosing a font might then skip the request the test is counting.
    FontTest::resetCache();
    QDir(KLRecentFonts::folderPath(QString())).removeRecursively();
    KLFontWidget::clearFontFilterSets();
    g_events.clear();
    m_server = new HttpTestServer(this);
    // The server has to listen before its base address is handed to the configuration below. The
    // hosts are set again for each test because each one has its own server.
    QVERIFY(m_server->listen());
    KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    // Font files get the extra "/cos" prefix, which lets the tests count downloads with
    // requestCount("/cos/") separately from API calls on the same server. serveFile() registers
    // its replies under the same prefix.
    KLConfigManager::instance()->setHost(QStringLiteral("storage"), m_server->baseUrl() + QStringLiteral("/cos"));
    KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"), QStringLiteral("5000"));
    // The account is a singleton, and some tests sign it out, so token, name and login flag are
    // all set again here. "tester" is also the name under which the tests store and load recent
    // lists, and the token value is checked in the preview test.
    KLAccountManager::Instance()->setAccountToken(QStringLiteral("token-abc"));
    KLAccountManager::Instance()->setAccount(QStringLiteral("tester"));
    KLAccountManager::Instance()->setLoginState(true);
    m_allCards.clear();
    for (int i = 1; i <= 4; ++i)
        m_allCards << card(QString::number(i));
    // The favourite has an id outside 1 to 4, so a card with id 9 can only have come from the
    // favourites query.
    m_favCards = {card("9", "2024-06-01 12:00:00", true)};
    // Two languages and two styles. Two styles are the smallest number for which the panel shows
    // tag buttons, and several tests click or inspect the first of them, which stands for id 31.
    m_groups = QJsonArray{
        QJsonObject{{"groupId", 2}, {"groupType", "supportLangList"},
                    {"childList", QJsonArray{QJsonObject{{"id", 51}, {"groupId", 2}, {"localClassificationName", "English"}},
                                             QJsonObject{{"id", 52}, {"groupId", 2}, {"localClassificationName", "中文简体"}}}}},
        QJsonObject{{"groupId", 3}, {"groupType", "fontStyleIdList"},
                    {"childList", QJsonArray{QJsonObject{{"id", 31}, {"groupId", 3}, {"localClassificationName", "Bold"}},
                                             QJsonObject{{"id", 32}, {"groupId", 3}, {"localClassificationName", "Script"}}}}}};
    m_cardDelayMs = 0;
    m_cardStatus = 200;
    m_filterStatus = 200;

    // Serves pages of ten from the current list. Page 1 covers indexes 0 to 9, and page 3 of 25
    // cards gives indexes 20 to 24. Page 4 would start at 30, so it gives an empty list with "ok"
    // still true. A missing page number reads as 0, which gives a start of -10 and also an empty
    // list.
    m_server->setResponder("POST", kCardPath, [this](const HttpTestServer::Request& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // The mere presence of "myStuff" marks a favourites query; its value is not looked at
        // here.
        const QVector<QJsonObject>& source = body.contains("myStuff") ? m_favCards : m_allCards;
        const int page = body.value("pageNum").toInt();
        QJsonArray list;
        for (int i = (page - 1) * 10; i >= 0 && i < source.size() && i < page * 10; ++i)
            list.append(source.at(i));
        HttpTestServer::Reply reply;
        reply.body = QJsonDocument(QJsonObject{{"ok", true}, {"data", QJsonObject{{"list", list}}}}).toJson();
        reply.delayMs = m_cardDelayMs;
        reply.status = m_cardStatus;
        return reply;
    });
    m_server->setResponder("POST", kFilterPath, [this](const HttpTestServer::Request&) {
        HttpTestServer::Reply reply;
        reply.body = QJsonDocument(QJsonObject{{"ok", true}, {"data", m_groups}}).toJson();
        reply.status = m_filterStatus;
        return reply;
    });
    // Thirty thumbnails cover the ids 1 to 25 of the paging test as well as the favourite with id
    // 9, so previews do not fail where they are not the subject.
    for (int i = 1; i <= 30; ++i) {
        HttpTestServer::Reply thumb;
        thumb.body = pngBytes();
        m_server->setReply("GET", QStringLiteral("/thumb/%1.png").arg(i), thumb);
    }
}

// The panel is local to the test function, so it is already destroyed when the server it talks to
// goes away.
void TestFontPanel::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

// Start-up involves a card query and a filter query, and the filter answer can lead to a second
// card query because it presets the language. Waiting just for the first cards could therefore
// return too early, and the late query would show up in a count made after clearRequests().
KLFontWidget* TestFontPanel::makePanel()
{
    auto* panel = new KLFontWidget;
    // The spy is in place before show() and before the event loop runs, so the filter answer
    // cannot arrive unnoticed.
    QSignalSpy filters(panel->fontModel(), &KLFontModel::updateFilterInfo);
    panel->show();
    // settled: the filter answer has been handled and no card query is out
    const bool settled = QTest::qWaitFor(
        [&] {
            // Four conditions together: the tag groups were handled, no card query is waiting for
            // an answer, the loading page is gone and a tab has been picked. One alone could hold
            // for a moment in the middle of start-up.
            return filters.size() > 0 && !panel->fontModel()->isCardQueryInFlight()
                && stack(panel)->currentIndex() != PageLoading && panel->currentTab() != KLFontModel::QueryNone;
        },
        5000);
    // This only warns, because QVERIFY cannot be used in a function that returns a value. The
    // panel is returned anyway and the caller's own checks decide.
    if (!settled)
        QTest::qWarn("panel did not settle");
    return panel;
}

// Finds a card by its place in the grid of a tab, counted in the order the cards were added. page
// has to be 0, 1 or 2 and index not negative. The result is null when the grid has fewer cards or
// the item is not a font card, so callers can poll it while cards are still loading.
KLFontCard* TestFontPanel::cardAt(KLFontWidget* panel, int page, int index)
{
    const char* names[] = {"gridLayoutCardsAll", "gridLayoutCardsCollect", "gridLayoutCardsRecently"};
    auto* grid = panel->findChild<QGridLayout*>(names[page]);
    if (!grid || index >= grid->count())
        return nullptr;
    return qobject_cast<KLFontCard*>(grid->itemAt(index)->widget());
}

// Parses the bodies anew on each call, so it can be used inside QTRY_COMPARE to wait until a
// request has reached the server.
QList<QJsonObject> TestFontPanel::cardQueries() const
{
    QList<QJsonObject> bodies;
    for (const HttpTestServer::Request& request : m_server->requests()) {
        if (request.path == kCardPath)
            bodies << QJsonDocument::fromJson(request.body).object();
    }
    return bodies;
}

// Counts by prefix and for any method, so "/cos/" covers all font downloads and
// "/materialBookmark" covers the longer collect path as well.
int TestFontPanel::requestCount(const QString& prefix) const
{
    int count = 0;
    for (const HttpTestServer::Request& request : m_server->requests())
        count += request.path.startsWith(prefix);
    return count;
}

void TestFontPanel::serveFontRecord(const QJsonObject& record, bool encrypt)
{
    // An encrypted reply carries the record as one string, made from the compact JSON text,
    // instead of as an object. The "encrypt" flag next to it tells the panel which of the two
    // forms to expect.
    const QJsonValue data = encrypt ? QJsonValue(QString::fromLatin1(FontTest::requestCipher(
                                          QJsonDocument(record).toJson(QJsonDocument::Compact))))
                                    : QJsonValue(record);
    m_server->setJsonReply("POST", kFilePath, QJsonObject{{"ok", true}, {"code", 0}, {"encrypt", encrypt}, {"data", data}});
}

void TestFontPanel::serveFile(const QString& key, const QByteArray& bytes)
{
    HttpTestServer::Reply reply;
    reply.body = bytes;
    m_server->setReply("GET", QStringLiteral("/cos/") + key, reply);
}

// Returns true once finishRequest has been emitted again after the click. The count is taken
// before the click because a font from the cache may finish while the click is still being
// handled. A load that ends without finishRequest makes this wait the full 20 seconds and return
// false.
bool TestFontPanel::choose(KLFontWidget* panel, KLFontCard* card, QSignalSpy& finished)
{
    Q_UNUSED(panel)
    const int before = finished.size();
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    return QTest::qWaitFor([&] { return finished.size() > before; }, 20000);
}

// ---- panel ----

void TestFontPanel::startUpShowsTheFirstCardsAndPresetsTheLanguage()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    QCOMPARE(panel->currentTab(), KLFontModel::QueryAllFont);
    QCOMPARE(stack(panel.data())->currentIndex(), int(PageAll));
    QVERIFY(cardAt(panel.data(), 0, 3));
    QCOMPARE(panel->fontMaterials().size(), 4);
    // pageNum() is the page to be asked for next, so it is 2 after the first page has been loaded.
    QCOMPARE(panel->pageNum(), 2);
    QVERIFY(panel->findChild<QLineEdit*>("searchEdit")->isEnabled());
    // English interface: the English entry joins the language set and the
    // last query carries it
    QCOMPARE(KLFontWidget::languageIds(), QSet<int>{51});
    const QList<QJsonObject> queries = cardQueries();
    QVERIFY(!queries.isEmpty());
    QCOMPARE(queries.first().value("pageNum").toInt(), 1);
    // The first query goes out without a language filter, since the language ids come with the
    // filter answer.
    QVERIFY(!queries.first().contains("supportLangIdList"));
    if (queries.size() > 1)
        QCOMPARE(queries.last().value("supportLangIdList").toArray(), QJsonArray{51});
}

// One style tag is treated like none: no tag buttons and the same heights. The second tag adds 34
// to the panel (478 to 512) and 36 to the filter popup (356 to 392).
void TestFontPanel::heightsFollowTheStyleTags_data()
{
    QTest::addColumn<int>("tags");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("popupHeight");
    QTest::newRow("no style group") << 0 << 478 << 356;
    QTest::newRow("one tag") << 1 << 478 << 356;
    QTest::newRow("two tags") << 2 << 512 << 392;
}

void TestFontPanel::heightsFollowTheStyleTags()
{
    QFETCH(int, tags);
    QFETCH(int, height);
    QFETCH(int, popupHeight);
    QJsonArray children;
    for (int i = 0; i < tags; ++i)
        children.append(QJsonObject{{"id", 31 + i}, {"groupId", 3}, {"localClassificationName", "Tag"}});
    // With no tags the style group is left out altogether, not sent with an empty child list.
    m_groups = tags ? QJsonArray{QJsonObject{{"groupId", 3}, {"groupType", "fontStyleIdList"}, {"childList", children}}}
                    : QJsonArray{};
    QScopedPointer<KLFontWidget> panel(makePanel());
    QTRY_COMPARE(panel->height(), height);
    QCOMPARE(panel->tagButtons().size(), tags > 1 ? tags : 0);
    panel->showFilterWidget(false);
    QVERIFY(panel->filterWidget());
    QCOMPARE(panel->filterWidget()->height(), popupHeight);
}

void TestFontPanel::tagsThatDoNotFitGiveTheMoreButton()
{
    // Twelve tags with the same text have the same width, so the width of the first one can stand
    // for that of the tag that was left out.
    QJsonArray children;
    for (int i = 0; i < 12; ++i)
        children.append(QJsonObject{{"id", 100 + i}, {"groupId", 3}, {"localClassificationName", "Handwriting"}});
    m_groups = QJsonArray{QJsonObject{{"groupId", 3}, {"groupType", "fontStyleIdList"}, {"childList", children}}};
    QScopedPointer<KLFontWidget> panel(makePanel());
    const QVector<QPushButton*> tags = panel->tagButtons();
    QVERIFY2(tags.size() > 0 && tags.size() < 12, qPrintable(QString::number(tags.size())));
    // the tags kept fit, the next one would not
    int x = 0;
    // Adds up the widths of the tags shown plus a gap of 10 after each of them. The first check
    // below takes the last gap off again.
    for (QPushButton* tag : tags)
        x += tag->width() + 10;
    // The two checks bound the number of tags from both sides. The row shown may exceed the panel
    // by at most one tag's width once 99 is added, and with one more tag it has to be too wide.
    QVERIFY(x - 10 + 99 <= panel->width() + tags.last()->width());
    QVERIFY(x + tags.first()->width() + 99 > panel->width());
    auto* more = panel->findChild<QPushButton*>("moreTagsBtn");
    QVERIFY(more);
    more->click();
    QVERIFY(panel->filterWidget());
    // Also passes when the popup has no header button 2. If it has one, the "more" button must
    // have opened the popup with it checked.
    QVERIFY(!panel->filterWidget()->headerButton(2) || panel->filterWidget()->headerButton(2)->isChecked());
}

void TestFontPanel::tagsAndFilterChangeTheQuery()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    // Clearing the log after start-up makes the next count include just the query caused by the
    // click.
    m_server->clearRequests();
    panel->tagButtons().first()->click();
    QTRY_COMPARE(cardQueries().size(), 1);
    QCOMPARE(cardQueries().first().value("fontStyleIdList").toArray(), QJsonArray{31});
    QCOMPARE(KLFontWidget::styleIds(), QSet<int>{31});
    // Waits for the answer to the tag's query, so that the popup's query afterwards starts from a
    // panel at rest and is not mixed up with this one.
    QTRY_VERIFY(!panel->fontModel()->isCardQueryInFlight());

    // Confirm in the popup replaces the sets and the tag follows
    panel->showFilterWidget(false);
    QSignalSpy closed(panel->filterWidget(), &KLFontFilterWidget::closeWindow);
    m_server->clearRequests();
    // Reset only changes the popup; the OK that follows passes the emptied selection to the panel,
    // closes the popup once and starts a new query without style id 31.
    panel->filterWidget()->on_btnReset_clicked();
    panel->filterWidget()->on_btnOk_clicked();
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY(cardQueries().size() >= 1);
    QVERIFY(!cardQueries().last().contains("fontStyleIdList"));
    // reset in English presets the English entry only for an empty set
    QCOMPARE(KLFontWidget::languageIds(), QSet<int>());
    QVERIFY(!panel->tagButtons().first()->isChecked());
}

void TestFontPanel::tabSwitches()
{
    // The entry is written to the store of "tester" before the panel exists, and the panel finds
    // it there. The local list is only needed as an argument.
    QList<KLFontModel::FontMaterialInfo> recent;
    KLFontModel::FontMaterialInfo used;
    used.id = "3";
    used.name = "Font 3";
    KLRecentFonts::add(recent, used, "tester", QDate::currentDate());

    QScopedPointer<KLFontWidget> panel(makePanel());
    auto* search = panel->findChild<QLineEdit*>("searchEdit");
    auto* filter = panel->findChild<QPushButton*>("filterBtn");
    m_server->clearRequests();
    panel->tabButton(KLFontModel::QueryRecentFont)->click();
    QCOMPARE(panel->currentTab(), KLFontModel::QueryRecentFont);
    // Compared without waiting, because the recent tab is filled from the local store during the
    // click. The favourites tab further down has to wait for its answer.
    QCOMPARE(stack(panel.data())->currentIndex(), int(PageRecently));
    QVERIFY(cardAt(panel.data(), 2, 0));
    QCOMPARE(cardAt(panel.data(), 2, 0)->getFontId(), QStringLiteral("3"));
    QVERIFY(!search->isEnabled());
    QVERIFY(filter->isHidden());
    QVERIFY(panel->tagButtons().first()->isHidden());
    QCOMPARE(cardQueries().size(), 0);  // the recent tab asks no server

    panel->tabButton(KLFontModel::QueryCollectFont)->click();
    QTRY_COMPARE(stack(panel.data())->currentIndex(), int(PageCollect));
    QCOMPARE(cardQueries().size(), 1);
    QCOMPARE(cardQueries().first().value("myStuff").toArray(), QJsonArray{0});
    // The search field was disabled on the recent tab and comes back with the favourites, possibly
    // a little later than the page itself.
    QTRY_VERIFY(search->isEnabled());
    QVERIFY(!filter->isHidden());
    QVERIFY(!panel->tagButtons().first()->isHidden());
    QCOMPARE(cardAt(panel.data(), 1, 0)->getFontId(), QStringLiteral("9"));

    // an empty recent list shows the no-data page
    QDir(KLRecentFonts::folderPath("tester")).removeRecursively();
    // The store was removed while the panel was open, so this also shows that opening the tab
    // reads the list again and does not reuse the cards from before.
    panel->tabButton(KLFontModel::QueryRecentFont)->click();
    QCOMPARE(stack(panel.data())->currentIndex(), int(PageNodata));
}

void TestFontPanel::searchSendsTheTextClearDoesNot()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    auto* search = panel->findChild<QLineEdit*>("searchEdit");
    auto* clear = panel->findChild<QPushButton*>("clearBtn");
    m_server->clearRequests();
    QVERIFY(clear->isHidden());
    QTest::keyClicks(search, "Sans");
    QVERIFY(!clear->isHidden());
    QCOMPARE(cardQueries().size(), 0);  // typing asks nothing
    QTest::keyClick(search, Qt::Key_Return);
    QTRY_COMPARE(cardQueries().size(), 1);
    QCOMPARE(cardQueries().first().value("localName").toString(), QStringLiteral("Sans"));
    // The button is clicked only after it is enabled again; a click on a disabled button would do
    // nothing and the checks below would fail.
    QTRY_VERIFY(clear->isEnabled());
    clear->click();
    QVERIFY(search->text().isEmpty());
    QVERIFY(clear->isHidden());
    // Checking that nothing was sent needs some time in the event loop, otherwise a request on its
    // way would not yet be in the log and the count would prove nothing.
    QTest::qWait(50);
    QCOMPARE(cardQueries().size(), 1);
    panel->findChild<QPushButton*>("searchBtn")->click();
    QTRY_COMPARE(cardQueries().size(), 2);
    // After clearing, the query leaves "localName" out entirely and does not send it empty.
    QVERIFY(!cardQueries().last().contains("localName"));
}

void TestFontPanel::pagingAtTheScrollEnd()
{
    m_allCards.clear();
    // With 25 cards the pages hold 10, 10 and 5 cards, and a fourth page is empty.
    for (int i = 1; i <= 25; ++i)
        m_allCards << card(QString::number(i));
    QScopedPointer<KLFontWidget> panel(makePanel());
    QCOMPARE(panel->fontMaterials().size(), 10);
    QScrollBar* bar = panel->findChild<QScrollArea*>("scrollAreaAll")->verticalScrollBar();
    // The scroll range exists only once the cards are laid out. Before that the maximum is 0, and
    // setting the bar to it would change nothing and ask for no page.
    QTRY_VERIFY(bar->maximum() > 0);
    m_server->clearRequests();
    bar->setValue(bar->maximum());
    QTRY_COMPARE(panel->fontMaterials().size(), 20);
    QCOMPARE(cardQueries().first().value("pageNum").toInt(), 2);
    QCOMPARE(panel->pageNum(), 3);
    // cards continue the grid: the eleventh card sits in row 3, column 1
    auto* grid = panel->findChild<QGridLayout*>("gridLayoutCardsAll");
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(10, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QPoint(column, row), QPoint(1, 3));
    // Ten new cards have to enlarge the scroll range first. Without the wait, the maximum could
    // equal the current value and the next line would not move the bar.
    QTRY_VERIFY(bar->maximum() > bar->value());
    bar->setValue(bar->maximum());
    QTRY_COMPARE(panel->fontMaterials().size(), 25);
    // an empty page keeps the tab and still counts the page
    QTRY_VERIFY(!panel->fontModel()->isCardQueryInFlight());
    QTRY_VERIFY(bar->maximum() > bar->value());
    // Going to the top first makes sure that the next line is a real change of value. setValue()
    // with the value already set emits nothing, and the panel would not notice that the end was
    // reached.
    bar->setValue(0);
    bar->setValue(bar->maximum());
    // Pages 1 to 4 have been asked for, the fourth without cards, so the next one is 5 while the
    // number of cards stays at 25.
    QTRY_COMPARE(panel->pageNum(), 5);
    QCOMPARE(panel->fontMaterials().size(), 25);
    QCOMPARE(stack(panel.data())->currentIndex(), int(PageAll));
}

void TestFontPanel::failuresShowTheFailurePage()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    // The spy starts after start-up has succeeded, so what it sees belongs to the retry below.
    QSignalSpy networkErrors(panel.data(), &KLFontWidget::networkError);
    m_filterStatus = 500;
    panel->on_labTryAgain_linkActivated(QString());
    QVERIFY(networkErrors.wait(5000));
    QCOMPARE(stack(panel.data())->currentIndex(), int(PageEmpty));
    QVERIFY(panel->findChild<QLineEdit*>("searchEdit")->isEnabled());

    // The filter status stays at 500, so from here on both list endpoints fail.
    m_cardStatus = 500;
    panel->on_labLoadingRefresh_linkActivated(QString());
    QTRY_VERIFY(!panel->fontModel()->isCardQueryInFlight());
    QTRY_COMPARE(stack(panel.data())->currentIndex(), int(PageEmpty));
}

void TestFontPanel::deactivationClosesExceptWhileFiltering()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    QEvent deactivate(QEvent::WindowDeactivate);
    // The panel loses activation to its own popup here, so it has to stay open.
    panel->showFilterWidget(false);
    QCoreApplication::sendEvent(panel.data(), &deactivate);
    QVERIFY(panel->isVisible());
    // the popup cancelled while the panel is not active closes the panel too
    QEvent popupDeactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(panel->filterWidget(), &popupDeactivate);
    QVERIFY(!panel->isVisible());

    panel->show();
    QEvent activate(QEvent::WindowActivate);
    // Second round, differing from the first in one point: the panel is told that it is active
    // again after the popup opened. Closing the popup then leaves the panel open, whereas in the
    // first round it took the panel with it.
    QCoreApplication::sendEvent(panel.data(), &activate);
    panel->showFilterWidget(false);
    QCoreApplication::sendEvent(panel.data(), &activate);  // the panel is active again
    panel->filterWidget()->on_btnOk_clicked();
    QVERIFY(panel->isVisible());
    // With the popup gone, the same event that was ignored above closes the panel.
    QCoreApplication::sendEvent(panel.data(), &deactivate);
    QVERIFY(!panel->isVisible());

    panel->show();
    QTest::keyClick(panel.data(), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
}

// The zone includes y = 40 and ends before y = 41, and only the left button drags.
void TestFontPanel::draggingOnlyFromTheTitleZone_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title zone") << 30 << int(Qt::LeftButton) << true;
    QTest::newRow("edge of the zone") << 40 << int(Qt::LeftButton) << true;
    QTest::newRow("below the zone") << 41 << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << 30 << int(Qt::RightButton) << false;
}

void TestFontPanel::draggingOnlyFromTheTitleZone()
{
    QFETCH(int, y);
    QFETCH(int, button);
    QFETCH(bool, moves);
    QScopedPointer<KLFontWidget> panel(makePanel());
    panel->move(100, 100);
    const QPoint start = panel->pos();
    const QPoint local(200, y);
    // The events are built by hand because both positions matter: the local one decides whether
    // the press lies in the zone, the global one tells how far the pointer has moved.
    QMouseEvent press(QEvent::MouseButtonPress, local, panel->mapToGlobal(local), Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::NoModifier);
    QCoreApplication::sendEvent(panel.data(), &press);
    const QPoint to = local + QPoint(30, 20);
    // The global position is worked out before the event is sent, so it is exactly (30, 20) away
    // from the press point, and that is the distance the panel must move. A move event has no
    // button of its own; the held one is in the list of pressed buttons.
    QMouseEvent move(QEvent::MouseMove, to, panel->mapToGlobal(local) + QPoint(30, 20), Qt::NoButton,
                     Qt::MouseButton(button), Qt::NoModifier);
    QCoreApplication::sendEvent(panel.data(), &move);
    QCOMPARE(panel->pos() - start, moves ? QPoint(30, 20) : QPoint());
}

void TestFontPanel::favouritesWithoutSignInOpenTheSignIn()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    // Signed out only after start-up, so the cards are already there and the click on the
    // favourite mark is the first action without an account.
    KLAccountManager::Instance()->setAccount(QString());
    KLAccountManager::Instance()->setLoginState(false);
    m_server->clearRequests();
    KLFontCard* first = cardAt(panel.data(), 0, 0);
    QVERIFY(first);
    QSignalSpy changed(first, &KLFontCard::fontCollectedChanged);
    // Called by name, since the slot is named after a button inside the card. Caller and card live
    // in the same thread, so the slot has finished when this returns and the checks need no
    // waiting.
    QMetaObject::invokeMethod(first, "on_btnChangeCollect_clicked");
    QCOMPARE(changed.size(), 1);
    // The card announced one change and still ends unmarked, so the mark is not left set when
    // sign-in is missing.
    QVERIFY(!first->isFontCollected());
    QVERIFY(!panel->isVisible());
    QTest::qWait(50);
    QCOMPARE(requestCount("/materialBookmark"), 0);
}

void TestFontPanel::favouriteResults_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("accepted") << true;
    QTest::newRow("refused") << false;
}

void TestFontPanel::favouriteResults()
{
    QFETCH(bool, ok);
    QList<KLFontModel::FontMaterialInfo> recent;
    KLFontModel::FontMaterialInfo used;
    used.id = "2";
    // The same font as the second card is put into the recent list, to check that the server's
    // answer reaches the stored recent entry as well as the card.
    KLRecentFonts::add(recent, used, "tester", QDate::currentDate());
    // The refusal lies in the JSON body, as "ok" false with code 403, not in the HTTP status.
    m_server->setJsonReply("POST", "/materialBookmark/collect", QJsonObject{{"ok", ok}, {"code", ok ? 0 : 403}});
    QScopedPointer<KLFontWidget> panel(makePanel());
    KLFontCard* second = cardAt(panel.data(), 0, 1);
    QSignalSpy success(panel->fontModel(), &KLFontModel::collectSuccess);
    QSignalSpy failure(panel->fontModel(), &KLFontModel::collectFailed);
    QMetaObject::invokeMethod(second, "on_btnChangeCollect_clicked");
    // The mark is shown at once, before the server has answered. A refusal takes it back, as
    // checked below.
    QVERIFY(second->isFontCollected());
    QTRY_COMPARE(success.size() + failure.size(), 1);
    // Despite its name, this value follows the favourite state and not the choice of the card: it
    // is true only when the server accepted.
    QCOMPARE(second->isFontSelectedReal(), ok);
    QCOMPARE(second->isFontCollected(), ok);
    QCOMPARE(panel->recentFonts().value(0).inBookmark, ok);
    // A toast is expected for both outcomes.
    auto* toast = panel->findChild<Kalvo::KLToastEx*>();
    QVERIFY(toast);
    QVERIFY(panel->isVisible());
    // a visible toast keeps the panel open when it loses activation
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(panel.data(), &deactivate);
    QVERIFY(panel->isVisible());
    // The event is logged once whether the server accepts or refuses.
    QCOMPARE(g_events.filter("PCResourceMark").size(), 1);
}

// ---- cards ----

void TestFontPanel::gridPositionsAcrossPages()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    auto* grid = panel->findChild<QGridLayout*>("gridLayoutCardsAll");
    // Gives the cell as (column, row). The grid has three columns, so index 3 starts the second
    // row at (0, 1), and index 4 sits at (1, 1).
    auto position = [&](int index) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
    };
    QCOMPARE(grid->count(), 4);
    QCOMPARE(position(0), QPoint(0, 0));
    QCOMPARE(position(2), QPoint(2, 0));
    QCOMPARE(position(3), QPoint(0, 1));
    KLFontModel::FontMaterialInfo a, b;
    a.id = "5";
    b.id = "6";
    // Cards are handed in directly, without a server answer. They are added after the four
    // existing ones, continuing the half-filled second row and not starting a new one.
    panel->initFontCardsAll({a, b});
    QCOMPARE(position(4), QPoint(1, 1));
    QCOMPARE(position(5), QPoint(2, 1));
    QCOMPARE(panel->fontMaterials().size(), 6);
    panel->initFontCardsAll({});
    QCOMPARE(grid->count(), 6);
}

void TestFontPanel::currentFontIsShownChosen()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    panel->setCurrentFontId("3");
    // Choosing by id affects cards that already exist, and the card of the previous id loses its
    // highlight when the id changes.
    QVERIFY(cardAt(panel.data(), 0, 2)->isFontSelected());
    QVERIFY(!cardAt(panel.data(), 0, 0)->isFontSelected());
    panel->setCurrentFontId("1");
    QVERIFY(!cardAt(panel.data(), 0, 2)->isFontSelected());
    QVERIFY(cardAt(panel.data(), 0, 0)->isFontSelected());
    // new cards of the current font come up chosen
    panel->tabButton(KLFontModel::QueryCollectFont)->click();
    QTRY_VERIFY(cardAt(panel.data(), 1, 0));
    panel->tabButton(KLFontModel::QueryAllFont)->click();
    QTRY_VERIFY(cardAt(panel.data(), 0, 0) && cardAt(panel.data(), 0, 0)->isFontSelected());
}

void TestFontPanel::chosenCardStaysChosenWithoutReloading()
{
    // The record has the same update time as the card, so the font counts as up to date after the
    // first load.
    serveFontRecord(FontTest::fontRecord("1", "Font 1", "2024-06-01 12:00:00", {{"Regular", "r1.ttf"}}));
    serveFile("r1.ttf", FontTest::sansRegular());
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    KLFontCard* first = cardAt(panel.data(), 0, 0);
    QVERIFY(choose(panel.data(), first, finished));
    QVERIFY(first->isFontSelected());
    m_server->clearRequests();
    g_events.clear();
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    QVERIFY(first->isFontSelected());
    // Leaves time for a request or a late signal that should not come; the three checks that
    // follow all expect nothing new.
    QTest::qWait(100);
    QCOMPARE(m_server->requests().size(), 0);
    QCOMPARE(finished.size(), 1);
    QVERIFY(g_events.isEmpty());
    // choosing another card un-chooses the first
    serveFontRecord(FontTest::fontRecord("2", "Font 2", "2024-06-01 12:00:00", {{"Regular", "r1.ttf"}}));
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 1), finished));
    QVERIFY(!first->isFontSelected());
    QCOMPARE(panel->currentFontId(), QStringLiteral("2"));
}

void TestFontPanel::usageEventsOnlyOnTheAllTab()
{
    serveFontRecord(FontTest::fontRecord("3", "Font 3", "2024-06-01 12:00:00", {{"Regular", "r.ttf"}}));
    serveFile("r.ttf", FontTest::sansRegular());
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 2), finished));
    // The number is the place in the list counted from 1: the card at index 2 is reported as 3.
    // The order of the two events is fixed as well.
    QCOMPARE(g_events, (QStringList{"PCAddToCanvas 3", "PCResourceClick 3"}));
    QCOMPARE(panel->recentFonts().value(0).id, QStringLiteral("3"));
    QCOMPARE(panel->recentFonts().value(0).usedDate, QDate::currentDate().toString("yyyy-MM-dd"));

    g_events.clear();
    panel->tabButton(KLFontModel::QueryCollectFont)->click();
    QTRY_VERIFY(cardAt(panel.data(), 1, 0));
    // Set before the click, because the endpoint still holds the record of font 3.
    serveFontRecord(FontTest::fontRecord("9", "Font 9", "2024-06-01 12:00:00", {{"Regular", "r.ttf"}}));
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 1, 0), finished));
    QVERIFY(g_events.isEmpty());
    QCOMPARE(panel->recentFonts().value(0).id, QStringLiteral("9"));  // favourites feed the recent list

    panel->tabButton(KLFontModel::QueryRecentFont)->click();
    // Font 3 was chosen first and font 9 after it, and the newest comes first, so font 3 is now at
    // index 1.
    QCOMPARE(cardAt(panel.data(), 2, 1)->getFontId(), QStringLiteral("3"));
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 2, 1), finished));
    QVERIFY(g_events.isEmpty());
    QCOMPARE(panel->recentFonts().value(0).id, QStringLiteral("9"));  // the recent tab reorders nothing
}

void TestFontPanel::recentTabHidesMarksWhenSignedOut()
{
    QList<KLFontModel::FontMaterialInfo> recent;
    KLFontModel::FontMaterialInfo used;
    used.id = "4";
    used.inBookmark = true;
    KLRecentFonts::add(recent, used, "tester", QDate::currentDate());
    QScopedPointer<KLFontWidget> panel(makePanel());
    // Only the login flag is dropped. The account name stays "tester", so the list stored under it
    // is still found.
    KLAccountManager::Instance()->setLoginState(false);
    panel->tabButton(KLFontModel::QueryRecentFont)->click();
    KLFontCard* card = cardAt(panel.data(), 2, 0);
    QVERIFY(card);
    QVERIFY(!card->isFontCollected());
    // The stored favourite state is kept while the visible mark is hidden, which is why the mark
    // can come back after signing in.
    QVERIFY(card->isFontSelectedReal());
    KLAccountManager::Instance()->setLoginState(true);
    panel->tabButton(KLFontModel::QueryAllFont)->click();
    // The tab is left and opened again before the mark is expected, since the check is on the
    // cards built for the new login state.
    panel->tabButton(KLFontModel::QueryRecentFont)->click();
    QVERIFY(cardAt(panel.data(), 2, 0)->isFontCollected());
}

void TestFontPanel::duplicateRecordsTakeTheLaterOne()
{
    // Ids 1, 2 and 1 again. Choosing the first card looks the record up by id and takes the last
    // match, so the events report position 3 although the card at position 1 was clicked. The
    // recent list still gets a single entry.
    m_allCards = {card("1"), card("2"), card("1", "2025-01-01 00:00:00")};
    serveFontRecord(FontTest::fontRecord("1", "Font 1", "2024-06-01 12:00:00", {{"Regular", "r.ttf"}}));
    serveFile("r.ttf", FontTest::sansRegular());
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 0), finished));
    QCOMPARE(g_events, (QStringList{"PCAddToCanvas 3", "PCResourceClick 3"}));
    QList<KLFontModel::FontMaterialInfo> stored;
    KLRecentFonts::load(stored, "tester", QDate::currentDate());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().id, QStringLiteral("1"));
}

void TestFontPanel::previewsFromTheServer()
{
    // Card 5's picture lies on a host that is not ours.
    HttpTestServer elsewhere;
    QVERIFY(elsewhere.listen());
    HttpTestServer::Reply picture;
    picture.body = pngBytes();
    elsewhere.setReply("GET", "/thumb/5.png", picture);
    // Expected results by card: 1 and 5 show their picture, 2 shows a placeholder because its
    // request fails, and 3 and 4 stay without a picture although their requests succeed.
    QJsonObject foreign = card("5");
    foreign.insert("wrapLineThumbnailFileUrl", elsewhere.baseUrl() + QStringLiteral("/thumb/5.png"));
    m_allCards = {card("1"), card("2"), card("3"), card("4"), foreign};
    m_server->setReply("GET", "/thumb/2.png", HttpTestServer::Reply{404, QByteArray(), {}, 0, false, false});
    HttpTestServer::Reply wide;  // a few bytes that decode to 5000 x 1 pixels
    QImage image(5000, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QBuffer buffer(&wide.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    m_server->setReply("GET", "/thumb/3.png", wide);
    HttpTestServer::Reply junk;
    junk.body = QByteArray(1000, 'x');
    m_server->setReply("GET", "/thumb/4.png", junk);
    QScopedPointer<KLFontWidget> panel(makePanel());
    // Cards 1 to 4 are fetched from our server, and card 5's absolute address goes to the other
    // one.
    QTRY_COMPARE(requestCount("/thumb/"), 4);
    QTRY_COMPARE(elsewhere.requests().size(), 1);
    for (const HttpTestServer::Request& request : m_server->requests()) {
        if (request.path.startsWith("/thumb/")) {
            QCOMPARE(request.method, QByteArray("GET"));
            // the thumbnails lie on the API server here, so the token goes along
            QCOMPARE(request.header("x-access-token"), QByteArray("token-abc"));
        }
    }
    // to any other host the account token does not go
    QCOMPARE(elsewhere.requests().first().path, QStringLiteral("/thumb/5.png"));
    QVERIFY(elsewhere.requests().first().header("x-access-token").isEmpty());
    auto pictureOf = [&](int index) { return cardAt(panel.data(), 0, index)->findChild<QLabel*>("labFontPic"); };
    QVERIFY(pictureOf(0));
    QTRY_VERIFY(!pictureOf(0)->pixmap(Qt::ReturnByValue).isNull());
    QTRY_VERIFY(!pictureOf(4)->pixmap(Qt::ReturnByValue).isNull());
    // a failed request shows the placeholder
    QTRY_VERIFY(!pictureOf(1)->pixmap(Qt::ReturnByValue).isNull());
    // every preview request has had its answer (each goes once answered)
    QTRY_VERIFY(panel->findChildren<KLHttp*>().isEmpty());
    // An answer that cannot be used as a preview, whether too wide or not a picture, leaves the
    // label empty, unlike the failed request above.
    for (int index : {2, 3})
        QVERIFY(pictureOf(index)->pixmap(Qt::ReturnByValue).isNull());
}

// ---- loading ----

void TestFontPanel::quickPathWhenTheCardIsNotNewer()
{
    // The folder carries the same time as the card, 2024-06-01 12:00:00. Equal counts as "not
    // newer", so the cached file is used and the server is not asked.
    const QString folder = FontTest::makeFontFolder("Font 1", "1", "2024-06-01 12:00:00");
    FontTest::writeCacheFile(folder, "Regular_1", FontTest::serif());
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy fonts(panel.data(), &KLFontWidget::sig_fontData);
    QSignalSpy loading(panel.data(), &KLFontWidget::loadFont);
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    QSignalSpy nodes(panel.data(), &KLFontWidget::sig_materialNodeData);
    m_server->clearRequests();
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 0), finished));
    QCOMPARE(requestCount(kFilePath), 0);
    QCOMPARE(loading.size(), 0);  // no loading cover for the quick path
    QCOMPARE(fonts.size(), 1);
    // The serif file was put only into the cache, so this family name shows where the font came
    // from.
    QCOMPARE(fonts.first().at(3).toStringList(), QStringList{"DejaVu Serif"});
    QCOMPARE(fonts.first().at(5).toBool(), true);
    // The node is delivered later than finishRequest, so it has to be waited for.
    QTRY_COMPARE(nodes.size(), 1);
    const auto node = nodes.first().at(0).value<QSharedPointer<Node_JSON>>();
    // The type is checked before the cast below, which would not notice a node of another kind.
    QCOMPARE(node->type, int(TextNode));
    QCOMPARE(static_cast<TextNode_JSON*>(node.data())->goodsInfo.value(0).id, QStringLiteral("1"));
}

// In all three rows the cached file is kept. A stored time that cannot be read as a date does not
// lead to a download either.
void TestFontPanel::cachedPathAfterTheServerCheck_data()
{
    QTest::addColumn<QString>("storedTime");
    QTest::addColumn<QString>("serverTime");
    QTest::newRow("same time") << "2024-01-01 00:00:00" << "2024-01-01 00:00:00";
    QTest::newRow("stored newer") << "2024-02-01 00:00:00" << "2024-01-01 00:00:00";
    QTest::newRow("stored time unreadable") << "yesterday" << "2024-01-01 00:00:00";
}

void TestFontPanel::cachedPathAfterTheServerCheck()
{
    QFETCH(QString, storedTime);
    QFETCH(QString, serverTime);
    // the card says newer than the folder: the server is asked
    m_allCards = {card("1", "2025-06-01 12:00:00")};
    const QString folder = FontTest::makeFontFolder("Font 1", "1", storedTime);
    FontTest::writeCacheFile(folder, "Regular_1", FontTest::sansMono());
    // Kept to show that this path leaves the list file untouched, byte for byte, even where the
    // stored time is "yesterday".
    const QByteArray listBefore = FontTest::readFile(KLFontCache::fontListPath(folder));
    serveFontRecord(FontTest::fontRecord("1", "Font 1", serverTime, {{"Regular", "r.ttf"}}));
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy fonts(panel.data(), &KLFontWidget::sig_fontData);
    QSignalSpy loading(panel.data(), &KLFontWidget::loadFont);
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 0), finished));
    QCOMPARE(requestCount(kFilePath), 1);
    QCOMPARE(requestCount("/cos/"), 0);
    QCOMPARE(loading.size(), 2);  // the cover, then the task's trigger
    QCOMPARE(fonts.size(), 1);
    QCOMPARE(fonts.first().at(3).toStringList(), QStringList{"DejaVu Sans Mono"});
    QCOMPARE(FontTest::readFile(KLFontCache::fontListPath(folder)), listBefore);
}

void TestFontPanel::downloadReplacesTheOldFolder()
{
    m_allCards = {card("1", "2025-06-01 12:00:00")};
    // The old folder has another font name but the same id, so it has to be found by the id to be
    // removed. Its file is monospaced and the new one is serif, which tells the two apart by
    // family name.
    const QString old = FontTest::makeFontFolder("Old Name", "1", "2024-01-01 00:00:00");
    FontTest::writeCacheFile(old, "Regular_1", FontTest::sansMono());
    serveFontRecord(FontTest::fontRecord("1", "Font 1", "2025-06-01 12:00:00", {{"Regular", "new.ttf"}}));
    serveFile("new.ttf", FontTest::serif());
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy fonts(panel.data(), &KLFontWidget::sig_fontData);
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 0), finished));
    QCOMPARE(requestCount("/cos/new.ttf"), 1);
    QVERIFY(!QDir(old).exists());
    const QString folder = KLFontCache::folderPath("Font 1", "1");
    const QSettings list(KLFontCache::fontListPath(folder), QSettings::IniFormat);
    QCOMPARE(list.value("fontUpdateTime").toString(), QStringLiteral("2025-06-01 12:00:00"));
    QCOMPARE(list.value("fontRegular").toString(), QStringLiteral("new.ttf"));
    QCOMPARE(fonts.size(), 1);
    QCOMPARE(fonts.first().at(3).toStringList(), QStringList{"DejaVu Serif"});
    // Cached files are named after the style and the font id.
    QVERIFY(FontTest::fileNames(folder).contains("Regular_1"));
}

void TestFontPanel::fontWithOneStyle_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::newRow("plain reply") << false;
    QTest::newRow("enciphered reply") << true;
}

void TestFontPanel::fontWithOneStyle()
{
    QFETCH(bool, encrypt);
    serveFontRecord(FontTest::fontRecord("1", "Font 1", "2024-06-01 12:00:00", {{"Bold", "bold.ttf"}}), encrypt);
    serveFile("bold.ttf", FontTest::sansBold());
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy fonts(panel.data(), &KLFontWidget::sig_fontData);
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 0), finished));
    QCOMPARE(fonts.size(), 1);
    // With just one style available, that one is used even though it is not Regular.
    QCOMPARE(fonts.first().at(4).toString(), QStringLiteral("Bold"));
    const QString folder = KLFontCache::folderPath("Font 1", "1");
    const QSettings list(KLFontCache::fontListPath(folder), QSettings::IniFormat);
    QCOMPARE(list.value("fontBold").toString(), QStringLiteral("bold.ttf"));
    // The list file has to name all eight styles, with an empty value for those the font lacks.
    // contains() is checked first, because value() would return an empty string for a missing key
    // too.
    for (const char* key : {"fontRegular", "fontMedium", "fontBlack", "fontItalic", "fontMediumItalic",
                            "fontBoldItalic", "fontBlackItalic"}) {
        QVERIFY2(list.contains(key), key);
        QVERIFY(list.value(key).toString().isEmpty());
    }
}

void TestFontPanel::emptyAndEqualStyleKeys_data()
{
    QTest::addColumn<bool>("empty");
    QTest::newRow("every key empty") << true;
    QTest::newRow("two equal keys") << false;
}

void TestFontPanel::emptyAndEqualStyleKeys()
{
    QFETCH(bool, empty);
    // Either no style has a file, or Regular and Italic name the same one.
    const QMap<QString, QString> styles = empty ? QMap<QString, QString>()
                                                : QMap<QString, QString>{{"Regular", "same.ttf"}, {"Italic", "same.ttf"}};
    serveFontRecord(FontTest::fontRecord("1", "Font 1", "2024-06-01 12:00:00", styles));
    serveFile("same.ttf", FontTest::serif());
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy fonts(panel.data(), &KLFontWidget::sig_fontData);
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 0), finished));
    const QString folder = KLFontCache::folderPath("Font 1", "1");
    if (empty) {
        // Without a file to load, no folder is left behind, and finishRequest is still emitted
        // once so the loading state ends.
        QVERIFY(!QDir(folder).exists());
        QCOMPARE(finished.size(), 1);
        return;
    }
    // The shared file is reported once, and under the name Italic; the cached file is named to
    // match.
    QCOMPARE(fonts.size(), 1);
    QCOMPARE(fonts.first().at(4).toString(), QStringLiteral("Italic"));
    QVERIFY(FontTest::fileNames(folder).contains("Italic_1"));
}

void TestFontPanel::failedQueryEndsTheLoadingState()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    QSignalSpy networkErrors(panel.data(), &KLFontWidget::networkError);
    // The request itself succeeds but the service says no. This ends with finishRequest and
    // without a download.
    m_server->setJsonReply("POST", kFilePath, QJsonObject{{"ok", false}, {"code", 404}});
    QVERIFY(choose(panel.data(), cardAt(panel.data(), 0, 0), finished));
    QCOMPARE(requestCount("/cos/"), 0);
    m_server->setJsonReply("POST", kFilePath, QJsonObject(), 502);
    // Clicked directly and not through choose(), because a failed HTTP status ends with
    // networkError and not with finishRequest, for which choose() would wait in vain.
    QTest::mouseClick(cardAt(panel.data(), 0, 1), Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    QVERIFY(networkErrors.wait(5000));
    QCOMPARE(finished.size(), 1);
}

FERROW_TEST_MAIN(TestFontPanel)
#include "tst_fontpanel.moc"
