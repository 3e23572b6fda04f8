/*
 * Adds or renumbers names, growing the table beforehand so that a probe can end at an empty slot.
 */
#include "svgnametable.h"

#include <utility>

void SvgNameTable::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots = std::vector<Slot>(old.empty() ? 64 : old.size() * 2);
    for (Slot& slot : old) {
        // The mask has changed, so entries are placed anew, by their stored hash.
        if (slot.id >= 0)
            m_slots[slotOf(slot.name, slot.hash)] = std::move(slot);
    }
}

void SvgNameTable::add(const std::wstring& name, int id)
{
    // A negative id marks an empty slot; ids are never negative.
    if (id < 0)
        return;
    // With 64 slots, a 33rd name doubles the table first: 66 > 64.
    if ((m_count + 1) * 2 > m_slots.size())
        grow();
    const size_t hash = hashOf(name);
    Slot& slot = m_slots[slotOf(name, hash)];
    if (slot.id < 0) {
        slot.hash = hash;
        slot.name = name;
        ++m_count;
    }
    slot.id = id;
    m_nextId = id + 1;
}

