#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

class KLWebCommon;
class QWebChannel;
class QWebEnginePage;
class QWebEngineView;
class QWidget;

// The web-engine singleton: makes the embedded views, gives each the message
// object of its page and finds them again by page key (the page URL, e.g.
// ".../mainpage/index.html?page=MainPage") or by bare page name ("MainPage").
//
// Only pages loaded from the program's web folder (KLPath::getAppWebRespath)
// get a channel to their message object; a page that navigates elsewhere loses
// it (clearChannel is emitted) and gets it back only by returning. GUI thread.
class KLWebEngine : public QObject
{
    Q_OBJECT
public:
    static KLWebEngine* install();

    // The message object of an open page: by its full key, or by the bare
    // page name (the "page" query item); null when none is open.
    KLWebCommon* getWebCommon(const QString& key);
    // The view of a page object, or null.
    QWebEngineView* getWebEngineView(KLWebCommon* page);
    // Closes the view registered under that key or showing that URL.
    void closeWebEngineView(const QString& url);
    // Opens the web inspector for the page in a window of its own.
    void showDebugView(KLWebCommon* page);
    // Quitting: stops every page and takes their channels away; views made
    // afterwards get no channel.
    void shutdownProfile();
    // True while the main page ("MainPage") has not loaded successfully: not
    // open, still loading, failed, or its script not ready.
    bool getLoadStatue();

    // Makes a view (child of parent) loading the key, with its page's
    // message object registered under the key. An earlier view of the same
    // key is closed first.
    QWebEngineView* createView(const QString& key, QWidget* parent);

    // A local file inside the web folder (links resolved).
    static bool isTrustedUrl(const QUrl& url);
    // The "page" query item of a key; a bare name is its own page name.
    static QString pageName(const QString& key);

signals:
    // A page's channel went away (view closed or page navigated elsewhere);
    // emitted while getWebCommon still finds the page.
    void clearChannel(QString name);
    // The main page starts loading again after it had loaded.
    void hideQtView();
    // A page's render process ended abnormally; its URL needs loading again.
    void recreateWebView(QWebEnginePage* page);

private:
    friend class KLWebPage;

    struct Entry
    {
        QString key;
        const QObject* viewId = nullptr;    // identity of the view, kept past its deletion
        QPointer<KLWebCommon> common;
        QPointer<QWebEngineView> view;
        QPointer<QWebEnginePage> page;
        QPointer<QWebChannel> channel;
        bool hasLoaded = false;     // a load finished once (later loads are reloads)
        bool loadedOk = false;
        bool scriptReady = false;
        bool channelOpen = false;
    };

    KLWebEngine();
    Entry* entryFor(const QString& key);
    Entry* entryOfPage(const QObject* page);
    void updateChannel(const QObject* page, const QUrl& url);
    // Emits clearChannel for the entry, then drops it; the view is deleted
    // unless it is already going.
    void removeEntry(const QObject* viewId, bool deleteView);

    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_shutDown = false;
};
