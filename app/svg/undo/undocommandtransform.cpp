#include "undocommandtransform.h"

// Restoring the geometry of one element before or after a transform.

#include "svgdocument.h"
#include "svgelementpath.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgutil.h"

UndoCommandTransform::UndoCommandTransform(CSVGDocument* document, CSVGElement* element)
    : SVGElementUndoCommand(document, 7), m_pElement(element)
{
    Capture(m_before);
}

UndoCommandTransform::~UndoCommandTransform() = default;

void UndoCommandTransform::Capture(State& state) const
{
    if (!m_pElement)
        return;
    state.attributes = m_pElement->SharedAttributes();
    auto* shape = m_pElement->IsShape() ? dynamic_cast<CSVGElementShape*>(m_pElement) : nullptr;
    if (!shape)
        return;
    state.centre = shape->GetRotateCenter();
    state.bound = shape->GetBoundRect();
    state.angle = shape->GetRotateAngle();
    const auto* path = shape->GetType() == SVG_ELEM_PATH ? static_cast<const CSVGElementPath*>(shape) : nullptr;
    state.outlineOfData = path && path->OutlineOfStoredData();
    state.outlines.capture(shape);
    state.total = shape->GetTotalTransform();
    state.translate = shape->GetTranslateTransform();
    state.outlineLive = shape->GetAuxFlag();
}

void UndoCommandTransform::saveAfterState()
{
    Capture(m_after);
    m_bAfterSaved = true;
}

void UndoCommandTransform::undo()
{
    Apply(m_before, After(), true);
}

void UndoCommandTransform::redo()
{
    Apply(After(), m_before, false);
}

void UndoCommandTransform::Apply(const State& state, const State& other, bool isUndo)
{
    if (!m_pElement)
        return;
    // Attributes first: writing some of them invalidates outlines, which
    // the stored members below then put right.
    // A copy: the writes below leave it as it was.
    const CSVGAttributeList current = m_pElement->SharedAttributes();
    for (const auto& [id, value] : state.attributes) {
        if (id == SVG_ATTR_ID)
            continue;
        const CSVGSharedText* now = current.findShared(id);
        if (!now || *now != value)
            m_pElement->SetAttribute(g_svgUtil.GetAttributeName(id), value.ToWString(), true);
    }
    for (const auto& [id, value] : current) {
        if (id != SVG_ATTR_ID && !state.attributes.findShared(id))
            RestoreAttribute(m_pElement, g_svgUtil.GetAttributeName(id), std::wstring(), false, true);
    }
    // The element's matrices follow its "transform" attribute.
    const auto transformOf = [](const CSVGAttributeList& list) {
        const CSVGSharedText* text = list.findShared(SVG_ATTR_TRANSFORM);
        return text ? text->ToWString() : std::wstring();
    };
    if (transformOf(current) != transformOf(state.attributes))
        m_pElement->UpdateCTM(nullptr);

    auto* shape = m_pElement->IsShape() ? dynamic_cast<CSVGElementShape*>(m_pElement) : nullptr;
    if (shape) {
        shape->SetRotateCenter(state.centre);
        shape->SetBoundRect(state.bound);
        shape->SetRotateAngle(state.angle);
        state.outlines.restore(shape);
        auto* text = m_pElement->GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(shape) : nullptr;
        // Groups pass these to their descendants: only what the change
        // touched is put back, so the children keep their own.
        if (state.total != other.total) {
            shape->SetTotalTransform(state.total);
            if (text)
                text->TransformChildren(state.total);
        }
        if (state.translate != other.translate)
            shape->SetTranslateTransform(state.translate);
        shape->SetAuxFlag(state.outlineLive);
        // A path data written back while the outline was held (the writer
        // does so) was not read then: read it now that it counts again.
        if (state.outlineLive && m_pElement->GetType() == SVG_ELEM_PATH) {
            m_pElement->SetAttribute(L"d", m_pElement->GetAttribute(L"d"), false);
            // The outline put back is the one that "d" builds: not built again.
            if (state.outlineOfData)
                static_cast<CSVGElementPath*>(shape)->AdoptBuiltOutline(state.outlines.outline);
        }
    }
    if (!m_pDocument)
        return;
    m_pDocument->MarkBoundsCurrent(m_pElement);
    if (isUndo && m_pElement->GetType() == SVG_ELEM_TEXT)
        m_pDocument->UpdateElementAfterUndo(m_pElement, false);
    m_pDocument->UpdateBoundsUpward(m_pElement->GetParent());
    m_pDocument->RefreshElement(m_pElement);
    m_pDocument->RefreshAdornments();
    m_pDocument->InvalidateElementLayer();
}
