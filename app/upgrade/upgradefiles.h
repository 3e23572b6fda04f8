#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QUrl;

// What the firmware and module models share: the server reply, the download
// folder and the image on disk.
namespace UpgradeFiles {

// Largest server reply and image read.
constexpr int kMaxReplyBytes = 1024 * 1024;
constexpr qint64 kMaxImageBytes = 64 * 1024 * 1024;

struct Offer
{
    bool ok = false;          // the reply parsed and its "ok" is true
    QString fileUrl;          // "firmWareFileUrl" under "data"
    QString version;          // "version" under "data"
    bool forced = false;      // "forcedFlag" under "data"
};
Offer parseOffer(const QByteArray& reply);

// The machine's version text cut to what follows its last "_V".
QString versionAfterMarker(const QString& text);

// True for https, or http to this computer.
bool isAllowedUrl(const QUrl& url);
// The address path's last segment; empty when it is empty, "." or "..", or
// holds a separator.
QString fileNameOf(const QUrl& url);

// The folder images are downloaded to; ends with a separator, created when missing.
QString downloadFolder();
// Removes the files of `folder` whose path ends with ".bin"; returns the
// number of files seen.
int deleteBinFiles(const QString& folder);

// Reads an image: false with an empty, missing, unreadable or oversized file.
bool readImage(const QString& path, QByteArray* image);

}

namespace UpgradeLink {
// Closes the machine link and clears the link part of the current machine
// record: through the connection manager's handler once it set one (it also
// tells the title bar and the connection page), else directly.
void disconnectCurrentDevice();
void setDisconnectHandler(std::function<void()> handler);
}
