#pragma once

#include "kldevicedata.h"
#include <QPixmap>
#include <QPushButton>
#include <QString>

class QLabel;

// One model of the machine-series picker: its picture and model code in a
// large checkable button; the picture is fetched from the series' address,
// the built-in picture of its series standing in when that fails.
class DevicePushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DevicePushButton(QWidget* parent = nullptr);
    ~DevicePushButton() override;

    void setPixmapAndName(const QString& name, const QPixmap& pixmap);
    // Shows the record's model code and starts fetching its picture.
    void setDeviceData(const Kalvo::KL_DEVICE_DATA& record);
    // The framework's record of the shown model code when it knows one,
    // else the button's own record.
    Kalvo::KL_DEVICE_DATA resolveDeviceData();
    void downloadThumbnail(const QString& url);

    // The built-in picture of a series ("Crafter Notch Plus" for one outside
    // the known series).
    static QString builtInPicture(const QString& series);
    // The series of the three families and of the N8 label machine, whose
    // framework records the picker may show.
    static bool isKnownSeries(const QString& series);

    // For tests.
    QLabel* imageLabel() const { return m_imageLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QString name() const { return m_name; }
    Kalvo::KL_DEVICE_DATA deviceData() const { return m_device; }

private:
    void showPicture(const QPixmap& pixmap);

    QLabel* m_imageLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QString m_name;
    Kalvo::KL_DEVICE_DATA m_device;
};
