/*
 * Runs the built program as real child processes and judges them from outside, by process state,
 * exit code, standard error and the pid in the lock file. init() gives each test a fresh home,
 * start() points the child's HOME and XDG variables into it, and guardOwner() is polled until the
 * child holds the lock. Only then is a second copy started or the first one ended, because a
 * started process need not have reached its guard yet.
 */
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/types.h>

// The built program run as child processes in a home folder of their own:
// one copy per user, and a copy that ended, normally or killed, never blocks
// the next start.
class TestProgram : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void secondStartIsRefusedWhileTheFirstRuns();
    void startsAgainAfterTheFirstEnded_data();
    void startsAgainAfterTheFirstEnded();

private:
    // A copy left running is killed when its QProcess goes.
    std::unique_ptr<QProcess> start();
    // Pid in the first line of the guard's lock file, 0 when there is none.
    qint64 guardOwner() const;
    QString lockPath() const { return m_home->path() + QStringLiteral("/runtime/ferrow.lock"); }
    static bool quit(QProcess& copy);

    std::unique_ptr<QTemporaryDir> m_home;
};

void TestProgram::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The same four folders that start() names in the child's environment. mkpath() creates
    // missing parents too, so ".local" needs no entry.
    for (const char* sub : {"runtime", ".config", ".local/share", ".cache"}) {
        const QString path = m_home->path() + QLatin1Char('/') + QLatin1String(sub);
        QVERIFY(QDir().mkpath(path));
        // The XDG rules ask for a runtime folder that only its owner can enter; the others get the
        // same mode.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void TestProgram::cleanup()
{
    m_home.reset();
}

std::unique_ptr<QProcess> TestProgram::start()
{
    auto copy = std::make_unique<QProcess>();
    // Begins with the inherited environment, so that PATH, library and display settings reach the
    // child, and replaces only the folder variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    copy->setProcessEnvironment(env);
    copy->setProgram(QStringLiteral(FERROW_PROGRAM));
    copy->start();
    return copy;
}

qint64 TestProgram::guardOwner() const
{
    QFile file(lockPath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is no number also gives 0, so a poll that comes too early simply tries again.
    return file.readLine().trimmed().toLongLong();
}

// Asks the copy to quit as the session's end would, and waits for it.
bool TestProgram::quit(QProcess& copy)
{
    ::kill(pid_t(copy.processId()), SIGTERM);
    const bool ended = copy.waitForFinished(60000);
    // A process that the signal itself kills reports CrashExit, so passing here shows that the
    // program handles SIGTERM and leaves with 0.
    if (ended && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0)
        return true;
    // What the copy said, for the failure's report.
    qWarning().noquote() << "copy" << (ended ? "ended" : "still running") << "status" << copy.exitStatus() << "code"
                         << copy.exitCode() << "error" << copy.error() << "said:\n"
                         << QString::fromLocal8Bit(copy.readAllStandardError().right(4000));
    return false;
}

void TestProgram::secondStartIsRefusedWhileTheFirstRuns()
{
    std::unique_ptr<QProcess> first = start();
    QVERIFY(first->waitForStarted());
    // Without this wait the second copy could win the lock and the roles would be swapped.
    QTRY_COMPARE_WITH_TIMEOUT(guardOwner(), first->processId(), 30000);

    std::unique_ptr<QProcess> second = start();
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    // The system keeps only the low eight bits of an exit code.
    QCOMPARE(second->exitCode(), 255);     // -1
    QVERIFY(second->readAllStandardError().contains("Ferrow is running, can not start up again"));

    // The refused start must neither end the first copy nor put its own pid into the lock.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(guardOwner(), first->processId());
    QVERIFY(quit(*first));
    QVERIFY(!QFile::exists(lockPath()));
}

void TestProgram::startsAgainAfterTheFirstEnded_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("normal quit") << false;
    QTest::newRow("kill -9") << true;
}

void TestProgram::startsAgainAfterTheFirstEnded()
{
    QFETCH(bool, killed);
    std::unique_ptr<QProcess> first = start();
    QVERIFY(first->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(guardOwner(), first->processId(), 30000);
    // Kept now because processId() gives 0 once the process has ended.
    const qint64 firstPid = first->processId();
    if (killed) {
        // SIGKILL cannot be handled, so no code of the program gets to remove the lock.
        first->kill();
        QVERIFY(first->waitForFinished(30000));
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);
        // the dead copy's lock is left behind
        QCOMPARE(guardOwner(), firstPid);
    } else {
        QVERIFY(quit(*first));
        QVERIFY(!QFile::exists(lockPath()));
    }

    std::unique_ptr<QProcess> next = start();
    QVERIFY(next->waitForStarted());
    // In the killed row the file still holds the old pid at first; the poll waits until the new
    // copy has replaced it.
    QTRY_COMPARE_WITH_TIMEOUT(guardOwner(), next->processId(), 30000);
    QCOMPARE(next->state(), QProcess::Running);
    QVERIFY(quit(*next));
}

FERROW_TEST_MAIN(TestProgram)
#include "tst_program.moc"
