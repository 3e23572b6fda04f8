#include "klmaskmsgbox.h"

#include "klhboxlayout.h"
#include "klvboxlayout.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace Kalvo {

KLMaskMsgBox::KLMaskMsgBox(QWidget* parent)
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
    m_cancelButton = MsgBoxFrame::makeCancelButton(this, "SECOND_BTN");
    m_cancelButton->setFixedSize(160, 40);
    m_completedButton = MsgBoxFrame::makeCompletedButton(this, "FIRST_BTN");
    m_completedButton->setFixedSize(160, 40);

    auto* titleRow = new KLHBoxLayout;
    titleRow->addStretch();
    titleRow->addSpacing(m_closeButton->width() + m);   // balances the close button: title centred
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_closeButton);
    titleRow->addSpacing(m + 20);

    auto* contentRow = new KLHBoxLayout;
    contentRow->addSpacing(m + 59);
    contentRow->addWidget(m_contentLabel);
    contentRow->addSpacing(m + 59);

    auto* buttonRow = new KLHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addSpacing(30);
    buttonRow->addWidget(m_completedButton);
    buttonRow->addStretch();

    auto* column = new KLVBoxLayout;
    column->addSpacing(m + 20);
    column->addLayout(titleRow);
    column->addSpacing(10);
    column->addLayout(contentRow);
    column->addSpacing(30);
    column->addLayout(buttonRow);
    column->addSpacing(m + 30);
    setLayout(column);
    setContentsMargins(0, 0, 0, 0);
    setFixedWidth(m_panelWidth);
}

KLMaskMsgBox::~KLMaskMsgBox()
{
    delete m_mask.data();
}

int KLMaskMsgBox::showWindow(QString title, QString content, bool movable)
{
    MsgBoxFrame::setTexts(m_titleLabel, m_contentLabel, title, content);
    setMovable(movable);
    return exec();
}

void KLMaskMsgBox::setCloseTooltip(QString text)
{
    if (m_closeButton)
        m_closeButton->setToolTip(text);
}

void KLMaskMsgBox::setButtonText(QString cancelText, QString completedText)
{
    if (m_cancelButton)
        m_cancelButton->setText(cancelText);
    if (m_completedButton)
        m_completedButton->setText(completedText);
}

void KLMaskMsgBox::updateMaskSize(QResizeEvent*)
{
    if (m_mask && parentWidget())
        m_mask->setGeometry(parentWidget()->rect());
}

bool KLMaskMsgBox::isShowMask() const
{
    return m_showMask;
}

void KLMaskMsgBox::setShowMask(bool showMask)
{
    if (showMask == m_showMask)
        return;
    m_showMask = showMask;
    emit showMaskChanged(showMask);
}

bool KLMaskMsgBox::isMaskClosable() const
{
    return m_maskClosable;
}

void KLMaskMsgBox::setMaskClosable(bool closable)
{
    if (closable == m_maskClosable)
        return;
    m_maskClosable = closable;
    emit maskClosableChanged(closable);
}

bool KLMaskMsgBox::isMovable() const
{
    return m_movable;
}

void KLMaskMsgBox::setMovable(bool movable)
{
    if (movable == m_movable)
        return;
    m_movable = movable;
    emit movableChanged(movable);
}

bool KLMaskMsgBox::eventFilter(QObject* watched, QEvent* event)
{
    if (m_mask && watched == parentWidget() && event->type() == QEvent::Resize)
        m_mask->setGeometry(parentWidget()->rect());
    else if (m_mask && watched == m_mask && event->type() == QEvent::MouseButtonPress && m_maskClosable)
        reject();
    return QDialog::eventFilter(watched, event);
}

void KLMaskMsgBox::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event, m_movable);
}

void KLMaskMsgBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void KLMaskMsgBox::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void KLMaskMsgBox::paintEvent(QPaintEvent* event)
{
    MsgBoxFrame::paintPanel(this, false);
    QDialog::paintEvent(event);
}

void KLMaskMsgBox::showEvent(QShowEvent* event)
{
    if (m_showMask && parentWidget()) {
        QWidget* parent = parentWidget();
        m_mask = new QWidget(parent);
        m_mask->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 150);"));
        m_mask->setGeometry(parent->rect());
        m_mask->show();
        m_mask->installEventFilter(this);
        parent->installEventFilter(this);
    }
    QDialog::showEvent(event);
}

void KLMaskMsgBox::hideEvent(QHideEvent* event)
{
    if (m_mask) {
        m_mask->hide();
        delete m_mask.data();
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
    }
    QDialog::hideEvent(event);
}

}
