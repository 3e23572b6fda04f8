// The Ymodem sender's reply reader: arbitrary receiver bytes reach the real
// transmitter (through the device manager's read signal, in chunks the input
// chooses) while it sends a small firmware file. Any crash, hang or sanitizer
// report is a finding; so is a write longer than one block or a transfer that
// never ends once the receiver falls silent.
#include "fuzzapp.h"
#include "kldevicemanagerbase.h"
#include "ymodemfiletransmit.h"
#include <QFile>
#include <cstdint>
#include <cstdlib>

using FuzzApp::check;

namespace {

QString firmwareFile()
{
    static const QString path = [] {
        const QString file = FuzzApp::home().filePath("fw.bin");
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(QByteArray(2500, '\x5a'));   // two long blocks and a short one
        return file;
    }();
    return path;
}

bool ended(YmodemFileTransmit::Status status)
{
    return status != YmodemFileTransmit::StatusStarting && status != YmodemFileTransmit::StatusSending;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    static Kalvo::KLDeviceManagerBase manager;
    if (size < 1)
        return 0;

    YmodemFileTransmit transmit(&manager);
    transmit.setFileName(firmwareFile());
    // one time unit is 3 polls; 4 silent units end the transfer
    transmit.setTimings(1, 2, 4, 8);
    size_t at = 1;
    uint8_t seed = data[0];
    int silentSteps = 0;
    for (int step = 0; step < 100000 && !ended(transmit.status()); ++step) {
        if (at < size && (seed & 3) != 0) {
            const size_t chunk = std::min<size_t>(size - at, 1 + (seed >> 2) % 40);
            emit manager.sig_readData(QByteArray(reinterpret_cast<const char*>(data + at), int(chunk)));
            at += chunk;
        }
        seed = uint8_t(seed * 29 + 7);
        transmit.sendStep();
        if (at >= size)
            ++silentSteps;
    }
    // silence ends every transfer well within these steps
    check(ended(transmit.status()) || silentSteps < 1000);
    return 0;
}
