/*
 * Nests a styled card in a see-through widget, which leaves the shadow somewhere to fall. The
 * button click is passed straight on as sig_Ok and closes nothing by itself.
 */
#include "makewarningwidget.h"

#include "softshadow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MakeWarningWidget::MakeWarningWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // No window type is given: with a parent the widget stays a child inside it, without one it is
    // a top-level window with no frame.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);   // room for the shadow
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("TOOL_MENU"));
    card->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(card);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(24, 0, 24, 20);
    m_message = new QLabel(card);
    QFont messageFont = m_message->font();
    messageFont.setPixelSize(18);
    m_message->setFont(messageFont);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    // The stretch of 1 gives spare height to the message, while the button row keeps its own
    // height.
    layout->addWidget(m_message, 1);

    m_ok = new QPushButton(card);
    m_ok->setObjectName(QStringLiteral("MAKE_OK_PB"));
    QFont buttonFont = m_ok->font();
    buttonFont.setPixelSize(14);
    m_ok->setFont(buttonFont);
    m_ok->setText(tr("cut_I_know"));
    m_ok->setMinimumWidth(300);
    layout->addWidget(m_ok, 0, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &MakeWarningWidget::sig_Ok);

    addSoftShadow(card);
}

void MakeWarningWidget::setText(const QString& text)
{
    m_message->setText(text);
}
