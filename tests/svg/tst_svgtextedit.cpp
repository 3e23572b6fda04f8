// Inline text editing: entering and leaving, typing, Backspace, the caret
// keys, drops into the edited text and the image made from Base64 data.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

using namespace editfixtures;


namespace {

int undoCount(const CSVGDocument& doc)
{
    return doc.GetUndoManager()->count();
}

// The texts here sit near the origin by comparison, so a press at this point hits none of them and
// counts as a press outside.
QPoint farAway()
{
    return QPoint(5000, 5000);
}

} // namespace

// Caret indexes count gaps between characters: 0 is before the first and the length is after the
// last, with -1 for no caret. Selected characters are counted from 1. Each test works on its own
// CSVGDocument, so neither carries over.
class TestSvgTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enteringSelectsAllAndPutsTheCaretAtTheEnd();
    void enteringNeedsOneTextNotYetEdited();
    void typingInsertsAtTheCaret_data();
    void typingInsertsAtTheCaret();
    void typingReplacesSelectedCharacters();
    void typingIsOneUndoStep();
    void typingWithoutACaretChangesNothing();
    void backspace_data();
    void backspace();
    void caretKeysStayWithinTheText();
    void arrowsWithoutACaretNudgeTheSelection();
    void leavingAnEmptiedTextDeletesIt_data();
    void leavingAnEmptiedTextDeletesIt();
    void leavingAHiddenEmptyTextKeepsIt();
    void doubleClickEntersAndPressPlacesTheCaret();
    void dropInsertsAtTheCaretAndCentresTheText();
    void selectionHasText();
    void imageFromBase64();
};

void TestSvgTextEdit::initTestCase()
{
    // Queued or spied signal arguments need types known by name, so this happens once before the
    // first test makes a spy.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

// "hello" has five characters, so the caret lands on index 5 and the selected positions are 1 to
// 5.
void TestSvgTextEdit::enteringSelectsAllAndPutsTheCaretAtTheEnd()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"hello");
    doc.AddToSelection(text, Qt::green, true);
    QSignalSpy cleared(&doc, &CSVGDocument::sig_clearAllselect);
    QSignalSpy added(&doc, &CSVGDocument::sig_addSelectElement);
    doc.EnterTextEdit();
    QVERIFY(text->IsEditing());
    QCOMPARE(doc.GetCaretIndex(), 5);
    // Position 0 is the box of the caret before the first character.
    QList<int> range = text->GetSelectedCharRange();
    // Drops the caret box from the comparison, so the test holds whether or not entering includes
    // it.
    range.removeAll(0);
    QCOMPARE(range, QList<int>({1, 2, 3, 4, 5}));
    // The content at the moment of entering is kept separately, while the text itself changes with
    // the typing.
    QCOMPARE(text->GetExtraText(), std::wstring(L"hello"));
    // Entering clears the selection and adds the text again, each with one signal.
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(added.count(), 1);
    QVERIFY(added.first().at(1).toBool());
    // No frame for the selection group, only the caret of the text.
    for (ElementAdornment* record : doc.GetAdornmentCache())
        QVERIFY(record->element() != doc.GetSelectionGroup());
    QVERIFY(doc.GetAdornmentCache().findVisible());
}

// Three selections are refused: a text together with a square, a square alone, and a text that is
// already under edit.
void TestSvgTextEdit::enteringNeedsOneTextNotYetEdited()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"hello");
    CSVGElement* square = addSquare(doc, doc.GetSvgRoot(), L"s", 100, 100, 50);
    doc.AddToSelection(text, Qt::green, true);
    doc.AddToSelection(square, Qt::green, true);
    doc.EnterTextEdit();
    QVERIFY(!text->IsEditing());
    doc.ClearSelection();
    doc.AddToSelection(square, Qt::green, true);
    doc.EnterTextEdit();
    QVERIFY(!square->IsEditing());
    QCOMPARE(doc.GetCaretIndex(), -1);
    edit(doc, text);
    // Moves the caret away from the end. Entering anew would put it back to 5, so an index still
    // at 2 shows that the second call did nothing.
    doc.SetCaretIndex(2);
    QSignalSpy added(&doc, &CSVGDocument::sig_addSelectElement);
    doc.EnterTextEdit();
    QCOMPARE(doc.GetCaretIndex(), 2);
    QCOMPARE(added.count(), 0);
}

// Each row starts from "abcd" with the caret at 2, and the new index is 2 plus the number of
// characters really inserted.
void TestSvgTextEdit::typingInsertsAtTheCaret_data()
{
    QTest::addColumn<QString>("curvature");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("caret");
    // A lone return is stored as a line feed, so one character goes in and the caret moves to 3.
    QTest::newRow("return") << "" << "\r" << "ab\ncd" << 3;
    // A pasted pair of return and line feed stays as it is and counts as two: x, both break
    // characters and y move the caret from 2 to 6.
    QTest::newRow("pasted line break") << "" << "x\r\ny" << "abx\r\nycd" << 6;
    QTest::newRow("letters") << "" << "xyz" << "abxyzcd" << 5;
    // A curved text has a single line. The breaks are dropped and x and y remain, giving 2 + 2 =
    // 4.
    QTest::newRow("curved drops breaks") << "30" << "x\r\ny" << "abxycd" << 4;
    QTest::newRow("curved return") << "30" << "\r" << "abcd" << 2;
    QTest::newRow("empty") << "" << "" << "abcd" << 2;
}

void TestSvgTextEdit::typingInsertsAtTheCaret()
{
    QFETCH(QString, curvature);
    QFETCH(QString, typed);
    QFETCH(QString, content);
    QFETCH(int, caret);
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abcd");
    if (!curvature.isEmpty())
        text->SetAttribute(L"text-curvature", curvature.toStdWString(), true);
    edit(doc, text);
    // An empty rectangle removes the selection made on entering. Otherwise the typed characters
    // would replace all of "abcd" instead of going in at the caret.
    text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    doc.SetCaretIndex(2);
    doc.InputText(typed.toStdWString());
    QCOMPARE(q(text->GetText()), content);
    QCOMPARE(doc.GetCaretIndex(), caret);
    // Input that leaves the content as it was must not add an undo step, as with a return typed
    // into a curved text.
    QCOMPARE(undoCount(doc), content == "abcd" ? 0 : 1);
    if (content != "abcd")
        QCOMPARE(q(text->GetAttribute(L"textContent")), content);
}

// The selected characters are removed first, and the new ones go in where the first of them stood.
// The caret ends behind the inserted characters.
void TestSvgTextEdit::typingReplacesSelectedCharacters()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abcde");
    edit(doc, text);
    // Positions 2 and 3 are b and c. One character stays in front and two are inserted, so the
    // caret ends at 1 + 2 = 3.
    selectChars(text, 2, 3);
    QCOMPARE(text->GetSelectedCharRange(), QList<int>({2, 3}));
    doc.InputText(L"XY");
    QCOMPARE(text->GetText(), std::wstring(L"aXYde"));
    QCOMPARE(doc.GetCaretIndex(), 3);
    QVERIFY(text->GetSelectedCharRange().isEmpty());
    // The caret box before the first character is no character: selecting
    // it with the first two replaces just those two.
    CSVGElementText* front = addText(doc, L"f", L"abcde", 100, 1100);
    edit(doc, front);
    selectChars(front, 0, 2);
    QCOMPARE(front->GetSelectedCharRange(), QList<int>({0, 1, 2}));
    doc.InputText(L"X");
    // Counting position 0 as a character would shift the range by one and remove something else
    // than a and b.
    QCOMPARE(front->GetText(), std::wstring(L"Xcde"));
    QCOMPARE(doc.GetCaretIndex(), 1);
    // Typing right after entering replaces the whole text.
    CSVGElementText* other = addText(doc, L"u", L"hello", 100, 900);
    edit(doc, other);
    doc.InputText(L"w");
    QCOMPARE(other->GetText(), std::wstring(L"w"));
    QCOMPARE(doc.GetCaretIndex(), 1);
}

// Four characters in one InputText call make one step. The step has to carry the caret along with
// the content, since the old index could lie beyond the restored text.
void TestSvgTextEdit::typingIsOneUndoStep()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"ab");
    edit(doc, text);
    // With the selection gone and the caret still at the end, the new characters are appended.
    text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    const QRectF before = text->GetBoundRect();
    doc.InputText(L"cdef");
    QCOMPARE(text->GetText(), std::wstring(L"abcdef"));
    // The name attribute follows the content as it is typed.
    QCOMPARE(q(text->GetAttribute(L"name")), QString("abcdef"));
    QVERIFY(text->GetBoundRect().width() > before.width());
    QCOMPARE(undoCount(doc), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(text->GetText(), std::wstring(L"ab"));
    // The caret returns to the end of "ab", where it was before typing, and redo moves it forward
    // to 6 again.
    QCOMPARE(doc.GetCaretIndex(), 2);
    QVERIFY(text->GetAttribute(L"textContent").empty());
    doc.GetUndoManager()->redo();
    QCOMPARE(text->GetText(), std::wstring(L"abcdef"));
    QCOMPARE(doc.GetCaretIndex(), 6);
}

void TestSvgTextEdit::typingWithoutACaretChangesNothing()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"ab");
    doc.AddToSelection(text, Qt::green, true);
    // The text is selected but was never entered, so there is no caret and neither typing nor
    // Backspace has a place to act.
    doc.InputText(L"x");
    QCOMPARE(text->GetText(), std::wstring(L"ab"));
    QVERIFY(!doc.InputBackSpace());
    QCOMPARE(text->GetText(), std::wstring(L"ab"));
    // A square under a caret index is not a text.
    doc.ClearSelection();
    CSVGElement* square = addSquare(doc, doc.GetSvgRoot(), L"s", 100, 100, 50);
    doc.AddToSelection(square, Qt::green, true);
    // Sets an index without any edit going on, so the caret alone cannot be what permits typing.
    doc.SetCaretIndex(0);
    doc.InputText(L"x");
    QCOMPARE(undoCount(doc), 0);
    // Typing beyond the length limit is dropped whole.
    edit(doc, text);
    doc.InputText(std::wstring(200000, L'x'));
    // The whole text was selected on entering, so refusing the input has to come before the
    // selected characters are removed, or "ab" would be lost.
    QCOMPARE(text->GetText(), std::wstring(L"ab"));
}

// Besides the content, the rows fix the return value, the caret and the number of undo steps,
// which do not follow from one another.
void TestSvgTextEdit::backspace_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<int>("steps");
    // The character in front of the caret goes: with the caret at 2 that is b, leaving "acd" and
    // the caret at 1.
    QTest::newRow("middle") << "abcd" << 2 << true << "acd" << 1 << 1;
    QTest::newRow("start keeps an undo step") << "abcd" << 0 << true << "abcd" << 0 << 1;
    // Emptying the text this way adds no step; the deletion on leaving the edit is what can be
    // undone later.
    QTest::newRow("last character") << "a" << 1 << true << "" << 0 << 0;
    // An index past the last character is refused and left as it is, not pulled back to the end.
    QTest::newRow("beyond the end") << "ab" << 5 << false << "ab" << 5 << 0;
}

void TestSvgTextEdit::backspace()
{
    QFETCH(QString, content);
    QFETCH(int, caret);
    QFETCH(bool, result);
    QFETCH(QString, after);
    QFETCH(int, caretAfter);
    QFETCH(int, steps);
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", content.toStdWString());
    edit(doc, text);
    // Removes the selection made on entering, since Backspace would otherwise delete the whole
    // text whatever the caret index.
    text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    doc.SetCaretIndex(caret);
    QCOMPARE(doc.InputBackSpace(), result);
    QCOMPARE(q(text->GetText()), after);
    QCOMPARE(doc.GetCaretIndex(), caretAfter);
    QCOMPARE(undoCount(doc), steps);
}

void TestSvgTextEdit::caretKeysStayWithinTheText()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abc");
    edit(doc, text);
    const QRectF box = text->GetBoundRect();
    // At the end of "abc" there is nowhere to go, but the key still counts as handled and the
    // index stays 3.
    QVERIFY(doc.MoveRight());
    QCOMPARE(doc.GetCaretIndex(), 3);
    QVERIFY(doc.MoveLeft());
    QVERIFY(doc.MoveLeft());
    QVERIFY(doc.MoveLeft());
    // The fourth press starts at 0 already: 3, 2, 1, 0 and then 0 again.
    QVERIFY(doc.MoveLeft());
    QCOMPARE(doc.GetCaretIndex(), 0);
    QVERIFY(doc.MoveRight());
    QCOMPARE(doc.GetCaretIndex(), 1);
    // Up and down never move the caret, nor the text under edit.
    QVERIFY(!doc.MoveUp());
    QVERIFY(!doc.MoveDown());
    QCOMPARE(doc.GetCaretIndex(), 1);
    // While a text is under edit the arrow keys must not nudge it either, unlike a selection
    // without a caret.
    QCOMPARE(text->GetBoundRect(), box);
    QCOMPARE(undoCount(doc), 0);
}

// Each arrow key moves the selection by one unit and returns false. Two to the left and one down
// take the square from (100, 100) to (98, 101).
void TestSvgTextEdit::arrowsWithoutACaretNudgeTheSelection()
{
    CSVGDocument doc;
    CSVGElement* square = addSquare(doc, doc.GetSvgRoot(), L"s", 100, 100, 50);
    doc.AddToSelection(square, Qt::green, true);
    QVERIFY(!doc.MoveLeft());
    QVERIFY(!doc.MoveLeft());
    QVERIFY(!doc.MoveDown());
    QCOMPARE(shapeOf(square)->GetBoundRect(), QRectF(98, 101, 50, 50));
    // Closes the move, which gathers the three nudges into one undo step.
    doc.FinishTransform();
    QCOMPARE(undoCount(doc), 1);
}

// The first column is what remains in the text when it is left, the second says whether a press
// outside or a direct call ends the edit.
void TestSvgTextEdit::leavingAnEmptiedTextDeletesIt_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("byPress");
    QTest::newRow("emptied, press outside") << "" << true;
    QTest::newRow("emptied, leave") << "" << false;
    QTest::newRow("spaces, press outside") << "   " << true;
    // Mixes a line break with the spaces, so the check for an empty text has to treat all of these
    // as blank.
    QTest::newRow("spaces, leave") << " \n " << false;
}

void TestSvgTextEdit::leavingAnEmptiedTextDeletesIt()
{
    QFETCH(QString, left);
    QFETCH(bool, byPress);
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"hello");
    edit(doc, text);
    // The whole text is selected after entering: one Backspace empties it.
    QVERIFY(doc.InputBackSpace());
    if (!left.isEmpty())
        doc.InputText(left.toStdWString());
    QCOMPARE(q(text->GetText()), left);
    // Earlier input may have added steps depending on the row, so the deletion is counted relative
    // to this total.
    const int stepsBefore = undoCount(doc);
    if (byPress) {
        doc.OnLButtonDown(farAway(), false, false, false);
        doc.OnLButtonUp(farAway(), false);
    } else {
        doc.ExitTextEdit();
    }
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 0);
    QVERIFY(doc.GetSelectedList().isEmpty());
    QCOMPARE(undoCount(doc), stepsBefore + 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 1);
    // The comparison is by pointer: undo puts the same element back, which is why the variable can
    // still be used here.
    QCOMPARE(doc.GetSvgRoot()->GetChild(0), static_cast<CSVGElement*>(text));
    // Undoing the deletion brings back the content from before the edit, not the blanks left at
    // the end, so the text is visible again.
    QCOMPARE(text->GetText(), std::wstring(L"hello"));
    QVERIFY(!text->IsEditing());
}

void TestSvgTextEdit::leavingAHiddenEmptyTextKeepsIt()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"hello");
    edit(doc, text);
    QVERIFY(doc.InputBackSpace());
    // Hidden after it was emptied, so visibility is the one thing that separates this case from
    // the deletion above.
    text->SetAttribute(L"visibility", L"hidden", true);
    doc.ExitTextEdit();
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 1);
    QVERIFY(!text->IsEditing());
    // The edit still ends in the usual way: the caret is gone although the element stays.
    QCOMPARE(doc.GetCaretIndex(), -1);
}

void TestSvgTextEdit::doubleClickEntersAndPressPlacesTheCaret()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abcdef");
    doc.AddToSelection(text, Qt::green, true);
    const QPointF centre = text->GetBoundRect().center();
    // View points are offset by 20 from document points on both axes, as in the drop test, where
    // 1020 stands for 1000. Without the offset the press would not land on the centre.
    const QPoint at(int(centre.x()) + 20, int(centre.y()) + 20);
    QCOMPARE(doc.OnLButtonDblClk(at), 0);
    QVERIFY(text->IsEditing());
    QCOMPARE(doc.GetCaretIndex(), 6);
    // Again: nothing changes.
    QCOMPARE(doc.OnLButtonDblClk(at), 0);
    QCOMPARE(doc.GetCaretIndex(), 6);
    // A press inside moves the caret to the pressed character.
    doc.OnLButtonDown(at, false, false, false);
    doc.OnLButtonUp(at, false);
    QVERIFY(text->IsEditing());
    // The exact index depends on the glyph widths of the font, so the test demands just a position
    // strictly inside "abcdef" for a press at its middle.
    QVERIFY(doc.GetCaretIndex() > 0 && doc.GetCaretIndex() < 6);
    // A press outside ends the edit and keeps the text.
    doc.OnLButtonDown(farAway(), false, false, false);
    doc.OnLButtonUp(farAway(), false);
    QVERIFY(!text->IsEditing());
    QCOMPARE(doc.GetCaretIndex(), -1);
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 1);
}

// A drop into a text under edit does two things, inserting at the caret and moving the text to the
// drop point, and two steps are counted for it.
void TestSvgTextEdit::dropInsertsAtTheCaretAndCentresTheText()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"ab");
    edit(doc, text);
    text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    doc.DropAt(L"cd", QPoint(1020, 1020));
    QCOMPARE(text->GetText(), std::wstring(L"abcd"));
    QCOMPARE(undoCount(doc), 2);
    // Laid out again, the text stands centred on the drop point.
    text->UpdateLayoutTransform(true);
    text->UpdateTextTransform(true);
    const QPointF centre = text->GetPainterPath().boundingRect().center();
    QVERIFY2(qAbs(centre.x() - 1000) < 1 && qAbs(centre.y() - 1000) < 1,
             qPrintable(QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y())));

    // Without a text under edit nothing is pasted here.
    doc.ExitTextEdit();
    const QStringList before = snapshot(doc);
    doc.DropAt(L"zz", QPoint(100, 100));
    QCOMPARE(snapshot(doc), before);
}

// One text among the selected elements is enough; the square that is still selected does not turn
// the answer back.
void TestSvgTextEdit::selectionHasText()
{
    CSVGDocument doc;
    QVERIFY(!doc.SelectionHasText());
    CSVGElement* square = addSquare(doc, doc.GetSvgRoot(), L"s", 100, 100, 50);
    doc.AddToSelection(square, Qt::green, true);
    QVERIFY(!doc.SelectionHasText());
    doc.AddToSelection(addText(doc, L"t", L"x"), Qt::green, true);
    QVERIFY(doc.SelectionHasText());
}

void TestSvgTextEdit::imageFromBase64()
{
    CSVGDocument doc;
    doc.AddImageElement(L"");
    CSVGElement* empty = doc.GetSvgRoot()->GetChild(0);
    QCOMPARE(q(empty->GetAttribute(L"width")), QString("0"));
    QCOMPARE(q(empty->GetAttribute(L"xlink:href")), QString("data:image/png;base64,"));

    // A picture encoded in memory gives a known size to expect, with unequal sides so that swapped
    // width and height would show.
    QImage picture(30, 12, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // QBuffer writes straight into the byte array, so the encoded picture can be read from it
    // without closing the buffer.
    picture.save(&buffer, "PNG");
    doc.AddImageElement(QString::fromLatin1(bytes.toBase64()).toStdWString());
    // The first call added an element as well, so this one is at index 1.
    CSVGElement* image = doc.GetSvgRoot()->GetChild(1);
    QCOMPARE(q(image->GetAttribute(L"width")), QString("30"));
    QCOMPARE(q(image->GetAttribute(L"height")), QString("12"));
    // A new image becomes the whole selection, replacing the one before it.
    QCOMPARE(doc.GetSelectedList(), QList<CSVGElement*>({image}));
    // Data that is no picture gives a frame of zero size.
    doc.AddImageElement(L"bm90IGEgcGljdHVyZQ==");
    QCOMPARE(q(doc.GetSvgRoot()->GetChild(2)->GetAttribute(L"width")), QString("0"));
    // All three calls count, including the ones that gave a zero size, and one undo removes just
    // the last element.
    QCOMPARE(undoCount(doc), 3);
    doc.GetUndoManager()->undo();
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 2);
}

FERROW_TEST_MAIN(TestSvgTextEdit)
#include "tst_svgtextedit.moc"
