#include "qmlhostwidget.h"

#include "cglobalnotifycenter.h"

#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QVBoxLayout>

KLQuickWidget::KLQuickWidget(QWidget* parent, bool dimBackground, bool borderless)
    : QFrame(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (dimBackground) {
        setObjectName(QStringLiteral("LOADING_MASK_BG"));
    } else {
        setAttribute(Qt::WA_TranslucentBackground);
        setStyleSheet(QStringLiteral("background: transparent;"));
    }

    auto* hostLayout = new QVBoxLayout(this);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(0);

    auto* card = new QFrame(this);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setSpacing(0);
    if (borderless) {
        cardLayout->setContentsMargins(0, 0, 0, 0);
        card->setStyleSheet(QStringLiteral("QFrame {background: transparent;}"));
    } else {
        cardLayout->setContentsMargins(6, 6, 6, 6);
        card->setStyleSheet(QStringLiteral("QFrame {background: #FFFFFF;border-radius: 12px;}"));
    }

    m_view = new QQuickWidget(card);
    m_view->setResizeMode(QQuickWidget::SizeViewToRootObject);
    // Only a scene stacked on top is blended with what lies under it; any
    // other shows its see-through parts (a rounded scene's corners) black.
    // On the white card the scene is cleared to the card's white instead, so
    // widgets shown over the host (a prompt over a dialog) stay in sight.
    if (borderless) {
        m_view->setAttribute(Qt::WA_TranslucentBackground);
        m_view->setClearColor(Qt::transparent);
        m_view->setAttribute(Qt::WA_AlwaysStackOnTop);
    } else {
        m_view->setClearColor(QColor(QStringLiteral("#FFFFFF")));
    }
    cardLayout->addWidget(m_view, 0, Qt::AlignCenter);

    hostLayout->addStretch();
    hostLayout->addWidget(card, 0, Qt::AlignCenter);
    hostLayout->addStretch();

    connect(m_view, &QQuickWidget::statusChanged, this, &KLQuickWidget::statusChanged);
    connect(m_view, &QQuickWidget::sceneGraphError, this, &KLQuickWidget::sceneGraphError);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize size) { setGeometry(0, 0, size.width(), size.height()); });
}

QQuickItem* KLQuickWidget::rootObject() const
{
    return m_view->rootObject();
}

QQmlEngine* KLQuickWidget::engine() const
{
    return m_view->engine();
}

void KLQuickWidget::setContextProperty(const QString& name, QObject* value)
{
    m_view->rootContext()->setContextProperty(name, value);
}

void KLQuickWidget::setSource(const QUrl& url)
{
    m_view->setSource(url);
}

void KLQuickWidget::setContent(const QUrl& url, QQmlComponent* component, QObject* item)
{
    m_view->setContent(url, component, item);
}

void KLQuickWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_closeOnOutsideClick) {
        const QRect viewRect(m_view->mapTo(this, QPoint(0, 0)), m_view->size());
        if (!viewRect.contains(event->pos())) {
            close();
            return;
        }
    }
    QFrame::mousePressEvent(event);
}

void KLQuickWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_closeOnOutsideClick && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}
