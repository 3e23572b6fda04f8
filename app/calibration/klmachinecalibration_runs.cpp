// Calibration wizard: the runs of each kind, the device requests in order and
// the replies that move the wizard on.
#include "klmachinecalibration.h"

#include "devicemanager.h"
#include "svgcommon.h"

#include "cnctool.h"
#include "common.h"
#include "calibrationlog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <cmath>

namespace {

// Chunk sizes of the T6 file's data frames.
constexpr int kFileChunk = 200;
constexpr int kFileChunkHid = 41;

}

// Returns x, y, width and length in 1/400 cm, an order that callers rely on by index. With a 30 cm
// plate, 1 cm side margins and a 21 cm sheet with 1 cm side insets, x = 8 * 400 = 3200 and width =
// 19 * 400 = 7600. Fractions are cut off.
QVector<int> KLMachineCalibration::sheetPlacement() const
{
    const QRectF& mat = m_plate.marginRect1;     // left, top, right, bottom
    const QRectF& sheet = m_paper.markInsets;
    const double x = (m_plate.plateWidth - mat.x() - mat.width() - m_paper.width + sheet.width()) * 400;
    const double y = sheet.y() * 400;
    const double w = (m_paper.width - sheet.x() - sheet.width()) * 400;
    const double l = (m_paper.height - sheet.y() - sheet.height()) * 400;
    return {int(x), int(y), int(w), int(l)};
}

// Shared way into the mat page. Despite its name, the call below only prepares the job and asks
// about the mat; cutting waits for the start reply.
void KLMachineCalibration::goToMatStep()
{
    setTitleVisible(true);
    m_bladeStack->setCurrentIndex(2);
    startCalibrationCut();
}

void KLMachineCalibration::readFeedSwitchLater()
{
    // Having this as context cancels the shot if the wizard is destroyed, and m_closed covers a
    // wizard that is closed but still exists. The machine type is read when the timer fires, not
    // when it is set.
    QTimer::singleShot(m_timings.matRequestDelayMs, this, [this] {
        if (!m_closed && Common::Instance()->currentMachineIsT6())
            DeviceManager::instance()->readFeedPaperSwitchState();
    });
}

// The blade kind builds its whole file now and asks for the feed switch. The print-then-cut kind
// sends only the mat's usable size, since its job can't be built until the marks are scanned.
void KLMachineCalibration::startCalibrationCut()
{
    if (m_calibrationKind == MachCal_Blade) {
        buildT6CutFile();
        // Sheet height plus the mat's top margin, in plotter units divided by 40. It has to be set
        // before the switch is read, because slot_feedPaperSwitchStatus feeds by this length.
        m_feedLength = float((m_paper.height + m_plate.marginRect1.y()) * kPointsPerCm * kPlotterPerPoint / 40);
        readFeedSwitchLater();
    } else if (m_calibrationKind == MachCal_PrintThenCut) {
        const double k = kPointsPerCm;
        const QRectF& margins = m_plate.marginRect1;
        const QRectF usable = QRectF(0, 0, m_plate.plateWidth * k, m_plate.plateHeight * k)
                                  .adjusted(margins.x() * k, margins.y() * k, -margins.width() * k,
                                            -margins.height() * k);
        // QTransform applies the last call first: the rectangle is moved to the origin, scaled,
        // then moved back. Its corner stays put and only its size is multiplied by
        // kPlotterPerPoint.
        QTransform transform;
        transform.translate(usable.x(), usable.y());
        transform.scale(kPlotterPerPoint, kPlotterPerPoint);
        transform.translate(-usable.x(), -usable.y());
        const QRectF mapped = transform.mapRect(usable);
        // The detour through text rounds to two decimals before the value is narrowed to float.
        const float width = QString::number(mapped.width(), 'f', 2).toFloat();
        const float height = QString::number(mapped.height(), 'f', 2).toFloat();
        QTimer::singleShot(m_timings.matRequestDelayMs, this, [this, width, height] {
            if (!m_closed)
                DeviceManager::instance()->checkedPlate(width, height, QString());
        });
    }
}

// Joins the mark scan commands and the line cuts into one text and queues it as frames. Nothing is
// sent here; the first frame leaves in slot_setCuttingToolPressureSuccess.
void KLMachineCalibration::buildT6CutFile()
{
    m_pendingPackets.clear();
    const QVector<int> p = sheetPlacement();
    std::string text = CNCTool::getScanPLTString(p[0], p[1], p[2], p[3]);
    std::string path = SVGCommon::instance()->pathToSegments(m_linePath).toStdString();
    try {
        // If this throws, text keeps only the scan commands, and those are still framed.
        text += CNCTool::getPLTString(path, CNCDeviceType(1), CNCToolType(3), 0, 1, true, 0.0f, 0.0f, {}, {}, false);
    } catch (const std::exception& error) {
        qCWarning(lcCalibration) << "the calibration lines give no plotter text:" << error.what();
    }
    const QString cutText = QString::fromStdString(text);
    m_pendingPackets = t6FileFrames(cutText, DeviceManager::instance()->isHIDConnected() ? kFileChunkHid : kFileChunk);
}

// Splits the text into a header frame and numbered data frames. 450 characters at a chunk of 200
// give the header, then 200, 200 and 50 bytes numbered 2, 3 and 0. An empty text gives the header
// alone.
QList<QByteArray> KLMachineCalibration::t6FileFrames(const QString& text, int chunk)
{
    DeviceManager* device = DeviceManager::instance();
    // The header's length is counted in characters, which equals the byte count because toLatin1
    // yields one byte for each.
    QList<QByteArray> frames{device->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), text.size())};
    const QByteArray bytes = text.toLatin1();
    // A chunk of 0 would never advance the loop below.
    chunk = qMax(1, chunk);
    int index = 2;
    for (int at = 0; at < bytes.size(); at += chunk) {
        // Uses >= so that a text ending exactly on a chunk border still marks its final full
        // chunk: with 400 bytes, the frame at 200 is the last.
        const bool last = at + chunk >= bytes.size();
        frames << device->buildFileDataFrame(bytes.mid(at, chunk), last ? 0 : index);
        // After 255 the number returns to 2, so a long file never gives a middle frame the 0 that
        // marks the last one.
        index = index >= 255 ? 2 : index + 1;
    }
    return frames;
}

// Sends the first request of a run; the replies carry it on. For the blade: head, blade code, tool
// type, pressure, then frames. For print-then-cut: the mark rectangle, then slot_scanSuccess
// builds and sends the job.
void KLMachineCalibration::startCutSequence()
{
    if (m_calibrationKind == MachCal_Blade) {
        DeviceManager::instance()->setCuttingHead(2);
    } else if (m_calibrationKind == MachCal_PrintThenCut) {
        const QVector<int> p = sheetPlacement();
        DeviceManager::instance()->makstrXYWL(p[0], p[1], p[2], p[3]);
    }
}

// Hands over one packet for each call, and slot_sendCuttingDataSuccess calls again after each
// accepted one. On an empty queue it does nothing, so the reply to the last packet ends the chain.
void KLMachineCalibration::sendNextPacket()
{
    if (m_pendingPackets.isEmpty())
        return;
    DeviceManager::instance()->sendCuttingData(m_pendingPackets.takeFirst());
    // Tested after the take, so the T6 sending state is cleared right behind the last frame.
    if (m_pendingPackets.isEmpty() && Common::Instance()->currentMachineIsT6())
        DeviceManager::instance()->clearFileSending();
}

void KLMachineCalibration::slot_KBNextBtnClicked()
{
    if (!currentConnected()) {
        showDisconnectWarning();
        return;
    }
    goToMatStep();
}

void KLMachineCalibration::slot_PCNextBtnClicked()
{
    if (!currentConnected()) {
        showDisconnectWarning();
        return;
    }
    if (!checkDeviceSupported())
        return;
    setTitleVisible(true);
    m_penStack->setCurrentIndex(1);
    // The pen camera kind does not pass through startCalibrationCut's blade branch, so it sets the
    // feed length itself.
    m_feedLength = float((m_paper.height + m_plate.marginRect1.y()) * kPointsPerCm * kPlotterPerPoint / 40);
    readFeedSwitchLater();
}

void KLMachineCalibration::slot_feedPaperSwitchStatus(bool hasPaper)
{
    // A sheet already in the feed is ejected first; a new one is drawn in only when the switch
    // reports none.
    if (hasPaper)
        DeviceManager::instance()->requestPaperEjectionRightNow();
    else
        DeviceManager::instance()->requestReadyFeedPaper(int(m_feedLength));
}

void KLMachineCalibration::slot_feedPaperStatus(bool success)
{
    if (success) {
        showCheckingOverlay();
        return;
    }
    hideCheckingOverlay();
    closeCurrentPopup();
}

// Decides what follows the mat check. On failure the popup names the expected mat size. On success
// the camera kind selects its head at once, while the other kinds go to page 3 and wait for
// slot_responseStartCut.
void KLMachineCalibration::slot_readyPaperSuccess(bool success)
{
    if (!success) {
        if (Common::Instance()->currentMachineIsT6())
            DeviceManager::instance()->requestPaperEjection();
        hideCheckingOverlay();
        // Plate sizes are held in centimetres. When getMetric is true they are shown in inches: 30
        // cm becomes 30 * 0.39375 = 11.8125, formatted with 2 decimals.
        const double k = Common::Instance()->getMetric() ? 0.39375 : 1.0;
        const QString size = QStringLiteral("%1*%2%3")
                                 .arg(Common::Instance()->formatDouble(m_plate.plateWidth * k, 2),
                                      Common::Instance()->formatDouble(m_plate.plateHeight * k, 2),
                                      Common::Instance()->getMetric() ? tr("cut_inch") : tr("cut_cm"));
        raisePopup(popupHost(), tr("cut_make_checking_fail2"), tr("cut_cutError1").arg(size), tr("cut_I_know"), 480,
                   172);
        return;
    }
    hideCheckingOverlay();
    if (m_calibrationKind == MachCal_PenCamera) {
        DeviceManager::instance()->setCuttingHead(1);
        setTitleVisible(false);
        m_penStack->setCurrentIndex(2);
        return;
    }
    DeviceManager::instance()->requestReadyCut();
    setTitleVisible(true);
    m_bladeStack->setCurrentIndex(3);
}

void KLMachineCalibration::slot_requestReadyCutSuccess(bool success)
{
    Q_UNUSED(success);
}

void KLMachineCalibration::slot_requestPaperEjectionRightNowSuccess()
{
}

void KLMachineCalibration::slot_responseStartCut()
{
    closeCurrentPopup();
    setTitleVisible(false);
    m_bladeStack->setCurrentIndex(4);
    // The mark-offset query is a T7 word; a T6 machine is not sent it.
    if (Common::Instance()->currentMachineIsT7())
        DeviceManager::instance()->execCommand(CMD_GET_MARK_ZERO_OFFSET);
    // The wizard may be closed during the delay, and then no run may begin.
    QTimer::singleShot(m_timings.startDelayMs, this, [this] {
        if (!m_closed)
            startCutSequence();
    });
}

void KLMachineCalibration::slot_setCuttingHeadSuccess(bool success)
{
    if (!success)
        return;
    if (m_calibrationKind == MachCal_PenCamera) {
        DeviceManager::instance()->setCuttingToolPressure(100);
        return;
    }
    // The flag lets one start pass without a blade code check after an unreadable blade. It is
    // cleared here so that the following run checks again.
    if (m_bladeMissing) {
        m_bladeMissing = false;
        DeviceManager::instance()->setCuttingToolType(0);
        return;
    }
    DeviceManager::instance()->checkBladeCode();
}

// Sorts the blade reply three ways. "KB1" goes on to the tool type; an empty tag warns and sets
// m_bladeMissing; another tag warns without setting it, so the next start checks the blade again.
void KLMachineCalibration::slot_checkCuttingHead(QString tagId)
{
    if (tagId == QLatin1String("KB1")) {
        DeviceManager::instance()->setCuttingToolType(0);
        return;
    }
    const auto backToStart = [this] {
        setTitleVisible(true);
        m_bladeStack->setCurrentIndex(3);
    };
    if (tagId.isEmpty()) {
        m_bladeMissing = true;
        closeCurrentPopup();
        // Asks for the ready state again, so that a new start is possible from page 3 once the
        // warning is dealt with.
        DeviceManager::instance()->requestReadyCut();
        qCInfo(lcCalibration) << "no blade mounted";
        KLCalibraWarningWidget* popup = raisePopup(popupHost(), tr("cut_unrecognized_title"), tr("cut_unrecognized"),
                                                   tr("cut_Reposition"), 528, 217);
        // Acknowledging or closing the warning withdraws the one-time pass, so the blade is
        // checked at the next start.
        const auto acknowledged = [this, backToStart] {
            m_bladeMissing = false;
            backToStart();
        };
        connect(popup, &KLCalibraWarningWidget::sig_I_know, this, acknowledged);
        connect(popup, &KLCalibraWarningWidget::sig_close, this, acknowledged);
        return;
    }
    qCInfo(lcCalibration) << "the mounted blade does not match";
    DeviceManager::instance()->requestReadyCut();
    KLCalibraWarningWidget* popup = raisePopup(popupHost(), tr("cut_blade_seterror"),
                                               tr("cut_blade_seterror_guide").arg(tr("cut_KnifeBlade")),
                                               tr("cut_I_know"), 360, 380);
    popup->setMovie(QStringLiteral(":/images/machineCalibration/bladeSetError.gif"));
    connect(popup, &KLCalibraWarningWidget::sig_I_know, this, backToStart);
    connect(popup, &KLCalibraWarningWidget::sig_close, this, backToStart);
}

void KLMachineCalibration::slot_setCuttingToolTypeSuccess(bool success)
{
    Q_UNUSED(success);
    DeviceManager::instance()->setCuttingToolPressure(200);
}

// Last reply before the work itself: the camera kind starts its camera calibration, and the blade
// kind sends the first frame of the file queued by buildT6CutFile.
void KLMachineCalibration::slot_setCuttingToolPressureSuccess(bool success)
{
    if (!success)
        return;
    setTitleVisible(false);
    if (m_calibrationKind == MachCal_PenCamera) {
        m_penStack->setCurrentIndex(2);
        DeviceManager::instance()->CameraCalibration();
        return;
    }
    m_bladeStack->setCurrentIndex(4);
    sendNextPacket();
}

void KLMachineCalibration::slot_sendCuttingDataSuccess(bool success)
{
    if (success)
        sendNextPacket();
}

// Confirms the user's reading of the first cut. Print-then-cut begins a second run that applies
// the chosen offsets and cuts the square. On a T6 the blade radius is read first and corrected in
// slot_eccentricToolRadius.
void KLMachineCalibration::slot_KBOkBtnClicked()
{
    if (!currentConnected()) {
        showDisconnectWarning();
        return;
    }
    if (m_calibrationKind == MachCal_PrintThenCut) {
        if (Common::Instance()->currentMachineIsT7())
            DeviceManager::instance()->clearCache();
        setTitleVisible(false);
        m_bladeStack->setCurrentIndex(4);
        // Has to be set before the run starts, because slot_scanSuccess and initT7PcData use it to
        // tell the second run from the first.
        m_offsetChosen = true;
        startCutSequence();
        return;
    }
    if (Common::Instance()->currentMachineIsT6())
        DeviceManager::instance()->readEccentricToolRadius();
}

void KLMachineCalibration::slot_eccentricToolRadius(int radiusValue)
{
    // A report outside the machine's own field is not handed back to it.
    if (radiusValue < 0 || radiusValue > kRadiusMax) {
        showRadiusRangeError();
        return;
    }
    m_eccentricRadius = radiusValue;
    if (m_letterChooser) {
        // With nothing selected the index is -1 and the offset falls back to 0, so the reported
        // radius is written back unchanged.
        const float offset = m_radiusOffsets.value(m_letterChooser->currentIndex(), 0.0f);
        // The offset counts ten radius units: a report of 250 with an offset of 0.25 gives 252.5,
        // stored as 252.
        const float corrected = float(radiusValue) + offset * 10.0f;
        // The machine keeps its value when the correction leaves the two-byte field.
        if (!std::isfinite(corrected) || corrected < 0.0f || corrected >= 65536.0f) {
            showRadiusRangeError();
            return;
        }
        m_eccentricRadius = int(corrected);
    }
    m_sentValues.append({QStringLiteral("radius"), m_eccentricRadius});
    DeviceManager::instance()->setEccentricToolRadius(m_eccentricRadius);
}

void KLMachineCalibration::showRadiusRangeError()
{
    qCWarning(lcCalibration) << "corrected blade radius out of range; not written";
    raisePopup(popupHost(), tr("cut_Calibration_failed"), tr("cut_radius_out_of_range"), tr("cut_I_know"), 480, 172);
}

void KLMachineCalibration::slot_setEccentricToolRadiusSuccess(bool success)
{
    Q_UNUSED(success);
    setTitleVisible(false);
    m_bladeStack->setCurrentIndex(6);
}

// What an ejection means depends on the page shown. While the mat is being placed, it is asked for
// again with the same feed length. On blade pages 3 and 4 the run is given up and the wizard
// returns to page 1. Other pages stay as they are.
void KLMachineCalibration::slot_requestPaperEjectionSuccess()
{
    closeCurrentPopup();
    if (m_calibrationKind == MachCal_PenCamera) {
        const int page = m_penStack->currentIndex();
        if (page == 1 || page == 2) {
            setTitleVisible(true);
            m_penStack->setCurrentIndex(1);
            DeviceManager::instance()->requestReadyFeedPaper(int(m_feedLength));
        }
        return;
    }
    const int page = m_bladeStack->currentIndex();
    if (page == 2) {
        setTitleVisible(true);
        hideCheckingOverlay();
        DeviceManager::instance()->requestReadyFeedPaper(int(m_feedLength));
    } else if (page == 3 || page == 4) {
        setTitleVisible(true);
        m_bladeStack->setCurrentIndex(1);
    }
}

void KLMachineCalibration::slot_cameraCalibrationSuccess(bool success)
{
    if (!success) {
        DeviceManager::instance()->requestPaperEjection();
        showCameraFailure();
        return;
    }
    // Restarted for each attempt, before the first read, so ticks from an earlier attempt don't
    // use up the limit.
    m_pollCount = 0;
    DeviceManager::instance()->readCalibraStatus();
}

void KLMachineCalibration::slot_readCalibraStatus(bool success)
{
    if (success) {
        // The timer doesn't exist yet if the very first read succeeds.
        if (m_pollTimer)
            m_pollTimer->stop();
        m_penStack->setCurrentIndex(3);
        return;
    }
    qCInfo(lcCalibration) << "calibration status not ready, polling";
    // Created once and reused, so the timeout is connected a single time. The count isn't reset
    // here, since this slot runs again for every reply that is not ready.
    if (!m_pollTimer) {
        m_pollTimer = new QTimer(this);
        connect(m_pollTimer, &QTimer::timeout, this, &KLMachineCalibration::onPollTick);
    }
    m_pollTimer->setInterval(m_timings.pollIntervalMs);
    if (!m_pollTimer->isActive())
        m_pollTimer->start();
}

void KLMachineCalibration::onPollTick()
{
    ++m_pollCount;
    // The tick that reaches the limit fails without reading. With a limit of 5, ticks 1 to 4 read
    // the status and tick 5 ejects the sheet and reports the failure.
    if (m_pollCount >= m_timings.pollLimit) {
        qCInfo(lcCalibration) << "calibration status poll ended: print-then-cut calibration failed";
        m_pollTimer->stop();
        DeviceManager::instance()->requestPaperEjection();
        showCameraFailure();
        return;
    }
    DeviceManager::instance()->readCalibraStatus();
}

// False means the check is still running and shows the overlay; true removes it and moves to the
// start page.
void KLMachineCalibration::onMaterialChecking(bool state)
{
    qCDebug(lcCalibration) << "material check" << state;
    if (!state) {
        showCheckingOverlay();
        return;
    }
    hideCheckingOverlay();
    closeCurrentPopup();
    setTitleVisible(true);
    m_bladeStack->setCurrentIndex(3);
}

void KLMachineCalibration::slot_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints)
{
    // Stored before the job is built, because initT7PcData reads the marks from these members. The
    // first run cuts the numbered and lettered lines, the second the square.
    m_destPoints = destPoints;
    m_sourcePoints = sourcePoints;
    if (m_calibrationKind == MachCal_PrintThenCut)
        initT7PcData(m_offsetChosen ? m_squarePath : m_linePath);
}

// Only a report of exactly 100 for print-then-cut moves the wizard on. The first run ends on page
// 5, the second on page 6 with its answer buttons cleared.
void KLMachineCalibration::slot_cutCurrRate(int value, bool bDefault)
{
    Q_UNUSED(bDefault);
    if (value != 100 || m_calibrationKind != MachCal_PrintThenCut)
        return;
    setTitleVisible(true);
    if (m_offsetChosen) {
        m_checkChoice = -1;
        if (m_checkButtonGroup) {
            // Unchecking a button in an exclusive group has no effect, so the group is opened for
            // the loop.
            m_checkButtonGroup->setExclusive(false);
            for (QAbstractButton* button : m_checkButtonGroup->buttons())
                button->setChecked(false);
            m_checkButtonGroup->setExclusive(true);
        }
        if (m_checkOkButton)
            m_checkOkButton->setEnabled(false);
        m_bladeStack->setCurrentIndex(6);
    } else {
        m_bladeStack->setCurrentIndex(5);
        DeviceManager::instance()->execCommand(CMD_LCD_RUN);
    }
    // Cleared after the branch that depends on it, so a later scan begins with the line pattern
    // again.
    m_offsetChosen = false;
}

void KLMachineCalibration::slot_uploadFinish()
{
    // The report counts only on page 5. The test has to come first, as the page is changed to 2
    // below.
    if (m_bladeStack->currentIndex() != 5)
        return;
    slot_continueCutting();
    if (m_calibrationKind == MachCal_Blade)
        DeviceManager::instance()->requestReadyFeedPaper(int(m_feedLength));
    else
        startCalibrationCut();
    setTitleVisible(true);
    m_bladeStack->setCurrentIndex(2);
}

void KLMachineCalibration::slot_cancelFinish()
{
}

void KLMachineCalibration::slot_getMachineOffest(QMap<QString, int> info)
{
    m_machineOffsets = info;
}

void KLMachineCalibration::slot_pauseCutting()
{
    // Stopped before the pixmap is set, since setPixmap detaches the movie from the label and
    // movie() would then return null.
    if (QMovie* movie = m_calibratingImageLabel->movie())
        movie->stop();
    const QPixmap key(QStringLiteral(":/images/machineCalibration/startKey1.png"));
    m_calibratingImageLabel->setPixmap(key.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_calibratingTitleLabel->setText(tr("cut_Stop"));
    m_calibratingHintLabel->setText(m_calibrationKind == MachCal_PrintThenCut ? tr("cut_PressT7") : tr("cut_Press"));
}

void KLMachineCalibration::slot_continueCutting()
{
    // Looks among the label's children because movie() is null after a pause. The movie was
    // created with the label as parent, so it is found again and not created a second time.
    QMovie* movie = m_calibratingImageLabel->findChild<QMovie*>();
    if (!movie) {
        movie = new QMovie(QStringLiteral(":/images/calication/loadinggif.gif"), QByteArray(), m_calibratingImageLabel);
        movie->setScaledSize(m_calibratingImageLabel->size());
        movie->setSpeed(300);
    }
    m_calibratingImageLabel->setMovie(movie);
    movie->start();
    m_calibratingTitleLabel->setText(tr("cut_Calibrating"));
    m_calibratingHintLabel->setText(m_calibrationKind == MachCal_PrintThenCut ? tr("cut_PresscontinueT7")
                                                                             : tr("cut_pressbtn_pause"));
}
