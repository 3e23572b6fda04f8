#include "klfontcache.h"

#include "fileutil.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include "logcategories.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString separator()
{
    return QString(QDir::separator());
}

// "yyyy-MM-dd hh:mm:ss" as a plain calendar time (no zone, so no hour is
// skipped or doubled by a clock change); invalid when it does not parse.
QDateTime parseTime(const QString& text)
{
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return QDateTime();
    return QDateTime(QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(text.mid(11), QStringLiteral("hh:mm:ss")), Qt::UTC);
}

// The server's time is not later than the stored one. Texts that do not
// parse count as current only when they are the same text.
bool isCurrent(const QString& serverTime, const QString& storedTime)
{
    if (serverTime == storedTime)
        return true;
    const QDateTime server = parseTime(serverTime);
    const QDateTime stored = parseTime(storedTime);
    return server.isValid() && stored.isValid() && server <= stored;
}

bool isCurrentOrUnreadable(const QString& serverTime, const QString& storedTime)
{
    const QDateTime server = parseTime(serverTime);
    const QDateTime stored = parseTime(storedTime);
    return !server.isValid() || !stored.isValid() || server <= stored;
}

}

bool KLFontCache::isPlainName(const QString& name)
{
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || QDir::isAbsolutePath(name) || name.toUtf8().size() > kMaxFolderNameBytes)
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

const QVector<KLFontCache::Style>& KLFontCache::styles()
{
    static const QVector<Style> table = {
        {QStringLiteral("fontRegularStyleFileKey"), QStringLiteral("Regular"), QStringLiteral("fontRegular")},
        {QStringLiteral("fontMediumStyleFileKey"), QStringLiteral("Medium"), QStringLiteral("fontMedium")},
        {QStringLiteral("fontBoldStyleFileKey"), QStringLiteral("Bold"), QStringLiteral("fontBold")},
        {QStringLiteral("fontBlackStyleFileKey"), QStringLiteral("Black"), QStringLiteral("fontBlack")},
        {QStringLiteral("fontItalicStyleFileKey"), QStringLiteral("Italic"), QStringLiteral("fontItalic")},
        {QStringLiteral("fontMediumItalicStyleFileKey"), QStringLiteral("Medium Italic"),
         QStringLiteral("fontMediumItalic")},
        {QStringLiteral("fontBoldItalicStyleFileKey"), QStringLiteral("Bold Italic"),
         QStringLiteral("fontBoldItalic")},
        {QStringLiteral("fontBlackItalicStyleFileKey"), QStringLiteral("Black Italic"),
         QStringLiteral("fontBlackItalic")},
    };
    return table;
}

KLFontCache::FontRecord KLFontCache::recordFromJson(const QJsonObject& data)
{
    FontRecord record;
    record.id = data.value(QLatin1String("id")).toString();
    record.name = data.value(QLatin1String("name")).toString();
    record.updateTime = data.value(QLatin1String("updateTime")).toString();
    for (const Style& style : styles())
        record.styleKeys.append(data.value(style.replyKey).toString());
    return record;
}

void KLFontCache::firstStyle(const FontRecord& record, QString& fileKey, QString& styleName)
{
    fileKey.clear();
    styleName.clear();
    const QVector<Style>& table = styles();
    for (int i = 0; i < table.size() && fileKey.isEmpty(); ++i)
        fileKey = record.styleKeys.value(i);
    if (fileKey.isEmpty())
        return;
    for (int i = 0; i < table.size(); ++i) {
        if (record.styleKeys.value(i) == fileKey)
            styleName = table.at(i).styleName;
    }
}

QString KLFontCache::rootPath()
{
    return QDir::toNativeSeparators(FileUtil::getAppdataDir() + separator() + QStringLiteral("font")
                                    + separator() + QStringLiteral("downloadFonts"));
}

QString KLFontCache::folderName(const QString& fontName, const QString& fontId)
{
    if (isPlainName(fontName))
        return fontName;
    const QByteArray hash = QCryptographicHash::hash(fontId.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("font-") + QString::fromLatin1(hash.toHex().left(32));
}

QString KLFontCache::folderPath(const QString& fontName, const QString& fontId)
{
    return rootPath() + separator() + folderName(fontName, fontId);
}

QString KLFontCache::fontFolder(const QString& path)
{
    if (path.trimmed().isEmpty())
        return QString();
    const QString slashed = QDir::fromNativeSeparators(path);
    if (slashed.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    const QString cleaned = QDir::cleanPath(QFileInfo(slashed).absoluteFilePath());
    const QFileInfo info(cleaned);
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString root = QFileInfo(rootPath()).canonicalFilePath();
    if (root.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != root)
        return QString();
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QString();
    return QDir::toNativeSeparators(cleaned);
}

bool KLFontCache::deleteFontFolder(const QString& path)
{
    const QString folder = fontFolder(path);
    if (folder.isEmpty()) {
        qCWarning(lcFonts) << "font cache: refused to delete a folder outside the cache";
        return false;
    }
    return FileUtil::deleteDir(folder);
}

bool KLFontCache::checkUpdateInfo(const QString& fontId, const QString& fontName,
                                  const QString& updateTime, QString& fontFolder)
{
    return checkUpdateInfo(fontId, fontName, updateTime, fontFolder, TimeRule::Strict);
}

bool KLFontCache::checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime,
                                  QString& fontFolder, TimeRule rule)
{
    if (fontId.isEmpty())
        return false;
    const QString root = rootPath();
    if (!FileUtil::isDirExist(root) && !FileUtil::createDir(root))
        return false;

    bool result = true;
    const QFileInfoList folders = QDir(root).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& folder : folders) {
        if (folder.isSymLink())
            continue;
        const QSettings list(fontListPath(folder.filePath()), QSettings::IniFormat);
        if (list.value(QStringLiteral("fontId")).toString() != fontId)
            continue;
        const QString storedTime = list.value(QStringLiteral("fontUpdateTime")).toString();
        qCInfo(lcFonts) << "font cache: stored time" << storedTime << "server time" << updateTime
                << "folder" << folder.fileName() << "font" << fontName;
        const bool current = rule == TimeRule::Strict ? isCurrent(updateTime, storedTime)
                                                      : isCurrentOrUnreadable(updateTime, storedTime);
        if (current) {
            result = false;
            fontFolder = QFileInfo(folder.absolutePath()).canonicalFilePath() + separator() + folder.fileName();
        } else {
            deleteFontFolder(folder.filePath());
        }
        break;
    }
    if (result) {
        const QString folder = folderPath(fontName, fontId);
        result = FileUtil::isDirExist(folder) || FileUtil::createDir(folder);
    }
    return result;
}

QString KLFontCache::fontListPath(const QString& folder)
{
    return folder + separator() + QStringLiteral("fontList.ini");
}

bool KLFontCache::writeFontList(const QString& folder, const FontRecord& record)
{
    const QString dir = fontFolder(folder);
    if (dir.isEmpty() || !FileUtil::createDir(dir))
        return false;
    QSettings list(fontListPath(dir), QSettings::IniFormat);
    const QVector<Style>& table = styles();
    for (int i = 0; i < table.size(); ++i)
        list.setValue(table.at(i).iniKey, record.styleKeys.value(i));
    list.setValue(QStringLiteral("fontId"), record.id);
    list.setValue(QStringLiteral("fontName"), record.name);
    list.setValue(QStringLiteral("fontUpdateTime"), record.updateTime);
    list.sync();
    return list.status() == QSettings::NoError;
}

QString KLFontCache::iniKeyOfStyle(const QString& styleName)
{
    if (styleName.isEmpty())
        return QString();
    const QString wanted = QString(styleName).remove(QLatin1Char(' '));
    for (const Style& style : styles()) {
        if (QString(style.styleName).remove(QLatin1Char(' ')) == wanted)
            return style.iniKey;
    }
    return QString();
}

bool KLFontCache::isCacheFileName(const QString& fileName)
{
    return fileName.endsWith(QLatin1String("_1")) || fileName.endsWith(QLatin1String("_2"));
}

QByteArray KLFontCache::encipher(const QByteArray& plain)
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes.encode(plain, KLKeySettings::fontCacheKey(), KLKeySettings::fontCacheIv()).toBase64();
}

QByteArray KLFontCache::decipher(const QByteArray& stored)
{
    const QByteArray::FromBase64Result cipher =
        QByteArray::fromBase64Encoding(stored.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!cipher || cipher.decoded.isEmpty() || cipher.decoded.size() % 16 != 0)
        return QByteArray();
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    QByteArray plain = aes.decode(cipher.decoded, KLKeySettings::fontCacheKey(), KLKeySettings::fontCacheIv());
    if (plain.size() < 16)
        return QByteArray();
    const int pad = static_cast<unsigned char>(plain.at(plain.size() - 1));
    if (pad < 1 || pad > 16)
        return QByteArray();
    for (int i = plain.size() - pad; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain.at(i)) != pad)
            return QByteArray();
    }
    plain.chop(pad);
    return plain;
}
