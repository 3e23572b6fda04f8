#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>

class QLabel;
class QQuickWindow;
class QTimer;

// Window behaviour of the label editor's frameless QML window: a maximise
// that fills the work area of the window's screen, the restore, a snapshot
// cover that hides the resize flicker, and a snap-back when a move or
// resize ends with the title bar off the work area. Hand-made gestures end
// on the QML release (endMoveResizeGesture); system ones, which report no
// end here, 150 ms after the window's last geometry change.
class N8WindowHelper : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
    Q_PROPERTY(bool maximized READ maximized NOTIFY maximizedChanged)
public:
    explicit N8WindowHelper(QQuickWindow* window, QObject* parent = nullptr);
    ~N8WindowHelper() override;

    bool maximized() const { return m_maximized; }

    Q_INVOKABLE void toggleMaximize();
    Q_INVOKABLE void restoreFromMaximized();
    Q_INVOKABLE void beginMoveGesture();
    Q_INVOKABLE void beginResizeGesture();
    Q_INVOKABLE void endMoveResizeGesture();
    // The QML started a system move or resize for the open gesture.
    Q_INVOKABLE void systemGestureStarted();
    // Fills the work area before the window is first shown, as the cutting
    // mode opens: nothing to cover yet; a restore returns to the launch
    // geometry.
    void maximizeBeforeShow();

    // Messages of other platforms pass untouched; nothing is consumed.
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // The work area of the screen under the window's centre.
    QRect availableArea() const;
    // A work area to use instead of the screens' (tests, a fixed desktop);
    // an invalid rectangle returns to the screens.
    void setWorkAreaOverride(const QRect& area) { m_workAreaOverride = area; }
    bool coverVisible() const;
    static constexpr int kSystemGestureSettleMs = 150;

signals:
    void maximizedChanged();

private:
    void maximizeToWorkArea(bool withCover = true);
    void restoreNormal(bool withCover);
    void showCover(const QPixmap& pixmap, const QRect& rect);
    void hideCover();
    void scheduleCoverHide();
    void onAfterRendering();
    void beginGesture(int kind);
    bool titleBarIntersects() const;
    QPixmap grab(const QRect& rect) const;
    void onGeometryChanged();

    QPointer<QQuickWindow> m_window;
    QLabel* m_cover = nullptr;
    bool m_maximized = false;
    bool m_coverPending = false;
    int m_coverFramesLeft = 0;
    QRect m_restoreGeometry;
    QSize m_savedMinimumSize;
    int m_gestureKind = 0;
    QRect m_gestureStartGeometry;
    bool m_gestureStartedExpanded = false;
    bool m_systemGesture = false;
    QTimer* m_settle = nullptr;
    QRect m_workAreaOverride;
};
