/*
 * Checks the mat geometry that MakePageWindow answers through static functions, so no page is
 * built here: a mat's work rectangle, the card area for a size and a paper, and whether elements
 * fit a rectangle or the default mat. Expected rectangles are written in centimetres and scaled by
 * cm(), so a row can be read against the mat's own numbers. The default-mat cases hand their input
 * over through the Common singleton: the family, the mat list with its default and, where printing
 * is asked, the papers have to be set before elementsFitDefaultPlate is called.
 */
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include <QtTest>

using namespace PageTest;

namespace {

// Scales position and size alike by kU, the units in one centimetre, so a wrong corner fails a row
// just as a wrong size does.
QRectF cm(double x, double y, double w, double h)
{
    return QRectF(x * kU, y * kU, w * kU, h * kU);
}

// The tolerance is absolute because the expected sides come from chains of subtractions whose
// rounding differs with their order. An expected QRectF() therefore asks for zero position and
// zero size, not just for an empty rectangle.
bool sameRect(const QRectF& a, const QRectF& b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6 && qAbs(a.width() - b.width()) < 1e-6
        && qAbs(a.height() - b.height()) < 1e-6;
}

// Replaces the whole mat list with this one plate. The list goes in before the default is chosen,
// so that 0 names the new plate and not one left by an earlier row.
void useDefaultMat(const STRUCT_BASE_PLATE_DATA& plate)
{
    STRUCT_BASE_PLATE_DATA flagged = plate;
    Common::Instance()->setBasePlateData({flagged});
    Common::Instance()->setDefaultPlateData(0);
}

}

class TestMakePageAreas : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the rows by name: a slot takes them from the one called the same plus _data,
    // so rename both together or QFETCH finds no data.
    void workRectByKind_data();
    void workRectByKind();
    void cardAreaByKind_data();
    void cardAreaByKind();
    void fitsAtTwoDecimalsInCm_data();
    void fitsAtTwoDecimalsInCm();
    void attachMergeMeasuresItsVisibleChildren();
    void rotatedElementIsMeasuredAsItLies();
    void defaultMatRefusals_data();
    void defaultMatRefusals();
    void cardDefaultMatTakesItsLargestSize();
    void printOnGeneralNeedsTheDefaultPaper_data();
    void printOnGeneralNeedsTheDefaultPaper();
};

void TestMakePageAreas::workRectByKind_data()
{
    QTest::addColumn<STRUCT_BASE_PLATE_DATA>("plate");
    QTest::addColumn<QRectF>("rect");

    // The rectangles hold four margins, not an area: x is left, y top, width right and height
    // bottom. Here the border takes 1 + 0.5 = 1.5 cm of the width and 2 + 1.5 = 3.5 cm of the
    // height.
    const QRectF border(1, 2, 0.5, 1.5);
    const QRectF offset(0.25, 0.5, 0.75, 1);
    QTest::newRow("general: both margins off the size")
        << mat("General", 30, 30, border, offset) << cm(0, 0, 30 - 1 - 0.5 - 0.25 - 0.75, 30 - 2 - 1.5 - 0.5 - 1);
    // Border and offset together take 2.5 cm across and 5 cm down, which leaves 9.5 x 13 cm. The
    // rectangle starts at 0, 0 although both have a left and a top margin.
    QTest::newRow("card like general") << mat("Card", 12, 18, border, offset)
                                       << cm(0, 0, 12 - 2.5, 18 - 5);
    // The border is given but must not count: 30 - 0.25 - 0.75 = 29 and 100 - 0.5 - 1 = 98.5, and
    // here the corner does move by the offset.
    QTest::newRow("none: content offset only, at its corner")
        << mat("None", 30, 100, border, offset) << cm(0.25, 0.5, 30 - 1, 100 - 1.5);
    QTest::newRow("multiple: empty") << mat("Multiple", 30, 30, border, offset) << QRectF();
    QTest::newRow("unknown kind: empty") << mat("", 30, 30) << QRectF();
}

void TestMakePageAreas::workRectByKind()
{
    QFETCH(STRUCT_BASE_PLATE_DATA, plate);
    QFETCH(QRectF, rect);
    const QRectF got = MakePageWindow::getPlateWorkRect(plate);
    // The failure text shows the rectangle in kU units; divide by kU to compare it with the row.
    QVERIFY2(sameRect(got, rect), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
}

void TestMakePageAreas::cardAreaByKind_data()
{
    QTest::addColumn<STRUCT_BASE_PLATE_DATA>("plate");
    QTest::addColumn<bool>("paperMode");
    QTest::addColumn<QRectF>("rect");

    const QRectF border(1, 2, 0.5, 1.5);
    const QRectF offset(0.25, 0.5, 0.75, 1);
    // Just the border is taken off the mat: 30 - 1 - 0.5 = 28.5 and 40 - 2 - 1.5 = 36.5. Neither
    // the 20 x 25 size nor the content offset shows in the result.
    QTest::newRow("general in paper mode ignores the size")
        << mat("General", 30, 40, border, offset) << true << cm(1, 2, 28.5, 36.5);
    QTest::newRow("general: the size at the border's corner")
        << mat("General", 30, 40, border, offset) << false << cm(1, 2, 20, 25);
    // Border and offset both move the corner, 1 + 0.25 and 2 + 0.5, but the offset alone shrinks
    // the size: 20 - 1 = 19 and 25 - 1.5 = 23.5.
    QTest::newRow("none: the size inset by the content offset")
        << mat("None", 30, 40, border, offset) << false << cm(1.25, 2.5, 19, 23.5);
    QTest::newRow("card: the size at the border's corner")
        << mat("Card", 30, 40, border, offset) << true << cm(1, 2, 20, 25);
}

void TestMakePageAreas::cardAreaByKind()
{
    QFETCH(STRUCT_BASE_PLATE_DATA, plate);
    QFETCH(bool, paperMode);
    QFETCH(QRectF, rect);
    // Size and paper are the same for all rows, so the differences come from the mat kind and the
    // paper mode. No expected rectangle has the paper's 21 x 29.7.
    QVERIFY(sameRect(MakePageWindow::checkPlateArea(plate, size(20, 25), paper(21, 29.7), paperMode), rect));
}

void TestMakePageAreas::fitsAtTwoDecimalsInCm_data()
{
    QTest::addColumn<QSizeF>("element");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<bool>("fits");

    QTest::newRow("30.004 on 30.00: fits") << QSizeF(30.004, 31) << QSizeF(30, 50) << true;
    // 30.006 rounds to 30.01 and is over. The height of 31 matters too: turned, the element would
    // be 31 wide on 30, so turning cannot hide the rounding.
    QTest::newRow("30.006 on 30.00: too wide") << QSizeF(30.006, 31) << QSizeF(30, 50) << false;
    QTest::newRow("30.006 wide and low: turned, it fits") << QSizeF(30.006, 5) << QSizeF(30, 50) << true;
    QTest::newRow("equal sizes fit") << QSizeF(12, 8) << QSizeF(12, 8) << true;
    QTest::newRow("40 x 10 turned upright") << QSizeF(40, 10) << QSizeF(30, 50) << true;
    // Upright it is 40 wide on 30, turned still 35 on 30, so neither way fits.
    QTest::newRow("40 x 35 does not") << QSizeF(40, 35) << QSizeF(30, 50) << false;
    QTest::newRow("too high") << QSizeF(10, 51) << QSizeF(30, 50) << false;
    QTest::newRow("empty area takes nothing") << QSizeF(1, 1) << QSizeF(0, 0) << false;
}

void TestMakePageAreas::fitsAtTwoDecimalsInCm()
{
    QFETCH(QSizeF, element);
    QFETCH(QSizeF, area);
    QFETCH(bool, fits);
    // The element lies at 3, 4 while the area starts at 0, 0. The row of equal sizes passes just
    // because the size is compared and the position is not.
    const QList<STRUCT_ELEMENT_DATA> list{leafCm(3, 4, element.width(), element.height())};
    QCOMPARE(MakePageWindow::elementsFitRect(list, cm(0, 0, area.width(), area.height())), fits);
    // Nothing to place fits anywhere, even in the 0 x 0 area of the last row.
    QVERIFY(MakePageWindow::elementsFitRect({}, cm(0, 0, area.width(), area.height())));
}

void TestMakePageAreas::attachMergeMeasuresItsVisibleChildren()
{
    // the hidden and the guide child lie far out; only the small child counts
    STRUCT_ELEMENT_DATA far = leafCm(0, 0, 80, 80);
    STRUCT_ELEMENT_DATA guide = leafCm(0, 0, 90, 90, "_ct_yd");
    STRUCT_ELEMENT_DATA attach = merge(6, {leafCm(1, 1, 5, 5), hidden(far), guide});
    QVERIFY(MakePageWindow::elementsFitRect({attach}, cm(0, 0, 10, 10)));
    // a plain group is measured by its own outline
    QVERIFY(!MakePageWindow::elementsFitRect({group({leafCm(1, 1, 5, 5), hidden(far)})}, cm(0, 0, 10, 10)));
}

void TestMakePageAreas::rotatedElementIsMeasuredAsItLies()
{
    // an outline 2 cm wide and 20 cm high, turned 90 degrees in the design
    // already: it lies 20 cm high on the mat
    STRUCT_ELEMENT_DATA element = leafCm(0, 0, 2, 20);
    element.rotateAngle = 90;
    // The centre is the middle of the 2 x 20 outline, so the turn does not shift the element.
    element.rotateCenter = QPointF(1 * kU, 10 * kU);
    QVERIFY(MakePageWindow::elementsFitRect({element}, cm(0, 0, 5, 21)));
    // The long side of 20 exceeds both 19 and 5, so no way of turning helps.
    QVERIFY(!MakePageWindow::elementsFitRect({element}, cm(0, 0, 5, 19)));
}

void TestMakePageAreas::defaultMatRefusals_data()
{
    QTest::addColumn<STRUCT_BASE_PLATE_DATA>("plate");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QSizeF>("element");
    QTest::addColumn<bool>("fits");

    const STRUCT_BASE_PLATE_DATA none = mat("None", 30, 100);
    const STRUCT_BASE_PLATE_DATA general = mat("General", 30, 30);
    STRUCT_BASE_PLATE_DATA card = mat("Card", 30, 30);
    // The card mat itself is 30 x 30, yet its 10 x 15 size sets the limit: 9 x 14 fits and 11 x 16
    // does not.
    card.sizes = {size(10, 15)};
    // The refused steps use 1 x 1 cm elements, so the refusal comes from the step type and not
    // from the measure.
    QTest::newRow("none: print then cut refused") << none << "T7" << "_ct_pc" << QSizeF(1, 1) << false;
    QTest::newRow("none: engraving refused") << none << "T6" << "_ct_dk" << QSizeF(1, 1) << false;
    QTest::newRow("none: foil refused") << none << "T7" << "_ct_vav" << QSizeF(1, 1) << false;
    QTest::newRow("none: a cut fits") << none << "T7" << "_ct_jc" << QSizeF(20, 90) << true;
    QTest::newRow("none: pen drawing fits") << none << "T7" << "_ct_hb" << QSizeF(1, 1) << true;
    QTest::newRow("card: engraving refused") << card << "T6" << "_ct_dk" << QSizeF(1, 1) << false;
    QTest::newRow("card: a cut that fits") << card << "T6" << "_ct_jc" << QSizeF(9, 14) << true;
    QTest::newRow("card: too big") << card << "T6" << "_ct_jc" << QSizeF(11, 16) << false;
    // 60 x 60 is twice the mat's side. The two rows after this one change the type or the family
    // alone, which shows that the skip needs both T8 and this type.
    QTest::newRow("T8 skips a large ripple") << general << "T8" << "_ct_bw" << QSizeF(60, 60) << true;
    QTest::newRow("T8 measures a large cut") << general << "T8" << "_ct_jc" << QSizeF(60, 60) << false;
    QTest::newRow("T7 measures a large ripple") << general << "T7" << "_ct_bw" << QSizeF(60, 60) << false;
    QTest::newRow("multiple default: nothing with a size") << mat("Multiple", 30, 30) << "T7" << "_ct_jc"
                                                           << QSizeF(1, 1) << false;
}

void TestMakePageAreas::defaultMatRefusals()
{
    QFETCH(STRUCT_BASE_PLATE_DATA, plate);
    QFETCH(QString, family);
    QFETCH(QString, ctype);
    QFETCH(QSizeF, element);
    QFETCH(bool, fits);
    useFamily(family);
    useDefaultMat(plate);
    QCOMPARE(MakePageWindow::elementsFitDefaultPlate({leafCm(0, 0, element.width(), element.height(), ctype)}), fits);
    // hidden elements and guide lines are never measured (print then cut on
    // a roll is refused before any element is looked at)
    if (!(plate.plateType == QLatin1String("None") && ctype == QLatin1String("_ct_pc")))
        QVERIFY(MakePageWindow::elementsFitDefaultPlate({hidden(leafCm(0, 0, 500, 500, ctype))}));
    // Runs for the roll's print then cut row as well, since this list holds a guide line and no
    // such step.
    QVERIFY(MakePageWindow::elementsFitDefaultPlate({leafCm(0, 0, 500, 500, "_ct_yd")}));
}

void TestMakePageAreas::cardDefaultMatTakesItsLargestSize()
{
    useFamily("T6");
    STRUCT_BASE_PLATE_DATA card = mat("Card", 30, 30, QRectF(), QRectF(0.5, 0.5, 0.5, 0.5));
    // The largest size stands in the middle, so taking the first or the last would fail. Less 0.5
    // cm on each side, 10 x 15 leaves the 9 x 14 that must fit.
    card.sizes = {size(8, 12), size(10, 15), size(9, 14)};
    useDefaultMat(card);
    QVERIFY(MakePageWindow::elementsFitDefaultPlate({leafCm(0, 0, 9, 14)}));
    QVERIFY(!MakePageWindow::elementsFitDefaultPlate({leafCm(0, 0, 9.1, 14)}));
}

void TestMakePageAreas::printOnGeneralNeedsTheDefaultPaper_data()
{
    QTest::addColumn<double>("paperWidth");
    QTest::addColumn<bool>("fits");
    // The 30 cm mat less 0.5 cm on both sides leaves 29 cm, so 29.0 is the widest paper taken and
    // 29.1 is refused.
    QTest::newRow("paper within the offsets") << 29.0 << true;
    QTest::newRow("paper wider than the mat less its offsets") << 29.1 << false;
}

void TestMakePageAreas::printOnGeneralNeedsTheDefaultPaper()
{
    QFETCH(double, paperWidth);
    QFETCH(bool, fits);
    useFamily("T7");
    useDefaultMat(mat("General", 30, 30, QRectF(), QRectF(0.5, 0.5, 0.5, 0.5)));
    // The 5 x 5 element would fit the mat in both rows, so the paper's width alone decides the
    // result.
    Common::Instance()->setLocalPaperData({paper(paperWidth, 20)});
    QCOMPARE(MakePageWindow::elementsFitDefaultPlate({leafCm(0, 0, 5, 5, "_ct_pc")}), fits);
    // without print-then-cut the paper is not asked
    QVERIFY(MakePageWindow::elementsFitDefaultPlate({leafCm(0, 0, 5, 5, "_ct_jc")}));
}

FERROW_TEST_MAIN(TestMakePageAreas)
#include "tst_makepageareas.moc"
