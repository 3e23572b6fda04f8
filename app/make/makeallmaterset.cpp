// The all-materials browser's window, tabs, search, choice, tip and the
// custom-material file it keeps.
#include "makeallmaterset.h"
#include "custommaterfilepath.h"
#include "makeresources.h"
#include "matertypeitem.h"

#include "ctoastwidget.h"
#include "cutcomboboxdelegate.h"

#include "dpiutil.h"
#include "klaccountmanager.h"
#include "kltoast.h"
#include "logcategories.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Value stored as item data in both type boxes. It is not translated, so the filter test in
// searchCards works the same in each language.
const QString kAll = QStringLiteral("all");
// Key of the custom card in m_allItems and of its entry in the type box. The visible title goes
// through tr(), so the two must share this fixed key to find each other.
const QString kCustom = QStringLiteral("custom");
// Milliseconds a tip from showToast stays up before its timer closes it.
constexpr int kTipMs = 2000;

// Builds one scrollable tab page. The caller gets the scroll area to place and, through column,
// the layout that later receives the cards; that layout belongs to the content frame and goes away
// with it.
QScrollArea* scrollPage(QWidget* parent, bool verticalBar, const QMargins& margins, QVBoxLayout** column)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMouseTracking(true);
    auto* content = new QFrame(scroll);
    content->setContentsMargins(margins);
    content->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border:none;}"));
    content->setMouseTracking(true);
    *column = new QVBoxLayout(content);
    (*column)->setSpacing(24);
    (*column)->setContentsMargins(0, 0, 0, 0);
    // The layout is already on the content here: QScrollArea wants it set before setWidget, since
    // a layout added later would not show the content without a separate show(). From here the
    // scroll area owns the content.
    scroll->setWidget(content);
    return scroll;
}

// The picture comes from one of two places: with icon true it is set as a button icon, otherwise
// the caller's style sheet has to supply it.
QPushButton* searchButton(QWidget* parent, const QString& style, bool icon)
{
    auto* button = new QPushButton(parent);
    button->setStyleSheet(style);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(46, 46);
    if (icon) {
        button->setIcon(QIcon(QStringLiteral(":/images/Make_icon/search.png")));
        button->setIconSize(QSize(44, 44));
    }
    return button;
}

}

// No cards are made here. The first showEvent calls setMaterials, so the custom materials loaded
// here appear even when no catalogue has been given yet.
MakeAllMaterSet::MakeAllMaterSet(QWidget* parent)
    : QWidget(parent)
{
    ensureMakeResources();
    initUi();
    loadCustomMater();
    setMouseTracking(true);
}

void MakeAllMaterSet::initUi()
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(22);
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(16, margins.top(), 22, 20);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("MAKE_ALLMATER_TAB"));
    m_tabs->tabBar()->setObjectName(QStringLiteral("MAKE_ALLMATER_TABBAR"));
    m_tabs->setMouseTracking(true);
    // Has the surrounding layout ask for the size again, as the pages can differ in their size
    // hints.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { updateGeometry(); });

    // Builds the type box and search field for one page and hands both back through pointers,
    // since the all and compatible tabs each keep their own pair. The right text margin equals the
    // button's width, 46 pixels as fixed by searchButton, so typed text does not run under the
    // button.
    auto searchRow = [this](QWidget* page, QComboBox** box, QLineEdit** field, QPushButton* button) {
        auto* row = new QHBoxLayout();
        *box = new QComboBox(page);
        (*box)->setObjectName(QStringLiteral("MAKE_ALLMATER_CB"));
        (*box)->setItemDelegate(new CutComboboxDelegate(*box));
        *field = new QLineEdit(page);
        (*field)->setObjectName(QStringLiteral("MAKE_SEARCH_LE"));
        (*field)->setTextMargins(24, 0, button->width(), 0);
        (*field)->setPlaceholderText(tr("cut_SearchContent"));
        (*field)->setMaxLength(256);
        // The button lives inside the field: the field gets a layout of its own, and the stretch
        // added first pushes the button to the right end.
        auto* inner = new QHBoxLayout(*field);
        inner->addStretch();
        inner->setSpacing(0);
        inner->setContentsMargins(0, 0, 0, 0);
        button->setParent(*field);
        button->setToolTip(tr("cut_Search"));
        inner->addWidget(button);
        row->addStretch();
        row->addWidget(*box);
        row->addWidget(*field);
        row->addStretch();
        return row;
    };

    // Kept as a member because showEvent and resizeEvent take the cards' width from this page.
    m_allPage = new QWidget(m_tabs);
    m_allPage->setMouseTracking(true);
    auto* allColumn = new QVBoxLayout(m_allPage);
    allColumn->setSpacing(24);
    m_allSearchButton = searchButton(m_allPage, QStringLiteral("background-color: #0078D6;"), true);
    allColumn->addLayout(searchRow(m_allPage, &m_allType, &m_allSearch, m_allSearchButton));
    allColumn->addWidget(scrollPage(m_allPage, true, QMargins(0, 16, 0, 0), &m_allColumn));
    m_tabs->addTab(m_allPage, tr("cut_AllMater"));

    // This tab has no type box or search, so its scroll area is the page itself; the vertical bar
    // stays off.
    m_tabs->addTab(scrollPage(m_tabs, false, QMargins(10, 16, 0, 0), &m_bookmarkColumn), tr("cut_Bookmarked"));

    auto* compatPage = new QWidget(m_tabs);
    compatPage->setMouseTracking(true);
    auto* compatColumn = new QVBoxLayout(compatPage);
    compatColumn->setSpacing(24);
    m_compatSearchButton = searchButton(
        compatPage, QStringLiteral("background-color: #0078D6;image: url(:/images/Make_icon/search.png);"), false);
    compatColumn->addLayout(searchRow(compatPage, &m_compatType, &m_compatSearch, m_compatSearchButton));
    compatColumn->addWidget(scrollPage(compatPage, true, QMargins(0, 16, 0, 0), &m_compatColumn));
    m_tabs->addTab(compatPage, tr("cut_Compatible"));
    column->addWidget(m_tabs);

    auto* buttons = new QHBoxLayout();
    m_settings = new QPushButton(tr("cut_MaterSet"), this);
    m_settings->setObjectName(QStringLiteral("MAKE_MATER_SET_PB"));
    m_confirm = new QPushButton(tr("cut_Completed"), this);
    m_confirm->setObjectName(QStringLiteral("MAKE_OK_PB"));
    for (QPushButton* button : {m_settings, m_confirm}) {
        button->setFixedWidth(160);
        button->setCursor(Qt::PointingHandCursor);
        button->setMouseTracking(true);
    }
    // Nothing is chosen at the start. slot_materChecked and updateMaterStore turn the button on.
    m_confirm->setEnabled(false);
    buttons->addStretch();
    buttons->addWidget(m_settings);
    buttons->addWidget(m_confirm);
    buttons->addStretch();
    column->addLayout(buttons);

    connect(m_allSearchButton, &QPushButton::clicked, this, [this] { searchAllMater(m_allSearch->text()); });
    connect(m_allSearch, &QLineEdit::editingFinished, this, [this] { searchAllMater(m_allSearch->text()); });
    // A type change is turned into a click on the search button, so the new filter runs with
    // whatever text the field holds. Code that refills the box must therefore block its signals,
    // or a search would run in the middle of the rebuild.
    connect(m_allType, &QComboBox::currentTextChanged, m_allSearchButton, &QPushButton::click);
    connect(m_compatSearchButton, &QPushButton::clicked, this,
            [this] { searchCompatibleMater(m_compatSearch->text()); });
    connect(m_compatType, &QComboBox::currentTextChanged, m_compatSearchButton, &QPushButton::click);
    // Both buttons send m_curMater as it is at the moment of the click, not as it was when
    // connected.
    connect(m_settings, &QPushButton::clicked, this, [this] { emit sig_customMaterSet(m_curMater); });
    connect(m_confirm, &QPushButton::clicked, this, [this] { emit sig_selectMaterInfo(m_curMater); });
}

// Empties a column until takeAt returns null. Deleting a layout item does not delete its widget,
// so the widget needs its own deletion; deleteLater waits for the event loop, and hiding first
// keeps old cards from showing beside the new ones. Stretches have no widget and lose just the
// item.
void MakeAllMaterSet::clearLayout(QVBoxLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Makes a card, marks the current choice on it and wires its two signals. Since the mark comes
// from m_curMater, a choice survives a rebuild. The caller has to put the returned card into the
// matching item map, or searches and later choices will not reach it.
MaterTypeItem* MakeAllMaterSet::newCard(QVBoxLayout* column, const QString& title, int index,
                                        const QList<MATER_INFO>& list)
{
    auto* card = new MaterTypeItem(this, false);
    card->setTitle(title);
    card->setIndex(index);
    card->setMaterList(list);
    card->setCheckedKey(m_curMater.localizedName);
    column->addWidget(card);
    connect(card, &MaterTypeItem::sig_materChecked, this, &MakeAllMaterSet::slot_materChecked);
    connect(card, &MaterTypeItem::sig_materStore, this, &MakeAllMaterSet::slot_materStore);
    return card;
}

// Rebuilds the cards of all three tabs from the map, the custom list and the local list. The map
// comes by value, so m_materMap itself can be passed, as showEvent and resizeEvent do. Each call
// replaces the cards, so a card pointer taken earlier must not be kept across it.
void MakeAllMaterSet::setMaterials(MaterMap map)
{
    m_materMap = map;
    {
        // clear() and the first addItem() change the current text, which would click the search
        // button and walk m_allItems while it still points to the old cards. Entries added after
        // this block leave the current one in place, so they need no blocker.
        const QSignalBlocker blocker(m_allType);
        m_allType->clear();
        m_allType->addItem(tr("cut_AllMater"), kAll);
    }
    // The pointers are dropped before clearLayout schedules the cards for deletion, so no map is
    // left with a dying card.
    m_allItems.clear();
    m_bookmarkMap.clear();
    m_compatMap.clear();
    clearLayout(m_allColumn);
    const QString customTitle = tr("cut_CustomMater");
    if (!m_customList.isEmpty()) {
        m_allType->addItem(customTitle, kCustom);
        m_allItems.insert(kCustom, newCard(m_allColumn, customTitle, 1, m_customList));
        // A custom record goes into the bookmark and compatible groups when its stored type equals
        // the translated custom title. One with another type still appears on the custom card of
        // the first tab.
        for (const MATER_INFO& info : qAsConst(m_customList)) {
            if (info.localizedMaterialType != customTitle)
                continue;
            if (info.inBookmark)
                m_bookmarkMap[customTitle].append(info);
            if (info.isCompatible)
                m_compatMap[customTitle].append(info);
        }
    }
    for (auto it = m_materMap.constBegin(); it != m_materMap.constEnd(); ++it) {
        if (it.value().isEmpty())
            continue;
        m_allItems.insert(it.key(), newCard(m_allColumn, it.key(), 0, it.value()));
        m_allType->addItem(it.key(), it.key());
        // The record is copied on purpose: a stored record of the same name replaces the blade and
        // pen settings in the copy, which feeds the bookmark and compatible groups, while
        // m_materMap and the first tab's card keep the catalogue's values. The first name that
        // matches wins.
        for (MATER_INFO info : it.value()) {
            for (const MATER_INFO& local : qAsConst(m_localList)) {
                if (local.localizedName == info.localizedName) {
                    info.supportKnifeConfigList = local.supportKnifeConfigList;
                    info.supportPaintingBrushConfigList = local.supportPaintingBrushConfigList;
                    break;
                }
            }
            if (info.inBookmark)
                m_bookmarkMap[info.localizedMaterialType].append(info);
            if (info.isCompatible)
                m_compatMap[info.localizedMaterialType].append(info);
        }
    }
    m_allColumn->addStretch();
    refreshBookmarkTab(m_bookmarkMap);
    refreshCompatibleTab(m_compatMap);
}

// Rebuilds the bookmark tab alone, which lets applyBookmark refresh it without touching the other
// tabs. An empty map gives a centred hint instead of cards.
void MakeAllMaterSet::refreshBookmarkTab(MaterMap map)
{
    clearLayout(m_bookmarkColumn);
    m_bookmarkItems.clear();
    // Tests for no types, not for no materials, so a type whose last bookmark goes must be taken
    // out of the map; applyBookmark does that.
    if (map.isEmpty()) {
        auto* label = new QLabel(tr("cut_ThereAreCurrentlyNoCollection"), this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QFont font = label->font();
        font.setPixelSize(22);
        label->setFont(font);
        label->setFixedHeight(200);
        m_bookmarkColumn->addWidget(label);
        m_emptyBookmarks = label;
        return;
    }
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!it.value().isEmpty())
            m_bookmarkItems.insert(it.key(), newCard(m_bookmarkColumn, it.key(), 0, it.value()));
    }
    m_bookmarkColumn->addStretch();
}

void MakeAllMaterSet::refreshCompatibleTab(MaterMap map)
{
    clearLayout(m_compatColumn);
    // Cleared before the box is refilled, so a search can no longer find the old cards.
    m_compatItems.clear();
    {
        const QSignalBlocker blocker(m_compatType);
        m_compatType->clear();
        m_compatType->addItem(tr("cut_AllMater"), kAll);
    }
    const QString customTitle = tr("cut_CustomMater");
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value().isEmpty())
            continue;
        // Here the custom card is keyed by its title, not by kCustom, and the box entry below uses
        // that same key. The index is 1 for the custom card and 0 for catalogue types, as in
        // setMaterials.
        m_compatItems.insert(it.key(), newCard(m_compatColumn, it.key(), it.key() == customTitle ? 1 : 0, it.value()));
        m_compatType->addItem(it.key(), it.key());
    }
    m_compatColumn->addStretch();
}

// Filters by the item's data, not its visible text. With "all" selected each card gets the text
// and is shown; with "custom" just the card under that key is, and the rest are hidden. A hidden
// card is not refreshed, but it receives the current text when a later search shows it again.
void MakeAllMaterSet::searchCards(QComboBox* box, const QMap<QString, MaterTypeItem*>& cards, const QString& text)
{
    const QString filter = box->currentData().toString();
    for (auto it = cards.constBegin(); it != cards.constEnd(); ++it) {
        if (filter == kAll || filter == it.key()) {
            it.value()->refreshMaterList(text);
            it.value()->show();
        } else {
            it.value()->hide();
        }
    }
}

void MakeAllMaterSet::searchAllMater(const QString& text)
{
    searchCards(m_allType, m_allItems, text);
}

void MakeAllMaterSet::searchCompatibleMater(const QString& text)
{
    searchCards(m_compatType, m_compatItems, text);
}

// An incompatible material turns the confirm button off and leaves m_curMater as it was. A
// compatible one becomes the choice, and its key goes to the cards of all tabs so that they mark
// the same material.
void MakeAllMaterSet::slot_materChecked(const QString& key, const MATER_INFO& info)
{
    if (!info.isCompatible) {
        toast(tr("cut_ThisMaterialIsNotCompatible"));
        m_confirm->setEnabled(false);
        return;
    }
    m_confirm->setEnabled(true);
    m_curMater = info;
    for (MaterTypeItem* card : m_allItems.values() + m_compatItems.values() + m_bookmarkItems.values())
        card->setCheckedKey(key);
    m_settings->setEnabled(true);
}

// Sets the choice from outside the cards. A record with no name is ignored, as the name is the key
// by which cards mark their entry.
void MakeAllMaterSet::updateMaterStore(MATER_INFO info)
{
    if (info.localizedName.isEmpty())
        return;
    m_curMater = info;
    m_settings->setEnabled(true);
    m_confirm->setEnabled(true);
    for (MaterTypeItem* card : m_bookmarkItems.values() + m_allItems.values() + m_compatItems.values())
        card->setCheckedKey(info.localizedName);
}

// Keeps the text as well, so lastToastText can report what was shown last.
void MakeAllMaterSet::toast(const QString& text)
{
    m_lastToast = text;
    Kalvo::KLToast::showToast(text, this, 14, 3000, QPixmap(), false, false, QPoint(), QString());
}

// Shows a short tip centred on x and y. A tip still on screen is closed and replaced, so there is
// one at a time.
void MakeAllMaterSet::showToast(const QString& text, int x, int y, int fontSize)
{
    if (m_tip && m_tip->isVisible()) {
        m_tip->close();
        m_tip->deleteLater();
        m_tip = nullptr;
    }
    if (!m_tip) {
        m_tip = new CToastWidget(0, text, this);
        m_tip->setBackgroundColor(QColor(36, 36, 33, 204));
        m_tip->setFontSize(int(DpiUtil::Scaled(fontSize)));
        m_tip->setTextColor(255, 255, 255);
    }
    // The size must be settled before the move, which uses it: a tip of 120 by 40 for the point
    // 300, 200 has its corner put at 240, 180.
    m_tip->adjustSize();
    m_tip->move(x - m_tip->width() / 2, y - m_tip->height() / 2);
    m_tip->show();
    // The timer holds its own guarded pointer. If a newer tip has replaced this one, the old
    // pointer may be null by then, and the comparison with m_tip keeps an old timer from clearing
    // the newer tip.
    QPointer<CToastWidget> tip = m_tip;
    QTimer::singleShot(kTipMs, this, [this, tip] {
        if (!tip)
            return;
        tip->close();
        tip->deleteLater();
        if (m_tip == tip)
            m_tip = nullptr;
    });
}

// Collects the record's blade codes and pen names, then checks them against the current cut types:
// "_ct_jc" needs "Base" and "_ct_hb" needs "Pen". With both types set, a record holding just a
// "Base" blade passes the first test and fails the second. Other codes ask for nothing, and with
// no cut types each record passes.
bool MakeAllMaterSet::customCompatible(const MATER_INFO& info) const
{
    QStringList tools;
    for (const MATER_KNIFECONFIG_INFO& blade : info.supportKnifeConfigList)
        tools << blade.knifeCode;
    for (const MATER_PAINTBRUSHCONFIG_INFO& pen : info.supportPaintingBrushConfigList)
        tools << pen.penName;
    for (const QString& code : m_cutTypes) {
        if (code == QLatin1String("_ct_jc") && !tools.contains(QStringLiteral("Base")))
            return false;
        if (code == QLatin1String("_ct_hb") && !tools.contains(QStringLiteral("Pen")))
            return false;
    }
    return true;
}

// Recomputes the flag of the custom records; catalogue records keep the flag they came with. Cards
// are not rebuilt here, so the tabs show the change after the next setMaterials.
void MakeAllMaterSet::setCutTypes(const QStringList& codes)
{
    m_cutTypes = codes;
    for (MATER_INFO& info : m_customList)
        info.isCompatible = customCompatible(info);
}

// Reads the file of the account signed in at the time of the call and splits it into custom
// records and the rest. Called from the constructor, it runs before any cut types are set, so the
// custom records start as compatible until setCutTypes.
void MakeAllMaterSet::loadCustomMater()
{
    const QString path = CustomMaterFilePath::customFile(Kalvo::KLAccountManager::Instance()->getAccount());
    m_file.initCustomMater(path);
    m_customList = m_file.customList();
    m_localList = m_file.otherList();
    for (MATER_INFO& info : m_customList)
        info.isCompatible = customCompatible(info);
}

// The lists are handed over first, so the write covers the current state. Both go along because
// one file holds both.
bool MakeAllMaterSet::updateJsonData()
{
    m_file.setLists(m_customList, m_localList);
    return m_file.updateJsonData();
}

// Returns the first custom record with this name, or a default one if there is none.
MATER_INFO MakeAllMaterSet::getCustomMater(const QString& name) const
{
    for (const MATER_INFO& info : m_customList) {
        if (info.localizedName == name)
            return info;
    }
    return MATER_INFO();
}

// Stores the record and writes the file; the custom card shows it after the next setMaterials.
void MakeAllMaterSet::slot_materAdd(const MATER_INFO& info)
{
    m_customList.append(info);
    updateJsonData();
}

// Removes the first record of that name and no further one. The file is written even if nothing
// matched.
void MakeAllMaterSet::slot_materDelete(const MATER_INFO& info)
{
    for (int i = 0; i < m_customList.size(); ++i) {
        if (m_customList.at(i).localizedName == info.localizedName) {
            m_customList.removeAt(i);
            break;
        }
    }
    updateJsonData();
}

// The time is stamped before the copies are made, so the custom list, the catalogue map and the
// emitted record all carry the same one.
void MakeAllMaterSet::slot_materSave(MATER_INFO info)
{
    info.updateTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    for (MATER_INFO& custom : m_customList) {
        if (custom.localizedName == info.localizedName) {
            custom = info;
            break;
        }
    }
    // The break leaves just the inner loop, so each type's list is still searched and its first
    // entry of that name replaced.
    for (auto it = m_materMap.begin(); it != m_materMap.end(); ++it) {
        for (MATER_INFO& entry : it.value()) {
            if (entry.localizedName == info.localizedName) {
                entry = info;
                break;
            }
        }
    }
    updateJsonData();
    emit sig_materSave(info);
}

// Rebuilding first matters: the widths must go to the new cards, as the old ones are already on
// their way out.
void MakeAllMaterSet::showEvent(QShowEvent* event)
{
    setMaterials(m_materMap);
    for (MaterTypeItem* card : qAsConst(m_allItems))
        card->setFixedWidth(m_allPage->width());
    for (MaterTypeItem* card : qAsConst(m_compatItems))
        card->setCheckedKey(m_curMater.localizedName);
    QWidget::showEvent(event);
}

// Each resize rebuilds the cards too, then gives those of the first and compatible tabs the page's
// width.
void MakeAllMaterSet::resizeEvent(QResizeEvent* event)
{
    setMaterials(m_materMap);
    for (MaterTypeItem* card : m_allItems.values() + m_compatItems.values())
        card->setFixedWidth(m_allPage->width());
    QWidget::resizeEvent(event);
}
