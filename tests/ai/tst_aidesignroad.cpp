// The AI assistant as a user meets it in the real window (xvfb): on the
// canvas page the stand-in main page's AI entry opens the chat, a prompt
// brings generated pictures from the loopback server, and "add to canvas"
// puts one into the design named after its style.
#include "aichatcontroller.h"
#include "framefixture.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klmainwindow.h"
#include "kluserinfoviewmgr.h"
#include "qmlhostwidget.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "testmain.h"
#include "view_mainwindow.h"
#include "webtest.h"
#include "fixtures.h"
#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTranslator>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;

namespace {

// The rectangle is in scene coordinates, which in a QQuickWidget are also widget coordinates, so
// boxes of different items can be compared with each other and with the panel's width.
QRectF boxOf(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Checks the horizontal fit only. A null item gives false, so a findVisible() result can be passed
// straight in, and an item of zero width fails too. In a 400 wide panel a box from 0 to 400 passes
// and one from 1 to 401 does not.
bool insidePanel(QQuickWidget* panel, QQuickItem* item)
{
    if (!item)
        return false;
    const QRectF box = boxOf(item);
    return box.width() > 0 && box.left() >= 0 && box.right() <= panel->width();
}

HttpTestServer::Reply json(const QJsonObject& object)
{
    HttpTestServer::Reply reply;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return reply;
}

}

// The slots run in the order they are declared and share one window and one server. The first
// opens the chat and leaves a generated reply in it, the second dislikes that reply and the third
// finds its picture in the history, so the later two start by requiring a panel that is already
// visible.
class TestAiDesignRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Loaded before the window starts, because later checks compare English labels and an
        // element name that comes from tr().
        QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
        QCoreApplication::installTranslator(&m_translator);
        useBuiltWebFolder();
        Kalvo::registerQmlTypes();
        // Without this, closing the last visible window would make Qt quit the application in the
        // middle of a test.
        qApp->setQuitOnLastWindowClosed(false);
        QVERIFY(m_server.listen());
        // The base address is known once listen() has succeeded, and both hosts are set before
        // startFrame() so that the window starts with them in place.
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("apiNoSsl"), m_server.baseUrl());
        // Two cutting styles and a pen style; a prompt gives one picture of
        // dark shapes.
        const QJsonObject sticker{{"id", 11}, {"name", "Sticker"}, {"sort", 1}, {"previewUrl", ""}};
        const QJsonObject lineArt{{"id", 12}, {"name", "Line art"}, {"sort", 2}, {"previewUrl", ""}};
        const QJsonObject sketch{{"id", 21}, {"name", "Pen sketch"}, {"sort", 1}, {"previewUrl", ""}};
        // Later checks rest on this shape: style 11 has the lowest sort in group 0 and is expected
        // to be the preselected one, and the style page is expected to show two names, the size of
        // group 0, and not three.
        m_server.setReply("GET", "/ai/preset/style/queryTypeGroupList",
                          json({{"code", 0}, {"ok", true},
                                {"data",
                                 QJsonArray{QJsonObject{{"type", 0}, {"styleList", QJsonArray{sticker, lineArt}}},
                                            QJsonObject{{"type", 1}, {"styleList", QJsonArray{sketch}}}}}}));
        // An absolute address on the same server, so the picture's download comes back here and
        // meets the GET reply set below.
        const QString picture = m_server.baseUrl() + "/img/generated.png";
        m_server.setReply("POST", "/ai/preset/style/textToImage",
                          json({{"code", 0}, {"ok", true},
                                {"data", QJsonObject{{"taskId", 501},
                                                     {"imageList", QJsonArray{QJsonObject{{"imageUrl", picture}, {"imageId", "G1"}}}}}}}));
        QByteArray png;
        // The buffer writes straight into png, so the encoded picture exists in memory only and
        // becomes the body of the reply.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Fixtures::makeImage(QSize(160, 120)).save(&buffer, "PNG");
        HttpTestServer::Reply image;
        image.body = png;
        m_server.setReply("GET", "/img/generated.png", image);
        // The dislike test needs this accepted reply, since the reason dialog follows an accepted
        // dislike.
        m_server.setReply("POST", "/ai/preset/style/generate/feedback", json({{"code", 0}, {"ok", true}}));

        startFrame();
    }

    void promptPicturesAndAddToCanvas()
    {
        QWebEngineView* page = nullptr;
        // The window can hold several web views. Only a visible one can be clicked, and if more
        // than one is visible the last one found is used.
        for (QWebEngineView* view : window()->findChildren<QWebEngineView*>()) {
            if (view->isVisible())
                page = view;
        }
        QVERIFY(page);
        // Onto the canvas as the home page's New design takes a user there.
        QTRY_VERIFY(click(page, QStringLiteral("[data-action=new]")));
        QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Canvas), 10000);
        // The tool panel is 300 wide before the chat opens. Having seen that first, the later wait
        // for 60 proves that the page really folded.
        QTRY_COMPARE_WITH_TIMEOUT(window()->webPanelWidth(), 300, 10000);
        QTRY_VERIFY(design()->isVisible());
        // At 1400 wide, the 60 of the rail and the 400 of the chat still leave 940 for the design.
        window()->resize(1400, 1000);
        QVERIFY(click(page, QStringLiteral("[data-action=ai]")));
        QQuickWidget* panel = nullptr;
        // The assignment sits inside the polled condition, so the pointer is fetched anew on each
        // try, and the null test in front keeps isVisible() from being called on a panel that does
        // not exist yet.
        QTRY_VERIFY((panel = window()->aiChatPanel()) && panel->isVisible());
        // The page folds its tools into a rail: the chat takes the room.
        QTRY_COMPARE_WITH_TIMEOUT(window()->webPanelWidth(), 60, 10000);
        QTRY_COMPARE(panel->width(), 400);
        AIChatController* controller = window()->aiChatController();
        // The id turns 11 once the catalogue reply has been taken in. The wait matters for the
        // prompt further down, as a message without a chosen style is not sent.
        QTRY_VERIFY_WITH_TIMEOUT(controller->selectImgStyleId() == 11, 10000);

        // The greeting and both pickers stand whole inside the panel.
        QQuickItem* tip = nullptr;
        QTRY_VERIFY((tip = findVisible(panel->rootObject(), "aiTip")));
        QVERIFY(insidePanel(panel, tip));
        // Lying inside the panel is not enough for text: an elided line also fits, so the Text
        // item's own truncated flag is checked as well.
        QVERIFY(!findVisible(panel->rootObject(), "aiTipText")->property("truncated").toBool());
        QVERIFY(insidePanel(panel, findVisible(panel->rootObject(), "aiScalePicker")));
        QVERIFY(insidePanel(panel, findVisible(panel->rootObject(), "aiCountPicker")));
        // All styles: the group tabs and the style names stand apart.
        QQuickItem* more = findVisible(panel->rootObject(), "aiMoreStyles");
        QVERIFY(more);
        // Clicks go to the widget and not to the item, so the item's centre is mapped to the scene
        // first. A 40 by 20 button at (300, 10) is clicked at (320, 20).
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
        QQuickItem* styles = nullptr;
        QTRY_VERIFY((styles = findVisible(panel->rootObject(), "aiStyleListPage")));
        // the stack takes no clicks while it moves
        QObject* stack = panel->rootObject()->property("stack").value<QObject*>();
        QTRY_VERIFY(!stack->property("busy").toBool());
        QVERIFY(insidePanel(panel, findVisible(styles, "aiStyleTabs")));
        QList<QQuickItem*> names;
        // The list is collected again on each try until both names are there, and the last result
        // stays in names for the checks below.
        QTRY_COMPARE((names = allVisible(styles, "aiStyleName")).size(), 2);
        // QRectF does not count a shared edge as an intersection, so names that merely touch still
        // pass.
        QVERIFY(!boxOf(names.at(0)).intersects(boxOf(names.at(1))));
        for (QQuickItem* name : names)
            QVERIFY(insidePanel(panel, name));
        QQuickItem* back = findVisible(styles, "aiStylesBack");
        QVERIFY(back);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
        // Waits until the page is gone. From here on items are looked up from the root again, not
        // through styles or names.
        QTRY_VERIFY(!findVisible(panel->rootObject(), "aiStyleListPage"));

        QQuickItem* prompt = nullptr;
        QTRY_VERIFY((prompt = findVisible(panel->rootObject(), "aiPrompt")));
        // An item can have active focus only in an active window, so the window is activated
        // before the click that focuses the prompt.
        window()->activateWindow();
        QTRY_VERIFY(window()->isActiveWindow());
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          prompt->mapToScene(QPointF(prompt->width() / 2, prompt->height() / 2)).toPoint());
        QTRY_VERIFY(prompt->hasActiveFocus());
        // The keys are sent to the widget, which hands them to the item with active focus. That is
        // why the focus is awaited first.
        QTest::keyClicks(panel, QStringLiteral("a cat sticker"));
        QTRY_COMPARE(prompt->property("text").toString(), QStringLiteral("a cat sticker"));
        QQuickItem* send = findVisible(panel->rootObject(), "aiSendButton");
        QVERIFY(send);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          send->mapToScene(QPointF(send->width() / 2, send->height() / 2)).toPoint());

        // The picture arrives, is cached and shows its add button.
        QTRY_VERIFY_WITH_TIMEOUT(!controller->generationInFlight(), 15000);
        // This has to come after the wait for the generation: before the reply arrives no download
        // has started, so the count would be zero too early.
        QTRY_VERIFY_WITH_TIMEOUT(controller->downloadsInFlight() == 0, 15000);
        QCOMPARE(panel->width(), 400);
        QQuickItem* add = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((add = findVisible(panel->rootObject(), "aiAddButton")), 15000);
        // Taken before the click, so that growth of the list can be put down to the add button.
        const int before = design()->getShownElementDataList().size();
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(design()->getShownElementDataList().size() > before, 15000);
        const QString name = AIChatController::tr("cut_base");
        // The loop skips elements with other names, so without this flag it would pass even if no
        // element carried the expected name.
        bool named = false;
        for (const ELEMENT_DATA& element : design()->getShownElementDataList()) {
            if (element.attributes.value(QStringLiteral("name")) != name)
                continue;
            named = true;
            // outlines for cutting carry the cut type Cut, which the make side cuts
            QCOMPARE(element.attributes.value(QStringLiteral("ctype")), QStringLiteral("_ct_jc"));
        }
        QVERIFY2(named, qPrintable(name));
    }

    // An accepted dislike asks why, with the three reasons in words.
    void dislikeOpensTheReasonDialog()
    {
        QQuickWidget* panel = window()->aiChatPanel();
        QVERIFY(panel && panel->isVisible());
        QQuickItem* unlike = nullptr;
        QTRY_VERIFY((unlike = findVisible(panel->rootObject(), "aiUnlikeButton")));
        KLUserInfoViewMgr* users = frame()->userInfoMgr();
        QVERIFY(users);
        // No dialog may exist yet, otherwise the one found after the click would prove nothing.
        QVERIFY(!users->feedbackDialog());
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          unlike->mapToScene(QPointF(unlike->width() / 2, unlike->height() / 2)).toPoint());
        // The dialog comes only after the server has answered the feedback request, so both its
        // existence and its visibility are polled, in that order.
        QTRY_VERIFY_WITH_TIMEOUT(users->feedbackDialog() && users->feedbackDialog()->isVisible(), 10000);
        QQuickItem* dialog = users->feedbackDialog()->rootObject();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("feedbackFunction").toInt(), int(KLUserInfoViewMgr::FeedbackAiDesign));
        const QVariantList tags = dialog->property("tagOptions").toList();
        QCOMPARE(tags.size(), 3);
        QCOMPARE(tags.at(0).toMap().value("id").toInt(), 8);
        QCOMPARE(tags.at(0).toMap().value("label").toString(), QStringLiteral("The style does not match"));
        QCOMPARE(tags.at(1).toMap().value("id").toInt(), 9);
        QCOMPARE(tags.at(1).toMap().value("label").toString(), QStringLiteral("Poor picture quality"));
        // The last reason is checked by its translation key, where the first two are checked by
        // their finished English label.
        QCOMPARE(tags.at(2).toMap().value("labelKey").toString(), QStringLiteral("cut_others1"));
        // The generated reply is the last row of the chat, and the accepted dislike must be marked
        // on it.
        QVERIFY(window()->aiChatController()->messageList().last().toMap().value("isUnLike").toBool());
        // Called by name because the dialog is a QML object without a C++ type here. The dialog
        // pointer is not used after this, as the manager lets go of the dialog.
        QMetaObject::invokeMethod(dialog, "closeClicked");
        QTRY_VERIFY(!users->feedbackDialog());
    }

    // The history page lists the picture; its tile opens the preview,
    // whose close button ends it.
    void historyTileOpensThePreview()
    {
        QQuickWidget* panel = window()->aiChatPanel();
        QVERIFY(panel && panel->isVisible());
        AIChatController* controller = window()->aiChatController();
        QTRY_VERIFY(!controller->historyGalleryRows().isEmpty());
        QQuickItem* history = findVisible(panel->rootObject(), "aiHistoryButton");
        QVERIFY(history);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          history->mapToScene(QPointF(history->width() / 2, history->height() / 2)).toPoint());
        QQuickItem* gallery = nullptr;
        QTRY_VERIFY((gallery = findVisible(panel->rootObject(), "aiHistoryGallery")));
        QObject* stack = panel->rootObject()->property("stack").value<QObject*>();
        QTRY_VERIFY(!stack->property("busy").toBool());
        QQuickItem* tile = nullptr;
        // The tile is looked up again on each try, and its status is read only once it has been
        // found.
        QTRY_VERIFY((tile = findVisible(gallery, "aiTilePicture")) && tile->property("status").toInt() == 1);
        // The click lands off centre: on a tile of 120 by 90 it goes to (40, 60).
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          tile->mapToScene(QPointF(tile->width() / 3, tile->height() * 2 / 3)).toPoint());
        QTRY_VERIFY(!controller->previewImageUrl().isEmpty());
        // The preview must show the very address the tile displays. One side is a string and the
        // other a QUrl, so the URL is turned into text first.
        QCOMPARE(controller->previewImageUrl(), tile->property("source").toUrl().toString());
        controller->closeImagePreview();
        QTRY_VERIFY(controller->previewImageUrl().isEmpty());
    }

private:
    // Members and not locals of initTestCase(), because the installed translator and the server
    // have to live through all the tests.
    QTranslator m_translator;
    HttpTestServer m_server;
};

FERROW_TEST_MAIN(TestAiDesignRoad)
#include "tst_aidesignroad.moc"
