#include "kldeviceselection.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "devicecommon.h"
#include "devicemanager.h"
#include "devicepushbutton.h"
#include "klaccountmanager.h"
#include "kldevicemgr.h"
#include "klhttp.h"
#include "logcategories.h"
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

namespace {

constexpr int kPanelWidth = 672;
constexpr int kPanelHeight = 480;
constexpr int kContentHeight = 222;
// The panel's left and right margins together, and the least room kept
// beside the panel on each side of the picker.
constexpr int kPanelInnerMargins = 40;
constexpr int kPanelSideMargin = 24;
// A row of machine models: a server list far longer is cut here.
constexpr int kMaxButtons = 64;

const char* const kScrollStyle =
    "QScrollArea#DEVICE_SELECT_SCROLL { background: transparent; border: none; }"
    "QScrollArea#DEVICE_SELECT_SCROLL > QWidget > QWidget { background: transparent; }";

QFont pixelFont(const QFont& base, int pixels, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}

KLDeviceSelection::KLDeviceSelection(QWidget* parent)
    : QFrame(parent)
{
    DeviceViews::ensureResources();
    setObjectName(QStringLiteral("frame_Overlay"));
    buildPanel();
    centrePanel();
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { takeFocusBack(now); });
    getServerDeviceInfo();
}

KLDeviceSelection::~KLDeviceSelection()
{
    // Its children go after its own part: the focus they give up then must
    // not reach it.
    disconnect(m_focusWatch);
}

void KLDeviceSelection::buildPanel()
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("DEVICE_SELECT_FRAME"));
    m_panel->setFixedSize(kPanelWidth, kPanelHeight);
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(20, 32, 20, 32);
    panelLayout->setSpacing(32);

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setContentsMargins(0, 0, 0, 0);
    titleBlock->setSpacing(12);
    auto* logo = new QLabel(m_panel);
    logo->setFixedSize(102, 28);
    const QPixmap logoPicture = Common::Instance()->get(QStringLiteral(":/images/common/LOGO.png"));
    if (!logoPicture.isNull())
        logo->setPixmap(logoPicture.scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    titleBlock->addWidget(logo, 0, Qt::AlignHCenter);
    auto* title = new QLabel(tr("cut_choose_machine"), m_panel);
    title->setFont(pixelFont(title->font(), 20, true));
    title->setAlignment(Qt::AlignCenter);
    titleBlock->addWidget(title);
    panelLayout->addLayout(titleBlock);

    m_scrollArea = new QScrollArea(m_panel);
    m_scrollArea->setObjectName(QStringLiteral("DEVICE_SELECT_SCROLL"));
    m_contentFrame = new QFrame;
    m_contentFrame->setObjectName(QStringLiteral("DEVICE_SELECT_CONTENT_FRAME"));
    m_contentFrame->setFixedHeight(kContentHeight);
    m_rowLayout = new QHBoxLayout(m_contentFrame);
    m_rowLayout->setContentsMargins(12, 12, 12, 12);
    m_rowLayout->setSpacing(16);
    m_scrollArea->setWidget(m_contentFrame);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QString::fromLatin1(kScrollStyle));
    m_scrollArea->setFixedHeight(234);
    m_scrollArea->hide();
    panelLayout->addWidget(m_scrollArea);

    m_enterButton = new QPushButton(tr("cut_enter_ferrow"), m_panel);
    m_enterButton->setObjectName(QStringLiteral("DEVICE_SELECT_OK_BTN"));
    m_enterButton->setCursor(Qt::PointingHandCursor);
    m_enterButton->setFixedSize(168, 40);
    m_enterButton->setFont(pixelFont(m_enterButton->font(), 14));
    panelLayout->addWidget(m_enterButton, 0, Qt::AlignHCenter);
    connect(m_enterButton, &QPushButton::clicked, this, &KLDeviceSelection::select);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    connect(m_buttonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this] { m_userChose = true; });
    // a machine that connects while the picker shows is preselected
    connect(Kalvo::DeviceManager::instance(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, this,
            [this](Kalvo::KL_DEVICE_DATA, bool connected) {
                if (connected)
                    checkConnectedMachine();
            });
}

void KLDeviceSelection::checkConnectedMachine()
{
    if (m_userChose)
        return;
    Common* common = Common::Instance();
    const Kalvo::KL_DEVICE_DATA current = common->getCurrentDevice();
    if (!current.connected)
        return;
    const QString family = common->familyOfDevice(current);
    DevicePushButton* byModel = nullptr;
    DevicePushButton* byFamily = nullptr;
    for (DevicePushButton* button : buttons()) {
        if (button->name() == current.typeName && !byModel)
            byModel = button;
        else if (!byFamily && !family.isEmpty() && common->familyOfDevice(button->resolveDeviceData()) == family)
            byFamily = button;
    }
    if (DevicePushButton* chosen = byModel ? byModel : byFamily)
        chosen->setChecked(true);
}

void KLDeviceSelection::getServerDeviceInfo()
{
    emit CGlobalNotifyCenter::instance()->sig_showLoadding();
    auto* http = new KLHttp(this, true);
    // KLHttp attaches the token only for the configured service hosts.
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this,
            [this](const QString&, const QByteArray& data) { onSeriesReply(data); });
    connect(http, &KLHttp::signalHttpError, this, [this](const QString& error) {
        qCDebug(lcDevices) << "machine series list failed:" << error;
        initDeviceButtons({});
    });
    http->post(QStringLiteral("HTTP_REQUEST_SERIES_LIST_QUERY"),
               Common::Instance()->getHost() + QStringLiteral("/device/snprefix/list"), QJsonObject());
}

void KLDeviceSelection::onSeriesReply(const QByteArray& reply)
{
    QList<Kalvo::KL_DEVICE_DATA> list;
    KLDeviceMgr::parseSeriesList(reply, &list);
    // the picker fetches its pictures itself and keeps no files
    for (Kalvo::KL_DEVICE_DATA& record : list)
        record.imagePath.clear();
    initDeviceButtons(list);
}

void KLDeviceSelection::initDeviceButtons(const QList<Kalvo::KL_DEVICE_DATA>& list)
{
    auto addButton = [this](DevicePushButton* button) {
        if (m_buttonGroup->buttons().isEmpty())
            button->setChecked(true);
        m_rowLayout->addWidget(button);
        m_buttonGroup->addButton(button);
    };
    m_rowLayout->addStretch();
    if (!list.isEmpty()) {
        const int count = qMin(int(list.size()), kMaxButtons);
        for (int i = 0; i < count; ++i) {
            auto* button = new DevicePushButton(this);
            button->setDeviceData(list.at(i));
            if (m_buttonGroup->buttons().isEmpty())
                button->setChecked(true);
            m_rowLayout->addWidget(button);
            if (i != count - 1)
                m_rowLayout->addSpacing(16);
            m_buttonGroup->addButton(button);
        }
    } else {
        QList<Kalvo::KL_DEVICE_DATA> known;
        QSet<QString> models;
        for (const Kalvo::KL_DEVICE_DATA& d : Common::Instance()->getDevicesData()) {
            if (known.size() >= kMaxButtons)
                break;
            if (!DevicePushButton::isKnownSeries(d.series) || d.typeName.isNull() || models.contains(d.typeName))
                continue;
            models.insert(d.typeName);
            known << d;
        }
        if (known.isEmpty()) {
            auto* button = new DevicePushButton(this);
            button->setPixmapAndName(QStringLiteral("M916"),
                                     Common::Instance()->get(QStringLiteral(":/images/common/T8.png")));
            addButton(button);
        } else {
            for (const Kalvo::KL_DEVICE_DATA& d : qAsConst(known)) {
                auto* button = new DevicePushButton(this);
                button->setPixmapAndName(d.typeName,
                                         Common::Instance()->get(DevicePushButton::builtInPicture(d.series)));
                addButton(button);
            }
        }
    }
    m_rowLayout->addStretch();
    checkConnectedMachine();
    if (list.isEmpty())
        emit CGlobalNotifyCenter::instance()->sig_hideLoadding();
    m_panel->setFixedSize(kPanelWidth, kPanelHeight);
    updateContentSize();
    centrePanel();
}

QList<DevicePushButton*> KLDeviceSelection::buttons() const
{
    QList<DevicePushButton*> out;
    for (QAbstractButton* b : m_buttonGroup->buttons())
        out << static_cast<DevicePushButton*>(b);
    return out;
}

void KLDeviceSelection::updateContentSize()
{
    if (!m_contentFrame || !m_scrollArea || !m_rowLayout)
        return;
    m_contentFrame->adjustSize();
    const int w = m_contentFrame->sizeHint().width();
    // The panel widens to show the whole row while the picker has room;
    // only a row wider than that scrolls.
    if (m_panel) {
        const int room = qMax(kPanelWidth, width() - 2 * kPanelSideMargin);
        const int panelWidth = qBound(kPanelWidth, w + kPanelInnerMargins, room);
        if (m_panel->width() != panelWidth) {
            m_panel->setFixedSize(panelWidth, kPanelHeight);
            centrePanel();
        }
    }
    int v = m_scrollArea->viewport()->width();
    if (m_panel && (v < 1 || v < m_panel->width() - kPanelInnerMargins))
        v = qMax(0, m_panel->width() - kPanelInnerMargins);
    m_contentFrame->setFixedSize(qMax(w, v), kContentHeight);
}

void KLDeviceSelection::setContentVisible(bool visible)
{
    if (m_scrollArea)
        m_scrollArea->setVisible(visible);
    else if (m_contentFrame)
        m_contentFrame->setVisible(visible);
}

void KLDeviceSelection::centrePanel()
{
    if (m_panel)
        m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
}

void KLDeviceSelection::resizeEvent(QResizeEvent* event)
{
    centrePanel();
    updateContentSize();
    QFrame::resizeEvent(event);
}

void KLDeviceSelection::showEvent(QShowEvent* event)
{
    centrePanel();
    updateContentSize();
    QFrame::showEvent(event);
    // each showing starts on "Enter Ferrow"
    m_lastFocus = nullptr;
    focusInside();
}

bool KLDeviceSelection::isBehind(const QWidget* widget) const
{
    if (!widget || widget == this || isAncestorOf(widget) || widget->window() != window())
        return false;
    // Where the widget's branch meets the picker's, the one stacked higher is
    // in front: a message or popup raised over the picker keeps its focus.
    for (const QWidget* mine = this; const QWidget* parent = mine->parentWidget(); mine = parent) {
        if (widget == parent)
            return true;
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            if (w->parentWidget() == parent) {
                const QObjectList& stack = parent->children();
                return stack.indexOf(const_cast<QWidget*>(w)) < stack.indexOf(const_cast<QWidget*>(mine));
            }
        }
    }
    return true;
}

void KLDeviceSelection::takeFocusBack(QWidget* now)
{
    if (!isVisible() || !now)
        return;
    if (isAncestorOf(now)) {
        m_lastFocus = now;
        return;
    }
    if (isBehind(now))
        focusInside();
}

void KLDeviceSelection::focusInside()
{
    QWidget* target = m_lastFocus;
    if (!target || !target->isVisible() || !target->isEnabled())
        target = m_enterButton;
    target->setFocus(Qt::OtherFocusReason);
}

bool KLDeviceSelection::focusNextPrevChild(bool next)
{
    // Tab goes round the picker's own controls, never to what lies behind.
    QWidget* current = QApplication::focusWidget();
    if (!current || !isAncestorOf(current))
        current = this;
    QWidget* w = current;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != current);
    return true;
}

bool KLDeviceSelection::event(QEvent* event)
{
    // The window's shortcuts do not act behind the picker: its keys come here.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QFrame::event(event);
}

void KLDeviceSelection::keyPressEvent(QKeyEvent* event)
{
    // A key the focused control leaves goes no further than the picker.
    event->accept();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_enterButton->click();
}

void KLDeviceSelection::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void KLDeviceSelection::select()
{
    Kalvo::KL_DEVICE_DATA record;
    for (QAbstractButton* b : m_buttonGroup->buttons()) {
        if (b->isChecked())
            record = static_cast<DevicePushButton*>(b)->resolveDeviceData();
    }
    emit sig_selectDevice(record);
    close();
}
