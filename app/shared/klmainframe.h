#pragma once

#include <QObject>
#include <QString>

class KLWebCommon;

// The root frame's page route, as far as the program's areas below the web
// layer need it: sendToPage hands a message for a named embedded page to
// whoever hosts the pages (the page hub connects sig_sendToPage and delivers
// it through the page's message object). A page that is not open receives
// nothing and no error is reported.
class KLMainFrame : public QObject
{
    Q_OBJECT
public:
    // The one root frame, made on first use (thread-safe), gone at exit.
    static KLMainFrame* instance();

    // Hands (page, method, payload) on; returns the page's message object
    // where the web layer knows one, else null.
    KLWebCommon* sendToPage(const QString& page, const QString& method, const QString& payload);

signals:
    void sig_sendToPage(const QString& page, const QString& method, const QString& payload);

private:
    explicit KLMainFrame(QObject* parent = nullptr);
};
