#pragma once

#include <QDataStream>
#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

// The font panel's client of the font library service: the filter groups,
// pages of font cards (all fonts or the user's favourites, filtered and
// searched) and favourite changes. One KLHttp per request; results arrive as
// signals. One card query at a time: a query while one is in flight is
// dropped. GUI thread.
class KLFontModel : public QObject
{
    Q_OBJECT
public:
    // One filter group and its entries.
    struct FontGroupInfo
    {
        int groupId = -1;
        QString groupType;
        QString groupLocalName;
        bool mutualExclusiveFlag = false;
        QVector<QPair<int, QString>> childList;  // (id, display name)
    };

    // One font card.
    struct FontMaterialInfo
    {
        QString id;
        QString thumbnailUrl;
        QString name;
        bool inBookmark = false;
        QString localName;
        QString updateTime;   // never stored in the recent-font file
        bool bRecentFlag = false;
        bool bRecentReserved = false;
        bool defaultFlag = false;
        QString usedDate;     // "yyyy-MM-dd" of the last use, set by the panel
    };

    enum QueryFontDataType {
        QueryNone = 0,
        QueryAllFont = 1,
        QueryCollectFont = 2,
        QueryRecentFont = 3,
    };
    Q_ENUM(QueryFontDataType)

    explicit KLFontModel(QObject* parent = nullptr);

    void queryFilterInfo();
    void queryCardInfo(QueryFontDataType type, const int pageNum, const QString searchText,
                       const QSet<int>& classificationIds, const QSet<int>& languageIds,
                       const QSet<int>& styleIds, bool loadMore);
    static void buildFilterParams(QJsonObject& body, const QString& localName, const QSet<int>& classificationIds,
                                  const QSet<int>& languageIds, const QSet<int>& styleIds);
    void collectFont(QString materialId, bool collect);

    bool isCardQueryInFlight() const { return m_bCardQuerying; }

    // Reply readers, public for the panel's own font-file reply.
    static QVector<FontGroupInfo> readFilterReply(const QByteArray& reply);
    static QVector<FontMaterialInfo> readCardReply(const QByteArray& reply);

    static constexpr int kPageSize = 10;
    // Bounds against hostile replies.
    static constexpr int kMaxReplyBytes = 8 * 1024 * 1024;
    static constexpr int kMaxGroups = 32;
    static constexpr int kMaxChildren = 200;
    static constexpr int kMaxCards = 1000;

signals:
    void updateFilterInfo(QVector<KLFontModel::FontGroupInfo> groups);
    void updateCardInfo(QVector<KLFontModel::FontMaterialInfo> cards, KLFontModel::QueryFontDataType type,
                        bool loadMore = false);
    void updateCardInfoFailed();
    void networkError();
    void collectSuccess(QString materialId, bool collect);
    void collectFailed(QString materialId, bool collect);

private:
    const int m_nPageSize = kPageSize;
    bool m_bCardQuerying = false;
};

// The recent-font file's record: every field but updateTime.
QDataStream& operator<<(QDataStream& out, const KLFontModel::FontMaterialInfo& info);
QDataStream& operator>>(QDataStream& in, KLFontModel::FontMaterialInfo& info);

Q_DECLARE_METATYPE(KLFontModel::FontGroupInfo)
Q_DECLARE_METATYPE(KLFontModel::FontMaterialInfo)
Q_DECLARE_METATYPE(QVector<KLFontModel::FontGroupInfo>)
Q_DECLARE_METATYPE(QVector<KLFontModel::FontMaterialInfo>)
