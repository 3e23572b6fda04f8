#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QSvgRenderer>
#include <QtEndian>
#include <opencv2/core.hpp>
#include <zlib.h>

#include <string>
#include <vector>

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


// A real PNG of width x height pixels in one colour (8-bit RGB), compressed
// row by row: a few hundred kilobytes for 10000 x 10000, so a test can hand
// out a picture that would take 400 MB decoded whole. interlaced only marks
// the header (the data is then not a valid interlaced picture).
inline QByteArray flatPng(quint32 width, quint32 height, quint8 r, quint8 g, quint8 b, bool interlaced = false)
{
    std::vector<unsigned char> row(size_t(width) * 3 + 1, 0);
    for (quint32 x = 0; x < width; ++x) {
        row[1 + 3 * x] = r;
        row[2 + 3 * x] = g;
        row[3 + 3 * x] = b;
    }
    z_stream zs{};
    deflateInit(&zs, 9);
    QByteArray data;
    std::vector<unsigned char> out(1 << 16);
    for (quint32 y = 0; y <= height; ++y) {
        const bool last = y == height;
        zs.next_in = last ? nullptr : row.data();
        zs.avail_in = last ? 0 : uInt(row.size());
        do {
            zs.next_out = out.data();
            zs.avail_out = uInt(out.size());
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(reinterpret_cast<const char*>(out.data()), int(out.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    const auto chunk = [](const QByteArray& type, const QByteArray& body) {
        char be[4];
        QByteArray c;
        qToBigEndian(quint32(body.size()), be);
        c.append(be, 4);
        const QByteArray typed = type + body;
        c.append(typed);
        qToBigEndian(crc32(typed), be);
        c.append(be, 4);
        return c;
    };
    char be[4];
    QByteArray ihdr;
    qToBigEndian(width, be);
    ihdr.append(be, 4);
    qToBigEndian(height, be);
    ihdr.append(be, 4);
    ihdr.append("\x08\x02\x00\x00", 4);
    ihdr.append(interlaced ? '\x01' : '\x00');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", data) + chunk("IEND", QByteArray());
}

// A drawing of four colours as a drawing program paints it, side pixels
// square: white paper, a light orange ellipse, a red triangle and circle
// and a blue ellipse that overlaps the circle, their edges smoothed (so the
// picture also holds blends of white and each colour, and of red and blue).
inline QImage fourColourDrawing(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double s = side / 1000.0;
    painter.setBrush(QColor("#ffcc80"));
    painter.drawEllipse(QPointF(350 * s, 350 * s), 250 * s, 200 * s);
    painter.setBrush(QColor("#e53935"));
    painter.drawPolygon(QPolygonF({QPointF(600 * s, 150 * s), QPointF(900 * s, 250 * s), QPointF(700 * s, 500 * s)}));
    painter.setBrush(QColor("#1e88e5"));
    painter.drawEllipse(QPointF(500 * s, 750 * s), 300 * s, 150 * s);
    painter.setBrush(QColor("#e53935"));
    painter.drawEllipse(QPointF(200 * s, 800 * s), 80 * s, 80 * s);
    return image;
}
}
