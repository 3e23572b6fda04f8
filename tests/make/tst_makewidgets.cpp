#include "canvasview.h"
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "maketesthelpers.h"
#include "platepushbutton.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include <QMimeData>
#include <QSignalSpy>

using namespace MakeTest;

// The make page's widgets shown in real windows (xvfb) with real mouse
// events: the mat view drawing a three-element map by cut type inside its
// work area, and the T6 grid selecting and reordering its cards.
class TestMakeWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void matViewDrawsElementsByCutType();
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
    QTest::mouseMove(&view, QPoint(450, 350));
    QTRY_VERIFY(view.isHovered());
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
