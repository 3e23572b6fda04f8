// The settings host's languages: the interface language (chosen, remembered,
// applied by restart) and the machine's screen language with its packs.
#include "klsettingshost.h"

#include "common.h"
#include "devicemanager.h"
#include "klconfigmanager.h"
#include "kllanguagemanager.h"
#include "klmainframe.h"
#include "klpath.h"
#include "klsetting.h"
#include "settingslog.h"
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// Position in the settings page's language list -> code of the language file.
const char* const kLanguageCodes[] = {"system", "en", "fr", "de", "es", "it", "ja", "zh", "ru", "tr"};
constexpr int kLcdWaitMs = 2000;
constexpr qint64 kDefaultMaxPackBytes = 32LL * 1024 * 1024;
constexpr int kEnglishCode = 1;
constexpr int kGermanCode = 3;

// Pack addresses: https, or plain http to this computer only.
bool packAddressAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return url.scheme() == QLatin1String("http")
           && (host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1"));
}

// Pool thread: the pack's bytes, empty on any failure (logged here; the
// result goes out on the GUI thread).
QByteArray downloadPack(const QUrl& url, qint64 limit)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QByteArray bytes;
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (bytes.size() + reply->bytesAvailable() > limit) {
            tooLarge = true;
            reply->abort();
            return;
        }
        bytes.append(reply->readAll());
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (!tooLarge && reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        if (bytes.size() + reply->bytesAvailable() > limit)
            tooLarge = true;
        else
            bytes.append(reply->readAll());
    }
    const bool failed = tooLarge || !reply->isFinished() || reply->error() != QNetworkReply::NoError || bytes.isEmpty();
    if (failed) {
        qCWarning(lcSettings) << "Download failed:"
                              << (tooLarge ? QStringLiteral("pack too large")
                                           : (bytes.isEmpty() && reply->error() == QNetworkReply::NoError
                                                  ? QStringLiteral("empty pack")
                                                  : reply->errorString()));
        bytes.clear();
    }
    delete reply;
    return bytes;
}

} // namespace

// ---- Interface language -----------------------------------------------------------------------

QString KLSettingsHost::languageCode(int index)
{
    if (index < 0 || index >= int(std::size(kLanguageCodes)))
        return QString();
    return QLatin1String(kLanguageCodes[index]);
}

int KLSettingsHost::languageIndexOfCode(const QString& code)
{
    if (code.isEmpty() || code == QLatin1String("system"))
        return 0;
    for (int i = 1; i < int(std::size(kLanguageCodes)); ++i) {
        if (code == QLatin1String(kLanguageCodes[i]))
            return i;
    }
    return 0;
}

void KLSettingsHost::slot_setLanguage(int index, int type, QString fileKey)
{
    if (type == 1) {
        checkMachineLang(index, fileKey);
        return;
    }
    if (type != 0)
        return;
    // the page passes no file key; a cloud text behind one is not used
    showLanguageRestartPrompt(index);
}

void KLSettingsHost::saveLanguageSelection()
{
    writeLanguageCode(languageCode(m_pendingLanguageIndex));
}

bool KLSettingsHost::writeLanguageCode(const QString& code)
{
    const QString path = KLLanguageManager::savedChoicePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (code.isEmpty())
        return false;
    QDataStream out(&file);
    out << code;
    return out.status() == QDataStream::Ok;
}

void KLSettingsHost::clearLanguageSwitch(bool keep)
{
    if (!keep)
        m_pendingLanguageIndex = -1;
}

// ---- Machine language packs -------------------------------------------------------------------

QString KLSettingsHost::languagePackPath(int code)
{
    return Kalvo::KLPath::getAppUserDataPath() + QDir::separator()
           + QStringLiteral("M814_FONT_LUG_%1.bin").arg(QString::number(code));
}

qint64 KLSettingsHost::maxLanguagePackBytes()
{
    // a layer setting: the pages cannot raise it
    bool ok = false;
    const qint64 value =
        Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("settings/maxLanguagePackBytes")).toLongLong(&ok);
    return ok && value > 0 ? value : kDefaultMaxPackBytes;
}

void KLSettingsHost::checkMachineLang(int code, const QString& fileKey)
{
    if (!Common::Instance()->getCurrentDevice().connected) {
        destroySettingDialog();
        emit m_settingService->setMachineLanguageResult(false, 0);
        emit sig_hideLoading2();
        return;
    }
    const int slot = code == kEnglishCode ? 0 : (code == kGermanCode ? 1 : 2);
    {
        QEventLoop loop;
        QTimer::singleShot(kLcdWaitMs, &loop, &QEventLoop::quit);
        connect(this, &KLSettingsHost::sig_getLcdInfoSuccess, &loop, &QEventLoop::quit);
        DeviceManager::instance()->checkedT7Lcd(MACHINE_GET_LCD_INFO, -1);
        loop.exec();
    }
    const int inSlot2 = m_lcdInfo.value(QStringLiteral("Lug2"), 0);
    qCInfo(lcSettings) << "==============checkMachineLang=============" << inSlot2 << code;
    if (slot != 2 || inSlot2 == code) {
        emit sig_hideLoading2();
        const bool ok = sendMachineLanguage(slot);
        emit m_settingService->setMachineLanguageResult(ok, 1);
        if (ok)
            askLcdInfoIfT7();
        return;
    }
    const QUrl url(fileKey);
    if (!packAddressAllowed(url)) {
        qCWarning(lcSettings) << "language pack address refused";
        emit sig_hideLoading2();
        emit m_settingService->setMachineLanguageResult(false, 0);
        return;
    }
    // each transfer is answered once, and only after its pack was sent
    disconnect(m_langTransfer);
    const qint64 limit = maxLanguagePackBytes();
    Common::runAsyncWithWatcher(
        this, [url, limit] { return downloadPack(url, limit); },
        [this, code, slot](const QByteArray& bytes) {
            if (bytes.isEmpty()) {
                emit DeviceManager::instance()->sig_closeFromDisconnect();
                emit sig_hideLoading2();
                emit m_settingService->setMachineLanguageResult(false, 0);
                return;
            }
            m_langTransfer = connect(DeviceManager::instance(), &DeviceManager::sig_upgradeLangStatu, this,
                                     [this, slot, code](bool ok) { onLangTransferResult(ok, slot, code); },
                                     Qt::QueuedConnection);
            savePackAndSend(bytes, code);
        });
}

void KLSettingsHost::savePackAndSend(const QByteArray& bytes, int code)
{
    const QString path = languagePackPath(code);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        qCWarning(lcSettings) << "language pack not saved:" << file.errorString();
        disconnect(m_langTransfer);
        emit sig_hideLoading2();
        emit m_settingService->setMachineLanguageResult(false, 0);
        return;
    }
    file.close();
    DeviceManager::instance()->upgradeLang(path);
    qCInfo(lcSettings) << "语言包文件已保存到：" << QFileInfo(path).fileName();
}

void KLSettingsHost::onLangTransferResult(bool ok, int slot, int code)
{
    disconnect(m_langTransfer);
    qCInfo(lcSettings) << "T7 respone state" << ok << code;
    emit sig_hideLoading2();
    if (ok)
        sendMachineLanguage(slot);
    emit m_settingService->setMachineLanguageResult(ok, 0);
    if (ok)
        askLcdInfoIfT7();
}
