/*
 * Draws the caption and the animation in child labels over a button whose own text is not used. A
 * click shows the animation and widens the button, setDoingAction switches to the busy style, and
 * resetUI undoes both. Since the labels do not size the button, each of these width changes is
 * worked out by hand from the caption, the padding and the minimum width.
 */
#include "kldoingbutton.h"

#include "klhboxlayout.h"

#include <QLabel>
#include <QMovie>

namespace Kalvo {

namespace {

const char* const kNormalLook =
    "QPushButton{color: #FFFFFFFF;background-color: #FF171717;border-radius: %1px;font-size: 14px;}"
    "QPushButton:hover{color: #CCFFFFFF;background-color: #CC171717;}"
    "QPushButton:pressed{color: #7FFFFFFF;background-color: #7F171717;}"
    "QPushButton:disabled{color: #FFFFFF;background-color: #CCCFD4}"
    "QPushButton:focus{outline: none;}";

const char* const kBusyLook =
    "QPushButton{color: #FFFFFFFF;background-color: #FF171717;border-radius: %1px;font-size: 14px;"
    "text-align: left;padding-right:30px;}"
    "QPushButton:hover{color: #CCFFFFFF;background-color: #CC171717;}"
    "QPushButton:pressed{color: #7FFFFFFF;background-color: #7F171717;}"
    "QPushButton:disabled{color: #FFFFFF;background-color: #CCCFD4}"
    "QPushButton:focus{outline: none;}";

const QSize kAnimationSize(22, 22);
const int kSidePadding = 24;   // the layout's 12 on both sides

}

KLDoingButton::KLDoingButton(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    applyLook(false, height());
    initWin();
    // Connected here, ahead of any slot a caller can add, so directly connected callers find the
    // animation already showing.
    connect(this, &QPushButton::clicked, this, &KLDoingButton::onClicked);
}

void KLDoingButton::initWin()
{
    auto* row = new KLHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(QStringLiteral("color: #FFFFFF;font-size: 14px;"));
    m_animationLabel = new QLabel(this);
    m_animationLabel->setFixedSize(kAnimationSize);
    m_animationLabel->hide();
    m_movie = new QMovie(QStringLiteral(":/images/common/doing.gif"), QByteArray(), this);
    m_movie->setScaledSize(kAnimationSize);
    m_animationLabel->setMovie(m_movie);
    // Runs from the start, even while its label is hidden; showing the label is enough to show it
    // moving.
    m_movie->start();
    row->addWidget(m_caption, 1);
    row->addWidget(m_animationLabel, 0);
}

void KLDoingButton::setDoingAction()
{
    applyLook(true, height());
}

void KLDoingButton::resetUI()
{
    applyLook(false, height());
    if (m_animationLabel) {
        m_animationLabel->hide();
        QPushButton::setFixedWidth(qMax(m_caption->width() + kSidePadding, m_minWidth));
    }
}

void KLDoingButton::setEnabled(bool enabled)
{
    QPushButton::setEnabled(enabled);
}

// Hides the non-virtual Qt setter: a call through a QAbstractButton pointer would set the button's
// own text and leave the caption alone.
void KLDoingButton::setText(const QString& text)
{
    m_caption->setText(text);
    // Resizes the label to the new text at once; until then width() still reports the old size.
    m_caption->adjustSize();
    int width = m_caption->width() + kSidePadding;
    // isHidden() is used because isVisible() is also false while the button itself is not yet
    // shown. A 60 px caption needs 60 + 24 = 84, or 106 with the 22 px animation.
    if (m_animationLabel && !m_animationLabel->isHidden())
        width += m_animationLabel->width();
    QPushButton::setFixedWidth(qMax(width, m_minWidth));
}

void KLDoingButton::setFixedSize(int width, int height)
{
    // Takes the new height as an argument, since height() still returns the old one here.
    applyLook(false, height);
    QPushButton::setFixedHeight(height);
    m_minWidth = width;
    m_caption->setFixedHeight(height);
}

void KLDoingButton::setFixedHeight(int height)
{
    applyLook(false, height);
    QPushButton::setFixedHeight(height);
}

void KLDoingButton::applyLook(bool busy, int height)
{
    // Integer division: a height of 41 gives a radius of 20.
    setStyleSheet(QString::fromLatin1(busy ? kBusyLook : kNormalLook).arg(height / 2));
}

void KLDoingButton::onClicked()
{
    m_animationLabel->show();
    m_caption->adjustSize();
    QPushButton::setFixedWidth(qMax(m_caption->width() + m_animationLabel->width() + kSidePadding, m_minWidth));
}

}
