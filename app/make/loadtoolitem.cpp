#include "loadtoolitem.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

LoadToolItem::LoadToolItem(QWidget* parent)
    : QFrame(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_picture = new QLabel(this);
    m_picture->setStyleSheet(QStringLiteral("background: #B9B9B9;"));
    m_picture->setFixedSize(180, 150);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setFixedSize(180, 50);
    m_text->setAlignment(Qt::AlignCenter);
    QFont font = m_text->font();
    font.setPixelSize(16);
    m_text->setFont(font);
    column->addWidget(m_picture);
    column->addWidget(m_text);
    column->addStretch();
}

void LoadToolItem::setPixmap(const QPixmap& pixmap)
{
    m_picture->setPixmap(pixmap);
}

void LoadToolItem::setText(const QString& text)
{
    m_text->setText(text);
    const QFontMetrics metrics(m_text->font());
    const int textWidth = metrics.horizontalAdvance(text);
    const int width = m_text->width();
    if (width > 0 && textWidth > width)
        m_text->setFixedHeight(metrics.height() * int(std::ceil(double(textWidth) / width)));
    else
        m_text->setFixedHeight(metrics.height());
}
