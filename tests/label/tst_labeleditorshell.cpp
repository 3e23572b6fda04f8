/*
 * Tests the label editor's engine at three levels: its static functions for language and window
 * size, one running engine whose QML shell is driven by invoked methods and mouse events, and
 * short-lived engines for shutdown and failure. The window tests share m_engine, its window and
 * its tabs, so their order matters. The window starts hidden and is shown by the splash test,
 * which the mouse tests rely on. The tab tests end with one tab open, whose page the later tests
 * use. The last test destroys the shared engine before the fixture starts an editor of its own.
 */
#include "testmain.h"

#include "applauncher.h"
#include "common.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "labeleditorfixture.h"
#include "n8editorengine.h"
#include "n8settingcontroller.h"
#include "n8windowhelper.h"
#include "qmlregistration.h"

#include <QAbstractItemModel>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

namespace {

// Items by object name through the visual tree (delegates have no QObject parent).
QQuickItem* child(QObject* root, const char* name)
{
    // The search runs depth first and returns the first match, hidden items included. A window is
    // searched from its content item. The root must not be null.
    QQuickItem* item = qobject_cast<QQuickItem*>(root);
    if (auto* window = qobject_cast<QQuickWindow*>(root))
        item = window->contentItem();
    // A root that is neither item nor window, such as a pop-up, has no child items to walk, so its
    // QObject children are searched instead.
    if (!item)
        return root->findChild<QQuickItem*>(QLatin1String(name));
    if (item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem* c : item->childItems()) {
        if (QQuickItem* found = child(c, name))
            return found;
    }
    return nullptr;
}

}

// The label editor's engine and its shell documents in a real window.
class TestLabelEditorShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void picksLocaleAndTrackingLanguage_data();
    void picksLocaleAndTrackingLanguage();
    void sizesTheLaunchWindow_data();
    void sizesTheLaunchWindow();

    void startsHiddenAndShowsOnSplashEnd();
    void publishesTheContextProperties();
    void limitsTheTabs();
    void closingATabReturnsToTheOneBefore();
    void narrowTabsHaveNoCloseButton();
    void keepsToastsInsideTheOverlay();
    void fallbackMaximiseFillsTheScreen();
    void editorPageTogglesItsPanel();
    void undoDisabledShowsTheForbiddenCursor();
    void settingsButtonOpensThePopUp();
    void settingsButtonTooltipGoesUnderTheDimmedSettings();
    void destroysAfterTheWindowIsGone();
    void failsWithoutAnApplication();
    void fixtureDrivesTheEditorsCanvas();

private:
    QObject* titleBar() const { return child(m_engine->mainWindow(), "titleBar"); }
    // The title bar's tabs as {title, tabId} maps.
    QVariantList tabs() const
    {
        QVariantList out;
        // The model lives in QML and is reached as a property; the base class is enough to read
        // its rows.
        auto* model = qobject_cast<QAbstractItemModel*>(titleBar()->property("tabModel").value<QObject*>());
        if (!model)
            return out;
        // The role names become the map's keys, which is how tests can ask for "title" and "tabId"
        // without knowing role numbers.
        const QHash<int, QByteArray> roles = model->roleNames();
        for (int i = 0; i < model->rowCount(); ++i) {
            QVariantMap entry;
            for (auto it = roles.cbegin(); it != roles.cend(); ++it)
                entry.insert(QString::fromLatin1(it.value()), model->data(model->index(i, 0), it.key()));
            out.append(entry);
        }
        return out;
    }
    // The index is -1 when no tab is open.
    int current() const { return titleBar()->property("currentTabIndex").toInt(); }

    HttpTestServer* m_server = nullptr;
    std::unique_ptr<N8EditorEngine> m_engine;
};

void TestLabelEditorShell::initTestCase()
{
    // The types must be registered before start() loads the QML documents that use them.
    Kalvo::registerQmlTypes();
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    // Set before the engine starts, so that its requests to the "api" host go to the local test
    // server from the first one on.
    Kalvo::KLConfigManager::instance()->setHost("api", m_server->baseUrl());
    // Started as the launcher starts it; the window is shown by the first test.
    m_engine = std::make_unique<N8EditorEngine>();
    // With the splash off and automatic showing off, the window exists but stays hidden until
    // onSplashFinished() is called.
    m_engine->setSplashEnabled(false);
    m_engine->setAutoShow(false);
    QVERIFY(m_engine->start(QCoreApplication::instance(), "Plotvane_en_US"));
    QVERIFY(m_engine->mainWindow());
}

void TestLabelEditorShell::cleanupTestCase()
{
    // The last test has already emptied this pointer when it ran; a second reset() does nothing.
    // Destroying the engine comes before the wait, so it can start no further requests.
    m_engine.reset();
    // the editor's requests are answered or refused before the process ends
    QTRY_COMPARE(KLHttp::requestsAlive(), 0);
}

void TestLabelEditorShell::picksLocaleAndTrackingLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tracking");
    // Only Chinese is tracked under its own word. German, Arabic and Turkish share the word for
    // English, even where the locale is their own.
    QTest::newRow("chinese") << "Plotvane_zh_CN" << "zh-CN" << QString::fromUtf8("中文");
    QTest::newRow("german") << "Plotvane_de" << "de-DE" << QString::fromUtf8("英文");
    // Arabic has no locale of its own here and falls back to en-US.
    QTest::newRow("arabic") << "Plotvane_ar" << "en-US" << QString::fromUtf8("英文");
    QTest::newRow("english") << "Plotvane_en_US" << "en-US" << QString::fromUtf8("英文");
    QTest::newRow("turkish") << "Plotvane_tr" << "tr-TR" << QString::fromUtf8("英文");
}

void TestLabelEditorShell::picksLocaleAndTrackingLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, tracking);
    QCOMPARE(N8EditorEngine::uiLocale(language), locale);
    QCOMPARE(N8EditorEngine::trackingLanguage(language), tracking);
}

void TestLabelEditorShell::sizesTheLaunchWindow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    // A 1920 by 1080 screen has scale 1. The window is centred in the available area, not on the
    // screen: (1920 - 1280) / 2 = 320 and (1040 - 720) / 2 = 160.
    QTest::newRow("design base") << QSize(1920, 1080) << QRect(0, 0, 1920, 1040)
                                 << QSize(900, 600) << QSize(1280, 720) << QPoint(320, 160);
    // Twice the base in both directions, so minimum and size double too; the position is (3840 -
    // 2560) / 2 = 640 and (2100 - 1440) / 2 = 330.
    QTest::newRow("4k") << QSize(3840, 2160) << QRect(0, 0, 3840, 2100)
                        << QSize(1800, 1200) << QSize(2560, 1440) << QPoint(640, 330);
    // The area is smaller than even the 900 by 600 minimum, so both sizes shrink to it, and the
    // position is the area's own corner with its offset of 100.
    QTest::newRow("small area") << QSize(1920, 1080) << QRect(100, 0, 800, 500)
                                << QSize(800, 500) << QSize(800, 500) << QPoint(100, 0);
    // The scale is 768 / 1080, about 0.711: 1280 becomes 910, 720 becomes 512, and the minimum
    // height 600 becomes 427 after rounding.
    QTest::newRow("narrow") << QSize(1366, 768) << QRect(0, 0, 1366, 728)
                            << QSize(640, 427) << QSize(910, 512) << QPoint(228, 108);
}

void TestLabelEditorShell::sizesTheLaunchWindow()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, available);
    QFETCH(QSize, minimum);
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    const N8EditorEngine::LaunchGeometry geometry = N8EditorEngine::launchGeometry(screen, available);
    QCOMPARE(geometry.minimum, minimum);
    QCOMPARE(geometry.size, size);
    QCOMPARE(geometry.position, position);
}

void TestLabelEditorShell::startsHiddenAndShowsOnSplashEnd()
{
    QQuickWindow* window = m_engine->mainWindow();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->size(), QSize(1280, 720));
    QCOMPARE(window->property("_macRestoreW").toInt(), 1280);
    // Starting the label editor must not register a main window with the main frame.
    QVERIFY(!KLMainFrame::instance()->mainWindow());
    m_engine->onSplashFinished();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A second end of the splash must change nothing; the window stays shown.
    m_engine->onSplashFinished();
    QVERIFY(window->isVisible());
    // It opens maximised to the work area, as the cutting mode does; a
    // restore gives the launch size.
    QVERIFY(m_engine->windowHelper()->maximized());
    QVERIFY(window->property("maximallyExpanded").toBool());
    // The window system applies geometry with a delay, so sizes are waited for, while the state
    // flags are checked at once.
    QTRY_COMPARE(window->geometry(), m_engine->windowHelper()->availableArea());
    m_engine->windowHelper()->restoreFromMaximized();
    QTRY_COMPARE(window->size(), QSize(1280, 720));
    QVERIFY(!window->property("maximallyExpanded").toBool());
}

void TestLabelEditorShell::publishesTheContextProperties()
{
    // The QML documents find these objects by name, so the names and the objects behind them are
    // both fixed here.
    QQmlContext* context = m_engine->qmlEngine()->rootContext();
    QCOMPARE(context->contextProperty("N8Settings").value<QObject*>(), m_engine->settingController());
    QCOMPARE(context->contextProperty("N8Chrome").value<QObject*>(), m_engine->windowHelper());
    QVERIFY(context->contextProperty("SettingModel").value<QObject*>());
}

void TestLabelEditorShell::limitsTheTabs()
{
    QObject* bar = titleBar();
    QQuickItem* plus = child(bar, "addTabButton");
    QVERIFY(plus);
    // Invoking a signal emits it, so this takes the same way as a click on the plus button.
    while (tabs().size() < 9)
        QMetaObject::invokeMethod(bar, "addTabClicked");
    QCOMPARE(tabs().size(), 9);
    QVERIFY(!plus->isVisible());
    // The limit holds in addTab itself too, not just through the hidden button.
    QMetaObject::invokeMethod(bar, "addTab", Q_ARG(QVariant, QString("ten")));
    QCOMPARE(tabs().size(), 9);
    QMetaObject::invokeMethod(bar, "closeTab", Q_ARG(QVariant, 8));
    QCOMPARE(tabs().size(), 8);
    QTRY_VERIFY(plus->isVisible());
    // Closes from the end, with the last index worked out anew each round, until the one tab that
    // the next test starts from is left.
    while (tabs().size() > 1)
        QMetaObject::invokeMethod(bar, "closeTab", Q_ARG(QVariant, tabs().size() - 1));
}

void TestLabelEditorShell::closingATabReturnsToTheOneBefore()
{
    QObject* bar = titleBar();
    // The indexes in this test hold because exactly one tab, A, is open at the start.
    QMetaObject::invokeMethod(bar, "addTab", Q_ARG(QVariant, QString("B")));  // index 1
    QMetaObject::invokeMethod(bar, "addTab", Q_ARG(QVariant, QString("C")));  // index 2
    QMetaObject::invokeMethod(bar, "selectTab", Q_ARG(QVariant, 0));
    QMetaObject::invokeMethod(bar, "selectTab", Q_ARG(QVariant, 2));
    // Closing the selected C returns to A, selected before it.
    QMetaObject::invokeMethod(bar, "closeTab", Q_ARG(QVariant, 2));
    QCOMPARE(current(), 0);
    // Closing B, never selected since, keeps A.
    QMetaObject::invokeMethod(bar, "closeTab", Q_ARG(QVariant, 1));
    QCOMPARE(current(), 0);
    QCOMPARE(tabs().size(), 1);
    // With the last tab closed there is no selection, and the blank page takes the place of an
    // editor page.
    QMetaObject::invokeMethod(bar, "closeTab", Q_ARG(QVariant, 0));
    QCOMPARE(current(), -1);
    QTRY_VERIFY(child(m_engine->mainWindow(), "blankTabPage")->isVisible());
    // An empty title is replaced by the default one. The new tab also gives the later tests a
    // current page again.
    QMetaObject::invokeMethod(bar, "addTab", Q_ARG(QVariant, QString()));
    QCOMPARE(tabs().first().toMap().value("title").toString(), QString::fromUtf8("未命名"));
    QCOMPARE(current(), 0);
}

void TestLabelEditorShell::narrowTabsHaveNoCloseButton()
{
    QQuickWindow* window = m_engine->mainWindow();
    QObject* bar = titleBar();
    while (tabs().size() < 9)
        QMetaObject::invokeMethod(bar, "addTabClicked");
    window->resize(window->minimumSize());
    QTRY_COMPARE(window->width(), window->minimumWidth());
    // The normal minimum would stop the window from getting narrow enough: nine tabs must share
    // less than 48 * 9 = 432 pixels.
    window->setMinimumSize(QSize(300, 300));
    window->resize(400, 400);
    QQuickItem* area = child(bar, "tabArea");
    QTRY_VERIFY(area->width() < 48 * 9);
    // Tabs are named after their id, which need not equal their index once tabs have been closed.
    const int id = tabs().at(4).toMap().value("tabId").toInt();
    QQuickItem* tab = child(bar, QByteArray("tab_" + QByteArray::number(id)).constData());
    QVERIFY(tab);
    QVERIFY(tab->width() < 48);
    const QPointF centre = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2));
    // The pointer rests on the tab, so the close button is shown to stay hidden even under hover.
    QTest::mouseMove(window, centre.toPoint());
    QTest::qWait(50);
    QQuickItem* close = nullptr;
    for (QQuickItem* c : tab->childItems())
        if (c->objectName() == QLatin1String("tabClose"))
            close = c;
    QVERIFY(close);
    QVERIFY(!close->isVisible());
    while (tabs().size() > 1)
        QMetaObject::invokeMethod(bar, "closeTab", Q_ARG(QVariant, tabs().size() - 1));
    // Later tests click in this window and need its normal size; the lowered minimum stays.
    window->resize(1280, 720);
}

void TestLabelEditorShell::keepsToastsInsideTheOverlay()
{
    QQuickWindow* window = m_engine->mainWindow();
    window->resize(1280, 720);
    QObject* toast = window->property("toast").value<QObject*>();
    QVERIFY(toast);
    // 300 characters are enough to press against the window's width. The empty second argument
    // leaves the type to its default, "error".
    QMetaObject::invokeMethod(window, "showToast", Q_ARG(QVariant, QString(300, 'x')), Q_ARG(QVariant, QVariant()));
    QTRY_VERIFY(toast->property("visible").toBool());
    const double x = toast->property("x").toDouble();
    const double w = toast->property("width").toDouble();
    QVERIFY(x >= 8);
    // Either the toast ends 8 pixels before the right edge, or it is wider than the window less
    // both margins, 1280 - 16 = 1264, and only the left margin can hold.
    QVERIFY2(x + w <= window->width() - 8 || w > window->width() - 16, qPrintable(QString::number(x + w)));
    QCOMPARE(toast->property("toastType").toString(), QStringLiteral("error"));
    QMetaObject::invokeMethod(toast, "close");
}

void TestLabelEditorShell::fallbackMaximiseFillsTheScreen()
{
    QQuickWindow* window = m_engine->mainWindow();
    QQmlContext* context = m_engine->qmlEngine()->rootContext();
    // Without the helper the window maximises by itself, to the whole screen instead of the work
    // area. The helper must be put back at the end, as the context is shared with the following
    // tests.
    context->setContextProperty("N8Chrome", nullptr);
    QMetaObject::invokeMethod(window, "toggleMaximize");
    QVERIFY(window->property("maximallyExpanded").toBool());
    QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    QMetaObject::invokeMethod(window, "toggleMaximize");
    QVERIFY(!window->property("maximallyExpanded").toBool());
    context->setContextProperty("N8Chrome", m_engine->windowHelper());
}

void TestLabelEditorShell::editorPageTogglesItsPanel()
{
    QObject* page = m_engine->mainWindow()->property("currentPage").value<QObject*>();
    QVERIFY(page);
    QCOMPARE(page->property("leftNavIndex").toInt(), 0);
    QMetaObject::invokeMethod(page, "onNavItemClicked", Q_ARG(QVariant, 1), Q_ARG(QVariant, QString("element")));
    QCOMPARE(page->property("leftNavIndex").toInt(), 1);
    // A second click on the open entry closes the panel, and the index goes to -1; a third opens
    // it again.
    QMetaObject::invokeMethod(page, "onNavItemClicked", Q_ARG(QVariant, 1), Q_ARG(QVariant, QString("element")));
    QVERIFY(!page->property("leftPanelExpanded").toBool());
    QCOMPARE(page->property("leftNavIndex").toInt(), -1);
    QMetaObject::invokeMethod(page, "onNavItemClicked", Q_ARG(QVariant, 1), Q_ARG(QVariant, QString("element")));
    QVERIFY(page->property("leftPanelExpanded").toBool());
    QCOMPARE(page->property("leftNavIndex").toInt(), 1);
    // Reopening after a collapse brings back the entry open last.
    QMetaObject::invokeMethod(page, "collapseLeftPanel");
    // -1 names no entry, so the page falls back to the one it remembers.
    QMetaObject::invokeMethod(page, "expandLeftPanel", Q_ARG(QVariant, -1));
    QCOMPARE(page->property("leftNavIndex").toInt(), 1);
    // The text entry collapses the panel.
    QMetaObject::invokeMethod(page, "onNavItemClicked", Q_ARG(QVariant, 2), Q_ARG(QVariant, QString("text")));
    QVERIFY(!page->property("leftPanelExpanded").toBool());
    // The text entry is not remembered, so the panel would reopen at entry 1.
    QCOMPARE(page->property("lastNavIndex").toInt(), 1);
}

void TestLabelEditorShell::undoDisabledShowsTheForbiddenCursor()
{
    QObject* page = m_engine->mainWindow()->property("currentPage").value<QObject*>();
    QQuickItem* bar = child(page, "topToolBar");
    QVERIFY(bar);
    bar->setProperty("canUndo", false);
    // The signal is declared in QML and has no C++ member to point to, hence the string form.
    QSignalSpy undo(bar, SIGNAL(undoClicked()));
    QQuickItem* button = child(bar, "undoButton");
    QTest::mouseClick(m_engine->mainWindow(), Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QCOMPARE(undo.count(), 0);
    // The cursor shape is set on a child of the button, not on the button itself.
    QQuickItem* cursorArea = child(button, "undoCursor");
    QVERIFY(cursorArea);
    QCOMPARE(cursorArea->cursor().shape(), Qt::ForbiddenCursor);
    // The same click now counts once, which proves that the first one hit the button and was
    // refused.
    bar->setProperty("canUndo", true);
    QTest::mouseClick(m_engine->mainWindow(), Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QCOMPARE(undo.count(), 1);
}

void TestLabelEditorShell::settingsButtonOpensThePopUp()
{
    QQuickWindow* window = m_engine->mainWindow();
    QQuickItem* button = child(titleBar(), "settingsButton");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QVERIFY(m_engine->settingController()->visible());
    QQuickItem* host = child(window, "settingDialogHost");
    QTRY_VERIFY(host->isVisible());
    // The shared settings dialog loads inside the pop-up.
    QQuickItem* loader = child(host, "settingDialogLoader");
    QVERIFY(loader);
    // Status 1 is Loader.Ready; a document that failed to load would give 3.
    QTRY_COMPARE(loader->property("status").toInt(), 1);
    m_engine->settingController()->close();
    QTRY_VERIFY(!host->isVisible());
}

// The gear's tooltip shows while the pointer rests on it; the settings it
// opens dim the window over the gear, and the tooltip goes at once, long
// before its own time is up.
void TestLabelEditorShell::settingsButtonTooltipGoesUnderTheDimmedSettings()
{
    QQuickWindow* window = m_engine->mainWindow();
    QQuickItem* button = child(titleBar(), "settingsButton");
    QVERIFY(button);
    QObject* tip = nullptr;
    // A tooltip is a pop-up and no item, so child() cannot find it. Its class is private to Qt
    // Quick, so it is told by name.
    for (QObject* object : button->children()) {
        if (object->inherits("QQuickToolTip"))
            tip = object;
    }
    QVERIFY(tip);
    const QPoint middle = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    // The pointer may still rest on the gear from the test before; moving off it first makes the
    // next move a real entry.
    QTest::mouseMove(window, middle - QPoint(0, 40));
    QTest::mouseMove(window, middle);
    QTRY_VERIFY(tip->property("opened").toBool());
    QCOMPARE(tip->property("text").toString(), button->property("tip").toString());
    // nothing over the gear: it stays
    QVERIFY(!QTest::qWaitFor([tip] { return !tip->property("opened").toBool(); }, 400));

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle);
    QQuickItem* host = child(window, "settingDialogHost");
    QTRY_VERIFY(host->isVisible());
    // its own time would close it 5 s after it opened
    QTRY_VERIFY_WITH_TIMEOUT(!tip->property("visible").toBool(), 2000);
    m_engine->settingController()->close();
    QTRY_VERIFY(!host->isVisible());
}

void TestLabelEditorShell::destroysAfterTheWindowIsGone()
{
    N8EditorEngine engine;
    engine.setSplashEnabled(false);
    engine.setAutoShow(false);
    QVERIFY(engine.start(QCoreApplication::instance(), "Plotvane_de"));
    // The QPointer turns null if the controller is deleted, so the last check proves that the
    // controller does not go with the window.
    QPointer<N8SettingController> controller = engine.settingController();
    delete engine.mainWindow();
    QVERIFY(!engine.mainWindow());
    // The destructor runs at scope end without the window.
    QVERIFY(controller);
}

void TestLabelEditorShell::failsWithoutAnApplication()
{
    N8EditorEngine engine;
    // Without an application, start() returns false and leaves no controller behind.
    QVERIFY(!engine.start(nullptr, "Plotvane_en_US"));
    QVERIFY(!engine.settingController());
}

void TestLabelEditorShell::fixtureDrivesTheEditorsCanvas()
{
    // The fixture starts an editor of its own, so the shared engine goes first; no test that uses
    // m_engine can follow this one.
    m_engine.reset();
    LabelEditorFixture::start();
    CanvasPaper* paper = LabelEditorFixture::paper();
    QVERIFY(paper);
    // A shape made on the editor's paper is selected by a real click on it.
    CanvasItem* shape = paper->createShape(0);
    shape->setItemGeometry(100, 100, 300, 200, 0);
    // Clears any selection made on creation, so that a selected shape can only come from the
    // click.
    paper->clearSelection();
    QQuickWindow* window = LabelEditorFixture::window();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QPoint at = shape->mapToScene(QPointF(shape->width() / 2, shape->height() / 2)).toPoint();
    // A click outside the window would hit nothing, so the point is checked first and printed on
    // failure.
    QVERIFY2(QRect(QPoint(), window->size()).contains(at), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(paper->selectedItem(), shape);
    LabelEditorFixture::stop();
}

FERROW_TEST_MAIN(TestLabelEditorShell)
#include "tst_labeleditorshell.moc"
