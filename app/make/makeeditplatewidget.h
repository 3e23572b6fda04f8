/*
 * Declares the editor's calls, its child widgets and the state that joins them. A caller sets the
 * paper mode, then the data, gives the source index before any Save, and waits for
 * sig_elementData. The accessors hand out child widgets that the editor still owns.
 */
#pragma once

#include "makerecords.h"

#include <QFrame>
#include <QMap>

class CanvasView;
class QPushButton;
class QScrollBar;

// The plate editor: one mat in a larger mat view with its own zoom and scroll
// bars. It works on copies; Save reports the edited map with the mat's index,
// Cancel, the close button and Escape discard.
class MakeEditPlateWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MakeEditPlateWidget(QWidget* parent = nullptr);

    void setPaperMode(bool paperMode);
    void initData(STRUCT_BASE_PLATE_DATA plate, STRUCT_PAPER_DATA paper, ADAPTER_SIZES_DATA plateSize,
                  float width, float height, QMap<int, ELEMENT_INFO> elements);
    // plateIndex is handed back unchanged in sig_elementData.
    void setSourceCard(int plateIndex, int cardCount);

    CanvasView* canvasView() const { return m_pCanvasView; }
    QScrollBar* verticalBar() const { return m_pVScrollBar; }
    QScrollBar* horizontalBar() const { return m_pHScrollBar; }
    QFrame* zoomFrame() const { return m_pZoomFrame; }
    QPushButton* scaleLabel() const { return m_pScalePb; }
    QPushButton* zoomInButton() const { return m_pZoomInPb; }
    QPushButton* zoomOutButton() const { return m_pZoomOutPb; }
    QPushButton* closeButton() const { return m_pClosePb; }
    QPushButton* cancelButton() const { return m_pCancelPb; }
    QPushButton* saveButton() const { return m_pSavePb; }

signals:
    // Sent by each Save, with the elements as the canvas then holds them.
    void sig_elementData(int index, QMap<int, ELEMENT_INFO> infoData);

public slots:
    void slot_okPbClicked();
    void slot_canvasVBarValueChanged(int value);
    void slot_canvasHBarValueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildZoomFrame();
    void onCanvasScale(int scale);
    void onScrollRange(int hValue, int vValue);
    void onWheel(int delta);
    void zoomBy(int step);
    void showScale(int scale);
    void updateZoomButtons(int scale);
    void connectBars(bool on);

    CanvasView* m_pCanvasView = nullptr;
    // Last vertical bar value passed on to the canvas; the next change is sent as the difference
    // from it. m_hBarValue does the same for the horizontal bar.
    int m_vBarValue = 0;
    QScrollBar* m_pVScrollBar = nullptr;
    int m_hBarValue = 0;
    QScrollBar* m_pHScrollBar = nullptr;
    QFrame* m_pZoomFrame = nullptr;
    // A button used as the label; its scale property holds the current zoom number.
    QPushButton* m_pScalePb = nullptr;
    QPushButton* m_pZoomInPb = nullptr;
    QPushButton* m_pZoomOutPb = nullptr;
    QPushButton* m_pClosePb = nullptr;
    QPushButton* m_pCancelPb = nullptr;
    QPushButton* m_pSavePb = nullptr;
    // Stays -1 until setSourceCard is called.
    int m_plateIndex = -1;
    // Last reported or saved zoom, which showEvent puts on the label.
    int m_lastZoom = 100;
};
