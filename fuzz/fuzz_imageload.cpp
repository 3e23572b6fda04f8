// Feeds arbitrary bytes to the image loading entry points: ImgLoader::load
// (as a file whose suffix the first byte picks: the Qt reader path, the GIF
// first-frame path and libheif), the byte decoder of the mock-ups and the
// Base64 image decoder.
// Neither may crash, hang or decode a picture beyond the size cap.
#include "imagecodec.h"
#include "imagedecode.h"
#include "imgloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_imageload";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        qInstallMessageHandler(quiet);
        return new QCoreApplication(argc, argv);
    }();
    Q_UNUSED(app);
    static QTemporaryDir dir;
    static const char* const suffixes[] = {"png", "jpg", "gif", "heic", "bmp", "ppm", "xpm", "ico"};

    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    const QString path = dir.filePath(QString("input.") + suffixes[data[0] % 8]);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(bytes);
    }
    const QImage image = ImgLoader::load(path);
    if (!image.isNull() && qint64(image.width()) * image.height() > ImgLoader::maxPixels())
        __builtin_trap();
    const cv::Mat mat = decodeImageBytes(bytes);
    if (!mat.empty() && qint64(mat.cols) * mat.rows > ImgLoader::maxPixels())
        __builtin_trap();
    cv::Mat fromText;
    decodeImageBase64(std::string(bytes.constData(), size_t(bytes.size())), fromText, -1);
    if (!fromText.empty() && qint64(fromText.cols) * fromText.rows > ImgLoader::maxPixels())
        __builtin_trap();
    return 0;
}
