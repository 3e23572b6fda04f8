/*
 * Runs the program's start-up pieces in one process under Qt Test, going from pure functions to
 * the whole launcher. Data tables feed the version text, translation and window size checks, while
 * the page and launcher tests spin the event loop and measure time from a widget's show event. The
 * frame, the login token, the size file and the instance guard are shared by the whole process, so
 * the last five tests depend on running in their declared order. The frame has to be looked at
 * empty before the launcher fills it, and the restart comes at the end because it gives up the
 * guard. Reading the new copy's arguments relies on /proc.
 */
#include "applauncher.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klstartuppage.h"
#include "programentry.h"
#include "testmain.h"
#include "webtest.h"

#include "common.h"
#include "klhttp.h"
#include "klsingleinstance.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>
#include <thread>
#include <sys/types.h>

namespace {

// Milliseconds from the last show event of a watched widget class.
class ShowClock : public QObject
{
public:
    // Filters on the application object, so show events of widgets not yet created are seen too.
    // It must exist before the widget is shown. The name is kept as a bare pointer, so pass a
    // string literal or something else that outlives the clock.
    explicit ShowClock(const char* className)
        : m_className(className)
    {
        qApp->installEventFilter(this);
    }
    ~ShowClock() override { qApp->removeEventFilter(this); }
    bool seen() const { return m_clock.isValid(); }
    // Meaningful once seen() is true, because an unstarted QElapsedTimer has no defined elapsed
    // time.
    qint64 elapsed() const { return m_clock.elapsed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // inherits() compares meta-object class names, so subclasses match as well. Each further
        // show restarts the clock, which lets one clock time a page that is hidden and shown
        // again.
        if (event->type() == QEvent::Show && watched->inherits(m_className))
            m_clock.start();
        // False lets the event go on to the widget; true would swallow the show.
        return false;
    }

private:
    const char* m_className;
    QElapsedTimer m_clock;
};

// Pid in the first line of a lock file, 0 when there is none.
qint64 lockOwner(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is not a number also gives 0, so a caller polling for a real pid simply keeps
    // waiting.
    return file.readLine().trimmed().toLongLong();
}

// Arguments of a running process, program first; an empty list when the process is gone. The
// kernel ends each argument with a NUL byte, and empty arguments in between are kept.
QStringList commandLineOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // One NUL is cut, not all of them: "a\0\0" becomes "a\0" and splits into "a" and "", so an
    // empty last argument survives. Without the cut, the split would add an argument that was not
    // passed.
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    QStringList arguments;
    for (const QByteArray& part : bytes.split('\0'))
        arguments << QString::fromLocal8Bit(part);
    return arguments;
}

}

// Start-up of the program inside one process: the version text, the start-up
// page's own timeline, the root frame before and after init, the window's
// sizing and size file, the launcher and the restart.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot first and the others in declaration order. A slot ending in _data
    // fills the table for its namesake, which then runs once per row.
    void initTestCase();

    void versionTextFromBuildDate_data();
    void versionTextFromBuildDate();
    void quitStopsTheTimersBelowTheRoot();
    void translatorLoadsItsTable_data();
    void translatorLoadsItsTable();
    void startupPageEndsOnItsOwnTimeline();
    void startupPageDestroyedMidwayEmitsNothing();
    void windowSizingFollowsTheScreen_data();
    void windowSizingFollowsTheScreen();
    void storedWindowSize_data();
    void storedWindowSize();
    void sizeFileHoldsTheNormalSizeOnly();
    void firstWindowFitsTheScreen_data();
    void firstWindowFitsTheScreen();

    // in this order: the frame is one per process
    void frameIsEmptyBeforeInit();
    void signOutBeforeTheWindowExists();
    void staleTokenTellsTheMainPage();
    void launcherShowsTheWindowWhenThePageEnds();
    void restartHandsItsArgumentsToTheNewCopy();
};

void TestStartup::initTestCase()
{
    WebTest::useBuiltWebFolder();
    // Tests here hide and delete top-level widgets. With the default setting, losing the last
    // window could make the application quit while later tests still need the event loop.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestStartup::versionTextFromBuildDate_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QString>("version");
    // The compiler's date format pads a one-digit day with a space, hence the two blanks; the
    // expected text has a zero there instead.
    QTest::newRow("one-digit day") << QByteArray("Mar  7 2026") << QByteArray("09:05:03")
                                   << "Ver 1.0(2026-03-07 09:05:03)";
    QTest::newRow("two-digit day") << QByteArray("Dec 17 2026") << QByteArray("23:59:59")
                                   << "Ver 1.0(2026-12-17 23:59:59)";
    QTest::newRow("leap day") << QByteArray("Feb 29 2028") << QByteArray("00:00:00")
                              << "Ver 1.0(2028-02-29 00:00:00)";
}

void TestStartup::versionTextFromBuildDate()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, time);
    QFETCH(QString, version);
    QCOMPARE(buildVersionText(date.constData(), time.constData()), version);
}

void TestStartup::quitStopsTheTimersBelowTheRoot()
{
    // The root is declared first and so destroyed last. The children on the stack have detached
    // themselves by then, and the root does not try to delete them.
    QObject root;
    QObject middle(&root);
    QTimer direct(&root);
    QTimer nested(&middle);
    QTimer named(&middle);
    named.setObjectName(QStringLiteral("heartbeat"));
    QTimer idle(&middle);
    QTimer outside;
    // idle is left unstarted so that the call also meets an inactive timer, and outside has no
    // parent, so it must keep running. The named timer checks that an object name makes no
    // difference.
    for (QTimer* timer : {&direct, &nested, &named, &outside})
        timer->start(60000);
    stopAllTimers(&root);
    QVERIFY(!direct.isActive());
    QVERIFY(!nested.isActive());
    QVERIFY(!named.isActive());
    QVERIFY(!idle.isActive());
    QVERIFY(outside.isActive());
    // A null root must be accepted; reaching the end of the test is the check.
    stopAllTimers(nullptr);
}

void TestStartup::translatorLoadsItsTable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("chinese") << "zh_CN" << "cut_LoginNow" << QStringLiteral("立即登录");
    QTest::newRow("english") << "en_US" << "cut_Cancel" << "Cancel";
    QTest::newRow("key not in the table") << "en_US" << "cut_NotThere" << "[[cut_NotThere]]";
    QTest::newRow("locale not in the table shows English") << "xx_XX" << "cut_Ok" << "OK";
    QTest::newRow("key in no locale") << "xx_XX" << "cut_NotThere" << "[[cut_NotThere]]";
}

void TestStartup::translatorLoadsItsTable()
{
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(QString, text);
    // The type has to be registered before setData(), because the QML import is resolved while the
    // component is compiled.
    registerTranslatorSingleton();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The binding of "before" is evaluated during creation, ahead of Component.onCompleted, which
    // starts the load. The callback fills "after" before it sets "done", so a true "done"
    // guarantees that the text can be read.
    component.setData(QStringLiteral(
        "import QtQml 2.15\n"
        "import TransLator 1.0\n"
        "QtObject {\n"
        "    property string before: Translator.tr('%1')\n"
        "    property string after\n"
        "    property bool done: false\n"
        "    Component.onCompleted: Translator.loadLocale('%2', function () {\n"
        "        after = Translator.tr('%1'); done = true })\n"
        "}\n").arg(key, locale).toUtf8(), QUrl());
    std::unique_ptr<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    // nothing is loaded before the table arrives
    QCOMPARE(probe->property("before").toString(), QStringLiteral("[[%1]]").arg(key));
    QTRY_VERIFY(probe->property("done").toBool());
    QCOMPARE(probe->property("after").toString(), text);
}

void TestStartup::startupPageEndsOnItsOwnTimeline()
{
    KLStartupPage page;
    ShowClock sinceShow("KLStartupPage");
    QList<QPair<QString, qint64>> emitted;
    // Records order and time, which the two spies below do not give; they serve for counting and
    // waiting. The clock is valid inside the lambdas because the page is shown before either
    // signal is due.
    connect(&page, &KLStartupPage::finished, this, [&] { emitted << qMakePair(QStringLiteral("finished"), sinceShow.elapsed()); });
    connect(&page, &KLStartupPage::sig_queryVersion, this, [&] { emitted << qMakePair(QStringLiteral("query"), sinceShow.elapsed()); });
    QSignalSpy finished(&page, &KLStartupPage::finished);
    QSignalSpy query(&page, &KLStartupPage::sig_queryVersion);

    page.showCentered();
    QVERIFY(sinceShow.seen());
    QCOMPARE(page.size(), QSize(807, 574));
    QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(page.windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred in the area left free by panels, with halves rounded down: on a free area of
    // 1920x1040 at the origin the page sits at (556, 233).
    QCOMPARE(page.pos(), QPoint(area.left() + (area.width() - 807) / 2, area.top() + (area.height() - 574) / 2));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("version_label"))->text(), QStringLiteral("V 1.9.0"));

    // wait() returns after the call that emitted the signal has unwound. A query sent from a later
    // event would therefore still be missing at the count below.
    QVERIFY(finished.wait(10000));
    // the query follows within the same call, before anything else runs
    QCOMPARE(query.count(), 1);
    QCOMPARE(emitted.size(), 2);
    QCOMPARE(emitted.at(0).first, QStringLiteral("finished"));
    QCOMPARE(emitted.at(1).first, QStringLiteral("query"));
    QVERIFY2(emitted.at(0).second >= 2600, qPrintable(QString::number(emitted.at(0).second)));

    // shown again, the whole timeline runs again; hidden in its dot phase, it still ends
    QLabel* checking = page.findChild<QLabel*>(QStringLiteral("checking_label"));
    // Hiding first makes show() deliver a new show event, which restarts the clock for the second
    // run.
    page.hide();
    page.show();
    const QString beforeDots = checking->text();
    QTRY_VERIFY_WITH_TIMEOUT(checking->text() != beforeDots, 5000);
    // Hiding leaves the clock alone, so the time checked below still counts from the second show.
    page.hide();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(query.count(), 2);
    // Each run appends "finished" and then "query", so index 2 is the second run's "finished".
    QVERIFY2(emitted.at(2).second >= 2600, qPrintable(QString::number(emitted.at(2).second)));
}

void TestStartup::startupPageDestroyedMidwayEmitsNothing()
{
    // On the heap, so that it can be deleted in the middle of its animation while the other page
    // lives on.
    auto* early = new KLStartupPage;
    KLStartupPage late;
    QSignalSpy lateFinished(&late, &KLStartupPage::finished);
    early->showCentered();
    late.showCentered();
    // destroyed while its line slides in
    QLabel* line = early->findChild<QLabel*>(QStringLiteral("checking_label"));
    // Read before the event loop runs again, so this is the position from which the line starts to
    // slide; a larger y then shows that the animation is under way.
    const int laidOut = line->y();
    QTRY_VERIFY(line->y() > laidOut);
    delete early;
    // the other page's timeline ends later than the first one's would have
    QVERIFY(lateFinished.wait(10000));
    QCOMPARE(lateFinished.count(), 1);
}

// In these rows each side of the minimum grows with the screen relative to 1920x1080, starting
// from 900x600 and not going below it. The stored size is kept when both sides are smaller than
// the screen and no smaller than the minimum; otherwise the minimum is used.
void TestStartup::windowSizingFollowsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("size");

    QTest::newRow("small screen, stored large") << QSize(1366, 768) << QSize(1920, 1080) << QSize(900, 600) << QSize(900, 600);
    QTest::newRow("small screen, default") << QSize(1366, 768) << QSize(900, 600) << QSize(900, 600) << QSize(900, 600);
    QTest::newRow("reference screen, stored fits") << QSize(1920, 1080) << QSize(1200, 800) << QSize(900, 600) << QSize(1200, 800);
    // One side that fails discards the whole stored size: the height of 700 would fit, yet the
    // result is 600 and not 700.
    QTest::newRow("stored as wide as the screen") << QSize(1920, 1080) << QSize(1920, 700) << QSize(900, 600) << QSize(900, 600);
    QTest::newRow("stored as high as the screen") << QSize(1920, 1080) << QSize(1000, 1080) << QSize(900, 600) << QSize(900, 600);
    QTest::newRow("stored below the minimum") << QSize(1920, 1080) << QSize(300, 200) << QSize(900, 600) << QSize(900, 600);
    QTest::newRow("stored nonsense") << QSize(1920, 1080) << QSize(-5, -7) << QSize(900, 600) << QSize(900, 600);
    QTest::newRow("4k screen, stored small") << QSize(3840, 2160) << QSize(1000, 700) << QSize(1800, 1200) << QSize(1800, 1200);
    QTest::newRow("4k screen, stored larger") << QSize(3840, 2160) << QSize(2400, 1500) << QSize(1800, 1200) << QSize(2400, 1500);
    QTest::newRow("1440p screen, rounded") << QSize(2560, 1440) << QSize(900, 600) << QSize(1200, 800) << QSize(1200, 800);
    // Each axis scales by itself: 900 * 1080 / 1920 is about 506 and is raised to 900, while 600 *
    // 1920 / 1080 is 1066.7 and rounds to 1067.
    QTest::newRow("narrow tall screen") << QSize(1080, 1920) << QSize(900, 600) << QSize(900, 1067) << QSize(900, 1067);
    QTest::newRow("no screen") << QSize(0, 0) << QSize(1200, 800) << QSize(900, 600) << QSize(900, 600);
}

void TestStartup::windowSizingFollowsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, stored);
    QFETCH(QSize, minimum);
    QFETCH(QSize, size);
    const KLMainFrame::WindowSizing sizing = KLMainFrame::windowSizing(screen, stored);
    QCOMPARE(sizing.minimum, minimum);
    QCOMPARE(sizing.size, size);
}

void TestStartup::storedWindowSize_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("read");

    // Must equal the start values in storedWindowSize(), since it stands for "neither number was
    // changed".
    const QSize untouched(11, 22);
    QTest::newRow("no file") << false << QByteArray() << untouched;
    QTest::newRow("empty file") << true << QByteArray() << untouched;
    QTest::newRow("width only") << true << QByteArray::fromHex("00000410") << untouched;
    // The width is complete here but must not be taken over alone; a short file changes neither
    // value.
    QTest::newRow("cut inside the height") << true << QByteArray::fromHex("00000410000002") << untouched;
    // Two big-endian 32-bit integers, as QDataStream writes them by default: 0x410 is 1040 and
    // 0x2d0 is 720.
    QTest::newRow("width and height") << true << QByteArray::fromHex("00000410000002d0") << QSize(1040, 720);
    QTest::newRow("trailing bytes") << true << QByteArray::fromHex("00000410000002d0ffff") << QSize(1040, 720);
    // The reader hands negative numbers on as they are; rejecting them is the job of
    // windowSizing(), see its "stored nonsense" row.
    QTest::newRow("negative values") << true << QByteArray::fromHex("fffffffffffffffe") << QSize(-1, -2);
}

void TestStartup::storedWindowSize()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, read);

    const QString path = KLMainFrame::windowSizeFilePath();
    // Each row ends by writing a valid file, which the "no file" row would otherwise find.
    QFile::remove(path);
    if (present) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The file closes at the end of this block, which flushes the bytes before the frame reads
        // them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    int width = 11;
    int height = 22;
    KLMainFrame::instance()->loadMainWindowSize(width, height);
    QCOMPARE(QSize(width, height), read);

    // written whole: the file holds exactly the two numbers afterwards
    QVERIFY(KLMainFrame::writeWindowSizeFile(QSize(1300, 850)));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // 0x514 is 1300 and 0x352 is 850.
    QCOMPARE(written.readAll(), QByteArray::fromHex("0000051400000352"));
}

// The size file holds the two numbers only; one written with a third
// number by an earlier version still gives its size.
void TestStartup::sizeFileHoldsTheNormalSizeOnly()
{
    const QString path = KLMainFrame::windowSizeFilePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromHex("000005140000035200000001"));
    }
    int width = 0;
    int height = 0;
    KLMainFrame::instance()->loadMainWindowSize(width, height);
    QCOMPARE(QSize(width, height), QSize(1300, 850));
    QVERIFY(KLMainFrame::writeWindowSizeFile(QSize(1300, 850)));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Eight bytes where there were twelve: the third number must be gone, not left behind the new
    // ones.
    QCOMPARE(written.readAll(), QByteArray::fromHex("0000051400000352"));
    QFile::remove(path);
}

void TestStartup::firstWindowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    // 85 percent of the free area: 1920 * 0.85 = 1632 and 1040 * 0.85 = 884. On the small screen
    // that gives 870x595, so both sides are raised to 900x600.
    QTest::newRow("full HD") << QSize(1920, 1040) << QSize(1632, 884);
    QTest::newRow("small screen") << QSize(1024, 700) << QSize(900, 600);
    QTest::newRow("4k") << QSize(3840, 2100) << QSize(3264, 1785);
    QTest::newRow("no screen") << QSize() << QSize(900, 600);
}

void TestStartup::firstWindowFitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QCOMPARE(KLMainFrame::firstWindowSize(available), size);
}

void TestStartup::frameIsEmptyBeforeInit()
{
    // Earlier tests already use this instance to load sizes, which must not create the window or a
    // manager. The launcher test further down expects several of these getters to be filled.
    KLMainFrame* frame = KLMainFrame::instance();
    QCOMPARE(frame, KLMainFrame::instance());
    QVERIFY(!frame->mainWindow());
    QVERIFY(!frame->titleMgr());
    QVERIFY(!frame->webComMgr());
    QVERIFY(!frame->canvasMgr());
    QVERIFY(!frame->userInfoMgr());
    QVERIFY(!frame->deviceMgr());

    // without a window there is no size to store
    QFile::remove(KLMainFrame::windowSizeFilePath());
    // The file was removed just before, so one found afterwards could only come from this call.
    frame->saveSizeAndCloseWebViews();
    QVERIFY(!QFile::exists(KLMainFrame::windowSizeFilePath()));
}

void TestStartup::signOutBeforeTheWindowExists()
{
    KLMainFrame* frame = KLMainFrame::instance();
    // The token belongs to the process and not to a window, so signing out has to clear it even
    // when there is no window to tell.
    KLHttp::setLoginTokenGlobal(QStringLiteral("token-of-the-last-account"));
    frame->onSignedOut();
    QCOMPARE(KLHttp::getLoginTokenGlobal(), QString());
    frame->onSignedIn(QByteArray("{}"));
    QVERIFY(!frame->mainWindow());
}

void TestStartup::staleTokenTellsTheMainPage()
{
    KLMainFrame* frame = KLMainFrame::instance();
    QSignalSpy toPage(frame, &KLMainFrame::sig_sendToPage);
    // Set beforehand so that the false at the end shows the handler reset it.
    Common::Instance()->setReFreshTokenStatus(true);
    // the network layer may say so from its own thread
    std::thread([] { emit KLHttp::notifyCenter()->requireRelogin(); }).join();
    // wait() counts signals that arrive while it runs, and the emitting thread has already ended.
    // Success therefore means the frame handled the notice later, through this thread's event
    // loop, and not inside the foreign thread.
    QVERIFY(toPage.wait(5000));
    QCOMPARE(toPage.first(), (QList<QVariant>{QStringLiteral("MainPage"), QStringLiteral("relogin"), QString()}));
    QVERIFY(!Common::Instance()->getReFreshTokenStatus());
}

void TestStartup::launcherShowsTheWindowWhenThePageEnds()
{
    // Both clocks are made before prepare(), which already shows the page.
    ShowClock sincePage("KLStartupPage");
    ShowClock sinceWindow("KLMainWindow");
    // Filled with text so that the empty result below proves prepare() wrote to it.
    QString machineType = QStringLiteral("left over");
    QVERIFY(AppLauncher::prepare(qApp, nullptr, QStringLiteral("Plotvane_en_US"), machineType));
    QVERIFY(sincePage.seen());
    // no machine used before
    QCOMPARE(machineType, QString());
    QVERIFY(!qApp->styleSheet().isEmpty());

    KLMainFrame* frame = KLMainFrame::instance();
    QPointer<KLMainWindow> window = frame->mainWindow();
    QVERIFY(window);
    QVERIFY(frame->canvasMgr());
    // the connection manager is made; its reconnect loop starts with the window
    QVERIFY(frame->deviceMgr());
    QVERIFY(!window->isVisible());
    // The page is looked up among the top-level widgets, and the QPointer turns null when it is
    // deleted, which is checked further down.
    QPointer<KLStartupPage> page;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<KLStartupPage*>(widget))
            page = candidate;
    }
    QVERIFY(page);
    QVERIFY(page->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 15000);
    QTRY_VERIFY(frame->deviceMgr()->loopTimer());
    // The difference of the two ages is the time between the two shows: a page shown 2900 ms ago
    // and a window shown 200 ms ago give 2700 ms.
    const qint64 pageShownFor = sincePage.elapsed() - sinceWindow.elapsed();
    QVERIFY2(pageShownFor >= 2600, qPrintable(QString::number(pageShownFor)));
    QTRY_VERIFY(page.isNull());
    QVERIFY(window->minimumSize().width() >= 900);
    QVERIFY(window->x() >= 0 && window->y() >= 0);
}

void TestStartup::restartHandsItsArgumentsToTheNewCopy()
{
    // Has to come first: after it returns false, this process holds the guard and its pid stands
    // in the lock file.
    QVERIFY(!isAlreadyRunning());
    KLSingleInstance& guard = processInstanceGuard();
    QVERIFY(guard.isHeld());
    const QString lock = guard.lockPath();
    QCOMPARE(lockOwner(lock), QCoreApplication::applicationPid());

    // The first entry is the old program path, which the restart replaces with the given program.
    // The rest covers a blank inside an argument, an empty argument and non-ASCII text, which a
    // command line joined into one string could lose.
    const QStringList arguments = {QStringLiteral("/where/the/old/copy/was"), QStringLiteral("--project"),
                                   QStringLiteral("two words.json"), QString(), QStringLiteral("ünïcode")};
    const qint64 pid = AppLauncher::restart(QStringLiteral(FERROW_PROGRAM), arguments);
    QVERIFY(pid > 0);
    QVERIFY(!guard.isHeld());
    // the new copy runs: it holds the guard that this one gave up
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lock), pid, 30000);
    // Read after the lock names the new pid. By then the new program is surely running, whereas a
    // freshly forked process would still show its parent's command line.
    const QStringList commandLine = commandLineOf(pid);
    QCOMPARE(commandLine.value(0), QStringLiteral(FERROW_PROGRAM));
    QCOMPARE(commandLine.mid(1), arguments.mid(1));

    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    // a normal quit gives the guard back
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(lock), 30000);
}

// Q_OBJECT is used in a source file here, so the moc output has to be included below, after the
// class is complete.
FERROW_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
