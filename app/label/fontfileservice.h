#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

// Turns a cloud font's file key into a family registered with the font
// database: a flat disk cache beside the design editor's font folders, a
// download from cloud storage off the GUI thread and, when that brings no
// font, from the support API. One request per key runs at a time; the
// outcome is one fontReady or fontFailed per key.
class FontFileService : public QObject
{
    Q_OBJECT
public:
    explicit FontFileService(QObject* parent = nullptr);

    void ensureFont(const QString& fileKey, const QString& family);

    // The support API's wait; 60 s unless a test sets another.
    void setSupportTimeoutMs(int ms) { m_supportTimeoutMs = ms; }
    static constexpr int kSupportTimeoutMs = 60000;

    // Caps of a zip payload's extraction.
    static constexpr qint64 kMaxZipEntryBytes = 128LL * 1024 * 1024;
    static constexpr qint64 kMaxZipTotalBytes = 256LL * 1024 * 1024;

    static QString cacheDir();
    static QString cacheFilePath(const QString& fileKey);

    struct SupportDownloadResult
    {
        QByteArray bytes;
        QString error;
        bool networkError = false;
    };

    // Byte tests of a payload.
    static bool isZipPayload(const QByteArray& bytes);
    static bool hasFontMagic(const QByteArray& bytes);
    static bool looksLikeJson(const QByteArray& bytes);
    static bool isFontPayload(const QByteArray& bytes);
    static QString jsonErrorText(const QByteArray& bytes);
    static QByteArray extractSupportPayload(const QByteArray& bytes);

signals:
    void fontReady(QString fileKey, QString renderFamily, QString displayName);
    void fontFailed(QString fileKey, QString error);

private:
    void startDownload(const QString& fileKey, const QString& family);
    void onRemoteBytes(const QString& fileKey, const QString& family, const QByteArray& bytes);
    void processDownloadedPayload(const QString& fileKey, const QString& family, const QByteArray& bytes);
    QString registerFontFile(const QString& path, QString* error);
    QString registerFontData(const QByteArray& bytes, QString* error);
    QString registerFontZip(const QByteArray& bytes, const QString& cachePath, QString* error);
    void ready(const QString& fileKey, const QString& renderFamily, const QString& family);
    void fail(const QString& fileKey, const QString& detail, bool networkError);

    QHash<QString, QString> m_familyByKey;
    QHash<QString, QString> m_displayByFamily;
    QSet<QString> m_inFlight;
    int m_supportTimeoutMs = kSupportTimeoutMs;
};
