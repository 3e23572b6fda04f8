#pragma once

// Set-up of the make page's user paths through the real window: the root
// frame in English, a T7 machine on a pseudo-terminal connected like a real
// one, a design of shapes given the basic cut, and Make on the home page.
// Needs a display (xvfb) and the built web folder.

#include "framefixture.h"
#include "makepagetesthelpers.h"
#include "webtest.h"

#include "asciipeer.h"
#include "t6peer.h"
#include "devicemanager.h"
#include "editorview.h"
#include "kldevicemgr.h"
#include "makepagewindow.h"
#include "qmlregistration.h"
#include "svgdocument.h"

#include "common.h"
#include "klconfigmanager.h"
#include "klwebengine.h"

#include <QFile>
#include <QTranslator>
#include <QWebEngineView>

namespace UserPathTest {

using namespace FrameFixture;

using WebTest::homePage;

// The program's English texts and QML types, as the launcher installs them
// (with `programLooks` its style sheet too), then the root frame's window
// with its connection loop stopped: the test connects its own machine.
inline void startWindow(QTranslator& translator, bool programLooks = false)
{
    WebTest::useBuiltWebFolder();
    QVERIFY(translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&translator);
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    if (programLooks) {
        QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
        QVERIFY(styleSheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
    }
    startFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!frame()->deviceMgr()->loopTimer(), 15000);
    frame()->deviceMgr()->stopLastConnectionLoop();
}

// The machine: a T7 on the peer's pseudo-terminal, the only serial port,
// connected like a real one and the current machine.
inline void connectT7(AsciiPeer& peer, const QByteArray& serialNumber)
{
    QVERIFY(peer.open());
    peer.setSerialNumber(serialNumber);
    peer.setFirmwareText("N7_V3.0.2");
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), peer.portPath());
    Kalvo::KL_DEVICE_DATA machine;
    machine.typeName = QStringLiteral("N7");
    machine.series = QStringLiteral("Nova Notch Max");
    machine.name = QStringLiteral("N7-USB");
    machine.isUSB = true;
    machine.address = peer.portPath();
    Common::Instance()->setMachineFamily(machine.series, QStringLiteral("T7"));
    Common::Instance()->setDevicesData({machine});
    Common::Instance()->setCurrentDeviceData(machine);
    Kalvo::DeviceManager::instance()->connectToDevice(machine, false);
    QTRY_VERIFY_WITH_TIMEOUT(Kalvo::DeviceManager::instance()->isDeviceConnected(), 10000);
    QTRY_VERIFY(Common::Instance()->getCurrentDevice().connected);
}

// The machine: a T6 on the peer's pseudo-terminal, the only serial port,
// connected like a real one and the current machine.
inline void connectT6(T6Peer& peer, const QByteArray& serialNumber)
{
    QVERIFY(peer.open());
    peer.setSerialNumber(serialNumber);
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), peer.portPath());
    Kalvo::KL_DEVICE_DATA machine;
    machine.typeName = QStringLiteral("N6");
    machine.series = QStringLiteral("Crafter Notch Plus");
    machine.name = QStringLiteral("N6-USB");
    machine.isUSB = true;
    machine.address = peer.portPath();
    Common::Instance()->setMachineFamily(machine.series, QStringLiteral("T6"));
    Common::Instance()->setDevicesData({machine});
    Common::Instance()->setCurrentDeviceData(machine);
    Kalvo::DeviceManager::instance()->connectToDevice(machine, false);
    QTRY_VERIFY_WITH_TIMEOUT(Kalvo::DeviceManager::instance()->isDeviceConnected(), 10000);
    QTRY_VERIFY(Common::Instance()->getCurrentDevice().connected);
}

// The machine let go and its port forgotten.
inline void disconnectMachine()
{
    Kalvo::DeviceManager::instance()->disconnectDevice();
    Kalvo::DeviceManager::instance()->resetDeviceManager();
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), QString());
}

// A 32 x 32 cm General mat with 1 cm borders and its one 30 x 30 cm size.
inline STRUCT_BASE_PLATE_DATA generalMat()
{
    STRUCT_BASE_PLATE_DATA general = PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1));
    general.sizes = {PageTest::size(30, 30, QStringLiteral("short"))};
    general.sizeName = QStringLiteral("short");
    return general;
}

// The svg opened on the canvas page: it comes in as one group, which the
// user selects and ungroups into `shapes` shapes and gives the basic cut.
inline void openUngrouped(const QByteArray& svg, int shapes)
{
    window()->showCanvasView();
    QVERIFY(openDesign(svg));
    QTRY_COMPARE(design()->getShownElementDataList().size(), 1);
    design()->editorView()->SelectAll();
    design()->editorView()->UnGroup();
    QTRY_COMPARE(design()->getShownElementDataList().size(), shapes);
    design()->editorView()->document()->SetCutType();
}

// Make on the home page, until the make page shows.
inline void makeOnHomePage()
{
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"make\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(window()->makePage() && window()->makePage()->isVisible(), 10000);
}

// The svg opened and ungrouped as openUngrouped does, then Make on the home
// page: the make page, or null when a step failed.
inline MakePageWindow* openAndMake(const QByteArray& svg, int shapes)
{
    openUngrouped(svg, shapes);
    if (QTest::currentTestFailed())
        return nullptr;
    makeOnHomePage();
    if (QTest::currentTestFailed())
        return nullptr;
    return window()->makePage();
}

}
