// The parse worker's reading of project files on the local disk.
#include "klcanvasparsethread.h"
#include "logcategories.h"

#include "klkeysettings.h"
#include "projectjsonreader.h"
#include "qaesencryption.h"

#include <QDebug>
#include <QFile>

bool KLCanvasParseThread::readLocalProjectFile(const QString& path, bool isEncrypt, QByteArray& out, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("cannot open the file");
        return false;
    }
    // refused before a byte is read
    if (file.size() > kMaxProjectFileBytes) {
        reason = QStringLiteral("file of %1 bytes is over the bound").arg(file.size());
        return false;
    }
    QByteArray bytes = file.read(kMaxProjectFileBytes + 1);
    if (bytes.size() > kMaxProjectFileBytes) {
        reason = QStringLiteral("file grew over the bound while read");
        return false;
    }
    if (isEncrypt) {
        const QByteArray cipher = QByteArray::fromBase64(bytes.trimmed());
        bytes.clear();
        if (cipher.isEmpty() || cipher.size() % 16 != 0) {
            reason = QStringLiteral("not whole cipher blocks");
            return false;
        }
        const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
        bytes = QAESEncryption::RemovePadding(aes.decode(cipher, KLKeySettings::projectKey(), KLKeySettings::projectIv()));
    }
    out = bytes;
    return true;
}

void KLCanvasParseThread::slot_parseLocalProject(QString path, ProjectJsonInfo header, QString reportInfo,
                                                 bool isEncrypt)
{
    serve([=] {
        QString reason;
        QByteArray bytes;
        if (!readLocalProjectFile(path, isEncrypt, bytes, reason)) {
            qCWarning(lcProject).noquote() << "local project refused:" << reason;
            emit sig_localProjectFailed(path, reason);
            return;
        }
        ProjectJsonInfo info = header;
        NodeList nodes;
        ProjectReadReport report;
        // The reader logs a refusal by size and reason, never the document.
        const ProjectJsonReader reader(ProjectReadOptions::canvasLoader(header.projectId, reportInfo));
        if (!reader.readProject(bytes, info, nodes, &reason, &report)) {
            emit sig_localProjectFailed(path, reason);
            return;
        }
        emit sig_localProjectDatas(path, nodes.toList(), info, report.readElements, report.heldElements);
    });
}
