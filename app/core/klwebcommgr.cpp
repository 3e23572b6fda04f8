// The page hub: registration of page objects and the heartbeat.
#include "klwebcommgr.h"

#include "commonmanager.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "klmainwindow.h"

#include "common.h"
#include "goodsinfo.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "logcategories.h"

#include <QDebug>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Ticks a page may stay silent; the next one reloads it.
const int kMaxMissedBeats = 4;

QString currentLang()
{
    return QString::fromUtf8(KLHttp::getLang());
}

}

KLWebComMgr::KLWebComMgr(QObject* parent)
    : QObject(parent)
{
    connect(&m_heartbeat, &QTimer::timeout, this, &KLWebComMgr::_check);
    connect(KLWebEngine::install(), &KLWebEngine::clearChannel, this, &KLWebComMgr::onClearChannel);
    m_heartbeat.start(Kalvo::KLConfigManager::instance()->pageHeartbeatInterval());
    // The QML pages speak through the global object; the heartbeat does not watch them.
    routeMessages(CommonManager::globalWebCommon());
}

KLWebComMgr::~KLWebComMgr()
{
    qCDebug(lcApp) << "~KLWebComMgr";
    m_heartbeat.stop();
    for (const QList<QMetaObject::Connection>& connections : qAsConst(m_forwards)) {
        for (const QMetaObject::Connection& connection : connections)
            disconnect(connection);
    }
}

void KLWebComMgr::routeMessages(KLWebCommon* web)
{
    if (!web)
        return;
    disconnect(web, &KLWebCommon::recvFromJs, this, nullptr);
    const QPointer<KLWebCommon> guard(web);
    connect(web, &KLWebCommon::recvFromJs, this,
            [this, guard](const QString& method, const QString& payload) { _recvFromJs(method, payload, guard); });
}

void KLWebComMgr::registerWebCommon(KLWebCommon* web)
{
    if (web) {
        web->setDevice(KLMainFrame::instance()->currentDeviceJson());
        web->setI18nName(currentLang());
        bindPage(web);
        routeMessages(web);
    }
    m_pages.insert(web, qMakePair(QPointer<KLWebCommon>(web), WebPageBeat()));
}

void KLWebComMgr::dropForwards(KLWebCommon* key)
{
    const QList<QMetaObject::Connection> connections = m_forwards.take(key);
    for (const QMetaObject::Connection& connection : connections)
        disconnect(connection);
}

void KLWebComMgr::bindPage(KLWebCommon* web)
{
    // Every route of the page into the hub, and every forward made for it
    // before, goes first: a page bound twice keeps one of each.
    disconnect(web, nullptr, this, nullptr);
    dropForwards(web);

    KLMainFrame* frame = KLMainFrame::instance();
    const QPointer<KLWebCommon> page(web);
    QList<QMetaObject::Connection>& forwards = m_forwards[web];
    forwards << connect(frame, &KLMainFrame::i18nNameChange, this, [page] {
        if (page)
            page->setI18nName(currentLang());
    });
    forwards << connect(Common::Instance(), &Common::sig_machineChange, this,
                        [page](QString oldModel, QString newModel) {
                            if (page)
                                emit page->sigMachineChange(oldModel, newModel);
                        });
    forwards << connect(frame, &KLMainFrame::sigLogin, web, [web](QByteArray bytes) {
        web->sendToJs(QStringLiteral("UserLogin"), QString::fromUtf8(bytes));
    });
    forwards << connect(frame, &KLMainFrame::sigLogout, web,
                        [web] { web->sendToJs(QStringLiteral("UserLogout"), QString()); });
    // The forwards of a page that goes would otherwise stay with the hub.
    KLWebCommon* key = web;
    connect(web, &QObject::destroyed, this, [this, key] { dropForwards(key); });

    connect(web, &KLWebCommon::sigAddToCanvas, this, [](QString id, int type, QString url, QString name) {
        KLMainFrame* frame = KLMainFrame::instance();
        KLMainWindow* window = frame->mainWindow();
        if (!frame->canvasMgr() || !window || !window->canvasCommon())
            return;
        window->canvasCommon()->addImageToCanvas(id, static_cast<MaterialType>(type), url, name, QString());
    });
    connect(web, &KLWebCommon::sig_openSetDialog, this, [](QString data, int pageIndex) {
        if (KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost())
            host->openSetDialog(data, pageIndex);
    });
    // sigGetPhotoList belongs to the product mock-ups, not part of the program yet.
    connect(web, &KLWebCommon::sig_setProperty, this, [](const QString& name, const QVariant& value) {
        if (KLWebCommon* global = CommonManager::globalWebCommon())
            QMetaObject::invokeMethod(global, "dispatch", Qt::QueuedConnection, Q_ARG(QString, name),
                                      Q_ARG(QVariant, value));
    });
    connect(web, &KLWebCommon::sit_showTargetPage, this, [](const int& pageType, const QString& data) {
        if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
            window->showTargetPage(pageType, data);
    });
    connect(web, &KLWebCommon::sigSubGuide, this,
            [](const QString& json) { KLMainFrame::instance()->setSubGuide(json); });
    connect(web, &KLWebCommon::updateMakeStep, this, [](int step) { Common::Instance()->setT6MakeStepType(step); });
    connect(web, &KLWebCommon::updateTopic, this, [](QString topic) { Common::Instance()->setTopic(topic); });
    connect(web, &KLWebCommon::sigOpenSubject, this, [](const QString& id, const QString& name) {
        emit KLMainFrame::instance()->sigOpenSubject(id, name);
    });
}

void KLWebComMgr::restart()
{
    m_heartbeat.start(Kalvo::KLConfigManager::instance()->pageHeartbeatInterval());
}

void KLWebComMgr::stopHeartbeat()
{
    if (m_heartbeat.isActive())
        m_heartbeat.stop();
}

void KLWebComMgr::answerHeartbeat(KLWebCommon* web)
{
    if (!web)
        return;
    auto it = m_pages.find(web);
    if (it == m_pages.end() || it->first != web) {
        // No entry, or one left by a page that had this address before.
        m_pages.insert(web, qMakePair(QPointer<KLWebCommon>(web), WebPageBeat()));
        return;
    }
    it->second.missedBeats = 0;
}

bool KLWebComMgr::watches(KLWebCommon* web) const
{
    return m_pages.contains(web);
}

WebPageBeat KLWebComMgr::beatOf(KLWebCommon* web) const
{
    return m_pages.value(web).second;
}

void KLWebComMgr::_check()
{
    // Looked up afresh each time: a page told "heartbeat" may answer, or be
    // registered or dropped, before the pass goes on.
    const QList<KLWebCommon*> keys = m_pages.keys();
    for (KLWebCommon* key : keys) {
        auto it = m_pages.find(key);
        if (it == m_pages.end())
            continue;
        WebPageBeat& beat = it->second;
        if (beat.reloading) {
            qCDebug(lcApp) << "skip heartbeat check: reloading in progress for" << static_cast<void*>(key);
            continue;
        }
        ++beat.missedBeats;
        const QPointer<KLWebCommon> page = it->first;
        if (beat.missedBeats <= kMaxMissedBeats) {
            if (page)
                page->sendToJs(QStringLiteral("heartbeat"), QString());
            continue;
        }
        beat.missedBeats = 0;
        beat.reloading = true;
        if (!scheduleReload(key, page))
            return;
    }
}

bool KLWebComMgr::scheduleReload(KLWebCommon* key, const QPointer<KLWebCommon>& web)
{
    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* view = engine->getWebEngineView(web);
    if (!view)
        return false;
    QWebEnginePage* webPage = view->page();
    if (!webPage)
        return false;
    qCWarning(lcApp) << "reload webengine:" << view->url().toString();

    const QPointer<QWebEngineView> viewGuard(view);
    const QPointer<QWebEnginePage> pageGuard(webPage);
    auto isCurrent = [this, key, web] {
        auto it = m_pages.constFind(key);
        return web && it != m_pages.constEnd() && it->first == web;
    };

    QTimer::singleShot(Kalvo::KLConfigManager::instance()->pageReloadTimeout(), this,
                       [this, key, web, viewGuard, isCurrent] {
        if (!isCurrent() || !m_pages.value(key).second.reloading)
            return;
        qCWarning(lcApp) << "reload timeout";
        m_pages[key].second.reloading = false;
        const QString url = viewGuard ? viewGuard->url().toString() : QString();
        // The root frame closes the view through the main window and opens
        // the page again; a view still open after that is closed here.
        emit recreateWebView(web);
        KLWebEngine* engine = KLWebEngine::install();
        if (web && viewGuard && engine->getWebEngineView(web) == viewGuard)
            engine->closeWebEngineView(url);
    });

    QTimer::singleShot(Kalvo::KLConfigManager::instance()->pageReloadDelay(), this,
                       [this, key, web, viewGuard, pageGuard, isCurrent] {
        emit hideQtView();
        if (!pageGuard || !viewGuard)
            return;
        pageGuard->triggerAction(QWebEnginePage::ReloadAndBypassCache);
        viewGuard->show();
        disconnect(pageGuard, &QWebEnginePage::loadFinished, this, nullptr);
        connect(pageGuard, &QWebEnginePage::loadFinished, this, [this, key, web, isCurrent](bool ok) {
            if (!isCurrent())
                return;
            m_pages[key].second.reloading = false;
            qCDebug(lcApp) << "reload finished for" << web.data() << "success:" << ok;
        });
    });
    return true;
}

void KLWebComMgr::onClearChannel(QString name)
{
    if (KLWebCommon* web = KLWebEngine::install()->getWebCommon(name))
        m_pages.remove(web);
}
