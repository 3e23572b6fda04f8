#include "sysutil.h"

#include <QFontDatabase>
#include <QGuiApplication>

QString SysUtil::getRegularSystemFont()
{
    // The font database needs a GUI application; without one the family is
    // left to Qt's default.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QString();
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
