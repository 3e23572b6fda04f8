#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

// The rounded pop-up that asks what to do when the machine situation changes
// while the make page is open: disconnect, change to another machine, or a
// newly connected machine that does not match. Each button closes the view or
// emits a signal; the caller acts and closes it. Deleted on close.
class DeviceStatusTipsView : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceStatusTipsView(QWidget* parent = nullptr);

    void showDisconnectPage();
    void showPrintDisconnectPage();
    void showChangeDevicePage();
    // The part of each name before its first "-" goes into the message.
    void showIncompatible(const QString& newDeviceName, const QString& lastDeviceName);
    void moveToCenter();

    QStackedWidget* stack() const { return m_stack; }
    QLabel* incompatibleLabel() const { return m_labDeviceIncompatible; }
    QPushButton* button(const QString& name) const;

signals:
    void sig_confirmDisconnectDevice();
    void sig_continueMake();
    void sig_confirmChangeDevice();
    void sig_closeForChangeDeviceWidget();
    void sig_reconnectDevice();
    void sig_deviceIncompatibleOK();

private slots:
    void on_btnClose_clicked();
    void on_btnConfirm_clicked();
    void on_btnContinue_clicked();
    void on_btnCloseChange_clicked();
    void on_btnConfirmChange_clicked();
    void on_btnContinueChange_clicked();
    void on_btnCancel_clicked();
    void on_btnClosePrint_clicked();
    void on_btnReconnect_clicked();
    void on_btnOKIncompatible_clicked();
    void on_btnReconnectIncompatible_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildForm();

    QStackedWidget* m_stack = nullptr;
    QLabel* m_labDeviceIncompatible = nullptr;
};
