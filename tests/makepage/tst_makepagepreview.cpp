// Cut-path previews (480 x 480, fitted and centred, the coming pass
// highlighted on a dimmed mat, print-then-cut outlines widened by the
// user's margin) and the sheet a T8 prints for print-then-cut.
#include "cutdatatesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include "matersetwidget.h"

#include "cutreportcontext.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"

#include <QJsonArray>
#include <memory>

using namespace CutTest;

namespace {

// Compares red, green and blue one by one, limits included, and ignores alpha. With the default of
// 40, (255, 0, 0) and (220, 30, 30) match since no channel is more than 35 off; with a tolerance
// of 30 they do not.
bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of the colour within the columns [from, to).
int countColour(const QImage& image, const QColor& colour, int from = 0, int to = -1, int tolerance = 40)
{
    // A negative end stands for the right edge, because a default argument cannot ask the image
    // for its width.
    if (to < 0)
        to = image.width();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// The box of the pixels that differ from the background.
QRect drawnBox(const QImage& image, const QColor& background)
{
    // Starts as a null rectangle. QRect::united gives back the other operand when one is null, so
    // the first differing pixel becomes the box and (0, 0) is not drawn in by mistake. An image of
    // pure background returns the null box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!near(image.pixelColor(x, y), background, 8))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// A pixel of the highlight, also where a thin line of it blends with the
// grey of the dimmed mat.
bool highlightTint(const QColor& c)
{
    // Both green and blue must exceed red by more than 25. Greys, white and black have equal
    // channels and fail, as do pure red, gold and pure blue, so the colours drawn by these tests
    // are not taken for the highlight. (178, 204, 204) passes with a lead of 26, while (179, 204,
    // 204) fails.
    return c.blue() - c.red() > 25 && c.green() - c.red() > 25;
}

// Covers the full height of the columns [from, to), so a caller can ask about one vertical strip
// of the picture.
int countHighlight(const QImage& image, int from = 0, int to = -1)
{
    if (to < 0)
        to = image.width();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            count += highlightTint(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

QRect highlightBox(const QImage& image)
{
    // Grows from a null rectangle as drawnBox does. The test is for the tint and not for a
    // difference from the background, so shapes drawn without the highlight do not stretch the
    // box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (highlightTint(image.pixelColor(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Adds a brush to the path that toolPath makes, so the inside is painted too. Tests can then look
// for the colour at an inner pixel or count it over a large area instead of hunting for a thin
// outline.
PATH_INFO filled(const QRectF& rect, const QString& cutType, const QColor& fill)
{
    PATH_INFO info = toolPath(rectPath(rect.x(), rect.y(), rect.width(), rect.height()), cutType, fill);
    info.brush = QBrush(fill);
    return info;
}

// Value and unit are stored separately, under the current account and the given series. They live
// in a singleton and so outlast the test that wrote them, which is why init() sets them back to
// zero.
void setMargin(int value, const QString& unit, const QString& series)
{
    const QString account = KLAccountManager::Instance()->getAccountId();
    Kalvo::KLConfigManager::instance()->setExternalOutlineMarginValue(account, series, value);
    Kalvo::KLConfigManager::instance()->setExternalOutlineMarginUnit(account, series, unit);
}

}

// Qt Test calls init() and cleanup() around each test function and each data row. A case therefore
// starts with a new window, while the account, the configuration and the cut report are
// process-wide and have to be put back by hand.
class TestMakePagePreview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void previewFitsAndCentres_data();
    void previewFitsAndCentres();
    void highlightFollowsThePass_data();
    void highlightFollowsThePass();
    void outlineWidensByTheMargin_data();
    void outlineWidensByTheMargin();
    void plainPreviewLeavesTheContentReport();
    void emptyMatGivesAPlainPicture();
    void previewsAreShownInTurn();

    void sheetCentreLineByPaper_data();
    void sheetCentreLineByPaper();
    void sheetPrintsOnlyOutlines();
    void sheetPenLikeTheMatPrintsWhite();
    void sheetWithoutItsSizeStillPrints();
    void sheetOfAnUnusablePaperIsNull_data();
    void sheetOfAnUnusablePaperIsNull();

private:
    std::unique_ptr<MakePageWindow> m_page;
};

void TestMakePagePreview::init()
{
    // The series is a global choice and one test switches to T7, so it is chosen again before the
    // window exists. Both series get a zero margin because outlineWidensByTheMargin() writes to
    // either of them.
    useSeries(kT8);
    setMargin(0, QStringLiteral("mm"), kT8);
    setMargin(0, QStringLiteral("mm"), kT7);
    // The report is static. plainPreviewLeavesTheContentReport() expects it to hold no cut_content
    // at first, which an earlier highlighted preview could have put there.
    CutReportContext::clear();
    m_page.reset(new MakePageWindow);
}

void TestMakePagePreview::cleanup()
{
    m_page.reset();
}

void TestMakePagePreview::previewFitsAndCentres_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRect>("drawn");
    // 460 pixels on the longer side, centred on (240, 240)
    QTest::newRow("twice as wide") << QRectF(100, 100, 200, 100) << QRect(10, 125, 460, 230);
    // The scale is 460 / 200 = 2.3, which gives 230 x 460 and a left edge of (480 - 230) / 2 =
    // 125. The negative x shows that the place on the mat has no say in where the picture puts the
    // shape.
    QTest::newRow("twice as high") << QRectF(-50, 30, 100, 200) << QRect(125, 10, 230, 460);
    // A small shape is enlarged: 460 / 50 = 9.2.
    QTest::newRow("square") << QRectF(0, 0, 50, 50) << QRect(10, 10, 460, 460);
}

void TestMakePagePreview::previewFitsAndCentres()
{
    QFETCH(QRectF, rect);
    QFETCH(QRect, drawn);
    PATH_INFO entry = filled(rect, QStringLiteral("_ct_pc"), Qt::blue);
    entry.elementData.pen.setWidth(0);   // one pixel at any scale
    // The same entry is passed both as a tool path and inside an element. The pass asked for is
    // _ct_jc and the entry is _ct_pc, so the plain picture has to show shapes that do not belong
    // to the pass.
    QMap<int, ELEMENT_INFO> elements{{0, element({entry})}};
    const QImage image =
        m_page->getPreCutImage({{1, {entry}}}, 1, QStringLiteral("_ct_jc"), "#FFFFFF", "#000000", true, elements);
    QCOMPARE(image.size(), QSize(480, 480));
    const QRect box = drawnBox(image, Qt::white);
    // the pen's width reaches a pixel or two past the outline
    QVERIFY2(qAbs(box.left() - drawn.left()) <= 2 && qAbs(box.right() - drawn.right()) <= 2
                 && qAbs(box.top() - drawn.top()) <= 2 && qAbs(box.bottom() - drawn.bottom()) <= 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    // The centre is far from the outline, so blue here proves that the fill was drawn in the
    // entry's own colour.
    QCOMPARE(image.pixelColor(240, 240), QColor(Qt::blue));
}

void TestMakePagePreview::highlightFollowsThePass_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("toolCode");
    QTest::addColumn<QString>("toolColour");
    QTest::addColumn<QList<bool> >("lit");   // left, middle, right third of the picture
    // left: a base cut on top, a red pen below; middle: a print-then-cut
    // outline, a gold middle foil below; right: an engraving, a gold fine foil below
    QTest::newRow("base cut with outlines") << 1 << "_ct_jc" << "#000000" << QList<bool>{true, true, false};
    // A base cut lights _ct_pc outlines as well as _ct_jc, but the reverse does not hold: a _ct_pc
    // pass leaves the base cut dark.
    QTest::newRow("outline alone") << 1 << "_ct_pc" << "#000000" << QList<bool>{false, true, false};
    QTest::newRow("engraving leaves outlines") << 1 << "_ct_dk" << "#000000" << QList<bool>{false, false, true};
    // The pen is made from Qt::red, whose name Qt writes in lower case as #ff0000, so this row
    // passes only if the colours are compared without regard to case.
    QTest::newRow("red pen, any case") << 0 << "_ct_hb" << "#FF0000" << QList<bool>{true, false, false};
    QTest::newRow("middle foil of that colour") << 1 << "FoilTransferMid" << "#FFD700"
                                                << QList<bool>{false, true, false};
    // The foil type matches the shape in the right third but the colour does not, so nothing may
    // light up. Type and colour must both agree.
    QTest::newRow("fine foil of another colour") << 1 << "FoilTransferMin" << "#00ff00"
                                                 << QList<bool>{false, false, false};
}

void TestMakePagePreview::highlightFollowsThePass()
{
    QFETCH(int, toolType);
    QFETCH(QString, toolCode);
    QFETCH(QString, toolColour);
    QFETCH(QList<bool>, lit);
    // The margin widens the print-then-cut outline in the middle. At a scale of 460 / 500 = 0.92
    // the 2 mm come to about 5 pixels a side, so the outline stays inside its third.
    setMargin(2, QStringLiteral("mm"), kT8);
    PATH_INFO mid = toolPath(rectPath(200, 200, 100, 100), QStringLiteral("_ct_vav"), QColor("#ffd700"));
    // The ft-style attribute tells the two foils apart, as both have the cut type _ct_vav: FN is
    // the one FoilTransferMid lights and FM the one meant by FoilTransferMin.
    mid.elementData.attributes.insert(QStringLiteral("ft-style"), QStringLiteral("FN"));
    PATH_INFO fine = toolPath(rectPath(400, 200, 100, 100), QStringLiteral("_ct_vav"), QColor("#ffd700"));
    fine.elementData.attributes.insert(QStringLiteral("ft-style"), QStringLiteral("FM"));
    // The keys correspond to toolType in the rows: pens under 0, the other tools under 1. The
    // shapes span 500 x 300 units, so at 0.92 the three columns start near x = 10, 194 and 378,
    // each well inside its own third of 160 pixels.
    const QMap<int, QList<PATH_INFO> > paths{
        {0, {toolPath(rectPath(0, 200, 100, 100), QStringLiteral("_ct_hb"), Qt::red),
             toolPath(rectPath(0, 0, 30, 30), QStringLiteral("_ct_hb"), Qt::blue)}},
        {1,
         {toolPath(rectPath(0, 0, 100, 100), QStringLiteral("_ct_jc")),
          toolPath(rectPath(200, 0, 100, 100), QStringLiteral("_ct_pc")),
          toolPath(rectPath(400, 0, 100, 100), QStringLiteral("_ct_dk")), mid, fine}}};
    const QImage image = m_page->getPreCutImage(paths, toolType, toolCode, "#FFFFFF", toolColour, false, {});
    QVERIFY(!image.isNull());
    for (int third = 0; third < 3; ++third) {
        // An outline 92 pixels square has some 360 pixels, so a threshold of 100 separates a lit
        // third from a few stray blended ones.
        const int count = countHighlight(image, third * 160, third * 160 + 160);
        QVERIFY2((count > 100) == lit.at(third), qPrintable(QStringLiteral("third %1: %2").arg(third).arg(count)));
    }
}

void TestMakePagePreview::outlineWidensByTheMargin_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("width");   // the highlighted outline, pixels
    // scale 460 / 1000 (the base cut's box): 100 units and a margin on each side
    QTest::newRow("no margin") << kT8 << "mm" << 46;
    // 2 mm is about 5.67 units at 72 units to the inch, on both sides: 111.3 * 0.46 = 51.
    QTest::newRow("2 mm") << kT8 << "mm" << 51;
    // The same number in the other unit: 2 cm is about 56.7 units a side, and 213.4 * 0.46 = 98.
    // This fails if the unit is ignored.
    QTest::newRow("2 cm") << kT8 << "cm" << 98;
    // a T7 that does not cut inner outlines reads the outer outline back
    QTest::newRow("2 mm, T7 outer outline only") << kT7 << "mm" << 51;
}

void TestMakePagePreview::outlineWidensByTheMargin()
{
    QFETCH(QString, series);
    QFETCH(QString, unit);
    QFETCH(int, width);
    useSeries(series);
    // The row's name is also an input: the row called "no margin" gets 0 and the others get 2, so
    // renaming it changes the test. Comparing with a QLatin1String compares the text; two plain
    // char pointers would compare addresses.
    setMargin(QTest::currentDataTag() == QLatin1String("no margin") ? 0 : 2, unit, series);
    Kalvo::KLConfigManager::instance()->setInternalOutlineCutFlag(KLAccountManager::Instance()->getAccountId(), series,
                                                                 series != kT7);
    // The large square fixes the scale. The outline sits in its middle and even with 2 cm added
    // reaches only from about 393 to 607, so widening it cannot change the fit. The square is not
    // part of the _ct_pc pass and stays out of highlightBox().
    const QMap<int, QList<PATH_INFO> > paths{
        {1, {toolPath(rectPath(0, 0, 1000, 1000), QStringLiteral("_ct_yw")),
             toolPath(rectPath(450, 450, 100, 100), QStringLiteral("_ct_pc"))}}};
    const QImage image = m_page->getPreCutImage(paths, 1, QStringLiteral("_ct_pc"), "#FFFFFF", "#000000", false, {});
    const QRect lit = highlightBox(image);
    QVERIFY2(qAbs(lit.width() - width) <= 3, qPrintable(QString::number(lit.width())));
    // The centre must not move, so the margin has been added evenly to the left and the right.
    QVERIFY(qAbs(lit.center().x() - 240) <= 2);
}

void TestMakePagePreview::plainPreviewLeavesTheContentReport()
{
    PATH_INFO entry = toolPath(rectPath(0, 0, 100, 100), QStringLiteral("_ct_jc"));
    entry.elementData.goodsInfo = {GoodsInfo{QStringLiteral("shape-7"), 3}};
    const QMap<int, QList<PATH_INFO> > paths{{1, {entry}}};
    // The flag asks for one report. The plain picture has to leave it set and the highlighted one
    // uses it up, so the order of the two calls below matters.
    m_page->m_bReportCutContent = true;

    const QImage plain = m_page->getPreCutImage(paths, 1, QStringLiteral("_ct_jc"), "#FFFFFF", "#000000", true, {});
    QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::white));   // no dimming
    QCOMPARE(countHighlight(plain), 0);
    QVERIFY(m_page->m_bReportCutContent);
    QVERIFY(!CutReportContext::toJson().contains(QStringLiteral("cut_content")));

    const QImage lit = m_page->getPreCutImage(paths, 1, QStringLiteral("_ct_jc"), "#FFFFFF", "#000000", false, {});
    // The mat is dimmed to four fifths: 255 * 0.8 = 204.
    QVERIFY(near(lit.pixelColor(0, 0), QColor(204, 204, 204), 2));
    QVERIFY(countHighlight(lit) > 100);
    QVERIFY(!m_page->m_bReportCutContent);
    // The entry is a string that holds compact JSON, not a JSON object, so the order of the keys
    // and the lack of spaces count in this comparison.
    QCOMPARE(CutReportContext::toJson().value(QStringLiteral("cut_content")).toArray(),
             QJsonArray{QStringLiteral("{\"id\":\"shape-7\",\"type\":\"形状\"}")});
}

void TestMakePagePreview::emptyMatGivesAPlainPicture()
{
    const QImage image = m_page->getPreCutImage({}, 1, QStringLiteral("_ct_jc"), "#336699", "#000000", true, {});
    QCOMPARE(image.size(), QSize(480, 480));
    // With a tolerance of 0 every pixel must have exactly the mat's colour.
    QCOMPARE(countColour(image, QColor("#336699"), 0, -1, 0), 480 * 480);
}

void TestMakePagePreview::previewsAreShownInTurn()
{
    auto* card = new MaterSetWidget(m_page.get());
    card->setPlateData(PageTest::mat(QStringLiteral("General"), 32, 32));
    card->initWin();
    const PATH_INFO entry = filled(QRectF(0, 0, 100, 100), QStringLiteral("_ct_jc"), Qt::blue);
    card->setElementDatas({{0, element({entry})}}, false, false);
    // The card is filed under the same key as m_curIndex, and the path map holds the pass for tool
    // type 1, the type given to drawCutPathImage() below.
    m_page->m_materSetMap.insert(1, card);
    m_page->m_curIndex = 1;
    m_page->m_toolPathMap = {{1, {entry}}};
    // The spy has to be connected before the drawing starts, or the first picture could be missed.
    QSignalSpy shown(m_page.get(), &MakePageWindow::sig_updateCutImage);

    m_page->drawCutPathImage(1, QStringLiteral("_ct_jc"), QString(), QStringLiteral("#000000"));
    QCOMPARE(m_page->m_curToolType, QStringLiteral("_ct_jc"));
    // wait() succeeds only on a signal that arrives while it runs the event loop, so a picture
    // emitted inside drawCutPathImage() itself would not satisfy it.
    QVERIFY(shown.wait(5000));
    const QImage first = shown.last().at(0).value<QImage>();
    QVERIFY(countHighlight(first) > 100);   // the highlighted one first
    QVERIFY(shown.wait(3000));                       // a second later, the plain one
    const QImage second = shown.last().at(0).value<QImage>();
    QCOMPARE(countHighlight(second), 0);
    QCOMPARE(second.pixelColor(0, 0), QColor(Qt::white));   // no mat colour: white
}

void TestMakePagePreview::sheetCentreLineByPaper_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("line");
    QTest::newRow("A5") << "A5" << false;
    QTest::newRow("Letter") << "Letter" << true;
    QTest::newRow("A4") << "A4" << true;
}

void TestMakePagePreview::sheetCentreLineByPaper()
{
    QFETCH(QString, name);
    QFETCH(bool, line);
    STRUCT_PAPER_DATA paper = PageTest::paper(20, 14, name);
    paper.markInsets = QRectF(1, 1, 1, 1);
    // Both sizes measure 8 x 6, so the plate's size has to be found by its name.
    paper.paperSizes = {PageTest::size(8, 6, QStringLiteral("other")), PageTest::size(8, 6, QStringLiteral("short"))};
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 20, 14);
    plate.sizeName = QStringLiteral("short");
    // Starts from the opposite of the expected value, so the check fails if drawT8PcImage() leaves
    // the flag alone.
    m_page->m_bPcCenterLine = !line;
    const QImage sheet = m_page->drawT8PcImage({{}}, {plate}, paper);
    // The sheet has 4 pixels to a unit and kU units to a centimetre; the products are cut down to
    // whole pixels, not rounded.
    QCOMPARE(sheet.size(), QSize(int(20 * kU * 4), int(14 * kU * 4)));
    QCOMPARE(m_page->m_bPcCenterLine, line);
    QCOMPARE(m_page->pcCenterLine(), line);
    // the dashed line runs down the middle, its first dash from the top
    const int middle = int(10 * kU * 4);
    QCOMPARE(near(sheet.pixelColor(middle, 10), Qt::black, 80), line);
    // the size frame at the mark insets, 8 cm wide
    const int frameTop = int((kU + 1) * 4);
    QVERIFY(near(sheet.pixelColor(int(2 * kU * 4), frameTop), Qt::black, 80));
    QCOMPARE(sheet.pixelColor(5, 5), QColor(Qt::white));
}

void TestMakePagePreview::sheetPrintsOnlyOutlines()
{
    STRUCT_PAPER_DATA paper = PageTest::paper(20, 14, QStringLiteral("Letter"));
    const ELEMENT_INFO printed = element({filled(QRectF(kU, kU, 2 * kU, 2 * kU), QStringLiteral("_ct_pc"), Qt::red)});
    const ELEMENT_INFO cut = element({filled(QRectF(5 * kU, kU, 2 * kU, 2 * kU), QStringLiteral("_ct_jc"), Qt::blue),
                                      filled(QRectF(9 * kU, kU, 2 * kU, 2 * kU), QStringLiteral("_ct_hb"), Qt::green)});
    // The right cut type but invisible, so visibility is tested apart from the type. The four
    // squares start at 1, 5, 9 and 13 cm and are 2 cm wide; none covers another.
    ELEMENT_INFO hidden = element({filled(QRectF(13 * kU, kU, 2 * kU, 2 * kU), QStringLiteral("_ct_pc"), Qt::magenta)});
    hidden.isVisible = false;
    const QImage sheet = m_page->drawT8PcImage({{{0, printed}, {1, cut}, {2, hidden}}},
                                               {PageTest::mat(QStringLiteral("General"), 20, 14)}, paper);
    QVERIFY(countColour(sheet, Qt::red, 0, -1, 10) > 1000);
    // The wider tolerance makes the zero stricter, as it would also catch slightly blended pixels
    // of these colours.
    QCOMPARE(countColour(sheet, Qt::blue, 0, -1, 60), 0);
    QCOMPARE(countColour(sheet, Qt::green, 0, -1, 60), 0);
    QCOMPARE(countColour(sheet, Qt::magenta, 0, -1, 60), 0);
}

void TestMakePagePreview::sheetPenLikeTheMatPrintsWhite()
{
    STRUCT_PAPER_DATA paper = PageTest::paper(20, 14, QStringLiteral("Letter"));
    const auto outline = [](const QString& stroke) {
        PATH_INFO entry = toolPath(rectPath(kU, kU, 4 * kU, 4 * kU), QStringLiteral("_ct_pc"));
        // The outline was a pen drawing before it became print-then-cut, and its stroke colour and
        // width come as attributes. It has no fill, so the counts below see just the stroke.
        entry.preCutType = QStringLiteral("_ct_hb");
        entry.elementData.attributes.insert(QStringLiteral("stroke"), stroke);
        entry.elementData.attributes.insert(QStringLiteral("stroke-width"), QStringLiteral("3"));
        return element({entry});
    };
    const STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 20, 14);   // inner #A6A6A6
    const QImage grey = m_page->drawT8PcImage({{{0, outline(QStringLiteral("#A6A6A6"))}}}, {plate}, paper);
    const QImage dark = m_page->drawT8PcImage({{{0, outline(QStringLiteral("#202020"))}}}, {plate}, paper);
    QCOMPARE(countColour(grey, QColor("#A6A6A6"), 0, -1, 30), 0);
    // The tolerance of 30 keeps pure black out, which is 32 away from #202020 in each channel.
    // Black marks on the sheet therefore cannot make up the count.
    QVERIFY(countColour(dark, QColor("#202020"), 0, -1, 30) > 1000);
}

void TestMakePagePreview::sheetWithoutItsSizeStillPrints()
{
    STRUCT_PAPER_DATA paper = PageTest::paper(20, 14, QStringLiteral("Letter"));
    paper.markInsets = QRectF(1, 1, 1, 1);
    paper.paperSizes = {PageTest::size(8, 6, QStringLiteral("short"))};
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 20, 14, QRectF(0.5, 0.5, 0.5, 0.5));
    // No paper size has this name. The flag set to true below must then be cleared by the drawing,
    // while the print itself still has to appear.
    plate.sizeName = QStringLiteral("long");
    m_page->m_bPcCenterLine = true;
    const ELEMENT_INFO printed =
        element({filled(QRectF(0.5 * kU, 0.5 * kU, 2 * kU, 2 * kU), QStringLiteral("_ct_pc"), Qt::red)});
    const QImage sheet = m_page->drawT8PcImage({{{0, printed}}}, {plate}, paper);
    QVERIFY(!m_page->m_bPcCenterLine);
    QCOMPARE(countColour(sheet, Qt::black, 0, -1, 80), 0);   // no frame, no marker, no line
    // placed at the mark insets less the mat's borders: its corner at 1 cm
    QCOMPARE(sheet.pixelColor(int(kU * 4) + 8, int(kU * 4) + 8), QColor(Qt::red));
    // Eight pixels, or two units, to either side of the corner: red within and white without pin
    // the position down. In centimetres it is 1 (inset) - 0.5 (border) + 0.5 (the shape's own
    // offset) = 1.
    QCOMPARE(sheet.pixelColor(int(kU * 4) - 8, int(kU * 4) - 8), QColor(Qt::white));
}

void TestMakePagePreview::sheetOfAnUnusablePaperIsNull_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("no size") << 0.0 << 0.0;
    QTest::newRow("negative") << -20.0 << 14.0;
    // NaN makes every ordered comparison false, so a check such as "width <= 0" would let it
    // through.
    QTest::newRow("not a number") << qQNaN() << 14.0;
    QTest::newRow("infinite") << 20.0 << qInf();
    // Finite and positive, yet at 4 pixels to a unit it would need more than a million pixels a
    // side.
    QTest::newRow("a hundred metres") << 10000.0 << 10000.0;
}

void TestMakePagePreview::sheetOfAnUnusablePaperIsNull()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QVERIFY(m_page->drawT8PcImage({{}}, {PageTest::mat(QStringLiteral("General"), 20, 14)},
                                  PageTest::paper(width, height))
                .isNull());
}

// The class is declared in a .cpp file, so the moc output has to be included after it for its
// meta-object to be built.
FERROW_TEST_MAIN(TestMakePagePreview)
#include "tst_makepagepreview.moc"
