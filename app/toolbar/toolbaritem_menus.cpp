// The item's option menus: cut type with its foil line-style submenu, font
// style, and the five layout menus; the choice marks and menu enabling.
#include "toolbaritem.h"

#include "colorworkbench.h"
#include "common.h"
#include "cutpushbutton.h"
#include "klpushbutton.h"
#include "kltoast.h"
#include "kltoolmenu.h"
#include "toolbarentries.h"
#include "view_penbrushwidget.h"

#include <QApplication>
#include <algorithm>
#include <QButtonGroup>
#include <QCursor>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>

using Kalvo::KLToolMenu;

namespace {

// Milliseconds that createToolMenu keeps its toast up when a click finds no enabled entry.
constexpr int kNoEntryToastMs = 3000;

// One row of the cut-type menu. The code becomes the entry's "cType" property, which onOptMenuShow
// compares with the cut-type button; key goes into the "key" property; textKey is a translation
// key that stays untranslated here and passes through tr() when the menu is built.
struct CutTypeEntry {
    const char* code;
    const char* key;
    const char* textKey;
};

// The context given to QT_TRANSLATE_NOOP has to be the class name, because the keys are looked up
// later with ToolBarItem's own tr(). With another context the lookup would miss and the raw key
// would appear as the label.
const CutTypeEntry kBase{"_ct_jc", "base", QT_TRANSLATE_NOOP("ToolBarItem", "cut_base")};
const CutTypeEntry kRipple{"_ct_bw", "corrugation", QT_TRANSLATE_NOOP("ToolBarItem", "cut_ripple")};
const CutTypeEntry kHole{"_ct_ck", "bore", QT_TRANSLATE_NOOP("ToolBarItem", "cut_hole")};
const CutTypeEntry kPen{"_ct_hb", "pen", QT_TRANSLATE_NOOP("ToolBarItem", "cut_pen")};
const CutTypeEntry kEmboss{"_ct_yw", "emboss", QT_TRANSLATE_NOOP("ToolBarItem", "cut_ambossing")};
const CutTypeEntry kSunken{"_ct_ax", "concave_texture", QT_TRANSLATE_NOOP("ToolBarItem", "cut_sunken")};
const CutTypeEntry kEngrave{"_ct_dk", "engrave", QT_TRANSLATE_NOOP("ToolBarItem", "cut_sculpture")};
const CutTypeEntry kPrint{"_ct_pc", "cut_print", QT_TRANSLATE_NOOP("ToolBarItem", "cut_PrintThenCut")};
const CutTypeEntry kGuide{"_ct_yd", "guide", QT_TRANSLATE_NOOP("ToolBarItem", "cut_guide")};

// One line style of the foil submenu. The style code is stored as "ft_style" and decides which
// entry is marked, while key fills both "cType" and "key" of the entry.
struct FoilStyle {
    const char* key;
    const char* style;
    const char* icon;
    const char* textKey;
};

const FoilStyle kFoilStyles[] = {
    {"slim", "FM", ":/images/ToolBar_icon/Fine.svg", QT_TRANSLATE_NOOP("ToolBarItem", "cut_Fine")},
    {"common", "FN", ":/images/ToolBar_icon/ft_common.png", QT_TRANSLATE_NOOP("ToolBarItem", "cut_middle")},
    {"thick", "FB", ":/images/ToolBar_icon/ft_thick.png", QT_TRANSLATE_NOOP("ToolBarItem", "cut_Thick")},
};

// These names do three jobs without translation: entry label, "style" property and the value sent
// in the signals. Changing the spelling of one therefore changes what receivers of the font style
// get, not just the text on screen.
const char* const kFontStyles[] = {"Regular", "Medium",       "Bold",       "Black",
                                   "Italic",  "MediumItalic", "BoldItalic", "BlackItalic"};

}

// A choice entry of the cut-type and foil-style menus.
static KLPushButton* choiceEntry(QWidget* parent, int type, const QString& text)
{
    // The parent given here is the toolbar item; callers then hand the entry to a menu through
    // addActionWidget.
    auto* entry = new KLPushButton(parent, type);
    // The button may have no layout, so the spacing is set only where one exists. With a height of
    // 40 and margins of 8 above and below, 24 pixels remain, which is just the icon size the foil
    // styles ask for.
    if (QLayout* inner = entry->layout()) {
        inner->setSpacing(8);
        inner->setContentsMargins(8, 8, 8, 8);
    }
    entry->setObjectName(QStringLiteral("ICON_BTN"));
    entry->setCheckable(true);
    entry->setFontPixelSize(14);
    // Entries start without an icon. A caller that wants one sets a pixmap afterwards, as the foil
    // entries do.
    entry->setIconPath(QString());
    entry->setFixedHeight(40);
    entry->setText(text);
    return entry;
}

// Builds the menu for the machine that is current at this moment, so a different machine needs a
// rebuild, which onDeviceChanged does. A T6 gets base, ripple and hole, then pen, emboss, sunken
// and engrave; a T7 or T8 gets base, then pen, foil and emboss; any other machine gets just base
// and pen. Print and guide close the menu in each case.
void ToolBarItem::initOptMenu()
{
    m_pOpt_menu = new KLToolMenu(this);
    m_pOpt_menu->setObjectName(QStringLiteral("m_pOpt_menu"));
    m_pOpt_menu->setMinimumWidth(200);
    m_pOpt_menu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_pOpt_menu->hide();
    // The marks are refreshed on each showing instead of on each choice, so the menu follows the
    // cut-type button even when something else changed it.
    connect(m_pOpt_menu, &KLToolMenu::sig_showMenu, this, &ToolBarItem::onOptMenuShow);

    Common* common = Common::Instance();
    const bool t6 = common->currentMachineIsT6();
    const bool t7OrT8 = common->currentMachineIsT7() || common->currentMachineIsT8();
    auto header = [this](const char* key) {
        auto* label = new QLabel(tr(key), this);
        label->setStyleSheet(QStringLiteral("font-size: 14px;font-weight: bold;color: #171717;"));
        m_pOpt_menu->addActionWidget(label);
    };
    // Adds one row as a checkable entry. The string form of connect is resolved at run time, so a
    // renamed or differently typed slot_OptMenu would still compile and just leave the entries
    // without effect, with a warning in the log.
    auto entry = [this](const CutTypeEntry& row) {
        KLPushButton* button = choiceEntry(this, 9, tr(row.textKey));
        button->setProperty("cType", QString::fromLatin1(row.code));
        button->setProperty("key", QString::fromLatin1(row.key));
        connect(button, SIGNAL(clicked(bool)), this, SLOT(slot_OptMenu(bool)));
        m_pOpt_menu->addActionWidget(button);
    };

    header(QT_TR_NOOP("cut_Cut"));
    entry(kBase);
    if (t6) {
        entry(kRipple);
        entry(kHole);
    }
    m_pOpt_menu->addSeparator();
    header(QT_TR_NOOP("cut_Draw"));
    entry(kPen);
    if (t6) {
        entry(kEmboss);
        entry(kSunken);
        entry(kEngrave);
    }
    if (t7OrT8) {
        // This entry leads to the submenu and is not a choice itself, so it is not connected to
        // slot_OptMenu: hover and click both open the line styles, and the choice is made there.
        KLPushButton* foil = choiceEntry(this, 24, tr("cut_Foil"));
        foil->setProperty("cType", QStringLiteral("_ct_vav"));
        foil->setProperty("key", QStringLiteral("foilTransfer"));
        foil->setIconPixmap(QStringLiteral(":/images/Layer_icon/right.png"), QSize(20, 20));
        connect(foil, &KLPushButton::hover, this, &ToolBarItem::openFoilStyleMenu);
        connect(foil, &KLPushButton::clicked, this, &ToolBarItem::openFoilStyleMenu);
        // Leaving the entry does not always close the submenu; closeFoilStyleMenu first checks
        // where the cursor went.
        connect(foil, &KLPushButton::leave, this, &ToolBarItem::closeFoilStyleMenu);
        m_pOpt_menu->addActionWidget(foil);
        entry(kEmboss);
    }
    m_pOpt_menu->addSeparator();
    entry(kPrint);
    entry(kGuide);
}

void ToolBarItem::onOptMenuShow()
{
    // Without a cut-type button the code is an empty string, which matches none of the rows, so
    // nothing is marked.
    const QString current = m_pCutTypeBtn ? m_pCutTypeBtn->property("cType").toString() : QString();
    // While foil is current, all entries here are passed as not chosen, the foil entry included
    // although its "cType" would match. The mark then belongs to a line style in the submenu. With
    // "_ct_jc" current, by contrast, the base entry is the one marked.
    const bool foil = current == QLatin1String("_ct_vav");
    for (KLPushButton* entry : menuEntries(m_pOpt_menu))
        showChosen(entry, !foil && entry->property("cType").toString() == current);
    emit sig_menuShow();
    if (m_pPenBrushWidget)
        m_pPenBrushWidget->hide();
    if (m_pColorWorkbench)
        m_pColorWorkbench->hide();
}

// Built on first use and then kept. The early return matters because openFoilStyleMenu calls this
// on each hover, and a second pass would create another menu with another set of entries.
void ToolBarItem::initFoilStyleMenu()
{
    if (m_pFoilStyleMenu)
        return;
    m_pFoilStyleMenu = new KLToolMenu(this);
    m_pFoilStyleMenu->installEventFilter(this);
    m_pFoilStyleMenu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_pFoilStyleMenu->hide();
    // Makes the submenu known to the cut-type menu, which has to exist by now for the link to be
    // made.
    if (m_pOpt_menu)
        m_pOpt_menu->setSecondMenu(m_pFoilStyleMenu);
    connect(m_pFoilStyleMenu.data(), &KLToolMenu::sig_showMenu, this, &ToolBarItem::onFoilStyleMenuShow);
    for (const FoilStyle& style : kFoilStyles) {
        KLPushButton* entry = choiceEntry(this, 24, tr(style.textKey));
        entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        entry->setIconSize(24, 24);
        entry->setIconPixmap(QString::fromLatin1(style.icon), QSize(20, 20));
        // Here "cType" holds the style key, such as "slim", and not the "_ct_vav" code of the foil
        // entry. Code that handles slot_OptMenu has to tell foil styles apart with that in mind.
        entry->setProperty("cType", QString::fromLatin1(style.key));
        entry->setProperty("key", QString::fromLatin1(style.key));
        entry->setProperty("ft_style", QString::fromLatin1(style.style));
        connect(entry, SIGNAL(clicked(bool)), this, SLOT(slot_OptMenu(bool)));
        m_pFoilStyleMenu->addActionWidget(entry);
    }
}

void ToolBarItem::markCurrentFoilStyle()
{
    // The current line style is kept on the colour button, not on the cut-type button. If the
    // colour button is absent the style is empty and no entry matches.
    const QString current = m_pColorBtn ? m_pColorBtn->property("ft_style").toString() : QString();
    for (KLPushButton* entry : menuEntries(m_pFoilStyleMenu))
        showChosen(entry, entry->property("ft_style").toString() == current);
}

void ToolBarItem::onFoilStyleMenuShow()
{
    markCurrentFoilStyle();
    emit sig_menuShow();
}

// Relies on sender(), so it has to be reached through a signal of the foil entry; a direct call
// finds no sender and returns without opening anything.
void ToolBarItem::openFoilStyleMenu()
{
    auto* foil = qobject_cast<KLPushButton*>(sender());
    if (!foil)
        return;
    initFoilStyleMenu();
    // The size must be settled before the rectangle is built, since the overflow checks below
    // depend on it.
    m_pFoilStyleMenu->adjustSize();
    const int w = foil->width();
    const int h = foil->height();
    // The two offsets add up to the entry's right edge, 10 pixels above its top. For an entry of
    // 200 by 40, (-10, 30) plus (210, -40) gives (200, -10) in the entry's own coordinates.
    const QPoint p = foil->mapToGlobal(QPoint(-10, h - 10)) + QPoint(w + 10, -h);
    QRect geometry(p, m_pFoilStyleMenu->size());

    // The bounding rectangle of all screens is the limit, so a submenu that crosses from one
    // monitor to its neighbour is not moved.
    QRect screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens = screens.united(screen->geometry());
    if (!screens.isEmpty() && !screens.contains(geometry)) {
        int dx = 0;
        int dy = 0;
        if (geometry.left() < screens.left())
            dx = screens.left() - geometry.left();
        if (geometry.top() < screens.top())
            dy = screens.top() - geometry.top();
        // Overflow on the right flips the submenu to the other side of the entry instead of
        // nudging it, which would cover the entry. With the entry at x 1700, 200 wide, and a
        // submenu 160 wide, the left edge goes from 1900 to 1540, so the submenu ends at 1699,
        // right beside the entry.
        if (geometry.right() > screens.right())
            dx = -(w + geometry.width());
        // Overflow below moves the submenu up by just the excess: a bottom at 1129 on screens
        // ending at 1079 gives -50. This check comes after the one for the top, so its value wins
        // if both apply.
        if (geometry.bottom() > screens.bottom())
            dy = screens.bottom() - geometry.bottom();
        if (dx != 0 || dy != 0)
            geometry.translate(dx, dy);
    }
    m_pFoilStyleMenu->setGeometry(geometry);
    markCurrentFoilStyle();
    m_pFoilStyleMenu->show();
    m_pFoilStyleMenu->adjustSize();
}

void ToolBarItem::closeFoilStyleMenu()
{
    // The cursor has usually left the entry to reach the submenu, and hiding it then would make
    // the styles impossible to pick. Both sides of the test are global coordinates, since
    // openFoilStyleMenu places the menu by them.
    if (m_pFoilStyleMenu && !m_pFoilStyleMenu->geometry().contains(QCursor::pos()))
        m_pFoilStyleMenu->hide();
}

void ToolBarItem::initFontStyleMenu()
{
    if (m_pFontStyleMenu)
        return;
    m_pFontStyleMenu = new KLToolMenu(this);
    m_pFontStyleMenu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_pFontStyleMenu->hide();
    for (const char* name : kFontStyles) {
        auto* entry = new KLPushButton(this, 14);
        entry->setObjectName(QStringLiteral("ICON_BTN"));
        entry->setCheckable(true);
        entry->setFontPixelSize(14);
        entry->setProperty("style", QString::fromLatin1(name));
        entry->setProperty("stylePath", QString());
        entry->setAlignment(Qt::AlignCenter);
        entry->setText(QString::fromLatin1(name));
        entry->setFixedHeight(30);
        // Only Regular is visible at first; the other styles exist as hidden entries with an empty
        // "stylePath".
        entry->setVisible(qstrcmp(name, "Regular") == 0);
        connect(entry, &KLPushButton::clicked, this, &ToolBarItem::onFontStyleChosen);
        m_pFontStyleMenu->addActionWidget(entry);
    }
    // Reads the button's "style" property at each showing, so exactly the entry with the same
    // spelling is checked; without a button the style is empty and all are unchecked.
    connect(m_pFontStyleMenu, &KLToolMenu::sig_showMenu, this, [this] {
        const QString current = m_pFontStyleBtn ? m_pFontStyleBtn->property("style").toString() : QString();
        for (KLPushButton* entry : menuEntries(m_pFontStyleMenu)) {
            entry->setChecked(entry->property("style").toString() == current);
            entry->update();
        }
    });
}

void ToolBarItem::onFontStyleChosen()
{
    auto* entry = qobject_cast<KLPushButton*>(sender());
    if (!entry)
        return;
    // Choosing the style already written on the button sends nothing, and neither does a choice
    // while the font button is marked as holding an SVG font.
    const QString style = entry->property("style").toString();
    if (m_pFontStyleBtn && m_pFontStyleBtn->text() == style)
        return;
    if (m_pFontBtn && m_pFontBtn->property("IsSVGFont").toBool())
        return;
    // The button is updated before the signals go out, so a directly connected receiver that reads
    // it sees the new style.
    if (m_pFontStyleBtn) {
        m_pFontStyleBtn->setProperty("style", style);
        m_pFontStyleBtn->setText(style);
    }
    emit sig_attrChange(QStringLiteral("font-style"), style);
    const QString fontName = m_pFontBtn ? m_pFontBtn->property("font_name").toString() : QString();
    const QString fontId = m_pFontBtn ? m_pFontBtn->property("font_id").toString() : QString();
    emit sig_fontStyleChange(entry->property("stylePath").toString(), fontName, style, fontId);
    m_pFontStyleMenu->hide();
}

// --- layout menus ------------------------------------------------------------------------------

// With noEntryKey, a click while no entry is enabled shows that text
// instead of a menu of disabled entries.
KLToolMenu* ToolBarItem::createToolMenu(KLPushButton* button, const QStringList& texts, const QStringList& keys,
                                        const char* noEntryKey)
{
    if (!button)
        return nullptr;
    // Texts and keys are matched by position. An empty text stands for a separator and takes no
    // key, so the key list is shorter by the number of separators.
    auto* menu = new KLToolMenu(this);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    int keyIndex = 0;
    for (const QString& text : texts) {
        if (text.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        auto* entry = new KLPushButton(this, 14);
        entry->setObjectName(QStringLiteral("ICON_BTN"));
        entry->setFontPixelSize(14);
        entry->setCheckable(true);
        entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        entry->setText(text);
        // The index counts entries, not texts. In the align menu the separator is text 7, so text
        // 8, the horizontal distribution, takes key 7, "ver_distribution". An entry beyond the end
        // of the list gets no key, and its click would send an empty string.
        if (keyIndex < keys.size())
            entry->setProperty("key", keys.at(keyIndex));
        entry->setFixedHeight(30);
        group->addButton(entry);
        menu->addActionWidget(entry);
        connect(entry, &KLPushButton::clicked, this, [this, entry, menu] {
            emit sig_canvasOpt(entry->property("key").toString());
            menu->hide();
        });
        ++keyIndex;
    }
    menu->hide();
    // The lambda keeps the bare noEntryKey pointer and translates it at click time, so callers
    // must pass a string that outlives the menu, such as a literal.
    connect(button, &KLPushButton::clicked, this, [this, menu, button, noEntryKey] {
        if (noEntryKey) {
            const QList<KLPushButton*> entries = menuEntries(menu);
            // The entries' state is tested at the click, so the outcome follows the latest
            // updateMenuEnabled call. An empty menu also counts as having none enabled.
            const bool none = std::none_of(entries.cbegin(), entries.cend(),
                                           [](const KLPushButton* entry) { return entry->isEnabled(); });
            if (none) {
                Kalvo::KLToast::showToastInCurWidget(tr(noEntryKey), Kalvo::KLToastEx::Warning, window(), true,
                                                     kNoEntryToastMs);
                return;
            }
        }
        openMenuAt(menu, button, false);
    });
    return menu;
}

// The keys given here are what sig_canvasOpt carries after a choice, so they must match what its
// receivers and the hash for updateMenuEnabled use.
void ToolBarItem::initMoveUpMenu()
{
    m_pMoveUpMenu = createToolMenu(m_pMoveUpBtn, {tr("cut_MoveUpOne"), tr("cut_MoveToFront")},
                                   {QStringLiteral("up"), QStringLiteral("top")});
}

void ToolBarItem::initMoveDownMenu()
{
    m_pMoveDownMenu = createToolMenu(m_pMoveDownBtn, {tr("cut_MoveDownOne"), tr("cut_SendToBack")},
                                     {QStringLiteral("down"), QStringLiteral("bottom")});
}

void ToolBarItem::initFlipMenu()
{
    m_pFlipMenu = createToolMenu(m_pFlipBtn, {tr("cut_FlipHorizontally"), tr("cut_FlipVertically")},
                                 {QStringLiteral("horFlip"), QStringLiteral("verFlip")});
}

// Of the five layout menus this is the one that passes noEntryKey; the others open even when all
// their entries are disabled.
void ToolBarItem::initAlignMenu()
{
    // The horizontal distribution entry sends "ver_distribution" and the
    // vertical one "hor_distribution": the design window reads them so.
    m_pAlignMenu = createToolMenu(
        m_pAlignBtn,
        {tr("cut_LeftAlign"), tr("cut_HorizontalCenter"), tr("cut_RightAlign"), tr("cut_alignVerTop"),
         tr("cut_VerticallyCenter"), tr("cut_AlignVerticalBottom"), tr("cut_LeftCenter"), QString(),
         tr("cut_HorizontalDistribution"), tr("cut_VerticalDistribution")},
        {QStringLiteral("left_align"), QStringLiteral("hor_line_align"), QStringLiteral("right_align"),
         QStringLiteral("top_align"), QStringLiteral("ver_line_align"), QStringLiteral("bottom_align"),
         QStringLiteral("center_align"), QStringLiteral("ver_distribution"), QStringLiteral("hor_distribution")},
        QT_TR_NOOP("cut_AlignNeedsTwoShapes"));
}

void ToolBarItem::initGroupMenu()
{
    m_pGroupMenu = createToolMenu(m_pGroupBtn, {tr("cut_Combo"), tr("cut_Ungroup")},
                                  {QStringLiteral("group"), QStringLiteral("ungroup")});
}

// Entries are looked up by key, and a key absent from the hash gives an invalid value that
// converts to false. A hash holding just "up" as true enables that entry and disables "top", so
// callers must list each entry they want enabled.
void ToolBarItem::updateMenuEnabled(KLToolMenu* menu, const QVariantHash& hash)
{
    for (KLPushButton* entry : menuEntries(menu))
        entry->setEnabled(hash.value(entry->property("key").toString()).toBool());
}

void ToolBarItem::onDeviceChanged(Kalvo::KL_DEVICE_DATA device)
{
    Q_UNUSED(device)   // the family is read from the framework when the menu is built
    if (m_pOpt_menu) {
        // Deletion waits for the event loop, so the old menu is hidden at once and does not stay
        // on screen beside its replacement. initOptMenu then points the member at the new menu.
        m_pOpt_menu->hide();
        m_pOpt_menu->deleteLater();
    }
    initOptMenu();
}
