/*
 * Drives the QML tool editors from C++ and checks that what is done in them reaches the C++ tool
 * objects. make() builds a QML snippet in one shared engine; a test then loads a tool into it,
 * calls its QML functions or sends mouse clicks, and reads back both the item's properties and the
 * tool. Types, resources and locale are set up once, before the first snippet. Tools are declared
 * before the window that shows them, so they outlive it. The tests that publish a KLSetting as
 * "SettingModel" destroy their QML object first and then clear that property, because the engine
 * lives on.
 */
#include "common.h"
#include "commonqml.h"
#include "klsetting.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "uisignalmanager.h"
#include "toolconfig.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

namespace {

// The default speed equals the maximum of 85, so speed can only be stepped down. The pass count of
// 3 differs from the default of 1, so a value that was not loaded would be noticed.
QJsonObject bladeJson(int pressure, int min, int max, int offset = 0)
{
    return {{"knifeName", "cut_fine_blade"}, {"knifeCode", "Base"}, {"defaultCutPressure", pressure},
            {"minCutPressure", min}, {"maxCutPressure", max}, {"cutPressureOffset", offset},
            {"defaultSpeed", 85}, {"minSpeed", 10}, {"maxSpeed", 85}, {"defaultCutTimes", 3}};
}

// Items of the name under the item, by the visual tree (a popup's rows sit
// in the window's overlay).
void itemsNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>* found)
{
    // Follows childItems(), the visual children, and not the QObject children that findChild()
    // searches; the item itself is tested before its children.
    if (item->objectName() == name)
        found->append(item);
    for (QQuickItem* child : item->childItems())
        itemsNamed(child, name, found);
}

QList<QQuickItem*> itemsNamed(QQuickWindow* window, const QString& name)
{
    QList<QQuickItem*> found;
    // Starting at the parent of the content item, where there is one, takes in the items beside
    // the content item as well as those inside it.
    QQuickItem* root = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    itemsNamed(root, name, &found);
    return found;
}

} // namespace

class TestToolEditors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void toolsDisplayKeys_data();
    void toolsDisplayKeys();
    void bladeEditorWritesIntoTheTool();
    void passCountIsADropDown();
    void stepperStopsAtItsLimits();
    void stepperButtonsStayPut();
    void penEditorAndDeleteButton();
    void settingModelFromQml();
    void onlyBladesAndPensGetCards_data();
    void onlyBladesAndPensGetCards();

private:
    std::unique_ptr<QObject> make(const QByteArray& qml);
    // Shared by all the tests, so a context property set in one stays visible to the next until it
    // is cleared.
    QQmlEngine m_engine;
    // The error text of the latest make() call, printed by QVERIFY2 when the object is null.
    QString m_errors;
};

void TestToolEditors::initTestCase()
{
    // Must come before the first make(), since the snippets use these types and resources. The
    // locale is fixed to English because the tests compare label texts such as "Tool type:  Pen".
    Kalvo::registerQmlTypes();
    ensureCommonQmlResources();
    UISignalManager::instance()->setLocale(QStringLiteral("en"));
}

// Builds the snippet and hands it to the caller, who owns it. A snippet that does not compile
// gives null and leaves the reason in m_errors, so callers check the pointer before using it.
std::unique_ptr<QObject> TestToolEditors::make(const QByteArray& qml)
{
    QQmlComponent component(&m_engine);
    // The snippet comes from memory, so this address decides how names resolve: BladeSettings is
    // looked up beside it and "../Common" one folder up.
    component.setData(qml, QUrl(QStringLiteral("qrc:/ui/qml/Settings/snippet.qml")));
    std::unique_ptr<QObject> object(component.create());
    // Copied now because the component, which holds the errors, ends with this function.
    m_errors = component.errorString();
    return object;
}

void TestToolEditors::toolsDisplayKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("fine blade") << "cut_fine_blade" << "cut_Blade1";
    QTest::newRow("pen") << "cut_pen" << "cut_Pen";
    QTest::newRow("foil") << "foil_transfer_mid" << "cut_FoilTransfer_mid_Knife";
    QTest::newRow("embossing") << "embossing_blade" << "cut_embossing_blade";
    QTest::newRow("not listed") << "mystery" << "";
    // "toString" is inherited by plain JavaScript objects, so a bare lookup in a table would find
    // a function. The result must be empty, as for a name that is not listed.
    QTest::newRow("object member") << "toString" << "";
}

void TestToolEditors::toolsDisplayKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    auto object = make("import QtQuick 2.15\nimport \"../Common\"\n"
                       "QtObject { function key(n) { return I18n.getToolsKey(n) } }\n");
    QVERIFY2(object, qPrintable(m_errors));
    QVariant result;
    // QML functions without declared types take and return QVariant, so the argument and the
    // result have to be passed as such or the call finds no match.
    QMetaObject::invokeMethod(object.get(), "key", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, name));
    QCOMPARE(result.toString(), key);
}

void TestToolEditors::bladeEditorWritesIntoTheTool()
{
    std::unique_ptr<KnifeConfig> tool(KnifeConfig::fromJson(bladeJson(650, 500, 1100, 10), nullptr));
    auto window = make("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                       "Window { width: 400; height: 400; visible: true\n"
                       "  property alias editor: editor\n  BladeSettings { id: editor } }\n");
    QVERIFY2(window, qPrintable(m_errors));
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow*>(window.get())));
    auto* editor = window->property("editor").value<QObject*>();
    QVERIFY(editor);
    QMetaObject::invokeMethod(editor, "loadData", Q_ARG(QVariant, QVariant::fromValue<QObject*>(tool.get())));
    // The index counts from 0 and the passes from 1, so 3 passes show as index 2, and choosing
    // index 4 further down gives 5 passes.
    QCOMPARE(editor->property("passIndex").toInt(), 2);
    QCOMPARE(editor->property("titleText").toString(), QStringLiteral("Tool type:  Fine-point blade"));
    auto* pressure = editor->property("pressure").value<QObject*>();
    // The label joins the default and the signed offset. At offset 0 the second part is dropped,
    // as seen after restore.
    QCOMPARE(pressure->property("labelText").toString(), QStringLiteral("Default(650)+10"));
    QCOMPARE(pressure->property("labelColor").value<QColor>(), QColor("#30CCD8"));
    // One step is 5, so the offset goes from 10 to 15. The tool is read directly, which shows that
    // the editor writes at once and not on a later save.
    QMetaObject::invokeMethod(pressure, "plus");
    QCOMPARE(tool->cutPressureOffset(), 15);
    QMetaObject::invokeMethod(pressure, "restore");
    QCOMPARE(tool->cutPressureOffset(), 0);
    QCOMPARE(pressure->property("labelText").toString(), QStringLiteral("Default(650)"));
    QMetaObject::invokeMethod(editor, "choosePass", Q_ARG(QVariant, 4));
    QCOMPARE(tool->defaultCutTimes(), 5);
    QVariant same;
    QMetaObject::invokeMethod(editor, "changeJudgment", Q_RETURN_ARG(QVariant, same));
    QVERIFY(same.toBool());
}

// The blade's pass count: a drop-down showing the count, whose list opens on
// a click, takes the row clicked and closes; a click on the box closes an
// open list.
void TestToolEditors::passCountIsADropDown()
{
    std::unique_ptr<KnifeConfig> tool(KnifeConfig::fromJson(bladeJson(650, 500, 1100), nullptr));
    auto window = make("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                       "Window { width: 400; height: 700; visible: true\n"
                       "  property alias editor: editor\n  BladeSettings { id: editor } }\n");
    QVERIFY2(window, qPrintable(m_errors));
    auto* quick = qobject_cast<QQuickWindow*>(window.get());
    QVERIFY(QTest::qWaitForWindowExposed(quick));
    auto* editor = window->property("editor").value<QObject*>();
    QMetaObject::invokeMethod(editor, "loadData", Q_ARG(QVariant, QVariant::fromValue<QObject*>(tool.get())));
    auto* box = editor->findChild<QQuickItem*>(QStringLiteral("passBox"));
    QVERIFY(box);
    QCOMPARE(box->findChild<QQuickItem*>(QStringLiteral("shownText"))->property("text").toString(),
             QStringLiteral("3x"));
    // Taken in scene coordinates, as mouseClick() expects, and used again for the later clicks on
    // the box.
    const QPoint centre = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
    QTest::mouseClick(quick, Qt::LeftButton, Qt::NoModifier, centre);
    // Opening and closing may take several frames, so these states are polled and not read once.
    QTRY_VERIFY(box->property("opened").toBool());
    QList<QQuickItem*> rows;
    // The rows are collected anew on every try, because they may not all exist yet when the list
    // has just opened. Nine rows match the nine possible pass counts.
    QTRY_COMPARE((rows = itemsNamed(quick, QStringLiteral("textComboRow"))).size(), 9);
    QQuickItem* fifth = nullptr;
    // The fifth row is found by its place, 4*36=144 with a tolerance of 1, because the order of
    // items in the visual tree need not be their order on screen.
    for (QQuickItem* row : rows) {
        if (row->property("y").toReal() > 4 * 36 - 1 && row->property("y").toReal() < 4 * 36 + 1)
            fifth = row;
    }
    QVERIFY(fifth);
    // Aims at the middle of the row: half its width, and 18 of its 36 in height.
    QTest::mouseClick(quick, Qt::LeftButton, Qt::NoModifier,
                      fifth->mapToScene(QPointF(fifth->width() / 2, 18)).toPoint());
    QTRY_VERIFY(!box->property("opened").toBool());
    QCOMPARE(tool->defaultCutTimes(), 5);
    QCOMPARE(box->findChild<QQuickItem*>(QStringLiteral("shownText"))->property("text").toString(),
             QStringLiteral("5x"));
    // Opens the list again and then clicks the box while it is open, which must close it without
    // choosing a row.
    QTest::mouseClick(quick, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(box->property("opened").toBool());
    QTest::mouseClick(quick, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(!box->property("opened").toBool());
    // The closed state has to last. A list that closes on the press and is opened again by the
    // same click could pass the check above, but not this one after the wait.
    QTest::qWait(50);
    QVERIFY(!box->property("opened").toBool());
}

void TestToolEditors::stepperStopsAtItsLimits()
{
    // No window is needed here: the functions are called directly and only properties are read.
    auto stepper = make("import QtQuick 2.15\nAdderSubtractor { defaultValue: 200; minValue: 1; maxValue: 210 }\n");
    QVERIFY2(stepper, qPrintable(m_errors));
    for (int i = 0; i < 60; ++i)
        QMetaObject::invokeMethod(stepper.get(), "minus");
    QCOMPARE(stepper->property("curOffset").toInt(), -200);
    QVERIFY(!stepper->property("minusEnabled").toBool());
    QCOMPARE(stepper->property("labelText").toString(), QStringLiteral("Default(200)-200"));
    QMetaObject::invokeMethod(stepper.get(), "restore");
    // Two steps of 5 reach the maximum, 200+10=210, so the other three calls must change nothing
    // and "+" must be disabled.
    for (int i = 0; i < 5; ++i)
        QMetaObject::invokeMethod(stepper.get(), "plus");
    QCOMPARE(stepper->property("curOffset").toInt(), 10);
    QVERIFY(!stepper->property("plusEnabled").toBool());
}

// The label takes the room of its longest text: "+" stays where it was
// while "Default(650)" grows to "Default(650)+5" and "-250".
void TestToolEditors::stepperButtonsStayPut()
{
    auto window = make("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                       "Window { width: 400; height: 100; visible: true\n  property alias stepper: stepper\n"
                       "  AdderSubtractor { id: stepper; defaultValue: 650; minValue: 400; maxValue: 900 } }\n");
    QVERIFY2(window, qPrintable(m_errors));
    auto* quick = qobject_cast<QQuickWindow*>(window.get());
    QVERIFY(QTest::qWaitForWindowExposed(quick));
    QObject* stepper = window->property("stepper").value<QObject*>();
    auto* plus = stepper->findChild<QQuickItem*>(QStringLiteral("plusButton"));
    QVERIFY(plus);
    // the row is laid out when a frame is drawn
    const auto drawn = [quick] {
        // The spy exists before the frame is requested, so the swap cannot be missed. update()
        // asks for a frame even when nothing has changed, and without it the wait could run out.
        QSignalSpy swapped(quick, &QQuickWindow::frameSwapped);
        quick->update();
        return swapped.wait(5000);
    };
    QVERIFY(drawn());
    // An item not yet placed by its row would still be at 0, and comparing 0 with 0 later would
    // prove nothing.
    const qreal x = plus->x();
    QVERIFY(x > 0);
    QMetaObject::invokeMethod(stepper, "plus");
    QCOMPARE(stepper->property("labelText").toString(), QStringLiteral("Default(650)+5"));
    QVERIFY(drawn());
    QCOMPARE(plus->x(), x);
    // From +5, sixty steps would lead to -295, but the minimum of 400 stops the offset at
    // 650-250=400. This gives a longer label than "+5" for the last comparison.
    for (int i = 0; i < 60; ++i)
        QMetaObject::invokeMethod(stepper, "minus");
    QCOMPARE(stepper->property("labelText").toString(), QStringLiteral("Default(650)-250"));
    QVERIFY(drawn());
    QCOMPARE(plus->x(), x);
}

void TestToolEditors::penEditorAndDeleteButton()
{
    // The JSON carries the name of a blade, but a pen keeps its own, so the title and the
    // deleteTool signal must both speak of the pen.
    std::unique_ptr<BrushConfig> pen(BrushConfig::fromJson(bladeJson(470, 400, 525), nullptr));
    auto window = make("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                       "Window { width: 400; height: 400; visible: true\n"
                       "  property alias editor: editor\n  PenSettings { id: editor; editMode: true } }\n");
    QVERIFY2(window, qPrintable(m_errors));
    auto* quick = qobject_cast<QQuickWindow*>(window.get());
    QVERIFY(QTest::qWaitForWindowExposed(quick));
    auto* editor = window->property("editor").value<QObject*>();
    QMetaObject::invokeMethod(editor, "loadData", Q_ARG(QVariant, QVariant::fromValue<QObject*>(pen.get())));
    QCOMPARE(editor->property("titleText").toString(), QStringLiteral("Tool type:  Pen"));
    // The signal is declared in QML and has no C++ member to point to, so the spy needs the string
    // form with the exact signature.
    QSignalSpy deleted(editor, SIGNAL(deleteTool(QString)));
    auto* button = editor->findChild<QQuickItem*>(QStringLiteral("deleteButton"));
    QVERIFY(button && button->isVisible());
    // The centre is mapped only after the window is exposed and the tool loaded, so it reflects
    // where the button now lies.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(quick, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_COMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("cut_pen"));
    auto* speed = editor->property("speed").value<QObject*>();
    // The speed stands at its maximum of 85, so the step goes down: offset -5, speed 80.
    QMetaObject::invokeMethod(speed, "minus");
    QCOMPARE(pen->speedOffset(), -5);
}

void TestToolEditors::settingModelFromQml()
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Nova Notch Max");
    Common::Instance()->setCurrentDeviceData(device);
    KLSetting setting;
    // The engine keeps only a pointer to this local object, so the property has to be cleared
    // before the function ends.
    m_engine.rootContext()->setContextProperty(QStringLiteral("SettingModel"), &setting);
    // count and first are bindings: they have to follow the setting's change signal after load(),
    // with no call to refresh them.
    auto page = make("import QtQuick 2.15\n"
                     "QtObject {\n"
                     "  property int count: SettingModel.currentToolConfigs.length\n"
                     "  property string first: count > 0 ? SettingModel.currentToolConfigs[0].knifeName : \"\"\n"
                     "  function load() { SettingModel.getCuttingTools() }\n"
                     "  function edit() { SettingModel.mergeToolParam(SettingModel.currentEditingmodelUi.tools) }\n"
                     "  function units() { return SettingModel.unitList.length + ':' + SettingModel.externalOutlineMarginUnit }\n"
                     "}\n");
    QVERIFY2(page, qPrintable(m_errors));
    QMetaObject::invokeMethod(page.get(), "load");
    QCOMPARE(page->property("count").toInt(), 6);
    QCOMPARE(page->property("first").toString(), QStringLiteral("cut_fine_blade"));
    // The material carries one blade with offset 30 under the name of the first tool in the
    // series. The QML reaches it through currentEditingmodelUi.tools, so this covers the whole way
    // from QML list to merged tool.
    std::unique_ptr<MaterialModel> material(MaterialModel::fromJson(
        QJsonObject{{"supportKnifeConfigList", QJsonArray{bladeJson(760, 500, 1450, 30)}}}, nullptr));
    setting.setCurrentEditingmodelUi(material.get());
    QMetaObject::invokeMethod(page.get(), "edit");
    QCOMPARE(setting.currentToolConfigs().at(0)->cutPressureOffset(), 30);
    QVariant units;
    QMetaObject::invokeMethod(page.get(), "units", Q_RETURN_ARG(QVariant, units));
    // A new setting has an empty unit list, hence 0, and "mm" as its margin unit.
    QCOMPARE(units.toString(), QStringLiteral("0:mm"));
    // The page goes before the property is cleared; otherwise its bindings would be evaluated
    // again with SettingModel null.
    page.reset();
    m_engine.rootContext()->setContextProperty(QStringLiteral("SettingModel"), nullptr);
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

void TestToolEditors::onlyBladesAndPensGetCards_data()
{
    QTest::addColumn<QByteArray>("page");
    // This column holds a QML statement that is pasted into the function show() of the snippet,
    // because the two pages take their tools differently: one through a call, the other through a
    // property.
    QTest::addColumn<QByteArray>("show");
    QTest::newRow("library material") << QByteArray("SetConsumablesPage")
                                      << QByteArray("page.loadData({ name: \"Felt\", tools: tools })");
    QTest::newRow("custom material editor") << QByteArray("AddConsumablesPage")
                                            << QByteArray("page.selectedToolsModel = tools");
}

// A tool that is neither a blade nor a pen gets no card; the others do, in order.
void TestToolEditors::onlyBladesAndPensGetCards()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, show);
    KLSetting setting;
    m_engine.rootContext()->setContextProperty(QStringLiteral("SettingModel"), &setting);
    std::unique_ptr<KnifeConfig> blade(KnifeConfig::fromJson(bladeJson(650, 500, 1100), nullptr));
    std::unique_ptr<BrushConfig> pen(BrushConfig::fromJson(bladeJson(470, 400, 525), nullptr));
    // The page name and the statement are joined into the source before it is compiled, so a
    // mistake in a data row appears as a QML error in m_errors.
    auto window = make("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                       "Window { width: 600; height: 900; visible: true\n"
                       "  property alias page: page\n  " + page + " { id: page; anchors.fill: parent }\n"
                       "  function show(blade, pen) {\n"
                       "    var tools = [blade, { toolType: \"engraver\", knifeName: \"cut_engraver\" }, pen]\n"
                       "    " + show + "\n  }\n}\n");
    QVERIFY2(window, qPrintable(m_errors));
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow*>(window.get())));
    // The two C++ tools go in as arguments, while the engraver between them is a plain JavaScript
    // object whose type fits neither kind of card.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "show",
                                      Q_ARG(QVariant, QVariant::fromValue<QObject*>(blade.get())),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject*>(pen.get()))));
    auto* pageItem = window->property("page").value<QQuickItem*>();
    QVERIFY(pageItem);
    auto* cards = pageItem->findChild<QQuickItem*>(QStringLiteral("toolCards"));
    QVERIFY(cards);
    // The count stays at 3 because the tool without a card still has its slot; the slot is what
    // keeps positions equal to those in the tool list.
    QTRY_COMPARE(cards->property("count").toInt(), 3);
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        QQuickItem* slot = nullptr;
        QVERIFY(QMetaObject::invokeMethod(cards, "itemAt", Q_RETURN_ARG(QQuickItem*, slot), Q_ARG(int, i)));
        QVERIFY(slot);
        auto* card = slot->property("item").value<QObject*>();
        // A slot without a card adds an empty text, so the final comparison checks the order and
        // the gap together.
        shown << (card ? card->property("titleText").toString() : QString());
        // The empty slot must have no height, or a blank space would show between the two cards.
        if (!card)
            QCOMPARE(slot->height(), 0.0);
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("Tool type:  Fine-point blade"), QString(),
                                 QStringLiteral("Tool type:  Pen")}));
    // The window must be gone before the property is cleared and before the tools and the setting
    // it uses are destroyed at the end of the function.
    window.reset();
    m_engine.rootContext()->setContextProperty(QStringLiteral("SettingModel"), nullptr);
}

FERROW_TEST_MAIN(TestToolEditors)
#include "tst_tooleditors.moc"
