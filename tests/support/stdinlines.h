#pragma once

// Lines typed on standard input, for the helper programs run by hand.
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <unistd.h>

// Calls run with each line typed on standard input, trimmed; ends quietly
// when the input closes.
inline void readLines(QCoreApplication& app, const std::function<void(const QByteArray&)>& run)
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(input, &QSocketNotifier::activated, &app, [input, pending, run] {
        char buffer[1024];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input->setEnabled(false);
            return;
        }
        pending->append(buffer, int(n));
        // a line longer than this is no command
        if (pending->size() > 4096)
            pending->clear();
        int end;
        while ((end = pending->indexOf('\n')) >= 0) {
            const QByteArray line = pending->left(end).trimmed();
            pending->remove(0, end + 1);
            run(line);
        }
    });
}
