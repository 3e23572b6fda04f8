#pragma once

// The program started in a test as its launcher starts it: its QML types,
// the start-up page, the root frame, then the main window once the start-up
// page is done, with the built web folder as its pages.

#include "applauncher.h"
#include "commonqml.h"
#include "framefixture.h"
#include "kllanguagemanager.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "uisignalmanager.h"
#include "webtest.h"
#include <QTest>

namespace ProgramStart {

// Returns once the main window shows and its home page the button of
// `action`; a wait that runs out fails the calling test.
inline void untilTheHomePageShows(const QString& action)
{
    QTRY_VERIFY_WITH_TIMEOUT(FrameFixture::window() && FrameFixture::window()->isVisible(), 20000);
    QVERIFY(QTest::qWaitForWindowExposed(FrameFixture::window()));
    QTRY_VERIFY_WITH_TIMEOUT(WebTest::homePage(), 20000);
    const QString button = QStringLiteral("!!document.querySelector('[data-action=\"%1\"]')").arg(action);
    QTRY_VERIFY_WITH_TIMEOUT(WebTest::js(WebTest::homePage(), button).toBool(), 20000);
}

// Returns once the home page shows the button of `action`; a wait that
// runs out fails the calling test.
inline void toTheHomePage(const QString& action)
{
    WebTest::useBuiltWebFolder();
    qApp->setQuitOnLastWindowClosed(false);
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    QString machineType;
    QVERIFY(AppLauncher::prepare(qApp, nullptr, QStringLiteral("Plotvane_en_US"), machineType));
    untilTheHomePageShows(action);
}

// The QML types and the language of the user's saved choice, as the
// launcher sets them up first.
inline void startLanguage()
{
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    ensureCommonQmlResources();
    KLLanguageManager::init(qApp);
    Kalvo::UISignalManager::instance()->setLocale(KLLanguageManager::languageName());
}

// After startLanguage(): the launcher's start-up in that language, until
// the home page shows its New button.
inline void openMainWindow()
{
    QString machineType;
    QVERIFY(AppLauncher::prepare(qApp, KLLanguageManager::translator(), KLLanguageManager::baseName(), machineType));
    untilTheHomePageShows(QStringLiteral("new"));
}

}
