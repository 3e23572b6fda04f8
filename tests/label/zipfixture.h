/*
 * Writes the entries with minizip to a temporary file, because zipOpen64 takes a path, and returns
 * the file's bytes, or an empty array if a file cannot be opened.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryFile>

#include <minizip/zip.h>

// Builds a zip archive in memory from (entry name, bytes) pairs; the names
// are written as given, crafted ones included.
inline QByteArray makeZip(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    QTemporaryFile file;
    if (!file.open())
        return QByteArray();
    const QByteArray path = QFile::encodeName(file.fileName());
    // Closing keeps the name, and the file itself stays until this object is destroyed at the end
    // of the function.
    file.close();
    zipFile zip = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return QByteArray();
    for (const auto& entry : entries) {
        zip_fileinfo info = {};
        zipOpenNewFileInZip64(zip, entry.first.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1);
        zipWriteInFileInZip(zip, entry.second.constData(), unsigned(entry.second.size()));
        zipCloseFileInZip(zip);
    }
    // Writes the central directory, without which the bytes read below would be no complete
    // archive.
    zipClose(zip, nullptr);
    QFile in(file.fileName());
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}
