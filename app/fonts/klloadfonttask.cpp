// The font load task: fields, the font-file query and its reply, the load
// entry point and the creator's thread helpers.
#include "klloadfonttask.h"

#include "ccosmanager.h"
#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klfontcache.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include "logcategories.h"
#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSharedPointer>
#include <QThread>
#include <memory>

// Loads one library font, from the cache or by download. runTask posts the query, readReply
// unpacks the answer, and handleReply lets checkUpdateInfo choose between the cached folder and
// downloadFirstStyle; both ways end in onLoadFont, which emits loadFontSuccess or loadFontFail.
// Tasks for the same font id take turns through the mutex returned here. It is recursive because
// handleReply still holds it when onLoadFont locks it again. The map keeps shared pointers and
// drops no entry, so the returned reference stays valid when the hash grows.
std::recursive_mutex& KLLoadFontTask::sameFontLock(const QString& fontId)
{
    // Never destroyed: a task thread still running at exit keeps its lock.
    static auto* guard = new std::mutex;
    static auto* locks = new QHash<QString, std::shared_ptr<std::recursive_mutex>>;
    std::lock_guard<std::mutex> lock(*guard);
    std::shared_ptr<std::recursive_mutex>& slot = (*locks)[fontId];
    if (!slot)
        slot = std::make_shared<std::recursive_mutex>();
    return *slot;
}

KLLoadFontTask::KLLoadFontTask(QObject* parent)
    : QObject(parent)
    , m_strFontName(QStringLiteral("思源黑体"))
{
}

KLLoadFontTask::~KLLoadFontTask() = default;

// One mutex for all tasks, not one per task; it is held just long enough to read or write the task
// type.
std::mutex& KLLoadFontTask::taskLock()
{
    static std::mutex lock;
    return lock;
}

void KLLoadFontTask::setDisplayName(const QString& name)
{
    m_strDisplayName = name;
}

QString KLLoadFontTask::getDisplayName() const
{
    return m_strDisplayName;
}

void KLLoadFontTask::setFontId(const QString& fontId)
{
    m_strFontId = fontId;
}

QString KLLoadFontTask::getFontId() const
{
    return m_strFontId;
}

void KLLoadFontTask::setFileData(const QByteArray& data)
{
    m_fileData = data;
}

// Despite its name it sets the font folder, the one getFontFolder returns and onLoadFont works on.
void KLLoadFontTask::setLoadStyle(const QString& folder)
{
    m_strFontFolder = folder;
}

QString KLLoadFontTask::getFontFolder() const
{
    return m_strFontFolder;
}

void KLLoadFontTask::setTaskType(bool loadFromCache)
{
    std::lock_guard<std::mutex> lock(taskLock());
    m_bLoadFromCache = loadFromCache;
}

bool KLLoadFontTask::getTaskType() const
{
    std::lock_guard<std::mutex> lock(taskLock());
    return m_bLoadFromCache;
}

void KLLoadFontTask::setFontName(const QString& name)
{
    m_strFontName = name;
}

QString KLLoadFontTask::getFontName() const
{
    return m_strFontName;
}

void KLLoadFontTask::setFontStyleName(const QString& styleName)
{
    m_strStyleName = styleName;
}

void KLLoadFontTask::setTaskFlag(bool changed)
{
    m_bChanged = changed;
}

// The task must have no parent, since Qt refuses to move an object that has one, and the call must
// come from the thread the task lives in. Task and thread delete themselves after finished, so the
// caller must not delete either, nor keep the returned pointer beyond that point.
QThread* KLLoadFontTask::moveToOwnThread(KLLoadFontTask* task)
{
    auto* thread = new QThread;
    task->moveToThread(thread);
    connect(thread, &QThread::finished, task, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    return thread;
}

bool KLLoadFontTask::finishThread(QThread* thread, int waitMs)
{
    if (!thread || !thread->isRunning())
        return true;
    // quit() only ends the event loop; a slot that is already running, such as a blocking
    // download, completes first.
    thread->quit();
    // A negative wait is raised to 0, because -1 cast to unsigned long would be the largest value,
    // which QThread takes as waiting forever.
    if (thread->wait(static_cast<unsigned long>(qMax(0, waitMs))))
        return true;
    qCWarning(lcFonts) << "font task thread still busy after" << waitMs << "ms; it ends on its own";
    return false;
}

void KLLoadFontTask::runTask()
{
    qCInfo(lcFonts) << "Font task run started";
    auto* http = new KLHttp(this, true);
    // Refused while it arrives far past what is read (readReply refuses the rest).
    http->setMaxReplyBytes(2LL * kMaxReplyBytes);
    const QJsonObject body{{QStringLiteral("fontId"), m_strFontId}};
    http->setLoginToken(Kalvo::KLConfigManager::instance()->isDesignToolModel()
                            ? QString()
                            : Kalvo::KLAccountManager::Instance()->getAccountToken());

    // The folder the cache found current; deleted when loading it fails, so
    // the next request downloads the font again.
    const auto foundFolder = QSharedPointer<QString>::create();
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, foundFolder](const QString&, const QByteArray& reply) { handleReply(reply, *foundFolder); });
    connect(http, &KLHttp::signalHttpError, this, [this](const QString& error) {
        qCWarning(lcFonts) << "font file query failed:" << error;
        emit sig_fontRequestError(0, QString());
    });
    connect(this, &KLLoadFontTask::loadFontFail, this, [foundFolder] {
        if (!foundFolder->isEmpty())
            KLFontCache::deleteFontFolder(*foundFolder);
    });
    http->post(QStringLiteral("HTTP_REQUEST_FONTFILEBYFONTID_QUERY"),
               Common::Instance()->getHost() + QStringLiteral("/font/app/queryFileByFontId"), body);
}

// Fills payload only when it returns true. On false the error signal has already been emitted, so
// the caller just returns.
bool KLLoadFontTask::readReply(const QByteArray& reply, QJsonObject& payload)
{
    const auto unreadable = [this](const char* why) {
        qCWarning(lcFonts) << "font file query:" << why;
        emit sig_hideLoading();
        emit sig_fontRequestError(0, QString());
        return false;
    };
    if (reply.size() > kMaxReplyBytes)
        return unreadable("the reply is too large");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return unreadable("the reply is not a JSON object");
    const QJsonObject object = document.object();

    if (!object.value(QLatin1String("ok")).toBool()) {
        // the server's message by its length only
        const int messageLength = object.value(QLatin1String("msg")).toString().size();
        const int code = object.value(QLatin1String("code")).toInt();
        qCWarning(lcFonts) << "HTTP_REQUEST_FONTFILEBYFONTID_QUERY refused, code" << code << "message of"
                           << messageLength << "characters";
        emit sig_fontRequestError(0, QString::number(code));
        return false;
    }
    // Plain data that is not an object gives an empty payload and still returns true; handleReply
    // then stops at the empty font id.
    if (!object.value(QLatin1String("encrypt")).toBool()) {
        payload = object.value(QLatin1String("data")).toObject();
        return true;
    }
    const QByteArray cipher = QByteArray::fromBase64(object.value(QLatin1String("data")).toString().toUtf8());
    // Uses the request key pair, not the font-cache pair of the stored files. A wrong key or
    // damaged text shows up as JSON that does not parse.
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray plain = QAESEncryption::RemovePadding(
        aes.decode(cipher, KLKeySettings::requestKey(), KLKeySettings::requestIv()));
    const QJsonDocument data = QJsonDocument::fromJson(plain, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcFonts) << "JSON parse error:" << error.errorString();
        return unreadable("the enciphered data cannot be read");
    }
    if (!data.isObject()) {
        qCWarning(lcFonts) << "Decoded data is not a JSON object.";
        return unreadable("the enciphered data cannot be read");
    }
    payload = data.object();
    return true;
}

void KLLoadFontTask::handleReply(const QByteArray& reply, QString& foundFolder)
{
    QJsonObject payload;
    if (!readReply(reply, payload))
        return;
    const KLFontCache::FontRecord record = KLFontCache::recordFromJson(payload);
    if (record.id.isEmpty()) {
        qCWarning(lcFonts) << "font file query: the reply names no font";
        emit sig_hideLoading();
        emit sig_fontRequestError(0, QString());
        return;
    }

    // Taken before the cache check, which may delete a stale folder, and held through download and
    // load. A second task for this font waits here and can then find the finished copy.
    std::lock_guard<std::recursive_mutex> sameFont(sameFontLock(record.id));
    QString updateTime = record.updateTime;
    const bool download = checkUpdateInfo(record.id, record.name, updateTime, foundFolder);
    // Set before onLoadFont, which picks its lock by this id and so gets the mutex already held.
    m_strFontId = record.id;
    m_strFontName = record.name;
    if (!download) {
        setTaskType(true);
        m_strFontFolder = foundFolder;
        onLoadFont();
        return;
    }

    QString styleName;
    const QByteArray bytes = downloadFirstStyle(record, styleName);
    if (bytes.isEmpty()) {
        qCWarning(lcFonts) << "font file download brought nothing for font" << record.id;
        // 1 stands for a failed file download; failures of the query itself send 0.
        emit sig_fontRequestError(1, QString());
        return;
    }
    m_fileData = bytes;
    m_strStyleName = styleName;
    onLoadFont();
}

QByteArray KLLoadFontTask::downloadFirstStyle(const KLFontCache::FontRecord& record, QString& styleName)
{
    QString fileKey;
    KLFontCache::firstStyle(record, fileKey, styleName);
    const QString folder = KLFontCache::folderPath(record.name, record.id);
    // A failed write is only logged, because the font can still be downloaded and loaded without
    // the list.
    if (!KLFontCache::writeFontList(folder, record))
        qCWarning(lcFonts) << "font cache: fontList.ini not written for font" << record.id;
    const QByteArray bytes = fileKey.isEmpty()
        ? QByteArray() : CCosManager::instance()->downloadBinaryFileByFileKey(fileKey);
    // The folder must go, since the list written above would make the next check take a folder
    // without a font file for a current copy.
    if (bytes.isEmpty())
        KLFontCache::deleteFontFolder(folder);
    return bytes;
}

bool KLLoadFontTask::onLoadFont()
{
    std::lock_guard<std::recursive_mutex> sameFont(sameFontLock(m_strFontId));
    // Read once, so that saving and loading follow the same choice even if another thread calls
    // setTaskType in between.
    const bool fromCache = getTaskType();
    if (!fromCache) {
        // Saving comes first because encodeFontFile is then given the same folder.
        saveFontFile(m_strFontName, m_fileData, m_strFontFolder);
        m_fileData.clear();
    }
    const bool ok = fromCache ? loadEncodedFontFile(m_strFontFolder) : encodeFontFile(m_strFontFolder);
    // The signals go out with the font's lock still held, so a directly connected slot runs under
    // it, including the folder deletion set up in runTask.
    if (ok)
        emit loadFontSuccess();
    else
        emit loadFontFail(m_strFontId);
    return ok;
}
