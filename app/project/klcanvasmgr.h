#pragma once

#include <functional>

#include "elementdata.h"
#include "localprojectinfo.h"
#include "materinfo.h"
#include "projectjsoninfo.h"
#include "projectsaveinfo.h"

#include "frameworkdata.h"
#include "kldevicedata.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class KLWarningWidget;
class KLSaveDialog;
class KLSaveTipDialog;
struct Node_JSON;
class QJsonObject;
class QTimer;
class QSize;
class View_MainWindow;
class KLQuickWidget;
class KLMakeToolTips;
class QEvent;

// Drives the canvas page's flow: making, saving, uploading, the mat-setting
// views and the relay of cut progress to the main page. The root frame makes
// and owns the one instance; everything else reaches it through the frame.
// Some signals only relay signals of the design window and the make page,
// which the main window connects into them. GUI thread, direct connections.
class KLCanvasMgr : public QObject
{
    Q_OBJECT
public:
    explicit KLCanvasMgr(QObject* parent = nullptr);
    ~KLCanvasMgr() override;

    // Stops the autosave timer after saving the canvas once more (restart, quit).
    void stopAutoSave();
    // (Re)starts the autosave timer; the canvas page calls it on every change.
    void startAutoSave();

    // Page services of the canvas: new, replaced and restored canvases, the
    // guide material, the language overlay, materials used, the autosave.
    void newCanvas(QString json);
    void replaceCanvas(bool bNew, bool bForMake = false);
    void updateProjectId(QString id);
    void loadCurrCanvasProject();
    // The home page's Continue: with an autosaved design, the canvas tab,
    // the canvas page and the design restored (unsaved until saved); with
    // none, a toast says there is nothing to continue and nothing opens.
    void continueLastDesign();
    static bool hasAutosavedDesign();
    void drawtextAAA(bool bDraw);
    void getOfflineGuideMaterial();
    void backToCanvas();
    void showLangUpdateMask();
    void calibrationReturnMake();
    void uploadGoodsInfo(QList<ELEMENT_DATA> elementDataList);
    void saveCurrCanvasProject();
    void setCurPlateData(STRUCT_BASE_PLATE_DATA plateData);
    void showMaterialSetView(QMap<int, bool> availability, QMap<int, QString> contents, bool hasPrint);
    void addMaterialToCanvas(const QString& fileKey, QString id, const QString& name, int type, bool isEncrypt);
    void makeProject(const QString& fileKey, QString id, const QString& name, int type,
                     const QString& reportInfo, bool isEncrypt);
    void sendMakeViewType(int index, BASE_PLATE_DATA plateData);
    // True (and the sign-in view asked for) when nobody is signed in.
    bool needLogin();

    // The mat page's kinds of a machine family in the page's order, and a
    // mat's kind there (-1 for none).
    static QList<int> matPageKinds(const QString& machine);
    static int matPageKind(const STRUCT_BASE_PLATE_DATA& plate);
    // The first of the mats of that kind, -1 when none is.
    static int matOfKind(const QList<STRUCT_BASE_PLATE_DATA>& plates, int kind);
    // The mat-choice data: one record per mat with its usable size text,
    // found by the place of its kind in the family's list.
    static QJsonObject materialSetViewData(const QMap<int, bool>& availability, const QMap<int, QString>& contents,
                                           bool hasPrint);
    // The resources of the records, parents first, each id once per list.
    static QList<GoodsInfo> collectGoodsInfo(const QList<ELEMENT_DATA>& elementDataList);
    // The save follow-up state shared by the save paths (always 0).
    static void setSaveFollowUpState(int state);
    static int saveFollowUpState();

    QString projectName() const { return m_projectName; }
    // The name of the design on the canvas: as it was loaded, restored or
    // last saved; empty for a new design.
    QString currentDesignName() const { return m_saveInfo.projectName; }
    int materialKind() const { return m_materialKind; }
    bool isCloudProject() const { return m_bCloudProject; }
    ProjectJsonInfo projectInfo() const { return m_projectInfo; }
    STRUCT_BASE_PLATE_DATA curPlateData() const { return m_curPlateData; }
    QTimer* autoSaveTimer() const { return m_autoSaveTimer; }
    QWidget* langUpdateMask() const;

    // Save dialogs and name check.
    // The save entry (upper bar, Ctrl+S, the main page): a project saved
    // before is saved again in place; otherwise the save dialog opens.
    // pageAsked: the main page waits for "ProjectSaveStatus".
    void showSaveProjectWindow(bool pageAsked);
    void saveCanvas(bool pageAsked);
    // Runs the main page's save commands ("showSaveProjectView",
    // "saveCanvas"); false for any other command.
    bool runSavePageCommand(const QString& method, const QString& payload);
    void closeSaveDialog();
    // Asks whether to copy or replace the local project called name.
    void showLocalSaveTip(bool saveToCloud, QString name, QList<LocalProjectInfo> rows);
    void queryLocalProjects(QList<LocalProjectInfo>& rows);
    QString findLocalProjectId(QString jsonFilePath);
    // The copy name of a local clash: name without a trailing "(n)", then
    // "(i)" with the first i up to 9999 that no row uses; empty when all are.
    static QString localCopyName(const QString& name, const QList<LocalProjectInfo>& rows);
    KLSaveDialog* saveDialog() const;
    QString cloudProjectId() const { return m_cloudProjectId; }
    QString localProjectId() const { return m_localProjectId; }
    // Making: the Make press, its checks, the make groups and mat rating.
    void onMakeBtnClick(const ProjectJsonInfo& info);
    void make();
    void makePrintThenCut();
    // The continue-to-make step: the design again, with what the machine
    // family lacks made as basic cuts.
    void makeWithAdaptedOperations();
    void dispatchMake(QList<ELEMENT_DATA> elementDataList);
    bool checkDefaultPlateFit(QList<ELEMENT_DATA> elementDataList);
    void collectMakeGroups(QList<ELEMENT_DATA> elementDataList, QMap<int, bool>& usable,
                           QMap<int, QString>& reasons, QList<ELEMENT_DATA>& printGroup,
                           QList<ELEMENT_DATA>& toolGroup, QList<ELEMENT_DATA>& cutGroup, QStringList& fillColors);
    // The "Multiple" mat: usable when the design falls into two make groups
    // or more, or its cut group holds two fill colours or more.
    static bool severalMatsUsable(const QList<ELEMENT_DATA>& printGroup, const QList<ELEMENT_DATA>& toolGroup,
                                  const QList<ELEMENT_DATA>& cutGroup, const QStringList& fillColors);
    void toMakeTrack(bool bNoProjectId);
    void collectMakeTrackFlags();
    void collectMakeTrackFlags(const QList<ELEMENT_DATA>& records);
    // Designs of more elements than this go through the Make press in steps,
    // one turn of the event loop each, under the loading mask.
    static constexpr int kStagedPressElements = 1000;
    // Top-level records a step of the usage flags reads.
    static constexpr int kPressStepElements = 2500;
    // True from a staged Make press to its end.
    bool isMakePressRunning() const { return m_bStagedPress; }
    static bool isPrintThenCutElement(ELEMENT_DATA element);
    static bool isCutGroupElement(ELEMENT_DATA element);
    static QStringList collectCutTypes(QList<ELEMENT_DATA> elementDataList);
    static ADAPTER_SIZES_DATA findPaperAdapterSize(STRUCT_PAPER_DATA paper, QString tag);
    static ELEMENT_DATA adaptElementToMachine(ELEMENT_DATA element);
    // The first element that would be made, in list order; -1 when none.
    // printCut tells whether a print-then-cut element comes at or before it.
    static int findFirstMakeable(const QList<ELEMENT_DATA>& elementDataList, bool* printCut = nullptr);
    // Groups and distort elements replaced by their leaves, in order.
    static QList<ELEMENT_DATA> flattenForMake(const QList<ELEMENT_DATA>& elementDataList);
    // The design window the make road reads; the main window's unless one is set.
    void setMakeDesignWindow(View_MainWindow* design);
    QList<ELEMENT_DATA> makeElementList() const { return m_makeElementList; }
    QMap<QString, bool> makeTrackFlags() const { return m_makeTrackFlags; }
    QString makeSessionId() const { return m_makeSessionId; }
    // Views, loading overlay and Make tooltip.
    void createLoadingWidget();
    void showNotDealTip(QString content);
    void pushProjectName();
    // The main page's "makeBtnMouseEvent": "mouseEnter" shows the Make
    // tooltip, "mouseLeave" hides it after a delay, anything else at once.
    void showMakeToolTips(const QString& event);
    // Delays of the Make tooltip in milliseconds: shown after showMs, hidden
    // hideMs after the pointer left the button, closed leaveMs after it left
    // the tooltip (500, 500 and 1000 unless set).
    void setMakeToolTipDelays(int showMs, int hideMs, int leaveMs);
    QWidget* loadingWidget() const;
    QWidget* loadingMask() const;
    KLQuickWidget* padSettingWidget() const;
    KLMakeToolTips* makeToolTips() const;
    bool isBigImageShown() const { return m_bBigImage; }
    bool isAlignSetShown() const { return m_bAlignSetShown; }
    // Saving.
    // Renders the thumbnail, captures the design and starts the save worker;
    // nothing without a design window. The first saves the main window's design.
    void saveProject();
    void saveProject(View_MainWindow* design);
    // The project JSON of the design on the canvas under that name (compact
    // text); sets projectName and the save target. Empty without a design window.
    QString generateProjectJson(bool saveToCloud, const QString& name);
    // Ends a save, an upload or a failed step: the save dialog, a toast,
    // "ProjectSaveStatus" to the main page; a failure also hides the overlay.
    void reportSaveStatus(bool ok, QString message);
    // Reply handlers of "/canvas/save" and of a cloud save's two uploads.
    void onCanvasSave(const QByteArray& reply);
    void onUploadProjectJson(const QByteArray& reply);
    void onUploadProjectImage(const QByteArray& reply);
    // The rows of the local project database that a save writes.
    void saveLocalProjectRow();
    void saveCloudProjectRow();
    const ProjectSaveInfo& saveInfo() const { return m_saveInfo; }
    bool saveToCloud() const { return m_bSaveToCloud; }
    // A save runs (from its start to its report).
    bool isSaving() const { return m_saveRunning; }

    // Publishing to the creation library.
    // The two roads after their window's Save: JSON file, thumbnail, both
    // uploads; the second reply sends the creation request.
    void uploadProject();
    void savePhrase();
    // The phrase JSON (a compact array of the shown top-level elements);
    // empty without a design window.
    QString generatePhraseJson(bool saveToCloud, const QString& name);
    // Writes the JSON under the upload name into the account's JSON folder
    // and returns the path; ok tells success (an empty text writes nothing).
    QString writeProjectJsonFile(const QString& json, bool& ok);
    QString writePhraseJsonFile(const QString& json, bool& ok);
    // The creation library's upload base ("admin" server base of the platform settings).
    static QString creationUploadBase();

    // Cut progress and machine relays.
    // The name the cut report records as "cut_type" for a knife code; empty for unknown codes.
    static QString cutReportName(const QString& knifeCode);
    // The paper last chosen on the settings page; emptied when the machine series changes.
    static QString lastPaperFilePath();

signals:
    void changeEditViewToCursor(int cursorShape);
    void clientSizeChangeByDrag(bool bPress = true);
    // The design canvas is shown again.
    void manualCanvasAreaClicked();
    // Both files of a cloud save are uploaded; the record can be saved.
    void saveProjectInfoReady();
    // An upload or save of the upload windows failed or was refused.
    void resetSaveState();
    void sig_cutTotalRate(int total);
    void sig_cutRate(int value);
    void sig_showChecking();
    void sig_showWarn(QString content);
    void sig_checkingMaterialSuccess();
    // The files of a project or phrase for the creation library are uploaded.
    void uploadProjectInfoReady();
    void savePhraseInfoReady();
    void saveSuccessful();
    void saveFail();
    // Emitted from outside by whoever knows where a guided control is.
    void sig_getMakeBtnPosition(Kalvo::SkipStep type, QRect rect);
    void sig_showCanvasGuide();
    void sig_closeLangUpdate();
    // The design is ready to be laid out on mats: element lists keyed by make
    // group (1 print-then-cut, 2 tools, 3 basic and ripple cuts).
    void sig_make(BASE_PLATE_DATA plateData, QMap<int, QList<ELEMENT_DATA> > dataMap, QString projectId,
                  ProjectJsonInfo projectInfo, QList<ELEMENT_DATA> elementDataList);
    void sig_updateSettingPageMachine(int index);
    // The cut image as "data:image/png;base64," + its PNG.
    void sig_updateCutImage(QString imgSrc);
    void sig_saveCurrCanvasProject(QPoint canvasCurPos, float canvasScale, QList<ELEMENT_DATA> elementDataList,
                                   QString projectName);

    // Save dialogs and name check.
    // A save starts with this target (just before onSaveBtnClicked).
    void saveRequested(bool saveToCloud, QString projectName);
    // A save asked through on_pb_save_clicked has ended: saved, or given up
    // (the dialog closed, a failure with no dialog left, a cloud save while
    // signed out).
    void saveEnded(bool saved);

public slots:
    void on_collect_enter_clicked();
    void onLoginFromInvalidLogin();
    void slot_projectDatas(QList<QSharedPointer<Node_JSON> > datas, ProjectJsonInfo projectInfo, bool bEditProject);
    void on_pb_save_clicked();
    void slot_changeLayerName(QString name, ELEMENT_DATA elementData);
    void onSaveBtnClicked(bool bSaveToCloud, const QString& projectName);
    void onSaveProjectInfoReady();
    void slot_make(int index, BASE_PLATE_DATA plateData);
    void onChangeMakeMode();
    void slot_loadSVGFile();
    void onLoadSvgFilePath(QString filePath);
    // An SVG file replaced the design: it is a new project named after the
    // file, with no row or cloud id, so the next save makes a new project.
    void slot_svgFileOpened(QString filePath);
    void slot_showUploadProjectWindows();
    void onUploadProjectBtnClicked(bool bSaveToCloud, const QString& projectName);
    void onUploadProjectInfoReady();
    void slot_showUploadPhraseWindows();
    void onSavePhraseBtnClicked(bool bSaveToCloud, const QString& projectName);
    void onSavePhraseInfoReady();
    void onSelectChange(MATER_INFO info, QStringList ctypeList, QString plateType, bool bPrint);
    void onCutAllFinish(QImage image);
    void onMaterialChecking(bool state, bool bDefault = false);
    void onStartCut(int total, bool bDefault = false);
    void onUpdateCutCurrRate(int value, bool bDefault = false);
    void onSwitchTool(int type, QString color, QString knifeCode, QString colorName);
    void onUpdateCutImage(QImage image);
    void onInitCut();
    void showPressCalibration();
    void slot_deviceChange(Kalvo::KL_DEVICE_DATA device);
    void slot_selectMachineValidate(Kalvo::KL_DEVICE_DATA device, int _index);
    void slot_deviceQT2WebChange(Kalvo::KL_DEVICE_DATA device);
    void slot_sizeChange();
    void slot_showLoading();
    void slot_hideCanvasView();
    void slot_hideLoading();
    void slot_hideSettingLoading();
    void slot_phraseNameModified(QString phraseName);
    void slot_loadProjectError();
    void slot_projectNameModified(QString name, QString projectId);
    // A damaged local project (klcanvasmgr_damaged.cpp): what was read is on
    // the canvas and the user is told how much was left out.
    void slot_projectPartlyRead(QString projectName, int readElements, int heldElements);
    // An unreadable one: the user is told, and asked whether to open its
    // previous copy when there is one.
    void slot_projectUnreadable(QString previousCopy);
    void slot_closePadSettingWidget();
    void slot_showPadSetting(QString json);
    void slot_showBigImg();
    void slot_showCail();
    void getPadingPosition(int width, int height);
    void slot_skipAlign();
    void slot_padSettingConfirmed(int index, bool defalult);

    // Save dialogs and name check.
    // The save dialog's OK: checks the name, then saves or asks about a clash.
    void onSaveDialogAction(bool saveToCloud, QString projectName);

    // Making.
    void slot_autoCTypeSuccess();

    // Views, loading overlay and Make tooltip.
    void slot_centerInPadSettingWidget(int width, int height);

private:
    void setupAutoSaveTimer();

    QString& m_projectName = m_saveInfo.projectName;
    QString& m_cloudProjectId = m_saveInfo.cloudProjectId;
    QString& m_localProjectId = m_saveInfo.localProjectId;
    bool m_bSaveToCloud = false;
    bool m_bCloudProject = false;
    int m_materialKind = 0;
    ProjectJsonInfo m_projectInfo;
    STRUCT_BASE_PLATE_DATA m_curPlateData;
    QTimer* m_autoSaveTimer = nullptr;
    QPointer<QWidget> m_langUpdateMask;

    // Save dialogs and name check.
    void startCheckedSave(bool saveToCloud, const QString& name);
    void checkCloudName(const QString& name);
    void onDuplicateNameReply(const QString& name, const QByteArray& reply);
    KLSaveTipDialog* openSaveTip();
    void endSaveTip(KLSaveTipDialog* tip);
    void restoreSaveDialog();
    void showSaveDialogToast(const QString& message);
    void leaveSaveDialog();
    void reportSaveCheckFailure(const QString& message);
    QPointer<KLSaveDialog> m_saveDialog;

    // Making.
    View_MainWindow* makeDesignWindow() const;
    QWidget* warningHost() const;
    void showNotDealWarning(const QString& content);
    void showWarning(const QString& title, const QString& content, const QSize& size);
    // Sizes the warning over its host, at (0, 0), then shows and raises it.
    static void showOverHost(KLWarningWidget* warning);
    void startMakeTrackFlags();
    void collectElementTrackFlags(const ELEMENT_DATA& element, int depth);
    void parseAiStyleInfo(const QString& text);
    QPointer<View_MainWindow> m_makeDesignWindow;
    QList<ELEMENT_DATA> m_makeElementList;
    QString m_makeSessionId;
    // The press after its records are taken; make with the records taken.
    void continueMakePress(const ProjectJsonInfo& info, const QList<ELEMENT_DATA>& elements, int from);
    void checkMakePress(const ProjectJsonInfo& info, const QList<ELEMENT_DATA>& elements);
    void makeWith(const QList<ELEMENT_DATA>* records);
    // The dispatch after the make groups: the make page or the mat choice.
    void decideMake(const QList<ELEMENT_DATA>& elementDataList, const QMap<int, bool>& usable,
                    const QMap<int, QString>& reasons, const QList<ELEMENT_DATA>& printGroup,
                    const QList<ELEMENT_DATA>& toolGroup, const QList<ELEMENT_DATA>& cutGroup);
    // Runs step now, or on the next turn while a staged press runs.
    void nextPressStep(std::function<void()> step);
    void endPress();
    bool m_bStagedPress = false;
    QMap<QString, bool> m_makeTrackFlags;
    QStringList m_makeWrapIds;
    struct AiStyleRecord
    {
        qint64 resourceId = 0;
        QString resourceType;
        qint64 tagId = 0;
        bool operator<(const AiStyleRecord& other) const;
    };
    QList<AiStyleRecord> m_makeAiStyles;

    // Views, loading overlay and Make tooltip.
    enum class PadSettingRole { Mat, BigImage };
    bool eventFilter(QObject* watched, QEvent* event) override;
    void startPadSetting(KLQuickWidget* host, const QString& json, const QSharedPointer<bool>& alignShown);
    void startBigImage(KLQuickWidget* host);
    void reloadPadSetting(const QString& json);
    QPointer<QWidget> m_loadingWidget;
    QPointer<QWidget> m_loadingMask;
    QPointer<KLQuickWidget> m_padSettingWidget;
    // The host above as an address only, for telling hosts apart while one
    // is being destroyed (the guarded pointer must not be read then).
    const QObject* m_padSettingHost = nullptr;
    PadSettingRole m_padSettingRole = PadSettingRole::Mat;
    bool m_bBigImage = false;
    bool m_bAlignSetShown = false;
    QPointer<KLMakeToolTips> m_makeToolTips;
    bool m_bToolTipHidden = true;
    int m_toolTipShowMs = 500;
    int m_toolTipHideMs = 500;
    int m_toolTipLeaveMs = 1000;

    // Saving.
    // Reads a file-upload reply into target: true when the file is stored;
    // otherwise both file keys are emptied and code 30007 signs the user out.
    bool readFileUploadReply(const QByteArray& reply, UploadFileInfo& target);
    void onSaveWorkerFinished(const SaveProjectWorkerResult& result, const QString& name, bool toCloud);
    void uploadSaveFile(const QString& path, int uploadType, bool projectFile, quint64 serial);
    void startPendingSave();
    void reportRowSaved(bool ok);
    // The save dialog, when one is shown: re-enabled and focused; closed after success.
    void enableSaveDialog();
    void closeSaveDialogAfterSuccess();
    // The open project's id, name and files; the three members above are its names.
    ProjectSaveInfo m_saveInfo;
    bool m_saveRunning = false;
    // The design the running save took.
    QPointer<View_MainWindow> m_savingDesign;
    // Counts saves; replies of an earlier save are ignored.
    quint64 m_saveSerial = 0;
    bool m_savePending = false;
    bool m_pendingToCloud = false;
    QString m_pendingName;

    // Publishing to the creation library.
    enum class PublishRoad { Project, Phrase };
    void createUploadProjectWindow();
    void createUploadPhraseWindow();
    void showUploadWindow(QWidget* widget, const QString* nameAfterMask);
    void startPublish(PublishRoad road);
    void sendPublishFile(PublishRoad road, bool image, const QString& path);
    void onPublishFileReply(PublishRoad road, bool image, int run, const QByteArray& reply);
    void onPublishFileError(PublishRoad road, bool image, int run, const QString& error);
    void sendCreationRequest(PublishRoad road);
    void onCreationReply(PublishRoad road, int run, const QByteArray& reply);
    void onCreationError(PublishRoad road, int run, const QString& error);
    // Ends the running road with a failure: optionally closes (saveFail) or
    // unlocks (resetSaveState) the window; overlay hidden, keys emptied.
    void failPublish(bool closeWindow, const QString& message);
    QString writeUploadJsonFile(const QString& json, bool& ok);
    QString m_svgFileName;    // complete base name of the SVG file last opened
    int m_publishRun = 0;     // replies of an earlier run (or one that ended) are dropped

    // Cut progress and machine relays.
    QString m_lastSeries;     // series of the machine slot_deviceChange made current last
    bool m_labelEditorSwitchAgreed = false;   // while an agreed switch into the label editor runs
};
