#include "devicelistitemview.h"

#include "devicecommon.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSpacerItem>
#include <QVBoxLayout>

DeviceListItemView::DeviceListItemView(QWidget* parent)
    : QWidget(parent)
{
    DeviceViews::ensureResources();
    setObjectName(QStringLiteral("DeviceListItemView"));
    resize(295, 85);
    setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* rowLayout = new QHBoxLayout;
    rowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    rowLayout->setSpacing(0);
    outer->addLayout(rowLayout);

    auto* nameColumn = new QVBoxLayout;
    nameColumn->setObjectName(QStringLiteral("verticalLayout"));
    nameColumn->setSpacing(0);
    nameColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    nameRow->setSpacing(0);
    m_labDeviceNumber = new QLabel(QStringLiteral("None"), this);
    m_labDeviceNumber->setObjectName(QStringLiteral("labDeviceNumber"));
    m_labDeviceNumber->setFixedSize(235, 20);
    m_labDeviceNumber->setStyleSheet(
        QStringLiteral("font-size:14px;\nfont-weight:bold;\ncolor: #3D3D3D;\nbackground:transparent;"));
    nameRow->addWidget(m_labDeviceNumber);
    nameColumn->addLayout(nameRow);
    nameColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    rowLayout->addLayout(nameColumn);
    rowLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto* iconColumn = new QVBoxLayout;
    iconColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    iconColumn->setSpacing(0);
    iconColumn->addItem(new QSpacerItem(16, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto icon = [this, iconColumn](const char* name, const char* style) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFixedSize(16, 16);
        label->setStyleSheet(QString::fromLatin1(style));
        iconColumn->addWidget(label);
        return label;
    };
    m_labConnectionDoing = icon("labConnectionDoing", "background:transparent;");
    m_labConnectionDoing->setAlignment(Qt::AlignCenter);
    m_labConnectionSuccess = icon("labConnectionSuccess",
                                  "border-image: url(:/images/connectpage/connect_success.png);\nbackground:transparent;");
    m_labConnectionNone = icon("labConnectionNone",
                               "border-image: url(:/images/connectpage/connect_none.png);\nbackground:transparent;");
    iconColumn->addItem(new QSpacerItem(16, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    rowLayout->addLayout(iconColumn);
    rowLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    showStateIcon(0);
}

void DeviceListItemView::setDeviceData(const Kalvo::KL_DEVICE_DATA& device)
{
    m_device = device;
    m_labDeviceNumber->setText(device.name);
}

void DeviceListItemView::showStateIcon(int status)
{
    m_labConnectionDoing->setVisible(status == CONNECTION_CONNECTING);
    m_labConnectionSuccess->setVisible(status == CONNECTION_SUCCESS);
    m_labConnectionNone->setVisible(status != CONNECTION_CONNECTING && status != CONNECTION_SUCCESS);
}

void DeviceListItemView::setConnectionStatus(int status)
{
    m_status = status;
    if (status == CONNECTION_CONNECTING) {
        if (!m_movie) {
            m_movie = new QMovie(QStringLiteral(":/images/connectpage/loading.gif"), QByteArray(), this);
            m_movie->setScaledSize(QSize(36, 36));
            m_labConnectionDoing->setMovie(m_movie);
            m_movie->start();
        } else if (QMovie* movie = m_labConnectionDoing->movie()) {
            movie->stop();
            movie->start();
        }
    } else if (m_movie) {
        m_movie->stop();
    }
    showStateIcon(status);
}

void DeviceListItemView::setSelected(bool selected, bool notify)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    if (!selected) {
        showStateIcon(CONNECTION_FAIL);
        return;
    }
    showStateIcon(m_status);
    if (notify)
        startConnect();
}

void DeviceListItemView::startConnect()
{
    setConnectionStatus(CONNECTION_CONNECTING);
    emit doDeviceConnection(m_device);
}
