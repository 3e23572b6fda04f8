#include "imgloader.h"
#include "logcategories.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <libheif/heif.h>

namespace {

constexpr int kMaxSide = ImgLoader::kMaxSide;
constexpr int kHeadBytes = 32;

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
    return file.open(QIODevice::ReadOnly) ? file.read(kHeadBytes) : QByteArray();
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

void report(ImgLoader::Problem* problem, ImgLoader::Problem value)
{
    if (problem)
        *problem = value;
}

bool isJpeg(const QByteArray& head)
{
    return head.startsWith("\xff\xd8\xff");
}

// A PNG whose header says its rows are interlaced (Adam7): Qt's reader then
// decodes it whole before scaling.
bool interlacedPng(const QByteArray& head)
{
    return head.size() > 28 && head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR"
        && head.at(28) != 0;
}

// The size a picture of size stored is read at: the longer side at most maxSide.
QSize cappedSize(const QSize& stored, int maxSide)
{
    const int w = stored.width();
    const int h = stored.height();
    const double ratio = double(w) / double(h);
    if (w >= h && w > maxSide)
        return QSize(maxSide, qMax(1, int(maxSide / ratio)));
    if (w < h && h > maxSide)
        return QSize(qMax(1, int(maxSide * ratio)), maxSide);
    return QSize();
}

// Reads the picture the reader is set up for, capped to maxSide; head is the
// start of its bytes. device, when given, is read again for the JPEG end.
QImage readCapped(QImageReader& reader, const QByteArray& head, int maxSide, QIODevice* device,
                  ImgLoader::Problem* problem)
{
    report(problem, ImgLoader::Problem::Unreadable);
    if (!gifHeaderAcceptable(head))
        return QImage();
    const QSize stored = reader.size();
    // The header must declare a size we accept: a picture of unknown size
    // could allocate anything while decoding.
    if (!ImgLoader::sizeAllowed(withGifScreen(head, stored))) {
        if (stored.isValid()) {
            qCDebug(lcImaging) << "Image refused, too many pixels:" << stored;
            report(problem, ImgLoader::Problem::TooLarge);
        }
        return QImage();
    }
    const QSize scaled = cappedSize(stored, maxSide);
    const bool scalesWhileDecoding =
        (isJpeg(head) || head.startsWith("\x89PNG")) && !interlacedPng(head);
    if (scaled.isValid() && !scalesWhileDecoding
        && qint64(stored.width()) * stored.height() > ImgLoader::maxWholePixels()) {
        qCDebug(lcImaging) << "Image refused, decoded whole it would take" << stored;
        report(problem, ImgLoader::Problem::TooLarge);
        return QImage();
    }
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    if (!reader.canRead())
        return QImage();
    if (device && isJpeg(head)) {
        const qint64 at = device->pos();
        const bool complete = device->seek(0) && ImgLoader::jpegComplete(device);
        device->seek(at);
        if (!complete) {
            qCDebug(lcImaging) << "Image refused: the JPEG data ends before its end marker";
            report(problem, ImgLoader::Problem::Damaged);
            return QImage();
        }
    }
    qCDebug(lcImaging) << stored << scaled;

    QImage image;
    if (reader.read(&image)) {
        qCDebug(lcImaging) << "Image load success!";
        report(problem, ImgLoader::Problem::None);
        return image;
    }
    qCDebug(lcImaging) << QString("Image load failed, last error:%1\n").arg(reader.errorString())
             << int(reader.error());
    return QImage();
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

QImage ImgLoader::load(const QString& path, Problem* problem)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("heic") || suffix == QLatin1String("gif")) {
        const QImage image = suffix == QLatin1String("gif") ? loadGifFirstFrame(path) : loadHeic(path);
        report(problem, image.isNull() ? Problem::Unreadable : Problem::None);
        return image;
    }

    bool supported = false;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats) {
        if (QString::fromLatin1(format).toLower() == suffix) {
            supported = true;
            break;
        }
    }
    if (!supported) {
        report(problem, Problem::Unreadable);
        return QImage();
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(problem, Problem::Unreadable);
        return QImage();
    }
    const QByteArray head = file.peek(kHeadBytes);
    QImageReader reader;
    reader.setDecideFormatFromContent(true);
    reader.setDevice(&file);
    return readCapped(reader, head, kMaxSide, &file, problem);
}

QImage ImgLoader::decodeBytes(const QByteArray& bytes, int maxSide, Problem* problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (bytes.isEmpty() || maxSide < 1 || !buffer.open(QIODevice::ReadOnly)) {
        report(problem, Problem::Unreadable);
        return QImage();
    }
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return readCapped(reader, bytes.left(kHeadBytes), maxSide, &buffer, problem);
}

bool ImgLoader::jpegComplete(QIODevice* device)
{
    // Markers up to the first start of scan, each skipped by its length;
    // after it the entropy-coded data can hold 0xFF only as 0xFF 0x00, a
    // restart or another marker, so an end marker 0xFF 0xD9 is the end.
    const auto byteAt = [device](uchar& out) {
        char c;
        if (!device->getChar(&c))
            return false;
        out = uchar(c);
        return true;
    };
    uchar b = 0;
    if (!byteAt(b) || b != 0xFF || !byteAt(b) || b != 0xD8)
        return true;
    for (;;) {
        if (!byteAt(b))
            return false;
        if (b != 0xFF)
            return true;  // not a marker where one belongs: not for this check
        uchar marker = 0;
        do {
            if (!byteAt(marker))
                return false;
        } while (marker == 0xFF);
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        uchar high = 0;
        uchar low = 0;
        if (!byteAt(high) || !byteAt(low))
            return false;
        const int length = high << 8 | low;
        if (length < 2)
            return true;
        if (marker == 0xDA)
            break;
        if (!device->seek(device->pos() + length - 2) || device->atEnd())
            return false;
    }
    QByteArray chunk;
    bool afterFF = false;
    while (!(chunk = device->read(1 << 20)).isEmpty()) {
        for (const char c : qAsConst(chunk)) {
            const uchar u = uchar(c);
            if (afterFF && u == 0xD9)
                return true;
            afterFF = u == 0xFF;
        }
    }
    return false;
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
