/*
 * Fills one row of a form and keeps the full name beside the shown text, so displayName() and
 * realName() may differ. The name is measured once, in setPrinterName(), and is not fitted again
 * when the label's width changes later.
 */
#include "printerlistitemview.h"

#include "ui_printerlistitemview.h"

#include <QFontMetrics>

PrinterListItemView::PrinterListItemView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PrinterListItemView)
{
    ui->setupUi(this);
    setChecked(false);
}

PrinterListItemView::~PrinterListItemView()
{
    delete ui;
}

void PrinterListItemView::setPrinterName(const QString& name)
{
    m_realName = name;
    ui->labPrinterName->setWordWrap(false);
    ui->labPrinterName->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = ui->labPrinterName->font();
    font.setPixelSize(13);
    // Ten pixels are held back: a label 160 wide leaves 150 for the text.
    const QString elided = QFontMetrics(font).elidedText(name, Qt::ElideRight, ui->labPrinterName->width() - 10);
    if (elided != name) {
        ui->labPrinterName->setText(elided);
        ui->labPrinterName->setToolTip(name);
    } else {
        ui->labPrinterName->setText(name);
    }
}

void PrinterListItemView::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    ui->labChecked->setVisible(checked);
}

QString PrinterListItemView::displayName() const
{
    return ui->labPrinterName->text();
}
