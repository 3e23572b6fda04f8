// The design window: its form, the canvas area, the forwarding operations and
// the start of a fresh canvas or a project.
#include "view_mainwindow.h"

#include "canvastoolbar.h"
#include "common.h"

#include "editorview.h"
#include "svgdocument.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoolmenu.h"
#include "layerctrlframe.h"
#include "svgdocument.h"
#include "svgparse.h"
#include "logcategories.h"

#include <QDateTime>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The project reader refuses deeper nesting; the walk stops there too.
constexpr int kMaxGroupDepth = 256;

// Appends the font ids of one node to out. A group gathers into a list of its own first, so
// repeats can survive across nesting: direct texts A, A followed by a nested group with A, B give
// A, A, B. Nodes that are neither text nor group add nothing.
void collectFontIdsInto(const QSharedPointer<Node_JSON>& node, QStringList& out, int depth)
{
    if (!node)
        return;
    // The type tag alone decides the static_cast, so a node's type must agree with its real class.
    if (node->type == TextNode) {
        out << static_cast<const TextNode_JSON*>(node.data())->fontId;
        return;
    }
    // The outermost node has depth 0, so groups at depths 0 to 255 are read and one at depth 256
    // is left out with all it holds.
    if (node->type != GroupNode || depth >= kMaxGroupDepth)
        return;
    // A group's direct texts are de-duplicated within the group; a nested
    // group's ids are appended as that group collected them.
    QStringList own;
    for (const QSharedPointer<Node_JSON>& child : static_cast<const GroupNode_JSON*>(node.data())->children) {
        if (!child)
            continue;
        if (child->type == TextNode) {
            const QString id = static_cast<const TextNode_JSON*>(child.data())->fontId;
            if (!own.contains(id))
                own << id;
        } else if (child->type == GroupNode) {
            // The nested group appends to own, not to out, so a direct text that comes after it is
            // also checked against the nested ids.
            collectFontIdsInto(child, own, depth + 1);
        }
    }
    out << own;
}

}

View_MainWindow::View_MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    // Has to come first: it sets the central widget used just below and creates m_pViewLayout,
    // which buildCanvasArea() fills.
    buildForm();
    // Without tracking a widget gets move events only while a button is held. Children do not
    // inherit the setting, so the nested widgets of the canvas area switch it on for themselves.
    setMouseTracking(true);
    centralWidget()->setMouseTracking(true);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("QMainWindow{background-color:#ffffff;}"));
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    menuBar()->hide();
    statusBar()->hide();

    buildCanvasArea();
    buildLeftDock();
    buildRightDock();
    createContextMenu();
    createMergeMenu();
    initCommands();
    loadDefaultFont();
    // This policy is what makes a right click emit customContextMenuRequested; under the default
    // one the connection below would stay silent.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &View_MainWindow::onContextMenuRequested);
}

View_MainWindow::~View_MainWindow()
{
    // Goes first, while the members that the font tasks report into still exist.
    finishFontThreads();
    // The menus hide as they go and tell this window: they go while it is
    // still whole, not among the children the base class deletes.
    delete m_pContextMenu;
    // Cleared at once because deleting the merge menu can call back into this window, where code
    // such as exitEditing() tests the pointer before using it.
    m_pContextMenu = nullptr;
    delete m_pMergeMenu;
    m_pMergeMenu = nullptr;
}

void View_MainWindow::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("View_MainWindow"));
    resize(800, 600);
    setWindowTitle(tr("MainWindow"));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; addLayout() below hands it to grid, which then owns it.
    m_pViewLayout = new QGridLayout();
    m_pViewLayout->setObjectName(QStringLiteral("gLay_view"));
    grid->addLayout(m_pViewLayout, 0, 0, 1, 1);
    setCentralWidget(central);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    bar->setGeometry(QRect(0, 0, 800, 23));
    setMenuBar(bar);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);
}

// Nests the canvas area as m_pCanvasWindow, inner, container. The container stacks the property
// toolbar, the row with the view and its vertical bar, and the horizontal bar.
void View_MainWindow::buildCanvasArea()
{
    m_pCanvasWindow = new QMainWindow(this);
    m_pCanvasWindow->setMouseTracking(true);
    // A QMainWindow is a top-level window even when given a parent. Adding it to the layout moves
    // it under the form's central widget, and that change of parent turns it into an embedded
    // child.
    m_pViewLayout->addWidget(m_pCanvasWindow);

    auto* inner = new QMainWindow(m_pCanvasWindow);
    // A main window is a window of its own unless told otherwise; this one
    // is the canvas window's central widget and shows with it.
    inner->setWindowFlags(Qt::Widget);
    inner->setMouseTracking(true);
    auto* container = new QWidget(inner);
    container->setMouseTracking(true);
    auto* rows = new QVBoxLayout(container);
    rows->setContentsMargins(0, 0, 0, 2);
    rows->setSpacing(0);

    auto* viewRow = new QHBoxLayout();
    viewRow->setContentsMargins(0, 0, 0, 0);
    viewRow->setSpacing(0);
    m_pEditorView = new EditorView(this);
    viewRow->addWidget(m_pEditorView);
    // A click on the window's own ground (the toolbar's margins, say) hands
    // the keyboard to the canvas, where the design's keys work.
    setFocusProxy(m_pEditorView);

    m_pVScrollBar = new QScrollBar(Qt::Vertical, container);
    m_pVScrollBar->setRange(0, 14155);
    m_pVScrollBar->setValue(0);
    m_pVScrollBar->setSingleStep(1);
    viewRow->addWidget(m_pVScrollBar);
    m_pHScrollBar = new QScrollBar(Qt::Horizontal, container);
    m_pHScrollBar->setRange(0, 14155);
    m_pHScrollBar->setValue(0);
    m_pHScrollBar->setSingleStep(50);

    // The view must exist by now, since connectEditorView() uses it without a null check.
    connectEditorView();
    connectBars();

    // The property toolbar's row (stretch 0) above the view.
    auto* toolBar = new CanvasToolBar(container);
    toolBar->initWin();
    toolBar->setMetric(Common::Instance()->getMetric());
    rows->addWidget(toolBar, 0);
    // Until rows takes it in, viewRow belongs to no widget; only here does the view move from this
    // window into container. Stretch 1 gives this row the spare height, while the toolbar and the
    // lower bar keep their own.
    rows->addLayout(viewRow, 1);
    rows->addWidget(m_pHScrollBar, 0);
    inner->setCentralWidget(container);
    m_pCanvasWindow->setCentralWidget(inner);
    // buildRightDock() comes later in the constructor, so the layer panel may still be null here,
    // which attachPanels() accepts.
    attachPanels(toolBar, m_pLayerCtrlFrame);
}

// Wires the view's signals in three ways: some go to slots of this window, some are repeated as
// this window's own signals so that listeners need not know the view, and some are passed to
// objects of the main frame.
void View_MainWindow::connectEditorView()
{
    EditorView* view = m_pEditorView;
    connect(view, &EditorView::loadSvgFilePath, this, &View_MainWindow::loadSvgFilePath);
    connect(view, &EditorView::sig_fileOpened, this, &View_MainWindow::svgFileOpened);
    // The signal's arguments are dropped because onCanvasMoved() takes none; the scale connection
    // below does the same.
    connect(view, &EditorView::sig_canvasMove, this, [this](int, int) { onCanvasMoved(); });
    connect(view, &EditorView::sig_canvasScale, this, [this](float) { onCanvasScaled(); });
    connect(view, &EditorView::sig_loadCanvasFont, this, &View_MainWindow::onLoadCanvasFont);
    connect(view, &EditorView::sig_autoCTypeSuccess, this, &View_MainWindow::sig_autoCTypeSuccess);
    connect(view, &EditorView::sig_showLoading, this, &View_MainWindow::sig_showLoading);
    connect(view, &EditorView::sig_hideLoading, this, &View_MainWindow::sig_hideLoading);
    connect(view, &EditorView::sig_loadElementSuccess, this, &View_MainWindow::onLoadElementSuccess);
    // A project loaded to be made goes on to the make road; library drops go
    // to the canvas manager and the canvas loader, found when they come (the
    // loader is made after this window).
    connect(view, &EditorView::sig_makeProject, this, [](ProjectJsonInfo info) {
        if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
            canvas->onMakeBtnClick(info);
    });
    connect(view, &EditorView::sig_addMaterialToCanvas, this,
            [](QString fileKey, QString id, QString name, int projectType, bool enciphered) {
                if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
                    canvas->addMaterialToCanvas(fileKey, id, name, projectType, enciphered);
            });
    connect(view, &EditorView::sig_addImageToCanvas, this,
            [](QString id, int type, QString url, QString name, QString data) {
                // Either the main window or its loader may be missing; both cases end in a null
                // loader and the image is dropped. The type travels through the signal as an int
                // and becomes a MaterialType again here.
                KLMainWindow* main = KLMainFrame::instance()->mainWindow();
                if (KLCanvasCommon* loader = main ? main->canvasCommon() : nullptr)
                    loader->addImageToCanvas(id, static_cast<MaterialType>(type), url, name, data);
            });
    // The flatten merge's usage event, sent by the parse worker.
    CSVGDocument* document = view->document();
    KLMainFrame* frame = KLMainFrame::instance();
    // The frame is the receiver, so the automatic connection delivers the event in the frame's
    // thread even though a worker emits it. The frame and the parser are checked first because
    // either may be absent.
    if (document && document->GetParser() && frame)
        connect(document->GetParser(), &CSVGParse::sig_reportEvent, frame, &KLMainFrame::reportEvent);
}

QList<GoodsInfo> View_MainWindow::getGoodsInfoList() const
{
    return m_pEditorView ? m_pEditorView->getGoodsInfoList() : QList<GoodsInfo>();
}

QVector<QString> View_MainWindow::getTopicInfoList() const
{
    return m_pEditorView ? m_pEditorView->getTopicInfoList() : QVector<QString>();
}

QList<GoodsInfo> View_MainWindow::getParentInfoList() const
{
    return m_pEditorView ? m_pEditorView->CollectTreeListC() : QList<GoodsInfo>();
}

QList<GoodsInfo> View_MainWindow::collectTreeListD() const
{
    return m_pEditorView ? m_pEditorView->CollectTreeListD() : QList<GoodsInfo>();
}

bool View_MainWindow::hasVisibleElements() const
{
    return m_pEditorView && m_pEditorView->HasVisibleElements();
}

// True without a view, just as CollectVisibleForMake() is true without a document: it means that
// nothing speaks against the operation, not that a design is there.
bool View_MainWindow::isOperationSupported() const
{
    return !m_pEditorView || m_pEditorView->CollectVisibleForMake();
}


QImage View_MainWindow::getCanvasImage(int width, int height) const
{
    return m_pEditorView ? m_pEditorView->RenderToImage(width, height) : QImage();
}

float View_MainWindow::getCanvasScale() const
{
    return m_pEditorView ? m_pEditorView->GetScale() : 1.0f;
}

QPoint View_MainWindow::getViewStart() const
{
    return m_pEditorView ? m_pEditorView->GetViewStart() : QPoint(0, 0);
}

QList<ELEMENT_DATA> View_MainWindow::getElementDataList() const
{
    return m_pEditorView ? m_pEditorView->getMakeELementData() : QList<ELEMENT_DATA>();
}

// Asks the document directly instead of fetching the element list; a missing view and a missing
// document both give false.
bool View_MainWindow::hasElementsToMake() const
{
    CSVGDocument* document = m_pEditorView ? m_pEditorView->document() : nullptr;
    return document && document->HasMakeElements();
}

// Not a plain query, although it is const: it leaves the outlines in place for the making that
// follows. False also covers a missing view or document.
bool View_MainWindow::holdMakeOutlines() const
{
    CSVGDocument* document = m_pEditorView ? m_pEditorView->document() : nullptr;
    return document && document->HoldMakeOutlines();
}

QList<ELEMENT_DATA> View_MainWindow::getShownElementDataList() const
{
    return m_pEditorView ? m_pEditorView->GetRootElementData() : QList<ELEMENT_DATA>();
}

bool View_MainWindow::hasShownElements() const
{
    CSVGDocument* document = m_pEditorView ? m_pEditorView->document() : nullptr;
    return document && document->HasRootShapes();
}

QList<ELEMENT_DATA> View_MainWindow::getShownElementSaveList() const
{
    return m_pEditorView ? m_pEditorView->GetRootSaveRecords() : QList<ELEMENT_DATA>();
}

// Without a view this is false, which reads as "not empty", so false alone does not promise that
// there is a step to undo.
bool View_MainWindow::isUndoStackEmpty() const
{
    return m_pEditorView ? m_pEditorView->IsUndoStackEmpty() : false;
}



QPointF View_MainWindow::checkPlateFit(const QList<ELEMENT_DATA>* records) const
{
    return m_pEditorView ? m_pEditorView->CheckPlateFit(records) : QPointF(0, 0);
}

// Ends a text edit and closes both menus. Each pointer is tested on its own, since the menus are
// made late in the constructor and cleared early in the destructor.
void View_MainWindow::exitEditing()
{
    if (m_pEditorView)
        m_pEditorView->ExitTextEdit();
    if (m_pContextMenu)
        m_pContextMenu->hide();
    if (m_pMergeMenu)
        m_pMergeMenu->hide();
}

void View_MainWindow::clearLayerItems()
{
    if (LayerCtrlFrame* panel = layerPanel())
        panel->clearItems();
}

void View_MainWindow::setMetric(bool bInch)
{
    // m_pToolBar is held as a plain QWidget pointer, so the cast is needed to reach setMetric().
    // It gives null for a missing toolbar and for a widget of another class, and the call is then
    // skipped.
    if (auto* toolBar = qobject_cast<CanvasToolBar*>(m_pToolBar.data()))
        toolBar->setMetric(bInch);
    if (m_pEditorView)
        m_pEditorView->ShowGridAndRefresh();
}

void View_MainWindow::onDeviceChanged(Kalvo::KL_DEVICE_DATA device)
{
    if (auto* toolBar = qobject_cast<CanvasToolBar*>(m_pToolBar.data()))
        toolBar->onDeviceChanged(device);
    if (m_pEditorView)
        m_pEditorView->RefreshToolBarState();
    if (LayerCtrlFrame* panel = layerPanel())
        panel->resetLayers(device);
}

void View_MainWindow::notifyCanvasReady()
{
    // Set before NewCanvas(), so that signals raised while the document is emptied already find
    // the relays quiet.
    m_bNewCanvas = true;
    // An empty canvas matches no stored project, so a mark left by the previous design has to go.
    m_bStoredDesign = false;
    if (m_pEditorView)
        m_pEditorView->NewCanvas();
    showCanvas();
    // The key's spelling is part of the message sent to the page and must not be changed on this
    // side alone; the value is the string "1", not a number.
    const QJsonObject available{{QStringLiteral("isVilable"), QStringLiteral("1")}};
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("MakeEnableCheck"),
                                        QString::fromUtf8(QJsonDocument(available).toJson(QJsonDocument::Indented)));
}

// Takes one of two roads. When the nodes name fonts, the project waits in the members and the font
// batch hands it over at its end; otherwise it reaches the view before this method returns. A
// caller therefore cannot count on the design being loaded on return.
void View_MainWindow::addProjectDatas(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo,
                                      bool bEditProject)
{
    // Stored before startPendingNodeFonts(), which reads the parked nodes to find their fonts.
    m_pendingNodes = datas;
    m_pendingProjectInfo = projectInfo;
    // Set on the stored copy; the caller's projectInfo stays as it was.
    m_pendingProjectInfo.fromDesignWindow = true;   // the project flag
    m_bEditProject = bEditProject;
    // Cleared so that a value left by an earlier project does not carry over to this one.
    m_bPendingDefault = false;
    // True means that a font batch was started and now has charge of the nodes; going on would
    // load the project a second time.
    if (startPendingNodeFonts())
        return;
    if (m_pEditorView) {
        qCDebug(lcDesign) << "loading a project without fonts" << QDateTime::currentDateTime();
        m_pEditorView->addProjectData(m_pendingNodes, m_pendingProjectInfo, m_bEditProject, false);
        // Sent from here only when no fonts are awaited, and after the nodes have gone to the
        // view.
        KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("resLoadstate"),
                                            QStringLiteral("1"));
    }
}

// A null node gives an empty list. The result can name an id more than once when nested groups
// share a font, so a caller that needs each id once must filter it.
QStringList View_MainWindow::collectFontIds(QSharedPointer<Node_JSON> node)
{
    QStringList ids;
    collectFontIdsInto(node, ids, 0);
    return ids;
}

void View_MainWindow::addImageData(QByteArray bytes, QVector<GoodsInfo> resources, QVector<QString> topicIds,
                                   MaterialType materialType, QString name, qint64 styleId)
{
    emit sig_showLoading();
    if (!m_pEditorView)
        return;
    // Puts the keyboard on the canvas before loading, so that the design's keys work without a
    // click on the view.
    m_pEditorView->setFocus();
    m_pEditorView->LoadSVGBuff(bytes, resources, topicIds, materialType, name, styleId);
}

void View_MainWindow::openSvgFile(QString filePath)
{
    // The view asks this window's save prompt before the file replaces the design.
    if (filePath.lastIndexOf(QLatin1String(".svg")) > 0 && m_pEditorView)
        m_pEditorView->OpenFile(filePath.toStdWString());
}

// The editor view asks for this method by its name as a string on Ctrl+S, so a rename here would
// still compile but cut that key off from saving.
void View_MainWindow::requestSaveProject()
{
    emit sig_saveProject();
}
