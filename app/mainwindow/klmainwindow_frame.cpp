// The captionless window: dragging by the title bar, resizing at the edge
// strips, maximising by a double-click, the resize cursors and the size lock
// while popups are up.
#include "klmainwindow.h"
#include "kluserinfoviewmgr.h"

#include "windowcontrols.h"
#include "windowtabbutton.h"

#include "klmainframe.h"
#include "klsubwinmanager.h"
#include "kltoast.h"
#include "logcategories.h"

#include <QDebug>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Resize strips: on Windows the system keeps 6-pixel strips on the left,
// right and bottom outside the client area and the window adds a 7-pixel
// band at the top. A frameless window elsewhere has no such strips, so the
// window's own edges carry all four.
constexpr int kSideStrip = 6;
constexpr int kTopBand = 6;    // y from 0 to 6 inclusive
// Dragging a maximised window restores it, and a press on the title bar or an
// edge starts a move or a resize, once the cursor has moved this far.
constexpr int kRestoreDistance = 4;

// Dark caption colours and the system frame effects exist only on Windows;
// elsewhere the window is frameless and there is nothing to apply.
void applyDwmFrame(WId handle, bool maximised)
{
    if (!handle)
        return;
    qCDebug(lcMainWindow) << "no system frame to set up on this platform; maximised:" << maximised;
}

// The rectangle of a manual resize, its moving edges held at the size limits.
QRect limitedResize(QRect rect, Qt::Edges edges, const QSize& minimum, const QSize& maximum)
{
    const int width = qBound(minimum.width(), rect.width(), std::max(minimum.width(), maximum.width()));
    if (width != rect.width()) {
        if (edges & Qt::LeftEdge)
            rect.setLeft(rect.right() - width + 1);
        else
            rect.setWidth(width);
    }
    const int height = qBound(minimum.height(), rect.height(), std::max(minimum.height(), maximum.height()));
    if (height != rect.height()) {
        if (edges & Qt::TopEdge)
            rect.setTop(rect.bottom() - height + 1);
        else
            rect.setHeight(height);
    }
    return rect;
}

}

bool KLMainWindow::isMaximizedOrFullScreen() const
{
    return isMaximized() || isFullScreen();
}

void KLMainWindow::installFrameFilters(QWidget* root)
{
    if (!root)
        return;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : qAsConst(widgets)) {
        if (isWindowControlOrTab(widget))
            continue;
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}

void KLMainWindow::updateFrame()
{
    // The frame margin is 0 in every state; only a repaint is needed.
    update();
}

bool KLMainWindow::isResizeAllowed() const
{
    return m_titleBarEnabled && m_openPopupCount == 0;
}

void KLMainWindow::updateSizeLock()
{
    const bool lock = (!m_titleBarEnabled || m_openPopupCount > 0) && !isMaximizedOrFullScreen();
    if (lock) {
        if (!m_sizeLocked) {
            m_savedMinimumSize = minimumSize();
            m_savedMaximumSize = maximumSize();
            m_sizeLocked = true;
        }
        setMinimumSize(size());
        setMaximumSize(size());
    } else if (m_sizeLocked) {
        setMinimumSize(m_savedMinimumSize);
        setMaximumSize(m_savedMaximumSize);
        m_sizeLocked = false;
    }
}

Qt::Edges KLMainWindow::edgesAt(const QPoint& point) const
{
    if (isMaximizedOrFullScreen() || !isResizeAllowed() || isOverWindowControls(point))
        return Qt::Edges();
    Qt::Edges edges;
    if (point.x() >= 0 && point.x() < kSideStrip)
        edges |= Qt::LeftEdge;
    if (point.x() < width() && point.x() >= width() - kSideStrip)
        edges |= Qt::RightEdge;
    if (point.y() >= 0 && point.y() <= kTopBand)
        edges |= Qt::TopEdge;
    if (point.y() < height() && point.y() >= height() - kSideStrip)
        edges |= Qt::BottomEdge;
    return edges;
}

bool KLMainWindow::isInTitleBarDragArea(const QPoint& point) const
{
    const QWidget* titleBar = findChild<QWidget*>(QStringLiteral("titleBar"));
    if (!titleBar || !titleBar->isEnabled() || !m_titleBarEnabled)
        return false;
    const QRect area(titleBar->mapTo(this, QPoint(0, 0)), titleBar->size());
    return area.contains(point) && !isOverWindowControls(point);
}

bool KLMainWindow::isOverWindowControls(const QPoint& point) const
{
    return m_windowControls && m_windowControls->rect().contains(m_windowControls->mapFrom(this, point));
}

bool KLMainWindow::isWindowControlOrTab(const QObject* object) const
{
    for (; object; object = object->parent()) {
        const QString name = object->objectName();
        if (name == QLatin1String("windowControls") || name == QLatin1String("TAB_BTN")
            || name == QLatin1String("TAB_BTN_2"))
            return true;
    }
    return false;
}

bool KLMainWindow::isInsideCentralWidget(const QObject* object) const
{
    const QWidget* central = centralWidget();
    for (; object && central; object = object->parent()) {
        if (object == central)
            return true;
    }
    return false;
}

bool KLMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched || !event)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && !m_titleBarEnabled && qobject_cast<WindowTabButton*>(watched)) {
        Kalvo::KLToast::showToastEx(tr("cut_TabsLockedInGuide"), Kalvo::KLToastEx::Info, this, false, 3000);
        return true;
    }
    if (type == QEvent::MouseButtonPress) {
        emit sig_mousePressPos(static_cast<QMouseEvent*>(event)->globalPos());
        // the window filters the box's mask only for a box made to hide on a click
        if (m_msgBoxMask && watched == m_msgBoxMask.data())
            KLMainFrame::instance()->sendToPage(QStringLiteral("MsgBox"), QStringLiteral("hideMsgBox"), QString());
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return QMainWindow::eventFilter(watched, event);

    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || isWindowControlOrTab(widget) || !isInsideCentralWidget(widget))
        return QMainWindow::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = widget->mapTo(this, mouse->pos());

    switch (type) {
    case QEvent::MouseMove:
        if (moveStep(mouse))
            return true;
        if (!(mouse->buttons() & Qt::LeftButton))
            updateResizeCursor(widget, point);
        return false;
    case QEvent::MouseButtonPress:
        return pressStep(mouse, point);
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            m_restorePending = m_dragging = m_resizing = m_manualResize = m_movePending = m_resizePending = false;
        return false;
    case QEvent::MouseButtonDblClick:
        if (!isInTitleBarDragArea(point))
            return false;
        m_restorePending = m_dragging = false;
        if (isMaximizedOrFullScreen())
            showNormal();
        else
            showMaximized();
        if (m_windowControls)
            m_windowControls->updateMaximizeIcon();
        updateFrame();
        return true;
    default:
        return false;
    }
}

bool KLMainWindow::pressStep(QMouseEvent* event, const QPoint& point)
{
    if (event->button() != Qt::LeftButton || isOverWindowControls(point))
        return false;
    m_resizeEdges = edgesAt(point);
    if (!m_resizeEdges) {
        if (!isInTitleBarDragArea(point))
            return false;
        m_pressLocalPos = point;
        m_pressGlobalPos = event->globalPos();
        if (isMaximizedOrFullScreen()) {
            m_restorePending = true;
        } else {
            m_movePending = true;
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        }
    } else {
        m_resizeStartGeometry = frameGeometry();
        m_resizePressGlobal = event->globalPos();
        m_resizePending = true;
        m_resizing = true;
    }
    event->accept();
    return true;
}

bool KLMainWindow::startPendingMoveOrResize(QMouseEvent* event)
{
    if (!m_movePending && !m_resizePending)
        return false;
    const QPoint from = m_movePending ? m_pressGlobalPos : m_resizePressGlobal;
    if ((event->globalPos() - from).manhattanLength() < kRestoreDistance)
        return true;
    QWindow* handle = windowHandle();
    if (m_movePending) {
        m_movePending = false;
        if (handle && handle->startSystemMove())
            return true;
        m_dragging = true;
    } else {
        m_resizePending = false;
        if (handle && handle->startSystemResize(m_resizeEdges)) {
            m_resizing = false;
            return true;
        }
        m_manualResize = true;
    }
    return false;
}

bool KLMainWindow::moveStep(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    if (startPendingMoveOrResize(event)) {
        event->accept();
        return true;
    }
    if (m_resizing && m_manualResize) {
        const QPoint delta = event->globalPos() - m_resizePressGlobal;
        QRect rect = m_resizeStartGeometry;
        if (m_resizeEdges & Qt::LeftEdge)
            rect.setLeft(rect.left() + delta.x());
        if (m_resizeEdges & Qt::RightEdge)
            rect.setRight(rect.right() + delta.x());
        if (m_resizeEdges & Qt::TopEdge)
            rect.setTop(rect.top() + delta.y());
        if (m_resizeEdges & Qt::BottomEdge)
            rect.setBottom(rect.bottom() + delta.y());
        setGeometry(limitedResize(rect, m_resizeEdges, minimumSize(), maximumSize()));
    } else if (m_restorePending) {
        if ((event->globalPos() - m_pressGlobalPos).manhattanLength() < kRestoreDistance) {
            event->accept();
            return true;
        }
        showNormal();
        updateFrame();
        if (m_windowControls)
            m_windowControls->updateMaximizeIcon();
        m_restorePending = false;
    } else if (m_dragging) {
        move(event->globalPos() - m_dragOffset);
    } else {
        return false;
    }
    event->accept();
    return true;
}

void KLMainWindow::updateResizeCursor(QWidget* widget, const QPoint& point)
{
    if (isMaximizedOrFullScreen()) {
        widget->unsetCursor();
        return;
    }
    const Qt::Edges edges = edgesAt(point);
    const bool left = edges & Qt::LeftEdge;
    const bool right = edges & Qt::RightEdge;
    const bool top = edges & Qt::TopEdge;
    const bool bottom = edges & Qt::BottomEdge;
    if ((left && top) || (right && bottom))
        widget->setCursor(Qt::SizeFDiagCursor);
    else if ((left && bottom) || (right && top))
        widget->setCursor(Qt::SizeBDiagCursor);
    else if (left || right)
        widget->setCursor(Qt::SizeHorCursor);
    else if (top || bottom)
        widget->setCursor(Qt::SizeVerCursor);
    else
        widget->unsetCursor();
}

bool KLMainWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    // The caption and border answers are Windows messages; nothing to do here.
    return QMainWindow::nativeEvent(eventType, message, result);
}

void KLMainWindow::showEvent(QShowEvent* event)
{
    static bool firstShowInProcess = true;
    if (firstShowInProcess) {
        firstShowInProcess = false;
        applyDwmFrame(windowHandle() ? winId() : 0, isMaximized());
        if (QWindow* handle = windowHandle())
            connect(handle, &QWindow::screenChanged, this, &KLMainWindow::onScreenChanged, Qt::UniqueConnection);
        // The sign-in starts with the first show; the machine set-up waits for
        // the launch version query (at most its deadline), once per run.
        if (KLUserInfoViewMgr* users = KLMainFrame::instance()->userInfoMgr()) {
            QTimer::singleShot(0, users, [users] {
                KLMainFrame::instance()->showLoginView();
                users->startLaunchQuery();
            });
        } else {
            QTimer::singleShot(0, this, &KLMainWindow::restartDeviceManager);
        }
    }
    if (m_msgBoxMask && !m_msgBoxMask->isHidden())
        showMsgBox(m_lastMsgBoxJson);
    if (QWindow* account = klSubWinManager::instance()->accountWindow()) {
        if (account->isVisible()) {
            account->show();
            account->raise();
        }
    }
    QMainWindow::showEvent(event);
}

void KLMainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // A maximised window is never held at its locked size; restored, the
        // lock (a tutorial, an open popup) takes the normal size again.
        updateSizeLock();
        updateFrame();
        if (m_windowControls)
            m_windowControls->updateMaximizeIcon();
        const bool maximised = isMaximized();
        QTimer::singleShot(0, this, [this, maximised] { applyDwmFrame(windowHandle() ? winId() : 0, maximised); });
    }
    QMainWindow::changeEvent(event);
}
