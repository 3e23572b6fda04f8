/*
 * Runs a parser in a thread of its own and turns what comes back into changes of the design.
 * Requests leave as queued calls, a paste with private snapshots; results return to the document's
 * thread, where they are adopted, selected, placed and announced. The pending sets, guarded by
 * m_resultLock, hold what is under way between the threads: HandOverResult enters an item,
 * TakeResult removes it on adoption, and StopParseThread frees the rest. m_layerRequests is used
 * without that lock and lets a late layer result be dropped once its elements have gone.
 */
#include "svgdocument.h"

// The parse worker seen from the document: starting and stopping its
// thread, the requests (the paste through snapshots), the results and what
// the document does with each, the copies the paste makes, and the text
// flags of the text toolbar.

#include "svgeditutil.h"
#include "svgelementimage.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svgparse.h"
#include "svgutil.h"
#include "undocommandadd.h"
#include "undocommandcomposite.h"
#include "logcategories.h"
#include <QDateTime>
#include <QDebug>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <cmath>

namespace {

// Gives null both for a null element and for one that is no shape, so callers need to test only
// the result.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

void writeRect(CSVGElement* element, const QRectF& r, bool notify)
{
    element->SetAttributeNumber(L"rect-x", float(r.x()), notify);
    element->SetAttributeNumber(L"rect-y", float(r.y()), notify);
    element->SetAttributeNumber(L"rect-width", float(r.width()), notify);
    element->SetAttributeNumber(L"rect-height", float(r.height()), notify);
}

// Copies the attributes by name; the id never (a copy gets its own).
void copyAttributes(CSVGElement* source, CSVGElement* copy, bool withPathData, bool onlyMissing = false)
{
    const CSVGAttributeMap attributes = source->GetAttributes();
    for (const auto& [id, value] : attributes) {
        const std::wstring name = g_svgUtil.GetAttributeName(id);
        // With withPathData false the path text is left out, because the caller writes its own d
        // from the outline afterwards.
        if (name.empty() || name == L"id" || (!withPathData && name == L"d"))
            continue;
        // In this mode a value the copy already has wins over the source's; only empty ones are
        // filled.
        if (onlyMissing && !copy->GetAttribute(name).empty())
            continue;
        copy->SetAttribute(name, value, false);
    }
}

void copyLists(CSVGElement* source, CSVGElement* copy)
{
    copy->SetGoodsList(source->OwnGoodsList());
    copy->SetTopicList(source->OwnTopicList());
}

} // namespace

// --- start and stop ------------------------------------------------------------------

void CSVGDocument::StartParseThread()
{
    // The parser has no parent because Qt refuses to move an object with a parent to another
    // thread. Its deletion is tied to the thread's finished signal below instead.
    m_pParser = new CSVGParse(nullptr);
    m_pParser->SetDocument(this);
    m_pParseThread = new QThread(this);
    m_pParser->moveToThread(m_pParseThread);

    // Arguments of queued signals are stored by their registered type. Without these calls, which
    // must come before the first request, Qt would drop such a signal at run time with a warning.
    qRegisterMetaType<std::wstring>("std::wstring");
    qRegisterMetaType<QVector<GoodsInfo>>("QVector<GoodsInfo>");
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    qRegisterMetaType<MaterialType>("MaterialType");
    qRegisterMetaType<QVector<CSVGElement*>>("QVector<CSVGElement*>");
    qRegisterMetaType<QVector<QSharedPointer<Node_JSON>>>("QVector<QSharedPointer<Node_JSON> >");
    qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
    qRegisterMetaType<MERGE_TYPE>("MERGE_TYPE");
    qRegisterMetaType<CSVGElement*>("CSVGElement*");
    qRegisterMetaType<UndoCommandComposite*>("UndoCommandComposite*");

    connect(m_pParseThread, &QThread::finished, m_pParser, &QObject::deleteLater);
    connect(m_pParseThread, &QThread::finished, m_pParseThread, &QObject::deleteLater);

    // Requests. The paste goes through snapshots made here; the layer
    // requests are remembered so that stale results can be told.
    connect(this, &CSVGDocument::sig_parseSvg, m_pParser, &CSVGParse::slot_parseSvg);
    connect(this, &CSVGDocument::sig_parseProject, m_pParser, &CSVGParse::slot_parseProject);
    connect(this, &CSVGDocument::sig_parsePhrase, m_pParser, &CSVGParse::slot_parsePhrase);
    // Runs inside the emit, so the snapshots are taken before the code that asked for the paste
    // goes on and can change or free the sources.
    connect(this, &CSVGDocument::sig_pasteElement, this, &CSVGDocument::RelayPasteRequest, Qt::DirectConnection);
    // Qt calls slots in the order they were connected. Tracking must therefore be connected ahead
    // of the parser's slot, as it is for the merge, distort and curvature requests, so that a
    // request is on record before the worker can see it.
    connect(
        this, &CSVGDocument::sig_layerMerge, this,
        [this](QVector<CSVGElement*> sources, UndoCommandComposite* composite, MERGE_TYPE) {
            TrackLayerRequest(sources, composite);
        },
        Qt::DirectConnection);
    connect(this, &CSVGDocument::sig_layerMerge, m_pParser, &CSVGParse::slot_layerMerge);
    connect(
        this, &CSVGDocument::sig_layerDistort, this,
        [this](QVector<CSVGElement*> sources, UndoCommandComposite* composite, QVariantMap) {
            TrackLayerRequest(sources, composite);
        },
        Qt::DirectConnection);
    connect(
        this, &CSVGDocument::sig_layerCurvature, this,
        [this](QVector<CSVGElement*> sources, UndoCommandComposite* composite, int) {
            TrackLayerRequest(sources, composite);
        },
        Qt::DirectConnection);

    connect(this, &CSVGDocument::sig_layerDistort, m_pParser, &CSVGParse::slot_layerDistort);
    connect(this, &CSVGDocument::sig_layerCurvature, m_pParser, &CSVGParse::slot_layerCurvature);

    // Results.
    connect(m_pParser, &CSVGParse::sig_layerDistortApply, this, &CSVGDocument::slot_layerDistortApply);
    connect(m_pParser, &CSVGParse::sig_layerCurvatureApply, this, &CSVGDocument::slot_layerCurvatureApply);
    connect(m_pParser, &CSVGParse::sig_parseProjectResult, this, &CSVGDocument::slot_parseProjectData);
    connect(m_pParser, &CSVGParse::sig_parsePhraseResult, this, &CSVGDocument::slot_parsePhraseData);
    connect(m_pParser, &CSVGParse::sig_layerMergeResult, this, &CSVGDocument::slot_layerMergeResult);
    connect(m_pParser, &CSVGParse::sig_layerDistortResult, this,
            qOverload<CSVGElement*, UndoCommandComposite*, bool, bool>(&CSVGDocument::slot_layerDistortResult));
    connect(m_pParser, &CSVGParse::sig_layerCurvatureResult, this, &CSVGDocument::slot_layerCurvatureResult,
            Qt::QueuedConnection);
    connect(m_pParser, &CSVGParse::sig_showWarnContent, this, &CSVGDocument::sig_showWarnContent);
    connect(m_pParser, &CSVGParse::sig_parseResult, this, &CSVGDocument::AdoptImportResult);
    connect(m_pParser, &CSVGParse::sig_pasteResult, this, &CSVGDocument::AdoptPasteResult);

    m_pParseThread->start(QThread::InheritPriority);
}

// Lets the worker finish its queue, ends the thread and frees whatever was never adopted. The
// calling thread is blocked meanwhile, so results that arrive during the wait are not delivered
// but stay in the pending sets until the end of this method.
void CSVGDocument::StopParseThread()
{
    if (m_pParseThread && m_pParseThread->isRunning()) {
        // Requests already queued are served first, so the composites they
        // carry come back as results and are freed below. The thread is told
        // to end from here once they are: ending it from its own queue could
        // free its event dispatcher while this post still wakes it.
        QThread* thread = m_pParseThread;
        QSemaphore served;   // outlives the thread, which releases it
        if (m_pParser) {
            // Posted behind the requests already in the parser's queue, so the release happens
            // only after they have been served.
            QMetaObject::invokeMethod(m_pParser, [&served] { served.release(); }, Qt::QueuedConnection);
            // The wait wakes every 50 ms to see whether the thread has ended by itself, since the
            // release would then never come.
            while (!served.tryAcquire(1, 50) && !thread->isFinished()) {
            }
        }
        thread->quit();
        thread->wait();
    }
    // Results and snapshots still on their way were never adopted.
    std::unordered_set<CSVGElement*> elements;
    std::unordered_set<UndoCommandComposite*> composites;
    {
        // The sets are emptied by a swap under the lock and their contents are deleted outside it,
        // so no destructor runs while the mutex is held.
        std::lock_guard<std::mutex> lock(m_resultLock);
        elements.swap(m_pendingElements);
        composites.swap(m_pendingComposites);
    }
    for (CSVGElement* element : elements)
        CSVGElement::DeleteDetachedTree(element);
    for (UndoCommandComposite* composite : composites)
        delete composite;
}

// Enters an element that is about to cross between the threads. It stays listed until TakeResult
// removes it, and StopParseThread deletes those still listed, so an element must not be freed
// elsewhere while it is in the set. Null is ignored.
void CSVGDocument::HandOverResult(CSVGElement* element)
{
    if (!element)
        return;
    std::lock_guard<std::mutex> lock(m_resultLock);
    m_pendingElements.insert(element);
}

void CSVGDocument::HandOverResult(UndoCommandComposite* composite)
{
    if (!composite)
        return;
    std::lock_guard<std::mutex> lock(m_resultLock);
    m_pendingComposites.insert(composite);
}

// Removes the element from the pending set and tells whether it was there. Look-up and removal
// share one lock, so if two sides ask for the same element only one gets true. Null is never
// entered and gives false.
bool CSVGDocument::TakeResult(CSVGElement* element)
{
    std::lock_guard<std::mutex> lock(m_resultLock);
    return m_pendingElements.erase(element) != 0;
}

bool CSVGDocument::TakeResult(UndoCommandComposite* composite)
{
    std::lock_guard<std::mutex> lock(m_resultLock);
    return m_pendingComposites.erase(composite) != 0;
}

// --- requests ------------------------------------------------------------------------

void CSVGDocument::RelayPasteRequest(const QVector<CSVGElement*>& sources)
{
    if (!m_pParser)
        return;
    // The worker reads these copies and not the live elements, which the user may edit or delete
    // while the paste is under way.
    QVector<CSVGElement*> snapshots;
    {
        // Snapshots keep the ids of their sources, out of the registry.
        const DetachedIdScope detached;
        for (CSVGElement* source : sources) {
            // Ids are kept, not made afresh, and sources that are not shapes give null and are
            // left out.
            if (CSVGElement* snapshot = CopyShapeForPaste(source, false)) {
                snapshots.append(snapshot);
                HandOverResult(snapshot);
            }
        }
    }
    CSVGParse* parser = m_pParser;
    // Runs in the parser's thread. The snapshots live exactly as long as the slot needs them, as
    // they are freed right after it returns. If the call is never delivered they remain in the
    // pending set, where StopParseThread finds them.
    QMetaObject::invokeMethod(
        parser,
        [this, parser, snapshots] {
            parser->slot_pasteElement(snapshots);
            for (CSVGElement* snapshot : snapshots) {
                if (TakeResult(snapshot))
                    CSVGElement::DeleteDetachedTree(snapshot);
            }
        },
        Qt::QueuedConnection);
}

// Remembers which elements a layer request works on, so that its result can be matched later by
// the composite's address or by one of the sources.
void CSVGDocument::TrackLayerRequest(const QVector<CSVGElement*>& sources, UndoCommandComposite* composite)
{
    LayerRequest request;
    request.composite = composite;
    for (CSVGElement* source : sources)
        request.sources.insert(source);
    m_layerRequests.push_back(std::move(request));
    // A request that never gets an answer must not be kept for ever.
    constexpr size_t kMaxRemembered = 256;
    // The oldest go first: the 257th request pushes out the first, and a result for that one then
    // finds no entry and counts as current.
    while (m_layerRequests.size() > kMaxRemembered)
        m_layerRequests.pop_front();
}

// Finds the request a result belongs to, forgets it and tells whether its elements have left the
// design. Each entry answers once, and without a match the result counts as current. The caller
// still has to free the composite of a stale result.
bool CSVGDocument::IsLayerResultStale(UndoCommandComposite* composite, CSVGElement* element)
{
    for (auto it = m_layerRequests.begin(); it != m_layerRequests.end(); ++it) {
        // A composite identifies its request exactly. Without one the element is looked up among
        // the sources, and the oldest request naming it is taken.
        const bool match = composite ? it->composite == composite : it->sources.count(element) != 0;
        if (!match)
            continue;
        // Read before the erase, which destroys the entry.
        const bool gone = it->gone;
        m_layerRequests.erase(it);
        if (gone)
            qCWarning(lcSvg) << "A layer result was dropped: its elements left the design before it arrived";
        return gone;
    }
    return false;
}

// --- what the results become ---------------------------------------------------------

void CSVGDocument::AdoptImportResult(CSVGElement* parent, QString name, QVector<GoodsInfo> goodsInfoList,
                                     QVector<QString> topicInfo, MaterialType materialType, qlonglong styleId)
{
    if (!parent) {
        // The worker refused the text.
        emit sig_loadElementSuccess(false);
        return;
    }
    // From here on this method owns the holder and frees it at the end, whether or not anything
    // was placed.
    TakeResult(parent);
    int refused = 0;
    const QVector<STRUCT_ELEMENT_DATA> records =
        updateSVG(parent, name, goodsInfoList, topicInfo, materialType, styleId, &refused);
    if (records.isEmpty()) {
        // A drawing that could not be placed is a failed add, with its word.
        emit sig_loadElementSuccess(refused == 0);
    } else {
        m_bBackgroundDirty = true;
        m_bForegroundDirty = true;
        m_bElementsDirty = true;
        ScrollIntoView(m_pSelectGroup);
        ClearLayerImageCache();
        RenumberElements();
        RefreshElementTree(m_pSvgRoot);
        m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
        emit sig_addElement(records);
        // The document is the timer's context, so the call is dropped if the document is destroyed
        // within the 200 ms.
        QTimer::singleShot(200, this, [this] { emit sig_loadSVGSuccess(true); });
        emit sig_saveDoProject();
        for (const STRUCT_ELEMENT_DATA& record : records)
            emit sig_addSelectElement(record, true);
    }
    // What the import left in the parsed holder is not the design's.
    parent->Detach(true);
    CSVGElement::DeleteDetachedTree(parent);
}

void CSVGDocument::AdoptPasteResult(QVector<CSVGElement*> copies)
{
    for (CSVGElement* copy : copies)
        TakeResult(copy);
    // Results are counted, and the one whose number equals m_nDropPaste goes to the drop point.
    // With m_nDropPaste at 3 and two adopted so far, this one matches. The count comes before the
    // test for an empty result, as an empty paste also uses up its number.
    const bool atDrop = ++m_nPastesAdopted == m_nDropPaste;
    if (copies.isEmpty())
        return;
    auto* composite = new UndoCommandComposite(this);
    QVector<STRUCT_ELEMENT_DATA> records;
    std::vector<std::wstring> ids;
    for (CSVGElement* copy : copies) {
        composite->addCommand(new UndoCommandAdd(this, m_pSvgRoot, copy));
        if (CSVGElementShape* shape = asShape(copy))
            records.append(shape->getElementInfo());
        ids.push_back(copy->GetId());
    }
    // The manager takes over the composite with the push. The steps below work on the selection
    // group, so they have to come after it.
    if (m_pUndoManager)
        m_pUndoManager->push(composite);
    else
        delete composite;

    if (atDrop) {
        UpdateElementBound(m_pSelectGroup, true);
        // The centre of the joined rotated boxes is moved to the drop point: a centre at (100,
        // 100) and a drop at (250, 180) give a shift of (150, 80). Without a joint box the copies
        // stay where they are.
        QRectF box;
        const QPointF shift =
            svgedit::rotatedBoxesBound(m_listSelected, box) ? m_ptDropAt - box.center() : QPointF();
        UpdateRectAttributes(QTransform::fromTranslate(shift.x(), shift.y()), m_pSelectGroup, false);
    } else {
        UpdateRectAttributes(QTransform::fromTranslate(m_ptPasteOffset.x(), m_ptPasteOffset.y()), m_pSelectGroup,
                             false);
        // Grows after use, so repeated pastes form a staircase: one shifted by (20, 20) is
        // followed by one shifted by (40, 40). A drop leaves the offset alone.
        m_ptPasteOffset += QPointF(20, 20);
    }
    PlaceElementInCanvas(m_pSelectGroup);
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    ScrollIntoView(m_pSelectGroup);
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RenumberElements();
    RefreshElementTree(m_pSvgRoot);
    emit sig_addElement(records);
    emit sig_update();
    emit sig_saveDoProject();
    // The copies are looked up again: an undo in between may have freed them.
    QTimer::singleShot(20, this, [this, ids] {
        for (const std::wstring& id : ids) {
            if (CSVGElementShape* shape = asShape(GetElementById(id)))
                emit sig_addSelectElement(shape->getElementInfo(), true);
        }
    });
}

void CSVGDocument::slot_doChange(QVector<QSharedPointer<Node_JSON>> data)
{
    Q_UNUSED(data);
}

// Places the parsed shapes in the design and sets the view from the project. With bDefault the
// shapes are appended and selected directly and leave no undo step; otherwise all of them share
// one composite, which is pushed after the view is set.
void CSVGDocument::slot_parseProjectData(QVector<CSVGElement*> vcProjectShapes, ProjectJsonInfo projectInfo,
                                         bool bEditProject, bool bDefault)
{
    qCDebug(lcSvg) << "slot_parseProjectData" << QDateTime::currentDateTime();
    UndoCommandComposite* composite = bDefault ? nullptr : new UndoCommandComposite(this);
    m_nCaretIndex = -1;
    ClearSelection();
    QVector<STRUCT_ELEMENT_DATA> records;
    std::vector<std::wstring> ids;
    for (CSVGElement* element : vcProjectShapes) {
        if (!element)
            continue;
        TakeResult(element);
        // Already taken from the pending set, so an element that is no shape has to be freed here.
        if (!element->IsShape()) {
            CSVGElement::DeleteDetachedTree(element);
            continue;
        }
        if (composite) {
            composite->addCommand(new UndoCommandAdd(this, m_pSvgRoot, element));
        } else {
            m_pSvgRoot->AppendChild(element, true, true);
            AddToSelection(element, Qt::green, true);
        }
        records.append(element->GetElementInfo());
        ids.push_back(element->GetId());
        RefreshElement(element);
    }
    m_viewMatrix.Reset();
    m_dScale = projectInfo.canvasScale;
    emit sig_ZoomScale(float(m_dScale));
    const double s = m_dScale;
    const double x = projectInfo.viewStartX;
    const double y = projectInfo.viewStartY;
    QTransform view;
    // QTransform puts each call in front of the earlier ones, while the product in the last step
    // adds its shift behind them. A point p thus maps to s * (p - x) + 2x: with s 0.5 and x 100,
    // canvas 0 lands at 150, and with s 1 the shift is simply x.
    view.translate(x, y);
    view.scale(s, s);
    view.translate(-x, -y);
    view = view * QTransform::fromTranslate(x, y);
    m_viewMatrix = g_svgUtil.QTransformToMatrix(view);
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    UpdateNewShapePos();
    if (composite) {
        if (m_pUndoManager)
            m_pUndoManager->push(composite);
        else
            delete composite;
    }
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    ScrollIntoView(m_pSelectGroup);
    ClearLayerImageCache();
    RenumberElements();
    emit sig_addElement(records);
    emit sig_loadSVGSuccess(true);
    QTimer::singleShot(20, this, [this, ids] {
        for (const std::wstring& id : ids) {
            if (CSVGElement* element = GetElementById(id))
                emit sig_addSelectElement(element->GetElementInfo(), true);
        }
    });
    if (!bEditProject)
        emit sig_makeProject(projectInfo);
}

// Adds a parsed phrase at the insert position. A group with fewer than two shapes is dissolved and
// its shape added on its own; a larger one is kept as a group with a new name and id. A null
// group, one that is no shape or one without children is reported as a failure.
void CSVGDocument::slot_parsePhraseData(CSVGElement* pGroupElement)
{
    if (!pGroupElement) {
        emit sig_loadElementSuccess(false);
        return;
    }
    TakeResult(pGroupElement);
    CSVGElementShape* group = asShape(pGroupElement);
    if (!group || pGroupElement->GetChildCount() == 0) {
        CSVGElement::DeleteDetachedTree(pGroupElement);
        emit sig_loadElementSuccess(false);
        return;
    }
    QPainterPath united;
    for (CSVGElement* leafElement : pGroupElement->GetShapeLeavesNoMerges()) {
        CSVGElementShape* leaf = asShape(leafElement);
        const std::wstring visibility = leafElement->GetAttribute(L"visibility");
        // Hidden leaves do not count towards the box, so the phrase is placed by what can be seen.
        // An unset visibility counts as visible.
        if (leaf && (visibility == L"visible" || visibility.empty()))
            united.addRect(leaf->GetBoundRect());
    }
    const QRectF box = united.boundingRect();
    group->SetBoundRect(box);
    group->SetRotateCenter(box.center());
    // The position moves on before it is used, so phrases added in a row do not cover each other.
    // From (321, 314) it goes to (341, 334), and a box starting at (41, 34) is then shifted by
    // (300, 300).
    m_ptInsertPos += QPoint(20, 20);
    UpdateRectAttributes(QTransform::fromTranslate(m_ptInsertPos.x() - box.x(), m_ptInsertPos.y() - box.y()), group,
                         false);

    // Collected first because RemoveChildNoDelete below changes the child list, which must not
    // happen while it is being walked.
    std::vector<CSVGElement*> shapes;
    for (CSVGElement* child : pGroupElement->GetChildren()) {
        if (child && child->IsShape())
            shapes.push_back(child);
    }
    ClearSelection();
    QVector<STRUCT_ELEMENT_DATA> records;
    std::wstring lastId;
    if (shapes.size() < 2) {
        for (CSVGElement* child : shapes) {
            // The child has to leave the group before the group's tree is deleted, or it would be
            // deleted along with it.
            pGroupElement->RemoveChildNoDelete(child);
            if (m_pUndoManager)
                m_pUndoManager->push(new UndoCommandAdd(this, m_pSvgRoot, child));
            RefreshElement(child);
            AddToSelection(child, Qt::green, true);
            lastId = child->GetId();
            records.append(child->GetElementInfo());
        }
        CSVGElement::DeleteDetachedTree(pGroupElement);
    } else {
        AddToSelection(pGroupElement, Qt::green, true);
        pGroupElement->SetAttribute(L"name", tr("cut_group").toStdWString(), true);
        // The final id is set before the push and before lastId is read, so the delayed look-up
        // searches for the id the group really has.
        pGroupElement->SetAttribute(L"id", MakeUniqueId(pGroupElement->GetTagName()), true);
        if (m_pUndoManager)
            m_pUndoManager->push(new UndoCommandAdd(this, m_pSvgRoot, pGroupElement));
        RefreshElement(pGroupElement);
        lastId = pGroupElement->GetId();
        records.append(pGroupElement->GetElementInfo());
    }
    PlaceElementInCanvas(m_pSelectGroup);
    UpdateElementBound(m_pSelectGroup, true);
    ScrollIntoView(m_pSelectGroup);
    emit sig_addElement(records);
    emit sig_saveDoProject();
    emit sig_loadSVGSuccess(true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    InvalidateElementLayer();
    RenumberElements();
    RefreshSelection();
    QTimer::singleShot(20, this, [this, lastId] {
        if (CSVGElementShape* last = asShape(GetElementById(lastId)))
            emit sig_addSelectElement(last->getElementInfo(), true);
    });
}

// Pushes a finished merge as one undo step. It leaves the pending set first, so from then on it
// must be either pushed or deleted here.
void CSVGDocument::slot_layerMergeResult(UndoCommandComposite* pCompositeAction)
{
    if (!pCompositeAction)
        return;
    TakeResult(pCompositeAction);
    // A merge result brings no element, so it can be matched only by its composite.
    if (IsLayerResultStale(pCompositeAction, nullptr)) {
        delete pCompositeAction;
        return;
    }
    ClearSelection();
    if (m_pUndoManager)
        m_pUndoManager->push(pCompositeAction);
    else
        delete pCompositeAction;
    RenumberElements();
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshSelection();
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), GetSelectElementData());
    emit sig_update();
}

// Takes over a distort result. With a composite, the change is pushed as an undo step and the
// element becomes the selection. Without one, the selection is kept and only the element's state
// and the display are refreshed. Both flags are ignored.
void CSVGDocument::slot_layerDistortResult(CSVGElement* pDistortElement, UndoCommandComposite* pCompositeAction,
                                           bool bUpdateParent, bool bUpdate)
{
    Q_UNUSED(bUpdateParent);
    Q_UNUSED(bUpdate);
    if (pCompositeAction)
        TakeResult(pCompositeAction);
    if (!pDistortElement || IsLayerResultStale(pCompositeAction, pDistortElement)) {
        // Deleting a null composite does nothing, so this covers results with and without one.
        delete pCompositeAction;
        return;
    }
    if (pCompositeAction) {
        ClearSelection();
        if (m_pUndoManager)
            m_pUndoManager->push(pCompositeAction);
        else
            delete pCompositeAction;
        AddToSelection(pDistortElement, Qt::green, true);
    }
    UpdateElementAfterUndo(pDistortElement, false);
    RenumberElements();
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshSelection();
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), GetSelectElementData());
    emit sig_update();
}

void CSVGDocument::slot_layerDistortResult(CSVGElement* pDistortElement, UndoCommandComposite* pCompositeAction,
                                           bool bUpdateParent)
{
    slot_layerDistortResult(pDistortElement, pCompositeAction, bUpdateParent, false);
}

// The shorter forms exist for callers with fewer arguments. The flag values they fill in have no
// effect, since the full form ignores them.
void CSVGDocument::slot_layerDistortResult(CSVGElement* pDistortElement, UndoCommandComposite* pCompositeAction)
{
    slot_layerDistortResult(pDistortElement, pCompositeAction, true, false);
}

// Works like the distort result but leaves the selection as it is, and reports only the shapes
// concerned instead of the whole tree.
void CSVGDocument::slot_layerCurvatureResult(CSVGElement* pElement, UndoCommandComposite* pCompositeAction, bool bUpdate)
{
    Q_UNUSED(bUpdate);
    if (pCompositeAction)
        TakeResult(pCompositeAction);
    if (!pElement || IsLayerResultStale(pCompositeAction, pElement)) {
        delete pCompositeAction;
        return;
    }
    if (pCompositeAction) {
        if (m_pUndoManager)
            m_pUndoManager->push(pCompositeAction);
        else
            delete pCompositeAction;
    }
    UpdateElementBound(pElement, true);
    UpdateElementAfterUndo(pElement, false);
    RenumberElements();
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshElementTree(pElement);
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);

    QVector<STRUCT_ELEMENT_DATA> changed;
    // Climbs to the ancestor directly below the root. For a text in group G, all outline leaves of
    // G are reported, not just the text. An element directly below the root, or one whose chain
    // does not reach the root, is reported alone.
    CSVGElement* top = pElement;
    while (top->GetParent() && top->GetParent() != m_pSvgRoot)
        top = top->GetParent();
    if (top != pElement && top->GetParent() == m_pSvgRoot) {
        for (CSVGElement* leaf : top->GetOutlineLeaves())
            changed.append(leaf->GetElementInfo());
    } else {
        changed.append(pElement->GetElementInfo());
    }
    emit sig_updateElement(changed);
    QTimer::singleShot(100, this, [this] { emit sig_update(); });
}

// --- the paste's copies ------------------------------------------------------------------

void CSVGDocument::CopyShapeState(CSVGElement* sourceElement, CSVGElement* copyElement, bool top, bool freshIds)
{
    CSVGElementShape* source = asShape(sourceElement);
    CSVGElementShape* copy = asShape(copyElement);
    if (!source || !copy)
        return;
    // The source's outline is only read: a copy leaves it as it was.
    const QPainterPath outline = top ? source->GetPainterPath() : source->ReadOutlinePath();
    switch (source->GetType()) {
    case SVG_ELEM_MERGE:
        copy->SetMergeType(source->GetMergeType());
        copyAttributes(source, copy, true);
        copyLists(source, copy);
        CopyChildren(copy, source, freshIds);
        // Set after the children have been attached, so that the copy ends up with the source's
        // outline.
        copy->SetOutlinePath(outline);
        copy->SetDistortPath(source->DistortPath());
        break;
    case SVG_ELEM_G:
    case SVG_ELEM_DISTORT:
        copyAttributes(source, copy, true);
        copyLists(source, copy);
        CopyChildren(copy, source, freshIds);
        break;
    case SVG_ELEM_TEXT: {
        auto* sourceText = dynamic_cast<CSVGElementText*>(source);
        auto* copyText = dynamic_cast<CSVGElementText*>(copy);
        copy->SetText(source->GetText(), false);
        copyAttributes(source, copy, true);
        // Replaces the transform just copied with the source's total matrix; the order matters, as
        // copyAttributes would otherwise overwrite it.
        if (!top)
            copy->SetAttribute(L"transform", source->GetTotalMatrix().ToString(), false);
        copy->SetTotalTransform(source->GetTotalTransform());
        copy->SetRotateAngle(source->GetRotateAngle());
        if (sourceText && copyText) {
            // Glyph paths and the distort and curve polygons are taken over as they are, not
            // worked out again from the text.
            copyText->SetGlyphPathMap(sourceText->GetGlyphPathMap());
            copyText->SetDistortPolygons(sourceText->GetDistortPolygons());
            copyText->SetCurvePolygons(sourceText->GetCurvePolygons());
        }
        copy->SetOutlinePath(outline);
        copy->SetDistortPath(source->DistortPath());
        copy->SetRotateCenter(source->GetRotateCenter());
        copy->SetBoundRect(source->GetBoundRect());
        copyLists(source, copy);
        break;
    }
    case SVG_ELEM_LINE:
        copyAttributes(source, copy, true);
        // A line inside a group gets no lists of its own; only one copied as the top element does.
        if (top)
            copyLists(source, copy);
        copy->SetLineKind(source->GetLineKind());
        break;
    case SVG_ELEM_IMAGE: {
        auto* sourceImage = dynamic_cast<CSVGElementImage*>(source);
        auto* copyImage = dynamic_cast<CSVGElementImage*>(copy);
        if (copyImage)
            copyImage->SetOutlineQueried(true);
        // Fills only attributes the new image does not have yet and leaves out d, which is written
        // below from the outline so that text and path agree.
        copyAttributes(source, copy, false, true);
        if (sourceImage && copyImage)
            copyImage->SetImage(sourceImage->GetImage());
        copy->SetTotalTransform(source->GetTotalTransform());
        copy->SetAuxFlag(true);
        copy->SetAttribute(L"d", g_svgUtil.PainterPathToPathData(source->OutlinePath()), false);
        copy->SetOutlinePath(source->OutlinePath());
        copyLists(source, copy);
        break;
    }
    default:
        copyAttributes(source, copy, false);
        copy->SetAuxFlag(true);
        copy->SetAttribute(L"d", g_svgUtil.PainterPathToPathData(source->ReadOutlinePath()), false);
        copy->SetOutlinePath(source->ReadOutlinePath());
        copy->SetDistortPath(source->DistortPath());
        copyLists(source, copy);
        copy->SetLineKind(source->GetLineKind());
        break;
    }
}

// Makes a detached copy of a shape with everything below it. The caller owns the result, which is
// null if the source is no shape or no element of its tag can be created. With freshIds false the
// copies share the ids of their sources, so they must be made under a DetachedIdScope.
CSVGElement* CSVGDocument::CopyShapeForPaste(CSVGElement* sourceElement, bool freshIds)
{
    CSVGElementShape* source = asShape(sourceElement);
    if (!source)
        return nullptr;
    CSVGElementShape* copy = asShape(CreateElement(source->GetTagName()));
    if (!copy)
        return nullptr;
    CopyShapeState(source, copy, true, freshIds);
    // Written again after the general copy, since an image takes over only missing attributes and
    // could otherwise keep a fill of its own.
    copy->SetAttribute(L"fill", source->GetAttribute(L"fill"), false);
    const QRectF r = source->GetBoundRect();
    copy->SetBoundRect(r);
    writeRect(copy, r, false);
    copy->SetAttribute(L"id", freshIds ? MakeUniqueId(copy->GetTagName()) : source->GetId(), false);
    // The top element turns about the centre of its box, whereas CopyChildren keeps the source's
    // own centre for nested ones.
    copy->SetRotateCenter(r.center());
    copy->SetRotateAngle(source->GetRotateAngle());
    copy->SetAttributeNumber(L"angle", source->GetRotateAngle(), false);
    return copy;
}

void CSVGDocument::CopyChildren(CSVGElement* copyParent, CSVGElement* sourceParent, bool freshIds)
{
    if (!copyParent || !sourceParent)
        return;
    // Without recursion: each group copied pushes its children.
    std::vector<std::pair<CSVGElement*, CSVGElement*>> pending{{sourceParent, copyParent}};
    while (!pending.empty()) {
        // Taken by value: pop_back destroys the entry, and adding to the vector below may move the
        // others.
        const auto [fromParent, toParent] = pending.back();
        pending.pop_back();
        for (CSVGElement* childElement : fromParent->GetChildren()) {
            CSVGElementShape* child = asShape(childElement);
            if (!child)
                continue;
            CSVGElementShape* copy = asShape(CreateElement(child->GetTagName()));
            if (!copy)
                continue;
            const short type = child->GetType();
            // Groups do not go through CopyShapeState, which would call this method again and
            // bring back the recursion that the pending list avoids.
            if (type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_MERGE) {
                // The group's own part here, its children in their turn.
                if (type == SVG_ELEM_MERGE)
                    copy->SetMergeType(child->GetMergeType());
                copyAttributes(child, copy, true);
                copyLists(child, copy);
                if (type == SVG_ELEM_MERGE) {
                    copy->SetOutlinePath(child->OutlinePath());
                    copy->SetDistortPath(child->DistortPath());
                }
                // The list is served from its end. For children A, B and C, where A and B are
                // groups, the three copies are attached in that order, then B is filled and A
                // after it, so the order among siblings is kept.
                pending.emplace_back(child, copy);
            } else {
                CopyShapeState(child, copy, false, freshIds);
            }
            copy->SetAttribute(L"fill", child->GetAttribute(L"fill"), false);
            const QRectF r = child->GetBoundRect();
            copy->SetBoundRect(r);
            copy->SetRotateCenter(child->GetRotateCenter());
            copy->SetRotateAngle(child->GetRotateAngle());
            writeRect(copy, r, false);
            copy->SetAttribute(L"id", freshIds ? MakeUniqueId(copy->GetTagName()) : child->GetId(), false);
            // Attached last, once id, box and rotation are final.
            toParent->AppendChild(copy, false, false);
        }
    }
}

// --- text flags ------------------------------------------------------------------------------

bool CSVGDocument::IsMultiLineText(CSVGElement* element)
{
    if (!element)
        return false;
    // A tspan child is enough to count as several lines, whatever the text itself contains.
    if (auto* text = dynamic_cast<CSVGElementText*>(element)) {
        if (text->HasTspanChild())
            return true;
    }
    // Either kind of line break alone is enough, so text from different platforms is treated
    // alike.
    const std::wstring content = element->GetText();
    return content.find(L'\r') != std::wstring::npos || content.find(L'\n') != std::wstring::npos;
}

// Writes all three flags on every call, a cleared one as "0" and not by leaving it out. A value
// already stored under one of these keys is replaced.
void CSVGDocument::PutTextFlags(QMap<int, QString>& attrs, bool a, bool b, bool c)
{
    attrs.insert(-101, a ? QStringLiteral("1") : QStringLiteral("0"));
    attrs.insert(-102, b ? QStringLiteral("1") : QStringLiteral("0"));
    attrs.insert(-103, c ? QStringLiteral("1") : QStringLiteral("0"));
}
