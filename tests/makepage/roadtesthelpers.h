#pragma once

// The cutting road as a user takes it, through the real window: the peer
// host program plays the machine on a pseudo-terminal listed under
// "serialPorts", the program's own start-up connects that port, the first-run
// machine picker names the family, and the make steps of the home page run a
// job of two mats to its end. Needs a display (xvfb), the built web folder
// and the peer host program.

#include "userpathtesthelpers.h"

#include "devicepushbutton.h"
#include "klcommondialog.h"
#include "matersetwidget.h"
#include "platepushbutton.h"
#include "kldeviceselection.h"
#include "windowtabbutton.h"

#include <QProcess>
#include <QPushButton>

namespace RoadTest {

using namespace UserPathTest;

// The peer host program for one family; its output lines are kept, but
// for the jobs it prints.
class PeerHost
{
public:
    ~PeerHost()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Starts it and reads the path of its port; false when it does not start.
    bool start(const QString& family)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine())
                m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
        });
        m_process.start(QStringLiteral(FERROW_PEERHOST), {family});
        if (!m_process.waitForStarted(5000))
            return false;
        return QTest::qWaitFor([this] { return !m_lines.isEmpty(); }, 5000) && m_lines.first().startsWith("/dev/");
    }
    QString port() const { return m_lines.value(0); }
    QStringList lines() const { return m_lines; }
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& line : m_lines)
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
    // A line typed on the host's standard input.
    void command(const QByteArray& line) { m_process.write(line + '\n'); }
    // The last job the machine accepted, as the host's "job" command prints
    // it (its line is not kept); empty when the host does not answer in 5 s.
    QByteArray job()
    {
        const int from = m_lines.size();
        command("job");
        int at = -1;
        const bool answered = QTest::qWaitFor([this, from, &at] {
            for (int i = from; i < m_lines.size() && at < 0; ++i)
                at = m_lines.at(i) == QLatin1String("job") || m_lines.at(i).startsWith(QLatin1String("job ")) ? i : -1;
            return at >= 0;
        }, 5000);
        return answered ? m_lines.takeAt(at).mid(4).toLatin1() : QByteArray();
    }

private:
    QProcess m_process;
    QStringList m_lines;
};

// The home page's status line.
inline QString status()
{
    return WebTest::js(homePage(), QStringLiteral("document.querySelector('.status').textContent")).toString();
}

// Whether the steps show a mat's cut picture.
inline bool pictureShown()
{
    return WebTest::js(homePage(), QStringLiteral("!document.querySelector('.cut-picture').hidden")).toBool();
}

// A first run with the peer's port listed: the window starts, and its own
// machine set-up opens the port on a guess.
inline void startWithMachine(QTranslator& translator, PeerHost& peer, const QString& family, bool firstRun)
{
    QVERIFY(peer.start(family));
    KLConfigManager* config = KLConfigManager::instance();
    config->setLayerValue(QStringLiteral("device/serialPorts"), peer.port());
    config->setShowDeviceSection(firstRun ? 1 : 0);
    config->setBeginnerGuide(0);
    Common::Instance()->setDevicesData({});
    WebTest::useBuiltWebFolder();
    QVERIFY(translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&translator);
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    QTRY_VERIFY_WITH_TIMEOUT(Kalvo::DeviceManager::instance()->isDeviceConnected(), 30000);
}

inline void startFirstRun(QTranslator& translator, PeerHost& peer, const QString& family)
{
    startWithMachine(translator, peer, family, true);
}

// The machine picker a first run offers on leaving the sign-in: the family
// named by its model code is picked, and the machine is then connected as
// it: the title bar names it and its serial number and firmware are known.
// After the picker's Enter, the machine is connected as `model`: the
// reconnect loop has run once more, the title bar names the machine, its
// serial number and firmware are known.
inline void connectedAfterThePick(const QString& model, const QString& serialNumber)
{
    // the pick starts the reconnect loop once more: it searches and connects
    KLDeviceMgr* devices = frame()->deviceMgr();
    QTRY_VERIFY(devices->loopTimer() || devices->connectProcessRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!devices->loopTimer() && !devices->connectProcessRunning(), 30000);
    const QString name = model + QStringLiteral("-USB");
    QTRY_COMPARE_WITH_TIMEOUT(Common::Instance()->getCurrentDevice().sn, serialNumber, 30000);
    QTRY_COMPARE(Common::Instance()->getCurrentDevice().name, name);
    QTRY_VERIFY(!Common::Instance()->getCurrentDevice().firmwareVersion.isEmpty());
    QTRY_COMPARE(window()->tabButton(5)->title(), name);
}

inline void pickFamily(const QString& model, const QString& serialNumber)
{
    window()->rebindSelectDevice();
    KLDeviceSelection* picker = window()->deviceSelection();
    QVERIFY(picker && picker->isVisible());
    QTRY_COMPARE(picker->buttons().size(), 4);
    DevicePushButton* chosen = nullptr;
    for (DevicePushButton* button : picker->buttons()) {
        if (button->nameLabel()->text() == model)
            chosen = button;
    }
    QVERIFY(chosen);
    QTest::mouseClick(chosen, Qt::LeftButton);
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
    connectedAfterThePick(model, serialNumber);
}

// The machine picker a first run offers on leaving the sign-in checks the
// card of the machine connected: a newcomer who keeps it and presses Enter
// goes on with that machine.
inline void keepThePickersChoice(const QString& model, const QString& serialNumber)
{
    window()->rebindSelectDevice();
    KLDeviceSelection* picker = window()->deviceSelection();
    QVERIFY(picker && picker->isVisible());
    QTRY_COMPARE(picker->buttons().size(), 4);
    auto checkedName = [picker] {
        for (DevicePushButton* button : picker->buttons()) {
            if (button->isChecked())
                return button->nameLabel()->text();
        }
        return QString();
    };
    QTRY_COMPARE(checkedName(), model);
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
    connectedAfterThePick(model, serialNumber);
}

// Two shapes of two colours with the basic cut: two mats. The mats of the
// program's built-in list.
inline void openTwoColourDesign()
{
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
    openUngrouped("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
                  "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
                  "<circle cx=\"300\" cy=\"200\" r=\"60\" fill=\"#0000FF\" ctype=\"_ct_jc\"/></svg>",
                  2);
}

// The two-colour design opened, Make on the home page, the first mat
// selected, then Next: the make steps ask for the material. The make page,
// or null when a step failed.
inline MakePageWindow* twoColoursToTheMaterial()
{
    openTwoColourDesign();
    if (QTest::currentTestFailed())
        return nullptr;
    makeOnHomePage();
    MakePageWindow* page = window()->makePage();
    if (!page)
        return nullptr;
    if (!QTest::qWaitFor([page] { return page->materSetMap().size() == 2 && !page->isApplying(); }, 10000))
        return nullptr;
    if (!QTest::qWaitFor([page] { return page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible(); }))
        return nullptr;
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([page] { return page->isCutting() && shown(QStringLiteral("material")); }, 10000))
        return nullptr;
    return page;
}

inline void pickMaterial(const QString& name)
{
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"%1\"]").arg(name)));
}

// The "Cutting Tips" box on screen, or null.
inline Kalvo::KLCommonDialog* cuttingTips()
{
    for (Kalvo::KLCommonDialog* dialog : window()->findChildren<Kalvo::KLCommonDialog*>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Two mats of vinyl cut on a T7 or T8 peer through the home page's make
// steps: each mat is checked and started, its packets go to the machine,
// which reports its progress, and the page moves on to the next mat by
// itself until every mat is cut. With `calibrationOffered`, the job's first
// Start offers the blade-pressure calibration once, and the user skips it.
inline void cutTwoMatsOfVinyl(PeerHost& peer, bool calibrationOffered)
{
    MakePageWindow* page = twoColoursToTheMaterial();
    QVERIFY(page);
    for (int mat = 1; mat <= 2; ++mat) {
        QCOMPARE(page->currentIndex(), mat);
        const int packets = peer.count("packet ");
        pickMaterial(QStringLiteral("Vinyl"));
        QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The mat is checked. Press Start."), 15000);
        QCOMPARE(peer.count("packet "), packets);
        QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"start\"]")));
        if (mat == 1 && calibrationOffered) {
            // the first start of the job offers the calibration; the user skips it
            QTRY_VERIFY_WITH_TIMEOUT(cuttingTips(), 10000);
            QPushButton* skip = nullptr;
            for (QPushButton* button : cuttingTips()->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Skip the calibration"))
                    skip = button;
            }
            QVERIFY(skip);
            QTest::mouseClick(skip, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(peer.count("packet ") > packets, 20000);
        // not offered again for the job's next mat
        QVERIFY(!cuttingTips());
        QTRY_VERIFY_WITH_TIMEOUT(page->materSetMap().value(mat)->isCutting(), 20000);
        if (mat == 1) {
            QTRY_COMPARE_WITH_TIMEOUT(page->currentIndex(), 2, 10000);
            QTRY_COMPARE(note(), QStringLiteral("Next mat: choose its material."));
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("Every mat is cut."), 10000);
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"finish\"]")));
    QTRY_VERIFY(!page->isVisible());
}

}
