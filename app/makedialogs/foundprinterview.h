#pragma once

#include <QStringList>
#include <QWidget>

namespace Ui {
class FoundPrinterView;
}

// The drop-down list of printers under the printer dialog's combo box, a
// top-level tool window placed by its owner. It shows "searching", the
// printers, or "none found" with a button to search again; the owner does
// the searching, and removes the list after a choice or after it closed.
class FoundPrinterView : public QWidget
{
    Q_OBJECT
public:
    explicit FoundPrinterView(QWidget* parent = nullptr);
    ~FoundPrinterView() override;

    void showSearching();
    // Lists the names (the row of realName marked; the first 256 only), or
    // the not-found page when there are none.
    void setPrinters(const QStringList& names, const QString& realName);
    void addPrinterItem(const QString& name, bool checked);

signals:
    void sig_closeWindow();
    void sig_research();
    void sig_selectOneItem(QString selectName, QString realName);

private slots:
    void on_btnResearch_clicked();

protected:
    bool event(QEvent* event) override;

private:
    Ui::FoundPrinterView* ui;
};
