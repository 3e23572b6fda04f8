// The font panel's loading of a chosen font: the quick check against the
// cache, the font-file query, the download and the load tasks.
#include "klfontwidget.h"

#include "klcanvasparsethread.h"
#include "klfontcache.h"
#include "klfontcard.h"
#include "klhttp.h"
#include "klloadfonttask.h"
#include "common.h"
#include "logcategories.h"
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QThread>

namespace {

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

}

void KLFontWidget::startLoadTask(KLLoadFontTask* task, bool viaLocalTrigger,
                                 const std::function<void(QThread*)>& onSuccess,
                                 const std::function<void(QThread*)>& onFailure)
{
    task->setTaskFlag(true);
    QThread* thread = KLLoadFontTask::moveToOwnThread(task);
    connect(task, &KLLoadFontTask::loadFontSuccess, this, [onSuccess, thread] { onSuccess(thread); });
    connect(task, &KLLoadFontTask::loadFontFail, this, [onFailure, thread] { onFailure(thread); });
    connect(task, &KLLoadFontTask::sig_fontData, this, &KLFontWidget::sig_fontData);
    connect(task, &KLLoadFontTask::sig_SVGFontData, this, &KLFontWidget::sig_SVGFontData);
    connect(task, &KLLoadFontTask::sig_materialData, this, &KLFontWidget::sig_materialData);
    // Each task is started by its own emission only.
    const QMetaObject::Connection trigger =
        viaLocalTrigger
            ? connect(this, &KLFontWidget::loadLocalFont, task, &KLLoadFontTask::onLoadFont, Qt::QueuedConnection)
            : connect(this, &KLFontWidget::loadFont, task, &KLLoadFontTask::onLoadFont, Qt::QueuedConnection);
    if (viaLocalTrigger)
        emit loadLocalFont();
    else
        emit loadFont();
    disconnect(trigger);
}

void KLFontWidget::endFontLoad(QThread* thread)
{
    KLLoadFontTask::finishThread(thread);
    emit finishRequest();
}

void KLFontWidget::loadFontFromCard(Kalvo::KLFontCard* card)
{
    const QString fontId = card->property("materialId").toString();
    const QString fontName = card->property("sourceMaterialName").toString();
    const QDateTime cardTime =
        QDateTime::fromString(card->property("updateTime").toString(), QLatin1String(kTimeFormat));
    const QString folder = KLFontCache::fontFolder(KLFontCache::folderPath(fontName, fontId));
    QString storedId;
    QDateTime storedTime;
    if (!folder.isEmpty()) {
        const QSettings list(KLFontCache::fontListPath(folder), QSettings::IniFormat);
        storedId = list.value(QStringLiteral("fontId")).toString();
        storedTime = QDateTime::fromString(list.value(QStringLiteral("fontUpdateTime")).toString(),
                                           QLatin1String(kTimeFormat));
    }
    if (!fontId.isEmpty() && storedId == fontId && cardTime <= storedTime) {
        auto* task = new KLLoadFontTask;
        task->setTaskType(true);
        task->setFontId(fontId);
        task->setLoadStyle(folder);
        task->setFontName(fontName);
        task->setFontStyleName(QString());
        auto end = [this](QThread* thread) { endFontLoad(thread); };
        startLoadTask(task, true, end, end);
        return;
    }
    emit loadFont();
    queryFontFileByFontId(fontId, fontName);
}

void KLFontWidget::queryFontFileByFontId(const QString& fontId, const QString& fontName)
{
    Q_UNUSED(fontName)
    auto* http = new KLHttp(this, true);
    const QPointer<KLHttp> request(http);
    connect(http, &KLHttp::signalReceiveResults, this, [this, request](const QString&, const QByteArray& bytes) {
        onFontFileReply(bytes);
        if (request)
            request->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, request](const QString& error) {
        qCWarning(lcFonts) << "/font/app/queryFileByFontId:" << error;
        emit networkError();
        if (request)
            request->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_QUERY_FILEBYFONTID"),
               Common::Instance()->getHost() + QStringLiteral("/font/app/queryFileByFontId"),
               QJsonObject{{QStringLiteral("fontId"), fontId}});
}

void KLFontWidget::onFontFileReply(const QByteArray& bytes)
{
    if (bytes.size() > KLLoadFontTask::kMaxReplyBytes) {
        qCWarning(lcFonts) << "font-file reply too large:" << bytes.size();
        emit finishRequest();
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject() || !document.object().value(QStringLiteral("ok")).toBool(false)) {
        emit finishRequest();
        return;
    }
    const QJsonValue data = KLHttp::replyData(document.object());
    if (!data.isObject())
        qCWarning(lcFonts) << "Decoded data is not a JSON object.";
    const KLFontCache::FontRecord record = KLFontCache::recordFromJson(data.toObject());
    QString firstKey;
    QString styleName;
    KLFontCache::firstStyle(record, firstKey, styleName);

    QString fontFolder;
    if (checkUpdateInfo(record.id, record.name, record.updateTime, fontFolder)) {
        const QString folder = KLFontCache::folderPath(record.name, record.id);
        if (!KLFontCache::writeFontList(folder, record))
            qCWarning(lcFonts) << "fontList.ini not written";
        onQueryFontFileData(firstKey, record.id, record.name, styleName);
        return;
    }
    auto* task = new KLLoadFontTask;
    task->setTaskType(true);
    task->setFontId(record.id);
    task->setLoadStyle(fontFolder);
    task->setFontName(record.name);
    task->setFontStyleName(styleName);
    startLoadTask(
        task, false,
        [this](QThread* thread) {
            emit finishRequest();
            KLLoadFontTask::finishThread(thread);
        },
        [this, fontFolder](QThread* thread) {
            emit finishRequest();
            KLLoadFontTask::finishThread(thread);
            // The next choice downloads the font again.
            if (!fontFolder.isEmpty())
                KLFontCache::deleteFontFolder(fontFolder);
        });
}

bool KLFontWidget::checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime,
                                   QString& fontFolder)
{
    return KLFontCache::checkUpdateInfo(fontId, fontName, updateTime, fontFolder,
                                        KLFontCache::TimeRule::UnreadableIsCurrent);
}

void KLFontWidget::onQueryFontFileData(QString path, QString fontId, QString fontName, QString fontStyleName)
{
    auto* worker = new KLCanvasParseThread;
    auto* thread = new QThread(this);
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    const QMetaObject::Connection trigger = connect(this, &KLFontWidget::sig_downloadFontData, worker,
                                                    &KLCanvasParseThread::slot_downloadFontData, Qt::QueuedConnection);
    connect(worker, &KLCanvasParseThread::sig_fontDatas, this,
            [this, thread](const QByteArray& bytes, const QString& id, const QString& name, const QString& style) {
                onReceivedFontFileData(bytes, id, name, style);
                if (thread->isRunning()) {
                    thread->quit();
                    thread->wait();
                }
            });
    thread->start(QThread::InheritPriority);
    emit sig_downloadFontData(path, fontId, fontName, fontStyleName);
    // A later download has a worker of its own.
    disconnect(trigger);
}

void KLFontWidget::onReceivedFontFileData(QByteArray fileContent, QString fontId, QString fontName,
                                          QString fontStyleName)
{
    auto* task = new KLLoadFontTask;
    task->setDisplayName(fontName);
    task->setFontId(fontId);
    task->setFileData(fileContent);
    task->setFontName(fontName);
    task->setFontStyleName(fontStyleName);
    task->setTaskType(false);
    startLoadTask(
        task, false,
        [this](QThread* thread) {
            KLLoadFontTask::finishThread(thread);
            emit finishRequest();
        },
        [this, fontId, fontName](QThread* thread) {
            KLLoadFontTask::finishThread(thread);
            KLFontCache::deleteFontFolder(KLFontCache::folderPath(fontName, fontId));
            emit finishRequest();
        });
}
