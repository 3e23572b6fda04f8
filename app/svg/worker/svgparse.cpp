/*
 * Serves the worker's requests for SVG text and for pasted elements. Both build detached trees,
 * pass them to the document with HandOverResult, emit the result and then pause the thread
 * briefly.
 */
#include "svgparse.h"

#include "svgelementshape.h"
#include "svgtokenizer.h"
#include <QDebug>
#include <QThread>

CSVGParse::CSVGParse(QObject* parent) : QObject(parent)
{
    // The budget member starts at 0, so without this a builder called before the first request
    // would refuse its node.
    ResetNodeBudget();
}

CSVGParse::~CSVGParse() = default;

void CSVGParse::Pause()
{
    // Requests queued behind this one wait for their turn in the thread's
    // own event loop, not in a nested event pass here.
    QThread::msleep(50);
}

void CSVGParse::slot_parseSvg(std::wstring strtext, QString name, QVector<GoodsInfo> goodsInfoList,
                              QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId)
{
    if (strtext.empty() || !m_document)
        return;
    CSVGElement* holder = m_document->CreateElement(L"g");
    SvgParseStatus status;
    {
        // Material keeps its ids out of the registry until it is adopted.
        const CSVGDocument::DetachedIdScope detached;
        if (!name.isEmpty())
            holder->SetAttribute(L"name", name.toStdWString(), false);
        status = SvgTokenizer(m_document).Parse(strtext.c_str(), strtext.size(), holder);
    }
    // A failed parse frees the partly filled holder, but the signal still goes out with null, so
    // the receiver hears about the failure.
    if (status != SvgParseStatus::Ok) {
        CSVGElement::DeleteDetachedTree(holder);
        holder = nullptr;
    } else {
        m_document->HandOverResult(holder);
    }
    emit sig_parseResult(holder, name, goodsInfoList, topicInfo, materialTyp, styleId);
    Pause();
}

void CSVGParse::slot_pasteElement(QVector<CSVGElement*> vcCopyShapes)
{
    if (!m_document)
        return;
    QVector<CSVGElement*> copies;
    for (CSVGElement* source : vcCopyShapes) {
        if (CSVGElement* copy = m_document->CopyShapeForPaste(source))
            copies.append(copy);
    }
    for (CSVGElement* copy : copies) {
        // Outlines are rebuilt leaf by leaf before the hand-over, while the copy still belongs to
        // this thread; text leaves are passed over.
        for (CSVGElement* leaf : copy->GetShapeLeavesOpenMerges()) {
            if (leaf->GetType() == SVG_ELEM_TEXT)
                continue;
            if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(leaf))
                shape->BuildPath();
        }
        m_document->HandOverResult(copy);
    }
    emit sig_pasteResult(copies);
    Pause();
}
