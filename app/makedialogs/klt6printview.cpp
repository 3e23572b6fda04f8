/*
 * Takes the card from preview to finished print: the owner supplies the image, page size and
 * centre-line flag, and the user's choice of a printer enables the print button. The right-hand
 * stack holds the state, pagePrintStart before a job and pagePrintEnd after a printed one, and the
 * keys act according to it. The printing code reads m_previewPixmap, m_pageSize, m_printerName and
 * m_copies when a job starts.
 */
#include "klt6printview.h"

#include "connectprintertipsview.h"
#include "makedialogsresources.h"
#include "ui_klt6printview.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "klcombobox.h"
#include "kldoingbutton.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klnumberinput.h"
#include "logcategories.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

KLT6PrintView::KLT6PrintView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KLT6PrintView)
{
    ensureMakeDialogsResources();
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    initUI();
    moveToCenter();
    // The card places itself with move(), so it has to centre itself again whenever the main
    // window changes size.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize) { moveToCenter(); });
}

KLT6PrintView::~KLT6PrintView()
{
    delete ui;
}

void KLT6PrintView::initUI()
{
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);

    m_printerCombo = new Kalvo::KLComboBox;
    m_printerCombo->setObjectName(QStringLiteral("printerCombo"));
    m_printerCombo->setCursor(Qt::PointingHandCursor);
    m_printerCombo->setMinimumWidth(260);
    m_printerCombo->setFixedHeight(36);
    m_printerCombo->setStyleSheet(QStringLiteral(
        "QComboBox {font-size: 13px; color: #B6B9BC;border-radius: 8px;}QComboBox:hover {border-color: #30CCD8;}"
        "QComboBox::drop-down {width: 20px;height: 20px;image: url(://images/Make_icon/3d_print/combobox_open.png);"
        "margin-top: 8px;margin-right: 8px;}QComboBox::down-arrow {image: none;}"));
    m_printerCombo->addItem(tr("cut_SelectPrinter"), QString());
    m_printerCombo->setCurrentText(tr("cut_SelectPrinter"));
    connect(m_printerCombo, &Kalvo::KLComboBox::sig_showPopup, this, &KLT6PrintView::onShowPrinterList);
    ui->printerVLay->addWidget(m_printerCombo);

    m_copiesInput = new Kalvo::KLNumberInput;
    m_copiesInput->setObjectName(QStringLiteral("copiesInput"));
    ui->copiesVLay->addWidget(m_copiesInput);
    // The stored count never drops below 1: an input of 0 becomes 1, while 3 stays 3.
    connect(m_copiesInput, &Kalvo::KLNumberInput::sig_numberChanged, this,
            [this](int number) { m_copies = number < 1 ? 1 : number; });

    m_printButton = new Kalvo::KLDoingButton;
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_printButton->setFocusPolicy(Qt::StrongFocus);
    connect(m_printButton, &QPushButton::clicked, this, &KLT6PrintView::startPrint);
    m_printButton->setFixedSize(128, 36);
    m_printButton->setText(tr("cut_Print"));
    m_printButton->setCursor(Qt::PointingHandCursor);
    // Stays disabled until onSelectPrinter has received a printer, so that a job does not start
    // without one.
    m_printButton->setEnabled(false);
    ui->hboxPrintBottom->insertWidget(1, m_printButton);
    ui->stkPrintRight->setCurrentWidget(ui->pagePrintStart);
    m_printButton->setDefault(true);
}

// Keeps the full-size pixmap in m_previewPixmap, since doPrint prints from it, and shows a scaled
// copy. A null image leaves the previous picture in place. The copy is fitted to the label's size
// at the time of the call.
void KLT6PrintView::setPreviewImages(const QImage& image)
{
    if (image.isNull())
        qCDebug(lcMakeDialogs) << "Print preview image is empty";
    else
        m_previewPixmap = QPixmap::fromImage(image, Qt::AutoColor);
    if (m_previewPixmap.isNull())
        qCDebug(lcMakeDialogs) << "Print preview image failed to load:" << QDateTime::currentDateTime();
    ui->labPreviewPic->setPixmap(m_previewPixmap.scaled(ui->labPreviewPic->width(), ui->labPreviewPic->height(),
                                                        Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void KLT6PrintView::setPageSize(const QPageSize& size, const QString& name)
{
    m_pageSize = size;
    ui->labelPrintSize->setText(name);
}

void KLT6PrintView::on_btnClose_clicked()
{
    emit sig_closeWindow();
    close();
}

void KLT6PrintView::on_btnFinished_clicked()
{
    emit sig_finishPrint();
    close();
}

// Undoes the lock that startPrint puts on the controls and goes back to the start page. Besides
// the button, a cancelled system dialog and a failed job end up here too. btnClose is left out, so
// those two callers enable it themselves.
void KLT6PrintView::on_btnReprint_clicked()
{
    ui->btnConnectPrinterTips->setEnabled(true);
    if (m_printButton) {
        m_printButton->setEnabled(true);
        m_printButton->resetUI();
        m_printButton->setFixedSize(128, 36);
        m_printButton->setText(tr("cut_Print"));
    }
    if (m_copiesInput)
        m_copiesInput->setEnabled(true);
    if (m_printerCombo)
        m_printerCombo->setEnabled(true);
    ui->stkPrintRight->setCurrentWidget(ui->pagePrintStart);
}

void KLT6PrintView::on_btnConnectPrinterTips_clicked()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    auto* tips = new ConnectPrinterTipsView(window);
    tips->show();
    tips->activateWindow();
    // The panel is a window of its own, so the button's position is needed in screen coordinates.
    // A button at (500, 300) that is 20 high puts the panel at (393, 325).
    const QPoint topLeft = ui->btnConnectPrinterTips->mapToGlobal(QPoint(0, 0));
    tips->move(topLeft.x() - 107, topLeft.y() + ui->btnConnectPrinterTips->height() + 5);
}

void KLT6PrintView::keyPressEvent(QKeyEvent* event)
{
    const bool startPage = ui->stkPrintRight->currentWidget() == ui->pagePrintStart;
    switch (event->key()) {
    case Qt::Key_Escape:
        if (startPage)
            on_btnClose_clicked();
        else
            on_btnFinished_clicked();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // On the start page Enter starts a job only while the button is enabled, so it does
        // nothing before a printer is chosen or while a job is running.
        if (!startPage)
            on_btnFinished_clicked();
        else if (m_printButton && m_printButton->isEnabled())
            startPrint();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The texts are chosen on each show and not in the constructor, so setHasCenterLine has to be
// called before the card is shown. For T6 and T7 machines the flag has no effect on them.
void KLT6PrintView::showEvent(QShowEvent* event)
{
    Common* common = Common::Instance();
    if (common->currentMachineIsT6() || common->currentMachineIsT7()) {
        ui->label_7->setText(common->currentMachineIsT6() ? tr("cut_PrintCheckDescT6") : tr("cut_PrintCheckDescT7"));
        ui->labelDesc->setText(tr("cut_TagAddedDesc"));
        ui->labelPrintCheck->setText(tr("cut_PrintCheck"));
    } else {
        ui->labelPrintCheck->setText(tr("cut_printedDesc3"));
        ui->label_7->setText(m_hasCenterLine ? tr("cut_printedDesc1") : tr("cut_printedDesc2"));
        ui->labelDesc->setText(m_hasCenterLine ? tr("cut_printedTips") : tr("cut_printedTips1"));
    }
    QWidget::showEvent(event);
}

void KLT6PrintView::moveToCenter()
{
    // Without a parent the primary screen's size is used. In a 1000 by 700 area a 600 by 400 card
    // lands at (200, 150).
    QSize area;
    if (QWidget* parent = parentWidget())
        area = parent->size();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry().size();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}
