#pragma once

// The blade-pressure calibration bridge, one class in one file per concern:
//   calibridge.cpp        properties, connections, device reports, dialogs, invokables
//   calibridge_cuts.cpp   mat checks, the nine-square test cut, the alignment frame, saved offsets

#include "frameworkdata.h"
#include "kldevicedata.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// The QML calibration page's way into the program ("CailBridge"): the T8
// blade-pressure test cut of nine squares, the saved pressure offset per
// material and the alignment frame cut around a mat's usable area. One per
// run, made by the QML sub-window host. GUI thread.
class CaliBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentLocale READ currentLocale WRITE setCurrentLocale NOTIFY currentLocaleChanged)
    Q_PROPERTY(QString subplateCode READ subplateCode WRITE setSubplateCode NOTIFY subplateCodeChanged)
    Q_PROPERTY(QStringList operateList READ operateList WRITE setOperateList NOTIFY operateListChanged)
    Q_PROPERTY(QVariant selectIndex READ selectIndex WRITE setSelectIndex NOTIFY selectIndexChanged)
    Q_PROPERTY(bool inMake READ inMake WRITE setInMake NOTIFY inMakeChanged)
    Q_PROPERTY(bool canNext READ canNext WRITE setCanNext NOTIFY canNextChanged)
    Q_PROPERTY(bool chcekingLoad READ chcekingLoad WRITE setChcekingLoad NOTIFY chcekingLoadChanged)
    Q_PROPERTY(bool login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(bool isAlign READ isAlign WRITE writeIsAlign NOTIFY isAlignChanged)
    // A machine is connected: the page's Start waits for one.
    Q_PROPERTY(bool deviceConnected READ deviceConnected NOTIFY deviceConnectedChanged)

public:
    // The record of the material of the last test cut.
    struct CalibrationMaterial
    {
        int materialTypeId = 0;
        int materialId = 0;
        QString localizedName;
        int savedOffset = 0;
    };

    explicit CaliBridge(QObject* parent = nullptr);
    ~CaliBridge() override;

    // Writers signal a change only; setCanNext(false) always signals.
    QString currentLocale() const { return m_currentLocale; }
    Q_INVOKABLE void setCurrentLocale(const QString& locale);
    QString subplateCode() const { return m_subplateCode; }
    Q_INVOKABLE void setSubplateCode(const QString& code);
    QStringList operateList() const { return m_operateList; }
    Q_INVOKABLE void setOperateList(const QStringList& list);
    QVariant selectIndex() const { return m_selectIndex; }
    Q_INVOKABLE void setSelectIndex(const QVariant& index);
    bool inMake() const { return m_inMake; }
    Q_INVOKABLE void setInMake(bool inMake);
    bool canNext() const { return m_canNext; }
    Q_INVOKABLE void setCanNext(bool canNext);
    bool chcekingLoad() const { return m_chcekingLoad; }
    void setChcekingLoad(bool checking);
    bool login() const { return m_login; }
    void setLogin(bool login);
    bool isAlign() const { return m_isAlign; }
    bool deviceConnected() const;
    // The QML write: stores and signals only a change.
    void writeIsAlign(bool align);
    void setIsAlign(bool align);
    Q_INVOKABLE void setAlignPlate(const STRUCT_BASE_PLATE_DATA& plate);

    // The device connections while the calibration window is shown; each is
    // made once however often this is called.
    Q_INVOKABLE void initConnect();
    // Drops those connections and clears the run's flags without signals.
    Q_INVOKABLE void resetState();

    // Saved offset of a material; 0 when none.
    Q_INVOKABLE int load_cutPress(int materialTypeId, int materialId) const;

    // What the bridge holds, for its host and tests.
    const QStringList& testPaths() const { return m_testPaths; }
    const QMap<int, int>& squareOffsets() const { return m_squareOffsets; }
    const CalibrationMaterial& calibrationMaterial() const { return m_material; }
    const STRUCT_BASE_PLATE_DATA& plate() const { return m_plate; }
    double usableLength() const { return m_usableLength; }
    bool cutFinished() const { return m_cutFinished; }
    int commandCount() const { return m_commandCount; }
    int pendingPackets() const { return m_packets.size(); }
    // Every pressure handed to the machine, oldest first.
    const QList<qint64>& sentPressures() const { return m_sentPressures; }
    // The built-in pattern of nine 1000-unit squares, row by row.
    static QString testPattern();
    // The alignment rectangle's path text for a usable area in cm.
    static QString alignPathText(double widthCm, double heightCm);
    // The same without overflow, for a default plus an offset.
    static qint64 boundedPressure(qint64 pressure, int minimum, int maximum);
    // Whether a pressure fits the machine's pressure field.
    static bool pressureFits(qint64 pressure);
    // Bursts of connection reports are dropped within this time.
    static constexpr int kConnectionBurstMs = 1000;
    // Custom-material files beyond this size are not read.
    static constexpr qint64 kMaxCustomFileBytes = 8LL * 1024 * 1024;
    // The custom-material entries of a file are capped at this count.
    static constexpr int kMaxCustomMaterials = 10000;

    Q_INVOKABLE void sendToCanvas(QString data);
    Q_INVOKABLE void start_cut(QVariant data);
    Q_INVOKABLE void start_Aligncut(QVariant data);
    Q_INVOKABLE void save_cutPress(int index);
    Q_INVOKABLE void checkedPlate(bool makeFromAlign = false);
    Q_INVOKABLE void uploadPlate();
    Q_INVOKABLE void showExitCalibration();
    Q_INVOKABLE void closeCalibrationWindow();
    Q_INVOKABLE void showToast(QString content, int type);
    Q_INVOKABLE void openHelpCenter();
    Q_INVOKABLE void returnMake(bool finish = false);
    Q_INVOKABLE void onQmlHeightChanged(int newHeight);
    Q_INVOKABLE void returnPadSetting();
    Q_INVOKABLE void initAlign();
    Q_INVOKABLE void cutStop();
    Q_INVOKABLE void checkDeviceConnectInAlign(bool makeFromAlign = false);
    Q_INVOKABLE QVariant getLocalCustomMaterials();
    // The program's own material groups when no service is set up; else none.
    Q_INVOKABLE QVariant builtInMaterialGroups() const;

signals:
    void currentLocaleChanged();
    void subplateCodeChanged();
    void operateListChanged();
    void selectIndexChanged();
    void recvFromCali(QString id, QString data);
    void inMakeChanged();
    void canNextChanged(bool canNext);
    void chcekingLoadChanged();
    void caliFnish();
    void canStartCalirate(bool state);
    void loginChanged();
    void disconnectOnCuting();
    void connectOnCuting();
    void qmlHeightChanged(int newHeight);
    void isAlignChanged();
    void closeFromAlign();
    void enterAlignPre();
    void deviceConnectedChanged();

public slots:
    void slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive = false,
                                  bool isAutoConnect = true);
    void slot_readyPaperSuccess(QString error);
    void slot_cutCurrRate(int value, bool bDefault = false);
    void sendNextCali();

private:
    friend struct CalibrationReplyFuzz;
    void showConnectWarnView();
    void showConectIncompatible(const Kalvo::KL_DEVICE_DATA& device, bool connected);
    // A modal two-button dialog over the main window's frame; 1 left, 2 right, 0 closed.
    int runDialog(const QString& title, const QString& content, const QString& left, const QString& right);
    QWidget* dialogHost() const;
    void readGeneralMat();
    // Says that a pressure does not fit the machine; nothing is sent.
    void refusePressure(qint64 pressure);
    static QString settingsPath();

    QString m_currentLocale;
    QString m_subplateCode = QStringLiteral("GeneralBasePlate");
    QStringList m_operateList{QStringLiteral("_ct_jc")};
    QVariant m_selectIndex;
    bool m_inMake = false;
    bool m_canNext = false;
    bool m_chcekingLoad = false;
    bool m_login = false;
    bool m_isAlign = false;

    QStringList m_testPaths;
    QMap<int, int> m_squareOffsets;
    int m_commandCount = 0;
    QList<QByteArray> m_packets;
    CalibrationMaterial m_material;
    double m_usableLength = 0.0;
    bool m_cutFinished = false;
    STRUCT_BASE_PLATE_DATA m_plate;
    QList<QMetaObject::Connection> m_connections;
    QList<qint64> m_sentPressures;
};
