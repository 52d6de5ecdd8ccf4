/*
 * Works out how a component stands for the player by combining its table row with answers from
 * DataUnlock and the progress store. GetState is the base of IsUnlocked and CanUnlock, and
 * CanUnlock in turn decides the red dot. Of these answers only the dot is cached, so after a
 * change of coins, level or unlocks it keeps its old value until RefreshRedDot or ResetRedDot
 * runs.
 */
#include "game/models/ComponentInfo.h"

#include <algorithm>
#include <cctype>

#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/core/GameLog.h"
#include "game/data/progress/DataManagers.h"

namespace game {

ComponentInfo::ComponentInfo(const DRComponent& row) : m_Row(row)
{
    const std::string& model = row.ModelPath();
    // all_of is true for an empty range, so an empty path and one of whitespace alone both count
    // as no model. Taking unsigned char keeps isspace defined for bytes above 127.
    m_IsModelEmpty = std::all_of(model.begin(), model.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (const DataUnlock* unlock = GetDataManager<DataUnlock>()) {
        if (const UnlockInfo* rule = unlock->GetComponentUnlockInfo(row.Id())) m_UnlockInfo = *rule;
    }
    if (!m_UnlockInfo) GameLog::LogError("component {} has no unlock rule", row.Id());
    m_RedDotSeen = false;
    // Has to come after the unlock rule is stored, because CanUnlock reads the cost from it.
    RefreshRedDot();
    m_AttrInfos.emplace_back(GunAttrType::Recoil, std::make_unique<ComponentRecoilAttr>(*this));
    m_AttrInfos.emplace_back(GunAttrType::ReloadTime, std::make_unique<ComponentReloadTimeAttr>(*this));
    m_AttrInfos.emplace_back(GunAttrType::SniperLens, std::make_unique<ComponentLensAttr>(*this));
    m_AttrInfos.emplace_back(GunAttrType::Mass, std::make_unique<ComponentMassAttr>(*this));
    m_AttrInfos.emplace_back(GunAttrType::Range, std::make_unique<ComponentRangeAttr>(*this));
}

// The gun matters only once the component is unlocked, where it separates equipped from not
// equipped. Without DataUnlock the result is NoGet.
OwnershipState ComponentInfo::GetState(int gunId) const
{
    DataUnlock* unlock = GetDataManager<DataUnlock>();
    if (unlock == nullptr || !unlock->IsComponentUnlocked(ComponentId())) {
        const bool reached = unlock != nullptr && unlock->IsComponentReachActivateLevel(ComponentId());
        return reached ? OwnershipState::ActiveNotUnlock : OwnershipState::NoGet;
    }
    const PlayerDataCenter* store = GetPlayerData();
    const bool equipped = store != nullptr && store->GetGunPartComponent(gunId, PartKind()) == ComponentId();
    return equipped ? OwnershipState::Equiped : OwnershipState::UnlockNotEquip;
}

bool ComponentInfo::IsUnlocked(int gunId) const
{
    const OwnershipState state = GetState(gunId);
    return state == OwnershipState::UnlockNotEquip || state == OwnershipState::Equiped;
}

bool ComponentInfo::CanUnlock(int gunId) const
{
    if (IsUnlocked(gunId)) return false;
    const DataUnlock* unlock = GetDataManager<DataUnlock>();
    if (unlock == nullptr || !unlock->IsComponentReachActivateLevel(ComponentId())) return false;
    // Only a coin cost is checked here; with another cost type, or with no rule at all, reaching
    // the level is enough. For a cost of 100 coins a balance of 100 passes and 99 does not.
    if (m_UnlockInfo && m_UnlockInfo->GetCostType() == CostType::CostCoin) {
        PlayerDataCenter* store = GetPlayerData();
        return store != nullptr && store->GetCoin() >= static_cast<float>(m_UnlockInfo->Cost());
    }
    return true;
}

void ComponentInfo::RefreshRedDot()
{
    if (m_RedDotSeen || m_Row.ApplyToGunId().empty()) {
        m_HasRedDot = false;
        return;
    }
    m_HasRedDot = CanUnlock(m_Row.ApplyToGunId().front());
}

void ComponentInfo::ResetRedDot()
{
    m_RedDotSeen = false;
    RefreshRedDot();
}

void ComponentInfo::MarkRedDotSeen()
{
    // While no dot is shown nothing is recorded as seen, so a component that cannot be unlocked
    // yet can still get its dot later.
    if (!m_HasRedDot) return;
    m_HasRedDot = false;
    m_RedDotSeen = true;
}

// Silent lookup, so HasAttr and GetAttrValue can probe for a type without logging; GetAttrInfo
// adds the error.
const ComponentAttrInfo* ComponentInfo::FindAttr(GunAttrType type) const
{
    for (const auto& [kind, line] : m_AttrInfos) {
        if (kind == type) return line.get();
    }
    return nullptr;
}

const ComponentAttrInfo* ComponentInfo::GetAttrInfo(GunAttrType type) const
{
    const ComponentAttrInfo* line = FindAttr(type);
    if (line == nullptr) {
        GameLog::LogError("component {} has no attribute line of type {}", ComponentId(), GunAttrTypeName(type));
    }
    return line;
}

float ComponentInfo::GetAttrValue(GunAttrType type) const
{
    const ComponentAttrInfo* line = FindAttr(type);
    return line != nullptr ? line->GetValue() : 0.0f;
}

// The pointers stay owned by this component. GetAttrValues walks the same vector, so an index
// means the same line in both results.
std::vector<const ComponentAttrInfo*> ComponentInfo::GetAttrList() const
{
    std::vector<const ComponentAttrInfo*> lines;
    for (const auto& entry : m_AttrInfos) lines.push_back(entry.second.get());
    return lines;
}

std::vector<float> ComponentInfo::GetAttrValues() const
{
    std::vector<float> values;
    for (const auto& entry : m_AttrInfos) values.push_back(entry.second->GetValue());
    return values;
}

}  // namespace game
