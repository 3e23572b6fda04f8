// Calibration and settings through the real window (xvfb), with no maker's
// service set up unless a loopback one is named: a visitor's custom material
// kept through the first sign-in; the T7 print-then-cut calibration on a
// pseudo-terminal peer cutting its 32 lines on the built-in A4 sheet and then
// its check square; the T8 blade-pressure calibration on the built-in
// materials whose chosen square's pressure the next cut of that material
// sends.
#include "calibrationtesthelpers.h"
#include "calibrationwindow.h"
#include "testmain.h"
#include "userpathtesthelpers.h"

#include "calibridge.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klcanvascommon.h"
#include "klmachinecalibration.h"
#include "klsetting.h"
#include "klsettingshost.h"
#include "klsubwinmanager.h"
#include "kluserinfoviewmgr.h"
#include "materialtypemodel.h"
#include "matersetwidget.h"
#include "platepushbutton.h"
#include "toolconfig.h"

#include "klpath.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QStackedWidget>

using namespace CalibrationWindow;
using namespace UserPathTest;
using CalibrationTest::asciiWords;
using CalibrationTest::waitForAscii;
using namespace WebTest;

namespace {

QByteArray oneSquare()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
           "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
           "<rect x=\"200\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/></svg>";
}

QString message(const QString& id)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"id", id}}).toJson(QJsonDocument::Compact));
}

bool fileHolds(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}

}

class TestCalibrationUserPaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void visitorMaterialKeptThroughTheFirstSignIn();
    void t7CalibrationCutsItsLines();
    void pressureCalibrationReachesTheNextCut();

private:
    QTranslator m_translator;
};

void TestCalibrationUserPaths::initTestCase()
{
    startWindow(m_translator);
    for (const char* name : {"api", "apiNoSsl"})
        KLConfigManager::instance()->setHost(QLatin1String(name), QString());
}

void TestCalibrationUserPaths::visitorMaterialKeptThroughTheFirstSignIn()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    server.setJsonReply("POST", "/customMaterial/add", QJsonObject{{"ok", true}});
    // the account service's list does not hold the new material yet
    server.setJsonReply("POST", "/customMaterial/queryList", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    KLSettingsHost* host = KLMainFrame::instance()->userInfoMgr()->settingsHost();
    KLSetting* setting = host->settingService();
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
    setting->setLoggedIn(false);
    setting->initCustomMater(setting->_getMaterFile());
    auto* blade = KnifeConfig::fromJson(QJsonObject{{"knifeName", "cut_fine_blade"}, {"defaultCutPressure", 300},
                                                    {"minCutPressure", 100}, {"maxCutPressure", 600}},
                                        setting);
    setting->uploadCustomMaterials(QStringLiteral("My felt B"), {blade}, 0, 0);
    const QString visitorFile = KLCanvasCommon::materialFilePath(QStringLiteral("customMater"), QString());
    QVERIFY(fileHolds(visitorFile, "My felt B"));

    // the first sign-in: the home page asks for the visitor's materials to go up
    Kalvo::KLAccountManager::Instance()->setAccount(QStringLiteral("alice"));
    setting->setLoggedIn(true);
    emit KLMainFrame::instance()->sigLogin(QByteArray("{}"));
    const auto asked = [&](const QString& path) {
        for (const auto& request : server.requests()) {
            if (request.path == path)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(asked("/customMaterial/add"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(asked("/customMaterial/queryList"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(fileHolds(setting->_getMaterFile(), "My felt B"), 10000);
    QVERIFY(fileHolds(visitorFile, "My felt B"));

    // the settings dialog's materials page lists it
    host->onSettingClicked();
    QTRY_VERIFY(host->settingDialog() && host->settingDialog()->isVisible());
    setting->getCustomByHttp();
    QTRY_VERIFY_WITH_TIMEOUT(setting->materialTypeModel()->customMaterialCount() == 1, 10000);
    host->destroySettingDialog();
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
    setting->setLoggedIn(false);
    KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
}

void TestCalibrationUserPaths::t7CalibrationCutsItsLines()
{
    AsciiPeer peer{AsciiPeer::T7};
    peer.setMarkZeroOffsetText("MrkZroPOft:SorZroPstOft_X=120,SorZroPstOft_Y=-50");
    connectT7(peer, "T7SN99");
    Kalvo::DeviceManager::instance()->adapterT7()->setTimings(AdapterTest::fastTimings());
    Common::Instance()->setLocalPaperData({});   // the built-in sheets
    Common::Instance()->setBasePlateData(Common::builtInBasePlates(QStringLiteral("T7")));

    // Settings, Machine calibration: the print-then-cut calibration
    KLMainFrame::instance()->userInfoMgr()->startCalibration(3, false);
    KLMachineCalibration* w = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((w = window()->findChild<KLMachineCalibration*>()) && w->isVisible(), 10000);
    QCOMPARE(w->paper().name, QStringLiteral("A4"));
    QVERIFY(!w->linePath().isEmpty());
    w->setTimings([] {
        KLMachineCalibration::Timings fast;
        fast.matRequestDelayMs = 10;
        fast.startDelayMs = 10;
        fast.offsetWaitMs = 20;
        return fast;
    }());

    // "I have printed the sheet", then Next on the guide page
    QTest::mouseClick(w->printedButton(), Qt::LeftButton);
    QTRY_COMPARE(w->bladeStack()->currentIndex(), 1);
    peer.clear();
    auto* next = w->bladeStack()->widget(1)->findChild<QPushButton*>(QStringLiteral("CALIBRA_FIRST_BTN"));
    QVERIFY(next);
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(waitForAscii(peer, QStringLiteral("SSSDDDMAKSTRXYWL:4200,600,7600,10680;")));
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromLatin1(peer.acceptedPackets().join()).endsWith(QLatin1String("!PG;")),
                             20000);
    const QString lines = QString::fromLatin1(peer.acceptedPackets().join());
    QCOMPARE(lines.count(QLatin1String("PD")), 32);

    // the cut done: the result page; number 6 and letter F, then Next
    peer.sendRate(100);
    QTRY_COMPARE_WITH_TIMEOUT(w->bladeStack()->currentIndex(), 5, 10000);
    w->numberChooser()->setCurrentIndex(5);
    w->letterChooser()->setCurrentIndex(5);
    peer.clear();
    QTest::mouseClick(w->resultButton(), Qt::LeftButton);
    // 120 + 0.6 mm and -50 - 0.6 mm + 65536
    QVERIFY(waitForAscii(peer, QStringLiteral("SSSDDDSETXYMRKZEROPOSOFT:720,64886;")));
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromLatin1(peer.acceptedPackets().join()).endsWith(QLatin1String("!PG;")),
                             20000);
    const QString square = QString::fromLatin1(peer.acceptedPackets().join());
    QVERIFY(square.count(QLatin1String("PD")) >= 4);

    // the check square is cut: "aligned", OK, the completion page
    peer.sendRate(100);
    QTRY_COMPARE_WITH_TIMEOUT(w->bladeStack()->currentIndex(), 6, 10000);
    QTest::mouseClick(w->checkButtonGroup()->button(0), Qt::LeftButton);
    QTest::mouseClick(w->checkOkButton(), Qt::LeftButton);
    QCOMPARE(w->bladeStack()->currentIndex(), 7);
    QVERIFY(waitForAscii(peer, QStringLiteral("SSSUPLOAD;")));
    w->close();
    w->deleteLater();
    disconnectMachine();
}

void TestCalibrationUserPaths::pressureCalibrationReachesTheNextCut()
{
    AsciiPeer peer{AsciiPeer::T8};
    connectT8(peer);
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
    QFile::remove(Kalvo::KLPath::getAppDataPath() + QStringLiteral("/cutConfig.ini"));
    KLConfigManager::instance()->setPressCalibration(0);

    // The make page's tip opens the blade-pressure calibration
    KLWebCommon caller;
    window()->onMakeView(message(QStringLiteral("showPressCalibration")), &caller);
    QTRY_VERIFY_WITH_TIMEOUT(caliPage() && caliView()->isVisible(), 10000);

    // no service: the built-in Card stock, picked with the mouse
    pickTheOneMaterial();
    if (QTest::currentTestFailed())
        return;

    // Next: the mat is checked; Start: nine squares, 440 up to 560
    peer.clear();
    click(caliItem("nextButton"));
    QTRY_COMPARE(caliPage()->property("currentStackIndex").toInt(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(caliItem("startButton")->isEnabled(), 10000);
    click(caliItem("startButton"));
    QTRY_VERIFY_WITH_TIMEOUT(peer.acceptedPackets().join().endsWith("!PG;"), 20000);
    const QStringList pressures = asciiWords(peer).filter(QRegularExpression(QStringLiteral("^SP\\d+;$")));
    QCOMPARE(pressures.first(), QStringLiteral("SP440;"));
    QCOMPARE(pressures.last(), QStringLiteral("SP560;"));
    peer.sendRate(100);
    QTRY_COMPARE_WITH_TIMEOUT(caliPage()->property("currentStackIndex").toInt(), 2, 10000);

    // square 3 (-30), OK, Done
    pickSquare(2);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(caliItem("squarePicker")->property("currentIndex").toInt(), 2);
    QTRY_VERIFY(caliItem("okButton")->isEnabled());
    click(caliItem("okButton"));
    QTRY_COMPARE(caliPage()->property("currentStackIndex").toInt(), 3);
    click(caliItem("doneButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!caliView() || !caliView()->isVisible(), 10000);

    // The next cut of Card stock sends 500 - 30
    MakePageWindow* page = openAndMake(oneSquare(), 2);
    if (!page)
        return;
    QTRY_VERIFY(!page->materSetMap().isEmpty());
    QTRY_VERIFY(!page->isApplying());
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());
    peer.clear();
    const QString shown = QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden");
    QTRY_VERIFY(js(homePage(), shown.arg(QStringLiteral("material"))).toBool());
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(peer.commands().join().contains("SSSSTART:"), 10000);
    QTRY_VERIFY(js(homePage(), shown.arg(QStringLiteral("start"))).toBool());
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    // every packet answered by the machine: on a machine loaded several times
    // over its cores this took longer than 20 s
    QTRY_VERIFY_WITH_TIMEOUT(peer.acceptedPackets().join().endsWith("!PG;"), 60000);
    QVERIFY2(peer.commands().contains(QByteArray("SP470;")), peer.commands().join(' ').constData());
    disconnectMachine();
}

FERROW_TEST_MAIN(TestCalibrationUserPaths)
#include "tst_calibrationuserpaths.moc"
