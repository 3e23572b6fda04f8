#pragma once

#include <QTransform>
#include <cstddef>
#include <memory>
#include <vector>

// Transforms made one after another (moves of a text's glyphs or boxes
// not made on them yet), read as the vector of them it stands in for. A
// translation is kept as its two offsets, any other transform whole and
// shared by the copies of the list; each reads back as a transform that
// maps points and paths as the one added.
class SvgMoveList
{
public:
    class const_iterator
    {
    public:
        const_iterator(const SvgMoveList* list, size_t at) : m_list(list), m_at(at) {}
        QTransform operator*() const { return m_list->at(m_at); }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        const SvgMoveList* m_list;
        size_t m_at;
    };

    void push_back(const QTransform& move);
    bool empty() const { return m_moves.empty(); }
    size_t size() const { return m_moves.size(); }
    void clear() { m_moves.clear(); }
    void swap(SvgMoveList& other) { m_moves.swap(other.m_moves); }
    QTransform at(size_t i) const;
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_moves.size()); }

private:
    // A translation by (dx, dy), or the transform whole.
    struct Move
    {
        double dx = 0.0;
        double dy = 0.0;
        std::shared_ptr<const QTransform> whole;
    };
    std::vector<Move> m_moves;
};
