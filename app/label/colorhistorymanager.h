#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>

// The recently used colours of one scope, newest first and at most nine,
// kept across runs in the framework's recent-colour store (one JSON object
// of colour lists by scope). Managers of one scope share the stored list;
// each sees another's writes at its next reload.
class ColorHistoryManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString projectId READ scopeId WRITE setScopeId NOTIFY projectIdChanged)
    Q_PROPERTY(QString scopeId READ scopeId WRITE setScopeId NOTIFY scopeIdChanged)
    Q_PROPERTY(QVariantList colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(int maxCount READ maxCount CONSTANT)
public:
    explicit ColorHistoryManager(QObject* parent = nullptr);

    static constexpr int kMaxCount = 9;

    QString scopeId() const { return m_scope; }
    void setScopeId(const QString& scope);
    QVariantList colors() const { return m_colors; }
    int maxCount() const { return kMaxCount; }

    Q_INVOKABLE void addColor(const QColor& color);
    Q_INVOKABLE void reload();
    Q_INVOKABLE bool contains(const QColor& color) const;
    Q_INVOKABLE int indexOf(const QColor& color) const;
    Q_INVOKABLE bool colorEqual(const QColor& a, const QColor& b) const;

signals:
    void projectIdChanged();
    void scopeIdChanged();
    void colorsChanged();

private:
    static QJsonObject readStore();
    void save();

    QString m_scope = QStringLiteral("default");
    QVariantList m_colors;
};
