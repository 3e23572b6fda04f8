#pragma once

#include "common.h"
#include "klfontcache.h"
#include "klkeysettings.h"
#include "klloadfonttask.h"
#include "qaesencryption.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QVector>

// Helpers of the font tests: font files from Debian's packages, a hand-made
// SVG font, a recorder of a task's signals and a runner that starts a task on
// its own thread the way creators do.
namespace FontTest {

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// TrueType files of fonts-dejavu-core, four distinct families.
inline QByteArray sansRegular() { return readFile(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSans.ttf")); }
inline QByteArray sansBold() { return readFile(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSans-Bold.ttf")); }
inline QByteArray serif() { return readFile(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSerif.ttf")); }
inline QByteArray sansMono() { return readFile(QStringLiteral(FERROW_TEST_FONT_DIR "/DejaVuSansMono.ttf")); }

// A single-line SVG font with one glyph.
inline QByteArray svgFont(const QString& family = QStringLiteral("Test Line"))
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><defs>"
               "<font id=\"f\" horiz-adv-x=\"500\"><font-face font-family=\"%1\" units-per-em=\"1000\" "
               "ascent=\"800\" descent=\"-200\"/><missing-glyph horiz-adv-x=\"500\"/>"
               "<glyph unicode=\"A\" horiz-adv-x=\"600\" d=\"M0 0 L300 700 L600 0\"/></font></defs></svg>")
        .arg(family)
        .toUtf8();
}

// A font record as the server sends it; styles maps style names to file keys.
inline QJsonObject fontRecord(const QString& id, const QString& name, const QString& time,
                              const QMap<QString, QString>& styles)
{
    QJsonObject record{{"id", id}, {"name", name}, {"updateTime", time}, {"fontFileKey", "package.zip"}};
    for (const KLFontCache::Style& style : KLFontCache::styles())
        record.insert(style.replyKey, styles.value(style.styleName));
    return record;
}

// Base64 of the plain text under the request key, as enciphered replies carry it.
inline QByteArray requestCipher(const QByteArray& plain)
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes.encode(plain, KLKeySettings::requestKey(), KLKeySettings::requestIv()).toBase64();
}

// Everything a task reported, recorded on the test's thread.
class TaskProbe : public QObject
{
public:
    struct FontData
    {
        int fontId = 0;
        QString jsonFontId;
        QString fontName;
        QStringList families;
        QString fontStyle;
        bool changed = false;
        QByteArray bytes;  // SVG fonts
    };

    QStringList events;  // "success", "fail:<id>", "font", "svg", "material", "error:<type>:<code>", "hide"
    QVector<FontData> fonts;
    QVector<FontData> svgFonts;

    void watch(KLLoadFontTask* task)
    {
        connect(task, &KLLoadFontTask::loadFontSuccess, this, [this] { events << QStringLiteral("success"); });
        connect(task, &KLLoadFontTask::loadFontFail, this,
                [this](const QString& id) { events << QStringLiteral("fail:") + id; });
        connect(task, &KLLoadFontTask::sig_fontData, this,
                [this](int id, const QString& jsonId, const QString& name, const QStringList& families,
                       const QString& style, bool changed) {
                    events << QStringLiteral("font");
                    fonts.append({id, jsonId, name, families, style, changed, QByteArray()});
                });
        connect(task, &KLLoadFontTask::sig_SVGFontData, this,
                [this](int id, const QString& jsonId, const QString& name, const QByteArray& bytes,
                       const QString& style, bool changed) {
                    events << QStringLiteral("svg");
                    svgFonts.append({id, jsonId, name, QStringList(), style, changed, bytes});
                });
        connect(task, &KLLoadFontTask::sig_materialData, this, [this] { events << QStringLiteral("material"); });
        connect(task, &KLLoadFontTask::sig_fontRequestError, this, [this](int type, const QString& code) {
            events << QStringLiteral("error:%1:%2").arg(type).arg(code);
        });
        connect(task, &KLLoadFontTask::sig_hideLoading, this, [this] { events << QStringLiteral("hide"); });
    }

    int finalCount() const
    {
        int count = 0;
        for (const QString& event : events)
            count += event == QLatin1String("success") || event.startsWith(QLatin1String("fail:"))
                || event.startsWith(QLatin1String("error:"));
        return count;
    }
    bool succeeded() const { return events.contains(QStringLiteral("success")); }
};

// Starts slot on the task's own thread, waits for its final signal and ends
// the thread. False when no final signal came in time.
template<class Slot>
bool runOnThread(KLLoadFontTask* task, Slot slot, TaskProbe& probe, int timeoutMs = 20000)
{
    QThread* thread = KLLoadFontTask::moveToOwnThread(task);
    QMetaObject::invokeMethod(task, slot, Qt::QueuedConnection);
    const bool done = QTest::qWaitFor([&] { return probe.finalCount() > 0; }, timeoutMs);
    KLLoadFontTask::finishThread(thread, 10000);
    return done;
}

// A font folder with fontList.ini naming the font, as a download leaves it.
inline QString makeFontFolder(const QString& name, const QString& fontId, const QString& updateTime,
                              const QStringList& styleKeys = {QStringLiteral("regular.ttf")})
{
    KLFontCache::FontRecord record;
    record.id = fontId;
    record.name = name;
    record.updateTime = updateTime;
    record.styleKeys = styleKeys;
    const QString folder = KLFontCache::folderPath(name, fontId);
    QDir().mkpath(folder);
    KLFontCache::writeFontList(folder, record);
    return folder;
}

// Writes an enciphered style file into a font folder.
inline void writeCacheFile(const QString& folder, const QString& fileName, const QByteArray& plain)
{
    QFile file(folder + QLatin1Char('/') + fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(KLFontCache::encipher(plain));
}

// Deciphers a cache file with the openssl command and the given key and IV.
inline QByteArray opensslDecipher(const QString& path, const QByteArray& key, const QByteArray& iv)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-cbc"),
                   QStringLiteral("-base64"), QStringLiteral("-A"), QStringLiteral("-K"),
                   QString::fromLatin1(key.toHex()), QStringLiteral("-iv"), QString::fromLatin1(iv.toHex()),
                   QStringLiteral("-in"), path});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return QByteArray("<openssl failed: ") + openssl.readAllStandardError() + '>';
    return openssl.readAllStandardOutput();
}

// Empties the cache root and the registered-font table between tests.
inline void resetCache()
{
    QDir(KLFontCache::rootPath()).removeRecursively();
    QDir().mkpath(KLFontCache::rootPath());
    Common::Instance()->setSystemFontData({});
}

inline QStringList folderNames(const QString& dir)
{
    QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return names;
}

inline QStringList fileNames(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}
