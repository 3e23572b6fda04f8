// The captcha dialog for the account window and the relay of its result.
#include "klloginmgr.h"

#include "ccaptchawidget.h"
#include "klsubwinmanager.h"

#include "klpath.h"
#include "logcategories.h"

#include <QDir>
#include <QWindow>

QString KLLoginMgr::captchaPageUrl(const QString& path)
{
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        return QStringLiteral("file:///") + path;
    QString full = QDir::cleanPath(Kalvo::KLPath::getAppResPath() + QLatin1Char('/') + path);
    if (full.startsWith(QLatin1Char('/')))
        full = full.mid(1);
    return QStringLiteral("file:///") + full;
}

bool KLLoginMgr::showCaptchaWindow(QString url)
{
    if (!m_captcha) {
        m_captcha = new CCaptchaWidget(captchaPageUrl(url), nullptr);
        connect(m_captcha, &CCaptchaWidget::captchaViewClosed, this, &KLLoginMgr::onCaptchaViewClosed);
        connect(m_captcha, &CCaptchaWidget::captchaCodeGet, this, &KLLoginMgr::onCaptchaCodeGet);
    }
    if (QWindow* account = klSubWinManager::instance()->accountWindow()) {
        const int x = (account->width() - m_captcha->width()) / 2 - 4;
        const int y = (account->height() - m_captcha->height()) / 2;
        m_captcha->move(account->mapToGlobal(QPoint(x, y)));
    }
    m_captcha->setCallScript(QStringLiteral("showCaptcha()"));
    qCDebug(lcAccount) << "Captcha Show Begin";
    m_captcha->show();
    qCDebug(lcAccount) << "Captcha Show Success";
    m_captcha->raise();
    qCDebug(lcAccount) << "Captcha Raise Success";
    qCDebug(lcAccount) << "Captcha Load Success";
    return true;
}

void KLLoginMgr::onCaptchaViewClosed()
{
    if (m_captcha) {
        m_captcha->deleteLater();
        m_captcha.clear();
    }
    onCaptchaCodeGet(QString());
}

void KLLoginMgr::onCaptchaCodeGet(QString validationCode)
{
    m_lastCaptchaCode = validationCode;
    emit sig_closeVerificationCodeView(validationCode);
}

CCaptchaWidget* KLLoginMgr::captchaWidget() const
{
    return m_captcha.data();
}
