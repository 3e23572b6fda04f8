#pragma once

#include "frameworkdata.h"
#include "kldevicedata.h"
#include "klsettingshostapi.h"
#include "klswitchlangview.h"
#include "qmlhostwidget.h"
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVector>

class KLSetting;

// Host of the settings dialog: fills the settings model with the account,
// machine, mat-size, paper, unit and language choices, opens the QML dialog
// over the main window, applies the choices and remembers them in the small
// "recently used" files, serves the machine page (brightness, machine
// language and its packs) and switches the interface language by restart.
// The user centre opens the dialog with onSettingClicked (or settingShow).
class KLSettingsHost : public QObject, public KLSettingsHostApi
{
    Q_OBJECT
public:
    // Uses setting as the dialog's model, or makes one of its own when null.
    // Registers with the root frame and wires itself to its managers.
    explicit KLSettingsHost(KLSetting* setting = nullptr, QObject* parent = nullptr);
    ~KLSettingsHost() override;

    KLSetting* settingService() const { return m_settingService; }
    KLQuickWidget* settingDialog() const { return m_settingDialog; }
    KLSwitchLangView* switchLangView() const { return m_switchLangView; }

    // Entry points of the user centre and the pages.
    void onSettingClicked() override;
    void settingShow();
    void createSettingDialog();
    void destroySettingDialog() override;
    void openSetDialog(const QString& data, int pageIndex) override;

    // Device and paper lists.
    void updateDeviceSettings(const Kalvo::KL_DEVICE_DATA& device) override;
    void rebuildDeviceLists();
    // Without a list of machines, the current machine's model alone.
    void offerMachineInUse();
    void selectMachine(int position);
    void askLabelEditorSwitch(std::function<void()> proceed, std::function<void()> cancelled) override;
    // The user agreed to a switch into the label editor that is under way.
    bool labelEditorSwitchAgreed() const { return m_labelEditorSwitchAgreed; }
    void switchMachine(int position);
    void selectBackingBoard(int position);
    QStringList initPaper(int& paperIndex);
    void relabelSizeNames();

    // Remembered choices.
    void saveLastPad(const QString& series, int position) override;
    void readLastPad(const QString& series, int* position) const;
    void saveLastPaper(int position);
    void readLastPaper(int* position) const;
    void saveUnit(int index);
    static void readUnit(QString& unit);
    void readUnitAndLanguage(int& languageIndex, int& unitIndex) const;
    // The remembered interface language and unit as positions of their lists,
    // from the files both modes share; a position stays when its file has none.
    static void readRememberedChoices(int& languageIndex, int& unitIndex);
    static QString padFilePath();

    // Machine page.
    void setScreenBrightness(int position);
    bool sendMachineLanguage(int slot);
    void checkMachineLang(int code, const QString& fileKey);
    static QPair<int, int> parseMachineLanguageCode(int value);
    // The language a screen report shows: -1 for a two-part code.
    static int reportedMachineLanguage(int code);
    static QString languagePackPath(int code);
    // Largest pack accepted (layer setting "settings/maxLanguagePackBytes", default 32 MiB).
    static qint64 maxLanguagePackBytes();
    QMap<QString, int> lcdInfo() const { return m_lcdInfo; }
    // The last user-information reply, shown on the account page.
    void setLastUserInfoReply(const QByteArray& reply) { m_lastUserInfoReply = reply; }

    // Interface language.
    void showLanguageRestartPrompt(int index);
    bool isLanguageSwitchPending() const override { return m_pendingLanguageIndex >= 0; }
    void saveLanguageSelection() override;
    // Writes a language code to the language file (empties it for no code).
    static bool writeLanguageCode(const QString& code);
    void clearLanguageSwitch(bool keep) override;
    void uploadCustomMaterials() override;
    void sendMakeMaterials() override;
    int pendingLanguageIndex() const { return m_pendingLanguageIndex; }
    static QString languageCode(int index);
    static int languageIndexOfCode(const QString& code);

    // The lists, for the pages and tests.
    QVector<QString> machineModels() const { return m_machineModels; }
    QMap<int, Kalvo::KL_DEVICE_DATA> deviceByIndex() const { return m_deviceByIndex; }
    QMap<int, STRUCT_BASE_PLATE_DATA> plateByIndex() const { return m_plateByIndex; }
    QVector<QPair<QString, QString>> sizeNames() const { return m_sizeNames; }
    QVector<QPair<QString, QString>> sizeLabels() const { return m_sizeLabels; }
    int sizeIndex() const { return m_sizeIndex; }

public slots:
    void slot_updateDeviceList();
    void slot_selectMachineValidate(int position);
    void slot_setCuttingSize(int position);
    void slot_metricChange(int index);
    void slot_setLanguage(int index, int type, QString fileKey);
    void slot_updateSettingPageMachine(int position);
    void onLcdInfo(QMap<QString, int> info);

signals:
    void sig_deviceChange(Kalvo::KL_DEVICE_DATA device);
    void sig_sizeChange();
    void sig_selectMachineValidate(Kalvo::KL_DEVICE_DATA device, int index);
    void sig_hideLoading2();
    void sig_getLcdInfoSuccess();
    void sig_closeLangUpdate();
    void sig_updateDeviceListFinished(QVector<QString> models);
    void getDeviceDatas();

private:
    void wireSettingService();
    void wireFrame();
    void restartConfirmed(int index);
    void savePackAndSend(const QString& path, int code);
    // Ends a pack change that could not be made: the mask goes, the page is told.
    void failLanguagePack(const char* why);
    void onLangTransferResult(bool ok, int slot, int code);
    QString plateName(const STRUCT_BASE_PLATE_DATA& plate) const;
    void askLcdInfoIfT7();

    KLSetting* m_settingService = nullptr;
    QPointer<KLQuickWidget> m_settingDialog;
    QPointer<KLSwitchLangView> m_switchLangView;
    int m_pendingLanguageIndex = -1;
    QMap<QString, int> m_lcdInfo{{QStringLiteral("Language"), 0}, {QStringLiteral("Brightness"), 0}};

    QMap<int, Kalvo::KL_DEVICE_DATA> m_deviceByIndex;
    QVector<QString> m_machineModels;
    QMap<int, STRUCT_BASE_PLATE_DATA> m_plateByIndex;
    QVector<QPair<QString, QString>> m_sizeNames;
    QVector<QPair<QString, QString>> m_sizeLabels;
    int m_sizeIndex = 0;
    Kalvo::KL_DEVICE_DATA m_currentDevice;
    bool m_keepSizeOnNextUpdate = false;
    QMetaObject::Connection m_langTransfer;
    QPointer<QObject> m_packDownload;
    QByteArray m_lastUserInfoReply;
    // Set while the steps of an agreed switch into the label editor run, so
    // the later steps of the same road do not ask again.
    bool m_labelEditorSwitchAgreed = false;
};
