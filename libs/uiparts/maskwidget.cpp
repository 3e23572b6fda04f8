/*
 * A styled translucent layer whose empty mouse handlers swallow the events and which deletes
 * itself when closed.
 */
#include "maskwidget.h"

namespace Kalvo {

MaskWidget::MaskWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Without this attribute a QWidget subclass does not paint the background from its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,76);"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void MaskWidget::safeClose()
{
    if (m_closing)
        return;
    // Set before close, so a call made while closing returns at once.
    m_closing = true;
    close();
}

// The mouse stops here: the events stay accepted and reach nothing beneath.
void MaskWidget::mousePressEvent(QMouseEvent*) {}
void MaskWidget::mouseReleaseEvent(QMouseEvent*) {}
void MaskWidget::mouseMoveEvent(QMouseEvent*) {}

}
