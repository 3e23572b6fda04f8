// The firmware offer of the version query and the names taken from its file
// address. Findings: a crash or sanitizer report, an offer with a digest of
// the wrong length, an offer of an image taken without a digest, a file name
// with a separator or "." / "..", and an image name that does not end in ".bin".
#include "fuzzapp.h"
#include "upgradefiles.h"
#include <QUrl>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const UpgradeFiles::Offer offer = UpgradeFiles::parseOffer(bytes);
    check(offer.sha256.isEmpty() || offer.sha256.size() == 32);
    check(offer.md5.isEmpty() || offer.md5.size() == 16);
    check(!offer.ok || offer.fileUrl.isEmpty() || UpgradeFiles::namesDigest(offer));
    check(!(offer.ok && offer.unchecked));
    check(!UpgradeFiles::isFetchable(offer) || UpgradeFiles::namesDigest(offer));
    UpgradeFiles::versionAfterMarker(offer.version);
    UpgradeFiles::versionAfterMarker(QString::fromUtf8(bytes));

    for (const QUrl& url : {QUrl(offer.fileUrl), QUrl(QString::fromUtf8(bytes)),
                            QUrl(QString::fromUtf8(bytes), QUrl::StrictMode)}) {
        const QString name = UpgradeFiles::fileNameOf(url);
        check(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0)));
        check(name != QLatin1String(".") && name != QLatin1String(".."));
        if (UpgradeFiles::isImageName(name))
            check(name.endsWith(QLatin1String(".bin")) && name.size() > 4);
        UpgradeFiles::isAllowedUrl(url);
    }
    return 0;
}
