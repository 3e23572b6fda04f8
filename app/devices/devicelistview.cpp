#include "devicelistview.h"

#include "common.h"
#include "devicelistitemview.h"
#include "devicemanager.h"
#include "gradientdelegate.h"
#include "logcategories.h"
#include <QListWidget>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {

// Rows a search can add; a radio full of machines adds no more.
constexpr int kMaxRows = 512;

const char* const kListStyle =
    "QListWidget{background:#FFFFFF;border:none;margin:0px;}\n"
    "QListWidget:focus{outline:0px;}\n"
    "QListWidget::item{border:none;border-radius:5px;padding-left:14px;padding-right:10px;margin-top:3px;"
    "margin-right:5px;margin-bottom:3px;}\n"
    "QListWidget::item:hover{background-color:#F3F3F3;}\n"
    "QListWidget::item:selected{background-color:#E1E1E1;}";

}

DeviceListView::DeviceListView(QWidget* parent)
    : QWidget(parent)
{
    DeviceViews::ensureResources();
    setObjectName(QStringLiteral("DeviceListView"));
    resize(400, 300);
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_listWidgetMain = new QListWidget(this);
    m_listWidgetMain->setObjectName(QStringLiteral("listWidgetMain"));
    m_listWidgetMain->setMouseTracking(true);
    m_listWidgetMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listWidgetMain->setStyleSheet(QString::fromLatin1(kListStyle));
    layout->addWidget(m_listWidgetMain);

    m_delegate = new GradientDelegate(m_listWidgetMain);
    m_listWidgetMain->setItemDelegate(m_delegate);
    // rows show a new highlight position at once
    connect(m_delegate, &GradientDelegate::gradientPosChanged, m_listWidgetMain->viewport(),
            QOverload<>::of(&QWidget::update));
    connect(m_listWidgetMain, &QListWidget::itemClicked, this, &DeviceListView::onItemClicked);
    if (Common::Instance()->getGuideing()) {
        connect(Kalvo::DeviceManager::instance(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, this,
                [this](Kalvo::KL_DEVICE_DATA, bool connected, bool, bool, bool) {
                    if (connected && m_animation)
                        m_animation->stop();
                });
    }
    clear();
}

QString DeviceListView::deviceKey(const Kalvo::KL_DEVICE_DATA& device)
{
    return device.name + QString::number(quint16(device.vendorId)) + QString::number(quint16(device.productId))
        + device.address;
}

void DeviceListView::updateHighlight()
{
    if (Common::Instance()->getGuideing()) {
        if (!m_animation) {
            m_animation = new QPropertyAnimation(m_delegate, "gradientPos", this);
            m_animation->setDuration(2000);
            m_animation->setStartValue(1.0);
            m_animation->setEndValue(0.0);
            m_animation->setLoopCount(-1);
        }
        if (m_animation->state() != QAbstractAnimation::Running)
            m_animation->start();
        return;
    }
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
        m_animation = nullptr;
    }
    m_delegate->setGradientPos(0.0);
}

void DeviceListView::addDevice(const Kalvo::KL_DEVICE_DATA& device)
{
    const QString key = deviceKey(device);
    if (m_views.value(key) || device.name.isEmpty())
        return;
    if (device.typeName.isEmpty() && device.isUSB)
        return;
    if (m_listWidgetMain->count() >= kMaxRows)
        return;
    updateHighlight();
    const bool listed = device.isUSB || device.isHID
        || (!device.address.isEmpty() && device.address.split(QLatin1Char(':')).size() > 1);
    if (!listed)
        return;
    auto* item = new QListWidgetItem;
    auto* view = new DeviceListItemView;
    view->setDeviceData(device);
    item->setSizeHint(QSize(view->width() - 5, 40));
    m_listWidgetMain->addItem(item);
    m_listWidgetMain->setItemWidget(item, view);
    m_views.insert(key, view);
    m_items.insert(key, item);
    connect(view, &DeviceListItemView::doDeviceConnection, this, &DeviceListView::doDeviceConnection);
}

void DeviceListView::setItemConnectionStatus(const Kalvo::KL_DEVICE_DATA& device, CONNECTION_STATUS status)
{
    for (const QPointer<DeviceListItemView>& view : qAsConst(m_views)) {
        if (view)
            view->setConnectionStatus(CONNECTION_FAIL);
    }
    QString key = deviceKey(device);
    if (!m_views.value(key))
        key = wiredRowAt(device);
    DeviceListItemView* view = m_views.value(key);
    QListWidgetItem* item = m_items.value(key);
    if (!view || !item || m_listWidgetMain->row(item) < 0 || m_listWidgetMain->itemWidget(item) != view)
        return;
    view->setConnectionStatus(status);
    if (status == CONNECTION_SUCCESS) {
        qCDebug(lcDevices) << "device has connect=================";
        view->setSelected(true, false);
        m_listWidgetMain->setCurrentItem(item);
    }
}

QString DeviceListView::wiredRowAt(const Kalvo::KL_DEVICE_DATA& device) const
{
    if (!(device.isUSB || device.isHID) || device.address.isEmpty())
        return QString();
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it) {
        const Kalvo::KL_DEVICE_DATA row = it.value() ? it.value()->deviceData() : Kalvo::KL_DEVICE_DATA();
        if (row.isUSB == device.isUSB && row.isHID == device.isHID && row.address == device.address)
            return it.key();
    }
    return QString();
}

void DeviceListView::renameWiredDevice(const Kalvo::KL_DEVICE_DATA& device)
{
    const QString oldKey = wiredRowAt(device);
    DeviceListItemView* view = m_views.value(oldKey);
    if (!view || device.name.isEmpty() || view->deviceData().name == device.name)
        return;
    Kalvo::KL_DEVICE_DATA row = view->deviceData();
    row.name = device.name;
    row.typeName = device.typeName;
    row.series = device.series;
    view->setDeviceData(row);
    const QString key = deviceKey(row);
    m_views.insert(key, m_views.take(oldKey));
    m_items.insert(key, m_items.take(oldKey));
}

void DeviceListView::clear()
{
    m_views.clear();
    m_items.clear();
    m_listWidgetMain->clear();
}

void DeviceListView::clearSelection()
{
    if (QListWidgetItem* current = m_listWidgetMain->currentItem()) {
        if (auto* view = qobject_cast<DeviceListItemView*>(m_listWidgetMain->itemWidget(current)))
            view->setSelected(false, true);
        m_listWidgetMain->setCurrentItem(nullptr);
    }
}

bool DeviceListView::isEmpty() const
{
    return m_listWidgetMain->count() == 0;
}

void DeviceListView::onItemClicked(QListWidgetItem* clicked)
{
    for (int i = 0; i < m_listWidgetMain->count(); ++i) {
        QListWidgetItem* item = m_listWidgetMain->item(i);
        auto* view = qobject_cast<DeviceListItemView*>(m_listWidgetMain->itemWidget(item));
        if (view && item != clicked)
            view->setSelected(false, true);
    }
    if (auto* view = qobject_cast<DeviceListItemView*>(m_listWidgetMain->itemWidget(clicked)))
        view->setSelected(true, true);
}
