/*
 * Writes lists of recently used fonts to real files under the application data folder and reads
 * them back through KLRecentFonts. The account and the current day are passed in by each test, so
 * the results depend neither on the clock nor on who is signed in. load() replaces the caller's
 * list, while add() changes both that list and the file, and several tests compare the two. init()
 * deletes the whole font folder first, so a test sees just the files it wrote itself.
 */
#include "testmain.h"

#include "fileutil.h"
#include "klaccountmanager.h"
#include "klrecentfonts.h"
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using FontInfo = KLFontModel::FontMaterialInfo;

namespace {

// Leaves usedDate empty unless one is given; such a record does not expire, so tests about other
// matters need no dates.
FontInfo record(const QString& id, const QString& usedDate = QString())
{
    FontInfo info;
    info.id = id;
    info.name = QStringLiteral("Font ") + id;
    info.usedDate = usedDate;
    return info;
}

QStringList ids(const QList<FontInfo>& list)
{
    QStringList out;
    for (const FontInfo& info : list)
        out << info.id;
    return out;
}

QString fontRoot()
{
    return QDir::cleanPath(FileUtil::getAppdataDir() + "/recently used/font");
}

}

// The recently used fonts' file: its fields, expiry, order and one file per account.
class TestRecentFonts : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void recordsReadBackFieldByField();
    void expiry_data();
    void expiry();
    void addMovesToFrontWithoutDuplicates();
    void accountsHaveTheirOwnFiles();
    void craftedAccountNamesStayInsideTheFolder_data();
    void craftedAccountNamesStayInsideTheFolder();
    void missingOrDamagedFiles();

private:
    // A fixed day keeps the limits exact: 90 days earlier is 2024-12-31, the oldest date still
    // kept.
    const QDate m_today = QDate(2025, 3, 31);
};

void TestRecentFonts::init()
{
    QDir(fontRoot()).removeRecursively();
}

void TestRecentFonts::recordsReadBackFieldByField()
{
    FontInfo full;
    full.id = "42";
    full.thumbnailUrl = "http://127.0.0.1/t.png";
    full.name = "DejaVu Serif";
    full.inBookmark = true;
    full.localName = "Serif";
    full.updateTime = "2024-01-01 00:00:00";
    full.bRecentFlag = true;
    full.bRecentReserved = false;
    full.defaultFlag = true;
    full.usedDate = m_today.toString("yyyy-MM-dd");
    // The short second record shows that reading stays in step: if one field of the first were
    // skipped or read twice, the id "7" would not come out right.
    QVERIFY(KLRecentFonts::save({full, record("7")}, "alice"));

    // The layout on disk: big-endian count, then the fields in order.
    QFile file(KLRecentFonts::filePath("alice"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream raw(&file);
    qint32 count = 0;
    QString id, url, name;
    bool bookmark = false;
    raw >> count >> id >> url >> name >> bookmark;
    QCOMPARE(count, 2);
    QCOMPARE(id, full.id);
    QCOMPARE(url, full.thumbnailUrl);
    QCOMPARE(name, full.name);
    QCOMPARE(bookmark, true);
    file.close();

    QList<FontInfo> list;
    KLRecentFonts::load(list, "alice", m_today);
    QCOMPARE(ids(list), (QStringList{"42", "7"}));
    const FontInfo& back = list.first();
    QCOMPARE(back.thumbnailUrl, full.thumbnailUrl);
    QCOMPARE(back.name, full.name);
    QCOMPARE(back.inBookmark, true);
    QCOMPARE(back.localName, full.localName);
    QCOMPARE(back.bRecentFlag, true);
    QCOMPARE(back.bRecentReserved, false);
    QCOMPARE(back.defaultFlag, true);
    QCOMPARE(back.usedDate, full.usedDate);
    // It was set before saving, so the empty value shows that the update time is not part of the
    // file.
    QVERIFY(back.updateTime.isEmpty());
}

void TestRecentFonts::expiry_data()
{
    QTest::addColumn<QString>("usedDate");
    QTest::addColumn<bool>("kept");
    QTest::newRow("today") << m_today.toString("yyyy-MM-dd") << true;
    // The limit lies between this row and the next: a font used 90 days ago stays, one used 91
    // days ago goes. Dates in the future, empty dates and text that is no date of the expected
    // form are kept.
    QTest::newRow("90 days") << m_today.addDays(-90).toString("yyyy-MM-dd") << true;
    QTest::newRow("91 days") << m_today.addDays(-91).toString("yyyy-MM-dd") << false;
    QTest::newRow("a year") << m_today.addYears(-1).toString("yyyy-MM-dd") << false;
    QTest::newRow("future") << m_today.addDays(400).toString("yyyy-MM-dd") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("unreadable") << QStringLiteral("31/12/1999") << true;
}

void TestRecentFonts::expiry()
{
    QFETCH(QString, usedDate);
    QFETCH(bool, kept);
    // The second record is dated today and stays in every row, so an expired first record gives
    // {"2"} and not an empty list that a failed load would give as well.
    QVERIFY(KLRecentFonts::save({record("1", usedDate), record("2", m_today.toString("yyyy-MM-dd"))}, QString()));
    QList<FontInfo> list;
    KLRecentFonts::load(list, QString(), m_today);
    QCOMPARE(ids(list), kept ? (QStringList{"1", "2"}) : (QStringList{"2"}));
    // loading prunes in memory only; adding prunes the file too
    QList<FontInfo> again;
    // Reading as if it were 400 days earlier, 2024-02-25, shows the file unpruned: even the record
    // from a year ago, 2024-03-31, then lies in the future and is kept.
    KLRecentFonts::load(again, QString(), m_today.addDays(-400));
    QCOMPARE(again.size(), 2);
    // The list passed in was already pruned by load(), and add() writes it out with the new record
    // in front, so an expired record now leaves the file too.
    KLRecentFonts::add(list, record("3", m_today.toString("yyyy-MM-dd")), QString(), m_today);
    KLRecentFonts::load(again, QString(), m_today.addDays(-400));
    QCOMPARE(ids(again), kept ? (QStringList{"3", "1", "2"}) : (QStringList{"3", "2"}));
}

void TestRecentFonts::addMovesToFrontWithoutDuplicates()
{
    // Id "1" is there twice, and its older entry is 58 days old, well within the limit. It must
    // therefore disappear because of its id and not its age.
    QList<FontInfo> list{record("1", "2025-03-01"), record("2", "2025-03-02"), record("1", "2025-02-01")};
    FontInfo chosen = record("1", "2025-03-31");
    chosen.inBookmark = true;
    KLRecentFonts::add(list, chosen, "bob", m_today);
    QCOMPARE(ids(list), (QStringList{"1", "2"}));
    QCOMPARE(list.first().usedDate, QStringLiteral("2025-03-31"));
    QList<FontInfo> stored;
    KLRecentFonts::load(stored, "bob", m_today);
    QCOMPARE(ids(stored), (QStringList{"1", "2"}));
    // The flag was set on the chosen record alone, so the entry written must be that one and not
    // an older one moved forward.
    QVERIFY(stored.first().inBookmark);
}

void TestRecentFonts::accountsHaveTheirOwnFiles()
{
    QList<FontInfo> a, b, none;
    KLRecentFonts::add(a, record("A"), "alice", m_today);
    KLRecentFonts::add(b, record("B"), "bob", m_today);
    // With no account name the file lies directly in the font folder, beside the folders of the
    // accounts.
    KLRecentFonts::add(none, record("N"), QString(), m_today);
    QCOMPARE(KLRecentFonts::filePath(QString()), QDir::toNativeSeparators(fontRoot() + "/font_recent_seralize.dat"));
    QVERIFY(QFile::exists(fontRoot() + "/alice/font_recent_seralize.dat"));
    QVERIFY(QFile::exists(fontRoot() + "/font_recent_seralize.dat"));
    QList<FontInfo> read;
    // The same list is used for all the loads: what an earlier account left in it must be
    // replaced, and for an account without a file it must end up empty.
    KLRecentFonts::load(read, "alice", m_today);
    QCOMPARE(ids(read), QStringList{"A"});
    KLRecentFonts::load(read, "bob", m_today);
    QCOMPARE(ids(read), QStringList{"B"});
    KLRecentFonts::load(read, QString(), m_today);
    QCOMPARE(ids(read), QStringList{"N"});
    KLRecentFonts::load(read, "carol", m_today);
    QVERIFY(read.isEmpty());
    QVERIFY(!QDir(fontRoot() + "/carol").exists());  // loading makes no folder

    Kalvo::KLAccountManager::Instance()->setAccount("alice");
    QCOMPARE(KLRecentFonts::currentAccount(), QStringLiteral("alice"));
    // The account manager is shared by the whole program, so the name is taken back for the tests
    // that follow.
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
}

void TestRecentFonts::craftedAccountNamesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("account");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("climb") << QStringLiteral("../../../evil");
    QTest::newRow("absolute") << QStringLiteral("/tmp/evil");
    QTest::newRow("backslash") << QStringLiteral("..\\..\\evil");
    QTest::newRow("newline") << QStringLiteral("a\nb");
    // Far longer than file systems commonly allow for one name, so it cannot serve as the folder
    // name unchanged.
    QTest::newRow("long") << QString(5000, QLatin1Char('x'));
}

void TestRecentFonts::craftedAccountNamesStayInsideTheFolder()
{
    QFETCH(QString, account);
    QList<FontInfo> list;
    KLRecentFonts::add(list, record("9"), account, m_today);
    const QFileInfo file(KLRecentFonts::filePath(account));
    QVERIFY(file.exists());
    // The first absolutePath() gives the account's folder, the second the folder above it, which
    // must be the font folder itself. An ordinary name such as "alice" is used as it is; these get
    // a folder starting with "account-".
    QCOMPARE(QFileInfo(file.absolutePath()).absolutePath(), fontRoot());  // one level below "font"
    QVERIFY(QFileInfo(file.absolutePath()).fileName().startsWith("account-"));
    QList<FontInfo> read;
    KLRecentFonts::load(read, account, m_today);
    QCOMPARE(ids(read), QStringList{"9"});
    // nothing else was written anywhere under the data folder's "recently used"
    QDirIterator it(fontRoot(), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        it.next();
        ++files;
    }
    QCOMPARE(files, 1);
}

void TestRecentFonts::missingOrDamagedFiles()
{
    QList<FontInfo> list{record("kept")};
    KLRecentFonts::load(list, "dave", m_today);  // no folder
    QVERIFY(list.isEmpty());

    QVERIFY(KLRecentFonts::save({record("1"), record("2"), record("3")}, "dave"));
    const QString path = KLRecentFonts::filePath("dave");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    // cut into the third record: the first two remain
    QVERIFY(file.resize(whole.size() - 6));
    file.close();
    // Reading stops at the first incomplete record and keeps those before it, so a damaged end
    // does not cost the whole list.
    KLRecentFonts::load(list, "dave", m_today);
    QCOMPARE(ids(list), (QStringList{"1", "2"}));

    // a count far beyond the data and a string length beyond the file
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    // The file is eight bytes long but announces two billion records, the first starting with a
    // string of almost four gigabytes. load() must give up at the end of the data instead of
    // reserving memory for either number.
    out << qint32(2000000000) << quint32(0xFFFFFFF0u);
    file.close();
    KLRecentFonts::load(list, "dave", m_today);
    QVERIFY(list.isEmpty());

    // an existing file that cannot be opened keeps the list
    list = {record("mem")};
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));  // a folder in place of the file
    // A missing file empties the list, but one that exists and cannot be opened leaves it alone,
    // so a passing read error does not wipe what is in memory. save() reports the same obstacle by
    // returning false.
    KLRecentFonts::load(list, "dave", m_today);
    QCOMPARE(ids(list), QStringList{"mem"});
    QVERIFY(!KLRecentFonts::save(list, "dave"));
}

FERROW_TEST_MAIN(TestRecentFonts)
#include "tst_recentfonts.moc"
