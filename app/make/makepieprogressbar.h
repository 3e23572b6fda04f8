#pragma once

#include <QWidget>

class PieProgressBar;
class QPushButton;

// The cut progress panel: a circular gauge over a row with the confirm
// button (shown when done), the unload button (shown while stopped) and the
// stop button, which toggles between stopping and resuming.
class MakePieProgressBar : public QWidget
{
    Q_OBJECT
public:
    MakePieProgressBar(QWidget* parent, int style);

    void setRange(int minimum, int maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int value);
    int value() const;
    int maximum() const;
    void setStartAngle(double angle);
    void setBackgroundPenWidth(double width);
    void setSectorPenWidth(double width);
    void setDecimals(int decimals);
    void setPieStyle(int style);

    void setCompleted(bool done);
    void restart();
    bool isRunning() const { return m_running; }

    PieProgressBar* gauge() const { return m_gauge; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* unloadButton() const { return m_unload; }
    QPushButton* stopButton() const { return m_stop; }

signals:
    void sig_okClicked();
    void sig_stop(bool state);
    void sig_unload();

private:
    void toggleStop();

    int m_style;
    PieProgressBar* m_gauge = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_unload = nullptr;
    QPushButton* m_stop = nullptr;
    bool m_running = true;
};
