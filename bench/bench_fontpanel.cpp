// The font panel's loading of a chosen 15 MB font (DejaVu Serif padded with
// trailing zeros, which the font engine ignores): the download path (the
// font-file query on a loopback server, the style file from a storage
// folder, stored enciphered in the font cache and registered) and the cached
// path (the query finds the current cached copy, which is deciphered and
// registered). Each iteration runs until the panel's finishRequest; the
// registered-font table is emptied before each, so every run loads for real.

#include "common.h"
#include "klconfigmanager.h"
#include "klfontcache.h"
#include "klfontwidget.h"
#include "qtbenchmain.h"
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qint64 kFontBytes = 15LL * 1024 * 1024;
const char* const kFontId = "4242";
const char* const kFontName = "Bench Serif";
const char* const kFileKey = "bench-serif.ttf";

// Answers every request with the font record; enough for the font-file query.
class RecordServer : public QTcpServer
{
public:
    RecordServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket, this] {
                    m_buffer[socket] += socket->readAll();
                    const QByteArray& data = m_buffer[socket];
                    const int end = data.indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const int lengthAt = data.toLower().indexOf("content-length:");
                    const int length =
                        lengthAt < 0 ? 0 : data.mid(lengthAt + 15, data.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toInt();
                    if (data.size() < end + 4 + length)
                        return;
                    m_buffer.remove(socket);
                    QJsonObject record{{"id", kFontId}, {"name", kFontName}, {"updateTime", "2024-06-01 12:00:00"}};
                    for (const KLFontCache::Style& style : KLFontCache::styles())
                        record.insert(style.replyKey, style.styleName == QLatin1String("Regular") ? kFileKey : "");
                    const QByteArray body =
                        QJsonDocument(QJsonObject{{"ok", true}, {"data", record}}).toJson(QJsonDocument::Compact);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    QHash<QTcpSocket*, QByteArray> m_buffer;
};

struct Setup
{
    QTemporaryDir storage;
    RecordServer server;
    std::unique_ptr<KLFontWidget> panel;

    Setup()
    {
        QFile source(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
        source.open(QIODevice::ReadOnly);
        QByteArray font = source.readAll();
        font.append(QByteArray(int(kFontBytes - font.size()), '\0'));
        QFile file(storage.filePath(QLatin1String(kFileKey)));
        file.open(QIODevice::WriteOnly);
        file.write(font);
        file.close();
        server.listen(QHostAddress::LocalHost);
        auto* config = Kalvo::KLConfigManager::instance();
        config->setHost(QStringLiteral("api"), QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
        config->setHost(QStringLiteral("storage"), storage.path());
        panel.reset(new KLFontWidget);
    }

    // Chooses the font as a card would and waits for the end of the load.
    bool load()
    {
        QEventLoop loop;
        QObject::connect(panel.get(), &KLFontWidget::finishRequest, &loop, &QEventLoop::quit);
        QObject::connect(panel.get(), &KLFontWidget::networkError, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        panel->queryFontFileByFontId(QLatin1String(kFontId), QLatin1String(kFontName));
        loop.exec();
        return !Common::Instance()->getSystemFontData().isEmpty();
    }
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

void BM_DownloadPath(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(KLFontCache::rootPath()).removeRecursively();
        Common::Instance()->setSystemFontData({});
        state.ResumeTiming();
        if (!s.load())
            state.SkipWithError("the font did not load");
    }
    state.SetBytesProcessed(state.iterations() * kFontBytes);
}
BENCHMARK(BM_DownloadPath)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_CachedPath(benchmark::State& state)
{
    Setup& s = setup();
    s.load();  // the cached copy
    for (auto _ : state) {
        state.PauseTiming();
        Common::Instance()->setSystemFontData({});
        state.ResumeTiming();
        if (!s.load())
            state.SkipWithError("the font did not load");
    }
    state.SetBytesProcessed(state.iterations() * kFontBytes);
}
BENCHMARK(BM_CachedPath)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}

FERROW_QT_BENCH_MAIN(QApplication)
