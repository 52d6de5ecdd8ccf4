#include "game/data/progress/DataUnlock.h"

#include <algorithm>

#include "game/data/progress/DataGamePrefs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/base/TypeName.h"

namespace game {

namespace {

// Every row of the table in file order; none (and an error) when the table was never made.
template <class TRow>
std::vector<const TRow*> AllRows(const fw::DataTableComponent& tables)
{
    const fw::DataTable<TRow>* table = tables.GetDataTable<TRow>();
    if (table == nullptr) {
        GameLog::LogError("DataUnlock: the {} table is missing", fw::TypeName(typeid(TRow)));
        return {};
    }
    return table->GetAllDataRows();
}

bool IsItemKind(int kind)
{
    return kind >= static_cast<int>(UnlockType::Hero) && kind <= static_cast<int>(UnlockType::Part);
}

}  // namespace

void DataUnlock::OnLoad()
{
    const fw::DataTableComponent& tables = *GameManager::DataTable();
    BuildRules(AllRows<DRLevelUnlockBox>(tables), AllRows<DRGunShop>(tables), AllRows<DRHero>(tables),
               AllRows<DRComponent>(tables));
}

void DataUnlock::BuildRules(const std::vector<const DRLevelUnlockBox*>& boxes,
                            const std::vector<const DRGunShop*>& guns, const std::vector<const DRHero*>& heroes,
                            const std::vector<const DRComponent*>& components)
{
    m_UnlockInfoDic.clear();
    m_PassLevelUnlockDic.clear();
    for (UnlockType kind : {UnlockType::Hero, UnlockType::Gun, UnlockType::Component, UnlockType::Part}) {
        m_UnlockInfoDic[kind];
    }

    for (const DRLevelUnlockBox* row : boxes) {
        if (!IsItemKind(row->TargetType())) {
            // No item of such a kind can be shown or unlocked, so the row makes no box either.
            GameLog::LogWarning("unlock box {} of level {} names item kind {}, which does not exist; skipped",
                                row->Id(), row->TargetLvId(), row->TargetType());
            continue;
        }
        const UnlockInfo rule(row->TargetLvId(), static_cast<UnlockType>(row->TargetType()), row->TargetId(),
                              static_cast<CostType>(row->TargetCostType()), row->TargetCostNum());
        m_UnlockInfoDic[rule.Kind()].insert_or_assign(rule.Id(), rule);
        const auto place = std::find_if(m_PassLevelUnlockDic.begin(), m_PassLevelUnlockDic.end(),
                                        [&](const auto& box) { return box.first == rule.LevelId(); });
        if (place != m_PassLevelUnlockDic.end()) {
            place->second = rule;
        } else {
            m_PassLevelUnlockDic.emplace_back(rule.LevelId(), rule);
        }
    }
    for (const DRGunShop* row : guns) AddItemRule(UnlockType::Gun, row->Id(), row->UnlockType(), row->Cost());
    for (const DRHero* row : heroes) AddItemRule(UnlockType::Hero, row->Id(), row->UnlockType(), row->Cost());
    for (const DRComponent* row : components)
        AddItemRule(UnlockType::Component, row->Id(), row->UnlockType(), row->Cost());
}

void DataUnlock::AddItemRule(UnlockType kind, int id, int costType, int cost)
{
    auto& rules = m_UnlockInfoDic[kind];
    const auto [it, added] = rules.try_emplace(id, -1, kind, id, static_cast<CostType>(costType), cost);
    // A free item counts as unlocked from the first load on, whatever level the player is at.
    if (it->second.GetCostType() == CostType::None) SetUnlock(kind, id);
}

const UnlockInfo* DataUnlock::GetUnlockInfo(UnlockType kind, int id) const
{
    const auto rules = m_UnlockInfoDic.find(kind);
    if (rules == m_UnlockInfoDic.end()) return nullptr;
    const auto rule = rules->second.find(id);
    return rule == rules->second.end() ? nullptr : &rule->second;
}

bool DataUnlock::IsReachActivateLevel(UnlockType kind, int id) const
{
    const UnlockInfo* rule = GetUnlockInfo(kind, id);
    if (rule == nullptr || rule->LevelId() == -1) return true;
    return GetStoredCurLevel() >= rule->LevelId();
}

PlayerDataCenter* DataUnlock::Store()
{
    const DataGamePrefs* prefs = GameManager::Data()->Get<DataGamePrefs>();
    PlayerDataCenter* store = prefs != nullptr ? prefs->PlayerData() : nullptr;
    if (store == nullptr) GameLog::LogError("DataUnlock: the progress store is not loaded");
    return store;
}

bool DataUnlock::IsUnlocked(UnlockType kind, int id)
{
    const UnlockInfo* rule = GetUnlockInfo(kind, id);
    if (rule == nullptr) return true;
    if (rule->GetCostType() == CostType::None) SetUnlock(kind, id);
    PlayerDataCenter* store = Store();
    if (store == nullptr) return false;
    switch (kind) {
    case UnlockType::Gun: return store->GetGunUnlockFlag(id);
    case UnlockType::Hero: return store->GetHeroUnlockFlag(id);
    case UnlockType::Component: return store->GetComponentUnlockFlag(id);
    default: return false;
    }
}

void DataUnlock::SetUnlock(UnlockType kind, int id)
{
    PlayerDataCenter* store = Store();
    if (store == nullptr) return;
    switch (kind) {
    case UnlockType::Gun: store->SetGunUnlockFlag(id, true); break;
    case UnlockType::Hero: store->SetHeroUnlockFlag(id, true); break;
    case UnlockType::Component: store->SetComponentUnlockFlag(id, true); break;
    default: break;  // parts have no flag of their own
    }
}

bool DataUnlock::IsGunUnlocked(int id) { return IsUnlocked(UnlockType::Gun, id); }
bool DataUnlock::IsHeroUnlocked(int id) { return IsUnlocked(UnlockType::Hero, id); }
bool DataUnlock::IsComponentUnlocked(int id) { return IsUnlocked(UnlockType::Component, id); }
void DataUnlock::SetGunUnlock(int id) { SetUnlock(UnlockType::Gun, id); }
void DataUnlock::SetHeroUnlock(int id) { SetUnlock(UnlockType::Hero, id); }
void DataUnlock::SetComponentUnlock(int id) { SetUnlock(UnlockType::Component, id); }

bool DataUnlock::IsUnlockBox(int level) const
{
    return std::any_of(m_PassLevelUnlockDic.begin(), m_PassLevelUnlockDic.end(),
                       [level](const auto& box) { return box.first == level; });
}

const UnlockInfo* DataUnlock::GetLevelUnlockBox(int level) const
{
    if (m_PassLevelUnlockDic.empty()) return nullptr;
    for (const auto& box : m_PassLevelUnlockDic) {
        if (box.first == level) return &box.second;
    }
    return &m_PassLevelUnlockDic.front().second;
}

std::vector<int> DataUnlock::SortedBoxLevels() const
{
    std::vector<int> levels;
    levels.reserve(m_PassLevelUnlockDic.size());
    for (const auto& box : m_PassLevelUnlockDic) levels.push_back(box.first);
    std::sort(levels.begin(), levels.end());
    return levels;
}

int DataUnlock::GetLastUnlockLevel(int level) const
{
    int last = 1;
    for (int box : SortedBoxLevels()) {
        if (box > level) break;
        last = box;
    }
    return last;
}

int DataUnlock::GetNextUnlockLevel(int level) const
{
    for (int box : SortedBoxLevels()) {
        if (box > level) return box;
    }
    return 0;
}

double DataUnlock::GetUnlockProg(int level) const
{
    const int next = GetNextUnlockLevel(level);
    if (next == 0) return 0.0;
    const int last = GetLastUnlockLevel(level);
    // Single precision, as the result form has always shown it.
    return static_cast<double>(static_cast<float>(level - last) / static_cast<float>(next - last));
}

void DataUnlock::CheckConfigLegal(const CatalogueCheck& hasHero, const CatalogueCheck& hasGun,
                                  const CatalogueCheck& hasComponent) const
{
    for (const auto& [level, box] : m_PassLevelUnlockDic) {
        switch (box.Kind()) {
        case UnlockType::Hero:
            if (hasHero && !hasHero(box.Id())) {
                GameLog::LogError("unlock box of level {}: hero {} is not in the hero table", level, box.Id());
            }
            break;
        case UnlockType::Gun:
            if (hasGun && !hasGun(box.Id())) {
                GameLog::LogError("unlock box of level {}: gun {} is not in the gun catalogue", level, box.Id());
            }
            break;
        case UnlockType::Component:
            if (hasComponent && !hasComponent(box.Id())) {
                GameLog::LogError("unlock box of level {}: component {} is not in the component catalogue", level,
                                  box.Id());
            }
            break;
        default: break;
        }
    }
}

}  // namespace game
