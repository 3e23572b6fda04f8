/*
 * Builds the plate editor and keeps three things in step: the canvas, the two scroll bars and the
 * zoom label with its buttons. A user's move of a bar reaches the canvas as a difference from the
 * last stored bar value, and range reports from the canvas set the bars with their slots
 * disconnected, so that no move is sent back. Zoom clicks start from the number kept in the
 * label's property, and scales reported by the canvas overwrite it. Call setPaperMode before
 * initData, which reads the mode to choose between paper data and a plate size.
 */
#include "makeeditplatewidget.h"

#include "canvasview.h"
#include "makeresources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

const int kMinZoom = 30;
const int kMaxZoom = 600;
const int kZoomStep = 10;

QLabel* textLabel(const QString& text, int pixelSize, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft);
    return label;
}

// A bar value for a scrolled distance; distances that are not finite or out
// of int range count as none.
int barValue(double distance)
{
    // The bound of 1e9 is below the largest int, so the conversion cannot overflow. Fractions are
    // cut toward zero: -0.7 becomes 0.
    if (!std::isfinite(distance) || std::fabs(distance) > 1e9)
        return 0;
    return int(distance);
}

}

MakeEditPlateWidget::MakeEditPlateWidget(QWidget* parent)
    : QFrame(parent)
{
    ensureMakeResources();
    // Closing deletes the widget, so it must be created with new, and pointers to it must not be
    // used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("MAKE_HIDE_FRAME"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(textLabel(tr("cut_EditMat"), 20, true, this));
    titleRow->addStretch();
    m_pClosePb = new QPushButton(this);
    m_pClosePb->setFixedSize(30, 30);
    m_pClosePb->setIcon(QIcon(QStringLiteral(":/images/Make_icon/close_tip.png")));
    m_pClosePb->setIconSize(m_pClosePb->size());
    m_pClosePb->setCursor(Qt::PointingHandCursor);
    m_pClosePb->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    titleRow->addWidget(m_pClosePb);
    layout->addLayout(titleRow, 0);

    layout->addWidget(textLabel(tr("cut_EditMaterial"), 16, false, this), 0);

    auto* viewArea = new QVBoxLayout;
    viewArea->setContentsMargins(0, 0, 0, 0);
    viewArea->setSpacing(0);
    auto* viewRow = new QHBoxLayout;
    viewRow->setContentsMargins(0, 0, 0, 0);
    m_pCanvasView = new CanvasView(this, 0);
    m_pCanvasView->setFitOnShow(true);
    m_pCanvasView->setStyleSheet(QStringLiteral("background-color: #F3F3F3;border: none;"));
    m_pCanvasView->setMoveEnabled(false);
    viewRow->addWidget(m_pCanvasView);
    m_pVScrollBar = new QScrollBar(Qt::Vertical, this);
    viewRow->addWidget(m_pVScrollBar);
    viewArea->addLayout(viewRow);
    m_pHScrollBar = new QScrollBar(Qt::Horizontal, this);
    viewArea->addWidget(m_pHScrollBar);
    layout->addLayout(viewArea, 1);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->setSpacing(16);
    // Must run before the connections below, which use the zoom buttons it creates.
    buildZoomFrame();
    bottomRow->addWidget(m_pZoomFrame);
    bottomRow->addStretch();
    m_pCancelPb = new QPushButton(tr("cut_Cancel"), this);
    m_pCancelPb->setObjectName(QStringLiteral("SECOND_BTN"));
    m_pCancelPb->setFixedSize(112, 40);
    m_pCancelPb->setCursor(Qt::PointingHandCursor);
    bottomRow->addWidget(m_pCancelPb);
    m_pSavePb = new QPushButton(tr("cut_Save"), this);
    m_pSavePb->setObjectName(QStringLiteral("FIRST_BTN"));
    m_pSavePb->setFixedSize(112, 40);
    bottomRow->addWidget(m_pSavePb);
    layout->addLayout(bottomRow, 0);

    connectBars(true);
    connect(m_pCanvasView, &CanvasView::sig_canvasScale, this, &MakeEditPlateWidget::onCanvasScale);
    connect(m_pCanvasView, &CanvasView::sig_scrollBarMaxValueChange, this, &MakeEditPlateWidget::onScrollRange);
    connect(m_pCanvasView, &CanvasView::sig_vBarValueChange, this, &MakeEditPlateWidget::onWheel);
    connect(m_pZoomOutPb, &QPushButton::clicked, this, [this] { zoomBy(-kZoomStep); });
    connect(m_pZoomInPb, &QPushButton::clicked, this, [this] { zoomBy(kZoomStep); });
    connect(m_pClosePb, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pCancelPb, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pSavePb, &QPushButton::clicked, this, &MakeEditPlateWidget::slot_okPbClicked);
}

void MakeEditPlateWidget::buildZoomFrame()
{
    m_pZoomFrame = new QFrame(this);
    m_pZoomFrame->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    m_pZoomFrame->setFixedSize(121, 40);
    m_pZoomFrame->setCursor(Qt::PointingHandCursor);
    m_pZoomFrame->installEventFilter(this);
    auto* zoomRow = new QHBoxLayout(m_pZoomFrame);
    zoomRow->setContentsMargins(8, 0, 7, 0);
    zoomRow->setSpacing(0);
    m_pZoomOutPb = new QPushButton(m_pZoomFrame);
    m_pZoomOutPb->setObjectName(QStringLiteral("UPLOAD_OUT_PB"));
    m_pZoomOutPb->setFixedSize(20, 20);
    m_pZoomOutPb->setIconSize(m_pZoomOutPb->size());
    zoomRow->addWidget(m_pZoomOutPb);
    m_pScalePb = new QPushButton(m_pZoomFrame);
    m_pScalePb->setObjectName(QStringLiteral("SCALE_PB"));
    QFont scaleFont = m_pScalePb->font();
    scaleFont.setPixelSize(16);
    scaleFont.setBold(false);
    m_pScalePb->setFont(scaleFont);
    zoomRow->addWidget(m_pScalePb);
    m_pZoomInPb = new QPushButton(m_pZoomFrame);
    m_pZoomInPb->setObjectName(QStringLiteral("UPLOAD_IN_PB"));
    m_pZoomInPb->setFixedSize(20, 20);
    m_pZoomInPb->setIconSize(m_pZoomInPb->size());
    zoomRow->addWidget(m_pZoomInPb);
    // Also gives the label its scale property; without it zoomBy would read 0.
    showScale(100);
}

// Attaches or detaches both bars' slots, so that code can change a range or value without moving
// the canvas. Qt::UniqueConnection keeps repeated calls with true from connecting a slot twice.
void MakeEditPlateWidget::connectBars(bool on)
{
    if (on) {
        connect(m_pVScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasVBarValueChanged,
                Qt::UniqueConnection);
        connect(m_pHScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasHBarValueChanged,
                Qt::UniqueConnection);
    } else {
        disconnect(m_pVScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasVBarValueChanged);
        disconnect(m_pHScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasHBarValueChanged);
    }
}

void MakeEditPlateWidget::setPaperMode(bool paperMode)
{
    if (m_pCanvasView)
        m_pCanvasView->setPaperMode(paperMode);
}

void MakeEditPlateWidget::initData(STRUCT_BASE_PLATE_DATA plate, STRUCT_PAPER_DATA paper, ADAPTER_SIZES_DATA,
                                   float width, float height, QMap<int, ELEMENT_INFO> elements)
{
    if (!m_pCanvasView)
        return;
    m_pCanvasView->setPlateData(plate);
    if (m_pCanvasView->isPaperMode())
        m_pCanvasView->setPaperData(paper, false);
    else
        m_pCanvasView->setPlateSize(double(width), double(height));
    // The map is the function's own copy, so clearing the selection leaves the caller's elements
    // as they were.
    for (auto it = elements.begin(); it != elements.end(); ++it)
        it.value().isSelected = false;
    m_pCanvasView->setElementDatas(elements);
}

void MakeEditPlateWidget::setSourceCard(int plateIndex, int)
{
    m_plateIndex = plateIndex;
}

// Hands the result to the receiver of the signal and leaves the widget open; closing it is not
// done here.
void MakeEditPlateWidget::slot_okPbClicked()
{
    if (!m_pCanvasView)
        return;
    m_lastZoom = m_pCanvasView->getZoom();
    emit sig_elementData(m_plateIndex, m_pCanvasView->getElementDatas());
}

void MakeEditPlateWidget::showScale(int scale)
{
    // zoomBy reads the number back from this property instead of parsing the text.
    m_pScalePb->setProperty("scale", scale);
    m_pScalePb->setText(QStringLiteral("%1%").arg(scale));
}

void MakeEditPlateWidget::updateZoomButtons(int scale)
{
    m_pZoomOutPb->setEnabled(scale != kMinZoom);
    m_pZoomInPb->setEnabled(scale != kMaxZoom);
}

void MakeEditPlateWidget::onCanvasScale(int scale)
{
    m_lastZoom = scale;
    if (!m_pScalePb)
        return;
    showScale(scale);
    updateZoomButtons(scale);
}

// Moves the zoom one step and stops at the limit on that side. From 35 a step of -10 gives 25,
// which becomes 30 and disables the zoom-out button; from 595 a step of 10 becomes 600. A step
// also enables the opposite button, which may have been off at its own limit.
void MakeEditPlateWidget::zoomBy(int step)
{
    const int scale = m_pScalePb->property("scale").toInt();
    const int limit = step < 0 ? kMinZoom : kMaxZoom;
    if (scale == limit)
        return;
    int next = scale + step;
    QPushButton* towardLimit = step < 0 ? m_pZoomOutPb : m_pZoomInPb;
    QPushButton* awayFromLimit = step < 0 ? m_pZoomInPb : m_pZoomOutPb;
    if ((step < 0 && next <= kMinZoom) || (step > 0 && next >= kMaxZoom)) {
        towardLimit->setEnabled(false);
        next = limit;
    }
    awayFromLimit->setEnabled(true);
    m_pCanvasView->setZoom(next);
    showScale(next);
}

// The slots are off throughout, since setRange can itself change a bar's value and would then move
// the canvas.
void MakeEditPlateWidget::onScrollRange(int hValue, int vValue)
{
    connectBars(false);
    m_pHScrollBar->setRange(0, hValue);
    m_pHScrollBar->setVisible(hValue != 0);
    m_pVScrollBar->setRange(0, vValue);
    m_pVScrollBar->setVisible(vValue != 0);
    const QRectF view = m_pCanvasView->getPlateViewRect();
    // The bar value is the negated plate position: a y of -120 gives 120, and a y of 40 gives -40,
    // which the bar raises to 0.
    m_pVScrollBar->setValue(barValue(-view.y()));
    // Read back from the bar because it clamps to its range; the next difference must start from
    // the value it really holds.
    m_vBarValue = m_pVScrollBar->value();
    m_pHScrollBar->setValue(barValue(-view.x()));
    m_hBarValue = m_pHScrollBar->value();
    connectBars(true);
}

void MakeEditPlateWidget::slot_canvasVBarValueChanged(int value)
{
    if (!m_pCanvasView)
        return;
    // Moving the bar from 40 to 55 moves the canvas by 15. The new value is stored before the
    // canvas is called, so if a range report comes back during the call, its stored value is not
    // overwritten afterwards.
    const int delta = value - m_vBarValue;
    m_vBarValue = value;
    m_pCanvasView->moveCanvas(0, delta);
}

void MakeEditPlateWidget::slot_canvasHBarValueChanged(int value)
{
    if (!m_pCanvasView)
        return;
    const int delta = value - m_hBarValue;
    m_hBarValue = value;
    m_pCanvasView->moveCanvas(delta, 0);
}

// Moves canvas and vertical bar together, by no more than the bar has left: at 90 of 100 a delta
// of 30 moves both by 10. At the end in that direction, or with the bar hidden, nothing moves.
void MakeEditPlateWidget::onWheel(int delta)
{
    disconnect(m_pVScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasVBarValueChanged);
    const int maximum = m_pVScrollBar->maximum();
    const int minimum = m_pVScrollBar->minimum();
    const int value = m_pVScrollBar->value();
    m_vBarValue = value;
    const bool atEnd = (delta > 0 && value == maximum) || (delta < 0 && value == minimum);
    if (!atEnd && !m_pVScrollBar->isHidden()) {
        // The 64-bit sum keeps value + delta from overflowing before it is bounded.
        const int target = int(qBound<qint64>(minimum, qint64(value) + delta, maximum));
        m_pCanvasView->moveCanvas(0, target - value);
        // Set before the bar moves: if moveCanvas led to onScrollRange and so reconnected the
        // slot, the slot would then find a difference of 0.
        m_vBarValue = target;
        m_pVScrollBar->setValue(m_vBarValue);
    }
    connect(m_pVScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasVBarValueChanged,
            Qt::UniqueConnection);
}

bool MakeEditPlateWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pZoomFrame && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        const bool hover = event->type() == QEvent::Enter;
        for (QWidget* child : m_pZoomFrame->findChildren<QWidget*>()) {
            child->setProperty("hover", hover);
            // Style sheet rules on a dynamic property are not evaluated again when the property
            // changes, so the child is polished anew to show its hover look.
            child->style()->unpolish(child);
            child->style()->polish(child);
            child->update();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void MakeEditPlateWidget::keyPressEvent(QKeyEvent* event)
{
    // close() leaves the deletion to the event loop, so the base call below still runs on a live
    // object.
    if (event->key() == Qt::Key_Escape)
        close();
    QFrame::keyPressEvent(event);
}

void MakeEditPlateWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

void MakeEditPlateWidget::showEvent(QShowEvent* event)
{
    if (m_pScalePb) {
        // Shows the last stored zoom, 100 at first, without touching the canvas.
        showScale(m_lastZoom);
        updateZoomButtons(m_lastZoom);
    }
    QFrame::showEvent(event);
}
