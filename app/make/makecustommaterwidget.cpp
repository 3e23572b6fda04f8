#include "makecustommaterwidget.h"
#include "custommaterfilepath.h"
#include "makecustommateritem.h"
#include "makeresources.h"

#include "common.h"
#include "klaccountmanager.h"
#include "kltoast.h"
#include "logcategories.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* textLabel(QWidget* parent, const QString& text, int pixelSize)
{
    auto* label = new QLabel(text, parent);
    QFont font;
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

}

MakeCustomMaterWidget::MakeCustomMaterWidget(QWidget* parent)
    : QWidget(parent)
{
    ensureMakeResources();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(36, 24, 36, 12);

    auto* header = new QHBoxLayout();
    for (const QString& text : {tr("cut_MachineConnection"), Common::Instance()->getCurrentDevice().typeName}) {
        QLabel* label = textLabel(this, text, 18);
        label->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_TITLE_LABEL"));
        header->addWidget(label);
    }
    header->addStretch();
    outer->addLayout(header);
    outer->addWidget(textLabel(this, tr("cut_CustomMaterials"), 20), 0, Qt::AlignLeft);

    auto* addRowLayout = new QHBoxLayout();
    m_add = new QToolButton(this);
    m_add->setObjectName(QStringLiteral("MAKE_ADD_MATER_PB"));
    m_add->setIcon(QIcon(QStringLiteral(":/images/Make_icon/add.png")));
    m_add->setIconSize(QSize(32, 32));
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_add->setText(tr("cut_AddNewMater"));
    addRowLayout->addWidget(m_add);
    addRowLayout->addStretch();
    outer->addLayout(addRowLayout);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QFrame(m_scroll);
    content->setObjectName(QStringLiteral("LAYER_QFRAME"));
    content->setContentsMargins(0, 16, 0, 0);
    m_content = content;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);

    auto* titles = new QFrame(content);
    titles->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_TITLE_FRAME"));
    titles->setFixedHeight(60);
    auto* titleGrid = new QGridLayout(titles);
    titleGrid->setContentsMargins(0, 0, 0, 0);
    const QStringList keys{tr("cut_MaterName"), tr("cut_CuttingPressure"), tr("cut_MultipleCuts"), tr("cut_ToolType")};
    for (int c = 0; c < keys.size(); ++c) {
        QLabel* label = textLabel(titles, keys.at(c), 16);
        label->setFixedHeight(60);
        label->setAlignment(Qt::AlignCenter);
        titleGrid->addWidget(label, 0, c, Qt::AlignCenter);
    }
    titleGrid->addWidget(new QLabel(titles), 0, 4);
    column->addWidget(titles, 1);

    m_list = new QVBoxLayout();
    m_list->setContentsMargins(0, 0, 0, 0);
    m_form = new QFrame(content);
    auto* form = new QVBoxLayout(m_form);
    form->setContentsMargins(20, 20, 0, 0);
    form->setSpacing(13);
    QLabel* formTitle = new QLabel(tr("cut_NewMater"), m_form);
    formTitle->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_TITLE_LABEL"));
    form->addWidget(formTitle, 0, Qt::AlignLeft);
    form->addWidget(textLabel(m_form, tr("cut_DefineTheMaterialName"), 16), 0, Qt::AlignLeft);
    auto* formRow = new QHBoxLayout();
    formRow->setSpacing(24);
    m_nameEdit = new QLineEdit(m_form);
    m_nameEdit->setFixedSize(260, 40);
    m_nameEdit->setStyleSheet(QStringLiteral("background: #FAFAFA;border-radius: 4px;font-size: 14px;"));
    m_nameEdit->setPlaceholderText(tr("cut_EnterMaterialName"));
    m_nameEdit->setMaxLength(256);
    m_formCancel = new QPushButton(tr("cut_Cancel"), m_form);
    m_formCancel->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_CANCEL_PB"));
    m_formCancel->setFixedSize(120, 40);
    m_formSave = new QPushButton(tr("cut_Save"), m_form);
    m_formSave->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_SAVE_PB"));
    m_formSave->setFixedSize(120, 40);
    m_formSave->setEnabled(false);
    formRow->addWidget(m_nameEdit);
    formRow->addWidget(m_formCancel);
    formRow->addWidget(m_formSave);
    formRow->addStretch();
    form->addLayout(formRow);
    m_form->hide();
    m_list->addWidget(m_form);
    m_list->addStretch();
    column->addLayout(m_list, 2);

    auto* bottom = new QHBoxLayout();
    m_completion = new QPushButton(tr("cut_Completed"), content);
    m_completion->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_completion->setFixedWidth(320);
    m_completion->hide();
    m_completion->setEnabled(false);
    bottom->addStretch();
    bottom->addWidget(m_completion);
    bottom->addStretch();
    column->addLayout(bottom, 1);
    m_scroll->setWidget(content);
    outer->addWidget(m_scroll);

    const QString path = CustomMaterFilePath::customFile(Kalvo::KLAccountManager::Instance()->getAccount());
    if (!m_file.initCustomMater(path))
        qCWarning(lcMake) << "the custom-material file could not be read; it was set aside";
    setMouseTracking(true);

    connect(m_add, &QToolButton::clicked, this, [this] {
        m_add->setEnabled(false);
        m_form->show();
        QTimer::singleShot(20, this, [this] { m_scroll->ensureWidgetVisible(m_form, 50, 50); });
        closeRowsExcept(QString());
    });
    connect(m_nameEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_formSave->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_formCancel, &QPushButton::clicked, this, [this] {
        m_add->setEnabled(true);
        m_nameEdit->clear();
        m_form->hide();
    });
    connect(m_formSave, &QPushButton::clicked, this, [this] { addCustomMater(m_nameEdit->text().trimmed()); });
    connect(m_completion, &QPushButton::clicked, this, [this] { emit sig_selectMater(m_current); });
}

MakeCustomMaterItem* MakeCustomMaterWidget::addRow()
{
    auto* row = new MakeCustomMaterItem(m_content);
    m_list->insertWidget(m_list->indexOf(m_form), row);
    connect(row, &MakeCustomMaterItem::sig_deleteMater, this, &MakeCustomMaterWidget::slot_deleteMater);
    connect(row, &MakeCustomMaterItem::sig_saveMater, this, &MakeCustomMaterWidget::slot_saveMater);
    connect(row, &MakeCustomMaterItem::sig_editMater, this, &MakeCustomMaterWidget::slot_editMater);
    return row;
}

void MakeCustomMaterWidget::closeRowsExcept(const QString& name)
{
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it) {
        if (name.isNull() || it.key() != name)
            it.value()->setEditState(false);
    }
}

void MakeCustomMaterWidget::setMaterials(const QList<MATER_INFO>& list)
{
    for (MATER_INFO m : list) {
        MakeCustomMaterItem* row = addRow();
        for (const MATER_INFO& other : m_file.otherList()) {
            if (other.localizedName == m.localizedName) {
                m.supportKnifeConfigList = other.supportKnifeConfigList;
                m.supportPaintingBrushConfigList = other.supportPaintingBrushConfigList;
                break;
            }
        }
        row->setMaterInfo(m);
        m_rows.insert(m.localizedName, row);
    }
}

void MakeCustomMaterWidget::setCurrentMater(const MATER_INFO& info)
{
    if (info.localizedName.isEmpty())
        return;
    if (info.id != -1)
        m_completion->setEnabled(true);
    m_current = info;
    MakeCustomMaterItem* row = addRow();
    row->setMaterInfo(info);
    row->setEditState(true);
    m_rows.insert(info.localizedName, row);
}

void MakeCustomMaterWidget::addCustomMater(const QString& name)
{
    m_completion->setEnabled(true);
    const CustomMaterFile::AddResult result = m_file.addCustomMater(name, tr("cut_CustomMater"));
    if (result == CustomMaterFile::AddResult::Duplicate) {
        m_lastToast = tr("cut_NamingDuplicates");
        Kalvo::KLToast::showToast(m_lastToast, this, 14, 3000, QPixmap(), false, false, QPoint(), QString());
        return;
    }
    if (result == CustomMaterFile::AddResult::WriteFailed)
        qCWarning(lcMake) << "the new custom material could not be written";
    const MATER_INFO added = m_file.customList().last();
    m_current = added;
    MakeCustomMaterItem* row = addRow();
    row->initNewMater(added);
    row->setCutTypes(m_cutTypes);
    row->setEditState(true);
    m_rows.insert(name, row);
    QTimer::singleShot(20, row, [this, row] { m_scroll->ensureWidgetVisible(row, 50, 50); });
    closeRowsExcept(name);
    m_form->hide();
    emit sig_addmMter(added);
}

void MakeCustomMaterWidget::slot_editMater(const MATER_INFO& info)
{
    m_current = info;
    closeRowsExcept(info.localizedName);
}

void MakeCustomMaterWidget::slot_saveMater(const MATER_INFO& info)
{
    m_current = info;
    m_add->setEnabled(true);
    if (!m_file.saveMater(info))
        qCWarning(lcMake) << "the custom material could not be saved";
    emit sig_saveMater(info);
}

void MakeCustomMaterWidget::slot_deleteMater(const MATER_INFO& info)
{
    m_add->setEnabled(true);
    bool wasCustom = false;
    for (const MATER_INFO& entry : m_file.customList())
        wasCustom = wasCustom || entry.localizedName == info.localizedName;
    if (!m_file.deleteMater(info))
        qCWarning(lcMake) << "the custom-material file could not be written";
    if (wasCustom) {
        if (MakeCustomMaterItem* row = m_rows.take(info.localizedName)) {
            m_list->removeWidget(row);
            row->hide();
            row->deleteLater();
        }
    }
    emit sig_deleteMater(info);
}

void MakeCustomMaterWidget::showEvent(QShowEvent* event)
{
    for (MakeCustomMaterItem* row : qAsConst(m_rows)) {
        row->setFixedWidth(m_content->width());
        row->updateName();
    }
    QWidget::showEvent(event);
}
