// Calibration wizard: machine status faults, T7 error words, the camera
// calibration failing, cancelled cuts and the machine's connection changes.
#include "klmachinecalibration.h"

#include "devicemanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "makewarningwidgett6.h"

#include "common.h"
#include "calibrationlog.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The user-interface language type of Chinese.
constexpr int kLanguageChinese = 7;

// The language the root frame last switched to.
int currentLanguageType()
{
    // Asked anew on each call, so a language switched while the wizard is open counts from the
    // next popup on.
    return int(Common::Instance()->getLanguageType(KLMainFrame::instance()->languageName()));
}

}

// Codes 1, 3 and 5 act even while the wizard is hidden. Codes 2, 4 and unlisted ones end in a
// popup, so they stop at the visibility check.
void KLMachineCalibration::slot_cuttingStatus(int status, int errorCode)
{
    const bool t6 = Common::Instance()->currentMachineIsT6();
    switch (status) {
    case 1:
        if (m_calibrationKind == MachCal_Blade) {
            setTitleVisible(true);
            m_bladeStack->setCurrentIndex(5);
        } else {
            setTitleVisible(false);
            m_penStack->setCurrentIndex(3);
        }
        DeviceManager::instance()->requestPaperEjection();
        break;
    case 2:
        if (!isVisible())
            return;
        if (t6)
            DeviceManager::instance()->requestPaperEjection();
        raisePopup(popupHost(), tr("cut_not_detected"), tr("cut_press_load2"), tr("cut_I_know"), 480, 198);
        break;
    case 3:
        slot_continueCutting();
        hideCheckingOverlay();
        setTitleVisible(true);
        if (m_errorPopup)
            m_errorPopup->close();
        // The blade run feeds the mat again and returns to page 2. Print-then-cut lets
        // restartFromPrintStep decide from the current page, and the pen run keeps its page.
        if (m_calibrationKind == MachCal_Blade) {
            DeviceManager::instance()->requestReadyFeedPaper(int(m_feedLength));
            m_bladeStack->setCurrentIndex(2);
        } else if (m_calibrationKind == MachCal_PrintThenCut) {
            restartFromPrintStep();
        }
        break;
    case 4:
        // Emitted before the visibility check, so listeners hear of the fault even when the wizard
        // shows no popup.
        emit DeviceManager::instance()->sig_transportMachineError();
        if (!isVisible())
            return;
        if (t6)
            DeviceManager::instance()->requestPaperEjection();
        raisePopup(popupHost(), tr("cut_cutError_title"), errorCode == 2 ? tr("cut_cutError") : tr("cut_bladeobstacles"),
                   tr("cut_I_know"), 480, 192);
        break;
    case 5:
        DeviceManager::instance()->requestReadyFeedPaper(int(m_feedLength));
        break;
    default:
        if (!isVisible())
            return;
        if (t6)
            DeviceManager::instance()->requestPaperEjection();
        raisePopup(popupHost(), tr("cut_cutError_title"), tr("cut_bladeobstacles"), tr("cut_I_know"), 480, 192);
        break;
    }
}

QString KLMachineCalibration::usableMatText() const
{
    // The rectangle holds four margins, not an area: x and width both come off the plate width, y
    // and height off its height. With a plate width of 22, x of 1 and width of 1, 20 cm remain, or
    // 20 * 0.39375 = 7.875 before formatting in inches. A true getMetric() selects inches here.
    const QRectF& m = m_plate.marginRect1;
    const bool inch = Common::Instance()->getMetric();
    const double k = inch ? 0.39375 : 1.0;
    return QStringLiteral("%1*%2%3")
        .arg(Common::Instance()->formatDouble((m_plate.plateWidth - m.x() - m.width()) * k, 2),
             Common::Instance()->formatDouble((m_plate.plateHeight - m.y() - m.height()) * k, 2),
             inch ? tr("cut_inch") : tr("cut_cm"));
}

// Turns the error word into a title, a text and a box height. Any word other than the three
// tested, an empty one included, gets the blade obstacle text.
void KLMachineCalibration::slot_errorT7(QString error)
{
    hideCheckingOverlay();
    QString title;
    QString content;
    // Stays empty except for the sensor words; when empty, the popup's button text is left
    // untouched.
    QString firstButton;
    int width = 480;
    int height = 0;
    if (error == QLatin1String("Length")) {
        title = tr("cut_make_checking_fail2");
        content = tr("cut_cutError1").arg(usableMatText());
        height = 176;
    } else if (error == QLatin1String("M_Sensor") || error == QLatin1String("L&R_Sensor")) {
        title = tr("cut_Material_Error");
        content = tr("cut_mat_intact_dir");
        firstButton = tr("cut_I_know");
        height = 152;
    } else {
        title = tr("cut_cutError_title");
        content = tr("cut_bladeobstacles");
        height = currentLanguageType() == kLanguageChinese ? 202 : 266;
    }
    QWidget* host = windowHost();
    auto* popup = new MakeWarningWidgetT6(host);
    // The widget covers the whole host, while width and height size just the box inside it.
    popup->setFixedSize(host->size());
    popup->setContentSize(width, height);
    popup->setTitle(title);
    popup->setContent(content);
    if (!firstButton.isEmpty())
        popup->setFirstButtonText(firstButton);
    popup->setGeometry(0, 0, host->width(), host->height());
    popup->show();
    popup->raise();
    connect(popup, &MakeWarningWidgetT6::sig_I_know, popup, &QWidget::close);
    // Remembered so that status 3 in slot_cuttingStatus can close it.
    m_errorPopup = popup;
}

void KLMachineCalibration::showCameraFailure()
{
    KLCalibraWarningWidget* popup =
        raisePopup(popupHost(), tr("cut_Calibration_failed"), tr("cut_check_if"), tr("cut_I_know"), 480, 212);
    // Shared by the button and the close signal, so either way out of the popup leads to pen page
    // 0.
    const auto restart = [this] {
        setTitleVisible(true);
        m_penStack->setCurrentIndex(0);
    };
    connect(popup, &KLCalibraWarningWidget::sig_I_know, this, restart);
    connect(popup, &KLCalibraWarningWidget::sig_close, this, restart);
}

// Brings the wizard back to a page from which the run can go on after a reconnection. Changes are
// ignored while it is hidden and on page 7 of print-then-cut.
void KLMachineCalibration::slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive)
{
    Q_UNUSED(passive);
    if (!isVisible())
        return;
    if (m_calibrationKind == MachCal_PrintThenCut && m_bladeStack->currentIndex() == 7)
        return;
    if (!connected) {
        showDisconnectWarning();
        return;
    }
    // Lowered before the popup closes, because the destroyed handler in showDisconnectWarning
    // reads it.
    m_disconnectPopupShown = false;
    closeCurrentPopup();
    if (device_data.series != expectedSeries()) {
        checkDeviceSupported();
        return;
    }
    const int page = m_bladeStack->currentIndex();
    switch (m_calibrationKind) {
    case MachCal_PenCamera:
        setTitleVisible(true);
        m_penStack->setCurrentIndex(1);
        readFeedSwitchLater();
        break;
    case MachCal_PrintThenCut:
        restartFromPrintStep();
        break;
    case MachCal_Blade:
        if (page >= 2 && page <= 4) {
            setTitleVisible(true);
            m_bladeStack->setCurrentIndex(2);
            readFeedSwitchLater();
        } else if (page == 5) {
            // A USB or HID link, or another address, sends the run back to page 2. The same
            // address over another kind of link keeps page 5 and the line already chosen.
            if (device_data.isUSB || device_data.isHID || device_data.address != m_deviceData.address) {
                setTitleVisible(true);
                m_bladeStack->setCurrentIndex(2);
                readFeedSwitchLater();
            } else if (m_letterChooser && m_letterChooser->currentIndex() != -1) {
                QTimer::singleShot(m_timings.matRequestDelayMs, this, [this] {
                    // Both conditions are tested when the timer fires, since the wizard may have
                    // closed or the machine changed during the delay.
                    if (!m_closed && Common::Instance()->currentMachineIsT6())
                        DeviceManager::instance()->readEccentricToolRadius();
                });
            }
        }
        break;
    default:
        break;
    }
    // Must stay last: the address test above compares the new device with the previous one.
    m_deviceData = device_data;
}

void KLMachineCalibration::onConnectionViewClosed()
{
    if (!isVisible())
        return;
    if (!currentConnected())
        showDisconnectWarning();
    else
        checkDeviceSupported();
}

// Pages 2 to 4 return to page 1 unless an offset was chosen, in which case clearToPrint takes
// over. Pages 5 and 6 go through clearToPrint in either case, and other pages stay as they are.
void KLMachineCalibration::restartFromPrintStep()
{
    switch (m_bladeStack->currentIndex()) {
    case 2:
    case 3:
    case 4:
        if (m_offsetChosen) {
            clearToPrint();
        } else {
            m_offsetChosen = false;
            setTitleVisible(true);
            m_bladeStack->setCurrentIndex(1);
        }
        break;
    case 5:
    case 6:
        clearToPrint();
        break;
    default:
        break;
    }
}
