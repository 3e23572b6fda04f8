#pragma once

// The widgets a user can see in the program's windows, and their words.

#include <QApplication>
#include <QList>
#include <QTextDocument>
#include <QWidget>

// Each visible top-level widget, then its visible children.
inline QList<QWidget*> visibleWidgets()
{
    QList<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* widget : qAsConst(widgets)) {
            if (widget->isVisible())
                shown << widget;
        }
    }
    return shown;
}

// A widget's text as a user reads it: rich text without its markup.
inline QString plainText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}
