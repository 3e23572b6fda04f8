#pragma once

#include <QFrame>
#include <QImage>

class PDFView;
class QLabel;
class QPushButton;
class QScrollBar;

// The product manual page: one tall picture in a PDFView with two scroll bars
// kept in step, and a floating zoom bar (out, percentage, in). Without a
// picture it says that no manual is available, and shows no zoom bar.
class KLPdfWidget : public QFrame
{
    Q_OBJECT
public:
    explicit KLPdfWidget(QWidget* parent = nullptr);

    // Shows the picture from the top, horizontally centred, at 100 %.
    void setImage(QImage image);

    PDFView* view() const { return m_view; }
    QScrollBar* verticalBar() const { return m_vBar; }
    QScrollBar* horizontalBar() const { return m_hBar; }
    QFrame* zoomBar() const { return m_zoomBar; }
    QPushButton* scaleButton() const { return m_scaleButton; }
    QPushButton* zoomInButton() const { return m_zoomInButton; }
    QPushButton* zoomOutButton() const { return m_zoomOutButton; }
    QImage image() const { return m_image; }
    QLabel* noManualNote() const { return m_noManualNote; }

public slots:
    void slot_canvasVBarValueChanged(int value);
    void slot_canvasHBarValueChanged(int value);
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectBars();
    void disconnectBars();
    void onScrollBarMaxValueChange(int hValue, int vValue);
    void onWheelStep(int step);
    void onZoomButton(bool zoomIn);
    void onCanvasScale(float scale);
    void showScale(int scale);
    void placeZoomBar();
    void showNoManualNote();

    PDFView* m_view = nullptr;
    int m_lastVValue = 0;
    QScrollBar* m_vBar = nullptr;
    int m_lastHValue = 0;
    QScrollBar* m_hBar = nullptr;
    QFrame* m_zoomBar = nullptr;
    QPushButton* m_scaleButton = nullptr;   // keeps the scale in its property "scale"
    QPushButton* m_zoomInButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QLabel* m_noManualNote = nullptr;       // over the view while there is no picture
    QImage m_image;
    QMetaObject::Connection m_vBarConnection;
    QMetaObject::Connection m_hBarConnection;
};
