#include "svgmovelist.h"

// A transform of type TxTranslate maps a point or a path by its two offsets
// alone, and one of type TxNone leaves it as it is: each is kept as the
// offsets that make such a transform anew. Any other is kept as it is.

void SvgMoveList::push_back(const QTransform& move)
{
    const QTransform::TransformationType type = move.type();
    if (type == QTransform::TxNone)
        m_moves.push_back({0.0, 0.0, nullptr});
    else if (type == QTransform::TxTranslate)
        m_moves.push_back({move.dx(), move.dy(), nullptr});
    else
        m_moves.push_back({0.0, 0.0, std::make_shared<const QTransform>(move)});
}

QTransform SvgMoveList::at(size_t i) const
{
    const Move& move = m_moves[i];
    if (move.whole)
        return *move.whole;
    return QTransform::fromTranslate(move.dx, move.dy);
}
