#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The local cache of library fonts: under {app data}/font/downloadFonts one
// folder per font, named after the font, holding "fontList.ini" (which font,
// when the server last changed it, the storage keys of its styles) and the
// style files, kept as Base64 text of AES-128-CBC ciphertext under the
// font-cache key of KLKeySettings ("{style}_1" TrueType/OpenType, "{style}_2"
// SVG). A folder a caller names is used only when it is a font folder: a
// direct child of the root after links are resolved, never the root itself.
// All static, safe from any thread.
class KLFontCache
{
public:
    struct Style
    {
        QString replyKey;   // key in the server's font record
        QString styleName;  // "Regular", "Medium Italic", ...
        QString iniKey;     // key in fontList.ini
    };
    // The eight styles, in the order the first available one is sought.
    static const QVector<Style>& styles();

    // A font as the font-file query reports it; styleKeys follow styles().
    struct FontRecord
    {
        QString id;
        QString name;
        QString updateTime;
        QStringList styleKeys;
    };
    // Missing or non-text members read as empty text.
    static FontRecord recordFromJson(const QJsonObject& data);

    // The first non-empty style key in table order and the style name the
    // download is stored under (a later style with the very same key gives
    // its name); both empty when the font has no style file.
    static void firstStyle(const FontRecord& record, QString& fileKey, QString& styleName);

    // {app data}/font/downloadFonts, native separators.
    static QString rootPath();

    // The folder name for a server's font name: the name itself when it is
    // one plain name; an empty, "." or ".." name, one holding a separator or
    // a control character, an absolute or an over-long one gives "font-" and
    // a hash of the font id instead.
    static QString folderName(const QString& fontName, const QString& fontId);
    // True for one plain file or folder name: not empty, ".", or "..", no
    // separator or control character, not absolute, not over-long.
    static bool isPlainName(const QString& name);
    // rootPath(), separator, folderName().
    static QString folderPath(const QString& fontName, const QString& fontId);

    // The cleaned absolute path when path names a font folder (it need not
    // exist yet; an existing one must be a real folder, not a link); empty
    // otherwise. Every write, load and delete goes through this.
    static QString fontFolder(const QString& path);

    // Deletes a font folder with its files; anything else is refused.
    static bool deleteFontFolder(const QString& path);

    // True: the font must be downloaded and the folder of fontName exists
    // (made when missing). False: the first folder whose "fontList.ini"
    // names fontId holds a copy at least as new as updateTime (compared as
    // "yyyy-MM-dd hh:mm:ss", or equal as text) and fontFolder names it; or
    // the root or the font's folder cannot be made, or fontId is empty, and
    // fontFolder is left as it was. A stale matching folder is deleted.
    static bool checkUpdateInfo(const QString& fontId, const QString& fontName,
                                const QString& updateTime, QString& fontFolder);
    // How a stored copy's time is compared with the server's.
    enum class TimeRule {
        Strict,        // as above: texts that do not parse are current only when equal
        UnreadableIsCurrent  // the font panel's check: a time that does not parse counts as current
    };
    static bool checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime,
                                QString& fontFolder, TimeRule rule);

    // "fontList.ini" of the folder.
    static QString fontListPath(const QString& folder);
    // Writes the record's eleven keys into the folder's "fontList.ini".
    static bool writeFontList(const QString& folder, const FontRecord& record);

    // The fontList.ini key of a style name, written with or without its
    // space ("Medium Italic", "MediumItalic"); empty for other names.
    static QString iniKeyOfStyle(const QString& styleName);

    // True for the name of an enciphered style file ("..._1" or "..._2").
    static bool isCacheFileName(const QString& fileName);

    // Base64 text (no line breaks) of AES-128-CBC, PKCS#7, font-cache key and IV.
    static QByteArray encipher(const QByteArray& plain);
    // The inverse; empty when the text is not valid Base64, not whole blocks
    // or not validly padded.
    static QByteArray decipher(const QByteArray& stored);

    // Largest font file handled; enciphered files may be a third larger.
    static constexpr qint64 kMaxFontBytes = 128LL * 1024 * 1024;
    static constexpr qint64 kMaxStoredBytes = (kMaxFontBytes / 3 + 1) * 4 + 64;
    // Longest folder name in UTF-8 bytes.
    static constexpr int kMaxFolderNameBytes = 200;
};
