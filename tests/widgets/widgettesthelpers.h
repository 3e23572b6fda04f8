#pragma once

#include <QApplication>
#include <QFile>
#include <QImage>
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

// Saves the widget's picture under $FERROW_WIDGET_SHOTS, when that is set.
inline void shoot(QWidget* widget, const QString& name)
{
    const QByteArray dir = qgetenv("FERROW_WIDGET_SHOTS");
    if (!dir.isEmpty())
        widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}
