// The single-instance guard: one holder per lock file, a live holder in
// another process keeps it, a crashed holder's file is taken over.
#include "klsingleinstance.h"
#include "testenv.h"
#include "testmain.h"
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <pwd.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void secondGuardWaitsForTheFirst();
    void guardsOfOtherPathsAreIndependent();
    void otherProcessHoldsUntilItEnds_data();
    void otherProcessHoldsUntilItEnds();
    void defaultPathIsInTheUsersRuntimeFolder();
    void withoutRuntimeFolderTheDataFolderHoldsTheGuard();
    void holdsGuardInChild();

private:
    QString lockPath(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSingleInstance::secondGuardWaitsForTheFirst()
{
    const QString path = lockPath("one.lock");
    QVERIFY(!KLSingleInstance::isRunning(path));
    KLSingleInstance first(path);
    KLSingleInstance second(path);
    QVERIFY(first.acquire());
    QVERIFY(first.acquire());   // already held
    QVERIFY(first.isHeld());
    QVERIFY(!second.acquire());
    QVERIFY(!second.isHeld());
    QVERIFY(KLSingleInstance::isRunning(path));

    first.release();
    QVERIFY(!first.isHeld());
    QVERIFY(!KLSingleInstance::isRunning(path));
    QVERIFY(second.acquire());
    {
        KLSingleInstance scoped(lockPath("scoped.lock"));
        QVERIFY(scoped.acquire());
    }
    // the destructor released it
    QVERIFY(!KLSingleInstance::isRunning(lockPath("scoped.lock")));
}

void TestSingleInstance::guardsOfOtherPathsAreIndependent()
{
    KLSingleInstance a(lockPath("a.lock"));
    KLSingleInstance b(lockPath("b.lock"));
    QVERIFY(a.acquire());
    QVERIFY(b.acquire());
    QVERIFY(!KLSingleInstance::isRunning(lockPath("c.lock")));
    // a path that cannot hold a file never counts as running
    QVERIFY(!KLSingleInstance::isRunning(lockPath("missing/folder/x.lock")));
    KLSingleInstance nowhere(lockPath("missing/folder/x.lock"));
    QVERIFY(!nowhere.acquire());
}

void TestSingleInstance::otherProcessHoldsUntilItEnds_data()
{
    QTest::addColumn<bool>("crashed");
    QTest::newRow("live holder") << false;
    QTest::newRow("holder killed") << true;
}

// A copy of this test program holds the guard (holdsGuardInChild), then is
// either left running or killed without a chance to clean up.
void TestSingleInstance::otherProcessHoldsUntilItEnds()
{
    QFETCH(bool, crashed);
    const QString path = lockPath(crashed ? "crashed.lock" : "live.lock");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FERROW_HOLD_GUARD", path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"holdsGuardInChild"});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).contains("guard held"), 20000);

    if (crashed) {
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY(QFile::exists(path));   // left behind
    }
    KLSingleInstance mine(path);
    QCOMPARE(KLSingleInstance::isRunning(path), !crashed);
    QCOMPARE(mine.acquire(), crashed);
    if (!crashed) {
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY(mine.acquire());
    }
}

void TestSingleInstance::defaultPathIsInTheUsersRuntimeFolder()
{
    // each test run has its own runtime folder, so runs never meet
    const QString path = KLSingleInstance::defaultLockPath();
    QCOMPARE(path, TestEnv::root() + "/runtime/ferrow.lock");
    KLSingleInstance guard;
    QCOMPARE(guard.lockPath(), path);
    QVERIFY(guard.acquire());
    QVERIFY(KLSingleInstance::isRunning());
}

// Without a usable runtime folder the guard goes to the user's own data
// folder, never to a name known in advance in the shared temporary folder.
void TestSingleInstance::withoutRuntimeFolderTheDataFolderHoldsTheGuard()
{
    // A runtime "folder" that is a file, and Qt's own stand-in in the
    // temporary folder ("runtime-<user>") taken by a file too, as another
    // user could have planted it.
    const QString tmp = TestEnv::root() + "/tmp";
    QVERIFY(QDir().mkpath(tmp));
    const passwd* user = ::getpwuid(::geteuid());
    QVERIFY(user);
    for (const QString& name : {tmp + "/runtime-" + QString::fromLocal8Bit(user->pw_name), tmp + "/runtime-file"}) {
        QFile planted(name);
        QVERIFY(planted.open(QIODevice::WriteOnly));
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmpDir = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp + "/runtime-file"));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const QString path = KLSingleInstance::defaultLockPath();
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (tmpDir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpDir);
    QCOMPARE(path, TestEnv::root() + "/home/.local/share/Ferrow/ferrow.lock");
    KLSingleInstance guard(path);
    QVERIFY(guard.acquire());
    QVERIFY(KLSingleInstance::isRunning(path));
}

void TestSingleInstance::holdsGuardInChild()
{
    const QString path = qEnvironmentVariable("FERROW_HOLD_GUARD");
    if (path.isEmpty())
        QSKIP("runs as the child process of otherProcessHoldsUntilItEnds");
    KLSingleInstance guard(path);
    QVERIFY(guard.acquire());
    std::printf("guard held\n");
    std::fflush(stdout);
    // until the parent ends this process; a minute at most
    QEventLoop loop;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

FERROW_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
