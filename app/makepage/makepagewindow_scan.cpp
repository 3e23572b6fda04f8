// Print-then-cut data re-placed on the registration marks a T7 measured: the
// scan report, the pool job that converts every pass through the marks'
// perspective, and the first packet of the job.
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_cutrun_p.h"
#include "makepagewindow_p.h"

#include "cuttypes.h"
#include "devicemanager.h"
#include "matersetwidget.h"

#include "common.h"
#include "cutreportcontext.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "outlinesettingskey.h"
#include "logcategories.h"

#include <QDateTime>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTransform>
#include <cmath>
#include <exception>

using namespace makepage;
using namespace cutdata;

namespace {

// Turns centimetres into path units, for the plate margins and for the outline margin.
constexpr double k = MakePageWindow::kUnitsPerCm;
// Marks lie on the mat: anything beyond this many plotter units (25 m) is
// no measurement.
constexpr double kMaxMarkCoordinate = 1.0e6;
// Pressure and speed used when the material has no setting for the pen or the selected knife.
constexpr int kDefaultPressure = 800;
constexpr int kDefaultSpeed = 140;

// A perspective mapping is fixed by exactly four point pairs, so three or five marks are refused
// just like unusable values.
bool validMarks(const QVector<QPointF>& points)
{
    if (points.size() != 4)
        return false;
    for (const QPointF& p : points) {
        // NaN and infinity are tested for explicitly, since NaN compares false with any limit. The
        // range also keeps the int32_t casts in toCncPoints defined.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::abs(p.x()) > kMaxMarkCoordinate
            || std::abs(p.y()) > kMaxMarkCoordinate)
            return false;
    }
    return true;
}

std::vector<CNCPoint> toCncPoints(const QVector<QPointF>& points)
{
    std::vector<CNCPoint> out;
    out.reserve(size_t(points.size()));
    // Fractions are cut off towards zero: 12.9 becomes 12 and -12.9 becomes -12.
    for (const QPointF& p : points)
        out.push_back(CNCPoint{int32_t(std::trunc(p.x())), int32_t(std::trunc(p.y()))});
    return out;
}

// The kOutline cut type is what later makes buildScannedCutData widen this path and collect it
// with the outline text instead of a blade pass.
PATH_INFO outlineEntry(const QPainterPath& path, const STRUCT_ELEMENT_DATA& record)
{
    PATH_INFO entry;
    entry.isVisible = true;
    entry.cutType = kOutline;
    entry.path = path;
    entry.elementData = record;
    return entry;
}

}

// Sorts the visible elements' paths into key 0 for pens and key 1 for everything else. Only
// element visibility is tested here; the visibility of a single path is tested in
// buildScannedCutData.
QMap<int, QList<PATH_INFO> > MakePageWindow::scanToolPaths(const QMap<int, ELEMENT_INFO>& elements)
{
    QMap<int, QList<PATH_INFO> > tools;
    const auto byCut = [&tools](const PATH_INFO& path) { tools[path.cutType == kPenCode ? 0 : 1].append(path); };
    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            continue;
        const int mergeType = element.elementData.mergeType;
        if (mergeType == cuttypes::kPrintThenCutMerge) {
            // All paths of a print-then-cut element are joined, so an element with three paths
            // yields one outline entry under key 1.
            QPainterPath sum;
            for (const PATH_INFO& path : element.pathList)
                sum.addPath(path.path);
            tools[1].append(outlineEntry(sum, element.elementData));
        } else if (mergeType == cuttypes::kAttachMerge) {
            for (const PATH_INFO& path : element.pathList) {
                // Inside an attached element, a nested print-then-cut group is outlined from its
                // children, while its neighbours are sorted by their own cut type. The outline
                // carries the attached element's record, not the nested path's.
                if (cuttypes::isMergeOf(path.elementData, cuttypes::kPrintThenCutMerge)) {
                    QPainterPath sum;
                    for (const PATH_INFO& child : path.childList)
                        sum.addPath(child.path);
                    tools[1].append(outlineEntry(sum, element.elementData));
                } else {
                    byCut(path);
                }
            }
        } else {
            for (const PATH_INFO& path : element.pathList)
                byCut(path);
        }
    }
    return tools;
}

// Both refusals come before any state is changed. Only then is the scan report sent, the old data
// cleared, the input gathered and the job started; startScannedCut takes over when the data is
// made.
void MakePageWindow::slot_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints)
{
    if (!validMarks(destPoints) || !validMarks(sourcePoints)) {
        // Marks that cannot be used are marks not found.
        qCWarning(lcMake) << "scan report refused:" << destPoints.size() << "measured and" << sourcePoints.size()
                          << "expected marks, or values out of range";
        slot_cuttingStatus(2, 0);
        return;
    }
    // This has to be tested before clearCutData, or a second scan report would empty the data of
    // the preparation still under way.
    if (m_bCutDataRunning) {
        qCWarning(lcMake) << "scan report while a preparation runs, ignored";
        return;
    }
    // The status, marks and end time must all be set before PCPerformanceCutLog, because that call
    // sends and clears the context.
    CutReportContext::set(QStringLiteral("scan_status"), true);
    reportScan(destPoints, sourcePoints);
    CutReportContext::set(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
    PCPerformanceCutLog();

    // An earlier job's packets never go out with this one.
    clearCutData();
    CutDataInput input;
    // With no card at the current index value() gives null and this block is skipped, so the tool
    // paths and cut order copied below are whatever the members hold after clearCutData.
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
        input.hasCard = true;
        input.plate = card->getPlateData();
        m_toolPathMap = scanToolPaths(card->getElementDatas());
        m_doneCmdCount = 0;
        m_totalCmdCount = 0;
        m_foilColorNameMap.clear();
        m_penPathDataMap.clear();
        m_foilMinPathDataMap.clear();
        m_foilMidPathDataMap.clear();
        m_foilBigPathDataMap.clear();
        m_allCutPathData.clear();
        m_cutPathDataMap.clear();
        m_cutTypeList = t7CutOrder();
    }
    m_bWaiting = true;

    Common* common = Common::Instance();
    // What the job needs is gathered into input here, so that buildScannedCutData can work on its
    // own copy without reading the window's widgets or members.
    input.family = common->currentMachineType();
    input.knives = m_knifeSelectList;
    input.mater = m_materInfo;
    input.curKnifeCode = m_curKnifeCode;
    input.toolPaths = m_toolPathMap;
    primePaths(input.toolPaths);
    input.cutTypeList = m_cutTypeList;
    input.sourcePoints = toCncPoints(sourcePoints);
    input.destPoints = toCncPoints(destPoints);
    // Only a T7 reads the outline settings; for other families the margin and the inner cut flag
    // keep the defaults of CutDataInput.
    if (input.family == QLatin1String("T7")) {
        const OutlineSettingsKey key = currentOutlineSettingsKey();
        const QString& account = key.accountId;
        const QString& series = key.series;
        Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
        const QString unit = config->getExternalOutlineMarginUnit(account, series);
        const int value = config->getExternalOutlineMarginValue(account, series);
        // The margin is brought to centimetres: 25 with the unit "mm" becomes 2.5, while with any
        // other unit the number is taken as centimetres already.
        input.outlineMarginCm = unit == QLatin1String("mm") ? double(float(value) / 10.0f) : double(value);
        input.innerOutlineCut = config->getInternalOutlineCutFlag(account, series);
        qCDebug(lcMake) << "Print-then-cut outline offset:" << input.outlineMarginCm << unit;
    }

    emit sig_showLoading();
    sendToMainPage(QStringLiteral("onStartCut"), QStringLiteral("0"));
    // The first function makes the result from a captured copy of input, and the second sends the
    // first packet from the members once the result is there.
    startCutDataJob([this, input] { return buildScannedCutData(input); }, [this] { startScannedCut(); });
}

// Sorts the visible paths into texts for pen, foil, outline and blade, converts them through the
// marks and queues them, then packs all of them at the end. Foil, pen and blade passes draw on
// input.knives in that order, so moving a block changes which tool a pass gets. One failed
// conversion discards the packets of the whole job.
MakePageWindow::CutDataResult MakePageWindow::buildScannedCutData(CutDataInput input)
{
    CutDataResult result;
    result.valid = true;
    result.scanned = true;
    result.curKnifeCode = input.curKnifeCode;
    result.cutTypeList = input.cutTypeList;
    const QString& family = input.family;
    // Numbers the family for the conversion: T8 is 0, T6 is 1 and T7 is 2; an unknown family is
    // handled as a T8.
    const int device = family == QLatin1String("T8") ? 0 : family == QLatin1String("T7") ? 2
                                                       : family == QLatin1String("T6") ? 1 : 0;
    const std::vector<CNCPoint>& source = input.sourcePoints;
    const std::vector<CNCPoint>& dest = input.destPoints;

    // The mat's right and top borders are the plotter's origin.
    QTransform toMachine;
    // QTransform applies the later call first, so a point is moved by the margins and then scaled.
    // With a margin of 100 path units, x = 150 becomes 50 times kPlotterScale. Swapping the two
    // lines would leave the margin unscaled.
    toMachine.scale(kPlotterScale, kPlotterScale);
    toMachine.translate(-k * input.plate.marginRect1.width(), -k * input.plate.marginRect1.y());

    const QTransform none;
    const float outlineWidening = family == QLatin1String("T7") ? float(input.outlineMarginCm * k) : 0.0f;
    QString outlineText;
    int refused = 0;
    for (auto it = input.toolPaths.constBegin(); it != input.toolPaths.constEnd(); ++it) {
        for (const PATH_INFO& info : it.value()) {
            if (!info.isVisible)
                continue;
            // Only outlines are widened, and never a path from the pen group, whatever its cut
            // type says.
            const bool outline = it.key() != 0 && info.cutType == kOutline;
            const MachinePath mapped = machinePath(info.path, outline ? outlineWidening : 0.0f, none, toMachine);
            // A path out of range costs only itself and is counted for the warning, unlike a
            // failed conversion, which fails the job.
            if (mapped.refused) {
                ++refused;
                continue;
            }
            // name() gives the form #rrggbb without alpha, so two paths in #ff0000 share one entry
            // even if their opacity differs.
            const QString colour = info.elementData.pen.color().name();
            if (it.key() == 0) {
                result.penPaths[colour].append(mapped.text);
            } else if (info.cutType == kFoilCode) {
                const QString tool = foilToolOf(info.elementData.attributes.value(QStringLiteral("ft-style")));
                // Any foil tool other than the smallest and the middle one lands in the big foil
                // map.
                QMap<QString, QStringList>& foils = tool == kFoilMin
                    ? result.foilMinPaths
                    : (tool == kFoilMid ? result.foilMidPaths : result.foilBigPaths);
                foils[colour].append(mapped.text);
                result.foilColorNames.insert(colour,
                                             info.elementData.attributes.value(QStringLiteral("color-name")));
            } else if (outline) {
                outlineText += mapped.text;
            } else {
                result.cutPathDataMap[info.cutType] += mapped.text;
            }
        }
    }
    if (refused > 0)
        qCWarning(lcMake) << "scanned cut data:" << refused << "paths with coordinates out of range left out";

    // The queued entries hold pointers to maps inside result, so packTexts has to run while this
    // same result object is alive, before the return.
    QList<PassText> texts;
    bool ok = true;
    // Finishes a converted text: its count, the closing pen-up, queued for the marks.
    const auto finish = [&texts](QMap<QString, QList<QByteArray> >* packets, QMap<QString, int>* counts,
                                 const QString& key, QString text, bool penUp, bool append, const char* what) {
        // Counted before the closing pen-up is added, so that command is not part of the progress.
        // A text without commands is dropped and its key gets neither packets nor a count.
        const int count = commandCount(text);
        if (count == 0)
            return;
        if (penUp)
            appendClosingPenUp(text);
        qCDebug(lcMake).noquote() << what << key << text.size();
        texts.append(PassText{packets, counts, key, text, count, append});
    };
    const auto bladeConversion = [&](const PassTool& tool, bool printCut, bool* found) {
        Conversion c;
        c.device = device;
        c.tool = getToolTypeByKnifeCode(tool.tool);
        c.printCut = printCut;
        // Without a matching setting the conversion keeps its default values, and found tells the
        // caller so.
        const MATER_KNIFECONFIG_INFO* setting = bladeSetting(input.mater, tool.knife);
        *found = setting != nullptr;
        if (setting) {
            c.radius = settingRadius(*setting);
            c.passes = setting->defaultCutTimes;
            c.sharpAngle = setting->shapeAngleCompensation;
            c.closure = setting->closureCompensation;
        }
        return c;
    };

    struct FoilPass
    {
        const QMap<QString, QStringList>* paths;
        QMap<QString, QList<QByteArray> >* packets;
        QMap<QString, int>* counts;
    };
    // The same order, middle, big, smallest, is used by startScannedCut when it picks the first
    // pass; the two lists have to stay in step.
    const FoilPass foils[] = {{&result.foilMidPaths, &result.foilMidFrames, &result.foilMidCount},
                              {&result.foilBigPaths, &result.foilBigFrames, &result.foilBigCount},
                              {&result.foilMinPaths, &result.foilMinFrames, &result.foilMinCount}};
    for (const FoilPass& foil : foils) {
        if (foil.paths->isEmpty() || !ok)
            continue;
        // One tool is taken for each foil size in use, not for each colour, so all colours of a
        // size share its conversion.
        const PassTool tool = takeTool(input.knives, result.curKnifeCode);
        bool found = false;
        const Conversion c = bladeConversion(tool, false, &found);
        for (auto it = foil.paths->constBegin(); it != foil.paths->constEnd() && ok; ++it) {
            QString text;
            for (const QString& path : it.value()) {
                QString converted;
                // Testing ok first stops further conversions after a failure. The partial text
                // still reaches finish, but the failure block returns before anything queued is
                // packed.
                ok = ok && convert(path, c, source, dest, converted);
                text += converted;
            }
            finish(foil.packets, foil.counts, it.key(), text, true, false, "T7 foil transfer data:");
        }
    }

    if (!result.penPaths.isEmpty() && ok) {
        // The returned tool is not needed, as penConversion supplies the settings; the call is
        // made for its effect on the knife list and the current knife code.
        takeTool(input.knives, result.curKnifeCode);
        const Conversion c = penConversion(input.mater, device);
        for (auto it = result.penPaths.constBegin(); it != result.penPaths.constEnd() && ok; ++it) {
            QString text;
            // The paths of one colour are joined before converting, whereas foil paths are
            // converted one by one and joined afterwards.
            ok = convert(it.value().join(QString()), c, source, dest, text);
            finish(&result.penFrames, &result.cmdCount, it.key(), text, true, false, "T7 pen data:");
        }
    }

    if (!outlineText.isEmpty() && ok) {
        // The first fine-blade setting cuts the outline; without one, one plain pass.
        Conversion c;
        c.device = device;
        c.tool = 3;
        // On a T7 the inner outline flag turns print-cut mode off; the other families have it on
        // regardless.
        c.printCut = family == QLatin1String("T7") ? !input.innerOutlineCut : true;
        if (const MATER_KNIFECONFIG_INFO* setting = bladeSetting(input.mater, kFineBlade)) {
            qCDebug(lcMake).noquote() << "====knifeInfo====" << setting->knifeName << setting->knifeCode;
            c.radius = settingRadius(*setting);
            c.passes = setting->defaultCutTimes;
            c.sharpAngle = setting->shapeAngleCompensation;
            c.closure = setting->closureCompensation;
        }
        QString text;
        ok = convert(outlineText, c, source, dest, text);
        finish(&result.cutFrames, &result.cmdCount, kBaseCut, text, true, false, "T7 print-then-cut data:");
        // The outline is queued under kBaseCut, so its own code must not stay in the cut order as
        // a second pass.
        result.cutTypeList.removeOne(kOutline);
        result.cutPathDataMap.remove(kOutline);
    }

    // erase() already returns the following element, so the iterator only advances by one when the
    // code is kept.
    for (auto it = result.cutTypeList.begin(); it != result.cutTypeList.end();)
        it = result.cutPathDataMap.contains(*it) ? it + 1 : result.cutTypeList.erase(it);

    if (!result.cutPathDataMap.isEmpty() && ok) {
        qCDebug(lcMake).noquote() << "Blade data:" << result.cutPathDataMap.keys() << result.cutTypeList;
        // Tools are taken in cut order, which is what pairs each blade type with its knife. A pass
        // whose knife has no setting is queued without the closing pen-up, since found is passed
        // on as that flag.
        for (const QString& code : qAsConst(result.cutTypeList)) {
            const PassTool tool = takeTool(input.knives, result.curKnifeCode);
            if (!result.cutPathDataMap.contains(code))
                continue;
            bool found = false;
            const Conversion c = bladeConversion(tool, code == kOutline, &found);
            QString text;
            ok = convert(result.cutPathDataMap.value(code), c, source, dest, text);
            if (!ok)
                break;
            // After the outline under "_ct_jc", never in its place.
            finish(&result.cutFrames, &result.cmdCount, code, text, found, true, "T7 blade data:");
        }
    }

    // Packets and counts are emptied together so that no part of a job can go out alone. valid
    // stays true; the failed flag alone carries the news.
    if (!ok) {
        result.failed = true;
        result.penFrames.clear();
        result.foilMidFrames.clear();
        result.foilBigFrames.clear();
        result.foilMinFrames.clear();
        result.cutFrames.clear();
        result.cmdCount.clear();
        result.foilMidCount.clear();
        result.foilBigCount.clear();
        result.foilMinCount.clear();
        return result;
    }
    packTexts(result, texts);
    return result;
}

// Sends one packet at most: the first of the first pass that has data, trying foil, then pen, then
// blade. What remains stays in the member maps. On machines other than a T7 nothing is sent here.
void MakePageWindow::startScannedCut()
{
    emit sig_hideLoading();
    if (m_pMaterSetFrame)
        m_pMaterSetFrame->setEnabled(false);
    Common* common = Common::Instance();
    if (m_bCutDataFailed) {
        // The marks give no usable mapping (three of them in a line, say).
        qCWarning(lcMake) << "scanned cut data could not be made, handled as marks not found";
        slot_cuttingStatus(2, 0);
        return;
    }
    const char* refusedWhat = nullptr;
    cutrun::BoundedValue refused;
    if (common->currentMachineIsT7()) {
        Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
        // Held to the end of this block, so that no other holder of the mutex changes the packet
        // maps between choosing a pass and storing its remainder.
        QMutexLocker lock(&m_dataMutex);
        m_cutTypeList = t7CutOrder();
        // The order is rebuilt from the command counts, not from the blade paths. An outline
        // queued under kBaseCut thus keeps that code in the list even when no base cut path
        // exists.
        for (auto it = m_cutTypeList.begin(); it != m_cutTypeList.end();)
            it = m_cmdCountMap.contains(*it) ? it + 1 : m_cutTypeList.erase(it);
        manager->setCutCount(m_totalCmdCount);

        enum Kind { Foil, Pen, Blade };
        struct Pass
        {
            QMap<QString, QList<QByteArray> >* packets;
            QMap<QString, int>* counts;
            Kind kind;
        };
        const Pass passes[] = {{&m_foilMidFrameMap, &m_foilMidCmdCountMap, Foil},
                               {&m_foilBigFrameMap, &m_foilBigCmdCountMap, Foil},
                               {&m_foilMinFrameMap, &m_foilMinCmdCountMap, Foil},
                               {&m_penFrameMap, &m_cmdCountMap, Pen},
                               {&m_cutPathPltDataMap, &m_cmdCountMap, Blade}};
        for (const Pass& pass : passes) {
            if (pass.packets->isEmpty())
                continue;
            if (pass.kind == Pen)
                ++m_paintCount;
            else
                ++m_toolCount;
            // firstKey() needs a non-empty map, which the test above ensures. For pens and foils
            // this is the lowest colour name, so #0000ff comes before #ff0000.
            QString key = pass.packets->firstKey();
            if (pass.kind == Blade) {
                qCDebug(lcMake) << "startScannedCut blade passes:" << m_cutTypeList;
                if (m_cutTypeList.isEmpty())
                    break;
                // Blade passes follow the cut order, not the alphabetical order of the map's keys.
                key = m_cutTypeList.first();
            }
            m_curToolKey = key;
            // The whole pass is counted as soon as it is chosen: with 0 done and 40 commands in
            // the pass, the bar is set to 40 before the first packet leaves.
            m_doneCmdCount += pass.counts->value(key);
            manager->setProgressBarValue(m_doneCmdCount);

            const int field = AsciiProtocol::kMaxPressure;
            const int speedField = AsciiProtocol::kMaxSpeed;
            // The defaults stand unless a material setting is found below, so an empty pen list,
            // an empty knife list or an unknown knife still gives usable values.
            cutrun::BoundedValue pressure = cutrun::boundedValue(kDefaultPressure, 0, 0, 0, field);
            cutrun::BoundedValue speed = cutrun::boundedValue(kDefaultSpeed, 0, 0, 0, speedField);
            if (pass.kind == Pen) {
                m_curKnifeCode = QStringLiteral("cut_pen");
                if (!m_materInfo.supportPaintingBrushConfigList.isEmpty()) {
                    const MATER_PAINTBRUSHCONFIG_INFO& pen = m_materInfo.supportPaintingBrushConfigList.last();
                    pressure = cutrun::boundedValue(pen.defaultCutPressure, pen.cutPressureOffset, pen.minCutPressure,
                                            pen.maxCutPressure, field);
                    speed = cutrun::boundedValue(pen.defaultSpeed, pen.speedOffset, pen.minSpeed, pen.maxSpeed,
                                                 speedField);
                }
            } else if (!m_knifeSelectList.isEmpty()) {
                // Foil and blade passes both use the first selected knife, and its code becomes
                // the current one.
                m_curKnifeCode = m_knifeSelectList.first().second;
                if (const MATER_KNIFECONFIG_INFO* setting = bladeSetting(m_materInfo, m_curKnifeCode)) {
                    pressure = cutrun::boundedValue(setting->defaultCutPressure, setting->cutPressureOffset,
                                            setting->minCutPressure, setting->maxCutPressure, field);
                    speed = cutrun::boundedValue(setting->defaultSpeed, setting->speedOffset, setting->minSpeed,
                                         setting->maxSpeed, speedField);
                }
            }
            // Tested before anything is sent to the machine. If both values are refused, the
            // pressure is the one reported.
            if (!pressure.ok() || !speed.ok()) {
                // Refused once the maps are free again (the refusal empties them).
                refusedWhat = pressure.ok() ? "cut_settingSpeed" : "cut_settingPressure";
                refused = pressure.ok() ? speed : pressure;
                break;
            }
            QList<QByteArray> packets = pass.packets->value(key);
            // A blade pass goes on only while m_bSendingData is set; otherwise its packets stay in
            // the map untouched.
            if (pass.kind == Blade && (packets.isEmpty() || !m_bSendingData))
                break;
            // Pressure and speed go out ahead of the data they apply to, and for a base cut or an
            // outline the align command comes between them and the first packet.
            manager->setSP(int(pressure.value));
            manager->setCutSpeed(int(speed.value), 10);
            if (pass.kind == Blade && (key == kBaseCut || key == kOutline))
                manager->execCommand(CMD_ALIGN_BLADE);
            // Only a foil or pen pass can get here with an empty list. Its key is removed so that
            // it is not picked again.
            if (packets.isEmpty()) {
                pass.packets->remove(key);
                break;
            }
            m_lastSentData = packets.takeFirst();
            manager->sendCuttingData(m_lastSentData);
            // packets is a copy, so the shortened list has to be written back: of three packets
            // one is sent and two are stored. When the only packet has gone, the key is removed,
            // m_bSendingData is reset and a blade type also leaves the cut order.
            if (!packets.isEmpty()) {
                pass.packets->insert(key, packets);
            } else {
                pass.packets->remove(key);
                m_bSendingData = false;
                if (pass.kind == Blade)
                    m_cutTypeList.removeFirst();
            }
            // Ends the loop after one pass; without it the first packet of every waiting pass
            // would be sent at once.
            break;
        }
    }
    // This stands outside the T7 block because the lock ends there, and refuseSetting empties the
    // maps that lock guards.
    if (refusedWhat) {
        refuseSetting(tr(refusedWhat), refused);
        return;
    }
    const QJsonObject step{{QStringLiteral("stepType"), 0}};
    qCDebug(lcMake).noquote() << "Start cut clicked:" << QJsonDocument(step).toJson(QJsonDocument::Compact)
                              << m_doneRate << m_penFrameMap.size() << m_cutPathPltDataMap.size() << m_penPathDataMap.size()
                              << m_cutPathDataMap.size();
}
