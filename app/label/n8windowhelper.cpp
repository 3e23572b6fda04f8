#include "n8windowhelper.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace {

const QColor kCoverColor(240, 242, 245, 255);

}

N8WindowHelper::N8WindowHelper(QQuickWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_settle(new QTimer(this))
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSystemGestureSettleMs);
    connect(m_settle, &QTimer::timeout, this, [this] {
        if (m_systemGesture)
            endMoveResizeGesture();
    });
    if (window) {
        connect(window, &QQuickWindow::afterRendering, this, &N8WindowHelper::onAfterRendering);
        connect(window, &QWindow::xChanged, this, &N8WindowHelper::onGeometryChanged);
        connect(window, &QWindow::yChanged, this, &N8WindowHelper::onGeometryChanged);
        connect(window, &QWindow::widthChanged, this, &N8WindowHelper::onGeometryChanged);
        connect(window, &QWindow::heightChanged, this, &N8WindowHelper::onGeometryChanged);
    }
}

N8WindowHelper::~N8WindowHelper()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    hideCover();
    delete m_cover;
    m_cover = nullptr;
}

bool N8WindowHelper::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
}

QRect N8WindowHelper::availableArea() const
{
    if (!m_window)
        return QRect();
    if (m_workAreaOverride.isValid())
        return m_workAreaOverride;
    QScreen* screen = QGuiApplication::screenAt(m_window->geometry().center());
    if (!screen)
        screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : m_window->geometry();
}

bool N8WindowHelper::coverVisible() const
{
    return m_cover && m_cover->isVisible();
}

void N8WindowHelper::toggleMaximize()
{
    if (m_maximized)
        restoreNormal(true);
    else
        maximizeToWorkArea();
}

void N8WindowHelper::restoreFromMaximized()
{
    if (m_maximized)
        restoreNormal(false);
}

void N8WindowHelper::beginMoveGesture()
{
    beginGesture(1);
}

void N8WindowHelper::beginResizeGesture()
{
    beginGesture(2);
}

void N8WindowHelper::systemGestureStarted()
{
    if (m_gestureKind != 0)
        m_systemGesture = true;
}

QPixmap N8WindowHelper::grab(const QRect& rect) const
{
    QPixmap pixmap;
    if (m_window && m_window->isExposed())
        pixmap = QPixmap::fromImage(m_window->grabWindow());
    if (pixmap.isNull()) {
        pixmap = QPixmap(rect.size().expandedTo(QSize(1, 1)));
        pixmap.fill(kCoverColor);
    }
    return pixmap;
}

void N8WindowHelper::maximizeBeforeShow()
{
    maximizeToWorkArea(false);
}

void N8WindowHelper::maximizeToWorkArea(bool withCover)
{
    if (!m_window || m_maximized)
        return;
    const QRect target = availableArea();
    if (!target.isValid() || target.isEmpty())
        return;
    m_restoreGeometry = m_window->geometry();
    m_savedMinimumSize = m_window->minimumSize();
    if (withCover)
        showCover(grab(target), target);
    if (QScreen* screen = QGuiApplication::screenAt(target.center()))
        m_window->setScreen(screen);
    m_maximized = true;
    m_window->setProperty("maximallyExpanded", true);
    m_window->setColor(kCoverColor);
    emit maximizedChanged();
    m_window->setMinimumSize(QSize(qMin(m_savedMinimumSize.width(), target.width()),
                                   qMin(m_savedMinimumSize.height(), target.height())));
    m_window->setGeometry(target);
    if (withCover)
        scheduleCoverHide();
}

void N8WindowHelper::restoreNormal(bool withCover)
{
    if (!m_window || !m_maximized)
        return;
    if (withCover) {
        const QRect both = m_window->geometry().united(m_restoreGeometry);
        showCover(grab(both), both);
    } else {
        hideCover();
    }
    m_window->setMinimumSize(m_savedMinimumSize);
    m_window->setGeometry(m_restoreGeometry);
    m_maximized = false;
    m_window->setProperty("maximallyExpanded", false);
    m_window->setColor(Qt::transparent);
    emit maximizedChanged();
    if (withCover)
        scheduleCoverHide();
}

void N8WindowHelper::showCover(const QPixmap& pixmap, const QRect& rect)
{
    if (!m_cover) {
        m_cover = new QLabel;
        m_cover->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_cover->setAttribute(Qt::WA_ShowWithoutActivating, true);
        m_cover->setAttribute(Qt::WA_TranslucentBackground, false);
        m_cover->setScaledContents(true);
        m_cover->setStyleSheet(QStringLiteral("background-color: #F0F2F5;"));
    }
    m_cover->setPixmap(pixmap);
    m_cover->setGeometry(rect);
    m_cover->show();
    m_cover->raise();
}

void N8WindowHelper::hideCover()
{
    if (m_cover)
        m_cover->hide();
}

void N8WindowHelper::scheduleCoverHide()
{
    m_coverFramesLeft = 2;
    m_coverPending = true;
    QTimer::singleShot(120, this, [this] {
        if (m_coverPending) {
            m_coverPending = false;
            hideCover();
        }
    });
}

void N8WindowHelper::onAfterRendering()
{
    if (!m_coverPending)
        return;
    if (--m_coverFramesLeft <= 0) {
        m_coverPending = false;
        hideCover();
    }
}

void N8WindowHelper::beginGesture(int kind)
{
    if (!m_window)
        return;
    m_gestureKind = kind;
    m_systemGesture = false;
    m_settle->stop();
    m_gestureStartGeometry = m_window->geometry();
    m_gestureStartedExpanded = kind == 1
        && (m_maximized || m_window->property("maximallyExpanded").toBool());
}

void N8WindowHelper::onGeometryChanged()
{
    if (m_systemGesture && m_gestureKind != 0)
        m_settle->start();
}

bool N8WindowHelper::titleBarIntersects() const
{
    if (!m_window)
        return true;
    const QRect area = availableArea();
    if (!area.isValid())
        return true;
    const int margin = m_window->property("shadowMargin").toInt();
    int titleHeight = m_window->property("titleBarHeight").toInt();
    if (titleHeight < 1)
        titleHeight = 40;
    const QRect band(m_window->x() + margin, m_window->y() + margin,
                     qMax(0, m_window->width() - 2 * margin), titleHeight);
    if (band.isEmpty())
        return false;
    return band.intersects(area);
}

void N8WindowHelper::endMoveResizeGesture()
{
    if (m_gestureKind == 0 || !m_window)
        return;
    const int kind = m_gestureKind;
    const QRect start = m_gestureStartGeometry;
    const bool expanded = m_gestureStartedExpanded;
    m_gestureKind = 0;
    m_gestureStartedExpanded = false;
    m_systemGesture = false;
    m_settle->stop();

    const QRect area = availableArea();
    bool ok = titleBarIntersects();
    if (kind == 2 && ok && area.isValid())
        ok = area.contains(QCursor::pos());
    if (ok)
        return;
    if (kind == 1 && expanded) {
        if (!m_maximized)
            maximizeToWorkArea();
        return;
    }
    if (kind == 2)
        m_window->setGeometry(start);
    else
        m_window->setPosition(start.topLeft());
}
