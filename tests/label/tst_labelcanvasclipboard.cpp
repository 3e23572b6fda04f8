/*
 * Checks the item clipboard from both ends: what copySelectedItems writes as JSON under
 * kClipboardMime, and what pasteItems makes of JSON it is given. Many tests place hand-written
 * text on the system clipboard with putOnClipboard and paste it into a new paper, because a paper
 * that has copied once goes on pasting its own copy. Refusals are checked by unchanged items,
 * selection or undo count, and by the warning or the noticeRequested signal that explains them.
 * The later tests work out from the cost functions how many texts or shapes just fit, then paste
 * that number and one more.
 */
#include "canvascommands.h"
#include "canvasimage.h"
#include "canvaspaper.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "labellimits.h"
#include "pngbits.h"
#include "testmain.h"
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

// The paper's item clipboard as a user meets it: what a copy carries, how a
// paste reads text from another paper or program, and what it refuses.
class TestLabelCanvasClipboard : public QObject
{
    Q_OBJECT
private slots:
    void tooLongATextPastesNothingAndSaysWhy();
    // Qt Test calls this by its name before every test function and every data row; it isn't run
    // as a test.
    void init();
    void copyWithoutSelectionChangesNothing();
    void pastedAndDuplicatedItemsAreUnlocked_data();
    void pastedAndDuplicatedItemsAreUnlocked();
    void missingKeysTakeTheNewItemsDefaults();
    void coloursLoseAlphaExceptTheOutline_data();
    void coloursLoseAlphaExceptTheOutline();
    void picturesComeOnlyFromTheCarriedData_data();
    void picturesComeOnlyFromTheCarriedData();
    void picturesPastThePixelCapsAreLeftOut();
    void svgShapesComeFromTheirStoredElements();
    void svgPicturesComeFromTheStoredData();
    void curvesNeedTheirTwoFollowingPoints_data();
    void curvesNeedTheirTwoFollowingPoints();
    void onlyKnownKindsArePasted();
    void oversizedTextsPasteNothing_data();
    void oversizedTextsPasteNothing();
    void papersPasteTheirOwnCopyOnceTheyCopied();
    void textsPastTheLayoutBoundPasteNothingAndSayWhy_data();
    void textsPastTheLayoutBoundPasteNothingAndSayWhy();
    void pastesKeepThePapersTextsWithinTheBound();
    void elementsPastTheBoundPasteNothingAndSayWhy();
    void pastedPicturePastTheCapOfOneSaysWhy();
};

static void putOnClipboard(const QByteArray& text)
{
    // The clipboard takes ownership of the mime object, so it must not be deleted here or kept for
    // later use.
    auto* mime = new QMimeData;
    mime->setData(CanvasPaper::kClipboardMime, text);
    QGuiApplication::clipboard()->setMimeData(mime);
}

static QByteArray pngBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device open for writing. The base64 result is plain ASCII without
    // quotes or backslashes, so the callers can splice it into JSON text as it is.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

static QImage filled(int w, int h, QColor c)
{
    // A new QImage holds undefined pixels until it is filled.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

static bool near(double a, double b)
{
    // For positions, which are sums with the fractional cascade step and may differ in the last
    // digits. Sizes and rotations that are merely carried over are compared with QCOMPARE instead.
    return qAbs(a - b) < 1e-6;
}

void TestLabelCanvasClipboard::init()
{
    // Without this, a test that expects an empty clipboard would find the items of the one before
    // it.
    QGuiApplication::clipboard()->clear();
}

void TestLabelCanvasClipboard::copyWithoutSelectionChangesNothing()
{
    CanvasPaper paper;
    paper.createShape(0, 10, 10);
    paper.clearSelection();
    // Starts counting after the shape is made and deselected, so a signal from copy, cut or
    // duplicate would be the first one seen.
    QSignalSpy spy(&paper, &CanvasPaper::actionAvailabilityChanged);
    paper.copySelectedItems();
    paper.cutSelectedItems();
    paper.duplicateSelectedItems();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!paper.hasClipboardData());
    QCOMPARE(paper.itemCount(), 1);
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 1);
}

void TestLabelCanvasClipboard::pastedAndDuplicatedItemsAreUnlocked_data()
{
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("paste") << false;
    QTest::newRow("duplicate") << true;
}

void TestLabelCanvasClipboard::pastedAndDuplicatedItemsAreUnlocked()
{
    QFETCH(bool, duplicate);
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 0, 0);
    a->setItemGeometry(40, 50, 30, 20, 15);
    a->setLocked(true);
    if (duplicate) {
        paper.duplicateSelectedItems();
        // Duplicating must not touch the clipboard, which init left empty: the user's earlier copy
        // would otherwise be lost.
        QVERIFY(!paper.hasClipboardData());
    } else {
        paper.copySelectedItems();
        paper.pasteItems();
    }
    QCOMPARE(paper.itemCount(), 2);
    CanvasItem* copy = paper.items().at(1);
    QVERIFY(a->isLocked());
    QVERIFY(!copy->isLocked());
    // Paste and duplicate shift alike: x goes from 40 to about 99.06 and y from 50 to about
    // 109.06, while size and rotation stay.
    QVERIFY(near(copy->x(), 40 + CanvasPaper::kCascadeStep));
    QVERIFY(near(copy->y(), 50 + CanvasPaper::kCascadeStep));
    QCOMPARE(copy->width(), 30.0);
    QCOMPARE(copy->rotation(), 15.0);
}

void TestLabelCanvasClipboard::missingKeysTakeTheNewItemsDefaults()
{
    // The first entry leaves out alignment, font size and colour, the second its text and place.
    // The numbers 4 and 64 are the values of Qt::AlignHCenter and Qt::AlignBottom, as the checks
    // below confirm.
    putOnClipboard("{\"items\":[{\"type\":\"CanvasText\",\"text\":\"a\",\"x\":10,\"y\":20,\"w\":50,\"h\":30},"
                   "{\"type\":\"CanvasText\",\"hAlign\":4,\"vAlign\":64,\"fontSize\":30,\"color\":\"#00ff00\"}]}");
    CanvasPaper paper;
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 2);
    auto* bare = qobject_cast<CanvasText*>(paper.items().at(0));
    auto* given = qobject_cast<CanvasText*>(paper.items().at(1));
    // Comparing with a newly made text keeps the test right when the defaults of CanvasText
    // change.
    const CanvasText fresh;
    QCOMPARE(bare->text(), QString("a"));
    QCOMPARE(bare->hAlign(), fresh.hAlign());
    QCOMPARE(bare->vAlign(), fresh.vAlign());
    QCOMPARE(bare->lineSpacing(), fresh.lineSpacing());
    QCOMPARE(bare->fontSize(), 6);   // 0 reaches the writer, which holds it to its least size
    // A missing colour stays an invalid QColor and isn't turned into black.
    QVERIFY(!bare->color().isValid());
    QVERIFY(near(bare->x(), 10 + CanvasPaper::kCascadeStep));
    QCOMPARE(bare->width(), 50.0);
    QCOMPARE(given->hAlign(), int(Qt::AlignHCenter));
    QCOMPARE(given->vAlign(), int(Qt::AlignBottom));
    QCOMPARE(given->fontSize(), 30);
    QCOMPARE(given->color(), QColor(0, 255, 0));
    // The group's top-left is the smallest x and y of the entries.
    QVERIFY(near(given->x(), CanvasPaper::kCascadeStep));
}

void TestLabelCanvasClipboard::coloursLoseAlphaExceptTheOutline_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("keepsAlpha");
    QTest::newRow("shape fill") << "shape" << "fillColor" << false;
    QTest::newRow("shape border") << "shape" << "borderColor" << false;
    QTest::newRow("svg shape fill") << "svg" << "fillColor" << false;
    QTest::newRow("svg shape border") << "svg" << "borderColor" << false;
    QTest::newRow("text colour") << "text" << "color" << false;
    // The outline is the one colour whose transparency has to survive both the writing and the
    // reading.
    QTest::newRow("text outline") << "text" << "outlineColor" << true;
}

void TestLabelCanvasClipboard::coloursLoseAlphaExceptTheOutline()
{
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(bool, keepsAlpha);
    CanvasPaper paper;
    CanvasItem* item = kind == "shape" ? paper.createShape(0, 0, 0)
                       : kind == "svg" ? paper.createSvgShape()
                                       : paper.createText(0, 0);
    const QColor half(200, 100, 50, 128);
    // setProperty returns false for a name the class doesn't declare, so a misspelt property in a
    // row fails here and not in a later comparison.
    QVERIFY(item->setProperty(property.toLatin1(), half));
    paper.copySelectedItems();
    const QByteArray written = QGuiApplication::clipboard()->mimeData()->data(CanvasPaper::kClipboardMime);
    const QJsonObject entry = QJsonDocument::fromJson(written).object().value("items").toArray().at(0).toObject();
    // Qt writes a colour with alpha as #AARRGGBB: 128, 200, 100, 50 become 80, c8, 64, 32. The
    // other properties are written without the leading alpha pair.
    QCOMPARE(entry.value(property).toString(), keepsAlpha ? QString("#80c86432") : QString("#c86432"));
    paper.pasteItems();
    const QColor pasted = paper.selectedItem()->property(property.toLatin1()).value<QColor>();
    QVERIFY(paper.selectedItem() != item);
    QCOMPARE(pasted, keepsAlpha ? half : QColor(200, 100, 50));

    // Text from elsewhere that gives an alpha anyway.
    QJsonObject foreign = entry;
    // The copy above has lost its alpha on writing, so it can't show what reading does. This puts
    // the alpha back to check that pasting drops it as well.
    foreign.insert(property, "#80c86432");
    putOnClipboard(QJsonDocument(QJsonObject{{"items", QJsonArray{foreign}}}).toJson());
    // A new paper is needed, since the first one has copied and would paste its own copy instead
    // of this text.
    CanvasPaper other;
    other.pasteItems();
    QCOMPARE(other.selectedItem()->property(property.toLatin1()).value<QColor>(),
             keepsAlpha ? half : QColor(200, 100, 50));
}

void TestLabelCanvasClipboard::picturesComeOnlyFromTheCarriedData_data()
{
    QTest::addColumn<QString>("source");      // "file" names a picture file of the test
    QTest::addColumn<bool>("removeFile");
    QTest::newRow("a local file") << "file" << false;
    QTest::newRow("a local file removed") << "file" << true;
    QTest::newRow("a plain path") << "path" << false;
    QTest::newRow("a resource") << "qrc:/canvas/picture.png" << false;
    QTest::newRow("a web address") << "https://example.invalid/p.png" << false;
    QTest::newRow("no source") << "" << false;
}

void TestLabelCanvasClipboard::picturesComeOnlyFromTheCarriedData()
{
    QFETCH(QString, source);
    QFETCH(bool, removeFile);
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    // The file is 6 by 4 and red, the carried picture 3 by 2 and blue, so the size alone tells
    // which of them was loaded.
    QVERIFY(filled(6, 4, Qt::red).save(path));
    // "file" becomes a file URL and "path" the bare path of the same picture; other rows are used
    // as written.
    const QString url = source == "file" ? QUrl::fromLocalFile(path).toString() : source == "path" ? path : source;
    putOnClipboard("{\"items\":[{\"type\":\"CanvasImage\",\"x\":5,\"y\":5,\"w\":60,\"h\":40,\"fillMode\":2,"
                   "\"source\":\"" + url.toUtf8() + "\",\"imageData\":\"" + pngBase64(filled(3, 2, Qt::blue))
                   + "\"}]}");
    if (removeFile)
        QVERIFY(QFile::remove(path));
    CanvasPaper paper;
    paper.pasteItems();
    auto* image = qobject_cast<CanvasImage*>(paper.selectedItem());
    QVERIFY(image);
    QVERIFY(image->loaded());
    QCOMPARE(image->image().size(), QSize(3, 2));   // the carried picture, never the named file
    QCOMPARE(image->source(), QUrl());
    QCOMPARE(image->fill(), 2);
    QCOMPARE(image->width(), 60.0);   // the stored size, not the picture's

    // Without carried data the named file is not read either.
    putOnClipboard("{\"items\":[{\"type\":\"CanvasImage\",\"x\":5,\"y\":5,\"w\":60,\"h\":40,"
                   "\"source\":\"" + url.toUtf8() + "\"}]}");
    CanvasPaper bare;
    // The item itself is still pasted, just without a picture, even in the rows where the named
    // file exists and could be read.
    bare.pasteItems();
    auto* none = qobject_cast<CanvasImage*>(bare.selectedItem());
    QVERIFY(none);
    QVERIFY(!none->loaded());
    QCOMPARE(none->source(), QUrl());

    // A copied image item without a picture carries none.
    auto* empty = qobject_cast<CanvasImage*>(paper.createImage(QUrl("qrc:/none.png"), 0, 0));
    QVERIFY(!empty->loaded());
    paper.copySelectedItems();
    paper.pasteItems();
    // A different selected item proves that the paste made a new one; otherwise the next check
    // would look at the copied item again.
    QVERIFY(paper.selectedItem() != empty);
    QVERIFY(!qobject_cast<CanvasImage*>(paper.selectedItem())->loaded());
}

void TestLabelCanvasClipboard::picturesPastThePixelCapsAreLeftOut()
{
    // 108 megapixels: past the cap of one picture, refused from its header.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past the pixel cap"));
    // 12000 x 9000 pixels take 1501 bytes a row, about 13.5 MB before compression, so the test
    // stays cheap although the picture counts as 108 megapixels.
    putOnClipboard("{\"items\":[{\"type\":\"CanvasImage\",\"imageData\":\"" + PngBits::monoPng(12000, 9000).toBase64()
                   + "\"}]}");
    CanvasPaper paper;
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 1);
    QVERIFY(!qobject_cast<CanvasImage*>(paper.selectedItem())->loaded());

    // Five of 90 megapixels each: the fifth passes what one paste decodes.
    const QByteArray picture = PngBits::monoPng(10000, 9000).toBase64();
    QByteArray text = "{\"items\":[";
    for (int i = 0; i < 5; ++i)
        text += QByteArray(i ? "," : "") + "{\"type\":\"CanvasImage\",\"imageData\":\"" + picture + "\"}";
    putOnClipboard(text + "]}");
    // Covers a single warning, for the one picture refused. ignoreMessage also makes the test fail
    // if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past the pixel cap"));
    CanvasPaper other;
    other.pasteItems();
    QCOMPARE(other.itemCount(), 5);
    // Four pictures make 360 megapixels and still load; the fifth would make 450. The limit of one
    // paste may therefore move between these two without this test noticing.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(qobject_cast<CanvasImage*>(other.items().at(i))->loaded(), i < 4);
}

void TestLabelCanvasClipboard::svgShapesComeFromTheirStoredElements()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.svg");
    auto write = [&](const QByteArray& svg) {
        QFile f(path);
        // The file is closed and flushed when f goes out of scope on return, so the content is on
        // disk before the next step reads it.
        return f.open(QIODevice::WriteOnly) && f.write(svg) == svg.size();
    };
    QVERIFY(write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 20'>"
                  "<path d='M2 2 L18 2 C18 10 10 18 2 18 Z' fill='#ff0000' fill-rule='nonzero'/>"
                  "<rect x='5' y='5' width='4' height='4' fill='#0000ff' stroke='#00ff00'/></svg>"));
    CanvasPaper paper;
    auto* svg = qobject_cast<CanvasSvgShape*>(paper.createSvgShape(path, 0, 0));
    QCOMPARE(svg->parsedElements().size(), 2);
    svg->setDashed(true);
    svg->setRoundness(30);
    svg->setItemGeometry(10, 10, 80, 80, 0);
    paper.copySelectedItems();
    // The file now holds one circle. A paste that read it again would give one element instead of
    // the two that were copied.
    QVERIFY(write("<svg xmlns='http://www.w3.org/2000/svg'><circle cx='5' cy='5' r='5'/></svg>"));
    paper.pasteItems();
    auto* pasted = qobject_cast<CanvasSvgShape*>(paper.selectedItem());
    QVERIFY(pasted && pasted != svg);
    QVERIFY(pasted->svgPath().isEmpty());
    const auto before = svg->parsedElements();
    const auto after = pasted->parsedElements();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        // Checked before the inner loop, which reads both paths at the same index and would run
        // past the end of a shorter one.
        QCOMPARE(after[i].path.elementCount(), before[i].path.elementCount());
        for (int k = 0; k < before[i].path.elementCount(); ++k) {
            const QPainterPath::Element e = before[i].path.elementAt(k);
            const QPainterPath::Element p = after[i].path.elementAt(k);
            QCOMPARE(QPointF(p), QPointF(e));
            QCOMPARE(p.type, e.type);
        }
        QCOMPARE(after[i].fillColor, before[i].fillColor);
        QCOMPARE(after[i].strokeColor, before[i].strokeColor);
        QCOMPARE(after[i].fillRule, before[i].fillRule);
    }
    QCOMPARE(after[0].path.fillRule(), Qt::WindingFill);   // from the stored "nonzero"
    QCOMPARE(after[1].path.fillRule(), Qt::OddEvenFill);
    // The first path reaches from 2 to 18 both ways and the rectangle lies inside it, which gives
    // 16 by 16 at (2, 2); the file said 20 by 20 from 0.
    QCOMPARE(pasted->viewBox(), QRectF(2, 2, 16, 16));   // the outlines' bounds, not the file's view box
    QVERIFY(pasted->dashed());
    QCOMPARE(pasted->roundness(), 30);
    QCOMPARE(pasted->width(), 80.0);
}

void TestLabelCanvasClipboard::svgPicturesComeFromTheStoredData()
{
    CanvasPaper paper;
    auto* svg = qobject_cast<CanvasSvgShape*>(paper.createSvgShape());
    // Built by hand, with no SVG file behind it, so the pasted pictures can only have come from
    // the copied data.
    SvgFileParser::ParsedElement patterned;
    patterned.path.addRect(0, 0, 10, 10);
    patterned.hasPatternFill = true;
    patterned.patternImage = filled(2, 2, Qt::green);
    patterned.patternRect = QRectF(1, 2, 3, 4);
    svg->setParsedElements({patterned});
    // This picture differs in size and colour from the pattern's 2 by 2 green one, so mixing up
    // the two would be noticed.
    svg->setFillImageData(filled(4, 3, Qt::blue));
    paper.copySelectedItems();
    paper.pasteItems();
    auto* pasted = qobject_cast<CanvasSvgShape*>(paper.selectedItem());
    QVERIFY(pasted && pasted != svg);
    QCOMPARE(pasted->fillImageData().size(), QSize(4, 3));
    QCOMPARE(pasted->fillImageData().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(pasted->parsedElements().size(), 1);
    const SvgFileParser::ParsedElement e = pasted->parsedElements().at(0);
    QVERIFY(e.hasPatternFill);
    QCOMPARE(e.patternImage.size(), QSize(2, 2));
    QCOMPARE(e.patternImage.pixelColor(1, 1), QColor(Qt::green));
    QCOMPARE(e.patternRect, QRectF(1, 2, 3, 4));
    QVERIFY(!pasted->isShapeSvg());
}

void TestLabelCanvasClipboard::curvesNeedTheirTwoFollowingPoints_data()
{
    QTest::addColumn<QByteArray>("points");
    QTest::addColumn<int>("elements");
    // The t values are those of QPainterPath::ElementType: 0 moves, 1 draws a line, 2 starts a
    // curve and 3 is one of the two points that complete it.
    const QByteArray start = "{\"x\":0,\"y\":0,\"t\":0},{\"x\":4,\"y\":0,\"t\":1}";
    // A curve takes three path elements, its start and two data points, so 2 + 3 = 5.
    QTest::newRow("a whole curve") << start + ",{\"x\":5,\"y\":1,\"t\":2},{\"x\":6,\"y\":2,\"t\":3},"
                                              "{\"x\":6,\"y\":6,\"t\":3}" << 5;
    QTest::newRow("curve start last") << start + ",{\"x\":5,\"y\":1,\"t\":2}" << 2;
    // One data point is there but the second is missing. The whole curve is dropped, leaving the
    // move and the line.
    QTest::newRow("curve start second to last") << start + ",{\"x\":5,\"y\":1,\"t\":2},{\"x\":6,\"y\":2,\"t\":3}" << 2;
    // The unknown 7 is skipped, and the 3 after it has no curve start to belong to, so it adds
    // nothing either.
    QTest::newRow("unknown kinds") << start + ",{\"x\":5,\"y\":1,\"t\":7},{\"x\":6,\"y\":2,\"t\":3}" << 2;
}

void TestLabelCanvasClipboard::curvesNeedTheirTwoFollowingPoints()
{
    QFETCH(QByteArray, points);
    QFETCH(int, elements);
    putOnClipboard("{\"items\":[{\"type\":\"CanvasSvgShape\",\"w\":50,\"h\":50,\"svgElements\":[{\"path\":["
                   + points + "],\"fill\":\"#123456\"}]}]}");
    CanvasPaper paper;
    paper.pasteItems();
    auto* svg = qobject_cast<CanvasSvgShape*>(paper.selectedItem());
    QVERIFY(svg);
    // A dropped curve shortens the path but doesn't cost the element, which keeps its fill.
    QCOMPARE(svg->parsedElements().size(), 1);
    QCOMPARE(svg->parsedElements().at(0).path.elementCount(), elements);
    QCOMPARE(svg->parsedElements().at(0).fillColor, QColor("#123456"));
}

void TestLabelCanvasClipboard::onlyKnownKindsArePasted()
{
    // Four entries must be skipped without stopping the paste: the base class name, an entry
    // without a type, a plain string and an unknown kind. The shape at the end still arrives.
    putOnClipboard("{\"items\":[{\"type\":\"CanvasItem\",\"x\":1},{\"x\":2},\"text\",{\"type\":\"barcode\"},"
                   "{\"type\":\"CanvasShape\",\"x\":100,\"y\":100,\"w\":20,\"h\":20,\"shape\":2}]}");
    CanvasPaper paper;
    const int before = paper.commandStack()->count();
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 1);
    // Skipped entries leave no undo step behind.
    QCOMPARE(paper.commandStack()->count(), before + 1);
    auto* shape = qobject_cast<CanvasShape*>(paper.selectedItem());
    QVERIFY(shape);
    QCOMPARE(shape->shapeType(), int(CanvasShape::Ellipse));
    QVERIFY(near(shape->x(), 100 + CanvasPaper::kCascadeStep));   // the skipped entries give no corner
}

void TestLabelCanvasClipboard::oversizedTextsPasteNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("why");
    const QByteArray one = "{\"type\":\"CanvasShape\",\"w\":10,\"h\":10}";
    QByteArray many = "{\"items\":[" + one;
    // Together with the first entry this makes 10001 items, one more than the cap.
    for (int i = 0; i < 10000; ++i)
        many += "," + one;
    QTest::newRow("more items than the cap") << many + "]}" << "more than 10000 elements";
    QByteArray big = "{\"items\":[" + one + "]}";
    // Spaces after the closing brace are valid JSON, so the size, exactly one byte past the limit,
    // is the sole reason to refuse this text.
    big += QByteArray(int(CanvasPaper::kMaxLabelFileBytes) + 1 - big.size(), ' ');
    QTest::newRow("larger than a label file") << big << "larger than";
    QTest::newRow("malformed") << QByteArray("{\"items\":[" + one) << "malformed JSON";
}

void TestLabelCanvasClipboard::oversizedTextsPasteNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    putOnClipboard(text);
    // Lets go of the test's own reference to what may be a very large text.
    text.clear();
    CanvasPaper paper;
    CanvasItem* kept = paper.createShape(0, 1, 1);
    const int before = paper.commandStack()->count();
    QVERIFY(paper.hasClipboardData());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing pasted: .*" + QRegularExpression::escape(why)));
    paper.pasteItems();
    QCOMPARE(paper.items(), QList<CanvasItem*>({kept}));
    QCOMPARE(paper.selectedItem(), kept);
    QCOMPARE(paper.commandStack()->count(), before);
    // Frees the large text now instead of leaving it on the clipboard until another test replaces
    // it.
    QGuiApplication::clipboard()->clear();
}

void TestLabelCanvasClipboard::papersPasteTheirOwnCopyOnceTheyCopied()
{
    CanvasPaper first;
    CanvasItem* a = first.createShape(0, 0, 0);
    a->setItemGeometry(100, 100, 20, 20, 0);
    first.copySelectedItems();
    CanvasPaper second;
    // This paper has no copy of its own yet, so both pastes read the system clipboard.
    second.pasteItems();
    second.pasteItems();   // the same text again: the cascade goes on
    QCOMPARE(second.itemCount(), 2);
    QVERIFY(near(second.items().at(1)->x(), 100 + 2 * CanvasPaper::kCascadeStep));
    // Another text starts again from its own corner.
    a->setItemGeometry(300, 300, 20, 20, 0);
    first.copySelectedItems();
    second.pasteItems();
    QVERIFY(near(second.selectedItem()->x(), 300 + CanvasPaper::kCascadeStep));
    // Once the second paper copied, it pastes its own copy only.
    CanvasItem* own = second.createText(20, 20);
    own->setItemGeometry(20, 20, 80, 30, 0);
    second.copySelectedItems();
    // The system clipboard now holds the first paper's shape again, so a pasted text proves that
    // the second paper uses its own copy.
    first.copySelectedItems();
    second.pasteItems();
    QCOMPARE(second.selectedItem()->itemType(), QString("CanvasText"));
    QVERIFY(near(second.selectedItem()->x(), 20 + CanvasPaper::kCascadeStep));
    QGuiApplication::clipboard()->setText("plain text");
    second.pasteItems();
    QCOMPARE(second.selectedItem()->itemType(), QString("CanvasText"));
    // The cascade belongs to the paper's own copy: foreign text on the clipboard doesn't restart
    // it, and this second paste lies two steps from x = 20.
    QVERIFY(near(second.selectedItem()->x(), 20 + 2 * CanvasPaper::kCascadeStep));
}

void TestLabelCanvasClipboard::tooLongATextPastesNothingAndSaysWhy()
{
    // The text is one character past the limit of 500. The valid shape before it isn't pasted
    // either: the copy is refused as a whole.
    putOnClipboard("{\"items\":[{\"type\":\"CanvasShape\",\"w\":50,\"h\":30},{\"type\":\"CanvasText\",\"text\":\""
                   + QByteArray(501, 'a') + "\",\"w\":50,\"h\":30}]}");
    CanvasPaper paper;
    QSignalSpy notices(&paper, &CanvasPaper::noticeRequested);
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 0);
    QCOMPARE(notices.count(), 1);
    QVERIFY(notices.first().first().toString().contains("500 characters"));
    // A damaged copy says so too.
    putOnClipboard("{\"items\":[{\"type\":");
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 0);
    QCOMPARE(notices.count(), 2);
    QVERIFY(notices.last().first().toString().contains("damaged"));
}

namespace {

// A copy of count texts of length characters at the given size.
QByteArray textCopy(int count, int length, int size)
{
    // Repeats "label " until long enough and cuts it to length: 1 gives "l", 20 gives "label label
    // label la".
    QString words;
    while (words.size() < length)
        words += QStringLiteral("label ");
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"type", "CanvasText"}, {"text", words.left(length)}, {"fontFamily", "Noto Sans CJK SC"},
                                 {"fontSize", size}, {"x", 10}, {"y", 10 + i}, {"w", 590}, {"h", 400}});
    return QJsonDocument(QJsonObject{{"items", items}}).toJson(QJsonDocument::Compact);
}

// What count such texts cost to lay out, as the paper counts them.
qint64 textCost(int count, int length, int size)
{
    QString words;
    while (words.size() < length)
        words += QStringLiteral("label ");
    // Family, size, style and the width of 590 must match what textCopy writes. If they drift
    // apart, the counts worked out from this cost no longer sit at the bound.
    const QFont font = CanvasText::fontFor("Noto Sans CJK SC", size, false, false, false, 0);
    return count * CanvasText::layoutCost(words.left(length), font, 590);
}

}

void TestLabelCanvasClipboard::textsPastTheLayoutBoundPasteNothingAndSayWhy_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("size");
    QTest::newRow("one-letter texts") << 1 << 24;
    QTest::newRow("full texts at 24 points") << 500 << 24;
    QTest::newRow("texts of 20 at 240 points") << 20 << 240;
}

// A paste whose texts cost more to lay out than one label may hold pastes
// nothing and says why; one at the bound pastes.
void TestLabelCanvasClipboard::textsPastTheLayoutBoundPasteNothingAndSayWhy()
{
    QFETCH(int, length);
    QFETCH(int, size);
    // Finds the largest count that still fits, taking for granted that a single text does. The
    // bound is thus followed wherever kMaxLabelLayoutCost is set.
    int most = 1;
    while (textCost(most + 1, length, size) <= kMaxLabelLayoutCost)
        ++most;
    // Keeps the count far below the cap of 10000 entries, so that a refusal comes from the layout
    // cost.
    QVERIFY(most < 400);
    CanvasPaper paper;
    QSignalSpy notices(&paper, &CanvasPaper::noticeRequested);
    // The refused paste goes first: it leaves the paper empty, so the next one has the whole bound
    // to itself.
    putOnClipboard(textCopy(most + 1, length, size));
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 0);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(),
             QString("Nothing was pasted: the label would hold more text than the editor can lay out at once."));
    putOnClipboard(textCopy(most, length, size));
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), most);
    QCOMPARE(notices.count(), 1);
}

// The texts a paper holds count with the pasted ones, so that what is
// pasted can be saved and opened again; pastes and duplicates alike.
void TestLabelCanvasClipboard::pastesKeepThePapersTextsWithinTheBound()
{
    // The largest number of texts that fits twice. If 2 x 10 fit and 2 x 11 don't, half is 10 and
    // a third paste, making 30, must be refused.
    int half = 1;
    while (textCost(2 * (half + 1), 1, 24) <= kMaxLabelLayoutCost)
        ++half;
    CanvasPaper paper;
    QSignalSpy notices(&paper, &CanvasPaper::noticeRequested);
    putOnClipboard(textCopy(half, 1, 24));
    paper.pasteItems();
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 2 * half);
    QCOMPARE(notices.count(), 0);
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 2 * half);
    QCOMPARE(notices.count(), 1);
    QVERIFY(notices.first().first().toString().startsWith("Nothing was pasted"));
    // Duplicating all would double the texts to four times half. It has to meet the same bound as
    // a paste and give its own notice.
    paper.selectAll();
    paper.duplicateSelectedItems();
    QCOMPARE(paper.itemCount(), 2 * half);
    QCOMPARE(notices.count(), 2);
    // What the paper holds saves and opens again.
    QTemporaryDir dir;
    QVERIFY(paper.saveToFile(dir.filePath("full.json")));
    CanvasPaper reopened;
    // Loading has to accept whatever pasting let in, or a user could save a label that won't open
    // again.
    QVERIFY(reopened.loadFromFile(dir.filePath("full.json")));
    QCOMPARE(reopened.itemCount(), 2 * half);
}

// `count` rectangles of 1000 paper pixels a side, each drawn at 4000.
static QByteArray largeRectangles(int count)
{
    QByteArray text = "{\"items\":[";
    for (int i = 0; i < count; ++i)
        text += QByteArray(i ? "," : "") + "{\"type\":\"CanvasShape\",\"x\":10,\"y\":10,\"w\":1000,\"h\":1000}";
    return text + "]}";
}

// The elements of a paste are made and drawn at once: with those of the
// paper they stay within what one label may hold, or nothing is pasted,
// with a word.
void TestLabelCanvasClipboard::elementsPastTheBoundPasteNothingAndSayWhy()
{
    const qint64 each = CanvasItem::layoutCostFor(true, 1000, 1000);
    // Whole division rounds down, so this many shapes fit and one more doesn't.
    const int most = int(kMaxLabelLayoutCost / each);
    // Fails early if the bound or the cost changes so much that these few large shapes no longer
    // test it.
    QVERIFY(most >= 2 && most < 10);
    CanvasPaper paper;
    QSignalSpy notices(&paper, &CanvasPaper::noticeRequested);
    putOnClipboard(largeRectangles(most + 1));
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 0);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(),
             QString("Nothing was pasted: the label would hold more elements than the editor can show at once."));
    putOnClipboard(largeRectangles(most));
    // The refused paste left nothing that counts towards the bound, so this one may fill it
    // completely.
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), most);
    QCOMPARE(notices.count(), 1);
    // One more beside those of the paper is past the bound.
    putOnClipboard(largeRectangles(1));
    // A single shape fits easily by itself. It is refused because those already on the paper are
    // added to the cost.
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), most);
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices.last().first().toString(),
             QString("Nothing was pasted: the label would hold more elements than the editor can show at once."));
}

// A picture larger alone than one picture may be is left out with a word.
void TestLabelCanvasClipboard::pastedPicturePastTheCapOfOneSaysWhy()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past the pixel cap; left out"));
    // 11000 x 10000 is 110 megapixels, past the 100 allowed for one picture.
    putOnClipboard("{\"items\":[{\"type\":\"CanvasImage\",\"imageData\":\"" + PngBits::monoPng(11000, 10000).toBase64()
                   + "\"}]}");
    CanvasPaper paper;
    QSignalSpy notices(&paper, &CanvasPaper::noticeRequested);
    paper.pasteItems();
    // Unlike the bounds on texts and elements, this cap doesn't refuse the paste: the item arrives
    // empty and one notice tells why.
    QCOMPARE(paper.itemCount(), 1);
    QVERIFY(!qobject_cast<CanvasImage*>(paper.selectedItem())->loaded());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(),
             QString("Some pictures were left out: one picture holds at most 100 megapixels."));
}

FERROW_TEST_MAIN(TestLabelCanvasClipboard)
#include "tst_labelcanvasclipboard.moc"
