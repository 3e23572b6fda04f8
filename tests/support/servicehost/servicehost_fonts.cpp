// The font library: filter groups, card pages, favourites, font files and
// previews, and the label editor's font categories. The fonts are the ones
// installed on this computer.
#include "servicehost.h"
#include "servicepictures.h"

#include "kllocalfontservice.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// The upper bound fontCards puts on a requested page size, so a request for 500 cards gets 100 a
// page.
constexpr int kMaxPageSize = 100;
// Counts the fonts put into the label editor's list, not the families looked at. Families without
// a file do not use it up.
constexpr int kMaxLabelFonts = 200;
const char* const kPreviewPrefix = "/local-fonts/preview/";
const char* const kKeyPrefix = "local-fonts/";

// The style slots in the reply's order (the font cache's table order).
const char* const kStyleKeys[] = {
    "fontRegularStyleFileKey", "fontMediumStyleFileKey", "fontBoldStyleFileKey", "fontBlackStyleFileKey",
    "fontItalicStyleFileKey",  "fontMediumItalicStyleFileKey", "fontBoldItalicStyleFileKey",
    "fontBlackItalicStyleFileKey",
};

// The list is read once, on the first call, and kept unchanged until the process ends. That is why
// familyOf can return pointers into it and fontCards can collect them. A font installed while the
// host runs does not show up until it is started again.
const QVector<KLLocalFontService::Family>& families()
{
    static const QVector<KLLocalFontService::Family> list = KLLocalFontService::families();
    return list;
}

// Linear search by exact, case-sensitive id. An unknown id gives null, which callers must test
// before use and which they turn into a not-found answer.
const KLLocalFontService::Family* familyOf(const QString& id)
{
    for (const KLLocalFontService::Family& family : families()) {
        if (family.id == id)
            return &family;
    }
    return nullptr;
}

// Builds the key under which a style's file is asked for: id "abc" with slot 2 gives
// "local-fonts/abc/2". The pattern in fontFileByKey takes this form apart again, so the two must
// change together.
QString fileKeyOf(const KLLocalFontService::Family& family, int slot)
{
    return QLatin1String(kKeyPrefix) + family.id + QLatin1Char('/') + QString::number(slot);
}

// The filter classes the cards are sorted into, by the family's name.
int classOf(const QString& name)
{
    // The order of the tests matters: a name holding both "Hand" and "Serif" lands in 103, because
    // this test returns first.
    if (name.contains(QLatin1String("Script"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("Hand"), Qt::CaseInsensitive))
        return 103;
    // "Sans" has to be ruled out here, since "Noto Sans Serif" also contains "Serif"; it falls
    // through to 101, while "Noto Serif" gets 102.
    if (name.contains(QLatin1String("Serif"), Qt::CaseInsensitive)
        && !name.contains(QLatin1String("Sans"), Qt::CaseInsensitive))
        return 102;
    return 101;
}

// A resource that does not open, does not parse or holds something other than an array gives an
// empty array, so the route still answers normally.
QJsonArray fontGroupData()
{
    QFile file(QStringLiteral(":/servicehost/data/fontgroups.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).array();
}

}

void ServiceHost::addFontRoutes()
{
    // Turns a member function into the plain callable the route table takes. The callable captures
    // this, so the routes must not outlive the host.
    const auto bind = [this](Reply (ServiceHost::*handler)(const ServiceHttp::Request&)) {
        return [this, handler](const ServiceHttp::Request& request) { return (this->*handler)(request); };
    };
    addRoute("POST", QStringLiteral("/materialGroup/queryList"), bind(&ServiceHost::fontGroups));
    addRoute("POST", QStringLiteral("/font/app/queryPage"), bind(&ServiceHost::fontCards));
    addRoute("POST", QStringLiteral("/font/app/queryFileByFontId"), bind(&ServiceHost::fontFile));
    addRoute("POST", QStringLiteral("/materialBookmark/collect"),
             [this](const ServiceHttp::Request& request) { return fontBookmark(request, true); });
    addRoute("POST", QStringLiteral("/materialBookmark/removeFrom"),
             [this](const ServiceHttp::Request& request) { return fontBookmark(request, false); });
    // A prefix route, because the family id and the ".png" ending are part of the path.
    addPrefixRoute("GET", QLatin1String(kPreviewPrefix), bind(&ServiceHost::fontPreview));
    addRoute("GET", QStringLiteral("/neight/material/app/queryCategoryMaterials"),
             bind(&ServiceHost::labelFontCategories));
    addRoute("GET", QStringLiteral("/support/file/downLoad"), bind(&ServiceHost::labelFontDownload));
}

ServiceHost::Reply ServiceHost::fontGroups(const ServiceHttp::Request&)
{
    return envelope(fontGroupData());
}

ServiceHost::Reply ServiceHost::fontCards(const ServiceHttp::Request& request)
{
    const QJsonObject body = bodyObject(request);
    Session* session = sessionOf(request);
    // A request without a signed-in account still gets cards, with no favourites marked. Together
    // with the favourites filter it gets an empty list rather than a refusal.
    const QSet<QString> bookmarks = session && !session->accountKey.isEmpty()
        ? m_accounts.value(session->accountKey).fontBookmarks : QSet<QString>();
    // Only the presence of the key counts; its value is not read.
    const bool mine = body.contains(QStringLiteral("myStuff"));
    const QString search = body.value(QStringLiteral("localName")).toString().trimmed().left(200);
    QSet<int> classes;
    for (const QJsonValue& id : body.value(QStringLiteral("classificationIdList")).toArray())
        classes.insert(id.toInt());
    // Missing values fall back to 10 cards and page 1, and out-of-range ones are pulled to the
    // nearest limit: a page size of 0 becomes 1. The lower bounds keep the start index below from
    // going negative.
    const int pageSize = qBound(1, body.value(QStringLiteral("pageSize")).toInt(10), kMaxPageSize);
    const int pageNum = qBound(1, body.value(QStringLiteral("pageNum")).toInt(1), 100000);

    QVector<const KLLocalFontService::Family*> matching;
    for (const KLLocalFontService::Family& family : families()) {
        if (mine && !bookmarks.contains(family.id))
            continue;
        // An empty search text and an empty class set each mean no filter. The filters that are
        // set must all match.
        if (!search.isEmpty() && !family.name.contains(search, Qt::CaseInsensitive))
            continue;
        if (!classes.isEmpty() && !classes.contains(classOf(family.name)))
            continue;
        matching.append(&family);
    }
    QJsonArray list;
    // Page 3 with 10 cards starts at index 20 and ends at 29. A page past the end gives an empty
    // list, while the total still counts all matches.
    const qint64 first = qint64(pageNum - 1) * pageSize;
    for (qint64 i = first; i < matching.size() && i < first + pageSize; ++i) {
        const KLLocalFontService::Family& family = *matching.at(int(i));
        list.append(QJsonObject{{QStringLiteral("id"), family.id},
                                {QStringLiteral("name"), family.name},
                                {QStringLiteral("localName"), family.name},
                                {QStringLiteral("inBookmark"), bookmarks.contains(family.id) ? 1 : 0},
                                {QStringLiteral("defaultFlag"), 0},
                                {QStringLiteral("updateTime"), family.updateTime},
                                {QStringLiteral("wrapLineThumbnailFileUrl"),
                                 QLatin1String(kPreviewPrefix) + family.id + QStringLiteral(".png")}});
    }
    return envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("total"), matching.size()}});
}

ServiceHost::Reply ServiceHost::fontFile(const ServiceHttp::Request& request)
{
    const KLLocalFontService::Family* family = familyOf(bodyObject(request).value(QStringLiteral("fontId")).toString());
    if (!family)
        return refusal(404, QStringLiteral("no such font"));
    QJsonObject data{{QStringLiteral("id"), family->id},
                     {QStringLiteral("name"), family->name},
                     {QStringLiteral("updateTime"), family->updateTime}};
    // The slot number ties three things together: the reply key, the entry in the family's files
    // and the last part of the file key. Reordering kStyleKeys would hand out the wrong style. All
    // eight keys are sent, with an empty text for a style the family lacks; value() also covers a
    // files list shorter than eight.
    for (int slot = 0; slot < int(sizeof(kStyleKeys) / sizeof(kStyleKeys[0])); ++slot)
        data.insert(QLatin1String(kStyleKeys[slot]),
                    family->files.value(slot).isEmpty() ? QString() : fileKeyOf(*family, slot));
    return envelope(data);
}

ServiceHost::Reply ServiceHost::fontBookmark(const ServiceHttp::Request& request, bool add)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    // Going through a variant accepts the id as a JSON number as well as text; toString() on the
    // JSON value itself would give an empty text for a number.
    const QString id = bodyObject(request).value(QStringLiteral("materialId")).toVariant().toString();
    if (!familyOf(id))
        return refusal(404, QStringLiteral("no such font"));
    // The favourites are a set, so collecting twice or removing what is not there changes nothing
    // and still succeeds.
    if (add)
        account->fontBookmarks.insert(id);
    else
        account->fontBookmarks.remove(id);
    return envelope();
}

ServiceHost::Reply ServiceHost::fontPreview(const ServiceHttp::Request& request)
{
    // Drops the prefix and everything from the first dot: "/local-fonts/preview/abc.png" gives
    // "abc". An id containing a dot could therefore not be found here.
    const QString id = request.path.mid(int(qstrlen(kPreviewPrefix))).section(QLatin1Char('.'), 0, 0);
    const KLLocalFontService::Family* family = familyOf(id);
    if (!family)
        return notFound();
    return bytesReply(ServicePictures::fontPreview(family->name), "image/png");
}

ServiceHost::Reply ServiceHost::fontFileByKey(const QString& key)
{
    // The id may hold only letters, digits and hyphens, and the slot is 0 to 7, matching the eight
    // entries of kStyleKeys. "local-fonts/abc/8" is not found. A ninth style would need this range
    // widened.
    static const QRegularExpression form(QStringLiteral("^local-fonts/([A-Za-z0-9-]+)/([0-7])$"));
    const QRegularExpressionMatch match = form.match(key);
    const KLLocalFontService::Family* family = match.hasMatch() ? familyOf(match.captured(1)) : nullptr;
    if (!family)
        return notFound();
    const QByteArray bytes = KLLocalFontService::fileData(key);
    // A well-formed key can still name a style without data; empty bytes are answered as not found
    // instead of as an empty font.
    if (bytes.isEmpty())
        return notFound();
    return bytesReply(bytes, "font/ttf");
}

ServiceHost::Reply ServiceHost::labelFontCategories(const ServiceHttp::Request&)
{
    QJsonArray materials;
    for (const KLLocalFontService::Family& family : families()) {
        if (materials.size() >= kMaxLabelFonts)
            break;
        int slot = 0;
        // Picks the first style that has a file. With slots 0 and 1 empty and slot 2 filled, the
        // key ends in "/2"; a family with no file at all is left out.
        while (slot < family.files.size() && family.files.at(slot).isEmpty())
            ++slot;
        if (slot >= family.files.size())
            continue;
        // The cover is a full address, but the file is only a key, in the form labelFontDownload
        // accepts as "fileKey".
        materials.append(QJsonObject{
            {QStringLiteral("name"), family.name},
            {QStringLiteral("coverImg"), baseUrl() + QLatin1String(kPreviewPrefix) + family.id + QStringLiteral(".png")},
            {QStringLiteral("file"), fileKeyOf(family, slot)}});
    }
    return envelope(QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                           {QStringLiteral("name"), QStringLiteral("Installed fonts")},
                                           {QStringLiteral("materials"), materials}}});
}

ServiceHost::Reply ServiceHost::labelFontDownload(const ServiceHttp::Request& request)
{
    const QString key = request.query.value(QStringLiteral("fileKey"));
    // Keys with this prefix are read from the installed fonts; all others are looked up among the
    // stored files. A stored file must therefore not use this prefix, or it could not be reached
    // here.
    if (key.startsWith(QLatin1String(kKeyPrefix)))
        return fontFileByKey(key);
    const auto it = m_files.constFind(key);
    if (it == m_files.constEnd())
        return refusal(404, QStringLiteral("no such file"));
    return bytesReply(it->bytes, it->contentType);
}
