// The printer dialog's printing: the system print dialog, the job on the
// global thread pool and its return to the GUI thread.
#include "klt6printview.h"

#include "ui_klt6printview.h"

#include "klcombobox.h"
#include "kldoingbutton.h"
#include "klnumberinput.h"
#include "logcategories.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QtConcurrent>

namespace {

// The static is built on first use, and returning a reference lets setPrinterFactory and
// jobPrinterFactory share it.
KLT6PrintView::PrinterFactory& printerFactory()
{
    static KLT6PrintView::PrinterFactory factory;
    return factory;
}

}

void KLT6PrintView::setPrinterFactory(PrinterFactory factory)
{
    printerFactory() = std::move(factory);
}

void KLT6PrintView::applyPrintSettings(QPrinter& printer, const KLPrintSettings& settings)
{
    printer.setPrinterName(settings.printerName);
    printer.setColorMode(QPrinter::Color);
    printer.setPageSize(settings.pageSize);
    // Full page mode comes before the margins: in standard mode QPageLayout rejects margins below
    // the printer's minimum, so zero could be refused.
    printer.setFullPage(true);
    printer.setCopyCount(settings.copies);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

KLT6PrintView::PrinterFactory KLT6PrintView::jobPrinterFactory()
{
    return printerFactory() ? printerFactory() : PrinterFactory(&KLT6PrintView::makeNativePrinter);
}

std::unique_ptr<QPrinter> KLT6PrintView::makeNativePrinter(const KLPrintSettings& settings)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    applyPrintSettings(*printer, settings);
    return printer;
}

bool KLT6PrintView::paintPage(QPrinter& printer, const QImage& image)
{
    // An empty image would make a degenerate window; nothing is printed.
    if (image.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect rect = painter.viewport();
    QSize size = image.size();
    size.scale(rect.size(), Qt::KeepAspectRatio);
    // The fitted size becomes the viewport and the image's pixels the window, so drawing at (0, 0)
    // scales by itself. A 1000 by 1000 image on an 800 by 1200 viewport is drawn 800 by 800 at the
    // top left.
    painter.setViewport(rect.x(), rect.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image, 0, 0, -1, -1, Qt::AutoColor);
    painter.end();
    return true;
}

// Locks the controls before the system dialog opens, so that nothing is changed or started twice
// while the job is under way.
void KLT6PrintView::startPrint()
{
    ui->btnConnectPrinterTips->setEnabled(false);
    ui->btnClose->setEnabled(false);
    m_printButton->setDoingAction();
    m_printButton->setEnabled(false);
    m_printButton->setFixedSize(128, 36);
    m_printButton->setText(tr("cut_Printing"));
    if (m_copiesInput)
        m_copiesInput->setEnabled(false);
    if (m_printerCombo)
        m_printerCombo->setEnabled(false);
    doPrint(m_printerName, m_copies);
}

void KLT6PrintView::doPrint(const QString& printerName, int copies)
{
    // This printer carries the settings into and out of the system dialog. The page is painted on
    // another one, made on the pool thread.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    applyPrintSettings(printer, {printerName, m_pageSize, copies});

    // The owner may delete this dialog while the system dialog runs.
    QPointer<KLT6PrintView> self(this);
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, this);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    const int result = dialog->exec();
    // If this object is gone, so is its child print dialog, and no member may be touched.
    if (!self)
        return;
    delete dialog;
    if (result != QDialog::Accepted) {
        on_btnReprint_clicked();
        ui->btnClose->setEnabled(true);
        return;
    }

    // QPixmap belongs to the GUI thread, so the job gets a QImage instead.
    const QImage image = m_previewPixmap.toImage();
    // Read back from the printer because the user may have changed the printer, page size or
    // copies in the system dialog.
    const KLPrintSettings settings{printer.printerName(), printer.pageLayout().pageSize(), printer.copyCount()};
    qCDebug(lcMakeDialogs) << "print job: copies" << settings.copies << "page" << settings.pageSize.name();
    PrinterFactory factory = jobPrinterFactory();
    QtConcurrent::run([self, factory, settings, image] {
        std::unique_ptr<QPrinter> jobPrinter = factory(settings);
        const bool printed = jobPrinter && paintPage(*jobPrinter, image);
        // The printer is destroyed on the pool thread before the result is reported.
        jobPrinter.reset();
        // The call goes through qApp because the dialog may be deleted during the job; self is
        // checked on the GUI thread, just before it is used.
        QMetaObject::invokeMethod(
            qApp,
            [self, printed] {
                if (self)
                    self->onPrintFinished(printed);
            },
            Qt::QueuedConnection);
    });
}

// After a success the print controls stay locked until the user asks to print again; a failure
// unlocks them at once.
void KLT6PrintView::onPrintFinished(bool printed)
{
    ui->btnClose->setEnabled(true);
    if (printed)
        ui->stkPrintRight->setCurrentWidget(ui->pagePrintEnd);
    else
        on_btnReprint_clicked();
}
