// The English catalogue against the sources: lupdate over app/, libs/,
// framework/ and resources/ (the label editor's and the sign-in pages' QML)
// into a copy of it finds every key with a finished English text.

#include "testmain.h"
#include "tscatalogue.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// What is wrong with an entry the sources use, or nothing.
QString fault(const CatalogueMessage& e)
{
    if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
        return {};
    if (e.type == QLatin1String("unfinished"))
        return QStringLiteral("unfinished");
    if (e.translation.trimmed().isEmpty())
        return QStringLiteral("empty");
    if (e.translation.startsWith(QLatin1String("cut_")))
        return QStringLiteral("a key as its text");
    return {};
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void faultsAreFound_data();
    void faultsAreFound();
    void everyKeyOfTheSourcesHasEnglishText();
};

void TestCatalogue::faultsAreFound_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("faulty");
    QTest::newRow("finished") << "" << "Merge" << false;
    QTest::newRow("unfinished with a text") << "unfinished" << "Merge" << true;
    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("blank") << "" << "  " << true;
    QTest::newRow("key as text") << "" << "cut_merge" << true;
    QTest::newRow("vanished") << "vanished" << "" << false;
}

void TestCatalogue::faultsAreFound()
{
    QFETCH(QString, type);
    QFETCH(QString, translation);
    QFETCH(bool, faulty);
    QCOMPARE(!fault(CatalogueMessage{"View_MainWindow", "cut_merge", translation, type}).isEmpty(), faulty);
}

void TestCatalogue::everyKeyOfTheSourcesHasEnglishText()
{
    const QString root = QStringLiteral(FERROW_SOURCE_DIR);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("Plotvane_en_US.ts"));
    QVERIFY(QFile::copy(root + QStringLiteral("/resources/i18n/Plotvane_en_US.ts"), ts));
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setWorkingDirectory(root);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(FERROW_LUPDATE),
                  {QStringLiteral("-recursive"), QStringLiteral("app"), QStringLiteral("libs"),
                   QStringLiteral("framework"), QStringLiteral("resources"), QStringLiteral("-extensions"),
                   QStringLiteral("cpp,h,qml,ui"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts"), ts});
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString error;
    const QList<CatalogueMessage> entries = readCatalogue(ts, &error);
    QVERIFY2(!entries.isEmpty(), qPrintable(error));
    QStringList faults;
    int used = 0;
    for (const CatalogueMessage& e : entries) {
        if (e.type != QLatin1String("vanished") && e.type != QLatin1String("obsolete"))
            ++used;
        const QString why = fault(e);
        if (!why.isEmpty())
            faults << e.context + QLatin1String(" / ") + e.source + QLatin1String(": ") + why;
    }
    QVERIFY(used > 150);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

FERROW_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
