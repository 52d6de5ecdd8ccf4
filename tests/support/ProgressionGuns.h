#pragma once
// The gun a player holds at each level of the tables: he wins every level once, takes every free
// gun and buys the strongest gun his coins reach as soon as it is offered, never waiting for a video.
// Shared by the table check and the played levels, so both judge a level against the same gun.
#include <map>

#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRLevelReward.h"
#include "game/data/tables/DRLevelUnlockBox.h"
#include "platform/framework/data/DataTable.h"

namespace test {

struct ProgressionTables {
    const fw::DataTable<game::DRLevel>* levels = nullptr;
    const fw::DataTable<game::DRLevelReward>* rewards = nullptr;
    const fw::DataTable<game::DRLevelUnlockBox>* boxes = nullptr;
    const fw::DataTable<game::DRGun>* guns = nullptr;
    const fw::DataTable<game::DRGunShop>* shop = nullptr;
};

// The tables a running game has loaded; members are null for a table it lacks.
ProgressionTables LoadedProgressionTables();

// Level id -> the gun id held when the level starts. Empty when a table is missing.
std::map<int, int> GunsThePlayerHolds(const ProgressionTables& tables);

// The free gun a new player starts with (the first free shop row by its order); 0 when none.
int StartingGun(const ProgressionTables& tables);

// In a booted game: equips, through the gun models' unlock, the gun a player holds at the level.
// The gun id equipped; 0 when the tables lack the level or give no gun.
int EquipProgressionGun(int levelId);

}  // namespace test
