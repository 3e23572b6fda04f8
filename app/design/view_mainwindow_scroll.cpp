// The canvas scroll bars kept in step with the editor view's transform, and
// showing and hiding the canvas area.
#include "view_mainwindow.h"

#include "editorview.h"

#include <QDebug>
#include <QScrollBar>
#include <QTransform>
#include <limits>

namespace {

// The document's canvas limit in document units, and the margin kept
// between a bar at its minimum and the canvas edge (view pixels).
constexpr double kCanvasLimit = 14175.0;
constexpr int kBarMargin = 20;

// Real to int, truncating toward zero; values beyond the int range (a view
// transform far out) are held at its ends.
int toBarInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

}

QRectF View_MainWindow::canvasBoundsInView() const
{
    if (!m_pEditorView)
        return QRectF();
    return m_pEditorView->GetViewTransform().mapRect(QRectF(0, 0, kCanvasLimit, kCanvasLimit));
}

QRectF View_MainWindow::viewRect() const
{
    return m_pEditorView ? QRectF(m_pEditorView->GetCanvasRect()) : QRectF();
}

void View_MainWindow::connectBars()
{
    connect(m_pVScrollBar, &QScrollBar::valueChanged, this, &View_MainWindow::slot_canvasVBarValueChanged);
    connect(m_pHScrollBar, &QScrollBar::valueChanged, this, &View_MainWindow::slot_canvasHBarValueChanged);
}

void View_MainWindow::disconnectBars()
{
    disconnect(m_pVScrollBar, &QScrollBar::valueChanged, this, &View_MainWindow::slot_canvasVBarValueChanged);
    disconnect(m_pHScrollBar, &QScrollBar::valueChanged, this, &View_MainWindow::slot_canvasHBarValueChanged);
}

void View_MainWindow::slot_canvasVBarValueChanged(int value)
{
    const QRectF bounds = canvasBoundsInView();
    const QRectF view = viewRect();
    qDebug() << "slot_canvasVBarValueChanged:======" << m_pVScrollBar->value() << m_pVScrollBar->maximum()
             << m_nLastVScrollValue << value;
    int delta = value - m_nLastVScrollValue;
    m_nLastVScrollValue = value;
    if (!m_pEditorView)
        return;
    // At either end the canvas edge is put exactly in place, whatever the steps before.
    if (value == m_pVScrollBar->maximum())
        delta = toBarInt(bounds.bottom() - view.bottom());
    else if (value == m_pVScrollBar->minimum())
        delta = toBarInt(bounds.top() - view.top() - kBarMargin);
    m_pEditorView->MoveView(0, float(delta), true);
}

void View_MainWindow::slot_canvasHBarValueChanged(int value)
{
    const QRectF bounds = canvasBoundsInView();
    const QRectF view = viewRect();
    int delta = value - m_nLastHScrollValue;
    m_nLastHScrollValue = value;
    if (!m_pEditorView)
        return;
    if (value == m_pHScrollBar->maximum())
        delta = toBarInt(bounds.right() - view.right());
    else if (value == m_pHScrollBar->minimum())
        delta = toBarInt(bounds.left() - view.left() - kBarMargin);
    m_pEditorView->MoveView(float(delta), 0, true);
}

void View_MainWindow::onCanvasMoved()
{
    const QRectF bounds = canvasBoundsInView();
    disconnectBars();
    if (m_pVScrollBar) {
        m_pVScrollBar->setValue(toBarInt(kBarMargin - bounds.top()));
        m_nLastVScrollValue = m_pVScrollBar->value();
    }
    if (m_pHScrollBar) {
        m_pHScrollBar->setValue(toBarInt(kBarMargin - bounds.left()));
        m_nLastHScrollValue = m_pHScrollBar->value();
    }
    connectBars();
}

void View_MainWindow::onCanvasScaled()
{
    const QRectF bounds = canvasBoundsInView();
    const QRectF view = viewRect();
    disconnectBars();
    if (m_pVScrollBar) {
        // A canvas smaller than the view gives a negative span: range 0 … 0.
        m_pVScrollBar->setRange(0, qMax(0, toBarInt(bounds.height() - view.height())));
        m_pVScrollBar->setValue(toBarInt(kBarMargin - bounds.top()));
        m_nLastVScrollValue = m_pVScrollBar->value();
    }
    if (m_pHScrollBar) {
        m_pHScrollBar->setRange(0, qMax(0, toBarInt(bounds.width() - view.width())));
        m_pHScrollBar->setValue(toBarInt(kBarMargin - bounds.left()));
        m_nLastHScrollValue = m_pHScrollBar->value();
    }
    connectBars();
}

void View_MainWindow::showCanvas()
{
    if (m_pCanvasWindow)
        m_pCanvasWindow->show();
}

void View_MainWindow::hideCanvas()
{
    if (m_pCanvasWindow)
        m_pCanvasWindow->hide();
}

bool View_MainWindow::isCanvasViewVisible() const
{
    return m_pCanvasWindow && m_pCanvasWindow->isVisible();
}
