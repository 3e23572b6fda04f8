/*
 * Creates objects from short QML snippets through one shared engine and compares what comes back
 * with the C++ names and numbers expected of the module. Registration has to run first, in the
 * slot Qt Test calls before the others. After that create() turns a snippet body into an object
 * owned by the calling test, or into a null pointer, which the test checks before reading
 * anything.
 */
#include "testmain.h"

#include "canvasqmlregistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

// The "Canvas" QML module as the label editor's documents import it.
class TestLabelCanvasModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void instantiatesTheCreatableTypes_data();
    void instantiatesTheCreatableTypes();
    void readsEnumerationsAsNumbers();
    void namesItemTypes_data();
    void namesItemTypes();

private:
    std::unique_ptr<QObject> create(const QByteArray& body);
    QQmlEngine m_engine;
};

void TestLabelCanvasModule::initTestCase()
{
    registerCanvasQmlTypes();
    // The repeated call checks that registering twice leaves the module usable, since the tests
    // below run against the result.
    registerCanvasQmlTypes();
}

std::unique_ptr<QObject> TestLabelCanvasModule::create(const QByteArray& body)
{
    QQmlComponent component(&m_engine);
    // The imports take two lines, so errors report a body's lines shifted by two. If creation
    // fails the pointer stays null and the reason goes to the test log.
    component.setData("import QtQuick 2.15\nimport Canvas 1.0\n" + body, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errorString();
    return object;
}

void TestLabelCanvasModule::instantiatesTheCreatableTypes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("paper") << QByteArray("CanvasPaper");
    QTest::newRow("action controller") << QByteArray("CanvasActionController");
    QTest::newRow("ruler") << QByteArray("CanvasRuler");
    QTest::newRow("colour history") << QByteArray("ColorHistoryManager");
    QTest::newRow("font picker") << QByteArray("FontPickerViewModel");
}

void TestLabelCanvasModule::instantiatesTheCreatableTypes()
{
    QFETCH(QByteArray, type);
    std::unique_ptr<QObject> object = create(type + " {}");
    QVERIFY(object);
    // The snippet declares no properties of its own, so the meta object is that of the C++ class
    // and its name can be compared directly.
    QCOMPARE(QByteArray(object->metaObject()->className()), type);
    QVERIFY(!object->parent());
}

void TestLabelCanvasModule::readsEnumerationsAsNumbers()
{
    std::unique_ptr<QObject> object = create(
        "QtObject { property int rect: CanvasShape.Rect; property int rounded: CanvasShape.RoundedRect;"
        " property int stretch: CanvasImage.Stretch; property int fit: CanvasImage.PreserveAspectFit;"
        " property int copy: CanvasActionController.Copy }");
    QVERIFY(object);
    // Plain integers stand for these names elsewhere, as in createShape(0, 10, 10), so renumbering
    // would change what such calls mean.
    QCOMPARE(object->property("rect").toInt(), 0);
    QCOMPARE(object->property("rounded").toInt(), 1);
    QCOMPARE(object->property("stretch").toInt(), 0);
    QCOMPARE(object->property("fit").toInt(), 1);
    QCOMPARE(object->property("copy").toInt(), 2);
}

void TestLabelCanvasModule::namesItemTypes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("item") << QByteArray("CanvasItem");
    QTest::newRow("text") << QByteArray("CanvasText");
    QTest::newRow("shape") << QByteArray("CanvasShape");
    QTest::newRow("image") << QByteArray("CanvasImage");
    QTest::newRow("svg shape") << QByteArray("CanvasSvgShape");
}

void TestLabelCanvasModule::namesItemTypes()
{
    QFETCH(QByteArray, type);
    std::unique_ptr<QObject> object = create(type + " {}");
    QVERIFY(object);
    QCOMPARE(object->property("itemType").toByteArray(), type);
}

FERROW_TEST_MAIN(TestLabelCanvasModule)
#include "tst_labelcanvasmodule.moc"
