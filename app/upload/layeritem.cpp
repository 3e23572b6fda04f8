/*
 * Draws one layer on a 240-pixel tile and sends its record when clicked. Both setters keep the
 * record and pass a picture to fitImage, which stores it with a transform that scales and centres
 * it; paintEvent then draws the stored picture through that transform. The number badge is a child
 * label and plays no part in the painting.
 */
#include "layeritem.h"
#include "layerpreview.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

LayerItem::LayerItem(QWidget* parent) : QPushButton(parent)
{
    setFixedSize(240, 240);
    setObjectName(QStringLiteral("UPLOAD_LAYER_ITEM_PB"));
    m_pNumberLabel = new QLabel(this);
    m_pNumberLabel->setFixedSize(32, 32);
    m_pNumberLabel->move(8, 8);
    m_pNumberLabel->setStyleSheet(QStringLiteral(
        "QLabel{background: #FFFFFF; color:#191A1A; border:1px solid #191A1A;border-radius: 16px;}"));
    QFont font = m_pNumberLabel->font();
    font.setPixelSize(18);
    m_pNumberLabel->setFont(font);
    m_pNumberLabel->setAlignment(Qt::AlignCenter);
    connect(this, &QPushButton::clicked, this, [this] { emit sig_colorData(m_data); });
}

void LayerItem::setNumber(int number)
{
    m_number = number;
    m_pNumberLabel->setText(twoDigitNumber(number));
}

QString LayerItem::numberText() const
{
    return m_pNumberLabel->text();
}

void LayerItem::setImageData(const IMAGE_DATA& data)
{
    m_data = data;
    m_data.curImage = renderLayerPreview(data);
    fitImage(m_data.curImage);
}

void LayerItem::setRenderedImageData(const IMAGE_DATA& data, const QImage& tile)
{
    m_data = data;
    fitImage(tile.isNull() ? m_data.curImage : tile);
}

// Fits the whole picture into the tile: one of 480 by 240 has the ratio 0.5 against the tile's 1,
// so the width decides and the scale is 240 / 480 = 0.5. An empty picture keeps scale 1, which
// avoids a division by zero.
void LayerItem::fitImage(const QImage& image)
{
    m_shown = image;
    m_transform.reset();
    const double tileW = width();
    const double tileH = height();
    const double w = image.width();
    const double h = image.height();
    double scale = 1.0;
    if (w > 0 && h > 0) {
        if (w > h)
            scale = tileH / tileW >= h / w ? tileW / w : tileH / h;
        else
            scale = tileH / h;
    }
    const QPointF centre = rect().center();
    const QPointF imageCentre(w / 2.0, h / 2.0);
    // The calls act on a point in reverse order: the picture's centre goes to the origin, is
    // scaled there and then moved to the tile's centre.
    m_transform.translate(centre.x(), centre.y());
    m_transform.scale(scale, scale);
    m_transform.translate(-imageCentre.x(), -imageCentre.y());
    update();
}

void LayerItem::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.resetTransform();
    QPainterPath clip;
    clip.addRoundedRect(rect(), 16, 16);
    painter.setClipPath(clip);
    const int cell = 10;
    for (int r = 0; r < width() / cell; ++r) {
        for (int k = 0; k < height() / cell; ++k)
            painter.fillRect(k * cell, r * cell, cell, cell, (r + k) % 2 ? QColor(Qt::white) : QColor("#E3E2E3"));
    }
    painter.setTransform(m_transform);
    painter.drawImage(0, 0, m_shown);
    // Ended before the base class paints, since a widget takes one active painter at a time.
    painter.end();
    QPushButton::paintEvent(event);
}

void LayerItem::showEvent(QShowEvent* event)
{
    m_pNumberLabel->setGeometry(8, 8, m_pNumberLabel->width(), m_pNumberLabel->height());
    update();
    QPushButton::showEvent(event);
}
