// The launcher program run as a child process against a temporary install
// folder whose version folders hold a small script named like the program.
#include "testmain.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <utime.h>

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosesVersionFolder_data();
    void choosesVersionFolder();
    void reportsMissingInstallPath();
    void launchesAnywayWhenRunningInstanceStays();

private:
    struct Run
    {
        QByteArray out;
        QByteArray err;
        int exitCode = -1;
        qint64 elapsedMs = 0;
    };
    Run runLauncher();
    void makeVersionFolder(const QString& name, int ageDays, bool withProgram);
    QString startedFolder() const;

    std::unique_ptr<QTemporaryDir> m_install;
    std::unique_ptr<QTemporaryDir> m_marks;
};

void TestLauncher::init()
{
    // blanks in the path on purpose
    m_install = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/install dir XXXXXX");
    m_marks = std::make_unique<QTemporaryDir>();
    QVERIFY(m_install->isValid() && m_marks->isValid());
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "kalv", "ferrow");
    settings.clear();
    settings.setValue("InstallPath", m_install->path());
    settings.sync();
}

void TestLauncher::cleanup()
{
    m_install.reset();
    m_marks.reset();
}

TestLauncher::Run TestLauncher::runLauncher()
{
    Run run;
    QProcess launcher;
    QElapsedTimer timer;
    timer.start();
    launcher.start(UPDATE_EXE, {"ignored", "--args"});
    if (!launcher.waitForFinished(30000))
        return run;
    run.elapsedMs = timer.elapsed();
    run.out = launcher.readAllStandardOutput();
    run.err = launcher.readAllStandardError();
    run.exitCode = launcher.exitStatus() == QProcess::NormalExit ? launcher.exitCode() : -1;
    return run;
}

void TestLauncher::makeVersionFolder(const QString& name, int ageDays, bool withProgram)
{
    const QString folder = m_install->filePath(name);
    QVERIFY(QDir().mkpath(folder));
    if (withProgram) {
        QFile program(folder + "/Ferrow.exe");
        QVERIFY(program.open(QIODevice::WriteOnly));
        // records which copy was started
        program.write("#!/bin/sh\necho \"$0\" > \"" + m_marks->filePath("started").toUtf8() + "\"\n");
        program.close();
        QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
    }
    const time_t when = time(nullptr) - time_t(ageDays) * 86400;
    struct utimbuf times = {when, when};
    QCOMPARE(utime(QFile::encodeName(folder).constData(), &times), 0);
}

QString TestLauncher::startedFolder() const
{
    QFile mark(m_marks->filePath("started"));
    if (!mark.open(QIODevice::ReadOnly))
        return QString();
    return QFileInfo(QString::fromUtf8(mark.readAll().trimmed())).dir().dirName();
}

void TestLauncher::choosesVersionFolder_data()
{
    QTest::addColumn<QString>("preferredSetting");
    QTest::addColumn<QStringList>("folders");   // "name:ageDays[:noexe]"
    QTest::addColumn<QString>("expected");      // started folder, empty for none

    QTest::newRow("setting names the version")
        << "1.2.0" << QStringList{"1.2.0:7", "1.10.0:0"} << "1.2.0";
    QTest::newRow("default preferred folder")
        << "" << QStringList{"FERROW_VERSION:30", "1.10.0:0"} << "FERROW_VERSION";
    QTest::newRow("newest by modification time, not by name")
        << "" << QStringList{"1.2.0:7", "1.10.0:0", "0.9.0:3"} << "1.10.0";
    QTest::newRow("named version missing: newest")
        << "2.0.0" << QStringList{"1.2.0:0", "1.10.0:5"} << "1.2.0";
    QTest::newRow("preferred folder without program: no fallback")
        << "" << QStringList{"FERROW_VERSION:0:noexe", "1.10.0:1"} << "";
    QTest::newRow("newest folder without program")
        << "" << QStringList{"1.10.0:0:noexe", "1.2.0:1"} << "";
    QTest::newRow("no version folder") << "" << QStringList{} << "";
    // a setting that leads out of the install folder is not followed
    QTest::newRow("preferred setting leaving the folder: newest")
        << ".." << QStringList{"1.2.0:7", "1.10.0:0"} << "1.10.0";
    QTest::newRow("preferred setting with a path: newest")
        << "1.2.0/.." << QStringList{"1.2.0:7", "1.10.0:0"} << "1.10.0";
}

void TestLauncher::choosesVersionFolder()
{
    QFETCH(QString, preferredSetting);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    if (!preferredSetting.isEmpty()) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "kalv", "ferrow");
        settings.setValue("FERROW_VERSION", preferredSetting);
    }
    for (const QString& spec : folders) {
        const QStringList parts = spec.split(':');
        makeVersionFolder(parts[0], parts[1].toInt(), parts.value(2) != "noexe");
    }
    // a file, newer than every folder, is never chosen
    QFile newest(m_install->filePath("zz-newest.txt"));
    QVERIFY(newest.open(QIODevice::WriteOnly));
    newest.close();

    const Run run = runLauncher();
    QCOMPARE(run.exitCode, 0);
    if (expected.isEmpty()) {
        QCOMPARE(run.err, QByteArray("No executable found!\n"));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(startedFolder(), QString());
        return;
    }
    const QString program = m_install->filePath(expected) + "/Ferrow.exe";
    QCOMPARE(QString::fromLocal8Bit(run.out), "Starting executable: " + program + "\n");
    QCOMPARE(run.err, QByteArray());
    QVERIFY(run.elapsedMs >= 900);   // the one-second pause before starting
    QTRY_COMPARE(startedFolder(), expected);
}

void TestLauncher::reportsMissingInstallPath()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "kalv", "ferrow");
    settings.remove("InstallPath");
    settings.sync();
    const Run run = runLauncher();
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("No executable found!\n"));
}

void TestLauncher::launchesAnywayWhenRunningInstanceStays()
{
    makeVersionFolder("1.0.0", 0, true);
    // a main program that never goes away holds its single-instance segment
    QSharedMemory guard("com.kl.ferrow.singleinstance");
    QVERIFY2(guard.create(int(sizeof(QChar)) * 28), qPrintable(guard.errorString()));

    const Run run = runLauncher();
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("Existing process did not exit in time, launching anyway\n"));
    QVERIFY2(run.elapsedMs >= 10000, qPrintable(QString::number(run.elapsedMs)));
    QTRY_COMPARE(startedFolder(), QString("1.0.0"));
}

FERROW_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
