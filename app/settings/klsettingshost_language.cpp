// The settings host's languages: the interface language (chosen, remembered,
// applied by restart) and the machine's screen language with its packs.
#include "klsettingshost.h"

#include "common.h"
#include "devicemanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "kllanguagemanager.h"
#include "klmainframe.h"
#include "klpath.h"
#include "klsetting.h"
#include "settingslog.h"
#include "upgradefiles.h"
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// Position in the settings page's language list -> code of the language file.
const char* const kLanguageCodes[] = {"system", "en", "fr", "de", "es", "it", "ja", "zh", "ru", "tr"};
// Upper bound on the wait for the machine's screen info, so a silent machine delays a language
// change by two seconds at most.
constexpr int kLcdWaitMs = 2000;
constexpr qint64 kDefaultMaxPackBytes = 32LL * 1024 * 1024;
constexpr int kEnglishCode = 1;
constexpr int kGermanCode = 3;

// A pack takes at most this long to arrive (a layer setting may shorten it).
constexpr int kDefaultPackDeadlineMs = 120000;

int packDeadlineMs()
{
    bool ok = false;
    // A missing value, text that is no number, zero or a negative number falls back to 120000 ms,
    // so the download cannot be left without a positive deadline.
    const int value =
        Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("settings/languagePackDeadlineMs")).toInt(&ok);
    return ok && value > 0 ? value : kDefaultPackDeadlineMs;
}

// The pack as the list offered it: its length and digests, where named, and
// at least one digest.
bool packMatchesOffer(const QByteArray& bytes, const MachineLanguageEntry& offer)
{
    // A negative offer size means the list named no length, and the length test is skipped. An
    // offer of 1000 bytes refuses a pack of 999.
    if (bytes.isEmpty() || (offer.size >= 0 && bytes.size() != offer.size))
        return false;
    // QCryptographicHash returns raw bytes, so the offer's digest has to be the 32 raw bytes and
    // not their 64 hex digits. Where both digests are named, both must match.
    if (!offer.sha256.isEmpty() && QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != offer.sha256)
        return false;
    if (!offer.md5.isEmpty() && QCryptographicHash::hash(bytes, QCryptographicHash::Md5) != offer.md5)
        return false;
    return !offer.sha256.isEmpty() || !offer.md5.isEmpty();
}

} // namespace

// ---- Interface language -----------------------------------------------------------------------

QString KLSettingsHost::languageCode(int index)
{
    // The pending index is -1 when nothing is chosen. It gives an empty string here instead of a
    // read before the array.
    if (index < 0 || index >= int(std::size(kLanguageCodes)))
        return QString();
    return QLatin1String(kLanguageCodes[index]);
}

// The inverse of languageCode. The comparison is exact, so "ja" gives 6 while "JA" or an unlisted
// code gives 0, the system entry.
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
    // The same slot serves both lists: type 1 treats index as a machine language code, type 0 as a
    // position in kLanguageCodes.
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
    // The code is stored and not the position: entry 3 is saved as "de", so a reordered list would
    // not change the meaning of a saved choice.
    writeLanguageCode(languageCode(m_pendingLanguageIndex));
}

bool KLSettingsHost::writeLanguageCode(const QString& code)
{
    const QString path = KLLanguageManager::savedChoicePath();
    // QFile creates the file but not its folders, so without this the first save into a missing
    // folder would fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (code.isEmpty())
        return false;
    // QDataStream writes a string with its length in front, not as plain text. A reader has to use
    // QDataStream too, with a matching stream version.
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
    // One file per language code, for example M814_FONT_LUG_6.bin for code 6, so a newer pack
    // replaces the older one of the same language.
    return Kalvo::KLPath::getAppUserDataPath() + QDir::separator()
           + QStringLiteral("M814_FONT_LUG_%1.bin").arg(QString::number(code));
}

qint64 KLSettingsHost::maxLanguagePackBytes()
{
    // a layer setting: the pages cannot raise it
    bool ok = false;
    // The value is in bytes. Unset, unreadable, zero or negative settings give the default, 32 *
    // 1024 * 1024 = 33554432.
    const qint64 value =
        Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("settings/maxLanguagePackBytes")).toLongLong(&ok);
    return ok && value > 0 ? value : kDefaultMaxPackBytes;
}

// Switches at once when the machine needs no pack, otherwise downloads, checks and sends one
// first. In the second case it returns before the result is known, which then arrives through
// setMachineLanguageResult.
void KLSettingsHost::checkMachineLang(int code, const QString& fileKey)
{
    if (!Common::Instance()->getCurrentDevice().connected) {
        destroySettingDialog();
        emit m_settingService->setMachineLanguageResult(false, 0);
        emit sig_hideLoading2();
        return;
    }
    // English goes to slot 0 and German to slot 1. Every other language shares slot 2, which holds
    // one pack at a time: code 6 replaces whatever code was there.
    const int slot = code == kEnglishCode ? 0 : (code == kGermanCode ? 1 : 2);
    {
        // The local loop keeps the application responsive while it waits, so other slots can run
        // before exec returns. If the time runs out, the code goes on with the values m_lcdInfo
        // already has. Leaving the block destroys the loop and with it both quit connections.
        QEventLoop loop;
        QTimer::singleShot(kLcdWaitMs, &loop, &QEventLoop::quit);
        connect(this, &KLSettingsHost::sig_getLcdInfoSuccess, &loop, &QEventLoop::quit);
        DeviceManager::instance()->checkedT7Lcd(MACHINE_GET_LCD_INFO, -1);
        loop.exec();
    }
    const int inSlot2 = m_lcdInfo.value(QStringLiteral("Lug2"), 0);
    qCInfo(lcSettings) << "==============checkMachineLang=============" << inSlot2 << code;
    // No download for slots 0 and 1, or when slot 2 already reports the wanted code. With Lug2 at
    // 6, code 6 only switches, while code 7 needs a pack.
    if (slot != 2 || inSlot2 == code) {
        emit sig_hideLoading2();
        const bool ok = sendMachineLanguage(slot);
        emit m_settingService->setMachineLanguageResult(ok, 1);
        if (ok)
            askLcdInfoIfT7();
        return;
    }
    // Only a pack the list offered, from a service host, with a digest.
    const QUrl url(fileKey);
    MachineLanguageEntry offer;
    bool offered = false;
    for (const MachineLanguageEntry& entry : m_settingService->machineLanguageEntries()) {
        // Code and address must belong to the same entry, so the address of one language cannot be
        // passed with the code of another.
        if (entry.code == code && entry.fileUrl == fileKey && !fileKey.isEmpty()) {
            offer = entry;
            offered = true;
            break;
        }
    }
    const qint64 limit = maxLanguagePackBytes();
    if (!offered || !UpgradeFiles::isAllowedUrl(url)) {
        failLanguagePack("address not offered by a service host");
        return;
    }
    if (offer.sha256.isEmpty() && offer.md5.isEmpty()) {
        failLanguagePack("offer names no digest");
        return;
    }
    // An offer without a length (negative size) passes here. The limit set on the download and the
    // check after it still bound such a pack.
    if (offer.size > limit) {
        failLanguagePack("offer larger than the limit");
        return;
    }
    // each transfer is answered once, and only after its pack was sent
    disconnect(m_langTransfer);
    if (m_packDownload)
        m_packDownload->deleteLater();
    const QString path = languagePackPath(code);
    // The download goes to a side file, so the final name never holds a partial or unchecked pack.
    const QString part = path + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(part);
    auto* download = new KLHttp(this, false);
    download->setMaxReplyBytes(limit);
    download->setDeadline(packDeadlineMs());
    m_packDownload = download;
    connect(download, &KLHttp::signalHttpError, this, [this, download, part](const QString& error) {
        qCWarning(lcSettings).noquote() << "language pack download failed:" << error.left(200);
        download->deleteLater();
        QFile::remove(part);
        failLanguagePack("download failed");
    });
    // The offer is captured by value, so the check uses the entry that was accepted even if the
    // list is reloaded meanwhile.
    connect(download, &KLHttp::signalDownloadFinish, this, [this, download, part, path, offer, limit, code] {
        download->deleteLater();
        QByteArray bytes;
        QFile file(part);
        // One byte more than the limit is asked for, so a file that grows after the size test is
        // still noticed. A file that cannot be opened leaves bytes empty, which packMatchesOffer
        // refuses.
        if (file.open(QIODevice::ReadOnly) && file.size() <= limit)
            bytes = file.read(limit + 1);
        file.close();
        if (bytes.size() > limit || !packMatchesOffer(bytes, offer)) {
            QFile::remove(part);
            failLanguagePack("pack does not match its offer");
            return;
        }
        // QFile::rename does not overwrite, so an older pack has to go first.
        QFile::remove(path);
        if (!QFile::rename(part, path)) {
            QFile::remove(part);
            failLanguagePack("pack not saved");
            return;
        }
        savePackAndSend(path, code);
    });
    download->downloadFile(fileKey, part);
}

void KLSettingsHost::failLanguagePack(const char* why)
{
    qCWarning(lcSettings) << "language pack refused, nothing sent:" << why;
    disconnect(m_langTransfer);
    emit DeviceManager::instance()->sig_closeFromDisconnect();
    emit sig_hideLoading2();
    emit m_settingService->setMachineLanguageResult(false, 0);
}

void KLSettingsHost::savePackAndSend(const QString& path, int code)
{
    const int slot = code == kEnglishCode ? 0 : (code == kGermanCode ? 1 : 2);
    // Connected before the transfer starts, so an early answer is not missed. The queued
    // connection runs the handler from the event loop, after this method has returned.
    m_langTransfer = connect(DeviceManager::instance(), &DeviceManager::sig_upgradeLangStatu, this,
                             [this, slot, code](bool ok) { onLangTransferResult(ok, slot, code); },
                             Qt::QueuedConnection);
    DeviceManager::instance()->upgradeLang(path);
    qCInfo(lcSettings) << "language pack saved and sent:" << QFileInfo(path).fileName();
}

void KLSettingsHost::onLangTransferResult(bool ok, int slot, int code)
{
    disconnect(m_langTransfer);
    qCInfo(lcSettings) << "T7 respone state" << ok << code;
    emit sig_hideLoading2();
    // The language is switched only once its pack has arrived. The result reported below is that
    // of the transfer, not of this command.
    if (ok)
        sendMachineLanguage(slot);
    emit m_settingService->setMachineLanguageResult(ok, 0);
    if (ok)
        askLcdInfoIfT7();
}
