#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

// Items of the name below an item, through the visual tree (delegates of a
// Repeater or a view are not its object children).
inline void collectItemsNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>* found)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            *found << child;
        collectItemsNamed(child, name, found);
    }
}

inline QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    collectItemsNamed(item, name, &found);
    return found;
}
