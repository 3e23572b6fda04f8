#include "klaccountmanager.h"

#include "klhelper.h"
#include "strutil.h"
#include <QMutexLocker>

namespace Kalvo {

namespace {

// Stores a text under the lock; true when it changed. Signals are emitted by
// the caller after the lock is released.
bool storeText(QMutex& mutex, QString& field, const QString& value)
{
    QMutexLocker lock(&mutex);
    if (field == value)
        return false;
    field = value;
    return true;
}

}

KLAccountManager* KLAccountManager::Instance()
{
    static KLAccountManager manager;
    return &manager;
}

QString KLAccountManager::getAccountToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_token;
}

void KLAccountManager::setAccountToken(const QString& token)
{
    storeText(m_mutex, m_token, token);
}

void KLAccountManager::setAccountRefreshToken(const QString& token)
{
    storeText(m_mutex, m_refreshToken, token);
}

bool KLAccountManager::getLoginState() const
{
    QMutexLocker lock(&m_mutex);
    return m_loggedIn;
}

void KLAccountManager::setLoginState(bool loggedIn)
{
    QMutexLocker lock(&m_mutex);
    m_loggedIn = loggedIn;
}

QString KLAccountManager::getAccountId() const
{
    QMutexLocker lock(&m_mutex);
    return m_accountId;
}

void KLAccountManager::setAccountId(const QString& id)
{
    storeText(m_mutex, m_accountId, id);
    bool isNumber = false;
    const int userId = id.toInt(&isNumber);
    if (isNumber)
        KLHelper::setUserId(userId);
}

QString KLAccountManager::getAccount() const
{
    QMutexLocker lock(&m_mutex);
    return m_account;
}

void KLAccountManager::setAccount(const QString& account)
{
    storeText(m_mutex, m_account, account);
}

QString KLAccountManager::getAccountNickName() const
{
    QMutexLocker lock(&m_mutex);
    return m_nickName;
}

void KLAccountManager::setAccountNickName(const QString& nickName)
{
    if (storeText(m_mutex, m_nickName, StrUtil::plainWords(nickName)))
        emit sig_accountNickNameChanged();
}

QString KLAccountManager::getAccountAvatarFileLocalPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_avatarPath;
}

void KLAccountManager::setAccountAvatarFileLocalPath(const QString& path)
{
    if (storeText(m_mutex, m_avatarPath, path))
        emit sig_accountAvatarChanged();
}

void KLAccountManager::resetAccount()
{
    bool nickChanged = false;
    bool avatarChanged = false;
    {
        QMutexLocker lock(&m_mutex);
        m_token.clear();
        m_refreshToken.clear();
        m_loggedIn = false;
        m_accountId.clear();
        m_account.clear();
        nickChanged = !m_nickName.isEmpty();
        avatarChanged = !m_avatarPath.isEmpty();
        m_nickName.clear();
        m_avatarPath.clear();
    }
    KLHelper::setUserId(-1);
    if (nickChanged)
        emit sig_accountNickNameChanged();
    if (avatarChanged)
        emit sig_accountAvatarChanged();
}

}
