/*
 * Builds images and SVG strings in memory and saves such content to disk. Each writer makes the
 * folder first and gives up with an empty string at the first step that fails, so a non-empty
 * result is a path that was written.
 */
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace Fixtures {

QImage makeImage(const QSize& size, const QColor& background, const QColor& shape)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shape);
    // For a 100 x 80 image the ellipse spans x 25 to 75 and y 20 to 60. Dividing by 4.0 keeps odd
    // sizes centred.
    painter.drawEllipse(QRectF(size.width() / 4.0, size.height() / 4.0, size.width() / 2.0, size.height() / 2.0));
    return image;
}

QString writeImage(const QString& dir, const QString& fileName, const QImage& image)
{
    if (!QDir().mkpath(dir))
        return QString();
    const QString path = QDir(dir).filePath(fileName);
    return image.save(path) ? path : QString();
}

QString svgDocument(const QString& body, double width, double height)
{
    // The body goes in last, so a "%1" or "%2" inside it is not replaced by a number.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\">\n%3\n</svg>\n")
        .arg(width).arg(height).arg(body);
}

QString svgRect(double x, double y, double width, double height, const QString& fill)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
        .arg(x).arg(y).arg(width).arg(height).arg(fill);
}

QString svgCircle(double cx, double cy, double r, const QString& fill)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>")
        .arg(cx).arg(cy).arg(r).arg(fill);
}

QString svgPath(const QString& d, const QString& stroke)
{
    // Both texts are replaced in one call, so a "%2" within d stays as it is.
    return QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\"/>").arg(d, stroke);
}

QString writeBytes(const QString& dir, const QString& fileName, const QByteArray& bytes)
{
    if (!QDir().mkpath(dir))
        return QString();
    const QString path = QDir(dir).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // A short write counts as a failure.
    return file.write(bytes) == bytes.size() ? path : QString();
}

QString writeText(const QString& dir, const QString& fileName, const QString& text)
{
    return writeBytes(dir, fileName, text.toUtf8());
}

}
