// The local project database on real SQLite files in the test's data folder.

#include "testmain.h"

#include "cprojectsqliteoperator.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "localprojectdb.h"
#include "localrows.h"
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

void signIn(const QString& account)
{
    Kalvo::KLAccountManager::Instance()->setAccount(account);
}

bool insertLocal(const QString& path, const QString& name, const QString& file, const QString& time,
                 bool encrypted = true)
{
    return insertLocalProjectRow(path, name, file, time, encrypted);
}

bool insertCloud(const QString& path, const QString& id, const QString& name)
{
    CProjectSqliteOperator db(path);
    db.openDb();
    if (!db.isTableExist(CProjectSqliteOperator::kCloudTable))
        db.createTable(CProjectSqliteOperator::cloudTableSql());
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(CProjectSqliteOperator::cloudInsertSql());
    query.bindValue(":projectId", id);
    query.bindValue(":projectName", name);
    query.bindValue(":imageFileData", "img");
    query.bindValue(":jsonFilePath", "cloud/" + id);
    query.bindValue(":updateTime", "2024-01-01 00:00:00.000");
    return db.singleInsertData(query);
}

// Reads a file on a connection of its own, to see what really landed where.
QStringList column(const QString& path, const QString& sql)
{
    QStringList values;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "check");
        check.setDatabaseName(path);
        if (check.open()) {
            QSqlQuery query(check);
            if (query.exec(sql)) {
                while (query.next())
                    values << query.value(0).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase("check");
    return values;
}

QStringList names(const QList<LocalProjectInfo>& rows)
{
    QStringList out;
    for (const LocalProjectInfo& row : rows)
        out << row.projectName;
    return out;
}

} // namespace

class TestLocalProjectDb : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void olderTablesGainThePreviousFileAndRepointKeepsOne_data();
    void olderTablesGainThePreviousFileAndRepointKeepsOne();
    void foldsAccountIntoFolderName_data();
    void foldsAccountIntoFolderName();
    void usesPublicWithoutAccountAndOwnFileAfterSignIn();
    void listsNothingWithoutFolderOrTable();
    void createsLocalTableWithAllColumns();
    void storesAndFindsNamesWithQuotesAndSql_data();
    void storesAndFindsNamesWithQuotesAndSql();
    void listsNewestFirst();
    void readsMissingEncryptColumnAsFalse();
    void findsRowsByProjectId();
    void updatesAndDeletesRows();
    void refusesOtherTables();
};

void TestLocalProjectDb::init()
{
    signIn(QString());
    // Each test starts without a connection, on fresh files.
    {
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    QDir(FileUtil::getAppdataDir() + "/project").removeRecursively();
}

void TestLocalProjectDb::foldsAccountIntoFolderName_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("folder");
    QTest::newRow("no account") << "" << "public";
    QTest::newRow("e-mail") << "ann.lee_1-2@example.com" << "ann.lee_1-2@example.com";
    QTest::newRow("the word public") << "public" << "public";
    QTest::newRow("slash") << "a/b" << "a%2Fb";
    QTest::newRow("backslash") << "a\\b" << "a%5Cb";
    QTest::newRow("climbing out") << "../../etc" << "..%2F..%2Fetc";
    QTest::newRow("dot") << "." << "%2E";
    QTest::newRow("two dots") << ".." << "%2E%2E";
    QTest::newRow("three dots stay") << "..." << "...";
    QTest::newRow("percent") << "100%" << "100%25";
    QTest::newRow("space and quote") << "a b'" << "a%20b%27";
    QTest::newRow("CJK") << QString::fromUtf8("张三") << "%E5%BC%A0%E4%B8%89";
    QTest::newRow("control character") << QString("a\nb") << "a%0Ab";
}

void TestLocalProjectDb::foldsAccountIntoFolderName()
{
    QFETCH(QString, account);
    QFETCH(QString, folder);
    QCOMPARE(LocalProjectDb::accountFolderName(account), folder);
    signIn(account);
    QCOMPARE(LocalProjectDb::databasePath(),
             QDir::toNativeSeparators(FileUtil::getAppdataDir() + "/project/db/" + folder + "/Ferrow_Project.db"));
}

void TestLocalProjectDb::usesPublicWithoutAccountAndOwnFileAfterSignIn()
{
    const QString publicPath = LocalProjectDb::databasePath();
    QVERIFY(publicPath.endsWith("/project/db/public/Ferrow_Project.db"));
    QCOMPARE(LocalProjectDb::getLocalProjectId("anon.json"), QString());
    QVERIFY(QFile::exists(publicPath));
    QVERIFY(insertLocal(publicPath, "anonymous work", "anon.json", "2024-05-01 10:00:00.000"));

    signIn("ann@example.com");
    const QString ownPath = LocalProjectDb::databasePath();
    QVERIFY(ownPath.endsWith("/project/db/ann@example.com/Ferrow_Project.db"));
    QCOMPARE(LocalProjectDb::getLocalProjectId("anon.json"), QString());
    QVERIFY(insertLocal(ownPath, "ann's work", "ann.json", "2024-05-02 10:00:00.000"));
    QList<LocalProjectInfo> rows;
    LocalProjectDb::queryLocalProjects(rows);
    QCOMPARE(names(rows), QStringList{"ann's work"});
    QCOMPARE(LocalProjectDb::getLocalProjectId("ann.json"), QString("1"));

    // Signing out switches back to the shared file.
    signIn(QString());
    rows.clear();
    LocalProjectDb::queryLocalProjects(rows);
    QCOMPARE(names(rows), QStringList{"anonymous work"});
    QCOMPARE(LocalProjectDb::getLocalProjectId("anon.json"), QString("1"));

    QCOMPARE(column(publicPath, "SELECT projectName FROM project_local"), QStringList{"anonymous work"});
    QCOMPARE(column(ownPath, "SELECT projectName FROM project_local"), QStringList{"ann's work"});
}

void TestLocalProjectDb::listsNothingWithoutFolderOrTable()
{
    signIn("nobody");
    QList<LocalProjectInfo> rows;
    LocalProjectDb::queryLocalProjects(rows);
    QVERIFY(rows.isEmpty());
    // Asking does not create the folder.
    QVERIFY(!QDir(LocalProjectDb::accountFolder()).exists());

    // A file without the local table lists nothing either.
    QVERIFY(QDir().mkpath(LocalProjectDb::accountFolder()));
    QVERIFY(insertCloud(LocalProjectDb::databasePath(), "c1", "cloud only"));
    LocalProjectDb::queryLocalProjects(rows);
    QVERIFY(rows.isEmpty());
}

void TestLocalProjectDb::createsLocalTableWithAllColumns()
{
    QCOMPARE(LocalProjectDb::getLocalProjectId("nothing.json"), QString());
    QCOMPARE(column(LocalProjectDb::databasePath(), "SELECT name FROM pragma_table_info('project_local')"),
             (QStringList{"projectId", "projectName", "imageFileData", "jsonFilePath", "isEncrypt", "updateTime",
                          "previousFilePath"}));
    QVERIFY(insertCloud(LocalProjectDb::databasePath(), "c1", "x"));
    QCOMPARE(column(LocalProjectDb::databasePath(), "SELECT name FROM pragma_table_info('project_cloud')"),
             (QStringList{"id", "projectId", "projectName", "imageFileData", "jsonFilePath", "updateTime",
                          "previousFilePath"}));
}

void TestLocalProjectDb::olderTablesGainThePreviousFileAndRepointKeepsOne_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("local") << CProjectSqliteOperator::kLocalTable;
    QTest::newRow("cloud") << CProjectSqliteOperator::kCloudTable;
}

void TestLocalProjectDb::olderTablesGainThePreviousFileAndRepointKeepsOne()
{
    QFETCH(QString, table);
    const bool local = table == CProjectSqliteOperator::kLocalTable;
    QVERIFY(QDir().mkpath(LocalProjectDb::accountFolder()));
    const QString path = LocalProjectDb::databasePath();
    {
        CProjectSqliteOperator db(path);
        QVERIFY(db.openDb());
        // a table as the program made it before the previous file was kept
        QVERIFY(db.createTable(local ? QStringLiteral("CREATE TABLE project_local (projectId INTEGER PRIMARY KEY NOT "
                                                      "NULL, projectName TEXT NOT NULL, imageFileData TEXT NOT NULL, "
                                                      "jsonFilePath TEXT NOT NULL, isEncrypt BOOLEAN NOT NULL, "
                                                      "updateTime TEXT NOT NULL)")
                                     : QStringLiteral("CREATE TABLE project_cloud (id INTEGER PRIMARY KEY NOT NULL, "
                                                      "projectId TEXT NOT NULL, projectName TEXT NOT NULL, "
                                                      "imageFileData TEXT NOT NULL, jsonFilePath TEXT NOT NULL, "
                                                      "updateTime TEXT NOT NULL)")));
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY(query.exec(local ? QStringLiteral("INSERT INTO project_local VALUES (5,'n','i','/a.json',1,'t')")
                                 : QStringLiteral("INSERT INTO project_cloud VALUES (1,'5','n','i','/a.json','t')")));
        QVERIFY(db.ensurePreviousFileColumn(table));
        QVERIFY(db.ensurePreviousFileColumn(table));   // once only
        QVERIFY(!db.ensurePreviousFileColumn(QStringLiteral("sqlite_master")));
    }
    QCOMPARE(column(path, QStringLiteral("SELECT previousFilePath FROM %1").arg(table)), QStringList{""});

    LocalProjectInfo info;
    info.projectName = QStringLiteral("n");
    info.imageFileData = QStringLiteral("i");
    info.updateTime = QStringLiteral("t2");
    QStringList dropped;
    for (const char* file : {"/b.json", "/c.json", "/c.json", "/d.json"}) {
        CProjectSqliteOperator db(path);
        QVERIFY(db.openDb());
        info.jsonFilePath = file;
        QString gone;
        QVERIFY(db.repointProjectFile(table, QStringLiteral("5"), info, gone));
        dropped << gone;
    }
    // each save keeps the file it replaced; the one before that is let go
    QCOMPARE(dropped, (QStringList{"", "/a.json", "", "/b.json"}));
    QCOMPARE(column(path, QStringLiteral("SELECT jsonFilePath || ' ' || previousFilePath FROM %1").arg(table)),
             QStringList{"/d.json /c.json"});
    {
        CProjectSqliteOperator db(path);
        QVERIFY(db.openDb());
        QString gone;
        QVERIFY(!db.repointProjectFile(table, QStringLiteral("6"), info, gone));   // no such row
        QCOMPARE(db.previousFileOf(QStringLiteral("/d.json")), QStringLiteral("/c.json"));
        QStringList files;
        QVERIFY(db.deleteProjectWithFiles(table, QStringLiteral("5"), files));
        QCOMPARE(files, (QStringList{"/d.json", "/c.json"}));
    }
    QCOMPARE(column(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), QStringList{"0"});
}

void TestLocalProjectDb::storesAndFindsNamesWithQuotesAndSql_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe") << "Ann's card";
    QTest::newRow("double quotes") << "\"Birthday\"";
    QTest::newRow("statement") << "x'); DROP TABLE project_local; --";
    QTest::newRow("always true") << "' OR '1'='1";
    QTest::newRow("wildcards") << "%_*";
    QTest::newRow("CJK") << QString::fromUtf8("生日卡");
}

void TestLocalProjectDb::storesAndFindsNamesWithQuotesAndSql()
{
    QFETCH(QString, name);
    const QString path = LocalProjectDb::databasePath();
    LocalProjectDb::getLocalProjectId(QString());
    QVERIFY(insertLocal(path, "plain", "plain.json", "2024-01-01 00:00:00.000"));
    QVERIFY(insertLocal(path, name, "x/" + name + ".json", "2024-01-02 00:00:00.000"));

    CProjectSqliteOperator db(path);
    QVERIFY(db.openDb());
    QString found, image, file, time;
    QVERIFY(db.queryTableByProjectName(CProjectSqliteOperator::kLocalTable, name, found, image, file, time));
    QCOMPARE(found, name);
    QCOMPARE(file, "x/" + name + ".json");
    QCOMPARE(time, QString("2024-01-02 00:00:00.000"));
    QCOMPARE(db.queryLocalProjectId("x/" + name + ".json"), QString("2"));
    QVERIFY(!db.queryTableByProjectName(CProjectSqliteOperator::kLocalTable, name + "?", found, image, file, time));

    QList<LocalProjectInfo> rows;
    LocalProjectDb::queryLocalProjects(rows);
    QCOMPARE(names(rows), (QStringList{name, "plain"}));
    QCOMPARE(rows[0].localName, name);
}

void TestLocalProjectDb::listsNewestFirst()
{
    const QString path = LocalProjectDb::databasePath();
    LocalProjectDb::getLocalProjectId(QString());
    QVERIFY(insertLocal(path, "middle", "m.json", "2024-03-01 12:00:00.000", false));
    QVERIFY(insertLocal(path, "newest", "n.json", "2024-03-01 12:00:00.001", true));
    QVERIFY(insertLocal(path, "oldest", "o.json", "2023-12-31 23:59:59.999", true));
    QList<LocalProjectInfo> rows;
    LocalProjectDb::queryLocalProjects(rows);
    QCOMPARE(names(rows), (QStringList{"newest", "middle", "oldest"}));
    QCOMPARE(rows[0].updateTime, QString("2024-03-01 12:00:00.001"));
    QCOMPARE(rows[0].isEncrypt, true);
    QCOMPARE(rows[1].isEncrypt, false);
    QCOMPARE(rows[0].projectId, QString("2"));
    QCOMPARE(rows[0].jsonFilePath, QString("n.json"));
    QCOMPARE(rows[0].imageFileData, QString("iVBORw0KGgo="));
}

void TestLocalProjectDb::readsMissingEncryptColumnAsFalse()
{
    QVERIFY(QDir().mkpath(LocalProjectDb::accountFolder()));
    {
        CProjectSqliteOperator db(LocalProjectDb::databasePath());
        QVERIFY(db.openDb());
        QVERIFY(db.createTable("CREATE TABLE project_local (projectId INTEGER PRIMARY KEY NOT NULL, "
                               "projectName TEXT NOT NULL, imageFileData TEXT NOT NULL, jsonFilePath TEXT NOT NULL, "
                               "updateTime TEXT NOT NULL)"));
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY(query.exec("INSERT INTO project_local (projectName,imageFileData,jsonFilePath,updateTime) "
                           "VALUES ('old','','old.json','2020-01-01 00:00:00.000')"));
    }
    QList<LocalProjectInfo> rows;
    LocalProjectDb::queryLocalProjects(rows);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].projectName, QString("old"));
    QCOMPARE(rows[0].isEncrypt, false);
    QCOMPARE(LocalProjectDb::getLocalProjectId("old.json"), QString("1"));
}

void TestLocalProjectDb::findsRowsByProjectId()
{
    const QString path = LocalProjectDb::databasePath();
    LocalProjectDb::getLocalProjectId(QString());
    QVERIFY(insertLocal(path, "first", "f.json", "2024-01-01 00:00:00.000"));
    QVERIFY(insertCloud(path, "abc-7", "in the cloud"));

    CProjectSqliteOperator db(path);
    QVERIFY(db.openDb());
    QString name = "unchanged", image, file, time;
    QVERIFY(db.queryTableByProjectId(CProjectSqliteOperator::kLocalTable, "1", name, image, file, time));
    QCOMPARE(name, QString("first"));
    QCOMPARE(file, QString("f.json"));
    name = "unchanged";
    QVERIFY(db.queryTableByProjectId(CProjectSqliteOperator::kLocalTable, "99", name, image, file, time));
    QCOMPARE(name, QString("unchanged"));
    QVERIFY(db.queryTableByProjectId(CProjectSqliteOperator::kCloudTable, "abc-7", name, image, file, time));
    QCOMPARE(name, QString("in the cloud"));
    QCOMPARE(file, QString("cloud/abc-7"));
}

void TestLocalProjectDb::updatesAndDeletesRows()
{
    const QString path = LocalProjectDb::databasePath();
    LocalProjectDb::getLocalProjectId(QString());
    QVERIFY(insertLocal(path, "draft", "d.json", "2024-01-01 00:00:00.000", true));
    QVERIFY(insertCloud(path, "c9", "cloud draft"));

    CProjectSqliteOperator db(path);
    QVERIFY(db.openDb());
    LocalProjectInfo info;
    info.projectName = "final 'quoted'";
    info.imageFileData = "new image";
    info.jsonFilePath = "final.json";
    info.updateTime = "2024-02-02 00:00:00.000";
    info.isEncrypt = false;
    QVERIFY(db.updateProjectByProjectId(CProjectSqliteOperator::kLocalTable, "1", info, false));
    QList<LocalProjectInfo> rows;
    QVERIFY(db.queryTableAllProject(CProjectSqliteOperator::kLocalTable, rows));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].projectName, info.projectName);
    QCOMPARE(rows[0].jsonFilePath, info.jsonFilePath);
    QCOMPARE(rows[0].imageFileData, info.imageFileData);
    QCOMPARE(rows[0].isEncrypt, true);   // the update keeps the enciphered flag

    // The flag picks the cloud table.
    QVERIFY(db.updateProjectByProjectId(CProjectSqliteOperator::kCloudTable, "c9", info, true));
    QString name, image, file, time;
    QVERIFY(db.queryTableByProjectId(CProjectSqliteOperator::kCloudTable, "c9", name, image, file, time));
    QCOMPARE(name, info.projectName);

    QVERIFY(db.deleteProjectById(CProjectSqliteOperator::kLocalTable, "1"));
    rows.clear();
    QVERIFY(db.queryTableAllProject(CProjectSqliteOperator::kLocalTable, rows));
    QVERIFY(rows.isEmpty());
    QVERIFY(db.deleteProjectById(CProjectSqliteOperator::kCloudTable, "c9"));
    QCOMPARE(column(path, "SELECT COUNT(*) FROM project_cloud"), QStringList{"0"});
}

void TestLocalProjectDb::refusesOtherTables()
{
    const QString path = LocalProjectDb::databasePath();
    LocalProjectDb::getLocalProjectId(QString());
    QVERIFY(insertLocal(path, "kept", "k.json", "2024-01-01 00:00:00.000"));
    CProjectSqliteOperator db(path);
    QVERIFY(db.openDb());
    QList<LocalProjectInfo> rows;
    QVERIFY(!db.queryTableAllProject("sqlite_master", rows));
    QVERIFY(!db.deleteProjectById("project_local WHERE 1=1 OR projectId", "1"));
    QVERIFY(rows.isEmpty());
    QCOMPARE(column(path, "SELECT projectName FROM project_local"), QStringList{"kept"});
}

FERROW_TEST_MAIN(TestLocalProjectDb)
#include "tst_localprojectdb.moc"
