#pragma once

#include "materialmodel.h"
#include <QAbstractListModel>
#include <QSharedPointer>

// Materials of one type.
struct MaterialTypeGroup
{
    int typeId = 0;
    QString typeName;
    QList<QSharedPointer<MaterialModel>> materials;
};

// The material library grouped by type for QML: the custom group first,
// then the server's groups in its order.
class MaterialTypeModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int totalMaterialCount READ totalMaterialCount NOTIFY totalMaterialCountChanged)
public:
    enum Roles { TypeIdRole = Qt::UserRole + 1, TypeNameRole, MaterialsRole };

    // Bounds of one list read: groups, and materials in one group.
    static constexpr int kMaxGroups = 500;
    static constexpr int kMaxMaterialsPerGroup = 2000;
    static constexpr int kCustomTypeId = -29;

    explicit MaterialTypeModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // kind 1: the server library (an array of type objects); 0: custom
    // materials (an array of material objects). Bytes that are not such an
    // array within the bounds change nothing; false then.
    bool loadJson(const QByteArray& bytes, int kind);
    int customMaterialCount() const;
    void addCustomMaterial(const MaterialModel* material);
    void updateMaterial(const MaterialModel* material, int flag);
    void removeCustomMaterial(const MaterialModel* material);
    void clear();
    int totalMaterialCount() const;

    QList<MaterialTypeGroup> shownGroups() const { return m_shown; }

signals:
    void totalMaterialCountChanged();

private:
    void rebuildShown();
    static QSharedPointer<MaterialModel> adopt(MaterialModel* material);

    QList<MaterialTypeGroup> m_custom;
    QList<MaterialTypeGroup> m_server;
    QList<MaterialTypeGroup> m_shown;
};
