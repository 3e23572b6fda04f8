// The blade calibration through the real window: the wizard over the main
// window's frame as the user centre opens it, a T6 machine on a
// pseudo-terminal connected like a real one, the sheet printed into PDF
// through the system dialog, seven lines cut, line 4 picked in the drop-down
// list, and the eccentric radius the machine receives. Needs a display (xvfb).
#include "calibrationtesthelpers.h"
#include "framefixture.h"
#include "machineconnection.h"
#include "printtesthelpers.h"
#include "testmain.h"
#include "webtest.h"

#include "kldevicemgr.h"
#include "qmlregistration.h"

#include "klconfigmanager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

using namespace CalibrationTest;
using namespace FrameFixture;
using namespace PrintTest;

namespace {

QPushButton* firstButton(QWidget* page)
{
    return page->findChild<QPushButton*>(QStringLiteral("CALIBRA_FIRST_BTN"));
}

}

class TestCalibrationUserPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bladeCalibrationFromPrintToRadius();

private:
    // What the user centre does for a blade calibration from its settings.
    KLMachineCalibration* openWizard();

    QTranslator m_translator;
    T6Peer m_peer;
};

void TestCalibrationUserPath::initTestCase()
{
    WebTest::useBuiltWebFolder();
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
    startFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!frame()->deviceMgr()->loopTimer(), 15000);
    frame()->deviceMgr()->stopLastConnectionLoop();

    useMats();
    Common::Instance()->setLocalPaperData({a4(), letter()});
    QVERIFY(m_peer.open());
    const Kalvo::KL_DEVICE_DATA machine =
        MachineConnection::listOnly(m_peer.portPath(), QStringLiteral("CNP1"), kT6, QStringLiteral("T6"));
    // the machine answers the link's first question; the test gives the rest
    QObject::connect(manager(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, &m_peer, [this] {
        m_peer.setAutoAnswer(false);
        m_peer.clear();
    });
    manager()->connectToDevice(machine, false);
    QTRY_VERIFY_WITH_TIMEOUT(manager()->isDeviceConnected(), 10000);
    QTRY_VERIFY(Common::Instance()->getCurrentDevice().connected);
}

void TestCalibrationUserPath::cleanupTestCase()
{
    manager()->disconnectDevice();
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), QString());
}

KLMachineCalibration* TestCalibrationUserPath::openWizard()
{
    QWidget* host = window()->contentFrame();
    auto* wizard = new KLMachineCalibration(host, MachCal_Blade);
    wizard->setTitleByType(MachCal_Blade);
    wizard->setDeviceData(Common::Instance()->getCurrentDevice());
    wizard->setGeometry(0, 0, host->width(), host->height());
    wizard->show();
    wizard->raise();
    window()->connectMakePagePaper(false);
    connect(wizard, &KLMachineCalibration::sig_exitCalibra, wizard, [wizard] {
        wizard->close();
        window()->connectMakePagePaper(true);
    });
    return wizard;
}

void TestCalibrationUserPath::bladeCalibrationFromPrintToRadius()
{
    PdfJobs jobs;
    jobs.install();
    QPointer<KLMachineCalibration> w = openWizard();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QCOMPARE(w->titleLabel()->text(), QStringLiteral("Blade calibration"));
    QCOMPARE(w->mainFrame()->size(), QSize(700, 540));

    // Print the sheet.
    DialogAnswer answer;
    answer.answer(true);
    QCOMPARE(w->printButton()->text(), QStringLiteral("Send to printer"));
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    QTRY_COMPARE(w->printButton()->text(), QStringLiteral("Next"));
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(pdfInfo(jobs.path(0), QStringLiteral("Pages")), QStringLiteral("1"));
    QTest::mouseClick(w->printButton(), Qt::LeftButton);
    QCOMPARE(w->bladeStack()->currentIndex(), 1);

    // Guide page: Next; the machine loads the mat.
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    QCOMPARE(w->bladeStack()->currentIndex(), 2);
    QVERIFY(waitForWord(m_peer, QStringLiteral("switch?"), 5000));
    m_peer.sendReply(t6Query(0x39, QByteArray(1, '\2')));
    QVERIFY(QTest::qWaitFor([this] {
        return !t6Words(m_peer).filter(QStringLiteral("feed:")).isEmpty();
    }, 3000));
    m_peer.sendReply(t6Query(0x60, QByteArray(1, '\1')));
    QTRY_COMPARE(w->bladeStack()->currentIndex(), 3);

    // Start on the machine: head, blade, type, pressure, then the file.
    m_peer.sendReply(t6Query(0x62, {}));
    QVERIFY(waitForWord(m_peer, QStringLiteral("head:2")));
    m_peer.sendReply(t6Setting(0x48));
    QVERIFY(waitForWord(m_peer, QStringLiteral("blade?")));
    m_peer.sendReply(t6Query(0x53, QByteArray("KB1\0", 4)));
    QVERIFY(waitForWord(m_peer, QStringLiteral("type:0")));
    m_peer.sendReply(t6Setting(0x52));
    QVERIFY(waitForWord(m_peer, QStringLiteral("pressure:200")));
    m_peer.sendReply(t6Setting(0x11));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.cutFileComplete(), 10000);
    QCOMPARE(m_peer.cutFileName(), QStringLiteral("Ferrow_CUT_FILE_"));
    m_peer.sendReply(t6Query(0x67, QByteArray(1, '\1')));
    QTRY_COMPARE(w->bladeStack()->currentIndex(), 5);

    // Pick line 4 in the drop-down list.
    QComboBox* lines = w->letterChooser();
    QVERIFY(!w->resultButton()->isEnabled());
    QTest::mouseClick(lines, Qt::LeftButton);
    QAbstractItemView* list = lines->view();
    QTRY_VERIFY(list->isVisible());
    const QRect row = list->visualRect(lines->model()->index(3, 0));
    // The list takes a release only a moment after it opened; the user
    // points at the row and confirms it with Return.
    QTest::mouseMove(list->viewport(), row.center());
    QTRY_COMPARE(list->currentIndex().row(), 3);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(lines->currentIndex(), 3);
    QCOMPARE(qobject_cast<QLabel*>(lines->property("label").value<QObject*>())->text(), QStringLiteral("4"));
    QVERIFY(w->resultButton()->isEnabled());
    m_peer.clear();
    QTest::mouseClick(w->resultButton(), Qt::LeftButton);
    QVERIFY(waitForWord(m_peer, QStringLiteral("radius?")));
    m_peer.sendReply(t6Query(0x56, QByteArray::fromHex("012C")));   // the machine holds 300
    QVERIFY(waitForWord(m_peer, QStringLiteral("radius:300")));
    m_peer.sendReply(t6Setting(0x56));
    QTRY_COMPARE(w->bladeStack()->currentIndex(), 6);

    // Complete: the wizard goes.
    QPushButton* done = firstButton(w->bladeStack()->widget(6));
    QCOMPARE(done->text(), QStringLiteral("Done"));
    QTest::mouseClick(done, Qt::LeftButton);
    QTRY_VERIFY(!w);
}

FERROW_TEST_MAIN(TestCalibrationUserPath)
#include "tst_calibrationuserpath.moc"
