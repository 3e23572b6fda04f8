#include "cglobalnotifycenter.h"
#include "common.h"
#include "devicepushbutton.h"
#include "devicetesthelpers.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "kldeviceselection.h"
#include "testmain.h"
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

using Kalvo::KL_DEVICE_DATA;
using DeviceTest::bodyReply;
using DeviceTest::kT6;
using DeviceTest::kT7;
using DeviceTest::kT8;
using DeviceTest::model;

namespace {

QByteArray pngBytes()
{
    return DeviceTest::pngBytes(Qt::green, QSize(12, 8));
}

// The picture a button shows for a built-in resource.
QImage builtIn(const QString& path, const QSize& size)
{
    return Common::Instance()->get(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
}

QImage shown(DevicePushButton* button)
{
    return button->imageLabel()->pixmap(Qt::ReturnByValue).toImage();
}

QStringList names(const QList<DevicePushButton*>& buttons)
{
    QStringList out;
    for (DevicePushButton* b : buttons)
        out << b->name();
    return out;
}

}

// The machine-series picker against the loopback server: the server's
// models, the framework's known machines or the built-in model, pictures
// and their stand-ins, the row's width and the choice.
class TestDeviceSelection : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void serverModelsOncePerModelCode();
    void withoutServerModels_data();
    void withoutServerModels();
    void withoutAnyListTheFamiliesAreOffered();
    void failedPictureShowsSeriesPicture_data();
    void failedPictureShowsSeriesPicture();
    void rowFillsViewOrScrolls_data();
    void rowFillsViewOrScrolls();
    void checkedModelCodeIsHighlighted();

private:
    // The picker over a shown host, once its buttons are built.
    KLDeviceSelection* makePicker();
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<QWidget> m_host;
};

void TestDeviceSelection::init()
{
    Common::Instance()->setDevicesData({});
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    m_host = std::make_unique<QWidget>();
    m_host->resize(1200, 800);
    m_host->show();
}

void TestDeviceSelection::cleanup()
{
    m_host.reset();
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
    m_server.reset();
}

KLDeviceSelection* TestDeviceSelection::makePicker()
{
    auto* picker = new KLDeviceSelection(m_host.get());
    picker->setGeometry(0, 0, m_host->width(), m_host->height());
    picker->show();
    return picker;
}

void TestDeviceSelection::serverModelsOncePerModelCode()
{
    const QString base = m_server->baseUrl();
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"),
                       bodyReply(QStringLiteral(R"({"data":[{"id":3,"typeName":"M916","series":"Flint Notch Mini",)"
                                                R"("imgFileUrl":"%1/t/a.png"},{"id":4,"typeName":"M916"},)"
                                                R"({"id":5,"typeName":"N7","series":"Nova Notch Max",)"
                                                R"("imgFileUrl":"%1/t/b.png"}]})")
                                     .arg(base)
                                     .toUtf8()));
    m_server->setReply("GET", QStringLiteral("/t/a.png"), bodyReply(pngBytes()));
    m_server->setReply("GET", QStringLiteral("/t/b.png"), bodyReply(pngBytes()));
    QSignalSpy loading(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_showLoadding);
    QSignalSpy loaded(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideLoadding);
    KLDeviceSelection* picker = makePicker();
    QCOMPARE(loading.count(), 1);
    QVERIFY(!picker->scrollArea()->isVisible());   // until the loading indicator goes
    QTRY_COMPARE(picker->buttons().size(), 2);
    QCOMPARE(names(picker->buttons()), (QStringList{"M916", "N7"}));
    QCOMPARE(picker->buttons().first()->deviceData().id, 3);
    QVERIFY(picker->buttons().first()->isChecked());
    // each picture ends the loading once it arrived
    QTRY_COMPARE(loaded.count(), 2);
    QVERIFY(!shown(picker->buttons().at(1)).isNull());
    QCOMPARE(shown(picker->buttons().at(1)).pixelColor(5, 5), QColor(Qt::green));

    // the choice: the framework's record of that model when it knows one
    Common::Instance()->setDevicesData({model(QStringLiteral("N7"), kT7, 77)});
    QTest::mouseClick(picker->buttons().at(1), Qt::LeftButton);
    QSignalSpy chosen(picker, &KLDeviceSelection::sig_selectDevice);
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(qvariant_cast<KL_DEVICE_DATA>(chosen.at(0).at(0)).id, 77);
    QVERIFY(!picker->isVisible());
}

void TestDeviceSelection::withoutServerModels_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::newRow("numeric model code") << QByteArray(R"({"data":[{"id":1,"typeName":12}]})") << 200;
    QTest::newRow("not JSON") << QByteArray("<html/>") << 200;
    QTest::newRow("server error") << QByteArray() << 500;
}

void TestDeviceSelection::withoutServerModels()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    HttpTestServer::Reply answer = bodyReply(reply);
    answer.status = status;
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), answer);
    Common::Instance()->setDevicesData({model(QStringLiteral("N7"), kT7, 1), model(QStringLiteral("N7"), kT7, 2),
                                        model(QStringLiteral("X9"), QStringLiteral("Other series"), 3),
                                        model(QStringLiteral("M712"), kT6, 4)});
    QSignalSpy loaded(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideLoadding);
    KLDeviceSelection* picker = makePicker();
    QTRY_COMPARE(loaded.count(), 1);
    // the framework's machines of the known series, once per model code
    QCOMPARE(names(picker->buttons()), (QStringList{"N7", "M712"}));
    const QSize label = picker->buttons().first()->imageLabel()->size();
    QCOMPARE(shown(picker->buttons().at(0)), builtIn(QStringLiteral(":/images/common/T7.png"), label));
    QCOMPARE(shown(picker->buttons().at(1)), builtIn(QStringLiteral(":/images/common/T6.png"), label));
    QVERIFY(shown(picker->buttons().at(0)) != shown(picker->buttons().at(1)));
    QSignalSpy chosen(picker, &KLDeviceSelection::sig_selectDevice);
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
    QCOMPARE(qvariant_cast<KL_DEVICE_DATA>(chosen.at(0).at(0)).id, 1);
}

void TestDeviceSelection::withoutAnyListTheFamiliesAreOffered()
{
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), bodyReply(R"({"data":[]})"));
    QSignalSpy loaded(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideLoadding);
    KLDeviceSelection* picker = makePicker();
    QTRY_COMPARE(loaded.count(), 1);
    // the families the program drives and the label machine, each with its picture
    QCOMPARE(names(picker->buttons()), (QStringList{"T8", "T7", "T6", "N8"}));
    const QSize label = picker->buttons().first()->imageLabel()->size();
    const QStringList pictures{"T8", "T7", "T6", "N8"};
    for (int i = 0; i < pictures.size(); ++i)
        QCOMPARE(shown(picker->buttons().at(i)),
                 builtIn(QStringLiteral(":/images/common/%1.png").arg(pictures.at(i)), label));
    QVERIFY(picker->buttons().first()->isChecked());
    // the label machine is picked as the record whose model code starts the label editor
    QTest::mouseClick(picker->buttons().at(3), Qt::LeftButton);
    QSignalSpy chosen(picker, &KLDeviceSelection::sig_selectDevice);
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
    const KL_DEVICE_DATA record = qvariant_cast<KL_DEVICE_DATA>(chosen.at(0).at(0));
    QCOMPARE(record.id, -1);
    QCOMPARE(record.typeName, QStringLiteral("N8"));
}

void TestDeviceSelection::failedPictureShowsSeriesPicture_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Nova Notch Max") << kT7 << ":/images/common/T7.png";
    QTest::newRow("Flint Notch Mini") << kT8 << ":/images/common/T8.png";
    QTest::newRow("a series outside the table") << "Some Other" << ":/images/common/T6.png";
}

void TestDeviceSelection::failedPictureShowsSeriesPicture()
{
    QFETCH(QString, series);
    QFETCH(QString, picture);
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"),
                       bodyReply(QStringLiteral(R"({"data":[{"typeName":"Z1","series":"%1","imgFileUrl":"%2/gone.png"}]})")
                                     .arg(series, m_server->baseUrl())
                                     .toUtf8()));
    QSignalSpy loaded(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideLoadding);
    KLDeviceSelection* picker = makePicker();
    QTRY_COMPARE(loaded.count(), 1);   // the failed download ends the loading too
    DevicePushButton* button = picker->buttons().first();
    QCOMPARE(shown(button), builtIn(picture, button->imageLabel()->size()));
}

void TestDeviceSelection::rowFillsViewOrScrolls_data()
{
    QTest::addColumn<int>("models");
    QTest::addColumn<int>("panelWidth");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("one model") << 1 << 672 << false;
    // the three families and the label machine: every card in sight
    QTest::newRow("four models widen the panel") << 4 << 4 * 192 + 3 * 16 + 2 * 12 + 40 << false;
    QTest::newRow("more than the picker holds") << 7 << 1200 - 2 * 24 << true;
}

void TestDeviceSelection::rowFillsViewOrScrolls()
{
    QFETCH(int, models);
    QFETCH(int, panelWidth);
    QFETCH(bool, scrolls);
    QList<KL_DEVICE_DATA> known;
    for (int i = 0; i < models; ++i)
        known << model(QStringLiteral("N%1").arg(i), kT7);
    Common::Instance()->setDevicesData(known);
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), bodyReply("{}"));
    QSignalSpy loaded(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideLoadding);
    KLDeviceSelection* picker = makePicker();
    QTRY_COMPARE(loaded.count(), 1);
    picker->setContentVisible(true);
    QVERIFY(picker->scrollArea()->isVisible());
    picker->updateContentSize();
    QCOMPARE(picker->panel()->size(), QSize(panelWidth, 480));
    QCOMPARE(picker->panel()->pos(), QPoint((1200 - panelWidth) / 2, (800 - 480) / 2));
    QTRY_COMPARE(picker->scrollArea()->width(), panelWidth - 40);
    const int view = picker->scrollArea()->viewport()->width();
    QFrame* content = picker->contentFrame();
    QCOMPARE(content->height(), 222);
    if (models == 1) {
        QCOMPARE(content->width(), view);
        DevicePushButton* only = picker->buttons().first();
        QVERIFY(qAbs(only->geometry().center().x() - content->width() / 2) <= 1);
    }
    if (scrolls) {
        QVERIFY(content->width() > view);
        QVERIFY(content->width() >= models * 192);
        QTRY_VERIFY(picker->scrollArea()->horizontalScrollBar()->isVisible());
    } else {
        QVERIFY(content->width() <= view);
        QVERIFY(!picker->scrollArea()->horizontalScrollBar()->isVisible());
        // the last card lies wholly in the view
        const QRect last = picker->buttons().last()->geometry();
        QVERIFY(last.right() < view);
    }
}

void TestDeviceSelection::checkedModelCodeIsHighlighted()
{
    Common::Instance()->setDevicesData({model(QStringLiteral("N7"), kT7), model(QStringLiteral("M712"), kT6)});
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), bodyReply("{}"));
    QSignalSpy loaded(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideLoadding);
    KLDeviceSelection* picker = makePicker();
    QTRY_COMPARE(loaded.count(), 1);
    DevicePushButton* first = picker->buttons().at(0);
    DevicePushButton* second = picker->buttons().at(1);
    QCOMPARE(first->nameLabel()->styleSheet(), QStringLiteral("color: #30CCD8"));
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked() && !first->isChecked());
    QCOMPARE(first->nameLabel()->styleSheet(), QStringLiteral("color: #19191A"));
    QCOMPARE(second->nameLabel()->styleSheet(), QStringLiteral("color: #30CCD8"));
}

FERROW_TEST_MAIN(TestDeviceSelection)
#include "tst_deviceselection.moc"
