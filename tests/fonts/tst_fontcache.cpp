/*
 * Drives the on-disk font cache through KLFontCache and KLLoadFontTask and checks return values,
 * signals and what is left on disk. The tests build folders under the cache root, run an operation
 * directly on their own thread, then read the folder, the probe's event list and the shared font
 * table in Common. Root, table and key settings outlive a single test, so init resets them. A
 * cached font folder holds fontList.ini with the font's id and update time, beside enciphered
 * style files whose names end in _1 for TrueType or _2 for SVG.
 */
#include "testmain.h"

#include "fonttesthelpers.h"
#include "fileutil.h"
#include "fixtures.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include <QFileInfo>
#include <QFontDatabase>
#include <QSettings>
#include <QTemporaryDir>

using namespace FontTest;

// The font cache: folder names, the freshness check, storing, enciphering
// and loading style files, called on the test's thread as a direct caller does.
class TestFontCache : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void folderNameIsOnePlainName_data();
    void folderNameIsOnePlainName();
    void craftedNamesTouchNothingOutsideTheRoot_data();
    void craftedNamesTouchNothingOutsideTheRoot();
    void foldersOutsideTheRootAreRefused_data();
    void foldersOutsideTheRootAreRefused();
    void linksInsideTheRootAreNotFollowed();

    void updateTimeDecidesFreshness_data();
    void updateTimeDecidesFreshness();
    void firstFolderWithTheIdDecides();
    void renamedFontKeepsItsCurrentFolder();

    void firstStyleNamesTheDownload_data();
    void firstStyleNamesTheDownload();

    void storedStyleFilesDecipherWithTheSettingsKey_data();
    void storedStyleFilesDecipherWithTheSettingsKey();
    void encipheringLeavesCacheFilesAlone();
    void refusedFontStaysRawAndIsNotRegistered();
    void cacheFilesThatDoNotDecipherAreRefused_data();
    void cacheFilesThatDoNotDecipherAreRefused();

    void cachedFolderLoadsEveryStyle();
    void oneBadStyleFileDoesNotFailTheFont();
    void registeredFontsAnswerWithoutReadingFiles();
    void loadingOneStyleMatchesByName_data();
    void loadingOneStyleMatchesByName();
    void folderWalkIsBounded();
};

// Qt Test calls this before each test and again before each data row, which is why rows can reuse
// a font id and folder name. Removing the settings file drops the key and IV that
// storedStyleFilesDecipherWithTheSettingsKey writes; they would otherwise encipher the files of
// later tests.
void TestFontCache::init()
{
    QFile::remove(KLKeySettings::filePath());
    resetCache();
}

void TestFontCache::folderNameIsOnePlainName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("plain") << "Noto Sans" << true;
    QTest::newRow("CJK") << "思源黑体" << true;
    // Two dots are harmless inside a longer name; only a name that consists of them means the
    // parent folder.
    QTest::newRow("dots inside") << "A..B" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("climbing") << "../x" << false;
    QTest::newRow("backslash") << "..\\x" << false;
    QTest::newRow("absolute") << "/etc" << false;
    // The literal is split because a hex escape takes as many hex digits as follow: "\x01b" would
    // be the single character 0x1B instead of 0x01 and a "b".
    QTest::newRow("control character") << QStringLiteral("a\x01" "b") << false;
    // The explicit length of 3 carries the text past the embedded NUL. Without it the string would
    // end after "a", which is a plain name.
    QTest::newRow("nul") << QString::fromUtf16(u"a\u0000b", 3) << false;
    QTest::newRow("over-long") << QString(201, QLatin1Char('x')) << false;
}

void TestFontCache::folderNameIsOnePlainName()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    const QString folder = KLFontCache::folderName(name, QStringLiteral("42"));
    if (kept) {
        QCOMPARE(folder, name);
        return;
    }
    // A refused name is replaced by one built with the font id. It has to pass the plain-name
    // check itself, come out the same on each call so that the folder is found again, and differ
    // between ids 42 and 43, or two fonts with the same bad name would share a folder.
    QVERIFY(folder.startsWith(QLatin1String("font-")));
    QVERIFY(KLFontCache::isPlainName(folder));
    QCOMPARE(KLFontCache::folderName(name, QStringLiteral("42")), folder);
    QVERIFY(KLFontCache::folderName(name, QStringLiteral("43")) != folder);
}

// Every cache operation driven by a hostile font name: nothing appears or
// disappears outside the root, and what appears inside is one folder level.
void TestFontCache::craftedNamesTouchNothingOutsideTheRoot_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..";
    QTest::newRow("climbing") << "../victim";
    QTest::newRow("deep climbing") << "a/../../victim";
    // Cleaned to the absolute path of the folder beside the root, the same victim that "../victim"
    // reaches from inside the root.
    QTest::newRow("absolute") << QDir::cleanPath(KLFontCache::rootPath() + QStringLiteral("/../victim"));
    QTest::newRow("empty") << "";
    QTest::newRow("backslashes") << "..\\..\\victim";
}

void TestFontCache::craftedNamesTouchNothingOutsideTheRoot()
{
    QFETCH(QString, name);
    const QString fontDir = QFileInfo(KLFontCache::rootPath()).absolutePath();  // {app data}/font
    // The victim lies beside the cache root, so root + "/../victim" and root + "/a/../../victim"
    // both lead to it if a name is used unchecked.
    const QString victim = fontDir + QStringLiteral("/victim");
    QVERIFY(QDir().mkpath(victim));
    QVERIFY(Fixtures::writeText(victim, QStringLiteral("keep.txt"), QStringLiteral("keep")).size() > 0);
    // Bait for the name "..": a raw style file called Regular, stored under root + "/..", would
    // land on exactly this path and overwrite its text.
    QVERIFY(Fixtures::writeText(fontDir, QStringLiteral("Regular"), QStringLiteral("keep")).size() > 0);
    const QStringList before = QDir(fontDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);

    QString folder;
    QString time = QStringLiteral("2024-01-01 00:00:00");
    KLLoadFontTask task;
    task.setFontId(QStringLiteral("7"));
    task.setFontStyleName(QStringLiteral("Regular"));
    // True means that a download is needed; the root holds no folder with id 7, so no path is
    // handed back.
    QVERIFY(task.checkUpdateInfo(QStringLiteral("7"), name, time, folder));
    QVERIFY(folder.isEmpty());
    QVERIFY(KLFontCache::writeFontList(KLFontCache::folderPath(name, QStringLiteral("7")), {}));
    QString saved;
    // Runs the full life of a download: store the raw file, encipher it, delete the folder.
    // `saved` receives the folder that was really used, and the deletion must succeed for the root
    // to be empty at the end.
    QVERIFY(task.saveFontFile(name, sansRegular(), saved));
    QVERIFY(task.encodeFontFile(saved));
    QVERIFY(KLFontCache::deleteFontFolder(saved));

    // The same name used as a folder the caller hands in.
    task.setLoadStyle(KLFontCache::rootPath() + QLatin1Char('/') + name);
    QVERIFY(!task.onLoadStyle());
    // A different id is needed here, because a registered id is answered from the font table
    // without looking at the folder, and the refusal of the path would go untested.
    task.setFontId(QStringLiteral("8"));
    QVERIFY(!task.loadEncodedFontFile(KLFontCache::rootPath() + QLatin1Char('/') + name));
    // The result is not checked, as the comparisons below decide: with the empty name this path is
    // the root itself, with the others it leads elsewhere.
    KLFontCache::deleteFontFolder(KLFontCache::rootPath() + QLatin1Char('/') + name);

    // Comparing the sorted listing with the one taken earlier catches additions as well as
    // removals; the two file checks after it catch changes to content.
    QCOMPARE(QDir(fontDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), before);
    QCOMPARE(fileNames(victim), QStringList{QStringLiteral("keep.txt")});
    QCOMPARE(readFile(fontDir + QStringLiteral("/Regular")), QByteArray("keep"));
    QVERIFY(folderNames(KLFontCache::rootPath()).isEmpty());
}

void TestFontCache::foldersOutsideTheRootAreRefused_data()
{
    QTest::addColumn<QString>("path");
    const QString root = KLFontCache::rootPath();
    QTest::newRow("empty") << QString();
    QTest::newRow("root") << root;
    QTest::newRow("root with separator") << root + QLatin1Char('/');
    QTest::newRow("root's parent") << QFileInfo(root).absolutePath();
    // Resolves to root + "/Font", which exists and would be accepted when written directly. The
    // path is refused for its "..", not for where it ends.
    QTest::newRow("climbing back in") << root + QStringLiteral("/x/../Font");
    // A font folder is a direct child of the root, so a folder inside one does not count.
    QTest::newRow("two levels down") << root + QStringLiteral("/Font/inner");
    QTest::newRow("data folder") << FileUtil::getAppdataDir();
    QTest::newRow("relative") << QStringLiteral("Font");
}

void TestFontCache::foldersOutsideTheRootAreRefused()
{
    QFETCH(QString, path);
    // Creates Font and Font/inner before the path is tried, so that the rows naming them are
    // refused for their form or position and not because the folder is absent.
    const QString inner = KLFontCache::rootPath() + QStringLiteral("/Font/inner");
    QVERIFY(QDir().mkpath(inner));
    QVERIFY(KLFontCache::fontFolder(path).isEmpty());
    QVERIFY(!KLFontCache::deleteFontFolder(path));
    QVERIFY(QFileInfo(inner).isDir());
    QVERIFY(QFileInfo(KLFontCache::rootPath()).isDir());
    // The counterpart to the refusals: a direct child is accepted, and a trailing separator is
    // dropped from the answer.
    QCOMPARE(KLFontCache::fontFolder(KLFontCache::rootPath() + QStringLiteral("/Font/")),
             KLFontCache::rootPath() + QStringLiteral("/Font"));
}

void TestFontCache::linksInsideTheRootAreNotFollowed()
{
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString fontDir = outside.path() + QStringLiteral("/Elsewhere");
    // Made inside the root only to get a valid fontList.ini for id 5, which is then copied
    // outside. Once the original folder is removed, the link is the only way from the root to that
    // id.
    makeFontFolder(QStringLiteral("Real"), QStringLiteral("5"), QStringLiteral("2024-01-01 00:00:00"));
    QVERIFY(QDir().mkpath(fontDir));
    QVERIFY(QFile::copy(KLFontCache::fontListPath(KLFontCache::rootPath() + QStringLiteral("/Real")),
                        fontDir + QStringLiteral("/fontList.ini")));
    QDir(KLFontCache::rootPath() + QStringLiteral("/Real")).removeRecursively();
    writeCacheFile(fontDir, QStringLiteral("Regular_1"), sansRegular());
    const QString link = KLFontCache::rootPath() + QStringLiteral("/Linked");
    QVERIFY(QFile::link(fontDir, link));

    // A linked font folder is neither found, loaded nor deleted.
    QString folder;
    QString time = QStringLiteral("2020-01-01 00:00:00");
    KLLoadFontTask task;
    // The linked record says 2024 and the server 2020, so following the link would report a
    // current font and return false. True shows that the link was passed over.
    QVERIFY(task.checkUpdateInfo(QStringLiteral("5"), QStringLiteral("Real"), time, folder));
    QVERIFY(folder.isEmpty());
    QVERIFY(KLFontCache::fontFolder(link).isEmpty());
    task.setFontId(QStringLiteral("5"));
    QVERIFY(!task.loadEncodedFontFile(link));
    QVERIFY(!KLFontCache::deleteFontFolder(link));
    QVERIFY(QFileInfo(fontDir + QStringLiteral("/Regular_1")).isFile());

    // A linked file inside a real font folder is skipped.
    const QString real = KLFontCache::rootPath() + QStringLiteral("/Real");
    // Real was removed above; checkUpdateInfo has since made an empty folder of that name for the
    // expected download, and the link needs it to exist.
    QVERIFY(QFile::link(fontDir + QStringLiteral("/Regular_1"), real + QStringLiteral("/Regular_1")));
    QStringList files;
    task.collectFontFiles(real, files);
    QVERIFY(files.isEmpty());
    QVERIFY(!task.loadEncodedFontFile(real));
}

void TestFontCache::updateTimeDecidesFreshness_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("server");
    // `current` tells whether the stored copy may be kept. A server time equal to or older than
    // the stored one keeps it, and one second newer is enough to replace it.
    QTest::addColumn<bool>("current");
    QTest::newRow("same time") << "2024-05-01 10:00:00" << "2024-05-01 10:00:00" << true;
    QTest::newRow("server older") << "2024-05-01 10:00:00" << "2024-04-30 23:59:59" << true;
    QTest::newRow("server one second newer") << "2024-05-01 10:00:00" << "2024-05-01 10:00:01" << false;
    QTest::newRow("server a year newer") << "2023-05-01 10:00:00" << "2024-05-01 10:00:00" << false;
    // A time that cannot be read counts as stale on either side, which costs a download but does
    // not keep an outdated font. Only identical text, as in the row with two empty strings, is
    // accepted without being readable.
    QTest::newRow("stored unreadable") << "yesterday" << "2024-05-01 10:00:00" << false;
    QTest::newRow("server unreadable") << "2024-05-01 10:00:00" << "soon" << false;
    QTest::newRow("same unreadable text") << "" << "" << true;
    // In time zones that changed to summer time that night, 02:30 did not exist as local time.
    // Equal times must still match there, and in the next row 02:40 must still count as later than
    // 02:10.
    QTest::newRow("hour that clocks skip") << "2024-03-31 02:30:00" << "2024-03-31 02:30:00" << true;
    QTest::newRow("later in skipped hour") << "2024-03-31 02:10:00" << "2024-03-31 02:40:00" << false;
}

void TestFontCache::updateTimeDecidesFreshness()
{
    QFETCH(QString, stored);
    QFETCH(QString, server);
    QFETCH(bool, current);
    const QString old = makeFontFolder(QStringLiteral("Font A"), QStringLiteral("11"), stored);
    writeCacheFile(old, QStringLiteral("Regular_1"), sansRegular());

    // A marker value: it shows that the folder argument is written when the font is current and
    // left untouched when a download is needed.
    QString folder = QStringLiteral("unchanged");
    QString time = server;
    const bool download = KLFontCache::checkUpdateInfo(QStringLiteral("11"), QStringLiteral("Font A"), time, folder);
    // The return value answers "download?", the opposite of `current`.
    QCOMPARE(download, !current);
    if (current) {
        // The answer is the canonical path, so the expected path is resolved too; the two texts
        // would differ if the data folder were reached through a link.
        QCOMPARE(folder, QFileInfo(old).canonicalFilePath());
        QVERIFY(QFileInfo(old + QStringLiteral("/Regular_1")).isFile());
    } else {
        // The stale copy went; an empty folder of the same name waits for the download.
        QCOMPARE(folder, QStringLiteral("unchanged"));
        QVERIFY(QFileInfo(old).isDir());
        // fontList.ini has gone with the style file, so the empty folder no longer claims the id.
        QVERIFY(fileNames(old).isEmpty());
    }
}

void TestFontCache::firstFolderWithTheIdDecides()
{
    const QString a = makeFontFolder(QStringLiteral("Copy A"), QStringLiteral("12"), QStringLiteral("2024-01-01 00:00:00"));
    const QString b = makeFontFolder(QStringLiteral("Copy B"), QStringLiteral("12"), QStringLiteral("2024-01-01 00:00:00"));
    writeCacheFile(a, QStringLiteral("Regular_1"), sansRegular());
    writeCacheFile(b, QStringLiteral("Regular_1"), sansRegular());

    // Both current: one of them answers, both stay.
    QString folder;
    QString time = QStringLiteral("2024-01-01 00:00:00");
    QVERIFY(!KLFontCache::checkUpdateInfo(QStringLiteral("12"), QStringLiteral("Copy A"), time, folder));
    // Either copy is a valid answer, since the order in which the folders are met is not fixed by
    // the test.
    QVERIFY(folder == QFileInfo(a).canonicalFilePath() || folder == QFileInfo(b).canonicalFilePath());
    QCOMPARE(folderNames(KLFontCache::rootPath()).size(), 2);

    // Both stale: only the first one met goes; the other is left alone.
    time = QStringLiteral("2025-01-01 00:00:00");
    folder.clear();
    QVERIFY(KLFontCache::checkUpdateInfo(QStringLiteral("12"), QStringLiteral("New Name"), time, folder));
    const bool aKept = QFileInfo(a + QStringLiteral("/Regular_1")).isFile();
    const bool bKept = QFileInfo(b + QStringLiteral("/Regular_1")).isFile();
    // Exactly one copy survives: both gone would mean that the walk went on after the first match,
    // both kept that nothing was deleted.
    QVERIFY(aKept != bKept);
    // The new folder takes the name passed in, not the name of the stale folder that was deleted.
    QVERIFY(QFileInfo(KLFontCache::rootPath() + QStringLiteral("/New Name")).isDir());
}

// The id in fontList.ini identifies a font, not the folder name. When the server renames a font
// whose time is unchanged, the old folder is returned and no second one appears under the new
// name.
void TestFontCache::renamedFontKeepsItsCurrentFolder()
{
    const QString old = makeFontFolder(QStringLiteral("Old Name"), QStringLiteral("13"), QStringLiteral("2024-01-01 00:00:00"));
    QString folder;
    QString time = QStringLiteral("2024-01-01 00:00:00");
    QVERIFY(!KLFontCache::checkUpdateInfo(QStringLiteral("13"), QStringLiteral("New Name"), time, folder));
    QCOMPARE(folder, QFileInfo(old).canonicalFilePath());
    QCOMPARE(folderNames(KLFontCache::rootPath()), QStringList{QStringLiteral("Old Name")});
}

void TestFontCache::firstStyleNamesTheDownload_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("fileKey");
    QTest::addColumn<QString>("style");
    // Stands for a style that the font does not have.
    const QString e;
    QTest::newRow("regular") << QStringList{"r.ttf", "m.ttf", e, e, e, e, e, e} << "r.ttf" << "Regular";
    QTest::newRow("no regular") << QStringList{e, e, "b.ttf", "k.ttf", e, e, e, e} << "b.ttf" << "Bold";
    QTest::newRow("only medium italic") << QStringList{e, e, e, e, e, "mi.ttf", e, e} << "mi.ttf"
                                        << "Medium Italic";
    // The file key is the first one that is not empty, but the style is the last one sharing that
    // key. Here all eight entries match, so the name comes from the last; in the next row "rb.ttf"
    // stands at entries 0 and 2, which gives Bold and not Regular.
    QTest::newRow("all the same key") << QStringList(QVector<QString>(8, QStringLiteral("one.ttf")).toList()) << "one.ttf" << "Black Italic";
    QTest::newRow("regular shared with bold") << QStringList{"rb.ttf", e, "rb.ttf", e, e, e, e, e} << "rb.ttf"
                                              << "Bold";
    QTest::newRow("none") << QStringList(QVector<QString>(8, e).toList()) << e << e;
    // A list shorter than the style table is treated like one of empty keys, with no access past
    // its end.
    QTest::newRow("missing keys") << QStringList() << e << e;
}

void TestFontCache::firstStyleNamesTheDownload()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, fileKey);
    QFETCH(QString, style);
    KLFontCache::FontRecord record;
    record.styleKeys = keys;
    QString key;
    QString name;
    KLFontCache::firstStyle(record, key, name);
    QCOMPARE(key, fileKey);
    QCOMPARE(name, style);
}

void TestFontCache::storedStyleFilesDecipherWithTheSettingsKey_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("fileKey");
    QTest::addColumn<QByteArray>("bytes");
    // The name expected on disk: the style, then _1 or _2 by kind. The kind follows from the
    // extension of the style's file key, "abc.svg" or "abc.svgz" here, which the task looks up in
    // fontList.ini.
    QTest::addColumn<QString>("cacheFile");
    QTest::newRow("TrueType") << "Regular" << "abc.ttf" << sansRegular() << "Regular_1";
    QTest::newRow("SVG") << "Bold" << "abc.svg" << svgFont() << "Bold_2";
    // The style written with its space still finds its key, so the SVG font is known.
    QTest::newRow("SVG, spaced style") << "Medium Italic" << "abc.svgz" << svgFont() << "Medium Italic_2";
}

void TestFontCache::storedStyleFilesDecipherWithTheSettingsKey()
{
    QFETCH(QString, style);
    QFETCH(QString, fileKey);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cacheFile);
    // A key and IV of this installation, not the built-in ones.
    {
        // The braces matter: QSettings writes its pending values at the latest when it is
        // destroyed, so the file is complete before the task enciphers anything. Key and IV have
        // sixteen characters each, the key and block size of AES-128.
        QSettings keys(KLKeySettings::filePath(), QSettings::IniFormat);
        keys.setValue(QStringLiteral("cipher/fontCacheKey"), QStringLiteral("Zq8#vT1m@Lp4Wx7k"));
        keys.setValue(QStringLiteral("cipher/fontCacheIv"), QStringLiteral("9081726354453627"));
    }
    QStringList styleKeys;
    // The key list runs parallel to the style table, so each style adds an entry, and only the
    // tested one is filled.
    for (const KLFontCache::Style& entry : KLFontCache::styles())
        styleKeys << (entry.styleName == style ? fileKey : QString());
    // The row's tag in the id keeps the rows apart in the font tables, which live as long as the
    // process.
    const QString fontId = QStringLiteral("svg-") + QString::fromLatin1(QTest::currentDataTag());
    makeFontFolder(QStringLiteral("Stored"), fontId, QStringLiteral("2024-01-01 00:00:00"), styleKeys);

    KLLoadFontTask task;
    TaskProbe probe;
    // Watching has to start before the load. Task and probe share a thread, so the signals arrive
    // during the call and the event list is complete when onLoadFont returns.
    probe.watch(&task);
    task.setFontId(fontId);
    task.setFontName(QStringLiteral("Stored"));
    task.setFontStyleName(style);
    task.setFileData(bytes);
    QVERIFY(task.onLoadFont());

    const QString folder = KLFontCache::rootPath() + QStringLiteral("/Stored");
    QCOMPARE(task.getFontFolder(), folder);
    // Only the enciphered copy may remain; the raw file, which bears the style name without a
    // suffix, must be gone.
    QCOMPARE(fileNames(folder), (QStringList{cacheFile, QStringLiteral("fontList.ini")}));
    // Deciphering with a separate program shows that the file is plain AES-128-CBC in Base64 under
    // the configured key. A round trip through KLFontCache alone would also pass if both
    // directions shared a mistake.
    QCOMPARE(opensslDecipher(folder + QLatin1Char('/') + cacheFile, "Zq8#vT1m@Lp4Wx7k", "9081726354453627"), bytes);
    QVERIFY(!readFile(folder + QLatin1Char('/') + cacheFile).contains('\n'));
    if (cacheFile.endsWith(QLatin1String("_2"))) {
        // An SVG font is announced by its own signal with the bytes attached, and "success" comes
        // last, after the data has been delivered.
        QCOMPARE(probe.events, (QStringList{"svg", "material", "success"}));
        QCOMPARE(probe.svgFonts.value(0).bytes, bytes);
        QVERIFY(Common::Instance()->getSVGFontFamilyData().contains(fontId));
        QCOMPARE(Common::Instance()->getDefaultFont(), QStringLiteral("Stored"));
    } else {
        QCOMPARE(probe.events, (QStringList{"font", "material", "success"}));
        QCOMPARE(probe.fonts.value(0).families, QStringList{QStringLiteral("DejaVu Sans")});
        QVERIFY(probe.fonts.value(0).fontId >= 0);
        // The table must hold the same application font id as the signal, as both refer to one
        // registration.
        QCOMPARE(Common::Instance()->getSystemFontData().value(fontId).appFontId, probe.fonts.value(0).fontId);
    }
}

void TestFontCache::encipheringLeavesCacheFilesAlone()
{
    const QString folder = makeFontFolder(QStringLiteral("Kept"), QStringLiteral("14"), QStringLiteral("2024-01-01 00:00:00"));
    writeCacheFile(folder, QStringLiteral("Regular_1"), sansRegular());
    writeCacheFile(folder, QStringLiteral("Bold_2"), svgFont());
    const QByteArray regular = readFile(folder + QStringLiteral("/Regular_1"));
    const QByteArray bold = readFile(folder + QStringLiteral("/Bold_2"));

    KLLoadFontTask task;
    task.setFontId(QStringLiteral("14"));
    // False because there was nothing to do. The _1 and _2 endings mark files as finished;
    // enciphering one again would leave it unreadable, since loading deciphers once.
    QVERIFY(!task.encodeFontFile(folder));  // no style name: every raw file, and there is none
    QCOMPARE(fileNames(folder), (QStringList{"Bold_2", "Regular_1", "fontList.ini"}));
    QCOMPARE(readFile(folder + QStringLiteral("/Regular_1")), regular);
    QCOMPARE(readFile(folder + QStringLiteral("/Bold_2")), bold);
    QVERIFY(!Common::Instance()->getSystemFontData().contains(QStringLiteral("14")));
}

void TestFontCache::refusedFontStaysRawAndIsNotRegistered()
{
    KLLoadFontTask task;
    TaskProbe probe;
    probe.watch(&task);
    task.setFontId(QStringLiteral("15"));
    task.setFontName(QStringLiteral("Broken"));
    task.setFontStyleName(QStringLiteral("Regular"));
    task.setFileData(QByteArray("this is no font file"));
    QVERIFY(!task.onLoadFont());
    // The data signal is sent even for a refused font, with a negative id and no families, so a
    // receiver has to check the id. "material" is missing, and the failure carries the font id.
    QCOMPARE(probe.events, (QStringList{"font", "fail:15"}));
    QVERIFY(probe.fonts.value(0).fontId < 0);
    QVERIFY(probe.fonts.value(0).families.isEmpty());
    // The file keeps its raw name: without the _1 ending it does not pass for a finished cache
    // file.
    QCOMPARE(fileNames(KLFontCache::rootPath() + QStringLiteral("/Broken")), QStringList{QStringLiteral("Regular")});
    QVERIFY(!Common::Instance()->getSystemFontData().contains(QStringLiteral("15")));

    // A later load of the folder fails again rather than reading a stored failure.
    task.setTaskType(true);
    QVERIFY(!task.onLoadFont());
}

void TestFontCache::cacheFilesThatDoNotDecipherAreRefused_data()
{
    QTest::addColumn<QByteArray>("stored");
    const QByteArray good = KLFontCache::encipher(sansRegular());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not Base64") << QByteArray("@@@@****");
    QTest::newRow("raw font") << sansRegular();
    // 24 Base64 characters stand for 16 to 18 bytes of ciphertext, depending on the trailing "="
    // signs, so at least the whole last block is lost, and the padding with it.
    QTest::newRow("cut short") << good.left(good.size() - 24);
    // Valid Base64, but it yields only 8 bytes, half an AES block.
    QTest::newRow("partial block") << QByteArray("AAAAAAAAAAA=");
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::ZERO);
    // Key and IV are right and only the padding is wrong. 32 bytes fill two blocks, so zero
    // padding adds nothing and the text ends in "x", value 120, while a PKCS7 padding byte lies
    // between 1 and 16.
    QTest::newRow("bad padding") << aes.encode(QByteArray(32, 'x'), KLKeySettings::fontCacheKey(),
                                              KLKeySettings::fontCacheIv()).toBase64();
}

void TestFontCache::cacheFilesThatDoNotDecipherAreRefused()
{
    QFETCH(QByteArray, stored);
    // An empty array is how decipher reports failure; the folder load below has to turn it into a
    // refusal and register nothing.
    QCOMPARE(KLFontCache::decipher(stored), QByteArray());
    const QString folder = makeFontFolder(QStringLiteral("Bad"), QStringLiteral("16"), QStringLiteral("2024-01-01 00:00:00"));
    // Written directly, because writeCacheFile would encipher the bytes and turn them into a good
    // cache file. Closing the file flushes it before the task reads it.
    QFile file(folder + QStringLiteral("/Regular_1"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stored);
    file.close();
    KLLoadFontTask task;
    task.setFontId(QStringLiteral("16"));
    QVERIFY(!task.loadEncodedFontFile(folder));
    QVERIFY(!Common::Instance()->getSystemFontData().contains(QStringLiteral("16")));
}

void TestFontCache::cachedFolderLoadsEveryStyle()
{
    const QString folder = makeFontFolder(QStringLiteral("Family"), QStringLiteral("17"), QStringLiteral("2024-01-01 00:00:00"));
    // Two unrelated families stand in for two styles, so that the family list shows whether both
    // files were loaded.
    writeCacheFile(folder, QStringLiteral("Regular_1"), sansMono());
    writeCacheFile(folder, QStringLiteral("Bold_1"), serif());

    KLLoadFontTask task;
    TaskProbe probe;
    probe.watch(&task);
    task.setTaskType(true);
    task.setFontId(QStringLiteral("17"));
    task.setFontName(QStringLiteral("Family"));
    task.setLoadStyle(folder);
    task.setTaskFlag(true);
    QVERIFY(task.onLoadFont());
    // One data signal covers the whole folder, however many files it holds.
    QCOMPARE(probe.events, (QStringList{"font", "material", "success"}));
    QStringList families = probe.fonts.value(0).families;
    // Sorted, because the families arrive in the order in which the files were met.
    families.sort();
    QCOMPARE(families, (QStringList{"DejaVu Sans Mono", "DejaVu Serif"}));
    QVERIFY(probe.fonts.value(0).changed);
    const FONT_INFO record = Common::Instance()->getSystemFontData().value(QStringLiteral("17"));
    QCOMPARE(record.fontId, QStringLiteral("17"));
    QCOMPARE(record.fontName, QStringLiteral("Family"));
    QCOMPARE(record.appFontId, probe.fonts.value(0).fontId);
    // The record keeps a single application font id, and Qt's ids belong to one file each. Asking
    // Qt for the families of this id therefore gives one, although the signal listed two.
    QVERIFY(QFontDatabase::applicationFontFamilies(record.appFontId).size() == 1);
}

// Whatever order the file system lists them in, one good style file makes
// the font usable, and the bad one is not registered.
void TestFontCache::oneBadStyleFileDoesNotFailTheFont()
{
    const QString folder = makeFontFolder(QStringLiteral("Mixed"), QStringLiteral("18"), QStringLiteral("2024-01-01 00:00:00"));
    for (const QString& name : {QStringLiteral("A_1"), QStringLiteral("C_1"), QStringLiteral("E_1")})
        writeCacheFile(folder, name, QByteArray("not a font"));
    writeCacheFile(folder, QStringLiteral("B_1"), serif());
    writeCacheFile(folder, QStringLiteral("D_1"), QByteArray("not a font either"));

    KLLoadFontTask task;
    TaskProbe probe;
    probe.watch(&task);
    task.setFontId(QStringLiteral("18"));
    QVERIFY(task.loadEncodedFontFile(folder));
    QCOMPARE(probe.fonts.size(), 1);
    QCOMPARE(probe.fonts.value(0).families, QStringList{QStringLiteral("DejaVu Serif")});
    // The id reported for the font must be that of the good file, not one left from a refused
    // neighbour.
    QCOMPARE(QFontDatabase::applicationFontFamilies(probe.fonts.value(0).fontId),
             QStringList{QStringLiteral("DejaVu Serif")});
}

void TestFontCache::registeredFontsAnswerWithoutReadingFiles()
{
    FONT_INFO known;
    known.families = QStringList{QStringLiteral("Known Family")};
    known.fontName = QStringLiteral("Known");
    // A made-up id that stems from no registration; finding 77 in the signal proves that the table
    // answered.
    known.appFontId = 77;
    known.fontId = QStringLiteral("19");
    Common::Instance()->setSystemFontData({{QStringLiteral("19"), known}});
    Common::Instance()->loadSVGFontFamily(QStringLiteral("svg-known"), svgFont());

    KLLoadFontTask task;
    TaskProbe probe;
    probe.watch(&task);
    task.setFontId(QStringLiteral("19"));
    task.setFontStyleName(QStringLiteral("Bold"));
    // The empty path names no folder, so success is possible only without touching the disk. There
    // is no "success" event in this list, as the step is called directly and not through
    // onLoadFont.
    QVERIFY(task.loadEncodedFontFile(QString()));
    QCOMPARE(probe.events, (QStringList{"font", "material"}));
    QCOMPARE(probe.fonts.value(0).fontId, 77);
    QCOMPARE(probe.fonts.value(0).families, known.families);
    QCOMPARE(probe.fonts.value(0).fontName, QStringLiteral("Known"));
    // The style is the one set on the task; the other values come from the table record.
    QCOMPARE(probe.fonts.value(0).fontStyle, QStringLiteral("Bold"));

    task.setFontId(QStringLiteral("svg-known"));
    QVERIFY(task.loadEncodedFontFile(QString()));
    // A known SVG font is reported with a negative id and without its bytes, so a receiver must
    // not take the empty array for the font's data.
    QCOMPARE(probe.svgFonts.value(0).fontId, -3);
    QVERIFY(probe.svgFonts.value(0).bytes.isEmpty());
}

void TestFontCache::loadingOneStyleMatchesByName_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("families");
    // "Bold" also selects "Bold Italic_1", so matching is not by the exact name: DejaVu Sans comes
    // from the bold file and DejaVu Serif from the bold italic one. An empty style selects all
    // three files.
    QTest::newRow("bold and bold italic") << "Bold" << QStringList{"DejaVu Sans", "DejaVu Serif"};
    QTest::newRow("regular only") << "Regular" << QStringList{"DejaVu Sans Mono"};
    QTest::newRow("every style") << "" << QStringList{"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"};
    QTest::newRow("no such style") << "Black" << QStringList();
}

void TestFontCache::loadingOneStyleMatchesByName()
{
    QFETCH(QString, style);
    QFETCH(QStringList, families);
    const QString folder = makeFontFolder(QStringLiteral("Styles"), QStringLiteral("20"), QStringLiteral("2024-01-01 00:00:00"));
    writeCacheFile(folder, QStringLiteral("Regular_1"), sansMono());
    writeCacheFile(folder, QStringLiteral("Bold_1"), sansBold());
    writeCacheFile(folder, QStringLiteral("Bold Italic_1"), serif());

    KLLoadFontTask task;
    TaskProbe probe;
    probe.watch(&task);
    task.setTaskType(true);
    task.setFontId(QStringLiteral("20"));
    task.setLoadStyle(folder);
    task.setFontStyleName(style);
    QCOMPARE(task.onLoadStyle(), !families.isEmpty());
    // value(0) gives an empty record when no data signal was sent, so the row without a match
    // compares two empty lists and does not read past the end.
    QStringList loaded = probe.fonts.value(0).families;
    loaded.sort();
    QCOMPARE(loaded, families);
    QCOMPARE(probe.events.last(), families.isEmpty() ? QStringLiteral("fail:20") : QStringLiteral("success"));
    // Loading a style ends without the "material" event that onLoadFont sends for a whole folder.
    QVERIFY(!probe.events.contains(QStringLiteral("material")));
    QCOMPARE(Common::Instance()->getSystemFontData().contains(QStringLiteral("20")), !families.isEmpty());
}

void TestFontCache::folderWalkIsBounded()
{
    const QString folder = makeFontFolder(QStringLiteral("Deep"), QStringLiteral("21"), QStringLiteral("2024-01-01 00:00:00"));
    QString deep = folder;
    // Builds a chain of 40 nested folders with one file in each, far deeper than the walk may go;
    // the 400 files added below exceed the file limit on their own.
    for (int level = 0; level < 40; ++level) {
        deep += QStringLiteral("/d");
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(Fixtures::writeText(deep, QStringLiteral("f"), QStringLiteral("x")).size() > 0);
    }
    for (int i = 0; i < 400; ++i)
        QVERIFY(Fixtures::writeText(folder, QStringLiteral("many%1").arg(i), QStringLiteral("x")).size() > 0);

    KLLoadFontTask task;
    QStringList files;
    task.collectFontFiles(folder, files);
    QVERIFY(!files.isEmpty());
    // Both limits cut the list short and are not errors: the walk still returns files, at most 256
    // of them.
    QVERIFY(files.size() <= 256);
    const QString top = QFileInfo(folder).canonicalFilePath();
    for (const QString& file : files) {
        QVERIFY(file.startsWith(top + QLatin1Char('/')));
        QVERIFY(!file.contains(QLatin1String("fontList")));
        // Counts the depth. The part up to the font folder is cut off first, as it could contain
        // "/d" itself; below it only the nested folders begin that way, so "/d/d/f" gives 2. Files
        // more than 8 folders down must be absent.
        QVERIFY(file.mid(top.size()).count(QStringLiteral("/d")) <= 8);
    }
}

FERROW_TEST_MAIN(TestFontCache)
#include "tst_fontcache.moc"
