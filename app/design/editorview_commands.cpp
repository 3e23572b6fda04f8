/*
 * Carries user commands to the SVG document behind m_pDocument and brings the view up to date
 * afterwards. A method checks that pointer itself or reaches it through a helper that does, so a
 * view without a document ignores the command. Where a refresh follows, it comes after the
 * document call, because an earlier one would show the old state. The drawing slots meet in
 * SetDrawTool, the background colours in setCanvasBackground, and the grouping slots reuse the
 * macro-made Group and UnGroup.
 */
#include "editorview.h"

// The editing commands of the editor view: each forwards to the document
// operation of the same name and then refreshes the view in one of a few
// fixed ways.

#include "svgdocument.h"

#include <QColorDialog>

namespace {

// These three values are compared with CSVGElement::GetType in OnDrawContinue, so they must stay
// equal to what that method returns for the three shapes. If one differed, continuing that shape
// would fall into the default case and do nothing.
constexpr int kTypePath = 72;
constexpr int kTypePolygon = 74;
constexpr int kTypePolyline = 75;

} // namespace

// Focus first, then the document operation and the standard refresh.
#define EDITORVIEW_FOCUS_STANDARD(name) \
    void EditorView::name()             \
    {                                   \
        if (!m_pDocument)               \
            return;                     \
        setFocus();                     \
        m_pDocument->name();            \
        standardRefresh();              \
    }

// The document operation, then the standard refresh.
#define EDITORVIEW_STANDARD(name) \
    void EditorView::name()       \
    {                             \
        if (!m_pDocument)         \
            return;               \
        m_pDocument->name();      \
        standardRefresh();        \
    }

// Each use below defines one complete method: LayerTop becomes EditorView::LayerTop(), which calls
// m_pDocument->LayerTop(). A new entry therefore needs a declaration in EditorView and a document
// method of the same name that can be called without arguments.
EDITORVIEW_FOCUS_STANDARD(LayerTop)
EDITORVIEW_FOCUS_STANDARD(LayerBottom)
EDITORVIEW_FOCUS_STANDARD(LayerUP)
EDITORVIEW_FOCUS_STANDARD(LayerDown)
EDITORVIEW_FOCUS_STANDARD(Group)
EDITORVIEW_FOCUS_STANDARD(UnGroup)

EDITORVIEW_STANDARD(TurnRight)
EDITORVIEW_STANDARD(TurnLeft)
EDITORVIEW_STANDARD(MirrorRight)
EDITORVIEW_STANDARD(MirrorBottom)
EDITORVIEW_STANDARD(LeftAlign)
EDITORVIEW_STANDARD(TopAlign)
EDITORVIEW_STANDARD(RightAlign)
EDITORVIEW_STANDARD(BottomAlign)
EDITORVIEW_STANDARD(VerLineAlign)
EDITORVIEW_STANDARD(HorLineAlign)
EDITORVIEW_STANDARD(CenterAlign)
EDITORVIEW_STANDARD(VerticalAlign)
EDITORVIEW_STANDARD(HorizontalAlign)
EDITORVIEW_STANDARD(AlignHorSpace)
EDITORVIEW_STANDARD(AlignVerSpace)
EDITORVIEW_STANDARD(AlignSameWidth)
EDITORVIEW_STANDARD(AlignSameHeight)
EDITORVIEW_STANDARD(AlignSameSize)
EDITORVIEW_STANDARD(SetCutType)

#undef EDITORVIEW_FOCUS_STANDARD
#undef EDITORVIEW_STANDARD

void EditorView::UpdateSize(float width, float height)
{
    if (!m_pDocument)
        return;
    m_pDocument->UpdateSize(width, height);
    standardRefresh();
}

void EditorView::UpdatePos(float x, float y)
{
    if (!m_pDocument)
        return;
    m_pDocument->UpdatePos(x, y);
    standardRefresh();
}

void EditorView::AutoSize(std::wstring id, QRectF rect, CUTSIZE size)
{
    if (!m_pDocument)
        return;
    // The id was taken by value, so it can be moved on to the document; it must not be read after
    // this line.
    m_pDocument->AutoSize(std::move(id), rect, size);
    standardRefresh();
}

void EditorView::UpdateTextElement(const std::vector<std::wstring>& names, const std::vector<std::wstring>& values,
                                   bool flag)
{
    if (!m_pDocument)
        return;
    m_pDocument->UpdateTextElement(names, values, flag);
    standardRefresh();
}

void EditorView::ApplyTextFont(const std::vector<std::wstring>& names, const std::vector<std::wstring>& values,
                               bool bChanged, bool svgFont)
{
    if (!m_pDocument)
        return;
    m_pDocument->ApplyTextFont(names, values, bChanged, svgFont);
    // Font and text attribute changes end in refreshAfterEdit, while UpdateTextElement above ends
    // in standardRefresh. The two refreshes are separate helpers, so keep the one a method uses
    // when copying its pattern.
    refreshAfterEdit();
}

void EditorView::SetTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bChanged)
{
    if (!m_pDocument)
        return;
    m_pDocument->SetTextAttribute(attributes, bChanged);
    refreshAfterEdit();
}

void EditorView::SetProjectTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bChanged)
{
    if (!m_pDocument)
        return;
    m_pDocument->SetProjectTextAttribute(attributes, bChanged);
    refreshAfterEdit();
}

void EditorView::ApplyFillUrl(const std::wstring& svgText)
{
    if (!m_pDocument)
        return;
    m_pDocument->ApplyFillUrl(svgText);
    update();
    // The toolbar is updated after the fill has been applied, so it reads the document's new
    // state. update() only schedules the repaint, which is why it may stand before this call.
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::LockSelected()
{
    if (!m_pDocument)
        return;
    m_pDocument->LockSelected();
    update();
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::SetSizeLock(bool bLock)
{
    if (!m_pDocument)
        return;
    m_pDocument->SetSizeLock(bLock);
    update();
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::UnlockAll()
{
    if (!m_pDocument)
        return;
    m_pDocument->UnlockAll();
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::SetTextCurvature(bool on)
{
    // Only forwards: this method, SetSelectionMaterialNode and SetGroupMembersValue request
    // neither a repaint nor a toolbar update from the view.
    if (m_pDocument)
        m_pDocument->SetTextCurvature(on);
}

void EditorView::SetSelectionMaterialNode(QVector<GoodsInfo> goods, QVector<QString> topics)
{
    if (m_pDocument)
        m_pDocument->SetSelectionMaterialNode(std::move(goods), std::move(topics));
}

void EditorView::SetGroupMembersValue(std::wstring id, QVector<GoodsInfo> goods)
{
    if (m_pDocument)
        m_pDocument->SetGroupMembersValue(std::move(id), std::move(goods));
}

void EditorView::SelectAll()
{
    if (!m_pDocument)
        return;
    // The view takes the keyboard focus before the selection changes, so that following key
    // presses reach the canvas and not the control that issued the command.
    setFocus();
    m_pDocument->SelectAll();
    refreshAfterEdit();
}

void EditorView::ClearSelection()
{
    if (!m_pDocument)
        return;
    m_pDocument->ClearSelection();
    refreshAfterEdit();
}

void EditorView::ExitTextEdit()
{
    if (!m_pDocument)
        return;
    m_pDocument->ExitTextEdit();
    update();
}

bool EditorView::FinishTextEdit()
{
    // The document's own result decides: false means that there is no document or that it reported
    // no finished edit, and then nothing is refreshed. The pointer test comes first because the
    // second operand dereferences it.
    if (!m_pDocument || !m_pDocument->FinishTextEdit())
        return false;
    // A toolbar refresh during the edit greyed the text toolbar; the
    // refresh of the ended edit shows the text's values again.
    update();
    m_pDocument->UpdateToolBarState(false);
    return true;
}

void EditorView::SetDrawTool(int tool, const std::vector<std::wstring>& names, const std::vector<std::wstring>& values,
                             bool caretAtEnd, bool applyAttributes)
{
    if (!m_pDocument)
        return;
    // Central step of the drawing slots, which pass empty lists and false for both flags. The
    // names and values are parallel arguments for the new shape, and the caret timer is restarted
    // only if caretAtEnd is set, after the tool has been chosen.
    m_pDocument->CreateShapeByTool(tool, names, values, caretAtEnd, applyAttributes);
    if (caretAtEnd)
        restartCaretTimer();
    refreshAfterEdit();
}

void EditorView::SelectFromLayerPanel(QStringList ids)
{
    if (!m_pDocument)
        return;
    // A selection made in the layer panel is not reported back to it.
    const char* const addSignal = SIGNAL(sig_addSelectElement(ELEMENT_DATA, bool));
    const char* const addSlot = SLOT(slot_selectElement(ELEMENT_DATA, bool));
    const char* const clearSignal = SIGNAL(sig_clearAllselect());
    const char* const clearSlot = SLOT(slot_clearAllSelectElement());
    // disconnect rejects a null receiver combined with a named slot, so the pair is taken apart
    // only when there is a main window. The signal and slot strings are kept in variables so that
    // exactly the same connections are removed here and restored below.
    if (m_pMainWindow) {
        disconnect(m_pDocument, addSignal, m_pMainWindow, addSlot);
        disconnect(m_pDocument, clearSignal, m_pMainWindow, clearSlot);
    }
    m_pDocument->SelectFromLayerPanel(ids);
    // The refresh runs while the signals are still disconnected, so a selection signal sent
    // directly during it does not reach the main window either. Reconnecting earlier, or returning
    // before the two calls below, would change what the layer panel hears.
    refreshAfterEdit();
    connectToMainWindow(addSignal, addSlot);
    connectToMainWindow(clearSignal, clearSlot);
}

void EditorView::EnterTextEdit()
{
    if (!m_pDocument)
        return;
    m_pDocument->EnterTextEdit();
    // The selection is refreshed once the edit has begun. If the text tool is still active, the
    // tool then goes back to selection with empty attributes, and only after that does the caret
    // start.
    m_pDocument->RefreshSelection();
    if (m_pDocument->GetMouseMode() == ToolText)
        m_pDocument->CreateShapeByTool(ToolSelect, {}, {}, false, false);
    startCaret();
    refreshAfterEdit();
}

// --- slots ----------------------------------------------------------------------------------

void EditorView::OntextChanged(QString strName, QString strValue)
{
    if (!m_pDocument)
        return;
    // Wraps the single pair in two one-entry lists, since the document takes names and values by
    // matching position: "font-size" and "12" arrive as {"font-size"} and {"12"}.
    m_pDocument->UpdateTextElement({strName.toStdWString()}, {strValue.toStdWString()}, false);
    standardRefresh();
}

void EditorView::OnDel()
{
    if (!m_pDocument)
        return;
    setFocus();
    // The input time is stamped only when the document reports that it deleted something; the
    // refresh below runs in either case.
    if (m_pDocument->Delete())
        m_lastInputTime = QDateTime::currentDateTime();
    refreshAfterEdit();
}

void EditorView::OnUndo()
{
    if (!m_pDocument)
        return;
    setFocus();
    m_pDocument->Undo();
    refreshAfterEdit();
}

void EditorView::OnRedo()
{
    if (!m_pDocument)
        return;
    setFocus();
    m_pDocument->Redo();
    refreshAfterEdit();
}

void EditorView::OnGroup()
{
    if (!m_pDocument)
        return;
    // Group() already sets the focus, groups and does the standard refresh. The slot adds the
    // toolbar update, which has to follow so that it sees the grouped selection.
    Group();
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::OnUnGroup()
{
    if (!m_pDocument)
        return;
    UnGroup();
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::OnRotate(float nValue, bool bFinish)
{
    if (!m_pDocument)
        return;
    m_pDocument->Rotate(nValue, bFinish);
    // The selection is refreshed after the rotation and before the repaint is requested. This
    // happens on each call, whatever bFinish says, so intermediate steps of a rotation are shown
    // too.
    m_pDocument->RefreshSelection();
    update();
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::OnZoomSize(int nWidth, int nHeight, bool bFinish)
{
    if (!m_pDocument)
        return;
    m_pDocument->ZoomSize(nWidth, nHeight, bFinish);
    refreshAfterEdit();
}

void EditorView::OnDrawLine()
{
    SetDrawTool(ToolLine, {}, {}, false, false);
}

void EditorView::OnDrawRect()
{
    SetDrawTool(ToolRect, {}, {}, false, false);
}

void EditorView::OnDrawCircle()
{
    SetDrawTool(ToolCircle, {}, {}, false, false);
}

void EditorView::OnDrawEllipse()
{
    SetDrawTool(ToolEllipse, {}, {}, false, false);
}

void EditorView::OnDrawPolyline()
{
    SetDrawTool(ToolPolyline, {}, {}, false, false);
}

void EditorView::OnDrawPolygon()
{
    SetDrawTool(ToolPolygon, {}, {}, false, false);
}

void EditorView::OnDrawPath()
{
    if (!m_pDocument)
        return;
    SetDrawTool(ToolPath, {}, {}, false, false);
    // Path drawing needs m_pDocument here as well as inside SetDrawTool, hence the slot's own null
    // check.
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::OnDrawText()
{
    if (!m_pDocument)
        return;
    SetDrawTool(ToolText, {}, {}, false, false);
    standardRefresh();
}

void EditorView::OnDrawContinue()
{
    if (!m_pDocument)
        return;
    // Continuing works on a single selected element and picks the tool from its type: a type of 75
    // gives ToolContinuePolyline, 74 gives ToolContinuePolygon and 72 gives ToolContinuePath. No
    // such element, or another type, leaves the current tool as it is.
    CSVGElement* element = m_pDocument->GetSingleSelected(false);
    if (!element)
        return;
    int tool = -1;
    switch (element->GetType()) {
    case kTypePolyline:
        tool = ToolContinuePolyline;
        break;
    case kTypePolygon:
        tool = ToolContinuePolygon;
        break;
    case kTypePath:
        tool = ToolContinuePath;
        break;
    default:
        return;
    }
    m_pDocument->CreateShapeByTool(tool, {}, {}, false, false);
}

void EditorView::setCanvasBackground(const QColor& colour)
{
    if (!m_pDocument)
        return;
    // Background type 1 goes with a colour and type 0, set by OnCanvasNoBack, with none. Both
    // calls are needed: the type selects the kind of background and the second call supplies its
    // colour.
    m_pDocument->SetBackgroundType(1);
    m_pDocument->SetBackgroundColor(colour);
}

void EditorView::OnCanvasNoBack()
{
    if (m_pDocument)
        m_pDocument->SetBackgroundType(0);
}

void EditorView::OnCanvasDeepBlue()
{
    // The fourth component is the alpha value; 255 makes this preset, like the others below, fully
    // opaque.
    setCanvasBackground(QColor(14, 18, 65, 255));
    update();
}

void EditorView::OnCanvasMidBlue()
{
    setCanvasBackground(QColor(21, 28, 100, 255));
    update();
}

void EditorView::OnCanvasLightBlue()
{
    setCanvasBackground(QColor(29, 36, 133, 255));
    update();
}

void EditorView::OnCanvasWhite()
{
    setCanvasBackground(QColor(255, 255, 255, 255));
    update();
}

void EditorView::OnCanvasDeepBlack()
{
    setCanvasBackground(QColor(16, 32, 52, 255));
    update();
}

void EditorView::OnCanvasMoreColor()
{
    if (!m_pDocument)
        return;
    QColorDialog dialog;
    // Cancelling the dialog leaves the background unchanged. exec() runs its own event loop, and
    // setCanvasBackground tests the document pointer again after it.
    if (dialog.exec() != QDialog::Accepted)
        return;
    setCanvasBackground(dialog.selectedColor());
}

void EditorView::appendChildToParent(std::wstring fromParentId, std::wstring toParentId, std::wstring fromId,
                                     std::wstring toId, bool toTop)
{
    if (!m_pDocument)
        return;
    // All four ids are by-value parameters and are moved into the call, so they are unusable
    // afterwards; only toTop is still valid.
    m_pDocument->appendChildToParent(std::move(fromParentId), std::move(toParentId), std::move(fromId),
                                     std::move(toId), toTop);
    refreshAfterEdit();
}
