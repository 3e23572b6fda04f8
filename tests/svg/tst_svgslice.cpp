// Slicing two overlapping shapes into the pieces their outlines make.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementimage.h"
#include <QBuffer>
#include <QSignalSpy>

using namespace editfixtures;

namespace {

// The pieces, in the order they stand in the root after the slice.
QList<CSVGElement*> rootChildren(CSVGDocument& doc)
{
    QList<CSVGElement*> out;
    for (CSVGElement* child : doc.GetSvgRoot()->GetChildren())
        out << child;
    return out;
}

QRectF rectOf(CSVGElement* element)
{
    // The box is read from the written attributes, so the tests compare what the slice stored on a
    // piece and not a box computed afresh from its path.
    return QRectF(element->GetAttributeNumber(L"rect-x"), element->GetAttributeNumber(L"rect-y"),
                  element->GetAttributeNumber(L"rect-width"), element->GetAttributeNumber(L"rect-height"));
}

// Compares the four edges, not position and size, so an error in a right or bottom edge is not
// split over two smaller ones.
bool near(const QRectF& a, const QRectF& b)
{
    return std::abs(a.left() - b.left()) < 0.01 && std::abs(a.top() - b.top()) < 0.01
           && std::abs(a.right() - b.right()) < 0.01 && std::abs(a.bottom() - b.bottom()) < 0.01;
}

CSVGElementShape* styled(CSVGElementShape* shape, const std::wstring& fill, const std::wstring& stroke,
                         const std::wstring& ctype)
{
    // Returns the shape it was given, so that a further attribute can be set in the same
    // expression.
    shape->SetAttribute(L"fill", fill, true);
    shape->SetAttribute(L"stroke", stroke, true);
    shape->SetAttribute(L"ctype", ctype, true);
    return shape;
}

QString pngBase64(const QImage& image)
{
    // The byte array is declared before the buffer that writes into it, so it outlives the buffer.
    // The buffer must be open for writing before the image is saved to it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

class TestSvgSlice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void overlappingSquaresGiveFourPieces();
    void pieceCounts_data();
    void pieceCounts();
    void apartGiveAWarningAndNoStep();
    void groupIsSlicedByItsVisibleShapes();
    void pictureIsClippedToItsPieces();
};

void TestSvgSlice::initTestCase()
{
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgSlice::overlappingSquaresGiveFourPieces()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* root = doc.GetSvgRoot();
    // "under" is not selected, so it has to survive and stay below the pieces. The two squares
    // cover 100 to 200 and 150 to 250 on both axes, which makes the overlap 50 x 50 at (150, 150).
    addSquare(doc, root, L"under", 0, 0, 100);
    styled(addSquare(doc, root, L"first", 100, 100, 100), L"#ff0000", L"#110000", L"_ct_jc");
    styled(addSquare(doc, root, L"second", 150, 150, 100), L"#00ff00", L"#002200", L"_ct_bw")
        ->SetAttribute(L"stroke-dasharray", L"3 1", true);
    boxAll(doc);
    const QStringList before = snapshot(doc);
    // Selected top first: the slice goes by tree order.
    selectOnly(doc, {byId(doc, L"second"), byId(doc, L"first")});
    // Steps are compared as a difference, so whatever building the design added to the undo stack
    // does not matter.
    const int steps = undoSteps(doc);
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);

    doc.layerSection();

    QCOMPARE(undoSteps(doc), steps + 1);
    QVERIFY(!byId(doc, L"first") && !byId(doc, L"second"));
    const QList<CSVGElement*> children = rootChildren(doc);
    QCOMPARE(children.size(), 5);
    QCOMPARE(children.first()->GetId(), std::wstring(L"under"));
    // Bottom to top: the second overlap, the first overlap, second minus
    // first, first minus second.
    const QList<CSVGElement*> pieces = children.mid(1);
    // Each shape contributes its overlap and its remainder, with its own fill and ctype. A
    // remainder is an L, whose bounding box is still the full square, so the box alone can't show
    // the cut. The points tested further down do that.
    const QRectF overlap(150, 150, 50, 50);
    const QRectF boxes[] = {overlap, overlap, QRectF(150, 150, 100, 100), QRectF(100, 100, 100, 100)};
    const wchar_t* fills[] = {L"#00ff00", L"#ff0000", L"#00ff00", L"#ff0000"};
    const wchar_t* ctypes[] = {L"_ct_bw", L"_ct_jc", L"_ct_bw", L"_ct_jc"};
    for (int i = 0; i < 4; ++i) {
        CSVGElement* piece = pieces.at(i);
        QCOMPARE(piece->GetTagName(), std::wstring(L"path"));
        QCOMPARE(piece->GetAttribute(L"name"), std::wstring(L"cut_sliceResult"));
        QCOMPARE(piece->GetAttribute(L"fill"), std::wstring(fills[i]));
        QCOMPARE(piece->GetAttribute(L"ctype"), std::wstring(ctypes[i]));
        QVERIFY2(near(rectOf(piece), boxes[i]), qPrintable(QStringLiteral("piece %1").arg(i)));
        QVERIFY(!piece->GetAttribute(L"d").empty());
        // Each piece needs an id of its own that leads back to it in the document, or later
        // operations by id would miss it.
        QVERIFY(!piece->GetId().empty());
        QCOMPARE(byId(doc, piece->GetId()), piece);
    }
    // The dash pattern was set on the second square alone, so it may show up on that square's
    // pieces and not on the first one's.
    QCOMPARE(pieces.at(0)->GetAttribute(L"stroke-dasharray"), std::wstring(L"3 1"));
    QCOMPARE(pieces.at(1)->GetAttribute(L"stroke-dasharray"), std::wstring());
    // The piece outside the other shape has a notch where the other was.
    const QPainterPath firstOnly = shapeOf(pieces.at(3))->GetPainterPath();
    // (120, 120) lies in the first square alone. (180, 180) lies in the overlap, so the remainder
    // must leave it out.
    QVERIFY(firstOnly.contains(QPointF(120, 120)));
    QVERIFY(!firstOnly.contains(QPointF(180, 180)));

    // Exactly the pieces are selected; one undo brings the squares back.
    QCOMPARE(doc.GetSelectedList().size(), 4);
    for (CSVGElement* piece : pieces)
        QVERIFY(doc.GetSelectedList().contains(piece));
    QCOMPARE(announced.count(), 1);
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgSlice::pieceCounts_data()
{
    QTest::addColumn<QRectF>("lower");
    QTest::addColumn<QRectF>("upper");
    QTest::addColumn<int>("visible"); // selected visible shapes: 2 unless set otherwise
    QTest::addColumn<int>("pieces");  // -1: nothing happens

    // The small one's outside part is empty and skipped.
    QTest::newRow("small inside large") << QRectF(0, 0, 200, 200) << QRectF(50, 50, 40, 40) << 2 << 3;
    // Near-equal outlines are copied, one per shape.
    QTest::newRow("same outline") << QRectF(10, 10, 100, 100) << QRectF(11, 12, 100, 100) << 2 << 2;
    // A slice takes exactly two visible shapes. With three or one nothing changes, and no warning
    // is sent either.
    QTest::newRow("three shapes") << QRectF(0, 0, 100, 100) << QRectF(50, 50, 100, 100) << 3 << -1;
    QTest::newRow("one shape") << QRectF(0, 0, 100, 100) << QRectF(50, 50, 100, 100) << 1 << -1;
}

void TestSvgSlice::pieceCounts()
{
    QFETCH(QRectF, lower);
    QFETCH(QRectF, upper);
    QFETCH(int, visible);
    QFETCH(int, pieces);
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* root = doc.GetSvgRoot();
    // Squares are built from the width alone, so the rectangles in the rows have to be square.
    auto* a = addSquare(doc, root, L"a", float(lower.x()), float(lower.y()), float(lower.width()));
    auto* b = addSquare(doc, root, L"b", float(upper.x()), float(upper.y()), float(upper.width()));
    auto* c = addSquare(doc, root, L"c", 400, 400, 10);
    boxAll(doc);
    // The hidden square stays selected. What counts is the number of visible shapes, here one.
    if (visible == 1)
        b->SetAttribute(L"visibility", L"hidden", true);
    selectOnly(doc, visible == 3 ? QVector<CSVGElement*>{a, b, c} : QVector<CSVGElement*>{a, b});
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);
    QSignalSpy warned(&doc, &CSVGDocument::sig_showWarnContent);

    doc.layerSection();

    QCOMPARE(warned.count(), 0);
    if (pieces < 0) {
        QCOMPARE(snapshot(doc), before);
        QCOMPARE(undoSteps(doc), steps);
        return;
    }
    QCOMPARE(undoSteps(doc), steps + 1);
    // c is still in the root whenever a slice happens, which gives the one added to the pieces.
    // With "small inside large" that is two copies of the overlap and the large one's remainder: 1
    // + 3.
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 1 + pieces);
    if (pieces == 2) {
        // Each copy is its own source's outline.
        const QList<CSVGElement*> children = rootChildren(doc);
        // Child 0 is c, child 1 the upper shape's copy and child 2 the lower one's. The outlines
        // differ by 1 and 2 units, well over the tolerance of 0.01, so swapped sources would be
        // noticed.
        QVERIFY(near(rectOf(children.at(2)), lower));
        QVERIFY(near(rectOf(children.at(1)), upper));
    }
}

void TestSvgSlice::apartGiveAWarningAndNoStep()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addSquare(doc, root, L"a", 0, 0, 50);
    CSVGElement* b = addSquare(doc, root, L"b", 1050, 0, 50);
    boxAll(doc);
    selectOnly(doc, {a, b});
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);
    QSignalSpy warned(&doc, &CSVGDocument::sig_showWarnContent);

    doc.layerSection();

    // Two shapes without an overlap are a valid selection with an empty result. This is the case
    // that warns, and it leaves the tree, the undo stack and the selection as they were.
    QCOMPARE(warned.count(), 1);
    QCOMPARE(warned.first().at(0).toString(), QStringLiteral("cut_canvas_slice_result_null"));
    QCOMPARE(undoSteps(doc), steps);
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(doc.GetSelectedList().size(), 2);
}

void TestSvgSlice::groupIsSlicedByItsVisibleShapes()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* g = addGroup(doc, root, L"g");
    addSquare(doc, g, L"a", 0, 0, 100);
    addSquare(doc, g, L"b", 50, 50, 100);
    // If the hidden square counted, there would be three shapes and no slice. The four pieces land
    // directly in the root, in place of the group.
    addSquare(doc, g, L"hid", 60, 60, 100)->SetAttribute(L"visibility", L"hidden", true);
    boxAll(doc);
    selectOnly(doc, {g});
    const QStringList before = snapshot(doc);

    doc.layerSection();

    // The whole group goes, hidden shape included.
    QVERIFY(!byId(doc, L"g") && !byId(doc, L"hid"));
    QCOMPARE(root->GetChildCount(), 4);
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgSlice::pictureIsClippedToItsPieces()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* root = doc.GetSvgRoot();
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The picture is given its size and data before it joins the tree and its path is built. The
    // check on the painter path below confirms the 40 x 40 outline that the slice will cut.
    auto* image = dynamic_cast<CSVGElementImage*>(doc.CreateElement(L"image"));
    image->SetAttribute(L"id", L"pic", false);
    image->SetAttribute(L"width", L"40", true);
    image->SetAttribute(L"height", L"40", true);
    image->SetAttribute(L"ctype", L"_ct_pc", true);
    image->SetAttribute(L"xlink:href", L"data:image/png;base64," + pngBase64(picture).toStdWString(), true);
    root->AppendChild(image, true, true);
    image->BuildPath();
    doc.UpdateElementBound(image, true);
    doc.RefreshElement(image);
    CSVGElement* square = addSquare(doc, root, L"sq", 20, 0, 40);
    boxAll(doc);
    QCOMPARE(image->GetPainterPath().boundingRect(), QRectF(0, 0, 40, 40));
    selectOnly(doc, {image, square});

    doc.layerSection();

    // The picture's pieces remain images and the square's become paths, so sorting by tag tells
    // the sources apart and keeps the order within each.
    QList<CSVGElement*> images;
    QList<CSVGElement*> paths;
    for (CSVGElement* child : rootChildren(doc))
        (child->GetTagName() == L"image" ? images : paths) << child;
    QCOMPARE(images.size(), 2);
    QCOMPARE(paths.size(), 2);
    // Bottom first: the overlap (x 20..40), then the picture's own part (x 0..20).
    auto* overlap = dynamic_cast<CSVGElementImage*>(images.at(0));
    auto* own = dynamic_cast<CSVGElementImage*>(images.at(1));
    QVERIFY(overlap && own);
    QCOMPARE(own->GetAttribute(L"ctype"), std::wstring(L"_ct_pc"));
    QCOMPARE(own->GetAttribute(L"name"), std::wstring(L"cut_sliceResult"));
    QVERIFY(own->GetId() != std::wstring(L"pic"));
    QCOMPARE(own->GetAttributeNumber(L"width"), 20.0f);
    // Pixels are addressed as in the uncut picture: the overlap piece is opaque at x = 30 and
    // transparent at x = 10, on either side of the cut at x = 20.
    QCOMPARE(qAlpha(own->GetImage().pixel(10, 20)), 255);
    QCOMPARE(qAlpha(own->GetImage().pixel(30, 20)), 0);
    QCOMPARE(qAlpha(overlap->GetImage().pixel(10, 20)), 0);
    QCOMPARE(qAlpha(overlap->GetImage().pixel(30, 20)), 255);
    // The clipped picture is what the reference holds.
    const QImage stored = CSVGElementImage::LoadFromBase64(own->GetHref());
    // The reference is decoded again, so clipping that changed just the image in memory would fail
    // here.
    QVERIFY(!stored.isNull());
    QCOMPARE(qAlpha(stored.pixel(30, 20)), 0);
}

FERROW_TEST_MAIN(TestSvgSlice)
#include "tst_svgslice.moc"
