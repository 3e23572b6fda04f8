/*
 * Checks how a popup and the dimming layer shown with it live and die together. MaskHelper creates
 * the layer, and a MaskBinder attached to the popup links the two. A requested hide or the popup's
 * deletion takes the layer away, while a plain hide does not. The layer goes in a later turn of
 * the event loop, so the tests hold it in a QPointer and poll until that is null.
 */
#include "maskbinder.h"
#include "maskhelper.h"
#include "maskwidget.h"
#include "testmain.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace Kalvo;

namespace {

// A top-level host shown at a fixed size, with a button under where the
// layer will lie.
struct Host
{
    Host()
    {
        window.resize(400, 300);
        // Created before the window is shown, because a child added to a visible parent stays
        // hidden until it is shown itself.
        button = new QPushButton(QStringLiteral("beneath"), &window);
        button->setGeometry(10, 10, 100, 30);
        window.show();
    }
    // A popup beside the layer, both shown over the window.
    void masked()
    {
        popup = new QWidget(&window);
        layer = MaskHelper::showWithMask(&window, popup);
    }
    QWidget window;
    QPushButton* button = nullptr;
    QWidget* popup = nullptr;
    QPointer<MaskWidget> layer;
};

// Runs queued calls and deferred deletions once.
void turnEventLoop()
{
    // processEvents() leaves deferred deletions alone, so they are sent separately. Tests that
    // expect the layer to stay use this to give a wrongly closed one the chance to go.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

class TestPopupMasks : public QObject
{
    Q_OBJECT
private slots:
    void nullArgumentsMakeNothing_data();
    void nullArgumentsMakeNothing();
    void layerLooksAndSwallowsClicks();
    void layoutFormCentresPopupInLayer();
    void requestHideClosesLayerOneTurnLater();
    void hideWithoutRequestKeepsLayer();
    void pendingRequestWaitsForNextHide();
    void deletingPopupEmitsActiveResizeOnce();
    void deletingPopupAfterLayerIsGoneEmitsNothing();
    void fromFindsTheBinder();
    void safeCloseClosesOnce();
};

void TestPopupMasks::nullArgumentsMakeNothing_data()
{
    QTest::addColumn<bool>("layoutForm");
    QTest::addColumn<bool>("withParent");
    QTest::newRow("plain, no parent") << false << false;
    QTest::newRow("plain, no popup") << false << true;
    QTest::newRow("layout, no parent") << true << false;
    QTest::newRow("layout, no popup") << true << true;
}

void TestPopupMasks::nullArgumentsMakeNothing()
{
    QFETCH(bool, layoutForm);
    QFETCH(bool, withParent);
    QWidget parent;
    QWidget popup;
    // Exactly one of the two arguments is null in every row: withParent keeps the parent and drops
    // the popup, and the other way round.
    QWidget* p = withParent ? &parent : nullptr;
    QWidget* w = withParent ? nullptr : &popup;
    MaskWidget* layer = layoutForm ? MaskHelper::showWithMaskLayout(p, w) : MaskHelper::showWithMask(p, w);
    QCOMPARE(layer, nullptr);
    QVERIFY(parent.findChildren<MaskWidget*>().isEmpty());
    QCOMPARE(MaskBinder::from(&popup), nullptr);
    QVERIFY(popup.findChildren<MaskBinder*>().isEmpty());
}

void TestPopupMasks::layerLooksAndSwallowsClicks()
{
    Host host;
    host.window.setAutoFillBackground(true);
    host.window.setStyleSheet(QStringLiteral("QWidget{background:#FFFFFF;}"));
    auto* popup = new QWidget(&host.window);
    popup->setGeometry(200, 200, 50, 50);
    MaskWidget* layer = MaskHelper::showWithMask(&host.window, popup);
    QVERIFY(layer);
    layer->setGeometry(0, 0, 400, 300);
    QVERIFY(layer->isVisible());
    QVERIFY(popup->isVisible());
    QVERIFY(layer->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(layer->focusPolicy(), Qt::StrongFocus);
    QVERIFY(layer->hasMouseTracking());

    // Black at alpha 76 over white.
    const QImage shot = host.window.grab().toImage();
    const QColor dimmed = shot.pixelColor(300, 100);
    // Of the white, 255 - 76 = 179 is left, give or take 2 for rounding. The probe at (300, 100)
    // lies clear of both popup and button.
    QVERIFY2(qAbs(dimmed.red() - (255 * (255 - 76) / 255)) <= 2, qPrintable(dimmed.name()));

    QSignalSpy clicked(host.button, &QPushButton::clicked);
    // Sent to the window and not to the button, so that Qt itself looks up the widget under the
    // point. (50, 25) is inside the button, but the layer above it gets the click.
    QTest::mouseMove(host.window.windowHandle(), QPoint(50, 25));
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 25));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(layer->isVisible());
}

void TestPopupMasks::layoutFormCentresPopupInLayer()
{
    Host host;
    auto* popup = new QWidget;
    popup->setFixedSize(100, 60);
    MaskWidget* layer = MaskHelper::showWithMaskLayout(&host.window, popup);
    QVERIFY(layer);
    layer->setGeometry(0, 0, 400, 300);
    QCoreApplication::processEvents();
    QCOMPARE(popup->parentWidget(), layer);
    QVERIFY(popup->isVisible());
    // The fixed size keeps the layout from stretching the popup. Placed at (150, 120) its centre
    // is (199, 149), the same as that of the 400 x 300 layer.
    QCOMPARE(popup->geometry().center(), layer->rect().center());
}

void TestPopupMasks::requestHideClosesLayerOneTurnLater()
{
    Host host;
    host.masked();
    MaskBinder* binder = MaskBinder::from(host.popup);
    QVERIFY(binder);
    QSignalSpy resized(binder, &MaskBinder::sig_activeResize);

    // Hides the popup at once but leaves the layer for a later turn. No sig_activeResize comes on
    // this path; deleting the popup does emit it.
    binder->requestHide();
    QVERIFY(host.popup->isHidden());
    QVERIFY(host.layer);
    QVERIFY(host.layer->isVisible());   // still there in this turn
    QTRY_VERIFY(host.layer.isNull());
    QCOMPARE(resized.count(), 0);
}

void TestPopupMasks::hideWithoutRequestKeepsLayer()
{
    Host host;
    host.masked();
    host.popup->hide();
    turnEventLoop();
    QVERIFY(host.layer);
    QVERIFY(host.layer->isVisible());
    // Showing the host.popup again leaves the host.layer as it is.
    host.popup->show();
    QVERIFY(host.layer);
}

void TestPopupMasks::pendingRequestWaitsForNextHide()
{
    Host host;
    host.masked();
    host.popup->hide();
    // hide() on a hidden widget sends no hide event, so the request stays pending until the popup
    // has been shown and hidden again.
    MaskBinder::from(host.popup)->requestHide();   // already hidden: no hide event
    turnEventLoop();
    QVERIFY(host.layer);
    host.popup->show();
    host.popup->hide();
    QTRY_VERIFY(host.layer.isNull());
}

void TestPopupMasks::deletingPopupEmitsActiveResizeOnce()
{
    Host host;
    host.masked();
    QSignalSpy resized(MaskBinder::from(host.popup), &MaskBinder::sig_activeResize);
    // The signal is emitted during the deletion itself. The binder dies with the popup as its
    // child, but the spy keeps its count.
    delete host.popup;
    QCOMPARE(resized.count(), 1);
    QTRY_VERIFY(host.layer.isNull());
    QCOMPARE(resized.count(), 1);
}

void TestPopupMasks::deletingPopupAfterLayerIsGoneEmitsNothing()
{
    Host host;
    host.masked();
    QSignalSpy resized(MaskBinder::from(host.popup), &MaskBinder::sig_activeResize);
    host.layer->close();
    // The popup is no child of the layer here, so it survives the layer and is deleted by hand.
    QTRY_VERIFY(host.layer.isNull());
    delete host.popup;
    QCOMPARE(resized.count(), 0);
}

void TestPopupMasks::fromFindsTheBinder()
{
    Host host;
    QWidget plain;
    QCOMPARE(MaskBinder::from(&plain), nullptr);
    QCOMPARE(MaskBinder::from(nullptr), nullptr);
    // An object of another type under the binder's property name must give null and not a wrongly
    // cast pointer.
    plain.setProperty("_mask_binder_", QVariant::fromValue<QObject*>(&host.window));
    QCOMPARE(MaskBinder::from(&plain), nullptr);

    auto* popup = new QWidget(&host.window);
    MaskHelper::showWithMask(&host.window, popup);
    MaskBinder* binder = MaskBinder::from(popup);
    QVERIFY(binder);
    QCOMPARE(binder->parent(), popup);
    QCOMPARE(MaskBinder::from(popup), binder);
}

void TestPopupMasks::safeCloseClosesOnce()
{
    Host host;
    auto* layer = new MaskWidget(&host.window);
    layer->show();
    int closes = 0;
    struct Counter : QObject
    {
        int* n;
        explicit Counter(int* count) : n(count) {}
        // Returning false lets the event go on to the layer, so counting does not change how it
        // closes.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Close)
                ++*n;
            return false;
        }
    } counter(&closes);
    layer->installEventFilter(&counter);
    QPointer<MaskWidget> guard(layer);
    layer->safeClose();
    // The guard covers a layer that is already deleted after the first call. If it still exists,
    // the second call must not send another close event.
    if (guard)
        layer->safeClose();
    QCOMPARE(closes, 1);
    QTRY_VERIFY(guard.isNull());
}

FERROW_TEST_MAIN(TestPopupMasks)
#include "tst_popupmasks.moc"
