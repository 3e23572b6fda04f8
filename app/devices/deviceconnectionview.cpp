// The device connection page: construction, the panes' pages and heights,
// the searching tips, keys, help links and usage events.
#include "deviceconnectionview.h"
#include "kluserinfoviewmgr.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "deviceconnectionview_ui.h"
#include "devicelistview.h"
#include "devicemanager.h"
#include "devicestatustipsview.h"
#include "klconfigmanager.h"
#include "kllogmanager.h"
#include "klmainframe.h"
#include "kltoast.h"
#include "kltrack.h"
#include "logcategories.h"
#include "propertiesnode.h"
#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One per process: the first page view of any instance carries 1.
bool g_firstTime = true;

// The link's target is a mere token: a click raises linkActivated, and the slots for it ignore the
// string and choose the action themselves. %1 takes the lead-in words, %2 the clickable ones.
const char* const kContactText =
    "<html><head/><body><p style=\"font-size: 14px; color: #171717;\">%1<a href='link1' style='color: #23D0D8; "
    "text-decoration: none;'>%2</a></p></body></html>";
const char* const kHelpText =
    "<html><head/><body><a href='link1' style='color: #1A89FF; text-decoration: none;'>%1</a></body></html>";

}

// Takes its starting state from the framework's current device, so a page made while a machine is
// linked begins as CONNECTION_SUCCESS. initView leaves the value labels empty; initConnectionStats
// pushes this state into both panes.
DeviceConnectionView::DeviceConnectionView(QWidget* parent, Kalvo::KLDeviceManagerBase* manager)
    : QWidget(parent)
    , ui(new Ui::DeviceConnectionView)
    , m_manager(manager ? manager : Kalvo::DeviceManager::instance())
{
    // The pictures are registered first because the code below loads them by resource path.
    DeviceViews::ensureResources();
    ui->setupUi(this);
    m_chosenDevice = Common::Instance()->getCurrentDevice();
    m_connectionStatus = m_chosenDevice.connected ? CONNECTION_SUCCESS : CONNECTION_FAIL;
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    initView();
    bindDeviceManager();
    ui->btnClose->setVisible(!Common::Instance()->getGuideing());
    ui->labDevicePic->setAlignment(Qt::AlignCenter);
    ui->labDevicePic->setPixmap(Common::Instance()
                                    ->get(QStringLiteral(":/images/connectpage/device_icon.png"))
                                    .scaled(ui->labDevicePic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The page is the context object, so Qt drops this connection with the page and the lambda
    // can't run on a destroyed one.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize) { centerOnParent(); });
}

DeviceConnectionView::~DeviceConnectionView()
{
    // The ui holder has no QObject parent and must be freed by hand; the movie and the tips timer
    // are children of the page and go with it.
    delete ui;
}

void DeviceConnectionView::initView()
{
    for (QHBoxLayout* row : {ui->hboxSearchPowerOnDevice, ui->hboxSearchUSBConnection, ui->hboxSearchPowerOnBth,
                             ui->hboxSearchDeviceNearby, ui->hboxSearchSystemRight, ui->hboxUSBFailedPowerOn,
                             ui->hboxUSBFailedConnection, ui->hboxBtnFailedPowerOn, ui->hboxBtnFailedTurnOn,
                             ui->hboxBtnFailedNearby, ui->hboxBtnFailedSystemRight}) {
        // An empty row gives a null item, hence the test.
        if (QLayoutItem* first = row->itemAt(0))
            first->setAlignment(Qt::AlignVCenter);
    }
    for (QLabel* caption : {ui->label_6, ui->label_11, ui->label_13, ui->label_9, ui->label_7})
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* value : {ui->labDeviceName, ui->labDeviceMac, ui->labDeviceFirmwareVer, ui->labDeviceBleVer,
                          ui->labDeviceSN}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->clear();
    }

    // Made without a parent: setLayout on widgetDeviceList below reparents the list, and from then
    // on that widget owns it.
    m_deviceList = new DeviceListView;
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(0);
    listColumn->addWidget(m_deviceList);
    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(0);
    listRow->addLayout(listColumn);
    ui->widgetDeviceList->setLayout(listRow);
    ui->widgetDeviceList->setContentsMargins(0, 0, 0, 0);
    listRow->setContentsMargins(0, 0, 0, 0);
    connect(m_deviceList, &DeviceListView::doDeviceConnection, this, &DeviceConnectionView::onDeviceConnection);

    m_searchingMovie = new QMovie(QStringLiteral(":/images/connectpage/searching.gif"), QByteArray(), this);
    // Scaled to the label's size at this moment; a later resize of the label doesn't rescale the
    // movie.
    m_searchingMovie->setScaledSize(ui->labSearchingGif->size());
    m_searchingMovie->start();
    ui->labSearchingGif->setMovie(m_searchingMovie);

    connect(ui->stkMainRight, &QStackedWidget::currentChanged, this, &DeviceConnectionView::onRightPageChanged);
    // currentChanged isn't emitted for the page already showing, so one direct call applies the
    // height and timer rules to the starting page.
    onRightPageChanged();
    ui->widgetBleVer->hide();

    // The two-argument arg() fills both places in one pass, so a percent sign and digit inside the
    // first translated text isn't mistaken for a place to fill.
    const QString contact = QString::fromLatin1(kContactText).arg(tr("cut_NeedHelp"), tr("cut_ContactUS"));
    for (QLabel* label : {ui->labSearchFailedContactUS, ui->labConnectUSBFailedContactUS,
                          ui->labConnectBthFailedContactUS})
        label->setText(contact);
    const QString help = QString::fromLatin1(kHelpText).arg(tr("cut_noDeviceConnect"));
    for (QLabel* label : {ui->label_50, ui->label_16, ui->label_48, ui->label_49, ui->noDeviceCanConect_2,
                          ui->label_4})
        label->setText(help);
    // This label carries the help link while pageNoDevice is current and is emptied on the other
    // left pages. The text is captured by value because the local ends with initView.
    connect(ui->stkMainLeft, &QStackedWidget::currentChanged, this, [this, help] {
        ui->noDeviceCanConect->setText(ui->stkMainLeft->currentWidget() == ui->pageNoDevice ? help : QString());
    });
}

void DeviceConnectionView::centerOnParent()
{
    DeviceViews::centerOnParent(this);
}

// Runs at each change of the right pane. The tips timer lives only while pageSearching is current,
// and the page's height follows the pane: 553 for the search-failed page, 580 for the rest. The
// new height shifts the middle, so the page is centred again at the end.
void DeviceConnectionView::onRightPageChanged()
{
    QWidget* current = ui->stkMainRight->currentWidget();
    if (current == ui->pageSearching) {
        // Without this test a second call on the searching page would start another timer and the
        // dots would grow twice as fast.
        if (!m_tipsTimer) {
            m_tipsTimer = new QTimer(this);
            connect(m_tipsTimer, &QTimer::timeout, this, &DeviceConnectionView::updateSearchingTips);
            m_tipsTimer->start(500);
        }
    } else if (m_tipsTimer) {
        disconnect(m_tipsTimer, &QTimer::timeout, this, &DeviceConnectionView::updateSearchingTips);
        // Deleting the timer also nulls the QPointer, which lets the next visit to pageSearching
        // make a new one.
        delete m_tipsTimer.data();
    }
    if (current == ui->pageSearchFailed) {
        if (DeviceViews::isChineseInterface()) {
            // The advice has a fixed height inside its scroll area, so it is chosen by language:
            // 325 for Chinese, 500 for the others, whose right margin also shrinks from 30 to 4.
            ui->scrollAreaWidgetContents->setFixedHeight(325);
            ui->verticalLayoutSearchFailed->setContentsMargins(30, 0, 30, 0);
        } else {
            ui->scrollAreaWidgetContents->setFixedHeight(500);
            ui->verticalLayoutSearchFailed->setContentsMargins(30, 0, 4, 0);
        }
        setFixedHeight(553);
    } else {
        setFixedHeight(580);
    }
    centerOnParent();
}

// Each 500 ms tick adds a dot until there are three, and the next tick strips them, so the cycle
// takes four ticks, or two seconds. The stripping removes every dot in the text, so the tip's
// wording must not rely on a dot of its own.
void DeviceConnectionView::updateSearchingTips()
{
    QString text = ui->labSearchingTips->text();
    if (text.endsWith(QLatin1String("...")))
        text.remove(QLatin1Char('.'));
    else
        text.append(QLatin1Char('.'));
    ui->labSearchingTips->setText(text);
}

void DeviceConnectionView::on_btnClose_clicked()
{
    // resetDeviceManager has returned before closeWindow goes out, so listeners run after the
    // reset. The QPointer turns null if the manager is deleted first; the page can still be closed
    // then.
    if (m_manager)
        m_manager->resetDeviceManager();
    emit closeWindow();
}

void DeviceConnectionView::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the same path as the close button and, like it, is off during the guide; the
    // key then falls through to QWidget.
    if (event->key() == Qt::Key_Escape && !Common::Instance()->getGuideing()) {
        on_btnClose_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Every showing counts as a page view. The close button is set again here because the guide may
// have begun or ended since the page was made.
void DeviceConnectionView::showEvent(QShowEvent* event)
{
    qCInfo(lcDevices) << "show device connection page";
    sendPageView("ferpc00048", "device_search", "设备连接");
    if (!DeviceViews::isChineseInterface())
        fitSerialNumberCaption();
    ui->btnClose->setVisible(!Common::Instance()->getGuideing());
    QWidget::showEvent(event);
}

// Breaks a one-word caption that is wider than its label with a hyphen and a line break. A caption
// that fits, or that contains a space, is set unbroken.
void DeviceConnectionView::fitSerialNumberCaption()
{
    QLabel* caption = ui->label_7;
    // the page is shown again and again: break the caption as it was, not as
    // the last showing left it
    const QString text = QString(caption->text()).remove(QStringLiteral("-\n"));
    const QFontMetrics metrics(caption->font());
    if (text.split(QLatin1Char(' ')).size() != 1 || metrics.horizontalAdvance(text) <= caption->width()) {
        caption->setText(text);
        return;
    }
    QString result;
    int width = 0;
    for (const QChar ch : text) {
        const int advance = metrics.horizontalAdvance(ch);
        width += advance;
        // With ABCDE at 10 pixels a letter and a 30-pixel label, D brings the width to 40: C is
        // taken back to make room for the hyphen, leaving AB-, a line break and C, and D follows.
        // The isEmpty test keeps at() and chop() away from an empty string when the first letter
        // alone is too wide.
        if (width > caption->width() && !result.isEmpty()) {
            const QChar last = result.at(result.size() - 1);
            result.chop(1);
            result += QLatin1Char('-');
            result += QLatin1Char('\n');
            result += last;
            width = metrics.horizontalAdvance(last);
        }
        result += ch;
    }
    caption->setText(result);
}

namespace {

constexpr int kNoticeMs = 3000;

}

void DeviceConnectionView::openHelpLink()
{
    const QString base = KLConfigManager::instance()->layerValue(QStringLiteral("site/helpCenter"));
    if (base.isEmpty()) {
        qCDebug(lcDevices) << "no help-centre address";
        Kalvo::KLToast::showToastInCurWidget(tr("cut_HelpCentreNotAvailable"), Kalvo::KLToastEx::Info, this, true,
                                             kNoticeMs);
        return;
    }
    // arg() applies to the literal before the two parts are joined, so percent signs in the
    // configured base stay untouched.
    const QString address = base + QStringLiteral("#/product?pl=ferrow&lang=%1&mo=Software")
                                       .arg(Common::Instance()->getHelpLang());
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

// Without a user centre nothing opens, and the failure log is uploaded only if alwaysUpload is
// true.
void DeviceConnectionView::contactUs(bool alwaysUpload)
{
    // The user centre's help centre and the failure log.
    if (KLUserInfoViewMgr* users = KLMainFrame::instance()->userInfoMgr()) {
        users->openHelpCenter();
        KLLogManager::Instance()->uploadFailedLog();
    }
    if (alwaysUpload)
        KLLogManager::Instance()->uploadFailedLog();
}

void DeviceConnectionView::on_labConnectUSBFailedContactUS_linkActivated(QString)
{
    contactUs(false);
}

void DeviceConnectionView::on_labConnectBthFailedContactUS_linkActivated(QString)
{
    contactUs(false);
}

void DeviceConnectionView::on_labSearchFailedContactUS_linkActivated(QString)
{
    // Passes true so that the log of a failed search goes up even when there is no user centre to
    // open.
    contactUs(true);
}

// The on_object_signal names are the form QMetaObject::connectSlotsByName matches against object
// names. Renaming just the widget or just the slot would break such a link with no compile error.
void DeviceConnectionView::on_btnSearchAgainBluetoothFailed_clicked() { startSearch(0); }
void DeviceConnectionView::on_btnSearchAgainList_clicked() { startSearch(0); }
void DeviceConnectionView::on_btnSearchAgainUSBFailed_clicked() { startSearch(0); }
void DeviceConnectionView::on_btnSearchAgainWin_clicked() { startSearch(0); }
void DeviceConnectionView::on_btnSearchAgainMac_clicked() { startSearch(0); }
void DeviceConnectionView::on_btnSearchAgainSearchFailed_clicked() { startSearch(0); }
void DeviceConnectionView::on_noDeviceCanConect_linkActivated(QString) { openHelpLink(); }
void DeviceConnectionView::on_label_50_linkActivated(QString) { openHelpLink(); }
void DeviceConnectionView::on_label_16_linkActivated(QString) { openHelpLink(); }
void DeviceConnectionView::on_label_48_linkActivated(QString) { openHelpLink(); }
void DeviceConnectionView::on_label_49_linkActivated(QString) { openHelpLink(); }
void DeviceConnectionView::on_noDeviceCanConect_2_linkActivated(QString) { openHelpLink(); }
void DeviceConnectionView::on_label_4_linkActivated(QString) { openHelpLink(); }

void DeviceConnectionView::sendPageView(const char* code, const char* name, const char* title)
{
    sensors_analytics::PropertiesNode properties;
    properties.SetNumber("$is_first_time", int32_t(g_firstTime ? 1 : 0));
    properties.SetString("page_code", code);
    properties.SetString("page_name", name);
    properties.SetString("$title", title);
    Kalvo::KLTrack::trackEvent("$pageview", properties);
    Kalvo::KLTrack::flush();
    // Cleared only after the event has read it. reportDeviceLog reads the flag but leaves it set,
    // so reports sent before the first page view carry 1 as well.
    g_firstTime = false;
}

// The end time is the moment of this call, so call it as the search ends; a later call would make
// the search look longer.
void DeviceConnectionView::reportDeviceLog(const std::string& logType, const QString& bleStatus, bool searchStatus)
{
    m_searchEndTime = QDateTime::currentDateTimeUtc();
    std::vector<std::string> devices;
    // Each found machine becomes one compact JSON string, in the order of the map's keys; with
    // none found the list is empty.
    for (const QJsonObject& entry : qAsConst(m_foundDeviceLog))
        devices.push_back(QJsonDocument(entry).toJson(QJsonDocument::Compact).toStdString());
    sensors_analytics::PropertiesNode properties;
    properties.SetNumber("$is_first_time", int32_t(g_firstTime ? 1 : 0));
    properties.SetString("device_logType", logType);
    // A start time that was never set is sent as 0. Valid times go out as milliseconds since the
    // epoch.
    properties.SetNumber("begin_timestamp", (long long)(m_searchStartTime.isValid() ? m_searchStartTime.toMSecsSinceEpoch() : 0));
    properties.SetNumber("end_timestamp", (long long)m_searchEndTime.toMSecsSinceEpoch());
    properties.SetList("search_devices", devices);
    properties.SetBool("search_status", searchStatus);
    properties.SetString("ble_status", bleStatus.toStdString());
    properties.SetString("log", m_searchLog);
    Kalvo::KLTrack::trackEvent("PCPerformanceDeviceLog", properties);
    Kalvo::KLTrack::flush();
}

