#pragma once

#include "aichatrecords.h"
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

class AIMessageStore;
class KLHttp;
class QQuickWidget;
class QWidget;

// The one object behind the AI chat panel: what the chat scene shows (read
// only properties), its actions (invokables), the current user's
// conversation kept apart from every other user's, the message store and
// the server requests (style catalogue, text to image, feedback, the
// connectivity probe). Asynchronous results carry the serials current when
// they started and are dropped when a newer request or another user came
// since. GUI thread only.
class AIChatController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList messageList READ messageList NOTIFY messageListChanged)
    Q_PROPERTY(QVariantList historyGalleryRows READ historyGalleryRows NOTIFY historyGalleryRowsChanged)
    Q_PROPERTY(bool historyHasMore READ historyHasMore NOTIFY historyHasMoreChanged)
    Q_PROPERTY(bool historyLoadingMore READ historyLoadingMore NOTIFY historyLoadingMoreChanged)
    Q_PROPERTY(QVariantList imageStyleList READ imageStyleList NOTIFY imageStyleListChanged)
    Q_PROPERTY(QVariantList imageStyleGroup READ imageStyleGroup NOTIFY imageStyleGroupChanged)
    Q_PROPERTY(qlonglong selectImgStyleId READ selectImgStyleId NOTIFY selectImgStyleIdChanged)
    Q_PROPERTY(int selectedScaleType READ selectedScaleType NOTIFY selectedScaleTypeChanged)
    Q_PROPERTY(int selectedImageCount READ selectedImageCount NOTIFY selectedImageCountChanged)
    Q_PROPERTY(bool generationInFlight READ generationInFlight NOTIFY generationInFlightChanged)
    Q_PROPERTY(bool aiNetworkUnavailable READ aiNetworkUnavailable NOTIFY aiNetworkUnavailableChanged)
    Q_PROPERTY(bool aiNetworkRefreshing READ aiNetworkRefreshing NOTIFY aiNetworkRefreshingChanged)

public:
    static constexpr int kRecentLimit = 120;
    static constexpr int kHistoryPageSize = 24;
    static constexpr int kGalleryColumns = 3;
    static constexpr int kMaxPromptLength = 1000;

    explicit AIChatController(QObject* parent = nullptr);
    ~AIChatController() override;

    void attachQuickWidget(QQuickWidget* widget);
    // Right after construction and whenever the panel is shown.
    void activate();
    // When the canvas is closed: the selections back to their first values.
    void resetPanel();
    // The catalogue's style with that id; a default style when none.
    AIImageStyle styleById(qint64 id) const;
    // The type of the catalogue's style with that id; 0 when none.
    int styleTypeOf(qint64 styleId) const;

    // Toasts go over this widget instead of the main window (tests).
    void setToastParent(QWidget* parent) { m_toastParent = parent; }

    QVariantList messageList() const { return m_messageList; }
    QVariantList historyGalleryRows() const { return m_historyGalleryRows; }
    bool historyHasMore() const { return m_historyHasMore; }
    bool historyLoadingMore() const { return m_historyLoadingMore; }
    QVariantList imageStyleList() const { return m_imageStyleList; }
    QVariantList imageStyleGroup() const { return m_imageStyleGroup; }
    qlonglong selectImgStyleId() const { return m_selectImgStyleId; }
    int selectedScaleType() const { return m_selectedScaleType; }
    int selectedImageCount() const { return m_selectedImageCount; }
    bool generationInFlight() const { return m_generationInFlight; }
    bool aiNetworkUnavailable() const { return m_aiNetworkUnavailable; }
    bool aiNetworkRefreshing() const { return m_aiNetworkRefreshing; }

    QString userKey() const { return m_userKey; }

    // The flat style list: first style of every group, then the second, ...
    static QVariantList buildImageStyleList(const QList<AIImageStyleGroup>& groups);
    // Day headers and rows of up to three images, from history messages.
    static QVariantList buildHistoryGalleryRows(const QVariantList& messages);
    // The first reply map with that receive id and user key; empty when none.
    static QVariantMap findReceivedRow(const QVariantList& list, qint64 receiveId, const QString& key);

    Q_INVOKABLE void sendMessage(const QString& text);
    Q_INVOKABLE void reSendMessage(const QVariantMap& message);
    Q_INVOKABLE void regenerate(qlonglong receiveId);
    Q_INVOKABLE void like(qlonglong receiveId);
    Q_INVOKABLE void unlike(qlonglong receiveId);
    Q_INVOKABLE void selectImageStyle(qlonglong styleId);
    Q_INVOKABLE void selectScaleStyle(qlonglong scaleType);
    Q_INVOKABLE void selectCount(qlonglong count);
    Q_INVOKABLE void loadMoreHistory();
    Q_INVOKABLE void refreshAiChatNetworkState();

signals:
    void messageListChanged();
    void historyGalleryRowsChanged();
    void historyHasMoreChanged();
    void historyLoadingMoreChanged();
    void imageStyleListChanged();
    void imageStyleGroupChanged();
    void selectImgStyleIdChanged();
    void selectedScaleTypeChanged();
    void selectedImageCountChanged();
    void generationInFlightChanged();
    void aiNetworkUnavailableChanged();
    void aiNetworkRefreshingChanged();
    void receiveFeedbackChanged(qlonglong receiveId, bool isLike, bool isUnLike);

private:
    struct TextToImageRequest;

    QString computeUserKey() const;
    void syncUserKey();
    void onTokenRefreshed();
    void applyQmlContext();
    QVariantList buildMessageList(const QVariantList& messages) const;
    void setGenerationInFlight(bool value);
    void setAiNetworkUnavailable(bool value);
    void setAiNetworkRefreshing(bool value);
    void showErrorToast(const QString& text);
    KLHttp* newRequest();

    void loadRecentMessages();
    void resetHistoryState();

    void sendMessageInternal(const QString& text, qint64 styleId, int scale, int imageCount);
    void onTextToImageReply(const TextToImageRequest& request, const QByteArray& data);
    void failGeneration(const TextToImageRequest& request, const char* textKey);
    void requestStyleGroups();
    void onStyleGroupsReply(qint64 serial, const QByteArray& data);
    void requestReceiveFeedback(qint64 receiveId, int feedbackType, const QString& reason);
    void onFeedbackReply(qint64 receiveId, int feedbackType, qint64 keySerial, const QString& key,
                         const QByteArray& data);
    void applyFeedback(qint64 receiveId, bool isLike, bool isUnLike);
    void runNetworkProbe();
    void onNetworkProbeFinished(bool success);
    void removeTransientRow(const QString& transientId);
    void updateTransientRow(const QString& transientId, const QVariantMap& fields);

    QPointer<QQuickWidget> m_chatWidget;
    QPointer<QWidget> m_toastParent;
    AIMessageStore* m_store;
    QVariantList m_rawMessages;
    QVariantList m_messageList;
    QVariantList m_historyMessages;
    QVariantList m_historyGalleryRows;
    int m_historyOffset = 0;
    bool m_historyHasMore = false;
    bool m_historyLoadingMore = false;
    bool m_recentLoading = false;
    QVariantList m_imageStyleList;
    QVariantList m_imageStyleGroup;
    QList<AIImageStyleGroup> m_styleGroups;
    QString m_userKey;
    qint64 m_selectImgStyleId = 0;
    int m_selectedScaleType = 0;
    int m_selectedImageCount = 1;
    bool m_generationInFlight = false;
    bool m_aiNetworkUnavailable = false;
    bool m_aiNetworkRefreshing = false;
    bool m_styleGroupsRequested = false;
    qint64 m_userKeySerial = 0;
    qint64 m_recentLoadSerial = 0;
    qint64 m_historyLoadSerial = 0;
    qint64 m_regenerateSerial = 0;
    qint64 m_styleGroupSerial = 0;
    QSet<qint64> m_pendingFeedback;
};
