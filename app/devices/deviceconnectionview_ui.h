#pragma once

#include <QString>
#include <QVector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace Ui {

// The device connection page's form: a fixed-width left stack (connected
// machine or none), a right stack of seven pages (searching, search failed,
// USB and Bluetooth connection failed, found machines, Bluetooth off) and a
// close button. Every object carries its object name; the page's slots are
// bound to them by name.
class DeviceConnectionView
{
public:
    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* widgetMain = nullptr;
    QStackedWidget* stkMainLeft = nullptr;
    QStackedWidget* stkMainRight = nullptr;
    QPushButton* btnClose = nullptr;

    // Left stack.
    QWidget* pageConnectedDevice = nullptr;
    QWidget* pageNoDevice = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* labDevicePic = nullptr;
    QWidget* widgetModel = nullptr;
    QWidget* widgetMacAddr = nullptr;
    QWidget* widgetBleVer = nullptr;
    QWidget* widgetFirmwareVer = nullptr;
    QWidget* widgetCode = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_11 = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* label_9 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* labDeviceName = nullptr;
    QLabel* labDeviceMac = nullptr;
    QLabel* labDeviceBleVer = nullptr;
    QLabel* labDeviceFirmwareVer = nullptr;
    QLabel* labDeviceSN = nullptr;
    QPushButton* btnDisconnect = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label = nullptr;

    // Right stack.
    QWidget* pageSearching = nullptr;
    QWidget* pageSearchFailed = nullptr;
    QWidget* pageConnectUSBFailed = nullptr;
    QWidget* pageConnectBluetoothFailed = nullptr;
    QWidget* pageDevicesList = nullptr;
    QWidget* pageBthNotOpenWin = nullptr;
    QWidget* pageBthNotOpenMac = nullptr;
    QVBoxLayout* verticalLayout_8 = nullptr;
    QVBoxLayout* verticalLayout_10 = nullptr;
    QVBoxLayout* verticalLayout_12 = nullptr;
    QVBoxLayout* verticalLayout_14 = nullptr;
    QVBoxLayout* verticalLayout_19 = nullptr;
    QVBoxLayout* verticalLayoutSearchFailed = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* labSearchingGif = nullptr;
    QLabel* labSearchingTips = nullptr;
    QLabel* label_35 = nullptr;
    QWidget* widgetSearchFailed = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QScrollArea* scrollArea_2 = nullptr;
    QWidget* scrollAreaWidgetContents_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* labSearchFailedContactUS = nullptr;
    QLabel* labConnectUSBFailedContactUS = nullptr;
    QLabel* labUSBNotAnswering = nullptr;   // the wired machine answered no protocol
    QLabel* labConnectBthFailedContactUS = nullptr;
    QLabel* label_17 = nullptr;
    QLabel* label_18 = nullptr;
    QWidget* widgetDeviceList = nullptr;
    QLabel* labNotOpenWin = nullptr;
    QLabel* labNotOpenMac = nullptr;
    QPushButton* btnSearchAgainSearchFailed = nullptr;
    QPushButton* btnSearchAgainUSBFailed = nullptr;
    QPushButton* btnSearchAgainBluetoothFailed = nullptr;
    QPushButton* btnSearchAgainList = nullptr;
    QPushButton* btnSearchAgainWin = nullptr;
    QPushButton* btnSearchAgainMac = nullptr;

    // The seven help links.
    QLabel* label_50 = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* label_48 = nullptr;
    QLabel* label_49 = nullptr;
    QLabel* noDeviceCanConect = nullptr;
    QLabel* noDeviceCanConect_2 = nullptr;
    QLabel* label_4 = nullptr;

    // The eleven advice rows.
    QHBoxLayout* hboxSearchPowerOnDevice = nullptr;
    QHBoxLayout* hboxSearchUSBConnection = nullptr;
    QHBoxLayout* hboxSearchPowerOnBth = nullptr;
    QHBoxLayout* hboxSearchDeviceNearby = nullptr;
    QHBoxLayout* hboxSearchSystemRight = nullptr;
    QHBoxLayout* hboxUSBFailedPowerOn = nullptr;
    QHBoxLayout* hboxUSBFailedConnection = nullptr;
    QHBoxLayout* hboxBtnFailedPowerOn = nullptr;
    QHBoxLayout* hboxBtnFailedTurnOn = nullptr;
    QHBoxLayout* hboxBtnFailedNearby = nullptr;
    QHBoxLayout* hboxBtnFailedSystemRight = nullptr;

private:
    struct Text
    {
        QWidget* widget;
        const char* key;
    };
    // Widgets whose text (label, button) or tool tip comes from a key.
    QVector<Text> m_texts;
    QVector<Text> m_toolTips;
    QVector<QWidget*> m_emptied;
};

}
