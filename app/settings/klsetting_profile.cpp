// The settings model's account profile: the avatar (prepared off the GUI
// thread, cropped by the page, uploaded), the nickname, the password page and
// the account deletion, over one long-lived request object.
#include "klsetting.h"

#include "common.h"
#include "fileutil.h"
#include "imgloader.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "settingslog.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent>
#include <cmath>

namespace {

const QString kAvatarUpload = QStringLiteral("/user/avatar/upload");
const QString kUserUpdate = QStringLiteral("/user/update");
const QString kUserDestroy = QStringLiteral("/user/destroy");
// Limits on the picture handed to the crop page: its longer side, and its size in memory once
// decoded.
constexpr int kMaxSide = 4096;
constexpr qint64 kMaxDecodedBytes = 134217728;   // 128 MiB of 4-byte pixels
constexpr int kMinSide = 128;
// The declared size is looked for in this much of the file's start, so a large file is not read
// whole just to be refused.
constexpr int kHeaderBytes = 256 * 1024;

} // namespace

// mkpath succeeds when the folder already exists, so callers can ask for the folder each time
// without checking first.
QString KLSetting::avatarFolder()
{
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("avatar");
    QDir().mkpath(folder);
    return folder;
}

// Has to run before an avatar is prepared, since prepareAvatarSourceIfNeededAsync hands its task
// to the watcher made here.
void KLSetting::initNetwork()
{
    m_avatarWatcher = new QFutureWatcher<QString>(this);
    connect(m_avatarWatcher, &QFutureWatcher<QString>::finished, this, [this] {
        const QString path = m_avatarWatcher->result();
        // Sent for a failed preparation too, as the counterpart of the compressImage(false) at the
        // start. The crop itself starts just when there is a path.
        emit compressImage(true);
        if (!path.isEmpty())
            emit startCropAvatar(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString());
    });
}

// The profile requests share one request object, made on the first of them.
void KLSetting::sendProfileRequest(const QString& code)
{
    // In spite of the name nothing is sent here: this readies the shared object and notes the
    // code, and the caller then posts or uploads with the same code. The signals are connected
    // once, at creation, since connecting them for each request would handle a reply several
    // times.
    if (!m_profileHttp) {
        m_profileHttp = newRequest();
        connect(m_profileHttp, &KLHttp::signalReceiveResults, this,
                [this](const QString& requestCode, const QByteArray& data) {
                    // The code leaves the waiting list before the reply is handled, because the
                    // reply to "0" starts request "1", which adds a code of its own.
                    m_profileCodesInFlight.removeOne(requestCode);
                    onProfileReply(requestCode, data);
                });
        connect(m_profileHttp, &KLHttp::signalHttpError, this, [this](const QString& error) {
            qCDebug(lcSettings) << "updateAvatar failed:" << error;
            // the failed request is the oldest one still waiting
            const QString failed = m_profileCodesInFlight.isEmpty() ? QString() : m_profileCodesInFlight.takeFirst();
            // An error signal carries no request code, so the list has to tell which result to
            // report. "0" and "1" are the two steps of one avatar change and share a result
            // signal; "3", the account deletion, has none and ends with the log line.
            if (failed == QLatin1String("0") || failed == QLatin1String("1"))
                emit updateAvatarResult(false);
            else if (failed == QLatin1String("2"))
                emit updateNicknameResult(false);
        });
    }
    // The token is set for each request because the object outlives a single login.
    m_profileHttp->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    m_profileCodesInFlight.append(code);
}

// ---- Avatar preparation -----------------------------------------------------------------------

QSize KLSetting::avatarTargetSize(const QSize& source)
{
    // An empty or invalid size gives an invalid result, which prepareAvatarSource treats as a
    // failure.
    if (!source.isValid() || source.isEmpty())
        return QSize();
    QSize target = source;
    // A picture of 6000 x 3000 becomes 4096 x 2048. One whose longer side is within the limit
    // keeps its size and is not enlarged.
    if (qMax(target.width(), target.height()) > kMaxSide)
        target = target.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio);
    const double bytes = double(target.width()) * target.height() * 4;
    if (bytes > double(kMaxDecodedBytes)) {
        const double factor = std::sqrt(double(kMaxDecodedBytes) / bytes);
        QSize reduced(qMax(kMinSide, int(target.width() * factor)), qMax(kMinSide, int(target.height() * factor)));
        if (reduced.width() > source.width() || reduced.height() > source.height())
            reduced = source;
        target = reduced;
    }
    return target;
}

// Runs on a worker thread, so it uses no members of the model. It returns the given path when the
// picture can be used as it is, the path of a reduced copy otherwise, and an empty string on
// failure.
QString KLSetting::prepareAvatarSource(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        qCWarning(lcSettings) << "avatar source file not found:" << info.fileName();
        return QString();
    }
    // the header's size is checked before anything is decoded
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QSize declared = ImgLoader::headerSize(file.read(kHeaderBytes));
    file.close();
    if (!ImgLoader::sizeAllowed(declared)) {
        qCWarning(lcSettings) << "failed to get avatar source size:" << info.fileName() << "error =" << declared;
        return QString();
    }
    QImageReader reader(path);
    // The orientation stored in the file is applied when the picture is read, so a reduced copy
    // carries it in its pixels.
    reader.setAutoTransform(true);
    // The source's format decides further down whether the copy is written as JPEG or PNG.
    const QString format = QString::fromLatin1(reader.format()).toLower();
    // This size comes from the reader that will decode the file, a second check after the one on
    // the header bytes.
    QSize source = reader.size();
    if (!source.isValid() || source.isEmpty()) {
        qCWarning(lcSettings) << "failed to get avatar source size:" << info.fileName() << "error ="
                              << reader.errorString();
        return QString();
    }
    const QSize target = avatarTargetSize(source);
    if (!target.isValid() || target.isEmpty()) {
        qCWarning(lcSettings) << "invalid target size for avatar:" << info.fileName() << "sourceSize =" << source;
        return QString();
    }
    // Nothing needs reducing, so the original file goes to the crop page and no copy is written.
    if (target == source)
        return path;
    // Has to be set before read(), which then delivers the picture at the target size.
    reader.setScaledSize(target);
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcSettings) << "failed to read avatar source:" << info.fileName();
        qCWarning(lcSettings) << "error =" << reader.error();
        qCWarning(lcSettings) << "errorString =" << reader.errorString();
        qCWarning(lcSettings) << "sourceSize =" << source;
        qCWarning(lcSettings) << "targetSize =" << target;
        qCWarning(lcSettings) << "format =" << format;
        return QString();
    }
    // The real pixel depth is known only after decoding. A picture of 4096 x 4096 with 8 bytes a
    // pixel takes exactly 134217728 bytes and still passes; a deeper one of that size is refused.
    if (image.sizeInBytes() > kMaxDecodedBytes) {
        qCWarning(lcSettings) << "decoded avatar still too large:" << image.size() << "bytes =" << image.sizeInBytes();
        return QString();
    }
    // JPEG sources stay JPEG; other formats become PNG, which loses no detail and keeps
    // transparency.
    const bool jpeg = format == QLatin1String("jpg") || format == QLatin1String("jpeg");
    // The file name is fixed, so each copy replaces the one before. Two tasks do not write it at
    // once, because a new one is refused while another is running.
    const QString out = QDir(avatarFolder()).filePath(jpeg ? QStringLiteral("crop_source.jpg")
                                                           : QStringLiteral("crop_source.png"));
    QImageWriter writer(out, jpeg ? "jpg" : "png");
    writer.setOptimizedWrite(true);
    if (jpeg)
        writer.setQuality(95);
    if (!writer.write(image)) {
        qCWarning(lcSettings) << "failed to write avatar crop source:" << QFileInfo(out).fileName();
        return QString();
    }
    return out;
}

// Before initNetwork there is no watcher, and the answer is false.
bool KLSetting::avatarPreparing() const
{
    return m_avatarWatcher && m_avatarWatcher->isRunning();
}

// Returns false just when an earlier preparation is still running. An empty path counts as
// handled: the crop page gets an empty address at once and no task starts.
bool KLSetting::prepareAvatarSourceIfNeededAsync(const QString& path)
{
    if (path.isEmpty()) {
        emit startCropAvatar(QString());
        return true;
    }
    if (avatarPreparing()) {
        qCWarning(lcSettings) << "avatar prepare task is already running";
        return false;
    }
    // Sent before the task starts, so that it comes ahead of the compressImage(true) at the end.
    emit compressImage(false);
    // The path is captured by value because the task goes on after this function has returned. Its
    // result reaches the page through the watcher's finished handler.
    m_avatarWatcher->setFuture(QtConcurrent::run([path] { return prepareAvatarSource(path); }));
    return true;
}

void KLSetting::getAvatarUrl()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Blocks until the user has chosen; cancelling gives an empty path, which is passed on so that
    // the page hears of it.
    const QString path = QFileDialog::getOpenFileName(
        nullptr, QCoreApplication::translate("KLSetting", "cut_chooseimage"), folder,
        QCoreApplication::translate("KLSetting", "Images (*.png *.jpeg *.jpg *.jpe)"));
    if (path.isEmpty()) {
        emit startCropAvatar(QString());
        return;
    }
    prepareAvatarSourceIfNeededAsync(path);
}

// ---- Requests ---------------------------------------------------------------------------------

void KLSetting::uploadAvatar(QString data)
{
    // The length is checked first, before the text is searched, copied and decoded.
    if (data.size() > kMaxAvatarDataChars) {
        qCDebug(lcSettings) << "Failed to load image from data!";
        emit updateAvatarResult(false);
        return;
    }
    // Drops the prefix of a data URL, such as "data:image/png;base64,". Text without it is taken
    // as plain Base64.
    data.remove(QRegularExpression(QStringLiteral("^data:image/\\w+;base64,")));
    const QByteArray bytes = QByteArray::fromBase64(data.toLatin1());
    // The declared size is read from the header bytes first, so a small file that declares a huge
    // picture is turned away before memory is spent on its pixels.
    const QSize declared = ImgLoader::headerSize(bytes);
    QImage image;
    if (ImgLoader::sizeAllowed(declared))
        image.loadFromData(bytes);
    // The image is null both when the size was not allowed and when decoding failed, so one check
    // covers the two.
    if (image.isNull()) {
        qCDebug(lcSettings) << "Failed to load image from data!";
        emit updateAvatarResult(false);
        return;
    }
    // The picture is written anew as PNG whatever format arrived, over the file of the previous
    // upload.
    const QString path = QDir(avatarFolder()).filePath(QStringLiteral("1.png"));
    if (!image.save(path, "PNG")) {
        emit updateAvatarResult(false);
        return;
    }
    // Kept for synchronizeUserInfo, which passes the local file on once the profile has been
    // updated.
    m_localAvatarPath = path;
    // Must come before m_profileHttp is used, since the first profile request creates that object.
    // The upload is step one; the reply handler starts step two.
    sendProfileRequest(QStringLiteral("0"));
    m_profileHttp->uploadFile(QStringLiteral("0"), Common::Instance()->getHost() + kAvatarUpload
                                                       + QStringLiteral("?userUploadType=4"),
                              path);
}

// Serves the nickname, as request "2", and the second step of the avatar change, as request "1";
// the code tells onProfileReply which of them was answered.
void KLSetting::updateUserInfo(const QJsonObject& body, const QString& requestCode)
{
    sendProfileRequest(requestCode);
    m_profileHttp->post(requestCode, Common::Instance()->getHost() + kUserUpdate, body);
}

void KLSetting::changeNickname(QString name)
{
    // pasted text can hold line breaks: the name is one line
    name = name.simplified();
    // simplified() also trims the ends, so a name of nothing but blanks is empty by now. A name
    // that is too long is refused, not cut.
    if (name.isEmpty() || name.size() > kMaxNicknameChars) {
        emit updateNicknameResult(false);
        return;
    }
    // An unchanged name needs no request, and no result signal is sent for it.
    if (name == m_name)
        return;
    // The new name waits here until the server accepts it; until then m_name keeps the old one.
    m_pendingName = name;
    updateUserInfo({{QStringLiteral("name"), name}}, QStringLiteral("2"));
}

void KLSetting::showResetPasswordPage()
{
    if (Common::Instance()->getAppMode() == 1)
        return;
    emit showAccountWindowRequested(QStringLiteral("2"), false);
}

// A long reason is cut to the limit so that its length does not stop the request.
void KLSetting::deleteAccount(QString reson)
{
    sendProfileRequest(QStringLiteral("3"));
    m_profileHttp->post(QStringLiteral("3"), Common::Instance()->getHost() + kUserDestroy,
                        {{QStringLiteral("destroyReason"), reson.left(kMaxDeleteReasonChars)}});
}

void KLSetting::onProfileReply(const QString& requestCode, const QByteArray& reply)
{
    // An oversized reply is not parsed; the empty document in its place makes ok false, so it is
    // handled as a refusal.
    const QJsonDocument document = reply.size() > kMaxReplyBytes ? QJsonDocument() : QJsonDocument::fromJson(reply);
    const QJsonObject root = document.object();
    const bool ok = document.isObject() && root.value(QLatin1String("ok")).toBool(false);
    const QJsonObject data = root.value(QLatin1String("data")).toObject();
    if (document.isObject() && !ok)
        qCDebug(lcSettings) << "profile request refused";

    // The upload alone does not change the profile. Its file key and address go to the server in
    // request "1", and success is reported after that second reply.
    if (requestCode == QLatin1String("0")) {
        if (!ok) {
            emit updateAvatarResult(false);
            return;
        }
        const QString fileKey = data.value(QLatin1String("fileKey")).toString();
        const QString fileUrl = data.value(QLatin1String("fileUrl")).toString();
        m_pendingAvatarUrl = fileUrl;
        // The current name goes along with the new picture in the same update.
        updateUserInfo({{QStringLiteral("name"), m_name},
                        {QStringLiteral("avatarFileKey"), fileKey},
                        {QStringLiteral("fileUrl"), fileUrl}},
                       QStringLiteral("1"));
    } else if (requestCode == QLatin1String("1")) {
        if (!ok) {
            emit updateAvatarResult(false);
            return;
        }
        // The address shown changes only now that the server has accepted the profile, with its
        // host run through replaceHost.
        m_avatarFileUrl = Common::Instance()->replaceHost(m_pendingAvatarUrl);
        emit avatarFileUrlChanged();
        emit synchronizeUserInfo(m_localAvatarPath, m_name);
        emit updateAvatarResult(true);
    } else if (requestCode == QLatin1String("2")) {
        // On refusal m_name is untouched, so the page's result signal comes with the old name
        // still in place.
        if (ok) {
            m_name = m_pendingName;
            m_pendingName.clear();
            emit nameChanged();
            emit synchronizeUserInfo(m_localAvatarPath, m_name);
        }
        emit updateNicknameResult(ok);
    } else if (requestCode == QLatin1String("3")) {
        // A refused deletion ends in the log and leaves the login state as it is.
        if (!ok) {
            qCWarning(lcSettings) << "Account cancellation failed";
            return;
        }
        if (Common::Instance()->getAppMode() != 1)
            emit KLMainFrame::instance()->sigLogout();
        m_loggedIn = false;
        emit loggedIndChanged();
    }
}
