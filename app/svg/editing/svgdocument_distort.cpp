/*
 * Sends distortion and curvature requests out by signal with the selection, and writes the answers
 * back into the elements in the two apply slots. Because an answer can arrive after its elements
 * or its composite are gone, the slots first compare pointers with the open requests and pending
 * composites before reading through them. Undoing a distortion needs no request and is pushed
 * directly as one step.
 */
#include "svgdocument.h"

// Distortion and text curvature: the requests to the worker, taking
// distort groups apart, and the worker's changes applied on this thread.

#include "svgelementdistort.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svgparse.h"
#include "svgutil.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "undocommanungroup.h"
#include "logcategories.h"
#include <QDebug>

void CSVGDocument::layerDistort(QVariantMap distortData)
{
    // A type of -1 asks for the distortion to be taken off. A map without the key reads as 0, so
    // it is sent on as a normal request.
    if (distortData.value(QStringLiteral("distortType")).toInt() == -1) {
        layerUndoDistort();
        // Through the worker's queue, behind the requests already sent: the
        // next distortion starts an undo step of its own.
        if (CSVGParse* parser = m_pParser)
            QMetaObject::invokeMethod(parser, [parser] { parser->ResetPending(); }, Qt::QueuedConnection);
        return;
    }
    auto* composite = new UndoCommandComposite(this);
    emit sig_layerDistort(QVector<CSVGElement*>(m_listSelected.begin(), m_listSelected.end()), composite,
                          distortData);
}

void CSVGDocument::layerUndoDistort()
{
    auto* composite = new UndoCommandComposite(this);
    const QList<CSVGElement*> selected = m_listSelected;
    // Walks from the last selected to the first and leaves elements that are no distort group
    // alone.
    for (int i = selected.size() - 1; i >= 0; --i) {
        CSVGElement* element = selected[i];
        if (element && element->GetType() == SVG_ELEM_DISTORT)
            composite->addCommand(new UndoCommanUnDistort(this, element));
    }
    // With no distort group selected, the composite is freed here, so no empty step lands on the
    // undo stack and the selection is kept.
    if (composite->childCount() == 0) {
        delete composite;
        return;
    }
    qCDebug(lcSvg) << "element:" << "undo distort";
    // The groups are about to be taken apart, so they leave the selection before the step is
    // pushed; the loop above worked on its own copy.
    ClearSelection();
    PushLayerStep(composite);
    emit sig_update();
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), GetSelectElementData());
}

void CSVGDocument::UndoTextCurvature(int curvature, bool bPreView)
{
    // A preview carries a null composite, so there is nothing to record undo commands in.
    UndoCommandComposite* composite = bPreView ? nullptr : new UndoCommandComposite(this);
    emit sig_layerCurvature(QVector<CSVGElement*>(m_listSelected.begin(), m_listSelected.end()), composite,
                            curvature);
}

void CSVGDocument::slot_layerDistortApply(CSVGElement* pDistortElement, int distortType, int distortValue,
                                          UndoCommandComposite* pRecordInto)
{
    // The gone test comes before GetType because it only compares the pointer, while GetType reads
    // the element, which may no longer exist.
    if (!pDistortElement || IsLayerSourceGone(pDistortElement)
        || pDistortElement->GetType() != SVG_ELEM_DISTORT)
        return;
    auto* distort = dynamic_cast<CSVGElementDistort*>(pDistortElement);
    if (!distort)
        return;
    // The group is rebuilt only when type or value differs, but a given composite gets its
    // commands below either way.
    if (distort->GetDistortType() != distortType || distort->GetDistortValue() != distortValue) {
        distort->SetDistortType(distortType);
        distort->SetDistortValue(distortValue);
        RebuildDistortGroup(distort);
    }
    if (!pRecordInto)
        return;
    // The edit's composite may have been undone, or freed with the steps
    // undone before a new one: the change then becomes a step of its own.
    const bool open = IsResultPending(pRecordInto) || (m_pUndoManager && m_pUndoManager->IsDone(pRecordInto));
    UndoCommandComposite* composite = open ? pRecordInto : new UndoCommandComposite(this);
    const std::pair<std::wstring, std::wstring> changes[] = {
        {L"distortType", g_svgUtil.IntToStr(distortType)},
        {L"distortValue", g_svgUtil.IntToStr(distortValue)},
        {L"name", CSVGParse::DistortGroupName(distortType).toStdWString()},
    };
    for (const auto& [name, value] : changes) {
        // Made first, so it keeps the value being replaced.
        composite->addCommand(new UndoCommandAttr(this, distort, name, value, false));
        distort->SetAttribute(name, value, false);
    }
    // An open composite is still pending or already on the undo stack, so only one made here is
    // pushed.
    if (open)
        return;
    if (m_pUndoManager)
        m_pUndoManager->push(composite);
    else
        delete composite;
}

void CSVGDocument::slot_layerCurvatureApply(QVector<CSVGElement*> vcTexts, int curvature)
{
    for (CSVGElement* element : vcTexts) {
        // As in the distortion slot, the gone test must precede the type test. An unusable entry
        // is skipped and the remaining texts still get the curvature.
        if (!element || IsLayerSourceGone(element) || element->GetType() != SVG_ELEM_TEXT)
            continue;
        if (auto* text = dynamic_cast<CSVGElementText*>(element))
            text->SetCurvature(float(curvature));
    }
}

bool CSVGDocument::IsLayerSourceGone(const CSVGElement* element) const
{
    // The flag counts for the whole request: if a request for A and B is marked gone, both are
    // reported as gone. The element is only looked up by address, never read.
    for (const LayerRequest& request : m_layerRequests) {
        if (request.gone && request.sources.count(element) != 0)
            return true;
    }
    return false;
}

bool CSVGDocument::IsResultPending(UndoCommandComposite* composite)
{
    // The lock guards m_pendingComposites. Only the pointer value is looked up, so the question
    // may be asked about a composite that has been freed.
    std::lock_guard<std::mutex> lock(m_resultLock);
    return m_pendingComposites.count(composite) != 0;
}
