#pragma once

#include "devicecommon.h"
#include "kldevicemanagerbase.h"
#include <QElapsedTimer>
#include <QList>
#include <QPageSize>
#include <QWidget>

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

// The make page as the connection manager sees it, until the page exists:
// registers itself, tells when it shows, and counts what it is asked.
class MakePageStandIn : public QWidget, public DeviceMakePage
{
public:
    bool cutting = false;
    QRect nextButton = QRect(900, 600, 120, 40);
    bool centreLine = true;
    int disconnectedResets = 0;
    int unloads = 0;
    int printedMarks = 0;
    int cancels = 0;

    MakePageStandIn()
    {
        resize(800, 600);
        DeviceViews::setMakePage(this, this);
    }
    ~MakePageStandIn() override
    {
        DeviceViews::setMakePageShown(false);
        DeviceViews::setMakePage(nullptr, nullptr);
    }

    bool isCutting() const override { return cutting; }
    QRect getNextBtnGeometry() const override { return nextButton; }
    void onDeviceDisconnected() override { ++disconnectedResets; }
    void makeUnload() override { ++unloads; }
    QImage getPrintImage() override
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
    QPageSize getPrintPageSize() const override { return QPageSize(QPageSize::A5); }
    QString getPrintPaperName() const override { return QStringLiteral("A5 sheet"); }
    bool printFlag() const override { return centreLine; }
    void markPrintedCards() override { ++printedMarks; }
    void cancelMake() override { ++cancels; }

protected:
    void showEvent(QShowEvent* event) override
    {
        DeviceViews::setMakePageShown(true);
        QWidget::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        DeviceViews::setMakePageShown(false);
        QWidget::hideEvent(event);
    }
};
