// The machine series, the material library with its bookmarks, custom
// materials, pens and foils, and the outline settings per series.
#include "servicehost.h"
#include "servicepictures.h"

#include <QFile>
#include <QJsonDocument>

namespace {

// A limit per account, tested by customSave and customAdd before anything is added.
constexpr int kMaxCustomMaterials = 200;
// Measured on the UTF-8 form, so a text with many non-Latin letters reaches it with fewer
// characters.
constexpr int kMaxMaterialTextBytes = 256 * 1024;
// The custom type of the material records.
constexpr int kCustomTypeId = -29;

// Reads the resource anew on each call, so a caller may change the array it gets, as materialList
// does. A file that is missing or does not parse as an array gives an empty one, which callers
// cannot tell from an empty list.
QJsonArray dataArray(const QString& name)
{
    QFile file(QStringLiteral(":/servicehost/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).array();
}

// A material record sent as JSON text; an empty object when it is none.
QJsonObject materialFromText(const QJsonValue& value)
{
    // The record arrives as JSON text inside a JSON string, hence the second parse. A value that
    // is not a string turns into an empty text and ends as an empty object.
    const QByteArray text = value.toString().toUtf8();
    if (text.size() > kMaxMaterialTextBytes)
        return QJsonObject();
    const QJsonObject material = QJsonDocument::fromJson(text).object();
    // A record whose name is missing or blank counts as unreadable. Callers only test the result
    // with isEmpty(), so this is the one check a custom material must pass.
    if (material.value(QStringLiteral("localizedName")).toString().trimmed().isEmpty())
        return QJsonObject();
    return material;
}

}

void ServiceHost::addLibraryRoutes()
{
    const auto bind = [this](Reply (ServiceHost::*handler)(const ServiceHttp::Request&)) {
        return [this, handler](const ServiceHttp::Request& request) { return (this->*handler)(request); };
    };
    addRoute("POST", QStringLiteral("/device/snprefix/list"), bind(&ServiceHost::seriesList));
    addRoute("POST", QStringLiteral("/material/queryAllList"), bind(&ServiceHost::materialList));
    // Both material queries share one handler and so get the same list.
    addRoute("POST", QStringLiteral("/material/querySettingList"), bind(&ServiceHost::materialList));
    addRoute("POST", QStringLiteral("/sourceMaterialBookmark/collect"),
             [this](const ServiceHttp::Request& request) { return materialBookmark(request, true); });
    addRoute("POST", QStringLiteral("/sourceMaterialBookmark/removeFrom"),
             [this](const ServiceHttp::Request& request) { return materialBookmark(request, false); });
    addRoute("POST", QStringLiteral("/customMaterial/queryList"), bind(&ServiceHost::customList));
    addRoute("POST", QStringLiteral("/customMaterial/save"), bind(&ServiceHost::customSave));
    addRoute("POST", QStringLiteral("/customMaterial/add"), bind(&ServiceHost::customAdd));
    addRoute("POST", QStringLiteral("/customMaterial/delete"), bind(&ServiceHost::customDelete));
    addRoute("POST", QStringLiteral("/paintingBrush/queryList"), bind(&ServiceHost::brushList));
    addRoute("POST", QStringLiteral("/userDeviceSetting/saveOrUpdate"), bind(&ServiceHost::deviceSettingSave));
    addRoute("GET", QStringLiteral("/userDeviceSetting/query"), bind(&ServiceHost::deviceSettingQuery));
    addRoute("POST", QStringLiteral("/userPressureConfig/report"), bind(&ServiceHost::accepted));
    addRoute("POST", QStringLiteral("/materialUse/collect"), bind(&ServiceHost::accepted));
    // The machine pictures are drawn and stored while the routes are set up, not on request. Their
    // keys come from "typeName", so a new entry in series.json gets its picture without further
    // code.
    for (const QJsonValue& value : dataArray(QStringLiteral("series.json"))) {
        const QString typeName = value.toObject().value(QStringLiteral("typeName")).toString();
        storeFile(QStringLiteral("machines/%1.png").arg(typeName), ServicePictures::machine(typeName), "image/png");
    }
}

ServiceHost::Reply ServiceHost::seriesList(const ServiceHttp::Request&)
{
    return envelope(dataArray(QStringLiteral("series.json")));
}

ServiceHost::Reply ServiceHost::materialList(const ServiceHttp::Request& request)
{
    QJsonArray types = dataArray(QStringLiteral("materials.json"));
    Session* session = sessionOf(request);
    // Without a signed-in account the library goes out as it stands in the resource, with no marks
    // added.
    if (!session || session->accountKey.isEmpty())
        return envelope(types);
    // the account's bookmarks show on its library
    const QSet<int> bookmarks = m_accounts.value(session->accountKey).materialBookmarks;
    // Qt's JSON getters return copies. Each changed material must be put back into its array, the
    // array into its type and the type into the list; leaving out one of these steps would lose
    // the marks.
    for (int t = 0; t < types.size(); ++t) {
        QJsonObject type = types.at(t).toObject();
        QJsonArray materials = type.value(QStringLiteral("sourceMaterialVOList")).toArray();
        for (int i = 0; i < materials.size(); ++i) {
            QJsonObject material = materials.at(i).toObject();
            // Replaces whatever mark the resource holds, with true or false rather than the 1 or 0
            // the font cards use. A material without an id reads as 0, which materialBookmark does
            // not let into the set.
            material.insert(QStringLiteral("inBookmark"),
                            bookmarks.contains(material.value(QStringLiteral("id")).toInt()));
            materials[i] = material;
        }
        type.insert(QStringLiteral("sourceMaterialVOList"), materials);
        types[t] = type;
    }
    return envelope(types);
}

ServiceHost::Reply ServiceHost::materialBookmark(const ServiceHttp::Request& request, bool add)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const int id = bodyObject(request).value(QStringLiteral("sourceMaterialId")).toInt();
    // A missing id, or one sent as text, reads as 0 and is refused here.
    if (id <= 0)
        return refusal(400, QStringLiteral("no material named"));
    // A set again, so repeating either request does no harm.
    if (add)
        account->materialBookmarks.insert(id);
    else
        account->materialBookmarks.remove(id);
    return envelope();
}

// Returns the current number and then moves on: 7 now, 8 next time. The counter belongs to the
// host, so all accounts draw from one sequence.
int ServiceHost::nextCustomId()
{
    return m_nextCustomId++;
}

ServiceHost::Reply ServiceHost::customList(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    // Keeps the account's own order, in which newly added materials come first.
    QJsonArray list;
    for (const QJsonObject& material : qAsConst(account->customMaterials))
        list.append(material);
    return envelope(list);
}

ServiceHost::Reply ServiceHost::customSave(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QJsonObject body = bodyObject(request);
    QJsonObject material = materialFromText(body.value(QStringLiteral("data")));
    if (material.isEmpty())
        return refusal(400, QStringLiteral("the material does not read"));
    // An id beside the record wins over the one inside it. With 12 outside and 5 inside, 12 is
    // used; with only the inner one, 5. If the result is 0 or less, the material counts as new and
    // gets a fresh id.
    int id = body.contains(QStringLiteral("id")) ? body.value(QStringLiteral("id")).toInt()
                                                 : material.value(QStringLiteral("id")).toInt();
    if (id <= 0)
        id = nextCustomId();
    // The final id is written into the record itself, because the search below and customDelete
    // find materials by that field. The type is set whatever the sender put there.
    material.insert(QStringLiteral("id"), id);
    material.insert(QStringLiteral("materialTypeId"), kCustomTypeId);
    // The loop variable is a reference, so the assignment replaces the kept record in place and
    // its position in the list stays the same.
    for (QJsonObject& kept : account->customMaterials) {
        if (kept.value(QStringLiteral("id")).toInt() == id) {
            kept = material;
            return envelope(QJsonObject{{QStringLiteral("id"), id}});
        }
    }
    // Tested only after the search for an existing id, so materials in a full library can still be
    // edited. Only a new one is refused.
    if (account->customMaterials.size() >= kMaxCustomMaterials)
        return refusal(5070, QStringLiteral("too many custom materials"));
    account->customMaterials.prepend(material);
    return envelope(QJsonObject{{QStringLiteral("id"), id}});
}

ServiceHost::Reply ServiceHost::customAdd(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QJsonArray forms = bodyObject(request).value(QStringLiteral("dataList")).toArray();
    // The whole batch is counted before any of it is read: with 195 kept, 5 more fit, but 6 are
    // refused together.
    if (account->customMaterials.size() + forms.size() > kMaxCustomMaterials)
        return refusal(5070, QStringLiteral("too many custom materials"));
    // Records are gathered here first, so one that does not read leaves the account untouched.
    // Appending directly to the account would keep the half of the batch before it. Ids already
    // drawn for a refused batch are not given back.
    QList<QJsonObject> added;
    for (const QJsonValue& form : forms) {
        QJsonObject material = materialFromText(form);
        if (material.isEmpty())
            return refusal(400, QStringLiteral("a material does not read"));
        const int id = material.value(QStringLiteral("id")).toInt();
        material.insert(QStringLiteral("id"), id > 0 ? id : nextCustomId());
        material.insert(QStringLiteral("materialTypeId"), kCustomTypeId);
        added.append(material);
    }
    // Prepending one by one turns the batch round: sent as A, B, it stands as B, A at the head of
    // the list.
    for (const QJsonObject& material : qAsConst(added))
        account->customMaterials.prepend(material);
    return envelope();
}

ServiceHost::Reply ServiceHost::customDelete(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    // A missing id reads as 0. The records written by customSave and customAdd have ids above 0,
    // so such a request ends in the 404 below.
    const int id = bodyObject(request).value(QStringLiteral("customMaterialId")).toInt();
    for (int i = 0; i < account->customMaterials.size(); ++i) {
        if (account->customMaterials.at(i).value(QStringLiteral("id")).toInt() == id) {
            // Removing inside the loop is fine only because the method returns at once; going on
            // would skip the entry that moved into this index.
            account->customMaterials.removeAt(i);
            return envelope();
        }
    }
    return refusal(404, QStringLiteral("no such custom material"));
}

ServiceHost::Reply ServiceHost::brushList(const ServiceHttp::Request& request)
{
    // The kind is taken from the query although the route is a POST. Any other value, or none,
    // gives the pens.
    const bool foils = request.query.value(QStringLiteral("brushType")) == QLatin1String("FoilTransfer");
    return envelope(dataArray(foils ? QStringLiteral("foils.json") : QStringLiteral("pens.json")));
}

ServiceHost::Reply ServiceHost::deviceSettingSave(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QJsonObject body = bodyObject(request);
    const QJsonValue value = body.value(QStringLiteral("externalOutlineMarginValue"));
    const QJsonValue unit = body.value(QStringLiteral("externalOutlineMarginUnit"));
    const QJsonValue cut = body.value(QStringLiteral("internalOutlineCutFlag"));
    // A missing field is neither number, text nor truth value, so all three must be sent. The
    // margin may run from -1000 to 1000 and may be negative; the unit is any text of up to 16
    // characters.
    if (!value.isDouble() || std::abs(value.toDouble()) > 1000 || !unit.isString() || unit.toString().size() > 16
        || !cut.isBool())
        return refusal(400, QStringLiteral("the setting does not read"));
    // Builds a new object from the three checked fields, so anything else in the body is dropped
    // and the earlier setting is replaced as a whole.
    account->deviceSetting = QJsonObject{{QStringLiteral("externalOutlineMarginValue"), value.toInt()},
                                         {QStringLiteral("externalOutlineMarginUnit"), unit},
                                         {QStringLiteral("internalOutlineCutFlag"), cut}};
    return envelope();
}

ServiceHost::Reply ServiceHost::deviceSettingQuery(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    return envelope(account->deviceSetting);
}
