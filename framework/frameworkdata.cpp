#include "frameworkdata.h"

#include "kldevicedata.h"
#include <QMutex>
#include <tuple>

// Field-wise equality for the records, registered below so that QVariants
// holding them compare by value: Qt's fallback for a type without a
// comparator compares raw bytes, padding and string pointers included.
// Static so that each copy of the framework keeps its own; beside the records'
// namespace so that Qt's comparator finds them.
static bool operator==(const ADAPTER_SIZES_DATA& a, const ADAPTER_SIZES_DATA& b)
{
    return std::tie(a.width, a.height, a.name) == std::tie(b.width, b.height, b.name);
}

static bool operator==(const PLATE_SIZE_RECORD& a, const PLATE_SIZE_RECORD& b)
{
    return std::tie(a.cardType, a.d1, a.d2, a.d3, a.d4, a.d5, a.d6, a.d7, a.rect1, a.rect2)
        == std::tie(b.cardType, b.d1, b.d2, b.d3, b.d4, b.d5, b.d6, b.d7, b.rect1, b.rect2);
}

static bool operator==(const STRUCT_BASE_PLATE_DATA& a, const STRUCT_BASE_PLATE_DATA& b)
{
    const auto fields = [](const STRUCT_BASE_PLATE_DATA& p) {
        return std::tie(p.plateType, p.text1, p.text2, p.text3, p.colour1, p.colour2, p.scale, p.text4,
                        p.plateWidth, p.plateHeight, p.sizeName, p.marginRect1, p.marginRect2, p.sizeRecord,
                        p.sizes, p.flag);
    };
    return fields(a) == fields(b);
}

static bool operator==(const STRUCT_PAPER_DATA& a, const STRUCT_PAPER_DATA& b)
{
    const auto fields = [](const STRUCT_PAPER_DATA& p) {
        return std::tie(p.name, p.width, p.height, p.reserved1, p.reserved2, p.isDefault, p.markInsets,
                        p.workInsets, p.paperSizes, p.workSizes);
    };
    return fields(a) == fields(b);
}

static bool operator==(const BRUSH_COLOR_DATA& a, const BRUSH_COLOR_DATA& b)
{
    return std::tie(a.color, a.colorId, a.colorLocalName) == std::tie(b.color, b.colorId, b.colorLocalName);
}

static bool operator==(const STRUCT_BRUSH_DATA& a, const STRUCT_BRUSH_DATA& b)
{
    return std::tie(a.brushCode, a.brushId, a.brushLocalName, a.createTime, a.thickness, a.colorList)
        == std::tie(b.brushCode, b.brushId, b.brushLocalName, b.createTime, b.thickness, b.colorList);
}

static bool operator==(const FONT_INFO& a, const FONT_INFO& b)
{
    return std::tie(a.families, a.fontName, a.appFontId, a.fontId)
        == std::tie(b.families, b.fontName, b.appFontId, b.fontId);
}

namespace Kalvo {

static bool operator==(const KL_DEVICE_DATA& a, const KL_DEVICE_DATA& b)
{
    const auto fields = [](const KL_DEVICE_DATA& d) {
        return std::tie(d.id, d.snPrefix, d.typeName, d.auxValue, d.series, d.maker, d.imageUrl, d.imagePath,
                        d.isUSB, d.isHID, d.sn, d.vendorId, d.productId, d.name, d.rssi, d.address,
                        d.firmwareVersion, d.bleVersion, d.connected, d.auxFlag);
    };
    return fields(a) == fields(b);
}

namespace {

// Once per type and process: the comparators live in Qt's registry, which
// every copy of the framework shares.
template <typename T>
void registerEquality()
{
    if (!QMetaType::hasRegisteredComparators<T>())
        QMetaType::registerEqualsComparator<T>();
}

}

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
    static QBasicMutex lock;
    const QMutexLocker locker(&lock);
    registerEquality<KL_DEVICE_DATA>();
    registerEquality<ADAPTER_SIZES_DATA>();
    registerEquality<STRUCT_BASE_PLATE_DATA>();
    registerEquality<STRUCT_PAPER_DATA>();
    registerEquality<BRUSH_COLOR_DATA>();
    registerEquality<STRUCT_BRUSH_DATA>();
    registerEquality<FONT_INFO>();
}

}
