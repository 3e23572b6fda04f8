#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The pop-up shown when another machine is plugged in beside the one in use:
// names both and lets the user switch (over USB or HID, read from the new
// machine's name) or stay. It only reports the choice; the receiver closes it.
class NewDeviceTipsView : public QWidget
{
    Q_OBJECT
public:
    explicit NewDeviceTipsView(QWidget* parent = nullptr);

    void setDeviceNames(const QString& currentName, const QString& newName);
    void moveToCenter();

    QLabel* currentDeviceLabel() const { return m_labCurrentDevice; }
    QLabel* newDeviceLabel() const { return m_labNewDevice; }
    QPushButton* okButton() const { return m_btnOK; }
    QPushButton* cancelButton() const { return m_btnCancel; }
    QPushButton* closeButton() const { return m_btnClose; }

signals:
    void changeToUSB();
    void changeToHID();
    void sig_close();

private slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();
    void on_btnClose_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_labCurrentDevice = nullptr;
    QLabel* m_labNewDevice = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnClose = nullptr;
};
