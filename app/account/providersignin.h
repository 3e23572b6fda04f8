#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

// Sign-in with an outside account provider (Apple 7, Google 8, Facebook 6):
// a window with the provider's authorisation page. Each attempt has a fresh
// state (and nonce); a token is taken only from an address whose scheme,
// host and path equal the redirect address and whose state matches. The
// provider's address, client id and redirect address are settings
// ("provider/<apple|google|facebook>/authUrl", "clientId", "redirectUrl").
class ProviderSignIn : public QWidget
{
    Q_OBJECT
public:
    explicit ProviderSignIn(int loginType, QWidget* parent = nullptr);
    ~ProviderSignIn() override;

    // The settings' name of a provider ("apple", "google", "facebook"); empty for others.
    static QString providerName(int loginType);
    // True when the provider's three settings are there (http(s) addresses).
    static bool isConfigured(int loginType);
    // The longest token taken.
    static constexpr int kMaxTokenChars = 16 * 1024;

    QUrl authorizationUrl() const;
    QString state() const { return m_state; }
    QString nonce() const { return m_nonce; }
    QWebEngineView* view() const { return m_view; }

    enum class Answer { NotOurs, Token, NoToken, Error };
    // Reads an address the page went to; the token when it is one.
    Answer check(const QUrl& url, QString* token) const;

    // Loads the authorisation page and shows the window.
    void start();

signals:
    void tokenReceived(QString token);

private:
    void onUrlChanged(const QUrl& url);

    int m_loginType;
    QString m_state;
    QString m_nonce;
    QUrl m_redirect;
    QWebEngineView* m_view;
    bool m_done = false;
};
