#include "sysutil.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstring>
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
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
