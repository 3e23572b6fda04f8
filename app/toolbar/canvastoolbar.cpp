/*
 * Lays out the option items in a scroll area with hidden scroll bars and moves that row with two
 * arrows floating above it. State comes in through the public slots and is handed to the items,
 * and their signals go straight out again through relayItem. The members stay null until initWin
 * has run, which is why the methods that can be called earlier test them. updateScrollButtons
 * works out the arrows afresh after a resize, a scroll or a change of the items. One flag, shared
 * by all toolbars of the process, ties the first fetch of the lists to the first show.
 */
#include "canvastoolbar.h"

#include "kltoolmenu.h"
#include "toolbaritem.h"
#include "toolbarresources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Also the delay before the distortion popup opens in onSetUpDistort.
const int kScrollTickMs = 10;
const int kScrollStep = 20;
// At 20 pixels a tick, 200 pixels take ten moves, about 100 ms for one click.
const int kScrollPerClick = 200;

// Set until the first toolbar shows: the colour lists are fetched once then.
bool g_listsNotFetched = true;

}

CanvasToolBar::CanvasToolBar(QWidget* parent)
    : QWidget(parent)
{
    ensureToolBarResources();
}

CanvasToolBar::~CanvasToolBar() = default;

// Only sets the flag again; the fetch itself waits for the next show event of a toolbar that has
// its items.
void CanvasToolBar::resetListFetch()
{
    g_listsNotFetched = true;
}

void CanvasToolBar::initWin()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_pScrollArea = new QScrollArea(this);
    // A click on the bar keeps the keyboard with the canvas.
    m_pScrollArea->setFocusPolicy(Qt::NoFocus);
    // The content widens to fill a larger viewport but never goes below its minimum width, so a
    // narrow window makes the row scroll instead of squeezing it.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The bar is only hidden. Its value and maximum remain the scroll position that the arrows
    // read and move.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_pScrollArea);

    m_pContentWidget = new QWidget(this);
    m_pContentWidget->setObjectName(QStringLiteral("LAYER_WIDGET_BK"));
    m_pItemLayout = new QHBoxLayout(m_pContentWidget);
    m_pItemLayout->setContentsMargins(21, 9, 10, 10);
    m_pItemLayout->setSpacing(20);
    // The scroll area takes ownership of the content here. The layout is already installed on it,
    // which QScrollArea needs to size and show the widget properly.
    m_pScrollArea->setWidget(m_pContentWidget);

    m_pOperateItem = addItem(ToolBarItem::KindOperate, QT_TR_NOOP("cut_Operate"));
    addSeparator();
    m_pTextItem = addItem(ToolBarItem::KindText, QT_TR_NOOP("cut_Text"));
    addSeparator();
    m_pLayoutItem = addItem(ToolBarItem::KindLayout, QT_TR_NOOP("cut_Layout"));
    addSeparator();
    // A null key gives the item an empty title. This item and the offset item may grow beyond 48
    // pixels, while the size and position items keep a fixed width.
    m_pWarpItem = addItem(ToolBarItem::KindWarp, nullptr);
    m_pWarpItem->setMinimumWidth(48);
    m_pWarpItem->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addSeparator();
    m_pOffsetItem = addItem(ToolBarItem::KindOffset, nullptr);
    m_pOffsetItem->setMinimumWidth(48);
    m_pOffsetItem->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addSeparator();
    m_pSizeItem = addItem(ToolBarItem::KindSize, QT_TR_NOOP("cut_fontSize"));
    m_pSizeItem->setFixedWidth(147);
    addSeparator();
    m_pPosItem = addItem(ToolBarItem::KindPosition, QT_TR_NOOP("cut_Position"));
    m_pPosItem->setFixedWidth(110);
    auto* tail = new QLabel(this);
    tail->setFixedWidth(20);
    m_pItemLayout->addWidget(tail);
    m_pItemLayout->addStretch();

    for (ToolBarItem* item : {m_pOperateItem, m_pTextItem, m_pLayoutItem, m_pWarpItem, m_pOffsetItem, m_pSizeItem,
                              m_pPosItem})
        relayItem(item);

    const QString buttonStyle = QStringLiteral(
        "QPushButton{background: #D0D3D9;border-radius: 4px;}QPushButton:hover{background: #CCD0D3D9;border-radius: 4px;}");
    // The arrows are children of the toolbar and belong to no layout, so they lie over the row and
    // take no width from it. They start hidden, and updateScrollButtons places and shows them.
    // Like the scroll area, they refuse the focus.
    auto makeScrollButton = [this, &buttonStyle](const char* icon) {
        auto* button = new QPushButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(20, 70);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setStyleSheet(buttonStyle);
        button->hide();
        return button;
    };
    m_pLeftBtn = makeScrollButton(":/images/ToolBar_icon/left.png");
    m_pRightBtn = makeScrollButton(":/images/ToolBar_icon/right.png");
    connect(m_pLeftBtn, &QPushButton::clicked, this, [this] { scrollBy(-kScrollStep); });
    connect(m_pRightBtn, &QPushButton::clicked, this, [this] { scrollBy(kScrollStep); });
    // Each step of the scroll animation changes the value, so an arrow disappears as soon as its
    // end of the row is reached.
    connect(m_pScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CanvasToolBar::updateScrollButtons);
    // The toolbar listens to its own signal: emitting sig_setUpDistort is how other code asks for
    // the distortion popup.
    connect(this, &CanvasToolBar::sig_setUpDistort, this, &CanvasToolBar::onSetUpDistort);
}

// The item is created with the toolbar as parent, but adding it to the layout moves it under the
// content widget, so it scrolls with the row. The key is looked up with tr at this moment.
ToolBarItem* CanvasToolBar::addItem(int kind, const char* titleKey)
{
    auto* item = new ToolBarItem(this, kind, titleKey ? tr(titleKey) : QString());
    m_pItemLayout->addWidget(item);
    return item;
}

void CanvasToolBar::addSeparator()
{
    auto* line = new QFrame(this);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("QFrame{border: 1px solid #EDEBEB;}"));
    m_pItemLayout->addWidget(line);
}

// Signal to signal connections pass the arguments on unchanged. The members must be assigned
// before this runs, because the last test compares the item with them to find the three whose
// menus have to be coordinated.
void CanvasToolBar::relayItem(ToolBarItem* item)
{
    connect(item, &ToolBarItem::sig_canvasOpt, this, &CanvasToolBar::sig_canvasOpt);
    connect(item, &ToolBarItem::sig_optValueChange, this, &CanvasToolBar::sig_optValueChange);
    connect(item, &ToolBarItem::sig_sizeChange, this, &CanvasToolBar::sig_sizeChange);
    connect(item, &ToolBarItem::sig_posChange, this, &CanvasToolBar::sig_posChange);
    connect(item, &ToolBarItem::sig_showTextFilterView, this, &CanvasToolBar::sig_showTextFilterView);
    connect(item, &ToolBarItem::sig_fontStyleChange, this, &CanvasToolBar::sig_fontStyleChange);
    connect(item, &ToolBarItem::sig_attrChange, this, &CanvasToolBar::sig_attrChange);
    connect(item, &ToolBarItem::sig_attributesChanged, this, &CanvasToolBar::sig_attributesChanged);
    connect(item, &ToolBarItem::sig_selectAll, this, &CanvasToolBar::sig_selectAll);
    connect(item, &ToolBarItem::sig_sizeLock, this, &CanvasToolBar::sig_sizeLock);
    connect(item, &ToolBarItem::sig_elementDistortion, this, &CanvasToolBar::sig_elementDistortion);
    connect(item, &ToolBarItem::sig_restoreDistortionParam, this, &CanvasToolBar::sig_restoreDistortionParam);
    connect(item, &ToolBarItem::sig_elementCurvature, this, &CanvasToolBar::sig_elementCurvature);
    connect(item, &ToolBarItem::sig_activeCurvature, this, &CanvasToolBar::sig_activeCurvature);
    if (item == m_pOperateItem || item == m_pTextItem || item == m_pLayoutItem)
        connect(item, &ToolBarItem::sig_menuShow, this, &CanvasToolBar::onItemMenuShow);
}

// Works only as a slot of an item's signal: sender() names the item whose menu is showing, and
// that one is skipped while the other two are told. Called directly, it would have no sender and
// tell all three.
void CanvasToolBar::onItemMenuShow()
{
    for (ToolBarItem* item : {m_pOperateItem, m_pTextItem, m_pLayoutItem}) {
        if (item && item != sender())
            item->slot_menuShow();
    }
    emit sig_menuShow();
}

// Each item gets the whole hash and picks out what concerns it. New values can change the width of
// the row, so the arrows are worked out again afterwards.
void CanvasToolBar::toolBarChange(QVariantHash hash)
{
    for (ToolBarItem* item : {m_pOperateItem, m_pTextItem, m_pLayoutItem, m_pWarpItem, m_pOffsetItem, m_pSizeItem,
                              m_pPosItem}) {
        if (item)
            item->updateOptionState(hash);
    }
    updateScrollButtons();
}

// The visible flag does two things: it enables or disables the whole text item and is passed on
// together with the attributes.
void CanvasToolBar::textToolbarChange(QMap<int, QString> attrs, bool visible)
{
    if (m_pTextItem) {
        m_pTextItem->setEnabled(visible);
        m_pTextItem->updateTextOptions(attrs, visible);
    }
    updateScrollButtons();
}

void CanvasToolBar::setMetric(bool bInch)
{
    if (m_pSizeItem)
        m_pSizeItem->setMetric(bInch);
}

// The item learns of the device before the two lists are requested. This happens on every change
// of device, whatever the first-show flag says, and does not alter that flag.
void CanvasToolBar::onDeviceChanged(Kalvo::KL_DEVICE_DATA device)
{
    if (!m_pOperateItem)
        return;
    m_pOperateItem->onDeviceChanged(device);
    m_pOperateItem->getPainterBrush();
    m_pOperateItem->getVavMaterialColor();
}

// Unlike onItemMenuShow, this leaves no item out and emits nothing, so a caller connected to
// sig_menuShow causes no loop.
void CanvasToolBar::slot_menuShow()
{
    for (ToolBarItem* item : {m_pOperateItem, m_pTextItem, m_pLayoutItem}) {
        if (item)
            item->slot_menuShow();
    }
}

// findChildren searches the whole tree below the toolbar, so menus nested inside the items are
// found as well.
void CanvasToolBar::hideMenus()
{
    for (Kalvo::KLToolMenu* menu : findChildren<Kalvo::KLToolMenu*>()) {
        if (menu->isVisible())
            menu->hide();
    }
}

void CanvasToolBar::updateScrollButtons()
{
    // A resize can arrive before initWin has built the row.
    if (!m_pLeftBtn || !m_pRightBtn || !m_pScrollArea)
        return;
    // Centres the arrows vertically: with a bar 90 pixels high and an arrow of 70, y is 45 - 35 =
    // 10.
    const int y = height() / 2 - m_pLeftBtn->height() / 2;
    m_pLeftBtn->move(4, y);
    m_pRightBtn->move(width() - m_pRightBtn->width() - 4, y);
    QScrollBar* bar = m_pScrollArea->horizontalScrollBar();
    m_pLeftBtn->setVisible(bar->value() != 0);

    // The content widget is stretched to the viewport, so its own width would not tell whether the
    // items fit; the layout's minimum width does.
    const int rowWidth = m_pItemLayout->minimumSize().width();
    const int viewWidth = m_pScrollArea->contentsRect().width();
    // The viewport's left edge in content coordinates, which is how far the row is scrolled. With
    // a row of 1000 and a view of 600, the right arrow shows at 0 (600 < 1000) and is hidden at
    // 400 (1000 < 1000 is false).
    const QPoint origin = m_pContentWidget->mapFromGlobal(m_pScrollArea->viewport()->mapToGlobal(QPoint(0, 0)));
    m_pRightBtn->setVisible(origin.x() + viewWidth < rowWidth);
    m_pLeftBtn->raise();
    m_pRightBtn->raise();
}

// The sign of step gives the direction. A timer moves the row a step per tick until the end is
// reached or the distance of one click is used up.
void CanvasToolBar::scrollBy(int step)
{
    QScrollBar* bar = m_pScrollArea->horizontalScrollBar();
    const bool atEnd = step < 0 ? bar->value() == 0 : bar->value() == bar->maximum();
    if (atEnd)
        return;
    // The counter is shared. A click during a running animation starts a second timer, and both
    // count into it, so together they stop after about 200 further pixels.
    m_nScrolled = 0;
    auto* timer = new QTimer(this);
    timer->setInterval(kScrollTickMs);
    connect(timer, &QTimer::timeout, this, [this, timer, bar, step] {
        const bool done = step < 0 ? bar->value() == 0 : bar->value() == bar->maximum();
        if (done || m_nScrolled >= kScrollPerClick) {
            timer->stop();
            // The timer is still inside its own timeout signal, so it is deleted later and not on
            // the spot.
            timer->deleteLater();
            return;
        }
        m_nScrolled += kScrollStep;
        // The scroll bar clamps the value, so the last move may be shorter: from 30 leftwards it
        // goes to 10, then to 0, and the next tick ends the animation.
        bar->setValue(bar->value() + step);
    });
    timer->start();
}

void CanvasToolBar::onSetUpDistort()
{
    if (!m_pWarpItem)
        return;
    // Brings the item into view first, with a margin of 50 pixels, as it may be scrolled out of
    // sight.
    m_pScrollArea->ensureWidgetVisible(m_pWarpItem, 50, 50);
    // The popup opens from the event loop, after the scroll. With this as context the call is
    // dropped if the toolbar is destroyed meanwhile.
    QTimer::singleShot(kScrollTickMs, this, [this] {
        if (m_pWarpItem)
            m_pWarpItem->showDistortionPopup();
    });
}

void CanvasToolBar::resizeEvent(QResizeEvent* event)
{
    updateScrollButtons();
    QWidget::resizeEvent(event);
}

void CanvasToolBar::showEvent(QShowEvent* event)
{
    // The flag is cleared before the requests, so neither a later show nor another toolbar repeats
    // them. Without initWin there is no item to ask, and the flag stays set for a later show.
    if (m_pOperateItem && g_listsNotFetched) {
        g_listsNotFetched = false;
        m_pOperateItem->getPainterBrush();
        m_pOperateItem->getVavMaterialColor();
    }
    QWidget::showEvent(event);
}
