#pragma once

#include "custommaterfile.h"
#include "materinfo.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class MakeCustomMaterItem;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The custom-material editor panel: the machine's model code, the rows of
// the materials passed in, an inline form that adds a custom material by
// name, and a completion button. Every addition, save and deletion goes to
// the account's custom-material file and is reported by signal.
class MakeCustomMaterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MakeCustomMaterWidget(QWidget* parent = nullptr);

    void setMaterials(const QList<MATER_INFO>& list);
    void setCurrentMater(const MATER_INFO& info);
    void setCutTypes(const QStringList& codes) { m_cutTypes = codes; }
    void addCustomMater(const QString& name);

    const CustomMaterFile& file() const { return m_file; }
    MATER_INFO currentMater() const { return m_current; }
    const QMap<QString, MakeCustomMaterItem*>& rows() const { return m_rows; }
    QToolButton* addButton() const { return m_add; }
    QFrame* newMaterForm() const { return m_form; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* formSaveButton() const { return m_formSave; }
    QPushButton* formCancelButton() const { return m_formCancel; }
    QPushButton* completionButton() const { return m_completion; }
    // The last refusal shown for a name already in use.
    QString lastToastText() const { return m_lastToast; }

public slots:
    void slot_deleteMater(const MATER_INFO& info);
    void slot_saveMater(const MATER_INFO& info);
    void slot_editMater(const MATER_INFO& info);

signals:
    void sig_addmMter(MATER_INFO info);
    void sig_saveMater(MATER_INFO info);
    void sig_deleteMater(MATER_INFO info);
    void sig_selectMater(MATER_INFO info);

protected:
    void showEvent(QShowEvent* event) override;

private:
    MakeCustomMaterItem* addRow();
    void closeRowsExcept(const QString& name);

    QToolButton* m_add = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_list = nullptr;
    QFrame* m_form = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_formCancel = nullptr;
    QPushButton* m_formSave = nullptr;
    QPushButton* m_completion = nullptr;
    CustomMaterFile m_file;
    MATER_INFO m_current;
    QMap<QString, MakeCustomMaterItem*> m_rows;
    QStringList m_cutTypes;
    QString m_lastToast;
};
