#pragma once

// QML items by object name through the visual tree (delegates of a Repeater
// or a view are not their page's object children), and a user's gestures on
// them.
#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QQuickItem>
#include <QString>

// The first item of the name, the root included.
inline QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The first shown item of the name, the root included.
inline QQuickItem* findVisible(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

// Every shown item of the name, the root included.
inline QList<QQuickItem*> allVisible(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    if (root->objectName() == name && root->isVisible())
        found << root;
    for (QQuickItem* child : root->childItems())
        found << allVisible(child, name);
    return found;
}

// Items of the name below an item, shown or not, the item itself left out.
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

// The item's centre in its window.
inline QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// What a user's choice in a box does: the box shows it and reports it.
inline void choose(QQuickItem* box, int index)
{
    box->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
}
