// The cut report of a make run: the machine, the material and tool settings,
// machine errors and the registration scan recorded in the framework's
// report, and the report sent as one usage event.
#include "makepagewindow.h"

#include "common.h"
#include "cutreportcontext.h"
#include "kltrack.h"
#include "logcategories.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Each reporting step writes its values into CutReportContext under fixed keys and returns
// nothing, so the context is the state these methods share. PCPerformanceCutLog turns whatever has
// gathered there into one JSON text, hands it to KLTrack and clears the context. A value set after
// that call therefore belongs to the next report. reportMaterial picks one setting and passes it
// to the reportMaterialInfo overload for its type, and PCPerformanceCutLogWithLog marks a failed
// run before taking the same way out.
void MakePageWindow::reportDeviceInfo()
{
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    qCDebug(lcMake).noquote() << "report device info==============" << device.typeName;
    CutReportContext::set(QStringLiteral("device_mac"), device.address);
    CutReportContext::set(QStringLiteral("device_rssi"), int(device.rssi));
    CutReportContext::set(QStringLiteral("device_name"), device.name);
    CutReportContext::set(QStringLiteral("device_type"), device.typeName);
    CutReportContext::set(QStringLiteral("device_sn"), device.sn);
    CutReportContext::set(QStringLiteral("device_version"), device.firmwareVersion);
}

// The pen list decides the branch: if it holds anything, the knife settings and curKnife play no
// part. Otherwise the first knife setting whose name equals curKnife.second is reported, and with
// no match nothing is written.
void MakePageWindow::reportMaterial(KNIFE_INFO curKnife, MATER_INFO info)
{
    if (info.supportPaintingBrushConfigList.isEmpty()) {
        for (const MATER_KNIFECONFIG_INFO& setting : qAsConst(info.supportKnifeConfigList)) {
            if (setting.knifeName == curKnife.second) {
                reportMaterialInfo(setting, true);
                return;
            }
        }
        return;
    }
    // The loop ends with the last pen of the list, the same entry startScannedCut takes its
    // pressure and speed from.
    MATER_PAINTBRUSHCONFIG_INFO pen;
    for (const MATER_PAINTBRUSHCONFIG_INFO& setting : qAsConst(info.supportPaintingBrushConfigList))
        pen = setting;
    reportMaterialInfo(pen, true);
}

void MakePageWindow::reportMaterialInfo(MATER_KNIFECONFIG_INFO info, bool skip)
{
    Q_UNUSED(skip)
    CutReportContext::set(QStringLiteral("closeCompensation"), info.closureCompensation);
    CutReportContext::set(QStringLiteral("sharpAngleCompensation"), info.shapeAngleCompensation);
    // Adding in qint64 keeps a large default plus its offset from overflowing int. A default of
    // 800 with an offset of -50 is reported as 750; no minimum or maximum is applied here.
    CutReportContext::set(QStringLiteral("pressure"), qint64(info.defaultCutPressure) + info.cutPressureOffset);
    CutReportContext::set(QStringLiteral("speed"), qint64(info.defaultSpeed) + info.speedOffset);
    CutReportContext::set(QStringLiteral("tool_type"), info.knifeName);
}

void MakePageWindow::reportMaterialInfo(MATER_PAINTBRUSHCONFIG_INFO info, bool skip)
{
    // A pen has no compensation values, so zeros are written to give its report the same keys as a
    // blade's.
    Q_UNUSED(skip)
    CutReportContext::set(QStringLiteral("closeCompensation"), 0.0);
    CutReportContext::set(QStringLiteral("sharpAngleCompensation"), 0.0);
    CutReportContext::set(QStringLiteral("pressure"), qint64(info.defaultCutPressure) + info.cutPressureOffset);
    CutReportContext::set(QStringLiteral("speed"), qint64(info.defaultSpeed) + info.speedOffset);
    CutReportContext::set(QStringLiteral("tool_type"), QStringLiteral("cut_pen"));
}

// T7 and T8 errors are told apart by their text and T6 errors by their number; the other argument
// is ignored. Anything unmatched sets no key.
void MakePageWindow::reportError(QString error, int errorCode)
{
    const Common* common = Common::Instance();
    if (common->currentMachineIsT7() || common->currentMachineIsT8()) {
        static const QList<QPair<QString, QString> > words{
            {QStringLiteral("X_Motor"), QStringLiteral("x_motor_error")},
            {QStringLiteral("Y_Motor"), QStringLiteral("y_motor_error")},
            {QStringLiteral("L&R_Sensor"), QStringLiteral("left_right_sensor_error")},
            {QStringLiteral("X_PLimit"), QStringLiteral("x_limit_error")},
            {QStringLiteral("Length"), QStringLiteral("cut_length_error")},
            {QStringLiteral("M_Sensor"), QStringLiteral("center_sensor_error")},
        };
        for (const auto& word : words) {
            // The comparison is exact and case-sensitive, so a text with extra characters around
            // "X_Motor" matches nothing.
            if (error == word.first) {
                CutReportContext::set(word.second, true);
                break;
            }
        }
    }
    if (common->currentMachineIsT6()) {
        // Code 2 on a T6 sets y_motor_error, while code 4 falls to the default and leaves the
        // report unchanged.
        switch (errorCode) {
        case 1: CutReportContext::set(QStringLiteral("x_motor_error"), true); break;
        case 2: CutReportContext::set(QStringLiteral("y_motor_error"), true); break;
        case 3: CutReportContext::set(QStringLiteral("z_motor_error"), true); break;
        case 6: CutReportContext::set(QStringLiteral("x_limit_error"), true); break;
        default: break;
        }
    }
}

// The point (1.5, 2) becomes {"x":1.5,"y":2} on one line.
QString MakePageWindow::pointToJsonString(QPointF p)
{
    const QJsonObject point{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}};
    return QString::fromUtf8(QJsonDocument(point).toJson(QJsonDocument::Compact));
}

// The array elements are strings that contain JSON, not nested objects, so a reader has to parse
// each element again to get its coordinates.
void MakePageWindow::reportScan(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints)
{
    QJsonArray measured;
    for (const QPointF& p : qAsConst(destPoints))
        measured.append(pointToJsonString(p));
    QJsonArray expected;
    for (const QPointF& p : qAsConst(sourcePoints))
        expected.append(pointToJsonString(p));
    CutReportContext::setArray(QStringLiteral("scan_result"), measured);
    CutReportContext::setArray(QStringLiteral("scan_info"), expected);
}

void MakePageWindow::PCPerformanceCutLog()
{
    CutReportContext::set(QStringLiteral("device_logType"), QStringLiteral("cut"));
    // The text is a finished copy of the context, so the clear() below cannot touch it. Keys have
    // to be set before this line to be part of the event.
    const QByteArray text = QJsonDocument(CutReportContext::toJson()).toJson(QJsonDocument::Compact);
    // The report holds the machine's identity: its size only goes to the log.
    qCDebug(lcMake) << "====================PCPerformanceCutLog: " << text.size() << "bytes";
    Kalvo::KLTrack::trackEvent("PCPerformanceCutLog", text.toStdString());
    Kalvo::KLTrack::flush();
    CutReportContext::clear();
}

void MakePageWindow::PCPerformanceCutLogWithLog(QString fileUrl)
{
    // Both values have to be in place before the call below, which serialises the context and then
    // empties it.
    CutReportContext::set(QStringLiteral("cut_log"), fileUrl);
    CutReportContext::set(QStringLiteral("cut_result"), false);
    PCPerformanceCutLog();
}
