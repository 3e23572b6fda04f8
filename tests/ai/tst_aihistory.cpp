// The chat's recent messages and the history gallery, paged from the
// message store on the thread pool.

#include "testmain.h"

#include "aifixture.h"
#include "klhttp.h"

using namespace AiFixture;

namespace {

// Fills just the fields named here, so the sender flag, time, addresses and id decide what the
// gallery makes of the row. An invalid QDateTime is a legal input, and two cases below rely on it.
// The scale is fixed at 2, which galleryItemKeepsItsSpaces() reads back.
QVariantMap message(const QDateTime& time, const QStringList& urls, bool byMe = false, qint64 receiveId = 1)
{
    AIChatMessageData data;
    data.byMe = byMe;
    data.timestamp = time;
    data.imageUrls = urls;
    data.receiveId = receiveId;
    data.scale = 2;
    return data.toVariantMap();
}

// Rows as text: "H:<date>" for a header, "I:<n>" for an images row of n items.
QStringList shape(const QVariantList& rows)
{
    QStringList text;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        if (map.value("rowType") == "header")
            text << "H:" + map.value("dateLabel").toString();
        else
            text << "I:" + QString::number(map.value("items").toList().size());
    }
    return text;
}

// One id per picture in gallery order, so a lost, repeated or misplaced picture changes the list.
// Header rows have no "items" and add nothing.
QList<qint64> galleryReceiveIds(const QVariantList& rows)
{
    QList<qint64> ids;
    for (const QVariant& row : rows) {
        for (const QVariant& item : row.toMap().value("items").toList())
            ids << item.toMap().value("receiveId").toLongLong();
    }
    return ids;
}

// Writes straight to the store, behind the controller's back. Ids and timestamps rise together,
// one second apart, so newest first means highest id first. With one picture per reply, the number
// of gallery pictures equals the count.
void storeReplies(const QString& key, int count, qint64 firstId = 1)
{
    AIMessageStore store;
    const QDateTime base = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 0; i < count; ++i) {
        AIChatMessageData data =
            storedRow(key, false, firstId + i, base.addSecs(i), {kPictureHost + "/img/" + QString::number(i)});
        QVERIFY(store.insertMessage(data));
    }
}

} // namespace

// The first two tests feed rows to the static row builder. The others fill the store, start a
// controller and wait for its background loads, which is why results that arrive later are polled
// with QTRY macros.
class TestAiHistory : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_world = std::make_unique<World>();
        QVERIFY(m_world->start());
    }
    void cleanup()
    {
        // The fixture goes first and the account after it. Without signOut() the account signed in
        // by accountChangeDropsStalePages() would still be there for the next test, which stores
        // its rows under the guest key.
        m_world.reset();
        signOut();
    }

    void galleryRows_data()
    {
        const QDateTime may2(QDate(2024, 5, 2), QTime(12, 0));
        const QDateTime may1(QDate(2024, 5, 1), QTime(12, 0));
        QTest::addColumn<QVariantList>("messages");
        QTest::addColumn<QStringList>("rows");
        // Rows are filled across message borders: three messages of two pictures make 3 + 3, not 2
        // + 2 + 2.
        QTest::newRow("items flow across messages")
            << QVariantList{message(may2, {"a", "b"}), message(may2, {"c", "d"}), message(may2, {"e", "f"})}
            << QStringList{"H:2024/05/02", "I:3", "I:3"};
        // A new day closes a row that is not full, so the same four pictures give 2 and 2 instead
        // of 3 and 1.
        QTest::newRow("a header per day")
            << QVariantList{message(may2, {"a", "b"}), message(may1, {"c", "d"})}
            << QStringList{"H:2024/05/02", "I:2", "H:2024/05/01", "I:2"};
        // Of three messages one is the user's own and one holds nothing but blanks, so " b " is
        // the single picture left.
        QTest::newRow("sent rows and blank entries give nothing")
            << QVariantList{message(may2, {"a"}, true), message(may2, {"   ", ""}), message(may2, {" b "})}
            << QStringList{"H:2024/05/02", "I:1"};
        QTest::newRow("invalid date after a valid one")
            << QVariantList{message(may2, {"a"}), message(QDateTime(), {"b"})}
            << QStringList{"H:2024/05/02", "I:1", "H:--/--/--", "I:1"};
        // Without a valid day before it, an undated message opens no header; its four pictures
        // still wrap after three.
        QTest::newRow("leading invalid date has no header")
            << QVariantList{message(QDateTime(), {"a", "b", "c", "d"})} << QStringList{"I:3", "I:1"};
    }
    void galleryRows()
    {
        QFETCH(QVariantList, messages);
        QFETCH(QStringList, rows);
        QCOMPARE(shape(AIChatController::buildHistoryGalleryRows(messages)), rows);
    }

    void galleryItemKeepsItsSpaces()
    {
        const QVariantList rows = AIChatController::buildHistoryGalleryRows(
            {message(QDateTime::currentDateTime(), {" b "}, false, 9)});
        // Row 0 is the day's header, so the images row is at 1. Blank entries are recognised by
        // trimming, but the address itself must come through untrimmed.
        const QVariantMap item = rows.at(1).toMap().value("items").toList().first().toMap();
        QCOMPARE(item.value("imageUrl").toString(), QString(" b "));
        QCOMPARE(item.value("receiveId").toLongLong(), 9);
        QCOMPARE(item.value("scale").toInt(), 2);
    }

    void tipRowForNewUser()
    {
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        QCOMPARE(controller->messageList().size(), 1);
        QVERIFY(controller->historyGalleryRows().isEmpty());
        QVERIFY(!controller->historyHasMore());
        QVERIFY(!controller->historyLoadingMore());
    }

    void pagesUntilTheLast()
    {
        storeReplies(guestKey(), 30);
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        // One header and eight rows of up to three pictures: the first page holds part of the 30,
        // so more must be on offer.
        QCOMPARE(controller->historyGalleryRows().size(), 1 + 8);
        QVERIFY(controller->historyHasMore());
        // 30 stored messages and the tip row. They are polled for because the recent messages can
        // arrive after the gallery page.
        QTRY_COMPARE(controller->messageList().size(), 31);
        QSignalSpy loading(controller.get(), &AIChatController::historyLoadingMoreChanged);
        controller->loadMoreHistory();
        QVERIFY(controller->historyLoadingMore());
        controller->loadMoreHistory();   // ignored while loading
        QTRY_VERIFY(!controller->historyLoadingMore());
        // One change to loading and one back. Had the second call started a page of its own, there
        // would be more.
        QCOMPARE(loading.size(), 2);
        QCOMPARE(controller->historyGalleryRows().size(), 1 + 10);
        QVERIFY(!controller->historyHasMore());
        QList<qint64> expected;
        for (qint64 id = 30; id >= 1; --id)
            expected << id;
        // Exactly 30 down to 1 shows that the second page begins where the first ended, with no
        // gap and no repeat.
        QCOMPARE(galleryReceiveIds(controller->historyGalleryRows()), expected);
        controller->loadMoreHistory();   // after the last page
        QVERIFY(!controller->historyLoadingMore());
    }

    void accountChangeDropsStalePages()
    {
        // The id ranges are far apart, so a guest picture among the account's would be seen at
        // once.
        storeReplies(guestKey(), 5, 100);
        storeReplies("account:7", 2, 700);
        auto controller = m_world->controller();
        controller->activate();
        // The guest's page must still be under way when the account changes, or there would be no
        // stale result to drop.
        QVERIFY(controller->historyLoadingMore());
        signIn("7");
        controller->loadMoreHistory();
        QCOMPARE(controller->userKey(), QString("account:7"));
        QTRY_VERIFY(!controller->historyLoadingMore());
        // Gives a late guest page time to arrive; checking at once could pass before it did any
        // harm.
        QTest::qWait(50);
        QCOMPARE(galleryReceiveIds(controller->historyGalleryRows()), (QList<qint64>{701, 700}));
        // the guest's recent load was dropped too: only the tip row
        QCOMPARE(controller->messageList().size(), 1);
        controller->activate();
        QTRY_COMPARE(controller->messageList().size(), 3);
        // Index 0 is the tip row, so the first stored message is at 1.
        QCOMPARE(controller->messageList().at(1).toMap().value("userId").toString(), QString("account:7"));
    }

    void tokenRefreshReloads()
    {
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        QCOMPARE(controller->messageList().size(), 1);
        // Stored after the controller has settled, so these rows can show up only if the signal
        // makes it load again.
        storeReplies(guestKey(), 2);
        emit KLHttp::notifyCenter()->sig_refreshToken();
        QTRY_COMPARE(controller->messageList().size(), 3);
        QTRY_COMPARE(galleryReceiveIds(controller->historyGalleryRows()).size(), 2);
    }

    void tokenRefreshWhileLoadingStartsNothing()
    {
        storeReplies(guestKey(), 2);
        auto controller = m_world->controller();
        controller->activate();
        QSignalSpy reset(controller.get(), &AIChatController::historyHasMoreChanged);
        emit KLHttp::notifyCenter()->sig_refreshToken();
        // Checked straight after the signal: a reload begun there would have reset the paging and
        // been counted. The one change expected further down belongs to the load that was already
        // running.
        QCOMPARE(reset.size(), 0);
        QTRY_VERIFY(!controller->historyLoadingMore());
        QTRY_COMPARE(controller->messageList().size(), 3);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(galleryReceiveIds(controller->historyGalleryRows()), (QList<qint64>{2, 1}));
    }

    void newReplyShiftsTheOffset()
    {
        storeReplies(guestKey(), 30);
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        m_world->server.setJsonReply("POST", kGeneratePath, generated(500, {kPictureHost + "/img/new"}));
        controller->sendMessage("a boat");
        QTRY_VERIFY(!controller->generationInFlight());
        QCOMPARE(galleryReceiveIds(controller->historyGalleryRows()).first(), 500);
        // The new reply sits in front of the 30 stored ones and moves them back by one. Paging on
        // from the old offset would read the last picture of the first page again; 31 ids that are
        // all different rule that out.
        controller->loadMoreHistory();
        QTRY_VERIFY(!controller->historyLoadingMore());
        const QList<qint64> ids = galleryReceiveIds(controller->historyGalleryRows());
        QCOMPARE(ids.size(), 31);
        QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), 31);
        QVERIFY(!controller->historyHasMore());
    }

private:
    std::unique_ptr<World> m_world;
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
FERROW_TEST_MAIN(TestAiHistory)
#include "tst_aihistory.moc"
