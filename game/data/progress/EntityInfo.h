#pragma once
#include <string>

#include "game/data/tables/DREntity.h"

namespace game {

// Read-only view of one entity row.
class EntityInfo {
public:
    explicit EntityInfo(const DREntity& row) : m_Row(row) {}

    int GetId() const { return m_Row.Id(); }
    const std::string& GetEntityGroup() const { return m_Row.EntityGroup(); }
    const DREntity& GetDREntity() const { return m_Row; }

private:
    const DREntity& m_Row;
};

}  // namespace game
