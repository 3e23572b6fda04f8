#include "dll_dialog.h"

#include "widgetresources.h"
#include "logcategories.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

Dll_Dialog::Dll_Dialog(const QString& key, QWidget* parent)
    : QDialog(parent)
    , m_key(key)
{
    ensureWidgetResources();
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setMinimumSize(100, 50);
    installEventFilter(this);
    setObjectName(QStringLiteral("custom_dia"));
    if (!key.contains(QLatin1String("login")) && !key.contains(QLatin1String("forget_password"))) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(3, 3);
        shadow->setBlurRadius(20);
        shadow->setColor(QColor(QStringLiteral("#444440")));
        setGraphicsEffect(shadow);
    }
    m_contentLayout = new QVBoxLayout(this);
    m_contentLayout->setContentsMargins(6, 0, 6, 0);

    auto makeButton = [this](const QIcon& icon, const QString& tip) {
        auto* button = new QPushButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(0, 0, 20, 20);
        button->hide();
        button->setIcon(icon);
        button->setToolTip(tip);
        return button;
    };
    QStyle* appStyle = QApplication::style();
    m_minButton = makeButton(appStyle->standardIcon(QStyle::SP_TitleBarMinButton), tr("最小化"));
    m_maxButton = makeButton(appStyle->standardIcon(QStyle::SP_TitleBarMaxButton), tr("最大化"));
    m_closeButton = makeButton(appStyle->standardIcon(QStyle::SP_TitleBarCloseButton), tr("关闭"));
    m_closeButton->setObjectName(QStringLiteral("LOGIN_ITEM_MAIN"));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_returnButton = makeButton(QIcon(QStringLiteral(":/images/Make_icon/return.png")), tr("返回"));
    m_returnButton->setObjectName(QStringLiteral("LOGIN_ITEM_MAIN"));
    m_returnButton->setCursor(Qt::PointingHandCursor);
    m_returnButton->setFixedSize(44, 44);
    m_returnButton->setIconSize(QSize(44, 44));

    connect(m_minButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_maxButton, &QPushButton::clicked, this, &Dll_Dialog::onMaxButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_returnButton, &QPushButton::clicked, this, &Dll_Dialog::sig_return);
}

void Dll_Dialog::onMaxButtonClicked()
{
}

void Dll_Dialog::setCloseButtonVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

void Dll_Dialog::setMinButtonVisible(bool visible)
{
    m_minButton->setVisible(visible);
}

void Dll_Dialog::setMaxButtonVisible(bool visible)
{
    m_maxButton->setVisible(visible);
}

void Dll_Dialog::setReturnButtonVisible(bool visible)
{
    m_returnButton->setVisible(visible);
}

void Dll_Dialog::addContentWidget(QWidget* widget)
{
    if (widget)
        m_contentLayout->addWidget(widget);
}

void Dll_Dialog::addContentLayout(QLayout* layout)
{
    if (layout)
        m_contentLayout->addLayout(layout);
}

void Dll_Dialog::setTitleText(const QString& title)
{
    m_title = title;
    m_contentLayout->setContentsMargins(6, 46, 6, 0);
    update();
}

void Dll_Dialog::setTitleFontSize(int size)
{
    m_titleFontSize = size;
    update();
}

void Dll_Dialog::setTitleTop(float top)
{
    m_titleTop = top;
    update();
}

void Dll_Dialog::setContentMargins(int left, int top, int right, int bottom)
{
    m_contentLayout->setContentsMargins(left, top, right, bottom);
    update();
}

void Dll_Dialog::setContentTopMargin(int top)
{
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
        QMargins margins = box->contentsMargins();
        margins.setTop(top);
        box->setContentsMargins(margins);
    }
}

bool Dll_Dialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        // Plain widget key handling: no default button on Return or Enter.
        if (event->type() == QEvent::KeyPress) {
            QWidget::keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

bool Dll_Dialog::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}

void Dll_Dialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        qCDebug(lcWidgets) << "dialog press: title top" << m_titleTop << "at" << event->pos() << "global" << event->globalPos();
        if (event->pos().y() <= m_titleTop)
            m_dragging = true;
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void Dll_Dialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        QPoint target = event->globalPos() - m_dragOffset;
        if (QWidget* parent = parentWidget()) {
            // Kept inside the parent, in the coordinates the panel moves in.
            const QRect area = parent->rect();
            if (target.x() < area.left())
                target.setX(area.left());
            if (target.x() + width() > area.right())
                target.setX(area.right() - width());
            if (target.y() < area.top())
                target.setY(area.top());
            if (target.y() + height() > area.bottom())
                target.setY(area.bottom() - height());
        }
        move(target);
    }
    QWidget::mouseMoveEvent(event);
}

void Dll_Dialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void Dll_Dialog::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

void Dll_Dialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), 10, 10, Qt::AbsoluteSize);
    if (m_title.isEmpty())
        return;
    QFont font;
    font.setPixelSize(qMax(1, m_titleFontSize));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#252A33")));
    QPainterPath path;
    path.addText(0, 0, font, m_title);
    const qreal titleWidth = path.boundingRect().width();
    painter.drawText(int(rect().center().x() - titleWidth / 2), int(m_titleTop), m_title);
}

void Dll_Dialog::resizeEvent(QResizeEvent* event)
{
    m_closeButton->move(width() - 30, 10);
    m_returnButton->move(10, 10);
    QDialog::resizeEvent(event);
}

void Dll_Dialog::closeEvent(QCloseEvent* event)
{
    emit sig_close();
    emit sig_close_by_key(m_key);
    QDialog::closeEvent(event);
}
