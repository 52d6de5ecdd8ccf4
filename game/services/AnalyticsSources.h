#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/targets/TargetType.h"

namespace game {

// What analytics reads of the game models and the level, filled by the start-up each run. An
// empty entry reads as nothing (0, empty).
struct AnalyticsSources {
    std::function<int()> CurLevelId;
    std::function<int()> TotalWins;
    std::function<int()> TotalLosses;
    std::function<int()> EquippedGun;
    std::function<std::vector<int>()> EquippedParts;
    // The battle's try gun as its build key; empty when the battle has none.
    std::function<std::string()> TryGunKey;
    std::function<std::vector<int>()> UnlockedGuns;
    std::function<std::string()> UnlockedParts;
    std::function<bool(int gunId)> IsGunOwned;
    // The running level: its area, the time in it, its aims, whether it was revived, kills / targets.
    std::function<int()> AreaIndex;
    std::function<double()> AreaTime;
    std::function<std::vector<double>()> AimTimes;
    std::function<bool()> Revived;
    std::function<double()> KillRatio;
};

}  // namespace game
