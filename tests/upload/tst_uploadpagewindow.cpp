/*
 * Drives the upload wizard window through its signals, slots and buttons and checks what comes
 * out: relayed signals, stored records, files, HTTP requests and tracking events. One local
 * server, shared by the whole class, collects the tracking events; tests that save to the cloud
 * start a second one and point the "api" host at it. The configuration, account, database and main
 * frame singletons outlive a single test, so the order of the tests matters and settings changed
 * in one are found by the next. Many tests enter by emitting the library page's sig_entryEditImg:
 * with an SVG record and true the image goes on to saving, with a photo and false the edit page
 * opens.
 */
#include "cglobalnotifycenter.h"
#include "choseconverpageview.h"
#include "fileutil.h"
#include "fixtures.h"
#include "httptestserver.h"
#include "imagedetailitem.h"
#include "imageeditpageview.h"
#include "imagefilterpageview.h"
#include "imageprocess.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klcommondialog.h"
#include "klmainframe.h"
#include "klwarningwidget.h"
#include "testmain.h"
#include "uploadcanvasview.h"
#include "uploaddbmanager.h"
#include "uploadedithelpers.h"
#include "uploadlayerpageview.h"
#include "uploadpagewindow.h"
#include "uploadwarningwidget.h"
#include "uploadbody.h"
#include "uploadpageview.h"
#include "kltrack.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Picks the radio button of the next modal settings dialog (none: keep the
// preselection), reports what was preselected, and confirms.
void answerSettingsDialog(int choice, int* preselected)
{
    // The dialog is modal and blocks the call that opens it, so the answer has to be armed
    // beforehand; the timer then fires inside the dialog's own event loop. It has no parent and
    // deletes itself after answering. The variable behind preselected must live until then.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, choice, preselected] {
        auto* dialog = qobject_cast<Kalvo::KLCommonDialog*>(QApplication::activeModalWidget());
        // Ticks before the dialog is up do nothing; the next one comes 5 ms later.
        if (!dialog)
            return;
        // Stopped before any click, so that events handled during the clicks cannot start a second
        // answer.
        timer->stop();
        timer->deleteLater();
        // Button 0 keeps files on this computer and button 1 sends them to the cloud, the same
        // numbers uploadSetting() holds. The state is read before the click below changes it; -1
        // means that neither of the two was checked.
        const QList<QRadioButton*> radios = dialog->findChildren<QRadioButton*>();
        *preselected = radios.at(0)->isChecked() ? 0 : (radios.at(1)->isChecked() ? 1 : -1);
        if (choice >= 0)
            radios.at(choice)->click();
        dialog->findChild<QPushButton*>("FIRST_BTN_SMALL")->click();
    });
    timer->start();
}

}

// Qt Test runs the private slots in the order of their declaration, once for each row of a
// matching _data function. The helpers in the private section are shared by the tests.
class TestUploadPageWindow : public QObject
{
    Q_OBJECT
private:
    // Holds the pictures and drawings the tests write, and is deleted together with the test
    // object. Files of the same name share one path here, so the tests use different names.
    QTemporaryDir m_dir;
    // Its request list grows over the tests, so a test that waits for an event calls
    // clearRequests() first; otherwise an older event would end the wait.
    HttpTestServer m_track;

    // The usage events of that name the tracking server received.
    QList<QJsonObject> received(const QString& event)
    {
        // Filled in order of arrival: last() is the newest event of that name, first() the oldest
        // since the list was cleared.
        QList<QJsonObject> out;
        for (const HttpTestServer::Request& request : m_track.requests()) {
            // The same server also answers /user/getIPRegion, whose requests carry no events.
            if (!request.path.startsWith(QLatin1String("/sa")))
                continue;
            // One request can carry several events as a JSON array. A body that does not parse to
            // an array gives an empty one and adds nothing.
            for (const QJsonValue& record : QJsonDocument::fromJson(decodeUploadBody(request.body)).array()) {
                if (record.toObject().value("event").toString() == event)
                    out << record.toObject().value("properties").toObject();
            }
        }
        return out;
    }

    // The rectangle fills the whole document, so the drawing has exactly the proportions of width
    // to height; the thumbnail test relies on this.
    QString svgFile(const QString& name, double width = 100, double height = 50)
    {
        return Fixtures::writeText(m_dir.path(), name,
                                   Fixtures::svgDocument(Fixtures::svgRect(0, 0, width, height, "#ff0000"), width, height));
    }

    // Describes a drawing by its path alone, with no decoded picture set. The name is the file
    // name without its ending: "first.svg" becomes "first".
    IMAGE_DATA svgRecord(const QString& path)
    {
        IMAGE_DATA data;
        data.name = QFileInfo(path).completeBaseName();
        data.svgPath = path;
        data.isSvg = true;
        data.suffix = "svg";
        return data;
    }

private slots:
    void initTestCase()
    {
        // The server has to be listening before its base address is written to the settings and
        // passed to the tracker below.
        QVERIFY(m_track.listen());
        m_track.setJsonReply("POST", "/sa", QJsonObject{{"ok", true}});
        m_track.setJsonReply("GET", "/user/getIPRegion", QJsonObject{{"code", 0}, {"data", QJsonObject{}}});
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QSettings platform(appData + "/platform.ini", QSettings::IniFormat);
        platform.setValue("host/tracking", m_track.baseUrl());
        // Writes the file at once, so the address is on disk before the tracker and the other
        // singletons are used.
        platform.sync();
        Kalvo::KLTrack::setDeviceUuid("upload-window-test");
        Kalvo::KLTrack::init("", false, m_track.baseUrl().toStdString(), "1.0.0");
        UploadDBManager::instance()->init();
        // Turns the first-save question off. Tests that want it switch it on and arm an answer; an
        // unexpected modal dialog would block the emit that caused it.
        Kalvo::KLConfigManager::instance()->setFirstUpload(0);
    }

    void firstSaveAsksOnceAndPreselects_data()
    {
        // The rows build on each other: the first answers 0, which is stored, and the second then
        // finds 0 preselected although its user is signed in as well.
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("preselected");
        // Nothing stored yet: the sign-in state decides; then the stored choice does.
        QTest::newRow("nothing stored, signed in") << true << 1;
        QTest::newRow("stored local, signed in") << true << 0;
    }
    void firstSaveAsksOnceAndPreselects()
    {
        QFETCH(bool, signedIn);
        QFETCH(int, preselected);
        auto* config = Kalvo::KLConfigManager::instance();
        // The previous row used the question up, so it is switched on again here.
        config->setFirstUpload(1);
        Kalvo::KLAccountManager::Instance()->setLoginState(signedIn);
        UploadPageWindow window;
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        // A value the helper does not write: if no dialog came up, the comparison fails instead of
        // passing for a real preselection of 0, 1 or -1.
        int shown = -2;
        // Whatever was preselected, this keeps the files local.
        answerSettingsDialog(0, &shown);
        // Returns after the dialog has been answered and the local save is done, which is why the
        // results are checked without waiting.
        emit window.libraryPage()->sig_entryEditImg("first", svgRecord(svgFile("first.svg")), true);
        QCOMPARE(shown, preselected);
        QCOMPARE(added.size(), 1);
        QVERIFY(!config->isFirstUpload());
        QCOMPARE(config->uploadSetting(), 0);
        // Asked once: the next save goes on without the question.
        emit window.libraryPage()->sig_entryEditImg("again", svgRecord(svgFile("again.svg")), true);
        // No answer is armed for this second save, so the count can reach 2 only if no question
        // interrupts it.
        QCOMPARE(added.size(), 2);
    }

    void cleanupTestCase() { Kalvo::KLTrack::cleanup(); }

    void cloudSaveLogsItsKinds_data()
    {
        // The layers column tells whether the event has a "layers" field. The record has 3 layers
        // in all three rows, so the suffix makes the difference: logged for "png", left out for
        // "SVG". The capitals check that the suffix is recognised in either case yet logged as
        // given.
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("layers");
        QTest::newRow("layers of a png") << "png" << QByteArray(R"({"ok":true,"data":{"id":"5","fileUrl":"u","imageFileKey":"k"}})") << true;
        QTest::newRow("an svg source") << "SVG" << QByteArray(R"({"ok":true})") << false;
        QTest::newRow("refused") << "png" << QByteArray(R"({"ok":false})") << true;
    }
    void cloudSaveLogsItsKinds()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, reply);
        QFETCH(bool, layers);
        HttpTestServer server;
        QVERIFY(server.listen());
        HttpTestServer::Reply answer;
        answer.body = reply;
        server.setReply("POST", "/user/image/upload", answer);
        // The host is a process-wide setting while the server lives for one row, so it is set anew
        // for each.
        Kalvo::KLConfigManager::instance()->setHost("api", server.baseUrl());
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        // Drops events of earlier tests, which would otherwise satisfy the waits below.
        m_track.clearRequests();
        UploadPageWindow window;
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        IMAGE_DATA record = svgRecord(svgFile("kinds.svg"));
        record.suffix = suffix;
        record.convertType = "multipleLayer";
        record.layers = 3;
        record.aiRemoveBg = true;
        record.cropType = "1x1";
        window.slot_uploadSvg("ignored", record.svgPath, record);
        // The loading state ends on success and on refusal alike, so this one wait serves all
        // rows. wait() counts signals emitted after it starts, so the reply has to come in through
        // the event loop.
        QVERIFY(hidden.wait(20000));
        // The expected status is read off the reply text: "true" occurs in the accepted replies
        // and not in the refused one.
        const bool ok = reply.contains("true");
        // Events travel to the tracking server separately from the upload, so they may arrive
        // after the loading state has ended.
        QVERIFY(QTest::qWaitFor([this] { return !received("PCUploadDeviceLog").isEmpty(); }, 10000));
        // The newest: a batch of an earlier row may still come in late.
        const QJsonObject log = received("PCUploadDeviceLog").last();
        QCOMPARE(log.value("file_type").toString(), suffix);
        QCOMPARE(log.value("upload_status").toBool(), ok);
        QCOMPARE(log.value("ai_remove_bg").toBool(), true);
        QCOMPARE(log.value("crop_type").toString(), QString("1x1"));
        QCOMPARE(log.value("convert_type").toString(), QString("multipleLayer"));
        QCOMPARE(log.contains("layers"), layers);
        QCOMPARE(log.value("entry_type").toString(), QString("homepage"));
        // A refusal sends a failure event in addition to the log event checked above.
        if (!ok) {
            QVERIFY(QTest::qWaitFor([this] { return !received("PCUploadFail").isEmpty(); }, 10000));
            QCOMPARE(received("PCUploadFail").first().value("entry_type").toString(), QString("后台返回失败"));
        }
    }

    void cancelOnTheLibraryReturnsTheIndex()
    {
        UploadPageWindow window;
        // This signal serves more than cancelling, so the loop below picks out the
        // "cancelFromUpload" messages by their second argument.
        QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
        // Without an index set before, the message carries "0".
        window.cancelButton()->click();
        window.setPreIndex(3);
        // A negative index is ignored and the 3 stays, so the second cancel sends "3".
        window.setPreIndex(-1);
        window.cancelButton()->click();
        QList<QStringList> cancels;
        for (const auto& call : sent) {
            if (call.at(1).toString() == "cancelFromUpload")
                cancels << QStringList{call.at(0).toString(), call.at(2).toString()};
        }
        QCOMPARE(cancels, (QList<QStringList>{{"MainPage", "0"}, {"MainPage", "3"}}));
    }

    void cancelOnTheEditPageAsksOnlyAfterEdits()
    {
        UploadPageWindow window;
        window.resize(1400, 900);
        // isVisible() is true only for widgets whose window is shown, so the footer checks need
        // this.
        window.show();
        const QString photo = Fixtures::writeImage(m_dir.path(), "photo.png", Fixtures::makeImage(QSize(60, 40)));
        IMAGE_DATA data;
        data.name = "photo";
        data.baseImagePath = photo;
        data.baseImage = QImage(photo).convertToFormat(QImage::Format_ARGB32);
        data.curImage = data.baseImage;
        emit window.libraryPage()->sig_entryEditImg("photo", data, false);
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        QVERIFY(window.nextButton()->isVisible());
        window.cancelButton()->click();
        QCOMPARE(window.pageStack()->currentWidget(), window.libraryPage());
        // Leaving removes the edit page: the accessor returns null, and pointers taken from it
        // earlier must not be used again.
        QVERIFY(!window.editPage());

        // Opening the photo a second time builds a new edit page, so the canvas is fetched from
        // that one.
        emit window.libraryPage()->sig_entryEditImg("photo", data, false);
        UploadCanvasView* canvas = window.editPage()->canvas();
        canvas->setManualType(2);
        // The point is given in picture pixels, (20, 20) inside the 60 by 40 photo, and mapped to
        // the widget, so the press hits the picture at whatever scale it is shown.
        const QPointF at = canvas->viewTransform().map(QPointF(20, 20));
        UploadEdit::press(canvas, at);
        // A press and release on one spot already counts as an edit.
        UploadEdit::release(canvas, at);
        window.cancelButton()->click();
        // The click on cancel has returned with the warning open, so it can be looked up as a
        // child. The edit page stays current until sig_ok confirms.
        auto* warning = window.findChild<KLWarningWidget*>();
        QVERIFY(warning);
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        emit warning->sig_ok();
        QCOMPARE(window.pageStack()->currentWidget(), window.libraryPage());
        QVERIFY(!window.editPage());
    }

    void lateConversionResultsAreDropped()
    {
        UploadPageWindow window;
        QSignalSpy relayed(&window, &UploadPageWindow::sig_imageConverResult);
        ImageProcess* worker = window.conversionWorker();
        worker->cancelConvert();
        // Emitted by hand after the cancel, this stands for a result that was already on its way
        // when the user gave up.
        emit worker->sig_imageConverResult(IMAGE_DATA());
        // A relay through a queued connection would arrive only when events are processed, so the
        // count is taken afterwards.
        QCoreApplication::processEvents();
        QCOMPARE(relayed.size(), 0);
    }

    void localSaveWritesCopyThumbnailAndRecord()
    {
        // Earlier tests have left records in the database, so the test counts from here rather
        // than from zero.
        const int before = UploadDBManager::instance()->queryImageCount();
        const QString source = svgFile("Wide Banner.svg", 1000, 100);
        UploadPageWindow window;
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        QSignalSpy canvas(&window, &UploadPageWindow::showCanvas);
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        emit window.libraryPage()->sig_entryEditImg("Wide Banner", svgRecord(source), true);
        QCOMPARE(added.size(), 1);
        QCOMPARE(canvas.size(), 1);
        QCOMPARE(hidden.size(), 1);
        // Text mode turns CRLF into LF on reading, so the bytes passed to the canvas are expected
        // with line ends in that form.
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(added.first().at(0).toByteArray(), file.readAll());
        QCOMPARE(added.first().at(1).toString(), QString("Wide Banner"));
        QCOMPARE(added.first().at(2).toBool(), true);

        QCOMPARE(UploadDBManager::instance()->queryImageCount(), before + 1);
        // Asks for one record and expects the new one: the list starts with the latest.
        const SourceImageInfo info = UploadDBManager::instance()->queryImageList(1, 1).first();
        // The id is 32 lower-case hex digits without dashes. Both cached files are named after it
        // and not after the drawing, so drawings of the same name get separate files.
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(info.id).hasMatch());
        const QString folder = FileUtil::getAppdataDir() + "/upload/svg_cache/";
        QCOMPARE(info.materialFileKey, folder + info.id + ".svg");
        QCOMPARE(info.thumbnailFileUrl, folder + info.id + "_thumb.png");
        QCOMPARE(info.name, QString("Wide Banner"));
        QCOMPARE(info.userId, -1);
        QVERIFY(QSvgRenderer(info.materialFileKey).isValid());
        // The long side becomes 256 and the short one follows the proportions, rounded down: 256 *
        // 100 / 1000 = 25.6, so 25.
        QCOMPARE(QImage(info.thumbnailFileUrl).size(), QSize(256, 25));
        QCOMPARE(window.libraryPage()->localCards().first()->imageInfo().id, info.id);
    }

    void failedCopyLeavesNothing()
    {
        const int before = UploadDBManager::instance()->queryImageCount();
        // entryList() sorts by name, so the lists before and after can be compared directly. Equal
        // lists mean that neither a copy nor a thumbnail stayed behind.
        const QStringList cached = QDir(FileUtil::getAppdataDir() + "/upload/svg_cache").entryList(QDir::Files);
        UploadPageWindow window;
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        IMAGE_DATA missing = svgRecord(m_dir.filePath("gone.svg"));
        // Called directly, so the local save is tested regardless of the stored save choice.
        window.slot_uploadLocalSvg(missing);
        QCOMPARE(added.size(), 0);
        QCOMPARE(UploadDBManager::instance()->queryImageCount(), before);
        QCOMPARE(QDir(FileUtil::getAppdataDir() + "/upload/svg_cache").entryList(QDir::Files), cached);
    }

    void cloudSaveSendsTheWindowsFileName_data()
    {
        // A refusal and a reply that is no JSON have to end the same way: the loading state is
        // over and nothing is added to the canvas.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("saved");
        QTest::newRow("accepted") << QByteArray(R"({"ok":true,"data":{"id":"9"}})") << true;
        QTest::newRow("refused") << QByteArray(R"({"ok":false})") << false;
        QTest::newRow("no json") << QByteArray("busy") << false;
    }
    void cloudSaveSendsTheWindowsFileName()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, saved);
        HttpTestServer server;
        QVERIFY(server.listen());
        HttpTestServer::Reply answer;
        answer.body = reply;
        server.setReply("POST", "/user/image/upload", answer);
        Kalvo::KLConfigManager::instance()->setHost("api", server.baseUrl());
        Kalvo::KLConfigManager::instance()->setUploadSetting(1);
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        UploadPageWindow window;
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        const QString source = svgFile("cloud.svg");
        // The signal's name differs from the record's, which is "cloud" after the file. The
        // request has to carry the signal's, with the space encoded as %20.
        emit window.libraryPage()->sig_entryEditImg("Window Name", svgRecord(source), true);
        QVERIFY(hidden.wait(20000));
        QCOMPARE(added.size(), saved ? 1 : 0);
        // Exactly one request, also after a failure: the upload is not repeated.
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(server.requests().first().path.endsWith("name=Window%20Name"));
        // The choice is stored process-wide, and later tests expect saves to stay local.
        Kalvo::KLConfigManager::instance()->setUploadSetting(0);
    }

    // A photo opened from the library: the wizard shows its edit page.
    IMAGE_DATA openPhoto(UploadPageWindow& window)
    {
        // Declared among the slots, but Qt Test does not run it as a test, because it takes a
        // parameter. The photo has two colours, which gives the conversion something to separate.
        const QString photo = Fixtures::writeImage(m_dir.path(), "steps.png",
                                                   Fixtures::makeImage(QSize(60, 40), QColor("#40a0e0"), QColor("#e04040")));
        IMAGE_DATA data;
        data.name = "steps";
        data.suffix = "png";
        data.baseImagePath = photo;
        data.curImagePath = photo;
        data.baseImage = QImage(photo).convertToFormat(QImage::Format_ARGB32);
        data.curImage = data.baseImage;
        emit window.libraryPage()->sig_entryEditImg("steps", data, false);
        return data;
    }

    void footerFollowsTheSteps()
    {
        UploadPageWindow window;
        window.resize(1400, 900);
        window.show();
        // Visibility and page changes are checked from here on, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.nextButton()->isVisible());
        QVERIFY(!window.backButton()->isVisible());
        QCOMPARE(window.cancelButton()->text(), UploadPageWindow::tr("cut_Cancel"));

        openPhoto(window);
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        QVERIFY(window.nextButton()->isVisible());
        QCOMPARE(window.nextButton()->text(), UploadPageWindow::tr("cut_Continue"));
        QVERIFY(!window.backButton()->isVisible());
        QCOMPARE(window.cancelButton()->text(), UploadPageWindow::tr("cut_Return"));

        // The conversion page waits for its preview before going on.
        window.nextButton()->click();
        // The page is created when it is first needed, so the pointer is tested before it is
        // compared.
        QTRY_VERIFY(window.converPage() && window.pageStack()->currentWidget() == window.converPage());
        QCOMPARE(window.nextButton()->text(), UploadPageWindow::tr("cut_Continue"));
        QVERIFY(!window.nextButton()->isEnabled());
        QVERIFY(window.backButton()->isVisible());
        QCOMPARE(window.cancelButton()->text(), UploadPageWindow::tr("cut_Cancel"));
        // The flat conversion needs no layer preview and is the last step: the button is enabled
        // at once and reads as upload.
        window.slot_converTypeChange(Conver_Flat);
        QCOMPARE(window.nextButton()->text(), UploadPageWindow::tr("cut_upload"));
        QVERIFY(window.nextButton()->isEnabled());
        window.slot_converTypeChange(Conver_Layer);
        QCOMPARE(window.nextButton()->text(), UploadPageWindow::tr("cut_Continue"));
        // The preview may or may not have finished by now, so the button is compared with the
        // page's own state instead of a fixed value.
        QCOMPARE(window.nextButton()->isEnabled(), window.converPage()->isConverted());
        QTRY_VERIFY_WITH_TIMEOUT(window.converPage()->isConverted(), 30000);
        QVERIFY(window.nextButton()->isEnabled());

        // Page numbers in the stack: 1 is the edit page, 2 the conversion page and 3 the layer
        // page.
        window.slot_nextPage(3);
        QCOMPARE(window.pageStack()->currentWidget(), window.layerPage());
        QCOMPARE(window.backButton()->text(), UploadPageWindow::tr("cut_Pre"));
        QVERIFY(window.backButton()->isVisible());

        // Back from the layers: the conversion page again, the layer page gone.
        window.backButton()->click();
        QCOMPARE(window.pageStack()->currentWidget(), window.converPage());
        QVERIFY(!window.layerPage());
        // The finished preview is kept on the way back, so the button is enabled without a new
        // wait.
        QVERIFY(window.nextButton()->isEnabled());
        QCOMPARE(window.nextButton()->text(), UploadPageWindow::tr("cut_Continue"));
        // Back from the conversion: the edit page, ready to go on again.
        window.backButton()->click();
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        QVERIFY(!window.converPage());
        QVERIFY(window.nextButton()->isEnabled());
        QCOMPARE(window.nextButton()->text(), UploadPageWindow::tr("cut_Continue"));
        QVERIFY(!window.backButton()->isVisible());
    }

    void layerPageToldAfterSignIn_data()
    {
        // The told column is the number of sig_confirmEnabled signals expected after the sign-in:
        // one if the layer page is what the user sees, none if it is covered by another page or
        // the window is hidden.
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("told");
        QTest::newRow("layer page shown") << "layers" << 1;
        QTest::newRow("conversion page shown, layers kept") << "conversion" << 0;
        QTest::newRow("window hidden") << "hidden" << 0;
    }
    void layerPageToldAfterSignIn()
    {
        QFETCH(QString, state);
        QFETCH(int, told);
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        UploadPageWindow window;
        window.resize(1400, 900);
        window.show();
        openPhoto(window);
        // The pages are passed in order, as the layer page follows from the conversion page.
        window.slot_nextPage(2);
        window.slot_nextPage(3);
        QVERIFY(window.layerPage());
        QCOMPARE(window.pageStack()->currentIndex(), 3);
        if (state == "conversion")
            window.slot_prePage(3);
        else if (state == "hidden")
            window.hide();
        // Created after the page changes, so signals sent while the page was being set up are not
        // counted. The layer page must still exist here, also in the row that went back.
        QSignalSpy confirm(window.layerPage(), &UploadLayerPageView::sig_confirmEnabled);
        emit CGlobalNotifyCenter::instance()->loginOrSkipLoginOccurs();
        QCOMPARE(confirm.size(), told);
        if (told)
            QCOMPARE(confirm.first().first().toBool(), window.layerPage()->canConfirm());
    }

    void twoSignInContinuationsRunOnce()
    {
        HttpTestServer server;
        QVERIFY(server.listen());
        server.setJsonReply("POST", "/user/image/upload", QJsonObject{{"ok", true}});
        auto* config = Kalvo::KLConfigManager::instance();
        config->setHost("api", server.baseUrl());
        config->setFirstUpload(0);
        config->setUploadSetting(1);
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        UploadPageWindow window;
        QSignalSpy login(&window, &UploadPageWindow::loginFromInvalidLogin);
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        // An SVG while signed out only asks for sign-in and holds the image.
        emit window.libraryPage()->sig_entryEditImg("twice", svgRecord(svgFile("twice.svg")), true);
        QCOMPARE(login.size(), 1);
        // Asked twice before the user signs in: two continuations armed.
        window.slot_upLoadSetClick(UploadPageWindow::Upload_Pending);
        window.slot_upLoadSetClick(UploadPageWindow::Upload_Pending);
        // One request from the SVG and one from each of the two calls, 1 + 2 = 3, with nothing
        // uploaded yet.
        QCOMPARE(login.size(), 3);
        QCOMPARE(server.requests().size(), 0);
        // The state changes before the signal, so whatever reacts to sigLogin finds a signed-in
        // user.
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        emit KLMainFrame::instance()->sigLogin(QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 20000);
        // A later sign-in finds nothing armed.
        emit KLMainFrame::instance()->sigLogin(QByteArray());
        // Gives an unwanted second upload half a second to show up. qWaitFor() returns false when
        // the time runs out, which is the good case here.
        QVERIFY(!QTest::qWaitFor([&server] { return server.requests().size() > 1; }, 500));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(added.size(), 1);
        config->setUploadSetting(0);
    }

    void libraryShownAgainOnlyForItsOwnAdd()
    {
        UploadPageWindow window;
        window.resize(1400, 900);
        window.show();
        openPhoto(window);
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        // A load report nobody in the wizard waits for leaves the user where they are.
        window.showImageLibrary(true);
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        QCOMPARE(hidden.size(), 0);

        SourceImageInfo info;
        info.name = "Mine";
        info.materialFileKey = svgFile("mine.svg");
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        // This add makes the wizard wait for the canvas's answer, so the same
        // showImageLibrary(true) that was ignored above now leads back to the library, closes the
        // edit page and ends the loading state.
        window.libraryPage()->slot_addToCanvas(info);
        QCOMPARE(added.size(), 1);
        window.showImageLibrary(true);
        QCOMPARE(window.pageStack()->currentWidget(), window.libraryPage());
        QVERIFY(!window.editPage());
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(window.libraryPage()->lastToast(), ImageFilterPageView::tr("cut_AddToCanvasSuccess"));
    }

    void unreadableFileShowsTheWarningAndIsReported()
    {
        m_track.clearRequests();
        UploadPageWindow window;
        window.resize(1000, 700);
        window.show();
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        // No picture is set, just the suffix; this is how a file that could not be decoded reaches
        // the page.
        IMAGE_DATA data;
        data.suffix = "heic";
        window.libraryPage()->slot_entryEditImg("broken", data, false, false);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(window.pageStack()->currentWidget(), window.libraryPage());
        auto* warning = window.findChild<UploadWarningWidget*>();
        QVERIFY(warning);
        QVERIFY(warning->isVisible());
        // The warning covers the whole window.
        QCOMPARE(warning->size(), window.size());
        QCOMPARE(warning->titleLabel()->text(), ImageFilterPageView::tr("cut_Upload_failed"));
        QCOMPARE(warning->contentLabel()->text(), ImageFilterPageView::tr("cut_filei_ssues"));
        QVERIFY(QTest::qWaitFor([this] { return !received("PCUploadFail").isEmpty(); }, 10000));
        const QJsonObject event = received("PCUploadFail").first();
        QCOMPARE(event.value("entry_type").toString(), QString("本地解析文件失败"));
        QCOMPARE(event.value("fail_reason").toString(), QString("本地解析失败"));
        QCOMPARE(event.value("file_type").toString(), QString("heic"));
        // The default is true, so a missing field fails the check as well.
        QCOMPARE(event.value("is_success").toBool(true), false);
        // The click makes the widget delete itself. The guarded pointer turns null when that
        // happens, and the retry lets the event loop run for it.
        QPointer<UploadWarningWidget> guard(warning);
        warning->button()->click();
        QTRY_VERIFY(!guard);
    }

    // A photo cut to a third is not opened for editing with a grey bottom:
    // the warning says the file is damaged.
    void cutPhotoSaysTheFileIsDamaged()
    {
        UploadPageWindow window;
        window.resize(1000, 700);
        window.show();
        QFile photo(FERROW_TEST_DATA "/tabbycat.jpg");
        QVERIFY(photo.open(QIODevice::ReadOnly));
        const QByteArray whole = photo.readAll();
        // The first third still contains the start of the JPEG, so it is recognised as a picture
        // although its lower part is missing.
        const QString cut = Fixtures::writeBytes(m_dir.path(), "Cut Cat.jpg", whole.left(whole.size() / 3));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(cut)});
        UploadPageView* box = window.libraryPage()->uploadBox();
        // The event goes to the box, so the centre of the drop frame is converted to the box's
        // coordinates.
        const QPoint inside = box->dropFrame()->mapTo(box, box->dropFrame()->rect().center());
        // A drop follows a drag enter, as in a real drag. sendEvent() delivers at once, so the
        // events and the mime data can live on the stack.
        QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        UploadWarningWidget* warning = nullptr;
        // The file is examined after the drop has returned, so the lookup is repeated on each try
        // until the warning exists and is visible.
        QTRY_VERIFY_WITH_TIMEOUT((warning = window.findChild<UploadWarningWidget*>()) && warning->isVisible(), 20000);
        QCOMPARE(warning->contentLabel()->text(),
                 ImageProcess::tr("The picture file is damaged: part of the picture is missing."));
        QVERIFY(!window.editPage() || window.pageStack()->currentWidget() != window.editPage());
    }

    void cloudChoiceWhileSignedOutSavesAfterSignIn()
    {
        HttpTestServer server;
        QVERIFY(server.listen());
        server.setJsonReply("POST", "/user/image/upload", QJsonObject{{"ok", true}});
        auto* config = Kalvo::KLConfigManager::instance();
        config->setHost("api", server.baseUrl());
        config->setFirstUpload(1);
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        UploadPageWindow window;
        QSignalSpy login(&window, &UploadPageWindow::loginFromInvalidLogin);
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        int shown = -2;
        // Picks the cloud while signed out: the choice is stored, a sign-in is requested and the
        // image is held back until then.
        answerSettingsDialog(1, &shown);
        emit window.libraryPage()->sig_entryEditImg("later", svgRecord(svgFile("later.svg")), true);
        QCOMPARE(login.size(), 1);
        QCOMPARE(server.requests().size(), 0);
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        emit KLMainFrame::instance()->sigLogin(QByteArray());
        // A second sign-in signal right after the first must not upload again; the request count
        // below stays at 1.
        emit KLMainFrame::instance()->sigLogin(QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 20000);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(config->uploadSetting(), 1);
        config->setUploadSetting(0);
    }
};

FERROW_TEST_MAIN(TestUploadPageWindow)
#include "tst_uploadpagewindow.moc"
