// Calibration wizard: construction, the title bar, the user's navigation and the sizes.
#include "klmachinecalibration.h"

#include "calibrationresources.h"

#include "cglobalnotifycenter.h"
#include "devicemanager.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "makewarningwidgett6.h"

#include "common.h"
#include "calibrationlog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* iconButton(const QString& icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(28, 28);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none;background: transparent;"));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(28, 28));
    return button;
}

}

KLMachineCalibration::KLMachineCalibration(QWidget* parent, int kind)
    : QFrame(parent)
    , m_calibrationKind(kind)
{
    ensureCalibrationResources();
    // Sixteen steps of 0.2 in opposite directions: the letters run from -1.6 to 1.4 and the
    // numbers from 1.6 to -1.4, both with 0 at index 8. Each value is computed from whole numbers,
    // so no rounding error builds up along the row.
    for (int i = 0; i < 16; ++i) {
        m_letterOffsets << (-16 + 2 * i) / 10.0;
        m_numberOffsets << (16 - 2 * i) / 10.0;
    }
    // Index 3 is the neutral choice; lower indexes enlarge the radius and higher ones reduce it.
    const float radius[] = {0.6f, 0.4f, 0.2f, 0.0f, -0.2f, -0.4f, -0.6f};
    for (int i = 0; i < 7; ++i)
        m_radiusOffsets.insert(i, radius[i]);

    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frame_Overlay"));
    // Builds the pages from m_calibrationKind, which therefore has to be set before this call.
    initUi();

    // The first general mat wins; if the list has none, m_plate keeps its default value.
    for (const STRUCT_BASE_PLATE_DATA& plate : Common::Instance()->getBasePlateData()) {
        if (plate.plateType == QLatin1String("General")) {
            m_plate = plate;
            break;
        }
    }
    // A T7 takes the program's default paper, while other machines take the first local paper
    // named A4 and keep an empty record if there is none.
    if (Common::Instance()->currentMachineIsT7()) {
        m_paper = Common::Instance()->getDefaultPaperData();
    } else {
        for (const STRUCT_PAPER_DATA& paper : Common::Instance()->getLocalPaperData()) {
            if (paper.name == QLatin1String("A4")) {
                m_paper = paper;
                break;
            }
        }
    }
    // Done last, so device reports are connected only once the pages, the mat and the paper are in
    // place.
    connectDevice();
}

KLMachineCalibration::~KLMachineCalibration() = default;

// Meant to run once, from the constructor: these connections are not unique, so a second call
// would make every slot run twice per report. They end with the wizard, which is the receiver of
// them all.
void KLMachineCalibration::connectDevice()
{
    DeviceManager* device = DeviceManager::instance();
    using D = DeviceManager;
    using W = KLMachineCalibration;
    connect(device, &D::sig_readyPaperSuccess, this, &W::slot_readyPaperSuccess);
    connect(device, &D::sig_requestReadyCutSuccess, this, &W::slot_requestReadyCutSuccess);
    connect(device, &D::sig_requestPaperEjectionRightNowSuccess, this, &W::slot_requestPaperEjectionRightNowSuccess);
    connect(device, &D::sig_requestPaperEjectionSuccess, this, &W::slot_requestPaperEjectionSuccess);
    connect(device, &D::sig_responseStartCut, this, &W::slot_responseStartCut);
    connect(device, &D::sig_checkCuttingHead, this, &W::slot_checkCuttingHead);
    connect(device, &D::sig_setCuttingToolTypeSuccess, this, &W::slot_setCuttingToolTypeSuccess);
    connect(device, &D::sig_setCuttingToolPressureSuccess, this, &W::slot_setCuttingToolPressureSuccess);
    connect(device, &D::sig_feedPaperSwitchStatus, this, &W::slot_feedPaperSwitchStatus);
    connect(device, &D::sig_sendCuttingDataSuccess, this, &W::slot_sendCuttingDataSuccess);
    connect(device, &D::sig_cuttingStatus, this, &W::slot_cuttingStatus);
    connect(device, &D::sig_setCuttingHeadSuccess, this, &W::slot_setCuttingHeadSuccess);
    connect(device, &D::sig_feedPaperStatus, this, &W::slot_feedPaperStatus);
    connect(device, &D::sig_eccentricToolRadius, this, &W::slot_eccentricToolRadius);
    connect(device, &D::sig_cameraCalibrationSuccess, this, &W::slot_cameraCalibrationSuccess);
    connect(device, &D::sig_readCalibraStatus, this, &W::slot_readCalibraStatus);
    connect(device, &D::sig_setEccentricToolRadiusSuccess, this, &W::slot_setEccentricToolRadiusSuccess);
    connect(device, &D::sig_pauseCutting, this, &W::slot_pauseCutting);
    connect(device, &D::sig_continueCutting, this, &W::slot_continueCutting);
    connect(device, &D::sig_scanSuccess, this, &W::slot_scanSuccess);
    connect(device, &D::sig_cancelFinish, this, &W::slot_cancelFinish);
    connect(device, &D::sig_machineOffest, this, &W::slot_getMachineOffest);
    // The slot takes whole numbers, so the T7's fractional rate is cut off: 99.7 is passed on as
    // 99.
    connect(device, &D::sig_updateCutCurrRateT7, this,
            [this](float value, bool bDefault) { slot_cutCurrRate(int(value), bDefault); });
    connect(device, &D::sig_error, this, &W::slot_errorT7);
    connect(device, &D::sig_unloadFinish, this, &W::slot_uploadFinish);
    // Only the state is used; the signal's second flag is dropped.
    connect(device, &D::sig_materialChecking, this, [this](bool state, bool) { onMaterialChecking(state); });

    // Without a connection manager the wizard still gets the machine's reports but is not told of
    // connects and disconnects.
    if (KLDeviceMgr* connection = KLMainFrame::instance()->deviceMgr()) {
        connect(connection, &KLDeviceMgr::sig_connectStateChanged, this,
                [this](Kalvo::KL_DEVICE_DATA device, bool connected, bool passive) {
                    slot_connectStateChanged(device, connected, passive);
                });
        connect(connection, &KLDeviceMgr::sig_closeConnectionView, this, &W::onConnectionViewClosed);
    }
    // The wizard covers the whole main window, and the new geometry reaches an open popup through
    // resizeEvent.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize size) { setGeometry(0, 0, size.width(), size.height()); });
}

void KLMachineCalibration::initUi()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addStretch();

    m_mainFrame = new QFrame(this);
    m_mainFrame->setObjectName(QStringLiteral("CALIBRA_MAIN_FRAME"));
    m_mainFrame->setFixedSize(700, 540);
    auto* mainLayout = new QVBoxLayout(m_mainFrame);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(16);
    root->addWidget(m_mainFrame, 0, Qt::AlignCenter);
    root->addStretch();

    m_titleFrame = new QFrame(m_mainFrame);
    m_titleFrame->setObjectName(QStringLiteral("CALIBRA_TITLE_FRAME"));
    auto* titleLayout = new QHBoxLayout(m_titleFrame);
    titleLayout->setContentsMargins(24, 16, 24, 0);
    titleLayout->setSpacing(12);
    m_backButton = iconButton(QStringLiteral(":/images/machineCalibration/back.png"), m_titleFrame);
    titleLayout->addWidget(m_backButton);
    m_titleLabel = new QLabel(tr("cut_CuttingToolCal"), m_titleFrame);
    QFont titleFont;
    titleFont.setPixelSize(16);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addStretch();
    m_closeButton = iconButton(QStringLiteral(":/images/machineCalibration/close.png"), m_titleFrame);
    titleLayout->addWidget(m_closeButton);
    connect(m_backButton, &QPushButton::clicked, this, &KLMachineCalibration::slot_returnClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &KLMachineCalibration::slot_returnBtnClicked);
    mainLayout->addWidget(m_titleFrame);

    m_outerStack = new QStackedWidget(m_mainFrame);
    m_bladeStack = new QStackedWidget(m_outerStack);
    m_penStack = new QStackedWidget(m_outerStack);
    for (QStackedWidget* stack : {m_outerStack, m_bladeStack, m_penStack}) {
        stack->setObjectName(QStringLiteral("CALIBRA_STACK"));
        stack->setContentsMargins(0, 0, 0, 0);
    }
    m_outerStack->addWidget(m_bladeStack);
    m_outerStack->addWidget(m_penStack);
    mainLayout->addWidget(m_outerStack);

    // The order of these calls fixes the page numbers used throughout the class: 0 print, 1 guide,
    // 2 mat, 3 start, 4 calibrating, 5 result, then the finish page. A page added or moved here
    // also means changing completionIndex, both return slots and showExitWarnView.
    m_bladeStack->addWidget(initPrintPage());
    m_bladeStack->addWidget(m_calibrationKind == MachCal_PrintThenCut ? initKBGuidePageT7() : initKBGuidePage());
    m_bladeStack->addWidget(initKBPlatePage());
    m_bladeStack->addWidget(initKBStartPage());
    m_bladeStack->addWidget(initKBCalibratingPage());
    m_bladeStack->addWidget(initKBResultPage());
    // Print-then-cut has one more page at index 6, which moves its finish page from 6 to 7.
    if (m_calibrationKind == MachCal_PrintThenCut)
        m_bladeStack->addWidget(initKBCheckResultPage());
    m_bladeStack->addWidget(initKBFinishPage());
    // The pen pages are numbered on their own: 0 guide, 1 mat, 2 calibrating, 3 finish.
    m_penStack->addWidget(initPCGuidePage());
    m_penStack->addWidget(initPCPlatePage());
    m_penStack->addWidget(initPCCalibratingPage());
    m_penStack->addWidget(initPCFinishPage());
    // Connected after the pages are added, because the first addWidget on an empty stack already
    // reports a page change.
    connect(m_bladeStack, &QStackedWidget::currentChanged, this, &KLMachineCalibration::onBladeStackChanged);

    // A child of the card outside its layout, so it takes no room among the pages;
    // showCheckingOverlay gives it its size.
    m_checkingOverlay = new QFrame(m_mainFrame);
    m_checkingOverlay->setStyleSheet(QStringLiteral("background:rgba(0,0,0,50);border:none; border-radius: 16px;"));
    auto* overlayLayout = new QVBoxLayout(m_checkingOverlay);
    auto* card = new QFrame(m_checkingOverlay);
    card->setFixedHeight(120);
    card->setStyleSheet(QStringLiteral("QFrame{border-radius: 12px;background-color: rgba(0, 0, 0, 204);border:none}"));
    auto* cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(20, 0, 20, 0);
    cardLayout->setSpacing(8);
    cardLayout->addStretch();
    auto* animation = new QLabel(card);
    animation->setFixedSize(60, 60);
    animation->setStyleSheet(QStringLiteral("QLabel{border:none;background: transparent;}"));
    auto* movie = new QMovie(QStringLiteral(":/images/calication/loadinggif.gif"), QByteArray(), animation);
    movie->setScaledSize(QSize(60, 60));
    // The speed is a percentage, so the animation plays at three times its normal rate.
    movie->setSpeed(300);
    animation->setMovie(movie);
    movie->start();
    cardLayout->addWidget(animation);
    auto* text = new QLabel(tr("cut_CheckMat"), card);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("QLabel{font-size:14px;border:none; background: transparent;color: #FFFFFF;}"));
    cardLayout->addWidget(text);
    cardLayout->addStretch();
    overlayLayout->addWidget(card, 0, Qt::AlignCenter);
    m_checkingOverlay->hide();
}

void KLMachineCalibration::setTitleByType(int kind)
{
    // Only the kind, the title and the current page change. The stacks keep the pages initUi built
    // for the constructor's kind, which decided whether the extra check page exists.
    m_calibrationKind = kind;
    // Set here as well as in onBladeStackChanged, because going to page 0 when it is already
    // current reports no change and would leave a smaller card as it was.
    m_mainFrame->setFixedSize(700, 540);
    switch (kind) {
    case MachCal_Blade:
        m_outerStack->setCurrentIndex(0);
        m_bladeStack->setCurrentIndex(0);
        m_titleLabel->setText(tr("cut_CuttingToolCal"));
        drawPcImage();
        break;
    case MachCal_PenCamera:
        m_outerStack->setCurrentIndex(1);
        m_penStack->setCurrentIndex(0);
        m_titleLabel->setText(tr("cut_CutAfterPrintCal"));
        break;
    case MachCal_PrintThenCut:
        m_outerStack->setCurrentIndex(0);
        m_bladeStack->setCurrentIndex(0);
        m_titleLabel->setText(tr("cut_CutAfterPrintCal"));
        drawPcImage();
        break;
    default:
        break;
    }
    update();
}

void KLMachineCalibration::setDeviceData(Kalvo::KL_DEVICE_DATA device)
{
    m_deviceData = device;
}

void KLMachineCalibration::showCheckingOverlay()
{
    // The card's height can differ between pages and windows, so the overlay is measured anew on
    // each showing, and raised above the page it covers.
    m_checkingOverlay->setGeometry(m_mainFrame->rect());
    m_checkingOverlay->show();
    m_checkingOverlay->raise();
}

void KLMachineCalibration::hideCheckingOverlay()
{
    m_checkingOverlay->hide();
}

QWidget* KLMachineCalibration::popupHost() const
{
    // Popups go into the main window's content frame, so their mask covers more than the wizard.
    // Without a main window the parent is used, and failing that the wizard itself, where the cast
    // is needed because this method is const.
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        return window->contentFrame();
    return parentWidget() ? parentWidget() : const_cast<KLMachineCalibration*>(this);
}

QWidget* KLMachineCalibration::windowHost() const
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        return window;
    return popupHost();
}

KLCalibraWarningWidget* KLMachineCalibration::raisePopup(QWidget* host, const QString& title, const QString& content,
                                                         const QString& firstButton, int minWidth, int minHeight)
{
    // The popup is already visible when it is returned; callers then add a second button and
    // connect to its signals. An empty content leaves the text label hidden. The popup is
    // remembered so that closeCurrentPopup and resizeEvent can reach it.
    auto* popup = new KLCalibraWarningWidget(host);
    popup->setFixedSize(host->size());
    popup->setContentMinimumSize(minWidth, minHeight);
    popup->setTitle(title);
    if (!content.isEmpty())
        popup->setContent(content);
    popup->setFirstButtonText(firstButton);
    popup->setGeometry(0, 0, host->width(), host->height());
    popup->show();
    popup->raise();
    m_currentPopup = popup;
    return popup;
}

void KLMachineCalibration::closeCurrentPopup()
{
    if (m_currentPopup && m_currentPopup->isVisible())
        m_currentPopup->close();
}

void KLMachineCalibration::setTitleVisible(bool visible)
{
    m_titleFrame->setVisible(visible);
}

int KLMachineCalibration::completionIndex() const
{
    // Must equal the finish page's index in the blade stack: 7 with the check page in front of it,
    // 6 without. The pen stack does not use this value.
    return m_calibrationKind == MachCal_PrintThenCut ? 7 : 6;
}

QString KLMachineCalibration::expectedSeries() const
{
    switch (m_calibrationKind) {
    case MachCal_Blade:
    case MachCal_PenCamera:
        return QStringLiteral("Crafter Notch Plus");
    case MachCal_PrintThenCut:
        return QStringLiteral("Nova Notch Max");
    default:
        // An unknown kind expects no series and yields an empty string.
        return {};
    }
}

bool KLMachineCalibration::currentConnected() const
{
    return Common::Instance()->getCurrentDevice().connected;
}

void KLMachineCalibration::onBladeStackChanged(int index)
{
    Q_UNUSED(index)
    // Every page, the completion too, in the wizard's one card size, capped
    // by a lower wizard.
    const int cardHeight = height() > 0 && height() < 540 ? height() : 540;
    m_mainFrame->setFixedSize(700, cardHeight);
}

void KLMachineCalibration::resetPrintPage()
{
    m_printButton->setText(tr("cut_send"));
    m_printDescLabel->setText(tr("cut_print_send"));
    // With the flag cleared, the next click on the print button prints again instead of moving on.
    m_printed = false;
}

void KLMachineCalibration::ejectSheet()
{
    // The T6 has a request of its own for this and the T7 takes a plain command; for any other
    // machine nothing is sent.
    if (Common::Instance()->currentMachineIsT6())
        DeviceManager::instance()->requestPaperEjectionRightNow();
    else if (Common::Instance()->currentMachineIsT7())
        DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
}

void KLMachineCalibration::slot_returnClicked()
{
    const int page = m_bladeStack->currentIndex();
    switch (m_calibrationKind) {
    case MachCal_Blade:
        // From page 2 on, back goes one page down, for example from 3 to 2. Pages 0 and 1 both
        // leave for the settings view.
        if (page > 1)
            m_bladeStack->setCurrentIndex(page - 1);
        else
            emit sig_returnSettingView();
        break;
    case MachCal_PenCamera:
        if (m_penStack->currentIndex() > 0)
            m_penStack->setCurrentIndex(m_penStack->currentIndex() - 1);
        else
            emit sig_returnSettingView();
        break;
    case MachCal_PrintThenCut:
        switch (page) {
        case 0:
            emit sig_returnSettingView();
            break;
        case 1:
            m_bladeStack->setCurrentIndex(0);
            break;
        case 2:
            // The mat is loaded for page 2, so it is sent out before the guide page comes back.
            DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
            m_bladeStack->setCurrentIndex(1);
            break;
        // Once the start page is reached, going back means giving up the run, so the user is asked
        // first. Pages 4 and 7, calibrating and finish, fall to the default and ignore the button.
        case 3:
        case 5:
        case 6:
            showExitWarnView();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void KLMachineCalibration::slot_returnBtnClicked()
{
    const int page = m_bladeStack->currentIndex();
    switch (m_calibrationKind) {
    case MachCal_Blade:
        if (page == 0) {
            emit sig_returnSettingView();
        } else if (page == 1) {
            // The print page goes back to its first state before the question appears, so it is
            // reset even if the user then chooses to stay.
            resetPrintPage();
            // The close button asks from pages 1, 2, 3 and 5; on page 4, while calibrating, and on
            // the finish page it does nothing for this kind.
            showExitWarnView();
        } else if (page == 2 || page == 3 || page == 5) {
            showExitWarnView();
        }
        break;
    case MachCal_PenCamera:
        // Page 0 passes through here too, but showExitWarnView leaves from it without asking. The
        // calibrating and finish pages ignore the button.
        if (m_penStack->currentIndex() <= 1)
            showExitWarnView();
        break;
    case MachCal_PrintThenCut:
        // Called from every page, including the calibrating one; showExitWarnView itself decides
        // where no question is needed.
        showExitWarnView();
        break;
    default:
        break;
    }
}

void KLMachineCalibration::showExitWarnView()
{
    if (m_calibrationKind == MachCal_PenCamera) {
        const int page = m_penStack->currentIndex();
        // On the guide and finish pages no run would be lost, so the wizard leaves at once and
        // puts the stack back to its first page for the next use.
        if (page == 0 || page == 3) {
            emit sig_returnSettingView();
            m_penStack->setCurrentIndex(0);
            return;
        }
    } else if (m_calibrationKind == MachCal_Blade || m_calibrationKind == MachCal_PrintThenCut) {
        // A finished calibration leaves through sig_exitCalibra, while leaving from the first page
        // below goes back to the settings view.
        if (m_bladeStack->currentIndex() == completionIndex()) {
            emit sig_exitCalibra();
            return;
        }
        if (m_bladeStack->currentIndex() == 0) {
            emit sig_returnSettingView();
            return;
        }
    }
    // The first button offers to go on calibrating, so its signal is not connected and pressing it
    // merely closes the popup. The cross and Escape have the same effect.
    KLCalibraWarningWidget* popup = raisePopup(popupHost(), tr("cut_Warm_Hint"), tr("cut_material_error_card"),
                                               tr("cut_calibration"), 480, 152);
    popup->setSecondButtonText(tr("cut_exit"));
    // Only the second button leaves, and it also sends out the sheet still in the machine. The
    // ejection works through the shared device manager and needs nothing from the wizard's own
    // pages.
    connect(popup, &KLCalibraWarningWidget::sig_cancel, this, [this] {
        emit sig_returnSettingView();
        ejectSheet();
    });
}

void KLMachineCalibration::slot_sendPrintBtnClicked()
{
    // One button, two roles: until onPrintFinished has reported success it prints, and after that
    // it leads to the guide page.
    if (!m_printed) {
        showPrint();
        return;
    }
    setTitleVisible(true);
    m_bladeStack->setCurrentIndex(1);
}

void KLMachineCalibration::slot_printedBtnClicked()
{
    // For a user who already has a sheet: printing is skipped, and an offset picked in an earlier
    // round no longer counts as chosen.
    m_offsetChosen = false;
    setTitleVisible(true);
    m_bladeStack->setCurrentIndex(1);
}

void KLMachineCalibration::onPrintFinished(bool success)
{
    // A failed or cancelled print changes nothing, so the button still prints on the next click.
    if (!success) {
        qCInfo(lcCalibration) << "the calibration sheet was not printed";
        return;
    }
    m_printed = true;
    m_printButton->setText(tr("cut_Next"));
    if (m_calibrationKind == MachCal_PrintThenCut) {
        // The two buttons swap roles here: the print button now moves on and the other one prints
        // again. Its earlier click connections to the wizard must go first, or one click would
        // both print and turn the page. This also keeps repeated prints from stacking up
        // connections.
        disconnect(m_printedButton, &QPushButton::clicked, this, nullptr);
        m_printedButton->setText(tr("cut_send"));
        connect(m_printedButton, &QPushButton::clicked, this, &KLMachineCalibration::showPrint);
        const QPixmap preview(QStringLiteral(":/images/machineCalibration/T7_calibrapreview.png"));
        m_printImageLabel->setPixmap(
            preview.scaled(m_printImageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    m_printDescLabel->setText(tr("cut_click_next"));
}

void KLMachineCalibration::slot_KBReCalibraBtnClicked()
{
    // m_printed is not cleared here, so after a successful print the user can go straight on from
    // page 0 with the sheet at hand.
    setTitleVisible(true);
    m_bladeStack->setCurrentIndex(0);
}

void KLMachineCalibration::slot_KBFinishBtnClicked()
{
    clearToPrint();
    emit sig_exitCalibra();
}

void KLMachineCalibration::slot_PCReCalibraBtnClicked()
{
    setTitleVisible(true);
    m_penStack->setCurrentIndex(0);
}

void KLMachineCalibration::slot_PCFinishBtnClicked()
{
    setTitleVisible(true);
    // Rewound before leaving, so a wizard that is shown again starts at the guide page.
    m_penStack->setCurrentIndex(0);
    // Asked for on every machine type, in contrast to ejectSheet, which picks the command by
    // model.
    DeviceManager::instance()->requestPaperEjection();
    emit sig_exitCalibra();
}

void KLMachineCalibration::paintEvent(QPaintEvent* event)
{
    // The base class is left out on purpose here as far as drawing goes: QFrame's own frame
    // painting does not run for the wizard.
    Q_UNUSED(event);
}

void KLMachineCalibration::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The popup is a child of its host, not of the wizard, so it does not follow the wizard's
    // layout and has to be resized by hand. The fixed size is changed before the geometry, because
    // the old one would hold the popup at its former size.
    if (m_currentPopup) {
        const QWidget* host = popupHost();
        m_currentPopup->setFixedSize(host->size());
        m_currentPopup->setGeometry(0, 0, host->width(), host->height());
    }
}

void KLMachineCalibration::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // onBladeStackChanged runs only on page changes, so the first showing needs its own check: a
    // wizard 480 pixels high gets a 700 x 480 card.
    if (height() < m_mainFrame->height())
        m_mainFrame->setFixedSize(700, height());
}

void KLMachineCalibration::closeEvent(QCloseEvent* event)
{
    QFrame::closeEvent(event);
    // Read after the base class has handled the event, since an ignored event means the wizard
    // stays open. Qt deletes a closed widget later, from the event loop, so the flag can still be
    // read by code running in between.
    m_closed = event->isAccepted();
}
