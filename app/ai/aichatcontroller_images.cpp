// The chat controller's image road: the per-user image cache (names, the
// download queue with its retries, writing finished files back into the
// loaded replies and the store) and putting an image on the canvas (the
// conversion requests, their results, the preview popup).
#include "aichatcontroller.h"

#include "aichatresources.h"
#include "aimessagestore.h"
#include "ailog.h"
#include "aipictureaddress.h"
#include "common.h"
#include "fileutil.h"
#include "imgloader.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "qmlhostwidget.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kToastMs = 3000;
const char* const kDownloadRequestId = "HTTP_REQUEST_AI_IMAGE_CACHE_DOWNLOAD";

// These lists of a reply run in parallel: index i stands for the same picture in each. Entries are
// therefore blanked, not removed, and short lists are padded before they are written by index.
const QString kImageUrls = QStringLiteral("imageUrls");
const QString kNetworkImageUrls = QStringLiteral("networkImageUrls");
const QString kLocalImageUrls = QStringLiteral("localImageUrls");
const QString kImageIds = QStringLiteral("imageIds");

// Gives 32 lowercase hex digits, so text of any length and with any characters can be part of a
// file name.
QString md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Names one picture of one reply, for example "u1|42|0". m_downloadsInFlight and
// m_pendingCanvasAdds share this key, which is how a finished download finds the canvas request
// waiting for it.
QString downloadKey(const QString& userId, qint64 receiveId, int index)
{
    return QStringLiteral("%1|%2|%3").arg(userId).arg(receiveId).arg(index);
}

// Lets callers read lists of unequal length: an index out of range gives an empty string.
QString entry(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

void padTo(QStringList& list, int size)
{
    while (list.size() < size)
        list.append(QString());
}

// True for file: URLs only; a plain path without that scheme does not count.
bool isLocalFileUrl(const QString& text)
{
    return QUrl(text, QUrl::TolerantMode).isLocalFile();
}

// True when path names a file inside folder (not the folder itself).
bool isInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    // Cleaning resolves ".." first: "/c/u1/../x.png" becomes "/c/x.png" and is not inside "/c/u1".
    // The added slash keeps a neighbour such as "/c/u12/x.png" from passing on the common
    // beginning.
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// Parent of the folders imageCacheDirForUser names. The two must agree, because
// convertImageToSvgOnce accepts a file only from under this root.
QString imageCacheRoot()
{
    const QString sep = QDir::separator();
    return FileUtil::getAppdataDir() + sep + QStringLiteral("ai") + sep + QStringLiteral("image_cache");
}

QString fileUrlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

QString userIdOf(const QVariantMap& message, const QString& fallback)
{
    const QString userId = message.value(QStringLiteral("userId")).toString();
    return userId.isEmpty() ? fallback : userId;
}

// The first index whose shown, else server, else local entry equals url.
int indexOfImage(const QVariantMap& reply, const QString& url)
{
    const QStringList shown = reply.value(kImageUrls).toStringList();
    const QStringList servers = reply.value(kNetworkImageUrls).toStringList();
    const QStringList locals = reply.value(kLocalImageUrls).toStringList();
    const int n = qMax(shown.size(), qMax(servers.size(), locals.size()));
    // Candidates are trimmed, so url has to come trimmed too. It must not be empty either, or an
    // index with nothing in all three lists would match; the callers turn an empty address away
    // beforehand.
    for (int i = 0; i < n; ++i) {
        QString candidate = entry(shown, i).trimmed();
        if (candidate.isEmpty())
            candidate = entry(servers, i).trimmed();
        if (candidate.isEmpty())
            candidate = entry(locals, i).trimmed();
        if (candidate == url)
            return i;
    }
    return -1;
}

}

// ---- Names ------------------------------------------------------------

QString AIChatController::toLocalImagePath(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (url.isLocalFile())
        return url.toLocalFile();
    // Text that is no file URL comes back as it is, a server address included. Callers test
    // whether the file exists before they use the result as a path.
    return trimmed;
}

QString AIChatController::imageFileSuffix(const QString& url)
{
    // Only the path part is looked at, so "a.PNG?x=1" still gives "png".
    const QString path = QUrl(url, QUrl::TolerantMode).path(QUrl::FullyDecoded);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A suffix names the file: letters and digits only.
    const bool plain = std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
    // The empty test is needed because all_of holds for an empty range. "jpeg" passes, while a
    // suffix of six characters falls back to "png".
    if (suffix.isEmpty() || suffix.size() > 5 || !plain)
        return QStringLiteral("png");
    return suffix;
}

QString AIChatController::imageCacheDirForUser(const QString& userId)
{
    const QString sep = QDir::separator();
    // The hash keeps separators or dots in a user id out of the path. Its 32 digits can't collide
    // with the folder name for an empty id.
    const QString folder = userId.isEmpty() ? QStringLiteral("guest") : md5Hex(userId);
    return FileUtil::getAppdataDir() + sep + QStringLiteral("ai") + sep + QStringLiteral("image_cache") + sep + folder;
}

QString AIChatController::imageCacheFilePath(const QString& userId, qint64 receiveId, const QString& imageId,
                                             const QString& url, int imageIndex)
{
    // The hash covers all that identifies the picture, so an existing file of this name can be
    // taken as the same picture without a record in the store. A change to this string makes files
    // already cached unfindable. Id and address go into one arg call, so that a percent sequence
    // in the id is not taken for the address's place.
    const QString source = QStringLiteral("%1|%2|%3|%4|%5").arg(userId).arg(receiveId).arg(imageIndex).arg(imageId, url);
    const QString name = QStringLiteral("%1_%2_%3.%4")
                             .arg(receiveId)
                             .arg(imageIndex)
                             .arg(md5Hex(source), imageFileSuffix(url));
    return imageCacheDirForUser(userId) + QDir::separator() + name;
}

// ---- Evening out and syncing replies ----------------------------------

QVariantMap AIChatController::resolveMessageImages(const QVariantMap& message, int* refused) const
{
    if (message.value(QStringLiteral("byMe")).toBool())
        return message;
    QVariantMap map = message;
    const QString userId = userIdOf(map, m_userKey);
    const qint64 receiveId = map.value(QStringLiteral("receiveId")).toLongLong();
    QStringList shown = map.value(kImageUrls).toStringList();
    QStringList servers = map.value(kNetworkImageUrls).toStringList();
    QStringList locals = map.value(kLocalImageUrls).toStringList();
    const QStringList ids = map.value(kImageIds).toStringList();
    // A reply without server addresses has its shown ones taken instead, so that they pass through
    // the host test below as well.
    if (servers.isEmpty())
        servers = shown;
    // The ids count too: one shown address and three ids give three entries in every image list.
    // The id list itself is not padded and is read through entry().
    const int n = qMax(qMax(shown.size(), servers.size()), qMax(locals.size(), ids.size()));
    padTo(shown, n);
    padTo(servers, n);
    padTo(locals, n);
    // Only the service hosts' pictures and this user's cached copies show.
    const QString cacheDir = imageCacheDirForUser(userId);
    // Both kinds of address are tested before any is chosen for display. Blank entries are not
    // counted as refused.
    for (int i = 0; i < n; ++i) {
        if (!servers.at(i).trimmed().isEmpty() && !AIPictureAddress::isAllowed(servers.at(i))) {
            servers[i] = QString();
            if (refused)
                ++*refused;
        }
        if (!locals.at(i).trimmed().isEmpty() && !isInside(toLocalImagePath(locals.at(i)), cacheDir)) {
            locals[i] = QString();
            if (refused)
                ++*refused;
        }
    }
    for (int i = 0; i < n; ++i) {
        QString local = locals.at(i).trimmed();
        // Finds a cached file that the reply does not mention yet. The name only matches when it
        // is built from the same user, receive id, image id, address and index as at download
        // time.
        if (local.isEmpty() && receiveId > 0 && !servers.at(i).trimmed().isEmpty()) {
            const QString path = imageCacheFilePath(userId, receiveId, entry(ids, i), servers.at(i), i);
            if (QFileInfo::exists(path)) {
                local = fileUrlOf(path);
                locals[i] = local;
            }
        }
        // The local copy wins if its file still exists, then the server address, then nothing. A
        // local entry whose file was deleted stays in the list, but the server picture is shown.
        if (!local.isEmpty() && QFileInfo::exists(toLocalImagePath(local)))
            shown[i] = local;
        else if (!servers.at(i).trimmed().isEmpty())
            shown[i] = servers.at(i);
        else
            shown[i] = QString();
    }
    map.insert(kImageUrls, shown);
    map.insert(kNetworkImageUrls, servers);
    map.insert(kLocalImageUrls, locals);
    return map;
}

void AIChatController::resolveAllMessageImages(QVariantList& messages) const
{
    int refused = 0;
    for (QVariant& item : messages)
        item = resolveMessageImages(item.toMap(), &refused);
    // One line for the whole batch, with the number and not the addresses.
    if (refused > 0)
        qCWarning(lcAi) << "AI stored replies: picture addresses outside the service hosts and the cache dropped:"
                        << refused;
}

void AIChatController::syncMessageImageCache(const QVariantMap& message)
{
    // Works on the resolved copy, so a refused address is blank here and is not downloaded.
    const QVariantMap resolved = resolveMessageImages(message);
    if (resolved.value(QStringLiteral("byMe")).toBool())
        return;
    const QString userId = userIdOf(resolved, m_userKey);
    const qint64 receiveId = resolved.value(QStringLiteral("receiveId")).toLongLong();
    const QStringList shown = resolved.value(kImageUrls).toStringList();
    const QStringList servers = resolved.value(kNetworkImageUrls).toStringList();
    const QStringList locals = resolved.value(kLocalImageUrls).toStringList();
    // The list as it was passed in, before resolving. If it differs from the resolved entry, the
    // file was found on disk just now, and the rows and the store still have to learn of it.
    const QStringList stored = message.value(kLocalImageUrls).toStringList();
    for (int i = 0; i < servers.size(); ++i) {
        if (servers.at(i).trimmed().isEmpty())
            continue;
        const QString local = entry(locals, i);
        const QString path = toLocalImagePath(local);
        if (i < locals.size() && !path.isEmpty() && QFileInfo::exists(path)) {
            if (entry(stored, i) != local || entry(shown, i) != local)
                applyCachedImageUrl(userId, receiveId, i, local);
            continue;
        }
        // Reached when no local file exists, which includes a copy deleted from the cache since it
        // was recorded.
        scheduleImageCacheDownload(resolved, i);
    }
}

void AIChatController::syncAllMessageImageCaches(const QVariantList& messages)
{
    for (const QVariant& item : messages)
        syncMessageImageCache(item.toMap());
}

// ---- Downloads ----------------------------------------------------------

void AIChatController::resetImageCacheState()
{
    // Does not stop requests already out. Their handlers leave the fresh counters alone only if
    // m_userKeySerial has changed, so this reset belongs together with a new serial. Conversions
    // under way are not touched.
    m_downloadsInFlight.clear();
    m_pendingCanvasAdds.clear();
    m_downloadQueue.clear();
    m_activeDownloads = 0;
}

void AIChatController::scheduleImageCacheDownload(const QVariantMap& message, int imageIndex)
{
    const QString userId = userIdOf(message, m_userKey);
    const qint64 receiveId = message.value(QStringLiteral("receiveId")).toLongLong();
    const QStringList servers = message.value(kNetworkImageUrls).toStringList();
    const QStringList ids = message.value(kImageIds).toStringList();
    if (receiveId <= 0 || imageIndex < 0 || imageIndex >= servers.size())
        return;
    const QString url = servers.at(imageIndex).trimmed();
    if (url.isEmpty() || isLocalFileUrl(url))
        return;
    if (!AIPictureAddress::isAllowed(url)) {
        qCWarning(lcAi) << "AI image cache: the address is not on the service hosts, not downloaded";
        return;
    }
    const QString key = downloadKey(userId, receiveId, imageIndex);
    // The key stays in the set while the task waits, runs or pauses before a retry, so a picture
    // asked for repeatedly is queued once.
    if (m_downloadsInFlight.contains(key))
        return;
    const QString path = imageCacheFilePath(userId, receiveId, entry(ids, imageIndex), url, imageIndex);
    // No request is needed. Applying the file also starts a canvas request that waits for this
    // picture.
    if (QFileInfo::exists(path)) {
        qCDebug(lcAi) << "AI image cache hit:" << receiveId << imageIndex;
        applyCachedImageUrl(userId, receiveId, imageIndex, fileUrlOf(path));
        return;
    }
    const QString folder = imageCacheDirForUser(userId);
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    // The task holds all that later steps need, because the reply's row may have been replaced by
    // the time the download ends.
    QVariantMap task;
    task.insert(QStringLiteral("downloadKey"), key);
    task.insert(QStringLiteral("userId"), userId);
    task.insert(QStringLiteral("receiveId"), qlonglong(receiveId));
    task.insert(QStringLiteral("imageIndex"), imageIndex);
    task.insert(QStringLiteral("networkImageUrl"), url);
    task.insert(QStringLiteral("localFilePath"), path);
    task.insert(QStringLiteral("retryCount"), 0);
    // Has to come before the pump, which throws away tasks whose key is not in the set.
    m_downloadsInFlight.insert(key);
    m_downloadQueue.append(task);
    pumpImageCacheDownloads();
}

void AIChatController::pumpImageCacheDownloads()
{
    // With two downloads running a third task stays queued until one of them ends and pumps again.
    while (m_activeDownloads < kMaxParallelDownloads && !m_downloadQueue.isEmpty()) {
        const QVariantMap task = m_downloadQueue.takeFirst().toMap();
        // A task whose key is gone was dropped meanwhile; it is skipped before it takes a slot.
        if (!m_downloadsInFlight.contains(task.value(QStringLiteral("downloadKey")).toString()))
            continue;
        // Counted before the start, since startImageCacheDownload gives the slot back when it ends
        // early.
        ++m_activeDownloads;
        startImageCacheDownload(task);
    }
}

void AIChatController::startImageCacheDownload(const QVariantMap& task)
{
    const QString key = task.value(QStringLiteral("downloadKey")).toString();
    const QString path = task.value(QStringLiteral("localFilePath")).toString();
    const qint64 receiveId = task.value(QStringLiteral("receiveId")).toLongLong();
    const int index = task.value(QStringLiteral("imageIndex")).toInt();
    if (!m_downloadsInFlight.contains(key)) {
        m_activeDownloads = qMax(0, m_activeDownloads - 1);
        pumpImageCacheDownloads();
        return;
    }
    // The file may have appeared while the task was queued. The slot and the key are released here
    // because no reply will come to do it.
    if (QFileInfo::exists(path)) {
        qCDebug(lcAi) << "AI image cache late hit:" << receiveId << index;
        m_downloadsInFlight.remove(key);
        m_activeDownloads = qMax(0, m_activeDownloads - 1);
        applyCachedImageUrl(task.value(QStringLiteral("userId")).toString(), receiveId, index, fileUrlOf(path));
        pumpImageCacheDownloads();
        return;
    }
    qCDebug(lcAi) << "AI image cache download start:" << receiveId << index
                  << task.value(QStringLiteral("retryCount")).toInt();
    auto* http = new KLHttp(this, false);
    http->setMaxReplyBytes(kMaxImageBytes);
    // Both handlers carry the serial of the start, so they can tell whether the user has changed
    // since.
    const qint64 keySerial = m_userKeySerial;
    connect(http, &KLHttp::signalReceiveResults, this, [this, task, http, keySerial](QString, QByteArray bytes) {
        onImageDownloadReply(task, http, keySerial, bytes);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, task, http, keySerial](QString error) {
        onImageDownloadError(task, http, keySerial, error);
    });
    http->get(QString::fromLatin1(kDownloadRequestId), task.value(QStringLiteral("networkImageUrl")).toString());
}

void AIChatController::onImageDownloadReply(const QVariantMap& task, KLHttp* http, qint64 keySerial,
                                            const QByteArray& bytes)
{
    // deleteLater, because this runs inside a signal of that same object. It stands before the
    // serial test so that outdated requests are freed too.
    http->deleteLater();
    // A download of an earlier user ends without effect.
    if (keySerial != m_userKeySerial)
        return;
    // Only after the serial test: for another user the count was started anew and doesn't include
    // this download.
    m_activeDownloads = qMax(0, m_activeDownloads - 1);
    const QString key = task.value(QStringLiteral("downloadKey")).toString();
    // If the key was dropped meanwhile, the bytes are ignored, but the slot is still freed and the
    // queue moves on.
    if (m_downloadsInFlight.contains(key)) {
        const QString path = task.value(QStringLiteral("localFilePath")).toString();
        const QString folder = imageCacheDirForUser(task.value(QStringLiteral("userId")).toString());
        const QSize declared = ImgLoader::headerSize(bytes);
        // Tested before the picture size, so that an empty reply counts as a failed transfer and
        // is tried again instead of being given up.
        if (bytes.isEmpty()) {
            retryImageCacheDownload(task, QStringLiteral("empty bytes"));
        } else if (!ImgLoader::sizeAllowed(declared)) {
            // Not a picture, or one beyond the loader's size rules: the
            // same bytes would come again, so no retry.
            giveUpImageCacheDownload(task, QStringLiteral("not an allowed picture"));
        } else if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath()) {
            // The file must lie directly in the user's folder; a path in a subfolder fails as
            // well.
            giveUpImageCacheDownload(task, QStringLiteral("path outside the cache"));
        } else {
            // The folder was made when the task was scheduled, but may have been removed during
            // the wait.
            if (!FileUtil::isDirExist(folder))
                FileUtil::createDir(folder);
            if (FileUtil::writeToFile(path, bytes)) {
                // Released once the file is written; until then another request for the same
                // picture is ignored.
                m_downloadsInFlight.remove(key);
                qCDebug(lcAi) << "AI image cache download success:" << task.value(QStringLiteral("receiveId"))
                              << task.value(QStringLiteral("imageIndex"));
                applyCachedImageUrl(task.value(QStringLiteral("userId")).toString(),
                                    task.value(QStringLiteral("receiveId")).toLongLong(),
                                    task.value(QStringLiteral("imageIndex")).toInt(), fileUrlOf(path));
            } else {
                retryImageCacheDownload(task, QStringLiteral("write failed"));
            }
        }
    }
    // Runs after success and failure alike, so the freed slot goes to the next waiting task.
    pumpImageCacheDownloads();
}

void AIChatController::onImageDownloadError(const QVariantMap& task, KLHttp* http, qint64 keySerial,
                                            const QString& error)
{
    http->deleteLater();
    if (keySerial != m_userKeySerial)
        return;
    // The slot is freed before the retry pause, so that a failing picture doesn't hold up the
    // others.
    m_activeDownloads = qMax(0, m_activeDownloads - 1);
    retryImageCacheDownload(task, error);
    pumpImageCacheDownloads();
}

void AIChatController::retryImageCacheDownload(const QVariantMap& task, const QString& reason)
{
    const QString key = task.value(QStringLiteral("downloadKey")).toString();
    if (!m_downloadsInFlight.contains(key))
        return;
    // The count starts at 0 and rises to 1 and 2; a failure at 2 gives up. That makes three
    // attempts in all, with a pause of 1500 ms before each repeat.
    const int retries = task.value(QStringLiteral("retryCount")).toInt();
    if (retries >= kMaxDownloadRetries) {
        giveUpImageCacheDownload(task, reason);
        return;
    }
    QVariantMap next = task;
    next.insert(QStringLiteral("retryCount"), retries + 1);
    qCWarning(lcAi) << "AI image cache retry:" << task.value(QStringLiteral("receiveId")).toLongLong()
                    << task.value(QStringLiteral("imageIndex")).toInt() << retries + 1 << reason;
    const qint64 keySerial = m_userKeySerial;
    // The user may change or the key may be dropped during the pause, so both are tested again.
    // The key is kept in the set meanwhile, which blocks a second task for the picture.
    QTimer::singleShot(kDownloadRetryMs, this, [this, next, key, keySerial] {
        if (keySerial != m_userKeySerial || !m_downloadsInFlight.contains(key))
            return;
        // Goes to the end of the queue, behind the pictures already waiting.
        m_downloadQueue.append(next);
        pumpImageCacheDownloads();
    });
}

void AIChatController::giveUpImageCacheDownload(const QVariantMap& task, const QString& reason)
{
    const QString key = task.value(QStringLiteral("downloadKey")).toString();
    // With the key gone, a later request for the picture can start over with a retry count of 0. A
    // canvas request waiting for it is dropped as well, with only a log line.
    m_downloadsInFlight.remove(key);
    if (m_pendingCanvasAdds.remove(key) > 0)
        qCWarning(lcAi) << "add AI image to canvas failed: cache download failed";
    qCWarning(lcAi) << "AI image cache download failed:" << task.value(QStringLiteral("receiveId")).toLongLong()
                    << task.value(QStringLiteral("imageIndex")).toInt() << reason;
}

bool AIChatController::updateRowsImage(QVariantList& list, const QString& userId, qint64 receiveId, int imageIndex,
                                       const QString& fileUrl, QVariantMap* matched) const
{
    // Tells whether a row was altered, which decides if signals are sent. matched is filled
    // separately, by rows that were already up to date too, and keeps the last match.
    bool changed = false;
    for (QVariant& item : list) {
        QVariantMap map = item.toMap();
        if (map.value(QStringLiteral("receiveId")).toLongLong() != receiveId
            || map.value(QStringLiteral("byMe")).toBool() || map.value(QStringLiteral("userId")).toString() != userId)
            continue;
        // Same fallback as in resolveMessageImages, so that the index means the same picture in
        // both.
        QStringList servers = map.value(kNetworkImageUrls).toStringList();
        if (servers.isEmpty())
            servers = map.value(kImageUrls).toStringList();
        // A reply with fewer pictures is passed over; this also guards the access by index below.
        if (imageIndex < 0 || imageIndex >= servers.size())
            continue;
        QStringList locals = map.value(kLocalImageUrls).toStringList();
        padTo(locals, servers.size());
        const QStringList shown = map.value(kImageUrls).toStringList();
        if (locals.at(imageIndex) == fileUrl && entry(shown, imageIndex) == fileUrl) {
            *matched = resolveMessageImages(map);
            continue;
        }
        locals[imageIndex] = fileUrl;
        map.insert(kLocalImageUrls, locals);
        // Resolving moves the new file into the shown list too, provided it exists and lies in the
        // cache folder of the reply's user.
        map = resolveMessageImages(map);
        item = map;
        *matched = map;
        changed = true;
    }
    return changed;
}

void AIChatController::applyCachedImageUrl(const QString& userId, qint64 receiveId, int imageIndex,
                                           const QString& fileUrl)
{
    // Shared by the three passes below, so the store is written at most once, with the lists of
    // the last matching row.
    QVariantMap matched;
    const bool rawChanged = updateRowsImage(m_rawMessages, userId, receiveId, imageIndex, fileUrl, &matched);
    const bool listChanged = updateRowsImage(m_messageList, userId, receiveId, imageIndex, fileUrl, &matched);
    const bool historyChanged = updateRowsImage(m_historyMessages, userId, receiveId, imageIndex, fileUrl, &matched);
    // Without a loaded row nothing is stored. The file isn't lost: resolveMessageImages finds it
    // by name when the reply is loaded again.
    if (!matched.isEmpty()) {
        m_store->updateImageCacheUrls(userId, receiveId, matched.value(kImageUrls).toStringList(),
                                      matched.value(kNetworkImageUrls).toStringList(),
                                      matched.value(kLocalImageUrls).toStringList());
    }
    // The gallery rows hold copies of the addresses, so they are rebuilt from the changed
    // messages.
    if (historyChanged) {
        m_historyGalleryRows = buildHistoryGalleryRows(m_historyMessages);
        emit historyGalleryRowsChanged();
    }
    if (rawChanged || listChanged)
        emit messageListChanged();

    const QString key = downloadKey(userId, receiveId, imageIndex);
    const auto pending = m_pendingCanvasAdds.find(key);
    if (pending != m_pendingCanvasAdds.end()) {
        // Copied before the erase, which ends the entry's life. Once erased, the request can't be
        // served a second time.
        const QVariantMap add = pending.value();
        m_pendingCanvasAdds.erase(pending);
        const QString path = toLocalImagePath(fileUrl);
        if (!path.isEmpty() && QFileInfo::exists(path))
            convertImageToSvgOnce(path, add.value(QStringLiteral("style")).toInt(),
                                  add.value(QStringLiteral("styleId")).toLongLong());
        else
            qCWarning(lcAi) << "add AI image to canvas failed: cached local image missing";
    }
}

void AIChatController::refreshMessageImage(qlonglong receiveId, const QString& imageUrl)
{
    const QString url = imageUrl.trimmed();
    if (receiveId <= 0 || url.isEmpty())
        return;
    syncUserKey();
    QVariantMap row = findReceivedRow(m_messageList, receiveId, m_userKey);
    // The conversation holds only the most recent messages, so an older picture from the gallery
    // is looked up in the loaded history.
    if (row.isEmpty())
        row = findReceivedRow(m_historyMessages, receiveId, m_userKey);
    if (row.isEmpty())
        return;
    QVariantMap reply = resolveMessageImages(row);
    const int index = indexOfImage(reply, url);
    if (index < 0)
        return;
    const QString local = entry(reply.value(kLocalImageUrls).toStringList(), index).trimmed();
    if (!local.isEmpty() && QFileInfo::exists(toLocalImagePath(local))) {
        applyCachedImageUrl(userIdOf(reply, m_userKey), receiveId, index, local);
        return;
    }
    // Without a server address for this picture the shown list takes its place.
    // scheduleImageCacheDownload still refuses local files and foreign hosts.
    if (entry(reply.value(kNetworkImageUrls).toStringList(), index).trimmed().isEmpty())
        reply.insert(kNetworkImageUrls, reply.value(kImageUrls));
    scheduleImageCacheDownload(reply, index);
}

// ---- To the canvas ----------------------------------------------------

void AIChatController::addToCanvas(qlonglong receiveId, qlonglong styleId, const QString& imageUrl)
{
    const QString url = imageUrl.trimmed();
    qCDebug(lcAi) << "add AI image to canvas:" << receiveId << styleId;
    // The canvas test stands behind m_requireCanvas, so the main frame isn't asked at all when the
    // check is off.
    if (url.isEmpty() || (m_requireCanvas && !KLMainFrame::instance()->canvasMgr()))
        return;
    const int styleType = styleTypeOf(styleId);
    const QString direct = toLocalImagePath(url);
    // The quick way for a picture already on disk, which needs no reply row. A server address
    // comes through toLocalImagePath unchanged, names no existing file and goes on below.
    if (!direct.isEmpty() && QFileInfo::exists(direct)) {
        convertImageToSvgOnce(direct, styleType, styleId);
        return;
    }
    syncUserKey();
    QVariantMap reply = findReceivedRow(m_messageList, receiveId, m_userKey);
    if (reply.isEmpty())
        reply = findReceivedRow(m_historyMessages, receiveId, m_userKey);
    if (reply.isEmpty()) {
        qCWarning(lcAi) << "add AI image to canvas failed: receive message missing" << receiveId;
        return;
    }
    reply = resolveMessageImages(reply);
    const QString userId = userIdOf(reply, m_userKey);
    const QStringList shown = reply.value(kImageUrls).toStringList();
    QStringList servers = reply.value(kNetworkImageUrls).toStringList();
    QStringList locals = reply.value(kLocalImageUrls).toStringList();
    const QStringList ids = reply.value(kImageIds).toStringList();
    const int index = qMax(0, indexOfImage(reply, url));

    const QString local = entry(locals, index).trimmed();
    if (!local.isEmpty() && QFileInfo::exists(toLocalImagePath(local))) {
        convertImageToSvgOnce(local, styleType, styleId);
        return;
    }
    QString net = entry(servers, index).trimmed();
    // The address handed in by the scene steps in here, so the host test below applies to it as
    // well.
    if (net.isEmpty())
        net = url;
    if (!AIPictureAddress::isAllowed(net)) {
        qCWarning(lcAi) << "add AI image to canvas failed: invalid image url";
        return;
    }
    // index + 1 covers a reply whose lists are all empty: index 0 then gives one entry, and the
    // write to servers below is in range.
    const int n = qMax(index + 1, qMax(shown.size(), qMax(servers.size(), locals.size())));
    padTo(servers, n);
    padTo(locals, n);
    if (servers.at(index).trimmed().isEmpty())
        servers[index] = net;

    // Built from the same parts as in scheduleImageCacheDownload; with any other the cached file
    // would be missed.
    const QString path = imageCacheFilePath(userId, receiveId, entry(ids, index), net, index);
    if (QFileInfo::exists(path)) {
        const QString fileUrl = fileUrlOf(path);
        applyCachedImageUrl(userId, receiveId, index, fileUrl);
        convertImageToSvgOnce(fileUrl, styleType, styleId);
        return;
    }
    const QString key = downloadKey(userId, receiveId, index);
    // A second click during the download is ignored, so the picture is added once.
    if (m_pendingCanvasAdds.contains(key))
        return;
    // Noted before scheduling, because scheduling may find the file at once and
    // applyCachedImageUrl then takes this entry.
    m_pendingCanvasAdds.insert(key, {{QStringLiteral("style"), styleType}, {QStringLiteral("styleId"), styleId}});
    reply.insert(kNetworkImageUrls, servers);
    reply.insert(kLocalImageUrls, locals);
    scheduleImageCacheDownload(reply, index);
    // If nothing was scheduled and no file exists, nobody would ever take the entry, and the test
    // above would turn away each later click on this picture.
    if (!m_downloadsInFlight.contains(key) && !QFileInfo::exists(path) && m_pendingCanvasAdds.remove(key) > 0)
        qCWarning(lcAi) << "add AI image to canvas failed: cache download not scheduled" << receiveId << index;
}

void AIChatController::convertImageToSvgOnce(const QString& image, int styleType, qint64 styleId)
{
    const QString path = toLocalImagePath(image);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qCWarning(lcAi) << "add AI image to canvas failed: local image missing";
        return;
    }
    // Only the cache's copies of generated pictures are traced, never
    // another file of the user's.
    if (!isInside(path, imageCacheRoot())) {
        qCWarning(lcAi) << "add AI image to canvas failed: the file is not in the AI image cache";
        return;
    }
    // The same file with another style type or style id is a conversion of its own.
    const QString key = QStringLiteral("%1|%2|%3").arg(path).arg(styleType).arg(styleId);
    // Blocks a repeat only while the conversion runs. After its result the same picture can be
    // added again.
    if (m_convertingKeys.contains(key))
        return;
    // Stored before the signal goes out, so that even an answer given during the emit finds its
    // key.
    m_convertingKeys.insert(key);
    m_convertingQueue.append(key);
    emit sig_imageConverToSVG(path, styleType, styleId, key);
}

QString AIChatController::materialName(qint64 styleId) const
{
    for (const QVariant& item : m_imageStyleList) {
        const QVariantMap style = item.toMap();
        if (style.value(QStringLiteral("id")).toLongLong() != styleId)
            continue;
        switch (style.value(QStringLiteral("type")).toLongLong()) {
        case 1:
            return tr("cut_pen");
        case 2:
            return tr("cut_PrintThenCut");
        default:
            return tr("cut_base");
        }
    }
    // Reached when the style is not in the list, for instance before the catalogue has arrived.
    return QStringLiteral("123");
}

void AIChatController::onImageToSvgResult(const QByteArray& svgData, bool statues, qint64 styleId,
                                          const QString& key)
{
    // Each answer names its request, so one without an answer never
    // shifts the others.
    m_convertingKeys.remove(key);
    // Takes out this key wherever it stands in the queue, so results may come in any order.
    m_convertingQueue.removeOne(key);
    // Data and the status flag must both be good. The key is already released by now, so the user
    // can try again after a failure.
    if (svgData.isEmpty() || !statues) {
        showErrorToast(tr("失败"));
        return;
    }
    emit sig_addSvgData(svgData, materialName(styleId), styleId, true);
}

// ---- Preview ------------------------------------------------------------

void AIChatController::clearPreviewState()
{
    // Emits nothing; the callers send previewImageChanged afterwards.
    m_previewReceiveId = 0;
    m_previewStyleId = 0;
    m_previewStyleType = 0;
    m_previewImageScale = 0;
    m_previewSource.clear();
    m_previewImageUrl.clear();
}

void AIChatController::showImagePreview(qlonglong receiveId, qlonglong styleId, int styleType,
                                        const QString& imageUrl, int imageScale, const QString& source)
{
    QWidget* parent = KLMainFrame::instance()->mainWindow();
    const QString url = imageUrl.trimmed();
    qCDebug(lcAi) << "AI image preview:" << receiveId << source;
    if (!parent || url.isEmpty())
        return;
    // Set before the popup is created, so its scene reads the right picture as soon as it loads.
    m_previewReceiveId = receiveId;
    m_previewStyleId = styleId;
    m_previewStyleType = styleType;
    m_previewSource = source.trimmed();
    m_previewImageUrl = url;
    m_previewImageScale = imageScale;
    emit previewImageChanged();
    const QString language = Common::Instance()->getLanguage();
    ensureAiChatResources();
    // An open popup is reused and follows the new picture through previewImageChanged.
    if (!m_previewPopup) {
        auto* popup = new KLQuickWidget(parent, true, true);
        popup->setCloseOnOutsideClick(true);
        // The context properties have to be there before setSource, since the scene's bindings
        // look them up while it loads.
        popup->setContextProperty(QStringLiteral("mainWindowCpp"), this);
        if (popup->engine() && popup->engine()->rootContext())
            popup->engine()->rootContext()->setContextProperty(QStringLiteral("aiChatI18n"), language);
        popup->setSource(QUrl(QStringLiteral("qrc:/ui/qml/AI/AIImagePreviewPopup.qml")));
        // Covers every way the popup can go, such as a click outside, and not just
        // closeImagePreview. The state is cleared here so that no picture of a closed preview
        // stays behind.
        connect(popup, &QObject::destroyed, this, [this] {
            m_previewPopup = nullptr;
            clearPreviewState();
            emit previewImageChanged();
        });
        m_previewPopup = popup;
    }
    // aiChatI18n is set only when the popup is created; this brings a reused one to the current
    // language.
    if (QQuickItem* root = m_previewPopup->rootObject())
        root->setProperty("i18n", language);
    // Done on each call, because the main window may have changed its size since the last preview.
    m_previewPopup->setGeometry(0, 0, parent->width(), parent->height());
    m_previewPopup->show();
    m_previewPopup->raise();
    m_previewPopup->activateWindow();
}

void AIChatController::closeImagePreview()
{
    // With a popup the state is left to its destroyed handler; without one it is cleared right
    // here.
    if (m_previewPopup) {
        m_previewPopup->close();
        return;
    }
    clearPreviewState();
    emit previewImageChanged();
}

void AIChatController::addPreviewImageToCanvas()
{
    const QString url = m_previewImageUrl.trimmed();
    if (url.isEmpty())
        return;
    // The preview's fields must still be filled here and for the event below, so closing comes
    // last.
    addToCanvas(m_previewReceiveId, m_previewStyleId, url);
    // Only a preview opened from the conversation is reported. The event notes the click and
    // doesn't wait for a download or conversion to succeed.
    if (m_previewSource == QLatin1String("chat")) {
        const QJsonObject common{{QStringLiteral("page_code"), QStringLiteral("ferpc00053")},
                                 {QStringLiteral("page_name"), QStringLiteral("AImake")},
                                 {QStringLiteral("page_title"), QStringLiteral("AI创作")}};
        const QString tagName = m_previewStyleType == 1 ? tr("cut_Pen")
            : m_previewStyleType == 2                    ? tr("cut_CutAfterPrint")
                                                         : tr("cut_Cutting");
        const QJsonObject properties{{QStringLiteral("element_type"), QStringLiteral("button")},
                                     {QStringLiteral("element_name"), QStringLiteral("photo_add")},
                                     {QStringLiteral("element_title"), QStringLiteral("图像添加")},
                                     {QStringLiteral("resource_type"), QStringLiteral("AI创作")},
                                     {QStringLiteral("resource_id"), QString::number(m_previewStyleId)},
                                     {QStringLiteral("resource_name"), styleById(m_previewStyleId).name},
                                     {QStringLiteral("tag_id"), m_previewStyleType},
                                     {QStringLiteral("tag_name"), tagName}};
        KLMainFrame::instance()->reportEvent(QStringLiteral("PCElementClick"), common, properties);
    }
    closeImagePreview();
}
