// Image preparation, colour clustering and the SVG conversions built on the
// tracer: colour layers, single colour, print-then-cut, and the cut-out.
#include "colorclusters.h"
#include "colorlayertracer.h"
#include "imageprep.h"
#include "imagingtesthelpers.h"
#include "lineartfilter.h"
#include "octtree.h"
#include "testmain.h"

#include <QColor>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <potracelib.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The tests compare this line character for character, so the order of attributes, the spacing and
// the final line break are all part of the expected output.
QString header(int width, int height)
{
    return QString("<svg id=\"svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
                   "xmlns=\"http://www.w3.org/2000/svg\">\n")
        .arg(width)
        .arg(height);
}

// What the conversions write when nothing was traced: a rectangle over the whole picture, filled
// with zero alpha. The two spaces before fill-rule belong to the expected text.
QString transparentFrame(int width, int height)
{
    return QString("<path d=\"M 0 0L %1 0L %1 %2L 0 %2L 0 0\" stroke=\"none\" "
                   "fill=\"#00000000\"  fill-rule=\"evenodd\"/>\n")
        .arg(width)
        .arg(height);
}

// Black text-like strokes (a ring and a bar) on white, R, G, B, A.
cv::Mat inkOnPaper(int width, int height)
{
    // At 300 x 200 the ring is centred on (100, 100) with radius 50 and thickness 16, and the bar
    // covers x 200 to 229 and y 50 to 149. The points probed in the tests below follow from these
    // numbers.
    cv::Mat image(height, width, CV_8UC4, cv::Scalar(255, 255, 255, 255));
    cv::circle(image, {width / 3, height / 2}, height / 4, cv::Scalar(0, 0, 0, 255), height / 12);
    cv::rectangle(image, cv::Rect(width * 2 / 3, height / 4, width / 10, height / 2),
                  cv::Scalar(0, 0, 0, 255), -1);
    return image;
}

// The warm photograph of tests/data as R, G, B, A.
cv::Mat tabbyCat()
{
    // imread delivers B, G, R, while the conversions under test take R, G, B, hence the swap. A
    // missing file gives an empty Mat, which is handed on so that callers can report it with
    // QVERIFY.
    const cv::Mat bgr = cv::imread(FERROW_TEST_DATA "/tabbycat.jpg", cv::IMREAD_UNCHANGED);
    cv::Mat rgba;
    if (!bgr.empty())
        cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
    return rgba;
}

// The photograph in channel 2 over a colour field (channel 0 rising from
// left to right, channel 1 from top to bottom), R, G, B: every colour of
// the field meets every shade of the photo, and after the clustering's
// smoothing the picture holds far more than 32,768 colours.
cv::Mat photoOverColourField(int side)
{
    cv::Mat grey;
    cv::cvtColor(tabbyCat(), grey, cv::COLOR_RGBA2GRAY);
    if (grey.empty())
        return cv::Mat();
    cv::resize(grey, grey, cv::Size(side, side), 0, 0, cv::INTER_LINEAR);
    cv::Mat rgb(side, side, CV_8UC3);
    // At side 512 each level covers two columns or rows, so both ramps run over the full 0 to 255.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 256 / side), uchar(y * 256 / side), grey.at<uchar>(y, x));
    }
    return rgb;
}

// The most by which a pixel's own cluster centre is further from its
// (smoothed) colour than the nearest centre is.
double worstDetour(const cv::Mat& smoothed, const cv::Mat& labels, const std::vector<cv::Vec3f>& centres)
{
    // The result cannot be negative, because a pixel's own centre is one of those searched for the
    // nearest. It is 0 when every pixel already has its nearest centre. Labels are read as int and
    // index the centres directly, so both must come from the same cluster count.
    double worst = 0;
    for (int y = 0; y < smoothed.rows; ++y) {
        for (int x = 0; x < smoothed.cols; ++x) {
            const cv::Vec3b p = smoothed.at<cv::Vec3b>(y, x);
            const auto distance = [&p](const cv::Vec3f& c) {
                const double d0 = p[0] - c[0], d1 = p[1] - c[1], d2 = p[2] - c[2];
                return std::sqrt(d0 * d0 + d1 * d1 + d2 * d2);
            };
            double nearest = 1e30;
            for (const cv::Vec3f& c : centres)
                nearest = std::min(nearest, distance(c));
            worst = std::max(worst, distance(centres[size_t(labels.at<int>(y, x))]) - nearest);
        }
    }
    return worst;
}

// Red is at index 0 and blue at index 2. The signed ints let callers add a margin to a channel
// without the wrap-around of uchar.
cv::Vec3i colourOf(const QString& hex)
{
    const QColor colour(hex);
    return cv::Vec3i(colour.red(), colour.green(), colour.blue());
}

// A picture as R, G, B, A.
cv::Mat rgbaOf(const QImage& image)
{
    // Format_RGBA8888 fixes the byte order on every platform, unlike the 32-bit formats that
    // follow the machine's. The Mat only borrows the image's memory, row padding included, so it
    // must be cloned before the local QImage is destroyed.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return cv::Mat(rgba.height(), rgba.width(), CV_8UC4, const_cast<uchar*>(rgba.constBits()),
                   size_t(rgba.bytesPerLine()))
        .clone();
}

// The picture after a round through a JPEG file of that quality.
cv::Mat throughJpeg(const QImage& image, int quality)
{
    std::vector<uchar> bytes;
    cv::Mat bgr;
    // imencode expects B, G, R, and JPEG stores no alpha. The way back therefore swaps the
    // channels again and fills alpha with 255.
    cv::cvtColor(rgbaOf(image), bgr, cv::COLOR_RGBA2BGR);
    cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, quality});
    cv::Mat rgba;
    cv::cvtColor(cv::imdecode(bytes, cv::IMREAD_UNCHANGED), rgba, cv::COLOR_BGR2RGBA);
    return rgba;
}

// Black lines two pixels wide, smoothed, on white.
QImage lineArt()
{
    QImage image(1000, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Smoothing matters here: a line two pixels wide has a large share of grey edge pixels, which
    // the colour count must not take for a colour of its own.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < 10; ++i)
        painter.drawLine(QPointF(50 + i * 80, 50), QPointF(900 - i * 40, 750));
    painter.drawEllipse(QPointF(500, 400), 300, 200);
    return image;
}

// Sum over the pixels of the squared distance to their nearest centre.
double compactness(const cv::Mat& rgb, const std::vector<cv::Vec3f>& centres)
{
    // No square root is taken, because cv::kmeans reports its compactness as the same sum of
    // squared distances and the two figures are compared.
    double sum = 0;
    for (int y = 0; y < rgb.rows; ++y) {
        for (int x = 0; x < rgb.cols; ++x) {
            const cv::Vec3b p = rgb.at<cv::Vec3b>(y, x);
            double best = 1e30;
            for (const cv::Vec3f& c : centres) {
                const double d0 = p[0] - c[0], d1 = p[1] - c[1], d2 = p[2] - c[2];
                best = std::min(best, d0 * d0 + d1 * d1 + d2 * d2);
            }
            sum += best;
        }
    }
    return sum;
}

} // namespace

class TestPhotoHandle : public QObject
{
    Q_OBJECT
private slots:
    void resizeToFitKeepsTheShapeRule_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("result");
        // The longer side of the picture is set to the box and the other follows: 3000 * 2000 /
        // 4000 = 1500.
        QTest::newRow("landscape 2000") << QSize(4000, 3000) << QSize(2000, 2000) << QSize(2000, 1500);
        QTest::newRow("portrait 2000") << QSize(3000, 4000) << QSize(2000, 2000) << QSize(1500, 2000);
        QTest::newRow("fits") << QSize(1000, 1000) << QSize(2000, 2000) << QSize(1000, 1000);
        QTest::newRow("square") << QSize(3000, 3000) << QSize(2000, 2000) << QSize(2000, 2000);
        QTest::newRow("wide into tall box") << QSize(2400, 1000) << QSize(1200, 1800) << QSize(1200, 500);
        QTest::newRow("tall into tall box") << QSize(1000, 2400) << QSize(1200, 1800) << QSize(750, 1800);
        // Taller than wide, so the height becomes 1800 and the width 1500 * 1800 / 1600 = 1687.5,
        // cut to 1687. That is wider than the 1200 of the box and larger than the source, so
        // callers cannot count on the result staying inside.
        QTest::newRow("shape rule, not box") << QSize(1500, 1600) << QSize(1200, 1800) << QSize(1687, 1800);
        // 1 * 2000 / 5000 would be cut to 0 rows, so the short side is held at 1.
        QTest::newRow("strip keeps a row") << QSize(5000, 1) << QSize(2000, 2000) << QSize(2000, 1);
    }
    void resizeToFitKeepsTheShapeRule()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(QSize, result);
        const cv::Mat image(source.height(), source.width(), CV_8UC3, cv::Scalar(1, 2, 3));
        const cv::Mat out = resizeToFit(image, box.width(), box.height());
        QCOMPARE(QSize(out.cols, out.rows), result);
        // A picture that already fits comes back sharing its pixels with the source instead of
        // being copied. Writing into such a result changes the source too.
        if (result == source)
            QCOMPARE(out.data, image.data);
    }

    void transparencyAndCompositing()
    {
        cv::Mat image(2, 2, CV_8UC4, cv::Scalar(200, 100, 0, 255));
        QVERIFY(!hasTransparency(image));
        QVERIFY(!hasTransparency(cv::Mat(2, 2, CV_8UC3, cv::Scalar::all(0))));
        // A single pixel one level below opaque is enough to count as transparency, and
        // three-channel pictures have none.
        image.at<cv::Vec4b>(1, 1)[3] = 254;
        QVERIFY(hasTransparency(image));

        image.at<cv::Vec4b>(0, 0)[3] = 0;
        image.at<cv::Vec4b>(0, 1)[3] = 128;
        const cv::Mat flat = compositeOnWhite(image);
        QCOMPARE(flat.type(), CV_8UC3);
        QCOMPARE(flat.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 255, 255));
        // At alpha 128 the first channel is (200 * 128 + 255 * 127) / 255 = 227.4, and the others
        // come to 177.2 and 127. With alpha 0 the stored colour plays no part and the pixel is
        // plain white.
        QCOMPARE(flat.at<cv::Vec3b>(0, 1), cv::Vec3b(227, 177, 127));
        QCOMPARE(flat.at<cv::Vec3b>(1, 0), cv::Vec3b(200, 100, 0));
    }

    void alphaToWhiteBlackSplitsAtTheThreshold()
    {
        cv::Mat image(1, 3, CV_8UC4, cv::Scalar(9, 9, 9, 0));
        image.at<cv::Vec4b>(0, 0)[3] = 127;
        image.at<cv::Vec4b>(0, 1)[3] = 128;
        image.at<cv::Vec4b>(0, 2)[3] = 129;
        const cv::Mat out = OCTTree::alphaToWhiteBlack(image, 128);
        QCOMPARE(out.type(), CV_8UC1);
        QCOMPARE(int(out.at<uchar>(0, 0)), 255);
        // The threshold itself still counts as background: alpha up to 128 becomes white, and
        // black ink starts at 129. Print-then-cut further down draws its line differently, with
        // 128 already inside.
        QCOMPARE(int(out.at<uchar>(0, 1)), 255);
        QCOMPARE(int(out.at<uchar>(0, 2)), 0);
    }

    void alphaToWhiteBlackNamesTheFailedCheck_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("expression");
        QTest::newRow("three channels") << int(CV_8UC3) << 128 << "rgba.type() == CV_8UC4";
        QTest::newRow("threshold") << int(CV_8UC4) << 256 << "alphaThreshold >= 0 && alphaThreshold <= 255";
    }
    void alphaToWhiteBlackNamesTheFailedCheck()
    {
        QFETCH(int, type);
        QFETCH(int, threshold);
        QFETCH(QString, expression);
        try {
            OCTTree::alphaToWhiteBlack(cv::Mat(2, 2, type, cv::Scalar::all(0)), threshold);
            QFAIL("no exception");
        } catch (const cv::Exception& e) {
            // -215 is OpenCV's code for a failed assertion, and err holds the text of the checked
            // expression. Rewording the check, even with the same meaning, therefore fails this
            // test, and the function name is expected with its class in front.
            QCOMPARE(e.code, -215);
            QCOMPARE(QString::fromStdString(e.err), expression);
            QCOMPARE(QString::fromStdString(e.func), QString("OCTTree::alphaToWhiteBlack"));
        }
    }

    void smallHelpers()
    {
        cv::Mat mask(1, 3, CV_8UC3);
        mask.at<cv::Vec3b>(0, 0) = {0, 0, 0};
        mask.at<cv::Vec3b>(0, 1) = {255, 255, 255};
        mask.at<cv::Vec3b>(0, 2) = {128, 128, 128};
        // Dark pixels give 1. The limit is the same for both kinds of mask: 128 is still set, 129
        // is not.
        QCOMPARE(maskToBits(mask), (std::vector<int>{1, 0, 1}));
        cv::Mat grey(1, 3, CV_8UC1);
        grey.at<uchar>(0, 0) = 128;
        grey.at<uchar>(0, 1) = 129;
        grey.at<uchar>(0, 2) = 0;
        QCOMPARE(maskToBits(grey), (std::vector<int>{1, 0, 1}));
        QVERIFY(maskToBits(cv::Mat(2, 2, CV_8UC2)).empty());

        // Channel 0 is written first, and each channel takes two lower-case digits, so 10 becomes
        // 0a with its leading zero.
        QCOMPARE(text(colorToHex(cv::Vec3b(10, 171, 255))), QString("#0aabff"));
        QCOMPARE(text(colorToHex(cv::Vec3b(0, 0, 0))), QString("#000000"));

        // From 2 to 9 the size is 4n - 1, so 2 gives 7 and 9 gives 35. Values of 1 and below give
        // 1, and anything larger stays at 35. All sizes are odd, as OpenCV's Gaussian blur
        // demands.
        const QList<QPair<int, int>> kernels{{-3, 1}, {0, 1}, {1, 1}, {2, 7}, {5, 19}, {9, 35}, {42, 35}};
        for (const auto& k : kernels)
            QCOMPARE(blurKernelSize(k.first), k.second);

        cv::Mat two(4, 4, CV_8UC3, cv::Scalar(1, 2, 3));
        // The second colour holds the same values in reverse order, so a count based on a sum of
        // the channels would find just one.
        two.at<cv::Vec3b>(3, 3) = {3, 2, 1};
        QCOMPARE(countDistinctColors(two), 2);
    }

    // The trace bitmap of a mask holds what its bit list holds, pixel for
    // pixel, for both kinds of mask; a mask of another kind gives none.
    void maskTraceBitmapMatchesItsBitList_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("grey") << CV_8UC1;
        QTest::newRow("colour") << CV_8UC3;
    }
    void maskTraceBitmapMatchesItsBitList()
    {
        QFETCH(int, type);
        // At 70 pixels a row does not fit into one 64-bit word, so the step to the next word and a
        // partly used last word are both covered.
        cv::Mat mask(5, 70, type);
        cv::randu(mask, cv::Scalar::all(0), cv::Scalar::all(256));
        // Puts the limit value into the first byte, so the boundary case does not depend on the
        // random numbers.
        mask.at<uchar>(0, 0) = 128;
        const std::vector<int> bits = maskToBits(mask);
        const TraceBitmap bitmap = maskToTraceBitmap(mask);
        QVERIFY(bitmap);
        QCOMPARE(bitmap->w, 70);
        QCOMPARE(bitmap->h, 5);
        constexpr int wordBits = int(sizeof(potrace_word) * CHAR_BIT);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 70; ++x) {
                // Potrace keeps dy words for each row and puts the leftmost pixel into the highest
                // bit. With 64-bit words, x = 65 is found in the row's second word after a shift
                // of 62.
                const potrace_word word = bitmap->map[y * bitmap->dy + x / wordBits];
                const int bit = int((word >> (wordBits - 1 - x % wordBits)) & 1);
                QCOMPARE(bit, bits[size_t(y) * 70 + size_t(x)]);
            }
        }
        // A mask of two channels gives a null bitmap, matching the empty bit list for the same
        // input, so callers have to test the result before using it.
        QVERIFY(!maskToTraceBitmap(cv::Mat(2, 2, CV_8UC2)));
    }

    void histogramPeak()
    {
        std::vector<int> counts;
        std::vector<double> edges;
        // Each bin is 32 wide and includes its lower edge: 0 and 31 fall into bin 0, 32 into bin 1
        // and 255 into bin 7. The upper end is excluded, so 256 is dropped just like -1.
        buildHistogram({0, 31, 32, 255, 256, -1}, 8, 0, 256, counts, edges);
        QCOMPARE(counts, (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 1}));
        QCOMPARE(edges.back(), 256.0);
        // Peak bin 0 with its neighbour: (16 * 2 + 48 * 1) / 3.
        QCOMPARE(histogramPeakMean(counts, edges), 80.0 / 3.0);
        // Without any counts the weighted mean would divide by zero. The centre of bin 0, (0 + 32)
        // / 2 = 16, is returned instead, and an empty colour list gives the same 16 in each
        // channel.
        QCOMPARE(histogramPeakMean(std::vector<int>(8, 0), edges), 16.0);
        QCOMPARE(estimateClusterColor({}, 8), (std::vector<int>{16, 16, 16}));
        // A lone colour comes back as the centres of its bins, not as itself: 100 lies in 96 to
        // 128 and gives 112, 150 gives 144 and 200 gives 208.
        QCOMPARE(estimateClusterColor({{100, 150, 200}}, 8), (std::vector<int>{112, 144, 208}));
        QCOMPARE(colorBrightness({255, 255, 255}), 1.0);
    }

    void blackTextClustersAsDocumented()
    {
        cv::Mat rgb;
        cv::cvtColor(inkOnPaper(120, 80), rgb, cv::COLOR_RGBA2RGB);
        const std::vector<cv::Mat> masks = LineArtFilter::clusterLayerMasks(rgb, 2);
        QCOMPARE(int(masks.size()), 2);
        // Masks run from darkest to lightest and the last one covers the whole picture, ink
        // included. Stacked lightest first, the layers then leave no gaps between them.
        QCOMPARE(cv::countNonZero(masks[1]), 120 * 80);
        // The darkest mask is the ink.
        QCOMPARE(int(masks[0].at<uchar>(40, 40 - 20)), 255);
        QCOMPARE(int(masks[0].at<uchar>(2, 2)), 0);

        const std::vector<cv::Mat> layers = LineArtFilter::buildLayerImages(masks, rgb);
        // Pure black falls into the lowest of eight bins and takes its centre, 16; pure white
        // takes 240. Pixels outside a layer's mask become white with zero alpha.
        QCOMPARE(layers[0].at<cv::Vec4b>(40, 20), cv::Vec4b(16, 16, 16, 255));
        QCOMPARE(layers[0].at<cv::Vec4b>(2, 2), cv::Vec4b(255, 255, 255, 0));
        QCOMPARE(layers[1].at<cv::Vec4b>(2, 2), cv::Vec4b(240, 240, 240, 255));
    }

    void uniformPictureGivesOneColour()
    {
        const cv::Mat image(60, 90, CV_8UC4, cv::Scalar(100, 150, 200, 255));
        // Three colours are asked for, but the picture holds one, so one layer results. The first
        // string is the SVG and the second the list of colours.
        const std::vector<std::string> result = OCTTree::getColorLayersSVG(image, 3, 1, 1, 1);
        QCOMPARE(int(result.size()), 2);
        QCOMPARE(text(result[1]), QString("#7090d0"));
        QVERIFY(text(result[0]).startsWith(header(90, 60) + "<path id=\"layer1_ct_jc\" d=\"M "));
        QVERIFY(text(result[0]).endsWith("fill=\"#7090d0\"  fill-rule=\"evenodd\"/>\n</svg>"));
        const QImage drawn = ImagingTest::renderSvg(result[0], QSize(90, 60));
        // Both points lie one pixel inside opposite corners, which shows that the traced path
        // reaches the picture's edges.
        QVERIFY(ImagingTest::opaqueAt(drawn, 1, 1));
        QVERIFY(ImagingTest::opaqueAt(drawn, 88, 58));
    }

    void twoColoursGiveTwoLayers()
    {
        const std::vector<std::string> result = OCTTree::getColorLayersSVG(inkOnPaper(300, 200), 5, 1, 1, 1);
        QCOMPARE(int(result.size()), 2);
        // Lightest first: the paper covers everything, then the ink on top.
        QCOMPARE(text(result[1]), QString("#f0f0f0;#101010"));
        QCOMPARE(text(result[0]).count("<path "), 2);
        // One line break follows the header and one each path; the closing tag has none after it.
        QCOMPARE(text(result[0]).count("\n"), 3);
    }

    void transparentBackgroundIsCutFromEveryLayer()
    {
        cv::Mat logo(200, 300, CV_8UC4, cv::Scalar(0, 0, 0, 0));
        // The outer square covers x 100 to 199 and the inner one x 130 to 169. The probes at (110,
        // 60) and (150, 100) therefore hit one colour each.
        cv::rectangle(logo, cv::Rect(100, 50, 100, 100), cv::Scalar(200, 40, 40, 255), -1);
        cv::rectangle(logo, cv::Rect(130, 80, 40, 40), cv::Scalar(20, 20, 120, 255), -1);
        const std::vector<std::string> result = OCTTree::getColorLayersSVG(logo, 3, 1, 1, 1);
        // Two semicolons separate three colours, one more than the two squares have. The points
        // probed outside the squares must still be transparent.
        QCOMPARE(text(result[1]).count(';'), 2);
        const QImage drawn = ImagingTest::renderSvg(result[0], QSize(300, 200));
        QVERIFY(!ImagingTest::opaqueAt(drawn, 10, 10));
        QVERIFY(!ImagingTest::opaqueAt(drawn, 290, 190));
        QVERIFY(ImagingTest::opaqueAt(drawn, 110, 60));
        QVERIFY(ImagingTest::opaqueAt(drawn, 150, 100));
    }

    void layerSvgTakesTheFittedSize()
    {
        // These are the numbers of the shape rule row above: a 1200 x 1800 box turns 1500 x 1600
        // into 1687 x 1800. The SVG header has to carry the fitted size, not that of the source.
        const cv::Mat image(1600, 1500, CV_8UC4, cv::Scalar(30, 60, 90, 255));
        const std::vector<std::string> result = OCTTree::getColorLayersSVG(image, 1, 1, 1, 1);
        QVERIFY(text(result[0]).startsWith(header(1687, 1800)));
        QVERIFY(!text(result[1]).contains(';'));
    }

    void singleColourOfABlankPictureIsTheTransparentFrame()
    {
        const cv::Mat white(40, 50, CV_8UC4, cv::Scalar::all(255));
        const std::vector<std::string> result = OCTTree::getColorSVG(white, 128, false, 1, 1, 1);
        QCOMPARE(int(result.size()), 2);
        // With no ink the document is still complete, holding the transparent frame as its one
        // path. The second string stays empty because a single-colour result has no list of
        // colours.
        QCOMPARE(text(result[0]), header(50, 40) + transparentFrame(50, 40) + "</svg>");
        QCOMPARE(text(result[1]), QString());
    }

    void singleColourTracesInkWithHoles()
    {
        const std::vector<std::string> result = OCTTree::getColorSVG(inkOnPaper(300, 200), 128, false, 1, 1, 1);
        const QString svg = text(result[0]);
        QVERIFY(svg.contains("fill=\"#000000\""));
        // Each "M " starts one outline. The hole is an outline inside the same path and is left
        // open by the even-odd rule, so the count is three although there are two shapes.
        QCOMPARE(svg.count("M "), 3); // ring outside, ring hole, bar
        const QImage drawn = ImagingTest::renderSvg(result[0], QSize(300, 200));
        QVERIFY(!ImagingTest::opaqueAt(drawn, 100, 100)); // inside the ring's hole
        QVERIFY(ImagingTest::opaqueAt(drawn, 215, 100));  // the bar
        QVERIFY(!ImagingTest::opaqueAt(drawn, 5, 5));
    }

    void thresholdDecidesWhatIsInk_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("ink");
        // The square's grey of 170 lies between the two thresholds: it is ink below 200 and paper
        // at 128.
        QTest::newRow("assistant 200") << 200 << true;
        QTest::newRow("upload 128") << 128 << false;
    }
    void thresholdDecidesWhatIsInk()
    {
        QFETCH(int, threshold);
        QFETCH(bool, ink);
        cv::Mat image(60, 60, CV_8UC4, cv::Scalar::all(255));
        cv::rectangle(image, cv::Rect(10, 10, 40, 40), cv::Scalar(170, 170, 170, 255), -1);
        const QString svg = text(OCTTree::getColorSVG(image, threshold, false, 10, 1, 1)[0]);
        // The fill #00000000 is written just for the transparent frame, so its presence means that
        // nothing was traced.
        QCOMPARE(svg.contains("#00000000"), !ink);
    }

    void layerPathsAreMarkedAsFilledCuts()
    {
        const QString svg = text(OCTTree::getColorLayersSVG(inkOnPaper(300, 200), 2, 1, 1, 1)[0]);
        const QStringList lines = svg.split('\n');
        // The header, two paths and the closing tag make four lines, with the layers at index 1
        // and 2.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[1].startsWith("<path id=\"layer1_ct_jc\" d=\"M "));
        QVERIFY(lines[2].startsWith("<path id=\"layer2_ct_jc\" d=\"M "));
        // A layer whose trace is empty stays the unmarked transparent frame.
        cv::Mat speck(200, 300, CV_8UC4, cv::Scalar(255, 255, 255, 255));
        cv::rectangle(speck, cv::Rect(10, 10, 3, 3), cv::Scalar(0, 0, 0, 255), -1);
        const QString specks = text(OCTTree::getColorLayersSVG(speck, 2, 1, 1, 1)[0]);
        // The nine-pixel speck still gets its layer line, though its trace is empty. The missing
        // id marks it as no cut. Splitting has already removed the line break, so it is trimmed
        // from the expected text as well.
        QCOMPARE(specks.split('\n').at(2), transparentFrame(300, 200).trimmed());
    }

    void oneTracerGivesWhatEachCallGives()
    {
        const cv::Mat cat = tabbyCat();
        QVERIFY(!cat.empty());
        // One tracer serves all the counts, so whatever it keeps between calls must not let one
        // count change the next. Its colours are compared with those of a separate conversion, and
        // a repeated trace must match in full, which rules out results that depend on random
        // starts.
        const ColorLayerTracer tracer(cat, 1);
        for (int count : {1, 2, 3, 5, 9}) {
            QCOMPARE(text(tracer.trace(count, 1, 1)[1]), text(OCTTree::getColorLayersSVG(cat, count, 1, 1, 1)[1]));
            QCOMPARE(tracer.trace(count, 1, 1), tracer.trace(count, 1, 1));
        }
    }

    // A picture has the colours of its shapes and its paper; the blends its
    // smoothed edges hold (pinks between white and red, light blues between
    // white and blue) are none of them. A photograph keeps all it is asked for.
    void colourCountLeavesOutEdgeBlends_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("colours");
        // The picture column is a key that the test takes apart: the number after "drawing" is the
        // size passed to the drawing helper. A name the test does not know falls through to the
        // bands, so a new row needs its own branch.
        QTest::newRow("drawing, 400 px") << "drawing 400" << 9 << 4;
        QTest::newRow("drawing, 2000 px") << "drawing 2000" << 9 << 4;
        QTest::newRow("drawing through JPEG") << "jpeg" << 9 << 4;
        // The first number is an upper limit, so the four colours of the drawing are held to
        // three.
        QTest::newRow("drawing, at most 3") << "drawing 400" << 3 << 3;
        QTest::newRow("thin black lines") << "line art" << 9 << 2;
        QTest::newRow("hard-edged bands") << "bands" << 9 << 4;
        QTest::newRow("photograph") << "photo" << 9 << 9;
    }
    void colourCountLeavesOutEdgeBlends()
    {
        QFETCH(QString, picture);
        QFETCH(int, most);
        QFETCH(int, colours);
        cv::Mat image;
        if (picture.startsWith("drawing"))
            image = rgbaOf(ImagingTest::fourColourDrawing(picture.section(' ', 1).toInt()));
        else if (picture == "jpeg")
            image = throughJpeg(ImagingTest::fourColourDrawing(1000), 75);
        else if (picture == "line art")
            image = rgbaOf(lineArt());
        else if (picture == "photo")
            image = tabbyCat();
        else {
            // Four bands of 100 rows each, with red left in the first. rowRange is a view of the
            // same pixels, so setTo paints into the image itself. The edges are hard and hold no
            // blends, so all four colours must be counted.
            image = cv::Mat(400, 300, CV_8UC4, cv::Scalar(255, 0, 0, 255));
            image.rowRange(100, 200).setTo(cv::Scalar(0, 0, 255, 255));
            image.rowRange(200, 300).setTo(cv::Scalar(0, 160, 0, 255));
            image.rowRange(300, 400).setTo(cv::Scalar(0, 0, 0, 255));
        }
        QVERIFY(!image.empty());
        const ColorLayerTracer tracer(image, 1);
        QCOMPARE(tracer.colourCount(most), colours);
        // That many layers keep the shapes' own colours.
        if (picture.startsWith("drawing") && colours == 4) {
            // The count is meant to be passed on to trace, so asking for that many layers has to
            // give exactly that many colours.
            const QStringList layers = text(tracer.trace(colours, 1, 1)[1]).split(';');
            QCOMPARE(layers.size(), 4);
        }
    }

    // A photograph's warm browns and pinks stay warm in every palette (red
    // above blue); with the channels read in the wrong order they turn into
    // cold blues and greys.
    void warmPhotographKeepsWarmPalettes()
    {
        const cv::Mat cat = tabbyCat();
        QVERIFY(!cat.empty());
        const ColorLayerTracer tracer(cat, 1);
        for (int count = 2; count <= 9; ++count) {
            const QStringList colours = text(tracer.trace(count, 1, 1)[1]).split(';');
            // A photograph has enough colours for each count from 2 to 9, so none may be dropped.
            // Without this check a shorter palette could pass the warmth test unnoticed.
            QCOMPARE(colours.size(), count);
            for (const QString& hex : colours) {
                const cv::Vec3i c = colourOf(hex);
                QVERIFY2(c[0] > c[2] + 10, qPrintable(QString("%1 of %2 colours").arg(hex).arg(count)));
            }
        }
    }

    // The clustering over binned colours is as compact as OpenCV's k-means
    // over every pixel, within a few per cent.
    void clustersAreAsCompactAsFullKMeans_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("2") << 2;
        QTest::newRow("5") << 5;
        QTest::newRow("9") << 9;
    }
    void clustersAreAsCompactAsFullKMeans()
    {
        QFETCH(int, k);
        cv::Mat rgb;
        cv::cvtColor(tabbyCat(), rgb, cv::COLOR_RGBA2RGB);
        cv::Mat smoothed;
        // The clusters are given the unsmoothed picture and smooth it themselves, so the reference
        // has to be smoothed the same way. If the filter settings differ, the two sums are taken
        // over different pixels and the comparison means nothing.
        cv::bilateralFilter(rgb, smoothed, 9, 75, 75, cv::BORDER_DEFAULT);
        cv::Mat samples;
        // kmeans wants one sample per row as floats, so the picture becomes a table of rows * cols
        // by 3. reshape to a new row count needs unbroken memory, which the freshly allocated
        // filter result has.
        smoothed.reshape(1, smoothed.rows * smoothed.cols).convertTo(samples, CV_32F);
        cv::Mat labels;
        cv::Mat centres;
        // The starting centres are drawn at random, so a fixed seed keeps the reference the same
        // from run to run. The best of ten attempts makes it a demanding one.
        cv::setRNGSeed(7);
        const double full = cv::kmeans(samples, k, labels, cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 1.0),
                                       10, cv::KMEANS_PP_CENTERS, centres);
        const ColorClusters clusters(rgb);
        QVERIFY(clusters.pointCount() > 0);
        const double ours = compactness(smoothed, clusters.centres(k));
        // The limit works in one direction: a sum smaller than the reference also passes.
        QVERIFY2(ours <= full * 1.03, qPrintable(QString("%1 against %2").arg(ours).arg(full)));
    }

    void fewColoursAreClusteredExactly()
    {
        cv::Mat rgb(40, 60, CV_8UC3, cv::Scalar(10, 200, 30));
        // The colours differ by 1 in each channel and would share a bin of five bits: 10 / 8 and
        // 11 / 8 both give 1, as 200 and 201 both give 25. Two points and two labels show that few
        // colours are not binned.
        rgb(cv::Rect(0, 0, 30, 40)).setTo(cv::Scalar(11, 201, 31));
        const ColorClusters clusters(rgb);
        QCOMPARE(clusters.pointCount(), 2);
        const cv::Mat labels = clusters.labels(2);
        QVERIFY(labels.at<int>(5, 5) != labels.at<int>(5, 55));
        // Which number a cluster gets is left open, so pixels are compared with the label of a
        // known one. The count shows that the border between the halves stays in place.
        QCOMPARE(cv::countNonZero(labels == labels.at<int>(5, 5)), 30 * 40);
    }

    // A photo of more than 32,768 colours is clustered over colour bins of
    // five bits a channel: a bin holds only colours close together, so
    // every pixel's cluster is as near its colour as the nearest cluster,
    // give or take twice a bin's diagonal (12.1) and the last centre move.
    void photoOfManyColoursKeepsUnlikeColoursApart_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("9") << 9;
        QTest::newRow("64") << 64;
    }
    void photoOfManyColoursKeepsUnlikeColoursApart()
    {
        QFETCH(int, k);
        const cv::Mat photo = photoOverColourField(512);
        QVERIFY(!photo.empty());
        cv::Mat smoothed;
        cv::bilateralFilter(photo, smoothed, 9, 75, 75, cv::BORDER_DEFAULT);
        // Guards the test itself: with fewer distinct colours the clustering would not need bins,
        // and the check below would pass without testing them.
        QVERIFY(countDistinctColors(smoothed) > ColorClusters::kMaxPoints);
        const ColorClusters clusters(photo);
        const double detour = worstDetour(smoothed, clusters.labels(k), clusters.centres(k));
        // A bin spans 7 levels per channel, a diagonal of 7 * sqrt(3) = 12.1. Twice that is 24.2,
        // and the remaining 1.8 allows for the last move of the centres.
        QVERIFY2(detour <= 26.0, qPrintable(QString::number(detour)));
    }

    // The one-colour conversion reads R, G, B as its callers pass them: pure
    // blue is darker than pure red (grey 29 against 76).
    void singleColourGreysRedGreenBlue()
    {
        cv::Mat image(60, 120, CV_8UC4, cv::Scalar::all(255));
        cv::rectangle(image, cv::Rect(10, 10, 40, 40), cv::Scalar(0, 0, 255, 255), -1); // blue
        cv::rectangle(image, cv::Rect(70, 10, 40, 40), cv::Scalar(255, 0, 0, 255), -1); // red
        // The threshold of 50 lies between the two greys, so reading the channels in the wrong
        // order would swap the results: red would be traced and blue left out.
        const QImage drawn = ImagingTest::renderSvg(OCTTree::getColorSVG(image, 50, false, 1, 1, 1)[0], QSize(120, 60));
        QVERIFY(ImagingTest::opaqueAt(drawn, 30, 30));
        QVERIFY(!ImagingTest::opaqueAt(drawn, 90, 30));

        cv::Mat rgb;
        cv::cvtColor(image, rgb, cv::COLOR_RGBA2RGB);
        const cv::Mat binary = binarizeImage(rgb, 50, false, 0);
        // Ink is 0 and paper 255 in the binary picture, with all three channels present even
        // though it holds two values.
        QCOMPARE(int(binary.at<cv::Vec3b>(30, 30)[0]), 0);
        QCOMPARE(int(binary.at<cv::Vec3b>(30, 90)[0]), 255);
    }

    // With colour counted, a light strong colour is ink at the upload's
    // threshold while light greys and pale tints stay paper; by grey alone
    // the orange (grey 157) is paper.
    void inkRuleTakesStrongColoursAsInk_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("inkByGrey");
        QTest::addColumn<bool>("inkWithColour");
        QTest::newRow("orange") << QColor("#fb8c00") << false << true;
        QTest::newRow("yellow") << QColor("#ffeb3b") << false << true;
        // Green is a close case on both sides: its grey of about 135 is just above the threshold,
        // and its channels spread over 99 (175 down to 76). Pale pink spreads over 73 and has to
        // stay paper, so a change to the colour rule must keep these two apart.
        QTest::newRow("green") << QColor("#4caf50") << false << true;
        QTest::newRow("blue") << QColor("#1e88e5") << true << true;
        QTest::newRow("light grey") << QColor(170, 170, 170) << false << false;
        QTest::newRow("pale pink") << QColor("#ffb6c1") << false << false;
        QTest::newRow("white") << QColor(Qt::white) << false << false;
        QTest::newRow("dark grey") << QColor(100, 100, 100) << true << true;
    }
    void inkRuleTakesStrongColoursAsInk()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, inkByGrey);
        QFETCH(bool, inkWithColour);
        const cv::Mat rgba(8, 8, CV_8UC4, cv::Scalar(colour.red(), colour.green(), colour.blue(), 255));
        // Leaving out the last argument selects the rule by grey alone; counting colour has to be
        // asked for. The picture is uniform, so one pixel speaks for all.
        QCOMPARE(binarizeImage(rgba, 128, false, 1).at<cv::Vec3b>(4, 4)[0] == 0, inkByGrey);
        QCOMPARE(binarizeImage(rgba, 128, false, 1, InkRule::GreyAndColour).at<cv::Vec3b>(4, 4)[0] == 0,
                 inkWithColour);
    }

    void singleColourShrinksLargePictures()
    {
        const cv::Mat image(2500, 5000, CV_8UC3, cv::Scalar::all(255));
        // The single-colour conversion fits into 2000 x 2000, so 5000 x 2500 becomes 2000 x 1000.
        // The colour layers use the smaller box of 1200 x 1800 instead.
        QVERIFY(text(OCTTree::getColorSVG(image, 128, false, 1, 1, 1)[0]).startsWith(header(2000, 1000)));
    }

    void printThenCutSplitsAlphaAt128_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("inside");
        QTest::newRow("127 outside") << 127 << false;
        QTest::newRow("128 inside") << 128 << true;
    }
    void printThenCutSplitsAlphaAt128()
    {
        QFETCH(int, alpha);
        QFETCH(bool, inside);
        // The colour is the same everywhere and alpha alone differs, so the outline cannot come
        // from the colours.
        cv::Mat image(30, 40, CV_8UC4, cv::Scalar(10, 200, 30, 0));
        cv::rectangle(image, cv::Rect(10, 8, 20, 14), cv::Scalar(10, 200, 30, alpha), -1);
        const std::vector<std::string> result = OCTTree::getPrintThenCutSVG(image);
        QCOMPARE(int(result.size()), 2);
        QCOMPARE(text(result[1]), QString());
        if (!inside) {
            // At alpha 127 nothing counts as inside, and the result is the transparent frame.
            // There is no shape to probe then, so the test ends here.
            QCOMPARE(text(result[0]), header(40, 30) + transparentFrame(40, 30) + "</svg>");
            return;
        }
        const QImage drawn = ImagingTest::renderSvg(result[0], QSize(40, 30));
        QVERIFY(ImagingTest::opaqueAt(drawn, 20, 15));
        QVERIFY(!ImagingTest::opaqueAt(drawn, 5, 5));
        QVERIFY(!ImagingTest::opaqueAt(drawn, 35, 25));
    }

    void printThenCutOfAnOpaquePhotoIsItsFrame()
    {
        // Three channels carry no alpha, so the whole picture is inside. The nearly white colour
        // shows that brightness plays no part in this outline.
        const cv::Mat photo(30, 40, CV_8UC3, cv::Scalar(250, 250, 250));
        const std::vector<std::string> result = OCTTree::getPrintThenCutSVG(photo);
        QCOMPARE(text(result[0]).count("M "), 1);
        const QImage drawn = ImagingTest::renderSvg(result[0], QSize(40, 30));
        QVERIFY(ImagingTest::opaqueAt(drawn, 1, 1));
        QVERIFY(ImagingTest::opaqueAt(drawn, 38, 28));
    }

    void printThenCutRefusesOneChannel()
    {
        try {
            // One channel has neither colour nor alpha to work with, so it is refused by an
            // assertion; three and four channels are accepted.
            OCTTree::getPrintThenCutSVG(cv::Mat(4, 4, CV_8UC1, cv::Scalar(0)));
            QFAIL("no exception");
        } catch (const cv::Exception& e) {
            QCOMPARE(e.code, -215);
            QCOMPARE(QString::fromStdString(e.err), QString("srcImg.channels() == 3 || srcImg.channels() == 4"));
            QCOMPARE(QString::fromStdString(e.func), QString("OCTTree::getPrintThenCutSVG"));
        }
    }

    void cutOutLeavesPlainPicturesAlone_data()
    {
        QTest::addColumn<bool>("specks");
        QTest::newRow("white") << false;
        QTest::newRow("tiny specks") << true;
    }
    void cutOutLeavesPlainPicturesAlone()
    {
        QFETCH(bool, specks);
        cv::Mat image(50, 50, CV_8UC3, cv::Scalar(245, 250, 255));
        if (specks) {
            // Four and six black pixels are too few to count as foreground. The picture must then
            // come back unchanged, specks included, instead of being cleared as if all of it were
            // background.
            cv::rectangle(image, cv::Rect(10, 10, 2, 2), cv::Scalar::all(0), -1);
            cv::rectangle(image, cv::Rect(30, 30, 3, 2), cv::Scalar::all(0), -1);
        }
        const cv::Mat out = OCTTree::cutOutForeground(image);
        QCOMPARE(cv::norm(out, image, cv::NORM_INF), 0.0);
        // The result has its own pixels even when nothing was cut, so a caller may write into it
        // without touching the source. resizeToFit, by contrast, may share them.
        QVERIFY(out.data != image.data);
    }

    void cutOutKeepsRingsWholeAndClearsOutside()
    {
        cv::Mat image(120, 200, CV_8UC4, cv::Scalar(255, 255, 255, 255));
        cv::circle(image, {50, 60}, 30, cv::Scalar(20, 30, 200, 255), 8);
        cv::rectangle(image, cv::Rect(130, 30, 40, 60), cv::Scalar(200, 30, 20, 200), -1);
        const cv::Mat out = OCTTree::cutOutForeground(image);
        QCOMPARE(out.type(), image.type());
        // Just the outer outline of a shape decides what is kept, so paper enclosed by the ring
        // survives with its colour and alpha.
        QCOMPARE(out.at<cv::Vec4b>(60, 50), cv::Vec4b(255, 255, 255, 255)); // the ring's hole
        QCOMPARE(out.at<cv::Vec4b>(60, 22), cv::Vec4b(20, 30, 200, 255));   // the ring
        QCOMPARE(out.at<cv::Vec4b>(60, 150), cv::Vec4b(200, 30, 20, 200));  // own alpha kept
        // Outside the shapes the colour is set to zero together with alpha, so no white is left
        // behind under the transparent pixels.
        QCOMPARE(out.at<cv::Vec4b>(5, 5), cv::Vec4b(0, 0, 0, 0));
        QCOMPARE(out.at<cv::Vec4b>(60, 110), cv::Vec4b(0, 0, 0, 0));        // between them
    }
};

FERROW_TEST_MAIN(TestPhotoHandle)
#include "tst_photohandle.moc"
