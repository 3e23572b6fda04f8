#include "makecustommateritem.h"
#include "makecutpressureslider.h"
#include "makeresources.h"

#include "cutcomboboxdelegate.h"
#include "logcategories.h"
#include "strutil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kViewHeight = 61;
constexpr int kEditHeight = 160;
constexpr int kMarkRole = Qt::UserRole + 1;

MATER_KNIFECONFIG_INFO defaultBlade()
{
    MATER_KNIFECONFIG_INFO blade;
    blade.knifeCode = QStringLiteral("Base");
    blade.defaultCutPressure = 650;
    blade.minCutPressure = 650;
    blade.maxCutPressure = 1000;
    blade.defaultCutTimes = 1;
    return blade;
}

MATER_PAINTBRUSHCONFIG_INFO defaultPen()
{
    MATER_PAINTBRUSHCONFIG_INFO pen;
    pen.defaultCutPressure = 650;
    pen.minCutPressure = 650;
    pen.maxCutPressure = 1000;
    return pen;
}

QLabel* cellLabel(QWidget* parent, int height = 25)
{
    auto* label = new QLabel(parent);
    // (it shows material names: as text, never markup)
    label->setTextFormat(Qt::PlainText);
    QFont font;
    font.setPixelSize(14);
    label->setFont(font);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString shown(int pressure)
{
    return QString::number(pressure - MakeCustomMaterItem::kShownOffset);
}

}

MakeCustomMaterItem::MakeCustomMaterItem(QWidget* parent)
    : QFrame(parent)
{
    ensureMakeResources();
    setObjectName(QStringLiteral("MAKE_CUSTOM_ITEM_FRAME"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    outer->addWidget(m_stack);

    auto* view = new QFrame(m_stack);
    view->setFixedHeight(kViewHeight);
    auto* viewGrid = new QGridLayout(view);
    viewGrid->setContentsMargins(0, 0, 0, 0);
    m_nameLabel = cellLabel(view);
    m_nameLabel->setMinimumWidth(84);
    m_pressureLabel = cellLabel(view);
    m_passesLabel = cellLabel(view);
    m_toolLabel = cellLabel(view);
    m_toolLabel->setText(tr("cut_Brush"));
    m_edit = new QPushButton(tr("cut_Edit"), view);
    m_edit->setObjectName(QStringLiteral("MAKE_APPLY_PB"));
    m_edit->setFixedHeight(25);
    QWidget* viewCells[] = {m_nameLabel, m_pressureLabel, m_passesLabel, m_toolLabel, m_edit};
    for (int c = 0; c < 5; ++c)
        viewGrid->addWidget(viewCells[c], 0, c, Qt::AlignCenter);
    m_stack->addWidget(view);

    auto* edit = new QWidget(m_stack);
    auto* editColumn = new QVBoxLayout(edit);
    editColumn->setContentsMargins(0, 0, 0, 0);
    auto* editGrid = new QGridLayout();
    editGrid->setContentsMargins(0, 0, 0, 0);
    m_nameSetLabel = cellLabel(edit, 34);
    m_nameSetLabel->setMinimumWidth(84);
    m_pressureValueLabel = cellLabel(edit, 34);
    m_passesBox = new QComboBox(edit);
    m_passesBox->setItemDelegate(new CutComboboxDelegate(m_passesBox));
    m_passesBox->setFixedSize(86, 34);
    m_toolBox = new QComboBox(edit);
    m_toolBox->setItemDelegate(new CutComboboxDelegate(m_toolBox));
    m_toolBox->setFixedSize(120, 34);
    QWidget* editCells[] = {m_nameSetLabel, m_pressureValueLabel, m_passesBox, m_toolBox, new QLabel(edit)};
    for (int c = 0; c < 5; ++c)
        editGrid->addWidget(editCells[c], 0, c, Qt::AlignCenter);
    editColumn->addLayout(editGrid);

    auto* pressureRow = new QFrame(edit);
    auto* pressureLayout = new QHBoxLayout(pressureRow);
    pressureLayout->setContentsMargins(35, 0, 0, 0);
    m_slider = new MakeCutPressureSlider(pressureRow);
    m_slider->setFixedSize(qMax(1, width() - 149), 60);
    auto* minus = new QPushButton(pressureRow);
    auto* plus = new QPushButton(pressureRow);
    for (auto [button, icon] : {std::pair<QPushButton*, const char*>{minus, ":/images/Make_icon/sub.png"},
                                {plus, ":/images/Make_icon/multi.png"}}) {
        button->setFixedSize(34, 34);
        button->setStyleSheet(QStringLiteral("border:none;background:none;color:#0078D6;font-size:34px"));
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(34, 34));
    }
    pressureLayout->addWidget(m_slider);
    pressureLayout->addWidget(minus);
    pressureLayout->addWidget(plus);
    editColumn->addWidget(pressureRow);
    connect(minus, &QPushButton::clicked, m_slider, &MakeCutPressureSlider::slot_subValue);
    connect(plus, &QPushButton::clicked, m_slider, &MakeCutPressureSlider::slot_mulValue);
    connect(m_slider, &MakeCutPressureSlider::sig_updatePressure, this, &MakeCustomMaterItem::onPressure);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 14);
    buttons->addStretch();
    m_cancel = new QPushButton(tr("cut_Cancel"), edit);
    m_cancel->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_CANCEL_PB"));
    m_delete = new QPushButton(tr("cut_Delete"), edit);
    m_delete->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_SAVE_PB"));
    m_delete->hide();
    m_save = new QPushButton(tr("cut_Save"), edit);
    m_save->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_SAVE_PB"));
    for (QPushButton* button : {m_cancel, m_delete, m_save}) {
        button->setFixedSize(120, 32);
        buttons->addWidget(button);
    }
    editColumn->addLayout(buttons);
    m_stack->addWidget(edit);

    fillPasses(true);
    m_stack->setCurrentIndex(0);
    setFixedHeight(kViewHeight);

    connect(m_stack, &QStackedWidget::currentChanged, this, [this] { updateName(); });
    connect(m_edit, &QPushButton::clicked, this, &MakeCustomMaterItem::onEdit);
    connect(m_cancel, &QPushButton::clicked, this, &MakeCustomMaterItem::onCancel);
    connect(m_delete, &QPushButton::clicked, this, &MakeCustomMaterItem::slot_deleteMater);
    connect(m_save, &QPushButton::clicked, this, [this] {
        m_saveMark = true;
        slot_saveMater();
    });
    connect(m_toolBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MakeCustomMaterItem::slot_bladeTypeChanged);
    connect(m_passesBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MakeCustomMaterItem::slot_multiCutndexChanged);
}

bool MakeCustomMaterItem::isEditing() const
{
    return m_stack->currentIndex() == 1;
}

void MakeCustomMaterItem::setEditState(bool edit)
{
    m_stack->setCurrentIndex(edit ? 1 : 0);
    setFixedHeight(edit ? kEditHeight : kViewHeight);
}

void MakeCustomMaterItem::setCutTypes(const QStringList& codes)
{
    for (const QString& code : codes) {
        if (code == QLatin1String("_ct_jc"))
            m_requiredCodes.append(QStringLiteral("Base"));
        else if (code == QLatin1String("_ct_hb"))
            m_requiredCodes.append(QStringLiteral("Pen"));
    }
}

// A pen entry carries a pen setting; the text is only what the user reads.
bool MakeCustomMaterItem::entryIsPen(int index) const
{
    return m_toolBox->itemData(index).userType() == qMetaTypeId<MATER_PAINTBRUSHCONFIG_INFO>();
}

QString MakeCustomMaterItem::entryText(int index) const
{
    return m_toolBox->itemText(index);
}

void MakeCustomMaterItem::showName(const MATER_INFO& info)
{
    for (QLabel* label : {m_nameLabel, m_nameSetLabel})
        label->setText(label->fontMetrics().elidedText(info.localizedName, Qt::ElideRight, label->width()));
    if (info.materialTypeId == 99999)
        m_delete->show();
}

void MakeCustomMaterItem::rebuildTools()
{
    const QSignalBlocker blocker(m_toolBox);
    m_toolBox->clear();
    const bool custom = m_material.materialTypeId == 99999;
    if (!m_material.supportKnifeConfigList.isEmpty() || !custom) {
        for (const MATER_KNIFECONFIG_INFO& blade : qAsConst(m_material.supportKnifeConfigList)) {
            m_toolBox->addItem(tr(blade.knifeCode.toUtf8().constData()), QVariant::fromValue(blade));
            m_toolBox->setItemData(m_toolBox->count() - 1, true, kMarkRole);
        }
    } else {
        m_toolBox->addItem(tr("Base"), QVariant::fromValue(defaultBlade()));
        m_toolBox->setItemData(m_toolBox->count() - 1, false, kMarkRole);
    }
    if (!m_material.supportPaintingBrushConfigList.isEmpty() || !custom) {
        for (const MATER_PAINTBRUSHCONFIG_INFO& pen : qAsConst(m_material.supportPaintingBrushConfigList)) {
            m_toolBox->addItem(tr("Pen"), QVariant::fromValue(pen));
            m_toolBox->setItemData(m_toolBox->count() - 1, true, kMarkRole);
        }
    } else {
        m_toolBox->addItem(tr("Pen"), QVariant::fromValue(defaultPen()));
        m_toolBox->setItemData(m_toolBox->count() - 1, false, kMarkRole);
    }
    int current = -1;
    QStringList marked;
    for (int i = 0; i < m_toolBox->count(); ++i) {
        if (!m_toolBox->itemData(i, kMarkRole).toBool())
            continue;
        if (current < 0)
            current = i;
        marked << entryText(i);
    }
    m_toolBox->setCurrentIndex(current);
    m_toolLabel->setText(marked.join(QLatin1Char(',')));
}

void MakeCustomMaterItem::fillPasses(bool pen)
{
    const QSignalBlocker blocker(m_passesBox);
    m_passesBox->clear();
    for (int n = 1; n <= 9; ++n)
        m_passesBox->addItem(n == 1 && pen ? QStringLiteral("OFF") : QStringLiteral("%1X").arg(n), n);
}

void MakeCustomMaterItem::fillFromCurrent(bool refillPasses)
{
    const int index = m_toolBox->currentIndex();
    if (index >= 0 && entryIsPen(index)) {
        const auto pen = m_toolBox->itemData(index).value<MATER_PAINTBRUSHCONFIG_INFO>();
        if (refillPasses)
            fillPasses(true);
        m_passesBox->setCurrentIndex(0);
        m_passesBox->setEnabled(false);
        m_passesLabel->setText(m_passesBox->currentText());
        m_pressureLabel->setText(shown(pen.defaultCutPressure));
        m_pressureValueLabel->setText(shown(pen.defaultCutPressure));
        m_slider->setRange(pen.minCutPressure, pen.maxCutPressure);
        m_slider->setValue(pen.defaultCutPressure);
        return;
    }
    const MATER_KNIFECONFIG_INFO blade =
        index >= 0 ? m_toolBox->itemData(index).value<MATER_KNIFECONFIG_INFO>() : defaultBlade();
    if (refillPasses)
        fillPasses(false);
    m_passesBox->setEnabled(true);
    const int pass = m_passesBox->findData(blade.defaultCutTimes);
    if (pass >= 0)
        m_passesBox->setCurrentIndex(pass);
    m_passesLabel->setText(QString::number(blade.defaultCutTimes));
    m_pressureLabel->setText(shown(blade.defaultCutPressure));
    m_pressureValueLabel->setText(shown(blade.defaultCutPressure));
    m_slider->setRange(blade.minCutPressure, blade.maxCutPressure);
    m_slider->setValue(blade.defaultCutPressure);
}

void MakeCustomMaterItem::setMaterInfo(const MATER_INFO& info)
{
    m_new = false;
    m_material = info;
    showName(info);
    rebuildTools();
    fillFromCurrent(true);
}

void MakeCustomMaterItem::initNewMater(const MATER_INFO& info)
{
    m_new = true;
    m_material = info;
    showName(info);
    {
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->clear();
        m_toolBox->addItem(tr("Base"), QVariant::fromValue(defaultBlade()));
        m_toolBox->setItemData(0, false, kMarkRole);
        m_toolBox->addItem(tr("Pen"), QVariant::fromValue(defaultPen()));
        m_toolBox->setItemData(1, false, kMarkRole);
        m_toolBox->setCurrentIndex(0);
    }
    fillFromCurrent(false);
}

void MakeCustomMaterItem::onEdit()
{
    m_stack->setCurrentIndex(1);
    rebuildTools();
    fillFromCurrent(false);
    setFixedHeight(kEditHeight);
    emit sig_editMater(m_material);
}

void MakeCustomMaterItem::onCancel()
{
    m_stack->setCurrentIndex(0);
    m_saveMark = false;
    if (m_new)
        slot_saveMater();
    setFixedHeight(kViewHeight);
}

void MakeCustomMaterItem::slot_bladeTypeChanged(int index)
{
    if (index < 0)
        return;
    if (entryIsPen(index)) {
        const auto pen = m_toolBox->itemData(index).value<MATER_PAINTBRUSHCONFIG_INFO>();
        m_pressureValueLabel->setText(shown(pen.defaultCutPressure));
        m_slider->setValue(pen.defaultCutPressure);
        fillPasses(true);
        m_passesBox->setCurrentIndex(0);
        m_passesBox->setEnabled(false);
        return;
    }
    const auto blade = m_toolBox->itemData(index).value<MATER_KNIFECONFIG_INFO>();
    m_pressureValueLabel->setText(shown(blade.defaultCutPressure));
    m_slider->setValue(blade.defaultCutPressure);
    fillPasses(false);
    m_passesBox->setEnabled(true);
    m_passesBox->setCurrentIndex(qMax(0, m_passesBox->findData(blade.defaultCutTimes)));
}

void MakeCustomMaterItem::slot_multiCutndexChanged(int index)
{
    Q_UNUSED(index)
    const int tool = m_toolBox->currentIndex();
    if (tool < 0)
        return;
    const int passes = m_passesBox->currentIndex() >= 0 ? m_passesBox->currentData().toInt() : 0;
    if (entryIsPen(tool)) {
        auto pen = m_toolBox->itemData(tool).value<MATER_PAINTBRUSHCONFIG_INFO>();
        pen.penCount = passes;
        m_toolBox->setItemData(tool, QVariant::fromValue(pen));
    } else {
        auto blade = m_toolBox->itemData(tool).value<MATER_KNIFECONFIG_INFO>();
        blade.defaultCutTimes = passes;
        m_toolBox->setItemData(tool, QVariant::fromValue(blade));
    }
}

void MakeCustomMaterItem::onPressure(int value)
{
    const int tool = m_toolBox->currentIndex();
    if (tool >= 0) {
        if (entryIsPen(tool)) {
            auto pen = m_toolBox->itemData(tool).value<MATER_PAINTBRUSHCONFIG_INFO>();
            pen.defaultCutPressure = value;
            m_toolBox->setItemData(tool, QVariant::fromValue(pen));
        } else {
            auto blade = m_toolBox->itemData(tool).value<MATER_KNIFECONFIG_INFO>();
            blade.defaultCutPressure = value;
            m_toolBox->setItemData(tool, QVariant::fromValue(blade));
        }
        m_toolBox->setItemData(tool, true, kMarkRole);
    }
    m_pressureValueLabel->setText(shown(value));
    if (value == 0)
        m_slider->setValue(0);
}

void MakeCustomMaterItem::slot_deleteMater()
{
    emit sig_deleteMater(m_material);
}

void MakeCustomMaterItem::slot_saveMater()
{
    MATER_INFO& m = m_material;
    if (m_saveMark) {
        m_passesLabel->setText(m_passesBox->currentText());
        m.supportKnifeConfigList.clear();
        m.supportPaintingBrushConfigList.clear();
        QStringList names;
        bool first = true;
        auto take = [&](int i) {
            if (i >= 0 && entryIsPen(i)) {
                const auto pen = m_toolBox->itemData(i).value<MATER_PAINTBRUSHCONFIG_INFO>();
                m.supportPaintingBrushConfigList.append(pen);
                if (first)
                    m_pressureLabel->setText(shown(pen.defaultCutPressure));
            } else {
                auto blade = i >= 0 ? m_toolBox->itemData(i).value<MATER_KNIFECONFIG_INFO>() : defaultBlade();
                blade.defaultCutTimes = m_passesBox->currentData().toInt();
                m.supportKnifeConfigList.append(blade);
                if (first)
                    m_pressureLabel->setText(shown(blade.defaultCutPressure));
            }
            names << (i >= 0 ? entryText(i) : tr("Base"));
            first = false;
        };
        for (int i = 0; i < m_toolBox->count(); ++i) {
            if (m_toolBox->itemData(i, kMarkRole).toBool())
                take(i);
        }
        if (m.supportKnifeConfigList.isEmpty() && m.supportPaintingBrushConfigList.isEmpty())
            take(m_toolBox->currentIndex());
        if (m.materialTypeId == 99999 && m_new) {
            bool compatible = true;
            for (const QString& code : qAsConst(m_requiredCodes)) {
                bool found = false;
                for (const MATER_KNIFECONFIG_INFO& blade : qAsConst(m.supportKnifeConfigList))
                    found = found || blade.knifeCode == code;
                for (const MATER_PAINTBRUSHCONFIG_INFO& pen : qAsConst(m.supportPaintingBrushConfigList))
                    found = found || pen.penName == code;
                compatible = compatible && found;
            }
            m.isCompatible = compatible;
        }
        m_toolLabel->setText(names.join(QLatin1Char(',')));
    } else {
        m.supportKnifeConfigList.append(defaultBlade());
        m_toolLabel->setText(tr("Base"));
    }
    m.supportSubplateCodeList = QStringList{QStringLiteral("NoneBasePlate"), QStringLiteral("GeneralBasePlate"),
                                            QStringLiteral("CardBasePlate")};
    m_stack->setCurrentIndex(0);
    setFixedHeight(kViewHeight);
    emit sig_saveMater(m);
    m_new = false;
}

void MakeCustomMaterItem::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_slider->setFixedWidth(qMax(1, width() - 149));
    const QString pressure = m_pressureLabel->text();
    const QString value = m_pressureValueLabel->text();
    fillFromCurrent(false);
    m_pressureLabel->setText(pressure);
    m_pressureValueLabel->setText(value);
    m_stack->setFixedWidth(width());
}

void MakeCustomMaterItem::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
}

void MakeCustomMaterItem::updateName()
{
    qCDebug(lcMake) << "m_pMaterNameLabel================" << m_nameLabel->width();
    qCDebug(lcMake) << "m_pMaterNameSetLabel================" << m_nameSetLabel->width();
    for (QLabel* label : {m_nameLabel, m_nameSetLabel})
        label->setText(label->fontMetrics().elidedText(StrUtil::plainWords(m_material.localizedName), Qt::ElideRight,
                                                       label->width()));
}
