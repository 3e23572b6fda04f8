// The canvas manager's relays: cut progress, tool changes and the finished
// picture to the main page; machine changes to the framework, the design
// window and the pages.
#include "klcanvasmgr.h"
#include "klsubwinmanager.h"

#include "applauncher.h"
#include "cglobalnotifycenter.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "klmainwindow.h"
#include "view_mainwindow.h"

#include "common.h"
#include "cutreportcontext.h"
#include "fileutil.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "kltrack.h"
#include "logcategories.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

const QString kMainPage = QStringLiteral("MainPage");
// Side of the finished-design picture the main page shows.
constexpr int kFinishPictureSide = 1000;
// The finish page is switched first; the picture follows once it is up.
constexpr int kFinishMessageDelayMs = 100;
// The label-editor machine: choosing it restarts the program in that mode.
const QString kLabelEditorModel = QStringLiteral("N8");

void sendToMainPage(const QString& method, const QString& payload)
{
    KLMainFrame::instance()->sendToPage(kMainPage, method, payload);
}

KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

View_MainWindow* designWindow()
{
    KLMainWindow* window = mainWindow();
    return window ? window->getViewMainWindow() : nullptr;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString pngDataUrl(const QByteArray& png)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString indentedJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

}

QString KLCanvasMgr::cutReportName(const QString& knifeCode)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("_ct_jc"), QStringLiteral("Base")},
        {QStringLiteral("_ct_hb"), QStringLiteral("Pen")},
        {QStringLiteral("_ct_pc"), QStringLiteral("PrintThenCut")},
        {QStringLiteral("_ct_bw"), QStringLiteral("Ripple")},
        {QStringLiteral("_ct_ck"), QStringLiteral("Hole")},
        {QStringLiteral("_ct_yw"), QStringLiteral("Ambossing")},
        {QStringLiteral("_ct_ax"), QStringLiteral("Sunken")},
        {QStringLiteral("_ct_dk"), QStringLiteral("Sculpture")},
        {QStringLiteral("FoilTransferBig"), QStringLiteral("FoilTransferBig")},
        {QStringLiteral("FoilTransferMid"), QStringLiteral("FoilTransferMid")},
        {QStringLiteral("FoilTransferMin"), QStringLiteral("FoilTransferMin")},
    };
    return names.value(knifeCode);
}

QString KLCanvasMgr::lastPaperFilePath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator()
        + QStringLiteral("paper") + QDir::separator() + QStringLiteral("last_paper_seralize.dat");
}

// --- cut progress ------------------------------------------------------------------------------

void KLCanvasMgr::onStartCut(int total, bool bDefault)
{
    Q_UNUSED(bDefault)
    sendToMainPage(QStringLiteral("onStartCut"), QString::number(total));
}

void KLCanvasMgr::onUpdateCutCurrRate(int value, bool bDefault)
{
    Q_UNUSED(bDefault)
    sendToMainPage(QStringLiteral("onUpdateCutCurrRate"), QString::number(value));
}

void KLCanvasMgr::onInitCut()
{
    sendToMainPage(QStringLiteral("onInitCut"), QString());
}

void KLCanvasMgr::onSwitchTool(int type, QString color, QString knifeCode, QString colorName)
{
    qCDebug(lcProject) << "onSwitchTool" << type << color << knifeCode;
    CutReportContext::set(QStringLiteral("cut_type"), cutReportName(knifeCode));
    const QJsonObject tool{{QStringLiteral("type"), type},
                           {QStringLiteral("colorName"), colorName},
                           {QStringLiteral("colorCode"), color},
                           {QStringLiteral("curKnife"), knifeCode}};
    sendToMainPage(QStringLiteral("onSwitchTool"), indentedJson(tool));
}

void KLCanvasMgr::onUpdateCutImage(QImage image)
{
    const QString source = pngDataUrl(pngBytes(image));
    sendToMainPage(QStringLiteral("onUpdateCutImage"), source);
    emit sig_updateCutImage(source);
}

void KLCanvasMgr::onCutAllFinish(QImage image)
{
    // the page shows the whole design, not the last mat's cut picture
    if (View_MainWindow* design = designWindow())
        image = design->getCanvasImage(kFinishPictureSide, kFinishPictureSide);
    const QByteArray png = pngBytes(image);
    if (KLMainWindow* window = mainWindow())
        window->titlerbarClick(KLMainWindow::Page_MakeFinish);
    QTimer::singleShot(kFinishMessageDelayMs, this,
                       [png] { sendToMainPage(QStringLiteral("onCutAllFinish"), pngDataUrl(png)); });
}

void KLCanvasMgr::showPressCalibration()
{
    // Started from the make page.
    klSubWinManager* host = klSubWinManager::instance();
    host->showPressCalibration();
    host->setCalibrationInMake(true);
}

// --- machine changes ---------------------------------------------------------------------------

void KLCanvasMgr::slot_deviceChange(Kalvo::KL_DEVICE_DATA device)
{
    // The label editor's machine restarts the program: nothing changes before
    // the user agrees (a road that asked already goes on at once).
    if (device.typeName == kLabelEditorModel && !m_labelEditorSwitchAgreed) {
        KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost();
        if (!host) {
            qCWarning(lcProject) << "no settings host to ask for the switch into the label editor";
            return;
        }
        QPointer<KLCanvasMgr> self(this);
        host->askLabelEditorSwitch(
            [self, device] {
                if (!self)
                    return;
                self->m_labelEditorSwitchAgreed = true;
                self->slot_deviceChange(device);
                self->m_labelEditorSwitchAgreed = false;
            },
            {});
        return;
    }
    Kalvo::KLTrack::refreshMakeSessionId("model", device.typeName.toUtf8().toStdString());
    Kalvo::KLConfigManager::instance()->setLastConnectedModelType(device.typeName);

    // papers differ between series: the last one chosen no longer applies
    if (!m_lastSeries.isEmpty() && m_lastSeries != device.series) {
        qCDebug(lcProject) << "device changed: last =" << m_lastSeries << " now =" << device.series;
        const QString path = lastPaperFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qCWarning(lcProject) << "cannot empty the last paper file:" << file.errorString();
    }
    m_lastSeries = device.series;

    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->seralizeRecentUsedMachine(device.typeName);
    if (KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost())
        host->updateDeviceSettings(device);
    if (View_MainWindow* design = designWindow())
        design->onDeviceChanged(device);

    if (device.typeName == kLabelEditorModel)
        AppLauncher::requestRestart();
    else
        emit CGlobalNotifyCenter::instance()->sig_deviceChange();
}

void KLCanvasMgr::slot_selectMachineValidate(Kalvo::KL_DEVICE_DATA device, int _index)
{
    if (Common::Instance()->getCurrentDevice().connected) {
        sendToMainPage(QStringLiteral("DeviceConnect"), QStringLiteral("0"));
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->disconnectCurrentDevice();
    }
    Common::Instance()->setCurrentDeviceData(device);
    if (View_MainWindow* design = designWindow())
        design->onDeviceChanged(device);
    emit sig_updateSettingPageMachine(_index);
}

void KLCanvasMgr::slot_deviceQT2WebChange(Kalvo::KL_DEVICE_DATA device)
{
    const QList<Kalvo::KL_DEVICE_DATA> known = Common::Instance()->getDevicesData();
    for (const Kalvo::KL_DEVICE_DATA& entry : known) {
        if (entry.typeName != device.typeName)
            continue;
        // a connected machine is not swapped from the title bar
        if (Common::Instance()->getCurrentDevice().connected)
            return;
        Common::Instance()->setCurrentDeviceData(entry);
        Common::Instance()->seralizeRecentUsedMachine(entry.typeName);
        if (KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost())
            host->updateDeviceSettings(entry);
        if (View_MainWindow* design = designWindow())
            design->onDeviceChanged(entry);
        break;
    }
    const QJsonObject selection{{QStringLiteral("deviceName"), device.name},
                                {QStringLiteral("series"), device.series},
                                {QStringLiteral("localName"), device.typeName}};
    sendToMainPage(QStringLiteral("machineSelection"), indentedJson(selection));
}
