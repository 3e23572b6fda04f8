// A cut-type or foil-style choice into one attribute batch, and the small
// slots the item offers for its menus and position fields.
#include "toolbaritem.h"

#include "cutpushbutton.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "toolbarentries.h"
#include "toolbarunits.h"

#include <QAction>
#include <QColor>

using Kalvo::KLToolMenu;

namespace {

// Foil colour used when no foil colours are loaded.
const char* const kDefaultFoilColor = "#EEDB5F";

// Common head of the plain cut-type batches: code, dash, stroke and fill opacity.
AttributeBatch cutTypeBatch(const char* code, const char* dash, const char* strokeOpacity, const char* fillOpacity)
{
    AttributeBatch batch;
    batch.add(L"ctype", QString::fromLatin1(code));
    // An empty dash is still added as an entry. Changing from "bore", which sets "10 5", to "base"
    // therefore names the attribute with an empty value where leaving it out would say nothing
    // about the old dash.
    batch.add(L"stroke-dasharray", QString::fromLatin1(dash));
    batch.add(L"stroke-opacity", QString::fromLatin1(strokeOpacity));
    batch.add(L"fill-opacity", QString::fromLatin1(fillOpacity));
    return batch;
}

struct FoilWidth {
    const char* key;
    const char* style;
    float width;   // 0.65, 1.0 and 1.3 mm in document units
};

// One millimetre is 2.835 units here, so 0.65 mm gives 0.65 * 2.835 = 1.84275 and 1.3 mm gives
// 3.6855. The key must equal the menu entry's "key" property, and the style is the lookup key into
// m_vavBrushHash.
const FoilWidth kFoilWidths[] = {
    {"slim", "FM", 1.84275f},
    {"common", "FN", 2.835f},
    {"thick", "FB", 3.6855f},
};

}

void ToolBarItem::slot_OptMenu(bool checked)
{
    auto* entry = qobject_cast<KLPushButton*>(sender());
    if (!entry)
        return;
    entry->setIconPath(checked ? QStringLiteral(":/images/machineCalibration/select.png") : QString());
    // Text and key are copies because a foil choice replaces both further down, after the original
    // key has picked the width.
    QString text = entry->text();
    QString key = entry->property("key").toString();
    if (m_pColorBtn)
        m_pColorBtn->setProperty("key", key);

    AttributeBatch batch;
    bool emitBatch = true;
    bool clearSwatch = false;
    bool foilChosen = false;
    if (key == QLatin1String("base")) {
        batch = cutTypeBatch("_ct_jc", "", "1", "1");
    } else if (key == QLatin1String("corrugation")) {
        batch = cutTypeBatch("_ct_bw", "", "1", "1");
    } else if (key == QLatin1String("bore")) {
        batch = cutTypeBatch("_ct_ck", "10 5", "1", "0");
    } else if (key == QLatin1String("pen")) {
        batch = cutTypeBatch("_ct_hb", "", "1", "0");
        // Default pen: used just when the swatch names no pen group and a pen list is loaded.
        // Otherwise the batch holds the four common attributes and leaves the pen group and width
        // unmentioned.
        const QString groupId = m_pColorBtn ? m_pColorBtn->property("pen_group_id").toString() : QString();
        if (groupId.isEmpty() && !m_brushList.isEmpty()) {
            const STRUCT_BRUSH_DATA& pen = m_brushList.first();
            batch.add(L"pen-group-id", QString::number(pen.brushId));
            // Units per centimetre divided by 10 is units per millimetre, which turns the pen's
            // thickness in millimetres into document units.
            batch.add(L"stroke-width", QString::number(pen.thickness * kUnitsPerCm / 10, 'g', 6));
        }
    } else if (key == QLatin1String("emboss")) {
        batch = cutTypeBatch("_ct_yw", "20 10", "1", "0");
    } else if (key == QLatin1String("concave_texture")) {
        batch = cutTypeBatch("_ct_ax", "", "1", "0");
        // These two types carry no swatch colour, so the swatch is reset to "none" once the batch
        // has been sent.
        clearSwatch = true;
    } else if (key == QLatin1String("engrave")) {
        batch = cutTypeBatch("_ct_dk", "", "1", "0");
        clearSwatch = true;
    } else if (key == QLatin1String("cut_print")) {
        batch = cutTypeBatch("_ct_pc", "", "0", "1");
    } else if (key == QLatin1String("guide")) {
        // Built by hand because a guide line also fixes its stroke width at 1, which cutTypeBatch
        // does not set.
        batch.add(L"ctype", QStringLiteral("_ct_yd"));
        batch.add(L"stroke-dasharray", QString());
        batch.add(L"stroke-width", QStringLiteral("1"));
        batch.add(L"fill-opacity", QStringLiteral("0"));
        batch.add(L"stroke-opacity", QStringLiteral("1"));
    } else {
        // Remaining keys are foil widths or unknown. An unknown key leaves foil null and sends no
        // attributes, but the button text and menu marks below still change.
        const FoilWidth* foil = nullptr;
        for (const FoilWidth& candidate : kFoilWidths) {
            if (key == QLatin1String(candidate.key))
                foil = &candidate;
        }
        if (foil) {
            foilChosen = true;
            const QString style = QString::fromLatin1(foil->style);
            QString colour = QString::fromLatin1(kDefaultFoilColor);
            QString colourName;
            // value() returns an empty entry for a style that is not in the table, so a missing
            // style and an empty colour list both end at kDefaultFoilColor without a name.
            const QList<BRUSH_COLOR_DATA> colours = m_vavBrushHash.value(style).colorList;
            if (!colours.isEmpty()) {
                // QColor::name() brings the property to "#rrggbb" form, and upper case makes it
                // comparable: "#eedb5f" becomes "#EEDB5F". An empty property gives an invalid
                // colour named "#000000", which matches just a black foil.
                const QString penColour =
                    m_pColorBtn ? QColor(m_pColorBtn->property("pen_color").toString()).name().toUpper() : QString();
                // Keeps the swatch's current colour if the new style offers it, else takes the
                // first one. The pointer refers into the local colours list, so it must not be
                // used beyond this block.
                const BRUSH_COLOR_DATA* chosen = &colours.first();
                for (const BRUSH_COLOR_DATA& candidate : colours) {
                    if (candidate.color.toUpper() == penColour) {
                        chosen = &candidate;
                        break;
                    }
                }
                colour = chosen->color;
                colourName = chosen->colorLocalName;
            }
            batch.add(L"ctype", QStringLiteral("_ct_vav"));
            batch.add(L"stroke-dasharray", QString());
            batch.add(L"stroke", colour);
            if (!colourName.isEmpty())
                batch.add(L"color-name", colourName);
            // Six significant digits hide the tail of the float: 1.84275f is written as "1.84275"
            // and 2.835f as "2.835".
            batch.add(L"stroke-width", QString::number(foil->width, 'g', 6));
            batch.add(L"ft-style", style);
            batch.add(L"fill-opacity", QStringLiteral("0"));
            batch.add(L"stroke-opacity", QStringLiteral("1"));
        } else {
            emitBatch = false;
        }
    }
    // The batch goes out before the swatch is reset. The reset passes isMChange false, so it sends
    // no second batch.
    if (emitBatch)
        emit sig_attributesChanged(batch.names, batch.values);
    if (clearSwatch)
        slot_penBrushColor(QStringLiteral("none"), QString(), 1.0f, false, QString(), QString(), 1.0f);
    // The three widths appear as one cut type on the button. Choosing "slim" sends ft-style "FM",
    // yet the button and swatch then hold the key "foilTransfer" and the general foil label.
    if (foilChosen) {
        key = QStringLiteral("foilTransfer");
        text = tr("cut_Foil");
        if (m_pColorBtn)
            m_pColorBtn->setProperty("key", key);
    }

    if (m_pCutTypeBtn) {
        m_pCutTypeBtn->setText(text);
        // slot_optInfoSet searches this "type" for "multi"; the "cType" it also reads is a
        // separate property that this slot leaves alone.
        m_pCutTypeBtn->setProperty("type", key);
    }
    if (m_pOpt_menu) {
        m_pOpt_menu->hide();
        // Just the other entries are unmarked, since the chosen one got its icon at the start.
        for (KLPushButton* other : menuEntries(m_pOpt_menu)) {
            if (other != entry)
                showChosen(other, false);
        }
    }
    if (m_pFoilStyleMenu && m_pFoilStyleMenu->isVisible())
        m_pFoilStyleMenu->hide();
}

void ToolBarItem::slot_FontStyleMenu() {}

void ToolBarItem::slot_MoveUpMenu()
{
    // A sender that is not a CutPushButton gives a null cast and nothing happens.
    if (auto* button = qobject_cast<CutPushButton*>(sender())) {
        button->setChecked(true);
        button->update();
    }
}

void ToolBarItem::slot_MoveBottomMenu()
{
    // sender() stays valid through this plain call, because it runs on the same object within the
    // same slot activation, so the button that was pressed is the one checked.
    slot_MoveUpMenu();
}

void ToolBarItem::slot_layerAlign(QAbstractButton* button)
{
    // The button is not consulted; this slot just closes the menu.
    Q_UNUSED(button)
    if (m_pAlignMenu)
        m_pAlignMenu->hide();
}

void ToolBarItem::slot_menuTriggered(QAction* action)
{
    if (action)
        emit sig_canvasOpt(action->property("key").toString());
}

void ToolBarItem::slot_posXValueChange(double value, bool isClick)
{
    Q_UNUSED(isClick)
    if (!m_pPosXBtn)
        return;
    // Taking the connection off keeps this slot from being re-entered while the base is stored.
    // disconnect() removes all matching connections and connect() adds one, so exactly one is left
    // afterwards, even if there was none or more than one before.
    disconnect(m_pPosXBtn, SIGNAL(sig_valueChange(double, bool)), this, SLOT(slot_posXValueChange(double, bool)));
    m_dPosX = value;
    connect(m_pPosXBtn, SIGNAL(sig_valueChange(double, bool)), this, SLOT(slot_posXValueChange(double, bool)));
}

void ToolBarItem::slot_posYValueChange(double value, bool isClick)
{
    Q_UNUSED(isClick)
    if (!m_pPosYBtn)
        return;
    // Same steps as for X, on the Y field and m_dPosY; each axis keeps its own base.
    disconnect(m_pPosYBtn, SIGNAL(sig_valueChange(double, bool)), this, SLOT(slot_posYValueChange(double, bool)));
    m_dPosY = value;
    connect(m_pPosYBtn, SIGNAL(sig_valueChange(double, bool)), this, SLOT(slot_posYValueChange(double, bool)));
}
