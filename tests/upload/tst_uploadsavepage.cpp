/*
 * Exercises the upload page and the picture receiver with real objects, spying on signals and
 * using local TCP sockets as senders. The page tests set a name or image data, call a slot
 * directly and check which signals came out. The receiver tests start a server, write whole or
 * cut-off blocks to it and poll until its counters, last picture or the socket state settle. The
 * helpers at the end of the class build the blocks that are cut up. The sign-in state sits in a
 * shared instance, so a test whose result depends on it sets it first.
 */
#include "klaccountmanager.h"
#include "imagingtesthelpers.h"
#include "testmain.h"
#include "uploadimageserver.h"
#include "uploadsavepageview.h"

#include <QBuffer>
#include <QDataStream>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpSocket>

#include <memory>
#include <vector>

class TestUploadSavePage : public QObject
{
    Q_OBJECT
private slots:
    void emptyNameNeverUploads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("uploads");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("named") << "Roses" << true;
    }
    void emptyNameNeverUploads()
    {
        QFETCH(QString, name);
        QFETCH(bool, uploads);
        // When signed out, the slot asks for sign-in instead of uploading, so without this even
        // the named row could record no upload.
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        UploadSavePageView page;
        IMAGE_DATA data;
        data.svgPath = "/work/curSvg.svg";
        page.setImageData(data);
        QSignalSpy upload(&page, &UploadSavePageView::sig_uploadSvg);
        QSignalSpy canUpload(&page, &UploadSavePageView::sig_canUploadChanged);
        page.nameEdit()->setText(name);
        page.slot_uploadSvgData();
        // An empty name must hold back both signals. A failed QCOMPARE returns from the test, so
        // first() below is reached only with one recorded emission.
        QCOMPARE(upload.size(), uploads ? 1 : 0);
        QCOMPARE(canUpload.size(), uploads ? 1 : 0);
        if (uploads) {
            QCOMPARE(upload.first().at(0).toString(), name);
            QCOMPARE(upload.first().at(1).toString(), QString("/work/curSvg.svg"));
        }
    }

    void signedOutAsksForSignIn()
    {
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        UploadSavePageView page;
        QSignalSpy login(&page, &UploadSavePageView::loginFromInvalidLogin);
        QSignalSpy upload(&page, &UploadSavePageView::sig_uploadSvg);
        // A non-empty name rules out the empty field as the reason for the missing upload.
        page.nameEdit()->setText("x");
        page.slot_uploadSvgData();
        QCOMPARE(login.size(), 1);
        QCOMPARE(upload.size(), 0);
    }

    void nameHoldsFiftyCharactersAndClearsOnShow()
    {
        UploadSavePageView page;
        page.show();
        page.nameEdit()->setFocus();
        // Sixty typed characters meet a limit of fifty: the surplus ten are dropped and the rest
        // is kept.
        QTest::keyClicks(page.nameEdit(), QString(60, QChar('a')));
        QCOMPARE(page.nameEdit()->text().size(), 50);
        // The page has to be hidden first, because show() on a visible widget delivers no new show
        // event and the name would stay.
        page.hide();
        page.show();
        QVERIFY(page.nameEdit()->text().isEmpty());
    }

    void backGoesToTheStepOfTheSource_data()
    {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<bool>("layered");
        QTest::addColumn<int>("step");
        // Both flags are set here, so the row also pins the precedence: isSvg wins over isLayered
        // and gives 0, not the 3 of the next row.
        QTest::newRow("svg source") << true << true << 0;
        QTest::newRow("layers") << false << true << 3;
        QTest::newRow("conversion") << false << false << 2;
    }
    void backGoesToTheStepOfTheSource()
    {
        QFETCH(bool, svg);
        QFETCH(bool, layered);
        QFETCH(int, step);
        UploadSavePageView page;
        IMAGE_DATA data;
        data.isSvg = svg;
        data.isLayered = layered;
        page.setImageData(data);
        QSignalSpy back(&page, &UploadSavePageView::sig_prePage);
        page.slot_prev();
        QCOMPARE(back.first().first().toInt(), step);
    }

    void receiverTakesAPictureAndRefusesOversizedBlocks()
    {
        UploadImageServer server;
        // Port 0 lets the system pick a free port, which serverPort() then reports, so parallel
        // runs do not collide.
        QVERIFY(server.startServer(0));
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QTcpSocket good;
        good.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(good.waitForConnected(5000));
        QVERIFY(UploadImageServer::sendImage(&good, picture));
        // The QTRY macros keep processing events while they poll, so socket activity can be
        // handled until the picture arrives.
        QTRY_VERIFY(!server.lastImage().isNull());
        QCOMPARE(server.lastImage().size(), QSize(12, 8));

        QTcpSocket big;
        big.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(big.waitForConnected(5000));
        QByteArray header;
        QDataStream out(&header, QIODevice::WriteOnly);
        // Only the four-byte size is sent, one above the limit and with no payload, so the refusal
        // has to rest on the announced number alone.
        out << quint32(UploadImageServer::kMaxBlockBytes + 1);
        big.write(header);
        QVERIFY(big.waitForBytesWritten(5000));
        QTRY_COMPARE(big.state(), QAbstractSocket::UnconnectedState);
    }

    // Two connections whose blocks interleave are each read from their own
    // bytes, with their own block size.
    void interleavedConnectionsAreFramedApart()
    {
        UploadImageServer server;
        QVERIFY(server.startServer(0));
        const QByteArray small = block(picture(QSize(12, 8), Qt::red));
        const QByteArray large = block(picture(QSize(40, 30), Qt::blue));
        QTcpSocket first;
        QTcpSocket second;
        for (QTcpSocket* socket : {&first, &second}) {
            socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
            QVERIFY(socket->waitForConnected(5000));
        }
        // Ten bytes cover the block size (4), the array length (4) and the first two bytes of the
        // PNG, so the size is known but the picture cannot be finished.
        first.write(small.left(10));
        QVERIFY(first.waitForBytesWritten(5000));
        // The first header must have been read before the second connection writes; otherwise the
        // large block could be handled before the small one has begun, and nothing would
        // interleave.
        QTRY_COMPARE(server.announcedBlocks(), 1);
        second.write(large);
        QVERIFY(second.waitForBytesWritten(5000));
        QTRY_COMPARE(server.lastImage().size(), QSize(40, 30));
        first.write(small.mid(10));
        QVERIFY(first.waitForBytesWritten(5000));
        QTRY_COMPARE(server.lastImage().size(), QSize(12, 8));
    }

    // A connection that dies after its header leaves nothing behind for the
    // next one.
    void deadConnectionLeavesTheNextOneRight()
    {
        UploadImageServer server;
        QVERIFY(server.startServer(0));
        const QByteArray first = block(picture(QSize(64, 64), Qt::green));
        {
            QTcpSocket dead;
            dead.connectToHost(QHostAddress::LocalHost, server.serverPort());
            QVERIFY(dead.waitForConnected(5000));
            // Just the announced size goes out, leaving a block whose body never comes.
            dead.write(first.left(4));
            QVERIFY(dead.waitForBytesWritten(5000));
            // Waiting here makes sure the header was taken in before abort() drops the connection;
            // without it there might be no half-read block to leave behind.
            QTRY_COMPARE(server.announcedBlocks(), 1);
            dead.abort();
        }
        QTRY_COMPARE(server.openConnections(), 0);
        QTcpSocket next;
        next.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(next.waitForConnected(5000));
        next.write(block(picture(QSize(20, 10), Qt::blue)));
        QVERIFY(next.waitForBytesWritten(5000));
        QTRY_COMPARE(server.lastImage().size(), QSize(20, 10));
    }

    void silentConnectionIsClosedAtItsDeadline()
    {
        UploadImageServer server;
        server.setDeadlineMs(200);
        QVERIFY(server.startServer(0));
        QTcpSocket silent;
        silent.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(silent.waitForConnected(5000));
        // Six bytes end in the middle of the array length, so the block stays unfinished and the
        // 200 ms deadline has to end the connection. The ten seconds below are only slack for a
        // slow machine.
        silent.write(block(picture(QSize(8, 8), Qt::red)).left(6));
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, 10000);
    }

    void connectionsBeyondTheLimitAreRefused()
    {
        UploadImageServer server;
        QVERIFY(server.startServer(0));
        std::vector<std::unique_ptr<QTcpSocket>> open;
        for (int i = 0; i < UploadImageServer::kMaxConnections; ++i) {
            // Sockets are held by pointer because QTcpSocket can be neither copied nor moved, and
            // they stay in the vector so that their connections last until the end of the test.
            open.push_back(std::make_unique<QTcpSocket>());
            open.back()->connectToHost(QHostAddress::LocalHost, server.serverPort());
            QVERIFY(open.back()->waitForConnected(5000));
            // The explicit length is needed because the data starts with a zero byte, which would
            // otherwise end the string. Two bytes are half a size field, so the connection is left
            // waiting for more.
            open.back()->write(QByteArray("\0\0", 2));
            QVERIFY(open.back()->waitForBytesWritten(5000));
        }
        QTRY_COMPARE(server.openConnections(), UploadImageServer::kMaxConnections);
        QTcpSocket extra;
        extra.connectToHost(QHostAddress::LocalHost, server.serverPort());
        // Connecting still succeeds at the TCP level; the refusal shows only afterwards, as a
        // disconnect.
        QVERIFY(extra.waitForConnected(5000));
        QTRY_COMPARE_WITH_TIMEOUT(extra.state(), QAbstractSocket::UnconnectedState, 10000);
        for (const auto& socket : open)
            QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    }

    // A picture of 10000 x 10000 in a few hundred kilobytes is decoded at
    // the size the page works at.
    void largePictureIsDecodedAtThePageSize()
    {
        UploadImageServer server;
        QVERIFY(server.startServer(0));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(framed(ImagingTest::flatPng(10000, 10000, 200, 10, 10)));
        QVERIFY(socket.waitForBytesWritten(5000));
        // Both sides shrink by a factor of five, from 10000 to 2000. The longer timeout leaves
        // room for decoding a hundred million pixels.
        QTRY_COMPARE_WITH_TIMEOUT(server.lastImage().size(), QSize(2000, 2000), 20000);
    }

private:
    static QImage picture(const QSize& size, const QColor& colour)
    {
        // The pixels of a new QImage are uninitialised, so the fill is required.
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    // The receiver's framing of encoded picture bytes.
    static QByteArray framed(const QByteArray& encoded)
    {
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::BigEndian);
        // Streaming a QByteArray writes its own four-byte length first, and the block size counts
        // that too. A 100-byte PNG gives 104, then 100, then the bytes: 108 bytes on the wire.
        stream << quint32(encoded.size() + 4) << encoded;
        return out;
    }
    static QByteArray block(const QImage& image)
    {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return framed(encoded);
    }
};

FERROW_TEST_MAIN(TestUploadSavePage)
#include "tst_uploadsavepage.moc"
