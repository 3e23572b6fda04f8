#pragma once

#include "uiparts_global.h"

#include <QPushButton>

class QLabel;
class QMovie;

namespace Kalvo {

// A dark pill-shaped button whose caption lives in a child label and which
// shows a small busy animation right of the caption once clicked. Its corner
// radius is half its height whenever one of its looks is applied.
class UIPARTS_EXPORT KLDoingButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KLDoingButton(QWidget* parent = nullptr);

    void initWin();
    // The busy look; labels and width stay.
    void setDoingAction();
    // The normal look; hides the animation and narrows the button.
    void resetUI();
    void setEnabled(bool enabled);
    // Sets the caption and fixes the width to it (not below the minimum width).
    void setText(const QString& text);
    // Fixes the height and keeps the width as the minimum width; the next
    // setText, resetUI or click sets the width.
    void setFixedSize(int width, int height);
    void setFixedHeight(int height);

private:
    void applyLook(bool busy, int height);
    void onClicked();

    QLabel* m_caption = nullptr;
    QLabel* m_animationLabel = nullptr;
    QMovie* m_movie = nullptr;
    int m_minWidth = 0;
};

}
