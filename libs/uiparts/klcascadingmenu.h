#pragma once

#include "uiparts_global.h"

#include <QMenu>
#include <functional>

namespace Kalvo {

// A menu with two extra ways of filling it: a bold title row with an icon,
// and an item bound to a callable.
class UIPARTS_EXPORT KLCascadingMenu : public QMenu
{
    Q_OBJECT
public:
    explicit KLCascadingMenu(QWidget* parent = nullptr);
    ~KLCascadingMenu() override;

    void addTitle(const QString& text, const QIcon& icon);
    // Choosing the item calls a copy of the callable; an empty one leaves the
    // item unconnected.
    void addItem(const QString& text, const QIcon& icon, const std::function<void()>& callback);
};

}
