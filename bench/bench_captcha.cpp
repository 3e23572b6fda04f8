// What a user waits for between asking for a verification code and the
// captcha service's loader being fetched: the captcha program started with
// its own web engine (as the program shows the captcha), beside the dialog
// in this process's running engine (as it was shown before). The loader is
// served by a loopback server; the time ends when its request arrives.
// Needs a display (scripts/bench runs it under xvfb-run).
#include "captchasettings.h"
#include "ccaptchaprocess.h"
#include "ccaptchawidget.h"
#include "httptestserver.h"
#include "testenv.h"

#include "klconfigmanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

namespace {

struct Service
{
    HttpTestServer server;

    bool start()
    {
        if (!server.listen())
            return false;
        HttpTestServer::Reply loader;
        loader.body = "function initNECaptcha(o, ok, fail) { }";
        loader.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/javascript"));
        server.setReply("GET", "/load.min.js", loader);
        Kalvo::KLConfigManager::instance()->setLayerValue("captcha/loaderHost", server.baseUrl());
        Kalvo::KLConfigManager::instance()->setLayerValue("captcha/appId", "0123456789abcdef0123456789abcdef");
        return true;
    }

    bool loaderFetched() const
    {
        for (const HttpTestServer::Request& request : server.requests())
            if (request.path.startsWith(QLatin1String("/load.min.js")))
                return true;
        return false;
    }
};

QString pageUrl()
{
    return QUrl::fromLocalFile(QDir::cleanPath(QStringLiteral(FERROW_WEBRES_DIR "/html/captcha_show.html"))).toString();
}

// Each iteration shows a dialog made by show and waits for the loader's
// fetch; the dialog's closing is not timed.
template <typename Show>
void timeUntilLoaderFetched(benchmark::State& state, Service& service, Show show)
{
    for (auto _ : state) {
        service.server.clearRequests();
        auto dialog = show();
        if (!QTest::qWaitFor([&service] { return service.loaderFetched(); }, 60000)) {
            state.SkipWithError("the loader was never fetched");
            return;
        }
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

// The captcha program, started anew each time as the sign-in manager does.
void BM_CaptchaProgramFetchesTheLoader(benchmark::State& state)
{
    Service service;
    if (!service.start()) {
        state.SkipWithError("no loopback server");
        return;
    }
    CCaptchaProcess::setProgram(QStringLiteral(FERROW_CAPTCHA_PROGRAM));
    timeUntilLoaderFetched(state, service, [] {
        auto dialog = std::make_unique<CCaptchaProcess>(pageUrl(), CaptchaSettings::fromConfig("en-US"));
        dialog->show(QPoint(100, 100));
        return dialog;
    });
}

// The dialog in this process, whose web engine already runs (the first
// iteration starts it and is left out).
void BM_DialogInRunningEngineFetchesTheLoader(benchmark::State& state)
{
    Service service;
    if (!service.start()) {
        state.SkipWithError("no loopback server");
        return;
    }
    {
        CCaptchaWidget warm(pageUrl());
        warm.show();
        QTest::qWaitFor([&service] { return service.loaderFetched(); }, 60000);
    }
    timeUntilLoaderFetched(state, service, [] {
        auto dialog = std::make_unique<CCaptchaWidget>(pageUrl());
        dialog->show();
        return dialog;
    });
}

}

BENCHMARK(BM_CaptchaProgramFetchesTheLoader)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();
BENCHMARK(BM_DialogInRunningEngineFetchesTheLoader)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

int main(int argc, char** argv)
{
    // Settings, the web engine's folders and the programs' own in a folder
    // of this run, never the user's.
    // On the display, as a user sees it (the isolation's default is offscreen).
    qputenv("QT_QPA_PLATFORM", "xcb");
    TestEnv::isolate("bench_captcha");
    // As the program prepares its web engine; the engine's sandbox cannot
    // run as root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("kalv"));
    app.setApplicationName(QStringLiteral("ferrow"));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
