/*
 * Drives CanvasToolBar through its accessors and signals and checks what its seven items show,
 * which signals leave the bar, and how the row scrolls when the window is too narrow for it. Tests
 * that need real sizes, open menus or scrolling take their bar from shownToolBar(), which waits
 * for the exposed window; the others build one on the stack. The unit, the machine family and the
 * state of the list fetch outlive a single bar, so they are set again before a test depends on
 * them.
 */
#include "canvastoolbar.h"

#include "cutpushbutton.h"
#include "testmain.h"
#include "toolbaritem.h"
#include "toolbartesthelpers.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

using namespace ToolBarTest;

class TestCanvasToolBar : public QObject
{
    Q_OBJECT

private:
    // A built toolbar, shown at the width.
    std::unique_ptr<CanvasToolBar> shownToolBar(int width)
    {
        auto bar = std::make_unique<CanvasToolBar>();
        bar->initWin();
        bar->resize(width, 110);
        bar->show();
        // QVERIFY cannot be used in a function that returns a value, so a window that is not
        // exposed comes back as null and the caller verifies the pointer.
        if (!QTest::qWaitForWindowExposed(bar.get()))
            return nullptr;
        bar->updateScrollButtons();
        return bar;
    }

    static bool scrollTimerRuns(const CanvasToolBar& bar)
    {
        // Only direct children count, so timers inside the items or the scroll area cannot keep a
        // test waiting.
        for (const QTimer* timer : bar.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (timer->isActive())
                return true;
        }
        return false;
    }

private slots:
    // Runs before each test. Common is a singleton, so the inches or the T8 family set by one test
    // would otherwise reach the next one. The metatype lets QSignalSpy keep the batches of
    // sig_attributesChanged.
    void init()
    {
        qRegisterMetaType<std::vector<std::wstring>>("std::vector<std::wstring>");
        Common::Instance()->setMetric(false);
        useMachineFamily(QStringLiteral("T6"));
    }

    void rowHoldsTheSevenItemsInOrder()
    {
        CanvasToolBar bar;
        bar.initWin();
        const QList<ToolBarItem*> items{bar.operateItem(), bar.textItem(), bar.layoutItem(), bar.warpItem(),
                                        bar.offsetItem(), bar.sizeItem(), bar.positionItem()};
        // An item's kind is its place in the row, from 0 for operate to 6 for position.
        for (int kind = 0; kind < items.size(); ++kind)
            QCOMPARE(items.at(kind)->kind(), kind);
        QCOMPARE(bar.operateItem()->titleLabel()->text(), QStringLiteral("cut_Operate"));
        QVERIFY(bar.warpItem()->titleLabel()->text().isEmpty());
        QCOMPARE(bar.sizeItem()->width(), 147);
        QCOMPARE(bar.positionItem()->width(), 110);
    }

    void itemSignalsLeaveUnderTheirNames()
    {
        CanvasToolBar bar;
        bar.initWin();
        QSignalSpy commands(&bar, &CanvasToolBar::sig_canvasOpt);
        QSignalSpy values(&bar, &CanvasToolBar::sig_optValueChange);
        QSignalSpy batches(&bar, &CanvasToolBar::sig_attributesChanged);
        QSignalSpy moves(&bar, &CanvasToolBar::sig_posChange);
        QTest::mouseClick(bar.operateItem()->deleteButton(), Qt::LeftButton);
        // Clicks are waited for because their signal may come after mouseClick() returns.
        // typeValue() calls the field's slot directly, so its signals are compared at once.
        QTRY_COMPARE(commands.size(), 1);
        QCOMPARE(commands.first().first().toString(), QStringLiteral("delete"));
        typeValue(bar.layoutItem()->rotateButton(), QStringLiteral("45"));
        QCOMPARE(values.size(), 1);
        QTest::mouseClick(entryByKey(bar.operateItem()->optMenu(), QStringLiteral("base")), Qt::LeftButton);
        QTRY_COMPARE(batches.size(), 1);
        typeValue(bar.positionItem()->posYButton(), QStringLiteral("1"));
        QCOMPARE(moves.size(), 1);
    }

    void stateReachesEveryItem()
    {
        CanvasToolBar bar;
        bar.initWin();
        // Lengths in the state are in points, 28.35 to the centimetre: a width of 56.7 shows as
        // 2.0. After setMetric(true), which means inches, the same width shows as 56.7 / 72 =
        // 0.7875, rounded to 0.79, without a new state being sent.
        bar.toolBarChange(state({{"cType", QStringList{"_ct_hb"}},
                                 {"pen_color", QStringList{"#ff0000"}},
                                 {"rotate", true},
                                 {"angle", 30.0},
                                 {"size", true},
                                 {"sizeWH", QRectF(0, 0, 56.7, 28.35)},
                                 {"pos", true},
                                 {"pos_x", 28.35},
                                 {"pos_y", 0.0},
                                 {"bDistort", false},
                                 {"offest", false}}));
        QCOMPARE(bar.operateItem()->colorButton()->property("style").toString(), QStringLiteral("pen"));
        QCOMPARE(bar.layoutItem()->rotateButton()->value(), 30.0);
        QCOMPARE(bar.sizeItem()->widthButton()->value(), 2.0);
        QCOMPARE(bar.positionItem()->posXButton()->value(), 1.0);
        QVERIFY(!bar.warpItem()->isEnabled());
        QVERIFY(!bar.offsetItem()->isEnabled());

        bar.setMetric(true);
        QCOMPARE(bar.sizeItem()->widthButton()->value(), 0.79);
        bar.textToolbarChange({}, false);
        QVERIFY(!bar.textItem()->isEnabled());
        bar.textToolbarChange({}, true);
        QVERIFY(bar.textItem()->isEnabled());
    }

    void menuOfOneItemIsAnnounced()
    {
        CanvasToolBar bar;
        bar.initWin();
        QSignalSpy shows(&bar, &CanvasToolBar::sig_menuShow);
        emit bar.layoutItem()->sig_menuShow();
        QCOMPARE(shows.size(), 1);
        // The size item's signal is not passed on, so the count stays at the one show announced
        // for the layout item.
        emit bar.sizeItem()->sig_menuShow();
        QCOMPARE(shows.size(), 1);
        bar.slot_menuShow();   // no effect
        QCOMPARE(shows.size(), 1);
    }

    void contextMenuClosesTheItemsMenus()
    {
        auto bar = shownToolBar(1600);
        QVERIFY(bar);
        bar->layoutItem()->alignMenu()->show();
        bar->operateItem()->optMenu()->show();
        bar->hideMenus();
        QVERIFY(!bar->layoutItem()->alignMenu()->isVisible());
        QVERIFY(!bar->operateItem()->optMenu()->isVisible());
    }

    // --- scrolling ---------------------------------------------------------------------------

    void wideWindowShowsNoScrollButtons()
    {
        auto bar = shownToolBar(3000);
        QVERIFY(bar);
        QVERIFY(!bar->leftButton()->isVisible());
        QVERIFY(!bar->rightButton()->isVisible());
    }

    void scrollButtonsShowWhereTheRowGoesOn()
    {
        auto bar = shownToolBar(500);
        QVERIFY(bar);
        QScrollBar* scroll = bar->scrollArea()->horizontalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        QVERIFY(!bar->leftButton()->isVisible());
        QVERIFY(bar->rightButton()->isVisible());
        QCOMPARE(bar->rightButton()->x(), bar->width() - bar->rightButton()->width() - 4);
        // Moving the scroll bar itself must switch the buttons, without a click on either of them.
        scroll->setValue(scroll->maximum());
        QVERIFY(bar->leftButton()->isVisible());
        QVERIFY(!bar->rightButton()->isVisible());
    }

    void oneClickScrollsAtMostTwoHundredPixels()
    {
        auto bar = shownToolBar(500);
        QVERIFY(bar);
        QScrollBar* scroll = bar->scrollArea()->horizontalScrollBar();
        QVERIFY(scroll->maximum() > 300);
        QTest::mouseClick(bar->rightButton(), Qt::LeftButton);
        QTRY_COMPARE(scroll->value(), 200);
        // Reaching 200 is not enough, as the row could still be moving. The value is compared
        // again once the timer has stopped, which would reveal a step too many. The maximum above
        // 300 keeps this first click away from the clamp.
        QTRY_VERIFY(!scrollTimerRuns(*bar));
        QCOMPARE(scroll->value(), 200);
        // 70 pixels before the end: the last step is clamped.
        scroll->setValue(scroll->maximum() - 70);
        QTest::mouseClick(bar->rightButton(), Qt::LeftButton);
        QTRY_COMPARE(scroll->value(), scroll->maximum());
        QTRY_VERIFY(!scrollTimerRuns(*bar));
        // At the start the left button does nothing.
        scroll->setValue(0);
        QTest::mouseClick(bar->leftButton(), Qt::LeftButton);
        // That nothing happens cannot be polled for, so a short wait gives a wrongly started timer
        // the time to move the row.
        QTest::qWait(30);
        QCOMPARE(scroll->value(), 0);
    }

    void secondQuickClickRestartsTheCount()
    {
        auto bar = shownToolBar(400);
        QVERIFY(bar);
        QScrollBar* scroll = bar->scrollArea()->horizontalScrollBar();
        if (scroll->maximum() < 500)
            QSKIP("the row is not long enough on this display");
        QTest::mouseClick(bar->rightButton(), Qt::LeftButton);
        QTRY_VERIFY(scroll->value() >= 40);
        const int atSecond = scroll->value();
        QTest::mouseClick(bar->rightButton(), Qt::LeftButton);
        // The second click counts its 200 pixels from where the row is then. Read at 40, the row
        // must end between 240 and 280; an ignored click would stop at 200, and adding the 160
        // still left would reach 400. The 40 pixels of slack cover movement between the reading
        // and the click.
        QTRY_VERIFY(scroll->value() >= atSecond + 200);
        QTest::qWait(80);
        QVERIFY(scroll->value() <= atSecond + 240);
    }

    void distortionSetUpScrollsTheItemIntoViewFirst()
    {
        auto bar = shownToolBar(400);
        QVERIFY(bar);
        QScrollBar* scroll = bar->scrollArea()->horizontalScrollBar();
        QCOMPARE(scroll->value(), 0);
        // The value is checked without waiting, so the row has to be scrolled while the signal is
        // being emitted. At a width of 400 the warp item must then lie wholly inside the viewport.
        emit bar->sig_setUpDistort();
        QVERIFY(scroll->value() > 0);
        const QRect viewport = bar->scrollArea()->viewport()->rect();
        const QPoint warp = bar->warpItem()->mapTo(bar->scrollArea()->viewport(), QPoint(0, 0));
        QVERIFY(viewport.contains(QRect(warp, bar->warpItem()->size())));
    }

    // --- colour lists at first show --------------------------------------------------------

    void firstShowFetchesTheListsOnceAndDeviceChangesFetchAgain()
    {
        HttpTestServer server;
        useServer(server);
        server.setJsonReply("POST", "/paintingBrush/queryList", QJsonObject{{"data", QJsonArray{}}});
        // Bars shown by earlier tests may have used up the one fetch, so it is reset after the
        // server is in place and before the first show. The server is declared ahead of the bars
        // and therefore outlives them.
        CanvasToolBar::resetListFetch();
        auto first = shownToolBar(800);
        QVERIFY(first);
        QTRY_COMPARE(server.requests().size(), 2);
        first->hide();
        first->show();
        auto second = shownToolBar(800);
        QVERIFY(second);
        QTest::qWait(50);
        QCOMPARE(server.requests().size(), 2);

        // A device change fetches again even though the lists were already loaded, taking the
        // total from 2 to 4, and the operate menu is rebuilt for the new family.
        useMachineFamily(QStringLiteral("T8"));
        second->onDeviceChanged(Common::Instance()->getCurrentDevice());
        QTRY_COMPARE(server.requests().size(), 4);
        QVERIFY(menuRows(second->operateItem()->optMenu()).contains(QStringLiteral("foilTransfer")));
    }

    void deviceChangeWithoutRowChangesNothing()
    {
        // initWin() is left out on purpose: there are no items yet, and each of these calls must
        // cope with that and must not create the row.
        CanvasToolBar bar;
        bar.onDeviceChanged(Common::Instance()->getCurrentDevice());
        bar.setMetric(true);
        bar.toolBarChange(QVariantHash());
        QVERIFY(!bar.operateItem());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
FERROW_TEST_MAIN(TestCanvasToolBar)
#include "tst_canvastoolbar.moc"
