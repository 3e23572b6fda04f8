#pragma once

#include "toolconfig.h"
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QQmlContext>   // declares the meta-type of QList<QObject*>
#include <QStringList>

// One material as a QML object: names, type, flags, mat kinds and its tools
// (children of the material, blades first, then the pen).
class MaterialModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(int materialTypeId READ materialTypeId CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QStringList supportSubplateCodeList READ supportSubplateCodeList CONSTANT)
    Q_PROPERTY(bool isCompatible READ isCompatible CONSTANT)
    Q_PROPERTY(bool inBookmark READ inBookmark CONSTANT)
    Q_PROPERTY(int penIndex READ penIndex CONSTANT)
    Q_PROPERTY(QString localizedMaterialType READ localizedMaterialType CONSTANT)
    Q_PROPERTY(QList<QObject*> tools READ toolObjects CONSTANT)
public:
    // Tools a material may carry; more in an object are not read.
    static constexpr int kMaxTools = 64;

    explicit MaterialModel(QObject* parent = nullptr) : QObject(parent) {}

    static MaterialModel* fromJson(const QJsonObject& json, QObject* parent);
    QJsonObject toJson() const;
    MaterialModel* clone(QObject* parent) const;

    int id() const { return m_id; }
    QString name() const { return m_name; }
    void setName(const QString& name);
    bool isCompatible() const { return m_isCompatible; }
    bool inBookmark() const { return m_inBookmark; }
    int penIndex() const { return m_penIndex; }
    int materialTypeId() const { return m_materialTypeId; }
    QStringList supportSubplateCodeList() const { return m_supportSubplateCodeList; }
    QString localizedMaterialType() const { return m_localizedMaterialType; }
    QList<ToolConfig*> tools() const { return m_tools; }
    QList<QObject*> toolObjects() const;

signals:
    void nameChanged();

private:
    int m_id = 0;
    QString m_name;
    bool m_isCompatible = false;
    bool m_inBookmark = false;
    int m_penIndex = 0;
    int m_materialTypeId = -1;
    QStringList m_supportSubplateCodeList;
    QString m_localizedMaterialType;
    QList<ToolConfig*> m_tools;
};
