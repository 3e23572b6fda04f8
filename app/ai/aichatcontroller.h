#pragma once

#include "aichatrecords.h"
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

class AiImageProcess;
class AIMessageStore;
class KLHttp;
class KLQuickWidget;
class QQuickWidget;
class QThread;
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
    // No AI service address is set: the error pane says so instead of
    // reporting a network error.
    Q_PROPERTY(bool aiServiceMissing READ aiServiceMissing NOTIFY aiServiceMissingChanged)
    Q_PROPERTY(QString previewImageUrl READ previewImageUrl NOTIFY previewImageChanged)
    Q_PROPERTY(int previewImageScale READ previewImageScale NOTIFY previewImageChanged)

public:
    static constexpr int kRecentLimit = 120;
    static constexpr int kHistoryPageSize = 24;
    static constexpr int kGalleryColumns = 3;
    static constexpr int kMaxPromptLength = AIReplyLimits::kMaxPromptLength;
    static constexpr int kMaxParallelDownloads = 2;
    static constexpr int kMaxDownloadRetries = 2;
    static constexpr int kDownloadRetryMs = 1500;
    // Largest generated picture that is downloaded into the cache.
    static constexpr qint64 kMaxImageBytes = 32LL * 1024 * 1024;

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
    // Images go to the canvas only while the root frame has its canvas
    // manager; tests without the whole window turn the check off.
    void setRequireCanvas(bool require) { m_requireCanvas = require; }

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
    bool aiServiceMissing() const { return m_aiServiceMissing; }

    QString userKey() const { return m_userKey; }
    QString previewImageUrl() const { return m_previewImageUrl; }
    int previewImageScale() const { return m_previewImageScale; }
    // Downloads and conversions under way (tests).
    int activeDownloads() const { return m_activeDownloads; }
    int downloadsInFlight() const { return m_downloadsInFlight.size(); }
    int pendingCanvasAdds() const { return m_pendingCanvasAdds.size(); }
    int conversionsInFlight() const { return m_convertingKeys.size(); }

    // The image cache's names (a folder per user, a file per image).
    static QString toLocalImagePath(const QString& text);
    static QString imageFileSuffix(const QString& url);
    static QString imageCacheDirForUser(const QString& userId);
    static QString imageCacheFilePath(const QString& userId, qint64 receiveId, const QString& imageId,
                                      const QString& url, int imageIndex);
    // The reply's image lists of one length, with cached files filled in;
    // server addresses off the service hosts and local entries outside the
    // user's cache folder are emptied (counted in refused, may be null).
    QVariantMap resolveMessageImages(const QVariantMap& message, int* refused = nullptr) const;

    // The flat style list: first style of every group, then the second, ...
    static QVariantList buildImageStyleList(const QList<AIImageStyleGroup>& groups);
    // Day headers and rows of up to three images, from history messages.
    static QVariantList buildHistoryGalleryRows(const QVariantList& messages);
    // The reason tags of the dialog that follows an accepted dislike.
    static QVariantList unlikeReasonOptions();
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
    Q_INVOKABLE void refreshMessageImage(qlonglong receiveId, const QString& imageUrl);
    Q_INVOKABLE void addToCanvas(qlonglong receiveId, qlonglong styleId, const QString& imageUrl);
    Q_INVOKABLE void showImagePreview(qlonglong receiveId, qlonglong styleId, int styleType, const QString& imageUrl,
                                      int imageScale, const QString& source);
    Q_INVOKABLE void closeImagePreview();
    Q_INVOKABLE void addPreviewImageToCanvas();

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
    void aiServiceMissingChanged();
    void receiveFeedbackChanged(qlonglong receiveId, bool isLike, bool isUnLike);
    void previewImageChanged();
    void sig_imageConverToSVG(QString imagePath, int style, qlonglong styleId, QString key);
    void sig_addSvgData(QByteArray byte, QString name, qlonglong styleId, bool showCanvas = true);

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
    // Notes whether the service address is set; true when it is.
    bool checkServiceAddress();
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

    // Image cache.
    void resetImageCacheState();
    void resolveAllMessageImages(QVariantList& messages) const;
    void syncMessageImageCache(const QVariantMap& message);
    void syncAllMessageImageCaches(const QVariantList& messages);
    void scheduleImageCacheDownload(const QVariantMap& message, int imageIndex);
    void pumpImageCacheDownloads();
    void startImageCacheDownload(const QVariantMap& task);
    void onImageDownloadReply(const QVariantMap& task, KLHttp* http, qint64 keySerial, const QByteArray& bytes);
    void onImageDownloadError(const QVariantMap& task, KLHttp* http, qint64 keySerial, const QString& error);
    void retryImageCacheDownload(const QVariantMap& task, const QString& reason);
    void giveUpImageCacheDownload(const QVariantMap& task, const QString& reason);
    void applyCachedImageUrl(const QString& userId, qint64 receiveId, int imageIndex, const QString& fileUrl);
    bool updateRowsImage(QVariantList& list, const QString& userId, qint64 receiveId, int imageIndex,
                         const QString& fileUrl, QVariantMap* matched) const;

    // Images to the canvas.
    void convertImageToSvgOnce(const QString& image, int styleType, qint64 styleId);
    void onImageToSvgResult(const QByteArray& svgData, bool statues, qint64 styleId, const QString& key);
    void clearPreviewState();
    QString materialName(qint64 styleId) const;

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
    bool m_aiServiceMissing = false;
    bool m_styleGroupsRequested = false;
    qint64 m_userKeySerial = 0;
    qint64 m_recentLoadSerial = 0;
    qint64 m_historyLoadSerial = 0;
    qint64 m_regenerateSerial = 0;
    qint64 m_styleGroupSerial = 0;
    QSet<qint64> m_pendingFeedback;

    QSet<QString> m_downloadsInFlight;
    QVariantList m_downloadQueue;
    int m_activeDownloads = 0;
    QMap<QString, QVariantMap> m_pendingCanvasAdds;
    QSet<QString> m_convertingKeys;
    QStringList m_convertingQueue;
    bool m_requireCanvas = true;
    QThread* m_imageThread = nullptr;
    AiImageProcess* m_imageWorker = nullptr;
    QPointer<KLQuickWidget> m_previewPopup;
    qint64 m_previewReceiveId = 0;
    qint64 m_previewStyleId = 0;
    int m_previewStyleType = 0;
    QString m_previewSource;
    QString m_previewImageUrl;
    int m_previewImageScale = 0;
};
