/*
 * Collects label texts from the toasts among a window's descendants; a null window gives an empty
 * list.
 */
#pragma once

// The words of the toasts shown over a window.

#include "kltoastex.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

inline QStringList shownToastTexts(const QWidget* window)
{
    QStringList texts;
    if (!window)
        return texts;
    for (Kalvo::KLToastEx* toast : window->findChildren<Kalvo::KLToastEx*>()) {
        // Hidden toasts may still be among the children.
        if (!toast->isVisible())
            continue;
        for (QLabel* label : toast->findChildren<QLabel*>())
            texts << label->text();
    }
    return texts;
}
