#pragma once

#include "uiparts_global.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace Kalvo {

// The beginner guide's speech bubble: a white rounded panel with a thin cyan
// outline and a triangular pointer, holding an optional bold title, one line
// of content and an optional next-step button.
class UIPARTS_EXPORT KLBubbleWidget : public QWidget
{
    Q_OBJECT
public:
    // The side that carries the pointer; for the guide mask also where the
    // bubble stands beside the highlighted area. Other values draw no pointer.
    enum ArrowDirection {
        ArrowNone = 0,
        ArrowRight = 1,         // bubble left of the area, pointer on its right
        ArrowBottom = 2,        // bubble above the area, centred
        ArrowBottomAlt = 3,     // as ArrowBottom
        ArrowBottomRight = 4,   // bubble above the area, pointer near the right
        ArrowLeft = 5,          // bubble right of the area
        ArrowTop = 6,           // bubble below the area, centred
        ArrowTopRight = 7,      // bubble below the area, right-aligned
    };

    explicit KLBubbleWidget(QWidget* parent = nullptr);

    // Replaces the whole content and fixes the bubble's size to it.
    void setBubbleContent(const QString& title, const QString& content, bool nextStep, ArrowDirection direction);
    // New text, button visibility and direction on the existing content.
    void changeBubbleContent(const QString& content, bool nextStep, ArrowDirection direction);
    // Shows or hides the next button, when the bubble has one.
    void setNextStep(bool visible);

signals:
    void sig_clickNextStep();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_titleLabel = nullptr;
    QLabel* m_contentLabel = nullptr;
    QPushButton* m_nextButton = nullptr;
    int m_direction = ArrowNone;
};

}
