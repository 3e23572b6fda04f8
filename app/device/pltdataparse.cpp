#include "pltdataparse.h"

#include "cnctool.h"
#include "common.h"
#include "logcategories.h"
#include <QDebug>
#include <QStringList>
#include <exception>
#include <string>

namespace {

// Blade tip to blade axis, plotter units, and the compensation radius scales.
constexpr int kBladeOffset = 20;
constexpr float kCompensationScale = 0.6f;

// Plotter text of one outline text; empty (and logged) when the outline does not parse.
QString plotterText(const QString& outline, CNCDeviceType device, CNCToolType tool, int passes)
{
    std::string path = outline.toStdString();
    const bool blade = tool == CNC_TOOL_DRAG_BLADE;
    try {
        return QString::fromStdString(CNCTool::getPLTString(path, device, tool, blade ? kBladeOffset : 0, passes,
                                                            false, blade ? kCompensationScale : 0.0f,
                                                            blade ? kCompensationScale : 0.0f, {}, {}, false));
    } catch (const std::exception& e) {
        qCWarning(lcDevice) << "outline could not be turned into plotter text:" << e.what();
    }
    return QString();
}

}

PLTDataParse::PLTDataParse(QObject* parent)
    : QObject(parent)
{
}

void PLTDataParse::slot_parsePLTData(QMap<QString, QList<QString>> penPathData, QString cutPathData, MATER_INFO info)
{
    m_info = info;
    m_penPathData = penPathData;
    m_cutPathData = cutPathData;
    m_penPLTData.clear();
    m_cutPLTData.clear();
    m_passCounts.clear();
    m_pointCount = 0;
    const CNCDeviceType device = Common::Instance()->currentMachineIsT6() ? CNC_DEVICE_T6 : CNC_DEVICE_NARROW;

    for (auto it = m_penPathData.cbegin(); it != m_penPathData.cend(); ++it) {
        const QString outline = it.value().join(QString());
        QString text;
        if (m_info.supportPaintingBrushConfigList.isEmpty()) {
            text = plotterText(outline, device, CNC_TOOL_PLAIN, 1);
        } else {
            for (const MATER_PAINTBRUSHCONFIG_INFO& pen : m_info.supportPaintingBrushConfigList)
                text += plotterText(outline, device, CNC_TOOL_PLAIN, pen.penCount);
        }
        QStringList commands = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (!commands.isEmpty() && commands.last().contains(QLatin1String("PD"))) {
            // Leave the pen lifted at the end of its pass.
            QString lift = commands.last();
            lift.replace(QLatin1String("PD"), QLatin1String("PU"));
            commands.append(lift);
            text += lift + QLatin1Char(';');
        }
        m_pointCount += commands.size();
        m_passCounts.append(commands.size());
        m_penPLTData.append(text);
    }

    if (!m_cutPathData.isEmpty()) {
        const int passes = m_info.supportKnifeConfigList.isEmpty()
            ? 1 : qMax(1, m_info.supportKnifeConfigList.first().defaultCutTimes);
        m_cutPLTData = plotterText(m_cutPathData, device, CNC_TOOL_DRAG_BLADE, passes);
        const int commands = m_cutPLTData.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
        m_pointCount += commands;
        m_passCounts.append(commands);
    }
    emit sig_PLTData(m_penPLTData, m_cutPLTData, m_pointCount, m_passCounts);
}
