/*
 * Shows the module upgrade page as a frameless QML window covering the host widget. install()
 * registers a factory with UpgradeHost, which calls open() with the model it is given.
 */
#include "upgradewindow.h"

#include "blueupgrade.h"
#include "upgradehost.h"
#include "qmlhostwidget.h"
#include <QPointer>
#include <QUrl>

// Outside any namespace, as the resource initialiser requires.
static void initUpgradeResources()
{
    Q_INIT_RESOURCE(device_upgrade);
}

namespace UpgradeWindow {

QWidget* open(QWidget* host, BlueUpgrade* model)
{
    initUpgradeResources();
    auto* window = new KLQuickWidget(host, true, true);
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    // Closing destroys the window, so a caller that keeps the returned pointer needs a QPointer.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (host)
        window->setGeometry(0, 0, host->width(), host->height());
    // Set before the source loads, so the page's first bindings find UpgradeModel.
    window->setContextProperty(QStringLiteral("UpgradeModel"), model);
    window->setSource(QUrl(QStringLiteral("qrc:/device_upgrade/UpgradeWin.qml")));
    window->show();
    window->raise();
    return window;
}

void install(QWidget* host)
{
    // The factory can outlive the host; the guard then reads null and no window opens.
    QPointer<QWidget> guard(host);
    UpgradeHost::setWindowFactory([guard](BlueUpgrade* model) -> QWidget* {
        return guard ? open(guard, model) : nullptr;
    });
}

}
