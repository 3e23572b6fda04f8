/*
 * Lets queued signals carry upload records and lists of them.
 */
#include "imagedata.h"

void registerImageDataTypes()
{
    qRegisterMetaType<IMAGE_DATA>("IMAGE_DATA");
    qRegisterMetaType<QList<IMAGE_DATA>>("QList<IMAGE_DATA>");
}
