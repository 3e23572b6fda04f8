// Text to image, resend, regenerate, feedback and the style catalogue,
// against the loopback server as the AI service.

#include "testmain.h"

#include "aifixture.h"

using namespace AiFixture;

// Lets a whole reply travel through QVariant, which the data table of transportFailure() needs for
// its column and for QFETCH.
Q_DECLARE_METATYPE(HttpTestServer::Reply)

namespace {

// Counts back from the end: with three rows, 0 gives index 2 and 1 gives index 1. fromEnd must be
// smaller than the number of rows. The result is a copy, so a row read while a request is pending
// keeps its old values after the reply.
QVariantMap lastRow(const AIChatController& controller, int fromEnd = 0)
{
    const QVariantList list = controller.messageList();
    return list.at(list.size() - 1 - fromEnd).toMap();
}

} // namespace

// Each case runs against its own World and controller. After init() the chat holds one row, the
// greeting, and the row counts below build on it: greeting, sent message and reply make 3, and a
// failed message without a reply makes 2.
class TestAiGeneration : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_world = std::make_unique<World>();
        QVERIFY(m_world->start());
        m_controller = m_world->controller();
        QVERIFY(settle(*m_controller, m_world->server));
        // Cleared only after the controller has settled, so that the counts in a test cover its
        // own requests and not those of the start.
        m_world->server.clearRequests();
    }
    void cleanup()
    {
        // The controller goes before the World that made it. Signing out at the end keeps an
        // account signed in by one test from becoming the owner of the next test's messages.
        m_controller.reset();
        m_world.reset();
        signOut();
    }

    // Each row takes away one thing only: the first has a valid style but nothing except white
    // space as text, the second has a text but style 0.
    void nothingToSend_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("styleId");
        QTest::newRow("blank prompt") << QString("  \t ") << qlonglong(11);
        QTest::newRow("no style") << QString("a cat") << qlonglong(0);
    }
    void nothingToSend()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, styleId);
        m_controller->selectImageStyle(styleId);
        m_controller->sendMessage(text);
        QVERIFY(!m_controller->generationInFlight());
        QCOMPARE(m_controller->messageList().size(), 1);
        // That nothing was sent cannot be polled for, so a wrongly sent request gets a moment to
        // arrive before the count.
        QTest::qWait(50);
        QCOMPARE(countRequests(m_world->server, kGeneratePath), 0);
    }

    // The reply is held back for 300 ms, so the second message and the regenerate call both meet a
    // request that is still open. They must be dropped, not queued: one request arrives in all,
    // and it carries the first prompt.
    void oneRequestInFlight()
    {
        m_world->server.setReply("POST", kGeneratePath,
                                 jsonReply(generated(77, {picture(m_world->server, "U1")}), 300));
        m_controller->sendMessage("a cat");
        m_controller->sendMessage("a dog");
        m_controller->regenerate(5);
        // Greeting, sent message and loading row. The refused calls add no rows of their own.
        QCOMPARE(m_controller->messageList().size(), 3);
        QTRY_VERIFY(!m_controller->generationInFlight());
        QCOMPARE(countRequests(m_world->server, kGeneratePath), 1);
        QCOMPARE(bodies(m_world->server, kGeneratePath).first().value("prompt").toString(), QString("a cat"));
    }

    // Scale 1 gives ratio_2_3 and scale 2 gives ratio_3_2, while 0 and the unknown code 5 both
    // fall back to square. A count below 1 is raised to 1, so 0 and -2 both ask for one picture.
    void aspectAndCount_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("generateNum");
        QTest::newRow("portrait") << 1 << 2 << "ratio_2_3" << 2;
        QTest::newRow("landscape") << 2 << 1 << "ratio_3_2" << 1;
        QTest::newRow("square") << 0 << 0 << "square" << 1;
        QTest::newRow("other code") << 5 << -2 << "square" << 1;
    }
    void aspectAndCount()
    {
        QFETCH(int, scale);
        QFETCH(int, count);
        QFETCH(QString, preset);
        QFETCH(int, generateNum);
        m_world->server.setJsonReply("POST", kGeneratePath, generated(77, {picture(m_world->server, "U1")}));
        m_controller->selectImageStyle(21);
        m_controller->selectScaleStyle(scale);
        m_controller->selectCount(count);
        // The spaces around the prompt must be gone in the request, which is checked below.
        m_controller->sendMessage("  a cat  ");
        QTRY_VERIFY(!m_controller->generationInFlight());
        const QJsonObject body = bodies(m_world->server, kGeneratePath).value(0);
        QCOMPARE(body.value("imageSizePreset").toString(), preset);
        QCOMPARE(body.value("generateNum").toInt(), generateNum);
        QCOMPARE(body.value("presetStyleId").toInt(), 21);
        QCOMPARE(body.value("prompt").toString(), QString("a cat"));
        AIMessageStore store;
        // The sent message is found by the task id of its answer, because an accepted reply writes
        // that id into the sent row as well.
        const QVariantMap sent = store.loadSendMessageByReceiveId(guestKey(), 77);
        // The store keeps the scale as it was chosen, not as it was sent: code 5 goes out as
        // square but is still 5 here.
        QCOMPARE(sent.value("scale").toInt(), scale);
        QCOMPARE(sent.value("style").toInt(), 2);
    }

    // A prompt that is too long is cut and still sent, not refused: of 1200 characters the first
    // request carries 1000.
    void promptHeldToItsLength()
    {
        m_world->server.setJsonReply("POST", kGeneratePath, generated(77, {picture(m_world->server, "U1")}));
        m_controller->sendMessage(QString(1200, 'p'));
        QTRY_VERIFY(!m_controller->generationInFlight());
        QCOMPARE(bodies(m_world->server, kGeneratePath).value(0).value("prompt").toString().size(), 1000);
    }

    void acceptedReply()
    {
        const QStringList pictures{picture(m_world->server, "U1"), picture(m_world->server, "U2")};
        // The delay of 200 ms keeps the request open long enough to look at the pending rows
        // before the reply replaces them.
        m_world->server.setReply("POST", kGeneratePath, jsonReply(generated(77, pictures), 200));
        m_controller->sendMessage("a cat");
        const QVariantMap pendingSent = lastRow(*m_controller, 1);
        QVERIFY(pendingSent.value("byMe").toBool());
        QVERIFY(lastRow(*m_controller).value("inSendding").toBool());
        // The loading row takes its id from the message it waits for: a message with id X is
        // followed by a row with id X_loading. The link matters because the row has to be found
        // again when the request ends.
        QCOMPARE(lastRow(*m_controller).value("transientId").toString(),
                 pendingSent.value("transientId").toString() + "_loading");
        QTRY_VERIFY(!m_controller->generationInFlight());
        // Still 3, as before the reply: the finished answer takes the place of the loading row and
        // is not added after it.
        QCOMPARE(m_controller->messageList().size(), 3);
        const QVariantMap sent = lastRow(*m_controller, 1);
        QCOMPARE(sent.value("receiveId").toLongLong(), 77);
        QVERIFY(sent.value("sendIsSuccess").toBool());
        const QVariantMap reply = lastRow(*m_controller);
        QVERIFY(!reply.value("inSendding").toBool());
        QCOMPARE(reply.value("imageUrls").toStringList(), pictures);
        AIMessageStore store;
        const QVariantList rows = store.loadMessages(guestKey());
        // Only the message and its answer are stored. The greeting is a row of the list alone.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value("sendMessage").toString(), QString("a cat"));
        QCOMPARE(rows.at(0).toMap().value("receiveId").toLongLong(), 77);
        const QVariantMap stored = rows.at(1).toMap();
        QCOMPARE(stored.value("receiveId").toLongLong(), 77);
        QCOMPARE(stored.value("imageUrls").toStringList(), pictures);
        QCOMPARE(stored.value("networkImageUrls").toStringList(), pictures);
        // One empty entry for each picture, so that the list of local files keeps the same length
        // and order as the network addresses and the image ids.
        QCOMPARE(stored.value("localImageUrls").toStringList(), (QStringList{"", ""}));
        QCOMPARE(stored.value("imageIds").toStringList(), (QStringList{"I1", "I2"}));
        QCOMPARE(stored.value("styleId").toLongLong(), 11);
        QVERIFY(toastTexts(&m_world->toastParent).isEmpty());
    }

    // The two toasts tell two kinds of failure apart. A reply that can be read but refuses, or
    // brings no task id or no picture, gives cut_Send_failed2. A reply that cannot be read as
    // expected, or goes beyond a limit, gives cut_Send_failed.
    void failedReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        // A code other than 0 counts as a refusal even when ok is true and a picture is present.
        QTest::newRow("ok true with code 5")
            << QByteArray("{\"ok\":true,\"code\":5,\"data\":{\"taskId\":77,\"imageList\":[{\"imageUrl\":\"U\"}]}}")
            << "cut_Send_failed2";
        QTest::newRow("ok false") << QByteArray("{\"ok\":false,\"data\":{\"taskId\":77,\"imageList\":[{\"imageUrl\":\"U\"}]}}")
                                  << "cut_Send_failed2";
        QTest::newRow("empty image list") << QByteArray("{\"code\":0,\"data\":{\"taskId\":77,\"imageList\":[]}}")
                                          << "cut_Send_failed2";
        QTest::newRow("no task id") << QByteArray("{\"code\":0,\"data\":{\"imageList\":[{\"imageUrl\":\"U\"}]}}")
                                    << "cut_Send_failed2";
        QTest::newRow("not json") << QByteArray("<html>busy</html>") << "cut_Send_failed";
        QTest::newRow("an array") << QByteArray("[1,2]") << "cut_Send_failed";
        // A malformed task id is treated as an unreadable reply, unlike a missing one in the row
        // "no task id", which counts as a refusal.
        QTest::newRow("task id not a number")
            << QByteArray("{\"code\":0,\"data\":{\"taskId\":\"77x\",\"imageList\":[{\"imageUrl\":\"U\"}]}}") << "cut_Send_failed";
        QJsonArray many;
        // The loop includes the limit itself, so the list holds exactly one image more than
        // allowed.
        for (int i = 0; i <= AIReplyLimits::kMaxImages; ++i)
            many.append(QJsonObject{{"imageUrl", "U"}});
        QTest::newRow("too many images")
            << QJsonDocument(QJsonObject{{"code", 0}, {"data", QJsonObject{{"taskId", 77}, {"imageList", many}}}})
                   .toJson()
            << "cut_Send_failed";
    }
    void failedReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        HttpTestServer::Reply reply;
        reply.body = body;
        m_world->server.setReply("POST", kGeneratePath, reply);
        m_controller->sendMessage("a cat");
        QTRY_VERIFY(!m_controller->generationInFlight());
        // Greeting and failed message: the loading row has been taken away and no answer put in
        // its place.
        QCOMPARE(m_controller->messageList().size(), 2);
        QVERIFY(!lastRow(*m_controller).value("sendIsSuccess").toBool());
        QCOMPARE(toastTexts(&m_world->toastParent), QStringList{toast});
        // A failed message stays in the list, where it can be sent again, but never reaches the
        // store.
        QVERIFY(AIMessageStore().loadMessages(guestKey()).isEmpty());
    }

    // Both status fields may be absent: only a value that says otherwise makes a reply a refusal.
    // The task id may also come as text, so "78" is read as 78, whereas "77x" in failedReplies()
    // is turned down.
    void acceptedWithoutOkOrCode()
    {
        m_world->server.setJsonReply(
            "POST", kGeneratePath,
            QJsonObject{{"data", QJsonObject{{"taskId", "78"},
                                             {"imageList", QJsonArray{QJsonObject{
                                                               {"imageUrl", picture(m_world->server, "U")}}}}}}});
        m_controller->sendMessage("a cat");
        QTRY_VERIFY(!m_controller->generationInFlight());
        QCOMPARE(AIMessageStore().loadMessages(guestKey()).size(), 2);
        QCOMPARE(lastRow(*m_controller).value("receiveId").toLongLong(), 78);
    }

    void transportFailure_data()
    {
        QTest::addColumn<HttpTestServer::Reply>("reply");
        HttpTestServer::Reply broken;
        broken.body = QByteArray(64, 'x');
        // The server drops the connection before the body is complete, so the request fails in
        // transport and not in parsing.
        broken.closeMidBody = true;
        QTest::newRow("closed mid body") << broken;
        // a valid reply padded beyond the cap of the assistant's replies
        HttpTestServer::Reply huge;
        huge.body = QJsonDocument(generated(77, {kPictureHost + "/img/U1"})).toJson();
        // Spaces after the closing brace are legal JSON. The content would be accepted, so the
        // size is the only thing that can make this reply fail.
        huge.body.append(QByteArray(int(AIReplyLimits::kMaxReplyBytes), ' '));
        QTest::newRow("beyond the reply cap") << huge;
    }
    void transportFailure()
    {
        QFETCH(HttpTestServer::Reply, reply);
        m_world->server.setReply("POST", kGeneratePath, reply);
        m_controller->sendMessage("a cat");
        QTRY_VERIFY(!m_controller->generationInFlight());
        // Both cases end like an unreadable reply: the same toast, a failed row in the list and
        // nothing stored.
        QCOMPARE(toastTexts(&m_world->toastParent), QStringList{"cut_Send_failed"});
        QVERIFY(!lastRow(*m_controller).value("sendIsSuccess").toBool());
        QVERIFY(AIMessageStore().loadMessages(guestKey()).isEmpty());
    }

    void trimsToTheLimit()
    {
        // The controller is dropped before the store is filled, so that the next one reads the
        // rows when it is activated.
        m_controller.reset();
        {
            AIMessageStore store;
            const QDateTime base = QDateTime::currentDateTime().addSecs(-1000);
            // Ids run from 1 to 119, sent and received rows take turns, and each is one second
            // younger than the one before, which fixes their order. The base lies 1000 seconds
            // back, so even the last row is about 882 seconds old and older than the new message.
            for (int i = 0; i < 119; ++i) {
                AIChatMessageData data = storedRow(guestKey(), i % 2 == 0, i + 1, base.addSecs(i));
                QVERIFY(store.insertMessage(data));
            }
        }
        m_controller = m_world->controller();
        m_controller->activate();
        // 119 stored rows and the greeting.
        QTRY_COMPARE(m_controller->messageList().size(), 120);
        // The styles must be there before sending, since without a chosen style no request goes
        // out.
        QTRY_VERIFY(!m_controller->imageStyleList().isEmpty());
        m_world->server.setJsonReply("POST", kGeneratePath, generated(900, {picture(m_world->server, "U")}));
        m_controller->sendMessage("a cat");
        QTRY_VERIFY(!m_controller->generationInFlight());
        const QVariantList list = m_controller->messageList();
        // The new message and its answer would make 122 rows. The list keeps 120 messages besides
        // the greeting, so one old row has to go.
        QCOMPARE(list.size(), 121);
        QVERIFY(list.first().toMap().value("isTipText").toBool());
        // The oldest message, id 1, was dropped. The greeting is exempt and stays at index 0, so
        // id 2 follows it directly.
        QCOMPARE(list.at(1).toMap().value("receiveId").toLongLong(), 2);
        QCOMPARE(lastRow(*m_controller).value("receiveId").toLongLong(), 900);
        // Transient ids serve only while a request is pending. When it is over no row may carry
        // one, neither the loaded rows nor the two new ones.
        for (const QVariant& row : list)
            QVERIFY(row.toMap().value("transientId").toString().isEmpty());
    }

    // A sign-in alone does not make a waiting request stale. The reply is still shown, and both
    // rows are stored under the guest key, the owner at the time of sending, though account 42 is
    // signed in when it arrives.
    void replyBeforeAnyActionAfterSignInStaysCurrent()
    {
        m_world->server.setReply("POST", kGeneratePath,
                                 jsonReply(generated(77, {picture(m_world->server, "U1")}), 200));
        m_controller->sendMessage("a cat");
        signIn("42");
        QTRY_VERIFY(!m_controller->generationInFlight());
        QCOMPARE(m_controller->messageList().size(), 3);
        QCOMPARE(AIMessageStore().loadMessages(guestKey()).size(), 2);
    }

    void resendFailedRow()
    {
        HttpTestServer::Reply refused;
        refused.body = "{\"ok\":false}";
        m_world->server.setReply("POST", kGeneratePath, refused);
        m_controller->selectScaleStyle(1);
        m_controller->selectCount(2);
        m_controller->sendMessage("a cat");
        QTRY_VERIFY(!m_controller->generationInFlight());
        // This copy carries the scale 1 and the count 2 that were chosen for the failed message,
        // and it is what reSendMessage() gets to work from.
        const QVariantMap failed = lastRow(*m_controller);
        QVERIFY(!failed.value("sendIsSuccess").toBool());
        // The pickers are moved away from the failed message's values. If the resend used the
        // current choice, the request would ask for one square picture and the checks at the end
        // would fail.
        m_controller->selectScaleStyle(0);
        m_controller->selectCount(1);
        m_world->server.setReply("POST", kGeneratePath, jsonReply(generated(80, {picture(m_world->server, "U")}), 200));
        m_controller->reSendMessage(failed);
        const QVariantList list = m_controller->messageList();
        // Greeting, new message and loading row: the failed row is removed, otherwise there would
        // be 4.
        QCOMPARE(list.size(), 3);
        // The message sent again is a new row with an id of its own, not the old row revived.
        QVERIFY(lastRow(*m_controller, 1).value("transientId") != failed.value("transientId"));
        QVERIFY(lastRow(*m_controller).value("inSendding").toBool());
        QTRY_VERIFY(!m_controller->generationInFlight());
        // Index 1 is the second request. Index 0 holds the refused one.
        const QJsonObject body = bodies(m_world->server, kGeneratePath).value(1);
        QCOMPARE(body.value("prompt").toString(), QString("a cat"));
        QCOMPARE(body.value("imageSizePreset").toString(), QString("ratio_2_3"));
        QCOMPARE(body.value("generateNum").toInt(), 2);
    }

    // Id 55 belongs to the guest. Id 56 does exist in the store, but under another account, so for
    // the guest it must count as not stored. Id 0 stands for a row without an id.
    void regenerateStoredPrompt_data()
    {
        QTest::addColumn<qlonglong>("receiveId");
        QTest::addColumn<int>("requests");
        QTest::newRow("stored") << qlonglong(55) << 1;
        QTest::newRow("not stored") << qlonglong(56) << 0;
        QTest::newRow("no id") << qlonglong(0) << 0;
    }
    void regenerateStoredPrompt()
    {
        QFETCH(qlonglong, receiveId);
        QFETCH(int, requests);
        {
            AIMessageStore store;
            AIChatMessageData sent = storedRow(guestKey(), true, 55, QDateTime::currentDateTime());
            // Prompt, style, scale and count all differ from what a fresh controller would send,
            // so the request can only have taken them from the stored row. Scale 2, for instance,
            // has to come out as ratio_3_2.
            sent.sendMessage = "old prompt";
            sent.styleId = 21;
            sent.scale = 2;
            sent.imageCount = 2;
            QVERIFY(store.insertMessage(sent));
            AIChatMessageData other = storedRow("account:9", true, 56, QDateTime::currentDateTime());
            QVERIFY(store.insertMessage(other));
        }
        m_world->server.setJsonReply("POST", kGeneratePath, generated(60, {picture(m_world->server, "U")}));
        m_controller->regenerate(receiveId);
        // Where no request is expected there is nothing to poll for, so those rows go straight to
        // the wait and the count.
        if (requests) {
            QTRY_COMPARE(countRequests(m_world->server, kGeneratePath), requests);
            const QJsonObject body = bodies(m_world->server, kGeneratePath).first();
            QCOMPARE(body.value("prompt").toString(), QString("old prompt"));
            QCOMPARE(body.value("presetStyleId").toInt(), 21);
            QCOMPARE(body.value("imageSizePreset").toString(), QString("ratio_3_2"));
            QCOMPARE(body.value("generateNum").toInt(), 2);
        }
        // Gives a request that should not be there time to arrive, in the case with one request as
        // well as in those with none.
        QTest::qWait(100);
        QCOMPARE(countRequests(m_world->server, kGeneratePath), requests);
    }

    // Pressing the button that is already set sends type 0 and clears the mark, otherwise a like
    // sends 1 and a dislike sends 2. The marks exclude each other: liking a disliked reply sends
    // one request of type 1 and also takes the dislike away.
    void feedbackTypes_data()
    {
        QTest::addColumn<bool>("useLike");
        QTest::addColumn<bool>("wasLiked");
        QTest::addColumn<bool>("wasDisliked");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("liked");
        QTest::addColumn<bool>("disliked");
        QTest::newRow("like") << true << false << false << 1 << true << false;
        QTest::newRow("like again withdraws") << true << true << false << 0 << false << false;
        QTest::newRow("like a disliked reply") << true << false << true << 1 << true << false;
        QTest::newRow("dislike") << false << false << false << 2 << false << true;
        QTest::newRow("dislike again withdraws") << false << false << true << 0 << false << false;
    }
    void feedbackTypes()
    {
        QFETCH(bool, useLike);
        QFETCH(bool, wasLiked);
        QFETCH(bool, wasDisliked);
        QFETCH(int, type);
        QFETCH(bool, liked);
        QFETCH(bool, disliked);
        // The reply is put into the store with its old marks while no controller exists, so the
        // new controller loads it in that state.
        m_controller.reset();
        {
            AIMessageStore store;
            AIChatMessageData reply = storedRow(guestKey(), false, 77, QDateTime::currentDateTime(), {"U"});
            reply.isLike = wasLiked;
            reply.isUnLike = wasDisliked;
            QVERIFY(store.insertMessage(reply));
        }
        m_controller = m_world->controller();
        m_controller->activate();
        QTRY_COMPARE(m_controller->messageList().size(), 2);
        // Loading the history has to be over before the spies are set up, or its own change
        // signals could be counted as coming from the feedback.
        QTRY_VERIFY(!m_controller->historyLoadingMore());
        m_world->server.setReply("POST", kFeedbackPath, jsonReply(QJsonObject{{"code", 0}}, 200));
        QSignalSpy changed(m_controller.get(), &AIChatController::receiveFeedbackChanged);
        QSignalSpy gallery(m_controller.get(), &AIChatController::historyGalleryRowsChanged);
        if (useLike) {
            // The second call comes while the first is still waiting for its delayed answer and
            // must be ignored. If it were taken as another press it would send a second request,
            // and the counts below would not be 1.
            m_controller->like(77);
            m_controller->like(77);
        } else {
            m_controller->unlike(77);
            m_controller->unlike(77);
        }
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.first(), (QVariantList{qlonglong(77), liked, disliked}));
        QCOMPARE(gallery.size(), 1);
        const QList<QJsonObject> sent = bodies(m_world->server, kFeedbackPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value("feedbackType").toInt(), type);
        QCOMPARE(sent.first().value("taskId").toInt(), 77);
        // A plain like or dislike goes out without a reason field.
        QVERIFY(!sent.first().contains("reason"));
        QCOMPARE(lastRow(*m_controller).value("isLike").toBool(), liked);
        QCOMPARE(lastRow(*m_controller).value("isUnLike").toBool(), disliked);
        // The marks must have reached the store as well as the list, so that they are still there
        // when the chat is loaded again.
        const QVariantMap stored = AIMessageStore().loadRecentMessages(guestKey(), 1).first().toMap();
        QCOMPARE(stored.value("isLike").toBool(), liked);
        QCOMPARE(stored.value("isUnLike").toBool(), disliked);
    }

    // The general toast appears when the refusal has no message or the reply cannot be read. When
    // the server sends a message of its own, this toast is not shown.
    void feedbackRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("refused without message") << QByteArray("{\"code\":3}") << QStringList{"cut_Send_failed"};
        QTest::newRow("refused with message") << QByteArray("{\"ok\":false,\"code\":3,\"msg\":\"later\"}") << QStringList{};
        QTest::newRow("not json") << QByteArray("oops") << QStringList{"cut_Send_failed"};
    }
    void feedbackRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, toasts);
        // A real exchange comes first, so that the list holds a reply with id 77 to be liked.
        m_world->server.setJsonReply("POST", kGeneratePath, generated(77, {picture(m_world->server, "U")}));
        m_controller->sendMessage("a cat");
        QTRY_VERIFY(!m_controller->generationInFlight());
        HttpTestServer::Reply reply;
        reply.body = body;
        m_world->server.setReply("POST", kFeedbackPath, reply);
        QSignalSpy changed(m_controller.get(), &AIChatController::receiveFeedbackChanged);
        m_controller->like(77);
        QTRY_COMPARE(countRequests(m_world->server, kFeedbackPath), 1);
        // A refusal emits no change signal to wait for, so after the request has arrived a short
        // pause leaves time for the answer to be handled.
        QTest::qWait(100);
        QCOMPARE(toastTexts(&m_world->toastParent), toasts);
        QCOMPARE(changed.size(), 0);
        // The mark is set only when the server accepts, so a refused like leaves the row as it
        // was.
        QVERIFY(!lastRow(*m_controller).value("isLike").toBool());
        // the request is over: another like is sent
        m_controller->like(77);
        QTRY_COMPARE(countRequests(m_world->server, kFeedbackPath), 2);
    }

    // Groups arrive as 1, 5, 3, 0, 2 and must come out as 0, 2, 1, 5: the order is fixed and not
    // numeric, and group 3 is dropped because it is empty. Inside a group the sort value decides,
    // so ids 3, 4 and 6 with sorts 3, 1 and 2 become 4, 6, 3.
    void catalogueOrder()
    {
        m_world->server.setJsonReply(
            "GET", kCataloguePath,
            catalogue({group(1, {style(1, "one")}), group(5, {style(5, "five")}), group(3, {}),
                       group(0, {style(3, "s3", 3), style(4, "s1", 1), style(6, "s2", 2)}), group(2, {style(2, "two")})}));
        auto controller = m_world->controller();
        controller->activate();
        QTRY_VERIFY(!controller->imageStyleGroup().isEmpty());
        QList<qint64> types;
        for (const QVariant& item : controller->imageStyleGroup())
            types << item.toMap().value("type").toLongLong();
        QCOMPARE(types, (QList<qint64>{0, 2, 1, 5}));
        QStringList firstGroup;
        for (const QVariant& item : controller->imageStyleGroup().first().toMap().value("styleList").toList())
            firstGroup << item.toMap().value("name").toString();
        QCOMPARE(firstGroup, (QStringList{"s1", "s2", "s3"}));
        // The first style of the first group after sorting is preselected: id 4, not id 3, which
        // came first in the reply.
        QCOMPARE(controller->selectImgStyleId(), 4);
    }

    // An old answer must not overwrite a newer one. Only the first request gets the "stale"
    // catalogue, held back for 600 ms, while the later ones get "fresh" at once. The refresh is
    // made while the first answer is still on its way.
    void staleCatalogueDropped()
    {
        int served = 0;
        m_world->server.setResponder("GET", kCataloguePath, [&served](const HttpTestServer::Request&) {
            ++served;
            if (served == 1)
                return jsonReply(catalogue({group(0, {style(1, "stale")})}), 600);
            return jsonReply(catalogue({group(0, {style(2, "fresh")})}));
        });
        auto controller = m_world->controller();
        controller->activate();
        // Activation makes at least two catalogue requests, and the refresh after it brings the
        // count to four or more.
        QTRY_VERIFY(served >= 2);
        controller->refreshAiChatNetworkState();
        QTRY_COMPARE(controller->imageStyleList().size(), 1);
        QTRY_VERIFY(served >= 4);
        // Longer than the 600 ms of the held answer, so it has certainly been sent before the last
        // check.
        QTest::qWait(700);
        QCOMPARE(controller->imageStyleList().first().toMap().value("name").toString(), QString("fresh"));
    }

    void oversizedCatalogueRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QJsonArray groups;
        // Counts up to and including the limit, which gives one group too many. Each group has a
        // style, so it is not the empty-group rule that drops them.
        for (int i = 0; i <= AIReplyLimits::kMaxGroups; ++i)
            groups.append(group(i, {style(i + 1, "s")}));
        QTest::newRow("too many groups") << QJsonDocument(catalogue(groups)).toJson();
        QTest::newRow("id not a number")
            << QJsonDocument(catalogue({group(0, {QJsonObject{{"id", "x1"}}})})).toJson();
        // The name is one character beyond the limit. As with the other rows, a single bad entry
        // is enough to refuse the whole catalogue.
        QTest::newRow("name too long")
            << QJsonDocument(catalogue({group(0, {style(1, QString(AIReplyLimits::kMaxTextLength + 1, 'n'))})})).toJson();
        QTest::newRow("not json") << QByteArray("{\"data\":[");
    }
    void oversizedCatalogueRefused()
    {
        QFETCH(QByteArray, body);
        HttpTestServer::Reply reply;
        reply.body = body;
        m_world->server.setReply("GET", kCataloguePath, reply);
        auto controller = m_world->controller();
        controller->activate();
        // One activation asks twice, and both requests get the bad reply.
        QTRY_COMPARE(countRequests(m_world->server, kCataloguePath), 2);
        QTest::qWait(100);
        QVERIFY(controller->imageStyleList().isEmpty());
        // Without a catalogue no style is chosen, and the id stays 0.
        QCOMPARE(controller->selectImgStyleId(), 0);
        // refused like an unreadable reply: the next activation asks again
        m_world->server.clearRequests();
        m_world->server.setJsonReply("GET", kCataloguePath, defaultCatalogue());
        controller->activate();
        QTRY_COMPARE(controller->imageStyleList().size(), 4);
    }

private:
    // The controller is declared after the World, so it would also be destroyed first if cleanup()
    // did not already see to that order.
    std::unique_ptr<World> m_world;
    std::unique_ptr<AIChatController> m_controller;
};

FERROW_TEST_MAIN(TestAiGeneration)
#include "tst_aigeneration.moc"
