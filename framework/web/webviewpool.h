#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

class QWebEngineView;
class QWidget;

// Pool of embedded views by page key. Each view sits in a container widget of
// its own (the container is what callers place and show); its page's message
// object is registered with KLWebEngine under the key. Released views are kept
// hidden for reuse; of those, at most `keep` that are not main pages stay, the
// oldest released going first. Main pages are never closed by the pool's own
// choice. GUI thread.
class WebViewPool : public QObject
{
    Q_OBJECT
public:
    WebViewPool(QObject* parent, int keep);
    ~WebViewPool() override;

    void setMainPageUrl(const QString& key);

    // Shows the key's page in parent at rect, creating the view when needed.
    void showView(const QString& key, QWidget* parent, const QRect& rect);
    QWebEngineView* getWebViewFromUrl(const QString& key) const;
    // The pooled view of the key; created reports whether it is new. The
    // container is re-parented to parent when it has another one. The anchor
    // changes nothing here.
    QWebEngineView* acquire(const QString& key, QWidget* parent, bool& created, QWidget* anchor = nullptr);
    QWidget* getContainer(const QString& key) const;
    // Hides the key's view and keeps it for reuse.
    void release(const QString& key);
    void closeView(const QString& key);
    void closeView();

signals:
    // Declared for the main window; the pool reports no memory state.
    void memoryThresholdExceeded();

private:
    struct Slot
    {
        QPointer<QWidget> container;
        QPointer<QWebEngineView> view;
        bool released = false;
    };

    void dropSlot(const QString& key);
    void evict();

    int m_keep;
    QMap<QString, Slot> m_slots;
    QSet<QString> m_mainKeys;
    QStringList m_releaseOrder;     // released keys, oldest first
};
