#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures and files the service host makes: avatars, machine and style
// pictures, font previews, generated AI pictures, cut-outs, thumbnails of
// uploaded SVG files and stand-in firmware images. Needs a QGuiApplication.
namespace ServicePictures {

// Pictures larger than this are not read.
constexpr int kMaxSide = 8000;
constexpr qint64 kMaxPixels = 40LL * 1000 * 1000;

QByteArray png(const QImage& image);
// Decodes a PNG, JPEG, BMP, GIF or WebP picture within the bounds.
bool readImage(const QByteArray& bytes, QImage* image, QString* error);

QByteArray avatar(const QString& name);
QByteArray machine(const QString& typeName);
// A style's preview: what a picture of that style looks like.
QByteArray stylePreview(const QString& name, int styleType, qint64 styleId);
QByteArray fontPreview(const QString& family);
// A picture for the prompt: dark shapes on white for cut lines (style
// type 0) and pen strokes (1), coloured for print then cut (2). The same
// prompt, style and index give the same picture.
QByteArray aiPicture(const QString& prompt, int styleType, qint64 styleId, int index, const QSize& size);
// The picture with the ground around its subject made transparent.
QByteArray cutOut(const QByteArray& picture, QString* error);
// A PNG of an SVG text fitted into 256 by 256; empty when it does not render.
QByteArray svgThumbnail(const QByteArray& svg);
// Bytes standing in for a firmware, module or language-pack image.
QByteArray standInImage(const QString& kind, const QString& version);

}
