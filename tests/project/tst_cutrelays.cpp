// The canvas manager's relays on the window the root frame makes: cut
// progress, tool changes and the finished picture to the main page, and the
// machine changes from the settings page, the device manager and the title bar.

#include "framefixture.h"
#include "pagerecorder.h"
#include "sentmessages.h"
#include "testmain.h"
#include "webtest.h"

#include "cglobalnotifycenter.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "qmlregistration.h"
#include "view_mainwindow.h"

#include "common.h"
#include "cutreportcontext.h"
#include "fileutil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <memory>

namespace {

const QString kPngPrefix = QStringLiteral("data:image/png;base64,");

QImage imageFromDataUrl(const QString& payload)
{
    if (!payload.startsWith(kPngPrefix))
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(payload.mid(kPngPrefix.size()).toLatin1()), "PNG");
}

Kalvo::KL_DEVICE_DATA machine(const QString& typeName, const QString& series, bool connected = false,
                              const QString& name = QString())
{
    Kalvo::KL_DEVICE_DATA device;
    device.typeName = typeName;
    device.series = series;
    device.connected = connected;
    device.name = name;
    return device;
}

QString recentMachine()
{
    QString model;
    Common::Instance()->deseralizeRecentUsedMachine(model);
    return model;
}

void writeLastPaper(const QByteArray& content)
{
    const QString path = KLCanvasMgr::lastPaperFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

}

using namespace FrameFixture;

class TestCutRelays : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // cut progress to the main page
    void progressMessagesCarryTheirNumbers();
    void switchToolSendsIndentedJsonAndRecordsTheCutType_data();
    void switchToolSendsIndentedJsonAndRecordsTheCutType();
    void cutImageIsSentAndEmittedAsPng();
    void cutAllFinishSendsAPictureOfTheDesignAfterTheFinishPage();

    // machine changes
    void lastPaperIsEmptiedOnlyWhenTheSeriesChanges_data();
    void lastPaperIsEmptiedOnlyWhenTheSeriesChanges();
    void lastPaperFolderIsMadeWhenMissing();
    void settingsPickDisconnectsFirst_data();
    void settingsPickDisconnectsFirst();
    void titleBarPickTakesTheKnownMachineUnlessConnected_data();
    void titleBarPickTakesTheKnownMachineUnlessConnected();

private:
    std::unique_ptr<QSignalSpy> m_sent;
};

void TestCutRelays::initTestCase()
{
    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                       "<rect x=\"10\" y=\"10\" width=\"60\" height=\"30\"/>"
                       "<circle cx=\"70\" cy=\"70\" r=\"12\"/></svg>"));
    m_sent = std::make_unique<QSignalSpy>(frame(), &KLMainFrame::sig_sendToPage);
}

void TestCutRelays::init()
{
    m_sent->clear();
    Common::Instance()->setCurrentDeviceData(machine("M0", "Start series"));
    Common::Instance()->setDevicesData({});
}

void TestCutRelays::progressMessagesCarryTheirNumbers()
{
    canvas()->onStartCut(120);
    canvas()->onUpdateCutCurrRate(37, true);
    canvas()->onUpdateCutCurrRate(-1);
    canvas()->onInitCut();
    QCOMPARE(sentPayloads(*m_sent, "onStartCut"), QStringList{"120"});
    QCOMPARE(sentPayloads(*m_sent, "onUpdateCutCurrRate"), QStringList({"37", "-1"}));
    QCOMPARE(sentPayloads(*m_sent, "onInitCut"), QStringList{QString()});
}

void TestCutRelays::switchToolSendsIndentedJsonAndRecordsTheCutType_data()
{
    QTest::addColumn<QString>("knife");
    QTest::addColumn<QString>("reportName");
    QTest::newRow("basic cut") << "_ct_jc" << "Base";
    QTest::newRow("pen") << "_ct_hb" << "Pen";
    QTest::newRow("print then cut") << "_ct_pc" << "PrintThenCut";
    QTest::newRow("ripple") << "_ct_bw" << "Ripple";
    QTest::newRow("perforation") << "_ct_ck" << "Hole";
    QTest::newRow("embossing") << "_ct_yw" << "Ambossing";
    QTest::newRow("recessed") << "_ct_ax" << "Sunken";
    QTest::newRow("engraving") << "_ct_dk" << "Sculpture";
    QTest::newRow("big foil") << "FoilTransferBig" << "FoilTransferBig";
    QTest::newRow("mid foil") << "FoilTransferMid" << "FoilTransferMid";
    QTest::newRow("small foil") << "FoilTransferMin" << "FoilTransferMin";
    QTest::newRow("unknown code") << "_ct_zz" << "";
    QTest::newRow("code in other case") << "_CT_HB" << "";
    QTest::newRow("no code") << "" << "";
}

void TestCutRelays::switchToolSendsIndentedJsonAndRecordsTheCutType()
{
    QFETCH(QString, knife);
    QFETCH(QString, reportName);
    // an earlier tool's name must not survive an unknown code
    CutReportContext::set("cut_type", "Earlier");
    canvas()->onSwitchTool(3, "#FF0000", knife, "Red");

    QCOMPARE(CutReportContext::toJson().value("cut_type").toString(), reportName);
    QVERIFY(CutReportContext::toJson().value("cut_type").isString());
    const QStringList sent = sentPayloads(*m_sent, "onSwitchTool");
    QCOMPARE(sent.size(), 1);
    const QJsonObject expected{{"type", 3}, {"colorName", "Red"}, {"colorCode", "#FF0000"}, {"curKnife", knife}};
    QCOMPARE(sent.first(), QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Indented)));
    QVERIFY(QJsonDocument::fromJson(sent.first().toUtf8()).object().value("type").isDouble());
}

void TestCutRelays::cutImageIsSentAndEmittedAsPng()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(200, 10, 30));
    image.setPixelColor(2, 1, QColor(0, 0, 255));
    QSignalSpy emitted(canvas(), &KLCanvasMgr::sig_updateCutImage);

    canvas()->onUpdateCutImage(image);

    const QStringList sent = sentPayloads(*m_sent, "onUpdateCutImage");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(imageFromDataUrl(sent.first()).convertToFormat(QImage::Format_ARGB32), image);
    QCOMPARE(emitted.size(), 1);
    QCOMPARE(emitted.first().first().toString(), sent.first());
}

void TestCutRelays::cutAllFinishSendsAPictureOfTheDesignAfterTheFinishPage()
{
    // the main page's own message object hears the page switch and the picture
    KLWebCommon* mainPage = KLWebEngine::install()->getWebCommon("MainPage");
    QVERIFY(mainPage);
    PageRecorder global(mainPage);
    QImage given(10, 10, QImage::Format_ARGB32);
    given.fill(Qt::blue);

    canvas()->onCutAllFinish(given);
    // the picture follows the page switch, it is not sent at once
    QVERIFY(sentPayloads(*m_sent, "onCutAllFinish").isEmpty());
    QVERIFY(global.waitFor("onCutAllFinish"));

    const QStringList sent = sentPayloads(*m_sent, "onCutAllFinish");
    QCOMPARE(sent.size(), 1);
    const QImage picture = imageFromDataUrl(sent.first());
    QCOMPARE(picture.size(), QSize(1000, 1000));
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
             design()->getCanvasImage(1000, 1000).convertToFormat(QImage::Format_ARGB32));
    // the make-finish page was asked for before the picture went
    const QStringList methods = global.methods();
    const int switchAt = methods.lastIndexOf("titlerbarClick");
    QVERIFY(switchAt >= 0);
    QCOMPARE(global.payloads("titlerbarClick").last(), QString("[1, true, true]"));
    QVERIFY(switchAt < methods.lastIndexOf("onCutAllFinish"));
}

void TestCutRelays::lastPaperIsEmptiedOnlyWhenTheSeriesChanges_data()
{
    QTest::addColumn<QStringList>("series");
    QTest::addColumn<QList<bool>>("emptied");
    QTest::newRow("first change") << QStringList{"Crafter"} << QList<bool>{false};
    QTest::newRow("same series") << QStringList{"Crafter", "Crafter"} << QList<bool>{false, false};
    QTest::newRow("other series") << QStringList{"Crafter", "Nova"} << QList<bool>{false, true};
    QTest::newRow("there and back") << QStringList{"Crafter", "Nova", "Nova", "Crafter"}
                                    << QList<bool>{false, true, false, true};
}

void TestCutRelays::lastPaperIsEmptiedOnlyWhenTheSeriesChanges()
{
    QFETCH(QStringList, series);
    QFETCH(QList<bool>, emptied);
    // a manager of its own: the last series starts empty
    KLCanvasMgr relays;
    QSignalSpy announced(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_deviceChange);
    for (int i = 0; i < series.size(); ++i) {
        writeLastPaper("paper A4");
        const QString model = QStringLiteral("M%1").arg(i + 1);
        relays.slot_deviceChange(machine(model, series.at(i)));
        QCOMPARE(QFileInfo(KLCanvasMgr::lastPaperFilePath()).size(), qint64(emptied.at(i) ? 0 : 8));
        QCOMPARE(Common::Instance()->getCurrentDevice().typeName, model);
        QCOMPARE(Common::Instance()->getCurrentDevice().series, series.at(i));
        QCOMPARE(recentMachine(), model);
        QCOMPARE(announced.size(), i + 1);
    }
}

void TestCutRelays::lastPaperFolderIsMadeWhenMissing()
{
    KLCanvasMgr relays;
    relays.slot_deviceChange(machine("M1", "Crafter"));
    const QFileInfo file(KLCanvasMgr::lastPaperFilePath());
    QVERIFY(QDir(file.absolutePath()).removeRecursively());
    relays.slot_deviceChange(machine("M2", "Nova"));
    QVERIFY(QFileInfo::exists(file.absoluteFilePath()));
    QCOMPARE(QFileInfo(file.absoluteFilePath()).size(), qint64(0));
    QCOMPARE(file.absoluteFilePath(),
             FileUtil::getAppdataDir() + "/recently used/paper/last_paper_seralize.dat");
}

void TestCutRelays::settingsPickDisconnectsFirst_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("connected") << true << QStringList{"DeviceConnect 0", "machine M0>M5", "settings 40"};
    QTest::newRow("not connected") << false << QStringList{"machine M0>M5", "settings 40"};
}

void TestCutRelays::settingsPickDisconnectsFirst()
{
    QFETCH(bool, connected);
    QFETCH(QStringList, events);
    Common::Instance()->setCurrentDeviceData(machine("M0", "Start series", connected));
    QStringList seen;
    QObject context;
    connect(frame(), &KLMainFrame::sig_sendToPage, &context,
            [&seen](const QString& page, const QString& method, const QString& payload) {
                if (page == "MainPage" && method == "DeviceConnect")
                    seen << method + " " + payload;
            });
    connect(Common::Instance(), &Common::sig_machineChange, &context,
            [&seen](QString from, QString to) { seen << "machine " + from + ">" + to; });
    connect(canvas(), &KLCanvasMgr::sig_updateSettingPageMachine, &context,
            [&seen](int index) { seen << "settings " + QString::number(index); });

    // a row the settings list does not have: the settings page picks nothing of its own
    canvas()->slot_selectMachineValidate(machine("M5", "Nova", false, "Nova 5"), 40);

    QCOMPARE(seen, events);
    QCOMPARE(Common::Instance()->getCurrentDevice().typeName, QString("M5"));
    QCOMPARE(Common::Instance()->getCurrentDevice().name, QString("Nova 5"));
}

void TestCutRelays::titleBarPickTakesTheKnownMachineUnlessConnected_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("currentSeries");
    QTest::addColumn<bool>("announced");
    // the known list holds the model twice: the first entry wins
    QTest::newRow("known, idle") << true << false << "Listed first" << true;
    QTest::newRow("known, connected") << true << true << "Start series" << false;
    QTest::newRow("unknown, idle") << false << false << "Start series" << true;
    QTest::newRow("unknown, connected") << false << true << "Start series" << true;
}

void TestCutRelays::titleBarPickTakesTheKnownMachineUnlessConnected()
{
    QFETCH(bool, known);
    QFETCH(bool, connected);
    QFETCH(QString, currentSeries);
    QFETCH(bool, announced);
    QList<Kalvo::KL_DEVICE_DATA> list{machine("M1", "Other")};
    if (known)
        list << machine("M7", "Listed first") << machine("M7", "Listed second");
    Common::Instance()->setDevicesData(list);
    Common::Instance()->setCurrentDeviceData(machine("M0", "Start series", connected));
    Common::Instance()->seralizeRecentUsedMachine("M0");

    canvas()->slot_deviceQT2WebChange(machine("M7", "Picked series", false, "Picked name"));

    QCOMPARE(Common::Instance()->getCurrentDevice().series, currentSeries);
    QCOMPARE(recentMachine(), currentSeries == "Listed first" ? QString("M7") : QString("M0"));
    const QStringList sent = sentPayloads(*m_sent, "machineSelection");
    if (!announced) {
        QVERIFY(sent.isEmpty());
        return;
    }
    QCOMPARE(sent.size(), 1);
    const QJsonObject expected{{"deviceName", "Picked name"}, {"series", "Picked series"}, {"localName", "M7"}};
    QCOMPARE(sent.first(), QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Indented)));
}

FERROW_TEST_MAIN(TestCutRelays)
#include "tst_cutrelays.moc"
