#include "klcanvasparsethread.h"

#include "ccosmanager.h"
#include "common.h"
#include "klaccountmanager.h"
#include "klfontcache.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "klloadfonttask.h"
#include "projectjsonreader.h"
#include "qaesencryption.h"
#include "sharedmetatypes.h"
#include "logcategories.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTimer>
#include <mutex>

namespace {

const char kFontQueryPath[] = "/font/app/queryFileByFontId";
const char kFontQueryCode[] = "HTTP_REQUEST_PARSE_THREAD_QUERY_FILE_BY_FONTID";
const char kFontLogTag[] = "onQueryFileByFontId:";

// Base64 text of an AES-128-CBC ciphertext with PKCS#7 padding, deciphered;
// empty when it is not whole blocks.
QByteArray decipherBase64(const QByteArray& text, const QByteArray& key, const QByteArray& iv)
{
    const QByteArray cipher = QByteArray::fromBase64(text.trimmed());
    if (cipher.isEmpty() || cipher.size() % 16 != 0)
        return QByteArray();
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QAESEncryption::RemovePadding(aes.decode(cipher, key, iv));
}

// A server font name that would name the download root itself or a place
// outside it.
bool leavesFontRoot(const QString& name)
{
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

// True once the current thread has been told to quit: a new event loop then
// ends at once, before anything runs. Otherwise the loop hands on what is
// posted (requests land in the waiting list) and ends.
bool threadQuitting()
{
    QEventLoop probe;
    bool ran = false;
    QTimer::singleShot(0, &probe, [&] {
        ran = true;
        probe.quit();
    });
    probe.exec();
    return !ran;
}

}

KLCanvasParseThread::KLCanvasParseThread(QObject* parent)
    : QObject(parent)
{
}

KLCanvasParseThread::~KLCanvasParseThread() = default;

void KLCanvasParseThread::registerMetaTypes()
{
    registerSharedMetaTypes();
    qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
    qRegisterMetaType<QList<QSharedPointer<Node_JSON> > >("QList<QSharedPointer<Node_JSON> >");
    qRegisterMetaType<ProjectType>("ProjectType");
    qRegisterMetaType<QSharedPointer<Node_JSON> >("QSharedPointer<Node_JSON>");
    qRegisterMetaType<QList<ELEMENT_DATA> >("QList<ELEMENT_DATA>");
    qRegisterMetaType<MaterialType>("MaterialType");
}

void KLCanvasParseThread::serve(const std::function<void()>& request)
{
    if (m_busy) {
        m_waiting.append(request);
        return;
    }
    m_busy = true;
    request();
    while (!m_waiting.isEmpty() && !threadQuitting())
        m_waiting.takeFirst()();
    m_waiting.clear();
    m_busy = false;
}

bool KLCanvasParseThread::parseProjectJson(const QByteArray& data, const QString& materialId,
                                           ProjectType projecttype, const QString& projectName,
                                           const QString& reportInfo)
{
    ProjectJsonInfo header;
    header.name = projectName;
    header.projectId = materialId;
    NodeList nodes;
    const ProjectJsonReader reader(ProjectReadOptions::parseWorkerProject(materialId, projecttype, reportInfo));
    if (!reader.readProject(data, header, nodes)) {
        emit sig_parseDataErr();
        return false;
    }
    emit sig_projectDatas(nodes.toList(), header);
    emit sig_projectNameModified(projectName, materialId);
    return true;
}

bool KLCanvasParseThread::parsePhraseJson(const QByteArray& data, const QString& materialId,
                                          ProjectType projecttype, const QString& name)
{
    ProjectJsonInfo header;
    header.name = name;
    NodeList nodes;
    const ProjectJsonReader reader(ProjectReadOptions::parseWorkerPhrase(materialId, projecttype));
    if (!reader.readPhrase(data, header, nodes)) {
        emit sig_parseDataErr();
        return false;
    }
    emit sig_phraseDatas(nodes.toList());
    return true;
}

void KLCanvasParseThread::slot_parseProjectJson(QString path, QString materialId, QString projectName,
                                                ProjectType projecttype, QString reportInfo, bool isEncrypt)
{
    serve([=] {
        QByteArray data = CCosManager::instance()->downloadFileByFileKey(path).toUtf8();
        if (isEncrypt)
            data = decipherBase64(data, KLKeySettings::projectKey(), KLKeySettings::projectIv());
        parseProjectJson(data, materialId, projecttype, projectName, reportInfo);
    });
}

void KLCanvasParseThread::slot_parsePhraseJson(QString materialId, QString url, QString name,
                                               ProjectType projecttype)
{
    serve([=] {
        const QByteArray data = CCosManager::instance()->downloadFileByFileKey(url).toUtf8();
        parsePhraseJson(data, materialId, projecttype, name);
    });
}

void KLCanvasParseThread::slot_downloadShapeData(QString materialId, MaterialType materialType, QString url,
                                                 QString name)
{
    serve([=] {
        // The shapes panel lists the program's own shapes: a storage that
        // lacks one, or fails, leaves the program's copy.
        CCosManager* storage = CCosManager::instance();
        QByteArray bytes = storage->downloadFileByFileKey(url).toUtf8();
        if (bytes.isEmpty() && storage->storageBase() != CCosManager::ownStorageFolder())
            bytes = storage->ownCopyByFileKey(url);
        emit sig_addSVGShapeData(bytes, name, materialId, materialType);
    });
}

void KLCanvasParseThread::slot_downloadImageData(QString materialId, MaterialType materialType, QString url,
                                                 QString name)
{
    serve([=] {
        const QByteArray bytes = CCosManager::instance()->downloadFileByFileKey(url).toUtf8();
        emit sig_imageDatas(bytes, name, materialId, materialType);
    });
}

void KLCanvasParseThread::slot_downloadFontData(QString path, QString fontId, QString fontName,
                                                QString fontStyleName)
{
    serve([=] {
        const QByteArray bytes = CCosManager::instance()->downloadBinaryFileByFileKey(path);
        emit sig_fontDatas(bytes, fontId, fontName, fontStyleName);
    });
}

void KLCanvasParseThread::slot_parseFontJson(QString fontId, QString url, QString name)
{
    Q_UNUSED(url)
    Q_UNUSED(name)
    serve([=] {
        auto* http = new KLHttp(this, true);
        connect(http, &KLHttp::signalReceiveResults, this,
                [this, http, fontId](const QString&, const QByteArray& reply) {
                    http->deleteLater();
                    serve([this, reply, fontId] { onQueryFileByFontId(reply, fontId); });
                });
        connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
            http->deleteLater();
            serve([this, error] {
                emit sig_parseDataErr();
                qCWarning(lcProject) << kFontQueryPath << ":" << error.left(500);
            });
        });
        http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
        http->post(QLatin1String(kFontQueryCode), Common::Instance()->getHost() + QLatin1String(kFontQueryPath),
                   QJsonObject{{QStringLiteral("fontId"), fontId}});
    });
}

void KLCanvasParseThread::onQueryFileByFontId(const QByteArray& reply, const QString& fontId)
{
    if (reply.size() > KLLoadFontTask::kMaxReplyBytes) {
        qCWarning(lcProject) << kFontQueryPath << ": the reply is too large";
        emit sig_parseDataErr();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        emit sig_parseDataErr();
        return;
    }
    const QJsonObject object = document.object();
    if (!object.value(QLatin1String("ok")).toBool()) {
        emit sig_parseDataErr();
        return;
    }

    QJsonObject payload;
    if (object.value(QLatin1String("encrypt")).toBool()) {
        const QByteArray plain = decipherBase64(object.value(QLatin1String("data")).toString().toUtf8(),
                                                KLKeySettings::requestKey(), KLKeySettings::requestIv());
        const QJsonDocument data = QJsonDocument::fromJson(plain, &error);
        if (error.error != QJsonParseError::NoError)
            qCWarning(lcProject) << "JSON parse error:" << error.errorString();
        else if (!data.isObject())
            qCWarning(lcProject) << "Decoded data is not a JSON object.";
        else
            payload = data.object();
    } else {
        payload = object.value(QLatin1String("data")).toObject();
    }

    const KLFontCache::FontRecord record = KLFontCache::recordFromJson(payload);
    if (record.id.isEmpty() || leavesFontRoot(record.name)) {
        qCWarning(lcProject) << kFontQueryPath << ": the reply names no usable font";
        emit sig_parseDataErr();
        return;
    }

    // No other task works in this font's folder until the load has ended.
    std::lock_guard<std::recursive_mutex> sameFont(KLLoadFontTask::sameFontLock(record.id));
    QString updateTime = record.updateTime;
    QString keptFolder;
    if (!checkUpdateInfo(record.id, record.name, updateTime, keptFolder)) {
        if (keptFolder.isEmpty()) {
            qCWarning(lcProject) << "font cache: no folder for font" << record.id;
            emit sig_parseDataErr();
            return;
        }
        KLLoadFontTask task;
        task.setTaskType(true);
        task.setFontId(record.id);
        task.setLoadStyle(keptFolder);
        task.setFontName(record.name);
        runFontTask(task, keptFolder, fontId, false);
        return;
    }

    QString styleName;
    const QByteArray bytes = KLLoadFontTask::downloadFirstStyle(record, styleName);
    if (bytes.isEmpty()) {
        qCDebug(lcProject) << kFontLogTag << "font download failed";
        emit sig_parseDataErr();
        return;
    }
    const QString folder = KLFontCache::folderPath(record.name, record.id);
    KLLoadFontTask task;
    task.setDisplayName(record.name);
    task.setFontId(record.id);
    task.setFileData(bytes);
    task.setFontName(record.name);
    task.setFontStyleName(styleName);
    runFontTask(task, folder, fontId, true);
}

void KLCanvasParseThread::runFontTask(KLLoadFontTask& task, const QString& folder, const QString& fontId,
                                      bool downloaded)
{
    connect(&task, &KLLoadFontTask::loadFontSuccess, this, &KLCanvasParseThread::loadFontSuccess,
            Qt::DirectConnection);
    connect(&task, &KLLoadFontTask::loadFontFail, this, [this, folder, downloaded] {
        if (downloaded)
            qCDebug(lcProject) << kFontLogTag << "parsing a non-default font failed";
        KLFontCache::deleteFontFolder(folder);
        emit sig_parseDataErr();
    }, Qt::DirectConnection);
    connect(&task, &KLLoadFontTask::sig_fontData, this, &KLCanvasParseThread::sig_fontData, Qt::DirectConnection);
    connect(&task, &KLLoadFontTask::sig_SVGFontData, this, &KLCanvasParseThread::sig_SVGFontData,
            Qt::DirectConnection);
    connect(&task, &KLLoadFontTask::sig_materialData, this, [this, fontId] {
        auto node = QSharedPointer<TextNode_JSON>::create();
        node->goodsInfo.append(GoodsInfo{fontId, MaterialFont});
        node->topicInfo.append(Common::Instance()->getTopic());
        emit sig_materialNodeData(node);
    }, Qt::DirectConnection);
    task.onLoadFont();
}

bool KLCanvasParseThread::checkUpdateInfo(const QString& fontId, const QString& fontName, QString& updateTime,
                                          QString& fontFolder)
{
    return KLFontCache::checkUpdateInfo(fontId, fontName, updateTime, fontFolder);
}
