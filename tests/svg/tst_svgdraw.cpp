// Canvas painting by cut type, checked pixel by pixel, and the outlines of
// merge elements.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelementmerge.h"
#include "svgelementrect.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include <QImage>
#include <QPainter>

namespace {

// A document whose zoom the test chooses.
class ZoomDocument : public CSVGDocument
{
public:
    // This changes only the document's own scale. The scaling of the painter is the zoom argument
    // of paint(), so a test of a zoomed view has to give both the same number, as the tests with
    // scale 2 and zoom 2.0 do.
    void setScale(double scale) { m_dScale = scale; }
};

// The geometry goes in as attribute text, then the extra attributes, then the rect joins its
// parent, and the outline is built last. Callers may still change attributes on the returned shape
// afterwards.
CSVGElementShape* addRect(CSVGDocument& doc, CSVGElement* parent, float x, float y, float w, float h,
                          std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> attributes = {})
{
    CSVGElement* rect = doc.CreateElement(L"rect");
    // std::to_wstring writes six decimals, so 10.5f becomes 10.500000. The whole and half numbers
    // used in these tests come through without rounding.
    rect->SetAttribute(L"x", std::to_wstring(x), true);
    rect->SetAttribute(L"y", std::to_wstring(y), true);
    rect->SetAttribute(L"width", std::to_wstring(w), true);
    rect->SetAttribute(L"height", std::to_wstring(h), true);
    for (const auto& [name, value] : attributes)
        rect->SetAttribute(name, value, true);
    parent->AppendChild(rect, true, false);
    auto* shape = dynamic_cast<CSVGElementShape*>(rect);
    shape->BuildPath();   // as loading does: the outline exists before a merge reads it
    return shape;
}

// The type picks the operation. The tests here use 2 for union, 3 for subtraction, 4 for
// intersection, 5 for exclusive or and 6 for attaching without a boolean operation. The merge
// starts without sources; they are the children added to it later, and their order matters for
// type 3.
CSVGElementMerge* addMerge(CSVGDocument& doc, CSVGElement* parent, int type)
{
    auto* merge = dynamic_cast<CSVGElementMerge*>(doc.CreateElement(L"merge"));
    merge->SetMergeType(type);
    parent->AppendChild(merge, true, false);
    return merge;
}

// Paints the root's children as the document does, in a painter scaled by zoom.
QImage paint(CSVGDocument& doc, double zoom = 1.0, QSize size = QSize(240, 120))
{
    QImage image(size, QImage::Format_ARGB32);
    // QImage memory starts uninitialised, so it is cleared first. From here on, alpha 0 at a pixel
    // means that nothing was painted there, which is what blank() and the alpha checks depend on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Document coordinates become pixels through this scaling alone: at zoom 2 a rect edge at x =
    // 10 lands on pixel 20. Pixel positions in the zoomed tests are therefore twice the document
    // ones.
    painter.scale(zoom, zoom);
    CSVGMatrix view;
    auto* root = dynamic_cast<CSVGElementShape*>(doc.GetSvgRoot());
    root->Draw(&painter, &view);
    // The painter has to let go of the image before the image is handed back.
    painter.end();
    return image;
}

// The match is exact and needs full opacity, so an edge pixel blended by antialiasing does not
// count. Tests probe pixels well inside a fill or a stroke, or count many of them.
bool isColour(QRgb pixel, QColor colour)
{
    return qAlpha(pixel) == 255 && qRed(pixel) == colour.red() && qGreen(pixel) == colour.green()
           && qBlue(pixel) == colour.blue();
}

// Any alpha above zero ends the search, so even a faint trace of an outline makes the image not
// blank.
bool blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// Runs of opaque pixels along one row, as (length) list, on then off alternately.
QList<int> runs(const QImage& image, int row, int from, int to)
{
    // The first run takes the state of the pixel at from, whether on or off, and any alpha above
    // zero counts as on. The lengths add up to to - from: pixels on, on, off, on give 2, 1, 1.
    QList<int> out;
    bool on = qAlpha(image.pixel(from, row)) != 0;
    int length = 0;
    for (int x = from; x < to; ++x) {
        const bool now = qAlpha(image.pixel(x, row)) != 0;
        if (now == on) {
            ++length;
        } else {
            out << length;
            on = now;
            length = 1;
        }
    }
    // The loop writes a run only when the state flips, so the one still open at the end is added
    // here. It is usually cut short by the end of the range.
    out << length;
    return out;
}

QRectF box(const QPainterPath& path)
{
    return path.boundingRect();
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to supply the
// rows for the slot of the same name. Each test builds its own document, so no state passes from
// one to the next.
class TestSvgDraw : public QObject
{
    Q_OBJECT
private slots:
    void basicCutIsFilledAndOutlinedOneScreenPixel();
    void penDrawingIsStrokedInItsOwnColourWithoutFill();
    void printCutFromGuideIsFilledGreyWithoutOutline();
    void hiddenElementsPaintNothing_data();
    void hiddenElementsPaintNothing();
    void embossingDashesFollowTheZoom();
    void useOfItselfPaintsNothing();
    void cyclicUsesPaintWithoutEndlessRecursion();
    void gradientFillPaintsForAnyCutType_data();
    void gradientFillPaintsForAnyCutType();
    void guideLineIsTealAndUnfilled();
    void clipPathsOfElementAndGroupBothApply();
    void textIsFilledForBasicCutAndOutlinedForPen();
    void attachMergePaintsItsChildrenAndSelectedBooleanMergeNothing();
    void unifyMergesOverlappingSources();
    void hiddenSourceLeavesBuildButNotOnDemandOutline();
    void subtractFollowsChildOrder();
    void xorFoldsInBalancedHalves();
    void attachKeepsSourcesSideBySide();
    void unknownMergeTypeGivesEmptyOutline_data();
    void unknownMergeTypeGivesEmptyOutline();
    void booleanMergePassesFillToItsSources();
    void mergeBuildFreezesSourceOutlines();
    void mergeRebuildsOnlyWhenASourceChanges();
    void outlineWidthAtZoomTwo_data();
    void outlineWidthAtZoomTwo();
    void mergeKeepsItsOutlineUntilSourcesChange();
};

void TestSvgDraw::basicCutIsFilledAndOutlinedOneScreenPixel()
{
    ZoomDocument doc;
    doc.setScale(2);
    addRect(doc, doc.GetSvgRoot(), 10, 10, 40, 40,
            {{L"fill", L"#ff0000"}, {L"stroke", L"#0000ff"}, {L"ctype", L"_ct_jc"}});
    const QImage image = paint(doc, 2.0);
    // Pixel (60, 60) is document point (30, 30), the middle of the rect.
    QVERIFY(isColour(image.pixel(60, 60), Qt::red));
    // the 1/scale outline is one device pixel wide at zoom 2, black
    const bool edge = isColour(image.pixel(20, 60), Qt::black) || isColour(image.pixel(19, 60), Qt::black);
    // The outline is centred on the boundary between pixels 19 and 20, so rounding may put it in
    // either column. Pixels 22 and 17 below bound its width on both sides. The blue stroke
    // attribute plays no part for this cut type.
    QVERIFY(edge);
    QVERIFY(!isColour(image.pixel(22, 60), Qt::black));
    QCOMPARE(qAlpha(image.pixel(17, 60)), 0);
}

void TestSvgDraw::penDrawingIsStrokedInItsOwnColourWithoutFill()
{
    ZoomDocument doc;
    addRect(doc, doc.GetSvgRoot(), 10, 10, 40, 40,
            {{L"fill", L"#ff0000"}, {L"stroke", L"#0000ff"}, {L"stroke-width", L"3"}, {L"ctype", L"_ct_hb"}});
    const QImage image = paint(doc);
    QCOMPARE(qAlpha(image.pixel(30, 30)), 0);
    // A stroke of 3 centred on x = 10 reaches from 8.5 to 11.5, so pixel 10 is wholly covered and
    // shows pure blue. The same holds for the top edge on the next line.
    QVERIFY(isColour(image.pixel(10, 30), Qt::blue));
    QVERIFY(isColour(image.pixel(30, 10), Qt::blue));
}

void TestSvgDraw::printCutFromGuideIsFilledGreyWithoutOutline()
{
    ZoomDocument doc;
    addRect(doc, doc.GetSvgRoot(), 10, 10, 40, 40,
            {{L"fill", L"#ff0000"}, {L"stroke", L"#0000ff"}, {L"ctype", L"_ct_pc"}, {L"pre-ctype", L"_ct_yd"}});
    const QImage image = paint(doc);
    QVERIFY(isColour(image.pixel(30, 30), QColor(0x49, 0x49, 0x49)));
    // Pixel 10 is the first column inside the fill. An outline in another colour would show here,
    // while pixels 8 and 51 below would catch one that spreads outside the shape.
    QVERIFY(isColour(image.pixel(10, 30), QColor(0x49, 0x49, 0x49)));
    QCOMPARE(qAlpha(image.pixel(8, 30)), 0);
    QCOMPARE(qAlpha(image.pixel(51, 30)), 0);
}

void TestSvgDraw::hiddenElementsPaintNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("display none") << "self" << "display" << "none";
    QTest::newRow("hidden") << "self" << "visibility" << "hidden";
    QTest::newRow("inside hidden group") << "group" << "visibility" << "hidden";
    QTest::newRow("inside group without display") << "group" << "display" << "none";
}

void TestSvgDraw::hiddenElementsPaintNothing()
{
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(QString, value);
    ZoomDocument doc;
    CSVGElement* group = doc.CreateElement(L"g");
    doc.GetSvgRoot()->AppendChild(group, true, false);
    CSVGElementShape* rect =
        addRect(doc, group, 10, 10, 40, 40, {{L"fill", L"#ff0000"}, {L"stroke", L"#000000"}, {L"ctype", L"_ct_jc"}});
    // This is the control: the rect paints before the attribute is set, so the blank image
    // afterwards can only come from that attribute. In the group rows it is set on the parent and
    // has to reach the rect from there.
    QVERIFY(!blank(paint(doc)));
    (where == "self" ? static_cast<CSVGElement*>(rect) : group)
        ->SetAttribute(name.toStdWString(), value.toStdWString(), true);
    QVERIFY(blank(paint(doc)));
}

void TestSvgDraw::embossingDashesFollowTheZoom()
{
    ZoomDocument doc;
    doc.setScale(2);
    // The half-pixel offset puts the centre of a one pixel line at 10.5, the middle of pixel row
    // 10, so the line fills that row instead of straddling two. Only the document scale is 2 here;
    // the painter stays at 1.
    addRect(doc, doc.GetSvgRoot(), 10.5f, 10.5f, 200, 50,
            {{L"fill", L"#ff0000"}, {L"stroke", L"#ff0000"}, {L"ctype", L"_ct_yw"}});
    const QImage image = paint(doc, 1.0, QSize(240, 80));
    // top edge: dashes of 40 and gaps of 20 pen widths, pen width 1, black
    const QList<int> row = runs(image, 10, 11, 200);
    // The first run begins part way along the edge and the last is cut by the range. At least five
    // runs are needed for runs 1 to 3 to be whole.
    QVERIFY2(row.size() >= 5, qPrintable(QString::number(row.size())));
    for (int i = 1; i < 4; ++i) {
        // Run 0 is a dash, so odd runs are gaps of 20 and even ones dashes of 40. Two pixels of
        // slack allow for rounding at the dash ends.
        const int expected = i % 2 == 0 ? 40 : 20;
        QVERIFY2(qAbs(row[i] - expected) <= 2, qPrintable(QStringLiteral("run %1 is %2").arg(i).arg(row[i])));
    }
    QVERIFY(isColour(image.pixel(12, 10), Qt::black));
    QCOMPARE(qAlpha(image.pixel(30, 30)), 0);   // embossing is never filled
}

void TestSvgDraw::useOfItselfPaintsNothing()
{
    ZoomDocument doc;
    CSVGElement* use = doc.CreateElement(L"use");
    use->SetAttribute(L"id", L"self_use", true);
    // The reference leads straight back to the element itself. Drawing has to stop there;
    // following it blindly would never return.
    use->SetAttribute(L"href", L"#self_use", true);
    doc.GetSvgRoot()->AppendChild(use, true, false);
    QVERIFY(blank(paint(doc)));

    // a use of a rect kept in defs paints the rect
    CSVGElement* defs = doc.CreateElement(L"defs");
    doc.GetSvgRoot()->AppendChild(defs, true, false);
    addRect(doc, defs, 10, 10, 20, 20, {{L"fill", L"#ff0000"}, {L"ctype", L"_ct_jc"}, {L"id", L"target"}});
    // The use still points at itself and the rect sits in defs, so neither gives any paint yet.
    // This shows that the red pixel below comes through the use and not from the rect directly.
    QVERIFY(blank(paint(doc)));
    // The same element is retargeted after it has already been painted twice, so neither the old
    // reference nor the broken loop may stick to it.
    use->SetAttribute(L"href", L"#target", true);
    QVERIFY(isColour(paint(doc).pixel(20, 20), Qt::red));
}

void TestSvgDraw::cyclicUsesPaintWithoutEndlessRecursion()
{
    ZoomDocument doc;
    // two uses that show each other
    CSVGElement* first = doc.CreateElement(L"use");
    first->SetAttribute(L"id", L"use_a", true);
    first->SetAttribute(L"href", L"#use_b", true);
    CSVGElement* second = doc.CreateElement(L"use");
    second->SetAttribute(L"id", L"use_b", true);
    second->SetAttribute(L"href", L"#use_a", true);
    doc.GetSvgRoot()->AppendChild(first, true, false);
    doc.GetSvgRoot()->AppendChild(second, true, false);
    // Neither use leads to a shape, so besides blankness this checks that the draw returns at all.
    QVERIFY(blank(paint(doc)));

    // a use inside the group it shows still lets the group's rect paint
    CSVGElement* group = doc.CreateElement(L"g");
    group->SetAttribute(L"id", L"outer", true);
    doc.GetSvgRoot()->AppendChild(group, true, false);
    addRect(doc, group, 10, 10, 20, 20, {{L"fill", L"#ff0000"}, {L"ctype", L"_ct_jc"}});
    CSVGElement* inner = doc.CreateElement(L"use");
    inner->SetAttribute(L"id", L"inner_use", true);
    inner->SetAttribute(L"href", L"#outer", true);
    group->AppendChild(inner, true, false);
    // Drawing goes from the group to its rect and then to the inner use, which leads back to the
    // group. The loop must be cut there without dropping the rect, which belongs to the group
    // itself.
    QVERIFY(isColour(paint(doc).pixel(20, 20), Qt::red));
}

void TestSvgDraw::gradientFillPaintsForAnyCutType_data()
{
    // A plain fill is not painted for the pen type, as
    // penDrawingIsStrokedInItsOwnColourWithoutFill shows. A gradient fill has to appear for all of
    // these rows.
    QTest::addColumn<QString>("ctype");
    QTest::newRow("basic cut") << "_ct_jc";
    QTest::newRow("pen") << "_ct_hb";
    QTest::newRow("engraving") << "_ct_dk";
}

void TestSvgDraw::gradientFillPaintsForAnyCutType()
{
    QFETCH(QString, ctype);
    ZoomDocument doc;
    CSVGElement* defs = doc.CreateElement(L"defs");
    doc.GetSvgRoot()->AppendChild(defs, true, false);
    CSVGElement* gradient = doc.CreateElement(L"linearGradient");
    gradient->SetAttribute(L"id", L"g", true);
    defs->AppendChild(gradient, true, false);
    // Both stops have the same colour, so the result is pure green at any position and does not
    // depend on how the gradient is laid out or interpolated.
    for (const wchar_t* offset : {L"0", L"1"}) {
        CSVGElement* stop = doc.CreateElement(L"stop");
        stop->SetAttribute(L"offset", offset, true);
        stop->SetAttribute(L"stop-color", L"#00ff00", true);
        gradient->AppendChild(stop, false, false);
    }
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 10, 10, 40, 40,
                                     {{L"fill", L"url(#g)"}, {L"ctype", ctype.toStdWString().c_str()}});
    // An SVG gradient without gradientUnits is measured in the bounding box of the filled shape,
    // so the box is brought up to date before painting.
    rect->UpdateBBox();
    const QImage image = paint(doc);
    QVERIFY2(isColour(image.pixel(30, 30), Qt::green), qPrintable(QString::number(image.pixel(30, 30), 16)));
}

void TestSvgDraw::guideLineIsTealAndUnfilled()
{
    ZoomDocument doc;
    addRect(doc, doc.GetSvgRoot(), 10.5f, 10.5f, 40, 40, {{L"fill", L"#ff0000"}, {L"ctype", L"_ct_yd"}});
    const QImage image = paint(doc);
    // The top edge at y = 10.5 runs through the middle of pixel row 10, so the colour can be
    // compared exactly. The red fill must be ignored, as the next line checks.
    QVERIFY(isColour(image.pixel(30, 10), QColor(26, 153, 162)));
    QCOMPARE(qAlpha(image.pixel(30, 30)), 0);
}

void TestSvgDraw::clipPathsOfElementAndGroupBothApply()
{
    ZoomDocument doc;
    CSVGElement* defs = doc.CreateElement(L"defs");
    doc.GetSvgRoot()->AppendChild(defs, true, false);
    // Each clip is 100 high and starts at y = 0, so it covers the rect's full height and only the
    // x ranges decide what shows.
    const auto addClip = [&](const wchar_t* id, float x, float w) {
        CSVGElement* clip = doc.CreateElement(L"clipPath");
        clip->SetAttribute(L"id", id, true);
        defs->AppendChild(clip, true, false);
        addRect(doc, clip, x, 0, w, 100);
    };
    // The left clip spans x 0 to 60 and the right one 40 to 240. With both applied, the rect from
    // 10 to 110 shows only between 40 and 60.
    addClip(L"left", 0, 60);
    addClip(L"right", 40, 200);
    CSVGElement* group = doc.CreateElement(L"g");
    group->SetAttribute(L"clip-path", L"url(#right)", true);
    doc.GetSvgRoot()->AppendChild(group, true, false);
    addRect(doc, group, 10, 10, 100, 40,
            {{L"fill", L"#ff0000"}, {L"ctype", L"_ct_jc"}, {L"clip-path", L"url(#left)"}});
    const QImage image = paint(doc);
    QCOMPARE(qAlpha(image.pixel(20, 30)), 0);    // outside the group's clip
    QVERIFY(isColour(image.pixel(50, 30), Qt::red));
    QCOMPARE(qAlpha(image.pixel(80, 30)), 0);    // outside the element's clip
}

void TestSvgDraw::textIsFilledForBasicCutAndOutlinedForPen()
{
    ZoomDocument doc;
    auto* text = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
    text->SetAttribute(L"id", L"t1", false);
    text->SetAttribute(L"font-size", L"80", false);
    text->SetAttribute(L"x", L"10", false);
    text->SetAttribute(L"y", L"90", false);
    text->SetAttribute(L"fill", L"#ff0000", false);
    text->SetAttribute(L"stroke", L"#0000ff", false);
    // U+2588 is the full block character, which gives a large solid area. The exact glyph position
    // depends on the font, so the test counts pixels of a colour instead of probing fixed points.
    text->SetText(L"\u2588\u2588", false);
    doc.GetSvgRoot()->AppendChild(text, true, false);
    // The layout is done once, before any painting. The later switch from one cut type to the
    // other changes only how the same text is painted.
    text->UpdateLayoutTransform(false);
    text->SetAttribute(L"ctype", L"_ct_jc", true);
    const auto count = [](const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += isColour(image.pixel(x, y), colour) ? 1 : 0;
        return n;
    };
    const QImage cut = paint(doc);
    QVERIFY2(count(cut, Qt::red) > 100, qPrintable(QString::number(count(cut, Qt::red))));
    // The stroke attribute is blue, but a basic cut does not use it for its outline. For the pen
    // the roles swap: no red fill, and blue strokes.
    QCOMPARE(count(cut, Qt::blue), 0);
    text->SetAttribute(L"ctype", L"_ct_hb", true);
    const QImage pen = paint(doc);
    QCOMPARE(count(pen, Qt::red), 0);
    QVERIFY(count(pen, Qt::blue) > 20);
}

void TestSvgDraw::attachMergePaintsItsChildrenAndSelectedBooleanMergeNothing()
{
    {
        ZoomDocument doc;
        // Fill and cut type are set on the children here, not on the merge, and each child has to
        // keep its own colour.
        CSVGElementMerge* attach = addMerge(doc, doc.GetSvgRoot(), 6);
        addRect(doc, attach, 10, 10, 20, 20, {{L"fill", L"#ff0000"}, {L"ctype", L"_ct_jc"}});
        addRect(doc, attach, 60, 10, 20, 20, {{L"fill", L"#00ff00"}, {L"ctype", L"_ct_jc"}});
        const QImage image = paint(doc);
        QVERIFY(isColour(image.pixel(20, 20), Qt::red));
        QVERIFY(isColour(image.pixel(70, 20), Qt::green));
    }
    ZoomDocument doc;
    // The first rect spans x 10 to 70 and the second 40 to 100, so what remains is x 10 to 40.
    // Pixel 20 lies in it and pixel 60 does not.
    CSVGElementMerge* subtract = addMerge(doc, doc.GetSvgRoot(), 3);
    addRect(doc, subtract, 10, 10, 60, 20);
    addRect(doc, subtract, 40, 0, 60, 40);
    subtract->SetAttribute(L"fill", L"#ff0000", true);
    subtract->SetAttribute(L"ctype", L"_ct_jc", true);
    // painting uses the outline as the last bound update built it
    subtract->GetPainterPath();
    const QImage image = paint(doc);
    QVERIFY(isColour(image.pixel(20, 20), Qt::red));
    QCOMPARE(qAlpha(image.pixel(60, 20)), 0);   // the second source is cut away
    subtract->SetSelected(true);
    QVERIFY(blank(paint(doc)));
}

void TestSvgDraw::unifyMergesOverlappingSources()
{
    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), 2);
    addRect(doc, merge, 0, 0, 20, 20);
    addRect(doc, merge, 10, 10, 20, 20);
    const QPainterPath path = merge->GetPainterPath();
    // The squares span 0 to 20 and 10 to 30, so their union has a box of 30 by 30 with two empty
    // corners. The point (25, 5) lies in such a corner: inside the box but in neither square.
    QCOMPARE(box(path), QRectF(0, 0, 30, 30));
    QVERIFY(path.contains(QPointF(25, 25)));
    QVERIFY(!path.contains(QPointF(25, 5)));
    // one contour: the outline does not cross itself inside the overlap
    QCOMPARE(path.toSubpathPolygons().size(), 1);
}

void TestSvgDraw::hiddenSourceLeavesBuildButNotOnDemandOutline()
{
    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), 2);
    addRect(doc, merge, 0, 0, 20, 20);
    CSVGElementShape* hidden = addRect(doc, merge, 10, 10, 20, 20);
    hidden->SetAttribute(L"visibility", L"hidden", true);
    // The two getters treat visibility differently: GetPainterPath() leaves the hidden square out,
    // while GetOutlinePath() still counts it and reaches 30.
    QCOMPARE(box(merge->GetPainterPath()), QRectF(0, 0, 20, 20));
    QCOMPARE(box(merge->GetOutlinePath()), QRectF(0, 0, 30, 30));
}

void TestSvgDraw::subtractFollowsChildOrder()
{
    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), 3);
    addRect(doc, merge, 0, 0, 30, 10);                            // A
    addRect(doc, merge, 10, 0, 10, 10);                           // B cuts A's middle
    CSVGElementShape* c = addRect(doc, merge, 25, 0, 15, 10);     // C cuts A's right end
    // A spans x 0 to 30, B 10 to 20 and C 25 to 40, so A minus B minus C leaves 0 to 10 and 20 to
    // 25. The part of C beyond A, at 35, must not be added by the subtraction.
    QPainterPath path = merge->GetPainterPath();
    QVERIFY(path.contains(QPointF(5, 5)));
    QVERIFY(!path.contains(QPointF(15, 5)));
    QVERIFY(!path.contains(QPointF(27, 5)));
    QVERIFY(!path.contains(QPointF(35, 5)));

    // C first: C minus A minus B leaves C's part beyond A
    merge->RemoveChildNoDelete(c);
    merge->PrependChild(c, true, false);
    path = merge->GetPainterPath();
    QVERIFY(path.contains(QPointF(35, 5)));
    QVERIFY(!path.contains(QPointF(5, 5)));
    QVERIFY(!path.contains(QPointF(27, 5)));
}

void TestSvgDraw::xorFoldsInBalancedHalves()
{
    const auto square = [](double x, double y, double size) {
        QPainterPath path;
        path.addRect(x, y, size, size);
        return path;
    };
    const QPainterPath s0 = square(0, 0, 20), s1 = square(10, 0, 20), s2 = square(5, 5, 10), s3 = square(40, 0, 5);
    // This is the reference for exclusive or of two shapes: the union without the overlap. Shapes
    // that do not overlap need only the union.
    const auto pair = [](const QPainterPath& a, const QPainterPath& b) {
        const QPainterPath i = a.intersected(b);
        return i.isEmpty() ? a.united(b) : a.united(b).subtracted(i);
    };
    // Boolean path operations can leave tiny slivers, so paths are not compared element by
    // element. They count as equal when the box around everything that differs has an area below
    // 0.5.
    const auto same = [](const QPainterPath& a, const QPainterPath& b) {
        QPainterPath diff = a.subtracted(b).united(b.subtracted(a));
        const QRectF r = diff.boundingRect();
        return diff.isEmpty() || r.width() * r.height() < 0.5;
    };
    // Three paths split into the first two and the last, four into two pairs whose results are
    // then combined. In the four-path case s3 touches nothing, so the branch without overlap is
    // used as well.
    QVERIFY(same(CSVGElementMerge::XorPaths({s0, s1, s2}), pair(pair(s0, s1), s2)));
    QVERIFY(same(CSVGElementMerge::XorPaths({s0, s1, s2, s3}), pair(pair(s0, s1), pair(s2, s3))));
    QVERIFY(CSVGElementMerge::XorPaths({}).isEmpty());
    // A single path has nothing to combine with and comes back exactly as given, so plain equality
    // is enough here.
    QCOMPARE(CSVGElementMerge::XorPaths({s3}), s3);

    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), 5);
    addRect(doc, merge, 0, 0, 20, 20);
    addRect(doc, merge, 10, 0, 20, 20);
    // The squares span 0 to 20 and 10 to 30, so only 0 to 10 and 20 to 30 remain. The point at 15
    // lies in both and drops out.
    const QPainterPath path = merge->GetPainterPath();
    QVERIFY(path.contains(QPointF(5, 5)));
    QVERIFY(!path.contains(QPointF(15, 5)));
    QVERIFY(path.contains(QPointF(25, 5)));
}

void TestSvgDraw::attachKeepsSourcesSideBySide()
{
    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), 6);
    addRect(doc, merge, 0, 0, 20, 20);
    CSVGElement* group = doc.CreateElement(L"g");
    merge->AppendChild(group, true, false);
    // The second square sits one level down in a group, so the merge has to collect sources
    // through nested groups and not only from its direct children.
    addRect(doc, group, 10, 10, 20, 20);
    const QPainterPath path = merge->GetPainterPath();
    QCOMPARE(path.toSubpathPolygons().size(), 2);   // overlaps stay
    QCOMPARE(merge->GetOutlinePath().toSubpathPolygons().size(), 1);   // united on demand
}

void TestSvgDraw::unknownMergeTypeGivesEmptyOutline_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("0") << 0;
    QTest::newRow("9") << 9;
    QTest::newRow("unset") << -1;
}

void TestSvgDraw::unknownMergeTypeGivesEmptyOutline()
{
    QFETCH(int, type);
    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), type);
    // A valid source is present, so an empty outline can only be due to the type.
    addRect(doc, merge, 0, 0, 20, 20);
    QVERIFY(merge->GetPainterPath().isEmpty());
    QVERIFY(merge->GetOutlinePath().isEmpty());
}

void TestSvgDraw::booleanMergePassesFillToItsSources()
{
    ZoomDocument doc;
    CSVGElementMerge* unify = addMerge(doc, doc.GetSvgRoot(), 2);
    CSVGElement* a = doc.CreateElement(L"path");
    a->SetAttribute(L"d", L"M0 0 L20 0 L20 20 Z", true);
    dynamic_cast<CSVGElementShape*>(a)->BuildPath();
    unify->AppendChild(a, true, false);
    CSVGElement* group = doc.CreateElement(L"g");
    unify->AppendChild(group, true, false);
    CSVGElementShape* b = addRect(doc, group, 10, 10, 20, 20);
    // The fill is set after the sources are in place. It has to reach both the direct child and
    // the rect inside the group, and be stored on the merge as well.
    unify->SetAttribute(L"fill", L"#123456", true);
    QCOMPARE(a->GetAttribute(L"fill"), std::wstring(L"#123456"));
    QCOMPARE(b->GetAttribute(L"fill"), std::wstring(L"#123456"));
    QCOMPARE(unify->GetAttribute(L"fill"), std::wstring(L"#123456"));

    CSVGElementMerge* attach = addMerge(doc, doc.GetSvgRoot(), 6);
    CSVGElement* c = doc.CreateElement(L"path");
    c->SetAttribute(L"d", L"M0 0 L20 0 L20 20 Z", true);
    c->SetAttribute(L"fill", L"#000000", true);
    attach->AppendChild(c, true, false);
    attach->SetAttribute(L"fill", L"#123456", true);
    // An attach merge stores the fill for itself only; its children keep the colours they had.
    QCOMPARE(c->GetAttribute(L"fill"), std::wstring(L"#000000"));
    QCOMPARE(attach->GetAttribute(L"fill"), std::wstring(L"#123456"));
}

void TestSvgDraw::mergeBuildFreezesSourceOutlines()
{
    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), 2);
    CSVGElementShape* a = addRect(doc, merge, 0, 0, 20, 20);
    CSVGElementShape* b = addRect(doc, merge, 30, 0, 20, 20);
    merge->GetPainterPath();
    // The flag tested here is the one that mergeKeepsItsOutlineUntilSourcesChange raises to ask
    // for a build. Once the merge is built it must be down on both sources.
    QVERIFY(!a->GetAuxFlag());
    QVERIFY(!b->GetAuxFlag());
}

void TestSvgDraw::mergeRebuildsOnlyWhenASourceChanges()
{
    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), 2);
    CSVGElementShape* a = addRect(doc, merge, 0, 0, 20, 20);
    addRect(doc, merge, 10, 10, 20, 20);
    const QPainterPath first = merge->GetPainterPath();
    QCOMPARE(box(first), QRectF(0, 0, 30, 30));
    QCOMPARE(merge->GetPainterPath(), first);

    // the merge type changes the operation
    merge->SetMergeType(4);
    // The squares overlap only from 10 to 20 in both directions. Going back to type 2 afterwards
    // must give the union again, not this kept result.
    QCOMPARE(box(merge->GetPainterPath()), QRectF(10, 10, 10, 10));
    merge->SetMergeType(2);
    QCOMPARE(box(merge->GetPainterPath()), QRectF(0, 0, 30, 30));
    // a moved source (its outline mapped) changes the result
    a->TransformPaths(QTransform::fromTranslate(-10, 0));
    QCOMPARE(box(merge->GetPainterPath()), QRectF(-10, 0, 40, 30));
    // a hidden source drops out
    a->SetAttribute(L"visibility", L"hidden", true);
    // Only the second square is left, so the box shrinks to that square alone.
    QCOMPARE(box(merge->GetPainterPath()), QRectF(10, 10, 20, 20));
}

void TestSvgDraw::outlineWidthAtZoomTwo_data()
{
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QString>("strokeWidth");
    QTest::addColumn<int>("pixels");
    // Widths in screen pixels at zoom 2.
    QTest::newRow("basic cut: one pixel") << "_ct_jc" << "3" << 1;
    QTest::newRow("guide: one pixel") << "_ct_yd" << "3" << 1;
    QTest::newRow("crease: two pixels") << "_ct_ax" << "3" << 2;
    QTest::newRow("knife: one unit") << "_ct_dk" << "3" << 2;
    // The pen is the only row that takes its width from the stroke-width attribute; the others
    // have 3 there and must ignore it. Crease and knife agree at this zoom for different reasons:
    // one is fixed at two pixels, the other is one document unit, which zoom 2 doubles.
    QTest::newRow("pen: its width in pixels") << "_ct_hb" << "4" << 4;
}

void TestSvgDraw::outlineWidthAtZoomTwo()
{
    QFETCH(QString, ctype);
    QFETCH(QString, strokeWidth);
    QFETCH(int, pixels);
    ZoomDocument doc;
    doc.setScale(2);
    // With no fill, the outline is the only thing painted. The rect spans x 20 to 60, so on screen
    // its right edge is at 120, outside the range scanned below.
    addRect(doc, doc.GetSvgRoot(), 20, 10, 40, 40,
            {{L"fill", L"none"}, {L"stroke", L"#0000ff"}, {L"ctype", ctype.toStdWString().c_str()},
             {L"stroke-width", strokeWidth.toStdWString().c_str()}});
    const QImage image = paint(doc, 2.0);
    // Across the left edge (x = 40 on screen), away from the corners.
    int covered = 0;
    for (int x = 20; x < 60; ++x)
        covered += qAlpha(image.pixel(x, 60)) > 0 ? 1 : 0;
    QCOMPARE(covered, pixels);
}

void TestSvgDraw::mergeKeepsItsOutlineUntilSourcesChange()
{
    ZoomDocument doc;
    CSVGElementMerge* merge = addMerge(doc, doc.GetSvgRoot(), 2);
    CSVGElementShape* first = addRect(doc, merge, 0, 0, 40, 40);
    addRect(doc, merge, 20, 20, 40, 40);
    const QRectF bound = merge->GetPainterPath().boundingRect();
    // The first request has to compute the union, so the count starts at one and later steps are
    // measured from there.
    QCOMPARE(merge->GetComputeCount(), 1);
    // Asked again as a bound update asks (build flag raised): the kept
    // outline is reused, the union is not computed again.
    for (int i = 0; i < 3; ++i) {
        merge->SetAuxFlag(true);
        QCOMPARE(merge->GetPainterPath().boundingRect(), bound);
    }
    // The build count rises with each request made while the flag is up, one at first and three in
    // the loop. The compute count rises only when the sources or the type differ from those of the
    // kept outline.
    QCOMPARE(merge->GetBuildCount(), 4);
    QCOMPARE(merge->GetComputeCount(), 1);
    paint(doc);
    // Painting must use the kept outline too.
    QCOMPARE(merge->GetComputeCount(), 1);

    first->TransformPaths(QTransform::fromTranslate(-10, 0));
    merge->SetAuxFlag(true);
    // The first square now spans -10 to 30 and the second 20 to 60, so the union's box is 70 wide
    // and 60 high.
    QCOMPARE(merge->GetPainterPath().boundingRect(), QRectF(-10, 0, 70, 60));
    QCOMPARE(merge->GetComputeCount(), 2);
    // A new type alone makes the kept outline invalid, although the sources are the same as in the
    // last computation.
    merge->SetMergeType(3);
    merge->SetAuxFlag(true);
    merge->GetPainterPath();
    QCOMPARE(merge->GetComputeCount(), 3);
}

// The Q_OBJECT class is defined in this .cpp, so the code moc generates for it has to be included
// after the class, as the last line does.
FERROW_TEST_MAIN(TestSvgDraw)
#include "tst_svgdraw.moc"
