#pragma once

#include "uiparts_global.h"

#include <QMenu>

namespace Kalvo {

// A menu that reports its own showing and hiding, so that the button that
// opened it can restyle itself.
class UIPARTS_EXPORT KLEventMenu : public QMenu
{
    Q_OBJECT
public:
    explicit KLEventMenu(QWidget* parent = nullptr);

signals:
    void sig_showMenu();
    void sig_hideMenu();

private:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

}
