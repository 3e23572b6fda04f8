/*
 * Builds a tile from a fixed 180 by 150 picture and a name label of the same width whose height
 * follows its text. Selection is a style on the picture, kept in step with m_selected. A press
 * selects this tile but does not deselect others, so whoever handles sig_itemPress has to do that
 * through setSelected.
 */
#include "loaditem.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

const int kTileWidth = 180;
const int kPictureHeight = 150;
const char kSelectedStyle[] = "border: 2px solid #0078D6;border-radius: 4px;background: #B9B9B9;";
const char kDeselectedStyle[] = "border: 0px solid #0078D6;border-radius: 4px;background: #B9B9B9;";

}

LoadItem::LoadItem(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_picture = new QLabel(this);
    m_picture->setStyleSheet(QStringLiteral("background: #B9B9B9;"));
    m_picture->setFixedSize(kTileWidth, kPictureHeight);
    layout->addWidget(m_picture);

    m_name = new QLabel(this);
    m_name->setWordWrap(true);
    m_name->setFixedWidth(kTileWidth);
    m_name->setAlignment(Qt::AlignCenter);
    QFont font = m_name->font();
    font.setPixelSize(16);
    m_name->setFont(font);
    layout->addWidget(m_name);
}

void LoadItem::setImage(const QPixmap& pixmap)
{
    m_picture->setPixmap(pixmap);
}

void LoadItem::setName(const QString& text)
{
    m_name->setText(text);
    const QFontMetrics metrics(m_name->font());
    // The line count comes from the one-line width plus 20 spare pixels: 300 + 20 = 320 over 180
    // is 1.78, rounded up to 2 lines.
    const double textWidth = metrics.boundingRect(text).width() + 20;
    const double labelWidth = m_name->width();
    if (textWidth > labelWidth) {
        m_name->setWordWrap(true);
        const int lines = int(std::ceil(textWidth / labelWidth));
        m_name->setFixedHeight(metrics.height() * lines);
    } else {
        m_name->setWordWrap(false);
        m_name->setFixedHeight(metrics.height());
    }
}

void LoadItem::setSelected(bool selected)
{
    m_selected = selected;
    m_picture->setStyleSheet(QLatin1String(selected ? kSelectedStyle : kDeselectedStyle));
}

void LoadItem::mousePressEvent(QMouseEvent* event)
{
    // The signal goes first, so a directly connected handler may deselect every tile and this one
    // still ends up selected.
    emit sig_itemPress(m_type, m_index, m_pathInfo);
    m_picture->setStyleSheet(QLatin1String(kSelectedStyle));
    m_selected = true;
    QFrame::mousePressEvent(event);
}
