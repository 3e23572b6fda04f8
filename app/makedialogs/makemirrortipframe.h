#pragma once

#include <QLabel>
#include <QPointer>

// The white bubble over a mat card's mirror button that points to the mirror
// setting; it closes (and deletes itself) on the next focus change.
class MakeMirrorTipFrame : public QLabel
{
    Q_OBJECT
public:
    explicit MakeMirrorTipFrame(QWidget* parent = nullptr);
    ~MakeMirrorTipFrame() override;

    // Places the tip's bottom edge on the button's top edge, right of the
    // button, pushed left so that it stays inside the card.
    void placeOver(const QWidget* mirrorButton, int cardWidth);

    // The card's two entry points over its one tip: showing leaves an
    // existing tip alone, toggling closes it.
    static void showTip(QPointer<MakeMirrorTipFrame>& tip, QWidget* card, const QWidget* mirrorButton);
    static void toggleTip(QPointer<MakeMirrorTipFrame>& tip, QWidget* card, const QWidget* mirrorButton);

    bool isHighlighted() const { return m_bHighlight; }

public slots:
    void slot_timerOut();

private:
    bool m_bHighlight = false;
};
