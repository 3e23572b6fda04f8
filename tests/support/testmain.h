#pragma once

#include "testenv.h"
#include <QApplication>
#include <QtTest>

// Waits for an event give a loaded machine (CI on two cores) 20 s, not Qt's
// 5 s; a passing wait returns as soon as its condition holds.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, 20000)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, 20000)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, 20000)

// QTEST_MAIN with an isolated HOME/XDG per run and the offscreen platform
// unless the test asks for a real display; a QML TypeError or ReferenceError
// logged during the run fails it.
#define FERROW_TEST_MAIN(TestObject)                      \
    int main(int argc, char** argv)                       \
    {                                                     \
        TestEnv::isolate(#TestObject);                    \
        QApplication app(argc, argv);                     \
        TestEnv::watchQmlErrors();                        \
        app.setOrganizationName("kalv");                  \
        app.setApplicationName("ferrow");                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);          \
        TestObject tc;                                    \
        QTEST_SET_MAIN_SOURCE_PATH                        \
        int failed = QTest::qExec(&tc, argc, argv);       \
        failed += TestEnv::reportQmlErrors();             \
        TestEnv::keepGraphicsDriversLoaded();             \
        return failed;                                    \
    }
