// The canvas manager's save road: the project JSON of the canvas, the save
// worker that writes the enciphered project file off the GUI thread, the two
// uploads and "/canvas/save" of a cloud save, the rows of the local project
// database and the report of the outcome.
#include "klcanvasmgr.h"

#include "canvasnodefiller.h"
#include "designscene.h"
#include "editorview.h"
#include "jsonfieldreaders.h"
#include "cprojectsqliteoperator.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsavedialog.h"
#include "kltoast.h"
#include "localprojectdb.h"
#include "localprojectstore.h"
#include "projectjsonwriter.h"
#include "svgdocument.h"
#include "view_mainwindow.h"

#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include "logcategories.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent>

#include <exception>
#include <memory>

namespace {

constexpr int kThumbnailSide = 450;
constexpr int kToastMs = 3000;
constexpr int kSignedOutCode = 30007;
constexpr int kMaxTypedFileNameLength = 120;
// Replies of the file and save services are small; anything larger is refused.
constexpr int kMaxReplyBytes = 1024 * 1024;

const QString kMainPage = QStringLiteral("MainPage");
const QString kUploadPath = QStringLiteral("/canvas/file/upload");
const QString kSavePath = QStringLiteral("/canvas/save");

// The design's preview, copied for drawing off the GUI thread.
DesignScene thumbnailScene(View_MainWindow* design)
{
    EditorView* view = design->editorView();
    CSVGDocument* document = view ? view->document() : nullptr;
    return document ? CaptureDesignScene(document->GetSvgRoot(), double(document->GetScale())) : DesignScene();
}

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz"));
}

QString randomSuffix()
{
    return QString::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0'));
}

QByteArray projectJson(const QString& name, const QPoint& viewStart, double scale, const QList<ELEMENT_DATA>& elements)
{
    return ProjectJsonWriter::writeProject(name, viewStart, scale, CanvasNodeFiller::nodesFromElements(elements));
}

View_MainWindow* designWindowOfFrame()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    return window ? window->getViewMainWindow() : nullptr;
}

QString currentAccountFolder()
{
    return LocalProjectDb::accountFolderName(LocalProjectDb::currentAccount());
}

} // namespace

// --- paths and reply reading -----------------------------------------------------------------

QString ProjectSavePaths::projectFolder(const QString& accountFolder)
{
    const QChar sep = QDir::separator();
    const QString folder = FileUtil::getAppdataDir() + sep + QStringLiteral("project") + sep + QStringLiteral("json")
                           + sep + accountFolder;
    if (!FileUtil::isDirExist(folder) && !FileUtil::createDir(folder))
        return QString();
    return folder;
}

QString ProjectSavePaths::newProjectFilePath(const QString& folder)
{
    QString path;
    do {
        path = folder + QDir::separator() + QStringLiteral("project_save_") + timeStamp() + QLatin1Char('_')
               + randomSuffix() + QStringLiteral(".json");
    } while (QFile::exists(path));
    return path;
}

QString ProjectSavePaths::thumbnailFolder()
{
    // owner-only, removed with its files when the program ends
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ferrow-XXXXXX"));
    if (!dir.isValid())
        return QString();
    return QDir::toNativeSeparators(dir.path());
}

QString ProjectSavePaths::newThumbnailPath(const QString& prefix)
{
    const QString folder = thumbnailFolder();
    if (folder.isEmpty())
        return QString();
    QString path;
    do {
        path = folder + QDir::separator() + fileNameFromTyped(prefix).left(kMaxTypedFileNameLength) + timeStamp()
               + QLatin1Char('_') + randomSuffix() + QStringLiteral(".png");
    } while (QFile::exists(path));
    return path;
}

QString ProjectSavePaths::fileNameFromTyped(const QString& typed)
{
    QString name;
    name.reserve(qMin(typed.size(), kMaxTypedFileNameLength * 2));
    for (const QChar c : typed) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        name += c;
        if (name.size() > kMaxTypedFileNameLength * 2)
            break;
    }
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.left(kMaxTypedFileNameLength);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Ferrow") : name;
}

FileUploadReply FileUploadReply::read(const QByteArray& reply)
{
    FileUploadReply out;
    if (reply.size() > kMaxReplyBytes)
        return out;
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return out;
    out.readable = true;
    const QJsonObject object = document.object();
    const QJsonValue ok = object.value(QStringLiteral("ok"));
    out.ok = ok.isBool() && ok.toBool();
    out.code = jsonWholeInt(object.value(QStringLiteral("code")));
    if (out.ok) {
        const QJsonObject data = object.value(QStringLiteral("data")).toObject();
        out.file.fileId = jsonWholeInt(data.value(QStringLiteral("fileId")));
        out.file.fileKey = data.value(QStringLiteral("fileKey")).toString();
        out.file.fileName = data.value(QStringLiteral("fileName")).toString();
        out.file.fileSize = jsonWholeInt(data.value(QStringLiteral("fileSize")));
        out.file.fileUrl = data.value(QStringLiteral("fileUrl")).toString();
    }
    return out;
}

bool KLCanvasMgr::readFileUploadReply(const QByteArray& reply, UploadFileInfo& target)
{
    const FileUploadReply read = FileUploadReply::read(reply);
    // a reply that names no file counts as refused: "/canvas/save" never goes out without a key
    if (read.readable && read.ok && !read.file.fileKey.isEmpty()) {
        target = read.file;
        return true;
    }
    m_saveInfo.clearFileKeys();
    if (!read.readable)
        qCWarning(lcProject) << kUploadPath << "unreadable reply";
    if (read.code == kSignedOutCode)
        onLoginFromInvalidLogin();
    return false;
}

// --- starting and running a save ------------------------------------------------------------

void KLCanvasMgr::onSaveBtnClicked(bool bSaveToCloud, const QString& projectName)
{
    if (m_saveRunning) {
        // one save at a time: the latest ask starts when the running one ends
        m_savePending = true;
        m_pendingToCloud = bSaveToCloud;
        m_pendingName = projectName;
        return;
    }
    m_bSaveToCloud = bSaveToCloud;
    m_saveInfo.uploadName = projectName;
    if (bSaveToCloud && needLogin()) {
        // Never silent: the save cannot run and the user hears why.
        reportSaveStatus(false, tr("cut_SignInToSaveToCloud"));
        return;
    }
    saveProject();
}

void KLCanvasMgr::startPendingSave()
{
    if (!m_savePending || m_saveRunning)
        return;
    m_savePending = false;
    const QString name = m_pendingName;
    m_pendingName.clear();
    onSaveBtnClicked(m_pendingToCloud, name);
}

void KLCanvasMgr::saveProject()
{
    saveProject(designWindowOfFrame());
}

void KLCanvasMgr::saveProject(View_MainWindow* design)
{
    if (!design)
        return;
    if (m_saveRunning) {
        m_savePending = true;
        m_pendingToCloud = m_bSaveToCloud;
        m_pendingName = m_saveInfo.uploadName;
        return;
    }
    m_saveRunning = true;
    ++m_saveSerial;
    m_saveInfo.clearFileKeys();

    // Made once and handed over whole: a copy of the records and the scene
    // would cost the GUI thread as much again, and so would freeing them.
    auto capture = std::make_shared<ProjectSaveCapture>();
    capture->viewStart = design->getViewStart();
    capture->canvasScale = double(design->getCanvasScale());
    // The file's records, without the machine answers only making reads.
    capture->elements = design->getShownElementSaveList();
    capture->thumbnail = thumbnailScene(design);
    // a change made while the worker writes stays unsaved
    design->takeDesignForSave();
    m_savingDesign = design;
    capture->thumbnailSide = kThumbnailSide;
    capture->name = m_saveInfo.uploadName;
    capture->accountFolder = currentAccountFolder();
    const bool toCloud = m_bSaveToCloud;
    const QString name = capture->name;

    auto* watcher = new QFutureWatcher<SaveProjectWorkerResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, name, toCloud] {
        const SaveProjectWorkerResult result = watcher->result();
        watcher->deleteLater();
        onSaveWorkerFinished(result, name, toCloud);
    });
    watcher->setFuture(QtConcurrent::run([capture] {
        // the worker takes the copies out and frees them; what the GUI
        // thread's handles keep is an empty shell
        const ProjectSaveCapture own = std::move(*capture);
        return LocalProjectStore::writeProject(own);
    }));
}

void KLCanvasMgr::onSaveWorkerFinished(const SaveProjectWorkerResult& result, const QString& name, bool toCloud)
{
    m_saveInfo.projectName = name;
    m_saveInfo.jsonFilePath = result.jsonFilePath;
    m_saveInfo.thumbnail = result.thumbnail;
    if (!result.ok) {
        reportSaveStatus(false, tr("cut_ProjectSaveFailed"));
        return;
    }
    m_bSaveToCloud = toCloud;
    if (!toCloud) {
        onSaveProjectInfoReady();
        return;
    }
    const QString thumbnailPath = ProjectSavePaths::newThumbnailPath();
    if (thumbnailPath.isEmpty()
        || !FileUtil::writeToFile(thumbnailPath, QByteArray::fromBase64(m_saveInfo.thumbnail))) {
        qCWarning(lcProject) << "saveProject: the thumbnail file cannot be written";
        reportSaveStatus(false, tr("cut_ProjectSaveFailed"));
        return;
    }
    uploadSaveFile(m_saveInfo.jsonFilePath, 1, true, m_saveSerial);
    uploadSaveFile(thumbnailPath, 2, false, m_saveSerial);
}

void KLCanvasMgr::uploadSaveFile(const QString& path, int uploadType, bool projectFile, quint64 serial)
{
    QUrl url(Common::Instance()->getHost() + kUploadPath);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userUploadType"), QString::number(uploadType));
    url.setQuery(query);

    auto* http = new KLHttp(this, true);
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, projectFile, serial](QString, QByteArray reply) {
        http->deleteLater();
        if (serial != m_saveSerial)
            return;   // a reply of an earlier save
        if (projectFile)
            onUploadProjectJson(reply);
        else
            onUploadProjectImage(reply);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, serial](QString error) {
        http->deleteLater();
        qCWarning(lcProject) << kUploadPath + QLatin1Char(':') << error;
        if (!m_saveRunning || serial != m_saveSerial)
            return;   // the other upload already ended this save
        m_saveInfo.clearFileKeys();
        reportSaveStatus(false, tr("cut_NetworkAbnormality"));
    });
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->uploadFile(QStringLiteral("HTTP_REQUEST_CANVAS_FILE_UPLOAD"), url.url(), path);
}

void KLCanvasMgr::onUploadProjectJson(const QByteArray& reply)
{
    if (!m_saveRunning)
        return;   // the save already ended (the other upload failed)
    if (readFileUploadReply(reply, m_saveInfo.jsonFile)) {
        if (m_saveInfo.isUploadComplete())
            emit saveProjectInfoReady();
        return;
    }
    reportSaveStatus(false, tr("cut_ProjectSaveFailed"));
    if (Kalvo::KLConfigManager::instance()->isDesignToolModel())
        m_saveInfo.clearFileKeys();
}

void KLCanvasMgr::onUploadProjectImage(const QByteArray& reply)
{
    if (!m_saveRunning)
        return;
    if (readFileUploadReply(reply, m_saveInfo.imageFile)) {
        if (m_saveInfo.isUploadComplete())
            emit saveProjectInfoReady();
        return;
    }
    reportSaveStatus(false, tr("cut_ProjectSaveFailed"));
    if (Kalvo::KLConfigManager::instance()->isDesignToolModel()) {
        if (m_saveDialog)
            m_saveDialog->close();
        m_saveInfo.clearFileKeys();
    }
}

void KLCanvasMgr::onSaveProjectInfoReady()
{
    if (!m_bSaveToCloud) {
        saveLocalProjectRow();
        m_saveInfo.clearFileKeys();
        return;
    }
    QJsonObject body;
    body.insert(QStringLiteral("canvasImageFileKey"), m_saveInfo.imageFile.fileKey);
    body.insert(QStringLiteral("id"), m_saveInfo.cloudProjectId);
    body.insert(QStringLiteral("name"),
                m_saveInfo.projectName.isEmpty() ? QStringLiteral("Ferrow") : m_saveInfo.projectName);
    body.insert(QStringLiteral("projectFileKey"), m_saveInfo.jsonFile.fileKey);
    body.insert(QStringLiteral("projectType"), 1);
    body.insert(QStringLiteral("isEncrypt"), true);
    // each pair of keys is sent once
    m_saveInfo.clearFileKeys();

    auto* http = new KLHttp(this, true);
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](QString, QByteArray reply) {
        http->deleteLater();
        onCanvasSave(reply);
        slot_hideLoading();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](QString error) {
        http->deleteLater();
        qCWarning(lcProject) << kSavePath + QLatin1Char(':') << error;
        slot_hideLoading();
        m_saveInfo.clearFileKeys();
        reportSaveStatus(false, tr("cut_NetworkAbnormality"));
    });
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->post(QStringLiteral("HTTP_REQUEST_CANVAS_SAVE"), Common::Instance()->getHost() + kSavePath, body);
}

void KLCanvasMgr::onCanvasSave(const QByteArray& reply)
{
    m_saveInfo.clearFileKeys();
    const QJsonDocument document =
        reply.size() > kMaxReplyBytes ? QJsonDocument() : QJsonDocument::fromJson(reply);
    if (!document.isObject()) {
        qCWarning(lcProject) << kSavePath << "unreadable reply";
        reportSaveStatus(false, tr("cut_ProjectSaveFailed"));
        return;
    }
    const QJsonObject object = document.object();
    const QJsonValue ok = object.value(QStringLiteral("ok"));
    if (ok.isBool() && ok.toBool()) {
        const QJsonObject data = object.value(QStringLiteral("data")).toObject();
        m_saveInfo.cloudUpdateTime = data.value(QStringLiteral("updateTime")).toString();
        m_saveInfo.cloudProjectId = data.value(QStringLiteral("id")).toString();
        saveCloudProjectRow();
        return;
    }
    const int code = jsonWholeInt(object.value(QStringLiteral("code")));
    qCDebug(lcProject) << "save failed, code:" << code;
    reportSaveStatus(false, tr("cut_ProjectSaveFailed"));
    if (code == kSignedOutCode)
        onLoginFromInvalidLogin();
}

// --- the project JSON -------------------------------------------------------------------------

QString KLCanvasMgr::generateProjectJson(bool saveToCloud, const QString& name)
{
    m_saveInfo.projectName = name;
    m_bSaveToCloud = saveToCloud;
    View_MainWindow* design = designWindowOfFrame();
    if (!design)
        return QString();
    const QByteArray json = projectJson(name, design->getViewStart(), double(design->getCanvasScale()),
                                        design->getShownElementDataList());
    qCDebug(lcProject) << "conversion done";
    return QString::fromUtf8(json);
}

// --- the open project's name and ids ---------------------------------------------------------

void KLCanvasMgr::slot_projectNameModified(QString name, QString projectId)
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->setCanvasTabTitle(name);
    m_saveInfo.projectName = name;
    // a project from the cloud is saved to the cloud again, any other one locally
    m_bSaveToCloud = m_bCloudProject;
    if (m_materialKind == 0)
        return;
    if (m_bSaveToCloud)
        m_saveInfo.cloudProjectId = projectId;
    else
        m_saveInfo.localProjectId = projectId;
}

void KLCanvasMgr::slot_phraseNameModified(QString phraseName)
{
    m_saveInfo.phraseName = phraseName;
}

void KLCanvasMgr::slot_loadProjectError()
{
    KLMainFrame* frame = KLMainFrame::instance();
    frame->setProjectName(QString());
    updateProjectId(QString());
    frame->sendToPage(kMainPage, QStringLiteral("ProjectLoadingCompleted"), QString::number(m_materialKind));
}

void KLCanvasMgr::slot_loadSVGFile()
{
    View_MainWindow* design = designWindowOfFrame();
    if (!design)
        return;
    design->showCanvas();
    design->fileOpen();
}

void KLCanvasMgr::slot_svgFileOpened(QString filePath)
{
    const QString name = QFileInfo(filePath).completeBaseName();
    m_saveInfo.cloudProjectId.clear();
    m_saveInfo.localProjectId.clear();
    m_saveInfo.projectName = name;
    m_bSaveToCloud = false;
    m_bCloudProject = false;
    m_projectInfo = ProjectJsonInfo();
    m_projectInfo.name = name;
    m_svgFileName = name;
    KLMainFrame* frame = KLMainFrame::instance();
    frame->setProjectName(name);
    if (KLMainWindow* window = frame->mainWindow()) {
        window->setCanvasTabTitle(name.isEmpty() ? tr("cut_Untitled") : name);
        // Just read from its file, the design has nothing unsaved: no mark,
        // and no question before something replaces it; Save can still make
        // it a project.
        if (View_MainWindow* design = window->getViewMainWindow())
            design->setStoredDesign(false);
        window->clearDirty();
    }
}

// --- local records --------------------------------------------------------------------------

void KLCanvasMgr::reportRowSaved(bool ok)
{
    reportSaveStatus(ok, ok ? (m_bSaveToCloud ? tr("cut_ProjectSaveToCloud") : tr("cut_ProjectSaveToLocal"))
                            : tr("cut_ProjectSaveFailed"));
}

void KLCanvasMgr::saveLocalProjectRow()
{
    reportRowSaved(LocalProjectStore::saveLocalRow(m_saveInfo));
}

void KLCanvasMgr::saveCloudProjectRow()
{
    reportRowSaved(LocalProjectStore::saveCloudRow(m_saveInfo));
}

// --- the report -------------------------------------------------------------------------------

void KLCanvasMgr::enableSaveDialog()
{
    if (!m_saveDialog)
        return;
    m_saveDialog->setControlsEnabled(true);
    m_saveDialog->setFocus();
}

void KLCanvasMgr::closeSaveDialogAfterSuccess()
{
    if (m_saveDialog)
        emit m_saveDialog->closeMainWindow();
}

void KLCanvasMgr::reportSaveStatus(bool ok, QString message)
{
    const bool endsSave = m_saveRunning;
    m_saveRunning = false;
    // a failed save leaves what it took unsaved; a change made meanwhile stays unsaved
    const bool changedMeanwhile = endsSave && m_savingDesign && m_savingDesign->endDesignSave(ok);
    m_savingDesign.clear();
    if (!ok) {
        m_saveInfo.clearFileKeys();
        slot_hideLoading();
        // a file no row names is not kept
        if (endsSave)
            LocalProjectStore::discardFile(m_saveInfo.jsonFilePath);
    }
    // A failure with the dialog still up leaves the choice to the user.
    const bool dialogUp = m_saveDialog && m_saveDialog->isVisible();
    enableSaveDialog();
    if (ok)
        closeSaveDialogAfterSuccess();
    KLMainFrame* frame = KLMainFrame::instance();
    if (KLMainWindow* window = frame->mainWindow()) {
        Kalvo::KLToast::showToastEx(message, ok ? Kalvo::KLToastEx::Success : Kalvo::KLToastEx::Error, window, false,
                             kToastMs);
        if (ok) {
            if (View_MainWindow* design = window->getViewMainWindow())
                design->setStoredDesign(true);
        }
        if (ok && !changedMeanwhile)
            window->clearDirty();
    }
    frame->sendToPage(kMainPage, QStringLiteral("ProjectSaveStatus"), ok ? QStringLiteral("1") : QStringLiteral("0"));
    if (ok)
        frame->setProjectName(m_saveInfo.projectName);
    if (ok || !dialogUp)
        emit saveEnded(ok);
    if (endsSave && m_savePending)
        QMetaObject::invokeMethod(this, [this] { startPendingSave(); }, Qt::QueuedConnection);
}
