#include "canvasqmlregistration.h"

#include "canvasruler.h"
#include "colorhistorymanager.h"
#include "fontpickerviewmodel.h"

#include <QtQml>

void registerCanvasQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<CanvasRuler>("Canvas", 1, 0, "CanvasRuler");
    qmlRegisterType<ColorHistoryManager>("Canvas", 1, 0, "ColorHistoryManager");
    qmlRegisterType<FontPickerViewModel>("Canvas", 1, 0, "FontPickerViewModel");
}
