#pragma once

// Helpers the make page's concern files share; not part of its interface.

#include "klmainframe.h"
#include "klmainwindow.h"
#include "makerecords.h"

#include <QRectF>
#include <QString>
#include <QWidget>

namespace makepage {

const QString kMainPage = QStringLiteral("MainPage");

inline void sendToMainPage(const QString& method, const QString& payload)
{
    KLMainFrame::instance()->sendToPage(kMainPage, method, payload);
}

// The main window of the run, or the window the page sits in when the root
// frame has none (a page hosted by a window of its own).
inline KLMainWindow* mainWindowOf(const QWidget* page)
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        return window;
    return page ? qobject_cast<KLMainWindow*>(page->window()) : nullptr;
}

// The main window's content frame: the parent of the page's full-window popups.
inline QWidget* contentWidgetOf(const QWidget* page)
{
    KLMainWindow* window = mainWindowOf(page);
    return window ? window->contentFrame() : nullptr;
}

// Two decimals through the two-decimal text, as every size comparison does.
double round2(double value);
QRectF round2(const QRectF& rect);
QRectF roundSize2(const QRectF& rect);

// Kinds of a mat record.
inline bool isNoneKind(const QString& kind) { return kind == QLatin1String("None"); }
inline bool isGeneralKind(const QString& kind) { return kind == QLatin1String("General"); }
inline bool isCardKind(const QString& kind) { return kind == QLatin1String("Card"); }
inline bool isMultipleKind(const QString& kind) { return kind == QLatin1String("Multiple"); }

// The rectangle shrunk by a margin holder in cm (x left, y top, width right,
// height bottom).
QRectF shrinkByCm(const QRectF& rect, const QRectF& marginsCm);

// The outline's box with its width and height at two decimals.
QRectF roundedBounds(const QPainterPath& outline);
// Turns the element a quarter about the centre of its box when its width is
// more than `width` while `width` still holds its height; true when turned.
bool turnUpright(ELEMENT_INFO& element, double width);
// Turns the element by degrees about the centre of its box.
void turnElement(ELEMENT_INFO& element, double degrees);

}
