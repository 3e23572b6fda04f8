#pragma once

#include "uiparts_global.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class KLGlobalToolTip;

// An event filter for the application object: shows plain widget tooltips in
// the kit's own tooltip window, kept on the screens, and suppresses the
// context menu of every line edit.
class UIPARTS_EXPORT KLAppGlobalEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit KLAppGlobalEventFilter(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The union of the available areas of all screens.
    QRect getAvailableScreenRect() const;
    void adjustRectInScreen(QRect& rect) const;
    void hideTip();

    QPointer<KLGlobalToolTip> m_tip;
};
