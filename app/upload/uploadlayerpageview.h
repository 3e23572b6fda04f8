#pragma once

#include "imagedata.h"
#include <QList>
#include <QPointer>
#include <QWidget>

class LayerButton;
class LayerListButton;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLayout;
class QScrollArea;
class QScrollBar;
class QStackedWidget;
class QThread;
class TabButtons;
class UploadCanvasView;
namespace Kalvo {
class KLFlowLayout;
}

// The upload wizard's colour-layer page: a single-layer result or one of the
// multi-colour variants (1 to 9 colours, arriving one by one), shown with
// all layers stacked on the canvas, spread out in a grid or one alone; the
// chosen result is written to its SVG file and handed to the wizard.
class UploadLayerPageView : public QWidget
{
    Q_OBJECT
public:
    explicit UploadLayerPageView(QWidget* parent = nullptr);
    ~UploadLayerPageView() override;

    void setImageData(const IMAGE_DATA& data);
    // False on the single-layer tab until its result has arrived.
    bool canConfirm() const;

    // Read access for the wizard and for tests.
    IMAGE_DATA currentImageData() const { return m_curImageData; }
    IMAGE_DATA singleImageData() const { return m_singleImageData; }
    int tabIndex() const { return m_nTabIndex; }
    QList<QAbstractButton*> variantButtons() const { return m_listBtns; }
    QButtonGroup* layerButtonGroup() const { return m_pLayerBtnGroup; }
    TabButtons* tabButtons() const { return m_pTabButtons; }
    UploadCanvasView* canvasView() const { return m_pCanvasView; }
    QStackedWidget* stackedWidget() const { return m_pStackedWidget; }
    QFrame* bottomFrame() const { return m_pBottomFrame; }
    QFrame* listPanel() const { return m_pListPanel; }
    QFrame* loadingFrame() const { return m_pLoadingFrame; }
    QScrollBar* layerScrollBar() const { return m_pLayerScrollBar; }
    QScrollArea* layerScrollArea() const { return m_pLayerScrollArea; }
    LayerButton* stackButton() const { return m_pStackBtn; }
    LayerButton* distributeButton() const { return m_pDistributeBtn; }
    Kalvo::KLFlowLayout* layerGrid() const { return m_pMultiFlowLayout; }
    // Splits a multi-colour SVG into one record per colour layer.
    static QList<IMAGE_DATA> splitColorLayers(const IMAGE_DATA& data, const QStringList& colors);
    // One layer with its rendering scaled for the bar's button and the grid's tile.
    struct LayerPreview
    {
        IMAGE_DATA layer;
        QImage icon;
        QImage tile;
    };
    // The split with those previews, all drawn on the calling (pool) thread.
    static QList<LayerPreview> splitWithPreviews(const IMAGE_DATA& data, const QStringList& colors);

public slots:
    void slot_next();
    void slot_uploadLocal();
    void slot_prev();
    void slot_imageConverResult(IMAGE_DATA result);
    void slot_imageToSVGResult(QList<IMAGE_DATA> imageDataList);
    // After a sign-in (or a skipped one) while the page is shown.
    void onLoginOrSkipLoginOccurs();

signals:
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void loginFromInvalidLogin();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_imageConverToSVG(QString imagePath, int count, bool isSelectSingle = false);
    void sig_imageConverSingleToSVG(QString imagePath, int count, bool isSelectSingle = false);
    void sig_uploadSvg(QString name, QString filePath, IMAGE_DATA baseImageData);
    void sig_uploadLocalSvg(IMAGE_DATA baseImageData);
    // Whether the wizard's confirm button may be used.
    void sig_confirmEnabled(bool enabled);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slot_colorData(IMAGE_DATA imageData);
    void slot_layerBtnClicked(QAbstractButton* btn);
    void slot_updateLayer(int index);

private:
    void querySingleLayer(const IMAGE_DATA& rec);
    void queryMultiLayer(const IMAGE_DATA& rec);
    void rebuildLayerBar(const IMAGE_DATA& rec);
    void showLayerButtons(const QList<LayerPreview>& previews);
    // A variant marked without a click: taken unless it shows the same layers.
    void chooseVariant(LayerListButton* button);
    void takeVariant(const IMAGE_DATA& imageData, LayerListButton* button);
    void onSingleResult(const IMAGE_DATA& result, QThread* thread);
    void onLayerItemChosen(IMAGE_DATA data);
    void updateScrollBarVisible();
    void updateBottomBarGeometry();
    void syncLayerScrollBar();
    void clearLayout(QLayout* layout);
    bool writeSvg(const QString& path, const QByteArray& svg);
    void withBase(IMAGE_DATA& data) const;

    IMAGE_DATA m_baseImageData;
    IMAGE_DATA m_curImageData;
    IMAGE_DATA m_singleImageData;
    IMAGE_DATA m_multiImageData;
    QScrollArea* m_pMultiScrollArea;
    QStackedWidget* m_pStackedWidget;
    Kalvo::KLFlowLayout* m_pMultiFlowLayout;
    QHBoxLayout* m_pLayerRowLayout;
    QButtonGroup* m_pLayerBtnGroup = nullptr;
    Kalvo::KLFlowLayout* m_pListFlowLayout;
    UploadCanvasView* m_pCanvasView;
    TabButtons* m_pTabButtons;
    QFrame* m_pBottomFrame;
    QFrame* m_pListPanel;
    QScrollArea* m_pLayerScrollArea;
    QScrollBar* m_pLayerScrollBar;
    LayerButton* m_pDistributeBtn;
    LayerButton* m_pStackBtn;
    QList<QAbstractButton*> m_listBtns;
    int m_nTabIndex = 1;
    QFrame* m_pLoadingFrame;
    QButtonGroup* m_pListBtnGroup = nullptr;
    QMetaObject::Connection m_areaToBar;
    int m_barGeneration = 0;       // layer bar rebuilds; older splits are dropped
    bool m_singlePending = false;  // a single-layer conversion is running
    QList<QPointer<QThread>> m_singleThreads;
    QList<QImage> m_layerTiles;    // the grid's tiles of the bar's layers
};
