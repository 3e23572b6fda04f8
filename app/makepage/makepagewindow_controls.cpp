// The make page's canvas controls: zoom buttons and the zoom the canvas
// reports, the page's scroll bars beside the canvas and the wheel, elements
// changed on the canvas, the copies buttons, the hidden-elements list.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "gridpreviewpage.h"
#include "makehideelementlistframe.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace makepage;

void MakePageWindow::showZoom(int scale)
{
    m_pScalePb->setProperty("scale", scale);
    m_pScalePb->setText(QStringLiteral("%1%").arg(scale));
}

void MakePageWindow::zoomOut()
{
    int scale = m_pScalePb->property("scale").toInt();
    if (scale == kMinZoom)
        return;
    scale -= kZoomStep;
    if (scale <= kMinZoom) {
        scale = kMinZoom;
        m_pZoomOutPb->setEnabled(false);
    }
    m_pZoomInPb->setEnabled(true);
    m_pCanvasView->setZoom(scale);
    showZoom(scale);
}

void MakePageWindow::zoomIn()
{
    int scale = m_pScalePb->property("scale").toInt();
    if (scale == kMaxZoom)
        return;
    scale += kZoomStep;
    if (scale >= kMaxZoom) {
        scale = kMaxZoom;
        m_pZoomInPb->setEnabled(false);
    }
    m_pZoomOutPb->setEnabled(true);
    m_pCanvasView->setZoom(scale);
    showZoom(scale);
}

void MakePageWindow::onCanvasScale(int scale)
{
    showZoom(scale);
    m_pZoomOutPb->setEnabled(scale != kMinZoom);
    m_pZoomInPb->setEnabled(scale != kMaxZoom);
}

void MakePageWindow::connectCanvasBars(bool on)
{
    if (on) {
        connect(m_pCanvasVBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasVBarValueChanged,
                Qt::UniqueConnection);
        connect(m_pCanvasHBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasHBarValueChanged,
                Qt::UniqueConnection);
    } else {
        disconnect(m_pCanvasVBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasVBarValueChanged);
        disconnect(m_pCanvasHBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasHBarValueChanged);
    }
}

void MakePageWindow::onScrollRanges(int hValue, int vValue)
{
    connectCanvasBars(false);
    m_pCanvasHBar->setRange(0, hValue);
    m_pCanvasHBar->setVisible(hValue != 0);
    m_pCanvasVBar->setRange(0, vValue);
    m_pCanvasVBar->setVisible(vValue != 0);
    const QRectF view = m_pCanvasView->getViewRect();
    m_pCanvasVBar->setValue(int(-view.top()));
    m_pCanvasHBar->setValue(int(-view.left()));
    m_vBarValue = m_pCanvasVBar->value();
    m_hBarValue = m_pCanvasHBar->value();
    connectCanvasBars(true);
}

void MakePageWindow::onWheelStep(int step)
{
    disconnect(m_pCanvasVBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasVBarValueChanged);
    const int maximum = m_pCanvasVBar->maximum();
    const int minimum = m_pCanvasVBar->minimum();
    m_vBarValue = m_pCanvasVBar->value();
    const bool atLimit = (step > 0 && m_vBarValue >= maximum) || (step < 0 && m_vBarValue <= minimum);
    if (!atLimit && !m_pCanvasVBar->isHidden()) {
        const int value = qBound(minimum, m_vBarValue + step, maximum);
        m_pCanvasView->moveCanvas(0, float(value - m_vBarValue));
        m_vBarValue = value;
        m_pCanvasVBar->setValue(m_vBarValue);
    }
    connect(m_pCanvasVBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasVBarValueChanged,
            Qt::UniqueConnection);
}

void MakePageWindow::slot_canvasVBarValueChanged(int value)
{
    const int delta = value - m_vBarValue;
    m_vBarValue = value;
    m_pCanvasView->moveCanvas(0, float(delta));
}

void MakePageWindow::slot_canvasHBarValueChanged(int value)
{
    const int delta = value - m_hBarValue;
    m_hBarValue = value;
    m_pCanvasView->moveCanvas(float(delta), 0);
}

void MakePageWindow::onCanvasElementsChanged(QMap<int, ELEMENT_INFO> data)
{
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex))
        card->setElementDatas(data, false, false);
    m_pGridPreviewPage->setPlateElementData(m_curIndex, data);
    if (PlatePushButton* button = m_platePbMap.value(m_curIndex))
        button->setElementData(data);
}

void MakePageWindow::setCountButtons(int copies)
{
    m_pCountSubPb->setEnabled(copies > 1);
    m_pCountAddPb->setEnabled(copies < kMaxCopies);
}

void MakePageWindow::stepCopies(int delta)
{
    connectCountEdit(false);
    int copies = m_pCountEdit->text().toInt() + delta;
    if (delta < 0) {
        if (copies > 1) {
            m_pCountSubPb->setEnabled(true);
        } else {
            copies = 1;
            m_pCountSubPb->setEnabled(false);
        }
        m_pCountAddPb->setEnabled(true);
    } else {
        if (copies < kMaxCopies) {
            m_pCountAddPb->setEnabled(true);
        } else {
            copies = kMaxCopies;
            m_pCountAddPb->setEnabled(false);
        }
        m_pCountSubPb->setEnabled(true);
    }
    m_pCountEdit->setText(QString::number(copies));
    slot_apply();
    connectCountEdit(true);
}

void MakePageWindow::openHiddenList()
{
    if (!m_pHideElementFrame)
        return;
    int x = m_pHiddenPb->x();
    const int excess = x + m_pHideElementFrame->width() - width();
    if (excess > 0)
        x -= excess;
    // a list wider than the page keeps its left edge on the page
    x = qMax(0, x);
    m_pHideElementFrame->move(x, m_pHiddenPb->y() - m_pHideElementFrame->height());
    m_pHideElementFrame->show();
    m_pHideElementFrame->raise();
    m_pHideElementFrame->setFocus();
}
