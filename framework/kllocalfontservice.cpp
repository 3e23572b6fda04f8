// The font library stand-in: installed fonts in the service's replies.
#include "kllocalfontservice.h"

#include "klconfigmanager.h"
#include "logcategories.h"
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QPainter>
#include <fontconfig/fontconfig.h>
#include <cstdlib>

namespace {

const char* const kFilterPath = "/materialGroup/queryList";
const char* const kCardPath = "/font/app/queryPage";
const char* const kFilePath = "/font/app/queryFileByFontId";
const char* const kPreviewPrefix = "/local-fonts/preview/";
const char* const kKeyPrefix = "local-fonts/";
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

// The service's style slots: reply key, style name, nominal weight, italic.
struct Slot
{
    const char* replyKey;
    const char* styleName;
    int weight;
    bool italic;
};
const Slot kSlots[] = {
    {"fontRegularStyleFileKey", "Regular", FC_WEIGHT_REGULAR, false},
    {"fontMediumStyleFileKey", "Medium", FC_WEIGHT_MEDIUM, false},
    {"fontBoldStyleFileKey", "Bold", FC_WEIGHT_BOLD, false},
    {"fontBlackStyleFileKey", "Black", FC_WEIGHT_BLACK, false},
    {"fontItalicStyleFileKey", "Italic", FC_WEIGHT_REGULAR, true},
    {"fontMediumItalicStyleFileKey", "Medium Italic", FC_WEIGHT_MEDIUM, true},
    {"fontBoldItalicStyleFileKey", "Bold Italic", FC_WEIGHT_BOLD, true},
    {"fontBlackItalicStyleFileKey", "Black Italic", FC_WEIGHT_BLACK, true},
};
constexpr int kSlotCount = int(sizeof(kSlots) / sizeof(kSlots[0]));

// The slot of a face's weight, without its slant: 0 regular, 1 medium, 2 bold, 3 black.
int weightSlot(int weight)
{
    if (weight <= (FC_WEIGHT_REGULAR + FC_WEIGHT_MEDIUM) / 2)
        return 0;
    if (weight < FC_WEIGHT_DEMIBOLD)
        return 1;
    if (weight <= (FC_WEIGHT_BOLD + FC_WEIGHT_BLACK) / 2)
        return 2;
    return 3;
}

QString patternText(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

int patternInt(FcPattern* pattern, const char* object, int fallback)
{
    int value = fallback;
    if (FcPatternGetInteger(pattern, object, 0, &value) != FcResultMatch)
        return fallback;
    return value;
}

bool isCollection(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("ttc") || suffix == QLatin1String("otc");
}

QByteArray envelope(const QJsonValue& data)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("code"), 0},
                                     {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

QByteArray refusal()
{
    return QJsonDocument(QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("code"), 404}})
        .toJson(QJsonDocument::Compact);
}

QString fileKey(const QString& id, int slot)
{
    return QLatin1String(kKeyPrefix) + id + QLatin1Char('/') + QString::number(slot);
}

bool findFamily(const QString& id, KLLocalFontService::Family& found)
{
    for (const KLLocalFontService::Family& family : KLLocalFontService::families()) {
        if (family.id == id) {
            found = family;
            return true;
        }
    }
    return false;
}

QJsonObject cardOf(const KLLocalFontService::Family& family)
{
    return QJsonObject{{QStringLiteral("id"), family.id},
                       {QStringLiteral("name"), family.name},
                       {QStringLiteral("localName"), family.name},
                       {QStringLiteral("inBookmark"), 0},
                       {QStringLiteral("defaultFlag"), 0},
                       {QStringLiteral("updateTime"), family.updateTime},
                       {QStringLiteral("wrapLineThumbnailFileUrl"),
                        QLatin1String(kPreviewPrefix) + family.id + QStringLiteral(".png")}};
}

QByteArray cardReply(const QJsonObject& body)
{
    QJsonArray list;
    // Favourites belong to an account of the service: the stand-in keeps none.
    if (body.contains(QStringLiteral("myStuff")))
        return envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("total"), 0}});
    const QString search = body.value(QStringLiteral("localName")).toString().trimmed();
    const int pageSize = qBound(1, body.value(QStringLiteral("pageSize")).toInt(10), KLLocalFontService::kMaxPageSize);
    const int pageNum = qMax(1, body.value(QStringLiteral("pageNum")).toInt(1));
    QVector<KLLocalFontService::Family> matching;
    for (const KLLocalFontService::Family& family : KLLocalFontService::families()) {
        if (search.isEmpty() || family.name.contains(search, Qt::CaseInsensitive))
            matching.append(family);
    }
    const qint64 first = qint64(pageNum - 1) * pageSize;
    for (qint64 i = first; i < matching.size() && i < first + pageSize; ++i)
        list.append(cardOf(matching.at(int(i))));
    return envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("total"), matching.size()}});
}

QByteArray fileReply(const QJsonObject& body)
{
    KLLocalFontService::Family family;
    if (!findFamily(body.value(QStringLiteral("fontId")).toString(), family))
        return refusal();
    QJsonObject data{{QStringLiteral("id"), family.id},
                     {QStringLiteral("name"), family.name},
                     {QStringLiteral("updateTime"), family.updateTime}};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        data.insert(QLatin1String(kSlots[slot].replyKey),
                    family.files.value(slot).isEmpty() ? QString() : fileKey(family.id, slot));
    }
    return envelope(data);
}

// The family's name drawn in the family, on a transparent ground.
QByteArray previewPng(const QString& id)
{
    KLLocalFontService::Family family;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !findFamily(id, family))
        return QByteArray();
    QImage image(290, 72, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont font(family.name);
    font.setPixelSize(30);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(0x17, 0x17, 0x17));
    const QString text = QFontMetrics(font).elidedText(family.name, Qt::ElideRight, image.width() - 8);
    painter.drawText(image.rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}

bool KLLocalFontService::handles(const QUrl& url)
{
    if (!url.host().isEmpty() || !url.scheme().isEmpty())
        return false;
    if (!Kalvo::KLConfigManager::instance()->host(QStringLiteral("api")).isEmpty())
        return false;
    const QString path = url.path();
    return path == QLatin1String(kFilterPath) || path == QLatin1String(kCardPath)
        || path == QLatin1String(kFilePath) || path.startsWith(QLatin1String(kPreviewPrefix));
}

bool KLLocalFontService::reply(const QUrl& url, const QJsonObject& body, QByteArray& bytes)
{
    if (!handles(url))
        return false;
    const QString path = url.path();
    if (path == QLatin1String(kFilterPath))
        bytes = envelope(QJsonArray());
    else if (path == QLatin1String(kCardPath))
        bytes = cardReply(body);
    else if (path == QLatin1String(kFilePath))
        bytes = fileReply(body);
    else
        bytes = previewPng(path.mid(int(qstrlen(kPreviewPrefix))).section(QLatin1Char('.'), 0, 0));
    return true;
}

bool KLLocalFontService::isFileKey(const QString& key)
{
    return key.startsWith(QLatin1String(kKeyPrefix));
}

QByteArray KLLocalFontService::fileData(const QString& key)
{
    if (!isFileKey(key))
        return QByteArray();
    const QStringList parts = key.mid(int(qstrlen(kKeyPrefix))).split(QLatin1Char('/'));
    bool ok = false;
    const int slot = parts.value(1).toInt(&ok);
    Family family;
    if (parts.size() != 2 || !ok || slot < 0 || slot >= kSlotCount || !findFamily(parts.first(), family))
        return QByteArray();
    QFile file(family.files.value(slot));
    if (file.fileName().isEmpty() || file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFonts) << "installed font file not readable";
        return QByteArray();
    }
    return file.read(kMaxFileBytes);
}

QString KLLocalFontService::idOfFamily(const QString& family)
{
    // A decimal id as the server's are, so designs keep it (a font id that
    // is not a base-10 number reads as the default font): sixteen digits
    // from 8 followed by fifteen of the name's hash, below 2^53 so that a
    // JSON number holds it exactly.
    const QByteArray hash = QCryptographicHash::hash(family.toUtf8(), QCryptographicHash::Sha256);
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | quint8(hash.at(i));
    constexpr quint64 kFirst = 8000000000000000ULL;
    constexpr quint64 kSpan = 1000000000000000ULL;
    return QString::number(kFirst + value % kSpan);
}

QVector<KLLocalFontService::Family> KLLocalFontService::families()
{
    FcPattern* query = FcPatternCreate();
    FcPatternAddBool(query, FC_OUTLINE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                                            FC_FONTFORMAT, FC_COLOR, nullptr);
    FcFontSet* set = FcFontList(nullptr, query, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(query);

    struct Candidate
    {
        QString file;
        int distance = 0;
    };
    struct Collected
    {
        QDateTime newest;
        Candidate styleFiles[kSlotCount];
    };
    QMap<QString, Collected> byName;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* face = set->fonts[i];
        const QString family = patternText(face, FC_FAMILY).trimmed();
        const QString file = patternText(face, FC_FILE);
        const QString format = patternText(face, FC_FONTFORMAT);
        FcBool color = FcFalse;
        FcPatternGetBool(face, FC_COLOR, 0, &color);
        if (family.isEmpty() || file.isEmpty() || isCollection(file) || patternInt(face, FC_INDEX, 0) != 0
            || color || (format != QLatin1String("TrueType") && format != QLatin1String("CFF"))
            || patternInt(face, FC_WIDTH, FC_WIDTH_NORMAL) != FC_WIDTH_NORMAL)
            continue;
        const QFileInfo info(file);
        if (!info.isFile() || info.size() > kMaxFileBytes)
            continue;
        if (!byName.contains(family) && byName.size() >= kMaxFamilies)
            continue;
        const int weight = patternInt(face, FC_WEIGHT, FC_WEIGHT_REGULAR);
        const bool italic = patternInt(face, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
        const int slot = weightSlot(weight) + (italic ? 4 : 0);
        Collected& collected = byName[family];
        Candidate& candidate = collected.styleFiles[slot];
        const int distance = std::abs(weight - kSlots[slot].weight);
        if (candidate.file.isEmpty() || distance < candidate.distance) {
            candidate.file = file;
            candidate.distance = distance;
        }
        const QDateTime modified = info.lastModified().toUTC();
        if (!collected.newest.isValid() || modified > collected.newest)
            collected.newest = modified;
    }
    if (set)
        FcFontSetDestroy(set);

    QVector<Family> result;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        Family family;
        family.name = it.key();
        family.id = idOfFamily(it.key());
        family.updateTime = it.value().newest.toString(QLatin1String(kTimeFormat));
        for (const Candidate& candidate : it.value().styleFiles)
            family.files.append(candidate.file);
        result.append(family);
    }
    return result;
}
