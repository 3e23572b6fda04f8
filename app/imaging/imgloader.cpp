#include "imgloader.h"
#include "logcategories.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <libheif/heif.h>

namespace {

constexpr int kMaxSide = 2000;

// The libheif objects of one decode, released in reverse order on every path.
struct HeifDecode
{
    heif_context* context = nullptr;
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;

    ~HeifDecode()
    {
        if (image)
            heif_image_release(image);
        if (handle)
            heif_image_handle_release(handle);
        if (context)
            heif_context_free(context);
    }
};

bool heifFailed(const heif_error& error, int line)
{
    if (error.code == heif_error_Ok)
        return false;
    qCDebug(lcImaging) << "ImgLoader::loadHeic" << line << int(error.code) << int(error.subcode)
             << (error.message ? error.message : "");
    return true;
}

QByteArray fileHead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(10) : QByteArray();
}

// Qt's GIF reader spends seconds and hundreds of megabytes on a logical
// screen of zero width; only well-formed GIF headers with a real screen
// within the cap reach it. Bytes that are no GIF pass.
bool gifHeaderAcceptable(const QByteArray& head)
{
    if (!head.startsWith("GIF"))
        return true;
    if (head.size() < 10 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return false;
    const auto byte = [&head](int i) { return int(uchar(head.at(i))); };
    return ImgLoader::sizeAllowed(QSize(byte(6) | byte(7) << 8, byte(8) | byte(9) << 8));
}

// Qt reports a GIF's frame size, but decodes every frame onto the logical
// screen the header declares; the larger of the two is what decoding costs.
QSize withGifScreen(const QByteArray& head, const QSize& frame)
{
    if (head.size() < 10 || !head.startsWith("GIF8"))
        return frame;
    const auto byte = [&head](int i) { return int(uchar(head.at(i))); };
    const QSize screen(byte(6) | byte(7) << 8, byte(8) | byte(9) << 8);
    if (!frame.isValid())
        return frame;
    return qint64(screen.width()) * screen.height() > qint64(frame.width()) * frame.height()
        ? screen
        : frame;
}

} // namespace

bool ImgLoader::sizeAllowed(const QSize& size)
{
    return size.width() > 0 && size.height() > 0
        && qint64(size.width()) * qint64(size.height()) <= maxPixels();
}

QSize ImgLoader::headerSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QSize();
    if (!gifHeaderAcceptable(bytes))
        return QSize();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return withGifScreen(bytes, reader.size());
}

QImage ImgLoader::load(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("heic"))
        return loadHeic(path);
    if (suffix == QLatin1String("gif"))
        return loadGifFirstFrame(path);

    bool supported = false;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats) {
        if (QString::fromLatin1(format).toLower() == suffix) {
            supported = true;
            break;
        }
    }
    if (!supported)
        return QImage();

    const QByteArray head = fileHead(path);
    if (!gifHeaderAcceptable(head))
        return QImage();
    QImageReader reader;
    reader.setDecideFormatFromContent(true);
    reader.setFileName(path);

    const QSize stored = reader.size();
    // The header must declare a size we accept: a picture of unknown size
    // could allocate anything while decoding.
    if (!sizeAllowed(withGifScreen(head, stored))) {
        if (stored.isValid())
            qCDebug(lcImaging) << "Image refused, too many pixels:" << stored;
        return QImage();
    }
    const int w = stored.width();
    const int h = stored.height();
    const double ratio = double(w) / double(h);
    QSize scaled;
    if (w >= h && w > kMaxSide)
        scaled = QSize(kMaxSide, qMax(1, int(kMaxSide / ratio)));
    else if (w < h && h > kMaxSide)
        scaled = QSize(qMax(1, int(kMaxSide * ratio)), kMaxSide);
    if (scaled.isValid())
        reader.setScaledSize(scaled);

    if (!reader.canRead())
        return QImage();
    qCDebug(lcImaging) << stored << scaled;

    QImage image;
    if (reader.read(&image)) {
        qCDebug(lcImaging) << "Image load success!";
        return image;
    }
    qCDebug(lcImaging) << QString("Image load failed, last error:%1\n").arg(reader.errorString())
             << int(reader.error());
    return QImage();
}

QImage ImgLoader::loadHeic(const QString& path)
{
    HeifDecode heif;
    heif.context = heif_context_alloc();
    if (!heif.context)
        return QImage();

    const QByteArray file = path.toUtf8();
    if (heifFailed(heif_context_read_from_file(heif.context, file.constData(), nullptr), __LINE__))
        return QImage();
    if (heifFailed(heif_context_get_primary_image_handle(heif.context, &heif.handle), __LINE__))
        return QImage();

    const int width = heif_image_handle_get_width(heif.handle);
    const int height = heif_image_handle_get_height(heif.handle);
    if (!sizeAllowed(QSize(width, height))) {
        qCDebug(lcImaging) << "ImgLoader::loadHeic" << __LINE__ << "image refused, size" << width << height;
        return QImage();
    }
    if (heifFailed(heif_decode_image(heif.handle, &heif.image, heif_colorspace_RGB,
                                     heif_chroma_interleaved_RGB, nullptr),
                   __LINE__))
        return QImage();

    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(heif.image, heif_channel_interleaved, &stride);
    // The decoded plane must hold the handle's size; anything else is a
    // broken file, not a picture to read past.
    if (!plane || heif_image_get_width(heif.image, heif_channel_interleaved) < width
        || heif_image_get_height(heif.image, heif_channel_interleaved) < height
        || stride < width * 3) {
        qCDebug(lcImaging) << "ImgLoader::loadHeic" << __LINE__ << "decoded plane does not match the image";
        return QImage();
    }
    return QImage(plane, width, height, stride, QImage::Format_RGB888).copy();
}

QImage ImgLoader::loadGifFirstFrame(const QString& path)
{
    const QByteArray head = fileHead(path);
    if (!gifHeaderAcceptable(head))
        return QImage();
    QImageReader reader(path, QByteArray());
    if (!sizeAllowed(withGifScreen(head, reader.size())))
        return QImage();
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        // Qt's GIF reader has no random access; reading in order reaches
        // frame i all the same.
        reader.jumpToImage(i);
        const QImage frame = reader.read();
        if (!frame.isNull())
            return frame.copy();
    }
    return QImage();
}
