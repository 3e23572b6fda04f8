// The canvas loader without a main window: material routes, guide pictures,
// project requests with the replace question and its replay, local project
// files against the account's folder, the material lists, the mat-setting
// JSON and the local project rows, on real files, a real SQLite file and the
// real worker thread.

#include "stallingstore.h"
#include "testmain.h"
#include "testenv.h"
#include "sentmessages.h"

#include "cprojectsqliteoperator.h"
#include "klcanvascommon.h"
#include "klcanvasparsethread.h"
#include "klmainframe.h"
#include "localprojectdb.h"

#include "common.h"
#include "fileutil.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "qaesencryption.h"

#include <QDir>
#include <QDirIterator>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The folder part is kept on purpose: the guide route serves this key from
// ":/images/guide_svg/svg_3.svg", so just the file name counts there. The download rows use the
// same key, which leaves the mode or the material id as the thing that decides.
const QString kGuideKey = QStringLiteral("guide/pictures/svg_3.svg");

// An empty account means nobody is signed in, and the local project folder is then the one named
// "public". The account manager is a singleton, so the value outlives the test that set it; init()
// and cleanup() both put it back to empty.
void signIn(const QString& account)
{
    Kalvo::KLAccountManager::Instance()->setAccount(account);
}

// A machine of no known family: its lists are named by its model code.
void useMachine(const QString& modelCode)
{
    Kalvo::KL_DEVICE_DATA device;
    device.typeName = modelCode;
    device.series.clear();
    // The device is process-wide state. init() selects M916 again before the next test, so a test
    // that switches machines need not switch back.
    Common::Instance()->setCurrentDeviceData(device);
}

// A document with one element and a header whose values (12, 34, 1.5) differ from zero, so a test
// can tell that they were read. 1.5 has an exact float form, which lets the header's canvasScale
// be compared with 1.5f directly. The document holds no project name or id; those come from the
// request.
QByteArray projectDocument(const QString& elementName)
{
    const QJsonObject root{{"viewStartX", 12},
                           {"viewStartY", 34},
                           {"canvasScale", 1.5},
                           {"contents", QJsonArray{QJsonObject{{"type", "Shape"}, {"name", elementName}}}}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Builds the stored form of a project: AES-128 in CBC mode with PKCS7 padding, then Base64 text.
// The cipher bytes are thus a multiple of 16 and the text a multiple of 4, which the damage rows
// further down rely on.
QByteArray encipherProject(const QByteArray& plain)
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes.encode(plain, KLKeySettings::projectKey(), KLKeySettings::projectIv()).toBase64();
}

// Creates the parent folders as needed and replaces an existing file whole. A short write counts
// as failure. The file is closed when the function returns, so callers can stat it or read it back
// at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An absent resource gives empty bytes, the same as an empty one. guidePictures() tells them apart
// by demanding that the bytes begin with "<?xml".
QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds one row to the local table, creating the table first in a new database. The project name is
// the file name up to its first dot, so "/p/keep.json" is stored as "keep". The folder of dbPath
// has to exist already.
bool insertLocalRow(const QString& dbPath, const QString& jsonFile)
{
    CProjectSqliteOperator db(dbPath);
    db.openDb();
    if (!db.isTableExist(CProjectSqliteOperator::kLocalTable))
        db.createTable(CProjectSqliteOperator::localTableSql());
    // The query runs on Qt's default connection, so it is made after openDb() and used while db is
    // alive.
    QSqlQuery query(QSqlDatabase::database());
    // SQLite compiles the statement here and refuses one that names an unknown table, which is why
    // the table is created before this step.
    query.prepare(CProjectSqliteOperator::localInsertSql());
    query.bindValue(":projectName", QFileInfo(jsonFile).baseName());
    query.bindValue(":imageFileData", "iVBORw0KGgo=");
    query.bindValue(":jsonFilePath", jsonFile);
    query.bindValue(":updateTime", "2026-01-01 10-00-00");
    query.bindValue(":isEncrypt", true);
    return db.singleInsertData(query);
}

// Every file under the test's root with its size and time, but the database
// folder's (its journal may change on any read).
QStringList filesUnderRoot()
{
    QStringList out;
    const QString databaseFolder = QFileInfo(LocalProjectDb::accountFolder()).absoluteFilePath();
    // Hidden and system entries are included, so a dot-named temporary or backup file left by the
    // loader shows up in the comparison as well.
    QDirIterator it(TestEnv::root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The slash keeps the match to the folder itself; a sibling whose name merely starts the
        // same way is still listed.
        if (path.startsWith(databaseFolder + QLatin1Char('/')))
            continue;
        const QFileInfo info(path);
        // With the time in milliseconds, a file rewritten with the very same bytes is noticed too,
        // not just one whose size changed.
        out << QStringLiteral("%1 %2 %3").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so two snapshots can be compared just after sorting.
    out.sort();
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks the row up through a newly opened operator, so the answer comes from the database file and
// not from anything the loader holds. An empty string means that no row has this file path.
QString localRowId(const QString& dbPath, const QString& jsonFile)
{
    CProjectSqliteOperator db(dbPath);
    db.openDb();
    return db.queryLocalProjectId(jsonFile);
}

}


// Qt Test runs the slots in declaration order and calls init() and cleanup() around every data
// row, so each row gets a new loader, worker thread and message spy. Files and database rows
// written below the app data folder are not removed by them; tests that need a clean place pick
// names or accounts of their own.
class TestCanvasLoader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void workerRunsOnItsOwnThread();
    void materialKindsGoToTheirRequest_data();
    void materialKindsGoToTheirRequest();
    void guidePictures_data();
    void guidePictures();
    void guidePrefixIsTheExportedDeclarations();
    void everyGuidePictureIsAnSvgDrawing();
    void imageDataReportsItsLoadState_data();
    void imageDataReportsItsLoadState();
    void workerFailureHidesTheOverlay();
    void cloudProjectComesBackFromTheWorker();
    void destroyingTheLoaderAbandonsAStalledDownload();
    void shapeComesFromTheProgramWhenTheStorageHasNone_data();
    void shapeComesFromTheProgramWhenTheStorageHasNone();
    void workerAnswersAreRelayed_data();
    void workerAnswersAreRelayed();
    void requestWaitsForConsentAndReplays();
    void replayWithNothingWaitingDoesNothing();
    void projectPathOpensLocallyOnlyInsideTheAccountFolder_data();
    void projectPathOpensLocallyOnlyInsideTheAccountFolder();
    void malformedLocalProjectReportsAFailure_data();
    void malformedLocalProjectReportsAFailure();
    void damagedLocalProjectSaysSoAndChangesNothing_data();
    void damagedLocalProjectSaysSoAndChangesNothing();
    void unreadableProjectOffersItsPreviousCopy();
    void materialListsFollowMachineAndAccount();
    void materialListNamesStayInTheFolder_data();
    void materialListNamesStayInTheFolder();
    void oversizedMaterialListKeepsTheLastOne();
    void deletingALocalRowWithoutAccountUsesPublic();
    void deletingWithoutAFolderCreatesNothing();
    void padSettingFollowsTheWindowHeight_data();
    void padSettingFollowsTheWindowHeight();
    void padSettingWithoutWindowCountsZeroSize();
    void pageRequestsAreRelayed();

private:
    // Held by pointer so that a test can destroy the loader midway and watch what happens; the
    // reset in cleanup() then finds it empty and does nothing.
    std::unique_ptr<KLCanvasCommon> m_loader;
    // Records everything sent to the page through the main frame, for the span of one test. Owned
    // here: made in init(), deleted in cleanup(). Tests pick out one message by name with
    // sentPayloads().
    QSignalSpy* m_sent = nullptr;
};

void TestCanvasLoader::initTestCase()
{
    // Signals that carry a MaterialType cross from the loader to the worker thread in queued
    // connections, which need the type registered under its name. It is done before the first
    // loader exists.
    qRegisterMetaType<MaterialType>("MaterialType");
    // The whole class assumes that there is no main window;
    // padSettingWithoutWindowCountsZeroSize() depends on it directly.
    QVERIFY(!KLMainFrame::instance()->mainWindow());
}

void TestCanvasLoader::init()
{
    // The guide flags, account and machine are set before the loader is built, so its constructor
    // runs against known values too.
    Common::Instance()->setGuideing(false);
    Common::Instance()->setQuitGuide(false);
    signIn(QString());
    useMachine(QStringLiteral("M916"));
    m_loader = std::make_unique<KLCanvasCommon>();
    // Made after the loader, so messages sent during construction are not counted;
    // replayWithNothingWaitingDoesNothing() compares the total with zero.
    m_sent = new QSignalSpy(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
}

void TestCanvasLoader::cleanup()
{
    // The spy goes first, so nothing the loader sends while it is being destroyed is recorded. Qt
    // Test calls this after a failed test as well, so the flags and the account are restored in
    // that case too.
    delete m_sent;
    m_sent = nullptr;
    m_loader.reset();
    Common::Instance()->setGuideing(false);
    Common::Instance()->setQuitGuide(false);
    signIn(QString());
}

// Checks the start state of a new loader and the end of its thread: the add, edit and enciphered
// flags are all off and no project request is kept.
void TestCanvasLoader::workerRunsOnItsOwnThread()
{
    QThread* thread = m_loader->workerThread();
    QVERIFY(thread);
    QVERIFY(thread->isRunning());
    QVERIFY(thread != QThread::currentThread());
    QCOMPARE(thread->parent(), m_loader.get());
    QVERIFY(!m_loader->takeAddFlag());
    QVERIFY(!m_loader->isEditProject());
    QVERIFY(!m_loader->isEncrypt());
    QVERIFY(m_loader->pendingOpen().isEmpty());
    // Going away stops the thread; nothing is left running.
    QSignalSpy finished(thread, &QThread::finished);
    // The count is read straight after the reset, with no event loop in between. It can be 1 at
    // that point just if the destructor asks the thread to end and also waits for it; the spy is
    // connected directly, so it records in the ending thread.
    m_loader.reset();
    QCOMPARE(finished.count(), 1);
}

// The kind is a plain int so that values outside the enumeration can be cast and sent down the
// same path. 0 to 3 each have a request of their own; 5, -1 and 1000 must lead to none.
void TestCanvasLoader::materialKindsGoToTheirRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("request");   // empty: nothing requested

    QTest::newRow("image") << 0 << "sig_downloadImageData";
    QTest::newRow("phrase") << 1 << "sig_parsePhraseJson";
    QTest::newRow("font") << 2 << "sig_parseFontData";
    QTest::newRow("shape") << 3 << "sig_downloadShapeData";
    QTest::newRow("user SVG: no kind of ours") << 5 << "";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("large") << 1000 << "";
}

void TestCanvasLoader::materialKindsGoToTheirRequest()
{
    QFETCH(int, type);
    QFETCH(QString, request);
    KLCanvasCommon* loader = m_loader.get();
    QSignalSpy loading(loader, &KLCanvasCommon::sig_showLoading);
    QSignalSpy image(loader, &KLCanvasCommon::sig_downloadImageData);
    QSignalSpy phrase(loader, &KLCanvasCommon::sig_parsePhraseJson);
    QSignalSpy font(loader, &KLCanvasCommon::sig_parseFontData);
    QSignalSpy shape(loader, &KLCanvasCommon::sig_downloadShapeData);
    // Keyed by signal name, so the loop below can check in one pass that the expected signal came
    // once and the other three did not come.
    const QMap<QString, QSignalSpy*> spies{{"sig_downloadImageData", &image},
                                           {"sig_parsePhraseJson", &phrase},
                                           {"sig_parseFontData", &font},
                                           {"sig_downloadShapeData", &shape}};

    loader->addImageToCanvas(QStringLiteral("4711"), static_cast<MaterialType>(type), QStringLiteral("keys/a.bin"),
                             QStringLiteral("Fox"), QStringLiteral("unused"));

    for (auto it = spies.cbegin(); it != spies.cend(); ++it)
        QCOMPARE(it.value()->count(), it.key() == request ? 1 : 0);
    // The overlay is tied to the request: a kind that requests nothing must not show it, since no
    // answer would arrive to take it down.
    QCOMPARE(loading.count(), request.isEmpty() ? 0 : 1);
    // the add flag is set even when nothing goes out, and cleared by its reader
    QVERIFY(loader->takeAddFlag());
    QVERIFY(!loader->takeAddFlag());
    // For an empty name the map would give a null spy, so these rows have to end here.
    if (request.isEmpty())
        return;
    const QList<QVariant> args = spies.value(request)->first();
    QCOMPARE(args.at(0).toString(), QStringLiteral("4711"));
    // The argument layouts differ. A phrase carries id, key, name and project type; a font carries
    // id, key and name; image and shape put the kind between the id and the key.
    if (request == QLatin1String("sig_parsePhraseJson")) {
        QCOMPARE(args.at(1).toString(), QStringLiteral("keys/a.bin"));
        QCOMPARE(args.at(2).toString(), QStringLiteral("Fox"));
        QCOMPARE(args.at(3).value<ProjectType>(), ProjectTypeNamedByHeader);
    } else if (request == QLatin1String("sig_parseFontData")) {
        QCOMPARE(args.at(1).toString(), QStringLiteral("keys/a.bin"));
        QCOMPARE(args.at(2).toString(), QStringLiteral("Fox"));
    } else {
        QCOMPARE(static_cast<int>(args.at(1).value<MaterialType>()), type);
        QCOMPARE(args.at(2).toString(), QStringLiteral("keys/a.bin"));
        QCOMPARE(args.at(3).toString(), QStringLiteral("Fox"));
    }
}

// The resource column has three meanings: a path is the picture to be served, an empty text means
// the prefix goes out with no picture behind it, and "-" means the request goes to the worker as a
// download.
void TestCanvasLoader::guidePictures_data()
{
    QTest::addColumn<bool>("guiding");
    QTest::addColumn<QString>("materialId");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("resource");   // served picture; "-" for a download

    QTest::newRow("guide picture in guide mode")
        << true << "guideSvg_3" << kGuideKey << ":/images/guide_svg/svg_3.svg";
    // The mark "guideSvg_" may stand anywhere in the id, here after "x_", and the key may come
    // without a folder.
    QTest::newRow("last picture, bare file name") << true << "x_guideSvg_18" << "svg_18.svg"
                                                  << ":/images/guide_svg/svg_18.svg";
    // An id with the mark stays on the guide route even when no such picture exists; it does not
    // fall back to a download.
    QTest::newRow("no such picture: prefix alone") << true << "guideSvg_99" << "a/svg_99.svg" << "";
    // The id names an existing picture, yet none is expected: the key selects the picture, and its
    // last part, "guideConsumableT6.json", is no file of the guide folder.
    QTest::newRow("a climbing key reaches no other resource")
        << true << "guideSvg_1" << "../../default/guideConsumableT6.json" << "";
    // Same id and key as the first row, so guide mode alone makes the difference.
    QTest::newRow("outside guide mode: download") << false << "guideSvg_3" << kGuideKey << "-";
    QTest::newRow("mark is case-sensitive: download") << true << "guidesvg_3" << kGuideKey << "-";
    QTest::newRow("plain image in guide mode: download") << true << "88" << kGuideKey << "-";
}

// Runs one image through addImageToCanvas() and tells by the signals which route it took. The
// overlay is shown on both.
void TestCanvasLoader::guidePictures()
{
    QFETCH(bool, guiding);
    QFETCH(QString, materialId);
    QFETCH(QString, url);
    QFETCH(QString, resource);
    Common::Instance()->setGuideing(guiding);
    KLCanvasCommon* loader = m_loader.get();
    QSignalSpy loading(loader, &KLCanvasCommon::sig_showLoading);
    QSignalSpy download(loader, &KLCanvasCommon::sig_downloadImageData);
    QSignalSpy images(loader, &KLCanvasCommon::sigImageDatas);

    loader->addImageToCanvas(materialId, MaterialImage, url, QStringLiteral("Guide"));

    QCOMPARE(loading.count(), 1);
    if (resource == QLatin1String("-")) {
        QCOMPARE(download.count(), 1);
        QCOMPARE(images.count(), 0);
        return;
    }
    // A guide picture is answered inside the call itself, so the counts are checked without
    // waiting for the worker.
    QCOMPARE(download.count(), 0);
    QCOMPARE(images.count(), 1);
    const QByteArray own = resource.isEmpty() ? QByteArray() : resourceBytes(resource);
    if (!resource.isEmpty())
        QVERIFY(own.startsWith("<?xml"));   // its own declarations stay behind the prefix
    // The prefix is put in front of the picture file as it stands, so the result holds two XML
    // declarations, the prefix's and the picture's own.
    QCOMPARE(images.first().at(0).toByteArray(), KLCanvasCommon::guidePrefix() + own);
    QCOMPARE(images.first().at(1).toString(), QStringLiteral("Guide"));
    QCOMPARE(images.first().at(2).toString(), materialId);
    QCOMPARE(images.first().at(3).value<MaterialType>(), MaterialImage);
    // the design window reports the load itself
    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("resLoadstate")), QStringList());
}

// Pins the prefix byte by byte where it matters, as guidePictures() and
// everyGuidePictureIsAnSvgDrawing() take whatever guidePrefix() returns. The declaration with its
// line end is 40 bytes and the fragment 157, which makes 197 in all.
void TestCanvasLoader::guidePrefixIsTheExportedDeclarations()
{
    const QByteArray prefix = KLCanvasCommon::guidePrefix();
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
    QVERIFY(prefix.startsWith(declaration));
    const QByteArray fragment = prefix.mid(declaration.size());
    QCOMPARE(fragment.size(), 157);
    QVERIFY(fragment.startsWith("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                                "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\r\n\t<!ENTITY ns_extend \""));
    // The prefix stops in the middle of the entity's value, and the next check confirms it: no '>'
    // follows "ns_extend", so the entity declaration is still open where the picture's bytes
    // begin. Closing it would change what the design window receives.
    QVERIFY(fragment.endsWith("/1"));
    QVERIFY(!fragment.mid(fragment.indexOf("ns_extend")).contains('>'));
}

// Walks all the pictures from 1 to 18, which ties the range of the guide to the resources compiled
// in. A picture left out of the resources would give the prefix alone and fail here with its
// number.
void TestCanvasLoader::everyGuidePictureIsAnSvgDrawing()
{
    Common::Instance()->setGuideing(true);
    for (int i = 1; i <= 18; ++i) {
        // A new spy per picture keeps the expected count at 1 and first() on the current picture.
        QSignalSpy images(m_loader.get(), &KLCanvasCommon::sigImageDatas);
        m_loader->addImageToCanvas(QStringLiteral("guideSvg_%1").arg(i), MaterialImage,
                                   QStringLiteral("svg_%1.svg").arg(i), QString());
        QCOMPARE(images.count(), 1);
        // Cuts off the prefix by length, so the search below sees just the picture's own bytes.
        const QByteArray own = images.first().at(0).toByteArray().mid(KLCanvasCommon::guidePrefix().size());
        QVERIFY2(own.contains("<svg ") && own.contains("</svg>"), qPrintable(QString::number(i)));
    }
}

// The state sent to the page depends on the bytes alone: "1" for data, "0" for none. Guide mode
// matters just for the empty case, where nothing is handed on and the overlay is taken down
// instead.
void TestCanvasLoader::imageDataReportsItsLoadState_data()
{
    QTest::addColumn<bool>("guiding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("handedOn");

    QTest::newRow("data") << false << QByteArray("<svg/>") << "1" << true;
    QTest::newRow("data in guide mode") << true << QByteArray("<svg/>") << "1" << true;
    QTest::newRow("empty: failure, still handed on") << false << QByteArray() << "0" << true;
    QTest::newRow("empty in guide mode: overlay hidden") << true << QByteArray() << "0" << false;
}

void TestCanvasLoader::imageDataReportsItsLoadState()
{
    QFETCH(bool, guiding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, state);
    QFETCH(bool, handedOn);
    Common::Instance()->setGuideing(guiding);
    QSignalSpy images(m_loader.get(), &KLCanvasCommon::sigImageDatas);
    QSignalSpy hidden(m_loader.get(), &KLCanvasCommon::sig_hideLoading);

    // The slot is called directly, as if the worker had answered, so no server is needed. Name and
    // id come in the opposite order to addImageToCanvas().
    m_loader->slot_imageDatas(bytes, QStringLiteral("pic"), QStringLiteral("9"), MaterialImage);

    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("resLoadstate")), QStringList{state});
    QCOMPARE(images.count(), handedOn ? 1 : 0);
    // Handing on and hiding exclude each other. When the bytes go on, the loader leaves the
    // overlay up, even for the empty image outside guide mode.
    QCOMPARE(hidden.count(), handedOn ? 0 : 1);
    if (handedOn)
        QCOMPARE(images.first().at(0).toByteArray(), bytes);
}

// The server has no reply set for the key, so the download fails in the worker. The failure must
// reach the page as "0", hide the overlay once and deliver no project.
void TestCanvasLoader::workerFailureHidesTheOverlay()
{
    HttpTestServer store;
    QVERIFY(store.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), store.baseUrl() + QStringLiteral("/cos"));
    QSignalSpy hidden(m_loader.get(), &KLCanvasCommon::sig_hideLoading);
    QSignalSpy projects(m_loader.get(), &KLCanvasCommon::sigProjectDatas);
    m_loader->editProject(QStringLiteral("missing.json"), QStringLiteral("p1"), QStringLiteral("Cloud"),
                          ProjectTypeOwnNames);
    // The answer crosses back from the worker thread, so the event loop has to run until the
    // message is there.
    QTRY_COMPARE_WITH_TIMEOUT(sentPayloads(*m_sent, QStringLiteral("resLoadstate")), QStringList{"0"}, 10000);
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(projects.count(), 0);
    // One request means that a failed download is not tried again. Its path shows how the address
    // is formed: the host setting "/cos", a slash, then the key.
    QCOMPARE(store.requests().size(), 1);
    QCOMPARE(store.requests().first().path, QStringLiteral("/cos/missing.json"));
}

// The full round trip: download, deciphering and parsing in the worker, then the project, its
// header and the name change on the loader's thread.
void TestCanvasLoader::cloudProjectComesBackFromTheWorker()
{
    HttpTestServer store;
    QVERIFY(store.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), store.baseUrl() + QStringLiteral("/cos"));
    HttpTestServer::Reply reply;
    reply.body = encipherProject(projectDocument(QStringLiteral("Wing")));
    store.setReply("GET", QStringLiteral("/cos/owl.json"), reply);
    QSignalSpy loading(m_loader.get(), &KLCanvasCommon::sig_showLoading);
    QSignalSpy projects(m_loader.get(), &KLCanvasCommon::sigProjectDatas);
    QSignalSpy names(m_loader.get(), &KLCanvasCommon::projectNameModified);

    // Must come before editProject(): the flag travels with the request, and a later change would
    // not reach a request already sent.
    m_loader->setEncrypt(true);
    m_loader->editProject(QStringLiteral("owl.json"), QStringLiteral("606"), QStringLiteral("Owl"),
                          ProjectTypeOwnNames);
    QCOMPARE(loading.count(), 1);
    QVERIFY(projects.wait(10000));
    QCOMPARE(projects.count(), 1);
    const QList<QVariant> args = projects.first();
    QCOMPARE(args.at(0).value<QList<QSharedPointer<Node_JSON> > >().size(), 1);
    // Name and id can come just from the request here, as the document holds neither.
    QCOMPARE(args.at(1).value<ProjectJsonInfo>().name, QStringLiteral("Owl"));
    QCOMPARE(args.at(1).value<ProjectJsonInfo>().projectId, QStringLiteral("606"));
    // True marks an edit request; the make requests further down deliver false.
    QCOMPARE(args.at(2).toBool(), true);
    QCOMPARE(m_loader->projectInfo().projectId, QStringLiteral("606"));
    // The name change is a signal of its own and may arrive after the project, hence the second
    // wait.
    QTRY_COMPARE(names.count(), 1);
    QCOMPARE(names.first().at(0).toString(), QStringLiteral("Owl"));
}

// Destroying the loader must break off a download that has begun and then stalled, and no image
// may come out of it.
void TestCanvasLoader::destroyingTheLoaderAbandonsAStalledDownload()
{
    // The stall is made far longer than any normal shutdown, so the time check below separates
    // breaking off from waiting the download out.
    const int timeoutMs = 60000;
    StallingStore store(timeoutMs);
    QVERIFY(store.isListening());
    QSignalSpy images(m_loader.get(), &KLCanvasCommon::sigImageDatas);
    m_loader->addImageToCanvas(QStringLiteral("9"), MaterialImage, QStringLiteral("big.png"), QStringLiteral("big"));
    // Waits until part of the answer is on its way; destroying the loader earlier might just drop
    // a request that had not started.
    QTRY_VERIFY_WITH_TIMEOUT(store.partSent(), 10000);

    QElapsedTimer clock;
    clock.start();
    m_loader.reset();
    QVERIFY(clock.elapsed() < timeoutMs);
    // Delivers what is still queued for this thread, so a late answer would be counted instead of
    // being overlooked.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(images.count(), 0);
}

// Three states of the storage with two different bodies, "own" and "stored", so the bytes tell
// where the shape came from. The program's copy serves for both kinds of failure and gives way
// when the storage has the shape.
void TestCanvasLoader::shapeComesFromTheProgramWhenTheStorageHasNone_data()
{
    QTest::addColumn<QString>("storage");     // "lacks it", "unreachable" or "has its own"
    QTest::addColumn<QByteArray>("expected"); // the shape's bytes that reach the canvas

    QTest::newRow("storage lacks it") << "lacks it" << QByteArray("<svg id=\"own\"/>");
    QTest::newRow("storage unreachable") << "unreachable" << QByteArray("<svg id=\"own\"/>");
    QTest::newRow("storage has its own") << "has its own" << QByteArray("<svg id=\"stored\"/>");
}

void TestCanvasLoader::shapeComesFromTheProgramWhenTheStorageHasNone()
{
    QFETCH(QString, storage);
    QFETCH(QByteArray, expected);
    QTemporaryDir web;
    // The program's own copy lies under "storage" in the web folder, with the same name as the
    // storage key.
    QVERIFY(writeFile(web.path() + QStringLiteral("/storage/shape_heart.svg"), "<svg id=\"own\"/>"));
    QSettings paths(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    paths.setValue(QStringLiteral("Paths/webResPath"), web.path());
    // Writes the ini file now, so that another QSettings object reading it finds the folder.
    paths.sync();
    HttpTestServer store;
    QVERIFY(store.listen());
    QString base = store.baseUrl() + QStringLiteral("/cos");
    // Listening gets a free port from the system. The server ends with this block, so by the time
    // of the request nothing accepts connections on that port.
    if (storage == QLatin1String("unreachable")) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        base = QStringLiteral("http://127.0.0.1:%1/cos").arg(closed.serverPort());
    } else if (storage == QLatin1String("has its own")) {
        // The reply is registered in this row alone; in the "lacks it" row the server runs but has
        // nothing for the key.
        HttpTestServer::Reply reply;
        reply.body = "<svg id=\"stored\"/>";
        store.setReply("GET", QStringLiteral("/cos/shape_heart.svg"), reply);
    }
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), base);
    QSignalSpy shapes(m_loader.get(), &KLCanvasCommon::sigAddSVGShapeData);

    m_loader->addImageToCanvas(QStringLiteral("shape-heart"), MaterialShape, QStringLiteral("shape_heart.svg"),
                               QStringLiteral("Heart"));
    QVERIFY(shapes.wait(10000));
    // The setting and the host are put back before the comparisons, because a failing QCOMPARE
    // leaves the function at once and the next tests would inherit them.
    paths.remove(QStringLiteral("Paths/webResPath"));
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), QString());
    QCOMPARE(shapes.first().at(0).toByteArray(), expected);
    QCOMPARE(shapes.first().at(1).toString(), QStringLiteral("Heart"));
}

// One row per signal of the worker, with the loader's signal it must come out as, the load states
// sent to the page and the number of times the overlay is hidden. The relay is kept as SIGNAL()
// text because the spy is made from it at run time.
void TestCanvasLoader::workerAnswersAreRelayed_data()
{
    QTest::addColumn<QString>("answer");     // the worker's signal, emitted by the test
    QTest::addColumn<QByteArray>("relay");   // the loader's signal it must reach; empty: none
    QTest::addColumn<QStringList>("states"); // "resLoadstate" payloads sent
    QTest::addColumn<int>("hides");          // sig_hideLoading count

    QTest::newRow("phrase") << "phrase" << QByteArray(SIGNAL(sigPhraseDatas(QList<QSharedPointer<Node_JSON> >)))
                            << QStringList() << 0;
    QTest::newRow("shape") << "shape"
                           << QByteArray(SIGNAL(sigAddSVGShapeData(QByteArray, QString, QString, MaterialType)))
                           << QStringList() << 0;
    QTest::newRow("project") << "project"
                             << QByteArray(SIGNAL(sigProjectDatas(QList<QSharedPointer<Node_JSON> >,
                                                                  ProjectJsonInfo, bool)))
                             << QStringList() << 0;
    QTest::newRow("project name") << "name" << QByteArray(SIGNAL(projectNameModified(QString, QString)))
                                  << QStringList() << 0;
    // A failure has no relay: the page gets "0" and the overlay goes. The next row, a loaded font,
    // differs in the state alone, "1".
    QTest::newRow("failure") << "failure" << QByteArray() << QStringList{"0"} << 1;
    QTest::newRow("font loaded") << "fontLoaded" << QByteArray() << QStringList{"1"} << 1;
    // Font data reports "1" yet leaves the overlay up, while the SVG font below sends no state at
    // all.
    QTest::newRow("font data") << "font"
                               << QByteArray(SIGNAL(sigFontData(int, QString, QString, QStringList, QString, bool)))
                               << QStringList{"1"} << 0;
    QTest::newRow("SVG font") << "svgFont"
                              << QByteArray(SIGNAL(sigSVGFontData(int, QString, QString, QByteArray, QString, bool)))
                              << QStringList() << 0;
    QTest::newRow("text node") << "node" << QByteArray(SIGNAL(sig_materialNodeData(QSharedPointer<Node_JSON>)))
                               << QStringList() << 0;
}

// Emits the worker's signal by hand and compares what the loader sends on, argument by argument.
// Since nothing crosses threads, the checks need no waiting.
void TestCanvasLoader::workerAnswersAreRelayed()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, relay);
    QFETCH(QStringList, states);
    QFETCH(int, hides);
    KLCanvasParseThread* worker = m_loader->worker();
    QVERIFY(worker);
    QSignalSpy hidden(m_loader.get(), &KLCanvasCommon::sig_hideLoading);
    std::unique_ptr<QSignalSpy> relayed;
    // Stays null for the rows without a relay, which ends the test after the state and overlay
    // checks.
    if (!relay.isEmpty())
        relayed = std::make_unique<QSignalSpy>(m_loader.get(), relay.constData());
    const QList<QSharedPointer<Node_JSON> > nodes{QSharedPointer<ShapeNode_JSON>::create()};
    ProjectJsonInfo header;
    header.name = QStringLiteral("From the cloud");
    QList<QVariant> sent;

    // Emitted here, on the loader's thread, the answers take the loader's
    // own connections directly.
    if (answer == QLatin1String("phrase")) {
        emit worker->sig_phraseDatas(nodes);
        sent = {QVariant::fromValue(nodes)};
    } else if (answer == QLatin1String("shape")) {
        emit worker->sig_addSVGShapeData("<svg/>", "Star", "12", MaterialShape);
        sent = {QByteArray("<svg/>"), "Star", "12", QVariant::fromValue(MaterialShape)};
    } else if (answer == QLatin1String("project")) {
        // The loader adds a third argument of its own, whether this is an edit project; no request
        // was made, so it is false.
        emit worker->sig_projectDatas(nodes, header);
        sent = {QVariant::fromValue(nodes), QVariant::fromValue(header), false};
    } else if (answer == QLatin1String("name")) {
        emit worker->sig_projectNameModified("Owl", "77");
        sent = {"Owl", "77"};
    } else if (answer == QLatin1String("failure")) {
        emit worker->sig_parseDataErr();
    } else if (answer == QLatin1String("fontLoaded")) {
        emit worker->loadFontSuccess();
    } else if (answer == QLatin1String("font")) {
        emit worker->sig_fontData(7, "j7", "Sans", {"Sans", "Sans Bold"}, "Bold", true);
        sent = {7, "j7", "Sans", QStringList{"Sans", "Sans Bold"}, "Bold", true};
    } else if (answer == QLatin1String("svgFont")) {
        emit worker->sig_SVGFontData(8, "j8", "Hand", "glyphs", "Italic", false);
        sent = {8, "j8", "Hand", QByteArray("glyphs"), "Italic", false};
    } else if (answer == QLatin1String("node")) {
        emit worker->sig_materialNodeData(nodes.first());
        sent = {QVariant::fromValue(nodes.first())};
    }

    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("resLoadstate")), states);
    QCOMPARE(hidden.count(), hides);
    if (!relayed)
        return;
    QCOMPARE(relayed->count(), 1);
    const QList<QVariant> got = relayed->first();
    // Checked first, so that an argument added or dropped fails here and the loop can index both
    // lists.
    QCOMPARE(got.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
        // A QVariant compares types such as these by value just if a comparison was registered for
        // them, so they are unpacked and compared by hand.
        if (sent.at(i).userType() == qMetaTypeId<QList<QSharedPointer<Node_JSON> > >()) {
            const auto list = got.at(i).value<QList<QSharedPointer<Node_JSON> > >();
            QCOMPARE(list.size(), 1);
            // The same node object has to arrive, not an equal copy.
            QCOMPARE(list.first().data(), nodes.first().data());
        } else if (sent.at(i).userType() == qMetaTypeId<QSharedPointer<Node_JSON> >()) {
            QCOMPARE(got.at(i).value<QSharedPointer<Node_JSON> >().data(), nodes.first().data());
        } else if (sent.at(i).userType() == qMetaTypeId<ProjectJsonInfo>()) {
            QCOMPARE(got.at(i).value<ProjectJsonInfo>().name, header.name);
            QCOMPARE(m_loader->projectInfo().name, header.name);   // kept as the loader's header
        } else if (sent.at(i).userType() == qMetaTypeId<MaterialType>()) {
            QCOMPARE(got.at(i).value<MaterialType>(), sent.at(i).value<MaterialType>());
        } else {
            QCOMPARE(got.at(i), sent.at(i));
        }
    }
}

// Follows one kept request through its whole life: held back for consent, replaced by a newer one,
// replayed while consent is still needed, replayed with consent, and gone afterwards.
void TestCanvasLoader::requestWaitsForConsentAndReplays()
{
    KLCanvasCommon* loader = m_loader.get();
    QSignalSpy requests(loader, &KLCanvasCommon::sig_parseProjectJson);
    QSignalSpy loading(loader, &KLCanvasCommon::sig_showLoading);
    const QString report = QStringLiteral("{\"entrance\":\"home\"}");

    // Leaving the guide: the page is asked first.
    Common::Instance()->setQuitGuide(true);
    loader->setEncrypt(true);
    loader->editProject(QStringLiteral("cloud/p.json"), QStringLiteral("77"), QStringLiteral("Owl"),
                        ProjectTypeOwnNames);
    // The question goes out with an empty payload, and neither the request nor the overlay follows
    // until there is a replay.
    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("ReplaceCanvas")), QStringList{QString()});
    QCOMPARE(requests.count(), 0);
    QCOMPARE(loading.count(), 0);
    QVERIFY(loader->takeAddFlag());
    QVERIFY(!loader->isEditProject());   // keeps its value
    // The project type and the enciphered flag are not part of what is kept. The type comes from
    // the replay call and the flag from the loader's state at that moment, as the checks on
    // arguments 3 and 5 below show.
    const QVariantMap kept{{"bEditProject", true},
                           {"fileKey", "cloud/p.json"},
                           {"materialId", "77"},
                           {"projectName", "Owl"},
                           {"reportInfo", QString()}};
    QCOMPARE(loader->pendingOpen(), kept);

    // A make request replaces the kept one, report text included.
    loader->makeProject(QStringLiteral("cloud/q.json"), QStringLiteral("78"), QStringLiteral("Hen"),
                        ProjectTypeOwnNames, report);
    QCOMPARE(loader->pendingOpen().value("fileKey").toString(), QStringLiteral("cloud/q.json"));
    QCOMPARE(loader->pendingOpen().value("reportInfo").toString(), report);

    // A replay that still needs consent asks again and keeps the request;
    // replayed as an edit request it carries no report text.
    m_sent->clear();
    // False replays as an edit request, true as a make request, whatever the kept request was. An
    // edit request has no report text, so the held-back replay stores it again with an empty one.
    loader->reopenLastProject(false, ProjectTypeOwnNames);
    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("ReplaceCanvas")), QStringList{QString()});
    QCOMPARE(loader->pendingOpen().value("fileKey").toString(), QStringLiteral("cloud/q.json"));
    QCOMPARE(loader->pendingOpen().value("reportInfo").toString(), QString());
    QCOMPARE(requests.count(), 0);
    // Asks anew, because the replay above wiped the report text that the last replay is expected
    // to carry.
    loader->makeProject(QStringLiteral("cloud/q.json"), QStringLiteral("78"), QStringLiteral("Hen"),
                        ProjectTypeOwnNames, report);

    // With consent no longer needed the replay loads, as a make request here.
    Common::Instance()->setQuitGuide(false);
    // The type 4 is passed here and must appear in the request, which shows that it is taken from
    // this call.
    loader->reopenLastProject(true, static_cast<ProjectType>(4));
    QCOMPARE(requests.count(), 1);
    QCOMPARE(loading.count(), 1);
    const QList<QVariant> args = requests.first();
    QCOMPARE(args.at(0).toString(), QStringLiteral("cloud/q.json"));
    QCOMPARE(args.at(1).toString(), QStringLiteral("78"));
    QCOMPARE(args.at(2).toString(), QStringLiteral("Hen"));
    QCOMPARE(static_cast<int>(args.at(3).value<ProjectType>()), 4);
    QCOMPARE(args.at(4).toString(), report);
    QCOMPARE(args.at(5).toBool(), true);   // the current enciphered flag
    QVERIFY(!loader->isEditProject());
    // A replay that loads uses the kept request up, so a second one finds nothing and the count
    // below stays at 1.
    QVERIFY(loader->pendingOpen().isEmpty());

    // Nothing is left to replay.
    loader->reopenLastProject(false, ProjectTypeOwnNames);
    QCOMPARE(requests.count(), 1);
}

// Both forms of replay return before they touch anything: no request, no message to the page and
// not even the add flag, which a request sets also when it is held back.
void TestCanvasLoader::replayWithNothingWaitingDoesNothing()
{
    QSignalSpy requests(m_loader.get(), &KLCanvasCommon::sig_parseProjectJson);
    QSignalSpy projects(m_loader.get(), &KLCanvasCommon::sigProjectDatas);
    m_loader->reopenLastProject(true, ProjectTypeOwnNames);
    m_loader->reopenLastProject(false, ProjectTypeOwnNames);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(projects.count(), 0);
    QCOMPARE(m_sent->count(), 0);
    QVERIFY(!m_loader->takeAddFlag());
}

// A path is opened from disk just if it names an existing file that really lies in the current
// account's folder. Each refused row breaks one part of that; what is refused goes the usual way
// as a download request.
void TestCanvasLoader::projectPathOpensLocallyOnlyInsideTheAccountFolder_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("where");   // how the path is made, see the test
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("local");

    QTest::newRow("public folder, plain") << "" << "inside" << false << true;
    QTest::newRow("public folder, enciphered") << "" << "inside" << true << true;
    QTest::newRow("account folder") << "ann@example.com" << "inside" << true << true;
    QTest::newRow("another account's folder") << "ann@example.com" << "public" << false << false;
    QTest::newRow("file elsewhere") << "" << "elsewhere" << false << false;
    // With account "ann" the path becomes ".../ann2/p.json", which begins with the folder's text
    // ".../ann". A plain prefix comparison without the separator would let it in.
    QTest::newRow("folder whose name starts alike") << "ann" << "prefixed" << false << false;
    QTest::newRow("climbs out with ..") << "" << "climbing" << false << false;
    // By its text the path lies in the folder; just resolving the link shows that the file is
    // outside.
    QTest::newRow("link inside pointing out") << "" << "link" << false << false;
    QTest::newRow("the folder itself") << "" << "folder" << false << false;
    QTest::newRow("missing file in the folder") << "" << "missing" << false << false;
}

// Builds the path for the row, makes sure that the file is there where it should be, then sends a
// make request and follows either the download or the local branch.
void TestCanvasLoader::projectPathOpensLocallyOnlyInsideTheAccountFolder()
{
    QFETCH(QString, account);
    QFETCH(QString, where);
    QFETCH(bool, encrypted);
    QFETCH(bool, local);
    signIn(account);
    const QString folder = KLCanvasCommon::projectFileFolder();
    QVERIFY(folder.startsWith(FileUtil::getAppdataDir()));
    QVERIFY(folder.endsWith(LocalProjectDb::accountFolderName(account)));
    // All account folders share one parent, so the public one is a sibling. Without an account the
    // folder is already the public one.
    const QString publicFolder = QFileInfo(folder).path() + QStringLiteral("/public");
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());

    const QByteArray plain = projectDocument(QStringLiteral("Part A"));
    const QByteArray stored = encrypted ? encipherProject(plain) : plain;
    QString path;
    if (where == QLatin1String("inside")) {
        path = folder + QStringLiteral("/project_save_2026-01-01 10-00-00.json");
    } else if (where == QLatin1String("public")) {
        path = publicFolder + QStringLiteral("/p.json");
    } else if (where == QLatin1String("elsewhere")) {
        path = elsewhere.filePath(QStringLiteral("p.json"));
    } else if (where == QLatin1String("prefixed")) {
        QVERIFY(QDir().mkpath(folder));
        path = folder + QStringLiteral("2/p.json");
    } else if (where == QLatin1String("climbing")) {
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("p.json")), stored));
        QVERIFY(QDir().mkpath(folder));
        // Joins the folder with a relative way out of it, so the text starts with the folder while
        // the file is elsewhere. The check that follows makes sure that the path does climb.
        path = folder + QLatin1Char('/') + QDir(folder).relativeFilePath(elsewhere.filePath(QStringLiteral("p.json")));
        QVERIFY(path.contains(QLatin1String("/../")));
    } else if (where == QLatin1String("link")) {
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("p.json")), stored));
        QVERIFY(QDir().mkpath(folder));
        path = folder + QStringLiteral("/link.json");
        // QFile::link() does not replace an existing file, so one left from an earlier run has to
        // go first.
        QFile::remove(path);
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("p.json")), path));
    } else if (where == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(folder));
        path = folder;
    } else {
        path = folder + QStringLiteral("/gone.json");
        QFile::remove(path);
    }
    if (where == QLatin1String("inside") || where == QLatin1String("public") || where == QLatin1String("elsewhere")
        || where == QLatin1String("prefixed"))
        QVERIFY(writeFile(path, stored));
    // The file must exist in the refused rows too; otherwise they would pass for its absence and
    // prove nothing about its place. The two rows about a missing file and the folder itself are
    // the exceptions.
    if (where != QLatin1String("missing") && where != QLatin1String("folder"))
        QVERIFY(QFile::exists(path));

    KLCanvasCommon* loader = m_loader.get();
    QSignalSpy loading(loader, &KLCanvasCommon::sig_showLoading);
    QSignalSpy hidden(loader, &KLCanvasCommon::sig_hideLoading);
    QSignalSpy requests(loader, &KLCanvasCommon::sig_parseProjectJson);
    QSignalSpy projects(loader, &KLCanvasCommon::sigProjectDatas);
    QSignalSpy names(loader, &KLCanvasCommon::projectNameModified);
    const QString report = QStringLiteral("{\"entryType\":\"home\",\"first_entry\":\"list\"}");
    loader->setEncrypt(encrypted);
    loader->makeProject(path, QStringLiteral("501"), QStringLiteral("Mine"), ProjectTypeOwnNames, report);

    // The path is passed on unchanged as the storage key, together with the report text and the
    // enciphered flag.
    if (!local) {
        QCOMPARE(loading.count(), 1);
        QCOMPARE(projects.count(), 0);
        QCOMPARE(requests.count(), 1);
        const QList<QVariant> args = requests.first();
        QCOMPARE(args.at(0).toString(), path);
        QCOMPARE(args.at(1).toString(), QStringLiteral("501"));
        QCOMPARE(args.at(2).toString(), QStringLiteral("Mine"));
        QCOMPARE(args.at(3).value<ProjectType>(), ProjectTypeOwnNames);
        QCOMPARE(args.at(4).toString(), report);
        QCOMPARE(args.at(5).toBool(), encrypted);
        return;
    }
    // Read and parsed by the worker, with the overlay and no download request.
    QCOMPARE(loading.count(), 1);
    QCOMPARE(requests.count(), 0);
    // Nothing has arrived when the call returns, so the read is not done on the calling thread;
    // the wait below then lets the worker's answer in.
    QCOMPARE(projects.count(), 0);
    QTRY_COMPARE(projects.count(), 1);
    QCOMPARE(hidden.count(), 1);   // the overlay covered the read only
    const QList<QSharedPointer<Node_JSON> > nodes = projects.first().at(0).value<QList<QSharedPointer<Node_JSON> > >();
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(nodes.first()->name, QStringLiteral("Part A"));   // names from the document
    const ProjectJsonInfo header = projects.first().at(1).value<ProjectJsonInfo>();
    // The header is put together from three sources: name and id from the request, view position
    // and scale from the document, entryType and firstEntry from the report text, where the latter
    // is spelled "first_entry".
    QCOMPARE(header.name, QStringLiteral("Mine"));
    QCOMPARE(header.projectId, QStringLiteral("501"));
    QCOMPARE(header.viewStartX, 12);
    QCOMPARE(header.viewStartY, 34);
    QCOMPARE(header.canvasScale, 1.5f);
    QCOMPARE(header.entryType, QStringLiteral("home"));
    QCOMPARE(header.firstEntry, QStringLiteral("list"));
    QCOMPARE(projects.first().at(2).toBool(), false);   // a make request
    QCOMPARE(loader->projectInfo().projectId, QStringLiteral("501"));
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.first().at(0).toString(), QStringLiteral("Mine"));
    QCOMPARE(names.first().at(1).toString(), QStringLiteral("501"));
}

// Covers text that does not parse, a root of the wrong kind, an empty file, and the enciphered
// flag set wrongly in both directions. In the last row each group opens three levels, so 5000 of
// them make 15000 below the outer two; the reader must refuse this and not run out of stack.
void TestCanvasLoader::malformedLocalProjectReportsAFailure_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("encrypted");

    QTest::newRow("not JSON") << QByteArray("{\"contents\": [") << false;
    QTest::newRow("an array") << QByteArray("[]") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("plain text read as enciphered") << projectDocument("x") << true;
    QTest::newRow("enciphered read as plain") << encipherProject(projectDocument("x")) << false;
    QTest::newRow("groups nested past the bound")
        << QByteArray("{\"contents\":[") + QByteArray("{\"type\":\"Group\",\"groupInfo\":{\"contents\":[").repeated(5000)
               + QByteArray("]}}").repeated(5000) + "]}"
        << false;
}

void TestCanvasLoader::malformedLocalProjectReportsAFailure()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, encrypted);
    const QString path = KLCanvasCommon::projectFileFolder() + QStringLiteral("/broken.json");
    QVERIFY(writeFile(path, stored));
    // A header kept from an earlier project stays as it was.
    const QString earlier = KLCanvasCommon::projectFileFolder() + QStringLiteral("/earlier.json");
    QVERIFY(writeFile(earlier, projectDocument(QStringLiteral("ok"))));
    // Opened first so that the loader has a header to lose. The file is plain, which matches the
    // enciphered flag of a new loader.
    m_loader->editProject(earlier, QStringLiteral("1"), QStringLiteral("Earlier"), ProjectTypeOwnNames);
    QTRY_COMPARE(m_loader->projectInfo().name, QStringLiteral("Earlier"));
    // Drops what the first project sent. The spies below are also made after it has finished, so
    // the counts belong to the broken file alone.
    m_sent->clear();

    QSignalSpy hidden(m_loader.get(), &KLCanvasCommon::sig_hideLoading);
    QSignalSpy projects(m_loader.get(), &KLCanvasCommon::sigProjectDatas);
    QSignalSpy names(m_loader.get(), &KLCanvasCommon::projectNameModified);
    m_loader->setEncrypt(encrypted);
    m_loader->editProject(path, QStringLiteral("2"), QStringLiteral("Broken"), ProjectTypeOwnNames);
    QTRY_COMPARE(hidden.count(), 1);
    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("resLoadstate")), QStringList{"0"});
    QCOMPARE(projects.count(), 0);
    QCOMPARE(names.count(), 0);
    // A header taken over before the parse succeeded would show "Broken" here.
    QCOMPARE(m_loader->projectInfo().name, QStringLiteral("Earlier"));
}

// "read" counts the elements that reach the canvas and "held" those the file contains, unusable
// ones included. With -1 the project is refused as a whole; when read is less than held it opens
// and the loss is reported.
void TestCanvasLoader::damagedLocalProjectSaysSoAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<int>("read");   // elements read, -1: the project is refused
    QTest::addColumn<int>("held");

    const QByteArray two = QJsonDocument(QJsonObject{{"contents", QJsonArray{QJsonObject{{"type", "Shape"}, {"name", "a"}},
                                                                             QJsonObject{{"type", "Text"},
                                                                                         {"name", "b"}}}}})
                               .toJson(QJsonDocument::Compact);
    const QByteArray sealed = encipherProject(two);
    QTest::newRow("truncated") << sealed.left(sealed.size() / 2) << true << -1 << 0;
    // Changes eight Base64 characters and leaves the last four, which may hold '=' padding, so the
    // text stays valid Base64 of the same length. The changed characters stand for 6 bytes within
    // the last 16-byte cipher block, so the damage appears just on deciphering.
    QByteArray flipped = sealed;
    for (int i = flipped.size() - 12; i < flipped.size() - 4; ++i)
        flipped[i] = flipped[i] == 'A' ? 'B' : 'A';
    QTest::newRow("flipped bytes in the cipher") << flipped << true << -1 << 0;
    QByteArray flippedPlain = two;
    // Turns the opening '{' (0x7B) into 'z' (0x7A), after which the text is no longer JSON.
    flippedPlain[0] = char(flippedPlain[0] ^ 0x01);
    QTest::newRow("flipped bits in the text") << flippedPlain << false << -1 << 0;
    QTest::newRow("contents is an object")
        << QByteArray("{\"contents\":{\"type\":\"Shape\",\"name\":\"a\"}}") << false << 0 << 1;
    // The first element has a number for its type and is left out, the second is read: 1 of 2.
    QTest::newRow("element type is a number")
        << QByteArray("{\"contents\":[{\"type\":7,\"name\":\"a\"},{\"type\":\"Shape\",\"name\":\"b\"}]}") << false
        << 1 << 2;
    // The group itself is read and counts 1; its unusable contents and the bare 5 beside it count
    // 1 each among the held: 1 of 3.
    QTest::newRow("group contents of the wrong type")
        << encipherProject("{\"contents\":[{\"type\":\"Group\",\"groupInfo\":{\"contents\":\"x\"}},5]}") << true << 1
        << 3;
    QTest::newRow("nested 100000 deep")
        << QByteArray("{\"contents\":") + QByteArray(100000, '[') + QByteArray(100000, ']') + "}" << false << -1 << 0;
    // read and refused by its size before a byte of it is read (see the test)
    QTest::newRow("500 MB string field") << QByteArray("{\"contents\":[{\"type\":\"Shape\",\"name\":\"") << false << -1
                                         << 0;
    // names are data: nothing is read or written through them
    QTest::newRow("resource names leaving the folder")
        << QJsonDocument(QJsonObject{{"contents",
                                      QJsonArray{QJsonObject{{"type", "Image"},
                                                             {"imageInfo", QJsonObject{{"srcImage", "../../../../../x.png"}}}},
                                                 QJsonObject{{"type", "Image"},
                                                             {"imageInfo", QJsonObject{{"href", "/etc/passwd"}}}},
                                                 QJsonObject{{"type", "Text"},
                                                             {"textInfo", QJsonObject{{"fontId", "../../1"},
                                                                                      {"fontName", "/tmp/../x"},
                                                                                      {"text", "t"}}}}}}})
               .toJson(QJsonDocument::Compact)
        << false << 3 << 3;
}

// Opens one damaged file, checks what is reported, then compares the files with their state
// before. A sound project opened afterwards shows that the loader and its worker are still usable.
void TestCanvasLoader::damagedLocalProjectSaysSoAndChangesNothing()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, encrypted);
    QFETCH(int, read);
    QFETCH(int, held);
    const QString folder = KLCanvasCommon::projectFileFolder();
    const QString path = folder + QStringLiteral("/project_save_damaged.json");
    QVERIFY(writeFile(path, stored));
    if (QByteArray(QTest::currentDataTag()) == "500 MB string field") {
        // a sparse file: the string runs on past the bound without being written
        QFile file(path);
        QVERIFY(file.resize(500LL * 1024 * 1024));
        // Guards the row itself: if the bound were raised above 500 MB, the refusal would no
        // longer be due to the size.
        QVERIFY(file.size() > KLCanvasCommon::kMaxProjectFileBytes);
    }
    const QString good = folder + QStringLiteral("/project_save_good.json");
    QVERIFY(writeFile(good, encipherProject(projectDocument(QStringLiteral("fine")))));
    const qint64 sizeBefore = QFileInfo(path).size();
    // Files of 1 MB and more are compared by size alone, which spares the test from reading 500 MB
    // twice.
    const QByteArray before = sizeBefore < 1024 * 1024 ? fileBytes(path) : QByteArray();
    // Taken after both project files are written, so every later difference is the loader's doing.
    const QStringList filesBefore = filesUnderRoot();

    QSignalSpy projects(m_loader.get(), &KLCanvasCommon::sigProjectDatas);
    QSignalSpy partly(m_loader.get(), &KLCanvasCommon::projectPartlyRead);
    QSignalSpy unreadable(m_loader.get(), &KLCanvasCommon::projectUnreadable);
    QSignalSpy hidden(m_loader.get(), &KLCanvasCommon::sig_hideLoading);
    m_loader->setEncrypt(encrypted);
    m_loader->editProject(path, QStringLiteral("7"), QStringLiteral("Damaged"), ProjectTypeOwnNames);
    // Ends on either outcome. The sum must be exactly 1, so a project that was both delivered and
    // called unreadable would fail here.
    QTRY_VERIFY(projects.count() + unreadable.count() == 1);
    if (read < 0) {
        QCOMPARE(projects.count(), 0);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(unreadable.first().at(0).toString(), QString());   // no earlier copy to offer
        QCOMPARE(sentPayloads(*m_sent, QStringLiteral("resLoadstate")), QStringList{"0"});
    } else {
        const auto nodes = projects.first().at(0).value<QList<QSharedPointer<Node_JSON> > >();
        QCOMPARE(nodes.size(), read);
        // The report about lost elements must be there by the time the project is delivered, and
        // stay away when all were read.
        QCOMPARE(partly.count(), read < held ? 1 : 0);
        if (read < held) {
            QCOMPARE(partly.first().at(1).toInt(), read);
            QCOMPARE(partly.first().at(2).toInt(), held);
        }
    }
    // the damaged file is as it was and nothing else changed
    QCOMPARE(QFileInfo(path).size(), sizeBefore);
    if (sizeBefore < 1024 * 1024)
        QCOMPARE(fileBytes(path), before);
    QCOMPARE(filesUnderRoot(), filesBefore);

    // another project still opens
    projects.clear();
    // The sound file is enciphered whatever the row was, so the flag has to be set again.
    m_loader->setEncrypt(true);
    m_loader->editProject(good, QStringLiteral("8"), QStringLiteral("Good"), ProjectTypeOwnNames);
    QTRY_COMPARE(projects.count(), 1);
    const auto nodes = projects.first().at(0).value<QList<QSharedPointer<Node_JSON> > >();
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(nodes.first()->name, QStringLiteral("fine"));
    QVERIFY(QFile::remove(path));
}

// When a file cannot be read, the loader finds the path of its earlier copy in the database row
// and offers it. openPreviousCopy() then repeats the failed request with that file.
void TestCanvasLoader::unreadableProjectOffersItsPreviousCopy()
{
    signIn(QString());
    const QString folder = KLCanvasCommon::projectFileFolder();
    const QString broken = folder + QStringLiteral("/project_save_broken.json");
    const QString earlier = folder + QStringLiteral("/project_save_earlier.json");
    // 40 Base64 characters are 30 bytes, not a whole number of 16-byte cipher blocks, so the file
    // cannot be deciphered.
    QVERIFY(writeFile(broken, encipherProject(projectDocument(QStringLiteral("new"))).left(40)));
    QVERIFY(writeFile(earlier, encipherProject(projectDocument(QStringLiteral("earlier")))));
    QVERIFY(QDir().mkpath(LocalProjectDb::accountFolder()));
    QVERIFY(insertLocalRow(LocalProjectDb::databasePath(), broken));
    {
        // The block ends the operator's life before the loader works with the same database.
        CProjectSqliteOperator db(LocalProjectDb::databasePath());
        QVERIFY(db.openDb());
        // The UPDATE below names previousFilePath, so the column has to be there first.
        QVERIFY(db.ensurePreviousFileColumn(CProjectSqliteOperator::kLocalTable));
        QSqlQuery query(QSqlDatabase::database());
        query.prepare(QStringLiteral("UPDATE project_local SET previousFilePath=:earlier WHERE jsonFilePath=:broken"));
        query.bindValue(QStringLiteral(":earlier"), earlier);
        query.bindValue(QStringLiteral(":broken"), broken);
        QVERIFY(query.exec());
    }
    QVERIFY(!m_loader->openPreviousCopy());   // nothing offered yet

    QSignalSpy unreadable(m_loader.get(), &KLCanvasCommon::projectUnreadable);
    QSignalSpy projects(m_loader.get(), &KLCanvasCommon::sigProjectDatas);
    QSignalSpy names(m_loader.get(), &KLCanvasCommon::projectNameModified);
    m_loader->setEncrypt(true);
    m_loader->makeProject(broken, QStringLiteral("12"), QStringLiteral("Card"), ProjectTypeOwnNames,
                          QStringLiteral("{\"entryType\":\"home\"}"));
    QTRY_COMPARE(unreadable.count(), 1);
    // The offer is the path from the row, and no project is delivered until the user's side asks
    // for the copy.
    QCOMPARE(unreadable.first().at(0).toString(), earlier);
    QCOMPARE(projects.count(), 0);

    // The copy is enciphered, so it would be unreadable if the loader went by this new value. The
    // flag must have been kept with the failed request.
    m_loader->setEncrypt(false);   // the copy is read as the failed request was
    QVERIFY(m_loader->openPreviousCopy());
    QTRY_COMPARE(projects.count(), 1);
    const auto nodes = projects.first().at(0).value<QList<QSharedPointer<Node_JSON> > >();
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(nodes.first()->name, QStringLiteral("earlier"));
    const ProjectJsonInfo header = projects.first().at(1).value<ProjectJsonInfo>();
    // Name, id and entry type are those of the failed request, so the earlier copy opens as the
    // same project "Card" with id 12.
    QCOMPARE(header.name, QStringLiteral("Card"));
    QCOMPARE(header.projectId, QStringLiteral("12"));
    QCOMPARE(header.entryType, QStringLiteral("home"));
    QCOMPARE(projects.first().at(2).toBool(), false);   // still a make request
    QCOMPARE(names.last().at(1).toString(), QStringLiteral("12"));
    // offered once
    QVERIFY(!m_loader->openPreviousCopy());
}

// Both lists are files named by list, machine and account, so a change of machine or account
// changes the file without any reload. Reading a list that was never written gives empty text, not
// an error.
void TestCanvasLoader::materialListsFollowMachineAndAccount()
{
    KLCanvasCommon* loader = m_loader.get();
    // Nothing written yet: empty text.
    QCOMPARE(loader->getCustomMater(), QString());
    QCOMPARE(loader->getRecentlyMater(), QString());
    // The folder is there although no list has been written yet.
    QVERIFY(FileUtil::isDirExist(FileUtil::getAppdataDir() + QStringLiteral("/material")));

    // The dash and the superscript two are outside ASCII, so the byte comparison below does check
    // the encoding.
    const QString custom = QStringLiteral("[{\"id\":1,\"name\":\"Karton – 300 g/m²\"}]");
    loader->setCustomMater(custom);
    loader->setRecentlyMater(QStringLiteral("[2]"));
    QCOMPARE(loader->getCustomMater(), custom);
    QCOMPARE(loader->getRecentlyMater(), QStringLiteral("[2]"));
    // Without an account the last part is empty, but its underscore stays:
    // "customMater_M916_.json".
    QCOMPARE(KLCanvasCommon::materialFilePath(QStringLiteral("customMater")),
             QDir(FileUtil::getAppdataDir() + QStringLiteral("/material")).filePath("customMater_M916_.json"));
    // exactly the page's text, as UTF-8, with no envelope
    QFile file(KLCanvasCommon::materialFilePath(QStringLiteral("customMater")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), custom.toUtf8());
    file.close();

    // A shorter list replaces a longer one whole.
    loader->setCustomMater(QStringLiteral("[]"));
    QCOMPARE(loader->getCustomMater(), QStringLiteral("[]"));

    // Another machine model has lists of its own.
    useMachine(QStringLiteral("M1010"));
    QCOMPARE(loader->getCustomMater(), QString());
    loader->setCustomMater(QStringLiteral("[3]"));
    useMachine(QStringLiteral("M916"));
    // The first machine's list is as it was left, untouched by what was written for the other.
    QCOMPARE(loader->getCustomMater(), QStringLiteral("[]"));

    // So has another account.
    signIn(QStringLiteral("bob@example.com"));
    QCOMPARE(loader->getCustomMater(), QString());
    QVERIFY(KLCanvasCommon::materialFilePath(QStringLiteral("recentlyMater"))
                .endsWith(QStringLiteral("/recentlyMater_M916_bob@example.com.json")));
}

// Model code and account are percent-encoded in the file name: '/' becomes "%2F" and "Ł" its two
// UTF-8 bytes "%C5%81", while dots stay. Without its separators ".." is plain text and cannot lead
// out of the folder.
void TestCanvasLoader::materialListNamesStayInTheFolder_data()
{
    QTest::addColumn<QString>("modelCode");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("plain") << "M916" << "ann" << "customMater_M916_ann.json";
    QTest::newRow("slashes in the account") << "M916" << "../../etc/x" << "customMater_M916_..%2F..%2Fetc%2Fx.json";
    QTest::newRow("separator in the model code") << "M9/../16" << "" << "customMater_M9%2F..%2F16_.json";
    QTest::newRow("non-ASCII account") << "M916" << "Łukasz" << "customMater_M916_%C5%81ukasz.json";
}

void TestCanvasLoader::materialListNamesStayInTheFolder()
{
    QFETCH(QString, modelCode);
    QFETCH(QString, account);
    QFETCH(QString, fileName);
    useMachine(modelCode);
    signIn(account);
    const QString path = KLCanvasCommon::materialFilePath(QStringLiteral("customMater"));
    QCOMPARE(QFileInfo(path).fileName(), fileName);
    // Had a slash survived, part of the account or model code would show up here as a folder.
    QCOMPARE(QFileInfo(path).path(), FileUtil::getAppdataDir() + QStringLiteral("/material"));
    m_loader->setCustomMater(QStringLiteral("[1]"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_loader->getCustomMater(), QStringLiteral("[1]"));
}

void TestCanvasLoader::oversizedMaterialListKeepsTheLastOne()
{
    m_loader->setRecentlyMater(QStringLiteral("[1,2]"));
    // One character over the bound. 'x' takes one byte in UTF-8, so the byte count is the bound
    // plus 1 as well. The list is refused as a whole and the file written before stays.
    m_loader->setRecentlyMater(QString(int(KLCanvasCommon::kMaxMaterialFileBytes) + 1, QLatin1Char('x')));
    QCOMPARE(m_loader->getRecentlyMater(), QStringLiteral("[1,2]"));

    // A file grown past the bound elsewhere is not read into memory.
    QFile file(KLCanvasCommon::materialFilePath(QStringLiteral("recentlyMater")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Grows the file behind the loader's back, since setRecentlyMater() would not write it.
    // Reading must then give empty text.
    QVERIFY(file.resize(KLCanvasCommon::kMaxMaterialFileBytes + 1));
    file.close();
    QCOMPARE(m_loader->getRecentlyMater(), QString());
}

// Without an account the rows live in the "public" database. Two rows are inserted so that a
// delete that takes too much is noticed as well.
void TestCanvasLoader::deletingALocalRowWithoutAccountUsesPublic()
{
    signIn(QString());
    const QString folder = FileUtil::getAppdataDir() + QStringLiteral("/project/db/public");
    QVERIFY(QDir().mkpath(folder));
    const QString dbPath = folder + QStringLiteral("/Ferrow_Project.db");
    QCOMPARE(LocalProjectDb::databasePath(), dbPath);
    QVERIFY(insertLocalRow(dbPath, QStringLiteral("/p/keep.json")));
    QVERIFY(insertLocalRow(dbPath, QStringLiteral("/p/drop.json")));
    // The id is assigned by the database, so it is looked up by the file path.
    const QString dropId = localRowId(dbPath, QStringLiteral("/p/drop.json"));
    QVERIFY(!dropId.isEmpty());

    // A signed-in account's folder is another one: nothing happens there.
    signIn(QStringLiteral("ann@example.com"));
    // The id exists in the public database but not for this account, so the row must still be
    // there afterwards.
    m_loader->deleteLocalProject(dropId);
    QCOMPARE(localRowId(dbPath, QStringLiteral("/p/drop.json")), dropId);

    signIn(QString());
    // Put into the statement as text, this would match both rows. Bound as a value it equals no
    // id, so nothing is deleted.
    m_loader->deleteLocalProject(QStringLiteral("1 OR 1=1"));   // bound, never read as SQL
    QCOMPARE(localRowId(dbPath, QStringLiteral("/p/drop.json")), dropId);
    m_loader->deleteLocalProject(dropId);
    QCOMPARE(localRowId(dbPath, QStringLiteral("/p/drop.json")), QString());
    QVERIFY(!localRowId(dbPath, QStringLiteral("/p/keep.json")).isEmpty());
}

// Opening an SQLite database creates the file when it is absent, so the loader has to look for the
// folder before it opens anything.
void TestCanvasLoader::deletingWithoutAFolderCreatesNothing()
{
    signIn(QStringLiteral("nobody-here"));
    const QString folder = LocalProjectDb::accountFolder();
    // The account name is used by no other test here; a folder already present would make the last
    // check meaningless.
    QVERIFY(!QFileInfo::exists(folder));
    m_loader->deleteLocalProject(QStringLiteral("1"));
    QVERIFY(!QFileInfo::exists(folder));
}

// The height is the window's less 80, at most 650: 606 gives 526, 729 gives 649, and 800 gives 650
// instead of 720. The type is 0 up to a window height of 606 and 1 from 607.
void TestCanvasLoader::padSettingFollowsTheWindowHeight_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("height");

    QTest::newRow("606") << 606 << 0 << 526;
    QTest::newRow("607") << 607 << 1 << 527;
    QTest::newRow("800") << 800 << 1 << 650;
    QTest::newRow("500") << 500 << 0 << 420;
    QTest::newRow("730: just under the cap") << 729 << 1 << 649;
}

void TestCanvasLoader::padSettingFollowsTheWindowHeight()
{
    QFETCH(int, windowHeight);
    QFETCH(int, type);
    QFETCH(int, height);
    Common::Instance()->setGuideing(true);
    KLHttp::setI18nName(QStringLiteral("de-DE"));
    // The caller's "width" and "type" are given odd values on purpose: they must be overwritten,
    // while "data" passes through.
    const QString text = KLCanvasCommon::padSettingJson(
        QJsonObject{{"data", QJsonArray{1, 2}}, {"width", 1}, {"type", "old"}}, QSize(1200, windowHeight));
    QVERIFY(text.contains(QLatin1String("\n    \"")));   // indented
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    // The default of -1 keeps an absent or non-numeric type apart from a real 0.
    QCOMPARE(json.value("type").toInt(-1), type);
    QCOMPARE(json.value("height").toInt(), height);
    QCOMPARE(json.value("width").toInt(), 450);
    QCOMPARE(json.value("isGuide").toBool(), true);
    QCOMPARE(json.value("curMachine").toString(), Common::Instance()->currentMachineType());
    QCOMPARE(json.value("I18nName").toString(), QStringLiteral("de-DE"));
    QCOMPARE(json.value("data").toArray(), (QJsonArray{1, 2}));   // the caller's members stay
}

// With no main window the size counts as zero, so the type is 0 and the height 0 - 80 = -80. The
// value is passed on as it is, not clamped, and the caller's members are kept here too.
void TestCanvasLoader::padSettingWithoutWindowCountsZeroSize()
{
    QSignalSpy shown(m_loader.get(), &KLCanvasCommon::sig_showPadSetting);
    m_loader->showPadSetting(QJsonObject{{"hasprint", true}});
    QCOMPARE(shown.count(), 1);
    const QJsonObject json = QJsonDocument::fromJson(shown.first().at(0).toString().toUtf8()).object();
    QCOMPARE(json.value("type").toInt(-1), 0);
    QCOMPARE(json.value("height").toInt(), -80);
    QCOMPARE(json.value("hasprint").toBool(), true);
}

// Plain relays from the page's calls to signals for the windows. The project call is made twice to
// show that repeated requests are not merged.
void TestCanvasLoader::pageRequestsAreRelayed()
{
    QSignalSpy svg(m_loader.get(), &KLCanvasCommon::sig_loadSVGFile);
    QSignalSpy phrase(m_loader.get(), &KLCanvasCommon::sig_showUploadPhraseWindows);
    QSignalSpy project(m_loader.get(), &KLCanvasCommon::sig_showUploadProjectWindows);
    m_loader->loadSVGFile();
    m_loader->showUploadPhraseWindows();
    m_loader->showUploadProjectWindows();
    m_loader->showUploadProjectWindows();
    QCOMPARE(svg.count(), 1);
    QCOMPARE(phrase.count(), 1);
    QCOMPARE(project.count(), 2);
}

// Supplies the program's main(). The class is declared in this .cpp with Q_OBJECT, so its moc
// output is included after it.
FERROW_TEST_MAIN(TestCanvasLoader)
#include "tst_canvasloader.moc"
