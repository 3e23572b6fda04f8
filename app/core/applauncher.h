#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QApplication;
class QTranslator;

// Decides once per run which editor starts, shows the start-up page while
// it is prepared and reveals the editor's window when the page ends. Every
// machine type starts the design-and-cut editor. Also restarts the program.
class AppLauncher
{
public:
    // Fills machineType with the machine used last, shows the start-up page
    // and prepares the editor with its main window hidden; false when that
    // fails. The caller keeps machineType alive for the whole run.
    static bool prepare(QApplication* app, QTranslator* translator, const QString& languageBaseName,
                        QString& machineType);
    static bool prepareByMachine(QApplication* app, QTranslator* translator, const QString& languageBaseName,
                                 const QString& machineType);
    static void onStartupPageFinished(const QString& machineType);

    // Restarts the program on the next pass of the event loop, after the
    // caller's own work.
    static void requestRestart();
    // Tests record restarts: while a handler is set, the queued restart calls
    // it in place of restart(). An empty handler restores the real restart.
    static void setRestartHandler(std::function<void()> handler);
    // Releases the single-instance guard, starts program again, detached,
    // with every argument but the first (the program path), and quits.
    // Returns the new process id, 0 when it did not start.
    static qint64 restart(const QString& program, const QStringList& arguments);
};
