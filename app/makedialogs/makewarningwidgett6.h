#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// A full-size translucent mask with a white card: bold title, body text, one
// or two buttons and a close button in the card's top-right corner. The
// callers decide what the buttons do; the close button and Escape close it,
// and it deletes itself when closed. It follows the main window's size.
class MakeWarningWidgetT6 : public QFrame
{
    Q_OBJECT
public:
    // keepGuide: leave a running beginner guide's overlay as it is.
    explicit MakeWarningWidgetT6(QWidget* parent = nullptr, bool keepGuide = false);

    void setTitle(const QString& text);
    void setContent(const QString& text);
    void setFirstButtonText(const QString& text);
    // Shows the second button with the text.
    void setSecondButtonText(const QString& text);
    void setContentSize(int width, int minimumHeight);

    QFrame* contentFrame() const { return m_content; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* contentLabel() const { return m_body; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* firstButton() const { return m_first; }
    QPushButton* secondButton() const { return m_second; }

signals:
    void sig_I_know();
    void sig_cancel();
    void sig_close();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCloseButton();
    void resetGuide();

    QFrame* m_content = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_body = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_second = nullptr;
    QPushButton* m_first = nullptr;
    const bool m_keepGuide;
};
