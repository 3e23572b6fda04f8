#include "translucentwindowmask.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace {

// Larger windows are not cut (a grab of each resize would cost too much).
constexpr int kMaxMaskedPixels = 2000 * 2000;

bool wantsMask(const QWidget* widget)
{
    if (!widget->isWindow() || !widget->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    if (widget->width() * widget->height() > kMaxMaskedPixels || widget->width() <= 0 || widget->height() <= 0)
        return false;
    for (const QObject* child : widget->findChildren<QObject*>()) {
        if (child->inherits("QWebEngineView") || child->inherits("QQuickWidget"))
            return false;
    }
    return true;
}

}

void TranslucentWindowMask::install()
{
    static TranslucentWindowMask* filter = nullptr;
    if (filter || !qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    filter = new TranslucentWindowMask(qApp);
    qApp->installEventFilter(filter);
}

void TranslucentWindowMask::applyTo(QWidget* window)
{
    if (!window || !wantsMask(window))
        return;
    window->clearMask();
    const QImage picture = window->grab().toImage();
    if (!picture.hasAlphaChannel())
        return;
    const QImage alpha = picture.createAlphaMask(Qt::ThresholdAlphaDither);
    QRegion shape(QBitmap::fromImage(alpha));
    // A grab taken at another scale is mapped back to the window's size.
    if (picture.size() != window->size() && !picture.isNull()) {
        const QBitmap scaled = QBitmap::fromImage(alpha.scaled(window->size()));
        shape = QRegion(scaled);
    }
    if (!shape.isEmpty())
        window->setMask(shape);
}

bool TranslucentWindowMask::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->testAttribute(Qt::WA_TranslucentBackground)) {
            const QPointer<QWidget> guarded(widget);
            QTimer::singleShot(0, widget, [guarded] {
                if (guarded && guarded->isVisible())
                    applyTo(guarded);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
