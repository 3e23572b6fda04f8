// The blade-pressure calibration page in a real window (xvfb) with its
// bridge and the material server on loopback: the network error and its
// reload, a library of custom materials only, the default vinyl preselected,
// a material without the fine blade unable to start, a search without
// matches and its reset, and no return button in the alignment flow.
#include "calibrationresources.h"
#include "fixtures.h"
#include "httptestserver.h"
#include "quickitems.h"
#include "testmain.h"

#include "calibridge.h"
#include "commonqml.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "uisignalmanager.h"

#include "common.h"
#include "devicemanager.h"
#include "klconfigmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

namespace {

// Builds one material as the server lists it, with exactly one knife entry. Without the fine blade
// the list is not empty but holds a deep blade with no pressures, so the page has to look for the
// right knife and not just for a knife.
QJsonObject material(int id, int type, const QString& name, bool fineBlade)
{
    QJsonArray knives;
    if (fineBlade) {
        // The server's blade settings name their material.
        knives.append(QJsonObject{{"knifeName", "cut_fine_blade"}, {"knifeCode", "Base"}, {"materialId", id},
                                  {"defaultCutPressure", 100},
                                  {"minCutPressure", 0}, {"maxCutPressure", 1000}, {"defaultCutTimes", 1}});
    } else {
        knives.append(QJsonObject{{"knifeName", "cut_deep_blade"}, {"knifeCode", "Base"}});
    }
    return {{"id", id},
            {"materialId", id},
            {"materialTypeId", type},
            {"localizedName", name},
            {"isCompatible", true},
            {"supportSubplateCodeList", QJsonArray{"GeneralBasePlate"}},
            {"supportKnifeConfigList", knives}};
}

// One group of type 1 whose order the tests rely on: index 0 is id 20, index 1 is id 77 (the
// preselected default), index 2 is the felt without a fine blade. Reordering or adding materials
// changes the expected indexes and counts.
QJsonObject library()
{
    return {{"code", 200},
            {"data", QJsonArray{QJsonObject{{"materialTypeId", 1},
                                            {"localizedMaterialType", "Vinyl"},
                                            {"sourceMaterialVOList",
                                             QJsonArray{material(20, 1, "Matte vinyl", true),
                                                        material(77, 1, "Glossy vinyl", true),
                                                        material(78, 1, "Thick felt", false)}}}}}};
}

// A library of one group whose materials show the pictures (empty: none).
QJsonObject libraryWithPictures(const QStringList& pictures)
{
    QJsonArray materials;
    // Ids count up from 30, so three pictures give the materials 30, 31 and 32, all with the fine
    // blade.
    for (int i = 0; i < pictures.size(); ++i) {
        QJsonObject m = material(30 + i, 1, QStringLiteral("Vinyl %1").arg(i), true);
        // An empty entry leaves the key out of the record altogether instead of sending an empty
        // address.
        if (!pictures.at(i).isEmpty())
            m.insert(QStringLiteral("imgFileUrl"), pictures.at(i));
        materials.append(m);
    }
    return {{"code", 200},
            {"data", QJsonArray{QJsonObject{{"materialTypeId", 1},
                                            {"localizedMaterialType", "Vinyl"},
                                            {"sourceMaterialVOList", materials}}}}};
}

// Custom materials come as a flat array, not in groups like those of library(). Their type -29 is
// also the id that customOnlyLibrary() expects on their tab.
QJsonObject customs()
{
    return {{"code", 200}, {"data", QJsonArray{material(5, -29, "My paper", true), material(6, -29, "My card", true)}}};
}

}

// Qt Test runs the private slots in the order of declaration, with init() and cleanup() around
// each run, data rows included. The tests share the page's numbers: currentStackIndex 0 is the
// material list, 1 the step before calibration, 4 the alignment pressure, 5 the step before the
// alignment cut; manualIndex is -1 for no notice, 2 for no matches, 3 for the network error.
class TestCalicationPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void networkErrorOffersReload();
    void customOnlyLibrary();
    void withoutAServiceTheBuiltInMaterialsServe();
    void defaultVinylPreselected();
    void materialWithoutTheFineBladeCannotStart();
    void searchWithoutMatchesAndItsReset();
    void noReturnButtonInTheAlignmentFlow();
    void pressureTipOnTheQuestionMark();
    void skeletonPulsesWhileLoading();
    void cardPictureOpensTheViewer();
    void hoverMarksOnlyOnceTheGridHasSettled();
    void guideCardsShowTheirPictures_data();
    void guideCardsShowTheirPictures();
    void greyedStartSaysWhy_data();
    void greyedStartSaysWhy();

private:
    void load(bool align = false);
    // Searches the page's object tree by objectName and gives null when nothing matches. The names
    // in the QML files are therefore part of what these tests depend on.
    QQuickItem* item(const char* name) const
    {
        return m_view->rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    // Runs a function of the page's root object by name. QML functions take and return QVariant,
    // so both the argument and the result must be passed as exactly that type. An invalid argument
    // stands for none, which selects the overload without parameters; an unknown name only gives a
    // Qt warning and an invalid result.
    QVariant call(const char* function, const QVariant& argument = QVariant())
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(m_view->rootObject(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(m_view->rootObject(), function, Q_RETURN_ARG(QVariant, result));
        return result;
    }
    int shownCount() const { return m_view->rootObject()->property("shownItems").toList().size(); }
    QList<QQuickItem*> cards() const
    {
        QList<QQuickItem*> found = itemsNamed(item("materialGrid"), QStringLiteral("materialCard"));
        // The item tree need not follow the model's order, so the cards are sorted by their index.
        // Callers can then take at(0) as the first material shown.
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        return found;
    }
    // Clicks the centre of the item, converted from its own coordinates to the window's. The item
    // must already be laid out, which is why tests call waitForFrame() before clicking a card.
    void click(QQuickItem* it)
    {
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                          it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    }
    void waitForFrame()
    {
        // The spy is set up before the update is requested, so the frame cannot be swapped
        // unnoticed. update() asks for a frame even if nothing on the page has changed; without it
        // the wait could run out on a still page.
        QSignalSpy drawn(m_view.get(), &QQuickWindow::frameSwapped);
        m_view->update();
        QVERIFY(drawn.wait());
    }

    // The view holds the bridge as a plain pointer. Declared in this order, the members are also
    // destroyed view first, the same order as in cleanup().
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<CaliBridge> m_bridge;
    std::unique_ptr<QQuickView> m_view;
};

// Runs once, before any page is loaded: the QML types and resources must be there when the page's
// imports and images are resolved. The English locale is fixed because several tests compare the
// displayed sentences.
void TestCalicationPage::initTestCase()
{
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    UISignalManager::instance()->setLocale(QStringLiteral("en"));
    ensureCommonQmlResources();
    ensureCalibrationResources();
}

// Each test gets its own server, so neither replies nor recorded requests carry over. The hosts
// live in a singleton and are set anew every time, which also undoes the empty hosts of
// withoutAServiceTheBuiltInMaterialsServe().
void TestCalicationPage::init()
{
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    for (const char* name : {"api", "apiNoSsl"})
        Kalvo::KLConfigManager::instance()->setHost(QLatin1String(name), m_server->baseUrl());
    m_bridge = std::make_unique<CaliBridge>();
    m_bridge->setLogin(true);
}

// The view goes first, since its bindings still refer to the bridge; the bridge goes before the
// server it has been talking to.
void TestCalicationPage::cleanup()
{
    m_view.reset();
    m_bridge.reset();
    m_server.reset();
}

// Opens the page in a real window and resets it. A plate handed to the bridge beforehand is what
// puts the page into the alignment flow. The materials are requested by the tests themselves
// through initAllMaterial, after they have set the replies.
void TestCalicationPage::load(bool align)
{
    if (align) {
        STRUCT_BASE_PLATE_DATA mat;
        mat.plateType = QStringLiteral("General");
        mat.plateWidth = 32.5;
        mat.plateHeight = 32.5;
        m_bridge->setAlignPlate(mat);
    }
    m_view = std::make_unique<QQuickView>();
    // Set before the source, so that the page's bindings find the bridge when they are first
    // evaluated.
    m_view->rootContext()->setContextProperty(QStringLiteral("CailBridge"), m_bridge.get());
    m_view->setSource(QUrl(QStringLiteral("qrc:/calication/Calication.qml")));
    // The message may be evaluated even when the check passes, so the empty error list has to be
    // handled before first() is called.
    QVERIFY2(m_view->status() == QQuickView::Ready,
             qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    call("reset");
}

void TestCalicationPage::networkErrorOffersReload()
{
    // Both lists fail, in the HTTP status as well as in the code inside the body.
    m_server->setJsonReply("POST", "/material/queryAllList", {{"code", 500}}, 500);
    m_server->setJsonReply("POST", "/customMaterial/queryList", {{"code", 500}}, 500);
    load();
    call("initAllMaterial");
    QTRY_COMPARE(m_view->rootObject()->property("manualIndex").toInt(), 3);
    QVERIFY(item("networkError")->isVisible());
    QVERIFY(!item("materialGrid")->isVisible());
    QVERIFY(m_bridge->load_cutPress(1, 20) == 0);   // nothing saved

    // The replies are replaced while the error is showing. The same page then has to recover by
    // its own button, without being loaded again.
    m_server->setJsonReply("POST", "/material/queryAllList", library());
    m_server->setJsonReply("POST", "/customMaterial/queryList", {{"code", 200}, {"data", QJsonArray()}});
    QQuickItem* reload = item("reloadButton");
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      reload->mapToScene(QPointF(reload->width() / 2, reload->height() / 2)).toPoint());
    QTRY_COMPARE(shownCount(), 3);
    QVERIFY(item("materialGrid")->isVisible());
    QCOMPARE(m_view->rootObject()->property("manualIndex").toInt(), -1);
}

// No service set up: the page lists the program's own materials, a click
// picks one (none is refused as "only for" another tool) and its test cut
// starts with the fine blade's pressures.
void TestCalicationPage::withoutAServiceTheBuiltInMaterialsServe()
{
    // init() has pointed both hosts at the loopback server; emptying them before load() is what
    // makes this the case without a service.
    for (const char* name : {"api", "apiNoSsl"})
        Kalvo::KLConfigManager::instance()->setHost(QLatin1String(name), QString());
    m_bridge->setLogin(false);
    Common::Instance()->setCurrentDeviceData([] {
        Kalvo::KL_DEVICE_DATA device;
        device.connected = true;
        return device;
    }());
    load();
    call("initAllMaterial");
    // Waits for loading to end first. Checked earlier, a manualIndex other than 3 would prove
    // nothing, as the error might still be on its way.
    QTRY_VERIFY(!m_view->rootObject()->property("isLoading").toBool());
    QVERIFY(m_view->rootObject()->property("manualIndex").toInt() != 3);
    QStringList titles;
    for (const QVariant& tab : m_view->rootObject()->property("tabList").toList())
        titles << tab.toMap().value(QStringLiteral("title")).toString();
    QCOMPARE(titles.size(), 3);
    QTRY_COMPARE(shownCount(), 1);
    QCOMPARE(m_view->rootObject()->property("shownItems").toList().first().toMap().value("title").toString(),
             QStringLiteral("Card stock"));
    waitForFrame();
    QList<QQuickItem*> shown;
    // The macro evaluates the whole expression again on each try, so the list is fetched afresh
    // until the grid has created its card. The last fetch stays in shown for the click below.
    QTRY_COMPARE((shown = cards()).size(), 1);
    click(shown.first());
    QTRY_COMPARE(m_view->rootObject()->property("selectedIndex").toInt(), 0);
    // The signal is the sign that the bridge accepted the test cut, so the spy must exist before
    // startTestCut is called.
    QSignalSpy started(m_bridge.get(), &CaliBridge::canStartCalirate);
    call("nextFromMaterials");
    QCOMPARE(m_view->rootObject()->property("currentStackIndex").toInt(), 1);
    m_bridge->setCanNext(true);
    call("startTestCut");
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_bridge->calibrationMaterial().materialId, 7);
    QCOMPARE(m_bridge->sentPressures().first(), 440);   // 500 - 60
}

void TestCalicationPage::customOnlyLibrary()
{
    // An empty list with code 200 is a valid answer and not an error: the page simply has no tab
    // for it.
    m_server->setJsonReply("POST", "/material/queryAllList", {{"code", 200}, {"data", QJsonArray()}});
    m_server->setJsonReply("POST", "/customMaterial/queryList", customs());
    load();
    call("initAllMaterial");
    QTRY_COMPARE(shownCount(), 2);
    const QVariantList tabs = m_view->rootObject()->property("tabList").toList();
    QCOMPARE(tabs.size(), 1);
    QCOMPARE(tabs.first().toMap().value(QStringLiteral("materialTypeId")).toInt(), -29);
    // The tab bar has a model object of its own beside the page's tabList, so its count is checked
    // separately.
    QObject* tabModel = item("tabBar")->property("model").value<QObject*>();
    QCOMPARE(tabModel->property("count").toInt(), 1);
    // Outside the alignment flow the return button shows.
    QVERIFY(item("returnButton")->isVisible());
}

void TestCalicationPage::defaultVinylPreselected()
{
    // The setting arrives as the string "77", while the page is expected to hold it as the number
    // 77.
    m_server->setJsonReply("GET", "/config/queryByKey", {{"code", 200}, {"data", QJsonObject{{"configValue", "77"}}}});
    m_server->setJsonReply("POST", "/material/queryAllList", library());
    m_server->setJsonReply("POST", "/customMaterial/queryList", customs());
    load(true);
    call("queryAlignMaterial");
    // The default must have arrived before the materials are requested, because the preselection
    // happens as they load.
    QTRY_COMPARE(m_view->rootObject()->property("alignDefaultIndex").toInt(), 77);
    call("initAllMaterial");
    QTRY_COMPARE(m_bridge->selectIndex().toMap().value(QStringLiteral("id")).toInt(), 77);
    QCOMPARE(m_bridge->selectIndex().toMap().value(QStringLiteral("materialTypeId")).toInt(), 1);
    // The vinyl tab loads (after the custom one) with the glossy card chosen.
    QTRY_COMPARE(m_view->rootObject()->property("currentTab").toInt(), 1);
    // The index counts within the tab: in library() the matte vinyl is 0 and the glossy one, id
    // 77, is 1.
    QCOMPARE(m_view->rootObject()->property("selectedIndex").toInt(), 1);
    QVERIFY(item("nextButton")->isEnabled());
    // The prepared reply is set for the path alone, whatever key is asked for. Only the recorded
    // requests show that the page asked for default_vinyl.
    bool sawQuery = false;
    for (const HttpTestServer::Request& request : m_server->requests())
        sawQuery = sawQuery || request.path.contains(QLatin1String("configKey=default_vinyl"));
    QVERIFY(sawQuery);
}

void TestCalicationPage::materialWithoutTheFineBladeCannotStart()
{
    m_server->setJsonReply("POST", "/material/queryAllList", library());
    m_server->setJsonReply("POST", "/customMaterial/queryList", {{"code", 200}, {"data", QJsonArray()}});
    Common::Instance()->setCurrentDeviceData([] {
        Kalvo::KL_DEVICE_DATA device;
        device.connected = true;
        return device;
    }());
    load();
    call("initAllMaterial");
    QTRY_COMPARE(shownCount(), 3);
    QSignalSpy started(m_bridge.get(), &CaliBridge::canStartCalirate);
    m_view->rootObject()->setProperty("selectedIndex", 2);   // the felt: no fine blade
    call("nextFromMaterials");
    QCOMPARE(m_view->rootObject()->property("currentStackIndex").toInt(), 1);
    m_bridge->setCanNext(true);
    // The button is enabled even for the felt, since it follows the bridge's canNext. The refusal
    // comes from startTestCut, which is why the test counts signals and not the button's state.
    QTRY_VERIFY(item("startButton")->isEnabled());
    call("startTestCut");
    QCOMPARE(started.count(), 0);

    // With the fine blade the test cut starts.
    call("returnClicked");
    QCOMPARE(m_view->rootObject()->property("currentStackIndex").toInt(), 0);
    m_view->rootObject()->setProperty("selectedIndex", 0);
    call("nextFromMaterials");
    // canNext is still true from the first attempt, so only the material differs now. The spy was
    // not cleared either: a total of 1 means the felt added nothing.
    call("startTestCut");
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_bridge->calibrationMaterial().materialId, 20);
}

void TestCalicationPage::searchWithoutMatchesAndItsReset()
{
    m_server->setJsonReply("POST", "/material/queryAllList", library());
    m_server->setJsonReply("POST", "/customMaterial/queryList", customs());
    load();
    call("initAllMaterial");
    QTRY_COMPARE(shownCount(), 2);   // the custom tab first
    // The search ignores case and covers all tabs, not just the custom one being shown. It goes by
    // the material's own name: "Matte vinyl" and "Glossy vinyl" match, "Thick felt" does not,
    // although its group is called Vinyl. The custom tab also has two materials, so the hidden tab
    // bar is what shows that the search is in effect.
    call("searchFor", QStringLiteral("VINYL"));
    QCOMPARE(shownCount(), 2);
    QVERIFY(!item("tabBar")->isVisible());
    call("searchFor", QStringLiteral("leather"));
    QCOMPARE(shownCount(), 0);
    QCOMPARE(m_view->rootObject()->property("manualIndex").toInt(), 2);
    QVERIFY(item("noData")->isVisible());
    // A search of nothing but spaces counts as no search. It brings back the custom tab with its
    // two materials and clears the notice.
    call("searchFor", QStringLiteral("  "));
    QCOMPARE(shownCount(), 2);
    QCOMPARE(m_view->rootObject()->property("manualIndex").toInt(), -1);
    QVERIFY(item("tabBar")->isVisible());
}

void TestCalicationPage::noReturnButtonInTheAlignmentFlow()
{
    m_server->setJsonReply("POST", "/material/queryAllList", library());
    m_server->setJsonReply("POST", "/customMaterial/queryList", customs());
    // The custom tab comes first here too, hence two materials. With the return button hidden, the
    // close button must still offer a way out.
    load(true);
    call("initAllMaterial");
    QTRY_COMPARE(shownCount(), 2);
    QVERIFY(!item("returnButton")->isVisible());
    QVERIFY(item("closeButton")->isVisible());
}

// The alignment tool's pressure has the settings' question mark, whose tip
// holds the translated advice.
void TestCalicationPage::pressureTipOnTheQuestionMark()
{
    m_server->setJsonReply("POST", "/material/queryAllList", library());
    m_server->setJsonReply("POST", "/customMaterial/queryList", customs());
    load(true);
    call("initAllMaterial");
    QTRY_COMPARE(shownCount(), 2);
    m_view->rootObject()->setProperty("selectedIndex", 0);
    call("nextFromMaterials");
    // In the alignment flow the same call leads to the pressure step, index 4, and not to index 1
    // as in calibration.
    QCOMPARE(m_view->rootObject()->property("currentStackIndex").toInt(), 4);
    QQuickItem* prompter = item("pressurePrompter");
    QVERIFY(prompter);
    QTRY_VERIFY(prompter->isVisible());
    // The step's place in the page is known once a frame is drawn.
    waitForFrame();
    // Relies on the question mark's picture being the first child of the prompter.
    QQuickItem* icon = prompter->childItems().first();
    QCOMPARE(icon->property("status").toInt(), 1);   // the picture is there: Image.Ready
    QVERIFY(!prompter->property("tipShown").toBool());
    QTest::mouseMove(m_view.get(), prompter->mapToScene(QPointF(9, 9)).toPoint());
    QTRY_VERIFY(prompter->property("tipShown").toBool());
    QObject* text = prompter->findChild<QObject*>(QStringLiteral("tipContent"));
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(),
             QStringLiteral("Raise the pressure if the blade does not cut through."));
    // A corner of the window well away from the icon, so that the tip has to close again.
    QTest::mouseMove(m_view.get(), QPoint(5, 5));
    QTRY_VERIFY(!prompter->property("tipShown").toBool());
}

// While the materials load, eight placeholders pulse between 0.6 and 1.0.
void TestCalicationPage::skeletonPulsesWhileLoading()
{
    load();
    QQuickItem* skeleton = item("skeleton");
    QVERIFY(skeleton->isVisible());
    QVERIFY(!item("materialGrid")->isVisible());
    const QList<QQuickItem*> placeholders = itemsNamed(skeleton, QStringLiteral("skeletonCard"));
    QCOMPARE(placeholders.size(), 8);
    QQuickItem* first = placeholders.first();
    // Cards 0 and 3 share a row and card 4 lies below them, which pins the layout to four columns.
    QCOMPARE(first->y(), placeholders.at(3)->y());   // four a row
    QVERIFY(placeholders.at(4)->y() > first->y());
    QTRY_VERIFY(first->opacity() < 0.65);
    QTRY_VERIFY(first->opacity() > 0.95);
    // From the top it fades back down, not in one jump.
    QTRY_VERIFY(first->opacity() < 0.9);
    // Takes a sample on the way down and expects a further drop soon after. With 0.85 sampled, the
    // opacity must fall below 0.83 within 400 ms. A pulse that jumped from 1.0 straight to 0.6
    // would already fail the check against 0.65.
    const qreal falling = first->opacity();
    QVERIFY(falling > 0.65);
    QTRY_VERIFY_WITH_TIMEOUT(first->opacity() < falling - 0.02, 400);
    QTRY_VERIFY(first->opacity() < 0.65);
    QVERIFY(first->opacity() >= 0.6);

    // The replies are set only now, after the pulse has been watched, so that the loading state
    // lasts as long as the checks need it.
    m_server->setJsonReply("POST", "/material/queryAllList", library());
    m_server->setJsonReply("POST", "/customMaterial/queryList", {{"code", 200}, {"data", QJsonArray()}});
    call("initAllMaterial");
    QTRY_VERIFY(!skeleton->isVisible());
    QVERIFY(item("materialGrid")->isVisible());
}

// A card with a picture offers the viewer at 90 % of the page, which a click
// closes; a card without one, or whose picture does not load, shows the
// placeholder and no viewer button.
void TestCalicationPage::cardPictureOpensTheViewer()
{
    // Must live until the end of the test, because the picture is deleted together with the
    // directory.
    QTemporaryDir dir;
    const QString picture = Fixtures::writeImage(dir.path(), QStringLiteral("felt.png"),
                                                 Fixtures::makeImage(QSize(64, 40), Qt::white, Qt::red));
    QVERIFY(!picture.isEmpty());
    const QString url = QUrl::fromLocalFile(picture).toString();
    // A well-formed address of a file that was never written, so the card only finds out by trying
    // to load it.
    const QString missing = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png"))).toString();
    m_server->setJsonReply("POST", "/material/queryAllList", libraryWithPictures({url, QString(), missing}));
    m_server->setJsonReply("POST", "/customMaterial/queryList", {{"code", 200}, {"data", QJsonArray()}});
    load();
    call("initAllMaterial");
    QTRY_COMPARE(shownCount(), 3);
    QList<QQuickItem*> shown;
    QTRY_COMPARE((shown = cards()).size(), 3);
    const auto pictureOf = [](QQuickItem* card) {
        return itemsNamed(card, QStringLiteral("cardPicture")).first()->property("source").toUrl().toString();
    };
    const auto lookOf = [](QQuickItem* card) { return itemsNamed(card, QStringLiteral("lookButton")).first(); };
    const QString placeholder = QStringLiteral("qrc:/images/calication/placehold.png");
    // The failed load is reported after the card is created, so this one is waited for. Once it
    // has settled, the other two can be compared directly.
    QTRY_COMPARE(pictureOf(shown.at(2)), placeholder);
    QCOMPARE(pictureOf(shown.at(0)), url);
    QCOMPARE(pictureOf(shown.at(1)), placeholder);
    QVERIFY(lookOf(shown.at(0))->isVisible());
    QVERIFY(!lookOf(shown.at(1))->isVisible());
    QVERIFY(!lookOf(shown.at(2))->isVisible());

    waitForFrame();
    click(lookOf(shown.at(0)));
    // Looked up as a plain QObject, since item() finds only objects that are QQuickItems.
    QObject* viewer = m_view->rootObject()->findChild<QObject*>(QStringLiteral("pictureViewer"));
    QVERIFY(viewer);
    QTRY_VERIFY(viewer->property("opened").toBool());
    QCOMPARE(viewer->property("width").toReal(), m_view->rootObject()->width() * 0.9);
    QCOMPARE(viewer->property("height").toReal(), m_view->rootObject()->height() * 0.9);
    QQuickItem* big = viewer->findChild<QQuickItem*>(QStringLiteral("viewerPicture"));
    QVERIFY(big);
    QCOMPARE(big->property("source").toUrl().toString(), url);
    QTRY_COMPARE(big->property("status").toInt(), 1);   // Image.Ready
    // The viewer button does not choose the card.
    QCOMPARE(m_view->rootObject()->property("selectedIndex").toInt(), -1);
    // The click lands on the picture itself, so it is the picture, and not just the area around
    // it, that has to close the viewer.
    click(big);
    QTRY_VERIFY(!viewer->property("visible").toBool());
}

// A pointer resting where the grid appears marks no card until 200 ms later.
void TestCalicationPage::hoverMarksOnlyOnceTheGridHasSettled()
{
    m_server->setJsonReply("POST", "/material/queryAllList", library());
    m_server->setJsonReply("POST", "/customMaterial/queryList", {{"code", 200}, {"data", QJsonArray()}});
    load();
    call("initAllMaterial");
    QList<QQuickItem*> shown;
    QTRY_COMPARE((shown = cards()).size(), 3);
    waitForFrame();
    QQuickItem* card = shown.first();
    QQuickItem* grid = item("materialGrid");
    // Taken only after a frame has been drawn, when the card's place in the window is final. The
    // same point is used again once the grid has come back.
    const QPoint onCard = card->mapToScene(QPointF(30, 30)).toPoint();
    QTest::mouseMove(m_view.get(), onCard);
    QTRY_VERIFY(card->property("marked").toBool());
    QCOMPARE(card->property("border").value<QObject*>()->property("width").toInt(), 2);

    // The grid goes and comes back under the pointer.
    QTest::mouseMove(m_view.get(), QPoint(2, 2));
    // The mark has to be gone before the grid is hidden, otherwise the later check could see a
    // leftover from the first hover.
    QTRY_VERIFY(!card->property("marked").toBool());
    // Switching isLoading by hand hides and shows the grid without a new request, so the cards
    // already found stay valid.
    m_view->rootObject()->setProperty("isLoading", true);
    QVERIFY(!grid->isVisible());
    m_view->rootObject()->setProperty("isLoading", false);
    QVERIFY(grid->isVisible());
    QTest::mouseMove(m_view.get(), onCard);
    // The card's mouse area is recognised by its hoverEnabled property, as it is not looked up by
    // name.
    QObject* area = nullptr;
    for (QObject* child : card->children()) {
        if (child->property("hoverEnabled").toBool())
            area = child;
    }
    QVERIFY(area);
    // The area already reports the pointer while the card is unmarked. This shows that the mark is
    // being held back and that the pointer has not simply missed the card. These checks must run
    // before the 200 ms are over.
    QVERIFY(area->property("containsMouse").toBool());
    QVERIFY(!card->property("marked").toBool());
    QCOMPARE(card->property("border").value<QObject*>()->property("width").toInt(), 1);
    // No further mouse movement is sent: the mark has to appear by itself under the resting
    // pointer.
    QTRY_VERIFY(card->property("marked").toBool());
}

// Each row gives the stack index to open, the objectName of the step's column and the number of
// pictures it must show.
void TestCalicationPage::guideCardsShowTheirPictures_data()
{
    QTest::addColumn<int>("stackIndex");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("cards");
    QTest::newRow("before calibration") << 1 << "beforeStep" << 2;
    QTest::newRow("before the alignment cut") << 5 << "alignBeforeStep" << 3;
}

// Each card of a guide step shows its picture, loaded and drawn at its size.
void TestCalicationPage::guideCardsShowTheirPictures()
{
    QFETCH(int, stackIndex);
    QFETCH(QString, step);
    QFETCH(int, cards);
    load();
    call("setStackIndex", stackIndex);
    QQuickItem* column = item(step.toLatin1().constData());
    // The column is looked up once, so the wait is for its visibility only; a missing column fails
    // here instead of crashing below.
    QTRY_VERIFY(column && column->isVisible());
    QList<QQuickItem*> pictures;
    for (QQuickItem* each : column->findChildren<QQuickItem*>()) {
        // QQuickImage is not a public C++ class, so it is matched by its name. Hidden images are
        // left out, otherwise the count would not be that of the cards.
        if (each->inherits("QQuickImage") && each->isVisible())
            pictures << each;
    }
    QCOMPARE(pictures.size(), cards);
    for (QQuickItem* picture : qAsConst(pictures)) {
        const QString source = picture->property("source").toUrl().toString();
        QTRY_COMPARE(picture->property("status").toInt(), 1);   // Image.Ready
        // A loaded image can still be laid out with no size. The painted size shows that there is
        // something to see, and the message names the picture that failed.
        QVERIFY2(picture->property("paintedWidth").toReal() > 0 && picture->property("paintedHeight").toReal() > 0,
                 qPrintable(source));
    }
}

// Two flows with three states each make six rows. For instance "alignment, mat checked" opens
// index 5 with an enabled button and expects an empty text, meaning that the note is hidden.
void TestCalicationPage::greyedStartSaysWhy_data()
{
    QTest::addColumn<int>("stackIndex");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("shown");   // empty: no note
    const QString connect = QStringLiteral("Connect the machine to start.");
    const QString load = QStringLiteral("Load the mat: Start is ready once the machine has checked it.");
    for (int i = 0; i < 2; ++i) {
        const int index = i == 0 ? 1 : 5;
        const QString note = i == 0 ? QStringLiteral("startWaitNote") : QStringLiteral("alignStartWaitNote");
        const QString start = i == 0 ? QStringLiteral("startButton") : QStringLiteral("alignStartButton");
        const char* where = i == 0 ? "calibration" : "alignment";
        QTest::addRow("%s, no machine", where) << index << note << start << false << false << connect;
        QTest::addRow("%s, mat not checked", where) << index << note << start << true << false << load;
        QTest::addRow("%s, mat checked", where) << index << note << start << true << true << QString();
    }
}

// A greyed Start says what it waits for: the machine, or its check of the mat.
void TestCalicationPage::greyedStartSaysWhy()
{
    QFETCH(int, stackIndex);
    QFETCH(QString, note);
    QFETCH(QString, start);
    QFETCH(bool, connected);
    QFETCH(bool, checked);
    QFETCH(QString, shown);
    // the page opens without a machine; one connects while it shows
    Kalvo::KL_DEVICE_DATA machine;
    machine.series = QStringLiteral("Calication page series");
    Common::Instance()->setCurrentDeviceData(machine);
    load();
    if (connected) {
        machine.connected = true;
        // The current device is replaced before the signal is sent, so whoever reacts by reading
        // it finds the connected machine. Both come after load(), because the page must notice a
        // change while it is open.
        Common::Instance()->setCurrentDeviceData(machine);
        emit Kalvo::DeviceManager::instance()->sig_connectStateChanged(machine, true, false, false, false);
    }
    m_bridge->setCanNext(checked);
    call("setStackIndex", stackIndex);
    QQuickItem* button = item(start.toLatin1().constData());
    QQuickItem* text = item(note.toLatin1().constData());
    QVERIFY(button && text);
    QTRY_VERIFY(button->isVisible());
    // The button follows the mat check alone; the connection only decides which sentence the note
    // shows.
    QCOMPARE(button->isEnabled(), checked);
    // The text matters only while the note is visible, so a row without a sentence checks just
    // that the note is hidden.
    QTRY_COMPARE(text->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QTRY_COMPARE(text->property("text").toString(), shown);
    // The device is held by a singleton that outlives the test, so the connected machine is
    // replaced by a default one.
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

FERROW_TEST_MAIN(TestCalicationPage)
#include "tst_calicationpage.moc"
