// The calibration sheet: its pixel size per kind, the saved preview, the
// shifted lines' offsets, printing through the system dialog into PDF
// (Letter re-lays the sheet, other sizes scale it), the print page after a
// print, and a wizard closed while its job runs.
#include "calibrationtesthelpers.h"
#include "printtesthelpers.h"
#include "testmain.h"

#include "klpath.h"

#include <QLabel>
#include <QPushButton>
#include <QSemaphore>

using namespace CalibrationTest;
using namespace PrintTest;

namespace {

// The page size the system print dialog hands back (the test machine has no
// printer whose page setup could be used).
void choosePageSize(QPrintDialog* dialog, QPageSize::PageSizeId id)
{
    dialog->printer()->setPageSize(QPageSize(id));
}

// A line in these paths is a move-to followed by a line-to, so line j occupies elements 2j and 2j
// + 1. The index must lie below elementCount(), which is why the tests compare that count first.
QPointF elementAt(const QPainterPath& path, int i)
{
    const QPainterPath::Element e = path.elementAt(i);
    return QPointF(e.x, e.y);
}

}

// Qt Test calls each _data slot once, then runs the slot of the same name for every row. init()
// runs before each of those runs, so papers or a machine changed by one test don't reach the next.
class TestCalibrationSheet : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void pixelSizePerKind_data();
    void pixelSizePerKind();
    void kindsWithoutASheetDrawNothing();
    void unusableSheetIsNotDrawn();
    void shiftedLines_data();
    void shiftedLines();
    void bladeLinesInPlotterUnits();

    void printsOnePagePdf_data();
    void printsOnePagePdf();
    void letterRenewsTheSheet();
    void otherSizeScalesTheUnchangedSheet();
    void cancelledDialogChangesNothing();
    void printedPageOffersNextAndPrintAgain();
    void closedWizardGetsNoResult();
};

// Resets the shared state that the wizards are built from: two known papers with A4 current, and a
// T6 machine. A test that needs another family or paper list sets it after this and before it
// builds its Wizard.
void TestCalibrationSheet::init()
{
    useMats();
    Common::Instance()->setLocalPaperData({a4(), letter()});
    Common::Instance()->setCurPaperData(a4());
    useMachine(kT6, QStringLiteral("CNP1"));
}

void TestCalibrationSheet::pixelSizePerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QSize>("size");
    // 21 cm x 100 gives 2100 and 29.7 cm x 100 gives 2970.
    QTest::newRow("blade: 100 px per cm") << 0 << kT6 << QSize(2100, 2970);
    // 113.4 is 4 x 28.35, four pixels per point. 21 x 113.4 = 2381.4 and 29.7 x 113.4 = 3367.98,
    // and both are cut down rather than rounded, hence 3367 and not 3368.
    QTest::newRow("print then cut: 113.4 px per cm") << 3 << kT7 << QSize(2381, 3367);
}

void TestCalibrationSheet::pixelSizePerKind()
{
    QFETCH(int, kind);
    QFETCH(QString, family);
    QFETCH(QSize, size);
    useMachine(family, QStringLiteral("M"));
    const QString preview = Kalvo::KLPath::getAppCachePath() + QStringLiteral("print_preview.png");
    // A preview left by an earlier run could already have the expected size and satisfy the last
    // check, so it has to go before the wizard draws.
    QFile::remove(preview);
    Wizard w(kind);
    QCOMPARE(w->paper().name, QStringLiteral("A4"));
    QCOMPARE(w->printImage().size(), size);
    // The page is white; the margins outside the inner corners hold no mark.
    const QImage image = w->printImage().toImage();
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    // The file is read again on each poll. A missing or unreadable file gives a null image of size
    // 0 x 0, so the check simply goes on waiting.
    QTRY_COMPARE(QImage(preview).size(), size);
}

void TestCalibrationSheet::kindsWithoutASheetDrawNothing()
{
    Wizard w(1);
    QVERIFY(w->printImage().isNull());
    QVERIFY(w->linePath().isEmpty());
    // Asking for the drawing directly must not produce a sheet either, so the result does not
    // depend on construction alone.
    w->drawPcImage();
    QVERIFY(w->printImage().isNull());
}

void TestCalibrationSheet::unusableSheetIsNotDrawn()
{
    // At 100 px per cm a width of 2000 cm would ask for an image 200,000 pixels wide.
    Common::Instance()->setLocalPaperData({paper(QStringLiteral("A4"), 2000, 29.7, QRectF(1, 1, 1, 1))});
    Wizard huge(0);
    QVERIFY(huge.wizard->printImage().isNull());
    // Ordered comparisons with NaN are false, so a test for "too large" alone would let this width
    // through. It needs a case of its own.
    Common::Instance()->setLocalPaperData({paper(QStringLiteral("A4"), qQNaN(), 29.7, QRectF(1, 1, 1, 1))});
    Wizard notANumber(0);
    QVERIFY(notANumber.wizard->printImage().isNull());
}

void TestCalibrationSheet::shiftedLines_data()
{
    QTest::addColumn<int>("line");        // subpath of linePath
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<double>("tick");     // printed tick's x (numbers) or y (letters), points
    QTest::addColumn<double>("shift");    // points the cut line lies right or below of it
    // Lengths in points, at 28.35 points per cm: 1 cm from the left edge, 1.5 cm from the bottom
    // edge, and the A4 height.
    const double l = 1 * 28.35, b = 1.5 * 28.35, h = 29.7 * 28.35;
    // Number 1 lies at 28.35 + 23.814 = 52.164 points. Number 9 lies eight steps further right, at
    // about 314.64.
    const auto numberX = [l](int k) { return l + 23.814 + (k - 1) * 32.809455; };
    const auto letterY = [b, h](QChar c) { return h - b - 39.69 - ('P' - c.unicode()) * 34.02; };
    QTest::newRow("number 1: left by 1.6 mm") << 0 << true << numberX(1) << -0.16 * 28.35;
    QTest::newRow("number 9: on its ticks") << 8 << true << numberX(9) << 0.0;
    QTest::newRow("number 16: right by 1.4 mm") << 15 << true << numberX(16) << 0.14 * 28.35;
    QTest::newRow("letter P: below by 1.4 mm") << 16 << false << letterY('P') << 0.14 * 28.35;
    QTest::newRow("letter I: on its ticks") << 23 << false << letterY('I') << 0.0;
    QTest::newRow("letter A: above by 1.6 mm") << 31 << false << letterY('A') << -0.16 * 28.35;
}

void TestCalibrationSheet::shiftedLines()
{
    QFETCH(int, line);
    QFETCH(bool, vertical);
    QFETCH(double, tick);
    QFETCH(double, shift);
    useMachine(kT7, QStringLiteral("N7"));
    Wizard w(3);
    const QPainterPath& path = w->linePath();
    // 16 numbers and 16 letters, two elements each. A shorter path stops the test here, before
    // elementAt() is given an index past its end.
    QCOMPARE(path.elementCount(), 64);
    // The path is in plotter units while the rows are in points, so coordinates are divided by
    // this factor before they are compared.
    const double k = KLMachineCalibration::kPlotterPerPoint;
    const QPointF from = elementAt(path, 2 * line);
    const QPointF to = elementAt(path, 2 * line + 1);
    if (vertical) {
        QVERIFY(qAbs(from.x() - to.x()) < 1e-6);
        // On failure the message shows the shift actually found, in points, which can be held
        // directly against the row's shift value.
        QVERIFY2(qAbs(from.x() / k - (tick + shift)) < 1e-6, qPrintable(QString::number(from.x() / k - tick)));
    } else {
        QVERIFY(qAbs(from.y() - to.y()) < 1e-6);
        QVERIFY2(qAbs(from.y() / k - (tick + shift)) < 1e-6, qPrintable(QString::number(from.y() / k - tick)));
    }
    // The check square: 5 cm, in plotter units.
    QCOMPARE(w->squarePath().boundingRect().size(), QSizeF(141.75 * k, 141.75 * k));
}

void TestCalibrationSheet::bladeLinesInPlotterUnits()
{
    Wizard w(0);
    const QPainterPath& path = w->linePath();
    QCOMPARE(path.elementCount(), 14);
    // Seven lines of the same length: half the sheet's inner width less its margins.
    const double d = (21 * 28.35 - 4 * 28.35) / 4;
    for (int j = 0; j < 7; ++j) {
        const QPointF from = elementAt(path, 2 * j), to = elementAt(path, 2 * j + 1);
        QVERIFY(qAbs(from.y() - to.y()) < 1e-6);
        // The difference is signed, not absolute: each line must run from left to right.
        QVERIFY(qAbs((to.x() - from.x()) - 2 * d * KLMachineCalibration::kPlotterPerPoint) < 1e-3);
    }
    // Placed on the mat: sheet at the right edge of the usable width, then the
    // mat's margin, in plotter units less the sheet's own margin.
    const double sx = std::trunc((30.5 - 21 + 1) * 28.35);
    // The offset sx counts twice, once inside the scaled sum and once unscaled after it. The last
    // two terms are the mat's margin and the sheet's margin; they are equal here and cancel, but
    // stay written out to show both.
    const double x = (1 * 28.35 + d + sx) * KLMachineCalibration::kPlotterPerPoint + sx + 28.35 - 28.35;
    QVERIFY2(qAbs(elementAt(path, 0).x() - x) < 1e-3, qPrintable(QString::number(elementAt(path, 0).x() - x)));
}

void TestCalibrationSheet::printsOnePagePdf_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("family");
    QTest::newRow("blade") << 0 << kT6;
    QTest::newRow("print then cut") << 3 << kT7;
}

void TestCalibrationSheet::printsOnePagePdf()
{
    QFETCH(int, kind);
    QFETCH(QString, family);
    useMachine(family, QStringLiteral("M"));
    PdfJobs jobs;
    jobs.install();
    Wizard w(kind);
    DialogAnswer answer;
    answer.answer(true);
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    // No waiting here: the dialog opens and is answered before mouseClick() returns, so the answer
    // must be set up before the click. The job itself ends later, hence the polling on printed().
    QVERIFY(answer.seen);
    QTRY_VERIFY(w->printed());
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(jobs.settings[0].pageSize.id(), QPageSize::A4);
    QCOMPARE(pdfInfo(jobs.path(0), QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(pdfInfo(jobs.path(0), QStringLiteral("Page size")).contains(QLatin1String("A4")));
    // The page carries the sheet: dark marks at the inner top-left corner.
    const QImage page = pdfPage(jobs.path(0), 50);
    QVERIFY(!page.isNull());
    // At 50 dots per inch, 1 cm from the left is pixel 19 (19.69 cut down) and 1.5 cm from the top
    // is pixel 29 (29.53 cut down).
    const QPoint corner(int(1 / 2.54 * 50), int(1.5 / 2.54 * 50));
    QVERIFY(qGray(page.pixel(corner)) < 128);
}

void TestCalibrationSheet::letterRenewsTheSheet()
{
    useMachine(kT7, QStringLiteral("N7"));
    PdfJobs jobs;
    jobs.install();
    Wizard w(3);
    const QSize a4Size = w->printImage().size();
    // Both paths are copied into values, so the comparisons after printing have the A4 shapes to
    // hold against the new ones.
    const QPainterPath a4Lines = w->linePath();
    const QPainterPath a4Square = w->squarePath();
    DialogAnswer answer;
    answer.answer(true, [](QPrintDialog* dialog) { choosePageSize(dialog, QPageSize::Letter); });
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    QTRY_COMPARE(jobs.count(), 1);
    QCOMPARE(jobs.settings[0].pageSize.id(), QPageSize::Letter);
    QCOMPARE(w->paper().name, QStringLiteral("Letter"));
    // 21.59 x 113.4 = 2448.3 and 27.94 x 113.4 = 3168.4, cut down to 2448 x 3168.
    QCOMPARE(w->printImage().size(), QSize(int(21.59 * 28.35 * 4), int(27.94 * 28.35 * 4)));
    QVERIFY(w->printImage().size() != a4Size);
    // The letter lines at least must move, as they are measured from the bottom edge and Letter is
    // 1.76 cm shorter than A4.
    QVERIFY(w->linePath() != a4Lines);
    QVERIFY(w->squarePath() == a4Square);   // same place from the top-left corner
    QTRY_VERIFY(w->printed());
    QVERIFY(pdfInfo(jobs.path(0), QStringLiteral("Page size")).contains(QLatin1String("letter")));
}

// A5 is not among the papers that init() sets up. The job carries A5, while the wizard keeps its
// A4 paper and the very same pixels, so only the printed output is fitted to the page.
void TestCalibrationSheet::otherSizeScalesTheUnchangedSheet()
{
    PdfJobs jobs;
    jobs.install();
    Wizard w(0);
    const QImage before = w->printImage().toImage();
    DialogAnswer answer;
    answer.answer(true, [](QPrintDialog* dialog) { choosePageSize(dialog, QPageSize::A5); });
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    QTRY_COMPARE(jobs.count(), 1);
    QCOMPARE(jobs.settings[0].pageSize.id(), QPageSize::A5);
    QCOMPARE(w->paper().name, QStringLiteral("A4"));
    QCOMPARE(w->printImage().toImage(), before);
    QTRY_VERIFY(w->printed());
    QCOMPARE(pdfInfo(jobs.path(0), QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(pdfInfo(jobs.path(0), QStringLiteral("Page size")).contains(QLatin1String("A5")));
}

void TestCalibrationSheet::cancelledDialogChangesNothing()
{
    PdfJobs jobs;
    jobs.install();
    Wizard w(0);
    DialogAnswer answer;
    answer.answer(false);
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    // The count is zero from the start, so polling would pass at once. The fixed wait gives a job
    // started by mistake time to show up.
    QTest::qWait(50);
    QCOMPARE(jobs.count(), 0);
    QVERIFY(!w->printed());
    // This test program installs no translator, so the buttons show the bare text keys.
    QCOMPARE(w->printButton()->text(), QStringLiteral("cut_send"));
}

// After a print the two buttons change roles: the first moves on and the second prints. The job
// count and the page index together show which of the two a click did.
void TestCalibrationSheet::printedPageOffersNextAndPrintAgain()
{
    useMachine(kT7, QStringLiteral("N7"));
    PdfJobs jobs;
    jobs.install();
    Wizard w(3);
    DialogAnswer answer;
    answer.answer(true);
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    QTRY_VERIFY(w->printed());
    QCOMPARE(w->printButton()->text(), QStringLiteral("cut_Next"));
    QCOMPARE(w->printDescLabel()->text(), QStringLiteral("cut_click_next"));
    QCOMPARE(w->printedButton()->text(), QStringLiteral("cut_send"));
    QVERIFY(!w->printImageLabel()->pixmap(Qt::ReturnByValue).isNull());

    // The second button prints again.
    DialogAnswer again;
    again.answer(true);
    QTest::mouseClick(w->printedButton(), Qt::LeftButton);
    QVERIFY(again.seen);
    QTRY_COMPARE(jobs.count(), 2);
    QCOMPARE(w.bladePage(), 0);

    // The first one moves on without printing.
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    QCOMPARE(w.bladePage(), 1);
    QCOMPARE(jobs.count(), 2);

    // Back at the print step everything reads as before printing.
    w->clearToPrint();
    QVERIFY(!w->printed());
    QCOMPARE(w->printButton()->text(), QStringLiteral("cut_send"));
    QCOMPARE(w->printedButton()->text(), QStringLiteral("cut_printed_calibration"));
    QCOMPARE(w->printDescLabel()->text(), QStringLiteral("cut_printDesc"));
    // With its first meaning restored, the second button stands for a sheet already printed, so
    // the click must leave the job count at 2.
    QTest::mouseClick(w->printedButton(), Qt::LeftButton);
    QCOMPARE(w.bladePage(), 1);
    QCOMPARE(jobs.count(), 2);
}

// The order matters: the job is held at the gate, the wizard is closed and destroyed, and only
// then may the job finish. Releasing the gate earlier could let the result arrive while the wizard
// still exists, and the case would go untested.
void TestCalibrationSheet::closedWizardGetsNoResult()
{
    PdfJobs jobs;
    // Starts with no permits, so an acquire blocks until release() is called below.
    QSemaphore gate;
    jobs.gate = &gate;
    jobs.install();
    auto w = std::make_unique<Wizard>(0);
    DialogAnswer answer;
    answer.answer(true);
    QTest::mouseClick(w->wizard->printButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    w->wizard->close();
    // The wizard is deleted through the event loop after close(), so its pointer is polled until
    // it reads null before the helper around it is destroyed.
    QTRY_VERIFY(!w->wizard);
    w.reset();
    gate.release();
    QTRY_COMPARE(jobs.count(), 1);
    // The PDF must still be written in full course without its wizard, so the file has to exist
    // and hold data.
    QTRY_VERIFY(QFileInfo(jobs.path(0)).size() > 0);
    QTest::qWait(50);   // the job's answer reaches an event loop with no wizard
}

FERROW_TEST_MAIN(TestCalibrationSheet)
#include "tst_calibrationsheet.moc"
