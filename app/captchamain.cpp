// Entry of the captcha program: the one captcha dialog in a web engine of
// its own. The sign-in manager (CCaptchaProcess) writes the request as the
// first line of the standard input and reads the answer from the standard
// output; an end of the input (the program gone) ends the dialog unanswered.
#include "captchaengine.h"
#include "ccaptchaprocess.h"
#include "ccaptchawidget.h"

#include "logcategories.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// Reads the standard input up to the end of a line: the line, or empty at
// its end or past the longest line.
QByteArray readRequestLine()
{
    QByteArray line;
    char c = 0;
    while (line.size() <= CCaptchaProcess::kMaxLineBytes) {
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return QByteArray();
        if (c == '\n')
            return line;
        line += c;
    }
    return QByteArray();
}

void answer(bool hasCode, const QString& code)
{
    const QByteArray line = CCaptchaProcess::answerLine(hasCode, code);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ferrow"));

    CCaptchaProcess::Request request;
    if (!CCaptchaProcess::readRequest(readRequestLine(), &request)) {
        qCWarning(lcAccount) << "the captcha program was given no request";
        answer(true, QStringLiteral("load_failed"));
        return 1;
    }
    CaptchaEngine engine;
    if (!engine.start()) {
        qCWarning(lcAccount) << "the captcha program's proxy does not listen";
        answer(true, QStringLiteral("load_failed"));
        return 1;
    }
    // The engine reads its flags when it makes its first page: the ones it
    // was given, then these, which win.
    const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (given.isEmpty() ? QByteArray() : given + ' ') + engine.chromiumFlags(request.settings));

    CCaptchaWidget dialog(request.page, request.settings);
    dialog.setCallScript(request.callScript);
    bool hasCode = false;
    QString code;
    QObject::connect(&dialog, &CCaptchaWidget::captchaCodeGet, &app, [&](const QString& value) {
        hasCode = true;
        code = value;
    });
    // The value, when there is one, follows the close at once.
    QObject::connect(&dialog, &CCaptchaWidget::captchaViewClosed, &app, [&] {
        QTimer::singleShot(0, &app, [&] {
            answer(hasCode, code);
            app.quit();
        });
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            if (got < 0 && errno == EINTR)
                return;
            // The program that asked is gone, or asks no more.
            input.setEnabled(false);
            app.quit();
            return;
        }
        pending.append(buffer, int(got));
        for (int newline = pending.indexOf('\n'); newline >= 0; newline = pending.indexOf('\n')) {
            if (CCaptchaProcess::isRaiseLine(pending.left(newline))) {
                dialog.raise();
                dialog.activateWindow();
            }
            pending.remove(0, newline + 1);
        }
        if (pending.size() > CCaptchaProcess::kMaxLineBytes)
            pending.clear();
    });

    dialog.move(request.topLeft);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    return app.exec();
}
