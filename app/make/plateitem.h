#pragma once

#include "makerecords.h"

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QTransform>
#include <QVariant>

class QLabel;

// One button of the move-to-mat popup. A mat button (no icon) shows a
// 113 x 120 thumbnail of its mat with the elements, a caption, a tick when
// checked and a framed, dimmed look when the popup's dynamic property
// "enable" (false until set) says the mat cannot take the element. The
// new-mat button (icon set) shows only its icon and caption.
class PlateItem : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kWidth = 135;
    static constexpr int kFaceHeight = 160;
    static constexpr int kMinHeight = 217;
    static constexpr int kThumbWidth = 113;
    static constexpr int kThumbHeight = 120;

    explicit PlateItem(QWidget* parent = nullptr);

    void setData(int index, STRUCT_BASE_PLATE_DATA plateData, ADAPTER_SIZES_DATA adapterSizeData,
                 STRUCT_PAPER_DATA paperData, QMap<int, ELEMENT_INFO> elementInfoMap, bool hasPCType,
                 QString plateType);
    // The caption; the button grows with a wrapping caption, never below 217 px.
    void setText(const QString& text);
    // Makes this the new-mat button.
    void setIcon(const QIcon& icon);
    int getIndex() const { return m_index; }
    // The mat colour; invalid when the record's colour names none.
    QColor getColor() const;
    // False gives the unavailable look; true changes nothing.
    void setEnable(bool enable);
    // The first size of that name in the paper's size list, else 0 x 0.
    ADAPTER_SIZES_DATA findPaperSize(const QString& key) const;

    bool isNewPlateButton() const { return !m_icon.isNull(); }
    bool isAvailable() const { return property("enable").toBool(); }
    QPushButton* faceButton() const { return m_faceButton; }
    QLabel* markLabel() const { return m_markLabel; }
    QLabel* captionLabel() const { return m_captionLabel; }
    QIcon currentIcon() const { return m_icon; }
    QPixmap thumbnail() const { return m_thumbnail; }
    QPixmap cardImage() const { return m_cardImage; }
    // The mat-to-thumbnail transform of the last drawing.
    QTransform thumbnailTransform() const { return m_transform; }
    int thumbnailDraws() const { return m_thumbnailDraws; }

signals:
    void sig_movePlateToast(QString content);

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    void loadCardImage();
    void onToggled(bool checked);
    void showFaceIcon(const QString& path);

    // Thumbnail drawing (plateitem_paint.cpp).
    void drawThumbnail();
    void drawGeneralMat(QPainter& painter, double W, double H, double wa, double ha, const QColor& line);
    void drawGeneralRulers(QPainter& painter, const QRectF& area, double W, double H, const QColor& line);
    void drawNoneMat(QPainter& painter, double W, double H, double wa, double ha);
    void drawSingleCard(QPainter& painter, double W, double H, double wa, double ha);
    void drawFourCard(QPainter& painter, double W, double H, double wa, double ha);
    void drawElements(QPainter& painter);

    QPushButton* m_faceButton = nullptr;
    QLabel* m_markLabel = nullptr;
    QLabel* m_captionLabel = nullptr;
    QIcon m_icon;
    int m_index = 0;
    STRUCT_BASE_PLATE_DATA m_plateData;
    ADAPTER_SIZES_DATA m_adapterSizeData;
    STRUCT_PAPER_DATA m_paperData;
    QMap<int, ELEMENT_INFO> m_elementInfoMap;
    bool m_hasPCType = false;
    QString m_plateType;
    QPixmap m_thumbnail;
    QPixmap m_cardImage;
    QTransform m_transform;
    QImage m_shownImage;          // what the face shows: a new icon only when it changes
    int m_thumbnailDraws = 0;
};
