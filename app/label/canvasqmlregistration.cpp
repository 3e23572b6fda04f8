/*
 * Makes the label canvas usable from QML by loading its compiled-in resources and registering its
 * C++ types under one module. The two entry points are independent, and each does its work once
 * however often it is called.
 */
#include "canvasqmlregistration.h"

#include "canvasactioncontroller.h"
#include "canvasimage.h"
#include "canvasitem.h"
#include "canvaspaper.h"
#include "canvasruler.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "colorhistorymanager.h"
#include "fontpickerviewmodel.h"

#include <QtQml>

static void initN8Qml()
{
    // Q_INIT_RESOURCE must be used outside any namespace, hence this file-level function.
    Q_INIT_RESOURCE(n8qml);
}

void initLabelEditorResources()
{
    // The comma expression runs the initialiser and yields true; a local static is initialised
    // only once, even with concurrent callers.
    static const bool done = (initN8Qml(), true);
    Q_UNUSED(done)
}

// The module's ten types in order.
void registerCanvasQmlTypes()
{
    // A plain flag without locking, so calls must come from one thread.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    CanvasText::ensureBuiltInFontRegistered();
    const char* uri = "Canvas";
    qmlRegisterType<CanvasPaper>(uri, 1, 0, "CanvasPaper");
    qmlRegisterType<CanvasActionController>(uri, 1, 0, "CanvasActionController");
    qmlRegisterType<CanvasItem>(uri, 1, 0, "CanvasItem");
    qmlRegisterType<CanvasText>(uri, 1, 0, "CanvasText");
    qmlRegisterType<CanvasShape>(uri, 1, 0, "CanvasShape");
    qmlRegisterType<CanvasImage>(uri, 1, 0, "CanvasImage");
    qmlRegisterType<CanvasSvgShape>(uri, 1, 0, "CanvasSvgShape");
    qmlRegisterType<CanvasRuler>(uri, 1, 0, "CanvasRuler");
    qmlRegisterType<ColorHistoryManager>(uri, 1, 0, "ColorHistoryManager");
    qmlRegisterType<FontPickerViewModel>(uri, 1, 0, "FontPickerViewModel");
}
