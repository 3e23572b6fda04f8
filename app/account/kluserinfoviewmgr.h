#pragma once

#include "kldevicedata.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

class KLQuickWidget;
class KLSetting;
class KLSettingsHost;
class QQuickView;
class QImage;
class QRect;
class QSize;
class QPoint;
class QWidget;
class QWindow;
class UpdateDescriptionView;
class update;

// The user-centre manager: keeps the signed-in user's profile current, places
// and hides the user-centre pop-up, carries the user centre's commands
// (sign-out, help centre, local custom materials, calibrations), the program
// version query with the About dialog and the launch offer, the pop-up's
// firmware check and the feedback dialog. One object, made by the root frame
// with the frame as parent. Files by concern: kluserinfoviewmgr.cpp (profile,
// pop-up, connection changes), _commands (commands and messages), _about,
// _firmware, _feedback. GUI thread.
class KLUserInfoViewMgr : public QObject
{
    Q_OBJECT
public:
    enum FeedbackFunction { FeedbackCutResult = 1, FeedbackAiDesign = 2, FeedbackOther = 3 };
    Q_ENUM(FeedbackFunction)

    explicit KLUserInfoViewMgr(QObject* parent = nullptr);
    ~KLUserInfoViewMgr() override;

    KLSetting* settingService() const { return m_settingService; }
    // The settings dialog's host, made with the settings model.
    KLSettingsHost* settingsHost() const { return m_settingsHost; }
    // The settings entry: T7 screen query, profile refresh, the dialog.
    void onSettingClicked();
    void onSettingClickedProxy() { onSettingClicked(); }
    // The settings dialog on its account page (the user menu's profile row).
    void showProfile();

    // Profile.
    void getUserInfo();
    void onUserInfoReceived(const QByteArray& reply);
    QByteArray lastUserInfoReply() const { return m_lastUserInfoReply; }
    bool userInfoRequestInFlight() const { return m_userInfoRequestInFlight; }

    // The user-centre pop-up.
    void showUserInfoWindow();
    void hideUserInfoWindow();
    // Starts the 1 s hide timer once the pointer is more than 5 px outside
    // the pop-up; stops it while the pointer is on or near it.
    void placeUserInfoWindow();
    void placeUserInfoWindow(const QRect& globalWindowRect, const QPoint& cursor);
    const QTimer& hideTimer() const { return m_hideTimer; }

    void forwardDeviceChange(const Kalvo::KL_DEVICE_DATA& device);

    // Commands (kluserinfoviewmgr_commands.cpp).
    void logout();
    void deleteLocal(int delId);
    void openHelpCenter();
    // The help-centre link for the current language; empty without the
    // "site/helpCenter" setting.
    static QString helpCenterUrl();
    void startCalibration(int type, bool make);
    bool calibrationAwaitingConnection() const { return m_calibrationAwaitingConnection; }
    int calibrationType() const { return m_calibrationType; }
    // The supported models the last "not supported" calibration warning named.
    QString lastCalibrationWarning() const { return m_lastCalibrationWarning; }
    // The text of the last notice toast the manager showed.
    QString lastToastText() const { return m_lastToastText; }
    // Sends a user-centre message to the pages ("UserInfoPage") and the pop-up.
    void sendUserCentreMessage(const QString& method, const QString& payload);
    // "M916", or the model codes of the other listed machines joined by "/".
    static QString supportedModelsText(int type, const Kalvo::KL_DEVICE_DATA& current,
                                       const QList<Kalvo::KL_DEVICE_DATA>& devices);

    // Program version and About (kluserinfoviewmgr_about.cpp).
    void queryAppInfo(bool isAppLaunch);
    void onQueryAppInfo(const QByteArray& reply, bool isAppLaunch);
    void showAboutView(bool forcedMode, bool isAppLaunch);
    // The main window's first show: the launch query, once per run.
    void startLaunchQuery();
    // The machine connection set-up has been started (at most once per run).
    bool deviceSetupStarted() const { return m_deviceSetupStarted; }
    void cancelUpdate();
    void triggerUpdate();
    void destroyAboutView();
    QString currentVersion() const { return m_currentVersion; }
    QString latestVersion() const { return m_latestVersion; }
    QString downloadUrl() const { return m_downloadUrl; }
    bool hasNewVersion() const { return m_hasNewVersion; }
    // Why the last version check gave no answer (shown by the About page);
    // empty after a check that was answered.
    QString versionCheckFailure() const { return m_versionCheckFailure; }
    update* updater() const { return m_updater; }
    QQuickView* aboutView() const;
    UpdateDescriptionView* updateOffer() const;
    // The About page's language name: "zh-CN" of "Plotvane_zh_CN", "de-DE" of "Plotvane_de".
    static QString aboutLanguageName(const QString& languageName);
    // The launch query's deadline (3000 ms).
    void setLaunchQueryDeadline(int ms) { m_launchDeadlineMs = ms; }
    // Largest reply the version query reads.
    static constexpr qint64 kMaxAppInfoReplyBytes = 64 * 1024;

    // Tells the About page why the check gave no answer, then that it ended.
    void reportVersionCheckFailure(const QString& reason);

    // Firmware check of the pop-up (kluserinfoviewmgr_firmware.cpp).
    void queryLatestFirmwareVersion();
    void onFirmwareUpdateClick(const QString& payload);

    // Feedback dialog (kluserinfoviewmgr_feedback.cpp).
    void showFeedbackDialog(int function, const QVariantList& tagOptions);
    KLQuickWidget* feedbackDialog() const;
    Q_INVOKABLE void chooseImages(int remainCount);
    Q_INVOKABLE void uploadFeedbackImages(const QStringList& paths, const QString& contact, const QString& content,
                                          const QList<int>& types, int functionType = 1);
    Q_INVOKABLE void submitFeedbackContent(const QStringList& fileKeys, const QString& contact,
                                           const QString& content, const QList<int>& types, int functionType = 1);
    // Largest description and tag count a report carries, and the most images.
    static constexpr int kMaxFeedbackText = 1000;
    static constexpr int kMaxFeedbackTypes = 64;
    static constexpr int kMaxFeedbackImages = 3;
    static constexpr qint64 kMaxFeedbackReplyBytes = 256 * 1024;
    // Byte limit of one compressed picture (3 MiB).
    static constexpr int kMaxFeedbackImageBytes = 0x300000;
    // The size a picture is decoded at (above 70 megapixels, reduced) and
    // the size it is encoded at (above 50 megapixels, reduced).
    static QSize feedbackDecodeSize(const QSize& stored);
    static QSize feedbackEncodeSize(const QSize& read);
    // The best JPEG quality (20 to 100) under limitBytes; each round that
    // finds none shrinks the picture to 70 % per side, at most 8 rounds.
    // Empty when none fits; rounds gets the rounds taken.
    static QByteArray encodeFeedbackJpeg(const QImage& image, int limitBytes, int* rounds = nullptr);

public slots:
    void slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device, bool connected, bool passive = false);
    void slot_updateUserinfo(const QString& avatarPath, const QString& userName);
    // Device list and machine choice of the settings pages.
    void selectMachine(int index);
    void slot_updateDeviceList();

    void uploadFeedbackImagesResult(const QByteArray& data, const QString& contact, const QString& content,
                                    const QList<int>& types, KLUserInfoViewMgr::FeedbackFunction function);
    void submitFeedbackContentResult(const QByteArray& data);
    QVariantList defaultFeedbackTagOptions(KLUserInfoViewMgr::FeedbackFunction function);
    void applyFeedbackDialogProperties(QObject* rootObj, KLUserInfoViewMgr::FeedbackFunction function,
                                       const QVariantList& tagOptions);
    // Safe off the GUI thread: touches only its argument and the files.
    QString compressFeedbackImage(const QString& filePath) const;
    KLUserInfoViewMgr::FeedbackFunction feedbackFunctionFromInt(int functionType);

signals:
    void sig_deviceChange(Kalvo::KL_DEVICE_DATA device);
    void sig_sizeChange();
    void sig_selectMachineValidate(Kalvo::KL_DEVICE_DATA device, int index);
    void sig_showLoading();
    void sig_hideLoading();
    void sig_hideLoading2();
    void getDeviceDatas();
    void sig_updateDeviceListFinished(QVector<QString> machines);
    void sig_closeLangUpdate();
    void getVersionInformationFinished(bool success, QString curVersion, QString latestVersion, bool showWebVersion,
                                       QString downloadUrl);
    // A user-centre message as sent to the pop-up (tests and late listeners).
    void sig_userCentreMessage(const QString& method, const QString& payload);

    void imagesSelected(QVariantList items);
    void feedbackResult(bool success);
    void feedbackNetworkError();
    void feedbackImageCompressFailed();
    void feedbackShowLoading();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishUserInfoRequest();
    void startCalibrationWizard(int type, bool make);
    void showNotSupportedWarning(const QString& supported);
    void showUpdateOffer(const QString& content, bool forceFlag);
    void restartDeviceManager();
    // The pop-up's side (kluserinfoviewmgr_popup.cpp): its window, its
    // refresh, the avatar download of the sign-in manager.
    QWindow* userInfoWindow() const;
    void notifyUserInfoChanged();
    void emitToUserPage(const QString& method, const QString& payload);
    void requestAvatarDownload(const QString& url);
    // False when the saved sign-in could not be removed from the computer.
    bool clearRecentLogin();
    void signInAsVisitor();
    void clearLoginAccount();
    void showPressCalibration();
    void ensureUpdater();
    void showInfoToast(const QString& text);
    void showWarningToast(const QString& text);

    QByteArray m_lastUserInfoReply;
    QTimer m_hideTimer;
    KLSetting* m_settingService = nullptr;
    KLSettingsHost* m_settingsHost = nullptr;
    bool m_userInfoRequestInFlight = false;
    bool m_userInfoRefreshPending = false;
    bool m_calibrationAwaitingConnection = false;
    int m_calibrationType = 2;
    QString m_lastCalibrationWarning;
    QString m_lastToastText;

    QString m_currentVersion;
    bool m_hasNewVersion = false;
    QString m_latestVersion;
    QString m_downloadUrl;
    bool m_versionChecked = false;
    QString m_versionCheckFailure;
    update* m_updater = nullptr;
    QPointer<QQuickView> m_aboutView;
    QPointer<UpdateDescriptionView> m_updateOffer;
    bool m_versionQueryTimedOut = false;
    bool m_versionQueryAnswered = false;
    int m_versionQueryGeneration = 0;
    int m_launchDeadlineMs = 3000;
    bool m_launchQuerySent = false;
    bool m_deviceSetupStarted = false;

    QPointer<KLQuickWidget> m_feedbackDialog;
};
