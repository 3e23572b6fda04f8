#include "klcarouselimagewindow.h"

#include "kitimage.h"
#include "logcategories.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace Kalvo {

namespace {

const char* const kOpacityProperty = "ImageOpacity";
const int kChangeIntervalMs = 2000;
const int kFadeMs = 1000;

QPushButton* turnButton(QWidget* parent, const char* image)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(66, 66);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/mainpage/%1);background:transparent;}").arg(image));
    return button;
}

}

KLCarouselImageWindow::KLCarouselImageWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(240);
    setProperty(kOpacityProperty, 1.0);

    m_timer = new QTimer(this);
    m_animation = new QPropertyAnimation(this, kOpacityProperty, this);
    m_animation->setLoopCount(1);
    m_animation->setDuration(kFadeMs);
    m_animation->setStartValue(1.0);
    m_animation->setEndValue(0.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(m_timer, &QTimer::timeout, this, &KLCarouselImageWindow::onImageChangeTimeout);
    initUI();
}

KLCarouselImageWindow::~KLCarouselImageWindow()
{
    m_timer->stop();
    m_animation->stop();
}

void KLCarouselImageWindow::initUI()
{
    m_indicatorGroup = new QButtonGroup(this);
    connect(m_indicatorGroup, &QButtonGroup::idClicked, this, &KLCarouselImageWindow::onImageSwitchButtonClicked);

    m_indicatorLayout = new QHBoxLayout;
    m_indicatorLayout->setSpacing(10);
    m_indicatorLayout->setContentsMargins(0, 0, 0, 0);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 14);

    auto* turnRow = new QHBoxLayout;
    turnRow->setSpacing(0);
    turnRow->setContentsMargins(46, 85, 46, 0);
    m_leftButton = turnButton(this, "turn_left.png");
    m_rightButton = turnButton(this, "turn_right.png");
    auto* turnGroup = new QButtonGroup(this);
    turnGroup->addButton(m_leftButton, 0);
    turnGroup->addButton(m_rightButton, 1);
    connect(turnGroup, &QButtonGroup::idClicked, this, &KLCarouselImageWindow::onImageTurnDirectionButtonClicked);

    turnRow->addWidget(m_leftButton);
    turnRow->addStretch();
    turnRow->addWidget(m_rightButton);
    main->addLayout(turnRow);
    main->addStretch();
    main->addLayout(m_indicatorLayout);
}

void KLCarouselImageWindow::setImageList(const QStringList& paths)
{
    m_paths = paths;
}

void KLCarouselImageWindow::addImage(QString path)
{
    m_paths.append(path);
}

void KLCarouselImageWindow::addPixmap(const QPixmap& pixmap)
{
    m_pixmaps.append(pixmap);
}

void KLCarouselImageWindow::addImageLinkUrl(const QString& url)
{
    m_links.append(url);
}

void KLCarouselImageWindow::setTagBtnSize(const QSize& size)
{
    m_tagSize = size;
}

void KLCarouselImageWindow::setImageLoadType(ImageLoadType type)
{
    m_loadType = type;
}

int KLCarouselImageWindow::count() const
{
    return m_loadType == LoadFromPixmap ? m_pixmaps.size() : m_paths.size();
}

QPixmap KLCarouselImageWindow::pictureAt(int index) const
{
    if (index < 0 || index >= count())
        return QPixmap();
    return m_loadType == LoadFromPixmap ? m_pixmaps.at(index) : loadPicture(m_paths.at(index));
}

void KLCarouselImageWindow::checkIndicator(int index)
{
    if (index >= 0 && index < m_indicators.size())
        m_indicators.at(index)->setChecked(true);
}

void KLCarouselImageWindow::startPlay()
{
    initChangeImageButton();
    const int n = count();
    if (n == 0)
        return;
    checkIndicator(m_index);
    if (n == 1)
        return;
    m_outgoing = pictureAt(m_index);
    m_timer->start(kChangeIntervalMs);
    update();
}

void KLCarouselImageWindow::initChangeImageButton()
{
    clearLayout(m_indicatorLayout, true);
    m_indicators.clear();
    m_indicatorLayout->addStretch();
    const QString style = QStringLiteral("QPushButton{border-image:url(:/images/mainpage/unselect.png);"
                                         "background:transparent;}")
        + QString(32, QLatin1Char(' ')) + QStringLiteral("QPushButton:checked{border-image:url(:/images/mainpage/select.png);}");
    for (int i = 0; i < count(); ++i) {
        auto* button = new QPushButton(this);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(m_tagSize);
        button->setStyleSheet(style);
        m_indicatorGroup->addButton(button, i);
        m_indicators.append(button);
        m_indicatorLayout->addWidget(button);
    }
    m_indicatorLayout->addStretch();
}

void KLCarouselImageWindow::resetBannerInfo()
{
    m_timer->stop();
    m_paths.clear();
    m_pixmaps.clear();
    m_links.clear();
    m_indicators.clear();
    QList<QAbstractButton*> buttons = m_indicatorGroup->buttons();
    for (int i = buttons.size() - 1; i >= 0; --i)
        m_indicatorGroup->removeButton(buttons.at(i));
    m_index = 0;
}

void KLCarouselImageWindow::onImageChangeTimeout()
{
    m_outgoing = pictureAt(m_index);
    ++m_index;
    if (m_index >= count())
        m_index = 0;
    m_incoming = pictureAt(m_index);
    checkIndicator(m_index);
    setTurnDirectionBtnState();
    m_animation->start();
}

void KLCarouselImageWindow::onImageSwitchButtonClicked(int buttonId)
{
    m_index = buttonId == 0 ? count() - 1 : buttonId - 1;
    onImageChangeTimeout();
    m_timer->start(kChangeIntervalMs);
    update();
}

void KLCarouselImageWindow::onImageTurnDirectionButtonClicked(int buttonId)
{
    m_animation->stop();
    m_outgoing = pictureAt(m_index);
    int next = m_index;
    if (buttonId == 0)
        --next;
    else if (buttonId == 1)
        ++next;
    if (next >= 0 && next < count())
        m_index = next;
    m_incoming = pictureAt(m_index);
    checkIndicator(m_index);
    setTurnDirectionBtnState();
    m_animation->start();
    m_timer->start(kChangeIntervalMs);
    update();
}

void KLCarouselImageWindow::setTurnDirectionBtnState()
{
    if (!m_hovered) {
        m_leftButton->hide();
        m_rightButton->hide();
        return;
    }
    m_rightButton->setVisible(m_index < count() - 1);
    m_leftButton->setVisible(m_index > 0);
}

bool KLCarouselImageWindow::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter) {
        m_hovered = true;
        setTurnDirectionBtnState();
    } else if (event->type() == QEvent::HoverLeave) {
        m_hovered = false;
        setTurnDirectionBtnState();
    }
    return QWidget::event(event);
}

void KLCarouselImageWindow::mousePressEvent(QMouseEvent* event)
{
    if (m_loadType == LoadFromPixmap && m_index >= 0 && m_index < m_links.size()
        && !m_links.at(m_index).isEmpty()) {
        const QUrl url(m_links.at(m_index), QUrl::TolerantMode);
        const QString scheme = url.scheme().toLower();
        // Banner links come from the server: only web pages open.
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            QDesktopServices::openUrl(url);
        else
            qCWarning(lcUiParts).noquote() << "Banner link ignored: scheme"
                                 << (scheme.isEmpty() ? QStringLiteral("(none)") : scheme) << "is not http or https";
    }
    QWidget::mousePressEvent(event);
}

void KLCarouselImageWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = rect();
    const int n = count();
    if (n == 0) {
        const QPixmap back(QStringLiteral(":/images/mainpage/CarouselImageBack.png"));
        if (!back.isNull())
            painter.drawPixmap(target, back.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return;
    }
    auto fitted = [this](const QPixmap& picture) {
        return picture.isNull() ? picture : picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    if (n == 1) {
        const QPixmap first = fitted(pictureAt(0));
        if (!first.isNull())
            painter.drawPixmap(target, first);
        return;
    }
    const float opacity = property(kOpacityProperty).toFloat();
    painter.setOpacity(1.0);
    if (!m_incoming.isNull())
        painter.drawPixmap(target, fitted(m_incoming));
    painter.setOpacity(opacity);
    if (!m_outgoing.isNull())
        painter.drawPixmap(target, fitted(m_outgoing));
}

void KLCarouselImageWindow::clearLayout(QLayout* layout, bool deleteWidgets)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            if (deleteWidgets)
                widget->deleteLater();
        }
        if (QLayout* nested = item->layout())
            clearLayout(nested, deleteWidgets);
        if (deleteWidgets)
            delete item;
    }
}

}
