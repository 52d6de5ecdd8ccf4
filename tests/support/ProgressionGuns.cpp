/*
 * Works out from the tables which gun a player would hold at each level, and can put that gun in
 * hand in a running game. GunsThePlayerHolds walks the levels in table order with a purse: it
 * takes free guns, buys stronger ones, notes the gun held and only then adds the level's first-win
 * gold. EquipProgressionGun loads the tables, takes the gun from that walk (or the starting gun
 * for level 1) and unlocks it.
 */
#include "tests/support/ProgressionGuns.h"

#include <set>

#include "game/core/GameManager.h"
#include "game/data/progress/GunInfo.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "platform/framework/data/DataTableComponent.h"

namespace test {

namespace {

// Guns with a cost type other than these two are never acquired in the walk through the levels.
constexpr int kCostNone = 0, kCostCoin = 2;
constexpr int kUnlockGun = 2;

struct GunRule {
    int level = -1;  // available from this level on; -1: from the start
    int costType = kCostNone;
    int cost = 0;
};

// How each gun is had: the unlock box that names it, else its shop row.
std::map<int, GunRule> GunRules(const ProgressionTables& t)
{
    std::map<int, GunRule> rules;
    // The shop rows go in first, open from the start. A box for the same gun then replaces the
    // whole rule, so its level, cost type and price count instead of the shop's.
    for (const game::DRGunShop* row : t.shop->GetAllDataRows()) rules[row->Id()] = {-1, row->UnlockType(), row->Cost()};
    for (const game::DRLevelUnlockBox* box : t.boxes->GetAllDataRows())
        if (box->TargetType() == kUnlockGun)
            rules[box->TargetId()] = {box->TargetLvId(), box->TargetCostType(), box->TargetCostNum()};
    return rules;
}

}  // namespace

ProgressionTables LoadedProgressionTables()
{
    ProgressionTables t;
    const fw::DataTableComponent* tables = game::GameManager::DataTable();
    if (tables == nullptr) return t;
    t.levels = tables->GetDataTable<game::DRLevel>();
    t.rewards = tables->GetDataTable<game::DRLevelReward>();
    t.boxes = tables->GetDataTable<game::DRLevelUnlockBox>();
    t.guns = tables->GetDataTable<game::DRGun>();
    t.shop = tables->GetDataTable<game::DRGunShop>();
    return t;
}

std::map<int, int> GunsThePlayerHolds(const ProgressionTables& t)
{
    std::map<int, int> holds;
    if (t.levels == nullptr || t.rewards == nullptr || t.boxes == nullptr || t.guns == nullptr || t.shop == nullptr)
        return holds;
    const std::map<int, GunRule> rules = GunRules(t);
    std::set<int> owned;
    double coins = 0.0;
    int held = 0;
    // A gun without a row counts as damage 0, so it never beats a gun already held.
    auto damage = [&](int gun) {
        const game::DRGun* row = t.guns->GetDataRow(gun);
        return row != nullptr ? row->AttackValue() : 0.0f;
    };
    for (const game::DRLevel* level : t.levels->GetAllDataRows()) {
        const int id = level->Id();
        bool bought = true;
        // Passes repeat until one brings nothing new. With 500 coins and a gun of damage 10 in
        // hand, offers of damage 20 for 300 and 30 for 400 lead to the second; the 100 coins left
        // then buy nothing more.
        while (bought) {
            bought = false;
            int best = 0;
            for (const auto& [gun, rule] : rules) {
                if (owned.contains(gun) || (rule.level > id)) continue;
                if (rule.costType == kCostNone) {
                    owned.insert(gun);
                    bought = true;
                } else if (rule.costType == kCostCoin && rule.cost <= coins &&
                           (best == 0 || damage(gun) > damage(best))) {
                    best = gun;
                }
            }
            // The best affordable gun is bought only if it beats the one in hand. If it does not,
            // no cheaper choice would, and the coins are kept.
            if (best != 0 && (held == 0 || damage(best) > damage(held))) {
                coins -= rules.at(best).cost;
                owned.insert(best);
                bought = true;
            }
            for (int gun : owned)
                if (held == 0 || damage(gun) > damage(held)) held = gun;
        }
        // Noted before the reward is added, so the gold won here first helps at the next level.
        holds[id] = held;
        const game::DRLevelReward* reward = t.rewards->GetDataRow(id);
        coins += reward != nullptr ? reward->FirstWinGold() : 0;
    }
    return holds;
}

int StartingGun(const ProgressionTables& t)
{
    if (t.shop == nullptr) return 0;
    const game::DRGunShop* free = nullptr;
    // Among free rows the lowest sort value wins; on a tie the earlier row stays.
    for (const game::DRGunShop* row : t.shop->GetAllDataRows())
        if (row->UnlockType() == kCostNone && (free == nullptr || row->Sort() < free->Sort())) free = row;
    return free != nullptr ? free->Id() : 0;
}

int EquipProgressionGun(int levelId)
{
    const ProgressionTables tables = LoadedProgressionTables();
    if (tables.levels == nullptr || tables.levels->GetDataRow(levelId) == nullptr) return 0;
    const std::map<int, int> holds = GunsThePlayerHolds(tables);
    const auto it = holds.find(levelId);
    const int gun = levelId == 1 ? StartingGun(tables) : it != holds.end() ? it->second : 0;
    if (gun == 0) return 0;
    // Nothing is unlocked when the gun is already equipped.
    if (game::GetDataManager<game::DataInstrumen>()->EquippedGunId() != gun)
        game::GameManager::GunModel()->UnlockGun(0, gun);
    // Read back from the player's data, so an unlock that did not take effect gives 0 and not the
    // wanted id.
    const game::GunInfo* held = game::GetDataManager<game::DataPlayer>()->CurUseGun();
    return held != nullptr && held->GetId() == gun ? gun : 0;
}

}  // namespace test
