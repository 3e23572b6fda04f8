#pragma once

// The machine calibration wizard, one class in one file per concern:
//   klmachinecalibration.cpp             construction, title bar, navigation, sizes
//   klmachinecalibration_pages.cpp       the pages, the disconnect and support popups
//   klmachinecalibration_runs.cpp        the runs per kind: device requests and replies
//   klmachinecalibration_interrupts.cpp  status faults, error words, connection changes
//   klmachinecalibration_pattern.cpp     the printed sheet, printing, the T7 cut job

#include "calibrationtypes.h"
#include "klcalibrawarningwidget.h"
#include "makewarningwidgett6.h"

#include "frameworkdata.h"
#include "kldevicedata.h"

#include <QByteArray>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QMap>
#include <QPageSize>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QVector>

#include <QButtonGroup>
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

// The step-by-step calibration of a T6 (blade offset; pen and camera) or a
// T7 machine (print-then-cut offsets): a card over the main window whose
// pages lead the user from printing the sheet to the result the machine
// keeps. GUI thread; the host creates it, shows it and answers its signals.
class KLMachineCalibration : public QFrame
{
    Q_OBJECT
public:
    // Delays and polls of the runs; tests shorten them.
    struct Timings
    {
        int matRequestDelayMs = 1000;   // mat page shown -> first feed or mat request
        int startDelayMs = 100;         // start pressed -> head selection or mark scan
        int pollIntervalMs = 1000;      // camera calibration status poll
        int pollLimit = 15;             // polls before the camera calibration fails
        int offsetWaitMs = 200;         // T7 offsets written -> the check square's cut
    };

    KLMachineCalibration(QWidget* parent, int kind);
    ~KLMachineCalibration() override;

    void setTitleByType(int kind);
    void setDeviceData(Kalvo::KL_DEVICE_DATA device);
    void setTimings(const Timings& timings) { m_timings = timings; }
    const Timings& timings() const { return m_timings; }

    void showCheckingOverlay();
    void hideCheckingOverlay();

    // The popups.
    void showDisconnectWarning();
    bool checkDeviceSupported();

    // The sheet (klmachinecalibration_pattern.cpp).
    void drawPcImage();
    void showPrint();

    // What the wizard shows and holds, for its host and tests.
    int calibrationKind() const { return m_calibrationKind; }
    QFrame* mainFrame() const { return m_mainFrame; }
    QFrame* titleFrame() const { return m_titleFrame; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QPushButton* backButton() const { return m_backButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QStackedWidget* outerStack() const { return m_outerStack; }
    QStackedWidget* bladeStack() const { return m_bladeStack; }
    QStackedWidget* penStack() const { return m_penStack; }
    QLabel* printDescLabel() const { return m_printDescLabel; }
    QPushButton* printButton() const { return m_printButton; }
    QPushButton* printedButton() const { return m_printedButton; }
    QLabel* printImageLabel() const { return m_printImageLabel; }
    QLabel* calibratingImageLabel() const { return m_calibratingImageLabel; }
    QLabel* calibratingTitleLabel() const { return m_calibratingTitleLabel; }
    QLabel* calibratingHintLabel() const { return m_calibratingHintLabel; }
    QComboBox* letterChooser() const { return m_letterChooser; }
    QComboBox* numberChooser() const { return m_numberChooser; }
    QList<QComboBox*> choosers() const { return m_choosers; }
    QPushButton* resultButton() const { return m_resultButton; }
    QPushButton* checkOkButton() const { return m_checkOkButton; }
    QButtonGroup* checkButtonGroup() const { return m_checkButtonGroup; }
    QFrame* checkingOverlay() const { return m_checkingOverlay; }
    KLCalibraWarningWidget* currentPopup() const { return m_currentPopup; }
    MakeWarningWidgetT6* errorPopup() const { return m_errorPopup; }
    const QPixmap& printImage() const { return m_printImage; }
    const QPainterPath& linePath() const { return m_linePath; }
    const QPainterPath& squarePath() const { return m_squarePath; }
    const QList<QByteArray>& pendingPackets() const { return m_pendingPackets; }
    const STRUCT_PAPER_DATA& paper() const { return m_paper; }
    const STRUCT_BASE_PLATE_DATA& plate() const { return m_plate; }
    float feedLength() const { return m_feedLength; }
    bool printed() const { return m_printed; }
    bool offsetChosen() const { return m_offsetChosen; }
    bool bladeMissing() const { return m_bladeMissing; }
    bool disconnectPopupShown() const { return m_disconnectPopupShown; }
    int checkChoice() const { return m_checkChoice; }
    int pollCount() const { return m_pollCount; }
    const QList<double>& letterOffsets() const { return m_letterOffsets; }
    const QList<double>& numberOffsets() const { return m_numberOffsets; }
    const Kalvo::KL_DEVICE_DATA& deviceData() const { return m_deviceData; }
    // The machine values the wizard handed on, oldest first: "radius",
    // "offsetX", "offsetY" with the value sent.
    const QList<QPair<QString, qint64>>& sentValues() const { return m_sentValues; }
    // The blade radius field of the machine.
    static constexpr qint64 kRadiusMax = 65535;

    // The T6 cut file of the text: its header frame, then data frames of
    // `chunk` bytes indexed 2, 3 ... 255, 2 ..., the last one 0.
    static QList<QByteArray> t6FileFrames(const QString& text, int chunk);
    // The T7 job of plotter text: framed by "CMD_IN;" and "!PG;", a final
    // pen-down followed by a pen-up to its point; itemCount gets the items
    // of the text as given.
    static QString t7JobText(const QString& plt, int* itemCount);
    // The mark-zero offset to send for a machine report and a chosen offset
    // in mm; false when either leaves the machine's 16-bit field.
    static bool markOffsetField(qint64 reported, double chosenMm, int* sent);
    static constexpr qint64 kMarkOffsetMin = -32768;
    static constexpr qint64 kMarkOffsetMax = 65535;
    // Scan points beyond this (plotter units, about 25 m) are no marks of a sheet.
    static constexpr double kMaxScanCoordinate = 1.0e6;
    // The sheet placement in plotter units: x, y, width and length.
    QVector<int> sheetPlacement() const;
    // The usable mat size in centimetres as the popups show it ("29.50*30.00cm").
    QString usableMatText() const;

    // Pixel scale of the sheet per pattern unit.
    static constexpr double kBladeSheetScale = 3.527336860670194;
    static constexpr double kT7SheetScale = 4.0;
    // Pattern units per centimetre, plotter units per pattern unit.
    static constexpr double kPointsPerCm = 28.35;
    static constexpr double kPlotterPerPoint = 14.109347442680775;

signals:
    void sig_showDeviceConnectView();
    void sig_exitCalibra();
    void sig_returnSettingView();
    void sig_calibraFromMake();

public slots:
    void showExitWarnView();
    void slot_printedBtnClicked();
    void slot_sendPrintBtnClicked();
    void slot_KBNextBtnClicked();
    void slot_resultChanged(int index);
    void slot_KBOkBtnClicked();
    void slot_KBReCalibraBtnClicked();
    void slot_KBFinishBtnClicked();
    void clearToPrint();
    void slot_PCNextBtnClicked();
    void slot_PCReCalibraBtnClicked();
    void slot_PCFinishBtnClicked();
    void slot_returnBtnClicked();
    void slot_returnClicked();
    void slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive = false);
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
    void slot_cuttingStatus(int status, int errorCode = 0);
    void slot_feedPaperStatus(bool success);
    void slot_eccentricToolRadius(int radiusValue);
    void slot_setEccentricToolRadiusSuccess(bool success);
    void slot_cameraCalibrationSuccess(bool success);
    void slot_readCalibraStatus(bool success);
    void slot_pauseCutting();
    void slot_continueCutting();
    void initT7PcData(QPainterPath path);
    // Ends a T7 run that cannot go on: nothing more is sent, the mat comes
    // out, the guide page shows and a popup says why.
    void stopT7Run(const QString& reason);
    void slot_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void slot_cutCurrRate(int value, bool bDefault = false);
    void slot_uploadFinish();
    void slot_cancelFinish();
    void slot_getMachineOffest(QMap<QString, int> info);
    void slot_errorT7(QString error);
    void slot_accessPrint();

    friend struct CalibrationReplyFuzz;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction and navigation (klmachinecalibration.cpp).
    void initUi();
    void connectDevice();
    QWidget* popupHost() const;
    QWidget* windowHost() const;
    // A popup over the main window's frame, sized to it, shown, held as current.
    KLCalibraWarningWidget* raisePopup(QWidget* host, const QString& title, const QString& content,
                                       const QString& firstButton, int minWidth, int minHeight);
    void closeCurrentPopup();
    void setTitleVisible(bool visible);
    void onBladeStackChanged(int index);
    void resetPrintPage();
    void ejectSheet();
    int completionIndex() const;
    QString expectedSeries() const;
    bool currentConnected() const;

    // Pages (klmachinecalibration_pages.cpp).
    QFrame* initPrintPage();
    QFrame* initKBGuidePage();
    QFrame* initKBGuidePageT7();
    QFrame* initPCGuidePage();
    QFrame* initKBPlatePage();
    QFrame* initPCPlatePage();
    QFrame* initKBStartPage();
    QFrame* initKBCalibratingPage();
    QFrame* initPCCalibratingPage();
    QFrame* initKBResultPage();
    QFrame* initKBCheckResultPage();
    QFrame* initKBFinishPage();
    QFrame* initPCFinishPage();
    QFrame* guidePage(const QString& leftPicture, const QString& leftText, const QString& rightPicture,
                      const QString& rightText, const char* nextSlot);
    QFrame* platePage(const QString& leftPicture);
    QFrame* finishPage(bool penStack);
    QComboBox* createResultComboBox(const QFont& font, QWidget* parent, bool letters);
    QComboBox* createChooser(const QFont& font, QWidget* parent, const QString& placeholder);
    void updateResultBtnState();
    void onCheckOk();

    // Runs (klmachinecalibration_runs.cpp).
    void goToMatStep();
    void startCalibrationCut();
    void buildT6CutFile();
    void startCutSequence();
    void readFeedSwitchLater();
    void onMaterialChecking(bool state);
    void onPollTick();
    void sendNextPacket();
    void showRadiusRangeError();

    // Interruptions (klmachinecalibration_interrupts.cpp).
    void restartFromPrintStep();
    void onConnectionViewClosed();
    void showCameraFailure();

    // The sheet (klmachinecalibration_pattern.cpp).
    void drawBladeSheet(class QPainter& painter, double w, double h, double l, double t, double r, double b);
    void drawT7Sheet(class QPainter& painter, double w, double h, double l, double t, double r, double b);
    void onPrintFinished(bool success);

    QFrame* m_mainFrame = nullptr;
    QFrame* m_titleFrame = nullptr;
    QPushButton* m_backButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
    QStackedWidget* m_outerStack = nullptr;
    QStackedWidget* m_bladeStack = nullptr;
    QStackedWidget* m_penStack = nullptr;
    QLabel* m_printDescLabel = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_printedButton = nullptr;
    QLabel* m_printImageLabel = nullptr;
    QLabel* m_calibratingImageLabel = nullptr;
    QLabel* m_calibratingTitleLabel = nullptr;
    QLabel* m_calibratingHintLabel = nullptr;
    QComboBox* m_letterChooser = nullptr;
    QComboBox* m_numberChooser = nullptr;
    QList<QComboBox*> m_choosers;
    QLabel* m_placeholderLabel = nullptr;
    QPushButton* m_resultButton = nullptr;
    QPushButton* m_checkOkButton = nullptr;
    QPointer<KLCalibraWarningWidget> m_currentPopup;
    QFrame* m_checkingOverlay = nullptr;
    QList<QByteArray> m_pendingPackets;
    QPixmap m_printImage;
    QPageSize m_printPageSize{QPageSize::A4};
    int m_calibrationKind = 0;
    float m_feedLength = 0.0f;
    STRUCT_BASE_PLATE_DATA m_plate;
    STRUCT_PAPER_DATA m_paper;
    QPainterPath m_linePath;
    bool m_printed = false;
    // Closed and waiting for its deletion: delayed machine words are dropped.
    bool m_closed = false;
    QMap<int, float> m_radiusOffsets;
    int m_eccentricRadius = 0;
    QTimer* m_pollTimer = nullptr;
    int m_pollCount = 0;
    Kalvo::KL_DEVICE_DATA m_deviceData;
    bool m_disconnectPopupShown = false;
    bool m_bladeMissing = false;
    QPainterPath m_squarePath;
    bool m_offsetChosen = false;
    int m_checkChoice = -1;
    QVector<QPointF> m_destPoints;
    QVector<QPointF> m_sourcePoints;
    QList<double> m_letterOffsets;
    QList<double> m_numberOffsets;
    QMap<QString, int> m_machineOffsets;
    QPointer<QButtonGroup> m_checkButtonGroup;
    QPointer<MakeWarningWidgetT6> m_errorPopup;
    Timings m_timings;
    QList<QPair<QString, qint64>> m_sentValues;
};
