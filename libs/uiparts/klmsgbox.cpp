#include "klmsgbox.h"

#include "klhboxlayout.h"
#include "klvboxlayout.h"

#include <QLabel>
#include <QPushButton>

namespace Kalvo {

KLMsgBox::KLMsgBox(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(MsgBoxFrame::styleSheet());

    const int m = m_shadowMargin;
    m_titleLabel = MsgBoxFrame::makeTitle(this);
    m_closeButton = MsgBoxFrame::makeCloseButton(this);
    m_contentLabel = MsgBoxFrame::makeContent(this);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setContentsMargins(0, 0, 0, 0);
    m_cancelButton = MsgBoxFrame::makeCancelButton(this, "SECOND_BTN_SMALL");
    m_completedButton = MsgBoxFrame::makeCompletedButton(this, "FIRST_BTN_SMALL");
    m_confirmButton = MsgBoxFrame::makeButton(this, "Confirm", "SECOND_BTN_SMALL");

    auto* titleRow = new KLHBoxLayout;
    titleRow->addSpacing(20);
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_closeButton);
    titleRow->addSpacing(m + 20);

    auto* contentRow = new KLHBoxLayout;
    contentRow->addSpacing(m + 20);
    contentRow->addWidget(m_contentLabel);
    contentRow->addSpacing(m + 20);

    auto* buttonRow = new KLHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addSpacing(30);
    buttonRow->addWidget(m_confirmButton);
    buttonRow->addSpacing(30);
    buttonRow->addWidget(m_completedButton);
    buttonRow->addSpacing(30);

    auto* column = new KLVBoxLayout;
    column->addSpacing(m + 20);
    column->addLayout(titleRow);
    column->addSpacing(0);
    column->addLayout(contentRow);
    column->addSpacing(10);
    column->addLayout(buttonRow);
    column->addSpacing(m + 30);
    setLayout(column);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(m_panelWidth);
    setFixedWidth(538);
}

KLMsgBox::~KLMsgBox() = default;

int KLMsgBox::showWindow(QString title, QString content, bool movable)
{
    MsgBoxFrame::setTexts(m_titleLabel, m_contentLabel, title, content);
    setMovable(movable);
    return exec();
}

void KLMsgBox::setCloseTooltip(QString text)
{
    if (m_closeButton)
        m_closeButton->setToolTip(text);
}

void KLMsgBox::setButtonText(QString cancelText, QString completedText, QString confirmText)
{
    if (m_cancelButton)
        m_cancelButton->setText(cancelText);
    if (m_completedButton)
        m_completedButton->setText(completedText);
    if (m_confirmButton)
        m_confirmButton->setText(confirmText);
}

bool KLMsgBox::isMovable() const
{
    return m_movable;
}

void KLMsgBox::setMovable(bool movable)
{
    if (movable == m_movable)
        return;
    m_movable = movable;
    emit movableChanged(movable);
}

bool KLMsgBox::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}

void KLMsgBox::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event, m_movable);
}

void KLMsgBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void KLMsgBox::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void KLMsgBox::paintEvent(QPaintEvent* event)
{
    MsgBoxFrame::paintPanel(this, true);
    QDialog::paintEvent(event);
}

void KLMsgBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void KLMsgBox::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
}

}
