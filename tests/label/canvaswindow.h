#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// A shown Qt Quick window with a stand-in paper (a plain item whose scale
// is the zoom, in a QML engine's context) at its top-left corner, for the
// canvas items' tests.
class CanvasWindow
{
public:
    explicit CanvasWindow(double zoom = 1.0)
    {
        qputenv("QSG_RENDER_LOOP", "basic");
        window.resize(900, 700);
        window.setColor(Qt::white);
        paper = new QQuickItem(window.contentItem());
        paper->setTransformOrigin(QQuickItem::TopLeft);
        paper->setSize(QSizeF(2000, 2000));
        paper->setScale(zoom);
        // Items made on the paper find their QML engine through it.
        QQmlEngine::setContextForObject(paper, engine.rootContext());
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    // One rendered frame of the window.
    QImage grab() { return window.grabWindow(); }
    // Window position of a point of an item.
    static QPoint at(QQuickItem* item, const QPointF& local) { return item->mapToScene(local).toPoint(); }

    QQmlEngine engine;   // first, so that it outlives the window's items
    QQuickWindow window;
    QQuickItem* paper = nullptr;
};
