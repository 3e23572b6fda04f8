// Click-to-remove matting: fixed-range fill, connectivity, alpha kept,
// unblurred colours and feathering.
#include "imagematting.h"
#include "testmain.h"

#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace {

// cv::Mat::at takes the row first, so x and y swap places here. The Vec4b read holds just for a
// CV_8UC4 result.
int alphaAt(const cv::Mat& out, int x, int y)
{
    return out.at<cv::Vec4b>(y, x)[3];
}

} // namespace

// Qt Test runs a slot once for each row filled in by the slot of the same name plus _data, so the
// two names must change together.
class TestMatting : public QObject
{
    Q_OBJECT
private slots:
    void uniformBackgroundIsCutAndObjectsStay()
    {
        cv::Mat source(80, 100, CV_8UC4, cv::Scalar(200, 180, 160, 255));
        // Channel 2 drops from 160 to 130, past the tolerance of 20. The square covers x 40 to 69
        // and y 20 to 49, so the fill from (5, 5) has to run around it to reach (95, 75).
        cv::rectangle(source, cv::Rect(40, 20, 30, 30), cv::Scalar(200, 180, 130, 255), -1); // 30 off in red
        cv::Mat out;
        imageMatting(source, out, {5, 5}, 20, 20, false);
        QCOMPARE(out.type(), CV_8UC4);
        QCOMPARE(alphaAt(out, 5, 5), 0);
        QCOMPARE(alphaAt(out, 95, 75), 0);
        QCOMPARE(alphaAt(out, 55, 35), 255);
        // Colours are the source's own, inside the cut region too.
        std::vector<cv::Mat> a, b;
        cv::split(source, a);
        cv::split(out, b);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(cv::norm(a[c], b[c], cv::NORM_INF), 0.0);
    }

    void fixedRangeStopsAGentleGradient()
    {
        // Neighbouring columns differ by 1, so a fill that compared each pixel with its neighbour
        // would run to the right edge. Measured from the seed's 100, the limit of 20 is reached at
        // column 20 (grey 120); columns 20 and 21 are left unchecked.
        cv::Mat source(20, 100, CV_8UC3);
        for (int x = 0; x < 100; ++x)
            source.col(x).setTo(cv::Scalar::all(100 + x));
        cv::Mat out;
        imageMatting(source, out, {0, 10}, 20, 20, false);
        QCOMPARE(alphaAt(out, 10, 10), 0);
        QCOMPARE(alphaAt(out, 19, 10), 0);
        QCOMPARE(alphaAt(out, 22, 10), 255);
        QCOMPARE(alphaAt(out, 90, 10), 255);
    }

    void transparentPixelsStayTransparent()
    {
        cv::Mat source(40, 40, CV_8UC4, cv::Scalar(10, 10, 200, 255));
        // The band is 190 away from the seed's colour in two channels, so the fill cannot enter it
        // and its zero alpha can come from the source alone.
        cv::rectangle(source, cv::Rect(0, 0, 40, 10), cv::Scalar(200, 10, 10, 0), -1);
        cv::Mat out;
        imageMatting(source, out, {20, 30}, 20, 20, false);
        QCOMPARE(alphaAt(out, 20, 30), 0);
        QCOMPARE(alphaAt(out, 20, 2), 0); // outside the region, but was transparent
    }

    // The fill hands back its own mask, so a region whose colour already is
    // the fill colour is cut like any other.
    void regionAlreadyFullGreenIsCut()
    {
        cv::Mat source(30, 30, CV_8UC3, cv::Scalar(50, 255, 50));
        cv::Mat out;
        imageMatting(source, out, {15, 15}, 20, 20, false);
        QCOMPARE(alphaAt(out, 15, 15), 0);
    }

    void outOfRangeInputCutsNothing_data()
    {
        QTest::addColumn<QPoint>("seed");
        QTest::newRow("left") << QPoint(-1, 5);
        // The 30 rows end at y = 29, so 30 is the first row outside.
        QTest::newRow("below") << QPoint(5, 30);
        QTest::newRow("far") << QPoint(100000, -100000);
    }
    void outOfRangeInputCutsNothing()
    {
        QFETCH(QPoint, seed);
        const cv::Mat source(30, 30, CV_8UC3, cv::Scalar(90, 90, 90));
        cv::Mat out;
        imageMatting(source, out, {seed.x(), seed.y()}, 20, 20, false);
        QCOMPARE(out.type(), CV_8UC4);
        std::vector<cv::Mat> planes;
        cv::split(out, planes);
        QCOMPARE(cv::countNonZero(planes[3] != 255), 0);
    }

    void otherSources()
    {
        cv::Mat grey(30, 30, CV_8UC1, cv::Scalar(120));
        cv::rectangle(grey, cv::Rect(10, 10, 10, 10), cv::Scalar(10), -1);
        cv::Mat out;
        imageMatting(grey, out, {2, 2}, 20, 20, false);
        QCOMPARE(alphaAt(out, 2, 2), 0);
        QCOMPARE(alphaAt(out, 15, 15), 255);
        QCOMPARE(out.at<cv::Vec4b>(15, 15), cv::Vec4b(10, 10, 10, 255));

        // The earlier grey result is still in out, so an empty Mat afterwards shows that a refused
        // source also clears what the caller passed in.
        imageMatting(cv::Mat(10, 10, CV_16UC3, cv::Scalar::all(0)), out, {1, 1}, 20, 20, false);
        QVERIFY(out.empty());
        imageMatting(cv::Mat(), out, {0, 0}, 20, 20, false);
        QVERIFY(out.empty());
    }

    void featherKernelFollowsTheSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wide");
        // The widths lie on either side of 1200, and the second picture is much taller, so neither
        // height nor area can be what selects the wider kernel.
        QTest::newRow("1201 x 1300 uses 15") << QSize(1201, 1300) << true;
        QTest::newRow("1200 x 4000 uses 9") << QSize(1200, 4000) << false;
    }
    void featherKernelFollowsTheSize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, wide);
        cv::Mat source(size.height(), size.width(), CV_8UC3, cv::Scalar::all(255));
        source(cv::Rect(0, 0, 600, size.height())).setTo(cv::Scalar::all(0));
        cv::Mat out;
        imageMatting(source, out, {10, 10}, 20, 20, true);
        QCOMPARE(alphaAt(out, 300, 100), 0);
        QCOMPARE(alphaAt(out, 900, 100), 255);
        // The cut ends a few pixels before the blurred edge at 600; past
        // it only the wider kernel still reaches in.
        QCOMPARE(alphaAt(out, 603, 100) < 255, wide);
    }
};

FERROW_TEST_MAIN(TestMatting)
#include "tst_matting.moc"
