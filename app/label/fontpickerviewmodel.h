/*
 * Exposes the font lists, their load state and the running pick as properties and invokable
 * methods, so a view can bind to them and call them by name. The view starts with load(), splits
 * the categories between primaryCategories() and moreCategories(), and passes a choice to
 * applyFont(). Results come back later through the change signals and through applySucceeded or
 * applyFailed.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class FontFileService;
class FontMaterialApi;

// The font picker's model: the cloud font list by category with its load
// state, and the newest font pick, applied to its text item once the font
// file is registered. Text items are reached through their meta-object
// (itemType "CanvasText", applyLoadedFont), so any canvas text qualifies.
class FontPickerViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY dataChanged)
    Q_PROPERTY(QVariantList fonts READ fonts NOTIFY dataChanged)
    Q_PROPERTY(QString currentCategoryId READ currentCategoryId WRITE setCurrentCategoryId NOTIFY currentCategoryIdChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY dataChanged)
    Q_PROPERTY(bool applying READ applying NOTIFY applyingChanged)
    Q_PROPERTY(QString pendingFamily READ pendingFamily NOTIFY pendingFamilyChanged)
public:
    explicit FontPickerViewModel(QObject* parent = nullptr);
    ~FontPickerViewModel() override;

    QString state() const { return m_state; }
    QVariantList categories() const { return m_categories; }
    QVariantList fonts() const { return m_fonts; }
    QString currentCategoryId() const { return m_currentCategoryId; }
    void setCurrentCategoryId(const QString& id);
    // Follows the categories alone. It stays true during a reload, because load() does not empty
    // the lists.
    bool hasData() const { return !m_categories.isEmpty(); }
    bool applying() const { return m_applying; }
    QString pendingFamily() const { return m_pendingFamily; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void reload();
    Q_INVOKABLE QVariantList fontsByCategory(const QString& categoryId) const;
    // Uses the same 5 as moreCategories(), so the two lists split the categories without gap or
    // overlap.
    Q_INVOKABLE QVariantList primaryCategories() const { return primaryCategories(5); }
    Q_INVOKABLE QVariantList primaryCategories(int maxCount) const;
    Q_INVOKABLE QVariantList moreCategories() const { return moreCategories(5); }
    Q_INVOKABLE QVariantList moreCategories(int skipCount) const;
    // The outcome arrives as a signal, possibly during the call. A pick replaced by one with
    // another file reports nothing of its own.
    Q_INVOKABLE void applyFont(QObject* textItem, const QString& family, const QString& fontFile);

    // The children, for tests that point them at a server or shorten waits.
    FontMaterialApi* materialApi() const { return m_api; }
    FontFileService* fileService() const { return m_service; }

signals:
    void stateChanged();
    void dataChanged();
    void currentCategoryIdChanged();
    void applyingChanged();
    void pendingFamilyChanged();
    void applySucceeded(QString displayName);
    void applyFailed(QString error);

private:
    void onCategoryMaterialsReady(const QVariantList& categories, const QVariantList& fonts);
    void onCategoryMaterialsFailed(const QString& error);
    void onFontReady(const QString& fileKey, const QString& renderFamily, const QString& displayName);
    void onFontFailed(const QString& fileKey, const QString& error);
    void applyToPending(const QString& renderFamily, const QString& displayName);
    void clearPending();
    void setState(const QString& state);
    void setApplying(bool applying);
    static QObject* asCanvasText(QObject* item);
    static void applyLoadedFont(QObject* text, const QString& renderFamily, const QString& displayName);

    FontMaterialApi* m_api;
    FontFileService* m_service;
    // "idle" until the first load(), then "loading", "ready", "empty" or "error".
    QString m_state = QStringLiteral("idle");
    QVariantList m_categories;
    QVariantList m_fonts;
    QString m_currentCategoryId;
    bool m_applying = false;
    // Turns null by itself when the text item is destroyed while its font is still awaited.
    QPointer<QObject> m_pendingItem;
    // Doubles as the mark of a waiting pick: empty means there is none.
    QString m_pendingFileKey;
    // The family the user picked. When set, it is reported as the display name in place of the one
    // the font service gives.
    QString m_pendingFamily;
};
