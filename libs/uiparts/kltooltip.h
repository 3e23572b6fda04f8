#pragma once

#include "uiparts_global.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class KLToolTipWidget;
class QWidget;
class QWindow;

namespace Kalvo {

// The process-wide rich tooltip: widgets under the mouse ask it to show a
// tooltip (after 500 ms, or at once) below themselves or at the cursor, kept
// inside the main window's frame. One tooltip window exists at a time.
// A tooltip asked for or shown goes when its anchor hides or a window of
// the anchor's window (a dialog, a panel, a menu) stands over it, and none
// shows while one does.
class UIPARTS_EXPORT KLToolTip : public QObject
{
    Q_OBJECT
public:
    // 1 places the window below the anchor, 2 beside the anchor's window
    // (right of it, or left when there is no room), level with the anchor,
    // so a menu's other rows stay visible; every other value at the cursor.
    enum TooltipPosition {
        AtCursor = 0,
        BelowAnchor = 1,
        BesideWindow = 2,
    };

    // The single controller; the first call creates it with that parent,
    // later calls ignore the argument.
    static KLToolTip* Instance(QObject* parent = nullptr);

    explicit KLToolTip(QObject* parent = nullptr);
    ~KLToolTip() override;

    // Schedules the tooltip; a duration above 0 closes it after that many ms.
    void showToolTip(const QString& title, const QString& content, const QString& moviePath, QWidget* anchor,
                     TooltipPosition position, int duration, bool immediate);
    // Cancels a scheduled tooltip and closes the open one (once the mouse has
    // left it).
    void hideToolTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNow();
    // True while a window over the anchor's window hides the anchor.
    bool anchorCovered() const;
    // Stops the pending tooltip and closes the open one at once.
    void dismiss();
    // Watches the program's windows while a tooltip is asked for or shown.
    void updateWatch();

    QPointer<KLToolTipWidget> m_window;
    QTimer m_showTimer;
    QString m_title;
    QString m_content;
    QString m_moviePath;
    QPointer<QWidget> m_anchor;
    TooltipPosition m_position = AtCursor;
    int m_duration = 0;
    bool m_watching = false;
};

}
