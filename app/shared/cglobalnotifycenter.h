#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

// The program-wide signal hub: carries application-wide events between parts
// that do not know each other. It keeps no state, so a listener that connects
// after an event never hears of it. GUI thread.
class CGlobalNotifyCenter : public QObject
{
    Q_OBJECT
public:
    // The one hub, made on first use, without a parent, gone at exit.
    static CGlobalNotifyCenter* instance();

signals:
    // The user signed in, or chose to go on without signing in.
    void loginOrSkipLoginOccurs();
    // A loaded project replaced the canvas content.
    void replaceCanvasContentOccurs();
    // The user signed out.
    void exitLoginSuccess();
    // The main window moved by (dx, dy) pixels.
    void sig_mainWindowMovePos(int dx, int dy);
    // The main window now has this size.
    void sig_mainWindowResize(QSize size);
    void sig_hideDeviceConnect();
    // The machine in use changed.
    void sig_deviceChange();
    // Show or hide the main window's loading mask.
    void sig_showLoadding();
    void sig_hideLoadding();
    // The upload setting changed to this index.
    void sig_uploadSetChange(int index);

private:
    CGlobalNotifyCenter() = default;
};
