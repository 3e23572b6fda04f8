// The controls that float over the make page (zoom, hidden elements, step
// button, plate strip), the hidden-element refresh, the main window's dark
// mask under the page's popups, the cutting mask and the guide focus reset.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "klbeginner.h"
#include "klbubblewidget.h"
#include "kldevicemgr.h"
#include "makehideelementlistframe.h"
#include "matersetwidget.h"

#include "common.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace makepage;

namespace {
// The main window's mask under the page's popups, and the page's cutting mask.
const QString kMainWindowMaskStyle = QStringLiteral("background-color: rgba(0, 0, 0, 76);");
const QString kCuttingMaskStyle = QStringLiteral("border:none;background-color: rgba(255, 255, 255, 0.6);");
// The strip's bar is brought into line once the strip has its new geometry.
constexpr int kStripBarDelayMs = 100;
}

// The frame keeps 20 pixels from the mat column and from the page's bottom edge, so it has to be
// placed again when the page or column changes size.
void MakePageWindow::placeScaleFrame()
{
    m_pScaleFrame->move(m_pMaterSetFrame->width() + 20, height() - m_pScaleFrame->height() - 20);
}

void MakePageWindow::placeHiddenButton()
{
    // The 36 is the zoom frame's own offset of 20 plus a gap of 16 between the two controls.
    m_pHiddenPb->move(m_pScaleFrame->width() + m_pMaterSetFrame->width() + 36,
                      height() - m_pHiddenPb->height() - 20);
}

void MakePageWindow::placeNextButton()
{
    m_pNextPb->move(width() - 20 - m_pNextPb->width(), height() - m_pNextPb->height() - 20);
}

// The list stands on top of the hidden-elements button and takes its left edge, so it follows the
// button's present position. If it would pass the page's right edge it moves left: x 900 and width
// 300 on a page 1100 wide gives x 800.
void MakePageWindow::placeHideElementFrame()
{
    if (!m_pHideElementFrame)
        return;
    int x = m_pHiddenPb->x();
    const int overflow = x + m_pHideElementFrame->width() - width();
    if (overflow > 0)
        x -= overflow;
    m_pHideElementFrame->move(x, m_pHiddenPb->y() - m_pHideElementFrame->height());
}

void MakePageWindow::layoutPlateStrip()
{
    if (!m_pPlateStripFrame)
        return;
    const int pageWidth = width();
    const int columnWidth = m_pMaterSetFrame->width();
    // The strip may take at most 70 percent of the room beside the mat column.
    const float freeWidth = float(double(pageWidth - columnWidth) * 0.7);
    const int n = m_platePbMap.size();
    int stripWidth = 0;
    if (n < 8) {
        // Below eight mats the width grows with their number, with one place more than there are
        // mats: three mats give 64 * 4 + 12 * 4 + 35 = 339. From eight on it is 720, or the free
        // width if that is less.
        stripWidth = 64 * (n + 1) + 12 * (n + 1) + 35;
        if (stripWidth > freeWidth)
            stripWidth = int(freeWidth);
    } else {
        stripWidth = freeWidth > 720 ? 720 : int(freeWidth);
    }
    // a page narrower than its column leaves no room at all
    stripWidth = qMax(0, stripWidth);
    // Set before setGeometry, which would otherwise be held to the previous fixed width.
    m_pPlateStripFrame->setFixedWidth(stripWidth);
    m_pPlateStripFrame->setVisible(!m_bCutting);
    const int stripHeight = m_pPlateStripFrame->height();
    // Centred in the room beside the column: page 1400, column 300 and strip 339 give x 680.
    m_pPlateStripFrame->setGeometry((pageWidth - columnWidth - stripWidth) / 2 + columnWidth,
                                    height() - stripHeight - 76, stripWidth, stripHeight);
    QTimer::singleShot(kStripBarDelayMs, this, &MakePageWindow::syncPlateScrollBar);
}

void MakePageWindow::syncPlateScrollBar()
{
    if (!m_pPlateStripFrame || !m_pPlateScrollBar || !m_pPlateScrollArea)
        return;
    const QScrollBar* areaBar = m_pPlateScrollArea->horizontalScrollBar();
    // The range goes first because setValue clamps to the range in force.
    m_pPlateScrollBar->setRange(areaBar->minimum(), areaBar->maximum());
    m_pPlateScrollBar->setValue(areaBar->value());
    m_pPlateScrollBar->setFixedSize(qMax(0, m_pPlateStripFrame->width() - 128), 10);
    m_pPlateScrollBar->move(m_pPlateScrollArea->x(), m_pPlateStripFrame->height() - m_pPlateScrollBar->height());
    const QWidget* content = m_pPlateScrollArea->widget();
    // The bar shows only while the buttons are wider than the visible part of the strip.
    m_pPlateScrollBar->setVisible(content && content->width() > m_pPlateScrollArea->viewport()->width());
}

void MakePageWindow::setHiddenButtonCount()
{
    if (!m_pHiddenPb)
        return;
    // The count comes from the rows of the list, so callers change the list first. The button is
    // resized to its new text but not moved.
    const int rows = m_pHideElementFrame ? m_pHideElementFrame->getItemMap().size() : 0;
    m_pHiddenPb->setText(tr("cut_Hidden") + QStringLiteral(" ") + QString::number(rows));
    m_pHiddenPb->adjustSize();
}

void MakePageWindow::refreshHiddenElements()
{
    // During a cut the list and the button stay as they are.
    if (!m_pHideElementFrame || m_bCutting)
        return;
    QList<ELEMENT_INFO> hidden;
    // The canvas's elements are the source here, not the mat card's.
    const QMap<int, ELEMENT_INFO> elements = m_pCanvasView->getElementDatas();
    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            hidden.append(element);
    }
    if (!hidden.isEmpty()) {
        m_pHiddenPb->show();
        m_pHiddenPb->adjustSize();
        m_pHideElementFrame->setElementList(hidden);
        placeHiddenButton();
    } else {
        m_pHideElementFrame->hide();
        m_pHiddenPb->hide();
        m_pHideElementFrame->clearList();
    }
    setHiddenButtonCount();
}

void MakePageWindow::scrollCardIntoView(MaterSetWidget* card)
{
    if (!card || !m_pMaterScrollArea)
        return;
    m_pMaterScrollArea->ensureWidgetVisible(card, 50, 50);
    // ensureWidgetVisible may also scroll sideways; the column is put back to its left edge.
    m_pMaterScrollArea->horizontalScrollBar()->setValue(0);
}

void MakePageWindow::showMainWindowMask()
{
    if (KLMainWindow* window = mainWindowOf(this))
        window->showMaskLayer(true, kMainWindowMaskStyle);
}

// The mask is removed before the print view is raised; the other way round, the mask laid by that
// view would be taken away again.
void MakePageWindow::hideMainWindowPopups()
{
    if (KLMainWindow* window = mainWindowOf(this))
        window->hideMaskLayer();
    // an open print view lays the mask again over itself
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
        devices->raisePrintView();
}

void MakePageWindow::showCuttingMask()
{
    // Created on first use and kept as a child of the page. Size and stacking are renewed on each
    // call, so it covers the page at its present size and lies above its sibling widgets.
    if (!m_pCuttingMask) {
        m_pCuttingMask = new QWidget(this);
        m_pCuttingMask->setStyleSheet(kCuttingMaskStyle);
        m_pCuttingMask->setAttribute(Qt::WA_StyledBackground);
    }
    m_pCuttingMask->setGeometry(0, 0, width(), height());
    m_pCuttingMask->show();
    m_pCuttingMask->raise();
    if (Common::Instance()->getGuideing())
        Kalvo::KLBeginner::release();
}

void MakePageWindow::clearGuideFocus()
{
    if (m_pCuttingMask)
        m_pCuttingMask->hide();
    // The cutting mask is hidden in any case, but the guide is touched only while it runs and a
    // cut is under way. Clearing m_bCutting before this call would skip the reset.
    if (!Common::Instance()->getGuideing() || !m_bCutting)
        return;
    if (KLMainWindow* window = mainWindowOf(this))
        window->showGuideMaskOn(this, 0, 0, width(), height());
    Kalvo::KLBeginner::instance()->setFocusArea(QRect(0, 0, 0, 0), 0, true, false, Kalvo::KLBubbleWidget::ArrowNone,
                                                QString(), QString(), false);
}
