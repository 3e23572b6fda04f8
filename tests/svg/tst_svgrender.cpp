// Rendering designs to images: previews fitted into a requested size, SVG
// text at its declared size, PNG and JPG files, and refused sizes.

#include "testmain.h"

#include "designscene.h"
#include "editfixtures.h"
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <limits>

using namespace editfixtures;

namespace {

// Stops at the first pixel with any alpha. An image with no pixels, such as a null one, also gives
// true, so callers compare the size before relying on this.
bool allTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// "name=value;name=value" set on the shape.
void setAttributes(CSVGElementShape* shape, const QString& attributes)
{
    // Empty parts are skipped so that a prefix ending in ';' can be joined to more attributes.
    // Each item needs an '='; the split is at the first one, so a value may contain '=' but not
    // ';'.
    for (const QString& item : attributes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int equals = item.indexOf(QLatin1Char('='));
        shape->SetAttribute(item.left(equals).toStdWString(), item.mid(equals + 1).toStdWString(), true);
    }
}

// The preview leaf of a square with these attributes, drawn after a square
// with those of before (none when empty).
DesignScene::Leaf previewLeaf(const QString& before, const QString& attributes)
{
    CSVGDocument doc;
    doc.NewCanvas();
    if (!before.isEmpty())
        setAttributes(addSquare(doc, doc.GetSvgRoot(), L"a", 10, 10, 20), before);
    // This square is added last so that its leaf ends up at the back of the captured list, behind
    // the one from before.
    setAttributes(addSquare(doc, doc.GetSvgRoot(), L"b", 40, 10, 20), attributes);
    const DesignScene scene = CaptureDesignScene(doc.GetSvgRoot(), double(doc.GetScale()));
    // The leaf is returned by value because both the scene and the document end with this call. A
    // scene without leaves yields a default leaf instead of calling back() on an empty list.
    return scene.leaves.empty() ? DesignScene::Leaf() : scene.leaves.back();
}

std::wstring svgText(const QString& rootAttributes, const QString& body)
{
    // Both markers are replaced in one arg() call, so percent signs in the root attributes, as in
    // width='100%', are never read as markers for a second pass. Attributes use single quotes,
    // which keeps the test rows free of escapes.
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' %1>%2</svg>")
        .arg(rootAttributes, body)
        .toStdWString();
}

} // namespace

// Qt Test runs each slot once per row of the matching _data slot, if there is one. Every row
// builds its own document and the class has no fields, so rows don't depend on each other. A
// failed QCOMPARE or QVERIFY returns from the slot at once, so an early check of size or validity
// protects the pixel reads after it.
class TestSvgRender : public QObject
{
    Q_OBJECT

private slots:
    void designWithoutVisibleElementsIsTransparent_data()
    {
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // An empty visibility means that no element is added at all, so this row covers a canvas
        // without shapes.
        QTest::newRow("empty design") << QString() << 220 << 220;
        QTest::newRow("hidden rect") << "hidden" << 450 << 450;
        QTest::newRow("rect with visibility none") << "none" << 300 << 120;
    }

    void designWithoutVisibleElementsIsTransparent()
    {
        QFETCH(QString, visibility);
        QFETCH(int, width);
        QFETCH(int, height);
        CSVGDocument doc;
        doc.NewCanvas();
        if (!visibility.isEmpty()) {
            CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"r", 10, 10, 50, 50);
            rect->SetAttribute(L"visibility", visibility.toStdWString(), true);
        }
        QString error;
        // Nothing to draw is not an error: the caller still gets a full-size image and an empty
        // message. The size is compared first because allTransparent would also accept an image
        // without pixels.
        const QImage image = doc.RenderToImage(width, height, &error);
        QCOMPARE(image.size(), QSize(width, height));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QVERIFY(error.isEmpty());
        QVERIFY(allTransparent(image));
    }

    void designIsFittedAndCentred()
    {
        CSVGDocument doc;
        doc.NewCanvas();
        addSquare(doc, doc.GetSvgRoot(), L"s", 100, 100, 60);
        // The scale is 220 / (60 + 2 * 20) = 2.2 pixels per unit, so the margin takes 20 * 2.2 =
        // 44 pixels and the square 60 * 2.2 = 132, ending at 176.
        const QImage image = doc.RenderToImage(220, 220);
        QCOMPARE(image.size(), QSize(220, 220));
        // 60 units plus 20 each side fill 220 pixels: the square spans 44..176
        const QRgb centre = image.pixel(110, 110);
        QCOMPARE(qRed(centre), 255);
        QCOMPARE(qGreen(centre), 0);
        QCOMPARE(qAlpha(centre), 255);
        // The samples lie four pixels inside or outside the edges at 44 and 176, which keeps the
        // antialiased outline out of the result.
        QCOMPARE(qAlpha(image.pixel(48, 110)), 255);
        QCOMPARE(qAlpha(image.pixel(172, 172)), 255);
        QCOMPARE(qAlpha(image.pixel(40, 110)), 0);
        QCOMPARE(qAlpha(image.pixel(110, 180)), 0);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);

        // a hidden element far away neither widens the bounds nor shows
        CSVGElementShape* far = addSquare(doc, doc.GetSvgRoot(), L"far", 5000, 5000, 60);
        // If these bounds counted, the drawing would reach from 100 to 5060, the scale would drop
        // to 220 / 5000 = 0.044, and the visible square would shrink to under three pixels.
        // Comparing whole images catches that as well as any stray drawing.
        far->SetAttribute(L"visibility", L"hidden", true);
        QCOMPARE(doc.RenderToImage(220, 220), image);
    }

    void outlineScaleWidensOnlyOutlines_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("widened");
        // A scale of one or less, or one that is not finite, must leave the image exactly as it is
        // without a scale; only the last row expects wider lines.
        QTest::newRow("one") << 1.0 << false;
        QTest::newRow("below one") << 0.25 << false;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
        QTest::newRow("eight") << 8.0 << true;
    }

    void outlineScaleWidensOnlyOutlines()
    {
        QFETCH(double, scale);
        QFETCH(bool, widened);
        CSVGDocument doc;
        doc.NewCanvas();
        // an outline without a fill: the square's edge lies at x 44 of 220
        addSquare(doc, doc.GetSvgRoot(), L"s", 100, 100, 60)->SetAttribute(L"fill-opacity", L"0", true);
        // The scene is captured once and rendered twice, so the outline scale is the only thing
        // that differs between the two images.
        const DesignScene scene = CaptureDesignScene(doc.GetSvgRoot(), double(doc.GetScale()));
        const QImage plain = RenderDesignScene(scene, 220, 220);
        const QImage image = RenderDesignScene(scene, 220, 220, nullptr, scale);
        // A one-pixel line centred on 44 covers 43.5 to 44.5 and so only half of pixel 44, which
        // is why any alpha above zero is enough here.
        QVERIFY(qAlpha(plain.pixel(44, 110)) > 0);
        QCOMPARE(qAlpha(plain.pixel(47, 110)), 0);
        if (!widened) {
            QCOMPARE(image, plain);
            return;
        }
        // four pixels on either side of the edge, black; inside stays clear
        QCOMPARE(qAlpha(image.pixel(47, 110)), 255);
        // At scale 8 the line reaches from 44 - 4 = 40 to 44 + 4 = 48, so pixels 41 and 47 lie
        // fully within it and are opaque, while 30 and 110 lie well clear of it.
        QCOMPARE(qAlpha(image.pixel(41, 110)), 255);
        QCOMPARE(qGray(image.pixel(47, 110)), 0);
        QCOMPARE(qAlpha(image.pixel(110, 110)), 0);
        QCOMPARE(qAlpha(image.pixel(30, 110)), 0);
    }

    void previewPaintFollowsCutType_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("preCtype");
        QTest::addColumn<QRgb>("outline");
        QTest::addColumn<QRgb>("centre");
        const QRgb red = qRgb(255, 0, 0);
        const QRgb black = qRgb(0, 0, 0);
        // Alpha zero marks a centre where no fill is expected; the test then compares only the
        // alpha.
        const QRgb none = qRgba(0, 0, 0, 0);
        QTest::newRow("basic cut: fill and black line") << "_ct_jc" << "" << black << red;
        QTest::newRow("guide: teal line, no fill") << "_ct_yd" << "" << qRgb(26, 153, 162) << none;
        QTest::newRow("score: black line, no fill") << "_ct_ax" << "" << black << none;
        // With no line drawn, the outline colour expected here is that of the fill, which reaches
        // the edge at 44 and so is found in the rows just inside it.
        QTest::newRow("print-cut: fill only") << "_ct_pc" << "" << red << red;
        QTest::newRow("print-cut from pen keeps its pen") << "_ct_pc" << "_ct_hb" << qRgb(0, 0, 255) << red;
        QTest::newRow("pen: own pen, no fill") << "_ct_hb" << "" << qRgb(0, 0, 255) << none;
    }

    void previewPaintFollowsCutType()
    {
        QFETCH(QString, ctype);
        QFETCH(QString, preCtype);
        QFETCH(QRgb, outline);
        QFETCH(QRgb, centre);
        CSVGDocument doc;
        doc.NewCanvas();
        CSVGElementShape* square = addSquare(doc, doc.GetSvgRoot(), L"s", 100, 100, 60);
        // The shape's own stroke is blue and 4 wide, unlike the black and teal lines, so a row
        // expecting those shows that the cut type overrides the stroke, and a blue row shows that
        // the stroke is kept.
        square->SetAttribute(L"stroke", L"#0000ff", true);
        square->SetAttribute(L"stroke-width", L"4", true);
        square->SetAttribute(L"ctype", ctype.toStdWString(), true);
        // Rows without an earlier cut type still set the attribute, to an empty string, which must
        // act as having none.
        square->SetAttribute(L"pre-ctype", preCtype.toStdWString(), true);
        const QImage image = doc.RenderToImage(220, 220);
        // the square spans 44..176; its outline lies on those pixel edges
        const QRgb inside = image.pixel(110, 110);
        QCOMPARE(qAlpha(inside), qAlpha(centre));
        if (qAlpha(centre) != 0)
            QCOMPARE(inside, centre);
        // an antialiased line of one pixel covers two rows by half
        bool found = false;
        // Half coverage gives an alpha near 127, so 100 leaves some slack. For the basic cut, row
        // 44 mixes black with the red fill to a red of about 127 and misses the tolerance of 30,
        // while row 43 has only the clear background beneath it and keeps the pure line colour.
        // Scanning a few rows on both sides of the edge finds whichever one matches.
        for (int y = 41; y <= 47 && !found; ++y) {
            const QRgb pixel = image.pixel(110, y);
            found = qAlpha(pixel) >= 100 && qAbs(qRed(pixel) - qRed(outline)) < 30 &&
                    qAbs(qGreen(pixel) - qGreen(outline)) < 30 && qAbs(qBlue(pixel) - qBlue(outline)) < 30;
        }
        QVERIFY(found);
    }

    // A leaf's preview pen is its own, whatever the leaf before it had.
    void previewPenIsTheLeafsOwnAfterAnother_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("attributes");
        // The trailing ';' lets each row append its own attributes directly.
        const QString pen = QStringLiteral("stroke=#0000ff;stroke-width=4;");
        QTest::newRow("same paint") << pen + "ctype=_ct_jc" << pen + "ctype=_ct_jc";
        QTest::newRow("basic cut after pen") << pen + "ctype=_ct_hb" << pen + "ctype=_ct_jc";
        // Several pairs appear in both orders, since a setting left over from the first leaf may
        // show in one direction only.
        QTest::newRow("score after perforation") << pen + "ctype=_ct_dk" << pen + "ctype=_ct_ax";
        QTest::newRow("perforation after score") << pen + "ctype=_ct_ax" << pen + "ctype=_ct_dk";
        QTest::newRow("pen of another colour") << pen + "ctype=_ct_hb" << "stroke=#00ff00;stroke-width=4;ctype=_ct_hb";
        QTest::newRow("pen of another width") << pen + "ctype=_ct_hb" << "stroke=#0000ff;stroke-width=7;ctype=_ct_hb";
        QTest::newRow("dashes of another length")
            << pen + "stroke-dasharray=4 2;ctype=_ct_ck" << pen + "stroke-dasharray=9 3;ctype=_ct_ck";
        QTest::newRow("dashed after solid") << pen + "ctype=_ct_ck" << pen + "stroke-dasharray=4 2;ctype=_ct_ck";
        QTest::newRow("print-cut after print-cut from pen")
            << pen + "ctype=_ct_pc;pre-ctype=_ct_hb" << pen + "ctype=_ct_pc";
        QTest::newRow("print-cut from pen after print-cut")
            << pen + "ctype=_ct_pc" << pen + "ctype=_ct_pc;pre-ctype=_ct_hb";
        QTest::newRow("guide after basic cut") << pen + "ctype=_ct_jc" << pen + "ctype=_ct_yd";
        QTest::newRow("fill of another colour") << pen + "fill=#ff0000;ctype=_ct_jc" << pen + "fill=#00ff00;ctype=_ct_jc";
    }

    void previewPenIsTheLeafsOwnAfterAnother()
    {
        QFETCH(QString, before);
        QFETCH(QString, attributes);
        // The same attributes drawn alone give the expected paint, so no pen values are written
        // down here. The two leaves differ only in the square drawn before, and any mismatch comes
        // from that.
        const DesignScene::Leaf alone = previewLeaf(QString(), attributes);
        const DesignScene::Leaf after = previewLeaf(before, attributes);
        QCOMPARE(after.pen, alone.pen);
        QCOMPARE(after.pen.widthF(), alone.pen.widthF());
        QCOMPARE(after.pen.color(), alone.pen.color());
        QCOMPARE(after.pen.dashPattern(), alone.pen.dashPattern());
        QCOMPARE(after.pen.dashOffset(), alone.pen.dashOffset());
        QCOMPARE(after.pen.capStyle(), alone.pen.capStyle());
        QCOMPARE(after.pen.joinStyle(), alone.pen.joinStyle());
        // The fill is compared separately because it is not part of the pen.
        QCOMPARE(after.brush, alone.brush);
    }

    void refusedSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("zero width") << 0 << 220;
        QTest::newRow("zero height") << 220 << 0;
        QTest::newRow("negative") << -5 << 220;
        QTest::newRow("side too long") << 100000 << 10;
        // This asks for 16000 * 16000 = 256 million pixels, a limit on the area and not only on
        // one side.
        QTest::newRow("too many pixels") << 16000 << 16000;
        // The product of these sides is far beyond 32 bits, so the size check must not multiply
        // them as int.
        QTest::newRow("int max") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    }

    void refusedSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        CSVGDocument doc;
        doc.NewCanvas();
        addSquare(doc, doc.GetSvgRoot(), L"s", 10, 10, 20);
        QString error;
        // A refusal has two parts, a null image and a message, and callers may rely on both.
        QVERIFY(doc.RenderToImage(width, height, &error).isNull());
        QVERIFY(!error.isEmpty());
    }

    void sizeCheck_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("accepted");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("NaN") << nan << 10.0 << false;
        QTest::newRow("infinite") << 10.0 << inf << false;
        QTest::newRow("minus infinite") << -inf << 10.0 << false;
        QTest::newRow("below one") << 0.5 << 10.0 << false;
        // The cast is needed because a streamed value must have exactly the column's type. The
        // other side stays at 100 so that the pixel count doesn't decide the result.
        QTest::newRow("largest side") << double(CSVGDocument::kMaxRenderSide) << 100.0 << true;
        QTest::newRow("past largest side") << CSVGDocument::kMaxRenderSide + 1.0 << 100.0 << false;
        QTest::newRow("one pixel") << 1.0 << 1.0 << true;
    }

    void sizeCheck()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, accepted);
        QString error;
        QCOMPARE(CSVGDocument::CheckRenderSize(width, height, &error), accepted);
        // The message is empty exactly when the size is accepted, so one comparison covers both
        // outcomes.
        QCOMPARE(error.isEmpty(), accepted);
    }

    void svgTextAtDeclaredSize_data()
    {
        QTest::addColumn<QString>("rootAttributes");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        // True where the format has no alpha channel, so the background must be opaque white
        // instead of clear.
        QTest::addColumn<bool>("white");
        QTest::newRow("png") << "width='50' height='40'" << "png" << QSize(50, 40) << false;
        QTest::newRow("jpg on white") << "width='50' height='40'" << "jpg" << QSize(50, 40) << true;
        QTest::newRow("percent falls back to viewBox") << "width='100%' height='100%' viewBox='0 0 60 45'" << "png"
                                                       << QSize(60, 45) << false;
        QTest::newRow("viewBox with doubled spaces") << "viewBox='0  0  60  45'" << "png" << QSize(60, 45) << false;
        QTest::newRow("viewBox with commas") << "viewBox='0,0,60,45'" << "png" << QSize(60, 45) << false;
    }

    void svgTextAtDeclaredSize()
    {
        QFETCH(QString, rootAttributes);
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(bool, white);
        const QImage image = CSVGDocument::RenderSvgTextToImage(
            svgText(rootAttributes, "<path d='M5 5 L15 5 L15 15 L5 15 Z' fill='#0000ff' stroke='none' ctype='_ct_pc'/>"),
            format.toStdWString());
        QCOMPARE(image.size(), size);
        // Two pixels in from the bottom right corner, (48, 38) for a 50 by 40 image, is far
        // outside the ten-unit drawing and shows only background.
        const QRgb background = image.pixel(size.width() - 2, size.height() - 2);
        QCOMPARE(qAlpha(background), white ? 255 : 0);
        if (white)
            QCOMPARE(background & 0xffffff, QRgb(0xffffff));
        // loading moves the drawing to the origin and draws it as a black cut line
        QCOMPARE(image.pixel(0, 5), qRgb(0, 0, 0));
        // The path spans 5 to 15, so after the move its sides lie at x 0 and 10. The point (5, 5)
        // is its middle and shows background, although the path declares a blue fill.
        QCOMPARE(image.pixel(10, 5), qRgb(0, 0, 0));
        QCOMPARE(qAlpha(image.pixel(5, 5)), white ? 255 : 0);
    }

    void svgTextRefusesBadSizes_data()
    {
        QTest::addColumn<QString>("rootAttributes");
        QTest::addColumn<QString>("body");
        QTest::newRow("huge declared size") << "width='100000000' height='100'" << "<rect width='5' height='5'/>";
        QTest::newRow("huge declared viewBox") << "viewBox='0 0 90000 90000'" << "<rect width='5' height='5'/>";
        QTest::newRow("zero viewBox") << "viewBox='0 0 0 0'" << "<rect width='5' height='5'/>";
        // Without a declared size the drawing's own extent decides, and it has to pass the same
        // kind of limit.
        QTest::newRow("huge drawing, no size") << "" << "<rect width='900000000' height='5' fill='#ff0000'/>";
    }

    void svgTextRefusesBadSizes()
    {
        QFETCH(QString, rootAttributes);
        QFETCH(QString, body);
        QString error;
        QVERIFY(CSVGDocument::RenderSvgTextToImage(svgText(rootAttributes, body), L"png", &error).isNull());
        QVERIFY(!error.isEmpty());
    }

    void exportOfNewCanvasWritesTheRect_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("png") << "png";
        QTest::newRow("jpg") << "jpg";
    }

    void exportOfNewCanvasWritesTheRect()
    {
        QFETCH(QString, format);
        // The file is read back through Qt's image plugins, which depend on the installation, so a
        // missing one skips the row instead of failing it.
        if (!QImageReader::supportedImageFormats().contains(format.toLatin1()))
            QSKIP("no image plugin for this format");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CSVGDocument doc;
        doc.NewCanvas();
        // The rect lies away from the origin, yet the image is only as large as the rect with its
        // outline: its position must not add empty space.
        addRect(doc, doc.GetSvgRoot(), L"r", 200, 300, 40, 40);
        const QString path = dir.filePath("design." + format);
        QString error;
        QVERIFY2(doc.SaveAsImage(path, format.toStdWString(), &error), qPrintable(error));
        // Declared after the temporary directory, the reader is destroyed first and lets go of the
        // file before the directory is removed.
        QImageReader reader(path);
        // Qt reports the format as "jpeg" even when the file's suffix is jpg.
        QCOMPARE(reader.format(), format == "jpg" ? QByteArray("jpeg") : format.toLatin1());
        const QImage image = reader.read();
        // the 40-unit rect with room for half its 1-unit outline on each side
        QCOMPARE(image.size(), QSize(42, 42));
        // The limit of 40 instead of exact black allows for the colour changes of JPG compression;
        // the 240 used for the white centre does the same.
        const auto dark = [&image](int x, int y) {
            const QRgb pixel = image.pixel(x, y);
            return qAlpha(pixel) == 255 && qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
        };
        // The line may land on either of the two outermost pixels of a side, so one dark pixel of
        // the pair is enough.
        QVERIFY(dark(0, 21) || dark(1, 21));
        QVERIFY(dark(21, 0) || dark(21, 1));
        QVERIFY(dark(40, 21) || dark(41, 21));
        const QRgb centre = image.pixel(21, 21);
        QVERIFY(format == "jpg" ? qRed(centre) > 240 && qGreen(centre) > 240 && qBlue(centre) > 240
                                : qAlpha(centre) == 0);
    }

    void exportFailuresAreReported_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("hugeDrawing");
        QTest::newRow("missing folder") << "missing/design.png" << "png" << false;
        QTest::newRow("path is a folder") << "folder" << "png" << false;
        QTest::newRow("unknown format") << "design.png" << "gif" << false;
        QTest::newRow("refused size") << "design.png" << "png" << true;
    }

    void exportFailuresAreReported()
    {
        QFETCH(QString, where);
        QFETCH(QString, format);
        QFETCH(bool, hugeDrawing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // This makes the target of the "path is a folder" row a real directory. The folder named
        // "missing" is deliberately not created.
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString path = dir.filePath(where);
        // an earlier file at the path stays as it was
        QFile earlier(dir.filePath("design.png"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        // Closing writes the content out before the export runs, and lets the same object be
        // opened again for reading afterwards.
        earlier.close();
        CSVGDocument doc;
        doc.NewCanvas();
        // The wide rect makes the export fail on its size alone, with a valid path and format.
        addRect(doc, doc.GetSvgRoot(), L"r", 10, 10, hugeDrawing ? 100000 : 30, 30);
        QString error;
        QVERIFY(!doc.SaveAsImage(path, format.toStdWString(), &error));
        QVERIFY(!error.isEmpty());
        // The file is opened anew after the failed export, so a truncated, replaced or deleted
        // file would be noticed. In the unknown format and refused size rows it is the export
        // target itself.
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        // A failed export must not create the missing folder and write there either.
        QVERIFY(!QFile::exists(dir.filePath("missing/design.png")));
    }
};

// The moc include has to come after the class, since a Q_OBJECT class declared in a source file
// gets its generated code from there.
FERROW_TEST_MAIN(TestSvgRender)
#include "tst_svgrender.moc"
