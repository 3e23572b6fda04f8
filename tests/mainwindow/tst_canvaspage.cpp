/*
 * Runs the canvas page of the main window, with the canvas manager and canvas loader behind it,
 * through Qt Test on one window that the tests share. The first tests call manager services while
 * no window exists; from the first call of startFrame() the tests work on the window's own
 * objects. Qt Test runs private slots in declaration order, so the order of the slots in the class
 * carries meaning. Results are read mostly from signal spies: a call goes into the manager or
 * window, and the messages to the web pages, the loader's signals and the shown elements are
 * compared. The window, its document, the Common singleton and files on disk outlive a test, so
 * tests first put these into the state they need and usually empty the design at the end.
 */
#include "editorview.h"
#include "cprojectsqliteoperator.h"
#include "klcanvascommon.h"
#include "klmessagebox.h"
#include "localprojectdb.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "projectjsonwriter.h"
#include "svgcodes.h"
#include "svgdocument.h"
#include "framefixture.h"
#include "testmain.h"
#include "sentmessages.h"
#include "view_mainwindow.h"
#include "webtest.h"
#include "windowtabbutton.h"

#include "common.h"
#include "fileutil.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "pagerecorder.h"
#include "qmlregistration.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <algorithm>

using namespace WebTest;

namespace {

// Builds a project node for an axis-parallel square whose top left corner is (x, y). The path
// repeats its first point before closing, and the centre is worked out here rather than from the
// path: square(50, 0, 10) gives M50,0;L60,0;L60,10;L50,10;L50,0;Z; with centre (55, 5).
QSharedPointer<Node_JSON> square(double x, double y, double side)
{
    auto node = QSharedPointer<ShapeNode_JSON>::create();
    node->cutType = BaseCut;
    node->center = QPointF(x + side / 2, y + side / 2);
    node->path = QStringLiteral("M%1,%2;L%3,%2;L%3,%4;L%1,%4;L%1,%2;Z;").arg(x).arg(y).arg(x + side).arg(y + side);
    return node;
}

// Replaces the whole unit file, making its folder first. A failed QVERIFY in a helper marks the
// test as failed but returns from the helper only, so the calling test still runs on.
void writeUnitFile(const QByteArray& bytes)
{
    const QString path = KLMainWindow::unitFilePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives the bytes QDataStream writes for a QString: a four-byte length in bytes, then the UTF-16
// text. "inch" therefore takes 4 + 8 = 12 bytes, which is what the row that cuts the file short
// relies on.
QByteArray serialisedText(const QString& text)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << text;
    return bytes;
}

ELEMENT_DATA elementWith(const QVector<GoodsInfo>& parents, const QVector<GoodsInfo>& goods)
{
    ELEMENT_DATA element;
    element.parentInfo = parents;
    element.goodsInfo = goods;
    return element;
}

GoodsInfo goods(const QString& id, int type)
{
    GoodsInfo info;
    info.id = id;
    info.type = type;
    return info;
}

// Looks the key up in the manager's own translation context, so expected texts follow the language
// in use. Without a translation Qt returns the key itself, and the comparisons still hold if the
// manager translates the same way.
QString managerText(const char* key)
{
    return QCoreApplication::translate("KLCanvasMgr", key);
}

// The margins travel in a QRectF but are four separate distances, not a rectangle: x and width
// come off the mat's width, y and height off its height. QRectF(1, 2, 1, 3) on a 30 by 20 mat
// leaves 28 by 15.
STRUCT_BASE_PLATE_DATA mat(const QString& kind, double width, double height, const QRectF& margins)
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = kind;
    plate.plateWidth = width;
    plate.plateHeight = height;
    plate.marginRect1 = margins;
    return plate;
}

}

// Lets a list of records sit in a QVariant. The data columns need this, and so does reading the
// list back from a spied signal with value<QList<ELEMENT_DATA>>().
Q_DECLARE_METATYPE(QList<ELEMENT_DATA>)

// The canvas page of the main window and the canvas manager's page services,
// on the window the root frame makes (its home page loads: a real display).
using namespace FrameFixture;

class TestCanvasPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void guideMaterialPerFamily_data();
    void guideMaterialPerFamily();
    void projectDataWithoutDesignWindowAsksForANewCanvas();
    void materialsUsedAreCollectedOncePerList_data();
    void materialsUsedAreCollectedOncePerList();
    void materialReportPostsOnceToTheServer();
    void matChoiceDataGivesUsableSizes_data();
    void matChoiceDataGivesUsableSizes();

    // From here on the tests call startFrame(), which drops m_standalone. A test that uses
    // m_standalone has to stay above this slot, or it would work on a null pointer.
    void canvasPageHoldsTheDesignWindow();
    void restoringTheAutosaveAsksTheDesignWindow();
    void unitFileIsReadOnEnteringTheCanvasOnly_data();
    void unitFileIsReadOnEnteringTheCanvasOnly();
    void unitChangeRedrawsGridAndRulers_data();
    void unitChangeRedrawsGridAndRulers();
    void canvasIsEmptyUntilItShowsElements();
    void hiddenElementsKeepTheCanvasInUse_data();
    void hiddenElementsKeepTheCanvasInUse();
    void clearDirtyResetsTabAndUpperBar_data();
    void clearDirtyResetsTabAndUpperBar();
    void closeCanvasHidesTheTabAndGoesBack();
    void newCanvasOnUntouchedCanvasJumpsWithoutAsking();
    void replaceWithNewCanvas_data();
    void replaceWithNewCanvas();
    void projectDataOnShownElementsAsksFirst();
    void projectDataLoadsAndReportsItsKind();
    void autosaveTimerSavesOnceWhenStopped();
    void languageOverlayShowsAndCloses();

    // Canvas loader.
    void loaderIsMadeWithTheCanvasPage();
    void localProjectReachesTheCanvas();
    void unreadableProjectOffersItsPreviousCopy_data();
    void unreadableProjectOffersItsPreviousCopy();
    void projectOnAFullCanvasWaitsForTheReplaceAnswer();
    void projectAfterTheDesignWasClosedOpensWithoutAsking();
    void autosaveRequestIsRelayedToTheLoader();
    void matChoiceOpensThePadSetting();
    void makeOffersTheMultipleMatForSeveralGroupsOrFills_data();
    void makeOffersTheMultipleMatForSeveralGroupsOrFills();
    void chosenMatGoesOnToMaking_data();
    void chosenMatGoesOnToMaking();
    void guidePictureReachesTheCanvas();

private:
    // Opens a small design file in the design window.
    bool openSquareDesign()
    {
        // The rectangle is 30 units wide, against 10 for the squares writeLocalProject() stores.
        // projectAfterTheDesignWasClosedOpensWithoutAsking() tells the two designs apart by that
        // width, so the sizes must stay on either side of its limit of 20.
        return openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                          "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/></svg>");
    }
    // Swaps in an empty canvas without asking. Tests call it at the start too, because a check
    // that fails returns early and can leave the design of the previous test in place.
    void emptyDesign() { design()->editorView()->document()->NewCanvas(); }
    // Finds the bar by the QML file it was loaded from, as the window may hold other quick
    // widgets. The result is null when no widget has that source, so callers check it before
    // setting properties.
    QQuickItem* upperBarRoot() const
    {
        for (QQuickWidget* bar : window()->findChildren<QQuickWidget*>()) {
            if (bar->source() == QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")))
                return bar->rootObject();
        }
        return nullptr;
    }
    void startFrame();
    KLCanvasCommon* loader() const { return window()->canvasCommon(); }
    // A plain project file of two squares in the account's project folder.
    QString writeLocalProject(const QString& fileName);

    // Manager without a window, owned by the test. It lives from initTestCase() to the first
    // startFrame() and is null afterwards.
    std::unique_ptr<KLCanvasMgr> m_standalone;
};

void TestCanvasPage::initTestCase()
{
    // Registers the list with Qt's type system at run time, which signals carrying it need when
    // they are queued or recorded by a spy.
    qRegisterMetaType<QList<ELEMENT_DATA>>();
    useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    // Tests hide and close windows. With Qt's default setting, closing the last visible one would
    // end the application while tests are still to come.
    qApp->setQuitOnLastWindowClosed(false);
    // The window-free tests depend on this: had the frame already made its main window, they would
    // take the paths meant for a running canvas.
    QVERIFY(!frame()->mainWindow());
    // Until the frame is started, services run on a manager of their own.
    m_standalone = std::make_unique<KLCanvasMgr>();
}

// Starts the frame once. Later calls find the window and return, so a test can call this whether
// it runs after others or is picked alone on the command line.
void TestCanvasPage::startFrame()
{
    if (window())
        return;
    // The test's own manager goes before the window is made, so it cannot answer beside the
    // window's manager.
    m_standalone.reset();
    // The qualification is needed: this method hides the fixture function of the same name, and a
    // plain call would recurse.
    FrameFixture::startFrame();
}

// Runs before each test function and again for each data row. Together with cleanup() it keeps
// guide mode from leaking into the next row when a check fails and the test returns before
// resetting the flag itself.
void TestCanvasPage::init()
{
    Common::Instance()->setGuideing(false);
}

void TestCanvasPage::cleanup()
{
    Common::Instance()->setGuideing(false);
}

// --- services that need no window ----------------------------------------------------------

void TestCanvasPage::guideMaterialPerFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("bladePressure");
    QTest::newRow("T6") << "T6" << 200;
    QTest::newRow("T7") << "T7" << 760;
    QTest::newRow("T8") << "T8" << 420;
    // The pressure of -1 is a marker for "nothing is sent", not a value that is looked up.
    QTest::newRow("unknown family: no resource") << "" << -1;
}

void TestCanvasPage::guideMaterialPerFamily()
{
    QFETCH(QString, family);
    QFETCH(int, bladePressure);
    Common* common = Common::Instance();
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Guide Series ") + (family.isEmpty() ? QStringLiteral("X") : family);
    // For the empty family the series becomes "Guide Series X" and is left unregistered, so
    // currentMachineType() has to come back empty. With "T7" the series "Guide Series T7" is
    // registered first and must map back to T7.
    if (!family.isEmpty())
        common->setMachineFamily(device.series, family);
    common->setCurrentDeviceData(device);
    QCOMPARE(common->currentMachineType(), family);

    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    m_standalone->getOfflineGuideMaterial();
    // sentPayloads() picks the payloads of one message name out of the spy, while sent.count()
    // covers messages of every name. The row without a family checks the count, so it would also
    // notice an unexpected message of another kind.
    const QStringList payloads = sentPayloads(sent, QStringLiteral("getOfflineGuideMaterial"));
    if (bladePressure < 0) {
        QCOMPARE(sent.count(), 0);
        return;
    }
    QCOMPARE(payloads.size(), 1);
    QVERIFY(payloads.first().contains(QLatin1String("\n    \"")));   // indented
    const QJsonObject material = QJsonDocument::fromJson(payloads.first().toUtf8()).object();
    // These loops check that the fields are present, not what they hold. The key is passed on as
    // the failure text, so the report names the missing field.
    for (const char* key : {"id", "localizedName", "materialTypeId", "ironableFlag", "localizedMaterialType",
                            "supportSubplateCodeList", "supportKnifeConfigList", "supportPaintingBrushConfig",
                            "isCompatible", "hotFlag", "inBookmark", "imgFileUrl", "description", "updateTime"})
        QVERIFY2(material.contains(QLatin1String(key)), key);
    const QJsonObject blade = material.value(QStringLiteral("supportKnifeConfigList")).toArray().first().toObject();
    QCOMPARE(blade.value(QStringLiteral("defaultCutPressure")).toInt(), bladePressure);
    for (const char* key : {"knifeCode", "knifeName", "defaultCutTimes", "minCutPressure", "maxCutPressure",
                            "minSpeed", "maxSpeed", "toolRadius", "closureCompensation", "shapeAngleCompensation"})
        QVERIFY2(blade.contains(QLatin1String(key)), key);
    for (const QJsonValue code : material.value(QStringLiteral("supportSubplateCodeList")).toArray())
        QVERIFY(code.toString().startsWith(family));
}

void TestCanvasPage::projectDataWithoutDesignWindowAsksForANewCanvas()
{
    QVERIFY(!frame()->mainWindow());
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    m_standalone->slot_projectDatas({square(0, 0, 10)}, ProjectJsonInfo(), true);
    // With no design window to load into, the elements are not shown; the page gets one NewCanvas
    // message with an empty payload. The count of 1 below also rules out a completion report for
    // the project.
    QCOMPARE(sentPayloads(sent, QStringLiteral("NewCanvas")), QStringList{QString()});
    QCOMPARE(sent.count(), 1);
}

void TestCanvasPage::materialsUsedAreCollectedOncePerList_data()
{
    QTest::addColumn<QList<ELEMENT_DATA>>("elements");
    QTest::addColumn<QStringList>("expected");   // "id:type" in order

    QTest::newRow("none") << QList<ELEMENT_DATA>{elementWith({}, {})} << QStringList();
    // The order is record by record, not first the parents of the whole list: grouping by list
    // would give 1:5, 3:5, 2:1, 4:1 instead.
    QTest::newRow("parents before goods, per record")
        << QList<ELEMENT_DATA>{elementWith({goods("1", 5)}, {goods("2", 1)}),
                               elementWith({goods("3", 5)}, {goods("4", 1)})}
        << QStringList{"1:5", "2:1", "3:5", "4:1"};
    // The second record repeats 7 and 8, which are already collected, and so adds just 9:2 at the
    // end. The first appearance decides an entry's place.
    QTest::newRow("repeats across records sent once")
        << QList<ELEMENT_DATA>{elementWith({goods("7", 5)}, {goods("8", 1)}),
                               elementWith({goods("7", 5)}, {goods("8", 1), goods("9", 2)})}
        << QStringList{"7:5", "8:1", "9:2"};
    // Id 5 stands once as a parent and once as goods, and both stay, since an entry in one list
    // does not hide the same id in the other. The second record then adds nothing.
    QTest::newRow("the two lists are checked apart")
        << QList<ELEMENT_DATA>{elementWith({goods("5", 5)}, {goods("5", 1)}),
                               elementWith({goods("5", 5)}, {goods("5", 1)})}
        << QStringList{"5:5", "5:1"};
}

void TestCanvasPage::materialsUsedAreCollectedOncePerList()
{
    QFETCH(QList<ELEMENT_DATA>, elements);
    QFETCH(QStringList, expected);
    QStringList got;
    // Joining id and type into strings lets one comparison cover content, order and number of
    // entries, and shows readable values when it fails.
    for (const GoodsInfo& info : KLCanvasMgr::collectGoodsInfo(elements))
        got << QStringLiteral("%1:%2").arg(info.id).arg(info.type);
    QCOMPARE(got, expected);
}

void TestCanvasPage::materialReportPostsOnceToTheServer()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    server.setJsonReply("POST", QStringLiteral("/materialUse/collect"), QJsonObject{{"code", 200}});
    // The host has to be redirected before the upload, so that the report goes to the local server
    // and not to the configured one.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());

    QSignalSpy received(&server, &HttpTestServer::requestReceived);
    // Of the four distinct ids here, 101 and 202 repeat and are sent once, the one that is not a
    // number is dropped, and the long one stays. That leaves the three entries checked below, for
    // three records in a single request.
    m_standalone->uploadGoodsInfo({elementWith({goods("101", 5)}, {goods("202", 1)}),
                                   elementWith({goods("101", 5)}, {goods("202", 1), goods("not-a-number", 1)}),
                                   elementWith({}, {goods("4503599627370497", 2)})});
    QVERIFY(received.wait(5000));
    QCOMPARE(server.requests().size(), 1);
    const HttpTestServer::Request request = server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/materialUse/collect"));
    const QJsonArray list = QJsonDocument::fromJson(request.body).object().value("useMaterialList").toArray();
    // Ids start as strings and are sent as JSON numbers. The long id is searched for in the raw
    // body further down, because a rounded or exponent form would fail there, while comparing
    // parsed values could hide how it was written.
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).toObject(), (QJsonObject{{"materialId", 101}, {"materialType", 5}}));
    QCOMPARE(list.at(1).toObject(), (QJsonObject{{"materialId", 202}, {"materialType", 1}}));
    // a long id keeps every digit
    QVERIFY(request.body.contains("4503599627370497"));
    // the request object goes once its reply is in
    QTRY_COMPARE(m_standalone->findChildren<KLHttp*>().size(), 0);
}

void TestCanvasPage::matChoiceDataGivesUsableSizes_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<STRUCT_BASE_PLATE_DATA>("plate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("place");   // of the mat's kind in the family's list

    // Width 30 - 1 - 1 = 28 and height 20 - 2 - 3 = 15, printed with two decimals, a leading blank
    // and the translated unit.
    QTest::newRow("metric, margins taken off")
        << false << mat("General", 30, 20, QRectF(1, 2, 1, 3)) << " 28.00x15.00" + managerText("cut_cm") << 1;
    // The same 28 by 15 in inches is 11.0236 by 5.9055. The expected text shows both at the next
    // hundredth up; rounding to the nearest would give 11.02 for the width.
    QTest::newRow("inches") << true << mat("General", 30, 20, QRectF(1, 2, 1, 3))
                            << " 11.03x5.91" + managerText("cut_inch") << 1;
    // The place is 3 although this mat is the second of the two in the list handed over. It is
    // fixed by the mat's kind, not by its position.
    QTest::newRow("card shows no size") << false << mat("Card", 30, 20, QRectF()) << QString() << 3;
}

void TestCanvasPage::matChoiceDataGivesUsableSizes()
{
    QFETCH(bool, inch);
    QFETCH(STRUCT_BASE_PLATE_DATA, plate);
    QFETCH(QString, text);
    QFETCH(int, place);
    Common* common = Common::Instance();
    // getMetric() is true for inches, whatever its name suggests. The old value goes back right
    // after the call under test and before the checks, so a failing check cannot leave the wrong
    // unit behind.
    const bool wasInch = common->getMetric();
    common->setMetric(inch);
    common->setBasePlateData({mat("None", 0, 0, QRectF()), plate});
    // Both maps are keyed by position in the mat list, not by kind: key 1 makes the second mat
    // usable even in the card row, where its place is 3. A position absent from the first map
    // counts as unusable, which shows as loseEfficacy true, and one absent from the second gets an
    // empty content.
    const QJsonObject data = KLCanvasMgr::materialSetViewData({{1, true}}, {{0, QStringLiteral("first")}}, true);
    common->setMetric(wasInch);

    QCOMPARE(data.value("hasprint").toBool(), true);
    QCOMPARE(data.value("curMachine").toString(), common->currentMachineType());
    const QJsonArray mats = data.value("data").toArray();
    QCOMPARE(mats.size(), 2);
    QCOMPARE(mats.at(0).toObject().value("loseEfficacy").toBool(), true);
    QCOMPARE(mats.at(0).toObject().value("content").toString(), QStringLiteral("first"));
    const QJsonObject second = mats.at(1).toObject();
    QCOMPARE(second.value("index").toInt(), place);
    QCOMPARE(second.value("loseEfficacy").toBool(), false);
    QCOMPARE(second.value("content").toString(), QString());
    QCOMPARE(second.value("text").toString(), text);
}

// --- the canvas page on the frame's window -------------------------------------------------

void TestCanvasPage::canvasPageHoldsTheDesignWindow()
{
    startFrame();
    QVERIFY(design());
    QCOMPARE(design()->parentWidget(), window()->canvasPage());
    QVERIFY(window()->findChild<QStackedWidget*>()->indexOf(window()->canvasPage()) >= 0);
    QCOMPARE(design()->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QVERIFY(design()->testAttribute(Qt::WA_TranslucentBackground));
    // built once
    View_MainWindow* first = design();
    // A second call must keep the design window it finds; a new one would lose the open design and
    // leave pointers to the old one dangling.
    window()->initCanvasPage();
    QCOMPARE(design(), first);

    // the first canvas shown loads the default fonts straight onto the canvas
    QVERIFY(!design()->isApplyingFontsDirectly());
    // The flag can be seen off only before the canvas is first shown in this run, so no test that
    // shows the canvas may be placed ahead of this one.
    window()->showMainPage();
    window()->showCanvasView();
    QVERIFY(design()->isApplyingFontsDirectly());
    // once per run: entering the canvas again starts no batch of its own
    design()->loadDefaultProjectFont(false);
    // loadDefaultProjectFont(false) has just ended the direct loading. Leaving and entering again
    // must not switch it back on, which is what the last check looks at.
    window()->showMainPage();
    window()->showCanvasView();
    QCOMPARE(window()->currentPage(), 1);
    QVERIFY(!design()->isApplyingFontsDirectly());
}

void TestCanvasPage::restoringTheAutosaveAsksTheDesignWindow()
{
    startFrame();
    const QString autoSave = FileUtil::getAppdataDir() + QStringLiteral("/canvas/curProject.json");
    QVERIFY(QDir().mkpath(QFileInfo(autoSave).path()));
    QFile file(autoSave);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Content that cannot be read makes the load fail. The loading overlay must still be taken
    // down, or it would cover the canvas for good, so the test waits for the hide signal rather
    // than for elements.
    file.write("not an enciphered design");
    file.close();
    QSignalSpy shown(design(), &View_MainWindow::sig_showLoading);
    QSignalSpy hidden(design(), &View_MainWindow::sig_hideLoading);
    canvas()->loadCurrCanvasProject();
    QVERIFY(hidden.wait(10000));
    QCOMPARE(shown.count(), 1);
}

void TestCanvasPage::unitFileIsReadOnEnteringTheCanvasOnly_data()
{
    QTest::addColumn<QByteArray>("file");   // "-" for no file
    QTest::addColumn<bool>("startInch");
    QTest::addColumn<bool>("inch");

    // In each row the starting unit is the opposite of the expected one. A pass therefore shows
    // that entering the canvas set the unit, and not that it was right already.
    QTest::newRow("inch") << serialisedText("inch") << false << true;
    QTest::newRow("cm") << serialisedText("cm") << true << false;
    QTest::newRow("no file is cm") << QByteArray("-") << true << false;
    QTest::newRow("empty text is cm") << serialisedText(QString()) << true << false;
    QTest::newRow("other text is cm") << serialisedText("INCH") << true << false;
    // Six bytes keep the length field and the first letter, so the length announces eight bytes of
    // text while two follow.
    QTest::newRow("cut short is cm") << serialisedText("inch").left(6) << true << false;
    // The length field announces far more data than the file holds. The size is passed explicitly
    // because the bytes contain a zero, at which a plain literal would end.
    QTest::newRow("huge length is cm") << QByteArray("\x7f\xff\xff\xfe\x00i", 6) << true << false;
}

void TestCanvasPage::unitFileIsReadOnEnteringTheCanvasOnly()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, startInch);
    QFETCH(bool, inch);
    startFrame();
    // The file is read on the way from another page to the canvas. An earlier test may have left
    // the canvas showing, so the test goes to the home page first.
    window()->showMainPage();
    QCOMPARE(window()->currentPage(), 0);
    // The file may remain from an earlier row, and the row marked "-" needs it gone before the
    // canvas is entered.
    QFile::remove(KLMainWindow::unitFilePath());
    if (file != "-")
        writeUnitFile(file);
    Common::Instance()->setMetric(startInch);

    window()->showCanvasView();
    QCOMPARE(window()->currentPage(), 1);
    QCOMPARE(Common::Instance()->getMetric(), inch);

    // already on the canvas: the file is not read again
    writeUnitFile(serialisedText(inch ? "cm" : "inch"));
    // The file now names the other unit, so reading it again would flip the setting and fail the
    // next check.
    window()->showCanvasView();
    QCOMPARE(Common::Instance()->getMetric(), inch);
    QFile::remove(KLMainWindow::unitFilePath());
}

// Entering the canvas with another unit than before tells the design
// window: it shows its grid again, drawn with the rulers in the new unit
// (what it shows is what a fresh drawing shows). The same unit leaves the
// grid as the user set it.
void TestCanvasPage::unitChangeRedrawsGridAndRulers_data()
{
    QTest::addColumn<bool>("startInch");
    QTest::addColumn<bool>("change");
    QTest::newRow("cm to inch") << false << true;
    QTest::newRow("inch to cm") << true << true;
    QTest::newRow("cm kept") << false << false;
    QTest::newRow("inch kept") << true << false;
}

void TestCanvasPage::unitChangeRedrawsGridAndRulers()
{
    QFETCH(bool, startInch);
    QFETCH(bool, change);
    startFrame();
    window()->showMainPage();
    // The first entry puts the design window into a known unit; the entry under test comes further
    // down and is compared with this one.
    writeUnitFile(serialisedText(startInch ? "inch" : "cm"));
    // room for the canvas beside the layer panel
    window()->resize(1600, 900);
    window()->showCanvasView();
    QCOMPARE(Common::Instance()->getMetric(), startInch);
    EditorView* view = design()->editorView();
    CSVGDocument* doc = view->document();
    // The layout settles in the event loop. Grabbing the view before it has a real size would
    // compare empty or tiny images.
    QTRY_VERIFY(view->width() > 200 && view->height() > 200);
    doc->SetShowGrid(true);
    const QImage before = view->grab().toImage();

    window()->showMainPage();
    doc->SetShowGrid(false);   // the user turned the grid off
    // Starting in cm, the changing row writes "inch" and the keeping row writes "cm" again. The
    // start unit and the change flag together fix the expected unit.
    const bool inch = change ? !startInch : startInch;
    writeUnitFile(serialisedText(inch ? "inch" : "cm"));
    window()->showCanvasView();
    QCOMPARE(Common::Instance()->getMetric(), inch);
    // The grid was turned off just before. A new unit brings it back and the same unit leaves it
    // off, so the expected state equals the change flag.
    QCOMPARE(doc->IsShowGrid(), change);
    const QImage shown = view->grab().toImage();
    // Everything drawn again, as the view first draws.
    doc->SetShowGrid(doc->IsShowGrid());
    // With the grid set to its own current value above, this forces a full redraw without altering
    // what should be seen. If entering the canvas had left rulers or grid in the old unit, this
    // image would differ from the one grabbed before.
    doc->RefreshAdornments();
    const QImage fresh = view->grab().toImage();
    // Tidying up comes before the image checks, since a failing check returns at once and would
    // leave the unit file and the hidden grid to later tests.
    QFile::remove(KLMainWindow::unitFilePath());
    doc->SetShowGrid(true);

    QVERIFY(shown == fresh);
    // Only the changing rows can be held against the first image; in the others the grid is off
    // now and was on then, so the images differ for a reason unrelated to the unit.
    if (change)
        QVERIFY(fresh != before);   // the unit shows in the drawing
}

void TestCanvasPage::canvasIsEmptyUntilItShowsElements()
{
    startFrame();
    emptyDesign();
    QVERIFY(window()->isCanvasEmpty());
    QVERIFY(openSquareDesign());
    QVERIFY(!window()->isCanvasEmpty());
    emptyDesign();
    QVERIFY(window()->isCanvasEmpty());
}

void TestCanvasPage::clearDirtyResetsTabAndUpperBar_data()
{
    QTest::addColumn<bool>("withElements");
    QTest::addColumn<bool>("stored");   // the design is a saved project as it stands
    QTest::newRow("empty canvas: nothing to make or save") << false << false;
    QTest::newRow("saved project: make, nothing to save") << true << true;
    // a design read from an SVG file can still be kept as a project
    QTest::newRow("imported file: make and save") << true << false;
}

void TestCanvasPage::clearDirtyResetsTabAndUpperBar()
{
    QFETCH(bool, withElements);
    QFETCH(bool, stored);
    startFrame();
    window()->showCanvasView();
    emptyDesign();
    if (withElements)
        QVERIFY(openSquareDesign());
    design()->setStoredDesign(stored);
    WindowTabButton* tab = window()->tabButton(1);
    QVERIFY(tab);
    tab->setDirty(true);
    QQuickItem* root = upperBarRoot();
    QVERIFY(root);
    // The make button starts at the opposite of what is expected, and the tab and the save button
    // start switched on, so the results must come from clearDirty(). The property names have to
    // match the bar's spelling exactly: setProperty() with another name would merely create a
    // dynamic property.
    root->setProperty("makeVislable", !withElements);
    root->setProperty("saveVisable", true);
    QSignalSpy needSave(frame(), &KLMainFrame::canvasNeedSaveChange);

    window()->clearDirty();
    QVERIFY(!tab->isDirty());
    QCOMPARE(needSave.count(), 1);
    QCOMPARE(needSave.last().at(0).toBool(), false);
    QCOMPARE(root->property("makeVislable").toBool(), withElements);
    // Saving stays possible only for a design that has elements and is not stored: the imported
    // file gives true, the saved project and the empty canvas give false.
    QCOMPARE(root->property("saveVisable").toBool(), withElements && !stored);
    emptyDesign();
}

void TestCanvasPage::closeCanvasHidesTheTabAndGoesBack()
{
    startFrame();
    window()->showMainPage();
    window()->showCanvasView();
    QCOMPARE(window()->pageHistory(), (QList<int>{0, 1}));
    WindowTabButton* tab = window()->tabButton(1);
    QVERIFY(tab && tab->isVisible());
    const QString mainPageKey = KLMainFrame::webPageUrl() + QStringLiteral("?page=MainPage");
    KLWebCommon* mainPage = KLWebEngine::install()->getWebCommon(mainPageKey);
    QVERIFY(mainPage);
    PageRecorder recorder(mainPage);

    // closing the tab while unsaved only asks the page
    tab->setDirty(true);
    // Emitting the tab's signal stands in for a click on its close button. With unsaved changes
    // the window leaves the tab and page alone and sends the page the two flags to decide on.
    emit tab->sig_close();
    QCOMPARE(recorder.payloads(QStringLiteral("onCloseCanvasClick")).size(), 1);
    const QJsonObject flags =
        QJsonDocument::fromJson(recorder.payloads(QStringLiteral("onCloseCanvasClick")).first().toUtf8()).object();
    QCOMPARE(flags, (QJsonObject{{"inMake", false}, {"canvasChange", true}}));
    QVERIFY(tab->isVisible());
    QCOMPARE(window()->currentPage(), 1);

    // the page answers: the canvas closes, its design stays
    QVERIFY(openSquareDesign());
    window()->closeCanvas();
    QCOMPARE(recorder.payloads(QStringLiteral("onCloseCanvasReset")), QStringList{QString()});
    QVERIFY(!tab->isVisible());
    QVERIFY(window()->enteredFromHome());
    // The switch to the home page may come after closeCanvas() returns, hence the wait. The canvas
    // then leaves the history as well, which shrinks from {0, 1} to {0}.
    QTRY_COMPARE(window()->currentPage(), 0);
    QCOMPARE(window()->pageHistory(), QList<int>{0});
    // Closing hides the design but does not clear it.
    // projectAfterTheDesignWasClosedOpensWithoutAsking() covers what happens to these leftovers.
    QVERIFY(!window()->isCanvasEmpty());
    emptyDesign();
    tab->setDirty(false);
}

void TestCanvasPage::newCanvasOnUntouchedCanvasJumpsWithoutAsking()
{
    startFrame();
    window()->showCanvasView();
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    KLWebCommon* mainPage = KLWebEngine::install()->getWebCommon(QStringLiteral("MainPage"));
    QVERIFY(mainPage);
    QSignalSpy answers(mainPage, &KLWebCommon::recvFromJs);
    emptyDesign();
    QVERIFY(design()->isUndoStackEmpty());
    // With nothing drawn and nothing to undo there is no work to lose, so the manager sends the
    // page straight on. Once a design is open, the same call sends NewCanvas instead and passes
    // the caller's payload through unchanged.
    canvas()->newCanvas(QStringLiteral("{\"from\":\"home\"}"));
    QCOMPARE(sentPayloads(sent, QStringLiteral("JumpPage")), QStringList{QStringLiteral("MainPage/Canvas/Image")});
    QVERIFY(sentPayloads(sent, QStringLiteral("NewCanvas")).isEmpty());
    // The home page answers the jump with a new canvas; let that land here,
    // not in a later test.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(answers.cbegin(), answers.cend(),
                                         [](const QList<QVariant>& a) {
                                             // The first signal argument is the message name.
                                             // value(0) gives an invalid QVariant for an empty
                                             // argument list instead of failing, so such a record
                                             // simply does not match.
                                             return a.value(0).toString() == QLatin1String("replaceCanvas");
                                         }),
                             10000);

    // Cleared so that the jump message of the first half does not count against the check that no
    // jump is sent this time.
    sent.clear();
    QVERIFY(openSquareDesign());
    canvas()->newCanvas(QStringLiteral("{\"from\":\"home\"}"));
    QCOMPARE(sentPayloads(sent, QStringLiteral("NewCanvas")), QStringList{QStringLiteral("{\"from\":\"home\"}")});
    QVERIFY(sentPayloads(sent, QStringLiteral("JumpPage")).isEmpty());
    emptyDesign();
}

void TestCanvasPage::replaceWithNewCanvas_data()
{
    QTest::addColumn<bool>("guiding");
    QTest::newRow("no guide") << false;
    QTest::newRow("during a guide") << true;
}

void TestCanvasPage::replaceWithNewCanvas()
{
    QFETCH(bool, guiding);
    startFrame();
    window()->showMainPage();
    // The tab may not exist yet when this test runs alone. If it does, it is hidden, unchecked and
    // marked as changed, so that the checks below prove replaceCanvas() set all three again.
    if (WindowTabButton* tab = window()->tabButton(1)) {
        tab->hide();
        tab->setChecked(false);
        tab->setDirty(true);
    }
    const QString autoSave = FileUtil::getAppdataDir() + QStringLiteral("/canvas/curProject.json");
    QVERIFY(QDir().mkpath(QFileInfo(autoSave).path()));
    {
        // The inner block closes the file, so its content is on disk before replaceCanvas() is
        // expected to empty it.
        QFile file(autoSave);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("saved design");
    }
    Common::Instance()->setGuideing(guiding);
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QSignalSpy guide(canvas(), &KLCanvasMgr::sig_showCanvasGuide);

    canvas()->replaceCanvas(true, false);
    WindowTabButton* tab = window()->tabButton(1);
    QVERIFY(tab);
    QVERIFY(tab->isVisible());
    QVERIFY(tab->isChecked());
    QVERIFY(!tab->isDirty());
    QCOMPARE(tab->title(), managerText("cut_Untitled"));
    QCOMPARE(window()->currentPage(), 1);
    // QFileInfo reports size 0 for a missing file too, so this holds whether the autosave is
    // emptied or removed.
    QCOMPARE(QFileInfo(autoSave).size(), 0);
    QCOMPARE(guide.count(), 1);
    // During a guide the page is not told that loading has finished, while the guide signal
    // checked above comes in both rows.
    QCOMPARE(sentPayloads(sent, QStringLiteral("ProjectLoadingCompleted")),
             guiding ? QStringList() : QStringList{QStringLiteral("0")});
    QCOMPARE(KLCanvasMgr::saveFollowUpState(), 0);
}

// Hidden elements are part of the design: the canvas is not empty, Save
// stays on and opening a project asks before replacing them.
void TestCanvasPage::hiddenElementsKeepTheCanvasInUse_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("shown") << false;
    QTest::newRow("all hidden") << true;
}

void TestCanvasPage::hiddenElementsKeepTheCanvasInUse()
{
    QFETCH(bool, hide);
    startFrame();
    window()->showCanvasView();
    emptyDesign();
    QVERIFY(openSquareDesign());
    CSVGDocument* doc = design()->editorView()->document();
    if (hide) {
        // Only shapes are collected; other children of the root, which need not be drawable, are
        // passed over.
        QList<std::wstring> ids;
        for (CSVGElement* child : doc->GetSvgRoot()->GetChildren()) {
            if (child->IsShape())
                ids << child->GetId();
        }
        QVERIFY(!ids.isEmpty());
        doc->layerVisible(ids, L"hidden");
        // The list of elements to make leaves hidden ones out. It is therefore no measure of an
        // empty canvas, and isCanvasEmpty() must still say false here.
        QVERIFY(design()->getElementDataList().isEmpty());   // nothing of it is made
    }
    QVERIFY(!window()->isCanvasEmpty());

    QQuickItem* root = upperBarRoot();
    QVERIFY(root);
    root->setProperty("saveVisable", false);
    // The save button was switched off by hand, so this change signal has to turn it on again even
    // when every shape is hidden.
    emit design()->canvasItemChange();
    QCOMPARE(root->property("saveVisable").toBool(), true);

    const QString path = writeLocalProject(QStringLiteral("over hidden.json"));
    // hiding is a change; as saved, the page is the one asked
    design()->markDesignSaved();
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QSignalSpy projects(loader(), &KLCanvasCommon::sigProjectDatas);
    canvas()->makeProject(path, QStringLiteral("32"), QStringLiteral("Over"), 4, QString(), false);
    QCOMPARE(sentPayloads(sent, QStringLiteral("ReplaceCanvas")), QStringList{QString()});
    QCOMPARE(projects.count(), 0);
    // The refused request is kept, so that it can be replayed if the page answers that the design
    // may be replaced.
    QVERIFY(!loader()->pendingOpen().isEmpty());
    emptyDesign();
    QFile::remove(path);
}

void TestCanvasPage::projectDataOnShownElementsAsksFirst()
{
    startFrame();
    QVERIFY(openSquareDesign());
    const int before = design()->getShownElementDataList().size();
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    ProjectJsonInfo info;
    info.name = QStringLiteral("Not yet");
    canvas()->slot_projectDatas({square(0, 0, 10), square(50, 0, 10)}, info, true);
    QCOMPARE(sentPayloads(sent, QStringLiteral("ReplaceCanvas")), QStringList{QString()});
    QVERIFY(sentPayloads(sent, QStringLiteral("ProjectLoadingCompleted")).isEmpty());
    QCOMPARE(design()->getShownElementDataList().size(), before);
    // The manager must not take over the new project's data while the question is open, or the
    // design still shown would carry the wrong name.
    QVERIFY(canvas()->projectInfo().name != info.name);
    emptyDesign();
}

void TestCanvasPage::projectDataLoadsAndReportsItsKind()
{
    startFrame();
    window()->showCanvasView();
    emptyDesign();
    canvas()->addMaterialToCanvas(QStringLiteral("key"), QStringLiteral("11"), QStringLiteral("Cloud"), 1, false);
    QVERIFY(canvas()->isCloudProject());
    canvas()->addMaterialToCanvas(QStringLiteral("key"), QStringLiteral("12"), QStringLiteral("Card"), 3, true);
    // The later call overwrites what the earlier one set, both the kind and whether this is a
    // cloud project.
    QCOMPARE(canvas()->materialKind(), 3);
    QVERIFY(!canvas()->isCloudProject());

    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QSignalSpy loaded(design()->editorView(), &EditorView::sig_loadElementSuccess);
    ProjectJsonInfo info;
    info.name = QStringLiteral("Birthday card");
    canvas()->slot_projectDatas({square(0, 0, 10), square(50, 0, 10)}, info, true);
    // The payload is the kind given to addMaterialToCanvas() just before, here 3, and not
    // something read from the project data.
    QCOMPARE(sentPayloads(sent, QStringLiteral("ProjectLoadingCompleted")), QStringList{QStringLiteral("3")});
    QCOMPARE(canvas()->projectInfo().name, info.name);
    QCOMPARE(window()->tabButton(1)->title(), info.name);
    QVERIFY(design()->isCanvasViewVisible());
    // The completion report is there as soon as the slot returns, but the elements may appear
    // later, so they are waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!design()->getShownElementDataList().isEmpty(), 10000);
    emptyDesign();
}

void TestCanvasPage::autosaveTimerSavesOnceWhenStopped()
{
    startFrame();
    canvas()->autoSaveTimer()->stop();   // earlier canvas changes started it
    QSignalSpy saved(canvas(), &KLCanvasMgr::sig_saveCurrCanvasProject);
    // not during a guide
    Common::Instance()->setGuideing(true);
    // In guide mode the start request is dropped and not postponed: once the guide flag is off,
    // the stop below finds nothing to save.
    canvas()->startAutoSave();
    QVERIFY(!canvas()->autoSaveTimer()->isActive());
    Common::Instance()->setGuideing(false);

    // a stop without a pending save does nothing
    canvas()->stopAutoSave();
    QCOMPARE(saved.count(), 0);

    // a pending save runs once at the stop
    canvas()->startAutoSave();
    QVERIFY(canvas()->autoSaveTimer()->isActive());
    // Stopping does not discard a pending save but runs it at once, which is why the count rises
    // without waiting for the timer.
    canvas()->stopAutoSave();
    QCOMPARE(saved.count(), 1);
    QVERIFY(!canvas()->autoSaveTimer()->isActive());

    // or when the timer runs out
    QVERIFY(openSquareDesign());
    canvas()->startAutoSave();
    QVERIFY(saved.wait(5000));
    // Canvas changes start the timer as well, so opening the design may already have armed it.
    // Both starts must end in a single save, giving 2 in total with the one from the stop.
    QCOMPARE(saved.count(), 2);
    // The third signal argument carries the element records; they must match what the design
    // window lists at that moment.
    QCOMPARE(saved.last().at(2).value<QList<ELEMENT_DATA>>().size(), design()->getElementDataList().size());
    emptyDesign();
}

void TestCanvasPage::languageOverlayShowsAndCloses()
{
    startFrame();
    // The overlay is made on first use, so this holds only while no earlier test has shown it.
    QVERIFY(!canvas()->langUpdateMask());
    canvas()->showLangUpdateMask();
    QWidget* mask = canvas()->langUpdateMask();
    QVERIFY(mask);
    QCOMPARE(mask->parentWidget(), window());
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), window()->rect());
    QCOMPARE(mask->property("subViewType").toString(), QStringLiteral("canvas"));

    QSignalSpy closed(canvas(), &KLCanvasMgr::sig_closeLangUpdate);
    auto* close = mask->findChild<QPushButton*>(QStringLiteral("langUpdateClose"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!mask->isVisible());

    // shown again, the same overlay over the window's new size
    window()->resize(window()->size() + QSize(40, 20));
    // The window grew by 40 by 20 while the overlay was hidden. Showing it must fit it to the
    // window again, since the size from the first time would leave a strip uncovered.
    canvas()->showLangUpdateMask();
    QCOMPARE(canvas()->langUpdateMask(), mask);
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), window()->rect());
    // The button found earlier is still valid because the overlay is reused, not rebuilt. This
    // click hides it again for the tests that follow.
    QTest::mouseClick(close, Qt::LeftButton);
}

// --- canvas loader ------------------------------------------------------------------------

QString TestCanvasPage::writeLocalProject(const QString& fileName)
{
    const QString path = KLCanvasCommon::projectFileFolder() + QLatin1Char('/') + fileName;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The squares are stored under the name "two squares", which differs from the names the tests
    // open the file with. The file is closed when the function returns, so a caller can hand the
    // path on at once; if it could not be opened, the caller gets an empty string.
    file.write(ProjectJsonWriter::writeProject(QStringLiteral("two squares"), QPoint(), 1.0,
                                               NodeList{square(0, 0, 10), square(50, 0, 10)}));
    return path;
}

void TestCanvasPage::loaderIsMadeWithTheCanvasPage()
{
    startFrame();
    window()->initCanvasPage();
    KLCanvasCommon* made = loader();
    QVERIFY(made);
    // Without a parent, Qt's object tree does not delete the loader, so its end has to be arranged
    // by whoever holds it.
    QVERIFY(!made->parent());
    QVERIFY(made->workerThread()->isRunning());
    // built once
    window()->initCanvasPage();
    QCOMPARE(loader(), made);
}

void TestCanvasPage::localProjectReachesTheCanvas()
{
    startFrame();
    window()->showCanvasView();
    emptyDesign();
    const QString path = writeLocalProject(QStringLiteral("two squares.json"));
    QVERIFY(!path.isEmpty());
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QSignalSpy loading(loader(), &KLCanvasCommon::sig_showLoading);
    canvas()->addMaterialToCanvas(path, QStringLiteral("31"), QStringLiteral("Two squares"), 1, false);
    QVERIFY(loader()->isEditProject());
    QVERIFY(!loader()->isEncrypt());
    // read by the worker under the overlay
    QCOMPARE(loading.count(), 1);
    // The worker thread reads the file and the result comes back through the event loop, so
    // neither the report nor the squares can be expected right after the call. The spy exists
    // before the call and cannot miss the report.
    QTRY_COMPARE(sentPayloads(sent, QStringLiteral("ProjectLoadingCompleted")), QStringList{QStringLiteral("1")});
    // The name comes from the opening call, "Two squares", and not from the file, which says "two
    // squares".
    QCOMPARE(canvas()->projectInfo().name, QStringLiteral("Two squares"));
    QTRY_COMPARE_WITH_TIMEOUT(design()->getShownElementDataList().size(), 2, 10000);
    emptyDesign();
}

void TestCanvasPage::unreadableProjectOffersItsPreviousCopy_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("open the copy") << true;
    QTest::newRow("cancel") << false;
}

void TestCanvasPage::unreadableProjectOffersItsPreviousCopy()
{
    QFETCH(bool, open);
    startFrame();
    window()->showCanvasView();
    emptyDesign();
    const QString earlier = writeLocalProject(QStringLiteral("earlier copy.json"));
    const QString broken = KLCanvasCommon::projectFileFolder() + QStringLiteral("/broken.json");
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The array is never closed, so the file exists but cannot be parsed. That is the case in
        // which the previous copy is offered.
        file.write("{\"contents\": [");
    }
    QVERIFY(QDir().mkpath(LocalProjectDb::accountFolder()));
    {
        CProjectSqliteOperator db(LocalProjectDb::databasePath());
        QVERIFY(db.openDb());
        if (!db.isTableExist(CProjectSqliteOperator::kLocalTable))
            QVERIFY(db.createTable(CProjectSqliteOperator::localTableSql()));
        // This is Qt's default connection, so the statements rely on the operator above having
        // opened that one. The query is declared after the operator and is therefore destroyed
        // before it.
        QSqlQuery query(QSqlDatabase::database());
        // Older rows go first, so that the one inserted below is the only record that can link the
        // broken file to its earlier copy.
        QVERIFY(query.exec(QStringLiteral("DELETE FROM project_local")));
        query.prepare(QStringLiteral("INSERT INTO project_local (projectName,imageFileData,jsonFilePath,updateTime,"
                                     "isEncrypt,previousFilePath) VALUES('Card','',:path,'t',0,:earlier)"));
        query.bindValue(QStringLiteral(":path"), broken);
        query.bindValue(QStringLiteral(":earlier"), earlier);
        QVERIFY(query.exec());
    }

    canvas()->addMaterialToCanvas(broken, QStringLiteral("41"), QStringLiteral("Card"), 1, false);
    Kalvo::KLMessageBox* box = nullptr;
    // The worker reports the failure later, so the box is looked up again until it appears; the
    // assignment inside the check keeps the pointer for the steps below.
    QTRY_VERIFY((box = window()->findChild<Kalvo::KLMessageBox*>(QStringLiteral("previousCopyOffer"))));
    QVERIFY(box->isVisible());
    QVERIFY(design()->getShownElementDataList().isEmpty());
    // Created only after the broken file was requested, so it counts nothing but what the answer
    // causes: one new request for the copy, or none after a cancel.
    QSignalSpy requests(loader(), &KLCanvasCommon::sig_parseLocalProject);
    if (open)
        emit box->sig_ok();
    else
        emit box->sig_cancel();
    // The box is deleted once answered. Waiting for that keeps the next row from finding the old
    // box by the same object name.
    QTRY_VERIFY(!window()->findChild<Kalvo::KLMessageBox*>(QStringLiteral("previousCopyOffer")));
    QCOMPARE(requests.count(), open ? 1 : 0);
    if (open) {
        QCOMPARE(requests.first().at(0).toString(), earlier);
        QTRY_COMPARE_WITH_TIMEOUT(design()->getShownElementDataList().size(), 2, 10000);
        QCOMPARE(canvas()->projectInfo().name, QStringLiteral("Card"));
    } else {
        QVERIFY(design()->getShownElementDataList().isEmpty());
    }
    emptyDesign();
}

// The design's tab closed, no design is open: a project opens without the
// question whether it may replace the design, and what the closed one left
// on the hidden page goes.
void TestCanvasPage::projectAfterTheDesignWasClosedOpensWithoutAsking()
{
    startFrame();
    window()->showCanvasView();
    emptyDesign();
    QVERIFY(openSquareDesign());
    window()->closeCanvas();
    QVERIFY(!window()->isDesignOpen());
    QVERIFY(!window()->isCanvasEmpty());
    const QString path = writeLocalProject(QStringLiteral("after closing.json"));
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);

    canvas()->addMaterialToCanvas(path, QStringLiteral("33"), QStringLiteral("After closing"), 1, false);
    QTRY_COMPARE(sentPayloads(sent, QStringLiteral("ProjectLoadingCompleted")), QStringList{QStringLiteral("1")});
    QVERIFY(sentPayloads(sent, QStringLiteral("ReplaceCanvas")).isEmpty());
    QVERIFY(window()->isDesignOpen());
    QTRY_COMPARE_WITH_TIMEOUT(design()->getShownElementDataList().size(), 2, 10000);
    // A shape of the closed design would be 30 wide and fail the limit, while the two project
    // squares are 10 wide.
    for (const ELEMENT_DATA& shown : design()->getShownElementDataList())
        QVERIFY(shown.boundRect.width() < 20);   // the project's squares, not the closed design's
    emptyDesign();
}

void TestCanvasPage::projectOnAFullCanvasWaitsForTheReplaceAnswer()
{
    startFrame();
    window()->showCanvasView();
    emptyDesign();
    QVERIFY(openSquareDesign());
    QVERIFY(!window()->isCanvasEmpty());
    const QString path = writeLocalProject(QStringLiteral("replay.json"));
    const QString report = QStringLiteral("{\"entrance\":\"library\"}");
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QSignalSpy projects(loader(), &KLCanvasCommon::sigProjectDatas);

    // The canvas is in use, so the request is stored instead of carried out: the page is asked, no
    // project data is sent, and the path and report text wait in pendingOpen().
    canvas()->makeProject(path, QStringLiteral("32"), QStringLiteral("Replayed"), 4, report, false);
    QCOMPARE(sentPayloads(sent, QStringLiteral("ReplaceCanvas")), QStringList{QString()});
    QCOMPARE(projects.count(), 0);
    QCOMPARE(loader()->pendingOpen().value(QStringLiteral("fileKey")).toString(), path);
    QCOMPARE(loader()->pendingOpen().value(QStringLiteral("reportInfo")).toString(), report);

    // The page's answer empties the canvas and replays the request; while
    // leaving the guide the replay asks again and nothing loads.
    sent.clear();
    // Set only around this one replay and switched off before the checks. The request must survive
    // the second question, as the next step replays it once more.
    Common::Instance()->setQuitGuide(true);
    canvas()->replaceCanvas(false, true);
    Common::Instance()->setQuitGuide(false);
    QCOMPARE(sentPayloads(sent, QStringLiteral("ReplaceCanvas")), QStringList{QString()});
    QCOMPARE(projects.count(), 0);
    QCOMPARE(loader()->pendingOpen().value(QStringLiteral("fileKey")).toString(), path);

    // Otherwise it loads, as a make request after a make command.
    sent.clear();
    canvas()->replaceCanvas(false, true);
    QVERIFY(sentPayloads(sent, QStringLiteral("ReplaceCanvas")).isEmpty());
    QTRY_COMPARE(projects.count(), 1);
    // False marks the project as coming from makeProject(); the flag has to survive being stored
    // and replayed.
    QCOMPARE(projects.first().at(2).toBool(), false);
    // The entrance is read from the report text given to makeProject(), so this shows the stored
    // request kept that text as well as the path.
    QCOMPARE(projects.first().at(1).value<ProjectJsonInfo>().entrance, QStringLiteral("library"));
    QVERIFY(loader()->pendingOpen().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(design()->getShownElementDataList().size(), 2, 10000);
    emptyDesign();
}

void TestCanvasPage::autosaveRequestIsRelayedToTheLoader()
{
    startFrame();
    window()->initCanvasPage();
    QSignalSpy relayed(loader(), &KLCanvasCommon::sig_saveCurrCanvasProject);
    canvas()->saveCurrCanvasProject();
    QCOMPARE(relayed.count(), 1);
    // The relayed request carries the top left point of the current view, so that it can be stored
    // with the design.
    QCOMPARE(relayed.first().at(0).toPoint(), design()->getViewStart());
}

void TestCanvasPage::matChoiceOpensThePadSetting()
{
    startFrame();
    window()->initCanvasPage();
    QSignalSpy shown(loader(), &KLCanvasCommon::sig_showPadSetting);
    canvas()->showMaterialSetView({{0, true}}, {{0, QStringLiteral("fits")}}, true);
    QCOMPARE(shown.count(), 1);
    const QJsonObject json = QJsonDocument::fromJson(shown.first().at(0).toString().toUtf8()).object();
    QCOMPARE(json.value("hasprint").toBool(), true);
    QCOMPARE(json.value("data").toArray().size(), Common::Instance()->getBasePlateData().size());
    const int height = window()->height();
    // A window of at least 607 gets type 1, a lower one type 0. The default of -1 makes a missing
    // field fail, since 0 is a valid type.
    QCOMPARE(json.value("type").toInt(-1), height >= 607 ? 1 : 0);
    // The view stays 80 below the window's height and within a limit: 900 gives min(820, 650) =
    // 650, 700 gives min(620, 650) = 620, and 600 gives 520.
    QCOMPARE(json.value("height").toInt(), qMin(height - 80, height >= 607 ? 650 : 537));
}

// Making without a default mat opens the mat choice; its last mat,
// "Multiple", is offered for two make groups or two fill colours.
void TestCanvasPage::makeOffersTheMultipleMatForSeveralGroupsOrFills_data()
{
    QTest::addColumn<QStringList>("leaves");   // "cut type, fill" of each element
    QTest::addColumn<bool>("offered");
    QTest::newRow("one cut colour") << QStringList{"_ct_jc #FF0000", "_ct_jc #FF0000"} << false;
    // Colours are compared without regard to case, so these two count as one.
    QTest::newRow("one colour in two spellings") << QStringList{"_ct_jc #ff0000", "_ct_jc #FF0000"} << false;
    QTest::newRow("two cut colours") << QStringList{"_ct_jc #FF0000", "_ct_jc #00FF00"} << true;
    QTest::newRow("pen and cut") << QStringList{"_ct_hb #000000", "_ct_jc #FF0000"} << true;
    // Two fills matter between cut elements but not between pen elements, which stay together
    // whatever their colours.
    QTest::newRow("pens in two colours") << QStringList{"_ct_hb #FF0000", "_ct_hb #00FF00"} << false;
}

void TestCanvasPage::makeOffersTheMultipleMatForSeveralGroupsOrFills()
{
    QFETCH(QStringList, leaves);
    QFETCH(bool, offered);
    startFrame();
    window()->initCanvasPage();
    HttpTestServer server;   // the make reports the materials used
    QVERIFY(server.listen());
    server.setJsonReply("POST", QStringLiteral("/materialUse/collect"), QJsonObject{{"code", 200}});
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    Common* common = Common::Instance();
    const QList<STRUCT_BASE_PLATE_DATA> before = common->getBasePlateData();
    common->setBasePlateData({mat("General", 32, 32, QRectF(1, 1, 1, 1)), mat("Multiple", 32, 32, QRectF())});
    // No default mat is set, so that making has to ask for one and the choice view opens.
    common->setDefaultPlateData(-1);
    QList<ELEMENT_DATA> records;
    for (const QString& leaf : leaves) {
        ELEMENT_DATA record;
        record.type = SVG_ELEM_PATH;
        // The text is split at the first blank: "_ct_jc #FF0000" gives the cut type _ct_jc and the
        // fill #FF0000.
        record.attributes = {{"ctype", leaf.section(' ', 0, 0)}, {"fill", leaf.section(' ', 1)}};
        QPainterPath outline;
        // The number of records so far sets the offset, so the squares start at 0 and 30. With a
        // side of 28.35 they stay apart, and both together are small enough for the first mat.
        outline.addRect(30.0 * records.size(), 0, 28.35, 28.35);
        record.path = outline;
        record.outlinePath = outline;
        record.rotateCenter = outline.boundingRect().center();
        records << record;
    }
    QSignalSpy shown(loader(), &KLCanvasCommon::sig_showPadSetting);
    canvas()->dispatchMake(records);
    // The spy has recorded the choice already, so the mats go back before a failing check can
    // leave the test's list in place.
    common->setBasePlateData(before);
    QCOMPARE(shown.count(), 1);
    const QJsonArray mats =
        QJsonDocument::fromJson(shown.first().at(0).toString().toUtf8()).object().value("data").toArray();
    QCOMPARE(mats.size(), 2);
    QCOMPARE(mats.at(0).toObject().value("loseEfficacy").toBool(), false);   // the design fits the mat
    QCOMPARE(mats.at(1).toObject().value("loseEfficacy").toBool(), !offered);
    // The material report is still under way. Waiting until the manager has dropped its request
    // object keeps the local server, which ends with this function, alive until the reply has
    // arrived.
    QTRY_COMPARE(canvas()->findChildren<KLHttp*>().size(), 0);
}

void TestCanvasPage::chosenMatGoesOnToMaking_data()
{
    QTest::addColumn<int>("kind");   // as the mat page reports it
    QTest::addColumn<bool>("asDefault");
    QTest::addColumn<QString>("defaultKind");
    QTest::addColumn<bool>("sentOn");

    // Kind 3 finds the card mat, although it is third in the list and so at position 2: the kind
    // is matched, not the position.
    QTest::newRow("card mat, as default") << 3 << true << "Card" << true;
    // The mat is used for this one make, and the default stays General because the page did not
    // ask to keep the choice.
    QTest::newRow("no mat, not as default") << 0 << false << "General" << true;
    // The list holds no mat of kind 2. The default then stays as it was, even though the page
    // asked to change it.
    QTest::newRow("long mat, none of that kind: nothing sent") << 2 << true << "General" << false;
    QTest::newRow("negative kind") << -1 << false << "General" << false;
}

// The page reports the chosen mat's kind: the mat of that kind is made on,
// and a kind without a mat changes nothing.
void TestCanvasPage::chosenMatGoesOnToMaking()
{
    QFETCH(int, kind);
    QFETCH(bool, asDefault);
    QFETCH(QString, defaultKind);
    QFETCH(bool, sentOn);
    startFrame();
    window()->initCanvasPage();
    Common* common = Common::Instance();
    const QList<STRUCT_BASE_PLATE_DATA> before = common->getBasePlateData();
    common->setBasePlateData({mat(QStringLiteral("None"), 30, 30, QRectF()),
                              mat(QStringLiteral("General"), 30, 30, QRectF()),
                              mat(QStringLiteral("Card"), 30, 30, QRectF())});
    // The default starts as General, so the rows can tell a changed default from an untouched one.
    common->setDefaultPlateData(1);
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);

    loader()->slot_nextMaterialSet(kind, asDefault);

    QCOMPARE(common->getDefultPlateType(), defaultKind);
    QCOMPARE(sentPayloads(sent, QStringLiteral("onMakeViewType")),
             sentOn ? QStringList{QStringLiteral("0")} : QStringList());
    common->setBasePlateData(before);
}

void TestCanvasPage::guidePictureReachesTheCanvas()
{
    startFrame();
    window()->showCanvasView();
    emptyDesign();
    Common::Instance()->setGuideing(true);
    QSignalSpy images(loader(), &KLCanvasCommon::sigImageDatas);
    loader()->addImageToCanvas(QStringLiteral("guideSvg_1"), MaterialImage, QStringLiteral("guide/svg_1.svg"),
                               QStringLiteral("Circle"));
    QCOMPARE(images.count(), 1);
    // The picture's data leaves the loader during the call, but the element appears later, so it
    // is waited for. Guide mode stays on until cleanup() resets it.
    QTRY_VERIFY_WITH_TIMEOUT(!design()->getShownElementDataList().isEmpty(), 10000);
    emptyDesign();
}

// The class is declared in a .cpp file, so the moc output included below must follow it; without
// that include the Q_OBJECT code would be missing when linking.
FERROW_TEST_MAIN(TestCanvasPage)
#include "tst_canvaspage.moc"
