// The layer panel in the design window: its dock on the right, its
// connections, and the rename toast after a row is renamed.
#include "view_mainwindow.h"

#include "editorview.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoastex.h"
#include "layerctrlframe.h"

#include <QDockWidget>

using Kalvo::KLToastEx;

namespace {

constexpr int kRenameToastMs = 3000;
constexpr int kRightDockMinWidth = 338;
constexpr int kRightDockMaxWidth = 600;

}

// Null when no panel is stored or the stored object is of another type, so callers test the result
// before use.
LayerCtrlFrame* View_MainWindow::layerPanel() const
{
    return qobject_cast<LayerCtrlFrame*>(m_pLayerCtrlFrame.data());
}

// Builds the dock and wires the panel once. The editor view should exist by then, since two of the
// connections below are made only if it does.
void View_MainWindow::buildRightDock()
{
    auto* panel = new LayerCtrlFrame(this);
    m_pRightDock = new QDockWidget(this);
    m_pRightDock->setContentsMargins(0, 0, 0, 0);
    m_pRightDock->setMouseTracking(true);
    m_pRightDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget takes the place of the standard title bar. With no dock features set either,
    // the user cannot close, move or float the panel.
    m_pRightDock->setTitleBarWidget(new QWidget(m_pRightDock));
    m_pRightDock->setMinimumWidth(kRightDockMinWidth);
    m_pRightDock->setMaximumWidth(kRightDockMaxWidth);
    m_pRightDock->resize(kRightDockMinWidth, height());
    m_pRightDock->setAllowedAreas(Qt::RightDockWidgetArea);
    m_pRightDock->setWidget(panel);
    addDockWidget(Qt::RightDockWidgetArea, m_pRightDock);
    m_pRightDock->installEventFilter(this);

    // The frame is looked up when the panel asks for it, not now, so the main window may be
    // created later; until then the answer is null.
    panel->setGuideFrameSource([] {
        KLMainWindow* main = KLMainFrame::instance()->mainWindow();
        return main ? main->contentFrame() : nullptr;
    });
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
        connect(canvas, &KLCanvasMgr::sig_showCanvasGuide, panel, &LayerCtrlFrame::showNewHandButton);

    connect(panel, &LayerCtrlFrame::sig_mergeType, this, &View_MainWindow::slot_mergeOpt);
    // The cast picks the overload that takes a QStringList; the bare name would be ambiguous to
    // connect.
    connect(panel, &LayerCtrlFrame::sig_selectElement, this,
            static_cast<void (View_MainWindow::*)(QStringList)>(&View_MainWindow::slot_selectElement));
    connect(panel, &LayerCtrlFrame::sig_LayerCtrlFramHelp, this, &View_MainWindow::sig_layerCtrlFramHelp);
    connect(panel, &LayerCtrlFrame::sig_changeLayerName, this, &View_MainWindow::sig_changeLayerName);
    connect(panel, &LayerCtrlFrame::sig_changePage, this, &View_MainWindow::sig_changePage);
    // Goes through a lambda that tests the editor view at each signal, so it also works when the
    // view is set after the dock is built.
    connect(panel, &LayerCtrlFrame::sig_autoSize, this, [this](std::wstring id, QRectF rect, CUTSIZE size) {
        if (m_pEditorView)
            m_pEditorView->AutoSize(id, rect, size);
    });
    connect(panel, &LayerCtrlFrame::sig_updateLayer, this, &View_MainWindow::onLayerPanelUpdate);
    if (m_pEditorView) {
        connect(panel, &LayerCtrlFrame::sig_appendChild, m_pEditorView, &EditorView::appendChildToParent);
        connect(panel, &LayerCtrlFrame::sig_elementVisible, m_pEditorView, &EditorView::OnSetElementVisible);
    }
    attachPanels(m_pToolBar, panel);
}

// Passes every attribute change on to the editor, but only the key "name" goes on to show the
// toast.
void View_MainWindow::onLayerPanelUpdate(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue,
                                         bool bChange)
{
    if (m_pEditorView)
        m_pEditorView->updateLayerColor(ids, attrKey, attrValue, bChange);
    if (attrKey != L"name")
        return;
    auto* toast = new KLToastEx(this);
    toast->setContent(tr("cut_RenameSuccess"), KLToastEx::Success, false);
    toast->showWithTimeout(kRenameToastMs);
    // Centres the toast across the parent's area, or the window's own when it has no parent. With
    // the area at x 100 and 1000 wide, a toast 200 wide goes to 100 + 500 - 100 = 500.
    const QRect area = parentWidget() ? parentWidget()->geometry() : geometry();
    toast->move(area.x() + area.width() / 2 - toast->width() / 2, area.y() + 102);
}
