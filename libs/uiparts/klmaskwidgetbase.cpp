#include "klmaskwidgetbase.h"

#include "klhttp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace Kalvo {

KLMaskWidgetBase* KLMaskWidgetBase::m_pSelf = nullptr;

KLMaskWidgetBase* KLMaskWidgetBase::instance()
{
    if (!m_pSelf)
        m_pSelf = new KLMaskWidgetBase;
    return m_pSelf;
}

KLMaskWidgetBase::KLMaskWidgetBase(QWidget* parent)
    : QWidget(parent)
{
    hide();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_TranslucentBackground);
    qApp->installEventFilter(this);
    m_bubble = new KLBubbleWidget(this);
}

KLMaskWidgetBase::~KLMaskWidgetBase()
{
    qApp->removeEventFilter(this);
    // A mask that died with the widget it covered must not be handed out again.
    if (m_pSelf == this)
        m_pSelf = nullptr;
}

void KLMaskWidgetBase::setMainWidget(QWidget* widget)
{
    m_mainWidget = widget;
    setParent(widget, windowFlags() & ~Qt::WindowType_Mask);
}

void KLMaskWidgetBase::setFocusArea(const QRect& rect, int radius, bool passThrough, bool showBubble,
                                    KLBubbleWidget::ArrowDirection direction, const QString& title,
                                    const QString& content, bool nextStep)
{
    if (!m_skipButton)
        initUI();
    m_focusRect = rect;
    m_radius = radius;
    m_passThrough = passThrough;
    if (m_bubble) {
        m_bubble->setVisible(showBubble);
        if (showBubble)
            m_bubble->setBubbleContent(title, content, nextStep, direction);
        setBubbleLocation(direction, m_focusRect);
    }
    show();
    raise();
}

void KLMaskWidgetBase::setBubbleLocation(KLBubbleWidget::ArrowDirection direction, QRect rect)
{
    if (!m_bubble)
        return;
    const int bw = m_bubble->width();
    const int bh = m_bubble->height();
    QPoint to;
    switch (direction) {
    case 1: to = QPoint(rect.left() - bw - 30, rect.center().y() - bh / 2); break;
    case 2:
    case 3: to = QPoint(rect.center().x() - bw / 2, rect.top() - bh - 30); break;
    case 4:
        to = KLHttp::getI18nName().contains(QLatin1String("zh"), Qt::CaseSensitive)
            ? QPoint(rect.left() - bw / 2 - 40, rect.top() - bh - 30)
            : QPoint(rect.left() + rect.width() - bw, rect.top() - bh - 30);
        break;
    case 5: to = QPoint(rect.right() + 30, rect.center().y() - bh / 2); break;
    case 6: to = QPoint(rect.center().x() - bw / 2, rect.bottom() + 30); break;
    case 7: to = QPoint(rect.right() + 20 - bw, rect.bottom() + 30); break;
    default: return;
    }
    m_bubble->move(to);
}

void KLMaskWidgetBase::setSkipButton(bool visible, const QPoint& /*position*/)
{
    if (m_skipButton)
        m_skipButton->setVisible(visible);
}

void KLMaskWidgetBase::initUI()
{
    m_skipButton = new QPushButton(tr("cut_skip"));
    m_skipButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-radius:20px;background:#FFFFFF;border:1px solid #FFFFFF;padding:7px 17px 7px 17px;}"
        "QPushButton:hover{background:#CCFFFFFF;border:1px solid #EEEEEE;}"
        "QPushButton:pressed{background:#80FFFFFF;}"));
    m_skipButton->setFixedHeight(40);
    m_skipButton->setMinimumWidth(80);
    m_skipButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_skipButton->setCursor(Qt::PointingHandCursor);
    connect(m_skipButton, &QPushButton::clicked, this, &KLMaskWidgetBase::skipClick);

    auto* row = new QHBoxLayout;
    row->addSpacing(72);
    row->addWidget(m_skipButton);
    row->addStretch();
    auto* column = new QVBoxLayout;
    column->addSpacing(72);
    column->addLayout(row);
    column->addStretch();
    setLayout(column);
}

bool KLMaskWidgetBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint local = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPos());
        setAttribute(Qt::WA_TransparentForMouseEvents, m_passThrough && m_focusRect.contains(local));
    }
    return QWidget::eventFilter(watched, event);
}

void KLMaskWidgetBase::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRect(rect());
    if (m_focusRect != QRect(0, 0, 0, 0)) {
        QPainterPath hole;
        hole.addRoundedRect(m_focusRect, m_radius, m_radius, Qt::AbsoluteSize);
        path = path.subtracted(hole);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(path, QColor(0, 0, 0, 100));
    QWidget::paintEvent(event);
}

void KLMaskWidgetBase::showEvent(QShowEvent* event)
{
    if (m_skipButton)
        m_skipButton->raise();
    QWidget::showEvent(event);
}

}
