// Feeds arbitrary bytes to the T6 frame reader (as received chunks) and to the
// reply handler (as a deciphered reply); neither may crash or read past a buffer.
#include "deviceadaptert6.h"
#include <QCoreApplication>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_t6frames";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        qInstallMessageHandler(quiet);
        return new QCoreApplication(argc, argv);
    }();
    Q_UNUSED(app);
    static DeviceAdapterT6 adapter(nullptr);

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // Split the input into two chunks at a point the input chooses.
    const int cut = size > 0 ? int(data[0]) % (int(size) + 1) : 0;
    adapter.parseData(bytes.left(cut));
    adapter.parseData(bytes.mid(cut));
    adapter.parseDeviceResponseDetailData(bytes);
    return 0;
}
