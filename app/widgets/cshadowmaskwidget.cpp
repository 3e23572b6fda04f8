#include "cshadowmaskwidget.h"

#include "cglobalnotifycenter.h"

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
    // The window's title-bar strip, when it has one, stays above the mask.
    if (QWidget* top = window()) {
        if (auto* titleBar = top->findChild<QWidget*>(QStringLiteral("titleBar")))
            titleBar->raise();
    }
    QWidget::showEvent(event);
}
