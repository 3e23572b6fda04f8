#include "testmain.h"
#include "tooltipcheck.h"
#include "userpathtesthelpers.h"

#include "canvasview.h"
#include "cutpushbutton.h"
#include "matersetwidget.h"
#include "movenewplatewidget.h"
#include "moveplatewidget.h"
#include "optbutton.h"
#include "plateitem.h"
#include "platepushbutton.h"
#include "shadowlabel.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace UserPathTest;

namespace {

// Four shapes to cut: two red, two blue.
const QByteArray kTwoColours =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
    "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
    "<rect x=\"140\" y=\"20\" width=\"60\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
    "<rect x=\"20\" y=\"140\" width=\"90\" height=\"50\" fill=\"#0000FF\" ctype=\"_ct_jc\"/>"
    "<rect x=\"160\" y=\"140\" width=\"50\" height=\"90\" fill=\"#0000FF\" ctype=\"_ct_jc\"/>"
    "</svg>";

// Clicks the element of that key on the canvas, as the user does.
void clickElement(CanvasView* canvas, int key)
{
    const QRectF box = canvas->getElementDatas().value(key).path.boundingRect();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->getTransform().map(box.center()).toPoint());
}

}

// A user's path through the real window: on the make page an element moves
// from mat 1 to mat 2, then to a new mat of a chosen colour, and another one
// is hidden. A T7 machine is connected over a pseudo-terminal.
class TestMakePageMovesUserPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void elementMovesToAnotherMatAndANewOne();
    void everyTooltipOfTheMakePageReads();

private:
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
};

void TestMakePageMovesUserPath::initTestCase()
{
    startWindow(m_translator, true);
    connectT7(m_peer, "T7SN72");
    Common::Instance()->setBasePlateData({PageTest::mat(QStringLiteral("None"), 30, 100), generalMat()});
    Common::Instance()->setDefaultPlateData(1);
}

void TestMakePageMovesUserPath::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageMovesUserPath::elementMovesToAnotherMatAndANewOne()
{
    openUngrouped(kTwoColours, 4);
    if (QTest::currentTestFailed())
        return;
    makeOnHomePage();
    if (QTest::currentTestFailed())
        return;
    MakePageWindow* page = window()->makePage();
    QTRY_COMPARE(page->materSetMap().size(), 2);
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QCOMPARE(page->currentIndex(), 1);
    CanvasView* canvas = page->canvasView();
    QTRY_VERIFY(canvas->isVisible());
    QTRY_COMPARE(canvas->getElementDatas().size(), 2);

    // select a red shape on mat 1 and open Move in its floating panel
    clickElement(canvas, 0);
    ShadowLabel* panel = canvas->shadowLabel();
    QTRY_VERIFY(panel->isVisible());
    QTest::mouseClick(panel->moveButton(), Qt::LeftButton);
    QPointer<MovePlateWidget> popup(page->movePopup());
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->parentWidget(), window()->contentFrame());
    QVERIFY(window()->isMaskLayerShown());
    QTRY_VERIFY(!popup->isBuilding());
    PlateItem* current = popup->buttonMap().value(1);
    QCOMPARE(current->captionLabel()->text(), QStringLiteral("Current mat"));

    // pick mat 2 and confirm: the shape is on mat 2, now the current mat
    PlateItem* two = popup->buttonMap().value(2);
    QTRY_VERIFY(two->isVisible());
    QTest::mouseClick(two, Qt::LeftButton);
    QVERIFY(popup->confirmButton()->isEnabled());
    QTest::mouseClick(popup->confirmButton(), Qt::LeftButton);
    QTRY_VERIFY(popup.isNull());
    QVERIFY(!window()->isMaskLayerShown());
    QCOMPARE(page->materSetMap().value(1)->elementCount(), 1);
    QCOMPARE(page->materSetMap().value(2)->elementCount(), 3);
    QCOMPARE(page->currentIndex(), 2);
    QTRY_COMPARE(canvas->getElementDatas().size(), 3);
    const QRectF area = MakePageWindow::checkPlateArea(page->materSetMap().value(2)->getPlateData(),
                                                       page->materSetMap().value(2)->getPlateSize(),
                                                       STRUCT_PAPER_DATA(), false);
    const QRectF moved = canvas->getElementDatas().value(2).path.boundingRect();
    QVERIFY(area.contains(moved));
    // beside the shapes already on mat 2, not on top of them
    for (int key : {0, 1})
        QVERIFY2(!moved.intersects(canvas->getElementDatas().value(key).path.boundingRect()), qPrintable(QString::number(key)));

    // the moved shape to a new mat of a chosen colour
    clickElement(canvas, 2);
    QTRY_VERIFY(panel->isVisible());
    QTest::mouseClick(panel->moveButton(), Qt::LeftButton);
    popup = page->movePopup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QTest::mouseClick(popup->buttonMap().value(-1), Qt::LeftButton);
    QPointer<MoveNewPlateWidget> chooser(page->newPlateChooser());
    QVERIFY(chooser);
    QTRY_VERIFY(chooser->isVisible());
    QVERIFY(!popup->isVisible());
    QVERIFY(window()->isMaskLayerShown());
    QCOMPARE(chooser->swatches().size(), 2);
    QTest::mouseClick(chooser->swatches().at(0), Qt::LeftButton);
    QTest::mouseClick(chooser->newButton(), Qt::LeftButton);
    QTRY_COMPARE(page->materSetMap().size(), 3);
    QTRY_COMPARE(page->currentIndex(), 3);
    MaterSetWidget* made = page->materSetMap().value(3);
    QCOMPARE(made->getPlateData().colour2, QStringLiteral("#FF0000"));
    QCOMPARE(made->elementCount(), 1);
    QVERIFY(made->isCurrent());
    QCOMPARE(page->matCountLabel()->text(), QStringLiteral("3"));
    QCOMPARE(page->materSetMap().value(2)->elementCount(), 2);
    QTRY_VERIFY(chooser.isNull());
    QTRY_VERIFY(popup.isNull());
    QVERIFY(!window()->isMaskLayerShown());
    QTRY_COMPARE(page->platePbMap().size(), 3);

    // hide another shape, on mat 2: the hidden button counts it
    QTRY_VERIFY(page->platePbMap().value(2)->isVisible());
    QTest::mouseClick(page->platePbMap().value(2), Qt::LeftButton);
    QTRY_COMPARE(page->currentIndex(), 2);
    QTRY_COMPARE(canvas->getElementDatas().size(), 2);
    clickElement(canvas, 1);
    QTRY_VERIFY(panel->isVisible());
    QTest::mouseClick(panel->hideButton(), Qt::LeftButton);
    QTRY_VERIFY(page->hiddenButton()->isVisible());
    QCOMPARE(page->hiddenButton()->text(), QStringLiteral("Hidden 1"));
    QVERIFY(!page->materSetMap().value(2)->getElementDatas().value(1).isVisible);
    QVERIFY(page->nextButton()->isEnabled());
}

// Run after the path above, on the make page it leaves: the floating panel
// of a selected shape has buttons with tooltips.
void TestMakePageMovesUserPath::everyTooltipOfTheMakePageReads()
{
    MakePageWindow* page = window()->makePage();
    QVERIFY(page);
    CanvasView* canvas = page->canvasView();
    QTRY_VERIFY(canvas->isVisible());
    QTRY_VERIFY(!canvas->getElementDatas().isEmpty());
    clickElement(canvas, canvas->getElementDatas().firstKey());
    QTRY_VERIFY(canvas->shadowLabel()->isVisible());
    QVERIFY(!canvas->shadowLabel()->moveButton()->toolTip().isEmpty());
    const QStringList unreadable = TooltipCheck::unreadableTips();
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

FERROW_TEST_MAIN(TestMakePageMovesUserPath)
#include "tst_makepagemovesuserpath.moc"
