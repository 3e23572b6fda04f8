#include "kltoolmenu.h"

#include "klhelper.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace Kalvo {

namespace {

const char* const kTypeProperty = "type";
const char* const kSeparator = "separator";
const int kRowStretch = 132;   // rows share extra height equally; separators take none

bool isSeparator(const QWidget* widget)
{
    return widget->property(kTypeProperty).toString() == QLatin1String(kSeparator);
}

}

KLToolMenu::KLToolMenu(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    initWin();
    connect(qApp, &QApplication::focusChanged, this, &KLToolMenu::onFocusChanged);
}

// The application's focus signal must not reach the menu once it is being
// torn down: the widget's own destructor still moves the focus.
KLToolMenu::~KLToolMenu()
{
    disconnect(qApp, &QApplication::focusChanged, this, &KLToolMenu::onFocusChanged);
}

void KLToolMenu::initWin()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("TOOL_MENU"));
    outer->addWidget(card);
    m_rowLayout = new QVBoxLayout(card);
    m_rowLayout->setContentsMargins(12, 12, 12, 12);
    m_rowLayout->setSpacing(12);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    QColor shade(QStringLiteral("#000000"));
    shade.setAlphaF(0.1);
    shadow->setColor(shade);
    card->setGraphicsEffect(shadow);
}

void KLToolMenu::addActionWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_rowLayout->addWidget(widget, kRowStretch);
    m_actions.append(widget);

    const QMargins outer = layout()->contentsMargins();
    const QMargins rows = m_rowLayout->contentsMargins();
    const int margins = outer.left() + outer.right() + rows.left() + rows.right();
    if (widget->width() > width() - margins)
        setFixedWidth(widget->width() + margins);
}

void KLToolMenu::removeActionWidget(QWidget* widget)
{
    m_rowLayout->removeWidget(widget);
    m_actions.removeAll(widget);
}

void KLToolMenu::addSeparator()
{
    auto* line = new QLabel(this);
    line->setProperty(kTypeProperty, QString::fromLatin1(kSeparator));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("border: 1px solid #D3D3D3;"));
    m_rowLayout->addWidget(line, 0);
}

QList<QWidget*> KLToolMenu::actions() const
{
    return m_actions;
}

void KLToolMenu::clear()
{
    const QList<QWidget*> rows = m_actions;
    m_actions.clear();
    for (QWidget* row : rows) {
        m_rowLayout->removeWidget(row);
        delete row;
    }
}

void KLToolMenu::setSecondMenu(KLToolMenu* menu)
{
    m_secondMenu = menu;
}

void KLToolMenu::setSpacing(int spacing)
{
    m_rowLayout->setSpacing(spacing);
}

void KLToolMenu::setContentsMargins(int left, int top, int right, int bottom)
{
    m_rowLayout->setContentsMargins(left, top, right, bottom);
}

bool KLToolMenu::isSelfAncestor(QWidget* widget) const
{
    return widget && isAncestorOf(widget);
}

bool KLToolMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::eventFilter(watched, event);
}

void KLToolMenu::showEvent(QShowEvent* event)
{
    applySeparatorRule();
    keepOnScreen();
    emit sig_showMenu();
    QWidget::showEvent(event);
}

void KLToolMenu::hideEvent(QHideEvent* event)
{
    emit sig_hide();
    QWidget::hideEvent(event);
}

void KLToolMenu::applySeparatorRule()
{
    bool rowSinceSeparator = false;
    QWidget* lastShown = nullptr;
    for (int i = 0; i < m_rowLayout->count(); ++i) {
        QWidget* widget = m_rowLayout->itemAt(i)->widget();
        if (!widget)
            continue;
        if (isSeparator(widget)) {
            widget->setVisible(rowSinceSeparator);
            if (rowSinceSeparator)
                lastShown = widget;
            rowSinceSeparator = false;
        } else if (!widget->isHidden()) {
            rowSinceSeparator = true;
        }
    }
    // A separator with no visible row after it goes too.
    if (lastShown)
        lastShown->setVisible(rowSinceSeparator);
}

void KLToolMenu::keepOnScreen()
{
    const QRect screen = KLHelper::getAvailableScreenRect();
    const QRect g = geometry();
    int dx = 0;
    int dy = 0;
    if (g.x() < screen.x())
        dx += screen.x() - g.x();
    if (g.y() < screen.y())
        dy += screen.y() - g.y();
    if (g.bottomRight().x() > screen.bottomRight().x())
        dx += screen.bottomRight().x() - g.bottomRight().x();
    if (g.bottomRight().y() > screen.bottomRight().y())
        dy += screen.bottomRight().y() - g.bottomRight().y();
    if (dx != 0 || dy != 0)
        move(g.x() + dx, g.y() + dy);
}

void KLToolMenu::onFocusChanged()
{
    QWidget* active = QApplication::activeWindow();
    if (!active || active == this || isSelfAncestor(active))
        return;
    if (m_secondMenu && active == m_secondMenu)
        return;
    hide();
    if (m_secondMenu)
        m_secondMenu->hide();
}

}
