#pragma once

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace WidgetTest {

// Sends a mouse event with the given button state straight to the widget
// (QTest's move events carry no held buttons).
inline void send(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                 Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void drag(QWidget* widget, const QPoint& pos)
{
    send(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

// The application style sheet of the program.
inline void useProgramStyleSheet()
{
    QFile sheet(QStringLiteral(":/ui_style/cut.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

// Colour of one pixel of a widget's own painting.
inline QColor pixel(QWidget* widget, const QPoint& at)
{
    return widget->grab().toImage().pixelColor(at);
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// Counts the pixels of the area within the tolerance of the colour.
inline int pixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixelColor(x, y), colour, tolerance))
                ++count;
    return count;
}

// The widget's own painting on a transparent image.
inline QImage paintOf(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Replaces the field's text by typing and presses Return.
inline void typeAndFinish(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The rich tooltip window of the widget kit, when one is shown.
inline QWidget* visibleRichTip()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("KLToolTipWidget") && w->isVisible())
            return w;
    }
    return nullptr;
}

// Saves the widget's picture under $FERROW_WIDGET_SHOTS, when that is set.
inline void shoot(QWidget* widget, const QString& name)
{
    const QByteArray dir = qgetenv("FERROW_WIDGET_SHOTS");
    if (!dir.isEmpty())
        widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}
