#pragma once

#include "materinfo.h"

#include <QList>
#include <QMap>
#include <QWidget>

namespace Kalvo {
class KLFlowLayout;
}
class MakeMaterButton;
class QLabel;

// One titled group of material buttons in the all-materials browser: the
// group's materials in a flow layout, rebuilt for a search text, at most one
// checked, presses and bookmark requests passed on.
class MaterTypeItem : public QWidget
{
    Q_OBJECT
public:
    MaterTypeItem(QWidget* parent, bool compact);

    void setTitle(const QString& title);
    void setIndex(int index) { m_index = index; }
    // Appends one button per material (earlier buttons stay).
    void setMaterList(const QList<MATER_INFO>& list);
    // Rebuilds the buttons of the names holding filter (case-sensitive; all
    // for an empty filter); hides the card when none matches.
    void refreshMaterList(const QString& filter);
    void setCheckedKey(const QString& key);
    void updateStoreState(const MATER_INFO& info, bool state);
    void updateMaterial(const MATER_INFO& info);

    QLabel* titleLabel() const { return m_title; }
    const QMap<QString, MakeMaterButton*>& buttons() const { return m_buttons; }
    // Every button in the flow layout, in order (same-named ones included).
    QList<MakeMaterButton*> shownButtons() const;
    QList<MATER_INFO> materList() const { return m_materials; }

public slots:
    void slot_materChecked(const QString& key, const MATER_INFO& info);

signals:
    void sig_materChecked(QString key, MATER_INFO info);
    void sig_materStore(MATER_INFO info, bool state);

private:
    void addButton(const MATER_INFO& info);
    void checkKey(const QString& key);

    QLabel* m_title = nullptr;
    Kalvo::KLFlowLayout* m_flow = nullptr;
    QMap<QString, MakeMaterButton*> m_buttons;
    QList<MATER_INFO> m_materials;
    int m_index = 0;
    bool m_compact;
};
