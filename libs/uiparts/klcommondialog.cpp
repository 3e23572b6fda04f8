/*
 * Builds a fixed frame once in the constructor and lets callers fill it afterwards. The box's
 * vertical layout holds the title row, then the optional content, then the button row, and the
 * setters for content and buttons rely on that order. The colour and radius setters store their
 * value and rebuild one style sheet from all three stored values.
 */
#include "klcommondialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Kalvo {

KLCommonDialog::KLCommonDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    // Without this the corners outside the box's rounded border would be painted as an opaque
    // rectangle.
    setAttribute(Qt::WA_TranslucentBackground);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("box"));
    m_boxLayout = new QVBoxLayout(box);
    m_boxLayout->setContentsMargins(24, 20, 24, 20);

    auto* header = new QHBoxLayout;
    m_titleLabel = new QLabel(QStringLiteral("title"), box);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setStyleSheet(QStringLiteral("line-height: 24px;"));
    m_closeButton = new QPushButton(box);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_closeButton->setStyleSheet(QStringLiteral("background: none;border:none;"));
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        // Emitted before reject(), so directly connected slots run while the dialog is still open.
        emit sig_close();
        reject();
    });
    header->addWidget(m_titleLabel);
    header->addWidget(m_closeButton);
    m_boxLayout->addLayout(header);

    auto* buttonRow = new QWidget(this);
    m_buttonLayout = new QHBoxLayout(buttonRow);
    m_buttonLayout->setContentsMargins(0, 20, 0, 0);
    m_buttonLayout->setSpacing(12);
    m_buttonLayout->addStretch();
    m_boxLayout->addWidget(buttonRow);

    m_mainLayout->addWidget(box);
    updateStyleSheet();
}

KLCommonDialog::~KLCommonDialog() = default;

void KLCommonDialog::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void KLCommonDialog::setContentWidget(QWidget* widget)
{
    if (m_contentWidget) {
        m_boxLayout->removeWidget(m_contentWidget);
        m_contentWidget->deleteLater();
        m_contentWidget = nullptr;
    }
    if (!widget)
        return;
    m_contentWidget = widget;
    // Position 1 lies between the title row at 0 and the button row. The old content has already
    // left the layout, so the button row is back at 1 and moves to 2.
    m_boxLayout->insertWidget(1, widget);
}

void KLCommonDialog::setButtons(const QList<QPushButton*>& buttons)
{
    // takeAt hands over each item and returns null once the row is empty. The stretch is taken
    // too; it has no widget.
    while (QLayoutItem* item = m_buttonLayout->takeAt(0)) {
        QWidget* old = item->widget();
        // A button passed again stays; the others of the earlier call go.
        if (old && !buttons.contains(static_cast<QPushButton*>(old)))
            delete old;
        // Deleting a layout item leaves its widget alive, which is why dropped buttons are deleted
        // separately above.
        delete item;
    }
    // The loop took the old stretch as well. It has to come first again, because it takes up the
    // free width and pushes the buttons to the right.
    m_buttonLayout->addStretch();
    for (QPushButton* button : buttons) {
        if (button)
            m_buttonLayout->addWidget(button);
    }
}

void KLCommonDialog::setDialogSize(int width)
{
    // Only a lower limit: wider content can still stretch the dialog, and the height follows the
    // layout.
    setMinimumWidth(width);
}

void KLCommonDialog::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    updateStyleSheet();
}

void KLCommonDialog::setBackgroundColor(const QString& color)
{
    m_backgroundColor = color;
    updateStyleSheet();
}

void KLCommonDialog::setBorderColor(const QString& color)
{
    m_borderColor = color;
    updateStyleSheet();
}

void KLCommonDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}

void KLCommonDialog::updateStyleSheet()
{
    // The #box selector keeps the border and background off the child widgets. With the initial
    // values the rule reads #FFFFFF, 12px and #dddddd.
    setStyleSheet(QStringLiteral("QWidget#box {   background: %1;   border-radius: %2px;   border: 1px solid %3; }")
                      .arg(m_backgroundColor, QString::number(m_borderRadius), m_borderColor));
    // Before the first show Qt keeps the box's first rules when a child has a
    // style sheet of its own; a polished dialog takes every later change.
    ensurePolished();
}

}
