/*
 * Drives the hover-title manager with JSON payloads and checks which tooltip windows appear, when,
 * and with what text. An application-wide event filter turns the showing of a tooltip window into
 * a signal, so a test waits on that signal and measures the time until it fires. The test
 * functions depend on their declaration order: the first needs the main window to be absent, the
 * second creates it through the main frame, and the later ones use the manager that the frame then
 * holds. Those later tests start from hideAll(), because a tip left over from an earlier one would
 * change their result.
 */
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltitlemgr.h"
#include "testmain.h"
#include "webtest.h"

#include "common.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

using namespace WebTest;

namespace {

// The kit's 500 ms tooltip delay, less the timer's tolerance.
constexpr qint64 kShownNoSoonerThan = 450;
// Long enough for a scheduled tooltip to have shown.
constexpr int kNothingShowsWithin = 900;

// Matches by class name through the meta-object, so no header of the widget kit is needed. A
// closed tip that still waits for its deletion is left out.
QList<QWidget*> visibleTips()
{
    QList<QWidget*> tips;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("KLToolTipWidget") && widget->isVisible())
            tips << widget;
    }
    return tips;
}

// Includes hidden tips, which is how hideAll() can tell that closed ones have really been
// destroyed.
QList<QWidget*> allTips()
{
    QList<QWidget*> tips;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("KLToolTipWidget"))
            tips << widget;
    }
    return tips;
}

// The fallback differs from an empty string, so a tip without the label cannot pass for a tip with
// empty text, which some data rows expect.
QString tipText(QWidget* tip)
{
    auto* label = tip ? tip->findChild<QLabel*>(QStringLiteral("labContent")) : nullptr;
    return label ? label->text() : QStringLiteral("<no label>");
}

// Reports every tooltip window of the widget kit as it shows.
class TipWatcher : public QObject
{
    Q_OBJECT
public:
    TipWatcher() { qApp->installEventFilter(this); }
    ~TipWatcher() override { qApp->removeEventFilter(this); }

signals:
    void shown(QWidget* tip, QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application filter sees the event before the tip itself does, so the label must
        // already hold its text when the window is shown.
        if (event->type() == QEvent::Show && watched->inherits("KLToolTipWidget")) {
            auto* tip = static_cast<QWidget*>(watched);
            // The text travels with the signal, so a spy can still be read after the tip has been
            // deleted.
            emit shown(tip, tipText(tip));
        }
        return false;
    }
};

}

// Hover titles that pages ask for: shown as the kit's tooltip over the main
// window, only once the window exists, and hidden again by the layers.
class TestHoverTitles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void storesButDoesNotShowBeforeTheWindowExists();
    void rootFrameMakesTheTitleManager();
    void emptyPayloadShowsAndStoresNothing();
    void showsTheTitleAfterTheDelay_data();
    void showsTheTitleAfterTheDelay();
    void sameTextShowsOnceAndANewTextReplacesIt();
    void hideClearsTheDescriptionAndTheTip();
    void layersHideTheTitleASecondLater_data();
    void layersHideTheTitleASecondLater();

private:
    void hideAll();
    // Shows the description and waits for the tip; the time it took, or -1.
    qint64 showAndWait(const QString& json, const QString& text);

    // Asks the frame on each call, since the manager is null until KLMainFrame::init() has run.
    KLTitleMgr* titles() const { return KLMainFrame::instance()->titleMgr(); }

    std::unique_ptr<TipWatcher> m_watcher;
    // Outlives the test that makes it: created while there is no window, used once more after the
    // window exists, then released.
    std::unique_ptr<KLTitleMgr> m_early;
};

void TestHoverTitles::initTestCase()
{
    useBuiltWebFolder();
    qApp->setQuitOnLastWindowClosed(false);
    m_watcher = std::make_unique<TipWatcher>();
}

void TestHoverTitles::hideAll()
{
    if (titles())
        titles()->hideTitle();
    QTRY_VERIFY(visibleTips().isEmpty());
    // Closed tips go by a deferred delete, which stops a tooltip the kit has
    // scheduled meanwhile; the next request waits for them to be gone.
    QTRY_VERIFY(allTips().isEmpty());
}

qint64 TestHoverTitles::showAndWait(const QString& json, const QString& text)
{
    // The spy exists before the request goes out, so a tip that shows quickly is not missed.
    QSignalSpy shown(m_watcher.get(), &TipWatcher::shown);
    QElapsedTimer clock;
    clock.start();
    titles()->showTitle(json);
    // A wrong text gives the same -1 as a timeout. Callers that compare with 0 or with
    // kShownNoSoonerThan therefore fail in both cases.
    if (!shown.wait(5000) || shown.last().at(1).toString() != text)
        return -1;
    return clock.elapsed();
}

void TestHoverTitles::storesButDoesNotShowBeforeTheWindowExists()
{
    QVERIFY(!KLMainFrame::instance()->mainWindow());
    m_early = std::make_unique<KLTitleMgr>(nullptr);
    QSignalSpy shown(m_watcher.get(), &TipWatcher::shown);
    const QString json = QStringLiteral("{\"text\":\"Too early\"}");
    // Without a window the manager keeps the JSON unchanged; the next test shows it through
    // updateTitle().
    m_early->showTitle(json);
    QCOMPARE(m_early->description(), json);
    QVERIFY(!shown.wait(kNothingShowsWithin));
}

void TestHoverTitles::rootFrameMakesTheTitleManager()
{
    KLMainFrame* frame = KLMainFrame::instance();
    QVERIFY(!frame->titleMgr());
    frame->init(nullptr, QStringLiteral("Plotvane_en_US"), true);
    QVERIFY(titles());
    QCOMPARE(titles()->parent(), frame);
    QVERIFY(titles()->description().isEmpty());
    QVERIFY(frame->mainWindow());
    QVERIFY(QTest::qWaitForWindowExposed(frame->mainWindow()));

    // the description stored before the window existed shows now
    QSignalSpy shown(m_watcher.get(), &TipWatcher::shown);
    m_early->updateTitle();
    QVERIFY(shown.wait(5000));
    QCOMPARE(shown.last().at(1).toString(), QStringLiteral("Too early"));
    // Released first, because hideAll() tells only the frame's manager to hide and then waits
    // until the tip of this one is gone as well.
    m_early.reset();
    hideAll();
}

void TestHoverTitles::emptyPayloadShowsAndStoresNothing()
{
    hideAll();
    // A normal title comes first to prove that tips do show here; otherwise the silence after the
    // empty payload would prove nothing.
    QVERIFY(showAndWait(QStringLiteral("{\"text\":\"Weed\"}"), QStringLiteral("Weed")) >= 0);
    QCOMPARE(titles()->description(), QStringLiteral("{\"text\":\"Weed\"}"));
    hideAll();

    QSignalSpy shown(m_watcher.get(), &TipWatcher::shown);
    titles()->showTitle(QString());
    QCOMPARE(titles()->description(), QString());
    QVERIFY(!shown.wait(kNothingShowsWithin));
    QVERIFY(visibleTips().isEmpty());
}

void TestHoverTitles::showsTheTitleAfterTheDelay_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << QStringLiteral("{\"text\":\"Fläche messen ✂\"}") << QStringLiteral("Fläche messen ✂");
    QTest::newRow("with the layout keys") << "{\"text\":\"Save\",\"x\":3,\"y\":4,\"width\":80,\"height\":20,"
                                             "\"padding\":2}" << "Save";
    // From here on the payload holds no text string in a top-level object. A tip still shows, with
    // empty text, and the payload is stored as given.
    QTest::newRow("not JSON") << "Save" << "";
    QTest::newRow("text as number") << "{\"text\":5}" << "";
    QTest::newRow("top-level array") << "[{\"text\":\"Save\"}]" << "";
}

void TestHoverTitles::showsTheTitleAfterTheDelay()
{
    QFETCH(QString, json);
    QFETCH(QString, text);
    hideAll();
    const qint64 took = showAndWait(json, text);
    QVERIFY2(took >= kShownNoSoonerThan, qPrintable(QString::number(took)));
    QCOMPARE(titles()->description(), json);
    QCOMPARE(visibleTips().size(), 1);
    // kept inside the main window
    QVERIFY(KLMainFrame::instance()->mainWindow()->frameGeometry().contains(visibleTips().first()->frameGeometry()));
}

void TestHoverTitles::sameTextShowsOnceAndANewTextReplacesIt()
{
    hideAll();
    QVERIFY(showAndWait(QStringLiteral("{\"text\":\"Cut\"}"), QStringLiteral("Cut")) >= 0);
    // The guarded pointer turns null when the tip is deleted, so the checks below can tell "still
    // there" from "gone" without touching freed memory.
    QPointer<QWidget> first = visibleTips().value(0);
    QVERIFY(first);

    QSignalSpy shown(m_watcher.get(), &TipWatcher::shown);
    // The payload differs but its text does not, so the text alone decides whether a new tip is
    // due.
    titles()->showTitle(QStringLiteral("{\"text\":\"Cut\",\"x\":40}"));
    QVERIFY(!shown.wait(kNothingShowsWithin));
    QVERIFY(first && first->isVisible());

    const qint64 took = showAndWait(QStringLiteral("{\"text\":\"Draw\"}"), QStringLiteral("Draw"));
    QVERIFY2(took >= kShownNoSoonerThan, qPrintable(QString::number(took)));
    // The old tip may be hidden or already deleted at this point; both count as replaced.
    QTRY_VERIFY(!first || !first->isVisible());
    QCOMPARE(visibleTips().size(), 1);
    QCOMPARE(tipText(visibleTips().first()), QStringLiteral("Draw"));
}

void TestHoverTitles::hideClearsTheDescriptionAndTheTip()
{
    hideAll();
    QVERIFY(showAndWait(QStringLiteral("{\"text\":\"Foil\"}"), QStringLiteral("Foil")) >= 0);
    titles()->hideTitle();
    QCOMPARE(titles()->description(), QString());
    // The description is cleared within the call, while the tip may need the event loop to go
    // away, hence the retry.
    QTRY_VERIFY(visibleTips().isEmpty());
    // a hide without a title before it does no harm
    titles()->hideTitle();
    QVERIFY(visibleTips().isEmpty());
}

void TestHoverTitles::layersHideTheTitleASecondLater_data()
{
    QTest::addColumn<bool>("cover");
    QTest::newRow("mask layer") << false;
    QTest::newRow("cover layer") << true;
}

void TestHoverTitles::layersHideTheTitleASecondLater()
{
    QFETCH(bool, cover);
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    hideAll();
    QVERIFY(showAndWait(QStringLiteral("{\"text\":\"Pen\"}"), QStringLiteral("Pen")) >= 0);
    QElapsedTimer clock;
    clock.start();
    cover ? window->showCoverLayer(false, QString()) : window->showMaskLayer(false, QString());
    // The tip has to survive the call itself; a layer that hid it at once would fail here.
    QVERIFY(!visibleTips().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(visibleTips().isEmpty(), 5000);
    // Allows 50 ms of timer tolerance below one second.
    QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(titles()->description(), QString());
    // Takes the layer away again for the next row; a popup count of 0 shows that showing and
    // hiding it balance out.
    cover ? window->hideCoverLayer() : window->hideMaskLayer();
    QCOMPARE(window->openPopupCount(), 0);
}

FERROW_TEST_MAIN(TestHoverTitles)
#include "tst_hovertitles.moc"
