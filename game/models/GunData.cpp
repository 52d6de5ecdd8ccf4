/*
 * Assembles one gun from its table row, its shop row and its loadout, then answers attribute
 * questions by combining each calculator's base value with part sums from the loadout. The base
 * constructor prepares the rows and the loadout; the derived constructor then calls Init, which
 * makes the calculators and measures their bounds. The lists of values share the order in which
 * the calculators were added, so they can be matched by position.
 */
#include "game/models/GunData.h"

#include <algorithm>
#include <limits>

#include "game/core/GameManager.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

GunData::GunData(const DRGun& row, const DataInstrumen& catalogue) : m_GunInfo(row)
{
    // A missing shop table is tolerated: the shop row then stays null.
    if (const auto* shop = GameManager::DataTable()->GetDataTable<DRGunShop>()) {
        for (const DRGunShop* entry : shop->GetAllDataRows()) {
            if (entry->Id() == row.Id()) {
                m_GunShopRow = entry;
                break;
            }
        }
    }
    m_RefitGunInfo = std::make_unique<RefitGunInfo>(row.Id(), catalogue);
}

void GunData::Init()
{
    // The calculators must come first, since the bounds are computed by walking them.
    InitAttrs();
    InitAttrBounds();
}

void GunData::InitAttrBounds()
{
    // Cleared so that a second run replaces the bounds instead of appending to them.
    m_AttrMaxValues.clear();
    m_AttrMinValues.clear();
    const bool hasSlots = !m_RefitGunInfo->PartKinds().empty();
    for (const auto& [type, attr] : m_AttrInfos) {
        float maximum = 0.0f;
        // Zero and infinity are the neutral starts here: a minimum taken over several guns is
        // never lowered by infinity.
        float minimum = std::numeric_limits<float>::infinity();
        // Without slots the gun stays out of the catalogue-wide bounds.
        if (hasSlots) {
            const float base = attr->GetBaseValue();
            // Only the maximum is floored at 0. A base of 10 with a best sum of 4 and a worst of
            // -3 gives 14 and 7; a base of 2 with a best sum of -5 gives a maximum of 0.
            maximum = std::max(0.0f, base + m_RefitGunInfo->GetBestPartsAttrSum(type));
            minimum = base + m_RefitGunInfo->GetWorstPartsAttrSum(type);
        }
        m_AttrMaxValues.emplace_back(type, maximum);
        m_AttrMinValues.emplace_back(type, minimum);
    }
}

const GunAttrInfo* GunData::GetAttrInfo(GunAttrType type) const
{
    for (const auto& [kind, attr] : m_AttrInfos) {
        if (kind == type) return attr.get();
    }
    return nullptr;
}

std::vector<const GunAttrInfo*> GunData::GetAttrInfoList() const
{
    std::vector<const GunAttrInfo*> list;
    for (const auto& entry : m_AttrInfos) list.push_back(entry.second.get());
    return list;
}

float GunData::GetAttrValue(GunAttrType type) const
{
    const GunAttrInfo* attr = GetAttrInfo(type);
    return attr != nullptr ? attr->GetValue() : 0.0f;
}

std::vector<float> GunData::GetPreviewAttrValues() const
{
    std::vector<float> values;
    for (const auto& [type, attr] : m_AttrInfos) {
        // Takes the sum straight from the loadout, so the calculators' own component lists are not
        // refreshed here.
        values.push_back(attr->GetBaseValue() + m_RefitGunInfo->GetPreviewComAttrSum(type));
    }
    return values;
}

std::vector<float> GunData::GetEquippedAttrValues() const
{
    std::vector<float> values;
    for (const auto& [type, attr] : m_AttrInfos) {
        values.push_back(attr->GetBaseValue() + m_RefitGunInfo->GetEquippedComAttrSum(type));
    }
    return values;
}

std::vector<float> GunData::GetAttrMaxValues() const
{
    std::vector<float> values;
    for (const auto& entry : m_AttrMaxValues) values.push_back(entry.second);
    return values;
}

std::vector<float> GunData::GetAttrMinValues() const
{
    std::vector<float> values;
    for (const auto& entry : m_AttrMinValues) values.push_back(entry.second);
    return values;
}

GunDataWithAttrs::GunDataWithAttrs(const DRGun& row, const DataInstrumen& catalogue) : GunData(row, catalogue)
{
    Init();
}

void GunDataWithAttrs::InitAttrs()
{
    // The order of these additions is the order of every value list. Each calculator keeps a
    // reference to this gun and reads it only when asked.
    m_AttrInfos.clear();
    m_AttrInfos.emplace_back(GunAttrType::Recoil, std::make_unique<GunRecoilAttr>(*this));
    m_AttrInfos.emplace_back(GunAttrType::SniperLens, std::make_unique<GunLensAttr>(*this));
    m_AttrInfos.emplace_back(GunAttrType::ReloadTime, std::make_unique<GunReloadTimeAttr>(*this));
    m_AttrInfos.emplace_back(GunAttrType::Mass, std::make_unique<GunMassAttr>(*this));
    m_AttrInfos.emplace_back(GunAttrType::Range, std::make_unique<GunRangeAttr>(*this));
}

}  // namespace game
