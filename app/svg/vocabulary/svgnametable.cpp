#include "svgnametable.h"

void SvgNameTable::add(const std::wstring& name, int id)
{
    m_ids[name] = id;
    m_nextId = id + 1;
}

int SvgNameTable::idOf(const std::wstring& name) const
{
    const auto it = m_ids.find(name);
    return it == m_ids.end() ? -1 : it->second;
}
