// The material pick of the current mat: its outlines sorted per tool,
// print-then-cut outlines widened, path texts filed per pen colour, foil grade
// and cut type, the first tool announced, the cut size worked out and the
// machine asked for the next step. GUI thread.
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_p.h"

#include "cuttypes.h"
#include "devicemanager.h"
#include "klwarningwidget.h"
#include "matersetwidget.h"
#include "svgcommon.h"
#include "svgpathdata.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "outlinesettingskey.h"
#include "logcategories.h"

#include <QTimer>
#include <QMutexLocker>
#include <QTransform>
#include <cmath>
#include <exception>

using namespace makepage;
using namespace cutdata;

namespace {

// Sorts the current mat's outlines by tool, converts them to path text, files the text by colour,
// foil tool or cut type, and then moves the machine on. slot_materPbClicked drives it:
// sortToolPaths fills m_toolPathMap, fileToolPath spreads the texts over the pen, foil and cut
// maps, and announceFirstTool reads those maps. That order is fixed, as each step works on what
// the one before left in the members. Paper mode on a T7 keeps mat units, while the other cases
// are converted to machine units first.
constexpr double k = MakePageWindow::kUnitsPerCm;
// Way B widens print-then-cut outlines by a fixed millimetre.
constexpr float kFixedWidening = 2.835f;
// A typed outline margin beyond this many cm is no margin any mat holds.
constexpr double kMaxMarginCm = 50.0;

bool finiteBox(const QPainterPath& path)
{
    // A NaN or infinite side marks a path as unusable; callers leave such a path out and count it.
    const QRectF box = path.boundingRect();
    return std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width())
        && std::isfinite(box.height());
}

bool isFlattenMerge(const STRUCT_ELEMENT_DATA& data)
{
    return data.mergeType == cuttypes::kPrintThenCutMerge;
}

// One print-then-cut outline made of the outlines, united in list order.
PATH_INFO unitedOutline(const QList<PATH_INFO>& parts, const STRUCT_ELEMENT_DATA& record)
{
    PATH_INFO united;
    united.cutType = kOutline;
    united.elementData = record;
    for (const PATH_INFO& part : parts)
        united.path += part.path;
    return united;
}

// The outline grown by the distance (mat units); an empty outline when the
// library gives no contour or refuses it.
QPainterPath widenedOutline(const QPainterPath& path, float distance)
{
    QPainterPath grown;
    try {
        const CNCTool::CurveGroups groups = CNCTool::pathOffset({PathToCommandString(path)}, distance, true, false);
        for (const auto& group : groups) {
            for (const auto& run : group)
                grown.addPath(MakePageWindow::pathFromBezierSegments(run));
        }
    } catch (const std::exception& e) {
        qCWarning(lcMake).noquote() << "material pick: outline not widened:" << e.what();
        // Contours already gathered are dropped as well, so a failure never yields half an
        // outline.
        return QPainterPath();
    }
    return grown;
}

// The outline margin setting of the machine's series, in mat units.
float outlineMarginUnits()
{
    const OutlineSettingsKey key = currentOutlineSettingsKey();
    const QString& account = key.accountId;
    const QString& series = key.series;
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    const int value = config->getExternalOutlineMarginValue(account, series);
    const QString unit = config->getExternalOutlineMarginUnit(account, series);
    // Any unit other than "mm" is read as centimetres: 25 with "mm" is 2.5 cm, while 25 otherwise
    // is 25 cm. The bound on the next line turns 80 cm into 50, and negative margins down to -50
    // pass.
    const double cm = unit == QLatin1String("mm") ? value / 10.0 : double(value);
    return float(qBound(-kMaxMarginCm, cm, kMaxMarginCm) * k);
}

// The rectangle scaled to plotter units about its top-left corner, the
// sides at two decimals.
QSizeF plotterSize(const QRectF& area)
{
    QTransform scale;
    // Moving the corner to zero and back keeps it in place, so only the sides change, each
    // multiplied by kPlotterScale.
    scale.translate(area.x(), area.y());
    scale.scale(kPlotterScale, kPlotterScale);
    scale.translate(-area.x(), -area.y());
    const QRectF box = scale.mapRect(area);
    return QSizeF(round2(box.width()), round2(box.height()));
}

}

void MakePageWindow::slot_materPbClicked(QString key, MATER_INFO info)
{
    Q_UNUSED(key)
    {
        // The lock covers just the clearing and is released before reportDeviceInfo runs.
        QMutexLocker lock(&m_resourceReportMutex);
        m_resourceReportList.clear();
    }
    reportDeviceInfo();
    // a custom material's name is the user's: the log takes its id
    qCDebug(lcMake) << "Loading material:" << info.id;

    Common* common = Common::Instance();
    // Without a machine the pick ends here, before the reset below, so the earlier material and
    // its path data stay as they were.
    if (!common->getCurrentDevice().connected) {
        m_pDisconnectDialog = showNoMachineWarning();
        emit sig_initCut();
        return;
    }
    sendToMainPage(QStringLiteral("materPbClickedCheckSuccess"), QString());
    const bool t6 = common->currentMachineIsT6();
    const bool t7 = common->currentMachineIsT7();
    const bool t8 = common->currentMachineIsT8();
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    // m_materInfo still holds the previous pick at this point, so this test has to stay ahead of
    // the assignment below.
    if (m_materInfo.id != -1 && t8)
        manager->execCommand(CMD_PAPER_EJECT);

    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (card)
            card->setDropEnabled(info.id == -1);
    }
    m_sendDataList.clear();
    m_sendKey.clear();
    m_sendData.clear();
    m_bPaused = false;
    m_bMachinePaused = false;
    m_bWaiting = false;
    m_materInfo = info;

    // With no current mat, as after a new request sets m_curIndex to -1, the lookup gives null.
    // The job state has been reset by then, but no paths are sorted and no tool is announced.
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card)
        return;
    card->setMaterInfo(info);
    card->setOptEnabled(false);
    card->setTipVisible(false);
    card->closeMirrorTip();
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();

    sortToolPaths(card);

    if (t7)
        manager->clearCache();
    m_foilColorNameMap.clear();
    m_penPathDataMap.clear();
    m_foilBigPathDataMap.clear();
    m_foilMidPathDataMap.clear();
    m_foilMinPathDataMap.clear();
    m_allCutPathData.clear();
    m_cutPathDataMap.clear();
    // This starts as the family's full cutting order and is cut down once the paths are filed. A
    // machine that is none of the three gets an empty list.
    m_cutTypeList = t6 ? t6CutOrder() : ((t7 || t8) ? t7CutOrder() : QStringList());

    const ADAPTER_SIZES_DATA size = card->getPlateSize();
    const STRUCT_PAPER_DATA paper = card->getPaperData();
    const bool paperMode = card->isPaperMode();
    const QRectF area = checkPlateArea(plate, size, paper, paperMode);
    const QPointF origin = area.topLeft();
    const bool noMat = isNoneKind(plate.plateType);
    SVGCommon* svg = SVGCommon::instance();
    int refused = 0;

    if (paperMode && t7) {
        // Way A: the texts stay in mat units; the scanned job places them.
        const float margin = outlineMarginUnits();
        for (auto it = m_toolPathMap.constBegin(); it != m_toolPathMap.constEnd(); ++it) {
            for (const PATH_INFO& entry : it.value()) {
                if (!entry.isVisible)
                    continue;
                if (!finiteBox(entry.path)) {
                    ++refused;
                    continue;
                }
                const QPainterPath outline =
                    entry.cutType == kOutline ? widenedOutline(entry.path, margin) : entry.path;
                fileToolPath(it.key(), entry, svg->pathToSegments(outline));
            }
        }
        if (refused > 0)
            qCWarning(lcMake) << "material pick:" << refused << "paths with coordinates out of range left out";
        // Keeps the machine's order but drops types with no path filed: an order of A, B, C with
        // only B filed becomes B alone. It has to run after the filing loop and before
        // announceFirstTool, which takes the first entry.
        for (auto it = m_cutTypeList.begin(); it != m_cutTypeList.end();)
            it = m_cutPathDataMap.contains(*it) ? it + 1 : m_cutTypeList.erase(it);
        m_bReportCutContent = true;
        announceFirstTool(plate);
        // Without a mat there is no size to check and no paper to eject, so the pick is complete
        // once the tool is announced.
        if (noMat)
            return;
        const QSizeF cut = plotterSize(area);
        m_cutLength = float(cut.height());
        m_cutWidth = float(cut.width());
        // Id -1 has its size checked at once; any other material ejects the paper first, with
        // m_makeStep at 1.
        if (info.id == -1) {
            manager->checkedPlate(m_cutWidth, m_cutLength, plate.plateType);
        } else {
            // the machine reports the paper out; the cut run checks the mat then
            m_makeStep = 1;
            manager->execCommand(CMD_PAPER_EJECT);
        }
        return;
    }

    // Way B: machine units from the mat's border.
    QTransform shift;
    if (paperMode && t6) {
        // The margin to the right of marginRect1. For a plate 33 wide with that rectangle at x 1
        // and width 30, it is 2; paper 21 wide with a mark inset width of 1.5 then gives 2 - 21 +
        // 1.5 = -17.5 cm for dx, times k and cut toward zero to a whole mat unit.
        const float e = float(plate.plateWidth - plate.marginRect1.x() - plate.marginRect1.width());
        const double dx = std::trunc((e - paper.width + paper.markInsets.width()) * k);
        const double dy = std::trunc(paper.markInsets.y() * k);
        qCDebug(lcMake) << "Offset from the scan mark:" << dx << dy;
        // If either value is not finite the shift stays the identity and the outlines are left
        // where they are.
        if (std::isfinite(dx) && std::isfinite(dy))
            shift.translate(dx, -dy);
    }
    const bool cardOnT7 = isCardKind(plate.plateType) && t7;
    // A card plate on the T7 takes its left border from the rectangle's width; the other cases
    // take it from x.
    const double bx = (cardOnT7 ? plate.marginRect1.width() : plate.marginRect1.x()) * k;
    QTransform toMachine;
    // Transform calls apply to a point in reverse order: the border comes off first, then the
    // scale. A point 10 mat units right of bx lands at 10 times kPlotterScale; swapping the calls
    // would subtract an unscaled border.
    toMachine.scale(kPlotterScale, kPlotterScale);
    toMachine.translate(-bx, -plate.marginRect1.y() * k);

    QPainterPath combined;
    for (auto it = m_toolPathMap.constBegin(); it != m_toolPathMap.constEnd(); ++it) {
        for (const PATH_INFO& entry : it.value()) {
            if (!entry.isVisible)
                continue;
            if (!finiteBox(entry.path)) {
                ++refused;
                continue;
            }
            QPainterPath outline = entry.cutType == kOutline ? widenedOutline(entry.path, kFixedWidening) : entry.path;
            if (!shift.isIdentity())
                outline = shift.map(outline);
            outline = toMachine.map(outline);
            combined.addPath(outline);
            const QString text = svg->pathToSegments(outline);
            // Key 0 holds the pens, so this running text for the T8 takes in cuts and foils but no
            // pen paths.
            if (t8 && it.key() != 0)
                m_allCutPathData += text;
            fileToolPath(it.key(), entry, text);
        }
    }
    if (refused > 0)
        qCWarning(lcMake) << "material pick:" << refused << "paths with coordinates out of range left out";
    for (auto it = m_cutTypeList.begin(); it != m_cutTypeList.end();)
        it = m_cutPathDataMap.contains(*it) ? it + 1 : m_cutTypeList.erase(it);
    m_bReportCutContent = true;
    announceFirstTool(plate);

    QRectF box = round2(combined.boundingRect());
    if (box.topLeft() != origin) {
        // Setting left and top moves only those edges, so the box is resized rather than shifted:
        // left 5 and width 20 with an origin at 2 keeps the right edge at 25 and becomes 23 wide.
        box.setLeft(origin.x());
        box.setTop(origin.y());
        box = round2(box);
    }
    double w = box.width();
    double h = box.height();

    if (t7 || t8) {
        // The length comes from the plate or the work area instead of the paths, while the width
        // stays that of the box around them.
        h = noMat ? plate.plateHeight * k * kPlotterScale : plotterSize(area).height();
        m_cutLength = float(h);
        m_cutWidth = float(w);
        if (t8) {
            manager->checkedPlate(m_cutWidth, m_cutLength, plate.plateType);
        } else {
            m_makeStep = 1;
            if (info.id == -1)
                manager->checkedPlate(m_cutWidth, m_cutLength, plate.plateType);
            else
                manager->execCommand(CMD_PAPER_EJECT);
        }
    } else if (t6) {
        // Centimetres to millimetres: a plate height of 30.5 gives 305. Without a mat the adapter
        // size supplies the height.
        m_cutLengthMm = float((noMat ? size.height : plate.plateHeight) * 10.0);
        m_makeStep = 1;
        if (!common->getGuideing())
            readFeedPaperLater();
    }
}

void MakePageWindow::readFeedPaperLater()
{
    startMachineRequest([] {
        // The machine kind is asked again when the request runs, so the switch is not read if the
        // current machine is no longer a T6.
        if (Common::Instance()->currentMachineIsT6())
            Kalvo::DeviceManager::instance()->readFeedPaperSwitchState();
    });
}

void MakePageWindow::sortToolPaths(MaterSetWidget* card)
{
    m_toolPathMap.clear();
    // Both entries are created up front. Adding key 1 does not move key 0 in a QMap, so the two
    // references stay valid until the removals at the end.
    QList<PATH_INFO>& pens = m_toolPathMap[0];
    QList<PATH_INFO>& others = m_toolPathMap[1];
    const QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            continue;
        const int merge = element.elementData.mergeType;
        // The whole element becomes a single outline under key 1, whatever cut types its paths
        // carry.
        if (merge == cuttypes::kPrintThenCutMerge) {
            others.append(unitedOutline(element.pathList, element.elementData));
            continue;
        }
        for (const PATH_INFO& entry : element.pathList) {
            // A print-then-cut merge nested in an attached group is united from its children, but
            // carries the record of the outer element.
            if (merge == cuttypes::kAttachMerge && entry.elementData.type == cuttypes::kMergeType
                && isFlattenMerge(entry.elementData)) {
                others.append(unitedOutline(entry.childList, element.elementData));
            } else if (entry.cutType == kPenCode) {
                pens.append(entry);
            } else {
                others.append(entry);
            }
        }
    }
    // Empty lists are taken out again, so a key in the map means there is at least one path for
    // it.
    if (pens.isEmpty())
        m_toolPathMap.remove(0);
    if (others.isEmpty())
        m_toolPathMap.remove(1);
}

void MakePageWindow::fileToolPath(int key, const PATH_INFO& path, const QString& text)
{
    // name() gives #rrggbb without the alpha, so pens that differ only in opacity share one key.
    const QString colour = path.elementData.pen.color().name();
    if (key == 0) {
        m_penPathDataMap[colour].append(text);
        return;
    }
    if (path.cutType == kFoilCode) {
        const QString tool = foilToolOf(path.elementData.attributes.value(QStringLiteral("ft-style")));
        // Any tool other than min or mid is filed as big.
        QMap<QString, QStringList>& foils =
            tool == kFoilMin ? m_foilMinPathDataMap : (tool == kFoilMid ? m_foilMidPathDataMap : m_foilBigPathDataMap);
        foils[colour].append(text);
        // One name is kept per colour across the three foil maps; a later path of the same colour
        // replaces it.
        m_foilColorNameMap.insert(colour, path.elementData.attributes.value(QStringLiteral("color-name")));
        return;
    }
    // Cuts of one type are joined into a single text, unlike pens and foils, which keep a list
    // with one text per path.
    m_cutPathDataMap[path.cutType] += text;
}

void MakePageWindow::announceFirstTool(const STRUCT_BASE_PLATE_DATA& plate)
{
    const QString matColour = plate.colour2;
    // The array order is the priority: mid, big, then min foil. Pens follow only if there is no
    // foil, and cuts only if there is neither.
    const struct
    {
        const QMap<QString, QStringList>& paths;
        const QString& tool;
    } foils[] = {{m_foilMidPathDataMap, kFoilMid}, {m_foilBigPathDataMap, kFoilBig}, {m_foilMinPathDataMap, kFoilMin}};
    for (const auto& foil : foils) {
        if (foil.paths.isEmpty())
            continue;
        // firstKey needs a non-empty map, hence the check above. It gives the lowest colour as
        // text, not the first one drawn: #0000ff comes before #ff0000.
        const QString colour = foil.paths.firstKey();
        emit sig_switchTool(1, colour, foil.tool, m_foilColorNameMap.value(colour));
        drawCutPathImage(1, foil.tool, matColour, colour);
        return;
    }
    if (!m_penPathDataMap.isEmpty()) {
        const QString colour = m_penPathDataMap.firstKey();
        // The leading 0 matches the pen key in m_toolPathMap; foils and cuts send 1.
        emit sig_switchTool(0, colour, kPenCode, QString());
        drawCutPathImage(0, kPenCode, matColour, colour);
        return;
    }
    if (m_cutPathDataMap.isEmpty())
        return;
    if (m_cutTypeList.isEmpty()) {
        // only cut types this family does not cut: no tool to name
        qCWarning(lcMake) << "no cut type of the machine's order on the mat, no tool to announce";
        return;
    }
    const QString code = m_cutTypeList.first();
    emit sig_switchTool(1, QString(), code, QString());
    drawCutPathImage(1, code, matColour, QStringLiteral("#000000"));
}
