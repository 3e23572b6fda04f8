#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Kalvo {
class KLButton;
}

// The question after a name clash (type 1: keep a copy or replace) or a
// failed save (type 2: try again or close). Reports the choice by a signal
// and leaves closing to the listener. A frameless top-level window that
// follows the main window when it moves; Return and Enter do nothing.
class KLSaveTipDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KLSaveTipDialog(QWidget* parent = nullptr);
    ~KLSaveTipDialog() override;

    // Stores the type and, for types 1 and 2, sets the title, text and choices.
    void setType(int type);
    int type() const { return m_type; }

signals:
    void closeWindowWithCancel();
    void closeWindowButtonOne();
    void closeWindowButtonTwo();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnCancel_clicked();

private:
    void buildForm();

    QHBoxLayout* m_titleRow = nullptr;
    QLabel* m_labTitle = nullptr;
    QLabel* m_labContent = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnOne = nullptr;
    QPushButton* m_btnTwo = nullptr;
    int m_type = 0;
};
