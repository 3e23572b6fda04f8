#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QtEndian>
#include <opencv2/core.hpp>

#include <string>

// Helpers shared by the imaging tests: SVG text rendered to pixels, and
// picture headers that declare sizes no test should have to allocate.
namespace ImagingTest {

// Renders SVG text into a transparent ARGB image of its own size.
inline QImage renderSvg(const std::string& svg, const QSize& size)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}

inline bool opaqueAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 128;
}

inline quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header declares width x height (8-bit RGB) and whose pixel
// data is a few bytes of nothing: only the header is real.
inline QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray ihdr("IHDR");
    char be[4];
    qToBigEndian(width, be);
    ihdr.append(be, 4);
    qToBigEndian(height, be);
    ihdr.append(be, 4);
    ihdr.append("\x08\x02\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    qToBigEndian(quint32(13), be);
    png.append(be, 4);
    png.append(ihdr);
    qToBigEndian(crc32(ihdr), be);
    png.append(be, 4);
    QByteArray idat("IDAT\x78\x9c\x03\x00", 8);
    qToBigEndian(quint32(idat.size() - 4), be);
    png.append(be, 4);
    png.append(idat);
    qToBigEndian(crc32(idat), be);
    png.append(be, 4);
    return png;
}

}
