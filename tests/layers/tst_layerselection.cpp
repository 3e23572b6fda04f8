// The layer panel's selection, visibility and keys offscreen: clicks on rows
// with and without modifiers, the canvas selection mirrored in the rows, eye
// buttons, and key presses of rows and panel as commands.
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "layertesthelpers.h"
#include "testmain.h"

#include "klpushbutton.h"

#include <QInputMethodEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace LayerTest;

// The visibility signal carries a list of std::wstring ids and a std::wstring state. QSignalSpy
// keeps signal arguments as QVariants, so both types must be declared as metatypes before
// value<>() can read them back.
Q_DECLARE_METATYPE(std::wstring)
Q_DECLARE_METATYPE(QList<std::wstring>)

namespace {

// The ids of the last selection the panel sent.
QStringList lastSelection(const QSignalSpy& spy)
{
    // Argument 0 of the signal is the id list. The empty check matters because last() must not be
    // called on a spy that caught nothing. An empty result can therefore also mean that no signal
    // came, which is why several tests compare the count too.
    return spy.isEmpty() ? QStringList() : spy.last().at(0).toStringList();
}

QString checked(LayerCtrlFrameItem* row)
{
    // Read as text because the property has more than two states: "true" for a selected row,
    // "false" for an unselected one and "child_true" for a row covered by its selected group.
    return row->property("checked").toString();
}

void click(LayerCtrlFrameItem* row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The click goes 8 pixels in from the left edge at half the row's height, so a row 40 high is
    // hit at (8, 20). The height is only meaningful once the row is laid out, so the tests show
    // the panel first.
    QTest::mouseClick(row, Qt::LeftButton, modifiers, QPoint(8, row->height() / 2));
}

QStringList wide(const QList<std::wstring>& ids)
{
    // The order is kept, so comparing the result checks the sequence of the ids and not just which
    // ones were sent.
    QStringList out;
    for (const std::wstring& id : ids)
        out << QString::fromStdWString(id);
    return out;
}

// Counts the key presses that reach it, to see whether a child passed one on.
class KeyCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // QWidget's own handler ignores the key, so counting must not replace that call: the event
        // then travels on as it would from a plain widget.
        ++presses;
        QWidget::keyPressEvent(event);
    }
};

// The first key of a standard sequence, as key and modifiers.
std::pair<int, Qt::KeyboardModifiers> keyOf(QKeySequence::StandardKey standard)
{
    // The bindings come from the platform, so the tests follow its key for undo or copy instead of
    // fixing one. Only the first binding is used; a sequence without any gives key 0 and no
    // modifiers.
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
    const int combined = bindings.isEmpty() ? 0 : bindings.first()[0];
    // A combined key holds the modifiers in its high bits and the key code below them. Ctrl+Z is
    // 0x0400005A: masking the modifiers out leaves 0x5A, Key_Z, and keeping only them leaves
    // ControlModifier.
    return {combined & ~Qt::KeyboardModifierMask, Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask)};
}

}

// Each test builds its own panel or row, so no selection passes from one to the next. Qt Test
// finds the tests as private slots and runs them in declared order; a slot ending in _data only
// fills the table for the test of the same name. Most tests act through simulated clicks, keys or
// canvas calls, then compare the signals a spy caught with the state of the rows.
class TestLayerSelection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void plainClicksReplaceTheSelection();
    void ctrlClicksAddAndSendEachIdOnce();
    void lastChildSelectsItsGroup();
    void ctrlClickInsideASelectedGroup();
    void colourHeadSelectsItsRows();
    void canvasSelectionMarksRows();
    void selectingASelectedRowDoesNotScroll();

    void hidingTheLastVisibleChildHidesTheGroup();
    void selectCountIgnoresAHiddenRow();

    void rowKeysBecomeCommands_data();
    void rowKeysBecomeCommands();
    void rowConsumesItsKeys();
    void rowShortcutsActWithItsFocus();
    void inputMethodTextOnlyWhenCommitted();

    void panelKeysBecomeCommands_data();
    void panelKeysBecomeCommands();
    void panelKeysGoOnToThePanel();

private:
    // A shown panel with the rows of design.
    void showPanel(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& design);
};

void TestLayerSelection::initTestCase()
{
    // The run-time half of the metatype declarations at the top, done once before any test sets up
    // a spy on the visibility signal.
    qRegisterMetaType<std::wstring>();
    qRegisterMetaType<QList<std::wstring>>();
}

void TestLayerSelection::init()
{
    // Runs before each test function and again before each of its data rows, so every case starts
    // from the same family and the same single mat.
    useFamily(QStringLiteral("T6"));
    useMats({mat(QStringLiteral("None"), 30, 30)}, 0);
}

void TestLayerSelection::showPanel(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& design)
{
    // A fixed size makes the layout repeatable. The scrolling test shrinks the panel afterwards to
    // get a scroll bar.
    panel.resize(340, 600);
    panel.addSvgRootElement(design, L"root", {});
    panel.show();
    // Clicks need real row geometry, hence the wait. QVERIFY leaves a function with a plain
    // return, so this helper has to stay void.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
}

// --- selection ----------------------------------------------------------------------------------

void TestLayerSelection::plainClicksReplaceTheSelection()
{
    LayerCtrlFrame panel;
    showPanel(panel, {shape(QStringLiteral("a")), shape(QStringLiteral("b"))});
    // The spy starts after the panel is filled, so the counts below cover only what the clicks
    // send.
    QSignalSpy selected(&panel, &LayerCtrlFrame::sig_selectElement);
    click(panel.item(QStringLiteral("a")));
    QCOMPARE(lastSelection(selected), QStringList({"a"}));
    click(panel.item(QStringLiteral("b")));
    // One signal per click: replacing a by b is sent as the new selection, without a separate
    // signal for dropping a.
    QCOMPARE(selected.count(), 2);
    QCOMPARE(lastSelection(selected), QStringList({"b"}));
    QCOMPARE(checked(panel.item(QStringLiteral("a"))), QStringLiteral("false"));
    QCOMPARE(checked(panel.item(QStringLiteral("b"))), QStringLiteral("true"));
}

void TestLayerSelection::ctrlClicksAddAndSendEachIdOnce()
{
    LayerCtrlFrame panel;
    showPanel(panel, {shape(QStringLiteral("a")), shape(QStringLiteral("b"))});
    QSignalSpy selected(&panel, &LayerCtrlFrame::sig_selectElement);
    click(panel.item(QStringLiteral("a")), Qt::ControlModifier);
    click(panel.item(QStringLiteral("b")), Qt::ControlModifier);
    QCOMPARE(lastSelection(selected), QStringList({"a", "b"}));
    // The hover property goes along with the mark here: "true" once b is selected and "false"
    // after it is unmarked below.
    QCOMPARE(panel.item(QStringLiteral("b"))->property("hover").toString(), QStringLiteral("true"));
    // A second Ctrl click unmarks the row and still sends both ids, each once.
    click(panel.item(QStringLiteral("b")), Qt::ControlModifier);
    QCOMPARE(checked(panel.item(QStringLiteral("b"))), QStringLiteral("false"));
    QCOMPARE(panel.item(QStringLiteral("b"))->property("hover").toString(), QStringLiteral("false"));
    // The ids sent are thus not simply the checked rows: b is unmarked, yet its id is in the list.
    QCOMPARE(lastSelection(selected), QStringList({"a", "b"}));
    // Shift keeps the selection as Ctrl does.
    click(panel.item(QStringLiteral("a")), Qt::ShiftModifier);
    QCOMPARE(lastSelection(selected), QStringList({"a", "b"}));
}

void TestLayerSelection::lastChildSelectsItsGroup()
{
    LayerCtrlFrame panel;
    showPanel(panel, {group(QStringLiteral("g"), {shape(QStringLiteral("x")), shape(QStringLiteral("y"))})});
    QSignalSpy selected(&panel, &LayerCtrlFrame::sig_selectElement);
    click(panel.item(QStringLiteral("x")), Qt::ControlModifier);
    QCOMPARE(lastSelection(selected), QStringList({"x"}));
    // With x already selected, y completes the group, so the single id g replaces x and y. The
    // count of 2 shows that this happens within the signal of the second click, with no extra one
    // for the change to the group.
    click(panel.item(QStringLiteral("y")), Qt::ControlModifier);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(lastSelection(selected), QStringList({"g"}));
    QCOMPARE(checked(panel.item(QStringLiteral("g"))), QStringLiteral("true"));
    QCOMPARE(checked(panel.item(QStringLiteral("x"))), QStringLiteral("child_true"));
    QCOMPARE(checked(panel.item(QStringLiteral("y"))), QStringLiteral("child_true"));
    // Only the group itself is a selected item. Its children are marked "child_true" and stay out
    // of the list, so nothing is held twice.
    QCOMPARE(panel.selectedItems(), QList<LayerCtrlFrameItem*>{panel.item(QStringLiteral("g"))});
}

void TestLayerSelection::ctrlClickInsideASelectedGroup()
{
    LayerCtrlFrame panel;
    showPanel(panel, {group(QStringLiteral("g"), {shape(QStringLiteral("x")), shape(QStringLiteral("y"))}),
                      shape(QStringLiteral("a"))});
    QSignalSpy selected(&panel, &LayerCtrlFrame::sig_selectElement);
    click(panel.item(QStringLiteral("g")));
    QCOMPARE(lastSelection(selected), QStringList({"g"}));
    // x is already covered by g, so the Ctrl click neither adds x beside the group nor breaks the
    // group up.
    click(panel.item(QStringLiteral("x")), Qt::ControlModifier);
    QCOMPARE(checked(panel.item(QStringLiteral("x"))), QStringLiteral("child_true"));
    QCOMPARE(lastSelection(selected), QStringList({"g"}));
    // A plain click makes the child alone the selection.
    click(panel.item(QStringLiteral("x")));
    QCOMPARE(lastSelection(selected), QStringList({"x"}));
    QCOMPARE(checked(panel.item(QStringLiteral("g"))), QStringLiteral("false"));
    // y was marked only through its group, so it loses the mark together with g.
    QCOMPARE(checked(panel.item(QStringLiteral("y"))), QStringLiteral("false"));
}

void TestLayerSelection::colourHeadSelectsItsRows()
{
    LayerCtrlFrame panel;
    ELEMENT_DATA red = shape(QStringLiteral("r1"));
    red.attributes.insert(QStringLiteral("fill"), QStringLiteral("#ff0000"));
    ELEMENT_DATA red2 = shape(QStringLiteral("r2"));
    // The same colour in the other letter case. Both elements have to end up under the one key
    // "#FF0000" in the map read below.
    red2.attributes.insert(QStringLiteral("fill"), QStringLiteral("#FF0000"));
    showPanel(panel, {red, red2, shape(QStringLiteral("b"))});
    // Selected before the switch to the colour page, so that there is a layer selection which a
    // click over there could wrongly change.
    panel.selectElement(shape(QStringLiteral("b")), QStringLiteral("true"));
    QTest::mouseClick(panel.colorSyncTab(), Qt::LeftButton);
    const QList<LayerCtrlFrameItem*> reds = panel.colorItemMap().value(QStringLiteral("#FF0000"));
    // The head row comes first, followed by one row for each of the two red elements.
    QCOMPARE(reds.size(), 3);
    QSignalSpy selected(&panel, &LayerCtrlFrame::sig_selectElement);
    click(reds.first());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(lastSelection(selected), QStringList({"r1", "r2"}));
    // The layer page's selection is the canvas's business, not the colour page's.
    QCOMPARE(panel.selectedItems(), QList<LayerCtrlFrameItem*>{panel.item(QStringLiteral("b"))});
    // One element row sends its own id.
    click(reds.at(2));
    // The expected id is read from the row itself, so the test does not depend on whether r1 or r2
    // is listed last.
    QCOMPARE(lastSelection(selected), QStringList({reds.at(2)->itemId()}));
    // The plain click replaces the selection on this page too: the head loses its mark.
    QCOMPARE(checked(reds.first()), QStringLiteral("false"));
}

void TestLayerSelection::canvasSelectionMarksRows()
{
    LayerCtrlFrame panel;
    showPanel(panel, {group(QStringLiteral("g"), {shape(QStringLiteral("x"))}), shape(QStringLiteral("a"))});
    // The element passed in has no children, yet x below turns "child_true". The id is enough to
    // find the row, and the child marks come from the panel's own tree.
    panel.selectElement(group(QStringLiteral("g"), {}), QStringLiteral("true"));
    panel.selectElement(shape(QStringLiteral("a")), QStringLiteral("true"));
    QCOMPARE(checked(panel.item(QStringLiteral("g"))), QStringLiteral("true"));
    QCOMPARE(checked(panel.item(QStringLiteral("x"))), QStringLiteral("child_true"));
    // g and a count, while x, marked only through its group, does not: 2 and not 3.
    QCOMPARE(panel.getSelectCount(), 2);
    panel.selectElement(shape(QStringLiteral("a")), QStringLiteral("false"));
    QCOMPARE(checked(panel.item(QStringLiteral("a"))), QStringLiteral("false"));
    QCOMPARE(panel.getSelectCount(), 1);
    // An id without a row changes nothing.
    panel.selectElement(shape(QStringLiteral("nowhere")), QStringLiteral("true"));
    QCOMPARE(panel.getSelectCount(), 1);
    panel.clearAllSelectElement();
    QCOMPARE(panel.getSelectCount(), 0);
    QCOMPARE(checked(panel.item(QStringLiteral("g"))), QStringLiteral("false"));
    QCOMPARE(checked(panel.item(QStringLiteral("x"))), QStringLiteral("false"));
    KLPushButton* groupButton = panel.toolButton(QStringLiteral("group"));
    // With nothing selected the group button stays in place but disabled, and ungroup is taken
    // away. isHidden() asks for the button's own state, so the check does not depend on whether
    // its parents are on screen.
    QVERIFY(!groupButton->isHidden() && !groupButton->isEnabled());
    QVERIFY(panel.toolButton(QStringLiteral("ungroup"))->isHidden());
}

void TestLayerSelection::selectingASelectedRowDoesNotScroll()
{
    LayerCtrlFrame panel;
    QList<ELEMENT_DATA> design;
    for (int i = 0; i < 30; ++i)
        design << shape(QStringLiteral("s%1").arg(i));
    showPanel(panel, design);
    // Thirty rows in a panel 300 high are meant to overflow the list. The new scroll range may
    // arrive only through the event loop, so the next check retries.
    panel.resize(340, 300);
    QScrollBar* bar = panel.layerScrollArea()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    // s0 is listed last: selecting it scrolls down to it.
    panel.selectElement(shape(QStringLiteral("s0")), QStringLiteral("true"));
    QTRY_VERIFY(bar->value() > 0);
    // Back to the top by hand, so that a second scroll to s0 would show as a value above 0.
    bar->setValue(0);
    panel.selectElement(shape(QStringLiteral("s0")), QStringLiteral("true"));
    // Lets any pending scroll happen before the check. A retrying check would be no use here,
    // because the value is already 0 and it would pass at once.
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 0);
}

// --- visibility ---------------------------------------------------------------------------------

void TestLayerSelection::hidingTheLastVisibleChildHidesTheGroup()
{
    LayerCtrlFrame panel;
    // The tree is outer with g and z, and g holds x and the hidden y. Hiding x leaves g with
    // nothing visible, while outer still has z.
    showPanel(panel, {group(QStringLiteral("outer"),
                            {group(QStringLiteral("g"), {shape(QStringLiteral("x")), hidden(shape(QStringLiteral("y")))}),
                             shape(QStringLiteral("z"))})});
    QSignalSpy visible(&panel, &LayerCtrlFrame::sig_elementVisible);
    LayerCtrlFrameItem* x = panel.item(QStringLiteral("x"));
    // No real pointer moves in this test, so the enter event is sent by hand. The eye button has
    // to be visible before it is clicked.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(x, &enter);
    QVERIFY(x->visibleButton()->isVisible());
    QTest::mouseClick(x->visibleButton(), Qt::LeftButton);
    QCOMPARE(visible.count(), 1);
    // The group follows its last visible child; its parent still shows z.
    QCOMPARE(wide(visible.at(0).at(0).value<QList<std::wstring>>()), QStringList({"g", "x"}));
    QCOMPARE(visible.at(0).at(1).value<std::wstring>(), std::wstring(L"hidden"));
    QVERIFY(!panel.item(QStringLiteral("g"))->isItemVisible());
    QVERIFY(panel.item(QStringLiteral("outer"))->isItemVisible());

    // Showing a child shows its group again; a container lists its descendants.
    QTest::mouseClick(x->visibleButton(), Qt::LeftButton);
    QCOMPARE(wide(visible.at(1).at(0).value<QList<std::wstring>>()), QStringList({"g", "x"}));
    QCOMPARE(visible.at(1).at(1).value<std::wstring>(), std::wstring(L"visible"));
    // The slot is called directly, which spares outer the enter event and the click that x needed.
    panel.item(QStringLiteral("outer"))->slot_visibleClicked();
    // Descendants in list order: the topmost element first.
    QCOMPARE(wide(visible.at(2).at(0).value<QList<std::wstring>>()), QStringList({"outer", "z", "g", "y", "x"}));
}

void TestLayerSelection::selectCountIgnoresAHiddenRow()
{
    LayerCtrlFrame panel;
    showPanel(panel, {hidden(shape(QStringLiteral("h"))), shape(QStringLiteral("a"))});
    panel.selectElement(hidden(shape(QStringLiteral("h"))), QStringLiteral("true"));
    QCOMPARE(panel.selectedItems().size(), 1);
    // The row is selected, as the line above shows, but a hidden row on its own counts as no
    // selection.
    QCOMPARE(panel.getSelectCount(), 0);
    panel.selectElement(shape(QStringLiteral("a")), QStringLiteral("true"));
    // Beside a selected visible row the hidden one does count, giving 2 and not 1.
    QCOMPARE(panel.getSelectCount(), 2);
}

// --- keys ---------------------------------------------------------------------------------------

void TestLayerSelection::rowKeysBecomeCommands_data()
{
    QTest::addColumn<int>("key");
    // Modifiers are stored as a plain int, and the test casts them back to Qt::KeyboardModifiers.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command");   // empty: nothing
    QTest::addColumn<QString>("text");
    const int ctrl = Qt::ControlModifier;
    // Adds a row for a standard sequence with the platform's own key. Such commands carry no text,
    // so that column stays empty.
    const auto standard = [](const char* name, QKeySequence::StandardKey which, const char* command) {
        const auto key = keyOf(which);
        QTest::newRow(name) << key.first << int(key.second) << command << QString();
    };
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << "inputText" << "\r";
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << "inputText" << " ";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "backspace" << "";
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "delete" << "";
    QTest::newRow("ctrl d") << int(Qt::Key_D) << ctrl << "copyPaste" << "";
    QTest::newRow("ctrl alt g") << int(Qt::Key_G) << int(ctrl | Qt::AltModifier) << "group" << "";
    standard("undo", QKeySequence::Undo, "undo");
    standard("select all", QKeySequence::SelectAll, "selectAll");
    standard("copy", QKeySequence::Copy, "copy");
    standard("paste", QKeySequence::Paste, "paste");
    standard("cut", QKeySequence::Cut, "cut");
    QTest::newRow("ctrl ]") << int(Qt::Key_BracketRight) << ctrl << "layerUp" << "";
    QTest::newRow("ctrl [") << int(Qt::Key_BracketLeft) << ctrl << "layerDown" << "";
    // Not exactly Control: typed text, not a layer step.
    QTest::newRow("ctrl alt [") << int(Qt::Key_BracketLeft) << int(ctrl | Qt::AltModifier) << "inputText" << "[";
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << "left" << "";
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << "right" << "";
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << "inputText" << "a";
    QTest::newRow("digit") << int(Qt::Key_7) << 0 << "inputText" << "7";
    // F5 produces no text and matches no command, so the row must send nothing.
    QTest::newRow("function key") << int(Qt::Key_F5) << 0 << "" << "";
}

void TestLayerSelection::rowKeysBecomeCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QWidget host;
    auto* row = new LayerCtrlFrameItem(&host, nullptr, LayerCtrlFrameItem::ElementRow);
    row->setElementData(shape(QStringLiteral("k")));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy commands(row, &LayerCtrlFrameItem::sig_mergeType);
    // keyClick sends a press and a release. The count of exactly 1 below shows that the release
    // adds no second command.
    QTest::keyClick(row, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Returns early because at(0) would be out of range when nothing was sent.
    if (command.isEmpty()) {
        QCOMPARE(commands.count(), 0);
        return;
    }
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), command);
    QCOMPARE(commands.at(0).at(1).toString(), text);
}

void TestLayerSelection::rowConsumesItsKeys()
{
    KeyCounter host;
    auto* row = new LayerCtrlFrameItem(&host, nullptr, LayerCtrlFrameItem::ElementRow);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // F5 gives no command and the letter gives typed text, yet the parent sees neither: the row
    // takes a key even when it does nothing with it. The panel behaves differently, as
    // panelKeysGoOnToThePanel shows.
    QTest::keyClick(row, Qt::Key_F5);
    QTest::keyClick(row, Qt::Key_A);
    QCOMPARE(host.presses, 0);
}

void TestLayerSelection::rowShortcutsActWithItsFocus()
{
    QWidget host;
    auto* row = new LayerCtrlFrameItem(&host, nullptr, LayerCtrlFrameItem::ElementRow);
    row->setElementData(group(QStringLiteral("g"), {}));
    row->setElementType(60);   // a group: its open arrow takes the focus
    // Made with the first focus, not with the row.
    QVERIFY(!row->hasShortcuts());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Qt lets shortcuts of this kind act only in the active window, so the window is activated
    // before the row takes the focus.
    QApplication::setActiveWindow(&host);
    row->setFocus();
    QTRY_VERIFY(row->hasFocus());
    QVERIFY(row->hasShortcuts());
    QSignalSpy commands(row, &LayerCtrlFrameItem::sig_mergeType);
    QTest::keyClick(row, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(row, Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(row, Qt::Key_0, Qt::ControlModifier);
    QStringList sent;
    for (const QList<QVariant>& call : commands)
        sent << call.at(0).toString();
    // Comparing the whole list also shows that each key gave one command, not a second one from
    // the row's ordinary key handling.
    QCOMPARE(sent, QStringList({"redo", "layerTop", "zoom_1"}));
    // The focus on one of the row's buttons counts as the row's.
    host.setFocus();
    row->openButton()->setFocus();
    QTRY_VERIFY(row->openButton()->hasFocus());
    QTest::keyClick(row->openButton(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(commands.last().at(0).toString(), QStringLiteral("ungroup"));
}

void TestLayerSelection::inputMethodTextOnlyWhenCommitted()
{
    QWidget host;
    auto* row = new LayerCtrlFrameItem(&host, nullptr, LayerCtrlFrameItem::ElementRow);
    LayerCtrlFrame panel;
    QSignalSpy rowCommands(row, &LayerCtrlFrameItem::sig_mergeType);
    QSignalSpy panelCommands(&panel, &LayerCtrlFrame::sig_mergeType);
    // The casts give both pointers one type, which the braced list needs. Neither widget is shown;
    // the events are sent to them directly.
    for (QWidget* target : {static_cast<QWidget*>(row), static_cast<QWidget*>(&panel)}) {
        // Text still being composed, with no commit string. It must send nothing, as the count of
        // 1 below proves once the committed text has been sent too.
        QInputMethodEvent composing(QStringLiteral("ni"), {});
        QApplication::sendEvent(target, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("你好"));
        QApplication::sendEvent(target, &committed);
    }
    for (QSignalSpy* spy : {&rowCommands, &panelCommands}) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->at(0).at(0).toString(), QStringLiteral("inputText"));
        QCOMPARE(spy->at(0).at(1).toString(), QStringLiteral("你好"));
    }
}

void TestLayerSelection::panelKeysBecomeCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Whether the tool buttons are switched on before the key press. Copy, group, undo and redo
    // depend on their button here; paste, delete and the layer step work with the buttons off.
    QTest::addColumn<bool>("buttonsOn");
    QTest::addColumn<QString>("command");   // empty: nothing
    QTest::addColumn<QString>("text");
    const int ctrl = Qt::ControlModifier;
    const auto standard = [](const char* name, QKeySequence::StandardKey which, bool on, const char* command) {
        const auto key = keyOf(which);
        QTest::newRow(name) << key.first << int(key.second) << on << command << QString();
    };
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << false << "inputText" << "\r";
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << false << "delete" << "";
    QTest::newRow("ctrl d, button on") << int(Qt::Key_D) << ctrl << true << "copyPaste" << "";
    // A disabled button ends the search: no later row turns the key into text.
    QTest::newRow("ctrl g, button off") << int(Qt::Key_G) << ctrl << false << "" << "";
    QTest::newRow("ctrl g, button on") << int(Qt::Key_G) << ctrl << true << "group" << "";
    standard("undo, button off", QKeySequence::Undo, false, "");
    standard("undo, button on", QKeySequence::Undo, true, "undo");
    standard("redo, button on", QKeySequence::Redo, true, "redo");
    standard("paste", QKeySequence::Paste, false, "paste");
    QTest::newRow("ctrl ]") << int(Qt::Key_BracketRight) << ctrl << false << "layerUp" << "";
    // The panel's key handling steps a layer only for exactly Control, so adding Shift makes the
    // bracket typed text. On a focused row the same keys are a shortcut for "layerTop".
    QTest::newRow("ctrl shift ]") << int(Qt::Key_BracketRight) << int(ctrl | Qt::ShiftModifier) << false << "inputText"
                                  << "]";
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << false << "left" << "";
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << false << "inputText" << "a";
    QTest::newRow("dead key") << int(Qt::Key_Dead_Acute) << 0 << false << "" << "";
}

void TestLayerSelection::panelKeysBecomeCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, buttonsOn);
    QFETCH(QString, command);
    QFETCH(QString, text);
    LayerCtrlFrame panel;
    const QVariantHash on{{QStringLiteral("copy"), true}, {QStringLiteral("group"), true},
                          {QStringLiteral("undo"), true}, {QStringLiteral("redo"), true}};
    // Otherwise the panel keeps the button states it was built with, which the "button off" rows
    // rely on: Ctrl+G and undo then send nothing.
    if (buttonsOn)
        panel.toolBarChange(on);
    // Not shown, so without the keyboard focus: the panel's own shortcuts
    // stay out of the way.
    QSignalSpy commands(&panel, &LayerCtrlFrame::sig_mergeType);
    if (key == Qt::Key_Dead_Acute) {
        // Built by hand so that the press carries an explicitly empty text, instead of one that
        // keyClick works out from the key code. Without text there is nothing to send as input.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString());
        QApplication::sendEvent(&panel, &press);
    } else {
        QTest::keyClick(&panel, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    if (command.isEmpty()) {
        QCOMPARE(commands.count(), 0);
        return;
    }
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), command);
    QCOMPARE(commands.at(0).at(1).toString(), text);
}

void TestLayerSelection::panelKeysGoOnToThePanel()
{
    // The counter is the panel's parent. Qt offers a key press to the parent when the widget
    // leaves it unaccepted, even though neither widget is shown.
    KeyCounter host;
    auto* panel = new LayerCtrlFrame(&host);
    QSignalSpy commands(panel, &LayerCtrlFrame::sig_mergeType);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
    // The panel has acted on the key and still lets it go on, so a parent must expect keys that
    // were already turned into commands.
    QCOMPARE(commands.count(), 1);
    // The panel's frame leaves the key, so it travels on to the parent.
    QCOMPARE(host.presses, 1);
}

// The test class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here,
// after the class definition.
FERROW_TEST_MAIN(TestLayerSelection)
#include "tst_layerselection.moc"
