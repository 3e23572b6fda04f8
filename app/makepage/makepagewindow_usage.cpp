// Usage events of a make run: "PCCutResult" for every mat cut, "PCCutSuccess"
// for the whole run, each followed by a flush of the tracking queue.
#include "makepagewindow.h"

#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "matersetwidget.h"

#include "kltrack.h"
#include "logcategories.h"
#include "propertiesnode.h"

#include <QHash>
#include <QSet>
#include <limits>
#include <string>
#include <vector>

namespace {

// QString::toStdString encodes as UTF-8, so the Chinese blade and mat names below go into the
// properties as UTF-8 bytes.
std::string text(const QString& value)
{
    return value.toStdString();
}

// The id is asked of the canvas manager at the moment an event is built. Without a canvas manager
// the result is an empty string, so "cut_process_id" is still sent, with no value. The main frame
// itself is used without a test and has to exist by then.
QString makeSessionId()
{
    KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr();
    return canvas ? canvas->makeSessionId() : QString();
}

// Properties every event of the run carries last, in this order; the three
// page texts are never set and go out empty.
void addEntryProperties(sensors_analytics::PropertiesNode& properties, const QString& firstEntry)
{
    properties.SetString("first_entry", text(firstEntry));
    properties.SetString("second_page_name", std::string());
    properties.SetString("second_page_title", std::string());
    properties.SetString("module_name", std::string());
}

}

QString MakePageWindow::bladeName(const QString& knifeName)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("cut_fine_blade"), QStringLiteral("精细刀头")},
        {QStringLiteral("deep_cut_blade"), QStringLiteral("深切刀头")},
        {QStringLiteral("trimming_blade"), QStringLiteral("裁刀刀头")},
        {QStringLiteral("round_blade"), QStringLiteral("圆滚刀头")},
        {QStringLiteral("wavy_blade"), QStringLiteral("波纹刀头")},
        {QStringLiteral("piercing_blade"), QStringLiteral("穿孔刀头")},
        {QStringLiteral("engraving_tool"), QStringLiteral("雕刻工具")},
        {QStringLiteral("single_texture_roller"), QStringLiteral("单压纹滚轮")},
        {QStringLiteral("double_texture_roller"), QStringLiteral("双压纹滚轮")},
        {QStringLiteral("indented_texture_tool"), QStringLiteral("凹陷纹理工具")},
        {QStringLiteral("cut_pen"), QStringLiteral("画笔")},
        {QStringLiteral("foil_transfer_big"), QStringLiteral("箔转印-粗")},
        {QStringLiteral("foil_transfer_mid"), QStringLiteral("箔转印-中")},
        {QStringLiteral("foil_transfer_min"), QStringLiteral("箔转印-细")},
        {QStringLiteral("embossing_blade"), QStringLiteral("压纹工具")},
    };
    // A knife name outside the table gives an empty string, so the event then carries an empty
    // "blade" and not the raw knife name.
    return names.value(knifeName);
}

QString MakePageWindow::matSetName(const STRUCT_BASE_PLATE_DATA& plate)
{
    // The size is looked at for "General" plates alone: "General" with "short" is the short mat,
    // and "General" with any other size name, an empty one included, is the long mat.
    if (plate.plateType == QLatin1String("General"))
        return plate.sizeName == QLatin1String("short") ? QStringLiteral("短垫板") : QStringLiteral("长垫板");
    if (plate.plateType == QLatin1String("Card"))
        return QStringLiteral("卡片垫板");
    // Every other plate type, an empty one included, is reported as having no mat.
    return QStringLiteral("无垫板");
}

// Both events call this. It walks all the cards of the job, so the event of a single mat lists the
// resources and tags of the whole job and not just those of the mat that was cut.
void MakePageWindow::addResourceProperties(sensors_analytics::PropertiesNode& properties) const
{
    int shownCards = 0;
    QStringList resources;
    QSet<QString> seenResources;
    QStringList tags;
    QSet<QString> seenTags;
    for (MaterSetWidget* card : m_materSetMap) {
        if (!card)
            continue;
        // isHidden() asks about the card's own hidden state, so a card that merely sits on a page
        // not showing at the moment is still counted. A hidden card is left out of the count only;
        // its elements are still collected below.
        if (!card->isHidden())
            ++shownCards;
        const QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
        for (const ELEMENT_INFO& element : elements) {
            if (!element.isVisible)
                continue;
            for (const STRUCT_ELEMENT_DATA& leaf : collectLeafElements(element.elementData)) {
                for (const QVector<GoodsInfo>* list : {&leaf.goodsInfo, &leaf.parentInfo}) {
                    for (const GoodsInfo& goods : *list) {
                        // The set answers the duplicate test and the list keeps the order of first
                        // appearance: ids a, b, a give the list a, b and a "resource_number" of 2.
                        if (!seenResources.contains(goods.id)) {
                            seenResources.insert(goods.id);
                            resources.append(goods.id);
                        }
                    }
                }
                for (const QString& tag : leaf.topicInfo) {
                    // Trimming comes before the duplicate test, so " cat" and "cat" count as one
                    // tag, and a tag of blanks alone is dropped.
                    const QString trimmed = tag.trimmed();
                    if (!trimmed.isEmpty() && !seenTags.contains(trimmed)) {
                        seenTags.insert(trimmed);
                        tags.append(trimmed);
                    }
                }
            }
        }
    }
    std::vector<std::string> ids;
    ids.reserve(size_t(resources.size()));
    for (const QString& id : qAsConst(resources))
        ids.push_back(text(id));
    properties.SetNumber("mat_num", shownCards);
    properties.SetList("resource_id_list", ids);
    properties.SetNumber("resource_number", int(ids.size()));
    properties.SetString("tag_id", text(tags.join(QLatin1Char(','))));
}

void MakePageWindow::singleTrack(MaterSetWidget* card, bool success)
{
    if (!card)
        return;
    qCDebug(lcMake) << "singleTrack============";
    const MATER_INFO material = card->getMaterInfo();
    QString penPressure = QStringLiteral("0");
    // The pen pressure stays "0" unless the card's foil styles include "_ct_hb".
    if (card->getFoilStyleList().contains(QLatin1String("_ct_hb"))) {
        for (const MATER_PAINTBRUSHCONFIG_INFO& pen : material.supportPaintingBrushConfigList)
            penPressure = QString::number(pen.cutPressureOffset);
    }
    // The first knife configuration named like the current knife decides; with no match the
    // pressure goes out as "0".
    QString pressure = QStringLiteral("0");
    for (const MATER_KNIFECONFIG_INFO& knife : material.supportKnifeConfigList) {
        if (knife.knifeName == m_knifeName) {
            pressure = QString::number(knife.cutPressureOffset);
            break;
        }
    }
    // a clock set back during the cut counts as no time
    const long long seconds = qMax<qint64>(0, m_beginTime.msecsTo(m_endTime)) / 1000;

    sensors_analytics::PropertiesNode properties;
    properties.SetString("material_type", text(material.localizedMaterialType));
    properties.SetString("material_id", text(QString::number(material.id)));
    properties.SetString("material_name", text(material.localizedName));
    properties.SetString("paint_pressure", text(penPressure));
    properties.SetString("pressure", text(pressure));
    properties.SetBool("is_mirror", card->isMirrorChecked());
    properties.SetString("mat_set", text(matSetName(card->getPlateData())));
    properties.SetBool("is_success", success);
    properties.SetString("project_id", text(m_projectId));
    addResourceProperties(properties);
    properties.SetString("blade", text(bladeName(m_knifeName)));
    // Whole seconds with the remainder dropped: a cut of 2999 ms is sent as 2.
    properties.SetNumber("event_duration", seconds);
    addEntryProperties(properties, m_firstEntry);
    properties.SetString("cut_process_id", text(makeSessionId()));
    // The run's total grows by every tracked cut, successful or not, and stops at the largest int
    // instead of overflowing. With 2147483640 already counted there is room for 7, so a cut of 10
    // seconds adds 7. allTrack() sends this total.
    m_cutSeconds += int(qMin<long long>(seconds, std::numeric_limits<int>::max() - qMax(0, m_cutSeconds)));
    Kalvo::KLTrack::trackEvent("PCCutResult", properties);
    Kalvo::KLTrack::flush();
}

// Has to run after the singleTrack() call of the last mat, because it sends the seconds those
// calls added up and then starts the total again from zero.
void MakePageWindow::allTrack()
{
    qCDebug(lcMake) << "allTrack===================" << m_toolCount;
    sensors_analytics::PropertiesNode page;
    page.SetString("page_code", "ferpc00047");
    page.SetString("page_name", "cut_end");
    page.SetString("$title", text(QStringLiteral("耗材制作完成页")));
    // The page values are registered before the event is tracked and are not repeated among the
    // event's own properties.
    Kalvo::KLTrack::registerCommonProperties(page);

    sensors_analytics::PropertiesNode properties;
    properties.SetNumber("cut_copies", m_makeCount);
    properties.SetNumber("tool_num", m_toolCount);
    properties.SetNumber("paint_num", m_paintCount);
    properties.SetString("cut_process_id", text(makeSessionId()));
    properties.SetString("project_id", text(m_projectId));
    addResourceProperties(properties);
    properties.SetNumber("event_duration", m_cutSeconds);
    properties.SetString("requset_id", "PCConnectResults_1");
    properties.SetString("from", "PCConnectResults_2");
    properties.SetString("recall_surce", "PCConnectResults_3");
    addEntryProperties(properties, m_firstEntry);
    // The counters are cleared only after their values were copied into the properties, so the
    // next run starts from zero. m_makeCount is not reset here.
    m_cutSeconds = 0;
    m_paintCount = 0;
    m_toolCount = 0;
    Kalvo::KLTrack::trackEvent("PCCutSuccess", properties);
    Kalvo::KLTrack::flush();
}
