/*
 * Cleans outside text for display, computes a CRC-32 and compares version strings. plainWords
 * makes one pass over the UTF-16 units, sorts them with the small predicates above it, and cuts
 * the result last. compareVersion turns both strings into number lists through versionParts and
 * lets the first differing part decide. The only shared state is the CRC table, filled on first
 * use and constant afterwards.
 */
#include "strutil.h"

#include <QStringList>
#include <QVector>
#include <array>

namespace {

// Reflected CRC-32 table of the polynomial 0xEDB88320.
const std::array<quint32, 256>& crcTable()
{
    // C++ runs this initializer once even when several threads arrive together; later calls just
    // read the table.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// "V1.2.10" -> {1, 2, 10}; each part counts by its leading digits, so a part
// without digits is 0.
QVector<qint64> versionParts(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        text.remove(0, 1);
    QVector<qint64> parts;
    // An empty text splits into one empty item and so gives {0}, the same as "0".
    const QStringList items = text.split(QLatin1Char('.'));
    for (const QString& item : items) {
        qint64 value = 0;
        for (const QChar ch : item.trimmed()) {
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                break;
            value = value * 10 + (ch.unicode() - '0');
            if (value > 1000000000000LL)   // keeps absurd inputs from overflowing
                break;
        }
        parts.append(value);
    }
    return parts;
}

bool isDirectionControl(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// These codes also lie in the ranges of isControl, so plainWords must ask this first; otherwise
// "a\nb" would become "ab" instead of "a b".
bool isBreakOrTab(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85;
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}

QString StrUtil::plainWords(const QString& text, int maxChars)
{
    const int limit = qMax(0, maxChars);
    QString words;
    words.reserve(qMin(text.size(), limit + 2));
    const int size = text.size();
    // Read only as far as the cut needs: one character past the limit.
    for (int i = 0; i < size && words.size() <= limit; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < size && text.at(i + 1).isLowSurrogate()) {
                words.append(c);
                words.append(text.at(++i));
            }
        } else if (isBreakOrTab(c.unicode())) {
            // A run such as "\r\n" yields one space, and none at the start.
            if (!words.isEmpty() && words.back() != QLatin1Char(' '))
                words.append(QLatin1Char(' '));
        } else if (!isControl(c.unicode()) && !isDirectionControl(c.unicode()) && !c.isLowSurrogate()) {
            if (!words.isEmpty() || !c.isSpace())
                words.append(c);
        }
    }
    if (words.size() > limit) {
        int cut = limit;
        // With limit 3, "ab" plus a surrogate pair has size 4; index 2 holds the high half, so the
        // cut moves to 2 and leaves "ab".
        if (cut > 0 && words.at(cut - 1).isHighSurrogate())
            --cut;
        words.truncate(cut);
    }
    return words.trimmed();
}

QByteArray StrUtil::calcCRC32(const QByteArray& data)
{
    const auto& table = crcTable();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFF] ^ (crc >> 8);
    // Empty data leaves crc at its start value, so this gives 0 and the result is four zero bytes.
    crc ^= 0xFFFFFFFFu;
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return out;
}

bool StrUtil::compareVersion(const QString& current, const QString& latest)
{
    const QVector<qint64> cur = versionParts(current);
    const QVector<qint64> last = versionParts(latest);
    const int count = qMax(cur.size(), last.size());
    for (int i = 0; i < count; ++i) {
        const qint64 a = i < cur.size() ? cur.at(i) : 0;
        const qint64 b = i < last.size() ? last.at(i) : 0;
        // Parts compare as numbers: "1.9" against "1.10" meets 9 and 10 and gives true, where a
        // text comparison would not.
        if (a != b)
            return b > a;
    }
    return false;
}
