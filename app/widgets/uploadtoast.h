#pragma once

#include <QFrame>

class QLabel;
class QMovie;
class QPushButton;

// The busy cover of a long image operation: an invisible cover that keeps
// clicks off the window, with a small dark card holding a looping busy
// animation, a message and, when asked, a close cross. It never closes
// itself: the cross only emits sig_close, and its owner closes it.
class UploadToast : public QFrame
{
    Q_OBJECT
public:
    UploadToast(QWidget* parent, const QString& text, bool showClose);

    QFrame* card() const { return m_card; }
    QLabel* messageLabel() const { return m_message; }
    QPushButton* closeButton() const { return m_close; }
    QMovie* movie() const { return m_movie; }

signals:
    void sig_close();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCross();

    QString m_text;
    bool m_showClose = false;
    QFrame* m_card = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_message = nullptr;
    QMovie* m_movie = nullptr;
};
