#pragma once

// What the upload roads through the real window share: answering the next
// modal dialog, and clicks on widgets a page shows or enables late.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace UploadRoad {

// Runs answer on the next modal widget of type T, once it is shown.
template <typename T>
void onNextModal(const std::function<void(T*)>& answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Clicks the widget once it is shown and enabled (a page may enable it a
// moment after it shows).
inline void click(QWidget* widget)
{
    QVERIFY(widget);
    QTRY_VERIFY_WITH_TIMEOUT(widget->isVisible() && widget->isEnabled(), 20000);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace UploadRoad
