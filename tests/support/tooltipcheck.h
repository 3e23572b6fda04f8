#pragma once

// Whether a widget's tooltip, as Qt shows it for that widget, can be read:
// the popup is painted opaque (a popup that takes a parent's "background:
// transparent" is a black box on a desktop without compositing) and its text
// stands out from its background.

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace TooltipCheck {

inline QWidget* shownTip()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            return top;
    }
    return nullptr;
}

// Empty when readable; otherwise what is wrong, for the failure message.
inline QString tipProblem(QWidget* widget)
{
    QToolTip::showText(widget->mapToGlobal(widget->rect().center()), widget->toolTip(), widget);
    QWidget* tip = shownTip();
    if (!tip)
        return QStringLiteral("no tooltip shown");
    const QImage image = tip->grab().toImage();
    QToolTip::hideText();
    if (image.isNull())
        return QStringLiteral("tooltip not painted");
    const QRgb background = image.pixel(image.width() / 2, 1);
    if (qAlpha(background) < 255)
        return QStringLiteral("tooltip background not opaque (alpha %1)").arg(qAlpha(background));
    int textPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 100)
                ++textPixels;
        }
    }
    return textPixels >= 20 ? QString() : QStringLiteral("tooltip text does not stand out from its background");
}

// The widgets of the application whose tooltip is set.
inline QList<QWidget*> widgetsWithTips()
{
    QList<QWidget*> widgets;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->toolTip().isEmpty())
            widgets << widget;
    }
    return widgets;
}

// Each widget whose tooltip cannot be read, with its class, text and problem.
inline QStringList unreadableTips()
{
    QStringList unreadable;
    for (QWidget* widget : widgetsWithTips()) {
        const QString problem = tipProblem(widget);
        if (!problem.isEmpty())
            unreadable << QStringLiteral("%1 \"%2\": %3")
                              .arg(QString::fromLatin1(widget->metaObject()->className()), widget->toolTip(), problem);
    }
    return unreadable;
}

}
