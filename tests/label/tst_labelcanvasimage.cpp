/*
 * Drives CanvasImage directly, with no window: a test gives an item a file URL or a QImage, then
 * checks its size, its change signals or the pixels that renderContent() leaves in contentImage().
 * The asserts follow setSource() at once, so loading has to finish inside that call. Tests build
 * their own items and share only the temporary directory and the counter that names files in it.
 * The _data functions supply the rows that the test of the same name fetches.
 */
#include "canvasimage.h"
#include "logcapture.h"
#include "pngbits.h"
#include "testmain.h"
#include <QBuffer>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

// The label's picture element: reading files, fitting the size, the fill
// modes and the placeholder.
class TestLabelCanvasImage : public QObject
{
    Q_OBJECT
private slots:
    void fitsPicturesWithoutEnlarging_data();
    void fitsPicturesWithoutEnlarging();
    void keepsTheSizeItHas();
    void fillModeRectangles_data();
    void fillModeRectangles();
    void fillAndFillModeAreOne();
    void nonFileUrlsAreFileNamesAndFail_data();
    void nonFileUrlsAreFileNamesAndFail();
    void sameUrlIsNotReadAgain();
    void nullImageShowsThePlaceholder();
    void failedLoadGetsPlaceholderSize();
    void refusesPicturesPastThePixelCap();
    void turnsPicturesByTheirOrientation();

private:
    QString writePicture(const QSize& size, const QColor& colour, const char* format = "PNG");
    QTemporaryDir m_dir;
    int m_count = 0;
};

QString TestLabelCanvasImage::writePicture(const QSize& size, const QColor& colour, const char* format)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    // The counter keeps paths apart, so a later picture never overwrites an earlier one. The
    // format also gives the suffix: the first call with PNG writes p1.png.
    const QString path = m_dir.filePath(QString("p%1.%2").arg(++m_count).arg(QString(format).toLower()));
    img.save(path, format);
    return path;
}

void TestLabelCanvasImage::fitsPicturesWithoutEnlarging_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("item");
    // The longer side is held to 400 and the other follows in proportion. 800 by 200 is halved to
    // 400 by 100; 300 by 900 becomes 133.33 by 400, so sizes are not rounded to whole pixels. 100
    // by 50 is under the limit and stays.
    QTest::newRow("wide") << QSize(800, 200) << QSizeF(400, 100);
    QTest::newRow("tall") << QSize(300, 900) << QSizeF(400.0 / 3, 400);
    QTest::newRow("small") << QSize(100, 50) << QSizeF(100, 50);
}

void TestLabelCanvasImage::fitsPicturesWithoutEnlarging()
{
    QFETCH(QSize, picture);
    QFETCH(QSizeF, item);
    CanvasImage fromFile;
    QSignalSpy loaded(&fromFile, &CanvasImage::loadedChanged);
    QSignalSpy sources(&fromFile, &CanvasImage::sourceChanged);
    fromFile.setSource(QUrl::fromLocalFile(writePicture(picture, Qt::blue)));
    QVERIFY(fromFile.loaded());
    QCOMPARE(QSizeF(fromFile.width(), fromFile.height()), item);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(sources.count(), 1);
    // Placing must not replace a size already taken from the picture; the 160 by 120 default is
    // for items that have none.
    fromFile.onPlaced();
    QCOMPARE(QSizeF(fromFile.width(), fromFile.height()), item);

    QImage img(picture, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // An image handed over in memory has to obey the same limit as one read from a file.
    CanvasImage given;
    given.setImage(img);
    QCOMPARE(QSizeF(given.width(), given.height()), item);
}

void TestLabelCanvasImage::keepsTheSizeItHas()
{
    CanvasImage item;
    // The size is set before the picture arrives. Without it this 800 by 200 image would make the
    // item 400 by 100.
    item.setItemGeometry(0, 0, 50, 60, 0);
    QImage img(800, 200, QImage::Format_RGB32);
    img.fill(Qt::red);
    item.setImage(img);
    QCOMPARE(QSizeF(item.width(), item.height()), QSizeF(50, 60));
}

void TestLabelCanvasImage::fillModeRectangles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QPoint>("paintedPixel");
    QTest::addColumn<QPoint>("emptyPixel");
    // The 400 by 100 picture goes into a 200 by 200 item. Fit scales by 0.5 to 200 by 50 and
    // centres it at y = (200 - 50) / 2 = 75. Crop scales by 2 to 800 by 200, with x = (200 - 800)
    // / 2 = -300. An emptyPixel of (-1, -1) means that the mode covers the whole item.
    QTest::newRow("stretch") << 0 << QRectF(0, 0, 200, 200) << QPoint(100, 10) << QPoint(-1, -1);
    QTest::newRow("fit") << 1 << QRectF(0, 75, 200, 50) << QPoint(100, 100) << QPoint(100, 10);
    QTest::newRow("crop") << 2 << QRectF(-300, 0, 800, 200) << QPoint(100, 10) << QPoint(-1, -1);
    QTest::newRow("other value crops") << 7 << QRectF(-300, 0, 800, 200) << QPoint(100, 10) << QPoint(-1, -1);
}

void TestLabelCanvasImage::fillModeRectangles()
{
    QFETCH(int, mode);
    QFETCH(QRectF, target);
    QFETCH(QPoint, paintedPixel);
    QFETCH(QPoint, emptyPixel);
    CanvasImage item;
    item.setItemGeometry(0, 0, 200, 200, 0);
    QImage img(400, 100, QImage::Format_RGB32);
    img.fill(Qt::green);
    item.setImage(img);
    QSignalSpy modes(&item, &CanvasImage::fillModeChanged);
    item.setFillMode(mode);
    // A new item is already in mode 0, so setting 0 again must not signal.
    QCOMPARE(modes.count(), mode == 0 ? 0 : 1);
    QCOMPARE(item.targetRect(QSizeF(200, 200)), target);
    item.renderContent();
    const QImage out = item.contentImage();
    // pixelColor() counts device pixels, so the probe points match item coordinates only at a
    // ratio of 1.
    QCOMPARE(out.devicePixelRatio(), 1.0);
    QCOMPARE(out.pixelColor(paintedPixel), QColor(Qt::green));
    // The bands that fit leaves free stay transparent and are not filled with a colour.
    if (emptyPixel.x() >= 0)
        QCOMPARE(out.pixelColor(emptyPixel).alpha(), 0);
}

void TestLabelCanvasImage::fillAndFillModeAreOne()
{
    CanvasImage item;
    QSignalSpy modes(&item, &CanvasImage::fillModeChanged);
    // Goes through the property system by name, since the two names must read and write one value.
    // Each write here changes that value, which makes two signals.
    QVERIFY(item.setProperty("fill", 1));
    QCOMPARE(item.property("fillMode").toInt(), 1);
    QVERIFY(item.setProperty("fillMode", int(CanvasImage::PreserveAspectCrop)));
    QCOMPARE(item.property("fill").toInt(), 2);
    QCOMPARE(modes.count(), 2);
}

void TestLabelCanvasImage::nonFileUrlsAreFileNamesAndFail_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("resource url") << QUrl("qrc:/canvas/icon/rotate_hint.svg");
    // The data URL holds a valid PNG, so its row can fail only because of the kind of URL, not
    // because of bad picture data.
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    QTest::newRow("data url") << QUrl("data:image/png;base64," + png.toBase64());
    QTest::newRow("web") << QUrl("http://127.0.0.1:9/a.png");
}

void TestLabelCanvasImage::nonFileUrlsAreFileNamesAndFail()
{
    QFETCH(QUrl, url);
    // The capture has to exist before setSource(), which logs the failure while it runs.
    LogCapture log;
    CanvasImage item;
    item.setSource(url);
    QVERIFY(!item.loaded());
    QCOMPARE(item.source(), url);
    QVERIFY(!log.lineWith("CanvasImage: failed to load").isEmpty());
}

void TestLabelCanvasImage::sameUrlIsNotReadAgain()
{
    const QString path = writePicture(QSize(30, 20), Qt::red);
    CanvasImage item;
    item.setSource(QUrl::fromLocalFile(path));
    QVERIFY(item.loaded());
    // With the file gone, a second read would fail and clear loaded(), so the checks below can
    // tell a skipped read from a repeated one.
    QVERIFY(QFile::remove(path));
    QSignalSpy loaded(&item, &CanvasImage::loadedChanged);
    QSignalSpy sources(&item, &CanvasImage::sourceChanged);
    item.setSource(QUrl::fromLocalFile(path));
    QVERIFY(item.loaded());
    QCOMPARE(loaded.count() + sources.count(), 0);
}

void TestLabelCanvasImage::nullImageShowsThePlaceholder()
{
    CanvasImage item;
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    item.setImage(img);
    // Attached after the first image, so the one signal counted is the change from loaded to not
    // loaded.
    QSignalSpy loaded(&item, &CanvasImage::loadedChanged);
    item.setImage(QImage());
    QCOMPARE(loaded.count(), 1);
    QVERIFY(!item.loaded());
    // The size taken from the red image outlives it.
    QCOMPARE(QSizeF(item.width(), item.height()), QSizeF(40, 40));
    item.renderContent();
    QCOMPARE(item.contentImage().pixelColor(5, 5), QColor(245, 245, 245));
}

void TestLabelCanvasImage::failedLoadGetsPlaceholderSize()
{
    CanvasImage item;
    item.setSource(QUrl::fromLocalFile(m_dir.filePath("missing.png")));
    QVERIFY(!item.loaded());
    QCOMPARE(item.width(), 0.0);
    QSignalSpy ws(&item, &CanvasItem::iwChanged);
    item.onPlaced();
    QCOMPARE(QSizeF(item.width(), item.height()), QSizeF(160, 120));
    QCOMPARE(ws.count(), 1);
    item.renderContent();
    const QImage out = item.contentImage();
    QCOMPARE(out.pixelColor(20, 20), QColor(245, 245, 245));
    // The words in the middle: grey text pixels around the centre line.
    int textPixels = 0;
    // Looks at 80 by 20 pixels around the centre (80, 60) of the 160 by 120 item. The background
    // has a red value of 245, so anything below 200 belongs to the text. The threshold is loose
    // because glyph shapes depend on the font.
    for (int x = 40; x < 120; ++x)
        for (int y = 50; y < 70; ++y)
            textPixels += out.pixelColor(x, y).red() < 200 ? 1 : 0;
    QVERIFY(textPixels > 20);
    int outside = 0;
    for (int x = 40; x < 120; ++x)
        outside += out.pixelColor(x, 20).red() < 200 ? 1 : 0;
    QCOMPARE(outside, 0);
}

void TestLabelCanvasImage::refusesPicturesPastThePixelCap()
{
    const QString path = m_dir.filePath("huge.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 20000 * 5001 lies just past 100 million, while one bit per pixel keeps the data small.
    file.write(PngBits::monoPng(20000, 5001));   // 100,020,000 pixels
    file.close();
    LogCapture log;
    CanvasImage item;
    item.setSource(QUrl::fromLocalFile(path));
    QVERIFY(!item.loaded());
    QVERIFY(!log.lineWith("CanvasImage: failed to load").isEmpty());
    item.onPlaced();
    QCOMPARE(QSizeF(item.width(), item.height()), QSizeF(160, 120));
}

void TestLabelCanvasImage::turnsPicturesByTheirOrientation()
{
    // A JPEG whose orientation tag says "turned a quarter": read upright.
    QImage img(60, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QString path = m_dir.filePath("turned.jpg");
    QImageWriter writer(path, "JPEG");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(img));
    CanvasImage item;
    item.setSource(QUrl::fromLocalFile(path));
    QVERIFY(item.loaded());
    // The stored pixels are 60 by 20, so the swapped sides show that the tag was applied. The
    // picture is plain white, so the direction of the turn is not checked.
    QCOMPARE(item.image().size(), QSize(20, 60));
}

FERROW_TEST_MAIN(TestLabelCanvasImage)
#include "tst_labelcanvasimage.moc"
