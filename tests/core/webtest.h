#pragma once

// Helpers of the web tests: the engine set up for a test run before the
// application object exists (sandbox off, as tests may run as root; no GPU),
// the built web folder as the program's web folder, and small synchronous
// wrappers around a page's script.

#include "klwebcommon.h"
#include "klwebengine.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace WebTest {

inline bool prepareEngine()
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}

static const bool kEnginePrepared = prepareEngine();

// The view of the program's home page ("MainPage").
inline QWebEngineView* homePage()
{
    KLWebEngine* engine = KLWebEngine::install();
    return engine->getWebEngineView(engine->getWebCommon(QStringLiteral("MainPage")));
}

// Points the program's web folder at the pages the build placed.
inline void useBuiltWebFolder()
{
    QSettings paths(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    paths.setValue(QStringLiteral("Paths/webResPath"), QStringLiteral(FERROW_WEBRES_DIR));
    paths.sync();
}

// The page key the main window uses: the index page as a file URL + "?page=".
inline QString pageKey(const QString& page)
{
    return QUrl::fromLocalFile(QStringLiteral(FERROW_WEBRES_DIR "/mainpage/index.html")).toString()
        + QStringLiteral("?page=") + page;
}

// Runs script in the page and returns its result (invalid after 10 s).
inline QVariant js(QWebEngineView* view, const QString& script)
{
    auto state = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    view->page()->runJavaScript(script, [state](const QVariant& result) {
        state->first = true;
        state->second = result;
    });
    QElapsedTimer timer;
    timer.start();
    while (!state->first && timer.elapsed() < 10000)
        QTest::qWait(5);
    return state->second;
}

inline QString quoted(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// Clicks the first element matching the selector; false when there is none.
inline bool click(QWebEngineView* view, const QString& selector)
{
    return js(view, QStringLiteral("(function () { var n = document.querySelector(%1);"
                                   " if (!n) return false; n.click(); return true; })()")
                        .arg(quoted(selector))).toBool();
}

inline QString textOf(QWebEngineView* view, const QString& selector)
{
    return js(view, QStringLiteral("(function () { var n = document.querySelector(%1);"
                                   " return n ? n.textContent : null; })()")
                        .arg(quoted(selector))).toString();
}

// Method and payload of each recvFromJs the spy caught.
inline QList<QPair<QString, QString>> commands(const QSignalSpy& spy)
{
    QList<QPair<QString, QString>> list;
    for (const QList<QVariant>& call : spy)
        list << qMakePair(call.at(0).toString(), call.at(1).toString());
    return list;
}

}
