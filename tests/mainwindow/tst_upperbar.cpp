/*
 * Loads the upper bar's QML into a QQuickWidget and checks it in both directions: state set on the
 * shared KLWebCommon or passed to handelMsg has to show in the bar, and pointer events on the bar
 * have to come out as messages. Commands arrive as recvFromJs on the shared object, where
 * m_commands records them; make and back clicks arrive at a main page, where m_mainPage records
 * them. That page is created once for the run, while init resets the shared state and then builds
 * a new bar and spy for each test.
 */
#include "commonmanager.h"
#include "pagerecorder.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "upperbar.h"
#include "webtest.h"

#include "klwebcommon.h"
#include "klwebengine.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

using namespace WebTest;

// QVariant has to know this type before a data column can hold a list of commands and QFETCH can
// read it back.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

KLWebCommon* global()
{
    // The object outlives each bar, so whatever a test sets on it stays set until init puts it
    // back.
    return CommonManager::globalWebCommon();
}

}

// The upper bar's QML document in a real QQuickWidget (software scene
// graph): its properties, handelMsg, and the messages its buttons send
// through CommonManager and to the main page.
class TestUpperBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void loadsWithItsStartValues();
    void followsCommonManager();
    void handelMsgSetsTheButtons_data();
    void handelMsgSetsTheButtons();
    void commonManagerMessagesReachHandelMsg();
    void makeButtonMessages_data();
    void makeButtonMessages();
    void saveButtonSendsOnlyWhileEnabled_data();
    void saveButtonSendsOnlyWhileEnabled();
    void designToolButtons_data();
    void designToolButtons();
    void backButtonAsksTheMainPage();
    void guideOverlayBlocksEveryButton();

private:
    QQuickItem* root() const { return m_bar->rootObject(); }
    // Searches all descendants by objectName and gives null for an unknown one. The helpers below
    // use the result directly, so the name has to exist in the document.
    QQuickItem* item(const QString& name) const { return root()->findChild<QQuickItem*>(name); }
    // The item's centre in the bar's widget coordinates.
    QPoint centreOf(QQuickItem* target) const
    {
        // Scene and widget coordinates agree because the root item fills the view. The make
        // button, 70 x 28 at (900, 5), gives (935, 19).
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }
    // The position is worked out at the time of the call, so a button that has just become visible
    // needs laidOut first.
    void click(const QString& name) { QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centreOf(item(name))); }
    // A plain pointer move over the bar, as the window system sends it.
    void hover(const QPoint& point)
    {
        // No button is held, which makes this a hover. sendEvent delivers it before returning, so
        // the messages it causes can be compared straight away.
        QMouseEvent move(QEvent::MouseMove, point, m_bar->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(m_bar.get(), &move);
    }
    // Waits until the bar's layouts placed the item (after a visibility change).
    bool laidOut(const QString& name)
    {
        // A layout places its items some time after they become visible, and x is 0 until then.
        // This works for items whose final x within their parent is above 0; after 5 seconds it
        // gives up and returns false.
        return QTest::qWaitFor([&] { return item(name)->x() > 0; }, 5000);
    }
    QList<QStringList> commands() const
    {
        // Cuts each recorded recvFromJs emission down to its first two arguments, the command and
        // its data, in the order they arrived.
        QList<QStringList> list;
        for (const QList<QVariant>& call : *m_commands)
            list << QStringList{call.at(0).toString(), call.at(1).toString()};
        return list;
    }

    std::unique_ptr<QQuickWidget> m_bar;
    std::unique_ptr<QSignalSpy> m_commands;
    std::unique_ptr<PageRecorder> m_mainPage;
    std::unique_ptr<QWidget> m_pageHolder;
};

void TestUpperBar::initTestCase()
{
    useBuiltWebFolder();
    // Has to come before the first QQuickWindow is created, and each bar's QQuickWidget brings
    // one.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // This and the next call have to precede init, which loads the bar's document from the
    // resources.
    Kalvo::registerQmlTypes();
    ensureUpperBarResources();
    // the main page receives the bar's make and back clicks
    m_pageHolder = std::make_unique<QWidget>();
    QWebEngineView* view = KLWebEngine::install()->createView(pageKey(QStringLiteral("MainPage")), m_pageHolder.get());
    QVERIFY(view);
    KLWebCommon* page = KLWebEngine::install()->getWebCommon(QStringLiteral("MainPage"));
    QVERIFY(page);
    // Waits up to 15 seconds for the page's script side to report in; the recorder is attached
    // after that, when the page can receive calls.
    QSignalSpy ready(page, &KLWebCommon::jsInit);
    QVERIFY(ready.wait(15000));
    m_mainPage = std::make_unique<PageRecorder>(page);
}

void TestUpperBar::cleanupTestCase()
{
    // Taken down in reverse order: the recorder before the page it records, the view before the
    // widget that holds it. The deferred deletions are sent by hand at the end instead of being
    // left to an event loop.
    m_mainPage.reset();
    KLWebEngine::install()->closeWebEngineView(pageKey(QStringLiteral("MainPage")));
    m_pageHolder.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestUpperBar::init()
{
    // The reset comes before the bar is loaded, so the bar starts from these values. Index 1 shows
    // the make button, index 0 the title and the back button.
    global()->setProjectName(QString());
    global()->changeUpperBarIndex(1);
    global()->setTitleText(QString());
    global()->setGuideOverlay(false);
    global()->setGuide(false, false);
    global()->setCanvasNeedSave(false);

    m_bar = std::make_unique<QQuickWidget>();
    // The root item takes the view's size, so the 1000 x 38 set below fixes the coordinates the
    // tests rely on.
    m_bar->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_bar->setSource(QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")));
    QVERIFY2(m_bar->status() == QQuickWidget::Ready, qPrintable(QString::number(m_bar->errors().size())));
    m_bar->resize(1000, 38);
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    QCOMPARE(root()->width(), 1000.0);

    // Created after the reset and the loading, so messages those steps may cause are not counted.
    // The page's recorder lives on between tests and is emptied instead.
    m_commands = std::make_unique<QSignalSpy>(global(), &KLWebCommon::recvFromJs);
    m_mainPage->clear();
}

void TestUpperBar::cleanup()
{
    m_commands.reset();
    m_bar.reset();
}

void TestUpperBar::loadsWithItsStartValues()
{
    QCOMPARE(root()->objectName(), QStringLiteral("cut_Untitled"));
    QCOMPARE(root()->property("makeVislable").toBool(), false);
    QCOMPARE(root()->property("saveVisable").toBool(), false);
    QCOMPARE(root()->property("designTool").toBool(), false);
    QCOMPARE(root()->property("cavasChange").toBool(), false);
    QCOMPARE(root()->property("currentStackIndex").toInt(), 1);

    // The document also hands the button out as a property; it has to be the very item that is
    // found by name.
    auto* make = qobject_cast<QQuickItem*>(root()->property("makeButton").value<QObject*>());
    QVERIFY(make);
    QCOMPARE(make, item(QStringLiteral("makeButton")));
    // With this size the button's left edge is at 1000 - 30 - 70 = 900 and its top at (38 - 28) /
    // 2 = 5.
    QCOMPARE(QSizeF(make->width(), make->height()), QSizeF(70, 28));
    // 30 pixels from the right end, vertically centred
    QCOMPARE(make->mapToScene(QPointF(0, 0)), QPointF(900, 5));
    // The alpha 0x4D is 77 of 255, about 0.3. It is the same colour that an enabled button shows
    // opaque.
    QCOMPARE(make->property("color").value<QColor>(), QColor::fromRgba(0x4D23D0D8));
    QCOMPARE(item(QStringLiteral("saveButton"))->opacity(), 0.3);
    QVERIFY(!item(QStringLiteral("importButton"))->isVisible());
    QVERIFY(!item(QStringLiteral("guideOverlay"))->isVisible());
}

void TestUpperBar::followsCommonManager()
{
    global()->setProjectName(QStringLiteral("Lantern"));
    QCOMPARE(root()->objectName(), QStringLiteral("Lantern"));
    QCOMPARE(item(QStringLiteral("projectNameLabel"))->property("text").toString(), QStringLiteral("Lantern"));
    // An empty name brings the placeholder back, not a blank title or the previous name.
    global()->setProjectName(QString());
    QCOMPARE(root()->objectName(), QStringLiteral("cut_Untitled"));

    global()->setTitleText(QStringLiteral("Cutting"));
    // The two states exclude each other: the title shows at index 0, the make button at index 1.
    global()->changeUpperBarIndex(0);
    QCOMPARE(root()->property("currentStackIndex").toInt(), 0);
    QCOMPARE(item(QStringLiteral("titleLabel"))->property("text").toString(), QStringLiteral("Cutting"));
    QVERIFY(item(QStringLiteral("titleLabel"))->isVisible());
    QVERIFY(!item(QStringLiteral("makeButton"))->isVisible());
    global()->changeUpperBarIndex(1);
    QVERIFY(item(QStringLiteral("makeButton"))->isVisible());
    QVERIFY(!item(QStringLiteral("titleLabel"))->isVisible());
}

void TestUpperBar::handelMsgSetsTheButtons_data()
{
    // startOn is written to all three flags before the message is sent. Where expected equals
    // startOn, the row checks that the message leaves the flag alone or sets the same value again.
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("expected");

    const QVariantMap makeOnly{{QStringLiteral("make"), true}, {QStringLiteral("save"), false}};
    QTest::newRow("make object") << false << "make" << QVariant(makeOnly) << "makeVislable" << true;
    // The data says save is false, yet the flag stays on: the id picks the one key that is read
    // from the object.
    QTest::newRow("make object leaves save") << true << "make" << QVariant(makeOnly) << "saveVisable" << true;
    QTest::newRow("save object") << true << "save" << QVariant(makeOnly) << "saveVisable" << false;
    QTest::newRow("save object leaves make") << false << "save" << QVariant(makeOnly) << "makeVislable" << false;
    QTest::newRow("make object without the key")
        << true << "make" << QVariant(QVariantMap{{QStringLiteral("save"), false}}) << "makeVislable" << true;
    QTest::newRow("other id, object") << false << "open" << QVariant(makeOnly) << "makeVislable" << false;

    // The text is inverted: "0" turns the button on and "1" turns it off.
    QTest::newRow("MakeEnableCheck 0") << false << "MakeEnableCheck" << QVariant(R"({"isVilable":"0"})")
                                       << "makeVislable" << true;
    QTest::newRow("MakeEnableCheck 1") << true << "MakeEnableCheck" << QVariant(R"({"isVilable":"1"})")
                                       << "makeVislable" << false;
    // Only the text "0" enables. The number 0 is a value too, but not that one, so it turns the
    // button off.
    QTest::newRow("MakeEnableCheck number") << true << "MakeEnableCheck" << QVariant(R"({"isVilable":0})")
                                            << "makeVislable" << false;
    // A missing key, broken JSON, and JSON that is an array or null leave the flag as it was.
    // These rows start with true, so falling back to off would be noticed.
    QTest::newRow("MakeEnableCheck no key") << true << "MakeEnableCheck" << QVariant(R"({"other":"1"})")
                                            << "makeVislable" << true;
    QTest::newRow("MakeEnableCheck not JSON") << true << "MakeEnableCheck" << QVariant("{\"isVilable\":")
                                              << "makeVislable" << true;
    QTest::newRow("MakeEnableCheck array") << true << "MakeEnableCheck" << QVariant("[\"0\"]")
                                           << "makeVislable" << true;
    QTest::newRow("MakeEnableCheck null") << true << "MakeEnableCheck" << QVariant("null")
                                          << "makeVislable" << true;
    // Inverted in the same way: a canvas reported as not empty, "0", can be saved.
    QTest::newRow("CanvasItemChange 0") << false << "CanvasItemChange" << QVariant(R"({"isEmpty":"0"})")
                                        << "saveVisable" << true;
    QTest::newRow("CanvasItemChange 1") << true << "CanvasItemChange" << QVariant(R"({"isEmpty":"1"})")
                                        << "saveVisable" << false;
    QTest::newRow("CanvasItemChange no key") << true << "CanvasItemChange" << QVariant("{}")
                                             << "saveVisable" << true;
    QTest::newRow("design tool on") << false << "onGetConfigValue" << QVariant(R"({"designTool":"1"})")
                                    << "designTool" << true;
    QTest::newRow("design tool off") << true << "onGetConfigValue" << QVariant(R"({"designTool":"0"})")
                                     << "designTool" << false;
    // Unlike the two messages above, a missing key here switches the flag off.
    QTest::newRow("design tool missing") << true << "onGetConfigValue" << QVariant("{}") << "designTool" << false;
    // This is valid JSON whose "0" would enable the button, but at more than 70000 characters the
    // text is ignored and the flag stays off.
    const QString padded = QStringLiteral(R"({"isVilable":"0","pad":"%1"})").arg(QString(70000, QLatin1Char('x')));
    QTest::newRow("over-long text") << false << "MakeEnableCheck" << QVariant(padded) << "makeVislable" << false;
    // 100000 arrays inside one another could exhaust a recursive parser's stack. The text has
    // 200000 characters, so it is also longer than the padded one; the flag has to stay on.
    QTest::newRow("deep nesting") << true << "MakeEnableCheck"
                                  << QVariant(QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']')))
                                  << "makeVislable" << true;
}

void TestUpperBar::handelMsgSetsTheButtons()
{
    QFETCH(bool, startOn);
    QFETCH(QString, id);
    QFETCH(QVariant, data);
    QFETCH(QString, property);
    QFETCH(bool, expected);

    for (const char* name : {"makeVislable", "saveVisable", "designTool"})
        root()->setProperty(name, startOn);
    // A QML function with untyped parameters is called with QVariant arguments. If the name or the
    // parameters do not match, invokeMethod returns false.
    QVERIFY(QMetaObject::invokeMethod(root(), "handelMsg", Q_ARG(QVariant, id), Q_ARG(QVariant, data)));
    QCOMPARE(root()->property(property.toLatin1()).toBool(), expected);
}

void TestUpperBar::commonManagerMessagesReachHandelMsg()
{
    // The bar's handler runs before emit returns, so the property can be read on the next line
    // without waiting.
    emit global()->recvFromQt(QStringLiteral("MakeEnableCheck"), QStringLiteral(R"({"isVilable":"0"})"));
    QCOMPARE(root()->property("makeVislable").toBool(), true);
    emit global()->recvFromQt(QStringLiteral("CanvasItemChange"), QStringLiteral(R"({"isEmpty":"0"})"));
    QCOMPARE(root()->property("saveVisable").toBool(), true);
    QCOMPARE(item(QStringLiteral("saveButton"))->opacity(), 1.0);
    QCOMPARE(item(QStringLiteral("makeButton"))->property("color").value<QColor>(), QColor(0x23, 0xd0, 0xd8));
}

void TestUpperBar::makeButtonMessages_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("needSave");
    QTest::addColumn<QList<QStringList>>("expectedCommands");
    QTest::addColumn<QStringList>("expectedMakeClicks");

    const QStringList enter{QStringLiteral("makeBtnMouseEvent"), QStringLiteral("mouseEnter")};
    const QStringList down{QStringLiteral("makeBtnMouseEvent"), QStringLiteral("mouseDown")};
    const QStringList leave{QStringLiteral("makeBtnMouseEvent"), QStringLiteral("mouseLeave")};
    // The data of makeClick is the canvas flag as text: needSave false gives "false", true gives
    // "true".
    QTest::newRow("enabled") << true << false << QList<QStringList>{enter, down, leave} << QStringList{"false"};
    QTest::newRow("enabled, canvas to save") << true << true << QList<QStringList>{enter, down, leave}
                                             << QStringList{"true"};
    // A disabled button sends no mouseEnter and no makeClick, but the press and the leaving are
    // still reported.
    QTest::newRow("disabled") << false << true << QList<QStringList>{down, leave} << QStringList();
}

void TestUpperBar::makeButtonMessages()
{
    QFETCH(bool, enabled);
    QFETCH(bool, needSave);
    QFETCH(QList<QStringList>, expectedCommands);
    QFETCH(QStringList, expectedMakeClicks);

    global()->setCanvasNeedSave(needSave);
    root()->setProperty("makeVislable", enabled);
    const QPoint centre = centreOf(item(QStringLiteral("makeButton")));
    // The pointer starts off the button, which covers x 900..969, so the next move counts as
    // entering. The last move returns here to bring the leave message.
    hover(QPoint(500, 19));
    hover(centre);
    QTest::mouseClick(m_bar.get(), Qt::LeftButton, Qt::NoModifier, centre);
    hover(QPoint(500, 19));

    QCOMPARE(commands(), expectedCommands);
    QCOMPARE(m_mainPage->payloads(QStringLiteral("makeClick")), expectedMakeClicks);
    // The total equals the number of expected make clicks, so the page was sent no other method.
    QCOMPARE(m_mainPage->methods().size(), expectedMakeClicks.size());
}

void TestUpperBar::saveButtonSendsOnlyWhileEnabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QList<QStringList>>("expected");

    QTest::newRow("enabled") << true << 1.0
                             << QList<QStringList>{{QStringLiteral("showSaveProjectView"), QStringLiteral(R"({"type":1})")}};
    QTest::newRow("disabled") << false << 0.3 << QList<QStringList>();
}

void TestUpperBar::saveButtonSendsOnlyWhileEnabled()
{
    QFETCH(bool, enabled);
    QFETCH(double, opacity);
    QFETCH(QList<QStringList>, expected);

    // The flag is set through the message and not as a property, so the whole way from handelMsg
    // to the click is covered.
    const QVariant data = QVariantMap{{QStringLiteral("save"), enabled}};
    QVERIFY(QMetaObject::invokeMethod(root(), "handelMsg", Q_ARG(QVariant, QStringLiteral("save")),
                                      Q_ARG(QVariant, data)));
    QCOMPARE(item(QStringLiteral("saveButton"))->opacity(), opacity);
    // The click is sent in both rows; while the button is disabled, it is the bar that has to
    // swallow it.
    click(QStringLiteral("saveButton"));
    QCOMPARE(commands(), expected);
}

void TestUpperBar::designToolButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("english");

    QTest::newRow("import") << "importButton" << "importSVG" << "Import SVG";
    QTest::newRow("phrase upload") << "phraseUploadButton" << "uploadPhrase" << "Upload phrase";
    QTest::newRow("project upload") << "projectUploadButton" << "uploadProject" << "Upload project";
}

void TestUpperBar::designToolButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, command);
    QFETCH(QString, english);

    QVERIFY(!item(button)->isVisible());
    emit global()->recvFromQt(QStringLiteral("onGetConfigValue"), QStringLiteral(R"({"designTool":"1"})"));
    QVERIFY(item(button)->isVisible());
    // The buttons have just become visible, and until the layout has placed them a click would aim
    // at the wrong spot.
    QVERIFY(laidOut(button));
    QCOMPARE(item(button)->property("title").toString().isEmpty(), false);
    // its title is a word of the catalogue
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    // Installing a translator does not change text already shown; retranslate makes the engine
    // evaluate its translated bindings again.
    QCoreApplication::installTranslator(&catalogue);
    m_bar->engine()->retranslate();
    const QString title = item(button)->property("title").toString();
    // The title is copied and the catalogue removed before the compare, because a failing QCOMPARE
    // returns at once and would skip this.
    QCoreApplication::removeTranslator(&catalogue);
    m_bar->engine()->retranslate();
    QCOMPARE(title, english);
    click(button);
    // The command comes with empty data. The extra parentheses keep the commas inside the braces
    // from splitting the macro's arguments.
    QCOMPARE(commands(), (QList<QStringList>{{command, QString()}}));
}

void TestUpperBar::backButtonAsksTheMainPage()
{
    global()->changeUpperBarIndex(0);
    QQuickItem* back = item(QStringLiteral("backButton"));
    QVERIFY(back->isVisible());
    QVERIFY(laidOut(QStringLiteral("backButton")));
    QCOMPARE(back->mapToScene(QPointF(0, 0)).x(), 16.0);
    click(QStringLiteral("backButton"));
    // Going back is a call to the main page, like makeClick, and not a recvFromJs command.
    QCOMPARE(m_mainPage->methods(), QStringList{QStringLiteral("onPreviousClick")});

    // hidden while the guide runs
    global()->setGuide(true, false);
    QVERIFY(!back->isVisible());
}

void TestUpperBar::guideOverlayBlocksEveryButton()
{
    // Everything is switched on first, so that silence in the checks below can only be the
    // overlay's doing.
    root()->setProperty("makeVislable", true);
    root()->setProperty("saveVisable", true);
    root()->setProperty("designTool", true);
    QVERIFY(laidOut(QStringLiteral("importButton")));
    global()->setGuideOverlay(true);
    QVERIFY(item(QStringLiteral("guideOverlay"))->isVisible());

    // If the overlay let it through, this hover would send mouseEnter, and the clicks would add
    // mouseDown. The empty command list covers these as well.
    hover(centreOf(item(QStringLiteral("makeButton"))));
    for (const char* name : {"makeButton", "saveButton", "importButton", "phraseUploadButton", "projectUploadButton"})
        click(QString::fromLatin1(name));
    hover(QPoint(500, 19));
    // The back button shows only at index 0, so the bar is switched over while the overlay is
    // still up.
    global()->changeUpperBarIndex(0);
    QVERIFY(laidOut(QStringLiteral("backButton")));
    click(QStringLiteral("backButton"));
    QCOMPARE(commands(), QList<QStringList>());
    QCOMPARE(m_mainPage->methods(), QStringList());

    // the same click reaches the button once the overlay is gone
    global()->setGuideOverlay(false);
    global()->changeUpperBarIndex(1);
    // makeVislable is still on from the start of the test, so this click gives one makeClick. It
    // is the only method recorded, so the blocked clicks were dropped and not held back for later.
    QVERIFY(laidOut(QStringLiteral("makeButton")));
    click(QStringLiteral("makeButton"));
    QCOMPARE(m_mainPage->methods(), QStringList{QStringLiteral("makeClick")});
}

FERROW_TEST_MAIN(TestUpperBar)
#include "tst_upperbar.moc"
