/*
 * Drives the page that offers a picture in several colour variants, with results handed in by
 * calling its slots, so most checks need no real tracer. A page gets a record through
 * setImageData, takes variants through slot_imageConverResult, ends the run at
 * slot_imageToSVGResult, and is then read through its buttons, records and signals. It takes
 * results only once it has a record and is shown. Splitting a variant into layers runs on the
 * global thread pool, so checks of the layer bar poll with QTRY macros. The login state is a
 * singleton that outlives a single test, so tests that depend on it set it themselves.
 */
#include "fileutil.h"
#include "fixtures.h"
#include "klaccountmanager.h"
#include "klflowlayout.h"
#include "klmainframe.h"
#include "layerbutton.h"
#include "layerlistbutton.h"
#include "tabbuttons.h"
#include "testmain.h"
#include "uploadcanvasview.h"
#include "uploadlayerpageview.h"

#include <QButtonGroup>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

// A multi-colour result as the tracer writes it: the svg tag, one shape
// line per colour, the closing tag.
IMAGE_DATA variant(const QStringList& colours)
{
    // The line breaks matter: the splitter works by line, so the tag, the shapes and the closing
    // tag must stay on lines of their own.
    QStringList lines{"<svg id=\"svg\" version=\"1.1\" width=\"40\" height=\"20\" xmlns=\"http://www.w3.org/2000/svg\">"};
    // Each colour gets a strip 4 wide and 20 high from x = 4i. Nine strips end at 36, inside the
    // width of 40, and do not overlap, so a pixel tells which layer is drawn.
    for (int i = 0; i < colours.size(); ++i)
        lines << Fixtures::svgRect(i * 4, 0, 4, 20, colours.at(i));
    lines << "</svg>";
    IMAGE_DATA data;
    data.svgData = lines.join('\n').toUtf8();
    data.color = colours.join(';');
    // A blank picture of the svg's size. The strips exist only in svgData, so a picture that shows
    // them must have been rendered from there.
    data.curImage = QImage(40, 20, QImage::Format_ARGB32);
    data.curImage.fill(Qt::transparent);
    return data;
}

QStringList colours(int count)
{
    // Shorter lists are prefixes of longer ones: colours(2) is red and green, the first two of
    // colours(3). A count above nine still gives nine.
    static const QStringList all{"#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#00FFFF",
                                 "#FF00FF", "#800000", "#008000", "#000080"};
    return all.mid(0, count);
}

}

class TestUploadLayerPage : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_photo;

    // The record the conversion page hands on: the picture and its
    // nine-colour preview.
    IMAGE_DATA handedRecord() const
    {
        // Three colours, which makes the third variant the matching one in the tests that feed
        // variants of 1, 2, 3 colours in order.
        IMAGE_DATA data = variant(colours(3));
        data.name = "bands";
        data.baseImage = QImage(m_photo);
        data.curImagePath = m_photo;
        data.svgPath = FileUtil::getAppdataDir() + "/upload/curSvg.svg";
        return data;
    }

private slots:
    void initTestCase()
    {
        m_photo = Fixtures::writeImage(m_dir.path(), "curImage.png", Fixtures::makeImage(QSize(80, 60)));
        QVERIFY(!m_photo.isEmpty());
        // The handed record's svgPath lies in this folder, and the confirm tests read back files
        // that the page wrote.
        QDir().mkpath(FileUtil::getAppdataDir() + "/upload");
    }

    void newImageAsksForNineVariantsAfter50ms()
    {
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        // The spy is attached before the record is set, so a request sent too early would be
        // counted and fail the next check.
        QSignalSpy requests(&page, &UploadLayerPageView::sig_imageConverToSVG);
        page.setImageData(handedRecord());
        // Nothing has run the event loop since setImageData, so a count of 0 shows that the
        // request is put off and not sent from inside the call.
        QCOMPARE(requests.size(), 0);
        QCOMPARE(page.tabIndex(), 1);
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.first().at(0).toString(), m_photo);
        QCOMPARE(requests.first().at(1).toInt(), 9);
        QCOMPARE(requests.first().at(2).toBool(), false);
        // No result has been handed in, so the loading frame must still cover the page.
        QVERIFY(page.loadingFrame()->isVisible());
        // The bar lists the handed record's layers.
        QTRY_COMPARE(page.layerButtonGroup()->buttons().size(), 2 + 3);
    }

    void variantsAreNumberedByArrival()
    {
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        const IMAGE_DATA handed = handedRecord();
        page.setImageData(handed);
        // The slot is called directly and the event loop does not run in between, so the order of
        // arrival is fixed.
        for (int i = 1; i <= 4; ++i)
            page.slot_imageConverResult(variant(colours(i)));
        // An empty result closes the run. The marking and the end of the loading state below are
        // checked after it.
        page.slot_imageToSVGResult({});
        QCOMPARE(page.variantButtons().size(), 4);
        // Index 0 holds number 1 with one colour, index 3 holds number 4 with four.
        for (int i = 0; i < 4; ++i) {
            auto* button = qobject_cast<LayerListButton*>(page.variantButtons().at(i));
            QCOMPARE(button->number(), i + 1);
            QCOMPARE(button->imageData().color, colours(i + 1).join(';'));
        }
        // Marked: the variant of as many colours as the picture shown, and
        // it is what the page holds.
        QVERIFY(page.variantButtons().at(2)->isChecked());
        QVERIFY(!page.variantButtons().first()->isChecked());
        QVERIFY(!page.loadingFrame()->isVisible());
        QCOMPARE(page.currentImageData().color, handed.color);
        QCOMPARE(page.currentImageData().layers, 3);
    }

    // The picture shown had another look than the variant of its colour
    // count: the page takes the variant, bar and canvas follow.
    void markedVariantIsShown()
    {
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        page.setImageData(handedRecord());
        // The third result keeps three colours but swaps red, green and blue for greys. If the
        // page kept the handed record, the colour checks below would still find
        // "#FF0000;#00FF00;#0000FF".
        for (int i = 1; i <= 3; ++i) {
            IMAGE_DATA result = variant(colours(i));
            if (i == 3)
                result.color = QStringList{"#101010", "#202020", "#303030"}.join(';');
            page.slot_imageConverResult(result);
        }
        page.slot_imageToSVGResult({});
        QVERIFY(page.variantButtons().at(2)->isChecked());
        QCOMPARE(page.currentImageData().color, QString("#101010;#202020;#303030"));
        QCOMPARE(page.currentImageData().layers, 3);
        QCOMPARE(page.canvasView()->imageData().color, QString("#101010;#202020;#303030"));
    }

    // A result that comes before the page asked for any (a late answer of
    // the conversion page's request) is dropped, not taken into no list.
    void resultBeforeTheFirstRequestIsDropped()
    {
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        // setImageData has not been called, so there is no run that this result could belong to.
        page.slot_imageConverResult(variant(colours(2)));
        page.slot_imageToSVGResult({});
        QCOMPARE(page.variantButtons().size(), 0);
    }

    void hiddenPageDropsResults()
    {
        // show() is left out on purpose of the check: the page has a record, so being hidden is
        // the one thing that can make it drop the result.
        UploadLayerPageView page;
        page.setImageData(handedRecord());
        page.slot_imageConverResult(variant(colours(1)));
        QCOMPARE(page.variantButtons().size(), 0);
    }

    void clickedVariantBecomesCurrent()
    {
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        const IMAGE_DATA handed = handedRecord();
        page.setImageData(handed);
        for (int i = 1; i <= 3; ++i)
            page.slot_imageConverResult(variant(colours(i)));
        // Index 1 is the variant of two colours, unlike the three of the handed record, so a click
        // that changed nothing would show up.
        page.variantButtons().at(1)->click();
        // The current record is a blend: layers, colours and svg come from the clicked variant,
        // name and base picture stay those of the handed record.
        const IMAGE_DATA current = page.currentImageData();
        QCOMPARE(current.layers, 2);
        QCOMPARE(current.color, colours(2).join(';'));
        QCOMPARE(current.svgData, variant(colours(2)).svgData);
        QCOMPARE(current.name, QString("bands"));
        QCOMPARE(current.baseImage, handed.baseImage);
        QCOMPARE(page.canvasView()->imageData().color, current.color);
        QTRY_COMPARE(page.layerButtonGroup()->buttons().size(), 2 + 2);
        QVERIFY(page.stackButton()->isChecked());
        // A layer button shows that layer alone; the current record stays.
        auto* second = qobject_cast<LayerButton*>(page.layerButtonGroup()->button(3));
        QVERIFY(second);
        QCOMPARE(second->imageData().color, QString("#00FF00"));
        second->click();
        QCOMPARE(page.canvasView()->imageData().color, QString("#00FF00"));
        // The canvas now holds one layer while the current record keeps both colours, so a later
        // confirm would still work from the whole variant.
        QCOMPARE(page.currentImageData().color, current.color);
        // The distribute button spreads the layers into tiles.
        page.distributeButton()->click();
        QCOMPARE(page.stackedWidget()->currentIndex(), 1);
        // One tile for each of the two layers.
        QCOMPARE(page.layerGrid()->count(), 2);
    }

    void fastVariantClicksKeepOnlyTheLastSplit()
    {
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        page.setImageData(handedRecord());
        // Waits for the split of the handed record first, so that only the two splits started by
        // the clicks can compete below.
        QTRY_COMPARE(page.layerButtonGroup()->buttons().size(), 2 + 3);
        page.slot_imageConverResult(variant(colours(5)));
        page.slot_imageConverResult(variant(colours(2)));
        // The split into five layers starts first and may end after the split into two. If its
        // late result were taken, the bar would hold more than four buttons.
        page.variantButtons().at(0)->click();
        page.variantButtons().at(1)->click();
        QTRY_COMPARE(page.layerButtonGroup()->buttons().size(), 2 + 2);
        // Every split has finished and reported: the older one added nothing.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(page.layerButtonGroup()->buttons().size(), 2 + 2);
    }

    void singleLayerTabRequestsOnceAndReuses()
    {
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        page.setImageData(handedRecord());
        QSignalSpy singles(&page, &UploadLayerPageView::sig_imageConverSingleToSVG);
        QSignalSpy confirm(&page, &UploadLayerPageView::sig_confirmEnabled);
        QSignalSpy cloud(&page, &UploadLayerPageView::sig_uploadSvg);
        // Choosing the tab twice must not start a second conversion; the count of singles is
        // checked once the result is in.
        page.tabButtons()->setCurrentIndex(0);
        page.tabButtons()->setCurrentIndex(0);
        QVERIFY(!page.canConfirm());
        QCOMPARE(confirm.last().first().toBool(), false);
        // While the tab cannot be confirmed, going on must send nothing.
        page.slot_next();
        QCOMPARE(cloud.size(), 0);
        // The test hands in no result here, so the wait covers a real conversion and gets more
        // time than the usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!page.singleImageData().curImage.isNull(), 20000);
        QCOMPARE(singles.size(), 1);
        QCOMPARE(singles.first().at(1).toInt(), 0);
        QVERIFY(page.canConfirm());
        QCOMPARE(confirm.last().first().toBool(), true);
        QCOMPARE(page.singleImageData().color, QString("#000000"));
        QCOMPARE(page.singleImageData().name, QString("bands"));

        page.tabButtons()->setCurrentIndex(1);
        page.tabButtons()->setCurrentIndex(0);
        // Coming back to the tab takes the stored result as the current record.
        QCOMPARE(page.currentImageData().svgData, page.singleImageData().svgData);
        // wait() returns false when no signal came within 300 ms, which is the outcome wanted
        // here.
        QVERIFY(!singles.wait(300));

        page.slot_next();
        QCOMPARE(cloud.size(), 1);
        // The signal carries the path of the written file as argument 1 and the record as argument
        // 2. Both are checked, since the file is what gets uploaded and the record describes it.
        const IMAGE_DATA sent = cloud.first().at(2).value<IMAGE_DATA>();
        QCOMPARE(sent.convertType, QString("singleLayer"));
        QCOMPARE(sent.layers, 1);
        QFile written(cloud.first().at(1).toString());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), page.singleImageData().svgData);
    }

    void multiTabConfirmWritesTheVariant()
    {
        // Sets the login state itself, so the outcome does not hang on which test ran before.
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        page.setImageData(handedRecord());
        // Four colours, yet the first to arrive. The sent record has layers 1, so that field
        // follows the variant's number and not its count of colours.
        page.slot_imageConverResult(variant(colours(4)));
        page.variantButtons().first()->click();
        QSignalSpy local(&page, &UploadLayerPageView::sig_uploadLocalSvg);
        page.slot_uploadLocal();
        QCOMPARE(local.size(), 1);
        const IMAGE_DATA sent = local.first().first().value<IMAGE_DATA>();
        QCOMPARE(sent.convertType, QString("multipleLayer"));
        QCOMPARE(sent.layers, 1);
        QFile written(sent.svgPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Byte for byte the clicked variant's svg, not that of the handed record, which has three
        // colours.
        QCOMPARE(written.readAll(), variant(colours(4)).svgData);
    }

    // Kept on this computer, a visitor's colour layers need no account.
    void signedOutLocalSaveIsKeptAtOnce()
    {
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        page.setImageData(handedRecord());
        QSignalSpy local(&page, &UploadLayerPageView::sig_uploadLocalSvg);
        QSignalSpy login(&page, &UploadLayerPageView::loginFromInvalidLogin);
        // No variant has been handed in, so the save works from the handed record alone.
        page.slot_uploadLocal();
        QCOMPARE(login.size(), 0);
        QCOMPARE(local.size(), 1);
        QCOMPARE(local.first().first().value<IMAGE_DATA>().convertType, QString("multipleLayer"));
        // Puts the shared login state back for the tests that follow.
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
    }

    // Each row states whether the bar is expected to hit its cap, so the test can prove that it
    // exercises both branches.
    void barWidthFollowsTheFormulaAndCap_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<int>("layers");
        QTest::addColumn<bool>("capped");
        QTest::newRow("three layers") << 1600 << 3 << false;
        QTest::newRow("nine layers, wide page") << 1600 << 9 << false;
        QTest::newRow("nine layers, narrow page") << 900 << 9 << true;
    }
    void barWidthFollowsTheFormulaAndCap()
    {
        QFETCH(int, pageWidth);
        QFETCH(int, layers);
        QFETCH(bool, capped);
        UploadLayerPageView page;
        page.resize(pageWidth, 900);
        page.show();
        IMAGE_DATA handed = handedRecord();
        // Only svg and colours are exchanged; the name, picture and paths of the handed record
        // stay valid.
        const IMAGE_DATA layered = variant(colours(layers));
        handed.svgData = layered.svgData;
        handed.color = layered.color;
        page.setImageData(handed);
        QTRY_COMPARE(page.layerButtonGroup()->buttons().size(), 2 + layers);
        const int n = 2 + layers;
        // Three layers give n = 5 and 51 * 7 + 12 * 4 + 33 = 438. Nine give n = 11 and 51 * 13 +
        // 12 * 10 + 33 = 816, which no longer fits a page of 900 once 160 is taken off.
        const int needed = 51 * (n + 2) + 12 * (n - 1) + 33;
        const int cap = page.stackedWidget()->width() - 160;
        // Guards the data rows: if another layout changed the width of the stack, a row could
        // silently stop testing the case it is named for.
        QCOMPARE(needed > cap, capped);
        QTRY_COMPARE(page.bottomFrame()->width(), qMin(needed, cap));
        // The bar is centred in the space that the list panel leaves, not in the whole page. With
        // a height of 900 its top lies at 798.
        const int x = (page.width() - page.listPanel()->width() - page.bottomFrame()->width()) / 2;
        QCOMPARE(page.bottomFrame()->geometry().topLeft(), QPoint(x, page.height() - 86 - 16));
        // The thin bar shows only when the row overflows, and scrolls it.
        QTRY_COMPARE(page.layerScrollBar()->isVisible(), capped);
        if (capped) {
            // Moving the thin bar to its end must take the scroll area's own bar to its end too.
            page.layerScrollBar()->setValue(page.layerScrollBar()->maximum());
            QCOMPARE(page.layerScrollArea()->horizontalScrollBar()->value(),
                     page.layerScrollArea()->horizontalScrollBar()->maximum());
            // With a maximum of 0 the comparison above would hold without any scrolling.
            QVERIFY(page.layerScrollBar()->maximum() > 0);
        }
    }

    void backEmptiesOnlyTheCurrentRecord()
    {
        UploadLayerPageView page;
        page.resize(1400, 900);
        page.show();
        page.setImageData(handedRecord());
        QSignalSpy back(&page, &UploadLayerPageView::sig_prePage);
        page.slot_prev();
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().first().toInt(), 2);
        // After going back the current record reads as plain white without svg data, so nothing of
        // the old variant can be confirmed from it.
        QCOMPARE(page.currentImageData().color, QString("#FFFFFF"));
        QVERIFY(page.currentImageData().svgData.isEmpty());
    }

    void splitKeepsOneLayerPerLine_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("layers");
        QTest::newRow("three colours") << variant(colours(3)).svgData << colours(3).join(';') << 3;
        // Splitting "#FF0000;#00FF00;" gives three entries, the last one empty. The closing tag
        // must not be taken as the shape of that third entry.
        QTest::newRow("trailing separator, no line for it")
            << variant(colours(2)).svgData << colours(2).join(';') + ";" << 2;
        // One colour against three shape lines: the surplus lines are left out.
        QTest::newRow("more lines than colours") << variant(colours(3)).svgData << QString("#FF0000") << 1;
        QTest::newRow("two lines") << QByteArray("<svg/>\n<g/>") << QString("#FF0000;#00FF00") << 2;
    }
    void splitKeepsOneLayerPerLine()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QString, color);
        QFETCH(int, layers);
        IMAGE_DATA data;
        data.svgData = svg;
        // A static call on plain data, so neither a page nor an event loop is needed.
        const QList<IMAGE_DATA> split = UploadLayerPageView::splitColorLayers(data, color.split(';'));
        QCOMPARE(split.size(), layers);
        for (int i = 0; i < split.size(); ++i)
            QCOMPARE(split.at(i).color, color.split(';').at(i));
        // Only the rows built by variant() start this way; the bare two-line row has no strips to
        // look at.
        if (svg.startsWith("<svg id")) {
            // A layer keeps the full 40 x 20 area, so layers lie on each other without an offset.
            // x = 1 is in the red strip, x = 6 in the second one, which must stay clear in the
            // first layer.
            QCOMPARE(split.first().curImage.size(), QSize(40, 20));
            QCOMPARE(split.first().curImage.pixelColor(1, 10), QColor("#FF0000"));
            QCOMPARE(qAlpha(split.first().curImage.pixel(6, 10)), 0);
        }
    }
};

FERROW_TEST_MAIN(TestUploadLayerPage)
#include "tst_uploadlayerpage.moc"
