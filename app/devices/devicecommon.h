#pragma once

#include <QImage>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QWidget>

// A machine's state on the device connection page and in its list.
enum CONNECTION_STATUS {
    CONNECTION_FAIL = 0,
    CONNECTION_CONNECTING = 1,
    CONNECTION_SUCCESS = 2,
};

// What the connection manager asks of the make page. The make page (a
// QWidget) implements it and registers with DeviceViews::setMakePage when it
// is made; until then the manager skips these steps.
class DeviceMakePage
{
public:
    virtual ~DeviceMakePage() = default;
    // A cut run is under way.
    virtual bool isCutting() const = 0;
    // The step button in main-window coordinates (the guide's hole).
    virtual QRect getNextBtnGeometry() const = 0;
    // Resets the run state after a machine connects while the page shows.
    virtual void onDeviceDisconnected() = 0;
    // Leaves the cut step for the current mat.
    virtual void makeUnload() = 0;
    // The current mat for print-then-cut: picture, paper, paper name, and
    // whether the print carries the centre line.
    virtual QImage getPrintImage() = 0;
    virtual QPageSize getPrintPageSize() const = 0;
    virtual QString getPrintPaperName() const = 0;
    virtual bool printFlag() const = 0;
    virtual void markPrintedCards() = 0;
    // The page is left without cutting (emits the page's sig_cancel).
    virtual void cancelMake() = 0;
};

namespace DeviceViews {

// The make page, once it exists: the page registers itself (widget and
// interface, usually the same object) and null when it goes.
void setMakePage(QWidget* page, DeviceMakePage* link);
QWidget* makePageWidget();
DeviceMakePage* makePage();

// Registers the views' pictures (the library is static).
void ensureResources();

// Moves a widget to the centre of its parent, or of the primary screen
// without one (integer halves).
void centerOnParent(QWidget* widget);

// True while the make page shows. The make page reports its visibility here
// (setMakePageShown on show and hide); while no page is registered, the main
// window's page state answers (its canvas tab on a make page that is the
// current page).
bool isMakePageShown();
void setMakePageShown(bool shown);

// True when the interface language is Chinese (language type 7).
bool isChineseInterface();

}
