// The image-algorithm library: codecs, colour spaces, geometry, tone curves,
// blends, filters, dithering, colour reduction and engraving preparation.
#include "blendmodes.h"
#include "bspline.h"
#include "colorquantize.h"
#include "colorspace.h"
#include "dithering.h"
#include "documentcorners.h"
#include "engravingprep.h"
#include "engravingpresets.h"
#include "imagecodec.h"
#include "imagegeometry.h"
#include "sharpenfilters.h"
#include "testmain.h"
#include "toneadjust.h"

#include <QPolygonF>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <climits>
#include <set>

Q_DECLARE_METATYPE(cv::Vec4i)

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// A horizontal grey ramp 0..255 over 256 columns.
cv::Mat ramp(int rows = 64)
{
    cv::Mat image(rows, 256, CV_8UC1);
    for (int x = 0; x < 256; ++x)
        image.col(x).setTo(cv::Scalar(x));
    return image;
}

int distinctValues(const cv::Mat& grey)
{
    std::set<int> values;
    for (int y = 0; y < grey.rows; ++y)
        for (int x = 0; x < grey.cols; ++x)
            values.insert(grey.at<uchar>(y, x));
    return int(values.size());
}

int distinctColours(const cv::Mat& bgr)
{
    std::set<int> values;
    for (int y = 0; y < bgr.rows; ++y)
        for (int x = 0; x < bgr.cols; ++x) {
            const cv::Vec3b p = bgr.at<cv::Vec3b>(y, x);
            values.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    return int(values.size());
}

// Top-left, top-right, bottom-right, bottom-left.
QPolygonF quad(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    return QPolygonF(QVector<QPointF>{{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}});
}

const cv::Scalar kTable = cv::Scalar::all(50);
const cv::Scalar kPaper = cv::Scalar::all(235);

cv::Mat sheetOnTable(cv::Size size, const QPolygonF& sheet, cv::Scalar table = kTable,
                     cv::Scalar paper = kPaper)
{
    cv::Mat image(size, CV_8UC3, table);
    std::vector<cv::Point> points;
    for (const QPointF& p : sheet)
        points.emplace_back(int(p.x()), int(p.y()));
    cv::fillConvexPoly(image, points, paper);
    return image;
}

const QPolygonF kUpright = quad(110, 70, 520, 55, 535, 420, 95, 410);

// Pictures of a sheet whose outline never closes, so that only its straight
// edges give it away.
cv::Mat openOutlineScene(const QString& scene, const QPolygonF& sheet)
{
    if (scene == "strokes") {
        // Only the four edges, drawn with gaps at the corners.
        cv::Mat image(480, 640, CV_8UC3, kPaper);
        const cv::Scalar ink = cv::Scalar::all(40);
        cv::line(image, {140, 70}, {490, 57}, ink, 4);
        cv::line(image, {523, 90}, {533, 390}, ink, 4);
        cv::line(image, {500, 419}, {130, 411}, ink, 4);
        cv::line(image, {96, 380}, {108, 100}, ink, 4);
        return image;
    }
    if (scene == "portrait") {
        // The paper runs on from the top edge off the picture.
        cv::Mat image = sheetOnTable({480, 640}, sheet);
        cv::rectangle(image, cv::Rect(200, 0, 80, 120), kPaper, cv::FILLED);
        return image;
    }
    if (scene == "green table") {
        const cv::Scalar paper(230, 240, 245);
        cv::Mat image = sheetOnTable({800, 600}, sheet, cv::Scalar(70, 90, 60), paper);
        cv::rectangle(image, cv::Rect(0, 300, 170, 50), paper, cv::FILLED);
        return image;
    }
    // The paper runs on from the right edge off the picture.
    cv::Mat image = sheetOnTable({640, 480}, sheet, scene == "line below" ? cv::Scalar::all(30) : kTable);
    cv::rectangle(image, cv::Rect(500, 200, 140, 60), kPaper, cv::FILLED);
    if (scene == "line below") {
        // With the sheet's side edges it makes a larger quadrilateral, which
        // holds dark table as well and so is not one object.
        cv::line(image, {0, 462}, {639, 458}, kPaper, 3);
    }
    if (scene == "writing") {
        for (int y = 110; y < 390; y += 22)
            for (int x = 150; x < 470; x += 60)
                cv::line(image, {x, y - (x - 110) / 27}, {x + 45, y - (x + 45 - 110) / 27},
                         cv::Scalar::all(30), 3);
    }
    return image;
}

QPolygonF imageCorners(const cv::Mat& image)
{
    const double w = image.cols - 1, h = image.rows - 1;
    return quad(0, 0, w, 0, w, h, 0, h);
}

QPolygonF toPolygon(const std::vector<cv::Point2f>& points)
{
    QPolygonF polygon;
    for (const cv::Point2f& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

QString describe(const QPolygonF& polygon)
{
    QStringList points;
    for (const QPointF& p : polygon)
        points << QString("(%1, %2)").arg(p.x()).arg(p.y());
    return points.join(' ');
}

} // namespace

class TestImageLibrary : public QObject
{
    Q_OBJECT
private slots:
    void base64Vectors_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("empty") << QByteArray("") << "";
        QTest::newRow("f") << QByteArray("f") << "Zg==";
        QTest::newRow("fo") << QByteArray("fo") << "Zm8=";
        QTest::newRow("foo") << QByteArray("foo") << "Zm9v";
        QTest::newRow("foob") << QByteArray("foob") << "Zm9vYg==";
        QTest::newRow("fooba") << QByteArray("fooba") << "Zm9vYmE=";
        QTest::newRow("foobar") << QByteArray("foobar") << "Zm9vYmFy";
        QTest::newRow("high bytes") << QByteArray("\xff\xfe\x00\x80", 4) << "//4AgA==";
    }
    void base64Vectors()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QString, encoded);
        const auto* data = reinterpret_cast<const unsigned char*>(plain.constData());
        QCOMPARE(text(base64Encode(data, unsigned(plain.size()), false)), encoded);
        QCOMPARE(text(base64Encode(data, unsigned(plain.size()), true)), QString(encoded).replace('=', '.'));
        const std::string decoded = base64Decode(encoded.toStdString());
        QCOMPARE(QByteArray(decoded.data(), int(decoded.size())), plain);
    }

    void base64DecodeStopsAtForeignCharacters()
    {
        QCOMPARE(text(base64Decode("Zm 9v")), QString("f"));
        QCOMPARE(text(base64Decode("Zm9v\nYmFy")), QString("foo"));
        QCOMPARE(text(base64Decode("Z")), QString());
    }

    void imagesAsBase64()
    {
        cv::Mat image(20, 30, CV_8UC3, cv::Scalar(10, 120, 240));
        const std::string encoded = encodeImageBase64(image, ".png");
        std::string lines;
        for (size_t i = 0; i < encoded.size(); i += 76)
            lines += encoded.substr(i, 76) + "\r\n";
        cv::Mat back;
        QVERIFY(decodeImageBase64(lines, back, cv::IMREAD_UNCHANGED));
        QCOMPARE(cv::norm(back, image, cv::NORM_INF), 0.0);

        QVERIFY(!decodeImageBase64("", back, cv::IMREAD_UNCHANGED));
        QVERIFY(decodeImageBase64("Zm9vYmFy", back, cv::IMREAD_UNCHANGED));
        QVERIFY(back.empty());
    }

    void textHelpers()
    {
        std::string crlf = "a\r\nb\r\n";
        QCOMPARE(text(replaceAll(crlf, "\r", "")), QString("a\nb\n"));
        std::string same = "abc";
        QCOMPARE(text(replaceAll(same, "", "x")), QString("abc"));
        std::string grow = "aa";
        QCOMPARE(text(replaceAll(grow, "a", "aa")), QString("aaaa"));
        char lower[] = "MiXeD 1Z";
        toLowerAscii(lower);
        QCOMPARE(QString(lower), QString("mixed 1z"));
        QVERIFY(!executableDirectory().empty());
        QVERIFY(executableDirectory().back() != '/');
    }

    void localTextThroughTheCodec()
    {
        const std::u16string chinese = u"中文abc";
        const std::string local = wideToLocal(chinese);
        QCOMPARE(QByteArray::fromStdString(local), QByteArray("\xd6\xd0\xce\xc4" "abc"));
        QVERIFY(localToWide(local) == chinese);
        // A character outside the code page ends the text there.
        QCOMPARE(QByteArray::fromStdString(wideToLocal(u"ab\U0001F600cd")), QByteArray("ab"));
        QVERIFY(localToWide(std::string("ab\xff\xff", 4)) == u"ab");
        QVERIFY(localToWide("").empty());
    }

    void colourSpaces()
    {
        double h, s, l;
        rgbBytesToHsl(255, 0, 0, h, s, l);
        QCOMPARE(h, 0.0);
        QCOMPARE(s, 1.0);
        QCOMPARE(l, 0.5);
        rgbBytesToHsl(0, 0, 255, h, s, l);
        QCOMPARE(h, 240.0);
        rgbBytesToHsl(77, 77, 77, h, s, l);
        QCOMPARE(h, 0.0);
        QCOMPARE(s, 0.0);
        uchar r, g, b;
        hslToRgbBytes(0, 1, 0.5f, r, g, b);
        QCOMPARE(cv::Vec3b(r, g, b), cv::Vec3b(255, 0, 0));
        hslToRgbBytes(120, 0, 0.5f, r, g, b);
        QCOMPARE(cv::Vec3b(r, g, b), cv::Vec3b(127, 127, 127));

        float cr, y, cb;
        rgbToYCbCr(255, 255, 255, cr, y, cb);
        QCOMPARE(cv::Vec3f(cr, y, cb), cv::Vec3f(128, 235, 128));
        rgbToYCbCr(0, 0, 0, cr, y, cb);
        QCOMPARE(cv::Vec3f(cr, y, cb), cv::Vec3f(128, 16, 128));
        ycbcrToRgb(128, 128, 235, r, g, b);
        QCOMPARE(cv::Vec3b(r, g, b), cv::Vec3b(255, 255, 255));
    }

    void geometryHelpers()
    {
        QVERIFY(!rectsOverlap({0, 0, 10, 10}, {10, 0, 5, 5}));
        QVERIFY(rectsOverlap({0, 0, 10, 10}, {9, 9, 5, 5}));
        cv::Point2f out;
        projectPointOnLine(3, 3, 3, 3, 7, 9, out);
        QCOMPARE(out, cv::Point2f(0, 0));
        QVERIFY(extendSegment(0, 0, 3, 4, 5, out));
        QCOMPARE(out, cv::Point2f(6, 8));
        QVERIFY(!extendSegment(0, 0, 3, 4, 0, out));
        QCOMPARE(out, cv::Point2f(3, 4));
        QCOMPARE(int(hueToChannel(0.2f, 0.8f, 420)), 204);
        QCOMPARE(int(hueToChannel(0.2f, 0.8f, 60)), 204);

        cv::Rect r(10, 10, 100, 50);
        QCOMPARE(expandRectClamped(r, 0.02f, 0.02f, 0.04f, 0.04f, 1000, 1000), cv::Rect(8, 9, 106, 53));
        cv::Rect edge(990, 995, 100, 50);
        expandRectClamped(edge, 0.5f, 0.5f, 0.5f, 0.5f, 1000, 1000);
        QVERIFY(edge.x >= 0 && edge.y >= 0 && edge.br().x <= 1000 && edge.br().y <= 1000);
    }

    void letterbox()
    {
        cv::Mat image(100, 200, CV_8UC3, cv::Scalar(0, 0, 0));
        cv::Rect placed;
        letterboxResize(image, 100, 100, placed);
        QCOMPARE(placed, cv::Rect(0, 25, 100, 50));
        QCOMPARE(image.size(), cv::Size(100, 100));
        QCOMPARE(image.at<cv::Vec3b>(10, 50), cv::Vec3b(255, 255, 255));
        QCOMPARE(image.at<cv::Vec3b>(50, 50), cv::Vec3b(0, 0, 0));

        cv::Mat same(40, 30, CV_8UC4, cv::Scalar(1, 2, 3, 4));
        const uchar* data = same.data;
        letterboxResize(same, 30, 40, placed);
        QCOMPARE(placed, cv::Rect(0, 0, 30, 40));
        QCOMPARE(same.data, data);
    }

    void lineIntersections_data()
    {
        QTest::addColumn<cv::Vec4i>("a");
        QTest::addColumn<cv::Vec4i>("b");
        QTest::addColumn<bool>("crosses");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("angle");
        QTest::newRow("cross") << cv::Vec4i(0, 0, 10, 0) << cv::Vec4i(5, -5, 5, 5) << true << QPoint(5, 0) << 90;
        QTest::newRow("both vertical") << cv::Vec4i(0, 0, 0, 10) << cv::Vec4i(5, 0, 5, 10) << false << QPoint() << 0;
        QTest::newRow("parallel") << cv::Vec4i(0, 0, 10, 10) << cv::Vec4i(0, 5, 10, 15) << false << QPoint() << 0;
        QTest::newRow("point segment") << cv::Vec4i(3, 3, 3, 3) << cv::Vec4i(0, 0, 10, 0) << false << QPoint() << 0;
        // They meet near x = 1.8e10, past what an int holds; the flat angle's
        // cosine rounds to just above 1.
        QTest::newRow("crossing beyond the int range")
            << cv::Vec4i(0, 5, 59999, 6) << cv::Vec4i(0, 0, 59998, 1) << true << QPoint(INT_MAX, 299995) << 0;
    }
    void lineIntersections()
    {
        QFETCH(cv::Vec4i, a);
        QFETCH(cv::Vec4i, b);
        QFETCH(bool, crosses);
        QFETCH(QPoint, at);
        QFETCH(int, angle);
        const LineIntersection i = intersectLines(a, b);
        QCOMPARE(i.intersects, crosses);
        QCOMPARE(QPoint(i.x, i.y), at);
        QCOMPARE(i.angle, angle);
    }

    void bsplines()
    {
        const std::vector<double> clamped = clampedUniformKnots(4, 3);
        QCOMPARE(int(clamped.size()), 8);
        QCOMPARE(clamped[3], 1.0 / 3);
        QCOMPARE(clamped[4], 2.0 / 3);
        QCOMPARE(clamped[5], 1.0);
        QCOMPARE(piecewiseBezierKnots(6, 4),
                 (std::vector<double>{0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}));
        QCOMPARE(piecewiseBezierKnots(5, 4), std::vector<double>(10, 0.0));
        QCOMPARE(bsplineBasis(0, 1, 1.0, {0, 1, 2}), 0.0);
        QCOMPARE(bsplineBasis(0, 1, 0.5, {0, 1, 2}), 1.0);

        std::vector<cv::Point2f> samples{{9, 9}};
        sampleClampedBSpline({{0, 255}, {100, 100}, {255, 0}}, samples, 3, 256);
        QCOMPARE(int(samples.size()), 256);
        QCOMPARE(samples.front(), cv::Point2f(0, 255));

        std::vector<cv::Point2f> points{{50, 50}, {127.5f, 127.5f}};
        scaleCurveStrength(points, 0.0);
        QVERIFY(std::fabs(points[0].x + points[0].y - 255.0f) < 0.01f);
        QVERIFY(std::fabs(points[1].x - 127.5f) < 0.01f);
    }

    void levels_data()
    {
        QTest::addColumn<QList<int>>("args"); // inBlack, inWhite, outBlack, outWhite
        QTest::addColumn<float>("gamma");
        QTest::addColumn<QList<int>>("pairs"); // in, out, in, out ...
        QTest::newRow("identity") << QList<int>{0, 255, 0, 255} << 1.0f << QList<int>{0, 0, 1, 1, 100, 100, 254, 254, 255, 255};
        QTest::newRow("clips ends") << QList<int>{80, 200, 0, 255} << 1.0f << QList<int>{0, 0, 80, 0, 200, 255, 255, 255};
        QTest::newRow("black above white") << QList<int>{300, 100, 0, 255} << 1.0f << QList<int>{98, 0, 99, 127, 100, 255};
        QTest::newRow("gamma 0 acts as 0.01") << QList<int>{0, 255, 0, 255} << 0.0f << QList<int>{254, 172, 255, 255};
        QTest::newRow("gamma 20 acts as 9.99") << QList<int>{0, 255, 0, 255} << 20.0f << QList<int>{1, 146, 0, 0};
        QTest::newRow("output range") << QList<int>{0, 255, 100, 200} << 1.0f << QList<int>{0, 100, 255, 200};
        QTest::newRow("equal points") << QList<int>{255, 300, 0, 255} << 1.0f << QList<int>{254, 0, 255, 0};
    }
    void levels()
    {
        QFETCH(QList<int>, args);
        QFETCH(float, gamma);
        QFETCH(QList<int>, pairs);
        for (int i = 0; i < pairs.size(); i += 2) {
            cv::Mat image(1, 1, CV_8UC3, cv::Scalar::all(pairs[i]));
            adjustLevels(image, args[0], gamma, args[1], args[2], args[3]);
            QCOMPARE(int(image.at<cv::Vec3b>(0, 0)[1]), pairs[i + 1]);
        }
    }

    void toneAdjustments()
    {
        cv::Mat image = ramp(2);
        applyGamma(image, 1.0f);
        QCOMPARE(cv::norm(image, ramp(2), cv::NORM_INF), 0.0);
        applyGamma(image, 2.0f);
        QCOMPARE(int(image.at<uchar>(0, 128)), 64);

        cv::Mat window = ramp(8);
        applyGammaInRange(window, 1.0, 1.5, 150, 240, 5, 185, 255);
        for (int x : {0, 100, 149, 241, 255})
            QCOMPARE(int(window.at<uchar>(4, x)), x);
        QVERIFY(window.at<uchar>(4, 230) < 230);

        cv::Mat curve = ramp(1);
        applyCurve(curve, {{40, 255}, {140, 128}, {255, 0}});
        for (int x = 0; x < 40; ++x)
            QCOMPARE(int(curve.at<uchar>(0, x)), 0);
        QVERIFY(curve.at<uchar>(0, 250) > 240);

        cv::Mat grey(1, 1, CV_8UC3, cv::Scalar(128, 128, 128));
        adjustSaturation(grey, 100);
        const cv::Vec3b tinted = grey.at<cv::Vec3b>(0, 0);
        QVERIFY(tinted[2] > tinted[1] && tinted[1] == tinted[0]);
        cv::Mat one(2, 2, CV_8UC1, cv::Scalar(90));
        adjustSaturation(one, 100);
        QCOMPARE(int(one.at<uchar>(0, 0)), 90);

        cv::Mat colour(3, 40, CV_8UC4);
        cv::randu(colour, 0, 256);
        const cv::Mat before = colour.clone();
        adjustVibrance(colour, 0);
        QCOMPARE(cv::norm(colour, before, cv::NORM_INF), 0.0);
        adjustVibrance(colour, 80);
        std::vector<cv::Mat> a, b;
        cv::split(colour, a);
        cv::split(before, b);
        QCOMPARE(cv::norm(a[3], b[3], cv::NORM_INF), 0.0);

        cv::Mat contrast = ramp(1);
        adjustBrightnessContrast(contrast, 255, 0);
        QCOMPARE(distinctValues(contrast), 2);
    }

    void blends()
    {
        cv::Mat a(4, 4, CV_8UC3);
        cv::randu(a, 0, 256);
        cv::Mat out;
        blendDarken(a, a, out);
        QCOMPARE(cv::norm(out, a, cv::NORM_INF), 0.0);

        const cv::Mat base(1, 2, CV_8UC1, cv::Scalar(100));
        cv::Mat dodge(1, 2, CV_8UC1, cv::Scalar(0));
        blendColorDodge(dodge, base, out);
        QCOMPARE(int(out.at<uchar>(0, 0)), 100);
        dodge.setTo(255);
        blendColorDodge(dodge, base, out);
        QCOMPARE(int(out.at<uchar>(0, 0)), 255);

        cv::Mat target(2, 2, CV_8UC3, cv::Scalar(10, 20, 30));
        const cv::Mat layer(2, 2, CV_8UC3, cv::Scalar(200, 100, 50));
        blendWithMask(target, layer, cv::Mat(2, 2, CV_8UC1, cv::Scalar(0)));
        QCOMPARE(target.at<cv::Vec3b>(0, 0), cv::Vec3b(10, 20, 30));
        blendWithMask(target, layer, cv::Mat(2, 2, CV_8UC1, cv::Scalar(255)));
        QCOMPARE(target.at<cv::Vec3b>(0, 0), cv::Vec3b(200, 100, 50));

        cv::Mat deep(2, 2, CV_16UC1, cv::Scalar(40000));
        cv::Mat deepOut(2, 2, CV_16UC1, cv::Scalar(0));
        blendLinearLight(deep, cv::Mat(2, 2, CV_16UC1, cv::Scalar(0)), deepOut);
        QCOMPARE(deepOut.type(), CV_16UC1);
        QCOMPARE(int(deepOut.at<ushort>(0, 0)), 0);
        cv::Mat overlayOut(1, 2, CV_8UC1, cv::Scalar(0));
        cv::Mat ends(1, 2, CV_8UC1);
        ends.at<uchar>(0, 0) = 0;
        ends.at<uchar>(0, 1) = 255;
        blendOverlay(ends, cv::Mat(1, 2, CV_8UC1, cv::Scalar(90)), overlayOut);
        QCOMPARE(int(overlayOut.at<uchar>(0, 0)), 0);
        QCOMPARE(int(overlayOut.at<uchar>(0, 1)), 255);

        cv::Mat flat(8, 8, CV_8UC3, cv::Scalar(90, 90, 90));
        highPass(flat, 3, 1.0);
        QCOMPARE(flat.at<cv::Vec3b>(4, 4), cv::Vec3b(128, 0, 0));
    }

    void filters()
    {
        cv::Mat image(20, 20, CV_8UC4);
        cv::randu(image, 0, 256);
        const cv::Mat before = image.clone();
        unsharpMask(image, 0, 3, 0, 0);
        QCOMPARE(cv::norm(image, before, cv::NORM_INF), 0.0);
        unsharpMask(image, 0, 3, 300, 255);
        QCOMPARE(cv::norm(image, before, cv::NORM_INF), 0.0);
        unsharpMask(image, 0, 3, 300, 0);
        std::vector<cv::Mat> a, b;
        cv::split(image, a);
        cv::split(before, b);
        QCOMPARE(cv::norm(a[3], b[3], cv::NORM_INF), 0.0);
        QVERIFY(cv::norm(a[0], b[0], cv::NORM_INF) > 0.0);

        cv::Mat neg = before.clone();
        sharpen(neg, -20);
        QCOMPARE(cv::norm(neg, before, cv::NORM_INF), 0.0);

        cv::Mat grid(3, 3, CV_8UC1, cv::Scalar(200));
        grid.at<uchar>(0, 0) = 10;
        minFilter(grid, 1);
        QCOMPARE(int(grid.at<uchar>(1, 1)), 10);
        QCOMPARE(int(grid.at<uchar>(2, 2)), 200);
        QCOMPARE(int(grid.at<uchar>(0, 1)), 10);

        cv::Mat white(10, 10, CV_8UC3, cv::Scalar::all(255));
        pencilSketch(white, 2);
        QCOMPARE(white.channels(), 1);
        QCOMPARE(int(white.at<uchar>(5, 5)), 254);

        cv::Mat magnitude, complex;
        dftSpectrum(cv::Mat(64, 64, CV_8UC1, cv::Scalar(100)), magnitude, complex);
        QCOMPARE(magnitude.at<float>(32, 32), 1.0f);
        QCOMPARE(magnitude.at<float>(10, 10), 0.0f);
    }

    // An error of -1 (254 rounds up to 255) through weight 7 onto a 128:
    // shifted by 4 it is -1 and the 128 falls to black; divided by 48 it is
    // 0 and the 128 stays white.
    void ditherKernelsShiftOrDivide_data()
    {
        QTest::addColumn<int>("kernel");
        QTest::addColumn<int>("neighbour");
        QTest::newRow("kernel 0 shifts") << 0 << 0;
        QTest::newRow("kernel 1 divides") << 1 << 255;
    }
    void ditherKernelsShiftOrDivide()
    {
        QFETCH(int, kernel);
        QFETCH(int, neighbour);
        cv::Mat image(4, 8, CV_8UC1, cv::Scalar(0));
        image.at<uchar>(0, 2) = 254;
        image.at<uchar>(0, 3) = 128;
        ditherErrorDiffusion(image, 1, uchar(kernel));
        QCOMPARE(int(image.at<uchar>(0, 2)), 255);
        QCOMPARE(int(image.at<uchar>(0, 3)), neighbour);
    }

    void ditherLeavesBadArgumentsAlone()
    {
        cv::Mat unchanged = ramp(4);
        ditherErrorDiffusion(unchanged, 0, 1);
        ditherErrorDiffusion(unchanged, 8, 1);
        ditherErrorDiffusion(unchanged, 1, 9);
        QCOMPARE(cv::norm(unchanged, ramp(4), cv::NORM_INF), 0.0);
        // The first column spreads no error.
        cv::Mat first(3, 6, CV_8UC1, cv::Scalar(0));
        first.at<uchar>(0, 0) = 254;
        first.at<uchar>(0, 1) = 128;
        ditherErrorDiffusion(first, 1, 0);
        QCOMPARE(int(first.at<uchar>(0, 1)), 255);
    }

    void dithersKeepMeanBrightness_data()
    {
        QTest::addColumn<int>("method");
        for (int k = 0; k < 9; ++k)
            QTest::newRow(qPrintable(QString("diffusion kernel %1").arg(k))) << k;
        QTest::newRow("jarvis two level") << 10;
        QTest::newRow("floyd steinberg") << 11;
        QTest::newRow("floyd steinberg in place") << 12;
        QTest::newRow("posterize 16") << 13;
        QTest::newRow("stucki 320 x 480") << 14;
    }
    void dithersKeepMeanBrightness()
    {
        QFETCH(int, method);
        cv::Mat image(480, 320, CV_8UC1);
        for (int x = 0; x < 320; ++x)
            image.col(x).setTo(cv::Scalar(x * 255 / 319));
        const double before = cv::mean(image)[0];
        switch (method) {
        case 10: ditherJarvisTwoLevel(image, 128); break;
        case 11: ditherFloydSteinberg(image); break;
        case 12: ditherFloydSteinbergInPlace(image); break;
        case 13: posterizeJarvis16(image); break;
        case 14: prepareStuckiDither(image); break;
        default: ditherErrorDiffusion(image, 1, uchar(method)); break;
        }
        QCOMPARE(image.size(), cv::Size(320, 480));
        QVERIFY2(std::fabs(cv::mean(image)[0] - before) <= 0.02 * 255,
                 qPrintable(QString("mean %1 against %2").arg(cv::mean(image)[0]).arg(before)));
        if (method != 13)
            QCOMPARE(distinctValues(image) <= 2, true);
    }

    void stuckiStartsByThreshold()
    {
        cv::Mat mid(480, 320, CV_8UC1, cv::Scalar(128));
        prepareStuckiDither(mid);
        QCOMPARE(int(mid.at<uchar>(0, 0)), 255);
        cv::Mat low(480, 320, CV_8UC1, cv::Scalar(127));
        prepareStuckiDither(low);
        QCOMPARE(int(low.at<uchar>(0, 0)), 0);
        QVERIFY(sharpenImage(low, 3).empty());
    }

    void octreeStaysWithinTheColourCount()
    {
        cv::Mat image(60, 100, CV_8UC3);
        for (int i = 0; i < 10; ++i)
            image.colRange(i * 10, i * 10 + 10).setTo(cv::Scalar(i * 25, 255 - i * 20, (i * 77) % 256));
        cv::Mat keep = image.clone();
        reduceColorsOctree(keep, 16);
        QCOMPARE(cv::norm(keep, image, cv::NORM_INF), 0.0);
        reduceColorsOctree(image, 4);
        QVERIFY(distinctColours(image) <= 4);

        cv::Mat photo(120, 160, CV_8UC3);
        cv::randu(photo, 0, 256);
        reduceColorsOctree(photo, 8);
        QVERIFY(distinctColours(photo) <= 8);
    }

    void quantisedLayersByArea()
    {
        cv::Mat picture(60, 100, CV_8UC3, cv::Scalar(240, 240, 240));
        picture(cv::Rect(0, 0, 50, 60)).setTo(cv::Scalar(200, 30, 30));  // 3000 pixels
        picture(cv::Rect(50, 0, 20, 60)).setTo(cv::Scalar(20, 30, 200)); // 1200, the rest 1800
        const std::vector<cv::Mat> layers = separateColorLayers(picture, 3, 1);
        QCOMPARE(int(layers.size()), 3);
        std::vector<cv::Mat> first;
        cv::split(layers[0], first);
        QCOMPARE(cv::countNonZero(first[3] == 255), 6000);
        std::vector<cv::Mat> second;
        cv::split(layers[1], second);
        QCOMPARE(int(second[3].at<uchar>(30, 10)), 0); // the largest colour shows there
        QCOMPARE(int(second[3].at<uchar>(30, 80)), 255);
        std::vector<cv::Mat> third;
        cv::split(layers[2], third);
        QCOMPARE(int(third[3].at<uchar>(30, 80)), 0);
        QCOMPARE(int(third[3].at<uchar>(30, 60)), 255);

        cv::Mat lab(10, 10, CV_32FC3);
        cv::randu(lab, 0, 1);
        int k = 3;
        cv::Mat c1, q1, c2, q2;
        quantizeKMeans(lab, k, c1, q1);
        quantizeKMeans(lab, k, c2, q2);
        QCOMPARE(cv::norm(c1, c2, cv::NORM_INF), 0.0);
    }

    void engravingPresets()
    {
        cv::Mat flat(40, 40, CV_8UC3, cv::Scalar(120, 130, 140));
        cv::Mat sketch = flat.clone();
        sketchStyle(sketch, 7);
        QCOMPARE(sketch.channels(), 1);
        QCOMPARE(distinctValues(sketch), 1);

        cv::Mat lines = flat.clone();
        lineArtStyle(lines, 7);
        QCOMPARE(distinctValues(lines), 1);
        QCOMPARE(int(lines.at<uchar>(5, 5)), 255);
        cv::Mat photo(60, 60, CV_8UC3);
        cv::randu(photo, 0, 256);
        cv::Mat low = photo.clone(), one = photo.clone();
        lineArtStyle(low, -5);
        lineArtStyle(one, 1);
        QCOMPARE(cv::norm(low, one, cv::NORM_INF), 0.0);

        cv::Mat tones = photo.clone();
        layeredToneEngraving(tones);
        QVERIFY(distinctValues(tones) <= 2);

        cv::Mat four(5, 5, CV_8UC4, cv::Scalar(1, 2, 3, 4));
        const cv::Mat fourBefore = four.clone();
        grayToAlphaMask(four);
        QCOMPARE(cv::norm(four, fourBefore, cv::NORM_INF), 0.0);
        cv::Mat grey(5, 5, CV_8UC1, cv::Scalar(0));
        grayToAlphaMask(grey);
        QCOMPARE(grey.channels(), 4);
        QVERIFY(grey.at<cv::Vec4b>(2, 2)[3] > 240);

        cv::Mat hard = photo.clone();
        contrastEngraving(hard);
        QCOMPARE(hard.type(), photo.type());
    }

    void engravingPreparation()
    {
        cv::Mat dark(100, 150, CV_8UC3);
        cv::randu(dark, 0, 60);
        cv::Mat out;
        prepareEngravingImage(dark, 200, 120, out, false, false);
        QCOMPARE(out.size(), cv::Size(200, 120));
        QCOMPARE(out.channels(), 1);
        prepareEngravingImage(dark, 200, 120, out, false, true);
        QVERIFY(distinctValues(out) <= 2);
        prepareEngravingImage(dark, 200, 120, out, true, true);
        QCOMPARE(out.size(), cv::Size(200, 120));
        QVERIFY(distinctValues(out) <= 2);

        cv::Mat region(30, 40, CV_8UC1);
        cv::randu(region, 0, 256);
        cv::Mat copied;
        prepareCodeRegionImage(region, 40, 30, copied, false);
        QCOMPARE(cv::norm(copied, region, cv::NORM_INF), 0.0);

        cv::Mat single(50, 50, CV_8UC1, cv::Scalar(77));
        autoLevels(single);
        QCOMPARE(cv::countNonZero(single), 0);
        cv::Mat stretched = ramp(10);
        autoLevelsFromGrey(stretched);
        QCOMPARE(int(stretched.at<uchar>(0, 0)), 0);
        QCOMPARE(int(stretched.at<uchar>(0, 255)), 255);
    }

    void longLinesAreErased()
    {
        cv::Mat image(600, 1000, CV_8UC3, cv::Scalar(230, 230, 230));
        cv::line(image, {100, 300}, {900, 300}, cv::Scalar(40, 40, 40), 3);
        cv::line(image, {100, 100}, {200, 100}, cv::Scalar(40, 40, 40), 3);
        eraseLongLines(image);
        QCOMPARE(image.at<cv::Vec3b>(300, 500), cv::Vec3b(0, 0, 0));
        // The edges of the long line are painted over, the background is not.
        QCOMPARE(image.at<cv::Vec3b>(297, 500), cv::Vec3b(0, 0, 0));
        QVERIFY(image.at<cv::Vec3b>(450, 500)[0] > 200);
        QVERIFY(image.at<cv::Vec3b>(97, 150)[0] > 200);
    }

    void documents()
    {
        cv::Mat photo(300, 400, CV_8UC3, cv::Scalar(40, 40, 40));
        const std::vector<cv::Point> sheet{{60, 40}, {350, 55}, {340, 260}, {70, 250}};
        cv::fillConvexPoly(photo, sheet, cv::Scalar(250, 250, 250));
        std::vector<cv::Point2f> corners;
        detectDocumentCorners(photo, corners);
        QCOMPARE(int(corners.size()), 4);
        const cv::Point2f expected[4] = {{60, 40}, {350, 55}, {340, 260}, {70, 250}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(cv::norm(corners[i] - expected[i]) < 6,
                     qPrintable(QString("corner %1: %2,%3").arg(i).arg(corners[i].x).arg(corners[i].y)));

        detectDocumentCorners(cv::Mat(30, 40, CV_8UC3, cv::Scalar::all(90)), corners);
        QCOMPARE(corners[2], cv::Point2f(39, 29));

        cv::Mat picture(100, 150, CV_8UC3);
        cv::randu(picture, 0, 256);
        cv::Mat flat;
        warpToRectangle(picture, flat, {{10, 20}, {110, 20}, {110, 70}, {10, 70}});
        QCOMPARE(flat.size(), cv::Size(100, 50));
        QVERIFY(cv::norm(flat(cv::Rect(5, 5, 90, 40)), picture(cv::Rect(15, 25, 90, 40)), cv::NORM_INF) <= 1.0);
        warpToRectangle(picture, flat, {{10, 20}, {90, 20}, {100, 70}, {0, 70}});
        QCOMPARE(flat.cols, 100);
        warpToRectangle(picture, flat, {{10, 20}, {90, 20}});
        QVERIFY(flat.empty());
    }

    void sheetWithOpenOutlineIsFoundByItsEdges_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QPolygonF>("sheet");
        QTest::newRow("paper running off the picture") << "strip" << 3 << kUpright;
        QTest::newRow("grey picture") << "strip" << 1 << kUpright;
        QTest::newRow("picture with alpha") << "strip" << 4 << kUpright;
        QTest::newRow("writing on the sheet") << "writing" << 3 << kUpright;
        QTest::newRow("bright line below the sheet") << "line below" << 3 << kUpright;
        QTest::newRow("edges with open corners")
            << "strokes" << 3 << quad(109, 71, 522, 56, 534, 420, 95, 410);
        QTest::newRow("leaning sheet")
            << "strip" << 3 << quad(150, 60, 560, 60, 490, 420, 80, 420);
        QTest::newRow("turned the other way")
            << "green table" << 3
            << quad(150, 120, 600, 60, 680, 520, 190, 560);
        QTest::newRow("portrait")
            << "portrait" << 3 << quad(80, 100, 400, 80, 420, 550, 60, 570);
    }
    void sheetWithOpenOutlineIsFoundByItsEdges()
    {
        QFETCH(QString, scene);
        QFETCH(int, channels);
        QFETCH(QPolygonF, sheet);
        cv::Mat image = openOutlineScene(scene, sheet);
        if (channels != 3)
            cv::cvtColor(image, image, channels == 1 ? cv::COLOR_BGR2GRAY : cv::COLOR_BGR2BGRA);
        const cv::Mat before = image.clone();
        std::vector<cv::Point2f> corners;
        detectDocumentCorners(image, corners);
        const QPolygonF found = toPolygon(corners);
        QCOMPARE(found.size(), 4);
        // Top-left, top-right, bottom-right, bottom-left, each on its edge lines.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(QLineF(found[i], sheet[i]).length() < 8, qPrintable(describe(found)));
        QCOMPARE(cv::norm(image, before, cv::NORM_INF), 0.0);
    }

    void pictureWithoutSheetKeepsImageCorners_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::newRow("plain") << "plain";
        QTest::newRow("round shapes") << "circles";
        QTest::newRow("two crossing lines") << "cross";
        QTest::newRow("too slanted to be a sheet") << "slanted";
        QTest::newRow("sheet too small") << "small";
    }
    void pictureWithoutSheetKeepsImageCorners()
    {
        QFETCH(QString, scene);
        cv::Mat image(600, 800, CV_8UC3, cv::Scalar(90, 120, 150));
        if (scene == "circles") {
            cv::circle(image, {200, 200}, 60, cv::Scalar::all(240), cv::FILLED);
            cv::circle(image, {550, 380}, 90, cv::Scalar::all(20), cv::FILLED);
        } else if (scene == "cross") {
            image.setTo(cv::Scalar::all(230));
            cv::line(image, {0, 0}, {799, 599}, cv::Scalar::all(20), 3);
            cv::line(image, {0, 599}, {799, 0}, cv::Scalar::all(20), 3);
        } else if (scene == "slanted") {
            // A parallelogram with 65 degree corners: its edges cross steeply
            // enough to be assembled, but it turns too sharply for a sheet.
            image = openOutlineScene("strip", quad(230, 60, 600, 60, 432, 420, 62, 420));
        } else if (scene == "small") {
            // Its outline is closed, but it covers a seventh of the picture.
            image = sheetOnTable({640, 480}, quad(250, 150, 470, 140, 480, 330, 240, 335));
        }
        std::vector<cv::Point2f> corners;
        detectDocumentCorners(image, corners);
        QCOMPARE(toPolygon(corners), imageCorners(image));
    }

    void pictureFullOfLinesEndsWithCornersInside_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::newRow("dashed lines in twelve directions") << "dashes";
        QTest::newRow("scattered strokes") << "strokes";
    }
    void pictureFullOfLinesEndsWithCornersInside()
    {
        QFETCH(QString, scene);
        cv::Mat image(1200, 1600, CV_8UC3, cv::Scalar::all(200));
        const cv::Scalar ink = cv::Scalar::all(30);
        cv::RNG rng(11);
        if (scene == "dashes") {
            // Dashes keep every outline small, so only the line search sees them.
            const cv::Point2d centre(800, 600);
            for (int a = 0; a < 12; ++a) {
                const double t = CV_PI * a / 12;
                const cv::Point2d along(std::cos(t), std::sin(t)), across(-std::sin(t), std::cos(t));
                for (double offset = -1400; offset <= 1400; offset += 220)
                    for (double s = -2800; s < 2800; s += 20) {
                        const cv::Point2d p = centre + across * offset + along * s;
                        cv::line(image, p, p + along * 11, ink, 2);
                    }
            }
        } else {
            for (int k = 0; k < 1500; ++k) {
                const double t = rng.uniform(0.0, CV_PI);
                const double length = rng.uniform(30.0, 60.0);
                const cv::Point c(rng.uniform(0, image.cols), rng.uniform(0, image.rows));
                const cv::Point d(int(length * std::cos(t)), int(length * std::sin(t)));
                cv::line(image, c - d, c + d, rng.uniform(0, 2) ? cv::Scalar::all(255) : ink, 2);
            }
        }
        std::vector<cv::Point2f> corners;
        detectDocumentCorners(image, corners);
        QCOMPARE(int(corners.size()), 4);
        for (const cv::Point2f& p : corners)
            QVERIFY2(p.x >= 0 && p.y >= 0 && p.x <= image.cols - 1 && p.y <= image.rows - 1,
                     qPrintable(describe(toPolygon(corners))));
    }

    void degenerateImagesGiveImageCorners_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("type");
        QTest::newRow("empty") << 0 << 0 << int(CV_8UC3);
        QTest::newRow("one pixel") << 1 << 1 << int(CV_8UC3);
        QTest::newRow("one row") << 1 << 400 << int(CV_8UC3);
        QTest::newRow("one column") << 400 << 1 << int(CV_8UC1);
        QTest::newRow("two columns") << 300 << 2 << int(CV_8UC3);
        QTest::newRow("12 x 12") << 12 << 12 << int(CV_8UC3);
        QTest::newRow("16-bit") << 300 << 400 << int(CV_16UC3);
        QTest::newRow("floating point") << 300 << 400 << int(CV_32FC3);
    }
    void degenerateImagesGiveImageCorners()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, type);
        cv::Mat image(rows, cols, type);
        if (!image.empty())
            cv::randu(image, 0, 256);
        std::vector<cv::Point2f> corners;
        detectDocumentCorners(image, corners);
        QCOMPARE(toPolygon(corners), imageCorners(image));
    }
};

FERROW_TEST_MAIN(TestImageLibrary)
#include "tst_imagelibrary.moc"
