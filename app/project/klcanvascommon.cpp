/*
 * Turns requests for canvas content into signals to a worker on its own thread and hands the
 * worker's answers on as signals of its own, with the loading overlay and the page's load state
 * around them. A project request first passes askReplaceCanvas, which either lets it load or keeps
 * it in m_pendingOpen for reopenLastProject to replay; loadProject then chooses a local read or a
 * cloud request by the path. m_bEditProject is set before a load and read when the answer arrives,
 * so it always describes the latest load. Material lists are kept apart from this, as files named
 * by key, machine and account.
 */
#include "klcanvascommon.h"

#include "cprojectsqliteoperator.h"
#include "klcanvasmgr.h"
#include "klcanvasparsethread.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "klmainwindow.h"
#include "localprojectdb.h"
#include "localprojectstore.h"
#include "projectjsonreader.h"
#include "sharedmetatypes.h"
#include "view_mainwindow.h"

#include "common.h"
#include "fileutil.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QJsonObject>
#include <QJsonArray>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>
#include <QThread>

// Makes the compiled-in pictures reachable under ":/". Q_INIT_RESOURCE may not be used inside a
// namespace, so this function stays outside the unnamed one below. The static's initialiser runs
// on the first call only, so later calls cost nothing.
static void ensureGuideSvgResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(guidesvg);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kMainPage = QStringLiteral("MainPage");
// A material is a guide picture when its id contains this mark anywhere, not only at the start.
const QString kGuideMaterialMark = QStringLiteral("guideSvg_");
// This key and the next begin the names of the material files on disk; with another value the
// lists already kept would no longer be found.
const QString kCustomMater = QStringLiteral("customMater");
const QString kRecentlyMater = QStringLiteral("recentlyMater");
// The canvas page's key in the main window's tabs.
constexpr int kCanvasPage = 1;
// Guide pictures are small drawings of ours.
constexpr qint64 kMaxGuideImageBytes = 1024 * 1024;

void sendToMainPage(const QString& method, const QString& payload)
{
    KLMainFrame::instance()->sendToPage(kMainPage, method, payload);
}

void showCanvasTab()
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->addTab(kCanvasPage);
}

// Reads at most limit bytes of a file; false when it cannot be opened or is larger.
bool readSmallFile(const QString& path, qint64 limit, QByteArray& out, QIODevice::OpenMode mode = {})
{
    // On false, out is left as the caller passed it. True says that the file opened and is within
    // the limit; an empty file gives empty bytes and true.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | mode))
        return false;
    // The size is checked before reading, so an oversized file is refused instead of being cut to
    // its first bytes. A file of exactly limit bytes is still read.
    if (file.size() > limit) {
        qCWarning(lcProject) << "file too large to read:" << QFileInfo(path).fileName() << file.size() << "bytes";
        return false;
    }
    out = file.read(limit);
    return true;
}

}

KLCanvasCommon::KLCanvasCommon(QObject* parent)
    : QObject(parent)
{
    initParseThread();
}

KLCanvasCommon::~KLCanvasCommon()
{
    // quit() takes effect once the slot now running on the worker returns, and wait() blocks until
    // then. The QThread is a child of this object, and destroying one that still runs aborts the
    // program.
    if (m_workerThread && m_workerThread->isRunning()) {
        m_workerThread->quit();
        m_workerThread->wait();
    }
}

void KLCanvasCommon::initParseThread()
{
    // The worker gets no parent, because an object with a parent cannot be moved to another
    // thread. Its deletion hangs on the thread's finished signal instead.
    m_worker = new KLCanvasParseThread;
    m_workerThread = new QThread(this);
    m_worker->moveToThread(m_workerThread);

    // The signals below cross threads, so Qt stores their arguments in an event and needs the
    // types registered by then; a call with an unknown type would be dropped with a warning.
    registerSharedMetaTypes();
    KLCanvasParseThread::registerMetaTypes();

    // finished is emitted in the ending thread, which still carries out deferred deletions, so the
    // worker is destroyed in the thread it lives in.
    connect(m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_workerThread, &QThread::finished, m_workerThread, &QObject::deleteLater);

    // Sender and receiver live in different threads, so these connections are queued: an emit
    // returns at once, and the worker serves the requests one after another in the order they were
    // emitted.
    connect(this, &KLCanvasCommon::sig_parseProjectJson, m_worker, &KLCanvasParseThread::slot_parseProjectJson);
    connect(this, &KLCanvasCommon::sig_parsePhraseJson, m_worker, &KLCanvasParseThread::slot_parsePhraseJson);
    connect(this, &KLCanvasCommon::sig_parseFontData, m_worker, &KLCanvasParseThread::slot_parseFontJson);
    connect(this, &KLCanvasCommon::sig_downloadShapeData, m_worker, &KLCanvasParseThread::slot_downloadShapeData);
    connect(this, &KLCanvasCommon::sig_downloadImageData, m_worker, &KLCanvasParseThread::slot_downloadImageData);
    connect(this, &KLCanvasCommon::sig_saveCurrCanvasProject, m_worker,
            &KLCanvasParseThread::slot_saveCurrCanvasProject);

    // The answers are queued the other way and run later on this object's thread. By then a newer
    // request may have changed the members, so a handler must not assume they still belong to its
    // answer.
    connect(m_worker, &KLCanvasParseThread::sig_projectNameModified, this, &KLCanvasCommon::projectNameModified);
    connect(m_worker, &KLCanvasParseThread::sig_projectDatas, this, &KLCanvasCommon::slot_projectDatas);
    connect(m_worker, &KLCanvasParseThread::sig_phraseDatas, this, &KLCanvasCommon::onPhraseDatas);
    connect(m_worker, &KLCanvasParseThread::sig_addSVGShapeData, this, &KLCanvasCommon::onAddSVGShapeData);
    connect(m_worker, &KLCanvasParseThread::sig_imageDatas, this, &KLCanvasCommon::slot_imageDatas);
    connect(m_worker, &KLCanvasParseThread::sig_parseDataErr, this, &KLCanvasCommon::onParseDataErr);
    connect(this, &KLCanvasCommon::sig_parseLocalProject, m_worker, &KLCanvasParseThread::slot_parseLocalProject);
    connect(m_worker, &KLCanvasParseThread::sig_localProjectDatas, this, &KLCanvasCommon::onLocalProjectDatas);
    connect(m_worker, &KLCanvasParseThread::sig_localProjectFailed, this, &KLCanvasCommon::onLocalProjectFailed);
    connect(m_worker, &KLCanvasParseThread::loadFontSuccess, this, &KLCanvasCommon::onLoadFontSuccess);
    connect(m_worker, &KLCanvasParseThread::sig_fontData, this, &KLCanvasCommon::onFontData);
    connect(m_worker, &KLCanvasParseThread::sig_SVGFontData, this, &KLCanvasCommon::sigSVGFontData);
    connect(m_worker, &KLCanvasParseThread::sig_materialNodeData, this, &KLCanvasCommon::sig_materialNodeData);

    // Started last, when the connections and the types are in place.
    m_workerThread->start();
}

// ---- Materials ---------------------------------------------------------------------------

void KLCanvasCommon::addImageToCanvas(const QString& materialId, MaterialType type, const QString& url,
                                      const QString& name, const QString& data)
{
    Q_UNUSED(data)
    m_bAddFlag = true;
    // A type outside these four has already raised the add flag above, but puts up no overlay,
    // since no answer would come to take it down.
    switch (static_cast<int>(type)) {
    case MaterialPhrase:
        emit sig_showLoading();
        emit sig_parsePhraseJson(materialId, url, name, ProjectTypeNamedByHeader);
        break;
    case MaterialFont:
        emit sig_showLoading();
        emit sig_parseFontData(materialId, url, name);
        break;
    case MaterialShape:
        emit sig_showLoading();
        emit sig_downloadShapeData(materialId, type, url, name);
        break;
    case MaterialImage:
        emit sig_showLoading();
        // Both conditions are needed: an id such as "guideSvg_3" is served from the resources only
        // while the guide runs, and goes to the worker as an ordinary download otherwise.
        if (Common::Instance()->getGuideing() && materialId.contains(kGuideMaterialMark))
            serveGuideImage(materialId, type, url, name);
        else
            emit sig_downloadImageData(materialId, type, url, name);
        break;
    default:
        break;
    }
}

// The picture's bytes are appended directly to this text and must continue the quoted entity value
// where it breaks off. Anything put between the two, even a line break, would become part of that
// value.
QByteArray KLCanvasCommon::guidePrefix()
{
    // The declarations an SVG editor exports, the second cut off inside the
    // extensibility entity as the guide pictures were made.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                             "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                             "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\r\n"
                             "\t<!ENTITY ns_extend \"http://ns.adobe.com/Extensibility/1");
}

void KLCanvasCommon::serveGuideImage(const QString& materialId, MaterialType type, const QString& url,
                                     const QString& name)
{
    ensureGuideSvgResources();
    // Takes what follows the last slash, so "a/b/c.svg" gives "c.svg"; a url without a slash is
    // used whole.
    const QString fileName = url.section(QLatin1Char('/'), -1);
    QByteArray bytes;
    if (!readSmallFile(QStringLiteral(":/images/guide_svg/%1").arg(fileName), kMaxGuideImageBytes, bytes))
        qCDebug(lcProject) << "cannot open file:" << fileName;
    // Set before the emit, so a receiver that calls holdsGuideDesign() already gets true. The
    // picture is delivered within the caller's own call, without a round trip through the worker.
    m_bGuideDesign = true;
    emit sigImageDatas(guidePrefix() + bytes, name, materialId, type);
}

// ---- Projects ----------------------------------------------------------------------------

void KLCanvasCommon::editProject(const QString& fileKey, QString materialId, const QString& projectName,
                                 ProjectType type)
{
    // The flag is raised even when the request is only kept and nothing loads yet; a replay raises
    // it again.
    m_bAddFlag = true;
    if (askReplaceCanvas(fileKey, materialId, projectName, QString(), false))
        return;
    // Changed only once the load is certain. While a request waits for an answer, the flag goes on
    // describing the project loaded before it.
    m_bEditProject = true;
    loadProject(fileKey, materialId, projectName, type, QString(), m_bEncrypt);
}

void KLCanvasCommon::makeProject(const QString& fileKey, QString materialId, const QString& projectName,
                                 ProjectType type, const QString& reportInfo)
{
    m_bAddFlag = true;
    // True means the request has been taken over by a question or its replay, so loading here as
    // well would open the project twice or against the user's answer.
    if (askReplaceCanvas(fileKey, materialId, projectName, reportInfo, true))
        return;
    m_bEditProject = false;
    loadProject(fileKey, materialId, projectName, type, reportInfo, m_bEncrypt);
}

void KLCanvasCommon::reopenLastProject(bool asMake, ProjectType type)
{
    // "bEditProject" in the record only marks that a request waits and is true for make requests
    // too. Whether the replay edits or makes is decided by asMake alone.
    if (m_pendingOpen.isEmpty() || !m_pendingOpen.value(QStringLiteral("bEditProject")).toBool())
        return;
    // Copies: the replay rewrites or clears the record.
    const QString fileKey = m_pendingOpen.value(QStringLiteral("fileKey")).toString();
    const QString materialId = m_pendingOpen.value(QStringLiteral("materialId")).toString();
    const QString projectName = m_pendingOpen.value(QStringLiteral("projectName")).toString();
    const QString reportInfo = m_pendingOpen.value(QStringLiteral("reportInfo")).toString();
    // The replay passes askReplaceCanvas again: on an emptied canvas it clears the record and
    // loads, on one that is still filled it is kept once more. An edit replay carries no
    // reportInfo, and both use the encryption flag as it stands now.
    if (asMake)
        makeProject(fileKey, materialId, projectName, type, reportInfo);
    else
        editProject(fileKey, materialId, projectName, type);
}

bool KLCanvasCommon::askReplaceCanvas(const QString& fileKey, const QString& materialId,
                                      const QString& projectName, const QString& reportInfo, bool asMake)
{
    // Without a main window there is no canvas to protect, so the request loads unless the
    // quit-guide state asks for the question.
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    View_MainWindow* design = window ? window->getViewMainWindow() : nullptr;
    // With its tab closed no design is open: what the closed one left goes
    // without a question.
    if (window && design && !window->isDesignOpen() && !window->isCanvasEmpty()
        && !Common::Instance()->getQuitGuide())
        design->notifyCanvasReady();
    // The canvas is looked at again here, because notifyCanvasReady() above may have changed it.
    // The quit-guide state forces the question even over an empty canvas.
    const bool ask = Common::Instance()->getQuitGuide() || (window && !window->isCanvasEmpty());
    if (!ask) {
        // Drops an older request that was never answered, so that a later reopenLastProject cannot
        // bring it back after this one has loaded.
        m_pendingOpen.clear();
        return false;
    }
    // The record is written before either question is put, because both ways of saying yes come
    // back through it.
    m_pendingOpen.insert(QStringLiteral("bEditProject"), true);
    m_pendingOpen.insert(QStringLiteral("fileKey"), fileKey);
    m_pendingOpen.insert(QStringLiteral("materialId"), materialId);
    m_pendingOpen.insert(QStringLiteral("projectName"), projectName);
    m_pendingOpen.insert(QStringLiteral("reportInfo"), reportInfo);
    KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr();
    if (!Common::Instance()->getQuitGuide() && design && canvas && design->isDesignModified()) {
        // Unsaved work gets the design window's own save prompt; the
        // request is replayed on an emptied canvas unless it was cancelled.
        QPointer<KLCanvasCommon> self(this);
        // self is tested after the prompt returns, since this object may be gone by then. On a
        // cancel the canvas stays as it is and the record remains until another request overwrites
        // or clears it.
        if (design->maybeSave() && self)
            canvas->replaceCanvas(false, asMake);
        // Also true after a cancel: the caller must not load in either case.
        return true;
    }
    // Only asks; nothing is loaded until the record is replayed through reopenLastProject.
    sendToMainPage(QStringLiteral("ReplaceCanvas"), QString());
    return true;
}

// The account is read on each call, so a path kept from an earlier call may belong to another
// account's folder.
QString KLCanvasCommon::projectFileFolder()
{
    const QChar sep = QDir::separator();
    return FileUtil::getAppdataDir() + sep + QStringLiteral("project") + sep + QStringLiteral("json") + sep
           + LocalProjectDb::accountFolderName(LocalProjectDb::currentAccount());
}

bool KLCanvasCommon::isLocalProjectFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    // A folder is refused as well as a missing path. A cloud key normally names no file on disk,
    // so it ends here and loadProject sends it to the cloud branch.
    if (!file.isFile())
        return false;
    // Canonical paths have links and ".." resolved, and are empty when the target does not exist.
    // Without the check below, an empty folder would let nearly every absolute path pass on
    // systems where paths begin with a slash.
    const QString canonicalFile = file.canonicalFilePath();
    const QString canonicalFolder = QFileInfo(projectFileFolder()).canonicalFilePath();
    if (canonicalFile.isEmpty() || canonicalFolder.isEmpty())
        return false;
    // The added slash keeps out neighbours whose names merely begin alike: with the folder
    // ".../json/u1", the file ".../json/u12/a.json" does not match. Qt writes canonical paths with
    // "/" on every platform, so QDir::separator() would be wrong here.
    return canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

void KLCanvasCommon::loadProject(const QString& path, const QString& materialId, const QString& projectName,
                                 ProjectType type, const QString& reportInfo, bool isEncrypt)
{
    emit sig_showLoading();
    // type matters to the cloud branch only; a local file is read without it.
    if (isLocalProjectFile(path)) {
        // Read, deciphered and parsed by the worker, off this thread.
        ProjectJsonInfo header = m_projectInfo;
        // The header starts as a copy of the last project's info, so only the name and the id are
        // known to belong to the new one when the worker receives it.
        header.name = projectName;
        header.projectId = materialId;
        // Kept because the failure answer brings back only the path and a reason, while a retry
        // with the previous copy needs the rest of the request.
        m_localRequest = LocalRequest{path, materialId, projectName, reportInfo, isEncrypt, m_bEditProject};
        emit sig_parseLocalProject(path, header, reportInfo, isEncrypt);
        return;
    }
    // Anything else is a cloud file key for the worker.
    emit sig_parseProjectJson(path, materialId, projectName, type, reportInfo, isEncrypt);
}

void KLCanvasCommon::onLocalProjectDatas(QString path, QList<QSharedPointer<Node_JSON> > datas,
                                         ProjectJsonInfo projectInfo, int readElements, int heldElements)
{
    Q_UNUSED(path)
    // the overlay covered the read; building shows its own
    emit sig_hideLoading();
    // Stored before the signals go out, so a receiver that asks projectInfo() gets the new project
    // and not the one before.
    m_projectInfo = projectInfo;
    emit sigProjectDatas(datas, m_projectInfo, m_bEditProject);
    emit projectNameModified(projectInfo.name, projectInfo.projectId);
    // With 8 of 10 elements read the project still opens and the notice follows it; with 10 of 10
    // nothing is said.
    if (readElements < heldElements)
        emit projectPartlyRead(projectInfo.name, readElements, heldElements);
}

void KLCanvasCommon::onLocalProjectFailed(QString path, QString reason)
{
    Q_UNUSED(reason)   // logged by the worker
    emit sig_hideLoading();
    sendToMainPage(QStringLiteral("resLoadstate"), QStringLiteral("0"));
    const QString previous = LocalProjectStore::previousCopyOf(path);
    // previous equals path when the file that failed is itself the previous copy. Offering it
    // again would lead round in a circle, so the offer is withdrawn and the signal carries an
    // empty name.
    if (previous.isEmpty() || previous == path) {
        m_previousCopy = LocalRequest();
        emit projectUnreadable(QString());
        return;
    }
    // Another local request may have been made before this failure arrived, and m_localRequest
    // then describes that one. Its names must not be attached to this file, so they are left empty
    // and the current flags are used.
    const bool sameRequest = m_localRequest.path == path;
    m_previousCopy.path = previous;
    m_previousCopy.materialId = sameRequest ? m_localRequest.materialId : QString();
    m_previousCopy.projectName = sameRequest ? m_localRequest.projectName : QString();
    m_previousCopy.reportInfo = sameRequest ? m_localRequest.reportInfo : QString();
    m_previousCopy.isEncrypt = sameRequest ? m_localRequest.isEncrypt : m_bEncrypt;
    m_previousCopy.editProject = sameRequest ? m_localRequest.editProject : m_bEditProject;
    emit projectUnreadable(previous);
}

bool KLCanvasCommon::openPreviousCopy()
{
    // Taken out before loading, so an offer can be used once, and a failure of this load can
    // record its own result without being overwritten here.
    const LocalRequest copy = m_previousCopy;
    m_previousCopy = LocalRequest();
    // The file is checked again because it may have gone since the offer was made, and loadProject
    // would take a path that is not local for a cloud key.
    if (copy.path.isEmpty() || !isLocalProjectFile(copy.path))
        return false;
    m_bAddFlag = true;
    m_bEditProject = copy.editProject;
    // Goes past askReplaceCanvas, so no question about the present canvas is put here. The
    // encryption flag comes from the failed request, as m_bEncrypt may have been changed since.
    loadProject(copy.path, copy.materialId, copy.projectName, ProjectTypeOwnNames, copy.reportInfo, copy.isEncrypt);
    return true;
}

// Must be called before editProject or makeProject, which read the flag at once. It is not reset
// by a load and holds for later requests and replays until set again.
void KLCanvasCommon::setEncrypt(bool isEncrypt)
{
    m_bEncrypt = isEncrypt;
}

// Reading consumes the flag: a second call gives false until another request raises it.
bool KLCanvasCommon::takeAddFlag()
{
    const bool flag = m_bAddFlag;
    m_bAddFlag = false;
    return flag;
}

// ---- Worker answers ----------------------------------------------------------------------

void KLCanvasCommon::slot_projectDatas(QList<QSharedPointer<Node_JSON> > datas, ProjectJsonInfo projectInfo)
{
    showCanvasTab();
    // Stored ahead of the signal for receivers that ask projectInfo(). The edit flag sent along is
    // the member's present value, not one the worker carried with the answer.
    m_projectInfo = projectInfo;
    emit sigProjectDatas(datas, m_projectInfo, m_bEditProject);
}

void KLCanvasCommon::slot_imageDatas(QByteArray bytes, QString name, QString materialId, MaterialType materialType)
{
    showCanvasTab();
    sendToMainPage(QStringLiteral("resLoadstate"), bytes.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    // Empty bytes stand for a failed download, reported to the page as "0" above. During the guide
    // the answer ends here with the overlay taken down; otherwise the empty image is still passed
    // on, so receivers of sigImageDatas must expect it.
    if (bytes.isEmpty() && Common::Instance()->getGuideing()) {
        emit sig_hideLoading();
        return;
    }
    emit sigImageDatas(bytes, name, materialId, materialType);
}

void KLCanvasCommon::onPhraseDatas(QList<QSharedPointer<Node_JSON> > datas)
{
    showCanvasTab();
    emit sigPhraseDatas(datas);
}

void KLCanvasCommon::onAddSVGShapeData(QByteArray bytes, QString name, QString materialId,
                                       MaterialType materialType)
{
    showCanvasTab();
    emit sigAddSVGShapeData(bytes, name, materialId, materialType);
}

// The failure answer carries no id, so the page learns only that a load failed, not which one.
void KLCanvasCommon::onParseDataErr()
{
    emit sig_hideLoading();
    sendToMainPage(QStringLiteral("resLoadstate"), QStringLiteral("0"));
}

void KLCanvasCommon::onLoadFontSuccess()
{
    emit sig_hideLoading();
    sendToMainPage(QStringLiteral("resLoadstate"), QStringLiteral("1"));
}

void KLCanvasCommon::onFontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                                QString fontStyle, bool bChanged)
{
    showCanvasTab();
    sendToMainPage(QStringLiteral("resLoadstate"), QStringLiteral("1"));
    // The canvas manager may be absent, and the font data is passed on all the same. When it
    // exists, it is called before the signal, so receivers find that step done.
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
        canvas->drawtextAAA(false);
    emit sigFontData(fontId, jsonFontId, fontName, families, fontStyle, bChanged);
}

// ---- Page requests -----------------------------------------------------------------------

void KLCanvasCommon::loadSVGFile()
{
    emit sig_loadSVGFile();
}

void KLCanvasCommon::showUploadPhraseWindows()
{
    emit sig_showUploadPhraseWindows();
}

void KLCanvasCommon::showUploadProjectWindows()
{
    emit sig_showUploadProjectWindows();
}

void KLCanvasCommon::deleteLocalProject(const QString& projectId)
{
    // An account without a folder has no saved projects, so neither the table nor the files are
    // touched.
    if (!FileUtil::isDirExist(LocalProjectDb::accountFolder()))
        return;
    LocalProjectStore::deleteProject(CProjectSqliteOperator::kLocalTable, projectId);
}

// ---- Mat setting -------------------------------------------------------------------------

void KLCanvasCommon::showPadSetting(const QJsonObject& json)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (window)
        window->hideMsgBoxMask();
    sendPadSettingJson(json, window ? window->size() : QSize(0, 0));
}

// json is taken by value, so the caller's object stays unchanged. Keys it already holds under the
// names inserted here, such as "width", are overwritten.
QString KLCanvasCommon::padSettingJson(QJsonObject json, const QSize& windowSize)
{
    const int height = windowSize.height();
    const int type = height >= 607 ? 1 : 0;
    Common* common = Common::Instance();
    json.insert(QStringLiteral("type"), type);
    json.insert(QStringLiteral("isGuide"), common->getGuideing());
    json.insert(QStringLiteral("curMachine"), common->currentMachineType());
    json.insert(QStringLiteral("width"), 450);
    // The view stays 80 below the window's height, up to a limit for its type. A window 800 high
    // has type 1 and gets the smaller of 720 and 650, so 650; one 600 high has type 0 and gets
    // 520.
    json.insert(QStringLiteral("height"), qMin(height - 80, type == 1 ? 650 : 537));
    json.insert(QStringLiteral("I18nName"), KLHttp::getI18nName());
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

void KLCanvasCommon::sendPadSettingJson(const QJsonObject& json, const QSize& windowSize)
{
    emit sig_showPadSetting(padSettingJson(json, windowSize));
}

void KLCanvasCommon::slot_nextMaterialSet(int index, bool defalult)
{
    KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr();
    if (!canvas)
        return;
    Common* common = Common::Instance();
    // The page reports the kind of the mat chosen: the framework's mat of
    // that kind is the one made on.
    const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
    // index is a kind, not a position in the list; matOfKind turns it into a position in plates.
    // The same local list is used for the lookup and for plates.at() below, so the position fits
    // it.
    const int mat = KLCanvasMgr::matOfKind(plates, index);
    // A negative position means that no mat of this kind exists. Returning here leaves the default
    // and the canvas unchanged and keeps plates.at() within its range.
    if (mat < 0) {
        qCWarning(lcProject) << "the chosen mat kind has no mat:" << index;
        return;
    }
    // A choice not marked as default still reaches the canvas below but is not remembered. The
    // saved number is one higher than the position, so the first mat, at 0, is saved as 1.
    if (defalult) {
        common->setDefaultPlateData(mat);
        // the settings remember it as the series' mat (position 0 is "not set")
        if (KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost())
            host->saveLastPad(common->getCurrentDevice().series, mat + 1);
    }
    canvas->sendMakeViewType(mat, plates.at(mat));
}

// ---- Material lists ----------------------------------------------------------------------

QString KLCanvasCommon::materialFilePath(const QString& key)
{
    return materialFilePath(key, LocalProjectDb::currentAccount());
}

QString KLCanvasCommon::materialMachineKey()
{
    // The family names the machine whatever model name the series list gives it.
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    // The series is asked for its family first, then the model name. When neither has one, the
    // model name itself is used, and the result is empty only if that is empty too.
    QString family = Common::Instance()->machineFamily(device.series);
    if (family.isEmpty())
        family = Common::Instance()->machineFamily(device.typeName);
    return family.isEmpty() ? device.typeName : family;
}

namespace {

// Entries of a material file written under a model name, taken into the
// file of the family once: the same machine's lists from either name.
void takeModelFiles(const QDir& folder, const QString& key, const QString& machine, const QString& account,
                    const QString& target)
{
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    const QString suffix = QStringLiteral("_%1.json").arg(account);
    QJsonArray merged;
    QSet<QString> seen;
    QStringList taken;
    // Sorted by name, so the order in which lists are merged, and with it which duplicate wins,
    // does not depend on the file system.
    const QStringList names = folder.entryList({key + QStringLiteral("_*") + suffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // Cuts out what stands between the key and the account: "customMater_X5_u1.json" has 22
        // characters, less 11 for the key, 1 for the underscore and 8 for the suffix, which leaves
        // the 2 of "X5".
        const QString model = name.mid(key.size() + 1, name.size() - key.size() - 1 - suffix.size());
        // An underscore left in the middle makes the split doubtful: "customMater_X5_a_u1.json"
        // matches the pattern for account "u1" but may be the list of an account "a_u1", so it is
        // left alone.
        if (model.isEmpty() || model == machine || model.contains(QLatin1Char('_')))
            continue;
        // A file is taken when it bears the current device's own model name or a model name of the
        // same family; other machines' lists stay where they are.
        if (model != LocalProjectDb::escapeNamePart(device.typeName)
            && Common::Instance()->machineFamily(model) != machine)
            continue;
        QByteArray bytes;
        // A file that cannot be read or is not a JSON array is passed over and not added to taken,
        // so it keeps its name and contents.
        if (!readSmallFile(folder.filePath(name), KLCanvasCommon::kMaxMaterialFileBytes, bytes))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (!document.isArray())
            continue;
        for (const QJsonValue& value : document.array()) {
            const QJsonObject entry = value.toObject();
            // Entries count as the same when type id and name agree: "3/Felt" found in two files
            // is kept once, as it stands in the file that sorts first.
            const QString id = QStringLiteral("%1/%2").arg(entry.value(QLatin1String("materialTypeId")).toInt())
                                   .arg(entry.value(QLatin1String("localizedName")).toString());
            if (seen.contains(id))
                continue;
            seen.insert(id);
            merged.append(entry);
        }
        taken << folder.filePath(name);
    }
    if (taken.isEmpty())
        return;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(QJsonDocument(merged).toJson(QJsonDocument::Indented));
    // The old files are renamed only after the merged list is in place. If writing fails, they
    // keep their names and the next call tries again.
    if (!out.commit())
        return;
    // Kept beside, renamed, so nothing is read twice and nothing is lost.
    for (const QString& path : taken)
        QFile::rename(path, path + QStringLiteral(".taken"));
    qCInfo(lcProject) << "material lists taken into the family's file:" << taken.size();
}

}

QString KLCanvasCommon::materialFilePath(const QString& key, const QString& account)
{
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("material");
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    // Both parts are escaped before they go into the file name; takeModelFiles compares its model
    // names in the same escaped form.
    const QString machine = LocalProjectDb::escapeNamePart(materialMachineKey());
    const QString accountPart = LocalProjectDb::escapeNamePart(account);
    const QString path = QDir(folder).filePath(key + QStringLiteral("_%1_%2.json").arg(machine, accountPart));
    // The merge runs only while the family's file does not exist; once it does, the folder is not
    // searched. Asking for the path, even just to read, can therefore create the file.
    if (!QFileInfo::exists(path) && !machine.isEmpty())
        takeModelFiles(QDir(folder), key, machine, accountPart, path);
    return path;
}

QString KLCanvasCommon::readMaterialFile(const QString& key)
{
    QByteArray bytes;
    // Text mode turns "\r\n" into "\n". A list that is missing, too large or cannot be opened
    // gives a null string, which callers cannot tell apart by cause.
    if (!readSmallFile(materialFilePath(key), kMaxMaterialFileBytes, bytes, QIODevice::Text))
        return QString();
    return QString::fromUtf8(bytes);
}

void KLCanvasCommon::writeMaterialFile(const QString& text, const QString& key)
{
    const QByteArray bytes = text.toUtf8();
    // Counted in UTF-8 bytes, not characters, and against the same limit as reading, so a list
    // that is accepted here can be read back. A larger one is dropped and the list on disk stays.
    if (bytes.size() > kMaxMaterialFileBytes) {
        qCWarning(lcProject) << "material list not kept:" << bytes.size() << "bytes";
        return;
    }
    // Written whole or not at all, so a failed write keeps the last list.
    QSaveFile file(materialFilePath(key));
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The result need not be tested here: QSaveFile remembers a write error, and commit() then
    // discards the new text.
    file.write(bytes);
    file.commit();
}

QString KLCanvasCommon::getCustomMater() const
{
    return readMaterialFile(kCustomMater);
}

// Replaces the whole list; nothing is merged with what the file held before.
void KLCanvasCommon::setCustomMater(const QString& text)
{
    writeMaterialFile(text, kCustomMater);
}

QString KLCanvasCommon::getRecentlyMater() const
{
    return readMaterialFile(kRecentlyMater);
}

void KLCanvasCommon::setRecentlyMater(const QString& text)
{
    writeMaterialFile(text, kRecentlyMater);
}
