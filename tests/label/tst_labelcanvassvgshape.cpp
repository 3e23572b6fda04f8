/*
 * Feeds small SVG documents, path data and ready-made elements to CanvasSvgShape and checks what
 * it stores and paints. Files go through write() into a temporary directory shared by the tests,
 * while loadSvgData() takes the bytes directly. Rendering tests load, set the geometry, call
 * renderContent() and then read contentImage() at four pixels a unit. Much turns on isShapeSvg():
 * once a document holds a picture, the fill and border overrides no longer reach its elements. The
 * rounding tests need no item, since they call static functions on plain paths.
 */
#include "canvassvgshape.h"
#include "logcapture.h"
#include "testmain.h"
#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>

// The label's SVG shapes: loading, the view box, styling overrides,
// corner rounding and image fills.
class TestLabelCanvasSvgShape : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void roundnessIsClamped();
    void negativeBorderWidthDropsShapeStrokes_data();
    void negativeBorderWidthDropsShapeStrokes();
    void viewBoxMapsIntoTheItem();
    void refusesPictureFiles_data();
    void refusesPictureFiles();
    void sizesFromTheViewBox_data();
    void sizesFromTheViewBox();
    void fileUrlsAreStoredAsPaths();
    void fillOverrideOnlyForShapeSvgs_data();
    void fillOverrideOnlyForShapeSvgs();
    void roundsClosedPolygons();
    void roundsOpenPolylinesKeepingTheEnds();
    void roundnessLimits_data();
    void roundnessLimits();
    void curvesAreLeftAlone();
    void degenerateSubpathsRoundToNothing();
    void imageFillShowsThroughTheOutline();
    void pathDataMakesOneElement();
    void parsedElementsTakeTheirBoundsOnce();

private:
    QString write(const QByteArray& bytes, const QString& name = QString());
    static QByteArray pngBytes(const QColor& colour);
    // Removed with its files when the test object goes; the counter below keeps the generated
    // names apart.
    QTemporaryDir m_dir;
    int m_count = 0;
};

// Without a name the file becomes s1.svg, s2.svg and so on, whatever the bytes are, so picture
// bytes get an .svg name too. The file is closed when f goes out of scope, so a caller can read
// the whole content at once.
QString TestLabelCanvasSvgShape::write(const QByteArray& bytes, const QString& name)
{
    const QString path = m_dir.filePath(name.isEmpty() ? QString("s%1.svg").arg(++m_count) : name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// The buffer writes straight into the returned array, so no file is needed.
QByteArray TestLabelCanvasSvgShape::pngBytes(const QColor& colour)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

namespace {

// An empty viewBox leaves the attribute out altogether, which is how the tests make a document
// without one.
QByteArray svg(const QByteArray& viewBox, const QByteArray& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + (viewBox.isEmpty() ? QByteArray() : "viewBox=\"" + viewBox + "\"")
           + ">" + body + "</svg>";
}

// Lists every element of the path, the control points of curves included, so a test should look
// for the points it knows and not count them.
QVector<QPointF> points(const QPainterPath& p)
{
    QVector<QPointF> out;
    for (int i = 0; i < p.elementCount(); ++i)
        out.append(QPointF(p.elementAt(i)));
    return out;
}

}

void TestLabelCanvasSvgShape::defaults()
{
    CanvasSvgShape s;
    QCOMPARE(s.roundness(), 0);
    QCOMPARE(s.fillColor(), QColor("#0078d7"));
    QVERIFY(!s.useImageFill());
    QCOMPARE(s.borderColor(), QColor(Qt::black));
    QCOMPARE(s.borderWidth(), 1.5);
    QCOMPARE(s.dashSegment(), 6.0);
    QCOMPARE(s.dashGap(), 4.0);
    QVERIFY(!s.dashed());
    QVERIFY(s.isShapeSvg());
    QVERIFY(s.svgPath().isEmpty());
    QVERIFY(s.fillImage().isEmpty());
    QCOMPARE(s.minimumSize(), QSizeF(20, 20));
    // Placing an empty shape gives it 120 x 120.
    s.onPlaced();
    QCOMPARE(QSizeF(s.width(), s.height()), QSizeF(120, 120));
}

void TestLabelCanvasSvgShape::roundnessIsClamped()
{
    CanvasSvgShape s;
    QSignalSpy spy(&s, &CanvasSvgShape::roundnessChanged);
    // 150 is stored as 100 and -5 as 0, which makes two changes; the writes of 100 and 0 repeat
    // the stored value and must stay silent.
    s.setRoundness(150);
    QCOMPARE(s.roundness(), 100);
    s.setRoundness(100);
    s.setRoundness(-5);
    QCOMPARE(s.roundness(), 0);
    s.setRoundness(0);
    QCOMPARE(spy.count(), 2);
}

void TestLabelCanvasSvgShape::negativeBorderWidthDropsShapeStrokes_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("stroked");
    // A negative border width removes the strokes of a pure shape document. With a picture inside,
    // the document keeps its own strokes.
    QTest::newRow("shape svg") << false << false;
    QTest::newRow("svg with a picture") << true << true;
}

void TestLabelCanvasSvgShape::negativeBorderWidthDropsShapeStrokes()
{
    QFETCH(bool, withPicture);
    QFETCH(bool, stroked);
    QByteArray body = "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"4\"/>";
    if (withPicture)
        body += "<image x=\"40\" y=\"40\" width=\"4\" height=\"4\" href=\"data:image/png;base64," + pngBytes(Qt::blue).toBase64()
                + "\"/>";
    CanvasSvgShape s;
    QVERIFY(s.loadSvgData(svg("0 0 100 100", body)));
    QCOMPARE(s.isShapeSvg(), !withPicture);
    s.setItemGeometry(0, 0, 100, 100, 0);
    s.setBorderWidth(-1);
    // The negative value is kept as written and not clamped to 0, because it carries a meaning of
    // its own.
    QCOMPARE(s.borderWidth(), -1.0);
    s.renderContent();
    // The stroke of width 4 is centred on x = 10 and covers 8 to 12, so this samples its middle.
    const QColor edge = s.contentImage().pixelColor(4 * 10, 4 * 50);
    QCOMPARE(edge == QColor(Qt::red), stroked);
}

void TestLabelCanvasSvgShape::viewBoxMapsIntoTheItem()
{
    CanvasSvgShape s;
    QVERIFY(s.loadSvgData(svg("0 0 100 50", "<path d=\"M0 25 L100 25\" stroke=\"#000000\" stroke-width=\"1\"/>")));
    s.setItemGeometry(0, 0, 200, 200, 0);
    // The scale is the smaller of 200 / 100 and 200 / 50, so 2. The drawing is then 200 x 100 and
    // is centred, which leaves 50 above it: (100, 50) lands at (200, 2 x 50 + 50 = 150).
    const QTransform t = s.viewBoxTransform();
    QCOMPARE(t.map(QPointF(100, 50)), QPointF(200, 150));
    QCOMPARE(t.map(QPointF(0, 0)), QPointF(0, 50));
    QCOMPARE(t.m11(), 2.0);
    s.renderContent();
    // At four pixels a unit the stroke of width 1 covers y 99..101 units: 8 pixels.
    const QImage out = s.contentImage();
    int dark = 0;
    // The line at y 25 maps to 2 x 25 + 50 = 100 units, pixel 400. The loop scans 20 pixels to
    // either side, so a stroke that is too wide is noticed as well.
    for (int y = 380; y < 420; ++y)
        dark += out.pixelColor(400, y).alpha() > 128 ? 1 : 0;
    QCOMPARE(dark, 8);
}

void TestLabelCanvasSvgShape::refusesPictureFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    QTest::newRow("png") << pngBytes(Qt::red) << "PNG image";
    QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff\xe0rest", 8) << "JPEG image";
    QTest::newRow("bmp") << QByteArray("BM\x10\x00rest") << "BMP image";
    QTest::newRow("gif") << QByteArray("GIF89a rest") << "GIF image";
}

// The files carry an .svg name, so the refusal has to come from their content.
void TestLabelCanvasSvgShape::refusesPictureFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    CanvasSvgShape s;
    // A good document comes first, so that the checks below can show that a refused file leaves
    // the elements, the view box and the size as they were.
    QVERIFY(s.loadSvgData(svg("0 0 10 10", "<rect width=\"10\" height=\"10\" fill=\"#00ff00\"/>")));
    s.setItemGeometry(0, 0, 50, 50, 0);
    // Must exist before the load, or the warning would be missed.
    LogCapture log;
    const QString path = write(bytes);
    QVERIFY(!s.loadSvgFile(path));
    QVERIFY(!log.lineWith(warning).isEmpty());
    QCOMPARE(s.parsedElements().size(), 1);
    QCOMPARE(s.viewBox(), QRectF(0, 0, 10, 10));
    QCOMPARE(s.width(), 50.0);
    // The path is stored even though the file was refused.
    QCOMPARE(s.svgPath(), path);
}

void TestLabelCanvasSvgShape::sizesFromTheViewBox_data()
{
    QTest::addColumn<QByteArray>("viewBox");
    QTest::addColumn<QSizeF>("size");
    // The longer side becomes 473 and the other follows the aspect ratio: 473 x 100 / 200 = 236.5.
    // Without a view box the size from onPlaced() stays.
    QTest::newRow("wide") << QByteArray("0 0 200 100") << QSizeF(473, 236.5);
    QTest::newRow("tall") << QByteArray("0 0 100 200") << QSizeF(236.5, 473);
    QTest::newRow("none") << QByteArray() << QSizeF(120, 120);
}

void TestLabelCanvasSvgShape::sizesFromTheViewBox()
{
    QFETCH(QByteArray, viewBox);
    QFETCH(QSizeF, size);
    CanvasSvgShape s;
    s.onPlaced();
    QVERIFY(s.loadSvgFile(write(svg(viewBox, "<rect width=\"10\" height=\"10\" fill=\"#00ff00\"/>"))));
    QCOMPARE(QSizeF(s.width(), s.height()), size);
}

void TestLabelCanvasSvgShape::fileUrlsAreStoredAsPaths()
{
    const QString path = write(svg("0 0 10 10", "<rect width=\"10\" height=\"10\" fill=\"#00ff00\"/>"), "art.svg");
    CanvasSvgShape s;
    QSignalSpy paths(&s, &CanvasSvgShape::svgPathChanged);
    // The scheme is in capitals, so it has to be recognised in any case and removed before the
    // path is stored and loaded.
    s.setSvgPath("FILE://" + path);
    QCOMPARE(s.svgPath(), path);
    QCOMPARE(s.parsedElements().size(), 1);
    QCOMPARE(paths.count(), 1);
}

void TestLabelCanvasSvgShape::fillOverrideOnlyForShapeSvgs_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("shape svg") << false;
    QTest::newRow("svg with a picture") << true;
}

void TestLabelCanvasSvgShape::fillOverrideOnlyForShapeSvgs()
{
    QFETCH(bool, withPicture);
    QByteArray body = "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                      "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"#0000ff\"/>";
    if (withPicture)
        body += "<image x=\"0\" y=\"0\" width=\"1\" height=\"1\" href=\"data:image/png;base64," + pngBytes(Qt::black).toBase64()
                + "\"/>";
    CanvasSvgShape s;
    QSignalSpy fills(&s, &CanvasSvgShape::fillColorChanged);
    QVERIFY(s.loadSvgFile(write(svg("0 0 100 100", body))));
    // Loading takes the first element's fill as the item's colour, without a signal and without
    // making it an override: the second rectangle is still painted blue below.
    QCOMPARE(s.fillColor(), QColor("#ff0000"));
    QCOMPARE(fills.count(), 0);
    s.setItemGeometry(0, 0, 100, 100, 0);
    s.renderContent();
    QCOMPARE(s.contentImage().pixelColor(4 * 75, 4 * 50), QColor(Qt::blue));
    // Only this explicit write recolours the elements. It signals in both rows, but with a picture
    // in the document both rectangles keep their own colours.
    s.setFillColor(Qt::green);
    QCOMPARE(fills.count(), 1);
    s.renderContent();
    QCOMPARE(s.contentImage().pixelColor(4 * 75, 4 * 50), withPicture ? QColor(Qt::blue) : QColor(Qt::green));
    QCOMPARE(s.contentImage().pixelColor(4 * 25, 4 * 50), withPicture ? QColor(Qt::red) : QColor(Qt::green));
}

void TestLabelCanvasSvgShape::roundsClosedPolygons()
{
    QPainterPath square;
    square.moveTo(0, 0);
    square.lineTo(100, 0);
    square.lineTo(100, 100);
    square.lineTo(0, 100);
    square.lineTo(0, 0);
    // At 100 a corner is cut back by half its edge, 50 here, so 50 gives 25. The points 25 from
    // each corner are therefore on the path.
    const QPainterPath half = CanvasSvgShape::roundPathCorners(square, 50);
    const QVector<QPointF> p = points(half);
    // Move to (0, 25); quadratics turn into cubics, so look at the ends.
    QCOMPARE(p.first(), QPointF(0, 25));
    QVERIFY(p.contains(QPointF(25, 0)));
    QVERIFY(p.contains(QPointF(75, 0)));
    QVERIFY(p.contains(QPointF(100, 25)));
    QCOMPARE(p.last(), QPointF(0, 25));   // closed
    QCOMPARE(half.boundingRect(), QRectF(0, 0, 100, 100));
    // The cuts from both ends now meet in the middle of each edge, and no straight part is left.
    const QVector<QPointF> full = points(CanvasSvgShape::roundPathCorners(square, 100));
    QVERIFY(full.contains(QPointF(50, 0)));
    QVERIFY(!full.contains(QPointF(25, 0)));
}

void TestLabelCanvasSvgShape::roundsOpenPolylinesKeepingTheEnds()
{
    // The cut at 100 reaches the middle of both edges, (25, 25) and (75, 25). The end points stay
    // sharp.
    const QPainterPath r = CanvasSvgShape::roundPolygonCorners({{0, 0}, {50, 50}, {100, 0}}, 100);
    const QVector<QPointF> p = points(r);
    QCOMPARE(p.first(), QPointF(0, 0));
    QVERIFY(p.contains(QPointF(25, 25)));
    QVERIFY(p.contains(QPointF(75, 25)));
    QVERIFY(p.contains(QPointF(100, 0)));
    // The result is closed, so its last element is the start again.
    QCOMPARE(p.last(), QPointF(0, 0));
    // The sharp middle corner is cut: nothing reaches (50, 50).
    QVERIFY(!r.contains(QPointF(50, 49.5)));
}

void TestLabelCanvasSvgShape::roundnessLimits_data()
{
    QTest::addColumn<int>("roundness");
    QTest::addColumn<bool>("changed");
    QTest::newRow("0") << 0 << false;
    // Below 0 counts as 0 and returns the path unchanged; above 100 counts as 100.
    QTest::newRow("-4") << -4 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("250 as 100") << 250 << true;
}

void TestLabelCanvasSvgShape::roundnessLimits()
{
    QFETCH(int, roundness);
    QFETCH(bool, changed);
    QPainterPath tri;
    tri.moveTo(0, 0);
    tri.lineTo(100, 0);
    tri.lineTo(50, 80);
    tri.closeSubpath();
    const QPainterPath r = CanvasSvgShape::roundPathCorners(tri, roundness);
    QCOMPARE(r != tri, changed);
    if (roundness > 100)
        QCOMPARE(r, CanvasSvgShape::roundPathCorners(tri, 100));
}

void TestLabelCanvasSvgShape::curvesAreLeftAlone()
{
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 50, 50));
    // A path made only of curves has no corner to round and comes back as it was.
    QCOMPARE(CanvasSvgShape::roundPathCorners(circle, 50), circle);
    QPainterPath mixed;
    mixed.moveTo(0, 0);
    mixed.lineTo(10, 0);
    mixed.lineTo(10, 10);
    mixed.closeSubpath();
    mixed.addEllipse(QRectF(100, 100, 20, 20));
    const QPainterPath r = CanvasSvgShape::roundPathCorners(mixed, 50);
    // Once a polygon has been rounded, the result holds no curved subpath: the ellipse at 100 to
    // 120 is gone and only the triangle, which ends at x = 10, is left.
    QVERIFY(r.boundingRect().right() <= 10);
}

void TestLabelCanvasSvgShape::degenerateSubpathsRoundToNothing()
{
    // Without the repeated closing point only two points remain, which enclose nothing.
    QVERIFY(CanvasSvgShape::roundPolygonCorners({{0, 0}, {10, 0}, {0, 0}}, 50).isEmpty());
    QVERIFY(CanvasSvgShape::roundPolygonCorners({{0, 0}, {10, 0}}, 50).isEmpty());
    QPainterPath two;
    two.moveTo(0, 0);
    two.lineTo(10, 0);
    two.lineTo(0, 0);
    // With nothing to round, roundPathCorners() returns its input, whereas roundPolygonCorners()
    // returns an empty path.
    QCOMPARE(CanvasSvgShape::roundPathCorners(two, 50), two);
    // Repeated points give sharp corners, not NaN.
    const QPainterPath r = CanvasSvgShape::roundPolygonCorners({{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 0}}, 50);
    for (const QPointF& p : points(r))
        QVERIFY(qIsFinite(p.x()) && qIsFinite(p.y()));
}

void TestLabelCanvasSvgShape::imageFillShowsThroughTheOutline()
{
    CanvasSvgShape s;
    QVERIFY(s.loadSvgData(svg("0 0 100 100", "<rect x=\"0\" y=\"0\" width=\"40\" height=\"100\" fill=\"#ff0000\"/>"
                                             "<rect x=\"60\" y=\"0\" width=\"40\" height=\"100\" fill=\"#ff0000\" "
                                             "stroke=\"#000000\" stroke-width=\"2\"/>")));
    s.setItemGeometry(0, 0, 100, 100, 0);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    s.setFillImageData(picture);
    s.setUseImageFill(true);
    s.renderContent();
    const QImage out = s.contentImage();
    // The picture shows inside both rectangles, at x 20 and 80, and not in the gap at 50.
    QCOMPARE(out.pixelColor(4 * 20, 4 * 50), QColor(Qt::green));
    QCOMPARE(out.pixelColor(4 * 80, 4 * 50), QColor(Qt::green));
    QCOMPARE(out.pixelColor(4 * 50, 4 * 50).alpha(), 0);
    // x = 60 is the middle of the second rectangle's stroke, which covers 59 to 61.
    QCOMPARE(out.pixelColor(4 * 60, 4 * 50), QColor(Qt::black));   // the stroke stays
    s.setUseImageFill(false);
    s.renderContent();
    QCOMPARE(s.contentImage().pixelColor(4 * 20, 4 * 50), QColor(Qt::red));
}

void TestLabelCanvasSvgShape::pathDataMakesOneElement()
{
    CanvasSvgShape s;
    // Set before the path data, because the new element is expected to carry this colour.
    s.setFillColor(QColor("#123456"));
    QSignalSpy shapes(&s, &CanvasSvgShape::isShapeSvgChanged);
    s.setPathData("M0 0 L10 0 L10 10 Z");
    const auto elements = s.parsedElements();
    QCOMPARE(elements.size(), 1);
    QCOMPARE(elements.first().fillColor, QColor("#123456"));
    QVERIFY(!elements.first().strokeColor.isValid());
    // Path data has no view box of its own, so the bounds of the path serve as one.
    QCOMPARE(s.viewBox(), QRectF(0, 0, 10, 10));
    QCOMPARE(shapes.count(), 0);
    s.setItemGeometry(0, 0, 100, 100, 0);
    s.renderContent();
    // The triangle is scaled by 10 and lies where x is greater than y, so (90, 20) is inside and
    // (10, 80) outside.
    QCOMPARE(s.contentImage().pixelColor(4 * 90, 4 * 20), QColor("#123456"));
    QCOMPARE(s.contentImage().pixelColor(4 * 10, 4 * 80).alpha(), 0);
}

void TestLabelCanvasSvgShape::parsedElementsTakeTheirBoundsOnce()
{
    SvgFileParser::ParsedElement a;
    a.path.addRect(QRectF(5, 5, 20, 10));
    SvgFileParser::ParsedElement b;
    b.path.addRect(QRectF(100, 100, 50, 50));
    b.isImage = true;
    CanvasSvgShape s;
    QSignalSpy shapes(&s, &CanvasSvgShape::isShapeSvgChanged);
    s.setParsedElements({a});
    QCOMPARE(s.viewBox(), QRectF(5, 5, 20, 10));
    // The second list lies elsewhere, at 100 to 150, yet the view box taken from the first must
    // stay. The picture element also ends the shape state, which gives the single signal.
    s.setParsedElements({b});
    QCOMPARE(s.viewBox(), QRectF(5, 5, 20, 10));
    QVERIFY(!s.isShapeSvg());
    QCOMPARE(shapes.count(), 1);
}

FERROW_TEST_MAIN(TestLabelCanvasSvgShape)
#include "tst_labelcanvassvgshape.moc"
