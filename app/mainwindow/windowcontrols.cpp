#include "windowcontrols.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const kCaptionButtonStyle =
    "QPushButton {   background: transparent;   border: none;   color: #ffffff;"
    "   font-family: 'Segoe MDL2 Assets', 'Marlett', sans-serif;   font-size: 10px;}"
    "QPushButton:hover {   background-color: rgba(255, 255, 255, 0.1);}";
const char* const kCloseButtonStyle =
    "QPushButton {   background: transparent;   border: none;   color: #ffffff;"
    "   font-family: 'Segoe MDL2 Assets', 'Marlett', sans-serif;   font-size: 10px;}"
    "QPushButton:hover {   background-color: #e81123;   color: #ffffff;}";

QPushButton* captionButton(QWidget* parent, const QString& icon, const char* style)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(46, 40);
    button->setFlat(true);
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(icon));
    button->setStyleSheet(QString::fromLatin1(style));
    return button;
}

bool isMaximizedOrFullScreen(const QWidget* window)
{
    return window->isMaximized() || window->isFullScreen();
}

}

WindowControls::WindowControls(QWidget* window, QWidget* parent)
    : QWidget(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("windowControls"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_minimize = captionButton(this, QStringLiteral(":/images/main_title/minimize.png"), kCaptionButtonStyle);
    m_maximize = captionButton(this, QStringLiteral(":/images/main_title/maximize.png"), kCaptionButtonStyle);
    m_close = captionButton(this, QStringLiteral(":/images/main_title/close_normal.png"), kCloseButtonStyle);
    for (QPushButton* button : {m_minimize, m_maximize, m_close}) {
        button->setIconSize(m_minimize->size());
        layout->addWidget(button);
    }
    connect(m_minimize, &QPushButton::clicked, this, &WindowControls::onMinimize);
    connect(m_maximize, &QPushButton::clicked, this, &WindowControls::onMaximize);
    connect(m_close, &QPushButton::clicked, this, &WindowControls::onClose);
    setFixedHeight(40);
}

void WindowControls::updateMaximizeIcon()
{
    if (!m_window || !m_maximize)
        return;
    m_maximize->setIcon(QIcon(isMaximizedOrFullScreen(m_window) ? QStringLiteral(":/images/main_title/restore_down.png")
                                                               : QStringLiteral(":/images/main_title/maximize.png")));
}

void WindowControls::onMinimize()
{
    if (m_window)
        m_window->showMinimized();
}

void WindowControls::onMaximize()
{
    if (!m_window)
        return;
    if (isMaximizedOrFullScreen(m_window)) {
        m_window->showNormal();
    } else {
        // after the click has been handled
        QTimer::singleShot(0, this, [this] {
            if (m_window)
                m_window->showMaximized();
        });
    }
    updateMaximizeIcon();
}

void WindowControls::onClose()
{
    emit closeRequested();
}
