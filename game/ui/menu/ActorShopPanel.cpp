/*
 * Runs the hero tab: it lists the heroes in sort order, tracks one selection, and derives the
 * cells, attributes and action buttons from it. Show selects the equipped hero, and OnItemUnlock
 * later moves the selection or refreshes it when an event names a hero. Refresh is the common end
 * of these paths and reads the equipped and unlocked state anew instead of caching it. Clicks on
 * the ad and coin buttons both lead to CompleteUnlock, which relies on a pop-up to store the
 * unlock and does so itself if that fails to open.
 */
#include "game/ui/menu/ActorShopPanel.h"

#include <algorithm>
#include <any>
#include <string>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/UIChildInterpose.h"
#include "game/level/GunModelComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/HeroInfo.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIMainGunItem.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Tells analytics where an event came from, both for a hero unlock and for the coin form opened on
// a shortfall.
constexpr std::string_view kSource = "hero_shop";

}  // namespace

void ActorShopPanel::OnDestroy()
{
    *m_Alive = false;
    ShopPanelBase::OnDestroy();
}

void ActorShopPanel::Init()
{
    ShopPanelBase::Init();
    m_Kind = UnlockType::Hero;
    m_HeroList.clear();
    m_HeroMap.clear();
    if (m_DataPlayer != nullptr) {
        for (const HeroInfo* hero : m_DataPlayer->GetAllHeroInfo()) {
            // Null entries are dropped here, which is why the sort, the map and FillCell
            // dereference list entries without a check.
            if (hero != nullptr) m_HeroList.push_back(hero);
        }
    }
    // Equal sort keys keep their table order.
    std::stable_sort(m_HeroList.begin(), m_HeroList.end(),
                     [](const HeroInfo* a, const HeroInfo* b) { return a->Row().Sort() < b->Row().Sort(); });
    // The map is filled after the sort, and emplace keeps the first entry for a key. Should two
    // rows share an id, the one with the lower sort value is found by FindHero.
    for (const HeroInfo* hero : m_HeroList) m_HeroMap.emplace(hero->GetHeroId(), hero);
    m_Count = static_cast<int>(m_HeroList.size());
    if (ui::Button* b = m_Actions.AdButton)
        UIExtension::AddClickListener(
            *b, [this] { OnAdUnlockClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_Actions.EquipButton)
        UIExtension::AddClickListener(
            *b, [this] { OnEquipClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_Actions.CoinButton)
        UIExtension::AddClickListener(
            *b, [this] { OnCoinUnlockClick(); }, UISoundId::ui_button);
}

const HeroInfo* ActorShopPanel::FindHero(int heroId) const
{
    const auto it = m_HeroMap.find(heroId);
    return it != m_HeroMap.end() ? it->second : nullptr;
}

// Gives -1 when no hero is in use, so callers can compare it with table ids without a separate
// check.
int ActorShopPanel::EquippedHeroId() const
{
    const HeroInfo* hero = m_DataPlayer != nullptr ? m_DataPlayer->CurUseHero() : nullptr;
    return hero != nullptr ? hero->GetHeroId() : -1;
}

// The selection is settled before anything is drawn, because the attributes, the showcase model,
// the cells and the start page all follow from it. A selection left from an earlier showing is
// replaced by the equipped hero.
void ActorShopPanel::Show(const std::function<void()>& onShown)
{
    m_SelectedId = EquippedHeroId();
    m_SelectedHero = FindHero(m_SelectedId);
    if (m_SelectedHero == nullptr && !m_HeroList.empty()) {
        // An equipped id that names no hero (an old save): the list's first hero is shown.
        if (!m_ReportedStrayHero) {
            GameLog::LogWarning("ActorShopPanel: the equipped hero {} is no hero of the table", m_SelectedId);
            // The flag limits the warning to one per panel, however often the tab is shown.
            m_ReportedStrayHero = true;
        }
        m_SelectedHero = m_HeroList.front();
        m_SelectedId = m_SelectedHero->GetHeroId();
    }
    const auto at = std::find(m_HeroList.begin(), m_HeroList.end(), m_SelectedHero);
    // Falls back to 0 when the list is empty, as the null selection is then not found.
    m_StartIndex = at != m_HeroList.end() ? static_cast<int>(at - m_HeroList.begin()) : 0;
    if (UIGunInfoShow* panel = AttrPanel()) {
        panel->ClearAttrItems();
        if (m_SelectedHero != nullptr) panel->ShowHeroInfo(*m_SelectedHero, 0.0f);
    }
    ShopPanelBase::Show(onShown);
    if (m_SelectedHero != nullptr) {
        if (GunModelComponent* models = GameManager::GunModel()) models->ShowHero(m_SelectedId, onShown);
    }
    Refresh();
    if (UIChildInterpose* pager = Pager(); pager != nullptr && m_Count > 0) {
        // Pages match list indexes: with 8 heroes and the selected one at index 5, the pager opens
        // at 5. The count check above matters because clamp needs its upper bound not to lie below
        // the lower one.
        pager->SetPageIndex(std::clamp(m_StartIndex, 0, m_Count - 1));
    }
}

void ActorShopPanel::Hide(const std::function<void()>& callback)
{
    ShopPanelBase::Hide(callback);
    if (GunModelComponent* models = GameManager::GunModel()) models->CloseHeroShop();
    m_SelectedHero = nullptr;
}

// The tab does not show the panel itself. It announces the equipped hero with the last argument
// false, while the unlock in CompleteUnlock passes true, and leaves the reaction to the event's
// listeners. A tap on the tab already shown is ignored.
void ActorShopPanel::OnTabClick()
{
    if (m_Shown) return;
    if (fw::EventComponent* events = GameManager::Event()) {
        events->Fire(this, ItemUnlockEventArgs::Create(EquippedHeroId(), UnlockType::Hero, false));
    }
}

// The same event serves selection and unlocking. With hero 2 selected, an event for 2 only
// refreshes the buttons and cells, while one for 5 moves the selection, loads the new model and
// reports it to analytics.
void ActorShopPanel::OnItemUnlock(const ItemUnlockEventArgs& e)
{
    const int id = e.ItemId();
    if (id == m_SelectedId) {
        Refresh();
        return;
    }
    const HeroInfo* hero = FindHero(id);
    // An id naming no hero (a gun tapped elsewhere) changes nothing here.
    if (hero == nullptr) return;
    m_SelectedId = id;
    m_SelectedHero = hero;
    Refresh();
    if (GunModelComponent* models = GameManager::GunModel()) models->ShowHero(id, {});
    AnalyticsEvents::Instance().CurHero(id);
}

void ActorShopPanel::FillCell(ui::Node& cell, int index)
{
    // The list also fills past its end; those cells stay as they are.
    if (index < 0 || index >= static_cast<int>(m_HeroList.size())) return;
    UIMainGunItem* item = cell.GetComponent<UIMainGunItem>();
    if (item == nullptr) return;
    // Cells are reused, so the entry for the hero this cell showed before has to go. If a cell
    // bound to hero 3 is refilled with hero 7 and entry 3 stayed, Refresh would write the state of
    // hero 3 over that of hero 7.
    for (auto it = m_Cells.begin(); it != m_Cells.end();) {
        it = it->second == item ? m_Cells.erase(it) : std::next(it);
    }
    const HeroInfo* hero = m_HeroList[static_cast<std::size_t>(index)];
    const int id = hero->GetHeroId();
    item->Bind(id, hero->GetHeroName(), UnlockType::Hero, {});
    if (GunModelComponent* models = GameManager::GunModel()) {
        const std::weak_ptr<bool> alive = m_Alive;
        const ui::WeakRef<UIMainGunItem> ref(item);
        // The picture may arrive after the cell has been refilled for another hero. The id
        // captured here is compared with the cell's current one, so a late picture for 3 does not
        // land on a cell now showing 7.
        models->LoadHeroIconTexture(id, [alive, ref, id] {
            UIMainGunItem* shown = ref.Get();
            // Only while the cell still shows that hero.
            if (alive.expired() || shown == nullptr || shown->Id() != id) return;
            const GunModelComponent* m = GameManager::GunModel();
            shown->SetIcon(m != nullptr ? m->GetHeroIconTexture(id) : nullptr);
        });
    }
    m_Cells[id] = item;
    // The new cell needs its selected, equipped and locked marks, which Refresh sets for all cells
    // in the map.
    Refresh();
}

void ActorShopPanel::Refresh()
{
    RefreshAttributes();
    const int equipped = EquippedHeroId();
    for (const auto& [id, cell] : m_Cells) {
        const bool locked = m_DataUnlock != nullptr && !m_DataUnlock->IsHeroReachActivateLevel(id);
        cell->SetState(id == m_SelectedId, id == equipped, locked, SelectionMarker());
    }
    RefreshActions();
}

void ActorShopPanel::RefreshAttributes()
{
    if (UIGunInfoShow* panel = AttrPanel(); panel != nullptr && m_SelectedHero != nullptr) {
        panel->ShowHeroInfo(*m_SelectedHero, 0.2f);
    }
}

const UnlockInfo* ActorShopPanel::SelectedRule() const
{
    return m_DataUnlock != nullptr ? m_DataUnlock->GetHeroUnlockInfo(m_SelectedId) : nullptr;
}

// The five conditions exclude one another, so a selected hero shows one action. For example,
// reached, not yet unlocked and priced in coins activates CoinObject alone. With no hero selected
// all five are off.
void ActorShopPanel::RefreshActions()
{
    bool reached = false, unlocked = false, equipped = false;
    CostType cost = CostType::None;
    const UnlockInfo* rule = SelectedRule();
    // Without unlock data the flags keep their false defaults, so a selected hero appears as
    // locked.
    if (m_SelectedHero != nullptr && m_DataUnlock != nullptr) {
        reached = m_DataUnlock->IsHeroReachActivateLevel(m_SelectedId);
        unlocked = m_DataUnlock->IsHeroUnlocked(m_SelectedId);
        equipped = EquippedHeroId() == m_SelectedId;
        // A hero without a rule gets CostType::None, which puts it on the ad branch once its level
        // is reached.
        cost = rule != nullptr ? rule->GetCostType() : CostType::None;
    }
    const bool any = m_SelectedHero != nullptr;
    NodeVisibility::SetActive(m_Actions.LockObject, any && !reached);
    NodeVisibility::SetActive(m_Actions.AdObject, any && reached && !unlocked && cost != CostType::CostCoin);
    NodeVisibility::SetActive(m_Actions.CoinObject, any && reached && !unlocked && cost == CostType::CostCoin);
    NodeVisibility::SetActive(m_Actions.EquipObject, any && reached && unlocked && !equipped);
    NodeVisibility::SetActive(m_Actions.EquippedObject, any && reached && unlocked && equipped);
    if (any && !reached && m_Actions.LockText != nullptr && rule != nullptr) {
        if (const fw::LocalizationComponent* localization = GameManager::Localization()) {
            m_Actions.LockText->SetText(
                LocalizationExtension::GetString(*localization, TextId::UnlockLevel, rule->LevelId()));
        }
    }
    // The price text is touched only for coin heroes, as CoinObject is inactive for the others.
    if (cost == CostType::CostCoin) RefreshPrice();
}

void ActorShopPanel::RefreshPrice()
{
    const UnlockInfo* rule = SelectedRule();
    ui::Text* price = m_Actions.PriceText;
    if (rule == nullptr || price == nullptr) return;
    const float cost = static_cast<float>(rule->Cost());
    price->SetText(GameUtility::FormatNumberWithUnit(cost));
    PlayerDataCenter* player = GetPlayerData();
    const float balance = player != nullptr ? player->GetCoin() : 0.0f;
    // An exact balance is enough: a cost of 500 against 500 coins stays white, against 499 turns
    // red. The purchase check in OnCoinUnlockClick draws the line at the same place.
    price->SetColor(cost > balance ? PRICE_SHORT : glm::vec4(1.0f));
}

void ActorShopPanel::OnEquipClick()
{
    if (m_SelectedHero == nullptr) return;
    if (PlayerDataCenter* player = GetPlayerData()) player->SetEquippedHero(m_SelectedId);
    AnalyticsEvents::Instance().HeroEquip(m_SelectedId);
    // Has to follow the store, because the cells and buttons are set from the hero in use at the
    // time of the call.
    Refresh();
}

void ActorShopPanel::OnAdUnlockClick()
{
    if (m_SelectedHero == nullptr) return;
    const std::weak_ptr<bool> alive = m_Alive;
    const int id = m_SelectedId;
    // The answer counts once, for the hero it was asked for.
    auto spent = std::make_shared<bool>(false);
    // The id, not the current selection, goes into the callback, since the player may select
    // another hero before the answer comes. An unrewarded answer changes no unlock state and just
    // shows the tip.
    RewardedAdOffer::Show(AdSceneNames::HeroScene, [this, alive, spent, id](bool rewarded) {
        if (*spent || alive.expired()) return;
        *spent = true;
        if (rewarded) {
            CompleteUnlock(id);
            Refresh();
        } else {
            RewardedAdOffer::ShowNoAdsTip();
        }
    });
}

void ActorShopPanel::OnCoinUnlockClick()
{
    const UnlockInfo* rule = SelectedRule();
    if (m_SelectedHero == nullptr || rule == nullptr) return;
    const float cost = static_cast<float>(rule->Cost());
    PlayerDataCenter* player = GetPlayerData();
    // A refused payment is a shortfall too.
    if (player == nullptr || player->GetCoin() < cost || !player->SpendCoin(cost)) {
        UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGetCoinForm);
        AnalyticsEvents::Instance().OpenGetCoinForm(kSource);
        return;
    }
    CompleteUnlock(m_SelectedId);
    Refresh();
}

// Called once the hero has been paid for, by video or by coins. Normally the pop-up takes over the
// unlock, and an empty serial means that it did not open.
void ActorShopPanel::CompleteUnlock(int heroId)
{
    const auto serial =
        UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIUnlockActorForm, std::vector<std::any>{heroId, true});
    if (!serial) {
        // The pop-up stores the unlock when it opens; without it the payment must not be lost.
        GameLog::LogWarning("ActorShopPanel: the hero unlock pop-up did not open; hero {} unlocked here", heroId);
        if (GunModelComponent* models = GameManager::GunModel()) {
            // One of the two stores the unlock, with the model component taking precedence when it
            // exists.
            models->UnlockHero(heroId);
        } else if (m_DataUnlock != nullptr) {
            m_DataUnlock->SetHeroUnlock(heroId);
        }
        if (fw::EventComponent* events = GameManager::Event()) {
            // Sent after the unlock is stored, so listeners that read the unlock state on this
            // event see the hero as owned.
            events->Fire(this, ItemUnlockEventArgs::Create(heroId, UnlockType::Hero, true));
        }
    }
    Refresh();
    // Reported on both paths, whether the pop-up opened or the unlock was stored here.
    AnalyticsEvents::Instance().HeroUnlock(heroId, kSource);
}

}  // namespace game
