#pragma once

#include <QTimer>
#include <QWidget>

namespace Ui {
class KLToolTipWidget;
}

// The rich tooltip's window: an optional bold title, a content text and an
// optional animation on a white rounded card. Deleted on close. The kit's own
// internal class, shown by Kalvo::KLToolTip.
class KLToolTipWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KLToolTipWidget(QWidget* parent = nullptr);
    ~KLToolTipWidget() override;

    // Fills the window and fixes its size to the content.
    void setTipContent(const QString& title, const QString& content, const QString& moviePath);
    // Shows the window; a positive duration closes it after that time
    // (an animated one only once the mouse is not over it).
    void showWithTimeout(int duration);
    // Sizes the window to the lines of the content.
    void fitToText();

protected:
    void leaveEvent(QEvent* event) override;

private:
    Ui::KLToolTipWidget* ui;
    QTimer m_closeTimer;
    QString m_moviePath;
    QString m_content;
};
