/*
 * Starts the program through AppLauncher::prepare with stored choices on disk and a local HTTP
 * server for its requests, then drives the label editor's window as a user would. initTestCase()
 * does this once, and the tests share the engine, its window and its pages, so they build on one
 * another in the order of the slots. The texts, shapes and settings they touch are checked both on
 * screen and in the C++ objects behind. The last two tests need the end of the run: one deletes
 * the engine, the other checks a start that fails without leaving one.
 */
#include "testmain.h"

#include "applauncher.h"
#include "common.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klaccountmanager.h"
#include "kllanguagemanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "recentloginrecord.h"
#include "programentry.h"
#include "canvaspaper.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "colorhistorymanager.h"
#include "fontfileservice.h"
#include "klsetting.h"
#include "n8editorengine.h"
#include "n8settingcontroller.h"
#include "qmlregistration.h"

#include <QDataStream>
#include <QFont>
#include <functional>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {

// Depth-first search from the item itself through its visual children. Null in gives null out, so
// calls can be nested. Hidden items are found too, which is why callers check isVisible()
// separately.
QQuickItem* child(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* c : item->childItems()) {
        if (QQuickItem* found = child(c, name))
            return found;
    }
    return nullptr;
}

// A remembered choice as the cutting mode writes it: one text in a stream.
void writeChoice(const QString& path, const QString& text)
{
    // QFile creates a file but not its folder, so the path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // In a helper, a failing QVERIFY marks the test as failed but returns from the helper only;
    // the caller runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    // QDataStream writes a QString in its binary form with a length in front, so the file is not
    // plain text and has to be read back through a stream.
    out << text;
}

// Clicks the middle of an item, in window coordinates. The item must exist and have its final
// place and size, so callers wait for it to be laid out first.
void click(QQuickWindow* window, QQuickItem* item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

}

// The program's own start with the N8 machine used last: the label editor.
class TestLabelProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensTheLabelEditorAndNoDesignWindow();
    void plusAddsALabelTab();
    void textEntryAddsATextAndUndoSaysItIsNotAvailable();
    void newTextReadsTheWindowsLanguageAndNamesItsFont();
    void shapeAndSvgGroupsShareTheirWordsAndControls();
    void pickedColourAndCloudFontReachTheText();
    void settingsShowTheCuttingModesLanguageUnitAndAccount();
    void choosingAnotherMachineRestarts();
    void quitHidesTheWindowAndTheEngineGoes();
    void failedStartEndsThePreparation();

private:
    // Owned by the test object, so the server answers for the whole run.
    HttpTestServer* m_server = nullptr;
    // Counts the calls to the restart handler, which here does nothing else.
    int m_restarts = 0;
};

void TestLabelProgram::initTestCase()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    // The hosts and replies are set before the start, because the program sends its first requests
    // while it is being prepared.
    Kalvo::KLConfigManager::instance()->setHost("api", m_server->baseUrl());
    // The order matters: choosingAnotherMachineRestarts() picks the second machine by its index 1.
    m_server->setJsonReply("POST", "/device/snprefix/list", QJsonObject{{"ok", true}, {"data", QJsonArray{
        QJsonObject{{"id", 1}, {"typeName", "N8"}, {"series", "Label"}},
        QJsonObject{{"id", 2}, {"typeName", "T7"}, {"series", "Nova Notch Max"}}}}});
    m_server->setJsonReply("POST", "/login", QJsonObject{{"ok", true}, {"data", QJsonObject{{"token", "visitor"}}}});
    AppLauncher::setRestartHandler([this] { ++m_restarts; });
    // Some tests hide the only window and go on, which must not end the application.
    qApp->setQuitOnLastWindowClosed(false);
    // The cutting mode left English, inches and a signed-in account.
    writeChoice(KLLanguageManager::savedChoicePath(), QStringLiteral("en"));
    writeChoice(KLMainWindow::unitFilePath(), QStringLiteral("inch"));
    // This account carries the token "session", different from the "visitor" that the server hands
    // out at login, so the tests can tell which of the two is in use.
    RecentLoginRecord signedIn;
    signedIn.account = QStringLiteral("ann@example.com");
    signedIn.password = QStringLiteral("secret12");
    signedIn.token = QStringLiteral("session");
    signedIn.loginType = 2;
    QVERIFY(signedIn.write());
    // prepare() takes the machine from this record and returns its name through machineType.
    Common::Instance()->seralizeRecentUsedMachine("N8");
    // The catalogue of the language left, as the program's start loads it.
    KLLanguageManager::init(qApp);
    // The QML types must be registered before the engine loads its window.
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    QString machineType;
    QVERIFY(AppLauncher::prepare(qApp, nullptr, QStringLiteral("Plotvane_en_US"), machineType));
    QCOMPARE(machineType, QStringLiteral("N8"));
    QVERIFY(AppLauncher::n8Engine());
    // The window appears some time after prepare() has returned, hence the long wait.
    QTRY_VERIFY_WITH_TIMEOUT(AppLauncher::n8Engine()->mainWindow()->isVisible(), 20000);
    QVERIFY(QTest::qWaitForWindowExposed(AppLauncher::n8Engine()->mainWindow()));
}

void TestLabelProgram::cleanupTestCase()
{
    // The handler captures this test object, so it is taken away before the object goes.
    AppLauncher::setRestartHandler({});
    // After a full run the engine is already gone; this call matters when single tests are run or
    // an earlier one stops early.
    AppLauncher::deleteN8Engine();
}

// The start must leave the cutting mode's main window and canvas manager uncreated.
void TestLabelProgram::opensTheLabelEditorAndNoDesignWindow()
{
    QCOMPARE(Common::Instance()->getAppMode(), 1);
    QVERIFY(!KLMainFrame::instance()->mainWindow());
    QVERIFY(!KLMainFrame::instance()->canvasMgr());
    // The label editor runs on the token from the server's login reply, not on the stored
    // account's. The reply comes over HTTP, so the value is awaited.
    QTRY_COMPARE(Kalvo::KLAccountManager::Instance()->getAccountToken(), QStringLiteral("visitor"));
}

void TestLabelProgram::plusAddsALabelTab()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    QQuickItem* bar = child(window->contentItem(), "titleBar");
    QVERIFY(bar);
    const int before = bar->property("tabCount").toInt();
    click(window, child(bar, "addTabButton"));
    QTRY_COMPARE(bar->property("tabCount").toInt(), before + 1);
    // Tab indexes start at 0: with one tab before, the new one has index 1 and becomes the current
    // tab.
    QCOMPARE(bar->property("currentTabIndex").toInt(), before);
}

void TestLabelProgram::textEntryAddsATextAndUndoSaysItIsNotAvailable()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The page belongs to the current tab, so each test asks the window for it again instead of
    // keeping a pointer.
    QObject* page = window->property("currentPage").value<QObject*>();
    QVERIFY(page);
    auto* paper = child(qobject_cast<QQuickItem*>(page), "canvasPaper");
    QVERIFY(paper);
    auto* canvas = qobject_cast<CanvasPaper*>(paper);
    QVERIFY(canvas);
    const int before = canvas->itemCount();
    QQuickItem* pageItem = qobject_cast<QQuickItem*>(page);
    click(window, child(pageItem, "nav_text"));
    QTRY_COMPARE(canvas->itemCount(), before + 1);
    auto* text = qobject_cast<CanvasText*>(canvas->selectedItem());
    QVERIFY(text);
    // A new text opens for editing by itself. The keys below go to whatever has focus, so its
    // editor must have it first.
    QTRY_VERIFY(text->isEditing() && text->editor() && text->editor()->hasActiveFocus());
    const QString original = text->text();
    // Selecting the whole text makes the first typed letter replace the placeholder.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const char c : QByteArray("Hello"))
        QTest::keyClick(window, c);
    QCOMPARE(text->text(), QStringLiteral("Hello"));
    // The pointer still rests on the entry, whose tooltip is open by now.
    QTest::qWait(600);
    // Escape has to reach the text even with the tooltip open. It ends the edit and keeps what was
    // typed.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!text->isEditing());
    QCOMPARE(text->text(), QStringLiteral("Hello"));
    QCOMPARE(canvas->itemCount(), before + 1);
    // Ctrl+Z does what the Undo button does in this version: it says so.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QObject* toast = window->property("toast").value<QObject*>();
    QVERIFY(toast);
    QTRY_VERIFY(toast->property("visible").toBool());
    QCOMPARE(toast->property("text").toString(), QStringLiteral("Undo is not available in this version."));
    QCOMPARE(text->text(), QStringLiteral("Hello"));
    // Had the placeholder been "Hello" as well, the check that Ctrl+Z brought nothing back would
    // prove nothing.
    QVERIFY(text->text() != original);
    QCOMPARE(canvas->itemCount(), before + 1);
}

// A text made from the side bar in the English window reads the
// placeholder in English, and the panel's font field names the family the
// text draws with.
void TestLabelProgram::newTextReadsTheWindowsLanguageAndNamesItsFont()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    auto* page = qobject_cast<QQuickItem*>(window->property("currentPage").value<QObject*>());
    auto* canvas = qobject_cast<CanvasPaper*>(child(page, "canvasPaper"));
    QVERIFY(canvas);
    const int before = canvas->itemCount();
    click(window, child(page, "nav_text"));
    QTRY_COMPARE(canvas->itemCount(), before + 1);
    auto* text = qobject_cast<CanvasText*>(canvas->selectedItem());
    QVERIFY(text);
    // English comes from the "en" choice that initTestCase() stored before the start.
    QCOMPARE(text->text(), QStringLiteral("Double-click to type"));
    // The element holds the text, and the QML text area shows it a little later, so the second
    // check waits.
    QTRY_COMPARE(text->textArea()->property("text").toString(), QStringLiteral("Double-click to type"));
    QQuickItem* font = child(child(page, "propertyPanel"), "fontField");
    QTRY_VERIFY(font && font->isVisible());
    QCOMPARE(font->property("text").toString(), text->fontFamily());
    QCOMPARE(font->property("text").toString(), QStringLiteral("Noto Sans CJK SC"));
    // Setting the family from C++ shows that the field follows the element, not just its own
    // picker.
    text->setFontFamily(QStringLiteral("DejaVu Serif"));
    QTRY_COMPARE(font->property("text").toString(), QStringLiteral("DejaVu Serif"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!text->isEditing());
    // Leaves the paper as it was for the tests that follow.
    canvas->deleteSelectedItems();
}

// The shape and the SVG shape groups of the panel name their colours and
// border width in one wording, and both set widths and corners by sliders.
void TestLabelProgram::shapeAndSvgGroupsShareTheirWordsAndControls()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    auto* page = qobject_cast<QQuickItem*>(window->property("currentPage").value<QObject*>());
    auto* canvas = qobject_cast<CanvasPaper*>(child(page, "canvasPaper"));
    QQuickItem* panel = child(page, "propertyPanel");
    QVERIFY(canvas && panel);
    // The texts the user reads in a group, in order.
    auto words = [](QQuickItem* group) {
        QStringList out;
        // A lambda cannot call itself by name, so the walk is held in a std::function that it
        // captures by reference.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // The text is cut at the first double space, so a label followed by its value, as in
            // "Border width  3", gives "Border width". isVisible() is false below a hidden parent
            // too, so hidden parts add no words.
            if (item->isVisible() && item->inherits("QQuickText"))
                out << item->property("text").toString().section(QStringLiteral("  "), 0, 0);
            for (QQuickItem* c : item->childItems())
                walk(c);
        };
        walk(group);
        return out;
    };
    CanvasItem* shape = canvas->createShape(1, 100, 100);
    shape->setItemGeometry(100, 100, 300, 200, 0);
    canvas->selectItem(shape);
    QQuickItem* shapes = nullptr;
    // The search is repeated at each try, as the group may not exist yet when the selection
    // changes; the pointer found last is used below.
    QTRY_VERIFY((shapes = child(panel, "shapeGroup")) && shapes->isVisible());
    const QStringList shapeWords = words(shapes);
    QVERIFY2(shapeWords.contains("Fill color") && shapeWords.contains("Border color")
                 && shapeWords.contains("Border width") && shapeWords.contains("Corner radius"),
             qPrintable(shapeWords.join(", ")));
    // The slider's C++ class is private to Qt, so it is recognised by its class name.
    QVERIFY(child(shapes, "shapeBorderWidth")->inherits("QQuickSlider"));
    QVERIFY(child(shapes, "shapeCornerRadius")->inherits("QQuickSlider"));
    canvas->deleteSelectedItems();

    auto* svg = qobject_cast<CanvasSvgShape*>(canvas->createSvgShape(QString(), 100, 100));
    QVERIFY(svg);
    // The shape is created without a source, so its outline is given directly as path data.
    svg->setPathData(QStringLiteral("M0 0 L10 0 L10 10 Z"));
    canvas->selectItem(svg);
    QQuickItem* svgs = nullptr;
    QTRY_VERIFY((svgs = child(panel, "svgShapeGroup")) && svgs->isVisible());
    const QStringList svgWords = words(svgs);
    QVERIFY2(svgWords.contains("Fill color") && svgWords.contains("Border color")
                 && svgWords.contains("Border width") && svgWords.contains("Corner radius"),
             qPrintable(svgWords.join(", ")));
    QVERIFY(child(svgs, "svgBorderWidth")->inherits("QQuickSlider"));
    QVERIFY(child(svgs, "svgCornerRadius")->inherits("QQuickSlider"));
    canvas->deleteSelectedItems();
}

void TestLabelProgram::pickedColourAndCloudFontReachTheText()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    auto* page = qobject_cast<QQuickItem*>(window->property("currentPage").value<QObject*>());
    auto* canvas = qobject_cast<CanvasPaper*>(child(page, "canvasPaper"));
    auto* text = qobject_cast<CanvasText*>(canvas->createText());
    QVERIFY(text);
    // Ends the edit so that the text is a plain selected item when the panel takes it up.
    text->endTextEdit();
    canvas->selectItem(text);
    QQuickItem* panel = child(page, "propertyPanel");
    QVERIFY(panel);
    QTRY_COMPARE(panel->property("item").value<QObject*>(), static_cast<QObject*>(text));

    // A colour from the recommended swatches, through the picker.
    QQuickItem* box = child(panel, "textColorBox");
    QTRY_VERIFY(box && box->isVisible());
    click(window, box);
    QObject* picker = panel->findChild<QObject*>("colorPickerPopup");
    QVERIFY(picker);
    QTRY_VERIFY(picker->property("opened").toBool());
    // Calls the picker's own function with a fixed colour, so the test does not depend on where
    // the swatches lie.
    QMetaObject::invokeMethod(picker, "apply", Q_ARG(QVariant, QVariant::fromValue(QColor("#FF5C5D"))));
    QCOMPARE(text->color(), QColor("#FF5C5D"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!picker->property("opened").toBool());
    auto* history = panel->property("history").value<ColorHistoryManager*>();
    // The picked colour stands at the front of the history once the picker has closed.
    QCOMPARE(history->colors().first().value<QColor>(), QColor("#FF5C5D"));

    // A cloud font by category.
    QFile fontFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    // The test needs this font on the machine: its bytes serve as the download.
    QVERIFY(fontFile.open(QIODevice::ReadOnly));
    m_server->setReply("GET", "/cos/fonts/serif/DejaVuSerif.ttf", HttpTestServer::Reply{200, fontFile.readAll(), {}, 0, false});
    // The storage host and an entry's file are joined into the request: /cos and
    // fonts/serif/DejaVuSerif.ttf match the reply set above.
    Kalvo::KLConfigManager::instance()->setHost("storage", m_server->baseUrl() + "/cos");
    // With an empty cache the font has to come from the server, not from an earlier run.
    QDir(FontFileService::cacheDir()).removeRecursively();
    // Two categories, with ids 3 and 4. The ids and the names of the materials reappear in the
    // object names searched for below, such as "fontCategory_4" and "fontEntry_Book Serif".
    m_server->setJsonReply("GET", "/neight/material/app/queryCategoryMaterials", QJsonObject{{"ok", true}, {"data", QJsonArray{
        QJsonObject{{"id", 3}, {"name", "Sans"}, {"materials", QJsonArray{QJsonObject{{"name", "Plain"}, {"file", "fonts/plain.ttf"}}}}},
        QJsonObject{{"id", 4}, {"name", "Serif"}, {"materials", QJsonArray{QJsonObject{{"name", "Book Serif"}, {"file", "fonts/serif/DejaVuSerif.ttf"}}}}}}}});
    click(window, child(panel, "fontField"));
    QObject* fontPicker = panel->findChild<QObject*>("fontPickerPopup");
    QVERIFY(fontPicker);
    QTRY_VERIFY(fontPicker->property("opened").toBool());
    QQuickItem* content = qobject_cast<QQuickItem*>(fontPicker->property("contentItem").value<QObject*>());
    QTRY_VERIFY_WITH_TIMEOUT(child(content, "fontCategory_4"), 5000);
    // The flow has placed the second category beside the first.
    QTRY_VERIFY(child(content, "fontCategory_4")->x() > 0);
    click(window, child(content, "fontCategory_4"));
    QObject* pickerModel = fontPicker->property("model").value<QObject*>();
    QTRY_COMPARE(pickerModel->property("currentCategoryId").toString(), QStringLiteral("4"));
    QTRY_VERIFY(child(content, "fontEntry_Book Serif"));
    click(window, child(content, "fontEntry_Book Serif"));
    // The family comes from the font file itself, "DejaVu Serif", while the display name is the
    // catalogue's "Book Serif". The font has to be fetched first, so the wait is longer.
    QTRY_COMPARE_WITH_TIMEOUT(text->fontFamily(), QStringLiteral("DejaVu Serif"), 10000);
    QCOMPARE(text->fontDisplayName(), QStringLiteral("Book Serif"));
}

// The label editor's settings show what the cutting mode chose: its
// language, its unit and its signed-in account; a language or unit chosen
// here goes back with a word, since the cutting mode owns them.
void TestLabelProgram::settingsShowTheCuttingModesLanguageUnitAndAccount()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    N8SettingController* settings = AppLauncher::n8Engine()->settingController();
    click(window, child(window->contentItem(), "settingsButton"));
    QTRY_VERIFY(settings->visible());
    QQuickItem* language = nullptr;
    QQuickItem* unit = nullptr;
    QTRY_VERIFY((language = child(window->contentItem(), "languageBox")) && language->isVisible());
    QTRY_VERIFY((unit = child(window->contentItem(), "unitBox")) && unit->isVisible());
    QTRY_COMPARE(language->property("displayText").toString(), QStringLiteral("English"));
    QCOMPARE(unit->property("displayText").toString(), QStringLiteral("Inches"));

    language->setProperty("currentIndex", 3);
    // Setting currentIndex from code does not emit activated, which a combo box sends for a user's
    // choice, so the signal is raised by hand.
    QMetaObject::invokeMethod(language, "activated", Q_ARG(int, 3));
    QQuickItem* toast = nullptr;
    QTRY_VERIFY((toast = child(window->contentItem(), "dialogToast")) && toast->isVisible());
    QCOMPARE(toast->property("text").toString(), QStringLiteral("cut_ChosenInCuttingMode"));
    QCOMPARE(language->property("displayText").toString(), QStringLiteral("English"));
    // Index 1 is still English: the choice of index 3 was shown for a moment but not kept.
    QCOMPARE(settings->settingModel()->languageIndex(), 1);
    // The word is read whole: it wraps inside the dialog.
    QQuickItem* dialog = child(window->contentItem(), "settingDialog");
    QVERIFY(dialog);
    QQuickItem* text = child(toast, "toastText");
    QTRY_VERIFY(text && toast->width() > text->width());
    QVERIFY2(toast->width() <= dialog->width() - 40, qPrintable(QString::number(toast->width())));
    // Moves the dialog to the page that holds the account.
    QMetaObject::invokeMethod(dialog, "navigate", Q_ARG(QVariant, 0));
    QQuickItem* account = nullptr;
    QTRY_VERIFY((account = child(window->contentItem(), "cuttingModeAccount")) && account->isVisible());
    QCOMPARE(account->property("text").toString(), QStringLiteral("Signed in as ann@example.com in the cutting mode."));
    // With a signed-in account there must be no login button in the window at all.
    QVERIFY(!child(window->contentItem(), "loginNow"));
    settings->close();
    // Closing takes the dialog out of the window, so the next test to open it does not find old
    // items.
    QTRY_VERIFY(!child(window->contentItem(), "settingDialog"));
}

void TestLabelProgram::choosingAnotherMachineRestarts()
{
    N8SettingController* settings = AppLauncher::n8Engine()->settingController();
    // The list comes from the server, so it is awaited before index 1 can stand for T7.
    QTRY_COMPARE(settings->settingModel()->machines(), (QStringList{"N8", "T7"}));
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    click(window, child(window->contentItem(), "settingsButton"));
    QVERIFY(settings->visible());
    emit settings->settingModel()->setCurrentMachine(1);
    // The prompt says what the restart closes; cancelling keeps N8.
    QQuickItem* prompt = nullptr;
    QTRY_VERIFY((prompt = child(window->contentItem(), "machineSwitchText")) && prompt->isVisible());
    QVERIFY(prompt->property("text").toString().contains("T7"));
    QVERIFY(prompt->property("text").toString().contains("open tabs"));
    // It has a title and the editor's dialog look: a rounded white card,
    // the restart in the editor's accent colour.
    QQuickItem* title = child(window->contentItem(), "machineSwitchTitle");
    QVERIFY(title && title->isVisible());
    QCOMPARE(title->property("text").toString(), QStringLiteral("Switch to the cutting mode"));
    QVERIFY(title->property("font").value<QFont>().bold());
    QObject* popup = window->findChild<QObject*>("machineSwitchPrompt");
    QVERIFY(popup);
    QObject* card = popup->property("background").value<QObject*>();
    QVERIFY(card);
    QVERIFY(card->property("radius").toDouble() >= 8);
    QCOMPARE(card->property("color").value<QColor>(), QColor(Qt::white));
    QObject* restart = child(window->contentItem(), "machineSwitchRestart");
    QVERIFY(restart);
    QCOMPARE(restart->property("background").value<QObject*>()->property("color").value<QColor>(), QColor("#30CCD8"));
    // Gives a restart that was queued by mistake the time to show up in the counter.
    QTest::qWait(50);
    QCOMPARE(m_restarts, 0);
    click(window, child(window->contentItem(), "machineSwitchCancel"));
    QTRY_VERIFY(!prompt->isVisible());
    QString recent;
    // Cancelling must leave the stored machine alone, as the next start reads it.
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    QVERIFY(recent != QStringLiteral("T7"));
    QCOMPARE(settings->settingModel()->defaultMachine(), QStringLiteral("N8"));
    QCOMPARE(m_restarts, 0);
    emit settings->settingModel()->setCurrentMachine(1);
    // The prompt found before is used again: after cancelling, the same item is shown a second
    // time.
    QTRY_VERIFY(prompt->isVisible());
    click(window, child(window->contentItem(), "machineSwitchRestart"));
    // The choice is already stored right after the click, before the restart is awaited, so a
    // restarted program would find T7.
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, QStringLiteral("T7"));
    QTRY_COMPARE(m_restarts, 1);
    // The restart hides the editor's window first.
    QVERIFY(!window->isVisible());
    // The handler only counted, so the program goes on; this shows the window again, which the
    // next test needs to find visible.
    AppLauncher::n8Engine()->onSplashFinished();
    QVERIFY(window->isVisible());
}

void TestLabelProgram::quitHidesTheWindowAndTheEngineGoes()
{
    QQuickWindow* window = AppLauncher::n8Engine()->mainWindow();
    QVERIFY(window->isVisible());
    // The quit handler hides the editor's window and skips the design steps.
    onAboutToQuit(qApp);
    QVERIFY(!window->isVisible());
    QVERIFY(!KLMainFrame::instance()->mainWindow());
    // A QPointer turns null when its object is destroyed, so the last check proves that the window
    // went with the engine.
    QPointer<QQuickWindow> guard(window);
    AppLauncher::deleteN8Engine();
    QVERIFY(!AppLauncher::n8Engine());
    QVERIFY(!guard);
}

// A null application, where the start passed qApp, makes the preparation fail: it returns false
// and leaves no engine. The check counts on the previous test having deleted the shared one.
void TestLabelProgram::failedStartEndsThePreparation()
{
    QVERIFY(!AppLauncher::prepareByMachine(nullptr, nullptr, QStringLiteral("Plotvane_en_US"), QStringLiteral("N8")));
    QVERIFY(!AppLauncher::n8Engine());
}

FERROW_TEST_MAIN(TestLabelProgram)
#include "tst_labelprogram.moc"
