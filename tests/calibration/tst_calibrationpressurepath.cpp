// The blade-pressure calibration through the real window (xvfb): opened by
// the make view's "showPressCalibration", the materials from the server on
// loopback, a T8 machine on a pseudo-terminal connected like a real one; the
// user picks the vinyl, the mat is checked, nine squares reach the machine,
// square 3 is picked and confirmed, and the next "adjustPressure" of the
// make page is answered with its offset.
#include "calibrationtesthelpers.h"
#include "calibrationwindow.h"
#include "framefixture.h"
#include "httptestserver.h"
#include "pagerecorder.h"
#include "testmain.h"
#include "webtest.h"

#include "calibridge.h"
#include "kldevicemgr.h"
#include "klsubwinmanager.h"
#include "qmlregistration.h"
#include "uisignalmanager.h"

#include "klconfigmanager.h"
#include "klpath.h"
#include "klwebcommon.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QTranslator>

using namespace CalibrationTest;
using namespace CalibrationWindow;
using namespace FrameFixture;

namespace {

// Drives a pressure calibration from the make page's request to the answer that page gets back.
// initTestCase builds the window, points the API hosts at a loopback server serving this library
// and connects a T8 peer, in that order. The test slot then acts as both user and machine: it
// clicks through the calibration pages and checks what reached the peer before moving on. The ids
// in this library tie the steps together, since the last request asks for the offset of the
// material picked at the start.
QJsonObject vinylLibrary()
{
    const QJsonObject knife{{"knifeName", "cut_fine_blade"}, {"knifeCode", "Base"}, {"materialId", 1234},
                            {"defaultCutPressure", 100},     {"minCutPressure", 0}, {"maxCutPressure", 1000},
                            {"defaultCutTimes", 1}};
    // The id 1234 and type 3 must match the "adjustPressure" request at the end of the test, and
    // the knife's materialId must match this id.
    const QJsonObject vinyl{{"id", 1234},
                            {"materialTypeId", 3},
                            {"localizedName", "Glossy vinyl"},
                            {"isCompatible", true},
                            {"supportSubplateCodeList", QJsonArray{"GeneralBasePlate"}},
                            {"supportKnifeConfigList", QJsonArray{knife}}};
    return {{"code", 200},
            {"data", QJsonArray{QJsonObject{{"materialTypeId", 3},
                                            {"localizedMaterialType", "Vinyl"},
                                            {"sourceMaterialVOList", QJsonArray{vinyl}}}}}};
}

// Builds a request in the form onMakeView takes. The data travels as a JSON string inside the JSON
// object, not as a nested object, and the key is left out when there is no data.
QString message(const QString& id, const QJsonObject& data = QJsonObject())
{
    QJsonObject object{{"id", id}};
    if (!data.isEmpty())
        object.insert(QStringLiteral("data"), QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}

class TestCalibrationPressurePath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pressureCalibrationToTheMakePage();

private:
    QTranslator m_translator;
    HttpTestServer m_server;
    // Outlives the test slot, so the link is still up when cleanupTestCase disconnects it.
    AsciiPeer m_peer{AsciiPeer::T8};
};

void TestCalibrationPressurePath::initTestCase()
{
    WebTest::useBuiltWebFolder();
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    // Installed before the frame is built, so that texts set during its construction are already
    // English.
    QCoreApplication::installTranslator(&m_translator);
    Kalvo::registerQmlTypes();
    UISignalManager::instance()->setLocale(QStringLiteral("en"));
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    // Lets the frame's own connection loop come to rest and stops it before the peer's port
    // appears, so that the connection made further down is the one the test runs on.
    QTRY_VERIFY_WITH_TIMEOUT(!frame()->deviceMgr()->loopTimer(), 15000);
    frame()->deviceMgr()->stopLastConnectionLoop();

    // The server has to listen before its base URL is handed to the two hosts.
    QVERIFY(m_server.listen());
    for (const char* name : {"api", "apiNoSsl"})
        Kalvo::KLConfigManager::instance()->setHost(QLatin1String(name), m_server.baseUrl());
    m_server.setJsonReply("POST", "/material/queryAllList", vinylLibrary());
    // An empty custom list leaves the vinyl as the single material, and pickTheOneMaterial waits
    // for exactly one shown item.
    m_server.setJsonReply("POST", "/customMaterial/queryList", {{"code", 200}, {"data", QJsonArray()}});

    useMats();
    connectT8(m_peer);
    // Removes what an earlier run may have left in this file, so the offset read at the end comes
    // from this calibration.
    QFile::remove(Kalvo::KLPath::getAppDataPath() + QStringLiteral("/cutConfig.ini"));
}

void TestCalibrationPressurePath::cleanupTestCase()
{
    // Closes the calibration while the machine is still connected, then drops the link before the
    // peer is destroyed.
    klSubWinManager::instance()->hidePressCalibration();
    manager()->disconnectDevice();
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), QString());
}

void TestCalibrationPressurePath::pressureCalibrationToTheMakePage()
{
    // Stands in for the make page: it is passed as the caller of both requests, and the recorder
    // collects what is sent back to it.
    KLWebCommon caller;
    PageRecorder recorder(&caller);
    window()->onMakeView(message(QStringLiteral("showPressCalibration")), &caller);
    QTRY_VERIFY_WITH_TIMEOUT(caliPage(), 5000);
    QVERIFY(Common::Instance()->getCalibrate());
    QTRY_VERIFY(caliView()->isVisible());

    // The vinyl card, picked with the mouse.
    pickTheOneMaterial();
    // A failed check inside a helper returns from that helper alone, so the test has to look for
    // the failure and stop by itself.
    if (QTest::currentTestFailed())
        return;

    // Next: the mat check; the machine accepts the mat.
    m_peer.clear();
    click(caliItem("nextButton"));
    QTRY_COMPARE(caliPage()->property("currentStackIndex").toInt(), 1);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSSTART:12200,1;")));
    QTRY_VERIFY_WITH_TIMEOUT(caliItem("startButton")->isEnabled(), 5000);

    // Start: nine squares reach the machine.
    click(caliItem("startButton"));
    // Waits for the end of the file before counting; a count taken earlier could see fewer than
    // nine squares.
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 15000);
    QCOMPARE(asciiWords(m_peer).filter(QRegularExpression(QStringLiteral("^SP\\d+;$"))).size(), 9);
    m_peer.sendRate(100);
    QTRY_COMPARE_WITH_TIMEOUT(caliPage()->property("currentStackIndex").toInt(), 2, 5000);

    // Square 3, picked from the list, then OK.
    pickSquare(2);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* picker = caliItem("squarePicker");
    QTRY_VERIFY(picker->property("select").toBool());
    // The picker counts from 0, so square 3 is index 2. pickSquare clicked at 2 * 40 + 20 = 100 px
    // down the list, the middle of the third row.
    QCOMPARE(picker->property("currentIndex").toInt(), 2);
    QTRY_VERIFY(caliItem("okButton")->isEnabled());
    click(caliItem("okButton"));
    QTRY_COMPARE(caliPage()->property("currentStackIndex").toInt(), 3);

    // The make page asks for the material's offset.
    window()->onMakeView(message(QStringLiteral("adjustPressure"), {{"materialTypeId", 3}, {"id", 1234}}), &caller);
    // Comparing the whole list also checks that exactly one answer came. Index 2 gives the offset
    // -30, sent as plain text.
    QCOMPARE(recorder.payloads(QStringLiteral("onAdjustPressure")), QStringList{QStringLiteral("-30")});
}

FERROW_TEST_MAIN(TestCalibrationPressurePath)
#include "tst_calibrationpressurepath.moc"
