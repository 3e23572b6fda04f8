#pragma once

// Compatibility header: the maker's names that live in namespace Kalvo, made
// usable with or without the "Kalvo::" qualifier. Each class adds its own
// forward declaration and using line here.

namespace Kalvo {
struct _KL_DEVICE_DATA;
typedef _KL_DEVICE_DATA KL_DEVICE_DATA;
enum SkipStep : int;
class KLHelper;
class KLPath;
class KLDeviceManagerBase;
class DeviceAdapterBase;
class KLAccountManager;
class KLConfigManager;
}

using Kalvo::KL_DEVICE_DATA;
using Kalvo::SkipStep;
using Kalvo::KLHelper;
using Kalvo::KLPath;
using Kalvo::KLDeviceManagerBase;
using Kalvo::DeviceAdapterBase;
using Kalvo::KLAccountManager;
using Kalvo::KLConfigManager;
