/*
 * Keeps targets in show order with lookup by id. Two parallel vectors hold the entries and their
 * model faces, and the index maps an id to its position in both, so every change must update all
 * three together. The targets are not owned here.
 */
#include "game/models/TargetRegistry.h"

namespace game {

void TargetRegistry::Put(int entityId, TargetableEntity& target, LiveTarget& live)
{
    if (const auto it = m_Index.find(entityId); it != m_Index.end()) {
        m_Entries[it->second].second = &target;
        m_Live[it->second] = &live;
        return;
    }
    m_Index.emplace(entityId, m_Entries.size());
    m_Entries.emplace_back(entityId, &target);
    m_Live.push_back(&live);
}

bool TargetRegistry::Remove(int entityId)
{
    const auto it = m_Index.find(entityId);
    if (it == m_Index.end()) return false;
    const std::size_t at = it->second;
    m_Index.erase(it);
    m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(at));
    m_Live.erase(m_Live.begin() + static_cast<std::ptrdiff_t>(at));
    // Closing the gap shifts the later entries down by one. With -1, -2, -3 held, removing -2
    // moves -3 from position 2 to 1, and its index must follow.
    for (std::size_t i = at; i < m_Entries.size(); ++i) m_Index[m_Entries[i].first] = i;
    return true;
}

void TargetRegistry::Clear()
{
    m_Entries.clear();
    m_Live.clear();
    m_Index.clear();
}

TargetableEntity* TargetRegistry::Find(int entityId) const
{
    const auto it = m_Index.find(entityId);
    return it != m_Index.end() ? m_Entries[it->second].second : nullptr;
}

LiveTarget* TargetRegistry::FindLive(int entityId) const
{
    const auto it = m_Index.find(entityId);
    return it != m_Index.end() ? m_Live[it->second] : nullptr;
}

// Compares addresses, so an id since reused for another target gives false.
bool TargetRegistry::Holds(int entityId, const TargetableEntity* target) const
{
    return target != nullptr && Find(entityId) == target;
}

}  // namespace game
