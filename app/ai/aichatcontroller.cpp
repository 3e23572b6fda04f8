#include "aichatcontroller.h"

#include "aichatresources.h"
#include "aiimageprocess.h"
#include "aimessagestore.h"
#include "aireplies.h"
#include "ailog.h"
#include "common.h"
#include "klaccountmanager.h"
#include "klhelper.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include <QCoreApplication>
#include <climits>
#include <QDateTime>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QThread>

namespace {

constexpr int kToastMs = 3000;
// Any authenticated GET of the AI service serves as the probe.
const char* const kProbePath = "/ai/preset/style/queryTypeGroupList";
const char* const kProbeRequestId = "HTTP_REQUEST_AI_NETWORK_PROBE";

} // namespace

AIChatController::AIChatController(QObject* parent)
    : QObject(parent)
    , m_store(new AIMessageStore(this))
{
    connect(KLHttp::notifyCenter(), &KLHttpNotifyCenter::sig_refreshToken, this,
            &AIChatController::onTokenRefreshed);

    // One worker on one thread for the image-to-SVG conversions.
    m_imageWorker = new AiImageProcess;
    m_imageThread = new QThread(this);
    m_imageWorker->moveToThread(m_imageThread);
    connect(m_imageThread, &QThread::finished, m_imageWorker, &QObject::deleteLater);
    connect(this, &AIChatController::sig_imageConverToSVG, m_imageWorker, &AiImageProcess::slot_imageConverToSVG,
            Qt::QueuedConnection);
    connect(m_imageWorker, &AiImageProcess::sig_imageToSVGResult, this, &AIChatController::onImageToSvgResult,
            Qt::QueuedConnection);
    m_imageThread->start(QThread::InheritPriority);
}

AIChatController::~AIChatController()
{
    // The scene reads this object: it goes first.
    if (m_chatWidget)
        m_chatWidget->setSource(QUrl());
    // A conversion under way finishes first; the worker goes on finished.
    m_imageThread->quit();
    m_imageThread->wait();
}

void AIChatController::attachQuickWidget(QQuickWidget* widget)
{
    ensureAiChatResources();
    m_chatWidget = widget;
    if (widget)
        applyQmlContext();
}

void AIChatController::applyQmlContext()
{
    if (!m_chatWidget || !m_chatWidget->rootContext())
        return;
    const QString language = Common::Instance()->getLanguage();
    m_chatWidget->rootContext()->setContextProperty(QStringLiteral("mainWindowCpp"), this);
    m_chatWidget->rootContext()->setContextProperty(QStringLiteral("aiChatI18n"), language);
    if (QQuickItem* root = m_chatWidget->rootObject())
        root->setProperty("i18n", language);
}

void AIChatController::activate()
{
    syncUserKey();
    if (m_rawMessages.isEmpty() && !m_recentLoading)
        loadRecentMessages();
    if (!m_styleGroupsRequested)
        requestStyleGroups();
    applyQmlContext();
    runNetworkProbe();
}

void AIChatController::resetPanel()
{
    m_selectImgStyleId = 0;
    if (!m_styleGroups.isEmpty() && !m_styleGroups.first().styleList.isEmpty())
        m_selectImgStyleId = m_styleGroups.first().styleList.first().id;
    m_selectedScaleType = 0;
    m_selectedImageCount = 1;
    emit selectImgStyleIdChanged();
    emit selectedScaleTypeChanged();
    emit selectedImageCountChanged();
}

AIImageStyle AIChatController::styleById(qint64 id) const
{
    for (const AIImageStyleGroup& group : m_styleGroups) {
        for (const AIImageStyle& style : group.styleList) {
            if (style.id == id)
                return style;
        }
    }
    return AIImageStyle();
}

int AIChatController::styleTypeOf(qint64 styleId) const
{
    return int(styleById(styleId).type);
}

QString AIChatController::computeUserKey() const
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    if (account->getLoginState() && !account->getAccountId().isEmpty())
        return QStringLiteral("account:%1").arg(account->getAccountId());
    return QStringLiteral("guest:%1").arg(Kalvo::KLHelper::getDeviceUuid());
}

void AIChatController::syncUserKey()
{
    const QString key = computeUserKey();
    if (key == m_userKey)
        return;
    ++m_userKeySerial;
    ++m_recentLoadSerial;
    ++m_historyLoadSerial;
    ++m_regenerateSerial;
    ++m_styleGroupSerial;
    m_userKey = key;
    m_recentLoading = false;
    m_generationInFlight = false;
    m_pendingFeedback.clear();
    resetImageCacheState();
    m_rawMessages.clear();
    resetHistoryState();
    m_messageList = buildMessageList({});
    emit messageListChanged();
    emit historyGalleryRowsChanged();
    emit historyHasMoreChanged();
    emit historyLoadingMoreChanged();
    emit generationInFlightChanged();
}

void AIChatController::onTokenRefreshed()
{
    syncUserKey();
    loadRecentMessages();
    runNetworkProbe();
}

QVariantList AIChatController::buildMessageList(const QVariantList& messages) const
{
    AIChatMessageData tip;
    tip.userKey = m_userKey;
    tip.byMe = false;
    tip.timestamp = QDateTime::currentDateTime().addSecs(-600);
    tip.isTipText = true;
    QVariantList list;
    list.reserve(messages.size() + 1);
    list.append(tip.toVariantMap());
    list.append(messages);
    return list;
}

QVariantList AIChatController::buildImageStyleList(const QList<AIImageStyleGroup>& groups)
{
    int most = 0;
    for (const AIImageStyleGroup& group : groups)
        most = qMax(most, group.styleList.size());
    QVariantList list;
    for (int i = 0; i < most; ++i) {
        for (const AIImageStyleGroup& group : groups) {
            if (group.styleList.size() > i)
                list.append(group.styleList.at(i).toVariantMap());
        }
    }
    return list;
}

QVariantMap AIChatController::findReceivedRow(const QVariantList& list, qint64 receiveId, const QString& key)
{
    for (const QVariant& item : list) {
        const QVariantMap map = item.toMap();
        if (map.value(QStringLiteral("receiveId")).toLongLong() == receiveId
            && !map.value(QStringLiteral("byMe")).toBool() && map.value(QStringLiteral("userId")).toString() == key)
            return map;
    }
    return {};
}

void AIChatController::selectImageStyle(qlonglong styleId)
{
    m_selectImgStyleId = styleId;
    emit selectImgStyleIdChanged();
}

void AIChatController::selectScaleStyle(qlonglong scaleType)
{
    m_selectedScaleType = int(scaleType);
    emit selectedScaleTypeChanged();
}

void AIChatController::selectCount(qlonglong count)
{
    m_selectedImageCount = int(qBound<qlonglong>(1, count, INT_MAX));
    emit selectedImageCountChanged();
}

void AIChatController::setGenerationInFlight(bool value)
{
    if (m_generationInFlight == value)
        return;
    m_generationInFlight = value;
    emit generationInFlightChanged();
}

void AIChatController::setAiNetworkUnavailable(bool value)
{
    if (m_aiNetworkUnavailable == value)
        return;
    m_aiNetworkUnavailable = value;
    emit aiNetworkUnavailableChanged();
}

void AIChatController::setAiNetworkRefreshing(bool value)
{
    if (m_aiNetworkRefreshing == value)
        return;
    m_aiNetworkRefreshing = value;
    emit aiNetworkRefreshingChanged();
}

bool AIChatController::checkServiceAddress()
{
    const bool missing = Common::Instance()->getHost().isEmpty();
    if (missing != m_aiServiceMissing) {
        m_aiServiceMissing = missing;
        emit aiServiceMissingChanged();
    }
    return !missing;
}

void AIChatController::showErrorToast(const QString& text)
{
    QWidget* parent = m_toastParent;
    if (!parent)
        parent = KLMainFrame::instance()->mainWindow();
    if (!parent)
        return;
    Kalvo::KLToast::showToastEx(text, Kalvo::KLToastEx::Error, parent, false, kToastMs);
}

KLHttp* AIChatController::newRequest()
{
    auto* http = new KLHttp(this, true);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->setMaxReplyBytes(AIReplyLimits::kMaxReplyBytes);
    return http;
}

void AIChatController::runNetworkProbe()
{
    checkServiceAddress();
    const qint64 keySerial = m_userKeySerial;
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, keySerial](QString, QByteArray data) {
        http->deleteLater();
        if (keySerial != m_userKeySerial) {
            setAiNetworkRefreshing(false);
            return;
        }
        const AIStatusReply reply = parseStatusReply(data);
        onNetworkProbeFinished(reply.json && reply.accepted);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, keySerial](QString error) {
        http->deleteLater();
        qCWarning(lcAi) << "AI network probe failed:" << error;
        if (keySerial != m_userKeySerial) {
            setAiNetworkRefreshing(false);
            return;
        }
        setAiNetworkUnavailable(true);
        onNetworkProbeFinished(false);
    });
    http->get(QString::fromLatin1(kProbeRequestId), Common::Instance()->getHost() + QLatin1String(kProbePath));
}

void AIChatController::onNetworkProbeFinished(bool success)
{
    const bool refreshing = m_aiNetworkRefreshing;
    setAiNetworkRefreshing(false);
    if (success) {
        setAiNetworkUnavailable(false);
        if (refreshing && (!m_styleGroupsRequested || m_imageStyleList.isEmpty()))
            requestStyleGroups();
        return;
    }
    if (refreshing && m_aiNetworkUnavailable)
        showErrorToast(m_aiServiceMissing ? tr("cut_AiServiceNotSetUp")
                                          : QCoreApplication::translate("SubBridge", "cut_NetworkError"));
}

void AIChatController::refreshAiChatNetworkState()
{
    if (m_aiNetworkRefreshing)
        return;
    syncUserKey();
    setAiNetworkRefreshing(true);
    runNetworkProbe();
}
