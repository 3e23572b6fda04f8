/*
 * Converts a picture file to SVG along one of three paths picked by the style type, and answers by
 * signal. The slot normalises the path, calls the conversion and turns an OpenCV exception into a
 * failed answer. Pixels pass from QImage to cv::Mat and back through deep copies, so no matrix
 * outlives the image memory it was made from.
 */
#include "aiimageprocess.h"

#include "ailog.h"
#include "imagesvgtracer.h"
#include "imgloader.h"
#include "octtree.h"
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QUrl>
#include <opencv2/imgproc.hpp>

AiImageProcess::AiImageProcess(QObject* parent)
    : QObject(parent)
{
}

// The three 32-bit formats already lie in memory as B, G, R, A on little-endian machines and are
// taken unchanged; other formats are converted first. Premultiplied colours stay premultiplied.
cv::Mat AiImageProcess::imageToMat(const QImage& image)
{
    if (image.isNull())
        return cv::Mat();
    const QImage::Format format = image.format();
    const QImage source = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied
        ? image
        : image.convertToFormat(QImage::Format_ARGB32);
    // This header only borrows the pixels of the local image, with its row stride. The clone is
    // needed because that image may be freed on return.
    const cv::Mat wrapped(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()),
                          size_t(source.bytesPerLine()));
    return wrapped.clone();
}

QImage AiImageProcess::matToImage(const cv::Mat& mat)
{
    if (mat.empty())
        return QImage();
    cv::Mat work = mat.clone();
    // Floats are taken as 0 to 1 and scaled to bytes, so 1.0 becomes 255 and larger values
    // saturate. Other depths, such as 16-bit, give a null image.
    if (work.depth() == CV_32F)
        work.convertTo(work, CV_8U, 255, 0);
    if (work.depth() != CV_8U)
        return QImage();
    cv::Mat bgra;
    switch (work.channels()) {
    case 1:
        cv::cvtColor(work, bgra, cv::COLOR_GRAY2BGRA);
        break;
    case 3:
        cv::cvtColor(work, bgra, cv::COLOR_BGR2BGRA);
        break;
    case 4:
        bgra = work;
        break;
    default:
        return QImage();
    }
    QImage image(bgra.cols, bgra.rows, QImage::Format_ARGB32);
    // Copied row by row, since the two sides may pad their rows differently.
    for (int y = 0; y < bgra.rows; ++y)
        memcpy(image.scanLine(y), bgra.ptr(y), size_t(bgra.cols) * 4);
    return image;
}

namespace {

// The picture as R, G, B, A for the tracers; empty when it cannot be read
// or is beyond the loader's size rules.
cv::Mat loadRgba(const QString& path)
{
    const QImage image = ImgLoader::load(path);
    if (image.isNull())
        return cv::Mat();
    const cv::Mat bgra = AiImageProcess::imageToMat(image);
    cv::Mat rgba;
    cv::cvtColor(bgra, rgba, cv::COLOR_BGRA2RGBA);
    return rgba;
}

// The traced outlines carry the cut type Cut in their ids, as the pen
// tracer's strokes carry Pen: the canvas reads its cut type from the id.
// The transparent stand-in of a picture with nothing traced stays unmarked.
QByteArray markedAsCut(QByteArray svg)
{
    static const QByteArray traced = QByteArrayLiteral("<path d=");
    static const QByteArray marked = QByteArrayLiteral("<path id=\"outline_ct_jc\" d=");
    static const QByteArray dark = QByteArrayLiteral("fill=\"#000000\"");
    // Walks the path tags in order and marks those with a black fill. Other fills keep their text,
    // and a tag without a closing ">" ends the walk.
    int at = svg.indexOf(traced);
    while (at >= 0) {
        const int end = svg.indexOf('>', at);
        if (end < 0)
            break;
        if (svg.mid(at, end - at).contains(dark)) {
            svg.replace(at, traced.size(), marked);
            // Steps over the inserted text, so the search goes on in the rest of the same
            // document.
            at += marked.size();
        } else {
            at = end;
        }
        at = svg.indexOf(traced, at);
    }
    return svg;
}

}

// Sets ok to true only on the way to returning SVG; an unreadable picture or an unknown type gives
// empty bytes and false.
QByteArray AiImageProcess::convert(const QString& path, int type, bool* ok)
{
    *ok = false;
    if (type == 0 || type == 1) {
        const cv::Mat rgba = loadRgba(path);
        if (rgba.empty()) {
            qCDebug(lcAi) << "AI image to SVG: the image failed to load";
            return {};
        }
        if (type == 0) {
            const std::vector<std::string> texts = OCTTree::getColorSVG(rgba, 200, false, 10, 1, 1);
            // Exactly two texts are expected from the tracer and the first is used; another count
            // is treated as failure.
            if (texts.size() != 2)
                return {};
            *ok = true;
            return markedAsCut(QString::fromStdString(texts.front()).toLatin1());
        }
        *ok = true;
        return QString::fromStdString(ImageSvgTracer::traceToSvg(rgba)).toLatin1();
    }
    if (type == 2) {
        const QImage loaded = ImgLoader::load(path);
        if (loaded.isNull()) {
            qCDebug(lcAi) << "AI image to SVG: load failed";
            return {};
        }
        const QImage image = matToImage(OCTTree::cutOutForeground(imageToMat(loaded)));
        if (image.isNull())
            return {};
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(image.size());
        // A view box equal to the pixel size makes one SVG unit one pixel.
        generator.setViewBox(QRect(0, 0, image.width(), image.height()));
        QPainter painter(&generator);
        painter.drawImage(QPoint(0, 0), image);
        // Ending the painter makes the generator write out the document, so it must come before
        // the buffer closes and the bytes are returned.
        painter.end();
        buffer.close();
        *ok = true;
        return bytes;
    }
    qCWarning(lcAi) << "AI image to SVG: no conversion for style type" << type;
    return {};
}

void AiImageProcess::slot_imageConverToSVG(QString imagePath, int type, qlonglong styleId, QString key)
{
    qCDebug(lcAi) << "AI image to SVG, style type" << type;
    QString path = imagePath;
    if (path.startsWith(QLatin1String("file://")))
        path = QUrl(path).toLocalFile();
    bool ok = false;
    QByteArray svg;
    try {
        svg = convert(path, type, &ok);
    } catch (const cv::Exception& error) {
        qCWarning(lcAi) << "AI image to SVG failed:" << error.what();
        // Needed because the centre-line branch sets ok before it traces, so a throw there arrives
        // with ok already true.
        ok = false;
        svg.clear();
    }
    // A failure leaves the previous successful result in place.
    if (ok)
        m_lastSvg = svg;
    emit sig_imageToSVGResult(ok ? svg : QByteArray(), ok, styleId, key);
}
