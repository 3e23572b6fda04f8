#pragma once

#include "kldevicedata.h"
#include <QFrame>
#include <QList>
#include <QPointer>

class DevicePushButton;
class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

// The machine-series picker: an overlay over the main window's page in which
// the user picks the model to design for, from the server's series list, the
// framework's known machines when the server gives none, or the built-in
// model when neither has any. Loading is announced on the notification hub.
// While it shows, the keys are its own: focus stays among its controls (Tab
// and Shift+Tab go round them), nothing behind it takes the focus or a
// shortcut, and Enter presses "Enter Ferrow".
class KLDeviceSelection : public QFrame
{
    Q_OBJECT
public:
    explicit KLDeviceSelection(QWidget* parent = nullptr);
    ~KLDeviceSelection() override;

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
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPanel();
    void centrePanel();
    void onSeriesReply(const QByteArray& reply);
    void select();
    // True for a widget of this window the picker covers.
    bool isBehind(const QWidget* widget) const;
    void takeFocusBack(QWidget* now);
    void focusInside();

    QFrame* m_panel = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QFrame* m_contentFrame = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QPushButton* m_enterButton = nullptr;
    bool m_userChose = false;
    QPointer<QWidget> m_lastFocus;   // the control of the picker focused last
    QMetaObject::Connection m_focusWatch;   // the application's focus changes
};
