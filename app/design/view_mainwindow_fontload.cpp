// Font batches of the design window: one font load task per server font id,
// each on a thread of its own, and the hand-over of the waiting project once
// its fonts are in; the default fonts of the resource folder.
#include "view_mainwindow.h"

#include "editorview.h"
#include "fileutil.h"
#include "klloadfonttask.h"
#include "klpath.h"
#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPointer>
#include <QThread>

namespace {

const char kDefaultFontName[] = "思源黑体";
const char kDefaultFamily[] = "Source Han Sans";
const char kRegular[] = "Regular";
const char kDefaultFontLog[] = "font load failed, using the default font";

// Largest default font file read (the shipped CJK collection is about 20 MB).
constexpr qint64 kMaxDefaultFontBytes = 64LL * 1024 * 1024;

bool isDefaultId(const QString& id)
{
    return id.isEmpty() || id == QLatin1String("-1");
}

}

int View_MainWindow::runningFontTasks() const
{
    int running = 0;
    for (const QPointer<QThread>& thread : m_fontThreads)
        running += thread && thread->isRunning();
    return running;
}

QMap<QString, QStringList> View_MainWindow::pendingFontAttributes() const
{
    return {{QStringLiteral("font-id"), m_fontIdList},
            {QStringLiteral("json-font-id"), m_jsonFontIdList},
            {QStringLiteral("font-name"), m_fontNameList},
            {QStringLiteral("font-family"), m_fontFamilyList},
            {QStringLiteral("font-style"), m_fontStyleList}};
}

void View_MainWindow::loadDefaultProjectFont(bool bApplyDirectly)
{
    m_bApplyFontDirectly = bApplyDirectly;
    clearPendingFontAttributes();
    m_loadFontCount = 0;
    m_fontBatchIds = m_loadFontIdList;
    if (m_loadFontIdList.isEmpty())
        return;

    const quint64 id = ++m_fontBatch;
    FontBatch& batch = m_fontBatches[id];
    batch.direct = bApplyDirectly;
    batch.count = m_loadFontIdList.size();
    batch.nodes = m_pendingNodes;
    batch.info = m_pendingProjectInfo;
    batch.bEditProject = m_bEditProject;
    batch.bDefault = m_bPendingDefault;
    m_loadFontCount = batch.count;
    emit sig_showLoading();

    const QStringList queue = m_loadFontIdList;
    m_loadFontIdList.clear();
    for (const QString& fontId : queue) {
        if (!isDefaultId(fontId)) {
            startFontTask(fontId);
        } else if (bApplyDirectly) {
            qCDebug(lcDesign) << kDefaultFontLog;
            countFontDone(id);
            applyFontDirectly(-1, QString(), QString::fromUtf8(kDefaultFontName),
                              {QString::fromLatin1(kDefaultFamily)}, QString::fromLatin1(kRegular));
        } else if (m_fontBatches.contains(id)) {
            recordDefaultFont(m_fontBatches[id], QStringLiteral("-1"));
            countFontDone(id);
        }
    }
}

void View_MainWindow::startFontTask(const QString& fontId)
{
    const quint64 batch = m_fontBatch;
    auto* task = new KLLoadFontTask;
    task->setFontId(fontId);
    const QPointer<QThread> thread = KLLoadFontTask::moveToOwnThread(task);
    m_fontThreads.removeAll(nullptr);
    m_fontThreads.append(thread);
    const QPointer<KLLoadFontTask> guard(task);
    const auto isDirect = [this, batch] {
        return m_fontBatches.contains(batch) && m_fontBatches[batch].direct;
    };
    const auto applyDefault = [this](const QString& jsonFontId) {
        qCDebug(lcDesign) << kDefaultFontLog;
        applyFontDirectly(-1, jsonFontId, QString::fromUtf8(kDefaultFontName), {QString::fromLatin1(kDefaultFamily)},
                          QString::fromLatin1(kRegular));
    };

    connect(task, &KLLoadFontTask::loadFontSuccess, this,
            [this, batch, thread, fontId] { onFontTaskFinal(batch, thread, fontId, true); });
    connect(task, &KLLoadFontTask::loadFontFail, this,
            [this, batch, thread, fontId, guard, isDirect, applyDefault](const QString& failedId) {
                // Tasks of a batch keep the query type, so direct mode applies nothing here.
                if (isDirect() && guard && guard->getTaskType())
                    applyDefault(failedId);
                onFontTaskFinal(batch, thread, fontId, false);
            });
    connect(task, &KLLoadFontTask::sig_fontRequestError, this,
            [this, batch, thread, fontId, isDirect, applyDefault](int, const QString&) {
                if (isDirect())
                    applyDefault(fontId);
                onFontTaskFinal(batch, thread, fontId, false);
            });
    connect(task, &KLLoadFontTask::sig_fontData, this,
            [this, batch](int appFontId, const QString& jsonFontId, const QString& fontName,
                          const QStringList& families, const QString& fontStyle, bool) {
                auto it = m_fontBatches.find(batch);
                if (it == m_fontBatches.end())
                    return;
                if (it->direct)
                    applyFontDirectly(appFontId, jsonFontId, fontName, families, fontStyle);
                else
                    recordFontEntry(*it, QString::number(appFontId), jsonFontId, fontName, families, fontStyle);
            });
    connect(task, &KLLoadFontTask::sig_SVGFontData, this,
            [this, batch](int appFontId, const QString& jsonFontId, const QString& fontName, const QByteArray& bytes,
                          const QString& fontStyle, bool bChanged) {
                auto it = m_fontBatches.find(batch);
                if (it == m_fontBatches.end())
                    return;
                if (it->direct) {
                    slot_SVGFontData(appFontId, jsonFontId, fontName, bytes, fontStyle, bChanged);
                } else {
                    recordFontEntry(*it, QString::number(appFontId), jsonFontId, fontName, {fontName}, fontStyle);
                }
            });
    connect(task, &KLLoadFontTask::sig_hideLoading, this, &View_MainWindow::sig_hideLoading);

    // Each emission reaches only the task just made.
    connect(this, &View_MainWindow::loadFont, task, &KLLoadFontTask::runTask);
    emit loadFont();
    disconnect(this, &View_MainWindow::loadFont, task, &KLLoadFontTask::runTask);
}

void View_MainWindow::onFontTaskFinal(quint64 batch, QThread* thread, const QString& fontId, bool loaded)
{
    // The task emitted its final signal last: its thread ends at once.
    if (KLLoadFontTask::finishThread(thread))
        m_fontThreads.removeAll(thread);
    auto it = m_fontBatches.find(batch);
    if (it == m_fontBatches.end())
        return;
    if (it->direct) {
        if (loaded)
            emit sig_hideLoading();
        countFontDone(batch);
        return;
    }
    if (!loaded)
        recordDefaultFont(*it, fontId);
    countFontDone(batch);
}

void View_MainWindow::countFontDone(quint64 batch)
{
    auto it = m_fontBatches.find(batch);
    if (it == m_fontBatches.end())
        return;
    // The font slots count a direct batch's fonts against m_loadFontCount themselves.
    if (--it->count > 0) {
        if (batch == m_fontBatch && !it->direct)
            m_loadFontCount = it->count;
        return;
    }
    FontBatch done = *it;
    m_fontBatches.erase(it);
    if (batch == m_fontBatch && !done.direct)
        m_loadFontCount = 0;
    if (!done.direct)
        handOverBatch(done);
}

void View_MainWindow::recordFontEntry(FontBatch& batch, const QString& fontId, const QString& jsonFontId,
                                      const QString& fontName, const QStringList& families, const QString& fontStyle)
{
    batch.fontIds << fontId;
    batch.jsonFontIds << jsonFontId;
    batch.fontNames << fontName;
    batch.fontFamilies << (families.isEmpty() ? QStringList{QString()} : families);
    batch.fontStyles << (fontStyle.isEmpty() ? QString::fromLatin1(kRegular) : fontStyle);
}

void View_MainWindow::recordDefaultFont(FontBatch& batch, const QString& jsonFontId)
{
    qCDebug(lcDesign) << kDefaultFontLog;
    recordFontEntry(batch, QStringLiteral("-1"), jsonFontId, QString::fromUtf8(kDefaultFontName),
                    {QString::fromLatin1(kDefaultFamily)}, QString::fromLatin1(kRegular));
}

void View_MainWindow::applyFontDirectly(int fontId, const QString& jsonFontId, const QString& fontName,
                                        const QStringList& families, const QString& fontStyle)
{
    // The font slot applies the entry, with the pending ones, to the selection.
    slot_fontData(fontId, jsonFontId, fontName, families, fontStyle, false);
}

void View_MainWindow::handOverBatch(FontBatch& batch)
{
    if (!m_pEditorView)
        return;
    // The load report applies these entries to the loaded text.
    setPendingFontAttributes(batch.fontIds, batch.jsonFontIds, batch.fontNames, batch.fontFamilies, batch.fontStyles);
    m_pEditorView->addProjectData(batch.nodes, batch.info, batch.bEditProject, batch.bDefault);
    qCDebug(lcDesign) << "project fonts in:" << batch.fontIds << batch.jsonFontIds << batch.fontNames << batch.fontFamilies
             << batch.fontStyles;
}

void View_MainWindow::finishFontThreads()
{
    // Tasks still running when the window goes: their reports have no
    // receiver left; each thread is ended within the bounded wait.
    const QList<QPointer<QThread>> threads = m_fontThreads;
    m_fontThreads.clear();
    for (const QPointer<QThread>& thread : threads)
        KLLoadFontTask::finishThread(thread);
}

void View_MainWindow::loadDefaultFont()
{
    const QString folder = Kalvo::KLPath::getAppResPath() + QStringLiteral("font") + QDir::separator()
        + QStringLiteral("defaultFont");
    if (!FileUtil::isDirExist(folder))
        return;

    QStringList families;
    int lastFontId = -1;
    bool svgSeen = false;
    for (const QString& path : FileUtil::getDirFilePathList(folder)) {
        qCDebug(lcDesign) << "default font file" << path;
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        QFile file(path);
        if (info.size() > kMaxDefaultFontBytes || !file.open(QIODevice::ReadOnly))
            break;
        const QByteArray bytes = file.readAll();
        if (!info.suffix().contains(QLatin1String("svg"))) {
            const int id = QFontDatabase::addApplicationFontFromData(bytes);
            if (id < 0)
                break;
            lastFontId = id;
            const QStringList registered = QFontDatabase::applicationFontFamilies(id);
            families << registered;
            qCDebug(lcDesign) << "fontId: " << id << registered.size() << registered.value(0);
        } else {
            svgSeen = true;
            slot_SVGFontData(-3, QString(), QString(), bytes, QString::fromLatin1(kRegular), false);
        }
    }
    if (!svgSeen) {
        slot_fontData(lastFontId, QStringLiteral("-1"), QString::fromUtf8(kDefaultFontName), families,
                      QString::fromLatin1(kRegular), false);
    }
}
