#pragma once

#include "devicecommon.h"
#include "elementdata.h"
#include "frameworkdata.h"
#include "kldevicedata.h"
#include "makerecords.h"
#include "materinfo.h"
#include "materknifeconfiginfo.h"
#include "materpaintbrushconfiginfo.h"
#include "projectjsoninfo.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPageSize>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class CanvasView;
class GridPreviewPage;
class KLWarningWidget;
class MakeEditPlateWidget;
class MakeHideElementListFrame;
class MakeIndicator;
class MaterSetWidget;
class MoveNewPlateWidget;
class MovePlateWidget;
class PlatePushButton;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QMimeData;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QStackedWidget;
class QTimer;
namespace FitCurves {
struct BezierCurve;
}
namespace sensors_analytics {
class PropertiesNode;
}
namespace Kalvo {
class KLFlowLayout;
}
namespace cutrun {
struct BoundedValue;
}

// A tool of the job: (tool code, knife code).
typedef QPair<QString, QString> KNIFE_INFO;

// The make page: the design handed over by the canvas manager laid out on
// numbered mats (one card each in the left column, the current one on the
// mat canvas, all of them in the plate strip and the grid), copies, material
// and steps, and the cut run that sends the mats to the machine. One object
// for the whole run, made by the main window on first use.
//
// One class, split by concern into makepagewindow_<concern>.cpp; this header
// keeps the same order, one block per concern, so that each concern's
// additions stay in its own block:
//   makepagewindow.cpp            construction, faces, entry points, guide end
//   makepagewindow_form.cpp       the widget tree, the card column and strip emptied
//   makepagewindow_overlays.cpp   floating controls, strip placing, masks, guide focus
//   makepagewindow_events.cpp     the window's event handlers, card drops
//   makepagewindow_controls.cpp   zoom, scroll bars, copies buttons, hidden list, strip bars
//   makepagewindow_records.cpp    element records and cut-type queries
//   makepagewindow_areas.cpp      mat work areas and fit checks
//   makepagewindow_builder.cpp    mat cards built from element groups
//   makepagewindow_makedata.cpp   the make data split into groups
//   makepagewindow_relayout.cpp   re-laying the mats after a mat change
//   makepagewindow_strip.cpp      the plate strip and the grid rebuilt
//   makepagewindow_selection.cpp  mat selection, picks and order
//   makepagewindow_sizes.cpp      mat size and paper changes
//   makepagewindow_copies.cpp     copies laid out and built in batches
//   makepagewindow_copiesedit.cpp the copies field, its prompt, cancel
//   makepagewindow_moves.cpp      hidden elements and moves between mats
//   makepagewindow_steps.cpp      next, start, stop and unload, the plate editor
//   makepagewindow_knives.cpp     knife codes and the tool check
//   makepagewindow_material.cpp   the material pick and cut-path preparation
//   makepagewindow_connection.cpp the machine's signals and a lost connection
//   makepagewindow_cutdata.cpp    cut data per tool pass: T7/T8 packets, the pool job
//   makepagewindow_cutdatat6.cpp  T6 path texts, file frames and resume
//   makepagewindow_scan.cpp       print-then-cut data re-placed on the scanned marks
//   makepagewindow_preview.cpp    cut-path preview images and the T8 print sheet
//   makepagewindow_cutrun.cpp     the cut run: material check, paper, start, next pass
//   makepagewindow_cuttransfer.cpp T6 tool set-up, the packet pump, pause, resume
//   makepagewindow_cutstatus.cpp  machine status and progress, the end of a mat
//   makepagewindow_cuterrors.cpp  machine error words, cancel and unload, calibration prompt
//   makepagewindow_cutmats.cpp    paper ejection, connection changes, restart, the
//                                 card strip's drags and the material of the run
//   makepagewindow_reports.cpp    the cut report
//   makepagewindow_usage.cpp      usage events of a make run
//
// The page registers itself with the connection manager's views as their
// DeviceMakePage while it exists, and reports when it shows.
class MakePageWindow : public QWidget, public DeviceMakePage
{
    Q_OBJECT
    // The tests put the page into the run states the steps and the cut run set.
    friend class TestMakePageWindow;
    friend class TestMakePageLayout;
    friend class TestMakePageCopies;
    friend class TestMakeBridge;

public:
    // Copies of the layout run from 1 to kMaxCopies; the zoom from 30 to 600 %.
    static constexpr int kMaxCopies = 462;
    static constexpr int kMinZoom = 30;
    static constexpr int kMaxZoom = 600;
    static constexpr int kZoomStep = 10;
    // Mat units per centimetre and the gap kept between packed elements.
    static constexpr double kUnitsPerCm = 28.35;
    static constexpr double kGap = 8.505;
    // The card format of a dragged mat card.
    static const char* const kCardMimeType;

    explicit MakePageWindow(QWidget* parent = nullptr);
    ~MakePageWindow() override;

    // --- construction, faces and entry points (makepagewindow.cpp) ---------
    // Preview (true): mats editable, step button, zoom, hidden list and
    // copies shown; execute (false): those hidden.
    void showMakeView(bool preview);
    // Before new make data: no current mat, no cards, one copy.
    void resetMakeState();
    // Empties the make data of a finished run; the cards stay.
    void clearData();
    bool isCutting() const override { return m_bCutting; }
    void resetCutState();
    void endWaiting();
    // Back from the cut step to the mat step.
    void makeUnload() override;
    void updateMetric(bool inch);
    // The step button in the main window's content frame, 5 px larger all round.
    QRect getNextBtnGeometry() const override;
    // Ends a beginner guide and goes back to the design canvas.
    void stopGuideToMainPage();

    // --- mats from the make data (makepagewindow_makedata.cpp) -------------
    void setElementDatas(QMap<int, QList<STRUCT_ELEMENT_DATA> > elements, const QString& projectId,
                         ProjectJsonInfo projectInfo);

    // --- re-laying the mats after a mat change (makepagewindow_relayout.cpp)
    void setPlateData(STRUCT_BASE_PLATE_DATA plateData);

    // --- element records and cut-type queries (makepagewindow_records.cpp) -
    static ELEMENT_INFO toElementInfo(STRUCT_ELEMENT_DATA element, int number);
    static QList<STRUCT_ELEMENT_DATA> collectMergedLeaves(STRUCT_ELEMENT_DATA element);
    static QList<STRUCT_ELEMENT_DATA> collectLeafElements(STRUCT_ELEMENT_DATA element);
    static QList<STRUCT_ELEMENT_DATA> collectCombinedParts(STRUCT_ELEMENT_DATA element);
    static QStringList getCutTypes(QList<STRUCT_ELEMENT_DATA> elements);
    static bool hasPrintCutElement(QList<STRUCT_ELEMENT_DATA> elements);
    static bool isCutOrRippleElement(STRUCT_ELEMENT_DATA element);
    static bool isPrintCutElement(STRUCT_ELEMENT_DATA element);

    // --- mat work areas and fit checks (makepagewindow_areas.cpp) ----------
    static QRectF getPlateWorkRect(STRUCT_BASE_PLATE_DATA plate);
    static QRectF checkPlateArea(STRUCT_BASE_PLATE_DATA plate, ADAPTER_SIZES_DATA size, STRUCT_PAPER_DATA paper,
                                 bool paperMode);
    static bool elementsFitRect(QList<STRUCT_ELEMENT_DATA> elements, QRectF area);
    static bool elementsFitDefaultPlate(QList<STRUCT_ELEMENT_DATA> elements);

    // --- mat card builder (makepagewindow_builder.cpp) ---------------------
    void buildMaterSets(int& cardNumber, const QString& plateLabel, const QString& matColor,
                        const QList<STRUCT_ELEMENT_DATA>& elements);
    // One group's cards being built in steps: where the row fit stands.
    struct GroupBuild
    {
        QString label;
        QString colour;
        QList<STRUCT_ELEMENT_DATA> elements;
        std::function<void()> choosePlate;  // sets m_curPlateData before the group starts
        int next = -1;                      // the next element; -1 before the start
        MaterSetWidget* card = nullptr;
        QList<ELEMENT_INFO> pending;        // the current card's elements not yet on it
        STRUCT_BASE_PLATE_DATA plate;
        QRectF area;
        double available = 0;
        double x = 0;
        double rowHeight = 0;
        double total = 0;
    };
    // Goes on with the group for at most `budget` elements, or up to the first
    // card it fills; true when the group is built.
    bool buildMaterSetsStep(int& cardNumber, GroupBuild& build, int budget);
    // Designs of more elements than this build over turns of the event loop
    // under the loading mask, kBuildStepElements a turn.
    static constexpr int kStagedBuildElements = 1000;
    static constexpr int kBuildStepElements = 300;
    // True while the cards of a make request are still being built.
    bool isBuilding() const { return m_bBuilding; }

    // --- the plate strip and the grid (makepagewindow_strip.cpp) -----------
    // The strip and the grid anew from the cards; past the first few dozen
    // mats the rest follow over the next turns of the event loop.
    void rebuildPlateStrip();
    // True while plates of the last rebuild are still to come.
    bool isStripPending() const { return !m_stripPending.isEmpty(); }

    // --- copies (makepagewindow_copies.cpp) --------------------------------
    // Batches of cards to build: mat number -> the record that stands for the mat.
    typedef QList<QMap<int, ELEMENT_INFO> > ApplyBatches;
    typedef QMap<int, QMap<int, ELEMENT_INFO> > MatElements;
    void makeApply(int copies);
    void arrangeCopies(int& matNumber, MatElements& mats, ApplyBatches& batches, QMap<int, ELEMENT_INFO>& batch,
                       QList<ELEMENT_INFO> copies);
    // True while the batches of an apply are being built.
    bool isApplying() const { return m_bApplying; }

    // --- hidden elements and moves between mats (makepagewindow_moves.cpp) -
    friend class TestMakePageMoves;
    // Where an element moved onto a mat lands: turned a quarter when it is
    // wider than the area, shifted into the area (two decimals), turned back
    // when it still does not fit, its corners and centre from its box. On a
    // roll ("None") it keeps its place and the record's length grows to hold
    // it instead; true when the length changed.
    static bool placeMovedElement(ELEMENT_INFO& element, STRUCT_BASE_PLATE_DATA& plate, const QRectF& area);
    // The move-to-mat popup and the new mat's colour chooser while they are open.
    MovePlateWidget* movePopup() const;
    MoveNewPlateWidget* newPlateChooser() const;

    // --- the form and overlays (makepagewindow_form.cpp, _overlays.cpp) ----
    void layoutPlateStrip();
    void showMainWindowMask();
    void hideMainWindowPopups();
    void showCuttingMask();
    void clearGuideFocus();

    // --- the machine connection (makepagewindow_connection.cpp) ------------
    void onDeviceDisconnected() override;
    void onConnectStateChanged();
    void connectDeviceSignals(bool on);
    void connectT7DeviceSignals(bool on);
    void checkedPlate();
    void markPrintedCards() override;
    QImage getPrintImage() override;
    QPageSize getPrintPageSize() const override;
    QString getPrintPaperName() const override;
    // The T8 sheet's centre line, for the print view.
    bool printFlag() const override { return pcCenterLine(); }
    // Leaving the page without cutting: sig_cancel.
    void cancelMake() override;
    // The machine-lost dialog: reconnect, or back to the mat step.
    void showDisconnectDialog();
    // The connection manager's answers while the page is open.
    void onConfirmedDisconnect();
    void onConnectionViewClosed();
    // Requests a reconnected T6 gets a moment later (the delay, 1000 ms, is
    // a parameter for tests); none runs once the page is gone.
    void requestMachineStatusLater();
    // The material again: at once on T7 and T8, after the delay on a T6,
    // with the record as it is now.
    void reapplyMaterial(const MATER_INFO& material);
    void setMachineRequestDelay(int ms) { m_machineRequestDelayMs = ms; }
    // The page's warning: confirm ends the wait, takes the paper out and
    // starts over.
    void showWarnDialog(QString content);
    QWidget* disconnectDialog() const { return m_pDisconnectDialog; }
    QWidget* warnDialog() const { return m_pWarnDialog; }
    MakeEditPlateWidget* editPlateWidget() const;

    // --- cut data (makepagewindow_cutdata.cpp, _cutdatat6.cpp, _scan.cpp) --
    // Inputs: m_toolPathMap, the path-text maps, m_cutPathDataMap,
    // m_cutTypeList, m_knifeSelectList and m_materInfo of the current mat.
    // Outputs: the frame (T6) or packet (T7, T8) maps, the command counts and
    // the progress totals, written on the GUI thread under m_dataMutex when a
    // job ends. While a job runs, starts are refused and clears deferred.
    struct CutDataInput;
    struct CutDataResult;
    friend class TestMakePageCutData;
    friend class TestMakePageCutDataT6;
    friend class TestMakePagePreview;
    friend class TestMakePageReports;
    friend struct MakeCutDataBench;
    friend struct MakePageReplyFuzz;
    // Runs the preparation on the global thread pool; `ready` runs on the GUI
    // thread once the results are in the maps. False, and nothing started,
    // while a preparation or a scanned job runs.
    bool prepareCutData(std::function<void()> ready = std::function<void()>());
    bool isPreparingCutData() const;
    // The same preparation at once, on the GUI thread.
    void ProcessingCuttingData();
    // Empties the frame, packet and count maps; while a preparation runs the
    // emptying waits for its end.
    void clearCutData();
    // T6: the current mat's path texts in machine units per pass, and the
    // first tool announced; the resume after a reconnect.
    void ProcessT6CutData();
    void reSendDataT6();
    void showWrongBladePlacement();
    // Records the library sources of a path under "cut_content" while the
    // content report is due; any thread.
    void reportCutContent(PATH_INFO path);
    static QPainterPath pathFromBezierSegments(const std::vector<FitCurves::BezierCurve>& segments);
    // 3 fine and deep point blades, 4 the other blades and tools, 0 anything else.
    static int getToolTypeByKnifeCode(const QString& code);

    // --- knife codes (makepagewindow_knives.cpp) ---------------------------
    friend class TestMakePageSteps;
    friend class TestMakePageMaterial;
    friend class TestMakePageConnection;
    friend class TestDeviceMgrMakePage;
    friend class TestMakePageUsage;
    // The tool holder a T6 takes for the code: 0, 1 or 2.
    static int getToolHeadByKnifeCode(const QString& code);
    // Whether the machine's code is the first of the material's knife
    // selection (the tool argument is not read).
    bool toolTypeIsCorrect(const QString& toolType, const QString& knifeCode) const;

    // --- usage events of a make run (makepagewindow_usage.cpp) -------------
    // "PCCutResult" for the card's mat; nothing for a null card.
    void singleTrack(MaterSetWidget* card, bool success);
    // "PCCutSuccess" for the run; the run's counters start again.
    void allTrack();
    void addResourceProperties(sensors_analytics::PropertiesNode& properties) const;
    static QString bladeName(const QString& knifeName);
    static QString matSetName(const STRUCT_BASE_PLATE_DATA& plate);

    // --- previews (makepagewindow_preview.cpp) -----------------------------
    void drawCutPathImage(int type, QString toolCode, QString matColour, QString toolColour);
    QImage getPreCutImage(QMap<int, QList<PATH_INFO> > paths, int toolType, QString toolCode, QString matColour,
                          QString toolColour, bool plain, const QMap<int, ELEMENT_INFO>& elements);
    QImage drawT8PcImage(QList<QMap<int, ELEMENT_INFO> > elementMaps, QList<STRUCT_BASE_PLATE_DATA> plates,
                         STRUCT_PAPER_DATA paper);
    // Whether the last T8 sheet has the centre line (the print view reads it).
    bool pcCenterLine() const { return m_bPcCenterLine; }

    // --- reading the page: for the main window, the cut run and the tests --
    QMap<int, MaterSetWidget*> materSetMap() const { return m_materSetMap; }
    int currentIndex() const { return m_curIndex; }
    int matCount() const { return m_matCount; }
    int makeCount() const { return m_makeCount; }
    STRUCT_BASE_PLATE_DATA plateData() const { return m_plateData; }
    STRUCT_BASE_PLATE_DATA curPlateData() const { return m_curPlateData; }
    QRectF plateRect() const { return m_plateRect; }
    QList<ELEMENT_INFO> hideElementList() const { return m_hideElementList; }
    bool isWaiting() const { return m_bWaiting; }
    bool isNextPending() const { return m_bNextPending; }
    int makeStep() const { return m_makeStep; }
    QStackedWidget* stackedWidget() const { return m_pStackedWidget; }
    QFrame* materSetFrame() const { return m_pMaterSetFrame; }
    QScrollArea* materScrollArea() const { return m_pMaterScrollArea; }
    Kalvo::KLFlowLayout* materFlowLayout() const { return m_pMaterFlowLayout; }
    QButtonGroup* materButtonGroup() const { return m_pMaterButtonGroup; }
    MakeIndicator* indicator() const { return m_pIndicator; }
    CanvasView* canvasView() const { return m_pCanvasView; }
    QScrollBar* canvasVBar() const { return m_pCanvasVBar; }
    QScrollBar* canvasHBar() const { return m_pCanvasHBar; }
    GridPreviewPage* gridPreviewPage() const { return m_pGridPreviewPage; }
    QFrame* plateStripFrame() const { return m_pPlateStripFrame; }
    QScrollArea* plateScrollArea() const { return m_pPlateScrollArea; }
    QScrollBar* plateScrollBar() const { return m_pPlateScrollBar; }
    QButtonGroup* plateButtonGroup() const { return m_pPlateButtonGroup; }
    PlatePushButton* allPlatesButton() const { return m_pAllPlatesPb; }
    QMap<int, PlatePushButton*> platePbMap() const { return m_platePbMap; }
    QFrame* scaleFrame() const { return m_pScaleFrame; }
    QPushButton* zoomOutButton() const { return m_pZoomOutPb; }
    QPushButton* scaleButton() const { return m_pScalePb; }
    QPushButton* zoomInButton() const { return m_pZoomInPb; }
    QPushButton* hiddenButton() const { return m_pHiddenPb; }
    MakeHideElementListFrame* hideElementFrame() const { return m_pHideElementFrame; }
    QLabel* matCountLabel() const { return m_pMatCountLabel; }
    QPushButton* countSubButton() const { return m_pCountSubPb; }
    QLineEdit* countEdit() const { return m_pCountEdit; }
    QPushButton* countAddButton() const { return m_pCountAddPb; }
    QLabel* countLabel() const { return m_pCountLabel; }
    QPushButton* nextButton() const { return m_pNextPb; }
    QTimer* scrollTimer() const { return m_pScrollTimer; }
    int scrollDirection() const { return m_scrollDirection; }
    QWidget* cuttingMask() const { return m_pCuttingMask; }
    KLWarningWidget* applyPrompt() const;
    // The drop index of a mat card's drag data ("index" as decimal text, 0
    // when it is no number); -1 for data that is not a card's.
    static int cardDropIndex(const QMimeData* mime);
    // Whether the first show of the page in this run is still to come.
    static bool isFirstShowPending();

signals:
    void sig_cancel();
    void sig_sendCommand(QByteArray byte);
    void sig_cutFinish();
    void sig_cutLoading();
    void sig_connectMachine();
    void loginFromInvalidLogin();
    void changeMakeMode();
    void sig_parsePLTData(QMap<QString, QList<QString> > penPathData, QString cutPathData, MATER_INFO info);
    void sig_stop(bool isStop);
    void sig_cutTotalRate(int total);
    void sig_cutRate(int value);
    void sig_showLoading();
    void sig_hideLoading();
    void sig_showChecking();
    void sig_showWarn(QString content);
    void sig_checkingMaterialSuccess();
    void sig_movePlateToast(QString content);
    void sig_cutNext(int pressureValue);
    void sig_next(QStringList cutTypeList, QString plateType);
    void sig_selectChange(MATER_INFO info, QStringList ctypeList, QString plateType, bool bPrint = false);
    void sig_cutAllFinish(QImage image);
    void sig_materialChecking(bool state, bool bDefault = false);
    void sig_startCut(int total, bool bDefault = false);
    void sig_updateCutCurrRate(int value, bool bDefault = false);
    void sig_switchTool(int type, QString color, QString knifecode, QString colorName = QString(""));
    void sig_updateCutImage(QImage image);
    void sig_initCut();
    void sig_showPressCalibration();
    void sig_makeLog(int makeTimes);

public slots:
    // --- mat selection, size and paper changes, moves, copies, cancel ------
    // (makepagewindow_selection.cpp, _sizes.cpp, _moves.cpp, _copiesedit.cpp)
    void slot_selectChange(int index, BASE_PLATE_DATA plateData, QMap<int, ELEMENT_INFO> datas);
    void slot_plateChanged(BASE_PLATE_DATA plateData);
    void slot_plateSizeChanged(int index, ADAPTER_SIZES_DATA plateSizeData, bool isReset);
    void slot_materChanged(int index, PAPER_DATA paperData);
    void slot_addMovePlate(int index);
    void slot_hideElementInfo(ELEMENT_INFO info);
    void slot_showElement(QList<int> indexList);
    void slot_makeCountChange();
    void slot_apply();
    void slot_mirror();
    void slot_cancel();

    // --- steps and material (makepagewindow_steps.cpp, _material.cpp) ------
    void slot_next();
    void slot_start();
public:
    // Whether the mat holds a shown path of an operation the machine makes
    // (a cut of its family's order, a pen, foil); true without a card.
    static bool matHasWork(const MaterSetWidget* card);
    // Whether every mat with shown elements has such a path.
    bool everyMatHasWork() const;
    // The warning of a refused start; null when it is closed.
    QWidget* nothingToCutWarning() const { return m_pNothingToCutWarning; }
    // The warning of cut data that could not be made; null when it is closed.
    QWidget* cutDataWarning() const { return m_pCutDataWarning; }
    // Whether the blade-pressure calibration window exists to be opened
    // from the cutting tips; without it that choice says so.
    void setPressCalibrationAvailable(bool available) { m_bPressCalibrationAvailable = available; }
public slots:
    void T8_startCut();
    void slot_stop(bool state);
    void slot_makeFinish();
    void slot_makeUnload();
    void slot_makeUnloadPlate();
    void slot_editPlate();
    void slot_materPbClicked(QString key, MATER_INFO info);
    void slot_editCutType();
    void slot_pressureValueChanged(int value);
    void slot_printerSet();
    void onReceivedHttpResults(QString requestCode, QByteArray bytes);
    void onHttpRequestError(QString error);
    void slot_sendTimerOut();
    void slot_hadPrinted();
    void slot_disconnetFromT6MakeStart();

    // --- the cut run (makepagewindow_cutrun.cpp, _cuttransfer.cpp,
    //     _cutstatus.cpp, _cuterrors.cpp, _cutmats.cpp) -----------------------
    void slot_materialChecking(bool state, bool bDefault = false);
    void slot_startCut(int total, bool bDefault = false);
    void slot_finishCut(bool state, bool bDefault = false);
    void slot_failedCut(bool bDefault = false);
    void slot_pauseChanged(bool state, bool bDefault = false);
    void slot_updateCutCurrRate(int value, bool bDefault = false);
    void slot_showWarn(QString content, bool bDefault);
    void slot_dragMove(int index, bool isTop);
    void slot_dropOver(int index);
    void scrollDown();
    void slot_restart();
    void slot_restartFromCail();
    void slot_cutNext();
    void slot_resetMaterial();
    void slot_updateMater(MATER_INFO info, QVector<std::pair<QString, QString> > knifeSelectList);
    // The page's scroll bars move the canvas (makepagewindow_controls.cpp).
    void slot_canvasVBarValueChanged(int value);
    void slot_canvasHBarValueChanged(int value);
    void slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive = false);
    void slot_updateElementData(int index, QMap<int, ELEMENT_INFO> data);
    void slot_readyPaperSuccess(bool success);
    void slot_requestPaperEjectionSuccess();
    void slot_requestPaperEjectionRightNowSuccess();
    void slot_requestReadyCutSuccess(bool success);
    void slot_responseStartCut();
    void slot_setCuttingHeadSuccess(bool success);
    void slot_checkCuttingHead(QString tagId);
    void slot_setCuttingToolTypeSuccess(bool success);
    void slot_setCuttingToolPressureSuccess(bool success);
    void slot_feedPaperSwitchStatus(bool hasPaper);
    void slot_sendCuttingDataSuccess(bool success);
    void slot_reSendCuttData();
    void slot_cuttingStatus(int status, int errorCode = 0);
    void slot_feedPaperStatus(bool success);
    void slot_guideFeedPaperRead();
    void slot_updateCutCurrRateT6(int value, bool bDefault);
    void slot_updateCutCurrRateT7(float value, bool bDefault);
    void slot_continueCutWhenReconnect(bool status);
    void slot_pauseCutting();
    void slot_continueCutting();
    void slot_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void slot_errorT7(QString error);
    void slot_cancelFinish();
    void slot_uploadFinish();

    // --- usage events and the cut report (makepagewindow_reports.cpp) ------
    void showCalibrationBox();
    void reportDeviceInfo();
    void reportMaterial(KNIFE_INFO curKnife, MATER_INFO info);
    void reportMaterialInfo(MATER_KNIFECONFIG_INFO info, bool skip = false);
    void reportMaterialInfo(MATER_PAINTBRUSHCONFIG_INFO info, bool skip = false);
    void reportError(QString error, int errorCode = 0);
    QString pointToJsonString(QPointF p);
    void reportScan(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void PCPerformanceCutLog();
    void PCPerformanceCutLogWithLog(QString fileUrl);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // --- the form (makepagewindow_form.cpp) --------------------------------
    void initUi();
    QFrame* createMaterSetFrame();
    QFrame* createCanvasPage();
    void createScaleFrame();
    QFrame* createPlateStrip();
    void createHideElementFrame();
    void clearMaterCards(QLayout* layout);
    void clearPlateStrip();
    // The card column's layout in that order, made anew (its own item
    // removal renumbers every item, so it is replaced instead).
    void rebuildCardColumn(const QList<MaterSetWidget*>& cards);
    // A card at the end of the column, taken into the column's widget.
    void appendToCardColumn(QWidget* widget);
    // Hidden now, deleted a few dozen a turn of the event loop.
    void retireWidgets(const QList<QWidget*>& widgets);
    void deleteRetired();
    void connectCountEdit(bool on);
    void makeIndicator();

    // --- overlays and floating controls (makepagewindow_overlays.cpp) ------
    void placeScaleFrame();
    void placeHiddenButton();
    void placeNextButton();
    void placeHideElementFrame();
    void syncPlateScrollBar();
    // The current mat's hidden elements to the list and its button.
    void refreshHiddenElements();
    void setHiddenButtonCount();
    // The card shown in the card column, 50 px margins, horizontal bar at 0.
    void scrollCardIntoView(MaterSetWidget* card);

    // --- controls (makepagewindow_controls.cpp) ----------------------------
    void zoomOut();
    void zoomIn();
    void showZoom(int scale);
    void onCanvasScale(int scale);
    void onScrollRanges(int hValue, int vValue);
    void onWheelStep(int step);
    void onCanvasElementsChanged(QMap<int, ELEMENT_INFO> data);
    void stepCopies(int delta);
    // Minus off at 1, plus off at the most copies, both on between.
    void setCountButtons(int copies);
    void openHiddenList();
    void connectCanvasBars(bool on);

    // --- mat cards (makepagewindow_builder.cpp) ----------------------------
    // A new card of the page: display flags by label, label, mat record, form.
    MaterSetWidget* newCard(const QString& plateLabel, const STRUCT_BASE_PLATE_DATA& plate);
    void connectCard(MaterSetWidget* card);
    // Key, title number, not current, column, map and button group, signals.
    void registerCard(MaterSetWidget* card, int number);
    // A card numbered `index`, after the changed one: the cards from `index`
    // on move up by one first.
    MaterSetWidget* insertCard(int index, const QString& plateLabel, bool paperMode,
                               const STRUCT_BASE_PLATE_DATA& plate, const ADAPTER_SIZES_DATA& size,
                               const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements, bool place,
                               bool second);
    // The canvas shows the card: paper mode, mat record, paper or size, elements.
    void showCardOnCanvas(MaterSetWidget* card, const QMap<int, ELEMENT_INFO>& elements, bool keepSelection,
                          bool paperRelayout);

    // --- the make data (makepagewindow_makedata.cpp) -----------------------
    // The mat record a group of other tools or of one cut colour starts from.
    void chooseGroupPlate(const QList<STRUCT_ELEMENT_DATA>& group, QString& label);

    // --- size and paper changes (makepagewindow_sizes.cpp) -----------------
    // Renumbers the cards 1..n, drops empty ones, shows the current one.
    void compactCards(const STRUCT_BASE_PLATE_DATA& plate, bool sizeChange);

    // --- the plate strip (makepagewindow_strip.cpp) ------------------------
    void addStripPlates(int generation);
    void replaceGrid();

    // --- selection and order (makepagewindow_selection.cpp) ----------------
    void onButtonToggled(QAbstractButton* button, bool checked);
    void pickMat(int index);
    void moveMat(int toIndex, int fromIndex);
    void showGrid();
    void keepCurrentCardInView();

    // --- copies (makepagewindow_copies.cpp) --------------------------------
    void applyBatchStep(QTimer* timer, const ApplyBatches& batches, const MatElements& mats, int generation);
    // --- a make request built in steps (makepagewindow_makedata.cpp) --------
    void runBuildStep(int generation);
    // The groups of a make request, each with the way its mat is chosen.
    void prepareGroupBuilds(const QMap<int, QList<STRUCT_ELEMENT_DATA> >& elements);
    void refreshBuiltCard(int key, bool place);
    void showBuiltCards();
    void finishApply(QTimer* timer);

    // --- the copies field and cancel (makepagewindow_copiesedit.cpp) -------
    // The field shows the copies in force again, the buttons follow.
    void restoreCopies();
    // Paper out: command 3 on T8 and T7, at once on the others.
    void ejectPaper();

    // --- hidden elements and moves between mats (makepagewindow_moves.cpp) -
    // The card of the selected element to the mat of that number.
    void moveToPlate(MaterSetWidget* source, int index);
    // A new mat for the selected element: at once in paper mode, else after
    // its colour is chosen.
    void requestNewPlate(MovePlateWidget* popup, MaterSetWidget* source);
    void makeNewPlateOfColour(MaterSetWidget* source, const QString& color);
    // The selected element of the source on a new card after the last one,
    // current 20 ms later; an empty colour keeps the source's.
    void makeMovedPlate(MaterSetWidget* source, bool setFlags, bool showNone, bool showCard, bool showGeneral,
                        const QString& color);
    // Numbers 1..n in column order to the cards, the map anew.
    void renumberCardsByColumn();
    // The parent of the page's full-window popups: the main window's content
    // frame, else the page itself.
    QWidget* popupHost();
    QPointer<MovePlateWidget> m_pMovePopup;
    QPointer<MoveNewPlateWidget> m_pNewPlateChooser;
public:
    // The warning that no machine is connected: confirm asks for one,
    // cancel or close end a running beginner guide.
    KLWarningWidget* showNoMachineWarning();
private:

    // --- guide steps (makepagewindow.cpp) ----------------------------------
    void focusNextButtonGuide();
    void registerPageProperties(bool preview);

    // --- steps, material and connection (makepagewindow_steps.cpp,
    // _material.cpp, _connection.cpp) -----------------------------------------
    // The device manager's and the connection manager's signals, once.
    void initMachineSignals();
    // Popups that may be the page's children report their end to the page:
    // not once the page is going.
    void releasePopups();
    // The first cut type of the cards the machine family cannot cut; empty
    // when it cuts them all.
    QString incompatibleCutType() const;
    void showIncompatibleWarning();
    // Renumbers the cards for the cut step: empty ones go, all-hidden ones
    // stay hidden; returns the number of hidden cards.
    int renumberCardsForCut();
    void sendPrintSize(MaterSetWidget* card);
    void onPlateEdited(int index, QMap<int, ELEMENT_INFO> data);
    // The material pick's path sorting, filing and first tool.
    void sortToolPaths(MaterSetWidget* card);
    void fileToolPath(int key, const PATH_INFO& path, const QString& text);
    void announceFirstTool(const STRUCT_BASE_PLATE_DATA& plate);
    // T6: the paper sensor read after the delay, if the machine is still a T6.
    void readFeedPaperLater();
    // Runs the request after the delay on a single-shot timer of the page
    // (object name "machineRequest"), so that it goes with the page.
    void startMachineRequest(std::function<void()> request);
    int m_machineRequestDelayMs = 1000;
    QString m_knifeName;                   // knife name of the tool in use ("cut_fine_blade", ...)

    // Form widgets (owned by their Qt parents).
    QStackedWidget* m_pStackedWidget = nullptr;
    QFrame* m_pMaterSetFrame = nullptr;
    QScrollArea* m_pMaterScrollArea = nullptr;
    Kalvo::KLFlowLayout* m_pMaterFlowLayout = nullptr;
    QButtonGroup* m_pMaterButtonGroup = nullptr;
    MakeIndicator* m_pIndicator = nullptr;
    QScrollArea* m_pCanvasScrollArea = nullptr;
    CanvasView* m_pCanvasView = nullptr;
    QScrollBar* m_pCanvasVBar = nullptr;
    QScrollBar* m_pCanvasHBar = nullptr;
    int m_vBarValue = 0;
    int m_hBarValue = 0;
    GridPreviewPage* m_pGridPreviewPage = nullptr;
    QFrame* m_pPlateStripFrame = nullptr;
    QScrollArea* m_pPlateScrollArea = nullptr;
    QHBoxLayout* m_pPlateStripLayout = nullptr;
    QButtonGroup* m_pPlateButtonGroup = nullptr;
    QScrollBar* m_pPlateScrollBar = nullptr;
    PlatePushButton* m_pAllPlatesPb = nullptr;
    bool m_bPlateBarSync = false;          // one strip bar is being set from the other
    QList<int> m_stripPending;             // mats whose plates the strip and grid still need
    int m_stripGeneration = 0;
    QMap<int, PlatePushButton*> m_platePbMap;
    QFrame* m_pScaleFrame = nullptr;
    QPushButton* m_pZoomOutPb = nullptr;
    QPushButton* m_pScalePb = nullptr;
    QPushButton* m_pZoomInPb = nullptr;
    QPushButton* m_pHiddenPb = nullptr;
    MakeHideElementListFrame* m_pHideElementFrame = nullptr;
    QLabel* m_pMatCountLabel = nullptr;
    QPushButton* m_pCountSubPb = nullptr;
    QLineEdit* m_pCountEdit = nullptr;
    QPushButton* m_pCountAddPb = nullptr;
    QLabel* m_pCountLabel = nullptr;
    QPushButton* m_pNextPb = nullptr;
    QTimer* m_pScrollTimer = nullptr;

    // Mats and page state.
    QMap<int, MaterSetWidget*> m_materSetMap;
    int m_curIndex = 1;                    // -1: no current mat
    int m_matCount = 0;
    int m_makeCount = 1;
    STRUCT_BASE_PLATE_DATA m_plateData;
    STRUCT_BASE_PLATE_DATA m_curPlateData;
    QRectF m_plateRect;
    QList<ELEMENT_INFO> m_hideElementList; // the primary copies as laid out, with their cards' records
    QMap<int, ELEMENT_INFO> m_elementInfoMap;
    MATER_INFO m_materInfo;
    MATER_INFO m_defaultMaterInfo;
    QMap<QString, QList<MATER_INFO> > m_materTypeMap;
    QList<MATER_INFO> m_materList;
    QList<MATER_INFO> m_materList2;
    QList<MATER_INFO> m_customMaterList;
    QList<QPair<QString, QString> > m_knifeSelectList;

    // Flags.
    bool m_bWaiting = false;
    bool m_bCutting = false;
    bool m_bNextPending = false;
    bool m_bReconnecting = false;
    bool m_bDisconnectedAtT6Start = false;
    bool m_bT7SignalsConnected = true;
    int m_makeStep = 0;

    // Dialogs and popups while they are open (each deletes itself on close).
    QPointer<QWidget> m_pTipDialog1;
    QPointer<QWidget> m_pTipDialog2;
    QPointer<QWidget> m_pWarnDialog;
    QPointer<QWidget> m_pCheckDialog;
    QPointer<MakeEditPlateWidget> m_pEditPlateWidget;
    QPointer<QWidget> m_pCenterPopup;
    QWidget* m_pCuttingMask = nullptr;     // made on first use, kept
    QPointer<QWidget> m_pWrongBladeWidget;
    QPointer<QWidget> m_pDisconnectDialog;
    QPointer<KLWarningWidget> m_pApplyPrompt;

    // Card drag.
    int m_scrollDirection = 1;             // 0 up, 1 none, 2 down
    const QMimeData* m_pDragMime = nullptr;

    // Usage events.
    QDateTime m_beginTime;
    QDateTime m_endTime;
    int m_cutSeconds = 0;
    int m_paintCount = 0;
    int m_toolCount = 0;
    QString m_projectId;
    QString m_firstEntry;

    // Copies built in batches.
    int m_applyBatchIndex = 0;
    int m_applyCardCount = 0;
    bool m_bApplying = false;              // a batch build runs: a second one waits its end
    // A make request built in steps: its groups, the one under way, the cards so far.
    QList<GroupBuild> m_groupBuilds;
    int m_groupBuildIndex = 0;
    int m_buildCardNumber = 0;
    bool m_bBuilding = false;
    void showPageWarning(QPointer<QWidget>& shown, const QString& title, const QString& text);
    void showNothingToCut();
    void showCutDataRefused();
    QPointer<QWidget> m_pNothingToCutWarning;
    QPointer<QWidget> m_pCutDataWarning;
    // Paths of the mat the T6 texts could not take: nothing of it is cut.
    bool m_bT6PathsRefused = false;
    bool m_bPressCalibrationAvailable = true;
    // The blade-pressure calibration was offered in this job: its further
    // mats start without asking again (a new cut step asks anew).
    bool m_bCalibrationOffered = false;
    int m_layoutGeneration = 0;            // new make data or a reset end a batch build
    QList<QPointer<QWidget> > m_retired;   // cards and plates still to delete
    bool m_bRetiring = false;

    // --- cut data (makepagewindow_cutdata.cpp, _cutdatat6.cpp, _scan.cpp) --
    // The inputs of a preparation, copied on the GUI thread.
    CutDataInput takeCutDataInput();
    // The builders read nothing of the page; any thread.
    CutDataResult buildCutData(const CutDataInput& input);
    CutDataResult buildCutDataT6(CutDataInput input);
    CutDataResult buildCutDataT7T8(CutDataInput input);
    CutDataResult buildScannedCutData(CutDataInput input);
    // Puts a result into the page's maps (GUI thread, outputs under m_dataMutex).
    void applyCutData(const CutDataResult& result);
    // Runs `build` on the pool; its result is applied and `done` called on
    // the GUI thread. False while a job runs.
    bool startCutDataJob(std::function<CutDataResult()> build, std::function<void()> done);
    void finishCutDataJob(const CutDataResult& result, const std::function<void()>& done);
    void waitForCutDataJob();
    // Applies the T6 path texts once made and starts a preparation that
    // waited for them; settle waits for them first.
    void finishT6Texts();
    void settleT6Texts();
    void startScannedCut();
    // The elements of a mat grouped by tool as the scanned job takes them:
    // key 0 pen paths, key 1 blade, foil and print-then-cut outlines.
    static QMap<int, QList<PATH_INFO> > scanToolPaths(const QMap<int, ELEMENT_INFO>& elements);

    // Cut data: the current mat's paths per tool pass (inputs), the frames or
    // packets and command counts per pass (outputs), the run's counters. The
    // pool jobs work on copies; results reach the maps on the GUI thread,
    // the outputs under m_dataMutex.
    QMutex m_dataMutex;
    QMap<int, QList<PATH_INFO> > m_toolPathMap;          // key 0 pen paths, other keys blade and foil
    QMap<QString, QStringList> m_penPathDataMap;         // pen colour name -> path texts
    QMap<QString, QStringList> m_foilBigPathDataMap;     // foil styles other than "FM", "FN"
    QMap<QString, QStringList> m_foilMidPathDataMap;     // "FN"
    QMap<QString, QStringList> m_foilMinPathDataMap;     // "FM"
    QHash<QString, QString> m_foilColorNameMap;          // pen colour name -> "color-name"
    QMap<QString, QString> m_cutPathDataMap;             // cut type -> joined path text
    QString m_allCutPathData;
    QStringList m_cutTypeList;                           // blade cut types in cutting order
    QMap<QString, QList<QByteArray> > m_penFrameMap;      // T6 frames, T7/T8 packets per pen colour
    QMap<QString, QList<QByteArray> > m_foilBigFrameMap;
    QMap<QString, QList<QByteArray> > m_foilMidFrameMap;
    QMap<QString, QList<QByteArray> > m_foilMinFrameMap;
    QMap<QString, QList<QByteArray> > m_cutPathPltDataMap; // per blade cut type
    QMap<QString, int> m_cmdCountMap;                    // pen colours and blade cut types
    QMap<QString, int> m_foilBigCmdCountMap;
    QMap<QString, int> m_foilMidCmdCountMap;
    QMap<QString, int> m_foilMinCmdCountMap;
    int m_totalCmdCount = 0;                             // T7/T8 commands of the job
    int m_doneCmdCount = 0;
    int m_totalRate = 0;                                 // T6: 100 per pass
    int m_doneRate = 0;
    int m_curToolRate = 0;
    int m_machineRate = 0;                               // T6: the machine's last percent of the pass
    QString m_curKnifeCode;
    QString m_curToolKey;                                // pen colour or cut type being cut
    bool m_bSendingData = false;                         // frames of the current pass are still going out
    bool m_bCutDataFailed = false;                       // the last preparation could not convert a pass
    std::atomic<bool> m_bReportCutContent{false};
    // Id and kind of the design resources put into the cut report since the
    // mat's material was picked; the previews may add to it from the pool.
    QList<QPair<QString, QString> > m_resourceReportList;
    QMutex m_resourceReportMutex;
    // The running preparation or scanned job; the destructor waits for it.
    QFuture<void> m_cutDataFuture;
    bool m_bCutDataRunning = false;
    bool m_bCutDataClearPending = false;            // a clear asked for while it ran
    // The T6 path texts being made on the pool: only the latest run's are
    // kept; a preparation asked for meanwhile starts once they are in.
    QFuture<void> m_t6TextsFuture;
    int m_t6TextsRun = 0;
    bool m_bT6TextsRunning = false;
    std::function<void()> m_applyT6Texts;
    std::function<void()> m_afterT6Texts;

    // Cut run: the send queue and the run's state.
    QList<QByteArray> m_sendDataList;
    QByteArray m_sendData;
    QByteArray m_lastSentData;
    QString m_sendKey;
    bool m_bPaused = false;
    // A T7 paused by its own key ("SSSPAUSE;"): only that key goes on.
    bool m_bMachinePaused = false;
    float m_cutLengthMm = 0.0f;
    float m_cutLength = 0.0f;
    float m_cutWidth = 0.0f;
    int m_cutTotal = 0;
    int m_cutCurrRate = 0;
    bool m_bFirstPacket = true;
    bool m_bHeadChecked = false;

    // --- the cut run (makepagewindow_cutrun.cpp and the _cut* files) -------
    // The run's dialogs use the page's members: m_pTipDialog1 the warning
    // dialog (MakeWarningWidgetT6), m_pCheckDialog the material-check mask and
    // m_pTipDialog2 the pause mask (CutLoadWidget), m_pWrongBladeWidget the
    // wrong-tool box; m_bWaiting is set while a job with prepared data is
    // under way, m_makeStep holds the step reached last.
    friend class TestMakePageCutRun;
    friend class TestMakePageCutStatus;
    friend class TestMakePageCutMats;
    friend class TestMakePageCutJob;
    friend class TestMakePageCutFlow;
    friend class BenchMakeCutRun;
public:
    // Waits of the run in milliseconds; tests shorten them.
    struct CutRunDelays
    {
        int hideLoading = 500;        // loading view after a preparation
        int reconnect = 1000;         // T6 status query and material again after a reconnect
        int nextAfterConnect = 200;   // the cut step entered once a machine is connected
        int penSwitch = 100;          // second tool-change code of a pen after a foil (T7)
        int jobEndSilence = 120000;   // no progress nor end after a job's last packet: the job ends
    };
    void setCutRunDelays(const CutRunDelays& delays) { m_cutRunDelays = delays; }
    CutRunDelays cutRunDelays() const { return m_cutRunDelays; }
    bool isAllCut() const { return m_bAllCut; }
private:
    // The pass kinds in sending order.
    enum class Pass { None, FoilMid, FoilBig, FoilMin, Pen, Blade };
    Pass nextPass() const;
    // Packets of the pass in progress not sent yet: what a pause can hold.
    bool passHasPacketsLeft();
    // The page's pause: the pump holds; the steps are told.
    void holdPackets();
    // The packets map of a pass kind, and the key its next pass sends.
    QMap<QString, QList<QByteArray> >* passPackets(Pass pass);
    QString passKey(Pass pass) const;
    // sig_switchTool and the preview of the pass about to be cut.
    void announcePass(Pass pass);
    void firstStart();
    void reenterStart();
    void onCutDataReady();
    void startNextToolPass(bool alignBlade);
    // One packet of the pass under `key`; false when nothing went out.
    bool sendStep(Pass pass, const QString& key, bool firstT6Send = false);
    void closePassProgress();
    // Marks the current card cut; true when every card is.
    bool markCurrentCardCut();
    void finishJobOfMats(bool paperOut);
    // The next card that is not cut after the current one, wrapping; -1 when none.
    int nextUncutIndex() const;
    // Makes the next uncut card current, shown and scrolled to, the wait
    // ended; null when every card is cut.
    MaterSetWidget* goToNextUncutCard(bool uncheckOthers);
    // The next uncut card made current; its tip and options show while it
    // has no material, and the main page learns its material. False when
    // every card is cut.
    bool offerNextUncutCard(bool uncheckOthers);
    // The mat check asked again after a paper warning: the main page's make
    // view back to its check step, masks and popups closed.
    void checkMatAgain();
    // The main page learns the current card's material, foils, mat and print flag.
    void announceCardMaterial(MaterSetWidget* card, const MATER_INFO& material);
    // The card takes a material again: its tip and options show, every card
    // takes drops, its mirror tip shows.
    void reopenCard(MaterSetWidget* card);
    // The card at m_curIndex becomes current and shows on the mat view.
    void selectCurrentCard(bool uncheckOthers);
    void showSelectedCard(MaterSetWidget* card);
    void chooseMaterialAgain(MaterSetWidget* card, bool later);
    QWidget* popupParent() const;
    class MakeWarningWidgetT6* openWarning(const QString& title, const QString& content, int width, int height);
    // A warning of a fault of the run: it stays until the user acts; while it
    // is open no machine answer closes it or starts a job. `confirmed` runs
    // on its first button, before it closes.
    class MakeWarningWidgetT6* openFaultWarning(const QString& title, const QString& content, int height,
                                                std::function<void()> confirmed);
    bool isFaultWarningOpen() const;
    // The job failed: nothing more of it goes out, its packets are dropped
    // (a new start sends it whole from its first packet), the tools it used
    // are offered again and the watch for its end stops.
    void endFailedJob();
    // A failed job with its warning: the mat goes out and, on a T7, the
    // warning's confirm asks for the mat check again.
    void failJob(const QString& content);
    // A tool setting outside its range: the job ends with a word, the
    // machine is sent nothing of it.
    void refuseSetting(const QString& what, const cutrun::BoundedValue& value);
    // The watch for the machine's end of a job whose last packet went out:
    // progress starts it again, a pause holds it, an end stops it.
    void watchJobEnd();
    void noteJobProgress();
    void holdJobEndWatch(bool hold);
    void stopJobEndWatch();
    void onJobSilent();
    QString usableSizeText(const STRUCT_BASE_PLATE_DATA& plate) const;
    void showMatLengthWarning(MaterSetWidget* card, bool fromError);
    void showCheckMask(bool pageView);
    void closeCheckMask();
    void closePauseMask();
    void closeWarning();
    void showUnrecognisedBladePrompt();
    void closePadSetting();
    int feedLength() const;

    CutRunDelays m_cutRunDelays;
    bool m_bAllCut = false;               // every mat card has been cut
    bool m_bFirstRatePending = false;     // T7/T8: the end of the current pass is still to come
    bool m_bSkipBladeCheck = false;       // T6: cut on with a blade the machine did not recognise
    bool m_bPacketInFlight = false;       // a packet waits for its acknowledgement
    QPointer<QWidget> m_pFaultWarning;    // the open fault warning, see openFaultWarning
    QTimer* m_pJobEndWatch = nullptr;     // made on first use
    bool m_bJobEndWatched = false;        // the job's last packet went out, its end is awaited
    QList<KNIFE_INFO> m_jobKnifeSelectList; // the tools as the running job started with them
    bool m_bJobKnivesHeld = false;

    // --- previews (makepagewindow_preview.cpp) -----------------------------
    QString m_curToolType;
    QTimer* m_pCutImageTimer = nullptr;                  // flips the preview every second
    QImage m_cutImages[2];                               // plain and highlighted preview
    int m_cutImageShown = 0;
    int m_cutImageSerial = 0;                            // a newer preview wins over an older one
    QList<QFuture<void> > m_cutImageJobs;                // renders still running; the destructor waits
    bool m_bPcCenterLine = false;
};
