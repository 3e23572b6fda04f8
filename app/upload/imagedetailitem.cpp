#include "imagedetailitem.h"
#include "imgloader.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

ImageDetailItem::ImageDetailItem(QWidget* parent, bool cloud) : QFrame(parent), m_bCloud(cloud)
{
    setObjectName(QStringLiteral("UPLOAD_IMAGE_ITEM"));
    setFixedSize(200, 240);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setFixedSize(180, 150);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pImageLabel);
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setFixedHeight(20);
    layout->addWidget(m_pNameLabel);
    auto* buttons = new QHBoxLayout;
    m_pAddBtn = new QPushButton(tr("cut_AddToCanvas"), this);
    m_pAddBtn->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    m_pDeleteBtn = new QPushButton(tr("cut_Delete"), this);
    m_pDeleteBtn->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    buttons->addWidget(m_pAddBtn);
    buttons->addWidget(m_pDeleteBtn);
    layout->addLayout(buttons);
    connect(m_pAddBtn, &QPushButton::clicked, this, [this] { emit sig_addImageDetailInfo(m_info); });
    connect(m_pDeleteBtn, &QPushButton::clicked, this, [this] { emit sig_deleteImage(m_info); });
}

void ImageDetailItem::setImageInfo(const SourceImageInfo& info)
{
    m_info = info;
    const QFontMetrics metrics(m_pNameLabel->font());
    m_pNameLabel->setText(metrics.elidedText(info.name, Qt::ElideRight, m_pNameLabel->width()));
    m_pNameLabel->setToolTip(info.name);
    QPixmap thumbnail = info.thumbnail;
    if (thumbnail.isNull() && !m_bCloud) {
        // A local thumbnail file, checked from its header before decoding.
        QFile file(info.thumbnailFileUrl);
        if (file.open(QIODevice::ReadOnly) && file.size() <= 64 * 1024 * 1024) {
            const QByteArray bytes = file.readAll();
            if (ImgLoader::sizeAllowed(ImgLoader::headerSize(bytes)))
                thumbnail.loadFromData(bytes);
        }
    }
    if (!thumbnail.isNull())
        m_pImageLabel->setPixmap(
            thumbnail.scaled(m_pImageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ImageDetailItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit sig_showImageDetailInfo(m_info);
    QFrame::mouseReleaseEvent(event);
}
