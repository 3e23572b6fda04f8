/*
 * Edits one selected text element in place on the canvas. StartTextEdit marks the element as
 * editing, stores its text as the extra text and puts the caret at the end. InputText and
 * InputBackSpace then change a copy of the content at m_nCaretIndex and pass it to
 * WriteEditedText, which applies it and fills an undo composite. ExitTextEdit clears the mark and
 * deletes a text left blank. A negative m_nCaretIndex means there is no caret, so the typing and
 * left/right handlers test it first.
 */
#include "svgdocument.h"

// Inline text editing on the canvas: entering and leaving it, typing,
// Backspace and the caret keys, dropping text at a point, and the image
// element made from Base64 data.

#include "svgeditutil.h"
#include "svgelementimage.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svglimits.h"
#include "svgutil.h"
#include "textchars.h"
#include "undocommandadd.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
#include "undocommandvalue.h"
#include "logcategories.h"
#include <QDebug>
#include <QImage>
#include <algorithm>

using svgedit::asShape;
using svgedit::asText;
using svgedit::isBlank;
using svgedit::kMaxTextLength;
using svgedit::removeSelectedChars;

// A missing attribute and a value of zero both count as not curved. The empty test comes first, so
// only a real value is parsed.
bool CSVGDocument::HasTextCurvature(const CSVGElement* element)
{
    if (!element)
        return false;
    const std::wstring value = element->GetAttribute(L"text-curvature");
    return !value.empty() && g_svgUtil.StrToNumber(value) != 0;
}

bool CSVGDocument::SelectionHasText() const
{
    return std::any_of(m_listSelected.begin(), m_listSelected.end(),
                       [](CSVGElement* e) { return e && e->GetType() == SVG_ELEM_TEXT; });
}

// A text already in editing is left alone. Starting again would replace the extra text that
// DeleteEmptiedText restores and would send the caret back to the end.
void CSVGDocument::EnterTextEdit()
{
    CSVGElement* e = GetSingleSelected();
    if (asText(e) && !e->IsEditing())
        StartTextEdit(e, true);
}

void CSVGDocument::StartTextEdit(CSVGElement* e, bool announce)
{
    CSVGElementText* text = asText(e);
    if (!text)
        return;
    e->SetEditing(true);
    // The layout and transforms are brought up to date first, because the character boxes read
    // below are taken from them.
    text->UpdateLayoutTransform(true);
    text->UpdateTextTransform(true);
    UpdateElementBound(e, true);
    // Selecting with the rectangle round all character boxes marks the whole text at the start of
    // an edit. Elsewhere an empty rectangle is passed to clear the marks.
    const QRectF all = text->GetCharBoxesBound();
    text->SelectCharsInRect(CSVGRect(float(all.x()), float(all.y()), float(all.width()), float(all.height())));
    RefreshElement(e);
    ClearSelection();
    AddToSelection(e, Qt::green, true);
    if (announce)
        emit sig_addSelectElement(text->getElementInfo(), true);
    m_adornmentCache.remove(m_pSelectGroup);
    // The caret is an index into the wide string and may stand behind the last character: for
    // "abc" it starts at 3.
    m_nCaretIndex = int(e->GetText().size());
    // Keeps the content from before the edit, which DeleteEmptiedText puts back if the user
    // empties the text.
    e->SetExtraText(e->GetText());
    m_bCaretVisible = true;
    m_adornmentCache.findOrCreate(e, m_nCaretIndex);
    RefreshElementTree(e);
}

// The old text and name go back before the delete command is pushed, so undoing the delete brings
// back the text as it was before the edit and not a blank one. The parent is read before the push
// as well, since the element leaves the tree with it.
void CSVGDocument::DeleteEmptiedText(CSVGElement* e)
{
    e->SetText(e->GetExtraText(), true);
    e->SetAttribute(L"name", e->GetText(), true);
    CSVGElement* parent = e->GetParent();
    m_adornmentCache.remove(e);
    m_pUndoManager->push(new UndoCommandDelete(this, e));
    if (parent)
        UpdateElementBound(parent, true);
    if (m_pSvgRoot)
        emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());
    InvalidateElementLayer();
}

// Leaves m_nCaretIndex as it is; FinishTextEdit sets it to -1 after this call. The element is used
// again after DeleteEmptiedText, here and in FinishTextEdit, so the delete command has to keep the
// object alive.
void CSVGDocument::ExitTextEdit()
{
    CSVGElement* e = GetSingleSelected();
    if (!e || !e->IsEditing())
        return;
    e->SetEditing(false);
    UpdateElementBound(e, true);
    RefreshElement(e);
    if (m_nCaretIndex >= 0 && m_pSvgRoot)
        emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());
    ClearSelection();
    if (svgedit::isShown(e)) {
        if (isBlank(e->GetText()))
            DeleteEmptiedText(e);
        if (CSVGElementText* text = asText(e))
            text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    }
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    RefreshElementTree(m_pSvgRoot);
    ClearLayerImageCache();
}

// Returns true once an edit has been ended, even if the text could not be selected again. The id
// is read before ExitTextEdit, and looking it up afterwards tells whether the same element is
// still in the tree.
bool CSVGDocument::FinishTextEdit()
{
    CSVGElement* e = GetSingleSelected();
    if (!asText(e) || !e->IsEditing())
        return false;
    const std::wstring id = e->GetId();
    ExitTextEdit();
    m_adornmentCache.remove(e);
    m_nCaretIndex = -1;
    // An emptied text left the tree; a hidden one is not selected.
    if (!m_pSvgRoot || id.empty() || m_pSvgRoot->FindById(id) != e || !svgedit::isShown(e))
        return true;
    AddToSelection(e, Qt::green, true);
    emit sig_addSelectElement(asText(e)->getElementInfo(), true);
    RefreshSelection();
    return true;
}

// Clears the character marks, then takes the rotation centre, the bound and the written rectangle
// attributes from one box, so the three agree after each change of text.
void CSVGDocument::RefreshEditedText(CSVGElement* e)
{
    CSVGElementText* text = asText(e);
    if (!text)
        return;
    text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    const QRectF boxes = text->GetCharBoxesBound();
    text->SetRotateCenter(boxes.center());
    text->SetBoundRect(boxes);
    svgedit::writeRectAttributes(text, boxes);
    RefreshElement(e);
}

// Each undo command is built before the value it covers is changed. The caller owns step: it
// either pushes the composite or deletes it, so nothing here may push or free it.
void CSVGDocument::WriteEditedText(CSVGElement* element, const std::wstring& content, int caretBefore,
                                   UndoCommandComposite* step, bool contentAttribute)
{
    CSVGElementText* text = asText(element);
    if (!text || !step)
        return;
    if (contentAttribute)
        step->addCommand(new UndoCommandAttr(this, element, L"textContent", content, true));
    // An emptied text records no value step: leaving the edit deletes it.
    UndoCommandValue* value = content.empty() ? nullptr : new UndoCommandValue(this, element, content, caretBefore);
    if (contentAttribute)
        element->SetAttribute(L"textContent", content, true);
    element->SetText(content, true);
    text->UpdateLayoutTransform(true);
    text->UpdateTextTransform(true);
    // The after state is saved only now, when the text is set and its layout and transforms are
    // current.
    if (value) {
        value->saveAfterState();
        step->addCommand(value);
    }
    if (!element->IsEditing())
        return;
    RefreshEditedText(element);
    // The layer panel names such a text after its content.
    if (element->IsTextEditable()) {
        if (!content.empty())
            step->addCommand(new UndoCommandAttr(this, element, L"name", content, true));
        element->SetAttribute(L"name", content, true);
    }
}

// Curved text loses all its line breaks. Otherwise a lone "\r", as from the Enter key, becomes
// "\n", while a longer text is inserted with its line ends unchanged.
void CSVGDocument::InputText(const std::wstring& typed)
{
    CSVGElement* el = GetSingleSelected(true);
    CSVGElementText* text = asText(el);
    if (!text || m_nCaretIndex < 0)
        return;
    std::wstring insert = typed;
    if (HasTextCurvature(el))
        insert.erase(std::remove_if(insert.begin(), insert.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }),
                     insert.end());
    else if (insert == L"\r")
        insert = L"\n";
    std::wstring content = el->GetText();
    // Enter in a curved text ends here with nothing to insert. Leaving before the composite is
    // made means there is nothing to free.
    if (insert.empty() || content.size() + insert.size() > kMaxTextLength)
        return;
    auto* composite = new UndoCommandComposite(this);
    // Taken before the removal below can change the caret, because the undo step records the caret
    // from before the edit.
    const int caretBefore = m_nCaretIndex;
    removeSelectedChars(text, content, m_nCaretIndex);
    // Removing the marked characters shortens the content, and inserting past its end would throw.
    // With "abc", caret 1 and "xy" typed, the content becomes "axybc" and the caret 3.
    m_nCaretIndex = std::min(m_nCaretIndex, int(content.size()));
    content.insert(size_t(m_nCaretIndex), insert);
    m_nCaretIndex += int(insert.size());

    WriteEditedText(el, content, caretBefore, composite, true);
    if (el->IsEditing()) {
        UpdateElementBound(el, true);
        m_adornmentCache.remove(m_pSelectGroup);
        m_bCaretVisible = true;
        RefreshElementTree(el);
        m_adornmentCache.findOrCreate(el, m_nCaretIndex);
        InvalidateElementLayer();
        m_bForegroundDirty = true;
    }
    // Blank content adds no undo step although the element keeps it. When the edit ends,
    // ExitTextEdit replaces it with the old text and records a delete.
    if (isBlank(content))
        delete composite;
    else
        m_pUndoManager->push(composite);
}

// Returns false when there is no caret or it lies beyond the content, and true otherwise, even
// when the selected element is not a text.
bool CSVGDocument::InputBackSpace()
{
    if (m_nCaretIndex < 0)
        return false;
    qCDebug(lcSvg) << "element:" << "delete text content";
    CSVGElement* el = GetSingleSelected(true);
    CSVGElementText* text = asText(el);
    if (!text) {
        RefreshElementTree(m_pSvgRoot);
        return true;
    }
    std::wstring content = el->GetText();
    if (int(content.size()) < m_nCaretIndex)
        return false;
    auto* composite = new UndoCommandComposite(this);
    const int caretBefore = m_nCaretIndex;
    // Without marked characters the one before the caret goes: "abc" with caret 2 becomes "ac"
    // with caret 1. At caret 0 nothing is erased, and the index is set back to 0 because -1 would
    // mean no caret.
    if (!removeSelectedChars(text, content, m_nCaretIndex)) {
        --m_nCaretIndex;
        if (m_nCaretIndex >= 0)
            content.erase(size_t(m_nCaretIndex), 1);
        else
            m_nCaretIndex = 0;
    }
    WriteEditedText(el, content, caretBefore, composite, false);
    if (el->IsEditing()) {
        UpdateElementBound(m_pSelectGroup, true);
        m_adornmentCache.remove(m_pSelectGroup);
        m_bCaretVisible = true;
        m_adornmentCache.rebuildAll();
        m_adornmentCache.findOrCreate(el, m_nCaretIndex);
        InvalidateElementLayer();
        m_bForegroundDirty = true;
    }
    if (!isBlank(content) && composite->childCount() > 0)
        m_pUndoManager->push(composite);
    else
        delete composite;
    RefreshElementTree(m_pSvgRoot);
    return true;
}

// Returns true when the key was meant for the caret, including at the start of the text, and false
// when it moved the selection by one unit instead.
bool CSVGDocument::MoveLeft()
{
    if (m_nCaretIndex < 0) {
        MoveSelectionBy(-1, 0);
        return false;
    }
    if (m_nCaretIndex == 0)
        return true;
    --m_nCaretIndex;
    if (CSVGElement* el = GetSingleSelected(true); asText(el)) {
        m_adornmentCache.findOrCreate(el, m_nCaretIndex);
        m_bForegroundDirty = true;
        m_bCaretVisible = true;
    }
    return true;
}

bool CSVGDocument::MoveRight()
{
    if (m_nCaretIndex < 0) {
        MoveSelectionBy(1, 0);
        return false;
    }
    // The caret may go up to the text length, one place behind the last character, and stays there
    // on further presses.
    if (CSVGElement* el = GetSingleSelected(true); asText(el)) {
        if (m_nCaretIndex < int(el->GetText().size()))
            ++m_nCaretIndex;
        m_adornmentCache.findOrCreate(el, m_nCaretIndex);
        m_bForegroundDirty = true;
        m_bCaretVisible = true;
    }
    return true;
}

bool CSVGDocument::MoveUp()
{
    MoveSelectionBy(0, -1);
    return false;
}

bool CSVGDocument::MoveDown()
{
    MoveSelectionBy(0, 1);
    return false;
}

// With a caret in an edited text the content is inserted there and the text moved to the point; in
// other cases the drop is handled as a paste.
void CSVGDocument::DropAt(const std::wstring& dropped, QPoint point)
{
    const CSVGPoint p = ViewToCanvas(point);
    CSVGElement* edited = GetSingleSelected(true);
    if (!asText(edited) || !edited->IsEditing() || m_nCaretIndex < 0) {
        // The element clipboard's copies arrive later: they are centred on
        // the point when they are adopted.
        const quint64 sent = m_nPastesSent;
        Paste(dropped);
        // A raised counter shows that Paste sent a request. Its number is stored with the canvas
        // point, so the matching answer can be placed there.
        if (m_nPastesSent != sent) {
            m_nDropPaste = m_nPastesSent;
            m_ptDropAt = QPointF(p.x, p.y);
        }
        return;
    }
    InputText(dropped);
    QRectF box;
    if (!svgedit::rotatedBoxesBound(m_listSelected, box))
        return;
    // The shift brings the centre of the selection onto the point: a centre at (40, 20) dropped at
    // (100, 50) moves by (60, 30).
    const float dx = p.x - float(box.center().x());
    const float dy = p.y - float(box.center().y());
    BeginTransformCommand();
    // Null entries are skipped with continue, so EndTransformCommand is reached for every
    // BeginTransformCommand.
    for (CSVGElement* element : m_listSelected) {
        if (!element)
            continue;
        CSVGMatrix m = element->GetTransformMatrix();
        m.Translate(dx, dy);
        element->SetAttribute(L"transform", m.ToString(), true);
        element->UpdateCTM(nullptr);
        m_adornmentCache.findOrCreateColored(element, Qt::green);
    }
    EndTransformCommand();
    m_bForegroundDirty = true;
    InvalidateElementLayer();
}

// Expects bare Base64, since the data prefix is added below. Empty or unreadable data still gives
// an element, with width and height 0.
void CSVGDocument::AddImageElement(const std::wstring& base64)
{
    CSVGElement* img = CreateElement(L"image");
    if (!img || !m_pSvgRoot)
        return;
    m_pUndoManager->push(new UndoCommandAdd(this, m_pSvgRoot, img));
    img->SetAttribute(L"x", L"0", true);
    img->SetAttribute(L"y", L"0", true);
    int width = 0;
    int height = 0;
    if (!base64.empty()) {
        const QImage image = CSVGElementImage::LoadFromBase64(base64);
        if (!image.isNull()) {
            width = image.width();
            height = image.height();
        }
    }
    img->SetAttribute(L"width", std::to_wstring(width), true);
    img->SetAttribute(L"height", std::to_wstring(height), true);
    img->SetAttribute(L"xlink:href", L"data:image/png;base64," + base64, true);
    if (CSVGElementShape* shape = asShape(img))
        shape->BuildPath();
    ClearSelection();
    AddToSelection(img, Qt::green, true);
    m_bForegroundDirty = true;
    m_bNeedRenumber = true;
}
