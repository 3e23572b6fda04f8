#include "klcascadingmenu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidgetAction>

namespace Kalvo {

KLCascadingMenu::KLCascadingMenu(QWidget* parent)
    : QMenu(parent)
{
}

KLCascadingMenu::~KLCascadingMenu() = default;

void KLCascadingMenu::addTitle(const QString& text, const QIcon& icon)
{
    auto* action = new QWidgetAction(this);
    auto* row = new QWidget(this);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(4, 4, 4, 4);
    const QPixmap pixmap = icon.pixmap(16, 16);
    auto* iconLabel = new QLabel(row);
    iconLabel->setPixmap(pixmap);
    iconLabel->setFixedSize(pixmap.size());
    auto* textLabel = new QLabel(text, row);
    textLabel->setStyleSheet(QStringLiteral("font-weight: bold; padding-left: 4px;"));
    box->addWidget(iconLabel);
    box->addWidget(textLabel);
    action->setDefaultWidget(row);
    addAction(action);
}

void KLCascadingMenu::addItem(const QString& text, const QIcon& icon, const std::function<void()>& callback)
{
    QAction* action = addAction(icon, text);
    if (callback)
        connect(action, &QAction::triggered, this, [callback] { callback(); });
}

}
