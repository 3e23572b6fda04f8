#pragma once

#include <QWidget>

class QPushButton;

// The small frameless window beside the main page's Make button, with a
// picture button that opens the help centre. The canvas manager shows it;
// it closes itself (and is deleted) a while after the pointer leaves it,
// unless the pointer has come back by then.
class KLMakeToolTips : public QWidget
{
    Q_OBJECT
public:
    explicit KLMakeToolTips(QWidget* parent = nullptr);

    bool isHovering() const { return m_hovering; }
    bool isClosing() const { return m_closing; }
    // Closes the window msec milliseconds from now unless the pointer is
    // over it then.
    void closeLater(int msec);
    // Delay of the close that leaving the window starts (1000 ms unless set).
    void setLeaveCloseDelay(int msec) { m_leaveCloseDelay = msec; }
    QPushButton* helpButton() const { return m_btnOpenHelp; }

private slots:
    void on_btnOpenHelp_clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setupForm();

    QPushButton* m_btnOpenHelp = nullptr;
    bool m_hovering = false;
    bool m_closing = false;
    int m_leaveCloseDelay = 1000;
};
