/*
 * Builds a library card and fills it from an image record, decoding the thumbnail at once for a
 * local image and downloading it for a cloud one. setImageInfo stores the record and starts
 * getThumbnailFile, and both routes end in showThumbnail. The loaded flag lets showEvent try again
 * after a failed download, while the pending flag keeps a second request from starting. Clicks
 * only send the stored record out by signal. The static thumbnail helpers use no card state, so
 * the detail popup shares them.
 */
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
    setObjectName(QStringLiteral("UPLOAD_DETAIL_PB"));
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 16);
    layout->setSpacing(16);
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setFixedSize(195, 204);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pImageLabel, 0, Qt::AlignCenter);
    auto* line = new QFrame(this);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("border: 2px solid #EAEAEA;"));
    layout->addWidget(line);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 0, 12, 0);
    bottom->setSpacing(20);
    QFont nameFont = font();
    nameFont.setPixelSize(14);
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setFont(nameFont);
    m_pNameLabel->setAlignment(Qt::AlignCenter);
    // The row's width less its margins, spacing and the delete icon.
    m_pNameLabel->setFixedWidth(kWidth - 24 - 20 - 15);
    m_pDeleteBtn = new QPushButton(this);
    m_pDeleteBtn->setFixedSize(15, 15);
    m_pDeleteBtn->setIcon(QIcon(QStringLiteral(":/images/upload_page/delete.png")));
    m_pDeleteBtn->setIconSize(QSize(15, 15));
    m_pDeleteBtn->setStyleSheet(QStringLiteral("background:none;border:none;"));
    m_pDeleteBtn->setCursor(Qt::PointingHandCursor);
    m_pDeleteBtn->setToolTip(tr("cut_Delete"));
    bottom->addWidget(m_pNameLabel);
    bottom->addStretch();
    bottom->addWidget(m_pDeleteBtn);
    layout->addLayout(bottom);

    m_pAddBtn = new QPushButton(this);
    // Placed by hand at x = 227 - 10 - 26 = 191, outside the layout, so it floats over the
    // thumbnail's corner; raise() below keeps it on top.
    m_pAddBtn->setGeometry(kWidth - 10 - 26, 10, 26, 26);
    m_pAddBtn->setIcon(QIcon(QStringLiteral(":/images/upload_page/add.png")));
    m_pAddBtn->setIconSize(QSize(26, 26));
    m_pAddBtn->setStyleSheet(QStringLiteral("background:none;border:none;"));
    m_pAddBtn->setCursor(Qt::PointingHandCursor);
    m_pAddBtn->setToolTip(tr("cut_AddToCanvas"));
    m_pAddBtn->raise();
    // m_info is read at the click, so the signal carries the latest record, not the one present
    // when the card was built.
    connect(m_pAddBtn, &QPushButton::clicked, this, [this] { emit sig_addImageDetailInfo(m_info); });
    connect(m_pDeleteBtn, &QPushButton::clicked, this, [this] { emit sig_deleteImage(m_info); });
}

void ImageDetailItem::setImageInfo(const SourceImageInfo& info)
{
    m_info = info;
    // The label's width was fixed at 227 - 24 - 20 - 15 = 168 pixels, so the name can be shortened
    // before the card is ever laid out. The tooltip keeps the full name.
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
    // The size is checked before readAll, so an oversized file is never read into memory; it gives
    // a null pixmap, as a missing file does.
    if (file.open(QIODevice::ReadOnly) && file.size() <= KLHttp::kPictureReplyBytes) {
        pixmap = QPixmap::fromImage(ImgLoader::decodeBytes(file.readAll(), kThumbnailSide));
    }
    return pixmap;
}

void ImageDetailItem::fetchThumbnail(QObject* owner, const QString& url,
                                     const std::function<void(bool, const QPixmap&)>& done)
{
    auto* http = new KLHttp(owner, false);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->setMaxReplyBytes(KLHttp::kPictureReplyBytes);
    // With owner as the context, neither handler runs once owner is destroyed, so done may safely
    // capture it. The request is released with deleteLater because its own signal is still being
    // delivered here.
    QObject::connect(http, &KLHttp::signalReceiveResults, owner, [http, done](const QString&, const QByteArray& body) {
        http->deleteLater();
        // Checked against the picture cap from its header, decoded small.
        done(true, QPixmap::fromImage(ImgLoader::decodeBytes(body, kThumbnailSide)));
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
    // Fits the picture inside the label without distortion: 512 by 256 becomes 195 by 97 in the
    // 195 by 204 label. A null pixmap clears the label.
    m_pImageLabel->setPixmap(pixmap.isNull() ? QPixmap()
                                             : pixmap.scaled(m_pImageLabel->size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
}

void ImageDetailItem::getThumbnailFile()
{
    // A local card prefers the thumbnail already in the record and reads the file only without
    // one. It counts as loaded even when nothing could be read, so showEvent does not try again.
    if (!m_bCloud) {
        showThumbnail(m_info.thumbnail.isNull() ? readLocalThumbnail(m_info.thumbnailFileUrl) : m_info.thumbnail);
        m_bThumbnailLoaded = true;
        return;
    }
    if (m_bThumbnailPending)
        return;
    // Set before the timer starts, so a showEvent that comes right after setImageInfo does not
    // start a second download. The URL is read when the timer fires.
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
    // The pressed widget receives the release even when the pointer has left it, so the rect test
    // drops a press that was dragged off the card.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit sig_showImageDetailInfo(m_info);
    QFrame::mouseReleaseEvent(event);
}
