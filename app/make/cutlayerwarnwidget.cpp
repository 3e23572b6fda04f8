#include "cutlayerwarnwidget.h"

#include "logcategories.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kButtonStyle = "padding-left: 26px; padding-right: 26px;";

QFont pixelFont(int size, bool bold)
{
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

}

CutLayerWarnWidget::CutLayerWarnWidget(QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_title = new QLabel(this);
    m_title->setFont(pixelFont(16, true));
    m_title->setStyleSheet(QStringLiteral("color: #3D3D3D;"));
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setWordWrap(true);

    m_content = new QLabel(this);
    m_content->setFont(pixelFont(14, false));
    m_content->setStyleSheet(QStringLiteral("color: #3D3D3D;border: 1px solid #FF0000;"));
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setWordWrap(true);
    m_content->setFixedWidth(538);

    m_close = new QPushButton(this);
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(QStringLiteral(":/images/Layer_icon/close.png")));
    m_close->setIconSize(QSize(20, 20));
    m_close->setStyleSheet(QStringLiteral("background: transparent;border:none;"));
    m_close->setCursor(Qt::PointingHandCursor);

    m_cancel = new QPushButton(tr("cut_Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_ok = new QPushButton(tr("cut_ok"), this);
    m_ok->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    for (QPushButton* button : {m_cancel, m_ok}) {
        button->setStyleSheet(QLatin1String(kButtonStyle));
        button->setFixedHeight(36);
        button->setCursor(Qt::PointingHandCursor);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    auto* top = new QHBoxLayout();
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_title, 1);
    top->addWidget(m_close);
    column->addLayout(top);
    column->addWidget(m_content, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(20);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CutLayerWarnWidget::sig_pbOkClicked);
    connect(m_cancel, &QPushButton::clicked, this, &CutLayerWarnWidget::sig_pbCancelClicked);
    connect(m_close, &QPushButton::clicked, this, [this] {
        close();
        emit sig_close();
    });
}

void CutLayerWarnWidget::setContent(const QString& text)
{
    if (!m_content)
        return;
    m_content->setText(text);
    m_content->adjustSize();
    qCDebug(lcMake) << "=================" << m_content->size();
}

void CutLayerWarnWidget::setTitle(const QString& text)
{
    if (!m_title)
        return;
    m_title->setText(text);
    m_title->adjustSize();
}

void CutLayerWarnWidget::setCancelText(const QString& text)
{
    if (!m_cancel)
        return;
    m_cancel->setVisible(true);
    m_cancel->setText(text);
}

void CutLayerWarnWidget::setOkText(const QString& text)
{
    if (!m_ok)
        return;
    m_ok->setVisible(true);
    m_ok->setText(text);
}

void CutLayerWarnWidget::setCancelVisible(bool visible)
{
    if (m_cancel)
        m_cancel->setVisible(visible);
}

void CutLayerWarnWidget::setOkVisible(bool visible)
{
    if (m_ok)
        m_ok->setVisible(visible);
}

void CutLayerWarnWidget::closeEvent(QCloseEvent* event)
{
    emit sig_close();
    QFrame::closeEvent(event);
}

void CutLayerWarnWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
}
