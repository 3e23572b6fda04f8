#pragma once

#include <QWidget>

namespace Ui {
class PrinterListItemView;
}

// One row of the printer list: the printer's name, shortened with an ellipsis
// when it does not fit (the full name then as tool tip), and a check mark on
// the row of the printer already chosen.
class PrinterListItemView : public QWidget
{
    Q_OBJECT
public:
    explicit PrinterListItemView(QWidget* parent = nullptr);
    ~PrinterListItemView() override;

    void setPrinterName(const QString& name);
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    // The text the row shows (maybe shortened) and the full system name.
    QString displayName() const;
    QString realName() const { return m_realName; }

private:
    Ui::PrinterListItemView* ui;
    bool m_checked = true;   // so that the first setChecked(false) hides the mark
    QString m_realName;
};
