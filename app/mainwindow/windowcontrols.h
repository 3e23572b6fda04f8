#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

// The minimise, maximise/restore and close buttons at the right end of the
// main window's title bar. The close button only asks: the window decides
// what closing means.
class WindowControls : public QWidget
{
    Q_OBJECT
public:
    WindowControls(QWidget* window, QWidget* parent = nullptr);

    // The maximise button shows "restore" while the window is maximised or full screen.
    void updateMaximizeIcon();

    QPushButton* minimizeButton() const { return m_minimize; }
    QPushButton* maximizeButton() const { return m_maximize; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void closeRequested();

public slots:
    void onMinimize();
    void onMaximize();
    void onClose();

private:
    QPointer<QWidget> m_window;
    QPushButton* m_minimize = nullptr;
    QPushButton* m_maximize = nullptr;
    QPushButton* m_close = nullptr;
};
