#include "cglobalnotifycenter.h"
#include "common.h"
#include "devicestatustipsview.h"
#include "newdevicetipsview.h"
#include "testmain.h"
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <memory>

// The status tips (disconnect, change, incompatible) and the tips for a newly
// plugged-in machine, on a test host.
class TestDeviceTips : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void incompatibleNamesTheFamilies_data();
    void incompatibleNamesTheFamilies();
    void incompatibleButtonFollowsGuide();
    void otherPagesKeepFormHeight();
    void escapeDependsOnPage_data();
    void escapeDependsOnPage();
    void buttonsEmitOrClose_data();
    void buttonsEmitOrClose();
    void recentresOnResize();

    void newDeviceShowsBothNames();
    void okPicksLinkByName_data();
    void okPicksLinkByName();
    void closePathsEmitCloseOnce_data();
    void closePathsEmitCloseOnce();
    void buttonsShareOneWidth();

private:
    std::unique_ptr<QWidget> m_host;
    QTranslator m_translator;
};

void TestDeviceTips::initTestCase()
{
    // the English texts, so the messages carry their places for the names
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void TestDeviceTips::init()
{
    Common::Instance()->setGuideing(false);
    m_host = std::make_unique<QWidget>();
    m_host->resize(1000, 700);
    m_host->show();
}

void TestDeviceTips::cleanup()
{
    m_host.reset();
    Common::Instance()->setGuideing(false);
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

void TestDeviceTips::incompatibleNamesTheFamilies_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("T7, dashed names") << "Nova Notch Max" << "M712-HID" << "M916-USB"
                                      << "cut_newmachine_incompatible" << "M712" << "M916";
    QTest::newRow("T6, name without dash") << "Crafter Notch Plus" << "M712" << "" << "cut_newmachine_incompatible2"
                                           << "M712" << "";
}

void TestDeviceTips::incompatibleNamesTheFamilies()
{
    QFETCH(QString, series);
    QFETCH(QString, newName);
    QFETCH(QString, lastName);
    QFETCH(QString, key);
    QFETCH(QString, a);
    QFETCH(QString, b);
    Kalvo::KL_DEVICE_DATA current;
    current.series = series;
    Common::Instance()->setCurrentDeviceData(current);
    auto* tips = new DeviceStatusTipsView(m_host.get());
    tips->showIncompatible(newName, lastName);
    QCOMPARE(tips->stack()->currentWidget()->objectName(), QStringLiteral("pageIncompatibleDevice"));
    QCOMPARE(tips->height(), 220);
    const QString expected =
        QCoreApplication::translate("DeviceStatusTipsView", key.toLatin1().constData()).arg(a).arg(b);
    QVERIFY(!expected.contains(QLatin1String("cut_")));
    QCOMPARE(tips->incompatibleLabel()->text(), expected);
    if (!a.isEmpty())
        QVERIFY(expected.contains(a));
    delete tips;
}

void TestDeviceTips::incompatibleButtonFollowsGuide()
{
    for (bool guide : {false, true}) {
        Common::Instance()->setGuideing(guide);
        DeviceStatusTipsView tips(m_host.get());
        tips.showIncompatible(QStringLiteral("A-1"), QStringLiteral("B-2"));
        const char* key = guide ? "cut_exittutorial" : "cut_not_reconnect";
        QCOMPARE(tips.button(QStringLiteral("btnOKIncompatible"))->text(),
                 QCoreApplication::translate("DeviceStatusTipsView", key));
    }
}

void TestDeviceTips::otherPagesKeepFormHeight()
{
    DeviceStatusTipsView tips(m_host.get());
    QCOMPARE(tips.size(), QSize(637, 191));
    for (void (DeviceStatusTipsView::*show)() : {&DeviceStatusTipsView::showDisconnectPage,
                                                 &DeviceStatusTipsView::showPrintDisconnectPage,
                                                 &DeviceStatusTipsView::showChangeDevicePage}) {
        (tips.*show)();
        QCOMPARE(tips.height(), 191);
        QVERIFY(tips.maximumHeight() > 191);   // not fixed
    }
}

void TestDeviceTips::escapeDependsOnPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("changeCloses");
    QTest::newRow("disconnect") << 0 << true << 0;
    QTest::newRow("print disconnect") << 1 << true << 0;
    QTest::newRow("incompatible") << 2 << false << 0;
    QTest::newRow("change") << 3 << false << 1;
}

void TestDeviceTips::escapeDependsOnPage()
{
    QFETCH(int, page);
    QFETCH(bool, closes);
    QFETCH(int, changeCloses);
    QPointer<DeviceStatusTipsView> tips = new DeviceStatusTipsView(m_host.get());
    if (page == 2)
        tips->showIncompatible(QStringLiteral("A"), QStringLiteral("B"));
    else
        tips->stack()->setCurrentIndex(page);
    tips->show();
    QSignalSpy change(tips.data(), &DeviceStatusTipsView::sig_closeForChangeDeviceWidget);
    QTest::keyClick(tips.data(), Qt::Key_Escape);
    QCOMPARE(change.count(), changeCloses);
    // closing deletes the view
    QTRY_COMPARE(tips.isNull(), closes);
    delete tips.data();
}

void TestDeviceTips::buttonsEmitOrClose_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal");   // empty: the button closes the view
    QTest::newRow("btnClose") << "btnClose" << "";
    QTest::newRow("btnConfirm") << "btnConfirm" << "sig_confirmDisconnectDevice";
    QTest::newRow("btnContinue") << "btnContinue" << "sig_continueMake";
    QTest::newRow("btnCloseChange") << "btnCloseChange" << "sig_closeForChangeDeviceWidget";
    QTest::newRow("btnConfirmChange") << "btnConfirmChange" << "sig_confirmChangeDevice";
    QTest::newRow("btnContinueChange") << "btnContinueChange" << "sig_continueMake";
    QTest::newRow("btnCancel") << "btnCancel" << "";
    QTest::newRow("btnClosePrint") << "btnClosePrint" << "";
    QTest::newRow("btnReconnect") << "btnReconnect" << "sig_reconnectDevice";
    QTest::newRow("btnOKIncompatible") << "btnOKIncompatible" << "sig_deviceIncompatibleOK";
    QTest::newRow("btnReconnectIncompatible") << "btnReconnectIncompatible" << "sig_reconnectDevice";
}

void TestDeviceTips::buttonsEmitOrClose()
{
    QFETCH(QString, button);
    QFETCH(QString, signal);
    QPointer<DeviceStatusTipsView> tips = new DeviceStatusTipsView(m_host.get());
    QPushButton* b = tips->button(button);
    QVERIFY(b);
    tips->stack()->setCurrentWidget(b->parentWidget());
    tips->show();
    QList<QSignalSpy*> spies;
    const QStringList all = {"sig_confirmDisconnectDevice", "sig_continueMake", "sig_confirmChangeDevice",
                             "sig_closeForChangeDeviceWidget", "sig_reconnectDevice", "sig_deviceIncompatibleOK"};
    for (const QString& name : all)
        spies << new QSignalSpy(tips.data(), QByteArray("2" + name.toLatin1() + "()").constData());
    QTest::mouseClick(b, Qt::LeftButton);
    int emitted = 0;
    for (int i = 0; i < all.size(); ++i) {
        emitted += spies[i]->count();
        if (all[i] == signal)
            QCOMPARE(spies[i]->count(), 1);
    }
    qDeleteAll(spies);
    QCOMPARE(emitted, signal.isEmpty() ? 0 : 1);
    QTRY_COMPARE(tips.isNull(), signal.isEmpty());
    delete tips.data();
}

void TestDeviceTips::recentresOnResize()
{
    DeviceStatusTipsView tips(m_host.get());
    QCOMPARE(tips.pos(), QPoint((1000 - tips.width()) / 2, (700 - tips.height()) / 2));
    m_host->resize(1400, 900);
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1400, 900));
    QCOMPARE(tips.pos(), QPoint((1400 - tips.width()) / 2, (900 - tips.height()) / 2));
    NewDeviceTipsView news(m_host.get());
    m_host->resize(800, 600);
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(800, 600));
    QCOMPARE(news.pos(), QPoint((800 - news.width()) / 2, (600 - news.height()) / 2));
}

void TestDeviceTips::newDeviceShowsBothNames()
{
    NewDeviceTipsView tips(m_host.get());
    tips.setDeviceNames(QStringLiteral("M712-HID"), QStringLiteral("M916-USB"));
    QCOMPARE(tips.currentDeviceLabel()->text(), QStringLiteral(" M712-HID"));
    QCOMPARE(tips.newDeviceLabel()->text(), QStringLiteral(" M916-USB"));
    QVERIFY(tips.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!tips.isWindow());
}

void TestDeviceTips::okPicksLinkByName_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("first");
    QTest::newRow("USB") << "M916-USB" << "changeToUSB";
    QTest::newRow("usb in mixed case") << "M916-uSb" << "changeToUSB";
    QTest::newRow("HID") << "M712-HID" << "changeToHID";
    QTest::newRow("empty") << "" << "changeToHID";
}

void TestDeviceTips::okPicksLinkByName()
{
    QFETCH(QString, newName);
    QFETCH(QString, first);
    NewDeviceTipsView tips(m_host.get());
    tips.setDeviceNames(QStringLiteral("current"), newName);
    QStringList order;
    connect(&tips, &NewDeviceTipsView::changeToUSB, this, [&] { order << "changeToUSB"; });
    connect(&tips, &NewDeviceTipsView::changeToHID, this, [&] { order << "changeToHID"; });
    connect(&tips, &NewDeviceTipsView::sig_close, this, [&] { order << "sig_close"; });
    QTest::mouseClick(tips.okButton(), Qt::LeftButton);
    QCOMPARE(order, (QStringList{first, "sig_close"}));
}

void TestDeviceTips::closePathsEmitCloseOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
    QTest::newRow("Cancel") << "cancel";
}

void TestDeviceTips::closePathsEmitCloseOnce()
{
    QFETCH(QString, path);
    QPointer<NewDeviceTipsView> tips = new NewDeviceTipsView(m_host.get());
    tips->show();
    QSignalSpy closed(tips.data(), &NewDeviceTipsView::sig_close);
    QSignalSpy usb(tips.data(), &NewDeviceTipsView::changeToUSB);
    QSignalSpy hid(tips.data(), &NewDeviceTipsView::changeToHID);
    if (path == QLatin1String("escape"))
        QTest::keyClick(tips.data(), Qt::Key_Escape);
    else
        QTest::mouseClick(path == QLatin1String("close") ? tips->closeButton() : tips->cancelButton(),
                          Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(usb.count() + hid.count(), 0);
    QVERIFY(tips->isVisible());   // the receiver closes it
    tips->close();
    QTRY_VERIFY(!tips);
}

void TestDeviceTips::buttonsShareOneWidth()
{
    NewDeviceTipsView tips(m_host.get());
    QCOMPARE(tips.okButton()->width(), tips.cancelButton()->width());
    QVERIFY(tips.okButton()->width() >= 80);
    QCOMPARE(tips.okButton()->height(), 32);
}

FERROW_TEST_MAIN(TestDeviceTips)
#include "tst_devicetips.moc"
