/*
 * Saves and opens label files through CanvasPaper, and converts between the elements of a
 * CanvasJson::LabelInfo and canvas items without a paper. The paper tests write a file into a
 * shared temporary folder, load it into a CanvasPaper and compare items, sizes, undo steps,
 * notices and log lines. Refused files must leave the open label as it was. The conversion tests
 * call toCanvasItems and fromCanvasItems directly and delete the items they get back. Spies, log
 * captures and expected messages are set up before the load they watch, since they see only what
 * comes after them.
 */
#include "canvasimage.h"
#include "canvaslabelconvert.h"
#include "canvaspaper.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "labelelements.h"
#include "labellimits.h"
#include "labeltexts.h"
#include "logcapture.h"
#include "pngbits.h"
#include "testmain.h"
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

// Label files of the paper and the conversion between label elements and
// canvas items.
class TestLabelCanvasFile : public QObject
{
    Q_OBJECT
private slots:
    void fileUrlsWithCapitalSchemes();
    void emptyPaperRoundTrip();
    void zeroWidthKeepsThePapersWidth();
    void hugePaperIsHeldToTheItemsBound();
    void textsPastTheLayoutBoundAreRefusedWithAWord_data();
    void textsPastTheLayoutBoundAreRefusedWithAWord();
    void elementsPastTheBoundAreRefusedWithAWord_data();
    void elementsPastTheBoundAreRefusedWithAWord();
    void picturesOfALabelAreHeldTogether();
    void aPictureLargerThanOneMayBeIsLeftOutWithAWord();
    void backgroundColoursAndImages();
    void threeItemsLoadInOrderAsThreeSteps();
    void everyFieldSurvivesSaveAndReopen();
    void textsPastTheLengthBoundAreRefused_data();
    void textsPastTheLengthBoundAreRefused();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void saveIntoAMissingFolderFails();
    void failedWriteKeepsTheOldFile();
    void unknownTypesAreSkipped();
    void geometryBetweenResolutions();
    void fontSizesFromEitherField_data();
    void fontSizesFromEitherField();
    void alignmentValues();
    void borderWidthsBothWays();
    void truncatedCurveEntryLosesOnlyTheCurve();
    void picturesScaledToTheLimit_data();
    void picturesScaledToTheLimit();
    void nullPicturesAndBadBase64();
    void pictureNeverFromAFileItNames_data();
    void pictureNeverFromAFileItNames();
    void svgShapeFromItsElements();

private:
    // Names a file in the shared temporary folder. Files stay there from one test to the next, so
    // a new test needs a name of its own unless it rewrites the file first.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // A label at the bound opens; one past it is refused whole with the
    // word (and the log line), the paper kept as it was.
    void mostOpensAndMoreIsRefused(const CanvasJson::LabelInfo& most, const CanvasJson::LabelInfo& more, int count,
                                   const char* logged, const QString& word);
    // A file that cannot be opened reads as no bytes, which then fails in the caller's parse or
    // comparison.
    static QByteArray read(const QString& p)
    {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // The file closes as the function returns, so the bytes are flushed before the caller loads
    // them.
    static void write(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // Lives as long as the test object and removes the folder with all its files when destroyed.
    QTemporaryDir m_dir;
};

void TestLabelCanvasFile::fileUrlsWithCapitalSchemes()
{
    CanvasPaper paper;
    paper.createShape(0, 10, 10);
    const QString target = path("capital.json");
    // The path is absolute and brings its own slash, so the URL has three. The scheme is matched
    // whatever its case, and currentFile() holds the plain path rather than the URL.
    QVERIFY(paper.saveToFile("FILE://" + target));
    QCOMPARE(paper.currentFile(), target);
    QVERIFY(QFile::exists(target));
    CanvasPaper other;
    QVERIFY(other.loadFromFile("File://" + target));
    QCOMPARE(other.itemCount(), 1);
    QCOMPARE(other.currentFile(), target);
}

void TestLabelCanvasFile::emptyPaperRoundTrip()
{
    CanvasPaper paper;
    QVERIFY(paper.saveToFile(path("empty.json")));
    CanvasJson::LabelInfo info;
    QVERIFY(CanvasJson::LabelInfo::FromJson(read(path("empty.json")), info));
    QVERIFY(info.controlInfos.empty());
    QCOMPARE(info.labelName, std::string("label"));
    CanvasPaper other;
    // Gives the second paper an item and an undo step, so the load has to clear both; an empty
    // label leaves nothing to undo.
    other.createShape(0, 0, 0);
    QVERIFY(other.loadFromFile(path("empty.json")));
    QCOMPARE(other.itemCount(), 0);
    QCOMPARE(other.selectedItem(), nullptr);
    QVERIFY(!other.canUndo());
}

void TestLabelCanvasFile::zeroWidthKeepsThePapersWidth()
{
    CanvasJson::LabelInfo info;
    // A width of 0 counts as not given: the paper keeps its 70 mm, while the height of 40 mm is
    // taken from the file.
    info.labelWidth = 0;
    info.labelHeight = 40;
    write(path("zero.json"), CanvasJson::LabelInfo::ToJson(info));
    CanvasPaper paper;
    paper.setPaperWmm(70);
    // Made after setPaperWmm, so the spies count only what the load emits: one size change and no
    // change of the bleed layout.
    QSignalSpy layout(&paper, &CanvasPaper::bleedLayoutChanged);
    QSignalSpy sizes(&paper, &CanvasPaper::paperSizeChanged);
    QVERIFY(paper.loadFromFile(path("zero.json")));
    QCOMPARE(paper.paperWmm(), 70.0);
    QCOMPARE(paper.paperHmm(), 40.0);
    QCOMPARE(paper.height(), 40 * paper.pxPerMm());
    QCOMPARE(layout.count(), 0);
    QCOMPARE(sizes.count(), 1);
}

// A file's paper of 1e30 mm either way is held as its items are.
void TestLabelCanvasFile::hugePaperIsHeldToTheItemsBound()
{
    CanvasJson::LabelInfo info;
    info.labelWidth = 1e30f;
    info.labelHeight = 1e30f;
    write(path("hugepaper.json"), CanvasJson::LabelInfo::ToJson(info));
    CanvasPaper paper;
    QVERIFY(paper.loadFromFile(path("hugepaper.json")));
    QCOMPARE(paper.paperW(), kMaxLabelPaperExtent);
    QCOMPARE(paper.paperH(), kMaxLabelPaperExtent);
    QCOMPARE(paper.width(), kMaxLabelPaperExtent);
    // The bound is in paper units, so the millimetres follow from it by dividing by pxPerMm() and
    // are not the file's 1e30.
    QCOMPARE(paper.paperWmm(), kMaxLabelPaperExtent / paper.pxPerMm());
    // Saved again, it reads back as the bound.
    QVERIFY(paper.saveToFile(path("hugepaper2.json")));
    CanvasJson::LabelInfo again;
    QVERIFY(CanvasJson::LabelInfo::FromJson(read(path("hugepaper2.json")), again));
    QVERIFY(again.labelWidth < 8500);
}

void TestLabelCanvasFile::textsPastTheLayoutBoundAreRefusedWithAWord_data()
{
    // Each row fixes a length, a point size and a script; the number of texts that fits is worked
    // out per row, so the rows reach the bound by different mixes of many short and few long
    // texts.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("one-letter texts") << 1 << 24 << false;
    QTest::newRow("texts of 30 at 34 points") << 30 << 34 << false;
    QTest::newRow("full texts at 6 points") << 500 << 6 << false;
    QTest::newRow("full texts at 24 points") << 500 << 24 << false;
    QTest::newRow("Chinese at 72 points") << 100 << 72 << true;
    QTest::newRow("Chinese at 240 points") << 20 << 240 << true;
}

// Every text of a label is laid out and drawn when it opens: a label whose
// texts cost more than the bound is refused whole, with a word, and one at
// the bound opens.
void TestLabelCanvasFile::textsPastTheLayoutBoundAreRefusedWithAWord()
{
    QFETCH(int, length);
    QFETCH(int, size);
    QFETCH(bool, chinese);
    const int most = LabelTexts::mostTexts(length, size, chinese);
    // Checks the helper's own answer. Fewer than 400 texts also keeps the label far from the
    // element count that refuses a file, so the refusal comes from the layout cost.
    QVERIFY(most > 1 && most < 400);
    mostOpensAndMoreIsRefused(LabelTexts::textLabel(most, length, size, chinese),
                              LabelTexts::textLabel(most + 1, length, size, chinese), most, "to lay out",
                              "The label was not opened: its texts are more than the editor can lay out at once.");
}

void TestLabelCanvasFile::elementsPastTheBoundAreRefusedWithAWord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("box");   // the file's units
    // The largest box comes from the helper, while the fixed ones are in file units, about 8 to
    // the millimetre: 800 for 10 cm, 200 for 2.5 cm.
    const double largest = LabelElements::largestBox();
    QTest::newRow("photos in the largest box") << "photo" << largest;
    QTest::newRow("rectangles in the largest box") << "shape" << largest;
    QTest::newRow("photos of 10 cm") << "photo" << 800.0;
    QTest::newRow("rectangles of 2.5 cm") << "shape" << 200.0;
    QTest::newRow("small rectangles") << "shape" << 20.0;
    QTest::newRow("SVG squares") << "svg" << largest;
}

// Every element of a label is made and drawn when it opens: a label whose
// elements cost more than the bound (their number, their content images,
// their outlines' points) is refused whole, with a word, and one at the
// bound opens.
void TestLabelCanvasFile::elementsPastTheBoundAreRefusedWithAWord()
{
    QFETCH(QString, kind);
    QFETCH(double, box);
    CanvasJson::LabelInfo most;
    CanvasJson::LabelInfo more;
    int count = 0;
    // Here one element carries the whole cost: the number of squares in its outline grows, not the
    // number of elements, so both labels hold a single item.
    if (kind == "svg") {
        count = 1;
        const int squares = LabelElements::mostSquares(1);
        QVERIFY(squares > 1000 && squares < 10000);
        most = LabelElements::svgLabel(1, squares);
        more = LabelElements::svgLabel(1, squares + 1);
    } else {
        count = LabelElements::mostElements(kind == "photo", box);
        // One photo in the largest box may already fill the bound, so a count of 1 is allowed; the
        // refused label then holds two.
        QVERIFY(count >= 1 && count <= 200);
        most = LabelElements::elementLabel(count, kind == "photo", box);
        more = LabelElements::elementLabel(count + 1, kind == "photo", box);
    }
    mostOpensAndMoreIsRefused(most, more, count, "to make and draw",
                              "The label was not opened: it holds more elements than the editor can show at once.");
}

// Loads the refused label first, into a paper with a shape and a width of its own, so that a
// partial load would show. The same paper then opens the label at the bound, which proves that the
// refusal left it usable.
void TestLabelCanvasFile::mostOpensAndMoreIsRefused(const CanvasJson::LabelInfo& most,
                                                    const CanvasJson::LabelInfo& more, int count,
                                                    const char* logged, const QString& word)
{
    write(path("most.json"), CanvasJson::LabelInfo::ToJson(most));
    write(path("more.json"), CanvasJson::LabelInfo::ToJson(more));
    CanvasPaper paper;
    paper.setPaperWmm(60);
    CanvasItem* kept = paper.createShape(0, 1, 1);
    QSignalSpy notices(&paper, &CanvasPaper::noticeRequested);
    LogCapture log;
    QVERIFY(!paper.loadFromFile(path("more.json")));
    QVERIFY(!log.lineWith(QLatin1String(logged)).isEmpty());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), word);
    // the paper the refused label would have replaced stays as it was
    QCOMPARE(paper.items(), QList<CanvasItem*>({kept}));
    QCOMPARE(paper.paperWmm(), 60.0);
    QVERIFY(paper.currentFile().isEmpty());
    QVERIFY(paper.loadFromFile(path("most.json")));
    // The item count is that of the file alone, so the shape kept until now has been replaced.
    QCOMPARE(paper.itemCount(), count);
    // The spy has counted since before the refusal, so a total still at 1 means the second load
    // raised no notice.
    QCOMPARE(notices.count(), 1);
}

// Pictures of one label together are held as those of one paste are: past
// 400 megapixels the rest are left out, with a word.
void TestLabelCanvasFile::picturesOfALabelAreHeldTogether()
{
    const std::string picture = PngBits::monoPng(10000, 9000).toBase64().toStdString();   // 90 megapixels
    CanvasJson::LabelInfo info;
    info.labelWidth = 100;
    info.labelHeight = 100;
    // The sheet's picture counts towards the sum too: with the four below there are five of 90
    // megapixels, 450 in all.
    info.backgroundImageData = picture;
    for (int i = 0; i < 4; ++i) {
        CanvasJson::LabelElementInfo e;
        // The third element is an SVG shape, so its fill image is counted in the same sum as the
        // photos.
        e.type = i == 2 ? "svgShape" : "photo";
        e.location.width = 100;
        e.location.height = 100;
        if (i == 2) {
            CanvasJson::SvgShapeElementInfo svg;
            svg.fillImageData = picture;
            CanvasJson::SvgPathElementInfo element;
            // The third number of a point is its kind: 0 moves, 1 draws a line.
            element.path = {{0, 0, 0}, {10, 0, 1}, {10, 10, 1}};
            svg.svgElements.push_back(element);
            e.svgShapeInfo = svg;
        } else {
            CanvasJson::ImageElementInfo photo;
            photo.base64String = picture;
            e.photoInfo = photo;
        }
        info.controlInfos.push_back(e);
    }
    write(path("pictures.json"), CanvasJson::LabelInfo::ToJson(info));
    CanvasPaper paper;
    QSignalSpy notices(&paper, &CanvasPaper::noticeRequested);
    // Has to come before the load. Qt Test also fails the test if the message never arrives, so
    // this checks the warning as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past the pixel cap of the pictures together"));
    QVERIFY(paper.loadFromFile(path("pictures.json")));
    QCOMPARE(paper.itemCount(), 4);
    // The sheet, two photos and the fill image make 360 megapixels; the
    // last photo would pass 400.
    QCOMPARE(paper.paperImageData().size(), QSize(10000, 9000));
    QVERIFY(qobject_cast<CanvasImage*>(paper.items().at(0))->loaded());
    QVERIFY(qobject_cast<CanvasImage*>(paper.items().at(1))->loaded());
    QCOMPARE(qobject_cast<CanvasSvgShape*>(paper.items().at(2))->fillImageData().size(), QSize(10000, 9000));
    // The element still becomes an item with its place in the order; it only lacks its picture.
    QVERIFY(!qobject_cast<CanvasImage*>(paper.items().at(3))->loaded());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(),
             QString("Some pictures were left out: the pictures of one label hold at most 400 megapixels together."));
}

// A picture larger alone than one picture may be is left out with a word,
// as pictures past the cap of all together are; the others stay.
void TestLabelCanvasFile::aPictureLargerThanOneMayBeIsLeftOutWithAWord()
{
    CanvasJson::LabelInfo info;
    info.labelWidth = 100;
    info.labelHeight = 100;
    for (int i = 0; i < 2; ++i) {
        CanvasJson::LabelElementInfo e;
        e.type = "photo";
        e.location.width = 100;
        e.location.height = 100;
        CanvasJson::ImageElementInfo photo;
        // The first picture is tiny; the second has 11000 x 10000 = 110 megapixels, past the 100
        // for one picture but far below the 400 for all together, so only the single cap can be
        // what drops it.
        photo.base64String = (i ? PngBits::monoPng(11000, 10000) : PngBits::monoPng(20, 10)).toBase64().toStdString();
        e.photoInfo = photo;
        info.controlInfos.push_back(e);
    }
    write(path("large.json"), CanvasJson::LabelInfo::ToJson(info));
    CanvasPaper paper;
    QSignalSpy notices(&paper, &CanvasPaper::noticeRequested);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past the pixel cap; left out"));
    QVERIFY(paper.loadFromFile(path("large.json")));
    QCOMPARE(paper.itemCount(), 2);
    QVERIFY(qobject_cast<CanvasImage*>(paper.items().at(0))->loaded());
    QVERIFY(!qobject_cast<CanvasImage*>(paper.items().at(1))->loaded());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(),
             QString("Some pictures were left out: one picture holds at most 100 megapixels."));
}

void TestLabelCanvasFile::backgroundColoursAndImages()
{
    CanvasPaper paper;
    paper.setBackgroundColor(QColor(10, 20, 30, 100));
    QImage sheet(8, 4, QImage::Format_RGB32);
    sheet.fill(Qt::green);
    const QString sheetPath = path("sheet.png");
    sheet.save(sheetPath);
    paper.setPaperImage(QUrl::fromLocalFile(sheetPath));
    QCOMPARE(paper.paperImageData().size(), QSize(8, 4));
    paper.setUseImageFill(true);
    QVERIFY(paper.saveToFile(path("bg.json")));
    CanvasJson::LabelInfo info;
    QVERIFY(CanvasJson::LabelInfo::FromJson(read(path("bg.json")), info));
    // The colour is written as hex digits without alpha: 10, 20, 30 give 0a, 14, 1e, and the alpha
    // of 100 is lost, so the colour reads back opaque.
    QCOMPARE(info.paperBackgroundColor, std::string("#0a141e"));
    QVERIFY(!info.backgroundImageData.empty());
    // With the picture file gone, the loaded sheet can only come from the image data inside the
    // label.
    QFile::remove(sheetPath);
    CanvasPaper other;
    QVERIFY(other.loadFromFile(path("bg.json")));
    QCOMPARE(other.backgroundColor(), QColor(10, 20, 30));
    QCOMPARE(other.paperImage(), QUrl::fromLocalFile(sheetPath));
    QCOMPARE(other.paperImageData().pixelColor(1, 1), QColor(Qt::green));
    QVERIFY(other.useImageFill());
    // No colour and no image data: white, no picture, the URL kept.
    info.paperBackgroundColor.clear();
    info.backgroundImageData.clear();
    info.backgroundImageUrl.clear();
    write(path("plain.json"), CanvasJson::LabelInfo::ToJson(info));
    QVERIFY(other.loadFromFile(path("plain.json")));
    // Loaded into the same paper, which still has the colour and picture of the load before: the
    // colour goes back to white and the picture is dropped, but an empty URL does not overwrite
    // the one it has.
    QCOMPARE(other.backgroundColor(), QColor(Qt::white));
    QVERIFY(other.paperImageData().isNull());
    QCOMPARE(other.paperImage(), QUrl::fromLocalFile(sheetPath));
}

void TestLabelCanvasFile::threeItemsLoadInOrderAsThreeSteps()
{
    CanvasPaper paper;
    auto* shape = qobject_cast<CanvasShape*>(paper.createShape(CanvasShape::Ellipse, 30, 40));
    shape->setItemGeometry(30, 40, 300, 150, 0);
    auto* text = qobject_cast<CanvasText*>(paper.createText(100, 300));
    text->endTextEdit();
    text->setText("Label text");
    auto* image = qobject_cast<CanvasImage*>(paper.createImage(QUrl(), 0, 0));
    QImage pic(40, 20, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    image->setImage(pic);
    // The angle has a fraction on purpose of the check below: the file holds whole degrees, so
    // 30.9 comes back as 30.
    image->setItemGeometry(500, 600, 80, 40, 30.9);
    QVERIFY(paper.saveToFile(path("three.json")));
    CanvasPaper other;
    QVERIFY(other.loadFromFile(path("three.json")));
    QCOMPARE(other.itemCount(), 3);
    const QList<CanvasItem*> items = other.items();
    QCOMPARE(items.at(0)->itemType(), QString("CanvasShape"));
    QCOMPARE(items.at(1)->itemType(), QString("CanvasText"));
    QCOMPARE(items.at(2)->itemType(), QString("CanvasImage"));
    QCOMPARE(other.selectedItem(), items.at(0));
    QCOMPARE(qobject_cast<CanvasText*>(items.at(1))->text(), QString("Label text"));
    QCOMPARE(qobject_cast<CanvasShape*>(items.at(0))->shapeType(), int(CanvasShape::Ellipse));
    // Widths go through the file's units and back, so they are compared within a tolerance and not
    // exactly.
    QVERIFY(qAbs(items.at(0)->width() - 300) < 1e-3);
    QCOMPARE(items.at(2)->rotation(), 30.0);
    QCOMPARE(qobject_cast<CanvasImage*>(items.at(2))->image().pixelColor(3, 3), QColor(Qt::blue));
    QCOMPARE(QSizeF(items.at(2)->width(), items.at(2)->height()), QSizeF(80, 40));
    // Loaded items get ids of their own and do not take over those of the saved ones.
    QVERIFY(items.at(0)->itemId() != shape->itemId());
    // Each loaded item is an undo step of its own. Undo takes the last one away first, leaving
    // items 0 and 1, and after three steps the paper is empty with nothing left to undo.
    other.undo();
    QCOMPARE(other.items(), items.mid(0, 2));
    other.undo();
    other.undo();
    QCOMPARE(other.itemCount(), 0);
    QVERIFY(!other.canUndo());
}

namespace {

// Every property a label element or paper declares, compared between two
// objects of one kind: numbers within the label units' rounding.
void compareDeclaredProperties(const QObject* a, const QObject* b, int offset, const QSet<QByteArray>& skip)
{
    const QMetaObject* m = a->metaObject();
    // The same meta object means the same class, so the property indexes below fit both objects. A
    // failed check returns from this function only: the test is marked as failed, yet its caller
    // goes on.
    QCOMPARE(b->metaObject(), m);
    // Starting at the offset leaves out what the base classes declare. The count is that of the
    // object's real class, so with CanvasItem's offset the properties of a text or shape are
    // compared too.
    for (int i = offset; i < m->propertyCount(); ++i) {
        const QMetaProperty p = m->property(i);
        if (skip.contains(p.name()))
            continue;
        const QVariant va = p.read(a);
        const QVariant vb = p.read(b);
        const QByteArray what = QByteArray(m->className()) + "." + p.name() + ": " + va.toString().toUtf8() + " vs "
                                + vb.toString().toUtf8();
        // The tolerance is 0.001 up to a value of 1 and grows with it beyond that: a width of 300
        // may differ by 0.3. Other types have to be equal.
        if (va.userType() == QMetaType::Double)
            QVERIFY2(qAbs(va.toDouble() - vb.toDouble()) <= 1e-3 * qMax(1.0, qAbs(va.toDouble())), what.constData());
        else
            QVERIFY2(va == vb, what.constData());
    }
}

}

// Sets the fields of a paper and of one item of each kind, saves, reopens, and compares by walking
// the declared properties. A new property is therefore compared without a change here, but it also
// needs a value other than its default in this test: a default would match on both sides even if
// the file dropped it.
void TestLabelCanvasFile::everyFieldSurvivesSaveAndReopen()
{
    CanvasPaper paper;
    paper.setPaperWmm(80);
    paper.setPaperHmm(30);   // not square: each side has its own field
    paper.setBackgroundColor(QColor("#123456"));
    QImage sheet(12, 6, QImage::Format_RGB32);
    sheet.fill(Qt::yellow);
    const QString sheetPath = path("roundsheet.png");
    QVERIFY(sheet.save(sheetPath));
    paper.setPaperImage(QUrl::fromLocalFile(sheetPath));
    paper.setUseImageFill(true);

    auto* text = qobject_cast<CanvasText*>(paper.createText(100, 300));
    text->endTextEdit();
    text->setText("Round trip");
    text->setColor(QColor("#112233"));
    text->setFontSize(40);
    text->setBold(true);
    text->setItalic(true);
    text->setUnderline(true);
    text->setLineSpacing(0.5);
    text->setLetterSpacing(0.3);
    text->setOutlineColor(QColor(255, 0, 0));   // the file carries no alpha
    text->setOutlineWidth(12);
    text->setHAlign(Qt::AlignRight);
    text->setVAlign(Qt::AlignBottom);
    text->setItemFitType(CanvasText::ItemFixed);
    // The angles in this test are whole degrees, since the file would cut off a fraction and the
    // comparison would fail.
    text->setItemGeometry(200, 300, 400, 150, 15);
    text->setLocked(true);

    auto* shape = qobject_cast<CanvasShape*>(paper.createShape(CanvasShape::Triangle, 0, 0));
    shape->setFillColor(QColor("#00ff00"));
    shape->setBorderColor(QColor("#0000ff"));
    shape->setBorderWidth(3.5);
    shape->setRadius(12);
    shape->setItemGeometry(50, 60, 300, 200, 45);

    auto* svg = qobject_cast<CanvasSvgShape*>(paper.createSvgShape(QString(), 0, 0));
    // The shape is built from a parsed element and not from a file, so its outline, view box and
    // element colour have to travel in the label itself.
    SvgFileParser::ParsedElement e;
    e.path.moveTo(0, 0);
    e.path.lineTo(10, 0);
    e.path.lineTo(10, 10);
    e.path.closeSubpath();
    e.fillColor = QColor("#ff00ff");
    svg->setParsedElements({e});
    svg->setRoundness(30);
    svg->setFillColor(QColor("#445566"));
    QImage fill(8, 8, QImage::Format_RGB32);
    fill.fill(Qt::cyan);
    svg->setFillImageData(fill);
    svg->setUseImageFill(true);
    svg->setBorderColor(QColor("#778899"));
    svg->setBorderWidth(2);
    svg->setDashed(true);
    svg->setDashSegment(3);
    svg->setDashGap(2);
    svg->setItemGeometry(700, 80, 240, 160, 90);

    auto* image = qobject_cast<CanvasImage*>(paper.createImage(QUrl(), 0, 0));
    QImage pic(40, 20, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    image->setImage(pic);
    image->setFillMode(CanvasImage::PreserveAspectCrop);
    image->setItemGeometry(500, 600, 80, 40, 30);

    QVERIFY(paper.saveToFile(path("every.json")));
    CanvasPaper other;
    QVERIFY(other.loadFromFile(path("every.json")));
    // The names left out belong to the session and not to the label: selection, undo history and
    // the current file.
    compareDeclaredProperties(&paper, &other, CanvasPaper::staticMetaObject.propertyOffset(),
                              {"selectedItem", "selectedItems", "canUndo", "canRedo", "currentFile"});
    QCOMPARE(other.paperImageData().size(), sheet.size());
    // Checked before the loop, which indexes both lists by the same position; saving keeps the
    // order in which the items were made.
    QCOMPARE(other.itemCount(), 4);
    const QList<CanvasItem*> before = paper.items();
    const QList<CanvasItem*> after = other.items();
    for (int i = 0; i < before.size(); ++i)
        compareDeclaredProperties(before.at(i), after.at(i), CanvasItem::staticMetaObject.propertyOffset(),
                                  // Not carried by the format: a text's fit rule, file names.
                                  {"itemId", "selected", "isEditing", "itemFitType", "source", "svgPath", "fillImage"});
    // The outline, view box and pictures are compared by hand, beyond what the property walk
    // covers.
    auto* svgAfter = qobject_cast<CanvasSvgShape*>(after.at(2));
    QCOMPARE(svgAfter->parsedElements().size(), 1);
    QCOMPARE(svgAfter->parsedElements().first().fillColor, QColor("#ff00ff"));
    QCOMPARE(svgAfter->viewBox(), svg->viewBox());
    QCOMPARE(svgAfter->fillImageData().pixelColor(2, 2), QColor(Qt::cyan));
    QCOMPARE(qobject_cast<CanvasImage*>(after.at(3))->image().pixelColor(3, 3), QColor(Qt::blue));
}

void TestLabelCanvasFile::textsPastTheLengthBoundAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loads");
    QTest::newRow("500 characters") << QString(500, QLatin1Char('a')) << true;
    QTest::newRow("501 characters") << QString(501, QLatin1Char('a')) << false;
    QTest::newRow("2,000,000 characters") << QString(2000000, QLatin1Char('a')) << false;
    // Shows that the bound counts UTF-16 units: 250 of these make 500 and load, 251 make 502 and
    // are refused. The last row has 1500 bytes in 500 units and loads, so bytes are not what is
    // counted.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");   // two units, four bytes
    QTest::newRow("250 wide characters") << clef.repeated(250) << true;
    QTest::newRow("251 wide characters") << clef.repeated(251) << false;
    QTest::newRow("500 three-byte characters") << QString(500, QChar(0x6587)) << true;
}

void TestLabelCanvasFile::textsPastTheLengthBoundAreRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, loads);
    CanvasJson::LabelInfo info;
    info.labelWidth = 60;
    info.labelHeight = 40;
    CanvasJson::LabelElementInfo e;
    e.type = "text";
    e.location.width = 100;
    e.location.height = 30;
    CanvasJson::TextElementInfo t;
    t.text = text.toStdString();
    e.textInfo = t;
    info.controlInfos.push_back(e);
    // The writer refuses what the reader would.
    QCOMPARE(CanvasJson::LabelInfo::ToJson(info).isEmpty(), !loads);
    // The writer would refuse the long text, so a label with a short one is written and the text
    // is swapped in the bytes. This way the reader's own check is reached.
    info.controlInfos.front().textInfo->text = "x";
    QByteArray bytes = CanvasJson::LabelInfo::ToJson(info);
    // Depends on the writer's exact spacing after the colon, and on texts that need no escaping in
    // JSON.
    bytes.replace("\"text\": \"x\"", "\"text\": \"" + text.toUtf8() + "\"");
    // Proves that the swap took place; otherwise the reader would just see "x". Twenty units are
    // ten whole wide characters, so no pair is cut in half.
    QVERIFY(bytes.contains(text.left(20).toUtf8()));
    write(path("long.json"), bytes);
    CanvasPaper paper;
    CanvasText* kept = qobject_cast<CanvasText*>(paper.createText(10, 10));
    LogCapture log;
    QCOMPARE(paper.loadFromFile(path("long.json")), loads);
    if (loads) {
        QCOMPARE(paper.itemCount(), 1);
        QCOMPARE(qobject_cast<CanvasText*>(paper.items().first())->text(), text);
    } else {
        QCOMPARE(paper.items(), QList<CanvasItem*>{kept});   // the open label stays
        QVERIFY(!log.lineWith("a text is longer than 500 characters").isEmpty());
    }
}

void TestLabelCanvasFile::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    // The second column is a part of the log line that tells which check refused the file.
    QTest::newRow("not json") << "garbage" << "LabelInfo::FromJson failed";
    QTest::newRow("over the element cap") << "many" << "LabelInfo::FromJson failed";
    QTest::newRow("over 256 MiB") << "huge" << "larger than";
    // No branch of the test writes this file, so no other test may leave a missing.json in the
    // shared folder.
    QTest::newRow("missing") << "missing" << "cannot load from";
}

void TestLabelCanvasFile::refusedFilesChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    const QString file = path(kind + ".json");
    if (kind == "garbage") {
        // Valid at its start but cut off, so the parser fails only at the end.
        write(file, "{ \"labelWidth\": 10, ");
    } else if (kind == "many") {
        CanvasJson::LabelInfo info;
        CanvasJson::LabelElementInfo e;
        e.type = "shape";
        e.shapeInfo = CanvasJson::ShapeElementInfo();
        info.controlInfos.assign(10001, e);
        // The writer holds to the limits too, so it gets wider ones here; the reader then meets
        // 10001 elements under its normal limits.
        CanvasJson::LabelLimits roomy;
        roomy.maxControls = 20000;
        write(file, CanvasJson::LabelInfo::ToJson(info, roomy));
    } else if (kind == "huge") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte past the bound. Growing the file by resize writes no data, so the test takes
        // hardly any disk space.
        QVERIFY(f.resize(CanvasPaper::kMaxLabelFileBytes + 1));   // sparse
    }
    CanvasPaper paper;
    // Width, colour, item and undo step are all set before the load, so that a file refused
    // halfway would show in one of them.
    paper.setPaperWmm(60);
    paper.setBackgroundColor(Qt::yellow);
    CanvasItem* kept = paper.createShape(0, 1, 1);
    LogCapture log;
    QVERIFY(!paper.loadFromFile(file));
    QVERIFY2(!log.lineWith(warning).isEmpty(), qPrintable(log.lines().join('\n')));
    QCOMPARE(paper.items(), QList<CanvasItem*>({kept}));
    QCOMPARE(paper.paperWmm(), 60.0);
    QCOMPARE(paper.backgroundColor(), QColor(Qt::yellow));
    QVERIFY(paper.currentFile().isEmpty());
    QVERIFY(paper.canUndo());
    // Clears the file away after its row; for the missing one there is nothing to remove and the
    // result is ignored.
    QFile::remove(file);
}

void TestLabelCanvasFile::saveIntoAMissingFolderFails()
{
    CanvasPaper paper;
    LogCapture log;
    // The missing folders are not created. The save returns false, and the paper does not take the
    // path as its current file.
    QVERIFY(!paper.saveToFile(path("no/such/folder/a.json")));
    QVERIFY(!log.lineWith("CanvasPaper: cannot save to").isEmpty());
    QVERIFY(paper.currentFile().isEmpty());
}

void TestLabelCanvasFile::failedWriteKeepsTheOldFile()
{
    const QString target = path("kept.json");
    CanvasPaper small;
    QVERIFY(small.saveToFile(target));
    const QByteArray old = read(target);
    CanvasPaper big;
    // Forty shapes make a label much larger than the empty one already in the file, so the write
    // must run into the limit set below.
    for (int i = 0; i < 40; ++i)
        big.createShape(0, i, i);
    // Files may not grow past the old label's size: the write fails midway.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tight = previous;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without special rights.
    tight.rlim_cur = rlim_t(old.size() + 16);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = big.saveToFile(target);
    // Put back before the first check: a failing QVERIFY leaves the function at once, and the
    // later tests would then run with the tight limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    QVERIFY(!saved);
    // The old label has to be there byte for byte, so a write that fails midway must not have
    // touched the target.
    QCOMPARE(read(target), old);
    QCOMPARE(big.currentFile(), QString());
}

void TestLabelCanvasFile::unknownTypesAreSkipped()
{
    CanvasJson::LabelInfo info;
    CanvasJson::LabelElementInfo text;
    text.type = "text";   // without its text part
    CanvasJson::LabelElementInfo barcode;
    barcode.type = "barcode";
    CanvasJson::LabelElementInfo shape;
    shape.type = "shape";
    shape.shapeInfo = CanvasJson::ShapeElementInfo();
    shape.locked = 1;
    info.controlInfos = {text, barcode, shape};
    LogCapture log;
    // Without a parent the items belong to the caller, which deletes them.
    const QVector<CanvasItem*> items = CanvasJson::toCanvasItems(info, nullptr);
    QCOMPARE(items.size(), 1);
    QVERIFY(items.first()->isLocked());
    // Two lines: one for the barcode and one for the text, as an element without its part is
    // handled like an unknown type.
    QCOMPARE(log.lines().filter("LabelInfo::toCanvasItems: unknown type").size(), 2);
    qDeleteAll(items);
    CanvasItem plain;
    // The label still holds its three elements from above. A plain CanvasItem and a null pointer
    // both add nothing, so an empty list shows that the old elements were cleared first.
    CanvasJson::fromCanvasItems(info, {&plain, nullptr}, nullptr);
    QVERIFY(info.controlInfos.empty());
    QVERIFY(!log.lineWith("LabelInfo::fromCanvasItems: unknown itemType").isEmpty());
}

void TestLabelCanvasFile::geometryBetweenResolutions()
{
    CanvasShape shape;
    // Lengths are scaled by 203/300 on the way to the file: 300 becomes 203, 150 becomes 101.5 and
    // 600 becomes 406. The angle loses its fraction.
    shape.setItemGeometry(300, 150, 600, 300, 30.9);
    shape.setLocked(true);
    CanvasJson::LabelInfo info;
    CanvasJson::fromCanvasItems(info, {&shape}, nullptr);
    // Refers into the element list, which the second fromCanvasItems below fills anew, so the
    // later check reads the element through info again.
    const CanvasJson::ElementLocation& loc = info.controlInfos.at(0).location;
    QCOMPARE(loc.x, 203.0);
    QCOMPARE(loc.y, 101.5);
    QCOMPARE(loc.width, 406.0);
    QCOMPARE(loc.height, 203.0);
    QCOMPARE(loc.rotateAngle, 30);
    QCOMPARE(info.controlInfos.at(0).locked, 1);
    QCOMPARE(info.controlInfos.at(0).id, std::to_string(shape.itemId()));
    const QVector<CanvasItem*> back = CanvasJson::toCanvasItems(info, nullptr);
    // The scaling undoes itself exactly, but the cut angle stays at 30.
    QCOMPARE(back.first()->currentGeometry(), (GeomSnapshot{300, 150, 600, 300, 30}));
    shape.setIrot(-45.7);
    CanvasJson::fromCanvasItems(info, {&shape}, nullptr);
    // The fraction is cut towards zero; rounding down or to the nearest would give -46.
    QCOMPARE(info.controlInfos.at(0).location.rotateAngle, -45);
    qDeleteAll(back);
}

void TestLabelCanvasFile::fontSizesFromEitherField_data()
{
    QTest::addColumn<int>("intSize");
    QTest::addColumn<QString>("textSize");
    QTest::addColumn<int>("size");
    // The integer field wins when it is not 0. Next comes the text field, and 24 stands in when
    // neither gives a number. A size of 900 is held to 240.
    QTest::newRow("integer field") << 20 << "30" << 20;
    QTest::newRow("text field") << 0 << "18" << 18;
    QTest::newRow("neither") << 0 << "" << 24;
    QTest::newRow("unreadable text") << 0 << "big" << 24;
    QTest::newRow("clamped") << 900 << "" << 240;
}

void TestLabelCanvasFile::fontSizesFromEitherField()
{
    QFETCH(int, intSize);
    QFETCH(QString, textSize);
    QFETCH(int, size);
    CanvasJson::LabelInfo info;
    CanvasJson::LabelElementInfo e;
    e.type = "text";
    CanvasJson::TextElementInfo t;
    t.text = "x";
    t.fontIntSize = intSize;
    t.fontSize = textSize.toStdString();
    e.textInfo = t;
    info.controlInfos = {e};
    // Each row goes through the element conversion alone, without a paper or a file.
    const QVector<CanvasItem*> items = CanvasJson::toCanvasItems(info, nullptr);
    QCOMPARE(qobject_cast<CanvasText*>(items.first())->fontSize(), size);
    qDeleteAll(items);
}

void TestLabelCanvasFile::alignmentValues()
{
    CanvasJson::LabelInfo info;
    CanvasJson::LabelElementInfo e;
    e.type = "text";
    CanvasJson::TextElementInfo t;
    // Across, 2 reads as centred; down, 3 reads as the bottom edge and 1 is written for the top.
    t.aligment = 2;
    t.aligmentVertical = 3;
    e.textInfo = t;
    CanvasJson::LabelElementInfo plain = e;
    // With both fields absent the text is aligned to the left and has no vertical flag at all.
    plain.textInfo->aligment.reset();
    plain.textInfo->aligmentVertical.reset();
    info.controlInfos = {e, plain};
    const QVector<CanvasItem*> items = CanvasJson::toCanvasItems(info, nullptr);
    auto* centred = qobject_cast<CanvasText*>(items.at(0));
    QCOMPARE(centred->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
    QCOMPARE(qobject_cast<CanvasText*>(items.at(1))->alignment(), Qt::Alignment(Qt::AlignLeft));
    centred->setHAlign(Qt::AlignJustify);
    centred->setVAlign(Qt::AlignTop);
    CanvasJson::fromCanvasItems(info, {centred}, nullptr);
    // A justified text is written as 2, the value that reads as centred, so justification does not
    // survive the file.
    QCOMPARE(*info.controlInfos.at(0).textInfo->aligment, 2);
    QCOMPARE(*info.controlInfos.at(0).textInfo->aligmentVertical, 1);
    qDeleteAll(items);
}

void TestLabelCanvasFile::borderWidthsBothWays()
{
    CanvasShape shape;
    // Written in two fields. In file units 1.5 x 203/300 is 1.015, stored as the whole number 1;
    // in millimetres it is 1.5 / 300 x 25.4 = 0.127, which keeps the fraction.
    shape.setBorderWidth(1.5);
    CanvasJson::LabelInfo info;
    CanvasJson::fromCanvasItems(info, {&shape}, nullptr);
    const CanvasJson::ShapeElementInfo s = *info.controlInfos.at(0).shapeInfo;
    QCOMPARE(s.lineWidth, 1);
    QCOMPARE(s.lineWidth_mm, 0.127f);
    QVector<CanvasItem*> back = CanvasJson::toCanvasItems(info, nullptr);
    // Reading prefers the millimetres: the whole number 1 would give about 1.478 instead of 1.5.
    // The tolerance covers the float field.
    QVERIFY(qAbs(qobject_cast<CanvasShape*>(back.first())->borderWidth() - 1.5) < 1e-5);
    qDeleteAll(back);
    info.controlInfos.at(0).shapeInfo->lineWidth = 8;
    // With 0 millimetres the whole number is used, scaled by 300/203: 8 becomes about 11.82.
    info.controlInfos.at(0).shapeInfo->lineWidth_mm = 0;
    back = CanvasJson::toCanvasItems(info, nullptr);
    QVERIFY(qAbs(qobject_cast<CanvasShape*>(back.first())->borderWidth() - 8 * 1.477832512315271) < 1e-9);
    qDeleteAll(back);
}

void TestLabelCanvasFile::truncatedCurveEntryLosesOnlyTheCurve()
{
    // Kind 2 opens a cubic curve and needs two entries of kind 3 after it. The first curve has
    // both; the second has one, so it is dropped while everything before it stays.
    const std::vector<CanvasJson::PathPointInfo> points = {
        {0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {5, 5, 3}, {0, 10, 3}, {20, 20, 2}, {30, 30, 3}};
    const QPainterPath p = CanvasJson::pointsToPath(points);
    QCOMPARE(p.elementCount(), 5);   // move, line, one cubic of three entries
    // A cubic takes three path elements, so index 4 is the end point of the complete curve.
    QCOMPARE(QPointF(p.elementAt(4)), QPointF(0, 10));
    QCOMPARE(CanvasJson::pathToPoints(p).size(), size_t(5));
}

void TestLabelCanvasFile::picturesScaledToTheLimit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("stored");
    // The longer side is held to 2000 and the other shrinks with it: 4000 x 1000 becomes 2000 x
    // 500. The line would come to 0.4 pixels high and is kept at 1.
    QTest::newRow("at the limit") << QSize(2000, 1000) << QSize(2000, 1000);
    QTest::newRow("wide") << QSize(4000, 1000) << QSize(2000, 500);
    QTest::newRow("a line") << QSize(5000, 1) << QSize(2000, 1);
}

void TestLabelCanvasFile::picturesScaledToTheLimit()
{
    QFETCH(QSize, size);
    QFETCH(QSize, stored);
    QImage pic(size, QImage::Format_RGB32);
    pic.fill(Qt::red);
    // The scaling happens while writing, so it is measured on the picture read back.
    const QImage back = CanvasJson::base64ToImage(CanvasJson::imageToBase64(pic).toLatin1());
    QCOMPARE(back.size(), stored);
}

void TestLabelCanvasFile::nullPicturesAndBadBase64()
{
    QVERIFY(CanvasJson::imageToBase64(QImage()).isEmpty());
    {
        // An empty input is simply no picture and logs nothing, unlike bytes that cannot be read
        // as one. The block ends this capture before the next begins.
        LogCapture log;
        QVERIFY(CanvasJson::base64ToImage(QByteArray()).isNull());
        QVERIFY(log.lineWith("returned null").isEmpty());
    }
    LogCapture log;
    QVERIFY(CanvasJson::base64ToImage("bm90IGEgcGljdHVyZQ==").isNull());
    QVERIFY(!log.lineWith("[LOAD] QImage::fromData returned null. decodedLen=").isEmpty());
}

void TestLabelCanvasFile::pictureNeverFromAFileItNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file URL") << "url";
    QTest::newRow("a plain path") << "path";
    QTest::newRow("a resource") << "qrc";
}

void TestLabelCanvasFile::pictureNeverFromAFileItNames()
{
    QFETCH(QString, kind);
    QImage pic(30, 10, QImage::Format_RGB32);
    pic.fill(Qt::darkGreen);
    const QString file = path("photo.png");
    // The file exists and is a good picture, so an item left empty below shows that the name was
    // not followed, not that the file was missing.
    QVERIFY(pic.save(file));
    const QString named = kind == "url" ? QUrl::fromLocalFile(file).toString()
                          : kind == "path" ? file : QStringLiteral("qrc:/canvas/icon/rotate_hint.svg");
    CanvasJson::ImageElementInfo info;
    info.imgStr = named.toStdString();
    CanvasJson::ElementLocation loc;
    loc.width = 203;
    loc.height = 101.5;
    {
        LogCapture log;
        // The item comes without a parent, so the scoped pointer owns it.
        QScopedPointer<CanvasImage> item(qobject_cast<CanvasImage*>(CanvasJson::imageToCanvasItem(info, loc, nullptr)));
        QVERIFY(!item->loaded());
        // The name is not even kept as the item's source, so nothing can load it later.
        QCOMPARE(item->source(), QUrl());
        QVERIFY(!log.lineWith("no usable image source").isEmpty());
    }

    // The same element in a label file the paper opens.
    CanvasJson::LabelInfo labelInfo;
    labelInfo.labelWidth = 60;
    labelInfo.labelHeight = 40;
    CanvasJson::LabelElementInfo photo;
    photo.type = "photo";
    photo.location = loc;
    photo.photoInfo = info;
    labelInfo.controlInfos.push_back(photo);
    const QString label = path("named.json");
    write(label, CanvasJson::LabelInfo::ToJson(labelInfo));
    CanvasPaper paper;
    QVERIFY(paper.loadFromFile(label));
    // The element still becomes an item, only without a picture.
    QCOMPARE(paper.items().size(), 1);
    auto* loaded = qobject_cast<CanvasImage*>(paper.items().first());
    QVERIFY(loaded);
    QVERIFY(!loaded->loaded());

    // The picture it carries still loads.
    CanvasJson::ImageElementInfo carried = info;
    // The name is still set beside the embedded data; the data alone supplies the picture.
    carried.base64String = CanvasJson::imageToBase64(pic).toStdString();
    QScopedPointer<CanvasImage> item(qobject_cast<CanvasImage*>(CanvasJson::imageToCanvasItem(carried, loc, nullptr)));
    QVERIFY(item->loaded());
    QCOMPARE(item->image().size(), pic.size());
    // The stored 203 x 101.5 scaled by 300/203 gives 300 x 150, whatever the picture's own 30 x
    // 10.
    QCOMPARE(QSizeF(item->width(), item->height()), QSizeF(300, 150));   // the stored size, not the picture's
    CanvasJson::LabelElementInfo e;
    item->setSource(QUrl::fromLocalFile(file));
    // Cleared after the source is set, so the item has a name but no picture. Writing it keeps the
    // name and embeds nothing, although the file could be read.
    item->setImage(QImage());
    CanvasJson::imageFromCanvasItem(item.data(), e, nullptr);
    QVERIFY(e.photoInfo->base64String.empty());
    QCOMPARE(e.photoInfo->imgStr, QUrl::fromLocalFile(file).toString().toStdString());
}

void TestLabelCanvasFile::svgShapeFromItsElements()
{
    CanvasSvgShape shape;
    QVERIFY(shape.loadSvgData("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\">"
                              "<path d=\"M0 0 L40 0 C40 10 30 20 20 20 Z\" fill=\"#ff0000\"/></svg>"));
    // Five times the size of the view box, so the check below can tell the saved view box from the
    // item's own size.
    shape.setItemGeometry(10, 10, 200, 100, 0);
    shape.setRoundness(20);
    shape.setDashed(true);
    CanvasJson::LabelInfo info;
    CanvasJson::fromCanvasItems(info, {&shape}, nullptr);
    // Points the source at a path that does not exist, so the copy can only be built from the
    // outline stored in the label.
    info.controlInfos.at(0).svgShapeInfo->svgSource = "/nonexistent/art.svg";
    const QVector<CanvasItem*> back = CanvasJson::toCanvasItems(info, nullptr);
    auto* copy = qobject_cast<CanvasSvgShape*>(back.first());
    QCOMPARE(copy->parsedElements().size(), 1);
    // Compared exactly, as the outline is stored in its own coordinates and not scaled with the
    // item.
    QCOMPARE(copy->parsedElements().first().path, shape.parsedElements().first().path);
    QCOMPARE(copy->viewBox(), QRectF(0, 0, 40, 20));
    QCOMPARE(copy->roundness(), 20);
    QVERIFY(copy->dashed());
    QCOMPARE(copy->parsedElements().first().fillColor, QColor("#ff0000"));
    qDeleteAll(back);
}

FERROW_TEST_MAIN(TestLabelCanvasFile)
#include "tst_labelcanvasfile.moc"
