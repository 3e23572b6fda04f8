#pragma once

#include "makerecords.h"
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QTransform>
#include <QWidget>

class ShadowLabel;
class QPainter;

// Shows one cutting mat with the elements placed on it: zoom and scroll, the
// paper and work area, re-placement inside the work area and mirroring. Setters
// only change state and set paint flags; the next paint rebuilds the cached mat
// image, re-places the elements and recomputes the pens, in that order.
class CanvasView : public QWidget
{
    Q_OBJECT
public:
    CanvasView(QWidget* parent, int plateStyle);
    ~CanvasView() override;

    void setPlateIndex(int plateStyle);
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate);
    void setPaperData(const STRUCT_PAPER_DATA& paper, bool relayout);
    void setPlateSize(double width, double height);
    void setPaperMode(bool on);
    bool isPaperMode() const;
    void setElementDatas(const QMap<int, ELEMENT_INFO>& elements);
    void resetElementDatas(const QMap<int, ELEMENT_INFO>& elements);
    QMap<int, ELEMENT_INFO> getElementDatas() const;
    void setZoom(int percent);
    int getZoom() const;
    QTransform getTransform() const;
    QRectF getPlateViewRect() const;
    // The view rectangle: the mat's drawn rectangle in widget coordinates,
    // moved by moveCanvas (the scroll bars are set from it).
    QRectF getViewRect() const;
    void moveCanvas(float dx, float dy);
    void updateViewRect();
    void mirrorElements();
    void setMoveEnabled(bool on);
    void setFitOnShow(bool on);

    ADAPTER_SIZES_DATA getPaperSizeByName(const QString& name) const;
    ADAPTER_SIZES_DATA getWorkSizeByName(const QString& name) const;

    // Read-only state for the hosts and the tests.
    QRectF workRect() const { return m_workRect; }
    QRectF matRect() const { return m_matRect; }
    QMap<int, QList<QRectF>> cardCellRects() const { return m_cardCellRects; }
    QImage canvasImage() const { return m_canvasImage; }
    QPixmap cardPixmap() const { return m_cardPixmap; }
    int plateStyle() const { return m_plateStyle; }
    STRUCT_BASE_PLATE_DATA plateData() const { return m_plateData; }
    QSizeF plateSize() const { return QSizeF(m_plateWidth, m_plateHeight); }
    QSizeF paperSize() const { return QSizeF(m_paperWidth, m_paperHeight); }
    ELEMENT_INFO currentElement() const { return m_currentElement; }
    ShadowLabel* shadowLabel() const { return m_pShadowLabel; }
    bool isHovered() const { return m_bHover; }
    int dragMode() const { return m_dragMode; }
    double rotateStartAngle() const { return m_rotateStartAngle; }

public slots:
    void slot_rotate();
    void slot_addMovePlate();
    void slot_hideElement();
    void slot_showElement(int index);

signals:
    void sig_movePlate(int index);
    void sig_hideElementInfo(ELEMENT_INFO info);
    void sig_updateElementData(QMap<int, ELEMENT_INFO> data);
    void sig_canvasScale(int scale);
    void sig_scrollBarMaxValueChange(int hValue, int vValue);
    void sig_vBarValueChange(int vValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Geometry (canvasview.cpp).
    void placeBase();
    void zoomAbout(const QPointF& point, double factor);
    QPointF widgetCentre() const;
    void updatePlateViewRect();
    void clampView();
    void placePanelBesideSelection();
    void placePanel(const ELEMENT_INFO& element);
    void updateCardPixmap();
    void applyGeneralPlate(double height);
    bool isCardKind() const;

    // Drawing (canvasview_paint.cpp).
    void drawCanvasImage();
    void updateMatGeometry();
    void drawPlainMat(QPainter& painter, const QColor& gridColour);
    void drawRulers(QPainter& painter, const QColor& gridColour);
    void drawFamilyIcons(QPainter& painter);
    void drawRegistrationMarks(QPainter& painter);
    void drawSingleCard(QPainter& painter, const QColor& gridColour);
    void drawFourCard(QPainter& painter);
    void drawEntry(QPainter& painter, const PATH_INFO& entry) const;
    void updateElementPens();

    // Pointer and wheel (canvasview_pointer.cpp).
    bool selectedElement(int& key, ELEMENT_INFO& element) const;
    void showPanelBeside(const ELEMENT_INFO& element);
    void dragSelected(const QPointF& from, const QPointF& to, const QPointF& at);
    void turnSelected();
    void releaseSelected();
    void switchCardCell(const QPointF& at);
    void ensureElementVisible(ELEMENT_INFO element);
    void panView(const QTransform& shift);

    // Re-placement and mirroring (canvasview_layout.cpp).
    void relayoutElements();

    QRectF m_plateViewRect;
    QTransform m_transform;
    int m_plateStyle = 0;
    STRUCT_BASE_PLATE_DATA m_plateData;
    STRUCT_PAPER_DATA m_paperData;
    QRectF m_workRect;
    QMap<int, QList<QRectF>> m_cardCellRects;
    QRectF m_matRect;
    QImage m_canvasImage;
    QRectF m_viewRect;
    QRectF m_imageRect;
    QMap<int, ELEMENT_INFO> m_elementMap;
    double m_plateWidth = 0.0;
    double m_plateHeight = 0.0;
    double m_paperWidth = 0.0;
    double m_paperHeight = 0.0;
    ShadowLabel* m_pShadowLabel = nullptr;
    ELEMENT_INFO m_currentElement;
    bool m_bMoveEnabled = true;
    QPointF m_viewCenter;
    int m_zoom = 100;
    bool m_bRedrawCanvas = false;
    bool m_bRelayoutPaper = false;
    bool m_bElementsChanged = false;
    bool m_bPaperMode = false;
    bool m_bHover = false;
    bool m_bFitOnShow = false;
    QPixmap m_cardPixmap;

    // Pointer state: positions in widget pixels; drag mode 0 idle, 1 moving,
    // 3 turning the selected element.
    QPointF m_cursorPos;
    QPointF m_panStartPos;
    QPointF m_lastPos;
    int m_dragMode = 0;
    double m_rotateStartAngle = 0.0;

    // Rectangles of the last rebuild that the drawing needs besides the
    // members above (mat units).
    QRectF m_usableRect;
    QRectF m_paperRect;
    QRectF m_markRect;
};
