/*
 * Draws pictures from names and prompts, and decodes, cuts out or renders pictures passed in as
 * bytes. A drawing starts from blank, takes its varying colours and shapes from seedOf, a hash of
 * its text, and leaves as PNG bytes through png. cutOut gets its pixels through readImage, which
 * checks the format and the size before it decodes. Nothing is kept between calls and no random
 * source is used, so a drawing depends on its arguments and, where it has text, on the fonts at
 * hand.
 */
#include "servicepictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QVector>
#include <QtMath>

namespace ServicePictures {

namespace {

// The first four bytes of the SHA-256, highest first. The quint8 casts matter: where char is
// signed, a byte of 0x80 or more would otherwise widen with its upper bits set and spoil the bytes
// ORed in beside it.
quint32 seedOf(const QString& text)
{
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    return quint32(quint8(hash[0])) << 24 | quint32(quint8(hash[1])) << 16 | quint32(quint8(hash[2])) << 8
           | quint32(quint8(hash[3]));
}

// Only the hue follows the seed, so the colours stay equally strong: seed 725 gives hue 725 % 360
// = 5.
QColor colourOf(quint32 seed)
{
    return QColor::fromHsv(int(seed % 360), 150, 200);
}

// Walks 2 * points corners, from the top (-90 degrees) round the centre, with the odd ones pulled
// in to 0.45 of the radius. Five points give ten corners, 36 degrees apart.
QPainterPath star(const QPointF& centre, double radius, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = M_PI * i / points - M_PI / 2;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Two mirrored curves: from the tip at the bottom up the left side to the notch, then down the
// right side back to the tip, which closes the outline.
QPainterPath heart(const QPointF& centre, double radius)
{
    QPainterPath path;
    const double x = centre.x();
    const double y = centre.y();
    path.moveTo(x, y + radius * 0.9);
    path.cubicTo(x - radius * 1.4, y, x - radius * 0.8, y - radius * 1.1, x, y - radius * 0.45);
    path.cubicTo(x + radius * 0.8, y - radius * 1.1, x + radius * 1.4, y, x, y + radius * 0.9);
    return path;
}

// The petals reach 0.55 + 0.42 = 0.97 of the radius outwards but stop 0.13 short of the centre, so
// the middle circle fills that gap. With the winding rule overlaps count as filled, and
// simplified() merges the circles, so a pen draws one outer outline and no lines inside.
QPainterPath flower(const QPointF& centre, double radius, int petals)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < petals; ++i) {
        const double angle = 2 * M_PI * i / petals;
        const QPointF petal(centre.x() + radius * 0.55 * std::cos(angle), centre.y() + radius * 0.55 * std::sin(angle));
        path.addEllipse(petal, radius * 0.42, radius * 0.42);
    }
    path.addEllipse(centre, radius * 0.3, radius * 0.3);
    return path.simplified();
}

// The bite is moved right and up and covers the centre as well, which leaves a crescent open to
// the right.
QPainterPath moon(const QPointF& centre, double radius)
{
    QPainterPath full;
    full.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(QPointF(centre.x() + radius * 0.45, centre.y() - radius * 0.2), radius * 0.85, radius * 0.85);
    return full.subtracted(bite);
}

// The remainder by 5 picks the shape and the quotient its number of points or petals. Kind 7 gives
// 7 % 5 = 2, a flower, with 5 + 7 / 5 % 4 = 6 petals.
QPainterPath shapeOf(quint32 kind, const QPointF& centre, double radius)
{
    switch (kind % 5) {
    case 0: return star(centre, radius, 5 + int(kind / 5 % 3));
    case 1: return heart(centre, radius);
    case 2: return flower(centre, radius, 5 + int(kind / 5 % 4));
    case 3: return moon(centre, radius);
    default: {
        QPainterPath path;
        path.addEllipse(centre, radius, radius * 0.8);
        return path;
    }
    }
}

QImage blank(const QSize& size, const QColor& ground)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size has undefined pixels until it is filled.
    image.fill(ground);
    return image;
}

}

// Encodes in memory. An image that cannot be saved, such as a null one, gives empty bytes and no
// other sign of failure.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Both pointers must be valid; the error text is written only when the result is false.
bool readImage(const QByteArray& bytes, QImage* image, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    static const QList<QByteArray> formats{"png", "jpeg", "jpg", "bmp", "gif", "webp"};
    if (!formats.contains(reader.format().toLower())) {
        *error = QStringLiteral("not a picture of a known kind");
        return false;
    }
    // The size is asked for before read(), so a small file that declares a huge picture is turned
    // away before its pixels are decoded. Both bounds count: 8000 by 5000 just passes, 8000 by
    // 5001 has too many pixels though neither side is too long. A size the reader cannot tell is
    // refused here too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide
        || qint64(size.width()) * size.height() > kMaxPixels) {
        *error = QStringLiteral("the picture is too large");
        return false;
    }
    if (!reader.read(image)) {
        *error = reader.errorString();
        return false;
    }
    return true;
}

QByteArray avatar(const QString& name)
{
    QImage image = blank(QSize(256, 256), Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourOf(seedOf(name)));
    painter.drawEllipse(QRectF(0, 0, 256, 256));
    QFont font;
    font.setPixelSize(120);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // An empty name has no first letter and leaves the plain disc.
    painter.drawText(QRect(0, 0, 256, 256), Qt::AlignCenter, name.left(1).toUpper());
    painter.end();
    return png(image);
}

QByteArray machine(const QString& typeName)
{
    QImage image = blank(QSize(240, 160), Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x44, 0x48, 0x55), 3));
    painter.setBrush(QColor(0xF2, 0xF4, 0xF5));
    painter.drawRoundedRect(QRectF(20, 40, 200, 80), 18, 18);
    painter.setBrush(colourOf(seedOf(typeName)));
    painter.drawRect(QRectF(40, 70, 160, 14));
    QFont font;
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    // The pen is still the dark one of the outline, so the text has the outline's colour, not the
    // bar's.
    painter.drawText(QRect(0, 120, 240, 36), Qt::AlignCenter, typeName);
    painter.end();
    return png(image);
}

QByteArray stylePreview(const QString& name, int styleType, qint64 styleId)
{
    return aiPicture(name, styleType, styleId, 0, QSize(160, 160));
}

QByteArray fontPreview(const QString& family)
{
    QImage image = blank(QSize(290, 72), Qt::transparent);
    QFont font(family);
    font.setPixelSize(30);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(0x17, 0x17, 0x17));
    painter.drawText(image.rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(family, Qt::ElideRight, image.width() - 8));
    painter.end();
    return png(image);
}

QByteArray aiPicture(const QString& prompt, int styleType, qint64 styleId, int index, const QSize& size)
{
    // Style id and index are part of the seed, so the pictures of one request differ. The size is
    // not: stylePreview gets the shapes of a larger picture with the same text, style and index.
    const quint32 seed = seedOf(QStringLiteral("%1|%2|%3").arg(prompt).arg(styleId).arg(index));
    QImage image = blank(size, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(size.width(), size.height());
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Shapes scale with the shorter side. At 768 by 512 the main one has a radius of 174 round the
    // middle and the small one 61 round (599, 113). Dividing the seed by 7 gives the small one a
    // kind and a colour of its own.
    const QPainterPath main = shapeOf(seed, centre, side * 0.34);
    const QPointF corner(size.width() * 0.78, size.height() * 0.22);
    const QPainterPath small = shapeOf(seed / 7, corner, side * 0.12);
    const bool lineArt = styleId % 2 == 0;
    switch (styleType) {
    case 1:   // pen strokes
        painter.setPen(QPen(Qt::black, qMax(2.0, side / 120), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(main);
        painter.drawPath(small);
        break;
    case 2:   // print then cut: colours and an outline
        painter.setPen(QPen(QColor(0x22, 0x22, 0x22), side / 60));
        painter.setBrush(colourOf(seed));
        painter.drawPath(main);
        painter.setBrush(colourOf(seed / 7));
        painter.drawPath(small);
        break;
    default:  // cut lines: solid dark shapes, or bold outlines
        if (lineArt) {
            painter.setPen(QPen(Qt::black, side / 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
        }
        painter.drawPath(main);
        painter.drawPath(small);
        break;
    }
    painter.end();
    return png(image.convertToFormat(QImage::Format_RGB32));
}

QByteArray cutOut(const QByteArray& picture, QString* error)
{
    QImage source;
    if (!readImage(picture, &source, error))
        return QByteArray();
    // A tighter bound than readImage's, as the flood below keeps a mark for each pixel and a stack
    // beside the image.
    if (qint64(source.width()) * source.height() > 16LL * 1000 * 1000) {
        *error = QStringLiteral("the picture is too large to cut out");
        return QByteArray();
    }
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // The ground: the mean of the border's pixels.
    qint64 sum[3] = {0, 0, 0};
    qint64 count = 0;
    const auto addPixel = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        sum[0] += qRed(p);
        sum[1] += qGreen(p);
        sum[2] += qBlue(p);
        ++count;
    };
    for (int x = 0; x < width; ++x) {
        addPixel(x, 0);
        addPixel(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        addPixel(0, y);
        addPixel(width - 1, y);
    }
    const QColor ground(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count));
    // Near means less than 48 away in RGB space, compared as squares (2304). On white, a grey of
    // 230 gives 3 * 25 * 25 = 1875 and counts as ground; a grey of 220 gives 3675 and stays.
    // Almost transparent pixels count whatever their colour.
    const auto close = [&ground](QRgb p) {
        const int dr = qRed(p) - ground.red();
        const int dg = qGreen(p) - ground.green();
        const int db = qBlue(p) - ground.blue();
        return qAlpha(p) < 16 || dr * dr + dg * dg + db * db < 48 * 48;
    };
    // Flood from the border over pixels near the ground's colour.
    QVector<quint8> seen(width * height, 0);
    QVector<int> stack;
    // Marks a pixel when it is pushed, not when it is taken, so it is on the stack at most once.
    // Callers check the bounds: an x past the edge would land in the next row.
    const auto push = [&](int x, int y) {
        const int i = y * width + x;
        if (seen[i] || !close(image.pixel(x, y)))
            return;
        seen[i] = 1;
        stack.append(i);
    };
    for (int x = 0; x < width; ++x) {
        push(x, 0);
        push(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        push(0, y);
        push(width - 1, y);
    }
    // Spreads to the four direct neighbours. Ground colour enclosed by the subject is not reached
    // from the border and stays opaque.
    while (!stack.isEmpty()) {
        const int i = stack.takeLast();
        const int x = i % width;
        const int y = i / width;
        image.setPixel(x, y, qRgba(0, 0, 0, 0));
        if (x > 0) push(x - 1, y);
        if (x + 1 < width) push(x + 1, y);
        if (y > 0) push(x, y - 1);
        if (y + 1 < height) push(x, y + 1);
    }
    return png(image);
}

QByteArray svgThumbnail(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QByteArray();
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty())
        size = QSizeF(256, 256);
    // A 100 by 50 drawing becomes 256 by 128. A very thin one could round to a side of 0, which
    // makes a null image, hence the minimum of 1.
    const QSize fitted = size.scaled(256, 256, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    QImage image = blank(fitted, Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return png(image);
}

QByteArray standInImage(const QString& kind, const QString& version)
{
    QByteArray bytes = QStringLiteral("FERROW SERVICE HOST %1 %2\n").arg(kind, version).toUtf8();
    const quint32 seed = seedOf(kind + version);
    bytes.reserve(64 * 1024);
    // Fills up to 64 KiB by a fixed rule, so the same kind and version give the same bytes and a
    // digest taken once stays right. The remainder by 24 keeps the shift below the width of the
    // seed.
    for (int i = bytes.size(); i < 64 * 1024; ++i)
        bytes.append(char((seed >> (i % 24)) + i * 31));
    return bytes;
}

}
