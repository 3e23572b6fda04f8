// The English catalogue against the sources: lupdate over app/, libs/,
// framework/ and resources/ (the label editor's and the sign-in pages' QML)
// into a copy of it finds every key with a finished English text, and
// drops none of the texts the catalogue holds.

#include "testmain.h"
#include "tscatalogue.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

// What is wrong with an entry the sources use, or nothing.
QString fault(const CatalogueMessage& e)
{
    // Comes first because an entry the sources no longer use may have any text, even none, without
    // being a fault.
    if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
        return {};
    // Tested before the text: an unfinished entry is a fault even when it already reads "Merge".
    if (e.type == QLatin1String("unfinished"))
        return QStringLiteral("unfinished");
    if (e.translation.trimmed().isEmpty())
        return QStringLiteral("empty");
    // The source keys start with "cut_", so such a text is a key copied into the translation.
    if (e.translation.startsWith(QLatin1String("cut_")))
        return QStringLiteral("a key as its text");
    return {};
}

} // namespace

// initTestCase() runs lupdate once and both catalogue tests read its result from m_updated.
// lupdate marks entries it no longer finds instead of deleting them, so each test has to sort
// those out by type.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void faultsAreFound_data();
    void faultsAreFound();
    void everyKeyOfTheSourcesHasEnglishText();
    void lupdateKeepsEveryTextOfTheCatalogue();

private:
    QTemporaryDir m_dir;
    QList<CatalogueMessage> m_updated;   // the copy after lupdate
};

void TestCatalogue::initTestCase()
{
    const QString root = QStringLiteral(FERROW_SOURCE_DIR);
    QVERIFY(m_dir.isValid());
    const QString ts = m_dir.filePath(QStringLiteral("Plotvane_en_US.ts"));
    QVERIFY(QFile::copy(root + QStringLiteral("/resources/i18n/Plotvane_en_US.ts"), ts));
    // The copy takes over the permissions of its source; from a read-only checkout lupdate could
    // not write to it.
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    // The folder names passed below are relative to the source root.
    lupdate.setWorkingDirectory(root);
    // Puts error output into readAll(), which the failure message below prints.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(FERROW_LUPDATE),
                  {QStringLiteral("-recursive"), QStringLiteral("app"), QStringLiteral("libs"),
                   QStringLiteral("framework"), QStringLiteral("resources"), QStringLiteral("-extensions"),
                   QStringLiteral("cpp,h,qml,ui"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts"), ts});
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());
    QString error;
    m_updated = readCatalogue(ts, &error);
    QVERIFY2(!m_updated.isEmpty(), qPrintable(error));
}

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
    // fault() looks at the type and the translation only, so context and source can stay the same
    // for all rows.
    QCOMPARE(!fault(CatalogueMessage{"View_MainWindow", "cut_merge", translation, type}).isEmpty(), faulty);
}

void TestCatalogue::everyKeyOfTheSourcesHasEnglishText()
{
    const QList<CatalogueMessage>& entries = m_updated;
    QVERIFY(!entries.isEmpty());
    // Collected rather than checked one by one, so a single run names every faulty entry.
    QStringList faults;
    int used = 0;
    for (const CatalogueMessage& e : entries) {
        if (e.type != QLatin1String("vanished") && e.type != QLatin1String("obsolete"))
            ++used;
        const QString why = fault(e);
        if (!why.isEmpty())
            faults << e.context + QLatin1String(" / ") + e.source + QLatin1String(": ") + why;
    }
    // Vanished entries have no fault, so a run in which lupdate found hardly any source would pass
    // without this floor.
    QVERIFY(used > 150);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A text lupdate cannot see (a key in a variable, tr() outside a class) is
// marked vanished by the next run and lost to the translators.
void TestCatalogue::lupdateKeepsEveryTextOfTheCatalogue()
{
    QString error;
    // Read from the source tree, not from the copy, to have the state before lupdate ran.
    const QList<CatalogueMessage> committed =
        readCatalogue(QStringLiteral(FERROW_SOURCE_DIR) + QStringLiteral("/resources/i18n/Plotvane_en_US.ts"), &error);
    QVERIFY2(!committed.isEmpty(), qPrintable(error));
    const auto gone = [](const CatalogueMessage& e) {
        return e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete");
    };
    // Keyed by context and source together: the same key in two contexts is two texts, and losing
    // one of them must show.
    QSet<QString> kept;
    for (const CatalogueMessage& e : m_updated) {
        if (!gone(e))
            kept.insert(e.context + QLatin1Char('\n') + e.source);
    }
    QStringList lost;
    // An entry already marked as gone in the committed catalogue is not counted as lost.
    for (const CatalogueMessage& e : committed) {
        if (!gone(e) && !kept.contains(e.context + QLatin1Char('\n') + e.source))
            lost << e.context + QLatin1String(" / ") + e.source;
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
}

FERROW_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
