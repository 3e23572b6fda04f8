#pragma once

#include "imagedata.h"
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QTransform>
#include <functional>

class AerialView;
class ImageProcess;
class QLineEdit;
class QPushButton;
class QThread;

// The upload wizard's image canvas: one record's current image fitted over a
// checkerboard, with zoom (buttons, typed percentage, Ctrl+wheel), scrolling
// and panning, the original shown while a button is held, an overview while
// zoomed in, and the editing tools: crop frames, erase and restore brushes
// and the matting click.
class UploadCanvasView : public QFrame
{
    Q_OBJECT
public:
    explicit UploadCanvasView(QWidget* parent = nullptr);
    ~UploadCanvasView() override;

    void setImageData(IMAGE_DATA data);
    IMAGE_DATA imageData();
    void setBaseImage(QImage image);
    void clear();
    void setToolsVisible(bool visible);
    void setViewMode(bool interactive);
    void setAerialViewEnabled(bool enabled);
    void setCheckerboardVisible(bool visible);
    void setCheckerSize(int size);
    float canvasScale() const;
    void scaleCanvas(float factor);
    void showSvgFile(const QString& path);

    void setManualType(int type);
    void setBrushWidth(float width);
    void applyCrop();
    void resetTool();

    // Pixels of first that equal second's in all four channels become
    // transparent; the others keep first's value.
    static QImage diffImage(const QImage& first, const QImage& second);
    // Scaling by s about the point c.
    static QTransform scaleAbout(const QPointF& c, qreal s);

    // Read access for the page and for tests.
    QImage canvasImage() const { return m_image; }
    QTransform viewTransform() const { return m_transform; }
    float baseScale() const { return m_fBaseScale; }
    QRectF cropRect() const { return m_cropRect; }
    QRectF imageBox() const;
    int manualType() const { return m_nManualType; }
    int cursorType() const { return m_nCursorType; }
    float brushWidth() const { return m_fBrushWidth; }
    QRect lastCropRect() const { return m_lastCropRect; }
    AerialView* aerialView() const { return m_pAerialView; }
    QPushButton* originalButton() const { return m_pOriginalBtn; }
    QLineEdit* scaleEdit() const { return m_pScaleEdit; }
    QPushButton* zoomInButton() const { return m_pInBtn; }
    QPushButton* zoomOutButton() const { return m_pOutBtn; }
    QFrame* toolFrame() const { return m_pToolFrame; }
    // The image-space part of the image that the canvas shows.
    QRect visibleImageRect() const;
    // Matting runs open (clicked and not yet answered).
    int openMattingRuns() const;

signals:
    void sig_canvasScale(float scale);
    void sig_saveAction();
    void sig_choseMatting();
    void sig_eraseMatting();
    void sig_imageMatting(QPoint pt, IMAGE_DATA imageData);
    void sig_showLoading(bool bShow);
    void sig_replaceAction();

public slots:
    void slot_showOriginalImage();
    void slot_showEditImage();
    void slot_canvasScale(float scale);
    void slot_canvasIn();
    void slot_canvasOut();
    void slot_scaleEditingFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Fitting and the visible part.
    void setCanvasImage(const QImage& image);
    qreal viewScale() const;
    QRect visiblePart() const;
    bool isZoomedIn() const;
    void refreshOverview();
    void refreshOverviewRect();
    bool takeBackIfHidden(const QTransform& before, const QRectF& cropBefore, QRect* hiddenPart = nullptr);
    void panCanvas(int dx, int dy);
    void placeOverlays();
    // Runs a zoom handler; when its step is taken back, the percentage and
    // the buttons return to what they showed.
    void zoomFromBar(const std::function<void()>& handler);
    void zoomIn();
    void zoomOut();
    void zoomToTyped();
    void drawOriginal(QPainter& painter);

    // Tools and crop frame.
    void setCursorType(int kind);
    QHash<int, QPainterPath> handleAreas() const;
    int handleAt(const QPointF& pos) const;
    void drawCropOverlay(QPainter& painter);
    void dragHandle(const QPointF& pt);
    void moveFrame(const QPointF& pt);

    // Brushes, matting and wheel.
    void eraseStroke(QPainterPath segment);
    void restoreStroke(QPainterPath segment);
    QImage strokeMask(const QPainterPath& segment, QRect* area) const;
    bool mattingClick(const QPointF& pos);
    void startMatting(const QPoint& pixel);
    void onMattingResult(IMAGE_DATA result);
    void zoomByWheel(QWheelEvent* event);
    void scrollByWheel(QWheelEvent* event);

    int m_nCheckerSize = 20;
    bool m_bAerialEnabled = false;
    QRectF m_imageRect;
    QImage m_image;
    QTransform m_transform;          // image to widget
    QPointF m_lastPos;
    float m_fBrushWidth = 50.0f;     // widget pixels
    QPainterPath m_strokePath;
    float m_fBaseScale = 1.0f;       // view scale of the last fit (100 %)
    float m_fScale = 1.0f;           // view scale / m_fBaseScale
    bool m_bShowChecker = true;
    bool m_bShowThirds = false;
    QRectF m_cropRect;               // widget coordinates
    QRect m_lastCropRect;            // pixels of the image it was cut from
    int m_nManualType = -1;
    QHash<int, QPainterPath> m_handleMap;
    IMAGE_DATA m_imageData;
    AerialView* m_pAerialView = nullptr;
    QPushButton* m_pOriginalBtn = nullptr;
    QLineEdit* m_pScaleEdit = nullptr;
    QPushButton* m_pInBtn = nullptr;
    QPushButton* m_pOutBtn = nullptr;
    QFrame* m_pToolFrame = nullptr;
    int m_nCursorType = 0;
    bool m_bCanOperate = true;
    bool m_bShowOriginal = false;
    QImage m_baseImage;

    // Matting: one worker thread per run; clicks made while a run is open
    // wait and go to a worker of their own once the image holds the answer.
    QList<QPointer<QThread>> m_mattingThreads;
    QList<QPoint> m_pendingMatting;
    bool m_bMattingOpen = false;
    bool m_bStepTakenBack = false;   // the last zoom step was taken back
};
