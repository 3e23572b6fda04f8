#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The prompt after an interface-language choice: restart now (reported by
// sig_restartApp, the prompt stays) or later (Cancel, "Later": reported by
// sig_restartLater, then it closes); Close closes it. Closing deletes it.
// Kept centred in its parent, or on the primary screen.
class KLSwitchLangView : public QWidget
{
    Q_OBJECT
public:
    explicit KLSwitchLangView(QWidget* parent = nullptr);
    ~KLSwitchLangView() override;

    void centerInParent();
    // Another restart than the language's: its own title, text and button.
    // Another question in the same frame; an empty cancel text keeps "Later".
    void setMessage(const QString& title, const QString& content, const QString& restart,
                    const QString& cancel = QString());

signals:
    void sig_restartApp();
    // The choice is kept for the next start.
    void sig_restartLater();

private slots:
    void on_btnCancel_clicked();
    void on_btnClose_clicked();
    void on_btnRestart_clicked();

private:
    void setupUi();
    void retranslateUi();

    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_restart = nullptr;
};
