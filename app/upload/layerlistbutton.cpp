/*
 * Builds a checkable row button from a number label and a nested layout that setImageData fills
 * with colour swatches. The record is kept whole, and a click sends it through sig_colorData.
 */
#include "layerlistbutton.h"
#include "layerpreview.h"

#include <QHBoxLayout>
#include <QLabel>

LayerListButton::LayerListButton(QWidget* parent) : QPushButton(parent)
{
    setFixedSize(280, 52);
    setObjectName(QStringLiteral("UPLOAD_LAYER_LIST_PB"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(8);
    m_pNumberLabel = new QLabel(this);
    QFont font = m_pNumberLabel->font();
    font.setPixelSize(14);
    m_pNumberLabel->setFont(font);
    m_pNumberLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pNumberLabel);
    m_pColorLayout = new QHBoxLayout;
    m_pColorLayout->setContentsMargins(0, 0, 0, 0);
    m_pColorLayout->setSpacing(4);
    layout->addLayout(m_pColorLayout);
    layout->addStretch();
    connect(this, &QPushButton::clicked, this, [this] { emit sig_colorData(m_data); });
}

void LayerListButton::setNumber(int number)
{
    m_number = number;
    m_pNumberLabel->setText(twoDigitNumber(number));
}

// Swatches are appended to those of earlier calls, while m_data holds the last record alone.
void LayerListButton::setImageData(const IMAGE_DATA& data)
{
    m_data = data;
    // A text of two colours with one semicolon gives two swatches. split keeps empty parts, so an
    // empty text still adds one swatch, without a colour.
    const QStringList colors = data.color.split(QLatin1Char(';'));
    for (const QString& color : colors) {
        auto* swatch = new QLabel(this);
        swatch->setFixedSize(20, 20);
        swatch->setStyleSheet(QStringLiteral("background:%1;border:2px solid #FFFFFF;border-radius: 4px;").arg(color));
        m_pColorLayout->addWidget(swatch);
    }
}
