// The controller's server conversations: text to image with its transient
// rows, the style catalogue, and like / dislike feedback.

#include "aichatcontroller.h"

#include "aimessagestore.h"
#include "aireplies.h"
#include "ailog.h"
#include "common.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "kluserinfoviewmgr.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QUuid>

namespace {

const char* const kTextToImagePath = "/ai/preset/style/textToImage";
const char* const kStyleGroupsPath = "/ai/preset/style/queryTypeGroupList";
const char* const kFeedbackPath = "/ai/preset/style/generate/feedback";

// Result of the sent-row lookup of a regeneration, made on the pool.
struct SendMessageLookupResult
{
    // The key the lookup ran under travels with the row, so the callback can compare it with the
    // user key in force by then.
    QString userKey;
    QVariantMap message;
};

// Scale 1 gives "ratio_2_3" and 2 gives "ratio_3_2"; every other value, 0 and negatives included,
// falls back to "square", so an unknown scale still yields a valid preset.
QString sizePreset(int scale)
{
    if (scale == 1)
        return QStringLiteral("ratio_2_3");
    if (scale == 2)
        return QStringLiteral("ratio_3_2");
    return QStringLiteral("square");
}

// Sets the feedback of every reply map of the list with that receive id and
// key; true when one changed.
bool updateRowsFeedback(QVariantList& list, qint64 receiveId, const QString& key, bool isLike, bool isUnLike)
{
    bool changed = false;
    for (QVariant& item : list) {
        // toMap() returns a copy, so edits reach the list only through the assignment back to item
        // below.
        QVariantMap map = item.toMap();
        // A prompt and its reply are stored with the same receiveId, so the byMe test is what
        // keeps the flags off the prompt row.
        if (map.value(QStringLiteral("receiveId")).toLongLong() != receiveId
            || map.value(QStringLiteral("byMe")).toBool() || map.value(QStringLiteral("userId")).toString() != key)
            continue;
        map.insert(QStringLiteral("isLike"), isLike);
        map.insert(QStringLiteral("isUnLike"), isUnLike);
        item = map;
        changed = true;
    }
    return changed;
}

} // namespace

// Snapshot of one generation, copied into the reply handlers. keySerial and key record the user it
// was started for; the two ids find its transient rows again in m_messageList, whose indexes may
// have shifted by the time the reply arrives.
struct AIChatController::TextToImageRequest
{
    qint64 keySerial = 0;
    QString key;
    QString sentId;
    QString placeholderId;
    AIChatMessageData sent;
};

void AIChatController::sendMessage(const QString& text)
{
    if (m_generationInFlight)
        return;
    syncUserKey();
    if (text.trimmed().isEmpty() || m_selectImgStyleId <= 0)
        return;
    sendMessageInternal(text, m_selectImgStyleId, m_selectedScaleType, m_selectedImageCount);
}

void AIChatController::sendMessageInternal(const QString& text, qint64 styleId, int scale, int imageCount)
{
    // Tested again here because regenerate() arrives from an asynchronous lookup, during which
    // another generation may have started.
    if (m_generationInFlight)
        return;
    // Trimming comes before the cut, so leading blanks do not use up the length limit.
    const QString prompt = text.trimmed().left(kMaxPromptLength);
    if (prompt.isEmpty() || styleId <= 0)
        return;
    syncUserKey();
    imageCount = qMax(1, imageCount);
    // Raised before the request leaves, so a second send, resend or regenerate returns early until
    // the reply or failure handling lowers it.
    setGenerationInFlight(true);

    TextToImageRequest request;
    request.keySerial = m_userKeySerial;
    request.key = m_userKey;
    request.sentId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The placeholder id is derived from the prompt's: "abc" gives "abc_loading". Both rows can
    // then be addressed separately from one request.
    request.placeholderId = request.sentId + QStringLiteral("_loading");
    AIChatMessageData& sent = request.sent;
    sent.userKey = m_userKey;
    sent.byMe = true;
    sent.timestamp = QDateTime::currentDateTime();
    sent.sendMessage = prompt;
    // Shown as sent from the start; failGeneration() turns this to false if the request does not
    // succeed.
    sent.sendIsSuccess = true;
    sent.styleId = styleId;
    sent.scale = scale;
    sent.style = styleTypeOf(styleId);
    sent.imageCount = imageCount;
    sent.transientId = request.sentId;
    AIChatMessageData placeholder;
    placeholder.userKey = m_userKey;
    placeholder.byMe = false;
    placeholder.timestamp = sent.timestamp;
    placeholder.inSendding = true;
    placeholder.transientId = request.placeholderId;
    // The prompt goes in before its placeholder, and one signal covers both, so views never see
    // the prompt without its loading row.
    m_messageList.append(sent.toVariantMap());
    m_messageList.append(placeholder.toVariantMap());
    emit messageListChanged();

    QJsonObject body;
    body.insert(QStringLiteral("prompt"), prompt);
    body.insert(QStringLiteral("presetStyleId"), styleId);
    body.insert(QStringLiteral("generateNum"), imageCount);
    body.insert(QStringLiteral("imageSizePreset"), sizePreset(scale));
    qCDebug(lcAi) << "AI text to image, prompt length" << prompt.size();

    KLHttp* http = newRequest();
    // The request is captured by value because the local one is gone when the reply arrives. With
    // this as context object, the handler is dropped if the controller is destroyed first. The
    // http object is still emitting here, hence deleteLater() and not a direct delete.
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, request](QString, QByteArray data) {
        http->deleteLater();
        onTextToImageReply(request, data);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, request](QString error) {
        http->deleteLater();
        qCWarning(lcAi) << "request AI image failed:" << error;
        if (request.keySerial == m_userKeySerial && request.key == m_userKey)
            failGeneration(request, "cut_Send_failed");
    });
    http->post(QStringLiteral("HTTP_REQUEST_AI_TEXT_TO_IMAGE"),
               Common::Instance()->getHost() + QLatin1String(kTextToImagePath), body);
}

// Handles a reply in two stages: an accepted pair is first stored under the key that asked for it,
// then the visible lists are changed only if that user is still the current one. Any other status
// ends in failGeneration() for the current user and in a log line alone for a former one.
void AIChatController::onTextToImageReply(const TextToImageRequest& request, const QByteArray& data)
{
    const bool current = request.keySerial == m_userKeySerial && request.key == m_userKey;
    const AIGenerateReply reply = parseGenerateReply(data);
    switch (reply.status) {
    case AIGenerateReply::NotJson:
        qCWarning(lcAi) << "parse AI generate response failed:" << reply.parseError;
        if (current)
            failGeneration(request, "cut_Send_failed");
        return;
    case AIGenerateReply::Malformed:
        qCWarning(lcAi) << "AI generate response beyond its bounds, code" << reply.code;
        if (current)
            failGeneration(request, "cut_Send_failed");
        return;
    case AIGenerateReply::Refused:
        qCWarning(lcAi) << "request AI image business failed:" << reply.code << reply.msg;
        // failGeneration() hands tr() a variable, which the translation extractor cannot read, so
        // the literal is marked here with QT_TR_NOOP.
        if (current)
            failGeneration(request, QT_TR_NOOP("cut_Send_failed2"));
        return;
    case AIGenerateReply::Invalid:
        qCWarning(lcAi) << "request AI image result invalid:" << reply.code << reply.msg;
        if (current)
            failGeneration(request, QT_TR_NOOP("cut_Send_failed2"));
        return;
    case AIGenerateReply::Accepted:
        break;
    }

    const qint64 taskId = reply.task.taskId;
    AIChatMessageData sent = request.sent;
    // The task id ties the stored prompt to its reply, and regenerate() later finds the prompt by
    // it. The transient id is cleared because the stored row is permanent.
    sent.receiveId = taskId;
    sent.transientId.clear();
    m_store->insertMessage(sent);
    AIChatMessageData received;
    received.userKey = request.key;
    received.byMe = false;
    received.timestamp = QDateTime::currentDateTime();
    received.sendIsSuccess = true;
    received.receiveId = taskId;
    received.styleId = sent.styleId;
    received.scale = sent.scale;
    received.style = sent.style;
    received.imageCount = sent.imageCount;
    // The four lists run in parallel: index i describes the same image in each. The empty local
    // path holds the slot, so two images give two entries in every list.
    for (const AIImageItem& image : reply.task.imageList) {
        received.imageUrls.append(image.imageUrl);
        received.networkImageUrls.append(image.imageUrl);
        received.localImageUrls.append(QString());
        received.imageIds.append(image.imageId);
    }
    m_store->insertMessage(received);
    // The store writes above are filed under request.key and so hold for a former user too;
    // everything below changes what the current user sees.
    if (!current)
        return;

    setGenerationInFlight(false);
    removeTransientRow(request.placeholderId);
    // The prompt row already on screen is completed in place, with the task id added, and not
    // appended a second time.
    updateTransientRow(request.sentId, {{QStringLiteral("receiveId"), qlonglong(taskId)},
                                        {QStringLiteral("sendIsSuccess"), true}});
    const QVariantMap replyMap = resolveMessageImages(received.toVariantMap());
    m_rawMessages.append(sent.toVariantMap());
    m_rawMessages.append(replyMap);
    if (m_rawMessages.size() > kRecentLimit) {
        // Keeps the newest kRecentLimit rows: with two rows too many, mid(2) drops the two oldest.
        // The shown list is then rebuilt from the raw rows, to which this method adds accepted
        // pairs only, so a failed prompt that lives just in m_messageList is not carried over.
        m_rawMessages = m_rawMessages.mid(m_rawMessages.size() - kRecentLimit);
        m_messageList = buildMessageList(m_rawMessages);
    } else {
        m_messageList.append(replyMap);
    }
    // History receives the reply without its prompt, at the front, and the offset grows by the one
    // row added. The gallery rows are derived from this list and must be rebuilt after it changes.
    m_historyMessages.prepend(replyMap);
    ++m_historyOffset;
    m_historyGalleryRows = buildHistoryGalleryRows(m_historyMessages);
    emit historyGalleryRowsChanged();
    emit messageListChanged();
    syncMessageImageCache(replyMap);
}

// The prompt row stays in the list, marked as failed, so that reSendMessage() can take its values;
// only the placeholder goes. Nothing has to be undone in the store, which is written on acceptance
// alone. Callers first check that the request belongs to the current user.
void AIChatController::failGeneration(const TextToImageRequest& request, const char* textKey)
{
    setGenerationInFlight(false);
    updateTransientRow(request.sentId, {{QStringLiteral("sendIsSuccess"), false}});
    removeTransientRow(request.placeholderId);
    emit messageListChanged();
    showErrorToast(tr(textKey));
}

// Removes the first match and stops, since the indexes behind it have shifted. No signal is
// emitted; that is left to the caller, which usually has more changes to announce.
void AIChatController::removeTransientRow(const QString& transientId)
{
    for (int i = 0; i < m_messageList.size(); ++i) {
        if (m_messageList.at(i).toMap().value(QStringLiteral("transientId")).toString() == transientId) {
            m_messageList.removeAt(i);
            return;
        }
    }
}

// Merges the given fields into the matching row and keeps its others. As with removal, the caller
// emits the list signal.
void AIChatController::updateTransientRow(const QString& transientId, const QVariantMap& fields)
{
    for (QVariant& item : m_messageList) {
        QVariantMap map = item.toMap();
        if (map.value(QStringLiteral("transientId")).toString() != transientId)
            continue;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            map.insert(it.key(), it.value());
        item = map;
        return;
    }
}

// Sends a row again with the style, scale and count it carries, not the ones now selected. The old
// row is taken out first because sendMessageInternal() appends a fresh prompt and placeholder.
void AIChatController::reSendMessage(const QVariantMap& message)
{
    if (m_generationInFlight)
        return;
    syncUserKey();
    const AIChatMessageData data = AIChatMessageData::fromVariantMap(message);
    removeTransientRow(data.transientId);
    sendMessageInternal(data.sendMessage, data.styleId, data.scale, data.imageCount);
}

// Looks up the stored prompt behind a reply and sends it as a new generation; the earlier pair
// stays. The generation flag is not raised during the lookup, so several lookups can overlap and
// the serial decides which one counts.
void AIChatController::regenerate(qlonglong receiveId)
{
    if (m_generationInFlight)
        return;
    syncUserKey();
    if (receiveId <= 0)
        return;
    const qint64 serial = ++m_regenerateSerial;
    const qint64 keySerial = m_userKeySerial;
    const QString key = m_userKey;
    Common::runAsyncWithWatcher(
        this,
        [key, receiveId]() {
            AIMessageStore store;
            return SendMessageLookupResult{key, store.loadSendMessageByReceiveId(key, receiveId)};
        },
        [this, serial, keySerial](const SendMessageLookupResult& result) {
            // With two quick calls numbered 4 and 5, the result of 4 is dropped here because the
            // member already holds 5. A user change or a prompt that was not found ends the
            // regeneration silently.
            if (serial != m_regenerateSerial || keySerial != m_userKeySerial || result.userKey != m_userKey
                || result.message.isEmpty())
                return;
            const AIChatMessageData sent = AIChatMessageData::fromVariantMap(result.message);
            sendMessageInternal(sent.sendMessage, sent.styleId, sent.scale, sent.imageCount);
        });
}

// Each request takes a new serial, and just the newest may fill the catalogue or clear
// m_styleGroupsRequested. An older request that fails late therefore leaves the flag set for the
// one still running.
void AIChatController::requestStyleGroups()
{
    m_styleGroupsRequested = true;
    checkServiceAddress();
    const qint64 serial = ++m_styleGroupSerial;
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, serial](QString, QByteArray data) {
        http->deleteLater();
        onStyleGroupsReply(serial, data);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, serial](QString error) {
        http->deleteLater();
        if (serial == m_styleGroupSerial)
            m_styleGroupsRequested = false;
        setAiNetworkUnavailable(true);
        qCWarning(lcAi) << "request AI styles failed:" << error;
    });
    http->get(QStringLiteral("HTTP_REQUEST_AI_STYLE_QUERY_TYPE_GROUP_LIST"),
              Common::Instance()->getHost() + QLatin1String(kStyleGroupsPath));
}

// A reply that cannot be parsed, or one overtaken by a newer request, leaves the present catalogue
// untouched.
void AIChatController::onStyleGroupsReply(qint64 serial, const QByteArray& data)
{
    const AIStyleCatalogueReply reply = parseStyleCatalogueReply(data);
    if (!reply.ok) {
        if (serial == m_styleGroupSerial)
            m_styleGroupsRequested = false;
        qCWarning(lcAi) << "parse AI style response failed:" << reply.error;
        return;
    }
    if (serial != m_styleGroupSerial)
        return;
    m_styleGroups = reply.groups;
    m_imageStyleGroup.clear();
    for (const AIImageStyleGroup& group : m_styleGroups)
        m_imageStyleGroup.append(group.toVariantMap());
    m_imageStyleList = buildImageStyleList(m_styleGroups);
    // A default is chosen only while nothing is selected, since sendMessage() refuses to run
    // without a style id above 0. An existing choice survives a reload; otherwise the first style
    // of the first group is taken.
    if (m_selectImgStyleId <= 0 && !m_styleGroups.isEmpty() && !m_styleGroups.first().styleList.isEmpty())
        m_selectImgStyleId = m_styleGroups.first().styleList.first().id;
    // Signals follow once groups, flat list and selection are all updated, so a listener reading
    // all three on the first signal gets matching values.
    emit imageStyleGroupChanged();
    emit imageStyleListChanged();
    emit selectImgStyleIdChanged();
    setAiNetworkUnavailable(false);
}

// Works as a toggle: a liked reply sends 0 to withdraw, any other sends 1. Liking a disliked reply
// also sends 1, and applyFeedback() then clears the dislike. The row changes only after the server
// accepts.
void AIChatController::like(qlonglong receiveId)
{
    syncUserKey();
    const QVariantMap row = findReceivedRow(m_messageList, receiveId, m_userKey);
    if (row.isEmpty())
        return;
    requestReceiveFeedback(receiveId, row.value(QStringLiteral("isLike")).toBool() ? 0 : 1, QString());
}

// Mirror of like() with 2 as the value for a dislike; a reply already disliked sends 0.
void AIChatController::unlike(qlonglong receiveId)
{
    syncUserKey();
    const QVariantMap row = findReceivedRow(m_messageList, receiveId, m_userKey);
    if (row.isEmpty())
        return;
    requestReceiveFeedback(receiveId, row.value(QStringLiteral("isUnLike")).toBool() ? 0 : 2, QString());
}

// Allows one feedback request per reply at a time; further clicks on the same reply are ignored
// until its answer or error takes the id out of m_pendingFeedback.
void AIChatController::requestReceiveFeedback(qint64 receiveId, int feedbackType, const QString& reason)
{
    syncUserKey();
    if (receiveId <= 0 || m_pendingFeedback.contains(receiveId))
        return;
    m_pendingFeedback.insert(receiveId);
    const qint64 keySerial = m_userKeySerial;
    const QString key = m_userKey;
    QJsonObject body;
    body.insert(QStringLiteral("taskId"), receiveId);
    body.insert(QStringLiteral("feedbackType"), feedbackType);
    const QString trimmed = reason.trimmed();
    if (!trimmed.isEmpty())
        body.insert(QStringLiteral("reason"), trimmed);
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http, receiveId, feedbackType, keySerial, key](QString, QByteArray data) {
                http->deleteLater();
                onFeedbackReply(receiveId, feedbackType, keySerial, key, data);
            });
    connect(http, &KLHttp::signalHttpError, this, [this, http, receiveId, keySerial, key](QString error) {
        http->deleteLater();
        // Removed whichever user is current, since an id left behind would block feedback for that
        // reply from then on.
        m_pendingFeedback.remove(receiveId);
        qCWarning(lcAi) << "request AI feedback failed:" << error;
        if (keySerial == m_userKeySerial && key == m_userKey)
            showErrorToast(QCoreApplication::translate("SubBridge", "cut_NetworkError"));
    });
    http->post(QStringLiteral("HTTP_REQUEST_AI_GENERATE_FEEDBACK"),
               Common::Instance()->getHost() + QLatin1String(kFeedbackPath), body);
}

void AIChatController::onFeedbackReply(qint64 receiveId, int feedbackType, qint64 keySerial, const QString& key,
                                       const QByteArray& data)
{
    m_pendingFeedback.remove(receiveId);
    const bool current = keySerial == m_userKeySerial && key == m_userKey;
    const AIStatusReply reply = parseStatusReply(data);
    if (!reply.json) {
        qCWarning(lcAi) << "parse AI feedback response failed:" << reply.parseError;
        if (current)
            showErrorToast(tr("cut_Send_failed"));
        return;
    }
    if (!current)
        return;
    if (reply.accepted) {
        // Type 1 gives like only, 2 gives dislike only, and 0 clears both, so the two flags are
        // never set together.
        applyFeedback(receiveId, feedbackType == 1, feedbackType == 2);
        // The reason dialog follows an accepted dislike, not a like or a withdrawal.
        if (feedbackType == 2) {
            if (KLUserInfoViewMgr* users = KLMainFrame::instance()->userInfoMgr())
                users->showFeedbackDialog(2, unlikeReasonOptions());
        }
        return;
    }
    qCWarning(lcAi) << "request AI feedback business failed:" << reply.code << reply.msg;
    if (reply.msg.isEmpty())
        showErrorToast(tr("cut_Send_failed"));
}

QVariantList AIChatController::unlikeReasonOptions()
{
    // The dialog shows "label" as it stands and looks "labelKey" up itself.
    return {QVariantMap{{QStringLiteral("id"), 8}, {QStringLiteral("label"), tr("cut_styleMismatch")}},
            QVariantMap{{QStringLiteral("id"), 9}, {QStringLiteral("label"), tr("cut_OutputQuality")}},
            QVariantMap{{QStringLiteral("id"), 0}, {QStringLiteral("labelKey"), QStringLiteral("cut_others1")}}};
}

// Carries accepted feedback into the store and all three in-memory lists. m_rawMessages must be
// kept in step because m_messageList is rebuilt from it when the recent limit is passed; a flag
// missing there would vanish from view at that point.
void AIChatController::applyFeedback(qint64 receiveId, bool isLike, bool isUnLike)
{
    syncUserKey();
    m_store->updateFeedback(m_userKey, receiveId, isLike, isUnLike);
    updateRowsFeedback(m_rawMessages, receiveId, m_userKey, isLike, isUnLike);
    const bool listChanged = updateRowsFeedback(m_messageList, receiveId, m_userKey, isLike, isUnLike);
    // The gallery rows are rebuilt only if the reply is among the loaded history rows.
    if (updateRowsFeedback(m_historyMessages, receiveId, m_userKey, isLike, isUnLike)) {
        m_historyGalleryRows = buildHistoryGalleryRows(m_historyMessages);
        emit historyGalleryRowsChanged();
    }
    // Announces the single reply instead of the whole list, and only if it is in the shown list.
    if (listChanged)
        emit receiveFeedbackChanged(receiveId, isLike, isUnLike);
}
