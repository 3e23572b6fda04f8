#pragma once

#include "nodejson.h"
#include "svgdocument.h"
#include "svglimits.h"
#include <QObject>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <QVariantMap>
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
// its own thread, and parsed material registers none of its ids. Elements
// built from project and phrase nodes take fresh ids, registered at once.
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

    // --- building elements from project and phrase nodes (svgnodebuild.cpp) ---
    // Each builder makes a detached element from its node, placed by the
    // parent transform; with a parent it appends the element to it. Null when
    // the node yields nothing: a refused node (numbers that are not finite,
    // a text or path over the size bounds, groups nested too deep, more nodes
    // than one request may build) included. The nodes are only read.
    CSVGElement* BuildShapeElement(const ShapeNode_JSON& node, const QTransform& parentTransform,
                                   CSVGElement* parent, float parentAngle);
    // Null also when the text is empty after trimming white space.
    CSVGElement* BuildTextElement(const TextNode_JSON& node, const QTransform& parentTransform,
                                  CSVGElement* parent);
    CSVGElement* BuildImageElement(const ImageNode_JSON& node, const QTransform& parentTransform,
                                   CSVGElement* parent, float parentAngle);
    // A g, merge or distort element by the merge type; null without child
    // nodes, for a merge type outside 0 to 8, or when no child yields an
    // element.
    CSVGElement* BuildGroupElement(const GroupNode_JSON& node, const QTransform& parentTransform,
                                   CSVGElement* parent, float parentAngle);
    // True when every subpath ends where it starts; true for an empty path.
    static bool IsPathClosed(const QPainterPath& path);
    // Elements one project or phrase request may build at most (the SVG
    // reader's bound unless set); the rest of its nodes yield nothing. Each
    // request starts a fresh count; builders called on their own share one
    // count until the next request or the next call of this.
    void SetMaxBuiltNodes(size_t count)
    {
        m_maxBuiltNodes = count;
        ResetNodeBudget();
    }
    // The parent angle plus the node angle in [0, 360).
    static float NormalizedAngle(float parentAngle, double nodeAngle);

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
    // What a distortion or curvature request changes on elements of the
    // design, for the document to apply on its own thread; each comes just
    // before the result of its request. recordInto, when set, is the
    // composite of the open distortion edit that the change is recorded in.
    void sig_layerDistortApply(CSVGElement* pDistortElement, int distortType, int distortValue,
                               UndoCommandComposite* pRecordInto);
    void sig_layerCurvatureApply(QVector<CSVGElement*> vcTexts, int curvature);

public slots:
    // A new g holding the parsed tree, with the other values passed on;
    // nothing at all for an empty text.
    void slot_parseSvg(std::wstring strtext, QString name, QVector<GoodsInfo> goodsInfoList,
                       QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId);
    // One copy per shape among the elements, in their order, each with a
    // fresh id and its box in the rect attributes.
    void slot_pasteElement(QVector<CSVGElement*> vcCopyShapes);
    // One entry per node, in order: its element, or null where the node
    // yields none.
    void slot_parseProject(QVector<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo, bool bEditProject,
                           bool bDefault);
    // A new g holding the elements of the nodes.
    void slot_parsePhrase(QVector<QSharedPointer<Node_JSON>> datas);
    // Keys "distortType", "distortValue" and "bPreView". With one distort
    // group selected: its new bend (sig_layerDistortApply), recorded into
    // the edit's composite when not a preview; otherwise a new distort
    // group around the selection, added by the composite. The first
    // composite of an edit is kept until a final refresh or ResetPending;
    // later ones are freed at once.
    void slot_layerDistort(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                           QVariantMap distortData);
    // Bends the selected texts: with a composite one attribute command per
    // text and one result; without, a preview applied at once, no undo.
    void slot_layerCurvature(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                             int curvature);

public:
    // The name of a new distort group of that type.
    static QString DistortGroupName(int distortType);

private:
    // The pause after each result.
    void Pause();
    // The element of a node of any kind (null for other kinds).
    CSVGElement* BuildNode(const Node_JSON* node, const QTransform& parentTransform, CSVGElement* parent,
                           float parentAngle, int depth);
    CSVGElement* BuildGroup(const GroupNode_JSON& node, const QTransform& parentTransform, CSVGElement* parent,
                            float parentAngle, int depth);
    // Takes one node from the request's budget; false (warned once per
    // request, like groups nested too deep) when it is spent.
    bool TakeNodeBudget();
    void ResetNodeBudget();

    CSVGDocument* m_document = nullptr;
    std::atomic<UndoCommandComposite*> m_pendingDistortCommand{nullptr};
    // Nodes one project or phrase request may still build.
    size_t m_maxBuiltNodes = kMaxSvgElements;
    size_t m_nodeBudget = 0;
    bool m_budgetWarned = false;
    bool m_depthWarned = false;
};
