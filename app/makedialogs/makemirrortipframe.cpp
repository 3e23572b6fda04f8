/*
 * Shows a small rounded text bubble above a button and closes it when the focus goes elsewhere.
 * The caller holds the tip in a QPointer that it passes to showTip and toggleTip: while it is set
 * no second tip is made, and it turns null once the closed tip has been deleted, which allows a
 * new one.
 */
#include "makemirrortipframe.h"

#include "disconnectchildren.h"
#include "softshadow.h"

#include <QApplication>

MakeMirrorTipFrame::MakeMirrorTipFrame(QWidget* parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setStyleSheet(QStringLiteral(
        "QLabel{background-color: #FFFFFF;border:none;border-radius: 14px; padding-left: 12px; "
        "padding-top: 8px; padding-right: 12px; padding-bottom: 8px;}"));
    setFixedWidth(224);
    QFont textFont = font();
    textFont.setPixelSize(12);
    setFont(textFont);
    setAlignment(Qt::AlignLeft);
    setWordWrap(true);
    setText(tr("cut_OpenMirror"));
    adjustSize();

    addSoftShadow(this);

    // The new focus widget is null when the application loses the focus, and the tip closes then
    // too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != this)
            close();
    });
}

// Hiding the tip while it goes moves the focus.
MakeMirrorTipFrame::~MakeMirrorTipFrame()
{
    disconnectChildren(this);
}

void MakeMirrorTipFrame::placeOver(const QWidget* mirrorButton, int cardWidth)
{
    // The button's position is used as card coordinates. With a button at x 200, 24 wide, on a
    // card 300 wide, x starts at 224; 224 + 224 passes 300, so the tip moves back to 76.
    int x = mirrorButton->x() + mirrorButton->width();
    if (cardWidth < x + width())
        x = cardWidth - width();
    const int y = mirrorButton->y() - height();
    setGeometry(x, y, width(), height());
    raise();
    show();
}

void MakeMirrorTipFrame::showTip(QPointer<MakeMirrorTipFrame>& tip, QWidget* card, const QWidget* mirrorButton)
{
    if (tip)
        return;
    tip = new MakeMirrorTipFrame(card);
    tip->placeOver(mirrorButton, card->width());
}

void MakeMirrorTipFrame::toggleTip(QPointer<MakeMirrorTipFrame>& tip, QWidget* card, const QWidget* mirrorButton)
{
    if (tip) {
        tip->close();
        return;
    }
    showTip(tip, card, mirrorButton);
}

void MakeMirrorTipFrame::slot_timerOut()
{
    m_bHighlight = !m_bHighlight;
    setStyleSheet(m_bHighlight ? QStringLiteral("QFrame{background-color: #FFFAE8;border:none;border-radius: 14px;}")
                               : QStringLiteral("QFrame{background-color: #FFFFFF;border:none;border-radius: 14px;}"));
}
