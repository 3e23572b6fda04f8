#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Small files that tests build for themselves: images and SVG texts.
namespace Fixtures {

// An image of the size: background colour with a filled ellipse inset by a
// quarter of each side.
QImage makeImage(const QSize& size, const QColor& background = Qt::white,
                 const QColor& shape = Qt::black);

// Writes the image into the folder (created when missing); the format comes
// from the file suffix ("png", "jpg", "bmp", ...). Returns the full path, or
// an empty text when writing failed.
QString writeImage(const QString& dir, const QString& fileName, const QImage& image);

// A whole SVG document of width x height user units wrapping the body.
QString svgDocument(const QString& body, double width = 100, double height = 100);

// SVG texts of single shapes.
QString svgRect(double x, double y, double width, double height, const QString& fill = QStringLiteral("#000000"));
QString svgCircle(double cx, double cy, double r, const QString& fill = QStringLiteral("#000000"));
QString svgPath(const QString& d, const QString& stroke = QStringLiteral("#000000"));

// Writes the bytes into the folder (created when missing); returns the path
// or an empty text.
QString writeBytes(const QString& dir, const QString& fileName, const QByteArray& bytes);

// The same with UTF-8 text.
QString writeText(const QString& dir, const QString& fileName, const QString& text);

}
