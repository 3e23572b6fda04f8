/*
 * Drives the conversion page through its cards and slots, with QSignalSpy counting what it emits.
 * A record goes in through setImageData, a card click switches from layered to flat conversion,
 * and slot_next then ends in the next page, a cloud upload, a local upload or a sign-in request.
 * Login state and upload setting live in shared manager objects outside the page, so they are set
 * before the step that depends on them. Flat uploads also write an SVG under the application data
 * folder, which the tests read back from disk.
 */
#include "choseconverpageview.h"
#include "converitem.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klmainframe.h"
#include "testmain.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSvgRenderer>

namespace {

// The base image is green and the current one red, so a single pixel tells which of the two was
// passed on. The path is only compared as text.
IMAGE_DATA photoRecord(const QSize& size = QSize(40, 30))
{
    IMAGE_DATA data;
    data.name = "photo";
    data.baseImage = QImage(size, QImage::Format_ARGB32);
    data.baseImage.fill(Qt::green);
    data.curImage = QImage(size, QImage::Format_ARGB32);
    data.curImage.fill(Qt::red);
    data.curImagePath = "/work/curImage.png";
    return data;
}

QString curSvgPath()
{
    return FileUtil::getAppdataDir() + "/upload/curSvg.svg";
}

}

class TestChoseConverPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and each data row, so a signed-in state or cloud
    // setting from one row cannot reach the next.
    void init()
    {
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        Kalvo::KLConfigManager::instance()->setUploadSetting(0);
    }

    void newRecordChecksLayerCardSilently()
    {
        ChoseConverPageView page;
        // Flat is chosen first so that the layer check below proves a change made by setImageData,
        // not just the starting state.
        page.flatCard()->click();
        QVERIFY(page.isFlatImageChecked());
        // Attached after the click, so the zero count below concerns setImageData alone.
        QSignalSpy typeChanges(&page, &ChoseConverPageView::sig_converTypeChange);
        QSignalSpy requests(&page, &ChoseConverPageView::sig_imageConverToSVG);
        page.setImageData(photoRecord(QSize(60, 20)));
        QVERIFY(page.isLayerConverChecked());
        QCOMPARE(typeChanges.size(), 0);
        QVERIFY(!page.isConverted());
        QCOMPARE(page.flatCard()->previewPixmap().size(), QSize(60, 20));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().at(0).toString(), QString("/work/curImage.png"));
        // 9 equals the default of the record's layers field, which photoRecord leaves untouched.
        QCOMPARE(requests.first().at(1).toInt(), 9);
        QCOMPARE(requests.first().at(2).toBool(), true);
    }

    void resultTakenOnlyWhileShown()
    {
        ChoseConverPageView page;
        page.setImageData(photoRecord());
        QSignalSpy success(&page, &ChoseConverPageView::sig_converSuccess);
        IMAGE_DATA result;
        result.svgData = "<svg/>";
        result.color = "#111111;#222222";
        result.curImage = QImage(8, 8, QImage::Format_ARGB32);
        // The page has not been shown yet, so the very result that is accepted after show() must
        // be ignored here.
        page.slot_imageToSVGResult({result});
        QCOMPARE(success.size(), 0);
        QVERIFY(!page.isConverted());
        page.show();
        page.slot_imageToSVGResult({result});
        QCOMPARE(success.size(), 1);
        QVERIFY(page.isConverted());
        // The result carries neither a name nor a base image, so "photo" and the green pixel can
        // only come from the earlier record: results are merged into it, not swapped for it.
        const IMAGE_DATA current = page.currentImageData();
        QCOMPARE(current.color, QString("#111111;#222222"));
        QCOMPARE(current.name, QString("photo"));
        QCOMPARE(current.baseImage.pixelColor(0, 0), QColor(Qt::green));
    }

    void nextFollowsCardAndUploadSetting_data()
    {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("outcome");
        // Setting 0 is local and 1 is cloud. With the layer card chosen neither setting nor login
        // matters; with the flat card, login matters only for cloud.
        QTest::newRow("layers, cloud, signed out") << false << 1 << false << "next";
        QTest::newRow("layers, local") << false << 0 << true << "next";
        QTest::newRow("flat, local, signed out") << true << 0 << false << "local";
        QTest::newRow("flat, cloud, signed in") << true << 1 << true << "cloud";
        QTest::newRow("flat, cloud, signed out") << true << 1 << false << "login";
    }
    void nextFollowsCardAndUploadSetting()
    {
        QFETCH(bool, flat);
        QFETCH(int, setting);
        QFETCH(bool, signedIn);
        QFETCH(QString, outcome);
        Kalvo::KLConfigManager::instance()->setUploadSetting(setting);
        Kalvo::KLAccountManager::Instance()->setLoginState(signedIn);
        // The file outlives a row. A leftover would break the check that nothing was written, or
        // let a row that wrote nothing pass.
        QFile::remove(curSvgPath());
        ChoseConverPageView page;
        page.setImageData(photoRecord());
        if (flat)
            page.flatCard()->click();
        QSignalSpy next(&page, &ChoseConverPageView::sig_nextPage);
        QSignalSpy cloud(&page, &ChoseConverPageView::sig_uploadSvg);
        QSignalSpy local(&page, &ChoseConverPageView::sig_uploadLocalSvg);
        QSignalSpy login(&page, &ChoseConverPageView::loginFromInvalidLogin);
        page.slot_next();
        // The four counts together prove that one signal fired and the others stayed silent:
        // "cloud" expects 0, 1, 0, 0.
        QCOMPARE(next.size(), outcome == "next" ? 1 : 0);
        QCOMPARE(cloud.size(), outcome == "cloud" ? 1 : 0);
        QCOMPARE(local.size(), outcome == "local" ? 1 : 0);
        QCOMPARE(login.size(), outcome == "login" ? 1 : 0);
        if (outcome == "next")
            QCOMPARE(next.first().first().toInt(), 3);
        if (outcome == "cloud") {
            QCOMPARE(cloud.first().at(0).toString(), QString("photo"));
            QCOMPARE(cloud.first().at(1).toString(), curSvgPath());
        }
        if (outcome == "local" || outcome == "cloud") {
            const IMAGE_DATA sent = outcome == "local" ? local.first().first().value<IMAGE_DATA>()
                                                       : cloud.first().at(2).value<IMAGE_DATA>();
            QCOMPARE(sent.convertType, QString("printThenCut"));
            // Flat conversion yields one layer, although the record started with the default 9.
            QCOMPARE(sent.layers, 1);
            QCOMPARE(sent.svgPath, curSvgPath());
            QCOMPARE(sent.baseImage.pixelColor(0, 0), QColor(Qt::green));
            // The 40 by 30 view box is the pixel size of the record's images.
            QSvgRenderer written(curSvgPath());
            QVERIFY(written.isValid());
            QCOMPARE(written.viewBox(), QRect(0, 0, 40, 30));
        } else {
            QVERIFY(!QFile::exists(curSvgPath()));
        }
    }

    void signInResumesTheFlatUploadOnce()
    {
        Kalvo::KLConfigManager::instance()->setUploadSetting(1);
        ChoseConverPageView page;
        page.setImageData(photoRecord());
        page.flatCard()->click();
        QSignalSpy cloud(&page, &ChoseConverPageView::sig_uploadSvg);
        page.slot_next();
        // The second press while signed out must not queue a second upload.
        page.slot_next();
        QCOMPARE(cloud.size(), 0);
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        // The count is checked without running the event loop, so the page has to react during the
        // emit. The second emit finds nothing left to resume.
        emit KLMainFrame::instance()->sigLogin(QByteArray());
        QCOMPARE(cloud.size(), 1);
        emit KLMainFrame::instance()->sigLogin(QByteArray());
        QCOMPARE(cloud.size(), 1);
    }

    void cardSizesFollowThePage_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("card");
        QTest::newRow("design size") << QSize(1279, 784) << QSize(1119, 496) << QSize(543, 496);
        QTest::newRow("large") << QSize(2558, 1568) << QSize(2238, 992) << QSize(544, 496);
        // The frame scales per axis and truncates: 1119 * 800 / 1279 gives 699 and 496 * 500 / 784
        // gives 316. Cards stop growing at 544 by 496, as the doubled page shows.
        QTest::newRow("small") << QSize(800, 500) << QSize(699, 316) << QSize(333, 316);
    }
    void cardSizesFollowThePage()
    {
        QFETCH(QSize, page);
        QFETCH(QSize, frame);
        QFETCH(QSize, card);
        ChoseConverPageView view;
        view.resize(page);
        view.show();
        QTRY_COMPARE(view.cardFrame()->size(), frame);
        QCOMPARE(view.layerCard()->size(), card);
        QCOMPARE(view.flatCard()->size(), card);
    }

    void backStaysForSvgSources()
    {
        ChoseConverPageView page;
        QSignalSpy back(&page, &ChoseConverPageView::sig_prePage);
        IMAGE_DATA svg = photoRecord();
        svg.isSvg = true;
        page.setImageData(svg);
        page.slot_prev();
        QCOMPARE(back.size(), 0);
        // The same page goes back once a photo replaces the SVG, so the decision follows the
        // current record.
        page.setImageData(photoRecord());
        page.slot_prev();
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().first().toInt(), 1);
    }
};

FERROW_TEST_MAIN(TestChoseConverPage)
#include "tst_choseconverpage.moc"
