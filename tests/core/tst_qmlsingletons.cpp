/*
 * Checks that the native objects offered to QML are the ones the program itself uses, also with
 * several engines alive. make() builds a small inline QML object; a test then changes the native
 * side and reads the QML properties, or invokes a QML function and watches native signals with a
 * spy. The shared objects outlive each test, so the tests that change the canvas state or the
 * locale put them back, and localeNotifiesAsSpecified() relies on finding the locale "zh".
 */
#include "testmain.h"

#include "logcapture.h"
#include "commonmanager.h"
#include "klwebcommon.h"
#include "qmlregistration.h"
#include "uisignalmanager.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <memory>

using namespace Kalvo;

namespace {

// A QML object made from source in the engine; null (with the errors as a
// test failure message) when it does not build.
std::unique_ptr<QObject> make(QQmlEngine& engine, const QByteArray& qml, QString* errors)
{
    QQmlComponent component(&engine);
    // Source given as data has no address of its own; this name is what error messages show.
    component.setData(qml, QUrl(QStringLiteral("inline.qml")));
    // create() returns null when the source did not compile, so one check covers both steps. The
    // caller owns the object and must destroy it before the engine.
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        *errors = component.errorString();
    return object;
}

// Shared by tests that need a binding, an object reference and a call into CommonManager. The
// parameters of send() have no types, so native callers pass them as QVariant.
const QByteArray kCommonManagerUser = R"(
import QtQml 2.15
import Kalvocore 1.0
QtObject {
    property var manager: CommonManager
    property string name: CommonManager.projectName
    function send(method, payload) { CommonManager.sendMsg(method, payload) }
}
)";

}

class TestQmlSingletons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void enginesShareOneCommonManager();
    void qmlMessagesReachTheProgram();
    void qmlCallsBecomeProgramSignals();
    void dispatchedPropertiesReachQmlBindings();
    void webCommonIsCreatableWithoutParent();
    void uiSignalManagerIsSharedAndKept();
    void enginesTakeTheSingletonsWithoutContextWarnings();
    void localeNotifiesAsSpecified();
};

void TestQmlSingletons::initTestCase()
{
    // The types must be registered before an engine compiles source that imports their modules.
    registerQmlTypes();
}

void TestQmlSingletons::enginesShareOneCommonManager()
{
    // A QPointer turns null when its object is deleted, which is how the checks below notice an
    // engine that destroyed the shared object.
    QPointer<KLWebCommon> global = CommonManager::globalWebCommon();
    QVERIFY(global);
    QCOMPARE(CommonManager::globalWebCommon(), global.data());
    global->setProjectName(QStringLiteral("Lantern"));

    QString errors;
    auto first = std::make_unique<QQmlEngine>();
    auto second = std::make_unique<QQmlEngine>();
    auto a = make(*first, kCommonManagerUser, &errors);
    QVERIFY2(a, qPrintable(errors));
    auto b = make(*second, kCommonManagerUser, &errors);
    QVERIFY2(b, qPrintable(errors));

    // Identity is compared, not content: two equal copies would pass a comparison of names but
    // would not share later changes.
    QCOMPARE(a->property("manager").value<QObject*>(), static_cast<QObject*>(global.data()));
    QCOMPARE(b->property("manager").value<QObject*>(), static_cast<QObject*>(global.data()));
    QCOMPARE(a->property("name").toString(), QStringLiteral("Lantern"));

    // The binding in the second engine must follow a native change made after it was evaluated.
    global->setProjectName(QStringLiteral("Kite"));
    QCOMPARE(b->property("name").toString(), QStringLiteral("Kite"));

    // The engines go one by one, each after its object, since the danger is an engine that takes
    // the singleton with it.
    a.reset();
    first.reset();
    QVERIFY(global);
    b.reset();
    second.reset();
    // deleteLater() takes effect only when its event is delivered. No event loop runs here, so the
    // events are delivered by hand before the last look.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(global);
    QCOMPARE(CommonManager::globalWebCommon(), global.data());
}

void TestQmlSingletons::qmlMessagesReachTheProgram()
{
    QQmlEngine engine;
    QString errors;
    auto user = make(engine, kCommonManagerUser, &errors);
    QVERIFY2(user, qPrintable(errors));
    // The signal comes from the shared object, so the spy would count calls from any engine; only
    // one exists here.
    QSignalSpy spy(CommonManager::globalWebCommon(), &KLWebCommon::recvFromJs);

    QMetaObject::invokeMethod(user.get(), "send", Q_ARG(QVariant, QStringLiteral("makeClick")),
                              Q_ARG(QVariant, QStringLiteral("true")));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("makeClick"));
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("true"));
}

void TestQmlSingletons::qmlCallsBecomeProgramSignals()
{
    QQmlEngine engine;
    QString errors;
    auto page = make(engine, R"(
import QtQml 2.15
import Kalvocore 1.0
QtObject {
    function run() {
        CommonManager.reportEvent("PCElementClick", {"page_code": "ferpc00006"}, {"element_name": "AImake", "n": 2})
        CommonManager.trackEvent("open_canvas", "{\"from\": \"home\"}")
        CommonManager.trackEvent("open_home")
        CommonManager.registerCommonProperties("{\"app\": \"ferrow\"}")
    }
}
)", &errors);
    QVERIFY2(page, qPrintable(errors));
    KLWebCommon* global = CommonManager::globalWebCommon();
    // Two spies, because reportEvent arrives on a signal of its own while the other calls arrive
    // as messages.
    QSignalSpy events(global, &KLWebCommon::sig_reportEvent);
    QSignalSpy messages(global, &KLWebCommon::recvFromJs);

    QVERIFY(QMetaObject::invokeMethod(page.get(), "run"));

    QCOMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("PCElementClick"));
    // The JavaScript object literals must arrive as JSON objects, with the number 2 still a
    // number.
    QCOMPARE(events.at(0).at(1).toJsonObject(), (QJsonObject{{"page_code", "ferpc00006"}}));
    QCOMPARE(events.at(0).at(2).toJsonObject(), (QJsonObject{{"element_name", "AImake"}, {"n", 2}}));

    // Two trackEvent calls and one registerCommonProperties call; reportEvent adds none.
    QCOMPARE(messages.count(), 3);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("trackEvent"));
    // The payload is parsed before comparing, so key order and spacing do not matter. The inner
    // data stays a string, although it holds JSON itself.
    QCOMPARE(QJsonDocument::fromJson(messages.at(0).at(1).toString().toUtf8()).object(),
             (QJsonObject{{"id", "open_canvas"}, {"data", "{\"from\": \"home\"}"}}));
    // An omitted second argument must appear as an empty "data", not as a missing key.
    QCOMPARE(QJsonDocument::fromJson(messages.at(1).at(1).toString().toUtf8()).object(),
             (QJsonObject{{"id", "open_home"}, {"data", ""}}));
    QCOMPARE(messages.at(2).at(0).toString(), QStringLiteral("registerCommonProperties"));
    // Unlike trackEvent, this text is passed on without being wrapped.
    QCOMPARE(messages.at(2).at(1).toString(), QStringLiteral("{\"app\": \"ferrow\"}"));
}

void TestQmlSingletons::dispatchedPropertiesReachQmlBindings()
{
    QQmlEngine engine;
    QString errors;
    auto bar = make(engine, R"(
import QtQml 2.15
import Kalvocore 1.0
QtObject {
    property string title: CommonManager.titleText
    property bool unsaved: CommonManager.canvasNeedSave
    property int pad: CommonManager.selectPadIndex
}
)", &errors);
    QVERIFY2(bar, qPrintable(errors));
    KLWebCommon* global = CommonManager::globalWebCommon();

    // The hub forwards a page's sig_setProperty as a queued call of "dispatch".
    QVERIFY(QMetaObject::invokeMethod(global, "dispatch", Qt::QueuedConnection,
                                      Q_ARG(QString, QStringLiteral("titleText")),
                                      Q_ARG(QVariant, QStringLiteral("All done"))));
    // A queued call runs only when the event loop does, so the result is polled for.
    QTRY_COMPARE(bar->property("title").toString(), QStringLiteral("All done"));

    // These are direct calls, so the bindings have followed by the time they return and plain
    // compares are enough.
    global->setCanvasNeedSave(true);
    global->changeSelectPadIndex(2);
    QCOMPARE(bar->property("unsaved").toBool(), true);
    QCOMPARE(bar->property("pad").toInt(), 2);
    // The object is shared with the other tests, so its state is put back.
    global->setCanvasNeedSave(false);
    global->changeSelectPadIndex(0);
}

void TestQmlSingletons::webCommonIsCreatableWithoutParent()
{
    QQmlEngine engine;
    QString errors;
    auto object = make(engine, "import KLWebCommon 1.0\nWebCommon { }\n", &errors);
    QVERIFY2(object, qPrintable(errors));
    auto* common = qobject_cast<KLWebCommon*>(object.get());
    QVERIFY(common);
    // WebCommon in QML makes a new object, unlike the CommonManager singleton.
    QVERIFY(common != CommonManager::globalWebCommon());
    // Without a parent the unique_ptr is the sole owner, and no parent can delete the object a
    // second time.
    QCOMPARE(common->parent(), nullptr);
}

void TestQmlSingletons::uiSignalManagerIsSharedAndKept()
{
    QPointer<UISignalManager> manager = UISignalManager::instance();
    const QByteArray qml = "import QtQml 2.15\nimport IvraCore 1.0\n"
                           "QtObject { property var manager: UISignalManager }\n";
    QString errors;
    {
        // Declared before the objects, so the engines are destroyed after them at the end of the
        // block.
        QQmlEngine first;
        QQmlEngine second;
        auto a = make(first, qml, &errors);
        QVERIFY2(a, qPrintable(errors));
        auto b = make(second, qml, &errors);
        QVERIFY2(b, qPrintable(errors));
        QCOMPARE(a->property("manager").value<QObject*>(), static_cast<QObject*>(manager.data()));
        QCOMPARE(b->property("manager").value<QObject*>(), static_cast<QObject*>(manager.data()));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(manager);
}

void TestQmlSingletons::enginesTakeTheSingletonsWithoutContextWarnings()
{
    const QByteArray qml = "import QtQml 2.15\nimport Kalvocore 1.0\nimport IvraCore 1.0\n"
                           "QtObject {\n"
                           "    property string name: CommonManager.projectName\n"
                           "    property string locale: UISignalManager.locale\n"
                           "    function send(method) { CommonManager.sendMsg(method, \"\") }\n"
                           "}\n";
    KLWebCommon* global = CommonManager::globalWebCommon();
    UISignalManager* manager = UISignalManager::instance();
    // Must exist before the engines, because the warning looked for would be logged while they
    // take up the singletons.
    LogCapture log;
    QString errors;
    // Three engines live at the same time, so the shared objects are taken up again while earlier
    // engines still use them.
    QQmlEngine first;
    QQmlEngine second;
    QQmlEngine third;
    auto a = make(first, qml, &errors);
    QVERIFY2(a, qPrintable(errors));
    auto b = make(second, qml, &errors);
    QVERIFY2(b, qPrintable(errors));
    auto c = make(third, qml, &errors);
    QVERIFY2(c, qPrintable(errors));
    QVERIFY2(!log.contains(QStringLiteral("already has a QQmlContext")), qPrintable(log.lines().join('\n')));

    // every engine, the first one included, still follows and calls the same objects
    global->setProjectName(QStringLiteral("Compass"));
    manager->setLocale(QStringLiteral("fr"));
    // Checking the first engine as well shows that a later one did not take over its bindings.
    for (QObject* user : {a.get(), b.get(), c.get()}) {
        QCOMPARE(user->property("name").toString(), QStringLiteral("Compass"));
        QCOMPARE(user->property("locale").toString(), QStringLiteral("fr"));
    }
    QSignalSpy sent(global, &KLWebCommon::recvFromJs);
    QVERIFY(QMetaObject::invokeMethod(a.get(), "send", Q_ARG(QVariant, QStringLiteral("pageReady"))));
    QCOMPARE(sent.count(), 1);
    // localeNotifiesAsSpecified() runs next and expects "zh".
    manager->setLocale(QStringLiteral("zh"));
    global->setProjectName(QString());
}

void TestQmlSingletons::localeNotifiesAsSpecified()
{
    UISignalManager* manager = UISignalManager::instance();
    // A precondition: the counts below depend on "zh" being the current code.
    QCOMPARE(manager->locale(), QStringLiteral("zh"));
    QSignalSpy spy(manager, &UISignalManager::localeChanged);

    QQmlEngine engine;
    QString errors;
    auto page = make(engine,
        "import QtQml 2.15\nimport IvraCore 1.0\n"
        "QtObject { function set(code) { UISignalManager.locale = code } }\n", &errors);
    QVERIFY2(page, qPrintable(errors));

    // From QML: only a different code is stored and notified.
    QMetaObject::invokeMethod(page.get(), "set", Q_ARG(QVariant, QStringLiteral("zh")));
    // Assigning the current code from QML is no change, so no signal.
    QCOMPARE(spy.count(), 0);
    QMetaObject::invokeMethod(page.get(), "set", Q_ARG(QVariant, QStringLiteral("de")));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(manager->locale(), QStringLiteral("de"));

    // From native code: every call notifies, also with the same code.
    manager->setLocale(QStringLiteral("de"));
    QCOMPARE(spy.count(), 2);
    // The third notification, and also the return to the starting locale.
    manager->setLocale(QStringLiteral("zh"));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(manager->locale(), QStringLiteral("zh"));
}

FERROW_TEST_MAIN(TestQmlSingletons)
#include "tst_qmlsingletons.moc"
