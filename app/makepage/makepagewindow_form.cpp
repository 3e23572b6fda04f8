// The make page's widget tree: the card column, the page stack with the mat
// canvas and the grid, the floating zoom, hidden-elements and step buttons,
// the plate strip, and the two operations that empty the column and the strip.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "makehideelementlistframe.h"
#include "makeindicator.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

using namespace makepage;

static void initMakePageResources()
{
    Q_INIT_RESOURCE(makepage);
}

namespace {

void ensureResources()
{
    static const bool done = (initMakePageResources(), true);
    Q_UNUSED(done);
}

QFont pixelFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(pixelFont(16));
    return label;
}

QPushButton* countButton(const char* icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(24, 24);
    button->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(button->size());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}

void MakePageWindow::initUi()
{
    ensureResources();
    m_materSetMap.clear();

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    pageLayout->addLayout(row);
    row->addWidget(createMaterSetFrame());

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    row->addLayout(right);
    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setStyleSheet(QStringLiteral("QStackedWidget{background-color:#ffffff;border:none;}"));
    m_pStackedWidget->setMouseTracking(true);
    right->addWidget(m_pStackedWidget);
    m_pStackedWidget->addWidget(createCanvasPage());
    m_pGridPreviewPage = new GridPreviewPage(m_pStackedWidget);
    m_pStackedWidget->addWidget(m_pGridPreviewPage);

    createScaleFrame();

    m_pHiddenPb = new QPushButton(this);
    m_pHiddenPb->setObjectName(QStringLiteral("MAKE_SCALE_PB"));
    m_pHiddenPb->setFont(pixelFont(14));
    m_pHiddenPb->setCursor(Qt::PointingHandCursor);
    m_pHiddenPb->setFixedHeight(40);
    m_pHiddenPb->hide();
    m_pHiddenPb->setIcon(QIcon(QStringLiteral(":/images/Make_icon/hideOpt.png")));
    m_pHiddenPb->setIconSize(QSize(20, 20));
    m_pHiddenPb->setContentsMargins(16, 0, 16, 0);
    m_pHiddenPb->setText(tr("cut_Hidden") + QStringLiteral(" ") + QStringLiteral("0"));

    m_pPlateStripFrame = createPlateStrip();

    m_pNextPb = new QPushButton(this);
    m_pNextPb->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_pNextPb->setFixedHeight(40);
    m_pNextPb->setMinimumWidth(112);
    m_pNextPb->setText(tr("cut_Next"));
    m_pNextPb->setCursor(Qt::PointingHandCursor);
    m_pNextPb->adjustSize();

    connect(m_pCountSubPb, &QPushButton::clicked, this, [this] { stepCopies(-1); });
    connect(m_pCountAddPb, &QPushButton::clicked, this, [this] { stepCopies(1); });
    connectCountEdit(true);
    connectCanvasBars(true);
    connect(m_pCanvasView, &CanvasView::sig_updateElementData, this, &MakePageWindow::onCanvasElementsChanged);
    connect(m_pCanvasView, &CanvasView::sig_canvasScale, this, &MakePageWindow::onCanvasScale);
    connect(m_pCanvasView, &CanvasView::sig_movePlate, this, &MakePageWindow::slot_addMovePlate);
    connect(m_pCanvasView, &CanvasView::sig_hideElementInfo, this, &MakePageWindow::slot_hideElementInfo);
    connect(m_pCanvasView, &CanvasView::sig_scrollBarMaxValueChange, this, &MakePageWindow::onScrollRanges);
    connect(m_pCanvasView, &CanvasView::sig_vBarValueChange, this, &MakePageWindow::onWheelStep);
    connect(m_pCanvasScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, m_pCanvasView,
            [this] { m_pCanvasView->repaint(); });
    connect(m_pCanvasScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, m_pCanvasView,
            [this] { m_pCanvasView->repaint(); });
    connect(m_pGridPreviewPage, &GridPreviewPage::sig_selectIndex, this, &MakePageWindow::pickMat);
    connect(m_pGridPreviewPage, &GridPreviewPage::sig_dragMove, this, &MakePageWindow::moveMat);
    connect(m_pHiddenPb, &QPushButton::clicked, this, &MakePageWindow::openHiddenList);
    connect(m_pNextPb, SIGNAL(clicked(bool)), this, SLOT(slot_next()));
}

QFrame* MakePageWindow::createMaterSetFrame()
{
    m_pMaterSetFrame = new QFrame(this);
    m_pMaterSetFrame->setObjectName(QStringLiteral("MAKE_MATER_SET_FRME"));
    m_pMaterSetFrame->setFixedWidth(320);
    m_pMaterSetFrame->setMouseTracking(true);
    auto* column = new QVBoxLayout(m_pMaterSetFrame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);

    auto* top = new QFrame(m_pMaterSetFrame);
    top->setMouseTracking(true);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(20, 20, 20, 0);
    topLayout->setSpacing(20);

    auto* countRow = new QHBoxLayout;
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->addWidget(wrappedLabel(tr("cut_MatCount"), top));
    m_pMatCountLabel = new QLabel(QStringLiteral("1"), top);
    m_pMatCountLabel->setFont(pixelFont(16));
    m_pMatCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countRow->addWidget(m_pMatCountLabel);
    topLayout->addLayout(countRow);

    auto* copiesRow = new QHBoxLayout;
    copiesRow->setContentsMargins(0, 0, 0, 0);
    copiesRow->setSpacing(12);
    copiesRow->addWidget(wrappedLabel(tr("cut_NumberOfMake"), top));
    copiesRow->addStretch();
    m_pCountSubPb = countButton(":/images/Make_icon/sub_count.png", top);
    m_pCountSubPb->setEnabled(false);
    m_pCountEdit = new QLineEdit(top);
    m_pCountEdit->setObjectName(QStringLiteral("MAKE_COUNT_LE"));
    m_pCountEdit->setFixedSize(36, 24);
    m_pCountEdit->setAlignment(Qt::AlignCenter);
    m_pCountEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pCountEdit->setFont(pixelFont(16));
    m_pCountEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?\\d+$")), m_pCountEdit));
    m_pCountEdit->setText(QStringLiteral("1"));
    m_pCountAddPb = countButton(":/images/Make_icon/add_count.png", top);
    m_pCountLabel = new QLabel(top);
    m_pCountLabel->setFont(pixelFont(16));
    m_pCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCountLabel->hide();
    copiesRow->addWidget(m_pCountSubPb);
    copiesRow->addWidget(m_pCountEdit);
    copiesRow->addWidget(m_pCountAddPb);
    copiesRow->addWidget(m_pCountLabel);
    topLayout->addLayout(copiesRow);

    auto* separator = new QFrame(top);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("border: 1px solid #EAEAEA;"));
    topLayout->addWidget(separator);
    column->addWidget(top);

    auto* cardsBox = new QVBoxLayout;
    cardsBox->setContentsMargins(0, 0, 0, 0);
    cardsBox->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(24, 0, 0, 16);
    titleRow->setSpacing(0);
    auto* title = new QLabel(tr("cut_mat_Pad_settings"), m_pMaterSetFrame);
    title->setFont(pixelFont(16, true));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleRow->addWidget(title);
    cardsBox->addLayout(titleRow);

    m_pMaterScrollArea = new QScrollArea(m_pMaterSetFrame);
    m_pMaterScrollArea->setWidgetResizable(true);
    m_pMaterScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pMaterScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMaterScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pMaterScrollArea->setMouseTracking(true);
    auto* cards = new QFrame(m_pMaterScrollArea);
    cards->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));
    cards->setFixedWidth(400);
    cards->setMouseTracking(true);
    cards->setAcceptDrops(true);
    m_pMaterFlowLayout = new Kalvo::KLFlowLayout(cards, -1, -1, -1);
    m_pMaterFlowLayout->setSpacing(16);
    m_pMaterFlowLayout->setContentsMargins(24, 1, 24, 24);
    m_pMaterScrollArea->setWidget(cards);
    cardsBox->addWidget(m_pMaterScrollArea);
    column->addLayout(cardsBox);
    return m_pMaterSetFrame;
}

QFrame* MakePageWindow::createCanvasPage()
{
    auto* page = new QFrame(m_pStackedWidget);
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* first = new QHBoxLayout;
    first->setContentsMargins(0, 0, 0, 0);
    first->setSpacing(0);
    m_pCanvasScrollArea = new QScrollArea(page);
    m_pCanvasScrollArea->setWidgetResizable(true);
    m_pCanvasScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pCanvasScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pCanvasScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pCanvasScrollArea->setMouseTracking(true);
    m_pCanvasView = new CanvasView(m_pCanvasScrollArea, 0);
    m_pCanvasView->setMouseTracking(true);
    m_pCanvasScrollArea->setWidget(m_pCanvasView);
    first->addWidget(m_pCanvasScrollArea);
    m_pCanvasVBar = new QScrollBar(Qt::Vertical, page);
    first->addWidget(m_pCanvasVBar);
    box->addLayout(first);
    m_pCanvasHBar = new QScrollBar(Qt::Horizontal, page);
    box->addWidget(m_pCanvasHBar);
    return page;
}

void MakePageWindow::createScaleFrame()
{
    m_pScaleFrame = new QFrame(this);
    m_pScaleFrame->setObjectName(QStringLiteral("MAKE_SCALE_FRAME"));
    m_pScaleFrame->setCursor(Qt::PointingHandCursor);
    m_pScaleFrame->installEventFilter(this);
    m_pScaleFrame->setFixedSize(121, 40);
    auto* box = new QHBoxLayout(m_pScaleFrame);
    box->setSpacing(0);
    box->setContentsMargins(16, 0, 16, 0);
    m_pZoomOutPb = new QPushButton(m_pScaleFrame);
    m_pZoomOutPb->setObjectName(QStringLiteral("UPLOAD_OUT_PB"));
    m_pZoomOutPb->setFixedSize(20, 20);
    m_pZoomOutPb->setIconSize(m_pZoomOutPb->size());
    m_pScalePb = new QPushButton(m_pScaleFrame);
    m_pScalePb->setObjectName(QStringLiteral("SCALE_PB"));
    m_pScalePb->setFont(pixelFont(14));
    m_pScalePb->setText(QStringLiteral("100%"));
    m_pScalePb->setProperty("scale", 100);
    m_pZoomInPb = new QPushButton(m_pScaleFrame);
    m_pZoomInPb->setObjectName(QStringLiteral("UPLOAD_IN_PB"));
    m_pZoomInPb->setFixedSize(20, 20);
    m_pZoomInPb->setIconSize(m_pZoomInPb->size());
    box->addWidget(m_pZoomOutPb);
    box->addWidget(m_pScalePb);
    box->addWidget(m_pZoomInPb);
    connect(m_pZoomOutPb, &QPushButton::clicked, this, &MakePageWindow::zoomOut);
    connect(m_pZoomInPb, &QPushButton::clicked, this, &MakePageWindow::zoomIn);
}

QFrame* MakePageWindow::createPlateStrip()
{
    m_pPlateButtonGroup = new QButtonGroup(this);
    auto* frame = new QFrame(this);
    frame->setFixedHeight(98);
    frame->setStyleSheet(
        QStringLiteral("QFrame{background-color:#FFFFFF;border:1px solid #F0F1F3;border-radius: 20px;}"));
    auto* box = new QHBoxLayout(frame);
    box->setContentsMargins(16, 16, 16, 16);
    box->setSpacing(12);

    m_pAllPlatesPb = new PlatePushButton(frame);
    m_pAllPlatesPb->setObjectName(QStringLiteral("MAKE_PLATE_PB_SECOND"));
    m_pAllPlatesPb->setFixedSize(64, 64);
    m_pAllPlatesPb->setIcon(QIcon(QStringLiteral(":/images/upload_page/distribute.png")));
    m_pAllPlatesPb->setIconSize(QSize(30, 40));
    m_pAllPlatesPb->setCheckable(true);
    m_pAllPlatesPb->setChecked(true);
    m_pPlateButtonGroup->addButton(m_pAllPlatesPb);
    box->addWidget(m_pAllPlatesPb);
    connect(m_pAllPlatesPb, &QPushButton::clicked, this, &MakePageWindow::showGrid);

    auto* separator = new QFrame(frame);
    separator->setFixedSize(1, 24);
    separator->setStyleSheet(QStringLiteral("background: #DEE0E0;border: 1px solid #DEE0E0;"));
    box->addWidget(separator);

    m_pPlateScrollArea = new QScrollArea(frame);
    m_pPlateScrollArea->setWidgetResizable(true);
    m_pPlateScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pPlateScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPlateScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPlateScrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:none;border:none;}"));
    m_pPlateScrollArea->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_pPlateScrollArea);
    m_bPlateBarSync = false;

    m_pPlateScrollBar = new QScrollBar(Qt::Horizontal, frame);
    m_pPlateScrollBar->setObjectName(QStringLiteral("SCROLLBAR_TRANSPARENT"));
    m_pPlateScrollBar->setFixedSize(m_pPlateScrollArea->width(), 10);
    QScrollBar* areaBar = m_pPlateScrollArea->horizontalScrollBar();
    connect(areaBar, &QScrollBar::rangeChanged, m_pPlateScrollBar, &QScrollBar::setRange);
    connect(areaBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_bPlateBarSync || !m_pPlateScrollBar)
            return;
        m_bPlateBarSync = true;
        m_pPlateScrollBar->setValue(value);
        m_bPlateBarSync = false;
    });
    connect(m_pPlateScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_bPlateBarSync || !m_pPlateScrollArea)
            return;
        m_bPlateBarSync = true;
        m_pPlateScrollArea->horizontalScrollBar()->setValue(value);
        m_bPlateBarSync = false;
    });
    m_pPlateScrollBar->setRange(areaBar->minimum(), areaBar->maximum());
    m_pPlateScrollBar->setValue(areaBar->value());

    auto* row = new QWidget(m_pPlateScrollArea);
    row->setObjectName(QStringLiteral("LAYER_WIDGET_BK"));
    m_pPlateStripLayout = new QHBoxLayout(row);
    m_pPlateStripLayout->setContentsMargins(0, 0, 0, 0);
    m_pPlateStripLayout->setSpacing(12);
    m_pPlateScrollArea->setWidget(row);
    return frame;
}

void MakePageWindow::createHideElementFrame()
{
    if (m_pHideElementFrame)
        return;
    m_pHideElementFrame = new MakeHideElementListFrame(this);
    m_pHideElementFrame->hide();
    placeHideElementFrame();
    connect(m_pHideElementFrame, &MakeHideElementListFrame::sig_updateSize, this,
            [this](bool state) { m_pHiddenPb->setVisible(state); });
    connect(m_pHideElementFrame, &MakeHideElementListFrame::sig_showElement, this,
            &MakePageWindow::slot_showElement);
}

void MakePageWindow::clearMaterCards(QLayout* layout)
{
    if (m_pMaterButtonGroup) {
        for (QAbstractButton* button : m_pMaterButtonGroup->buttons())
            m_pMaterButtonGroup->removeButton(button);
    }
    if (!layout)
        return;
    QList<QWidget*> widgets;
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            widgets.append(widget);
    }
    if (layout == m_pMaterFlowLayout) {
        rebuildCardColumn({});
    } else {
        while (QLayoutItem* item = layout->takeAt(0))
            delete item;
    }
    QList<QWidget*> gone;
    for (QWidget* widget : qAsConst(widgets)) {
        // the card drag of the cut run needs the indicator: it stays
        if (widget == m_pIndicator)
            widget->hide();
        else
            gone.append(widget);
    }
    retireWidgets(gone);
}

void MakePageWindow::rebuildCardColumn(const QList<MaterSetWidget*>& cards)
{
    QWidget* column = m_pMaterFlowLayout->parentWidget();
    delete m_pMaterFlowLayout;
    m_pMaterFlowLayout = new Kalvo::KLFlowLayout(column, -1, -1, -1);
    m_pMaterFlowLayout->setSpacing(16);
    m_pMaterFlowLayout->setContentsMargins(24, 1, 24, 24);
    m_pMaterFlowLayout->setEnabled(false);
    for (MaterSetWidget* card : cards)
        appendToCardColumn(card);
    m_pMaterFlowLayout->setEnabled(true);
    m_pMaterFlowLayout->activate();
}

void MakePageWindow::appendToCardColumn(QWidget* widget)
{
    QWidget* column = m_pMaterFlowLayout->parentWidget();
    if (widget->parentWidget() != column)
        widget->setParent(column);
    // the item keeps the card's size hint between layout passes
    m_pMaterFlowLayout->addItem(new QWidgetItemV2(widget));
    widget->show();
    m_pMaterFlowLayout->invalidate();
}

void MakePageWindow::retireWidgets(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        widget->hide();
        m_retired.append(widget);
    }
    if (!m_retired.isEmpty() && !m_bRetiring) {
        m_bRetiring = true;
        QTimer::singleShot(0, this, &MakePageWindow::deleteRetired);
    }
}

void MakePageWindow::deleteRetired()
{
    constexpr int kDeletesPerTurn = 20;
    for (int i = 0; i < kDeletesPerTurn && !m_retired.isEmpty(); ++i)
        delete m_retired.takeFirst().data();
    m_bRetiring = !m_retired.isEmpty();
    if (m_bRetiring)
        QTimer::singleShot(0, this, &MakePageWindow::deleteRetired);
}

void MakePageWindow::clearPlateStrip()
{
    if (m_pPlateButtonGroup) {
        for (QAbstractButton* button : m_pPlateButtonGroup->buttons())
            m_pPlateButtonGroup->removeButton(button);
    }
    if (!m_pPlateStripLayout)
        return;
    QList<QWidget*> buttons;
    while (QLayoutItem* item = m_pPlateStripLayout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            buttons.append(widget);
        delete item;
    }
    retireWidgets(buttons);
}

void MakePageWindow::connectCountEdit(bool on)
{
    if (on)
        connect(m_pCountEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange,
                Qt::UniqueConnection);
    else
        disconnect(m_pCountEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
}
