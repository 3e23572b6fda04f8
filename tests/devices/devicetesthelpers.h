#pragma once

#include "kldevicemanagerbase.h"
#include <QElapsedTimer>
#include <QList>

// The framework base as it is, recording what the page asks of it; only the
// client question (no client exists in CI) can be given another answer.
class RecordingManager : public Kalvo::KLDeviceManagerBase
{
public:
    bool clientExistNotRun = false;
    // A search that reports nothing, as one still under way (this machine's
    // missing radio would otherwise report itself off at once).
    bool quietRadio = false;
    QList<qint64> searchStarts;          // ms since clock started
    int searchStops = 0;
    int resets = 0;
    int disconnects = 0;
    QList<Kalvo::KL_DEVICE_DATA> connects;
    QElapsedTimer clock;

    RecordingManager() { clock.start(); }

    bool hasClientExistNotRun() override { return clientExistNotRun; }
    void startSearchDeviceList(QList<Kalvo::KL_DEVICE_DATA> models, QString typeName, int timeoutMs) override
    {
        searchStarts << clock.elapsed();
        if (!quietRadio)
            KLDeviceManagerBase::startSearchDeviceList(models, typeName, timeoutMs);
    }
    void stopSearchDeviceList(bool flag) override
    {
        ++searchStops;
        KLDeviceManagerBase::stopSearchDeviceList(flag);
    }
    void connectToDevice(Kalvo::KL_DEVICE_DATA device, bool isAuto) override
    {
        connects << device;
        KLDeviceManagerBase::connectToDevice(device, isAuto);
    }
    void disconnectDevice() override
    {
        ++disconnects;
        KLDeviceManagerBase::disconnectDevice();
    }
    void resetDeviceManager() override
    {
        ++resets;
        KLDeviceManagerBase::resetDeviceManager();
    }
};
