// The conversation and the history gallery, loaded from the message store on
// the global thread pool, each job with a store of its own.

#include "aichatcontroller.h"

#include "aimessagestore.h"
#include "common.h"
#include <QDateTime>

namespace {

// Carries the key it was loaded for, so the result handler can compare it with the current user. A
// default built result has an empty key, which stands for a failed job.
struct RecentMessagesLoadResult
{
    QString userKey;
    QVariantList messages;
};

struct HistoryPageLoadResult
{
    QString userKey;
    QVariantList messages;
    bool hasMore = false;
};

// Cuts pending into rows of at most kGalleryColumns and leaves it empty: 7 entries become rows of
// 3, 3 and 1. An empty list adds no row.
void flushItems(QVariantList& rows, QVariantList& pending)
{
    while (!pending.isEmpty()) {
        const int take = qMin(pending.size(), int(AIChatController::kGalleryColumns));
        rows.append(QVariantMap{{QStringLiteral("rowType"), QStringLiteral("images")},
                                {QStringLiteral("items"), pending.mid(0, take)}});
        pending = pending.mid(take);
    }
}

} // namespace

// Emits nothing, so the caller has to send the change signals. historyHasMore starts as true
// because the first page is still unread, and the cleared loading flag lets loadMoreHistory start
// at once, even while an older page is on its way.
void AIChatController::resetHistoryState()
{
    m_historyMessages.clear();
    m_historyGalleryRows.clear();
    m_historyOffset = 0;
    m_historyHasMore = true;
    m_historyLoadingMore = false;
}

void AIChatController::loadRecentMessages()
{
    if (m_userKey.isEmpty())
        m_userKey = computeUserKey();
    if (m_recentLoading)
        return;
    const QString key = m_userKey;
    const qint64 keySerial = m_userKeySerial;
    const qint64 serial = ++m_recentLoadSerial;
    m_recentLoading = true;
    resetHistoryState();
    emit historyGalleryRowsChanged();
    emit historyHasMoreChanged();
    emit historyLoadingMoreChanged();
    Common::runAsyncWithWatcher(
        this,
        [key]() {
            AIMessageStore store;
            return RecentMessagesLoadResult{key, store.loadRecentMessages(key, kRecentLimit)};
        },
        [this, serial, keySerial](const RecentMessagesLoadResult& result) {
            if (serial != m_recentLoadSerial)
                return;
            // a job that threw hands back an empty key: loading ends, nothing changes
            if (result.userKey.isEmpty()) {
                m_recentLoading = false;
                return;
            }
            if (keySerial != m_userKeySerial || result.userKey != m_userKey)
                return;
            m_recentLoading = false;
            m_rawMessages = result.messages;
            resolveAllMessageImages(m_rawMessages);
            m_messageList = buildMessageList(m_rawMessages);
            emit messageListChanged();
            // Needs m_rawMessages in place: a finished file is written back into the loaded rows,
            // found there by receive id.
            syncAllMessageImageCaches(m_rawMessages);
        });
    loadMoreHistory();
}

void AIChatController::loadMoreHistory()
{
    syncUserKey();
    if (m_historyLoadingMore)
        return;
    // At offset 0 the request goes through even without historyHasMore, whose initial value is
    // false; otherwise the first page could be refused before the store was asked.
    if (!m_historyHasMore && m_historyOffset > 0)
        return;
    const QString key = m_userKey;
    const int offset = m_historyOffset;
    const qint64 keySerial = m_userKeySerial;
    const qint64 serial = ++m_historyLoadSerial;
    m_historyLoadingMore = true;
    emit historyLoadingMoreChanged();
    Common::runAsyncWithWatcher(
        this,
        [key, offset]() {
            HistoryPageLoadResult result;
            result.userKey = key;
            AIMessageStore store;
            result.messages = store.loadHistoryMessages(key, offset, kHistoryPageSize, &result.hasMore);
            return result;
        },
        [this, serial, keySerial](const HistoryPageLoadResult& result) {
            // A newer request now owns the loading flag, so an outdated result leaves without
            // clearing it.
            if (serial != m_historyLoadSerial)
                return;
            // The offset stays where it was, so the next call asks for the same page again.
            if (result.userKey.isEmpty()) {
                m_historyLoadingMore = false;
                emit historyLoadingMoreChanged();
                return;
            }
            if (keySerial != m_userKeySerial || result.userKey != m_userKey)
                return;
            QVariantList page = result.messages;
            resolveAllMessageImages(page);
            m_historyMessages.append(page);
            // Counts stored messages, the user's own included, not pictures or rows: a full first
            // page moves the offset from 0 to 24.
            m_historyOffset += result.messages.size();
            m_historyHasMore = result.hasMore;
            // Built anew from all loaded messages, since the new page may continue the last day or
            // the last unfilled row of the page before.
            m_historyGalleryRows = buildHistoryGalleryRows(m_historyMessages);
            m_historyLoadingMore = false;
            emit historyHasMoreChanged();
            emit historyGalleryRowsChanged();
            emit historyLoadingMoreChanged();
            syncAllMessageImageCaches(page);
        });
}

QVariantList AIChatController::buildHistoryGalleryRows(const QVariantList& messages)
{
    QVariantList rows;
    QVariantList pending;
    QString currentDay;
    for (const QVariant& item : messages) {
        const QVariantMap message = item.toMap();
        if (message.value(QStringLiteral("byMe")).toBool())
            continue;
        QVariantList items;
        const QStringList urls = message.value(QStringLiteral("imageUrls")).toStringList();
        for (const QString& url : urls) {
            if (url.trimmed().isEmpty())
                continue;
            items.append(QVariantMap{{QStringLiteral("receiveId"), message.value(QStringLiteral("receiveId")).toLongLong()},
                                     {QStringLiteral("styleId"), message.value(QStringLiteral("styleId")).toLongLong()},
                                     {QStringLiteral("imageUrl"), url},
                                     {QStringLiteral("scale"), message.value(QStringLiteral("scale")).toInt()}});
        }
        // Skipped before the day is compared, so a day whose replies show no picture gets no
        // header.
        if (items.isEmpty())
            continue;
        const QDateTime time = message.value(QStringLiteral("timestamp")).toDateTime();
        const QString day = time.isValid() ? time.toString(QStringLiteral("yyyy/MM/dd")) : QString();
        // Leftover pictures are flushed first, so that they stand under their own day's header.
        // Only neighbouring messages are grouped: if a day came back after another one, it would
        // get a second header.
        if (day != currentDay) {
            flushItems(rows, pending);
            currentDay = day;
            rows.append(QVariantMap{{QStringLiteral("rowType"), QStringLiteral("header")},
                                    {QStringLiteral("dateLabel"), day.isEmpty() ? QStringLiteral("--/--/--") : day}});
        }
        for (const QVariant& entry : items) {
            pending.append(entry);
            // A row may span several replies of one day: two replies with two pictures each give a
            // row of 3 and, at the final flush, a row of 1.
            if (pending.size() == kGalleryColumns)
                flushItems(rows, pending);
        }
    }
    flushItems(rows, pending);
    return rows;
}
