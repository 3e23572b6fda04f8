#pragma once

#include "svgdocument.h"
#include <QObject>
#include <QString>
#include <QVector>
#include <atomic>
#include <string>

// The document's parse worker: lives on a thread of its own for the whole
// life of its document and turns SVG text into element trees and pasted
// elements into fresh copies off the GUI thread. Requests arrive as queued
// calls and are served one at a time in the order sent; each result goes
// back by a queued signal.
//
// What it builds is detached: created through the document's factory but in
// no tree, and handed to the document (HandOverResult) before the signal is
// emitted, so the document frees whatever it never adopts. The worker never
// touches the design itself: a paste works on snapshots the document made on
// its own thread, and parsed material registers none of its ids.
class CSVGParse : public QObject
{
    Q_OBJECT
public:
    explicit CSVGParse(QObject* parent = nullptr);
    ~CSVGParse() override;

    void SetDocument(CSVGDocument* document) { m_document = document; }
    // Forgets, without deleting, the composite a distortion preview keeps.
    void ResetPending() { m_pendingDistortCommand = nullptr; }
    UndoCommandComposite* PendingDistortCommand() const { return m_pendingDistortCommand; }

signals:
    // pParentElement is null when the text was refused (nested too deep,
    // too many elements, too long).
    void sig_parseResult(CSVGElement* pParentElement, QString name, QVector<GoodsInfo> goodsInfoList,
                         QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId);
    void sig_pasteResult(QVector<CSVGElement*> vcCopyShapes);
    void sig_parseProjectResult(QVector<CSVGElement*> vcProjectShapes, ProjectJsonInfo projectInfo, bool bEditProject,
                                bool bDefault);
    void sig_parsePhraseResult(CSVGElement* pGroupElement);
    void sig_layerMergeResult(UndoCommandComposite* pCompositeAction);
    void sig_layerDistortResult(CSVGElement* pDistortElement, UndoCommandComposite* pCompositeAction,
                                bool bUpdateParent = true, bool bUpdate = false);
    void sig_layerCurvatureResult(CSVGElement* pElement, UndoCommandComposite* pCompositeAction, bool bUpdate = false);
    void sig_showWarnContent(QString content);

public slots:
    // A new g holding the parsed tree, with the other values passed on;
    // nothing at all for an empty text.
    void slot_parseSvg(std::wstring strtext, QString name, QVector<GoodsInfo> goodsInfoList,
                       QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId);
    // One copy per shape among the elements, in their order, each with a
    // fresh id and its box in the rect attributes.
    void slot_pasteElement(QVector<CSVGElement*> vcCopyShapes);

private:
    // The pause after each result.
    void Pause();

    CSVGDocument* m_document = nullptr;
    std::atomic<UndoCommandComposite*> m_pendingDistortCommand{nullptr};
};
