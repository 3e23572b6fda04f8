/*
 * Fills a titled card with one button per material and passes on what those buttons report.
 * addButton serves both the first fill and each filtered rebuild, and it reads the index while it
 * makes the button, so setIndex has to come first. The stored list is the source for rebuilds, so
 * a changed material must reach it as well as its button. A check coming from a button returns
 * through slot_materChecked, which settles the checks of the whole group before it emits its own
 * signal.
 */
#include "matertypeitem.h"
#include "makematerbutton.h"

#include "klflowlayout.h"

#include <QLabel>
#include <QVBoxLayout>

MaterTypeItem::MaterTypeItem(QWidget* parent, bool compact)
    : QWidget(parent)
    , m_compact(compact)
{
    setMouseTracking(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignLeft);
    if (compact)
        m_title->setStyleSheet(
            QStringLiteral("font-size:16px; font-weight:bold; color:#242421; background:none; border:none;"));
    else
        m_title->setObjectName(QStringLiteral("MAKE_ALLMATER_ITEM_LABEL"));
    column->addWidget(m_title);
    m_flow = new Kalvo::KLFlowLayout(0, 12, 12);
    m_flow->setContentsMargins(0, 12, 0, 12);
    column->addLayout(m_flow);
}

void MaterTypeItem::setTitle(const QString& title)
{
    m_title->setText(title);
}

void MaterTypeItem::addButton(const MATER_INFO& info)
{
    auto* button = new MakeMaterButton(this, 1, m_compact);
    if (m_compact)
        button->setFixedSize(m_index == 2 ? 475 : 495, 42);
    else
        button->setFixedSize(m_index == 2 ? 240 : 260, 80);
    button->setText(info.localizedName);
    button->setIndex(m_index);
    button->setMaterial(info);
    // The map holds one button per name; a repeated name keeps the last one here while both stay
    // in the layout, which is why shownButtons reads the layout.
    m_buttons.insert(info.localizedName, button);
    m_flow->addWidget(button);
    connect(button, &MakeMaterButton::sig_materChecked, this, &MaterTypeItem::slot_materChecked);
    connect(button, &MakeMaterButton::sig_materStore, this, &MaterTypeItem::sig_materStore);
}

void MaterTypeItem::setMaterList(const QList<MATER_INFO>& list)
{
    m_materials = list;
    for (const MATER_INFO& info : list)
        addButton(info);
}

void MaterTypeItem::refreshMaterList(const QString& filter)
{
    // takeAt gives up the layout item but not its widget, so both are disposed of here. The button
    // is hidden at once because deleteLater leaves it alive until control returns to the event
    // loop.
    while (QLayoutItem* item = m_flow->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_buttons.clear();
    int built = 0;
    for (const MATER_INFO& info : qAsConst(m_materials)) {
        if (filter.isEmpty() || info.localizedName.contains(filter, Qt::CaseSensitive)) {
            addButton(info);
            ++built;
        }
    }
    setVisible(built > 0);
}

QList<MakeMaterButton*> MaterTypeItem::shownButtons() const
{
    QList<MakeMaterButton*> shown;
    for (int i = 0; i < m_flow->count(); ++i) {
        if (auto* button = qobject_cast<MakeMaterButton*>(m_flow->itemAt(i)->widget()))
            shown.append(button);
    }
    return shown;
}

void MaterTypeItem::checkKey(const QString& key)
{
    // A key that matches no button unchecks the whole group.
    for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it)
        it.value()->setChecked(it.key() == key);
}

void MaterTypeItem::setCheckedKey(const QString& key)
{
    checkKey(key);
}

void MaterTypeItem::slot_materChecked(const QString& key, const MATER_INFO& info)
{
    checkKey(key);
    emit sig_materChecked(key, info);
}

void MaterTypeItem::updateStoreState(const MATER_INFO& info, bool state)
{
    const auto found = m_buttons.constFind(info.localizedName);
    if (found != m_buttons.constEnd())
        found.value()->setStoreState(state);
}

void MaterTypeItem::updateMaterial(const MATER_INFO& info)
{
    const auto found = m_buttons.constFind(info.localizedName);
    if (found != m_buttons.constEnd())
        found.value()->setMaterial(info);
    // The list is updated even when the filter has left this material without a button; the next
    // rebuild then shows the new data.
    for (MATER_INFO& stored : m_materials) {
        if (stored.localizedName == info.localizedName) {
            stored = info;
            break;
        }
    }
}
