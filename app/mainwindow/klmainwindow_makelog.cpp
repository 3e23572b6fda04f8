// The main window's record of a make run on the server: the design picture
// and the autosave file are uploaded, then a make log entry names both files
// and the number of runs. Each step starts from the previous one's reply.
#include "klmainwindow.h"

#include "canvasautosave.h"
#include "view_mainwindow.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kUploadRequest = QStringLiteral("HTTP_REQUEST_CANVAS_FILE_UPLOAD");
const QString kMakeLogRequest = QStringLiteral("HTTP_REQUEST_MAKE_LOG");
const QString kUploadPath = QStringLiteral("/canvas/file/upload");
const QString kMakeLogPath = QStringLiteral("/makeLog/add");
// "userUploadType" of the two uploads.
constexpr int kProjectFileUpload = 1;
constexpr int kDesignPictureUpload = 2;
constexpr int kDesignPictureSide = 450;
// Upload and make log replies are small envelopes; anything larger is not read.
constexpr int kMaxReplyBytes = 1024 * 1024;

QString uploadUrl(int uploadType)
{
    QUrl url(Common::Instance()->getHost() + kUploadPath);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userUploadType"), QString::number(uploadType));
    url.setQuery(query);
    return url.toString();
}

// The reply as a JSON object; false for an oversized, unparsable or non-object reply.
bool readReplyObject(const QByteArray& reply, QJsonObject& object)
{
    if (reply.size() > kMaxReplyBytes)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return false;
    object = document.object();
    return true;
}

QString fileKeyOf(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("fileKey")).toString();
}

// Uploads path as uploadType; onObject gets the reply when it is a JSON
// object. The request object lives until its reply or error is handled.
void uploadMakeFile(QObject* owner, int uploadType, const QString& path,
                    const std::function<void(const QJsonObject&)>& onObject)
{
    QPointer<KLHttp> http = new KLHttp(owner, true);
    QObject::connect(http, &KLHttp::signalReceiveResults, owner, [http, onObject](QString, QByteArray reply) {
        if (http)
            http->deleteLater();
        QJsonObject object;
        if (readReplyObject(reply, object))
            onObject(object);
        else
            qCWarning(lcMainWindow) << kUploadPath + QLatin1Char(':') << "unreadable reply of" << reply.size() << "bytes";
    });
    QObject::connect(http, &KLHttp::signalHttpError, owner, [http](QString error) {
        if (http)
            http->deleteLater();
        qCWarning(lcMainWindow) << kUploadPath + QLatin1Char(':') << error;
    });
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->uploadFile(kUploadRequest, uploadUrl(uploadType), path);
}

}

void KLMainWindow::slot_makeLog(int makeTimes)
{
    const QString folder = CanvasAutosave::folderPath();
    const QString picturePath = folder + QDir::separator() + QStringLiteral("canvas.png");
    View_MainWindow* design = getViewMainWindow();
    const QImage picture = design ? design->getCanvasImage(kDesignPictureSide, kDesignPictureSide) : QImage();
    // a picture left on disk belongs to an earlier run: without a fresh one nothing is logged
    if (picture.isNull()) {
        qCWarning(lcMainWindow) << "make log: no picture of the design, nothing uploaded";
        return;
    }
    QDir().mkpath(folder);
    if (!picture.save(picturePath)) {
        qCWarning(lcMainWindow) << "make log: the design picture could not be written, nothing uploaded";
        return;
    }
    QPointer<KLMainWindow> window(this);
    uploadMakeFile(this, kDesignPictureUpload, picturePath, [window, makeTimes](const QJsonObject& reply) {
        if (window && reply.value(QStringLiteral("ok")).toBool())
            window->uploadProcject(fileKeyOf(reply), makeTimes);
    });
}

void KLMainWindow::uploadProcject(const QString& canvasImageFileKey, int makeTimes)
{
    QPointer<KLMainWindow> window(this);
    uploadMakeFile(this, kProjectFileUpload, CanvasAutosave::filePath(),
                   [window, canvasImageFileKey, makeTimes](const QJsonObject& reply) {
                       if (reply.contains(QStringLiteral("code")))
                           qCDebug(lcMainWindow) << "code:" << reply.value(QStringLiteral("code")).toString();
                       if (window && reply.value(QStringLiteral("ok")).toBool())
                           window->makeLog(canvasImageFileKey, fileKeyOf(reply), makeTimes);
                   });
}

void KLMainWindow::makeLog(const QString& canvasImageFileKey, const QString& projectFileKey, int makeTimes)
{
    QPointer<KLHttp> http = new KLHttp(this, true);
    const QJsonObject body{{QStringLiteral("canvasImageFileKey"), canvasImageFileKey},
                           {QStringLiteral("projectFileKey"), projectFileKey},
                           {QStringLiteral("makeTimes"), makeTimes}};
    connect(http, &KLHttp::signalReceiveResults, this, [http](QString requestId, QByteArray reply) {
        if (http)
            http->deleteLater();
        if (reply.size() > kMaxReplyBytes) {
            qCWarning(lcMainWindow) << "CutSetting_HTTP:" << requestId << "reply of" << reply.size() << "bytes not read";
            return;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
        if (error.error != QJsonParseError::NoError) {
            qCWarning(lcMainWindow) << "CutSetting_HTTP:" << requestId
                       << "parse data Failed to parse text message as JSON object:" << reply.size() << "bytes"
                       << "Error is:" << error.errorString();
        } else if (!document.isObject()) {
            qCWarning(lcMainWindow) << "CutSetting_HTTP:" << requestId
                       << "parse data Received JSON message that is not an object: " << reply.size() << "bytes";
        }
    });
    connect(http, &KLHttp::signalHttpError, this, [http](QString error) {
        if (http)
            http->deleteLater();
        qCDebug(lcMainWindow) << kMakeLogPath << error;
    });
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->post(kMakeLogRequest, Common::Instance()->getHost() + kMakeLogPath, body);
}
