#pragma once

#include "aichatrecords.h"
#include <QObject>
#include <QSqlDatabase>
#include <QVariantList>
#include <QVariantMap>

// The AI chat's messages of every user of this computer, in "ai/AIMessage.db"
// under the app-data folder. One connection per instance, used only on the
// thread that made it; values are always bound. Rows older than 60 days go,
// with their cached image files inside "ai/image_cache", at most once every
// six hours per process. What the file holds is read within bounds (lists
// of at most kMaxStoredImages entries, texts and numbers of any storage
// class).
class AIMessageStore : public QObject
{
    Q_OBJECT
public:
    // Most images a stored reply is read with.
    static constexpr int kMaxStoredImages = AIReplyLimits::kMaxImages;

    explicit AIMessageStore(QObject* parent = nullptr);
    ~AIMessageStore() override;

    // The newest limit rows of the user, oldest first.
    QVariantList loadRecentMessages(const QString& userKey, int limit);
    // Received rows with images, newest first, one page; hasMore (may be
    // null) tells whether another row follows.
    QVariantList loadHistoryMessages(const QString& userKey, int offset, int limit, bool* hasMore);
    QVariantMap loadSendMessageByReceiveId(const QString& userKey, qint64 receiveId);
    // Sets the record's id on success.
    bool insertMessage(AIChatMessageData& message);
    bool updateImageCacheUrls(const QString& userKey, qint64 receiveId, const QStringList& imageUrls,
                              const QStringList& networkImageUrls, const QStringList& localImageUrls);
    bool updateFeedback(const QString& userKey, qint64 receiveId, bool isLike, bool isUnLike);
    QVariantList loadMessages(const QString& userKey);
    bool removeUserData(const QString& userKey);

    QString databasePath() const { return m_path; }
    QString connectionName() const { return m_connectionName; }

    // The clock of the six-hour throttle (ms since the epoch); null restores
    // the real one. For tests.
    using Clock = qint64 (*)();
    static void setThrottleClock(Clock clock);

private:
    bool ensureDatabase();
    bool ensureTable();
    bool ensureColumn(const QString& column);
    void trimExpiredMessagesIfDue();
    void trimExpiredMessages();
    QVariantList selectRows(const QString& sql, const QVariantList& values, const char* failure);

    QString m_connectionName;
    QString m_path;
    QSqlDatabase m_db;
};
