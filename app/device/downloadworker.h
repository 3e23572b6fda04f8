#pragma once

#include "kldevicedata.h"
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class KLHttp;

// Fetches the thumbnail of each machine series on its own thread, a few at a
// time, and saves it in the user-data folder; emits finished once every
// request has ended.
class DownloadWorker : public QObject
{
    Q_OBJECT
public:
    explicit DownloadWorker(const QList<Kalvo::KL_DEVICE_DATA>& devices, QObject* parent = nullptr);

    // Where a record's thumbnail is saved: its file name reduced to a safe
    // base name inside the user-data folder; empty when nothing usable is left.
    static QString thumbnailPath(const Kalvo::KL_DEVICE_DATA& device);
    // Decodes a server picture unless it is larger than the program's pixel
    // cap or broken (null then). Any thread.
    static QImage decodeThumbnail(const QByteArray& data);

    // Thumbnails requested at once.
    static constexpr int kParallelRequests = 3;

signals:
    void finished();

public slots:
    void process();

private:
    void onThumbnail(const Kalvo::KL_DEVICE_DATA& device, KLHttp* request, const QByteArray& data);
    void requestEnded(KLHttp* request);
    void requestNext();

    QList<Kalvo::KL_DEVICE_DATA> m_devices;
    QString m_token;
    int m_next = 0;       // the next record to request
    int m_pending = 0;    // requests not yet ended
};
