/*
 * Keeps one slot per page key, pairing a container widget with the view that KLWebEngine creates
 * inside it. A slot is reused only while both guarded pointers are alive; otherwise it is closed
 * and built afresh. Releasing hides the container and queues its key, and eviction then closes the
 * oldest queued keys beyond the limit. Closing goes through the engine, so the page's message
 * object and the view are dropped together.
 */
#include "webviewpool.h"

#include "klwebengine.h"

#include <QWebEngineView>
#include <QWidget>

WebViewPool::WebViewPool(QObject* parent, int keep)
    : QObject(parent), m_keep(qMax(0, keep))
{
}

WebViewPool::~WebViewPool()
{
    closeView();
}

void WebViewPool::setMainPageUrl(const QString& key)
{
    m_mainKeys.insert(key);
}

QWebEngineView* WebViewPool::acquire(const QString& key, QWidget* parent, bool& created, QWidget*)
{
    created = false;
    auto it = m_slots.find(key);
    if (it != m_slots.end() && it->view && it->container) {
        if (parent && it->container->parentWidget() != parent)
            it->container->setParent(parent);
        it->released = false;
        m_releaseOrder.removeAll(key);
        return it->view;
    }
    if (it != m_slots.end())
        closeView(key);

    auto* container = new QWidget(parent);
    QWebEngineView* view = KLWebEngine::install()->createView(key, container);
    m_slots.insert(key, Slot{container, view, false});
    const QPointer<QWidget> guard(container);
    // The view can also die outside the pool. The container comparison stops a late signal from an
    // older view from erasing a newer slot of the same key.
    connect(view, &QObject::destroyed, this, [this, key, guard] {
        auto found = m_slots.find(key);
        if (found == m_slots.end() || found->container != guard)
            return;
        m_slots.erase(found);
        m_releaseOrder.removeAll(key);
        if (guard)
            guard->deleteLater();
    });
    created = true;
    return view;
}

void WebViewPool::showView(const QString& key, QWidget* parent, const QRect& rect)
{
    bool created = false;
    QWebEngineView* view = acquire(key, parent, created);
    QWidget* container = getContainer(key);
    if (!view || !container)
        return;
    container->setGeometry(rect);
    view->setGeometry(QRect(QPoint(0, 0), rect.size()));
    view->show();
    container->show();
}

QWebEngineView* WebViewPool::getWebViewFromUrl(const QString& key) const
{
    const auto it = m_slots.constFind(key);
    return it == m_slots.constEnd() ? nullptr : it->view.data();
}

QWidget* WebViewPool::getContainer(const QString& key) const
{
    const auto it = m_slots.constFind(key);
    return it == m_slots.constEnd() ? nullptr : it->container.data();
}

void WebViewPool::release(const QString& key)
{
    auto it = m_slots.find(key);
    if (it == m_slots.end())
        return;
    if (it->container)
        it->container->hide();
    it->released = true;
    // Releasing a key again moves it to the newest end instead of listing it twice.
    m_releaseOrder.removeAll(key);
    m_releaseOrder.append(key);
    evict();
}

void WebViewPool::evict()
{
    // Collected first because closeView edits m_releaseOrder. Main keys don't count: with m_keep 2
    // and a, main, b, c released, only a is closed.
    QStringList candidates;
    for (const QString& key : qAsConst(m_releaseOrder)) {
        if (!m_mainKeys.contains(key))
            candidates << key;
    }
    while (candidates.size() > m_keep)
        closeView(candidates.takeFirst());
}

void WebViewPool::closeView(const QString& key)
{
    auto it = m_slots.find(key);
    if (it == m_slots.end())
        return;
    // Copied and erased before the engine call, so the destroyed handler finds no slot to clean
    // up.
    const Slot slot = *it;
    m_slots.erase(it);
    m_releaseOrder.removeAll(key);
    KLWebEngine::install()->closeWebEngineView(key);
    if (slot.container) {
        slot.container->hide();
        slot.container->deleteLater();
    }
}

void WebViewPool::closeView()
{
    const QStringList keys = m_slots.keys();
    for (const QString& key : keys)
        closeView(key);
}
