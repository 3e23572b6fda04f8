// Blade-pressure calibration bridge: properties, the device connections of a
// shown window, connection and error reports, the dialogs and the page's calls.
#include "calibridge.h"

#include "calibrationhost.h"
#include "calibrationresources.h"
#include "calibrationlog.h"

#include "builtinmaterials.h"

#include "devicemanager.h"
#include "kldevicemgr.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "localprojectdb.h"
#include "makewarningwidgett6.h"
#include "plt_manager.h"

#include "buttonfactory.h"
#include "klcommondialog.h"
#include "common.h"
#include "fileutil.h"
#include "klconfigmanager.h"

#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace {

// Stands in for a report without a series, and is the one series that does not open the
// incompatible machine dialog.
const QString kDefaultSeries = QStringLiteral("Flint Notch Mini");

// Shared by the whole process: drops bursts of connection reports.
QElapsedTimer& connectionBurstTimer()
{
    static QElapsedTimer timer;
    return timer;
}

}

CaliBridge::CaliBridge(QObject* parent)
    : QObject(parent)
{
    ensureCalibrationResources();
    // Cuts the pattern before each "M", so every square becomes a path of its own. The last one
    // has no following "M", and a length of -1 takes the rest of the text. The nine squares give
    // nine paths.
    const QString pattern = testPattern();
    int from = pattern.indexOf(QLatin1Char('M'));
    while (from >= 0) {
        const int next = pattern.indexOf(QLatin1Char('M'), from + 1);
        m_testPaths << pattern.mid(from, next < 0 ? -1 : next - from).trimmed();
        from = next;
    }
    readGeneralMat();
    // This and the two login connections last as long as the bridge. They are not put in
    // m_connections, so resetState leaves them in place.
    connect(DeviceManager::instance(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, this,
            &CaliBridge::deviceConnectedChanged, Qt::QueuedConnection);
    connect(KLMainFrame::instance(), &KLMainFrame::sigLogin, this, [this] { setLogin(true); });
    connect(KLMainFrame::instance(), &KLMainFrame::sigLogout, this, [this] { setLogin(false); });
}

CaliBridge::~CaliBridge() = default;

void CaliBridge::readGeneralMat()
{
    // The first "General" plate wins. When there is none, m_plate and m_usableLength keep their
    // earlier values.
    for (const STRUCT_BASE_PLATE_DATA& plate : Common::Instance()->getSBasePlateData()) {
        if (plate.plateType == QLatin1String("General")) {
            m_plate = plate;
            // Takes the offset and height of both margins off the plate's height. With a height of
            // 30, a first margin at y 1 of height 2 and a second at y 0 of height 3, 24 is left.
            m_usableLength = plate.plateHeight - (plate.marginRect1.y() + plate.marginRect1.height()
                                                  + plate.marginRect2.y() + plate.marginRect2.height());
            return;
        }
    }
}

QString CaliBridge::testPattern()
{
    QString text;
    // The squares are 1000 wide and start 1330 apart, which leaves gaps of 330. The first is
    // M330,330;L1330,330;L1330,1330;L330,1330;L330,330; and the next in its row starts at x 1660.
    const int starts[] = {330, 1660, 2990};
    for (int y : starts) {
        for (int x : starts) {
            text += QStringLiteral("M%1,%2;L%3,%2;L%3,%4;L%1,%4;L%1,%2;").arg(x).arg(y).arg(x + 1000).arg(y + 1000);
        }
    }
    return text;
}

bool CaliBridge::deviceConnected() const
{
    // Read from the shared device record on each call, so deviceConnectedChanged only tells
    // readers to ask again.
    return Common::Instance()->getCurrentDevice().connected;
}

void CaliBridge::setCurrentLocale(const QString& locale)
{
    if (m_currentLocale == locale)
        return;
    m_currentLocale = locale;
    emit currentLocaleChanged();
}

void CaliBridge::setSubplateCode(const QString& code)
{
    if (m_subplateCode == code)
        return;
    m_subplateCode = code;
    emit subplateCodeChanged();
}

void CaliBridge::setOperateList(const QStringList& list)
{
    if (m_operateList == list)
        return;
    m_operateList = list;
    emit operateListChanged();
}

void CaliBridge::setSelectIndex(const QVariant& index)
{
    // The stored value is either invalid, meaning no selection, or a map. Converting before the
    // comparison lets equal selections count as unchanged.
    const QVariant value = index.isValid() ? QVariant(index.toMap()) : QVariant();
    if (value == m_selectIndex)
        return;
    m_selectIndex = value;
    emit selectIndexChanged();
}

void CaliBridge::setInMake(bool inMake)
{
    if (m_inMake == inMake)
        return;
    m_inMake = inMake;
    emit inMakeChanged();
}

void CaliBridge::setCanNext(bool canNext)
{
    // False always reaches the page: it leaves a step that waited for the mat.
    if (m_canNext == canNext && canNext)
        return;
    m_canNext = canNext;
    emit canNextChanged(canNext);
}

void CaliBridge::setChcekingLoad(bool checking)
{
    if (m_chcekingLoad == checking)
        return;
    m_chcekingLoad = checking;
    emit chcekingLoadChanged();
}

void CaliBridge::setLogin(bool login)
{
    if (m_login == login)
        return;
    m_login = login;
    emit loginChanged();
}

void CaliBridge::writeIsAlign(bool align)
{
    if (m_isAlign == align)
        return;
    m_isAlign = align;
    emit isAlignChanged();
}

// Emits even when the flag stays the same, unlike writeIsAlign. setAlignPlate uses this to
// announce a new plate while alignment is already on.
void CaliBridge::setIsAlign(bool align)
{
    m_isAlign = align;
    emit isAlignChanged();
}

void CaliBridge::setAlignPlate(const STRUCT_BASE_PLATE_DATA& plate)
{
    // Stored before the signal, so that a slot run by isAlignChanged finds the new plate.
    m_plate = plate;
    setIsAlign(true);
}

void CaliBridge::initConnect()
{
    // The mats come after the bridge was made (and change with the machine):
    // the window shown reads the General mat again; the alignment keeps its own.
    if (!m_isAlign)
        readGeneralMat();
    // Sent on every call, also when the connections below already exist, so that a window shown
    // again refreshes its device state.
    emit deviceConnectedChanged();
    // Made once: a second call before resetState adds nothing.
    if (!m_connections.isEmpty())
        return;
    DeviceManager* device = DeviceManager::instance();
    PLT_Manager* plt = PLT_Manager::instance();
    // Each handle is kept so that resetState can cut these connections while the bridge lives on.
    m_connections << connect(Common::Instance(), &Common::sig_subplateCode, this, &CaliBridge::setSubplateCode);
    m_connections << connect(plt, &PLT_Manager::sig_cutNextCali, this, &CaliBridge::sendNextCali);
    m_connections << connect(plt, &PLT_Manager::sig_cutFinish, this, [this](bool state, bool) {
        if (state)
            emit caliFnish();
        // A finished cut keeps a later disconnect from opening the reconnect dialog; a failed one
        // clears the flag again.
        m_cutFinished = state;
    });
    // The cast drops the fraction, so a rate of 99.9 arrives as 99 and does not count as finished.
    m_connections << connect(device, &DeviceManager::sig_updateCutCurrRateT7, this,
                             [this](float value, bool bDefault) { slot_cutCurrRate(int(value), bDefault); });
    // Queued because the slot can run a modal dialog, which would otherwise hold up the code that
    // reports the connection.
    m_connections << connect(
        device, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, this,
        [this](const Kalvo::KL_DEVICE_DATA& data, bool connected, bool passive, bool isAutoConnect, bool) {
            slot_connectStateChanged(data, connected, passive, isAutoConnect);
        },
        Qt::QueuedConnection);
    m_connections << connect(device, &DeviceManager::sig_error, this, &CaliBridge::slot_readyPaperSuccess);
    m_connections << connect(device, &DeviceManager::sig_materialChecking, this, [this](bool state, bool) {
        // True means that the material check is over and the page may go on; false means that a
        // check is running.
        if (state) {
            setCanNext(true);
            setChcekingLoad(false);
        } else {
            setChcekingLoad(true);
        }
    });
}

void CaliBridge::resetState()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    // Emptying the list is what lets the next initConnect connect again.
    m_connections.clear();
    // The members are written directly, so no change signals go out here. m_plate keeps its value;
    // initConnect reads the General mat again once m_isAlign is false.
    m_cutFinished = false;
    m_isAlign = false;
    m_inMake = false;
    m_canNext = false;
    m_selectIndex = QVariant();
}

void CaliBridge::slot_cutCurrRate(int value, bool bDefault)
{
    Q_UNUSED(bDefault);
    if (value == 100)
        emit caliFnish();
    // Each report rewrites the flag, so the first rate below 100 of a new cut clears the result of
    // the one before.
    m_cutFinished = value == 100;
}

void CaliBridge::slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive,
                                          bool isAutoConnect)
{
    Q_UNUSED(passive);
    Q_UNUSED(isAutoConnect);
    // Reports outside calibration mode are dropped before they touch the burst timer.
    if (!Common::Instance()->getCalibrate())
        return;
    QElapsedTimer& burst = connectionBurstTimer();
    // The timer is invalid before its first start, so the first report passes. Only a report that
    // passes restarts it, so the interval is measured from the last one handled and a long burst
    // cannot hold off reports forever.
    if (burst.isValid() && burst.elapsed() < kConnectionBurstMs)
        return;
    burst.restart();
    const QString series = device_data.series.isEmpty() ? kDefaultSeries : device_data.series;
    if (connected) {
        emit connectOnCuting();
    } else {
        emit disconnectOnCuting();
        // The page was told first, because the dialog does not return until it is answered. After
        // a finished cut the loss of the device needs no dialog.
        if (!m_cutFinished)
            showConnectWarnView();
    }
    if (series != kDefaultSeries)
        showConectIncompatible(device_data, connected);
}

// Handles the device's error codes, despite its name. Each known code picks a text, and "Length"
// also works out the mat's usable size.
void CaliBridge::slot_readyPaperSuccess(QString error)
{
    // Done for every code, known or not, so that the page does not stay in its checking state
    // after an error.
    setChcekingLoad(false);
    QString title = tr("cut_cutError_title");
    QString content;
    QString button;
    int height = 152;
    if (error == QLatin1String("Length")) {
        const QRectF& m = m_plate.marginRect1;
        const bool inch = Common::Instance()->getMetric();
        // A true getMetric selects inches here. A side of 30 cm gives 30 * 0.39375 = 11.8125,
        // which is formatted with two decimals.
        const double k = inch ? 0.39375 : 1.0;
        const QString size =
            QStringLiteral("%1*%2%3")
                .arg(Common::Instance()->formatDouble((m_plate.plateWidth - m.x() - m.width()) * k, 2),
                     Common::Instance()->formatDouble((m_plate.plateHeight - m.y() - m.height()) * k, 2),
                     inch ? tr("cut_inch") : tr("cut_cm"));
        content = tr("cut_MatLengthError").arg(size);
        title = tr("cut_make_checking_fail2");
        height = 176;
    } else if (error == QLatin1String("X_Motor")) {
        content = tr("cut_XaxisError");
    } else if (error == QLatin1String("Y_Motor")) {
        content = tr("cut_YaxisError");
    } else if (error == QLatin1String("M_Sensor")) {
        title = tr("cut_Material_Error");
        content = tr("cut_centerError");
        button = tr("cut_Confirm");
    } else if (error == QLatin1String("L&R_Sensor")) {
        title = tr("cut_Material_Error");
        content = tr("cut_leftRightError");
        button = tr("cut_Confirm");
    } else if (error == QLatin1String("X_PLimit")) {
        content = tr("cut_XthanError");
    }
    // An unknown code has set no content and ends here without a dialog.
    if (content.isEmpty())
        return;
    QWidget* host = KLMainFrame::instance()->mainWindow();
    if (!host)
        return;
    auto* warning = new MakeWarningWidgetT6(host);
    warning->setObjectName(QStringLiteral("calibrationMachineWarning"));
    warning->setFixedSize(host->size());
    warning->setContentSize(480, height);
    warning->setTitle(title);
    warning->setContent(content);
    if (!button.isEmpty())
        warning->setFirstButtonText(button);
    warning->setGeometry(0, 0, host->width(), host->height());
    // show() does not wait, so the answer arrives through this signal after the slot has returned,
    // unlike in runDialog.
    connect(warning, &MakeWarningWidgetT6::sig_I_know, this, [this, warning] {
        if (Common::Instance()->currentMachineIsT8())
            checkedPlate(false);
        warning->close();
    });
    warning->show();
    warning->raise();
}

QWidget* CaliBridge::dialogHost() const
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    // Null without a main window; runDialog then makes its dialog without a parent.
    return window ? window->contentFrame() : nullptr;
}

// Blocks in its own event loop and returns 1 for the left button, 2 for the right one and 0 when
// the dialog is closed in another way. Callers must treat 0 as no choice.
int CaliBridge::runDialog(const QString& title, const QString& content, const QString& left, const QString& right)
{
    Kalvo::KLCommonDialog dialog(dialogHost());
    dialog.setObjectName(QStringLiteral("calibrationDialog"));
    dialog.setDialogSize(480);
    auto* text = new QLabel(content, &dialog);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    dialog.setContentWidget(text);
    QPushButton* leftButton = Kalvo::ButtonFactory::createCalibrateBtn(left, &dialog, QStringLiteral("SECOND_BTN_SMALL"));
    QPushButton* rightButton = Kalvo::ButtonFactory::createCalibrateBtn(right, &dialog, QStringLiteral("FIRST_BTN_SMALL"));
    QButtonGroup group;
    group.addButton(leftButton, 1);
    group.addButton(rightButton, 2);
    int chosen = 0;
    // Capturing the locals by reference works because exec() returns before they go out of scope.
    connect(&group, &QButtonGroup::idClicked, &dialog, [&dialog, &chosen](int id) {
        chosen = id;
        dialog.accept();
    });
    dialog.setButtons({leftButton, rightButton});
    dialog.setTitle(title);
    dialog.raise();
    dialog.exec();
    return chosen;
}

void CaliBridge::showExitCalibration()
{
    // Read once, since slots can run while the dialog is open and change m_isAlign. The texts and
    // the branch below then agree.
    const bool align = m_isAlign;
    const int chosen = runDialog(align ? tr("cut_skipAlign_title") : tr("cut_Prompt"),
                                 align ? tr("cut_skipAlign_content") : tr("cut_calibration_exit_prompt"),
                                 tr("cut_Exit"), align ? tr("cut_continueAlign") : tr("cut_continue_calibration"));
    // Closing the dialog without a button counts as staying, just like the right button.
    if (chosen != 1)
        return;
    // Leaving the alignment only signals the page and clears the setting; it neither closes the
    // calibration window nor ejects the mat.
    if (align) {
        emit closeFromAlign();
        Kalvo::KLConfigManager::instance()->setPrinterThenCut(0);
        return;
    }
    const bool inMake = m_inMake;
    closeCalibrationWindow();
    if (inMake)
        returnMake(false);
    else
        uploadPlate();
}

void CaliBridge::showConnectWarnView()
{
    KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr();
    // With the connection view already open the user is reconnecting, so a second prompt would
    // only cover it.
    if (devices && devices->isConnectionViewVisible())
        return;
    const int chosen =
        runDialog(tr("cut_DeviceDisconnect"), tr("cut_calibration_disconnect"), tr("cut_Cancel"), tr("cut_Reconnect"));
    if (chosen == 1) {
        // Cancel does not leave at once: the exit question follows, and its right button goes back
        // to the calibration.
        showExitCalibration();
    } else if (chosen == 2) {
        // Outside the alignment the view belongs over the calibration window, which the host owns;
        // during it the main window carries the view.
        if (!m_isAlign) {
            if (CalibrationHost* host = CalibrationHost::instance())
                host->showDeviceConnection(false);
        } else if (devices) {
            devices->showDeviceConnectionView(KLMainFrame::instance()->mainWindow(), false, false);
        }
    }
}

void CaliBridge::showConectIncompatible(const Kalvo::KL_DEVICE_DATA& device, bool connected)
{
    const int chosen = runDialog(tr("cut_incompatible_calibration_title"),
                                 tr("cut_incompatible_calibration").arg(device.typeName), tr("cut_Exit"),
                                 tr("cut_Reconnect"));
    KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr();
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (chosen == 1) {
        // Exit closes directly here, without the exit question that showConnectWarnView goes
        // through.
        closeCalibrationWindow();
        // The tips need a make page on screen. connected is the state that was reported, which may
        // have changed while the dialog was open.
        if (connected && window && window->makePage() && window->isMakePageShown() && devices)
            devices->showIncompatibleTips(device, connected);
    } else if (chosen == 2) {
        if (!m_isAlign) {
            if (CalibrationHost* host = CalibrationHost::instance())
                host->showDeviceConnection(m_inMake);
        } else if (devices) {
            devices->showDeviceConnectionView(window, true, true);
        }
    }
}

void CaliBridge::sendToCanvas(QString data)
{
    // Text that is no JSON object still emits, with both strings empty. Both values must be
    // strings, as toString gives an empty one for a nested object; {"id":"restart"} arrives as
    // "restart" with empty data.
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8());
    const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
    emit recvFromCali(object.value(QLatin1String("id")).toString(), object.value(QLatin1String("data")).toString());
}

void CaliBridge::uploadPlate()
{
    // Nothing is uploaded: the command ejects the mat.
    PLT_Manager::instance()->execCommand(CMD_PAPER_EJECT);
}

void CaliBridge::closeCalibrationWindow()
{
    // Without an installed host the call does nothing; the toast and help calls below follow the
    // same rule.
    if (CalibrationHost* host = CalibrationHost::instance())
        host->hidePressCalibration();
}

void CaliBridge::showToast(QString content, int type)
{
    if (CalibrationHost* host = CalibrationHost::instance())
        host->showToast(content, type);
}

void CaliBridge::openHelpCenter()
{
    if (CalibrationHost* host = CalibrationHost::instance())
        host->openHelpCenter();
}

void CaliBridge::returnMake(bool finish)
{
    if (m_inMake) {
        sendToCanvas(QStringLiteral("{\"id\":\"restart\"}"));
        if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
            window->setMakeViewVisible(true, false);
        if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
            canvas->calibrationReturnMake();
    }
    // Applies whether or not the calibration came from the make page, so a finished run closes the
    // window and clears its setting either way.
    if (finish) {
        closeCalibrationWindow();
        Kalvo::KLConfigManager::instance()->setPressCalibration(0);
    }
}

void CaliBridge::onQmlHeightChanged(int newHeight)
{
    emit qmlHeightChanged(newHeight);
}

void CaliBridge::returnPadSetting()
{
    closeCalibrationWindow();
    uploadPlate();
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
        canvas->onMakeBtnClick(ProjectJsonInfo());
}

void CaliBridge::initAlign()
{
    // Goes through the setters so that the page hears of the changes, which resetState does not
    // give it. m_isAlign is left alone.
    setInMake(false);
    setCanNext(false);
    setSelectIndex(QVariant());
}

void CaliBridge::checkDeviceConnectInAlign(bool makeFromAlign)
{
    // Without a device only the connection view opens. The request is not remembered, so the
    // alignment has to be started again after connecting.
    if (!Common::Instance()->getCurrentDevice().connected) {
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(KLMainFrame::instance()->mainWindow(), false, false);
        return;
    }
    emit enterAlignPre();
    checkedPlate(makeFromAlign);
}

QVariant CaliBridge::getLocalCustomMaterials()
{
    // The loader's file of the machine, without an account part.
    QFile file(KLCanvasCommon::materialFilePath(QStringLiteral("customMater"), QString()));
    QVariantList materials;
    // A file that is missing, unreadable or too large gives an empty list. The read repeats the
    // size limit, so a file that grows after the check is still read within it.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text) && file.size() <= kMaxCustomFileBytes) {
        const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxCustomFileBytes));
        for (const QJsonValue& value : document.array()) {
            // Counts the materials kept, not the entries read, so entries of other types do not
            // use up the limit.
            if (materials.size() >= kMaxCustomMaterials)
                break;
            const QJsonObject material = value.toObject();
            // An entry that is no object, or has no numeric id, reads as 0 and is skipped.
            if (material.value(QLatin1String("materialTypeId")).toInt() == -29)
                materials << material.toVariantMap();
        }
    }
    // The "data" key is there even when the list is empty.
    return QVariantMap{{QStringLiteral("data"), materials}};
}

QVariant CaliBridge::builtInMaterialGroups() const
{
    // Only without a service: a service that fails shows its error and Reload.
    if (!Common::Instance()->getHost().isEmpty())
        return QVariantList();
    // Converted to a plain variant list, so both returns hand the caller the same type.
    return BuiltInMaterials::libraryGroups().toVariantList();
}
