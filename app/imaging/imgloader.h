#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

// Turns a picked image file into a QImage: HEIC through libheif, animated GIF
// as its first frame, everything else through Qt's reader capped at 2000
// pixels on the longer side. A null image means the file was not loaded.
// Pictures whose header declares more than maxPixels() are refused before
// any decoding. Stateless; any thread.
//
// Qt's reader decodes JPEG and non-interlaced PNG straight to the capped
// size (libjpeg's scaling, PNG row by row); another format, or an
// interlaced PNG, is decoded whole before it is scaled, so only up to
// maxWholePixels(). A JPEG whose data ends before its end marker (a cut
// file) is refused as damaged: Qt would fill the missing part with grey.
class ImgLoader
{
public:
    // Why a picture was not loaded, where the loader can tell.
    enum class Problem {
        None,
        Unreadable,  // no picture, unknown format, or a decoding error
        TooLarge,    // beyond the pixel limits
        Damaged,     // cut short: part of the picture is missing
    };

    static QImage load(const QString& path, Problem* problem = nullptr);
    static QImage loadHeic(const QString& path);
    static QImage loadGifFirstFrame(const QString& path);
    // Encoded picture bytes (a server's reply, a socket's block) decoded with
    // the longer side at most maxSide, by the rules above; null when refused.
    static QImage decodeBytes(const QByteArray& bytes, int maxSide, Problem* problem = nullptr);

    // Largest picture (width x height) any loader decodes.
    static constexpr qint64 maxPixels() { return 100LL * 1000 * 1000; }
    // Largest picture decoded whole before scaling (160 MB in 32 bits).
    static constexpr qint64 maxWholePixels() { return 40LL * 1000 * 1000; }
    // The longer side a picked picture is loaded at.
    static constexpr int kMaxSide = 2000;
    // False for JPEG bytes, read from the device's current place, that hold
    // no end marker after their first scan (the file was cut); true for
    // anything else.
    static bool jpegComplete(QIODevice* device);
    // True when the size is a real picture size within maxPixels().
    static bool sizeAllowed(const QSize& size);
    // The size an encoded picture declares in its header, read without
    // decoding its pixels; invalid when the bytes are no picture Qt knows.
    static QSize headerSize(const QByteArray& bytes);
};
