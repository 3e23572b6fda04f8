#pragma once

#include "klfontmodel.h"

#include <QDate>
#include <QList>
#include <QString>

// The recently used fonts of an account: the file
// {app data}/recently used/font/{account}/font_recent_seralize.dat (without
// an account directly in "font"), a QDataStream of a qint32 count and the
// records, newest first. The account becomes one folder name: a name that is
// not one plain name (separators, "." or "..", control characters) is
// replaced by "account-" and a hash of it, so no account text reaches
// outside the "font" folder. GUI thread.
class KLRecentFonts
{
public:
    using FontMaterialInfo = KLFontModel::FontMaterialInfo;

    // The signed-in account's name, empty without one.
    static QString currentAccount();
    static QString folderPath(const QString& account);
    static QString filePath(const QString& account);

    // Replaces list by the file's records: emptied when the folder or the
    // file is missing, kept when an existing file cannot be opened; a
    // damaged file gives the records read before the damage. Expired
    // entries are dropped (in memory only).
    static void load(QList<FontMaterialInfo>& list, const QString& account, const QDate& today);
    // Writes the list whole (a failed write leaves the old file).
    static bool save(const QList<FontMaterialInfo>& list, const QString& account);
    // Drops entries last used 91 or more days before today; an empty or
    // unreadable date never expires.
    static void removeExpired(QList<FontMaterialInfo>& list, const QDate& today);
    // Puts info first (no other entry with its id), prunes and saves.
    static void add(QList<FontMaterialInfo>& list, const FontMaterialInfo& info, const QString& account,
                    const QDate& today);

    static constexpr int kMaxAgeDays = 90;
    // Bounds of the file read.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
    static constexpr int kMaxRecords = 10000;
};
