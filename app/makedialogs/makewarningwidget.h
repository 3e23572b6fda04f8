#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// A white card with a centred message and one wide confirm button. The
// caller fits and places it and closes it on sig_Ok; it deletes itself when
// closed. Escape does nothing.
class MakeWarningWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MakeWarningWidget(QWidget* parent = nullptr);

    // Sets the message; the caller re-fits the card (adjustSize).
    void setText(const QString& text);

    QLabel* messageLabel() const { return m_message; }
    QPushButton* okButton() const { return m_ok; }

signals:
    void sig_Ok();

private:
    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
};
