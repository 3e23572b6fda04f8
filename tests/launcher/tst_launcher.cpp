// The launcher program run as a child process against a temporary install
// folder whose version folders hold a small script named like the program.
#include "klsingleinstance.h"
#include "testmain.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <utime.h>

// Tests write settings and version folders first, then run the launcher and judge it by exit code,
// output and a mark file that the started script writes. The script is a process of its own and
// may finish after the launcher, so an expected mark is awaited with QTRY_COMPARE.
class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosesVersionFolder_data();
    void choosesVersionFolder();
    void readsExecutableNameSetting_data();
    void readsExecutableNameSetting();
    void reportsMissingInstallPath();
    void launchesAnywayWhenRunningInstanceStays();

private:
    struct Run
    {
        QByteArray out;
        QByteArray err;
        // Stays -1 when the launcher crashes or does not finish in time, so a comparison with 0
        // fails.
        int exitCode = -1;
        qint64 elapsedMs = 0;
    };
    Run runLauncher();
    void makeVersionFolder(const QString& spec);
    QString startedFolder() const;
    static QSettings userSettings();

    std::unique_ptr<QTemporaryDir> m_install;
    // Holds the script's mark file, apart from the install folder so that it cannot count as a
    // version folder.
    std::unique_ptr<QTemporaryDir> m_marks;
    std::unique_ptr<QTemporaryDir> m_outside;   // a folder beside the install folder
};

// The user settings file that KLPath and KLHelper read.
QSettings TestLauncher::userSettings()
{
    // QSettings cannot be copied; returning the temporary directly constructs it in the caller.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "kalv", "ferrow");
}

void TestLauncher::init()
{
    // blanks in the path on purpose
    m_install = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/install dir XXXXXX");
    m_marks = std::make_unique<QTemporaryDir>();
    m_outside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_install->isValid() && m_marks->isValid() && m_outside->isValid());
    QSettings settings = userSettings();
    // The settings file outlives a single test, so a version or program name set by an earlier one
    // must go.
    settings.clear();
    settings.setValue("InstallPath", m_install->path());
    // The launcher is another process and sees what is in the file, not what this object still
    // holds in memory.
    settings.sync();
}

void TestLauncher::cleanup()
{
    m_install.reset();
    m_marks.reset();
    m_outside.reset();
}

TestLauncher::Run TestLauncher::runLauncher()
{
    Run run;
    QProcess launcher;
    QElapsedTimer timer;
    timer.start();
    launcher.start(UPDATE_EXE, {"ignored", "--args"});
    // The limit lies well above the ten seconds that the launcher waits for a running instance. On
    // a timeout, destroying the QProcess kills the child.
    if (!launcher.waitForFinished(30000))
        return run;
    run.elapsedMs = timer.elapsed();
    run.out = launcher.readAllStandardOutput();
    run.err = launcher.readAllStandardError();
    // exitCode() means nothing after a crash, so that case is mapped to -1.
    run.exitCode = launcher.exitStatus() == QProcess::NormalExit ? launcher.exitCode() : -1;
    return run;
}

// "name:ageDays[:flag...]"; flags: noexe (no program inside), open (the
// folder is writable by others), openexe (the program is), outside (the
// entry is a link to a folder outside the install folder), exe=<name> (the
// program's file name, default "ferrow").
void TestLauncher::makeVersionFolder(const QString& spec)
{
    // "1.10.0:0:noexe" gives the name 1.10.0, an age of 0 days and the single flag noexe. Name and
    // age are required.
    const QStringList parts = spec.split(':');
    const QString name = parts[0];
    const int ageDays = parts[1].toInt();
    const QStringList flags = parts.mid(2);
    QString exeName = "ferrow";
    for (const QString& flag : flags) {
        if (flag.startsWith("exe="))
            exeName = flag.mid(4);
    }
    const bool outside = flags.contains("outside");
    const QString folder = outside ? m_outside->filePath(name) : m_install->filePath(name);
    // A failed check in this helper leaves the helper alone; the calling test is marked as failed
    // but runs on.
    QVERIFY(QDir().mkpath(folder));
    if (!flags.contains("noexe")) {
        QFile program(folder + "/" + exeName);
        QVERIFY(program.open(QIODevice::WriteOnly));
        // records which copy was started
        program.write("#!/bin/sh\necho \"$0\" > \"" + m_marks->filePath("started").toUtf8() + "\"\n");
        program.close();
        QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (flags.contains("openexe"))
            mode |= QFile::WriteOther;
        // Sets the whole mode, so the result does not depend on the umask under which the file was
        // created.
        QVERIFY(program.setPermissions(mode));
    }
    if (flags.contains("open"))
        QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOther));
    // The age is set after the program is written, because creating a file in a folder renews the
    // folder's modification time. An age of 7 gives 604,800 seconds ago.
    const time_t when = time(nullptr) - time_t(ageDays) * 86400;
    struct utimbuf times = {when, when};
    QCOMPARE(utime(QFile::encodeName(folder).constData(), &times), 0);
    if (outside)
        QVERIFY(QFile::link(folder, m_install->filePath(name)));
}

QString TestLauncher::startedFolder() const
{
    QFile mark(m_marks->filePath("started"));
    if (!mark.open(QIODevice::ReadOnly))
        return QString();
    // The mark holds the path the script was started by: ".../1.2.0/ferrow" gives "1.2.0".
    // Trimming removes the newline that echo adds.
    return QFileInfo(QString::fromUtf8(mark.readAll().trimmed())).dir().dirName();
}

void TestLauncher::choosesVersionFolder_data()
{
    QTest::addColumn<QString>("preferredSetting");
    QTest::addColumn<QStringList>("folders");   // see makeVersionFolder
    QTest::addColumn<QString>("expected");      // started folder, empty for none

    QTest::newRow("setting names the version")
        << "1.2.0" << QStringList{"1.2.0:7", "1.10.0:0"} << "1.2.0";
    QTest::newRow("default preferred folder")
        << "" << QStringList{"FERROW_VERSION:30", "1.10.0:0"} << "FERROW_VERSION";
    // Sorted as text, 1.2.0 comes after 1.10.0 and would win by name.
    QTest::newRow("newest by modification time, not by name")
        << "" << QStringList{"1.2.0:7", "1.10.0:0", "0.9.0:3"} << "1.10.0";
    // Here the lower version number is the younger folder, so comparing versions as numbers would
    // fail this row.
    QTest::newRow("named version missing: newest")
        << "2.0.0" << QStringList{"1.2.0:0", "1.10.0:5"} << "1.2.0";
    // Once a folder is chosen the choice is final: a missing program ends the run, although 1.10.0
    // has one.
    QTest::newRow("preferred folder without program: no fallback")
        << "" << QStringList{"FERROW_VERSION:0:noexe", "1.10.0:1"} << "";
    QTest::newRow("newest folder without program")
        << "" << QStringList{"1.10.0:0:noexe", "1.2.0:1"} << "";
    QTest::newRow("no version folder") << "" << QStringList{} << "";
    // a setting that leads out of the install folder is not followed
    QTest::newRow("preferred setting leaving the folder: newest")
        << ".." << QStringList{"1.2.0:7", "1.10.0:0"} << "1.10.0";
    // The path leads back to the install folder itself, so even a setting that stays inside is
    // refused if it is more than a folder name.
    QTest::newRow("preferred setting with a path: newest")
        << "1.2.0/.." << QStringList{"1.2.0:7", "1.10.0:0"} << "1.10.0";
    // what others than the owner could have put there is never started
    QTest::newRow("newest is a hidden link leading out")
        << "" << QStringList{".cache:0:outside", "1.2.0:3"} << "1.2.0";
    QTest::newRow("preferred folder is a link leading out")
        << "" << QStringList{"FERROW_VERSION:0:outside", "1.2.0:3"} << "1.2.0";
    QTest::newRow("newest folder writable by others")
        << "" << QStringList{"1.10.0:0:open", "1.2.0:3"} << "1.2.0";
    QTest::newRow("preferred folder writable by others: newest")
        << "" << QStringList{"FERROW_VERSION:0:open", "1.2.0:3"} << "1.2.0";
    // Unlike a folder open to others, which is passed over, an open program inside the chosen
    // folder ends the search, and 1.2.0 is not tried.
    QTest::newRow("program writable by others")
        << "" << QStringList{"1.10.0:0:openexe", "1.2.0:3"} << "";
}

void TestLauncher::choosesVersionFolder()
{
    QFETCH(QString, preferredSetting);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    if (!preferredSetting.isEmpty()) {
        // This object is destroyed at the end of the block, which writes the setting to disk
        // before the launcher starts.
        QSettings settings = userSettings();
        settings.setValue("FERROW_VERSION", preferredSetting);
    }
    for (const QString& spec : folders)
        makeVersionFolder(spec);
    // a file, newer than every folder, is never chosen
    QFile newest(m_install->filePath("zz-newest.txt"));
    QVERIFY(newest.open(QIODevice::WriteOnly));
    newest.close();

    const Run run = runLauncher();
    // The exit code is 0 whether or not a program was started, so the error text has to tell the
    // cases apart.
    QCOMPARE(run.exitCode, 0);
    if (expected.isEmpty()) {
        QCOMPARE(run.err, QByteArray("No executable found!\n"));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(startedFolder(), QString());
        return;
    }
    const QString program = m_install->filePath(expected) + "/ferrow";
    QCOMPARE(QString::fromLocal8Bit(run.out), "Starting executable: " + program + "\n");
    QCOMPARE(run.err, QByteArray());
    // Leaves 100 ms of slack below the full second for timer inaccuracy.
    QVERIFY(run.elapsedMs >= 900);   // the one-second pause before starting
    QTRY_COMPARE(startedFolder(), expected);
}

void TestLauncher::readsExecutableNameSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("programName");   // the file in the version folder
    QTest::addColumn<bool>("started");

    QTest::newRow("default name") << "" << "ferrow" << true;
    QTest::newRow("the Windows name is not the program") << "" << "Ferrow.exe" << false;
    QTest::newRow("name from the setting") << "ferrow-beta" << "ferrow-beta" << true;
    // Seen from the version folder, this path leads to the very program that exists there, so the
    // refusal is due to the path and not to a missing file.
    QTest::newRow("setting with a path") << "../1.0.0/ferrow" << "ferrow" << false;
}

void TestLauncher::readsExecutableNameSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, programName);
    QFETCH(bool, started);
    if (!setting.isEmpty()) {
        QSettings settings = userSettings();
        settings.setValue("ExecutableName", setting);
    }
    // The sole version folder, so the outcome depends on the program name alone.
    makeVersionFolder("1.0.0:0:exe=" + programName);

    const Run run = runLauncher();
    QCOMPARE(run.exitCode, 0);
    if (!started) {
        QCOMPARE(run.err, QByteArray("No executable found!\n"));
        QCOMPARE(startedFolder(), QString());
        return;
    }
    QCOMPARE(QString::fromLocal8Bit(run.out),
             "Starting executable: " + m_install->filePath("1.0.0") + "/" + programName + "\n");
    QTRY_COMPARE(startedFolder(), QString("1.0.0"));
}

void TestLauncher::reportsMissingInstallPath()
{
    QSettings settings = userSettings();
    settings.remove("InstallPath");
    // Needed because this object stays alive during the run, so its destructor would write the
    // removal too late.
    settings.sync();
    const Run run = runLauncher();
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("No executable found!\n"));
}

void TestLauncher::launchesAnywayWhenRunningInstanceStays()
{
    makeVersionFolder("1.0.0:0");
    // a main program that never goes away holds its single-instance guard
    // (in this test's own runtime folder, which the launcher inherits)
    KLSingleInstance guard;
    // Without the guard held, the launcher would find nothing to wait for and the test would prove
    // nothing.
    QVERIFY(guard.acquire());

    const Run run = runLauncher();
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("Existing process did not exit in time, launching anyway\n"));
    // The lower bound shows that the launcher sat out its whole wait before going ahead.
    QVERIFY2(run.elapsedMs >= 10000, qPrintable(QString::number(run.elapsedMs)));
    QTRY_COMPARE(startedFolder(), QString("1.0.0"));
}

FERROW_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
