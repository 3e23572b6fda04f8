#include "klbeginner.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "webtest.h"

#include "commonmanager.h"
#include "klwebcommon.h"

#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

using namespace WebTest;
using Kalvo::KLBeginner;

Q_DECLARE_METATYPE(QList<int>)

namespace {

// White seen through the mask (black at 100/255).
const QColor kDimmed(155, 155, 155);
const QColor kWhite(255, 255, 255);
// The finger picture's skin, inside its fist.
const QColor kSkin(0xFF, 0xD9, 0xB3);
const QPoint kInsideFist(30, 60);

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// The overlay's own painting over a white page, without its children.
QImage paintedOverWhite(QWidget* overlay)
{
    QImage image(overlay->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    overlay->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QRect keyRect(Kalvo::SkipStep key)
{
    switch (key) {
    case Kalvo::SKIP_TUTORIALS_ENTRANCE: return QRect(20, 40, 120, 30);
    case Kalvo::SKIP_MAKE_BUTTON: return QRect(300, 100, 70, 28);
    case Kalvo::SKIP_CURRENT_MAT_ITEM: return QRect(60, 180, 90, 50);
    case Kalvo::SKIP_MAT_CONFIRM: return QRect(250, 220, 80, 30);
    }
    return QRect();
}

}

// The beginner guide's overlay on a real root frame (canvas manager and main
// window made by its init): painting, the reported target rectangles, the
// stages of skip(), the finger and the single instance.
class TestGuideOverlay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fingerPictureIsAnAnimation();
    void maskLeavesARoundedHole_data();
    void maskLeavesARoundedHole();
    void clearingTheFocusDimsEverything();
    void laterReportWins();
    void stages_data();
    void stages();
    void makeButtonIsQueriedAtTheFirstStage();
    void fingerStopsWithTheMovie();
    void releaseThenInstanceGivesAFreshOverlay();
    void skipAndNextButtons();

private:
    // The overlay over the white host, with a first hole and bubble as the
    // guide's first stage gives them.
    KLBeginner* placedOverlay(const QRect& focus = QRect(10, 10, 40, 20))
    {
        KLBeginner* overlay = KLBeginner::instance();
        m_host->show();
        overlay->setMainWidget(m_host.get());
        overlay->setGeometry(m_host->rect());
        overlay->setFocusArea(focus, 8, false, true, Kalvo::KLBubbleWidget::ArrowTop, QString(),
                              QStringLiteral("first"), true);
        return overlay;
    }
    void report(Kalvo::SkipStep key, const QRect& rect)
    {
        emit KLMainFrame::instance()->canvasMgr()->sig_getMakeBtnPosition(key, rect);
    }

    std::unique_ptr<QWidget> m_host;
};

void TestGuideOverlay::initTestCase()
{
    useBuiltWebFolder();
    qApp->setQuitOnLastWindowClosed(false);
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    Kalvo::registerQmlTypes();
    KLMainFrame::instance()->init(nullptr, QStringLiteral("Plotvane_en_US"), false);
    QVERIFY(KLMainFrame::instance()->canvasMgr());
    QVERIFY(KLMainFrame::instance()->mainWindow());
}

void TestGuideOverlay::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 300);
}

void TestGuideOverlay::cleanup()
{
    KLBeginner::release();
    flushDeletes();
    m_host.reset();
}

void TestGuideOverlay::fingerPictureIsAnAnimation()
{
    QMovie* movie = KLBeginner::instance()->fingerMovie();
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    QCOMPARE(movie->frameCount(), 2);
    QCOMPARE(movie->scaledSize(), QSize(100, 100));
    QCOMPARE(KLBeginner::instance()->maskColor(), QColor(0, 0, 0, 100));
    QVERIFY(KLBeginner::instance()->isHidden());
}

void TestGuideOverlay::maskLeavesARoundedHole_data()
{
    QTest::addColumn<QRect>("focus");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("expected");

    const QRect hole(100, 100, 80, 40);
    QTest::newRow("hole centre") << hole << QPoint(140, 120) << kWhite;
    QTest::newRow("hole near its left edge") << hole << QPoint(101, 120) << kWhite;
    QTest::newRow("rounded-off corner") << hole << QPoint(100, 100) << kDimmed;
    QTest::newRow("left of the hole") << hole << QPoint(97, 120) << kDimmed;
    QTest::newRow("far from the hole") << hole << QPoint(20, 20) << kDimmed;
    QTest::newRow("cleared focus") << QRect(0, 0, 0, 0) << QPoint(140, 120) << kDimmed;
    QTest::newRow("cleared focus at the origin") << QRect(0, 0, 0, 0) << QPoint(0, 0) << kDimmed;
    QTest::newRow("empty hole elsewhere") << QRect(50, 50, 0, 0) << QPoint(50, 50) << kDimmed;
}

void TestGuideOverlay::maskLeavesARoundedHole()
{
    QFETCH(QRect, focus);
    QFETCH(QPoint, probe);
    QFETCH(QColor, expected);

    KLBeginner* overlay = placedOverlay(focus);
    QCOMPARE(overlay->focusRect(), focus);
    const QColor seen = paintedOverWhite(overlay).pixelColor(probe);
    QVERIFY2(near(seen, expected), qPrintable(seen.name()));
}

void TestGuideOverlay::clearingTheFocusDimsEverything()
{
    KLBeginner* overlay = placedOverlay(QRect(100, 100, 80, 40));
    QVERIFY(near(paintedOverWhite(overlay).pixelColor(140, 120), kWhite));
    QVERIFY(overlay->bubble()->isVisible());

    overlay->setStepValue(3);
    overlay->skip();
    QCOMPARE(overlay->stepValue(), 4);
    QCOMPARE(overlay->focusRect(), QRect(0, 0, 0, 0));
    QVERIFY(overlay->bubble()->isHidden());
    const QImage image = paintedOverWhite(overlay);
    for (const QPoint& probe : {QPoint(0, 0), QPoint(140, 120), QPoint(101, 120), QPoint(399, 299)})
        QVERIFY2(near(image.pixelColor(probe), kDimmed), qPrintable(image.pixelColor(probe).name()));
}

void TestGuideOverlay::laterReportWins()
{
    KLBeginner* overlay = placedOverlay();
    report(Kalvo::SKIP_CURRENT_MAT_ITEM, QRect(1, 2, 3, 4));
    // recorded by the time the emit returns
    QCOMPARE(overlay->stepRects().value(Kalvo::SKIP_CURRENT_MAT_ITEM), QRect(1, 2, 3, 4));
    report(Kalvo::SKIP_CURRENT_MAT_ITEM, keyRect(Kalvo::SKIP_CURRENT_MAT_ITEM));
    report(Kalvo::SKIP_MAT_CONFIRM, keyRect(Kalvo::SKIP_MAT_CONFIRM));
    QCOMPARE(overlay->stepRects().size(), 2);
    QCOMPARE(overlay->stepRects().value(Kalvo::SKIP_CURRENT_MAT_ITEM), keyRect(Kalvo::SKIP_CURRENT_MAT_ITEM));

    overlay->setStepValue(4);
    overlay->skip();
    QCOMPARE(overlay->focusRect(), keyRect(Kalvo::SKIP_CURRENT_MAT_ITEM));
}

void TestGuideOverlay::stages_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<int>("nextStep");
    QTest::addColumn<int>("focusKey");     // -1: the first hole stays, -2: cleared
    QTest::addColumn<bool>("finger");
    QTest::addColumn<bool>("passThrough");
    QTest::addColumn<bool>("bubbleShown");

    const QList<int> all{0, 1, 4, 5};
    QTest::newRow("0 shows the entrance") << 0 << all << 1 << 0 << false << false << true;
    QTest::newRow("0 without its rectangle") << 0 << QList<int>() << 1 << -1 << false << false << true;
    QTest::newRow("1 shows Make with the finger") << 1 << all << 3 << 1 << true << true << true;
    QTest::newRow("1 without its rectangle") << 1 << QList<int>{0, 4, 5} << 3 << -1 << false << false << true;
    QTest::newRow("2 only resets") << 2 << all << 0 << -1 << false << false << true;
    QTest::newRow("3 clears") << 3 << all << 4 << -2 << false << false << false;
    QTest::newRow("4 shows the mat item") << 4 << all << 5 << 4 << false << false << true;
    QTest::newRow("4 without its rectangle") << 4 << QList<int>{5} << 5 << -1 << false << false << true;
    QTest::newRow("5 shows confirm with the finger") << 5 << all << 0 << 5 << true << false << true;
    QTest::newRow("above 5") << 6 << all << 6 << -1 << false << false << true;
    QTest::newRow("below 0") << -1 << all << -1 << -1 << false << false << true;
}

void TestGuideOverlay::stages()
{
    QFETCH(int, step);
    QFETCH(QList<int>, reported);
    QFETCH(int, nextStep);
    QFETCH(int, focusKey);
    QFETCH(bool, finger);
    QFETCH(bool, passThrough);
    QFETCH(bool, bubbleShown);

    const QRect first(10, 10, 40, 20);
    KLBeginner* overlay = placedOverlay(first);
    for (int key : reported)
        report(Kalvo::SkipStep(key), keyRect(Kalvo::SkipStep(key)));
    overlay->setStepValue(step);
    overlay->skip();

    QCOMPARE(overlay->stepValue(), nextStep);
    const QRect expectedFocus = focusKey == -1 ? first
        : focusKey == -2                      ? QRect(0, 0, 0, 0)
                                              : keyRect(Kalvo::SkipStep(focusKey));
    QCOMPARE(overlay->focusRect(), expectedFocus);
    QCOMPARE(overlay->passThrough(), passThrough);
    QCOMPARE(overlay->bubble()->isVisible(), bubbleShown);
    if (finger) {
        // 10 pixels left of the hole, centred on it
        QCOMPARE(overlay->fingerPos(),
                 QPoint(expectedFocus.left() - 110, expectedFocus.center().y() - 50));
        QCOMPARE(overlay->fingerMovie()->state(), QMovie::Running);
        const QColor seen = paintedOverWhite(overlay).pixelColor(overlay->fingerPos() + kInsideFist);
        QVERIFY2(near(seen, kSkin), qPrintable(seen.name()));
    } else {
        QVERIFY(overlay->fingerPos().isNull());
    }
}

void TestGuideOverlay::makeButtonIsQueriedAtTheFirstStage()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* bar = window->contentFrame()->findChild<QQuickWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(bar);
    QCOMPARE(bar->status(), QQuickWidget::Ready);
    CommonManager::globalWebCommon()->changeUpperBarIndex(1);
    bar->show();
    QTRY_COMPARE(bar->rootObject()->width(), qreal(bar->width()));

    KLBeginner* overlay = placedOverlay();
    report(Kalvo::SKIP_TUTORIALS_ENTRANCE, keyRect(Kalvo::SKIP_TUTORIALS_ENTRANCE));
    QVERIFY(!overlay->stepRects().contains(Kalvo::SKIP_MAKE_BUTTON));
    overlay->skip();
    QCOMPARE(overlay->stepValue(), 1);
    QCOMPARE(overlay->focusRect(), keyRect(Kalvo::SKIP_TUTORIALS_ENTRANCE));

    // the 70 x 28 button sits 30 pixels from the bar's right end, 5 from its
    // top; the rectangle grows it by 5 on each side, in the frame's coordinates
    const QPoint barInFrame = bar->mapTo(window->contentFrame(), QPoint(0, 0));
    QCOMPARE(overlay->stepRects().value(Kalvo::SKIP_MAKE_BUTTON),
             QRect(barInFrame + QPoint(bar->width() - 100 - 5, 0), QSize(80, 38)));
    window->hide();
}

void TestGuideOverlay::fingerStopsWithTheMovie()
{
    KLBeginner* overlay = placedOverlay();
    report(Kalvo::SKIP_MAKE_BUTTON, keyRect(Kalvo::SKIP_MAKE_BUTTON));
    overlay->setStepValue(1);
    overlay->skip();
    const QPoint fist = overlay->fingerPos() + kInsideFist;
    QVERIFY(near(paintedOverWhite(overlay).pixelColor(fist), kSkin));
    QSignalSpy frames(overlay->fingerMovie(), &QMovie::frameChanged);
    QVERIFY(frames.wait(5000));

    overlay->stopGuideMovie();
    QVERIFY(overlay->fingerPos().isNull());
    QCOMPARE(overlay->fingerMovie()->state(), QMovie::NotRunning);
    QVERIFY(near(paintedOverWhite(overlay).pixelColor(fist), kDimmed));
    // a stage with the finger brings it back
    overlay->setStepValue(1);
    overlay->skip();
    QVERIFY(near(paintedOverWhite(overlay).pixelColor(fist), kSkin));
}

void TestGuideOverlay::releaseThenInstanceGivesAFreshOverlay()
{
    QPointer<KLBeginner> first = placedOverlay();
    QCOMPARE(KLBeginner::instance(), first.data());
    report(Kalvo::SKIP_MAKE_BUTTON, keyRect(Kalvo::SKIP_MAKE_BUTTON));
    first->setStepValue(1);
    first->skip();
    QVERIFY(!first->fingerPos().isNull());

    KLBeginner::release();
    KLBeginner* second = KLBeginner::instance();
    QVERIFY(second != first.data());
    QCOMPARE(second->stepValue(), 0);
    QVERIFY(second->stepRects().isEmpty());
    QVERIFY(second->fingerPos().isNull());
    // the released overlay goes with the event loop
    report(Kalvo::SKIP_MAT_CONFIRM, keyRect(Kalvo::SKIP_MAT_CONFIRM));
    QVERIFY(!first.isNull());
    QCOMPARE(second->stepRects().value(Kalvo::SKIP_MAT_CONFIRM), keyRect(Kalvo::SKIP_MAT_CONFIRM));
    flushDeletes();
    QVERIFY(first.isNull());
    QCOMPARE(KLBeginner::instance(), second);
}

void TestGuideOverlay::skipAndNextButtons()
{
    KLBeginner* overlay = placedOverlay();
    QSignalSpy toPage(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    emit overlay->skipClick();
    QCOMPARE(toPage.count(), 1);
    QCOMPARE(toPage.first(), (QList<QVariant>{QStringLiteral("MainPage"), QStringLiteral("showLeaveTutorial"),
                                              QString()}));
    overlay->setStepValue(2);
    emit overlay->bubble()->sig_clickNextStep();
    QCOMPARE(overlay->stepValue(), 0);
}

FERROW_TEST_MAIN(TestGuideOverlay)
#include "tst_guideoverlay.moc"
