#pragma once

#include "sourceimageinfo.h"
#include <QFrame>
#include <functional>

class QLabel;
class QPushButton;

// A card of the image library: the thumbnail and name of one image, with
// buttons that add it to the canvas or delete it.
class ImageDetailItem : public QFrame
{
    Q_OBJECT
public:
    explicit ImageDetailItem(QWidget* parent = nullptr, bool cloud = false);

    static constexpr int kWidth = 227;
    static constexpr int kHeight = 292;

    void setImageInfo(const SourceImageInfo& info);
    SourceImageInfo imageInfo() const { return m_info; }
    bool isThumbnailLoaded() const { return m_bThumbnailLoaded; }
    QPushButton* addButton() const { return m_pAddBtn; }
    QPushButton* deleteButton() const { return m_pDeleteBtn; }
    QLabel* nameLabel() const { return m_pNameLabel; }
    QLabel* thumbnailLabel() const { return m_pImageLabel; }

    // Thumbnails are decoded with the longer side at most this, whatever
    // the picture declares (the labels are about 200 pixels).
    static constexpr int kThumbnailSide = 512;
    // A local thumbnail file, checked from its header before decoding; null
    // when missing, unreadable or too large.
    static QPixmap readLocalThumbnail(const QString& path);
    // Downloads a cloud thumbnail for owner (which parents the request);
    // done gets false and the default picture when it cannot be had.
    static void fetchThumbnail(QObject* owner, const QString& url,
                               const std::function<void(bool ok, const QPixmap& pixmap)>& done);

signals:
    void sig_showImageDetailInfo(SourceImageInfo info);
    void sig_addImageDetailInfo(SourceImageInfo info);
    void sig_deleteImage(SourceImageInfo info);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void getThumbnailFile();
    void showThumbnail(const QPixmap& pixmap);

    bool m_bCloud;
    bool m_bThumbnailLoaded = false;
    bool m_bThumbnailPending = false;
    SourceImageInfo m_info;
    QLabel* m_pImageLabel;
    QLabel* m_pNameLabel;
    QPushButton* m_pAddBtn;
    QPushButton* m_pDeleteBtn;
};
