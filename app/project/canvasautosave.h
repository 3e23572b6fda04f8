#pragma once

#include "elementdata.h"
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

// The enciphered copy of the current canvas, "curProject.json" in the
// "canvas" folder of the application data folder: the Base64 text, on one
// line, of the AES-128-CBC ciphertext (PKCS7, project key and IV) of the
// compact project JSON, whose "name" is the design's name. The design window's
// restore reads it back. Any thread may call these; the parse worker does.
class CanvasAutosave
{
public:
    static QString folderPath();
    static QString filePath();

    // The project JSON of the canvas: empty name, view start, zoom and one
    // element object per record, in order.
    // The design's name goes with it, so a restored design keeps it.
    static QByteArray projectJson(const QPoint& viewStart, float canvasScale, const QList<ELEMENT_DATA>& elements,
                                  const QString& name = QString());
    // Base64 of the enciphered JSON; the JSON is cleared as soon as the
    // ciphertext exists, and the ciphertext once it is encoded.
    static QByteArray encipher(QByteArray& json);
    // Writes text to a temporary file beside path (path + ".tmp"), synced to
    // disk, and renames it over path, so a failed write or a kill keeps the
    // earlier copy; a failed write removes the temporary file.
    static bool replaceFile(const QString& path, const QByteArray& text);

    // Writes the whole file; a failure (folder, file, memory, exception) is
    // logged as a warning and answered with false, nothing else.
    static bool save(const QPoint& viewStart, float canvasScale, const QList<ELEMENT_DATA>& elements,
                     const QString& name = QString());
};
