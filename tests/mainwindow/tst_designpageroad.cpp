// The design page's controls as a user clicks them in the real window
// (xvfb): the tutorials entrance, and what each click does or says.
#include "canvastoolbar.h"
#include "colorworkbench.h"
#include "cutpushbutton.h"
#include "toolbaritem.h"
#include "view_penbrushwidget.h"
#include "editorview.h"
#include "framefixture.h"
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
#include "klmainframe.h"
#include "klmainwindow.h"
#include "testmain.h"
#include "view_mainwindow.h"
#include "webtest.h"
#include "windowtabbutton.h"
#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "qmlregistration.h"
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QWebEngineView>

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
    for (Kalvo::KLToastEx* toast : root->findChildren<Kalvo::KLToastEx*>()) {
        if (!toast->isVisible())
            continue;
        for (QLabel* label : toast->findChildren<QLabel*>()) {
            if (label->text() == text)
                return true;
        }
    }
    return false;
}

int topLevelShapes()
{
    return design()->getShownElementDataList().size();
}

}

class TestDesignPageRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void firstWindowFitsTheScreen();
    void zoomLevelIsShown();
    void roundedMenusHaveNoBlackCorners();
    void tutorialsSayWhyAndGiveTheWindowBack();
    void designGuideHighlightsTheToolbarThenTheTutorials();
    void keysActOnTheCanvasAfterADropDown_data();
    void keysActOnTheCanvasAfterADropDown();
    void rightClickSelectsTheShapeForItsMenu();
    void swatchOpensThePickerAtTheFirstClick();
    void clicksOnWhatIsNotBuiltSaySo();

private:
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

FERROW_TEST_MAIN(TestDesignPageRoad)
#include "tst_designpageroad.moc"
