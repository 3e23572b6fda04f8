/*
 * Builds a transparent floating panel of two rounded white frames, the upper with a rotate button
 * and the lower with hide and move buttons. The constructor places both frames by hand, fills them
 * through makeButton and gives each a soft shadow. The panel changes no element itself: a button
 * only triggers one of its signals, and the receiver does the work. setMoveEnabled can shrink the
 * panel to the upper frame.
 */
#include "shadowlabel.h"

#include "makeresources.h"
#include "optbutton.h"
#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

namespace {
const char* const kRoundFrame = "QFrame{border: 1px solid #DEE0E0;border-radius: 18px;background: #FFFFFF;}";
constexpr int kFrameSide = 36;
constexpr int kButtonSide = 24;

void addShadow(QFrame* frame)
{
    // Each frame needs a shadow of its own, because an effect can be installed on one widget only;
    // the frame takes ownership of it.
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setBlurRadius(15);
    shadow->setColor(QColor(0, 0, 0, 31));
    shadow->setOffset(0, 0);
    frame->setGraphicsEffect(shadow);
}
}

ShadowLabel::ShadowLabel(QWidget* parent)
    : QFrame(parent)
{
    ensureMakeResources();
    setStyleSheet(QStringLiteral("QFrame{background:transparent;border:none;}"));

    auto* rotateFrame = new QFrame(this);
    rotateFrame->setFixedSize(kFrameSide, kFrameSide);
    // Overrides the transparent, borderless rule that the panel's own style sheet passes down to
    // the frames inside it.
    rotateFrame->setStyleSheet(QLatin1String(kRoundFrame));
    rotateFrame->setGeometry(2, 2, kFrameSide, kFrameSide);
    auto* rotateLayout = new QVBoxLayout(rotateFrame);
    rotateLayout->setContentsMargins(0, 0, 0, 0);
    m_pRotateButton = makeButton(QT_TR_NOOP("cut_RotateLayer"), QStringLiteral(":/images/Make_icon/rotate.png"),
                                 QStringLiteral(":/images/Make_icon/rotate_clicked.png"));
    rotateLayout->addWidget(m_pRotateButton, 0, Qt::AlignCenter);
    addShadow(rotateFrame);

    m_pHideMoveFrame = new QFrame(this);
    m_pHideMoveFrame->setFixedSize(kFrameSide, 68);
    m_pHideMoveFrame->setStyleSheet(QLatin1String(kRoundFrame));
    // The lower frame starts at y = 2 + 36 + 12 = 50.
    m_pHideMoveFrame->move(rotateFrame->x(), rotateFrame->y() + rotateFrame->height() + 12);
    auto* hideMoveLayout = new QVBoxLayout(m_pHideMoveFrame);
    hideMoveLayout->setSpacing(4);
    hideMoveLayout->setContentsMargins(6, 6, 6, 6);
    m_pHideButton = makeButton(QT_TR_NOOP("cut_HideLayer"), QStringLiteral(":/images/Make_icon/hide.png"),
                               QStringLiteral(":/images/Make_icon/hide_clicked.png"));
    m_pMoveButton = makeButton(QT_TR_NOOP("cut_MoveLayer"), QStringLiteral(":/images/Make_icon/move.png"),
                               QStringLiteral(":/images/Make_icon/move_clicked.png"));
    hideMoveLayout->addWidget(m_pHideButton, 0, Qt::AlignCenter);
    hideMoveLayout->addWidget(m_pMoveButton, 0, Qt::AlignCenter);
    addShadow(m_pHideMoveFrame);

    // The turn starts on press: the view then takes the mouse for the drag.
    connect(m_pRotateButton, &QPushButton::pressed, this, &ShadowLabel::sig_rotate);
    connect(m_pHideButton, &QPushButton::clicked, this, &ShadowLabel::sig_hide);
    connect(m_pMoveButton, &QPushButton::clicked, this, &ShadowLabel::sig_move);
}

OptButton* ShadowLabel::makeButton(const char* tip, const QString& normal, const QString& hover)
{
    // The panel is the parent only at first; adding the button to a layout moves it into that
    // layout's frame.
    auto* button = new OptButton(this);
    // Buttons only: a rule without a selector would paint the tooltip
    // transparent too.
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setIconSize(button->size());
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tr(tip));
    button->setNormalIcon(normal);
    button->setHoverIcon(hover);
    return button;
}

// Only false has an effect: it hides the lower frame, and with it the hide button too. The size of
// 40 leaves the 36 pixel frame a rim of 2 on each side.
void ShadowLabel::setMoveEnabled(bool on)
{
    if (on)
        return;
    m_pHideMoveFrame->hide();
    setFixedSize(40, 40);
}
