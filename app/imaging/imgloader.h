#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Turns a picked image file into a QImage: HEIC through libheif, animated GIF
// as its first frame, everything else through Qt's reader capped at 2000
// pixels on the longer side. A null image means the file was not loaded.
// Pictures whose header declares more than maxPixels() are refused before
// any decoding. Stateless; any thread.
class ImgLoader
{
public:
    static QImage load(const QString& path);
    static QImage loadHeic(const QString& path);
    static QImage loadGifFirstFrame(const QString& path);

    // Largest picture (width x height) any loader decodes.
    static constexpr qint64 maxPixels() { return 100LL * 1000 * 1000; }
    // True when the size is a real picture size within maxPixels().
    static bool sizeAllowed(const QSize& size);
    // The size an encoded picture declares in its header, read without
    // decoding its pixels; invalid when the bytes are no picture Qt knows.
    static QSize headerSize(const QByteArray& bytes);
};
