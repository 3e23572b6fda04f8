// The captcha dialog for the account window and the relay of its result.
#include "klloginmgr.h"

#include "ccaptchaprocess.h"
#include "klmainframe.h"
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
        // The captcha program shows the dialog in a web engine of its own,
        // which lets the page reach the captcha service's hosts only.
        const CaptchaSettings settings = CaptchaSettings::fromConfig(KLMainFrame::instance()->currentLanguageStr());
        m_captcha = new CCaptchaProcess(captchaPageUrl(url), settings, this);
        connect(m_captcha, &CCaptchaProcess::captchaViewClosed, this, &KLLoginMgr::onCaptchaViewClosed);
        connect(m_captcha, &CCaptchaProcess::captchaCodeGet, this, &KLLoginMgr::onCaptchaCodeGet);
    }
    QPoint topLeft;
    if (QWindow* account = klSubWinManager::instance()->accountWindow()) {
        const int x = (account->width() - m_captcha->width()) / 2 - 4;
        const int y = (account->height() - m_captcha->height()) / 2;
        topLeft = account->mapToGlobal(QPoint(x, y));
    }
    m_captcha->setCallScript(QStringLiteral("showCaptcha()"));
    qCDebug(lcAccount) << "Captcha Show Begin";
    // A dialog already open only comes to the front.
    m_captcha->show(topLeft);
    qCDebug(lcAccount) << "Captcha Show Success";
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

CCaptchaProcess* KLLoginMgr::captchaDialog() const
{
    return m_captcha.data();
}
