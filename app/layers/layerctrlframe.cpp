// The layer panel: its form, the tutorial button, the tool row with its
// tool state and shortcuts, and the two pages' lists.
#include "layerctrlframe.h"

#include "klflowlayout.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "layerctrlframeitem.h"
#include "layerresources.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using Kalvo::KLFlowLayout;
using Kalvo::KLToolMenu;

namespace {

// Prefix of the panel's icon and animation paths. A path starting with ":/" is looked up in Qt's
// compiled-in resources, not on disk.
const QString kIconFolder = QStringLiteral(":/images/Layer_icon/");

// Builds the picture path for a tool's state: iconOf("undo", true) gives
// ":/images/Layer_icon/undo.png", and with false it gives ":/images/Layer_icon/undo_disable.png".
// An icon used through here therefore needs both files.
QString iconOf(const QString& name, bool enabled)
{
    return kIconFolder + name + (enabled ? QStringLiteral(".png") : QStringLiteral("_disable.png"));
}

// Makes a horizontal rule of fixed height. The frame belongs to parent but is in no layout yet, so
// the caller has to add it.
QFrame* line(QWidget* parent, int height, const QString& style)
{
    auto* frame = new QFrame(parent);
    frame->setFixedHeight(height);
    frame->setStyleSheet(style);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

}

// The order of the steps matters. buildForm makes the layouts and pages that createToolRow and
// createLists fill, and the tutorial button must exist before initLayerCtrlFrameNewHand puts its
// contents in.
LayerCtrlFrame::LayerCtrlFrame(QWidget* parent)
    : QFrame(parent)
{
    // Kept ahead of the form and the tool buttons, which name their pictures by resource path.
    ensureLayerResources();
    buildForm();
    // The shortcuts answer only while the panel itself has the focus, so it must be able to take
    // it, here by click as well as by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFocus();
    setAcceptDrops(true);
    setObjectName(QStringLiteral("LAYER_BK"));
    setAttribute(Qt::WA_InputMethodEnabled, true);
    // The panel filters its own events as well as those of the two list viewports hooked in
    // createLists, so eventFilter has to tell them apart by the watched object.
    installEventFilter(this);

    m_pColorHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont hintFont = m_pColorHint->font();
    hintFont.setPixelSize(12);
    m_pColorHint->setFont(hintFont);
    // Object names double as style sheet selectors, so widgets meant to look alike share one. Such
    // a name does not identify a single widget.
    m_pLayerPage->setObjectName(QStringLiteral("LAYER_WIDGET_BK"));
    m_pColorPage->setObjectName(QStringLiteral("LAYER_WIDGET_BK"));
    for (QPushButton* tab : {m_pLayersPb, m_pColorSyncPb}) {
        // Replaces the separate names buildForm gave the tabs, so a findChild by "layersPb" or
        // "colorSyncPb" finds nothing after this point.
        tab->setObjectName(QStringLiteral("LAYER_TAB_PB"));
        tab->setCursor(Qt::PointingHandCursor);
        QFont font = tab->font();
        font.setPixelSize(14);
        tab->setFont(font);
    }

    m_pNewHandBtn = new KLPushButton(this, 0);
    m_pNewHandBtn->setObjectName(QStringLiteral("LAYER_NEWHAND_PB"));
    m_pNewHandBtn->setFixedHeight(28);
    // The only tip text goes into the first argument; the title and the animation stay empty.
    m_pNewHandBtn->setToolTipInfo(tr("cut_ViewTutorial"), QString(), QString());
    m_pToolRowLayout->addWidget(m_pNewHandBtn);
    m_pToolRowLayout->addStretch();
    createToolRow();
    createLists();
    // The layer page is only switched to, with no rebuild, while the colour page may have to be
    // built when its tab is clicked.
    connect(m_pLayersPb, &QPushButton::clicked, this, [this] { m_pStackedWidget->setCurrentIndex(0); });
    connect(m_pColorSyncPb, &QPushButton::clicked, this, [this] {
        // Shown first: the page's rows are made at the list's own width,
        // and its frame is held hidden while they are put in.
        m_pStackedWidget->setCurrentIndex(1);
        ensureColorPage();
        // Comes after ensureColorPage so that rows just made get the list's current width too.
        fitColorRows();
    });
    initLayerCtrlFrameNewHand();
    // Part of construction because toolBarChange uses m_pMergeMenu directly whenever the hash
    // carries "merge" as false.
    createMergeMenu();
    createShortcuts();

    // Only set up here, not started. While it runs, scrollDown is called about 20 times a second.
    m_pScrollTimer = new QTimer(this);
    m_pScrollTimer->setInterval(50);
    connect(m_pScrollTimer, &QTimer::timeout, this, &LayerCtrlFrame::scrollDown);
}

// The widgets, timer and shortcuts made in the constructor hang in the panel's object tree, so Qt
// deletes them with it.
LayerCtrlFrame::~LayerCtrlFrame() = default;

// Builds the fixed skeleton from top to bottom: tool row, rule, tabs, rule, stacked pages. It
// leaves the tool row and both list layouts empty, and createToolRow and createLists fill them
// through the members and object names set here.
void LayerCtrlFrame::buildForm()
{
    resize(490, 483);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setWindowTitle(QStringLiteral("Frame"));

    auto* rows = new QVBoxLayout(this);
    rows->setObjectName(QStringLiteral("verticalLayout_2"));
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);

    auto* toolFrame = new QFrame(this);
    toolFrame->setObjectName(QStringLiteral("frame_3"));
    toolFrame->setFixedHeight(50);
    auto* toolGrid = new QGridLayout(toolFrame);
    toolGrid->setContentsMargins(0, 0, 0, 0);
    m_pToolRowLayout = new QHBoxLayout();
    m_pToolRowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pToolRowLayout->setSpacing(0);
    // The larger bottom margin lifts the buttons within the 50 pixel frame: 50 less 2 above and 12
    // below leaves 36 pixels for buttons of 24 and 28.
    m_pToolRowLayout->setContentsMargins(0, 2, 3, 12);
    toolGrid->addLayout(m_pToolRowLayout, 0, 0);
    rows->addWidget(toolFrame);
    rows->addWidget(line(this, 2, QStringLiteral("border: 1px solid #EAEAEA;")));

    auto* tabs = new QHBoxLayout();
    tabs->setObjectName(QStringLiteral("horizontalLayout_4"));
    tabs->setSpacing(0);
    // A margin of -1 leaves that side at the layout's default, which for a layout nested in
    // another is 0.
    tabs->setContentsMargins(-1, 10, -1, 10);
    m_pLayersPb = new QPushButton(tr("cut_layer"), this);
    m_pLayersPb->setObjectName(QStringLiteral("layersPb"));
    m_pColorSyncPb = new QPushButton(tr("cut_colorSync"), this);
    m_pColorSyncPb->setObjectName(QStringLiteral("colorSyncPb"));
    m_pButtonGroup = new QButtonGroup(this);
    // Exclusive, so checking one tab unchecks the other. The group changes only the checked look;
    // the page is switched by the click handlers in the constructor.
    m_pButtonGroup->setExclusive(true);
    for (QPushButton* tab : {m_pLayersPb, m_pColorSyncPb}) {
        tab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        tab->setMaximumHeight(20);
        tab->setCheckable(true);
        m_pButtonGroup->addButton(tab);
    }
    // Has to agree with the page index 0 set at the end of this method, as nothing here links the
    // two.
    m_pLayersPb->setChecked(true);
    // Stretch factors 1 and 2 share the width by thirds: in a 480 pixel row the tabs get about 160
    // and 320.
    tabs->addWidget(m_pLayersPb, 1);
    tabs->addWidget(m_pColorSyncPb, 2);
    rows->addLayout(tabs);
    rows->addWidget(line(this, 2, QStringLiteral("border: 2px solid #EAEAEA;")));

    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_pLayerPage = new QWidget(m_pStackedWidget);
    auto* layerGrid = new QGridLayout(m_pLayerPage);
    layerGrid->setSpacing(0);
    m_pOperationRow = new QWidget(m_pLayerPage);
    m_pOperationLayout = new QHBoxLayout(m_pOperationRow);
    m_pOperationLayout->setObjectName(QStringLiteral("layerOptHlay"));
    m_pOperationLayout->setSpacing(30);
    m_pOperationLayout->setContentsMargins(6, 0, 0, 15);
    // This spacer and the stretch createToolRow adds after the last button share the spare width,
    // which keeps the four buttons about the middle of the row.
    m_pOperationLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layerGrid->addWidget(m_pOperationRow, 0, 0);
    auto* layerList = new QVBoxLayout();
    // createLists finds this layout by its name, as it does "vlay_color" on the other page. Rename
    // them in both places, or findChild returns null there.
    layerList->setObjectName(QStringLiteral("vlay_layer"));
    layerGrid->addLayout(layerList, 1, 0);
    // Gives all spare height to the list, so the button row above keeps its natural height.
    layerGrid->setRowStretch(1, 1);

    m_pColorPage = new QWidget(m_pStackedWidget);
    auto* colorGrid = new QGridLayout(m_pColorPage);
    colorGrid->setSpacing(0);
    auto* colorRows = new QVBoxLayout();
    colorRows->setSpacing(0);
    auto* hintRow = new QHBoxLayout();
    hintRow->setContentsMargins(24, -1, -1, -1);
    m_pColorHint = new QLabel(tr("cut_LongPressAndDrag"), m_pColorPage);
    m_pColorHint->setObjectName(QStringLiteral("label"));
    m_pColorHint->setFixedHeight(40);
    hintRow->addWidget(m_pColorHint);
    colorRows->addLayout(hintRow);
    auto* colorList = new QVBoxLayout();
    colorList->setObjectName(QStringLiteral("vlay_color"));
    colorRows->addLayout(colorList, 1);
    colorGrid->addLayout(colorRows, 0, 0);

    // The order of adding fixes the page numbers that the tabs and currentPage rely on: the tree
    // is 0 and the colours are 1.
    m_pStackedWidget->addWidget(m_pLayerPage);
    m_pStackedWidget->addWidget(m_pColorPage);
    m_pStackedWidget->setCurrentIndex(0);
    rows->addWidget(m_pStackedWidget);
}

// Takes title before text, while setToolTipInfo is given the text first. The strings are
// translated here at run time, so callers wrap the literals in QT_TR_NOOP to have them collected
// for translation. A null title or text becomes an empty string.
void LayerCtrlFrame::setButtonTip(KLPushButton* button, const char* title, const char* text, const QString& animation)
{
    button->setToolTipInfo(text ? tr(text) : QString(), title ? tr(title) : QString(), animation);
}

// Makes a 24 by 24 button that starts disabled and waits for toolBarChange to enable it. The key
// is stored as a property, and it is both the command onToolClicked sends and the name toolButton
// searches by, so two buttons must not share one.
KLPushButton* LayerCtrlFrame::createToolButton(const QString& key, const QString& icon)
{
    auto* button = new KLPushButton(this, 8);
    button->setObjectName(QStringLiteral("ICON_BTN"));
    button->setFixedSize(24, 24);
    button->setIconSize(20, 20);
    button->setIconPath(iconOf(icon, true));
    button->setEnabled(false);
    button->setProperty("key", key);
    connect(button, &KLPushButton::clicked, this, &LayerCtrlFrame::onToolClicked);
    return button;
}

// Makes the ten tool buttons: six go into the top row and four into the operation row of the layer
// page, which is therefore out of sight while the colour page is shown.
void LayerCtrlFrame::createToolRow()
{
    m_pDeleteBtn = createToolButton(QStringLiteral("delete"), QStringLiteral("delete"));
    setButtonTip(m_pDeleteBtn, QT_TR_NOOP("cut_DeleteImage"), QT_TR_NOOP("cut_DeleteLayerFromCanvas"), QString());
    m_pGroupBtn = createToolButton(QStringLiteral("group"), QStringLiteral("group"));
    setButtonTip(m_pGroupBtn, QT_TR_NOOP("cut_GroupLayers"), QT_TR_NOOP("cut_MergeMultipleLayers"), QString());
    m_pUngroupBtn = createToolButton(QStringLiteral("ungroup"), QStringLiteral("ungroup"));
    setButtonTip(m_pUngroupBtn, QT_TR_NOOP("cut_Ungroup"), QT_TR_NOOP("cut_UngroupLayerMultipleLayers"), QString());
    // Group and ungroup take turns in one place, and the panel starts with group.
    m_pUngroupBtn->hide();
    // The command key is "copyPaste" but the icon is "copy", and toolBarChange also reads this
    // button's state under "copy". toolButton finds it only by "copyPaste".
    m_pCopyPasteBtn = createToolButton(QStringLiteral("copyPaste"), QStringLiteral("copy"));
    setButtonTip(m_pCopyPasteBtn, QT_TR_NOOP("cut_CopyAndPaste"), QT_TR_NOOP("cut_CopyLayerToCanvas"), QString());
    m_pUndoBtn = createToolButton(QStringLiteral("undo"), QStringLiteral("undo"));
    setButtonTip(m_pUndoBtn, QT_TR_NOOP("cut_Undo"), QT_TR_NOOP("cut_UndoPrevious"), QString());
    m_pRedoBtn = createToolButton(QStringLiteral("redo"), QStringLiteral("redo"));
    setButtonTip(m_pRedoBtn, QT_TR_NOOP("cut_Redo"), QT_TR_NOOP("cut_RedoUndone"), QString());

    m_pToolRowLayout->addWidget(m_pDeleteBtn);
    m_pToolRowLayout->addStretch();
    // No stretch between these two: a hidden widget takes no room in the layout, and both are the
    // same size, so swapping them leaves the other buttons where they are.
    m_pToolRowLayout->addWidget(m_pGroupBtn);
    m_pToolRowLayout->addWidget(m_pUngroupBtn);
    m_pToolRowLayout->addStretch();
    m_pToolRowLayout->addWidget(m_pCopyPasteBtn);
    m_pToolRowLayout->addStretch();
    m_pToolRowLayout->addWidget(m_pUndoBtn);
    m_pToolRowLayout->addStretch();
    m_pToolRowLayout->addWidget(m_pRedoBtn);
    m_pToolRowLayout->addStretch();

    m_pSliceBtn = createToolButton(QStringLiteral("slice"), QStringLiteral("slice"));
    setButtonTip(m_pSliceBtn, QT_TR_NOOP("cut_slice"), QT_TR_NOOP("cut_PlaceholderSlice"),
               kIconFolder + QStringLiteral("layer_slice.gif"));
    m_pMergeBtn = createToolButton(QStringLiteral("merge"), QStringLiteral("merge"));
    setButtonTip(m_pMergeBtn, QT_TR_NOOP("cut_merge"), QT_TR_NOOP("cut_PlaceholderMerge"),
               kIconFolder + QStringLiteral("layer_merge.gif"));
    m_pAttachBtn = createToolButton(QStringLiteral("attach"), QStringLiteral("attach"));
    // The command a click sends for this button. applyToggle changes it to "unattach" and back,
    // while the key property stays "attach" so that toolButton still finds the button.
    m_pAttachBtn->setProperty("merge_type", QStringLiteral("attach"));
    setButtonTip(m_pAttachBtn, QT_TR_NOOP("cut_attach"), QT_TR_NOOP("cut_PlaceholderAttach"),
               kIconFolder + QStringLiteral("layer_attach.gif"));
    m_pFlatBtn = createToolButton(QStringLiteral("flat"), QStringLiteral("flat"));
    m_pFlatBtn->setProperty("merge_type", QStringLiteral("flat"));
    setButtonTip(m_pFlatBtn, QT_TR_NOOP("cut_flat"), QT_TR_NOOP("cut_PlaceholderFlatten"),
               kIconFolder + QStringLiteral("layer_flat.gif"));
    for (KLPushButton* button : {m_pSliceBtn, m_pMergeBtn, m_pAttachBtn, m_pFlatBtn})
        m_pOperationLayout->addWidget(button);
    m_pOperationLayout->addStretch();
}

// Fills the two pages with their scrolling lists. Both get a frame with an empty flow layout, and
// an event filter on the viewport through which the panel learns of the list's events, such as a
// change of its visible size.
void LayerCtrlFrame::createLists()
{
    m_pLayerScrollArea = new QScrollArea(m_pLayerPage);
    m_pLayerScrollArea->setObjectName(QStringLiteral("UPLOAD_AREA_BAK"));
    m_pLayerScrollArea->setWidgetResizable(true);
    m_pLayerScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pLayerScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pLayerScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pLayerScrollArea->setMouseTracking(true);
    m_pLayerScrollArea->viewport()->setMouseTracking(true);
    // The panel is only the first parent; setWidget below hands the frame over to the scroll area.
    auto* layerFrame = new QFrame(this);
    layerFrame->setObjectName(QStringLiteral("LAYER_FRAME_BK"));
    layerFrame->setMouseTracking(true);
    m_pLayerScrollArea->setWidget(layerFrame);
    m_pLayerPage->findChild<QVBoxLayout*>(QStringLiteral("vlay_layer"))->addWidget(m_pLayerScrollArea);
    m_pLayerFlowLayout = newListLayout(layerFrame);
    // Only the tree can scroll sideways, as the colour list has its horizontal bar turned off, so
    // only this list reports a horizontal position.
    connect(m_pLayerScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &LayerCtrlFrame::slot_updateItemOptPos);
    m_pLayerScrollArea->viewport()->installEventFilter(this);
    // Scrolling brings rows into view that may not have their widgets yet, so each movement asks
    // for them.
    connect(m_pLayerScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &LayerCtrlFrame::requestRowsInView);

    m_pColorScrollArea = new QScrollArea(m_pColorPage);
    m_pColorScrollArea->setObjectName(QStringLiteral("UPLOAD_AREA_BAK"));
    m_pColorScrollArea->setWidgetResizable(true);
    m_pColorScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pColorScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pColorScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pColorScrollArea->setMouseTracking(true);
    auto* colorFrame = new QFrame(this);
    colorFrame->setObjectName(QStringLiteral("LAYER_FRAME_BK"));
    colorFrame->setMinimumSize(100, 100);
    colorFrame->setMouseTracking(true);
    m_pColorScrollArea->setWidget(colorFrame);
    m_pColorPage->findChild<QVBoxLayout*>(QStringLiteral("vlay_color"))->addWidget(m_pColorScrollArea);
    m_pColorFlowLayout = newListLayout(colorFrame);
    m_pColorScrollArea->viewport()->installEventFilter(this);
    connect(m_pColorScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &LayerCtrlFrame::requestRowsInView);
}

// Lays a text label and a close button inside the tutorial button. A click on the close button is
// taken by it and hides the whole button; a click elsewhere on the tutorial button emits
// sig_LayerCtrlFramHelp.
void LayerCtrlFrame::initLayerCtrlFrameNewHand()
{
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(tr("cut_ViewTutorials"), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    // Without this the label would lie over the button and be the first to get the mouse events.
    label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Gives the label its real width now, before any layout pass, because the fixed width of the
    // button is worked out from it below.
    label->adjustSize();
    layout->addWidget(label, 1);
    m_pNewHandClose = new QPushButton(this);
    m_pNewHandClose->setObjectName(QStringLiteral("LAYER_ITEM_PB"));
    m_pNewHandClose->setFixedSize(30, m_pNewHandBtn->height());
    m_pNewHandClose->setFixedHeight(28);
    m_pNewHandClose->setIcon(QIcon(kIconFolder + QStringLiteral("close10x10.png")));
    m_pNewHandClose->setIconSize(m_pNewHandClose->size());
    layout->addWidget(m_pNewHandClose, 0, Qt::AlignCenter);
    m_pNewHandBtn->setLayout(layout);
    connect(m_pNewHandClose, &QPushButton::clicked, m_pNewHandBtn, &QWidget::hide);
    // Text, close button and the left margin of 10: a label 90 pixels wide gives 90 + 30 + 10 =
    // 130.
    m_pNewHandBtn->setFixedWidth(label->width() + m_pNewHandClose->width() + 10);
    connect(m_pNewHandBtn, &KLPushButton::clicked, this, &LayerCtrlFrame::sig_LayerCtrlFramHelp);
}

// The close button merely hides the tutorial button, so showing it again brings it back with its
// contents and connections intact.
void LayerCtrlFrame::showNewHandButton()
{
    m_pNewHandBtn->show();
}

void LayerCtrlFrame::createShortcuts()
{
    // Each key sequence with the command it sends. The null entry, Ctrl+Shift+G, stands for
    // ungroup, which depends on the state of its button.
    const std::pair<QKeySequence, const char*> keys[] = {
        {QKeySequence(Qt::CTRL + Qt::Key_Plus), "zoom_plus"},
        {QKeySequence(Qt::CTRL + Qt::Key_Minus), "zoom_minus"},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketRight), "layerTop"},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketLeft), "layerBottom"},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_G), nullptr},
        {QKeySequence(Qt::CTRL + Qt::Key_0), "zoom_1"},
    };
    for (const auto& key : keys) {
        auto* shortcut = new QShortcut(key.first, this);
        // Active only when the panel itself has the focus, not when a child widget has it.
        shortcut->setContext(Qt::WidgetShortcut);
        const QString command = key.second ? QString::fromLatin1(key.second) : QString();
        // The command is captured by value because it is local to one turn of the loop. The
        // ungroup button is asked at the time of the key press, so the shortcut does nothing while
        // ungrouping is disabled.
        connect(shortcut, &QShortcut::activated, this, [this, command] {
            if (!command.isEmpty()) {
                emit sig_mergeType(command, QString());
            } else if (m_pUngroupBtn->isEnabled()) {
                emit sig_mergeType(m_pUngroupBtn->property("key").toString(), QString());
            }
        });
        m_shortcuts << shortcut;
    }
}

// One slot serves all ten buttons and tells them apart by sender(), so it works only when called
// through a signal. Merge opens its menu instead of sending a command, attach and flat send their
// current merge_type, and the others send their key.
void LayerCtrlFrame::onToolClicked()
{
    auto* button = qobject_cast<KLPushButton*>(sender());
    if (!button || !button->isEnabled())
        return;
    if (button == m_pMergeBtn) {
        showMergeMenu();
        return;
    }
    if (button == m_pAttachBtn || button == m_pFlatBtn) {
        emit sig_mergeType(button->property("merge_type").toString(), QString());
        return;
    }
    // The list is emptied before the signal goes out, so whatever the grouping sets off in the
    // panel does not meet the old selection.
    if (button == m_pGroupBtn)
        m_selectedItems.clear();
    emit sig_mergeType(button->property("key").toString(), QString());
}

// Looks a button up by its command key and returns null for an unknown one. The test of button
// itself covers a call made before createToolRow has run.
KLPushButton* LayerCtrlFrame::toolButton(const QString& key) const
{
    for (KLPushButton* button : {m_pDeleteBtn, m_pGroupBtn, m_pUngroupBtn, m_pCopyPasteBtn, m_pUndoBtn, m_pRedoBtn,
                                 m_pSliceBtn, m_pMergeBtn, m_pAttachBtn, m_pFlatBtn}) {
        if (button && button->property("key").toString() == key)
            return button;
    }
    return nullptr;
}

// --- tool state ---------------------------------------------------------------------------------

void LayerCtrlFrame::toolBarChange(QVariantHash hash)
{
    // A key missing from the hash leaves its button as it was, so the document can send just the
    // states that changed.
    const auto simple = [&hash](const char* key, KLPushButton* button, const char* icon) {
        const QString name = QLatin1String(key);
        if (!hash.contains(name))
            return;
        const bool on = hash.value(name).toBool();
        button->setEnabled(on);
        button->setIconPath(iconOf(QLatin1String(icon), on));
    };
    simple("undo", m_pUndoBtn, "undo");
    simple("redo", m_pRedoBtn, "redo");
    // Group and ungroup are a pair, and the ungroup part below runs second and so decides. With
    // both false, this part hides group and shows ungroup, then the next one turns that round,
    // leaving a disabled group button. With both true, ungroup ends up on view.
    if (hash.contains(QStringLiteral("group"))) {
        const bool on = hash.value(QStringLiteral("group")).toBool();
        m_pGroupBtn->setEnabled(on);
        if (on) {
            m_pGroupBtn->show();
            m_pGroupBtn->setIconPath(iconOf(QStringLiteral("group"), true));
            if (!m_pUngroupBtn->isHidden()) {
                m_pUngroupBtn->hide();
                m_pUngroupBtn->setEnabled(false);
            }
        } else {
            m_pGroupBtn->hide();
            m_pGroupBtn->setIconPath(iconOf(QStringLiteral("group"), false));
            if (m_pUngroupBtn->isHidden())
                m_pUngroupBtn->show();
        }
    }
    // Undoes or confirms what the group part chose. The enabled state is set last and follows the
    // hash in either case, which is also what lets the ungroup shortcut through or stops it.
    if (hash.contains(QStringLiteral("ungroup"))) {
        const bool on = hash.value(QStringLiteral("ungroup")).toBool();
        if (on) {
            m_pUngroupBtn->show();
            if (!m_pGroupBtn->isHidden())
                m_pGroupBtn->hide();
        } else {
            m_pUngroupBtn->hide();
            if (m_pGroupBtn->isHidden())
                m_pGroupBtn->show();
        }
        m_pUngroupBtn->setEnabled(on);
    }
    simple("copy", m_pCopyPasteBtn, "copy");
    simple("delete", m_pDeleteBtn, "delete");
    simple("slice", m_pSliceBtn, "slice");
    // The menu gets its row states from the same hash, but only while merging is possible.
    // Otherwise an open menu is closed, so that no row in it can still be clicked.
    if (hash.contains(QStringLiteral("merge"))) {
        const bool on = hash.value(QStringLiteral("merge")).toBool();
        m_pMergeBtn->setEnabled(on);
        m_pMergeBtn->setIconPath(iconOf(QStringLiteral("merge"), on));
        if (on)
            updateMergeMenu(hash);
        else if (m_pMergeMenu->isVisible())
            m_pMergeMenu->hide();
    }
    applyToggle(hash, m_pAttachBtn, QStringLiteral("attach"), QStringLiteral("unattach"));
    applyToggle(hash, m_pFlatBtn, QStringLiteral("flat"), QStringLiteral("unflat"));
}

// Drives a button that switches between a command and its opposite. Nothing changes unless the
// hash holds both keys. For example, attach false with unattach true enables the button, makes it
// send "unattach" and shows unattach.png. If both are true the first command wins; if both are
// false the button goes back to it, disabled.
void LayerCtrlFrame::applyToggle(const QVariantHash& hash, KLPushButton* button, const QString& on,
                                 const QString& off)
{
    if (!hash.contains(on) || !hash.contains(off))
        return;
    // The method serves just two pairs, and this picks their tips. A third pair would get the
    // flatten texts unless it is told apart here.
    const bool attach = on == QLatin1String("attach");
    // The look and command of the first state, used both when it is available and as the resting
    // state when neither command is.
    const auto firstState = [&](bool enabled) {
        button->setEnabled(enabled);
        button->setProperty("merge_type", on);
        button->setIconPath(iconOf(on, enabled));
        if (attach)
            setButtonTip(button, QT_TR_NOOP("cut_attach"), QT_TR_NOOP("cut_PlaceholderAttach"),
                       kIconFolder + QStringLiteral("layer_attach.gif"));
        else
            setButtonTip(button, QT_TR_NOOP("cut_flat"), QT_TR_NOOP("cut_PlaceholderFlatten"),
                       kIconFolder + QStringLiteral("layer_flat.gif"));
    };
    if (hash.value(on).toBool()) {
        firstState(true);
    } else if (hash.value(off).toBool()) {
        button->setEnabled(true);
        button->setProperty("merge_type", off);
        // The path is put together without iconOf, since the reverse state is only ever shown
        // enabled and needs no "_disable" picture.
        button->setIconPath(kIconFolder + off + QStringLiteral(".png"));
        if (attach)
            setButtonTip(button, nullptr, QT_TR_NOOP("cut_Separate"), QString());
        else
            setButtonTip(button, nullptr, QT_TR_NOOP("cut_unFlatten"), QString());
    } else {
        firstState(false);
    }
}

// --- accessors ----------------------------------------------------------------------------------

int LayerCtrlFrame::currentPage() const
{
    return m_pStackedWidget->currentIndex();
}

// Translates the button's corner into the frame's coordinates by way of the screen, so the two
// need not be parent and child. A button at (500, 300) on the screen and a frame at (100, 80) give
// (400, 220).
QRect LayerCtrlFrame::getGuideRect() const
{
    // The source may be unset or may return null; in both cases the panel's own window takes its
    // place.
    QWidget* frame = m_guideFrameSource ? m_guideFrameSource() : nullptr;
    if (!frame)
        frame = window();
    const QPoint global = m_pNewHandBtn->mapToGlobal(QPoint(0, 0));
    return QRect(global - frame->mapToGlobal(QPoint(0, 0)), m_pNewHandBtn->size());
}

void LayerCtrlFrame::slot_menuShow()
{
}
