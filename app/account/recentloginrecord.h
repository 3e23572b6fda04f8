#pragma once

#include <QString>

// The record of the last account sign-in, "last_login_seralize.dat" in
// "recently used/userinfo" of the data folder: five texts (account, password,
// token, refresh token, provider token) and the login type, in a QDataStream.
// The password and the tokens are stored only protected (KLDataProtection);
// readable values of an older record are read as they are. The file is 0600
// and is replaced whole: each write goes to a new file that is renamed into
// place (a link in its place is replaced, never followed); what writers
// killed midway left of new files is removed at the next read or write.
struct RecentLoginRecord
{
    QString account;
    QString password;
    QString token;
    QString refreshToken;
    QString providerToken;
    int loginType = 1;
    // Set by a read: a protected value of the file did not open (another
    // user's or computer's record, or the key was lost), so it reads empty.
    bool secretsUnreadable = false;

    static QString folderPath();
    static QString filePath();

    // Reads the file into record; false (record untouched, error set) when it
    // does not open. A file that does not read whole, or that a sign-out
    // could not empty, leaves the record as it was; a protected value that
    // does not open reads as empty.
    static bool read(RecentLoginRecord& record, QString* error = nullptr);
    // Reads the record from the file's bytes; false (record untouched) when
    // they are not a whole record or larger than kMaxRecordBytes.
    static bool fromBytes(const QByteArray& bytes, RecentLoginRecord& record);
    // Room for the four secrets at their longest and a long account.
    static constexpr int kMaxRecordBytes = 1024 * 1024;
    static constexpr int kMaxAccountChars = 1024;
    // Writes the record, the secrets protected. False, with the reason, when
    // a secret cannot be protected (no key, or too long) or the account is
    // too long: the file is then emptied, so no older sign-in comes back in
    // its place; or when the new file does not write (a full disk): the
    // earlier record then stays as it was.
    bool write(QString* error = nullptr) const;
    // Replaces the file by an empty record (the stream of an empty C string);
    // where no new file can be made beside it (a folder that cannot be
    // written, a full disk) the file is emptied in place, or else removed.
    // True when no sign-in is left in it. False when none of that could be
    // done: the record then stays as it was, marked (in the config folder)
    // so that a read takes it for no sign-in.
    static bool clear();
};
