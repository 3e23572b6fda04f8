#include "calibrationresources.h"

#include "commonqml.h"
#include "toolbarresources.h"
#include "widgetresources.h"

#include <QtGlobal>

static void initCalibrationResources()
{
    Q_INIT_RESOURCE(calibration);
    Q_INIT_RESOURCE(calicationqml);
    // The page's pressure stepper and question mark are the settings pages'.
    Q_INIT_RESOURCE(settingsqml);
    Q_INIT_RESOURCE(settings);
    // The wrong-blade animation lives with the make page's pictures.
    Q_INIT_RESOURCE(makepage);
}

void ensureCalibrationResources()
{
    // The page reads the QML pages' common folder and its text tables.
    static const bool done = (initCalibrationResources(), ensureWidgetResources(), ensureToolBarResources(),
                              ensureCommonQmlResources(), true);
    Q_UNUSED(done);
}
