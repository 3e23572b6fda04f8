// The AI image-to-SVG worker converting a 2,048 x 2,048 generated picture
// by each style type (0 cutting outlines, 1 pen strokes, 2 print-then-cut
// picture) on its own thread, as the chat controller runs it: each
// conversion's time and the GUI thread's longest stall meanwhile (the
// longest gap of a 1 ms timer). Prints one line per type. Arguments are
// ignored (scripts/bench passes Google Benchmark's).

#include "aiimageprocess.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

// Dark shapes, thin lines and a coloured subject on near-white, like a
// generated sticker picture.
QImage generatedPicture()
{
    QImage image(2048, 2048, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(1024, 1024), 700);
    glow.setColorAt(0, QColor(230, 120, 40));
    glow.setColorAt(1, QColor(120, 40, 160));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(1024, 1024), 700, 640);
    painter.setBrush(QColor(20, 20, 20));
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPointF(300 + 120 * i, 400 + (i % 3) * 500), 60 + 5 * i, 40 + 7 * i);
    painter.setPen(QPen(QColor(10, 10, 10), 6));
    for (int i = 0; i < 20; ++i)
        painter.drawLine(QPointF(100 + 90 * i, 1900), QPointF(200 + 80 * i, 1600 - 20 * i));
    return image;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("generated.png"));
    generatedPicture().save(path);

    auto* worker = new AiImageProcess;
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();

    const char* names[] = {"cutting", "pen", "print-then-cut"};
    for (int type = 0; type < 3; ++type) {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 stall = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            stall = qMax(stall, now - last);
            last = now;
        });
        qint64 took = -1;
        int bytes = 0;
        bool ok = false;
        const QMetaObject::Connection done = QObject::connect(
            worker, &AiImageProcess::sig_imageToSVGResult, &app,
            [&](QByteArray svg, bool success, qlonglong, QString) {
                took = clock.elapsed();
                bytes = svg.size();
                ok = success;
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        clock.start();
        tick.start();
        QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Qt::QueuedConnection, Q_ARG(QString, path),
                                  Q_ARG(int, type), Q_ARG(qlonglong, 1), Q_ARG(QString, QString::number(type)));
        app.exec();
        tick.stop();
        QObject::disconnect(done);
        std::printf("%-15s conversion %6lld ms, longest GUI stall %3lld ms, %s, %d bytes\n", names[type],
                    static_cast<long long>(took), static_cast<long long>(stall), ok ? "ok" : "failed", bytes);
    }
    thread.quit();
    thread.wait();
    return 0;
}
