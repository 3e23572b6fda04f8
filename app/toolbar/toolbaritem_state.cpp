// The item's look from the document's tool state: enabled controls, the
// chosen cut type, field values and the colour swatch's properties; the
// item width and the unit switch of the size fields.
#include "toolbaritem.h"

#include "colorworkbench.h"
#include "common.h"
#include "cutpushbutton.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "offestoolwidget.h"
#include "toolbarentries.h"
#include "toolbarunits.h"
#include "view_penbrushwidget.h"

#include <QLabel>
#include <QRectF>

#include <cmath>

using Kalvo::KLToolMenu;

namespace {

// Shown on the cut-type button when no menu entry carries the code.
const char* fallbackName(const QString& code)
{
    // Returns only the marked source text. updateOperateState() passes it through tr(), so the
    // context has to stay "ToolBarItem" for the lookup to find it. A code without a line below
    // gives nullptr, which the caller turns into an empty button text.
    if (code == QLatin1String("_ct_bw"))
        return QT_TRANSLATE_NOOP("ToolBarItem", "cut_ripple");
    if (code == QLatin1String("_ct_pc"))
        return QT_TRANSLATE_NOOP("ToolBarItem", "cut_PrintThenCut");
    if (code == QLatin1String("_ct_vav"))
        return QT_TRANSLATE_NOOP("ToolBarItem", "cut_Foil");
    if (code == QLatin1String("_ct_ck"))
        return QT_TRANSLATE_NOOP("ToolBarItem", "cut_hole");
    if (code == QLatin1String("_ct_yw"))
        return QT_TRANSLATE_NOOP("ToolBarItem", "cut_ambossing");
    if (code == QLatin1String("_ct_ax"))
        return QT_TRANSLATE_NOOP("ToolBarItem", "cut_sunken");
    if (code == QLatin1String("_ct_dk"))
        return QT_TRANSLATE_NOOP("ToolBarItem", "cut_sculpture");
    if (code == QLatin1String("_ct_kh"))
        return QT_TRANSLATE_NOOP("ToolBarItem", "cut_\u200BScoring");
    return nullptr;
}

// For these codes the swatch works on the material colour, so updateOperateState() counts the
// entries of brush_color. The two groups share no code, and a single code in neither of them gets
// the swatch style "none".
bool isBrushGroup(const QString& code)
{
    return code == QLatin1String("_ct_jc") || code == QLatin1String("_ct_bw") || code == QLatin1String("_ct_pc");
}

// For these codes the swatch follows pen_color instead; "_ct_vav" is the one that can also carry a
// foil style.
bool isPenGroup(const QString& code)
{
    return code == QLatin1String("_ct_hb") || code == QLatin1String("_ct_vav");
}

// QStringList::first() must not be called on an empty list, so a missing colour becomes an empty
// string.
QString firstOf(const QStringList& list)
{
    return list.isEmpty() ? QString() : list.first();
}

void hideIfVisible(QWidget* widget)
{
    if (widget && widget->isVisible())
        widget->hide();
}

// Gives both widgets the wider of their two widths: 80 and 120 both become 120. Neither pointer is
// tested here, so callers check them first.
void fixToLarger(QWidget* a, QWidget* b)
{
    const int width = qMax(a->width(), b->width());
    a->setFixedWidth(width);
    b->setFixedWidth(width);
}

}

// Hands one tool-state hash to the branch for this item's kind. The hash may be partial: where
// contains() is tested first, an absent key leaves the control as it was, while a plain value()
// read turns an absent key into false, 0 or empty. Check which of the two a key uses before
// leaving it out of a hash.
void ToolBarItem::updateOptionState(QVariantHash hash)
{
    switch (m_nType) {
    case KindOperate:
        updateOperateState(hash);
        break;
    case KindLayout:
        updateLayoutState(hash);
        break;
    case KindWarp:
        if (!m_pWarpBtn)
            return;
        if (hash.contains(QStringLiteral("bDistort"))) {
            const bool on = hash.value(QStringLiteral("bDistort")).toBool();
            setEnabled(on);
            m_pWarpBtn->setEnabled(on);
            if (!on && m_pDistortPopup)
                m_pDistortPopup->deleteLater();
        }
        if (hash.contains(QStringLiteral("distortType")))
            m_pWarpBtn->setDistortNumber(hash.value(QStringLiteral("distortType")).toInt());
        if (hash.contains(QStringLiteral("distortValue")))
            m_pWarpBtn->setCurveValue(hash.value(QStringLiteral("distortValue")).toInt());
        adjustItemWidth();
        break;
    case KindOffset:
        if (hash.contains(QStringLiteral("offest"))) {
            const bool on = hash.value(QStringLiteral("offest")).toBool();
            setEnabled(on);
            if (m_pOffsetBtn)
                m_pOffsetBtn->setEnabled(on);
        }
        // The shared tool widget gets the whole hash even when "offest" is absent; that key only
        // decides the enabled state here.
        offestoolWidget::getInstance()->setOptions(hash);
        adjustItemWidth();
        break;
    case KindSize:
        updateSizeState(hash);
        break;
    case KindPosition:
        updatePositionState(hash);
        break;
    default:
        break;   // the text item follows the text options instead
    }
}

// tr() looks the key up at run time, so each key is marked with QT_TR_NOOP where it is written,
// for the translation tools to collect it.
void ToolBarItem::setColorButtonToolTip(const char* key)
{
    if (m_pColorBtn)
        m_pColorBtn->setToolTipInfo(tr(key), QString(), QString());
}

// The colour swatch's "ft_style": the first foil style for a foil selection.
void ToolBarItem::applyFoilStyle(const QStringList& styles, const QString& code)
{
    // Writes an empty string in every other case, so a style left from an earlier foil selection
    // is cleared. m_pColorBtn is not tested here; updateOperateState() calls this only after
    // testing it.
    const bool foil = code == QLatin1String("_ct_vav") && !styles.isEmpty();
    m_pColorBtn->setProperty("ft_style", foil ? styles.first() : QString());
}

// The order matters: raw colours and opacities go to the swatch first, then the cut type and
// swatch style, then entry states and pen ids, then "opt", which can override the style just set.
// The edit commands and the item width come last.
void ToolBarItem::updateOperateState(const QVariantHash& hash)
{
    const QStringList brushes = hash.value(QStringLiteral("brush_color")).toStringList();
    if (m_pColorBtn) {
        m_pColorBtn->setProperty("brush_list", QVariant(QVariantList(hash.value(QStringLiteral("brush_color")).toList())));
        m_pColorBtn->setProperty("stroke_opacity", hash.value(QStringLiteral("stroke_opacity")).toFloat());
        m_pColorBtn->setProperty("fill_opacity", hash.value(QStringLiteral("fill_opacity")).toFloat());
    }
    const QList<KLPushButton*> entries = menuEntries(m_pOpt_menu);

    // The number of codes picks one of three cases: a single code selects a menu entry and a
    // swatch style, none shows the no-cut-type text, several show "multi". Both buttons are tested
    // here because the branches use them without further checks.
    if (hash.contains(QStringLiteral("cType")) && m_pColorBtn && m_pCutTypeBtn) {
        const QStringList codes = hash.value(QStringLiteral("cType")).toStringList();
        if (codes.size() == 1) {
            const QString code = codes.first();
            KLPushButton* match = nullptr;
            // The loop goes on after a match so that the entries with other codes lose their
            // chosen mark. Should two entries carry the same code, the last one sets the button.
            for (KLPushButton* entry : entries) {
                if (entry->property("cType").toString() == code) {
                    match = entry;
                    if (code != QLatin1String("_ct_vav"))
                        showChosen(entry, true);
                    m_pCutTypeBtn->setText(entry->text());
                    // The entry's "key" becomes the button's "type", which is read back below to
                    // choose mixedTip.
                    m_pCutTypeBtn->setProperty("type", entry->property("key"));
                    m_pCutTypeBtn->setProperty("cType", code);
                } else {
                    showChosen(entry, false);
                }
                entry->update();
            }
            // Without a matching entry the button still records the code, and its text comes from
            // fallbackName(): "_ct_ck" shows the translation of "cut_hole".
            if (!match) {
                const char* name = fallbackName(code);
                m_pCutTypeBtn->setText(name ? tr(name) : QString());
                m_pCutTypeBtn->setProperty("cType", code);
                if (code == QLatin1String("_ct_bw") || code == QLatin1String("_ct_pc") || code == QLatin1String("_ct_vav"))
                    m_pCutTypeBtn->setProperty("type", QStringLiteral("none"));
            }

            const bool hasStyle = hash.contains(QStringLiteral("ctype_stype"));
            const QString fixedStyle = hash.value(QStringLiteral("ctype_stype")).toString();
            const QStringList pens = hash.value(QStringLiteral("pen_color")).toStringList();
            const QStringList foils = hash.value(QStringLiteral("ft_style")).toStringList();
            // Read only now, because the match or the fallback above may just have changed it.
            const QString cutType = m_pCutTypeBtn->property("type").toString();
            const char* mixedTip = cutType == QLatin1String("multi")  ? QT_TR_NOOP("cut_NoSetMultiObjectProperties")
                                   : cutType == QLatin1String("pen") ? QT_TR_NOOP("cut_ModifyPenProperties")
                                                                     : QT_TR_NOOP("cut_MaterialColor");
            // Exactly one material colour makes the swatch editable: "_ct_jc" with one brush_color
            // entry and no ctype_stype gives the style "brush". If ctype_stype is present, its
            // value becomes the style and the tip says that no properties can be set. No colour,
            // or two and more, gives "other".
            if (isBrushGroup(code)) {
                if (brushes.size() == 1) {
                    if (hasStyle) {
                        m_pColorBtn->setProperty("style", fixedStyle);
                        setColorButtonToolTip(QT_TR_NOOP("cut_NoSetProperties"));
                    } else {
                        m_pColorBtn->setProperty("style", QStringLiteral("brush"));
                        setColorButtonToolTip(QT_TR_NOOP("cut_ModifyMaterialColor"));
                        m_pColorBtn->setProperty("brush_color", firstOf(brushes));
                        m_pColorBtn->setProperty("pen_color", firstOf(pens));
                    }
                } else {
                    m_pColorBtn->setProperty("style", QStringLiteral("other"));
                    setColorButtonToolTip(mixedTip);
                }
                m_pColorBtn->setProperty("ft_style", QString());
            } else if (isPenGroup(code)) {
                // The same choice by pen colour: one entry gives "pen" or the fixed style, any
                // other count gives "other" and empties the swatch's pen colour.
                if (pens.size() == 1) {
                    if (hasStyle) {
                        m_pColorBtn->setProperty("style", fixedStyle);
                        setColorButtonToolTip(QT_TR_NOOP("cut_NoSetProperties"));
                    } else {
                        m_pColorBtn->setProperty("style", QStringLiteral("pen"));
                        setColorButtonToolTip(QT_TR_NOOP("cut_ModifyPenProperties"));
                        m_pColorBtn->setProperty("brush_color", firstOf(brushes));
                        m_pColorBtn->setProperty("pen_color", firstOf(pens));
                        applyFoilStyle(foils, code);
                    }
                } else {
                    m_pColorBtn->setProperty("type", QStringLiteral("multi"));
                    m_pColorBtn->setProperty("style", QStringLiteral("other"));
                    m_pColorBtn->setProperty("pen_color", QString());
                    setColorButtonToolTip(mixedTip);
                    applyFoilStyle(foils, code);
                }
            } else {
                // Any other single code, such as "_ct_ck", offers no colour: the style is "none"
                // whatever colours the hash holds.
                m_pColorBtn->setProperty("style", QStringLiteral("none"));
                setColorButtonToolTip(QT_TR_NOOP("cut_NoSetProperties"));
                m_pColorBtn->setProperty("ft_style", QString());
            }
        } else if (codes.isEmpty()) {
            // Shapes without a cut type are not made: the button says so,
            // as the make page does, and names no operation of the menu.
            m_pCutTypeBtn->setText(tr("cut_NoCutType"));
            m_pCutTypeBtn->setProperty("type", QStringLiteral("base"));
            m_pCutTypeBtn->setProperty("cType", QStringLiteral("none"));
            for (KLPushButton* entry : entries)
                showChosen(entry, false);
            // Their material colour can be changed like a cut's.
            if (brushes.size() == 1) {
                m_pColorBtn->setProperty("style", QStringLiteral("brush"));
                setColorButtonToolTip(QT_TR_NOOP("cut_ModifyMaterialColor"));
                m_pColorBtn->setProperty("brush_color", firstOf(brushes));
                m_pColorBtn->setProperty("pen_color", firstOf(hash.value(QStringLiteral("pen_color")).toStringList()));
            } else if (brushes.size() > 1) {
                m_pColorBtn->setProperty("style", QStringLiteral("other"));
                setColorButtonToolTip(QT_TR_NOOP("cut_MaterialColor"));
            } else {
                m_pColorBtn->setProperty("style", QStringLiteral("none"));
                setColorButtonToolTip(QT_TR_NOOP("cut_NoSetProperties"));
            }
            m_pColorBtn->setProperty("ft_style", QString());
        } else {
            // With two or more codes no menu entry is marked, and the swatch gets "other" without
            // a look at the colour lists.
            m_pColorBtn->setProperty("style", QStringLiteral("other"));
            setColorButtonToolTip(QT_TR_NOOP("cut_NoSetMultiObjectProperties"));
            m_pColorBtn->setProperty("ft_style", QString());
            m_pColorBtn->update();
            m_pCutTypeBtn->setText(tr("cut_MultiOperation"));
            m_pCutTypeBtn->setProperty("type", QStringLiteral("multi"));
            m_pCutTypeBtn->setProperty("cType", QStringLiteral("multi"));
            m_pCutTypeBtn->update();
            for (KLPushButton* entry : entries)
                showChosen(entry, false);
        }
        m_pColorBtn->update();
    }

    // While the flag is true, the entries "_ct_bw" and "_ct_jc" are disabled and the others
    // enabled; false enables all of them again. An absent key leaves the entries alone.
    if (hash.contains(QStringLiteral("hasSVGFont"))) {
        const bool svgFont = hash.value(QStringLiteral("hasSVGFont")).toBool();
        for (KLPushButton* entry : entries) {
            const QString code = entry->property("cType").toString();
            const bool cutOrRipple = code == QLatin1String("_ct_bw") || code == QLatin1String("_ct_jc");
            entry->setEnabled(cutOrRipple ? !svgFont : true);
        }
    }
    if (m_pColorBtn) {
        if (hash.contains(QStringLiteral("pen_group_id")))
            m_pColorBtn->setProperty("pen_group_id", hash.value(QStringLiteral("pen_group_id")).toString());
        if (hash.contains(QStringLiteral("pen_color_id")))
            m_pColorBtn->setProperty("pen_color_id", hash.value(QStringLiteral("pen_color_id")).toString());
    }
    // Has to follow the cType part: when "opt" is false, the style "none" replaces whatever that
    // part chose, and the menu, the colour workbench and the pen panel are hidden along with
    // disabling the buttons.
    if (hash.contains(QStringLiteral("opt"))) {
        const bool opt = hash.value(QStringLiteral("opt")).toBool();
        if (m_pCutTypeBtn)
            m_pCutTypeBtn->setEnabled(opt);
        if (m_pColorBtn)
            m_pColorBtn->setEnabled(opt);
        if (!opt) {
            if (m_pColorBtn)
                m_pColorBtn->setProperty("style", QStringLiteral("none"));
            if (m_pOpt_menu)
                m_pOpt_menu->hide();
            if (m_pColorWorkbench)
                m_pColorWorkbench->hide();
            if (m_pPenBrushWidget)
                m_pPenBrushWidget->hide();
        }
    }
    const std::pair<KLPushButton*, const char*> commands[] = {
        {m_pCopyBtn, "copy"}, {m_pPasteBtn, "paste"}, {m_pCutBtn, "cut"}, {m_pDeleteBtn, "delete"}};
    // There is no contains() test here: a hash that lacks "copy" disables the copy button, so an
    // update has to carry the flag of each command that should stay enabled.
    for (const auto& command : commands) {
        if (command.first)
            command.first->setEnabled(hash.value(QLatin1String(command.second)).toBool());
    }
    adjustItemWidth();
}

// Sets the layout buttons from their flags, then evens out the widths of three button pairs, and
// only then measures the item, because the measurement depends on those widths.
void ToolBarItem::updateLayoutState(const QVariantHash& hash)
{
    if (hash.contains(QStringLiteral("select_all")) && m_pSelectAllBtn) {
        m_pSelectAllBtn->setEnabled(hash.value(QStringLiteral("select_all")).toBool());
        // Text and tip speak of selecting all while select_state is true, and of deselecting while
        // it is false or absent.
        const bool selectState = hash.value(QStringLiteral("select_state")).toBool();
        m_pSelectAllBtn->setProperty("select_state", selectState);
        m_pSelectAllBtn->setText(selectState ? tr("cut_Simple_Select_All") : tr("cut_DeselectAll"));
        m_pSelectAllBtn->setToolTipInfo(selectState ? tr("cut_SelectAllObject") : tr("cut_canvas_tool_deselectall"),
                                        QString(), QString());
    }
    // A drop-down button with its menu: entries follow the state while the
    // button is enabled; an open menu closes when the button turns off.
    auto menuButton = [this, &hash](KLPushButton* button, KLToolMenu* menu, bool enabled) {
        // A button that does not exist leaves its menu untouched as well.
        if (!button)
            return;
        button->setEnabled(enabled);
        if (enabled)
            updateMenuEnabled(menu, hash);
        else
            hideIfVisible(menu);
    };
    const auto flag = [&hash](const char* key) { return hash.value(QLatin1String(key)).toBool(); };
    // One true flag is enough: with "up" false and "top" true the button stays enabled and its
    // menu is refreshed, while the up icon below is disabled. Move and group buttons are set
    // without contains(), so a hash lacking their flags turns them off.
    menuButton(m_pMoveUpBtn, m_pMoveUpMenu, flag("up") || flag("top"));
    menuButton(m_pMoveDownBtn, m_pMoveDownMenu, flag("down") || flag("bottom"));
    if (m_pMoveUpIcon && m_pMoveDownIcon) {
        m_pMoveUpIcon->setEnabled(flag("up"));
        m_pMoveDownIcon->setEnabled(flag("down"));
    }
    if (hash.contains(QStringLiteral("mirror")) && m_pFlipBtn) {
        m_pFlipBtn->setEnabled(flag("mirror"));
        if (!flag("mirror"))
            hideIfVisible(m_pFlipMenu);
    }
    if (hash.contains(QStringLiteral("layer_align")))
        menuButton(m_pAlignBtn, m_pAlignMenu, flag("layer_align"));
    if (hash.contains(QStringLiteral("rotate")) && m_pRotateBtn) {
        m_pRotateBtn->setEnabled(flag("rotate"));
        // The angle is brought into the range from 0 up to but not including 360, so -90 is shown
        // as 270. An absent angle reads as 0.
        m_pRotateBtn->setValue(wrapDegrees(hash.value(QStringLiteral("angle")).toDouble()));
    }
    menuButton(m_pGroupBtn, m_pGroupMenu, flag("group") || flag("ungroup"));
    // Has to run before adjustItemWidth(), which adds up only m_pMoveUpBtn, m_pFlipBtn and
    // m_pRotateBtn and so relies on their partners being no wider.
    if (m_pMoveUpBtn && m_pMoveDownBtn)
        fixToLarger(m_pMoveUpBtn, m_pMoveDownBtn);
    if (m_pFlipBtn && m_pAlignBtn)
        fixToLarger(m_pFlipBtn, m_pAlignBtn);
    if (m_pRotateBtn && m_pGroupBtn)
        fixToLarger(m_pRotateBtn, m_pGroupBtn);
    adjustItemWidth();
}

// Shows the selection's size and keeps it in m_fWidth and m_fHeight, the unrounded bases from
// which setMetric() converts later.
void ToolBarItem::updateSizeState(const QVariantHash& hash)
{
    const bool inch = Common::Instance()->getMetric();
    if (hash.contains(QStringLiteral("size")) && m_pWidthBtn && m_pHeightBtn) {
        showSizeUnit(inch);   // the values below are written in this unit
        const bool on = hash.value(QStringLiteral("size")).toBool();
        setEnabled(on);
        if (on) {
            // A box 283.5 units wide gives 283.5 / 28.35 = 10 cm, or 10 * 0.39375 = 3.9375 when
            // inch is true.
            const QRectF box = hash.value(QStringLiteral("sizeWH")).toRectF();
            const float w = static_cast<float>(documentToDisplay(box.width(), inch));
            const float h = static_cast<float>(documentToDisplay(box.height(), inch));
            m_pWidthBtn->setValue(w);
            m_pHeightBtn->setValue(h);
            m_fWidth = w;
            m_fHeight = h;
        } else {
            m_pWidthBtn->setValue(0);
            m_pHeightBtn->setValue(0);
            // The bases are zeroed with the fields, so that a later unit switch converts 0 and not
            // the size of the previous selection.
            m_fWidth = 0.0f;
            m_fHeight = 0.0f;
        }
        if (hash.contains(QStringLiteral("sizeW")))
            m_pWidthBtn->setEnabled(hash.value(QStringLiteral("sizeW")).toBool());
        if (hash.contains(QStringLiteral("sizeH")))
            m_pHeightBtn->setEnabled(hash.value(QStringLiteral("sizeH")).toBool());
        fixToLarger(m_pWidthBtn, m_pHeightBtn);
    }
    if (hash.contains(QStringLiteral("size_lock")) && m_pLockBtn) {
        const bool locked = hash.value(QStringLiteral("size_lock")).toBool();
        // The property, the icon and the tip change together; the tip names the opposite action,
        // so a locked state offers to unlock.
        m_pLockBtn->setProperty("bLock", locked);
        m_pLockBtn->setIconPath(locked ? QStringLiteral(":/images/ToolBar_icon/lock.png")
                                       : QStringLiteral(":/images/ToolBar_icon/unlock.png"));
        m_pLockBtn->setToolTipInfo(locked ? tr("cut_SwitchToUnlock") : tr("cut_SwitchToLock"), QString(), QString());
    }
    adjustItemWidth();
}

void ToolBarItem::updatePositionState(const QVariantHash& hash)
{
    if (!hash.contains(QStringLiteral("pos")) || !m_pPosXBtn || !m_pPosYBtn)
        return;
    const bool on = hash.value(QStringLiteral("pos")).toBool();
    setEnabled(on);
    m_pPosXBtn->setEnabled(on);
    m_pPosYBtn->setEnabled(on);
    const bool inch = Common::Instance()->getMetric();
    // The coordinates are converted and written even when "pos" is false, and an absent one reads
    // as 0. A pos_x of 56.7 units is shown as 2 cm.
    const double x = documentToDisplay(hash.value(QStringLiteral("pos_x")).toDouble(), inch);
    const double y = documentToDisplay(hash.value(QStringLiteral("pos_y")).toDouble(), inch);
    m_pPosXBtn->setValue(x);
    m_pPosYBtn->setValue(y);
    // These members hold what was written to the fields, in the shown unit and not in document
    // units.
    m_dPosX = x;
    m_dPosY = y;
}

void ToolBarItem::adjustItemWidth()
{
    // Stays -1 when the buttons of this kind do not exist yet or the kind has no case here, as for
    // the position item; the item then keeps its width.
    int width = -1;
    switch (m_nType) {
    case KindOperate:
        if (m_pCutTypeBtn && m_pColorBtn) {
            m_pTitleLabel->adjustSize();
            // The title can be wider than the buttons: 90 + 60 against a title of 170 gives 170 +
            // 7 = 177. The label is adjusted first so that its width fits its current text.
            width = qMax(m_pCutTypeBtn->width() + m_pColorBtn->width(), m_pTitleLabel->width()) + 7;
        }
        break;
    case KindText:
        // Only the first button of the row is tested, here and in the layout case, so the others
        // must exist as soon as it does.
        if (m_pFontBtn)
            width = m_pFontBtn->width() + m_pFontSizeBtn->width() + m_pFontStyleBtn->width() + m_pCurveBtn->width() + 85;
        break;
    case KindLayout:
        if (m_pSelectAllBtn)
            width = m_pSelectAllBtn->width() + m_pMoveUpBtn->width() + m_pFlipBtn->width() + m_pRotateBtn->width() + 122;
        break;
    case KindWarp:
        if (m_pWarpBtn)
            width = m_pWarpBtn->width();
        break;
    case KindOffset:
        if (m_pOffsetBtn)
            width = m_pOffsetBtn->width();
        break;
    case KindSize:
        if (m_pWidthBtn)
            width = m_pWidthBtn->width() + 54;
        break;
    default:
        break;
    }
    if (width >= 0)
        setFixedWidth(width);
}

void ToolBarItem::setMetric(bool bInch)
{
    if (!m_pWidthBtn && !m_pHeightBtn)
        return;
    // Fields and bases change together, and only when the unit really
    // changes: converting the fields alone (or twice on a repeated call)
    // would make the next width edit scale by a wrong ratio.
    if (bInch != m_bInchShown) {
        // Going to inches, 10 cm becomes 10 * 0.39375 = 3.9375; going back divides by the same
        // constant and gives 10 again.
        const double factor = bInch ? kInchPerCm : 1.0 / kInchPerCm;
        // A field that shows its base converts from the unrounded base, so
        // that cm -> inch -> cm gives back what was shown.
        const auto convert = [factor](KLPushButton* field, float base) {
            if (!field)
                return;
            // If the field reads 3.94 for a base of 3.9375, the difference of 0.0025 is below
            // 0.005 and the base is converted, giving 10 cm instead of about 10.006. A field that
            // differs by more holds a value of its own, and that value is converted.
            const bool showsBase = std::abs(field->value() - base) < 0.005;
            field->setValue((showsBase ? base : field->value()) * factor);
        };
        convert(m_pHeightBtn, m_fHeight);
        convert(m_pWidthBtn, m_fWidth);
        // The bases are scaled after both fields, because convert() compares each field with its
        // base in the old unit.
        m_fWidth = static_cast<float>(m_fWidth * factor);
        m_fHeight = static_cast<float>(m_fHeight * factor);
    }
    // Comes after the comparison with m_bInchShown, since it overwrites that member.
    showSizeUnit(bInch);
    if (m_pWidthBtn && m_pHeightBtn)
        fixToLarger(m_pWidthBtn, m_pHeightBtn);
    adjustItemWidth();
}

void ToolBarItem::showSizeUnit(bool inch)
{
    // Records the unit that setMetric() compares with and changes the unit text, but converts no
    // value. Callers have to write the numbers in the same unit themselves.
    m_bInchShown = inch;
    const QString unit = inch ? tr("cut_Inch") : tr("cut_Cm");
    for (KLPushButton* field : {m_pHeightBtn, m_pWidthBtn}) {
        if (field)
            field->setUnitText(unit);
    }
}
