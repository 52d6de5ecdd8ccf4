/*
 * Loads the gun and component tables into owned objects and answers questions about them: lookups
 * by id, the part slots of each gun, what is unlocked or equipped, and the value bounds across
 * guns or components. OnLoad fills the components first and the guns after them. The index maps,
 * the slot lists and the gun chosen for refitting all refer to that loaded data, so pointers and
 * references handed out here hold only until the next load. Unlock state is not kept here but
 * asked of the gun and component objects or of DataUnlock.
 */
#include "game/models/DataInstrumen.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/data/progress/DataUnlock.h"
#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DRGun.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/models/ComponentInfo.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/GunData.h"
#include "game/models/GunPartInfo.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

DataInstrumen::DataInstrumen() = default;
DataInstrumen::~DataInstrumen() = default;

void DataInstrumen::OnLoad()
{
    GameDataBase::OnLoad();
    m_DataPlayer = GetDataManager<DataPlayer>();
    // Points into a gun that InitGunData is about to destroy, so it is cleared first.
    m_RefitGunInfo = nullptr;
    // Components come before guns because each gun object is constructed with a reference to this
    // one and may then find the component data already filled.
    InitComponentInfo();
    InitGunData();

    const DataUnlock* unlock = GetDataManager<DataUnlock>();
    if (unlock == nullptr) return;
    const DataPlayer* player = m_DataPlayer;
    // The three callbacks let the unlock rules be checked against the heroes, guns and components
    // loaded here. Without player data every hero id is reported as having no configuration.
    unlock->CheckConfigLegal([player](int id) { return player != nullptr && player->CheckIsHasHeroConfig(id); },
                             [this](int id) { return CheckIsHasGunConfig(id); },
                             [this](int id) { return CheckIsHasComConfig(id); });
}

void DataInstrumen::InitComponentInfo()
{
    m_ComponentInfos.clear();
    m_ComponentIndex.clear();
    m_GunComponentListDic.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables->GetDataTable<DRComponent>();
    if (rows == nullptr) {
        GameLog::LogError("DataInstrumen: the component table is not loaded");
        return;
    }
    // Ranks are read through m_ComponentIndex, so a component must be indexed before its id is
    // sorted into a slot. An unknown id ranks as 0.
    const auto rankOf = [this](int id) {
        const ComponentInfo* component = FindComponentInfo(id);
        return component != nullptr ? component->Row().Rank() : 0;
    };
    for (const DRComponent* row : rows->GetAllDataRows()) {
        // Each component is allocated on its own, so its address stays valid while the vector
        // grows; the index and the component's attribute lines rely on that.
        m_ComponentInfos.push_back(std::make_unique<ComponentInfo>(*row));
        m_ComponentIndex[row->Id()] = m_ComponentInfos.back().get();
        const auto kind = static_cast<GunPartKind>(row->GunPart());
        for (const int gunId : row->ApplyToGunId()) {
            std::deque<Slot>& slots = m_GunComponentListDic[gunId];
            // A gun gets one slot per part kind, created by the first row that needs it, so slot
            // order follows the component table.
            auto slot = std::find_if(slots.begin(), slots.end(), [kind](const Slot& s) { return s.kind == kind; });
            if (slot == slots.end()) {
                slots.push_back(Slot{kind, {}});
                // push_back invalidates deque iterators, so the slot is looked up again from the
                // end.
                slot = slots.end() - 1;
            }
            // A row that names the same gun twice is listed once.
            if (std::find(slot->ids.begin(), slot->ids.end(), row->Id()) != slot->ids.end()) continue;
            slot->ids.push_back(row->Id());
            // Stable: of equal ranks the earlier row stays first.
            std::stable_sort(slot->ids.begin(), slot->ids.end(),
                             [&rankOf](int a, int b) { return rankOf(a) < rankOf(b); });
        }
    }
}

void DataInstrumen::InitGunData()
{
    m_GunDatas.clear();
    m_GunIndex.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables->GetDataTable<DRGun>();
    if (rows == nullptr) {
        GameLog::LogError("DataInstrumen: the gun table is not loaded");
        return;
    }
    for (const DRGun* row : rows->GetAllDataRows()) {
        // The gun is held by pointer for the same reason as the components: m_GunIndex and
        // m_RefitGunInfo keep addresses into it.
        m_GunDatas.push_back(std::make_unique<GunDataWithAttrs>(*row, *this));
        m_GunIndex[row->Id()] = m_GunDatas.back().get();
    }
}

GunData* DataInstrumen::GetGunData(int gunId) const
{
    const auto it = m_GunIndex.find(gunId);
    if (it == m_GunIndex.end()) {
        GameLog::LogError("DataInstrumen: no gun of id {}", gunId);
        return nullptr;
    }
    return it->second;
}

// The logging form of the lookup, for callers that expect the id to exist. FindComponentInfo is
// the silent one.
ComponentInfo* DataInstrumen::GetComponentInfo(int componentId) const
{
    ComponentInfo* component = FindComponentInfo(componentId);
    if (component == nullptr) GameLog::LogError("DataInstrumen: no component of id {}", componentId);
    return component;
}

ComponentInfo* DataInstrumen::FindComponentInfo(int componentId) const
{
    const auto it = m_ComponentIndex.find(componentId);
    return it != m_ComponentIndex.end() ? it->second : nullptr;
}

std::vector<GunData*> DataInstrumen::GetAllGunData() const
{
    std::vector<GunData*> guns;
    for (const auto& gun : m_GunDatas) guns.push_back(gun.get());
    return guns;
}

std::vector<ComponentInfo*> DataInstrumen::GetAllComInfo() const
{
    std::vector<ComponentInfo*> components;
    for (const auto& component : m_ComponentInfos) components.push_back(component.get());
    return components;
}

std::vector<int> DataInstrumen::GetUnlockGunList() const
{
    std::vector<int> ids;
    for (const auto& gun : m_GunDatas) {
        if (gun->GetRefitGunInfo().IsGunUnlocked()) ids.push_back(gun->GetGunId());
    }
    return ids;
}

// Parts come gun by gun in table order, and within a gun in the order its refit data gives them.
std::vector<GunPartInfo*> DataInstrumen::GetAllGunPartInfo() const
{
    std::vector<GunPartInfo*> parts;
    for (const auto& gun : m_GunDatas) {
        const std::vector<GunPartInfo*> slots = gun->GetRefitGunInfo().GetAllPartInfos();
        parts.insert(parts.end(), slots.begin(), slots.end());
    }
    return parts;
}

std::vector<GunPartKind> DataInstrumen::GetGunPart(int gunId) const
{
    const auto it = m_GunComponentListDic.find(gunId);
    if (it == m_GunComponentListDic.end()) {
        GameLog::LogDebug("DataInstrumen: gun {} has no part slots", gunId);
        return {};
    }
    std::vector<GunPartKind> kinds;
    for (const Slot& slot : it->second) kinds.push_back(slot.kind);
    return kinds;
}

const std::vector<int>& DataInstrumen::GetGunComponentList(int gunId, GunPartKind kind) const
{
    // A static empty list, so that the returned reference stays valid after the call.
    static const std::vector<int> none;
    const auto it = m_GunComponentListDic.find(gunId);
    if (it != m_GunComponentListDic.end()) {
        for (const Slot& slot : it->second) {
            if (slot.kind == kind) return slot.ids;
        }
    }
    // Reached both for a gun without any slots and for a gun that lacks this kind.
    GameLog::LogDebug("DataInstrumen: gun {} has no slot of kind {}", gunId, static_cast<int>(kind));
    return none;
}

// Lists unlocked components in table order, leaving out those of one cost type. A component
// without an unlock rule is treated as CostType::None, so excluding None drops it too.
std::vector<ComponentInfo*> DataInstrumen::GetUnlockComList(int excludedCostType) const
{
    const int gunId = EquippedGunId();  // unlocking does not depend on the gun
    std::vector<ComponentInfo*> components;
    for (const auto& component : m_ComponentInfos) {
        if (!component->IsUnlocked(gunId)) continue;
        const UnlockInfo* rule = component->GetUnlockInfo();
        const int costType = rule != nullptr ? static_cast<int>(rule->GetCostType()) : static_cast<int>(CostType::None);
        if (costType != excludedCostType) components.push_back(component.get());
    }
    return components;
}

std::string DataInstrumen::PrintUnlockComList() const
{
    // A vector searched by gun id keeps the groups in order of first appearance, where a map would
    // sort them.
    std::vector<std::pair<int, std::vector<int>>> groups;
    for (const ComponentInfo* component : GetUnlockComList(static_cast<int>(CostType::None))) {
        const std::vector<int>& guns = component->Row().ApplyToGunId();
        if (guns.empty()) continue;
        // A component that fits several guns is listed only under the first of them.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == guns.front(); });
        if (group == groups.end()) {
            groups.emplace_back(guns.front(), std::vector<int>{});
            group = groups.end() - 1;
        }
        group->second.push_back(component->ComponentId());
    }
    std::string text;
    for (const auto& [gunId, ids] : groups) {
        text += fmt::format("gun {}: ", gunId);
        // Every id is followed by a comma, including the last: components 10 and 12 of gun 1 give
        // "gun 1: 10,12,;".
        for (const int id : ids) text += fmt::format("{},", id);
        text += ";";
    }
    return text;
}

int DataInstrumen::EquippedGunId() const
{
    if (m_DataPlayer != nullptr) {
        if (const GunInfo* current = m_DataPlayer->CurUseGun()) return current->GetId();
    }
    // Without a gun in use the first gun of the table stands in; with no guns loaded the id is 0.
    return m_GunDatas.empty() ? 0 : m_GunDatas.front()->GetGunId();
}

GunData* DataInstrumen::GetEquippedGunData() const { return GetGunData(EquippedGunId()); }

// Pairs the equipped gun's id with its equipped components and a way to find the part kind of
// each. If the gun is unknown, the id is kept and the component list is empty.
GunBuildInfo DataInstrumen::EquippedGunComInfo() const
{
    const int gunId = EquippedGunId();
    const GunData* gun = GetGunData(gunId);
    std::vector<int> ids = gun != nullptr ? gun->GetRefitGunInfo().GetEquippedComponentIds() : std::vector<int>{};
    return GunBuildInfo(gunId, std::move(ids), [this](int id) -> std::optional<GunPartKind> {
        const ComponentInfo* component = FindComponentInfo(id);
        // An unknown id gives no kind at all, so it cannot be mistaken for a real part.
        if (component == nullptr) return std::nullopt;
        return component->PartKind();
    });
}

void DataInstrumen::SetRefitGun(int gunId)
{
    GunData* gun = GetGunData(gunId);
    // An unknown gun clears the current choice instead of leaving the previous gun selected.
    m_RefitGunInfo = gun != nullptr ? &gun->GetRefitGunInfo() : nullptr;
}

// Takes the largest or smallest value at each position across all loaded guns. If two guns have
// maximum values of 600, 2.5 and 750, 2.0, the maximum bounds are 750, 2.5. The positions must
// mean the same attribute in every gun's list.
std::vector<float> DataInstrumen::SameTypeArmsBounds(bool maximum) const
{
    std::vector<float> bounds;
    if (m_GunDatas.empty()) return bounds;
    const auto valuesOf = [maximum](const GunData& gun) {
        return maximum ? gun.GetAttrMaxValues() : gun.GetAttrMinValues();
    };
    const std::vector<float> first = valuesOf(*m_GunDatas.front());
    // The first gun sets how many bounds there are; a gun with a shorter list is passed over at
    // the positions it lacks.
    for (std::size_t i = 0; i < first.size(); ++i) {
        float bound = first[i];
        for (const auto& gun : m_GunDatas) {
            const std::vector<float> values = valuesOf(*gun);
            if (i >= values.size()) continue;
            bound = maximum ? std::max(bound, values[i]) : std::min(bound, values[i]);
        }
        bounds.push_back(bound);
    }
    return bounds;
}

std::vector<float> DataInstrumen::GetSameTypeArmsAttrMaxValue() const { return SameTypeArmsBounds(true); }

std::vector<float> DataInstrumen::GetSameTypeArmsAttrMinValue() const { return SameTypeArmsBounds(false); }

// Gives one bound per attribute line of the component, in the order of its GetAttrList, compared
// with every loaded component that has the same attribute. The bounds are numeric and ignore
// IsHigherBetter: for reload time the maximum is the slowest value, not the best.
std::vector<float> DataInstrumen::SameTypeComBounds(const ComponentInfo& component, bool maximum) const
{
    std::vector<float> bounds;
    for (const ComponentAttrInfo* line : component.GetAttrList()) {
        const GunAttrType type = line->GetAttrType();
        // Starting from the component's own value means the bound always encloses it, even if it
        // is not among the loaded components.
        float bound = component.GetAttrValue(type);
        for (const auto& other : m_ComponentInfos) {
            if (!other->HasAttr(type)) continue;
            const float value = other->GetAttrValue(type);
            bound = maximum ? std::max(bound, value) : std::min(bound, value);
        }
        bounds.push_back(bound);
    }
    return bounds;
}

std::vector<float> DataInstrumen::GetSameTypeComAttrMaxValue(const ComponentInfo& component) const
{
    return SameTypeComBounds(component, true);
}

std::vector<float> DataInstrumen::GetSameTypeComAttrMinValue(const ComponentInfo& component) const
{
    return SameTypeComBounds(component, false);
}

// Tells whether some gun has reached its activation level but is still locked. It reads the ids
// from the gun table rather than from m_GunDatas, and answers false while the remote switch's
// level is not reached or when the rules or the table are absent.
bool DataInstrumen::FindActivatableGun()
{
    if (!RemoteSwitches::Instance().IsGunShowLevelReached()) return false;
    DataUnlock* unlocks = GetDataManager<DataUnlock>();
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* guns = tables != nullptr ? tables->GetDataTable<DRGun>() : nullptr;
    if (unlocks == nullptr || guns == nullptr) return false;
    std::vector<int> ids;
    for (const DRGun* row : guns->GetAllDataRows()) ids.push_back(row->Id());
    std::sort(ids.begin(), ids.end());
    // Guns are asked in ascending id order and the search stops at the first match; an empty table
    // gives false.
    return std::any_of(ids.begin(), ids.end(), [unlocks](int id) {
        return unlocks->IsGunReachActivateLevel(id) && !unlocks->IsGunUnlocked(id);
    });
}

}  // namespace game
