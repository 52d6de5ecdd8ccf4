#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "game/models/LevelInfoRecord.h"

namespace game {

// Timing records by level id, kept in the order the ids first came: a record put under a known id
// replaces the old one in its place.
class LevelInfoDic {
public:
    void Put(LevelInfoRecord record);
    // The record of the level; none when it has none.
    const LevelInfoRecord* Find(int levelId) const;
    // In insertion order.
    const std::vector<LevelInfoRecord>& Records() const { return m_Records; }
    std::size_t Count() const { return m_Records.size(); }
    bool Empty() const { return m_Records.empty(); }
    void Clear();

private:
    std::vector<LevelInfoRecord> m_Records;
    std::unordered_map<int, std::size_t> m_Index;  // level id -> place in m_Records
};

}  // namespace game
