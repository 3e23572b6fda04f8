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
    bool ok = false;          // the reply parsed, its "ok" is true and any digest is well formed
    QString fileUrl;          // "firmWareFileUrl" under "data"
    QString version;          // "version" under "data"
    bool forced = false;      // "forcedFlag" under "data"
    QByteArray sha256;        // "sha256" under "data", raw bytes; empty when not named
    QByteArray md5;           // "md5" under "data", raw bytes; empty when not named
    // An image is named without a well-formed "sha256" or "md5" to check it
    // by (none, an empty one, or one that is no digest): refused, not ok.
    bool unchecked = false;
};
Offer parseOffer(const QByteArray& reply);
// True when the offer names a digest its image is checked against.
bool namesDigest(const Offer& offer);
// The user's word for an offer refused as unchecked.
QString uncheckedOfferWord();

// The machine's version text cut to what follows its last "_V".
QString versionAfterMarker(const QString& text);

// True for a configured service host over https (or on this computer):
// the only places images are taken from.
bool isAllowedUrl(const QUrl& url);
// The address path's last segment; empty when it is empty, "." or "..", or
// holds a separator.
QString fileNameOf(const QUrl& url);
// True for a name that ends in ".bin" (case-sensitive) and has more before it.
bool isImageName(const QString& name);

// The folder images are downloaded to; ends with a separator, created when missing.
QString downloadFolder();
// Removes the files of `folder` whose path ends with ".bin"; returns the
// number of files seen.
int deleteBinFiles(const QString& folder);

// Reads an image: false with an empty, missing, unreadable or oversized file.
bool readImage(const QString& path, QByteArray* image);

// Takes a downloaded image: true when it reads, the offer names a digest and
// the image matches every digest named; it is then remembered as the one
// image that may be flashed. Otherwise the file is removed.
bool acceptDownload(const QString& path, const Offer& offer);
// Reads the accepted image at path: false for any other file, a name not
// ending in ".bin", or a file changed since it was accepted.
bool readAcceptedImage(const QString& path, QByteArray* image);
// True while the file at path is the accepted image, unchanged.
bool isAccepted(const QString& path);

// True for an offer whose image may be fetched: an address of a service
// host over https (or on this computer) with a ".bin" name, and a digest.
bool isFetchable(const Offer& offer);
// Offers a check found are kept by their image's address until the user
// asks for the upgrade: only then is the image downloaded. The newest few
// are kept; an address not among them is no offer.
void rememberOffer(const Offer& offer);
bool offerAt(const QString& fileUrl, Offer* offer);

}

namespace UpgradeLink {
// Closes the machine link and clears the link part of the current machine
// record: through the connection manager's handler once it set one (it also
// tells the title bar and the connection page), else directly.
void disconnectCurrentDevice();
void setDisconnectHandler(std::function<void()> handler);
}
