#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTransform>

// One image on its way through the upload flow: the loaded picture, its
// edits, a conversion result and the choices that go with the upload.
// A plain value: copies are member-wise and independent.
struct IMAGE_DATA
{
    QString name = QStringLiteral("");          // source file's base name
    QImage baseImage;                           // as first loaded
    QImage curImage;                            // edited image or rendered SVG
    QString reservedPath;
    QString baseImagePath = QStringLiteral(""); // file holding baseImage
    QString curImagePath = QStringLiteral("");  // work file "curImage.png"
    QByteArray svgData = QByteArray("");        // converted or loaded SVG text
    QString svgPath = QStringLiteral("");       // "curSvg.svg" or the SVG source
    QString color = QStringLiteral("#FFFFFF");  // result colour(s), ";"-joined
    bool isSvg = false;
    bool isModified = false;
    bool aiRemoveBg = false;
    bool isLayered = false;
    bool selectRemoveBg = false;
    bool eraseRemoveBg = false;
    QString suffix;                             // as typed in the file name
    QString cropType;                           // "free", "1x1", ... or empty
    QString convertType;                        // "printThenCut", "singleLayer", "multipleLayer"
    qint32 layers = 9;
    QString sourceType = QStringLiteral("file");
    QString reservedText;
    QTransform viewTransform;                   // edit canvas's zoom and pan
    float viewScale = 1.0f;                     // canvas fit scale for viewTransform
    qint32 reservedValue = 0;
    double reservedGeometry[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

Q_DECLARE_METATYPE(IMAGE_DATA)
Q_DECLARE_METATYPE(QList<IMAGE_DATA>)

// Registers "IMAGE_DATA" and "QList<IMAGE_DATA>" for queued connections;
// cheap to call again.
void registerImageDataTypes();
