#pragma once

#include "canvaspaper.h"
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>

// A shown Qt Quick window holding a label paper in a QML engine's context,
// at 50 % so that the default paper fits.
class PaperWindow
{
public:
    explicit PaperWindow(double zoom = 0.5)
    {
        qputenv("QSG_RENDER_LOOP", "basic");
        window.resize(1000, 1400);
        window.setColor(QColor(200, 200, 200));
        paper = new CanvasPaper;
        QQmlEngine::setContextForObject(paper, engine.rootContext());
        paper->setParentItem(window.contentItem());
        paper->setTransformOrigin(QQuickItem::TopLeft);
        paper->setScale(zoom);
        window.show();
    }
    ~PaperWindow() { delete paper; }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    QPoint at(QQuickItem* item, const QPointF& local) const { return item->mapToScene(local).toPoint(); }

    QQmlEngine engine;   // first, so that it outlives the paper's items
    QQuickWindow window;
    CanvasPaper* paper = nullptr;
};
