// The settings model's machine language list: the server's language packs
// behind the two languages built into the machine.
#include "klsetting.h"

#include "common.h"
#include "klhttp.h"
#include "settingslog.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

const QString kQueryList = QStringLiteral("/languagePackage/queryList");
// The two built-in languages carry these codes, and packages from the server with either code are
// skipped, so neither language appears twice.
constexpr int kEnglish = 1;
constexpr int kGerman = 3;
// Codes shown first, in this order; the rest follow by code.
const int kPreferred[] = {1, 2, 3, 7, 5, 0};
// Bounds on text taken from the server's reply: a longer name or address is cut, not refused.
constexpr int kMaxNameChars = 100;
constexpr int kMaxUrlChars = 2048;

// A hex digest of the given byte count; empty when missing or malformed.
QByteArray digestOf(const QJsonObject& file, const char* key, int bytes)
{
    const QString text = file.value(QLatin1String(key)).toString();
    // Two hex digits make a byte, so a 32-byte SHA-256 needs 64 characters and a 16-byte MD5 needs
    // 32. A missing key reads as an empty string and fails here too.
    if (text.size() != bytes * 2)
        return QByteArray();
    // QByteArray::fromHex skips characters it does not know instead of failing, so letters outside
    // a to f have to be turned away before the conversion.
    for (const QChar c : text) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return QByteArray();
    }
    return QByteArray::fromHex(text.toLatin1());
}

// Codes in the table get a fixed name whatever the server calls them; originName serves just the
// codes outside it.
QString nameOfCode(int code, const QString& originName)
{
    switch (code) {
    case 0: return QStringLiteral("cut_language_Chinese");
    case 1: return QStringLiteral("cut_English");
    case 2: return QStringLiteral("cut_fr");
    case 3: return QStringLiteral("cut_de");
    case 5: return QStringLiteral("cut_it");
    case 7: return QStringLiteral("cut_es");
    case 8: return QStringLiteral("cut_Japanese");
    case 13: return QStringLiteral("cut_it");
    default: return originName.left(kMaxNameChars);
    }
}

// Gives the sort position: code 7 stands fourth in kPreferred and ranks 3, while a code that is
// not listed, such as 8, ranks 6, behind the listed ones.
int preferenceRank(int code)
{
    const int* end = std::end(kPreferred);
    const int* found = std::find(std::begin(kPreferred), end, code);
    return found == end ? int(std::size(kPreferred)) : int(found - std::begin(kPreferred));
}

// Sets name and code alone; a built-in language has no package, so address, digests and size keep
// the defaults of the entry type.
MachineLanguageEntry builtInLanguage(const QString& name, int code)
{
    MachineLanguageEntry entry;
    entry.name = name;
    entry.code = code;
    return entry;
}

} // namespace

QList<MachineLanguageEntry> KLSetting::builtInMachineLanguages()
{
    return {builtInLanguage(QStringLiteral("cut_English"), kEnglish), builtInLanguage(QStringLiteral("cut_de"), kGerman)};
}

// Each query has its own request object, released by whichever of the two handlers runs. Both use
// deleteLater because they run inside a signal of that same object.
void KLSetting::queryMachineLanguageList()
{
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& data) {
        getMachineLanguageFinished(data);
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcSettings) << "/languagePackage/queryList" << error;
        http->deleteLater();
    });
    http->get(QStringLiteral("HTTP_REQUEST_LANGUAGE_PACKAGE_QUERY_LIST"), Common::Instance()->getHost() + kQueryList);
}

// A reply that fails one of the checks leaves the previous list in place and sends no change
// signal.
void KLSetting::getMachineLanguageFinished(const QByteArray& reply)
{
    if (reply.size() > kMaxReplyBytes) {
        qCWarning(lcSettings) << "language list reply too large:" << reply.size();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcSettings) << "JSON parse failed:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        qCWarning(lcSettings) << "Root is not object";
        return;
    }
    // A missing "data" key or one that is not an array also reads as an empty array, so the next
    // check covers those cases as well.
    const QJsonArray data = document.object().value(QLatin1String("data")).toArray();
    if (data.isEmpty()) {
        qCWarning(lcSettings) << "data array is empty";
        return;
    }
    QList<MachineLanguageEntry> entries = builtInMachineLanguages();
    for (const QJsonValue& value : data) {
        // The two built-in entries are already in the list and count towards the limit.
        if (entries.size() >= kMaxMachineLanguages)
            break;
        const QJsonObject package = value.toObject();
        const QJsonValue codeValue = package.value(QLatin1String("langMachineCode"));
        const double number = codeValue.toDouble(0);
        // whole numbers in the int range only; anything else reads as 0
        const int code = (number == std::floor(number) && std::abs(number) < 1e9) ? int(number) : 0;
        if (code == kEnglish || code == kGerman)
            continue;
        MachineLanguageEntry entry;
        entry.code = code;
        entry.name = nameOfCode(code, package.value(QLatin1String("originName")).toString());
        const QJsonArray files = package.value(QLatin1String("packageFile")).toArray();
        // Just the first file of a package is used; a package without files still gets an entry,
        // with no address.
        if (!files.isEmpty()) {
            const QJsonObject file = files.first().toObject();
            entry.fileUrl = file.value(QLatin1String("fileUrl")).toString().left(kMaxUrlChars);
            entry.sha256 = digestOf(file, "sha256", 32);
            entry.md5 = digestOf(file, "md5", 16);
            const double size = file.value(QLatin1String("fileSize")).toDouble(-1);
            // JSON numbers arrive as doubles, which hold whole numbers below 1e15 exactly. A
            // missing, negative, fractional or larger size becomes -1, meaning unknown.
            entry.size = (size >= 0 && size < 1e15 && size == std::floor(size)) ? qint64(size) : -1;
        }
        entries.append(entry);
    }
    // Codes 1, 3, 8, 2, 13, 0 come out as 1, 2, 3, 0, 8, 13. The stable sort keeps entries with
    // the same code in the server's order.
    std::stable_sort(entries.begin(), entries.end(), [](const MachineLanguageEntry& a, const MachineLanguageEntry& b) {
        const int ra = preferenceRank(a.code);
        const int rb = preferenceRank(b.code);
        if (ra != rb)
            return ra < rb;
        // Two listed codes of equal rank are the same code, so neither goes first; codes outside
        // the list share one rank and are compared by value.
        return ra == int(std::size(kPreferred)) && a.code < b.code;
    });
    // The three lists are filled in the same order, so one position names the same language in
    // each of them.
    m_machineLanguages = entries;
    m_machineLanguageCodes.clear();
    m_machineLanguageList.clear();
    for (const MachineLanguageEntry& entry : entries) {
        m_machineLanguageCodes.append(entry.code);
        m_machineLanguageList.append(entry.name);
    }
    emit machineLanguageListChanged();
}

// The index is a position in the sorted list, not a language code. A position outside the list is
// answered with a failed result, and no language is sent.
void KLSetting::setCurrentMachineLanguage(int index)
{
    if (index < 0 || index >= m_machineLanguages.size()) {
        qCWarning(lcSettings) << "machine language position outside the list:" << index;
        emit setMachineLanguageResult(false, 0);
        return;
    }
    const MachineLanguageEntry& entry = m_machineLanguages.at(index);
    emit setMachineLanguage(entry.code, 1, entry.fileUrl);
}
