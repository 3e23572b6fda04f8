#pragma once

// Bounds of many paths joined, without joining them.

#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cmath>

// The box QPainterPath::addPath of every path in turn and boundingRect would
// give, without building the joined path (for thousands of leaves that copy
// was the cost): addPath skips empty paths and drops a trailing lone move
// of the path so far, so such a point counts only on the last path added.
class JoinedPathBounds
{
public:
    // What one path adds to the sum, worked out apart from it: adding the
    // piece gives what adding the path gives.
    struct Piece
    {
        bool empty = true;
        // The path ends in a lone move, a point rect does not hold.
        bool trailingMove = false;
        QRectF rect;
        QPointF point;
    };
    static Piece pieceOf(const QPainterPath& path)
    {
        Piece piece;
        if (path.isEmpty())
            return piece;
        piece.empty = false;
        const int count = path.elementCount();
        if (count > 1 && path.elementAt(count - 1).isMoveTo()) {
            QPainterPath trimmed;
            for (int i = 0; i < count - 1; ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                if (e.isMoveTo()) {
                    trimmed.moveTo(e.x, e.y);
                } else if (e.isLineTo()) {
                    trimmed.lineTo(e.x, e.y);
                } else if (e.isCurveTo() && i + 2 < count - 1) {
                    const QPainterPath::Element c2 = path.elementAt(i + 1);
                    const QPainterPath::Element end = path.elementAt(i + 2);
                    trimmed.cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
                    i += 2;
                }
            }
            piece.rect = trimmed.boundingRect();
            const QPainterPath::Element last = path.elementAt(count - 1);
            piece.trailingMove = true;
            piece.point = QPointF(last.x, last.y);
        } else {
            piece.rect = path.boundingRect();
        }
        return piece;
    }
    void add(const QPainterPath& path) { add(pieceOf(path)); }
    // A path neither empty nor ending in a lone move, by its box.
    void addBox(const QRectF& box)
    {
        Piece piece;
        piece.empty = false;
        piece.rect = box;
        add(piece);
    }
    void add(const Piece& piece)
    {
        if (piece.empty)
            return;
        unite(piece.rect);
        m_pending = piece.trailingMove;
        m_pendingPoint = piece.point;
    }
    // Adds what later gathered, as if its paths were added here in turn.
    void join(const JoinedPathBounds& later)
    {
        if (!later.m_any)
            return;
        uniteEdges(later.m_left, later.m_top, later.m_right, later.m_bottom);
        m_pending = later.m_pending;
        m_pendingPoint = later.m_pendingPoint;
    }
    // Whether an edge is NaN: min and max then depend on the order of
    // adding, and a join may differ from adding in turn.
    bool hasNaN() const
    {
        return m_any && (std::isnan(m_left) || std::isnan(m_top) || std::isnan(m_right) || std::isnan(m_bottom));
    }
    QRectF rect() const
    {
        if (!m_any)
            return QRectF();
        double left = m_left, top = m_top, right = m_right, bottom = m_bottom;
        if (m_pending) {
            left = std::min(left, m_pendingPoint.x());
            right = std::max(right, m_pendingPoint.x());
            top = std::min(top, m_pendingPoint.y());
            bottom = std::max(bottom, m_pendingPoint.y());
        }
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

private:
    void unite(const QRectF& r) { uniteEdges(r.left(), r.top(), r.right(), r.bottom()); }
    void uniteEdges(double left, double top, double right, double bottom)
    {
        if (!m_any) {
            m_left = left;
            m_top = top;
            m_right = right;
            m_bottom = bottom;
            m_any = true;
            return;
        }
        m_left = std::min(m_left, left);
        m_top = std::min(m_top, top);
        m_right = std::max(m_right, right);
        m_bottom = std::max(m_bottom, bottom);
    }
    bool m_any = false;
    bool m_pending = false;
    QPointF m_pendingPoint;
    double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};
