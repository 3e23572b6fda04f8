// Product mock-ups end to end: the design downloaded from the loopback
// server, pasted onto the listed products in order, and the page payload.
#include "httptestserver.h"
#include "imagingtesthelpers.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klscenegraph.h"
#include "photodistortion.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// The index is the product number used in the data rows and passed to PhotoDistortion::stick, so
// the order matters: 3 is "bag", 6 is "card".
const char* const kPhotos[8] = {"tumbler", "pillow", "notebook", "bag",
                                "clothing", "drop", "card", "phone"};

QByteArray encode(const cv::Mat& image, const char* extension)
{
    // The extension selects the codec; the bytes are copied out because the vector ends with this
    // function.
    std::vector<uchar> buffer;
    cv::imencode(extension, image, buffer);
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), int(buffer.size()));
}

// A 4-channel design: a dark disc on a transparent square.
cv::Mat design()
{
    cv::Mat image(120, 160, CV_8UC4, cv::Scalar(0, 0, 0, 0));
    cv::circle(image, {80, 60}, 50, cv::Scalar(30, 60, 200, 255), -1);
    return image;
}

// The data URL the service should send for a product.
QString expectedMockup(const cv::Mat& logo, int product, bool pasted = true)
{
    // The expected text is computed with the program's own functions instead of stored pictures,
    // so a comparison checks which photo comes at which place and whether the design was pasted.
    // With pasted false the logo is not touched and may be an empty Mat.
    cv::Mat photo = KLSceneGraph::imageToMat(
        QImage(QString(":/images/application_photo/%1.png").arg(kPhotos[product])));
    if (pasted)
        PhotoDistortion::stick(photo, logo, product);
    return KLSceneGraph::matToBase64(photo);
}

HttpTestServer::Reply reply(int status, const QByteArray& body)
{
    HttpTestServer::Reply r;
    r.status = status;
    r.body = body;
    return r;
}

} // namespace

// The download cases set a reply on the loopback server, emit sigGetPhoto through request() and
// compare the text meant for the page. Three results are kept apart: an array of data URLs, the
// empty array when no mock-up can be made, and the empty text when the download fails.
class TestSceneGraph : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_graph = KLSceneGraph::instance();
    }

    void productPhotosAreThere()
    {
        for (const char* name : kPhotos) {
            // A picture missing from the resources loads as a null QImage of size 0x0, so the size
            // check catches that too.
            const QImage photo(QString(":/images/application_photo/%1.png").arg(name));
            QCOMPARE(photo.size(), QSize(1000, 1000));
            QVERIFY(!photo.hasAlphaChannel());
        }
    }

    void mockupsFollowTheProductList_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("selector");
        QTest::addColumn<QList<int>>("products");
        QTest::newRow("38 bag tumbler pillow clothing phone") << 38 << 0 << QList<int>{3, 0, 1, 4, 7};
        QTest::newRow("40 card notebook") << 40 << 0 << QList<int>{6, 2};
        QTest::newRow("40 second table") << 40 << 1 << QList<int>{7, 0};
        QTest::newRow("41 second table") << 41 << 1 << QList<int>{6, 2};
    }
    void mockupsFollowTheProductList()
    {
        QFETCH(int, operation);
        QFETCH(int, selector);
        QFETCH(QList<int>, products);
        m_server.setReply("GET", "/design.png", reply(200, encode(design(), ".png")));
        const QString payload = request("/design.png", operation, selector);

        // Brackets and line breaks are compared as text, since parsing alone would accept other
        // JSON spacing.
        QVERIFY(payload.startsWith("[\n    \"data:image/png;base64,"));
        QVERIFY(payload.endsWith("\"\n]\n"));
        const QJsonArray photos = QJsonDocument::fromJson(payload.toUtf8()).array();
        QCOMPARE(photos.size(), products.size());
        cv::Mat logo = design();
        for (int i = 0; i < products.size(); ++i)
            QVERIFY2(photos.at(i).toString() == expectedMockup(logo, products.at(i)),
                     qPrintable(QString("product %1 at %2").arg(products.at(i)).arg(i)));
        // The design shows on the product: the photo changed.
        QVERIFY(photos.at(0).toString() != expectedMockup(logo, products.at(0), false));
    }

    void nothingListedGivesTheEmptyArray_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("selector");
        QTest::newRow("unknown type 42") << 42 << 0;
        QTest::newRow("selector 2") << 38 << 2;
        QTest::newRow("negative selector") << 39 << -1;
    }
    void nothingListedGivesTheEmptyArray()
    {
        QFETCH(int, operation);
        QFETCH(int, selector);
        // The design itself decodes, so the empty array comes from the type or the selector.
        m_server.setReply("GET", "/design.png", reply(200, encode(design(), ".png")));
        QCOMPARE(request("/design.png", operation, selector), QString("[\n]\n"));
    }

    void undecodableDesignGivesTheEmptyArray_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("text") << QByteArray("<html>not a picture</html>");
        QTest::newRow("empty") << QByteArray();
        // The PNG signature and IHDR chunk take 33 bytes, so 60 bytes keep a readable header but
        // cut the picture data short.
        QTest::newRow("broken png") << encode(design(), ".png").left(60);
        QTest::newRow("header of 400 megapixels") << ImagingTest::pngHeaderOnly(20000, 20000);
    }
    void undecodableDesignGivesTheEmptyArray()
    {
        QFETCH(QByteArray, body);
        m_server.setReply("GET", "/bad.png", reply(200, body));
        QCOMPARE(request("/bad.png", 38, 0), QString("[\n]\n"));
    }

    void failedDownloadGivesTheEmptyText()
    {
        // No reply is set for this path. A failed download gives "" and not the "[\n]\n" of a
        // design that arrived but could not be used.
        QCOMPARE(request("/missing.png", 38, 0), QString(""));
        m_server.setReply("GET", "/server-error.png", reply(500, "oops"));
        QCOMPARE(request("/server-error.png", 38, 0), QString(""));
    }

    void threeChannelDesignLeavesThePhotosPlain()
    {
        const cv::Mat jpeg = cv::Mat(80, 80, CV_8UC3, cv::Scalar(10, 200, 10));
        m_server.setReply("GET", "/design.jpg", reply(200, encode(jpeg, ".jpg")));
        const QJsonArray photos =
            QJsonDocument::fromJson(request("/design.jpg", 40, 0).toUtf8()).array();
        QCOMPARE(photos.size(), 2);
        QCOMPARE(photos.at(0).toString(), expectedMockup(cv::Mat(), 6, false));
        QCOMPARE(photos.at(1).toString(), expectedMockup(cv::Mat(), 2, false));
    }

    void requestObjectsAreReleased()
    {
        m_server.setReply("GET", "/design.png", reply(200, encode(design(), ".png")));
        request("/design.png", 42, 0);
        request("/missing.png", 42, 0);
        // Polled, because the request objects may be deleted only once the event loop runs again.
        // One request succeeded and one failed, so both ways out are covered.
        QTRY_COMPARE(m_graph->findChildren<KLHttp*>().size(), 0);
    }

    void imageToMatKeepsQtByteOrder()
    {
        QImage image(3, 2, QImage::Format_RGB888);
        image.fill(QColor(10, 20, 30));
        image.setPixelColor(2, 1, QColor(200, 100, 50));
        const cv::Mat mat = KLSceneGraph::imageToMat(image);
        QCOMPARE(mat.type(), CV_8UC4);
        QCOMPARE(mat.size(), cv::Size(3, 2));
        // Mat channels are in the order blue, green, red, alpha: QColor(10, 20, 30) becomes (30,
        // 20, 10, 255). Mat::at takes row before column, so pixel x=2, y=1 is read as (1, 2).
        QCOMPARE(mat.at<cv::Vec4b>(0, 0), cv::Vec4b(30, 20, 10, 255));
        QCOMPARE(mat.at<cv::Vec4b>(1, 2), cv::Vec4b(50, 100, 200, 255));

        QImage deep(4, 4, QImage::Format_RGBA64);
        deep.fill(QColor(255, 0, 0, 128));
        // Red must stay 255 at alpha 128; premultiplied pixels would give about 128.
        QCOMPARE(KLSceneGraph::imageToMat(deep).at<cv::Vec4b>(3, 3)[2], uchar(255));
        QVERIFY(KLSceneGraph::imageToMat(QImage()).empty());
    }

    void matToBase64MakesPngDataUrls()
    {
        QCOMPARE(KLSceneGraph::matToBase64(cv::Mat()), QString());
        const QString url = KLSceneGraph::matToBase64(design());
        QVERIFY(url.startsWith("data:image/png;base64,"));
        // The prefix "data:image/png;base64," is 22 characters long.
        const QByteArray png = QByteArray::fromBase64(url.mid(22).toLatin1());
        const cv::Mat back = cv::imdecode(std::vector<uchar>(png.begin(), png.end()), cv::IMREAD_UNCHANGED);
        // The largest difference over all channels must be 0; IMREAD_UNCHANGED keeps alpha in the
        // comparison.
        QCOMPARE(cv::norm(back, design(), cv::NORM_INF), 0.0);
    }

private:
    // Asks for the mock-ups of the design at the path and waits for the page message.
    QString request(const QString& path, int operation, int selector)
    {
        // The spy must be connected before the signal is emitted. wait() then counts on the page
        // message arriving from the event loop, after emit has returned.
        QSignalSpy spy(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
        emit m_graph->sigGetPhoto(m_server.baseUrl() + path, operation, selector);
        // A timeout, a second message or a wrong target returns a marker text that matches no
        // expected payload, so the caller's comparison fails and shows the cause.
        if (!spy.wait(20000) || spy.size() != 1)
            return QStringLiteral("<no page message>");
        const QList<QVariant> args = spy.takeFirst();
        if (args.at(0).toString() != "MainPage" || args.at(1).toString() != "getPhotoList")
            return QStringLiteral("<wrong page or method>");
        return args.at(2).toString();
    }

    HttpTestServer m_server;
    KLSceneGraph* m_graph = nullptr;
};

FERROW_TEST_MAIN(TestSceneGraph)
#include "tst_scenegraph.moc"
