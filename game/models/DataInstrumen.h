#pragma once
// The catalogue of guns and gun components. So far which ids it holds, which the unlock rules are
// checked against at the end of its load.
#include <set>

#include "game/data/progress/GameDataBase.h"

namespace game {

class DataInstrumen : public GameDataBase {
public:
    bool CheckIsHasGunConfig(int gunId) const { return m_GunIds.contains(gunId); }
    bool CheckIsHasComConfig(int componentId) const { return m_ComponentIds.contains(componentId); }

protected:
    // Needs DataPlayer and DataUnlock loaded before it.
    void OnLoad() override;

private:
    std::set<int> m_GunIds;
    std::set<int> m_ComponentIds;
};

}  // namespace game
