// Loading picked files: the size cap, HEIC through libheif, GIF first frames,
// formats decided from content, and pictures refused from their header.
#include "imagingtesthelpers.h"
#include "imgloader.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// A picture with a colour per quadrant, so scaling and channel order show.
cv::Mat quadrants(int width, int height)
{
    // Only the top-left quarter differs: it is black and the other three are red 230, green 160,
    // blue 40. Red and blue lie far apart, so a loader that swapped channels would give 40 where
    // the tests look for about 230.
    cv::Mat image(height, width, CV_8UC3, cv::Scalar(40, 160, 230)); // B, G, R
    cv::rectangle(image, cv::Rect(0, 0, width / 2, height / 2), cv::Scalar(0, 0, 0), -1);
    return image;
}

// A file that can't be opened gives an empty array, the same as an empty file, so callers check
// what they got or what it loads as.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves by a bare return, so this helper has to return void. WriteOnly truncates, which
// lets tests reuse a name without a tail of older bytes, and the file is flushed and closed on
// return, before the loader opens it.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A GIF of 2 x 2 pixels with one frame per palette index given. Each pixel
// code follows a clear code, so every code stays three bits wide.
QByteArray gif(const QList<int>& frames, quint16 width = 2, quint16 height = 2)
{
    QByteArray out("GIF89a");
    // GIF stores 16-bit fields low byte first: 20000 is 0x4E20 and goes out as 20 4E.
    auto word = [&out](quint16 v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    word(width);
    word(height);
    // The top bit of 0x80 announces a global palette, and its zero low bits make that two entries.
    // The length is given because the literal holds NUL bytes, which would otherwise end it early.
    out.append("\x80\x00\x00", 3);
    out.append("\xff\x00\x00\x00\x00\xff", 6); // red, blue
    // Each frame stays 2 x 2 at the origin whatever screen size the header declares, so a huge
    // screen costs only a few bytes here.
    for (int index : frames) {
        out.append('\x2c');
        word(0);
        word(0);
        word(2);
        word(2);
        out.append('\x00');
        // A minimum code size of 2 makes 4 the clear code and 5 the end code, and starts codes at
        // three bits.
        out.append('\x02');
        QList<int> codes;
        for (int i = 0; i < 4; ++i)
            codes << 4 << index;
        codes << 5;
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        for (int code : codes) {
            // Codes are packed from the lowest bit up. For index 1 the first three codes 4, 1, 4
            // give 4 + (1 << 3) + (4 << 6) = 0x10C, so byte 0x0C is written and one bit stays for
            // the next round.
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        }
        // Nine codes of three bits make 27 bits: three full bytes leave three bits over, and
        // without this flush the end code would be lost.
        if (count > 0)
            data.append(char(bits & 0xff));
        // Image data travels in blocks led by a one-byte length, here 4, and a zero length closes
        // the frame.
        out.append(char(data.size()));
        out.append(data);
        out.append('\x00');
    }
    out.append('\x3b');
    return out;
}

// A BMP header of width x height (24 bits) without its pixels.
QByteArray bmpHeaderOnly(qint32 width, qint32 height)
{
    // 54 bytes are the 14-byte file header plus the 40-byte info header. Fields left unset stay
    // zero, which also means no compression.
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    // qToLittleEndian writes as many bytes as its argument's type has, so the casts set the field
    // widths. Dropping quint16 further down would overwrite the neighbouring field.
    qToLittleEndian(quint32(54 + 4), bmp.data() + 2);
    qToLittleEndian(quint32(54), bmp.data() + 10);
    qToLittleEndian(quint32(40), bmp.data() + 14);
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    qToLittleEndian(quint16(1), bmp.data() + 26);
    qToLittleEndian(quint16(24), bmp.data() + 28);
    return bmp + QByteArray(4, '\0');
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. All tests write into one shared directory, and files stay there between rows, so each
// test writes the files it reads.
class TestImgLoader : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void capsTheLongerSide_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("loaded");
        QTest::newRow("landscape") << QSize(4000, 3000) << QSize(2000, 1500);
        QTest::newRow("portrait") << QSize(3000, 4000) << QSize(1500, 2000);
        QTest::newRow("at the cap") << QSize(2000, 2000) << QSize(2000, 2000);
        QTest::newRow("one over") << QSize(2001, 2001) << QSize(2000, 2000);
        // 3001 * 2000 / 4000 is 1500.5, and the expected height is 1500, not 1501.
        QTest::newRow("truncates") << QSize(4000, 3001) << QSize(2000, 1500);
        QTest::newRow("small") << QSize(640, 480) << QSize(640, 480);
    }
    void capsTheLongerSide()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, loaded);
        const QString path = m_dir.filePath("photo.jpg");
        QVERIFY(cv::imwrite(path.toStdString(), quadrants(stored.width(), stored.height())));
        const QImage image = ImgLoader::load(path);
        QCOMPARE(image.size(), loaded);
        // Black top-left quadrant, orange elsewhere: scaled, not cropped.
        QVERIFY(qRed(image.pixel(loaded.width() / 4, loaded.height() / 4)) < 30);
        // Both samples sit mid-quadrant, clear of blurred edges, and the tolerances allow for JPEG
        // loss. Cropping 4000 x 3000 to its first 2000 x 1500 would leave only black, and this
        // sample would fail.
        const QRgb other = image.pixel(loaded.width() * 3 / 4, loaded.height() * 3 / 4);
        QVERIFY(qAbs(qRed(other) - 230) < 12 && qAbs(qBlue(other) - 40) < 12);
    }

    // JPEG bytes under a .png name must still load, so the suffix can't be what picks the decoder.
    void decidesTheFormatFromContent()
    {
        const QString jpeg = m_dir.filePath("real.jpg");
        QVERIFY(cv::imwrite(jpeg.toStdString(), quadrants(64, 48)));
        const QString path = m_dir.filePath("photo.png");
        writeAll(path, readAll(jpeg));
        QCOMPARE(ImgLoader::load(path).size(), QSize(64, 48));
    }

    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("unsupported suffix") << "notes.txt" << QByteArray("plain text");
        QTest::newRow("no suffix") << "picture" << QByteArray("\x89PNG\r\n\x1a\n", 8);
        QTest::newRow("empty png") << "empty.png" << QByteArray();
        QTest::newRow("garbage png") << "noise.png" << QByteArray(5000, '\x5a');
        // 64 x 64 is well inside the pixel cap, so this refusal has to come from the missing pixel
        // data and not from the size.
        QTest::newRow("truncated png") << "cut.png" << ImagingTest::pngHeaderOnly(64, 64);
        QTest::newRow("empty heic") << "empty.heic" << QByteArray();
        QTest::newRow("garbage heic") << "noise.heic" << QByteArray(5000, '\x11');
        // The signature is right, but the bytes stop halfway through the screen width.
        QTest::newRow("garbage gif") << "noise.gif" << QByteArray("GIF89a\x02");
    }
    void refusesWhatItCannotRead()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(name);
        writeAll(path, bytes);
        QVERIFY(ImgLoader::load(path).isNull());
    }

    void refusesMissingFiles()
    {
        QVERIFY(ImgLoader::load(m_dir.filePath("absent.png")).isNull());
        QVERIFY(ImgLoader::load(m_dir.filePath("absent.heic")).isNull());
        QVERIFY(ImgLoader::load(m_dir.filePath("absent.gif")).isNull());
    }

    // Headers that declare far more pixels than the cap are refused before
    // any pixel memory is taken.
    void refusesDecompressionBombs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("png 20000 x 20000") << "bomb.png" << ImagingTest::pngHeaderOnly(20000, 20000);
        // One column past the limit: 100,010,000 pixels, where pixelCapBoundary accepts exactly
        // 100,000,000.
        QTest::newRow("png 10001 x 10000") << "edge.png" << ImagingTest::pngHeaderOnly(10001, 10000);
        // 65535 is the largest side a GIF header can declare. The frame itself is complete, so
        // only the screen size is out of bounds.
        QTest::newRow("gif 65535 x 65535") << "bomb.gif" << gif({0}, 65535, 65535);
        QTest::newRow("gif screen named png") << "bomb.png" << gif({0}, 20000, 20000);
        // A zero-wide screen kept Qt's GIF reader busy for seconds.
        QTest::newRow("gif zero-wide screen") << "flat.gif"
            << QByteArray::fromBase64("R0lGODlhAAAAKYAAEP8AAAAA/ywAPQAAAAAAAAJhAgACAIAACwAAOw==");
        QTest::newRow("gif unknown version") << "old.gif"
            << QByteArray::fromBase64("R0lGNDRhAAAAKYAAEP8AAAAA/ywAPQAAAAAAAAJhAgACAIAACwAAOw==");
    }
    void refusesDecompressionBombs()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(name);
        writeAll(path, bytes);
        QVERIFY(ImgLoader::load(path).isNull());
        // The header check alone must refuse the same bytes, either for too many pixels or for a
        // size that isn't positive.
        QVERIFY(!ImgLoader::sizeAllowed(ImgLoader::headerSize(bytes)));
    }

    // A JPEG cut short loads as nothing, with the reason, whether it comes
    // from a file or as bytes; Qt would fill the missing rows with grey.
    void cutJpegIsDamaged_data()
    {
        // A positive value is the fraction of the file to keep; a negative one is the number of
        // bytes to drop from the end, so -2 removes just the two-byte end marker.
        QTest::addColumn<double>("kept");
        QTest::newRow("a third") << 1.0 / 3;
        QTest::newRow("all but the end marker") << -2.0;
    }
    void cutJpegIsDamaged()
    {
        QFETCH(double, kept);
        const QByteArray whole = readAll(FERROW_TEST_DATA "/tabbycat.jpg");
        // Catches a missing test picture, which readAll would turn into an empty array and which
        // would then fail less clearly.
        QVERIFY(whole.size() > 1000);
        const QByteArray cut = kept < 0 ? whole.left(whole.size() + int(kept)) : whole.left(int(whole.size() * kept));
        const QString path = m_dir.filePath("cut.jpg");
        writeAll(path, cut);
        ImgLoader::Problem problem = ImgLoader::Problem::None;
        QVERIFY(ImgLoader::load(path, &problem).isNull());
        QCOMPARE(problem, ImgLoader::Problem::Damaged);
        // Reset so that decodeBytes has to report the damage itself instead of passing on what
        // load left behind.
        problem = ImgLoader::Problem::None;
        QVERIFY(ImgLoader::decodeBytes(cut, 2000, &problem).isNull());
        QCOMPARE(problem, ImgLoader::Problem::Damaged);

        writeAll(path, whole);
        // problem still holds Damaged here, so the check below passes only if a successful load
        // writes None.
        QCOMPARE(ImgLoader::load(path, &problem).size(), QSize(451, 300));
        QCOMPARE(problem, ImgLoader::Problem::None);
        QCOMPARE(ImgLoader::decodeBytes(whole, 2000).size(), QSize(451, 300));
    }

    // Bytes decode at the size asked for: a flat 10000 x 10000 PNG of a few
    // hundred kilobytes comes out 2000 x 2000, read row by row.
    void bytesDecodeAtTheSizeAskedFor()
    {
        const QByteArray png = ImagingTest::flatPng(10000, 10000, 20, 200, 40);
        // Keeps the premise true: the pixels would take 300 MB as raw RGB, yet the file stays
        // under 2 MiB.
        QVERIFY(png.size() < 2 * 1024 * 1024);
        ImgLoader::Problem problem = ImgLoader::Problem::Unreadable;
        const QImage image = ImgLoader::decodeBytes(png, 2000, &problem);
        QCOMPARE(image.size(), QSize(2000, 2000));
        QCOMPARE(problem, ImgLoader::Problem::None);
        // An exact match is fair because PNG is lossless and scaling a flat colour leaves it
        // unchanged.
        QCOMPARE(QColor(image.pixel(1000, 1000)), QColor(20, 200, 40));
        QCOMPARE(ImgLoader::decodeBytes(png, 256).size(), QSize(256, 256));
        const QString path = m_dir.filePath("flat.png");
        writeAll(path, png);
        QCOMPARE(ImgLoader::load(path).size(), QSize(2000, 2000));
    }

    // Formats decoded whole before scaling are refused beyond their cap.
    void wholeDecodesAreCapped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        // 64 million pixels pass the general cap of 100 million, so TooLarge must come from a
        // lower limit for pictures that can't be read row by row.
        QTest::newRow("interlaced png 8000 x 8000") << ImagingTest::flatPng(8000, 8000, 1, 2, 3, true) << true;
        QTest::newRow("bmp 7000 x 7000") << bmpHeaderOnly(7000, 7000) << true;
        QTest::newRow("bmp 3000 x 2000") << bmpHeaderOnly(3000, 2000) << false;
    }
    void wholeDecodesAreCapped()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        ImgLoader::Problem problem = ImgLoader::Problem::None;
        ImgLoader::decodeBytes(bytes, 2000, &problem);
        // Only the reason is compared. The 3000 x 2000 header has no real pixels behind it, so its
        // decode may fail, but not as TooLarge.
        QCOMPARE(problem == ImgLoader::Problem::TooLarge, refused);
    }

    void pixelCapBoundary()
    {
        QVERIFY(ImgLoader::sizeAllowed(QSize(10000, 10000)));
        QVERIFY(!ImgLoader::sizeAllowed(QSize(10001, 10000)));
        QVERIFY(!ImgLoader::sizeAllowed(QSize(0, 10)));
        // A default QSize is -1 x -1, whose product is a harmless-looking 1, so the sides must be
        // checked as well as the pixel count.
        QVERIFY(!ImgLoader::sizeAllowed(QSize()));
    }

    void gifGivesItsFirstFrame()
    {
        const QString path = m_dir.filePath("anim.gif");
        // Blue comes first and red second, so a loader that returned the last frame would show
        // red.
        writeAll(path, gif({1, 0}));
        const QImage image = ImgLoader::load(path);
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::blue));
    }

    void heicDecodesThroughLibheif_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << "IMG.heic";
        // The suffix has to match whatever its case.
        QTest::newRow("upper case") << "IMG.HEIC";
    }
    void heicDecodesThroughLibheif()
    {
        QFETCH(QString, name);
        const QString encoder = QStandardPaths::findExecutable("heif-enc");
        if (encoder.isEmpty())
            QSKIP("heif-enc (libheif-examples) is not installed");
        const QString png = m_dir.filePath("source.png");
        QVERIFY(cv::imwrite(png.toStdString(), quadrants(320, 240)));
        const QString heic = m_dir.filePath(name);
        // execute blocks until the encoder ends and returns its exit code, or a negative value if
        // it can't start or crashes, so 0 means the file was written.
        QCOMPARE(QProcess::execute(encoder, {"-q", "90", "-o", heic, png}), 0);

        const QImage image = ImgLoader::load(heic);
        QCOMPARE(image.size(), QSize(320, 240));
        QCOMPARE(image.format(), QImage::Format_RGB888);
        // Black covers the first 160 x 120 pixels, so (40, 40) lies inside it and (250, 200) well
        // outside.
        QVERIFY(qRed(image.pixel(40, 40)) < 30);
        const QRgb orange = image.pixel(250, 200);
        QVERIFY(qAbs(qRed(orange) - 230) < 15 && qAbs(qGreen(orange) - 160) < 15
                && qAbs(qBlue(orange) - 40) < 15);

        // The same bytes cut short are a broken file, not a crash.
        const QString broken = m_dir.filePath("broken.heic");
        writeAll(broken, readAll(heic).left(int(QFileInfo(heic).size() / 2)));
        QVERIFY(ImgLoader::load(broken).isNull());
    }

    void heifSuffixTakesTheQtPath()
    {
        // The null result expected below holds only while Qt has no heif reader of its own. An
        // .heif file isn't handed to libheif as .heic is, even when the same encoder made it.
        if (QImageReader::supportedImageFormats().contains("heif"))
            QSKIP("a Qt plugin reads heif here");
        const QString encoder = QStandardPaths::findExecutable("heif-enc");
        if (encoder.isEmpty())
            QSKIP("heif-enc (libheif-examples) is not installed");
        const QString png = m_dir.filePath("source.png");
        QVERIFY(cv::imwrite(png.toStdString(), quadrants(64, 64)));
        const QString heif = m_dir.filePath("IMG.heif");
        QCOMPARE(QProcess::execute(encoder, {"-o", heif, png}), 0);
        QVERIFY(ImgLoader::load(heif).isNull());
    }

private:
    // Created with the test object and deleted with its contents when that object is destroyed.
    QTemporaryDir m_dir;
};

FERROW_TEST_MAIN(TestImgLoader)
#include "tst_imgloader.moc"
