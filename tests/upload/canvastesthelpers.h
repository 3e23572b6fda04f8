#pragma once

#include "imagedata.h"
#include "uploadcanvasview.h"
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Records and shown canvases for the edit canvas tests.
namespace CanvasTest {

inline QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A record whose base and current images are the image, its work copy in dir.
inline IMAGE_DATA record(const QImage& image, const QString& dir = QString())
{
    IMAGE_DATA data;
    data.name = QStringLiteral("picture");
    data.suffix = QStringLiteral("png");
    data.baseImage = image;
    data.curImage = image;
    if (!dir.isEmpty()) {
        data.curImagePath = dir + QStringLiteral("/curImage.png");
        data.baseImagePath = dir + QStringLiteral("/baseImage.png");
        image.save(data.curImagePath);
        image.save(data.baseImagePath);
    }
    return data;
}

// Sizes the canvas, shows it and then gives it the record, so the fit
// belongs to the final size.
inline void show(UploadCanvasView& canvas, const QSize& size, const IMAGE_DATA& data)
{
    canvas.resize(size);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    canvas.setImageData(data);
}

inline bool near(qreal a, qreal b, qreal tolerance = 1e-4)
{
    return qAbs(a - b) <= tolerance;
}

inline bool near(const QRectF& a, const QRectF& b, qreal tolerance = 1e-3)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance) && near(a.width(), b.width(), tolerance)
        && near(a.height(), b.height(), tolerance);
}

inline QByteArray text(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toUtf8();
}

}
