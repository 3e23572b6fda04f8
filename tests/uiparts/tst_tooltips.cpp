/*
 * Tests two separate tooltips: the rich one, shown through the shared KLToolTip object and placed
 * against an anchor widget, and the plain one that an application-wide event filter makes in
 * answer to tooltip events. Rich tips are found among the visible top-level windows by class name,
 * plain ones as a named child of the hovered widget. QtTest calls init() and cleanup() around
 * every test and data row, which gives a fresh filter, a wide main frame and no leftover rich tip.
 * Rich tips appear and vanish through the event loop, so tests poll for them; filter results are
 * checked straight after sendEvent().
 */
#include "common.h"
#include "klappglobaleventfilter.h"
#include "kltooltip.h"
#include "testmain.h"

#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <memory>

using Kalvo::KLToolTip;

namespace {

// Matches by meta-object name, so subclasses count too and the tooltip's window class need not be
// declared here.
QList<QWidget*> visibleWindowsOf(const char* className)
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits(className) && w->isVisible())
            out << w;
    }
    return out;
}

// Null means no visible rich tip or more than one. While an old window and its replacement are
// both visible this gives null, so callers poll until a single one is left.
QWidget* richTip()
{
    const QList<QWidget*> tips = visibleWindowsOf("KLToolTipWidget");
    return tips.size() == 1 ? tips.first() : nullptr;
}

// The filter's tip is a child of the widget it was created for, not of whichever widget is hovered
// now. A null result can therefore mean that the tip exists under another widget.
QWidget* globalTipOf(QWidget* widget)
{
    return widget->findChild<QWidget*>(QStringLiteral("KLGlobalToolTip"));
}

// A shown widget at (300, 200), 100 x 40, to anchor rich tooltips.
struct Anchor : QWidget
{
    Anchor()
    {
        setGeometry(300, 200, 100, 40);
        show();
    }
    // Shows a tooltip below the anchor at once; the window, or null.
    QWidget* tip(const QString& title, const QString& content, const QString& movie = QString(), int duration = 0)
    {
        // The final true skips the delay; tests of the delay call showToolTip() themselves with
        // false.
        KLToolTip::Instance()->showToolTip(title, content, movie, this, KLToolTip::BelowAnchor, duration, true);
        // Waiting for the text as well as the window keeps a tip from an earlier call from being
        // taken for the new one. The content must differ from that of a tip still open, or the old
        // window satisfies the wait.
        const auto shown = [&content] {
            QWidget* tip = richTip();
            return tip && tip->findChild<QLabel*>(QStringLiteral("labContent"))->text() == content;
        };
        return QTest::qWaitFor(shown) ? richTip() : nullptr;
    }
};

// Goes through QApplication, so the filter on qApp sees the event before the target does. The
// global position is what the tests expect the tip to be placed at; the local (1, 1) plays no part
// in their checks.
bool sendToolTip(QObject* target, const QPoint& globalPos)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), globalPos);
    return QApplication::sendEvent(target, &event);
}

// A widget that counts the events the filter must leave to it.
class CountingWidget : public QWidget
{
public:
    int leaves = 0;
    int contextMenus = 0;

protected:
    void leaveEvent(QEvent*) override { ++leaves; }
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

}

class TestToolTips : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void instanceIsShared();
    void showsBelowAnchorAfterDelay();
    void showsAtCursor();
    void keptInsideMainFrame_data();
    void keptInsideMainFrame();
    void sameContentWhileVisibleChangesNothing();
    void hideBeforeDelayShowsNothing();
    void hiddenAnchorShowsNothing();
    void tooltipGoesWhenItsAnchorIsHiddenOrCovered_data();
    void tooltipGoesWhenItsAnchorIsHiddenOrCovered();
    void noTooltipWhileAWindowOfItsWindowStandsOverIt();
    void longContentWraps();
    void titleAddsRoom();
    void animationClosesAfterDuration();
    void leavingWindowClosesIt();
    void hideWaitsWhileMouseIsOver();

    void filterShowsWidgetToolTip();
    void filterHidesForWidgetWithoutText();
    void filterKeepsTipOnScreen();
    void filterLeavesVisibleTipInPlace();
    void filterHidesOnLeaveAndPassesLeaveOn();
    void filterSuppressesLineEditContextMenu();
    void filterConsumesNonWidgetToolTips();
    void filterMakesNewTipWhenHoveredWidgetDies();

private:
    // Created in init() and deleted in cleanup(), so it is null between tests.
    KLAppGlobalEventFilter* m_filter = nullptr;
};

void TestToolTips::init()
{
    m_filter = new KLAppGlobalEventFilter;
    qApp->installEventFilter(m_filter);
    // The frame lives in a shared object and would outlast the test that narrowed it. At 2000 x
    // 2000 it leaves tips near the anchor at (300, 200) where they were asked to be.
    Common::Instance()->setMainframeRect(QRect(0, 0, 2000, 2000));
}

void TestToolTips::cleanup()
{
    // The cursor has to leave first: hideToolTip() spares a tip that the mouse is over, as
    // hideWaitsWhileMouseIsOver() shows.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    KLToolTip::Instance()->hideToolTip();
    // Removes windows that are still waiting to close, which richTip() would otherwise count in
    // the next test. topLevelWidgets() returns its own list, so deleting a window does not upset
    // the loop.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("KLToolTipWidget"))
            delete w;
    }
    // Destroying the filter also takes it off qApp.
    delete m_filter;
    m_filter = nullptr;
}

void TestToolTips::instanceIsShared()
{
    QObject owner;
    KLToolTip* tip = KLToolTip::Instance(nullptr);
    QVERIFY(tip);
    // A later caller's owner must not become the parent: this one dies at the end of the test and
    // would take the shared object with it.
    QCOMPARE(KLToolTip::Instance(&owner), tip);
    QCOMPARE(tip->parent(), nullptr);
}

void TestToolTips::showsBelowAnchorAfterDelay()
{
    Anchor anchor;
    KLToolTip::Instance()->showToolTip(QString(), QStringLiteral("Cut"), QString(), &anchor,
                                       KLToolTip::BelowAnchor, 0, false);
    QVERIFY(!richTip());   // not yet: 500 ms delay
    QTRY_VERIFY(richTip());
    QWidget* tip = richTip();
    // The anchor covers x 300 to 399 and y 200 to 239, so the tip starts 8 px left of it and on
    // the first row beneath it, 200 + 40 = 240.
    QCOMPARE(tip->pos(), QPoint(292, 240));
    QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("labContent"))->text(), QStringLiteral("Cut"));
    QVERIFY(tip->findChild<QLabel*>(QStringLiteral("labTitle"))->isHidden());
    QVERIFY(tip->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(tip->windowFlags() & Qt::ToolTip);
}

void TestToolTips::showsAtCursor()
{
    Anchor anchor;
    QCursor::setPos(120, 140);
    QTRY_COMPARE(QCursor::pos(), QPoint(120, 140));
    KLToolTip::Instance()->showToolTip(QString(), QStringLiteral("Here"), QString(), &anchor,
                                       KLToolTip::AtCursor, 0, true);
    QTRY_VERIFY(richTip());
    // Offset from the cursor by 2 px right and 5 px down: 120 + 2 and 140 + 5.
    QCOMPARE(richTip()->pos(), QPoint(122, 145));
}

// The unclamped tip would start at (292, 240), and each frame cuts into that spot. A frame 330
// wide ends at x 329, one 250 high ends at y 249, and one starting at x 310 lies right of 292. In
// the last row the text does not fit in 40 px, so both sides cannot hold; the right edge is the
// one that must.
void TestToolTips::keptInsideMainFrame_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("check");
    QTest::newRow("right edge") << QRect(0, 0, 330, 800) << "Weed" << "right";
    QTest::newRow("bottom edge") << QRect(0, 0, 800, 250) << "Weed" << "bottom";
    QTest::newRow("left edge") << QRect(310, 0, 800, 800) << "Weed" << "left";
    QTest::newRow("wider than frame") << QRect(290, 0, 40, 800) << "A much wider tooltip text" << "right";
}

void TestToolTips::keptInsideMainFrame()
{
    QFETCH(QRect, frame);
    QFETCH(QString, content);
    QFETCH(QString, check);
    // Must come before the tip is shown, since the frame is applied when the tip is placed.
    Common::Instance()->setMainframeRect(frame);
    Anchor anchor;
    QVERIFY(anchor.tip(QString(), content));
    const QRect g = richTip()->frameGeometry();
    if (check == "right")
        QCOMPARE(g.right(), frame.right());
    else if (check == "bottom")
        QCOMPARE(g.bottom(), frame.bottom());
    else
        QCOMPARE(g.left(), frame.left());
}

void TestToolTips::sameContentWhileVisibleChangesNothing()
{
    Anchor anchor;
    QPointer<QWidget> first = anchor.tip(QString(), QStringLiteral("Same"));
    QVERIFY(first);
    // The odd position is a marker: a tip that was placed again or rebuilt would no longer be at
    // (10, 10).
    first->move(10, 10);
    KLToolTip::Instance()->showToolTip(QString(), QStringLiteral("Same"), QString(), &anchor,
                                       KLToolTip::BelowAnchor, 0, true);
    // Passes when the wait times out, so it takes the full 300 ms. The same pattern is used below
    // wherever something must not happen.
    QVERIFY(!QTest::qWaitFor([&] { return !first || first->pos() != QPoint(10, 10); }, 300));
    QVERIFY(first);
    // Other content replaces the window.
    QVERIFY(anchor.tip(QString(), QStringLiteral("Other")));
    // The old window must be destroyed, not just hidden, for the QPointer to turn null.
    QVERIFY(first.isNull());
}

void TestToolTips::hideBeforeDelayShowsNothing()
{
    Anchor anchor;
    KLToolTip::Instance()->showToolTip(QString(), QStringLiteral("Late"), QString(), &anchor,
                                       KLToolTip::BelowAnchor, 0, false);
    KLToolTip::Instance()->hideToolTip();
    // 800 ms outlasts the 500 ms show delay, so a show that was still pending would be caught.
    QVERIFY(!QTest::qWaitFor([] { return richTip() != nullptr; }, 800));
}

void TestToolTips::hiddenAnchorShowsNothing()
{
    Anchor anchor;
    KLToolTip::Instance()->showToolTip(QString(), QStringLiteral("Gone"), QString(), &anchor,
                                       KLToolTip::BelowAnchor, 0, false);
    // The anchor is visible when the tip is requested and hides during the delay, so its state at
    // the time of the call is not enough to decide on.
    anchor.hide();
    QVERIFY(!QTest::qWaitFor([] { return richTip() != nullptr; }, 800));
}

void TestToolTips::tooltipGoesWhenItsAnchorIsHiddenOrCovered_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("gone");
    QTest::newRow("the anchor hides") << "hide" << true;
    QTest::newRow("a dialog of its window opens over it") << "dialog" << true;
    QTest::newRow("a panel of its window opens over it") << "tool" << true;
    QTest::newRow("a dialog of its window opens elsewhere") << "dialog away" << false;
    QTest::newRow("a toast of its window shows over it") << "toast" << false;
    QTest::newRow("another window opens over it") << "other" << false;
}

// An open tooltip goes with its anchor, and when a window of the anchor's
// window (a dialog, a panel) opens over that window; a note that takes no
// input, or a window of something else, leaves it.
void TestToolTips::tooltipGoesWhenItsAnchorIsHiddenOrCovered()
{
    QFETCH(QString, what);
    QFETCH(bool, gone);
    Anchor anchor;
    QPointer<QWidget> tip = anchor.tip(QString(), QStringLiteral("Covered"));
    QVERIFY(tip);
    QWidget other;
    // Declared after the anchor so that it is destroyed first. In most rows the window is the
    // anchor's child, and an anchor that died first would delete it and leave this pointer to
    // delete it again.
    std::unique_ptr<QWidget> over;
    if (what == QLatin1String("hide")) {
        anchor.hide();
    } else if (what == QLatin1String("other")) {
        over = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    } else {
        // The panel and the toast differ in one flag, WindowDoesNotAcceptFocus, and that alone
        // decides whether the tip goes or stays.
        const Qt::WindowFlags flags = what == QLatin1String("tool")    ? Qt::Tool | Qt::FramelessWindowHint
                                      : what == QLatin1String("toast") ? Qt::Tool | Qt::FramelessWindowHint
                                                                             | Qt::WindowDoesNotAcceptFocus
                                                                       : Qt::WindowFlags(Qt::Dialog);
        over = std::make_unique<QWidget>(&anchor, flags);
    }
    if (over) {
        // The near rectangle covers x 320 to 439 and y 210 to 269, so it overlaps both the anchor
        // and the tip's top edge at y 240. The far one touches neither.
        over->setGeometry(what == QLatin1String("dialog away") ? QRect(900, 700, 120, 60) : QRect(320, 210, 120, 60));
        over->show();
    }
    if (gone)
        QTRY_VERIFY(tip.isNull());
    else
        QVERIFY(!QTest::qWaitFor([&tip] { return tip.isNull() || !tip->isVisible(); }, 400));
}

// While a dialog of the anchor's window stands over it, the anchor's
// tooltip does not show; once it closes, it does.
void TestToolTips::noTooltipWhileAWindowOfItsWindowStandsOverIt()
{
    Anchor anchor;
    QWidget dialog(&anchor, Qt::Dialog);
    dialog.setGeometry(320, 210, 120, 60);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    KLToolTip::Instance()->showToolTip(QString(), QStringLiteral("Beneath"), QString(), &anchor,
                                       KLToolTip::BelowAnchor, 0, false);
    // The wait runs past the 500 ms delay, so the tip is held back by the dialog and not merely
    // late.
    QVERIFY(!QTest::qWaitFor([] { return richTip() != nullptr; }, 800));
    dialog.hide();
    QVERIFY(anchor.tip(QString(), QStringLiteral("Beneath")));
}

void TestToolTips::longContentWraps()
{
    Anchor anchor;
    const QString text = QStringLiteral("This tooltip says a great deal more than fits on one line of the card");
    QWidget* tip = anchor.tip(QString(), text);
    QVERIFY(tip);
    QCOMPARE(tip->width(), 238);
    auto* content = tip->findChild<QLabel*>(QStringLiteral("labContent"));
    QVERIFY(content->wordWrap());
    // Measures the text with the label's own font, so the expected height follows the platform's
    // fonts. INT_MAX leaves the height unbounded and 238 sets where lines break.
    const QRect wrapped =
        QFontMetrics(content->font()).boundingRect(QRect(0, 0, 238, INT_MAX), Qt::TextWordWrap, text);
    QCOMPARE(tip->height(), wrapped.height() + 18 + 36);
}

void TestToolTips::titleAddsRoom()
{
    Anchor anchor;
    QWidget* tip = anchor.tip(QStringLiteral("Blade"), QStringLiteral("Deep cut"));
    QVERIFY(tip);
    auto* content = tip->findChild<QLabel*>(QStringLiteral("labContent"));
    const int lineHeight = QFontMetrics(content->font())
                               .boundingRect(QRect(0, 0, 238, INT_MAX), Qt::TextWordWrap, QStringLiteral("Deep cut"))
                               .height();
    QCOMPARE(tip->height(), lineHeight + 18 + 42);
    QCOMPARE(tip->width(), content->width() + 30);
    QVERIFY(!tip->findChild<QLabel*>(QStringLiteral("labTitle"))->isHidden());
}

void TestToolTips::animationClosesAfterDuration()
{
    const QString movie = QStringLiteral(":/images/common/loading.gif");
    Anchor anchor;
    QPointer<QWidget> tip = anchor.tip(QString(), QStringLiteral("Watch"), movie, 300);
    QVERIFY(tip);
    // The 136 px movie label plus the same 30 px that titleAddsRoom() finds around the content:
    // 136 + 30 = 166.
    QCOMPARE(tip->width(), 166);
    auto* movieLabel = tip->findChild<QLabel*>(QStringLiteral("movieLab"));
    QCOMPARE(movieLabel->size(), QSize(136, 80));
    QVERIFY(movieLabel->movie());
    QTRY_VERIFY(tip.isNull());

    // While the mouse rests on an animated tooltip the close timer spares it.
    tip = anchor.tip(QString(), QStringLiteral("Again"), movie, 100);
    QVERIFY(tip);
    // The window has to be on screen before the cursor moves, or the tip might not learn that the
    // mouse is over it.
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    QCursor::setPos(tip->mapToGlobal(QPoint(20, 20)));
    // 400 ms is well past the 100 ms duration, so the close timer has had its chance.
    QVERIFY(!QTest::qWaitFor([&] { return tip.isNull(); }, 400));
    // This point is (305, 205) on screen, above the tip, which starts at y 240.
    QCursor::setPos(anchor.mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY(tip.isNull());
}

void TestToolTips::leavingWindowClosesIt()
{
    Anchor anchor;
    QPointer<QWidget> tip = anchor.tip(QString(), QStringLiteral("Bye"));
    QVERIFY(tip);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tip, &leave);
    // Closing hides the window at once but deletes it later, from the event loop. The pointer is
    // therefore still valid here, and the deletion has to be polled for.
    QVERIFY(!tip->isVisible());
    QTRY_VERIFY(tip.isNull());
}

void TestToolTips::hideWaitsWhileMouseIsOver()
{
    Anchor anchor;
    QPointer<QWidget> tip = anchor.tip(QString(), QStringLiteral("Stay"));
    QVERIFY(tip);
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    QCursor::setPos(tip->mapToGlobal(QPoint(5, 5)));
    // hideToolTip() must find the mouse already over the tip; called sooner, it would close the
    // tip straight away.
    QTRY_VERIFY(tip->underMouse());
    KLToolTip::Instance()->hideToolTip();
    QVERIFY(!QTest::qWaitFor([&] { return tip.isNull() || !tip->isVisible(); }, 300));
    QCursor::setPos(anchor.mapToGlobal(QPoint(5, 5)));
    // No second hideToolTip() is needed: the tip goes once the mouse has left it.
    QTRY_VERIFY(tip.isNull());
}

void TestToolTips::filterShowsWidgetToolTip()
{
    QWidget widget;
    widget.setToolTip(QStringLiteral("Weld"));
    widget.show();
    QLineEdit focus;
    focus.show();
    // focusWidget() follows the active window, so the line edit's window is activated before it
    // takes the focus. The later check then shows that the tip did not steal it.
    QApplication::setActiveWindow(&focus);
    focus.setFocus();

    QVERIFY(sendToolTip(&widget, QPoint(100, 120)));
    QWidget* tip = globalTipOf(&widget);
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->pos(), QPoint(100, 120));
    QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("labContent"))->text(), QStringLiteral("Weld"));
    QVERIFY(tip->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(QApplication::focusWidget(), &focus);

    // A longer text grows the window: text, 2 px padding and 6 px margin, in the 9 px layout margins.
    const int shortWidth = tip->width();
    widget.setToolTip(QStringLiteral("Weld the selected shapes into one outline"));
    // The tip is still visible, so this event updates the text and width in place; the window
    // found earlier stays in use.
    sendToolTip(&widget, QPoint(100, 120));
    QVERIFY(tip->width() > shortWidth);
    auto* label = tip->findChild<QLabel*>(QStringLiteral("labContent"));
    QCOMPARE(tip->width(), label->sizeHint().width() + 18);
}

void TestToolTips::filterHidesForWidgetWithoutText()
{
    QWidget parent;
    auto* with = new QWidget(&parent);
    with->setToolTip(QStringLiteral("Slice"));
    auto* without = new QWidget(&parent);
    parent.show();
    sendToolTip(with, QPoint(50, 50));
    QWidget* tip = globalTipOf(with);
    QVERIFY(tip && tip->isVisible());
    QVERIFY(sendToolTip(without, QPoint(60, 60)));
    // Hovering a widget without text must not leave its sibling's text on screen.
    QVERIFY(!tip->isVisible());
}

void TestToolTips::filterKeepsTipOnScreen()
{
    QWidget widget;
    widget.setToolTip(QStringLiteral("Near the corner"));
    widget.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The tip is asked for 5 px inside the corner, so it would spill over both edges and has to be
    // pushed back.
    sendToolTip(&widget, screen.bottomRight() - QPoint(5, 5));
    QWidget* tip = globalTipOf(&widget);
    QVERIFY(tip);
    // Compares the first column past each, because QRect::right() is x + width - 1 and would be
    // one short.
    QCOMPARE(tip->x() + tip->width(), screen.x() + screen.width());
    QCOMPARE(tip->y() + tip->height(), screen.y() + screen.height());
}

void TestToolTips::filterLeavesVisibleTipInPlace()
{
    QWidget widget;
    widget.setToolTip(QStringLiteral("Still"));
    widget.show();
    sendToolTip(&widget, QPoint(100, 100));
    QWidget* tip = globalTipOf(&widget);
    sendToolTip(&widget, QPoint(200, 200));
    // Repeated tooltip events over the same widget must not make the tip follow the mouse.
    QCOMPARE(tip->pos(), QPoint(100, 100));
    // Once hidden, it is placed again.
    tip->hide();
    sendToolTip(&widget, QPoint(200, 200));
    QCOMPARE(tip->pos(), QPoint(200, 200));
    QVERIFY(tip->isVisible());
}

void TestToolTips::filterHidesOnLeaveAndPassesLeaveOn()
{
    CountingWidget widget;
    widget.setToolTip(QStringLiteral("Leave"));
    widget.show();
    sendToolTip(&widget, QPoint(100, 100));
    QWidget* tip = globalTipOf(&widget);
    QVERIFY(tip->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    QVERIFY(!tip->isVisible());
    // The filter acts on the leave event but must not consume it, or widgets would miss their own
    // leave handling.
    QCOMPARE(widget.leaves, 1);
}

void TestToolTips::filterSuppressesLineEditContextMenu()
{
    QLineEdit edit;
    edit.show();
    CountingWidget other;
    other.show();
    // Should a menu open after all, close it so the test cannot hang.
    bool menuOpened = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    guard.start(50);
    QContextMenuEvent onEdit(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QVERIFY(QApplication::sendEvent(&edit, &onEdit));
    QVERIFY(!menuOpened);
    QContextMenuEvent onOther(QContextMenuEvent::Mouse, QPoint(5, 5), other.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&other, &onOther);
    // The block is limited to line edits: another widget still gets its context menu event.
    QCOMPARE(other.contextMenus, 1);
}

void TestToolTips::filterConsumesNonWidgetToolTips()
{
    QObject plain;
    // QObject::event() returns false for a type it does not handle, so true can only come from the
    // filter.
    QVERIFY(sendToolTip(&plain, QPoint(10, 10)));
    QVERIFY(visibleWindowsOf("KLGlobalToolTip").isEmpty());
    // A tooltip-typed event that is no help event is consumed as well.
    QWidget widget;
    widget.setToolTip(QStringLiteral("x"));
    QEvent bare(QEvent::ToolTip);
    QVERIFY(QApplication::sendEvent(&widget, &bare));
    // The widget has a text, yet no tip is made, since a bare QEvent carries no position to show
    // it at.
    QCOMPARE(globalTipOf(&widget), nullptr);
}

void TestToolTips::filterMakesNewTipWhenHoveredWidgetDies()
{
    auto* first = new QWidget;
    first->setToolTip(QStringLiteral("One"));
    first->show();
    sendToolTip(first, QPoint(10, 10));
    QPointer<QWidget> tip = globalTipOf(first);
    QVERIFY(tip);
    QWidget second;
    second.setToolTip(QStringLiteral("Two"));
    second.show();
    sendToolTip(&second, QPoint(20, 20));
    QCOMPARE(globalTipOf(&second), nullptr);   // reused, still the first widget's child
    QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("labContent"))->text(), QStringLiteral("Two"));
    delete first;
    // The tip is a child of the first widget and dies with it, although it was last showing the
    // second widget's text. The filter has to notice this before its next use of the tip.
    QVERIFY(tip.isNull());
    sendToolTip(&second, QPoint(20, 20));
    // The replacement belongs to the widget that is hovered now.
    QVERIFY(globalTipOf(&second));
    QVERIFY(globalTipOf(&second)->isVisible());
}

FERROW_TEST_MAIN(TestToolTips)
#include "tst_tooltips.moc"
