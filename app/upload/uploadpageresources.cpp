/*
 * Registers the page and widget pictures once, through a function-local static's initialiser.
 */
#include "uploadpageresources.h"
#include "widgetresources.h"

#include <QtGlobal>

static void initUploadPageQrc()
{
    Q_INIT_RESOURCE(uploadpage);
}

void ensureUploadPageResources()
{
    static const bool done = (initUploadPageQrc(), ensureWidgetResources(), true);
    Q_UNUSED(done);
}
