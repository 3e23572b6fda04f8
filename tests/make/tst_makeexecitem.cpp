/*
 * Drives single step items of the make page as a user would and compares their labels, tabs,
 * pressures and signals with fixed expectations. Each case builds its own MakeExecItem with a step
 * number, gives it what the case needs and reads the child widgets back through accessors. The
 * current machine is shared state in the Common singleton, so the cases that depend on it set it
 * before building the item. Cases that press or click show the item and wait for its window first.
 */
#include "loadtoolitem.h"
#include "makecutpressureslider.h"
#include "makeexecitem.h"
#include "makematerbutton.h"
#include "testmain.h"

#include "common.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The type text is the same for every record built here, so the cases tell materials apart by id,
// name and compatibility.
MATER_INFO material(int id, const QString& name, bool compatible = true)
{
    MATER_INFO info;
    info.id = id;
    info.localizedName = name;
    info.localizedMaterialType = QStringLiteral("Paper");
    info.isCompatible = compatible;
    return info;
}

// Replaces the current device in the process-wide Common instance. The value outlives the calling
// case, so a case that depends on series or connection has to set both itself.
void setMachine(const QString& series, bool connected)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.connected = connected;
    Common::Instance()->setCurrentDeviceData(device);
}

}

// The older step list's item: tab heights by content, the all-materials tab
// bouncing back, incompatible materials, pressures, pen hints and the start
// step's hint by series.
class TestMakeExecItem : public QObject
{
    Q_OBJECT
private slots:
    void noBookmarksShowsTheEmptyLabel();
    void tabHeightFollowsTheRows();
    void allMaterialsTabBouncesBack();
    // Qt Test calls the _data slot first to fill a table, then runs the slot of the same name once
    // per row.
    void pressesWithoutMachineOrOnIncompatible_data();
    void pressesWithoutMachineOrOnIncompatible();
    void incompatibleOnlyInBookmarks();
    void pressureDefaultsAndSettings();
    void penHintUsesBlackWithoutColour();
    void startStepHintBySeries_data();
    void startStepHintBySeries();
    void printStepCollapsesAndExpands();
};

void TestMakeExecItem::noBookmarksShowsTheEmptyLabel()
{
    MakeExecItem item(nullptr, 2);
    // The full list holds one material while the bookmark list is empty, so the empty label has to
    // depend on the bookmarks alone.
    item.setAllMaterials({{"Paper", {material(1, "Card")}}});
    item.setMaterials({});
    QVERIFY(item.emptyBookmarkLabel());
    QVERIFY(item.bookmarkButtons().isEmpty());
    QCOMPARE(item.tabWidget()->height(), item.tabWidget()->tabBar()->sizeHint().height() + 100);
}

void TestMakeExecItem::tabHeightFollowsTheRows()
{
    MakeExecItem item(nullptr, 2);
    QList<MATER_INFO> popular;
    for (int i = 0; i < 9; ++i)
        popular << material(i, QStringLiteral("M%1").arg(i));
    item.updateMaterials(popular);
    item.tabWidget()->setCurrentIndex(1);
    const int bar = item.tabWidget()->tabBar()->sizeHint().height();
    // Nine buttons make three rows: 3 * 80 for the rows, 2 * 36 for the gaps between them and 20
    // extra, so 332 plus the tab bar's height.
    QCOMPARE(item.tabWidget()->height(), 3 * 80 + 2 * 36 + bar + 20);
}

void TestMakeExecItem::allMaterialsTabBouncesBack()
{
    MakeExecItem item(nullptr, 2);
    item.tabWidget()->setCurrentIndex(1);
    // The spy starts after the move to tab 1, so it counts just what the request for tab 2 causes:
    // one signal, with tab 1 current again at the end.
    QSignalSpy changed(&item, &MakeExecItem::sig_materTypeChanged);
    item.tabWidget()->setCurrentIndex(2);
    QCOMPARE(item.tabWidget()->currentIndex(), 1);
    QCOMPARE(changed.size(), 1);
}

void TestMakeExecItem::pressesWithoutMachineOrOnIncompatible_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("taken");
    // A press selects the material when both flags are true. The other rows switch off one flag at
    // a time, so each condition is shown to block by itself.
    QTest::newRow("connected, compatible") << true << true << true;
    QTest::newRow("no machine") << false << true << false;
    QTest::newRow("incompatible") << true << false << false;
}

void TestMakeExecItem::pressesWithoutMachineOrOnIncompatible()
{
    QFETCH(bool, connected);
    QFETCH(bool, compatible);
    QFETCH(bool, taken);
    setMachine(QStringLiteral("Nova Notch Max"), connected);
    MakeExecItem item(nullptr, 2);
    item.setAllMaterials({{"Paper", {material(1, "Card", compatible)}}});
    item.setMaterials({material(1, "Card", compatible)});
    QSignalSpy checked(&item, &MakeExecItem::sig_materChecked);
    QSignalSpy clicked(&item, &MakeExecItem::sig_itemClicked);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QTest::mousePress(item.bookmarkButtons().value("Card"), Qt::LeftButton);
    // The checked signal comes even when the material is refused, so its count says nothing about
    // acceptance. A refused press leaves the current id at -1; an accepted one gives id 1 and a
    // title ending in the name.
    QCOMPARE(checked.size(), 1);
    QCOMPARE(item.currentMaterial().id, taken ? 1 : -1);
    QCOMPARE(item.stepTitle()->text().endsWith(QLatin1String("Card")), taken);
    // the press goes on to the item
    QCOMPARE(clicked.size(), 1);
    // The arguments are the step number given to the constructor and a flag: false for this press,
    // true for the print step's expand button.
    QCOMPARE(clicked.first().at(0).toInt(), 2);
    QCOMPARE(clicked.first().at(1).toBool(), false);
}

void TestMakeExecItem::incompatibleOnlyInBookmarks()
{
    MakeExecItem item(nullptr, 2);
    // The popular list drops the incompatible entry, while the bookmark list set next keeps it.
    item.updateMaterials({material(1, "Good"), material(2, "Bad", false)});
    item.setMaterials({material(2, "Bad", false)});
    QCOMPARE(item.popularButtons().keys(), QStringList{"Good"});
    QCOMPARE(item.bookmarkButtons().keys(), QStringList{"Bad"});
    // Starring goes by name, yet the incompatible bookmark's star icon path stays empty.
    item.setMaterStore("Bad", true);
    QCOMPARE(item.bookmarkButtons().value("Bad")->starIcon(), QString());
    item.setMaterStore("Good", true);
}

void TestMakeExecItem::pressureDefaultsAndSettings()
{
    MakeExecItem item(nullptr, 2);
    // With tool 0 and no material the pressure falls back to 650; the pen entry of the material
    // set below then replaces it with 700.
    item.setTool(0, QStringLiteral("red"));
    QCOMPARE(item.pressureValue(), 650);
    MATER_PAINTBRUSHCONFIG_INFO pen;
    pen.defaultCutPressure = 700;
    MATER_INFO withPen = material(3, "Inked");
    withPen.supportPaintingBrushConfigList = {pen};
    item.setCurrentMaterial(withPen);
    QCOMPARE(item.pressureValue(), 700);
    // The item is not shown in this case, so isVisible() would be false in any state. isHidden()
    // reads the frame's own flag.
    QVERIFY(!item.pressureFrame()->isHidden());

    MATER_KNIFECONFIG_INFO first;
    first.minCutPressure = 600;
    first.maxCutPressure = 900;
    first.defaultCutPressure = 640;
    // The two blade configs differ in the default pressure alone. With tool 1 the last entry of
    // the list wins, so 810 is expected and not 640.
    MATER_KNIFECONFIG_INFO last = first;
    last.defaultCutPressure = 810;
    MATER_INFO blades = material(4, "Thick");
    blades.supportKnifeConfigList = {first, last};
    item.setTool(1, QString());
    item.setCurrentMaterial(blades);
    QCOMPARE(item.pressureValue(), 810);
    // Step data carrying one config takes over from the material's choice, so the value goes from
    // 810 to 640.
    item.setStepData(1, QVariant::fromValue(first));
    QCOMPARE(item.slider()->value(), 640.0f);
    // A default-built material acts as a reset: the title returns to its prompt and the pressure
    // frame is hidden.
    item.setCurrentMaterial(MATER_INFO());
    QCOMPARE(item.stepTitle()->text(), MakeExecItem::tr("cut_MaterSet"));
    QVERIFY(item.pressureFrame()->isHidden());
}

void TestMakeExecItem::penHintUsesBlackWithoutColour()
{
    MakeExecItem item(nullptr, 3);
    item.setTool(0, QString());
    QVERIFY(item.toolHint(0)->textLabel()->text().contains(MakeExecItem::tr("black")));
    QCOMPARE(item.toolHintPicture(), QStringLiteral(":/images/Make_icon/pen.png"));
    item.setTool(1, QString());
    QCOMPARE(item.toolHint(0)->textLabel()->text(), MakeExecItem::tr("Loading fine cutting heads in the clamp"));
    // Tool 5 gets the general tool picture even though a colour text is passed with it.
    item.setTool(5, QStringLiteral("x"));
    QCOMPARE(item.toolHintPicture(), QStringLiteral(":/images/Make_icon/tool.png"));
    QCOMPARE(item.toolHint(1)->textLabel()->text(), MakeExecItem::tr("Adding materials to the machine"));
}

void TestMakeExecItem::startStepHintBySeries_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("hint");
    QTest::newRow("the series without hint") << "Flint Notch Mini" << false;
    QTest::newRow("another series") << "Nova Notch Max" << true;
}

void TestMakeExecItem::startStepHintBySeries()
{
    QFETCH(QString, series);
    QFETCH(bool, hint);
    // The machine is disconnected in both rows, so the series alone decides whether the hint has
    // text.
    setMachine(series, false);
    MakeExecItem item(nullptr, 4);
    QCOMPARE(!item.startHint()->text().isEmpty(), hint);
    QSignalSpy clicked(&item, &MakeExecItem::sig_itemClicked);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    // The press lands on the item itself. Step 4 reports no click for it, unlike step 2 with its
    // material press.
    QTest::mousePress(&item, Qt::LeftButton);
    QCOMPARE(clicked.size(), 0);
}

void TestMakeExecItem::printStepCollapsesAndExpands()
{
    MakeExecItem item(nullptr, 1);
    item.setSizeInfo(21.5f, 29.7f, QStringLiteral("A4"));
    QVERIFY(item.sizeLabel()->text().contains(QLatin1String("21.5")));
    QVERIFY(item.sizeLabel()->text().endsWith(QLatin1String("(A4)")));
    item.updateSizeUnit(true);
    QVERIFY(item.sizeLabel()->text().contains(MakeExecItem::tr("cut_Inch")));
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    item.printedButton()->click();
    QVERIFY(item.contentFrame()->isHidden());
    QVERIFY(item.expandButton()->isVisible());
    // Created after the collapse, so the count of one belongs to the expand click.
    QSignalSpy clicked(&item, &MakeExecItem::sig_itemClicked);
    item.expandButton()->click();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(1).toBool(), true);
    QVERIFY(!item.expandButton()->isVisible());
}

FERROW_TEST_MAIN(TestMakeExecItem)
#include "tst_makeexecitem.moc"
