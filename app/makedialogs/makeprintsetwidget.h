#pragma once

#include <QWidget>

class CutSpinBox;
class QComboBox;
class QLabel;
class QPushButton;

// A print settings panel of the make page: a preview area, the printer
// chooser, the number of copies, two switches and a print button. Printing
// either opens the system print dialog (whose answer is not used) or writes
// a one-page PDF into a file the user names.
class MakePrintSetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MakePrintSetWidget(QWidget* parent = nullptr);

    QLabel* previewLabel() const { return m_preview; }
    CutSpinBox* copiesBox() const { return m_copies; }
    QComboBox* printerChooser() const { return m_printers; }
    QPushButton* borderSwitch() const { return m_borderSwitch; }
    QPushButton* systemDialogSwitch() const { return m_systemDialogSwitch; }
    QPushButton* printButton() const { return m_print; }

private:
    void onPrint();

    QLabel* m_preview = nullptr;
    CutSpinBox* m_copies = nullptr;
    QComboBox* m_printers = nullptr;
    QPushButton* m_borderSwitch = nullptr;
    QPushButton* m_systemDialogSwitch = nullptr;
    QPushButton* m_print = nullptr;
};
