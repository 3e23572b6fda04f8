#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class KLCanvasMgr;
class KLDeviceMgr;
class KLLoginMgr;
class KLMainWindow;
class KLTitleMgr;
class KLSettingsHostApi;
class KLUserInfoViewMgr;
class KLWebComMgr;
class KLWebCommon;
class QTranslator;
class QWebEnginePage;

// Root of the design-and-cut editor: one process-wide object that makes the
// managers, keeps them for the run, wires them to each other, owns the main
// window and routes messages to the embedded pages. Managers not made yet are
// null and every caller skips them. GUI thread.
class KLMainFrame : public QObject
{
    Q_OBJECT
public:
    // The one frame, made on first use (thread-safe), gone at exit.
    static KLMainFrame* instance();
    ~KLMainFrame() override;

    // Makes and wires the managers and builds the main window, shown or
    // hidden. Runs once, after the web engine is initialised.
    void init(QTranslator* translator, const QString& languageBaseName, bool show);

    KLMainWindow* mainWindow() const;
    KLTitleMgr* titleMgr() const { return m_titleMgr; }
    KLWebComMgr* webComMgr() const { return m_webComMgr; }
    KLCanvasMgr* canvasMgr() const { return m_canvasMgr; }
    KLUserInfoViewMgr* userInfoMgr() const { return m_userInfoMgr; }
    KLDeviceMgr* deviceMgr() const { return m_deviceMgr; }
    // The settings dialog's host, null until one registers (it lives above this area).
    KLSettingsHostApi* settingsHost() const { return m_settingsHost; }
    void setSettingsHost(KLSettingsHostApi* host) { m_settingsHost = host; }
    KLLoginMgr* loginMgr() const { return m_loginMgr; }

    // Makes the main window on the first call, sizes and centres it, then
    // shows and activates it or hides it.
    void showMainWindow(bool show);

    // Sizes of the main window for a screen: the minimum grows with the
    // screen beyond the 1920 x 1080 reference, the size starts from the stored
    // one (900 x 600 when none is given) and falls back to the minimum when
    // it does not fit the screen.
    struct WindowSizing
    {
        QSize minimum;
        QSize size;
    };
    static WindowSizing windowSizing(const QSize& screen, const QSize& stored);
    // The size of a first start (no size file): most of the screen's
    // available area, so the canvas has room; never below 900 x 600.
    static QSize firstWindowSize(const QSize& available);

    // The window-size file ("recently used/windowsize/last_used_windowsize_seralize.dat").
    static QString windowSizeFilePath();
    // Reads width and height from the file; both stay untouched unless the
    // file holds both.
    void loadMainWindowSize(int& width, int& height) const;
    // Writes the main window's last normal size (nothing without a window).
    void saveMainWindowSize() const;
    // Writes the size as two 32-bit integers: the whole file or nothing.
    static bool writeWindowSizeFile(const QSize& size);
    // Quitting: the size file, then the pooled web views closed.
    void saveSizeAndCloseWebViews();

    // Delivers (method, payload) to the process-wide page object and to the
    // named page's own object when that page is open.
    void sendToPage(const QString& page, const QString& method, const QString& payload);
    // Address of the web UI; pages are addressed by appending "?page=<name>".
    static QString webPageUrl();

    // The language base name ("Plotvane_" + code) for the server, tracking
    // and the pages.
    void switchLanguage(const QString& languageBaseName);
    QString currentLanguageStr() const;
    // The base name last given to switchLanguage.
    QString languageName() const { return m_languageBaseName; }

    void setProjectName(const QString& name);
    // The account token for every later request. It is never copied to a
    // window property, where any code could read it.
    void onLoginTokenChanged(const QString& token);
    // The current machine as indented JSON for the pages.
    QString currentDeviceJson() const;
    // Guide step descriptions of the main page: a JSON object from step
    // number to description; any other text changes nothing.
    void setSubGuide(const QString& json);
    const QMap<int, QJsonObject>& subGuideSteps() const { return m_subGuideSteps; }
    void startBeginnerGuide();
    // Requests for the sign-in and user-centre windows and the QML sub-windows;
    // each reaches its manager when that manager exists and does nothing else.
    void showLoginView();
    // The sign-in is over: on a first run with the guide on the window's
    // series step is bound again; the account window goes.
    void leaveLoginView();
    void showUserInfo();
    void hideUserInfo();
    // The saved blade pressure of the calibration for a tool and material (0 without one).
    int showSubWindow(int tool, int material);

    // Server greeting and firmware check (klmainframe_greeting.cpp).
    // The start-up greeting: IP region, server time, then special topics.
    // With no server address set it writes one warning and sends nothing.
    void sendGreeting();
    // Each starts one request; its reply goes to the matching reader below.
    // A request whose server address is not set writes one warning instead.
    void updateIPRegion();
    void getServerTime();
    void getTopicInfo();
    void loginByVisitor();
    // Readers of the replies; malformed or oversized replies change nothing.
    void updateIPRegionToHelper(const QByteArray& bytes);
    void updateTimeDifferenceToHelper(const QByteArray& bytes);
    void praseTopicInfo(const QByteArray& bytes);
    void parseUserInfo(const QByteArray& bytes);
    // Special-topic id to library id, both decimal text.
    const QMap<QString, QString>& topicLibraries() const { return m_topicLibraries; }
    // The check for newer firmware of the connected machine (the main page's,
    // the user menu's); one the user asked for also says when it could not be made.
    void queryLastestFirmwareVersion(bool userAsked = false);
    // Answers of the firmware check: a newer version (empty path when its
    // file is missing), already the latest, no version known for the machine.
    void onFirmwareUpgradeVersion(const QString& filePath, bool forceVersion, const QString& newVersion);
    void onFirmwareAlreadyLatest(const QString& latestVersion);
    void onNoLocalFirmwareVersionInfo();
    void onFirmwareCheckFailed();

signals:
    void sigOpenSubject(QString id, QString name);
    void sigLogin(QByteArray bytes);
    void sigLogout();
    void deviceChange();
    void i18nNameChange();
    void reloadView(QString url);
    void canvasNeedSaveChange(bool state);
    // Every message sendToPage delivers, for listeners without a page.
    void sig_sendToPage(const QString& page, const QString& method, const QString& payload);

public slots:
    // A page's usage event: common properties (when any), the event, a flush.
    void reportEvent(QString event, QJsonObject common, QJsonObject properties);
    // Handlers of sigLogin and sigLogout (connected by init): the account's
    // avatar and name, or the token cleared, reach whatever exists of the
    // window and the managers.
    void onSignedIn(const QByteArray& bytes);
    void onSignedOut();

private:
    explicit KLMainFrame(QObject* parent = nullptr);

    void onRelogin();
    void onEnginePageRecreated(QWebEnginePage* page);
    void reloadPage(const QString& url);
    void startPrinterSurvey();

    QMap<int, QJsonObject> m_subGuideSteps;
    QPointer<KLMainWindow> m_mainWindow;     // no Qt parent; deleted before the application goes
    KLUserInfoViewMgr* m_userInfoMgr = nullptr;
    KLSettingsHostApi* m_settingsHost = nullptr;
    KLDeviceMgr* m_deviceMgr = nullptr;
    KLLoginMgr* m_loginMgr = nullptr;
    KLCanvasMgr* m_canvasMgr = nullptr;
    KLWebComMgr* m_webComMgr = nullptr;
    KLTitleMgr* m_titleMgr = nullptr;
    QString m_languageBaseName;

    // Server greeting.
    using ReplyReader = void (KLMainFrame::*)(const QByteArray&);
    class KLHttp* newGreetingRequest(bool flag, const char* errorPrefix, ReplyReader reader);
    void showLatestVersionToast();
    void showFirmwareToast(const QString& text);
    QMap<QString, QString> m_topicLibraries;

    // Page hub: a page whose reload did not finish is opened again.
    void onHubPageRecreated(KLWebCommon* web);
};
