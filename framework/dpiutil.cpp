#include "dpiutil.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

float DpiUtil::Scaled(int size)
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;   // 96: the desktop default
    return static_cast<float>(size * dpi / 96.0);
}

QString DpiUtil::getLanguageFromSystem()
{
    // Language and country joined by "_" ("en_GB", "de_DE"): the form the
    // account window takes the country from (a BCP 47 name drops a
    // language's default country: "de" for de_DE).
    return QLocale::system().name();
}
