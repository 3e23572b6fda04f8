#include "klappglobaleventfilter.h"

#include "klglobaltooltip.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>

KLAppGlobalEventFilter::KLAppGlobalEventFilter(QObject* parent)
    : QObject(parent)
{
}

bool KLAppGlobalEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!event)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = dynamic_cast<QHelpEvent*>(event);
        if (!help || !watched || !watched->isWidgetType())
            return true;
        auto* widget = static_cast<QWidget*>(watched);
        const QString text = widget->toolTip();
        if (text.isEmpty()) {
            hideTip();
            return true;
        }
        if (!m_tip)
            m_tip = new KLGlobalToolTip(widget);
        if (m_tip->tipText() != text || !m_tip->isVisible()) {
            m_tip->setTipText(text);
            QRect rect(help->globalPos(), m_tip->size());
            adjustRectInScreen(rect);
            m_tip->move(rect.topLeft());
        }
        if (!m_tip->isVisible())
            m_tip->show();
        return true;
    }
    case QEvent::Leave:
        hideTip();
        return QObject::eventFilter(watched, event);
    case QEvent::ContextMenu:
        if (qobject_cast<QLineEdit*>(watched))
            return true;
        return QObject::eventFilter(watched, event);
    default:
        return QObject::eventFilter(watched, event);
    }
}

QRect KLAppGlobalEventFilter::getAvailableScreenRect() const
{
    QRect area;
    for (const QScreen* screen : QGuiApplication::screens())
        area = area.united(screen->availableGeometry());
    return area;
}

void KLAppGlobalEventFilter::adjustRectInScreen(QRect& rect) const
{
    const QRect area = getAvailableScreenRect();
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    if (rect.left() + rect.width() > area.left() + area.width())
        rect.moveLeft(area.left() + area.width() - rect.width());
    if (rect.top() + rect.height() > area.top() + area.height())
        rect.moveTop(area.top() + area.height() - rect.height());
}

void KLAppGlobalEventFilter::hideTip()
{
    if (m_tip && m_tip->isVisible())
        m_tip->hide();
}
