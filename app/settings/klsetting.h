#pragma once

#include "materialmodel.h"
#include "materialtypemodel.h"
#include "materinfo.h"
#include "toolconfig.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVector>

class KLHttp;
template <typename T>
class QFutureWatcher;

// One language of the machine page's list: a translation key (or the
// server's name), the machine's code and the pack's address (empty when built in).
struct MachineLanguageEntry
{
    QString name;
    int code = 0;
    QString fileUrl;
    int reserved = 0;
    QByteArray sha256;      // the pack's digests as the list names them; empty when not named
    QByteArray md5;
    qint64 size = -1;       // the pack's length in bytes; -1 when not named
};

// The settings model: what the settings dialog shows and edits (account,
// machine and its lists, units and languages, tools of the machine's series,
// the material library with the user's changes and custom materials, the
// print-then-cut outline settings). QML reaches it as "SettingModel".
class KLSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(QString avatarFileUrl READ avatarFileUrl WRITE setAvatarFileUrl NOTIFY avatarFileUrlChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn WRITE setLoggedIn NOTIFY loggedIndChanged)
    Q_PROPERTY(int unitIndex READ unitIndex WRITE setUnitIndex NOTIFY unitIndexChanged)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY languageIndexChanged)
    Q_PROPERTY(int backingBoardIndex READ backingBoardIndex WRITE setBackingBoardIndex NOTIFY backingBoardIndexChanged)
    Q_PROPERTY(int cuttingSizeIndex READ cuttingSizeIndex WRITE setCuttingSizeIndex NOTIFY cuttingSizeIndexChanged)
    Q_PROPERTY(int machineLanguageIndex READ machineLanguageIndex WRITE setMachineLanguagePosition NOTIFY machineLanguageIndexChanged)
    Q_PROPERTY(int screenBrightnessIndex READ screenBrightnessIndex WRITE setScreenBrightnessIndex NOTIFY screenBrightnessIndexChanged)
    Q_PROPERTY(int uploadIndex READ uploadIndex WRITE setUploadIndex NOTIFY uploadIndexChanged)
    Q_PROPERTY(QStringList machines READ machines WRITE setMachineList NOTIFY machinesChanged)
    Q_PROPERTY(QStringList unitList READ unitList WRITE setUnitList NOTIFY unitListChanged)
    Q_PROPERTY(QStringList cuttingSize READ cuttingSize WRITE setCuttingSize NOTIFY cuttingSizeChanged)
    Q_PROPERTY(QStringList languageList READ languageList WRITE setLanguageList NOTIFY languageListChanged)
    Q_PROPERTY(QStringList backingBoardSize READ backingBoardSize WRITE setBackingBoardSize NOTIFY backingBoardSizeChanged)
    Q_PROPERTY(QStringList machineLanguageList READ machineLanguageList WRITE setMachineLanguageList NOTIFY machineLanguageListChanged)
    Q_PROPERTY(QStringList screenBrightness READ screenBrightness WRITE setScreenBrightness NOTIFY screenBrightnessChanged)
    Q_PROPERTY(bool connected READ connected WRITE setConnected NOTIFY connectedChanged)
    Q_PROPERTY(QString machineIconPath READ machineIconPath WRITE setMachineIconPath NOTIFY machineIconPathChanged)
    Q_PROPERTY(QString curMachineSeries READ curMachineSeries WRITE setCurMachineSeries NOTIFY curMachineSeriesChanged)
    Q_PROPERTY(QString defaultMachine READ defaultMachine WRITE setDefaultMachine NOTIFY defaultMachineChanged)
    Q_PROPERTY(QString machineName READ machineName WRITE setMachineName NOTIFY machineNameChanged)
    Q_PROPERTY(QList<ToolConfig*> currentToolConfigs READ currentToolConfigs NOTIFY currentToolConfigsChanged)
    Q_PROPERTY(MaterialTypeModel* materialTypeModel READ materialTypeModel NOTIFY materialTypeModelChanged)
    Q_PROPERTY(bool consumablesListLoading READ consumablesListLoading NOTIFY consumablesListLoadingChanged)
    Q_PROPERTY(MaterialModel* currentEditingmodelUi READ currentEditingmodelUi WRITE setCurrentEditingmodelUi)
    Q_PROPERTY(MaterialModel* currentEditingmodel READ currentEditingmodel WRITE setCurrentEditingmodel)
    Q_PROPERTY(bool haveCustomConsumables READ haveCustomConsumables WRITE setHaveCustomConsumables NOTIFY haveCustomConsumablesChanged)
    Q_PROPERTY(int externalOutlineMarginValue READ externalOutlineMarginValue WRITE setExternalOutlineMarginValue NOTIFY externalOutlineMarginValueChanged)
    Q_PROPERTY(QString externalOutlineMarginUnit READ externalOutlineMarginUnit WRITE setExternalOutlineMarginUnit NOTIFY externalOutlineMarginUnitChanged)
    Q_PROPERTY(bool internalOutlineCutFlag READ internalOutlineCutFlag WRITE setInternalOutlineCutFlag NOTIFY internalOutlineCutFlagChanged)
    // The label editor's dialog: it works without an account, and the account
    // shown is the one the cutting mode signs in with (empty for none).
    Q_PROPERTY(bool labelEditorMode READ labelEditorMode NOTIFY labelEditorModeChanged)
    Q_PROPERTY(QString cuttingModeAccount READ cuttingModeAccount NOTIFY cuttingModeAccountChanged)
public:
    // Bounds of outside input: a library or custom-list reply, a custom file.
    static constexpr qint64 kMaxReplyBytes = 8LL * 1024 * 1024;
    static constexpr int kMaxListMaterials = 2000;
    static constexpr int kCustomTypeId = -29;

    explicit KLSetting(QObject* parent = nullptr);
    ~KLSetting() override;

    QString account() const { return m_account; }
    void setAccount(const QString& value) { assign(m_account, value, &KLSetting::accountChanged); }
    QString avatarFileUrl() const { return m_avatarFileUrl; }
    void setAvatarFileUrl(const QString& value) { assign(m_avatarFileUrl, value, &KLSetting::avatarFileUrlChanged); }
    QString name() const { return m_name; }
    void setName(const QString& value) { assign(m_name, value, &KLSetting::nameChanged); }
    QString userId() const { return m_userId; }
    void setUserId(const QString& value) { assign(m_userId, value, &KLSetting::userIdChanged); }
    bool loggedIn() const { return m_loggedIn; }
    void setLoggedIn(bool value) { assign(m_loggedIn, value, &KLSetting::loggedIndChanged); }
    int unitIndex() const { return m_unitIndex; }
    void setUnitIndex(int value) { assign(m_unitIndex, value, &KLSetting::unitIndexChanged); }
    int languageIndex() const { return m_languageIndex; }
    void setLanguageIndex(int value) { assign(m_languageIndex, value, &KLSetting::languageIndexChanged); }
    int backingBoardIndex() const { return m_backingBoardIndex; }
    void setBackingBoardIndex(int value) { assign(m_backingBoardIndex, value, &KLSetting::backingBoardIndexChanged); }
    int cuttingSizeIndex() const { return m_cuttingSizeIndex; }
    void setCuttingSizeIndex(int value) { assign(m_cuttingSizeIndex, value, &KLSetting::cuttingSizeIndexChanged); }
    int machineLanguageIndex() const { return m_machineLanguageIndex; }
    void setMachineLanguagePosition(int value) { assign(m_machineLanguageIndex, value, &KLSetting::machineLanguageIndexChanged); }
    int screenBrightnessIndex() const { return m_screenBrightnessIndex; }
    void setScreenBrightnessIndex(int value) { assign(m_screenBrightnessIndex, value, &KLSetting::screenBrightnessIndexChanged); }
    int uploadIndex() const { return m_uploadIndex; }
    void setUploadIndex(int value) { assign(m_uploadIndex, value, &KLSetting::uploadIndexChanged); }
    QStringList machines() const { return m_machines; }
    void setMachineList(const QStringList& value) { assign(m_machines, value, &KLSetting::machinesChanged); }
    QStringList unitList() const { return m_unitList; }
    void setUnitList(const QStringList& value) { assign(m_unitList, value, &KLSetting::unitListChanged); }
    QStringList cuttingSize() const { return m_cuttingSize; }
    void setCuttingSize(const QStringList& value) { assign(m_cuttingSize, value, &KLSetting::cuttingSizeChanged); }
    QStringList languageList() const { return m_languageList; }
    void setLanguageList(const QStringList& value) { assign(m_languageList, value, &KLSetting::languageListChanged); }
    QStringList backingBoardSize() const { return m_backingBoardSize; }
    void setBackingBoardSize(const QStringList& value) { assign(m_backingBoardSize, value, &KLSetting::backingBoardSizeChanged); }
    QStringList machineLanguageList() const { return m_machineLanguageList; }
    void setMachineLanguageList(const QStringList& value) { assign(m_machineLanguageList, value, &KLSetting::machineLanguageListChanged); }
    QStringList screenBrightness() const { return m_screenBrightness; }
    void setScreenBrightness(const QStringList& value) { assign(m_screenBrightness, value, &KLSetting::screenBrightnessChanged); }
    bool connected() const { return m_connected; }
    void setConnected(bool value) { assign(m_connected, value, &KLSetting::connectedChanged); }
    QString machineIconPath() const { return m_machineIconPath; }
    void setMachineIconPath(const QString& value) { assign(m_machineIconPath, value, &KLSetting::machineIconPathChanged); }
    QString curMachineSeries() const { return m_curMachineSeries; }
    void setCurMachineSeries(const QString& value) { assign(m_curMachineSeries, value, &KLSetting::curMachineSeriesChanged); }
    QString defaultMachine() const { return m_defaultMachine; }
    void setDefaultMachine(const QString& value) { assign(m_defaultMachine, value, &KLSetting::defaultMachineChanged); }
    QString machineName() const { return m_machineName; }
    void setMachineName(const QString& value) { assign(m_machineName, value, &KLSetting::machineNameChanged); }
    bool haveCustomConsumables() const { return m_haveCustomConsumables; }
    void setHaveCustomConsumables(bool value) { assign(m_haveCustomConsumables, value, &KLSetting::haveCustomConsumablesChanged); }
    int externalOutlineMarginValue() const { return m_externalOutlineMarginValue; }
    void setExternalOutlineMarginValue(int value) { assign(m_externalOutlineMarginValue, value, &KLSetting::externalOutlineMarginValueChanged); }
    QString externalOutlineMarginUnit() const { return m_externalOutlineMarginUnit; }
    void setExternalOutlineMarginUnit(const QString& value) { assign(m_externalOutlineMarginUnit, value, &KLSetting::externalOutlineMarginUnitChanged); }
    bool internalOutlineCutFlag() const { return m_internalOutlineCutFlag; }
    void setInternalOutlineCutFlag(bool value) { assign(m_internalOutlineCutFlag, value, &KLSetting::internalOutlineCutFlagChanged); }

    bool labelEditorMode() const { return m_labelEditorMode; }
    void setLabelEditorMode(bool value) { assign(m_labelEditorMode, value, &KLSetting::labelEditorModeChanged); }
    QString cuttingModeAccount() const { return m_cuttingModeAccount; }
    void setCuttingModeAccount(const QString& value)
    {
        assign(m_cuttingModeAccount, value, &KLSetting::cuttingModeAccountChanged);
    }
    QList<ToolConfig*> currentToolConfigs() const { return m_currentToolConfigs; }
    MaterialTypeModel* materialTypeModel() const { return m_materialTypeModel; }
    bool consumablesListLoading() const { return m_consumablesListLoading; }
    MaterialModel* currentEditingmodelUi() const { return m_currentEditingmodelUi; }
    void setCurrentEditingmodelUi(MaterialModel* model);
    MaterialModel* currentEditingmodel() const { return m_currentEditingmodel; }
    void setCurrentEditingmodel(MaterialModel* model);

    // Settings JSON, device JSON, login status (the user centre calls these).
    void initSettingData(const QJsonObject& json);
    void setDeviceInformation(const QJsonObject& information);
    void updateSettingsInfo(const QJsonObject& json, int type);
    void updateLoginStatus(const QByteArray& reply, bool loggedIn);
    void setMachines(QVector<QString> machines);
    void setMachineLanguageIndex(const int& code);
    // The machine's language packs from the server; the reply reaches
    // getMachineLanguageFinished, which keeps the list on a malformed one.
    void queryMachineLanguageList();
    void getMachineLanguageFinished(const QByteArray& reply);
    QList<MachineLanguageEntry> machineLanguageEntries() const { return m_machineLanguages; }
    static constexpr int kMaxMachineLanguages = 200;
    void resetUserData();
    void openSettingPage(QString data, int type);

    // Avatar preparation off the GUI thread, one at a time; false when one runs.
    bool prepareAvatarSourceIfNeededAsync(const QString& path);
    bool avatarPreparing() const;
    // The job: the path to crop from (the source itself when it needs no
    // reduction), empty when the picture cannot be used.
    static QString prepareAvatarSource(const QString& path);
    // The size a source is decoded at: longer side at most 4096, at most
    // 128 MiB of 4-byte pixels.
    static QSize avatarTargetSize(const QSize& source);
    static QString avatarFolder();
    void updateUserInfo(const QJsonObject& body, const QString& requestCode);
    void onProfileReply(const QString& requestCode, const QByteArray& reply);
    static constexpr int kMaxNicknameChars = 20;
    static constexpr int kMaxDeleteReasonChars = 500;
    static constexpr int kMaxAvatarDataChars = 16 * 1024 * 1024;

    // Tools of a series in the tools resource's bytes (no parent: the caller owns them).
    static QList<ToolConfig*> loadToolsBySeries(const QByteArray& bytes, const QString& series);

    // Library.
    void onQueryList(const QByteArray& reply);
    // Saves one material into the lists and the file; false when nothing was
    // saved (no name, or a new material under a taken custom name).
    bool parseMaterialList(QJsonDocument& document, bool isNew);
    void onReport(const QByteArray& reply);
    void beginConsumablesLoading(int n);
    void endConsumablesLoad();
    void setConsumablesListLoading(bool loading);
    void reloadCustomMaterials();
    QByteArray readVisitorCustomMaterials() const;
    int pendingListLoads() const { return m_pendingListLoads; }

    // A visitor's custom materials move to the account after sign-in.
    void uploadCustom();
    bool touristUploading() const { return m_touristUploading; }
    void deleteCustomMaterialsFinished(QByteArray reply);
    QJsonDocument saveDocument() const { return m_saveDocument; }

    // Custom list from the server.
    void getCustomByHttpFinished(const QByteArray& reply);
    void onGetCustom(const QByteArray& reply);

    // Custom-material files.
    QString _getMaterFile() const;
    QVector<QString> _getLocalMaterFiles() const;
    static QString _getTouristMaterModel(const QString& path);
    bool parseCustomMaterFile(const QString& path);
    void initCustomMater(const QString& path);
    static QJsonArray materListToJson(const QList<MATER_INFO>& list);
    static QList<MATER_INFO> parseMaterArray(const QJsonArray& array);
    void updateJsonData();
    void updateJsonData(const QString& text);
    void getDefaultFromTourist(QJsonArray& array) const;
    bool deleteMater(int id);
    QList<MATER_INFO> customMaterList() const { return m_customMaterList; }
    QList<MATER_INFO> otherMaterList() const { return m_otherMaterList; }

    Q_INVOKABLE void showLoginPage();
    // Custom materials: save (type 0 new, 1 edit) and delete the editor's
    // material, locally and, signed in, on the server.
    Q_INVOKABLE void uploadCustomMaterials(QString materialName, QList<QObject*> tools, int type, int penIindex);
    Q_INVOKABLE void uploadCustomMaterials(QString materialName, QList<QObject*> tools, int type);
    Q_INVOKABLE void uploadCustomMaterials(QString materialName, QList<QObject*> tools);
    Q_INVOKABLE void deleteCustomMaterials();
    // Account profile: avatar, nickname, password page, deletion.
    Q_INVOKABLE void getAvatarUrl();
    Q_INVOKABLE void uploadAvatar(QString data);
    Q_INVOKABLE void changeNickname(QString name);
    Q_INVOKABLE void showResetPasswordPage();
    Q_INVOKABLE void deleteAccount(QString reson);
    Q_INVOKABLE void setCurrentMachineLanguage(int index);
    Q_INVOKABLE void getMaterialList();
    Q_INVOKABLE void getCustomByHttp();
    Q_INVOKABLE void getCuttingTools();
    Q_INVOKABLE void modifyDefaultMaterials(MaterialModel* model);
    Q_INVOKABLE void getConsumablesList();
    // The make steps' materials: the list is loaded again and, once it is,
    // sent to the home page as "onGetMakeMaterials" {"groups": [...]}.
    void sendMakeMaterials();
    // The groups as the materials page lists them (custom group first), in
    // the library reply's shape; the built-in materials when it lists none.
    QJsonArray makeMaterialGroups() const;
    Q_INVOKABLE void clearMachines();
    Q_INVOKABLE void startMachineCalibration(int type);
    Q_INVOKABLE QString getI18nName();
    Q_INVOKABLE int getMachineIndex();
    Q_INVOKABLE QString getCurrrentMachineSeries();
    Q_INVOKABLE void mergeToolParam(QList<ToolConfig*> curTools);
    Q_INVOKABLE bool materialModelEquals();
    Q_INVOKABLE void updateMakePageMaterials(int type);
    Q_INVOKABLE void updateModel(int type, int mode);
    Q_INVOKABLE void uploadSetChange(int index);
    Q_INVOKABLE void saveOrUpdateDeviceSetting(int externalOutlineMarginValue, QString externalOutlineMarginUnit,
                                               bool internalOutlineCutFlag);
    Q_INVOKABLE void queryDeviceSetting();
    Q_INVOKABLE void loadDeviceSettingForCurrentSeries();

signals:
    // A visitor's custom materials are now the account's: the notice that
    // says so (names, and the machine they were made for).
    void sig_visitorMaterialsMoved(QString notice);
    void labelEditorModeChanged();
    void cuttingModeAccountChanged();
    void accountChanged();
    void avatarFileUrlChanged();
    void nameChanged();
    void userIdChanged();
    void loggedIndChanged();
    void unitIndexChanged();
    void languageIndexChanged();
    void backingBoardIndexChanged();
    void cuttingSizeIndexChanged();
    void machineLanguageIndexChanged();
    void screenBrightnessIndexChanged();
    void uploadIndexChanged();
    void machinesChanged();
    void unitListChanged();
    void cuttingSizeChanged();
    void languageListChanged();
    void backingBoardSizeChanged();
    void machineLanguageListChanged();
    void screenBrightnessChanged();
    void connectedChanged();
    void machineIconPathChanged();
    void curMachineSeriesChanged();
    void defaultMachineChanged();
    void machineNameChanged();
    void haveCustomConsumablesChanged();
    void externalOutlineMarginValueChanged();
    void externalOutlineMarginUnitChanged();
    void internalOutlineCutFlagChanged();
    void currentToolConfigsChanged();
    void materialTypeModelChanged();
    void consumablesListLoadingChanged();

    void closeSettingDialog();
    void getMachineInfo();
    void setCurrentMachine(int index);
    void setCurrentMachineFinished(int index);
    void setBackingBoard(int index);
    void setLanguage(int index, int type, QString fileKey);
    void closeLangUpdate();
    void setCuttingSize(int index);
    void setUnit(int index);
    void setBrightness(int index);
    void showMachineCalibration(int type, bool make = false);
    void setMachineLanguage(int index, int type, QString fileKey);
    void setMachineLanguageResult(bool success, int type = 0);
    void setMachineBrightnessResult(bool success);
    void setCuttingSizeResult(bool success);
    void setLanguageResult(bool success);
    void setUnitResult(bool success);
    void setBackingBoardResult(bool success);
    void uploadCustomMaterialsResult(bool success, int type = 0);
    void deleteCustomMaterialsResult(bool success);
    void modifyDefaultMaterialsResult(bool success);
    void setPageVisibility(int type, int visble);
    void openConsumablesPage(int type, int mode);
    void openConsumablesPrompt(int type);
    void compressImage(bool finished);
    void startCropAvatar(QString url);
    void updateAvatarResult(bool success);
    void updateNicknameResult(bool success);
    void synchronizeUserInfo(QString avatarPath, QString userName);
    // The password page of the account window (page "2", isEmail false);
    // the sign-in manager opens it.
    void showAccountWindowRequested(QString page, bool isEmail);

private:
    // The packs every machine has, English and German, before the server's list.
    static QList<MachineLanguageEntry> builtInMachineLanguages();
    void uploadCustomIfAskedMeanwhile();
    template <typename T, typename S>
    void assign(T& field, const T& value, S signal)
    {
        if (field == value)
            return;
        field = value;
        emit(this->*signal)();
    }
    KLHttp* newRequest();
    void sendToPage(const QString& page, const QString& method, const QString& text);
    void setToolConfigs(const QList<ToolConfig*>& tools);

    bool m_labelEditorMode = false;
    QString m_cuttingModeAccount;
    QString m_account;
    QString m_avatarFileUrl;
    QString m_name;
    QString m_userId;
    bool m_loggedIn = false;
    int m_unitIndex = 0;
    int m_languageIndex = 0;
    int m_backingBoardIndex = 0;
    int m_cuttingSizeIndex = 0;
    int m_machineLanguageIndex = -1;
    int m_screenBrightnessIndex = 0;
    int m_uploadIndex = 1;
    QStringList m_machines;
    QStringList m_unitList;
    QStringList m_cuttingSize;
    QStringList m_languageList;
    QStringList m_backingBoardSize;
    QStringList m_machineLanguageList;
    QStringList m_screenBrightness;
    bool m_connected = false;
    QString m_machineIconPath;
    QString m_curMachineSeries;
    QString m_defaultMachine;
    QString m_machineName;
    bool m_haveCustomConsumables = false;
    int m_externalOutlineMarginValue = 0;
    QString m_externalOutlineMarginUnit = QStringLiteral("mm");
    bool m_internalOutlineCutFlag = false;
    QList<ToolConfig*> m_currentToolConfigs;
    MaterialTypeModel* m_materialTypeModel = nullptr;
    bool m_consumablesListLoading = false;
    bool m_makeMaterialsAsked = false;   // the make steps wait for the list
    MaterialModel* m_currentEditingmodelUi = nullptr;
    MaterialModel* m_currentEditingmodel = nullptr;
    int m_pendingListLoads = 0;
    MATER_INFO m_currentMaterInfo;
    QList<MATER_INFO> m_customMaterList;
    QList<MATER_INFO> m_otherMaterList;
    QList<int> m_machineLanguageCodes;
    QList<MachineLanguageEntry> m_machineLanguages;
    void initNetwork();
    // The account's custom list from the server with the visitor's materials
    // it does not hold yet; the visitor file drops those it holds, and a
    // notice says where they went.
    QJsonArray withUnconfirmedVisitorMaterials(const QJsonArray& serverList);
    void tellVisitorMaterialsMoved(const QMap<QString, QStringList>& moved);
    // The model name the server files a visitor file's materials under: the
    // machine in use for its family, else the known machine of the family
    // the file names (a list may call it otherwise), else the file's own.
    static QString materialModelName(const QString& fileKey);
    // The library groups with the visitor's own changes laid over them, shown.
    void showLibrary(QJsonArray types);
    void sendProfileRequest(const QString& code);
    KLHttp* m_profileHttp = nullptr;
    QFutureWatcher<QString>* m_avatarWatcher = nullptr;
    QStringList m_profileCodesInFlight;
    QString m_localAvatarPath;
    QString m_pendingAvatarUrl;
    QString m_pendingName;
    QJsonDocument m_saveDocument;
    bool m_touristUploading = false;
    bool m_touristUploadAgain = false;   // a newer sign-in asked while an upload settled
    uint m_touristUploadSession = 0;     // hash of the token the settling upload was made with
};
