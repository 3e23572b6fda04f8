#pragma once

#include <QString>

class KLSingleInstance;
class QCoreApplication;
class QJSEngine;
class QObject;
class QQmlEngine;

// Steps of the program's entry and shut-down, kept apart from main() so that
// each can be checked on its own.

// The guard that marks this process as the running instance (one per process).
KLSingleInstance& processInstanceGuard();

// True when this process may not run because another live process holds the
// single-instance guard; otherwise this process holds it afterwards. A guard
// that cannot be made at all (no usable runtime folder) lets the program run.
bool isAlreadyRunning();

// "Ver 1.0(yyyy-MM-dd hh:mm:ss)" from the compiler's date text ("Mmm dd
// yyyy", a one-digit day padded with a space) and time text ("hh:mm:ss").
QString buildVersionText(const char* date, const char* time);

// The embedded browser's environment, set before the application object
// exists: no GPU; the sandbox only off when running as root or when the user
// settings ask for it ("Browser/disableSandbox").
void prepareBrowserEnvironment();

// Stops every active timer below root.
void stopAllTimers(QObject* root);

// Ends the system's device-association host where there is one (Windows).
void killAds();

// Starts usage tracking with the device id and the program version.
void initTracking();

// Registers the QML singleton "Translator" (module "TransLator" 1.0).
void registerTranslatorSingleton();
QObject* createTranslatorSingleton(QQmlEngine* engine, QJSEngine* scriptEngine);

// The design editor's shut-down: timers stopped, the main window's quit
// steps, the device-association host ended.
void onAboutToQuit(QCoreApplication* app);

// SIGTERM, SIGINT and SIGHUP (session end, Ctrl+C, terminal gone) quit the
// application through its normal path, so the shut-down steps still run.
void quitOnTerminationSignals(QCoreApplication* app);
// True once such a signal arrived; one that came before the event loop
// started is answered by quitting as soon as it runs.
bool terminationRequested();
