#include "canvasview.h"
#include "gridpreviewpage.h"
#include "makeeditplatewidget.h"
#include "klflowlayout.h"
#include "maketesthelpers.h"
#include "platepushbutton.h"
#include "optbutton.h"
#include "shadowlabel.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include <QMimeData>
#include <QSignalSpy>

using namespace MakeTest;

// The make page's widgets shown in real windows (xvfb) with real mouse
// events: the mat view drawing a three-element map by cut type inside its
// work area, an element dragged past the mat's edge and turned with the
// floating panel, an element moved in the plate editor and saved back to the
// mat, and the T6 grid selecting and reordering its cards.
class TestMakeWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void matViewDrawsElementsByCutType();
    void matViewDragsAndTurnsAnElement();
    void plateEditorMoveIsSavedToTheMat();
    void gridSelectsAndReorders();
};

namespace {
bool colourNear(const QImage& image, const QPointF& at, const QColor& colour, int maxDistance)
{
    const QPoint p = at.toPoint();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.valid(p + QPoint(dx, dy)) && colourDistance(image.pixelColor(p + QPoint(dx, dy)), colour) <= maxDistance)
                return true;
        }
    }
    return false;
}
}

void TestMakeWidgets::initTestCase()
{
    registerSharedMetaTypes();
    useMachineFamily(QStringLiteral("T6"));
    Common::Instance()->setMetric(false);
}

void TestMakeWidgets::matViewDrawsElementsByCutType()
{
    CanvasView view(nullptr, 0);
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 20, 15, QRectF(1, 1, 1, 1), QRectF(0.5, 0.5, 0.5, 0.5));
    plate.colour2 = QStringLiteral("#FFFFFF");
    view.setPlateData(plate);
    view.setPaperMode(false);
    view.setPlateSize(18, 13);
    view.updateViewRect();
    // A basic cut with a light fill, a red pen drawing and a debossing, all
    // far outside the work area until the re-placement.
    ELEMENT_INFO cut = element(0, QRectF(900, 900, 120, 80), QStringLiteral("_ct_jc"), Qt::yellow, QBrush(QColor(230, 230, 230)));
    cut.pathList[0].pen.setWidthF(3);
    ELEMENT_INFO pen = element(1, QRectF(1200, 900, 100, 100), QStringLiteral("_ct_hb"), Qt::red);
    pen.pathList[0].elementData.pen = QPen(QColor(Qt::red), 4);
    ELEMENT_INFO deboss = element(2, QRectF(1500, 900, 90, 60), QStringLiteral("_ct_ax"), Qt::green);
    view.setElementDatas(elementMap({cut, pen, deboss}));
    STRUCT_PAPER_DATA sheet = paper(18, 13);
    view.setPaperData(sheet, true);

    // A real pointer move over the view shows the work-area frame.
    // The real pointer is moved: a pointer left outside by an earlier case
    // would otherwise end the hover with a leave event.
    const QPoint overMat = view.getTransform().map(view.matRect().center()).toPoint();
    QTRY_VERIFY((QTest::mouseMove(&view, overMat), view.isHovered()));
    const QImage image = view.grab().toImage();
    const QRectF work = view.workRect();
    const QTransform t = view.getTransform();
    QVERIFY(colourNear(image, t.map(work.topLeft() + QPointF(3, -1)), Qt::red, 200));

    const QMap<int, ELEMENT_INFO> placed = view.getElementDatas();
    // Basic cuts and debossing in black (antialiased to dark grey), the pen in its red.
    const QList<QColor> expected{Qt::black, Qt::red, Qt::black};
    for (int i = 0; i < 3; ++i) {
        const QRectF bounds = placed.value(i).path.boundingRect();
        QVERIFY2(work.adjusted(-0.01, -0.01, 0.01, 0.01).contains(bounds), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6,%7 %8x%9").arg(i).arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height()).arg(work.x()).arg(work.y()).arg(work.width()).arg(work.height())));
        const QPointF leftEdge = t.map(QPointF(bounds.left(), bounds.center().y()));
        QVERIFY2(colourNear(image, leftEdge, expected.at(i), expected.at(i) == Qt::black ? 350 : 150),
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(image.pixelColor(leftEdge.toPoint()).name())));
    }
    // The basic cut's fill shows inside it; the pen drawing has none.
    const QRectF cutBounds = placed.value(0).path.boundingRect();
    QVERIFY(colourNear(image, t.map(cutBounds.center()), QColor(230, 230, 230), 15));
    const QRectF penBounds = placed.value(1).path.boundingRect();
    QVERIFY(colourNear(image, t.map(penBounds.center()), Qt::white, 15));
}

void TestMakeWidgets::matViewDragsAndTurnsAnElement()
{
    CanvasView view(nullptr, 0);
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setPlateData(mat(QStringLiteral("General"), 20, 15, QRectF(), QRectF(0.5, 0.5, 0.5, 0.5)));
    view.updateViewRect();
    view.setElementDatas(elementMap({element(0, QRectF(200, 150, 80, 40))}));
    view.grab();
    const QRectF work = view.workRect();
    QVERIFY(work.width() > 400);
    QWindow* window = view.windowHandle();
    auto at = [&view](const QPointF& matPoint) { return view.getTransform().map(matPoint).toPoint(); };

    // Press the element and drag it well past the mat's left edge.
    const QPoint from = at(QPointF(240, 170));
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint to(qMax(5, at(view.matRect().topLeft()).x() - 60), from.y() + 30);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(window, from + (to - from) * i / 5);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    ELEMENT_INFO e = view.getElementDatas().value(0);
    QVERIFY(e.isSelected);
    QRectF b = e.path.boundingRect();
    QVERIFY2(work.adjusted(-0.006, -0.006, 0.006, 0.006).contains(b), qPrintable(QStringLiteral("%1,%2").arg(b.x()).arg(b.y())));
    QVERIFY(qAbs(b.left() - work.left()) < 0.01);
    QTRY_VERIFY(view.shadowLabel()->isVisible());

    // Come from the element's right to the panel and turn a quarter clockwise.
    const QPointF c = view.getTransform().map(e.center);
    QTest::mouseMove(window, QPoint(view.shadowLabel()->x() - 4, int(c.y())));
    OptButton* rotate = view.shadowLabel()->rotateButton();
    const QPoint button = rotate->mapTo(&view, rotate->rect().center());
    QTest::mouseMove(window, button);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, button);
    QTest::mouseMove(window, (c + QPointF(42.43, 42.43)).toPoint());
    QTest::mouseMove(window, (c + QPointF(0, 60)).toPoint());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, (c + QPointF(0, 60)).toPoint());
    e = view.getElementDatas().value(0);
    b = e.path.boundingRect();
    QVERIFY2(qAbs(e.angle - 90) < 1.5, qPrintable(QString::number(e.angle)));
    QVERIFY2(qAbs(b.width() - 40) < 2 && qAbs(b.height() - 80) < 2, qPrintable(QStringLiteral("%1x%2").arg(b.width()).arg(b.height())));
    QVERIFY(work.adjusted(-0.006, -0.006, 0.006, 0.006).contains(b));
    QTRY_VERIFY(view.shadowLabel()->isVisible());
    QVERIFY(!rotate->isDown());
}

void TestMakeWidgets::plateEditorMoveIsSavedToTheMat()
{
    // The mat on the page and the same mat opened in the editor; Save hands
    // the edited map back the way the make page does.
    const STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 20, 15, QRectF(), QRectF(0.5, 0.5, 0.5, 0.5));
    CanvasView view(nullptr, 0);
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setPlateData(plate);
    view.updateViewRect();
    view.setElementDatas(elementMap({element(0, QRectF(200, 150, 80, 40))}));
    const QRectF before = view.getElementDatas().value(0).path.boundingRect();

    MakeEditPlateWidget editor;
    editor.setFixedSize(700, 714);
    editor.setPaperMode(false);
    editor.initData(plate, paper(20, 15), ADAPTER_SIZES_DATA(), 20.0f, 15.0f, view.getElementDatas());
    editor.setSourceCard(0, 1);
    connect(&editor, &MakeEditPlateWidget::sig_elementData, &view,
            [&view](int, const QMap<int, ELEMENT_INFO>& map) { view.setElementDatas(map); });
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    CanvasView* inEditor = editor.canvasView();
    inEditor->grab();
    QCOMPARE(inEditor->getElementDatas().value(0).path.boundingRect(), before);

    // Press the element in the editor and move it right, well inside the mat.
    QWindow* window = editor.windowHandle();
    auto at = [&](const QPointF& matPoint) {
        return inEditor->mapTo(&editor, inEditor->getTransform().map(matPoint).toPoint());
    };
    const QPoint from = at(before.center());
    const QPoint to = at(before.center() + QPointF(60, 30));
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(window, from + (to - from) * i / 5);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    const QRectF moved = inEditor->getElementDatas().value(0).path.boundingRect();
    QVERIFY2(moved.left() > before.left() + 30 && moved.top() > before.top() + 10,
             qPrintable(QStringLiteral("%1,%2").arg(moved.x()).arg(moved.y())));
    QCOMPARE(view.getElementDatas().value(0).path.boundingRect(), before);   // nothing before Save

    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    QCOMPARE(view.getElementDatas().value(0).path.boundingRect(), moved);
}

void TestMakeWidgets::gridSelectsAndReorders()
{
    GridPreviewPage page;
    page.resize(700, 500);
    for (int index = 1; index <= 3; ++index) {
        page.addPlate(index, mat(QStringLiteral("General"), 30, 30), ADAPTER_SIZES_DATA(), STRUCT_PAPER_DATA(),
                      elementMap({element(0, QRectF(10, 10, 100 * index, 100))}), QStringLiteral("GeneralBasePlate"),
                      false);
    }
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    PlatePushButton* first = page.plates().value(1);
    PlatePushButton* third = page.plates().value(3);
    QVERIFY(!first->icon().isNull());

    QSignalSpy select(&page, &GridPreviewPage::sig_selectIndex);
    QTest::mouseClick(third, Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
    QTRY_COMPARE(select.count(), 1);
    QCOMPARE(select.at(0).at(0).toInt(), 3);
    QVERIFY(third->isChecked());
    QVERIFY(!first->isChecked());

    // The third card dropped before the first: a synthetic move and drop.
    QScopedPointer<QMimeData> mime(third->createDragMimeData());
    QDragMoveEvent move(QPoint(40, 90), Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(first)->event(&move);
    QVERIFY(move.isAccepted());
    QSignalSpy moved(&page, &GridPreviewPage::sig_dragMove);
    QDropEvent drop(QPointF(40, 90), Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(first)->event(&drop);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 0);
    QCOMPARE(moved.at(0).at(1).toInt(), 3);
    QCOMPARE(page.plates().value(1), third);
    QCOMPARE(third->getPlateIndex(), 1);
    QCOMPARE(first->getPlateIndex(), 2);
    QTRY_VERIFY(third->x() < first->x());

    // The renumbered card reports its new number on the next click.
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
    QTRY_COMPARE(select.count(), 2);
    QCOMPARE(select.at(1).at(0).toInt(), 2);
}

FERROW_TEST_MAIN(TestMakeWidgets)
#include "tst_makewidgets.moc"
