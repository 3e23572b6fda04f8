#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>
#include <utility>

namespace KLHttpReader {

// Replies up to this size are read where they arrive.
constexpr int kInlineReadBytes = 64 * 1024;

// Reads a reply body with `read` (a function of the bytes alone, safe on any
// thread) and hands its result to `done` on the context's thread. A larger
// body is read on the thread pool, so a big list never holds the window's
// thread; `done` is dropped when the context goes first.
template<typename Read, typename Done>
void read(QObject* context, const QByteArray& bytes, Read read, Done done)
{
    using Result = decltype(read(bytes));
    if (bytes.size() <= kInlineReadBytes) {
        done(read(bytes));
        return;
    }
    auto* watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([bytes, read = std::move(read)] { return read(bytes); }));
}

}
