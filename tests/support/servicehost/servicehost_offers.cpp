// Offers: machine firmware and Bluetooth module images with their digests,
// the machine's language packs, and the program's update check.
#include "servicehost.h"
#include "servicepictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVersionNumber>

namespace {

// The version in a machine's text ("V1.0.6", "3.0.2", "BT_V1.05").
QVersionNumber versionOf(const QString& text)
{
    // Takes the first run of digits and dots. "BT_V1.05" gives "1.05", whose parts are read as
    // numbers, so it equals 1.5.
    static const QRegularExpression digits(QStringLiteral("(\\d+(\\.\\d+)*)"));
    const QRegularExpressionMatch match = digits.match(text.left(64));
    // A text without digits gives the null version, which sorts below any real one, so such a
    // machine is offered the image.
    return match.hasMatch() ? QVersionNumber::fromString(match.captured(1)) : QVersionNumber();
}

// The family a serial number names ("T6SN60" is a T6); empty when none.
QString familyOfSerial(const QString& serial)
{
    // Finds the first T followed by 6, 7 or 8 anywhere in the first 64 characters, in either case.
    // "t7x" gives "T7", in capitals so that the family reads the same in keys and images.
    static const QRegularExpression family(QStringLiteral("T[678]"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = family.match(serial.left(64));
    return match.hasMatch() ? match.captured(0).toUpper() : QString();
}

}

void ServiceHost::addOfferRoutes()
{
    const auto bind = [this](Reply (ServiceHost::*handler)(const ServiceHttp::Request&)) {
        return [this, handler](const ServiceHttp::Request& request) { return (this->*handler)(request); };
    };
    addRoute("POST", QStringLiteral("/firmware/version/latest"), bind(&ServiceHost::firmwareOffer));
    addRoute("POST", QStringLiteral("/firmware/version/latestWithType"), bind(&ServiceHost::moduleOffer));
    addRoute("GET", QStringLiteral("/languagePackage/queryList"), bind(&ServiceHost::languagePacks));
    addRoute("POST", QStringLiteral("/app/appInfo"), bind(&ServiceHost::appInfo));
}

// Stores the image and describes it. Both digests are taken from the same bytes that are stored,
// so a download can be checked against them; changing the image after this call would break that.
QJsonObject ServiceHost::offerOf(const QString& kind, const QString& version, const QByteArray& image)
{
    // Kind "T6" and version "3.0.2" give "offers/T6-3.0.2.bin". Asking again for the same pair
    // uses the same key.
    const QString key = QStringLiteral("offers/%1-%2.bin").arg(kind, version);
    storeFile(key, image, "application/octet-stream");
    return {{QStringLiteral("version"), version},
            {QStringLiteral("firmWareFileUrl"), fileUrl(key)},
            {QStringLiteral("forcedFlag"), false},
            {QStringLiteral("content"), QStringLiteral("A newer image from the service host")},
            {QStringLiteral("sha256"),
             QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex())},
            {QStringLiteral("md5"), QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex())}};
}

ServiceHost::Reply ServiceHost::firmwareOffer(const ServiceHttp::Request& request)
{
    const QJsonObject body = bodyObject(request);
    // The text is echoed in the answer when nothing newer exists, so its length is capped here.
    const QString reported = body.value(QStringLiteral("version")).toString().left(64);
    const QString family = familyOfSerial(body.value(QStringLiteral("sn")).toString());
    // Unlike moduleOffer, this needs a family and not just a serial number, because the family
    // selects the image.
    if (reported.isEmpty() || family.isEmpty())
        return refusal(400, QStringLiteral("a version and a serial number of a known family are needed"));
    // An equal or newer machine gets its own version back with an empty file address, which is how
    // "nothing to install" is told. Versions with fewer parts sort lower: a reported 1.0 counts as
    // older than 1.0.0 and gets the offer.
    if (versionOf(reported) >= QVersionNumber::fromString(m_firmwareVersion))
        return envelope(QJsonObject{{QStringLiteral("version"), reported}, {QStringLiteral("firmWareFileUrl"), QString()}});
    return envelope(offerOf(family, m_firmwareVersion, ServicePictures::standInImage(family, m_firmwareVersion)));
}

ServiceHost::Reply ServiceHost::moduleOffer(const ServiceHttp::Request& request)
{
    const QJsonObject body = bodyObject(request);
    // Type 1 is handled here; any other type, including a missing one that reads as 0, goes to
    // firmwareOffer, which reads the same request again from the start.
    if (body.value(QStringLiteral("firmWareType")).toInt() != 1)
        return firmwareOffer(request);
    const QString reported = body.value(QStringLiteral("version")).toString().left(64);
    // The serial number only has to be present. The module image is the same for all families, so
    // none is derived from it.
    if (reported.isEmpty() || body.value(QStringLiteral("sn")).toString().isEmpty())
        return refusal(400, QStringLiteral("a version and a serial number are needed"));
    if (versionOf(reported) >= QVersionNumber::fromString(m_moduleVersion))
        return envelope(QJsonObject{{QStringLiteral("version"), reported}, {QStringLiteral("firmWareFileUrl"), QString()}});
    return envelope(offerOf(QStringLiteral("module"), m_moduleVersion,
                            ServicePictures::standInImage(QStringLiteral("module"), m_moduleVersion)));
}

ServiceHost::Reply ServiceHost::languagePacks(const ServiceHttp::Request&)
{
    QFile file(QStringLiteral(":/servicehost/data/languagepacks.json"));
    // Without the list the answer is a success with no packs, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return envelope(QJsonArray());
    QJsonArray packs;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("file")).toString();
        // The image is made from the pack's file name, and so is its key, so two entries naming
        // the same file share one stored image.
        const QByteArray image = ServicePictures::standInImage(QStringLiteral("pack"), name);
        const QString key = QStringLiteral("packs/%1.bin").arg(name);
        storeFile(key, image, "application/octet-stream");
        const QJsonObject packageFile{
            {QStringLiteral("fileUrl"), fileUrl(key)},
            {QStringLiteral("sha256"),
             QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex())},
            {QStringLiteral("md5"), QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex())}};
        // The reply wants a list of files per pack, so the single file is wrapped in an array.
        packs.append(QJsonObject{{QStringLiteral("langMachineCode"), entry.value(QStringLiteral("langMachineCode"))},
                                 {QStringLiteral("originName"), entry.value(QStringLiteral("originName"))},
                                 {QStringLiteral("packageFile"), QJsonArray{packageFile}}});
    }
    return envelope(packs);
}

ServiceHost::Reply ServiceHost::appInfo(const ServiceHttp::Request&)
{
    // An empty version means that no update is set. The answer then has neither "version" nor
    // "resource", only an empty text and the flag.
    if (m_appVersion.isEmpty())
        return envelope(QJsonObject{{QStringLiteral("content"), QString()}, {QStringLiteral("forceFlag"), false}});
    // The key carries the version, so images for different versions are kept apart.
    const QString key = QStringLiteral("app/ferrow-%1.run").arg(m_appVersion);
    storeFile(key, ServicePictures::standInImage(QStringLiteral("app"), m_appVersion), "application/octet-stream");
    return envelope(QJsonObject{{QStringLiteral("version"), m_appVersion},
                                {QStringLiteral("content"), QStringLiteral("A version offered by the service host")},
                                {QStringLiteral("forceFlag"), false},
                                {QStringLiteral("resource"), fileUrl(key)}});
}
