// The make page's construction, its two faces, the entry points the main
// window calls and the end of a beginner guide.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "cglobalnotifycenter.h"
#include "commonmanager.h"
#include "devicecommon.h"
#include "disconnectchildren.h"
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "klwarningwidget.h"
#include "klbeginner.h"
#include "klbubblewidget.h"
#include "klcanvasmgr.h"
#include "makeeditplatewidget.h"
#include "makehideelementlistframe.h"
#include "makeindicator.h"
#include "makepagehost.h"
#include "matersetwidget.h"
#include "sharedmetatypes.h"

#include "common.h"
#include "klconfigmanager.h"
#include "kllogmanager.h"
#include "kltrack.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "logcategories.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

using namespace makepage;

const char* const MakePageWindow::kCardMimeType = "application/mater-set-item";

namespace {
// Wait before a running guide points at the step button of the preview.
constexpr int kGuideStepDelayMs = 100;
}

MakePageWindow::MakePageWindow(QWidget* parent)
    : QWidget(parent)
{
    registerSharedMetaTypes();
    initUi();
    createHideElementFrame();

    // Installed on the application, the filter sees events of other widgets too, so the destructor
    // takes it out again.
    QCoreApplication::instance()->installEventFilter(this);
    setMouseTracking(true);
    setAcceptDrops(true);

    m_pMaterButtonGroup = new QButtonGroup(this);
    // Not exclusive: the group itself does not uncheck other cards when one is checked.
    m_pMaterButtonGroup->setExclusive(false);
    connect(m_pMaterButtonGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &MakePageWindow::onButtonToggled);

    makeIndicator();

    // Only set up here, not started; while it runs, scrollDown() is called about 20 times a
    // second.
    m_pScrollTimer = new QTimer(this);
    m_pScrollTimer->setInterval(50);
    connect(m_pScrollTimer, &QTimer::timeout, this, &MakePageWindow::scrollDown);

    connect(this, &MakePageWindow::sig_stop, this, &MakePageWindow::slot_stop);

    initMachineSignals();
    connect(KLLogManager::Instance(), &KLLogManager::PCPerformanceCutLog, this,
            &MakePageWindow::PCPerformanceCutLogWithLog);

    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this, [this](QSize size) {
        if (m_pWrongBladeWidget)
            m_pWrongBladeWidget->setFixedSize(size);
    });
    // The page registers itself at the end of construction, so whoever fetches it through these
    // entries finds its widgets made.
    setMakePageHost(this);
    DeviceViews::setMakePage(this, this);
}

MakePageWindow::~MakePageWindow()
{
    waitForCutDataJob();
    // the copies field loses its focus while the page goes: that is no edit;
    // a warning on the page reports its end while the children go
    disconnectChildren(this);
    m_pCountEdit->disconnect(this);
    releasePopups();
    QCoreApplication::instance()->removeEventFilter(this);
    // Unregisters only if this page is still the registered one; otherwise the entry of another
    // page that registered later would be wiped. The same holds for DeviceViews below.
    if (makePageHost() == this)
        setMakePageHost(nullptr);
    if (DeviceViews::makePageWidget() == this) {
        // a page destroyed while shown gets no hide event of its own
        DeviceViews::setMakePageShown(false);
        DeviceViews::setMakePage(nullptr, nullptr);
    }
}

KLWarningWidget* MakePageWindow::applyPrompt() const
{
    return m_pApplyPrompt;
}

void MakePageWindow::makeIndicator()
{
    m_pIndicator = new MakeIndicator(this);
    m_pIndicator->hide();
}

void MakePageWindow::registerPageProperties(bool preview)
{
    sensors_analytics::PropertiesNode properties;
    properties.SetString("page_code", preview ? "ferpc00017" : "ferpc00018");
    properties.SetString("page_name", preview ? "cut_preview" : "cut_execute");
    properties.SetString("$title", preview ? "制作预览页" : "制作执行页");
    Kalvo::KLTrack::registerCommonProperties(properties);
}

void MakePageWindow::focusNextButtonGuide()
{
    // The guide is checked again here because showMakeView() calls this after a delay, in which
    // the guide may have ended.
    if (!m_pNextPb || !Common::Instance()->getGuideing())
        return;
    // The old overlay goes before instance() is asked for again, so the step starts on a new one.
    Kalvo::KLBeginner::release();
    KLMainWindow* window = mainWindowOf(this);
    if (window)
        window->showGuideMask();
    Kalvo::KLBeginner::instance()->setFocusArea(getNextBtnGeometry(), 25, true, true,
                                                Kalvo::KLBubbleWidget::ArrowDirection(4), QString(),
                                                tr("cut_confirmmat_click"), false);
}

// Switches between the preview (true) and the making face (false). The making branch returns early
// after resetting its counters and hiding the preview's controls; the rest restores the preview.
void MakePageWindow::showMakeView(bool preview)
{
    // Making, the page is the narrow mat column beside the make steps (the
    // steps show the mat's cut picture): the mat view would lie over the column.
    m_pStackedWidget->setVisible(preview);
    if (!preview) {
        registerPageProperties(false);
        m_cutSeconds = 0;
        m_paintCount = 0;
        m_toolCount = 0;
        m_pNextPb->hide();
        m_pHiddenPb->hide();
        m_pScaleFrame->hide();
        return;
    }
    // The timer fires after this method is done, so the focus is set later than the
    // clearGuideFocus() call below. With the page as context object, the call is dropped if the
    // page is destroyed first.
    if (Common::Instance()->getGuideing())
        QTimer::singleShot(kGuideStepDelayMs, this, [this] { focusNextButtonGuide(); });
    registerPageProperties(true);
    m_pNextPb->show();
    m_pMaterSetFrame->setEnabled(true);
    clearGuideFocus();

    // While the grid (index 1) is shown no card is marked as current; otherwise just the card
    // whose plate index equals m_curIndex is.
    const bool gridShown = m_pStackedWidget->currentIndex() == 1;
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (card)
            card->setCurrent(!gridShown && card->getPlateIndex() == m_curIndex);
    }

    // One invisible element is enough to bring up the button; with no elements at all it stays
    // hidden.
    bool anyHidden = false;
    const QMap<int, ELEMENT_INFO> elements = m_pCanvasView->getElementDatas();
    for (const ELEMENT_INFO& element : elements)
        anyHidden = anyHidden || !element.isVisible;
    if (anyHidden) {
        m_pHiddenPb->show();
        // Sized before it is placed, so that the placing can work with the final size.
        m_pHiddenPb->adjustSize();
        placeHiddenButton();
    } else {
        m_pHiddenPb->hide();
    }

    m_pScaleFrame->show();
    m_pCountEdit->show();
    m_pCountAddPb->show();
    m_pCountSubPb->show();
    m_pCountLabel->setText(m_pCountEdit->text());
    m_pCountLabel->hide();
}

// Puts the page back to where no mat is laid out: no cards, no current index (-1), one copy and an
// empty canvas. The element and path maps are not touched here; clearData() empties those.
void MakePageWindow::resetMakeState()
{
    // a batch build still running ends at its next step
    ++m_layoutGeneration;
    m_bApplying = false;
    if (m_bBuilding) {
        // a build given up: its loading mask goes with it
        m_bBuilding = false;
        emit sig_hideLoading();
    }
    m_curIndex = -1;
    // The cards go from the layout first and the map that points to them is emptied right after,
    // so no later lookup finds a removed card.
    clearMaterCards(m_pMaterFlowLayout);
    m_materSetMap.clear();
    m_sendDataList.clear();

    m_makeCount = 1;
    m_pCountEdit->show();
    // The field is disconnected while its text is set, so that the reset to 1 is not handled as an
    // edit by the user.
    connectCountEdit(false);
    m_pCountEdit->setText(QString::number(m_makeCount));
    connectCountEdit(true);

    // One is the lowest count, so the minus button starts disabled.
    m_pCountSubPb->setEnabled(false);
    m_pCountAddPb->setEnabled(true);
    m_pCountSubPb->show();
    m_pCountAddPb->show();
    m_pCountLabel->setText(m_pCountEdit->text());
    m_pCountLabel->hide();

    m_pNextPb->show();
    m_pNextPb->setEnabled(true);
    m_pScaleFrame->show();

    for (QWidget* dialog : {m_pTipDialog1.data(), m_pTipDialog2.data(), m_pWarnDialog.data(), m_pCheckDialog.data(),
                            static_cast<QWidget*>(m_pEditPlateWidget.data())}) {
        // A dialog that is not open at the moment may be null here.
        if (dialog)
            dialog->close();
    }

    m_pCanvasView->setElementDatas(QMap<int, ELEMENT_INFO>());

    if (m_pHideElementFrame) {
        m_pHideElementFrame->clearList();
        m_pHideElementFrame->hide();
        m_pHiddenPb->hide();
    }
}

// Drops the page's data but leaves its widgets alone, the counterpart of resetMakeState(). Cards
// and the canvas keep showing what they had until that method or a new layout changes them.
void MakePageWindow::clearData()
{
    // T6 path texts still being made are for the data cleared here: their
    // result and a preparation waiting for them are dropped.
    ++m_t6TextsRun;
    m_applyT6Texts = nullptr;
    m_afterT6Texts = nullptr;
    m_bT6TextsRunning = false;
    m_hideElementList.clear();
    m_elementInfoMap.clear();
    m_cutPathDataMap.clear();
    clearCutData();
    m_knifeSelectList.clear();
    m_sendDataList.clear();
    m_sendData.clear();
    m_toolPathMap.clear();
    m_penPathDataMap.clear();
    m_foilBigPathDataMap.clear();
    m_foilMidPathDataMap.clear();
    m_foilMinPathDataMap.clear();
}

// Clears the two flags only; nothing is sent to the machine from here.
void MakePageWindow::resetCutState()
{
    m_bCutting = false;
    m_bNextPending = false;
}

void MakePageWindow::endWaiting()
{
    m_bWaiting = false;
    m_pMaterSetFrame->setEnabled(true);
    clearGuideFocus();
}

void MakePageWindow::makeUnload()
{
    m_bReconnecting = false;
    // Waiting ends first, so the frame around the cards is enabled again before the current card
    // is reopened.
    endWaiting();
    // value() yields null for an unknown index, such as -1 after a reset, and adds no entry to the
    // map. The step is then still set back and the main page still told.
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
        scrollCardIntoView(card);
        reopenCard(card);
    }
    m_makeStep = 0;
    sendToMainPage(QStringLiteral("onMakeUnload"), QStringLiteral("0"));
}

// Makes a card operable again. The card must not be null, which makeUnload() checks before the
// call. The loop covers all cards, the given one included, so mats can be dropped on each of them.
void MakePageWindow::reopenCard(MaterSetWidget* card)
{
    card->setTipVisible(true);
    card->setOptEnabled(true);
    for (MaterSetWidget* other : qAsConst(m_materSetMap)) {
        if (other)
            other->setDropEnabled(true);
    }
    card->showMirrorTip();
}

void MakePageWindow::cancelMake()
{
    emit sig_cancel();
}

void MakePageWindow::updateMetric(bool inch)
{
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (card)
            card->updateMetric(inch);
    }
}

// Gives the button's rectangle relative to the content widget, with 5 pixels added on each side. A
// 120 x 40 button at global (500, 300) over content at (100, 50) gives (395, 245) with size 130 x
// 50. Without a content widget the global position is used.
QRect MakePageWindow::getNextBtnGeometry() const
{
    const QRect g = m_pNextPb->geometry();
    const QPoint p1 = m_pNextPb->mapToGlobal(QPoint(0, 0));
    QWidget* content = contentWidgetOf(this);
    const QPoint p2 = content ? content->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    return QRect(p1.x() - p2.x() - 5, p1.y() - p2.y() - 5, g.width() + 10, g.height() + 10);
}

// Ends the guide everywhere: the overlay, the stored setting, the running flag, then the web
// pages, the canvas and the main window. The receivers that may be missing are checked one by one,
// so a missing one does not stop the later steps.
void MakePageWindow::stopGuideToMainPage()
{
    Kalvo::KLBeginner::release();
    Kalvo::KLConfigManager::instance()->setBeginnerGuide(0);
    // Cleared before the others are told, so code they run already finds the guide over; a
    // focusNextButtonGuide() still waiting on its timer then does nothing.
    Common::Instance()->setGuideing(false);
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->setGuideOverlay(false);
    if (KLWebCommon* mainPage =
            KLWebEngine::install()->getWebCommon(KLMainFrame::webPageUrl() + QStringLiteral("?page=MainPage")))
        mainPage->setGuide(false, false);
    emit CGlobalNotifyCenter::instance()->sig_hideDeviceConnect();
    sendToMainPage(QStringLiteral("stopGuideToMainPage"), QString());
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr()) {
        canvas->slot_closePadSettingWidget();
        canvas->backToCanvas();
    }
    if (KLMainWindow* window = mainWindowOf(this)) {
        window->setTitleBarEnabled(true);
        window->resetCanvasTabPage();
    }
}
