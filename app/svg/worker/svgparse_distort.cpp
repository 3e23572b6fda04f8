#include "svgparse.h"

// Distortion and text curvature requests. The worker decides what a request
// does and builds its undo commands; it never writes an element of the
// design: the changes go to the document by sig_layerDistortApply and
// sig_layerCurvatureApply, queued before the result, and the commands carry
// the rest out when the document pushes them.

#include "svgutil.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "undocommangroup.h"
#include "logcategories.h"
#include <QDebug>

QString CSVGParse::DistortGroupName(int distortType)
{
    return tr("cut_warp") + QString::number(distortType);
}

void CSVGParse::slot_layerDistort(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                                  QVariantMap distortData)
{
    const int distortType = distortData.value(QStringLiteral("distortType")).toInt();
    const int distortValue = distortData.value(QStringLiteral("distortValue")).toInt();
    const bool preview = distortData.value(QStringLiteral("bPreView")).toBool();
    qCDebug(lcSvg) << "slot_layerDistort" << distortType << distortValue << preview;

    // One undo step per edit: the first composite stays open for the
    // refreshes that follow; those bring composites of their own, which go.
    if (m_pendingDistortCommand.load()) {
        if (pCompositeAction) {
            delete pCompositeAction;
            pCompositeAction = nullptr;
        } else {
            m_pendingDistortCommand = nullptr;
        }
    } else {
        m_pendingDistortCommand = pCompositeAction;
    }
    if (!m_document) {
        delete pCompositeAction;
        return;
    }

    CSVGElement* single = vcSelectShapes.size() == 1 ? vcSelectShapes.first() : nullptr;
    if (single && single->GetType() == SVG_ELEM_DISTORT) {
        qCDebug(lcSvg) << "element:" << "refresh distort";
        UndoCommandComposite* pending = m_pendingDistortCommand.load();
        const bool record = !preview && pending;
        if (record)
            m_pendingDistortCommand = nullptr;
        // Handed over first: the document records into a composite it has
        // not pushed yet as well as into one on its stack.
        m_document->HandOverResult(pCompositeAction);
        emit sig_layerDistortApply(single, distortType, distortValue, record ? pending : nullptr);
        emit sig_layerDistortResult(single, pCompositeAction, record, false);
        Pause();
        return;
    }

    qCDebug(lcSvg) << "element:" << "distort";
    if (!pCompositeAction)
        return;
    auto* distort = m_document->CreateElement(L"distort");
    CSVGElement* parent = m_document->GetSvgRoot();
    CSVGElement* before = nullptr;
    CSVGElement* first = vcSelectShapes.isEmpty() ? nullptr : vcSelectShapes.first();
    if (first && first->IsShape() && first->GetParent()) {
        parent = first->GetParent();
        before = first->GetNextSibling();
    }
    QVector<CSVGElement*> members;
    for (CSVGElement* element : vcSelectShapes) {
        if (element)
            members.append(element);
    }
    distort->SetAttribute(L"distortType", g_svgUtil.IntToStr(distortType), false);
    distort->SetAttribute(L"distortValue", g_svgUtil.IntToStr(distortValue), false);
    distort->SetAttribute(L"id", m_document->MakeUniqueId(distort->GetTagName()), false);
    distort->SetAttribute(L"name", DistortGroupName(distortType).toStdWString(), false);
    // Its redo puts the group in place, moves the members in and bends
    // their outlines, on the document's thread.
    pCompositeAction->addCommand(new UndoCommanDistort(m_document, parent, distort, members, before));
    m_document->HandOverResult(pCompositeAction);
    emit sig_layerDistortResult(distort, pCompositeAction, true, false);
    Pause();
}

void CSVGParse::slot_layerCurvature(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                                    int curvature)
{
    QVector<CSVGElement*> texts;
    for (CSVGElement* element : vcSelectShapes) {
        if (element && element->GetType() == SVG_ELEM_TEXT)
            texts.append(element);
    }
    if (texts.isEmpty() || !m_document) {
        // Nobody else would free it.
        delete pCompositeAction;
        return;
    }
    if (pCompositeAction) {
        const std::wstring value = g_svgUtil.IntToStr(curvature);
        for (CSVGElement* text : texts)
            pCompositeAction->addCommand(new UndoCommandAttr(m_document, text, L"text-curvature", value, false));
        m_document->HandOverResult(pCompositeAction);
    } else {
        emit sig_layerCurvatureApply(texts, curvature);
    }
    // One result for all the texts: the composite goes onto the stack once.
    emit sig_layerCurvatureResult(texts.first(), pCompositeAction, false);
    Pause();
}
