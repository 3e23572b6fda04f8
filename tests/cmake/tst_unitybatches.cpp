// The unity batches: two files share a batch only when joining them cannot
// change what either one means, nor let one compile only thanks to the other.
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A source tree in a temporary folder that goes away with the object. Each test makes its own, so
// no file or batch list passes from one row to the next.
struct Tree {
    QTemporaryDir dir;

    // Takes a name relative to the folder and makes its parent folders first. A failed check
    // returns from write() only: the test is marked failed, but its caller runs on.
    void write(const QString& name, const QByteArray& text)
    {
        QFile f(dir.filePath(name));
        QVERIFY(QDir().mkpath(QFileInfo(f).absolutePath()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // The batch of each unit after a run of the script ("" for a unit alone).
    QMap<QString, QString> batches(const QStringList& units)
    {
        // One line for each unit: the tag "lib", a tab, then the absolute path.
        QByteArray manifest;
        for (const QString& u : units)
            manifest += "lib\t" + dir.filePath(u).toUtf8() + '\n';
        write(QStringLiteral("manifest.in"), manifest);
        QProcess run;
        // The "8" is the limit that aBatchHoldsAtMostTheGivenCount() holds the batches to.
        run.start(QStringLiteral(FERROW_PYTHON),
                  {QStringLiteral(FERROW_UNITY_SCRIPT), dir.filePath(QStringLiteral("manifest.in")),
                   dir.filePath(QStringLiteral("batches.txt")), QStringLiteral("8"), dir.path()});
        // Returned empty when the script fails or runs out of time, so callers check the size
        // before they read a batch.
        QMap<QString, QString> result;
        if (!run.waitForFinished(60000) || run.exitCode() != 0) {
            qWarning("%s", run.readAllStandardError().constData());
            return result;
        }
        // Every unit gets an entry first, so one the script leaves out of its list still counts,
        // as a unit alone.
        for (const QString& u : units)
            result.insert(u, QString());
        QFile out(dir.filePath(QStringLiteral("batches.txt")));
        if (!out.open(QIODevice::ReadOnly))
            return result;
        const QString base = dir.path() + QLatin1Char('/');
        for (const QByteArray& line : out.readAll().split('\n')) {
            const QList<QByteArray> f = line.split('\t');
            // The empty piece after the last newline has one field and is skipped. Taking the
            // folder off the path gives back the name the caller used, so the insert replaces the
            // "" entry instead of adding another.
            if (f.size() == 3 && f[0] == "lib")
                result.insert(QString::fromUtf8(f[2]).remove(base), QString::fromUtf8(f[1]));
        }
        return result;
    }
};

}

class TestUnityBatches : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twoFilesShareABatchOnlyWhenNothingMeets_data();
    void twoFilesShareABatchOnlyWhenNothingMeets();
    void aBatchHoldsAtMostTheGivenCount();
};

void TestUnityBatches::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(FERROW_UNITY_SCRIPT)));
}

void TestUnityBatches::twoFilesShareABatchOnlyWhenNothingMeets_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("together");

    // Defines nothing but second(), so in the rows that use it the reason to stay apart lies in
    // the first file.
    const QByteArray plain = "#include \"shared.h\"\nint second(int v) { return v + 1; }\n";
    // The one row that expects a shared batch; without it a script that leaves every file alone
    // would pass the table.
    QTest::newRow("helpers of other names")
        << QByteArray("#include \"shared.h\"\nnamespace {\nint twice(int v) { return 2 * v; }\n}\n"
                      "int first(int v) { return twice(v); }\n")
        << plain << true;
    // Joined, both helpers land in the same unnamed namespace as overloads, and scale(3) picks the
    // int one: 6 instead of 1.5.
    QTest::newRow("helpers of one name in anonymous namespaces")
        << QByteArray("namespace {\nint scale(int v) { return 2 * v; }\n}\nint first(int v) { return scale(v); }\n")
        << QByteArray("namespace {\ndouble scale(double v) { return v / 2; }\n}\n"
                      "double second() { return scale(3); }\n")
        << false;
    // Joined, the extern declaration would refer to the static counter above it instead of a
    // variable from elsewhere.
    QTest::newRow("a static variable the other names")
        << QByteArray("static int g_count = 0;\nint first() { return ++g_count; }\n")
        << QByteArray("extern int g_count;\nint second() { return g_count; }\n") << false;
    // The second file knows Only by a forward declaration; joined, it would see the whole struct
    // and could come to depend on it.
    QTest::newRow("a header only the first reads")
        << QByteArray("#include \"only.h\"\nint first() { return Only().value; }\n")
        << QByteArray("struct Only;\nint second(const Only* o) { return o ? 1 : 0; }\n") << false;
    QTest::newRow("a macro the first defines")
        << QByteArray("#include \"shared.h\"\n#define LIMIT 5\nint first() { return LIMIT; }\n")
        << QByteArray("int second() { return LIMIT_OTHER + LIMIT; }\n") << false;
    // The directive would stay in force for the rest of the batch, even though this second file
    // names nothing from std.
    QTest::newRow("a using-directive of one file")
        << QByteArray("#include <string>\nusing namespace std;\nsize_t first() { return string().size(); }\n")
        << QByteArray("#include <string>\nint second() { return 1; }\n") << false;
    QTest::newRow("an operator at namespace scope")
        << QByteArray("struct A { int v; };\nbool operator<(A a, A b) { return a.v < b.v; }\n") << plain
        << false;
    QTest::newRow("a macro defined before the includes")
        << QByteArray("#define SHARED_WIDE 1\n#include \"shared.h\"\nint first() { return 1; }\n") << plain
        << false;
    QTest::newRow("an enumerator of one file")
        << QByteArray("namespace {\nenum Mode { Red, Green };\n}\nint first() { return Green; }\n")
        << QByteArray("int second(int Green) { return Green; }\n") << false;
}

void TestUnityBatches::twoFilesShareABatchOnlyWhenNothingMeets()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, together);
    Tree tree;
    QVERIFY(tree.dir.isValid());
    tree.write(QStringLiteral("app/shared.h"), "#pragma once\nint shared(int v);\n");
    tree.write(QStringLiteral("app/only.h"), "#pragma once\nstruct Only { int value = 1; };\n");
    tree.write(QStringLiteral("app/first.cpp"), first);
    tree.write(QStringLiteral("app/second.cpp"), second);
    const auto batches = tree.batches({QStringLiteral("app/first.cpp"), QStringLiteral("app/second.cpp")});
    QCOMPARE(batches.size(), 2);
    const QString a = batches.value(QStringLiteral("app/first.cpp"));
    const QString b = batches.value(QStringLiteral("app/second.cpp"));
    // Two units alone both have "", which compares equal, so a must also be non-empty to count as
    // together.
    QCOMPARE(!a.isEmpty() && a == b, together);
}

void TestUnityBatches::aBatchHoldsAtMostTheGivenCount()
{
    Tree tree;
    QVERIFY(tree.dir.isValid());
    QStringList units;
    // The names differ and nothing is included, so only the limit can part these units.
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("app/unit%1.cpp").arg(i);
        tree.write(name, QStringLiteral("int unit%1() { return %1; }\n").arg(i).toUtf8());
        units << name;
    }
    const auto batches = tree.batches(units);
    QCOMPARE(batches.size(), 20);
    QMap<QString, int> sizes;
    for (const QString& b : batches)
        ++sizes[b];
    QVERIFY(!sizes.contains(QString()));
    for (int n : sizes)
        QVERIFY(n <= 8);
    // 20 units at no more than 8 each need at least 3 batches, for example 8, 8 and 4. More than 3
    // would mean that batches close too early.
    QCOMPARE(sizes.size(), 3);
}

FERROW_TEST_MAIN(TestUnityBatches)
#include "tst_unitybatches.moc"
