#pragma once

#include "materinfo.h"

#include <QFrame>
#include <QStringList>

class MakeCutPressureSlider;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

// One row of the custom-material editor: a view page (name, pressure,
// passes, tools, Edit) and an edit page (tool and passes boxes, pressure
// slider, Cancel, Delete, Save). It edits its own copy of the material and
// reports by signal; pressures are shown less 625.
class MakeCustomMaterItem : public QFrame
{
    Q_OBJECT
public:
    explicit MakeCustomMaterItem(QWidget* parent = nullptr);

    void setMaterInfo(const MATER_INFO& info);
    void initNewMater(const MATER_INFO& info);
    void setEditState(bool edit);
    bool isEditing() const;
    // "_ct_jc" requires a blade ("Base"), "_ct_hb" a pen ("Pen"); appended.
    void setCutTypes(const QStringList& codes);
    QStringList requiredCodes() const { return m_requiredCodes; }
    void updateName();
    MATER_INFO material() const { return m_material; }

    QLabel* nameLabel() const { return m_nameLabel; }
    QLabel* nameSetLabel() const { return m_nameSetLabel; }
    QLabel* pressureLabel() const { return m_pressureLabel; }
    QLabel* pressureValueLabel() const { return m_pressureValueLabel; }
    QLabel* passesLabel() const { return m_passesLabel; }
    QLabel* toolLabel() const { return m_toolLabel; }
    QComboBox* passesBox() const { return m_passesBox; }
    QComboBox* toolBox() const { return m_toolBox; }
    MakeCutPressureSlider* slider() const { return m_slider; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* saveButton() const { return m_save; }

    static constexpr int kShownOffset = 625;

public slots:
    void slot_deleteMater();
    void slot_saveMater();
    void slot_bladeTypeChanged(int index);
    void slot_multiCutndexChanged(int index);

signals:
    void sig_deleteMater(MATER_INFO info);
    void sig_saveMater(MATER_INFO info);
    void sig_editMater(MATER_INFO info);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showName(const MATER_INFO& info);
    void rebuildTools();
    void fillFromCurrent(bool refillPasses);
    void fillPasses(bool pen);
    void onPressure(int value);
    void onEdit();
    void onCancel();
    bool entryIsPen(int index) const;
    QString entryText(int index) const;

    QStackedWidget* m_stack = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_pressureLabel = nullptr;
    QLabel* m_passesLabel = nullptr;
    QLabel* m_toolLabel = nullptr;
    QPushButton* m_edit = nullptr;
    QLabel* m_nameSetLabel = nullptr;
    QLabel* m_pressureValueLabel = nullptr;
    QComboBox* m_passesBox = nullptr;
    QComboBox* m_toolBox = nullptr;
    MakeCutPressureSlider* m_slider = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_save = nullptr;
    MATER_INFO m_material;
    QStringList m_requiredCodes;
    bool m_new = false;
    bool m_saveMark = false;
};
