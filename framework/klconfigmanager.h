#pragma once

#include "kalvo.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace Kalvo {

// Persistent program settings in "config.ini" (INI, data folder). Every call
// reads or writes the file through its own QSettings, so values survive a
// restart, other readers of the file (the tracking library) see them at once,
// and any thread may call. The server hosts live apart in "platform.ini": a
// page can write config.ini through setValue, and must not be able to point
// requests that carry the account token somewhere else.
class KLConfigManager
{
public:
    static KLConfigManager* instance();

    QString filePath() const;

    // Generic values (page commands "getConfigValue" / "setConfigValue").
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

    // Developer switches.
    bool isTest() const;
    bool debugH5() const;
    bool isDesignToolModel() const;

    // Guide and first-run flags.
    bool isBeginnerGuide() const;
    void setBeginnerGuide(int on);
    bool isShowDeviceSection() const;
    void setShowDeviceSection(int on);
    void setExistenceProject(int exists);

    // Declined update versions.
    QString getNotUpdateAppVersion() const;
    void setNotUpdateAppVersion(const QString& version);
    QString getNotUpdateFirmwareVersion() const;
    void setNotUpdateFirmwareVersion(const QString& version);
    QString getNotUpdateBleVersion() const;
    void setNotUpdateBleVersion(const QString& version);

    // Last connected machine ("last_*" keys are read by the tracking library).
    QString getLastConnectedAddress() const;
    void setLastConnectedAddress(const QString& address);
    void setLastConnectedSN(const QString& sn);
    void setLastConnectedFirmwareVer(const QString& version);
    QString getLastConnectedModel() const;
    void setLastConnectedModel(const QString& series);
    void setLastConnectedModelType(const QString& typeName);
    QString getLastConnectedDeviceName() const;
    void setLastConnectedDeviceName(const QString& name);
    QString getLastConnectedModelToMake() const;
    void setLastConnectedModelToMake(const QString& series);

    // Cutting and calibration switches.
    bool isPrinterThenCut() const;
    void setPrinterThenCut(int on);
    bool isPressCalibration() const;
    void setPressCalibration(int on);

    // Outline settings per account and series.
    int getExternalOutlineMarginValue(const QString& accountId, const QString& series) const;
    void setExternalOutlineMarginValue(const QString& accountId, const QString& series, int value);
    QString getExternalOutlineMarginUnit(const QString& accountId, const QString& series) const;
    void setExternalOutlineMarginUnit(const QString& accountId, const QString& series, const QString& unit);
    bool getInternalOutlineCutFlag(const QString& accountId, const QString& series) const;
    void setInternalOutlineCutFlag(const QString& accountId, const QString& series, bool cut);

    // Upload target (0 this computer, 1 the cloud library) and first upload.
    int uploadSetting() const;
    bool hasUploadSetting() const;
    void setUploadSetting(int target);
    bool isFirstUpload() const;
    void setFirstUpload(int first);

    // Label-editor unit ("inch" or "mm") and bleed lines.
    QString getUnit() const;
    void setUnit(const QString& unit);
    bool getShowBleedLines() const;
    void setShowBleedLines(bool show);

    // Layer settings in "platform.ini" (not reachable through value()):
    // server bases under "host/<name>" ("api", "apiNoSsl", "account", "admin",
    // "designToolAdmin", "segmentation", "tracking", "storage"), sites and
    // other addresses of the layer. Empty by default.
    QString platformFilePath() const;
    QString layerValue(const QString& key) const;
    void setLayerValue(const QString& key, const QString& value);

    // A server base without trailing "/" (empty when not configured).
    QString host(const QString& name) const;
    void setHost(const QString& name, const QString& url);

    // The configured bases of the program's own API servers ("api",
    // "apiNoSsl", "account", "admin", "designToolAdmin"): the only places that
    // get the account token and the device id.
    QStringList serviceHosts() const;

    // Page hub timings in milliseconds: the heartbeat interval, and for a
    // silent page the delay before its reload starts and the time, from the
    // decision, that the reload has to finish. Values a page may have written
    // are held to sane bounds.
    int pageHeartbeatInterval() const;
    int pageReloadDelay() const;
    int pageReloadTimeout() const;

    // Request deadlines: the time a whole reply may take ("httpDeadlineMs",
    // default 2 minutes), and for file downloads the slowest average rate on
    // top of it ("httpMinBytesPerSecond", default 16 KiB/s). Held to sane bounds.
    int httpDeadlineMs() const;
    int httpMinBytesPerSecond() const;

    // The wait before a saved sign-in that met no answer at start is tried
    // again ("signInRetryMs", default 10 s); each later wait is twice the
    // one before. Held to sane bounds.
    int signInRetryMs() const;

private:
    KLConfigManager() = default;
    QVariant read(const QString& key, const QVariant& fallback = QVariant()) const;
    void write(const QString& key, const QVariant& value);
};

}
