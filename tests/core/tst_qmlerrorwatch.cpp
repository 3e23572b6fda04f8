#include "testmain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>

namespace {

// Set for the child run: the QML file it loads.
const char kChildQml[] = "FERROW_QMLWATCH_CHILD_QML";

}

// The watch every test program runs under: a QML TypeError or ReferenceError
// logged while a test function runs fails the program and is named; a clean
// QML fails nothing. Each case runs this program again as a child that loads
// one small QML file.
class TestQmlErrorWatch : public QObject
{
    Q_OBJECT
private slots:
    void qmlErrorsFailTheRun_data();
    void qmlErrorsFailTheRun();
    void childLoadsTheQml();
};

void TestQmlErrorWatch::qmlErrorsFailTheRun_data()
{
    QTest::addColumn<QString>("qml");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("clean") << "import QtQuick 2.15\nItem { property int n: 2\n Component.onCompleted: n = n * 2 }\n"
                           << 0 << QStringList();
    QTest::newRow("type error") << "import QtQuick 2.15\nItem { property var gone: null\n"
                                   " Component.onCompleted: console.log(gone.width) }\n"
                                << 1 << QStringList{"TypeError"};
    QTest::newRow("missing function is a type error")
        << "import QtQuick 2.15\nItem { Component.onCompleted: console.log(Qt.notAFunction(1)) }\n" << 1 << QStringList{"TypeError"};
    QTest::newRow("reference error") << "import QtQuick 2.15\nItem { Component.onCompleted: console.log(nowhere.x) }\n"
                                     << 1 << QStringList{"ReferenceError"};
    QTest::newRow("two errors, two failures")
        << "import QtQuick 2.15\nItem { property var gone: null\n property int w: gone.width\n"
           " Component.onCompleted: console.log(nowhere.y) }\n"
        << 2 << QStringList{"TypeError", "ReferenceError"};
    QTest::newRow("a caught error is no failure")
        << "import QtQuick 2.15\nItem { Component.onCompleted: { try { nowhere.x } catch (e) { } } }\n" << 0 << QStringList();
}

void TestQmlErrorWatch::qmlErrorsFailTheRun()
{
    QFETCH(QString, qml);
    QFETCH(int, exitCode);
    QFETCH(QStringList, named);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("Watched.qml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(qml.toUtf8());
    file.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildQml), file.fileName());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childLoadsTheQml")});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(output.contains(QLatin1String("PASS   : TestQmlErrorWatch::childLoadsTheQml()")), qPrintable(output));
    QVERIFY2(child.exitCode() == exitCode, qPrintable(output));
    const int reported = output.count(QLatin1String("FAIL!  : QML error logged: "));
    QCOMPARE(reported, exitCode);
    // Each line names the file, its line and the error, and the message
    // itself was passed on.
    for (const QString& error : named) {
        QVERIFY2(output.contains(QRegularExpression(QStringLiteral("QML error logged: file://.*Watched\\.qml:\\d+.*: %1")
                                                        .arg(error))),
                 qPrintable(output));
        QVERIFY2(output.contains(QRegularExpression(QStringLiteral("QWARN  : .*Watched\\.qml:\\d+.*%1").arg(error))),
                 qPrintable(output));
    }
}

// Only in the child run: loads the QML file.
void TestQmlErrorWatch::childLoadsTheQml()
{
    const QString path = qEnvironmentVariable(kChildQml);
    if (path.isEmpty())
        QSKIP("runs only as the child of qmlErrorsFailTheRun");
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(path));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY(root);
}

FERROW_TEST_MAIN(TestQmlErrorWatch)
#include "tst_qmlerrorwatch.moc"
