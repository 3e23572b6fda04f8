#include "windowtabbutton.h"

#include "klmainframe.h"

#include "klconfigmanager.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

WindowTabButton::WindowTabButton(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(30);
    setObjectName(QStringLiteral("TAB_BTN"));
    setCheckable(true);

    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(10, 3, 10, 3);
    m_layout->setSpacing(3);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(16, 16);
    m_iconLabel->setStyleSheet(QStringLiteral("border-radius: 8px;"));

    m_dirtyMark = new QLabel(this);
    m_dirtyMark->setFixedSize(16, 16);
    m_dirtyMark->hide();
    m_dirtyMark->setPixmap(QPixmap(QStringLiteral(":/images/main_title/red.svg"))
                               .scaled(m_dirtyMark->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("TAB_CLOSE_BTN"));
    m_closeButton->hide();
    m_closeButton->setFixedSize(16, 16);
    m_closeButton->setIconSize(QSize(16, 16));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/main_title/close_18.png")));
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        if (!m_keepOnClose)
            hide();
        emit sig_close();
    });

    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch();
    m_layout->addWidget(m_dirtyMark);
    m_layout->addWidget(m_closeButton);
    setLayout(m_layout);
}

void WindowTabButton::setWidthRange(int minWidth, int maxWidth)
{
    m_minWidth = minWidth;
    m_maxWidth = maxWidth;
}

void WindowTabButton::setTitle(const QString& title)
{
    m_title = title;
    updateTabWidth();
    setToolTip(title);
}

void WindowTabButton::setTabIcon(const QString& path, int radius)
{
    m_iconPath = QDir::fromNativeSeparators(path);
    if (m_iconLabel)
        m_iconLabel->setStyleSheet(QStringLiteral("border-radius: %1px;border-image: url(%2);").arg(radius).arg(m_iconPath));
}

void WindowTabButton::setClosable(bool closable)
{
    m_closable = closable;
}

void WindowTabButton::setDirty(bool state)
{
    m_dirty = state;
    m_dirtyMark->setVisible(state);
    Kalvo::KLConfigManager::instance()->setExistenceProject(state);
    emit KLMainFrame::instance()->canvasNeedSaveChange(state);
}

void WindowTabButton::setKeepOnClose(bool keep)
{
    m_keepOnClose = keep;
}

void WindowTabButton::updateTabWidth()
{
    const QMargins margins = m_layout->contentsMargins();
    int total = margins.left();
    int reserved = margins.left();
    if (m_iconLabel) {
        total += m_iconLabel->width() + 3;
        reserved += m_iconLabel->width() + 3;
    }
    if (!m_title.isEmpty()) {
        total = int(total + QFontMetricsF(font()).horizontalAdvance(m_title));
        total += 3;
    }
    if (m_closable) {
        total += m_closeButton->width() + 12;
        reserved += m_closeButton->width() + 3;
    } else {
        total += 3;
    }
    total += margins.right();
    reserved += margins.right();

    const int width = std::clamp(total, m_minWidth, std::max(m_minWidth, m_maxWidth));
    setFixedWidth(width);
    if (!m_title.isEmpty()) {
        fitTitleFont(width - reserved);
        setText(fontMetrics().elidedText(m_title, Qt::ElideRight, width - reserved));
    }
}

void WindowTabButton::fitTitleFont(int room)
{
    if (m_titlePixels) {
        m_titlePixels = 0;
        setStyleSheet(QString());
    }
    if (fontMetrics().horizontalAdvance(m_title) <= room)
        return;
    const int natural = QFontInfo(font()).pixelSize();
    for (int pixels = natural - 1; pixels >= kSmallestTitlePixels; --pixels) {
        QFont smaller = font();
        smaller.setPixelSize(pixels);
        if (QFontMetrics(smaller).horizontalAdvance(m_title) <= room) {
            m_titlePixels = pixels;
            setStyleSheet(QStringLiteral("QPushButton { font-size: %1px; }").arg(pixels));
            return;
        }
    }
}

void WindowTabButton::showEvent(QShowEvent* event)
{
    updateTabWidth();
    QPushButton::showEvent(event);
}

void WindowTabButton::enterEvent(QEvent*)
{
    if (!isEnabled())
        return;
    emit sig_hovered();
    if (m_dirty) {
        m_dirtyMark->hide();
        m_closeButton->show();
    } else if (m_closable) {
        m_closeButton->show();
    }
}

void WindowTabButton::leaveEvent(QEvent*)
{
    if (!isEnabled())
        return;
    emit sig_leave();
    if (m_dirty) {
        m_dirtyMark->show();
        m_closeButton->hide();
    } else if (m_closable) {
        m_closeButton->hide();
    }
}
