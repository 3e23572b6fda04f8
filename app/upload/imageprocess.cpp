/*
 * Loads pictures and SVG files into IMAGE_DATA, cuts a region out from a given point, traces a
 * picture into SVG layers, uploads an SVG and runs an automatic cut-out on a remote service, with
 * results and errors going out as signals. The steps share fixed file names in one work directory,
 * so a later step overwrites the curImage.png of an earlier one. The cut-out is a small state
 * machine: m_stage 0 asks for a task, 1 polls it and 2 fetches the picture. Its stages share one
 * request object. m_active and m_converting are the stop flags, checked before a reply or a
 * conversion step is carried further.
 */
#include "imageprocess.h"
#include "fileutil.h"
#include "imagematting.h"
#include "imgloader.h"
#include "klaccountmanager.h"
#include "colorlayertracer.h"
#include "common.h"
#include "klhttp.h"
#include "klconfigmanager.h"
#include "octtree.h"
#include "svglimits.h"
#include "uploadlog.h"
#include "uploadreplies.h"
#include "uploadsvgrenderer.h"

#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>

namespace {

// The directory is looked up and, if need be, created on each call, so the path's parent is in
// place before a save.
QString workFile(const QString& name)
{
    return ImageProcess::workDir() + QLatin1Char('/') + name;
}

// An 8-bit R, G, B, A copy of an image read unchanged by OpenCV; empty when
// the layout is none the tracers take.
cv::Mat toRgba(const cv::Mat& image)
{
    // This copy shares its pixels with the input. The conversion below allocates a new buffer
    // because the depth changes, so the caller's image is not altered.
    cv::Mat eight = image;
    // Dividing by 257 maps the 16-bit range exactly onto 8 bits: 65535 becomes 255 and 25700
    // becomes 100.
    if (image.depth() == CV_16U)
        image.convertTo(eight, CV_8U, 1.0 / 257.0);
    else if (image.depth() != CV_8U)
        return cv::Mat();
    cv::Mat rgba;
    // OpenCV decodes colour as B, G, R, so the colour cases swap red and blue. Images with one or
    // three channels gain an opaque alpha of 255.
    switch (eight.channels()) {
    case 1: cv::cvtColor(eight, rgba, cv::COLOR_GRAY2RGBA); break;
    case 3: cv::cvtColor(eight, rgba, cv::COLOR_BGR2RGBA); break;
    case 4: cv::cvtColor(eight, rgba, cv::COLOR_BGRA2RGBA); break;
    default: return cv::Mat();
    }
    return rgba;
}

}

ImageProcess::ImageProcess(QObject* parent) : QObject(parent)
{
}

ImageProcess::~ImageProcess() = default;

// Only clears the flag. The conversion looks at it between tracer calls, so a call already running
// is finished first and its result is then not sent.
void ImageProcess::cancelConvert()
{
    m_converting = false;
}

bool ImageProcess::isConverting() const
{
    return m_converting;
}

QString ImageProcess::workDir()
{
    const QString dir = FileUtil::getAppdataDir() + QStringLiteral("/upload");
    if (!FileUtil::isDirExist(dir))
        FileUtil::createDir(dir);
    return dir;
}

// Clears each pixel of a that equals the pixel of b at the same place and keeps the others. The
// whole ARGB value must match: 0xFF102030 against itself becomes 0, against 0xFF102031 it stays.
// The result has the size of a, and pixels beyond the common area remain as they were.
QImage ImageProcess::subtractImage(const QImage& a, const QImage& b)
{
    // Both images need the same 32-bit layout, since the loop reads the scan lines as QRgb and
    // compares them as plain numbers.
    QImage result = a.convertToFormat(QImage::Format_ARGB32);
    const QImage other = b.convertToFormat(QImage::Format_ARGB32);
    const int height = qMin(result.height(), other.height());
    const int width = qMin(result.width(), other.width());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* otherRow = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (row[x] == otherRow[x])
                row[x] = 0;
        }
    }
    return result;
}

// Used for SVG read from a file; the tracers' output goes through renderOwnSvg instead.
QImage ImageProcess::renderSvg(const QByteArray& svg)
{
    return UploadSvgRenderer::render(svg, ImgLoader::kMaxSide);
}

QImage ImageProcess::renderOwnSvg(const QByteArray& svg)
{
    return UploadSvgRenderer::renderOwn(svg, ImgLoader::kMaxSide);
}

void ImageProcess::slot_loadLocalImage(QString filePath)
{
    IMAGE_DATA data;
    const QString basePath = workFile(QStringLiteral("baseImage.png"));
    const QString curPath = workFile(QStringLiteral("curImage.png"));
    ImgLoader::Problem problem = ImgLoader::Problem::None;
    const QImage image = ImgLoader::load(filePath, &problem);
    if (image.isNull()) {
        emit sig_queryError(problem == ImgLoader::Problem::Damaged
                                ? tr("The picture file is damaged: part of the picture is missing.")
                                : tr("cut_LoadingImgFailed"));
        return;
    }
    if (!image.save(basePath)) {
        qCWarning(lcUpload) << "save baseImage failed!";
        emit sig_queryError(tr("cut_LoadingImgFailed"));
        return;
    }
    if (!image.save(curPath)) {
        qCWarning(lcUpload) << "save curImage failed!";
        emit sig_queryError(tr("cut_LoadingImgFailed"));
        return;
    }
    const QFileInfo info(filePath);
    // Only the last dot splits the name: "a.b.png" gives the name "a.b" and the suffix "png".
    data.name = info.completeBaseName();
    data.suffix = info.suffix();
    data.baseImagePath = basePath;
    data.curImagePath = curPath;
    // QImage shares its pixels until one copy is written to, so holding the picture twice costs
    // one buffer at first.
    data.baseImage = image;
    data.curImage = image;
    data.svgPath = QStringLiteral("");
    data.isSvg = false;
    qCDebug(lcUpload) << "slot_loadLocalImage=== image size:" << image.width() << image.height();
    emit sig_imageConverResult(data);
}

void ImageProcess::slot_loadLocalSVG(QString filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > kMaxSvgFileBytes) {
        emit sig_queryError(tr("cut_LoadingImgFailed"));
        return;
    }
    IMAGE_DATA data;
    // One byte more than allowed is requested, so a file that grew after the size check still
    // shows as too large and takes the error path below instead of being cut short and rendered.
    data.svgData = file.read(kMaxSvgFileBytes + 1);
    const QImage image = data.svgData.size() > kMaxSvgFileBytes ? QImage() : renderSvg(data.svgData);
    if (image.isNull()) {
        emit sig_queryError(tr("cut_LoadingImgFailed"));
        return;
    }
    const QFileInfo info(filePath);
    data.name = info.completeBaseName();
    data.suffix = info.suffix();
    qCDebug(lcUpload) << "slot_loadLocalSVG=== image size:" << image.width() << image.height();
    const QString curPath = workFile(QStringLiteral("curImage.png"));
    if (!image.save(curPath, "PNG"))
        qCWarning(lcUpload) << "save curImage failed!";
    data.curImagePath = curPath;
    // Names the user's own file, not a copy in the work directory; baseImagePath is not set for an
    // SVG.
    data.svgPath = filePath;
    data.isSvg = true;
    data.curImage = image;
    data.baseImage = image;
    emit sig_imageConverResult(data);
}

// Works in three steps: mat a copy of the current picture, work out which pixels that removed,
// then clear those pixels in the current picture. Whenever there is nothing to do or matting gives
// no usable output, the data goes back unchanged, so the receiver still gets its answer.
void ImageProcess::slot_imageMatting(QPoint pt, IMAGE_DATA imageData)
{
    QImage current = imageData.curImage.convertToFormat(QImage::Format_ARGB32);
    if (current.isNull() || !current.rect().contains(pt)) {
        qCDebug(lcUpload) << "===============mat empty";
        emit sig_imageConverResult(imageData);
        return;
    }
    // ARGB32 lies in memory as B, G, R, A: OpenCV's own channel order.
    const cv::Mat wrapped(current.height(), current.width(), CV_8UC4, current.bits(),
                          size_t(current.bytesPerLine()));
    // The wrapper only points into current's buffer. The clone gives the matting its own pixels,
    // and current stays intact for the subtraction further down.
    cv::Mat source = wrapped.clone();
    cv::Mat output;
    imageMatting(source, output, cv::Point(pt.x(), pt.y()), 20, 20, false);
    if (output.empty() || output.type() != CV_8UC4) {
        emit sig_imageConverResult(imageData);
        return;
    }
    // The inner QImage borrows the Mat's memory, so copy() is needed to own the pixels
    // independently of the Mat.
    const QImage matted = QImage(output.data, output.cols, output.rows, int(output.step),
                                 QImage::Format_ARGB32).copy();
    const QString curPath = workFile(QStringLiteral("curImage.png"));
    matted.save(curPath, "PNG");

    // The removed region in the base image's colours; a cropped image has
    // no base of its size, so its own pixels stand in.
    const QImage base = imageData.baseImage.size() == current.size() ? imageData.baseImage : current;
    // Pixels the matting kept equal the base and become 0; those it removed differ and keep the
    // base's colour. With a base pixel of 0xFF336699 and a matted one of 0, removed holds
    // 0xFF336699.
    const QImage removed = subtractImage(base, matted);
    removed.save(workFile(QStringLiteral("subImage.png")), "PNG");

    // A removed pixel now equals the current one and is cleared, while a kept one is compared with
    // 0 and stays. Pixels already transparent from an earlier cut remain so, even where the base
    // has colour.
    const QImage result = subtractImage(current, removed);
    // The final picture replaces the file the data already refers to, so its path stays valid from
    // one cut to the next. Without such a path, it overwrites the intermediate matted picture.
    const QString target = imageData.curImagePath.isEmpty() ? curPath : imageData.curImagePath;
    result.save(target, "PNG");
    imageData.curImage = result;
    emit sig_imageConverResult(imageData);
}

void ImageProcess::slot_uploadSVG(QString name, QString filePath)
{
    auto* http = new KLHttp(this, true);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    // Encoding keeps the name within its own query parameter: "a&b" is sent as "a%26b" and does
    // not start a second one. The tolerant mode below leaves such escapes as they are.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(name));
    QUrl url(Common::Instance()->getHost() + QStringLiteral("/user/image/upload"));
    url.setQuery(QStringLiteral("userUploadType=6&name=") + encoded, QUrl::TolerantMode);
    connect(http, &KLHttp::signalReceiveResults, this,
            [this](const QString&, const QByteArray& body) { handleUploadReply(body); });
    connect(http, &KLHttp::signalHttpError, this, [this](const QString& error) {
        qCWarning(lcUpload) << "upload SVG failed:" << error;
        emit sig_queryError(tr("cut_NetworkAbnormality"));
    });
    http->uploadFile(QStringLiteral("HTTP_REQUEST_IMAGE_UPLOAD"), url.toString(), filePath);
}

// Signals in every case, also for an unreadable or refused reply; the receiver must look at the
// success flag. The raw body goes along as text.
void ImageProcess::handleUploadReply(const QByteArray& body)
{
    const UploadReply reply = readUploadReply(body);
    if (!reply.parsed)
        qCWarning(lcUpload) << "slot_uploadSVG_HTTP: reply is no JSON object";
    else if (!reply.success)
        qCWarning(lcUpload) << "upload SVG error: the server refused the upload";
    emit sig_uploadSvgDataSuccess(reply.success, reply.id, reply.fileUrl, reply.imageFileKey, QString::fromUtf8(body));
}

// The SVG text travels in svgData; svgPath only names a place in the work directory, and nothing
// is written there at this point. An empty colour becomes black.
IMAGE_DATA ImageProcess::toImageData(const QString& svg, const QString& color) const
{
    IMAGE_DATA data;
    data.svgPath = workFile(QStringLiteral("curSvg.svg"));
    data.svgData = svg.toUtf8();
    data.color = color.isEmpty() ? QStringLiteral("#000000") : color;
    data.curImage = renderOwnSvg(data.svgData);
    return data;
}

// A count of 0 or less gives one ink tracing, isSelectSingle gives one tracing with up to count
// colours, and otherwise there is one tracing for each number from 1 to count. With count 3, the
// receiver gets three single results as they are made and then a list of all three.
void ImageProcess::slot_imageConverToSVG(QString imagePath, int count, bool isSelectSingle)
{
    m_converting = true;
    QList<IMAGE_DATA> results;

    // The size comes from the header without decoding the pixels, so an oversized picture is
    // turned away before imread allocates memory for it.
    QImageReader header(imagePath);
    if (!ImgLoader::sizeAllowed(header.size())) {
        qCWarning(lcUpload) << "the picture to convert could not be read";
        return;
    }
    const cv::Mat source = cv::imread(imagePath.toStdString(), cv::IMREAD_UNCHANGED);
    if (source.empty()) {
        qCWarning(lcUpload) << "the picture to convert could not be read";
        return;
    }
    const cv::Mat rgba = toRgba(source);
    if (rgba.empty()) {
        emit sig_queryError(tr("Conversion failed"));
        return;
    }

    // One tracer call; an exception counts as no usable result. The
    // colour-layer calls of one request share one prepared picture.
    std::unique_ptr<ColorLayerTracer> layers;
    // asThePictureHas: as many colours as the picture has, at most colours.
    const auto trace = [&rgba, &layers](int colours, bool asThePictureHas) {
        std::vector<std::string> result;
        try {
            // The clone leaves rgba untouched by this tracer.
            if (colours == 0) {
                // Shapes drawn in light strong colours are ink too.
                result = OCTTree::getColorSVG(rgba.clone(), 128, false, 1, 1, 1, InkRule::GreyAndColour);
            } else {
                // Built at the first colour-layer call and kept by the enclosing function, so a
                // run over 1 to 5 colours prepares the picture once.
                if (!layers)
                    layers = std::make_unique<ColorLayerTracer>(rgba, 1);
                result = layers->trace(asThePictureHas ? layers->colourCount(colours) : colours, 1, 1);
            }
        } catch (const std::exception& e) {
            qCWarning(lcUpload) << "==================getSingleLayerSvg error" << e.what();
            result.clear();
        }
        return result;
    };
    // Expects exactly two strings, the SVG text and then its colour. Callers must check for a size
    // of 2 first, as a failed trace returns an empty vector.
    const auto take = [this, &results](const std::vector<std::string>& traced) {
        const IMAGE_DATA data = toImageData(QString::fromStdString(traced[0]),
                                            QString::fromStdString(traced[1]));
        results.append(data);
        return data;
    };

    if (count <= 0) {
        const auto traced = trace(0, false);
        if (traced.size() != 2) {
            emit sig_queryError(tr("Conversion failed"));
            return;
        }
        emit sig_imageConverResult(take(traced));
    } else if (isSelectSingle) {
        if (!m_converting)
            return;
        const auto traced = trace(count, true);
        if (traced.size() != 2) {
            emit sig_queryError(tr("Conversion failed"));
            return;
        }
        const IMAGE_DATA data = take(traced);
        // Checked again because the conversion may have been cancelled while the tracer was
        // running.
        if (m_converting)
            emit sig_imageConverResult(data);
    } else {
        for (int i = 1; i <= count; ++i) {
            if (!m_converting)
                return;
            const auto traced = trace(i, false);
            // One failed colour count ends the whole run: results already sent stand, but the
            // closing list is not emitted.
            if (traced.size() != 2) {
                emit sig_queryError(tr("Conversion failed"));
                return;
            }
            const IMAGE_DATA data = take(traced);
            if (m_converting)
                emit sig_imageConverResult(data);
        }
    }
    if (m_converting)
        emit sig_imageToSVGResult(results);
}

void ImageProcess::initAutoCutHttp()
{
    // A fresh request object per request: deleting the old one drops its
    // replies, so nothing of a cancelled request arrives later.
    if (m_pCutOutHttp)
        m_pCutOutHttp->deleteLater();
    auto* http = new KLHttp(this, false);
    http->setMaxReplyBytes(kMaxCutOutResultBytes);
    // The lambda keeps the pointer of its own request, which lets the handlers compare it with
    // m_pCutOutHttp and ignore a request that has been replaced.
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http](const QString&, const QByteArray& body) { handleCutOutReply(http, body); });
    connect(http, &KLHttp::signalHttpError, this,
            [this, http](const QString& error) { handleCutOutError(http, error); });
    m_pCutOutHttp = http;
    // Created at the first query and reused afterwards, so its timeout is connected only once.
    if (!m_pCutOutTimer) {
        m_pCutOutTimer = new QTimer(this);
        m_pCutOutTimer->setSingleShot(true);
        connect(m_pCutOutTimer, &QTimer::timeout, this, [this] {
            qCInfo(lcUpload) << "the cut-out result did not arrive in time";
            m_timedOut = true;
            endCutOut(tr("cut_NetworkAbnormality"));
        });
    }
}

void ImageProcess::stopCutOutTimer()
{
    if (m_pCutOutTimer)
        m_pCutOutTimer->stop();
}

// The common exit for failures and timeouts. All state is cleared before the signal, so a directly
// connected receiver may start a new query at once without its fresh request being deleted here.
void ImageProcess::endCutOut(const QString& error)
{
    m_active = false;
    stopCutOutTimer();
    if (m_pCutOutHttp) {
        // Deletion is deferred because this can run inside a signal handler of the same request
        // object.
        m_pCutOutHttp->deleteLater();
        m_pCutOutHttp = nullptr;
    }
    emit sig_queryError(error);
}

void ImageProcess::stopQuery()
{
    // The atomic exchange lets only one caller through; a second stop, or one after the job has
    // ended, does nothing and emits nothing.
    if (!m_active.exchange(false))
        return;
    // The timer and the request object live on the worker's thread.
    QMetaObject::invokeMethod(this, [this] {
        stopCutOutTimer();
        if (m_pCutOutHttp) {
            m_pCutOutHttp->deleteLater();
            m_pCutOutHttp = nullptr;
        }
    }, Qt::QueuedConnection);
    // Sent at once with an empty text, without waiting for the queued cleanup. A reply that
    // arrives before that cleanup is dropped by the handlers, since m_active is already false.
    emit sig_queryError(QString());
}

void ImageProcess::queryAutoCutOutKey(QString filePath)
{
    m_serviceBase = Kalvo::KLConfigManager::instance()->host(QStringLiteral("segmentation"));
    m_timedOut = false;
    m_taskId.clear();
    if (m_serviceBase.isEmpty()) {
        qCWarning(lcUpload) << "queryAutoCutOutKey: no segmentation service is configured";
        m_active = false;
        stopCutOutTimer();
        emit sig_queryError(tr("The automatic cut-out service is not set up."));
        return;
    }
    initAutoCutHttp();
    m_active = true;
    m_stage = 0;
    // The limit spans the task request and all polls together; a new poll does not restart it. It
    // is stopped once a result is reported.
    m_pCutOutTimer->start(m_cutOutLimitMs);
    const QJsonObject body{{QStringLiteral("image_file"), filePath}, {QStringLiteral("sync"), QStringLiteral("0")}};
    m_pCutOutHttp->postImage(QStringLiteral("HTTP_REQUEST_IMAGE_AUTO_CUTOUT_TASKID_QUERY"),
                             m_serviceBase + QStringLiteral("/api/tasks/visual/segmentation"), body);
}

// Called with the new task id and again after each poll that reports neither a result nor a known
// failure. The id is remembered so that the next poll can repeat it.
void ImageProcess::queryAutoCutOutData(QString takeId)
{
    if (!m_active || !m_pCutOutHttp) {
        stopCutOutTimer();
        return;
    }
    m_stage = 1;
    if (m_timedOut)
        return;
    m_taskId = takeId;
    // Encoding keeps the id a single path segment: "a/b" becomes "a%2Fb".
    m_pCutOutHttp->getImage(QStringLiteral("HTTP_REQUEST_IMAGE_AUTO_CUTOUT_DATA_QUERY"),
                            m_serviceBase + QStringLiteral("/api/tasks/visual/segmentation/")
                                + QString::fromLatin1(QUrl::toPercentEncoding(takeId)));
}

void ImageProcess::queryAutoCutOutImage(QString imgUrl)
{
    if (!m_active || !m_pCutOutHttp)
        return;
    // Only the configured service's own host, over https or on loopback.
    const QUrl base(m_serviceBase);
    // A relative address is completed from the service's: "/out/1.png" takes its scheme and host.
    // An absolute one keeps its own host and has to pass the comparison below.
    const QUrl url = base.resolved(QUrl(imgUrl));
    // QHostAddress parses numeric addresses only, so "localhost" has to be matched by name.
    const bool loopback = QHostAddress(url.host()).isLoopback() || url.host() == QLatin1String("localhost");
    if (url.host().compare(base.host(), Qt::CaseInsensitive) != 0
        || !(url.scheme() == QLatin1String("https") || (loopback && url.scheme() == QLatin1String("http")))) {
        qCWarning(lcUpload) << "queryAutoCutOutImage: result address refused, not on the service's host";
        endCutOut(tr("cut_NetworkAbnormality"));
        return;
    }
    m_stage = 2;
    m_pCutOutHttp->get(QStringLiteral("HTTP_REQUEST_IMAGE_ID_QUERY"), url.toString());
}

// Handles the replies of all three stages, told apart by m_stage: in stage 2 the body is the
// picture itself, before that it is JSON. Replies of a replaced or stopped request are ignored.
void ImageProcess::handleCutOutReply(KLHttp* http, const QByteArray& body)
{
    if (http != m_pCutOutHttp || !m_active)
        return;
    if (m_stage == 2) {
        stopCutOutTimer();
        // Decoded no larger than a loaded picture: the page edits at that size.
        const QImage image = ImgLoader::decodeBytes(body, ImgLoader::kMaxSide);
        if (image.isNull()) {
            qCWarning(lcUpload) << "queryAutoCutOutImage: the result is no picture within the size limit";
            endCutOut(tr("cut_LoadingImgFailed"));
            return;
        }
        const QString path = workFile(QStringLiteral("curImage.png"));
        image.save(path, "PNG");
        // The job is closed before the signal, as in endCutOut, so the receiver can start another
        // one.
        m_active = false;
        http->deleteLater();
        m_pCutOutHttp = nullptr;
        emit sig_updateImageData(image, path);
        return;
    }
    const CutOutReply reply = readCutOutReply(body);
    if (!reply.parsed) {
        qCWarning(lcUpload) << "ImageProcess_HTTP: stage" << m_stage << "reply is no JSON object";
        endCutOut(tr("cut_NetworkAbnormality"));
        return;
    }
    if (m_stage == 0) {
        if (reply.taskId.isEmpty()) {
            qCWarning(lcUpload) << "queryAutoCutOutKey: the reply names no task";
            endCutOut(tr("cut_NetworkAbnormality"));
            return;
        }
        qCDebug(lcUpload) << "queryAutoCutOutKey task id received";
        queryAutoCutOutData(reply.taskId);
        return;
    }
    const QString image = reply.image;
    const int state = reply.state;
    // A named picture counts as finished whatever the state says, and this is tested before the
    // failure codes.
    if (state == 1 || !image.isEmpty()) {
        stopCutOutTimer();
        queryAutoCutOutImage(image);
        return;
    }
    static const QMap<int, const char*> failures{
        {-1, "cut-out task failed"},
        {-2, "cut-out task done, but its result picture was not stored"},
        {-3, "the service could not fetch the source picture"},
        {-5, "the picture is over 15 MB"},
        {-7, "the picture file is invalid (damaged or of a wrong format)"},
        {-8, "the cut-out took longer than its 30 s limit"},
    };
    // The reason goes to the log only, and the receiver gets an empty text. A state outside the
    // table, such as 0, leads to another poll.
    if (failures.contains(state)) {
        qCWarning(lcUpload) << failures.value(state);
        endCutOut(QString());
        return;
    }
    queryAutoCutOutData(m_taskId);
}

void ImageProcess::handleCutOutError(KLHttp* http, const QString& error)
{
    if (http != m_pCutOutHttp || !m_active)
        return;
    // The order must follow the values of m_stage, which serves as the index; qBound keeps it
    // within the three entries.
    static const char* const steps[] = {"queryAutoCutOutKey:", "queryAutoCutOutData:", "queryAutoCutOutImage:"};
    qCWarning(lcUpload) << steps[qBound(0, m_stage, 2)] << error;
    endCutOut(tr("cut_NetworkAbnormality"));
}
