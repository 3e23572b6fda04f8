/*
 * Works the label editor in its real window with synthetic clicks, keys and input method events,
 * then compares the canvas item, the panel's fields and the toast's words. One editor, started by
 * initTestCase through LabelEditorFixture, serves all tests, so each test removes the items it
 * adds. init() clears the selection and waits until the toast is gone, since an old message could
 * satisfy the next check. Tests usually build an item in C++, select it so that the panel shows
 * the matching group, and go on from there as a user would. The window must be active, or keys
 * would not reach the focused field.
 */
#include "testmain.h"

#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "labeleditorfixture.h"
#include "pngbits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QQuickItem>
#include <QScopeGuard>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using LabelEditorFixture::find;

// The label editor's own window as a user meets it: the property panel's
// controls, the colour picker's hex field, and the words the editor shows
// for refused input and for commands this version does not carry out.
class TestLabelEditorWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void hexFieldAppliesWhileTyping_data();
    void hexFieldAppliesWhileTyping();
    void colorFieldAppliesWhatTheUserTypes_data();
    void colorFieldAppliesWhatTheUserTypes();
    void shapeEditedThroughThePanel();
    void svgShapeEditedThroughThePanel();
    void placeholderCommandsSayTheyAreUnavailable_data();
    void placeholderCommandsSayTheyAreUnavailable();
    void typingPastTheLengthBoundSaysWhy();
    void editingStopsAtTheLengthBoundWithAWord_data();
    void editingStopsAtTheLengthBoundWithAWord();
    void panelTitleNamesTheKind_data();
    void panelTitleNamesTheKind();
    void styleButtonsAndRulersStayClear();
    void toastKeepsClearOfTheSelectionsButtons_data();
    void toastKeepsClearOfTheSelectionsButtons();
    void tabTooltipOnlyForATitleCutShort();
    void undoAndRedoKeysSayWhatTheButtonsSay_data();
    void undoAndRedoKeysSayWhatTheButtonsSay();
    void pastedPicturePastTheCapOfOneSaysWhy();

private:
    QQuickWindow* window() const { return LabelEditorFixture::window(); }
    QQuickItem* root() const { return window()->contentItem(); }
    QQuickItem* panel() const { return find(LabelEditorFixture::currentPage(), "propertyPanel"); }
    QQuickItem* visibleNamed(QQuickItem* from, const QString& name) const;
    // A negative x stands for the item's centre.
    void click(QQuickItem* item, QPointF at = QPointF(-1, -1));
    void typeInto(QQuickItem* field, const QString& keys);
    void leaveField(const QString& how, QQuickItem* other);
    QString toastText() const;
    bool shortcutEnabled(const QString& sequence) const;
};

// Unlike find(), this gives up on a hidden item together with everything below it, so controls in
// a hidden group do not match. A null start gives null, which lets callers wait on the result.
QQuickItem* TestLabelEditorWindow::visibleNamed(QQuickItem* from, const QString& name) const
{
    if (!from || !from->isVisible())
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem* c : from->childItems()) {
        if (QQuickItem* found = visibleNamed(c, name))
            return found;
    }
    return nullptr;
}

void TestLabelEditorWindow::click(QQuickItem* item, QPointF at)
{
    // A failed QVERIFY leaves only this helper; the test is marked as failed, but its function
    // carries on.
    QVERIFY(item);
    // A panel control is scrolled into the panel first, as a user would.
    QQuickItem* flick = find(panel(), "panelFlick");
    // Scrolls just far enough, with 4 pixels to spare. A control from 380 to 410 in a view 400
    // high moves the content by 410 - 400 + 4 = 14 and then ends at 396.
    if (flick && flick->isAncestorOf(item)) {
        const double top = item->mapToItem(flick, QPointF(0, 0)).y();
        const double bottom = top + item->height();
        const double y = flick->property("contentY").toDouble();
        if (bottom > flick->height())
            flick->setProperty("contentY", y + bottom - flick->height() + 4);
        else if (top < 0)
            flick->setProperty("contentY", y + top - 4);
    }
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    // Mapped to the window only now, because scrolling has moved the item.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
}

void TestLabelEditorWindow::typeInto(QQuickItem* field, const QString& keys)
{
    QVERIFY(field);
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // Empties the field by keys and then types one key at a time, so that the field sees user
    // edits and not a text set by code. Only Latin-1 characters can be typed this way.
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    for (const QChar c : keys)
        QTest::keyClick(window(), c.toLatin1());
}

// Ends a typed field as a user does: Return, Tab, or a click into another field.
void TestLabelEditorWindow::leaveField(const QString& how, QQuickItem* other)
{
    // The other field is used only for the click; any word besides Return and Tab means a click.
    if (how == QLatin1String("Return"))
        QTest::keyClick(window(), Qt::Key_Return);
    else if (how == QLatin1String("Tab"))
        QTest::keyClick(window(), Qt::Key_Tab);
    else
        click(other);
}

// Empty when no toast is shown, even if the hidden toast still holds its last text, so isEmpty()
// can be read as "no message".
QString TestLabelEditorWindow::toastText() const
{
    QObject* toast = window()->property("toast").value<QObject*>();
    if (!toast || !toast->property("visible").toBool())
        return QString();
    return toast->property("text").toString();
}

// Whether the window's shortcut of that key sequence is on.
bool TestLabelEditorWindow::shortcutEnabled(const QString& sequence) const
{
    // Pages are delegates, without a QObject parent: found from the page.
    for (QObject* o : LabelEditorFixture::currentPage()->findChildren<QObject*>()) {
        // The shortcut type is private to Qt Quick and is told by its class name. Disabled ones
        // are skipped, so one enabled shortcut with the sequence is enough.
        if (qstrcmp(o->metaObject()->className(), "QQuickShortcut") != 0 || !o->property("enabled").toBool())
            continue;
        if (o->property("sequence").toString() == sequence)
            return true;
    }
    return false;
}

void TestLabelEditorWindow::initTestCase()
{
    LabelEditorFixture::start();
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTRY_VERIFY(LabelEditorFixture::paper());
}

void TestLabelEditorWindow::cleanupTestCase()
{
    LabelEditorFixture::stop();
}

void TestLabelEditorWindow::init()
{
    CanvasPaper* paper = LabelEditorFixture::paper();
    QVERIFY(paper);
    paper->clearSelection();
    if (QObject* toast = window()->property("toast").value<QObject*>())
        QMetaObject::invokeMethod(toast, "close");
    // The toast may take a moment to disappear after close(), so the start of each test waits for
    // it.
    QTRY_VERIFY(toastText().isEmpty());
}

void TestLabelEditorWindow::hexFieldAppliesWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QColor>("applied");
    // Three digits are doubled one by one, a, b, c to AA, BB, CC. Fewer are filled with zeros on
    // the right, so "12" becomes 120000 and "f" becomes F00000.
    QTest::newRow("three digits as in CSS") << "abc" << QColor("#AABBCC");
    QTest::newRow("two digits padded") << "12" << QColor("#120000");
    QTest::newRow("six digits after a hash") << "#1a2b3c" << QColor("#1A2B3C");
    QTest::newRow("one digit") << "f" << QColor("#F00000");
}

void TestLabelEditorWindow::hexFieldAppliesWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(QColor, applied);
    CanvasPaper* paper = LabelEditorFixture::paper();
    auto* text = qobject_cast<CanvasText*>(paper->createText(200, 200));
    QVERIFY(text);
    // Ends editing first, so that the keys below go to the hex field and not into the label's
    // text.
    text->endTextEdit();
    paper->selectItem(text);
    QTRY_VERIFY(visibleNamed(panel(), "textColorBox"));
    click(visibleNamed(panel(), "textColorBox"));
    QQuickItem* hex = nullptr;
    // The picker opens outside the panel, so its field is searched from the window's root.
    QTRY_VERIFY((hex = visibleNamed(root(), "hexField")));
    typeInto(hex, typed);
    // Checked before Return is pressed: the colour must follow the typing itself.
    QTRY_COMPARE(text->color(), applied);
    QTest::keyClick(window(), Qt::Key_Return);
    // Return rewrites the field in full, with the hash and in capitals, so "abc" reads "#AABBCC".
    QTRY_COMPARE(hex->property("text").toString(), applied.name().toUpper());
    // Closes the picker, so the next row starts without it.
    QTest::keyClick(window(), Qt::Key_Escape);
    paper->deleteSelectedItems();
}

void TestLabelEditorWindow::colorFieldAppliesWhatTheUserTypes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QColor>("applied");
    QTest::newRow("shape fill, three digits, Return") << "shapeFillColor" << "abc" << "Return" << QColor("#AABBCC");
    QTest::newRow("shape fill, two digits, Tab") << "shapeFillColor" << "12" << "Tab" << QColor("#120000");
    QTest::newRow("shape fill, six digits, Return") << "shapeFillColor" << "ff0000" << "Return" << QColor("#FF0000");
    QTest::newRow("shape fill, hash and six, click away") << "shapeFillColor" << "#ff0000" << "click"
                                                          << QColor("#FF0000");
    // "g" is no hex digit and is dropped; the remaining "12" is filled up to 120000.
    QTest::newRow("shape fill, a letter dropped, Tab") << "shapeFillColor" << "1g2" << "Tab" << QColor("#120000");
    QTest::newRow("shape border, three digits, Tab") << "shapeBorderColor" << "abc" << "Tab" << QColor("#AABBCC");
    QTest::newRow("shape border, one digit, click away") << "shapeBorderColor" << "f" << "click" << QColor("#F00000");
    QTest::newRow("svg fill, three digits, Return") << "svgFillColor" << "abc" << "Return" << QColor("#AABBCC");
    QTest::newRow("svg fill, six digits, Tab") << "svgFillColor" << "00ff00" << "Tab" << QColor("#00FF00");
    QTest::newRow("svg border, two digits, Return") << "svgBorderColor" << "12" << "Return" << QColor("#120000");
}

// The panel's colour fields take what a user types without a "#": the
// colour applies while typing and stays, written in full, when the user
// presses Return or Tab or clicks elsewhere.
void TestLabelEditorWindow::colorFieldAppliesWhatTheUserTypes()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(QColor, applied);
    CanvasPaper* paper = LabelEditorFixture::paper();
    // The field's name carries the whole case: its start picks the kind of item, its end picks the
    // property to watch.
    const bool svgItem = field.startsWith(QLatin1String("svg"));
    CanvasItem* item = nullptr;
    if (svgItem) {
        // Created with an empty path, the item has no outline of its own, so a 10 by 10 square is
        // handed to it as a parsed element.
        auto* svg = qobject_cast<CanvasSvgShape*>(paper->createSvgShape(QString(), 100, 100));
        SvgFileParser::ParsedElement e;
        e.path.addRect(0, 0, 10, 10);
        e.fillColor = Qt::red;
        svg->setParsedElements({e});
        item = svg;
    } else {
        item = paper->createShape(CanvasShape::Rect);
        item->setItemGeometry(100, 100, 300, 200, 0);
    }
    const char* property = field.endsWith(QLatin1String("FillColor")) ? "fillColor" : "borderColor";
    // None of the rows types this colour, so the applied colour can only come from the typing.
    item->setProperty(property, QColor("#336699"));
    paper->selectItem(item);
    QQuickItem* group = nullptr;
    QTRY_VERIFY((group = visibleNamed(panel(), svgItem ? "svgShapeGroup" : "shapeGroup")));
    // Both colour controls hold an inner item called "colorField", so the control is found first
    // and its field inside it.
    QQuickItem* input = find(find(group, field), "colorField");
    QVERIFY(input);
    // The partner field for clicking away: shapeFillColor gives shapeBorderColor and the other way
    // round.
    const QString otherField = field.endsWith(QLatin1String("FillColor"))
                                   ? QString(field).replace(QLatin1String("Fill"), QLatin1String("Border"))
                                   : QString(field).replace(QLatin1String("Border"), QLatin1String("Fill"));
    QQuickItem* other = find(find(group, otherField), "colorField");
    QVERIFY(other);
    QCOMPARE(input->property("text").toString(), QString("#336699"));
    click(input);
    QTRY_VERIFY(input->hasActiveFocus());
    typeInto(input, typed);
    QTRY_COMPARE(item->property(property).value<QColor>(), applied);
    leaveField(leave, other);
    // Return may keep the focus in the field; Tab and a click elsewhere must take it away.
    QTRY_VERIFY(!input->hasActiveFocus() || leave == QLatin1String("Return"));
    // Checked after leaving, when a field could fall back to its old text; the item's colour is
    // read once more for the same reason.
    QTRY_COMPARE(input->property("text").toString(), applied.name().toUpper());
    QCOMPARE(item->property(property).value<QColor>(), applied);
    paper->clearSelection();
    paper->deleteItem(item);
}

void TestLabelEditorWindow::shapeEditedThroughThePanel()
{
    CanvasPaper* paper = LabelEditorFixture::paper();
    auto* shape = qobject_cast<CanvasShape*>(paper->createShape(CanvasShape::Rect));
    shape->setItemGeometry(100, 100, 300, 200, 0);
    paper->selectItem(shape);
    QQuickItem* group = nullptr;
    QTRY_VERIFY((group = visibleNamed(panel(), "shapeGroup")));
    // The caption joins the kind's name and the item's id, so it also proves that the panel
    // follows this very shape.
    QCOMPARE(visibleNamed(panel(), "itemCaption")->property("text").toString(),
             QString("Shape  (#%1)").arg(shape->itemId()));

    typeInto(find(find(group, "shapeFillColor"), "colorField"), "#00ff00");
    QTRY_COMPARE(shape->fillColor(), QColor("#00ff00"));
    typeInto(find(find(group, "shapeBorderColor"), "colorField"), "#0000ff");
    QTRY_COMPARE(shape->borderColor(), QColor("#0000ff"));

    // Border width: the slider counts tenths and steps by 5.
    QQuickItem* width = find(group, "shapeBorderWidth");
    // The value 15 stands for a width of 1.5; one key press adds 5, and 20 gives 2.0.
    QCOMPARE(width->property("value").toInt(), 15);
    width->forceActiveFocus();
    QTRY_VERIFY(width->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Right);
    QTRY_COMPARE(shape->borderWidth(), 2.0);

    // Corner radius only for a rounded rectangle.
    QQuickItem* radius = find(group, "shapeCornerRadius");
    QVERIFY(!radius->isEnabled());
    QQuickItem* type = find(group, "shapeTypeBox");
    type->forceActiveFocus();
    // Each Down key moves the box one entry on: from Rect to RoundedRect here, and to Ellipse
    // further below.
    QTest::keyClick(window(), Qt::Key_Down);
    QTRY_COMPARE(shape->shapeType(), int(CanvasShape::RoundedRect));
    // A disabled control cannot take the active focus, so the test waits for it to be enabled
    // before using the keys.
    QTRY_VERIFY(radius->isEnabled());
    radius->forceActiveFocus();
    QTRY_VERIFY(radius->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Right);
    QTRY_COMPARE(shape->radius(), 1.0);
    type->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Down);
    QTRY_COMPARE(shape->shapeType(), int(CanvasShape::Ellipse));
    // Leaving the rounded rectangle switches the radius off again.
    QTRY_VERIFY(!radius->isEnabled());
    paper->deleteSelectedItems();
}

void TestLabelEditorWindow::svgShapeEditedThroughThePanel()
{
    CanvasPaper* paper = LabelEditorFixture::paper();
    auto* svg = qobject_cast<CanvasSvgShape*>(paper->createSvgShape(QString(), 100, 100));
    // A closed triangle with a red fill gives the shape a corner to round and a colour to replace.
    SvgFileParser::ParsedElement e;
    e.path.moveTo(0, 0);
    e.path.lineTo(10, 0);
    e.path.lineTo(10, 10);
    e.path.closeSubpath();
    e.fillColor = Qt::red;
    svg->setParsedElements({e});
    paper->selectItem(svg);
    QQuickItem* group = nullptr;
    QTRY_VERIFY((group = visibleNamed(panel(), "svgShapeGroup")));
    QCOMPARE(visibleNamed(panel(), "itemCaption")->property("text").toString(),
             QString("SVG shape  (#%1)").arg(svg->itemId()));

    QQuickItem* corner = find(group, "svgCornerRadius");
    // Three quarters along the slider is near 75, but the handle's size shifts the exact value, so
    // only a range is checked.
    click(corner, QPointF(corner->width() * 0.75, corner->height() / 2));
    QTRY_VERIFY(svg->roundness() > 50 && svg->roundness() < 100);
    // Without a fill image its check box waits; browsing says why it does nothing.
    QVERIFY(!find(group, "svgUseImageFill")->isEnabled());
    QVERIFY(!find(group, "svgClearButton")->isVisible());
    click(find(group, "svgBrowseButton"));
    QTRY_VERIFY(toastText().contains("not available in this version"));
    typeInto(find(find(group, "svgFillColor"), "colorField"), "#123456");
    QTRY_COMPARE(svg->fillColor(), QColor("#123456"));
    typeInto(find(find(group, "svgBorderColor"), "colorField"), "#654321");
    QTRY_COMPARE(svg->borderColor(), QColor("#654321"));

    QQuickItem* dashed = find(group, "svgDashed");
    // The click goes near the left end, where the box itself sits, rather than to the middle of
    // the control.
    click(dashed, QPointF(12, dashed->height() / 2));
    QTRY_VERIFY(svg->dashed());

    // A click halfway along the border slider: 1.2 or 1.3 of 0 to 2.5.
    QQuickItem* border = find(group, "svgBorderWidth");
    click(border);
    QTRY_VERIFY(svg->borderWidth() > 1.0 && svg->borderWidth() < 1.5);

    paper->deleteSelectedItems();
}

void TestLabelEditorWindow::placeholderCommandsSayTheyAreUnavailable_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("name");
    // An empty menu entry means that the button itself is the command; the "file" rows open the
    // menu first.
    QTest::newRow("save button") << "saveButton" << "" << "Save";
    QTest::newRow("undo button") << "undoButton" << "" << "Undo";
    QTest::newRow("redo button") << "redoButton" << "" << "Redo";
    QTest::newRow("make button") << "makeButton" << "" << "Make";
    QTest::newRow("file new") << "fileButton" << "menuNew" << "New";
    QTest::newRow("file open") << "fileButton" << "menuOpen" << "Open";
    QTest::newRow("file save") << "fileButton" << "menuSave" << "Save";
    QTest::newRow("file close") << "fileButton" << "menuClose" << "Close";
}

void TestLabelEditorWindow::placeholderCommandsSayTheyAreUnavailable()
{
    QFETCH(QString, button);
    QFETCH(QString, menuEntry);
    QFETCH(QString, name);
    QQuickItem* bar = find(LabelEditorFixture::currentPage(), "topToolBar");
    QVERIFY(bar);
    click(find(bar, button));
    if (!menuEntry.isEmpty()) {
        // The menu is a pop-up and no item, so it is found among the QObject children. Its entries
        // appear under the window's root once it is open.
        QObject* menu = bar->findChild<QObject*>("fileMenu");
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = visibleNamed(root(), menuEntry)));
        // the entry's own word, as the translator gave it
        name = entry->property("text").toString();
        click(entry);
    }
    // Waits for the fixed ending first; the exact comparison after it then shows both texts if
    // just the name differs.
    QTRY_VERIFY(toastText().endsWith(" is not available in this version."));
    QCOMPARE(toastText(), QString("%1 is not available in this version.").arg(name));
    // The side panel's content says so without a click.
    QVERIFY(visibleNamed(LabelEditorFixture::currentPage(), "panelUnavailable"));
}

void TestLabelEditorWindow::typingPastTheLengthBoundSaysWhy()
{
    CanvasPaper* paper = LabelEditorFixture::paper();
    auto* text = qobject_cast<CanvasText*>(paper->createText(200, 200));
    text->endTextEdit();
    // Filled to the bound from C++, so that a single typed letter is the one too many.
    text->setText(QString(CanvasText::kMaxTextLength, QLatin1Char('x')));
    text->beginTextEdit();
    QTRY_VERIFY(text->editor() && text->editor()->hasActiveFocus());
    // The letter must be refused and explained at once, and the label keeps its full length.
    QTest::keyClick(window(), Qt::Key_A);
    QTRY_COMPARE(toastText(), QString("A label text holds at most 500 characters."));
    QCOMPARE(text->text().size(), CanvasText::kMaxTextLength);
    text->endTextEdit();
    paper->deleteSelectedItems();
}

void TestLabelEditorWindow::editingStopsAtTheLengthBoundWithAWord_data()
{
    QTest::addColumn<int>("start");      // characters before the edit
    QTest::addColumn<int>("selected");   // of them selected at the end
    QTest::addColumn<QString>("input");  // "keys:", "paste:", "shift-insert:" or "commit:" and the text
    // In each row the text before the edit, less its selection, plus the input comes to more than
    // 500, for instance 495 + 10. What fits is taken, so each row must end at exactly 500.
    QTest::newRow("letters from 495") << 495 << 0 << "keys:abcdefghij";
    QTest::newRow("a letter at 499 and one more") << 499 << 0 << "keys:yz";
    QTest::newRow("spaces at the bound") << 500 << 0 << "keys:  ";
    QTest::newRow("Return at the bound") << 500 << 0 << "keys:\n";
    // The line break counts as a character: it takes place 500, and the letter after it is
    // refused.
    QTest::newRow("Return at 499 and a letter") << 499 << 0 << "keys:\nq";
    // The paste is cut, not refused whole: 497 leaves room for three of the ten characters.
    QTest::newRow("paste past the room") << 497 << 0 << "paste:0123456789";
    QTest::newRow("paste into a full text") << 500 << 0 << "paste:pp";
    // Replacing the selection frees five places, so five of the ten characters go in.
    QTest::newRow("paste over a selection") << 500 << 5 << "paste:0123456789";
    QTest::newRow("Shift+Insert past the room") << 497 << 0 << "shift-insert:0123456789";
    QTest::newRow("input method past the room") << 495 << 0 << "commit:0123456789";
}

// Whatever the user does in an edited text, it never holds more than 500
// characters: the rest is refused with the word, and the label saved
// afterwards opens again.
void TestLabelEditorWindow::editingStopsAtTheLengthBoundWithAWord()
{
    QFETCH(int, start);
    QFETCH(int, selected);
    QFETCH(QString, input);
    const QString how = input.section(QLatin1Char(':'), 0, 0);
    // Takes everything after the first colon, so the input itself may contain colons.
    const QString what = input.section(QLatin1Char(':'), 1);
    CanvasPaper* paper = LabelEditorFixture::paper();
    auto* text = qobject_cast<CanvasText*>(paper->createText(200, 200));
    QVERIFY(text);
    text->endTextEdit();
    text->setFontSize(12);
    text->setText(QString(start, QLatin1Char('x')));
    // Records the longest text seen at any change. A text that grew to 505 and was then cut back
    // would pass the final checks but not this one.
    int longest = 0;
    const QMetaObject::Connection watch = QObject::connect(
        text, &CanvasText::textChanged, text, [&] { longest = qMax(longest, text->text().size()); });
    // The connection writes to a local variable, while the text item stays on the paper if a check
    // fails and returns early. The guard cuts the connection on each way out.
    const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });
    // A double click on the text opens it for editing, as a user would do it.
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, text->mapToScene(QPointF(30, 30)).toPoint());
    QTRY_VERIFY(text->isEditing() && text->editor() && text->editor()->hasActiveFocus());
    QQuickItem* area = text->textArea();
    // Selects characters 10 up to 15 for a selection of five. Without one, the test waits until
    // the cursor stands at the end, because input sent earlier could land elsewhere.
    if (selected)
        QMetaObject::invokeMethod(area, "select", Q_ARG(QVariant, 10), Q_ARG(QVariant, 10 + selected));
    else
        QTRY_COMPARE(area->property("cursorPosition").toInt(), start);
    if (how == QLatin1String("keys")) {
        for (const QChar c : what) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(window(), Qt::Key_Return);
            else
                QTest::keyClick(window(), c.toLatin1());
        }
    } else if (how == QLatin1String("commit")) {
        // An input method hands over its whole text in one event without key presses, so a bound
        // that only watched keys would let all ten characters in.
        QInputMethodEvent event;
        event.setCommitString(what);
        QVERIFY(window()->focusObject());
        QCoreApplication::sendEvent(window()->focusObject(), &event);
    } else {
        QGuiApplication::clipboard()->setText(what);
        // The system clipboard may take the text with a delay; pasting before that would insert
        // the old content.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), what);
        if (how == QLatin1String("paste"))
            QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(window(), Qt::Key_Insert, Qt::ShiftModifier);
    }
    QTRY_COMPARE(toastText(), QString("A label text holds at most 500 characters."));
    // The text area and the label keep separate texts, so each must hold the bound: one is what
    // the user sees, the other is what gets saved.
    QTRY_COMPARE(area->property("text").toString().size(), CanvasText::kMaxTextLength);
    QCOMPARE(text->text().size(), CanvasText::kMaxTextLength);
    QVERIFY2(longest <= CanvasText::kMaxTextLength, qPrintable(QString::number(longest)));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!text->isEditing());
    // Ending the edit must not hand a longer text back to the label.
    QCOMPARE(text->text().size(), CanvasText::kMaxTextLength);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bound.json"));
    QVERIFY(paper->saveToFile(file));
    // A second paper, with no window, reads the file back, which proves that loading accepts a
    // text exactly at the bound.
    CanvasPaper reopened;
    QVERIFY(reopened.loadFromFile(file));
    paper->clearSelection();
    paper->deleteItem(text);
}

void TestLabelEditorWindow::panelTitleNamesTheKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("text") << "text" << "Text";
    QTest::newRow("shape") << "shape" << "Shape";
    QTest::newRow("svg shape") << "svg" << "SVG shape";
    QTest::newRow("image") << "image" << "Image";
}

// The property panel's title names the selected item's kind in the user's
// words, never its class.
void TestLabelEditorWindow::panelTitleNamesTheKind()
{
    // The caption has to follow from the kind alone, so the SVG shape and the image are made
    // without any content.
    QFETCH(QString, kind);
    QFETCH(QString, title);
    CanvasPaper* paper = LabelEditorFixture::paper();
    CanvasItem* item = nullptr;
    if (kind == QLatin1String("text")) {
        item = paper->createText(200, 200);
        qobject_cast<CanvasText*>(item)->endTextEdit();
    } else if (kind == QLatin1String("shape")) {
        item = paper->createShape(CanvasShape::Ellipse, 200, 200);
    } else if (kind == QLatin1String("svg")) {
        item = paper->createSvgShape(QString(), 200, 200);
    } else {
        // The remaining kind is the image, with an empty URL.
        item = paper->createImage(QUrl(), 200, 200);
    }
    QVERIFY(item);
    paper->selectItem(item);
    QQuickItem* caption = nullptr;
    QTRY_VERIFY((caption = visibleNamed(panel(), "itemCaption")));
    // Two spaces stand between the title and the id, for instance "Shape  (#7)" for a shape with
    // id 7.
    QTRY_COMPARE(caption->property("text").toString(), QString("%1  (#%2)").arg(title).arg(item->itemId()));
    paper->deleteSelectedItems();
}

void TestLabelEditorWindow::styleButtonsAndRulersStayClear()
{
    CanvasPaper* paper = LabelEditorFixture::paper();
    auto* text = qobject_cast<CanvasText*>(paper->createText(200, 200));
    text->endTextEdit();
    paper->selectItem(text);
    QQuickItem* p = panel();
    QTRY_VERIFY(visibleNamed(p, "styleButtonRow"));
    // Taken in scene coordinates, so that buttons at any depth can be compared with the panel's
    // right edge.
    const double right = p->mapToScene(QPointF(p->width(), 0)).x();
    for (const char* row : {"styleButtonRow", "alignButtonRow"}) {
        const QList<QQuickItem*> buttons = visibleNamed(p, row)->childItems();
        int shown = 0;
        for (QQuickItem* b : buttons) {
            // A row's children can include helpers without size, such as a repeater; they are not
            // counted as buttons.
            if (!b->isVisible() || b->width() <= 0)
                continue;
            ++shown;
            // Keeps a margin of 12 pixels to the panel's edge; the half pixel allows for rounding.
            QVERIFY2(b->mapToScene(QPointF(b->width(), 0)).x() <= right - 12 + 0.5, row);
        }
        // Without this count the loop would also pass when no button is shown at all.
        QCOMPARE(shown, 3);
    }
    // The canvas, rulers included, starts right of the side panel's collapse handle.
    QQuickItem* page = LabelEditorFixture::currentPage();
    QQuickItem* handle = visibleNamed(page, "collapseHandle");
    QVERIFY(handle);
    QQuickItem* canvas = find(page, "canvasLoader");
    // The canvas may start exactly where the handle ends; half a pixel is again allowed for
    // rounding.
    QVERIFY(canvas->mapToScene(QPointF(0, 0)).x() >= handle->mapToScene(QPointF(handle->width(), 0)).x() - 0.5);
    paper->deleteSelectedItems();
}

void TestLabelEditorWindow::toastKeepsClearOfTheSelectionsButtons_data()
{
    QTest::addColumn<double>("x");   // of the item on the paper, paper pixels
    // The three positions put the buttons in the middle and near either side, where the toast has
    // less room to move aside.
    QTest::newRow("at the paper's top, in the middle") << 300.0;
    QTest::newRow("at its top left") << 0.0;
    QTest::newRow("at its top right") << 700.0;
}

// A word from the top bar comes beside the selected item's copy and delete
// buttons, never over them: the delete button still takes the click.
void TestLabelEditorWindow::toastKeepsClearOfTheSelectionsButtons()
{
    QFETCH(double, x);
    CanvasPaper* paper = LabelEditorFixture::paper();
    // Taken before the shape is added, so the count returns to it once the delete button has
    // worked.
    const int before = paper->itemCount();
    CanvasItem* shape = paper->createShape(CanvasShape::Rect);
    shape->setItemGeometry(x, 300, 480, 120, 0);
    paper->selectItem(shape);
    QQuickItem* bubble = nullptr;
    QTRY_VERIFY((bubble = visibleNamed(LabelEditorFixture::currentPage(), "actionBubble")));
    // The buttons where a toast comes by default: a tenth of the canvas
    // area down (its top at 8 %, 48 pixels high).
    QQuickItem* area = find(LabelEditorFixture::currentPage(), "canvasArea");
    // The middle of the default place: in a canvas area 600 high, 48 for the 8 % plus half of the
    // toast's 48 gives 72 pixels below the area's top.
    const double toastMiddle = area->mapToScene(QPointF(0, 0)).y() + area->height() * 0.08 + 24;
    const double buttonsMiddle = bubble->mapToScene(QPointF(0, bubble->height() / 2)).y();
    // The distance is measured in window pixels but the item lies in paper pixels, hence the
    // division: 60 pixels at zoom 0.5 move the item by 120.
    shape->setItemGeometry(x, 300 + (toastMiddle - buttonsMiddle) / paper->zoom(), 480, 120, 0);
    // Makes sure that the buttons really stand in the toast's default place; otherwise the check
    // for overlap would prove nothing.
    QTRY_VERIFY(qAbs(bubble->mapToScene(QPointF(0, bubble->height() / 2)).y() - toastMiddle) < 2);
    // Undo answers with a toast and leaves the shape selected, so the buttons are still there to
    // be covered.
    click(find(find(LabelEditorFixture::currentPage(), "topToolBar"), "undoButton"));
    QTRY_COMPARE(toastText(), QString("Undo is not available in this version."));
    QObject* toast = window()->property("toast").value<QObject*>();
    const QRectF toastRect(toast->property("x").toDouble(), toast->property("y").toDouble(),
                           toast->property("width").toDouble(), toast->property("height").toDouble());
    const QRectF buttons(bubble->mapToScene(QPointF(0, 0)), QSizeF(bubble->width(), bubble->height()));
    QVERIFY2(!toastRect.intersects(buttons), qPrintable(QString("toast %1,%2 %3x%4 over buttons %5,%6 %7x%8")
                                                            .arg(toastRect.x()).arg(toastRect.y())
                                                            .arg(toastRect.width()).arg(toastRect.height())
                                                            .arg(buttons.x()).arg(buttons.y())
                                                            .arg(buttons.width()).arg(buttons.height())));
    // Inside the window.
    QVERIFY(toastRect.left() >= 0 && toastRect.right() <= window()->width());
    QVERIFY(toastRect.top() >= 0 && toastRect.bottom() <= window()->height());
    // A real click through the window: if something lay over the button, the shape would stay and
    // the count would not fall.
    click(find(bubble, "bubbleDelete"));
    QTRY_COMPARE(paper->itemCount(), before);
}

// A tab's tooltip only shows a title the tab cuts short; a title shown
// whole gets none.
void TestLabelEditorWindow::tabTooltipOnlyForATitleCutShort()
{
    QQuickItem* bar = find(root(), "titleBar");
    QVERIFY(bar);
    // Counted and not assumed, so the test works with any number of tabs already open.
    const int tabs = bar->property("tabCount").toInt();
    const QString longTitle = QStringLiteral("A label whose name is far longer than any tab");
    QMetaObject::invokeMethod(bar, "addTab", Q_ARG(QVariant, QStringLiteral("Canvas 2")));
    QMetaObject::invokeMethod(bar, "addTab", Q_ARG(QVariant, longTitle));
    QTRY_COMPARE(bar->property("tabCount").toInt(), tabs + 2);
    // Finds the tab by position among the children named "tab_", because the row may hold other
    // children and the names carry ids, not positions.
    auto tabAt = [&](int index) -> QQuickItem* {
        QQuickItem* area = find(bar, "tabArea");
        QQuickItem* row = area ? area->childItems().value(0) : nullptr;
        int seen = 0;
        for (QQuickItem* c : row ? row->childItems() : QList<QQuickItem*>()) {
            if (!c->objectName().startsWith(QLatin1String("tab_")))
                continue;
            if (seen++ == index)
                return c;
        }
        return nullptr;
    };
    QQuickItem* shortTab = tabAt(tabs);
    QQuickItem* longTab = tabAt(tabs + 1);
    QVERIFY(shortTab && longTab);
    QObject* shortTip = shortTab->findChild<QObject*>("tabTip");
    QObject* longTip = longTab->findChild<QObject*>("tabTip");
    QVERIFY(shortTip && longTip);
    // Two moves: the first brings the pointer into the window, the second
    // the hover.
    auto hover = [&](QQuickItem* tab) {
        QTest::mouseMove(window(), tab->mapToScene(QPointF(40, tab->height() / 2)).toPoint());
        QTest::mouseMove(window(), tab->mapToScene(QPointF(42, tab->height() / 2)).toPoint());
    };
    // The long title comes first, which proves that the tooltip works before its absence is tested
    // on the short one.
    hover(longTab);
    QTRY_VERIFY(longTip->property("opened").toBool());
    hover(shortTab);
    QTRY_VERIFY(!longTip->property("opened").toBool());
    QTest::qWait(700);   // past the tooltip's 400 ms delay
    // A pop-up is visible before it counts as opened, so both are checked to rule out one that is
    // just appearing.
    QVERIFY(!shortTip->property("opened").toBool());
    QVERIFY(!shortTip->property("visible").toBool());
    // Takes the pointer off the tabs, so no hover is left for the next test.
    QTest::mouseMove(window(), QPoint(window()->width() / 2, window()->height() / 2));
    // The later tab goes first; closing the earlier one first would shift the index of the other.
    QMetaObject::invokeMethod(bar, "closeTab", Q_ARG(QVariant, tabs + 1));
    QMetaObject::invokeMethod(bar, "closeTab", Q_ARG(QVariant, tabs));
    QTRY_COMPARE(bar->property("tabCount").toInt(), tabs);
}

void TestLabelEditorWindow::undoAndRedoKeysSayWhatTheButtonsSay_data()
{
    // Key and modifiers travel as plain int and are turned back into Qt's types where the key is
    // pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "Undo";
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Redo";
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << "Redo";
}

// Undo and Redo are not carried out in this version: their keys, after a
// text's colour changed and in a text being typed, take nothing back and
// say so as the top bar's buttons do.
void TestLabelEditorWindow::undoAndRedoKeysSayWhatTheButtonsSay()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, name);
    CanvasPaper* paper = LabelEditorFixture::paper();
    const int before = paper->itemCount();
    auto* text = qobject_cast<CanvasText*>(paper->createText(200, 200));
    QVERIFY(text);
    text->endTextEdit();
    QTRY_VERIFY(!text->isEditing());
    text->setText(QStringLiteral("Label"));
    // Gives an undo something to take back, so that an unchanged text and colour afterwards mean
    // something.
    text->setColor(Qt::red);
    QTest::keyClick(window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(toastText(), QString("%1 is not available in this version.").arg(name));
    // One more than before: the text just created is still there, so its creation was not undone
    // either.
    QCOMPARE(paper->itemCount(), before + 1);
    QVERIFY(paper->items().contains(text));
    QCOMPARE(text->text(), QStringLiteral("Label"));
    QCOMPARE(text->color(), QColor(Qt::red));
    // In a text being typed too.
    if (QObject* toast = window()->property("toast").value<QObject*>())
        QMetaObject::invokeMethod(toast, "close");
    // The first message has to be gone, or it would pass for the answer to the second key press.
    QTRY_VERIFY(toastText().isEmpty());
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, text->mapToScene(QPointF(30, 30)).toPoint());
    QTRY_VERIFY(text->isEditing() && text->editor() && text->editor()->hasActiveFocus());
    QQuickItem* area = text->textArea();
    // Typing would replace a selection, so it is dropped and the cursor put behind the five
    // letters of "Label".
    QMetaObject::invokeMethod(area, "deselect");
    area->setProperty("cursorPosition", 5);
    for (const char c : QByteArray("xyz"))
        QTest::keyClick(window(), c);
    QTRY_COMPARE(area->property("text").toString(), QStringLiteral("Labelxyz"));
    // A text area has an undo of its own on these keys, so the check that "Labelxyz" stays whole
    // matters most here.
    QTest::keyClick(window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(toastText(), QString("%1 is not available in this version.").arg(name));
    QCOMPARE(area->property("text").toString(), QStringLiteral("Labelxyz"));
    // The refused key must not end the editing either.
    QVERIFY(text->isEditing());
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!text->isEditing());
    // Escape ends the editing but keeps what was typed.
    QCOMPARE(text->text(), QStringLiteral("Labelxyz"));
    QCOMPARE(paper->itemCount(), before + 1);
    paper->clearSelection();
    paper->deleteItem(text);
}

// A pasted picture larger alone than one picture may be (110 megapixels)
// is left out with a word, as pictures past the cap of all together are.
void TestLabelEditorWindow::pastedPicturePastTheCapOfOneSaysWhy()
{
    CanvasPaper* paper = LabelEditorFixture::paper();
    paper->clearSelection();
    const int before = paper->itemCount();
    // Not deleted here, because the clipboard takes ownership of the data with setMimeData().
    auto* mime = new QMimeData;
    // The picture measures 11000 by 10000, which is 110,000,000 pixels and so over the bound of
    // 100 megapixels for one picture.
    mime->setData(CanvasPaper::kClipboardMime, "{\"items\":[{\"type\":\"CanvasImage\",\"x\":50,\"y\":50,\"w\":200,\"h\":180,"
                                               "\"imageData\":\"" + PngBits::monoPng(11000, 10000).toBase64() + "\"}]}");
    QGuiApplication::clipboard()->setMimeData(mime);
    // The paste shortcut is enabled once the editor has noticed the new clipboard content; a key
    // pressed earlier would do nothing.
    QTRY_VERIFY(shortcutEnabled(QStringLiteral("Ctrl+V")));
    // Has to be announced before the paste. The test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past the pixel cap"));
    QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(toastText(), QString("Some pictures were left out: one picture holds at most 100 megapixels."));
    // Only the picture is left out: the item itself is still added, as a box that has nothing
    // loaded.
    QCOMPARE(paper->itemCount(), before + 1);
    CanvasItem* box = paper->items().last();
    QVERIFY(!box->property("loaded").toBool());
    paper->clearSelection();
    paper->deleteItem(box);
    // Drops the large picture, so that it is not there to be pasted by whatever runs next.
    QGuiApplication::clipboard()->clear();
}

FERROW_TEST_MAIN(TestLabelEditorWindow)
#include "tst_labeleditorwindow.moc"
