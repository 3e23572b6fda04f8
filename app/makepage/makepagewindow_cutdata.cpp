// Cut data per tool pass: the job on the global thread pool and its inputs,
// the T7/T8 packets with their command counts, the shared conversion rules,
// the content report of a pass and the wrong-blade box.
#include "makepagewindow.h"
#include "cuttypes.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_p.h"

#include "devicemanager.h"
#include "matersetwidget.h"
#include "svgcommon.h"
#include "svgpathdata.h"

#include "common.h"
#include "cutreportcontext.h"
#include "klmessagebox.h"
#include "logcategories.h"

#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <exception>
#include <memory>

using namespace makepage;

namespace cutdata {

// Turns the paths collected for each tool pass into plotter text and packets, away from the page's
// thread where possible. takeCutDataInput copies what a build needs, buildCutData works on that
// copy and returns a result, and applyCutData puts the result into the members. m_bCutDataRunning
// admits one job at a time, and m_dataMutex guards the frames, counts and current knife code. A
// build takes knives from the front of a queue in a fixed order of passes, so the list of knives
// has to follow that same order.
const QString kPenCode = QStringLiteral("_ct_hb");
const QString kFoilCode = QStringLiteral("_ct_vav");
// On T7 and T8 the pass under this code also takes in the paths stored under kOutline, which then
// get no pass of their own.
const QString kBaseCut = QStringLiteral("_ct_jc");
const QString kOutline = QStringLiteral("_ct_pc");
const QString kEmboss = QStringLiteral("_ct_yw");
const QString kFoilMid = QStringLiteral("FoilTransferMid");
const QString kFoilBig = QStringLiteral("FoilTransferBig");
const QString kFoilMin = QStringLiteral("FoilTransferMin");
const QString kFineBlade = QStringLiteral("cut_fine_blade");
const QString kFileName = QStringLiteral("Ferrow_CUT_FILE_");
const QString kPacketTag = QStringLiteral("KALV");

namespace {
// Settings come from material records: passes and radii beyond these are no
// real blade's and would only multiply the plotter text.
constexpr int kMaxPasses = 16;
// Applied before the cast in settingRadius, so a huge setting cannot overflow the int.
constexpr double kMaxRadius = 10000.0;

// Replaces NaN and infinity by 0 before a compensation value reaches the converter.
float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}
}

QStringList t6CutOrder()
{
    return cuttypes::bladeOrder(true);
}

QStringList t7CutOrder()
{
    return cuttypes::bladeOrder(false);
}

// Any style other than FM and FN, an empty one included, falls to the big tool.
QString foilToolOf(const QString& style)
{
    if (style == QLatin1String("FM"))
        return kFoilMin;
    if (style == QLatin1String("FN"))
        return kFoilMid;
    return kFoilBig;
}

// Removes the front knife from the caller's queue and notes its tool as the current one. An empty
// queue gives a default PassTool and leaves curKnifeCode as it was. KNIFE_INFO holds the blade
// code first and the tool second; PassTool is filled the other way round.
PassTool takeTool(QList<KNIFE_INFO>& queue, QString& curKnifeCode)
{
    if (queue.isEmpty())
        return PassTool();
    const KNIFE_INFO knife = queue.takeFirst();
    curKnifeCode = knife.second;
    qCDebug(lcMake).noquote() << "Current tool:" << knife.second << ", blade code:" << knife.first;
    return PassTool{knife.second, knife.first};
}

// The pointer leads into mater's own list, so it is good only while mater lives and the list stays
// unchanged. With two settings of one name the first wins; null means there is none.
const MATER_KNIFECONFIG_INFO* bladeSetting(const MATER_INFO& mater, const QString& knife)
{
    // A pass without a tool takes no setting, not one that lacks a name.
    if (knife.isEmpty())
        return nullptr;
    for (const MATER_KNIFECONFIG_INFO& setting : mater.supportKnifeConfigList) {
        if (setting.knifeName == knife)
            return &setting;
    }
    return nullptr;
}

// The fraction is cut off, not rounded: 2.9 gives 2, 25000 gives 10000, and a negative or
// non-finite value gives 0.
int settingRadius(const MATER_KNIFECONFIG_INFO& setting)
{
    const double radius = setting.spareValue;
    if (!std::isfinite(radius) || radius <= 0.0)
        return 0;
    return int(std::min(radius, kMaxRadius));
}

// 0 passes become 1 and 40 become 16, so a pass is never dropped for want of a count.
int boundedPasses(int passes)
{
    return qBound(1, passes, kMaxPasses);
}

// The converter's exceptions end here, so callers have one thing to check. On false, out is empty,
// whatever it held before; a true result can be empty as well, which is why callers count the
// commands afterwards. The log names the length of the text, not the text.
bool convert(const QString& text, const Conversion& c, const std::vector<CNCPoint>& source,
             const std::vector<CNCPoint>& destination, QString& out)
{
    std::string path = text.toStdString();
    try {
        out = QString::fromStdString(CNCTool::getPLTString(
            path, static_cast<CNCDeviceType>(c.device), static_cast<CNCToolType>(c.tool), c.radius,
            boundedPasses(c.passes), c.printCut, finiteOrZero(c.sharpAngle), finiteOrZero(c.closure), source,
            destination, true));
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcMake).noquote() << "cut data: path text of" << text.size() << "characters refused:" << e.what();
    } catch (...) {
        qCWarning(lcMake).noquote() << "cut data: path text of" << text.size() << "characters refused";
    }
    out.clear();
    return false;
}

Conversion penConversion(const MATER_INFO& mater, int device)
{
    // Every pen setting gives the same kind of text; the last one's stays.
    Conversion c;
    c.device = device;
    // Without a pen setting the default of Conversion stays; convert bounds the number in either
    // case.
    if (!mater.supportPaintingBrushConfigList.isEmpty())
        c.passes = mater.supportPaintingBrushConfigList.last().penCount;
    return c;
}

// Applies widening, shift and the machine transform in that order, so widening is measured in the
// source's units and the shift comes before machine scaling. refused tells a path that could not
// be handled from one that is merely empty: an empty path has a finite box and goes through.
MachinePath machinePath(const QPainterPath& source, float widening, const QTransform& shift,
                        const QTransform& toMachine)
{
    MachinePath out;
    const QRectF box = source.boundingRect();
    // A single NaN or infinite coordinate would spread through the offset and the transforms into
    // the text.
    if (!std::isfinite(box.x()) || !std::isfinite(box.y()) || !std::isfinite(box.width())
        || !std::isfinite(box.height())) {
        out.refused = true;
        return out;
    }
    QPainterPath path = source;
    if (widening != 0.0f) {
        QPainterPath grown;
        try {
            const CNCTool::CurveGroups groups =
                CNCTool::pathOffset({PathToCommandString(source)}, widening, true, false);
            for (const auto& group : groups) {
                for (const auto& run : group)
                    grown.addPath(MakePageWindow::pathFromBezierSegments(run));
            }
        } catch (const std::exception& e) {
            // The path is refused rather than cut at its unwidened size.
            qCWarning(lcMake).noquote() << "cut data: outline not widened:" << e.what();
            out.refused = true;
            return out;
        }
        path = grown;
    }
    if (!shift.isIdentity())
        path = shift.map(path);
    out.text = SVGCommon::instance()->pathToSegments(toMachine.map(path));
    return out;
}

namespace {
// QPainterPath works out both rectangles on first use and stores them in data shared between its
// copies, even though the calls are const. Asking for them before the copies go to another thread
// keeps two threads from writing there at once, so the results are dropped on purpose.
void primePath(const QPainterPath& path)
{
    path.boundingRect();
    path.controlPointRect();
}

// Goes one level deep into childList. A path that a job newly starts to read has to be added here
// too.
void primeEntries(const QList<PATH_INFO>& entries)
{
    for (const PATH_INFO& entry : entries) {
        primePath(entry.path);
        primePath(entry.elementData.path);
        for (const PATH_INFO& child : entry.childList)
            primePath(child.path);
    }
}
}

void primePaths(const QMap<int, QList<PATH_INFO> >& paths)
{
    for (const QList<PATH_INFO>& entries : paths)
        primeEntries(entries);
}

void primePaths(const QMap<int, ELEMENT_INFO>& elements)
{
    for (const ELEMENT_INFO& element : elements) {
        primePath(element.path);
        primeEntries(element.pathList);
    }
}

// Empty pieces do not count: "PU0,0;PD10,10;" gives 2 and an empty text 0, which the builders take
// as nothing to send.
int commandCount(const QString& text)
{
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
}

// Lifts the pen where the text ends: "PU0,0;PD10,10;" gets "PU10,10;" added. A text that is empty
// or ends in another command stays as it is. The text must end with a semicolon, or the new
// command would run into the last one.
void appendClosingPenUp(QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || !parts.last().contains(QLatin1String("PD")))
        return;
    QString last = parts.last();
    last.replace(QLatin1String("PD"), QLatin1String("PU"));
    text += last + QLatin1Char(';');
}

}

using namespace cutdata;

namespace {

// Conversion of a blade or foil pass on T7 and T8: the setting of the
// pass's knife, or one plain pass without.
Conversion t7BladeConversion(const MATER_INFO& mater, const PassTool& tool, int device, bool printCut,
                             bool* found = nullptr)
{
    Conversion c;
    c.device = device;
    // Two different lookups: the tool type comes from the pass's tool, the setting from its knife.
    // Without a setting the other values keep the defaults of Conversion.
    c.tool = MakePageWindow::getToolTypeByKnifeCode(tool.tool);
    c.printCut = printCut;
    const MATER_KNIFECONFIG_INFO* setting = bladeSetting(mater, tool.knife);
    if (found)
        *found = setting != nullptr;
    if (setting) {
        c.radius = settingRadius(*setting);
        c.passes = setting->defaultCutTimes;
        c.sharpAngle = setting->shapeAngleCompensation;
        c.closure = setting->closureCompensation;
    }
    return c;
}

}

// Frames the texts of all passes as one job: the opening goes on the first and the ending on the
// last, or both on a single text. It changes the texts in place, so a list may go through once
// only. The pointers in PassText lead to maps that must still exist here, in T7 and T8 builds the
// maps of result itself.
void cutdata::packTexts(MakePageWindow::CutDataResult& result, QList<PassText>& texts)
{
    if (texts.isEmpty())
        return;
    texts.first().text.prepend(QStringLiteral("IN;"));
    texts.last().text.append(QStringLiteral("!PG;"));
    const Common* common = Common::Instance();
    for (const PassText& pass : texts) {
        // Made after the framing, so the packets carry it; pass.count was taken earlier and leaves
        // it out.
        const QList<QByteArray> packets = common->getPltData(kPacketTag, pass.text);
        // With append set, packets follow those already stored under the key; otherwise they
        // replace them.
        if (pass.append) {
            (*pass.packets)[pass.key] += packets;
            (*pass.counts)[pass.key] += pass.count;
        } else {
            pass.packets->insert(pass.key, packets);
            pass.counts->insert(pass.key, pass.count);
        }
        result.totalCmdCount += pass.count;
    }
}

// --- the job -----------------------------------------------------------------

MakePageWindow::CutDataInput MakePageWindow::takeCutDataInput()
{
    // Copies everything the build reads, so the job does not depend on members that the page goes
    // on changing. Qt's containers share their data until one side writes, which keeps the copies
    // cheap.
    CutDataInput input;
    Common* common = Common::Instance();
    input.family = common->currentMachineType();
    input.guide = common->getGuideing();
    input.hid = Kalvo::DeviceManager::instance()->isHIDConnected();
    input.cutTypeList = m_cutTypeList;
    input.cutPathDataMap = m_cutPathDataMap;
    input.knives = m_knifeSelectList;
    input.mater = m_materInfo;
    input.penPaths = m_penPathDataMap;
    input.foilMidPaths = m_foilMidPathDataMap;
    input.foilBigPaths = m_foilBigPathDataMap;
    input.foilMinPaths = m_foilMinPathDataMap;
    {
        // Held for this one member alone, as m_curKnifeCode belongs to the data guarded by
        // m_dataMutex.
        QMutexLocker lock(&m_dataMutex);
        input.curKnifeCode = m_curKnifeCode;
    }
    // Without a card, plate and paper stay at their defaults and hasCard does not get set.
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
        input.hasCard = true;
        input.plate = card->getPlateData();
        input.paper = card->getPaperData();
    }
    return input;
}

MakePageWindow::CutDataResult MakePageWindow::buildCutData(const CutDataInput& input)
{
    // A family not named here gets a default result, without the valid mark that the T7 and T8
    // builder sets; applyCutData ignores a result that is not valid.
    if (input.family == QLatin1String("T6"))
        return buildCutDataT6(input);
    if (input.family == QLatin1String("T7") || input.family == QLatin1String("T8"))
        return buildCutDataT7T8(input);
    return CutDataResult();
}

// The blocking way: builds on the calling thread and has applied the result on return. The T6
// texts are settled first, because the input is taken right after.
void MakePageWindow::ProcessingCuttingData()
{
    if (m_bCutDataRunning) {
        qCWarning(lcMake) << "ProcessingCuttingData: a preparation runs, start ignored";
        return;
    }
    settleT6Texts();
    applyCutData(buildCutData(takeCutDataInput()));
}

// True means accepted, not finished: the build may have started or be waiting for the T6 texts. On
// false, ready is not called. There is room for one waiting preparation, and a second one is
// refused.
bool MakePageWindow::prepareCutData(std::function<void()> ready)
{
    // The T6 path texts being made: the preparation starts once they are in.
    if (m_bT6TextsRunning) {
        if (m_afterT6Texts || m_bCutDataRunning) {
            qCWarning(lcMake) << "cut data: a preparation waits already, start ignored";
            return false;
        }
        // Runs the whole method again later, so the input is taken then and includes the finished
        // texts. If that start is refused, a warning is logged and ready is not called.
        m_afterT6Texts = [this, ready = std::move(ready)]() mutable {
            if (!prepareCutData(std::move(ready)))
                qCWarning(lcMake) << "cut data: the preparation after the T6 texts could not start";
        };
        return true;
    }
    const CutDataInput input = takeCutDataInput();
    return startCutDataJob([this, input] { return buildCutData(input); }, std::move(ready));
}

// Also true while T6 texts are being made, when no cut data job runs yet.
bool MakePageWindow::isPreparingCutData() const
{
    return m_bCutDataRunning || m_bT6TextsRunning;
}

// Runs build on the pool and hands its result to finishCutDataJob through the watcher, which lives
// on the page's thread. The flag must be tested and set on that thread, as nothing locks it.
bool MakePageWindow::startCutDataJob(std::function<CutDataResult()> build, std::function<void()> done)
{
    if (m_bCutDataRunning) {
        qCWarning(lcMake) << "cut data: a preparation runs, start ignored";
        return false;
    }
    m_bCutDataRunning = true;
    // Shared by the worker and the handler, so it lives until both are through. The worker writes
    // it and the handler reads it after finished, so it needs no lock.
    auto result = std::make_shared<CutDataResult>();
    auto* watcher = new QFutureWatcher<void>(this);
    // Connected before setFuture, so even a very short job cannot finish unnoticed.
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, result, done = std::move(done)] {
        watcher->deleteLater();
        finishCutDataJob(*result, done);
    });
    m_cutDataFuture = QtConcurrent::run([build = std::move(build), result] {
        try {
            *result = build();
        } catch (const std::exception& e) {
            // An exception becomes a failed result that is still valid; one without the valid mark
            // would be ignored by applyCutData and leave the data of an earlier build in place.
            qCWarning(lcMake).noquote() << "cut data: preparation failed:" << e.what();
            *result = CutDataResult();
            result->valid = result->failed = true;
        }
    });
    watcher->setFuture(m_cutDataFuture);
    return true;
}

// The order matters. The running flag falls first, as clearCutData would otherwise put itself off
// again and done could not start another job. A pending clear comes after applyCutData, so it
// wipes the late result too. done is called after a failure as well, and m_bCutDataFailed tells it
// so.
void MakePageWindow::finishCutDataJob(const CutDataResult& result, const std::function<void()>& done)
{
    m_bCutDataRunning = false;
    applyCutData(result);
    if (m_bCutDataClearPending) {
        m_bCutDataClearPending = false;
        clearCutData();
    }
    if (done)
        done();
}

// Waits for the workers alone. The watcher's finished signal still has to come through the event
// loop, so results are not applied on return.
void MakePageWindow::waitForCutDataJob()
{
    m_t6TextsFuture.waitForFinished();
    m_cutDataFuture.waitForFinished();
    for (QFuture<void>& job : m_cutImageJobs)
        job.waitForFinished();
}

// While a job runs, clearing now would be undone by its result, so the wish is noted and
// finishCutDataJob carries it out. The path maps and the T6 rates are not touched.
void MakePageWindow::clearCutData()
{
    if (m_bCutDataRunning) {
        m_bCutDataClearPending = true;
        return;
    }
    QMutexLocker lock(&m_dataMutex);
    m_penFrameMap.clear();
    m_foilBigFrameMap.clear();
    m_foilMidFrameMap.clear();
    m_foilMinFrameMap.clear();
    m_cutPathPltDataMap.clear();
    m_cmdCountMap.clear();
    m_foilBigCmdCountMap.clear();
    m_foilMidCmdCountMap.clear();
    m_foilMinCmdCountMap.clear();
    m_totalCmdCount = 0;
    m_doneCmdCount = 0;
}

// Takes over a finished build. A result that is not valid changes nothing, not even the failure
// flag; a failed one is valid and replaces the old frames with its empty ones, so they cannot be
// sent by mistake.
void MakePageWindow::applyCutData(const CutDataResult& result)
{
    if (!result.valid)
        return;
    // A T6 build also counts as failed when paths were refused earlier, while its texts were made.
    m_bCutDataFailed = result.failed || (result.t6 && m_bT6PathsRefused);
    {
        QMutexLocker lock(&m_dataMutex);
        m_penFrameMap = result.penFrames;
        m_cutPathPltDataMap = result.cutFrames;
        m_curKnifeCode = result.curKnifeCode;
        // T6 progress is kept as rates, that of T7 and T8 as command counts; the values of the
        // other kind are left alone.
        if (result.t6) {
            m_totalRate = result.totalRate;
            m_curToolRate = 0;
            m_doneRate = 0;
        } else {
            m_foilBigFrameMap = result.foilBigFrames;
            m_foilMidFrameMap = result.foilMidFrames;
            m_foilMinFrameMap = result.foilMinFrames;
            m_cmdCountMap = result.cmdCount;
            m_foilBigCmdCountMap = result.foilBigCount;
            m_foilMidCmdCountMap = result.foilMidCount;
            m_foilMinCmdCountMap = result.foilMinCount;
            m_totalCmdCount = result.totalCmdCount;
            m_doneCmdCount = 0;
        }
    }
    // Without this mark the result's path maps were not filled in for the page, and copying them
    // would lose its own.
    if (result.scanned) {
        m_penPathDataMap = result.penPaths;
        m_foilMidPathDataMap = result.foilMidPaths;
        m_foilBigPathDataMap = result.foilBigPaths;
        m_foilMinPathDataMap = result.foilMinPaths;
        m_foilColorNameMap = result.foilColorNames;
        m_cutPathDataMap = result.cutPathDataMap;
        m_cutTypeList = result.cutTypeList;
    }
    if (result.outlineMerged) {
        // After a merge the outline lives only inside the base cut's text.
        m_cutTypeList.removeAll(kOutline);
        m_cutPathDataMap.remove(kOutline);
    }
}

// --- T7 and T8 -------------------------------------------------------------

MakePageWindow::CutDataResult MakePageWindow::buildCutDataT7T8(CutDataInput input)
{
    // input came by value, so the passes below can use up its list of knives without touching the
    // page's.
    CutDataResult result;
    result.valid = true;
    result.curKnifeCode = input.curKnifeCode;
    // Number the converter takes for the device: 0 for T8, 2 for T7.
    const int device = input.family == QLatin1String("T8") ? 0 : 2;
    const std::vector<CNCPoint> none;
    QList<PassText> texts;
    bool ok = true;

    struct FoilPass
    {
        const QMap<QString, QStringList>* paths;
        QMap<QString, QList<QByteArray> >* packets;
        QMap<QString, int>* counts;
    };
    const FoilPass foils[] = {{&input.foilMidPaths, &result.foilMidFrames, &result.foilMidCount},
                              {&input.foilBigPaths, &result.foilBigFrames, &result.foilBigCount},
                              {&input.foilMinPaths, &result.foilMinFrames, &result.foilMinCount}};
    // Mid, big, min, then pens, then blades: the knives have to be queued in this order, since a
    // pass takes whatever stands in front. A foil size without paths takes none.
    for (const FoilPass& foil : foils) {
        if (foil.paths->isEmpty())
            continue;
        // Taken once for a foil size, not once for each key under it.
        const PassTool tool = takeTool(input.knives, result.curKnifeCode);
        const Conversion c = t7BladeConversion(input.mater, tool, device, false);
        for (auto it = foil.paths->constBegin(); it != foil.paths->constEnd() && ok; ++it) {
            QString text;
            for (const QString& path : it.value()) {
                QString converted;
                // After the first refusal the short circuit keeps further paths from being
                // converted.
                ok = ok && convert(path, c, none, none, converted);
                text += converted;
            }
            // Counted before the closing pen-up is added, so that command does not enter the
            // total.
            const int count = commandCount(text);
            if (count == 0)
                continue;
            appendClosingPenUp(text);
            qCDebug(lcMake).noquote() << "T7 foil transfer data:" << it.key() << text.size();
            texts.append(PassText{foil.packets, foil.counts, it.key(), text, count, false});
        }
    }

    if (!input.penPaths.isEmpty() && ok) {
        // The pen settings do not depend on the knife, but its entry must leave the queue, or the
        // first blade pass would get the pen's. It also sets the current knife code.
        takeTool(input.knives, result.curKnifeCode);
        const Conversion c = penConversion(input.mater, device);
        for (auto it = input.penPaths.constBegin(); it != input.penPaths.constEnd() && ok; ++it) {
            QString text;
            // The paths of a pen are joined and converted in one call, unlike those of a foil. A
            // refusal leaves text empty, so the count is 0 and the loop condition ends the pass.
            ok = convert(it.value().join(QString()), c, none, none, text);
            const int count = commandCount(text);
            if (count == 0)
                continue;
            appendClosingPenUp(text);
            qCDebug(lcMake).noquote() << "T7 pen data:" << it.key() << text.size();
            // Pens and blades share cmdCount. A pen key equal to a blade code would have its count
            // overwritten, so the two must differ.
            texts.append(PassText{&result.penFrames, &result.cmdCount, it.key(), text, count, false});
        }
    }

    if (!input.cutPathDataMap.isEmpty() && ok) {
        qCDebug(lcMake).noquote() << "Blade data:" << input.cutTypeList << input.cutPathDataMap.keys();
        for (const QString& code : qAsConst(input.cutTypeList)) {
            // Comes before takeTool, so a merged outline uses up no knife. It relies on kBaseCut
            // standing before kOutline in the list; the other way round the outline would be
            // converted twice.
            if (code == kOutline && result.outlineMerged)
                continue;
            // Taken even when the code has no paths, so the queue needs an entry for each listed
            // code except a merged outline.
            const PassTool tool = takeTool(input.knives, result.curKnifeCode);
            if (!input.cutPathDataMap.contains(code))
                continue;
            QString text = input.cutPathDataMap.value(code);
            if (code == kBaseCut) {
                text += input.cutPathDataMap.value(kOutline);
                result.outlineMerged = true;
            }
            QString converted;
            // The print-cut mark is set for an outline that has its own pass, not for one merged
            // into the base cut.
            ok = convert(text, t7BladeConversion(input.mater, tool, device, code == kOutline), none, none,
                         converted);
            if (!ok)
                break;
            const int count = commandCount(converted);
            if (count == 0)
                continue;
            appendClosingPenUp(converted);
            qCDebug(lcMake).noquote() << "T7 blade data:" << code << converted.size();
            texts.append(PassText{&result.cutFrames, &result.cmdCount, code, converted, count, false});
        }
    }

    // All or nothing: one refused path drops the passes already converted, so half a job cannot
    // reach the machine. The knife code alone is carried over.
    if (!ok) {
        CutDataResult failed;
        failed.valid = failed.failed = true;
        failed.curKnifeCode = result.curKnifeCode;
        return failed;
    }
    // Has to wait until the last pass is in the list, because the framing goes on the first and
    // last text.
    packTexts(result, texts);
    return result;
}

// --- shared operations -------------------------------------------------------

void MakePageWindow::reportCutContent(PATH_INFO path)
{
    if (!m_bReportCutContent)
        return;
    // The mat's resources so far and this path's new ones, each once.
    QJsonArray sources;
    {
        // The list is extended and read under one lock; the report itself is made after the lock
        // is released.
        QMutexLocker lock(&m_resourceReportMutex);
        for (const GoodsInfo& goods : qAsConst(path.elementData.goodsInfo)) {
            QString kind;
            switch (goods.type) {
            case 0: kind = QStringLiteral("图像"); break;
            case 1: kind = QStringLiteral("短语"); break;
            case 2: kind = QStringLiteral("字体"); break;
            case 3: kind = QStringLiteral("形状"); break;
            default: kind = QStringLiteral("项目"); break;
            }
            // Id and kind together make an entry, so one id used as two kinds is listed twice.
            const QPair<QString, QString> resource(goods.id, kind);
            if (!m_resourceReportList.contains(resource))
                m_resourceReportList.append(resource);
        }
        for (const auto& resource : qAsConst(m_resourceReportList)) {
            const QJsonObject source{{QStringLiteral("id"), resource.first}, {QStringLiteral("type"), resource.second}};
            // The array holds strings of compact JSON, such as {"id":"12","type":"形状"}, not
            // objects.
            sources.append(QString::fromUtf8(QJsonDocument(source).toJson(QJsonDocument::Compact)));
        }
    }
    CutReportContext::setArray(QStringLiteral("cut_content"), sources);
}

// Start points after the first are not read: each curve begins where the one before ended, so the
// segments must join up. The path is not closed explicitly, and no segments give an empty path.
QPainterPath MakePageWindow::pathFromBezierSegments(const std::vector<FitCurves::BezierCurve>& segments)
{
    QPainterPath path;
    if (segments.empty())
        return path;
    path.moveTo(segments.front().p0.x, segments.front().p0.y);
    for (const FitCurves::BezierCurve& curve : segments)
        path.cubicTo(curve.p1.x, curve.p1.y, curve.p2.x, curve.p2.y, curve.p3.x, curve.p3.y);
    return path;
}

// Exact, case-sensitive match: DP1 gives 3, KB1 gives 4, and an unknown or empty code 0. A new
// blade code needs an entry here and in toolNameKey.
int MakePageWindow::getToolTypeByKnifeCode(const QString& code)
{
    static const QStringList pointBlades{QStringLiteral("FP1"), QStringLiteral("DP1")};
    static const QStringList otherTools{QStringLiteral("R1"), QStringLiteral("W1"), QStringLiteral("P1"),
                                        QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("E1"),
                                        QStringLiteral("D1"), QStringLiteral("KB1")};
    if (pointBlades.contains(code))
        return 3;
    if (otherTools.contains(code))
        return 4;
    return 0;
}

namespace {

// QT_TRANSLATE_NOOP only marks the keys for translation; showWrongBladePlacement translates them
// with tr when the box is made, so the static table does not freeze a language. Unknown codes get
// the fine-point name.
const char* toolNameKey(const QString& code)
{
    static const QHash<QString, const char*> keys{
        {QStringLiteral("FP1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_FinePointBlade")},
        {QStringLiteral("DP1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_DeepPointBlade")},
        {QStringLiteral("KB1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_KnifeBlade")},
        {QStringLiteral("R1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_RotaryBlade")},
        {QStringLiteral("W1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_WavyBlade")},
        {QStringLiteral("P1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_PerforationBlade")},
        {QStringLiteral("S1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_SingleScoringWheel")},
        {QStringLiteral("S2"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_DoubleScoringWheel")},
        {QStringLiteral("E1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_EngraveTool")},
        {QStringLiteral("D1"), QT_TRANSLATE_NOOP("MakePageWindow", "cut_DebossTool")},
    };
    return keys.value(code, "cut_FinePointBlade");
}

}

void MakePageWindow::showWrongBladePlacement()
{
    // Sent on each call, even when the box is already up and the method returns below.
    Kalvo::DeviceManager::instance()->requestReadyCut();
    // The front of the list is the blade whose name the box shows. An empty list gives an empty
    // code and so the fine-point name.
    const KNIFE_INFO front = m_knifeSelectList.isEmpty() ? KNIFE_INFO() : m_knifeSelectList.first();
    qCDebug(lcMake).noquote() << "showWrongBladePlacement:" << front.second << ", blade code:" << front.first;
    const QString toolName = tr(toolNameKey(front.first));
    if (m_pWrongBladeWidget)
        return;

    KLMainWindow* window = mainWindowOf(this);
    QWidget* parent = window ? static_cast<QWidget*>(window) : this;
    auto* box = new Kalvo::KLMessageBox(parent);
    m_pWrongBladeWidget = box;
    box->setFixedSize(parent->width(), parent->height());
    box->setMainContentsMargins(20, 20, 20, 20);
    // The box is 40 lower in Chinese.
    const bool chinese =
        Common::Instance()->getLanguageType(KLMainFrame::instance()->languageName()) == LANGUAGE_ZH;
    box->setMessageSize(360, chinese ? 384 : 424);
    box->setCloseEnable(true);
    box->setTitleText(tr("cut_blade_seterror"), Qt::AlignLeft);
    box->setMovie(QStringLiteral(":/images/machineCalibration/bladeSetError.gif"));
    box->setContentText(tr("cut_blade_seterror_guide").arg(toolName));
    box->setEnterText(tr("cut_I_know"));
    connect(box, &Kalvo::KLMessageBox::sig_ok, box, &QWidget::close);
    box->show();
    box->raise();
}
