/*
 * Loads the canvas window's QML page into a real QQuickView, works it with synthetic mouse, wheel
 * and key events, and reads the outcome from QML properties or from the CanvasPaper inside. init()
 * builds a new window for each test and cleanup() destroys it, so no zoom, selection or item
 * carries over. Items are reached by objectName through find(), which ties the tests to the names
 * in the QML. Results that may need a turn of the event loop are polled with the QTRY macros; the
 * others are compared at once.
 */
#include "testmain.h"

#include "canvaspaper.h"
#include "canvastext.h"
#include "canvasqmlregistration.h"

#include <QQuickItem>
#include <QQuickView>
#include <memory>

namespace {

// Depth-first search through the visual children, the item itself included; the first match wins.
// It follows childItems() because a QML item's visual parent need not be its QObject parent. A
// null start or an unknown name gives null, so nested calls need no check of their own.
QQuickItem* find(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* c : item->childItems()) {
        if (QQuickItem* found = find(c, name))
            return found;
    }
    return nullptr;
}

}

// The canvas window's view: fitting, zoom controls and the wheel.
class TestLabelCanvasView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fitsThePaperAndFollowsTheWindow();
    void ctrlWheelOverTheBackgroundEndsTheFit();
    void zoomButtonsStopAtTheLimits_data();
    void zoomButtonsStopAtTheLimits();
    void presetZoomsAboutTheViewportCentre();
    void rulersFollowTheSelection();
    void spaceDragPansAndClearsTheSelection();
    void bubblesShowSizeAndHideWhileEditing();
    void backgroundPressStartsARubberBand();
    void groupLabelShowsTheGroupsSize();
    void clickSelectsAnItem();
    void backgroundPressInsideTheGroupFrameMovesTheGroup();

private:
    // Looked up on each call, since the window and all its items are replaced between tests.
    QQuickItem* view() const { return find(m_view->rootObject(), "canvasView"); }
    void clickItem(QQuickItem* item);
    std::unique_ptr<QQuickView> m_view;
};

void TestLabelCanvasView::initTestCase()
{
    // The QML types must be registered before init() loads a page that uses them; once per run is
    // enough.
    registerCanvasQmlTypes();
    initLabelEditorResources();
}

void TestLabelCanvasView::init()
{
    m_view = std::make_unique<QQuickView>();
    // Makes the root item follow the window's size. Without it the resizes in the fit tests would
    // not reach the viewport.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(1100, 700);
    m_view->setSource(QUrl("qrc:/qml/canvas/CanvasWindow.qml"));
    // A qrc page loads synchronously, so the status is already final here and a QML error stops
    // the test at once.
    QVERIFY(m_view->status() == QQuickView::Ready);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestLabelCanvasView::cleanup()
{
    m_view.reset();
}

void TestLabelCanvasView::clickItem(QQuickItem* item)
{
    // The click goes to the window at the item's centre, not to the item. It therefore has to be
    // visible and uncovered, or something else receives the press.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

void TestLabelCanvasView::fitsThePaperAndFollowsTheWindow()
{
    QQuickItem* v = view();
    QQuickItem* flick = find(v, "canvasFlickable");
    QQuickItem* paper = find(v, "canvasPaper");
    QVERIFY(v->property("autoFit").toBool());
    // 90 % of the viewport's height, centred.
    QTRY_COMPARE(qRound(paper->height() * v->property("zoom").toDouble()), qRound(flick->height() * 0.9));
    const QPointF topLeft = paper->mapToItem(flick, QPointF(0, 0));
    QVERIFY(qAbs(topLeft.y() - flick->height() * 0.05) < 2);
    m_view->resize(1100, 500);
    QTRY_COMPARE(qRound(paper->height() * v->property("zoom").toDouble()), qRound(flick->height() * 0.9));
}

void TestLabelCanvasView::ctrlWheelOverTheBackgroundEndsTheFit()
{
    QQuickItem* v = view();
    QQuickItem* flick = find(v, "canvasFlickable");
    const int before = v->property("zoomPercent").toInt();
    // Ten pixels from the viewport's left edge at half height, a spot beside the fitted paper.
    const QPoint background = flick->mapToScene(QPointF(10, flick->height() / 2)).toPoint();
    // An angle delta of 120 is one wheel notch, and one notch with Ctrl adds ten percentage
    // points.
    QWheelEvent wheel(background, m_view->mapToGlobal(background), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view.get(), &wheel);
    QTRY_COMPARE(v->property("zoomPercent").toInt(), before + 10);
    QVERIFY(!v->property("autoFit").toBool());
    const double zoom = v->property("zoom").toDouble();
    m_view->resize(1100, 500);
    // That nothing happens cannot be polled for, so a late refit gets 100 ms to show itself before
    // the zoom is compared.
    QTest::qWait(100);
    QCOMPARE(v->property("zoom").toDouble(), zoom);
}

void TestLabelCanvasView::zoomButtonsStopAtTheLimits_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("button");
    QTest::newRow("minus at 16") << 16 << "zoomOut";
    QTest::newRow("plus at 400") << 400 << "zoomIn";
}

void TestLabelCanvasView::zoomButtonsStopAtTheLimits()
{
    QFETCH(int, percent);
    QFETCH(QString, button);
    QQuickItem* v = view();
    // Functions written in QML take their arguments as QVariant, hence the Q_ARG type. The call is
    // direct, so the percentage can be read on the next line.
    QMetaObject::invokeMethod(v, "zoomPercentAtViewportCenter", Q_ARG(QVariant, percent));
    QCOMPARE(v->property("zoomPercent").toInt(), percent);
    clickItem(find(v, button));
    QCOMPARE(v->property("zoomPercent").toInt(), percent);
    // The cursor sits on an item of its own, named after the button, such as zoomOutCursor.
    QCOMPARE(find(v, button + "Cursor")->cursor().shape(), Qt::ForbiddenCursor);
}

void TestLabelCanvasView::presetZoomsAboutTheViewportCentre()
{
    QQuickItem* v = view();
    QQuickItem* flick = find(v, "canvasFlickable");
    QQuickItem* paper = find(v, "canvasPaper");
    // Starts from 57 so that choosing 50 is a real change.
    QMetaObject::invokeMethod(v, "zoomPercentAtViewportCenter", Q_ARG(QVariant, 57));
    const QPointF centre(flick->width() / 2, flick->height() / 2);
    // The paper point under the middle of the viewport. The same point must be there after the
    // zoom, give or take two paper units.
    const QPointF before = paper->mapFromItem(flick, centre);
    clickItem(find(v, "zoomPercent"));
    QQuickItem* preset = nullptr;
    QTRY_VERIFY((preset = find(m_view->contentItem()->parentItem() ? m_view->contentItem() : m_view->contentItem(), "zoomPreset_50")) || true);
    // find() sees only visual items below its start, so the list is fetched through the QObject
    // tree and its entries are then searched from its contentItem.
    QObject* list = v->findChild<QObject*>("zoomList");
    QVERIFY(list);
    // The entries can be clicked reliably only once the list has finished opening.
    QTRY_VERIFY(list->property("opened").toBool());
    preset = find(qobject_cast<QQuickItem*>(list->property("contentItem").value<QObject*>()), "zoomPreset_50");
    QVERIFY(preset);
    clickItem(preset);
    QTRY_COMPARE(v->property("zoomPercent").toInt(), 50);
    const QPointF after = paper->mapFromItem(flick, centre);
    QVERIFY2(qAbs(after.x() - before.x()) < 2 && qAbs(after.y() - before.y()) < 2,
             qPrintable(QString("%1,%2 vs %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
    // The fit entry returns to auto-fit.
    clickItem(find(v, "zoomPercent"));
    QTRY_VERIFY(list->property("opened").toBool());
    clickItem(find(qobject_cast<QQuickItem*>(list->property("contentItem").value<QObject*>()), "zoomFit"));
    QTRY_VERIFY(v->property("autoFit").toBool());
}

void TestLabelCanvasView::rulersFollowTheSelection()
{
    QQuickItem* v = view();
    auto* paper = qobject_cast<CanvasPaper*>(find(v, "canvasPaper"));
    QQuickItem* ruler = find(v, "topRuler");
    QVERIFY(!ruler->property("highlightVisible").toBool());
    CanvasItem* shape = paper->createShape(0);
    shape->setItemGeometry(100, 100, 236.22, 118.11, 0);
    paper->selectItem(shape);
    QTRY_VERIFY(ruler->property("highlightVisible").toBool());
    // 236.22 paper units are 20 mm at about 11.811 units per mm.
    QVERIFY(qAbs(ruler->property("highlightSize").toDouble() - 20.0) < 0.01);
    // The ruler counts from the bleed edge, not from the paper's edge: 100 units are about 8.47
    // mm, less the left bleed.
    QVERIFY(qAbs(ruler->property("highlightPos").toDouble() - (100 / paper->pxPerMm() - paper->bleedLeftMm())) < 0.01);
    QCOMPARE(ruler->property("fixedRangeMax").toDouble(), paper->safeWmm());
}

void TestLabelCanvasView::spaceDragPansAndClearsTheSelection()
{
    QQuickItem* v = view();
    auto* paper = qobject_cast<CanvasPaper*>(find(v, "canvasPaper"));
    QQuickItem* flick = find(v, "canvasFlickable");
    paper->selectItem(paper->createShape(0));
    QVERIFY(paper->selectedItem());
    // Key events need an active window, so activation is awaited before the space bar is pressed.
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(static_cast<QWindow*>(m_view.get())));
    QTest::keyPress(m_view.get(), Qt::Key_Space);
    QTRY_VERIFY(paper->spacePanning());
    const double x0 = flick->property("contentX").toDouble();
    const QPoint start = flick->mapToScene(QPointF(flick->width() / 2, flick->height() / 2)).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, start);
    // Five steps of 10 pixels to the right. The content follows the pointer, so contentX falls by
    // 50 in all.
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(m_view.get(), start + QPoint(i * 10, 0));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(50, 0));
    QTest::keyRelease(m_view.get(), Qt::Key_Space);
    QCOMPARE(flick->property("contentX").toDouble(), x0 - 50);
    QVERIFY(!paper->selectedItem());
}

void TestLabelCanvasView::bubblesShowSizeAndHideWhileEditing()
{
    QQuickItem* v = view();
    auto* paper = qobject_cast<CanvasPaper*>(find(v, "canvasPaper"));
    CanvasItem* shape = paper->createShape(0);
    // The factor is the paper's units per mm, which makes the shape 25.55 by 10 mm.
    shape->setItemGeometry(100, 100, 11.811023622047244 * 25.55, 11.811023622047244 * 10, 0);
    paper->selectItem(shape);
    QQuickItem* size = find(m_view->contentItem(), "sizeBubble");
    QTRY_VERIFY(size->isVisible());
    // Takes the bubble's first visual child as its text, so the order of children in the QML
    // matters here.
    QQuickItem* label = size->childItems().first();
    // The digits are cut off, not rounded up: 25.55 mm reads 25.5, and below 1.0059 in reads 1.00.
    QCOMPARE(label->property("text").toString(), QStringLiteral("25.5*10.0 mm"));
    paper->setUnitMode(1);
    QCOMPARE(label->property("text").toString(), QStringLiteral("1.00*0.39 in"));
    paper->setUnitMode(0);
    QQuickItem* actions = find(m_view->contentItem(), "actionBubble");
    QTRY_VERIFY(actions->isVisible());
    // A new text goes straight into editing, which hides the action bubble. Ending the edit and
    // selecting the text brings it back.
    auto* text = qobject_cast<CanvasText*>(paper->createText());
    QVERIFY(text);
    QTRY_VERIFY(text->isEditing());
    QTRY_VERIFY(!actions->isVisible());
    text->endTextEdit();
    paper->selectItem(text);
    QTRY_VERIFY(actions->isVisible());
}

void TestLabelCanvasView::backgroundPressStartsARubberBand()
{
    QQuickItem* v = view();
    auto* paper = qobject_cast<CanvasPaper*>(find(v, "canvasPaper"));
    CanvasItem* a = paper->createShape(0);
    CanvasItem* b = paper->createShape(0);
    a->setItemGeometry(50, 50, 100, 100, 0);
    b->setItemGeometry(300, 50, 100, 100, 0);
    // Creating a shape selects it, so the selection is emptied first; the two items counted at the
    // end then come from the band alone.
    paper->clearSelection();
    // From the grey background left of and above the paper, across both.
    const QPointF from = paper->mapToScene(QPointF(-20, -20));
    const QPointF to = paper->mapToScene(QPointF(450, 200));
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    // Eight equal steps, the last one exactly at the end point. The band from (-20, -20) to (450,
    // 200) encloses both shapes, which end at x 150 and x 400.
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(m_view.get(), (from + (to - from) * i / 8.0).toPoint());
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to.toPoint());
    QTRY_COMPARE(paper->selectedItems().size(), 2);
}

void TestLabelCanvasView::groupLabelShowsTheGroupsSize()
{
    QQuickItem* v = view();
    auto* paper = qobject_cast<CanvasPaper*>(find(v, "canvasPaper"));
    const double mm = paper->pxPerMm();
    CanvasItem* a = paper->createShape(0);
    CanvasItem* b = paper->createShape(0);
    // Together the shapes span 10 to 40.05 mm across and 10 to 25 mm down. The width of 30.05 mm
    // is shown as 30.0.
    a->setItemGeometry(10 * mm, 10 * mm, 10 * mm, 5 * mm, 0);
    b->setItemGeometry(30 * mm, 20 * mm, 10.05 * mm, 5 * mm, 0);
    paper->selectAll();
    QQuickItem* label = find(m_view->contentItem(), "groupSizeLabel");
    QTRY_VERIFY(label->isVisible());
    QCOMPARE(label->childItems().first()->property("text").toString(), QString::fromUtf8("30.0 × 15.0 mm"));
    QVERIFY(!find(m_view->contentItem(), "sizeBubble")->isVisible());
}

void TestLabelCanvasView::clickSelectsAnItem()
{
    auto* paper = qobject_cast<CanvasPaper*>(find(view(), "canvasPaper"));
    CanvasItem* shape = paper->createShape(0);
    shape->setItemGeometry(100, 100, 300, 200, 0);
    paper->clearSelection();
    // mapToScene() takes the paper's zoom and scroll into account, so the click hits the shape at
    // whatever fit the window has.
    const QPoint at = shape->mapToScene(QPointF(shape->width() / 2, shape->height() / 2)).toPoint();
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(paper->selectedItem(), shape);
}

void TestLabelCanvasView::backgroundPressInsideTheGroupFrameMovesTheGroup()
{
    auto* paper = qobject_cast<CanvasPaper*>(find(view(), "canvasPaper"));
    CanvasItem* a = paper->createShape(0);
    CanvasItem* b = paper->createShape(0);
    // The group sticks out of the paper's left edge.
    a->setItemGeometry(-200, 100, 300, 200, 0);
    b->setItemGeometry(300, 150, 200, 200, 0);
    paper->selectAll();
    QTRY_COMPARE(paper->selectedItems().size(), 2);
    const double ax = a->x(), bx = b->x();
    // Outside the paper, inside the frame, off both items.
    const QPointF from = paper->mapToScene(QPointF(-100, 320));
    // Makes sure the press lands on the background and not on the paper, as the paper would handle
    // it by another path.
    QVERIFY(!paper->contains(paper->mapFromScene(from)));
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(m_view.get(), (from + QPointF(i * 10, 0)).toPoint());
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, (from + QPointF(60, 0)).toPoint());
    QTRY_VERIFY(a->x() > ax + 1);
    // The 60 scene pixels are divided by the current zoom, so no fixed distance is expected, only
    // that both shapes move equally.
    QVERIFY(qAbs((a->x() - ax) - (b->x() - bx)) < 0.01);
    // A rubber band started by this press would have changed the selection.
    QCOMPARE(paper->selectedItems().size(), 2);
}

FERROW_TEST_MAIN(TestLabelCanvasView)
#include "tst_labelcanvasview.moc"
