#include "devicepushbutton.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "devicecommon.h"
#include "downloadworker.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "logcategories.h"
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const kCheckedName = "color: #30CCD8";
const char* const kUncheckedName = "color: #19191A";

}

DevicePushButton::DevicePushButton(QWidget* parent)
    : QPushButton(parent)
{
    DeviceViews::ensureResources();
    setCheckable(true);
    setObjectName(QStringLiteral("DEVICE_SELECT_PB"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(192, 192);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 42, 30, 0);
    layout->setSpacing(24);
    m_imageLabel = new QLabel(this);
    m_imageLabel->setFixedSize(120, 79);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_imageLabel, 0, Qt::AlignHCenter);
    m_nameLabel = new QLabel(QStringLiteral("M916"), this);
    QFont font = m_nameLabel->font();
    font.setPixelSize(16);
    m_nameLabel->setFont(font);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_nameLabel);
    layout->addStretch();

    connect(this, &QPushButton::toggled, this, [this](bool checked) {
        m_nameLabel->setStyleSheet(QString::fromLatin1(checked ? kCheckedName : kUncheckedName));
    });
}

DevicePushButton::~DevicePushButton() = default;

namespace {

// The built-in series' pictures.
const QHash<QString, QString>& seriesPictures()
{
    static const QHash<QString, QString> pictures = {
        {QStringLiteral("Flint Notch Mini"), QStringLiteral(":/images/common/T8.png")},
        {QStringLiteral("Crafter Notch Plus"), QStringLiteral(":/images/common/T6.png")},
        {QStringLiteral("Nova Notch Max"), QStringLiteral(":/images/common/T7.png")},
        {QStringLiteral("Tag Notch Label"), QStringLiteral(":/images/common/N8.png")},
    };
    return pictures;
}

}

QString DevicePushButton::builtInPicture(const QString& series)
{
    return seriesPictures().value(series, QStringLiteral(":/images/common/T6.png"));
}

bool DevicePushButton::isKnownSeries(const QString& series)
{
    return seriesPictures().contains(series);
}

void DevicePushButton::showPicture(const QPixmap& pixmap)
{
    m_imageLabel->setPixmap(pixmap.isNull() ? QPixmap()
                                            : pixmap.scaled(m_imageLabel->size(), Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation));
}

void DevicePushButton::setPixmapAndName(const QString& name, const QPixmap& pixmap)
{
    if (!m_nameLabel)
        return;
    m_name = name;
    m_nameLabel->setText(name);
    showPicture(pixmap);
}

void DevicePushButton::setDeviceData(const Kalvo::KL_DEVICE_DATA& record)
{
    m_device = record;
    if (!m_nameLabel)
        return;
    m_name = record.typeName;
    m_nameLabel->setText(m_name);
    downloadThumbnail(record.imageUrl);
}

Kalvo::KL_DEVICE_DATA DevicePushButton::resolveDeviceData()
{
    const QList<Kalvo::KL_DEVICE_DATA> known = Common::Instance()->getDevicesData();
    for (const Kalvo::KL_DEVICE_DATA& d : known) {
        if (d.typeName == m_name) {
            m_device = d;
            break;
        }
    }
    return m_device;
}

void DevicePushButton::downloadThumbnail(const QString& url)
{
    auto* http = new KLHttp(this, false);
    // KLHttp attaches the token only for the configured service hosts.
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this, [this](const QString&, const QByteArray& data) {
        // a reply that is no picture (or too large) leaves an empty one
        showPicture(QPixmap::fromImage(DownloadWorker::decodeThumbnail(data)));
        emit CGlobalNotifyCenter::instance()->sig_hideLoadding();
    });
    connect(http, &KLHttp::signalHttpError, this, [this](const QString& error) {
        qCDebug(lcDevices) << "machine picture not fetched:" << error;
        emit CGlobalNotifyCenter::instance()->sig_hideLoadding();
        showPicture(Common::Instance()->get(builtInPicture(m_device.series)));
    });
    http->get(QStringLiteral("HTTP_REQUEST_IMAGE_THUMBNAIL_QUERY"), url);
}
