// Relays of the design window: element changes of the document, material
// and load results, and the end of a load reported to the main page.
#include "view_mainwindow.h"

#include "editorview.h"
#include "klcanvascommon.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "layerctrlframe.h"

#include "common.h"
#include "kltoast.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMap>
#include <QTimer>
#include <QUrl>

using Kalvo::KLToast;
using Kalvo::KLToastEx;

namespace {

constexpr int kToastMs = 3000;

// Gives the selection the goods and topics of a material node of that kind.
template <typename Node>
void stampMaterial(EditorView* view, const Node_JSON& node)
{
    const Node& typed = static_cast<const Node&>(node);
    view->SetSelectionMaterialNode(typed.goodsInfo, typed.topicInfo);
}

void sendToMainPage(const QString& method, const QString& payload)
{
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), method, payload);
}

}

void View_MainWindow::slot_addSvgRootElement(QList<ELEMENT_DATA> elementData, std::wstring rootId,
                                             QList<ELEMENT_DATA> selectInfos)
{
    if (LayerCtrlFrame* panel = layerPanel())
        panel->addSvgRootElement(elementData, rootId, selectInfos);
    if (!m_bNewCanvas)
        emit canvasItemChange();
}

void View_MainWindow::slot_saveDoProject()
{
    emit canvasItemChange();
}

void View_MainWindow::slot_addElement(QVector<ELEMENT_DATA> elementDatas)
{
    // Additions only reach the layer panel's rows; they are not a canvas change here.
    if (elementDatas.isEmpty())
        return;
    if (LayerCtrlFrame* panel = layerPanel())
        panel->addElement(elementDatas);
}

void View_MainWindow::slot_removeElement(QVector<ELEMENT_DATA> elementDatas)
{
    if (elementDatas.isEmpty())
        return;
    if (LayerCtrlFrame* panel = layerPanel())
        panel->removeElements(elementDatas);
    if (!m_bNewCanvas)
        emit canvasItemChange();
}

void View_MainWindow::slot_updateElement(QVector<ELEMENT_DATA> elementDatas)
{
    if (elementDatas.isEmpty())
        return;
    // Each update waits on its own timer, tied to the window; whether the
    // canvas is fresh is asked when the timer fires.
    QTimer::singleShot(kUpdateRelayDelayMs, this, [this, elementDatas]() {
        if (LayerCtrlFrame* panel = layerPanel())
            panel->updateElementData(elementDatas);
        if (!m_bNewCanvas)
            emit canvasItemChange();
    });
}

void View_MainWindow::slot_selectElement(QStringList ids)
{
    if (m_pEditorView)
        m_pEditorView->SelectFromLayerPanel(ids);
}

void View_MainWindow::slot_selectElement(ELEMENT_DATA elementData, bool checked)
{
    if (LayerCtrlFrame* panel = layerPanel())
        panel->selectElement(elementData, checked ? QStringLiteral("true") : QStringLiteral("false"));
}

void View_MainWindow::slot_clearAllSelectElement()
{
    if (LayerCtrlFrame* panel = layerPanel())
        panel->clearAllSelectElement();
}

void View_MainWindow::slot_addSVGShapeData(QByteArray bytes, QString name, QString materialId,
                                           MaterialType materialType)
{
    GoodsInfo goods;
    goods.id = materialId;
    goods.type = materialType;
    addImageData(bytes, QVector<GoodsInfo>{goods}, QVector<QString>{Common::Instance()->getTopic()}, materialType,
                 name, -1);
}

void View_MainWindow::slot_materialNodeData(QSharedPointer<Node_JSON> pMaterialNode)
{
    if (!m_pEditorView || !pMaterialNode)
        return;
    switch (pMaterialNode->type) {
    case ShapeNode:
        stampMaterial<ShapeNode_JSON>(m_pEditorView, *pMaterialNode);
        break;
    case TextNode:
        stampMaterial<TextNode_JSON>(m_pEditorView, *pMaterialNode);
        break;
    case ImageNode:
        stampMaterial<ImageNode_JSON>(m_pEditorView, *pMaterialNode);
        break;
    default:
        break;   // groups carry no material of their own
    }
}

void View_MainWindow::slot_projectDatas(QList<QSharedPointer<Node_JSON>> datas, bool bEditProject)
{
    Q_UNUSED(bEditProject)
    notifyCanvasReady();
    if (m_pEditorView)
        m_pEditorView->addPhraseData(datas);
}

void View_MainWindow::slot_showWarnContent(QString content)
{
    KLToast::showToastEx(content, KLToastEx::Warning, toastParent(), false, kToastMs);
}

void View_MainWindow::OpenFolder(QAction* action)
{
    if (!action)
        return;
    // The desktop's own handler opens the folder; nothing of the path reaches a command line.
    const QString path = action->data().toString();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void View_MainWindow::ReLoadFile(QAction* action)
{
    if (!action)
        return;
    if (auto* view = qobject_cast<EditorView*>(action->data().value<QObject*>()))
        view->ReLoadFile();
}

void View_MainWindow::OpenByDefault(QAction* action)
{
    if (action)
        QDesktopServices::openUrl(QUrl(QStringLiteral("file:///") + action->data().toString()));
}

void View_MainWindow::onLoadCanvasFont(QList<QString> fontIdList)
{
    // The fonts a loaded design asks for, applied to the text as they come.
    m_loadFontIdList = fontIdList;
    loadDefaultProjectFont(true);
}

void View_MainWindow::onLoadElementSuccess(bool success)
{
    emit sig_hideLoading();
    const bool projectLoad = m_pEditorView && m_pEditorView->takeProjectLoad();
    const bool restored = m_pEditorView && m_pEditorView->takeRestoredLoad();
    // A material the user asked for: the main page hears how it went.
    KLMainWindow* main = KLMainFrame::instance()->mainWindow();
    KLCanvasCommon* loader = main ? main->canvasCommon() : nullptr;
    if (loader && loader->takeAddFlag())
        sendToMainPage(QStringLiteral("resLoadstate"), success ? QStringLiteral("1") : QStringLiteral("0"));
    if (Common::Instance()->getGuideing())
        sendToMainPage(QStringLiteral("receiveLoadElementStatue"), success ? QStringLiteral("0") : QStringLiteral("-1"));

    if (!success) {
        KLToast::showToastEx(tr("cut_AddError"), KLToastEx::Error, toastParent(), false, kToastMs);
        clearPendingFontAttributes();
        return;
    }
    m_bGuidePending = true;
    if (main)
        main->notifyElementLoaded(true);
    if (hasPendingFontAttributes()) {
        if (m_pEditorView)
            m_pEditorView->SetProjectTextAttribute(pendingFontAttributes(), false);
        clearPendingFontAttributes();
    }
    // A project just opened has no changes until the user makes one; a
    // restored design is work that was never saved, until it is.
    if (projectLoad && restored) {
        m_bStoredDesign = false;
        if (m_pEditorView)
            m_pEditorView->SetModified(true);
        if (main)
            main->markDirty();
    } else if (projectLoad) {
        m_bStoredDesign = true;
        markDesignSaved();
        if (main)
            main->clearDirty();
    }
}

void View_MainWindow::setPendingFontAttributes(const QStringList& fontIds, const QStringList& jsonFontIds,
                                               const QStringList& fontNames, const QStringList& fontFamilies,
                                               const QStringList& fontStyles)
{
    m_fontIdList = fontIds;
    m_jsonFontIdList = jsonFontIds;
    m_fontNameList = fontNames;
    m_fontFamilyList = fontFamilies;
    m_fontStyleList = fontStyles;
}

bool View_MainWindow::hasPendingFontAttributes() const
{
    return !m_fontIdList.isEmpty() || !m_jsonFontIdList.isEmpty() || !m_fontNameList.isEmpty() ||
           !m_fontFamilyList.isEmpty() || !m_fontStyleList.isEmpty();
}

void View_MainWindow::clearPendingFontAttributes()
{
    m_fontIdList.clear();
    m_jsonFontIdList.clear();
    m_fontNameList.clear();
    m_fontFamilyList.clear();
    m_fontStyleList.clear();
}

QWidget* View_MainWindow::toastParent()
{
    // Notices go over the main window; a design window without one shows them itself.
    if (KLMainWindow* main = KLMainFrame::instance()->mainWindow())
        return main;
    return this;
}
