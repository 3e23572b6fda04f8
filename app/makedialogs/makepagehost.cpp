/*
 * Keeps one guarded pointer that turns null by itself once the registered widget is destroyed.
 */
#include "makepagehost.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& hostPointer()
{
    static QPointer<QWidget> host;
    return host;
}

}

QWidget* makePageHost()
{
    return hostPointer().data();
}

void setMakePageHost(QWidget* page)
{
    hostPointer() = page;
}
