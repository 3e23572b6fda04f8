#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the captcha page may reach and how its loader is called: the
// loader's base address, the service's validation hosts, its application id
// and the language code. The program reads them from its settings and hands
// them to the captcha program, which checks every value again.
class CaptchaSettings
{
public:
    // The longest value taken of each (an address, a host list, a language).
    static constexpr int kMaxValueChars = 2048;
    static constexpr int kMaxValidationHosts = 16;

    // From "captcha/loaderHost", "captcha/validationHosts" and
    // "captcha/appId"; the language is the caller's.
    static CaptchaSettings fromConfig(const QString& language = QString());
    QJsonObject toJson() const;
    static CaptchaSettings fromJson(const QJsonObject& json);

    // https, or http on a loopback address; invalid otherwise.
    QUrl loader() const { return m_loader; }
    // Lower-case host names or addresses, reached over https only.
    QStringList validationHosts() const { return m_validationHosts; }
    // 32 lower-case hexadecimal digits, or empty.
    QString appId() const { return m_appId; }
    QString language() const { return m_language; }

    // True when the page may reach the address: the loader's origin, or a
    // validation host over https.
    bool isAllowedAddress(const QUrl& url) const;
    // The origin the page is shown with (the loader's); about:blank without
    // a loader.
    QUrl pageOrigin() const;
    // The loader script's address for the language.
    QString loaderUrl() const;

    static bool isLoopbackHost(const QString& host);
    // https, or http to a loopback address.
    static bool isSecureOrLoopback(const QUrl& url);
    static int portOf(const QUrl& url);
    static bool sameOrigin(const QUrl& a, const QUrl& b);

private:
    void setLoader(const QString& text);
    void setValidationHosts(const QString& text);
    void setAppId(const QString& text);
    void setLanguage(const QString& text);

    QUrl m_loader;
    QStringList m_validationHosts;
    QString m_appId;
    QString m_language;
};
