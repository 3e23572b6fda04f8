/*
 * Drives the main window as a user would, with clicks, typed keys and page messages, while m_peer
 * plays a T7 machine and records the commands it receives. The tests share one window and depend
 * on their order: the first opens a design and makes it, the next two go on from the cards it
 * left, and makeFinish then returns to the canvas. The last two open a design of their own there.
 * Helpers check with QVERIFY, which returns from the helper alone, so callers look at
 * currentTestFailed() before they go on.
 */
#include "testmain.h"
#include <QScreen>
#include <QProcess>
#include "userpathtesthelpers.h"

#include "canvasview.h"
#include "klwarningwidget.h"
#include "matersetwidget.h"
#include "platepushbutton.h"
#include "sentmessages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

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

// The connection's notice has gone and the window is the active one again:
// on a display without a window manager the notice under the pointer would
// keep the keyboard.
void typingGoesToTheWindow()
{
    // The limit of ten seconds gives the notice time to close by itself. Activating the window
    // earlier could leave the focus with the notice, and the typed keys would not reach the copies
    // field.
    QTRY_VERIFY_WITH_TIMEOUT(!frame()->deviceMgr()->toast(), 10000);
    window()->activateWindow();
    QTRY_VERIFY(window()->isActiveWindow());
}

// A click on the upper bar's button of that object name.
void clickBar(QQuickWidget* bar, const char* name)
{
    QQuickItem* button = bar->rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    // The item may exist before the QML scene has been laid out. With a width of 0 its centre
    // would be its corner and the click could miss the button.
    QTRY_VERIFY(button->isVisible() && button->width() > 0);
    // The centre is mapped from the button's own coordinates to the scene's, which are those of
    // the QQuickWidget, so the click can be sent to the widget itself.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

}

// A user's path through the real window: a design of two colours is made on
// a T7 machine connected over a pseudo-terminal.
class TestMakePageUserPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void makeShowsThePageZoomAndCopies();
    void cardsFollowTheMatKindAndTheCopies();
    void materialPickChecksTheMatThenUnload();
    void makeFinishEjectsThePaper();
    void upperBarMakesAndGoesBack();
    void aTurnedShapeLiesTurnedOnItsMat();

private:
    // Keeps the commands the window sends to the machine. Tests call clear() first when they look
    // for a command that an earlier step may have sent too.
    AsciiPeer m_peer{AsciiPeer::T7};
    // A member so that it outlives startWindow(): Qt does not take ownership of an installed
    // translator. The texts compared below, such as "Next" and "Confirm", are the English ones.
    QTranslator m_translator;
};

// Opens the window, connects the machine and then sets the mats. The tests that follow rely on
// this list: General is the kind a new card gets, and None is there to be picked later.
void TestMakePageUserPath::initTestCase()
{
    startWindow(m_translator);
    connectT7(m_peer, "T7SN70");
    QVERIFY(Common::Instance()->currentMachineIsT7());

    // its mats: a roll, a 30 x 30 cm General mat (the default) and the Multiple entry
    Common::Instance()->setBasePlateData({PageTest::mat(QStringLiteral("None"), 30, 100), generalMat(),
                                          PageTest::mat(QStringLiteral("Multiple"), 32, 32)});
    // The index counts from zero, so 1 is the General mat; the comparison below would catch a
    // change in the order of the list.
    Common::Instance()->setDefaultPlateData(1);
    QCOMPARE(Common::Instance()->getDefultPlateType(), QStringLiteral("General"));
}

void TestMakePageUserPath::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageUserPath::makeShowsThePageZoomAndCopies()
{
    openUngrouped(kTwoColours, 4);
    if (QTest::currentTestFailed())
        return;
    // The cut type given in the SVG must survive the import, since a later test expects the tool
    // switch to name the same type.
    for (const ELEMENT_DATA& shape : design()->getElementDataList())
        QCOMPARE(shape.attributes.value(QStringLiteral("ctype")), QStringLiteral("_ct_jc"));

    // Make on the home page
    makeOnHomePage();
    if (QTest::currentTestFailed())
        return;
    MakePageWindow* page = window()->makePage();
    QCOMPARE(window()->currentPage(), int(KLMainWindow::Page_MakeView));
    QCOMPARE(window()->pageStack()->currentWidget(), page);
    QVERIFY(page->nextButton()->isVisible());
    QCOMPARE(page->nextButton()->text(), QStringLiteral("Next"));

    // one card per colour, both in the strip; the first mat's shapes on the canvas
    QCOMPARE(page->materSetMap().size(), 2);
    // Cards are keyed from 1, in the order in which the colours appear in the design: red first,
    // then blue. Later tests use these keys.
    QCOMPARE(page->materSetMap().value(1)->getPlateData().colour2, QStringLiteral("#FF0000"));
    QCOMPARE(page->materSetMap().value(2)->getPlateData().colour2, QStringLiteral("#0000FF"));
    QCOMPARE(page->materSetMap().value(1)->elementCount(), 2);
    QCOMPARE(page->matCountLabel()->text(), QStringLiteral("2"));
    QCOMPARE(page->platePbMap().size(), 2);
    QTRY_VERIFY(page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QCOMPARE(page->currentIndex(), 1);
    QCOMPARE(page->stackedWidget()->currentIndex(), 0);
    QTRY_VERIFY(page->canvasView()->isVisible());
    QCOMPARE(page->canvasView()->getElementDatas().size(), 2);
    QVERIFY(page->materSetMap().value(1)->isCurrent());

    // zoom with the buttons over the canvas
    QTRY_VERIFY(page->zoomInButton()->isVisible());
    // One step is 10: from 100 to 110 with the first click, then 100 and 90 with the two clicks on
    // the other button.
    QTest::mouseClick(page->zoomInButton(), Qt::LeftButton);
    QCOMPARE(page->scaleButton()->text(), QStringLiteral("110%"));
    QCOMPARE(page->canvasView()->getZoom(), 110);
    QTest::mouseClick(page->zoomOutButton(), Qt::LeftButton);
    QTest::mouseClick(page->zoomOutButton(), Qt::LeftButton);
    QCOMPARE(page->scaleButton()->text(), QStringLiteral("90%"));

    // two copies, typed
    QLineEdit* copies = page->countEdit();
    typingGoesToTheWindow();
    QTest::mouseClick(copies, Qt::LeftButton);
    QTRY_VERIFY(copies->hasFocus());
    // Without the selection the typed 2 would join the 1 already in the field instead of replacing
    // it.
    copies->selectAll();
    QTest::keyClicks(copies, QStringLiteral("2"));
    QTest::keyClick(copies, Qt::Key_Return);
    QTRY_COMPARE(page->makeCount(), 2);
    QCOMPARE(copies->text(), QStringLiteral("2"));
    QVERIFY(page->countSubButton()->isEnabled());
}

// Goes on with the design of the test before. It changes the mat of one card, then raises the
// copies with a mirrored card present, which takes the path through the prompt.
void TestMakePageUserPath::cardsFollowTheMatKindAndTheCopies()
{
    MakePageWindow* page = window()->makePage();
    QVERIFY(page && page->isVisible());
    QTRY_VERIFY(!page->isApplying());
    // back to one copy of the design, and its first card chosen
    page->countEdit()->setText(QStringLiteral("1"));
    // setText() does not emit editingFinished, so the signal is sent by hand to make the page
    // apply the single copy.
    emit page->countEdit()->editingFinished();
    QTRY_VERIFY(!page->isApplying());
    QTRY_COMPARE(page->materSetMap().size(), 2);
    MaterSetWidget* first = page->materSetMap().value(1);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() / 2, 10));
    QTRY_COMPARE(page->currentIndex(), 1);

    // the user takes the roll for the red shapes: that card is laid out again on it
    QComboBox* kinds = first->plateCombo();
    QVERIFY(kinds);
    // The roll is looked up by its plateType and not by a fixed position in the list; -1 stays if
    // it isn't offered and fails the check below.
    int roll = -1;
    for (int i = 0; i < kinds->count(); ++i) {
        if (kinds->itemData(i).value<STRUCT_BASE_PLATE_DATA>().plateType == QLatin1String("None"))
            roll = i;
    }
    QVERIFY(roll >= 0);
    kinds->setCurrentIndex(roll);
    QTRY_COMPARE(page->plateData().plateType, QStringLiteral("None"));
    QCOMPARE(page->materSetMap().size(), 2);
    // The cards are taken from the map again and not through the earlier pointer, because the new
    // mat makes the page lay the card out again. The blue card must keep its General mat.
    QCOMPARE(page->materSetMap().value(1)->getPlateData().plateType, QStringLiteral("None"));
    QCOMPARE(page->materSetMap().value(1)->elementCount(), 2);
    QCOMPARE(page->materSetMap().value(2)->getPlateData().plateType, QStringLiteral("General"));

    // a mirrored mat: three copies ask first, then are built under the loading mask
    MaterSetWidget* blue = page->materSetMap().value(2);
    QVERIFY(blue->mirrorButton());
    blue->mirrorButton()->setChecked(true);
    // Both spies are set before the copies are typed, so a count of 0 while the prompt is open
    // proves that building waits for the answer.
    QSignalSpy shown(page, &MakePageWindow::sig_showLoading);
    QSignalSpy hidden(page, &MakePageWindow::sig_hideLoading);
    QLineEdit* copies = page->countEdit();
    typingGoesToTheWindow();
    QTest::mouseClick(copies, Qt::LeftButton);
    QTRY_VERIFY(copies->hasFocus());
    copies->selectAll();
    QTest::keyClicks(copies, QStringLiteral("3"));
    QTest::keyClick(copies, Qt::Key_Return);
    QTRY_VERIFY(page->applyPrompt() && page->applyPrompt()->isVisible());
    QCOMPARE(shown.count(), 0);
    QCOMPARE(page->applyPrompt()->titleLabel()->text(), QStringLiteral("Confirm"));
    QTest::mouseClick(page->applyPrompt()->okButton(), Qt::LeftButton);
    QCOMPARE(shown.count(), 1);
    QWidget* mask = canvas()->loadingWidget();
    QVERIFY(mask && mask->isVisible());
    QVERIFY(page->isApplying());
    // wait() notices only a signal emitted while it runs. The mask and isApplying() are therefore
    // checked directly after the click, before the event loop is given time to finish the build.
    QVERIFY(hidden.wait(10000));
    // The mask may be deleted or just hidden once the build is done; both are accepted.
    QTRY_VERIFY(!canvas()->loadingWidget() || !canvas()->loadingWidget()->isVisible());
    QCOMPARE(page->makeCount(), 3);
    int shapes = 0;
    for (MaterSetWidget* card : page->materSetMap())
        shapes += card->elementCount();
    // Four shapes in three copies. How many mats they need depends on the layout, so below the
    // label and the strip are compared with the map and not with a fixed number.
    QCOMPARE(shapes, 12);
    QCOMPARE(page->matCountLabel()->text(), QString::number(page->materSetMap().size()));
    QCOMPARE(page->platePbMap().size(), page->materSetMap().size());
}

// Sends the messages of the main page straight to onMakeView(). The counts of tool switches and
// mat checks run on through the test: picking the material brings each to 1 and unloading brings
// each to 2.
void TestMakePageUserPath::materialPickChecksTheMatThenUnload()
{
    MakePageWindow* page = window()->makePage();
    QVERIFY(page && page->isVisible());
    QTRY_VERIFY(!page->isApplying());
    MaterSetWidget* first = page->materSetMap().value(1);
    QVERIFY(first);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() / 2, 10));
    QTRY_COMPARE(page->currentIndex(), 1);

    // the main page's material list: a material without a server id
    QSignalSpy tools(page, &MakePageWindow::sig_switchTool);
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    m_peer.clear();
    // The material is JSON inside a JSON string, so its quotes keep a backslash after C++ has read
    // the literal. Without it the outer message would end at the first inner quote.
    const QString material = QStringLiteral("{\\\"id\\\":-1,\\\"localizedName\\\":\\\"Vinyl\\\"}");
    window()->onMakeView(QStringLiteral("{\"id\":\"materPbClicked\",\"data\":\"%1\"}").arg(material), nullptr);
    QCOMPARE(tools.count(), 1);
    QCOMPARE(tools.first().at(2).toString(), QStringLiteral("_ct_jc"));
    // the canvas manager tells the main page the tool
    const QStringList switched = sentPayloads(sent, QStringLiteral("onSwitchTool"));
    QCOMPARE(switched.size(), 1);
    QVERIFY(switched.first().contains(QLatin1String("_ct_jc")));
    QCOMPARE(sentPayloads(sent, QStringLiteral("materPbClickedCheckSuccess")).size(), 1);
    QCOMPARE(first->getMaterInfo().localizedName, QStringLiteral("Vinyl"));
    // Counts the commands starting with SSSSTART:, the form a mat check has on the line. They
    // arrive through the connection, which is why the count is polled and not compared at once.
    const auto matChecks = [this] {
        int count = 0;
        for (const QByteArray& command : m_peer.commands())
            count += command.startsWith("SSSSTART:") ? 1 : 0;
        return count;
    };
    QTRY_COMPARE(matChecks(), 1);

    // unloading prepares the mat again (a second check); the mat goes out
    window()->onMakeView(QStringLiteral("{\"id\":\"makeUnload\"}"), nullptr);
    QCOMPARE(tools.count(), 2);
    QTRY_COMPARE(matChecks(), 2);
    window()->onMakeView(QStringLiteral("{\"id\":\"makeUnloadPlate\"}"), nullptr);
    QTRY_VERIFY(m_peer.commands().contains(QByteArray("SSSUPLOAD;")));
    QCOMPARE(first->getMaterInfo().id, -1);
    // The material picked above already had the id -1, so it is the empty name that shows the card
    // has let go of it.
    QVERIFY(first->getMaterInfo().localizedName.isEmpty());
}

void TestMakePageUserPath::makeFinishEjectsThePaper()
{
    // The test before ended with the same unload command; without clearing, the check below could
    // be met by that old one.
    m_peer.clear();
    window()->onMakeView(QStringLiteral("{\"id\":\"makeFinish\"}"), nullptr);
    QTRY_VERIFY(m_peer.commands().contains(QByteArray("SSSUPLOAD;")));
    QCOMPARE(window()->currentPage(), int(KLMainWindow::Page_Canvas));
    QVERIFY(window()->makePage()->hideElementList().isEmpty());
}

// The upper bar's Make opens the mats; its back button leaves them.
void TestMakePageUserPath::upperBarMakesAndGoesBack()
{
    openUngrouped(kTwoColours, 4);
    if (QTest::currentTestFailed())
        return;
    QQuickWidget* bar = window()->upperBar();
    QTRY_VERIFY(bar->isVisible());
    // The button has to be offered before it is clicked: this property of the bar turns true some
    // time after the design is opened.
    QTRY_VERIFY(bar->rootObject()->property("makeVislable").toBool());

    clickBar(bar, "makeButton");
    QTRY_VERIFY_WITH_TIMEOUT(window()->makePage() && window()->makePage()->isVisible(), 10000);
    QCOMPARE(window()->currentPage(), int(KLMainWindow::Page_MakeView));

    // Cleared after the mats are open, so the unload command found at the end belongs to the back
    // button.
    m_peer.clear();
    clickBar(bar, "backButton");
    QTRY_COMPARE(window()->currentPage(), int(KLMainWindow::Page_Canvas));
    QTRY_VERIFY(!window()->makePage()->isVisible());
    QVERIFY(window()->makePage()->hideElementList().isEmpty());
    QTRY_VERIFY(m_peer.commands().contains(QByteArray("SSSUPLOAD;")));
}

// A star turned on the canvas lies on its mat as the design shows it.
void TestMakePageUserPath::aTurnedShapeLiesTurnedOnItsMat()
{
    // A star and a rectangle, both red, so that they share one mat, card 1. The star is not
    // symmetric enough to keep its bounding box when turned by 30 degrees, which the size checks
    // need.
    const QByteArray star =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
        "<path d=\"M200 40 L225 120 L300 120 L240 165 L265 245 L200 195 L135 245 L160 165 L100 120 L175 120 Z\" "
        "fill=\"#FF0000\"/><rect x=\"400\" y=\"40\" width=\"60\" height=\"30\" fill=\"#FF0000\"/></svg>";
    openUngrouped(star, 2);
    if (QTest::currentTestFailed())
        return;
    CSVGDocument* document = design()->editorView()->document();
    document->ClearSelection();
    const QList<ELEMENT_DATA> before = design()->getShownElementDataList();
    QCOMPARE(before.size(), 2);
    // The size before the turn is kept for comparison with the size the design reports afterwards.
    const QSizeF upright = before.first().path.boundingRect().size();
    design()->editorView()->SelectAll();
    document->Rotate(30, true);
    QList<ELEMENT_DATA> shapes;
    // The list is read again at each poll, since the design takes up the new angle with a delay.
    // When the condition holds, shapes contains the turned state used for the rest of the test.
    QTRY_VERIFY((shapes = design()->getShownElementDataList()).size() == 2 && shapes.first().rotateAngle != 0);
    QSizeF designed;
    for (const ELEMENT_DATA& shape : shapes)
        designed = designed.isEmpty() ? shape.path.boundingRect().size() : designed;
    // Makes sure the turn changed the outline by more than 5 units in one direction. Otherwise
    // upright shapes on the mat would pass the comparison further down.
    QVERIFY(qAbs(designed.width() - upright.width()) > 5 || qAbs(designed.height() - upright.height()) > 5);

    makeOnHomePage();
    if (QTest::currentTestFailed())
        return;
    MakePageWindow* page = window()->makePage();
    QTRY_VERIFY(!page->materSetMap().isEmpty() && !page->isApplying());
    // the two shapes as the design holds them, turned, on the one red mat
    QList<QSizeF> onMat;
    for (const ELEMENT_INFO& element : page->materSetMap().value(1)->getElementDatas())
        onMat << element.path.boundingRect().size();
    QCOMPARE(onMat.size(), 2);
    QList<QSizeF> inDesign;
    for (const ELEMENT_DATA& shape : shapes)
        inDesign << shape.path.boundingRect().size();
    // The mat may hold the shapes in another order than the design, so both lists are sorted by
    // area before they are compared pair by pair, with 0.5 allowed for rounding. The loop runs
    // over the first list and needs the second to be as long; here both have two entries.
    auto sameSizes = [](QList<QSizeF> a, QList<QSizeF> b) {
        auto byArea = [](const QSizeF& l, const QSizeF& r) { return l.width() * l.height() < r.width() * r.height(); };
        std::sort(a.begin(), a.end(), byArea);
        std::sort(b.begin(), b.end(), byArea);
        for (int i = 0; i < a.size(); ++i) {
            if (qAbs(a.at(i).width() - b.at(i).width()) > 0.5 || qAbs(a.at(i).height() - b.at(i).height()) > 0.5)
                return false;
        }
        return true;
    };
    QVERIFY(sameSizes(onMat, inDesign));
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QTRY_VERIFY(page->canvasView()->isVisible());
    page->canvasView()->grab().save("/tmp/roadtrial/matview.png");
    page->canvasView()->setFocus();
    // Maps the centre of element 1 from canvas to widget coordinates, so the click lands on the
    // shape whatever the zoom and position of the view are.
    QTest::mouseClick(page->canvasView(), Qt::LeftButton, {}, page->canvasView()->getTransform().map(page->canvasView()->getElementDatas().value(1).path.boundingRect().center()).toPoint());
    QTest::qWait(500);
    QProcess::execute("import", {"-window", "root", "/tmp/roadtrial/matscreen.png"});
    page->canvasView()->grab().save("/tmp/roadtrial/matview2.png");
}

FERROW_TEST_MAIN(TestMakePageUserPath)
#include "tst_makepageuserpath.moc"
