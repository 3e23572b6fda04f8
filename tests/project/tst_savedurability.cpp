// Saves that survive and clean up, on real files and a real SQLite database:
// a project saved many times keeps its file and the one before it, deleting
// a project deletes its files, files no row names are removed with the
// project list, failed writes leave nothing behind, and a copy of this
// program that saves and autosaves through the program's own save code is
// killed at random moments: the last save always opens whole.

#include "testmain.h"

#include "canvasautosave.h"
#include "cprojectsqliteoperator.h"
#include "klcanvascommon.h"
#include "klcanvasparsethread.h"
#include "localprojectdb.h"
#include "localprojectstore.h"
#include "projectjsonreader.h"
#include "svgcodes.h"

#include "fileutil.h"
#include "klaccountmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QString kProjectName = QStringLiteral("Durable");

bool isChild()
{
    return qEnvironmentVariableIsSet("FERROW_SAVE_CHILD");
}

// A canvas of one shape whose name carries the version.
QList<ELEMENT_DATA> canvasOf(int version)
{
    ELEMENT_DATA element;
    element.type = qint16(SVG_ELEM_PATH);
    element.attributes.insert(QStringLiteral("name"), QStringLiteral("v%1").arg(version));
    // an outline of some bulk, so a write takes long enough to be cut in the middle
    QPainterPath outline(QPointF(10, 20));
    for (int i = 1; i < 8000; ++i)
        outline.lineTo(10 + i % 97, 20 + (i * 7 + version) % 89);
    outline.closeSubpath();
    element.outlinePath = outline;
    element.rotateCenter = QPointF(25, 40);
    return {element};
}

// One local save the way the canvas manager makes it: the worker's file,
// then the row.
bool saveVersion(ProjectSaveInfo& info, int version)
{
    ProjectSaveCapture capture;
    capture.viewStart = QPoint(3, 4);
    capture.canvasScale = 1.0;
    capture.elements = canvasOf(version);
    capture.thumbnailSide = 8;   // an empty scene: a blank picture
    capture.name = kProjectName;
    capture.accountFolder = LocalProjectDb::accountFolderName(LocalProjectDb::currentAccount());
    const SaveProjectWorkerResult result = LocalProjectStore::writeProject(capture);
    if (!result.ok)
        return false;
    info.projectName = kProjectName;
    info.jsonFilePath = result.jsonFilePath;
    info.thumbnail = result.thumbnail;
    return LocalProjectStore::saveLocalRow(info);
}

// The version a project file holds; -1 when it does not read whole.
int versionOfFile(const QString& path, bool designWindow = false)
{
    QByteArray bytes;
    QString reason;
    if (!KLCanvasParseThread::readLocalProjectFile(path, true, bytes, reason))
        return -1;
    ProjectJsonInfo header;
    NodeList nodes;
    ProjectReadReport report;
    const ProjectReadOptions options =
        designWindow ? ProjectReadOptions::designWindow() : ProjectReadOptions::canvasLoader(QString(), QString());
    if (!ProjectJsonReader(options).readProject(bytes, header, nodes, nullptr, &report) || nodes.size() != 1
        || !report.complete())
        return -1;
    const QString name = nodes.first()->name;
    bool ok = false;
    const int version = name.mid(1).toInt(&ok);
    return name.startsWith(QLatin1Char('v')) && ok ? version : -1;
}

QStringList projectFiles()
{
    return QDir(LocalProjectStore::accountFileFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The rows of the local table as (id, current file, previous file).
QList<QStringList> localRows()
{
    QList<QStringList> out;
    CProjectSqliteOperator db(LocalProjectDb::databasePath());
    if (!db.openDb() || !db.isTableExist(CProjectSqliteOperator::kLocalTable))
        return out;
    db.ensurePreviousFileColumn(CProjectSqliteOperator::kLocalTable);
    QSqlQuery query(QSqlDatabase::database());
    query.exec(QStringLiteral("SELECT projectId, jsonFilePath, previousFilePath FROM project_local ORDER BY projectId"));
    while (query.next())
        out << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    return out;
}

QString keptRowId()
{
    QList<LocalProjectInfo> rows;
    LocalProjectDb::queryLocalProjects(rows);
    for (const LocalProjectInfo& row : rows) {
        if (row.projectName == kProjectName)
            return row.projectId;
    }
    return QString();
}

void clearAccountData()
{
    // the program's connection lets go of the file before it is removed
    const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
    if (QSqlDatabase::contains(connection))
        QSqlDatabase::database(connection, false).close();
    QDir(LocalProjectStore::accountFileFolder()).removeRecursively();
    QDir(LocalProjectDb::accountFolder()).removeRecursively();
    QDir(CanvasAutosave::folderPath()).removeRecursively();
}

} // namespace

class TestSaveDurability : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void sixtySavesKeepTheFileAndTheOneBefore();
    void deletingAProjectDeletesItsFilesOnly();
    void filesNoRowNamesGoWithTheProjectList();
    void failedWritesLeaveNothingBehind_data();
    void failedWritesLeaveNothingBehind();
    void killedAtRandomMomentsTheLastSaveOpensWhole();

    // The copy of this program the kill test starts; skipped otherwise.
    void childSavesUntilKilled();
};

void TestSaveDurability::init()
{
    if (isChild())
        return;
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
    clearAccountData();
}

void TestSaveDurability::sixtySavesKeepTheFileAndTheOneBefore()
{
    if (isChild())
        QSKIP("parent only");
    ProjectSaveInfo info;
    for (int version = 1; version <= 60; ++version) {
        QVERIFY(saveVersion(info, version));
        QVERIFY(projectFiles().size() <= 2);
    }
    const QList<QStringList> rows = localRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0), info.localProjectId);
    QStringList expected{QFileInfo(rows.first().at(1)).fileName(), QFileInfo(rows.first().at(2)).fileName()};
    expected.sort();
    QCOMPARE(projectFiles(), expected);
    QCOMPARE(versionOfFile(rows.first().at(1)), 60);
    QCOMPARE(versionOfFile(rows.first().at(2)), 59);
    QCOMPARE(LocalProjectStore::previousCopyOf(rows.first().at(1)), rows.first().at(2));
}

void TestSaveDurability::deletingAProjectDeletesItsFilesOnly()
{
    if (isChild())
        QSKIP("parent only");
    ProjectSaveInfo first;
    for (int version = 1; version <= 3; ++version)
        QVERIFY(saveVersion(first, version));
    ProjectSaveInfo other;
    QVERIFY(saveVersion(other, 100));
    QVERIFY(saveVersion(other, 101));
    QCOMPARE(projectFiles().size(), 4);

    // a row naming a file outside the folder never deletes it
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("project_save_outside.json"));
    QFile outsideFile(outside);
    QVERIFY(outsideFile.open(QIODevice::WriteOnly));
    outsideFile.write("keep");
    outsideFile.close();
    QString outsideId;
    {
        CProjectSqliteOperator db(LocalProjectDb::databasePath());
        QVERIFY(db.openDb());
        QSqlQuery query(QSqlDatabase::database());
        query.prepare(CProjectSqliteOperator::localInsertSql());
        query.bindValue(QStringLiteral(":projectName"), QStringLiteral("Elsewhere"));
        query.bindValue(QStringLiteral(":imageFileData"), QString(""));
        query.bindValue(QStringLiteral(":jsonFilePath"), outside);
        query.bindValue(QStringLiteral(":updateTime"), QStringLiteral("2026-01-01 10:00:00.000"));
        query.bindValue(QStringLiteral(":isEncrypt"), true);
        QVERIFY(query.exec());
        outsideId = db.queryLocalProjectId(outside);
        QVERIFY(!outsideId.isEmpty());
    }

    KLCanvasCommon loader;
    loader.deleteLocalProject(first.localProjectId);
    QCOMPARE(localRows().size(), 2);
    QCOMPARE(projectFiles().size(), 2);
    QCOMPARE(versionOfFile(localRows().first().at(1)), 101);

    loader.deleteLocalProject(outsideId);
    QCOMPARE(localRows().size(), 1);
    QVERIFY(QFile::exists(outside));
    QCOMPARE(projectFiles().size(), 2);

    loader.deleteLocalProject(other.localProjectId);
    QVERIFY(localRows().isEmpty());
    QVERIFY(projectFiles().isEmpty());
}

void TestSaveDurability::filesNoRowNamesGoWithTheProjectList()
{
    if (isChild())
        QSKIP("parent only");
    ProjectSaveInfo info;
    QVERIFY(saveVersion(info, 1));
    QVERIFY(saveVersion(info, 2));
    const QString folder = LocalProjectStore::accountFileFolder();
    const auto plant = [&](const QString& name) {
        QFile file(folder + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly) && file.write("{\"conte") > 0;
    };
    // what a killed save leaves: a file whose row never came, a temporary file
    QVERIFY(plant(QStringLiteral("project_save_2026-01-01 10-00-00-000_abcdef.json")));
    QVERIFY(plant(QStringLiteral("project_save_2026-01-01 10-00-00-000_abcdef.json.tmp")));
    // a save of this process still on its way, and a file not of the saves
    const QString held = folder + QStringLiteral("/project_save_2026-01-01 10-00-01-000_123456.json");
    QVERIFY(plant(QFileInfo(held).fileName()));
    LocalProjectStore::hold(held);
    QVERIFY(plant(QStringLiteral("notes.txt")));
    // an upload's file, named as typed
    QVERIFY(plant(QStringLiteral("project_save_my card.json")));

    QList<LocalProjectInfo> rows;
    LocalProjectDb::queryLocalProjects(rows);
    QCOMPARE(rows.size(), 1);
    QStringList expected{QFileInfo(localRows().first().at(1)).fileName(),
                         QFileInfo(localRows().first().at(2)).fileName(), QFileInfo(held).fileName(),
                         QStringLiteral("notes.txt"), QStringLiteral("project_save_my card.json")};
    expected.sort();
    QCOMPARE(projectFiles(), expected);

    LocalProjectStore::release(held);
    LocalProjectDb::queryLocalProjects(rows);
    QVERIFY(!QFile::exists(held));
    QCOMPARE(projectFiles().size(), 4);
}

void TestSaveDurability::failedWritesLeaveNothingBehind_data()
{
    QTest::addColumn<QString>("blocker");
    // a file stands where the project folder belongs
    QTest::newRow("folder is a file") << "file";
    // the autosave's target is a folder, so the rename fails after the write
    QTest::newRow("autosave target is a folder") << "autosave";
    // the row of a written file never came
    QTest::newRow("save without its row") << "row";
}

void TestSaveDurability::failedWritesLeaveNothingBehind()
{
    if (isChild())
        QSKIP("parent only");
    QFETCH(QString, blocker);
    ProjectSaveInfo info;
    QVERIFY(saveVersion(info, 1));
    const QStringList before = projectFiles();
    const QString folder = LocalProjectStore::accountFileFolder();
    if (blocker == QLatin1String("file")) {
        const QString blocked = folder + QStringLiteral("/sub");
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(LocalProjectStore::writeNewFile(blocked, QByteArray("text")).isEmpty());
        QVERIFY(file.remove());
    } else if (blocker == QLatin1String("autosave")) {
        QVERIFY(QDir().mkpath(CanvasAutosave::filePath()));
        QVERIFY(!CanvasAutosave::save(QPoint(), 1.0f, canvasOf(1)));
        QVERIFY(!QFile::exists(CanvasAutosave::filePath() + QStringLiteral(".tmp")));
        QVERIFY(QFileInfo(CanvasAutosave::filePath()).isDir());
    } else {
        const QString written = LocalProjectStore::writeNewFile(folder, QByteArray("text"));
        QVERIFY(QFile::exists(written));
        LocalProjectStore::discardFile(written);
        QVERIFY(!QFile::exists(written));
        // a file a row names stays
        LocalProjectStore::discardFile(localRows().first().at(1));
    }
    QCOMPARE(projectFiles(), before);
    QCOMPARE(versionOfFile(localRows().first().at(1)), 1);
}

void TestSaveDurability::killedAtRandomMomentsTheLastSaveOpensWhole()
{
    if (isChild())
        QSKIP("parent only");
    constexpr int kKills = 50;
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo() << "kill moments from seed" << seed;
    QRandomGenerator random(seed);

    int committedLocal = 0;   // the newest save the copies reported as done
    int committedAuto = 0;
    int cycleMs = 0;          // one local save and one autosave, measured on the first copy
    // the first copy measures the save's duration; the kills after it fall at random moments
    for (int kill = 0; kill <= kKills; ++kill) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FERROW_TEST_ROOT"), TestEnv::root());
        env.insert(QStringLiteral("FERROW_SAVE_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("FERROW_SAVE_FROM"), QString::number(committedLocal + 1));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childSavesUntilKilled")});
        QVERIFY(child.waitForStarted());

        int reportedLocal = 0;
        int reportedAuto = 0;
        bool ready = false;
        QByteArray pending;
        const auto readLines = [&] {
            pending += child.readAllStandardOutput();
            int end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end).trimmed();
                pending.remove(0, end + 1);
                if (line == "ready")
                    ready = true;
                else if (line.startsWith("local "))
                    reportedLocal = line.mid(6).toInt();
                else if (line.startsWith("auto "))
                    reportedAuto = line.mid(5).toInt();
            }
        };
        QElapsedTimer started;
        started.start();
        while (!ready && child.state() == QProcess::Running && started.elapsed() < 30000) {
            child.waitForReadyRead(1000);
            readLines();
        }
        QVERIFY2(ready, child.readAllStandardError().constData());

        if (cycleMs == 0) {
            // the first copy measures its own save: three cycles, then the kill
            QElapsedTimer timer;
            timer.start();
            const int from = committedLocal;
            while (reportedAuto < from + 3 && child.state() == QProcess::Running && timer.elapsed() < 30000) {
                child.waitForReadyRead(1000);
                readLines();
            }
            QVERIFY(reportedAuto >= from + 3);
            cycleMs = qMax(1, int(timer.elapsed() / 3));
            qInfo() << "one save and autosave take about" << cycleMs << "ms";
        } else {
            // a random moment within two cycles of the copy being ready
            const int delay = int(random.bounded(quint32(2 * cycleMs + 1)));
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < delay && child.state() == QProcess::Running) {
                child.waitForReadyRead(int(qMax<qint64>(1, delay - timer.elapsed())));
                readLines();
            }
        }
        QCOMPARE(child.state(), QProcess::Running);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        readLines();
        if (reportedLocal > 0)
            committedLocal = reportedLocal;
        if (reportedAuto > 0)
            committedAuto = reportedAuto;

        // The project list as the program reads it.
        QList<LocalProjectInfo> list;
        LocalProjectDb::queryLocalProjects(list);
        const QList<QStringList> rows = localRows();
        if (committedLocal == 0 && rows.isEmpty()) {
            QVERIFY2(projectFiles().isEmpty(), qPrintable(projectFiles().join(", ")));
            continue;
        }
        QCOMPARE(rows.size(), 1);
        QCOMPARE(list.size(), 1);
        const QString current = rows.first().at(1);
        const QString previous = rows.first().at(2);
        const int version = versionOfFile(current);
        // the save reported last, or the one after it when its row committed unreported
        QVERIFY2(version == committedLocal || version == committedLocal + 1,
                 qPrintable(QStringLiteral("kill %1: file holds %2, last reported %3")
                                .arg(kill).arg(version).arg(committedLocal)));
        if (!previous.isEmpty())
            QCOMPARE(versionOfFile(previous), version - 1);
        QStringList expected{QFileInfo(current).fileName()};
        if (!previous.isEmpty())
            expected << QFileInfo(previous).fileName();
        expected.sort();
        QCOMPARE(projectFiles(), expected);
        committedLocal = version;

        if (committedAuto > 0) {
            // an autosave follows the local save of its version
            const int autosaved = versionOfFile(CanvasAutosave::filePath(), true);
            QVERIFY2(autosaved >= committedAuto && autosaved <= version,
                     qPrintable(QStringLiteral("kill %1: autosave holds %2, last reported %3")
                                    .arg(kill).arg(autosaved).arg(committedAuto)));
            committedAuto = autosaved;
        }
    }
    QVERIFY(committedLocal > 1);
}

void TestSaveDurability::childSavesUntilKilled()
{
    if (!isChild())
        QSKIP("run by killedAtRandomMomentsTheLastSaveOpensWhole");
    ProjectSaveInfo info;
    info.localProjectId = keptRowId();
    std::printf("ready\n");
    std::fflush(stdout);
    for (int version = qEnvironmentVariableIntValue("FERROW_SAVE_FROM");; ++version) {
        QVERIFY(saveVersion(info, version));
        std::printf("local %d\n", version);
        std::fflush(stdout);
        QVERIFY(CanvasAutosave::save(QPoint(1, 2), 1.0f, canvasOf(version)));
        std::printf("auto %d\n", version);
        std::fflush(stdout);
    }
}

FERROW_TEST_MAIN(TestSaveDurability)
#include "tst_savedurability.moc"
