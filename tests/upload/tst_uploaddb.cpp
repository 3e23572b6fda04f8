/*
 * Runs the upload database manager against real SQLite files and checks both its answers and the
 * schema it leaves on disk. The manager is a single instance shared by all tests, so each test
 * first points it at a file of its own with init or initAt. Rows are then written and read through
 * the manager, while the schema is read over a separate connection that does not depend on it.
 */
#include "fileutil.h"
#include "testmain.h"
#include "uploaddbmanager.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Derives the paths from the id, so a test can tell which record a row came from. An empty name is
// replaced by "image " and the id; materialNo is left unset.
SourceImageInfo record(const QString& id, const QString& time, const QString& name = QString())
{
    SourceImageInfo info;
    info.id = id;
    info.name = name.isEmpty() ? "image " + id : name;
    info.materialFileKey = "/cache/" + id + ".svg";
    info.thumbnailFileUrl = "/cache/" + id + "_thumb.png";
    info.updateTime = time;
    info.userId = -1;
    return info;
}

QStringList ids(const QList<SourceImageInfo>& list)
{
    QStringList out;
    for (const SourceImageInfo& info : list)
        out << info.id;
    return out;
}

// The schema as SQLite keeps it, read on a connection of its own.
QStringList schema(const QString& path)
{
    // The inner block ends the life of the connection object and its query before removeDatabase
    // runs; Qt warns about a connection still in use otherwise. A file that cannot be opened gives
    // an empty list.
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "schema-reader");
        db.setDatabaseName(path);
        if (db.open()) {
            // SQLite stores no sql text for the index it creates itself for a text primary key, so
            // the condition drops that entry. Sorting by name makes the order fixed, with
            // idx_updateTime before upload_local.
            QSqlQuery query("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY name", db);
            while (query.next())
                out << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("schema-reader");
    return out;
}

}

class TestUploadDb : public QObject
{
    Q_OBJECT
private:
    // One folder for the whole run, removed with the test object. Tests must therefore use
    // different file names, or they would find each other's rows.
    QTemporaryDir m_dir;
    UploadDBManager* db() { return UploadDBManager::instance(); }

private slots:
    void initCreatesTheTableInTheDataFolder()
    {
        db()->init();
        const QString path = FileUtil::getAppdataDir() + "/upload/db/Ferrow_upload.db";
        QVERIFY(QFile::exists(path));
        // Compares the statements as exact text, so even a changed space or column order in the
        // manager's SQL fails here.
        QCOMPARE(schema(path),
                 QStringList({"CREATE INDEX idx_updateTime ON upload_local(updateTime DESC)",
                              "CREATE TABLE upload_local (id TEXT PRIMARY KEY,materialFileKey TEXT,name TEXT,"
                              "materialNo TEXT,thumbnailFileUrl TEXT,updateTime TEXT,userId INTEGER)"}));
    }

    // Inserting an id that exists replaces its row: the count stays 2, and the later updateTime
    // moves "a" from last to first.
    void replacingAnIdMovesIt()
    {
        db()->initAt(m_dir.filePath("replace.db"));
        QVERIFY(db()->insertImage(record("a", "2026-01-01 10:00:00.000")));
        QVERIFY(db()->insertImage(record("b", "2026-01-02 10:00:00.000")));
        QCOMPARE(ids(db()->queryImageList(1, 15)), QStringList({"b", "a"}));
        QVERIFY(db()->insertImage(record("a", "2026-01-03 10:00:00.000", "renamed")));
        const QList<SourceImageInfo> list = db()->queryImageList(1, 15);
        QCOMPARE(ids(list), QStringList({"a", "b"}));
        QCOMPARE(list.first().name, QString("renamed"));
        QCOMPARE(list.first().materialFileKey, QString("/cache/a.svg"));
        QCOMPARE(list.first().userId, -1);
        QCOMPARE(db()->queryImageCount(), 2);
    }

    void deletingAMissingIdChangesNothing()
    {
        db()->initAt(m_dir.filePath("delete.db"));
        QVERIFY(db()->insertImage(record("a", "2026-01-01 10:00:00.000")));
        // True means that the statement ran, not that a row was removed.
        QVERIFY(db()->deleteImage("missing"));
        QCOMPARE(db()->queryImageCount(), 1);
        QVERIFY(db()->deleteImage("a"));
        QCOMPARE(db()->queryImageCount(), 0);
        // An id is a value, never statement text.
        QVERIFY(db()->insertImage(record("x", "2026-01-01 10:00:00.000")));
        QVERIFY(db()->deleteImage("x' OR '1'='1"));
        QCOMPARE(db()->queryImageCount(), 1);
    }

    // Pages count from 1. Of 20 rows, page 1 holds 19 down to 05 and page 2 the remaining five;
    // page 0 gives an empty list and not the first page.
    void pagesComeNewestFirst_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first page") << 1 << 15 << QStringList({"19", "18", "17", "16", "15", "14", "13", "12", "11",
                                                               "10", "09", "08", "07", "06", "05"});
        QTest::newRow("second page") << 2 << 15 << QStringList({"04", "03", "02", "01", "00"});
        QTest::newRow("past the end") << 3 << 15 << QStringList();
        QTest::newRow("no page") << 0 << 15 << QStringList();
    }
    void pagesComeNewestFirst()
    {
        QFETCH(int, page);
        QFETCH(int, size);
        QFETCH(QStringList, expected);
        // Each data row gets its own file, named after its tag, so every run starts empty and the
        // total stays 20.
        db()->initAt(m_dir.filePath(QString("pages-%1.db").arg(QTest::currentDataTag())));
        // Inserted out of order: the text of updateTime decides.
        for (int i : {3, 19, 0, 7, 12, 1, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18})
            QVERIFY(db()->insertImage(record(QString("%1").arg(i, 2, 10, QChar('0')),
                                             QString("2026-02-%1 08:00:00.000").arg(i + 1, 2, 10, QChar('0')))));
        // Record i carries day i + 1, so id 19 has 2026-02-20 and comes first. The days are padded
        // to two digits because updateTime is compared as text, where "9" would sort after "10".
        QCOMPARE(ids(db()->queryImageList(page, size)), expected);
        QCOMPARE(db()->queryImageCount(), 20);
    }

    // A table that is already there is taken as it is: the extra column stays, and the index that
    // a new database would get is not added. The row with most columns null must still be listed.
    void existingDatabaseIsLeftAlone()
    {
        const QString path = m_dir.filePath("existing.db");
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery query(raw);
            QVERIFY(query.exec("CREATE TABLE upload_local (id TEXT PRIMARY KEY,materialFileKey TEXT,name TEXT,"
                               "materialNo TEXT,thumbnailFileUrl TEXT,updateTime TEXT,userId INTEGER,extra TEXT)"));
            QVERIFY(query.exec("INSERT INTO upload_local (id,updateTime) VALUES ('kept','2026')"));
        }
        QSqlDatabase::removeDatabase("raw");
        const QStringList before = schema(path);
        db()->initAt(path);
        QCOMPARE(schema(path), before);
        QCOMPARE(ids(db()->queryImageList(1, 15)), QStringList({"kept"}));
    }

    void missingTableIsCreated()
    {
        const QString path = m_dir.filePath("other.db");
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw2");
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery query(raw);
            QVERIFY(query.exec("CREATE TABLE something (a TEXT)"));
        }
        QSqlDatabase::removeDatabase("raw2");
        db()->initAt(path);
        // Three entries: the foreign table, which is kept, plus upload_local and its index.
        QCOMPARE(schema(path).size(), 3);
        QVERIFY(db()->insertImage(record("a", "2026")));
        QCOMPARE(db()->queryImageCount(), 1);
    }

    void unopenableDatabaseFailsCleanly()
    {
        const QString blocker = m_dir.filePath("blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A plain file stands where a folder would be needed, so the path can be neither created
        // nor opened.
        db()->initAt(blocker + "/sub/Ferrow_upload.db");
        // The manager worked on other files before, so a failure here also shows that it does not
        // go on writing to the previous database. Reads give empty results, and deleteImage now
        // returns false, unlike for a missing id.
        QVERIFY(!db()->insertImage(record("a", "2026")));
        QVERIFY(db()->queryImageList(1, 15).isEmpty());
        QCOMPARE(db()->queryImageCount(), 0);
        QVERIFY(!db()->deleteImage("a"));
    }
};

FERROW_TEST_MAIN(TestUploadDb)
#include "tst_uploaddb.moc"
