#pragma once

#include "uiparts_global.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLayout;
class QPropertyAnimation;
class QPushButton;
class QTimer;

namespace Kalvo {

// A banner that shows its pictures one after the other with a cross-fade
// every 2 seconds, with indicator buttons at the bottom and turn buttons at
// its sides while the pointer is over it. In pixmap mode a click opens the
// web link of the picture shown.
class UIPARTS_EXPORT KLCarouselImageWindow : public QWidget
{
    Q_OBJECT
public:
    enum ImageLoadType {
        LoadFromPath = 0,
        LoadFromPixmap = 1,
    };

    explicit KLCarouselImageWindow(QWidget* parent = nullptr);
    ~KLCarouselImageWindow() override;

    void setImageList(const QStringList& paths);
    void addImage(QString path);
    void addPixmap(const QPixmap& pixmap);
    void addImageLinkUrl(const QString& url);
    // Used by the next startPlay.
    void setTagBtnSize(const QSize& size);
    void setImageLoadType(ImageLoadType type);
    // Builds the indicators and starts the show.
    void startPlay();
    // Stops and empties the banner.
    void resetBannerInfo();

public slots:
    void onImageChangeTimeout();
    void onImageSwitchButtonClicked(int buttonId);
    void onImageTurnDirectionButtonClicked(int buttonId);
    void setTurnDirectionBtnState();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initUI();
    void initChangeImageButton();
    void clearLayout(QLayout* layout, bool deleteWidgets);
    int count() const;
    QPixmap pictureAt(int index) const;
    void checkIndicator(int index);

    QStringList m_paths;
    QList<QPixmap> m_pixmaps;
    QStringList m_links;
    QTimer* m_timer = nullptr;
    QSize m_tagSize = QSize(10, 10);
    int m_index = 0;
    QPixmap m_outgoing;
    QPixmap m_incoming;
    QPropertyAnimation* m_animation = nullptr;
    QList<QPushButton*> m_indicators;
    QButtonGroup* m_indicatorGroup = nullptr;
    QPushButton* m_leftButton = nullptr;
    QPushButton* m_rightButton = nullptr;
    bool m_hovered = false;
    QHBoxLayout* m_indicatorLayout = nullptr;
    ImageLoadType m_loadType = LoadFromPath;
};

}
