#pragma once

#include "nodejson.h"
#include "fitcurves.h"
#include "svgdocument.h"
#include "svglimits.h"
#include "svgmergetype.h"
#include <QList>
#include <QJsonObject>
#include <QObject>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <QVariantMap>
#include <QVector>
#include <atomic>
#include <string>

class SVGElementUndoCommand;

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

    // --- layer merges (svgparse_merge*.cpp) ---
    // The area covered an odd number of times by the paths (empty for none),
    // combined in halves; the same as the merge element's own difference.
    static QPainterPath XorPaths(const QList<QPainterPath>& paths);
    static QPainterPath XorPathRange(const QList<QPainterPath>& paths, int first, int last);
    // One path through the cubics as one joined chain: it starts at the
    // first curve's start point; the later start points are not used.
    static QPainterPath BezierCurvesToPath(const std::vector<FitCurves::BezierCurve>& curves);
    // The outline sources of a selection: groups, distort groups and attach
    // or flatten merges give their outline leaves, other shapes themselves;
    // null entries and non-shapes are skipped. An element may occur twice.
    static QList<CSVGElement*> MergeOutlineSources(const QVector<CSVGElement*>& selection);
    // Hidden: "visibility" is "hidden" or "none".
    static bool IsHiddenElement(CSVGElement* element);
    // The union of the paths, in order (empty for none).
    static QPainterPath UnitePaths(const QList<QPainterPath>& paths);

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
    // A usage event for the tracking report (the flatten button's), sent
    // from the worker's thread: receivers on the GUI thread get it queued.
    void sig_reportEvent(QString event, QJsonObject common, QJsonObject properties);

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
    // Combines the selection by the merge type into commands in the
    // composite and sends it back with sig_layerMergeResult (empty for a type
    // that builds nothing). When the operation has no result it warns with
    // sig_showWarnContent instead and deletes the composite. The selected
    // elements are only read; what the commands do happens when the document
    // pushes the composite.
    void slot_layerMerge(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                         MERGE_TYPE mergeType);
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
    // Counts a node refused for its numbers (warned with the reason).
    bool Refused(bool ok, const char* kind);
    // Tells the user how many nodes of the request were refused, if any.
    void ReportRefusedNodes();

    // --- layer merges: one function per mode group; each answers false when
    // it took the failure path (FailMerge), true when the composite goes back.
    // Unify, subtract, intersect, difference (svgparse_merge.cpp).
    bool LayerMergeOutline(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite,
                           MERGE_TYPE mergeType);
    // Attach (6), flatten (7), weld (1), merge into paths (8).
    bool LayerMergeAttach(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite);
    bool LayerMergeFlatten(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite);
    bool LayerMergeWeld(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite);
    bool LayerMergeElements(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite);

    // The rules all modes share (svgparse_merge_common.cpp).
    // The visible ones among the sources, in order.
    static QList<CSVGElement*> VisibleSources(const QList<CSVGElement*>& sources);
    // The path a source gives: distorted, else curved, else its outline.
    static QPainterPath SourcePath(CSVGElement* source);
    // Whether a result takes over the attribute from its style source; the
    // attach list leaves out the cut type.
    static bool IsMergeStyleAttribute(const std::wstring& name, bool withCutType);
    // Sets the style-list attributes the source keeps on the result, with
    // notify; nothing without a source.
    static void CopyMergeStyle(CSVGElement* source, CSVGElement* result, bool withCutType = true);
    // Gives the result the path as outline, its box as bound rect, rotation
    // centre and rect attributes, a fresh id by its tag and the translated
    // name key.
    void FinishMergeResult(CSVGElement* result, const QPainterPath& path, const char* nameKey);
    // Adds the command that puts result where selection entry 0 was (at the
    // end of the root for an empty selection) and moves the selection into
    // it; without a parent the result is deleted and no command added.
    void PlaceMergeResult(CSVGElement* result, const QVector<CSVGElement*>& selection,
                          UndoCommandComposite* composite);
    // The failure path: one "cut_group_noresult" warning, the composite deleted.
    void FailMerge(UndoCommandComposite* composite);
    // The end of a request that did not fail: the composite goes back.
    void SendMergeResult(UndoCommandComposite* composite);
    // Adds the commands to the composite last one first, so that running
    // the composite (first to last) carries them out from the last to the
    // first, and undoing it in the order they are listed.
    // The attach style list entries the element keeps (names and values), in
    // ascending attribute id; none without an element.
    static std::vector<std::pair<std::wstring, std::wstring>> AttachStyleOf(CSVGElement* element);
    static void AddLastFirst(UndoCommandComposite* composite, const QVector<SVGElementUndoCommand*>& commands);
    // One attribute command per descendant of the element (pre-order, not
    // below a text; none for a text), appended to commands; nothing changes
    // until they run.
    void AddDescendantAttributeCommands(QVector<SVGElementUndoCommand*>& commands, CSVGElement* element,
                                        const std::wstring& name, const std::wstring& value);

    CSVGDocument* m_document = nullptr;
    std::atomic<UndoCommandComposite*> m_pendingDistortCommand{nullptr};
    // Nodes one project or phrase request may still build.
    size_t m_maxBuiltNodes = kMaxSvgElements;
    size_t m_nodeBudget = 0;
    int m_refusedNodes = 0;   // nodes of the current request that yield no element
    bool m_budgetWarned = false;
    bool m_depthWarned = false;
};
