#pragma once

// Set-up of the calibration tests: the sheets and the General mat the wizard
// lays its calibration on, the machine of a family as the current one, and
// a wizard of a kind over a host widget standing in for the main window's frame.

#include "klmachinecalibration.h"

#include "common.h"

#include <QApplication>
#include <QStackedWidget>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace CalibrationTest {

const QString kT6 = QStringLiteral("Crafter Notch Plus");
const QString kT7 = QStringLiteral("Nova Notch Max");

// A sheet of the size (cm) with margins left, top, right, bottom.
inline STRUCT_PAPER_DATA paper(const QString& name, double width, double height, const QRectF& margins)
{
    STRUCT_PAPER_DATA p;
    p.name = name;
    p.width = width;
    p.height = height;
    p.markInsets = margins;
    return p;
}

inline STRUCT_PAPER_DATA a4()
{
    return paper(QStringLiteral("A4"), 21, 29.7, QRectF(1, 1.5, 1, 1.5));
}

inline STRUCT_PAPER_DATA letter()
{
    return paper(QStringLiteral("Letter"), 21.59, 27.94, QRectF(1, 1.5, 1, 1.5));
}

// A 32.5 x 32.5 cm General mat with 1 cm borders, after a None mat.
inline void useMats()
{
    STRUCT_BASE_PLATE_DATA none;
    none.plateType = QStringLiteral("None");
    STRUCT_BASE_PLATE_DATA general;
    general.plateType = QStringLiteral("General");
    general.plateWidth = 32.5;
    general.plateHeight = 32.5;
    general.marginRect1 = QRectF(1, 1, 1, 1);
    Common::Instance()->setBasePlateData({none, general});
}

// The current machine of the series, connected or not.
inline Kalvo::KL_DEVICE_DATA useMachine(const QString& series, const QString& model, bool connected = true)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.typeName = model;
    device.connected = connected;
    Common::Instance()->setCurrentDeviceData(device);
    return device;
}

// A wizard over its own host, shown at the host's size.
struct Wizard
{
    std::unique_ptr<QWidget> host;
    QPointer<KLMachineCalibration> wizard;

    explicit Wizard(int kind, QSize size = QSize(1200, 800))
        : host(new QWidget)
    {
        host->resize(size);
        wizard = new KLMachineCalibration(host.get(), kind);
        KLMachineCalibration::Timings fast;
        fast.matRequestDelayMs = 10;
        fast.startDelayMs = 10;
        fast.pollIntervalMs = 10;
        fast.offsetWaitMs = 20;
        wizard->setTimings(fast);
        wizard->setTitleByType(kind);
        wizard->setGeometry(0, 0, size.width(), size.height());
        host->show();
        wizard->show();
    }
    ~Wizard() { host.reset(); }

    KLMachineCalibration* operator->() const { return wizard; }
    int bladePage() const { return wizard->bladeStack()->currentIndex(); }
    int penPage() const { return wizard->penStack()->currentIndex(); }
};

}
