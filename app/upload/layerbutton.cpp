/*
 * Shows one layer on a square button, through a 29-pixel label centred in a layout. The picture
 * comes from renderLayerPreview, from a preview drawn elsewhere or from an icon, and the record
 * kept beside it is handed back by imageData.
 */
#include "layerbutton.h"
#include "layerpreview.h"

#include <QLabel>
#include <QVBoxLayout>

LayerButton::LayerButton(QWidget* parent) : QPushButton(parent)
{
    setFixedSize(51, 51);
    setObjectName(QStringLiteral("UPLOAD_LAYER_PB"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setFixedSize(29, 29);
    QFont font = m_pImageLabel->font();
    font.setPixelSize(16);
    m_pImageLabel->setFont(font);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pImageLabel, 0, Qt::AlignCenter);
}

void LayerButton::setImageData(const IMAGE_DATA& data)
{
    m_data = data;
    // The svg size is taken from data.curImage, so the incoming record needs its picture even
    // though the rendering replaces it here. A null rendering leaves the label as it was.
    m_data.curImage = renderLayerPreview(data);
    if (!m_data.curImage.isNull())
        m_pImageLabel->setPixmap(QPixmap::fromImage(m_data.curImage)
                                     .scaled(m_pImageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void LayerButton::setRenderedImageData(const IMAGE_DATA& data, const QImage& preview)
{
    m_data = data;
    if (!preview.isNull())
        m_pImageLabel->setPixmap(QPixmap::fromImage(preview));
}

// The background uses the kept record's colour, so the record has to be set before the icon.
void LayerButton::setIcon(const QPixmap& pixmap)
{
    m_pImageLabel->setPixmap(pixmap.scaled(m_pImageLabel->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_pImageLabel->setStyleSheet(QStringLiteral("background: %1; border:none;border-radius: 8px;").arg(m_data.color));
}
