// The font load task's cache work: storing, enciphering, loading and
// registering style files of a font folder.
#include "klloadfonttask.h"

#include "common.h"
#include "fileutil.h"
#include "klfontcache.h"
#include "logcategories.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSettings>

namespace {

// Bounds of a folder walk; a font folder holds a few files.
constexpr int kMaxWalkDepth = 8;
constexpr int kMaxWalkFiles = 256;

QString separator()
{
    return QString(QDir::separator());
}

void logFamilies(int appFontId, const QStringList& families)
{
    qCInfo(lcFonts).nospace() << "fontId: " << appFontId << "        fontFamilies: size-" << families.size()
                      << " name-" << families.value(0);
}

}

// What a walk over style files registered so far.
struct KLLoadFontTask::Walk
{
    bool ok = false;       // some file was registered
    bool svg = false;      // the last file was an SVG font
    int appFontId = -1;    // the font database's last answer (-3 for SVG)
    int goodId = -1;       // the last id the font database accepted
    QStringList families;

    int reportedId() const { return goodId >= 0 ? goodId : appFontId; }
};

bool KLLoadFontTask::checkUpdateInfo(const QString& fontId, const QString& folderName,
                                     QString& updateTime, QString& fontFolder)
{
    return KLFontCache::checkUpdateInfo(fontId, folderName, updateTime, fontFolder);
}

bool KLLoadFontTask::saveFontFile(const QString& fontName, const QByteArray& data, QString& fontFolder)
{
    fontFolder = KLFontCache::folderPath(fontName, m_strFontId);
    FileUtil::createDir(KLFontCache::rootPath());
    const QString folder = KLFontCache::fontFolder(fontFolder);
    if (folder.isEmpty() || !KLFontCache::isPlainName(m_strStyleName)
        || KLFontCache::isCacheFileName(m_strStyleName) || data.size() > KLFontCache::kMaxFontBytes) {
        qCWarning(lcFonts) << "font cache: style file of font" << m_strFontId << "not stored";
        return false;
    }
    return FileUtil::writeToFile(folder + separator() + m_strStyleName, data);
}

void KLLoadFontTask::collectFontFiles(const QString& folder, QStringList& files)
{
    const QString dir = KLFontCache::fontFolder(folder);
    if (dir.isEmpty())
        return;
    int count = 0;
    collectInto(dir, files, 0, count);
}

void KLLoadFontTask::collectInto(const QString& folder, QStringList& files, int depth, int& count)
{
    if (depth > kMaxWalkDepth)
        return;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (count >= kMaxWalkFiles)
            return;
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            collectInto(entry.filePath(), files, depth + 1, count);
        } else if (entry.isFile() && entry.baseName() != QLatin1String("fontList")) {
            files.append(entry.canonicalFilePath());
            ++count;
        }
    }
}

bool KLLoadFontTask::encodeFontFile(const QString& folder)
{
    bool ok = false;
    bool svg = false;
    Walk walk;
    const QString dir = KLFontCache::fontFolder(folder);
    QStringList files;
    collectFontFiles(dir, files);
    for (const QString& path : files) {
        const QFileInfo info(path);
        // Raw style files only: enciphering a cache file again would ruin it.
        if (!info.isFile() || path.contains(QLatin1String(".ini"))
            || KLFontCache::isCacheFileName(info.fileName()))
            continue;
        if (!m_strStyleName.isEmpty() && !info.baseName().contains(m_strStyleName))
            continue;

        // The raw file is named after its style.
        const QString style = info.fileName();
        const QSettings list(KLFontCache::fontListPath(dir), QSettings::IniFormat);
        const QString iniKey = KLFontCache::iniKeyOfStyle(style);
        const QString fileKey = iniKey.isEmpty() ? QString() : list.value(iniKey).toString();
        qCInfo(lcFonts) << "font style:" << style << "font package key:" << fileKey;
        const QStringList parts = fileKey.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (!parts.isEmpty() && parts.last().contains(QLatin1String("svg")))
            svg = true;

        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > KLFontCache::kMaxFontBytes)
            break;
        const QByteArray bytes = file.readAll();
        file.close();

        if (!svg) {
            walk.appFontId = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
            if (walk.appFontId < 0)
                break;
            const QStringList families = QFontDatabase::applicationFontFamilies(walk.appFontId);
            walk.families += families;
            walk.goodId = walk.appFontId;
            logFamilies(walk.appFontId, families);
            ok = true;
        } else if (!loadSvgBytes(bytes)) {
            break;
        }
        const QString target = info.canonicalPath() + separator() + style
            + (svg ? QStringLiteral("_2") : QStringLiteral("_1"));
        ok = FileUtil::writeToFile(target, KLFontCache::encipher(bytes));
        FileUtil::deleteFile(path);
    }
    if (!svg) {
        emit sig_fontData(walk.reportedId(), m_strFontId, m_strFontName, walk.families, m_strStyleName, m_bChanged);
        registerFontRecord(walk.families, walk.goodId);
    }
    if (ok)
        emit sig_materialData();
    return ok;
}

bool KLLoadFontTask::loadEncodedFontFile(const QString& folder)
{
    SVG_FONT_TABLE svgFonts;
    QHash<QString, FONT_INFO> systemFonts;
    {
        std::lock_guard<std::mutex> lock(taskLock());
        svgFonts = Common::Instance()->getSVGFontFamilyData();
        systemFonts = Common::Instance()->getSystemFontData();
    }
    qCDebug(lcFonts) << "svg_font_data" << svgFonts.keys() << m_strFontId << m_strFontName;
    if (svgFonts.contains(m_strFontId)) {
        emit sig_SVGFontData(-3, m_strFontId, m_strFontName, QByteArray(), m_strStyleName, m_bChanged);
        emit sig_materialData();
        return true;
    }
    if (systemFonts.contains(m_strFontId)) {
        const FONT_INFO record = systemFonts.value(m_strFontId);
        emit sig_fontData(record.appFontId, record.fontId, record.fontName, record.families, m_strStyleName,
                          m_bChanged);
        emit sig_materialData();
        return true;
    }

    Walk walk;
    QStringList files;
    collectFontFiles(folder, files);
    for (const QString& path : files) {
        const QFileInfo info(path);
        if (!info.isFile() || !KLFontCache::isCacheFileName(info.fileName()))
            continue;
        if (!loadCachedFile(path, walk))
            break;
    }
    if (!walk.svg && walk.ok) {
        emit sig_fontData(walk.reportedId(), m_strFontId, m_strFontName, walk.families, m_strStyleName, m_bChanged);
        registerFontRecord(walk.families, walk.goodId);
    }
    if (walk.ok)
        emit sig_materialData();
    return walk.ok;
}

bool KLLoadFontTask::onLoadStyle()
{
    std::lock_guard<std::recursive_mutex> sameFont(sameFontLock(m_strFontId));
    Walk walk;
    const QString dir = KLFontCache::fontFolder(m_strFontFolder);
    const QFileInfoList entries = dir.isEmpty() ? QFileInfoList()
        : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    int seen = 0;
    for (const QFileInfo& entry : entries) {
        if (++seen > kMaxWalkFiles)
            break;
        if (entry.isSymLink() || !entry.isFile() || !entry.baseName().contains(m_strStyleName)
            || !KLFontCache::isCacheFileName(entry.fileName()))
            continue;
        if (!loadCachedFile(entry.canonicalFilePath(), walk))
            break;
    }
    if (!walk.svg) {
        emit sig_fontData(walk.reportedId(), m_strFontId, m_strFontName, walk.families, m_strStyleName, m_bChanged);
        registerFontRecord(walk.families, walk.goodId);
    }
    if (walk.ok)
        emit loadFontSuccess();
    else
        emit loadFontFail(m_strFontId);
    return walk.ok;
}

bool KLLoadFontTask::loadCachedFile(const QString& path, Walk& walk)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray plain;
    {
        std::lock_guard<std::mutex> lock(taskLock());
        if (file.size() <= KLFontCache::kMaxStoredBytes)
            plain = KLFontCache::decipher(file.readAll());
        file.close();
    }
    qCInfo(lcFonts) << "file len: " << plain.size();

    if (path.endsWith(QLatin1String("_2"))) {
        walk.svg = true;
        walk.appFontId = -3;
        if (loadSvgBytes(plain))
            walk.ok = true;
        return true;
    }
    walk.svg = false;
    walk.appFontId = plain.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(plain);
    if (walk.appFontId >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(walk.appFontId);
        walk.families += families;
        walk.goodId = walk.appFontId;
        walk.ok = true;
        logFamilies(walk.appFontId, families);
    }
    return true;
}

bool KLLoadFontTask::loadSvgBytes(const QByteArray& bytes)
{
    Common* common = Common::Instance();
    common->setDefaultFont(m_strFontName);
    if (bytes.isEmpty())
        return false;
    bool loaded = false;
    {
        std::lock_guard<std::mutex> lock(taskLock());
        common->loadSVGFontFamily(m_strFontId, bytes);
        loaded = common->getSVGFontFamilyData().contains(m_strFontId);
    }
    if (loaded)
        emit sig_SVGFontData(-3, m_strFontId, m_strFontName, bytes, m_strStyleName, m_bChanged);
    return loaded;
}

void KLLoadFontTask::registerFontRecord(const QStringList& families, int appFontId)
{
    if (appFontId < 0 || m_strFontId.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(taskLock());
    QHash<QString, FONT_INFO> fonts = Common::Instance()->getSystemFontData();
    FONT_INFO record;
    record.families = families;
    record.fontName = m_strFontName;
    record.appFontId = appFontId;
    record.fontId = m_strFontId;
    fonts.insert(m_strFontId, record);
    Common::Instance()->setSystemFontData(fonts);
}
