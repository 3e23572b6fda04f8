// The cut run: the machine's material check and paper answers, the start of
// a job (first start with its preparation on the pool, or the re-entry of a
// further pass), the first packet of each T7/T8 pass and the next pass.
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_cutrun_p.h"

#include "cutloadwidget.h"
#include "devicemanager.h"
#include "klcanvasmgr.h"
#include "klmessagebox.h"
#include "makewarningwidgett6.h"
#include "matersetwidget.h"

#include "commonmanager.h"
#include "cutreportcontext.h"
#include "klwebcommon.h"
#include "logcategories.h"

#include <QDateTime>
#include <QLineEdit>
#include <QMutexLocker>
#include <QTimer>
#include <algorithm>
#include <cmath>

using namespace makepage;
using namespace cutrun;
using namespace cutdata;

namespace {

// These values apply when the material has no setting for the tool. On a T8 the pen and the blade
// have their own pressures, while foil keeps 800.
constexpr int kDefaultPressure = 800;
constexpr int kDefaultSpeed = 140;
constexpr int kT8PenPressure = 660;
constexpr int kT8BladePressure = 740;
constexpr int kSpeedSecond = 10;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// cm to plotter units (400 per cm), truncated toward zero and bounded.
int plotterUnits(double cm)
{
    // 1.234 cm gives 493.6 and becomes 493.
    const double v = std::trunc(cm * 400.0);
    // The bounds come before the cast because converting a double beyond the int range is
    // undefined; infinity and NaN give 0.
    return std::isfinite(v) ? int(qBound(-1.0e9, v, 1.0e9)) : 0;
}

}

// --- shared pieces ------------------------------------------------------------

QWidget* MakePageWindow::popupParent() const
{
    // The window's content widget is preferred, so that a mask or warning covers more than this
    // page; without one the page itself is the parent. The const_cast is needed because a child
    // widget takes a non-const parent.
    if (QWidget* content = contentWidgetOf(this))
        return content;
    return const_cast<MakePageWindow*>(this);
}

void MakePageWindow::closePadSetting()
{
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
        canvas->slot_closePadSettingWidget();
}

int MakePageWindow::feedLength() const
{
    // The length is the mat's own (mm); a broken one asks for no paper at all.
    if (!std::isfinite(m_cutLengthMm))
        return 0;
    // The fraction is dropped, so 304.8 mm asks for 304. The bounds keep the cast to int defined.
    return int(qBound(-1.0e6f, m_cutLengthMm, 1.0e6f));
}

// The caller must connect sig_I_know, as no button is wired here. An earlier warning is not closed
// either; a caller that wants it gone calls closeWarning() first.
MakeWarningWidgetT6* MakePageWindow::openWarning(const QString& title, const QString& content, int width, int height)
{
    QWidget* parent = popupParent();
    auto* warning = new MakeWarningWidgetT6(parent);
    // The widget covers its whole parent, and width and height size just the box inside it.
    warning->setFixedSize(parent->width(), parent->height());
    warning->setContentSize(width, height);
    warning->setTitle(title);
    warning->setContent(content);
    warning->setGeometry(0, 0, warning->width(), warning->height());
    // Each warning clears the member only while the member still names it:
    // an older one closing never drops the newer (the pointer is guarded).
    m_pTipDialog1 = warning;
    warning->show();
    warning->raise();
    return warning;
}

void MakePageWindow::closeWarning()
{
    // A fault warning is closed by the user only.
    if (m_pTipDialog1 && m_pTipDialog1 != m_pFaultWarning)
        m_pTipDialog1->close();
}

void MakePageWindow::closeCheckMask()
{
    if (m_pCheckDialog)
        m_pCheckDialog->close();
}

void MakePageWindow::closePauseMask()
{
    if (m_pTipDialog2)
        m_pTipDialog2->close();
}

QString MakePageWindow::usableSizeText(const STRUCT_BASE_PLATE_DATA& plate) const
{
    // The margin rectangle holds four insets: x and width are taken off the sides, y and height
    // off the top and bottom. A mat 33 wide with x = 1.5 and width = 1.5 leaves 30.
    double w = plate.plateWidth - plate.marginRect1.x() - plate.marginRect1.width();
    double h = plate.plateHeight - plate.marginRect1.y() - plate.marginRect1.height();
    const Common* common = Common::Instance();
    QString unit = tr("cut_cm");
    // A true getMetric() is the case that gives inches here; the plate's own figures are in
    // centimetres.
    if (common->getMetric()) {
        w *= kInchPerCm;
        h *= kInchPerCm;
        unit = tr("cut_inch");
    }
    return QStringLiteral("%1*%2%3").arg(common->formatDouble(w, 2), common->formatDouble(h, 2), unit);
}

void MakePageWindow::showMatLengthWarning(MaterSetWidget* card, bool fromError)
{
    MakeWarningWidgetT6* warning = openWarning(tr("cut_make_checking_fail2"),
                                               tr("cut_cutError1").arg(usableSizeText(card->getPlateData())), 480,
                                               176);
    // After a refused paper feed the button just closes the box, since slot_readyPaperSuccess()
    // has already seen to the eject where one is needed.
    if (!fromError) {
        connect(warning, &MakeWarningWidgetT6::sig_I_know, warning, &QWidget::close);
        return;
    }
    // From the machine's "Length": confirming unloads and checks the mat anew.
    QPointer<MakeWarningWidgetT6> guard(warning);
    connect(warning, &MakeWarningWidgetT6::sig_I_know, this, [this, guard] {
        // The member lets go of this warning first, so a closeWarning() reached from the steps
        // below cannot close it early. If a newer warning has taken the member over, it is left
        // alone.
        if (m_pTipDialog1 == guard)
            m_pTipDialog1 = nullptr;
        sendToMainPage(QStringLiteral("onMakeUnload"), QStringLiteral("2"));
        closeCheckMask();
        hideMainWindowPopups();
        MaterSetWidget* current = m_materSetMap.value(m_curIndex);
        const STRUCT_BASE_PLATE_DATA plate = current ? current->getPlateData() : STRUCT_BASE_PLATE_DATA();
        // A missing card gives a default plate, so the check still goes out, with the page's own
        // width and length.
        Kalvo::DeviceManager::instance()->checkedPlate(m_cutWidth, m_cutLength, plate.plateType);
        if (guard)
            guard->close();
    });
}

void MakePageWindow::showCheckMask(bool pageView)
{
    // The mask is made once and reused; text, size and stacking order are set again at each
    // showing.
    if (!m_pCheckDialog) {
        auto* mask = new CutLoadWidget(popupParent());
        mask->hide();
        m_pCheckDialog = mask;
    }
    auto* mask = qobject_cast<CutLoadWidget*>(m_pCheckDialog.data());
    if (!mask)
        return;
    QWidget* parent = mask->parentWidget();
    mask->setText(tr("cut_CheckMat"));
    mask->setGeometry(0, 0, parent ? parent->width() : width(), parent ? parent->height() : height());
    mask->show();
    mask->raise();
    // A mask inside a hidden parent is not visible even after show(), and a view the user did not
    // get is not counted.
    if (pageView && mask->isVisible())
        trackCheckPageView();
}

// --- material check and paper --------------------------------------------------

void MakePageWindow::slot_materialChecking(bool state, bool bDefault)
{
    closePadSetting();
    // Here state is false when the check begins and true when it is over. With bDefault set, the
    // masks stay untouched and just the signal and the log below follow.
    if (!bDefault) {
        if (state) {
            closeCheckMask();
            // With no material chosen, a finished check closes the mask and goes no further: no
            // signal is emitted and nothing is logged.
            if (m_materInfo.id == -1)
                return;
        } else {
            if (!isVisible())
                return;
            // An older warning is removed before the mask goes up, so the two do not lie on top of
            // each other.
            closeWarning();
            registerCutPage("ferpc00020", "cut_check", "耗材检测");
            showCheckMask(true);
            if (MaterSetWidget* card = m_materSetMap.value(m_curIndex))
                card->closeMirrorTip();
        }
    }
    emit sig_materialChecking(state, bDefault);
    if (state) {
        CutReportContext::set(QStringLiteral("end_timestamp"), nowMs());
        PCPerformanceCutLog();
    }
}

void MakePageWindow::slot_readyPaperSuccess(bool success)
{
    CutReportContext::set(QStringLiteral("end_timestamp"), nowMs());
    if (m_pCheckDialog) {
        closeCheckMask();
        hideMainWindowPopups();
    }
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    // Loaded paper leads to the ready request, whose answer arrives in
    // slot_requestReadyCutSuccess(); that slot announces the first pass.
    if (success) {
        m_makeStep = StepPaperLoaded;
        emit sig_materialChecking(true, false);
        manager->requestReadyCut();
        PCPerformanceCutLog();
        return;
    }
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card)
        return;
    if (isT6()) {
        // The step goes back before the eject, because slot_requestPaperEjectionSuccess() then
        // treats the answer as a mat still to be loaded and feeds paper again.
        m_makeStep = StepMaterial;
        manager->requestPaperEjection();
    }
    showMatLengthWarning(card, false);
}

void MakePageWindow::slot_requestReadyCutSuccess(bool success)
{
    if (!success)
        return;
    m_bReportCutContent = true;
    // This just shows the coming tool; packets do not leave before slot_responseStartCut(). With
    // empty maps the pass is None and nothing is announced.
    announcePass(nextPass());
}

// --- passes -------------------------------------------------------------------

MakePageWindow::Pass MakePageWindow::nextPass() const
{
    // No counter keeps the place in the job: the next pass is read from the maps that still hold
    // packets, in the order middle, big and small foil, pen, blade. With two pen colours and a
    // blade left, the result is Pen until the pen map is empty.
    if (!m_foilMidFrameMap.isEmpty())
        return Pass::FoilMid;
    if (!m_foilBigFrameMap.isEmpty())
        return Pass::FoilBig;
    if (!m_foilMinFrameMap.isEmpty())
        return Pass::FoilMin;
    if (!m_penFrameMap.isEmpty())
        return Pass::Pen;
    if (!m_cutPathPltDataMap.isEmpty())
        return Pass::Blade;
    return Pass::None;
}

QMap<QString, QList<QByteArray> >* MakePageWindow::passPackets(Pass pass)
{
    // The pointer leads to the live map, so a change made through it alters what nextPass() finds.
    // None gives null, which callers have to rule out first.
    switch (pass) {
    case Pass::FoilMid: return &m_foilMidFrameMap;
    case Pass::FoilBig: return &m_foilBigFrameMap;
    case Pass::FoilMin: return &m_foilMinFrameMap;
    case Pass::Pen: return &m_penFrameMap;
    case Pass::Blade: return &m_cutPathPltDataMap;
    case Pass::None: break;
    }
    return nullptr;
}

QString MakePageWindow::passKey(Pass pass) const
{
    // A QMap is sorted by key, so the first key is the smallest, not the one added first.
    // firstKey() must not be called on an empty map, hence the tests.
    switch (pass) {
    case Pass::FoilMid: return m_foilMidFrameMap.isEmpty() ? QString() : m_foilMidFrameMap.firstKey();
    case Pass::FoilBig: return m_foilBigFrameMap.isEmpty() ? QString() : m_foilBigFrameMap.firstKey();
    case Pass::FoilMin: return m_foilMinFrameMap.isEmpty() ? QString() : m_foilMinFrameMap.firstKey();
    case Pass::Pen: return m_penFrameMap.isEmpty() ? QString() : m_penFrameMap.firstKey();
    case Pass::Blade:
        // The cutting order names the pass; a type the order lacks still goes
        // out last rather than never.
        for (const QString& code : m_cutTypeList) {
            if (m_cutPathPltDataMap.contains(code))
                return code;
        }
        return m_cutPathPltDataMap.isEmpty() ? QString() : m_cutPathPltDataMap.firstKey();
    case Pass::None: break;
    }
    return QString();
}

void MakePageWindow::announcePass(Pass pass)
{
    const MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    // Without a card the colour comes from a default plate, so the pass is still announced.
    const QString matColour = card ? card->getPlateData().colour2 : STRUCT_BASE_PLATE_DATA().colour2;
    const QString key = passKey(pass);
    switch (pass) {
    case Pass::FoilMid:
    case Pass::FoilBig:
    case Pass::FoilMin: {
        // A foil pass has two names: the tool size follows from the pass, while the key picks the
        // foil's colour and its name.
        const QString tool = pass == Pass::FoilMid ? kFoilMid : (pass == Pass::FoilBig ? kFoilBig : kFoilMin);
        emit sig_switchTool(1, key, tool, m_foilColorNameMap.value(key));
        drawCutPathImage(1, tool, matColour, key);
        break;
    }
    case Pass::Pen:
        emit sig_switchTool(0, key, kPenCode, QString());
        drawCutPathImage(0, kPenCode, matColour, key);
        break;
    case Pass::Blade:
        // For a blade the key is the cut type and travels as the tool; there is no colour to pass
        // on, so the preview is drawn in black.
        emit sig_switchTool(1, QString(), key, QString());
        drawCutPathImage(1, key, matColour, QStringLiteral("#000000"));
        break;
    case Pass::None: break;
    }
}

// --- start ----------------------------------------------------------------------

void MakePageWindow::slot_responseStartCut()
{
    if (isPreparingCutData()) {
        // A second start key or "SSSSTART;" while the maps are being filled.
        qCWarning(lcMake) << "start while the cut data is being prepared, ignored";
        return;
    }
    if (isFaultWarningOpen()) {
        // The machine's start, or its answer to the mat check, after a
        // fault: the job starts again only once the user has read the warning.
        qCWarning(lcMake) << "start while a fault warning is open, ignored";
        return;
    }
    // m_bWaiting alone does not block a start: between two passes it is true with nothing being
    // sent, and that is when the next pass may begin.
    if (m_bWaiting && (m_bSendingData || m_bPacketInFlight)) {
        // A second start while the pass goes out would send it twice.
        qCWarning(lcMake) << "start while the pass is being sent, ignored";
        return;
    }
    const QStringList order = isT6() ? t6CutOrder() : t7CutOrder();
    // The paths are looked at rather than the packets, since on a first start the packets are not
    // prepared yet.
    const bool nothingPicked = std::none_of(order.cbegin(), order.cend(),
                                            [this](const QString& type) { return m_cutPathDataMap.contains(type); })
        && m_penPathDataMap.isEmpty() && m_foilBigPathDataMap.isEmpty() && m_foilMidPathDataMap.isEmpty()
        && m_foilMinPathDataMap.isEmpty();
    // The test is meant for a first start. In a running job the paths may be used up while packets
    // are still waiting, so m_bWaiting skips it.
    if (!m_bWaiting && nothingPicked && !matHasWork(m_materSetMap.value(m_curIndex))) {
        // The machine's own start key reaches here without the page's start:
        // a mat of nothing the machine makes is not started either.
        qCWarning(lcMake) << "start refused: the mat holds nothing the machine makes";
        showNothingToCut();
        emit sig_initCut();
        return;
    }
    closePadSetting();
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->setGuideOverlay(false);
    m_beginTime = QDateTime::currentDateTime();
    CutReportContext::set(QStringLiteral("begin_timestamp"), nowMs());
    registerCutPage("ferpc00021", "cut_begin", "耗材开始切割页");
    if (m_pWrongBladeWidget && m_pWrongBladeWidget->isVisible())
        m_pWrongBladeWidget->close();
    if (m_pTipDialog1 && m_pTipDialog1->isVisible())
        closeWarning();
    // A watch from an earlier job or pass must not run out in the middle of this one.
    stopJobEndWatch();
    m_bMachinePaused = false;
    // The sending state is reset before the branch, because both ways can lead to
    // startNextToolPass(), which reads m_bSendingData to decide whether a blade pass is sent.
    m_bSendingData = true;
    m_bFirstRatePending = true;
    m_bPacketInFlight = false;
    m_lastSentData.clear();
    // firstStart() sets m_bWaiting, so the first start of a job prepares its data and later ones
    // go on with the packets that are left.
    if (m_bWaiting)
        reenterStart();
    else
        firstStart();
}

void MakePageWindow::firstStart()
{
    if (m_pCountEdit) {
        bool ok = false;
        const int copies = m_pCountEdit->text().toInt(&ok, 10);
        // Text that is not a whole number is logged as 0 copies; the cut goes on regardless.
        emit sig_makeLog(ok ? copies : 0);
    }
    if (m_pCutImageTimer && m_pCutImageTimer->isActive())
        m_pCutImageTimer->stop();
    showCuttingMask();

    QStringList order = isT6() ? t6CutOrder() : t7CutOrder();
    // Types without a picked path are dropped and the order of the rest is kept: A, B, C with
    // paths for A and C becomes A, C. erase() returns the following position, so no entry is
    // skipped.
    for (auto it = order.begin(); it != order.end();)
        it = m_cutPathDataMap.contains(*it) ? it + 1 : order.erase(it);
    m_cutTypeList = order;
    qCDebug(lcMake) << "ProcessingCuttingData===========" << m_cutTypeList;

    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    // In paper mode a T7 first gets the rectangle of the paper's marks and no packets. This leaves
    // before m_bWaiting is set, so the next start still counts as a first one.
    if (card && card->isPaperMode() && isT7()) {
        const STRUCT_BASE_PLATE_DATA mat = card->getPlateData();
        const STRUCT_PAPER_DATA paper = card->getPaperData();
        const QRectF& inset = paper.markInsets;   // x left, y top, width right, height bottom
        // The start is measured from the usable width less the paper, plus the right inset. With a
        // mat of 33, side margins of 1 and 1, a paper of 21 and a right inset of 1 this is 11 cm,
        // or 4400 units. With a left inset of 1 as well, the width below is 19 cm, or 7600.
        const int x = plotterUnits(mat.plateWidth - mat.marginRect1.x() - mat.marginRect1.width() - paper.width
                                   + inset.width());
        const int y = plotterUnits(inset.y());
        const int w = plotterUnits(paper.width - inset.x() - inset.width());
        const int h = plotterUnits(paper.height - inset.y() - inset.height());
        manager->makstrXYWL(x, y, w, h);
        sendMakeStep(0);
        return;
    }

    // Set before the preparation starts, because onCutDataReady() reads it to choose the make
    // step.
    m_bWaiting = true;
    // Re-entry removes used tools from the working list; this copy lets endFailedJob() restore the
    // full choice.
    m_jobKnifeSelectList = m_knifeSelectList;
    m_bJobKnivesHeld = true;
    {
        QMutexLocker lock(&m_dataMutex);
        // The lock is needed because the preparation works on the pool and shares the data guarded
        // by this mutex.
        m_doneCmdCount = 0;
    }
    // The loading view goes up before the preparation is started, as onCutDataReady() is what
    // schedules its removal.
    emit sig_showLoading();
    sendToMainPage(QStringLiteral("onStartCut"), QStringLiteral("0"));
    if (!prepareCutData([this] { onCutDataReady(); }))
        qCWarning(lcMake) << "start: the cut data could not be prepared now";
}

void MakePageWindow::onCutDataReady()
{
    // Scheduled before the failure test, so the loading view also goes away when the data could
    // not be made.
    QTimer::singleShot(m_cutRunDelays.hideLoading, this, [this] { emit sig_hideLoading(); });
    if (m_pMaterSetFrame)
        m_pMaterSetFrame->setEnabled(false);
    if (m_bCutDataFailed) {
        // Nothing of the mat goes to the machine: the user is told, and the
        // steps offer the material again.
        qCWarning(lcMake) << "start refused: the cut data could not be made";
        // The flags set by the start are taken back, or the next start would be ignored as one
        // during sending.
        m_bSendingData = false;
        m_bJobKnivesHeld = false;
        endWaiting();
        showCutDataRefused();
        emit sig_initCut();
        return;
    }
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    // A T6 is told just which head to use, 1 for the pen and 2 for the blade, with the pen first
    // if both have work. No packet is sent from here.
    if (isT6()) {
        if (!m_penFrameMap.isEmpty()) {
            manager->setCuttingHead(1);
        } else if (!m_cutPathPltDataMap.isEmpty()) {
            m_makeStep = StepBladeOnly;
            manager->setCuttingHead(2);
        }
        return;
    }
    if (!isT7() && !isT8())
        return;
    const int step = m_bWaiting ? 0 : 3;
    if (isT7())
        sendMakeStep(step);
    // The total goes out before the pass, because startNextToolPass() sends a progress value that
    // is measured against it.
    manager->setCutCount(m_totalCmdCount);
    if (isT8())
        emit sig_startCut(m_totalCmdCount, false);
    // The first blade pass of a job asks for alignment on a T7 and not on a T8; a re-entry asks
    // for it on both.
    startNextToolPass(isT7());
}

void MakePageWindow::reenterStart()
{
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (isT6()) {
        if (!m_penFrameMap.isEmpty())
            manager->setCuttingHead(1);
        else if (!m_cutPathPltDataMap.isEmpty())
            manager->setCuttingHead(2);
    } else if (isT7() || isT8()) {
        if (!m_knifeSelectList.isEmpty()) {
            const KNIFE_INFO& front = m_knifeSelectList.first();
            // The front tool belongs to the pass just finished and is removed. It stays when its
            // first part is empty and pen packets remain, since a pen pass does not take its tool
            // from this list and the entry would be lost to a later one.
            if (!front.first.isEmpty() || m_penFrameMap.isEmpty())
                m_knifeSelectList.removeFirst();
        }
        startNextToolPass(true);
    }
    // Sent after the pass has been set up, and for a T6 as well.
    sendMakeStep(3);
}

void MakePageWindow::startNextToolPass(bool alignBlade)
{
    const Pass pass = nextPass();
    if (pass == Pass::None)
        return;
    const QString key = passKey(pass);
    const bool t8 = isT8();
    const bool pen = pass == Pass::Pen;
    const bool blade = pass == Pass::Blade;
    // Each foil size has a count map of its own; pen and blade share m_cmdCountMap, where their
    // keys keep them apart.
    const QMap<QString, int>& counts = pass == Pass::FoilMid ? m_foilMidCmdCountMap
        : pass == Pass::FoilBig                              ? m_foilBigCmdCountMap
        : pass == Pass::FoilMin                              ? m_foilMinCmdCountMap
                                                             : m_cmdCountMap;
    QMap<QString, QList<QByteArray> >* packets = passPackets(pass);
    const QList<QByteArray> list = packets->value(key);
    // Foil and pen passes are sent in any case. A blade pass needs packets and an active sending
    // state; otherwise it just updates the counters and the progress.
    const bool willSend = !blade || (!list.isEmpty() && m_bSendingData);

    if (pen)
        ++m_paintCount;
    else
        ++m_toolCount;
    m_curToolKey = key;
    {
        QMutexLocker lock(&m_dataMutex);
        // The whole pass is counted when it begins, not when it ends: passes of 40 and 60 commands
        // set the progress to 40 and then to 100.
        m_doneCmdCount += counts.value(key);
    }
    // A pen has a fixed code; the other passes take theirs from the front of the tool list, which
    // is why reenterStart() removes the used tool before calling this.
    const QString knife = pen ? QStringLiteral("cut_pen")
                              : (m_knifeSelectList.isEmpty() ? QString() : m_knifeSelectList.first().second);

    int pressure = kDefaultPressure;
    int speed = kDefaultSpeed;
    if (pen && t8)
        pressure = kT8PenPressure;
    if (blade && t8)
        pressure = kT8BladePressure;
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (willSend) {
        m_curKnifeCode = knife;
        const int field = AsciiProtocol::kMaxPressure;
        const int speedField = AsciiProtocol::kMaxSpeed;
        // The fallback values go through the same range type as the material's own, so a single
        // pair of tests further down covers both.
        BoundedValue pressureValue = boundedValue(pressure, 0, 0, 0, field);
        BoundedValue speedValue = boundedValue(speed, 0, 0, 0, speedField);
        if (pen) {
            if (!m_materInfo.supportPaintingBrushConfigList.isEmpty()) {
                // If the material lists several pen settings, the last one counts.
                const MATER_PAINTBRUSHCONFIG_INFO& setting = m_materInfo.supportPaintingBrushConfigList.last();
                // The limits come from the material, while field is the largest value the
                // machine's text command can carry.
                pressureValue = boundedValue(setting.defaultCutPressure, setting.cutPressureOffset,
                                             setting.minCutPressure, setting.maxCutPressure, field);
                speedValue = boundedValue(setting.defaultSpeed, setting.speedOffset, setting.minSpeed,
                                          setting.maxSpeed, speedField);
                reportMaterialInfo(setting, false);
            } else {
                reportMaterialInfo(MATER_PAINTBRUSHCONFIG_INFO(), false);
            }
        } else if (const MATER_KNIFECONFIG_INFO* setting = bladeSetting(m_materInfo, knife)) {
            pressureValue = boundedValue(setting->defaultCutPressure, setting->cutPressureOffset,
                                         setting->minCutPressure, setting->maxCutPressure, field);
            speedValue = boundedValue(setting->defaultSpeed, setting->speedOffset, setting->minSpeed,
                                      setting->maxSpeed, speedField);
            reportMaterialInfo(*setting, false);
        } else {
            reportMaterialInfo(MATER_KNIFECONFIG_INFO(), false);
        }
        // Out of range: the machine is told nothing of this pass.
        if (!pressureValue.ok()) {
            refuseSetting(tr("cut_settingPressure"), pressureValue);
            return;
        }
        if (!speedValue.ok()) {
            refuseSetting(tr("cut_settingSpeed"), speedValue);
            return;
        }
        pressure = int(pressureValue.value);
        speed = int(speedValue.value);
    }

    if (pen) {
        manager->setSP(pressure);
        manager->setCutSpeed(speed, kSpeedSecond);
        manager->setProgressBarValue(m_doneCmdCount);
    } else {
        // The progress is sent ahead of the test, so it moves on even when this blade pass has
        // nothing to send.
        manager->setProgressBarValue(m_doneCmdCount);
        if (!willSend)
            return;
        manager->setSP(pressure);
        manager->setCutSpeed(speed, kSpeedSecond);
        // Alignment is asked for before the base cut and the outline; other cut types go without
        // it.
        if (blade && alignBlade && (key == kBaseCut || key == kOutline))
            manager->execCommand(CMD_ALIGN_BLADE);
    }
    // The first packet of the pass goes out whatever the sending state.
    const bool sending = m_bSendingData;
    m_bSendingData = true;
    // If no packet could be sent, the former state returns, so the page does not wait for an
    // answer to a packet that never left.
    if (!sendStep(pass, key))
        m_bSendingData = sending;
}

void MakePageWindow::slot_cutNext()
{
    // The next pass uses the same entry as a start: m_bWaiting is still true within a job, so it
    // ends in reenterStart(), and the guards against a double start hold for it as well.
    slot_responseStartCut();
}

// --- declared slots no signal reaches -------------------------------------------

void MakePageWindow::slot_startCut(int total, bool bDefault)
{
    // The total is kept before the signal is emitted, so a receiver that looks at the page finds
    // the new value.
    m_cutTotal = total;
    emit sig_startCut(total, bDefault);
}

void MakePageWindow::slot_finishCut(bool state, bool bDefault)
{
    Q_UNUSED(state)
    Q_UNUSED(bDefault)
    if (m_pCutImageTimer && m_pCutImageTimer->isActive())
        m_pCutImageTimer->stop();
}

void MakePageWindow::slot_updateCutCurrRate(int value, bool bDefault)
{
    m_cutCurrRate = value;
    emit sig_updateCutCurrRate(value, bDefault);
}

void MakePageWindow::slot_showWarn(QString content, bool bDefault)
{
    Q_UNUSED(bDefault)
    MakeWarningWidgetT6* warning = openWarning(tr("cut_cutError_title"), content, 480, 176);
    // The text is shown as an ordinary warning: closeWarning() may remove it, and it does not hold
    // back a start.
    connect(warning, &MakeWarningWidgetT6::sig_I_know, warning, &QWidget::close);
}
