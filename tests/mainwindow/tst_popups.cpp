#include "klbeginner.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "testmain.h"
#include "webtest.h"

#include "common.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "maskwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineView>

using namespace WebTest;

Q_DECLARE_METATYPE(Qt::Edges)

namespace {

const QSize kWindowSize(1200, 800);
const char* const kDefaultMask = "background-color: rgba(0, 0, 0, 76);";

QString boxKey()
{
    return KLMainFrame::webPageUrl() + QStringLiteral("?page=MsgBox");
}

QString popupKey(const QString& page)
{
    return KLMainFrame::webPageUrl() + QStringLiteral("?page=") + page;
}

// The messages a page object received from the program.
QList<QPair<QString, QString>> received(const QSignalSpy& spy)
{
    return commands(spy);
}

}

// Everything the main window lays over its frame: the web message box on the
// stand-in page, web popups from the view pool, native popups over kit masks,
// the mask and cover layers, and the size lock they hold while up.
class TestPopups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void newBoxShowsOnlyAfterItsPageIsReady();
    void existingBoxGetsItsContentAtOnce();
    void boxIsLaidOutByItsType_data();
    void boxIsLaidOutByItsType();
    void pressOnMaskHidesOnlyABoxMadeToHideOnClick_data();
    void pressOnMaskHidesOnlyABoxMadeToHideOnClick();
    void boxPageShowsAndHidesItsBox_data();
    void boxPageShowsAndHidesItsBox();
    void boxFollowsTheWindowsShowAndResize();
    void reloadedBoxPageShowsAgainOnlyABoxThatWasUp_data();
    void reloadedBoxPageShowsAgainOnlyABoxThatWasUp();

    void layerShownTwiceCountsOnce_data();
    void layerShownTwiceCountsOnce();
    void guideKeepsTheMaskLayerButNotTheCoverLayer();
    void guideMaskCoversTheFrameOrTheHostsArea();
    void overlaysLockTheSizeUntilTheLastCloses_data();
    void overlaysLockTheSizeUntilTheLastCloses();
    void nativePopupShownTwiceCountsOnce();
    void hidingAPopupWithoutMaskKeepsTheCount();

    void newWebPopupShowsWhenItsPageIsReady();
    void webPopupIsPlaced_data();
    void webPopupIsPlaced();
    void pooledPopupIsResizedAndHidden();
    void closingKeepsMessageBoxViewsPooled_data();
    void closingKeepsMessageBoxViewsPooled();

private:
    // Drops the pooled box so the next showMsgBox makes it anew.
    void dropBox();
    // Makes the box anew through showMsgBox and waits until it shows.
    bool showNewBox(const QString& json);
    KLWebCommon* boxPage() const { return KLWebEngine::install()->getWebCommon(boxKey()); }
    QWidget* frame() const { return m_window->contentFrame(); }

    std::unique_ptr<KLMainWindow> m_window;
};

void TestPopups::initTestCase()
{
    useBuiltWebFolder();
    qApp->setQuitOnLastWindowClosed(false);
    m_window = std::make_unique<KLMainWindow>();
    m_window->resize(kWindowSize);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!KLWebEngine::install()->getLoadStatue(), 30000);
    // the constructor made the box, hidden
    QVERIFY(m_window->msgBoxMask());
    QVERIFY(m_window->msgBoxMask()->isHidden());
    QVERIFY(boxPage());
}

void TestPopups::init()
{
    m_window->showNormal();
    m_window->setMinimumSize(0, 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window->resize(kWindowSize);
    QTRY_COMPARE(frame()->size(), kWindowSize);
    m_window->hideMsgBoxMask();
    m_window->hideMaskLayer();
    m_window->hideCoverLayer();
    while (m_window->openPopupCount() > 0)
        m_window->popupClosed();
    Common::Instance()->setGuideing(false);
}

void TestPopups::dropBox()
{
    KLWebEngine::install()->closeWebEngineView(boxKey());
    QTRY_VERIFY(!m_window->msgBoxMask());
}

bool TestPopups::showNewBox(const QString& json)
{
    dropBox();
    m_window->showMsgBox(json);
    return QTest::qWaitFor([this] { return m_window->msgBoxMask() && m_window->msgBoxMask()->isVisible(); },
                           20000);
}

void TestPopups::newBoxShowsOnlyAfterItsPageIsReady()
{
    dropBox();
    const QString content = QStringLiteral("{\"title\":\"Saved\",\"text\":\"Fläche gespeichert ✂\"}");
    QJsonObject request{{"type", 1}, {"contentText", content}, {"webWidth", 440}, {"webHeight", 220}};
    m_window->showMsgBox(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));

    QPointer<QWidget> mask = m_window->msgBoxMask();
    KLWebCommon* page = boxPage();
    QVERIFY(mask && page);
    QVERIFY(mask->isHidden());

    QElapsedTimer clock;
    clock.start();
    qint64 readyAt = -1;
    bool hiddenWhenReady = false;
    int infosWhenReady = -1;
    QSignalSpy toPage(page, &KLWebCommon::recvFromQt);
    QObject context;     // ends the connections below with the test
    connect(page, &KLWebCommon::jsInit, &context, [&] {
        readyAt = clock.elapsed();
        hiddenWhenReady = mask && mask->isHidden();
        infosWhenReady = received(toPage).count();
    });
    qint64 infoAt = -1;
    connect(page, &KLWebCommon::recvFromQt, &context, [&](const QString& method) {
        if (method == QLatin1String("MsgBoxInfo") && infoAt < 0)
            infoAt = clock.elapsed();
    });

    QTRY_VERIFY_WITH_TIMEOUT(mask && mask->isVisible(), 20000);
    QVERIFY(readyAt >= 0);
    QVERIFY(hiddenWhenReady);
    QCOMPARE(infosWhenReady, 0);
    QVERIFY2(infoAt - readyAt >= 95, qPrintable(QString::number(infoAt - readyAt)));
    QCOMPARE(received(toPage), (QList<QPair<QString, QString>>{{"MsgBoxInfo", content}}));
    QTRY_COMPARE(textOf(m_window->msgBoxView(), ".msgbox .text"), QStringLiteral("Fläche gespeichert ✂"));
    QCOMPARE(m_window->msgBoxView()->geometry(), QRect((1200 - 440) / 2, (800 - 220) / 2, 440, 220));
}

void TestPopups::existingBoxGetsItsContentAtOnce()
{
    QVERIFY(m_window->msgBoxMask());
    QSignalSpy toPage(boxPage(), &KLWebCommon::recvFromQt);
    m_window->showMsgBox(QStringLiteral("{\"type\":1,\"contentText\":\"{\\\"text\\\":\\\"again\\\"}\"}"));
    QVERIFY(m_window->msgBoxMask()->isVisible());
    QCOMPARE(received(toPage), (QList<QPair<QString, QString>>{{"MsgBoxInfo", "{\"text\":\"again\"}"}}));
    QTRY_COMPARE(textOf(m_window->msgBoxView(), ".msgbox .text"), QStringLiteral("again"));
}

void TestPopups::boxIsLaidOutByItsType_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QRect>("content");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QString>("maskStyle");
    QTest::addColumn<QString>("contentStyle");

    const QRect whole(QPoint(0, 0), kWindowSize);
    QTest::newRow("empty object") << "{}" << QRect(600, 400, 0, 0) << QRect(600, 400, 0, 0) << kDefaultMask
                                  << QString();
    QTest::newRow("text that does not parse") << "{\"type\":2,\"webWidth\":" << QRect(600, 400, 0, 0)
                                              << QRect(600, 400, 0, 0) << kDefaultMask << QString();
    QTest::newRow("centred, odd sizes truncate")
        << "{\"type\":1,\"contentWidth\":301,\"contentHeight\":201,\"webWidth\":441,\"webHeight\":221,"
           "\"styleSheet\":\"background: red;\",\"contentStyleSheet\":\"border: 1px solid blue;\"}"
        << QRect(449, 299, 301, 201) << QRect(379, 289, 441, 221) << "background: red;"
        << "border: 1px solid blue;";
    QTest::newRow("type 2 fills the frame") << "{\"type\":2,\"webWidth\":300,\"webHeight\":100,"
                                               "\"contentWidth\":50,\"contentHeight\":50}"
                                            << whole << whole << kDefaultMask << QString();
    QTest::newRow("larger than the frame") << "{\"type\":1,\"webWidth\":1300,\"webHeight\":900}"
                                           << QRect(600, 400, 0, 0) << QRect(-50, -50, 1300, 900) << kDefaultMask
                                           << QString();
    QTest::newRow("huge sizes are held") << "{\"type\":1,\"webWidth\":2000000000,\"webHeight\":-5}"
                                         << QRect(600, 400, 0, 0) << QRect((1200 - 16384) / 2, 400, 16384, 0)
                                         << kDefaultMask << QString();
    QTest::newRow("sizes as text read as 0") << "{\"type\":1,\"webWidth\":\"440\",\"webHeight\":220.5}"
                                             << QRect(600, 400, 0, 0) << QRect(600, 400, 0, 0) << kDefaultMask
                                             << QString();
}

void TestPopups::boxIsLaidOutByItsType()
{
    QFETCH(QString, json);
    QFETCH(QRect, content);
    QFETCH(QRect, view);
    QFETCH(QString, maskStyle);
    QFETCH(QString, contentStyle);

    m_window->showMsgBox(json);
    QWidget* mask = m_window->msgBoxMask();
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), QRect(QPoint(0, 0), kWindowSize));
    QCOMPARE(mask->styleSheet(), maskStyle);
    QCOMPARE(m_window->msgBoxContent()->geometry(), content);
    QCOMPARE(m_window->msgBoxContent()->styleSheet(), contentStyle);
    QCOMPARE(m_window->msgBoxView()->geometry(), view);
    QCOMPARE(m_window->lastMsgBoxJson(), json);
    // the content widget lies under the view
    const QObjectList children = mask->children();
    QVERIFY(children.indexOf(m_window->msgBoxView()) > children.indexOf(m_window->msgBoxContent()));
}

void TestPopups::pressOnMaskHidesOnlyABoxMadeToHideOnClick_data()
{
    QTest::addColumn<bool>("makeAnew");
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("hides");

    const QString clickHide = QStringLiteral("{\"type\":1,\"isClickHide\":true,\"webWidth\":400,\"webHeight\":200}");
    QTest::newRow("made with isClickHide") << true << clickHide << true;
    QTest::newRow("made without isClickHide") << true << "{\"type\":1,\"webWidth\":400,\"webHeight\":200}" << false;
    QTest::newRow("existing box asked with isClickHide") << false << clickHide << false;
    QTest::newRow("isClickHide as 1") << true << "{\"type\":1,\"isClickHide\":1,\"webWidth\":400}" << false;
}

void TestPopups::pressOnMaskHidesOnlyABoxMadeToHideOnClick()
{
    QFETCH(bool, makeAnew);
    QFETCH(QString, json);
    QFETCH(bool, hides);

    if (makeAnew) {
        QVERIFY(showNewBox(json));
    } else {
        m_window->showMsgBox(json);
    }
    QWidget* mask = m_window->msgBoxMask();
    QVERIFY(mask->isVisible());
    QSignalSpy toPage(boxPage(), &KLWebCommon::recvFromQt);
    QSignalSpy fromPage(boxPage(), &KLWebCommon::recvFromJs);
    QTest::mousePress(mask, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(mask, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    const auto hideAsked = [&toPage] { return received(toPage).contains(qMakePair(QStringLiteral("hideMsgBox"), QString())); };
    if (hides) {
        QVERIFY(hideAsked());
        // the page answers by hiding its box
        QTRY_VERIFY(mask->isHidden());
        QVERIFY(commands(fromPage).contains(qMakePair(QStringLiteral("showMsgBox"), QStringLiteral("{\"type\":0}"))));
    } else {
        QVERIFY(!hideAsked());
        QVERIFY(mask->isVisible());
    }
    // hiding removes the click handling for the box's later uses
    m_window->hideMsgBoxMask();
    m_window->showMsgBox(json);
    toPage.clear();
    QTest::mousePress(mask, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!hideAsked());
}

void TestPopups::boxPageShowsAndHidesItsBox_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("visible");

    QTest::newRow("type 1 shows") << "showMsgBox" << "{\"type\":1,\"webWidth\":300,\"webHeight\":150}" << true;
    QTest::newRow("type 0 hides") << "showMsgBox" << "{\"type\":0}" << false;
    QTest::newRow("type 2 hides") << "showMsgBox" << "{\"type\":2}" << false;
    QTest::newRow("not JSON hides") << "showMsgBox" << "type=1" << false;
    QTest::newRow("other method changes nothing") << "hideMsgBox" << "{\"type\":0}" << true;
}

void TestPopups::boxPageShowsAndHidesItsBox()
{
    QFETCH(QString, method);
    QFETCH(QString, payload);
    QFETCH(bool, visible);

    // a shown box to begin with
    m_window->showMsgBox(QStringLiteral("{\"type\":1}"));
    QVERIFY(m_window->msgBoxMask()->isVisible());
    boxPage()->sendMsg(method, payload);
    // A hosted page's command is passed on from the event loop.
    QCoreApplication::sendPostedEvents(boxPage(), QEvent::MetaCall);
    QCOMPARE(m_window->msgBoxMask()->isVisible(), visible);
    if (visible && method == QLatin1String("showMsgBox")) {
        QCOMPARE(m_window->lastMsgBoxJson(), payload);
        QCOMPARE(m_window->msgBoxView()->size(), QSize(300, 150));
    }
}

void TestPopups::boxFollowsTheWindowsShowAndResize()
{
    m_window->showMsgBox(QStringLiteral("{\"type\":1,\"webWidth\":400,\"webHeight\":200}"));
    m_window->resize(1000, 700);
    QTRY_COMPARE(m_window->msgBoxMask()->geometry(), QRect(0, 0, 1000, 700));
    QCOMPARE(m_window->msgBoxView()->geometry(), QRect(300, 250, 400, 200));

    m_window->hide();
    m_window->resize(kWindowSize);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->msgBoxMask()->geometry(), QRect(QPoint(0, 0), kWindowSize));
    QCOMPARE(m_window->msgBoxView()->geometry(), QRect(400, 300, 400, 200));
    QVERIFY(m_window->msgBoxMask()->isVisible());
}

void TestPopups::reloadedBoxPageShowsAgainOnlyABoxThatWasUp_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("box up when its page went") << false;
    QTest::newRow("box answered before") << true;
}

void TestPopups::reloadedBoxPageShowsAgainOnlyABoxThatWasUp()
{
    QFETCH(bool, answered);
    const QString json = QStringLiteral("{\"type\":1,\"contentText\":\"{\\\"text\\\":\\\"up\\\"}\"}");
    QVERIFY(showNewBox(json));
    if (answered)
        m_window->hideMsgBoxMask();
    // The frame closes the page's view, then tells of the reload.
    m_window->closeWebPopup(boxKey());
    emit KLMainFrame::instance()->reloadView(boxKey());
    QCOMPARE(m_window->msgBoxReshowPending(), !answered);
    if (answered) {
        QVERIFY(!m_window->msgBoxMask() || m_window->msgBoxMask()->isHidden());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_window->msgBoxMask() && m_window->msgBoxMask()->isVisible(), 20000);
    QCOMPARE(m_window->lastMsgBoxJson(), json);
}

void TestPopups::layerShownTwiceCountsOnce_data()
{
    QTest::addColumn<bool>("cover");
    QTest::newRow("mask layer") << false;
    QTest::newRow("cover layer") << true;
}

void TestPopups::layerShownTwiceCountsOnce()
{
    QFETCH(bool, cover);
    const auto show = [this, cover](const QString& style) {
        cover ? m_window->showCoverLayer(false, style) : m_window->showMaskLayer(false, style);
    };
    const auto hide = [this, cover] { cover ? m_window->hideCoverLayer() : m_window->hideMaskLayer(); };
    const auto layer = [this, cover] { return cover ? m_window->coverLayer() : m_window->maskLayer(); };

    m_window->popupOpened();     // another popup is up
    show(QStringLiteral("background: rgba(0, 0, 0, 120);"));
    QCOMPARE(m_window->openPopupCount(), 2);
    QVERIFY(m_window->isMaskLayerShown());
    QCOMPARE(layer()->parentWidget(), frame());
    QCOMPARE(layer()->geometry(), QRect(QPoint(0, 0), kWindowSize));
    QCOMPARE(layer()->styleSheet(), QStringLiteral("background: rgba(0, 0, 0, 120);"));
    QCOMPARE(bool(layer()->windowFlags() & Qt::WindowStaysOnTopHint), !cover);
    QVERIFY(!layer()->isWindow());
    // the topmost widget of the frame at any point
    QCOMPARE(frame()->childAt(600, 20), layer());

    show(QStringLiteral("background: blue;"));
    QCOMPARE(m_window->openPopupCount(), 2);
    QCOMPARE(layer()->styleSheet(), QStringLiteral("background: rgba(0, 0, 0, 120);"));

    // the layer follows the window (resized past the lock, as a window
    // manager maximising it would)
    m_window->setMinimumSize(0, 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window->resize(1000, 700);
    QTRY_COMPARE(layer()->geometry(), QRect(0, 0, 1000, 700));

    hide();
    QCOMPARE(m_window->openPopupCount(), 1);
    QVERIFY(!m_window->isMaskLayerShown());
    hide();
    QCOMPARE(m_window->openPopupCount(), 1);
}

void TestPopups::guideKeepsTheMaskLayerButNotTheCoverLayer()
{
    Common::Instance()->setGuideing(true);
    m_window->showMaskLayer(true, QString());
    QCOMPARE(m_window->openPopupCount(), 0);
    QVERIFY(!m_window->maskLayer() || m_window->maskLayer()->isHidden());
    QVERIFY(!m_window->isMaskLayerShown());

    m_window->showCoverLayer(true, QString());
    QCOMPARE(m_window->openPopupCount(), 1);
    QVERIFY(m_window->coverLayer()->isVisible());
    QVERIFY(m_window->isMaskLayerShown());
    Common::Instance()->setGuideing(false);
}

void TestPopups::guideMaskCoversTheFrameOrTheHostsArea()
{
    m_window->showGuideMask();
    QPointer<Kalvo::KLBeginner> guide = Kalvo::KLBeginner::instance();
    QCOMPARE(guide->parentWidget(), frame());
    QCOMPARE(guide->geometry(), QRect(QPoint(0, 0), frame()->size()));
    QVERIFY(!m_window->titleBarEnabled());

    QWidget host(frame());
    host.setGeometry(100, 50, 600, 400);
    m_window->showGuideMaskOn(&host, 10, 20, 300, 200);
    QCOMPARE(guide->parentWidget(), &host);
    QCOMPARE(guide->geometry(), QRect(10, 20, 300, 200));
    QVERIFY(!m_window->titleBarEnabled());

    // no host: nothing moves
    m_window->showGuideMaskOn(nullptr, 0, 0, 5, 5);
    QCOMPARE(guide->parentWidget(), &host);

    guide->setParent(nullptr);
    Kalvo::KLBeginner::release();
    QTRY_VERIFY(!guide);
    m_window->setTitleBarEnabled(true);
}

void TestPopups::overlaysLockTheSizeUntilTheLastCloses_data()
{
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QString>("closing");
    QTest::newRow("mask layer") << "mask" << "hide";
    QTest::newRow("cover layer") << "cover" << "hide";
    QTest::newRow("native popup, centred") << "centred" << "hide";
    QTest::newRow("native popup in place") << "placed" << "hide";
    QTest::newRow("native popup destroyed") << "placed" << "destroy";
}

void TestPopups::overlaysLockTheSizeUntilTheLastCloses()
{
    QFETCH(QString, overlay);
    QFETCH(QString, closing);

    const QSize minimum(700, 500);
    const QSize maximum(3000, 2000);
    m_window->setMinimumSize(minimum);
    m_window->setMaximumSize(maximum);
    QCOMPARE(m_window->edgesAt(QPoint(0, 300)), Qt::Edges(Qt::LeftEdge));

    auto* popup = new QLabel(QStringLiteral("Popup"), frame());
    popup->setGeometry(100, 100, 200, 80);
    QPointer<QLabel> guard(popup);
    if (overlay == QLatin1String("mask"))
        m_window->showMaskLayer(false, QString());
    else if (overlay == QLatin1String("cover"))
        m_window->showCoverLayer(false, QString());
    else
        m_window->showPopupWithMask(popup, overlay == QLatin1String("centred"));

    QCOMPARE(m_window->openPopupCount(), 1);
    QCOMPARE(m_window->minimumSize(), kWindowSize);
    QCOMPARE(m_window->maximumSize(), kWindowSize);
    QCOMPARE(m_window->edgesAt(QPoint(0, 300)), Qt::Edges());
    QCOMPARE(m_window->edgesAt(QPoint(kWindowSize.width() - 1, kWindowSize.height() - 1)), Qt::Edges());
    if (overlay == QLatin1String("centred") || overlay == QLatin1String("placed")) {
        QVERIFY(popup->isVisible());
        QWidget* mask = popup->parentWidget() == frame() ? nullptr : popup->parentWidget();
        if (overlay == QLatin1String("centred")) {
            QVERIFY(mask);
            QCOMPARE(mask->geometry(), QRect(QPoint(0, 0), kWindowSize));
            const QPoint offCentre = popup->geometry().center() - QRect(QPoint(0, 0), kWindowSize).center();
            QVERIFY(offCentre.manhattanLength() <= 2);
        } else {
            QCOMPARE(popup->geometry(), QRect(100, 100, 200, 80));
            QCOMPARE(frame()->childAt(150, 120), popup);
        }
    }

    // a second overlay closing first leaves the lock on
    m_window->popupOpened();
    m_window->popupClosed();
    QCOMPARE(m_window->maximumSize(), kWindowSize);

    if (overlay == QLatin1String("mask"))
        m_window->hideMaskLayer();
    else if (overlay == QLatin1String("cover"))
        m_window->hideCoverLayer();
    else if (closing == QLatin1String("destroy"))
        delete popup;
    else
        m_window->hidePopupWithMask(popup);

    QCOMPARE(m_window->openPopupCount(), 0);
    QCOMPARE(m_window->minimumSize(), minimum);
    QCOMPARE(m_window->maximumSize(), maximum);
    QCOMPARE(m_window->edgesAt(QPoint(0, 300)), Qt::Edges(Qt::LeftEdge));
    if (guard)
        QVERIFY(guard->isHidden());
    // the kit closes the mask one event-loop turn after the popup
    QTRY_VERIFY(frame()->findChildren<Kalvo::MaskWidget*>().isEmpty());
    delete guard.data();
    QCOMPARE(m_window->openPopupCount(), 0);
}

void TestPopups::nativePopupShownTwiceCountsOnce()
{
    QLabel popup(QStringLiteral("Twice"), frame());
    popup.setGeometry(50, 50, 100, 40);
    m_window->showPopupWithMask(&popup, false);
    m_window->showPopupWithMask(&popup, false);
    QCOMPARE(m_window->openPopupCount(), 1);
    m_window->hidePopupWithMask(&popup);
    QCOMPARE(m_window->openPopupCount(), 0);
    QVERIFY(popup.isHidden());

    // shown again after hiding, it counts again
    m_window->showPopupWithMask(&popup, false);
    QCOMPARE(m_window->openPopupCount(), 1);
    QVERIFY(popup.isVisible());
    m_window->hidePopupWithMask(&popup);
    QCOMPARE(m_window->openPopupCount(), 0);

    m_window->showPopupWithMask(nullptr, true);
    QCOMPARE(m_window->openPopupCount(), 0);
}

void TestPopups::hidingAPopupWithoutMaskKeepsTheCount()
{
    QLabel plain(QStringLiteral("Plain"), frame());
    plain.show();
    m_window->popupOpened();
    m_window->hidePopupWithMask(&plain);
    QVERIFY(plain.isHidden());
    QCOMPARE(m_window->openPopupCount(), 1);
}

void TestPopups::newWebPopupShowsWhenItsPageIsReady()
{
    const QString key = popupKey(QStringLiteral("SettingView"));
    QSignalSpy loaded(m_window.get(), &KLMainWindow::sig_loadFinished);
    bool created = false;
    int webX = 0;
    QPointer<QWidget> container = m_window->showWebPopup(100, 80, 500, 400, QStringLiteral("background: white;"),
                                                         460, 360, key, QStringLiteral("openSetting"),
                                                         QStringLiteral("{\"tab\":\"Maße\"}"), QString(),
                                                         QString(), &created, nullptr, false, &webX);
    QVERIFY(container);
    QVERIFY(created);
    QVERIFY(container->isHidden());
    QCOMPARE(container->geometry(), QRect(100, 80, 500, 400));
    QCOMPARE(container->styleSheet(), QStringLiteral("background: white;"));
    KLWebCommon* page = KLWebEngine::install()->getWebCommon(key);
    QVERIFY(page);

    bool hiddenWhenSent = false;
    QSignalSpy toPage(page, &KLWebCommon::recvFromQt);
    QObject context;
    connect(page, &KLWebCommon::recvFromQt, &context,
            [&] { hiddenWhenSent = container && container->isHidden(); });
    QTRY_VERIFY_WITH_TIMEOUT(container && container->isVisible(), 20000);
    QVERIFY(hiddenWhenSent);
    QCOMPARE(received(toPage), (QList<QPair<QString, QString>>{{"openSetting", "{\"tab\":\"Maße\"}"}}));
    QTRY_VERIFY(!loaded.isEmpty());
    QCOMPARE(loaded.first().at(0).toString(), key);
    QCOMPARE(loaded.first().at(1).toBool(), true);

    // the pooled popup is reused: its message goes at once, it shows at once
    container->hide();
    toPage.clear();
    QWidget* again = m_window->showWebPopup(0, 0, 500, 400, QString(), 460, 360, key, QStringLiteral("refresh"),
                                            QString(), QString(), QString(), &created, nullptr, false, &webX);
    QCOMPARE(again, container.data());
    QVERIFY(!created);
    QVERIFY(again->isVisible());
    QCOMPARE(received(toPage), (QList<QPair<QString, QString>>{{"refresh", QString()}}));
    // the page got both messages
    QWebEngineView* view = KLWebEngine::install()->getWebEngineView(page);
    QTRY_VERIFY(js(view, "Ferrow.log.filter(function (e) { return e.dir === 'in'"
                         " && (e.method === 'openSetting' || e.method === 'refresh'); }).length === 2")
                    .toBool());
    m_window->closeWebPopup(key);
}

void TestPopups::webPopupIsPlaced_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("ry");
    QTest::addColumn<bool>("anchored");
    QTest::addColumn<int>("webX");
    QTest::addColumn<QRect>("container");
    QTest::addColumn<QRect>("view");

    // window 1200 x 800; asked at (30, 40), 400 x 300, view 300 x 200
    QTest::newRow("absolute") << "" << "" << false << 0 << QRect(30, 40, 400, 300) << QRect(50, 50, 300, 200);
    QTest::newRow("relative x") << "0.5" << "" << false << 0 << QRect(400, 40, 400, 300) << QRect(50, 50, 300, 200);
    QTest::newRow("relative both") << "0.25" << "0.5" << false << 0 << QRect(100, 250, 400, 300)
                                   << QRect(50, 50, 300, 200);
    QTest::newRow("relative truncates toward zero") << "0.1" << "0.001" << false << 0 << QRect(-80, -149, 400, 300)
                                                    << QRect(50, 50, 300, 200);
    QTest::newRow("anchored ignores rx") << "0.9" << "" << true << 0 << QRect(400, 250, 400, 300)
                                         << QRect(50, 50, 300, 200);
    QTest::newRow("view offset") << "" << "" << false << 20 << QRect(30, 40, 400, 300) << QRect(20, 50, 280, 200);
    QTest::newRow("rx not a number") << "abc" << "" << false << 0 << QRect(30, 40, 400, 300) << QRect(50, 50, 300, 200);
    QTest::newRow("rx nan") << "nan" << "inf" << false << 0 << QRect(30, 40, 400, 300) << QRect(50, 50, 300, 200);
    QTest::newRow("rx far out") << "1e30" << "-1e30" << false << 0 << QRect(30, 40, 400, 300)
                                << QRect(50, 50, 300, 200);
}

void TestPopups::webPopupIsPlaced()
{
    QFETCH(QString, rx);
    QFETCH(QString, ry);
    QFETCH(bool, anchored);
    QFETCH(int, webX);
    QFETCH(QRect, container);
    QFETCH(QRect, view);

    const QString key = popupKey(QStringLiteral("PlacedView"));
    bool created = false;
    QWidget* shown = m_window->showWebPopup(30, 40, 400, 300, QString(), 300, 200, key, QStringLiteral("place"),
                                            QString(), rx, ry, &created, anchored ? frame() : nullptr, false, &webX);
    QVERIFY(shown);
    QCOMPARE(shown->parentWidget(), m_window.get());
    QCOMPARE(shown->geometry(), container);
    QCOMPARE(KLWebEngine::install()->getWebEngineView(KLWebEngine::install()->getWebCommon(key))->geometry(), view);
}

void TestPopups::pooledPopupIsResizedAndHidden()
{
    const QString key = popupKey(QStringLiteral("ResizedView"));
    bool created = false;
    int webX = 0;
    QPointer<QWidget> container = m_window->showWebPopup(10, 10, 400, 300, QString(), 300, 200, key,
                                                         QStringLiteral("open"), QString(), QString(), QString(),
                                                         &created, nullptr, false, &webX);
    QVERIFY(container);
    QTRY_VERIFY_WITH_TIMEOUT(container->isVisible(), 20000);
    QWebEngineView* view = KLWebEngine::install()->getWebEngineView(KLWebEngine::install()->getWebCommon(key));

    m_window->resizeWebPopup(key, 600, 500, 580, 480);
    QCOMPARE(container->size(), QSize(600, 500));
    QCOMPARE(view->size(), QSize(580, 480));
    QCOMPARE(container->pos(), QPoint(10, 10));
    m_window->resizeWebPopup(key, 1 << 30, -3, 1 << 30, 10);
    QCOMPARE(container->size(), QSize(16384, 0));
    QCOMPARE(view->size(), QSize(16384, 10));
    m_window->resizeWebPopup(popupKey(QStringLiteral("NoSuchView")), 10, 10, 10, 10);

    const int count = m_window->openPopupCount();
    m_window->hideWebPopup(key);
    QVERIFY(container->isHidden());
    QCOMPARE(m_window->openPopupCount(), count);
    QVERIFY(KLWebEngine::install()->getWebCommon(key));
    m_window->closeWebPopup(key);
}

void TestPopups::closingKeepsMessageBoxViewsPooled_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("kept");
    QTest::newRow("message box") << "MsgBox" << true;
    QTest::newRow("another message box page") << "UpgradeMsgBox" << true;
    QTest::newRow("other page") << "ClosedView" << false;
    QTest::newRow("case differs") << "Msgbox" << false;
}

void TestPopups::closingKeepsMessageBoxViewsPooled()
{
    QFETCH(QString, page);
    QFETCH(bool, kept);
    const QString key = popupKey(page);
    QPointer<QWidget> container;
    if (page == QLatin1String("MsgBox")) {
        m_window->showMsgBox(QStringLiteral("{\"type\":1}"));
        container = m_window->msgBoxMask();
    } else {
        bool created = false;
        int webX = 0;
        container = m_window->showWebPopup(0, 0, 300, 200, QString(), 300, 200, key, QStringLiteral("open"),
                                           QString(), QString(), QString(), &created, nullptr, false, &webX);
    }
    QVERIFY(container);
    QPointer<KLWebCommon> object = KLWebEngine::install()->getWebCommon(key);
    QVERIFY(object);

    m_window->closeWebPopup(key);
    QVERIFY(!container || container->isHidden());
    if (kept) {
        QVERIFY(container);
        QVERIFY(KLWebEngine::install()->getWebCommon(key));
        // still the pool's: showing it again makes nothing new
        bool created = true;
        int webX = 0;
        QCOMPARE(m_window->showWebPopup(0, 0, 300, 200, QString(), 300, 200, key, QStringLiteral("open"),
                                        QString(), QString(), QString(), &created, nullptr, false, &webX),
                 container.data());
        QVERIFY(!created);
        m_window->hideWebPopup(key);
    } else {
        QTRY_VERIFY(!container);
        QVERIFY(!KLWebEngine::install()->getWebCommon(key));
    }
}

FERROW_TEST_MAIN(TestPopups)
#include "tst_popups.moc"
