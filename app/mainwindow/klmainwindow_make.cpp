// The make side of the window: the make request from the canvas, the main
// page's make messages turned into make actions and answers, the step from
// preview to cutting, and the make and upload page views.
#include "klmainwindow.h"
#include "kluserinfoviewmgr.h"
#include "klsubwinmanager.h"

#include "windowtabbutton.h"

#include "commonmanager.h"
#include "connectprintertipsview.h"
#include "jsonfieldreaders.h"
#include "klbeginner.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klmaterialrecord.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "kldevicemgr.h"
#include "kltoastex.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"

#include "common.h"
#include "devicemanager.h"
#include "plt_manager.h"
#include "klwebcommon.h"
#include "logcategories.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QWebEngineView>

#include <functional>

namespace {

const QString kMainPage = QStringLiteral("MainPage");
using KnifeChoices = MaterialRecord::KnifeChoices;

void sendToMainPage(const QString& method, const QString& payload)
{
    KLMainFrame::instance()->sendToPage(kMainPage, method, payload);
}

void replyTo(KLWebCommon* caller, const QString& method, const QString& payload)
{
    if (caller)
        caller->sendToJs(method, payload);
}

}

void KLMainWindow::slot_make(BASE_PLATE_DATA plateData, QMap<int, QList<ELEMENT_DATA> > dataMap, QString projectId,
                             ProjectJsonInfo projectInfo, QList<ELEMENT_DATA> elementDataList)
{
    Q_UNUSED(elementDataList)
    showMakeView(Page_MakeView);
    if (!m_makePage)
        return;
    m_makePage->resetMakeState();
    m_makePage->setPlateData(plateData);
    m_makePage->setElementDatas(dataMap, projectId, projectInfo);
    installFrameFilters(m_makePage);
}

void KLMainWindow::onMakeView(QString payload, KLWebCommon* page)
{
    using Action = std::function<void(KLMainWindow*, const JsonParseResult&, KLWebCommon*)>;
    const auto emits = [](void (KLMainWindow::*signal)()) {
        return Action([signal](KLMainWindow* window, const JsonParseResult&, KLWebCommon*) { (window->*signal)(); });
    };
    // The loader's stored material lists: sent to the home page, or replaced by "data".
    const auto sendsList = [](QString (KLCanvasCommon::*get)() const, const QString& method) {
        return Action([get, method](KLMainWindow* window, const JsonParseResult&, KLWebCommon*) {
            if (window->m_canvasCommon)
                sendToMainPage(method, (window->m_canvasCommon->*get)());
        });
    };
    const auto storesList = [](void (KLCanvasCommon::*set)(const QString&)) {
        return Action([set](KLMainWindow* window, const JsonParseResult& json, KLWebCommon*) {
            if (window->m_canvasCommon)
                (window->m_canvasCommon->*set)(jsonString_data(json));
        });
    };
    // Make actions without a make page to receive them go nowhere; the
    // commands of windows not built yet (press calibration,
    // feedback, machine calibration, print view) are taken and dropped.
    static const QHash<QString, Action> actions = {
        {QStringLiteral("showMakePreview"),
         [](KLMainWindow* window, const JsonParseResult&, KLWebCommon*) {
             // leaving the execute face cancels the run once, on its own
             if (window->m_currentPage != Page_MakeExe)
                 emit window->sig_cancel();
             window->showMakeView(Page_MakeView);
         }},
        {QStringLiteral("setMakeViewVisible"),
         [](KLMainWindow* window, const JsonParseResult& json, KLWebCommon*) {
             window->setMakeViewVisible(jsonBool_isVisible(json), jsonBool_deleteView(json));
         }},
        {QStringLiteral("materPbClicked"),
         [](KLMainWindow* window, const JsonParseResult& json, KLWebCommon*) {
             window->onMaterialMessage(QStringLiteral("materPbClicked"), jsonString_data(json));
         }},
        {QStringLiteral("updateMater"),
         [](KLMainWindow* window, const JsonParseResult& json, KLWebCommon*) {
             window->onMaterialMessage(QStringLiteral("updateMater"), jsonString_data(json));
         }},
        {QStringLiteral("cutStrat"), emits(&KLMainWindow::sig_start)},
        {QStringLiteral("cutStop"),
         [](KLMainWindow* window, const JsonParseResult& json, KLWebCommon*) {
             emit window->sig_stop(jsonBool_state(json));
         }},
        {QStringLiteral("restart"), emits(&KLMainWindow::sig_restart)},
        {QStringLiteral("getCustomMaterData"),
         sendsList(&KLCanvasCommon::getCustomMater, QStringLiteral("onGetCustomMaterData"))},
        {QStringLiteral("setCustomMaterData"), storesList(&KLCanvasCommon::setCustomMater)},
        // The materials of the settings (library and the user's own), answered
        // as "onGetMakeMaterials" once they are loaded.
        {QStringLiteral("getMakeMaterials"),
         [](KLMainWindow*, const JsonParseResult&, KLWebCommon*) {
             if (KLSettingsHostApi* settings = KLMainFrame::instance()->settingsHost())
                 settings->sendMakeMaterials();
         }},
        {QStringLiteral("resetMakeCut"),
         [](KLMainWindow* window, const JsonParseResult&, KLWebCommon*) {
             if (window->m_makePage)
                 window->m_makePage->resetCutState();
         }},
        {QStringLiteral("isMake"),
         [](KLMainWindow* window, const JsonParseResult&, KLWebCommon* caller) {
             replyTo(caller, QStringLiteral("onIsMake"),
                     window->isMakePageShown() ? QStringLiteral("1") : QStringLiteral("0"));
         }},
        {QStringLiteral("isSave"),
         [](KLMainWindow* window, const JsonParseResult&, KLWebCommon* caller) {
             if (!caller)
                 return;
             const bool needSave = window->m_canvasCommon && window->m_canvasCommon->canvasNeedSave();
             qCDebug(lcMainWindow) << "make asked, save first:" << needSave;
             caller->sendToJs(QStringLiteral("onIsSave"), needSave ? QStringLiteral("1") : QStringLiteral("0"));
         }},
        {QStringLiteral("getRecentlyMaterData"),
         sendsList(&KLCanvasCommon::getRecentlyMater, QStringLiteral("onGetRecentlyMaterData"))},
        {QStringLiteral("setRecentlyMaterData"), storesList(&KLCanvasCommon::setRecentlyMater)},
        {QStringLiteral("cutNext"), emits(&KLMainWindow::sig_cutNext)},
        {QStringLiteral("resetMaterial"), emits(&KLMainWindow::sig_resetMaterial)},
        {QStringLiteral("makeFinish"),
         [](KLMainWindow* window, const JsonParseResult&, KLWebCommon*) { window->leaveMakePage(); }},
        {QStringLiteral("makeUnload"), emits(&KLMainWindow::sig_makeUnload)},
        {QStringLiteral("makeUnloadPlate"), emits(&KLMainWindow::sig_makeUnloadPlate)},
        {QStringLiteral("getOfflineGuideMaterial"),
         [](KLMainWindow*, const JsonParseResult&, KLWebCommon*) {
             if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
                 canvas->getOfflineGuideMaterial();
         }},
        {QStringLiteral("stopGuideMovie"),
         [](KLMainWindow*, const JsonParseResult&, KLWebCommon*) { Kalvo::KLBeginner::instance()->stopGuideMovie(); }},
        {QStringLiteral("goPrint"),
         [](KLMainWindow*, const JsonParseResult&, KLWebCommon*) {
             if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
                 devices->showPrintView();
         }},
        {QStringLiteral("hadprinted"), emits(&KLMainWindow::sig_hadprinted)},
        {QStringLiteral("disconnetFromT6MakeStart"), emits(&KLMainWindow::sig_disconnetFromT6MakeStart)},
        {QStringLiteral("readFeedPaper"),
         [](KLMainWindow* window, const JsonParseResult&, KLWebCommon*) { window->onReadFeedPaper(); }},
        {QStringLiteral("showConnectPrinterTips"),
         [](KLMainWindow* window, const JsonParseResult& json, KLWebCommon*) {
             window->onPrinterTips(jsonString_data(json));
         }},
        {QStringLiteral("adjustPressure"),
         [](KLMainWindow* window, const JsonParseResult& json, KLWebCommon* caller) {
             window->onAdjustPressure(jsonString_data(json), caller);
         }},
        {QStringLiteral("showPressCalibration"),
         [](KLMainWindow*, const JsonParseResult&, KLWebCommon*) {
             klSubWinManager* host = klSubWinManager::instance();
             host->showPressCalibration();
             host->setCalibrationInMake(false);
         }},
        {QStringLiteral("openBigImg"), emits(&KLMainWindow::sig_showBigImg)},
        {QStringLiteral("makeToAlign"),
         [](KLMainWindow*, const JsonParseResult&, KLWebCommon*) {
             if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
                 canvas->slot_showCail();
         }},
        {QStringLiteral("showUnsatisfactoryWin"),
         [](KLMainWindow*, const JsonParseResult&, KLWebCommon*) {
             if (KLUserInfoViewMgr* users = KLMainFrame::instance()->userInfoMgr())
                 users->showFeedbackDialog(1, QVariantList());
         }},
        {QStringLiteral("canvasTabClick"),
         [](KLMainWindow* window, const JsonParseResult&, KLWebCommon*) { window->showCanvasTabPage(); }},
        {QStringLiteral("showMachineCal"),
         [](KLMainWindow*, const JsonParseResult& json, KLWebCommon*) {
             if (KLUserInfoViewMgr* users = KLMainFrame::instance()->userInfoMgr())
                 users->startCalibration(jsonWholeInt(json.object.value(QLatin1String("type"))), true);
         }},
    };

    const JsonParseResult json = parseJsonObject(payload);
    const QString id = jsonString_id(json);
    // a page may send anything: the log takes the id's start and the size only
    qCDebug(lcMainWindow) << "onMakeView" << id.left(40) << payload.size() << "characters";
    const auto action = actions.constFind(id);
    if (action != actions.constEnd())
        (*action)(this, json, page);
}

void KLMainWindow::onMaterialMessage(const QString& id, const QString& data)
{
    KnifeChoices knives;
    const MATER_INFO info = MaterialRecord::read(data, knives);
    qCDebug(lcMainWindow) << id << data.size() << "characters:" << info.supportKnifeConfigList.size() << "blades,"
             << info.supportPaintingBrushConfigList.size() << "pens," << knives.size() << "knife choices";
    if (id == QLatin1String("materPbClicked"))
        emit sig_materPbClicked(info.localizedName, info);
    else
        emit sig_updateMater(info, knives);
    // The calibration page preselects this material.
    klSubWinManager::instance()->setCalibrationSelectIndex(
        QVariantMap{{QStringLiteral("materialTypeId"), info.materialTypeId}, {QStringLiteral("id"), info.id}});
}

void KLMainWindow::onReadFeedPaper()
{
    if (!Common::Instance()->getGuideing())
        return;
    QTimer::singleShot(m_feedPaperReadDelayMs, this, [this] {
        if (Common::Instance()->currentMachineIsT6())
            emit sig_guideFeedPaperRead();
    });
}

// "data": {"visable", "x", "y"}, the print button's place in window
// coordinates; the panel keeps its place beside the button's left end.
void KLMainWindow::onPrinterTips(const QString& data)
{
    if (data.size() > kMaxJsonTextLength)
        return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject tips = document.object();
    const bool visible = tips.value(QStringLiteral("visable")).toBool();
    if (!m_printerTipsView) {
        m_printerTipsView = new ConnectPrinterTipsView(this);
        m_printerTipsView->setAttribute(Qt::WA_DeleteOnClose);
        m_printerTipsView->setMouseTracking(true);
    }
    if (!visible)
        return;
    // Positions far off any screen are held where integers still hold them.
    const auto coordinate = [&tips](const char* key, double shift) {
        return int(qBound(-1.0e6, tips.value(QLatin1String(key)).toDouble() + shift, 1.0e6));
    };
    const bool chinese = KLMainFrame::instance()->currentLanguageStr() == QLatin1String("zh-CN");
    const int x = coordinate("x", chinese ? -387 : -307);
    const int y = coordinate("y", 30);
    m_printerTipsView->show();
    m_printerTipsView->activateWindow();
    m_printerTipsView->move(x, y);
}

ConnectPrinterTipsView* KLMainWindow::printerTipsView() const
{
    return m_printerTipsView.data();
}

void KLMainWindow::onAdjustPressure(const QString& data, KLWebCommon* caller)
{
    const JsonParseResult json = parseJsonObject(data);
    // The calibration bridge keeps the saved offsets.
    const int offset = klSubWinManager::instance()->loadCutPress(jsonInt_materialTypeId(json), jsonInt_id(json));
    qCDebug(lcMainWindow) << "offset" << offset;
    replyTo(caller, QStringLiteral("onAdjustPressure"), QString::number(offset));
}

void KLMainWindow::leaveMakePage()
{
    hideMakePage();
    showCanvasView();
    if (!m_makePage)
        return;
    qCDebug(lcMainWindow) << "==========delete m_pMakePageWindow==============";
    m_makePage->clearData();
    Common* common = Common::Instance();
    if (common->currentMachineIsT8() || common->currentMachineIsT7())
        Kalvo::DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
    else if (common->currentMachineIsT6())
        Kalvo::DeviceManager::instance()->requestPaperEjectionRightNow();
}

void KLMainWindow::onNext(QStringList cutTypeList, QString plateType)
{
    sendToMainPage(QStringLiteral("onMakeViewType"), QStringLiteral("1"));
    const QJsonObject types{{QStringLiteral("typeList"), QJsonArray::fromStringList(cutTypeList)},
                            {QStringLiteral("plateType"), plateType},
                            {QStringLiteral("curMachine"), Common::Instance()->getCurrentDevice().series}};
    // The calibration page checks materials against this mat and these operations.
    klSubWinManager::instance()->setCalibrationPlate(plateType, cutTypeList);
    sendToMainPage(QStringLiteral("onMakeTypeList"),
                   QString::fromUtf8(QJsonDocument(types).toJson(QJsonDocument::Indented)));
    QPointer<KLMainWindow> window(this);
    QTimer::singleShot(0, [window] {
        if (window)
            window->showMakeView(Page_MakeExe);
    });
}

void KLMainWindow::showMakeView(Page_Type type)
{
    if (type != Page_MakeView && type != Page_MakeExe && type != Page_MakeFinish)
        return;
    KLWebCommon* global = CommonManager::globalWebCommon();
    if (global)
        global->changeUpperBarIndex(0);
    qCDebug(lcMainWindow) << "to the make page";
    if (WindowTabButton* tab = m_tabButtons.value(1)) {
        if (tab->isHidden())
            tab->show();
        tab->setChecked(true);
        if (type == Page_MakeView) {
            m_makeExecMode = false;
            setTabPage(tab, QStringLiteral("make_view"));
            // leaving the execute mode cancels the run
            if (m_currentPage == Page_MakeExe)
                emit sig_cancel();
        } else {
            setTabPage(tab, type == Page_MakeExe ? QStringLiteral("make_exe") : QStringLiteral("make_finish"));
        }
    } else {
        addTab(Page_Canvas);
    }
    if (m_currentPage == type)
        return;
    enterPage(type);
    if (!m_makePage)
        createMakePage();
    showUpperBar();
    if (m_pageStack)
        m_pageStack->setUpdatesEnabled(false);
    if (type != Page_MakeFinish && m_pageStack && m_makePage) {
        m_pageStack->setCurrentWidget(m_makePage);
        m_pageStack->show();
    }
    switch (type) {
    case Page_MakeView:
        if (global)
            global->setTitleText(tr("cut_Preview"));
        m_makeExecMode = false;
        if (m_mainWebView)
            m_mainWebView->hide();
        if (m_makePage)
            m_makePage->showMakeView(true);
        break;
    case Page_MakeExe:
        if (global) {
            global->setTitleText(tr("cut_Make"));
            global->setGuideOverlay(Common::Instance()->getGuideing());
        }
        placePageStackFirst();
        m_makeExecMode = true;
        if (m_mainWebView)
            m_mainWebView->show();
        if (m_makePage)
            m_makePage->showMakeView(false);
        break;
    default:
        if (m_pageStack)
            m_pageStack->hide();
        if (m_mainWebView)
            m_mainWebView->show();
        break;
    }
    if (m_pageStack)
        m_pageStack->setUpdatesEnabled(true);
}

void KLMainWindow::hideMakePage()
{
    sendToMainPage(QStringLiteral("onHideMakePage"), QString());
    if (m_pageStack) {
        m_pageStack->hide();
        if (m_makePage)
            m_makePage->resetCutState();
    }
}

void KLMainWindow::setMakeViewVisible(bool visible, bool reset)
{
    // Hiding with reset clears a make page that is not cutting, and a T8's pending cut job.
    if (!visible && reset && m_makePage && !m_makePage->isCutting()) {
        m_makePage->clearData();
        if (Common::Instance()->currentMachineIsT8())
            PLT_Manager::instance()->clearCutJob();
    }
    if (m_pageStack)
        m_pageStack->setVisible(visible);
}

void KLMainWindow::connectMakePagePaper(bool connect)
{
    if (m_makePage)
        m_makePage->connectDeviceSignals(connect);
}

void KLMainWindow::connectMakePageDevice(bool connect)
{
    // On false the calibration bridge takes the T7 device signals.
    if (m_makePage)
        m_makePage->connectT7DeviceSignals(connect);
    if (!connect)
        klSubWinManager::instance()->connectCalibrationDevice();
}

void KLMainWindow::markPrintedCards()
{
    if (m_makePage)
        m_makePage->markPrintedCards();
}

void KLMainWindow::showMoveToast(const QString& content)
{
    auto* toast = new Kalvo::KLToastEx(this);
    toast->setContent(content, Kalvo::KLToastEx::Error, false);
    toast->adjustSize();
    toast->move(mapToGlobal(QPoint(width() / 2 - toast->width() / 2, 200)));
    toast->showWithTimeout(3000);
}

void KLMainWindow::createMakePage()
{
    if (!m_pageStack)
        return;
    m_makePage = new MakePageWindow(this);
    m_makePage->hide();
    m_pageStack->addWidget(m_makePage);
    QTimer::singleShot(0, this, [this] {
        if (m_makePage)
            installFrameFilters(m_makePage);
    });

    MakePageWindow* page = m_makePage;
    connect(page, &MakePageWindow::sig_cancel, this, [this] {
        hideMakePage();
        titlerbarClick(Page_Canvas);
    });
    connect(page, &MakePageWindow::sig_cutFinish, this, &KLMainWindow::hideMakePage);
    connect(page, &MakePageWindow::sig_connectMachine, this, [] {
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(true, false, true);
    });
    connect(page, &MakePageWindow::sig_movePlateToast, this, &KLMainWindow::showMoveToast);
    connect(page, &MakePageWindow::sig_next, this, &KLMainWindow::onNext);
    connect(page, &MakePageWindow::sig_makeLog, this, &KLMainWindow::slot_makeLog);
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr()) {
        connect(page, &MakePageWindow::sig_cutLoading, this, [this, canvas] {
            if (m_designWindow)
                canvas->uploadGoodsInfo(m_designWindow->getElementDataList());
        });
        connect(page, &MakePageWindow::loginFromInvalidLogin, canvas, &KLCanvasMgr::onLoginFromInvalidLogin);
        connect(page, &MakePageWindow::changeMakeMode, canvas, &KLCanvasMgr::onChangeMakeMode);
        connect(page, &MakePageWindow::sig_cutTotalRate, canvas, &KLCanvasMgr::sig_cutTotalRate);
        connect(page, &MakePageWindow::sig_cutRate, canvas, &KLCanvasMgr::sig_cutRate);
        connect(page, &MakePageWindow::sig_showLoading, canvas, &KLCanvasMgr::slot_showLoading);
        connect(page, &MakePageWindow::sig_hideLoading, canvas, &KLCanvasMgr::slot_hideLoading);
        connect(page, &MakePageWindow::sig_showChecking, canvas, &KLCanvasMgr::sig_showChecking);
        connect(page, &MakePageWindow::sig_showWarn, canvas, &KLCanvasMgr::sig_showWarn);
        connect(page, &MakePageWindow::sig_checkingMaterialSuccess, canvas, &KLCanvasMgr::sig_checkingMaterialSuccess);
        connect(page, &MakePageWindow::sig_selectChange, canvas, &KLCanvasMgr::onSelectChange);
        connect(page, &MakePageWindow::sig_cutAllFinish, canvas, &KLCanvasMgr::onCutAllFinish);
        connect(page, &MakePageWindow::sig_materialChecking, canvas, &KLCanvasMgr::onMaterialChecking);
        connect(page, &MakePageWindow::sig_startCut, canvas, &KLCanvasMgr::onStartCut);
        connect(page, &MakePageWindow::sig_updateCutCurrRate, canvas, &KLCanvasMgr::onUpdateCutCurrRate);
        connect(page, &MakePageWindow::sig_switchTool, canvas, &KLCanvasMgr::onSwitchTool);
        connect(page, &MakePageWindow::sig_updateCutImage, canvas, &KLCanvasMgr::onUpdateCutImage);
        connect(page, &MakePageWindow::sig_initCut, canvas, &KLCanvasMgr::onInitCut);
        connect(page, &MakePageWindow::sig_showPressCalibration, canvas, &KLCanvasMgr::showPressCalibration);
        connect(this, &KLMainWindow::sig_showBigImg, canvas, &KLCanvasMgr::slot_showBigImg);
    }

    connect(this, &KLMainWindow::sig_cancel, page, &MakePageWindow::slot_cancel);
    connect(this, &KLMainWindow::sig_materPbClicked, page, &MakePageWindow::slot_materPbClicked);
    connect(this, &KLMainWindow::sig_start, page, &MakePageWindow::slot_start);
    connect(this, &KLMainWindow::sig_stop, page, &MakePageWindow::slot_stop);
    connect(this, &KLMainWindow::sig_restart, page, &MakePageWindow::slot_restart);
    connect(this, &KLMainWindow::sig_restartFromCail, page, &MakePageWindow::slot_restartFromCail);
    connect(this, &KLMainWindow::sig_cutNext, page, &MakePageWindow::slot_cutNext);
    connect(this, &KLMainWindow::sig_resetMaterial, page, &MakePageWindow::slot_resetMaterial);
    connect(this, &KLMainWindow::sig_makeFinish, page, &MakePageWindow::slot_makeFinish);
    connect(this, &KLMainWindow::sig_makeUnload, page, &MakePageWindow::slot_makeUnload);
    connect(this, &KLMainWindow::sig_makeUnloadPlate, page, &MakePageWindow::slot_makeUnloadPlate);
    connect(this, &KLMainWindow::sig_hadprinted, page, &MakePageWindow::slot_hadPrinted);
    connect(this, &KLMainWindow::sig_updateMater, page, &MakePageWindow::slot_updateMater);
    connect(this, &KLMainWindow::sig_disconnetFromT6MakeStart, page, &MakePageWindow::slot_disconnetFromT6MakeStart);
    connect(this, &KLMainWindow::sig_guideFeedPaperRead, page, &MakePageWindow::slot_guideFeedPaperRead);

    connect(Common::Instance(), &Common::sig_makeStep, this, [](T6MakeStepType step) {
        KLWebCommon* global = CommonManager::globalWebCommon();
        if (!global)
            return;
        if (int(step) == 4)
            global->setTitleText(tr("cut_AllCompleted"));
        else
            global->setGuideOverlay(Common::Instance()->getGuideing());
    });
}
