// The custom-material file of the current machine model and account: its
// path, the two lists in memory that mirror it, loading, rewriting, pruning.
#include "klsetting.h"

#include "klcanvascommon.h"
#include "fileutil.h"
#include "materrecordjson.h"
#include "settingslog.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The same stem is spelled out in visitorPattern, in the wildcard of _getLocalMaterFiles and in
// readVisitorCustomMaterials, so a change of name has to reach all of them.
const QString kCustomMaterKey = QStringLiteral("customMater");

const QRegularExpression& visitorPattern()
{
    // Built at the first call and shared afterwards, so a scan of the folder does not compile the
    // pattern again for each name.
    static const QRegularExpression pattern(QStringLiteral("^customMater_([^_]+)_.json$"));
    return pattern;
}

// The file's document, or an error text; a file over the size cap is refused.
bool readFileDocument(const QString& path, QJsonDocument& document, QString& error)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // getDefaultFromTourist and deleteMater compare with this exact text to stay quiet about a
        // file that is not there yet. A change of wording has to be made in all three places.
        error = QStringLiteral("not readable");
        return false;
    }
    // Tested before anything is read, so an oversized file is never loaded into memory. The read
    // below is bounded by the same number.
    if (file.size() > KLCanvasCommon::kMaxMaterialFileBytes) {
        error = QStringLiteral("too large");
        return false;
    }
    QJsonParseError parseError{};
    document = QJsonDocument::fromJson(file.read(KLCanvasCommon::kMaxMaterialFileBytes), &parseError);
    // An empty file ends here too, since no text at all is not valid JSON.
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        return false;
    }
    // Only an array is counted. A document whose root is an object passes, and the callers'
    // document.array() then yields an empty array, the same as a file without materials.
    if (document.isArray() && document.array().size() > KLSetting::kMaxListMaterials) {
        error = QStringLiteral("too many materials");
        return false;
    }
    return true;
}

// Written whole or not at all, under the size cap.
bool writeFileArray(const QString& path, const QJsonArray& array)
{
    // The size is measured on the indented text that is really written. The reader applies the
    // same limit, so a file accepted here is not refused for its size at the next load.
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
    if (bytes.size() > KLCanvasCommon::kMaxMaterialFileBytes) {
        qCWarning(lcSettings) << "custom materials not written:" << bytes.size() << "bytes";
        return false;
    }
    // The bytes go to a temporary file that takes the place of the old one in commit(). Any return
    // before that leaves the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcSettings) << "file error!";
        return false;
    }
    // The result of write() needs no test of its own, because commit() fails if an earlier write
    // did.
    file.write(bytes);
    if (!file.commit()) {
        qCDebug(lcSettings) << "file error!";
        return false;
    }
    return true;
}

// A value that is not an object, or has no whole number as its id, counts as id 0.
int idOf(const QJsonValue& value)
{
    return value.toObject().value(QLatin1String("id")).toInt();
}

} // namespace

// The path is worked out anew at each call and not kept, so it follows a change of machine or
// account. Code that reads and then writes the same file should hold one result in a local, as
// deleteMater does.
QString KLSetting::_getMaterFile() const
{
    return KLCanvasCommon::materialFilePath(kCustomMaterKey);
}

// Lists, sorted by name, the files beside the current one whose names fit visitorPattern. A folder
// that does not exist gives an empty list.
QVector<QString> KLSetting::_getLocalMaterFiles() const
{
    // Only the folder part of the path is used, so the current file itself need not exist.
    const QDir folder(QFileInfo(_getMaterFile()).absolutePath());
    QVector<QString> paths;
    // The wildcard is only a first sieve. It also lets through names with text after the second
    // underscore, which the pattern in the loop then drops.
    const QStringList names = folder.entryList({QStringLiteral("customMater_*.json")}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (visitorPattern().match(name).hasMatch())
            paths.append(folder.filePath(name));
    }
    return paths;
}

// Only the file name is examined, so underscores in folder names do not matter:
// /data/customMater_ABC_.json gives ABC. A name that does not fit gives an empty string.
QString KLSetting::_getTouristMaterModel(const QString& path)
{
    const QRegularExpressionMatch match = visitorPattern().match(QFileInfo(path).fileName());
    return match.hasMatch() ? match.captured(1) : QString();
}

// Replaces both lists with the content of the file, split by type. Records keep their order within
// each list, and duplicate ids are not merged.
bool KLSetting::parseCustomMaterFile(const QString& path)
{
    QJsonDocument document;
    QString error;
    if (!readFileDocument(path, document, error)) {
        qCDebug(lcSettings) << "Failed to parse JSON:" << error;
        return false;
    }
    // Cleared only after the file has been read and accepted. On failure both lists are still what
    // they were, and the caller decides what to do with them.
    m_customMaterList.clear();
    m_otherMaterList.clear();
    const QList<MATER_INFO> records = parseMaterArray(document.array());
    for (const MATER_INFO& record : records) {
        if (record.materialTypeId == kCustomTypeId)
            m_customMaterList.append(record);
        else
            m_otherMaterList.append(record);
    }
    return true;
}

// parseCustomMaterFile leaves the lists alone when it fails, so the custom materials loaded
// earlier have to be emptied here.
void KLSetting::initCustomMater(const QString& path)
{
    qCDebug(lcSettings) << "setting parse custom material file";
    if (!parseCustomMaterFile(path))
        m_customMaterList.clear();
}

// Counterpart of parseMaterArray. A rewrite from the lists stores only what is named here, so a
// field added to MATER_INFO has to be added in both functions or it is lost at the next save.
QJsonArray KLSetting::materListToJson(const QList<MATER_INFO>& list)
{
    QJsonArray array;
    for (const MATER_INFO& record : list) {
        QJsonArray blades;
        for (const MATER_KNIFECONFIG_INFO& blade : record.supportKnifeConfigList)
            blades.append(MaterRecordJson::bladeJson(blade, record.id));
        // Pens go out in the list form even when they came in as a single object. parseMaterArray
        // prefers the list, so a rewritten entry is read back the same way.
        QJsonArray pens;
        for (const MATER_PAINTBRUSHCONFIG_INFO& pen : record.supportPaintingBrushConfigList)
            pens.append(MaterRecordJson::penJson(pen, record.id));
        // The one hotFlag value is written under both popularFlag and hotFlag, and parseMaterArray
        // takes it back through readPopular.
        array.append(QJsonObject{{QStringLiteral("id"), record.id},
                                 {QStringLiteral("localizedName"), record.localizedName},
                                 {QStringLiteral("materialTypeId"), record.materialTypeId},
                                 {QStringLiteral("localizedMaterialType"), record.localizedMaterialType},
                                 {QStringLiteral("curMachineType"), record.curMachineType},
                                 {QStringLiteral("penIndex"), record.penIndex},
                                 {QStringLiteral("supportSubplateCodeList"),
                                  QJsonArray::fromStringList(record.supportSubplateCodeList)},
                                 {QStringLiteral("supportKnifeConfigList"), blades},
                                 {QStringLiteral("supportPaintingBrushConfigList"), pens},
                                 {QStringLiteral("isCompatible"), record.isCompatible},
                                 {QStringLiteral("popularFlag"), record.hotFlag},
                                 {QStringLiteral("hotFlag"), record.hotFlag},
                                 {QStringLiteral("inBookmark"), record.inBookmark}});
    }
    return array;
}

// Reads leniently: a missing or mistyped field becomes 0, an empty text, an empty list or false,
// and the entry is still kept.
QList<MATER_INFO> KLSetting::parseMaterArray(const QJsonArray& array)
{
    QList<MATER_INFO> records;
    for (const QJsonValue& value : array) {
        // Entries past the limit are cut off here without a message, whereas readFileDocument and
        // updateJsonData(text) refuse an array that is too long as a whole.
        if (records.size() >= kMaxListMaterials)
            break;
        const QJsonObject json = value.toObject();
        MATER_INFO record;
        record.id = json.value(QLatin1String("id")).toInt();
        record.curMachineType = json.value(QLatin1String("curMachineType")).toString();
        record.localizedName = json.value(QLatin1String("localizedName")).toString();
        record.penIndex = json.value(QLatin1String("penIndex")).toInt();
        record.materialTypeId = json.value(QLatin1String("materialTypeId")).toInt();
        record.localizedMaterialType = json.value(QLatin1String("localizedMaterialType")).toString();
        for (const QJsonValue& plate : json.value(QLatin1String("supportSubplateCodeList")).toArray()) {
            // The limit holds for each of the three lists of one material separately. What lies
            // beyond it is dropped and the material stays.
            if (record.supportSubplateCodeList.size() < MaterRecordJson::kMaxToolsPerMaterial)
                record.supportSubplateCodeList.append(plate.toString());
        }
        for (const QJsonValue& blade : json.value(QLatin1String("supportKnifeConfigList")).toArray()) {
            if (record.supportKnifeConfigList.size() < MaterRecordJson::kMaxToolsPerMaterial)
                record.supportKnifeConfigList.append(MaterRecordJson::readBlade(blade.toObject()));
        }
        // The list form wins whenever its key is present. An entry with only the single object
        // gets one pen, while an entry with an empty list gets none, even if the single object is
        // there as well.
        QJsonArray pens = json.value(QLatin1String("supportPaintingBrushConfigList")).toArray();
        // A server entry carries its pen as one object; kept so that a rewrite
        // from the lists does not drop it.
        if (!json.contains(QLatin1String("supportPaintingBrushConfigList"))
            && json.value(QLatin1String("supportPaintingBrushConfig")).isObject())
            pens.append(json.value(QLatin1String("supportPaintingBrushConfig")));
        for (const QJsonValue& pen : qAsConst(pens)) {
            const QJsonObject penObject = pen.toObject();
            // An element that is not an object turns into an empty one, so this test drops both
            // kinds and no pen with blank values is made.
            if (!penObject.isEmpty()
                && record.supportPaintingBrushConfigList.size() < MaterRecordJson::kMaxToolsPerMaterial)
                record.supportPaintingBrushConfigList.append(MaterRecordJson::readPen(penObject));
        }
        record.isCompatible = json.value(QLatin1String("isCompatible")).toBool();
        record.hotFlag = MaterRecordJson::readPopular(json);
        record.inBookmark = json.value(QLatin1String("inBookmark")).toBool();
        records.append(record);
    }
    return records;
}

// Rebuilds the whole file from memory, custom materials first and the others after them. Loading
// splits by type again, so the order within each list survives the round trip.
void KLSetting::updateJsonData()
{
    QJsonArray array = materListToJson(m_customMaterList);
    for (const QJsonValue& value : materListToJson(m_otherMaterList))
        array.append(value);
    writeFileArray(_getMaterFile(), array);
}

// Replaces the custom materials with the given list and keeps the other entries of the present
// file. The entries are rebuilt key by key, so a key not named in the loop does not reach the
// file.
void KLSetting::updateJsonData(const QString& text)
{
    if (text.size() > KLCanvasCommon::kMaxMaterialFileBytes) {
        qCWarning(lcSettings) << "custom list refused:" << text.size() << "characters";
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcSettings) << "custom list refused:" << error.errorString();
        return;
    }
    const QJsonArray given = document.array();
    if (given.size() > kMaxListMaterials) {
        qCWarning(lcSettings) << "custom list refused:" << given.size() << "materials";
        return;
    }
    QJsonArray entries;
    for (const QJsonValue& value : given) {
        if (!value.isObject())
            continue;
        const QJsonObject element = value.toObject();
        QJsonObject entry;
        // The id is copied as it stands, while the fields after it are forced to their type. If it
        // is missing, insert() with an undefined value adds no key, and parseMaterArray later
        // reads the id as 0.
        entry.insert(QStringLiteral("id"), element.value(QLatin1String("id")));
        entry.insert(QStringLiteral("localizedName"), element.value(QLatin1String("localizedName")).toString());
        entry.insert(QStringLiteral("materialTypeId"), element.value(QLatin1String("materialTypeId")).toInt());
        entry.insert(QStringLiteral("localizedMaterialType"),
                     element.value(QLatin1String("localizedMaterialType")).toString());
        entry.insert(QStringLiteral("penIndex"), element.value(QLatin1String("penIndex")).toInt());
        entry.insert(QStringLiteral("supportSubplateCodeList"),
                     element.value(QLatin1String("supportSubplateCodeList")).toArray());
        entry.insert(QStringLiteral("supportKnifeConfigList"),
                     element.value(QLatin1String("supportKnifeConfigList")).toArray());
        const QJsonValue pen = element.value(QLatin1String("supportPaintingBrushConfig"));
        // Kept in its single-object form. parseMaterArray accepts that because no pen list is
        // written beside it.
        if (pen.isObject())
            entry.insert(QStringLiteral("supportPaintingBrushConfig"), pen);
        for (const char* key : {"isCompatible", "inBookmark"}) {
            // An absent flag stays absent in the file; parseMaterArray then reads it as false.
            if (element.contains(QLatin1String(key)))
                entry.insert(QLatin1String(key), element.value(QLatin1String(key)));
        }
        // Either name is enough. Both are then written with the one value that readPopular gives,
        // so they cannot disagree in the file.
        if (element.contains(QLatin1String("popularFlag")) || element.contains(QLatin1String("hotFlag"))) {
            const bool popular = MaterRecordJson::readPopular(element);
            entry.insert(QStringLiteral("popularFlag"), popular);
            entry.insert(QStringLiteral("hotFlag"), popular);
        }
        entries.append(entry);
    }
    // Has to run before the write, because it takes its entries from the old file that the write
    // replaces.
    getDefaultFromTourist(entries);
    // After a failed write the old file is still in place, so the lists are left as they are and
    // the two still belong together.
    if (!writeFileArray(_getMaterFile(), entries))
        return;
    // The lists follow the file, so the next rewrite from them keeps it.
    const QList<MATER_INFO> records = parseMaterArray(entries);
    m_customMaterList.clear();
    m_otherMaterList.clear();
    for (const MATER_INFO& record : records) {
        if (record.materialTypeId == kCustomTypeId)
            m_customMaterList.append(record);
        else
            m_otherMaterList.append(record);
    }
}

// Appends the entries of the current file that are not of the custom type. They are passed on as
// raw JSON, so keys that MATER_INFO does not hold survive this rewrite.
void KLSetting::getDefaultFromTourist(QJsonArray& array) const
{
    QJsonDocument document;
    QString error;
    if (!readFileDocument(_getMaterFile(), document, error)) {
        // A file that cannot be opened is normal before the first save and adds nothing, so only
        // the other errors are logged.
        if (error != QLatin1String("not readable"))
            qCDebug(lcSettings) << "Failed to parse JSON:" << error;
        return;
    }
    for (const QJsonValue& value : document.array()) {
        if (value.toObject().value(QLatin1String("materialTypeId")).toInt() != kCustomTypeId)
            array.append(value);
    }
}

// Works on the raw entries of the file and touches the lists only after the write has succeeded,
// so a failure changes neither. Each entry with the id goes: deleting 5 from 3, 5, 5 leaves 3. An
// id found nowhere still rewrites the file and returns true.
bool KLSetting::deleteMater(int id)
{
    const QString path = _getMaterFile();
    QJsonDocument document;
    QString error;
    if (!readFileDocument(path, document, error)) {
        if (error != QLatin1String("not readable"))
            qCDebug(lcSettings) << "Failed to parse JSON:" << error;
        return false;
    }
    QJsonArray kept;
    for (const QJsonValue& value : document.array()) {
        if (idOf(value) != id)
            kept.append(value);
    }
    if (!writeFileArray(path, kept))
        return false;
    // The id does not tell which list holds the material, so both are searched.
    const auto matches = [id](const MATER_INFO& record) { return record.id == id; };
    m_customMaterList.erase(std::remove_if(m_customMaterList.begin(), m_customMaterList.end(), matches),
                            m_customMaterList.end());
    m_otherMaterList.erase(std::remove_if(m_otherMaterList.begin(), m_otherMaterList.end(), matches),
                           m_otherMaterList.end());
    return true;
}
