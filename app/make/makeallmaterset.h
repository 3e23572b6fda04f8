/*
 * Shows materials as cards grouped by type, lets the user pick one and keeps bookmarks in step
 * with the server. setMaterials is the centre: it merges the given catalogue with the custom and
 * local records from the account's file and rebuilds the cards and the maps that point to them.
 * Server list replies do not go there by themselves; they are parsed into a separate list that a
 * caller can read and pass on. The chosen material is shared state: card clicks, bookmark requests
 * and updateMaterStore set it, and the buttons and bookmark replies use it.
 */
#pragma once

#include "custommaterfile.h"
#include "materinfo.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CToastWidget;
class KLHttp;
class MaterTypeItem;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// The all-materials browser: the catalogue's materials by type in three tabs
// (all, bookmarked, compatible) with a type box and a search, the user's
// custom materials from the account's file as the first card, bookmarks on
// the server (makeallmaterset_server.cpp) and the material choice.
class MakeAllMaterSet : public QWidget
{
    Q_OBJECT
public:
    using MaterMap = QMap<QString, QList<MATER_INFO>>;

    explicit MakeAllMaterSet(QWidget* parent = nullptr);

    void setMaterials(MaterMap map);
    void updateMaterStore(MATER_INFO info);
    // Affects custom records at once, the cards with the next setMaterials.
    void setCutTypes(const QStringList& codes);
    MATER_INFO getCustomMater(const QString& name) const;
    void showToast(const QString& text, int x, int y, int fontSize);

    // Server side.
    void requestAllMaterials();
    void requestSettingMaterials();
    // Bookmarks a user may keep.
    static constexpr int kMaxBookmarks = 10;
    // Most replies, types and materials read from one reply.
    static constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;
    // Bounds the groups of the all-materials reply; the settings reply is a flat list and has no
    // groups.
    static constexpr int kMaxTypes = 256;
    // Counts over a whole reply, not per type: with 30 materials in each group, reading stops 20
    // records into the 167th.
    static constexpr int kMaxMaterials = 5000;
    // The records of the last list reply read (the browser shows only what
    // setMaterials gives it).
    QList<MATER_INFO> lastReadMaterials() const { return m_lastRead; }
    // The pen's name is not read from the reply, so the caller supplies it as penCode.
    static MATER_INFO materialFromServer(const QJsonObject& object, const QString& penCode);

    MaterMap materMap() const { return m_materMap; }
    MaterMap bookmarkMap() const { return m_bookmarkMap; }
    MaterMap compatMap() const { return m_compatMap; }
    // These references follow the live maps. The cards in them are replaced by setMaterials, also
    // on show and resize, so fetch them anew each time.
    const QMap<QString, MaterTypeItem*>& allItems() const { return m_allItems; }
    const QMap<QString, MaterTypeItem*>& bookmarkItems() const { return m_bookmarkItems; }
    const QMap<QString, MaterTypeItem*>& compatItems() const { return m_compatItems; }
    QList<MATER_INFO> customMaterList() const { return m_customList; }
    QList<MATER_INFO> localMaterList() const { return m_localList; }
    MATER_INFO currentMater() const { return m_curMater; }
    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* allTypeBox() const { return m_allType; }
    QComboBox* compatTypeBox() const { return m_compatType; }
    QLineEdit* allSearch() const { return m_allSearch; }
    QLineEdit* compatSearch() const { return m_compatSearch; }
    QPushButton* allSearchButton() const { return m_allSearchButton; }
    QPushButton* settingsButton() const { return m_settings; }
    QPushButton* confirmButton() const { return m_confirm; }
    // Guarded: turns null once the label is deleted after a bookmark appears.
    QWidget* emptyBookmarkLabel() const { return m_emptyBookmarks; }
    QString lastToastText() const { return m_lastToast; }

public slots:
    void slot_materChecked(const QString& key, const MATER_INFO& info);
    // state tells whether the material is bookmarked now: true asks the server to remove it, false
    // to add it.
    void slot_materStore(MATER_INFO info, bool state);
    void slot_materSave(MATER_INFO info);
    void slot_materAdd(const MATER_INFO& info);
    void slot_materDelete(const MATER_INFO& info);
    void onReceivedHttpResults(const QString& requestCode, const QByteArray& bytes);
    void onHttpRequestError(const QString& error);

signals:
    void sig_customMaterSet(MATER_INFO info);
    void sig_materStoreChanged(MATER_INFO info);
    void sig_selectMaterInfo(MATER_INFO info);
    void sig_materSave(MATER_INFO info);
    // Emitted when a settings or bookmark reply reports an invalid sign-in.
    void loginFromInvalidLogin();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initUi();
    void clearLayout(QVBoxLayout* layout);
    MaterTypeItem* newCard(QVBoxLayout* column, const QString& title, int index, const QList<MATER_INFO>& list);
    void refreshBookmarkTab(MaterMap map);
    void refreshCompatibleTab(MaterMap map);
    void searchAllMater(const QString& text);
    void searchCompatibleMater(const QString& text);
    void searchCards(QComboBox* box, const QMap<QString, MaterTypeItem*>& cards, const QString& text);
    void loadCustomMater();
    bool customCompatible(const MATER_INFO& info) const;
    bool updateJsonData();
    void toast(const QString& text);
    KLHttp* request();
    void post(const QString& path, const QString& code, const QJsonObject& body);
    void applyBookmark(bool added);

    MaterMap m_materMap;
    // This map and the next are derived: setMaterials refills both from the in-bookmark and
    // compatible flags, and applyBookmark edits the first between rebuilds.
    MaterMap m_bookmarkMap;
    MaterMap m_compatMap;
    // The three item maps do not own their cards, which are child widgets. Clear a map together
    // with its column.
    QMap<QString, MaterTypeItem*> m_allItems;
    QMap<QString, MaterTypeItem*> m_bookmarkItems;
    QMap<QString, MaterTypeItem*> m_compatItems;
    // Records of the account's file that are not custom; their blade and pen settings override the
    // catalogue's by name.
    QList<MATER_INFO> m_localList;
    QList<MATER_INFO> m_customList;
    MATER_INFO m_curMater;
    CustomMaterFile m_file;
    // Created by the first request and used again for later ones.
    QPointer<KLHttp> m_request;
    QPointer<CToastWidget> m_tip;
    QStringList m_cutTypes;
    QList<MATER_INFO> m_lastRead;
    QString m_lastToast;

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_allType = nullptr;
    QComboBox* m_compatType = nullptr;
    QLineEdit* m_allSearch = nullptr;
    QLineEdit* m_compatSearch = nullptr;
    QPushButton* m_allSearchButton = nullptr;
    QPushButton* m_compatSearchButton = nullptr;
    QVBoxLayout* m_allColumn = nullptr;
    QVBoxLayout* m_bookmarkColumn = nullptr;
    QVBoxLayout* m_compatColumn = nullptr;
    QWidget* m_allPage = nullptr;
    QPushButton* m_settings = nullptr;
    QPushButton* m_confirm = nullptr;
    QPointer<QWidget> m_emptyBookmarks;
};
