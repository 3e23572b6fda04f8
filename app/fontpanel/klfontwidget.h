#pragma once

#include "klfontfilterwidget.h"
#include "klfontmodel.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMovie;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QThread;
class KLLoadFontTask;
struct Node_JSON;

namespace Kalvo {
class KLButton;
class KLFontCard;
class KLLoadingWidget;
class KLToastEx;
}

// The floating font window of the design page: the server's font library as
// cards on three tabs (all, favourites, recently used) with paging, search,
// style tags and the filter popup. A chosen card's font is loaded from the
// cache, after a server check or by download (klfontwidget_loading.cpp) and
// handed to the design window through the font-data signals. The design
// window makes one panel and shows it at each opening. GUI thread.
class KLFontWidget : public QWidget
{
    Q_OBJECT
public:
    using FontMaterialInfo = KLFontModel::FontMaterialInfo;
    using FontGroupInfo = KLFontModel::FontGroupInfo;
    using QueryFontDataType = KLFontModel::QueryFontDataType;

    explicit KLFontWidget(QWidget* parent = nullptr);
    ~KLFontWidget() override;

    void setCurrentFontId(const QString& fontId);
    void setControlsEnabled(bool enabled);
    void report(const QString& eventName, const FontMaterialInfo& info, const int& position);
    void requestFontMaterialData(bool loadMore);
    void initFontStyleTags(QVector<FontGroupInfo> groups);
    void syncStyleTags();
    void setBottomStatus(bool visible, bool loading);
    void showFilterWidget(bool fromMore);

    // Recently used fonts of the signed-in account (KLRecentFonts).
    void loadRecentFonts();
    void saveRecentFonts();
    void removeExpiredRecentFonts();
    void addRecentFont(const FontMaterialInfo& info);

    // Cards of the three grids (klfontwidget_cards.cpp).
    void initFontCardsAll(QVector<FontMaterialInfo> records);
    void initFontCardsCollect(QVector<FontMaterialInfo> records);
    void initFontCardsRecently(QList<FontMaterialInfo> records);

    // Loading of a chosen font (klfontwidget_loading.cpp).
    void loadFontFromCard(Kalvo::KLFontCard* card);
    void queryFontFileByFontId(const QString& fontId, const QString& fontName);
    bool checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime,
                         QString& fontFolder);

    static void clearFontFilterSets();
    static QSet<int> classificationIds();
    static QSet<int> languageIds();
    static QSet<int> styleIds();

    // State for the design window and tests.
    QueryFontDataType currentTab() const { return m_nCurTab; }
    QString currentFontId() const { return m_strCurFontId; }
    int pageNum() const { return m_nPageNum; }
    const QVector<FontMaterialInfo>& fontMaterials() const { return m_vecFontMaterial; }
    const QList<FontMaterialInfo>& recentFonts() const { return m_listRecentFonts; }
    KLFontModel* fontModel() const { return m_pFontModel.data(); }
    KLFontFilterWidget* filterWidget() const { return m_pFilterWidget.data(); }
    const QVector<QPushButton*>& tagButtons() const { return m_listTagBtns; }
    QPushButton* tabButton(QueryFontDataType tab) const;

public slots:
    void on_labTryAgain_linkActivated(QString);
    void on_labLoadingRefresh_linkActivated(QString link);
    void onQueryFontFileData(QString path, QString fontId, QString fontName, QString fontStyleName);
    void onReceivedFontFileData(QByteArray fileContent, QString fontId, QString fontName, QString fontStyleName);

signals:
    void loginFromInvalidLogin();
    void networkError();
    void finishRequest();
    void loadLocalFont();
    void sig_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                      QString fontStyle = QString(), bool bChanged = false);
    void sig_SVGFontData(int fontId, QString jsonFontId, QString fontName, QByteArray bytes,
                         QString fontStyle = QStringLiteral("Regular"), bool bChanged = false);
    void sig_materialData();
    void sig_materialNodeData(QSharedPointer<Node_JSON> pMaterialNode);
    void loadFont();
    void sig_downloadFontData(QString path, QString fontId, QString fontName, QString fontStyleNamee);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Form;
    enum Page { PageAll = 0, PageCollect = 1, PageRecently = 2, PageLoading = 3, PageNodata = 4, PageEmpty = 5 };

    void buildForm();
    void initUI();
    void initTabTitle();
    void gridReset();
    void clearGrid(QGridLayout* grid);
    void setTagSpacer(int height);
    void fixPanelHeight();
    void onTabToggled(QueryFontDataType tab, bool checked);
    void onCardsArrived(QVector<FontMaterialInfo> list, QueryFontDataType kind, bool loadMore);
    void onCardQueryFailed();
    void onNetworkFailure();
    void onFilterGroupsArrived(QVector<FontGroupInfo> groups);
    void onFilterApplied(QSet<int> classificationIds, QSet<int> languageIds, QSet<int> styleIds);
    void onFilterClosed(bool okBtn);
    void onFavouriteResult(const QString& materialId, bool collect, bool success);
    void onPaging(int value, int maximum);
    void onSearch();
    void onSearchText(const QString& text);
    void onTagToggled(QPushButton* tag, bool on);
    void onMaterialData();

    // Cards.
    enum Grid { GridAll = 0, GridCollect = 1, GridRecently = 2 };
    void buildCards(Grid grid, const QVector<FontMaterialInfo>& records);
    void onCardChosen(Grid grid, QPointer<Kalvo::KLFontCard> card, bool selected);
    void onCardFavourite(Grid grid, QPointer<Kalvo::KLFontCard> card, bool collected);
    int findRecord(const QString& materialId, FontMaterialInfo& found) const;
    QGridLayout* gridOf(Grid grid) const;

    // Loading.
    void startLoadTask(KLLoadFontTask* task, bool viaLocalTrigger, const std::function<void(QThread*)>& onSuccess,
                       const std::function<void(QThread*)>& onFailure);
    void onFontFileReply(const QByteArray& bytes);
    void endFontLoad(QThread* thread);

    Form* m_pUi = nullptr;
    bool m_bDragging = false;
    QPoint m_dragOffset;
    QLineEdit* m_pSearchEdit = nullptr;
    QPushButton* m_pClearBtn = nullptr;
    QPushButton* m_pSearchBtn = nullptr;
    QPointer<Kalvo::KLButton> m_pCloseBtn;
    QueryFontDataType m_nCurTab = KLFontModel::QueryNone;
    QPointer<KLFontModel> m_pFontModel;
    QVector<FontGroupInfo> m_vecFilterGroups;
    int m_nBaseHeight = 478;
    bool m_bStyleTagShown = false;
    int m_nStyleTagHeight = 34;
    bool m_bBottomStatusShown = false;
    int m_nBottomStatusHeight = 30;
    bool m_bLoadingMore = false;
    bool m_bCardSelecting = false;
    QVector<QPushButton*> m_listTagBtns;
    QVector<FontMaterialInfo> m_vecFontMaterial;
    int m_nPageNum = 1;
    int m_nGridRow = -1;
    int m_nGridCol = 0;
    QPointer<Kalvo::KLFontCard> m_pSelectedCard;
    QString m_strCurFontId;
    QVector<QPointer<Kalvo::KLFontCard>> m_listCards;
    QString m_strSearchText;
    QList<FontMaterialInfo> m_listRecentFonts;
    QPointer<KLFontFilterWidget> m_pFilterWidget;
    bool m_bFilterShown = false;
    bool m_bActive = false;
    bool m_bSettingFontId = false;
    QPointer<Kalvo::KLToastEx> m_pToast;
    QPointer<Kalvo::KLLoadingWidget> m_pLoading;
    QPointer<QPushButton> m_pFilterBtn;
    QMovie* m_pMovie = nullptr;
};
