#pragma once

#include "kldevicedata.h"
#include <QMovie>
#include <QPointer>
#include <QWidget>

class QLabel;

// One row of the device list: the machine's display name and a state icon
// (idle, a loading animation while connecting, connected).
class DeviceListItemView : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceListItemView(QWidget* parent = nullptr);

    void setDeviceData(const Kalvo::KL_DEVICE_DATA& device);
    Kalvo::KL_DEVICE_DATA deviceData() const { return m_device; }
    // A newly selected row with notify starts connecting.
    void setSelected(bool selected, bool notify);
    bool isSelected() const { return m_selected; }
    void setConnectionStatus(int status);
    int connectionStatus() const { return m_status; }
    void startConnect();

    QLabel* nameLabel() const { return m_labDeviceNumber; }
    QLabel* doingLabel() const { return m_labConnectionDoing; }
    QLabel* successLabel() const { return m_labConnectionSuccess; }
    QLabel* noneLabel() const { return m_labConnectionNone; }
    QMovie* loadingMovie() const { return m_movie; }

signals:
    void doDeviceConnection(Kalvo::KL_DEVICE_DATA data);

private:
    void showStateIcon(int status);

    Kalvo::KL_DEVICE_DATA m_device;
    bool m_selected = false;
    int m_status = 0;
    QPointer<QMovie> m_movie;
    QLabel* m_labDeviceNumber = nullptr;
    QLabel* m_labConnectionDoing = nullptr;
    QLabel* m_labConnectionSuccess = nullptr;
    QLabel* m_labConnectionNone = nullptr;
};
