#include "svgdocument.h"

// The contour offset: preview outlines at a distance around (or inside) the
// selected shapes, computed by the path-geometry library on the global
// thread pool, and applied into the design as one undo step.

#include "cnctool.h"
#include "fitcurves.h"
#include "svgeditutil.h"
#include "svgelementdistort.h"
#include "svgelementpath.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svgpathdata.h"
#include "svgutil.h"
#include "undocommandadd.h"
#include "undocommandcomposite.h"
#include "logcategories.h"
#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <exception>

namespace {

// Drawn above everything, so an inward outline shows over its shape.
constexpr unsigned int kInwardSortIndex = 9999;

void setOutline(CSVGElement* element, const QPainterPath& path)
{
    element->SetAuxFlag(false);
    if (auto* shape = dynamic_cast<CSVGElementShape*>(element))
        shape->SetOutlinePath(path);
    // "d" follows the outline, so the element keeps it when written.
    if (auto* pathElement = dynamic_cast<CSVGElementPath*>(element))
        pathElement->SyncPathDataFromOutline();
}

} // namespace

QPainterPath CSVGDocument::BezierCurvesToPath(const std::vector<FitCurves::BezierCurve>& curves)
{
    return CSVGElementDistort::CurvesToPath(curves);
}

bool CSVGDocument::IsOffsetRunning() const
{
    return m_offsetTask && m_offsetTask->future.isRunning();
}

void CSVGDocument::StopOffsetTask()
{
    if (!m_offsetTask)
        return;
    // Cancelling a finished future would mark its results cancelled too.
    if (!m_offsetTask->future.isFinished()) {
        m_offsetTask->stop->store(true);
        m_offsetTask->future.cancel();
        m_offsetTask->future.waitForFinished();
    }
}

void CSVGDocument::AdoptOffsetResults(OffsetTask& task)
{
    if (task.adopted)
        return;
    task.adopted = true;
    // A task cancelled before it finished reports no results.
    if (task.future.resultCount() == 0)
        return;
    for (const OffsetResult& result : task.future.result()) {
        // A source deleted while the task ran is not read.
        if (result.job.sourceId.empty() || GetElementById(result.job.sourceId) != result.job.source)
            continue;
        BuildOffsetPreview(result.offset, task.distance, result.job.source, result.job.glyph,
                           result.job.key.toStdWString());
    }
}

void CSVGDocument::OnOffsetFinished(const std::shared_ptr<OffsetTask>& task, QFutureWatcherBase* watcher)
{
    AdoptOffsetResults(*task);
    InvalidateElementLayer();
    RefreshElementTree(m_pSvgRoot);
    for (CSVGElement* preview : m_hashOffsetPreview) {
        if (preview)
            RefreshElementTree(preview);
    }
    emit sig_update();
    watcher->deleteLater();
}

void CSVGDocument::DropOffsetWork()
{
    // Results of the tasks started before are never adopted.
    StopOffsetTask();
    if (m_offsetTask)
        m_offsetTask->adopted = true;
    DeleteOffsetPreviews();
}

void CSVGDocument::DeleteOffsetPreviews()
{
    for (CSVGElement* preview : m_hashOffsetPreview) {
        if (!preview)
            continue;
        DetachElementImages(preview);
        preview->Detach(true);
        delete preview;
    }
    m_hashOffsetPreview.clear();
    m_hashOffsetSource.clear();
}

CSVGElement* CSVGDocument::BuildOffsetPreview(QPainterPath path, float distance, CSVGElement* source, bool glyph,
                                              std::wstring key)
{
    if (!source)
        return nullptr;
    const QString tableKey = QString::fromStdWString(glyph ? key : source->GetId());
    const auto found = m_hashOffsetPreview.constFind(tableKey);
    if (found != m_hashOffsetPreview.constEnd()) {
        CSVGElement* preview = found.value();
        if (preview) {
            setOutline(preview, path);
            UpdateElementBound(preview, true, false);
        }
        return preview;
    }
    if (g_svgUtil.PainterPathToPathData(path).empty())
        return nullptr;

    CSVGElement* preview = CreateElement(L"path");
    if (!preview)
        return nullptr;
    const std::wstring visibility = source->GetAttribute(L"visibility");
    setOutline(preview, path);
    preview->SetOffsetLink(source);

    // A glyph key that names an element of the design already would take
    // its id away when the preview goes: such a preview gets its own id.
    std::wstring id = tableKey.toStdWString();
    if (!glyph || id.empty() || IsIdRegistered(id))
        id = MakeUniqueId(preview->GetTagName());
    preview->SetAttribute(L"id", id, false);
    preview->SetAttribute(L"name", tr("cut_offset2").toStdWString(), false);
    preview->SetAttribute(L"fill", L"#464747", true);
    preview->SetAttribute(L"fill-opacity", L"1", true);
    preview->SetAttribute(L"ctype", L"_ct_yd", true);
    preview->SetAttribute(L"visibility", visibility, true);
    const QRectF bound = path.boundingRect();
    if (CSVGElementShape* shape = svgedit::asShape(preview)) {
        shape->SetRotateCenter(bound.center());
        shape->SetBoundRect(bound);
    }
    svgedit::writeRectAttributes(preview, bound);
    if (distance < 0)
        preview->SetSortIndex(kInwardSortIndex);
    preview->SetGoodsList(source->OwnGoodsList());
    preview->SetTopicList(source->OwnTopicList());
    preview->SetParentGoodsList(source->GetParentGoodsList());
    preview->SetAttributeNumber(L"stroke-width", 1, true);
    preview->SetAttribute(L"stroke-opacity", L"1", true);
    preview->SetAttribute(L"stroke", L"#30CCD8", true);
    preview->SetAttribute(L"stroke-dasharray", source->GetAttribute(L"stroke-dasharray"), true);
    preview->SetAttributeNumber(L"offset-preview", 1, true);

    UpdateElementBound(preview, true, false);
    RefreshElement(preview);
    m_hashOffsetPreview.insert(tableKey, preview);
    m_hashOffsetSource.insert(tableKey, source->GetId());
    return preview;
}

void CSVGDocument::layerOffest(const OffsetToolInfo& info)
{
    if (m_listSelected.isEmpty() || !m_pSvgRoot)
        return;
    if (!std::isfinite(info.distance)) {
        qCWarning(lcSvg) << "offset distance is not a finite number";
        return;
    }
    if (m_offsetTask) {
        if (!m_offsetTask->future.isFinished())
            qCDebug(lcSvg) << "cancel requested";
        // The table reflects every computation that finished.
        StopOffsetTask();
        AdoptOffsetResults(*m_offsetTask);
    }
    qCDebug(lcSvg) << "element:" << "path offset" << m_hashOffsetPreview.size();
    qCDebug(lcSvg) << "preview:" << info.bPreView;

    if (info.bWeld && info.bPreView && m_hashOffsetPreview.size() > 1)
        DeleteOffsetPreviews();

    if (!info.bPreView) {
        UndoCommandComposite* composite = nullptr;
        for (auto it = m_hashOffsetPreview.begin(); it != m_hashOffsetPreview.end(); ++it) {
            CSVGElement* preview = it.value();
            if (!preview)
                continue;
            if (!composite) {
                // Pushed empty: the commands below are carried out here and
                // undone and redone with the step.
                composite = new UndoCommandComposite(this);
                m_pUndoManager->push(composite);
            }
            CSVGElement* source = GetElementById(m_hashOffsetSource.value(it.key()));
            if (source && source != preview->GetOffsetLink())
                source = nullptr;
            if (source) {
                for (const wchar_t* name : {L"stroke-width", L"stroke-opacity", L"stroke", L"stroke-dasharray"})
                    preview->SetAttribute(name, source->GetAttribute(name), true);
            }
            preview->SetAttribute(L"fill", L"#464747", true);
            if (source) {
                for (const wchar_t* name : {L"fill-opacity", L"ctype"})
                    preview->SetAttribute(name, source->GetAttribute(name), true);
            }
            preview->SetAttributeNumber(L"offset-preview", 0, true);
            ReleaseId(preview->GetId());
            preview->SetAttribute(L"id", MakeUniqueId(preview->GetTagName()), true);
            preview->SetOffsetLink(nullptr);

            CSVGElement* reference = GetTopLevelElement(m_listSelected.first());
            auto* place = new UndoCommanLayerOffset(this, m_pSvgRoot, preview, reference);
            composite->addCommand(place);
            place->redo();
        }
    }

    SortSelection();
    if (info.bPreView) {
        StartOffsetTask(info);
        return;
    }
    // The applied outlines belong to the tree now.
    m_hashOffsetPreview.clear();
    m_hashOffsetSource.clear();
    RenumberElements();
    InvalidateElementLayer();
    RefreshElementTree(m_pSvgRoot);
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), GetSelectElementData());
}

void CSVGDocument::layerOffestClear()
{
    qCDebug(lcSvg) << "layerOffestClear";
    DropOffsetWork();
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    InvalidateElementLayer();
    RefreshElementTree(m_pSvgRoot);
}

void CSVGDocument::StartOffsetTask(const OffsetToolInfo& info)
{
    QList<CSVGElement*> leaves;
    for (CSVGElement* element : m_listSelected) {
        if (!element || !element->IsShape())
            continue;
        const short type = element->GetType();
        const int mergeType = element->GetMergeType();
        if (type == SVG_ELEM_G || type == SVG_ELEM_DISTORT
            || (type == SVG_ELEM_MERGE && (mergeType == 6 || mergeType == 7)))
            leaves += element->GetOutlineLeaves();
        else
            leaves.append(element);
    }

    QList<OffsetJob> jobs;
    if (info.bWeld) {
        if (!leaves.isEmpty()) {
            OffsetJob job;
            job.source = leaves.first();
            job.sourceId = job.source->GetId();
            job.key = QString::fromStdWString(job.sourceId);
            job.welded = true;
            for (CSVGElement* leaf : leaves) {
                CSVGElementShape* shape = svgedit::asShape(leaf);
                if (shape && svgedit::isShown(leaf))
                    job.outline = job.outline.united(shape->GetPainterPath());
            }
            jobs.append(job);
        }
    } else {
        for (CSVGElement* leaf : leaves) {
            if (!leaf)
                continue;
            if (leaf->GetType() == SVG_ELEM_TEXT) {
                auto* text = dynamic_cast<CSVGElementText*>(leaf);
                if (!text)
                    continue;
                QList<QPainterPath> glyphs = text->GetDistortPolygons();
                if (glyphs.isEmpty())
                    glyphs = text->GetGlyphPaths();
                for (int n = 0; n < glyphs.size(); ++n) {
                    OffsetJob job;
                    job.source = leaf;
                    job.sourceId = leaf->GetId();
                    job.key = QStringLiteral("%1_%2").arg(QString::fromStdWString(job.sourceId)).arg(n + 1);
                    job.outline = glyphs.at(n);
                    job.glyph = true;
                    jobs.append(job);
                }
            } else if (CSVGElementShape* shape = svgedit::asShape(leaf)) {
                OffsetJob job;
                job.source = leaf;
                job.sourceId = leaf->GetId();
                job.key = QString::fromStdWString(job.sourceId);
                job.outline = shape->GetPainterPath();
                jobs.append(job);
            }
        }
    }

    auto task = std::make_shared<OffsetTask>();
    task->distance = info.distance;
    auto* watcher = new QFutureWatcher<QList<OffsetResult>>(this);
    connect(
        watcher, &QFutureWatcherBase::finished, this, [this, task, watcher] { OnOffsetFinished(task, watcher); },
        Qt::QueuedConnection);
    const std::shared_ptr<std::atomic<bool>> stop = task->stop;
    const float distance = info.distance;
    const bool rounded = info.bRounded;
    // Runs on the pool on copies; touches nothing of the document.
    task->future = QtConcurrent::run([jobs, stop, distance, rounded]() {
        QList<OffsetResult> results;
        for (const OffsetJob& job : jobs) {
            if (stop->load())
                break;
            if (job.welded)
                qCDebug(lcSvg) << "combine: weld";
            OffsetResult result{job, QPainterPath()};
            try {
                const CNCTool::CurveGroups groups =
                    CNCTool::pathOffset({PathToCommandString(job.outline)}, distance, rounded, false);
                for (const auto& group : groups) {
                    for (const auto& subPath : group)
                        result.offset.addPath(BezierCurvesToPath(subPath));
                }
            } catch (const std::exception& e) {
                // An outline the library refuses gets no offset.
                qCWarning(lcSvg) << "offset refused:" << e.what();
            }
            results.append(result);
        }
        return results;
    });
    m_offsetTask = task;
    watcher->setFuture(task->future);
}
