#pragma once

// For targets whose code under test may start requests.
#include <QNetworkProxy>

namespace FuzzApp {

// Nothing a reply names is fetched from outside: every request of the
// process goes to a closed loopback port.
inline void offline()
{
    static const bool set = [] {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
        return true;
    }();
    Q_UNUSED(set);
}

}
