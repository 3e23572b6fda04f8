// The new-mat colour chooser: swatches of the given colours, the picked
// colour's swatch, New reporting the selected swatch, the width by colour
// count, and Cancel and Esc each ending with one sig_cancel().

#include "testmain.h"

#include "movenewplatewidget.h"

#include "colorsetwidget.h"
#include "cutpushbutton.h"
#include "klflowlayout.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Steps the hue by 40 degrees, giving 0, 40, 80 and so on. The colours differ for up to nine
// entries; the tenth would start again at hue 0.
QList<QColor> colours(int count)
{
    QList<QColor> list;
    for (int i = 0; i < count; ++i)
        list << QColor::fromHsv(i * 40 % 360, 200, 200);
    return list;
}

// A checked swatch adds 1 and an unchecked one 0, so a result of 1 means exactly one selection.
int checkedCount(const MoveNewPlateWidget& chooser)
{
    int n = 0;
    for (CutPushButton* swatch : chooser.swatches())
        n += swatch->isChecked();
    return n;
}

}

class TestNewPlateColour : public QObject
{
    Q_OBJECT

private slots:
    void currentColourSelected_data();
    void currentColourSelected();
    void newEmitsNothingUntilAPick();
    void pickedColoursAddOneSelectedSwatch();
    void swatchClickShowsItsColour();
    void rowsAndWidthByColourCount_data();
    void rowsAndWidthByColourCount();
    void cancelAndEscEndWithOneCancel_data();
    void cancelAndEscEndWithOneCancel();
};

void TestNewPlateColour::currentColourSelected_data()
{
    QTest::addColumn<QColor>("current");
    QTest::addColumn<int>("selected");   // position, -1 for none
    QTest::newRow("second colour") << colours(3).at(1) << 1;
    // A current colour missing from the list selects nothing, and adds no swatch either, as the
    // count of 3 is checked for every row.
    QTest::newRow("not in the list") << QColor(1, 2, 3) << -1;
    QTest::newRow("invalid") << QColor() << -1;
}

void TestNewPlateColour::currentColourSelected()
{
    QFETCH(QColor, current);
    QFETCH(int, selected);
    MoveNewPlateWidget chooser;
    chooser.initUi(colours(3), current);
    QCOMPARE(chooser.swatches().size(), 3);
    for (int i = 0; i < 3; ++i) {
        CutPushButton* swatch = chooser.swatches().at(i);
        QCOMPARE(swatch->isChecked(), i == selected);
        // The swatch keeps its colour as a property that reads like QColor::name(), such as
        // #rrggbb in lower case; the alpha is a separate property, 1 for the given colours.
        QCOMPARE(swatch->property("color").toString(), colours(3).at(i).name());
        QCOMPARE(swatch->property("alpha").toInt(), 1);
        QCOMPARE(swatch->size(), QSize(40, 40));
    }
}

void TestNewPlateColour::newEmitsNothingUntilAPick()
{
    MoveNewPlateWidget chooser;
    // An invalid current colour leaves all swatches unselected, so New has nothing to report.
    chooser.initUi(colours(3), QColor());
    QSignalSpy picked(&chooser, &MoveNewPlateWidget::sig_colorChanged);
    chooser.show();
    QTest::mouseClick(chooser.newButton(), Qt::LeftButton);
    QCOMPARE(picked.count(), 0);
    // New without a selection also leaves the chooser open, so the user can still pick a colour.
    QVERIFY(chooser.isVisible());

    QTest::mouseClick(chooser.swatches().at(2), Qt::LeftButton);
    QTest::mouseClick(chooser.newButton(), Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    // The signal carries the colour first and its alpha second, here the third swatch with full
    // alpha.
    QCOMPARE(picked.at(0).at(0).toString(), colours(3).at(2).name());
    QCOMPARE(picked.at(0).at(1).toFloat(), 1.0f);
}

void TestNewPlateColour::pickedColoursAddOneSelectedSwatch()
{
    MoveNewPlateWidget chooser;
    chooser.initUi(colours(3), colours(3).at(0));
    QSignalSpy picked(&chooser, &MoveNewPlateWidget::sig_colorChanged);
    // Emitting the panel's signal stands in for picking a colour in it. The second pick must
    // replace the first one's swatch, so 3 given colours and 2 picks end with 4 swatches, not 5.
    emit chooser.colorPanel()->sig_colorChanged(QColor(QStringLiteral("#123456")), 0.5f);
    emit chooser.colorPanel()->sig_colorChanged(QColor(QStringLiteral("#ABCDEF")), 0.25f);
    QCOMPARE(chooser.swatches().size(), 4);
    // The first colour was selected at the start and has to lose its check to the new swatch.
    QCOMPARE(checkedCount(chooser), 1);
    CutPushButton* extra = chooser.swatches().last();
    QVERIFY(extra->isChecked());
    // Passed in as #ABCDEF but stored in lower case, as QColor::name() writes it.
    QCOMPARE(extra->property("color").toString(), QStringLiteral("#abcdef"));
    QCOMPARE(extra->borderWidth(), 1);
    // The layout is counted as well, so an item left behind by the replaced swatch would show.
    QCOMPARE(chooser.swatchLayout()->count(), 4);

    QTest::mouseClick(chooser.newButton(), Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("#abcdef"));
    // The alpha of the last pick is reported, not the 1 of the given colours. 0.25 is exact as a
    // float, so a plain comparison works.
    QCOMPARE(picked.at(0).at(1).toFloat(), 0.25f);
}

void TestNewPlateColour::swatchClickShowsItsColour()
{
    MoveNewPlateWidget chooser;
    chooser.initUi(colours(3), QColor());
    chooser.show();
    QTest::mouseClick(chooser.swatches().at(1), Qt::LeftButton);
    QCOMPARE(chooser.colorPanel()->color().name(), colours(3).at(1).name());
    // Showing a given colour in the panel must not count as a pick there, which would add a fourth
    // swatch.
    QCOMPARE(chooser.swatches().size(), 3);
}

void TestNewPlateColour::rowsAndWidthByColourCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    // The step lies between seven and eight colours: the eighth starts a second row and the
    // chooser becomes 20 wider, while its height stays 802 in both rows.
    QTest::newRow("seven in one row") << 7 << 440 << 1;
    QTest::newRow("eight in two rows") << 8 << 460 << 2;
}

void TestNewPlateColour::rowsAndWidthByColourCount()
{
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(int, rows);
    QWidget window;
    window.resize(1200, 900);
    auto* chooser = new MoveNewPlateWidget(&window);
    chooser->initUi(colours(count), QColor());
    // Shown before measuring, so that the layout has given the swatches their positions.
    window.show();
    chooser->show();
    QCOMPARE(chooser->width(), width);
    QCOMPARE(chooser->height(), 802);
    // Swatches in one row share the same y, so the number of different values is the number of
    // rows.
    QSet<int> rowTops;
    for (CutPushButton* swatch : chooser->swatches())
        rowTops << swatch->y();
    QCOMPARE(rowTops.size(), rows);
}

void TestNewPlateColour::cancelAndEscEndWithOneCancel_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("openAtSignal");
    // The two ways out differ in order: at the signal the chooser is already hidden after Cancel
    // but still visible after Esc.
    QTest::newRow("Cancel closes, then signals") << false << false;
    QTest::newRow("Esc signals, then closes") << true << true;
}

void TestNewPlateColour::cancelAndEscEndWithOneCancel()
{
    QFETCH(bool, escape);
    QFETCH(bool, openAtSignal);
    QWidget window;
    auto* chooser = new MoveNewPlateWidget(&window);
    // Tells at the end whether the chooser was deleted, which the plain pointer cannot.
    QPointer<MoveNewPlateWidget> guard(chooser);
    window.show();
    chooser->show();
    int cancels = 0;
    bool visibleAtSignal = false;
    // The state is read inside the slot, since after the click or key press the chooser is closed
    // either way.
    connect(chooser, &MoveNewPlateWidget::sig_cancel, this, [&] {
        ++cancels;
        visibleAtSignal = chooser->isVisible();
    });
    if (escape)
        QTest::keyClick(chooser, Qt::Key_Escape);
    else
        QTest::mouseClick(chooser->cancelButton(), Qt::LeftButton);
    // Closing is part of both ways and must not send a second sig_cancel.
    QCOMPARE(cancels, 1);
    QCOMPARE(visibleAtSignal, openAtSignal);
    QTRY_VERIFY(guard.isNull());
}

FERROW_TEST_MAIN(TestNewPlateColour)
#include "tst_newplatecolour.moc"
