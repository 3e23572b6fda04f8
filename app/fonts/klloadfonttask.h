#pragma once

#include "klfontcache.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QJsonObject>
#include <QStringList>
#include <mutex>

class QThread;

// Makes one font of the online library usable on this computer: asks the
// server for the font's files, loads the cached copy when it is current or
// downloads the style file, keeps it enciphered in the font cache
// (KLFontCache) and registers it with the font database, or with the SVG
// font table for SVG fonts. It can also store and register bytes its creator
// downloaded, and load one style of a cached font.
//
// A task is made without parent, given its fields, moved to a thread of its
// own (moveToOwnThread) and started through one queued call of runTask,
// onLoadFont or onLoadStyle. Each start ends with exactly one final signal:
// loadFontSuccess, loadFontFail or sig_fontRequestError (runTask only); the
// creator then ends the thread with finishThread, which never waits without
// bound. A task is used for one font only.
class KLLoadFontTask : public QObject
{
    Q_OBJECT
public:
    explicit KLLoadFontTask(QObject* parent = nullptr);
    ~KLLoadFontTask() override;

    // Kept for the creator; the task does not use it.
    void setDisplayName(const QString& name);
    QString getDisplayName() const;
    // Library font id: request body, key of the font tables, jsonFontId of the signals.
    void setFontId(const QString& fontId);
    QString getFontId() const;
    // Raw style file to store when the task is not loading from the cache.
    void setFileData(const QByteArray& data);
    // Font folder in the cache to work on.
    void setLoadStyle(const QString& folder);
    QString getFontFolder() const;
    // true: load the enciphered folder; false: store the given bytes first.
    void setTaskType(bool loadFromCache);
    bool getTaskType() const;
    // Folder name in the cache, default-font name of SVG fonts, fontName of the signals.
    void setFontName(const QString& name);
    QString getFontName() const;
    // Style the bytes belong to, or the style to load.
    void setFontStyleName(const QString& styleName);
    // Passed on as bChanged of sig_fontData and sig_SVGFontData.
    void setTaskFlag(bool changed);

    // Cache operations; they run on the calling thread and block on files.
    // See KLFontCache::checkUpdateInfo; folderName is the server's font name.
    bool checkUpdateInfo(const QString& fontId, const QString& folderName, QString& updateTime,
                         QString& fontFolder);
    // Sets fontFolder to the font's folder in the cache and writes data there
    // under the task's style name.
    bool saveFontFile(const QString& fontName, const QByteArray& data, QString& fontFolder);
    // Appends the files under a font folder, depth first, "fontList.ini"
    // and links left out.
    void collectFontFiles(const QString& folder, QStringList& files);
    // Registers and enciphers the raw style files of the folder (those of the
    // task's style, every raw file when it is empty; never "_1"/"_2" files).
    bool encodeFontFile(const QString& folder);
    // Registers every enciphered style file of the folder, or reports the
    // record of a font registered before.
    bool loadEncodedFontFile(const QString& folder);

    // Download of a font the cache does not hold: writes the record's
    // "fontList.ini" into the font's folder and downloads the first style
    // file (KLFontCache::firstStyle, whose style name goes to styleName).
    // When nothing came, the folder is deleted again and the result is empty.
    static QByteArray downloadFirstStyle(const KLFontCache::FontRecord& record, QString& styleName);

    // Creator side: moves the task to a new thread (started with inherited
    // priority) whose finished deletes task and thread later.
    static QThread* moveToOwnThread(KLLoadFontTask* task);
    // Creator side, after a final signal: quits the thread and waits for it
    // at most waitMs; true when it has ended.
    static bool finishThread(QThread* thread, int waitMs = kFinishWaitMs);
    static constexpr int kFinishWaitMs = 5000;

    // The process-wide font task lock: guards the load-from-cache flag, the
    // reading of cached files and the font tables' updates.
    static std::mutex& taskLock();
    // One lock per library font id, held from the cache decision to the end
    // of a load (runTask, onLoadFont, onLoadStyle), so two tasks never work
    // in one font's folder at once: the second finds what the first registered.
    static std::recursive_mutex& sameFontLock(const QString& fontId);

    // Largest font-file query reply read.
    static constexpr int kMaxReplyBytes = 1024 * 1024;
    // Reads the font-file query reply into its record payload; false, with
    // sig_hideLoading and sig_fontRequestError, when it cannot be read.
    bool readReply(const QByteArray& reply, QJsonObject& payload);

public slots:
    // Queries the server for the font id and loads, or downloads and loads, the font.
    void runTask();
    // Stores the given bytes and registers them, or registers the cached folder.
    bool onLoadFont();
    // Registers the cached files of the task's folder whose name contains the
    // task's style name (every file when it is empty).
    bool onLoadStyle();

signals:
    void loadFontSuccess();
    void loadFontFail(QString loadFontId);
    // A TrueType/OpenType font was registered (fontId: application font id),
    // or the attempt ended (fontId negative, no families).
    void sig_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                      QString fontStyle, bool bChanged);
    // An SVG font was loaded (fontId -3; bytes empty when it was loaded before).
    void sig_SVGFontData(int fontId, QString jsonFontId, QString fontName, QByteArray bytes,
                         QString fontStyle, bool bChanged);
    // The font is ready for use.
    void sig_materialData();
    // type 0: the server query failed or its reply could not be read
    // (errorCode: the reply's code, empty for a transport failure or an
    // unreadable reply); type 1: the style file download brought nothing.
    void sig_fontRequestError(int type, QString errorCode = QString());
    // The reply could not be read; sig_fontRequestError (0) follows.
    void sig_hideLoading();

private:
    struct Walk;

    void handleReply(const QByteArray& reply, QString& foundFolder);
    // Registers one deciphered cache file into walk; false when refused.
    bool loadCachedFile(const QString& path, Walk& walk);
    bool loadSvgBytes(const QByteArray& bytes);
    void registerFontRecord(const QStringList& families, int appFontId);
    void collectInto(const QString& folder, QStringList& files, int depth, int& count);

    QString m_strDisplayName;
    QString m_strFontId;
    QByteArray m_fileData;
    QString m_strFontFolder;
    bool m_bLoadFromCache = false;  // under taskLock()
    QString m_strFontName;
    QString m_strStyleName;
    bool m_bChanged = false;
};
