#pragma once

// The calibration page of the real window as a user drives it: its view, its
// items by object name, mouse clicks in it, the material and the square
// picked; and a T8 machine on a pseudo-terminal connected like a real one.

#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "machineconnection.h"
#include "quickitems.h"

#include "common.h"
#include "devicemanager.h"
#include "klconfigmanager.h"
#include "klsubwinmanager.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

namespace CalibrationWindow {

inline QQuickWidget* caliView()
{
    return klSubWinManager::instance()->calibrationView();
}

inline QQuickItem* caliPage()
{
    return caliView() ? caliView()->rootObject() : nullptr;
}

inline QQuickItem* caliItem(const char* name)
{
    return caliPage()->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// A click at `at` in the target (its centre by default).
inline void click(QQuickItem* target, QPointF at = QPointF(-1, -1))
{
    if (at.x() < 0)
        at = QPointF(target->width() / 2, target->height() / 2);
    QTest::mouseClick(caliView(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
}

// Once the one material is listed, its card picked with the mouse.
inline void pickTheOneMaterial()
{
    QTRY_COMPARE_WITH_TIMEOUT(caliPage()->property("shownItems").toList().size(), 1, 10000);
    QQuickItem* grid = caliItem("materialGrid");
    QTRY_VERIFY(grid->isVisible());
    QList<QQuickItem*> cards;
    QTRY_VERIFY(!(cards = itemsNamed(grid, QStringLiteral("materialCard"))).isEmpty());
    click(cards.first());
    QTRY_COMPARE(caliPage()->property("selectedIndex").toInt(), 0);
}

// The square of the index picked from the square picker's list with the mouse.
inline void pickSquare(int index)
{
    QQuickItem* picker = caliItem("squarePicker");
    click(picker);
    QTRY_VERIFY(picker->property("popupVisible").toBool());
    // Rows of 40 px in the list; the window may place the list where it fits.
    QObject* popup = picker->property("popup").value<QObject*>();
    QQuickItem* list = popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
    QVERIFY(list);
    click(list, QPointF(100, index * 40 + 20));
}

// A T8 on the peer's pseudo-terminal, the only serial port, connected like a
// real one and the current machine.
inline void connectT8(AsciiPeer& peer)
{
    QVERIFY(peer.open());
    MachineConnection::connect(peer.portPath(), QStringLiteral("M916"), QStringLiteral("Flint Notch Mini"),
                               QStringLiteral("T8"));
    if (QTest::currentTestFailed())
        return;
    Kalvo::DeviceManager::instance()->adapterT8()->setTimings(AdapterTest::fastTimings());
}

}
