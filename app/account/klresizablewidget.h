#pragma once

#include <QPoint>
#include <QWidget>

// A translucent layer over a frameless window: dragging within 6 px of its
// edges or corners resizes (and for the left and top edges moves) its parent
// widget, and the cursor shows the edge's resize shape. A move that would
// take the parent to its minimum width or height leaves it as it is.
class KLResizableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KLResizableWidget(QWidget* parent = nullptr);

    static constexpr int kMargin = 6;
    // 0 none, 1 left, 2 right, 3 top, 4 bottom, 5 top-left, 6 bottom-left,
    // 7 top-right, 8 bottom-right; sets the edge's cursor.
    int hitTest(const QPoint& pos);
    int edge() const { return m_edge; }
    bool isResizing() const { return m_resizing; }
    // Times the arrow cursor was put back (off an edge after one).
    int cursorRestores() const { return m_cursorRestores; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_pressGlobalPos;
    bool m_resizing = false;
    int m_startWidth = 0;
    int m_startHeight = 0;
    bool m_cursorChanged = false;
    int m_edge = 0;
    QPoint m_parentOrigin;
    int m_cursorRestores = 0;
};
