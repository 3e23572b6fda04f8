/*
 * Builds a print panel whose controls are read only when the print button is pressed. Each press
 * makes a fresh QPrinter and fills it from the copies box and the printer chooser. The system
 * dialog switch then picks one of two ways out: the modal system dialog, or a file dialog followed
 * by painting to PDF. Nothing is kept between presses except what the controls themselves show.
 */
#include "makeprintsetwidget.h"

#include "cutcomboboxdelegate.h"
#include "cutspinbox.h"
#include "fileutil.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kFontPixels = 22;

void setPixelFont(QWidget* widget)
{
    // Starts from the widget's own font, so that family and weight stay and only the size changes.
    QFont font = widget->font();
    font.setPixelSize(kFontPixels);
    widget->setFont(font);
}

QLabel* rowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setPixelFont(label);
    return label;
}

QPushButton* switchButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // Both switches share this object name, so one style sheet rule on it reaches both.
    button->setObjectName(QStringLiteral("MAKE_MIRRIR_PB"));
    button->setCheckable(true);
    button->setChecked(false);
    button->setFixedSize(66, 34);
    return button;
}

}

MakePrintSetWidget::MakePrintSetWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(210, 40, 210, 24);
    outer->setSpacing(64);

    auto* body = new QHBoxLayout;
    m_preview = new QLabel(this);
    m_preview->setFixedSize(210, 280);
    body->addWidget(m_preview);
    auto* settings = new QVBoxLayout;
    settings->setContentsMargins(0, 0, 0, 0);
    body->addLayout(settings);
    outer->addLayout(body);

    m_printers = new QComboBox(this);
    m_printers->setItemDelegate(new CutComboboxDelegate(m_printers));
    m_printers->setFixedSize(312, 42);
    setPixelFont(m_printers);
    m_printers->addItems(QPrinterInfo::availablePrinterNames());
    // Without an installed printer the chooser stays empty. onPrint() then passes an empty name,
    // for which QPrinter turns to PDF output.
    if (m_printers->count() > 0)
        m_printers->setCurrentIndex(0);
    settings->addWidget(m_printers);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(rowLabel(tr("cut_Count"), this));
    m_copies = new CutSpinBox(this);
    QFont copiesFont = m_copies->font();
    copiesFont.setPixelSize(kFontPixels);
    m_copies->setFont(copiesFont);
    m_copies->setRange(1, 1080);
    // With no decimals the value stays whole, so the int() cast in onPrint() cuts nothing off.
    m_copies->setDecimals(0);
    m_copies->setSingleStep(1);
    m_copies->setValue(1);
    m_copies->setFixedSize(66, 34);
    countRow->addWidget(m_copies);
    settings->addLayout(countRow);

    auto* borderRow = new QHBoxLayout;
    borderRow->addWidget(rowLabel(tr("cut_AddBorder"), this));
    m_borderSwitch = switchButton(this);
    borderRow->addWidget(m_borderSwitch);
    settings->addLayout(borderRow);

    auto* dialogRow = new QHBoxLayout;
    dialogRow->addWidget(rowLabel(tr("cut_UsingSystemDialogs"), this));
    m_systemDialogSwitch = switchButton(this);
    dialogRow->addWidget(m_systemDialogSwitch);
    settings->addLayout(dialogRow);

    m_print = new QPushButton(tr("cut_Print"), this);
    m_print->setObjectName(QStringLiteral("MAKE_OK_PB"));
    setPixelFont(m_print);
    m_print->setFixedSize(320, 42);
    outer->addWidget(m_print);
    connect(m_print, &QPushButton::clicked, this, &MakePrintSetWidget::onPrint);
}

void MakePrintSetWidget::onPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    printer.setCopyCount(int(m_copies->value()));
    printer.setPrinterName(m_printers->currentText());

    if (m_systemDialogSwitch->isChecked()) {
        QPrintDialog dialog(&printer);
        dialog.exec();
        return;
    }
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save File"), FileUtil::getAppdataDir(),
                                                          tr("PDF Files (*.pdf);;All Files (*)"));
    // An empty name means that the user cancelled the file dialog.
    if (fileName.isEmpty())
        return;
    // Has to follow setPrinterName(), because naming a valid printer puts a QPrinter back to
    // native output. Set explicitly, the format also holds for a file name without the .pdf
    // ending.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    // Declared after the printer, so it is destroyed first; that ends the painting while the
    // printer still exists.
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setBrush(QBrush(Qt::green, Qt::SolidPattern));
    painter.drawRect(QRect(500, 500, 200, 100));
}
