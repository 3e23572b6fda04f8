/*
 * Checks the make page on its own, without a machine: its two faces, zoom, copies, plate strip,
 * card drags, scroll bars, guide overlay and the names it offers to Qt's meta-object system. Each
 * test gets a new page of 1200 x 800 from init() and most call show(), because isVisible() is
 * false for a control whose window isn't shown. Many tests set the page's fields by hand or emit
 * the canvas's signals to reach a state without a cut or a real drag. The guide flag, the overlay
 * and the first-show flag belong to the whole process; cleanup() restores the first two, while the
 * third ties one test to the first place.
 */
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include "canvasview.h"
#include "gridpreviewpage.h"
#include "klbeginner.h"
#include "klflowlayout.h"
#include "makehideelementlistframe.h"
#include "makeindicator.h"
#include "platepushbutton.h"
#include "sharedmetatypes.h"
#include "trackqueue.h"

#include <QButtonGroup>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

using namespace PageTest;

namespace {

// The page properties the tracking library adds to every later event.
QJsonObject trackedPage()
{
    // The properties come as a tree of the tracking library's own type; writing them out as text
    // and parsing that again allows a lookup by key with Qt's types.
    const std::string json =
        sensors_analytics::utils::ObjectNode::ToJson(sensors_analytics::TrackQueue::instance().superProperties());
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// An element made from a single rectangle, keyed by index. The flag is set on the element and on
// its paths, so the two levels agree about what is hidden.
ELEMENT_INFO visibleElement(int index, const QRectF& rect, bool visible = true)
{
    ELEMENT_INFO e = MakePageWindow::toElementInfo(leaf(rect), index);
    e.isVisible = visible;
    for (PATH_INFO& path : e.pathList)
        path.isVisible = visible;
    return e;
}

// The data of a card drag: an entry of the card format, which marks it as a card, and the card's
// index as text under "index". The caller owns the result and wraps it in a unique_ptr.
QMimeData* cardMime(const QByteArray& index)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(MakePageWindow::kCardMimeType), MakePageWindow::kCardMimeType);
    mime->setData(QStringLiteral("index"), index);
    return mime;
}

}

class TestMakePageWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Must stay the first test. Slots run in the order of declaration, and the flag it reads is
    // static, so any earlier test that shows a page would have used it up.
    void firstShowRefitsOncePerRun();
    void freshPageShowsItsStart();
    void facesShowAndHideTheControls();
    void facesRegisterThePageForTracking_data();
    void facesRegisterThePageForTracking();
    void hiddenButtonShowsWithHiddenElements_data();
    void hiddenButtonShowsWithHiddenElements();
    void resetLeavesOneCopyWithoutApplying();
    void pressOutsideEndsACardDrag_data();
    void pressOutsideEndsACardDrag();
    void dropIndexFromCardData_data();
    void dropIndexFromCardData();
    void foreignDragsAreRefused();
    void stripWidthByFreeWidth_data();
    void stripWidthByFreeWidth();
    void stripHiddenWhileCutting();
    void allPlatesButtonShowsTheGrid();
    void guideFocusResetRules_data();
    void guideFocusResetRules();
    void cuttingMaskIsOneWidgetOverThePage();
    void zoomButtonsStopAtTheirLimits_data();
    void zoomButtonsStopAtTheirLimits();
    void zoomReportedByTheCanvas_data();
    void zoomReportedByTheCanvas();
    void copiesButtonsStopAtTheirLimits_data();
    void copiesButtonsStopAtTheirLimits();
    void copiesApplyWithTheFieldDisconnected();
    void copiesFieldTakesSignedDigitsOnly_data();
    void copiesFieldTakesSignedDigitsOnly();
    void typedCopiesAreClamped_data();
    void typedCopiesAreClamped();
    void hiddenListStaysInsideThePage_data();
    void hiddenListStaysInsideThePage();
    void barsFollowTheViewWithoutMovingIt();
    void wheelStepsStopAtTheBarMaximum();
    void hiddenBarIgnoresTheWheel();
    void stripBarsMirrorEachOtherOnce();
    void elementsChangedOnTheCanvasReachTheCurrentMat();
    void slotsWithDefaultsAreInvokableShort_data();
    void slotsWithDefaultsAreInvokableShort();
    void shortSignalOverloadsCarryTheirDefaults();
    void declaredOnlySignalsStaySilent();
    void recordTypesAreRegistered_data();
    void recordTypesAreRegistered();
    void indicatorDrawsItsTwoForms();

private:
    // Shows the page, waits until it is on screen and makes it the active window, which typing
    // into the copies field needs.
    void show();
    std::unique_ptr<MakePageWindow> m_page;
    QTranslator m_translator;
    // Holds the files of the usage queue and removes them when the test object goes.
    QTemporaryDir m_trackDir;
};

// The translation must be installed before the first page is built, as the tests compare English
// texts. The usage queue is started here once and shared by every page of the run.
void TestMakePageWindow::initTestCase()
{
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    registerSharedMetaTypes();
    Common::Instance()->setGuideing(false);
    // the usage queue without a sending worker keeps what it is given
    QVERIFY(m_trackDir.isValid());
    QVERIFY(sensors_analytics::TrackQueue::instance().init(m_trackDir.filePath(QStringLiteral("staging")).toStdString(),
                                                           std::string(), "test-id", false, 1000));
}

void TestMakePageWindow::init()
{
    m_page = std::make_unique<MakePageWindow>();
    m_page->resize(1200, 800);
}

// The guide flag and the overlay outlive the page. A guide test that left them behind would change
// how the next page behaves, so they are reset whether the test passed or failed.
void TestMakePageWindow::cleanup()
{
    m_page.reset();
    Common::Instance()->setGuideing(false);
    Kalvo::KLBeginner::release();
}

void TestMakePageWindow::show()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QApplication::setActiveWindow(m_page.get());
}

void TestMakePageWindow::firstShowRefitsOncePerRun()
{
    // the first test of the run: no page has been shown yet
    QVERIFY(MakePageWindow::isFirstShowPending());
    show();
    QVERIFY(!MakePageWindow::isFirstShowPending());
    MakePageWindow second;
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QVERIFY(!MakePageWindow::isFirstShowPending());
}

// The state of a page nobody has touched. The positions follow from 1200 x 800: 320 pixels at the
// left are kept for the cards, and the floating controls stand 20 pixels from the edges, which
// puts the zoom frame at (340, 740).
void TestMakePageWindow::freshPageShowsItsStart()
{
    show();
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("1"));
    QCOMPARE(m_page->countEdit()->text(), QStringLiteral("1"));
    QVERIFY(!m_page->countSubButton()->isEnabled());
    QVERIFY(m_page->countAddButton()->isEnabled());
    QVERIFY(!m_page->hiddenButton()->isVisible());
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("100%"));
    // The zoom is kept as a number in this property beside the text; the zoom tests set it to
    // choose where a click starts from.
    QCOMPARE(m_page->scaleButton()->property("scale").toInt(), 100);
    QCOMPARE(m_page->currentIndex(), 1);
    QCOMPARE(m_page->makeCount(), 1);
    // words, not keys
    QCOMPARE(m_page->nextButton()->text(), QStringLiteral("Next"));
    QVERIFY(!m_page->nextButton()->text().startsWith(QLatin1String("cut_")));
    for (QLabel* label : m_page->materSetFrame()->findChildren<QLabel*>())
        QVERIFY2(!label->text().startsWith(QLatin1String("cut_")), qPrintable(label->text()));
    QVERIFY(!m_page->hiddenButton()->text().startsWith(QLatin1String("cut_")));
    // the floating controls sit where the show placed them
    QCOMPARE(m_page->scaleFrame()->pos(), QPoint(320 + 20, 800 - 40 - 20));
    QCOMPARE(m_page->nextButton()->pos(),
             QPoint(1200 - 20 - m_page->nextButton()->width(), 800 - m_page->nextButton()->height() - 20));
    QCOMPARE(m_page->stackedWidget()->currentIndex(), 0);
    QVERIFY(!m_page->indicator()->isVisible());
    QCOMPARE(m_page->scrollTimer()->interval(), 50);
    QVERIFY(!m_page->materButtonGroup()->exclusive());
}

// Going to the cutting face hides the controls and sets the counters of the run to zero; coming
// back shows the controls and enables the cards. The counters and the field get odd values first,
// so that a call that does nothing can't pass.
void TestMakePageWindow::facesShowAndHideTheControls()
{
    show();
    m_page->m_cutSeconds = 9;
    m_page->m_paintCount = 4;
    m_page->m_toolCount = 2;
    m_page->showMakeView(false);
    QVERIFY(!m_page->nextButton()->isVisible());
    QVERIFY(!m_page->hiddenButton()->isVisible());
    QVERIFY(!m_page->scaleFrame()->isVisible());
    QCOMPARE(m_page->m_cutSeconds, 0);
    QCOMPARE(m_page->m_paintCount, 0);
    QCOMPARE(m_page->m_toolCount, 0);

    m_page->materSetFrame()->setEnabled(false);
    m_page->countEdit()->setText(QStringLiteral("7"));
    m_page->showMakeView(true);
    QVERIFY(m_page->nextButton()->isVisible());
    QVERIFY(m_page->materSetFrame()->isEnabled());
    QVERIFY(m_page->scaleFrame()->isVisible());
    QVERIFY(m_page->countEdit()->isVisible());
    QVERIFY(m_page->countAddButton()->isVisible());
    QVERIFY(m_page->countSubButton()->isVisible());
    QVERIFY(!m_page->countLabel()->isVisible());
    // The label stays hidden on this face but already takes over the text of the field, 7.
    QCOMPARE(m_page->countLabel()->text(), QStringLiteral("7"));
}

void TestMakePageWindow::facesRegisterThePageForTracking_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("preview") << true << "ferpc00017" << "cut_preview" << QString::fromUtf8("制作预览页");
    QTest::newRow("execute") << false << "ferpc00018" << "cut_execute" << QString::fromUtf8("制作执行页");
}

void TestMakePageWindow::facesRegisterThePageForTracking()
{
    QFETCH(bool, preview);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, title);
    // The other face is registered first. The properties are shared by the whole run, so without
    // this the values could be left over from an earlier test.
    m_page->showMakeView(!preview);
    m_page->showMakeView(preview);
    const QJsonObject page = trackedPage();
    QCOMPARE(page.value(QStringLiteral("page_code")).toString(), code);
    QCOMPARE(page.value(QStringLiteral("page_name")).toString(), name);
    QCOMPARE(page.value(QStringLiteral("$title")).toString(), title);
}

void TestMakePageWindow::hiddenButtonShowsWithHiddenElements_data()
{
    QTest::addColumn<bool>("withHidden");
    QTest::newRow("all shown") << false;
    QTest::newRow("one hidden") << true;
}

void TestMakePageWindow::hiddenButtonShowsWithHiddenElements()
{
    QFETCH(bool, withHidden);
    show();
    // The second element is the one that changes: with the row "one hidden" it gets visible false.
    // The data must be on the canvas before showMakeView(), which decides about the button.
    QMap<int, ELEMENT_INFO> elements{{0, visibleElement(0, QRectF(10, 10, 50, 50))},
                                     {1, visibleElement(1, QRectF(90, 10, 50, 50), !withHidden)}};
    m_page->canvasView()->resetElementDatas(elements);
    m_page->showMakeView(true);
    QCOMPARE(m_page->hiddenButton()->isVisible(), withHidden);
    if (withHidden) {
        QCOMPARE(m_page->hiddenButton()->x(), m_page->scaleFrame()->width() + 320 + 36);
        QCOMPARE(m_page->hiddenButton()->y(), 800 - m_page->hiddenButton()->height() - 20);
    }
}

// Brings the page far from its start, with 5 copies and the controls disabled or hidden, then
// resets it. The reset writes 1 into the field but must not start an apply, as there is nothing
// left to lay out.
void TestMakePageWindow::resetLeavesOneCopyWithoutApplying()
{
    show();
    m_page->makeApply(5);
    m_page->countEdit()->setText(QStringLiteral("5"));
    m_page->countSubButton()->setEnabled(true);
    m_page->countAddButton()->setEnabled(false);
    m_page->nextButton()->setEnabled(false);
    m_page->scaleFrame()->hide();
    // Set after makeApply(5), so that its count covers only the reset and the edit that follows.
    QSignalSpy loading(m_page.get(), &MakePageWindow::sig_showLoading);

    m_page->resetMakeState();
    QCOMPARE(m_page->countEdit()->text(), QStringLiteral("1"));
    QCOMPARE(m_page->makeCount(), 1);
    QVERIFY(!m_page->countSubButton()->isEnabled());
    QVERIFY(m_page->countAddButton()->isEnabled());
    QVERIFY(m_page->nextButton()->isVisible() && m_page->nextButton()->isEnabled());
    QVERIFY(m_page->scaleFrame()->isVisible());
    // After a reset no card is current, which is -1 here, unlike the 1 of a fresh page.
    QCOMPARE(m_page->currentIndex(), -1);
    QVERIFY(m_page->materSetMap().isEmpty());
    QCOMPARE(loading.count(), 0);
    // the field still applies what is typed afterwards
    m_page->countEdit()->setText(QStringLiteral("3"));
    emit m_page->countEdit()->editingFinished();
    QCOMPARE(loading.count(), 1);
    QCOMPARE(m_page->makeCount(), 3);
}

void TestMakePageWindow::pressOutsideEndsACardDrag_data()
{
    QTest::addColumn<bool>("outside");
    QTest::newRow("in another window") << true;
    QTest::newRow("on the page") << false;
}

// Acts out a card drag that lost its end. A press in another window must take the indicator out
// and stop the scrolling; a press on the page must leave both alone, since the drop may still
// come.
void TestMakePageWindow::pressOutsideEndsACardDrag()
{
    QFETCH(bool, outside);
    show();
    m_page->move(0, 0);
    QWidget other;
    other.resize(200, 200);
    // Below the page, which ends at y = 800, so the press really hits the other window.
    other.move(1000, 1000);
    if (outside) {
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.raise();
    }
    // a card drag in progress: indicator in the column, the column scrolling
    m_page->materFlowLayout()->insertWidget(0, m_page->indicator());
    m_page->indicator()->show();
    m_page->m_scrollDirection = 2;
    m_page->scrollTimer()->start();

    QWidget* target = outside ? &other : m_page->materSetFrame();
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
    // Read between press and release: the release stops the timer as well, and reading it later
    // would not show which of the two did so.
    const bool scrolling = m_page->scrollTimer()->isActive();
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
    if (outside) {
        QCOMPARE(m_page->scrollDirection(), 1);
        QVERIFY(!scrolling);
        // An index of -1 means the layout no longer holds the indicator; being hidden alone would
        // still leave it an item there.
        QCOMPARE(m_page->materFlowLayout()->indexOf(m_page->indicator()), -1);
        QVERIFY(!m_page->indicator()->isVisible());
    } else {
        QCOMPARE(m_page->materFlowLayout()->indexOf(m_page->indicator()), 0);
        QVERIFY(scrolling);
        // the release on the page stops the scrolling, the indicator stays for the drop
        QVERIFY(!m_page->scrollTimer()->isActive());
    }
}

// Text that is not a whole number in the range of an int counts as 0. The last row makes sure that
// a huge value from a drag is refused like a short one.
void TestMakePageWindow::dropIndexFromCardData_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("a number") << QByteArray("7") << 7;
    QTest::newRow("not a number") << QByteArray("seven") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("number with text") << QByteArray("3x") << 0;
    QTest::newRow("too large for an int") << QByteArray("99999999999999999999") << 0;
    QTest::newRow("a megabyte of digits") << QByteArray(1 << 20, '9') << 0;
}

void TestMakePageWindow::dropIndexFromCardData()
{
    QFETCH(QByteArray, index);
    QFETCH(int, expected);
    std::unique_ptr<QMimeData> mime(cardMime(index));
    QCOMPARE(MakePageWindow::cardDropIndex(mime.get()), expected);
    QMimeData text;
    text.setText(QStringLiteral("index"));
    text.setData(QStringLiteral("index"), index);
    // The same index without the card format gives -1, as does null data. The caller can therefore
    // tell a drag that is no card from a card with an unreadable index, which is 0.
    QCOMPARE(MakePageWindow::cardDropIndex(&text), -1);
    QCOMPARE(MakePageWindow::cardDropIndex(nullptr), -1);
}

// Events built by hand have no source widget, just like a drag from another process. The right
// format alone must not be enough, and the drop is refused on its own account, even though the
// enter was refused before it.
void TestMakePageWindow::foreignDragsAreRefused()
{
    show();
    std::unique_ptr<QMimeData> mime(cardMime("1"));
    // no source card of this page: another window or process sent it
    QDragEnterEvent enter(QPoint(400, 400), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_page.get(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(400, 400), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_page.get(), &drop);
    QVERIFY(!drop.isAccepted());
}

void TestMakePageWindow::stripWidthByFreeWidth_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::newRow("wide page: the all-plates button only") << 1200;
    QTest::newRow("free width below that") << 460;
}

// The strip takes its 111 pixels or 70 percent of the width beside the cards, whichever is less.
// At 1200 that share is 616, so the strip is 111 wide and starts at (880 - 111) / 2 + 320 = 704.
void TestMakePageWindow::stripWidthByFreeWidth()
{
    QFETCH(int, pageWidth);
    m_page->resize(pageWidth, 700);
    show();
    m_page->layoutPlateStrip();
    // the page keeps the width its layout allows: the strip follows that width
    const int freeWidth = int(float((m_page->width() - 320) * 0.7));
    const int stripWidth = qMin(111, freeWidth);
    // Guards the narrow row: if the layout kept the page so wide that the strip had its full
    // width, the row would test nothing new.
    if (pageWidth == 460)
        QVERIFY(stripWidth < 111);
    QFrame* strip = m_page->plateStripFrame();
    QCOMPARE(strip->width(), stripWidth);
    QCOMPARE(strip->height(), 98);
    QCOMPARE(strip->x(), (m_page->width() - 320 - stripWidth) / 2 + 320);
    QCOMPARE(strip->y(), 700 - 98 - 76);
    QVERIFY(strip->isVisible());
    QVERIFY(m_page->allPlatesButton()->isChecked());
}

void TestMakePageWindow::stripHiddenWhileCutting()
{
    show();
    m_page->m_bCutting = true;
    m_page->layoutPlateStrip();
    QVERIFY(!m_page->plateStripFrame()->isVisible());
    // Clears the cutting flag, so the next layout shows the strip again.
    m_page->resetCutState();
    m_page->layoutPlateStrip();
    QVERIFY(m_page->plateStripFrame()->isVisible());
}

void TestMakePageWindow::allPlatesButtonShowsTheGrid()
{
    show();
    // The grid is the second page of the stack. The controls that work on a single mat go away
    // with the canvas, and the button stays checked although it was checked before the click.
    QTest::mouseClick(m_page->allPlatesButton(), Qt::LeftButton);
    QCOMPARE(m_page->stackedWidget()->currentIndex(), 1);
    QVERIFY(!m_page->scaleFrame()->isVisible());
    QVERIFY(!m_page->hiddenButton()->isVisible());
    QVERIFY(!m_page->hideElementFrame()->isVisible());
    QVERIFY(m_page->allPlatesButton()->isChecked());
}

void TestMakePageWindow::guideFocusResetRules_data()
{
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("cutting");
    QTest::addColumn<bool>("focusCleared");
    QTest::newRow("no guide") << false << false << false;
    QTest::newRow("no guide while cutting") << false << true << false;
    QTest::newRow("guide, no cut") << true << false << false;
    QTest::newRow("guide while cutting") << true << true << true;
}

// The mask goes in each of the four rows, but the overlay's focus is cleared only when a guide
// runs and a cut is under way. The focus area set here is not empty, so an untouched overlay can
// be told from a cleared one.
void TestMakePageWindow::guideFocusResetRules()
{
    QFETCH(bool, guide);
    QFETCH(bool, cutting);
    QFETCH(bool, focusCleared);
    show();
    m_page->showCuttingMask();
    Kalvo::KLBeginner::instance()->setFocusArea(QRect(10, 20, 30, 40), 5, false, false,
                                                Kalvo::KLBubbleWidget::ArrowNone, QString(), QString(), false);
    Common::Instance()->setGuideing(guide);
    m_page->m_bCutting = cutting;
    m_page->clearGuideFocus();
    QVERIFY(!m_page->cuttingMask()->isVisible());
    Kalvo::KLBeginner* overlay = Kalvo::KLBeginner::instance();
    QCOMPARE(overlay->focusRect().isEmpty(), focusCleared);
    if (focusCleared)
        QVERIFY(overlay->passThrough());
}

// Calling showCuttingMask() again must reuse the widget and fit it to the page's new size. A
// second mask would leave the first one lying over the page when the cut ends.
void TestMakePageWindow::cuttingMaskIsOneWidgetOverThePage()
{
    show();
    m_page->showCuttingMask();
    QWidget* mask = m_page->cuttingMask();
    QVERIFY(mask && mask->isVisible());
    m_page->resize(900, 600);
    m_page->showCuttingMask();
    QCOMPARE(m_page->cuttingMask(), mask);
    QCOMPARE(mask->geometry(), QRect(0, 0, 900, 600));
    QCOMPARE(mask->styleSheet(), QStringLiteral("border:none;background-color: rgba(255, 255, 255, 0.6);"));

    // a running guide loses its overlay under the mask
    QPointer<Kalvo::KLBeginner> overlay = Kalvo::KLBeginner::instance();
    Common::Instance()->setGuideing(true);
    m_page->showCuttingMask();
    QTRY_VERIFY(!overlay);
}

// Zoom runs from 30 to 600 in steps of 10, and the last step is cut short: 595 goes to 600. In the
// rows that start at a limit the click changes nothing, not even the buttons, so both stay enabled
// there.
void TestMakePageWindow::zoomButtonsStopAtTheirLimits_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("outEnabled");
    QTest::addColumn<bool>("inEnabled");
    QTest::newRow("out from 40") << 40 << false << 30 << false << true;
    QTest::newRow("out at 30") << 30 << false << 30 << true << true;
    QTest::newRow("out from 100") << 100 << false << 90 << true << true;
    QTest::newRow("in from 590") << 590 << true << 600 << true << false;
    QTest::newRow("in from 595") << 595 << true << 600 << true << false;
    QTest::newRow("in at 600") << 600 << true << 600 << true << true;
}

void TestMakePageWindow::zoomButtonsStopAtTheirLimits()
{
    QFETCH(int, start);
    QFETCH(bool, zoomIn);
    QFETCH(int, after);
    QFETCH(bool, outEnabled);
    QFETCH(bool, inEnabled);
    show();
    m_page->canvasView()->setZoom(start);
    // The start value goes to the canvas and to the button's property, so that both agree before
    // the click.
    m_page->scaleButton()->setProperty("scale", start);
    QTest::mouseClick(zoomIn ? m_page->zoomInButton() : m_page->zoomOutButton(), Qt::LeftButton);
    QCOMPARE(m_page->scaleButton()->property("scale").toInt(), after);
    QCOMPARE(m_page->canvasView()->getZoom(), after);
    QCOMPARE(m_page->zoomOutButton()->isEnabled(), outEnabled);
    QCOMPARE(m_page->zoomInButton()->isEnabled(), inEnabled);
    if (start != after)
        QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("%1%").arg(after));
}

void TestMakePageWindow::zoomReportedByTheCanvas_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("outEnabled");
    QTest::addColumn<bool>("inEnabled");
    QTest::newRow("at 30") << 30 << false << true;
    QTest::newRow("between") << 250 << true << true;
    QTest::newRow("at 600") << 600 << true << false;
}

// The other way round: the canvas reports a zoom and the page updates the text, the property and
// the buttons. Here the button of a reached limit is disabled, even if the zoom was there before.
void TestMakePageWindow::zoomReportedByTheCanvas()
{
    QFETCH(int, scale);
    QFETCH(bool, outEnabled);
    QFETCH(bool, inEnabled);
    emit m_page->canvasView()->sig_canvasScale(scale);
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("%1%").arg(scale));
    QCOMPARE(m_page->scaleButton()->property("scale").toInt(), scale);
    QCOMPARE(m_page->zoomOutButton()->isEnabled(), outEnabled);
    QCOMPARE(m_page->zoomInButton()->isEnabled(), inEnabled);
}

// Copies run from 1 to 462. An empty field counts as 0, so minus gives 1 after clamping, and 9999
// with plus comes down to 462. At a limit the button in that direction ends up disabled.
void TestMakePageWindow::copiesButtonsStopAtTheirLimits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("minusEnabled");
    QTest::addColumn<bool>("plusEnabled");
    QTest::newRow("minus at 2") << "2" << false << "1" << false << true;
    QTest::newRow("minus at 1") << "1" << false << "1" << false << true;
    QTest::newRow("minus at 5") << "5" << false << "4" << true << true;
    QTest::newRow("plus at 5") << "5" << true << "6" << true << true;
    QTest::newRow("plus at 461") << "461" << true << "462" << true << false;
    QTest::newRow("plus at 462") << "462" << true << "462" << true << false;
    QTest::newRow("minus from an empty field") << "" << false << "1" << false << true;
    QTest::newRow("plus past the limit") << "9999" << true << "462" << true << false;
}

void TestMakePageWindow::copiesButtonsStopAtTheirLimits()
{
    QFETCH(QString, start);
    QFETCH(bool, plus);
    QFETCH(QString, after);
    QFETCH(bool, minusEnabled);
    QFETCH(bool, plusEnabled);
    show();
    m_page->countEdit()->setText(start);
    // click() does nothing on a disabled button, and a fresh page starts with minus disabled, so
    // both are enabled to make the click reach the page.
    m_page->countSubButton()->setEnabled(true);
    m_page->countAddButton()->setEnabled(true);
    (plus ? m_page->countAddButton() : m_page->countSubButton())->click();
    QCOMPARE(m_page->countEdit()->text(), after);
    QCOMPARE(m_page->countSubButton()->isEnabled(), minusEnabled);
    QCOMPARE(m_page->countAddButton()->isEnabled(), plusEnabled);
    QCOMPARE(m_page->makeCount(), after.toInt());
}

void TestMakePageWindow::copiesApplyWithTheFieldDisconnected()
{
    show();
    // While an apply runs, the field finishing its edit (a prompt taking the
    // focus) must not start a second one.
    int applies = 0;
    bool inside = false;
    // The lambda runs inside the apply, as the connection is direct, and acts as the field
    // finishing an edit at that moment. If the page still listened to the field, applies would go
    // up twice for one entry. The inside flag keeps such a failure from recursing without end.
    connect(m_page.get(), &MakePageWindow::sig_showLoading, this, [&] {
        ++applies;
        if (inside)
            return;
        inside = true;
        m_page->countEdit()->setText(QStringLiteral("9"));
        emit m_page->countEdit()->editingFinished();
        inside = false;
    });

    // typed: one apply
    m_page->countEdit()->setFocus();
    QTRY_VERIFY(m_page->countEdit()->hasFocus());
    m_page->countEdit()->selectAll();
    QTest::keyClicks(m_page->countEdit(), QStringLiteral("3"));
    QTest::keyClick(m_page->countEdit(), Qt::Key_Return);
    QCOMPARE(applies, 1);
    QCOMPARE(m_page->makeCount(), 3);
    QTRY_VERIFY(!m_page->isApplying());

    // a button: one apply, never through the field's own slot
    m_page->countEdit()->setText(QStringLiteral("3"));
    m_page->countAddButton()->click();
    QCOMPARE(applies, 2);
    QCOMPARE(m_page->makeCount(), 4);
    QTRY_VERIFY(!m_page->isApplying());
    m_page->countEdit()->setText(QStringLiteral("4"));
    m_page->countSubButton()->click();
    QCOMPARE(applies, 3);
    QCOMPARE(m_page->makeCount(), 3);
    QTRY_VERIFY(!m_page->isApplying());

    // and the field takes typing again afterwards
    m_page->countEdit()->setText(QStringLiteral("6"));
    // Proves that the field is connected again after the applies; a page that forgot this would
    // ignore all later typing.
    emit m_page->countEdit()->editingFinished();
    QCOMPARE(applies, 4);
    QCOMPARE(m_page->makeCount(), 6);
}

// A refused character is dropped and the rest stays, which turns 2.5 into 25. A minus is accepted
// at the front, so a negative number can stand in the field until the edit ends and is clamped.
void TestMakePageWindow::copiesFieldTakesSignedDigitsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << "12" << "12";
    QTest::newRow("minus sign first") << "-3" << "-3";
    QTest::newRow("letters dropped") << "1a2" << "12";
    QTest::newRow("plus sign dropped") << "+5" << "5";
    QTest::newRow("minus later dropped") << "4-" << "4";
    QTest::newRow("decimal point dropped") << "2.5" << "25";
}

void TestMakePageWindow::copiesFieldTakesSignedDigitsOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    show();
    m_page->countEdit()->clear();
    QTest::keyClicks(m_page->countEdit(), typed);
    QCOMPARE(m_page->countEdit()->text(), shown);
}

// Values are clamped to 1 to 462 when the edit ends. A number too long for an int can't be read
// and becomes 1, whereas 500 can be read and becomes 462.
void TestMakePageWindow::typedCopiesAreClamped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("minusEnabled");
    QTest::addColumn<bool>("plusEnabled");
    QTest::newRow("zero") << "0" << "1" << false << true;
    QTest::newRow("negative") << "-8" << "1" << false << true;
    QTest::newRow("one") << "1" << "1" << false << true;
    QTest::newRow("between") << "40" << "40" << true << true;
    QTest::newRow("the limit") << "462" << "462" << true << false;
    QTest::newRow("past the limit") << "500" << "462" << true << false;
    QTest::newRow("too long for an int") << "12345678901234567890" << "1" << false << true;
}

void TestMakePageWindow::typedCopiesAreClamped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, minusEnabled);
    QFETCH(bool, plusEnabled);
    show();
    // Starts each row from 2 copies, so that a row ending in 1 is a real change and not the start
    // value of the page.
    m_page->makeApply(2);
    QTRY_VERIFY(!m_page->isApplying());
    m_page->countEdit()->setText(typed);
    emit m_page->countEdit()->editingFinished();
    QCOMPARE(m_page->countEdit()->text(), shown);
    QCOMPARE(m_page->countSubButton()->isEnabled(), minusEnabled);
    QCOMPARE(m_page->countAddButton()->isEnabled(), plusEnabled);
    QCOMPARE(m_page->makeCount(), shown.toInt());
}

void TestMakePageWindow::hiddenListStaysInsideThePage_data()
{
    QTest::addColumn<int>("buttonX");
    QTest::newRow("left") << 400;
    QTest::newRow("near the right edge") << 1150;
    QTest::newRow("off the right edge") << 1400;
}

// The list opens directly above the button and at its left edge as long as it fits. Near or beyond
// the right edge it is moved left until it lies inside the page.
void TestMakePageWindow::hiddenListStaysInsideThePage()
{
    QFETCH(int, buttonX);
    show();
    QMap<int, ELEMENT_INFO> elements{{0, visibleElement(0, QRectF(10, 10, 50, 50), false)}};
    m_page->canvasView()->resetElementDatas(elements);
    m_page->showMakeView(true);
    QPushButton* button = m_page->hiddenButton();
    QVERIFY(button->isVisible());
    // Moved after showMakeView(), which places the button itself and would undo an earlier move.
    button->move(buttonX, 700);
    button->click();
    MakeHideElementListFrame* list = m_page->hideElementFrame();
    QVERIFY(list->isVisible());
    QVERIFY(list->geometry().right() < m_page->width());
    QVERIFY(list->x() >= 0);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge that
    // must touch the button.
    QCOMPARE(list->geometry().bottom() + 1, button->y());
    if (buttonX + list->width() <= m_page->width())
        QCOMPARE(list->x(), buttonX);
}

void TestMakePageWindow::barsFollowTheViewWithoutMovingIt()
{
    show();
    CanvasView* view = m_page->canvasView();
    view->moveCanvas(-35, -70);
    const QTransform before = view->getTransform();
    const QRectF rect = view->getPlateViewRect();
    // The canvas reports the scroll ranges, 300 across and 0 down. A range of 0 hides the bar.
    // Setting range and value must not move the canvas, or each report would shift the view that
    // caused it.
    emit view->sig_scrollBarMaxValueChange(300, 0);
    QCOMPARE(view->getTransform(), before);
    QScrollBar* h = m_page->canvasHBar();
    QScrollBar* v = m_page->canvasVBar();
    QCOMPARE(h->maximum(), 300);
    QVERIFY(!h->isHidden());
    QVERIFY(v->isHidden());
    // The bar stands at the distance by which the mat's left edge lies outside the view, kept
    // within 0 and 300.
    QCOMPARE(h->value(), qBound(0, int(-rect.left()), 300));
    // the user's own change moves the canvas by the difference
    h->setValue(h->value() + 10);
    QCOMPARE(view->getTransform(), before * QTransform::fromTranslate(-10, 0));
}

// A step of 50 from 180 ends at 200, and the canvas moves by the 20 really travelled, not by 50.
// The next step does nothing. Going back 50 gives 150, which is 30 less than the start, so the
// canvas ends 30 below where it began.
void TestMakePageWindow::wheelStepsStopAtTheBarMaximum()
{
    show();
    CanvasView* view = m_page->canvasView();
    emit view->sig_scrollBarMaxValueChange(0, 200);
    QScrollBar* v = m_page->canvasVBar();
    v->setValue(180);   // the user's drag: the canvas follows
    const QTransform before = view->getTransform();
    emit view->sig_vBarValueChange(50);
    QCOMPARE(v->value(), 200);
    QCOMPARE(view->getTransform(), before * QTransform::fromTranslate(0, -20));
    emit view->sig_vBarValueChange(50);
    QCOMPARE(view->getTransform(), before * QTransform::fromTranslate(0, -20));
    emit view->sig_vBarValueChange(-50);
    QCOMPARE(v->value(), 150);
    QCOMPARE(view->getTransform(), before * QTransform::fromTranslate(0, 30));
}

// With nothing to scroll the wheel must not move the canvas, in either direction.
void TestMakePageWindow::hiddenBarIgnoresTheWheel()
{
    show();
    CanvasView* view = m_page->canvasView();
    emit view->sig_scrollBarMaxValueChange(0, 0);
    QVERIFY(m_page->canvasVBar()->isHidden());
    const QTransform before = view->getTransform();
    emit view->sig_vBarValueChange(50);
    emit view->sig_vBarValueChange(-50);
    QCOMPARE(view->getTransform(), before);
}

// The strip's own bar and the scroll area's bar follow each other in both directions. The counter
// shows that a change is passed on once: the value coming back is already set, and a bar emits
// valueChanged only for a new value.
void TestMakePageWindow::stripBarsMirrorEachOtherOnce()
{
    show();
    QScrollBar* area = m_page->plateScrollArea()->horizontalScrollBar();
    QScrollBar* bar = m_page->plateScrollBar();
    area->setRange(0, 500);
    QCOMPARE(bar->maximum(), 500);
    int echoes = 0;
    connect(area, &QScrollBar::valueChanged, this, [&] { ++echoes; });
    bar->setValue(120);
    QCOMPARE(area->value(), 120);
    QCOMPARE(echoes, 1);
    area->setValue(40);
    QCOMPARE(bar->value(), 40);
    QCOMPARE(echoes, 2);
}

void TestMakePageWindow::elementsChangedOnTheCanvasReachTheCurrentMat()
{
    show();
    // no current mat: the grid and the strip have nothing to update, nothing breaks
    m_page->m_curIndex = 4;
    emit m_page->canvasView()->sig_updateElementData({{0, visibleElement(0, QRectF(0, 0, 10, 10))}});
    QVERIFY(m_page->gridPreviewPage()->plates().isEmpty());
}

// For a parameter with a default value moc lists an extra, shorter signature, which calls by name
// need. The rows marked false make sure that a slot meant to get its argument has no default.
void TestMakePageWindow::slotsWithDefaultsAreInvokableShort_data()
{
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<bool>("listed");
    QTest::newRow("cutting status without the code") << QByteArray("slot_cuttingStatus(int)") << true;
    QTest::newRow("connection without passive")
        << QByteArray("slot_connectStateChanged(Kalvo::KL_DEVICE_DATA,bool)") << true;
    QTest::newRow("material check short") << QByteArray("slot_materialChecking(bool)") << true;
    QTest::newRow("failed cut without arguments") << QByteArray("slot_failedCut()") << true;
    QTest::newRow("report error short") << QByteArray("reportError(QString)") << true;
    QTest::newRow("pen report short") << QByteArray("reportMaterialInfo(MATER_PAINTBRUSHCONFIG_INFO)") << true;
    QTest::newRow("warning has no short form") << QByteArray("slot_showWarn(QString)") << false;
    QTest::newRow("T6 rate has no short form") << QByteArray("slot_updateCutCurrRateT6(int)") << false;
    QTest::newRow("T7 rate has no short form") << QByteArray("slot_updateCutCurrRateT7(float)") << false;
    QTest::newRow("select-change signal short") << QByteArray("sig_selectChange(MATER_INFO,QStringList,QString)")
                                                << true;
    QTest::newRow("switch-tool signal short") << QByteArray("sig_switchTool(int,QString,QString)") << true;
}

void TestMakePageWindow::slotsWithDefaultsAreInvokableShort()
{
    QFETCH(QByteArray, signature);
    QFETCH(bool, listed);
    const QMetaObject* meta = m_page->metaObject();
    // indexOfMethod() gives -1 for an unknown signature. Normalizing first brings the text into
    // the form in which moc stores it.
    QCOMPARE(meta->indexOfMethod(QMetaObject::normalizedSignature(signature.constData())) >= 0, listed);
    if (signature == "slot_cuttingStatus(int)")
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "slot_cuttingStatus", Q_ARG(int, 3)));
}

// Calls the short forms by name and reads the missing argument from a spy on the full signal. The
// tool's default text must be empty but not null, which toString().isEmpty() alone could not tell
// apart.
void TestMakePageWindow::shortSignalOverloadsCarryTheirDefaults()
{
    QSignalSpy tool(m_page.get(), &MakePageWindow::sig_switchTool);
    QSignalSpy select(m_page.get(), &MakePageWindow::sig_selectChange);
    QSignalSpy rate(m_page.get(), &MakePageWindow::sig_updateCutCurrRate);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "sig_switchTool", Q_ARG(int, 1), Q_ARG(QString, "#000000"),
                                      Q_ARG(QString, "_ct_jc")));
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "sig_selectChange", Q_ARG(MATER_INFO, MATER_INFO()),
                                      Q_ARG(QStringList, QStringList()), Q_ARG(QString, "GeneralBasePlate")));
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "sig_updateCutCurrRate", Q_ARG(int, 40)));
    QCOMPARE(tool.count(), 1);
    QVERIFY(!tool.first().at(3).toString().isNull());
    QVERIFY(tool.first().at(3).toString().isEmpty());
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.first().at(3).toBool(), false);
    QCOMPARE(rate.first().at(1).toBool(), false);
}

// Takes the page through its faces, a reset, a copies change, clearing and unloading, and expects
// none of these signals. Code that listens to them must not count on hearing them from these
// steps.
void TestMakePageWindow::declaredOnlySignalsStaySilent()
{
    const QList<QByteArray> names{"sig_cutLoading()",      "sig_cutTotalRate(int)", "sig_cutRate(int)",
                                  "sig_showChecking()",    "sig_showWarn(QString)", "sig_checkingMaterialSuccess()",
                                  "loginFromInvalidLogin()", "sig_sendCommand(QByteArray)", "sig_cutNext(int)"};
    // QSignalSpy can't be copied or moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QByteArray& name : names) {
        // The leading 2 is what the SIGNAL() macro puts before a signature, needed here because
        // the names are built at run time. isValid() catches a misspelt name, which would
        // otherwise count 0 and pass.
        spies.push_back(std::make_unique<QSignalSpy>(m_page.get(), ("2" + name).constData()));
        QVERIFY2(spies.back()->isValid(), name.constData());
    }
    show();
    m_page->showMakeView(true);
    m_page->showMakeView(false);
    m_page->resetMakeState();
    m_page->countAddButton()->click();
    m_page->clearData();
    m_page->makeUnload();
    m_page->hide();
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);
}

// The names must match those used at registration letter for letter, the map type without a space
// after the comma included. Queued connections and calls by name look the types up this way.
void TestMakePageWindow::recordTypesAreRegistered_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char* name : {"BASE_PLATE_DATA", "ADAPTER_SIZES_DATA", "PAPER_DATA", "MATER_KNIFECONFIG_INFO",
                             "MATER_PAINTBRUSHCONFIG_INFO", "MATER_INFO", "ELEMENT_INFO", "QMap<int,ELEMENT_INFO>"})
        QTest::newRow(name) << QByteArray(name);
}

void TestMakePageWindow::recordTypesAreRegistered()
{
    QFETCH(QByteArray, name);
    QVERIFY(QMetaType::type(name.constData()) != QMetaType::UnknownType);
}

// Lying, the indicator is 280 x 18; upright, it is 18 x 184. The pixels are taken at 9, the middle
// of the thickness, where the line runs, and the one at 277 shows that it reaches almost to the
// end.
void TestMakePageWindow::indicatorDrawsItsTwoForms()
{
    MakeIndicator indicator;
    QCOMPARE(indicator.size(), QSize(280, 18));
    QImage horizontal = indicator.grab().toImage();
    QCOMPARE(horizontal.pixelColor(100, 9), QColor(QStringLiteral("#2CD2DB")));
    QCOMPARE(horizontal.pixelColor(277, 9), QColor(QStringLiteral("#2CD2DB")));
    indicator.setVertical(true);
    QCOMPARE(indicator.size(), QSize(18, 184));
    QImage vertical = indicator.grab().toImage();
    QCOMPARE(vertical.pixelColor(9, 100), QColor(QStringLiteral("#2CD2DB")));
    // Near the side edge the line's plain colour must not appear, so a widget filled completely
    // with it would fail.
    QVERIFY(vertical.pixelColor(1, 10).alpha() < 255 || vertical.pixelColor(1, 10) != QColor("#2CD2DB"));
}

FERROW_TEST_MAIN(TestMakePageWindow)
#include "tst_makepagewindow.moc"
