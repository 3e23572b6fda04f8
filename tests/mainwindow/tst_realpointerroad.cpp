// The real window from the program's own start, used with the display's own
// pointer under a window manager (openbox), as a user's hand uses it: the
// user-centre menu that hovering Log in brings and that stays while the
// pointer goes into it, one click of Log in, clicks on the title bar and at
// the window's edges that neither move nor resize it, and a drag that does.
#include "framefixture.h"
#include "programstart.h"
#include "quickitems.h"
#include "realpointer.h"
#include "testmain.h"
#include "webtest.h"

#include "applauncher.h"
#include "common.h"
#include "deviceconnectionview.h"
#include "devicepushbutton.h"
#include "kldevicemgr.h"
#include "kldeviceselection.h"
#include "klsubwinmanager.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "windowtabbutton.h"

#include <QCursor>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWebEngineView>
#include <QWindow>

using namespace FrameFixture;
using namespace WebTest;

namespace {

QWindow* userCentre()
{
    return klSubWinManager::instance()->userInfoWindow();
}

WindowTabButton* logInTab()
{
    return window()->tabButton(6);
}

// A point of the home page's empty ground, away from the title bar.
QPoint groundPoint()
{
    return window()->mapToGlobal(QPoint(window()->width() / 2, window()->height() - 120));
}

// The middle of the title bar between the tabs: only the window's drag area.
QPoint freeTitleBarPoint()
{
    QWidget* bar = window()->findChild<QWidget*>(QStringLiteral("titleBar"));
    return bar ? bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2)) : QPoint();
}

} // namespace

class TestRealPointerRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void hoveringLogInOpensTheUserCentreWhichStaysUnderThePointer();
    void oneClickOfLogInOpensTheSignInWindowAlone();
    void clicksOnTheTitleBarAndTheEdgesLeaveTheWindowAlone_data();
    void clicksOnTheTitleBarAndTheEdgesLeaveTheWindowAlone();
    void draggingTheTitleBarMovesTheWindow();
};

void TestRealPointerRoad::initTestCase()
{
    QVERIFY2(RealPointer::available(), "the display has no XTest extension");
    ProgramStart::toTheHomePage(QStringLiteral("upload"));
    if (QTest::currentTestFailed())
        return;

    // The first start: its account window closed, the machine picked, the
    // machine page that brings closed; a visitor is left.
    QQuickWindow* account = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((account = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->accountWindow()))
                                 && account->isVisible(),
                             20000);
    QVERIFY(QTest::qWaitForWindowExposed(account));
    const QRect placed = RealPointer::placeOnDisplay(window()->windowHandle());
    QQuickItem* close = findItem(account->contentItem(), QStringLiteral("closeButton"));
    QVERIFY(close);
    QTRY_VERIFY(close->isVisible());
    RealPointer::click(account->mapToGlobal(
        close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint()));
    QTRY_VERIFY_WITH_TIMEOUT(!account->isVisible(), 5000);
    KLDeviceSelection* picker = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((picker = window()->deviceSelection()) && picker->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->buttons().isEmpty(), 10000);
    QWidget* card = picker->buttons().first();
    RealPointer::click(card->mapToGlobal(card->rect().center()));
    QWidget* enter = picker->enterButton();
    RealPointer::click(enter->mapToGlobal(enter->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isVisible(), 5000);
    // Those clicks left the window where it was.
    RealPointer::glide(groundPoint());
    QTest::qWait(300);
    QCOMPARE(RealPointer::placeOnDisplay(window()->windowHandle()), placed);
    QTRY_VERIFY_WITH_TIMEOUT(!Common::Instance()->getGuideing(), 10000);
    KLDeviceMgr* devices = frame()->deviceMgr();
    QTRY_VERIFY([devices] {
        if (devices->isConnectionViewVisible())
            window()->hidePopupWithMask(devices->connectionView());
        return !devices->isConnectionViewVisible();
    }());
    QTRY_COMPARE(window()->openPopupCount(), 0);
    QVERIFY(userCentre());
}

void TestRealPointerRoad::init()
{
    // Each test starts with the pointer on the home page's ground and no
    // sub-window up.
    window()->raise();
    window()->activateWindow();
    RealPointer::glide(groundPoint());
    klSubWinManager::instance()->hideAccountWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!userCentre()->isVisible(), 10000);
}

// The menu drops when the pointer comes onto Log in, stays while the pointer
// goes down into it across the gap, and goes once the pointer leaves both.
void TestRealPointerRoad::hoveringLogInOpensTheUserCentreWhichStaysUnderThePointer()
{
    WindowTabButton* tab = logInTab();
    QVERIFY(tab && tab->isVisible());
    RealPointer::glide(tab->mapToGlobal(tab->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(userCentre()->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(userCentre()));

    const QRect menu = userCentre()->geometry();
    RealPointer::glide(menu.center());
    // Longer than both of its hide delays.
    QTest::qWait(klSubWinManager::kUserInfoHideMs + 1300);
    const auto rect = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(userCentre()->isVisible(),
             qPrintable(QString("menu at %1 when the pointer went in, at %2 now; pointer at %3,%4")
                            .arg(rect(menu), rect(userCentre()->geometry()))
                            .arg(QCursor::pos().x())
                            .arg(QCursor::pos().y())));

    RealPointer::glide(groundPoint());
    QTRY_VERIFY_WITH_TIMEOUT(!userCentre()->isVisible(), 10000);
}

// The click that follows the hover opens the sign-in window; the menu the
// hover brought goes and does not come back over it.
void TestRealPointerRoad::oneClickOfLogInOpensTheSignInWindowAlone()
{
    WindowTabButton* tab = logInTab();
    QWindow* account = klSubWinManager::instance()->accountWindow();
    QVERIFY(account && !account->isVisible());
    RealPointer::click(tab->mapToGlobal(tab->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(account->isVisible(), 10000);
    QVERIFY(!userCentre()->isVisible());
    RealPointer::glide(tab->mapToGlobal(tab->rect().center() + QPoint(4, 2)));
    QTest::qWait(400);
    QVERIFY(!userCentre()->isVisible());
    QVERIFY(account->isVisible());
}

void TestRealPointerRoad::clicksOnTheTitleBarAndTheEdgesLeaveTheWindowAlone_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("title bar") << "title";
    QTest::newRow("left edge") << "left";
    QTest::newRow("bottom edge") << "bottom";
}

// A quick click is no drag: after it the window stays where it was, at its
// size, however the pointer then goes on.
void TestRealPointerRoad::clicksOnTheTitleBarAndTheEdgesLeaveTheWindowAlone()
{
    QFETCH(QString, place);
    QVERIFY(!window()->isMaximized());
    const QRect before = RealPointer::placeOnDisplay(window()->windowHandle());
    QPoint point;
    if (place == QLatin1String("title"))
        point = freeTitleBarPoint();
    else if (place == QLatin1String("left"))
        point = window()->mapToGlobal(QPoint(2, window()->height() / 2));
    else
        point = window()->mapToGlobal(QPoint(window()->width() / 3, window()->height() - 2));
    QVERIFY(window()->rect().contains(window()->mapFromGlobal(point)));
    if (place == QLatin1String("title"))
        QVERIFY(window()->isInTitleBarDragArea(window()->mapFromGlobal(point)));
    else
        QVERIFY(window()->edgesAt(window()->mapFromGlobal(point)) != Qt::Edges());
    RealPointer::click(point);
    RealPointer::glide(point + QPoint(140, -90));
    RealPointer::glide(groundPoint());
    QTest::qWait(300);
    QCOMPARE(RealPointer::placeOnDisplay(window()->windowHandle()), before);
    QCOMPARE(window()->geometry(), before);
}

// Held and moved, the title bar carries the window with the pointer.
void TestRealPointerRoad::draggingTheTitleBarMovesTheWindow()
{
    const QPoint before = window()->pos();
    const QPoint start = freeTitleBarPoint();
    const QPoint delta(-90, 60);
    RealPointer::glide(start);
    RealPointer::press();
    RealPointer::glide(start + delta);
    RealPointer::release();
    // The move starts once the pointer is a few pixels on.
    QTRY_VERIFY_WITH_TIMEOUT((window()->pos() - (before + delta)).manhattanLength() <= 8, 10000);
    // and ends with the release
    QTRY_COMPARE_WITH_TIMEOUT(RealPointer::placeOnDisplay(window()->windowHandle()).topLeft(), window()->pos(), 10000);
    const QRect after = RealPointer::placeOnDisplay(window()->windowHandle());
    RealPointer::glide(groundPoint());
    QTest::qWait(300);
    QCOMPARE(RealPointer::placeOnDisplay(window()->windowHandle()), after);
}

FERROW_TEST_MAIN(TestRealPointerRoad)
#include "tst_realpointerroad.moc"
