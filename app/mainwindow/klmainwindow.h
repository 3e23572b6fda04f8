#pragma once

#include "elementdata.h"
#include "materinfo.h"
#include "projectjsoninfo.h"

#include "frameworkdata.h"
#include "kldevicedata.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <utility>

class AIChatController;
struct AIImageStyle;
class ConnectPrinterTipsView;
class KLCanvasCommon;
class KLDeviceSelection;
class MakePageWindow;
class UploadPageWindow;
class KLPdfWidget;
class KLWebCommon;
class NoDragSplitter;
class QButtonGroup;
class QHBoxLayout;
class QQuickWidget;
class QScreen;
class QStackedWidget;
class QVBoxLayout;
class QWebEngineView;
class View_MainWindow;
class WebViewPool;
class WindowControls;
class WindowTabButton;

// The design-and-cut mode's one top-level window, without a system caption:
// a dark title bar (page tabs, window controls) over a splitter holding the
// main web page beside a stack of native pages. Dragging by the title bar,
// resizing at the edges and maximising by a double-click are done by the
// window's own event filter; while a popup, layer or guide is up the window's
// size is locked. GUI thread.
class KLMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum ShowWindowType { Normal = 0, Minimized = 1, Maximized = 2, FullScreen = 3, Quit = 4 };

    explicit KLMainWindow(QWidget* parent = nullptr);
    ~KLMainWindow() override;

    // Centres the window on its parent or, without one, on the available
    // area of its screen, then moves it by half of each offset.
    void centerOnScreen(int dx, int dy);
    // Quit closes the window; every other value does nothing.
    void showView(ShowWindowType type);
    // Quitting: single-instance guard released, size file written, web
    // profile shut down, pooled views closed.
    void prepareQuit();
    // Sends to the page's own message object; returns the engine's load
    // status read before sending (true: the main page has not loaded).
    bool sendToWebPage(const QString& pageUrl, const QString& method, const QByteArray& payload);
    // "CloseWindow" to the main page, without the quit step of the close button.
    void sendCloseWindow();
    void setWebPopupRect(int x, int y, int width, int height);
    QWidget* titleBarWidget() const;
    void raiseTitleBar();

    // The last size the window had while neither maximised nor full screen.
    QSize lastNormalSize() const { return m_normalSize; }
    // The frame under the title bar (object name "windowFrame") that hosts
    // the pages; overlays cover it.
    QWidget* contentFrame() const { return m_windowFrame; }
    // Title tab by key: 0 home, 1 canvas, 3 manual, 5 device, 6 login.
    WindowTabButton* tabButton(int key) const { return m_tabButtons.value(key); }
    WindowControls* windowControls() const { return m_windowControls; }
    int openPopupCount() const { return m_openPopupCount; }

    // Popups and layers: each open one counts; the size stays locked while any is up.
    void popupOpened();
    void popupClosed();
    // A disabled title bar blocks tab clicks, dragging and edge resizing.
    void setTitleBarEnabled(const bool& enabled);
    bool titleBarEnabled() const { return m_titleBarEnabled; }
    void closeWebPopup(const QString& pageUrl);
    void closePooledWebViews();
    void setCanvasTabTitle(QString name);
    // The canvas tab's title: the name given last (untitled at first); the
    // untitled name carries its unsaved mark ("*") only while the design
    // has unsaved changes.
    void showCanvasTabTitle();

    // Captionless-window handling.
    void installFrameFilters(QWidget* root);
    void updateFrame();
    bool isResizeAllowed() const;
    void updateSizeLock();
    // Edges a press at this window point would resize.
    Qt::Edges edgesAt(const QPoint& point) const;
    bool isInTitleBarDragArea(const QPoint& point) const;
    bool isOverWindowControls(const QPoint& point) const;

    // Operations of the pages, popups, make page and manual viewer.
    // The machine-series picker over the window frame, while the settings ask
    // for it (klmainwindow_devicepicker.cpp); false when they do not.
    bool ensureDeviceSelection();
    // The picker again, its choice restarting the reconnect loop once.
    void rebindSelectDevice();
    void restartDeviceManager();
    // The machine part of it: the device manager and the last-connection loop.
    void startDeviceSetup();
    KLDeviceSelection* deviceSelection() const;
    void getMakeButtonRect();
    KLCanvasCommon* canvasCommon() const;
    View_MainWindow* getViewMainWindow() const;
    bool isCanvasEmpty() const;
    // A design is open: the canvas tab is there (a closed design's content
    // stays on the hidden page until something replaces it).
    bool isDesignOpen() const;
    // Save has something to keep: a design with changes, or one that is
    // not a stored project yet (an imported file, a restored design).
    bool isDesignSaveAvailable() const;
    QWidget* contentArea() const;
    void initCanvasPage();
    void titlerbarClick(const int& pageType);
    void addTab(int pageType);
    void showMainPage();
    void showCanvasView();
    void showManualView();
    void hidePageStack();
    void closeAiImagePreview();
    void clearDirty();
    // The canvas tab shows the unsaved mark and the upper bar's save is on
    // (not during the beginner guide).
    void markDirty();
    void closeCanvas();
    void resetCanvasTabPage();
    void onMakeView(QString payload, KLWebCommon* page);
    QWidget* showWebPopup(int x, int y, int width, int height, QString styleSheet, int webWidth, int webHeight,
                          QString pageKey, QString id, QString data, QString rx, QString ry, bool* created,
                          QWidget* centreOn, bool isToast, int* offset);
    void hideWebPopup(const QString& pageUrl);
    void resizeWebPopup(const QString& pageUrl, int width, int height, int webWidth, int webHeight);
    void setWebPanelWidth(QString json);
    void showMsgBox(QString json);
    void hideMsgBoxMask();
    void showMaskLayer(bool raiseTitleBar, QString styleSheet);
    void hideMaskLayer();
    QWidget* maskLayer() const;
    void showCoverLayer(bool raiseTitleBar, QString styleSheet);
    void hideCoverLayer();
    void hidePopupWithMask(QWidget* popup);
    // The guide overlay over the window frame, or over host at (x, y) with
    // the size given; the title bar stops taking clicks meanwhile.
    void showGuideMask();
    void showGuideMaskOn(QWidget* host, int x, int y, int width, int height);
    void connectMakePageDevice(bool connect);
    void notifyElementLoaded(bool loaded);

    // Popups and masks over the window frame: the web message box (a pooled
    // page over a dim mask, driven by a JSON text), native popups over a kit
    // mask, and the plain mask and cover layers.
    void ensureMsgBox();
    void layoutMsgBox(const QString& json);
    // A popup already shown over its mask is only raised, not counted again.
    void showPopupWithMask(QWidget* popup, bool centred);
    // True while the mask or the cover layer shows.
    bool isMaskLayerShown() const;
    QWidget* coverLayer() const;
    QWidget* msgBoxMask() const;
    QWidget* msgBoxContent() const;
    QWebEngineView* msgBoxView() const;
    QString lastMsgBoxJson() const { return m_lastMsgBoxJson; }
    // Whether the box its reloaded page was showing is to show again.
    bool msgBoxReshowPending() const;

signals:
    void sig_mousePressPos(QPoint pos);
    void sig_loadFinished(QString url, bool ok);
    void sig_selectDevice(Kalvo::KL_DEVICE_DATA deviceData);
    void sig_restartFromCail();
    void sig_cancel();
    void sig_materPbClicked(QString key, MATER_INFO info);
    void sig_updateMater(MATER_INFO info, QVector<std::pair<QString, QString> > knifeSelectList);
    void sig_start();
    void sig_stop(bool state);
    void sig_restart();
    void sig_cutNext();
    void sig_resetMaterial();
    void sig_makeUnload();
    void sig_makeFinish();
    void sig_makeUnloadPlate();
    void sig_getMakeBtnPosition(Kalvo::SkipStep type, QRect rect);
    void sig_hadprinted();
    void sig_disconnetFromT6MakeStart();
    void sig_guideFeedPaperRead();
    void sig_showUserInfo();
    void sig_hideUserInfo();
    void sig_showBigImg();

public slots:
    void onMemoryThresholdExceeded();
    void Resizeactive();
    void onNext(QStringList cutTypeList, QString plateType);
    void onUpdateDeviceConnectionStatus(bool connect, QString displayName);
    void onUpdateLoginStatus(QString avatarPath, QString userName);
    void slot_make(BASE_PLATE_DATA plateData, QMap<int, QList<ELEMENT_DATA> > dataMap, QString projectId,
                   ProjectJsonInfo projectInfo, QList<ELEMENT_DATA> elementDataList);
    void showTargetPage(int page_type, QString data);
    void slot_closeMsgbox();
    void onSlotCalication(QString id, QString data);
    void onScreenChanged(QScreen* screen);
    void slot_makeLog(int makeTimes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void changeEvent(QEvent* event) override;

private:
    void initWin();
    WindowTabButton* makeTitleTab(const QString& objectName, int minWidth, int maxWidth, const QString& titleKey,
                                  const QString& icon, int radius);
    void onCloseRequested();
    bool isWindowControlOrTab(const QObject* object) const;
    bool isInsideCentralWidget(const QObject* object) const;
    bool pressStep(QMouseEvent* event, const QPoint& point);
    bool moveStep(QMouseEvent* event);
    // A press held and moved far enough becomes the move or resize it was
    // waiting for; true while the event is the pending press's own.
    bool startPendingMoveOrResize(QMouseEvent* event);
    void updateResizeCursor(QWidget* widget, const QPoint& point);
    bool isMaximizedOrFullScreen() const;

    QWidget* m_titleBarWidget = nullptr;    // optional drag strip, named "titleBar"; never attached
    QString m_mainPageUrl;
    QString m_msgBoxUrl;
    QRect m_draggableRect;
    QSize m_normalSize = QSize(0, 0);
    bool m_appInfoPending = true;
    QPointer<WebViewPool> m_webViewPool;
    QButtonGroup* m_tabGroup = nullptr;
    QPointer<QQuickWidget> m_upperBar;
    QPointer<NoDragSplitter> m_splitter;
    QStackedWidget* m_pageStack = nullptr;
    QPointer<QWebEngineView> m_mainWebView;
    bool m_titleBarEnabled = true;
    int m_openPopupCount = 0;
    bool m_sizeLocked = false;
    QSize m_savedMinimumSize;
    QSize m_savedMaximumSize;
    bool m_resizing = false;
    bool m_manualResize = false;
    QRect m_resizeStartGeometry;
    QPoint m_resizePressGlobal;
    bool m_dragging = false;
    bool m_restorePending = false;
    // A press on the title bar or an edge moves or resizes only once the
    // pointer goes on with the button held: a window manager asked at the
    // press itself keeps moving after a quick click's release.
    bool m_movePending = false;
    bool m_resizePending = false;
    QPoint m_dragOffset;
    QPoint m_pressLocalPos;
    QPoint m_pressGlobalPos;
    Qt::Edges m_resizeEdges;
    QVBoxLayout* m_centralLayout = nullptr;
    QHBoxLayout* m_tabLayout = nullptr;
    QWidget* m_titleBar = nullptr;
    WindowControls* m_windowControls = nullptr;
    QWidget* m_windowFrame = nullptr;
    QHash<int, WindowTabButton*> m_tabButtons;

    // Popups and masks.
    void onMsgBoxPageMessage(const QString& method, const QString& payload);
    void showLayer(QPointer<QWidget>& layer, bool raiseTitleBar, const QString& styleSheet, bool stayOnTop);
    void hideLayer(QWidget* layer);
    // Runs action once, on the page's first script-ready signal after now.
    void onFirstJsInit(KLWebCommon* page, std::function<void()> action);
    QPointer<QWidget> m_msgBoxMask;
    QPointer<QWidget> m_msgBoxContent;
    QPointer<QWebEngineView> m_msgBoxView;
    QString m_lastMsgBoxJson;
    // A box is up: shown, not yet answered or hidden.
    bool m_msgBoxOpen = false;
    QPointer<QTimer> m_msgBoxReshow;
    QPointer<QWidget> m_maskLayer;
    QPointer<QWidget> m_coverLayer;
    QHash<const QWidget*, QPointer<QWidget>> m_popupMasks;     // native popup -> its kit mask
    QPointer<KLDeviceSelection> m_deviceSelection;
    bool m_labelEditorSwitchAgreed = false;   // while an agreed switch into the label editor runs
    // The chosen machine: stored, announced, the guide started.
    void onDeviceSelected(const Kalvo::KL_DEVICE_DATA& device);

    // Canvas page: the design window beside the AI chat panel.
public:
    // Tells the design window and the make page the length unit.
    void setMetric(bool inch);
    void openAiCreation();
    // The unit file: "cm" or "inch" as one serialised text.
    static QString unitFilePath();
    QWidget* canvasPage() const { return m_canvasPage; }
    bool isAiPanelRequested() const { return m_aiPanelRequested; }
    // The AI assistant (klmainwindow_ai.cpp): its controller, made with the
    // window, and the chat side panel, made on first use.
    AIChatController* aiChatController() const;
    QQuickWidget* aiChatPanel() const;
    // The catalogue's style of that id; an empty style without a controller.
    AIImageStyle aiStyleById(qint64 styleId) const;
    void ensureAiChatWidget();
    // Shows the panel beside the web panel on the canvas page, else hides it.
    void updateAiChatPanel();
private:
    void initAiChat();
    void onAiSvgData(QByteArray byte, QString name, qlonglong styleId, bool showCanvas);
    QPointer<AIChatController> m_aiChatController;
    QPointer<QQuickWidget> m_aiChatPanel;
    QMetaObject::Connection m_aiChatConnection;
    // Reads the unit file; anything but "inch" (no file too) is cm.
    static bool readInchFromUnitFile();
    void applyLengthUnit();
    void connectCanvasManager();
    // The upper bar's make and save buttons: handelMsg "make", then "save".
    void sendUpperBarState(bool make, bool save);
    QPointer<QWidget> m_canvasPage;
    View_MainWindow* m_designWindow = nullptr;
    bool m_aiPanelRequested = false;
    // Canvas loader.
    void connectCanvasLoader();
    KLCanvasCommon* m_canvasCommon = nullptr;   // no Qt parent; deleted with the window

    // Page hosting, navigation and status wiring.
public:
    // Pages of the content area; 10 is only a request (canvas with the AI assistant).
    enum Page_Type {
        Page_Main = 0,
        Page_Canvas = 1,
        Page_MakeView = 3,
        Page_MakeExe = 4,
        Page_MakeFinish = 5,
        Page_Upload = 6,
        Page_Manual = 7,
    };

    int currentPage() const { return m_currentPage; }
    QList<int> pageHistory() const { return m_pageHistory; }
    int webPanelWidth() const { return m_webPanelWidth; }
    bool enteredFromHome() const { return m_enteredFromHome; }
    QStackedWidget* pageStack() const { return m_pageStack; }
    QQuickWidget* upperBar() const;
    // Makes page the current one and the newest entry of the history.
    void enterPage(int page);
    void goBack();
    bool isMakePageShown() const;
    void showCanvasTabPage();
    void placeWebPanelFirst();
    void placePageStackFirst();
    void swapSplitterPanels(bool narrowStackFirst);
    void showUpperBar();
    void hideUpperBar();
    // The main page's message object: the unsaved flag follows the canvas,
    // the hub learns of it. Runs at start and after each reload of the page.
    void bindMainPageWebCommon();
    void onMainPageReload(const QString& url);
    // The title bar's "Log in" tab: a visitor is led to the sign-in.
    void onLoginTabClicked();
    // The user centre's settings and logout entries follow the current page.
    void updateLogoutState();
    // A tab now stands for another page: its "page", and the entries above.
    void setTabPage(WindowTabButton* tab, const QString& page);
    // The window's handlers of the design window's signals.
    void connectDesignWindow(View_MainWindow* design);
    void onCanvasItemChange();
    void onLayerPanelHelp();
    // Manual viewer
    // Resource of the manual picture for a language base name and machine family.
    static QString manualImagePath(const QString& languageName, const QString& machineType, bool machineIsT7);
    KLPdfWidget* manualPage() const { return m_manualPage; }

private:
    void connectStatusSignals();
    void runPageSwitch(int page);
    void onHomeTabClicked();
    void onCanvasTabClicked();
    void onManualTabClicked();
    void onCanvasTabClosed();
    void onManualTabClosed();
    void removeFromHistory(std::initializer_list<int> pages);
    WindowTabButton* checkedTab() const;

    int m_currentPage = Page_Main;
    QString m_canvasTabTitle;
    QList<int> m_pageHistory;
    int m_webPanelWidth = 0;
    bool m_enteredFromHome = true;
    QPointer<KLWebCommon> m_boundMainPage;
    QMetaObject::Connection m_canvasNeedSaveConnection;
    // Manual viewer
    // Creates the manual page once, loads the picture and makes it current.
    void loadManualPage();
    KLPdfWidget* m_manualPage = nullptr;
    // Project upload and make log: the steps after the design picture's upload.
    void uploadProcject(const QString& canvasImageFileKey, int makeTimes);
    void makeLog(const QString& canvasImageFileKey, const QString& projectFileKey, int makeTimes);

    // Make page bridge and the make and upload page views.
public:
    // Make page in preview (3), execute (4) or finished (5) state; other values do nothing.
    void showMakeView(Page_Type type);
    // "onHideMakePage" to the main page; the page stack hidden.
    void hideMakePage();
    void setMakeViewVisible(bool visible, bool reset);
    void connectMakePagePaper(bool connect);
    void markPrintedCards();
    // Upload wizard; -1 keeps its previous return index.
    void showUploadView(int preIndex);
    void showUploadImageLibrary(bool show);
    bool isMakeExecMode() const { return m_makeExecMode; }
    // Wait before a guide's "readFeedPaper" is answered; tests shorten it.
    void setFeedPaperReadDelay(int ms) { m_feedPaperReadDelayMs = ms; }
    // The printer tips panel, while it exists.
    ConnectPrinterTipsView* printerTipsView() const;
    // The make page, made by the first showMakeView; null until then.
    MakePageWindow* makePage() const { return m_makePage; }
    // The upload wizard, made on the first visit of the upload page.
    UploadPageWindow* uploadWindow() const { return m_uploadWindow; }
private:
    // Makes the make page in the page stack and wires it to the canvas
    // manager and to the window's make actions.
    void createMakePage();
    void showMoveToast(const QString& content);
    void onMaterialMessage(const QString& id, const QString& data);
    void onReadFeedPaper();
    void onAdjustPressure(const QString& data, KLWebCommon* caller);
    // The printer connection tips over the make page's print button.
    void onPrinterTips(const QString& data);
    void leaveMakePage();
    QPointer<ConnectPrinterTipsView> m_printerTipsView;
    MakePageWindow* m_makePage = nullptr;      // child of this window
    UploadPageWindow* m_uploadWindow = nullptr; // child of this window, in the page stack
    bool m_makeExecMode = false;
    int m_feedPaperReadDelayMs = 1000;
};
