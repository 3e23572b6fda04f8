/*
 * Checks the numbers CanvasView keeps and reports: mat and paper size, zoom, transform, scroll
 * ranges, placed elements and the side panel. A test builds its own view, normally resizes it
 * first because centring depends on the widget's size, loads a mat record, acts on it and reads
 * the result through getters or a QSignalSpy. Records are in centimetres, while the view works in
 * units of kU, 28.35 to the centimetre. The shared Common instance supplies the mat list, machine
 * family and unit setting. Layout is driven with grab(), which paints without a visible window.
 */
#include "canvasview.h"
#include "maketesthelpers.h"
#include "sharedmetatypes.h"
#include "shadowlabel.h"
#include "testmain.h"
#include <QSignalSpy>

using namespace MakeTest;

// The mat view's state, geometry and layout: sizes per mat kind, zoom,
// clamping and scrolling, fit on show, card pictures, re-placement and mirror.
class TestCanvasView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sizeStaysZeroUntilPlateData();
    void plateDataResetsZoomEveryTime();
    void plateSizePerMatKind_data();
    void plateSizePerMatKind();
    void clampKeepsMatInViewAndReportsRange_data();
    void clampKeepsMatInViewAndReportsRange();
    void moveCanvasIsNotClamped();
    void fitsMatWidthOnFirstShow();
    void cardPicturePerFamilyAndWidth_data();
    void cardPicturePerFamilyAndWidth();
    void relayoutPlacesRowsWithGap_data();
    void relayoutPlacesRowsWithGap();
    void relayoutFramesLineOutlines();
    void relayoutCentresOnCardWithPicture();
    void panelBesideSelectedElement();
    void mirrorFlipsAndEmitsOnceLater();
    void paperSizeAndWorkAreaInPaperMode_data();
    void paperSizeAndWorkAreaInPaperMode();
    void hostileRecordsStayBounded_data();
    void hostileRecordsStayBounded();
};

void TestCanvasView::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so custom types must be known to the
    // meta-type system; the mirror test reads a QMap<int, ELEMENT_INFO> back out of one.
    registerSharedMetaTypes();
}

// Runs before each test function and each data row. Common is a singleton, so a row that switches
// the family to T8 would otherwise carry over into the next test.
void TestCanvasView::init()
{
    useMachineFamily(QStringLiteral("T6"));
    Common::Instance()->setMetric(false);
    STRUCT_BASE_PLATE_DATA generalShort = mat(QStringLiteral("General"), 30, 30);
    // The colours here and the scale below differ from those the tests load, so
    // plateSizePerMatKind() can tell a value taken from this list from one the view kept.
    generalShort.colour2 = QStringLiteral("#111111");
    STRUCT_BASE_PLATE_DATA generalLong = mat(QStringLiteral("General"), 30, 60);
    generalLong.colour2 = QStringLiteral("#222222");
    generalLong.scale = 0.3f;
    // The order matters: index 1 is the 30 x 30 General mat that setPlateIndex(1) picks, and the
    // shorter General record stands before the longer one for the height search in setPlateSize().
    Common::Instance()->setBasePlateData({mat(QStringLiteral("None"), 30, 30), generalShort, generalLong,
                                          mat(QStringLiteral("Card"), 10, 15)});
}

void TestCanvasView::sizeStaysZeroUntilPlateData()
{
    CanvasView view(nullptr, 0);
    view.resize(400, 300);
    view.setPlateIndex(1);
    QCOMPARE(view.plateSize(), QSizeF(0, 0));
    QCOMPARE(view.plateData().plateType, QStringLiteral("General"));
    // Centring uses the width known before the record was loaded, zero here, so the origin lands
    // on the middle of the 400 wide widget.
    QCOMPARE(view.getTransform().map(QPointF(0, 0)), QPointF(200, 50));
    // The next call centres on the record the first one loaded (30 cm).
    view.setPlateIndex(1);
    // 200 - 30 * 28.35 / 2 = -225.25: the mat is wider than the widget, so its left edge lies
    // outside. Selecting an index still leaves plateSize() at zero.
    QCOMPARE(view.getTransform().map(QPointF(0, 0)), QPointF(200 - 30 * kU / 2, 50));
    QCOMPARE(view.plateSize(), QSizeF(0, 0));

    view.setPlateData(mat(QStringLiteral("General"), 20, 10));
    QCOMPARE(view.plateSize(), QSizeF(20 * kU, 10 * kU));
    // Without a separate size request the paper is as large as the mat.
    QCOMPARE(view.paperSize(), QSizeF(20 * kU, 10 * kU));
}

void TestCanvasView::plateDataResetsZoomEveryTime()
{
    CanvasView view(nullptr, 0);
    view.resize(400, 300);
    // Attached before the first record, so the signal of that initial load counts too: three
    // loads, three signals.
    QSignalSpy scale(&view, &CanvasView::sig_canvasScale);
    view.setPlateData(mat(QStringLiteral("General"), 10, 5));
    view.setZoom(150);
    QCOMPARE(view.getZoom(), 150);
    QCOMPARE(scale.count(), 1); // setZoom sends none
    view.setPlateData(mat(QStringLiteral("General"), 10, 5));
    QCOMPARE(view.getZoom(), 100);
    QCOMPARE(view.getTransform().m11(), 1.0);
    // The same record at an unchanged zoom of 100 sends the signal again, so a listener can't take
    // it as proof of a change.
    view.setPlateData(mat(QStringLiteral("General"), 10, 5));
    QCOMPARE(scale.count(), 3);
    for (const QList<QVariant>& args : scale)
        QCOMPARE(args.at(0).toInt(), 100);
}

// All sizes are centimetres. matSize is the record loaded first, request goes to setPlateSize(),
// and plate and paper are what the view must hold afterwards.
void TestCanvasView::plateSizePerMatKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSizeF>("matSize");
    QTest::addColumn<QSizeF>("request");
    QTest::addColumn<QSizeF>("plate");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QString>("innerColour");
    // General mats are looked up by height: 25 is covered by the 30 x 30 record, so the mat
    // changes while the paper gets the requested 20 x 25.
    QTest::newRow("General, first tall enough") << "General" << QSizeF(25, 25) << QSizeF(20, 25) << QSizeF(30, 30)
                                                << QSizeF(20, 25) << "#ABCDEF";
    // A height of 50 passes over the 30 x 30 record and takes the 30 x 60 one.
    QTest::newRow("General, long mat") << "General" << QSizeF(25, 25) << QSizeF(20, 50) << QSizeF(30, 60)
                                       << QSizeF(20, 50) << "#ABCDEF";
    // No General record reaches 80, so the loaded mat stays. The paper still becomes 20 x 80 and
    // is then taller than its mat.
    QTest::newRow("General, taller than all") << "General" << QSizeF(25, 25) << QSizeF(20, 80) << QSizeF(25, 25)
                                              << QSizeF(20, 80) << "#ABCDEF";
    // For this kind the mat itself takes the requested size.
    QTest::newRow("None") << "None" << QSizeF(30, 30) << QSizeF(12, 18) << QSizeF(12, 18) << QSizeF(12, 18)
                          << "#ABCDEF";
    // A card lies on a mat that keeps its size, so the request changes the paper alone.
    QTest::newRow("Card") << "Card" << QSizeF(10, 15) << QSizeF(8.9, 6.4) << QSizeF(10, 15) << QSizeF(8.9, 6.4)
                          << "#ABCDEF";
    // This kind ignores the request, and mat and paper both stay at 30 x 30.
    QTest::newRow("other kind") << "Multiple" << QSizeF(30, 30) << QSizeF(12, 18) << QSizeF(30, 30)
                                << QSizeF(30, 30) << "#ABCDEF";
}

void TestCanvasView::plateSizePerMatKind()
{
    QFETCH(QString, kind);
    QFETCH(QSizeF, matSize);
    QFETCH(QSizeF, request);
    QFETCH(QSizeF, plate);
    QFETCH(QSizeF, paper);
    QFETCH(QString, innerColour);
    CanvasView view(nullptr, 0);
    view.resize(400, 300);
    STRUCT_BASE_PLATE_DATA record = mat(kind, matSize.width(), matSize.height());
    record.colour2 = innerColour;
    record.scale = 0.7f;
    view.setPlateData(record);
    // Set to something other than the default 100, so that a kept percent can be told from a reset
    // one.
    view.setZoom(200);
    view.setPlateSize(request.width(), request.height());
    QCOMPARE(view.plateSize(), QSizeF(plate.width() * kU, plate.height() * kU));
    QCOMPARE(view.paperSize(), QSizeF(paper.width() * kU, paper.height() * kU));
    // The mat record taken from the framework keeps the view's inner colour.
    QCOMPARE(view.plateData().colour2, innerColour);
    QCOMPARE(view.plateData().scale, 0.7f);
    // The transform is reset, the zoom percent kept.
    QCOMPARE(view.getZoom(), 200);
    QCOMPARE(view.getTransform().m11(), 1.0);
}

// dx goes to moveCanvas() before the zoom is set. h and v are the expected scroll maximums, left
// and top the place of the mat's rectangle in the widget afterwards.
void TestCanvasView::clampKeepsMatInViewAndReportsRange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("matWidth");
    QTest::addColumn<double>("dx");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    // Widget 400 x 300; a 5 cm high mat is 141.75 + 40 high in the view.
    QTest::newRow("fits") << "General" << 10.0 << 0.0 << 100 << 0 << 0 << 58.25 << 50.0;
    // The rectangle reaches 12 beyond the mat for this kind: (400 - 283.5) / 2 - 12 = 46.25, and
    // 50 - 12 = 38.
    QTest::newRow("None mat margin") << "None" << 10.0 << 0.0 << 100 << 0 << 0 << 46.25 << 38.0;
    // A negative dx moves the mat right. At 158.25 its right edge would be at 441.75, so it is
    // pulled back until that edge meets 399, the widget's last pixel column.
    QTest::newRow("narrow pushed back") << "General" << 10.0 << -100.0 << 100 << 0 << 0 << 399 - 283.5 << 50.0;
    // 58.25 - 100 = -41.75 would cut off a mat that fits, so the left edge returns to 0.
    QTest::newRow("narrow pushed right") << "General" << 10.0 << 100.0 << 100 << 0 << 0 << 0.0 << 50.0;
    // 20 cm is 567 wide, 167 more than the widget, which is the scroll maximum. The move from
    // -83.5 to 116.5 would open a gap on the left, so the left edge stops at 0.
    QTest::newRow("wide pulled left") << "General" << 20.0 << -200.0 << 100 << 167 << 0 << 0.0 << 50.0;
    // The move ends at -283.5 with the right edge at 283.5. That edge may not come further in than
    // 399, so left becomes -168.
    QTest::newRow("wide pulled right") << "General" << 20.0 << 200.0 << 100 << 167 << 0 << 399 - 567.0 << 50.0;
    // Zoom works about the widget's middle: left is 200 - 2 * (200 - 58.25) = -83.5, top 150 - 2 *
    // (150 - 50) = -50. The vertical maximum is 2 * 181.75 - 300 = 63.5, cut to 63.
    QTest::newRow("zoomed past both") << "General" << 10.0 << 0.0 << 200 << 167 << 63 << -83.5 << -50.0;
}

void TestCanvasView::clampKeepsMatInViewAndReportsRange()
{
    QFETCH(QString, kind);
    QFETCH(double, matWidth);
    QFETCH(double, dx);
    QFETCH(int, zoom);
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(double, left);
    QFETCH(double, top);
    CanvasView view(nullptr, 0);
    view.resize(400, 300);
    view.setPlateData(mat(kind, matWidth, 5));
    view.moveCanvas(float(dx), 0);
    QSignalSpy range(&view, &CanvasView::sig_scrollBarMaxValueChange);
    // moveCanvas() applies no limits, so it is this call, even at an unchanged 100 percent, that
    // brings the mat back and reports the range.
    view.setZoom(zoom);
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).toInt(), h);
    QCOMPARE(range.at(0).at(1).toInt(), v);
    const QRectF shown = view.getPlateViewRect();
    QVERIFY2(qAbs(shown.left() - left) < 1e-6, qPrintable(QString::number(shown.left())));
    QVERIFY2(qAbs(shown.top() - top) < 1e-6, qPrintable(QString::number(shown.top())));
    // The transform moves the mat with the rectangle.
    QVERIFY(qAbs(view.getTransform().mapRect(QRectF(0, 0, 1, 1)).top() - (top + (kind == "None" ? 12 : 0) * zoom / 100.0)) < 1e-6);
}

void TestCanvasView::moveCanvasIsNotClamped()
{
    CanvasView view(nullptr, 0);
    view.resize(400, 300);
    view.setPlateData(mat(QStringLiteral("General"), 10, 5));
    QSignalSpy range(&view, &CanvasView::sig_scrollBarMaxValueChange);
    const QRectF before = view.getViewRect();
    // Positive x moves the mat left and negative y moves it down: left goes from 58.25 to -941.75,
    // top from 50 to 70.
    view.moveCanvas(1000, -20);
    QCOMPARE(view.getPlateViewRect().left(), 58.25 - 1000);
    QCOMPARE(view.getPlateViewRect().top(), 70.0);
    // The view rectangle the scroll bars are set from moves with the canvas.
    QCOMPARE(view.getViewRect(), before.translated(-1000, 20));
    QCOMPARE(view.getViewRect(), view.getPlateViewRect());
    QCOMPARE(view.getTransform().map(QPointF(0, 0)), QPointF(58.25 - 1000, 70));
    QCOMPARE(range.count(), 0);
}

void TestCanvasView::fitsMatWidthOnFirstShow()
{
    CanvasView view(nullptr, 0);
    view.resize(400, 300);
    view.setFitOnShow(true);
    // Dividing by kU makes the mat 600 wide in view units, against a widget of 400.
    view.setPlateData(mat(QStringLiteral("General"), 600 / kU, 5));
    // Attached after setPlateData(), whose own signal would otherwise be counted.
    QSignalSpy scale(&view, &CanvasView::sig_canvasScale);
    view.show();
    QCOMPARE(scale.count(), 1);
    // 400 / 600 is 66.67 percent. Cutting it to 66 gives a width of 396; 67 would give 402 and
    // overflow the widget.
    QCOMPARE(scale.at(0).at(0).toInt(), 66);
    QCOMPARE(view.getZoom(), 66);
    QVERIFY(view.getPlateViewRect().width() <= 400.5);

    // A mat narrower than the widget keeps its zoom.
    CanvasView narrow(nullptr, 0);
    narrow.resize(400, 300);
    narrow.setFitOnShow(true);
    narrow.setPlateData(mat(QStringLiteral("General"), 10, 5));
    QSignalSpy kept(&narrow, &CanvasView::sig_canvasScale);
    narrow.show();
    // Fitting only shrinks: a 283.5 wide mat is not enlarged to fill 400, and no signal goes out.
    QCOMPARE(kept.count(), 0);
    QCOMPARE(narrow.getZoom(), 100);
}

void TestCanvasView::cardPicturePerFamilyAndWidth_data()
{
    addCardPictureRows();
}

void TestCanvasView::cardPicturePerFamilyAndWidth()
{
    QFETCH(QString, family);
    QFETCH(bool, inch);
    QFETCH(double, width);
    QFETCH(QString, path);
    useMachineFamily(family);
    Common::Instance()->setMetric(inch);
    CanvasView view(nullptr, 0);
    view.resize(400, 300);
    view.setPlateData(mat(QStringLiteral("Card"), 12, 15));
    // The mat is 12 cm wide in each row, so the width that selects the picture is the one
    // requested here.
    view.setPlateSize(width, 6.4);
    // An empty path means that no picture belongs to this combination.
    if (path.isEmpty()) {
        QVERIFY(view.cardPixmap().isNull());
        return;
    }
    const QPixmap expected = Common::Instance()->get(path);
    // Without this check a path that fails to load could leave two null images, which compare
    // equal.
    QVERIFY(!expected.isNull());
    QCOMPARE(view.cardPixmap().toImage(), expected.toImage());
}

// The work area is 250 wide and 400 high. Elements go left to right in index order, and one that
// would pass the right edge opens a new row.
void TestCanvasView::relayoutPlacesRowsWithGap_data()
{
    QTest::addColumn<QList<QSizeF>>("sizes");
    QTest::addColumn<QList<QRectF>>("placed");
    // 0.3 * 28.35, used between neighbours as well as between rows.
    const double gap = 8.505;
    // 100 + 8.505 + 100 = 208.505 fits. A third element would end at 317.01, so it goes below the
    // taller of the first two.
    QTest::newRow("three in two rows")
        << QList<QSizeF>{{100, 50}, {100, 40}, {100, 50}}
        << QList<QRectF>{{0, 0, 100, 50}, {100 + gap, 0, 100, 40}, {0, 50 + gap, 100, 50}};
    // 300 exceeds the width of 250 but the height of 100 does not, so the element is given a
    // quarter turn.
    QTest::newRow("turned to fit") << QList<QSizeF>{{300, 100}} << QList<QRectF>{{0, 0, 100, 300}};
    // Turning can't help a 300 square. It is placed all the same, overhanging by 50, and the next
    // element starts under it.
    QTest::newRow("too wide either way")
        << QList<QSizeF>{{300, 300}, {100, 50}} << QList<QRectF>{{0, 0, 300, 300}, {0, 300 + gap, 100, 50}};
    // The next row starts below the tallest element, 80, and not below the first one, 20.
    QTest::newRow("taller row sets next row")
        << QList<QSizeF>{{100, 20}, {100, 80}, {60, 10}}
        << QList<QRectF>{{0, 0, 100, 20}, {100 + gap, 0, 100, 80}, {0, 80 + gap, 60, 10}};
}

void TestCanvasView::relayoutPlacesRowsWithGap()
{
    QFETCH(QList<QSizeF>, sizes);
    QFETCH(QList<QRectF>, placed);
    CanvasView view(nullptr, 0);
    view.resize(600, 600);
    view.setPlateData(mat(QStringLiteral("None"), 250 / kU, 400 / kU));
    view.updateViewRect();
    QList<ELEMENT_INFO> elements;
    // The start positions lie outside the 250 wide work area, so an element left where it was
    // can't pass.
    for (int i = 0; i < sizes.size(); ++i)
        elements << element(i, QRectF(QPointF(400 + i * 7, 300 - i * 11), sizes.at(i)));
    view.setElementDatas(elementMap(elements));
    // The true asks for the elements to be placed anew, which happens in the paint that grab()
    // forces.
    view.setPaperData(paper(250 / kU, 400 / kU), true);
    view.grab();
    QCOMPARE(view.workRect(), QRectF(0, 0, 250, 400));
    const QMap<int, ELEMENT_INFO> result = view.getElementDatas();
    for (int i = 0; i < placed.size(); ++i) {
        const ELEMENT_INFO& e = result.value(i);
        const QRectF got = e.path.boundingRect();
        const QRectF want = placed.at(i);
        QVERIFY2(qAbs(got.x() - want.x()) < 0.01 && qAbs(got.y() - want.y()) < 0.01
                     && qAbs(got.width() - want.width()) < 0.01 && qAbs(got.height() - want.height()) < 0.01,
                 qPrintable(QStringLiteral("element %1 at %2,%3 %4x%5").arg(i).arg(got.x()).arg(got.y())
                                .arg(got.width()).arg(got.height())));
        // An element keeps its combined outline, its entries and its frame corners separately. All
        // must move together, or the selection frame and the shape come apart.
        QCOMPARE(e.pathList.first().path.boundingRect(), got);
        QVERIFY(qAbs(e.topLeft.x() - want.x()) < 0.01 && qAbs(e.bottomRight.y() - want.bottom()) < 0.01);
        QVERIFY(qAbs(e.center.x() - want.center().x()) < 0.01);
    }
    // Re-placement runs once: a second paint leaves the map as it is.
    view.grab();
    QCOMPARE(view.getElementDatas().value(0).path.boundingRect(), result.value(0).path.boundingRect());
}

void TestCanvasView::relayoutFramesLineOutlines()
{
    CanvasView view(nullptr, 0);
    view.resize(600, 600);
    // These QRectF arguments carry four inset distances, not a rectangle. The 1 cm insets put the
    // work area's corner at (28.35, 28.35).
    view.setPlateData(mat(QStringLiteral("None"), 250 / kU, 400 / kU, QRectF(), QRectF(1, 1, 1, 1)));
    view.updateViewRect();
    ELEMENT_INFO line = element(0, QRectF());
    line.pathList.first().path = QPainterPath();
    line.pathList.first().path.moveTo(100, 100);
    line.pathList.first().path.lineTo(150, 100);
    line.path = line.pathList.first().path;
    view.setElementDatas(elementMap({line}));
    view.setPaperData(paper(250 / kU, 400 / kU), true);
    view.grab();
    const ELEMENT_INFO e = view.getElementDatas().value(0);
    // A horizontal line has a bounding box of zero height, so its frame is widened by 10 above and
    // below, while the width stays 50.
    QCOMPARE(e.topLeft, QPointF(kU, kU - 10));
    QCOMPARE(e.bottomRight, QPointF(kU + 50, kU + 10));
    QCOMPARE(e.center, QPointF(kU + 25, kU));
}

void TestCanvasView::relayoutCentresOnCardWithPicture()
{
    CanvasView view(nullptr, 0);
    view.resize(600, 600);
    STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 10, 15, QRectF(0.2, 0.3, 0.2, 0.3), QRectF(0.5, 0.5, 0.5, 0.5));
    card.sizeRecord.cardType = QStringLiteral("Single");
    view.setPlateData(card);
    view.updateViewRect();
    ELEMENT_INFO wide = element(0, QRectF(300, 300, 250, 50));
    PATH_INFO picture = entry(QRectF(300, 300, 250, 50), QStringLiteral("_ct_pc"));
    picture.elementData.type = 64;
    picture.image = QImage(250, 50, QImage::Format_ARGB32);
    // The transform holds the picture's own position. Moving the path alone would leave the
    // picture at (300, 300).
    picture.transform = QTransform::fromTranslate(300, 300);
    wide.pathList << picture;
    view.setElementDatas(elementMap({wide}));
    view.setPaperData(paper(8.9, 6.4), true);
    view.grab();

    const QRectF work = view.workRect();
    // This card type has a single cell, so the work area is the one rectangle under key 0.
    QCOMPARE(view.cardCellRects().value(0), QList<QRectF>{work});
    // Mat inset 0.2 plus work inset 0.5 gives 0.7 * 28.35 = 19.845. The width loses the work inset
    // on both sides: 7.9 * 28.35 = 223.965.
    QVERIFY(qAbs(work.x() - (0.2 + 0.5) * kU) < 0.01);
    QVERIFY(qAbs(work.width() - (8.9 - 1.0) * kU) < 0.01);
    const ELEMENT_INFO e = view.getElementDatas().value(0);
    // 250 wide does not fit the 223.97 wide card, 50 high does: turned.
    const QRectF placed = e.path.boundingRect();
    // At 250 high the turned element overhangs the 5.4 * 28.35 = 153.09 high work area, so what is
    // checked next is that the centres match.
    QVERIFY(qAbs(placed.width() - 50) < 0.01 && qAbs(placed.height() - 250) < 0.01);
    QVERIFY(qAbs(placed.center().x() - work.center().x()) < 0.01);
    QVERIFY(qAbs(placed.center().y() - work.center().y()) < 0.01);
    // The picture's corners land on the outline's corners.
    const PATH_INFO moved = e.pathList.at(1);
    const QRectF pictureArea = moved.transform.mapRect(QRectF(0, 0, 250, 50));
    QVERIFY2(qAbs(pictureArea.x() - placed.x()) < 0.01 && qAbs(pictureArea.y() - placed.y()) < 0.01,
             qPrintable(QStringLiteral("%1,%2").arg(pictureArea.x()).arg(pictureArea.y())));
}

void TestCanvasView::panelBesideSelectedElement()
{
    CanvasView view(nullptr, 0);
    view.resize(600, 400);
    view.setPlateData(mat(QStringLiteral("General"), 10, 5));
    ELEMENT_INFO hiddenSelected = element(0, QRectF(0, 0, 10, 10));
    hiddenSelected.isSelected = true;
    hiddenSelected.isVisible = false;
    ELEMENT_INFO selected = element(1, QRectF(20, 30, 40, 60));
    selected.isSelected = true;
    view.setElementDatas(elementMap({hiddenSelected}));
    // isVisibleTo() is used because the view itself is not shown, and isVisible() would then be
    // false in any case.
    QVERIFY(!view.shadowLabel()->isVisibleTo(&view));
    // Selected but hidden counts as no selection, reported as index -1.
    QCOMPARE(view.currentElement().index, -1);

    view.setElementDatas(elementMap({hiddenSelected, selected}));
    QVERIFY(view.shadowLabel()->isVisibleTo(&view));
    QCOMPARE(view.currentElement().index, 1);
    const QRectF r = view.getTransform().mapRect(QRectF(20, 30, 40, 60));
    // The panel is 40 x 120, begins 16 right of the element and is centred on it, hence the 60.
    // These are widget pixels after the transform, cut to whole numbers.
    QCOMPARE(view.shadowLabel()->geometry(), QRect(int(r.right() + 16), int(r.center().y() - 60), 40, 120));
    view.moveCanvas(10, 0);
    QCOMPARE(view.shadowLabel()->x(), int(r.right() + 16 - 10));
}

void TestCanvasView::mirrorFlipsAndEmitsOnceLater()
{
    CanvasView view(nullptr, 0);
    view.resize(600, 400);
    view.setPlateData(mat(QStringLiteral("General"), 10, 5));
    ELEMENT_INFO left = element(0, QRectF(0, 0, 100, 50));
    ELEMENT_INFO right = element(1, QRectF(200, 0, 50, 50));
    PATH_INFO picture = entry(QRectF(200, 0, 50, 50), QStringLiteral("_ct_pc"));
    picture.elementData.type = 64;
    picture.transform = QTransform::fromTranslate(200, 0);
    right.pathList << picture;
    view.setElementDatas(elementMap({left, right}));

    QSignalSpy data(&view, &CanvasView::sig_updateElementData);
    view.mirrorElements();
    // The change is announced later, from the event loop, so nothing may have arrived yet. The 200
    // ms wait further down shows that it is not sent twice.
    QCOMPARE(data.count(), 0);
    QVERIFY(data.wait(1000));
    QVERIFY(!data.wait(200));
    QCOMPARE(data.count(), 1);
    const auto sent = data.at(0).at(0).value<QMap<int, ELEMENT_INFO>>();
    // Both flip within their joint bounds, 0 to 250, by 250 - x - width: 250 - 0 - 100 = 150, and
    // 250 - 200 - 50 = 0.
    QCOMPARE(sent.value(0).path.boundingRect(), QRectF(150, 0, 100, 50));
    QCOMPARE(sent.value(1).path.boundingRect(), QRectF(0, 0, 50, 50));
    QCOMPARE(sent.value(0).center, QPointF(200, 25));
    // Corners are flipped as points and keep their names, so topLeft now has the larger x. Code
    // that reads it after a mirror can't assume it is the left end.
    QCOMPARE(sent.value(0).topLeft, QPointF(250, 0));
    QCOMPARE(sent.value(1).pathList.at(1).transform.mapRect(QRectF(0, 0, 50, 50)), QRectF(0, 0, 50, 50));
    QCOMPARE(view.getElementDatas().value(0).path.boundingRect(), QRectF(150, 0, 100, 50));

    CanvasView empty(nullptr, 0);
    // With no elements the signal still comes, with an empty map, so a listener is not left
    // waiting.
    QSignalSpy none(&empty, &CanvasView::sig_updateElementData);
    empty.mirrorElements();
    QVERIFY(none.wait(1000));
    const auto nothing = none.at(0).at(0).value<QMap<int, ELEMENT_INFO>>();
    QVERIFY(nothing.isEmpty());
}

void TestCanvasView::paperSizeAndWorkAreaInPaperMode_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("sizeName");
    QTest::addColumn<QSizeF>("paperSize");
    QTest::addColumn<QRectF>("work");
    // Mat margins 1 cm; paper 20 x 25 with marks 1 cm and work 0.5 cm inside.
    const QRectF marks(2 * kU, 2 * kU, 18 * kU, 23 * kU);
    // The sheet's own size applies. The mark frame begins at mat margin 1 plus mark inset 1, and
    // the work area lies 0.5 inside it: 17 x 22 at 2.5 cm.
    QTest::newRow("T6, paper record") << "T6" << "short" << QSizeF(20, 25) << marks.adjusted(0.5 * kU, 0.5 * kU, -0.5 * kU, -0.5 * kU);
    // Paper and work size come from the lists by the mat's size name. The origin is 1 + 0.5 = 1.5
    // cm, without the mark inset. The work size equals that of the row above, so origin and paper
    // size tell the two ways apart.
    QTest::newRow("T8, sizes by name") << "T8" << "short" << QSizeF(21, 28)
                                       << QRectF(1.5 * kU, 1.5 * kU, 17 * kU, 22 * kU);
    // A name missing from the lists gives zero sizes, while the origin stays.
    QTest::newRow("T8, unknown name") << "T8" << "huge" << QSizeF(0, 0) << QRectF(1.5 * kU, 1.5 * kU, 0, 0);
}

void TestCanvasView::paperSizeAndWorkAreaInPaperMode()
{
    QFETCH(QString, family);
    QFETCH(QString, sizeName);
    QFETCH(QSizeF, paperSize);
    QFETCH(QRectF, work);
    useMachineFamily(family);
    CanvasView view(nullptr, 0);
    view.resize(600, 500);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 30, 30, QRectF(1, 1, 1, 1));
    plate.sizeName = sizeName;
    view.setPlateData(plate);
    view.updateViewRect();
    view.setPaperMode(true);
    QVERIFY(view.isPaperMode());
    STRUCT_PAPER_DATA sheet = paper(20, 25);
    sheet.markInsets = QRectF(1, 1, 1, 1);
    sheet.workInsets = QRectF(0.5, 0.5, 0.5, 0.5);
    ADAPTER_SIZES_DATA first;
    first.name = QStringLiteral("short");
    first.width = 21;
    first.height = 28;
    // Same name, other width: the lookup has to return the first match.
    ADAPTER_SIZES_DATA second = first;
    second.width = 5;
    ADAPTER_SIZES_DATA workSize = first;
    workSize.width = 17;
    workSize.height = 22;
    sheet.paperSizes << first << second;
    sheet.workSizes << workSize;
    view.setPaperData(sheet, false);
    QCOMPARE(view.paperSize(), QSizeF(paperSize.width() * kU, paperSize.height() * kU));
    QCOMPARE(view.getPaperSizeByName(QStringLiteral("short")).width, 21.0);
    // A failed lookup returns a record with an empty name, which a caller can test for.
    QCOMPARE(view.getWorkSizeByName(QStringLiteral("none")).name, QString());
    view.grab();
    const QRectF got = view.workRect();
    QVERIFY2(qAbs(got.x() - work.x()) < 0.01 && qAbs(got.y() - work.y()) < 0.01 && qAbs(got.width() - work.width()) < 0.01
                 && qAbs(got.height() - work.height()) < 0.01,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
}

void TestCanvasView::hostileRecordsStayBounded_data()
{
    // NaN, either infinity and negative lengths must become 0, and finite lengths over the limit
    // become kMaxLengthCm. Range checks alone don't catch NaN, because ordered comparisons with it
    // are false.
    const double nan = qQNaN();
    const double inf = qInf();
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("matWidth");
    QTest::addColumn<double>("matHeight");
    QTest::addColumn<double>("margin");
    QTest::addColumn<double>("paperWidth");
    QTest::addColumn<QSizeF>("plate");
    // Each side is treated by itself: the height of 20 survives beside the NaN width.
    QTest::newRow("NaN mat") << "General" << nan << 20.0 << 1.0 << 10.0 << QSizeF(0, 20 * kU);
    QTest::newRow("infinite mat") << "None" << inf << -inf << 1.0 << 10.0 << QSizeF(0, 0);
    QTest::newRow("huge mat") << "General" << 1e300 << 1e300 << 0.0 << 1e300
                              << QSizeF(MakeUnits::kMaxLengthCm * kU, MakeUnits::kMaxLengthCm * kU);
    QTest::newRow("NaN margins") << "General" << 30.0 << 30.0 << nan << nan << QSizeF(30 * kU, 30 * kU);
    QTest::newRow("negative card") << "Card" << -5.0 << 1e9 << 1.0 << inf << QSizeF(0, MakeUnits::kMaxLengthCm * kU);
}

void TestCanvasView::hostileRecordsStayBounded()
{
    QFETCH(QString, kind);
    QFETCH(double, matWidth);
    QFETCH(double, matHeight);
    QFETCH(double, margin);
    QFETCH(double, paperWidth);
    QFETCH(QSizeF, plate);
    CanvasView view(nullptr, 0);
    view.resize(400, 300);
    STRUCT_BASE_PLATE_DATA record = mat(kind, matWidth, matHeight, QRectF(margin, margin, margin, margin),
                                        QRectF(margin, margin, margin, margin));
    record.sizeRecord.cardType = QStringLiteral("Single");
    QSignalSpy range(&view, &CanvasView::sig_scrollBarMaxValueChange);
    view.setPlateData(record);
    QCOMPARE(view.plateSize(), plate);
    QVERIFY(range.count() >= 1);
    QVERIFY(range.last().at(0).toInt() >= 0 && range.last().at(1).toInt() >= 0);
    view.updateViewRect();
    view.setElementDatas(elementMap({element(0, QRectF(0, 0, 10, 10))}));
    view.setPaperData(paper(paperWidth, paperWidth), true);
    // The same kinds of value also arrive through the size request, once a record is loaded.
    view.setPlateSize(qQNaN(), qInf());
    view.grab();
    QVERIFY(qIsFinite(view.paperSize().width()) && qIsFinite(view.paperSize().height()));
}

// Q_OBJECT is used inside a .cpp file, so the generated .moc has to be included after the class
// declaration.
FERROW_TEST_MAIN(TestCanvasView)
#include "tst_canvasview.moc"
