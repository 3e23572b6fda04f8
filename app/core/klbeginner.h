#pragma once

#include "klmaskwidgetbase.h"

#include "frameworkdata.h"

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QMovie;

namespace Kalvo {

// The beginner guide's overlay over the main window: a dark mask with a
// rounded hole over the control to use next, the guide bubble beside it and,
// at some stages, a pointing finger. Other parts report where the guided
// controls are (KLCanvasMgr::sig_getMakeBtnPosition); skip() walks the
// stages around the Make button and the mat selection. One overlay at a
// time; GUI thread.
class KLBeginner : public KLMaskWidgetBase
{
    Q_OBJECT
public:
    // The overlay, made hidden and without a parent when none exists.
    static KLBeginner* instance();
    // Ends the current overlay (its connections cut, deleted later); the next
    // instance() starts again at step 0 with no rectangles.
    static void release();

    void setStepValue(int step) { m_stepValue = step; }
    // No finger is drawn until a stage with the finger runs again.
    void stopGuideMovie();

    int stepValue() const { return m_stepValue; }
    QMap<SkipStep, QRect> stepRects() const { return m_stepRects; }
    QPoint fingerPos() const { return m_fingerPos; }
    QMovie* fingerMovie() const { return m_fingerMovie; }
    QColor maskColor() const { return m_maskColor; }
    QRect focusRect() const { return m_focusRect; }
    bool passThrough() const { return m_passThrough; }
    KLBubbleWidget* bubble() const { return m_bubble; }

public slots:
    // Performs the stage named by the step value and moves to the next one.
    void skip();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit KLBeginner(QWidget* parent = nullptr);
    ~KLBeginner() override;

    // Puts the hole over the rectangle reported for the key, with the
    // bubble's text beside it; false (nothing changed) when none was reported.
    bool showTarget(SkipStep key, const char* textKey, bool nextStep, KLBubbleWidget::ArrowDirection direction,
                    bool withFinger);

    int m_stepValue = 0;
    QMap<SkipStep, QRect> m_stepRects;
    QMovie* m_fingerMovie = nullptr;
    QPoint m_fingerPos;
    QColor m_maskColor = QColor(0, 0, 0, 100);

    static QPointer<KLBeginner> s_instance;
};

}
