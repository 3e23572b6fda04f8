#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class KLWebCommon;

// Heartbeat state of one registered page.
struct WebPageBeat
{
    int missedBeats = 0;
    bool reloading = false;
};

// The program's end of the embedded pages' message channel: binds each
// page's message object, routes its commands to the managers, and watches
// every registered page with a heartbeat. One hub, made by the root frame.
// GUI thread.
class KLWebComMgr : public QObject
{
    Q_OBJECT
public:
    explicit KLWebComMgr(QObject* parent = nullptr);
    ~KLWebComMgr() override;

    // Hub: registration and heartbeat (klwebcommgr.cpp).
    void registerWebCommon(KLWebCommon* web);
    void restart();
    void stopHeartbeat();
    // A page answered "heartbeat": its count starts again (an entry is made
    // for a page without one).
    void answerHeartbeat(KLWebCommon* web);
    bool makeStarted() const { return m_makeStarted; }
    // Whether the page has an entry, and its heartbeat state (a fresh state
    // when it has none).
    bool watches(KLWebCommon* web) const;
    WebPageBeat beatOf(KLWebCommon* web) const;
    bool isHeartbeatActive() const { return m_heartbeat.isActive(); }

    // Page commands (klwebcommgr_commands.cpp).
    void _recvFromJs(const QString& method, const QString& payload, QPointer<KLWebCommon> web);

signals:
    void hideQtView();
    void recreateWebView(KLWebCommon* web);

public slots:
    void _check();
    void onClearChannel(QString name);

private:
    QTimer m_heartbeat;
    QMap<KLWebCommon*, QPair<QPointer<KLWebCommon>, WebPageBeat>> m_pages;
    bool m_makeStarted = false;
    // The forwards a page gets from the root frame and Common, so a second
    // binding replaces them instead of adding copies.
    QMap<KLWebCommon*, QList<QMetaObject::Connection>> m_forwards;

    void routeMessages(KLWebCommon* web);
    void bindPage(KLWebCommon* web);
    void dropForwards(KLWebCommon* key);
    // Plans the reload of a silent page; false when it has no view or page.
    bool scheduleReload(KLWebCommon* key, const QPointer<KLWebCommon>& web);
};
