// Blade-pressure calibration bridge: the mat checks, the nine-square test
// cut sent one packet per machine request, the alignment frame cut, the pause
// toggle, and the offsets saved per material in "cutConfig.ini".
#include "calibridge.h"

#include "calibrationhost.h"
#include "calibrationlog.h"

#include "devicemanager.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "makepagewindow.h"
#include "plt_manager.h"

#include "asciiprotocol.h"

#include "cnctool.h"
#include "common.h"
#include "klpath.h"

#include <QSettings>

#include <cmath>

namespace {

// Together the two factors make 28.35 * 14.109347… = 400 plotter units per centimetre, the same
// scale alignPathText writes directly as 400. A change to one of them has to be matched there, or
// the mat check and the frame cut would disagree on size.
constexpr double kPointsPerCm = 28.35;
constexpr double kPlotterPerPoint = 14.109347442680775;
constexpr int kCustomMaterialType = -29;

// Knife settings of the page's map.
struct Knife
{
    // Only toolRadius keeps its default when the page's map lacks the key. readKnife overwrites
    // every other field, and a missing number arrives as 0, so a map without defaultCutTimes gives
    // 0 passes.
    int materialTypeId = 0;
    int materialId = 0;
    QString localizedName;
    int minPressure = 0;
    int maxPressure = 0;
    int defaultPressure = 0;
    int passes = 1;
    int pressureOffset = 0;
    float angleCompensation = 0.0f;
    float closureCompensation = 0.0f;
    int toolRadius = 20;
};

Knife readKnife(const QVariant& data)
{
    const QVariantMap map = data.toMap();
    Knife k;
    k.materialTypeId = map.value(QStringLiteral("materialTypeId")).toInt();
    // For the custom type the identity is under "id", for the others under "materialId". The pair
    // of type and id becomes the settings key in save_cutPress, so both kinds must end up in the
    // same field.
    k.materialId = k.materialTypeId == kCustomMaterialType ? map.value(QStringLiteral("id")).toInt()
                                                           : map.value(QStringLiteral("materialId")).toInt();
    k.localizedName = map.value(QStringLiteral("localizedName")).toString();
    k.minPressure = map.value(QStringLiteral("minCutPressure")).toInt();
    k.maxPressure = map.value(QStringLiteral("maxCutPressure")).toInt();
    k.defaultPressure = map.value(QStringLiteral("defaultCutPressure")).toInt();
    k.passes = map.value(QStringLiteral("defaultCutTimes")).toInt();
    k.pressureOffset = map.value(QStringLiteral("cutPressureOffset")).toInt();
    k.angleCompensation = map.value(QStringLiteral("shapeAngleCompensation")).toFloat();
    k.closureCompensation = map.value(QStringLiteral("closureCompensation")).toFloat();
    if (map.contains(QStringLiteral("toolRadius")))
        k.toolRadius = map.value(QStringLiteral("toolRadius")).toInt();
    // Pass counts beyond what a test square needs are the library's to refuse; keep them sane.
    k.passes = qBound(0, k.passes, 100);
    return k;
}

// Plotter text of an outline; empty when the library refuses it.
QString plotterText(const QString& path, const Knife& knife, int passes)
{
    std::string text = path.toStdString();
    try {
        return QString::fromStdString(CNCTool::getPLTString(text, CNCDeviceType(0), CNCToolType(3), knife.toolRadius,
                                                            passes, false, knife.angleCompensation,
                                                            knife.closureCompensation, {}, {}, true));
    } catch (const std::exception& error) {
        // The exception stops here and the callers go on with an empty outline, which itemCount
        // counts as 0 commands.
        qCWarning(lcCalibration) << "no plotter text for a calibration outline:" << error.what();
        return QString();
    }
}

// Counts the non-empty pieces between semicolons, so "PU0,0;;PD400,0;" gives 2 and an empty text
// gives 0.
int itemCount(const QString& text)
{
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
}

// Rounds through decimal text with two places, so 822.1499 becomes 822.15.
double round2(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

}

// The sum comes in as 64 bits, so a default near the int limits plus an offset is clamped before
// it could wrap. For example a default of 200 with offset -60 and a minimum of 150 gives 140,
// which is raised to 150. The maximum is tested first and wins if the two limits cross.
qint64 CaliBridge::boundedPressure(qint64 pressure, int minimum, int maximum)
{
    if (pressure > maximum)
        return maximum;
    if (pressure < minimum)
        return minimum;
    return pressure;
}

bool CaliBridge::pressureFits(qint64 pressure)
{
    return pressure >= 0 && pressure <= AsciiProtocol::kMaxPressure;
}

// The warning is logged even without a host; only the toast depends on one.
void CaliBridge::refusePressure(qint64 pressure)
{
    qCWarning(lcCalibration) << "calibration pressure out of the machine's range, nothing sent:" << pressure;
    if (CalibrationHost* host = CalibrationHost::instance())
        host->showToast(tr("cut_calibrationPressureOutOfRange")
                            .arg(QString::number(pressure), QString::number(AsciiProtocol::kMaxPressure)),
                        4);
}

void CaliBridge::start_cut(QVariant data)
{
    if (!Common::Instance()->getCurrentDevice().connected) {
        if (CalibrationHost* host = CalibrationHost::instance())
            host->showDeviceConnection(false);
        return;
    }
    const Knife knife = readKnife(data);
    // Every square's pressure must fit the machine's field before anything goes.
    for (int i = 0; i < m_testPaths.size(); ++i) {
        // The term -60 + 15 * i must stay in step with the running offset of the sending loop
        // below, as this pass tests exactly the pressures that one sends. With nine paths it runs
        // from -60 to 60, and the fifth square (i = 4) is cut at the default.
        const qint64 pressure = boundedPressure(qint64(knife.defaultPressure) - 60 + 15 * i, knife.minPressure,
                                                knife.maxPressure);
        if (!pressureFits(pressure)) {
            refusePressure(pressure);
            return;
        }
    }
    // State is replaced only after all pressures have passed, so a refused start leaves the queue,
    // the offsets and the material of the previous cut as they were.
    m_commandCount = 0;
    // Remembered because save_cutPress gets only a square's index and takes the material from
    // here.
    m_material = CalibrationMaterial{knife.materialTypeId, knife.materialId, knife.localizedName, 0};
    // The queue is shared with the alignment cut, so leftovers of either kind must go before new
    // packets are appended.
    m_packets.clear();
    m_squareOffsets.clear();
    int offset = -60;
    PLT_Manager* plt = PLT_Manager::instance();
    for (int i = 0; i < m_testPaths.size(); ++i) {
        QString text = plotterText(m_testPaths.at(i), knife, knife.passes);
        // Counted before IN and !PG join the text, so the total given to setCutCount covers the
        // outlines' own commands only.
        const int n = itemCount(text);
        // The squares form one job: IN stands only before the first and !PG only after the last,
        // whatever lies between.
        if (i == 0)
            text.prepend(QStringLiteral("IN;"));
        if (i == m_testPaths.size() - 1)
            text.append(QStringLiteral("!PG;"));
        QList<QByteArray> packets = plt->splitPackets(QStringLiteral("KALV"), text);
        // What is kept is the nominal offset, not the clamped pressure, so two squares cut at the
        // same limit still save different values.
        m_squareOffsets.insert(i, offset);
        const qint64 pressure = boundedPressure(qint64(knife.defaultPressure) + offset, knife.minPressure,
                                                knife.maxPressure);
        if (!packets.isEmpty()) {
            // Added after the split, so the pressure command stands ahead of the square's whole
            // first packet and its other packets carry none. With a default of 100 the first
            // square starts with "SP40;" if the limits allow it.
            packets.first().prepend(QStringLiteral("SP%1;").arg(pressure).toUtf8());
            m_sentPressures.append(pressure);
        }
        m_packets << packets;
        offset += 15;
        m_commandCount += n;
    }
    emit canStartCalirate(true);
    plt->setCutCount(m_commandCount);
    plt->execCommand(CMD_ALIGN_BLADE);
    // Only the first packet goes now; the rest wait in m_packets for sendNextCali.
    if (!m_packets.isEmpty())
        plt->sendData(m_packets.takeFirst());
}

void CaliBridge::sendNextCali()
{
    // Serves the test cut and the alignment cut alike, since both fill the same queue. A request
    // after the last packet does nothing.
    if (!m_packets.isEmpty())
        PLT_Manager::instance()->sendData(m_packets.takeFirst());
}

void CaliBridge::checkedPlate(bool makeFromAlign)
{
    const bool t8 = Common::Instance()->currentMachineIsT8();
    if (!m_isAlign) {
        double length = m_usableLength;
        // Centimetres become plotter units on a T8, so 30 becomes 12000; other machines get the
        // length unconverted.
        if (t8)
            length = length * kPointsPerCm * kPlotterPerPoint;
        PLT_Manager::instance()->checkedPlate(1.0f, float(length));
        return;
    }
    // A check asked for from the make page is handed to that page, and without a window or page
    // nothing happens.
    if (makeFromAlign) {
        KLMainWindow* window = KLMainFrame::instance()->mainWindow();
        if (window && window->makePage())
            window->makePage()->checkedPlate();
        return;
    }
    if (m_plate.plateType != QLatin1String("General"))
        return;
    // The rectangle holds four margins in centimetres: x and y are left and top, width and height
    // are right and bottom. A 30.5 cm wide mat with x = 0.5 and width = 1 leaves 29 cm, or 822.15
    // points.
    const QRectF& m = m_plate.marginRect1;
    const QRectF area = QRectF(0, 0, m_plate.plateWidth * kPointsPerCm, m_plate.plateHeight * kPointsPerCm)
                            .adjusted(m.x() * kPointsPerCm, m.y() * kPointsPerCm, -m.width() * kPointsPerCm,
                                      -m.height() * kPointsPerCm);
    const double w = round2(area.width());
    if (!t8)
        return;
    // The height goes out at 400 units per centimetre, like the test cut's length, while the width
    // stays in points: 24 cm of height gives 9600.
    const double h = round2(area.height() * kPlotterPerPoint);
    DeviceManager::instance()->checkedPlate(float(w), float(h), QString());
}

QString CaliBridge::alignPathText(double widthCm, double heightCm)
{
    // Fractions of a unit are cut off, not rounded. An area of 29 x 24 cm gives
    // "M0,0;L11600,0;L11600,9600;L0,9600;L0,0;", which ends at its start to close the frame.
    const int w = int(widthCm * 400);
    const int h = int(heightCm * 400);
    return QStringLiteral("M0,0;L%1,0;L%1,%2;L0,%2;L0,0;").arg(w).arg(h);
}

void CaliBridge::start_Aligncut(QVariant data)
{
    if (!Common::Instance()->getCurrentDevice().connected) {
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(KLMainFrame::instance()->mainWindow(), false, false);
        return;
    }
    const Knife knife = readKnife(data);
    // Here the offset comes from the page's map, in contrast to the test cut, which steps through
    // its own offsets around the default.
    const qint64 pressure = boundedPressure(qint64(knife.defaultPressure) + knife.pressureOffset, knife.minPressure,
                                            knife.maxPressure);
    if (!pressureFits(pressure)) {
        refusePressure(pressure);
        return;
    }
    const QRectF& m = m_plate.marginRect1;
    const QString path =
        alignPathText(m_plate.plateWidth - m.x() - m.width(), m_plate.plateHeight - m.y() - m.height());
    const QString text = QStringLiteral("IN;") + plotterText(path, knife, 1) + QStringLiteral("!PG;");
    // All packets go, one per machine request, as the test cut's do.
    m_packets = PLT_Manager::instance()->splitPackets(QStringLiteral("KALV"), text);
    // Taken from the whole text, so IN and !PG are included in this count. The square offsets and
    // the material are left alone, so save_cutPress still refers to the last test cut.
    m_commandCount = itemCount(text);
    emit canStartCalirate(true);
    DeviceManager* device = DeviceManager::instance();
    device->setCutCount(m_commandCount);
    m_sentPressures.append(pressure);
    // The pressure is set by a command of its own instead of an SP prefix in the first packet.
    // Narrowing to int loses nothing, because the clamp above works with int limits.
    device->setSP(int(pressure));
    device->execCommand(CMD_ALIGN_BLADE);
    if (!m_packets.isEmpty())
        device->sendCuttingData(m_packets.takeFirst());
}

void CaliBridge::cutStop()
{
    // Sent past the queue, so the packets still waiting in m_packets stay there for sendNextCali.
    const QList<QByteArray> packets = PLT_Manager::instance()->splitPackets(QStringLiteral("KALV"),
                                                                            QStringLiteral("SSSPAUSE"));
    if (!packets.isEmpty())
        DeviceManager::instance()->sendCuttingData(packets.first());
}

QString CaliBridge::settingsPath()
{
    return Kalvo::KLPath::getAppDataPath() + QStringLiteral("/cutConfig.ini");
}

void CaliBridge::save_cutPress(int index)
{
    // An index without a square counts as offset 0 and is entered in the map as such. After a
    // nine-square cut, index 2 gives -30.
    const int offset = m_squareOffsets.value(index, 0);
    if (!m_squareOffsets.contains(index))
        m_squareOffsets.insert(index, 0);
    m_material.savedOffset = offset;
    QSettings settings(settingsPath(), QSettings::IniFormat);
    // The key joins type and id, for example "cutConfig/-29_7" for custom material 7.
    // load_cutPress builds the same key, so the two formats must change together.
    settings.setValue(QStringLiteral("cutConfig/%1_%2").arg(m_material.materialTypeId).arg(m_material.materialId),
                      offset);
    // Writes the file at once instead of leaving it to the settings object's own timing.
    settings.sync();
}

int CaliBridge::load_cutPress(int materialTypeId, int materialId) const
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("cutConfig/%1_%2").arg(materialTypeId).arg(materialId), 0).toInt();
}
