/*
 * Runs the file, path and device helpers against a real file system and compares what they return
 * with what is then on disk. Paths are built from TestEnv::root(), the data and cache folders and
 * the home folder, and Qt Test runs the slots in declaration order in one process, so files left
 * by one test are still there for the next. The tests of refused deletions look for a surviving
 * file or folder as well, because a false return alone does not prove that nothing was removed.
 * Settings written for the path test are removed again, since the device id test reads the same
 * ini file.
 */
#include "fileutil.h"
#include "klhelper.h"
#include "klpath.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent>

namespace {

// Names format, scope, organisation and application outright, so the result does not depend on
// what the test program calls itself. QSettings can be neither copied nor moved; returning it by
// value works only because the object is built directly in the caller, so it must not become a
// named local first.
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "kalv", "ferrow");
}

// Returns a marker text when the file cannot be opened, so that a missing file is never taken for
// an empty one in a comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}

// A slot ending in _data fills the table for the slot of the same name without the ending, which
// then runs once per row.
class TestFiles : public QObject
{
    Q_OBJECT
private slots:
    void dataFolderIsAppDataLocationAndExists();
    void userDataAndCacheEndWithSeparator();
    void resourceFoldersFollowSettings();
    void createDirMakesParentsAndReportsExistence();
    void writeToFileCreatesFolderAndReplacesContent();
    void writeToFileFailsWhenParentIsAFile();
    void deleteDirRemovesContentsAndRefusesEmptyPath();
    void deleteDirRefusesFoldersItDoesNotOwn_data();
    void deleteDirRefusesFoldersItDoesNotOwn();
    void deleteDirRefusesFileSystemRoot();
    void deleteFileRemovesOnlyFiles();
    void dirFileListIsRecursiveSortedAndAppends();
    void deviceUuidIsStableAndUuidShaped();
    void deviceUuidIsSystemdAppSpecificId();
    void helperStartsWithoutUser();
};

void TestFiles::dataFolderIsAppDataLocationAndExists()
{
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Has to come before the recursive removal: a failed QVERIFY leaves the function, so a folder
    // outside the test root is never deleted.
    QVERIFY(expected.startsWith(TestEnv::root()));
    QDir(expected).removeRecursively();

    // The folder was just removed, so the isDir() check below passes only if this call creates it
    // again.
    const QString dir = FileUtil::getAppdataDir();
    QCOMPARE(dir, expected);
    QVERIFY(!dir.endsWith('/'));
    QVERIFY(QFileInfo(dir).isDir());
    QCOMPARE(Kalvo::KLPath::getAppDataPath(), dir);
}

void TestFiles::userDataAndCacheEndWithSeparator()
{
    const QString userData = Kalvo::KLPath::getAppUserDataPath();
    // Unlike the data folder itself, this path ends with a separator.
    QCOMPARE(userData, FileUtil::getAppdataDir() + "/userdata/");
    QVERIFY(QFileInfo(userData).isDir());

    const QString cache = Kalvo::KLPath::getAppCachePath();
    QVERIFY(cache.endsWith('/'));
    QVERIFY(cache.startsWith(TestEnv::root()));
    QVERIFY(QFileInfo(cache).isDir());
    // Callers append file names directly.
    QVERIFY(FileUtil::writeToFile(cache + "print_preview.png", "png"));
    QVERIFY(QFile::exists(cache + "print_preview.png"));
}

void TestFiles::resourceFoldersFollowSettings()
{
    QVERIFY(Kalvo::KLPath::getAppResPath().endsWith("/share/ferrow/"));
    QCOMPARE(Kalvo::KLPath::getAppWebRespath(), Kalvo::KLPath::getAppResPath() + "webres");

    const QString fixtures = TestEnv::root() + "/fixtures";
    {
        QSettings settings = userSettings();
        // The two values are stored with opposite endings: resPath without a slash comes back with
        // one, and webResPath with a slash comes back without it.
        settings.setValue("Paths/resPath", fixtures);
        settings.setValue("Paths/webResPath", fixtures + "/web/");
    }
    QCOMPARE(Kalvo::KLPath::getAppResPath(), fixtures + "/");
    QCOMPARE(Kalvo::KLPath::getAppWebRespath(), fixtures + "/web");
    {
        QSettings settings = userSettings();
        // Removes the whole group, so the getters fall back to their defaults for the tests that
        // follow.
        settings.remove("Paths");
    }
}

void TestFiles::createDirMakesParentsAndReportsExistence()
{
    const QString dir = TestEnv::root() + "/made/a/b/c";
    QVERIFY(!FileUtil::isDirExist(dir));
    QVERIFY(FileUtil::createDir(dir));
    QVERIFY(FileUtil::isDirExist(dir));
    QVERIFY(FileUtil::createDir(dir));   // already there

    const QString file = TestEnv::root() + "/made/plain.txt";
    QVERIFY(FileUtil::writeToFile(file, "x"));
    QVERIFY(!FileUtil::isDirExist(file));
    // A plain file in the way makes createDir() fail; it is not enough that something exists at
    // the path.
    QVERIFY(!FileUtil::createDir(file));
    QVERIFY(!FileUtil::isDirExist(QString()));
}

void TestFiles::writeToFileCreatesFolderAndReplacesContent()
{
    const QString path = FileUtil::getAppdataDir() + "/canvas/deep/curProject.json";
    QVERIFY(FileUtil::writeToFile(path, QByteArray(1000, 'a')));
    QCOMPARE(readAll(path), QByteArray(1000, 'a'));
    QVERIFY(FileUtil::writeToFile(path, "short"));
    // If the old content were not cut off, this would read "short" followed by 995 bytes of 'a'.
    QCOMPARE(readAll(path), QByteArray("short"));
    QVERIFY(FileUtil::writeToFile(path, QByteArray()));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestFiles::writeToFileFailsWhenParentIsAFile()
{
    const QString blocker = TestEnv::root() + "/blocker";
    QVERIFY(FileUtil::writeToFile(blocker, "file"));
    QVERIFY(!FileUtil::writeToFile(blocker + "/child.txt", "data"));
    QVERIFY(!FileUtil::writeToFile(QString(), "data"));
    // The blocking file must be intact: it may not be replaced by a folder to make room for the
    // child.
    QCOMPARE(readAll(blocker), QByteArray("file"));
}

void TestFiles::deleteDirRemovesContentsAndRefusesEmptyPath()
{
    const QString dir = FileUtil::getAppdataDir() + "/canvas/undo";
    QVERIFY(FileUtil::writeToFile(dir + "/1/a.dat", "a"));
    QVERIFY(FileUtil::writeToFile(dir + "/b.dat", "b"));
    QVERIFY(FileUtil::deleteDir(dir));
    QVERIFY(!QFileInfo::exists(dir));
    QVERIFY(FileUtil::deleteDir(dir));   // nothing left to delete

    // "." steps are cleaned away; the cache folder is the program's too
    const QString font = FileUtil::getAppdataDir() + "/font/./downloadFonts/Sans";
    QVERIFY(FileUtil::writeToFile(font + "/fontList.ini", "x"));
    QVERIFY(FileUtil::deleteDir(font));
    QVERIFY(!QFileInfo::exists(font));
    // Only the last folder of the path goes; its parent has to stay.
    QVERIFY(QFileInfo(FileUtil::getAppdataDir() + "/font/downloadFonts").isDir());
    const QString cached = Kalvo::KLPath::getAppCachePath() + "feedback";
    QVERIFY(FileUtil::writeToFile(cached + "/1.jpg", "x"));
    QVERIFY(FileUtil::deleteDir(cached));
    QVERIFY(!QFileInfo::exists(cached));

    // An empty path must not reach the working folder.
    const QString work = TestEnv::root() + "/work";
    QVERIFY(FileUtil::writeToFile(work + "/keep.txt", "keep"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work);
    // The result is kept and the working folder set back before anything is checked, since a
    // failed check returns at once and would leave later tests in the wrong folder. Qt reads an
    // empty directory path as the current folder, hence the file planted there.
    const bool removed = FileUtil::deleteDir(QString());
    QDir::setCurrent(previous);
    QVERIFY(!removed);
    QVERIFY(QFile::exists(work + "/keep.txt"));
}

void TestFiles::deleteDirRefusesFoldersItDoesNotOwn_data()
{
    // "<data>" is the data folder, "<box>" a sandbox outside it, "<home>" the
    // home folder; relative paths are taken from the working folder "<box>/work".
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("survivor");   // a file that must still exist
    // Both this and the next row clean to the data folder itself, which is refused although
    // folders below it may be deleted.
    QTest::newRow("data folder through a dot step") << "<data>/." << "<data>/font/keep.txt";
    QTest::newRow("data folder through a parent step") << "<data>/font/.." << "<data>/font/keep.txt";
    // Cleans to "<data>/font", so lying below the data folder is not enough for a path to be
    // accepted.
    QTest::newRow("sub-folder's parent inside the data folder")
        << "<data>/font/downloadFonts/.." << "<data>/font/keep.txt";
    QTest::newRow("relative parent step") << "sandbox/a/.." << "<box>/work/sandbox/keep.txt";
    QTest::newRow("working folder") << "." << "<box>/work/sandbox/keep.txt";
    QTest::newRow("home folder") << "<home>" << "<home>/keep.txt";
    QTest::newRow("folder outside the program's folders") << "<box>/work/sandbox" << "<box>/work/sandbox/keep.txt";
    // By its text this path lies in the data folder, but the link resolves it to
    // "<box>/work/sandbox". Comparing path prefixes without resolving links would let the deletion
    // through.
    QTest::newRow("link inside the data folder leading out")
        << "<data>/linked/sandbox" << "<box>/work/sandbox/keep.txt";
}

void TestFiles::deleteDirRefusesFoldersItDoesNotOwn()
{
    QFETCH(QString, path);
    QFETCH(QString, survivor);
    const QString box = TestEnv::root() + "/box";
    // Takes the text by value because QString::replace() changes the string it is called on.
    const auto expand = [&box](QString text) {
        return text.replace("<data>", FileUtil::getAppdataDir()).replace("<box>", box)
            .replace("<home>", QDir::homePath());
    };
    QVERIFY(FileUtil::writeToFile(expand("<data>/font/keep.txt"), "keep"));
    QVERIFY(FileUtil::writeToFile(expand("<data>/font/downloadFonts/Sans/fontList.ini"), "keep"));
    QVERIFY(FileUtil::writeToFile(expand("<box>/work/sandbox/keep.txt"), "keep"));
    QVERIFY(FileUtil::createDir(expand("<box>/work/sandbox/a")));
    QVERIFY(FileUtil::writeToFile(expand("<home>/keep.txt"), "keep"));
    // QFile::link() does not overwrite, so a link left by a row that failed midway would make the
    // next row fail as well.
    QFile::remove(expand("<data>/linked"));
    QVERIFY(QFile::link(expand("<box>/work"), expand("<data>/linked")));

    const QString previous = QDir::currentPath();
    QDir::setCurrent(expand("<box>/work"));
    const bool removed = FileUtil::deleteDir(expand(path));
    QDir::setCurrent(previous);
    QVERIFY(!removed);
    QVERIFY2(QFile::exists(expand(survivor)), qPrintable(expand(survivor)));
    // Removes the link itself and leaves the folder it points to.
    QFile::remove(expand("<data>/linked"));
}

void TestFiles::deleteDirRefusesFileSystemRoot()
{
    // The same guard refuses the data folder's own root first; should that
    // ever fail, the root is not tried at all.
    QVERIFY(FileUtil::writeToFile(FileUtil::getAppdataDir() + "/keep.txt", "keep"));
    QVERIFY(!FileUtil::deleteDir(FileUtil::getAppdataDir() + "/."));
    QVERIFY(QFile::exists(FileUtil::getAppdataDir() + "/keep.txt"));
    QVERIFY(!FileUtil::deleteDir("/."));
    QVERIFY(!FileUtil::deleteDir("/"));
    // Cleans to "/" although the text names a folder below it.
    QVERIFY(!FileUtil::deleteDir("/tmp/.."));
    QVERIFY(QFileInfo("/tmp").isDir());
}

void TestFiles::deleteFileRemovesOnlyFiles()
{
    const QString file = TestEnv::root() + "/del/one.txt";
    QVERIFY(FileUtil::writeToFile(file, "1"));
    QVERIFY(FileUtil::deleteFile(file));
    QVERIFY(!QFile::exists(file));
    QVERIFY(FileUtil::deleteFile(file));   // already gone
    // A folder is refused with false, while a file that is already gone counts as success.
    QVERIFY(!FileUtil::deleteFile(TestEnv::root() + "/del"));
    QVERIFY(FileUtil::isDirExist(TestEnv::root() + "/del"));
}

void TestFiles::dirFileListIsRecursiveSortedAndAppends()
{
    const QString dir = TestEnv::root() + "/fonts/out";
    QVERIFY(FileUtil::writeToFile(dir + "/b.ttf", "b"));
    QVERIFY(FileUtil::writeToFile(dir + "/a.otf", "a"));
    QVERIFY(FileUtil::writeToFile(dir + "/sub/c.ttc", "c"));
    QVERIFY(FileUtil::createDir(dir + "/empty"));

    QStringList paths{"kept"};
    FileUtil::getDirFilePathList(dir, paths);
    // The seed entry stays in front, which shows that the list is appended to. "a.otf" comes
    // before "b.ttf" although it was written later, and the empty folder adds nothing.
    QCOMPARE(paths, (QStringList{"kept", dir + "/a.otf", dir + "/b.ttf", dir + "/sub/c.ttc"}));
    QCOMPARE(FileUtil::getDirFilePathList(dir), paths.mid(1));
    QVERIFY(FileUtil::getDirFilePathList(TestEnv::root() + "/missing").isEmpty());
}

void TestFiles::deviceUuidIsStableAndUuidShaped()
{
    const QString id = Kalvo::KLHelper::getDeviceUuid();
    static const QRegularExpression shape("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
    // The groups hold 8 + 4 + 4 + 4 + 12 digits, 32 without the hyphens.
    QCOMPARE(QString(id).remove('-').size(), 32);

    // Sixteen pool tasks may ask at the same time; result() blocks until each is done, and all
    // must agree with the id this thread got first.
    QVector<QFuture<QString>> ids;
    for (int i = 0; i < 16; ++i)
        ids.append(QtConcurrent::run([] { return Kalvo::KLHelper::getDeviceUuid(); }));
    for (auto& other : ids)
        QCOMPARE(other.result(), id);

    // Either derived from the system's machine id or the id kept in the user
    // settings, which the next run reads back.
    QFile machineId("/etc/machine-id");
    const QByteArray raw = machineId.open(QIODevice::ReadOnly) ? machineId.readAll().trimmed() : QByteArray();
    // Only 32 lowercase hex digits that are not all zero count as a machine id; otherwise the id
    // has to be the one kept in the settings.
    if (QRegularExpression("^[0-9a-f]{32}$").match(QString::fromLatin1(raw)).hasMatch()
        && raw.count('0') != 32) {
        // never the machine id itself, and no settings entry needed
        QVERIFY(QString(id).remove('-') != QString::fromLatin1(raw));
        QVERIFY(!userSettings().contains("Device/uuid"));
        // a version 4 UUID
        QCOMPARE(id.at(14), QChar('4'));
        // Index 19 opens the fourth group (8+1+4+1+4+1 characters before it). The digits 8, 9, a
        // and b are those whose top two bits are 10, the standard UUID variant.
        QVERIFY(QString("89ab").contains(id.at(19)));
    } else {
        QCOMPARE(userSettings().value("Device/uuid").toString(), id);
    }
}

void TestFiles::deviceUuidIsSystemdAppSpecificId()
{
    // systemd derives the same id for the program's application id
    const QString tool = QStandardPaths::findExecutable("systemd-id128");
    QFile machineId("/etc/machine-id");
    // The order matters: the file is opened before it is read, and both only once the tool was
    // found.
    if (tool.isEmpty() || !machineId.open(QIODevice::ReadOnly) || machineId.readAll().trimmed().size() != 32)
        QSKIP("needs systemd-id128 and a machine id");
    QProcess process;
    // The application id given here has to be the one getDeviceUuid() derives from, or the two
    // results differ.
    process.start(tool, {"machine-id", "--uuid", "--app-specific=07869ed59e394560aeac777c11862a89"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(Kalvo::KLHelper::getDeviceUuid(), QString::fromLatin1(process.readAllStandardOutput().trimmed()));
}

void TestFiles::helperStartsWithoutUser()
{
    // The visitor id need only be negative, while the user id is exactly -1 before anyone signs
    // in.
    QVERIFY(Kalvo::KLHelper::getVisitorUserId() < 0);
    QCOMPARE(Kalvo::KLHelper::getUserId(), -1);
    QCOMPARE(Kalvo::KLHelper::getServerTimeDifference(), qint64(0));
    QVERIFY(!Kalvo::KLHelper::getAvailableScreenRect().isEmpty());
    // 72 points are one inch: as many pixels as the screen's logical dpi.
    QCOMPARE(Kalvo::KLHelper::pointsToPixels(72.0), QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

FERROW_TEST_MAIN(TestFiles)
#include "tst_files.moc"
