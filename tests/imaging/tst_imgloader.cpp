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
    cv::Mat image(height, width, CV_8UC3, cv::Scalar(40, 160, 230)); // B, G, R
    cv::rectangle(image, cv::Rect(0, 0, width / 2, height / 2), cv::Scalar(0, 0, 0), -1);
    return image;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    auto word = [&out](quint16 v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    word(width);
    word(height);
    out.append("\x80\x00\x00", 3);
    out.append("\xff\x00\x00\x00\x00\xff", 6); // red, blue
    for (int index : frames) {
        out.append('\x2c');
        word(0);
        word(0);
        word(2);
        word(2);
        out.append('\x00');
        out.append('\x02');
        QList<int> codes;
        for (int i = 0; i < 4; ++i)
            codes << 4 << index;
        codes << 5;
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data.append(char(bits & 0xff));
        out.append(char(data.size()));
        out.append(data);
        out.append('\x00');
    }
    out.append('\x3b');
    return out;
}

} // namespace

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
        const QRgb other = image.pixel(loaded.width() * 3 / 4, loaded.height() * 3 / 4);
        QVERIFY(qAbs(qRed(other) - 230) < 12 && qAbs(qBlue(other) - 40) < 12);
    }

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
        QTest::newRow("truncated png") << "cut.png" << ImagingTest::pngHeaderOnly(64, 64);
        QTest::newRow("empty heic") << "empty.heic" << QByteArray();
        QTest::newRow("garbage heic") << "noise.heic" << QByteArray(5000, '\x11');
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
        QTest::newRow("png 10001 x 10000") << "edge.png" << ImagingTest::pngHeaderOnly(10001, 10000);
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
        QVERIFY(!ImgLoader::sizeAllowed(ImgLoader::headerSize(bytes)));
    }

    void pixelCapBoundary()
    {
        QVERIFY(ImgLoader::sizeAllowed(QSize(10000, 10000)));
        QVERIFY(!ImgLoader::sizeAllowed(QSize(10001, 10000)));
        QVERIFY(!ImgLoader::sizeAllowed(QSize(0, 10)));
        QVERIFY(!ImgLoader::sizeAllowed(QSize()));
    }

    void gifGivesItsFirstFrame()
    {
        const QString path = m_dir.filePath("anim.gif");
        writeAll(path, gif({1, 0}));
        const QImage image = ImgLoader::load(path);
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::blue));
    }

    void heicDecodesThroughLibheif_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << "IMG.heic";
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
        QCOMPARE(QProcess::execute(encoder, {"-q", "90", "-o", heic, png}), 0);

        const QImage image = ImgLoader::load(heic);
        QCOMPARE(image.size(), QSize(320, 240));
        QCOMPARE(image.format(), QImage::Format_RGB888);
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
    QTemporaryDir m_dir;
};

FERROW_TEST_MAIN(TestImgLoader)
#include "tst_imgloader.moc"
