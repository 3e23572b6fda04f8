// Publishing to the creation library: the name windows, the JSON file and
// thumbnail of a project or phrase, their two uploads and the creation request.
#include "klcanvasmgr.h"

#include "canvasnodefiller.h"
#include "cphrasesavewidget.h"
#include "cprojectuploadwidget.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "localprojectdb.h"
#include "projectjsonwriter.h"
#include "view_mainwindow.h"
#include "logcategories.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int kThumbnailSide = 220;
constexpr int kJsonFolder = 11;
constexpr int kImageFolder = 10;
constexpr int kSignedOutCode = 30007;
// Every reply is read whole by the client; a creation reply is a few hundred bytes.
constexpr int kMaxReplyBytes = 1 << 20;

const char kMaskStyle[] = "background-color: rgba(0, 0, 0, 76);";

KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

View_MainWindow* designView()
{
    KLMainWindow* window = mainWindow();
    return window ? window->getViewMainWindow() : nullptr;
}

// kJsonFolder gives an address ending in "/support/file/upload?folder=11", and kImageFolder one
// ending in "?folder=10".
QString fileUploadUrl(int folder)
{
    QUrl url(KLCanvasMgr::creationUploadBase() + QStringLiteral("/support/file/upload"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("folder"), QString::number(folder));
    url.setQuery(query);
    return url.url();
}

QString requestCode(bool phrase, bool image)
{
    if (phrase)
        return image ? QStringLiteral("HTTP_REQUEST_PHRASE_IMAGE_UPLOAD") : QStringLiteral("HTTP_REQUEST_PHRASE_JSON_UPLOAD");
    return image ? QStringLiteral("HTTP_REQUEST_PROJ_IMAGE_UPLOAD") : QStringLiteral("HTTP_REQUEST_PROJ_JSON_UPLOAD");
}

// readable tells an unusable reply from a valid but empty object, since both come back as an empty
// QJsonObject. JSON that is not an object, such as an array, also counts as unreadable.
QJsonObject replyObject(const QByteArray& reply, bool& readable)
{
    readable = false;
    if (reply.size() > kMaxReplyBytes)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    readable = document.isObject();
    return document.object();
}

} // namespace

QString KLCanvasMgr::creationUploadBase()
{
    return Kalvo::KLConfigManager::instance()->host(QStringLiteral("admin"));
}

// --- windows -------------------------------------------------------------------------------

void KLCanvasMgr::onLoadSvgFilePath(QString filePath)
{
    // Only the last suffix is cut off: "cat.v2.svg" gives "cat.v2". createUploadProjectWindow
    // offers the result as the project name.
    m_svgFileName = QFileInfo(filePath).completeBaseName();
}

void KLCanvasMgr::slot_showUploadProjectWindows()
{
    createUploadProjectWindow();
}

void KLCanvasMgr::slot_showUploadPhraseWindows()
{
    createUploadPhraseWindow();
}

// Sets the name before the mask goes up and passes null, so showUploadWindow leaves the name
// alone; the phrase window passes a name to be set there.
void KLCanvasMgr::createUploadProjectWindow()
{
    auto* window = new CProjectUploadWidget(mainWindow());
    window->setProjectName(m_svgFileName);
    connect(window, &CProjectUploadWidget::saveProjectBtnClicked, this, &KLCanvasMgr::onUploadProjectBtnClicked);
    showUploadWindow(window, nullptr);
}

void KLCanvasMgr::createUploadPhraseWindow()
{
    auto* window = new CPhraseSaveWidget(mainWindow());
    connect(window, &CPhraseSaveWidget::savePhraseBtnClicked, this, &KLCanvasMgr::onSavePhraseBtnClicked);
    showUploadWindow(window, &m_saveInfo.phraseName);
}

// The outcome of a road closes the window or unlocks its Save; every close
// takes the dimming mask away.
void KLCanvasMgr::showUploadWindow(QWidget* widget, const QString* nameAfterMask)
{
    // The cast is not checked at run time, so a caller must pass a widget derived from
    // CUploadNameWidget.
    auto* window = static_cast<CUploadNameWidget*>(widget);
    connect(window, &CUploadNameWidget::closeBtnClicked, this, [] {
        if (KLMainWindow* main = mainWindow())
            main->hideMaskLayer();
    });
    // Success and failure both close the window, while resetSaveState keeps it open for another
    // try. The window receives these signals, so the connections end when it is destroyed.
    connect(this, &KLCanvasMgr::saveSuccessful, window, &CUploadNameWidget::onCloseBtnClicked);
    connect(this, &KLCanvasMgr::saveFail, window, &CUploadNameWidget::onCloseBtnClicked);
    connect(this, &KLCanvasMgr::resetSaveState, window, &CUploadNameWidget::onResetSaveStated);
    if (KLMainWindow* main = mainWindow())
        main->showMaskLayer(true, QString::fromLatin1(kMaskStyle));
    if (nameAfterMask)
        window->setProjectName(*nameAfterMask);
    window->show();
    window->raise();
    window->centerInParent();
    if (View_MainWindow* view = designView())
        view->showCanvas();
    emit manualCanvasAreaClicked();
}

// Raises the loading overlay before any work; the outcomes of the road take it down again. The
// name and the cloud flag are stored first because uploadProject takes no arguments and reads them
// from the manager.
void KLCanvasMgr::onUploadProjectBtnClicked(bool bSaveToCloud, const QString& projectName)
{
    slot_showLoading();
    m_bSaveToCloud = bSaveToCloud;
    m_saveInfo.uploadName = projectName;
    uploadProject();
}

void KLCanvasMgr::onSavePhraseBtnClicked(bool bSaveToCloud, const QString& projectName)
{
    slot_showLoading();
    m_bSaveToCloud = bSaveToCloud;
    m_saveInfo.uploadName = projectName;
    savePhrase();
}

// --- files ---------------------------------------------------------------------------------

QString KLCanvasMgr::generatePhraseJson(bool saveToCloud, const QString& name)
{
    m_saveInfo.projectName = name;
    m_bSaveToCloud = saveToCloud;
    View_MainWindow* view = designView();
    // The empty text returned without a design makes writeUploadJsonFile report failure, and so
    // startPublish ends the run with an error message.
    if (!view)
        return QString();
    const NodeList nodes = CanvasNodeFiller::nodesFromElements(view->getShownElementDataList());
    return QString::fromUtf8(ProjectJsonWriter::writePhrase(nodes));
}

QString KLCanvasMgr::writeProjectJsonFile(const QString& json, bool& ok)
{
    return writeUploadJsonFile(json, ok);
}

QString KLCanvasMgr::writePhraseJsonFile(const QString& json, bool& ok)
{
    return writeUploadJsonFile(json, ok);
}

// The typed name becomes a plain file name, so the file never leaves the
// account's JSON folder; an empty text leaves an earlier file alone.
QString KLCanvasMgr::writeUploadJsonFile(const QString& json, bool& ok)
{
    const QString folder = ProjectSavePaths::projectFolder(LocalProjectDb::accountFolderName(LocalProjectDb::currentAccount()));
    const QString path = folder + QDir::separator() + ProjectSavePaths::fileNameFromTyped(m_saveInfo.uploadName)
                         + QStringLiteral(".json");
    // False from the start, so each early return below reports failure. The path is returned in
    // any case; ok, not the path, tells whether the file was written.
    ok = false;
    if (json.isEmpty() || folder.isEmpty())
        return path;
    if (!FileUtil::writeToFile(path, json.toUtf8()))
        return path;
    // A write that reports success but leaves an empty file still counts as failed.
    ok = QFileInfo(path).size() > 0;
    m_saveInfo.jsonFilePath = path;
    return path;
}

// --- the road ------------------------------------------------------------------------------

void KLCanvasMgr::uploadProject()
{
    startPublish(PublishRoad::Project);
}

void KLCanvasMgr::savePhrase()
{
    startPublish(PublishRoad::Phrase);
}

// Runs one publish: write the JSON and the thumbnail, upload both, and leave the creation request
// to the replies. A new run number makes late replies to an earlier attempt recognisable, and
// clearing the keys keeps isUploadComplete from being satisfied by files of that attempt.
void KLCanvasMgr::startPublish(PublishRoad road)
{
    const bool phrase = road == PublishRoad::Phrase;
    ++m_publishRun;
    m_saveInfo.clearFileKeys();

    const QString json = phrase ? generatePhraseJson(m_bSaveToCloud, m_saveInfo.uploadName)
                                : generateProjectJson(m_bSaveToCloud, m_saveInfo.uploadName);
    bool ok = false;
    const QString jsonPath = phrase ? writePhraseJsonFile(json, ok) : writeProjectJsonFile(json, ok);

    QByteArray png;
    if (View_MainWindow* view = designView()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        view->getCanvasImage(kThumbnailSide, kThumbnailSide).save(&buffer, "PNG");
    }
    m_saveInfo.thumbnail = png.toBase64();

    if (!ok) {
        failPublish(true, phrase ? tr("上传短语失败，请重试") : tr("cut_ProjectSaveFailed"));
        return;
    }
    if (!m_bSaveToCloud) {
        // Nothing goes to the library: the road ends here without an overlay left up.
        ++m_publishRun;
        // A local save keeps the JSON file just written and unlocks the window instead of closing
        // it.
        emit resetSaveState();
        slot_hideLoading();
        return;
    }
    sendPublishFile(road, false, jsonPath);
    const QString imagePath =
        ProjectSavePaths::newThumbnailPath(ProjectSavePaths::fileNameFromTyped(m_saveInfo.uploadName));
    if (!imagePath.isEmpty())
        FileUtil::writeToFile(imagePath, png);
    sendPublishFile(road, true, imagePath);
}

void KLCanvasMgr::sendPublishFile(PublishRoad road, bool image, const QString& path)
{
    // Fixed at sending and carried by the callbacks. If it is 3 here and a failure raises the
    // counter to 4, the other upload's reply still brings 3 and is dropped.
    const int run = m_publishRun;
    auto* http = new KLHttp(this, true);
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, road, image, run](QString, QByteArray data) {
        // Released before the run is checked, so the client of an outdated reply is freed too.
        http->deleteLater();
        onPublishFileReply(road, image, run, data);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, road, image, run](QString error) {
        http->deleteLater();
        onPublishFileError(road, image, run, error);
    });
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->uploadFile(requestCode(road == PublishRoad::Phrase, image), fileUploadUrl(image ? kImageFolder : kJsonFolder),
                     path);
}

void KLCanvasMgr::onPublishFileReply(PublishRoad road, bool image, int run, const QByteArray& reply)
{
    if (run != m_publishRun)
        return;
    const bool phrase = road == PublishRoad::Phrase;
    // Fills the entry for the file that answered. If the image comes first, the JSON entry is
    // still missing, isUploadComplete is false and the method waits; the second reply then
    // announces the road as ready.
    if (readFileUploadReply(reply, image ? m_saveInfo.imageFile : m_saveInfo.jsonFile)) {
        if (!m_saveInfo.isUploadComplete())
            return;
        if (phrase)
            emit savePhraseInfoReady();
        else
            emit uploadProjectInfoReady();
        return;
    }
    // The phrase road closes its window; the project road lets the user try again.
    failPublish(phrase, phrase ? tr("上传短语失败，请重试") : tr("项目上传失败，请重试"));
}

// Keeps the window open on both roads so the user can try again. When both uploads fail, the first
// raises the run number in failPublish and the second is ignored, which leaves one message.
void KLCanvasMgr::onPublishFileError(PublishRoad, bool, int run, const QString& error)
{
    if (run != m_publishRun)
        return;
    qCWarning(lcProject) << "/support/file/upload:" << error;
    failPublish(false, tr("cut_NetworkAbnormality"));
}

void KLCanvasMgr::onUploadProjectInfoReady()
{
    sendCreationRequest(PublishRoad::Project);
}

void KLCanvasMgr::onSavePhraseInfoReady()
{
    sendCreationRequest(PublishRoad::Phrase);
}

// Last step of both roads; it sends the keys of the two uploaded files, not the files themselves.
// Without the cloud flag, or with an upload still incomplete, it does nothing.
void KLCanvasMgr::sendCreationRequest(PublishRoad road)
{
    if (!m_bSaveToCloud || !m_saveInfo.isUploadComplete())
        return;
    const bool phrase = road == PublishRoad::Phrase;
    QJsonObject body{{QStringLiteral("thumbnailFileKey"), m_saveInfo.imageFile.fileKey},
                     {QStringLiteral("materialFileKey"), m_saveInfo.jsonFile.fileKey}};
    if (!phrase) {
        body.insert(QStringLiteral("length"), kThumbnailSide);
        body.insert(QStringLiteral("width"), kThumbnailSide);
        body.insert(QStringLiteral("height"), 22);
    }
    const int run = m_publishRun;
    auto* http = new KLHttp(this, true);
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, road, run](QString, QByteArray data) {
        http->deleteLater();
        onCreationReply(road, run, data);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, road, run](QString error) {
        http->deleteLater();
        onCreationError(road, run, error);
    });
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    const QString path = phrase ? QStringLiteral("/creation/upload/phrase") : QStringLiteral("/creation/upload/project");
    http->post(phrase ? QStringLiteral("HTTP_REQUEST_PHRASE_SAVE") : QStringLiteral("HTTP_REQUEST_PROJECT_UPLOAD"),
               creationUploadBase() + path, body);
}

void KLCanvasMgr::onCreationReply(PublishRoad road, int run, const QByteArray& reply)
{
    if (run != m_publishRun)
        return;
    const bool phrase = road == PublishRoad::Phrase;
    bool readable = false;
    const QJsonObject object = replyObject(reply, readable);
    // Success needs a JSON object whose "ok" is true; a missing or non-boolean "ok" reads as
    // false.
    if (readable && object.value(QStringLiteral("ok")).toBool(false)) {
        // Ends the run, so a later answer for it is ignored. Clearing the keys below likewise
        // stops sendCreationRequest from posting the same files twice.
        ++m_publishRun;
        emit saveSuccessful();
        slot_hideLoading();
        reportSaveStatus(true, phrase ? tr("短语上传成功") : tr("项目上传成功"));
        m_saveInfo.clearFileKeys();
        return;
    }
    // Reads as 0 when the reply is unreadable or has no code, so such a failure does not lead to
    // the login view.
    const int code = object.value(QStringLiteral("code")).toInt();
    if (!phrase)
        qCWarning(lcProject) << "/creation/upload/project: refused";
    failPublish(true, phrase ? tr("短语上传失败，请重试") : tr("项目上传失败，请重试"));
    // Comes after failPublish, so the failure is reported and the overlay hidden before the login
    // view opens.
    if (code == kSignedOutCode)
        onLoginFromInvalidLogin();
}

void KLCanvasMgr::onCreationError(PublishRoad road, int run, const QString& error)
{
    if (run != m_publishRun)
        return;
    qCWarning(lcProject) << (road == PublishRoad::Phrase ? "/creation/upload/phrase:" : "/creation/upload/project:") << error;
    failPublish(false, tr("cut_NetworkAbnormality"));
}

// Common end of the failed runs. The counter goes up before anything is emitted, so replies still
// on their way are already outdated when listeners react. closeWindow picks between closing the
// window and unlocking its Save; the overlay goes down before the message is reported.
void KLCanvasMgr::failPublish(bool closeWindow, const QString& message)
{
    ++m_publishRun;
    m_saveInfo.clearFileKeys();
    if (closeWindow)
        emit saveFail();
    else
        emit resetSaveState();
    slot_hideLoading();
    reportSaveStatus(false, message);
}
