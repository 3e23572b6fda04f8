#include "kltooltip.h"

#include "common.h"
#include "kltooltipwidget.h"

#include <QCursor>
#include <QWidget>

namespace Kalvo {

namespace {

const int kShowDelayMs = 500;
const int kMovieHideDelayMs = 100;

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
    if (!m_anchor || !m_anchor->isVisible()) {
        m_showTimer.stop();
        return;
    }

    auto* window = new KLToolTipWidget;
    m_window = window;
    window->setTipContent(m_title, m_content, m_moviePath);
    connect(window, &QObject::destroyed, this, [this] {
        if (m_showTimer.isActive())
            m_showTimer.stop();
        m_window.clear();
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

}
