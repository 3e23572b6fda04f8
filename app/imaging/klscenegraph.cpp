/*
 * Puts a logo onto bundled product photos and hands the results to the page as a JSON array of PNG
 * data URIs. A request picks up the logo over HTTP, and the reply handler decodes it into m_logo,
 * looks up which products to show, draws on each photo in turn and sends the list once. A second
 * path downloads a picture straight into m_logo. Failed loads travel as empty matrices, which are
 * skipped rather than raised as errors.
 */
#include "klscenegraph.h"

#include "imagedecode.h"
#include "imgloader.h"
#include "photodistortion.h"

#include "klaccountmanager.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "logcategories.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaType>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <vector>

// Stays outside any namespace because Q_INIT_RESOURCE declares an external function, which would
// otherwise be looked up inside that namespace and fail to link.
static void initPhotoResources()
{
    Q_INIT_RESOURCE(application_photo);
}

namespace {

// The position here is the product index used in the photo tables and passed to
// PhotoDistortion::stick, so a reordering must be matched in both. The range check in
// onGetPhotoList repeats the length 8.
const char* const kProductPhotos[8] = {
    ":/images/application_photo/tumbler.png",  ":/images/application_photo/pillow.png",
    ":/images/application_photo/notebook.png", ":/images/application_photo/bag.png",
    ":/images/application_photo/clothing.png", ":/images/application_photo/drop.png",
    ":/images/application_photo/card.png",     ":/images/application_photo/phone.png",
};

void sendPhotoList(const QString& payload)
{
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"),
                                        QStringLiteral("getPhotoList"), payload);
}

} // namespace

KLSceneGraph* KLSceneGraph::instance()
{
    static KLSceneGraph graph;
    return &graph;
}

KLSceneGraph::KLSceneGraph(QObject* parent)
    : QObject(parent)
{
    initPhotoResources();
    // Qt can pass a reply pointer through a queued connection only once its type is registered.
    qRegisterMetaType<QNetworkReply*>("QNetworkReply*");
    connect(this, &KLSceneGraph::sigGetPhoto, this, &KLSceneGraph::getPhotoList);
}

KLSceneGraph::~KLSceneGraph()
{
    qCDebug(lcImaging) << "KLSceneGraph delete";
}

// Maps an operate type to the product indices to show, in page order. The tables differ only in
// that 40 and 41 are swapped: type 40 gives 6, 2 (card, notebook) in table 0 but 7, 0 (phone,
// tumbler) in table 1.
void KLSceneGraph::initPhotoTables()
{
    m_photoTable0.clear();
    m_photoTable1.clear();
    m_photoTable0.insert(38, {3, 0, 1, 4, 7});
    m_photoTable0.insert(39, {6, 2, 1, 4, 7});
    m_photoTable0.insert(40, {6, 2});
    m_photoTable0.insert(41, {7, 0});
    m_photoTable1.insert(38, {3, 0, 1, 4, 7});
    m_photoTable1.insert(39, {6, 2, 1, 4, 7});
    m_photoTable1.insert(40, {7, 0});
    m_photoTable1.insert(41, {6, 2});
}

void KLSceneGraph::getPhotoList(QString logo, int operateTypeId, int type)
{
    initPhotoTables();
    auto* http = new KLHttp(this, false);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    // One result per request; the request object goes once it has answered,
    // so repeated requests do not pile up.
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http, operateTypeId, type](QString, QByteArray data) {
                http->deleteLater();
                onGetPhotoList(QString::fromLatin1(data.toBase64()), operateTypeId, type);
            });
    connect(http, &KLHttp::signalHttpError, this, [http](QString) {
        // Deletion is deferred because this runs inside a signal of the same object.
        http->deleteLater();
        qCDebug(lcImaging) << "get img error";
        // The page gets an empty string here, not an empty JSON array, and m_logo keeps its
        // earlier value.
        sendPhotoList(QString());
    });
    http->get(QStringLiteral("HTTP_REQUEST_IMAGE_GET"), logo);
}

void KLSceneGraph::onGetPhotoList(QString logo, int operateTypeId, int type)
{
    // This overwrites m_logo even when decoding fails; every product is then skipped and the page
    // receives an empty array.
    m_logo = decodeImageBytes(QByteArray::fromBase64(logo.toUtf8()));
    if (m_logo.empty())
        qCDebug(lcImaging) << "Failed to decode image!";

    QVector<int> products;
    try {
        const QMap<int, QVector<int>>* table = nullptr;
        if (type == 0)
            table = &m_photoTable0;
        else if (type == 1)
            table = &m_photoTable1;
        // A type other than 0 or 1 leaves the table null, so no products are chosen but a reply
        // still goes out.
        if (table) {
            const auto it = table->constFind(operateTypeId);
            if (it == table->constEnd())
                qCDebug(lcImaging) << "OperationType not found for operateTypeId: " << operateTypeId;
            else
                products = it.value();
        }
    } catch (const std::exception& e) {
        qCDebug(lcImaging) << "Exception: " << e.what();
    }
    qCDebug(lcImaging) << products.size() << products;

    QJsonArray photos;
    for (int index : products) {
        cv::Mat photo;
        // An index outside the array leaves the photo empty, and the check below drops it.
        if (index >= 0 && index < 8)
            photo = imageToMat(QImage(QString::fromLatin1(kProductPhotos[index])));
        qCDebug(lcImaging) << "Channels: " << photo.channels() << photo.empty();
        if (photo.empty() || m_logo.empty()) {
            qCWarning(lcImaging) << "Skipping: image or m_logo is empty";
            continue;
        }
        try {
            PhotoDistortion::stick(photo, m_logo, index);
        } catch (const cv::Exception& e) {
            qCWarning(lcImaging) << "PhotoDistortion::stick: OpenCV exception -" << e.what();
        } catch (const std::exception& e) {
            qCWarning(lcImaging) << "PhotoDistortion::stick: std::exception -" << e.what();
        } catch (...) {
            qCWarning(lcImaging) << "PhotoDistortion::stick: Unknown exception occurred.";
        }
        // An encoding failure yields an empty string and adds no entry, so the array can be
        // shorter than the product list and its positions do not identify products.
        const QString url = matToBase64(photo);
        if (!url.isEmpty())
            photos.append(url);
    }
    sendPhotoList(QString::fromUtf8(QJsonDocument(photos).toJson(QJsonDocument::Indented)));
}

QString KLSceneGraph::matToBase64(cv::Mat mat)
{
    if (mat.empty()) {
        qCWarning(lcImaging) << "matToBase64: Input mat is empty.";
        return QString();
    }
    try {
        std::vector<uchar> buffer;
        if (!cv::imencode(".png", mat, buffer)) {
            qCWarning(lcImaging) << "matToBase64: imencode failed.";
            return QString();
        }
        const QByteArray bytes(reinterpret_cast<const char*>(buffer.data()), int(buffer.size()));
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
    } catch (const cv::Exception& e) {
        qCWarning(lcImaging) << "matToBase64: OpenCV exception -" << e.what();
    } catch (const std::exception& e) {
        qCWarning(lcImaging) << "matToBase64: std::exception -" << e.what();
    } catch (...) {
        qCWarning(lcImaging) << "matToBase64: Unknown exception occurred.";
    }
    return QString();
}

// 32-bit QImage pixels lie in memory as B, G, R, A on little-endian machines, which is OpenCV's
// channel order, so rows can be copied as raw bytes.
cv::Mat KLSceneGraph::imageToMat(QImage image)
{
    if (image.isNull())
        return cv::Mat();
    // Other layouts (16-bit, indexed, 24-bit) are brought to 32 bits first,
    // so every scan line fits one matrix row.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    cv::Mat mat(image.height(), image.width(), CV_8UC4);
    // Taking the smaller stride keeps the copy inside both rows; at 300 pixels wide each is 1200
    // bytes.
    const size_t rowBytes = std::min(size_t(image.bytesPerLine()), mat.step[0]);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(mat.ptr(y), image.constScanLine(y), rowBytes);
    cv::cvtColor(mat, mat, cv::COLOR_BGR2BGRA);
    return mat;
}

// Returns before the download ends; m_logo changes only in onDownloadFinished.
void KLSceneGraph::downloadImage(QString url)
{
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &KLSceneGraph::onDownloadFinished);
    manager->get(QNetworkRequest(QUrl(url)));
}

void KLSceneGraph::onDownloadFinished(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcImaging) << "Download error:" << reply->errorString();
    } else {
        const QByteArray bytes = reply->readAll();
        QImage image;
        // The declared size is checked before decoding to bound memory: 20000 x 6000 is 120
        // million pixels, above the 100 million limit, so the image stays null. On failure the
        // earlier m_logo is kept.
        if (ImgLoader::sizeAllowed(ImgLoader::headerSize(bytes)))
            image = QImage::fromData(bytes, "PNG");
        if (image.isNull())
            qCDebug(lcImaging) << "Failed to convert data to QImage.";
        else
            m_logo = imageToMat(image);
    }
    // The receiver of finished owns the reply, and it must outlive this slot, hence the deferred
    // delete on both branches.
    reply->deleteLater();
}
