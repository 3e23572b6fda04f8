/*
 * Hosts a Qt Quick scene in a translucent frameless window that closes on a press outside it.
 * Showing installs the popup as a filter on the application; hiding, an outside press and
 * destruction take it off through removeAppFilter(), and m_filterInstalled lets those paths
 * overlap.
 */
#include "qmlhostpopup.h"

#include "commonqml.h"

#include <QApplication>
#include <QMouseEvent>

KLQuickPopup::KLQuickPopup(QWidget* parent)
    : QQuickWidget(parent)
{
    ensureCommonQmlResources();
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setClearColor(Qt::transparent);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

KLQuickPopup::~KLQuickPopup()
{
    removeAppFilter();
}

void KLQuickPopup::removeAppFilter()
{
    if (!m_filterInstalled)
        return;
    // The application object may already be gone when the popup is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    m_filterInstalled = false;
}

void KLQuickPopup::showEvent(QShowEvent* event)
{
    QQuickWidget::showEvent(event);
    raise();
    setFocus(Qt::OtherFocusReason);
    if (!m_filterInstalled) {
        qApp->installEventFilter(this);
        m_filterInstalled = true;
    }
}

void KLQuickPopup::hideEvent(QHideEvent* event)
{
    removeAppFilter();
    QQuickWidget::hideEvent(event);
}

bool KLQuickPopup::event(QEvent* event)
{
    return QQuickWidget::event(event);
}

bool KLQuickPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !isVisible())
        return QQuickWidget::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    const QRect globalRect(mapToGlobal(QPoint(0, 0)), size());
    if (!globalRect.contains(press->globalPos())) {
        removeAppFilter();
        hide();
        // Deletion waits for the event loop, so the signal below is still sent by a live object.
        deleteLater();
        emit sig_clsoe();
    }
    // The press is not consumed: the widget under the cursor still gets it, even when it closed
    // the popup.
    return false;
}
