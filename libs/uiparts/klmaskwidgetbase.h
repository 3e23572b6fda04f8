#pragma once

#include "klbubblewidget.h"
#include "uiparts_global.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class QPushButton;

namespace Kalvo {

class KLBeginner;

// The beginner guide's overlay: dims everything but one rounded focus
// rectangle, lets the mouse through to the control under it (when asked),
// shows a guide bubble beside it and offers a skip button. The program's
// beginner-guide overlay derives from it and reads its members directly.
class UIPARTS_EXPORT KLMaskWidgetBase : public QWidget
{
    Q_OBJECT
    friend class KLBeginner;

public:
    // The kit's own mask, made on the first call; GUI thread only.
    static KLMaskWidgetBase* instance();

    // Makes the mask a child of the widget it covers; the caller sets the geometry.
    void setMainWidget(QWidget* widget);
    void setFocusArea(const QRect& rect, int radius, bool passThrough, bool showBubble,
                      KLBubbleWidget::ArrowDirection direction, const QString& title, const QString& content,
                      bool nextStep);
    // Moves the bubble beside the rectangle (mask coordinates), keeping its size.
    void setBubbleLocation(KLBubbleWidget::ArrowDirection direction, QRect rect);
    // Shows or hides the skip button; the layout keeps its place.
    void setSkipButton(bool visible, const QPoint& position);

signals:
    void skipClick();
    void sig_clickNextStep();
    void sig_skip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    static KLMaskWidgetBase* m_pSelf;

private:
    explicit KLMaskWidgetBase(QWidget* parent = nullptr);
    ~KLMaskWidgetBase() override;
    void initUI();

    QWidget* m_mainWidget = nullptr;
    QRect m_focusRect = QRect(0, 0, 0, 0);
    int m_radius = 0;
    bool m_passThrough = true;
    QPushButton* m_skipButton = nullptr;
    QPointer<KLBubbleWidget> m_bubble;
};

}
