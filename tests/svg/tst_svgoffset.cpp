// The contour offset: previews computed on the thread pool, reused by key,
// applied into the design as one undo step, or cleared.

#include "testmain.h"

#include "editfixtures.h"
#include "fitcurves.h"
#include <QSignalSpy>
#include <cmath>
#include <limits>

using namespace editfixtures;

namespace {

// The defaults give a separate, mitred preview. With preview set to false the same call to
// layerOffest applies the previews at hand instead of computing new ones.
OffsetToolInfo settings(float distance, bool weld = false, bool preview = true, bool rounded = false)
{
    OffsetToolInfo info;
    info.bWeld = weld;
    info.bPreView = preview;
    info.distance = distance;
    info.bRounded = rounded;
    return info;
}

// Starts a preview and waits until its results are in.
bool previewAndWait(CSVGDocument& doc, const OffsetToolInfo& info)
{
    // wait() counts signals that arrive while its own event loop runs. A sig_update emitted
    // directly inside layerOffest would not count, and the helper would return false after ten
    // seconds.
    QSignalSpy finished(&doc, &CSVGDocument::sig_update);
    doc.layerOffest(info);
    return finished.wait(10000);
}

// Measures the outline itself, so neither the stroke width nor the rect-* attributes enter the
// result. The element must be a shape, since the result of shapeOf is used unchecked.
QRectF boundsOf(CSVGElement* element)
{
    return shapeOf(element)->GetPainterPath().boundingRect();
}

// Compares the four edges rather than position and size, so a shifted outline and a wrongly sized
// one are both held to the same tolerance.
bool near(const QRectF& a, const QRectF& b, double tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance
           && std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

// Gives x, y, width and height as text for the failure message of QVERIFY2, which would otherwise
// show just the failed condition.
QString describe(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// The test slots build their own documents and share no state, so they can run alone or in any
// order. Qt Test pairs a slot named with _data with the slot of the same name and runs the latter
// once per row.
class TestSvgOffset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void previewOfOneSquare();
    void squareGeometry_data();
    void squareGeometry();
    void secondPreviewReusesTheElement();
    void glyphsGetTheirOwnKeys();
    void weldUnitesTheOutlines();
    void applyPutsOutlinesBelowTheShapes();
    void applyWithoutPreviewsMakesNoStep();
    void clearWhileComputingLeavesNothing();
    void newCanvasDropsThePreviews();
    void refusedDistances_data();
    void refusedDistances();
    void curvesToPath();
};

// Qt Test runs this slot once before the others. Queued signals and QSignalSpy handle arguments by
// their registered type, so the types have to be known before a document starts to emit.
void TestSvgOffset::initTestCase()
{
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgOffset::previewOfOneSquare()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElementShape* square = addSquare(doc, doc.GetSvgRoot(), L"sq", 100, 100, 100);
    // The dash pattern is the one stroke setting here that the preview is expected to take from
    // its source; its colour, width and opacity are fixed values.
    square->SetAttribute(L"stroke-dasharray", L"4 2", true);
    selectOnly(doc, {square});
    // Taken before the preview starts, so the comparisons below cover both the computing and the
    // delivery of the results.
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);

    QVERIFY(previewAndWait(doc, settings(10)));

    QCOMPARE(doc.GetOffsetPreviews().size(), 1);
    // A plain shape's preview is keyed by the id of its source element.
    CSVGElement* preview = doc.GetOffsetPreviews().value(QStringLiteral("sq"));
    QVERIFY(preview);
    QCOMPARE(preview->GetTagName(), std::wstring(L"path"));
    QCOMPARE(preview->GetAttribute(L"stroke"), std::wstring(L"#30CCD8"));
    QCOMPARE(preview->GetAttributeNumber(L"stroke-width"), 1.0f);
    QCOMPARE(preview->GetAttribute(L"stroke-opacity"), std::wstring(L"1"));
    QCOMPARE(preview->GetAttribute(L"fill"), std::wstring(L"#464747"));
    QCOMPARE(preview->GetAttribute(L"fill-opacity"), std::wstring(L"1"));
    QCOMPARE(preview->GetAttribute(L"ctype"), std::wstring(L"_ct_yd"));
    QCOMPARE(preview->GetAttributeNumber(L"offset-preview"), 1.0f);
    QCOMPARE(preview->GetAttribute(L"name"), std::wstring(L"cut_offset2"));
    QCOMPARE(preview->GetAttribute(L"stroke-dasharray"), std::wstring(L"4 2"));
    QCOMPARE(preview->GetOffsetLink(), static_cast<CSVGElement*>(square));
    // An outward outline must not carry 9999, the sort index that squareGeometry expects for
    // inward ones.
    QVERIFY(preview->GetSortIndex() != 9999u);
    // The outline is carried in "d" too, so an applied outline is written.
    QVERIFY(!preview->GetAttribute(L"d").empty());
    // Not in the design: the tree and the undo stack are as they were.
    QVERIFY(!preview->GetParent());
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(undoSteps(doc), steps);

    // Clearing has to empty the map without touching the tree, so the snapshot from before the
    // preview still matches.
    doc.layerOffestClear();
    QVERIFY(doc.GetOffsetPreviews().isEmpty());
    QCOMPARE(snapshot(doc), before);
}

void TestSvgOffset::squareGeometry_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<bool>("cornerInside"); // (92, 92) lies inside the offset outline

    // The square spans 100 to 200. Moved outward by 10 it starts at 90 and is 100 + 2 * 10 = 120
    // wide, and the mitred corner at (90, 90) takes in (92, 92).
    QTest::newRow("outward mitred") << 10.0f << false << QRectF(90, 90, 120, 120) << true;
    // A rounded corner is an arc of radius 10 about (100, 100). The point (92, 92) is 8 away on
    // both axes, about 11.3 in all, so it falls outside although the bounds equal the mitred ones.
    QTest::newRow("outward rounded") << 10.0f << true << QRectF(90, 90, 120, 120) << false;
    // Moved inward by 10 the square starts at 110 and is 100 - 20 = 80 wide. Rounding changes
    // neither the bounds nor the answer for (92, 92).
    QTest::newRow("inward mitred") << -10.0f << false << QRectF(110, 110, 80, 80) << false;
    QTest::newRow("inward rounded") << -10.0f << true << QRectF(110, 110, 80, 80) << false;
}

void TestSvgOffset::squareGeometry()
{
    QFETCH(float, distance);
    QFETCH(bool, rounded);
    QFETCH(QRectF, bounds);
    QFETCH(bool, cornerInside);
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElementShape* square = addSquare(doc, doc.GetSvgRoot(), L"sq", 100, 100, 100);
    selectOnly(doc, {square});

    QVERIFY(previewAndWait(doc, settings(distance, false, true, rounded)));

    CSVGElement* preview = doc.GetOffsetPreviews().value(QStringLiteral("sq"));
    QVERIFY(preview);
    const QPainterPath outline = shapeOf(preview)->GetPainterPath();
    QVERIFY2(near(outline.boundingRect(), bounds, 0.5), qPrintable(describe(outline.boundingRect())));
    // The bounds cannot tell a mitred outline from a rounded one, so this point near the corner
    // does.
    QCOMPARE(outline.contains(QPointF(92, 92)), cornerInside);
    QCOMPARE(outline.contains(QPointF(150, 150)), true);
    // The box attributes follow the outline.
    QVERIFY(std::abs(preview->GetAttributeNumber(L"rect-width") - bounds.width()) <= 0.5);
    // An inward outline is drawn above the shape it lies in.
    QCOMPARE(preview->GetSortIndex() == 9999u, distance < 0);
}

void TestSvgOffset::secondPreviewReusesTheElement()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElementShape* square = addSquare(doc, doc.GetSvgRoot(), L"sq", 100, 100, 100);
    selectOnly(doc, {square});
    QVERIFY(previewAndWait(doc, settings(10)));
    CSVGElement* first = doc.GetOffsetPreviews().value(QStringLiteral("sq"));
    QVERIFY(first);
    const std::wstring id = first->GetId();

    // No clear comes between the two previews. The entry under "sq" has to be updated in place, so
    // the pointer and the id taken above stay valid.
    QVERIFY(previewAndWait(doc, settings(20)));

    QCOMPARE(doc.GetOffsetPreviews().size(), 1);
    CSVGElement* second = doc.GetOffsetPreviews().value(QStringLiteral("sq"));
    QCOMPARE(second, first);
    QCOMPARE(second->GetId(), id);
    // Both results are measured from the source square, not from the first preview: 100 - 20 = 80
    // and 100 + 2 * 20 = 140. Starting from the first outline would give 70 and 160.
    QVERIFY(near(boundsOf(second), QRectF(80, 80, 140, 140), 0.5));
    // The box attributes were written for distance 10 before, so a reused element that refreshed
    // its outline alone would fail here.
    QVERIFY(near(QRectF(second->GetAttributeNumber(L"rect-x"), second->GetAttributeNumber(L"rect-y"),
                        second->GetAttributeNumber(L"rect-width"), second->GetAttributeNumber(L"rect-height")),
                 QRectF(80, 80, 140, 140), 0.5));
}

void TestSvgOffset::glyphsGetTheirOwnKeys()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElementText* text = addText(doc, L"t", L"HIL");
    // The key check below relies on three glyph outlines, one per letter.
    QCOMPARE(text->GetGlyphPaths().size(), 3);
    selectOnly(doc, {text});

    QVERIFY(previewAndWait(doc, settings(2)));

    QStringList keys = doc.GetOffsetPreviews().keys();
    keys.sort();
    // Glyph keys are the text's id with a number counted from 1. Sorting first keeps the check
    // free of the order in which the map returns them.
    QCOMPARE(keys, QStringList({"t_1", "t_2", "t_3"}));
    for (const QString& key : keys) {
        CSVGElement* preview = doc.GetOffsetPreviews().value(key);
        QCOMPARE(q(preview->GetId()), key);
        // All three previews link back to the text element, since a glyph is no element of its
        // own.
        QCOMPARE(preview->GetOffsetLink(), static_cast<CSVGElement*>(text));
    }

    // A glyph key that is the id of an element of the design: that preview
    // gets an id of its own, and the element keeps its id when it goes.
    doc.layerOffestClear();
    // Added after the clear, so the id "t_2" is free for the square. The next preview then finds
    // it taken, while its key in the map stays "t_2".
    CSVGElement* namesake = addSquare(doc, doc.GetSvgRoot(), L"t_2", 400, 400, 20);
    selectOnly(doc, {text});
    QVERIFY(previewAndWait(doc, settings(2)));
    CSVGElement* second = doc.GetOffsetPreviews().value(QStringLiteral("t_2"));
    QVERIFY(second);
    QVERIFY(second->GetId() != std::wstring(L"t_2"));
    QCOMPARE(doc.GetElementById(L"t_2"), namesake);
    doc.layerOffestClear();
    // Had the preview shared the id, removing it could have dropped the square's registration as
    // well.
    QVERIFY(doc.IsIdRegistered(L"t_2"));
    QCOMPARE(doc.GetElementById(L"t_2"), namesake);
}

void TestSvgOffset::weldUnitesTheOutlines()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 100);
    CSVGElement* b = addSquare(doc, doc.GetSvgRoot(), L"b", 150, 150, 100);
    selectOnly(doc, {a, b});
    QVERIFY(previewAndWait(doc, settings(10)));
    QCOMPARE(doc.GetOffsetPreviews().size(), 2);
    CSVGElement* separateA = doc.GetOffsetPreviews().value(QStringLiteral("a"));
    const std::wstring separateId = separateA->GetId();

    // Weld drops the separate previews and makes one of the union.
    QVERIFY(previewAndWait(doc, settings(10, true)));
    // The welded outline is stored under one key, here that of the first selected shape, and the
    // entry for "b" has to go.
    QCOMPARE(doc.GetOffsetPreviews().keys(), QStringList({"a"}));
    CSVGElement* welded = doc.GetOffsetPreviews().value(QStringLiteral("a"));
    // Offset by 10, the first square spans 90 to 210 and the second 140 to 260, so the union runs
    // from 90 to 260, which is 170.
    QVERIFY(near(boundsOf(welded), QRectF(90, 90, 170, 170), 0.5));
    const QPainterPath outline = shapeOf(welded)->GetPainterPath();
    // This point lies in both offset squares. It would count as outside if the two outlines were
    // merely put into one path with the odd-even fill rule.
    QVERIFY(outline.contains(QPointF(200, 200)));
    // This point is inside the union's bounding box but right of the first square, which ends at
    // 210, and above the second, which starts at 140. It shows that the outline is not just the
    // box.
    QVERIFY(!outline.contains(QPointF(250, 100)));
    // Dropping a preview must also release its id, or the document would go on treating it as
    // taken.
    QVERIFY(!doc.IsIdRegistered(separateId));
}

void TestSvgOffset::applyPutsOutlinesBelowTheShapes()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* root = doc.GetSvgRoot();
    // A sibling below the selected shapes, to tell "directly below the shapes" from "at the bottom
    // of the tree".
    addSquare(doc, root, L"under", 0, 0, 10);
    CSVGElementShape* a = addSquare(doc, root, L"a", 100, 100, 50);
    a->SetAttribute(L"stroke", L"#aa0000", true);
    a->SetAttribute(L"stroke-width", L"3", true);
    a->SetAttribute(L"stroke-dasharray", L"5 5", true);
    a->SetAttribute(L"fill-opacity", L"0.5", true);
    CSVGElementShape* b = addSquare(doc, root, L"b", 300, 100, 50);
    b->SetAttribute(L"stroke", L"#bb0000", true);
    b->SetAttribute(L"ctype", L"_ct_bw", true);
    boxAll(doc);
    const QStringList before = snapshot(doc);
    // Selected in the reverse of the tree order, so the check on the order "a", "b" below shows
    // that applying leaves the shapes where they were.
    selectOnly(doc, {b, a});
    QVERIFY(previewAndWait(doc, settings(10)));
    const std::wstring previewIdA = doc.GetOffsetPreviews().value(QStringLiteral("a"))->GetId();
    const int steps = undoSteps(doc);
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);

    // Applying works on finished previews and completes within the call, which is why the checks
    // follow without waiting for a signal.
    doc.layerOffest(settings(10, false, false));

    QCOMPARE(undoSteps(doc), steps + 1);
    QVERIFY(doc.GetOffsetPreviews().isEmpty());
    // Two outlines are inserted, yet the root is announced once for the whole step.
    QCOMPARE(announced.count(), 1);
    const QStringList order = childIds(root);
    // Five children: "under", the two outlines, then "a" and "b".
    QCOMPARE(order.size(), 5);
    QCOMPARE(order.first(), QStringLiteral("under"));
    QCOMPARE(order.mid(3), QStringList({"a", "b"}));
    CSVGElement* offsetA = nullptr;
    CSVGElement* offsetB = nullptr;
    // The order of the two outlines is left open. They are told apart by their left edges, 90 for
    // "a" and 290 for "b", on either side of 200.
    for (const QString& id : order.mid(1, 2)) {
        CSVGElement* offset = byId(doc, id.toStdWString());
        QVERIFY(offset);
        (boundsOf(offset).left() < 200 ? offsetA : offsetB) = offset;
    }
    QVERIFY(offsetA && offsetB);
    QVERIFY(offsetA->GetId() != previewIdA);
    // An applied outline takes stroke, dash, fill opacity and ctype from its source in place of
    // the preview's fixed look. The fill is the exception and stays #464747, as checked below.
    QCOMPARE(offsetA->GetAttribute(L"stroke"), std::wstring(L"#aa0000"));
    QCOMPARE(offsetA->GetAttribute(L"stroke-width"), std::wstring(L"3"));
    QCOMPARE(offsetA->GetAttribute(L"stroke-dasharray"), std::wstring(L"5 5"));
    QCOMPARE(offsetA->GetAttribute(L"fill-opacity"), std::wstring(L"0.5"));
    QCOMPARE(offsetA->GetAttribute(L"ctype"), std::wstring(L"_ct_jc"));
    QCOMPARE(offsetB->GetAttribute(L"stroke"), std::wstring(L"#bb0000"));
    QCOMPARE(offsetB->GetAttribute(L"ctype"), std::wstring(L"_ct_bw"));
    for (CSVGElement* offset : {offsetA, offsetB}) {
        QCOMPARE(offset->GetAttribute(L"fill"), std::wstring(L"#464747"));
        QCOMPARE(offset->GetAttributeNumber(L"offset-preview"), 0.0f);
        QVERIFY(!offset->GetAttribute(L"d").empty());
    }

    // One undo has to take out both outlines, in line with the single step counted above.
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgOffset::applyWithoutPreviewsMakesNoStep()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    selectOnly(doc, {a});
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);
    // Applying uses existing previews and does not compute missing ones, so with none at hand even
    // the undo stack stays untouched.
    doc.layerOffest(settings(10, false, false));
    QCOMPARE(undoSteps(doc), steps);
    QCOMPARE(snapshot(doc), before);

    // Nothing selected: nothing starts.
    doc.ClearSelection();
    doc.layerOffest(settings(10));
    QVERIFY(!doc.IsOffsetRunning());
    QVERIFY(doc.GetOffsetPreviews().isEmpty());
}

void TestSvgOffset::clearWhileComputingLeavesNothing()
{
    CSVGDocument doc;
    doc.NewCanvas();
    QVector<CSVGElement*> shapes;
    // The squares are 15 wide and 20 apart, which leaves gaps of 5.
    for (int i = 0; i < 40; ++i)
        shapes << addSquare(doc, doc.GetSvgRoot(), QStringLiteral("s%1").arg(i).toStdWString(), 20.0f * i, 0, 15);
    selectOnly(doc, shapes);
    QSignalSpy finished(&doc, &CSVGDocument::sig_update);

    doc.layerOffest(settings(3, false, true, true));
    // Called before control returns to the event loop, so results delivered through it cannot have
    // arrived yet and must be discarded when they do.
    doc.layerOffestClear();

    // A cleared run still reports its end with sig_update. Waiting for it makes sure the checks
    // below see the state after the late results came in.
    QVERIFY(finished.wait(10000));
    QVERIFY(doc.GetOffsetPreviews().isEmpty());
    for (CSVGElement* element : doc.CollectAllElements())
        QCOMPARE(element->GetAttributeNumber(L"offset-preview"), 0.0f);

    // A new preview after the clear works as usual.
    QVERIFY(previewAndWait(doc, settings(3)));
    // Outlines grown by 3 on both sides of a gap of 5 overlap, but without weld the squares keep
    // separate previews, 40 in all.
    QCOMPARE(doc.GetOffsetPreviews().size(), 40);
}

void TestSvgOffset::newCanvasDropsThePreviews()
{
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    selectOnly(doc, {a});
    QVERIFY(previewAndWait(doc, settings(5)));
    QCOMPARE(doc.GetOffsetPreviews().size(), 1);
    QSignalSpy finished(&doc, &CSVGDocument::sig_update);
    // Leaves a second run under way on top of a finished preview, so the new canvas has to deal
    // with both.
    doc.layerOffest(settings(8));

    // A design with an element of the same id: the old task's results
    // must not come back into it.
    doc.NewCanvas();
    QVERIFY(doc.GetOffsetPreviews().isEmpty());
    addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    // The check above covers the finished preview; the one after this wait covers the results of
    // the run that was still going when the canvas changed.
    QVERIFY(finished.wait(10000));
    QVERIFY(doc.GetOffsetPreviews().isEmpty());
}

void TestSvgOffset::refusedDistances_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<bool>("starts");

    // Distances that are not finite are turned down before a run starts, while the huge but finite
    // one below starts a run that ends without a preview.
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << false;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << false;
    // The library refuses it: no outline, no preview.
    QTest::newRow("huge") << 1e30f << true;
}

void TestSvgOffset::refusedDistances()
{
    QFETCH(float, distance);
    QFETCH(bool, starts);
    CSVGDocument doc;
    doc.NewCanvas();
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    selectOnly(doc, {a});
    // A refused distance starts no run, so waiting for its signal would end in a timeout. Those
    // rows check that nothing is running instead.
    if (starts) {
        QVERIFY(previewAndWait(doc, settings(distance)));
    } else {
        doc.layerOffest(settings(distance));
        QVERIFY(!doc.IsOffsetRunning());
    }
    QVERIFY(doc.GetOffsetPreviews().isEmpty());
}

void TestSvgOffset::curvesToPath()
{
    QVERIFY(CSVGDocument::BezierCurvesToPath({}).isEmpty());
    FitCurves::BezierCurve first{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    FitCurves::BezierCurve second{{3, 0}, {3, 1}, {3, 2}, {3, 3}};
    const QPainterPath path = CSVGDocument::BezierCurvesToPath({first, second});
    // One move plus three points for either curve makes 7 elements. The second curve starts where
    // the first ends, so it adds no move of its own; elements 3 and 6 are the curves' end points.
    QCOMPARE(path.elementCount(), 7);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 0));
    QCOMPARE(QPointF(path.elementAt(3)), QPointF(3, 0));
    QCOMPARE(QPointF(path.elementAt(6)), QPointF(3, 3));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it for the slots to be found and linked.
FERROW_TEST_MAIN(TestSvgOffset)
#include "tst_svgoffset.moc"
