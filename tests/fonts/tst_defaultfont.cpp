/*
 * Checks that the shipped font file is found, registers with Qt and then answers for the families
 * that SVG text asks for. initTestCase records how two families resolve before anything is
 * registered, and later tests compare with those answers. Application fonts stay registered for
 * the whole process and Qt Test runs the slots in declaration order, so the order of the slots
 * matters.
 */
#include "testmain.h"

#include "fileutil.h"
#include "klloadfonttask.h"
#include "klpath.h"
#include "svgfontsubstitutes.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSettings>
#include <QThread>

// The default font the build installs in font/defaultFont and the families
// that stand for it, on a computer whose fontconfig knows DejaVu Sans only
// (the run's FONTCONFIG_FILE), so the shipped file is the only CJK font.
class TestDefaultFont : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultFontFolderHoldsTheCjkFont();
    void defaultFamilyMapsToTheShippedFont_data();
    void defaultFamilyMapsToTheShippedFont();
    void familiesRegisteredLaterAreUsed();
    void fontRegisteredByATaskServesTheGuiThread();

private:
    // What Qt matched for "Source Han Sans" before registration; a different match later can only
    // come from the registered file.
    QString m_familyBefore;
    QString m_serifBefore;
};

void TestDefaultFont::initTestCase()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    // Has to precede the first request for the resource folder; sync() puts the value on disk,
    // where a separately opened settings object can read it.
    settings.setValue(QStringLiteral("Paths/resPath"), QStringLiteral(FERROW_SHARE_DIR));
    settings.sync();
    // Precondition of the whole class: if the computer had this family itself, the later matches
    // would prove nothing.
    QVERIFY(!QFontDatabase().hasFamily(QStringLiteral("Noto Sans CJK SC")));
    m_familyBefore = QFontInfo(QFont(QStringLiteral("Source Han Sans"))).family();
    // Asked before any font is registered, as the first text of a session is.
    m_serifBefore = ResolveSvgFontFamily(QStringLiteral("DejaVu Serif"));
}

void TestDefaultFont::defaultFontFolderHoldsTheCjkFont()
{
    const QString folder = Kalvo::KLPath::getAppResPath() + QStringLiteral("font/defaultFont");
    QVERIFY(FileUtil::isDirExist(folder));
    const QStringList files = FileUtil::getDirFilePathList(folder);
    QCOMPARE(files.size(), 1);
    QFile file(files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The registration is left in place on purpose of the next test, which loads no file itself.
    // Qt returns -1 for data it refuses.
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    QVERIFY(id >= 0);
    QVERIFY(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Noto Sans CJK SC")));
}

void TestDefaultFont::defaultFamilyMapsToTheShippedFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("family") << "Source Han Sans";
    QTest::newRow("font name") << "思源黑体";
    QTest::newRow("missing family") << "No Such Family";
}

void TestDefaultFont::defaultFamilyMapsToTheShippedFont()
{
    QFETCH(QString, family);
    QVERIFY(m_familyBefore != QLatin1String("Noto Sans CJK SC"));
    const QFont font(ResolveSvgFontFamily(family));
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
    // A matching family name alone does not show that the face can draw Chinese text, so one glyph
    // is looked up as well.
    QVERIFY(QFontMetrics(font).inFontUcs4(0x4E2D));  // 中
}

void TestDefaultFont::familiesRegisteredLaterAreUsed()
{
    QVERIFY(m_serifBefore != QLatin1String("DejaVu Serif"));
    QFile file(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSerif.ttf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0);
    QCOMPARE(ResolveSvgFontFamily(QStringLiteral("DejaVu Serif")), QStringLiteral("DejaVu Serif"));
}

void TestDefaultFont::fontRegisteredByATaskServesTheGuiThread()
{
    // Not asked for through a QFont before: Qt keeps the face it matched for
    // a request, also after the family is registered.
    QVERIFY(!QFontDatabase().hasFamily(QStringLiteral("DejaVu Sans Mono")));
    QFile file(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSansMono.ttf"));
    QVERIFY(file.open(QIODevice::ReadOnly));

    auto* task = new KLLoadFontTask;
    task->setFontId(QStringLiteral("301"));
    task->setFontName(QStringLiteral("Mono"));
    task->setFontStyleName(QStringLiteral("Regular"));
    task->setFileData(file.readAll());
    bool loaded = false;
    bool ended = false;
    // The task emits from its own thread, and `this` as context brings both lambdas to the GUI
    // thread, so the flags are touched by one thread only. The wait below runs the event loop that
    // delivers them.
    connect(task, &KLLoadFontTask::loadFontSuccess, this, [&] { loaded = ended = true; });
    connect(task, &KLLoadFontTask::loadFontFail, this, [&] { ended = true; });
    QThread* thread = KLLoadFontTask::moveToOwnThread(task);
    QMetaObject::invokeMethod(task, &KLLoadFontTask::onLoadFont, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    QVERIFY(KLLoadFontTask::finishThread(thread));
    QVERIFY(loaded);
    QCOMPARE(QFontInfo(QFont(QStringLiteral("DejaVu Sans Mono"))).family(), QStringLiteral("DejaVu Sans Mono"));
}

FERROW_TEST_MAIN(TestDefaultFont)
#include "tst_defaultfont.moc"
