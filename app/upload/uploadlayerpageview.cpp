/*
 * Shows a picture as one layer (tab 0) or as several colour layers (tab 1) and passes the chosen
 * SVG on for upload or local keeping. setImageData starts the page: it rebuilds the layer bar and
 * asks for variants, which arrive one by one as list buttons. Choosing a variant leads through
 * takeVariant to rebuildLayerBar, which splits the SVG on a pool thread; the single layer is
 * converted on a thread of its own at the first visit to its tab. m_curImageData is what gets
 * sent, while m_singleImageData and m_multiImageData remember each tab's picture.
 */
#include "uploadlayerpageview.h"
#include "imageprocess.h"
#include "klflowlayout.h"
#include "kltrack.h"
#include "layerbutton.h"
#include "layeritem.h"
#include "layerlistbutton.h"
#include "tabbuttons.h"
#include "uploadcanvasview.h"
#include "uploadlog.h"
#include "uploadpageresources.h"

#include <QButtonGroup>
#include <QFile>
#include <QFrame>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

UploadLayerPageView::UploadLayerPageView(QWidget* parent) : QWidget(parent)
{
    ensureUploadPageResources();
    registerImageDataTypes();
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    auto* tabFrame = new QFrame(this);
    tabFrame->setObjectName(QStringLiteral("pTabFrame"));
    tabFrame->setStyleSheet(QStringLiteral("QFrame#pTabFrame {background: #FFFFFF;border: 1px solid #EDEFF0;}"));
    auto* tabLayout = new QHBoxLayout(tabFrame);
    tabLayout->setContentsMargins(20, 20, 20, 20);
    tabLayout->addStretch();
    m_pTabButtons = new TabButtons(tabFrame, {tr("cut_Single"), tr("cut_Multi")});
    tabLayout->addWidget(m_pTabButtons);
    tabLayout->addStretch();
    mainLayout->addWidget(tabFrame, 0);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    mainLayout->addLayout(body, 1);

    // The order of the pages matters: the canvas is index 0 and the grid of layer tiles index 1,
    // and the other methods switch by these numbers.
    m_pStackedWidget = new QStackedWidget(this);
    auto* canvasPage = new QFrame(m_pStackedWidget);
    auto* canvasLayout = new QVBoxLayout(canvasPage);
    canvasLayout->setContentsMargins(80, 20, 80, 120);
    m_pCanvasView = new UploadCanvasView(this);
    m_pCanvasView->setToolsVisible(true);
    canvasLayout->addWidget(m_pCanvasView, 1);
    m_pStackedWidget->addWidget(canvasPage);

    m_pMultiScrollArea = new QScrollArea(m_pStackedWidget);
    m_pMultiScrollArea->setWidgetResizable(true);
    m_pMultiScrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pMultiScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pMultiScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMultiScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pMultiScrollArea->setMouseTracking(true);
    auto* gridFrame = new QFrame(m_pMultiScrollArea);
    m_pMultiFlowLayout = new Kalvo::KLFlowLayout(gridFrame, 0, 20, 20);
    m_pMultiFlowLayout->setContentsMargins(80, 40, 80, 120);
    m_pMultiScrollArea->setWidget(gridFrame);
    m_pStackedWidget->addWidget(m_pMultiScrollArea);
    body->addWidget(m_pStackedWidget, 1);

    m_pListPanel = new QFrame(this);
    m_pListPanel->setObjectName(QStringLiteral("pItemBgFrame"));
    m_pListPanel->setFixedWidth(320);
    m_pListPanel->setStyleSheet(QStringLiteral("QFrame#pItemBgFrame {border-left: 1px solid #EDEFF0;}"));
    auto* listLayout = new QVBoxLayout(m_pListPanel);
    listLayout->setContentsMargins(20, 16, 4, 16);
    listLayout->setSpacing(12);
    auto* heading = new QLabel(tr("cut_layer"), m_pListPanel);
    QFont headingFont = heading->font();
    headingFont.setPixelSize(12);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignLeft);
    listLayout->addWidget(heading);
    auto* listArea = new QScrollArea(m_pListPanel);
    listArea->setObjectName(QStringLiteral("UPLOAD_AREA_BAK"));
    listArea->setWidgetResizable(true);
    listArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    listArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listArea->setMouseTracking(true);
    auto* listFrame = new QFrame(listArea);
    listFrame->setObjectName(QStringLiteral("LOGIN_WIDGET"));
    listFrame->setContentsMargins(0, 0, 0, 0);
    listFrame->setMouseTracking(true);
    m_pListFlowLayout = new Kalvo::KLFlowLayout(listFrame, 0, 12, 12);
    m_pListFlowLayout->setContentsMargins(0, 0, 16, 0);
    listArea->setWidget(listFrame);
    listLayout->addWidget(listArea, 1);
    body->addWidget(m_pListPanel, 0);

    // The floating layer bar, placed by hand over the canvas.
    m_pBottomFrame = new QFrame(this);
    m_pBottomFrame->setObjectName(QStringLiteral("MFRAME"));
    m_pBottomFrame->setFixedHeight(86);
    m_pBottomFrame->setStyleSheet(QStringLiteral(
        "QFrame#MFRAME {background-color: #FFFFFF; border: 1px solid #DEE0E0; border-radius: 16px;}"));
    auto* barLayout = new QHBoxLayout(m_pBottomFrame);
    barLayout->setSpacing(12);
    barLayout->setContentsMargins(16, 16, 16, 16);
    m_pDistributeBtn = new LayerButton(m_pBottomFrame);
    m_pDistributeBtn->setIcon(QPixmap(QStringLiteral(":/images/upload_page/distribute.png")));
    auto* separator = new QFrame(m_pBottomFrame);
    separator->setFixedSize(1, 24);
    separator->setStyleSheet(QStringLiteral("background-color: #DEE0E0;"));
    m_pStackBtn = new LayerButton(m_pBottomFrame);
    m_pStackBtn->setIcon(QPixmap(QStringLiteral(":/images/upload_page/stack.png")));
    m_pStackBtn->setChecked(true);
    m_pLayerScrollArea = new QScrollArea(m_pBottomFrame);
    m_pLayerScrollArea->setWidgetResizable(true);
    m_pLayerScrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pLayerScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pLayerScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pLayerScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pLayerScrollArea->setMouseTracking(true);
    m_pLayerScrollArea->setFrameShape(QFrame::NoFrame);
    auto* rowFrame = new QFrame(m_pLayerScrollArea);
    m_pLayerRowLayout = new QHBoxLayout(rowFrame);
    m_pLayerRowLayout->setSpacing(20);
    m_pLayerRowLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayerScrollArea->setWidget(rowFrame);
    barLayout->addWidget(m_pDistributeBtn);
    barLayout->addWidget(separator);
    barLayout->addWidget(m_pStackBtn);
    barLayout->addWidget(m_pLayerScrollArea);

    m_pLayerScrollBar = new QScrollBar(Qt::Horizontal, m_pBottomFrame);
    m_pLayerScrollBar->setObjectName(QStringLiteral("SCROLLBAR_TRANSPARENT"));
    m_pLayerScrollBar->setFixedHeight(10);
    // With the bar 86 high this gives y = 86 - 10 - 4 = 72. syncLayerScrollBar sets place and size
    // again once the layout is known.
    m_pLayerScrollBar->move(m_pLayerScrollArea->x(), m_pBottomFrame->height() - 10 - 4);
    m_pLayerScrollBar->hide();

    // The loading row at the end of the variant list.
    m_pLoadingFrame = new QFrame(listFrame);
    m_pLoadingFrame->setFixedSize(280, 28);
    auto* loadingLayout = new QHBoxLayout(m_pLoadingFrame);
    loadingLayout->setContentsMargins(0, 4, 0, 4);
    loadingLayout->setSpacing(11);
    loadingLayout->addStretch();
    auto* spinner = new QLabel(m_pLoadingFrame);
    spinner->setFixedSize(20, 20);
    auto* movie = new QMovie(QStringLiteral(":/images/upload_page/loading.gif"), QByteArray(), spinner);
    movie->setScaledSize(spinner->size());
    spinner->setMovie(movie);
    movie->start();
    loadingLayout->addWidget(spinner);
    auto* loadingText = new QLabel(tr("cut_Loading"), m_pLoadingFrame);
    loadingText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    loadingText->setStyleSheet(QStringLiteral("QLabel{font-size: 14px;color: #878D99;}"));
    loadingLayout->addWidget(loadingText);
    loadingLayout->addStretch();
    m_pListFlowLayout->addWidget(m_pLoadingFrame);
    m_pLoadingFrame->hide();

    QScrollBar* areaBar = m_pLayerScrollArea->horizontalScrollBar();
    // Kept in a member so that the handler below can cut this direction while it passes a value
    // the other way.
    m_areaToBar = connect(areaBar, &QScrollBar::valueChanged, m_pLayerScrollBar, &QScrollBar::setValue);
    connect(areaBar, &QScrollBar::rangeChanged, m_pLayerScrollBar, &QScrollBar::setRange);
    connect(m_pLayerScrollBar, &QScrollBar::valueChanged, this, [this, areaBar](int value) {
        // Without the cut, a value that the area limits to its own range would be written back
        // into the bar while the bar is still reporting its change.
        disconnect(m_areaToBar);
        areaBar->setValue(value);
        m_areaToBar = connect(areaBar, &QScrollBar::valueChanged, m_pLayerScrollBar, &QScrollBar::setValue);
    });
    connect(m_pTabButtons, &TabButtons::clicked, this, &UploadLayerPageView::slot_updateLayer);
    // This only switches the page. The tiles are made in slot_layerBtnClicked, which hears the
    // same click through the button group.
    connect(m_pDistributeBtn, &QPushButton::clicked, this, [this] { m_pStackedWidget->setCurrentIndex(1); });
    connect(m_pStackBtn, &QPushButton::clicked, this, [this] {
        m_pStackedWidget->setCurrentIndex(0);
        m_pCanvasView->setImageData(m_curImageData);
    });
    // The bar belongs to no layout and overlaps the stacked pages, so it has to lie on top of
    // them.
    m_pBottomFrame->raise();
}

UploadLayerPageView::~UploadLayerPageView()
{
    // The threads are children of the page, and Qt does not allow a running QThread to be
    // destroyed, so each one is ended before the children go. Threads that finished earlier have
    // deleted themselves and their QPointer is null. quit takes effect only when the worker
    // returns to its event loop, so wait can last as long as a running conversion.
    for (const QPointer<QThread>& thread : qAsConst(m_singleThreads)) {
        if (thread) {
            thread->quit();
            thread->wait();
        }
    }
    qCDebug(lcUpload) << "colour-layer page destroyed";
}

// Puts the page's own base picture and name into a record, whatever it carried before. Records
// taken from variant or layer buttons pass through here before they become current or are shown,
// so that both fields stay those given to setImageData.
void UploadLayerPageView::withBase(IMAGE_DATA& data) const
{
    data.baseImage = m_baseImageData.baseImage;
    data.name = m_baseImageData.name;
}

// The multi tab can always be confirmed; the single tab only once its conversion has delivered a
// picture. slot_next and slot_uploadLocal ask again, so they do not depend on the state of a
// button elsewhere.
bool UploadLayerPageView::canConfirm() const
{
    return m_nTabIndex != 0 || !m_singleImageData.curImage.isNull();
}

void UploadLayerPageView::setImageData(const IMAGE_DATA& data)
{
    m_pTabButtons->setCurrentIndex(1);
    m_curImageData = data;
    m_baseImageData = data;
    m_multiImageData = data;
    // The loading row is reused for each request. It must leave the layout first, because
    // clearLayout deletes the widgets it finds there.
    m_pListFlowLayout->removeWidget(m_pLoadingFrame);
    clearLayout(m_pListFlowLayout);
    m_pCanvasView->setBaseImage(data.baseImage);
    m_pCanvasView->setImageData(data);
    if (m_pLayerRowLayout) {
        m_pStackBtn->setChecked(true);
        rebuildLayerBar(data);
    }
    queryMultiLayer(data);
}

// Starts a new list of variants. setImageData has just marked the old buttons for deletion, so
// their pointers are dropped and a fresh group is made; deleting a QButtonGroup does not delete
// its buttons.
void UploadLayerPageView::queryMultiLayer(const IMAGE_DATA& rec)
{
    m_pListFlowLayout->addWidget(m_pLoadingFrame);
    m_pLoadingFrame->show();
    m_listBtns.clear();
    if (m_pListBtnGroup)
        m_pListBtnGroup->deleteLater();
    m_pListBtnGroup = new QButtonGroup(this);
    m_pListBtnGroup->setExclusive(true);
    const QString path = rec.curImagePath;
    // The short delay lets the event loop draw the loading row before the request goes out. The
    // path is captured by value, and the timer dies with the page.
    QTimer::singleShot(50, this, [this, path] { emit sig_imageConverToSVG(path, 9, false); });
}

void UploadLayerPageView::slot_imageConverResult(IMAGE_DATA result)
{
    // Before the page's own request there is no list to take it.
    if (!isVisible() || !m_pListBtnGroup)
        return;
    auto* button = new LayerListButton(this);
    button->setImageData(result);
    // Numbers follow the order of arrival from 1: the count is read before the button is appended,
    // so the first one gets 0 + 1.
    button->setNumber(m_listBtns.size() + 1);
    m_pListFlowLayout->addWidget(button);
    // Added again after the new button, so that the loading row stays at the end of the list.
    m_pListFlowLayout->addWidget(m_pLoadingFrame);
    m_pListBtnGroup->addButton(button);
    m_listBtns.append(button);
    connect(button, &LayerListButton::sig_colorData, this, &UploadLayerPageView::slot_colorData);
}

// Marks the end of a request. The list itself is not needed, because slot_imageConverResult has
// already made a button for each result it took. A variant the user checked in the meantime is
// kept; otherwise one is chosen here.
void UploadLayerPageView::slot_imageToSVGResult(QList<IMAGE_DATA> imageDataList)
{
    Q_UNUSED(imageDataList);
    if (!isVisible())
        return;
    qCDebug(lcUpload) << "all colour-layer variants arrived";
    m_pLoadingFrame->hide();
    if (!m_pListBtnGroup || m_pListBtnGroup->checkedButton() || m_listBtns.isEmpty())
        return;
    // The variant of as many colours as the picture shown (the conversion
    // page's preview), so the list marks what the canvas shows and what
    // Upload sends.
    const int shown = m_curImageData.color.split(QLatin1Char(';')).size();
    // The last variant is the fallback when no number fits.
    LayerListButton* match = qobject_cast<LayerListButton*>(m_listBtns.last());
    for (QAbstractButton* button : qAsConst(m_listBtns)) {
        auto* listButton = qobject_cast<LayerListButton*>(button);
        if (listButton && listButton->number() == shown) {
            match = listButton;
            break;
        }
    }
    if (!match)
        return;
    // setChecked does not emit clicked, so the choice has to be carried out by the call that
    // follows.
    match->setChecked(true);
    chooseVariant(match);
}

// The sender is the list button, which supplies the layer count. When the cast gives null,
// takeVariant leaves the count as it was.
void UploadLayerPageView::slot_colorData(IMAGE_DATA imageData)
{
    takeVariant(imageData, qobject_cast<LayerListButton*>(sender()));
}

void UploadLayerPageView::chooseVariant(LayerListButton* button)
{
    const IMAGE_DATA chosen = button->imageData();
    // The same layers as shown already: the bar stays as it is.
    if (chosen.svgData == m_curImageData.svgData && chosen.color == m_curImageData.color) {
        // Only the count is brought up to date. Leaving the bar alone saves another split on the
        // pool thread and keeps the layer buttons in place.
        m_curImageData.layers = button->number();
        m_multiImageData = m_curImageData;
        return;
    }
    takeVariant(chosen, button);
}

// Makes a variant the current picture. Only colours, SVG and picture are copied, so other fields
// such as svgPath keep their values, and writeSvg later writes to that path. The copy for the
// multi tab is taken after withBase and the layer count, so that returning to the tab finds a
// complete record.
void UploadLayerPageView::takeVariant(const IMAGE_DATA& imageData, LayerListButton* button)
{
    m_curImageData.color = imageData.color;
    m_curImageData.svgData = imageData.svgData;
    m_curImageData.curImage = imageData.curImage;
    withBase(m_curImageData);
    if (button)
        m_curImageData.layers = button->number();
    m_multiImageData = m_curImageData;
    if (m_pLayerRowLayout)
        rebuildLayerBar(imageData);
}

// Empties the layer bar, shows the current picture on the canvas and starts splitting rec into
// layers. The bar stays without layer buttons until the task has finished and showLayerButtons
// fills it. m_curImageData must be up to date before the call, since the canvas is given that
// record and not rec.
void UploadLayerPageView::rebuildLayerBar(const IMAGE_DATA& rec)
{
    clearLayout(m_pLayerRowLayout);
    m_pCanvasView->setImageData(m_curImageData);
    m_pStackedWidget->setCurrentIndex(0);
    delete m_pLayerBtnGroup;
    m_pLayerBtnGroup = new QButtonGroup(this);
    m_pLayerBtnGroup->setExclusive(true);
    // Ids are the group's size before each addition: the stack button gets 0, the distribute
    // button 1 and the layers follow from 2. slot_layerBtnClicked depends on this order.
    m_pLayerBtnGroup->addButton(m_pStackBtn, m_pLayerBtnGroup->buttons().size());
    m_pLayerBtnGroup->addButton(m_pDistributeBtn, m_pLayerBtnGroup->buttons().size());
    const QStringList colors = rec.color.split(QLatin1Char(';'));
    // Tells results of overlapping rebuilds apart. If rebuild 5 starts while 4 is still splitting,
    // the counter is 5 when 4 finishes, so the result of 4 is dropped.
    const int generation = ++m_barGeneration;
    auto* watcher = new QFutureWatcher<QList<LayerPreview>>(this);
    // Connected before setFuture, so that a task that finishes quickly cannot be missed.
    connect(watcher, &QFutureWatcher<QList<LayerPreview>>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // A later rebuild owns the bar now.
        if (generation == m_barGeneration)
            showLayerButtons(watcher->result());
    });
    // The task works on copies of rec and colors, so the page may change its own records
    // meanwhile.
    watcher->setFuture(QtConcurrent::run(&UploadLayerPageView::splitWithPreviews, rec, colors));
}

// Runs on a pool thread, so it must not touch widgets or members of the page. For each layer it
// prepares a small icon for the bar and a larger tile for the grid, keeping proportions: a picture
// of 480 x 240 becomes a tile of 240 x 120. A layer without a picture keeps both empty but stays
// in the list, so positions still match.
QList<UploadLayerPageView::LayerPreview> UploadLayerPageView::splitWithPreviews(const IMAGE_DATA& data,
                                                                                const QStringList& colors)
{
    QList<LayerPreview> previews;
    for (const IMAGE_DATA& layer : splitColorLayers(data, colors)) {
        LayerPreview preview;
        preview.layer = layer;
        if (!layer.curImage.isNull()) {
            preview.icon = layer.curImage.scaled(QSize(29, 29), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            preview.tile = layer.curImage.scaled(QSize(240, 240), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        previews.append(preview);
    }
    return previews;
}

// Cuts the SVG into one document per colour. It relies on the text having an opening line, one
// line per layer and a closing line: five lines with three colours give three documents, each made
// of the first line, one middle line and the last. A text of two lines or fewer has nothing taken
// off, and its lines are used with an empty head and tail.
QList<IMAGE_DATA> UploadLayerPageView::splitColorLayers(const IMAGE_DATA& data, const QStringList& colors)
{
    QList<IMAGE_DATA> result;
    QStringList lines = QString::fromUtf8(data.svgData).split(QLatin1Char('\n'));
    QString head;
    QString tail;
    if (lines.size() > 2) {
        tail = lines.takeLast();
        head = lines.takeFirst();
    }
    // Stops at the shorter list: four colours but three middle lines give three layers.
    for (int i = 0; i < colors.size() && i < lines.size(); ++i) {
        IMAGE_DATA layer;
        layer.svgData = QStringList{head, lines.at(i), tail}.join(QLatin1Char('\n')).toLatin1();
        layer.curImage = ImageProcess::renderOwnSvg(layer.svgData);
        layer.color = colors.at(i);
        result.append(layer);
    }
    return result;
}

void UploadLayerPageView::showLayerButtons(const QList<LayerPreview>& previews)
{
    // The previews were drawn off this thread: the buttons only show them.
    QList<IMAGE_DATA> layers;
    // Filled in step with layers, so that a tile and its layer share one index when the grid is
    // built.
    m_layerTiles.clear();
    for (const LayerPreview& preview : previews) {
        auto* button = new LayerButton(this);
        button->setRenderedImageData(preview.layer, preview.icon);
        m_pLayerBtnGroup->addButton(button, m_pLayerBtnGroup->buttons().size());
        m_pLayerRowLayout->addWidget(button);
        layers.append(preview.layer);
        m_layerTiles.append(preview.tile);
    }
    updateBottomBarGeometry();
    // The stretch keeps the buttons to the left. It is a layout item without a widget, which
    // clearLayout also removes.
    m_pLayerRowLayout->addStretch();
    m_pDistributeBtn->setImageDataList(layers);
    m_pStackBtn->setChecked(true);
    // Each rebuild makes a new group and connects it once here; the connection goes when that
    // group is deleted. Until then, clicks on the two fixed buttons reach only the handlers set in
    // the constructor.
    connect(m_pLayerBtnGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &UploadLayerPageView::slot_layerBtnClicked);
}

// Picks the view by button id: 0 shows all layers together, 1 lays them out as tiles, and from 2
// on one layer is shown alone.
void UploadLayerPageView::slot_layerBtnClicked(QAbstractButton* btn)
{
    const int id = m_pLayerBtnGroup->id(btn);
    auto* layerButton = qobject_cast<LayerButton*>(btn);
    if (id == 0) {
        m_pStackedWidget->setCurrentIndex(0);
        m_curImageData.baseImage = m_baseImageData.baseImage;
        m_pCanvasView->setImageData(m_curImageData);
    } else if (id == 1) {
        m_pStackedWidget->setCurrentIndex(1);
        if (!layerButton)
            return;
        // The tiles are built anew on each click, so they follow the layers last given to the
        // distribute button.
        clearLayout(m_pMultiFlowLayout);
        int number = 1;
        const QList<IMAGE_DATA> layers = layerButton->imageDataList();
        for (const IMAGE_DATA& layer : layers) {
            auto* item = new LayerItem(this);
            const int index = number - 1;
            item->setNumber(number++);
            // Numbers start at 1 and tiles at 0, so the item numbered 1 uses tile 0. Without a
            // ready tile the item is given the layer only.
            if (index < m_layerTiles.size() && !m_layerTiles.at(index).isNull())
                item->setRenderedImageData(layer, m_layerTiles.at(index));
            else
                item->setImageData(layer);
            m_pMultiFlowLayout->addWidget(item);
            connect(item, &LayerItem::sig_colorData, this, &UploadLayerPageView::onLayerItemChosen);
        }
    } else {
        m_pStackedWidget->setCurrentIndex(0);
        if (!layerButton)
            return;
        // A local copy: looking at one layer does not change m_curImageData, so confirming still
        // sends the whole variant.
        IMAGE_DATA layer = layerButton->imageData();
        withBase(layer);
        m_pCanvasView->setImageData(layer);
    }
}

// Shows the layer of a clicked tile on the canvas and marks its button in the bar. Layers are
// matched by colour, and the first match is taken. setChecked does not emit buttonClicked, so the
// canvas and page are set here directly.
void UploadLayerPageView::onLayerItemChosen(IMAGE_DATA data)
{
    data.baseImage = m_baseImageData.baseImage;
    m_pCanvasView->setImageData(data);
    m_pStackedWidget->setCurrentIndex(0);
    for (QAbstractButton* button : m_pLayerBtnGroup->buttons()) {
        auto* layerButton = qobject_cast<LayerButton*>(button);
        if (layerButton && layerButton->imageData().color == data.color) {
            layerButton->setChecked(true);
            break;
        }
    }
}

void UploadLayerPageView::slot_updateLayer(int index)
{
    m_nTabIndex = index;
    m_pStackedWidget->setCurrentIndex(0);
    if (index != 0) {
        m_pBottomFrame->show();
        m_pListPanel->show();
        QAbstractButton* checked = nullptr;
        for (QAbstractButton* button : qAsConst(m_listBtns)) {
            if (button->isChecked()) {
                checked = button;
                break;
            }
        }
        // With no checked button the cast gives null, and the multi tab's last record is used
        // instead. A button's record replaces the current one as a whole, so base picture, name
        // and layer count are put back in.
        if (auto* listButton = qobject_cast<LayerListButton*>(checked)) {
            m_curImageData = listButton->imageData();
            withBase(m_curImageData);
            m_curImageData.layers = listButton->number();
        } else {
            m_curImageData = m_multiImageData;
        }
        // Reads m_curImageData when the timer fires, not now, so a quick change of tab shows the
        // record current by then.
        QTimer::singleShot(50, this, [this] { m_pCanvasView->setImageData(m_curImageData); });
    } else {
        if (m_singleImageData.curImage.isNull()) {
            // The first visit to the tab starts the conversion. The flag covers the delay and the
            // conversion itself, so switching back and forth does not start a second one;
            // onSingleResult and the error handler clear it.
            if (!m_singlePending) {
                m_singlePending = true;
                QTimer::singleShot(100, this, [this] { querySingleLayer(m_baseImageData); });
            }
        } else {
            m_curImageData = m_singleImageData;
            m_pCanvasView->setImageData(m_curImageData);
        }
        m_pBottomFrame->hide();
        m_pListPanel->hide();
    }
    emit sig_confirmEnabled(canConfirm());
    updateScrollBarVisible();
    updateBottomBarGeometry();
}

// Runs one conversion on a new thread with its own worker. Both are deleted through the thread's
// finished signal, so ending the thread is all the cleanup needed. The result and error handlers
// have the page as context and therefore run on the page's thread.
void UploadLayerPageView::querySingleLayer(const IMAGE_DATA& rec)
{
    auto* worker = new ImageProcess;
    auto* thread = new QThread(this);
    worker->moveToThread(thread);
    registerImageDataTypes();
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // This request goes to this worker only.
    connect(this, &UploadLayerPageView::sig_imageConverSingleToSVG, worker, &ImageProcess::slot_imageConverToSVG,
            Qt::QueuedConnection);
    connect(worker, &ImageProcess::sig_imageConverResult, this,
            [this, thread](const IMAGE_DATA& result) { onSingleResult(result, thread); });
    // An error clears the flag as well, so that the next visit to the tab can try again.
    connect(worker, &ImageProcess::sig_queryError, this, [this, thread] {
        m_singlePending = false;
        thread->quit();
        emit sig_hideLoading();
    });
    m_singleThreads.append(thread);
    thread->start(QThread::InheritPriority);
    // The queued call is already posted to the worker when the connection is cut, and it runs once
    // the thread's event loop starts. Without the cut, a later request would also reach this
    // worker while it exists.
    emit sig_imageConverSingleToSVG(rec.curImagePath, 0, false);
    disconnect(this, &UploadLayerPageView::sig_imageConverSingleToSVG, worker, nullptr);
}

void UploadLayerPageView::onSingleResult(const IMAGE_DATA& result, QThread* thread)
{
    m_singlePending = false;
    m_curImageData.svgData = result.svgData;
    m_curImageData.svgPath = result.svgPath;
    m_curImageData.color = result.color;
    m_curImageData.curImage = result.curImage;
    withBase(m_curImageData);
    // Kept so that later visits to the tab show this result without converting again.
    m_singleImageData = m_curImageData;
    m_pCanvasView->setImageData(m_curImageData);
    qCDebug(lcUpload) << "single-layer conversion done";
    // The worker serves one request only. Its conversion is done by now, so the wait is for the
    // event loop to end.
    if (thread && thread->isRunning()) {
        thread->quit();
        thread->wait();
    }
    // canConfirm may have changed with the new single picture, so the wizard is told again.
    emit sig_confirmEnabled(canConfirm());
}

// False means that the file could not be opened. The loading state is then ended here, because
// both callers have already shown it and simply return. An older, longer file is truncated, so
// none of its text remains behind the new SVG.
bool UploadLayerPageView::writeSvg(const QString& path, const QByteArray& svg)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcUpload) << "Failed to open file.";
        emit sig_hideLoading();
        return false;
    }
    if (file.write(svg) == svg.size())
        qCDebug(lcUpload) << "Data successfully written to the file.";
    file.close();
    return true;
}

// Writes the SVG before emitting sig_uploadSvg, since the receiver is given the path of that file.
// The single tab writes the kept single result and sets the layer count to 1; the multi tab sends
// the count set when the variant was chosen.
void UploadLayerPageView::slot_next()
{
    if (!canConfirm())
        return;
    qCInfo(lcUpload) << "colour-layer page: upload clicked";
    emit sig_showLoading();
    if (m_nTabIndex == 0) {
        if (!writeSvg(m_curImageData.svgPath, m_singleImageData.svgData))
            return;
        m_curImageData.convertType = QStringLiteral("singleLayer");
        m_curImageData.layers = 1;
    } else {
        if (!writeSvg(m_curImageData.svgPath, m_curImageData.svgData))
            return;
        m_curImageData.convertType = QStringLiteral("multipleLayer");
    }
    emit sig_uploadSvg(m_curImageData.name, m_curImageData.svgPath, m_curImageData);
}

// Takes the same steps as slot_next but ends in sig_uploadLocalSvg, which carries the path inside
// the record.
void UploadLayerPageView::slot_uploadLocal()
{
    if (!canConfirm())
        return;
    emit sig_showLoading();
    qCDebug(lcUpload) << "colour-layer page: kept on this computer";
    if (m_nTabIndex == 0) {
        if (!writeSvg(m_curImageData.svgPath, m_singleImageData.svgData))
            return;
        m_curImageData.convertType = QStringLiteral("singleLayer");
        m_curImageData.layers = 1;
        emit sig_uploadLocalSvg(m_curImageData);
        return;
    }
    // Kept on this computer: no account is needed, signed in or not.
    if (!writeSvg(m_curImageData.svgPath, m_curImageData.svgData))
        return;
    m_curImageData.convertType = QStringLiteral("multipleLayer");
    emit sig_uploadLocalSvg(m_curImageData);
}

void UploadLayerPageView::onLoginOrSkipLoginOccurs()
{
    // The wizard's confirm button follows the page again.
    emit sig_confirmEnabled(canConfirm());
}

void UploadLayerPageView::slot_prev()
{
    m_curImageData = IMAGE_DATA();
    emit sig_prePage(2);
}

// Sizes the floating bar to its buttons and centres it beside the list panel, 16 above the lower
// edge. Called again whenever the buttons, the tab or the page size change, as no layout does
// this.
void UploadLayerPageView::updateBottomBarGeometry()
{
    if (m_pLayerBtnGroup) {
        const int n = m_pLayerBtnGroup->buttons().size();
        // n includes the stack and distribute buttons. With three layers n is 5: 51 * 7 + 12 * 4 +
        // 33 = 438. Pages 1000 wide allow 840, so 438 is used; pages 500 wide limit the bar to
        // 340. Below 160 the limit would be negative, hence the 0.
        const int needed = 51 * (n + 2) + 12 * (n - 1) + 33;
        m_pBottomFrame->setFixedWidth(qMax(0, qMin(needed, m_pStackedWidget->width() - 160)));
    }
    const int x = (width() - m_pListPanel->width() - m_pBottomFrame->width()) / 2;
    m_pBottomFrame->move(x, height() - m_pBottomFrame->height() - 16);
    // Delayed so that the layout can first give the scroll area its new position and width, which
    // syncLayerScrollBar reads.
    QTimer::singleShot(100, this, &UploadLayerPageView::syncLayerScrollBar);
}

void UploadLayerPageView::syncLayerScrollBar()
{
    QScrollBar* areaBar = m_pLayerScrollArea->horizontalScrollBar();
    // The range comes before the value, because setValue limits the value to the range in force.
    m_pLayerScrollBar->setRange(areaBar->minimum(), areaBar->maximum());
    m_pLayerScrollBar->setValue(areaBar->value());
    m_pLayerScrollBar->setFixedSize(qMax(0, m_pBottomFrame->width() - 171), 10);
    m_pLayerScrollBar->move(m_pLayerScrollArea->x(), m_pBottomFrame->height() - m_pLayerScrollBar->height() - 4);
    QWidget* row = m_pLayerScrollArea->widget();
    // The bar is needed only when the row of layers is wider than the part of it that can be seen.
    m_pLayerScrollBar->setVisible(row && row->width() > m_pLayerScrollArea->viewport()->width());
}

void UploadLayerPageView::updateScrollBarVisible()
{
    QWidget* row = m_pLayerScrollArea->widget();
    if (!row) {
        m_pLayerScrollBar->hide();
        return;
    }
    m_pLayerScrollBar->setVisible(m_pLayerScrollArea->viewport()->width() < row->width());
}

// Empties a layout along with the widgets in it. takeAt passes the item to the caller, so it is
// deleted here, while the widget waits for the event loop in case one of its signals is still
// being handled. Anything to be reused must be taken out beforehand.
void UploadLayerPageView::clearLayout(QLayout* layout)
{
    while (layout->count() > 0) {
        QLayoutItem* item = layout->takeAt(0);
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void UploadLayerPageView::showEvent(QShowEvent* event)
{
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "ferpc00027");
    node.SetString("page_name", "convert_layer");
    node.SetString("page_title", "图层转化");
    Kalvo::KLTrack::registerCommonProperties(node);
    // Sizes may have changed while the page was hidden, so the bar is placed again on each show.
    updateScrollBarVisible();
    updateBottomBarGeometry();
    QWidget::showEvent(event);
}

// The floating bar follows the page only through this call.
void UploadLayerPageView::resizeEvent(QResizeEvent* event)
{
    updateScrollBarVisible();
    updateBottomBarGeometry();
    QWidget::resizeEvent(event);
}
