// The canvas scroll bars kept in step with the editor view's transform, and
// showing and hiding the canvas area.
#include "view_mainwindow.h"

#include "editorview.h"
#include "view_menu_frame.h"
#include "logcategories.h"

#include <QDebug>
#include <QScrollBar>
#include <QTransform>
#include <cmath>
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
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// How far a bar's new value moves the view along its axis. At either end
// the canvas edge is put exactly in place, whatever the steps before.
int barDelta(const QScrollBar* bar, int value, int lastValue, double canvasStart, double canvasEnd,
             double viewStart, double viewEnd)
{
    if (value == bar->maximum())
        return toBarInt(canvasEnd - viewEnd);
    if (value == bar->minimum())
        return toBarInt(canvasStart - viewStart - kBarMargin);
    return value - lastValue;
}

// Puts the bar where the canvas edge stands and keeps the value it took
// (clamped to its range) as the last one.
void followCanvas(QScrollBar* bar, double canvasStart, int& lastValue)
{
    if (!bar)
        return;
    bar->setValue(toBarInt(kBarMargin - canvasStart));
    lastValue = bar->value();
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
    qCDebug(lcDesign) << "slot_canvasVBarValueChanged:" << m_pVScrollBar->value() << m_pVScrollBar->maximum()
             << m_nLastVScrollValue << value;
    const int delta = barDelta(m_pVScrollBar, value, m_nLastVScrollValue, bounds.top(), bounds.bottom(), view.top(),
                               view.bottom());
    m_nLastVScrollValue = value;
    if (m_pEditorView)
        m_pEditorView->MoveView(0, float(delta), true);
}

void View_MainWindow::slot_canvasHBarValueChanged(int value)
{
    const QRectF bounds = canvasBoundsInView();
    const QRectF view = viewRect();
    const int delta = barDelta(m_pHScrollBar, value, m_nLastHScrollValue, bounds.left(), bounds.right(), view.left(),
                               view.right());
    m_nLastHScrollValue = value;
    if (m_pEditorView)
        m_pEditorView->MoveView(float(delta), 0, true);
}

void View_MainWindow::onCanvasMoved()
{
    const QRectF bounds = canvasBoundsInView();
    disconnectBars();
    followCanvas(m_pVScrollBar, bounds.top(), m_nLastVScrollValue);
    followCanvas(m_pHScrollBar, bounds.left(), m_nLastHScrollValue);
    connectBars();
}

void View_MainWindow::onCanvasScaled()
{
    const QRectF bounds = canvasBoundsInView();
    const QRectF view = viewRect();
    disconnectBars();
    // A canvas smaller than the view gives a negative span: range 0 … 0.
    if (m_pVScrollBar)
        m_pVScrollBar->setRange(0, qMax(0, toBarInt(bounds.height() - view.height())));
    if (m_pHScrollBar)
        m_pHScrollBar->setRange(0, qMax(0, toBarInt(bounds.width() - view.width())));
    followCanvas(m_pVScrollBar, bounds.top(), m_nLastVScrollValue);
    followCanvas(m_pHScrollBar, bounds.left(), m_nLastHScrollValue);
    connectBars();
}

void View_MainWindow::showCanvas()
{
    if (m_pMenuFrame)
        m_pMenuFrame->resetTools();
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
