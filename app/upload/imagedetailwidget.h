#pragma once

#include "sourceimageinfo.h"
#include <QFrame>

class QLabel;
class QPushButton;

// The detail popup of one library image: its thumbnail, name and material
// number (copied by a click), with buttons that add it to the canvas or
// delete it. It is made per opening and deletes itself when closed.
class ImageDetailWidget : public QFrame
{
    Q_OBJECT
public:
    // type 0: a local image; otherwise a cloud image.
    ImageDetailWidget(QWidget* parent, int type);

    static constexpr int kWidth = 454;
    static constexpr int kMinHeight = 368;

    void setImageInfo(const SourceImageInfo& info);
    SourceImageInfo imageInfo() const { return m_info; }

    // Read access for the page and for tests.
    QLabel* thumbnailLabel() const { return m_pImageLabel; }
    QLabel* nameLabel() const { return m_pNameLabel; }
    QPushButton* idButton() const { return m_pIdBtn; }
    QPushButton* addButton() const { return m_pAddBtn; }
    QPushButton* deleteButton() const { return m_pDeleteBtn; }
    QPushButton* closeButton() const { return m_pCloseBtn; }

signals:
    void sig_addTcanvas(SourceImageInfo info);
    void sig_deleteImage(SourceImageInfo info);
    void sig_close();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void getThumbnailFile();
    void showThumbnail(const QPixmap& pixmap);
    void placeCloseButton();

    int m_nType;
    SourceImageInfo m_info;
    QLabel* m_pImageLabel;
    QLabel* m_pNameLabel;
    QPushButton* m_pIdBtn;
    QPushButton* m_pDeleteBtn;
    QPushButton* m_pAddBtn;
    QPushButton* m_pCloseBtn;
};
