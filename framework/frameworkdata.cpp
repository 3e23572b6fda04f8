#include "frameworkdata.h"

#include "kldevicedata.h"

namespace Kalvo {

void registerFrameworkMetaTypes()
{
    qRegisterMetaType<Kalvo::KL_DEVICE_DATA>("Kalvo::KL_DEVICE_DATA");
    qRegisterMetaType<Kalvo::KL_DEVICE_DATA>("KL_DEVICE_DATA");
    qRegisterMetaType<QList<Kalvo::KL_DEVICE_DATA>>("QList<Kalvo::KL_DEVICE_DATA>");
    qRegisterMetaType<ADAPTER_SIZES_DATA>("ADAPTER_SIZES_DATA");
    qRegisterMetaType<STRUCT_BASE_PLATE_DATA>("BASE_PLATE_DATA");
    qRegisterMetaType<STRUCT_BASE_PLATE_DATA>("STRUCT_BASE_PLATE_DATA");
    qRegisterMetaType<STRUCT_PAPER_DATA>("PAPER_DATA");
    qRegisterMetaType<STRUCT_PAPER_DATA>("STRUCT_PAPER_DATA");
    qRegisterMetaType<STRUCT_BRUSH_DATA>("STRUCT_BRUSH_DATA");
    qRegisterMetaType<BRUSH_COLOR_DATA>("BRUSH_COLOR_DATA");
    qRegisterMetaType<FONT_INFO>("FONT_INFO");
    qRegisterMetaType<DEVICETYPE>("DEVICETYPE");
    qRegisterMetaType<Kalvo::SkipStep>("Kalvo::SkipStep");
    qRegisterMetaType<Kalvo::SkipStep>("SkipStep");
    qRegisterMetaType<T6MakeStepType>("T6MakeStepType");
    qRegisterMetaType<Type_Language>("Type_Language");
    qRegisterMetaType<MachineLcd>("MachineLcd");
    qRegisterMetaType<ConnectlType>("ConnectlType");
}

}
