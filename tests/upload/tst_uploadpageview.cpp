#include "filedialoganswer.h"
#include "fixtures.h"
#include "httptestserver.h"
#include "kltrack.h"
#include "testmain.h"
#include "uploadbody.h"
#include "uploadpageview.h"

#include <QFileDialog>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using Kalvo::KLTrack;

namespace {

// Answers the next modal file dialog with the path, or cancels it for an
// empty path; the filter it showed lands in *filter.
void answerNextFileDialog(const QString& path, QString* filter = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, path, filter] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        if (filter)
            *filter = dialog->nameFilters().join("|");
        if (path.isEmpty())
            dialog->reject();
        else
            acceptFileDialogWith(dialog, path);
    });
    timer->start();
}

QMimeData* urlData(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// A drag that enters the page and drops at pos; true when the drop was taken.
bool dropOn(QWidget* page, QMimeData* data, const QPoint& pos)
{
    QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &enter);
    QDropEvent drop(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &drop);
    return drop.isAccepted();
}

}

class TestUploadPageView : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    HttpTestServer m_track;

    QList<QJsonObject> received(const QString& event)
    {
        QList<QJsonObject> out;
        for (const HttpTestServer::Request& request : m_track.requests()) {
            if (!request.path.startsWith(QLatin1String("/sa")))
                continue;
            for (const QJsonValue& record : QJsonDocument::fromJson(decodeUploadBody(request.body)).array()) {
                if (record.toObject().value("event").toString() == event)
                    out << record.toObject().value("properties").toObject();
            }
        }
        return out;
    }

    QString picture(const QString& name)
    {
        return Fixtures::writeImage(m_dir.path(), name, Fixtures::makeImage(QSize(24, 16)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_track.listen());
        m_track.setJsonReply("POST", "/sa", QJsonObject{{"ok", true}});
        m_track.setJsonReply("GET", "/user/getIPRegion", QJsonObject{{"code", 0}, {"data", QJsonObject{}}});
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QSettings platform(appData + "/platform.ini", QSettings::IniFormat);
        platform.setValue("host/tracking", m_track.baseUrl());
        platform.sync();
        KLTrack::setDeviceUuid("upload-test");
        KLTrack::init("", false, m_track.baseUrl().toStdString(), "1.0.0");
    }
    void cleanupTestCase() { KLTrack::cleanup(); }

    void dialogFilterListsTheSevenPatterns()
    {
        QCOMPARE(UploadPageView::dialogFilter(),
                 QString("Images (*.svg *.png *.jpg *.jpeg *.bmp *.gif *.heic)"));
    }

    void suffixDecidesTheLoad_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("svg");
        QTest::newRow("upper case png") << "PHOTO.PNG" << true << false;
        QTest::newRow("upper case svg") << "LOGO.SVG" << true << true;
        QTest::newRow("several dots") << "archive.tar.svg" << true << true;
        QTest::newRow("no dot") << "picture" << false << false;
        QTest::newRow("ends in a dot") << "picture." << false << false;
        QTest::newRow("other type") << "notes.txt" << false << false;
    }
    void suffixDecidesTheLoad()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, accepted);
        QFETCH(bool, svg);
        const QString path = svg ? Fixtures::writeText(m_dir.path(), fileName, Fixtures::svgDocument(Fixtures::svgRect(1, 1, 5, 5)))
                                 : Fixtures::writeImage(m_dir.path(), fileName.endsWith("PNG") ? fileName : "x.png",
                                                        Fixtures::makeImage(QSize(8, 8)));
        const QString target = accepted ? path : m_dir.filePath(fileName);
        UploadPageView page;
        page.resize(600, 188);
        page.show();
        QSignalSpy entries(&page, &UploadPageView::sig_entryEditImg);
        QSignalSpy loading(&page, &UploadPageView::sig_showLoading);
        std::unique_ptr<QMimeData> urls(urlData({QUrl::fromLocalFile(target)}));
        QVERIFY(dropOn(&page, urls.get(), QPoint(300, 90)));
        if (!accepted) {
            QCOMPARE(page.tipLabel()->text(), page.unsupportedPrompt());
            QCOMPARE(loading.size(), 0);
            QCOMPARE(entries.size(), 0);
            return;
        }
        QCOMPARE(loading.size(), 1);
        QVERIFY(entries.wait(20000));
        QCOMPARE(entries.first().at(2).toBool(), svg);
        QCOMPARE(entries.first().at(3).toBool(), true);
        const IMAGE_DATA data = entries.first().at(1).value<IMAGE_DATA>();
        QCOMPARE(data.isSvg, svg);
        QVERIFY(!data.baseImage.isNull());
        if (svg) {
            QCOMPARE(data.baseImagePath, path);
            QCOMPARE(data.svgPath, path);
        }
        QCOMPARE(page.tipLabel()->text(), page.defaultPrompt());
    }

    void dialogShowsTheFilterAndReportsClicks()
    {
        UploadPageView page;
        page.setShowType(1);
        m_track.clearRequests();
        QString filter;
        answerNextFileDialog(QString(), &filter);
        page.tipLabel()->setText("changed");
        page.findChild<QPushButton*>("FIRST_BTN")->click();
        QCOMPARE(filter, UploadPageView::dialogFilter());
        QCOMPARE(page.tipLabel()->text(), page.defaultPrompt());
        QVERIFY(QTest::qWaitFor([this] { return received("PCElementClick").size() >= 1; }, 10000));
        QJsonObject click = received("PCElementClick").first();
        QCOMPARE(click.value("element_name").toString(), QString("上传文件点击"));
        QCOMPARE(click.value("page_name").toString(), QString("canvas"));

        page.setShowType(0);
        QSignalSpy entries(&page, &UploadPageView::sig_entryEditImg);
        answerNextFileDialog(picture("chosen.png"));
        page.findChild<QPushButton*>("FIRST_BTN")->click();
        QVERIFY(QTest::qWaitFor([this] { return received("PCElementClick").size() >= 2; }, 10000));
        QCOMPARE(received("PCElementClick").at(1).value("page_name").toString(), QString("homepage"));
        QTRY_COMPARE_WITH_TIMEOUT(entries.size(), 1, 20000);
    }

    void dragLooksFollowTheCursor()
    {
        UploadPageView page;
        page.resize(600, 188);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        std::unique_ptr<QMimeData> noUrls(new QMimeData);
        noUrls->setText("text");
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, noUrls.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &refused);
        QVERIFY(!refused.isAccepted());

        std::unique_ptr<QMimeData> urls(urlData({QUrl::fromLocalFile(picture("drag.png"))}));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, urls.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(page.dropFrame()->styleSheet().isEmpty());
        QDragMoveEvent inside(QPoint(300, 90), Qt::CopyAction, urls.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &inside);
        QVERIFY(page.dropFrame()->styleSheet().contains("#61EEF4"));
        QDragMoveEvent outside(QPoint(900, 90), Qt::CopyAction, urls.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &outside);
        QVERIFY(page.dropFrame()->styleSheet().contains("#D1D1D1"));
        QVERIFY(outside.isAccepted());
        QDragLeaveEvent leave;
        QApplication::sendEvent(&page, &leave);
        QVERIFY(page.dropFrame()->styleSheet().contains("#FDFFFF"));
    }

    void dropLoadsEachFileInOrder()
    {
        UploadPageView page;
        page.resize(600, 188);
        page.show();
        QSignalSpy entries(&page, &UploadPageView::sig_entryEditImg);
        QSignalSpy loading(&page, &UploadPageView::sig_showLoading);
        const QList<QUrl> urls{QUrl::fromLocalFile(picture("first.png")), QUrl("https://example.com/a.png"),
                               QUrl::fromLocalFile(picture("second.bmp")),
                               QUrl::fromLocalFile(Fixtures::writeText(m_dir.path(), "third.svg",
                                                                       Fixtures::svgDocument(Fixtures::svgCircle(5, 5, 4))))};
        std::unique_ptr<QMimeData> data(urlData(urls));
        QVERIFY(dropOn(&page, data.get(), QPoint(300, 90)));
        QCOMPARE(loading.size(), 3);  // the web address is no local file
        QTRY_COMPARE_WITH_TIMEOUT(entries.size(), 3, 20000);
        QStringList names;
        for (const auto& entry : entries)
            names << entry.at(1).value<IMAGE_DATA>().name;
        names.sort();
        QCOMPARE(names, QStringList({"first", "second", "third"}));
        // Each worker answered once: no file was loaded twice.
        QVERIFY(!entries.wait(300));
    }

    void dropOutsideLoadsNothing()
    {
        UploadPageView page;
        page.resize(600, 188);
        page.show();
        QSignalSpy loading(&page, &UploadPageView::sig_showLoading);
        std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(picture("outside.png"))}));
        page.dropFrame()->setStyleSheet("changed");
        QVERIFY(dropOn(&page, data.get(), QPoint(900, 500)));
        QCOMPARE(loading.size(), 0);
        QVERIFY(page.dropFrame()->styleSheet().contains("#FDFFFF"));
    }

    void unreadableFileEndsAsFailure()
    {
        const QString path = Fixtures::writeBytes(m_dir.path(), "Broken Photo.jpg", "no picture");
        UploadPageView page;
        QSignalSpy entries(&page, &UploadPageView::sig_entryEditImg);
        QSignalSpy hidden(&page, &UploadPageView::sig_hideLoading);
        answerNextFileDialog(path);
        page.findChild<QPushButton*>("FIRST_BTN")->click();
        QVERIFY(entries.wait(20000));
        QCOMPARE(entries.first().at(0).toString(), QString());
        QCOMPARE(entries.first().at(3).toBool(), false);
        const IMAGE_DATA data = entries.first().at(1).value<IMAGE_DATA>();
        QCOMPARE(data.name, QString("Broken Photo"));
        QCOMPARE(data.suffix, QString("jpg"));
        QCOMPARE(hidden.size(), 0);
    }
};

FERROW_TEST_MAIN(TestUploadPageView)
#include "tst_uploadpageview.moc"
