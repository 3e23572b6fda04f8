// The colour swatch: which popup a press opens (pen picker, foil colours,
// material colours), and the pen, fill and foil colours they send.
#include "toolbaritem.h"

#include "colorworkbench.h"
#include "cutpushbutton.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "logcategories.h"
#include "svgutil.h"
#include "toolbarentries.h"
#include "toolbarunits.h"
#include "view_penbrushwidget.h"

#include <QLayout>
#include <QTimer>

using Kalvo::KLToolMenu;

namespace {

const int kMenuDelayMs = 15;
const char* const kSelectIcon = ":/images/machineCalibration/select.png";

}

QPoint ToolBarItem::swatchAnchor() const
{
    // With the swatch's top left corner at global (200, 300) and a height of 40, the anchor is
    // (190, 330). The foil menu opens there, while the two pickers add the height again and open
    // at (190, 370).
    return m_pColorBtn->mapToGlobal(QPoint(-10, m_pColorBtn->height() - 10));
}

void ToolBarItem::slot_optInfoSet()
{
    if (!m_pColorBtn || !m_pCutTypeBtn)
        return;
    if (m_pCutTypeBtn->property("type").toString().contains(QLatin1String("multi")))
        return;   // mixed cut types: nothing to set
    const QString style = m_pColorBtn->property("style").toString();
    const QString penColor = m_pColorBtn->property("pen_color").toString();
    const QString foilStyle = m_pColorBtn->property("ft_style").toString();
    const QString cType = m_pCutTypeBtn->property("cType").toString();
    const QPoint anchor = swatchAnchor();
    const int h = m_pColorBtn->height();

    // The order of the tests matters. A pen cut type takes the pen picker just for the styles
    // "pen" and "other"; a foil cut type wins whatever the style is; the material picker gets
    // "brush" and the remaining "other" cases. A style such as "none" opens nothing unless the cut
    // type is foil.
    if (cType == QLatin1String("_ct_hb") && (style == QLatin1String("pen") || style == QLatin1String("other"))) {
        // The connections are made together with the widget. Connecting on each press would run
        // the slots several times for one colour change.
        if (!m_pPenBrushWidget) {
            m_pPenBrushWidget = new View_PenBrushWidget(this);
            m_pPenBrushWidget->hide();
            connect(m_pPenBrushWidget.data(), &View_PenBrushWidget::sig_penBrushColor, this,
                    [this](const QString& key, const QString& color, float width, bool isChange, QString groupId,
                           QString colorId, float alpha) {
                        slot_penBrushColor(key, color, width, isChange, groupId, colorId, alpha);
                    });
            connect(m_pPenBrushWidget.data(), &View_PenBrushWidget::sig_menuShow, this,
                    &ToolBarItem::onPenPickerShown);
        }
        // Handed over at each opening, since a server reply may have replaced m_brushList after
        // the picker was made.
        m_pPenBrushWidget->setBrushList(m_brushList);
        m_pPenBrushWidget->setCurrentPen(m_pColorBtn->property("pen_group_id").toString(),
                                         m_pColorBtn->property("pen_color_id").toString(), penColor,
                                         m_pColorBtn->property("stroke_opacity").toFloat());
        m_pPenBrushWidget->setGeometry(anchor.x(), anchor.y() + h, m_pPenBrushWidget->width(),
                                       m_pPenBrushWidget->height());
        m_pPenBrushWidget->show();
        m_pPenBrushWidget->raise();
    } else if (cType == QLatin1String("_ct_vav")) {
        openFoilColorMenu(foilStyle, penColor, anchor);
    } else if (style == QLatin1String("brush") || style == QLatin1String("other")) {
        QList<QColor> colours;
        // Drops repeated colours and keeps the order of first appearance. Comparing as QColor
        // makes case irrelevant: "#FF0000", "#ff0000", "#00FF00" gives red and green.
        for (const QVariant& text : m_pColorBtn->property("brush_list").toList()) {
            const QColor colour(text.toString());
            if (!colours.contains(colour))
                colours.append(colour);
        }
        if (!m_pColorWorkbench) {
            m_pColorWorkbench = new ColorWorkbench(this);
            // The size is fixed before the first setGeometry call, which reads width() and
            // height() back from the widget.
            m_pColorWorkbench->setFixedSize(250, 415);
            m_pColorWorkbench->hide();
            connect(m_pColorWorkbench.data(), &ColorWorkbench::sig_colorChanged, this,
                    [this](const QColor& color, float alpha) {
                        // isMChange is true, so a colour picked here is sent to the document as
                        // the fill. The width of 1 is a filler that the "brush" branch does not
                        // read.
                        slot_penBrushColor(QStringLiteral("brush"), color.name(), 1.0f, true, QString(), QString(),
                                           alpha);
                    });
            connect(m_pColorWorkbench.data(), &ColorWorkbench::sig_menuShow, this,
                    &ToolBarItem::onMaterialPickerShown);
        }
        m_pColorWorkbench->setColors(colours);
        // The first colour becomes the current one. With an empty list setColor is not called, so
        // this step selects no colour.
        if (!colours.isEmpty())
            m_pColorWorkbench->setColor(colours.first(), m_pColorBtn->property("fill_opacity").toFloat());
        m_pColorWorkbench->setGeometry(anchor.x(), anchor.y() + h, m_pColorWorkbench->width(),
                                       m_pColorWorkbench->height());
        m_pColorWorkbench->show();
        m_pColorWorkbench->raise();
    }
}

void ToolBarItem::openFoilColorMenu(const QString& foilStyle, const QString& penColor, const QPoint& anchor)
{
    // One menu serves all styles, so the entries of the previous opening are cleared before the
    // new style's colours are added.
    if (!m_pFoilColorMenu) {
        m_pFoilColorMenu = new KLToolMenu(this);
        m_pFoilColorMenu->hide();
    } else {
        m_pFoilColorMenu->clear();
    }
    // constFind looks the style up without adding it to the table. An unknown style yields an
    // empty list and so a menu without entries.
    const auto style = m_vavBrushHash.constFind(foilStyle);
    const QList<BRUSH_COLOR_DATA> colours = style != m_vavBrushHash.constEnd() ? style->colorList
                                                                                : QList<BRUSH_COLOR_DATA>();
    for (const BRUSH_COLOR_DATA& colour : colours) {
        auto* entry = new KLPushButton(this, 25);
        entry->setObjectName(QStringLiteral("ICON_BTN"));
        // These three properties are what onFoilColorChosen reads back and sends; the entry keeps
        // no other link to the list.
        entry->setProperty("colorId", colour.colorId);
        entry->setProperty("color", colour.color);
        entry->setProperty("colorName", colour.colorLocalName);
        if (QLayout* inner = entry->layout()) {
            inner->setSpacing(8);
            inner->setContentsMargins(8, 8, 8, 8);
        }
        entry->setFontPixelSize(14);
        entry->setText(colour.colorLocalName);
        entry->setFixedHeight(40);
        entry->setCheckable(true);
        connect(entry, &KLPushButton::clicked, this, &ToolBarItem::onFoilColorChosen);
        m_pFoilColorMenu->addActionWidget(entry);
    }
    for (KLPushButton* entry : menuEntries(m_pFoilColorMenu)) {
        // Case is ignored because the swatch colour may be upper case while the list's text is
        // not. If no entry matches, none is ticked.
        const bool chosen = entry->property("color").toString().compare(penColor, Qt::CaseInsensitive) == 0;
        entry->setChecked(chosen);
        entry->setIconPath(chosen ? QString::fromLatin1(kSelectIcon) : QString());
        entry->update();
    }
    m_pFoilColorMenu->move(anchor);
    // The menu could be destroyed before the timer fires, so the lambda holds a QPointer and tests
    // it. Passing the item as context also cancels the call if the item itself goes first.
    QPointer<KLToolMenu> menu(m_pFoilColorMenu);
    QTimer::singleShot(kMenuDelayMs, this, [this, menu] {
        if (!menu)
            return;
        menu->show();
        menu->adjustSize();
        emit sig_menuShow();
    });
}

void ToolBarItem::onFoilColorChosen()
{
    auto* entry = qobject_cast<KLPushButton*>(sender());
    if (!entry)
        return;
    // Just the icon is set here, because the click itself has toggled the checkable entry.
    entry->setIconPath(QString::fromLatin1(kSelectIcon));
    const QString colorId = entry->property("colorId").toString();
    const QString color = entry->property("color").toString();
    const QString colorName = entry->property("colorName").toString();
    if (m_pColorBtn) {
        // The swatch is changed directly and not through slot_penBrushColor, so its "style"
        // property stays as it was and one batch is sent.
        m_pColorBtn->setBorderColor(QColor(color));
        m_pColorBtn->setProperty("pen_color", color);
        m_pColorBtn->setToolTipInfo(QString(), QString(), QString());
    }
    AttributeBatch batch;
    batch.add(L"pen-color-id", colorId);
    batch.add(L"stroke", color);
    batch.add(L"color-name", colorName);
    emit sig_attributesChanged(batch.names, batch.values);
    // Entries do not exclude each other by themselves, so the old choice has to be unchecked here;
    // the chosen entry is skipped to keep its tick.
    for (KLPushButton* other : menuEntries(m_pFoilColorMenu)) {
        if (other == entry)
            continue;
        other->setChecked(false);
        other->setIconPath(QString());
    }
}

void ToolBarItem::onPenPickerShown()
{
    // The signal goes out first; the cut-type menu and the other picker are hidden after its
    // directly connected receivers have run.
    emit sig_menuShow();
    if (m_pOpt_menu) {
        m_pOpt_menu->hide();
        qCDebug(lcToolBar) << "====m_pOpt_menu::hide====slot_optInfoSet111====";
    }
    if (m_pColorWorkbench)
        m_pColorWorkbench->hide();
}

void ToolBarItem::onMaterialPickerShown()
{
    emit sig_menuShow();
    if (m_pOpt_menu) {
        m_pOpt_menu->hide();
        qCDebug(lcToolBar) << "====m_pOpt_menu::hide====slot_optInfoSet222====";
    }
    if (m_pPenBrushWidget)
        m_pPenBrushWidget->hide();
}

void ToolBarItem::slot_penBrushColor(QString key, QString color, float width, bool isMChange, QString penGroupId,
                                     QString penColorId, float alpha)
{
    Q_UNUSED(alpha)
    if (!m_pColorBtn)
        return;
    // Upper case comes first because the search for the colour's name below compares text exactly.
    color = color.toUpper();
    // Remembered for the next press, when slot_optInfoSet uses it to choose the picker.
    m_pColorBtn->setProperty("style", key);
    if (key == QLatin1String("pen")) {
        m_pColorBtn->setBorderColor(QColor(color));
        m_pColorBtn->setProperty("pen_color", color);
        m_pColorBtn->setProperty("pen_width", width);
        m_pColorBtn->setToolTipInfo(tr("cut_ModifyPenProperties"), QString(), QString());
        // A width of zero or less becomes 1 mm for the attribute, so no invisible stroke is sent.
        // The "pen_width" property set above keeps the value as received.
        if (width <= 0.0f)
            width = 1.0f;
        if (isMChange) {
            AttributeBatch batch;
            batch.add(L"stroke", color);
            // Millimetres to document units, computed in double and narrowed at the end; a width
            // of 1 gives kUnitsPerCm / 10.
            const float strokeWidth = static_cast<float>(static_cast<double>(width) * kUnitsPerCm / 10.0);
            batch.add(L"stroke-width", QString::fromStdWString(g_svgUtil.FormatNumber(strokeWidth)));
            batch.add(L"pen-group-id", penGroupId);
            batch.add(L"pen-color-id", penColorId);
            for (const STRUCT_BRUSH_DATA& brush : m_brushList) {
                for (const BRUSH_COLOR_DATA& entry : brush.colorList) {
                    if (entry.color == color) {
                        batch.add(L"color-name", entry.colorLocalName);
                        break;
                    }
                }
            }
            emit sig_attributesChanged(batch.names, batch.values);
        }
    } else if (key == QLatin1String("brush")) {
        m_pColorBtn->setBackColor(QColor(color));
        m_pColorBtn->setProperty("brush_color", color);
        m_pColorBtn->setToolTipInfo(tr("cut_ModifyMaterialColor"), QString(), QString());
        // A brush change sends the fill colour alone, while the pen branch sends colour, width and
        // pen ids together.
        if (isMChange) {
            AttributeBatch batch;
            batch.add(L"fill", color);
            emit sig_attributesChanged(batch.names, batch.values);
        }
    } else {
        // Keys other than "pen" and "brush" send nothing, even with isMChange true. "other" and
        // "none" get their own tooltip; a further key gets an empty one.
        m_pColorBtn->setBackColor(Qt::white);
        QString tip;
        if (key == QLatin1String("other"))
            tip = tr("cut_NoSetMultiObjectProperties");
        else if (key == QLatin1String("none"))
            tip = tr("cut_NoSetProperties");
        m_pColorBtn->setToolTipInfo(tip, QString(), QString());
    }
    // Schedules a repaint after whichever branch changed the colours.
    m_pColorBtn->update();
}
