// The warning verdicts of a layer row: whether the machine makes the cut
// type, and whether the element fits its mat or the print area.
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "layertesthelpers.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QThreadPool>
#include <QTransform>
#include <QtTest>

using namespace LayerTest;

namespace {

// Builds element records, sets them on layer rows made without a parent, and compares the rows'
// answers with expected ones. Machine family, mats and paper live outside the rows, so init() puts
// a known setup in place first and a test replaces the parts it needs before asking. A size
// verdict is an empty string when there is nothing to warn about, else the cut type the element
// was judged as, which need not be the one in its record. Sizes are written in centimetres and
// multiplied by kCm into path units: 30 x 10 becomes 850.5 x 283.5.
constexpr double kCm = 28.35;

// A record of w x h centimetres of the cut type.
ELEMENT_DATA sized(double w, double h, const QString& ctype = QStringLiteral("_ct_jc"))
{
    return shape(QStringLiteral("e"), QRectF(0, 0, w * kCm, h * kCm), ctype);
}

bool supported(const ELEMENT_DATA& record)
{
    // A new row for each question, so no answer can depend on a record set earlier.
    LayerCtrlFrameItem row(nullptr, nullptr, LayerCtrlFrameItem::ElementRow);
    row.setElementData(record);
    return row.checkMachineSupport();
}

// Without a panel the row is judged from its own record alone;
// sameFillRippleMakesPlainCutsSculpture passes one because there the other elements count.
QString sizeVerdict(const ELEMENT_DATA& record, LayerCtrlFrame* panel = nullptr)
{
    LayerCtrlFrameItem row(nullptr, nullptr, LayerCtrlFrameItem::ElementRow);
    row.setLayerCtrlFrame(panel);
    row.setElementData(record);
    return row.checkSizeWarning();
}

// Turns the outline itself and also records the angle and centre, so that the row has what it
// needs to work back to the unturned size.
ELEMENT_DATA rotated(ELEMENT_DATA record, float angle)
{
    const QPointF centre = record.path.boundingRect().center();
    // QTransform applies the left factor first: the centre moves to the origin, the turn happens
    // there, and the centre moves back. In another order the shape would swing around the origin
    // and no longer match rotateCenter.
    const QTransform turn = QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(angle)
                            * QTransform::fromTranslate(centre.x(), centre.y());
    record.path = turn.map(record.path);
    record.rotateAngle = angle;
    record.rotateCenter = centre;
    return record;
}

}

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once for each row
// made there, so the two names must change together.
class TestLayerWarnings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void hiddenAndGuideElementsNeverWarn_data();
    void hiddenAndGuideElementsNeverWarn();
    void cutTypesByFamily_data();
    void cutTypesByFamily();
    void flattenMergeIsSupportedEverywhere_data();
    void flattenMergeIsSupportedEverywhere();
    void rotatedElementsAreMeasuredUnrotated_data();
    void rotatedElementsAreMeasuredUnrotated();
    void uprightTurnRules_data();
    void uprightTurnRules();
    void exactFitAfterRounding_data();
    void exactFitAfterRounding();
    void emptyT8PaperListRefusesPrinting();
    void plainCutWithoutNoneMatUsesTheDefaultMat();
    void noMatsKnownGivesNoSizeVerdict_data();
    void warningTipNamesTheReason();
    void noMatsKnownGivesNoSizeVerdict();
    void sameFillRippleMakesPlainCutsSculpture();
    void hiddenAttachMergeIsNotPrinted();
    void verdictHoldsWhileThePictureRenders();
};

// Qt Test calls this before each test and again before each data row, so mats, paper or a family
// set by one case do not reach the next.
void TestLayerWarnings::init()
{
    useFamily(QStringLiteral("T6"));
    // The None mat offers 30 x 30; the General mat loses 1 on each side and comes to 30 x 30 as
    // well.
    useMats({mat(QStringLiteral("None"), 30, 30), mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1))}, 0);
    // The two margins add up to 1.5 a side, which leaves 18 x 26.7 of the 21 x 29.7 paper.
    usePaper(21, 29.7, QRectF(1, 1, 1, 1), QRectF(0.5, 0.5, 0.5, 0.5));
}

void TestLayerWarnings::noMatsKnownGivesNoSizeVerdict_data()
{
    QTest::addColumn<QString>("ctype");
    QTest::newRow("plain cut") << "_ct_jc";
    QTest::newRow("pen") << "_ct_hb";
    QTest::newRow("ripple") << "_ct_bw";
    QTest::newRow("print then cut") << "_ct_pc";
}

// Before a machine has told its mats and papers (none connected yet), a
// layer is not called too large for a mat of no size.
void TestLayerWarnings::noMatsKnownGivesNoSizeVerdict()
{
    QFETCH(QString, ctype);
    Kalvo::KL_DEVICE_DATA none;
    none.series = none.typeName = QStringLiteral("Layer series not connected");
    Common::Instance()->setCurrentDeviceData(none);
    // Checks the premise: if the placeholder device still gave a machine type, the case would not
    // be about an unconnected machine.
    QVERIFY(Common::Instance()->currentMachineType().isEmpty());
    // init() has already set mats and paper that hold 10 x 10. Unless they are emptied here, the
    // verdict would be empty because the element fits, and the test would prove nothing.
    useMats({}, 0);
    Common::Instance()->setLocalPaperData({});
    Common::Instance()->setCurPaperData(STRUCT_PAPER_DATA());
    QCOMPARE(sizeVerdict(sized(10, 10, ctype)), QString());
}

// The warning's tooltip says why the layer cannot be made as it is.
void TestLayerWarnings::warningTipNamesTheReason()
{
    useFamily(QStringLiteral("T7"));
    LayerCtrlFrameItem row(nullptr, nullptr, LayerCtrlFrameItem::ElementRow);
    row.setElementData(sized(1, 1, QStringLiteral("_ct_bw")));
    // A row makes its buttons late; before this call there may be none for findChildren to look
    // through.
    row.ensureParts();
    // Reads warnTip() afresh at each call, so the same check serves both reasons. An empty tip
    // would match a button without a tooltip, which is why the text is checked first each time.
    const auto tipShown = [&row] {
        for (QPushButton* button : row.findChildren<QPushButton*>()) {
            if (button->toolTip() == row.warnTip())
                return true;
        }
        return false;
    };
    row.setWarnTypes({QStringLiteral("_ct_bw")});
    // The expected words go through the row's own translation context, so the check holds in
    // whatever language is loaded.
    QVERIFY2(row.warnTip().contains(QStringLiteral("LAYERT7")) && row.warnTip().contains(QCoreApplication::translate("LayerCtrlFrameItem", "cut_ripple")),
             qPrintable(row.warnTip()));
    QVERIFY(tipShown());
    // The type reason is cleared first, so the tip that follows can only come from the size.
    row.setWarnTypes({});
    row.setWarnRect(QRectF(0, 0, 40 * kCm, 40 * kCm));
    QCOMPARE(row.warnTip(), QCoreApplication::translate("LayerCtrlFrameItem", "cut_SizeLarge"));
    QVERIFY(tipShown());
}

void TestLayerWarnings::hiddenAndGuideElementsNeverWarn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<bool>("hide");
    // The same type is refused on T7 when shown, as cutTypesByFamily has it, so being hidden is
    // what makes the difference.
    QTest::newRow("hidden ripple on T7") << "T7" << "_ct_bw" << true;
    QTest::newRow("hidden scoring on T6") << "T6" << "_ct_kh" << true;
    QTest::newRow("guide line") << "T6" << "_ct_yd" << false;
}

void TestLayerWarnings::hiddenAndGuideElementsNeverWarn()
{
    QFETCH(QString, family);
    QFETCH(QString, ctype);
    QFETCH(bool, hide);
    useFamily(family);
    // At 500 x 500 the element is far beyond each mat and the paper, so an empty verdict cannot
    // come from a fit.
    ELEMENT_DATA huge = sized(500, 500, ctype);
    if (hide)
        huge = hidden(huge);
    QVERIFY(supported(huge));
    QCOMPARE(sizeVerdict(huge), QString());
}

void TestLayerWarnings::cutTypesByFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<bool>("made");
    // T7 and T8 share one table: four types refused and five made, 18 rows for the two families.
    for (const char* family : {"T7", "T8"}) {
        for (const char* type : {"_ct_bw", "_ct_ck", "_ct_ax", "_ct_dk"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(family, type))) << family << type << false;
        for (const char* type : {"_ct_kh", "_ct_vav", "_ct_jc", "_ct_pc", "_ct_yw"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(family, type))) << family << type << true;
    }
    // T6 is the reverse for these two types, which T7 and T8 make, while it makes the four they
    // refuse.
    for (const char* type : {"_ct_kh", "_ct_vav"})
        QTest::newRow(qPrintable(QStringLiteral("T6 %1").arg(type))) << "T6" << type << false;
    for (const char* type : {"_ct_bw", "_ct_ck", "_ct_ax", "_ct_dk", "_ct_pc", "_ct_fs"})
        QTest::newRow(qPrintable(QStringLiteral("T6 %1").arg(type))) << "T6" << type << true;
    // With an empty family name the ripple counts as made, though T7 and T8 refuse it.
    QTest::newRow("no family, ripple") << "" << "_ct_bw" << true;
}

void TestLayerWarnings::cutTypesByFamily()
{
    QFETCH(QString, family);
    QFETCH(QString, ctype);
    QFETCH(bool, made);
    useFamily(family);
    QCOMPARE(supported(sized(1, 1, ctype)), made);
}

void TestLayerWarnings::flattenMergeIsSupportedEverywhere_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("T6") << "T6";
    QTest::newRow("T7") << "T7";
    QTest::newRow("T8") << "T8";
}

void TestLayerWarnings::flattenMergeIsSupportedEverywhere()
{
    QFETCH(QString, family);
    useFamily(family);
    // Its own cut type is one no family of the three makes everywhere.
    ELEMENT_DATA merge = container(QStringLiteral("m"), 97, 7, {sized(1, 1, QStringLiteral("_ct_pc"))});
    // T6 refuses _ct_kh, and T7 and T8 refuse _ct_bw. Judged by this attribute the merge would
    // fail on each family, so a pass shows that the attribute is not what decides.
    merge.attributes.insert(QStringLiteral("ctype"), family == QLatin1String("T6") ? QStringLiteral("_ct_kh")
                                                                                  : QStringLiteral("_ct_bw"));
    QVERIFY(supported(merge));
}

void TestLayerWarnings::rotatedElementsAreMeasuredUnrotated_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("verdict");
    // On the None mat of 25 x 25 cm.
    QTest::newRow("long bar fits only when turned") << 29.0 << 2.0 << "_ct_jc";
    // At 45 degrees the 24 x 24 square spans about 33.9 each way, over 25. The 29 x 2 bar spans
    // about 21.9 and would seem to fit, yet is 29 long.
    QTest::newRow("square overflows only when turned") << 24.0 << 24.0 << "";
}

void TestLayerWarnings::rotatedElementsAreMeasuredUnrotated()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, verdict);
    useMats({mat(QStringLiteral("None"), 25, 25)}, 0);
    QCOMPARE(sizeVerdict(rotated(sized(width, height), 45)), verdict);
}

void TestLayerWarnings::uprightTurnRules_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("verdict");
    // None mat 20 x 40: turned only when that helps the width.
    QTest::newRow("mat: too wide, turned") << "none" << "_ct_jc" << 30.0 << 10.0 << "";
    // Turned, it would be 25 wide and still over 20, so turning cannot save it.
    QTest::newRow("mat: too wide and too tall to turn") << "none" << "_ct_jc" << 30.0 << 25.0 << "_ct_jc";
    // Turned, it would be 35 wide; a rule that turned each element would wrongly refuse it.
    QTest::newRow("mat: fits without turning") << "none" << "_ct_jc" << 15.0 << 35.0 << "";
    // Card sizes 12.1 x 17.2 less 0.5 margins: 11.1 x 16.2, always upright.
    QTest::newRow("card: landscape turned upright") << "card" << "_ct_jc" << 16.0 << 11.0 << "";
    // Upright it is 12 x 16, and 12 is over 11.1. The row above becomes 11 x 16 and just fits.
    QTest::newRow("card: too large") << "card" << "_ct_jc" << 16.0 << 12.0 << "_ct_jc";
    // Paper 21 x 29.7 less 1.5 a side: 18 x 26.7, always upright.
    QTest::newRow("print: landscape turned upright") << "none" << "_ct_pc" << 26.0 << 17.0 << "";
    // Upright it is 17 x 27, and 27 is over 26.7. It would fit the 20 x 40 mat, so the refusal
    // comes from the paper.
    QTest::newRow("print: too large") << "none" << "_ct_pc" << 27.0 << 17.0 << "_ct_pc";
}

void TestLayerWarnings::uprightTurnRules()
{
    QFETCH(QString, setup);
    QFETCH(QString, ctype);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, verdict);
    if (setup == QLatin1String("card")) {
        // The card mat itself is 30 x 30 and would hold 16 x 12. The refusal in the data therefore
        // shows that the card size set on the next line is the limit.
        STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 30, 30, QRectF(), QRectF(0.5, 0.5, 0.5, 0.5));
        card.sizes = {size(12.1, 17.2)};
        useMats({mat(QStringLiteral("None"), 30, 30), card}, 1);
    } else {
        useMats({mat(QStringLiteral("None"), 20, 40)}, 0);
    }
    QCOMPARE(sizeVerdict(sized(width, height, ctype)), verdict);
}

void TestLayerWarnings::exactFitAfterRounding_data()
{
    QTest::addColumn<double>("units");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("exactly the usable width") << 29.0 * kCm << "";
    // 29.004 becomes 29.00 at two decimals and passes, while 29.01 keeps its excess. Without
    // rounding, tiny errors from the unit conversion could refuse an exact fit.
    QTest::newRow("rounds down to it") << 29.004 * kCm << "";
    QTest::newRow("0.01 cm more") << 29.01 * kCm << "_ct_bw";
}

void TestLayerWarnings::exactFitAfterRounding()
{
    QFETCH(double, units);
    QFETCH(QString, verdict);
    // General 32 x 32 less 1 a side and 0.5 a side: 29 x 29.
    useMats({mat(QStringLiteral("None"), 30, 30),
             mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1), QRectF(0.5, 0.5, 0.5, 0.5))},
            1);
    // The 30 x 30 None mat would hold 29.01, so the refusal also shows that the ripple is measured
    // on the General mat.
    const ELEMENT_DATA record =
        shape(QStringLiteral("x"), QRectF(0, 0, units, 5 * kCm), QStringLiteral("_ct_bw"));
    QCOMPARE(sizeVerdict(record), verdict);
}

void TestLayerWarnings::emptyT8PaperListRefusesPrinting()
{
    useFamily(QStringLiteral("T8"));
    // The 21 x 29.7 paper is still given, but with an empty size list even half a centimetre is
    // refused.
    usePaper(21, 29.7, QRectF(), QRectF(), {});
    QCOMPARE(sizeVerdict(sized(0.5, 0.5, QStringLiteral("_ct_pc"))), QStringLiteral("_ct_pc"));
    // 17 x 45 is too long for the 26 size and for the 29.7 paper, but fits 18 x 50: one listed
    // size that holds it is enough.
    usePaper(21, 29.7, QRectF(), QRectF(), {size(18, 26, QStringLiteral("short")), size(18, 50, QStringLiteral("long"))});
    QCOMPARE(sizeVerdict(sized(17, 45, QStringLiteral("_ct_pc"))), QString());
}

void TestLayerWarnings::plainCutWithoutNoneMatUsesTheDefaultMat()
{
    // Less 1 a side the mat leaves 30 x 30, so 31 x 10 is refused either way round and 10 x 10
    // passes.
    useMats({mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1))}, 0);
    QCOMPARE(sizeVerdict(sized(10, 10)), QString());
    QCOMPARE(sizeVerdict(sized(31, 10)), QStringLiteral("_ct_jc"));
}

void TestLayerWarnings::sameFillRippleMakesPlainCutsSculpture()
{
    // No mat for special tools: a plain cut of a ripple's fill is measured as one.
    useMats({mat(QStringLiteral("None"), 30, 30)}, 0);
    LayerCtrlFrame panel;
    ELEMENT_DATA ripple = sized(1, 1, QStringLiteral("_ct_bw"));
    ripple.attributes.insert(QStringLiteral("fill"), QStringLiteral("#ABCDEF"));
    panel.addSvgRootElement({ripple}, L"root", {});
    ELEMENT_DATA plain = sized(5, 5);
    plain.attributes.insert(QStringLiteral("fill"), QStringLiteral("#abcdef"));
    // The plain 5 x 5 cut would fit the None mat, but shares the ripple's fill and is reported as
    // _ct_dk. The two fills differ in letter case, so the match must ignore case.
    QCOMPARE(sizeVerdict(plain, &panel), QStringLiteral("_ct_dk"));
    // With a fill no ripple has, the same record is a plain cut again and fits.
    plain.attributes.insert(QStringLiteral("fill"), QStringLiteral("#000000"));
    QCOMPARE(sizeVerdict(plain, &panel), QString());
}

void TestLayerWarnings::hiddenAttachMergeIsNotPrinted()
{
    const ELEMENT_DATA merge = container(QStringLiteral("a"), 97, 6, {sized(1, 1, QStringLiteral("_ct_pc"))});
    LayerCtrlFrameItem row(nullptr, nullptr, LayerCtrlFrameItem::ElementRow);
    row.setElementData(merge);
    QVERIFY(row.isPrintThenCut());
    // The same row gets the hidden copy, so the answer must follow the new record and not be kept
    // from the first one.
    row.setElementData(hidden(merge));
    QVERIFY(!row.isPrintThenCut());
}

void TestLayerWarnings::verdictHoldsWhileThePictureRenders()
{
    // The row's picture renders on the pool from a copy of the record while
    // the row measures the record. A path measures its box once, on first
    // use, and a long one takes a while: each row is measured a little later
    // than the one before, so that rows are measured while their picture
    // measures the path.
    useMats({mat(QStringLiteral("None"), 20, 40)}, 0);
    // Too wide for 20 x 40 both ways, 30 as it lies and 25 when turned, so the right verdict is
    // never empty. Only the record's path is replaced below.
    ELEMENT_DATA record = sized(30, 25);
    QPainterPath outline(QPointF(0, 0));
    const int steps = 60000;
    // The product is a double before the division, so the points are evenly spaced, and the last
    // one lands exactly on the corner. The box stays 30 x 25 however many steps there are.
    for (int i = 1; i <= steps; ++i)
        outline.lineTo(30 * kCm * i / steps, 0);
    for (int i = 1; i <= steps; ++i)
        outline.lineTo(30 * kCm, 25 * kCm * i / steps);
    outline.lineTo(0, 25 * kCm);
    outline.closeSubpath();
    for (int i = 0; i < 30; ++i) {
        // Lets the previous round's picture finish, so it neither holds up the pool nor overlaps
        // this round's measuring.
        QThreadPool::globalInstance()->waitForDone();
        // A fresh path each time, not yet measured.
        record.path = QPainterPath();
        // Assigning the outline would share its data between rounds, and with it a box already
        // measured. Adding it to an empty path gives this round data of its own.
        record.path.addPath(outline);
        LayerCtrlFrameItem row(nullptr, nullptr, LayerCtrlFrameItem::ElementRow);
        row.setElementData(record);
        QElapsedTimer sinceSet;
        sinceSet.start();
        const qint64 lag = i * 10000;   // nanoseconds, up to 0.3 ms
        // Spins instead of sleeping, because a sleep is too coarse for steps of 10 microseconds.
        while (sinceSet.nsecsElapsed() < lag) {
        }
        QCOMPARE(row.checkSizeWarning(), QStringLiteral("_ct_jc"));
    }
}

// The class declares Q_OBJECT in a source file, so the moc include must stay after it; without
// that the meta-object code is missing at link time.
FERROW_TEST_MAIN(TestLayerWarnings)
#include "tst_layerwarnings.moc"
