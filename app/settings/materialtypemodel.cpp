/*
 * Offers materials to QML as a flat list of type groups, one row per group with its materials as a
 * role. Custom and server groups are kept apart in m_custom and m_server, and m_shown is their
 * joined copy that the view reads, custom first. A change therefore goes to its source list first
 * and then into m_shown, either by a rebuild within a model reset or for one row with dataChanged.
 * Materials are held by shared pointers, so groups can be copied without copying the objects.
 */
#include "materialtypemodel.h"
#include "strutil.h"

#include "settingslog.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>

MaterialTypeModel::MaterialTypeModel(QObject* parent) : QAbstractListModel(parent) {}

int MaterialTypeModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children. Returning the count for a valid parent would make the list look like
    // a tree.
    return parent.isValid() ? 0 : m_shown.size();
}

QVariant MaterialTypeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_shown.size())
        return {};
    const MaterialTypeGroup& group = m_shown.at(index.row());
    switch (role) {
    case TypeIdRole:
        return group.typeId;
    case TypeNameRole:
        return group.typeName;
    case MaterialsRole: {
        QVariantList list;
        // The list carries bare pointers, which stay valid as long as a group still holds the
        // material.
        for (const QSharedPointer<MaterialModel>& material : group.materials)
            list.append(QVariant::fromValue<QObject*>(material.data()));
        return list;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> MaterialTypeModel::roleNames() const
{
    return {{TypeIdRole, "typeId"}, {TypeNameRole, "typeName"}, {MaterialsRole, "materials"}};
}

// Takes over an object without a parent. CppOwnership keeps the QML engine from collecting it, and
// deleteLater lets handlers that are running finish before it goes.
QSharedPointer<MaterialModel> MaterialTypeModel::adopt(MaterialModel* material)
{
    QQmlEngine::setObjectOwnership(material, QQmlEngine::CppOwnership);
    return QSharedPointer<MaterialModel>(material, &QObject::deleteLater);
}

// A nonzero kind replaces the server groups, zero the custom ones. Everything is built in a local
// list first, so a false return leaves the model as it was.
bool MaterialTypeModel::loadJson(const QByteArray& bytes, int kind)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isArray())
        return false;
    const QJsonArray array = document.array();
    QList<MaterialTypeGroup> groups;
    if (kind != 0) {
        if (array.size() > kMaxGroups) {
            qCWarning(lcSettings) << "material library refused:" << array.size() << "types";
            return false;
        }
        // A pass over the whole array before any object is created, so one oversized type refuses
        // the library without building part of it.
        for (const QJsonValue& value : array) {
            const QJsonObject type = value.toObject();
            const QJsonArray materials = type.value(QLatin1String("sourceMaterialVOList")).toArray();
            if (materials.size() > kMaxMaterialsPerGroup) {
                qCWarning(lcSettings) << "material library refused:" << materials.size() << "materials in a type";
                return false;
            }
        }
        for (const QJsonValue& value : array) {
            const QJsonObject type = value.toObject();
            MaterialTypeGroup group;
            group.typeId = type.value(QLatin1String("materialTypeId")).toInt();
            group.typeName = StrUtil::plainWords(type.value(QLatin1String("localizedMaterialType")).toString());
            for (const QJsonValue& material : type.value(QLatin1String("sourceMaterialVOList")).toArray())
                group.materials.append(adopt(MaterialModel::fromJson(material.toObject(), nullptr)));
            groups.append(group);
        }
    } else if (!array.isEmpty()) {
        if (array.size() > kMaxMaterialsPerGroup) {
            qCWarning(lcSettings) << "custom materials refused:" << array.size() << "materials";
            return false;
        }
        // The custom array is a flat list of materials, so its single group takes type id and name
        // from the first one. An empty array skips this and removes the custom row.
        const QJsonObject first = array.first().toObject();
        MaterialTypeGroup group;
        group.typeId = first.value(QLatin1String("materialTypeId")).toInt();
        group.typeName = StrUtil::plainWords(first.value(QLatin1String("localizedMaterialType")).toString());
        for (const QJsonValue& material : array)
            group.materials.append(adopt(MaterialModel::fromJson(material.toObject(), nullptr)));
        groups.append(group);
    }
    beginResetModel();
    if (kind != 0)
        m_server = groups;
    else
        m_custom = groups;
    // updateMaterial computes rows from this order, so the two must change together.
    m_shown = m_custom + m_server;
    endResetModel();
    emit totalMaterialCountChanged();
    return true;
}

int MaterialTypeModel::customMaterialCount() const
{
    return m_custom.isEmpty() ? 0 : m_custom.first().materials.size();
}

void MaterialTypeModel::rebuildShown()
{
    beginResetModel();
    m_shown = m_custom + m_server;
    endResetModel();
    emit totalMaterialCountChanged();
}

void MaterialTypeModel::addCustomMaterial(const MaterialModel* material)
{
    if (!material)
        return;
    // The model keeps its own copy, so later changes to the caller's object do not reach the view.
    // New materials go to the front of an existing group.
    const QSharedPointer<MaterialModel> copy = adopt(material->clone(nullptr));
    if (m_custom.isEmpty()) {
        MaterialTypeGroup group;
        group.typeId = kCustomTypeId;
        group.typeName = QStringLiteral("cut_CustomMater");
        group.materials.append(copy);
        m_custom.append(group);
    } else {
        m_custom.first().materials.prepend(copy);
    }
    rebuildShown();
}

// Replaces the stored object with a copy instead of editing it, since most of its properties are
// CONSTANT and QML would not read them again. An unknown id changes nothing.
void MaterialTypeModel::updateMaterial(const MaterialModel* material, int flag)
{
    if (!material)
        return;
    const QSharedPointer<MaterialModel> copy = adopt(material->clone(nullptr));
    if (flag != 0) {
        for (int g = 0; g < m_server.size(); ++g) {
            QList<QSharedPointer<MaterialModel>>& list = m_server[g].materials;
            for (int i = 0; i < list.size(); ++i) {
                if (list.at(i)->id() != material->id())
                    continue;
                list[i] = copy;
                // Server rows follow the custom ones: with one custom group, server group 2 is row
                // 3.
                const int row = m_custom.size() + g;
                if (row < m_shown.size()) {
                    // m_shown holds its own copy of the group, and the change above did not reach
                    // it. Neither rows nor count change, so dataChanged is enough.
                    m_shown[row] = m_server.at(g);
                    emit dataChanged(index(row), index(row), {MaterialsRole});
                }
                return;
            }
        }
        return;
    }
    if (m_custom.isEmpty())
        return;
    QList<QSharedPointer<MaterialModel>>& list = m_custom.first().materials;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->id() != material->id())
            continue;
        list[i] = copy;
        if (!m_shown.isEmpty()) {
            // The custom group, when there is one, is row 0.
            m_shown[0] = m_custom.first();
            emit dataChanged(index(0), index(0), {MaterialsRole});
        }
        return;
    }
}

void MaterialTypeModel::removeCustomMaterial(const MaterialModel* material)
{
    if (!material || m_custom.isEmpty())
        return;
    QList<QSharedPointer<MaterialModel>>& list = m_custom.first().materials;
    for (int i = 0; i < list.size(); ++i) {
        // Matched by id and not by pointer, because the model holds clones. The first match goes
        // and the search stops, as the index is no longer valid for a longer loop.
        if (list.at(i)->id() == material->id()) {
            list.removeAt(i);
            break;
        }
    }
    rebuildShown();
}

void MaterialTypeModel::clear()
{
    beginResetModel();
    m_custom.clear();
    m_server.clear();
    m_shown.clear();
    endResetModel();
    emit totalMaterialCountChanged();
}

int MaterialTypeModel::totalMaterialCount() const
{
    int count = 0;
    // Counts both kinds: 3 custom materials and server groups of 10 and 5 give 18.
    for (const MaterialTypeGroup& group : m_shown)
        count += group.materials.size();
    return count;
}
