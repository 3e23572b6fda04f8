// The recent-login record's file: a link in its place is replaced and never
// written through, a full disk keeps the earlier sign-in whole, a sign-out
// in a folder that cannot be written leaves no sign-in behind, what writers
// killed midway left goes at the next write or start, and instances of the
// program that sign in while the first key is made all keep a record that
// opens.
#include "recentloginrecord.h"
#include "leftoverfiles.h"
#include "otheruser.h"
#include "testenv.h"
#include "testmain.h"

#include "kldataprotection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>

namespace {

RecentLoginRecord recordOf(const QString& name, const QString& token)
{
    RecentLoginRecord record;
    record.account = name + "@example.com";
    record.password = "password-" + name;
    record.token = token;
    record.refreshToken = "refresh-" + token;
    record.loginType = 2;
    return record;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The next line a copy of the test program says about its records (its
// other output is the test log); empty when none comes in 30 s.
QByteArray nextAnswer(QProcess& writer)
{
    for (;;) {
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(30000))
                return QByteArray();
        }
        const QByteArray line = writer.readLine().trimmed();
        if (line.startsWith("record: "))
            return line.mid(8);
    }
}

// A copy of this test program (doesRecordStepsAsTold) in the folders of
// root, which takes steps one by one.
std::unique_ptr<QProcess> startStepper(const QString& root)
{
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FERROW_RECORD_STEPS", "1");
    env.insert("FERROW_TEST_ROOT", root);
    copy->setProcessEnvironment(env);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(QCoreApplication::applicationFilePath(), {"doesRecordStepsAsTold"});
    if (!copy->waitForStarted() || nextAnswer(*copy) != "ready")
        return nullptr;
    return copy;
}

QByteArray ask(QProcess& copy, const QByteArray& step)
{
    copy.write(step + "\n");
    return copy.waitForBytesWritten(30000) ? nextAnswer(copy) : QByteArray();
}

bool finish(QProcess& copy)
{
    copy.closeWriteChannel();
    return copy.waitForFinished(30000) && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

// Removes the key file and whatever was kept aside of it.
void removeKeys()
{
    const QFileInfo key(KLDataProtection::keyFilePath());
    QFile::remove(key.filePath());
    const QDir folder = key.dir();
    for (const QString& name : folder.entryList({key.fileName() + ".*"}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(name));
}

}

class TestLoginRecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linkInPlaceIsReplacedNotFollowed_data();
    void linkInPlaceIsReplacedNotFollowed();
    void fullDiskKeepsTheEarlierSignIn();
    void signOutInAFolderThatCannotBeWrittenLeavesNoSignIn_data();
    void signOutInAFolderThatCannotBeWrittenLeavesNoSignIn();
    void leftoversOfKilledWritersGo_data();
    void leftoversOfKilledWritersGo();
    void instancesSigningInAtOnceKeepARecordThatOpens();
    void writesRecordsAsTold();
    void doesRecordStepsAsTold();

private:
    bool m_mounted = false;
};

void TestLoginRecord::init()
{
    // A copy taking steps works on the record it finds.
    if (!qEnvironmentVariableIsEmpty("FERROW_RECORD_STEPS"))
        return;
    QVERIFY(QDir().mkpath(RecentLoginRecord::folderPath()));
    QFile::remove(RecentLoginRecord::filePath());
}

void TestLoginRecord::cleanup()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(RecentLoginRecord::folderPath()).constData(), MNT_DETACH);
    m_mounted = false;
}

void TestLoginRecord::linkInPlaceIsReplacedNotFollowed_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("sign-in kept") << "write" << true;
    QTest::newRow("sign-in kept, link to no file") << "write" << false;
    QTest::newRow("sign-out") << "clear" << true;
    QTest::newRow("sign-in refused (account too long)") << "refused" << true;
}

// The record replaced by a link to another file of the user: the link goes,
// the file it names stays as it was (content and mode), and the record is
// a file of its own again.
void TestLoginRecord::linkInPlaceIsReplacedNotFollowed()
{
    QFETCH(QString, step);
    QFETCH(bool, targetExists);
    const QString target = TestEnv::root() + "/notes-of-the-user.txt";
    const QByteArray content = "the user's own notes\n";
    QFile::remove(target);
    if (targetExists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    QVERIFY(QFile::link(target, RecentLoginRecord::filePath()));

    RecentLoginRecord record = recordOf("ann", "token-ann");
    if (step == "write") {
        QVERIFY(record.write());
    } else if (step == "clear") {
        QVERIFY(RecentLoginRecord::clear());
    } else {
        record.account = QString(RecentLoginRecord::kMaxAccountChars + 1, QLatin1Char('a'));
        QVERIFY(!record.write());
    }

    if (targetExists) {
        QCOMPARE(contentOf(target), content);
        QCOMPARE(QFileInfo(target).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::ReadGroup | QFileDevice::ReadOther);
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
    const QFileInfo info(RecentLoginRecord::filePath());
    QVERIFY(!info.isSymLink());
    QVERIFY(info.isFile());
    QCOMPARE(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                   | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    RecentLoginRecord reread;
    QVERIFY(RecentLoginRecord::read(reread));
    QCOMPARE(reread.token, step == "write" ? QStringLiteral("token-ann") : QString());
}

// A sign-in that the full disk cannot take is reported, and the sign-in
// saved before it stays whole; a sign-out on the full disk still leaves no
// sign-in behind.
void TestLoginRecord::fullDiskKeepsTheEarlierSignIn()
{
    const QByteArray folder = QFile::encodeName(RecentLoginRecord::folderPath());
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        QSKIP("a small tmpfs cannot be mounted here");
    m_mounted = true;
    QVERIFY(recordOf("ann", "token-ann").write());
    {
        QFile filler(RecentLoginRecord::folderPath() + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        for (int i = 0; i < 64 && filler.write(block) == block.size(); ++i) {
        }
    }
    const QString longToken(16 * 1024, QLatin1Char('t'));
    QString error;
    QVERIFY(!recordOf("bob", longToken).write(&error));
    QVERIFY(!error.isEmpty());
    RecentLoginRecord reread;
    QVERIFY(RecentLoginRecord::read(reread));
    QCOMPARE(reread.account, QStringLiteral("ann@example.com"));
    QCOMPARE(reread.token, QStringLiteral("token-ann"));
    QCOMPARE(reread.password, QStringLiteral("password-ann"));
    QVERIFY(!reread.secretsUnreadable);
    // nothing of the failed write is left to fill the disk further
    QCOMPARE(QDir(RecentLoginRecord::folderPath()).entryList(QDir::Files).size(), 2);

    QVERIFY(RecentLoginRecord::clear());
    RecentLoginRecord afterSignOut;
    RecentLoginRecord::read(afterSignOut);
    QVERIFY(afterSignOut.token.isEmpty());
    QVERIFY(afterSignOut.account.isEmpty());
}

void TestLoginRecord::signOutInAFolderThatCannotBeWrittenLeavesNoSignIn_data()
{
    QTest::addColumn<int>("recordMode");
    QTest::addColumn<QByteArray>("signOut");
    QTest::newRow("the record can be written") << 0600 << QByteArray("cleared");
    QTest::newRow("the record cannot be written either") << 0400 << QByteArray("not cleared");
}

// The saved sign-in's folder cannot be written (0555): a new sign-in is
// refused and the earlier one kept; the sign-out empties the record where it
// is, or, when the record cannot be written either, says so; either way the
// next start finds no sign-in. A folder does not stop root: run as root, the
// copies that sign in and out run as another user.
void TestLoginRecord::signOutInAFolderThatCannotBeWrittenLeavesNoSignIn()
{
    QFETCH(int, recordMode);
    QFETCH(QByteArray, signOut);
    QTemporaryDir home(QDir::tempPath() + "/ferrow-otheruser-XXXXXX");
    QVERIFY(home.isValid());
    std::unique_ptr<QProcess> first = startStepper(home.path());
    QVERIFY(first);
    QCOMPARE(ask(*first, "write ann"), QByteArray("saved"));
    const QByteArray where = ask(*first, "where");
    QVERIFY(where.startsWith("at "));
    QVERIFY(finish(*first));
    const QString record = QString::fromLocal8Bit(where.mid(3));
    const QByteArray folder = QFile::encodeName(QFileInfo(record).absolutePath());
    if (OtherUser::runningAsRoot())
        QVERIFY(OtherUser::giveFolder(home.path()));
    QCOMPARE(::chmod(QFile::encodeName(record).constData(), mode_t(recordMode)), 0);
    QCOMPARE(::chmod(folder.constData(), 0555), 0);
    struct Restore
    {
        QByteArray folder;
        ~Restore() { ::chmod(folder.constData(), 0700); }
    } restore{folder};

    std::unique_ptr<QProcess> signedIn = startStepper(home.path());
    QVERIFY(signedIn);
    QCOMPARE(ask(*signedIn, "drop"), QByteArray("dropped"));
    QVERIFY(ask(*signedIn, "write bob").startsWith("failed: "));
    QCOMPARE(ask(*signedIn, "read"), QByteArray("read ann@example.com|password-ann|token-ann"));
    QCOMPARE(ask(*signedIn, "clear"), signOut);
    QCOMPARE(ask(*signedIn, "read"), QByteArray("read ||"));
    QVERIFY(finish(*signedIn));
    if (signOut == "cleared")
        QVERIFY(!contentOf(record).contains(QByteArray("a\0n\0n\0@", 7)));

    std::unique_ptr<QProcess> nextStart = startStepper(home.path());
    QVERIFY(nextStart);
    QCOMPARE(ask(*nextStart, "drop"), QByteArray("dropped"));
    QCOMPARE(ask(*nextStart, "read"), QByteArray("read ||"));
    QVERIFY(finish(*nextStart));
}

void TestLoginRecord::leftoversOfKilledWritersGo_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("sign-in kept") << "write";
    QTest::newRow("sign-in refused (account too long)") << "refused";
    QTest::newRow("sign-out") << "clear";
    QTest::newRow("start") << "start";
}

// New files of the record and of the key that writers killed midway left
// go at the next write of the record, or at the next start (a new run of
// the program reading the record); a live writer's new file, links, other
// users' files and other names stay.
void TestLoginRecord::leftoversOfKilledWritersGo()
{
    QFETCH(QString, step);
    QVERIFY(recordOf("ann", "token-ann").write());
    LeftoverFiles record;
    QVERIFY(record.plant(RecentLoginRecord::filePath()));
    LeftoverFiles key;
    if (step == "start")
        QVERIFY(key.plant(KLDataProtection::keyFilePath()));
    if (step == "write") {
        QVERIFY(recordOf("bob", "token-bob").write());
    } else if (step == "refused") {
        RecentLoginRecord tooLong = recordOf("bob", "token-bob");
        tooLong.account = QString(RecentLoginRecord::kMaxAccountChars + 1, QLatin1Char('b'));
        QVERIFY(!tooLong.write());
    } else if (step == "clear") {
        QVERIFY(RecentLoginRecord::clear());
    } else {
        std::unique_ptr<QProcess> start = startStepper(TestEnv::root());
        QVERIFY(start);
        QCOMPARE(ask(*start, "read"), QByteArray("read ann@example.com|password-ann|token-ann"));
        QVERIFY(finish(*start));
        QCOMPARE(key.wrong(), QStringList());
    }
    QCOMPARE(record.wrong(), QStringList());
    // the live writer's new file still goes into place
    QCOMPARE(::rename(QFile::encodeName(record.held()).constData(),
                      QFile::encodeName(RecentLoginRecord::filePath()).constData()),
             0);
    record.removeKept();
    key.removeKept();
}

// Copies of this test program (writesRecordsAsTold) each sign in at the
// same moment, with no key made yet, round after round: each says its
// sign-in is kept, and the record left is one of theirs and opens.
void TestLoginRecord::instancesSigningInAtOnceKeepARecordThatOpens()
{
    const QStringList names = {"ann", "bob", "cy"};
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString& name : names) {
        auto writer = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FERROW_RECORD_WRITER", name);
        env.insert("FERROW_TEST_ROOT", TestEnv::root());
        writer->setProcessEnvironment(env);
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(QCoreApplication::applicationFilePath(), {"writesRecordsAsTold"});
        QVERIFY(writer->waitForStarted());
        writers.push_back(std::move(writer));
    }
    // each copy says when it is ready
    for (auto& writer : writers)
        QCOMPARE(nextAnswer(*writer), QByteArray("ready"));
    for (int round = 0; round < 60; ++round) {
        removeKeys();
        QFile::remove(RecentLoginRecord::filePath());
        for (auto& writer : writers)
            writer->write(QByteArray::number(round) + "\n");
        // all of them told at once, not one after the other's answer
        for (auto& writer : writers)
            QVERIFY(writer->waitForBytesWritten(30000));
        for (std::size_t i = 0; i < writers.size(); ++i) {
            const QByteArray answer = nextAnswer(*writers[i]);
            QVERIFY2(answer == "saved", qPrintable(QString("round %1, %2: %3").arg(round).arg(names[int(i)],
                                                                                      QString::fromUtf8(answer))));
        }
        RecentLoginRecord reread;
        QVERIFY(RecentLoginRecord::read(reread));
        QVERIFY2(!reread.secretsUnreadable, qPrintable(QString("round %1").arg(round)));
        const QString name = reread.account.section('@', 0, 0);
        QVERIFY2(names.contains(name), qPrintable(QString("round %1: record of '%2'").arg(round).arg(name)));
        QCOMPARE(reread.token, QString("token-%1-%2").arg(name).arg(round));
        const QFileInfo key(KLDataProtection::keyFilePath());
        QCOMPARE(key.dir().entryList({key.fileName() + ".*"}, QDir::Files | QDir::Hidden), QStringList());
    }
    for (auto& writer : writers) {
        writer->closeWriteChannel();
        QVERIFY(writer->waitForFinished(30000));
        QCOMPARE(writer->exitCode(), 0);
    }
}

// The copy's part: one sign-in record written for each round number read.
void TestLoginRecord::writesRecordsAsTold()
{
    const QString name = qEnvironmentVariable("FERROW_RECORD_WRITER");
    if (name.isEmpty())
        QSKIP("runs as a copy started by instancesSigningInAtOnceKeepARecordThatOpens");
    std::printf("record: ready\n");
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        const QString round = QString::fromLatin1(line).trimmed();
        QString error;
        const bool saved = recordOf(name, QString("token-%1-%2").arg(name, round)).write(&error);
        std::printf("record: %s\n", saved ? "saved" : qPrintable("failed: " + error));
        std::fflush(stdout);
    }
}

// The copy's part: one step for each line read ("write NAME", "clear",
// "read", "where", "drop": go on as another user when run as root).
void TestLoginRecord::doesRecordStepsAsTold()
{
    if (qEnvironmentVariableIsEmpty("FERROW_RECORD_STEPS"))
        QSKIP("runs as a copy started by the sign-out and leftover tests");
    std::printf("record: ready\n");
    std::fflush(stdout);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        const QString step = QString::fromLatin1(line).trimmed();
        QByteArray answer;
        if (step.startsWith("write ")) {
            QString error;
            const QString name = step.mid(6);
            answer = recordOf(name, "token-" + name).write(&error) ? "saved" : "failed: " + error.toUtf8();
        } else if (step == "clear") {
            answer = RecentLoginRecord::clear() ? "cleared" : "not cleared";
        } else if (step == "read") {
            RecentLoginRecord record;
            answer = RecentLoginRecord::read(record)
                         ? "read " + QStringList{record.account, record.password, record.token}.join('|').toUtf8()
                         : "read failed";
        } else if (step == "where") {
            answer = "at " + QFile::encodeName(RecentLoginRecord::filePath());
        } else if (step == "drop") {
            answer = OtherUser::become() ? "dropped" : "not dropped";
        } else {
            answer = "unknown step";
        }
        std::printf("record: %s\n", answer.constData());
        std::fflush(stdout);
    }
}

FERROW_TEST_MAIN(TestLoginRecord)
#include "tst_loginrecord.moc"
