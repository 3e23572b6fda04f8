#pragma once

#include "makerecords.h"
#include <QPixmap>
#include <QPushButton>
#include <QTransform>

class QLabel;
class QMimeData;

// The card of one plate in the T6 plate grid: a checkable button whose icon
// is a painted thumbnail of the mat, its sheet and elements. A card can be
// dragged onto another card of the same grid to reorder the plates.
class PlatePushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PlatePushButton(QWidget* parent = nullptr);

    void setPlateInfo(int index, STRUCT_BASE_PLATE_DATA plate, ADAPTER_SIZES_DATA plateSize, STRUCT_PAPER_DATA paper,
                      QMap<int, ELEMENT_INFO> elements, QString plateKind, bool paperMode);
    void setElementData(QMap<int, ELEMENT_INFO> elements);
    void setPlateIndex(int index);
    int getPlateIndex() const;
    void hideOverlay();
    void updatePlateBackground();
    ADAPTER_SIZES_DATA findPaperSize(const QString& name) const;

    // The drag data of this card: its format, "index" and its text. Only
    // drag data made so by a card under the same parent is accepted.
    QMimeData* createDragMimeData() const;
    // The picture that travels with the cursor: the grabbed card with the
    // hover blue (222, 241, 254) swapped for a deeper one, corners rounded.
    static QPixmap dragPicture(const QPixmap& grabbed);

    QPixmap thumbnail() const { return m_thumbnail; }
    QTransform thumbnailTransform() const { return m_thumbTransform; }
    QPixmap cardPixmap() const { return m_cardPixmap; }
    QLabel* overlay() const { return m_pOverlay; }
    int thumbnailDraws() const { return m_thumbnailDraws; }

    static const char* const kMimeType;

signals:
    void sig_selectIndex(int index);
    void sig_curIndex(int index, int fromIndex, bool isTop);
    void sig_dropOver(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool isOwnDrag(const QMimeData* mime, QObject* source) const;
    static int draggedIndex(const QMimeData* mime);

    // Thumbnail painting (platepushbutton_paint.cpp).
    void drawCanvasImage();
    bool drawGeneralMat(QPainter& painter, double w, double h);
    void drawGeneralRulers(QPainter& painter, const QRectF& usable);
    void drawNoneMat(QPainter& painter, double w, double h);
    void drawSingleCard(QPainter& painter, double w, double h);
    void drawFourCard(QPainter& painter, double w, double h);
    void drawElements(QPainter& painter);

    bool m_bRedraw = false;
    QPixmap m_thumbnail;
    QMap<int, ELEMENT_INFO> m_elementMap;
    STRUCT_BASE_PLATE_DATA m_plateData;
    ADAPTER_SIZES_DATA m_plateSize;
    STRUCT_PAPER_DATA m_paperData;
    QString m_plateKind;
    int m_plateIndex = 0;
    bool m_bPaperMode = false;
    QPoint m_pressPos;
    QString m_mimeType;
    bool m_bLeft = true;
    QLabel* m_pOverlay = nullptr;
    QPixmap m_cardPixmap;
    QTransform m_thumbTransform;
    double m_matWidth = 0.0;     // W of the last thumbnail, units
    double m_matHeight = 0.0;    // H of the last thumbnail, units
    int m_thumbnailDraws = 0;
};
