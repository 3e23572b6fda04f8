/*
 * Drives an ImageEditPageView through its buttons, zoom field and signals and checks what the page
 * then holds: history entries, zoom text, canvas picture and cut-out state. Every test builds its
 * own page, and fill() shows it and gives it the 60 x 40 photo as history entry 0 before anything
 * is clicked. The cut-out tests start a local SegmentationService first, queue the reply its polls
 * are to give, click, and then wait with a timeout. Shared between tests are the photo, written
 * once at the start, and the process-wide login state, which init() sets back to signed in.
 */
#include "clipitem.h"
#include "filedialoganswer.h"
#include "fileutil.h"
#include "fixtures.h"
#include "imageeditpageview.h"
#include "klaccountmanager.h"
#include "klwarningwidget.h"
#include "segmentationservice.h"
#include "testmain.h"
#include "uploadcanvasview.h"
#include "uploadedithelpers.h"
#include "uploadstylebutton.h"
#include "uploadtoast.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Has to be called before the action that opens the dialog: a modal dialog runs its own event
// loop, so the caller gets no further until it closes. The timer ticks inside that loop and
// answers from there. An empty path stands for Cancel.
void answerNextFileDialog(const QString& path)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is answered, so that events run by the answer cannot bring a
        // second tick. The timer has no parent and its own lambda is still running here, hence
        // deleteLater().
        timer->stop();
        timer->deleteLater();
        if (path.isEmpty())
            dialog->reject();
        else
            acceptFileDialogWith(dialog, path);
    });
    timer->start();
}

// One erase dot in the middle of the canvas.
void eraseDot(ImageEditPageView& page, const QPointF& imagePoint = QPointF(20, 20))
{
    UploadCanvasView* canvas = page.canvas();
    canvas->setManualType(Manual_Erase);
    canvas->setBrushWidth(10);
    // Maps from image to canvas coordinates, so the dot hits the same pixel at any zoom. Press and
    // release at one point, without a move, add one history entry.
    const QPointF at = canvas->viewTransform().map(imagePoint);
    UploadEdit::press(canvas, at);
    UploadEdit::release(canvas, at);
}

}

// Qt Test runs initTestCase() once and init() before each test function and each data row; a slot
// with a _data partner runs once per row.
class TestImageEditPage : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_photo;

    // The page as the wizard fills it, shown at a size that fits the picture.
    void fill(ImageEditPageView& page, const QSize& size = QSize(1200, 800))
    {
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadImageFile(m_photo);
        page.resetEdits();
        // Base and current picture start out equal, a record without edits. Setting it makes
        // history entry 0, so historySize() is the number of edits plus one.
        IMAGE_DATA data;
        data.name = "photo";
        // Erasing is checked through the alpha of single pixels, so the picture needs a format
        // that has an alpha channel.
        data.baseImage = QImage(m_photo).convertToFormat(QImage::Format_ARGB32);
        data.curImage = data.baseImage;
        data.baseImagePath = m_photo;
        data.curImagePath = FileUtil::getAppdataDir() + "/upload/curImage.png";
        page.setImageData(data);
    }

    // The enum value serves as index into the button list, so both must keep the same order. The
    // button is a toggle: a second click turns the cut-out off again.
    void autoButton(ImageEditPageView& page) { page.clipItem()->buttons().at(Manual_Auto)->click(); }

private slots:
    void initTestCase()
    {
        m_photo = Fixtures::writeImage(m_dir.path(), "photo.png", Fixtures::makeImage(QSize(60, 40)));
        QVERIFY(!m_photo.isEmpty());
    }
    // The account manager is a singleton, and goingOnWithTheCutOutNeedsSignIn() signs out; without
    // this line the tests after it would run signed out.
    void init() { Kalvo::KLAccountManager::Instance()->setLoginState(true); }

    void historyFollowsEditsUndoAndRedo()
    {
        ImageEditPageView page;
        fill(page);
        QCOMPARE(page.historySize(), 1);
        QVERIFY(!page.undoButton()->isEnabled());
        QVERIFY(!page.redoButton()->isEnabled());
        const QImage loaded = page.canvas()->imageData().curImage;
        // The dots are 30 pixels apart with a brush width of 10, so neither touches the other and
        // each can be checked by its own pixel.
        eraseDot(page, QPointF(15, 20));
        eraseDot(page, QPointF(45, 20));
        QCOMPARE(page.historySize(), 3);
        QVERIFY(page.undoButton()->isEnabled());
        page.undoButton()->click();
        page.undoButton()->click();
        QCOMPARE(page.currentStep(), 0);
        QCOMPARE(page.canvas()->imageData().curImage, loaded);
        QVERIFY(!page.undoButton()->isEnabled());
        QVERIFY(page.redoButton()->isEnabled());
        // Redo goes from step 0 to step 1: the first dot is back, the second, which belongs to
        // step 2, is not.
        page.redoButton()->click();
        QCOMPARE(qAlpha(page.canvas()->imageData().curImage.pixel(15, 20)), 0);
        QCOMPARE(qAlpha(page.canvas()->imageData().curImage.pixel(45, 20)), 255);
        // An edit after an undo drops the redo entries.
        page.undoButton()->click();
        // Drawn from step 0, so the three entries shrink to two: the loaded picture and this dot.
        // Entry 1 must not contain the undone dot at (15, 20).
        eraseDot(page, QPointF(30, 30));
        QCOMPARE(page.historySize(), 2);
        QVERIFY(!page.redoButton()->isEnabled());
        QCOMPARE(qAlpha(page.historyEntry(1).curImage.pixel(30, 30)), 0);
        QCOMPARE(qAlpha(page.historyEntry(1).curImage.pixel(15, 20)), 255);
        QCOMPARE(page.historyEntry(0).curImage, loaded);
        QVERIFY(!page.checkCurrentStep());
    }

    void typedZoomStaysWithinLimits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("percent");
        QTest::newRow("in range") << "250" << 250;
        QTest::newRow("with sign") << "250%" << 250;
        QTest::newRow("too large") << "9999" << 600;
        // Twenty digits fit no 64-bit integer, yet the text must end at the upper limit like any
        // other number that is too large, not at 30 like an empty one.
        QTest::newRow("huge") << "99999999999999999999" << 600;
        QTest::newRow("empty") << "" << 30;
        QTest::newRow("too small") << "5" << 30;
    }
    void typedZoomStaysWithinLimits()
    {
        QFETCH(QString, typed);
        QFETCH(int, percent);
        ImageEditPageView page;
        fill(page);
        const float before = page.canvas()->canvasScale();
        page.scaleEdit()->setText(typed);
        // setText() does not emit editingFinished(), so the test emits it as leaving the field
        // would.
        emit page.scaleEdit()->editingFinished();
        QCOMPARE(page.scaleEdit()->text(), QString("%1%").arg(percent));
        QCOMPARE(page.scaleEdit()->property("scale").toInt(), percent);
        // Percentages are relative to the fitted view: typing 250 gives 2.5 times the scale the
        // canvas had after filling. The tolerance absorbs float rounding.
        QVERIFY(qAbs(page.canvas()->canvasScale() - before * percent / 100.0f) < 0.02f);
    }

    void zoomButtonsStopAtTheLimits()
    {
        ImageEditPageView page;
        fill(page);
        // A step is 30, as 30 to 60 below shows. From 45 a full step down would give 15, and from
        // 590 a full step up 620; both must stop at the limit and switch that button off.
        page.scaleEdit()->setText("45");
        emit page.scaleEdit()->editingFinished();
        page.zoomOutButton()->click();
        QCOMPARE(page.scaleEdit()->text(), QString("30%"));
        QVERIFY(!page.zoomOutButton()->isEnabled());
        page.zoomInButton()->click();
        QCOMPARE(page.scaleEdit()->text(), QString("60%"));
        QVERIFY(page.zoomOutButton()->isEnabled());
        page.scaleEdit()->setText("590");
        emit page.scaleEdit()->editingFinished();
        page.zoomInButton()->click();
        QCOMPARE(page.scaleEdit()->text(), QString("600%"));
        QVERIFY(!page.zoomInButton()->isEnabled());
    }

    void canvasFactorIsTruncated()
    {
        ImageEditPageView page;
        fill(page);
        // 2.999 makes 299.9 percent, which shows as 299; rounding would show 300. The later 6.0 is
        // exactly the upper limit, where zooming in ends.
        emit page.canvas()->sig_canvasScale(2.999f);
        QCOMPARE(page.scaleEdit()->text(), QString("299%"));
        QVERIFY(page.zoomInButton()->isEnabled());
        QVERIFY(page.zoomOutButton()->isEnabled());
        emit page.canvas()->sig_canvasScale(6.0f);
        QVERIFY(!page.zoomInButton()->isEnabled());
    }

    void replaceAsksOnlyForEditedImages()
    {
        const QString other = Fixtures::writeImage(m_dir.path(), "Other Shot.png",
                                                   Fixtures::makeImage(QSize(30, 50), Qt::yellow));
        ImageEditPageView page;
        fill(page);
        // The spies start after fill(), so signals from loading the first photo are not counted.
        QSignalSpy names(&page, &ImageEditPageView::sig_updateFileName);
        QSignalSpy loading(&page, &ImageEditPageView::sig_showLoading);
        // A cancelled dialog changes nothing.
        answerNextFileDialog(QString());
        page.replaceButton()->click();
        QCOMPARE(loading.size(), 0);

        eraseDot(page);
        // With an edit in the history the click brings up the warning instead of the dialog. The
        // dialog opens on sig_ok, so its answer is armed between the two.
        page.replaceButton()->click();
        QVERIFY(page.replaceWarning());
        answerNextFileDialog(other);
        emit page.replaceWarning()->sig_ok();
        QTRY_COMPARE_WITH_TIMEOUT(names.size(), 1, 20000);
        QCOMPARE(names.first().first().toString(), QString("Other Shot"));
        // A new picture starts a new history: the erase entry is gone and there is nothing to
        // undo.
        QCOMPARE(page.historySize(), 1);
        QCOMPARE(page.canvas()->imageData().curImage.size(), QSize(30, 50));
        QVERIFY(!page.undoButton()->isEnabled());
        QVERIFY(!page.clipItem()->autoRestoreState());
    }

    void failedReplacementKeepsImageAndHistory()
    {
        const QString broken = Fixtures::writeBytes(m_dir.path(), "broken.png", "no picture");
        ImageEditPageView page;
        fill(page);
        eraseDot(page);
        // A failed load sends no new file name, so the end of the loading display is what tells
        // that the attempt is over.
        QSignalSpy hidden(&page, &ImageEditPageView::sig_hideLoading);
        page.replaceButton()->click();
        answerNextFileDialog(broken);
        emit page.replaceWarning()->sig_ok();
        QTRY_COMPARE_WITH_TIMEOUT(hidden.size(), 1, 20000);
        QCOMPARE(page.historySize(), 2);
        QCOMPARE(page.canvas()->imageData().curImage.size(), QSize(60, 40));
    }

    void narrowWindowWrapsTheControls()
    {
        ImageEditPageView page;
        fill(page, QSize(760, 700));
        // The layout settles through events after a resize, so positions are polled. A spacer of
        // width 0 means the controls have moved to a row below the replace button.
        QTRY_COMPARE(page.spacer()->width(), 0);
        QVERIFY(page.controlFrame()->y() > page.replaceButton()->y());
        page.resize(1400, 800);
        QTRY_VERIFY(page.spacer()->width() > 0);
        QTRY_COMPARE(page.controlFrame()->y(), page.replaceButton()->y());
    }

    void cutOutOnOffOnReusesTheResult()
    {
        // Declared before the page and so destroyed after it: the page never outlives the service
        // it talks to. The other cut-out tests keep this order too.
        SegmentationService service;
        QVERIFY(service.start());
        service.polls.append(json(pollReply("1", service.resultUrl())));
        ImageEditPageView page;
        fill(page);
        const QImage base = page.canvas()->imageData().curImage;
        autoButton(page);
        QVERIFY(page.loadingMask());
        QTRY_VERIFY_WITH_TIMEOUT(page.hasCutOutResult(), 20000);
        QVERIFY(!page.loadingMask());
        QCOMPARE(page.historySize(), 2);
        // The service's result is 30 x 20 and the photo 60 x 40, so the size alone tells which of
        // them is shown.
        QCOMPARE(page.canvas()->imageData().curImage.size(), QSize(30, 20));
        QVERIFY(page.clipItem()->autoRestoreState());

        autoButton(page);  // off: the base image again, undoable
        QCOMPARE(page.canvas()->imageData().curImage, base);
        QVERIFY(!page.clipItem()->autoRestoreState());
        QVERIFY(page.hasCutOutResult());
        page.undoButton()->click();
        QCOMPARE(page.canvas()->imageData().curImage.size(), QSize(30, 20));
        // Back on the switched-off entry, so the next click turns the cut-out on. That makes four
        // entries: loaded, cut out, off, on.
        page.redoButton()->click();

        autoButton(page);  // on: the stored result, no request
        QCOMPARE(page.historySize(), 4);
        QCOMPARE(page.canvas()->imageData().curImage.size(), QSize(30, 20));
        QCOMPARE(service.count(kTaskPath), 1);
        QCOMPARE(service.count("/result.png"), 1);
    }

    void eraseMakesTheStoredResultStale()
    {
        SegmentationService service;
        QVERIFY(service.start());
        service.polls.append(json(pollReply("1", service.resultUrl())));
        ImageEditPageView page;
        fill(page);
        autoButton(page);
        QTRY_VERIFY_WITH_TIMEOUT(page.hasCutOutResult(), 20000);
        // The picture is now the 30 x 20 cut-out, rows 0 to 19; the default point (20, 20) would
        // fall below it.
        eraseDot(page, QPointF(5, 5));
        QVERIFY(!page.hasCutOutResult());
        autoButton(page);  // off
        autoButton(page);  // on: asks the service again
        QTRY_COMPARE_WITH_TIMEOUT(service.count(kTaskPath), 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(page.hasCutOutResult(), 20000);
    }

    void closingTheMaskCancelsQuietly()
    {
        SegmentationService service;
        QVERIFY(service.start());
        service.polls.append(json(pollReply("1", service.resultUrl()), 400));
        ImageEditPageView page;
        fill(page);
        autoButton(page);
        QVERIFY(page.loadingMask());
        // Waits until the poll has reached the service, so that the mask is closed while the task
        // is still under way.
        QTRY_COMPARE_WITH_TIMEOUT(service.count(kTaskPath + "/t1"), 1, 20000);
        emit page.loadingMask()->sig_close();
        QVERIFY(!page.loadingMask());
        QVERIFY(!page.clipItem()->autoRestoreState());
        QCOMPARE(page.clipItem()->buttons().at(Manual_Auto)->textLabel()->text(), ClipItem::tr("cut_Auto"));
        // The late reply brings nothing.
        QVERIFY(!QTest::qWaitFor([&page] { return page.hasCutOutResult(); }, 800));
        QCOMPARE(page.historySize(), 1);
        QCOMPARE(service.count("/result.png"), 0);
    }

    void failedTaskClosesTheMask()
    {
        SegmentationService service;
        QVERIFY(service.start());
        service.polls.append(json(pollReply("-1")));
        ImageEditPageView page;
        fill(page);
        autoButton(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page.loadingMask(), 20000);
        QVERIFY(!page.clipItem()->autoRestoreState());
        QCOMPARE(page.historySize(), 1);
    }

    void goingOnWithTheCutOutNeedsSignIn()
    {
        SegmentationService service;
        QVERIFY(service.start());
        service.polls.append(json(pollReply("1", service.resultUrl())));
        // Comes after init() has signed in. The cut-out itself works signed out; going on with it
        // is what asks for the login.
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        ImageEditPageView page;
        fill(page);
        autoButton(page);
        QTRY_VERIFY_WITH_TIMEOUT(page.hasCutOutResult(), 20000);
        QSignalSpy login(&page, &ImageEditPageView::loginFromInvalidLogin);
        QSignalSpy next(&page, &ImageEditPageView::sig_nextPage);
        page.slot_next();
        QCOMPARE(login.size(), 1);
        QCOMPARE(next.size(), 0);
        QVERIFY(page.currentImageData().aiRemoveBg);
        // Turned off, going on hands a record without the cut-out mark.
        autoButton(page);
        // Still signed out, yet the page goes on: what counts is whether the current picture is a
        // cut-out.
        page.slot_next();
        QCOMPARE(next.size(), 1);
        QCOMPARE(next.first().first().toInt(), 2);
        QVERIFY(!page.currentImageData().aiRemoveBg);
    }

    void rejectedCropChangesNothing()
    {
        ImageEditPageView page;
        fill(page);
        page.clipItem()->buttons().at(Manual_Crop1x1)->click();
        // QCOMPARE wants both sides of one type and manualType() gives an int, hence the cast.
        QCOMPARE(page.canvas()->manualType(), int(Manual_Crop1x1));
        emit page.clipItem()->sig_rejectCrop();
        QCOMPARE(page.canvas()->manualType(), -1);
        QCOMPARE(page.historySize(), 1);
        QCOMPARE(page.canvas()->imageData().curImage.size(), QSize(60, 40));
    }

    void undoAfterResizeShowsEntryFitted()
    {
        ImageEditPageView page;
        fill(page);
        page.zoomInButton()->click();
        page.zoomInButton()->click();
        eraseDot(page);
        eraseDot(page, QPointF(40, 10));
        page.resize(900, 700);
        // The entries were stored with a view made for the old window size. The resize resets
        // those views to identity, so undo shows its entry fitted, at scale 1.0 and 100 percent,
        // instead of zoomed in.
        QTRY_VERIFY(page.historyEntry(0).viewTransform.isIdentity());
        page.undoButton()->click();
        QVERIFY(qAbs(page.canvas()->canvasScale() - 1.0f) < 0.01f);
        QCOMPARE(page.scaleEdit()->text(), QString("100%"));
    }
};

FERROW_TEST_MAIN(TestImageEditPage)
#include "tst_imageeditpage.moc"
