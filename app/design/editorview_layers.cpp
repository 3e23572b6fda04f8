/*
 * Forwards layer commands to m_pDocument; without a document they do nothing or answer a default.
 * The methods differ mainly in what follows the call: standardRefresh(), refreshAfterEdit(), or no
 * refresh here where the result arrives later through signals. The offset panel adds a path of its
 * own: connectOffsetPanel() ties the panel's signals to runPanelOffset(), which reads the panel's
 * settings and passes them to layerOffest(). A new operation has to pick the ending that matches
 * when its result is ready.
 */
#include "editorview.h"

// Layer operations of the editor view: boolean results, slicing, offsets,
// distortion, text curvature, layer colour and visibility, and the lists and
// checks the design window reads for making.

#include "klmainframe.h"
#include "klmainwindow.h"
#include "offestoolwidget.h"
#include "svgdocument.h"

#include <QHash>

QTransform EditorView::GetDeviceTransform() const
{
    // The document draws the canvas through its view matrix.
    return m_pDocument ? m_pDocument->GetViewTransform() : QTransform();
}

QList<GoodsInfo> EditorView::CollectTreeListC()
{
    return m_pDocument ? m_pDocument->getParentInfoList() : QList<GoodsInfo>();
}

QList<GoodsInfo> EditorView::CollectTreeListD()
{
    return m_pDocument ? m_pDocument->getProjectInfoList() : QList<GoodsInfo>();
}

bool EditorView::HasVisibleElements()
{
    return m_pDocument && m_pDocument->HasVisibleElements();
}

// Collects nothing, whatever the name says: it answers whether the document's cut types are
// supported. With no document it gives true where HasVisibleElements() gives false, so true alone
// does not show that there is anything to make.
bool EditorView::CollectVisibleForMake()
{
    return !m_pDocument || m_pDocument->AreCutTypesSupported();
}

// The document operation, then the standard refresh.
#define EDITORVIEW_LAYER_STANDARD(name) \
    void EditorView::name()             \
    {                                   \
        if (!m_pDocument)               \
            return;                     \
        m_pDocument->name();            \
        standardRefresh();              \
    }

// The document operation alone: the result comes back through the parse
// worker and the document's signals.
#define EDITORVIEW_LAYER_REQUEST(name) \
    void EditorView::name()            \
    {                                  \
        if (m_pDocument)               \
            m_pDocument->name();       \
    }

// The macro argument names both the view's method and the document's, so the document needs a
// method of exactly the same name that can be called without arguments.
EDITORVIEW_LAYER_STANDARD(layerWeld)
EDITORVIEW_LAYER_STANDARD(layerUnAttach)
EDITORVIEW_LAYER_STANDARD(layerUnFlat)
EDITORVIEW_LAYER_REQUEST(layerUnified)
EDITORVIEW_LAYER_REQUEST(layerDifference)
EDITORVIEW_LAYER_REQUEST(layerSub)
EDITORVIEW_LAYER_REQUEST(layerIntersect)
EDITORVIEW_LAYER_REQUEST(layerAttach)
EDITORVIEW_LAYER_REQUEST(layerFlat)
EDITORVIEW_LAYER_REQUEST(layerMerge)
EDITORVIEW_LAYER_REQUEST(layerUndoDistort)

#undef EDITORVIEW_LAYER_STANDARD
#undef EDITORVIEW_LAYER_REQUEST

void EditorView::layerSection()
{
    if (!m_pDocument)
        return;
    m_pDocument->layerSection();
    refreshAfterEdit();
}

void EditorView::layerOffest(const OffsetToolInfo& info)
{
    // The offset runs as a background task; the document repaints through
    // its signals.
    if (m_pDocument)
        m_pDocument->layerOffest(info);
}

// Meant to run once per view: these are ordinary connections, so a second call would add them
// again and start the offset twice for one click.
void EditorView::connectOffsetPanel()
{
    offestoolWidget* panel = offestoolWidget::getInstance();
    // Applying and letting go of the slider share one slot, which takes no arguments and reads the
    // settings from the panel itself.
    connect(panel, &offestoolWidget::sig_applyedClick, this, &EditorView::runPanelOffset);
    connect(panel, &offestoolWidget::sig_sliderReleased, this, &EditorView::runPanelOffset);
    connect(panel, &offestoolWidget::sig_closeOffestWidget, this, &EditorView::layerOffestClear);
}

void EditorView::runPanelOffset()
{
    offestoolWidget* panel = offestoolWidget::getInstance();
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow()) {
        if (panel->parentWidget() != window) {
            // setParent() hides a widget, so the visibility is read before it and restored after
            // it; read afterwards it would be false and the panel would vanish.
            const bool shown = panel->isVisible();
            panel->setParent(window);
            if (shown)
                panel->show();
        }
        // stackUnder() works between widgets of the same parent, so the move to the main window
        // has to come first.
        if (QWidget* mask = window->maskLayer())
            panel->stackUnder(mask);
    }
    // The offset runs even when there is no main window; only the placing of the panel is skipped
    // then.
    layerOffest(panel->getOffsetInfo());
}

void EditorView::layerOffestClear()
{
    if (!m_pDocument)
        return;
    m_pDocument->layerOffestClear();
    refreshAfterEdit();
}

void EditorView::layerDistort(QVariantMap distortData)
{
    if (m_pDocument)
        m_pDocument->layerDistort(std::move(distortData));
}

// Looks the key up and runs the matching undo: "merge_undo_sub" calls layerUndoSub(). An unknown
// key finds a null pointer, so no operation runs, yet the view is still refreshed.
void EditorView::layerUndoMerge(QString kind)
{
    if (!m_pDocument)
        return;
    using Operation = void (CSVGDocument::*)();
    // Built once and shared by all views. That works because the entries are member pointers,
    // bound to a document only at the call.
    static const QHash<QString, Operation> operations = {
        {QStringLiteral("merge_undo_unified"), &CSVGDocument::layerUndoUnified},
        {QStringLiteral("merge_undo_sub"), &CSVGDocument::layerUndoSub},
        {QStringLiteral("merge_undo_intersect"), &CSVGDocument::layerUndoIntersect},
        {QStringLiteral("merge_undo_difference"), &CSVGDocument::layerUndoDifference},
    };
    if (const Operation operation = operations.value(kind, nullptr))
        (m_pDocument->*operation)();
    standardRefresh();
}

void EditorView::UndoTextCurvature(int curvature, bool bPreView)
{
    if (m_pDocument)
        m_pDocument->UndoTextCurvature(curvature, bPreView);
}

void EditorView::updateLayerColor(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue,
                                  bool bChanged)
{
    if (!m_pDocument)
        return;
    m_pDocument->updateLayerColor(std::move(ids), std::move(attrKey), std::move(attrValue), bChanged);
    refreshAfterEdit();
}

void EditorView::OnSetElementVisible(QList<std::wstring> idList, std::wstring visible)
{
    if (!m_pDocument)
        return;
    m_pDocument->layerVisible(std::move(idList), std::move(visible));
    standardRefresh();
}
