#pragma once

#include "kalvo.h"

#include <QMutex>
#include <QObject>
#include <QString>

namespace Kalvo {

// The session of the signed-in user (or visitor), in memory only. Getters and
// setters lock, so request workers may read the token. The tokens are never
// logged.
class KLAccountManager : public QObject
{
    Q_OBJECT
public:
    static KLAccountManager* Instance();

    QString getAccountToken() const;
    void setAccountToken(const QString& token);
    void setAccountRefreshToken(const QString& token);

    bool getLoginState() const;
    void setLoginState(bool loggedIn);

    // User id text ("Visitor" for visitors); an integer id also becomes
    // KLHelper's numeric user id.
    QString getAccountId() const;
    void setAccountId(const QString& id);

    QString getAccount() const;
    void setAccount(const QString& account);

    // The nickname is kept as the plain words it shows (StrUtil::plainWords).
    QString getAccountNickName() const;
    void setAccountNickName(const QString& nickName);

    QString getAccountAvatarFileLocalPath() const;
    void setAccountAvatarFileLocalPath(const QString& path);

    // Forgets the whole session (sign-out, or a token the server refused).
    void resetAccount();

signals:
    void sig_accountAvatarChanged();
    void sig_accountNickNameChanged();

private:
    KLAccountManager() = default;

    mutable QMutex m_mutex;
    QString m_token;
    QString m_refreshToken;
    bool m_loggedIn = false;
    QString m_accountId;
    QString m_account;
    QString m_nickName;
    QString m_avatarPath;
};

}
