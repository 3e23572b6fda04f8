#pragma once

#include "devicecommon.h"
#include "devicelistitemview.h"
#include "kldevicedata.h"
#include <QHash>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

class GradientDelegate;
class QListWidget;
class QListWidgetItem;

// The machines a search found, one row per machine (display name, both
// identifiers and MAC address make the key). A click selects a row and asks
// the page to connect its machine; the page reports the outcome back.
class DeviceListView : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceListView(QWidget* parent = nullptr);

    // Row key: display name, first and second identifier (unsigned decimal),
    // MAC address, without separators.
    static QString deviceKey(const Kalvo::KL_DEVICE_DATA& device);

    void addDevice(const Kalvo::KL_DEVICE_DATA& device);
    // Marks the row of the machine (a wired one is found by its link and port
    // also after a rename); every other row shows not connected.
    void setItemConnectionStatus(const Kalvo::KL_DEVICE_DATA& device, CONNECTION_STATUS status);
    // The row of the wired machine at that port takes the name the machine
    // goes by once it said what it is, so one machine has one name.
    void renameWiredDevice(const Kalvo::KL_DEVICE_DATA& device);
    void clear();
    void clearSelection();
    bool isEmpty() const;

    QListWidget* listWidget() const { return m_listWidgetMain; }
    GradientDelegate* delegate() const { return m_delegate; }
    QPropertyAnimation* highlightAnimation() const { return m_animation; }
    DeviceListItemView* rowView(const QString& key) const { return m_views.value(key); }
    QListWidgetItem* rowItem(const QString& key) const { return m_items.value(key); }

signals:
    void doDeviceConnection(Kalvo::KL_DEVICE_DATA data);

private:
    void onItemClicked(QListWidgetItem* item);
    // Key of the wired row at the device's link and port, empty when none.
    QString wiredRowAt(const Kalvo::KL_DEVICE_DATA& device) const;
    void updateHighlight();

    QListWidget* m_listWidgetMain = nullptr;
    GradientDelegate* m_delegate = nullptr;
    QPointer<QPropertyAnimation> m_animation;
    QHash<QString, QPointer<DeviceListItemView>> m_views;
    QHash<QString, QListWidgetItem*> m_items;
};
