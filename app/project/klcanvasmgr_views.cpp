// The canvas manager's views over the main window: the mat setting, big
// image and calibration host on one QML root, the loading overlay, the
// cannot-process warning and the Make button's tooltip.
#include "klcanvasmgr.h"
#include "klsubwinmanager.h"

#include "klcanvascommon.h"
#include "klmaketooltips.h"
#include "overlayparts.h"
#include "padsettingresources.h"

#include "cshadowmaskwidget.h"
#include "klbeginner.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klwarningwidget.h"
#include "qmlhostwidget.h"
#include "view_mainwindow.h"
#include "widgetresources.h"

#include "common.h"
#include "jsonparseresult.h"
#include "klconfigmanager.h"
#include "maskbinder.h"
#include "maskhelper.h"
#include "maskwidget.h"
#include "logcategories.h"

#include <QQmlContext>
#include <QQuickWidget>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QJsonObject>
#include <QLabel>
#include <QQuickItem>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QUrl kCommonItemUrl(QStringLiteral("qrc:/ui/qml/PadSetting/CommonItem.qml"));
// Sizes the mat setting JSON may give; anything outside counts as 0.
constexpr double kMaxViewSide = 16384;

KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

// The make page's machine signals are taken away while the alignment or
// calibration uses the machine and given back afterwards.
void linkMakePageToDevice(bool link)
{
    if (KLMainWindow* window = mainWindow()) {
        window->connectMakePagePaper(link);
        window->connectMakePageDevice(link);
    }
}

// The calibration bridge goes back to its start when a view that used it closes.
void resetCalibrationBridge()
{
    klSubWinManager::instance()->resetCalibrationBridge();
}

int viewSide(const QJsonObject& object, const QString& key)
{
    const double value = object.value(key).toDouble(0);
    if (!std::isfinite(value) || value < 0 || value > kMaxViewSide)
        return 0;
    return static_cast<int>(value);
}

struct PadSettingStart
{
    bool hasPrint = false;
    int width = 0;
    int height = 0;
};

PadSettingStart readPadSettingJson(const QString& json)
{
    const QJsonObject object = parseJsonObject(json).object;
    PadSettingStart start;
    start.hasPrint = object.value(QStringLiteral("hasprint")).toBool(false);
    start.width = viewSide(object, QStringLiteral("width"));
    start.height = viewSide(object, QStringLiteral("height"));
    return start;
}

bool invokeWithText(QQuickItem* root, const char* function, const QVariant& argument)
{
    return QMetaObject::invokeMethod(root, function, Qt::QueuedConnection, Q_ARG(QVariant, argument));
}

}

// --- loading overlay -------------------------------------------------------------------------

QWidget* KLCanvasMgr::loadingWidget() const
{
    return m_loadingWidget.data();
}

QWidget* KLCanvasMgr::loadingMask() const
{
    return m_loadingMask.data();
}

void KLCanvasMgr::createLoadingWidget()
{
    KLMainWindow* window = mainWindow();
    if (m_loadingWidget || !window)
        return;
    ensureWidgetResources();
    auto* overlay = new CShadowMaskWidget(window->contentFrame());
    overlay->setStyleSheet(QStringLiteral("QWidget{background-color: none;border:none;}"));
    auto* overlayLayout = new QVBoxLayout(overlay);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    overlay->setFixedSize(116, 120);

    auto* box = new QFrame(overlay);
    box->setStyleSheet(
        QStringLiteral("QFrame{background-color: rgba(0, 0, 0, 0.8);border:none;border-radius:16px;}"));
    box->setFixedSize(116, 120);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(0);
    boxLayout->addStretch();

    QLabel* animation = makeOverlayAnimation(box, QStringLiteral(":/images/machineCalibration/calibraing.gif"), 60);
    animation->setObjectName(QStringLiteral("loadingAnimation"));
    boxLayout->addWidget(animation, 0, Qt::AlignCenter);
    QLabel* text = makeOverlayText(box, tr("cut_Loading"));
    text->setObjectName(QStringLiteral("loadingText"));
    boxLayout->addWidget(text);
    boxLayout->addStretch();

    overlayLayout->addWidget(box);
    overlay->hide();
    m_loadingWidget = overlay;
}

void KLCanvasMgr::slot_showLoading()
{
    KLMainWindow* window = mainWindow();
    if (!window)
        return;
    createLoadingWidget();
    m_loadingWidget->setProperty("subViewType", QStringLiteral("canvas"));
    if (m_loadingMask) {
        m_loadingMask->raise();
        m_loadingWidget->raise();
    } else {
        QWidget* frame = window->contentFrame();
        m_loadingMask = Kalvo::MaskHelper::showWithMaskLayout(frame, m_loadingWidget);
        if (m_loadingMask)
            m_loadingMask->setGeometry(0, 0, frame->width(), frame->height());
    }
    m_loadingWidget->show();
}

void KLCanvasMgr::slot_hideLoading()
{
    if (m_loadingWidget) {
        qCDebug(lcProject) << "hideloadding" << m_loadingWidget->isVisible() << m_loadingWidget->size();
        if (KLMainWindow* window = mainWindow())
            window->hidePopupWithMask(m_loadingWidget);
        else
            m_loadingWidget->hide();
        // The hidden mask closes, and deletes itself, one turn later. The
        // overlay leaves it now, so that it is kept for the next show and a
        // show in between gets a mask of its own instead of the closing one.
        if (m_loadingMask) {
            delete Kalvo::MaskBinder::from(m_loadingWidget);
            // the kit finds a popup's binder through this property: no stale pointer may stay
            m_loadingWidget->setProperty("_mask_binder_", QVariant::fromValue<QObject*>(nullptr));
            m_loadingWidget->setParent(m_loadingMask->parentWidget());
            m_loadingWidget->hide();
            m_loadingMask.clear();
        }
    }
    if (QWidget* langMask = langUpdateMask()) {
        qCDebug(lcProject) << "hideloadding2" << langMask->isVisible() << langMask->size();
        langMask->hide();
    }
}

void KLCanvasMgr::slot_hideSettingLoading()
{
    if (m_loadingWidget) {
        qCDebug(lcProject) << "hideloadding" << m_loadingWidget->isVisible() << m_loadingWidget->size();
        m_loadingWidget->hide();
    }
    if (QWidget* langMask = langUpdateMask()) {
        qCDebug(lcProject) << "hideloadding2" << langMask->isVisible() << langMask->size();
        langMask->hide();
    }
}

void KLCanvasMgr::slot_hideCanvasView()
{
    if (KLMainWindow* window = mainWindow())
        window->titlerbarClick(0);
}

// --- warning and project name ------------------------------------------------------------------

void KLCanvasMgr::showNotDealTip(QString content)
{
    KLMainWindow* window = mainWindow();
    if (!window)
        return;
    QWidget* area = window->contentFrame();
    auto* warning = new KLWarningWidget(area);
    warning->resize(area->size());
    warning->setContentSize(538, 173);
    warning->setTitle(tr("cut_NotDeal"));
    warning->setContent(content);
    warning->setGeometry(0, 0, warning->width(), warning->height());
    warning->show();
    warning->raise();
}

void KLCanvasMgr::pushProjectName()
{
    KLMainFrame::instance()->setProjectName(m_projectName);
}

// --- Make tooltip ----------------------------------------------------------------------------------

KLMakeToolTips* KLCanvasMgr::makeToolTips() const
{
    return m_makeToolTips.data();
}

void KLCanvasMgr::setMakeToolTipDelays(int showMs, int hideMs, int leaveMs)
{
    m_toolTipShowMs = qMax(0, showMs);
    m_toolTipHideMs = qMax(0, hideMs);
    m_toolTipLeaveMs = qMax(0, leaveMs);
}

void KLCanvasMgr::showMakeToolTips(const QString& event)
{
    if (m_makeToolTips && m_makeToolTips->isHovering())
        return;
    if (event != QLatin1String("mouseEnter")) {
        m_bToolTipHidden = true;
        if (m_makeToolTips)
            m_makeToolTips->closeLater(event == QLatin1String("mouseLeave") ? m_toolTipHideMs : 0);
        return;
    }
    m_bToolTipHidden = false;
    if (m_makeToolTips && m_makeToolTips->isClosing())
        delete m_makeToolTips.data();
    KLMainWindow* window = mainWindow();
    if (m_makeToolTips || !window)
        return;
    ensurePadSettingResources();
    QWidget* parent = window->getViewMainWindow();
    auto* tip = new KLMakeToolTips(parent ? parent : static_cast<QWidget*>(window));
    tip->setLeaveCloseDelay(m_toolTipLeaveMs);
    const QRect frame = window->geometry();
    tip->move(frame.x() + frame.width() - tip->width() - 34, frame.y() + 73);
    m_makeToolTips = tip;
    QTimer::singleShot(m_toolTipShowMs, this, [this] {
        if (m_makeToolTips && !m_bToolTipHidden)
            m_makeToolTips->show();
    });
}

// --- mat setting, big image and calibration views ---------------------------------------------------

KLQuickWidget* KLCanvasMgr::padSettingWidget() const
{
    return m_padSettingWidget.data();
}

void KLCanvasMgr::slot_showPadSetting(QString json)
{
    KLMainWindow* window = mainWindow();
    if (!window)
        return;
    if (!m_padSettingWidget) {
        ensurePadSettingResources();
        m_bAlignSetShown = false;
        auto* host = new KLQuickWidget(window->contentFrame(), !Common::Instance()->getGuideing(), false);
        m_padSettingWidget = host;
        m_padSettingHost = host;
        m_padSettingRole = PadSettingRole::Mat;
        host->installEventFilter(this);
        // whether this host showed the alignment step, for its own end
        const QSharedPointer<bool> alignShown = QSharedPointer<bool>::create(false);
        connect(host, &KLQuickWidget::statusChanged, this, [this, host, json, alignShown](QQuickWidget::Status status) {
            if (status == QQuickWidget::Ready)
                startPadSetting(host, json, alignShown);
        });
        connect(host, &QObject::destroyed, this, [this, alignShown](QObject* gone) {
            // no view is left: none is a preview (slot_showBigImg may have flagged this one)
            if (m_padSettingWidget.isNull() || m_padSettingHost == gone)
                m_bBigImage = false;
            if (m_padSettingHost == gone)
                m_padSettingHost = nullptr;
            if (!*alignShown)
                return;
            linkMakePageToDevice(true);
            resetCalibrationBridge();
            Common::Instance()->setCalibrate(false);
        });
        host->setSource(kCommonItemUrl);
    } else if (m_padSettingRole == PadSettingRole::Mat) {
        // An open mat view shows the mats of the newest request.
        reloadPadSetting(json);
    }
    m_padSettingWidget->setGeometry(0, 0, window->width(), window->height());
    m_padSettingWidget->show();
    m_padSettingWidget->activateWindow();
}

void KLCanvasMgr::startPadSetting(KLQuickWidget* host, const QString& json, const QSharedPointer<bool>& alignShown)
{
    QQuickItem* root = host->rootObject();
    if (!root) {
        qCWarning(lcProject) << "rootObject null";
        return;
    }
    const PadSettingStart start = readPadSettingJson(json);
    bool invoked = false;
    if (Kalvo::KLConfigManager::instance()->isPrinterThenCut() && start.hasPrint
        && Common::Instance()->currentMachineIsT8()) {
        m_bAlignSetShown = true;
        *alignShown = true;
        linkMakePageToDevice(false);
        invoked = invokeWithText(root, "showAlignSet", json);
        KLMainFrame::instance()->reportEvent(
            QStringLiteral("PopupDisplay"), QJsonObject(),
            QJsonObject{{QStringLiteral("element_type"), QStringLiteral("popup")},
                        {QStringLiteral("element_name"), QStringLiteral("counter_support") + QChar(0x200B)},
                        {QStringLiteral("element_title"), QStringLiteral("对位辅助")}});
    } else {
        invoked = invokeWithText(root, "onReload", json);
    }
    getPadingPosition(start.width, start.height);
    if (invoked) {
        connect(root, SIGNAL(closePadSettingWidget()), this, SLOT(slot_closePadSettingWidget()));
        connect(root, SIGNAL(skipAlign()), this, SLOT(slot_skipAlign()));
        connect(root, SIGNAL(confirmed(int, bool)), this, SLOT(slot_padSettingConfirmed(int, bool)));
    }
}

void KLCanvasMgr::reloadPadSetting(const QString& json)
{
    if (QQuickItem* root = m_padSettingWidget ? m_padSettingWidget->rootObject() : nullptr)
        invokeWithText(root, "onReload", json);
}

void KLCanvasMgr::slot_showBigImg()
{
    m_bBigImage = true;
    KLMainWindow* window = mainWindow();
    if (!window)
        return;
    QWidget* frame = window->contentFrame();
    if (!m_padSettingWidget) {
        ensurePadSettingResources();
        auto* host = new KLQuickWidget(frame, true, true);
        host->setCloseOnOutsideClick(true);
        m_padSettingWidget = host;
        m_padSettingHost = host;
        m_padSettingRole = PadSettingRole::BigImage;
        connect(host, &KLQuickWidget::statusChanged, this, [this, host](QQuickWidget::Status status) {
            if (status == QQuickWidget::Ready)
                startBigImage(host);
        });
        connect(host, &QObject::destroyed, this, [this](QObject* gone) {
            // a view opened since then is not the closed preview
            if (!m_padSettingWidget.isNull() && m_padSettingHost != gone)
                return;
            m_padSettingWidget.clear();
            m_padSettingHost = nullptr;
            m_bBigImage = false;
        });
        host->setSource(kCommonItemUrl);
    }
    m_padSettingWidget->setGeometry(0, 0, frame->width(), frame->height());
    m_padSettingWidget->show();
    m_padSettingWidget->activateWindow();
}

void KLCanvasMgr::startBigImage(KLQuickWidget* host)
{
    QQuickItem* root = host->rootObject();
    if (!root) {
        qCWarning(lcProject) << "rootObject null";
        return;
    }
    if (!QMetaObject::invokeMethod(root, "showBigImage", Qt::QueuedConnection))
        return;
    connect(this, &KLCanvasMgr::sig_updateCutImage, root,
            [root](QString imgSrc) { invokeWithText(root, "updateBigImage", imgSrc); });
}

void KLCanvasMgr::slot_showCail()
{
    KLQuickWidget* host = m_padSettingWidget.data();
    QQuickItem* root = host ? host->rootObject() : nullptr;
    if (!root)
        return;
    klSubWinManager* subWindows = klSubWinManager::instance();
    host->quickView()->rootContext()->setContextProperty(QStringLiteral("CailBridge"), subWindows->caliBridge());
    subWindows->setCalibrationPlateSize(Common::Instance()->getDefaultPlateData());
    linkMakePageToDevice(false);
    Common::Instance()->setCalibrate(true);
    // Once per view: its end gives the machine back to the make page.
    if (!host->property("calibrationShown").toBool()) {
        host->setProperty("calibrationShown", true);
        connect(host, &QObject::destroyed, this, [] {
            linkMakePageToDevice(true);
            resetCalibrationBridge();
            Common::Instance()->setCalibrate(false);
        });
    }
    QMetaObject::invokeMethod(root, "showCail", Q_ARG(QVariant, true));
}

void KLCanvasMgr::slot_closePadSettingWidget()
{
    if (!m_padSettingWidget)
        return;
    m_padSettingWidget->deleteLater();
    m_padSettingWidget.clear();
}

void KLCanvasMgr::slot_centerInPadSettingWidget(int width, int height)
{
    KLMainWindow* window = mainWindow();
    if (!m_padSettingWidget || !window)
        return;
    QWidget* frame = window->contentFrame();
    if (Common::Instance()->getGuideing()) {
        m_padSettingWidget->setGeometry(qMax(0, (frame->width() - width) / 2), qMax(0, (frame->height() - height) / 2),
                                        width, height);
    } else {
        m_padSettingWidget->setGeometry(0, 0, frame->width(), frame->height());
    }
    m_padSettingWidget->show();
    m_padSettingWidget->activateWindow();
}

void KLCanvasMgr::slot_skipAlign()
{
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(0);
}

void KLCanvasMgr::slot_padSettingConfirmed(int index, bool defalult)
{
    // The canvas loader takes the chosen mat on to making.
    KLMainWindow* window = mainWindow();
    if (KLCanvasCommon* loader = window ? window->canvasCommon() : nullptr)
        loader->slot_nextMaterialSet(index, defalult);
}

void KLCanvasMgr::getPadingPosition(int width, int height)
{
    QPointer<KLCanvasMgr> self(this);
    QTimer::singleShot(0, this, [self, width, height] {
        KLMainWindow* window = mainWindow();
        if (!self || !self->m_padSettingWidget || !window)
            return;
        QQuickItem* root = self->m_padSettingWidget->rootObject();
        if (!root)
            return;
        const QPoint origin(qMax(0, (window->width() - width) / 2), qMax(0, (window->height() - height) / 2));
        auto rectOf = [&origin](QQuickItem* item) {
            const QPoint scene = item->mapToScene(QPointF(0, 0)).toPoint();
            return QRect(origin + scene - QPoint(5, 5),
                         QSize(static_cast<int>(item->width() + 10), static_cast<int>(item->height() + 10)));
        };
        if (auto* current = qobject_cast<QQuickItem*>(root->property("currentItem").value<QObject*>()))
            emit self->sig_getMakeBtnPosition(Kalvo::SKIP_CURRENT_MAT_ITEM, rectOf(current));
        if (auto* ok = qobject_cast<QQuickItem*>(root->property("oktn").value<QObject*>())) {
            emit self->sig_getMakeBtnPosition(Kalvo::SKIP_MAT_CONFIRM, rectOf(ok));
            Kalvo::KLBeginner* guide = Kalvo::KLBeginner::instance();
            guide->skip();
            guide->raise();
        }
    });
}

bool KLCanvasMgr::eventFilter(QObject* watched, QEvent* event)
{
    // While the big image is up, a mat view that shows itself goes again.
    if (event->type() == QEvent::Show && m_bBigImage && watched == m_padSettingWidget.data()) {
        QPointer<QObject> host(watched);
        QTimer::singleShot(0, this, [this, host] {
            if (host && host == m_padSettingWidget.data())
                slot_closePadSettingWidget();
        });
    }
    return QObject::eventFilter(watched, event);
}
