#pragma once

// Big pictures the picture benchmarks read: a photograph-like JPEG of about
// 100 megapixels and a noisy 8000 x 6000 PNG, made once per process in a
// temporary folder.
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

namespace BenchPictures {

inline QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A photograph-like picture: soft gradients with fine grain.
inline QString photograph()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    QImage image(12200, 8150, QImage::Format_RGB888);
    QRandomGenerator random(3);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(24u));
            line[3 * x] = uchar((x * 255 / image.width() + grain) & 0xff);
            line[3 * x + 1] = uchar((y * 255 / image.height() + grain) & 0xff);
            line[3 * x + 2] = uchar(((x + y) / 97 * 13 + grain) & 0xff);
        }
    }
    path = folder().filePath(QStringLiteral("photo.jpg"));
    image.save(path, "JPG", 92);
    return path;
}

inline QString noisyPng()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    QImage image(8000, 6000, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    path = folder().filePath(QStringLiteral("noise.png"));
    image.save(path, "PNG", 10);
    return path;
}

}
