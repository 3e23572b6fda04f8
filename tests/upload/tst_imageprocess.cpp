/*
 * Runs ImageProcess on a thread of its own and checks the records, files and signals it gives back
 * when it loads, mats, uploads or converts pictures. A typical test writes an input file, builds a
 * Worker, attaches signal spies, queues a slot by name and waits with arrived() or Worker::idle()
 * before it reads a result. The spies have to be attached before the slot is queued, because the
 * worker may answer at once. Work files have fixed names below uploadDir(), so one test can find
 * what an earlier one left there. A few checks call the static helpers directly on the test's own
 * thread.
 */
#include "fileutil.h"
#include "fixtures.h"
#include "httptestserver.h"
#include "imageprocess.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "imagingtesthelpers.h"
#include "imgloader.h"
#include "testmain.h"
#include "uploadsvgrenderer.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QSvgRenderer>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <atomic>

namespace {

// A worker on its own thread, as the pages run it.
// The worker's signals may come before a QSignalSpy::wait starts (it waits
// for one more): waits for the first one instead.
bool arrived(const QSignalSpy& spy)
{
    // Returns at once if a signal has been recorded already, else runs the event loop for up to 60
    // seconds. Running out of time gives false, so a silent worker fails the test instead of
    // hanging it.
    return QTest::qWaitFor([&spy] { return !spy.isEmpty(); }, 60000);
}

// Owns the thread and, through the finished connection, the ImageProcess. Tests declare it before
// their spies, so the spies are gone before the destructor stops the thread.
struct Worker
{
    QThread thread;
    // Created without a parent, since moveToThread() refuses an object that has one. The finished
    // connection below deletes it.
    ImageProcess* process = new ImageProcess;

    Worker()
    {
        // IMAGE_DATA crosses threads as a queued argument, which Qt can do only for registered
        // types, so this has to come before any slot is queued.
        registerImageDataTypes();
        process->moveToThread(&thread);
        // A thread still carries out deferred deletions after finished() is emitted, so the object
        // dies on the thread it lives on.
        QObject::connect(&thread, &QThread::finished, process, &QObject::deleteLater);
        thread.start();
    }
    ~Worker()
    {
        // quit() takes effect once the running slot has returned, and wait() blocks until the
        // thread has ended. Destroying a QThread that still runs would abort the program.
        thread.quit();
        thread.wait();
    }
    // Returns once every call queued before has run.
    bool idle()
    {
        // setObjectName() signals only when the name changes, so every call needs a name not used
        // before. The counter is shared by all workers and goes 1, 2, 3 and so on.
        static std::atomic<int> calls{0};
        const QString name = QString::number(++calls);
        QSignalSpy done(process, &QObject::objectNameChanged);
        // Events posted from one thread to one object run in the order they were posted, so the
        // rename happens after the slots queued earlier have returned. Tests use this where the
        // expected outcome is that a signal does not come.
        QMetaObject::invokeMethod(process, [this, name] { process->setObjectName(name); }, Qt::QueuedConnection);
        return arrived(done);
    }
};

QString uploadDir()
{
    return FileUtil::getAppdataDir() + "/upload";
}

// White with a closed black ring (a 4-pixel outline) around the middle.
QImage ringImage()
{
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The pen covers about two pixels on either side of the lines at 15 and 45. So (30, 30) and
    // (20, 40) lie inside the ring, (15, 30) on it and (3, 3) outside, the points
    // clickRemovesEnclosedRegion() looks at.
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRect(15, 15, 30, 30);
    return image;
}

// Bands of the colours, top to bottom.
QImage bands(const QList<QColor>& colours, int width = 120, int bandHeight = 30)
{
    // Four colours with the default sizes give 120 x 120. The bands meet without blended pixels,
    // so the picture has exactly as many colours as the list.
    QImage image(width, bandHeight * colours.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int i = 0; i < colours.size(); ++i)
        painter.fillRect(0, i * bandHeight, width, bandHeight, colours.at(i));
    return image;
}


// Four shapes in four colours on white, as a drawing program paints them
// (smoothed edges): a red rectangle, a blue circle, a green triangle and an
// orange ellipse; their centres in shapeCentres().
QImage fourShapes()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#e53935"));
    painter.drawRect(30, 30, 120, 100);
    painter.setBrush(QColor("#1e88e5"));
    painter.drawEllipse(QPointF(280, 80), 50, 50);
    painter.setBrush(QColor("#43a047"));
    painter.drawPolygon(QPolygonF({QPointF(90, 170), QPointF(30, 270), QPointF(150, 270)}));
    // The lightest of the four: 0.299 x 251 + 0.587 x 140 is about 157, while red, blue and green
    // come to roughly 108, 115 and 122. A fixed cut at 128 would keep those three and lose this
    // one.
    painter.setBrush(QColor("#fb8c00"));
    painter.drawEllipse(QPointF(280, 220), 70, 45);
    return image;
}

QList<QPoint> shapeCentres()
{
    // In the order the shapes are painted, which the list of names in
    // singleColourConversionKeepsEveryColouredShape() follows too. The triangle's point sits low,
    // at y = 240, where the shape is 84 pixels wide.
    return {QPoint(90, 80), QPoint(280, 80), QPoint(90, 240), QPoint(280, 220)};
}
}

class TestImageProcess : public QObject
{
    Q_OBJECT
private:
    // Holds the input files and is removed with the test object. The files the worker writes go to
    // uploadDir() instead and stay between tests.
    QTemporaryDir m_dir;

private slots:
    void loadsPicturesIntoRecordAndWorkFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("loaded");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("small png") << "shape.png" << QSize(40, 30) << QSize(40, 30) << "shape" << "png";
        // The longer side is brought down to 2000, so 6000 x 3000 becomes 2000 x 1000, while the
        // small pictures keep their size. The suffix is reported in the case it has in the file
        // name.
        QTest::newRow("large photo") << "Flower Shop.JPG" << QSize(6000, 3000) << QSize(2000, 1000)
                                     << "Flower Shop" << "JPG";
        // Only the last dot parts name and suffix.
        QTest::newRow("several dots") << "a.b.c.bmp" << QSize(10, 20) << QSize(10, 20) << "a.b.c" << "bmp";
    }
    void loadsPicturesIntoRecordAndWorkFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(QSize, size);
        QFETCH(QSize, loaded);
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        const QString path = Fixtures::writeImage(m_dir.path(), fileName, Fixtures::makeImage(size));
        QVERIFY(!path.isEmpty());

        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        // The slot is found by name at run time: name, argument types and order must match its
        // declaration, and a mismatch shows up here as a timeout, not as a compile error. The
        // object lives on another thread, so the call is queued.
        QMetaObject::invokeMethod(worker.process, "slot_loadLocalImage", Q_ARG(QString, path));
        QVERIFY(arrived(results));
        const auto data = results.first().first().value<IMAGE_DATA>();
        QCOMPARE(data.name, name);
        QCOMPARE(data.suffix, suffix);
        QCOMPARE(data.baseImage.size(), loaded);
        QCOMPARE(data.curImage.size(), loaded);
        QVERIFY(!data.isSvg);
        QCOMPARE(data.baseImagePath, uploadDir() + "/baseImage.png");
        QCOMPARE(data.curImagePath, uploadDir() + "/curImage.png");
        // Read back from disk to show that the files hold the scaled picture, and that they are
        // PNGs whatever the source was.
        QCOMPARE(QImage(data.baseImagePath).size(), loaded);
        QCOMPARE(QImage(data.curImagePath).size(), loaded);
    }

    void loadsHeicPhoto()
    {
        const QString encoder = QStandardPaths::findExecutable("heif-enc");
        // The encoder is an outside program, so a machine without it skips the test instead of
        // failing it.
        if (encoder.isEmpty())
            QSKIP("heif-enc is not installed");
        const QString png = Fixtures::writeImage(m_dir.path(), "heic-source.png",
                                                 Fixtures::makeImage(QSize(64, 48), Qt::white, Qt::red));
        const QString heic = m_dir.filePath("photo.heic");
        QCOMPARE(QProcess::execute(encoder, {"-q", "90", "-o", heic, png}), 0);

        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_loadLocalImage", Q_ARG(QString, heic));
        QVERIFY(arrived(results));
        const auto data = results.first().first().value<IMAGE_DATA>();
        QCOMPARE(data.suffix, QString("heic"));
        for (const QString& file : {data.baseImagePath, data.curImagePath}) {
            const QImage written(file);
            QCOMPARE(written.size(), QSize(64, 48));
            // HEIC at this quality is lossy, so the middle pixel is checked for a clear red within
            // bounds, not for an exact value.
            QVERIFY(qRed(written.pixel(32, 24)) > 200 && qGreen(written.pixel(32, 24)) < 60);
        }
    }

    void unreadablePictureEndsWithError()
    {
        const QString path = Fixtures::writeBytes(m_dir.path(), "broken.png", "not a picture");
        Worker worker;
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_loadLocalImage", Q_ARG(QString, path));
        QVERIFY(arrived(errors));
        // The signal carries the message key, not a translated text.
        QCOMPARE(errors.first().first().toString(), QString("cut_LoadingImgFailed"));
        QCOMPARE(results.size(), 0);
    }

    void loadsSvgWithTransparentRendering()
    {
        const QString svg = Fixtures::svgDocument(Fixtures::svgRect(10, 10, 20, 20, "#ff0000"), 80, 40);
        const QString path = Fixtures::writeText(m_dir.path(), "logo.svg", svg);
        // An earlier test may have left a file of this name; once it is removed, the one read at
        // the end must come from this load.
        QFile(uploadDir() + "/curImage.png").remove();

        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_loadLocalSVG", Q_ARG(QString, path));
        QVERIFY(arrived(results));
        const auto data = results.first().first().value<IMAGE_DATA>();
        QVERIFY(data.isSvg);
        QCOMPARE(data.svgData, svg.toUtf8());
        QCOMPARE(data.svgPath, path);
        // An SVG has no base picture file: the record keeps its text and path, and only the
        // rendering is written as curImage.png.
        QVERIFY(data.baseImagePath.isEmpty());
        QCOMPARE(data.name, QString("logo"));
        QCOMPARE(data.curImage.size(), QSize(80, 40));
        // The rectangle covers 10 to 30 in both directions, so (70, 35) is background, which must
        // be transparent and not white, and (20, 20) is solid red.
        QCOMPARE(qAlpha(data.curImage.pixel(70, 35)), 0);
        QCOMPARE(data.curImage.pixel(20, 20), qRgb(255, 0, 0));
        const QImage written(uploadDir() + "/curImage.png");
        QCOMPARE(written.size(), QSize(80, 40));
        QCOMPARE(qAlpha(written.pixel(70, 35)), 0);
    }

    void refusesSvgBeyondTheBounds_data()
    {
        QTest::addColumn<QString>("svg");
        QString many;
        // One element more than a million, each as short as possible.
        for (int i = 0; i < 1000001; ++i)
            many += "<g/>";
        QTest::newRow("too many elements") << Fixtures::svgDocument(many);
        QTest::newRow("no svg") << QString("just text");
        // Each level draws the one below ten times: 10^7 elements drawn.
        QString bomb = "<defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
        // Level n draws 10^n rectangles, so level 7 reaches ten million from some seventy use
        // elements. Counting the elements in the text would not notice it; the references have to
        // be counted through.
        for (int level = 1; level <= 7; ++level) {
            bomb += QString("<g id=\"l%1\">").arg(level);
            for (int i = 0; i < 10; ++i)
                bomb += QString("<use xlink:href=\"#l%1\"/>").arg(level - 1);
            bomb += "</g>";
        }
        bomb += "</defs><use xlink:href=\"#l7\"/>";
        QTest::newRow("use references drawing 10^7") << Fixtures::svgDocument(bomb);
        // The group draws itself, so following the reference without a check would never end.
        QTest::newRow("use loop") << Fixtures::svgDocument("<g id=\"a\"><use xlink:href=\"#a\"/></g>");
        // Few elements but 300 levels of nesting, so this row depends on the depth and not on the
        // count.
        QString deep;
        for (int i = 0; i < 300; ++i)
            deep += "<g>";
        for (int i = 0; i < 300; ++i)
            deep += "</g>";
        QTest::newRow("nested 300 deep") << Fixtures::svgDocument(deep);
    }
    void refusesSvgBeyondTheBounds()
    {
        QFETCH(QString, svg);
        const QString path = Fixtures::writeText(m_dir.path(), "big.svg", svg);
        Worker worker;
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_loadLocalSVG", Q_ARG(QString, path));
        QVERIFY(arrived(errors));
        QCOMPARE(errors.first().first().toString(), QString("cut_LoadingImgFailed"));
        // The error alone does not prove that the slot is done. Waiting until it has returned
        // means a record sent after the error would be seen too.
        QVERIFY(worker.idle());
        QCOMPARE(results.size(), 0);
    }

    // A picture the SVG names by path or address is not read from disk (nor
    // handed on inside the rendering); one embedded as data is drawn.
    void svgPicturesOutsideTheTextAreNotDrawn_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("absolute path") << "href=\"%1\"" << false;
        QTest::newRow("xlink absolute path") << "xlink:href=\"%1\"" << false;
        QTest::newRow("file address") << "xlink:href=\"file://%1\"" << false;
        // Leading spaces must not keep the path from being recognised as one.
        QTest::newRow("padded path") << "href=\"  %1\"" << false;
        QTest::newRow("embedded") << "xlink:href=\"data:image/png;base64,%2\"" << true;
    }
    void svgPicturesOutsideTheTextAreNotDrawn()
    {
        QFETCH(QString, attribute);
        QFETCH(bool, drawn);
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString picture = Fixtures::writeImage(m_dir.path(), "secret.png", red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        // Filled with replace() and not arg(), because a row holds only one of the two markers.
        // arg() fills the lowest marker it finds, so the first call would put the file path into
        // the embedded row's %2.
        const QString image = QString("<image x=\"0\" y=\"0\" width=\"40\" height=\"40\" %1/>")
                                  .arg(QString(attribute).replace("%1", picture).replace("%2", QString::fromLatin1(png.toBase64())));
        const QString path = Fixtures::writeText(m_dir.path(), "pictured.svg", Fixtures::svgDocument(image, 40, 40));
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_loadLocalSVG", Q_ARG(QString, path));
        QVERIFY(arrived(results));
        const QImage shown = results.first().first().value<IMAGE_DATA>().curImage;
        QCOMPARE(shown.size(), QSize(40, 40));
        // Red in the middle appears exactly when the picture was drawn; otherwise the spot stays
        // empty. The same is then asked of renderSvg() directly, so the rule does not hang on the
        // file loader.
        QCOMPARE(shown.pixel(20, 20) == qRgb(255, 0, 0), drawn);
        QCOMPARE(ImageProcess::renderSvg(Fixtures::svgDocument(image, 40, 40).toUtf8()).pixel(20, 20) == qRgb(255, 0, 0),
                 drawn);
    }

    // A few bytes that ask for 10000 x 10000 render at the loader's size.
    void largeSvgRendersAtTheLoadedSize()
    {
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10000\" height=\"10000\">"
                               "<rect width=\"5000\" height=\"10000\" fill=\"#00f\"/></svg>";
        QVERIFY(svg.size() < 160);
        const QImage image = ImageProcess::renderSvg(svg);
        // Drawn at its stated size the picture would take 10000 x 10000 x 4 bytes, 400 MB. The
        // longer side is held to 2000, a fifth, so the blue half ends at x = 1000: 500 is blue and
        // 1500 is transparent.
        QCOMPARE(image.size(), QSize(2000, 2000));
        QCOMPARE(image.pixel(500, 1000), qRgb(0, 0, 255));
        QCOMPARE(qAlpha(image.pixel(1500, 1000)), 0);
        const QString path = Fixtures::writeBytes(m_dir.path(), "huge.svg", svg);
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_loadLocalSVG", Q_ARG(QString, path));
        QVERIFY(arrived(results));
        QCOMPARE(results.first().first().value<IMAGE_DATA>().curImage.size(), QSize(1000 * 2, 1000 * 2));
    }

    // An embedded picture that declares more than the rendering is scaled
    // down before the renderer decodes it.
    void largeEmbeddedPictureIsScaledDown()
    {
        const QByteArray png = ImagingTest::flatPng(10000, 10000, 0, 128, 0);
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "width=\"100\" height=\"100\"><image width=\"100\" height=\"100\" "
                               "xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/></svg>";
        // The second argument bounds the rendering's side. The embedded picture is rewritten
        // inside the text to fit it, so the renderer never decodes the 10000 x 10000 original.
        const QByteArray prepared = UploadSvgRenderer::prepare(svg, 100);
        const int start = prepared.indexOf("base64,") + 7;
        // indexOf() gives -1 when the marker is missing, which makes start 6. A marker found
        // inside the text always gives more than 7.
        QVERIFY(start > 7);
        const QByteArray embedded = QByteArray::fromBase64(prepared.mid(start, prepared.indexOf('"', start) - start));
        // Taken from the header of the picture in the prepared text, so it shows the size before
        // any drawing.
        QCOMPARE(ImgLoader::headerSize(embedded), QSize(100, 100));
        QCOMPARE(UploadSvgRenderer::render(svg, 100).pixel(50, 50), qRgb(0, 128, 0));
    }

    // What the page does not drop draws as before: gradients and shapes
    // drawn again by reference.
    void preparedTextDrawsTheSame()
    {
        // Covers what a rewrite of the text could easily break: a gradient that takes its stops
        // from another one, a shape defined once and drawn twice, the second time 30 to the right,
        // and an escaped ampersand that must stay escaped.
        const QString body = "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#f00\"/>"
                             "<stop offset=\"1\" stop-color=\"#00f\"/></linearGradient>"
                             "<linearGradient id=\"h\" xlink:href=\"#g\" x2=\"0\" y2=\"1\"/>"
                             "<circle id=\"c\" cx=\"10\" cy=\"10\" r=\"8\" fill=\"url(#h)\"/></defs>"
                             "<use xlink:href=\"#c\"/><use xlink:href=\"#c\" x=\"30\"/>"
                             "<text x=\"5\" y=\"38\" font-size=\"8\">A &amp; B</text>";
        const QByteArray svg = Fixtures::svgDocument(body, 60, 40).toUtf8();
        QSvgRenderer plain(svg);
        QImage expected(60, 40, QImage::Format_ARGB32);
        // A new QImage has undefined content, so it is cleared before the plain renderer draws the
        // reference picture.
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        plain.render(&painter);
        // Ends painting before the image is compared.
        painter.end();
        QCOMPARE(ImageProcess::renderSvg(svg), expected);
    }

    void clickRemovesEnclosedRegion()
    {
        const QImage image = ringImage();
        IMAGE_DATA data;
        data.baseImage = image;
        data.curImage = image;
        data.curImagePath = uploadDir() + "/curImage.png";
        // The record is put together by hand here, with no load before it that could have made the
        // folder for the result files.
        QDir().mkpath(uploadDir());

        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_imageMatting", Q_ARG(QPoint, QPoint(30, 30)),
                                  Q_ARG(IMAGE_DATA, data));
        QVERIFY(arrived(results));
        const auto result = results.first().first().value<IMAGE_DATA>();
        const QImage cur = result.curImage;
        QCOMPARE(qAlpha(cur.pixel(30, 30)), 0);             // inside the ring
        QCOMPARE(qAlpha(cur.pixel(20, 40)), 0);
        QCOMPARE(cur.pixel(15, 30), qRgb(0, 0, 0));          // the ring stays
        QCOMPARE(cur.pixel(3, 3), qRgb(255, 255, 255));      // outside stays
        // QImage's comparison also looks at the format, and the PNG reader picks its own, hence
        // the conversion.
        QCOMPARE(QImage(data.curImagePath).convertToFormat(QImage::Format_ARGB32), cur);

        // The counterpart of the result: the removed region in its former colours, with ring and
        // outside transparent. It has the full picture's size, so both can be laid over each
        // other.
        const QImage removed(uploadDir() + "/subImage.png");
        QCOMPARE(removed.size(), image.size());
        QCOMPARE(removed.pixel(30, 30), qRgb(255, 255, 255)); // in the base colours
        QCOMPARE(qAlpha(removed.pixel(15, 30)), 0);
        QCOMPARE(qAlpha(removed.pixel(3, 3)), 0);
        QVERIFY(!result.selectRemoveBg);
    }

    void clickOnEmptyImageGivesRecordBack()
    {
        // Has a name but no pictures. The record must still come back unchanged, so that whoever
        // waits for the signal gets an answer.
        IMAGE_DATA data;
        data.name = "kept";
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_imageMatting", Q_ARG(QPoint, QPoint(1, 1)),
                                  Q_ARG(IMAGE_DATA, data));
        QVERIFY(arrived(results));
        QCOMPARE(results.first().first().value<IMAGE_DATA>().name, QString("kept"));
    }

    void uploadSendsNameEncodedOnceAndMapsReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("fileUrl");
        QTest::addColumn<QString>("fileKey");
        QTest::newRow("with data")
            << QByteArray(R"({"ok":true,"data":{"id":"77","fileUrl":"/f.svg","imageFileKey":"k1"}})")
            << true << "77" << "/f.svg" << "k1";
        // A reply that says ok counts as success even without data; the fields are then empty
        // strings.
        QTest::newRow("without data") << QByteArray(R"({"ok":true})") << true << "" << "" << "";
        QTest::newRow("refused") << QByteArray(R"({"ok":false,"msg":"no"})") << false << "" << "" << "";
        QTest::newRow("no json") << QByteArray("<html>busy</html>") << false << "" << "" << "";
        // Valid JSON, but an array where an object is expected, so it has to be refused like text
        // that is no JSON.
        QTest::newRow("no object") << QByteArray("[1,2]") << false << "" << "" << "";
    }
    void uploadSendsNameEncodedOnceAndMapsReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, success);
        QFETCH(QString, id);
        QFETCH(QString, fileUrl);
        QFETCH(QString, fileKey);
        HttpTestServer server;
        QVERIFY(server.listen());
        HttpTestServer::Reply answer;
        answer.body = reply;
        server.setReply("POST", "/user/image/upload", answer);
        // Host and token live in singletons and stay set after this test;
        // uploadTransportErrorIsNetworkMessage() sets its own host for that reason.
        Kalvo::KLConfigManager::instance()->setHost("api", server.baseUrl());
        Kalvo::KLAccountManager::Instance()->setAccountToken("token-1");
        const QString svgPath = Fixtures::writeText(m_dir.path(), "curSvg.svg", "<svg>payload</svg>");
        const QString name = QString::fromUtf8("Blume é");

        Worker worker;
        QSignalSpy done(worker.process, &ImageProcess::sig_uploadSvgDataSuccess);
        QMetaObject::invokeMethod(worker.process, "slot_uploadSVG", Q_ARG(QString, name),
                                  Q_ARG(QString, svgPath));
        QVERIFY(arrived(done));
        QCOMPARE(done.first().at(0).toBool(), success);
        QCOMPARE(done.first().at(1).toString(), id);
        QCOMPARE(done.first().at(2).toString(), fileUrl);
        QCOMPARE(done.first().at(3).toString(), fileKey);
        // The untouched reply text goes along in every row, also when it could not be read as
        // JSON.
        QCOMPARE(done.first().at(4).toString(), QString::fromUtf8(reply));

        QCOMPARE(server.requests().size(), 1);
        const HttpTestServer::Request request = server.requests().first();
        // The space must arrive as %20 and the é as %C3%A9. Encoding the name twice would turn the
        // percent signs into %25 and give %2520.
        QCOMPARE(request.path, QString("/user/image/upload?userUploadType=6&name=")
                                   + QString::fromLatin1(QUrl::toPercentEncoding(name)));
        QCOMPARE(request.header("x-access-token"), QByteArray("token-1"));
        QVERIFY(request.body.contains("name=\"file\"; filename=\"curSvg.svg\""));
        QVERIFY(request.body.contains("<svg>payload</svg>"));
    }

    void uploadTransportErrorIsNetworkMessage()
    {
        // Nothing normally listens on port 1 of the local machine, so the connection is refused
        // and no reply comes. That is reported through sig_queryError, not as an upload with
        // success false.
        Kalvo::KLConfigManager::instance()->setHost("api", "http://127.0.0.1:1");
        const QString svgPath = Fixtures::writeText(m_dir.path(), "curSvg.svg", "<svg/>");
        Worker worker;
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        QMetaObject::invokeMethod(worker.process, "slot_uploadSVG", Q_ARG(QString, "n"),
                                  Q_ARG(QString, svgPath));
        QVERIFY(arrived(errors));
        QCOMPARE(errors.first().first().toString(), QString("cut_NetworkAbnormality"));
    }

    void singleColourConversionGivesOneRecord()
    {
        const QString path = Fixtures::writeImage(m_dir.path(), "drawing.png", Fixtures::makeImage(QSize(80, 60)));
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QSignalSpy lists(worker.process, &ImageProcess::sig_imageToSVGResult);
        // A colour count of 0 asks for the tracing in one colour, black.
        QMetaObject::invokeMethod(worker.process, "slot_imageConverToSVG", Q_ARG(QString, path),
                                  Q_ARG(int, 0), Q_ARG(bool, false));
        // The list closes the conversion and follows the single records, so once it is here the
        // number of records is final.
        QVERIFY(arrived(lists));
        QCOMPARE(results.size(), 1);
        const auto data = results.first().first().value<IMAGE_DATA>();
        QCOMPARE(data.color, QString("#000000"));
        QVERIFY(data.svgData.startsWith("<svg"));
        QCOMPARE(data.svgPath, uploadDir() + "/curSvg.svg");
        QVERIFY(!data.curImage.isNull());
        QCOMPARE(data.curImage.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(data.curImage.pixel(1, 1)), 0);     // white stays untraced
        QVERIFY(qAlpha(data.curImage.pixel(data.curImage.width() / 2, data.curImage.height() / 2)) > 0);
        QCOMPARE(lists.first().first().value<QList<IMAGE_DATA>>().size(), 1);
    }

    // Every shape of a drawing becomes ink, a light one (the orange, grey
    // 157) as well as the darker ones; the white paper stays untraced.
    void singleColourConversionKeepsEveryColouredShape_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("png") << "shapes.png";
        QTest::newRow("jpeg") << "shapes.jpg";
    }
    void singleColourConversionKeepsEveryColouredShape()
    {
        QFETCH(QString, fileName);
        const QString path = m_dir.filePath(fileName);
        // Without a format name save() goes by the file suffix. For the JPEG the quality of 90
        // adds slight colour noise around the edges, which must not count as ink.
        QVERIFY(fourShapes().save(path, nullptr, 90));
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QMetaObject::invokeMethod(worker.process, "slot_imageConverToSVG", Q_ARG(QString, path),
                                  Q_ARG(int, 0), Q_ARG(bool, false));
        QVERIFY(arrived(results));
        const QImage drawn = results.first().first().value<IMAGE_DATA>().curImage;
        QCOMPARE(drawn.size(), QSize(400, 300));
        const QStringList names{"red rectangle", "blue circle", "green triangle", "orange ellipse"};
        for (int i = 0; i < names.size(); ++i) {
            const QPoint at = shapeCentres().at(i);
            // The bound of 128 asks for a shape that is mostly opaque at its centre, not just
            // touched by a soft edge. The message names the shape that was lost.
            QVERIFY2(qAlpha(drawn.pixel(at)) > 128, qPrintable(names.at(i) + " is missing"));
        }
        // A corner, the gap between the four shapes and the opposite corner.
        for (const QPoint& paper : {QPoint(5, 5), QPoint(200, 150), QPoint(390, 290)})
            QCOMPARE(qAlpha(drawn.pixel(paper)), 0);
    }

    void colourCountsGiveOneResultEach_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<QList<int>>("layerCounts");
        // With four colours asked for, false gives a variant for each count from 1 to 4, and true
        // just the one with four.
        QTest::newRow("variants") << false << QList<int>{1, 2, 3, 4};
        QTest::newRow("one of four") << true << QList<int>{4};
    }
    void colourCountsGiveOneResultEach()
    {
        QFETCH(bool, single);
        QFETCH(QList<int>, layerCounts);
        const QString path = Fixtures::writeImage(
            m_dir.path(), "bands.png", bands({Qt::red, Qt::blue, Qt::green, Qt::black}));
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QSignalSpy lists(worker.process, &ImageProcess::sig_imageToSVGResult);
        QMetaObject::invokeMethod(worker.process, "slot_imageConverToSVG", Q_ARG(QString, path),
                                  Q_ARG(int, 4), Q_ARG(bool, single));
        QVERIFY(arrived(lists));
        QCOMPARE(results.size(), layerCounts.size());
        const auto list = lists.first().first().value<QList<IMAGE_DATA>>();
        QCOMPARE(list.size(), layerCounts.size());
        for (int i = 0; i < layerCounts.size(); ++i) {
            const auto data = results.at(i).first().value<IMAGE_DATA>();
            // The colours are joined by semicolons, one per layer: three layers have two
            // semicolons and split into three parts.
            QCOMPARE(data.color.split(';').size(), layerCounts.at(i));
            QCOMPARE(data.svgData, list.at(i).svgData);
            // One path line per layer between the opening and closing tags.
            QCOMPARE(data.svgData.count("<path"), layerCounts.at(i));
        }
        // A conversion that ran to its end leaves this true, while cancelStopsTheVariants() finds
        // it false after cancelConvert().
        QVERIFY(worker.process->isConverting());
    }

    // The conversion page's preview asks for at most nine colours and gets
    // the picture's own: four for a drawing of four, its smoothed edges'
    // blends not made into layers of their own.
    void previewTakesTheColoursThePictureHas_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("png") << "four.png";
        QTest::newRow("jpeg") << "four.jpg";
    }
    void previewTakesTheColoursThePictureHas()
    {
        QFETCH(QString, fileName);
        const QString path = m_dir.filePath(fileName);
        QVERIFY(ImagingTest::fourColourDrawing(1000).save(path, nullptr, 90));
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QSignalSpy lists(worker.process, &ImageProcess::sig_imageToSVGResult);
        // Nine is an upper bound here. The drawing has four colours, so one record with four
        // layers is expected, for the JPEG with its added in-between colours as well.
        QMetaObject::invokeMethod(worker.process, "slot_imageConverToSVG", Q_ARG(QString, path),
                                  Q_ARG(int, 9), Q_ARG(bool, true));
        QVERIFY(arrived(lists));
        QCOMPARE(results.size(), 1);
        const auto data = results.first().first().value<IMAGE_DATA>();
        QCOMPARE(data.color.split(';').size(), 4);
        QCOMPARE(data.svgData.count("<path"), 4);
    }

    void cancelStopsTheVariants()
    {
        const QString path = Fixtures::writeImage(
            m_dir.path(), "bigbands.png",
            bands({Qt::red, Qt::blue, Qt::green, Qt::black, Qt::yellow}, 300, 60));
        Worker worker;
        QSignalSpy lists(worker.process, &ImageProcess::sig_imageToSVGResult);
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        // Counted on the worker's thread and read on the test's thread, hence atomic.
        std::atomic<int> made{0};
        ImageProcess* process = worker.process;
        // Cancelled on the worker's thread right after the second variant,
        // as a page would between two variants.
        connect(process, &ImageProcess::sig_imageConverResult, process, [&made, process] {
            // The direct connection runs this inside the emit, so the cancel takes effect before
            // the third variant starts. A queued call would wait until the slot had made all five.
            if (++made == 2)
                process->cancelConvert();
        }, Qt::DirectConnection);
        QMetaObject::invokeMethod(worker.process, "slot_imageConverToSVG", Q_ARG(QString, path),
                                  Q_ARG(int, 5), Q_ARG(bool, false));
        // A cancelled conversion sends no list, so there is no signal to wait for; the slot's
        // return is what ends the wait.
        QVERIFY(worker.idle());
        QCoreApplication::processEvents();
        QCOMPARE(made.load(), 2);
        // Two of the five variants were sent before the cancel, and they are not handed on as a
        // partial list.
        QCOMPARE(results.size(), 2);
        QCOMPARE(lists.size(), 0);
        QVERIFY(!worker.process->isConverting());
    }

    void unreadablePathGivesNoSignal()
    {
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_imageConverResult);
        QSignalSpy lists(worker.process, &ImageProcess::sig_imageToSVGResult);
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        // Unlike slot_loadLocalImage with a picture it cannot read, the conversion stays silent
        // here, without even an error. The sum of the three counts is 0 only if none of the
        // signals came.
        QMetaObject::invokeMethod(worker.process, "slot_imageConverToSVG",
                                  Q_ARG(QString, m_dir.filePath("missing.png")), Q_ARG(int, 3),
                                  Q_ARG(bool, false));
        QVERIFY(worker.idle());
        QCoreApplication::processEvents();
        QCOMPARE(results.size() + lists.size() + errors.size(), 0);
    }

    void subtractClearsEqualPixelsOnly()
    {
        QImage a(2, 1, QImage::Format_ARGB32);
        a.setPixel(0, 0, qRgba(10, 20, 30, 255));
        a.setPixel(1, 0, qRgba(10, 20, 30, 255));
        QImage b = a;
        // Same colour, other alpha: the pixel counts as different and keeps the value from the
        // first picture, while the equal one becomes 0, fully transparent. Taking a cut picture
        // from the full one in this way leaves the part that was removed.
        b.setPixel(1, 0, qRgba(10, 20, 30, 0));
        const QImage result = ImageProcess::subtractImage(a, b);
        QCOMPARE(result.pixel(0, 0), 0u);
        QCOMPARE(result.pixel(1, 0), qRgba(10, 20, 30, 255));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below; without it the
// class's meta-object code would be undefined at link time.
FERROW_TEST_MAIN(TestImageProcess)
#include "tst_imageprocess.moc"
