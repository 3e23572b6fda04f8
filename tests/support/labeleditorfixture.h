#pragma once

// The label editor's engine with its main window, for tests that drive the
// editor's own window (run under xvfb). Header only: the support library
// does not link the program's libraries.

#include "canvaspaper.h"
#include "n8editorengine.h"
#include "qmlregistration.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace LabelEditorFixture {

inline N8EditorEngine*& engineSlot()
{
    static N8EditorEngine* engine = nullptr;
    return engine;
}

inline N8EditorEngine* engine() { return engineSlot(); }
inline QQuickWindow* window() { return engine() ? engine()->mainWindow() : nullptr; }

// Starts the engine once in English, as the launcher does, and shows its window.
inline void start()
{
    if (engine())
        return;
    Kalvo::registerQmlTypes();
    engineSlot() = new N8EditorEngine;
    engine()->setSplashEnabled(false);
    engine()->setAutoShow(false);
    QVERIFY(engine()->start(QCoreApplication::instance(), QStringLiteral("Plotvane_en_US")));
    QVERIFY(window());
    engine()->onSplashFinished();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

inline void stop()
{
    delete engineSlot();
    engineSlot() = nullptr;
}

// An item by object name through the visual tree (delegates have no QObject parent).
inline QQuickItem* find(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* c : item->childItems()) {
        if (QQuickItem* found = find(c, name))
            return found;
    }
    return nullptr;
}

// The editor page of the selected tab, and its paper.
inline QQuickItem* currentPage()
{
    return window() ? qobject_cast<QQuickItem*>(window()->property("currentPage").value<QObject*>()) : nullptr;
}
inline CanvasPaper* paper() { return qobject_cast<CanvasPaper*>(find(currentPage(), QStringLiteral("canvasPaper"))); }

}
