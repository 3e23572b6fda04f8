// The design page's controls as a user clicks them in the real window
// (xvfb): the tutorials entrance, and what each click does or says.
#include "canvastoolbar.h"
#include "editorview.h"
#include "framefixture.h"
#include "klbeginner.h"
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
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;

class TestDesignPageRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void tutorialsSayWhyAndGiveTheWindowBack();
    void designGuideHighlightsTheToolbarThenTheTutorials();

private:
    QTranslator m_translator;
};

void TestDesignPageRoad::initTestCase()
{
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    useBuiltWebFolder();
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

void TestDesignPageRoad::tutorialsSayWhyAndGiveTheWindowBack()
{
    Kalvo::KLConfigManager::instance()->setBeginnerGuide(0);
    auto* tutorials = design()->findChild<QPushButton*>(QStringLiteral("LAYER_NEWHAND_PB"));
    QVERIFY(tutorials && tutorials->isVisible());
    QTest::mouseClick(tutorials, Qt::LeftButton, Qt::NoModifier, QPoint(12, tutorials->height() / 2));

    // The page says that there are no tutorials yet.
    QTRY_VERIFY_WITH_TIMEOUT(window()->msgBoxView() && window()->msgBoxView()->isVisible(), 10000);
    // (the box's page may still be loading its first time)
    QTRY_VERIFY_WITH_TIMEOUT(textOf(window()->msgBoxView(), QStringLiteral(".title")) == QLatin1String("Tutorials"), 30000);
    QVERIFY(!textOf(window()->msgBoxView(), QStringLiteral(".text")).isEmpty());

    // Its button ends the guide: the title bar (close button, tabs) works again.
    QVERIFY(click(window()->msgBoxView(), QStringLiteral("[data-action=button-0]")));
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

FERROW_TEST_MAIN(TestDesignPageRoad)
#include "tst_designpageroad.moc"
