/*
 * Creates the web views, finds them by key or page name, and takes them down again. Each view has
 * an entry in m_entries that ties together its page, its web channel and its KLWebCommon object.
 * The load, URL and navigation signals all lead to updateChannel, which connects the channel only
 * while the page shows a file of the web folder. removeEntry is the one way out of the list,
 * whether a view is closed here or destroyed by its parent. After shutdownProfile sets m_shutDown,
 * updateChannel only closes channels.
 */
#include "klwebengine.h"

#include "klpath.h"
#include "klwebcommon.h"
#include "logcategories.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrlQuery>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>

// A page that hands its channel over only while it shows a page of the web
// folder: the decision is made before each main-frame navigation commits.
class KLWebPage : public QWebEnginePage
{
public:
    KLWebPage(KLWebEngine* engine, QObject* parent)
        : QWebEnginePage(parent), m_engine(engine)
    {
    }

protected:
    // Navigation is never blocked; only the channel follows the target. Subframes are passed over,
    // since the channel belongs to the page as a whole.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (isMainFrame)
            m_engine->updateChannel(this, url);
        return true;
    }

private:
    KLWebEngine* m_engine;
};

namespace {
const QString kMainPageName = QStringLiteral("MainPage");
}

KLWebEngine::KLWebEngine() = default;

KLWebEngine* KLWebEngine::install()
{
    // Allocated and never deleted, so no destructor runs during static destruction, when Qt
    // objects it refers to may be gone.
    static KLWebEngine* engine = new KLWebEngine;
    return engine;
}

bool KLWebEngine::isTrustedUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    // Canonical paths resolve symbolic links and "..", and are empty for a file that does not
    // exist, which then counts as outside. The added slash keeps a folder "/app/web" from matching
    // "/app/web2/x.html".
    const QString root = QFileInfo(Kalvo::KLPath::getAppWebRespath()).canonicalFilePath();
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !root.isEmpty() && !path.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

QString KLWebEngine::pageName(const QString& key)
{
    if (!key.contains(QLatin1Char('?')) && !key.contains(QLatin1Char(':')))
        return key;
    return QUrlQuery(QUrl(key)).queryItemValue(QStringLiteral("page"), QUrl::FullyDecoded);
}

KLWebEngine::Entry* KLWebEngine::entryFor(const QString& key)
{
    for (auto& entry : m_entries) {
        if (entry->key == key)
            return entry.get();
    }
    return nullptr;
}

KLWebEngine::Entry* KLWebEngine::entryOfPage(const QObject* page)
{
    for (auto& entry : m_entries) {
        if (entry->page.data() == page)
            return entry.get();
    }
    return nullptr;
}

// Tries the exact key first. A key with a colon is then compared as a URL, so two spellings that
// parse alike match; a plain name is compared with the page name of each entry, and the first
// match wins.
KLWebCommon* KLWebEngine::getWebCommon(const QString& key)
{
    if (Entry* entry = entryFor(key))
        return entry->common;
    if (key.contains(QLatin1Char(':'))) {
        const QUrl url(key);
        for (auto& entry : m_entries) {
            if (QUrl(entry->key) == url)
                return entry->common;
        }
        return nullptr;
    }
    // An empty key has to stop here, or it would match the pages whose URL carries no page name.
    if (key.isEmpty() || key.contains(QLatin1Char('?')))
        return nullptr;
    for (auto& entry : m_entries) {
        if (entry->common && pageName(entry->key) == key)
            return entry->common;
    }
    return nullptr;
}

QWebEngineView* KLWebEngine::getWebEngineView(KLWebCommon* page)
{
    if (!page)
        return nullptr;
    for (auto& entry : m_entries) {
        if (entry->common == page)
            return entry->view;
    }
    return nullptr;
}

QWebEngineView* KLWebEngine::createView(const QString& key, QWidget* parent)
{
    // Keys stay unique: an older view with this key is taken down before the new one is built.
    if (Entry* old = entryFor(key))
        removeEntry(old->viewId, true);

    auto* view = new QWebEngineView(parent);
    auto* page = new KLWebPage(this, view);
    auto* channel = new QWebChannel(page);
    // The view owns the page and the page owns the channel, but common has no parent; removeEntry
    // is what deletes it.
    auto* common = new KLWebCommon;
    common->setHostedPage(true);
    channel->registerObject(QStringLiteral("webCommon"), common);
    view->setPage(page);

    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->viewId = view;
    entry->common = common;
    entry->view = view;
    entry->page = page;
    entry->channel = channel;
    m_entries.push_back(std::move(entry));

    // Serves only as an address to compare. When destroyed is emitted the object is no longer a
    // whole view and must not be used as one.
    const QObject* viewId = view;
    connect(view, &QObject::destroyed, this, [this, viewId] { removeEntry(viewId, false); });
    connect(common, &KLWebCommon::jsInit, this, [this, common] {
        for (auto& entry : m_entries) {
            if (entry->common == common)
                entry->scriptReady = true;
        }
    });
    connect(page, &QWebEnginePage::loadStarted, this, [this, page] {
        Entry* entry = entryOfPage(page);
        if (!entry)
            return;
        // A reload makes the page unready until it finishes loading and its script calls pageReady
        // again.
        entry->loadedOk = false;
        entry->scriptReady = false;
        // hasLoaded is set by the first loadFinished, successful or not, so the first load of the
        // main page does not emit hideQtView while later ones do.
        if (entry->hasLoaded && pageName(entry->key) == kMainPageName)
            emit hideQtView();
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) {
        if (Entry* entry = entryOfPage(page)) {
            entry->hasLoaded = true;
            entry->loadedOk = ok;
        }
        updateChannel(page, page->url());
    });
    // Repeats of the same decision are harmless, because updateChannel returns when nothing
    // changes.
    connect(page, &QWebEnginePage::urlChanged, this, [this, page](const QUrl& url) {
        updateChannel(page, url);
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this, page](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                // The query and user info are cut from the logged URL.
                qCWarning(lcWeb) << "web page render process ended, status" << status << "code" << code
                           << page->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
                emit recreateWebView(page);
            });

    // Opens the channel before the load starts, so the page's script finds it from the beginning.
    updateChannel(page, QUrl(key));
    view->load(QUrl(key));
    return view;
}

void KLWebEngine::updateChannel(const QObject* pageObject, const QUrl& url)
{
    Entry* entry = entryOfPage(pageObject);
    if (!entry || !entry->page)
        return;
    const bool open = !m_shutDown && isTrustedUrl(url);
    if (open == entry->channelOpen)
        return;
    // Recorded before the signal below, so a listener that leads back here finds the state already
    // settled.
    entry->channelOpen = open;
    entry->page->setWebChannel(open ? entry->channel.data() : nullptr);
    if (!open) {
        if (m_shutDown)
            qCInfo(lcWeb) << "web page channel closed for shut-down:" << pageName(entry->key);
        else
            qCWarning(lcWeb) << "web page left the web folder, channel closed:" << pageName(entry->key);
        emit clearChannel(entry->key);
    }
}

void KLWebEngine::removeEntry(const QObject* viewId, bool deleteView)
{
    auto find = [this, viewId] {
        return std::find_if(m_entries.begin(), m_entries.end(),
                            [viewId](const auto& entry) { return entry->viewId == viewId; });
    };
    auto it = find();
    if (it == m_entries.end())
        return;
    const QString key = (*it)->key;
    // Emitted while the entry is still listed, so listeners can still look the page up. They may
    // also change m_entries, which would invalidate the iterator; hence the second search.
    emit clearChannel(key);

    it = find();
    if (it == m_entries.end())
        return;
    // Taken out of the list before the teardown. When the deleted view later emits destroyed, the
    // search finds nothing and clearChannel is not sent twice.
    std::unique_ptr<Entry> entry = std::move(*it);
    m_entries.erase(it);
    if (entry->page)
        entry->page->setWebChannel(nullptr);
    if (entry->common)
        entry->common->deleteLater();
    // deleteView is false when the view is already being destroyed and must not be touched.
    if (deleteView && entry->view) {
        entry->view->hide();
        entry->view->deleteLater();
    }
}

void KLWebEngine::closeWebEngineView(const QString& url)
{
    const QUrl target(url);
    // Collected first, because removeEntry erases from m_entries during the walk. An id that has
    // vanished by its turn is simply not found.
    QList<const QObject*> doomed;
    for (auto& entry : m_entries) {
        if (entry->key == url || (entry->view && entry->view->url() == target))
            doomed << entry->viewId;
    }
    for (const QObject* viewId : doomed)
        removeEntry(viewId, true);
}

void KLWebEngine::showDebugView(KLWebCommon* common)
{
    for (auto& entry : m_entries) {
        if (entry->common != common || !entry->page)
            continue;
        auto* tools = new QWebEngineView;
        // The inspector window has no parent, so closing it is what frees it.
        tools->setAttribute(Qt::WA_DeleteOnClose);
        tools->setWindowTitle(QStringLiteral("Web inspector: ") + pageName(entry->key));
        entry->page->setDevToolsPage(tools->page());
        tools->resize(1000, 700);
        tools->show();
        return;
    }
}

void KLWebEngine::shutdownProfile()
{
    // Must come before the loop: updateChannel reads it to close the channel and to log a
    // shut-down instead of a page that left the folder.
    m_shutDown = true;
    // Guarded copies, since a clearChannel listener may remove views while the loop runs.
    QList<QPointer<QWebEnginePage>> pages;
    for (auto& entry : m_entries)
        pages << entry->page;
    for (const QPointer<QWebEnginePage>& page : pages) {
        if (!page)
            continue;
        page->triggerAction(QWebEnginePage::Stop);
        updateChannel(page, QUrl());
    }
}

// True means the main page is not usable yet: it is missing, still loading, failed, without a
// ready script, or its channel is closed. False needs all three conditions at once.
bool KLWebEngine::getLoadStatue()
{
    for (auto& entry : m_entries) {
        if (pageName(entry->key) == kMainPageName)
            return !(entry->loadedOk && entry->scriptReady && entry->channelOpen);
    }
    return true;
}
