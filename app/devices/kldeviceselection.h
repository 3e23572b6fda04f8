#pragma once

#include "kldevicedata.h"
#include <QFrame>
#include <QList>

class DevicePushButton;
class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

// The machine-series picker: an overlay over the main window's page in which
// the user picks the model to design for, from the server's series list, the
// framework's known machines when the server gives none, or the built-in
// model when neither has any. Loading is announced on the notification hub.
class KLDeviceSelection : public QFrame
{
    Q_OBJECT
public:
    explicit KLDeviceSelection(QWidget* parent = nullptr);

    void getServerDeviceInfo();
    void initDeviceButtons(const QList<Kalvo::KL_DEVICE_DATA>& list);
    void updateContentSize();
    void setContentVisible(bool visible);
    // The card of the connected machine is checked (its model, else its
    // family's), until the user checks one.
    void checkConnectedMachine();

    // For tests.
    QFrame* panel() const { return m_panel; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QFrame* contentFrame() const { return m_contentFrame; }
    QList<DevicePushButton*> buttons() const;
    QPushButton* enterButton() const { return m_enterButton; }

signals:
    void sig_selectDevice(Kalvo::KL_DEVICE_DATA deviceData);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPanel();
    void centrePanel();
    void onSeriesReply(const QByteArray& reply);
    void select();

    QFrame* m_panel = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QFrame* m_contentFrame = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QPushButton* m_enterButton = nullptr;
    bool m_userChose = false;
};
