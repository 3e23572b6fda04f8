#pragma once

// The root frame with its main window, canvas manager and design window, for
// tests that need the whole window (its home page loads: run under xvfb).
// Header only: the support library does not link the program's libraries.

#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klwebengine.h"
#include "view_mainwindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace FrameFixture {

inline KLMainFrame* frame() { return KLMainFrame::instance(); }
inline KLMainWindow* window() { return frame()->mainWindow(); }
inline KLCanvasMgr* canvas() { return frame()->canvasMgr(); }
inline View_MainWindow* design() { return window()->getViewMainWindow(); }

// Starts the frame in English once and waits for its home page.
inline void startFrame()
{
    if (window())
        return;
    frame()->init(nullptr, QStringLiteral("Plotvane_en_US"), true);
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QTRY_VERIFY_WITH_TIMEOUT(!KLWebEngine::install()->getLoadStatue(), 30000);
}

// Opens svg in the design window as a file, in place of the design there
// (whose changes are let go: no save prompt); true when it shows elements.
inline bool openDesign(const QByteArray& svg)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("design.svg")));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(svg);
    file.close();
    design()->markDesignSaved();
    design()->openSvgFile(file.fileName());
    return !design()->getShownElementDataList().isEmpty();
}

}
