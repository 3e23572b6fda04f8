// Photo paste: fitting and placement on a product, warps, the bicubic
// sampler, the levels curve and the tone blend.
#include "photodistortion.h"
#include "testmain.h"

#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace {

// A photograph of mid grey, opaque, B, G, R, A.
cv::Mat greyPhoto()
{
    // The product boxes quoted in the tests below are pixel positions on a photo of this size.
    return cv::Mat(1000, 1000, CV_8UC4, cv::Scalar(128, 128, 128, 255));
}

// Bounding box of the pixels whose colour differs, even by one level. Alpha is left out, and with
// no difference the rectangle is empty.
cv::Rect changedArea(const cv::Mat& before, const cv::Mat& after)
{
    cv::Mat diff;
    cv::absdiff(before, after, diff);
    std::vector<cv::Mat> planes;
    cv::split(diff, planes);
    cv::Mat any = planes[0] | planes[1] | planes[2];
    return cv::boundingRect(any);
}

} // namespace

class TestPhotoDistortion : public QObject
{
    Q_OBJECT
private slots:
    void cubicInterpolateEnds()
    {
        QCOMPARE(PhotoDistortion::cubicInterpolate(10, 20, 30, 40, 0.0f), 20.0f);
        QCOMPARE(PhotoDistortion::cubicInterpolate(10, 20, 30, 40, 1.0f), 30.0f);
        // A cubic through these points overshoots: with the common weights -1/16, 9/16, 9/16,
        // -1/16 the middle would be 286.9, and in the mirrored case -31.9. The expected 255 and 0
        // show that the result is limited to the 8-bit range.
        QCOMPARE(PhotoDistortion::cubicInterpolate(0, 255, 255, 0, 0.5f), 255.0f);
        QCOMPARE(PhotoDistortion::cubicInterpolate(255, 0, 0, 255, 0.5f), 0.0f);
    }

    void samplerAtPixelsAndEdges()
    {
        cv::Mat image(5, 5, CV_8UC3);
        cv::randu(image, 0, 256);
        // The arguments are channel, x, y, while at() takes row and column, hence 2, 3 against (3,
        // 2). Whole coordinates must return the pixel itself, also in the corners, where part of
        // the 4 x 4 neighbourhood lies outside the image.
        QCOMPARE(PhotoDistortion::sampleBicubic(image, 1, 2.0f, 3.0f), image.at<cv::Vec3b>(3, 2)[1]);
        QCOMPARE(PhotoDistortion::sampleBicubic(image, 2, 0.0f, 0.0f), image.at<cv::Vec3b>(0, 0)[2]);
        QCOMPARE(PhotoDistortion::sampleBicubic(image, 0, 4.0f, 4.0f), image.at<cv::Vec3b>(4, 4)[0]);
        // Far outside or not a number: the nearest edge, never a stray read.
        PhotoDistortion::sampleBicubic(image, 0, 1e30f, -1e30f);
        PhotoDistortion::sampleBicubic(image, 0, std::nanf(""), 2.0f);
    }

    void spherizeWithUnitPowerKeepsTheImage()
    {
        cv::Mat image(40, 60, CV_8UC4);
        cv::randu(image, 0, 256);
        // spherize works in place, so the original is kept apart for the comparison. One level of
        // difference is allowed for rounding.
        cv::Mat out = image.clone();
        PhotoDistortion::spherize(out, 1.0, 1.0);
        QVERIFY(cv::norm(out, image, cv::NORM_INF) <= 1.0);
    }

    void spherizeMagnifiesTheCentre()
    {
        cv::Mat image(100, 100, CV_8UC1, cv::Scalar(0));
        cv::circle(image, {50, 50}, 10, cv::Scalar(255), -1);
        PhotoDistortion::spherize(image, 1.5, 1.0);
        // The disc starts with about 314 pixels and must end with more than 471. Counting values
        // above 128 puts the limit halfway up its softened rim.
        QVERIFY(cv::countNonZero(image > 128) > int(CV_PI * 10 * 10 * 1.5));
    }

    void cylinderWrapSqueezesColumns()
    {
        cv::Mat image(10, 100, CV_8UC4);
        // Stored as x + 1, column 0 can be told from the zeros that fill the emptied margins.
        for (int x = 0; x < 100; ++x)
            image.col(x).setTo(cv::Scalar(x + 1, 0, 0, 255));
        PhotoDistortion::cylinderWrap(image, 0.1f, 0.0f);
        QCOMPARE(int(image.at<cv::Vec4b>(5, 9)[0]), 1);    // column 0 lands on 9
        QCOMPARE(int(image.at<cv::Vec4b>(5, 89)[0]), 100); // column 99 on 89
        QCOMPARE(int(image.at<cv::Vec4b>(5, 50)[0]), 52);  // 50 and 51 meet, the last wins
        QCOMPARE(image.at<cv::Vec4b>(5, 3), cv::Vec4b(0, 0, 0, 0));
        QCOMPARE(image.at<cv::Vec4b>(5, 95), cv::Vec4b(0, 0, 0, 0));
    }

    void levels_data()
    {
        QTest::addColumn<int>("black");
        QTest::addColumn<int>("white");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("burn black") << 55 << 255 << 55 << 0;
        QTest::newRow("burn below") << 55 << 255 << 20 << 0;
        // (155 - 55) / (255 - 55) is one half, and 127.5 is cut to 127, not rounded up. The light
        // row gets there by 110 / 220.
        QTest::newRow("burn middle") << 55 << 255 << 155 << 127;
        QTest::newRow("burn white") << 55 << 255 << 255 << 255;
        QTest::newRow("light middle") << 0 << 220 << 110 << 127;
        QTest::newRow("light above") << 0 << 220 << 230 << 255;
        // With black at 255 no 8-bit input lies above the black point, so even 255 has to give 0.
        // If white is limited to 255 as well, the two points meet, and the zero range must not
        // turn into a division.
        QTest::newRow("equal points") << 255 << 300 << 254 << 0;
        QTest::newRow("equal points top") << 255 << 300 << 255 << 0;
    }
    void levels()
    {
        QFETCH(int, black);
        QFETCH(int, white);
        QFETCH(int, in);
        QFETCH(int, out);
        cv::Mat image(1, 1, CV_8UC4, cv::Scalar::all(in));
        PhotoDistortion::adjustLevels(image, black, 1.0f, white);
        // Alpha passes through the curve like the colours, so a caller that needs it unchanged has
        // to keep it elsewhere.
        QCOMPARE(image.at<cv::Vec4b>(0, 0), cv::Vec4b(out, out, out, out));
    }

    void designIsFittedAndCentredInTheBox()
    {
        const cv::Mat design(100, 100, CV_8UC4, cv::Scalar(0, 0, 0, 255));
        const cv::Mat fitted = PhotoDistortion::fitInto(design, 410, 550);
        // The narrower side of the box decides the scale, and the result stays one pixel below it:
        // 409 for 410.
        QCOMPARE(fitted.size(), cv::Size(409, 409));

        const cv::Mat before = greyPhoto();
        cv::Mat photo = before.clone();
        PhotoDistortion::stick(photo, design, 2); // notebook: box 410 x 550 at 305, 230
        QCOMPARE(photo.type(), CV_8UC4);
        // The spare height is shared out above and below: 230 + (550 - 409) / 2 gives 300 in whole
        // pixels, and 305 + (410 - 409) / 2 stays 305.
        QCOMPARE(changedArea(before, photo), cv::Rect(305, 300, 409, 409));
    }

    void turnedProductsStayCentred()
    {
        const cv::Mat design(100, 100, CV_8UC4, cv::Scalar(0, 0, 0, 255));
        const cv::Mat before = greyPhoto();
        cv::Mat photo = before.clone();
        PhotoDistortion::stick(photo, design, 7); // phone: box 300 x 400 at 410, 380, 27 degrees
        const cv::Rect area = changedArea(before, photo);
        // A 300 x 300 square turned by 27 degrees spans 300 (cos + sin) = 403.5.
        QVERIFY(qAbs(area.width - 403) <= 3);
        QVERIFY(qAbs(area.height - 403) <= 3);
        // The box centre is 410 + 300 / 2 = 560 and 380 + 400 / 2 = 580, and turning must not move
        // it. The tolerances take up the uneven edge pixels of a rotated square.
        const cv::Point centre = (area.tl() + area.br()) / 2;
        QVERIFY(qAbs(centre.x - 560) <= 2);
        QVERIFY(qAbs(centre.y - 580) <= 2);
    }

    void transparentDesignChangesNothing()
    {
        const cv::Mat before = greyPhoto();
        cv::Mat photo = before.clone();
        // The design is red under zero alpha, so any blend that ignored alpha would show in the
        // comparison.
        PhotoDistortion::stick(photo, cv::Mat(50, 80, CV_8UC4, cv::Scalar(0, 0, 255, 0)), 1);
        QCOMPARE(cv::norm(photo, before, cv::NORM_INF), 0.0);
    }

    void unknownProductChangesNothing()
    {
        const cv::Mat before = greyPhoto();
        cv::Mat photo = before.clone();
        PhotoDistortion::stick(photo, cv::Mat(50, 80, CV_8UC4, cv::Scalar::all(0)), 8);
        PhotoDistortion::stick(photo, cv::Mat(50, 80, CV_8UC4, cv::Scalar::all(0)), -1);
        QCOMPARE(cv::norm(photo, before, cv::NORM_INF), 0.0);
    }

    void threeChannelDesignFails()
    {
        cv::Mat photo(1000, 1000, CV_8UC3, cv::Scalar::all(128));
        // The design's pixels are never set, which does not matter because the call has to throw.
        QVERIFY_EXCEPTION_THROWN(PhotoDistortion::stick(photo, cv::Mat(50, 50, CV_8UC3), 3), cv::Exception);
        // Brought to four channels before the failure, as the caller sends it.
        QCOMPARE(photo.channels(), 4);
    }

    void burnOfHalfOverHalfIsBlack()
    {
        cv::Mat photo(1, 1, CV_32FC4, cv::Scalar::all(0.3));
        cv::Mat layer(1, 1, CV_32FC4, cv::Scalar(0.5, 0.5, 0.5, 1.0));
        cv::Mat burn(1, 1, CV_32FC4, cv::Scalar::all(0.5));
        cv::Mat light(1, 1, CV_32FC4, cv::Scalar::all(0.9));
        StickParams params;
        params.blendMode = 1;
        params.burnWeight = 1.0;
        params.softLightWeight = 0.55;
        // Calling the loop body directly on a range of one row runs the blend in the test's own
        // thread, with no parallel_for_ involved. The images are floats from 0 to 1.
        ToneBlendParallel(&photo, &layer, &burn, &light, params)(cv::Range(0, 1));
        const cv::Vec4f p = photo.at<cv::Vec4f>(0, 0);
        // Half over half burns to 0 both as a + b - 1 and as 1 - (1 - a) / b. At full burn weight
        // under an opaque layer, neither the photo's 0.3 nor the light's 0.9 may show.
        QCOMPARE(p[0], 0.0f);
        QCOMPARE(p[2], 0.0f);
    }

    void burnOfWhiteOverBlackStaysInRange()
    {
        cv::Mat photo(1, 1, CV_32FC4, cv::Scalar::all(0.2));
        cv::Mat layer(1, 1, CV_32FC4, cv::Scalar(1.0, 1.0, 1.0, 1.0));
        // A burn that divides by this zero would give 0 / 0 for white. The range check below
        // catches that too, since a NaN fails both comparisons.
        cv::Mat burn(1, 1, CV_32FC4, cv::Scalar::all(0.0));
        cv::Mat light(1, 1, CV_32FC4, cv::Scalar::all(0.5));
        StickParams params;
        params.blendMode = 1;
        params.softLightWeight = 0.55;
        ToneBlendParallel(&photo, &layer, &burn, &light, params)(cv::Range(0, 1));
        const cv::Vec4f p = photo.at<cv::Vec4f>(0, 0);
        for (int k = 0; k < 4; ++k)
            QVERIFY(p[k] >= 0.0f && p[k] <= 1.0f);
    }
};

FERROW_TEST_MAIN(TestPhotoDistortion)
#include "tst_photodistortion.moc"
