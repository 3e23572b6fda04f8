// The canvas page: the design window and its connections to the canvas
// manager, showing and closing the page, the length unit, the unsaved state
// in the upper bar and the entry to the AI design assistant.
#include "klmainwindow.h"

#include "aichatcontroller.h"
#include "editorview.h"
#include "svgdocument.h"

#include "makepagewindow.h"

#include "windowtabbutton.h"

#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "commonmanager.h"
#include "klmainframe.h"
#include "view_mainwindow.h"

#include "common.h"
#include "fileutil.h"
#include "klwebcommon.h"
#include "logcategories.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QVariant>
#include <QWebEngineView>

namespace {

// The unit file holds one short text; a larger file is not one of ours.
constexpr qint64 kMaxUnitFileBytes = 4096;
// The project's default fonts load once per run, on the first canvas shown.
bool g_defaultFontsPending = true;

}

QString KLMainWindow::unitFilePath()
{
    const QString separator = QDir::separator();
    return QDir::toNativeSeparators(FileUtil::getAppdataDir()) + separator + QStringLiteral("recently used")
           + separator + QStringLiteral("unti") + separator + QStringLiteral("last_unti_seralize.dat");
}

bool KLMainWindow::readInchFromUnitFile()
{
    const QString path = unitFilePath();
    if (!QFileInfo(path).dir().exists())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxUnitFileBytes)
        return false;
    QDataStream stream(&file);
    QString unit;
    stream >> unit;
    file.close();
    return stream.status() == QDataStream::Ok && unit == QLatin1String("inch");
}

void KLMainWindow::applyLengthUnit()
{
    const bool inch = readInchFromUnitFile();
    if (Common::Instance()->getMetric() != inch) {
        Common::Instance()->setMetric(inch);
        setMetric(inch);
    }
}

void KLMainWindow::setMetric(bool inch)
{
    if (m_designWindow)
        m_designWindow->setMetric(inch);
    if (m_makePage)
        m_makePage->updateMetric(inch);
}

View_MainWindow* KLMainWindow::getViewMainWindow() const
{
    return m_designWindow;
}

bool KLMainWindow::isCanvasEmpty() const
{
    return !m_designWindow || !m_designWindow->hasShownElements();
}

bool KLMainWindow::isDesignOpen() const
{
    const WindowTabButton* tab = m_tabButtons.value(1);
    return tab && !tab->isHidden();
}

void KLMainWindow::initCanvasPage()
{
    if (m_designWindow)
        return;
    m_designWindow = new View_MainWindow(this);
    m_designWindow->setWindowFlags(Qt::FramelessWindowHint);
    m_designWindow->setAttribute(Qt::WA_TranslucentBackground);
    m_designWindow->setMouseTracking(true);

    m_canvasPage = new QWidget(this);
    auto* layout = new QHBoxLayout(m_canvasPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The AI chat panel first, the design window beside it.
    ensureAiChatWidget();
    if (m_aiChatPanel)
        layout->addWidget(m_aiChatPanel);
    layout->addWidget(m_designWindow);
    if (EditorView* editor = m_designWindow->editorView()) {
        if (CSVGDocument* document = editor->document()) {
            document->SetAiStyleLookup([this](qint64 styleId, qint64& resourceId, qint64& tagId) {
                const AIImageStyle style = aiStyleById(styleId);
                if (style.id == 0)
                    return false;
                resourceId = style.id;
                tagId = style.type;
                return true;
            });
        }
    }
    m_pageStack->addWidget(m_canvasPage);

    connectDesignWindow(m_designWindow);
    connectCanvasManager();
    connect(this, &KLMainWindow::sig_mousePressPos, m_designWindow, &View_MainWindow::slot_mousePressPos);
    m_canvasCommon = new KLCanvasCommon;
    connectCanvasLoader();
}

KLCanvasCommon* KLMainWindow::canvasCommon() const
{
    return m_canvasCommon;
}

void KLMainWindow::connectCanvasLoader()
{
    KLCanvasCommon* loader = m_canvasCommon;
    View_MainWindow* design = m_designWindow;
    connect(loader, &KLCanvasCommon::sigPhraseDatas, design, &View_MainWindow::onPhraseDatas);
    connect(loader, &KLCanvasCommon::sigImageDatas, design, &View_MainWindow::onImageDatas);
    connect(loader, &KLCanvasCommon::sigFontData, design, &View_MainWindow::slot_fontData);
    connect(loader, &KLCanvasCommon::sigSVGFontData, design, &View_MainWindow::slot_SVGFontDataByAddText);
    connect(loader, &KLCanvasCommon::sigAddSVGShapeData, design, &View_MainWindow::slot_addSVGShapeData);
    connect(loader, &KLCanvasCommon::sig_materialNodeData, design, &View_MainWindow::slot_materialNodeData);
    KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr();
    if (!canvas)
        return;
    connect(loader, &KLCanvasCommon::sigProjectDatas, canvas, &KLCanvasMgr::slot_projectDatas);
    connect(loader, &KLCanvasCommon::projectNameModified, canvas, &KLCanvasMgr::slot_projectNameModified);
    connect(loader, &KLCanvasCommon::projectPartlyRead, canvas, &KLCanvasMgr::slot_projectPartlyRead);
    connect(loader, &KLCanvasCommon::projectUnreadable, canvas, &KLCanvasMgr::slot_projectUnreadable);
    connect(loader, &KLCanvasCommon::sig_loadSVGFile, canvas, &KLCanvasMgr::slot_loadSVGFile);
    connect(loader, &KLCanvasCommon::sig_showUploadPhraseWindows, canvas,
            &KLCanvasMgr::slot_showUploadPhraseWindows);
    connect(loader, &KLCanvasCommon::sig_showUploadProjectWindows, canvas,
            &KLCanvasMgr::slot_showUploadProjectWindows);
    connect(loader, &KLCanvasCommon::sig_showLoading, canvas, &KLCanvasMgr::slot_showLoading);
    connect(loader, &KLCanvasCommon::sig_hideLoading, canvas, &KLCanvasMgr::slot_hideLoading);
    connect(loader, &KLCanvasCommon::sig_showPadSetting, canvas, &KLCanvasMgr::slot_showPadSetting);
    connect(canvas, &KLCanvasMgr::sig_saveCurrCanvasProject, loader, &KLCanvasCommon::sig_saveCurrCanvasProject);
}

void KLMainWindow::connectCanvasManager()
{
    KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr();
    if (!canvas)
        return;
    View_MainWindow* design = m_designWindow;
    connect(design, &View_MainWindow::sig_saveProject, canvas, &KLCanvasMgr::on_pb_save_clicked);
    connect(design, &View_MainWindow::sig_changeLayerName, canvas, &KLCanvasMgr::slot_changeLayerName);
    connect(design, &View_MainWindow::sig_showLoading, canvas, &KLCanvasMgr::slot_showLoading);
    connect(design, &View_MainWindow::sig_hideLoading, canvas, &KLCanvasMgr::slot_hideLoading);
    connect(design, &View_MainWindow::sig_loadProjectError, canvas, &KLCanvasMgr::slot_loadProjectError);
    connect(design, SIGNAL(loadSvgFilePath(QString)), canvas, SLOT(onLoadSvgFilePath(QString)));
    connect(design, &View_MainWindow::svgFileOpened, canvas, &KLCanvasMgr::slot_svgFileOpened);
    connect(design, &View_MainWindow::clientSizeChangeByDrag, canvas, &KLCanvasMgr::clientSizeChangeByDrag);
    connect(design, &View_MainWindow::loginFromInvalidLogin, canvas, &KLCanvasMgr::onLoginFromInvalidLogin);
    connect(canvas, &KLCanvasMgr::changeEditViewToCursor, design, &View_MainWindow::onChangeEditViewToCursor);
}

void KLMainWindow::showCanvasView()
{
    m_enteredFromHome = false;
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->changeUpperBarIndex(1);
    placeWebPanelFirst();
    qCDebug(lcMainWindow) << "to the canvas page";
    if (WindowTabButton* tab = m_tabButtons.value(1)) {
        if (tab->isHidden())
            tab->show();
        tab->setChecked(true);
        setTabPage(tab, QStringLiteral("canvas"));
    } else {
        addTab(Page_Canvas);
    }
    if (m_currentPage == Page_Canvas)
        return;
    enterPage(Page_Canvas);
    initCanvasPage();
    applyLengthUnit();
    if (m_designWindow && g_defaultFontsPending) {
        g_defaultFontsPending = false;
        m_designWindow->loadDefaultProjectFont(true);
    }
    if (m_mainWebView)
        m_mainWebView->show();
    showUpperBar();
    if (m_pageStack && m_canvasPage) {
        m_pageStack->setCurrentWidget(m_canvasPage);
        m_pageStack->show();
    }
    // The keys act on the canvas again (after Make the focus was the make page's).
    if (m_designWindow)
        m_designWindow->setFocus();
    updateAiChatPanel();
}

void KLMainWindow::closeCanvas()
{
    if (m_aiChatController)
        m_aiChatController->resetPanel();
    closeAiImagePreview();
    sendToWebPage(m_mainPageUrl, QStringLiteral("onCloseCanvasReset"), QByteArray());
    if (WindowTabButton* tab = m_tabButtons.value(1))
        tab->hide();
    m_enteredFromHome = true;
    removeFromHistory({Page_Canvas, Page_Upload, Page_MakeView, Page_MakeExe, Page_MakeFinish});
    goBack();
}

void KLMainWindow::clearDirty()
{
    if (WindowTabButton* tab = m_tabButtons.value(1))
        tab->setDirty(false);
    if (m_designWindow)
        m_designWindow->markDesignSaved();
    QQuickItem* root = m_upperBar ? m_upperBar->rootObject() : nullptr;
    if (!root) {
        qCWarning(lcMainWindow) << "rootObject null";
        return;
    }
    sendUpperBarState(!m_designWindow || m_designWindow->hasElementsToMake(), isDesignSaveAvailable());
}

bool KLMainWindow::isDesignSaveAvailable() const
{
    if (isCanvasEmpty())
        return false;
    return !m_designWindow || m_designWindow->isDesignModified() || !m_designWindow->isStoredDesign();
}

void KLMainWindow::markDirty()
{
    if (Common::Instance()->getGuideing())
        return;
    if (WindowTabButton* tab = m_tabButtons.value(1))
        tab->setDirty(true);
    sendUpperBarState(!m_designWindow || m_designWindow->hasElementsToMake(), !isCanvasEmpty());
}

void KLMainWindow::sendUpperBarState(bool make, bool save)
{
    QQuickItem* root = m_upperBar ? m_upperBar->rootObject() : nullptr;
    if (!root)
        return;
    const QVariant data = QVariant::fromValue(QJsonObject{{QStringLiteral("make"), make},
                                                          {QStringLiteral("save"), save}});
    for (const QString& id : {QStringLiteral("make"), QStringLiteral("save")})
        QMetaObject::invokeMethod(root, "handelMsg", Q_ARG(QVariant, QVariant(id)), Q_ARG(QVariant, data));
}

void KLMainWindow::closeAiImagePreview()
{
    m_aiPanelRequested = false;
    if (m_aiChatController)
        m_aiChatController->closeImagePreview();
    if (m_aiChatPanel)
        m_aiChatPanel->hide();
}

void KLMainWindow::openAiCreation()
{
    KLMainFrame::instance()->reportEvent(
        QStringLiteral("PCElementClick"),
        QJsonObject{{QStringLiteral("page_code"), QStringLiteral("ferpc00006")},
                    {QStringLiteral("page_name"), QStringLiteral("graphic")},
                    {QStringLiteral("page_title"), QStringLiteral("画布")}},
        QJsonObject{{QStringLiteral("element_type"), QStringLiteral("button")},
                    {QStringLiteral("element_name"), QStringLiteral("AImake")},
                    {QStringLiteral("element_title"), QStringLiteral("AI创作")}});
    ensureAiChatWidget();
    m_aiPanelRequested = true;
    if (m_aiChatController)
        m_aiChatController->activate();
    updateAiChatPanel();
}
