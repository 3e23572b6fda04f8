/*
 * Switches a stacked widget between three pages and resizes the window to suit each one. The owner
 * calls showSearching, reads the printer names itself and hands them to setPrinters, which fills
 * the list or turns to the not-found page. Clicks, a new search request and loss of activation go
 * out as signals; nothing here closes or deletes the window.
 */
#include "foundprinterview.h"

#include "printerlistitemview.h"
#include "ui_foundprinterview.h"

#include "common.h"
#include "klmainframe.h"

#include <QListWidgetItem>

namespace {

const int kListWidth = 280;
const int kRowHeight = 32;
const int kVisibleRows = 5;
// A print server may list any number of queues; more rows than this are not shown.
const int kMaxRows = 256;

// The not-found page is shorter in Chinese, whose texts take fewer lines.
bool interfaceIsChinese()
{
    Common* common = Common::Instance();
    return common->getLanguageType(KLMainFrame::instance()->languageName()) == LANGUAGE_ZH;
}

}

FoundPrinterView::FoundPrinterView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FoundPrinterView)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->listWidget, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        auto* row = qobject_cast<PrinterListItemView*>(ui->listWidget->itemWidget(item));
        if (row)
            emit sig_selectOneItem(row->displayName(), row->realName());
    });
}

FoundPrinterView::~FoundPrinterView()
{
    delete ui;
}

void FoundPrinterView::showSearching()
{
    ui->stkMain->setCurrentWidget(ui->pageSearching);
    setFixedSize(kListWidth, 90);
}

void FoundPrinterView::setPrinters(const QStringList& names, const QString& realName)
{
    // Clearing deletes the old items, so a repeated search does not add its rows to the earlier
    // ones.
    ui->listWidget->clear();
    if (names.isEmpty()) {
        setFixedSize(kListWidth, interfaceIsChinese() ? 153 : 171);
        ui->stkMain->setCurrentWidget(ui->pageNotFound);
        return;
    }
    for (const QString& name : names.mid(0, kMaxRows))
        addPrinterItem(name, name == realName);
    // One extra row height is added to the visible rows: 3 names give 3 * 32 + 32 = 128 pixels,
    // and 8 names stop at 5 * 32 + 32 = 192.
    setFixedSize(kListWidth, qMin(int(names.size()), kVisibleRows) * kRowHeight + kRowHeight);
    ui->stkMain->setCurrentWidget(ui->pagePrinterList);
}

void FoundPrinterView::addPrinterItem(const QString& name, bool checked)
{
    auto* item = new QListWidgetItem;
    auto* row = new PrinterListItemView;
    row->setPrinterName(name);
    row->setFixedSize(240, kRowHeight);
    // The view does not size an item from its widget, so the hint has to carry the row's size.
    item->setSizeHint(QSize(row->width(), row->height()));
    ui->listWidget->addItem(item);
    // The item has to be in the list before a widget can be attached to it.
    ui->listWidget->setItemWidget(item, row);
    row->setChecked(checked);
}

void FoundPrinterView::on_btnResearch_clicked()
{
    emit sig_research();
}

bool FoundPrinterView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        emit sig_closeWindow();
    return QWidget::event(event);
}
