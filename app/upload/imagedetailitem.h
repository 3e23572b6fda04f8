#pragma once

#include "sourceimageinfo.h"
#include <QFrame>

class QLabel;
class QPushButton;

// A card of the image library: the thumbnail and name of one image, with
// buttons that add it to the canvas or delete it.
class ImageDetailItem : public QFrame
{
    Q_OBJECT
public:
    explicit ImageDetailItem(QWidget* parent = nullptr, bool cloud = false);

    void setImageInfo(const SourceImageInfo& info);
    SourceImageInfo imageInfo() const { return m_info; }
    QPushButton* addButton() const { return m_pAddBtn; }
    QPushButton* deleteButton() const { return m_pDeleteBtn; }
    QLabel* nameLabel() const { return m_pNameLabel; }

signals:
    void sig_showImageDetailInfo(SourceImageInfo info);
    void sig_addImageDetailInfo(SourceImageInfo info);
    void sig_deleteImage(SourceImageInfo info);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_bCloud;
    SourceImageInfo m_info;
    QLabel* m_pImageLabel;
    QLabel* m_pNameLabel;
    QPushButton* m_pAddBtn;
    QPushButton* m_pDeleteBtn;
};
