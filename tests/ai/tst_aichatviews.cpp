// The chat views in a real window: the panel's QML scene over the
// controller (stored replies, the loopback server), and the preview popup.

#include "testmain.h"

#include "aichatresources.h"
#include "aifixture.h"
#include "fixtures.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QUrl>

using namespace AiFixture;

namespace {

// A reply whose pictures are the server's addresses, the last one cached.
AIChatMessageData cachedReply(qint64 receiveId, const QDateTime& time, const QStringList& servers,
                              const QString& cachedFile)
{
    // The local list runs parallel to the server list: three addresses give two empty entries and
    // then the file URL. The server list must not be empty, or the local one would be longer by an
    // entry.
    AIChatMessageData reply = storedRow(guestKey(), false, receiveId, time, servers);
    for (int i = 0; i + 1 < servers.size(); ++i)
        reply.localImageUrls << QString();
    reply.localImageUrls << QUrl::fromLocalFile(cachedFile).toString();
    return reply;
}

// Call before openPanel(), so that the rows are in the store when the panel's controller loads its
// first page.
void storeRows(const QList<AIChatMessageData>& rows)
{
    AIMessageStore store;
    for (AIChatMessageData row : rows)
        QVERIFY(store.insertMessage(row));
}

}

// A test stores its rows, lets openPanel() build the controller and the QML scene, and then reads
// the items by name. The names of row items end in the row's index, and row 0 is the tip, so
// stored rows count from 1.
class TestAiChatViews : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, ahead of all tests: the QML types and the resources have to be registered before
    // a view loads its source.
    void initTestCase()
    {
        Kalvo::registerQmlTypes();
        ensureAiChatResources();
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        m_world = std::make_unique<World>();
        QVERIFY(m_world->start());
        // a cached picture: only the cache's files show
        m_picture = Fixtures::writeImage(guestCacheDir(), "picture.png", Fixtures::makeImage(QSize(200, 300)));
    }
    void cleanup()
    {
        // The view goes first because its scene uses the controller, and the controller goes
        // before the world whose toast parent it points to.
        m_view.reset();
        m_controller.reset();
        m_world.reset();
    }

    // Three image entries, of which one is empty and one only spaces, leave a single tile and the
    // box size of a single picture.
    void blankImageEntriesAreIgnored()
    {
        const QDateTime t = QDateTime::currentDateTime().addSecs(-600);
        storeRows({storedRow(guestKey(), true, 3, t),
                   cachedReply(3, t.addSecs(1), {"", "  ", kPictureHost + "/img/a.png"}, m_picture)});
        QVERIFY(openPanel());
        QQuickItem* reply = nullptr;
        // The inner parentheses hold an assignment, which the macro repeats until the item exists.
        // Row 2 is the reply, after the tip and the prompt.
        QTRY_VERIFY((reply = item("aiReceive2")));
        QQuickItem* box = findItem(reply, "aiImagesBox");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->width(), 192.0);
        QCOMPARE(box->height(), 224.0);
        QCOMPARE(findItem(reply, "aiTiles")->property("count").toInt(), 1);
    }

    void timeLinesOnlyAfterLongGaps()
    {
        const QDateTime t = QDateTime::currentDateTime().addSecs(-3600);
        // The rows follow each other by 180, 360 and 1 seconds. Only the 360 second gap, before
        // row 3, is long enough for a time line, so the limit lies between 180 and 360.
        storeRows({storedRow(guestKey(), true, 4, t), storedRow(guestKey(), false, 4, t.addSecs(180), {"http://127.0.0.1:1/a.png"}),
                   storedRow(guestKey(), true, 5, t.addSecs(540)),
                   storedRow(guestKey(), false, 5, t.addSecs(541), {"http://127.0.0.1:1/b.png"})});
        QVERIFY(openPanel());
        // Waits for the last row; the rows before it are then read without a retry.
        QTRY_VERIFY(item("aiMessageTime4"));
        // Row 0 is the tip: never a time; row 1 always.
        QVERIFY(!item("aiMessageTime0")->isVisible());
        QVERIFY(item("aiMessageTime1")->isVisible());
        QVERIFY(!item("aiMessageTime2")->isVisible());
        QVERIFY(item("aiMessageTime3")->isVisible());
        QVERIFY(!item("aiMessageTime4")->isVisible());
    }

    void promptIsCutAtItsMaximum()
    {
        QVERIFY(openPanel());
        QQuickItem* prompt = item("aiPrompt");
        QVERIFY(prompt);
        prompt->setProperty("text", QString(1200, QLatin1Char('a')));
        // Read without a retry: the cut from 1200 to 1000 characters has to happen while the text
        // is being set.
        QCOMPARE(prompt->property("text").toString().size(), 1000);
        QCOMPARE(prompt->property("cursorPosition").toInt(), 1000);
        QQuickItem* counter = item("aiPromptCounter");
        QCOMPARE(counter->property("text").toString(), QStringLiteral("1000/1000"));
        // The counter takes this colour at the limit and loses it again with a short text.
        QCOMPARE(counter->property("color").value<QColor>(), QColor("#FF4737"));
        prompt->setProperty("text", QStringLiteral("cat"));
        QVERIFY(counter->property("color").value<QColor>() != QColor("#FF4737"));
    }

    void buttonsAreDimmedWhileGenerating()
    {
        const QDateTime t = QDateTime::currentDateTime().addSecs(-600);
        AIChatMessageData failed = storedRow(guestKey(), true, 6, t);
        // Marks the prompt as not sent, which gives it the retry button looked up below.
        failed.sendIsSuccess = false;
        storeRows({storedRow(guestKey(), true, 7, t.addSecs(10)),
                   cachedReply(7, t.addSecs(11), {kPictureHost + "/img/b.png"}, m_picture), failed});
        // Keeps the generation running for 1.5 seconds, long enough to see both buttons dimmed.
        m_world->server.setReply("POST", kGeneratePath, jsonReply(generated(70, {"http://127.0.0.1:1/c.png"}), 1500));
        QVERIFY(openPanel());
        QQuickItem* regenerate = nullptr;
        QTRY_VERIFY((regenerate = item("aiRegenerate")));
        QQuickItem* retry = findVisible(m_view->rootObject(), "aiSendFailButton");
        QVERIFY(retry);
        QCOMPARE(regenerate->opacity(), 1.0);
        m_controller->sendMessage(QStringLiteral("a cat"));
        QVERIFY(m_controller->generationInFlight());
        QTRY_COMPARE(regenerate->opacity(), 0.45);
        QTRY_COMPARE(retry->opacity(), 0.45);
        // The send button is not dimmed along with the other two.
        QCOMPARE(item("aiSendButton")->property("opacity").toDouble(), 1.0);
        // Waits for the reply, so that the view and the controller are not torn down with the
        // request still open.
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->generationInFlight(), 10000);
    }

    // The count picker has two entries and the scale picker three: count 5 shows index 1 and scale
    // 7 shows index 2. Counts start at 1 and scales at 0, so the value 1 gives index 0 in one
    // picker and index 1 in the other.
    void pickersShowTheirLastEntryForValuesBeyond()
    {
        QVERIFY(openPanel());
        m_controller->selectCount(5);
        m_controller->selectScaleStyle(7);
        QTRY_COMPARE(item("aiCountPicker")->property("currentIndex").toInt(), 1);
        QTRY_COMPARE(item("aiScalePicker")->property("currentIndex").toInt(), 2);
        m_controller->selectCount(1);
        m_controller->selectScaleStyle(1);
        QTRY_COMPARE(item("aiCountPicker")->property("currentIndex").toInt(), 0);
        QTRY_COMPARE(item("aiScalePicker")->property("currentIndex").toInt(), 1);
    }

    void historyWithoutRepliesShowsTheEmptyState()
    {
        QVERIFY(openPanel());
        QQuickItem* button = item("aiHistoryButton");
        QVERIFY(button);
        // Clicks the middle of the button. Scene positions serve as widget positions here because
        // the root item fills the view.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QQuickItem* empty = nullptr;
        QTRY_VERIFY((empty = item("aiHistoryEmpty")));
        QTRY_VERIFY(empty->isVisible());
        QVERIFY(!item("aiHistoryGallery")->isVisible());
    }

    // The longer side stays 480 and the aspect value decides which side shrinks to 320.
    void previewAreaFollowsAspect_data()
    {
        QTest::addColumn<int>("aspect");
        QTest::addColumn<QSizeF>("area");
        QTest::newRow("portrait") << 1 << QSizeF(320, 480);
        QTest::newRow("landscape") << 2 << QSizeF(480, 320);
        QTest::newRow("square") << 0 << QSizeF(480, 480);
    }
    void previewAreaFollowsAspect()
    {
        QFETCH(int, aspect);
        QFETCH(QSizeF, area);
        m_controller = m_world->controller();
        m_view = std::make_unique<QQuickWidget>();
        m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
        // Has to be set before the source, since the popup's bindings look the name up while
        // loading.
        m_view->rootContext()->setContextProperty("mainWindowCpp", m_controller.get());
        m_view->resize(600, 620);
        m_view->setSource(QUrl("qrc:/ui/qml/AI/AIImagePreviewPopup.qml"));
        QVERIFY2(m_view->rootObject(), qPrintable(errors()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QQuickItem* root = m_view->rootObject();
        QQuickItem* add = item("aiPreviewAdd");
        QVERIFY(!add->property("enabled").toBool());
        root->setProperty("imageScale", aspect);
        root->setProperty("imageUrl", QUrl::fromLocalFile(m_picture).toString());
        // The picture is 200 by 300 on every row, so the area follows imageScale and not the
        // picture's own shape.
        QCOMPARE(QSizeF(item("aiPreviewArea")->width(), item("aiPreviewArea")->height()), area);
        // The button is enabled only once the picture has loaded, which may take a few event loop
        // turns.
        QTRY_VERIFY(add->property("enabled").toBool());
        // A picture that does not load keeps the button disabled.
        root->setProperty("imageUrl", QUrl::fromLocalFile(m_dir.filePath("missing.png")).toString());
        QTRY_VERIFY(!add->property("enabled").toBool());
    }

    // A narrow panel wraps the greeting and shares its width between the
    // pickers instead of cutting them.
    void textsStayInsideANarrowPanel()
    {
        // 240 pixels instead of the usual 420.
        QVERIFY(openPanel(240));
        QQuickItem* tip = nullptr;
        QTRY_VERIFY((tip = findVisible(m_view->rootObject(), "aiTip")));
        QCOMPARE(findItem(tip, "aiTipText")->property("text").toString(),
                 QStringLiteral("Describe a picture and pick a style to start creating"));
        QVERIFY(findItem(tip, "aiTipText")->property("lineCount").toInt() > 1);
        for (const char* name : {"aiTip", "aiScalePicker", "aiCountPicker", "aiPrompt"}) {
            QQuickItem* part = findVisible(m_view->rootObject(), QLatin1String(name));
            QVERIFY2(part, name);
            // In scene coordinates, so that parts nested at different depths can all be held
            // against the view's edges. Only left and right are checked.
            const QRectF box = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
            QVERIFY2(box.left() >= 0 && box.right() <= m_view->width(), name);
        }
    }

private:
    // The controller is attached before the source is set, so the scene finds it while loading.
    // False means that the QML failed to load, the window was not exposed or the controller did
    // not settle; the tests go on only after true.
    bool openPanel(int width = 420)
    {
        m_controller = m_world->controller();
        m_view = std::make_unique<QQuickWidget>();
        m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
        m_controller->attachQuickWidget(m_view.get());
        m_view->resize(width, 900);
        m_view->setSource(QUrl("qrc:/ui/qml/AI/AIChatStack.qml"));
        // There is no root object when the QML has errors; they are logged because the caller sees
        // only false.
        if (!m_view->rootObject()) {
            qWarning() << errors();
            return false;
        }
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return false;
        return settle(*m_controller, m_world->server);
    }
    // Needs a loaded scene. The result is null while no item has that name, which the retrying
    // checks rely on.
    QQuickItem* item(const QString& name) const { return findItem(m_view->rootObject(), name); }
    QString errors() const
    {
        QStringList texts;
        for (const QQmlError& error : m_view->errors())
            texts << error.toString();
        return texts.join('\n');
    }

    // Declared so that destruction, which runs in reverse, takes the view, the controller and the
    // world in the same order as cleanup().
    std::unique_ptr<World> m_world;
    std::unique_ptr<AIChatController> m_controller;
    std::unique_ptr<QQuickWidget> m_view;
    // Only provides the path of a picture that does not exist; nothing is written to it here.
    QTemporaryDir m_dir;
    QString m_picture;
};

FERROW_TEST_MAIN(TestAiChatViews)
#include "tst_aichatviews.moc"
