// The plate editor: fitting a wide mat when shown, the zoom buttons and their
// limits, the scroll bars by reported range and wheel, Save with its map and
// index, the three ways to discard, and what a paper-mode card hands over.

#include "testmain.h"

#include "maketesthelpers.h"

#include "canvasview.h"
#include "makeeditplatewidget.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

using namespace MakeTest;

namespace {

// Both elements go in selected, so the save test can see that the map comes back with the
// selection cleared.
QMap<int, ELEMENT_INFO> twoElements()
{
    ELEMENT_INFO a = element(0, QRectF(20, 20, 40, 40));
    ELEMENT_INFO b = element(1, QRectF(100, 100, 30, 30));
    a.isSelected = true;
    b.isSelected = true;
    return elementMap({a, b});
}

// An editor of the make page's size on a None mat of the given width (cm).
MakeEditPlateWidget* openEditor(QWidget* host, double matWidth)
{
    // The host is the Qt parent and deletes the editor, so callers keep a plain pointer that is
    // good while the host lives.
    auto* editor = new MakeEditPlateWidget(host);
    editor->setFixedSize(560, 714);
    editor->setPaperMode(false);
    editor->initData(mat(QStringLiteral("None"), matWidth, 30), paper(21, 29.7), ADAPTER_SIZES_DATA(),
                     float(matWidth), 30.0f, twoElements());
    return editor;
}

int shownScale(const MakeEditPlateWidget& editor)
{
    return editor.scaleLabel()->property("scale").toInt();
}

}

class TestPlateEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The name has no space after the comma, as in Qt's normalised signal signatures. The
        // signal spies need the type registered to keep the map argument for reading back.
        qRegisterMetaType<QMap<int, ELEMENT_INFO>>("QMap<int,ELEMENT_INFO>");
        useMachineFamily(QStringLiteral("T7"));
    }

    void wideMatFittedOnShow();
    void zoomButtons_data();
    void zoomButtons();
    void barsFollowTheReportedRange();
    void wheelStopsAtTheBarMaximum();
    void saveReportsTheMapAndIndex_data();
    void saveReportsTheMapAndIndex();
    void discardingClosesWithoutSaving_data();
    void discardingClosesWithoutSaving();
    void paperModeCardGetsThePaperOnly_data();
    void paperModeCardGetsThePaperOnly();
};

void TestPlateEditor::wideMatFittedOnShow()
{
    QWidget host;
    host.resize(800, 900);
    // A 100 cm mat is 2835 units wide against an editor of 560 pixels, so it cannot fit at 100
    // percent. The label still has to say 100 here, before the first show.
    MakeEditPlateWidget* editor = openEditor(&host, 100);
    QCOMPARE(shownScale(*editor), 100);
    host.show();
    editor->show();
    // The fitted zoom depends on the layout, so it is read from the view instead of being fixed
    // here. The later step of 10 is added to it as it is, without rounding to tens.
    const int fitted = editor->canvasView()->getZoom();
    QVERIFY2(fitted < 100, qPrintable(QString::number(fitted)));
    QCOMPARE(shownScale(*editor), fitted);
    QCOMPARE(editor->scaleLabel()->text(), QStringLiteral("%1%").arg(fitted));
    QVERIFY(editor->zoomInButton()->isEnabled());
    QVERIFY(editor->zoomOutButton()->isEnabled());
    QTest::mouseClick(editor->zoomInButton(), Qt::LeftButton);
    QCOMPARE(shownScale(*editor), fitted + 10);
    QCOMPARE(editor->canvasView()->getZoom(), fitted + 10);
}

void TestPlateEditor::zoomButtons_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("outEnabled");
    QTest::addColumn<bool>("inEnabled");
    // A click moves the scale by 10 and the result is held between 30 and 600: 35 - 10 = 25
    // becomes 30, and 595 + 10 = 605 becomes 600.
    QTest::newRow("35 out to the floor") << 35 << false << 30 << false << true;
    QTest::newRow("595 in to the ceiling") << 595 << true << 600 << true << false;
    QTest::newRow("at the floor nothing") << 30 << false << 30 << false << true;
    QTest::newRow("at the ceiling nothing") << 600 << true << 600 << true << false;
    // 25 is under the floor but not equal to it, so the button stays enabled, and zooming out
    // raises the scale to 30.
    QTest::newRow("below the floor out sets it") << 25 << false << 30 << false << true;
    QTest::newRow("plain step") << 100 << false << 90 << true << true;
}

void TestPlateEditor::zoomButtons()
{
    QFETCH(int, reported);
    QFETCH(bool, zoomIn);
    QFETCH(int, result);
    QFETCH(bool, outEnabled);
    QFETCH(bool, inEnabled);
    QWidget host;
    MakeEditPlateWidget* editor = openEditor(&host, 30);
    host.show();
    // Emitting the view's own signal plays the part of a view that reports a new scale. The test
    // has not zoomed the view itself, so getZoom need not agree with the reported number.
    emit editor->canvasView()->sig_canvasScale(reported);
    QCOMPARE(editor->zoomOutButton()->isEnabled(), reported != 30);
    QCOMPARE(editor->zoomInButton()->isEnabled(), reported != 600);
    QTest::mouseClick(zoomIn ? editor->zoomInButton() : editor->zoomOutButton(), Qt::LeftButton);
    QCOMPARE(shownScale(*editor), result);
    QCOMPARE(editor->scaleLabel()->text(), QStringLiteral("%1%").arg(result));
    QCOMPARE(editor->zoomOutButton()->isEnabled(), outEnabled);
    QCOMPARE(editor->zoomInButton()->isEnabled(), inEnabled);
    // On the two limit rows the click meets a disabled button and sets no zoom, so the view's
    // value says nothing there.
    if (result != reported)
        QCOMPARE(editor->canvasView()->getZoom(), result);
}

void TestPlateEditor::barsFollowTheReportedRange()
{
    QWidget host;
    MakeEditPlateWidget* editor = openEditor(&host, 30);
    host.show();
    // The first argument is the horizontal maximum, the second the vertical one, and 0 hides the
    // bar. isVisibleTo gives an answer that does not depend on the editor being on screen.
    emit editor->canvasView()->sig_scrollBarMaxValueChange(0, 200);
    QVERIFY(!editor->horizontalBar()->isVisibleTo(editor));
    QVERIFY(editor->verticalBar()->isVisibleTo(editor));
    QCOMPARE(editor->verticalBar()->maximum(), 200);
    emit editor->canvasView()->sig_scrollBarMaxValueChange(300, 0);
    QVERIFY(editor->horizontalBar()->isVisibleTo(editor));
    QCOMPARE(editor->horizontalBar()->maximum(), 300);
    QVERIFY(!editor->verticalBar()->isVisibleTo(editor));
}

void TestPlateEditor::wheelStopsAtTheBarMaximum()
{
    QWidget host;
    MakeEditPlateWidget* editor = openEditor(&host, 30);
    host.show();
    editor->show();
    emit editor->canvasView()->sig_scrollBarMaxValueChange(0, 100);
    QScrollBar* bar = editor->verticalBar();
    bar->setValue(80);   // moves the view by 80 through the bar slot
    const double before = editor->canvasView()->getPlateViewRect().y();

    // 80 + 50 = 130 is cut to 100, so the view may move by the 20 the bar really travelled, not by
    // the 50 of the wheel.
    emit editor->canvasView()->sig_vBarValueChange(50);
    QCOMPARE(bar->value(), 100);
    QCOMPARE(editor->canvasView()->getPlateViewRect().y(), before - 20);   // moved once, by 20

    emit editor->canvasView()->sig_vBarValueChange(50);
    QCOMPARE(bar->value(), 100);
    QCOMPARE(editor->canvasView()->getPlateViewRect().y(), before - 20);

    // From 100 back to 50 the view returns by 50: -20 + 50 = +30 against the first position.
    emit editor->canvasView()->sig_vBarValueChange(-50);
    QCOMPARE(bar->value(), 50);
    QCOMPARE(editor->canvasView()->getPlateViewRect().y(), before + 30);

    emit editor->canvasView()->sig_scrollBarMaxValueChange(0, 0);   // bar hidden
    // A range of 0 can pull the bar's value from 50 to 0 and move the view with it, so the
    // position is taken anew once the bar is hidden.
    const double hiddenBefore = editor->canvasView()->getPlateViewRect().y();
    emit editor->canvasView()->sig_vBarValueChange(50);
    QCOMPARE(editor->canvasView()->getPlateViewRect().y(), hiddenBefore);
}

void TestPlateEditor::saveReportsTheMapAndIndex_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<int>("index");
    QTest::newRow("source card 3") << true << 3;
    QTest::newRow("no source card") << false << -1;
}

void TestPlateEditor::saveReportsTheMapAndIndex()
{
    QFETCH(bool, withSource);
    QFETCH(int, index);
    QWidget host;
    MakeEditPlateWidget* editor = openEditor(&host, 30);
    if (withSource)
        editor->setSourceCard(index, 5);
    QSignalSpy saved(editor, &MakeEditPlateWidget::sig_elementData);
    host.show();
    editor->show();
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toInt(), index);
    const auto map = saved.at(0).at(1).value<QMap<int, ELEMENT_INFO>>();
    QCOMPARE(map.keys(), QList<int>({0, 1}));
    for (const ELEMENT_INFO& e : map)
        QVERIFY(!e.isSelected);
    QVERIFY(editor->isVisible());   // the make page closes it
}

void TestPlateEditor::discardingClosesWithoutSaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("title close") << "close";
}

void TestPlateEditor::discardingClosesWithoutSaving()
{
    QFETCH(QString, how);
    QWidget host;
    // Declared after the host, the mask is destroyed first and leaves the host's child list. The
    // other way round, the host would delete an object that lives on the stack.
    QWidget mask(&host);   // stands in for the main window's mask layer
    MakeEditPlateWidget* editor = openEditor(&host, 30);
    QPointer<MakeEditPlateWidget> guard(editor);
    connect(editor, &QObject::destroyed, &mask, &QWidget::hide);
    QSignalSpy saved(editor, &MakeEditPlateWidget::sig_elementData);
    host.show();
    mask.show();
    editor->show();
    if (how == QLatin1String("escape"))
        QTest::keyClick(editor, Qt::Key_Escape);
    else
        QTest::mouseClick(how == QLatin1String("cancel") ? editor->cancelButton() : editor->closeButton(),
                          Qt::LeftButton);
    // The wait runs the event loop, so a deletion deferred to it still counts. From here on the
    // editor pointer must not be used; the spy keeps its records after the sender is gone.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(saved.count(), 0);
    QVERIFY(!mask.isVisible());
}

void TestPlateEditor::paperModeCardGetsThePaperOnly_data()
{
    QTest::addColumn<bool>("paperMode");
    QTest::addColumn<QSizeF>("paperSize");   // cm
    QTest::newRow("paper mode") << true << QSizeF(21, 29.7);
    QTest::newRow("mat size") << false << QSizeF(25, 20);
}

void TestPlateEditor::paperModeCardGetsThePaperOnly()
{
    QFETCH(bool, paperMode);
    QFETCH(QSizeF, paperSize);
    MakeEditPlateWidget editor;
    editor.setPaperMode(paperMode);
    // Three different sizes go in, a 30 x 30 cm mat record, 21 x 29.7 paper and a separate 25 x
    // 20, so the checks can tell which one the view took.
    editor.initData(mat(QStringLiteral("None"), 30, 30), paper(21, 29.7), ADAPTER_SIZES_DATA(), 25.0f, 20.0f,
                    twoElements());
    QCOMPARE(editor.canvasView()->isPaperMode(), paperMode);
    QCOMPARE(editor.canvasView()->paperSize(), paperSize * kU);
    QCOMPARE(editor.canvasView()->plateSize(), paperMode ? QSizeF(30, 30) * kU : QSizeF(25, 20) * kU);
}

FERROW_TEST_MAIN(TestPlateEditor)
#include "tst_plateeditor.moc"
