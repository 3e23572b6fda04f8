/*
 * Turns mouse drags near this layer's edges into new geometry for its parent widget. A left press
 * asks hitTest which edge was met and records the starting state; moves compute the new rectangle
 * from that state, and release ends the drag. With no drag running, moves go through hitTest too,
 * for the cursor.
 */
#include "klresizablewidget.h"

#include <QMouseEvent>

KLResizableWidget::KLResizableWidget(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is down, so the cursor would not change
    // on hover.
    setMouseTracking(true);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

int KLResizableWidget::hitTest(const QPoint& pos)
{
    const int m = kMargin;
    const int x = pos.x();
    const int y = pos.y();
    const int right = geometry().right();
    const int bottom = geometry().bottom();
    struct Rule
    {
        bool hit;
        int code;
        Qt::CursorShape cursor;
    };
    // Corners stand before edges because a corner point also meets the rules of both its edges,
    // and the first hit wins. With right at 399, x = 393 already counts as the right edge.
    const Rule rules[] = {
        {x <= m && y <= m, 5, Qt::SizeFDiagCursor},
        {x >= right - m && y >= bottom - m, 8, Qt::SizeFDiagCursor},
        {x <= m && y >= bottom - m, 6, Qt::SizeBDiagCursor},
        {x >= right - m && y <= m, 7, Qt::SizeBDiagCursor},
        {x <= m, 1, Qt::SizeHorCursor},
        {x >= right - m, 2, Qt::SizeHorCursor},
        {y <= m, 3, Qt::SizeVerCursor},
        {y >= bottom - m, 4, Qt::SizeVerCursor},
    };
    for (const Rule& rule : rules) {
        if (rule.hit) {
            setCursor(rule.cursor);
            return rule.code;
        }
    }
    return 0;
}

void KLResizableWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget* parent = parentWidget();
    if (event->button() != Qt::LeftButton || !parent)
        return;
    m_edge = hitTest(event->pos());
    if (m_edge == 0)
        return;
    m_pressGlobalPos = event->globalPos();
    m_startWidth = width();
    m_startHeight = height();
    m_resizing = true;
    m_parentOrigin = parent->mapToGlobal(QPoint(0, 0));
}

void KLResizableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_resizing) {
        m_resizing = false;
        m_edge = 0;
    }
    event->accept();
}

void KLResizableWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* parent = parentWidget();
    if (m_resizing && (event->buttons() & Qt::LeftButton)) {
        if (!parent)
            return;
        // Offsets are taken from the press point, not the last move, so rounding or skipped moves
        // cannot add up. Dragging the left edge by 30 from x 100 and width 800 gives x 130 and
        // width 770, so the right edge stays put.
        const int dx = event->globalPos().x() - m_pressGlobalPos.x();
        const int dy = event->globalPos().y() - m_pressGlobalPos.y();
        int x = m_parentOrigin.x();
        int y = m_parentOrigin.y();
        int w = m_startWidth;
        int h = m_startHeight;
        switch (m_edge) {
        case 1: x += dx; w -= dx; break;
        case 2: w += dx; break;
        case 3: y += dy; h -= dy; break;
        case 4: h += dy; break;
        case 5: x += dx; y += dy; w -= dx; h -= dy; break;
        case 6: x += dx; w -= dx; h += dy; break;
        case 7: y += dy; w += dx; h -= dy; break;
        case 8: w += dx; h += dy; break;
        default: return;
        }
        if (w > parent->minimumWidth() && h > parent->minimumHeight())
            parent->setGeometry(x, y, w, h);
        return;
    }
    if (!parent)
        return;
    // hitTest also sets the resize cursor; the flag makes the arrow come back once after leaving
    // an edge.
    if (hitTest(event->pos()) != 0) {
        m_cursorChanged = true;
    } else if (m_cursorChanged) {
        setCursor(Qt::ArrowCursor);
        m_cursorChanged = false;
        ++m_cursorRestores;
    }
}
