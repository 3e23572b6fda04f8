#pragma once

#include "captchasettings.h"

#include <QByteArray>
#include <QTcpServer>

// The web engine of the captcha program, which shows nothing but the
// captcha page: WebRTC sends nothing over UDP, and every connection of the
// page (requests, sockets, workers, TURN over TCP) to a host but the
// loader's origin and the validation hosts goes to this proxy, which
// refuses it. The engine takes its flags once, before its first page.
class CaptchaEngine : public QTcpServer
{
    Q_OBJECT
public:
    // The most a refused client may send before its answer.
    static constexpr int kMaxRequestBytes = 16 * 1024;

    explicit CaptchaEngine(QObject* parent = nullptr);

    // Listens on a loopback port of its own.
    bool start();
    // The engine's flags for the settings, with this proxy's port.
    QByteArray chromiumFlags(const CaptchaSettings& settings) const;
    static QByteArray chromiumFlags(const CaptchaSettings& settings, quint16 proxyPort);
    // Connections refused so far.
    int refused() const { return m_refused; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int m_refused = 0;
};
