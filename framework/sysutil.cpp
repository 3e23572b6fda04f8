#include "sysutil.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstring>
#include <string>
#include <vector>
#include <dlfcn.h>
#include <link.h>

QString SysUtil::getRegularSystemFont()
{
    // The font database needs a GUI application; without one the family is
    // left to Qt's default.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QString();
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void SysUtil::keepGraphicsDriversLoaded()
{
    // A second reference with RTLD_NODELETE keeps each loaded DRI driver mapped.
    // The names are collected first: a dlopen inside the iteration waits for
    // the loader's lock while holding its list lock, and deadlocks with a
    // thread that is loading a library (a plugin) at that moment.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &drivers);
    for (const std::string& name : drivers)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
