#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Receives the URLs the desktop services are asked to open, once registered
// with QDesktopServices::setUrlHandler for a scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};
