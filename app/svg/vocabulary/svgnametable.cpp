#include "svgnametable.h"

#include <utility>

size_t SvgNameTable::slotOf(const std::wstring& name, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    while (m_slots[i].id >= 0 && !(m_slots[i].hash == hash && m_slots[i].name == name))
        i = (i + 1) & mask;
    return i;
}

void SvgNameTable::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots = std::vector<Slot>(old.empty() ? 64 : old.size() * 2);
    for (Slot& slot : old) {
        if (slot.id >= 0)
            m_slots[slotOf(slot.name, slot.hash)] = std::move(slot);
    }
}

void SvgNameTable::add(const std::wstring& name, int id)
{
    // A negative id marks an empty slot; ids are never negative.
    if (id < 0)
        return;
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

int SvgNameTable::idOf(const std::wstring& name) const
{
    if (m_slots.empty())
        return -1;
    return m_slots[slotOf(name, hashOf(name))].id;
}
