/*
 * Lists the button rows of a toolbar menu, marks one as chosen or not, and tests widget ancestry;
 * the functions share no state, and a null menu gives an empty list.
 */
#include "toolbarentries.h"

#include "klpushbutton.h"
#include "kltoolmenu.h"

#include <QWidget>

QList<KLPushButton*> menuEntries(Kalvo::KLToolMenu* menu)
{
    QList<KLPushButton*> entries;
    if (!menu)
        return entries;
    for (QWidget* widget : menu->actions()) {
        if (auto* button = qobject_cast<KLPushButton*>(widget))
            entries.append(button);
    }
    return entries;
}

void showChosen(KLPushButton* entry, bool chosen)
{
    entry->setChecked(chosen);
    if (entry->property("cType").toString() != QLatin1String("_ct_vav"))
        entry->setIconPath(chosen ? QStringLiteral(":/images/machineCalibration/select.png") : QString());
    entry->update();
}

bool isWithin(const QWidget* widget, const QWidget* container)
{
    // QWidget::isAncestorOf() stops at window borders, so the parent chain is walked here.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == container)
            return true;
    }
    return false;
}
