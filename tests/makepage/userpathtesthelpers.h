#pragma once

// Set-up of the make page's user paths through the real window: the root
// frame in English, a T7 machine on a pseudo-terminal connected like a real
// one, a design of shapes given the basic cut, and Make on the home page.
// Needs a display (xvfb) and the built web folder.

#include "framefixture.h"
#include "makepagetesthelpers.h"
#include "webtest.h"

#include "asciipeer.h"
#include "machineconnection.h"
#include "t6peer.h"
#include "devicemanager.h"
#include "editorview.h"
#include "kldevicemgr.h"
#include "makepagewindow.h"
#include "platepushbutton.h"
#include "qmlregistration.h"
#include "svgdocument.h"

#include "common.h"
#include "klconfigmanager.h"
#include "klwebengine.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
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
    MachineConnection::connect(peer.portPath(), QStringLiteral("N7"), QStringLiteral("Nova Notch Max"),
                               QStringLiteral("T7"));
}

// The machine: a T6 on the peer's pseudo-terminal, the only serial port,
// connected like a real one and the current machine.
inline void connectT6(T6Peer& peer, const QByteArray& serialNumber)
{
    QVERIFY(peer.open());
    peer.setSerialNumber(serialNumber);
    MachineConnection::connect(peer.portPath(), QStringLiteral("N6"), QStringLiteral("Crafter Notch Plus"),
                               QStringLiteral("T6"));
}

// The machine let go and its port forgotten.
inline void disconnectMachine()
{
    MachineConnection::disconnect();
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

// The make page's `mats` cards laid out, then its first mat selected.
inline void selectFirstMat(MakePageWindow* page, int mats)
{
    QTRY_COMPARE(page->materSetMap().size(), mats);
    QTRY_VERIFY(!page->isApplying());
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QTRY_COMPARE(page->currentIndex(), 1);
}

// The svg opened and made as openAndMake does, then the first of its `mats`
// mats selected: the make page, or null when a step failed.
inline MakePageWindow* openAndSelectFirstMat(const QByteArray& svg, int shapes, int mats)
{
    MakePageWindow* page = openAndMake(svg, shapes);
    if (!page)
        return nullptr;
    selectFirstMat(page, mats);
    return QTest::currentTestFailed() ? nullptr : page;
}

// The make steps' note.
inline QString note()
{
    return WebTest::js(homePage(), QStringLiteral("document.querySelector('.make-note').textContent")).toString();
}

// Whether the make steps' button is not hidden.
inline bool shown(const QString& action)
{
    return WebTest::js(homePage(), QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden").arg(action))
        .toBool();
}

// Whether the make steps show the button: it and what holds it are shown.
inline bool offered(const QString& action)
{
    return WebTest::js(homePage(), QStringLiteral("(function () { var n = document.querySelector('[data-action=\"%1\"]');"
                                                  " return !!n && n.offsetParent !== null; })()")
                                       .arg(action))
        .toBool();
}

// Payloads of the messages with that method the home page received.
inline QStringList received(const QString& method)
{
    const QVariant list = WebTest::js(homePage(),
                                      QStringLiteral("JSON.stringify(Ferrow.log.filter(function (e) { return "
                                                     "e.dir === 'in' && e.method === '%1'; }).map(function (e) "
                                                     "{ return e.payload; }))")
                                          .arg(method));
    QStringList payloads;
    for (const QJsonValue& v : QJsonDocument::fromJson(list.toString().toUtf8()).array())
        payloads << v.toString();
    return payloads;
}

// A report of the T6 machine: AA, code, three bytes of body, the value last.
inline QByteArray t6Report(quint8 code, quint8 value)
{
    QByteArray plain = QByteArray::fromHex("AA00");
    plain.append(char(code));
    plain.append(QByteArray::fromHex("03000000"));
    plain.append(char(value));
    return plain;
}

// The codes of the command blocks the T6 machine received as hex pairs
// ("bb48" sets the head, "bb59" asks for a mat to be fed), oldest first.
inline QStringList t6Codes(const T6Peer& peer)
{
    QStringList list;
    for (const QByteArray& block : peer.commands())
        list << QString::fromLatin1(block.left(1).toHex() + block.mid(2, 1).toHex());
    return list;
}

}
