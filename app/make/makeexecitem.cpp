/*
 * Builds and drives one step panel of a making sequence; the step type given to the constructor
 * picks the print, material, loading or start layout. Widgets of the other layouts are not
 * created, which is why setters test pointers before use. In the material panel, lists from the
 * owner become buttons in two tabs, a click on one goes out through sig_materChecked, and
 * setCurrentMaterial marks the choice and loads the pressure slider. The tool type from setTool or
 * setStepData decides whether pen or blade figures are used, so set it before the material.
 */
#include "makeexecitem.h"
#include "loadtoolitem.h"
#include "makecutpressureslider.h"
#include "makematerbutton.h"
#include "makeresources.h"

#include "klflowlayout.h"

#include "common.h"
#include "strutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kButtonsPerRow = 4;
constexpr int kButtonHeight = 80;

QFont pixelFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

QPushButton* stepperButton(QWidget* parent, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(34, 34);
    button->setStyleSheet(QStringLiteral("border:none;background:none;color:#0078D6;font-size:34px"));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(34, 34));
    return button;
}

Kalvo::KLFlowLayout* listFlow(QWidget* page, int hSpacing, int vSpacing)
{
    auto* flow = new Kalvo::KLFlowLayout(page, 0, hSpacing, vSpacing);
    flow->setSizeConstraint(QLayout::SetMinAndMaxSize);
    return flow;
}

}

// The header row with number and title is common to all panels; the builder chosen below adds to
// it and to the column. A type other than 1, 2 or 3 gets the start panel.
MakeExecItem::MakeExecItem(QWidget* parent, int stepType)
    : QWidget(parent)
    , m_stepType(stepType)
{
    ensureMakeResources();
    setMouseTracking(true);
    auto* column = new QVBoxLayout(this);
    auto* header = new QHBoxLayout();
    header->setSpacing(22);
    m_stepButton = new QPushButton(QString::number(stepType), this);
    m_stepButton->setObjectName(QStringLiteral("MAKE_EXEC_PB"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("MAKE_STEP_LABEL"));
    // (it shows the service's material names: as text, never markup)
    m_title->setTextFormat(Qt::PlainText);
    header->addWidget(m_stepButton);
    header->addWidget(m_title);
    column->addLayout(header);
    switch (stepType) {
    case 1:
        buildPrint(column, header);
        break;
    case 2:
        buildMaterial(column, header);
        break;
    case 3:
        buildLoad(column, header);
        break;
    default:
        buildStart(column, header);
        break;
    }
}

// The panel starts open with m_expand hidden. The printed button closes it and shows m_expand,
// which is then the way back.
void MakeExecItem::buildPrint(QVBoxLayout* column, QHBoxLayout* header)
{
    m_title->setText(tr("cut_Print"));
    header->addStretch();
    m_expand = new QPushButton(this);
    m_expand->setIcon(QIcon(QStringLiteral(":/images/Make_icon/materOpen.png")));
    m_expand->setIconSize(QSize(30, 30));
    m_expand->hide();
    header->addWidget(m_expand);
    // The true marks a click on the expand button, where mousePressEvent sends false. The content
    // is not reopened here; setExpanded(true) does that.
    connect(m_expand, &QPushButton::clicked, this, [this] {
        emit sig_itemClicked(1, true);
        m_expand->hide();
    });
    m_content = new QFrame(this);
    auto* rows = new QVBoxLayout(m_content);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* sizeRow = new QHBoxLayout();
    m_sizeLabel = new QLabel(tr("Size: "), m_content);
    m_sizeLabel->setFont(pixelFont(18));
    m_sizeLabel->setAlignment(Qt::AlignLeft);
    sizeRow->addWidget(m_sizeLabel);
    sizeRow->addStretch();
    auto* stepRow = new QHBoxLayout();
    auto* step = new QLabel(tr("Step: Select a printer, print the image, and then cut it"), m_content);
    step->setFont(pixelFont(18));
    stepRow->addWidget(step);
    stepRow->addStretch();
    auto* buttons = new QHBoxLayout();
    auto* send = new QPushButton(tr("Send to print"), m_content);
    send->setObjectName(QStringLiteral("MAKE_OK_PB"));
    send->setFixedWidth(160);
    m_printed = new QPushButton(tr("I have printed"), m_content);
    m_printed->setObjectName(QStringLiteral("MAKE_MATER_SET_PB"));
    m_printed->setFixedWidth(160);
    buttons->addWidget(send);
    buttons->addWidget(m_printed);
    buttons->addStretch();
    rows->addLayout(sizeRow);
    rows->addLayout(stepRow);
    rows->addLayout(buttons);
    column->addWidget(m_content);
    connect(send, &QPushButton::clicked, this, &MakeExecItem::sig_printerSet);
    connect(m_printed, &QPushButton::clicked, this, [this] {
        m_expand->show();
        m_content->hide();
    });
}

// Lays out three tabs and, below them, the pressure row, which stays hidden until a material is
// set or setPressureVisible shows it. No m_expand is created for this panel.
void MakeExecItem::buildMaterial(QVBoxLayout* column, QHBoxLayout* header)
{
    m_title->setText(tr("cut_MaterSet"));
    header->addStretch();
    m_content = new QFrame(this);
    auto* contentColumn = new QVBoxLayout(m_content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(m_content);
    m_tabs->tabBar()->setObjectName(QStringLiteral("MAKE_MATER_TABBAR"));
    auto* bookmarkPage = new QFrame(m_tabs);
    bookmarkPage->setObjectName(QStringLiteral("LAYER_QFRAME"));
    m_bookmarkFlow = listFlow(bookmarkPage, 92, 36);
    m_bookmarkFlow->setContentsMargins(0, 16, 0, 36);
    auto* popularPage = new QFrame(m_tabs);
    popularPage->setObjectName(QStringLiteral("LAYER_QFRAME"));
    m_popularFlow = listFlow(popularPage, 92, 36);
    m_popularFlow->setContentsMargins(0, 16, 0, 36);
    auto* allPage = new QFrame(m_tabs);
    allPage->setObjectName(QStringLiteral("LAYER_QFRAME"));
    auto* allColumn = new QVBoxLayout(allPage);
    auto* scroll = new QScrollArea(allPage);
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* inner = new QFrame(scroll);
    m_allFlow = listFlow(inner, 0, 8);
    scroll->setWidget(inner);
    allColumn->addWidget(scroll);
    m_tabs->addTab(bookmarkPage, tr("cut_Bookmarked"));
    m_tabs->addTab(popularPage, tr("Popular"));
    m_tabs->addTab(allPage, tr("cut_AllMater"));
    m_tabs->setCurrentIndex(0);
    contentColumn->addWidget(m_tabs);
    column->addWidget(m_content);
    // Connected after the tabs are in place, because adding the first tab already emits
    // currentChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &MakeExecItem::slot_materTypeChanged);

    m_pressureFrame = new QFrame(this);
    auto* pressure = new QVBoxLayout(m_pressureFrame);
    pressure->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout();
    auto* label = new QLabel(tr("Pressure Value"), m_pressureFrame);
    label->setFont(pixelFont(20));
    titleRow->addWidget(label);
    titleRow->addStretch();
    auto* sliderRow = new QHBoxLayout();
    sliderRow->setContentsMargins(30, 0, 0, 0);
    m_slider = new MakeCutPressureSlider(m_pressureFrame);
    // The fixed size gives the slider its width at once; placeHandle needs that width if the first
    // value arrives before any layout pass.
    m_slider->setFixedSize(820, 60);
    QPushButton* minus = stepperButton(m_pressureFrame, ":/images/Make_icon/sub.png");
    QPushButton* plus = stepperButton(m_pressureFrame, ":/images/Make_icon/multi.png");
    sliderRow->addWidget(m_slider);
    sliderRow->addWidget(minus);
    sliderRow->addWidget(plus);
    sliderRow->addStretch();
    pressure->addLayout(titleRow);
    pressure->addLayout(sliderRow);
    m_pressureFrame->hide();
    column->addWidget(m_pressureFrame);
    column->addStretch();
    connect(m_slider, &MakeCutPressureSlider::sig_updatePressure, this, &MakeExecItem::sig_pressureValueChange);
    connect(minus, &QPushButton::clicked, m_slider, &MakeCutPressureSlider::slot_subValue);
    connect(plus, &QPushButton::clicked, m_slider, &MakeCutPressureSlider::slot_mulValue);
}

// Two picture hints stand side by side: key 0 for the tool, which setTool changes, and key 1 for
// the machine, which stays as built.
void MakeExecItem::buildLoad(QVBoxLayout* column, QHBoxLayout* header)
{
    m_title->setText(tr("Loading tools and materials"));
    m_editTool = new QPushButton(tr("Edit Tool"), this);
    m_editTool->setStyleSheet(QStringLiteral("border:none;background-color:none;color: #0078D6;font-size: 18px;"));
    m_editTool->hide();
    header->addWidget(m_editTool);
    header->addStretch();
    connect(m_editTool, &QPushButton::clicked, this, &MakeExecItem::sig_editCutType);
    m_content = new QFrame(this);
    auto* row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    const QStringList texts{tr("Loading fine cutting heads in the clamp"), tr("Adding materials to the machine")};
    const QStringList pictures{QStringLiteral(":/images/Make_icon/tool.png"),
                               QStringLiteral(":/images/Make_icon/machine.png")};
    for (int i = 0; i < 2; ++i) {
        auto* hint = new LoadToolItem(m_content);
        hint->setText(texts.at(i));
        hint->setPixmap(QPixmap(pictures.at(i)));
        row->addWidget(hint);
        m_hints.insert(i, hint);
    }
    m_hintPicture = pictures.first();
    row->addStretch();
    m_content->hide();
    column->addWidget(m_content);
    m_tipLabel = new QLabel(tr("Prepared: Fine blade"), this);
    m_tipLabel->setFont(pixelFont(18));
    m_tipLabel->setAlignment(Qt::AlignLeft);
    m_tipLabel->hide();
    column->addWidget(m_tipLabel);
}

// This panel has neither m_content nor m_expand, so setExpanded has no effect on it. For one
// device series the hint label is left empty.
void MakeExecItem::buildStart(QVBoxLayout* column, QHBoxLayout* header)
{
    m_title->setText(tr("Press the start button"));
    header->addStretch();
    auto* row = new QHBoxLayout();
    row->setContentsMargins(58, 0, 0, 0);
    m_startHint = new QLabel(this);
    m_startHint->setFont(pixelFont(18));
    m_startHint->setAlignment(Qt::AlignLeft);
    if (Common::Instance()->getCurrentDevice().series != QLatin1String("Flint Notch Mini"))
        m_startHint->setText(tr("Automatically set the cutting speed by pressing the flashing start button"));
    row->addWidget(m_startHint);
    column->addLayout(row);
}

// Changes the number shown only; m_stepType, which picks the layout and is sent with
// sig_itemClicked, keeps its value. A material panel also goes back to its first tab.
void MakeExecItem::setIndex(int n)
{
    m_stepButton->setText(QString::number(n));
    if (m_tabs)
        m_tabs->setCurrentIndex(0);
}

void MakeExecItem::writeSizeText(bool inch)
{
    if (!m_sizeLabel)
        return;
    const QString unit = inch ? tr("cut_Inch") : tr("cut_Cm");
    // The five texts go into a single arg call, so a percent sign with a digit in the size name is
    // not taken for a placeholder. The g format keeps six significant digits, so a float 29.7
    // prints as 29.7 without its rounding error.
    m_sizeLabel->setText(tr("Size: ") + QStringLiteral("%1 %2 x %3 %4 (%5)")
                                            .arg(QString::number(m_width, 'g'), unit,
                                                 QString::number(m_height, 'g'), unit, m_sizeName));
}

void MakeExecItem::setSizeInfo(float width, float height, const QString& name)
{
    m_width = width;
    m_height = height;
    m_sizeName = name;
    writeSizeText(Common::Instance()->getMetric());
}

void MakeExecItem::updateSizeUnit(bool inch)
{
    writeSizeText(inch);
}

void MakeExecItem::setExpanded(bool expanded)
{
    if (m_content)
        m_content->setVisible(expanded);
    if (m_expand)
        m_expand->setVisible(!expanded);
}

void MakeExecItem::setTipText(const QString& text)
{
    if (m_tipLabel)
        m_tipLabel->setVisible(!text.isEmpty());
}

void MakeExecItem::setPressureVisible(bool visible)
{
    if (m_pressureFrame)
        m_pressureFrame->setVisible(visible);
}

void MakeExecItem::setTool(int toolType, QString colour)
{
    // Stored before the hint is looked up, because pressureValue and setCurrentMaterial read it on
    // panels that have no hints.
    m_toolType = toolType;
    if (colour.isEmpty())
        colour = tr("black");
    LoadToolItem* hint = m_hints.value(0);
    if (!hint)
        return;
    if (toolType == 1) {
        m_hintPicture = QStringLiteral(":/images/Make_icon/tool.png");
        hint->setText(tr("Loading fine cutting heads in the clamp"));
    } else if (toolType == 0) {
        m_hintPicture = QStringLiteral(":/images/Make_icon/pen.png");
        hint->setText(tr("Load ") + colour + tr(" brush in folder"));
    } else {
        return;
    }
    hint->setPixmap(QPixmap(m_hintPicture));
}

void MakeExecItem::setSliderFrom(int minimum, int maximum, int value)
{
    if (!m_slider)
        return;
    // Range first: setValue clamps to the range in force, so with the slider's initial 0 to 99 a
    // value of 650 would end as 99.
    m_slider->setRange(minimum, maximum);
    m_slider->setValue(value);
}

// Loads the slider from a pen entry for tool type 0 and from a blade entry otherwise. The variant
// must hold the matching struct, since QVariant::value gives a default-built one when it cannot
// convert.
void MakeExecItem::setStepData(int toolType, const QVariant& data)
{
    m_toolType = toolType;
    if (toolType == 0) {
        const auto pen = data.value<MATER_PAINTBRUSHCONFIG_INFO>();
        setSliderFrom(pen.minCutPressure, pen.maxCutPressure, pen.defaultCutPressure);
    } else {
        const auto blade = data.value<MATER_KNIFECONFIG_INFO>();
        setSliderFrom(blade.minCutPressure, blade.maxCutPressure, blade.defaultCutPressure);
    }
}

// For a pen the figure comes from the current material's first pen entry; otherwise it is the
// slider's value cut to a whole number. 650, which the slider would show as 25, stands in when
// there is no entry or no slider.
int MakeExecItem::pressureValue() const
{
    if (m_toolType == 0) {
        return m_current.supportPaintingBrushConfigList.isEmpty()
                   ? 650
                   : m_current.supportPaintingBrushConfigList.first().defaultCutPressure;
    }
    return m_slider ? int(m_slider->value()) : 650;
}

// Empties a tab and fills it from the list. compatibleOnly skips materials not marked compatible;
// bookmarks puts a label in place of an empty list.
void MakeExecItem::rebuildTab(Kalvo::KLFlowLayout* flow, QMap<QString, MakeMaterButton*>& buttons,
                              const QList<MATER_INFO>& list, bool compatibleOnly, bool bookmarks)
{
    if (!flow)
        return;
    // takeAt hands the layout item over, and deleting the item does not delete its widget, so both
    // go separately. deleteLater lets a button whose own signal led to this rebuild finish first;
    // hide keeps it off the screen until then.
    while (QLayoutItem* item = flow->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The old buttons are about to be deleted, so their pointers must leave the map before
    // checkButtons or setMaterStore uses it.
    buttons.clear();
    if (bookmarks && list.isEmpty()) {
        auto* label = new QLabel(tr("cut_ThereAreCurrentlyNoCollection"), this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(pixelFont(22));
        const int h = m_tabs->height() > 0 ? m_tabs->height() - 20 : 100;
        label->setFixedSize(qMax(1, m_tabs->width()), qMax(1, h));
        flow->addWidget(label);
        m_emptyLabel = label;
        return;
    }
    for (const MATER_INFO& info : list) {
        if (compatibleOnly && !info.isCompatible)
            continue;
        auto* button = new MakeMaterButton(this, 0, false);
        button->setTypeText(info.localizedMaterialType);
        button->setText(info.localizedName);
        button->setIndex(0);
        button->setMaterial(info);
        // setMaterStore and checkButtons find a button by this localized name, so names within a
        // list must differ: a repeated one replaces the earlier entry in the map.
        buttons.insert(info.localizedName, button);
        flow->addWidget(button);
        connect(button, &MakeMaterButton::sig_materChecked, this, &MakeExecItem::slot_materPbClicked);
        connect(button, &MakeMaterButton::sig_materStore, this, &MakeExecItem::sig_materStore);
    }
}

// Fixes the tab widget's height to the rows of buttons in the given tab. Five buttons need (5 + 3)
// / 4 = 2 rows, so the height is 2 * 80, one row gap, the tab bar and 20 more. The maps are
// counted, not the lists, so skipped incompatible materials take no room.
void MakeExecItem::fitTabs(int tab)
{
    if (!m_tabs)
        return;
    const int bar = m_tabs->tabBar()->sizeHint().height();
    const int n = tab == 0 ? m_bookmarkButtons.size() : m_popularButtons.size();
    if (n == 0) {
        m_tabs->setFixedHeight(bar + 100);
        return;
    }
    const int rows = (n + kButtonsPerRow - 1) / kButtonsPerRow;
    const Kalvo::KLFlowLayout* flow = tab == 0 ? m_bookmarkFlow : m_popularFlow;
    m_tabs->setFixedHeight(rows * kButtonHeight + (rows - 1) * flow->verticalSpacing() + bar + 20);
}

// The third tab acts as a button: the panel goes back to the last list tab and tells the owner
// through the signal.
void MakeExecItem::returnFromAllTab()
{
    {
        // Without the blocker setCurrentIndex would call slot_materTypeChanged again. The page
        // still changes, since the tab bar inside is not blocked. The scope ends before the
        // signal, so m_tabs reports normally again to whoever handles it.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_lastListTab);
    }
    emit sig_materTypeChanged();
}

// Fits the tab height, but rebuilds the lists only once setAllMaterials has supplied a map that is
// not empty. Bookmarks keep incompatible materials; the popular tab drops them.
void MakeExecItem::refreshLists()
{
    if (!m_tabs)
        return;
    const int tab = m_tabs->currentIndex();
    if (tab == 0 || tab == 1) {
        m_lastListTab = tab;
        fitTabs(tab);
    } else if (tab == 2) {
        returnFromAllTab();
    }
    if (m_all.isEmpty())
        return;
    rebuildTab(m_bookmarkFlow, m_bookmarkButtons, m_bookmarks, false, true);
    rebuildTab(m_popularFlow, m_popularButtons, m_popular, true, false);
}

void MakeExecItem::setMaterials(const QList<MATER_INFO>& list)
{
    m_bookmarks = list;
    // Rebuilt before refreshLists so that fitTabs counts the new buttons.
    rebuildTab(m_bookmarkFlow, m_bookmarkButtons, list, false, true);
    refreshLists();
}

void MakeExecItem::updateMaterials(const QList<MATER_INFO>& list)
{
    m_popular = list;
    rebuildTab(m_popularFlow, m_popularButtons, list, true, false);
}

void MakeExecItem::setAllMaterials(const QMap<QString, QList<MATER_INFO>>& map)
{
    m_all = map;
    refreshLists();
}

void MakeExecItem::refreshBookmarks(const QList<MATER_INFO>& list)
{
    rebuildTab(m_bookmarkFlow, m_bookmarkButtons, list, false, true);
    // The rebuild replaced the buttons, so the mark is set again on the current material's. If it
    // is not in the list, value returns null and nothing is marked.
    if (MakeMaterButton* button = m_bookmarkButtons.value(m_current.localizedName))
        button->setChecked(true);
}

void MakeExecItem::setMaterStore(const QString& key, bool state)
{
    if (MakeMaterButton* button = m_popularButtons.value(key))
        button->setStoreState(state);
}

// Marks one material in both tabs at once, as it may appear in each, and unmarks the rest. A key
// found in neither clears every mark.
void MakeExecItem::checkButtons(const QString& key)
{
    for (auto* map : {&m_bookmarkButtons, &m_popularButtons}) {
        for (auto it = map->constBegin(); it != map->constEnd(); ++it)
            it.value()->setChecked(it.key() == key);
    }
}

void MakeExecItem::slot_materTypeChanged(int index)
{
    if (index == 2) {
        returnFromAllTab();
    } else if (index == 0 || index == 1) {
        m_lastListTab = index;
        fitTabs(index);
    }
}

void MakeExecItem::slot_materPbClicked(const QString& key, const MATER_INFO& info)
{
    // Only a compatible material on a connected device becomes the current one and closes the
    // content. The mark and sig_materChecked follow in either case, so the owner also hears of a
    // choice that was not taken.
    if (info.isCompatible && Common::Instance()->getCurrentDevice().connected) {
        m_current = info;
        m_title->setText(tr("Material set to: ") + StrUtil::plainWords(info.localizedName));
        if (m_expand)
            m_expand->show();
        if (m_content)
            m_content->hide();
    }
    checkButtons(key);
    emit sig_materChecked(key, info);
}

// An id of -1 means no material: the title goes back to its first text, the tabs reopen and the
// pressure row hides.
void MakeExecItem::setCurrentMaterial(const MATER_INFO& info)
{
    m_current = info;
    checkButtons(info.localizedName);
    if (info.id == -1) {
        m_title->setText(tr("cut_MaterSet"));
        if (m_content)
            m_content->show();
        if (m_pressureFrame)
            m_pressureFrame->hide();
        return;
    }
    m_title->setText(tr("Material set to: ") + StrUtil::plainWords(info.localizedName));
    if (m_pressureFrame)
        m_pressureFrame->show();
    // Without an entry for the tool in use the slider keeps its former range and value.
    if (m_toolType != 0) {
        for (const MATER_KNIFECONFIG_INFO& blade : info.supportKnifeConfigList)
            setSliderFrom(blade.minCutPressure, blade.maxCutPressure, blade.defaultCutPressure);
    } else if (!info.supportPaintingBrushConfigList.isEmpty()) {
        const MATER_PAINTBRUSHCONFIG_INFO& pen = info.supportPaintingBrushConfigList.first();
        setSliderFrom(pen.minCutPressure, pen.maxCutPressure, pen.defaultCutPressure);
    }
    if (m_expand)
        m_expand->show();
    if (m_content)
        m_content->hide();
}

// Step 4 does not react to presses. In the others a press that no child keeps is reported with the
// step type; the slider keeps its own presses, so dragging it does not count as a click on the
// panel.
void MakeExecItem::mousePressEvent(QMouseEvent* event)
{
    if (m_stepType == 4)
        return;
    emit sig_itemClicked(m_stepType, false);
    if (m_expand)
        m_expand->hide();
    QWidget::mousePressEvent(event);
}

void MakeExecItem::showEvent(QShowEvent* event)
{
    refreshLists();
    QWidget::showEvent(event);
}
