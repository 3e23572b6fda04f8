// Runs the property panel's Qt Quick tests (qml/tst_*.qml) with the canvas
// module and the label editor's documents, in an isolated home.
#include "canvasqmlregistration.h"
#include "testenv.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        registerCanvasQmlTypes();
        initLabelEditorResources();
        TestEnv::watchQmlErrors();
    }
    // While the application still holds the graphics drivers: the leak
    // checker names their allocations only while they are mapped.
    void cleanupTestCase() { TestEnv::keepGraphicsDriversLoaded(); }
};

int main(int argc, char** argv)
{
    TestEnv::isolate("TestLabelPropertyPanel");
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int failed = quick_test_main_with_setup(argc, argv, "labelpropertypanel", QUICK_TEST_SOURCE_DIR, &setup);
    return failed + TestEnv::reportQmlErrors();
}

#include "tst_labelpropertypanel.moc"
