// The design page's controls as a user clicks them in the real window
// (xvfb): the tutorials entrance, and what each click does or says.
#include "canvastoolbar.h"
#include "colorworkbench.h"
#include "cutpushbutton.h"
#include "toolbaritem.h"
#include "view_penbrushwidget.h"
#include "editorview.h"
#include "framefixture.h"
#include "httptestserver.h"
#include "klsavedialog.h"
#include "klsubwinmanager.h"
#include "subbridge.h"
#include "klbeginner.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "deviceconnectionview.h"
#include "kldevicemgr.h"
#include "kltoastex.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "svgdocument.h"
#include "svgelementshape.h"
#include "klbubblewidget.h"
#include "layerctrlframe.h"
#include "itemwarnframe.h"
#include "klcanvascommon.h"
#include "dll_dialog.h"
#include "klcommondialog.h"
#include "klsetting.h"
#include "klsettingshost.h"
#include "qmlhostwidget.h"
#include "kluserinfoviewmgr.h"
#include "klmainframe.h"
#include "klfontcard.h"
#include "klfontwidget.h"
#include "klmainwindow.h"
#include "testmain.h"
#include "toasttexts.h"
#include "view_mainwindow.h"
#include "webtest.h"
#include "windowtabbutton.h"
#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "qmlregistration.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QSignalSpy>
#include <QTranslator>
#include <QQuickItem>
#include <QQuickWidget>
#include <QWebEngineView>
#include <cmath>

using namespace FrameFixture;
using namespace WebTest;

namespace {

const QByteArray kTwoSquares = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                               "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\" fill=\"#ff0000\"/>"
                               "<rect x=\"100\" y=\"50\" width=\"40\" height=\"40\" fill=\"#0000ff\"/></svg>";

// A key as the user presses it: to the focus widget of the active window.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

KLPushButton* visibleButton(QWidget* root, const QString& text)
{
    for (KLPushButton* button : root->findChildren<KLPushButton*>()) {
        if (button->isVisible() && button->text() == text)
            return button;
    }
    return nullptr;
}

KLPushButton* shownMenuEntry(const QString& text)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<Kalvo::KLToolMenu*>(top)) {
            if (menu->isVisible()) {
                if (KLPushButton* entry = visibleButton(menu, text))
                    return entry;
            }
        }
    }
    return nullptr;
}

// True when a toast under root shows text.
bool toastSays(QWidget* root, const QString& text)
{
    return shownToastTexts(root).contains(text);
}

int topLevelShapes()
{
    return design()->getShownElementDataList().size();
}

// When a toolbar refresh comes to a new text under edit whose font picker
// opens.
enum class RefreshAt { BeforeThePicker, WhileItOpens, AfterItOpened };

}

Q_DECLARE_METATYPE(RefreshAt)

class TestDesignPageRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void firstWindowFitsTheScreen();
    void zoomLevelIsShown();
    void titleTabsShowTheirIcons_data();
    void titleTabsShowTheirIcons();
    void roundedMenusHaveNoBlackCorners();
    void roundedQuickDialogsHaveNoBlackCorners();
    void tutorialsSayWhyAndGiveTheWindowBack();
    void designGuideHighlightsTheToolbarThenTheTutorials();
    void keysActOnTheCanvasAfterADropDown_data();
    void keysActOnTheCanvasAfterADropDown();
    void rightClickSelectsTheShapeForItsMenu();
    void swatchOpensThePickerAtTheFirstClick();
    void clicksOnWhatIsNotBuiltSaySo();
    void layerWarningSettingsLinkOpensTheSettings();
    void orderArrowsMoveTheSelectionOneStep_data();
    void orderArrowsMoveTheSelectionOneStep();
    void penPickerListSaysWhyItHasNoPens();
    void cancelledSavePromptLeavesTheKeysOnTheCanvas();
    void leavingMakeGivesTheKeysAndTheUserMenuBack();
    void selectingWithClicksChangesNothing();
    void textInTspansOpensAsThePlainTextDoes();
    void tspanInsideATspanOpensWithItsText();
    void shapesAddedOneAfterAnotherLandApart();
    void shapeTheStorageLacksComesFromTheProgram();
    void untitledNameIsMarkedOnlyWithUnsavedChanges();
    void shapeLayerIsNamedInTheWindowsLanguage();
    void fontPickerOnANewTextKeepsItsValuesShown();
    void fontPickerBringsBackTheValuesARefreshGreyedUnderEdit_data();
    void fontPickerBringsBackTheValuesARefreshGreyedUnderEdit();
    void turnedOutlineAndItsFrameAreSmooth();
    void alignTopPutsATurnedStarsPointsOnTheLine();
    void leavingTheTutorialsKeepsTheDesign_data();
    void leavingTheTutorialsKeepsTheDesign();

private:
    void addTextUnderEdit();
    void openFontPicker(KLFontWidget*& panel);

    QTranslator m_translator;
};

void TestDesignPageRoad::initTestCase()
{
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    useBuiltWebFolder();
    // The program's own style sheet, as it starts with it.
    QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    window()->addTab(KLMainWindow::Page_Canvas);
    window()->showCanvasView();
}

void TestDesignPageRoad::init()
{
    Common::Instance()->setGuideing(false);
    Kalvo::KLAccountManager::Instance()->resetAccount();
    if (window()->currentPage() != KLMainWindow::Page_Canvas)
        window()->showCanvasView();
    QTRY_VERIFY(design()->isVisible());
}

// A first start (no size file) opens at most of the screen, not at the
// minimum, so the canvas has room.
void TestDesignPageRoad::firstWindowFitsTheScreen()
{
    const QRect available = window()->screen()->availableGeometry();
    QVERIFY2(window()->width() >= available.width() * 8 / 10 && window()->width() <= available.width(),
             qPrintable(QStringLiteral("%1 of %2").arg(window()->width()).arg(available.width())));
    QVERIFY(window()->height() >= available.height() * 8 / 10 && window()->height() <= available.height());
    QTRY_VERIFY(design()->editorView()->width() > 500);
}

// The zoom card shows its level in a colour that stands out from the card.
void TestDesignPageRoad::zoomLevelIsShown()
{
    QPushButton* level = design()->editorView()->scaleButton();
    QTRY_VERIFY(level->isVisible());
    QVERIFY(level->text().endsWith(QLatin1Char('%')));
    QWidget* card = design()->editorView()->scaleWidget();
    const QImage picture = card->grab().toImage();
    const QRect field(level->mapTo(card, QPoint(0, 0)), level->size());
    int dark = 0;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int x = field.left(); x <= field.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    }
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
}

void TestDesignPageRoad::titleTabsShowTheirIcons_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("home") << 0;
    QTest::newRow("design") << 1;
}

// Each title tab draws its icon: the square before its title is not empty.
void TestDesignPageRoad::titleTabsShowTheirIcons()
{
    QFETCH(int, key);
    WindowTabButton* tab = window()->tabButton(key);
    QVERIFY(tab);
    QTRY_VERIFY(tab->isVisible());
    QVERIFY2(!QPixmap(tab->tabIcon()).isNull(), qPrintable(tab->tabIcon()));
    QLabel* icon = nullptr;
    for (QLabel* label : tab->findChildren<QLabel*>()) {
        if (label->isVisible() && label->size() == QSize(16, 16) && label->pixmap(Qt::ReturnByValue).isNull())
            icon = label;
    }
    QVERIFY(icon);
    const QImage picture = icon->grab().toImage();
    int bright = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            bright += qGray(picture.pixel(x, y)) > 160;
    }
    QVERIFY2(bright > 10, qPrintable(QString::number(bright)));
}

// A menu is a translucent window with rounded corners: without a
// compositor its corners would be black, so it is cut to what it paints.
void TestDesignPageRoad::roundedMenusHaveNoBlackCorners()
{
    Kalvo::KLToolMenu* menu = design()->contextMenu();
    QVERIFY(menu);
    menu->move(200, 200);
    menu->show();
    QTRY_VERIFY(!menu->mask().isEmpty());
    QVERIFY(!menu->mask().contains(QPoint(0, 0)));
    QVERIFY(!menu->mask().contains(QPoint(menu->width() - 1, menu->height() - 1)));
    QVERIFY(menu->mask().contains(QPoint(menu->width() / 2, menu->height() / 2)));
    menu->hide();
}

// A dialog of Qt Quick over the window (the mat selection is one): its
// scene's see-through corners show the card under them on the screen, not
// black.
void TestDesignPageRoad::roundedQuickDialogsHaveNoBlackCorners()
{
    QTemporaryDir dir;
    QFile qml(dir.filePath(QStringLiteral("card.qml")));
    QVERIFY(qml.open(QIODevice::WriteOnly));
    qml.write("import QtQuick 2.15\nRectangle { width: 300; height: 200; radius: 40; color: \"#2cd2db\" }\n");
    qml.close();
    auto* host = new KLQuickWidget(window()->contentFrame(), true, false);
    const auto gone = qScopeGuard([host] { host->close(); });
    host->setSource(QUrl::fromLocalFile(qml.fileName()));
    host->setGeometry(0, 0, window()->width(), window()->height());
    host->show();
    host->raise();
    QQuickWidget* view = host->quickView();
    QTRY_VERIFY(view->isVisible() && view->width() == 300);
    QTest::qWait(200);   // the scene's first frame on the screen
    const QPoint corner = view->mapToGlobal(QPoint(2, 2));
    const QPoint middle = view->mapToGlobal(QPoint(150, 100));
    QScreen* screen = window()->screen();
    QTRY_VERIFY(screen->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0).blue() > 150);
    const QColor shown = screen->grabWindow(0, corner.x(), corner.y(), 1, 1).toImage().pixelColor(0, 0);
    QVERIFY2(qGray(shown.rgb()) > 100, qPrintable(shown.name()));
}

void TestDesignPageRoad::tutorialsSayWhyAndGiveTheWindowBack()
{
    Kalvo::KLConfigManager::instance()->setBeginnerGuide(0);
    auto* tutorials = design()->findChild<QPushButton*>(QStringLiteral("LAYER_NEWHAND_PB"));
    QVERIFY(tutorials && tutorials->isVisible());
    QTest::mouseClick(tutorials, Qt::LeftButton, Qt::NoModifier, QPoint(12, tutorials->height() / 2));

    // The page says that there are no tutorials yet, in the message box.
    QTRY_VERIFY_WITH_TIMEOUT(window()->msgBoxView() && window()->msgBoxView()->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->lastMsgBoxJson().isEmpty(), 10000);
    const QJsonObject box = QJsonDocument::fromJson(window()->lastMsgBoxJson().toUtf8()).object();
    const QJsonObject content = QJsonDocument::fromJson(box.value("contentText").toString().toUtf8()).object();
    QCOMPARE(content.value("title").toString(), QStringLiteral("Tutorials"));
    QVERIFY(!content.value("text").toString().isEmpty());
    const QJsonObject back = content.value("buttons").toArray().first().toObject();

    // Its button (sent as the box's page sends it) ends the guide: the
    // title bar (close button, tabs) works again.
    KLWebCommon* boxPage = KLWebEngine::install()->getWebCommon(QStringLiteral("MsgBox"));
    QVERIFY(boxPage);
    boxPage->sendMsg(back.value("command").toString(), back.value("payload").toString());
    QTRY_VERIFY_WITH_TIMEOUT(window()->titleBarEnabled(), 10000);
    QVERIFY(!Common::Instance()->getGuideing());

    // The design tab brings the canvas, the toolbar and the layer panel back.
    WindowTabButton* tab = window()->tabButton(1);
    QVERIFY(tab);
    tab->click();
    QTRY_COMPARE(window()->currentPage(), int(KLMainWindow::Page_Canvas));
    QTRY_VERIFY(design()->isVisible());
    QVERIFY(tutorials->isVisible());
}

void TestDesignPageRoad::designGuideHighlightsTheToolbarThenTheTutorials()
{
    auto end = qScopeGuard([] {
        Kalvo::KLBeginner::release();
        Common::Instance()->setGuideing(false);
        window()->setTitleBarEnabled(true);
    });
    Common::Instance()->setGuideing(true);
    // The design's elements have loaded.
    emit design()->editorView()->sig_loadElementSuccess(true);
    auto* bar = design()->findChild<CanvasToolBar*>();
    auto* panel = design()->findChild<LayerCtrlFrame*>();
    QVERIFY(bar && panel);
    QVERIFY(design()->isGuidePending());
    bar->resize(bar->width() - 1, bar->height());

    // The hole lies over the toolbar, in the window frame's coordinates.
    QTRY_VERIFY(!Kalvo::KLBeginner::instance()->focusRect().isEmpty());
    const QRect toolbar(bar->mapToGlobal(QPoint(0, 0)) - window()->contentFrame()->mapToGlobal(QPoint(0, 0)),
                        bar->size());
    QCOMPARE(Kalvo::KLBeginner::instance()->focusRect(), toolbar);
    Kalvo::KLBeginner* guide = Kalvo::KLBeginner::instance();
    QVERIFY(!window()->titleBarEnabled());
    QCOMPARE(guide->stepRects().value(Kalvo::SKIP_TUTORIALS_ENTRANCE), panel->getGuideRect());
    QVERIFY(guide->bubble() && guide->bubble()->isVisibleTo(guide));

    // Next: the tutorials entrance.
    emit guide->bubble()->sig_clickNextStep();
    QCOMPARE(guide->focusRect(), panel->getGuideRect());
}

void TestDesignPageRoad::keysActOnTheCanvasAfterADropDown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::newRow("flip") << "Flip" << "Flip horizontally";
    QTest::newRow("align") << "Align" << "Align left";
}

void TestDesignPageRoad::keysActOnTheCanvasAfterADropDown()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QVERIFY(openDesign(kTwoSquares));
    design()->editorView()->setFocus();
    QTRY_VERIFY(design()->editorView()->hasFocus());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);   // the file's group apart
    QTRY_COMPARE(topLevelShapes(), 2);
    press(Qt::Key_A, Qt::ControlModifier);

    KLPushButton* dropDown = visibleButton(design(), button);
    QVERIFY(dropDown);
    QTest::mouseClick(dropDown, Qt::LeftButton);
    QTRY_VERIFY(shownMenuEntry(entry));
    QTest::mouseClick(shownMenuEntry(entry), Qt::LeftButton);
    QTRY_VERIFY(!shownMenuEntry(entry));

    press(Qt::Key_G, Qt::ControlModifier);
    QTRY_COMPARE(topLevelShapes(), 1);
    press(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(topLevelShapes(), 2);
    press(Qt::Key_Y, Qt::ControlModifier);
    QTRY_COMPARE(topLevelShapes(), 1);
}

void TestDesignPageRoad::rightClickSelectsTheShapeForItsMenu()
{
    QVERIFY(openDesign(kTwoSquares));
    EditorView* view = design()->editorView();
    CSVGDocument* doc = view->document();
    view->setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(topLevelShapes(), 2);
    doc->ClearSelection();
    view->update();

    const std::vector<CSVGElement*> shapes = doc->GetSvgRoot()->GetChildren();
    QVERIFY(shapes.size() >= 2);
    auto* target = dynamic_cast<CSVGElementShape*>(shapes.back());
    QVERIFY(target);
    const QPoint at = doc->GetViewTransform().mapRect(target->GetRotatedBoundRect()).center().toPoint();
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &menuEvent);
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);

    QCOMPARE(doc->GetSelectedList().size(), 1);
    QCOMPARE(doc->GetSelectedList().first(), static_cast<CSVGElement*>(target));
    QTRY_VERIFY(design()->contextMenu()->isVisible());
    QTRY_VERIFY(design()->menuRow(QStringLiteral("copy"))->isEnabled());
    design()->contextMenu()->hide();
}

void TestDesignPageRoad::swatchOpensThePickerAtTheFirstClick()
{
    QVERIFY(openDesign(kTwoSquares));
    EditorView* view = design()->editorView();
    view->setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(topLevelShapes(), 2);
    CSVGDocument* doc = view->document();
    auto* target = dynamic_cast<CSVGElementShape*>(doc->GetSvgRoot()->GetChildren().back());
    QVERIFY(target);
    const QPoint at = doc->GetViewTransform().mapRect(target->GetRotatedBoundRect()).center().toPoint();
    doc->ClearSelection();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(doc->GetSelectedList().size(), 1);

    CutPushButton* swatch = nullptr;
    for (CutPushButton* button : design()->findChildren<CutPushButton*>()) {
        if (button->isVisible() && qobject_cast<ToolBarItem*>(button->parentWidget()))
            swatch = button;
    }
    QVERIFY(swatch);
    QTest::mouseMove(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton);
    const auto picker = [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if ((qobject_cast<ColorWorkbench*>(top) || qobject_cast<View_PenBrushWidget*>(top)) && top->isVisible())
                return top;
        }
        return static_cast<QWidget*>(nullptr);
    };
    QTRY_VERIFY(picker());
    // It stays open once the events of the click have passed.
    QVERIFY(!QTest::qWaitFor([&] { return !picker(); }, 500));
    QWidget* shown = picker();
    QVERIFY(shown->grab().toImage().pixelColor(shown->width() / 2, shown->height() / 2).alpha() > 0);
    shown->hide();
}

void TestDesignPageRoad::clicksOnWhatIsNotBuiltSaySo()
{
    // Log in
    WindowTabButton* login = window()->tabButton(6);
    QVERIFY(login && login->isVisible());
    login->click();
    QTRY_VERIFY(toastSays(window(), QStringLiteral("Signing in is not available in this version yet")));

    // Machine not found? and the firmware row of the connection window
    window()->tabButton(5)->click();
    KLDeviceMgr* devices = frame()->deviceMgr();
    QTRY_VERIFY(devices->connectionView() && devices->connectionView()->isVisible());
    DeviceConnectionView* connection = devices->connectionView();
    QLabel* notFound = nullptr;
    for (QLabel* label : connection->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().contains(QLatin1String("Machine not found?")))
            notFound = label;
    }
    QVERIFY(notFound);
    emit notFound->linkActivated(QStringLiteral("link"));
    QTRY_VERIFY(toastSays(connection, QStringLiteral("The help centre is not available in this version yet")));
    // the firmware row only shows the version (the user menu checks for updates)
    auto* firmware = connection->findChild<QWidget*>(QStringLiteral("widgetFirmwareVer"));
    QVERIFY(firmware);
    QCOMPARE(firmware->cursor().shape(), Qt::ArrowCursor);
    connection->hide();
}

// The warning card of a layer row asks for the settings: the user centre's
// settings dialog opens over the window.
void TestDesignPageRoad::layerWarningSettingsLinkOpensTheSettings()
{
    QVERIFY(openDesign(kTwoSquares));
    auto* panel = design()->findChild<LayerCtrlFrame*>();
    QVERIFY(panel);
    QTRY_VERIFY(!panel->itemMap().isEmpty());
    panel->slot_showWarn(panel->itemMap().firstKey(), QStringLiteral("Too large"), QStringLiteral("Make it smaller"),
                         0, std::wstring(), QRectF(), CUTSIZE());
    QVERIFY(panel->itemWarnFrame());
    QTRY_VERIFY(panel->warnDialog()->isVisible());
    KLSettingsHost* settings = frame()->userInfoMgr()->settingsHost();
    QVERIFY(settings);
    QVERIFY(!settings->settingDialog() || !settings->settingDialog()->isVisible());

    emit panel->itemWarnFrame()->sig_changePage();
    QTRY_VERIFY(!panel->warnDialog()->isVisible());
    QTRY_VERIFY(settings->settingDialog() && settings->settingDialog()->isVisible());
    emit settings->settingService()->closeSettingDialog();
    QTRY_VERIFY(!settings->settingDialog());
}

void TestDesignPageRoad::orderArrowsMoveTheSelectionOneStep_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("up arrow brings the lower square forward") << true;
    QTest::newRow("down arrow sends the upper square backward") << false;
}

// The arrows beside Bring forward and Send backward act at a click.
void TestDesignPageRoad::orderArrowsMoveTheSelectionOneStep()
{
    QFETCH(bool, forward);
    QVERIFY(openDesign(kTwoSquares));
    EditorView* view = design()->editorView();
    CSVGDocument* doc = view->document();
    window()->activateWindow();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(topLevelShapes(), 2);
    const auto shapes = [doc] {
        QList<CSVGElementShape*> list;
        for (CSVGElement* child : doc->GetSvgRoot()->GetChildren()) {
            if (auto* shape = dynamic_cast<CSVGElementShape*>(child))
                list << shape;
        }
        return list;
    };
    CSVGElementShape* moved = forward ? shapes().first() : shapes().last();
    doc->ClearSelection();
    const QPoint at = doc->GetViewTransform().mapRect(moved->GetRotatedBoundRect()).center().toPoint();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(doc->GetSelectedList().size(), 1);

    ToolBarItem* layout = nullptr;
    for (ToolBarItem* item : design()->findChildren<ToolBarItem*>()) {
        if (item->moveUpIcon())
            layout = item;
    }
    QVERIFY(layout);
    KLPushButton* arrow = forward ? layout->moveUpIcon() : layout->moveDownIcon();
    QTRY_VERIFY(arrow->isVisible() && arrow->isEnabled());
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTRY_COMPARE(forward ? shapes().last() : shapes().first(), moved);
    // Back at the end of the list, the same arrow has nothing more to do.
    QTRY_VERIFY(!arrow->isEnabled());
}

// A shape drawn with a pen: its swatch opens the pen picker, whose pen list
// (from the server, which is not set here) says why it holds no pens.
void TestDesignPageRoad::penPickerListSaysWhyItHasNoPens()
{
    QVERIFY(openDesign(kTwoSquares));
    EditorView* view = design()->editorView();
    window()->activateWindow();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(topLevelShapes(), 2);
    CSVGDocument* doc = view->document();
    auto* target = dynamic_cast<CSVGElementShape*>(doc->GetSvgRoot()->GetChildren().back());
    QVERIFY(target);
    doc->ClearSelection();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                      doc->GetViewTransform().mapRect(target->GetRotatedBoundRect()).center().toPoint());
    QTRY_COMPARE(doc->GetSelectedList().size(), 1);
    ToolBarItem* operate = nullptr;
    for (ToolBarItem* item : design()->findChildren<ToolBarItem*>()) {
        if (item->colorButton() && item->cutTypeButton())
            operate = item;
    }
    QVERIFY(operate);
    QTest::mouseClick(operate->cutTypeButton(), Qt::LeftButton);
    QTRY_VERIFY(shownMenuEntry(QStringLiteral("Draw")));
    QTest::mouseClick(shownMenuEntry(QStringLiteral("Draw")), Qt::LeftButton);
    QTRY_COMPARE(operate->cutTypeButton()->property("cType").toString(), QStringLiteral("_ct_hb"));
    CutPushButton* swatch = operate->colorButton();
    QTest::mouseMove(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton);
    View_PenBrushWidget* picker = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* pens = qobject_cast<View_PenBrushWidget*>(top); pens && pens->isVisible())
                picker = pens;
        }
        return picker != nullptr;
    }());
    QComboBox* pens = picker->penStyleBox();
    QCOMPARE(pens->count(), 1);
    QCOMPARE(pens->currentText(), QStringLiteral("No pens listed: the pen list comes from the online service"));
    QVERIFY(!pens->isEnabled());
    picker->hide();
}

// Opening a file over a changed design asks in the program's own dialog
// (no window-manager frame); after Cancel the design stays and Ctrl+Z at
// once undoes the change on the canvas.
void TestDesignPageRoad::cancelledSavePromptLeavesTheKeysOnTheCanvas()
{
    QVERIFY(openDesign(kTwoSquares));
    EditorView* view = design()->editorView();
    window()->activateWindow();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    QTRY_COMPARE(topLevelShapes(), 0);
    QVERIFY(design()->isDesignModified());

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("other.svg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kTwoSquares);
    file.close();
    bool asked = false;
    bool framed = true;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* prompt = qobject_cast<QDialog*>(top);
            if (!prompt || prompt->objectName() != QLatin1String("savePrompt") || !prompt->isVisible())
                continue;
            asked = true;
            framed = !qobject_cast<Kalvo::KLCommonDialog*>(prompt)
                     || !(prompt->windowFlags() & Qt::FramelessWindowHint);
            for (QPushButton* button : prompt->findChildren<QPushButton*>()) {
                if (button->isVisible() && button->text() == QLatin1String("Cancel"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    answer.start(50);
    design()->openSvgFile(file.fileName());
    answer.stop();
    QVERIFY(asked);
    QVERIFY(!framed);
    QCOMPARE(topLevelShapes(), 0);

    // The keyboard is the canvas's again, with no click on it.
    QTRY_VERIFY(view->hasFocus());
    press(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(topLevelShapes(), 1);
}

// Clicks that only select (a shape, then the canvas beside it) leave the
// design as saved: no unsaved mark, no prompt.
void TestDesignPageRoad::selectingWithClicksChangesNothing()
{
    QVERIFY(openDesign(kTwoSquares));
    EditorView* view = design()->editorView();
    CSVGDocument* doc = view->document();
    window()->activateWindow();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    design()->markDesignSaved();
    window()->clearDirty();
    auto* shape = dynamic_cast<CSVGElementShape*>(doc->GetSvgRoot()->GetChildren().back());
    QVERIFY(shape);
    const QRectF box = doc->GetViewTransform().mapRect(shape->GetRotatedBoundRect());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, (box.bottomRight() + QPointF(80, 80)).toPoint());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, box.center().toPoint());
    QTRY_COMPARE(doc->GetSelectedList().size(), 1);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, (box.bottomRight() + QPointF(80, 80)).toPoint());
    QTRY_VERIFY(doc->GetSelectedList().isEmpty());
    QVERIFY(!design()->isDesignModified());
    QVERIFY(!window()->tabButton(1)->isDirty());
}

// A file whose words stand in tspans (a coloured word, a bold one, text
// after a tspan) opens on the canvas as wide and as high as the file with
// the same words in one run: nothing dropped, nothing set back to the start.
void TestDesignPageRoad::textInTspansOpensAsThePlainTextDoes()
{
    const auto shownText = [](const QByteArray& body) {
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"200\">" + body + "</svg>";
        if (!openDesign(svg))
            return QRectF();
        QList<ELEMENT_DATA> shown = design()->getShownElementDataList();
        while (shown.size() == 1 && !shown.first().children.isEmpty())
            shown = shown.first().children;
        return shown.size() == 1 ? shown.first().boundRect : QRectF();
    };
    const QRectF plain = shownText("<text x=\"10\" y=\"60\" font-size=\"40\">Tspan test and more</text>");
    const QRectF pieces = shownText("<text x=\"10\" y=\"60\" font-size=\"40\">T<tspan fill=\"red\">span</tspan> test"
                                    "<tspan font-weight=\"bold\"> and</tspan><tspan> more</tspan></text>");
    QVERIFY(!plain.isEmpty() && !pieces.isEmpty());
    QVERIFY2(std::fabs(pieces.width() - plain.width()) < 2 && std::fabs(pieces.height() - plain.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2 against %3 x %4")
                            .arg(pieces.width()).arg(pieces.height()).arg(plain.width()).arg(plain.height())));
}

// "T", a tspan holding "ex" at 80 px in a tspan, "t": the design shows
// "Text", the middle letters larger.
void TestDesignPageRoad::tspanInsideATspanOpensWithItsText()
{
    QFile fixture(QStringLiteral(SVG_FIXTURES "/text-nested-tspan.svg"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QVERIFY(openDesign(fixture.readAll()));
    QList<ELEMENT_DATA> shown = design()->getShownElementDataList();
    while (shown.size() == 1 && !shown.first().children.isEmpty())
        shown = shown.first().children;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text.simplified().remove(QLatin1Char(' ')), QStringLiteral("Text"));
    QCOMPARE(shown.first().attributes.value(QStringLiteral("name")).simplified(), QStringLiteral("Text"));
}

// The same shape added three times from the left panel: each lands beside
// the one before, none over another, and all in sight.
void TestDesignPageRoad::shapesAddedOneAfterAnotherLandApart()
{
    canvas()->replaceCanvas(true);
    QTRY_COMPARE(topLevelShapes(), 0);
    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* home = engine->getWebEngineView(engine->getWebCommon(QStringLiteral("MainPage")));
    QVERIFY(home);
    const QString star = QStringLiteral("[data-action=\"shape\"][title=\"Star\"]");
    QTRY_VERIFY_WITH_TIMEOUT(js(home, QStringLiteral("!!document.querySelector('%1')").arg(star)).toBool(), 20000);
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(click(home, star));
        QTRY_COMPARE_WITH_TIMEOUT(topLevelShapes(), i, 20000);
    }
    const QList<ELEMENT_DATA> shown = design()->getShownElementDataList();
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRectF a = shown[i].boundRect;
            const QRectF b = shown[j].boundRect;
            QVERIFY2(!a.intersects(b), qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6")
                                                      .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                                      .arg(b.x()).arg(b.y())));
        }
        const QRectF onView = design()->editorView()->document()->GetViewTransform().mapRect(shown[i].boundRect);
        QVERIFY(QRectF(design()->editorView()->rect()).contains(onView));
    }
}

// Back from the mats by the upper bar's arrow: the keys act on the canvas
// (Ctrl+S saves at once) and the user centre's Settings and Log out are
// offered again, as they are from the home tab.
void TestDesignPageRoad::leavingMakeGivesTheKeysAndTheUserMenuBack()
{
    QVERIFY(openDesign(kTwoSquares));
    SubBridge* userMenu = klSubWinManager::instance()->subBridge();
    QVERIFY(userMenu);
    window()->activateWindow();
    window()->showMakeView(KLMainWindow::Page_MakeView);
    QTRY_VERIFY(userMenu->logoutDisabled());
    // The make page's controls had the keys.
    QWebEngineView* home = homePage();
    QVERIFY(home);
    home->setFocus();
    QQuickWidget* bar = window()->upperBar();
    QQuickItem* back = bar->rootObject()->findChild<QQuickItem*>(QStringLiteral("backButton"));
    QVERIFY(back);
    QTRY_VERIFY(back->isVisible() && back->width() > 0);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
    QTRY_COMPARE(window()->currentPage(), int(KLMainWindow::Page_Canvas));
    QVERIFY(!userMenu->logoutDisabled());

    QTRY_COMPARE(window()->focusWidget(), static_cast<QWidget*>(design()->editorView()));
    QTest::keyClick(window()->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    KLSaveDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = window()->findChild<KLSaveDialog*>()) && dialog->isVisible());
    dialog->close();
    QTRY_VERIFY(!dialog->isVisible());
}

// A storage host without the shapes of the panel: a click on the heart
// still adds the heart, from the program's own copy.
void TestDesignPageRoad::shapeTheStorageLacksComesFromTheProgram()
{
    HttpTestServer store;
    QVERIFY(store.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), store.baseUrl() + QStringLiteral("/cos"));
    const auto noStorage = qScopeGuard([] {
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), QString());
    });
    canvas()->replaceCanvas(true);
    QTRY_COMPARE(topLevelShapes(), 0);
    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* home = engine->getWebEngineView(engine->getWebCommon(QStringLiteral("MainPage")));
    QVERIFY(home);
    const QString heart = QStringLiteral("[data-action=\"shape\"][title=\"Heart\"]");
    QTRY_VERIFY_WITH_TIMEOUT(js(home, QStringLiteral("!!document.querySelector('%1')").arg(heart)).toBool(), 20000);
    QVERIFY(click(home, heart));
    QTRY_COMPARE_WITH_TIMEOUT(topLevelShapes(), 1, 20000);
    QCOMPARE(design()->getShownElementDataList().first().attributes.value(QStringLiteral("name")), QStringLiteral("Heart"));
    QTRY_VERIFY(!store.requests().isEmpty());
    QCOMPARE(store.requests().first().path, QStringLiteral("/cos/shape_heart.svg"));
}

// A new design has nothing to save: its name shows without the unsaved
// mark while Save is off; the first change marks it and offers Save.
void TestDesignPageRoad::untitledNameIsMarkedOnlyWithUnsavedChanges()
{
    canvas()->replaceCanvas(true);
    QTRY_COMPARE(topLevelShapes(), 0);
    QQuickItem* bar = window()->upperBar()->rootObject();
    QQuickItem* name = bar->findChild<QQuickItem*>(QStringLiteral("projectNameLabel"));
    QVERIFY(name);
    WindowTabButton* tab = window()->tabButton(1);
    QTRY_COMPARE(tab->title(), QStringLiteral("Untitled"));
    QTRY_COMPARE(name->property("text").toString(), QStringLiteral("Untitled"));
    QVERIFY(!bar->property("saveVisable").toBool());

    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* home = engine->getWebEngineView(engine->getWebCommon(QStringLiteral("MainPage")));
    QVERIFY(home);
    const QString star = QStringLiteral("[data-action=\"shape\"][title=\"Star\"]");
    QTRY_VERIFY_WITH_TIMEOUT(js(home, QStringLiteral("!!document.querySelector('%1')").arg(star)).toBool(), 20000);
    QVERIFY(click(home, star));
    QTRY_COMPARE_WITH_TIMEOUT(topLevelShapes(), 1, 20000);
    QTRY_VERIFY(bar->property("saveVisable").toBool());
    QTRY_COMPARE(tab->title(), QStringLiteral("Untitled*"));
    QTRY_COMPARE(name->property("text").toString(), QStringLiteral("Untitled*"));
}

// In German the heart of the shapes panel becomes the layer "Herz".
void TestDesignPageRoad::shapeLayerIsNamedInTheWindowsLanguage()
{
    canvas()->replaceCanvas(true);
    QTRY_COMPARE(topLevelShapes(), 0);
    KLWebEngine* engine = KLWebEngine::install();
    KLWebCommon* page = engine->getWebCommon(QStringLiteral("MainPage"));
    QWebEngineView* home = engine->getWebEngineView(page);
    QVERIFY(page && home);
    page->setI18nName(QStringLiteral("de-DE"));
    const auto english = qScopeGuard([page] { page->setI18nName(QStringLiteral("en-US")); });
    const QString heart = QStringLiteral("[data-action=\"shape\"][title=\"Herz\"]");
    QTRY_VERIFY_WITH_TIMEOUT(js(home, QStringLiteral("!!document.querySelector('%1')").arg(heart)).toBool(), 20000);
    QVERIFY(click(home, heart));
    QTRY_COMPARE_WITH_TIMEOUT(topLevelShapes(), 1, 20000);
    QCOMPARE(design()->getShownElementDataList().first().attributes.value(QStringLiteral("name")),
             QStringLiteral("Herz"));
}

// A new text from the home page: under edit, its words selected.
void TestDesignPageRoad::addTextUnderEdit()
{
    canvas()->replaceCanvas(true);
    QTRY_COMPARE(topLevelShapes(), 0);
    QWebEngineView* home = homePage();
    QVERIFY(home);
    QTRY_VERIFY_WITH_TIMEOUT(js(home, QStringLiteral("!!document.querySelector('[data-action=\"text\"]')")).toBool(),
                             20000);
    QVERIFY(click(home, QStringLiteral("[data-action=\"text\"]")));
    CSVGDocument* doc = design()->editorView()->document();
    QTRY_VERIFY(doc->GetSingleSelected() && doc->GetSingleSelected()->IsEditing());
}

// The font picker opened from the text toolbar's font field. A toolbar
// refresh that comes while the text is under edit greys the text toolbar
// (a busy machine brings one sooner); the picker then opens as the field
// asks for it.
void TestDesignPageRoad::openFontPicker(KLFontWidget*& panel)
{
    ToolBarItem* text = design()->findChild<CanvasToolBar*>()->textItem();
    KLPushButton* fontField = text->fontButton();
    QTRY_VERIFY(fontField->isVisible());
    if (fontField->isEnabled())
        QTest::mouseClick(fontField, Qt::LeftButton);
    else
        emit text->sig_showTextFilterView(fontField->property("font_id").toString(),
                                          fontField->property("font_name").toString(),
                                          fontField->mapToGlobal(QPoint(0, fontField->height())));
    QTRY_VERIFY_WITH_TIMEOUT((panel = window()->findChild<KLFontWidget*>()) && panel->isVisible(), 10000);
}

// A new text (under edit, its words selected), the font picker opened from
// the toolbar and a font picked: the toolbar keeps showing the text's font
// and size while the picker stays open.
void TestDesignPageRoad::fontPickerOnANewTextKeepsItsValuesShown()
{
    addTextUnderEdit();
    if (QTest::currentTestFailed())
        return;
    CSVGDocument* doc = design()->editorView()->document();
    ToolBarItem* text = design()->findChild<CanvasToolBar*>()->textItem();
    KLPushButton* fontField = text->fontButton();
    KLFontWidget* panel = nullptr;
    const auto closePanel = qScopeGuard([&panel] {
        if (panel)
            panel->hide();
    });
    openFontPicker(panel);
    if (QTest::currentTestFailed())
        return;
    // the edit ended: the toolbar shows the text's own values
    QTRY_VERIFY(!doc->GetSingleSelected()->IsEditing());
    QTRY_VERIFY(fontField->isEnabled() && text->fontSizeButton()->value() > 0);
    const double size = text->fontSizeButton()->value();
    Kalvo::KLFontCard* card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((card = [panel] {
        for (Kalvo::KLFontCard* each : panel->findChildren<Kalvo::KLFontCard*>()) {
            if (each->isVisible() && each->property("sourceMaterialName").toString() == QLatin1String("DejaVu Serif"))
                return each;
        }
        return static_cast<Kalvo::KLFontCard*>(nullptr);
    }()), 20000);
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdWString(doc->GetSingleSelected()->GetAttribute(L"font-family")),
                              QStringLiteral("DejaVu Serif"), 20000);
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(fontField->text(), QStringLiteral("DejaVu Serif"));
    QVERIFY(fontField->isEnabled());
    QCOMPARE(text->fontSizeButton()->value(), size);
}

// A toolbar refresh while a new text is under edit greys the text toolbar.
// The font picker ends the edit as it opens, and the toolbar then shows the
// text's font and size, whenever the refresh came: before the picker opens,
// while it opens (as the end of the edit clears the selection) or after.
void TestDesignPageRoad::fontPickerBringsBackTheValuesARefreshGreyedUnderEdit_data()
{
    QTest::addColumn<RefreshAt>("moment");
    QTest::newRow("before the picker opens") << RefreshAt::BeforeThePicker;
    QTest::newRow("while the picker opens") << RefreshAt::WhileItOpens;
    QTest::newRow("after the picker opened") << RefreshAt::AfterItOpened;
}

void TestDesignPageRoad::fontPickerBringsBackTheValuesARefreshGreyedUnderEdit()
{
    QFETCH(RefreshAt, moment);
    addTextUnderEdit();
    if (QTest::currentTestFailed())
        return;
    EditorView* view = design()->editorView();
    CSVGDocument* doc = view->document();
    ToolBarItem* text = design()->findChild<CanvasToolBar*>()->textItem();
    KLPushButton* fontField = text->fontButton();
    if (moment == RefreshAt::BeforeThePicker) {
        view->RefreshToolBarState();
        QVERIFY(!fontField->isEnabled());
        QCOMPARE(text->fontSizeButton()->value(), 0.0);
    }
    int refreshesWhileOpening = 0;
    QMetaObject::Connection hook;
    if (moment == RefreshAt::WhileItOpens) {
        hook = connect(doc, &CSVGDocument::sig_clearAllselect, view, [view, &hook, &refreshesWhileOpening] {
            QObject::disconnect(hook);
            ++refreshesWhileOpening;
            view->RefreshToolBarState();
        });
    }
    KLFontWidget* panel = nullptr;
    const auto closePanel = qScopeGuard([&panel, &hook] {
        QObject::disconnect(hook);
        if (panel)
            panel->hide();
    });
    openFontPicker(panel);
    if (QTest::currentTestFailed())
        return;
    if (moment == RefreshAt::WhileItOpens)
        QCOMPARE(refreshesWhileOpening, 1);
    if (moment == RefreshAt::AfterItOpened)
        view->RefreshToolBarState();
    QVERIFY(!doc->GetSingleSelected()->IsEditing());
    QTRY_VERIFY(fontField->isEnabled() && text->fontSizeButton()->value() > 0);
    // What a refresh of the text, no longer under edit, shows.
    const QString font = fontField->text();
    const double size = text->fontSizeButton()->value();
    view->RefreshToolBarState();
    QVERIFY(fontField->isEnabled());
    QCOMPARE(fontField->text(), font);
    QCOMPARE(text->fontSizeButton()->value(), size);
}

// A turned shape and the frame of its selection are drawn with smoothed
// edges: along the slanted sides, pixels between the shape's colour and
// the canvas's, and between the frame's and the canvas's.
void TestDesignPageRoad::turnedOutlineAndItsFrameAreSmooth()
{
    QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\">"
                       "<rect x=\"50\" y=\"50\" width=\"150\" height=\"150\" fill=\"#ff0000\" "
                       "transform=\"rotate(25 125 125)\"/></svg>"));
    EditorView* view = design()->editorView();
    CSVGDocument* doc = view->document();
    QTRY_VERIFY(view->width() > 500 && view->height() > 400);
    const auto* shape = dynamic_cast<CSVGElementShape*>(doc->GetSvgRoot()->GetChildren().back());
    QVERIFY(shape);
    // Grey steps along a line: pixels neither the line's black nor the
    // canvas's light colours, counted inside the box that holds the line.
    const auto smoothPixels = [view](const QRect& within) {
        view->repaint();
        const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!qEnvironmentVariableIsEmpty("FERROW_TEST_PICTURES"))
            shot.save(qEnvironmentVariable("FERROW_TEST_PICTURES") + QStringLiteral("/turned.png"));
        int count = 0;
        for (int y = std::max(0, within.top()); y <= std::min(shot.height() - 1, within.bottom()); ++y) {
            for (int x = std::max(0, within.left()); x <= std::min(shot.width() - 1, within.right()); ++x) {
                const QColor c = shot.pixelColor(x, y);
                const bool grey = std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12;
                if (grey && c.value() > 40 && c.value() < 190)
                    ++count;
            }
        }
        return count;
    };
    // The turned outline, unselected.
    doc->ClearSelection();
    const QRect onView = doc->GetViewTransform().mapRect(shape->GetRotatedBoundRect()).toAlignedRect();
    QVERIFY(onView.width() > 60);
    const int outline = smoothPixels(onView.adjusted(4, 4, -4, -4));
    QVERIFY2(outline > onView.width() / 2, qPrintable(QString::number(outline)));

    // Its selection frame: blue steps between the frame's and the canvas's colours.
    window()->activateWindow();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onView.center());
    QTRY_COMPARE(doc->GetSelectedList().size(), 1);
    view->repaint();
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> blues;
    for (int y = onView.top() - 10; y <= onView.bottom() + 10; ++y) {
        for (int x = onView.left() - 10; x <= onView.right() + 10; ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > c.red() + 40 && c.blue() > c.green() + 20)
                ++blues[c.rgb()];
        }
    }
    // A smoothed slanted frame has many shades of its blue; a jagged one few.
    QVERIFY2(blues.size() > 20, qPrintable(QString::number(blues.size())));
}

// Align top from the toolbar's Align menu, a turned star and a square: the
// star's top point, not its frame, comes to the square's top.
void TestDesignPageRoad::alignTopPutsATurnedStarsPointsOnTheLine()
{
    QString star;
    for (int i = 0; i < 10; ++i) {
        const double angle = M_PI * i / 5 - M_PI / 2;
        const double radius = i % 2 ? 20 : 50;
        star += QStringLiteral("%1%2 %3 ").arg(i ? "L" : "M").arg(150 + radius * std::cos(angle)).arg(150 + radius * std::sin(angle));
    }
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
                           "<path d=\"" + star.toLatin1() + "Z\" fill=\"#ffcc00\"/>"
                           "<rect x=\"300\" y=\"20\" width=\"40\" height=\"40\" fill=\"#0000ff\"/></svg>";
    QVERIFY(openDesign(svg));
    EditorView* view = design()->editorView();
    CSVGDocument* doc = view->document();
    window()->activateWindow();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(topLevelShapes(), 2);
    // The star turned with the toolbar's rotation field.
    auto* starShape = dynamic_cast<CSVGElementShape*>(doc->GetSvgRoot()->GetChildren().at(
        doc->GetSvgRoot()->GetChildCount() - 2));
    QVERIFY(starShape);
    doc->ClearSelection();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                      doc->GetViewTransform().mapRect(starShape->GetRotatedBoundRect()).center().toPoint());
    QTRY_COMPARE(doc->GetSelectedList().size(), 1);
    ToolBarItem* layout = nullptr;
    for (ToolBarItem* item : design()->findChildren<ToolBarItem*>()) {
        if (item->rotateButton())
            layout = item;
    }
    QVERIFY(layout);
    QTRY_VERIFY(layout->rotateButton()->isEnabled());
    emit layout->rotateButton()->sig_valueChange(20.0, false);
    QTRY_VERIFY(std::fabs(starShape->GetRotateAngle() - 20) < 0.01);
    press(Qt::Key_A, Qt::ControlModifier);
    QTRY_COMPARE(doc->GetSelectedList().size(), 2);

    KLPushButton* align = visibleButton(design(), QStringLiteral("Align"));
    QVERIFY(align);
    QTest::mouseClick(align, Qt::LeftButton);
    QTRY_VERIFY(shownMenuEntry(QStringLiteral("Align top")));
    QTest::mouseClick(shownMenuEntry(QStringLiteral("Align top")), Qt::LeftButton);
    QTRY_VERIFY(!shownMenuEntry(QStringLiteral("Align top")));
    QRectF tops[2];
    int i = 0;
    for (CSVGElement* child : doc->GetSvgRoot()->GetChildren()) {
        if (auto* shape = dynamic_cast<CSVGElementShape*>(child); shape && i < 2)
            tops[i++] = shape->GetPainterPath().boundingRect();
    }
    QCOMPARE(i, 2);
    QVERIFY2(std::fabs(tops[0].top() - tops[1].top()) < 0.1,
             qPrintable(QStringLiteral("%1 against %2").arg(tops[0].top()).arg(tops[1].top())));
}

void TestDesignPageRoad::leavingTheTutorialsKeepsTheDesign_data()
{
    QTest::addColumn<bool>("guidePictures");
    QTest::newRow("the user's design with changes stays") << false;
    QTest::newRow("the guide's own pictures go") << true;
}

// Tutorials from the layer panel, then Back: the design tab keeps what the
// user made, unsaved changes included; only a canvas the guide filled
// with its own pictures starts afresh.
void TestDesignPageRoad::leavingTheTutorialsKeepsTheDesign()
{
    QFETCH(bool, guidePictures);
    Kalvo::KLConfigManager::instance()->setBeginnerGuide(0);
    QVERIFY(openDesign(kTwoSquares));
    EditorView* view = design()->editorView();
    window()->activateWindow();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(topLevelShapes(), 2);
    QVERIFY(design()->isDesignModified());
    window()->canvasCommon()->setHoldsGuideDesign(guidePictures);

    auto* tutorials = design()->findChild<QPushButton*>(QStringLiteral("LAYER_NEWHAND_PB"));
    QVERIFY(tutorials && tutorials->isVisible());
    QTest::mouseClick(tutorials, Qt::LeftButton, Qt::NoModifier, QPoint(12, tutorials->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(window()->msgBoxView() && window()->msgBoxView()->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->lastMsgBoxJson().isEmpty(), 10000);
    const QJsonObject box = QJsonDocument::fromJson(window()->lastMsgBoxJson().toUtf8()).object();
    const QJsonObject content = QJsonDocument::fromJson(box.value("contentText").toString().toUtf8()).object();
    const QJsonObject back = content.value("buttons").toArray().first().toObject();
    KLWebCommon* boxPage = KLWebEngine::install()->getWebCommon(QStringLiteral("MsgBox"));
    QVERIFY(boxPage);
    boxPage->sendMsg(back.value("command").toString(), back.value("payload").toString());
    QTRY_VERIFY_WITH_TIMEOUT(window()->titleBarEnabled(), 10000);

    window()->tabButton(1)->click();
    QTRY_COMPARE(window()->currentPage(), int(KLMainWindow::Page_Canvas));
    QTRY_VERIFY(design()->isVisible());
    if (guidePictures) {
        QTRY_COMPARE(topLevelShapes(), 0);
    } else {
        QCOMPARE(topLevelShapes(), 2);
        QVERIFY(design()->isDesignModified());
    }
    QVERIFY(!window()->canvasCommon()->holdsGuideDesign());
}

FERROW_TEST_MAIN(TestDesignPageRoad)
#include "tst_designpageroad.moc"
