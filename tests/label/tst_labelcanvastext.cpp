/*
 * Checks CanvasText from its property writers up to the outline image in a real scene. Writer
 * tests use an item alone; tests of fitting, drags and the outline put one on the paper of a
 * CanvasWindow through addText(), after the window is exposed. A drag always runs
 * beginHandleDrag(), updateHandleDrag() with offsets from the start, endHandleDrag(). The outline
 * is rendered later than the write that asks for it, so those tests wait with QTRY macros until
 * the cache holds an image and is no longer dirty. The window must outlive the item pointers.
 */
#include "canvastext.h"
#include "canvaswindow.h"
#include "testmain.h"
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QSGImageNode>
#include <QSignalSpy>
#include <QTextLayout>

// Has to stand at global scope and before the type is registered in initTestCase().
Q_DECLARE_METATYPE(GeomSnapshot)

// The label's text element: its writers, the box fitting, corner and side
// drags, and the outline image.
class TestLabelCanvasText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newTextAfterPlacing();
    void clampsSizesAndSpacings_data();
    void clampsSizesAndSpacings();
    void letterSpacingReturnsToWidthFitting();
    void longOneLineTextWrapsAtFiftyMillimetres_data();
    void longOneLineTextWrapsAtFiftyMillimetres();
    void alignmentKeepsTheOtherAxis();
    void loadedFontsAndFamilyWrites();
    void fontDisplayNameIsTheItemsFamily();
    void cornerDragScalesTheFont_data();
    void cornerDragScalesTheFont();
    void sideDragsKeepTheOppositeEdge_data();
    void sideDragsKeepTheOppositeEdge();
    void cornerDragScalesAndCapsTheOutline();
    void sideDragFitsTheHeight();
    void noKnobWhileEditing();
    void fixedFontSizeSignals();
    void noOutlineNodeAtWidthZero();
    void outlineImageCoversTheGrownGlyphs();
    void outlineImageIsCappedAtItsLongerSide();
    void editingShowsTheOutlineOnly();
    void cornerResizeScalesTheOutlineImage();
    void outlineSliderCoalescesRenders();
    void outlineColourAtWidthZeroLeavesTheCache();
    void verticalAlignmentOnlyInTallBoxes_data();
    void verticalAlignmentOnlyInTallBoxes();

private:
    CanvasText* addText(CanvasWindow& w, const QString& text);
};

// Runs once before the other tests. The types are registered because QSignalSpy can only record
// arguments whose types the meta-object system knows.
void TestLabelCanvasText::initTestCase()
{
    qRegisterMetaType<CanvasItem*>();
    qRegisterMetaType<GeomSnapshot>("GeomSnapshot");
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    settings.setValue(QStringLiteral("Paths/resPath"), QStringLiteral(FERROW_SHARE_DIR));
    // Writes the resource path out now, so that settings objects opened later read it.
    settings.sync();
}

// Returns a text on the window's paper at (100, 100). The size is given as 0 x 0 because fitting
// supplies it, and the text is set after placing, when the text area exists. The item belongs to
// the scene, so callers don't delete it.
CanvasText* TestLabelCanvasText::addText(CanvasWindow& w, const QString& text)
{
    auto* t = new CanvasText(w.paper);
    t->setItemGeometry(100, 100, 0, 0, 0);
    t->onPlaced();
    t->setText(text);
    return t;
}

void TestLabelCanvasText::newTextAfterPlacing()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    auto* t = new CanvasText(w.paper);
    QCOMPARE(t->text(), QString::fromUtf8("双击输入"));
    QCOMPARE(t->fontSize(), 34);
    // 34 points are 34 / 72 x 25.4 = 11.99 mm, and at 11.81 units a millimetre that gives 141.7,
    // rounded to 142.
    QCOMPARE(t->buildFont().pixelSize(), 142);
    QCOMPARE(t->color(), QColor(Qt::black));
    QCOMPARE(t->outlineWidth(), 0.0);
    QCOMPARE(t->alignment(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(t->itemFitType(), CanvasText::ItemAutoFitWidth);
    QCOMPARE(t->fontFamily(), QString("Noto Sans CJK SC"));
    t->onPlaced();
    QVERIFY(t->textArea());
    const QSize s = QFontMetrics(t->buildFont()).size(0, t->text());
    // The box adds 14 to the text's width, 7 a side, and 12 to its height, and never gets smaller
    // than 60 x 24.
    QCOMPARE(t->width(), qMax(s.width() + 14.0, 60.0));
    QCOMPARE(t->height(), qMax(s.height() + 12.0, 24.0));
}

void TestLabelCanvasText::clampsSizesAndSpacings_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("font size up") << QByteArray("fontSize") << QVariant(300) << QVariant(240);
    QTest::newRow("font size down") << QByteArray("fontSize") << QVariant(3) << QVariant(6);
    QTest::newRow("line spacing up") << QByteArray("lineSpacing") << QVariant(5.0) << QVariant(2.0);
    QTest::newRow("line spacing down") << QByteArray("lineSpacing") << QVariant(-3.0) << QVariant(-1.0);
    QTest::newRow("letter spacing up") << QByteArray("letterSpacing") << QVariant(9.0) << QVariant(2.0);
    QTest::newRow("outline width up") << QByteArray("outlineWidth") << QVariant(130.0) << QVariant(100.0);
    QTest::newRow("outline width down") << QByteArray("outlineWidth") << QVariant(-2.0) << QVariant(0.0);
}

// Each row writes a value outside the range and expects the nearest limit. Later writes of the
// limit, and of the same value outside it, change nothing.
void TestLabelCanvasText::clampsSizesAndSpacings()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, written);
    QFETCH(QVariant, stored);
    CanvasText t;
    QSignalSpy spy(&t, QByteArray("2" + property + "Changed()").constData());
    t.setProperty(property.constData(), written);
    QCOMPARE(t.property(property.constData()).toDouble(), stored.toDouble());
    // The outline width starts at 0, so a write clamped to 0 is no change and gives no signal; the
    // other rows give one.
    const int once = stored.toDouble() == 0 ? 0 : 1;
    QCOMPARE(spy.count(), once);
    t.setProperty(property.constData(), stored);
    t.setProperty(property.constData(), written);
    QCOMPARE(spy.count(), once);
}

void TestLabelCanvasText::letterSpacingReturnsToWidthFitting()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Label");
    // A corner drag is the way into ItemFixed here, the state that the letter spacing has to
    // leave.
    t->beginHandleDrag(CanvasItem::BottomRight);
    t->updateHandleDrag(40, 0);
    t->endHandleDrag();
    QCOMPARE(t->itemFitType(), CanvasText::ItemFixed);
    const double fixedWidth = t->width();
    QSignalSpy fits(t, &CanvasText::itemFitTypeChanged);
    // Changing the spacing returns the item to width fitting and fits it at once, so the width set
    // by the drag is lost.
    t->setLetterSpacing(0.5);
    QCOMPARE(t->itemFitType(), CanvasText::ItemAutoFitWidth);
    QCOMPARE(fits.count(), 1);
    QVERIFY(t->width() != fixedWidth);
}

void TestLabelCanvasText::longOneLineTextWrapsAtFiftyMillimetres_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("long line") << QString("A label line that is far wider than fifty millimetres") << 34 << true;
    QTest::newRow("short line") << QString("Short") << 34 << false;
    // The placeholder is expected to keep its one-line width, even at the largest font size.
    QTest::newRow("large placeholder") << CanvasText::placeholderText() << 240 << false;
}

void TestLabelCanvasText::longOneLineTextWrapsAtFiftyMillimetres()
{
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(bool, wraps);
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, text);
    t->setFontSize(fontSize);
    // The size on a single line, as a reference for both branches.
    const QSize one = QFontMetrics(t->buildFont()).size(0, text);
    if (wraps) {
        // Fifty millimetres at 11.81 units each: 590.5.
        QCOMPARE(t->width(), 50 * 11.81);
        QVERIFY(t->isAtMaxAutoWidth());
        QVERIFY(t->height() > one.height() + 12);   // wrapped onto more lines
    } else {
        QCOMPARE(t->width(), qMax(one.width() + 14.0, 60.0));
        QCOMPARE(t->height(), qMax(one.height() + 12.0, 24.0));
    }
    // Wrapping at the limit doesn't switch the item to height fitting.
    QCOMPARE(t->itemFitType(), CanvasText::ItemAutoFitWidth);
}

void TestLabelCanvasText::alignmentKeepsTheOtherAxis()
{
    CanvasText t;
    QSignalSpy spy(&t, &CanvasText::alignmentChanged);
    // Each setter replaces the bits of its own axis and keeps the other's. Three writes change
    // something; the second AlignRight does not, so three signals are expected.
    t.setVAlign(Qt::AlignBottom);
    t.setHAlign(Qt::AlignRight);
    QCOMPARE(t.alignment(), Qt::AlignRight | Qt::AlignBottom);
    t.setVAlign(Qt::AlignVCenter | Qt::AlignLeft);   // horizontal bits ignored
    QCOMPARE(t.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    t.setHAlign(Qt::AlignRight);
    QCOMPARE(t.hAlign(), int(Qt::AlignRight));
    QCOMPARE(t.vAlign(), int(Qt::AlignVCenter));
    QCOMPARE(spy.count(), 3);
}

void TestLabelCanvasText::loadedFontsAndFamilyWrites()
{
    CanvasText t;
    QSignalSpy spy(&t, &CanvasText::fontFamilyChanged);
    // An empty family means that no font was loaded, and the call is ignored, display name
    // included.
    t.applyLoadedFont(QString(), "Nothing");
    QCOMPARE(spy.count(), 0);
    // The family used for drawing and the name shown to the user are kept apart; one signal covers
    // both.
    t.applyLoadedFont("DejaVu Sans", "Picked Sans");
    QCOMPARE(t.fontFamily(), QString("DejaVu Sans"));
    QCOMPARE(t.fontDisplayName(), QString("Picked Sans"));
    QCOMPARE(spy.count(), 1);
    t.applyLoadedFont("DejaVu Sans", "Picked Sans");
    QCOMPARE(spy.count(), 1);
    t.setFontFamily("DejaVu Sans");   // same family: clears the display name
    QCOMPARE(spy.count(), 2);
    QCOMPARE(t.fontDisplayName(), QString("DejaVu Sans"));
    t.setFontFamily("DejaVu Sans");
    QCOMPARE(spy.count(), 2);
}

// The font field names the family the item holds, the built-in one too,
// never a font the item does not use.
void TestLabelCanvasText::fontDisplayNameIsTheItemsFamily()
{
    CanvasText t;
    QVERIFY(CanvasText::ensureBuiltInFontRegistered());
    // No family has been written yet, so both getters have to give the built-in one.
    QCOMPARE(t.fontFamily(), QString("Noto Sans CJK SC"));
    QCOMPARE(t.fontDisplayName(), QString("Noto Sans CJK SC"));
    t.setFontFamily("HarmonyOS Sans SC");
    QCOMPARE(t.fontDisplayName(), QString("HarmonyOS Sans SC"));
    t.setFontFamily("DejaVu Sans");
    QCOMPARE(t.fontDisplayName(), QString("DejaVu Sans"));
}

void TestLabelCanvasText::cornerDragScalesTheFont_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("dx");   // outwards for every corner
    QTest::addColumn<int>("fontSize");
    // At the smallest width the font rounds to 8 points (34 x 49.3 / 214).
    const struct { int handle; const char* name; } corners[] = {
        {CanvasItem::TopLeft, "top left"}, {CanvasItem::TopRight, "top right"},
        {CanvasItem::BottomLeft, "bottom left"}, {CanvasItem::BottomRight, "bottom right"}};
    for (const auto& c : corners) {
        // The row names come from a format string, giving twelve distinct rows: three for each
        // corner.
        QTest::addRow("%s narrowest", c.name) << c.handle << -1000.0 << 8;
        // 34 x 5214 / 214 would be about 828 points, so the limit of 240 applies. For double width
        // it is 34 x 428 / 214 = 68.
        QTest::addRow("%s wider than 240 points", c.name) << c.handle << 5000.0 << 240;
        QTest::addRow("%s double width", c.name) << c.handle << 214.0 << 68;
    }
}

void TestLabelCanvasText::cornerDragScalesTheFont()
{
    QFETCH(int, handle);
    QFETCH(double, dx);
    QFETCH(int, fontSize);
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Word");
    t->setItemFitType(CanvasText::ItemFixed);
    // The right edge is at 314 and the bottom at 360; the checks below need these when a left or
    // top corner is dragged.
    t->setItemGeometry(100, 300, 214, 60, 0);
    QSignalSpy commits(t, &CanvasItem::geometryCommitted);
    const bool left = handle == CanvasItem::TopLeft || handle == CanvasItem::BottomLeft;
    const bool top = handle == CanvasItem::TopLeft || handle == CanvasItem::TopRight;
    t->beginHandleDrag(handle);
    // Left and top corners move outwards in the negative direction. The vertical offset of 13 must
    // not matter, since the scale follows the width alone.
    t->updateHandleDrag(left ? -dx : dx, top ? -13 : 13);
    QCOMPARE(t->fontSize(), fontSize);
    // The box follows the rounded font size and not the pointer, so that the text still fits it.
    const double k = fontSize / 34.0;
    // Only the text's part of the width scales; the padding of 14 stays. At 68 points k is 2 and
    // the width 200 x 2 + 14 = 414. The lower limit is the width at 6 points, 200 x 6 / 34 + 14 =
    // 49.3.
    QVERIFY(qAbs(t->width() - qMax((214 - 14) * k + 14, (214 - 14) * 6.0 / 34 + 14)) < 1e-9);
    QVERIFY(qAbs(t->height() - qMax(60 * k, 24.0)) < 1e-9);
    // The opposite corner stays.
    if (left)
        QVERIFY(qAbs(t->x() + t->width() - 314.0) < 1e-9);
    else
        QCOMPARE(t->x(), 100.0);
    if (top)
        QVERIFY(qAbs(t->y() + t->height() - 360.0) < 1e-9);
    else
        QCOMPARE(t->y(), 300.0);
    t->endHandleDrag();
    // One commit for the whole drag, not one per update.
    QCOMPARE(commits.count(), 1);
    QCOMPARE(t->itemFitType(), CanvasText::ItemFixed);
}

void TestLabelCanvasText::sideDragsKeepTheOppositeEdge_data()
{
    QTest::addColumn<int>("handle");
    QTest::newRow("left") << int(CanvasItem::Left);
    QTest::newRow("right") << int(CanvasItem::Right);
}

void TestLabelCanvasText::sideDragsKeepTheOppositeEdge()
{
    QFETCH(int, handle);
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Several words that wrap");
    // Keeps the fitted size and only moves the item to y 300.
    t->setItemGeometry(100, 300, t->width(), t->height(), 0);
    const double right = t->x() + t->width();
    const double y = t->y();
    const double narrower = t->width() / 2;
    t->beginHandleDrag(handle);
    // Both handles move inwards by the same amount, so either way the width is halved. The
    // vertical 40 must have no effect.
    t->updateHandleDrag(handle == CanvasItem::Left ? narrower : -narrower, 40);
    QVERIFY(qAbs(t->width() - narrower) < 1e-9);
    QCOMPARE(t->y(), y);   // a side drag moves no top edge
    if (handle == CanvasItem::Left)
        QVERIFY(qAbs(t->x() + t->width() - right) < 1e-9);
    else
        QCOMPARE(t->x(), 100.0);
    t->endHandleDrag();
}

void TestLabelCanvasText::cornerDragScalesAndCapsTheOutline()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Word");
    t->setOutlineWidth(30);
    t->setItemFitType(CanvasText::ItemFixed);
    t->setItemGeometry(100, 300, 214, 60, 0);
    t->beginHandleDrag(CanvasItem::BottomRight);
    // 34 x 414 / 214 = 65.8, rounded to 66. The outline grows by the same rounded ratio, to 58.2.
    t->updateHandleDrag(200, 0);   // 34 -> 66 points
    QCOMPARE(t->fontSize(), 66);
    QVERIFY(qAbs(t->outlineWidth() - 30 * 66 / 34.0) < 1e-9);
    // The offset counts from the start of the drag, not from the last update: 34 x 814 / 214 gives
    // 129 points. The outline would then be 30 x 129 / 34 = 113.8 and is capped at 100.
    t->updateHandleDrag(600, 0);
    QCOMPARE(t->outlineWidth(), 100.0);
    t->endHandleDrag();
}

void TestLabelCanvasText::sideDragFitsTheHeight()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Several words that wrap");
    const double oneLine = t->height();
    t->beginHandleDrag(CanvasItem::Right);
    t->updateHandleDrag(-t->width() / 2, 0);
    // A side drag sets the width by hand and lets the height follow the text, so at half the width
    // the words wrap and the box grows.
    QCOMPARE(t->itemFitType(), CanvasText::ItemAutoFitHeight);
    QVERIFY(t->height() > oneLine);
    t->updateHandleDrag(-5000, 0);
    QVERIFY(t->width() >= t->minimumSize().width());
    // The smallest font and a single letter, set in the middle of the drag, must not bring the
    // height under its limit of 24.
    t->setFontSize(6);
    t->setText("a");
    t->updateAutoSize();
    QVERIFY(t->height() >= 24);
    t->endHandleDrag();
}

void TestLabelCanvasText::noKnobWhileEditing()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Word");
    QVERIFY(t->availableHandles().contains(CanvasItem::Rotate));
    QVERIFY(!t->availableHandles().contains(CanvasItem::Top));
    QVERIFY(!t->availableHandles().contains(CanvasItem::Bottom));
    t->beginTextEdit();
    QVERIFY(!t->availableHandles().contains(CanvasItem::Rotate));
    // Selected, so that the missing knob is due to the editing. The point lies 24 below the middle
    // of the bottom edge, and 0 means that no handle is there.
    t->setSelected(true);
    QCOMPARE(t->handleIdAt(t->width() / 2, t->height() + 24), 0);
    t->endTextEdit();
}

void TestLabelCanvasText::fixedFontSizeSignals()
{
    CanvasText t;
    QSignalSpy sizes(&t, &CanvasText::fontSizeChanged);
    QSignalSpy fits(&t, &CanvasText::itemFitTypeChanged);
    // The size signal comes even though 34 is already the size, because the fit type changed.
    // Repeating the call changes neither and stays silent.
    t.setFontSizeFixed(34);   // same size, fit type changes
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(fits.count(), 1);
    t.setFontSizeFixed(34);
    QCOMPARE(sizes.count(), 1);
    t.setFontSizeFixed(400);
    QCOMPARE(t.fontSize(), 240);
    // The clamped write of 400 announces the fit type a second time.
    QCOMPARE(fits.count(), 2);
}

void TestLabelCanvasText::noOutlineNodeAtWidthZero()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Word");
    // Draws a frame first, so that a missing node means no outline and not a scene that was never
    // drawn.
    w.grab();
    QVERIFY(!t->outlineCache().imageNode());
    t->setOutlineWidth(8);
    // The node is only made when a later frame is drawn, hence the waiting.
    QTRY_VERIFY(t->outlineCache().imageNode());
    t->setOutlineWidth(0);
    QTRY_VERIFY(!t->outlineCache().imageNode());
    // Going back to width 0 releases the image as well as the node.
    QVERIFY(!t->outlineCache().holdsImage());
}

void TestLabelCanvasText::outlineImageCoversTheGrownGlyphs()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "W");
    t->setOutlineWidth(10);
    QTRY_VERIFY(t->outlineCache().imageNode());
    // Lays the same glyphs out again independently of the item: the width without the padding of
    // 14, and the underline off so that it doesn't widen the bounds.
    TextLayoutParams params;
    params.text = "W";
    params.font = t->buildFont();
    params.font.setUnderline(false);
    params.width = t->width() - 14;
    const QRectF glyphs = textToPath(params).boundingRect();
    // The glyph bounds grow by the outline width of 10 and a margin of 1, then move by the padding
    // of 7 and 6 into item coordinates.
    const QRectF expected = glyphs.adjusted(-11, -11, 11, 11).translated(7, 6);
    QVERIFY(qAbs(t->outlineCache().imageRect().left() - expected.left()) < 1e-6);
    QVERIFY(qAbs(t->outlineCache().imageRect().width() - expected.width()) < 1e-6);
    QCOMPARE(t->outlineCache().imageNode()->rect(), t->outlineCache().imageRect());
    // Two image pixels a unit, rounded up to whole pixels.
    QCOMPARE(t->outlineCache().image().width(), int(std::ceil(expected.width() * 2)));
    // The outline shows white around the black fill: a white pixel left of the glyph.
    const QImage grab = w.grab();
    // Five units left of the glyph bounds, within the outline of 10.
    const QPointF left = t->mapToScene(QPointF(7 + glyphs.left() - 5, 6 + glyphs.center().y()));
    QCOMPARE(grab.pixelColor(left.toPoint()), QColor(Qt::white));
}

void TestLabelCanvasText::outlineImageIsCappedAtItsLongerSide()
{
    QPainterPath path;
    path.addRect(QRectF(11, 11, 1478, 278));   // grown by 11: 1500 x 300
    OutlineStyle style;
    style.width = 10;
    style.resolution = 2;
    QImage image;
    QRectF rect;
    QVERIFY(renderPathToImage(path, nullptr, style, &image, &rect, 2048));
    // At resolution 2 the longer side would be 3000 pixels, so the scale drops to 2048 / 1500 =
    // 1.365 and the height becomes 300 x 1.365 = 409.6, rounded up to 410. The rectangle stays in
    // path units, so the capped image still covers the same area.
    QCOMPARE(image.size(), QSize(2048, 410));
    QCOMPARE(rect, QRectF(0, 0, 1500, 300));
    // An empty path gives no image, and the function reports that with false.
    QVERIFY(!renderPathToImage(QPainterPath(), nullptr, style, &image, &rect, 2048));
}

void TestLabelCanvasText::editingShowsTheOutlineOnly()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "WWW");
    t->setColor(QColor(255, 0, 0));
    t->setOutlineColor(QColor(0, 0, 255));
    t->setOutlineWidth(4);
    // Counts pure red only, so blended pixels at glyph edges don't count as fill.
    auto redPixels = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
        return n;
    };
    // Both conditions are needed: while a new render is pending the cache may still hold the old
    // image.
    QTRY_VERIFY(t->outlineCache().holdsImage() && !t->outlineCache().isDirty());
    QVERIFY(redPixels(t->outlineCache().image()) > 50);
    t->beginTextEdit();
    QTRY_VERIFY(t->outlineCache().holdsImage() && !t->outlineCache().isDirty());
    // While editing, the text area draws the letters in their real colour, so the image must hold
    // the outline alone, or the fill would appear twice.
    QCOMPARE(redPixels(t->outlineCache().image()), 0);
    QCOMPARE(t->textArea()->property("color").value<QColor>(), QColor(255, 0, 0));
    t->endTextEdit();
    QTRY_VERIFY(t->outlineCache().holdsImage() && !t->outlineCache().isDirty());
    QVERIFY(redPixels(t->outlineCache().image()) > 50);
    // Afterwards the image draws the fill again and the text area's own letters turn transparent.
    QTRY_COMPARE(t->textArea()->property("color").value<QColor>().alpha(), 0);
}

void TestLabelCanvasText::cornerResizeScalesTheOutlineImage()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Word");
    t->setOutlineWidth(6);
    QTRY_VERIFY(t->outlineCache().imageNode());
    // Taken before the press, as the reference for the render count at the end.
    const int renders = t->outlineCache().renderCount();
    const QRectF before = t->outlineCache().imageRect();
    const QPoint corner = CanvasWindow::at(t, QPointF(t->width(), t->height()));
    // Selected before the press, so that the press takes hold of the corner handle.
    t->setSelected(true);
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, corner);
    QCOMPARE(t->activeHandle(), int(CanvasItem::BottomRight));
    QTest::mouseMove(&w.window, corner + QPoint(60, 0));
    QTest::mouseMove(&w.window, corner + QPoint(120, 0));
    // During the drag the finished image is stretched instead of rendered again, and the text area
    // is hidden, since the image already shows the letters.
    QVERIFY(t->outlineCache().scalingMode());
    QCOMPARE(t->textArea()->opacity(), 0.0);
    const double k = t->dragScale();
    // Makes sure that the drag really enlarged the text; with k near 1 the width checks below
    // would prove nothing.
    QVERIFY(k > 1.2);
    QTRY_COMPARE(t->outlineCache().imageNode()->rect().width(), before.width() * k);
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, corner + QPoint(120, 0));
    w.grab();
    // The stretched size remains after the release, with no jump back to the old one.
    QCOMPARE(t->outlineCache().imageRect().width(), before.width() * k);
    QCOMPARE(t->outlineCache().renderCount(), renders + 1);   // the one at the press
    QCOMPARE(t->textArea()->opacity(), 1.0);
}

void TestLabelCanvasText::outlineSliderCoalescesRenders()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Word");
    t->setOutlineWidth(2);
    QTRY_VERIFY(t->outlineCache().holdsImage() && !t->outlineCache().isDirty());
    // During the gesture the cache renders the outline only, at a lower resolution.
    t->beginOutlineWidthGesture();
    QVERIFY(t->outlineCache().outlineOnly());
    // Lets the render caused by the start of the gesture finish, so that it isn't counted against
    // the writes below.
    QTRY_VERIFY(t->outlineCache().holdsImage() && !t->outlineCache().isDirty());
    const int renders = t->outlineCache().renderCount();
    // Writes about 8 ms apart render nothing while they keep coming faster
    // than 16 ms (a loaded machine may leave a longer gap: then one render
    // is allowed).
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longestGap = 0;
    for (double v = 3; v <= 8; v += 1) {
        t->setOutlineWidth(v);
        const qint64 now = clock.elapsed();
        longestGap = qMax(longestGap, now - last);
        last = now;
        // No wait after the last write, so the gap measured is only the time between writes.
        if (v < 8)
            QTest::qWait(8);
    }
    if (t->outlineCache().renderCount() != renders)
        QVERIFY2(longestGap >= 16, qPrintable(QString("rendered after gaps of at most %1 ms").arg(longestGap)));
    // Skipped values may be lost, but the last one has to arrive.
    QTRY_COMPARE(t->outlineCache().outlineWidth(), 8.0);
    QTRY_VERIFY(t->outlineCache().holdsImage() && !t->outlineCache().isDirty());
    const QSize cheap = t->outlineCache().image().size();
    t->setOutlineWidth(9);
    // Ending the gesture must pass the width of 9 on at once, so the checks that follow do not
    // wait.
    t->endOutlineWidthGesture();
    QVERIFY(!t->outlineCache().outlineOnly());
    QCOMPARE(t->outlineCache().outlineWidth(), 9.0);
    QTRY_VERIFY(t->outlineCache().holdsImage() && !t->outlineCache().isDirty());
    // Full quality: two image pixels a paper pixel against one.
    QVERIFY(t->outlineCache().image().width() > cheap.width() * 1.8);
}

void TestLabelCanvasText::outlineColourAtWidthZeroLeavesTheCache()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Word");
    // Starts from a settled cache, so a dirty flag after the colour write can only come from that
    // write.
    QTRY_VERIFY(!t->outlineCache().isDirty());
    t->setOutlineColor(Qt::red);
    QVERIFY(!t->outlineCache().isDirty());
    w.grab();
    // With width 0 nothing has been rendered at all, not even for the first frame.
    QCOMPARE(t->outlineCache().renderCount(), 0);
}

void TestLabelCanvasText::verticalAlignmentOnlyInTallBoxes_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("moved");
    QTest::newRow("centre, tall") << int(Qt::AlignVCenter) << 400.0 << true;
    QTest::newRow("bottom, tall") << int(Qt::AlignBottom) << 400.0 << true;
    // A box of 20 is lower than a line of 100-pixel text. Centring would give a negative offset,
    // so the text stays at the top.
    QTest::newRow("centre, short") << int(Qt::AlignVCenter) << 20.0 << false;
    QTest::newRow("top, tall") << int(Qt::AlignTop) << 400.0 << false;
}

void TestLabelCanvasText::verticalAlignmentOnlyInTallBoxes()
{
    QFETCH(int, alignment);
    QFETCH(double, height);
    QFETCH(bool, moved);
    TextLayoutParams params;
    params.text = "Line";
    params.font.setPixelSize(100);
    params.width = 500;
    params.height = height;
    params.alignment = Qt::Alignment(alignment);
    QTextLayout layout(params.text, params.font);
    double total = 0;
    // Fills total with the height of all lines, which the check for the bottom alignment needs.
    layoutTextLines(layout, params, &total);
    // The first line's y is the offset of the whole block, 0 when nothing moved.
    const double y = layout.lineAt(0).y();
    QCOMPARE(y > 0, moved);
    if (alignment == Qt::AlignBottom && moved)
        QCOMPARE(y, height - total);
}

FERROW_TEST_MAIN(TestLabelCanvasText)
#include "tst_labelcanvastext.moc"
