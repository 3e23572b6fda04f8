#include "klaccountmanager.h"
#include "testmain.h"
#include "uploadimageserver.h"
#include "uploadsavepageview.h"

#include <QBuffer>
#include <QDataStream>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpSocket>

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
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        UploadSavePageView page;
        IMAGE_DATA data;
        data.svgPath = "/work/curSvg.svg";
        page.setImageData(data);
        QSignalSpy upload(&page, &UploadSavePageView::sig_uploadSvg);
        QSignalSpy canUpload(&page, &UploadSavePageView::sig_canUploadChanged);
        page.nameEdit()->setText(name);
        page.slot_uploadSvgData();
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
        QTest::keyClicks(page.nameEdit(), QString(60, QChar('a')));
        QCOMPARE(page.nameEdit()->text().size(), 50);
        page.hide();
        page.show();
        QVERIFY(page.nameEdit()->text().isEmpty());
    }

    void backGoesToTheStepOfTheSource_data()
    {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<bool>("layered");
        QTest::addColumn<int>("step");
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
        QVERIFY(server.startServer(0));
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QTcpSocket good;
        good.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(good.waitForConnected(5000));
        QVERIFY(UploadImageServer::sendImage(&good, picture));
        QTRY_VERIFY(!server.lastImage().isNull());
        QCOMPARE(server.lastImage().size(), QSize(12, 8));

        QTcpSocket big;
        big.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(big.waitForConnected(5000));
        QByteArray header;
        QDataStream out(&header, QIODevice::WriteOnly);
        out << quint32(UploadImageServer::kMaxBlockBytes + 1);
        big.write(header);
        QVERIFY(big.waitForBytesWritten(5000));
        QTRY_COMPARE(big.state(), QAbstractSocket::UnconnectedState);
    }
};

FERROW_TEST_MAIN(TestUploadSavePage)
#include "tst_uploadsavepage.moc"
