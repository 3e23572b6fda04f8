#include "imagedetailitem.h"
#include "imgloader.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "uploadlog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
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
    m_bThumbnailLoaded = false;
    getThumbnailFile();
}

QPixmap ImageDetailItem::readLocalThumbnail(const QString& path)
{
    QPixmap pixmap;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= KLHttp::kPictureReplyBytes) {
        const QByteArray bytes = file.readAll();
        if (ImgLoader::sizeAllowed(ImgLoader::headerSize(bytes)))
            pixmap.loadFromData(bytes);
    }
    return pixmap;
}

void ImageDetailItem::fetchThumbnail(QObject* owner, const QString& url,
                                     const std::function<void(bool, const QPixmap&)>& done)
{
    auto* http = new KLHttp(owner, false);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->setMaxReplyBytes(KLHttp::kPictureReplyBytes);
    QObject::connect(http, &KLHttp::signalReceiveResults, owner, [http, done](const QString&, const QByteArray& body) {
        http->deleteLater();
        QPixmap pixmap;
        // Checked against the picture cap from its header before decoding.
        if (ImgLoader::sizeAllowed(ImgLoader::headerSize(body)))
            pixmap.loadFromData(body);
        done(true, pixmap);
    });
    QObject::connect(http, &KLHttp::signalHttpError, owner, [http, done](const QString& error) {
        http->deleteLater();
        qCWarning(lcUpload) << "getThumbnailFile:" << error;
        done(false, QPixmap(QStringLiteral(":/images/upload_page/default.png")));
    });
    http->get(QStringLiteral("HTTP_REQUEST_IMAGE_THUMBNAIL_QUERY"), url);
}

void ImageDetailItem::showThumbnail(const QPixmap& pixmap)
{
    m_pImageLabel->setPixmap(pixmap.scaled(m_pImageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ImageDetailItem::getThumbnailFile()
{
    if (!m_bCloud) {
        showThumbnail(m_info.thumbnail.isNull() ? readLocalThumbnail(m_info.thumbnailFileUrl) : m_info.thumbnail);
        m_bThumbnailLoaded = true;
        return;
    }
    if (m_bThumbnailPending)
        return;
    m_bThumbnailPending = true;
    QTimer::singleShot(10, this, [this] {
        fetchThumbnail(this, m_info.thumbnailFileUrl, [this](bool ok, const QPixmap& pixmap) {
            m_bThumbnailPending = false;
            m_bThumbnailLoaded = ok;
            showThumbnail(pixmap);
        });
    });
}

void ImageDetailItem::showEvent(QShowEvent* event)
{
    qCDebug(lcUpload) << "====ImageDetailItem::showEvent====";
    if (!m_bThumbnailLoaded)
        getThumbnailFile();
    QFrame::showEvent(event);
}

void ImageDetailItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit sig_showImageDetailInfo(m_info);
    QFrame::mouseReleaseEvent(event);
}
