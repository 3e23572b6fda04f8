#include "fileutil.h"
#include "klhelper.h"
#include "klpath.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent>

namespace {

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "kalv", "ferrow");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}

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
    void deleteFileRemovesOnlyFiles();
    void dirFileListIsRecursiveSortedAndAppends();
    void deviceUuidIsStableAndUuidShaped();
    void helperStartsWithoutUser();
};

void TestFiles::dataFolderIsAppDataLocationAndExists()
{
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(expected.startsWith(TestEnv::root()));
    QDir(expected).removeRecursively();

    const QString dir = FileUtil::getAppdataDir();
    QCOMPARE(dir, expected);
    QVERIFY(!dir.endsWith('/'));
    QVERIFY(QFileInfo(dir).isDir());
    QCOMPARE(Kalvo::KLPath::getAppDataPath(), dir);
}

void TestFiles::userDataAndCacheEndWithSeparator()
{
    const QString userData = Kalvo::KLPath::getAppUserDataPath();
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
        settings.setValue("Paths/resPath", fixtures);
        settings.setValue("Paths/webResPath", fixtures + "/web/");
    }
    QCOMPARE(Kalvo::KLPath::getAppResPath(), fixtures + "/");
    QCOMPARE(Kalvo::KLPath::getAppWebRespath(), fixtures + "/web");
    {
        QSettings settings = userSettings();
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
    QVERIFY(!FileUtil::createDir(file));
    QVERIFY(!FileUtil::isDirExist(QString()));
}

void TestFiles::writeToFileCreatesFolderAndReplacesContent()
{
    const QString path = FileUtil::getAppdataDir() + "/canvas/deep/curProject.json";
    QVERIFY(FileUtil::writeToFile(path, QByteArray(1000, 'a')));
    QCOMPARE(readAll(path), QByteArray(1000, 'a'));
    QVERIFY(FileUtil::writeToFile(path, "short"));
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
    QCOMPARE(readAll(blocker), QByteArray("file"));
}

void TestFiles::deleteDirRemovesContentsAndRefusesEmptyPath()
{
    const QString dir = TestEnv::root() + "/undo";
    QVERIFY(FileUtil::writeToFile(dir + "/1/a.dat", "a"));
    QVERIFY(FileUtil::writeToFile(dir + "/b.dat", "b"));
    QVERIFY(FileUtil::deleteDir(dir));
    QVERIFY(!QFileInfo::exists(dir));
    QVERIFY(FileUtil::deleteDir(dir));   // nothing left to delete

    // An empty path must not reach the working folder.
    const QString work = TestEnv::root() + "/work";
    QVERIFY(FileUtil::writeToFile(work + "/keep.txt", "keep"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work);
    const bool removed = FileUtil::deleteDir(QString());
    QDir::setCurrent(previous);
    QVERIFY(!removed);
    QVERIFY(QFile::exists(work + "/keep.txt"));
}

void TestFiles::deleteFileRemovesOnlyFiles()
{
    const QString file = TestEnv::root() + "/del/one.txt";
    QVERIFY(FileUtil::writeToFile(file, "1"));
    QVERIFY(FileUtil::deleteFile(file));
    QVERIFY(!QFile::exists(file));
    QVERIFY(FileUtil::deleteFile(file));   // already gone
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
    QCOMPARE(paths, (QStringList{"kept", dir + "/a.otf", dir + "/b.ttf", dir + "/sub/c.ttc"}));
    QCOMPARE(FileUtil::getDirFilePathList(dir), paths.mid(1));
    QVERIFY(FileUtil::getDirFilePathList(TestEnv::root() + "/missing").isEmpty());
}

void TestFiles::deviceUuidIsStableAndUuidShaped()
{
    const QString id = Kalvo::KLHelper::getDeviceUuid();
    static const QRegularExpression shape("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
    QCOMPARE(QString(id).remove('-').size(), 32);

    QVector<QFuture<QString>> ids;
    for (int i = 0; i < 16; ++i)
        ids.append(QtConcurrent::run([] { return Kalvo::KLHelper::getDeviceUuid(); }));
    for (auto& other : ids)
        QCOMPARE(other.result(), id);

    // Either the system's machine id or the id kept in the user settings,
    // which the next run reads back.
    QFile machineId("/etc/machine-id");
    const QByteArray raw = machineId.open(QIODevice::ReadOnly) ? machineId.readAll().trimmed() : QByteArray();
    if (QRegularExpression("^[0-9a-f]{32}$").match(QString::fromLatin1(raw)).hasMatch()
        && raw.count('0') != 32) {
        QCOMPARE(QString(id).remove('-'), QString::fromLatin1(raw));
    } else {
        QCOMPARE(userSettings().value("Device/uuid").toString(), id);
    }
}

void TestFiles::helperStartsWithoutUser()
{
    QVERIFY(Kalvo::KLHelper::getVisitorUserId() < 0);
    QCOMPARE(Kalvo::KLHelper::getUserId(), -1);
    QCOMPARE(Kalvo::KLHelper::getServerTimeDifference(), qint64(0));
    QVERIFY(!Kalvo::KLHelper::getAvailableScreenRect().isEmpty());
    // 72 points are one inch: as many pixels as the screen's logical dpi.
    QCOMPARE(Kalvo::KLHelper::pointsToPixels(72.0), QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

FERROW_TEST_MAIN(TestFiles)
#include "tst_files.moc"
