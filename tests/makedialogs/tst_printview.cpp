// The print-then-cut printer dialog: choosing a printer from the list, the
// copy count, the system print dialog (answered from a timer) and the page
// printed as PDF by the job on the thread pool; the end page and its texts.

#include "logcapture.h"
#include "testmain.h"

#include "printtesthelpers.h"

#include "connectprintertipsview.h"
#include "foundprinterview.h"
#include "printerlistitemview.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "klcombobox.h"
#include "kldoingbutton.h"
#include "klnumberinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

using namespace PrintTest;

namespace {

// One short name and one too long for the combo box, so the tests can tell the shown name from the
// full one.
const QStringList kPrinters = {QStringLiteral("Office"),
                               QStringLiteral("Photo_printer_with_a_very_long_queue_name_on_the_second_floor")};

// Looks a key up in the context of KLT6PrintView, so the expected texts follow the language in
// use. A key without a translation comes back unchanged.
QString tr(const char* key)
{
    return QCoreApplication::translate("KLT6PrintView", key);
}

// The family goes into two places of the shared Common instance: the machine family and the
// current device data. It outlives the Dialog of a test, so a test that sets it must put it back.
void setFamily(const QString& family)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Print Series ") + family;
    Common::Instance()->setMachineFamily(device.series, family);
    Common::Instance()->setCurrentDeviceData(device);
}

// A red page twice as tall as wide.
QImage tallPage()
{
    // The ratio of 1 to 2 is what the later checks on the printed page and the preview label rely
    // on.
    QImage image(100, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// The fixture of these tests: a shown parent window with the print dialog inside. The view belongs
// to the parent widget, while the guarded pointer lets tests see when it was deleted earlier.
struct Dialog
{
    QWidget parent;
    QPointer<KLT6PrintView> view;
    // A copy for each fixture, so a test can clear it without touching kPrinters.
    QStringList printers = kPrinters;

    Dialog()
    {
        parent.resize(1000, 800);
        view = new KLT6PrintView(&parent);
        // The source reads the member at each call, so clearing printers changes the result of the
        // next search. It captures this, so a Dialog must stay at its address.
        view->setPrinterNameSource([this] { return printers; });
        view->setPreviewImages(tallPage());
        view->setPageSize(QPageSize(QPageSize::A4), QStringLiteral("21.0x29.7cm(A4)"));
        parent.show();
        view->show();
    }

    // Finds a child by object name and type; the result is null if no child matches both.
    template<typename T> T* child(const char* name) const { return view->findChild<T*>(QLatin1String(name)); }
    Kalvo::KLComboBox* combo() const { return child<Kalvo::KLComboBox>("printerCombo"); }
    Kalvo::KLDoingButton* printButton() const { return child<Kalvo::KLDoingButton>("printButton"); }
    Kalvo::KLNumberInput* copiesInput() const { return child<Kalvo::KLNumberInput>("copiesInput"); }
    QString page() const { return child<QStackedWidget>("stkPrintRight")->currentWidget()->objectName(); }
    // Null while no list is open, which the tests use to see that it has closed.
    FoundPrinterView* list() const { return view->findChild<FoundPrinterView*>(); }

    // Opens the list and waits for the first search.
    FoundPrinterView* openList()
    {
        // Called through QComboBox, where showPopup() is public; being virtual, it still runs the
        // override of a derived class.
        static_cast<QComboBox*>(combo())->showPopup();
        FoundPrinterView* popup = list();
        // The combo box is disabled during a search and enabled at its end. If that does not
        // happen in time, null is returned, and callers treat it like a list that did not open.
        if (popup && !QTest::qWaitFor([this] { return combo()->isEnabled(); }))
            return nullptr;
        return popup;
    }

    // Picks the printer from the list by a click on its row.
    void choose(int row)
    {
        FoundPrinterView* popup = openList();
        // A failed check in this helper leaves just the helper; the calling test goes on, although
        // it is already marked as failed.
        QVERIFY(popup);
        auto* rows = popup->findChild<QListWidget*>(QStringLiteral("listWidget"));
        QVERIFY(rows->count() > row);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
        // Picking a row makes the dialog remove the list, so its absence shows that the choice was
        // handled.
        QTRY_VERIFY(!list());
    }

    void setCopies(int copies)
    {
        // Writes into the line edit instead of calling the view, so the count has to travel from
        // the control to the view as it does for typed text.
        copiesInput()->findChild<QLineEdit*>()->setText(QString::number(copies));
    }

    // Every control of the start page as the user can use it again.
    void verifyStartPageRestored() const
    {
        // Used after a cancelled system dialog and after Reprint, the two ways back to this page.
        // The controls are checked one by one because each is locked separately.
        QCOMPARE(page(), QStringLiteral("pagePrintStart"));
        QVERIFY(child<QPushButton>("btnClose")->isEnabled());
        QVERIFY(child<QPushButton>("btnConnectPrinterTips")->isEnabled());
        QVERIFY(printButton()->isEnabled());
        QVERIFY(combo()->isEnabled());
        QVERIFY(copiesInput()->findChild<QLineEdit*>()->isEnabled());
        QCOMPARE(printButton()->findChild<QLabel*>()->text(), tr("cut_Print"));
    }
};

}

class TestPrintView : public QObject
{
    Q_OBJECT

private slots:
    void copiesBelowOneStayOne_data();
    void copiesBelowOneStayOne();
    void enterBeforeChoosingPrintsNothing();
    void choosingShowsShortNamePrintsToFullName();
    void cancelledSystemDialogRestoresEveryControl();
    void acceptedDialogPrintsOnePageKeepingAspect();
    void changesInSystemDialogAreHonoured();
    void reprintKeepsPrinterAndCopies();
    void endPageEscapeFinishes();
    void startPageEscapeCloses();
    void escapeDuringJobLeavesDeletedDialogAlone();
    void recentresOnMainWindowResize();
    void endTextsFollowFamilyAndCentreLine_data();
    void endTextsFollowFamilyAndCentreLine();
    void repeatedSearchesLeaveOneComboItem();
    void closingListBeforeFirstSearch_data();
    void closingListBeforeFirstSearch();
    void noPrinterShowsNotFoundAndPlaceholder();
    void nullPreviewKeepsThePrevious();
    void tipsButtonOpensTipsBelowIt();
};

void TestPrintView::copiesBelowOneStayOne_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("copies");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("seven") << 7 << 7;
}

void TestPrintView::copiesBelowOneStayOne()
{
    QFETCH(int, reported);
    QFETCH(int, copies);
    Dialog d;
    QCOMPARE(d.view->copies(), 1);
    // The count is first moved to 4. It starts at 1, so without this step a report of 0 that was
    // simply ignored would look the same as one raised to 1.
    emit d.copiesInput()->sig_numberChanged(4);
    emit d.copiesInput()->sig_numberChanged(reported);
    QCOMPARE(d.view->copies(), copies);
}

void TestPrintView::enterBeforeChoosingPrintsNothing()
{
    Dialog d;
    QVERIFY(!d.printButton()->isEnabled());
    // One answer per key: a print dialog that opens is answered and fails
    // the test at once, it never waits for a second answer.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        DialogAnswer answer;
        answer.answer(false);
        QTest::keyClick(d.view, key);
        // Leaves time for a dialog that would open from the event loop instead of directly from
        // the key.
        QTest::qWait(100);
        QVERIFY2(!answer.seen, key == Qt::Key_Return ? "Return printed" : "Enter printed");
    }
    // The button text would read cut_Printing if a print had been started and not undone.
    QCOMPARE(d.printButton()->findChild<QLabel*>()->text(), tr("cut_Print"));
    QVERIFY(d.child<QPushButton>("btnClose")->isEnabled());
}

void TestPrintView::choosingShowsShortNamePrintsToFullName()
{
    Dialog d;
    d.choose(1);
    QVERIFY(d.combo()->currentText() != kPrinters[1]);
    QVERIFY(d.combo()->currentText().endsWith(QChar(0x2026)));
    // The chosen name replaces the single item of the combo box instead of being added to it.
    QCOMPARE(d.combo()->count(), 1);
    // The shortened text cannot identify the printer, so the full name is kept beside it and is
    // the one the view prints to.
    QCOMPARE(d.combo()->getRealName(), kPrinters[1]);
    QCOMPARE(d.view->printerName(), kPrinters[1]);
    QVERIFY(d.printButton()->isEnabled());
    // Opened again, the list marks the chosen printer.
    FoundPrinterView* popup = d.openList();
    const QList<PrinterListItemView*> rows = popup->findChildren<PrinterListItemView*>();
    QCOMPARE(rows.size(), 2);
    // Rows are matched by full name, since the shown names may be shortened.
    for (PrinterListItemView* row : rows)
        QCOMPARE(row->isChecked(), row->realName() == kPrinters[1]);
}

void TestPrintView::cancelledSystemDialogRestoresEveryControl()
{
    PdfJobs jobs;
    jobs.install();
    Dialog d;
    d.choose(0);
    DialogAnswer answer;
    // The answer is set up before the click, because the click does not return while the system
    // dialog is open. The callback runs in that time and sees the locked page.
    answer.answer(false, [&](QPrintDialog*) {
        // While the system dialog is up the page's controls are locked.
        QVERIFY(!d.child<QPushButton>("btnClose")->isEnabled());
        QVERIFY(!d.child<QPushButton>("btnConnectPrinterTips")->isEnabled());
        QVERIFY(!d.printButton()->isEnabled());
        QVERIFY(!d.combo()->isEnabled());
        QCOMPARE(d.printButton()->findChild<QLabel*>()->text(), tr("cut_Printing"));
    });
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    d.verifyStartPageRestored();
    // A job that must not exist cannot be waited for, so a fixed pause gives a wrongly started one
    // time to appear.
    QTest::qWait(100);
    QCOMPARE(jobs.count(), 0);
}

void TestPrintView::acceptedDialogPrintsOnePageKeepingAspect()
{
    PdfJobs jobs;
    jobs.install();
    Dialog d;
    d.choose(0);
    d.setCopies(2);
    DialogAnswer answer;
    answer.answer(true);
    // Return prints once a printer is chosen; enterBeforeChoosingPrintsNothing covers the same key
    // without one.
    QTest::keyClick(d.view, Qt::Key_Return);
    QVERIFY(answer.seen);
    QTRY_COMPARE(d.page(), QStringLiteral("pagePrintEnd"));
    QVERIFY(d.child<QPushButton>("btnClose")->isEnabled());
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(jobs.settings[0].copies, 2);
    QCOMPARE(jobs.settings[0].pageSize.id(), QPageSize::A4);

    QCOMPARE(pdfInfo(jobs.path(0), QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY2(pdfInfo(jobs.path(0), QStringLiteral("Page size")).contains(QLatin1String("(A4)")),
             qPrintable(pdfInfo(jobs.path(0), QStringLiteral("Page size"))));
    // The tall page fills the height: 297 / 2 = 148.5 of 210 mm wide, from the left.
    const QImage page = pdfPage(jobs.path(0), 20);
    QVERIFY(!page.isNull());
    // Positions are fractions of the page, so they hold at any rendered size. The colour limits
    // leave room for slight shifts from rendering.
    const auto isRed = [&](double fx, double fy) {
        const QColor c = page.pixelColor(int(fx * page.width()), int(fy * page.height()));
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    QVERIFY(isRed(0.02, 0.02));
    // The right edge of the picture lies at 148.5 / 210, about 0.71 of the width, so 0.65 must be
    // red and 0.76 must not.
    QVERIFY(isRed(0.65, 0.5));
    // Red close to the bottom shows that the picture fills the height.
    QVERIFY(isRed(0.02, 0.97));
    QVERIFY(!isRed(0.76, 0.5));
    // A picture stretched to the full width would be red here.
    QVERIFY(!isRed(0.97, 0.02));
}

void TestPrintView::changesInSystemDialogAreHonoured()
{
    PdfJobs jobs;
    jobs.install();
    Dialog d;
    d.choose(0);
    DialogAnswer answer;
    answer.answer(true, [](QPrintDialog* dialog) {
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        // Without the spin box the check leaves just the callback; the test itself goes on.
        QVERIFY(copies);
        copies->setValue(3);
    });
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    // The job is recorded from the thread pool, so it is waited for before settings[0] is read.
    QTRY_COMPARE(jobs.count(), 1);
    QCOMPARE(jobs.settings[0].copies, 3);
    QCOMPARE(answer.copies, 3);
    // The printer comes from the system dialog as accepted, not from the name picked in the list.
    QCOMPARE(jobs.settings[0].printerName, answer.printerName);
    QTRY_COMPARE(d.page(), QStringLiteral("pagePrintEnd"));
    // The dialog's own count is not changed by the system dialog.
    QCOMPARE(d.view->copies(), 1);
}

void TestPrintView::reprintKeepsPrinterAndCopies()
{
    PdfJobs jobs;
    jobs.install();
    Dialog d;
    d.choose(1);
    d.setCopies(4);
    DialogAnswer answer;
    answer.answer(true);
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
    // Reprint belongs to the end page, so the job must finish before its button is clicked.
    QTRY_COMPARE(d.page(), QStringLiteral("pagePrintEnd"));
    QTest::mouseClick(d.child<QPushButton>("btnReprint"), Qt::LeftButton);
    d.verifyStartPageRestored();
    QCOMPARE(d.view->printerName(), kPrinters[1]);
    QCOMPARE(d.view->copies(), 4);
    // The text of the input and the count of the view are both checked, since Reprint could reset
    // one and keep the other.
    QCOMPARE(d.copiesInput()->findChild<QLineEdit*>()->text(), QStringLiteral("4"));
    QCOMPARE(d.combo()->getRealName(), kPrinters[1]);

    // The second dialog gets an answer object of its own, ready before the key opens it.
    DialogAnswer again;
    again.answer(true);
    QTest::keyClick(d.view, Qt::Key_Enter);
    QTRY_COMPARE(jobs.count(), 2);
    QCOMPARE(jobs.settings[1].copies, 4);
}

void TestPrintView::endPageEscapeFinishes()
{
    PdfJobs jobs;
    jobs.install();
    Dialog d;
    d.choose(0);
    DialogAnswer answer;
    answer.answer(true);
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
    // Escape depends on the page: here it finishes, on the start page it closes. The end page must
    // therefore be up before the key is sent.
    QTRY_COMPARE(d.page(), QStringLiteral("pagePrintEnd"));
    QSignalSpy finished(d.view.data(), &KLT6PrintView::sig_finishPrint);
    QSignalSpy closed(d.view.data(), &KLT6PrintView::sig_closeWindow);
    QTest::keyClick(d.view, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    // Just one of the two signals may be sent, as the owner hears of the end through them.
    QCOMPARE(closed.count(), 0);
    QVERIFY(d.view->isHidden());
}

void TestPrintView::startPageEscapeCloses()
{
    Dialog d;
    QSignalSpy finished(d.view.data(), &KLT6PrintView::sig_finishPrint);
    QSignalSpy closed(d.view.data(), &KLT6PrintView::sig_closeWindow);
    QTest::keyClick(d.view, Qt::Key_Escape);
    // Nothing was printed, so Escape reports closing and not finishing, the reverse of
    // endPageEscapeFinishes.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(d.view->isHidden());
    // The dialog does not delete itself; its owner does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(d.view);
}

void TestPrintView::escapeDuringJobLeavesDeletedDialogAlone()
{
    PdfJobs jobs;
    // The semaphore starts with no permits, so a job that waits on it stays unfinished until
    // gate.release(). This keeps the job running while the dialog is closed and deleted.
    QSemaphore gate;
    jobs.gate = &gate;
    jobs.install();
    Dialog d;
    d.choose(0);
    QSignalSpy closed(d.view.data(), &KLT6PrintView::sig_closeWindow);
    // The owner deletes the dialog on its signal, as the connection manager does.
    connect(d.view.data(), &KLT6PrintView::sig_closeWindow, d.view.data(), &QObject::deleteLater);
    DialogAnswer answer;
    answer.answer(true);
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    // The close button is locked while the job runs, but Escape still closes the dialog.
    QVERIFY(!d.child<QPushButton>("btnClose")->isEnabled());
    QTest::keyClick(d.view, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    // The dialog must be gone before the gate opens; otherwise the job could end while the dialog
    // still exists and the case would not be tested.
    QTRY_VERIFY(!d.view);
    gate.release();
    QTRY_COMPARE(jobs.count(), 1);
    // The job's end reaches the event loop after the dialog is gone.
    QTRY_COMPARE(pdfInfo(jobs.path(0), QStringLiteral("Pages")), QStringLiteral("1"));
    // Gives the notice of the finished job time to arrive. Code that still used the deleted dialog
    // would run here.
    QTest::qWait(50);
    QCoreApplication::processEvents();
}

void TestPrintView::recentresOnMainWindowResize()
{
    Dialog d;
    // The dialog measures 700 by 560, so in a parent of 1000 by 800 it sits at (150, 120).
    QCOMPARE(d.view->pos(), QPoint((1000 - 700) / 2, (800 - 560) / 2));
    d.parent.resize(1301, 901);
    // The test sends the signal itself, with the new size of the parent. The odd differences 601
    // and 341 are halved as integers, giving (300, 170).
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1301, 901));
    QCOMPARE(d.view->pos(), QPoint((1301 - 700) / 2, (901 - 560) / 2));
}

void TestPrintView::endTextsFollowFamilyAndCentreLine_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("centreLine");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("checkDesc");
    QTest::addColumn<QString>("desc");
    // For T6 and T7 just the check description differs. For T8 the centre line decides between two
    // descriptions and two tips, while the check text stays the same.
    QTest::newRow("T6") << "T6" << true << "cut_PrintCheck" << "cut_PrintCheckDescT6" << "cut_TagAddedDesc";
    QTest::newRow("T7") << "T7" << true << "cut_PrintCheck" << "cut_PrintCheckDescT7" << "cut_TagAddedDesc";
    QTest::newRow("T8 with line") << "T8" << true << "cut_printedDesc3" << "cut_printedDesc1" << "cut_printedTips";
    QTest::newRow("T8 without") << "T8" << false << "cut_printedDesc3" << "cut_printedDesc2" << "cut_printedTips1";
}

void TestPrintView::endTextsFollowFamilyAndCentreLine()
{
    QFETCH(QString, family);
    QFETCH(bool, centreLine);
    QFETCH(QString, check);
    QFETCH(QString, checkDesc);
    QFETCH(QString, desc);
    // Set before the dialog is built, so the family is known during its construction and its first
    // show.
    setFamily(family);
    Dialog d;
    // The fixture has already shown the view. Hiding and showing it again makes the centre line
    // setting known before a show, after which the texts are read.
    d.view->hide();
    d.view->setHasCenterLine(centreLine);
    d.view->show();
    QCOMPARE(d.child<QLabel>("labelPrintCheck")->text(), tr(qPrintable(check)));
    QCOMPARE(d.child<QLabel>("label_7")->text(), tr(qPrintable(checkDesc)));
    QCOMPARE(d.child<QLabel>("labelDesc")->text(), tr(qPrintable(desc)));
    // The family is shared between tests and would otherwise still be set for the ones that
    // follow.
    setFamily(QString());
}

void TestPrintView::repeatedSearchesLeaveOneComboItem()
{
    Dialog d;
    FoundPrinterView* popup = d.openList();
    QVERIFY(popup);
    // Created after the first search, which ran on opening, so it counts just the two clicks
    // below.
    QSignalSpy research(popup, &FoundPrinterView::sig_research);
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("btnResearch")), Qt::LeftButton);
        // The combo box is locked by the click itself, so this needs no waiting; the unlocking
        // comes later with the result.
        QVERIFY(!d.combo()->isEnabled());
        QTRY_VERIFY(d.combo()->isEnabled());
    }
    QCOMPARE(research.count(), 2);
    // After a new search no row is marked.
    auto* rows = popup->findChild<QListWidget*>(QStringLiteral("listWidget"));
    // Three searches with two printers each still leave two rows, not six.
    QCOMPARE(rows->count(), 2);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());
    QTRY_VERIFY(!d.list());
    QCOMPARE(d.combo()->count(), 1);
    QCOMPARE(d.combo()->currentText(), kPrinters[0]);
}

void TestPrintView::closingListBeforeFirstSearch_data()
{
    QTest::addColumn<bool>("printers");
    QTest::newRow("printers") << true;
    QTest::newRow("none") << false;
}

void TestPrintView::closingListBeforeFirstSearch()
{
    QFETCH(bool, printers);
    Dialog d;
    if (!printers)
        d.printers.clear();
    // openList() is not used here because it waits for the search to end, and this test needs the
    // search still running.
    static_cast<QComboBox*>(d.combo())->showPopup();
    QPointer<FoundPrinterView> popup = d.list();
    QVERIFY(popup);
    QVERIFY(!d.combo()->isEnabled());
    // Sent by hand in place of a real deactivation, so the test does not depend on window focus.
    emit popup->sig_closeWindow();
    QTRY_VERIFY(!popup);
    // The search ends after its list is gone and must still unlock the combo box.
    QTRY_VERIFY(d.combo()->isEnabled());
    QCOMPARE(d.combo()->count(), 1);
    // Even when printers were found none was chosen, so both rows expect the placeholder as the
    // single item and a disabled print button.
    QCOMPARE(d.combo()->currentText(), tr("cut_SelectPrinter"));
    QVERIFY(!d.printButton()->isEnabled());
}

void TestPrintView::noPrinterShowsNotFoundAndPlaceholder()
{
    Dialog d;
    // A printer is chosen first, so there is a name that the empty search has to remove.
    d.choose(0);
    d.printers.clear();
    FoundPrinterView* popup = d.openList();
    QVERIFY(popup);
    QCOMPARE(popup->findChild<QStackedWidget*>()->currentWidget()->objectName(), QStringLiteral("pageNotFound"));
    QCOMPARE(d.combo()->count(), 1);
    QCOMPARE(d.combo()->currentText(), tr("cut_SelectPrinter"));
    // The stored full name must go along with the shown text; otherwise the view could still print
    // to a printer that is no longer listed.
    QCOMPARE(d.combo()->getRealName(), QString());
}

void TestPrintView::nullPreviewKeepsThePrevious()
{
    Dialog d;
    // The cache key changes when a pixmap is replaced, so an equal key shows that the old preview
    // was kept and not redrawn.
    const qint64 before = d.view->previewPixmap().cacheKey();
    LogCapture log;
    d.view->setPreviewImages(QImage());
    // The rejected image must leave a message in the log, and the next check wants it without
    // Chinese characters.
    QVERIFY(!log.lines().isEmpty());
    QVERIFY2(log.linesWithCjk().isEmpty(), qPrintable(log.linesWithCjk().join(QLatin1Char('\n'))));
    QCOMPARE(d.view->previewPixmap().cacheKey(), before);
    // The page of 100 by 200 is scaled by 1.7 to 170 by 340, which keeps its ratio.
    QCOMPARE(d.child<QLabel>("labPreviewPic")->pixmap(Qt::ReturnByValue).size(), QSize(170, 340));
}

void TestPrintView::tipsButtonOpensTipsBelowIt()
{
    Dialog d;
    // The expected position is computed in screen coordinates, so the window must be in place
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&d.parent));
    auto* button = d.child<QPushButton>("btnConnectPrinterTips");
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QList<ConnectPrinterTipsView*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The panels are windows of their own and not children of the dialog, so they are searched
        // among all top-level widgets. Hidden ones are skipped.
        if (auto* tips = qobject_cast<ConnectPrinterTipsView*>(widget); tips && tips->isVisible())
            shown << tips;
    }
    QCOMPARE(shown.size(), 2);   // a new panel on every click
    const QPoint buttonTopLeft = button->mapToGlobal(QPoint(0, 0));
    // The panel opens 107 to the left of the button and 5 below its lower edge. A button at (500,
    // 300) with height 30 would put it at (393, 335).
    QCOMPARE(shown.last()->pos(), QPoint(buttonTopLeft.x() - 107, buttonTopLeft.y() + button->height() + 5));
    // Deleted here instead of waiting for a click elsewhere to close them.
    qDeleteAll(shown);
}

FERROW_TEST_MAIN(TestPrintView)
#include "tst_printview.moc"
