/*
 * Stores records in a vector and maps each level id to its position there, so order and quick
 * lookup are both kept.
 */
#include "game/models/LevelInfoDic.h"

#include <utility>

namespace game {

void LevelInfoDic::Put(LevelInfoRecord record)
{
    // For a known id, try_emplace leaves the old position untouched.
    const auto [it, added] = m_Index.try_emplace(record.LevelId, m_Records.size());
    if (added) {
        m_Records.push_back(std::move(record));
    } else {
        m_Records[it->second] = std::move(record);
    }
}

const LevelInfoRecord* LevelInfoDic::Find(int levelId) const
{
    const auto it = m_Index.find(levelId);
    // The pointer holds only until the next Put or Clear.
    return it != m_Index.end() ? &m_Records[it->second] : nullptr;
}

void LevelInfoDic::Clear()
{
    m_Records.clear();
    m_Index.clear();
}

}  // namespace game
