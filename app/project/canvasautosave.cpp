/*
 * Turns the canvas elements into enciphered project text and swaps it in for the earlier copy on
 * disk. save() drives the steps in order: project JSON, folder, encipherment, then replaceFile().
 * No state is kept between calls; what carries over from one save to the next is the file itself.
 */
#include "canvasautosave.h"

#include "canvasnodefiller.h"
#include "fileutil.h"
#include "klkeysettings.h"
#include "projectjsonwriter.h"
#include "qaesencryption.h"
#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <new>
#include <unistd.h>

QString CanvasAutosave::folderPath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("canvas");
}

QString CanvasAutosave::filePath()
{
    return folderPath() + QDir::separator() + QStringLiteral("curProject.json");
}

QByteArray CanvasAutosave::projectJson(const QPoint& viewStart, float canvasScale,
                                       const QList<ELEMENT_DATA>& elements, const QString& name)
{
    return ProjectJsonWriter::writeProject(name, viewStart, double(canvasScale),
                                           CanvasNodeFiller::nodesFromElements(elements));
}

QByteArray CanvasAutosave::encipher(QByteArray& json)
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    QByteArray cipher = aes.encode(json, KLKeySettings::projectKey(), KLKeySettings::projectIv());
    // Assigning an empty array lets go of the buffer at once, so a large canvas is not held as
    // JSON, ciphertext and Base64 all together. The caller's json is empty afterwards.
    json = QByteArray();
    QByteArray text = cipher.toBase64();
    cipher = QByteArray();
    return text;
}

bool CanvasAutosave::replaceFile(const QString& path, const QByteArray& text)
{
    const QString temporary = path + QStringLiteral(".tmp");
    QFile file(temporary);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Each step runs only if the ones before it succeeded. Empty text counts as a failure, so it
    // cannot replace a good copy, and so does a short write. The flush moves QFile's buffer to the
    // system, which the sync on the next line depends on.
    ok = ok && !text.isEmpty() && file.write(text) == text.size() && file.flush();
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on incomplete content.
    ok = ok && ::fdatasync(file.handle()) == 0 && file.size() > 0;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    // POSIX rename replaces an existing target in one step, which QFile::rename refuses to do.
    ok = ok && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) {
        // whatever failed, no temporary file stays behind
        QFile::remove(temporary);
        return false;
    }
    // the rename itself made durable
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so a folder that cannot be opened or synced does not
    // turn the result into a failure.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool CanvasAutosave::save(const QPoint& viewStart, float canvasScale, const QList<ELEMENT_DATA>& elements,
                          const QString& name)
{
    try {
        QByteArray json = projectJson(viewStart, canvasScale, elements, name);
        const QString folder = folderPath();
        // The result of createDir is not looked at: if the folder is still missing, opening the
        // temporary file fails and replaceFile() reports it.
        if (!FileUtil::isDirExist(folder))
            FileUtil::createDir(folder);
        const QString path = filePath();
        const QByteArray text = encipher(json);
        if (!replaceFile(path, text)) {
            qCWarning(lcProject).noquote() << "slot_saveCurrCanvasProject: failed to write" << path;
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        qCWarning(lcProject) << "slot_saveCurrCanvasProject: out of memory while saving curProject.json";
    } catch (...) {
        qCWarning(lcProject) << "slot_saveCurrCanvasProject threw an exception";
    }
    // Reached only after an exception, which may have skipped the cleanup in replaceFile().
    // Removing a file that does not exist does no harm.
    QFile::remove(filePath() + QStringLiteral(".tmp"));
    return false;
}
