#include "cshadowmaskwidget.h"

#include "cglobalnotifycenter.h"
#include "klmainframe.h"
#include "klmainwindow.h"

CShadowMaskWidget::CShadowMaskWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("background-color:rgba(0, 0, 0, 50);"));
    setAttribute(Qt::WA_StyledBackground);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize size) { setFixedSize(size); });
}

void CShadowMaskWidget::showEvent(QShowEvent* event)
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow()) {
        if (QWidget* titleBar = window->titleBarWidget())
            titleBar->raise();
    }
    QWidget::showEvent(event);
}
