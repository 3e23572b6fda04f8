// The AI chat controller: user keys, style selection and network state,
// against the loopback server as the AI service.

#include "testmain.h"

#include "aifixture.h"
#include "klhttp.h"

using namespace AiFixture;

// Each test runs against its own world with the default catalogue: styles 11, 12 and 13 of type 0
// and style 21 of type 2. Tests that need the catalogue call settle() first; the others use a
// controller that was never activated, or activate it themselves.
class TestAiChatController : public QObject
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
        m_world.reset();
        // The account manager outlives the world, so a test that signed in would otherwise leave
        // its account to the next one.
        signOut();
    }

    // With an empty store the list still holds one row: the tip, shown as coming from the other
    // side and dated ten minutes back.
    void guestTipRowAndFirstStyle()
    {
        auto controller = m_world->controller();
        QCOMPARE(controller->selectImgStyleId(), 0);
        QVERIFY(settle(*controller, m_world->server));
        QCOMPARE(controller->userKey(), guestKey());
        const QVariantList list = controller->messageList();
        QCOMPARE(list.size(), 1);
        const QVariantMap tip = list.first().toMap();
        QVERIFY(tip.value("isTipText").toBool());
        QVERIFY(!tip.value("byMe").toBool());
        QCOMPARE(tip.value("userId").toString(), guestKey());
        const qint64 age = tip.value("timestamp").toDateTime().secsTo(QDateTime::currentDateTime());
        // The tip is dated 600 seconds back; the range leaves ten seconds for a slow run.
        QVERIFY2(age >= 600 && age < 610, QByteArray::number(age));
        // The first style may be selected a little after the catalogue has arrived, hence the
        // retry.
        QTRY_COMPARE(controller->selectImgStyleId(), 11);
    }

    void signInSwitchesKeyAndDropsPending()
    {
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        // The 400 ms delay leaves the reply outstanding while the account changes.
        m_world->server.setReply("POST", kGeneratePath,
                                 jsonReply(generated(77, {picture(m_world->server, "U1")}), 400));
        controller->sendMessage("a cat");
        QVERIFY(controller->generationInFlight());
        // The tip plus the two rows added by sendMessage().
        QCOMPARE(controller->messageList().size(), 3);
        signIn("42");
        // No event loop turn lies between the sign-in and the checks below, so the new key, the
        // dropped request and the new list must all be in place when like() returns. 77 is the
        // task id of the reply still on its way.
        controller->like(77);
        QCOMPARE(controller->userKey(), QString("account:42"));
        QVERIFY(!controller->generationInFlight());
        QCOMPARE(controller->messageList().size(), 1);
        QCOMPARE(controller->messageList().first().toMap().value("userId").toString(), QString("account:42"));
        // the guest's reply is stored for the guest and shown to nobody
        AIMessageStore store;
        // The prompt and its reply; the tip is not among the stored rows.
        QTRY_COMPARE(store.loadMessages(guestKey()).size(), 2);
        // Gives the late reply time to turn up in the new account's list, if it were going to.
        QTest::qWait(50);
        QCOMPARE(controller->messageList().size(), 1);
        QVERIFY(store.loadMessages("account:42").isEmpty());
        QVERIFY(!controller->generationInFlight());
    }

    void selectCountClamps_data()
    {
        QTest::addColumn<qlonglong>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << qlonglong(0) << 1;
        QTest::newRow("negative") << qlonglong(-3) << 1;
        QTest::newRow("seven") << qlonglong(7) << 7;
        // The qlonglong operand makes this a 64-bit sum, 2147483648, one more than an int holds.
        // The expected result is the largest int, not a wrapped negative value.
        QTest::newRow("beyond int") << qlonglong(1) + INT_MAX << INT_MAX;
    }
    void selectCountClamps()
    {
        QFETCH(qlonglong, count);
        QFETCH(int, expected);
        auto controller = m_world->controller();
        QSignalSpy changed(controller.get(), &AIChatController::selectedImageCountChanged);
        controller->selectCount(count);
        QCOMPARE(controller->selectedImageCount(), expected);
        // One signal is expected on each row, also on the two that end at 1.
        QCOMPARE(changed.size(), 1);
    }

    void flattenedStyleOrder()
    {
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        QStringList names;
        for (const QVariant& item : controller->imageStyleList())
            names << item.toMap().value("name").toString();
        // The groups take turns: red1 and blue1 in the first round, then red2 and red3, since the
        // blue group has run out.
        QCOMPARE(names, (QStringList{"red1", "blue1", "red2", "red3"}));
        QCOMPARE(controller->imageStyleGroup().size(), 2);
        QCOMPARE(controller->styleById(21).name, QString("blue1"));
        QCOMPARE(controller->styleTypeOf(21), 2);
        // An unknown id gives a style whose id is 0, so callers can test for that.
        QCOMPARE(controller->styleById(99).id, 0);
        controller->selectImageStyle(21);
        controller->resetPanel();
        QCOMPARE(controller->selectImgStyleId(), 11);
    }

    // The controller is never activated here, so there is no first style to return to and the
    // reset falls back to 0.
    void resetPanelWithoutCatalogue()
    {
        auto controller = m_world->controller();
        controller->selectImageStyle(5);
        controller->selectScaleStyle(2);
        controller->resetPanel();
        QCOMPARE(controller->selectImgStyleId(), 0);
        QCOMPARE(controller->selectedScaleType(), 0);
    }

    void oneProbePerReload()
    {
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        // Slow enough for the second refresh to come while the first is still running.
        m_world->server.setReply("GET", kCataloguePath, jsonReply(defaultCatalogue(), 300));
        // Drops the two catalogue requests made by the activation, so the count below covers the
        // refreshes alone.
        m_world->server.clearRequests();
        controller->refreshAiChatNetworkState();
        QVERIFY(controller->aiNetworkRefreshing());
        controller->refreshAiChatNetworkState();
        QTRY_VERIFY(!controller->aiNetworkRefreshing());
        QTest::qWait(50);
        QCOMPARE(countRequests(m_world->server, kCataloguePath), 1);
    }

    void offlineToast()
    {
        auto controller = m_world->controller();
        HttpTestServer::Reply broken;
        broken.body = QByteArray(64, 'x');
        // The connection closes part-way through the 64 bytes, so the request fails on the network
        // and not with an HTTP status.
        broken.closeMidBody = true;
        m_world->server.setReply("GET", kCataloguePath, broken);
        controller->activate();
        QTRY_VERIFY(controller->aiNetworkUnavailable());
        // A failure during activation stays silent; only the refresh asked for below brings the
        // toast.
        QVERIFY(toastTexts(&m_world->toastParent).isEmpty());
        controller->refreshAiChatNetworkState();
        QTRY_VERIFY(!controller->aiNetworkRefreshing());
        QTRY_COMPARE(toastTexts(&m_world->toastParent), QStringList{"cut_NetworkError"});
        QVERIFY(controller->imageStyleList().isEmpty());
        // back online: the pane goes and the catalogue comes
        m_world->server.setJsonReply("GET", kCataloguePath, defaultCatalogue());
        controller->refreshAiChatNetworkState();
        QTRY_VERIFY(!controller->aiNetworkUnavailable());
        QTRY_COMPARE(controller->imageStyleList().size(), 4);
    }

    // A refresh sends one probe, plus a request for the catalogue when none is loaded.
    void refreshRequestsMissingCatalogue_data()
    {
        QTest::addColumn<bool>("catalogueEmpty");
        QTest::addColumn<int>("requests");
        QTest::newRow("catalogue missing") << true << 2;
        QTest::newRow("catalogue loaded") << false << 1;
    }
    void refreshRequestsMissingCatalogue()
    {
        QFETCH(bool, catalogueEmpty);
        QFETCH(int, requests);
        if (catalogueEmpty)
            m_world->server.setJsonReply("GET", kCataloguePath, catalogue({}));
        auto controller = m_world->controller();
        // settle() would time out on the empty row, because it waits for a style list that has
        // entries.
        controller->activate();
        QTRY_COMPARE(countRequests(m_world->server, kCataloguePath), 2);
        QTRY_VERIFY(controller->imageStyleList().isEmpty() == catalogueEmpty);
        QTest::qWait(50);
        m_world->server.clearRequests();
        controller->refreshAiChatNetworkState();
        QTRY_VERIFY(!controller->aiNetworkRefreshing());
        QTRY_COMPARE(countRequests(m_world->server, kCataloguePath), requests);
        QTest::qWait(50);
        // Checked again after a pause: the first check passes as soon as the number is reached and
        // would miss a further request.
        QCOMPARE(countRequests(m_world->server, kCataloguePath), requests);
    }

    void requestsCarryTheToken()
    {
        // Set before the activation, so that its very first requests carry the token.
        Kalvo::KLAccountManager::Instance()->setAccountToken("tok-1");
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        // Cleared before the checks, because a failing one leaves the function at once and
        // cleanup() does not reset the token.
        Kalvo::KLAccountManager::Instance()->setAccountToken(QString());
        // Without any request the loop below would pass without checking anything.
        QVERIFY(!m_world->server.requests().isEmpty());
        for (const HttpTestServer::Request& request : m_world->server.requests())
            QCOMPARE(request.header("x-access-token"), QByteArray("tok-1"));
    }

private:
    std::unique_ptr<World> m_world;
};

FERROW_TEST_MAIN(TestAiChatController)
#include "tst_aichatcontroller.moc"
