#pragma once

// The program started in a test as its launcher starts it: its QML types,
// the start-up page, the root frame, then the main window once the start-up
// page is done, with the built web folder as its pages.

#include "applauncher.h"
#include "framefixture.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "webtest.h"
#include <QTest>

namespace ProgramStart {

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
    QTRY_VERIFY_WITH_TIMEOUT(FrameFixture::window() && FrameFixture::window()->isVisible(), 20000);
    QVERIFY(QTest::qWaitForWindowExposed(FrameFixture::window()));
    QTRY_VERIFY_WITH_TIMEOUT(WebTest::homePage(), 20000);
    const QString button = QStringLiteral("!!document.querySelector('[data-action=\"%1\"]')").arg(action);
    QTRY_VERIFY_WITH_TIMEOUT(WebTest::js(WebTest::homePage(), button).toBool(), 20000);
}

}
