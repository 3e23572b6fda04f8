// A user's way through the printer dialog in a real window: the printer
// picked from the list, two copies by the plus button, Print, the system
// print dialog accepted by a key, a one-page PDF; then Reprint with the
// same printer and copies.

#include "testmain.h"

#include "printtesthelpers.h"

#include "foundprinterview.h"

#include "klcombobox.h"
#include "kldoingbutton.h"
#include "klnumberinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

using namespace PrintTest;

namespace {

// Accepts the next system print dialog with the Return key, as a user would.
void acceptPrintDialogByKey(bool* seen)
{
    // Call this before the action that opens the dialog. The modal dialog blocks that action in
    // its own event loop, and the timer fires inside that loop. The flag behind seen must live
    // until the timer has fired.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, seen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        // With no modal widget, or one of another type, the cast gives null and the next tick
        // tries again.
        if (!dialog || !dialog->isVisible())
            return;
        // The timer stops before the key is sent, so no further tick can send a second Return
        // while the first is handled.
        timer->stop();
        timer->deleteLater();
        *seen = true;
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    timer->start();
}

// Finds the button by its place, since the buttons are not looked up by name: of two at x 0 and x
// 60 the one at 60 is returned. Without buttons the result is null.
QPushButton* plusButton(Kalvo::KLNumberInput* input)
{
    QPushButton* rightmost = nullptr;
    for (QPushButton* button : input->findChildren<QPushButton*>()) {
        if (!rightmost || button->x() > rightmost->x())
            rightmost = button;
    }
    return rightmost;
}

}

class TestPrintUserPath : public QObject
{
    Q_OBJECT

private slots:
    void printTwoCopiesThenReprint();
};

void TestPrintUserPath::printTwoCopiesThenReprint()
{
    PdfJobs jobs;
    // Installed before anything prints, so both prints of this test are recorded in jobs in order,
    // as 0 and 1.
    jobs.install();
    QWidget frame;
    frame.resize(1200, 800);
    auto* view = new KLT6PrintView(&frame);
    const QStringList printers = {QStringLiteral("Front desk"), QStringLiteral("Studio colour")};
    // The lambda keeps its own copy of the names, so it does not depend on the local list.
    view->setPrinterNameSource([printers] { return printers; });
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    view->setPreviewImages(image);
    view->setPageSize(QPageSize(QPageSize::Letter), QStringLiteral("21.6x27.9cm(Letter)"));
    frame.show();
    view->show();
    view->raise();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    auto* combo = view->findChild<Kalvo::KLComboBox*>(QStringLiteral("printerCombo"));
    auto* printButton = view->findChild<Kalvo::KLDoingButton*>(QStringLiteral("printButton"));
    auto* copies = view->findChild<Kalvo::KLNumberInput*>(QStringLiteral("copiesInput"));
    QVERIFY(combo && printButton && copies);

    // The printer list opens under the combo box; the second printer is picked.
    QTest::mouseClick(combo, Qt::LeftButton);
    // The list is deleted once a row is picked, so it is held by a guarded pointer.
    QPointer<FoundPrinterView> list = view->findChild<FoundPrinterView*>();
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    auto* rows = list->findChild<QListWidget*>(QStringLiteral("listWidget"));
    // The rows arrive after the list has opened. Clicking before both are there would find no
    // rectangle for row 1.
    QTRY_COMPARE(rows->count(), 2);
    // The combo box is locked while the search runs; being enabled again marks its end.
    QTRY_VERIFY(combo->isEnabled());
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
    QTRY_VERIFY(!list);
    QCOMPARE(combo->currentText(), printers[1]);
    QVERIFY(printButton->isEnabled());

    QTest::mouseClick(plusButton(copies), Qt::LeftButton);
    // The shown text and the count kept by the view are checked separately, as one could change
    // without the other.
    QCOMPARE(copies->findChild<QLineEdit*>()->text(), QStringLiteral("2"));
    QCOMPARE(view->copies(), 2);

    bool seen = false;
    acceptPrintDialogByKey(&seen);
    QTest::mouseClick(printButton, Qt::LeftButton);
    // The click returns after the modal dialog has closed, so the flag needs no waiting.
    QVERIFY(seen);
    auto* pages = view->findChild<QStackedWidget*>(QStringLiteral("stkPrintRight"));
    // The job ends later than the click, so the end page is waited for.
    QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("pagePrintEnd"));
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(jobs.settings[0].copies, 2);
    QCOMPARE(jobs.settings[0].pageSize.id(), QPageSize::Letter);
    // The two copies are a print setting; the document itself still has one page.
    QCOMPARE(pdfInfo(jobs.path(0), QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(pdfInfo(jobs.path(0), QStringLiteral("Page size")).contains(QLatin1String("letter")));

    // Reprint: back to the start page with the same printer and copies.
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnReprint")), Qt::LeftButton);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("pagePrintStart"));
    QCOMPARE(combo->currentText(), printers[1]);
    QCOMPARE(view->printerName(), printers[1]);
    QCOMPARE(copies->findChild<QLineEdit*>()->text(), QStringLiteral("2"));
    // Cleared so that the first dialog's answer cannot pass for the second.
    seen = false;
    acceptPrintDialogByKey(&seen);
    QTest::mouseClick(printButton, Qt::LeftButton);
    QVERIFY(seen);
    // Waited for before settings[1] is read, which does not exist until the second job is
    // recorded.
    QTRY_COMPARE(jobs.count(), 2);
    QCOMPARE(jobs.settings[1].copies, 2);
    QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("pagePrintEnd"));
    QCOMPARE(pdfInfo(jobs.path(1), QStringLiteral("Pages")), QStringLiteral("1"));

    // The spy is created after both prints, so it counts just what the click on btnFinished
    // causes.
    QSignalSpy finished(view, &KLT6PrintView::sig_finishPrint);
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnFinished")), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
}

FERROW_TEST_MAIN(TestPrintUserPath)
#include "tst_printuserpath.moc"
