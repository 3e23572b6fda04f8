#include "canvasimage.h"
#include "canvaslabelconvert.h"
#include "canvaspaper.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "logcapture.h"
#include "testmain.h"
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
    void backgroundColoursAndImages();
    void threeItemsLoadInOrderAsThreeSteps();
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
    void pictureFromItsFileSource();
    void svgShapeFromItsElements();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    static QByteArray read(const QString& p)
    {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static void write(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QTemporaryDir m_dir;
};

void TestLabelCanvasFile::fileUrlsWithCapitalSchemes()
{
    CanvasPaper paper;
    paper.createShape(0, 10, 10);
    const QString target = path("capital.json");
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
    other.createShape(0, 0, 0);
    QVERIFY(other.loadFromFile(path("empty.json")));
    QCOMPARE(other.itemCount(), 0);
    QCOMPARE(other.selectedItem(), nullptr);
    QVERIFY(!other.canUndo());
}

void TestLabelCanvasFile::zeroWidthKeepsThePapersWidth()
{
    CanvasJson::LabelInfo info;
    info.labelWidth = 0;
    info.labelHeight = 40;
    write(path("zero.json"), CanvasJson::LabelInfo::ToJson(info));
    CanvasPaper paper;
    paper.setPaperWmm(70);
    QSignalSpy layout(&paper, &CanvasPaper::bleedLayoutChanged);
    QSignalSpy sizes(&paper, &CanvasPaper::paperSizeChanged);
    QVERIFY(paper.loadFromFile(path("zero.json")));
    QCOMPARE(paper.paperWmm(), 70.0);
    QCOMPARE(paper.paperHmm(), 40.0);
    QCOMPARE(paper.height(), 40 * paper.pxPerMm());
    QCOMPARE(layout.count(), 0);
    QCOMPARE(sizes.count(), 1);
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
    QCOMPARE(info.paperBackgroundColor, std::string("#0a141e"));
    QVERIFY(!info.backgroundImageData.empty());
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
    QVERIFY(qAbs(items.at(0)->width() - 300) < 1e-3);
    QCOMPARE(items.at(2)->rotation(), 30.0);
    QCOMPARE(qobject_cast<CanvasImage*>(items.at(2))->image().pixelColor(3, 3), QColor(Qt::blue));
    QCOMPARE(QSizeF(items.at(2)->width(), items.at(2)->height()), QSizeF(80, 40));
    QVERIFY(items.at(0)->itemId() != shape->itemId());
    other.undo();
    QCOMPARE(other.items(), items.mid(0, 2));
    other.undo();
    other.undo();
    QCOMPARE(other.itemCount(), 0);
    QVERIFY(!other.canUndo());
}

void TestLabelCanvasFile::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    QTest::newRow("not json") << "garbage" << "LabelInfo::FromJson failed";
    QTest::newRow("over the element cap") << "many" << "LabelInfo::FromJson failed";
    QTest::newRow("over 256 MiB") << "huge" << "larger than";
    QTest::newRow("missing") << "missing" << "cannot load from";
}

void TestLabelCanvasFile::refusedFilesChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    const QString file = path(kind + ".json");
    if (kind == "garbage") {
        write(file, "{ \"labelWidth\": 10, ");
    } else if (kind == "many") {
        CanvasJson::LabelInfo info;
        CanvasJson::LabelElementInfo e;
        e.type = "shape";
        e.shapeInfo = CanvasJson::ShapeElementInfo();
        info.controlInfos.assign(10001, e);
        CanvasJson::LabelLimits roomy;
        roomy.maxControls = 20000;
        write(file, CanvasJson::LabelInfo::ToJson(info, roomy));
    } else if (kind == "huge") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(CanvasPaper::kMaxLabelFileBytes + 1));   // sparse
    }
    CanvasPaper paper;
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
    QFile::remove(file);
}

void TestLabelCanvasFile::saveIntoAMissingFolderFails()
{
    CanvasPaper paper;
    LogCapture log;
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
    for (int i = 0; i < 40; ++i)
        big.createShape(0, i, i);
    // Files may not grow past the old label's size: the write fails midway.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tight = previous;
    tight.rlim_cur = rlim_t(old.size() + 16);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = big.saveToFile(target);
    setrlimit(RLIMIT_FSIZE, &previous);
    QVERIFY(!saved);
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
    const QVector<CanvasItem*> items = CanvasJson::toCanvasItems(info, nullptr);
    QCOMPARE(items.size(), 1);
    QVERIFY(items.first()->isLocked());
    QCOMPARE(log.lines().filter("LabelInfo::toCanvasItems: unknown type").size(), 2);
    qDeleteAll(items);
    CanvasItem plain;
    CanvasJson::fromCanvasItems(info, {&plain, nullptr}, nullptr);
    QVERIFY(info.controlInfos.empty());
    QVERIFY(!log.lineWith("LabelInfo::fromCanvasItems: unknown itemType").isEmpty());
}

void TestLabelCanvasFile::geometryBetweenResolutions()
{
    CanvasShape shape;
    shape.setItemGeometry(300, 150, 600, 300, 30.9);
    shape.setLocked(true);
    CanvasJson::LabelInfo info;
    CanvasJson::fromCanvasItems(info, {&shape}, nullptr);
    const CanvasJson::ElementLocation& loc = info.controlInfos.at(0).location;
    QCOMPARE(loc.x, 203.0);
    QCOMPARE(loc.y, 101.5);
    QCOMPARE(loc.width, 406.0);
    QCOMPARE(loc.height, 203.0);
    QCOMPARE(loc.rotateAngle, 30);
    QCOMPARE(info.controlInfos.at(0).locked, 1);
    QCOMPARE(info.controlInfos.at(0).id, std::to_string(shape.itemId()));
    const QVector<CanvasItem*> back = CanvasJson::toCanvasItems(info, nullptr);
    QCOMPARE(back.first()->currentGeometry(), (GeomSnapshot{300, 150, 600, 300, 30}));
    shape.setIrot(-45.7);
    CanvasJson::fromCanvasItems(info, {&shape}, nullptr);
    QCOMPARE(info.controlInfos.at(0).location.rotateAngle, -45);
    qDeleteAll(back);
}

void TestLabelCanvasFile::fontSizesFromEitherField_data()
{
    QTest::addColumn<int>("intSize");
    QTest::addColumn<QString>("textSize");
    QTest::addColumn<int>("size");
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
    t.aligment = 2;
    t.aligmentVertical = 3;
    e.textInfo = t;
    CanvasJson::LabelElementInfo plain = e;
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
    QCOMPARE(*info.controlInfos.at(0).textInfo->aligment, 2);
    QCOMPARE(*info.controlInfos.at(0).textInfo->aligmentVertical, 1);
    qDeleteAll(items);
}

void TestLabelCanvasFile::borderWidthsBothWays()
{
    CanvasShape shape;
    shape.setBorderWidth(1.5);
    CanvasJson::LabelInfo info;
    CanvasJson::fromCanvasItems(info, {&shape}, nullptr);
    const CanvasJson::ShapeElementInfo s = *info.controlInfos.at(0).shapeInfo;
    QCOMPARE(s.lineWidth, 1);
    QCOMPARE(s.lineWidth_mm, 0.127f);
    QVector<CanvasItem*> back = CanvasJson::toCanvasItems(info, nullptr);
    QVERIFY(qAbs(qobject_cast<CanvasShape*>(back.first())->borderWidth() - 1.5) < 1e-5);
    qDeleteAll(back);
    info.controlInfos.at(0).shapeInfo->lineWidth = 8;
    info.controlInfos.at(0).shapeInfo->lineWidth_mm = 0;
    back = CanvasJson::toCanvasItems(info, nullptr);
    QVERIFY(qAbs(qobject_cast<CanvasShape*>(back.first())->borderWidth() - 8 * 1.477832512315271) < 1e-9);
    qDeleteAll(back);
}

void TestLabelCanvasFile::truncatedCurveEntryLosesOnlyTheCurve()
{
    const std::vector<CanvasJson::PathPointInfo> points = {
        {0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {5, 5, 3}, {0, 10, 3}, {20, 20, 2}, {30, 30, 3}};
    const QPainterPath p = CanvasJson::pointsToPath(points);
    QCOMPARE(p.elementCount(), 5);   // move, line, one cubic of three entries
    QCOMPARE(QPointF(p.elementAt(4)), QPointF(0, 10));
    QCOMPARE(CanvasJson::pathToPoints(p).size(), size_t(5));
}

void TestLabelCanvasFile::picturesScaledToTheLimit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("stored");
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
    const QImage back = CanvasJson::base64ToImage(CanvasJson::imageToBase64(pic).toLatin1());
    QCOMPARE(back.size(), stored);
}

void TestLabelCanvasFile::nullPicturesAndBadBase64()
{
    QVERIFY(CanvasJson::imageToBase64(QImage()).isEmpty());
    {
        LogCapture log;
        QVERIFY(CanvasJson::base64ToImage(QByteArray()).isNull());
        QVERIFY(log.lineWith("returned null").isEmpty());
    }
    LogCapture log;
    QVERIFY(CanvasJson::base64ToImage("bm90IGEgcGljdHVyZQ==").isNull());
    QVERIFY(!log.lineWith("[LOAD] QImage::fromData returned null. decodedLen=").isEmpty());
}

void TestLabelCanvasFile::pictureFromItsFileSource()
{
    QImage pic(30, 10, QImage::Format_RGB32);
    pic.fill(Qt::darkGreen);
    const QString file = path("photo.png");
    pic.save(file);
    CanvasJson::ImageElementInfo info;
    info.imgStr = QUrl::fromLocalFile(file).toString().toStdString();
    CanvasJson::ElementLocation loc;
    loc.width = 203;
    loc.height = 101.5;
    auto* item = qobject_cast<CanvasImage*>(CanvasJson::imageToCanvasItem(info, loc, nullptr));
    QVERIFY(item->loaded());
    QCOMPARE(QSizeF(item->width(), item->height()), QSizeF(300, 150));   // the stored size, not the picture's
    delete item;
    LogCapture log;
    info.imgStr = "qrc:/canvas/icon/rotate_hint.svg";
    item = qobject_cast<CanvasImage*>(CanvasJson::imageToCanvasItem(info, loc, nullptr));
    QVERIFY(!item->loaded());
    QVERIFY(!log.lineWith("no usable image source").isEmpty());
    CanvasJson::LabelElementInfo e;
    item->setSource(QUrl::fromLocalFile(file));
    item->setImage(QImage());
    CanvasJson::imageFromCanvasItem(item, e, nullptr);
    QVERIFY(e.photoInfo->base64String.empty());
    QCOMPARE(e.photoInfo->imgStr, QUrl::fromLocalFile(file).toString().toStdString());
    delete item;
}

void TestLabelCanvasFile::svgShapeFromItsElements()
{
    CanvasSvgShape shape;
    QVERIFY(shape.loadSvgData("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\">"
                              "<path d=\"M0 0 L40 0 C40 10 30 20 20 20 Z\" fill=\"#ff0000\"/></svg>"));
    shape.setItemGeometry(10, 10, 200, 100, 0);
    shape.setRoundness(20);
    shape.setDashed(true);
    CanvasJson::LabelInfo info;
    CanvasJson::fromCanvasItems(info, {&shape}, nullptr);
    info.controlInfos.at(0).svgShapeInfo->svgSource = "/nonexistent/art.svg";
    const QVector<CanvasItem*> back = CanvasJson::toCanvasItems(info, nullptr);
    auto* copy = qobject_cast<CanvasSvgShape*>(back.first());
    QCOMPARE(copy->parsedElements().size(), 1);
    QCOMPARE(copy->parsedElements().first().path, shape.parsedElements().first().path);
    QCOMPARE(copy->viewBox(), QRectF(0, 0, 40, 20));
    QCOMPARE(copy->roundness(), 20);
    QVERIFY(copy->dashed());
    QCOMPARE(copy->parsedElements().first().fillColor, QColor("#ff0000"));
    qDeleteAll(back);
}

FERROW_TEST_MAIN(TestLabelCanvasFile)
#include "tst_labelcanvasfile.moc"
