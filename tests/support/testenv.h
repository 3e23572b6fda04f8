#pragma once

#include <QString>

// Gives the running test its own HOME and XDG folders, so settings, logs and
// databases never leak between tests or into the user's files. Called by
// FERROW_TEST_MAIN before the application object exists.
namespace TestEnv {

// Creates the folders and points the environment at them; returns the root.
QString isolate(const char* testName);

// The root folder made by isolate() (empty before it ran); FERROW_TEST_ROOT
// names an existing one instead, kept when the test ends.
QString root();

// Keeps the graphics drivers that a real display loaded (Mesa's DRI driver)
// mapped until the process ends. The GL library unloads them while the
// application object goes away, after which the leak checker can no longer
// name the module behind their lifetime allocations. Called by
// FERROW_TEST_MAIN after the tests ran.
void keepGraphicsDriversLoaded();

// Records every TypeError and ReferenceError the QML engine logs while the
// test functions run, from any thread, passing each message on. Called by
// FERROW_TEST_MAIN once the application object exists.
void watchQmlErrors();

// Prints the QML errors seen since watchQmlErrors() and returns their count,
// which fails the run: a function Qt 5.15 lacks or a read of a null object.
int reportQmlErrors();

}
