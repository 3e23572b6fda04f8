#include "translucentwindowmask.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Larger windows are not cut (a grab of each resize would cost too much).
constexpr int kMaxMaskedPixels = 2000 * 2000;

bool tooLarge(const QSize& size)
{
    return size.width() <= 0 || size.height() <= 0 || qint64(size.width()) * size.height() > kMaxMaskedPixels;
}

// Without a compositor a pixel of the window shows as painted, its
// see-through part black: an edge or shadow pixel is kept only when it is
// nearly opaque, so no dark fringe rims the shape.
constexpr int kKeptAlpha = 224;

// The nearly opaque pixels of a picture as a region of a window of the given size.
QRegion opaqueRegion(const QImage& picture, const QSize& size)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return {};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage bits(argb.size(), QImage::Format_MonoLSB);
    // As an alpha mask holds it: 1 (black) is a pixel of the shape.
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) >= kKeptAlpha)
                bits.setPixel(x, y, 1);
        }
    }
    // A grab taken at another scale is mapped back to the window's size.
    if (picture.size() != size)
        return QRegion(QBitmap::fromImage(bits.scaled(size)));
    return QRegion(QBitmap::fromImage(bits));
}

bool wantsMask(const QWidget* widget)
{
    if (!widget->isWindow() || !widget->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    if (tooLarge(widget->size()))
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
    const QRegion shape = opaqueRegion(window->grab().toImage(), window->size());
    if (!shape.isEmpty())
        window->setMask(shape);
}

void TranslucentWindowMask::applyTo(QQuickWindow* window)
{
    if (!window || !window->isVisible() || window->color().alpha() == 255 || tooLarge(window->size()))
        return;
    window->setMask(QRegion());
    const QRegion shape = opaqueRegion(window->grabWindow(), window->size());
    if (!shape.isEmpty())
        window->setMask(shape);
}

bool TranslucentWindowMask::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && watched->inherits("QQuickWindow")) {
        auto* window = static_cast<QQuickWindow*>(watched);
        if (window->color().alpha() < 255) {
            // Cut once the new size has been drawn.
            // Queued from the render thread: the window may be gone by then.
            auto once = std::make_shared<QMetaObject::Connection>();
            const QPointer<QQuickWindow> guarded(window);
            *once = connect(window, &QQuickWindow::frameSwapped, this, [guarded, once] {
                disconnect(*once);
                if (guarded)
                    applyTo(guarded.data());
            }, Qt::QueuedConnection);
            window->update();
        }
    } else if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && watched->isWidgetType()) {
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
