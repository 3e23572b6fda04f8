/*
 * Drives title tabs, window controls and the splitter as separate widgets and compares their
 * sizes, texts, icons and signal counts with fixed expectations. An application-wide style sheet
 * is loaded before the tests, because the tab measurements depend on the fonts in force. Each test
 * builds its own widgets, sets the width range or closable state first, then sends hover events or
 * clicks and reads the result back through accessors. What outlives a test is the main frame and
 * the configuration manager, both singletons, which a tab's dirty state reaches.
 */
#include "klmainframe.h"
#include "nodragsplitter.h"
#include "testmain.h"
#include "windowcontrols.h"
#include "windowtabbutton.h"

#include "klconfigmanager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitterHandle>

namespace {

void sendEnter(QWidget* widget)
{
    // The event is delivered directly and handled before sendEvent returns, so no real cursor is
    // needed and callers can check the tab's state on the next line.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(widget->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// The picture a button shows, to tell icons apart.
QImage iconImage(const QIcon& icon)
{
    // Both image helpers must ask for the same size, since the tests compare the rendered pixels
    // and not the icon objects.
    return icon.pixmap(QSize(46, 40)).toImage();
}

QImage resourceImage(const QString& path)
{
    return QIcon(path).pixmap(QSize(46, 40)).toImage();
}

}

// The title tabs and the window controls of the main window's title bar.
class TestWindowChrome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two names must change together.
    void tabWidthFollowsTitle_data();
    void tabWidthFollowsTitle();
    void longTitleIsElidedToTheTab();
    void titleJustTooWideShowsWholeInASmallerFont_data();
    void titleJustTooWideShowsWholeInASmallerFont();
    void widthRangeWaitsForTheNextTitle();
    void emptyTitleKeepsTextAndTakesMinimumWidth();
    void hoverShowsMarkOrCloseButton_data();
    void hoverShowsMarkOrCloseButton();
    void disabledTabIgnoresHover();
    void dirtyMarkShowsAtOnceOnHoveredTab();
    void dirtyStateReachesFrameAndSettings();
    void closeButtonHidesTabUnlessKept_data();
    void closeButtonHidesTabUnlessKept();
    void tabIconBecomesTheIconStyle();

    void maximiseWaitsForTheEventLoop();
    void maximiseRestoresMaximisedOrFullScreen_data();
    void maximiseRestoresMaximisedOrFullScreen();
    void controlsWithoutWindowOnlyReportClose();

    void splitterHandleCannotBeDragged();
};

void TestWindowChrome::initTestCase()
{
    QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    // Set before any tab exists, so that every width and font size measured later is taken under
    // the same style. If this slot fails, Qt Test runs none of the tests.
    qApp->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
}

void TestWindowChrome::tabWidthFollowsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("closable");
    QTest::addColumn<int>("extra");     // width beyond the text when the range allows it

    // The text is the same in both rows, so the difference of 25 px is what being closable adds to
    // the tab.
    QTest::newRow("icon, not closable") << "Untitled design" << false << 45;
    QTest::newRow("icon, closable") << "Untitled design" << true << 70;
}

void TestWindowChrome::tabWidthFollowsTitle()
{
    QFETCH(QString, title);
    QFETCH(bool, closable);
    QFETCH(int, extra);

    WindowTabButton tab;
    // The range is far wider than the title needs on either side, so neither limit hides the
    // natural width.
    tab.setWidthRange(10, 1000);
    tab.setClosable(closable);
    tab.show();
    tab.setTitle(title);
    // The 29 is added before the cut to int and taken off again, which leaves the whole pixels of
    // the text plus extra. A text of 80.6 px gives int(109.6) + 45 - 29 = 125.
    const int expected = int(10 + 16 + 3 + QFontMetricsF(tab.font()).horizontalAdvance(title)) + extra - 29;
    QCOMPARE(tab.width(), expected);
    QCOMPARE(tab.text(), title);
    QCOMPARE(tab.toolTip(), title);

    // a one-letter title takes the minimum of a realistic range
    tab.setWidthRange(100, 170);
    tab.setTitle(QStringLiteral("A"));
    QCOMPARE(tab.width(), 100);
}

void TestWindowChrome::longTitleIsElidedToTheTab()
{
    WindowTabButton tab;
    tab.setWidthRange(100, 170);
    tab.setClosable(true);
    tab.show();
    const QString title = QStringLiteral("A very long project name that cannot fit on any tab");
    tab.setTitle(title);
    QCOMPARE(tab.width(), 170);
    // U+2026 is the single ellipsis character, not three dots.
    QVERIFY(tab.text().endsWith(QChar(0x2026)));
    // A closable tab keeps 58 px beside its text, so at the maximum width of 170 the elided text
    // has 112 px. The tooltip still carries the full title.
    QVERIFY(tab.fontMetrics().horizontalAdvance(tab.text()) <= 170 - 58);
    QCOMPARE(tab.toolTip(), title);
}

void TestWindowChrome::titleJustTooWideShowsWholeInASmallerFont_data()
{
    QTest::addColumn<bool>("closable");
    QTest::addColumn<int>("reserved");   // the tab's width beside its text
    QTest::newRow("not closable") << false << 39;
    QTest::newRow("closable") << true << 58;
}

void TestWindowChrome::titleJustTooWideShowsWholeInASmallerFont()
{
    QFETCH(bool, closable);
    QFETCH(int, reserved);
    WindowTabButton tab;
    tab.setObjectName(QStringLiteral("TAB_BTN_2"));
    tab.setWidthRange(100, 180);
    tab.setClosable(closable);
    tab.show();
    tab.setTitle(QStringLiteral("Home"));
    const int natural = QFontInfo(tab.font()).pixelSize();
    // The style sheet has to give 13 px here. QFontInfo reports the size of the font really used,
    // whatever unit the font was set in.
    QCOMPARE(natural, 13);
    // a title a few pixels wider than the widest tab leaves for it
    const int room = 180 - reserved;
    const QString words = QStringLiteral("Connecter la machine de la maison");
    QString title;
    // Adds one letter at a time and stops at the first title that no longer fits: over 141 px when
    // not closable, over 122 px when closable. The source words must be wider than that room,
    // because the loop ends only when the room is exceeded.
    for (int length = 1; tab.fontMetrics().horizontalAdvance(title) <= room; ++length)
        title = words.left(length);
    // Limits the overshoot to 12 px, so the title is one that a slightly smaller font can still
    // fit.
    QVERIFY(tab.fontMetrics().horizontalAdvance(title) <= room + 12);
    tab.setTitle(title);
    QCOMPARE(tab.width(), 180);
    QCOMPARE(tab.text(), title);
    // The tab shrinks the font instead of eliding, but not below 10 px. The width check after
    // these two uses the shrunken font.
    QVERIFY(QFontInfo(tab.font()).pixelSize() < natural);
    QVERIFY(QFontInfo(tab.font()).pixelSize() >= 10);
    QVERIFY(tab.fontMetrics().horizontalAdvance(tab.text()) <= room);
    QCOMPARE(tab.toolTip(), title);

    // a short title takes the natural font again
    tab.setTitle(QStringLiteral("Home"));
    QCOMPARE(QFontInfo(tab.font()).pixelSize(), natural);
    QCOMPARE(tab.text(), QStringLiteral("Home"));
}

void TestWindowChrome::widthRangeWaitsForTheNextTitle()
{
    WindowTabButton tab;
    tab.show();
    tab.setWidthRange(100, 150);
    tab.setTitle(QStringLiteral("Home"));
    QCOMPARE(tab.width(), 100);
    tab.setWidthRange(140, 200);
    QCOMPARE(tab.width(), 100);
    // The title is unchanged, yet setting it must still apply the new range. A shortcut that
    // returns early for an equal title would leave the width at 100.
    tab.setTitle(QStringLiteral("Home"));
    QCOMPARE(tab.width(), 140);
}

void TestWindowChrome::emptyTitleKeepsTextAndTakesMinimumWidth()
{
    WindowTabButton tab;
    tab.show();
    tab.setWidthRange(100, 400);
    tab.setTitle(QStringLiteral("A rather long design name"));
    QVERIFY(tab.width() > 100);
    tab.setTitle(QString());
    // An empty title leaves the old text on the button, while the tooltip is cleared and the width
    // falls to the minimum.
    QCOMPARE(tab.text(), QStringLiteral("A rather long design name"));
    QCOMPARE(tab.toolTip(), QString());
    QCOMPARE(tab.width(), 100);
}

void TestWindowChrome::hoverShowsMarkOrCloseButton_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<bool>("closable");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("markShown");
    QTest::addColumn<bool>("closeShown");

    // The rows follow two rules: the mark shows when the tab is dirty and not hovered, and the
    // close button shows when it is hovered and either closable or dirty. A dirty tab that is not
    // closable therefore still offers its close button on hover.
    QTest::newRow("clean, closable, idle") << false << true << false << false << false;
    QTest::newRow("clean, closable, hovered") << false << true << true << false << true;
    QTest::newRow("clean, fixed, hovered") << false << false << true << false << false;
    QTest::newRow("dirty, idle") << true << false << false << true << false;
    QTest::newRow("dirty, fixed, hovered") << true << false << true << false << true;
    QTest::newRow("dirty, closable, hovered") << true << true << true << false << true;
}

void TestWindowChrome::hoverShowsMarkOrCloseButton()
{
    QFETCH(bool, dirty);
    QFETCH(bool, closable);
    QFETCH(bool, hovered);
    QFETCH(bool, markShown);
    QFETCH(bool, closeShown);

    WindowTabButton tab;
    tab.setClosable(closable);
    tab.show();
    tab.setDirty(dirty);
    QSignalSpy hoverSpy(&tab, &WindowTabButton::sig_hovered);
    QSignalSpy leaveSpy(&tab, &WindowTabButton::sig_leave);
    sendEnter(&tab);
    // The idle rows enter and then leave, so they check that leaving undoes the hover and not
    // merely that nothing happened. That is why one hover signal is expected in every row.
    if (!hovered)
        sendLeave(&tab);
    QCOMPARE(tab.dirtyMark()->isVisible(), markShown);
    QCOMPARE(tab.closeButton()->isVisible(), closeShown);
    QCOMPARE(hoverSpy.count(), 1);
    QCOMPARE(leaveSpy.count(), hovered ? 0 : 1);
}

void TestWindowChrome::disabledTabIgnoresHover()
{
    WindowTabButton tab;
    tab.setClosable(true);
    tab.show();
    tab.setDirty(true);
    tab.setEnabled(false);
    QSignalSpy hoverSpy(&tab, &WindowTabButton::sig_hovered);
    QSignalSpy leaveSpy(&tab, &WindowTabButton::sig_leave);
    // Qt still delivers enter and leave events to a disabled widget, so the tab itself has to
    // ignore them: the mark stays and neither signal is sent.
    sendEnter(&tab);
    QVERIFY(tab.dirtyMark()->isVisible());
    QVERIFY(!tab.closeButton()->isVisible());
    sendLeave(&tab);
    QCOMPARE(hoverSpy.count(), 0);
    QCOMPARE(leaveSpy.count(), 0);
}

void TestWindowChrome::dirtyMarkShowsAtOnceOnHoveredTab()
{
    WindowTabButton tab;
    tab.setClosable(true);
    tab.show();
    sendEnter(&tab);
    QVERIFY(tab.closeButton()->isVisible());
    // Becoming dirty under the cursor shows the mark straight away, although a hovered tab
    // otherwise hides it. The next leave and enter bring back the usual hover state.
    tab.setDirty(true);
    QVERIFY(tab.dirtyMark()->isVisible());
    sendLeave(&tab);
    sendEnter(&tab);
    QVERIFY(!tab.dirtyMark()->isVisible());
    QVERIFY(tab.closeButton()->isVisible());
}

void TestWindowChrome::dirtyStateReachesFrameAndSettings()
{
    WindowTabButton tab;
    QSignalSpy spy(KLMainFrame::instance(), &KLMainFrame::canvasNeedSaveChange);
    tab.setDirty(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(Kalvo::KLConfigManager::instance()->value(QStringLiteral("existenceProject")).toInt(), 1);
    QVERIFY(tab.isDirty());
    tab.setDirty(false);
    // Index 1 is the second emission, so each change of state has to send its own signal. The
    // stored value follows as 1 or 0, and the test ends with 0 in the shared configuration.
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(Kalvo::KLConfigManager::instance()->value(QStringLiteral("existenceProject")).toInt(), 0);
    QVERIFY(!tab.isDirty());
}

void TestWindowChrome::closeButtonHidesTabUnlessKept_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("plain tab") << false;
    QTest::newRow("kept on close") << true;
}

void TestWindowChrome::closeButtonHidesTabUnlessKept()
{
    QFETCH(bool, keep);
    QWidget bar;
    // The bar owns the tab and deletes it. The tab is created before the bar is shown, so it
    // becomes visible along with it.
    auto* tab = new WindowTabButton(&bar);
    tab->setClosable(true);
    tab->setKeepOnClose(keep);
    bar.show();
    // The close button appears only on hover, so the tab must be entered before the click.
    sendEnter(tab);
    QSignalSpy spy(tab, &WindowTabButton::sig_close);
    QTest::mouseClick(tab->closeButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(tab->isVisible(), keep);
}

void TestWindowChrome::tabIconBecomesTheIconStyle()
{
    WindowTabButton tab;
    // Where the native separator is a backslash, this passes a path with backslashes. The tab must
    // turn them back into slashes, which the url() in the style sheet needs.
    tab.setTabIcon(QDir::toNativeSeparators(QStringLiteral("/home/me/avatar.png")), 8);
    QCOMPARE(tab.tabIcon(), QStringLiteral("/home/me/avatar.png"));
    // Takes the first label among the tab's children, so the icon must stay ahead of any other
    // label. An empty list gives a null pointer, which the next check catches.
    const QLabel* icon = tab.findChildren<QLabel*>().value(0);
    QVERIFY(icon);
    QCOMPARE(icon->styleSheet(), QStringLiteral("border-radius: 8px;border-image: url(/home/me/avatar.png);"));
    tab.setTabIcon(QStringLiteral(":/images/main_title/head.png"), 0);
    QCOMPARE(icon->styleSheet(), QStringLiteral("border-radius: 0px;border-image: url(:/images/main_title/head.png);"));
}

void TestWindowChrome::maximiseWaitsForTheEventLoop()
{
    QWidget window;
    window.resize(400, 300);
    WindowControls controls(&window, &window);
    window.show();
    controls.maximizeButton()->click();
    // The click only schedules the maximising, so the window must be unchanged here; the retrying
    // check below then runs the event loop until it happens.
    QVERIFY(!window.isMaximized());
    QTRY_VERIFY(window.isMaximized());
    controls.updateMaximizeIcon();
    QCOMPARE(iconImage(controls.maximizeButton()->icon()), resourceImage(":/images/main_title/restore_down.png"));
}

void TestWindowChrome::maximiseRestoresMaximisedOrFullScreen_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("maximised") << false;
    QTest::newRow("full screen") << true;
}

void TestWindowChrome::maximiseRestoresMaximisedOrFullScreen()
{
    QFETCH(bool, fullScreen);
    QWidget window;
    WindowControls controls(&window, &window);
    if (fullScreen)
        window.showFullScreen();
    else
        window.showMaximized();
    controls.maximizeButton()->click();
    // Going back to normal size takes effect within the click, unlike maximising, and the icon
    // changes without a call to updateMaximizeIcon.
    QVERIFY(!window.isMaximized() && !window.isFullScreen());
    QCOMPARE(iconImage(controls.maximizeButton()->icon()), resourceImage(":/images/main_title/maximize.png"));
}

void TestWindowChrome::controlsWithoutWindowOnlyReportClose()
{
    WindowControls controls(nullptr);
    const QImage before = iconImage(controls.maximizeButton()->icon());
    QSignalSpy spy(&controls, &WindowControls::closeRequested);
    // With a null window, minimising, maximising and refreshing the icon must all do nothing; only
    // the close button still has an effect, its signal.
    controls.minimizeButton()->click();
    controls.maximizeButton()->click();
    controls.updateMaximizeIcon();
    QCOMPARE(iconImage(controls.maximizeButton()->icon()), before);
    controls.closeButton()->click();
    QCOMPARE(spy.count(), 1);
}

void TestWindowChrome::splitterHandleCannotBeDragged()
{
    NoDragSplitter splitter(Qt::Horizontal);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.resize(600, 200);
    splitter.setSizes({300, 300});
    splitter.show();
    // Read back after showing, because the splitter fits the requested 300 and 300 into 600 px
    // together with its handle.
    const QList<int> before = splitter.sizes();
    // Handle 1 lies between the two widgets; Qt keeps handle 0 hidden. The drag below would move
    // it 118 px in an ordinary splitter.
    QSplitterHandle* handle = splitter.handle(1);
    QVERIFY(handle);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(2, 50));
    QTest::mouseMove(handle, QPoint(120, 50));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(120, 50));
    QCOMPARE(splitter.sizes(), before);
}

FERROW_TEST_MAIN(TestWindowChrome)
#include "tst_windowchrome.moc"
