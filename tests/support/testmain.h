#pragma once

#include "testenv.h"
#include <QApplication>
#include <QtTest>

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
