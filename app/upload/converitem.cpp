/*
 * Shows one selectable card with a preview, and keeps its own copy of the image record. A new
 * image starts a waiting animation; the flat card replaces it at once with the image itself, while
 * the layer card emits a conversion request and waits for setConvertResult. Both ways end in
 * showPreview, which scales the stored full-size pixmap to the label and is run again on every
 * resize and show.
 */
#include "converitem.h"
#include "kltrack.h"
#include "uploadlog.h"
#include "widgetresources.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

ConverItem::ConverItem(QWidget* parent, int type) : QPushButton(parent), m_type(type)
{
    ensureWidgetResources();
    setObjectName(QStringLiteral("UPLOAD_CONVER_PB"));
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(20);
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    // With the Ignored policy a large pixmap cannot push the layout apart; the label takes the
    // space it is given and showPreview scales to that.
    m_pImageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_pImageLabel, 1);

    auto* textLayout = new QVBoxLayout;
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(8);
    auto* title = new QLabel(this);
    title->setStyleSheet(QStringLiteral("QLabel{color: #191A1A;}"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignLeft);
    title->setWordWrap(true);
    auto* description = new QLabel(this);
    description->setStyleSheet(QStringLiteral("QLabel{color: #6C7070;}"));
    QFont descriptionFont = description->font();
    descriptionFont.setPixelSize(14);
    description->setFont(descriptionFont);
    description->setAlignment(Qt::AlignLeft);
    description->setWordWrap(true);
    if (m_type == 0) {
        title->setText(tr("cut_SingleMulti"));
        description->setText(tr("cut_Separate"));
    } else {
        title->setText(tr("cut_Flat_image"));
        description->setText(tr("cut_full_color"));
    }
    textLayout->addWidget(title);
    textLayout->addWidget(description);
    layout->addLayout(textLayout, 0);

    // Tied to clicked, so a card checked from code is not tracked as a user action.
    connect(this, &QPushButton::clicked, this, [this] {
        sensors_analytics::PropertiesNode node;
        node.SetString("page_code", "ferpc00047");
        node.SetString("page_name", "conversion_page");
        node.SetString("page_title", "图像转化页");
        node.SetString("element_type", "button");
        node.SetString("element_title", m_type == 0 ? "单/多个图层" : "平面图像");
        node.SetString("element_name", m_type == 0 ? "选中单/多个图层-点击" : "选中平面图形-点击");
        Kalvo::KLTrack::trackEvent("PCElementClick", node);
        Kalvo::KLTrack::flush();
    });
}

void ConverItem::setImageData(const IMAGE_DATA& data)
{
    // One animation per card, replaced on each new image.
    if (QMovie* old = m_pImageLabel->movie()) {
        m_pImageLabel->setMovie(nullptr);
        old->deleteLater();
    }
    auto* movie = new QMovie(QStringLiteral(":/images/machineCalibration/calibraing.gif"), QByteArray(), this);
    // The speed is a percentage, so the animation runs five times as fast as stored.
    movie->setSpeed(500);
    movie->setScaledSize(QSize(160, 160));
    m_pImageLabel->setMovie(movie);
    movie->start();
    m_data = data;
    // Must come last: it reads m_data, and showing a pixmap removes the animation started above.
    // If the flat card's image is null, the animation goes on.
    updatePreview();
}

void ConverItem::updatePreview()
{
    if (m_type == 1)
        setPreviewPixmap(QPixmap::fromImage(m_data.curImage));
    else
        emit sig_imageConverToSVG(m_data.curImagePath, 9, true);
}

IMAGE_DATA ConverItem::getImageData()
{
    if (m_type == 1) {
        QFile file(m_data.svgPath);
        // A failed open or a short write is at most logged, and the record is returned either way.
        // Truncation means an empty svgData leaves an empty file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qCWarning(lcUpload) << "ConverItem Failed to open file.";
            qCDebug(lcUpload) << file.errorString();
        } else if (file.write(m_data.svgData) == m_data.svgData.size()) {
            qCDebug(lcUpload) << "Data successfully written to the file.";
        }
    }
    return m_data;
}

// Takes over just four fields of the first result, so the rest of the card's record survives. An
// empty list falls back to the card's own record, which shows its current image, and
// sig_converSuccess still goes out.
void ConverItem::setConvertResult(const QList<IMAGE_DATA>& list)
{
    const IMAGE_DATA result = list.isEmpty() ? m_data : list.first();
    m_data.svgData = result.svgData;
    m_data.svgPath = result.svgPath;
    m_data.color = result.color;
    m_data.curImage = result.curImage;
    setPreviewPixmap(QPixmap::fromImage(m_data.curImage));
    emit sig_converSuccess();
}

void ConverItem::setPreviewPixmap(const QPixmap& pixmap)
{
    m_preview = pixmap;
    showPreview();
}

void ConverItem::showPreview()
{
    if (m_preview.isNull())
        return;
    if (QMovie* old = m_pImageLabel->movie()) {
        m_pImageLabel->setMovie(nullptr);
        old->deleteLater();
    }
    // Scales from the stored original each time, so repeated resizing does not add up blur.
    m_pImageLabel->setPixmap(m_preview.scaled(m_pImageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ConverItem::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    showPreview();
}

void ConverItem::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    // A pixmap set before the card was laid out was scaled to the label's early size, so it is
    // fitted again here.
    showPreview();
}
