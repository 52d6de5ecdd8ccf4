/*
 * Turns the attributes of a gun, a part or a hero into texts and bar fills for the rows. The bar
 * methods gather lists of lines, values, compared values, highest and lowest values, let ShowRows
 * fit the visible rows to the number of lines, then pass each line to SetBar, which does the
 * scaling. The lists are matched by index alone, so they must share one order; At fills in for a
 * list that is too short. Widgets are weak references set by SetWidgets, and a lost one is
 * skipped.
 */
#include "game/ui/menu/UIGunInfoShow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/models/GunBuildInfo.h"
#include "game/level/GunModelComponent.h"
#include "game/models/ComponentAttrInfo.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/GunAttrInfo.h"
#include "game/models/GunData.h"
#include "game/models/HeroAttrInfo.h"
#include "game/models/HeroInfo.h"
#include "game/ui/menu/UIAttrItem.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// SetBar multiplies a position in the range by the scale and then adds the base, so even the worst
// value shows a stub and the best leaves a gap: position 0.5 gives 0.5 * 0.8 + 0.1 = 0.5.
constexpr float kFillScale = 0.8f;
constexpr float kFillBase = 0.1f;

std::string Localized(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

void SetText(const ui::WeakRef<ui::Text>& label, const std::string& text)
{
    if (ui::Text* t = label.Get()) t->SetText(text);
}

// Callers pass the item's own value as the fallback for a bound, so an attribute with neither
// bound gets an empty range instead of a read past the end.
float At(const std::vector<float>& values, std::size_t i, float fallback)
{
    return i < values.size() ? values[i] : fallback;
}

// A gun whose shot interval gives no rate is told of once a run, not at every redraw.
void LogBadInterval(int gunId, float interval)
{
    // Shared by all panels of the process, hence the lock; insert reports false for an id that is
    // already there, which ends the repeat calls.
    static std::mutex mutex;
    static std::set<int> logged;
    const std::lock_guard lock(mutex);
    if (!logged.insert(gunId).second) return;
    GameLog::LogError("UIGunInfoShow: gun {} has the shot interval {}, which gives no rate of fire", gunId, interval);
}

}  // namespace

void UIGunInfoShow::SetWidgets(const Widgets& widgets)
{
    m_GunName = widgets.GunName;
    m_RateLabel = widgets.RateLabel;
    m_RateValue = widgets.RateValue;
    m_ModeLabel = widgets.ModeLabel;
    m_ModeValue = widgets.ModeValue;
    // Clearing first makes a second call replace the rows instead of appending to them. A null row
    // still takes its place, so later rows keep their attribute index.
    m_Rows.clear();
    for (UIAttrItem* row : widgets.Rows) m_Rows.emplace_back(row);
}

// The copied references still point at the source panel's widgets; without the remap the clone
// would write its texts into the original.
void UIGunInfoShow::OnCloned(const ui::CloneMap& map)
{
    m_GunName = map.Remap(m_GunName);
    m_RateLabel = map.Remap(m_RateLabel);
    m_RateValue = map.Remap(m_RateValue);
    m_ModeLabel = map.Remap(m_ModeLabel);
    m_ModeValue = map.Remap(m_ModeValue);
    for (auto& row : m_Rows) row = map.Remap(row);
}

UIAttrItem* UIGunInfoShow::Row(std::size_t index) const
{
    return index < m_Rows.size() ? m_Rows[index].Get() : nullptr;
}

void UIGunInfoShow::ShowRows(std::size_t count)
{
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        ui::Node* node = m_Rows[i] ? &m_Rows[i]->GetNode() : nullptr;
        // SetActive is called only on a change of state. With three rows and a count of 2, rows 0
        // and 1 end up shown and row 2 hidden.
        if (node != nullptr && node->ActiveSelf() != (i < count)) node->SetActive(i < count);
    }
}

// Blanks texts and fills with a duration of zero, but leaves each row shown or hidden as it was.
void UIGunInfoShow::ClearAttrItems()
{
    for (const auto& ref : m_Rows) {
        if (UIAttrItem* row = ref.Get()) row->ShowValues({}, {}, {}, 0.0f, 0.0f, 0.0f, false, 0.0f);
    }
}

std::optional<int> UIGunInfoShow::ShotsPerMinute(float shootIntervalTime)
{
    // The negated finite test also turns away NaN, which a plain comparison with zero would let
    // through.
    if (!std::isfinite(shootIntervalTime) || shootIntervalTime <= 0.0f) return std::nullopt;
    const double rate = std::trunc(60.0 / static_cast<double>(shootIntervalTime));
    // Converting a double beyond the int range is undefined, so a tiny interval such as 1e-8,
    // which gives 6e9, yields no rate. An interval of 0.7 gives 85.7 and is cut to 85.
    if (!std::isfinite(rate) || rate > static_cast<double>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(rate);
}

// The gun is looked up by the build's id. For an unknown id, or without a catalogue, the panel
// keeps what it showed before.
void UIGunInfoShow::ShowGunInfo(const GunBuildInfo& build, float duration)
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    const GunData* gun = catalogue != nullptr ? catalogue->GetGunData(build.GunId()) : nullptr;
    if (gun != nullptr) ShowNameAndFireInfo(*gun);
    ShowAttrBars(build, duration);
}

void UIGunInfoShow::ShowNameAndFireInfo(const GunData& gun)
{
    SetText(m_GunName, gun.GetGunName());
    SetText(m_RateLabel, Localized(TextId::ShootSpeed));
    if (m_RateValue) {
        const float interval = gun.GetDRGun().ShootIntervalTime();
        const std::optional<int> rate = ShotsPerMinute(interval);
        if (!rate) LogBadInterval(gun.GetGunId(), interval);
        const fw::LocalizationComponent* localization = GameManager::Localization();
        // Stays empty when there is no rate or no localization, and is still written, so the rate
        // of the gun shown before does not remain.
        std::string text;
        if (rate && localization != nullptr)
            text = LocalizationExtension::GetString(*localization, TextId::CountEachMin, *rate);
        SetText(m_RateValue, text);
    }
    SetText(m_ModeLabel, Localized(TextId::FiringMode));
    const DRGunShop* shop = gun.GunShopRow();
    // A gun without a shop row is shown as bolt action.
    const bool semiAuto = shop != nullptr && shop->IsSemiAutoBolt();
    SetText(m_ModeValue, Localized(semiAuto ? TextId::SemiAutomatic : TextId::BoltAction));
}

void UIGunInfoShow::ShowAttrBars(const GunBuildInfo& build, float duration)
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    const GunData* gun = catalogue != nullptr ? catalogue->GetGunData(build.GunId()) : nullptr;
    if (gun != nullptr) ShowGunDataAttrBars(*gun, duration);
}

void UIGunInfoShow::ShowGunDataAttrBars(const GunData& gun, float duration)
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    if (catalogue == nullptr) return;
    // The two sides come from different sources: the gun on show counts with its previewed
    // attributes, the equipped one with its equipped attributes.
    const GunData* equipped = catalogue->GetEquippedGunData();
    const std::vector<const GunAttrInfo*> attrs = gun.GetAttrInfoList();
    const std::vector<float> max = catalogue->GetSameTypeArmsAttrMaxValue();
    const std::vector<float> min = catalogue->GetSameTypeArmsAttrMinValue();
    const std::vector<float> values = gun.GetPreviewAttrValues();
    // Without an equipped gun the gun is compared with itself.
    const std::vector<float> compare = equipped != nullptr ? equipped->GetEquippedAttrValues() : values;
    ShowRows(attrs.size());
    for (std::size_t i = 0; i < attrs.size() && i < m_Rows.size(); ++i) {
        UIAttrItem* row = m_Rows[i].Get();
        // Skipping a lost row still advances the index, so the rows after it keep their own
        // attributes.
        if (row == nullptr) continue;
        const float value = At(values, i, 0.0f);
        SetBar(*row, At(max, i, value), At(min, i, value), value, At(compare, i, value), attrs[i]->GetAttrName(),
               attrs[i]->GetValueText(), attrs[i]->IsHigherBetter(), duration);
    }
}

void UIGunInfoShow::ShowComponentAttrs(const ComponentInfo& component, float duration)
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    if (catalogue == nullptr) return;
    const std::vector<const ComponentAttrInfo*> lines = component.GetAttrList();
    const std::vector<float> max = catalogue->GetSameTypeComAttrMaxValue(component);
    const std::vector<float> min = catalogue->GetSameTypeComAttrMinValue(component);
    const std::vector<float> values = component.GetAttrValues();
    ShowRows(lines.size());
    for (std::size_t i = 0; i < lines.size() && i < m_Rows.size(); ++i) {
        UIAttrItem* row = m_Rows[i].Get();
        if (row == nullptr) continue;
        const float value = At(values, i, 0.0f);
        // The value is passed for both sides, so the difference is zero and both fills are equal.
        SetBar(*row, At(max, i, value), At(min, i, value), value, value, lines[i]->GetAttrName(),
               lines[i]->GetValueText(), lines[i]->IsHigherBetter(), duration);
    }
}

void UIGunInfoShow::ShowHeroInfo(const HeroInfo& hero, float duration)
{
    SetText(m_GunName, hero.GetHeroName());
    const std::vector<float> values = hero.GetAttrValues();
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const HeroInfo* inUse = player != nullptr ? player->CurUseHero() : nullptr;
    // The hero in use is fetched again by its id, and its attributes are read from that result. If
    // the lookup finds nothing, the comparison falls back to the shown hero.
    if (inUse != nullptr && player != nullptr) inUse = player->GetHeroInfo(inUse->GetHeroId());
    // With no hero in use the hero is compared with itself.
    const std::vector<float> compare = inUse != nullptr ? inUse->GetAttrValues() : values;
    const GunModelComponent* gunModel = GameManager::GunModel();
    // A named local, so that the two references below have an empty list to bind to for the whole
    // method when there is no gun model.
    const std::vector<float> noBounds;
    const std::vector<float>& max = gunModel != nullptr ? gunModel->HeroAttrMaxValues() : noBounds;
    const std::vector<float>& min = gunModel != nullptr ? gunModel->HeroAttrMinValues() : noBounds;
    const std::vector<std::unique_ptr<HeroAttrInfo>> lines = hero.GetAttrList();
    // Limiting the count to both lists is what allows compare[i] to be read below without At.
    const std::size_t count = std::min(compare.size(), lines.size());
    ShowRows(count);
    for (std::size_t i = 0; i < count && i < m_Rows.size(); ++i) {
        UIAttrItem* row = m_Rows[i].Get();
        if (row == nullptr) continue;
        const float value = At(values, i, 0.0f);
        SetBar(*row, At(max, i, value), At(min, i, value), value, compare[i], lines[i]->GetAttrName(),
               lines[i]->GetValueText(), lines[i]->IsHigherBetter(), duration);
    }
}

// Example with max 100, min 50, value 80 and compare 60: when higher is better, a is 0.6 and b is
// 0.2, so the fills are 0.26 and 0.58 and the value counts as a gain. When lower is better, a is
// 0.4 and b is 0.8, the fills are 0.42 and 0.74, and it is no gain. The difference is +20 in both
// cases.
void UIGunInfoShow::SetBar(UIAttrItem& row, float max, float min, float value, float compare, const std::string& name,
                           const std::string& valueText, bool higherIsBetter, float duration)
{
    const float range = max - min;
    float a = 0.0f;
    float b = 0.0f;
    if (range != 0.0f) {
        a = higherIsBetter ? (value - min) / range : (max - value) / range;
        b = higherIsBetter ? (compare - min) / range : (max - compare) / range;
    }
    // The shorter fill goes first and the longer second, whichever side they belong to; the a > b
    // flag alone tells which is which, and a tie counts as no gain.
    row.ShowValues(name, {}, valueText, value - compare, std::min(a, b) * kFillScale + kFillBase,
                   std::max(a, b) * kFillScale + kFillBase, a > b, duration);
}

}  // namespace game
