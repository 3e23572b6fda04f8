// Feeds arbitrary bytes to the T6 frame reader (as received chunks) and to the
// reply handler (as a deciphered reply); neither may crash or read past a buffer.
#include "deviceadaptert6.h"
#include "fuzzapp.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    static DeviceAdapterT6 adapter(nullptr);

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // Split the input into two chunks at a point the input chooses.
    const int cut = size > 0 ? int(data[0]) % (int(size) + 1) : 0;
    adapter.parseData(bytes.left(cut));
    adapter.parseData(bytes.mid(cut));
    adapter.parseDeviceResponseDetailData(bytes);
    return 0;
}
