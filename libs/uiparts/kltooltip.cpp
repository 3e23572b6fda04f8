#include "kltooltip.h"

#include "common.h"
#include "kltooltipwidget.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace Kalvo {

namespace {

const int kShowDelayMs = 500;
const int kMovieHideDelayMs = 100;

// A window that stands over others and takes the pointer: not a tooltip,
// nor a note that takes no input (a toast).
bool coversOthers(const QWindow* window)
{
    return window->isVisible() && window->type() != Qt::ToolTip
           && !(window->flags() & (Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput));
}

// True when window belongs to owner: owner is one of its transient parents.
bool opensOver(const QWindow* window, const QWindow* owner)
{
    for (const QWindow* parent = window->transientParent(); parent; parent = parent->transientParent()) {
        if (parent == owner)
            return true;
    }
    return false;
}

}

KLToolTip* KLToolTip::Instance(QObject* parent)
{
    static KLToolTip* const instance = new KLToolTip(parent);
    return instance;
}

KLToolTip::KLToolTip(QObject* parent)
    : QObject(parent)
{
    connect(&m_showTimer, &QTimer::timeout, this, &KLToolTip::showNow);
}

KLToolTip::~KLToolTip() = default;

void KLToolTip::showToolTip(const QString& title, const QString& content, const QString& moviePath,
                            QWidget* anchor, TooltipPosition position, int duration, bool immediate)
{
    if (content == m_content && m_window && m_window->isVisible())
        return;
    m_title = title;
    m_content = content;
    m_moviePath = moviePath;
    m_anchor = anchor;
    m_position = position;
    m_duration = duration;
    m_showTimer.start(immediate ? 0 : kShowDelayMs);
    updateWatch();
}

void KLToolTip::hideToolTip()
{
    if (m_showTimer.isActive())
        m_showTimer.stop();
    if (!m_window)
        return;
    if (!m_moviePath.isEmpty()) {
        QTimer::singleShot(kMovieHideDelayMs, this, [this] {
            if (m_window && !m_window->underMouse())
                m_window->close();
        });
        return;
    }
    // Under the mouse the window closes itself when the mouse leaves it.
    if (!m_window->underMouse())
        m_window->close();
}

void KLToolTip::showNow()
{
    delete m_window.data();
    if (!m_anchor || !m_anchor->isVisible() || anchorCovered()) {
        m_showTimer.stop();
        updateWatch();
        return;
    }

    auto* window = new KLToolTipWidget;
    m_window = window;
    window->setTipContent(m_title, m_content, m_moviePath);
    connect(window, &QObject::destroyed, this, [this] {
        if (m_showTimer.isActive())
            m_showTimer.stop();
        m_window.clear();
        updateWatch();
    });

    if (m_position == BelowAnchor) {
        const QPoint topLeft = m_anchor->mapToGlobal(QPoint(0, 0));
        window->move(topLeft.x() - 8, topLeft.y() + m_anchor->height());
    } else if (m_position == BesideWindow) {
        QWidget* host = m_anchor->window();
        const QRect hostRect(host->mapToGlobal(QPoint(0, 0)), host->size());
        const int y = m_anchor->mapToGlobal(QPoint(0, 0)).y();
        window->adjustSize();
        const QRect frame = Common::Instance()->getMainframeRect();
        const bool roomRight = frame.isEmpty() || hostRect.right() + 4 + window->width() <= frame.right();
        window->move(roomRight ? hostRect.right() + 4 : hostRect.left() - 4 - window->width(), y);
    } else {
        const QPoint cursor = QCursor::pos();
        window->move(cursor.x() + 2, cursor.y() + 5);
    }

    // Keep the window inside the main window's frame; the right and bottom
    // corrections win over the left and top ones.
    const QRect frame = Common::Instance()->getMainframeRect();
    const QRect g = window->frameGeometry();
    if (!frame.contains(g)) {
        int dx = 0;
        int dy = 0;
        if (g.left() < frame.left())
            dx = frame.left() - g.left();
        if (g.top() < frame.top())
            dy = frame.top() - g.top();
        if (g.right() > frame.right())
            dx = frame.right() - g.right();
        if (g.bottom() > frame.bottom())
            dy = frame.bottom() - g.bottom();
        if (dx != 0 || dy != 0)
            window->move(window->pos() + QPoint(dx, dy));
    }

    window->showWithTimeout(m_duration);
    m_showTimer.stop();
}

bool KLToolTip::anchorCovered() const
{
    QWidget* top = m_anchor ? m_anchor->window() : nullptr;
    const QWindow* own = top ? top->windowHandle() : nullptr;
    if (!own)
        return false;
    const QRect ownFrame = own->frameGeometry();
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window != own && coversOthers(window) && opensOver(window, own)
            && window->frameGeometry().intersects(ownFrame))
            return true;
    }
    return false;
}

void KLToolTip::dismiss()
{
    m_showTimer.stop();
    if (m_window)
        m_window->close();
    updateWatch();
}

void KLToolTip::updateWatch()
{
    const bool needed = m_showTimer.isActive() || m_window;
    if (needed == m_watching || !qApp)
        return;
    m_watching = needed;
    if (needed)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool KLToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == m_anchor.data()) {
        dismiss();
    } else if (event->type() == QEvent::Show && watched->isWindowType()) {
        // the window shows once this event is handled: it is looked at then
        QTimer::singleShot(0, this, [this] {
            if ((m_showTimer.isActive() || m_window) && anchorCovered())
                dismiss();
        });
    }
    return QObject::eventFilter(watched, event);
}

}

