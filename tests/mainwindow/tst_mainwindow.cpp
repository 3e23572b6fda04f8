/*
 * Exercises one shared main window through synthetic mouse events, direct calls and its own
 * buttons, and checks its geometry, cursors, signals, tabs and size limits. initTestCase() builds
 * the window and waits for the web pages to load; init() then brings it back to 1000 by 700 at
 * (100, 100), unlocked, before each test function and data row. Declaration order matters at the
 * end: the close test needs a loaded main page, the quit test leaves that page unloaded, and the
 * last test relies on this.
 */
#include "cglobalnotifycenter.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "testmain.h"
#include "webtest.h"
#include "windowcontrols.h"
#include "windowtabbutton.h"
#include "kltoastex.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klwebcommon.h"
#include "klwebengine.h"

#include <QApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QQuickWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QWebEngineView>

using namespace WebTest;

// QTest data columns need a registered metatype, and the edge strip table uses both of these as
// columns.
Q_DECLARE_METATYPE(Qt::Edges)
Q_DECLARE_METATYPE(Qt::CursorShape)

namespace {

const QSize kWindowSize(1000, 700);

// True when something asked the application to quit: a loop started
// afterwards returns at once.
bool quitWasRequested()
{
    QEventLoop probe;
    // A pending quit makes exec() return -1 without running the timer. Otherwise the timer ends
    // the loop with 5, so 5 means that nobody asked to quit.
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(5); });
    return probe.exec() != 5;
}

}

// The main window frame: its widget tree, window events, edge strips and
// title-bar dragging (the test display has no window manager, so the window
// moves and resizes itself), the size lock, the close path and the quit
// preparation.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void buildsTitleBarAndPages();
    void lockedTabsSayWhyTheWindowButtonsStay();
    void titleTabsShowSignInState_data();
    void titleTabsShowSignInState();
    void machineTabShowsConnection_data();
    void machineTabShowsConnection();
    void centersOnTheScreen_data();
    void centersOnTheScreen();
    void onlyQuitClosesTheWindow_data();
    void onlyQuitClosesTheWindow();
    void movesAndResizesAreReported();

    void edgeStripsAndCursors_data();
    void edgeStripsAndCursors();
    void edgeDragResizes_data();
    void edgeDragResizes();
    void edgeDragStopsAtTheMinimumSize();
    void titleBarDragMovesTheWindow();
    void pressOnWindowControlsNeverMovesOrResizes();
    void maximisedWindowRestoresAfterFourPixels_data();
    void maximisedWindowRestoresAfterFourPixels();
    void doubleClickOnFreeTitleBarToggles_data();
    void doubleClickOnFreeTitleBarToggles();
    void popupsAndDisabledTitleBarLockTheSize_data();
    void popupsAndDisabledTitleBarLockTheSize();

    void closeAsksALoadedMainPage();
    void lockedSizeLetsTheWindowMaximise();
    void quitWritesTheLastNormalSize();
    void closeQuitsAtOnceWhenTheMainPageIsNotLoaded();

private:
    QWidget* titleBar() const { return m_window->findChild<QWidget*>(QStringLiteral("titleBar")); }
    QWidget* contentWidget() const { return m_window->findChild<QSplitter*>(); }
    // The filtered widget a press at this window point reaches: the title
    // bar above the pages, the splitter below.
    QWidget* targetAt(const QPoint& windowPoint) const
    {
        // 40 is the title bar's height, which buildsTitleBarAndPages() checks: y 39 still goes to
        // the title bar, y 40 to the splitter.
        return windowPoint.y() < 40 ? titleBar() : contentWidget();
    }
    void mouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
    {
        // Local and global positions are derived from the same point, so a handler may read
        // either. The conversion uses the window's position at the time of the call, which matters
        // once a drag has moved it.
        const QPoint local = target->mapFromGlobal(global);
        QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
        // Delivery is synchronous: handlers have run by the time this returns, and the event may
        // live on the stack.
        QApplication::sendEvent(target, &event);
    }
    // Press at a window point, move by delta with the left button held, release.
    void drag(const QPoint& windowPoint, const QPoint& delta)
    {
        // The target is picked once, from the press point, and keeps getting the move and the
        // release even if the pointer leaves it, as Qt's implicit mouse grab does.
        QWidget* target = targetAt(windowPoint);
        const QPoint start = m_window->mapToGlobal(windowPoint);
        mouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // A move event names no button of its own; the held left button appears only in the set of
        // pressed buttons.
        mouse(target, QEvent::MouseMove, start + delta, Qt::NoButton, Qt::LeftButton);
        mouse(target, QEvent::MouseButtonRelease, start + delta, Qt::LeftButton, Qt::NoButton);
    }
    void normalWindowAt(const QPoint& position)
    {
        m_window->showNormal();
        // The minimum goes first, since a larger one left by an earlier test would keep the window
        // from shrinking to the wanted size.
        m_window->setMinimumSize(QSize(0, 0));
        m_window->resize(kWindowSize);
        m_window->move(position);
        // The windowing system may apply the new geometry later, so it is polled rather than
        // compared once.
        QTRY_COMPARE(m_window->geometry(), QRect(position, kWindowSize));
    }

    // Shared by the test functions, since loading the web pages takes long; init() undoes what a
    // test leaves behind.
    std::unique_ptr<KLMainWindow> m_window;
};

void TestMainWindow::initTestCase()
{
    useBuiltWebFolder();
    qApp->setQuitOnLastWindowClosed(false);
    QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));

    m_window = std::make_unique<KLMainWindow>();
    m_window->resize(kWindowSize);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Contrary to what its name suggests, getLoadStatue() returns false once the pages have
    // loaded, so this waits up to 30 seconds for loading to end.
    QTRY_VERIFY_WITH_TIMEOUT(!KLWebEngine::install()->getLoadStatue(), 30000);
}

void TestMainWindow::init()
{
    // The "quit" row of onlyQuitClosesTheWindow() leaves the window hidden.
    if (!m_window->isVisible())
        m_window->show();
    normalWindowAt(QPoint(100, 100));
    // Open popups and a disabled title bar lock the window's size. A test that stopped halfway may
    // leave either behind, and the lock would then spoil the next one.
    while (m_window->openPopupCount() > 0)
        m_window->popupClosed();
    m_window->setTitleBarEnabled(true);
}

void TestMainWindow::buildsTitleBarAndPages()
{
    QCOMPARE(m_window->windowTitle(), QString());
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(35, 37, 48));
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_window->centralWidget()->objectName(), QStringLiteral("TRANSPARENT_FRAME"));
    QCOMPARE(m_window->contentFrame()->objectName(), QStringLiteral("windowFrame"));
    QCOMPARE(titleBar()->height(), 40);

    struct Tab { int key; const char* name; const char* title; const char* icon; };
    // The keys are not consecutive: 0, 5 and 6. The expected titles are the translation keys
    // themselves, as no translator supplies a text for them here.
    const Tab tabs[] = {
        {0, "TAB_BTN", "cut_Home", ":/images/main_title/homepage.png"},
        {5, "TAB_BTN_2", "cut_ConnectedDevice", ":/images/main_title/connected.png"},
        {6, "TAB_BTN_2", "cut_LoginNow", ":/images/main_title/head.png"},
    };
    for (const Tab& expected : tabs) {
        WindowTabButton* tab = m_window->tabButton(expected.key);
        QVERIFY2(tab, expected.name);
        QCOMPARE(tab->objectName(), QString::fromLatin1(expected.name));
        QCOMPARE(tab->title(), QString::fromLatin1(expected.title));
        QCOMPARE(tab->tabIcon(), QString::fromLatin1(expected.icon));
        QVERIFY(titleBar()->isAncestorOf(tab));
    }
    WindowTabButton* home = m_window->tabButton(0);
    QVERIFY(home->isChecked());
    QCOMPARE(home->property("page").toString(), QStringLiteral("main"));
    QCOMPARE(home->property("tab_type").toString(), QStringLiteral("main"));

    auto* splitter = m_window->findChild<QSplitter*>();
    QVERIFY(splitter);
    QCOMPARE(splitter->count(), 2);
    QVERIFY(qobject_cast<QWebEngineView*>(splitter->widget(0)));
    auto* pages = qobject_cast<QStackedWidget*>(splitter->widget(1));
    QVERIFY(pages);
    QVERIFY(pages->isHidden());
    QCOMPARE(pages->minimumWidth(), 320);
    QVERIFY(!splitter->childrenCollapsible());
    // Handle 1 is the one between the web view and the page stack; Qt keeps handle 0 hidden.
    QVERIFY(!splitter->handle(1)->isEnabled());
    // With the page stack hidden, the web view has the full width to itself.
    QCOMPARE(splitter->widget(0)->width(), splitter->width());

    // the frame's own one: the web views hold QQuickWidget delegates too
    auto* upperBar = m_window->contentFrame()->findChild<QQuickWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(upperBar);
    QVERIFY(upperBar->isHidden());
    QCOMPARE(upperBar->height(), 38);
}

void TestMainWindow::titleTabsShowSignInState_data()
{
    QTest::addColumn<QString>("avatar");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("radius");

    const QString head = QStringLiteral(":/images/main_title/head.png");
    // The tab shows the user's name and avatar only when the user is signed in and the name is not
    // empty; the other rows fall back to the login text and the built-in head icon. The radius
    // follows the icon: 8 for the avatar, 0 for the head.
    QTest::newRow("signed out") << QString() << QString() << false << "cut_LoginNow" << head << 0;
    QTest::newRow("signed in") << "/tmp/avatar.png" << "Ada" << true << "Ada" << "/tmp/avatar.png" << 8;
    QTest::newRow("name while signed out") << "/tmp/avatar.png" << "Ada" << false << "cut_LoginNow" << head << 0;
    QTest::newRow("signed in, no name") << "/tmp/avatar.png" << QString() << true << "cut_LoginNow" << head << 0;
}

void TestMainWindow::titleTabsShowSignInState()
{
    QFETCH(QString, avatar);
    QFETCH(QString, name);
    QFETCH(bool, signedIn);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(int, radius);

    // The login state goes first, because the update call reads it: the third row passes an avatar
    // and a name, yet must look signed out.
    Kalvo::KLAccountManager::Instance()->setLoginState(signedIn);
    m_window->onUpdateLoginStatus(avatar, name);
    WindowTabButton* tab = m_window->tabButton(6);
    QCOMPARE(tab->title(), title);
    QCOMPARE(tab->toolTip(), title);
    QCOMPARE(tab->tabIcon(), icon);
    QVERIFY(tab->findChildren<QLabel*>().value(0)->styleSheet().startsWith(
        QStringLiteral("border-radius: %1px;").arg(radius)));
    Kalvo::KLAccountManager::Instance()->setLoginState(false);
}

void TestMainWindow::machineTabShowsConnection_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("title");
    QTest::newRow("connected") << true << "Flint Notch Mini";
    // The device name is passed in this row too, but must not show while disconnected.
    QTest::newRow("disconnected") << false << "cut_ConnectedDevice";
}

void TestMainWindow::machineTabShowsConnection()
{
    QFETCH(bool, connected);
    QFETCH(QString, title);
    m_window->onUpdateDeviceConnectionStatus(connected, QStringLiteral("Flint Notch Mini"));
    QCOMPARE(m_window->tabButton(5)->title(), title);
}

void TestMainWindow::centersOnTheScreen_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QPoint>("offset");
    // Half of dx and dy is added to the centred position, so -40 raises the window by 20.
    QTest::newRow("title bar raised") << 0 << -40 << QPoint(0, -20);
    QTest::newRow("halves truncate") << 1 << 1 << QPoint(0, 0);
    // Integer division truncates toward zero: -5 / 2 gives -2, where rounding down would give -3,
    // and 9 / 2 gives 4.
    QTest::newRow("negative halves") << -5 << 9 << QPoint(-2, 4);
}

void TestMainWindow::centersOnTheScreen()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QPoint, offset);
    m_window->centerOnScreen(dx, dy);
    const QRect area = m_window->windowHandle()->screen()->availableGeometry();
    // Repeats the expected halving of the free space: an area 1920 wide starting at x 0 would put
    // a window 1000 wide at (1920 - 1000) / 2 = 460.
    const QPoint centred(area.x() + (area.width() - m_window->width()) / 2,
                         area.y() + (area.height() - m_window->height()) / 2);
    QTRY_COMPARE(m_window->pos(), centred + offset);
    QCOMPARE(m_window->size(), kWindowSize);
}

void TestMainWindow::onlyQuitClosesTheWindow_data()
{
    // The enum travels as an int, which needs no metatype of its own, and is cast back in the
    // test.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("visible");
    QTest::newRow("normal") << int(KLMainWindow::Normal) << true;
    QTest::newRow("maximised") << int(KLMainWindow::Maximized) << true;
    QTest::newRow("quit") << int(KLMainWindow::Quit) << false;
}

void TestMainWindow::onlyQuitClosesTheWindow()
{
    QFETCH(int, type);
    QFETCH(bool, visible);
    m_window->showView(KLMainWindow::ShowWindowType(type));
    QCOMPARE(m_window->isVisible(), visible);
    // Holds for the "maximised" row as well: showView() with that type leaves the window visible
    // but not maximised.
    QCOMPARE(m_window->isMaximized(), false);
}

void TestMainWindow::movesAndResizesAreReported()
{
    QSignalSpy moved(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowMovePos);
    QSignalSpy resized(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize);
    m_window->move(m_window->pos() + QPoint(15, 5));
    QTRY_VERIFY(!moved.isEmpty());
    // The signal carries the distance moved, not the new position: a move by (15, 5) reports 15
    // and 5.
    QCOMPARE(moved.first().at(0).toInt(), 15);
    QCOMPARE(moved.first().at(1).toInt(), 5);
    // The rectangle held by Common has to follow the window after a move and, below, after a
    // resize.
    QCOMPARE(Common::Instance()->getMainframeRect(), m_window->geometry());

    m_window->resize(1100, 720);
    QTRY_VERIFY(!resized.isEmpty());
    QCOMPARE(resized.last().at(0).toSize(), QSize(1100, 720));
    QCOMPARE(m_window->lastNormalSize(), QSize(1100, 720));
    QCOMPARE(Common::Instance()->getMainframeRect(), m_window->geometry());
}

void TestMainWindow::edgeStripsAndCursors_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::Edges>("edges");
    QTest::addColumn<Qt::CursorShape>("cursor");

    const int w = kWindowSize.width();
    const int h = kWindowSize.height();
    // With a window of 1000 by 700 the side strips are six pixels wide: x 0 to 5 on the left and
    // 994 to 999 on the right. The bottom strip starts at y 694. The top band is one pixel deeper,
    // y 0 to 6.
    QTest::newRow("left strip outer") << QPoint(0, 300) << Qt::Edges(Qt::LeftEdge) << Qt::SizeHorCursor;
    QTest::newRow("left strip inner") << QPoint(5, 300) << Qt::Edges(Qt::LeftEdge) << Qt::SizeHorCursor;
    QTest::newRow("past left strip") << QPoint(6, 300) << Qt::Edges() << Qt::ArrowCursor;
    QTest::newRow("right strip outer") << QPoint(w - 1, 300) << Qt::Edges(Qt::RightEdge) << Qt::SizeHorCursor;
    QTest::newRow("right strip inner") << QPoint(w - 6, 300) << Qt::Edges(Qt::RightEdge) << Qt::SizeHorCursor;
    QTest::newRow("past right strip") << QPoint(w - 7, 300) << Qt::Edges() << Qt::ArrowCursor;
    QTest::newRow("top band outer") << QPoint(300, 0) << Qt::Edges(Qt::TopEdge) << Qt::SizeVerCursor;
    QTest::newRow("top band inner") << QPoint(300, 6) << Qt::Edges(Qt::TopEdge) << Qt::SizeVerCursor;
    QTest::newRow("below top band") << QPoint(300, 7) << Qt::Edges() << Qt::ArrowCursor;
    QTest::newRow("bottom strip") << QPoint(300, h - 6) << Qt::Edges(Qt::BottomEdge) << Qt::SizeVerCursor;
    QTest::newRow("above bottom strip") << QPoint(300, h - 7) << Qt::Edges() << Qt::ArrowCursor;
    QTest::newRow("top left") << QPoint(2, 2) << (Qt::LeftEdge | Qt::TopEdge) << Qt::SizeFDiagCursor;
    QTest::newRow("bottom right") << QPoint(w - 2, h - 2) << (Qt::RightEdge | Qt::BottomEdge) << Qt::SizeFDiagCursor;
    QTest::newRow("bottom left") << QPoint(2, h - 2) << (Qt::LeftEdge | Qt::BottomEdge) << Qt::SizeBDiagCursor;
    // (998, 3) lies in both the right strip and the top band, yet the window controls take
    // precedence and no edge is reported.
    QTest::newRow("over window controls") << QPoint(w - 2, 3) << Qt::Edges() << Qt::ArrowCursor;
}

void TestMainWindow::edgeStripsAndCursors()
{
    QFETCH(QPoint, point);
    QFETCH(Qt::Edges, edges);
    QFETCH(Qt::CursorShape, cursor);

    QCOMPARE(m_window->edgesAt(point), edges);
    QWidget* target = targetAt(point);
    // Starts from a cursor that no row expects, so rows that want the arrow pass only if the move
    // really sets it.
    target->setCursor(Qt::CrossCursor);
    mouse(target, QEvent::MouseMove, m_window->mapToGlobal(point), Qt::NoButton, Qt::NoButton);
    QCOMPARE(target->cursor().shape(), cursor);

    // no strips on a maximised window
    m_window->showMaximized();
    QCOMPARE(m_window->edgesAt(point), Qt::Edges());
}

void TestMainWindow::edgeDragResizes_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("geometry");

    const QPoint origin(100, 100);
    const int w = kWindowSize.width();
    const int h = kWindowSize.height();
    QTest::newRow("right") << QPoint(w - 2, 300) << QPoint(50, 0) << QRect(origin, QSize(w + 50, h));
    QTest::newRow("bottom") << QPoint(500, h - 2) << QPoint(0, 40) << QRect(origin, QSize(w, h + 40));
    // Dragging the left edge changes position and width together: x goes from 100 to 70 and the
    // width from 1000 to 1030, so the right edge stays in place. The top row does the same with y
    // and the height.
    QTest::newRow("left") << QPoint(2, 300) << QPoint(-30, 0) << QRect(origin - QPoint(30, 0), QSize(w + 30, h));
    QTest::newRow("top") << QPoint(500, 3) << QPoint(0, -25) << QRect(origin - QPoint(0, 25), QSize(w, h + 25));
    QTest::newRow("bottom right") << QPoint(w - 2, h - 2) << QPoint(20, 10) << QRect(origin, QSize(w + 20, h + 10));
}

void TestMainWindow::edgeDragResizes()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    QFETCH(QRect, geometry);
    drag(press, delta);
    QTRY_COMPARE(m_window->geometry(), geometry);
}

void TestMainWindow::edgeDragStopsAtTheMinimumSize()
{
    // A drag of 250 to the right would leave 750 pixels, below this minimum of 900. The left edge
    // has to stop after 100 pixels.
    m_window->setMinimumSize(900, 600);
    const QRect before = m_window->geometry();
    drag(QPoint(2, 300), QPoint(250, 0));
    QTRY_COMPARE(m_window->width(), 900);
    // The opposite edge must not be pushed along once the minimum is reached: it stays at 100 +
    // 1000 - 1 = 1099.
    QCOMPARE(m_window->geometry().right(), before.right());
    m_window->setMinimumSize(0, 0);
}

void TestMainWindow::titleBarDragMovesTheWindow()
{
    QSignalSpy pressed(m_window.get(), &KLMainWindow::sig_mousePressPos);
    const QPoint start = m_window->pos();
    drag(QPoint(450, 20), QPoint(30, 20));
    QTRY_COMPARE(m_window->pos(), start + QPoint(30, 20));
    QCOMPARE(m_window->size(), kWindowSize);
    QCOMPARE(pressed.count(), 1);
    // The signal carries the global press point. The window has moved by now, so mapToGlobal()
    // yields (580, 140); taking off the drag of (30, 20) gives back the original (550, 120).
    QCOMPARE(pressed.first().at(0).toPoint(), m_window->mapToGlobal(QPoint(450, 20)) - QPoint(30, 20));
}

void TestMainWindow::pressOnWindowControlsNeverMovesOrResizes()
{
    const QRect before = m_window->geometry();
    const QPoint overControls(kWindowSize.width() - 20, 3);   // also inside the top band
    QVERIFY(m_window->isOverWindowControls(overControls));
    // A resize from the top edge or a move of the window would both show up with this delta, so an
    // unchanged geometry rules out either.
    drag(overControls, QPoint(-40, 30));
    QCOMPARE(m_window->geometry(), before);
}

void TestMainWindow::maximisedWindowRestoresAfterFourPixels_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("maximised");
    // The distance is the sum of both axes: (1, 2) makes 3 and keeps the window maximised, while
    // (2, -2) makes 4 and restores it, although its straight-line length is only about 2.8.
    QTest::newRow("three pixels") << QPoint(1, 2) << true;
    QTest::newRow("four pixels") << QPoint(2, -2) << false;
    QTest::newRow("far") << QPoint(60, 40) << false;
}

void TestMainWindow::maximisedWindowRestoresAfterFourPixels()
{
    QFETCH(QPoint, delta);
    QFETCH(bool, maximised);
    m_window->showMaximized();
    QVERIFY(m_window->isMaximized());
    drag(QPoint(450, 20), delta);
    QCOMPARE(m_window->isMaximized(), maximised);
    // QIcon has no equality operator, so both icons are rendered at the same size and compared as
    // images. The button offers "restore" while the window is maximised and "maximize" otherwise.
    QCOMPARE(m_window->windowControls()->maximizeButton()->icon().pixmap(46, 40).toImage(),
             QIcon(maximised ? ":/images/main_title/restore_down.png" : ":/images/main_title/maximize.png")
                 .pixmap(46, 40).toImage());
}

void TestMainWindow::doubleClickOnFreeTitleBarToggles_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("free title bar") << "title bar" << true;
    QTest::newRow("home tab") << "tab" << false;
    QTest::newRow("window controls") << "controls" << false;
    QTest::newRow("below the title bar") << "page" << false;
}

void TestMainWindow::doubleClickOnFreeTitleBarToggles()
{
    QFETCH(QString, where);
    QFETCH(bool, toggles);
    QWidget* target = titleBar();
    QPoint point(450, 20);
    // Tab and controls get the event themselves, as they would under a real pointer. Their own
    // coordinates are mapped to the window first, because the global position is computed from a
    // window point.
    if (where == "tab") {
        target = m_window->tabButton(0);
        point = target->mapTo(m_window.get(), QPoint(20, 10));
    } else if (where == "controls") {
        target = m_window->windowControls();
        point = target->mapTo(m_window.get(), QPoint(5, 5));
    } else if (where == "page") {
        target = contentWidget();
        point = QPoint(450, 300);
    }
    const QPoint global = m_window->mapToGlobal(point);
    mouse(target, QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton);
    // Ends the press that a double click implies, so no drag is left pending.
    mouse(target, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_window->isMaximized(), toggles);
    if (toggles) {
        // A second double click has to bring the window back to normal.
        mouse(target, QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!m_window->isMaximized());
    }
}

// While a tutorial locks the title bar its tabs say why a click does
// nothing, and the window's own buttons keep working.
void TestMainWindow::lockedTabsSayWhyTheWindowButtonsStay()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    // Runs on an early return from a failed check too. It is declared after the translator and
    // therefore runs before the translator is destroyed.
    auto unlock = qScopeGuard([&] {
        m_window->setTitleBarEnabled(true);
        QCoreApplication::removeTranslator(&english);
    });
    m_window->setTitleBarEnabled(false);
    WindowTabButton* device = m_window->tabButton(5);
    QVERIFY(device && !device->isEnabled());
    QVERIFY(m_window->windowControls()->closeButton()->isEnabled());
    QVERIFY(m_window->windowControls()->minimizeButton()->isEnabled());
    const QString why = QStringLiteral("Finish the tutorial first to use these tabs");
    // Looks for the message in any label of any toast below the window. A toast that exists but is
    // hidden does not count.
    const auto shown = [this, &why] {
        for (Kalvo::KLToastEx* toast : m_window->findChildren<Kalvo::KLToastEx*>()) {
            for (QLabel* label : toast->findChildren<QLabel*>()) {
                if (toast->isVisible() && label->text() == why)
                    return true;
            }
        }
        return false;
    };
    // Nothing may show before the click, so that the toast found afterwards is the click's doing.
    QVERIFY(!shown());
    QTest::mouseClick(device, Qt::LeftButton);
    QTRY_VERIFY(shown());
    m_window->setTitleBarEnabled(true);
    QVERIFY(device->isEnabled());
}

void TestMainWindow::popupsAndDisabledTitleBarLockTheSize_data()
{
    QTest::addColumn<bool>("byPopup");
    QTest::newRow("popup open") << true;
    QTest::newRow("title bar disabled") << false;
}

void TestMainWindow::popupsAndDisabledTitleBarLockTheSize()
{
    QFETCH(bool, byPopup);
    // Limits unlike the defaults, so that the end of the test can tell whether the lock put back
    // the earlier values or merely cleared them.
    m_window->setMinimumSize(800, 500);
    m_window->setMaximumSize(3000, 2000);
    if (byPopup) {
        // Both calls count as an open popup, which makes two; the lock has to hold until both are
        // closed.
        m_window->popupOpened();
        m_window->raiseTitleBar();     // a second one
    } else {
        m_window->setTitleBarEnabled(false);
    }
    // The lock works by setting minimum and maximum to the current size.
    QCOMPARE(m_window->minimumSize(), kWindowSize);
    QCOMPARE(m_window->maximumSize(), kWindowSize);
    QCOMPARE(m_window->edgesAt(QPoint(0, 300)), Qt::Edges());
    const QRect before = m_window->geometry();
    // This press would widen the window to 1060 if the right strip were still active.
    drag(QPoint(kWindowSize.width() - 2, 300), QPoint(60, 0));
    QCOMPARE(m_window->geometry(), before);
    // a locked title bar is not a drag handle either
    if (!byPopup) {
        drag(QPoint(450, 20), QPoint(30, 20));
        QCOMPARE(m_window->geometry(), before);
    }

    if (byPopup) {
        m_window->popupClosed();
        QCOMPARE(m_window->maximumSize(), kWindowSize);     // one is still open
        // One popup is left and two more calls follow; the count has to end at 0 with the earlier
        // limits restored.
        m_window->Resizeactive();
        m_window->popupClosed();                            // never below zero
        QCOMPARE(m_window->openPopupCount(), 0);
    } else {
        m_window->setTitleBarEnabled(true);
    }
    QCOMPARE(m_window->minimumSize(), QSize(800, 500));
    QCOMPARE(m_window->maximumSize(), QSize(3000, 2000));
    QCOMPARE(m_window->edgesAt(QPoint(0, 300)), Qt::Edges(Qt::LeftEdge));
    m_window->setMinimumSize(0, 0);
    // QWIDGETSIZE_MAX is Qt's value for "no maximum". init() resets the minimum but not the
    // maximum, so it is done here.
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TestMainWindow::closeAsksALoadedMainPage()
{
    QVERIFY(!KLWebEngine::install()->getLoadStatue());
    // The page's channel object is looked up by its full address, including the query part.
    const QString mainPage = KLMainFrame::webPageUrl() + QStringLiteral("?page=MainPage");
    KLWebCommon* page = KLWebEngine::install()->getWebCommon(mainPage);
    QVERIFY(page);
    QSignalSpy toPage(page, &KLWebCommon::recvFromQt);
    // With the main page loaded, the close button only sends that page a message: the window stays
    // and nothing quits until the page answers.
    m_window->windowControls()->closeButton()->click();
    QCOMPARE(toPage.count(), 1);
    QCOMPARE(toPage.first().at(0).toString(), QStringLiteral("CloseWindow"));
    QCOMPARE(toPage.first().at(1).toString(), QString());
    QVERIFY(!quitWasRequested());
    QVERIFY(m_window->isVisible());
    // the page got it and answers as the home page does
    QWebEngineView* view = KLWebEngine::install()->getWebEngineView(page);
    // The page's own log proves that the message arrived; the spy above sees only the sending
    // side.
    QTRY_VERIFY(js(view, "Ferrow.log.some(function (e) { return e.dir === 'in' && e.method === 'CloseWindow'; })")
                    .toBool());
}

// A locked size (a tutorial or a popup) does not hold a window the user
// maximises: it takes the screen, and is locked again once restored.
void TestMainWindow::lockedSizeLetsTheWindowMaximise()
{
    m_window->showNormal();
    m_window->resize(kWindowSize);
    m_window->setTitleBarEnabled(false);
    QCOMPARE(m_window->maximumSize(), kWindowSize);
    // Leaves the maximised state before unlocking, then sets the size through the native window
    // and waits for the widget to follow, so later tests start from the usual size even after a
    // failed check.
    auto unlock = qScopeGuard([this] {
        m_window->showNormal();
        m_window->setTitleBarEnabled(true);
        m_window->windowHandle()->resize(kWindowSize);
        QTRY_COMPARE(m_window->size(), kWindowSize);
    });
    m_window->windowControls()->maximizeButton()->click();
    QTRY_VERIFY(m_window->isMaximized());
    // While maximised the limits must be wider than the 1800 by 1000 that is applied next, or the
    // window could not take that size.
    QVERIFY(m_window->maximumSize().width() > 1800 && m_window->maximumSize().height() > 1000);
    // the window manager gives the window the screen's size
    m_window->windowHandle()->resize(1800, 1000);
    QTRY_COMPARE(m_window->size(), QSize(1800, 1000));
    m_window->showNormal();
    QTRY_VERIFY(!m_window->isMaximized());
    // The lock returns at whatever size the restored window has, so this compares with the current
    // size and not with kWindowSize.
    QCOMPARE(m_window->maximumSize(), m_window->size());
}

void TestMainWindow::quitWritesTheLastNormalSize()
{
    // Removes any earlier file, so the bytes read below can only come from this run.
    QFile::remove(KLMainFrame::windowSizeFilePath());
    m_window->resize(1040, 720);
    m_window->showMaximized();
    // the window manager would now give the window the screen's size
    m_window->windowHandle()->resize(1800, 1000);
    QTRY_COMPARE(m_window->size(), QSize(1800, 1000));
    QVERIFY(m_window->isMaximized());
    // The resize while maximised must not replace the remembered size, since that is what gets
    // written on quitting.
    QCOMPARE(m_window->lastNormalSize(), QSize(1040, 720));

    m_window->prepareQuit();
    QFile file(KLMainFrame::windowSizeFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Width and height as two 32-bit big-endian integers, QDataStream's default byte order: 0x410
    // is 1040 and 0x2d0 is 720.
    QCOMPARE(bytes, QByteArray::fromHex("00000410000002d0"));
}

void TestMainWindow::closeQuitsAtOnceWhenTheMainPageIsNotLoaded()
{
    // after the quit preparation the main page can no longer answer
    QVERIFY(KLWebEngine::install()->getLoadStatue());
    m_window->windowControls()->closeButton()->click();
    // The request stays pending and would end later event loops at once, so this test has to
    // remain the last one.
    QVERIFY(quitWasRequested());
}

FERROW_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
