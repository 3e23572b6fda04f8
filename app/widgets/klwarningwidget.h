#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The in-window warning: a dark mask over the main window's frame with a
// white card (title, body, confirm, optional cancel, close cross). Each way
// out emits one of sig_ok, sig_cancel, sig_close and closes the popup, which
// deletes it. The mask follows the main window's size.
class KLWarningWidget : public QFrame
{
    Q_OBJECT
public:
    explicit KLWarningWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setContent(const QString& content);
    void setOkText(const QString& text);
    // Shows the cancel button, hidden until then.
    void setCancelText(const QString& text);
    // Fixes the card's width; the height is a minimum and grows with the texts.
    void setContentSize(int width, int height);

    QFrame* card() const { return m_card; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* contentLabel() const { return m_content; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void sig_ok();
    void sig_cancel();
    void sig_close();

protected:
    // buttonsClose false: the confirm and cancel buttons only emit, the caller
    // decides; the close cross and Escape still close the popup.
    KLWarningWidget(QWidget* parent, bool buttonsClose);

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCross();

    QFrame* m_card = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_close = nullptr;
    const bool m_buttonsClose;
};
