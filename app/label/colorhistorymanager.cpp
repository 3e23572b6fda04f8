/*
 * Keeps one scope's recent colours in memory and mirrors them into a JSON object that holds a list
 * for each scope. A scope change or an explicit reload replaces the memory list from the store;
 * adding a colour changes the memory list first and then writes it out. A write reads the whole
 * object again and replaces just its own scope's array, so the lists of other scopes survive it.
 * Listeners learn of a new list through colorsChanged, emitted after the list is in place.
 */
#include "colorhistorymanager.h"

#include "common.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

namespace {

// Stored lists are read up to this many entries per scope.
constexpr int kMaxStoredEntries = 1000;

QColor toColor(const QVariant& value)
{
    if (value.canConvert<QColor>())
        return value.value<QColor>();
    return QColor();
}

QVariantList readColors(const QJsonValue& value)
{
    QVariantList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& entry : array) {
        if (list.size() >= kMaxStoredEntries)
            break;
        list.append(QVariant::fromValue(QColor(entry.toString())));
    }
    return list;
}

void clearLegacyStore()
{
    QSettings legacy(QStringLiteral("VuzideDivi"), QStringLiteral("ColorHistory"));
    // Runs on each reload, so the check spares a clear and a sync once the old settings are empty.
    const bool holdsSomething = !legacy.childGroups().isEmpty() || !legacy.allKeys().isEmpty();
    if (holdsSomething) {
        legacy.clear();
        legacy.sync();
    }
}

}

ColorHistoryManager::ColorHistoryManager(QObject* parent)
    : QObject(parent)
{
    reload();
}

void ColorHistoryManager::setScopeId(const QString& scope)
{
    QString value = scope.trimmed();
    if (value.isEmpty())
        value = QStringLiteral("default");
    if (value == m_scope)
        return;
    m_scope = value;
    // Both properties read the same value, so both signals go out. They come before the reload: a
    // handler sees the new scope with the old colours until colorsChanged follows.
    emit scopeIdChanged();
    emit projectIdChanged();
    reload();
}

QJsonObject ColorHistoryManager::readStore()
{
    QString text;
    Common::Instance()->deseralizeRecentUsedColorHistory(text);
    if (text.isEmpty())
        return QJsonObject();
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

void ColorHistoryManager::reload()
{
    const QJsonObject store = readStore();
    clearLegacyStore();
    // An empty "app" list is seeded from the longest "tab:" list. The comparison is strict, so
    // with lists of 3, 5 and 5 colours the first of the two fives in key order wins. The choice is
    // saved under "app", and later reloads find it there.
    QVariantList list = readColors(store.value(m_scope));
    if (list.isEmpty() && m_scope == QLatin1String("app")) {
        QVariantList best;
        // QJsonObject keeps its keys sorted.
        for (auto it = store.constBegin(); it != store.constEnd(); ++it) {
            if (!it.key().startsWith(QLatin1String("tab:")))
                continue;
            const QVariantList candidate = readColors(it.value());
            if (candidate.size() > best.size())
                best = candidate;
        }
        if (!best.isEmpty()) {
            while (best.size() > kMaxCount)
                best.removeLast();
            m_colors = best;
            save();
            emit colorsChanged();
            return;
        }
    }
    m_colors = list;
    emit colorsChanged();
}

void ColorHistoryManager::save()
{
    QJsonObject store = readStore();
    QJsonArray array;
    for (const QVariant& value : qAsConst(m_colors))
        array.append(toColor(value).name(QColor::HexArgb));
    store.insert(m_scope, array);
    Common::Instance()->seralizeRecentUsedColorHistory(
        QString::fromUtf8(QJsonDocument(store).toJson(QJsonDocument::Compact)));
}

void ColorHistoryManager::addColor(const QColor& color)
{
    const int index = indexOf(color);
    if (index < 0) {
        m_colors.prepend(QVariant::fromValue(color));
        // A loop, since reload takes a stored list untrimmed: after 12 loaded colours a new one
        // makes 13, and the last four go.
        while (m_colors.size() > kMaxCount)
            m_colors.removeLast();
    } else {
        m_colors.move(index, 0);
    }
    save();
    emit colorsChanged();
}

bool ColorHistoryManager::contains(const QColor& color) const
{
    return indexOf(color) >= 0;
}

int ColorHistoryManager::indexOf(const QColor& color) const
{
    for (int i = 0; i < m_colors.size(); ++i) {
        if (colorEqual(toColor(m_colors.at(i)), color))
            return i;
    }
    return -1;
}

bool ColorHistoryManager::colorEqual(const QColor& a, const QColor& b) const
{
    // Compares 8-bit RGBA, so equal colours held in different colour models match. An invalid
    // colour reads as opaque black here.
    return a.rgba() == b.rgba();
}
